// Takes the pictures of the header's panes and side windows for
// docs/screenshots: the demo account signed in against the demo service
// in-process, grabbed offscreen. The view switcher on its chat list, the
// bookmark pane, mini mode, the coach mark, the team switch panel, the
// web shortcuts and the tray menu.
//   panes_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "app/UserConfig.h"
#include "main/ChangeViewWidget.h"
#include "main/CoachMarkWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/SwitchTeamDlg.h"
#include "main/TrayManager.h"
#include "main/UrlShortcutDlg.h"
#include "widgets/TabCountButton.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>

using namespace screenshots;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "panes_screenshots OUTPUT_FOLDER", &out))
        return 2;
    // Started before the windows are created and destroyed after the main window is deleted, so
    // the service is there for the whole session.
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    int failures = 0;
    // The lambda tells signInDemo() when the header counts as ready: once the widget for making a
    // group is visible.
    failures += !signInDemo([&] { return head->Form().makeGroupWidget_->isVisible(); });
    window->resize(1200, 650);
    QTest::qWait(300);

    ChangeViewWidget* views = head->GetChangeViewWidget();
    QTest::mouseClick(views->viewButton2_, Qt::LeftButton);
    failures += !save(window, out.filePath("view-switcher-chats.png"));

    QTest::mouseClick(head->Form().bookMarkButton_, Qt::LeftButton);
    failures += !save(window, out.filePath("pane-bookmarks.png"));

    UserConfig::instance()->SetShowCoachMark(false);
    head->ShowCoachMark();
    failures += !save(window, out.filePath("coach-mark.png"));
    // Closed so that the mark does not appear in the mini mode picture of the same window.
    if (CoachMarkWidget* mark = head->GetCoachMarkWidget())
        mark->close();

    head->ShowTeamSwitch();
    SwitchTeamDlg* team = head->GetSwitchTeamDlg();
    // The panel's text starts out empty and is filled later, hence the wait. If team is null the
    // || stops there: one failure is counted and the lambda, which would use the pointer, never
    // runs.
    failures += !team || !waitFor([&] { return team->memberUsage()->text().size() > 0; });
    if (team) {
        failures += !save(team, out.filePath("team-switch.png"));
        team->close();
    }

    head->ShowUrlShortcutDlg(window->geometry().center());
    UrlShortcutDlg* links = head->GetUrlShortcutDlg();
    // Same pattern as for the team panel, with the window becoming enabled as the sign that it can
    // be pictured.
    failures += !links || !waitFor([&] { return links->isEnabled(); });
    if (links) {
        failures += !save(links, out.filePath("web-shortcuts.png"));
        links->reject();
    }

    QMenu* tray = TrayManager::instance()->Menu();
    // Run before the menu is shown, so that the picture has its entries in their current state.
    TrayManager::instance()->PrepareMenu();
    // popup() returns at once, where exec() would block here until the menu was closed and no
    // picture could be taken.
    tray->popup(QPoint(100, 100));
    failures += !QTest::qWaitForWindowExposed(tray);
    failures += !save(tray, out.filePath("tray-menu.png"));
    tray->hide();

    head->OnMinimodeAction();
    QTest::qWait(400);
    failures += !save(window, out.filePath("mini-mode.png"));
    head->OnMinimodeAction();

    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    // Needs the QApplication, so it cannot be left to the end of the process.
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
