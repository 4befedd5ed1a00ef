// An account's settings file as another program may have left it: every
// getter reads it. With an odd first byte the rest is the deciphered text of
// the enciphered team value instead of the file.

#include "FuzzKit.h"
#include "FuzzSettings.h"
#include "app/UserConfig.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The program reads its settings with the GUI up; colours need it.
    StartFuzzApplication(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const QString account = QStringLiteral("zentro_fuzz@zentro.example");
    static const QString path = [] {
        UserConfig::Create(account, nullptr);
        return UserConfig::instance()->fileName();
    }();
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    if (data[0] % 2 == 0)
        WriteSettingsFile(path, rest);
    else
        WriteSettingsFile(path, "[MainConfig]\nCurrentTeam=" + StoredCipher(rest) + "\n");
    // As at a sign-in: the store made anew, reading the file.
    UserConfig::Create(account, nullptr);
    UserConfig& config = *UserConfig::instance();
    (void)config.GetCurrentTeam();
    (void)config.GetMainWndPos();
    (void)config.GetMainWndDefaultModeSize();
    (void)config.GetMainWndMiniModeSize();
    (void)config.GetMainWndState();
    (void)config.GetMainWndSplitSizes();
    (void)config.GetMinimode();
    (void)config.GetMinimodePage();
    (void)config.GetMainThemeColor();
    (void)config.GetShowCoachMark();
    (void)config.GetNoticeDlgSize();
    (void)config.GetNoticeCheckedTime();
    (void)config.GetSunsetCheckedTime();
    (void)config.GetAutoLockTime();
    (void)config.GetSystemIdleCheckMin();
    (void)config.GetEnableQuickMain();
    (void)config.GetEnableQuickChat();
    (void)config.GetArimiSoundOn();
    (void)config.GetMessageSoundOn();
    (void)config.GetPushAnimation();
    (void)config.GetPushChattingContents();
    (void)config.GetPushFeedContents();
    (void)config.GetPushNoteContents();
    (void)config.GetPushScheduleContents();
    (void)config.GetPushTodoContents();
    (void)config.GetArimiAutoHideAlarm();
    (void)config.GetArimiGeometry();
    (void)config.GetArimiInactiveCategoryAlarm();
    (void)config.GetChatNewlineType();
    (void)config.GetChattingDlgGeometry();
    (void)config.GetShowExitRoom();
    (void)config.GetDepTreeItemBehavior();
    (void)config.GetOrgSuggestChatting();
    (void)config.GetUserFavorites();
    (void)config.GetShowJobTitleDepartmentTree();
    (void)config.GetShowJobPositionDepartmentTree();
    (void)config.GetShowDutyDepartmentTree();
    (void)config.GetShowStatusMsgDepartmentTree();
    (void)config.GetDownPathRouting();
    (void)config.GetDownPathTarget();
    (void)config.GetDownFolderOpen();
    (void)config.GetCloseDownWnd();
    (void)config.GetDovraPathTarget(QStringLiteral("/tmp"));
    (void)config.GetFileViewListMode();
    (void)config.GetFileViewFilterFileType();
    (void)config.GetFileViewFilterOrderType(1);
    (void)config.GetFileViewAscentType(1);
    (void)config.GetFileViewFilterOwner(true);
    (void)config.GetGroupFeedMini();
    (void)config.GetGroupFeedListTab();
    (void)config.GetFovoritesCollapsedTags();
    (void)config.GetHideNoNotiGroupsOnNewsFeed();
    (void)config.GetShowFeedBookmarkNotice();
    (void)config.GetShowFeedUnBookmarkNotice();
    (void)config.GetShowTodoInSchedule();
    (void)config.GetTodoBoxFilterSortType(1);
    (void)config.GetTodoBoxOrderType(1);
    (void)config.GetImageViewShowToolBox();
    (void)config.GetPreviewPaintColor();
    (void)config.GetPreviewPaintShape();
    (void)config.GetUseOnlyArimi();
    (void)config.GetPopupNoticeSkipDate();
    (void)config.GetPopupNoticeUpdateDate();
    (void)config.GetFirstFileDownload();
    (void)config.GetLastOpenDirPath();
    int number = 0;
    uint unsignedNumber = 0;
    QVariantList list;
    QByteArray bytes;
    QString text;
    for (const QString& key : config.allKeys()) {
        const int slash = key.indexOf(QLatin1Char('/'));
        const QString group = slash < 0 ? QString() : key.left(slash);
        const QString name = key.mid(slash + 1);
        config.Load_ConfigVal(group, name, number);
        config.Load_ConfigVal(group, name, unsignedNumber);
        config.Load_ConfigVal(group, name, list);
        config.Load_ConfigVal(group, name, bytes);
        config.Load_ConfigVal(group, name, text);
    }
    return 0;
}
