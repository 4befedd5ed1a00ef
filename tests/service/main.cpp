// zentro-testservice [--port N] [--tls] [--seed FILE] [--org N] [--log] [--maintenance]: the
// demo service as a program, to run the client against by hand. Serves until
// SIGINT or SIGTERM; every change lives in memory until then.

#include "TestService.h"
#include "demo/DemoService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

int fail(const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zentro-testservice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local demo service of Zentro."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0 picks a free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption tlsOption(QStringLiteral("tls"),
                                       QStringLiteral("Serve HTTPS with the test CA's certificate."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Start from this seed in place of the built-in one."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption orgOption(
        QStringLiteral("org"),
        QStringLiteral("Add a generated organisation of N colleagues in N/20 departments."),
        QStringLiteral("N"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Print one line per request: method, path, status."));
    const QCommandLineOption maintenanceOption(
        QStringLiteral("maintenance"), QStringLiteral("Server discovery announces a maintenance window."));
    parser.addOptions({ portOption, tlsOption, seedOption, orgOption, logOption, maintenanceOption });
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535)
        return fail(QStringLiteral("invalid port: ") + parser.value(portOption));

    TestService service;
    service.setRecording(false); // a long run must not keep every request
    auto demo = new DemoService(service, &service);
    QString error;
    if (parser.isSet(seedOption)) {
        QFile file(parser.value(seedOption));
        if (!file.open(QIODevice::ReadOnly))
            return fail(
                QStringLiteral("cannot read the seed %1: %2").arg(file.fileName(), file.errorString()));
        if (!demo->loadSeed(file.readAll(), &error))
            return fail(QStringLiteral("seed %1: %2").arg(file.fileName(), error));
    }
    if (parser.isSet(orgOption)) {
        const int colleagues = parser.value(orgOption).toInt(&ok);
        if (!ok)
            return fail(QStringLiteral("--org wants a number of colleagues, not ") + parser.value(orgOption));
        if (!demo->addOrganisation(colleagues, &error))
            return fail(QStringLiteral("--org: ") + error);
    }
    if (parser.isSet(maintenanceOption))
        demo->setMaintenance(QStringLiteral("The service is under maintenance from 00:00 to 06:00 (UTC). "
                                            "Please sign in again afterwards."));
    const bool everyRequest = parser.isSet(logOption);
    demo->setLog(
        [everyRequest](const QString& line) {
            std::FILE* out = everyRequest ? stdout : stderr;
            std::fprintf(out, "%s\n", qPrintable(line));
            std::fflush(out);
        },
        everyRequest);

    const bool listening
        = parser.isSet(tlsOption) ? service.listenTls(quint16(port)) : service.listen(quint16(port));
    if (!listening) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }

    // The handler only sets a flag (all a signal handler may safely do); a
    // timer turns it into a clean quit. Portable, and 50 ms is quick enough.
    std::signal(SIGINT, requestStop);
    std::signal(SIGTERM, requestStop);
    QTimer stopPoll;
    QObject::connect(&stopPoll, &QTimer::timeout, &app, [] {
        if (stopRequested)
            QCoreApplication::quit();
    });
    stopPoll.start(50);

    std::printf("listening on %s\n", qPrintable(service.url().toString()));
    std::fflush(stdout);
    return app.exec();
}
