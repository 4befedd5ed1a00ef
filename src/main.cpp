#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/TraceLog.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AppConfig* config = new AppConfig(&app);
    app.setApplicationVersion(QStringLiteral("4.1.6.4"));
    app.setOrganizationName(config->OrganizationName());
    app.setApplicationName(config->ApplicationName());
    new GlobalConfig(&app);
    LoadTraceSettings();
    WriteTraceLog(1, QStringLiteral("start"), "%s", "4.1.6.4");

    QLabel window(QStringLiteral("Zentro %1").arg(app.applicationVersion()));
    window.setWindowTitle(config->ApplicationName());
    window.resize(360, 120);
    window.show();
    const int rc = app.exec();
    WriteTraceLog(1, QStringLiteral("Terminated"), "%s", "4.1.6.4");
    return rc;
}
