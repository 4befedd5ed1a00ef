// Takes the pictures of the server events in the header for docs/screenshots:
// the demo account signed in against the demo service in-process, the demo
// colleague's post, system notice and note arriving through the event
// channel with their toasts and the header's badges, and the team's own
// page opened from the menu's link entry. Grabbed offscreen.
//   header_events_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "demo/DemoEvents.h"
#include "demo/DemoStore.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/TeamLinkMenu.h"
#include "main/TeamLinkWebView.h"
#include "notify/NotificationCenter.h"
#include "notify/NotifyDlg.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace screenshots;

namespace {

int toastsOf(const QString& kind)
{
    int n = 0;
    for (const NotificationCenter::ShownToast& t : NotificationCenter::ShownToasts())
        n += t.kind == kind ? 1 : 0;
    return n;
}

// One colleague turn that ends in a toast of the kind, and the toast as it
// rests in the corner.
bool takeToast(DemoService* demo, const QString& kind, const QString& path)
{
    // The colleague's turns go round all its acts: on until one brings the kind.
    const int before = toastsOf(kind);
    bool shown = false;
    for (int turn = 0; turn < 25 && !shown; ++turn) {
        demo->colleague().act();
        shown = waitFor(
            [&] { return toastsOf(kind) > before && NotificationCenter::instance()->LastToast(); }, 3000);
    }
    if (!shown)
        return false;
    // Guarded: a toast goes by itself after its stay.
    QPointer<NotifyDlg> toast = NotificationCenter::instance()->LastToast();
    // The slide-in ends after 900 ms.
    QTest::qWait(1200);
    return toast && save(toast, path);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "header_events_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    DemoService* demo = setup.demo;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    const qint64 user = demo->store().userIdByAccount(kDemoAccount);
    signIn(kDemoAccount, kDemoPassword);
    int failures = 0;
    failures += !waitFor([&] {
        return window->isVisible() && head->MyUserId() != 0 && MainWindow::CurrentTeamId() != 0
            && setup.service.heldCount(DemoEvents::holdKey(user)) == 1;
    });
    window->resize(DpiScaled(1200), DpiScaled(650));
    QTest::qWait(300);

    // The colleague's routine: presence, status, a room message, then the
    // three that the header shows.
    for (int turn = 0; turn < 3; ++turn)
        demo->colleague().act();
    QTest::qWait(500);
    // The feed toast's picture is the live one (toast-post.png, taken under scripts/run).
    failures += !takeToast(demo, QStringLiteral("notice"), out.filePath(QStringLiteral("toast-notice.png")));
    failures += !takeToast(demo, QStringLiteral("note"), out.filePath(QStringLiteral("toast-note.png")));

    // The badges of the header's buttons after the unread counts came back.
    const HeadWidgetForm& ui = head->Form();
    failures += !waitFor([&] { return ui.notifyButton_->count >= 1 && ui.noteButton_->count >= 1; });
    QTest::qWait(300);
    failures += !save(ui.buttonWidget_, out.filePath(QStringLiteral("header-badges.png")));
    QList<QWidget*> shown { window };
    if (NotifyDlg* toast = NotificationCenter::instance()->LastToast())
        shown << toast;
    failures += !saveTogether(shown, out.filePath(QStringLiteral("header-events.png")));

    // The team's own page from the menu's link entry.
    TeamLinkMenu* links = head->GetTeamLinkMenu();
    failures += !waitFor([&] { return links->menuAction()->isVisible() && !links->actions().isEmpty(); });
    if (!links->actions().isEmpty()) {
        QTest::mouseClick(ui.menuButton_, Qt::LeftButton);
        QMenu* menu = head->MainMenu();
        failures += !QTest::qWaitForWindowExposed(menu);
        links->popup(menu->geometry().topLeft() - QPoint(links->sizeHint().width(), 0));
        failures += !QTest::qWaitForWindowExposed(links);
        QTest::qWait(200);
        failures
            += !saveTogether({ window, menu, links }, out.filePath(QStringLiteral("header-link-menu.png")));
        links->hide();
        menu->hide();
        links->actions().first()->trigger();
        TeamLinkWebView* view = links->WebViews().isEmpty() ? nullptr : links->WebViews().first();
        if (view) {
            QSignalSpy loaded(view, &WebView::loadFinished);
            failures += !loaded.wait(10000);
            failures += !save(view, out.filePath(QStringLiteral("team-link-page.png")));
        } else {
            ++failures;
        }
    } else {
        ++failures;
    }

    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
