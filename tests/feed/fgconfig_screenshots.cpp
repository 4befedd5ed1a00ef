// Takes the pictures of a group's settings window for docs/screenshots: the
// demo account signed in against the demo service in-process, the settings
// of "Desktop client" opened from its pane and grabbed offscreen at the
// notification, permission, batch-invite, removal and managers tabs.
//   fgconfig_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "feed/FGConfigAlarmPage.h"
#include "feed/FGConfigAutoJoinPage.h"
#include "feed/FGConfigBanishPage.h"
#include "feed/FGConfigChangePermissionPage.h"
#include "feed/FGConfigDlg.h"
#include "feed/FGConfigSelectManagerPage.h"
#include "feed/GroupFeedWidget.h"
#include "main/HeadWidget.h"
#include "pickers/JoinList.h"
#include "pickers/UserSelectList.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QApplication>
#include <QDir>
#include <QTranslator>

using namespace screenshots;

namespace {

constexpr qint64 kFirstTeam = 1;
// The number of "Desktop client" at the demo service.
constexpr qint64 kDesktopGroup = 700;

// Opens the tab that belongs to a page type. The tab is matched through its page and not through
// its label or place, so neither matters here. Returns null when the window has no such page,
// which the callers have to check.
template <class Page> Page* openTab(FGConfigDlg* dlg)
{
    auto* page = dlg->FindPage<Page>();
    for (FGConfigTabButton* tab : dlg->Tabs()) {
        if (page && dlg->PageOf(tab) == page)
            QTest::mouseClick(tab, Qt::LeftButton);
    }
    return page;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QTranslator english;
    installEnglish(&english);
    QDir out;
    if (!outputFolder(argc, argv, "fgconfig_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    int failures = 0;
    failures += !signInDemo();
    window->resize(1200, 800);
    // Longer than the one second for which the header ignores a second call as a double click.
    QTest::qWait(1100);
    head->ShowGroupFeed(kFirstTeam, kDesktopGroup);
    GroupFeedWidget* pane = nullptr;
    failures += !waitFor([&] {
        pane = head->GetGroupFeedWidget();
        // The pane can exist before its record has arrived. A filled name shows that the group's
        // data is there for the settings window to work with.
        return pane && !pane->GroupRecord().groupname.isEmpty();
    });
    if (!pane)
        return 1;
    pane->OnConfigButtonClicked();
    FGConfigDlg* dlg = nullptr;
    failures += !waitFor([&] {
        // The cast gives null until the pane has its settings window, so the wait covers both its
        // creation and its appearance.
        dlg = qobject_cast<FGConfigDlg*>(pane->ConfigDlg());
        return dlg && dlg->isVisible();
    });
    if (!dlg)
        return 1;

    auto* alarm = openTab<FGConfigAlarmPage>(dlg);
    if (alarm)
        alarm->ReplyOff()->click();
    QTest::qWait(300);
    failures += !save(dlg, out.filePath("groupfeed-settings-notification.png"));

    auto* permission = openTab<FGConfigChangePermissionPage>(dlg);
    // A missing page and a page that does not load in time both count as one failure, and the null
    // pointer is not touched.
    failures += !(permission && waitFor([&] { return permission->IsLoaded(); }));
    if (permission) {
        // The write tab is brought up first so that the choice clicked next is among those in the
        // picture. The button is looked up by a string, which the compiler cannot check against
        // the page.
        permission->OnWriteTabButton();
        permission->Choice("writeFeedAdmin_")->click();
    }
    QTest::qWait(300);
    failures += !save(dlg, out.filePath("groupfeed-settings-permission.png"));

    auto* autoJoin = openTab<FGConfigAutoJoinPage>(dlg);
    failures += !(autoJoin && waitFor([&] { return !autoJoin->IsWaiting(); }));
    QTest::qWait(300);
    failures += !save(dlg, out.filePath("group-autojoin.png"));

    auto* removal = openTab<FGConfigBanishPage>(dlg);
    // More than 30 rows show that the long member list has arrived. It also means that rows 1 and
    // 3, ticked below, exist.
    failures += !(removal && waitFor([&] { return removal->List()->count() > 30; }));
    if (removal) {
        removal->List()->item(1)->setCheckState(Qt::Checked);
        removal->List()->item(3)->setCheckState(Qt::Checked);
    }
    // Longer than at the tabs before, to give the pictures in the rows time to arrive.
    QTest::qWait(1500);
    failures += !save(dlg, out.filePath("groupfeed-settings-removal.png"));

    auto* managers = openTab<FGConfigSelectManagerPage>(dlg);
    // At least two chosen managers have to be listed before the picture is taken.
    failures += !(managers && waitFor([&] { return managers->ChosenList()->count() >= 2; }));
    QTest::qWait(1500);
    failures += !save(dlg, out.filePath("groupfeed-settings-administrators.png"));

    dlg->close();
    return failures == 0 ? 0 : 1;
}
