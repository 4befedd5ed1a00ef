// Takes the picture of the drive picker for docs/screenshots: the demo
// drive's "Photos > Scans 2025" with its thumbnails and two rows selected,
// against the demo service in-process, grabbed offscreen.
//   drivepicker_screenshot OUTPUT_FILE

#include "Settle.h"
#include "StorageViewKit.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "storage/MyCloudDlg.h"
#include "storage/MyCloudTreeWidget.h"
#include "widgets/FileTypeIcon.h"

#include <QApplication>

#include <cstdio>

using namespace storagekit;

namespace {

// The picker's own flag is waited for first, up to waitFor's 15 seconds; if it never clears, the
// service is not waited for and the result is false.
bool waitLoaded(MyCloudDlg& picker, TestService& service)
{
    return waitFor([&picker] { return !picker.IsLoading(); }) && testkit::settle(service);
}

// Works on the rows listed now, so the parent folder must have finished loading. The first row
// whose first column equals the name exactly is opened; with no such row nothing is requested.
bool enter(MyCloudDlg& picker, TestService& service, const QString& name)
{
    for (int row = 0; row < picker.Tree()->topLevelItemCount(); ++row) {
        if (picker.Tree()->topLevelItem(row)->text(0) == name) {
            picker.OnTreeItemDoubleClicked(picker.Tree()->topLevelItem(row), 0);
            return waitLoaded(picker, service);
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Counted after QApplication has taken its own options out of argc and argv.
    if (argc < 2) {
        std::fprintf(stderr, "usage: drivepicker_screenshot OUTPUT_FILE\n");
        return 2;
    }
    Q_INIT_RESOURCE(zentro);
    QObject owner;
    new AppConfig(&owner);
    SetDpiScaleFactor(1.0f);
    UserConfig::Create(QStringLiteral("demo@zentro.example"), &owner);
    InitFileTypeIcons();
    DemoLink link;
    HeaderLink::Install(&link, {});
    chatkit::DemoSession session;
    if (!session.start())
        return 1;
    bool ok = false;
    {
        // The inner block destroys the picker while the service and the header link still exist.
        MyCloudDlg picker(kTeam);
        picker.show();
        ok = QTest::qWaitForWindowExposed(&picker) && waitLoaded(picker, *session.service)
            && enter(picker, *session.service, QStringLiteral("Photos"))
            && enter(picker, *session.service, QStringLiteral("Scans 2025"));
        if (ok) {
            // Called directly instead of waiting for a scroll to rest; the settle after it lets
            // the thumbnail replies arrive before the grab.
            picker.OnTreeScrollStop(picker.Tree()->model()->index(0, 0), QModelIndex());
            ok = testkit::settle(*session.service);
            picker.Tree()->topLevelItem(1)->setSelected(true);
            picker.Tree()->topLevelItem(2)->setSelected(true);
            QTest::qWait(200);
            // RGB32 drops the alpha channel, and quality 0 is PNG's strongest compression. After
            // an earlier failure no file is written.
            ok = ok
                && picker.grab().toImage().convertToFormat(QImage::Format_RGB32).save(
                    QString::fromLocal8Bit(argv[1]), "PNG", 0);
        }
    }
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", argv[1]);
    session.stop();
    // The link is a local of main, so it is uninstalled before it goes out of scope.
    HeaderLink::Install(nullptr, {});
    return ok ? 0 : 1;
}
