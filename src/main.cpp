#include "app/AppConfig.h"
#include "app/Application.h"
#include "common/TraceLog.h"
#include "main/MainWindow.h"

#include <QMessageBox>
#include <QSystemTrayIcon>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(zentro);
    Application app(argc, argv);

    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        WriteTraceLog(1, QStringLiteral("main"), "no notification area");
        QMessageBox::critical(nullptr, AppConfig::instance()->ApplicationName(),
                              QObject::tr("Can't support tray icon."), QMessageBox::Ok);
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

    MainWindow* window = MainWindow::instance();
    window->Start();
    const int rc = app.exec();
    delete window;
    return rc;
}
