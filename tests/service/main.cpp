// zentro-testservice [--port N] [--tls]: the test service as a program, to run
// the client against by hand. Serves the demo data until SIGINT or SIGTERM.

#include "DemoData.h"
#include "TestService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>

#include <csignal>
#include <cstdio>

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int)
{
    stopRequested = 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zentro-testservice"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Local HTTP test service of Zentro."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"),
                                        QStringLiteral("Port to listen on (0 picks a free one)."),
                                        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption tlsOption(QStringLiteral("tls"),
                                       QStringLiteral("Serve HTTPS with the test CA's certificate."));
    parser.addOption(portOption);
    parser.addOption(tlsOption);
    parser.process(app);

    bool ok = false;
    const uint port = parser.value(portOption).toUInt(&ok);
    if (!ok || port > 65535) {
        std::fprintf(stderr, "invalid port: %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }

    TestService service;
    DemoData::install(service);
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
