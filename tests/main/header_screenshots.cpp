// Takes the pictures of the header for docs/screenshots: the demo account
// signed in against the demo service in-process, grabbed offscreen at one
// text scale (100 or 150).
//   header_screenshots OUTPUT_FOLDER [TEXT_SCALE]

#include "../login/ScreenshotHelpers.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

using namespace screenshots;

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QDir out;
    if (!outputFolder(argc, argv, "header_screenshots OUTPUT_FOLDER [TEXT_SCALE]", &out))
        return 2;
    const int scale = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100;
    // The scale is fixed before the first window, as the start-up does.
    SetDpiScaleFactor(float(scale) / 100.0f);
    AppFont::SetTextScale(scale);
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    int failures = 0;
    failures += !signInDemo([&] { return head->Form().makeGroupWidget_->isVisible(); });
    // The window's own size at this scale, whatever the offscreen screen holds.
    window->resize(DpiScaled(1200), DpiScaled(650));
    QTest::qWait(300);
    const QString suffix = QStringLiteral("-%1.png").arg(scale);
    failures += !saveTogether({ window }, out.filePath(QStringLiteral("header-session") + suffix));

    QTest::mouseClick(head->Form().menuButton_, Qt::LeftButton);
    QMenu* menu = head->MainMenu();
    failures += !QTest::qWaitForWindowExposed(menu);
    QTest::qWait(200);
    failures += !saveTogether({ window, menu }, out.filePath(QStringLiteral("header-menu") + suffix));
    menu->hide();

    window->StartLogOut(MainWindow::LogoutUser);
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
