// zentro-testservice [--port N] [--tls] [--on-premise] [--seed FILE] [--org N] [--kessatalk N] [--log]
// [--maintenance]
// [--tag-delay MS] [--peer-bare-protocol] [--peer-large-file MB]: the demo service as a program, to run the
// client against by hand. Serves until SIGINT or SIGTERM; every change lives in memory until then.
// zentro-testservice --kick ACCOUNT [--reason R] --port N: tells the demo
// service running on that port to sign the account out from "another device".
// zentro-testservice --act KIND --port N: has the demo colleague of the
// service running on that port take one turn of that kind now ("tag",
// "forced", "todo-remind", ...; an unknown kind lists them).
// Its colleague takes peer-to-peer transfers and offers a folder when asked
// (--act file-offer); --peer-bare-protocol makes that peer speak the bare
// protocol, --peer-large-file MB sizes the offer's large file.

#include "KessatalkDemo.h"
#include "TestService.h"
#include "demo/DemoPeer.h"
#include "demo/DemoRelayRoutes.h"
#include "demo/DemoService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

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

// One plain POST to the running service; prints its answer.
int postToRunning(quint16 port, const QString& option, const QString& path, const QUrlQuery& query)
{
    if (port == 0)
        return fail(QStringLiteral("%1 needs the --port of the running demo service").arg(option));
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return fail(QStringLiteral("no demo service on port %1: %2").arg(port).arg(socket.errorString()));
    socket.write("POST " + path.toUtf8() + "?" + query.toString(QUrl::FullyEncoded).toUtf8()
                 + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    QByteArray answer;
    while (socket.waitForReadyRead(5000))
        answer += socket.readAll();
    answer += socket.readAll();
    const QByteArray status = answer.left(answer.indexOf('\r'));
    std::printf("%s\n%s\n", status.constData(), answer.mid(answer.indexOf("\r\n\r\n") + 4).constData());
    return status.contains(" 200 ") ? 0 : 1;
}

int kick(quint16 port, const QString& account, const QString& reason)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("account"), account);
    query.addQueryItem(QStringLiteral("reason"), reason);
    return postToRunning(port, QStringLiteral("--kick"), QStringLiteral("/demo/kick"), query);
}

int act(quint16 port, const QString& kind)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("kind"), kind);
    return postToRunning(port, QStringLiteral("--act"), QStringLiteral("/demo/act"), query);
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
    const QCommandLineOption onPremiseOption(
        QStringLiteral("on-premise"),
        QStringLiteral(
            "Also answer under the QB edition's on-premise prefixes /auth, /edge, /ev, /file, /proxy, "
            "/images and /qb."));
    const QCommandLineOption seedOption(QStringLiteral("seed"),
                                        QStringLiteral("Start from this seed in place of the built-in one."),
                                        QStringLiteral("FILE"));
    const QCommandLineOption kessatalkOption(
        QStringLiteral("kessatalk"),
        QStringLiteral("Serve the Kessatalk edition's directory (HTTPS) on N and its status server on N+1."),
        QStringLiteral("N"));
    const QCommandLineOption orgOption(
        QStringLiteral("org"),
        QStringLiteral("Add a generated organisation of N colleagues in N/20 departments."),
        QStringLiteral("N"));
    const QCommandLineOption logOption(QStringLiteral("log"),
                                       QStringLiteral("Print one line per request: method, path, status."));
    const QCommandLineOption tagDelayOption(
        QStringLiteral("tag-delay"), QStringLiteral("Answer the mention and feed-number searches MS later."),
        QStringLiteral("MS"), QStringLiteral("0"));
    const QCommandLineOption maintenanceOption(
        QStringLiteral("maintenance"), QStringLiteral("Server discovery announces a maintenance window."));
    const QCommandLineOption kickOption(
        QStringLiteral("kick"),
        QStringLiteral("Sign ACCOUNT out of the demo service already running on --port, and exit."),
        QStringLiteral("ACCOUNT"));
    const QCommandLineOption reasonOption(
        QStringLiteral("reason"), QStringLiteral("With --kick: multilogin (default), password or drop."),
        QStringLiteral("R"), QStringLiteral("multilogin"));
    const QCommandLineOption actOption(
        QStringLiteral("act"),
        QStringLiteral("Have the demo colleague of the service already running on --port take one turn of "
                       "KIND now (tag, forced, todo-remind, file-offer, ...), and exit."),
        QStringLiteral("KIND"));
    const QCommandLineOption peerBareProtocolOption(
        QStringLiteral("peer-bare-protocol"),
        QStringLiteral(
            "The colleague's transfer peer speaks the bare protocol, without the client's additions."));
    const QCommandLineOption peerLargeFileOption(
        QStringLiteral("peer-large-file"),
        QStringLiteral(
            "The size of the large file in the colleague's offered folder, in MB (50 by default)."),
        QStringLiteral("MB"), QStringLiteral("50"));
    parser.addOptions({ portOption, tlsOption, onPremiseOption, seedOption, orgOption, kessatalkOption,
                        logOption, maintenanceOption, tagDelayOption, kickOption, reasonOption, actOption,
                        peerBareProtocolOption, peerLargeFileOption });
    parser.process(app);
    if (parser.isSet(kickOption))
        return kick(parser.value(portOption).toUShort(), parser.value(kickOption),
                    parser.value(reasonOption));
    if (parser.isSet(actOption))
        return act(parser.value(portOption).toUShort(), parser.value(actOption));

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
    demo->setTagSearchDelay(qBound(0, parser.value(tagDelayOption).toInt(), 60000));
    if (parser.isSet(maintenanceOption))
        demo->setMaintenance(QStringLiteral("The service is under maintenance from 00:00 to 06:00 (UTC). "
                                            "Please sign in again afterwards."));
    // The colleague takes transfers; she offers her folder only when asked
    // (--act file-offer), since the offer opens a window over everything.
    if (auto* relays = demo->findChild<DemoRelayRoutes*>()) {
        relays->peer().setActive(true);
        relays->peer().setBareProtocol(parser.isSet(peerBareProtocolOption));
        const qint64 megabytes
            = qBound(qint64(0), parser.value(peerLargeFileOption).toLongLong(), qint64(100000));
        relays->peer().setLargeFileSize(megabytes * 1024 * 1024);
    }
    const bool everyRequest = parser.isSet(logOption);
    demo->setLog(
        [everyRequest](const QString& line) {
            std::FILE* out = everyRequest ? stdout : stderr;
            std::fprintf(out, "%s\n", qPrintable(line));
            std::fflush(out);
        },
        everyRequest);

    if (parser.isSet(kessatalkOption)) {
        const uint kessatalkPort = parser.value(kessatalkOption).toUInt(&ok);
        auto* kessatalk = new KessatalkDemo(service, &service);
        if (!ok || kessatalkPort == 0 || kessatalkPort >= 65535 || !kessatalk->Listen(quint16(kessatalkPort)))
            return fail(QStringLiteral("--kessatalk: cannot listen on ") + parser.value(kessatalkOption));
    }
    if (parser.isSet(onPremiseOption))
        service.setPathPrefixes({ QStringLiteral("auth"), QStringLiteral("edge"), QStringLiteral("ev"),
                                  QStringLiteral("file"), QStringLiteral("proxy"), QStringLiteral("images"),
                                  QStringLiteral("qb") });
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
