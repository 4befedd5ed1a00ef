#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariantList>

// The signed-in account's own settings: one INI file per account, created
// by the main window after each sign-in and replaced by the next. Keys lie
// in the group "MainConfig" but for two in "Information". Each key has a
// getter and a setter; a missing key reads as its default, a damaged value
// as false, 0, empty or the invalid colour unless its getter maps it.
class UserConfig : public QSettings
{
public:
    UserConfig(QSettings::Format format, QSettings::Scope scope, const QString& organization,
               const QString& application, QObject* parent = nullptr);
    ~UserConfig() override;

    // The store of the last account that signed in; null before the first sign-in.
    static UserConfig* instance();
    static QString CurrentAccount();
    // The creation step of a sign-in: replaces the current store (the old one
    // writes its pending values) by one for account, owned by parent.
    static void Create(const QString& account, QObject* parent);
    // The account as it stands in the file and lock-file names: characters
    // that cannot stand in a file name or would leave the folder ("%", "/",
    // "\", control characters and "..") as %XX escapes; ordinary e-mail
    // addresses unchanged.
    static QString AccountFileName(const QString& account);
    // The lock files a write looks at, the settings writer's own first.
    QStringList LockFileCandidates() const;
    // Where the account's editors are kept over a sign-out the program made
    // by itself: beside this file, in the user's own folder.
    QString KeptDraftsFile() const;

    void Save_ConfigVal(const QString& group, const QString& key, int value);
    void Save_ConfigVal(const QString& group, const QString& key, uint value);
    void Save_ConfigVal(const QString& group, const QString& key, const QVariantList& value);
    void Save_ConfigVal(const QString& group, const QString& key, const QByteArray& value);
    void Save_ConfigVal(const QString& group, const QString& key, const QColor& value);
    void Save_ConfigVal(const QString& group, const QString& key, const QString& value);
    void Save_ConfigVal(const QString& group, const QString& key, bool value);
    // A text literal would silently pick the bool overload.
    void Save_ConfigVal(const QString& group, const QString& key, const char* value) = delete;
    // Leave value unchanged when the key is absent.
    void Load_ConfigVal(const QString& group, const QString& key, int& value);
    qint64 LoadSeconds(const QString& key);
    void Load_ConfigVal(const QString& group, const QString& key, uint& value);
    void Load_ConfigVal(const QString& group, const QString& key, QVariantList& value);
    void Load_ConfigVal(const QString& group, const QString& key, QByteArray& value);
    void Load_ConfigVal(const QString& group, const QString& key, QString& value);

    // Main window and header.
    quint64 GetCurrentTeam();
    void SetCurrentTeam(quint64 team);
    QPoint GetMainWndPos();
    void SetMainWndPos(const QPoint& pos);
    QSize GetMainWndDefaultModeSize();
    void SetMainWndDefaultModeSize(const QSize& size);
    QSize GetMainWndMiniModeSize();
    void SetMainWndMiniModeSize(const QSize& size);
    QByteArray GetMainWndState();
    void SetMainWndState(const QByteArray& state);
    QList<int> GetMainWndSplitSizes();
    void SetMainWndSplitSizes(const QList<int>& sizes);
    bool GetMinimode();
    void SetMinimode(bool on);
    int GetMinimodePage();
    void SetMinimodePage(int page);
    QColor GetMainThemeColor();
    void SetMainThemeColor(const QColor& colour);
    bool GetShowCoachMark();
    void SetShowCoachMark(bool shown);
    QByteArray GetNoticeDlgSize();
    void SetNoticeDlgSize(const QByteArray& geometry);
    QString GetNoticeCheckedTime();
    void SetNoticeCheckedTime(const QString& time);
    QString GetSunsetCheckedTime();
    void SetSunsetCheckedTime(const QString& time);
    int GetAutoLockTime();
    void SetAutoLockTime(int minutes);
    int GetSystemIdleCheckMin();
    void SetSystemIdleCheckMin(int minutes);
    bool GetEnableQuickMain();
    void SetEnableQuickMain(bool on);
    bool GetEnableQuickChat();
    void SetEnableQuickChat(bool on);

    // Notifications.
    bool GetArimiSoundOn();
    void SetArimiSoundOn(bool on);
    bool GetMessageSoundOn();
    void SetMessageSoundOn(bool on);
    int GetPushAnimation();
    void SetPushAnimation(int style);
    bool GetPushChattingContents();
    void SetPushChattingContents(bool on);
    bool GetPushFeedContents();
    void SetPushFeedContents(bool on);
    bool GetPushNoteContents();
    void SetPushNoteContents(bool on);
    bool GetPushScheduleContents();
    void SetPushScheduleContents(bool on);
    bool GetPushTodoContents();
    void SetPushTodoContents(bool on);
    bool GetArimiAutoHideAlarm();
    void SetArimiAutoHideAlarm(bool on);
    QByteArray GetArimiGeometry();
    void SetArimiGeometry(const QByteArray& geometry);
    QList<quint64> GetArimiInactiveCategoryAlarm();
    void SetArimiInactiveCategoryAlarm(const QList<quint64>& categories);

