#include "app/AppConfig.h"
#include "app/Application.h"
#include "common/SslLibraryInit.h"
#include "common/TraceLog.h"
#include "customer/EditionObjects.h"
#include "main/MainWindow.h"
#include "platform/AdapterWatch.h"
#include "platform/TerminationSignals.h"

#include <QSystemTrayIcon>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(zentro);
    // Already started before main by its static object; the call keeps that
    // object in the program's static link.
    SslLibraryInit::Start();
    // No window of the program embeds an OpenGL widget: with pure raster
    // top-levels the desktop's OpenGL driver is never loaded, which was the
    // largest part of the time to the first window.
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets);
    // The adapters are watched, not scanned every 10 seconds (which woke
    // the idle program): before the first network access manager.
    platform::AdapterWatch::StopQtPolling();
    Application app(argc, argv);
    // From here SIGTERM, SIGINT and SIGHUP end the program through its own
    // quit (settings written, the shared command block let go), not at once.
    platform::TerminationSignals::instance();
    if (!platform::AdapterWatch::instance()->Start())
        WriteTraceLog(1, QStringLiteral("main"),
                      "no adapter watch: the online state stays as found at start");

    // The box below is the first text the program may show: in the user's language.
    app.InstallCatalogues();
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        WriteTraceLog(1, QStringLiteral("main"), "no notification area");
        app.ShowNoNotificationArea();
        return 1;
    }
    if (app.IsRunning())
        return 0;
    if (!app.InitializeLanguage())
        return 0;
    app.InitializeFont();
    if (!app.ConfigureServers())
        return 0;
    if (app.CheckForUpdate())
        return 0;
    if (!app.CheckCustomerEdition())
        return 0;
    // Only a start that got this far registers for the next login: a desktop
    // without a notification area would otherwise show its box again at
    // every login.
    app.RegisterAutostart();

    MainWindow* window = MainWindow::instance();
    // The edition's objects: its data object needs the main window.
    CreateEditionObjects(*AppConfig::instance());
    window->QuitOnTerminationSignals();
    window->Start();
    const int rc = app.exec();
    delete window;
    return rc;
}