    // Chat and organisation.
    int GetChatNewlineType();
    void SetChatNewlineType(int type);
    QByteArray GetChattingDlgGeometry();
    void SetChattingDlgGeometry(const QByteArray& geometry);
    bool GetShowExitRoom();
    void SetShowExitRoom(bool on);
    // Whether the tray told once that the closed main window goes on there.
    bool GetTrayNoticeShown();
    void SetTrayNoticeShown(bool shown);
    int GetDepTreeItemBehavior();
    void SetDepTreeItemBehavior(int behavior);
    bool GetOrgSuggestChatting();
    void SetOrgSuggestChatting(bool on);
    bool GetUserFavorites();
    void SetUserFavorites(bool on);
    bool GetShowJobTitleDepartmentTree();
    void SetShowJobTitleDepartmentTree(bool on);
    bool GetShowJobPositionDepartmentTree();
    void SetShowJobPositionDepartmentTree(bool on);
    bool GetShowDutyDepartmentTree();
    void SetShowDutyDepartmentTree(bool on);
    bool GetShowStatusMsgDepartmentTree();
    void SetShowStatusMsgDepartmentTree(bool on);

    // Files and downloads.
    bool GetDownPathRouting();
    void SetDownPathRouting(bool askEachTime);
    QString GetDownPathTarget();
    void SetDownPathTarget(const QString& folder);
    bool GetDownFolderOpen();
    void SetDownFolderOpen(bool on);
    bool GetCloseDownWnd();
    void SetCloseDownWnd(bool on);
    bool GetP2PAutoAccept();
    void SetP2PAutoAccept(bool on);
    QString GetDovraPathTarget(const QString& defaultFolder);
    void SetDovraPathTarget(const QString& folder);

    // Storage view.
    bool GetFileViewListMode();
    void SetFileViewListMode(bool on);
    QString GetFileViewFilterFileType();
    void SetFileViewFilterFileType(const QString& type);
    int GetFileViewFilterOrderType(int defaultValue);
    void SetFileViewFilterOrderType(int type);
    int GetFileViewAscentType(int defaultValue);
    void SetFileViewAscentType(int type);
    bool GetFileViewFilterOwner(bool defaultValue);
    void SetFileViewFilterOwner(bool on);

    // Feeds.
    bool GetGroupFeedMini();
    void SetGroupFeedMini(bool on);
    int GetGroupFeedListTab();
    void SetGroupFeedListTab(int tab);
    QString GetFovoritesCollapsedTags();
    void SetFovoritesCollapsedTags(const QString& tags);
    bool GetHideNoNotiGroupsOnNewsFeed();
    void SetHideNoNotiGroupsOnNewsFeed(bool on);
    bool GetShowFeedBookmarkNotice();
    void SetShowFeedBookmarkNotice(bool on);
    bool GetShowFeedUnBookmarkNotice();
    void SetShowFeedUnBookmarkNotice(bool on);

    // Schedules, to-dos and images.
    bool GetShowTodoInSchedule();
    void SetShowTodoInSchedule(bool on);
    int GetTodoBoxFilterSortType(int defaultValue);
    void SetTodoBoxFilterSortType(int type);
    int GetTodoBoxOrderType(int defaultValue);
    void SetTodoBoxOrderType(int type);
    bool GetImageViewShowToolBox();
    void SetImageViewShowToolBox(bool on);
    QColor GetPreviewPaintColor();
    void SetPreviewPaintColor(const QColor& colour);
    int GetPreviewPaintShape();
    void SetPreviewPaintShape(int shape);

    // Edition-only keys. UseOnlyArimi: -1 absent, 0 or 1 in edition 4; 0
    // without touching the store in every other edition (the event thread
    // calls it).
    int GetUseOnlyArimi();
    void SetUseOnlyArimi(bool onlyNotifications);
    qint64 GetPopupNoticeSkipDate();
    void SetPopupNoticeSkipDate(qint64 seconds);
    qint64 GetPopupNoticeUpdateDate();
    void SetPopupNoticeUpdateDate(qint64 seconds);

    // Group "Information".
    bool GetFirstFileDownload();
    void SetFirstFileDownload(bool first);
    QString GetLastOpenDirPath();
    void SetLastOpenDirPath(const QString& folder);

private:
    void ClearStaleLockFiles(const QString& group, const QString& key);
    bool BoolValue(const QString& group, const QString& key, bool defaultValue);
    int IntValue(const QString& group, const QString& key, int defaultValue);
    QString TextValue(const QString& group, const QString& key, const QString& defaultValue);
    QByteArray BytesValue(const QString& group, const QString& key);
    QColor ColorValue(const QString& group, const QString& key, const QColor& defaultValue);
    QVariantList ListValue(const QString& group, const QString& key);
    QSize SizeValue(const QString& group, const QString& key);
    void SaveSize(const QString& key, const QSize& size);
    // Before the first write: the file and its folders made private.
    void KeepPrivate();

    bool keptPrivate_ = false;
};
