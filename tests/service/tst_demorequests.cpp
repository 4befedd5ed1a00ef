// The demo service against bad requests and abuse: error answers, the request
// time limit, the body limit, a flood of connections, the log, and the
// program's options.

#include "HttpRequestParser.h"
#include "RawClient.h"
#include "TestMain.h"
#include "TestService.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QProcess>
#include <QTcpSocket>
#include <QTemporaryFile>
#include <QtTest>

#include <memory>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {

struct Answer
{
    int status = 0;
    QByteArray body;
    QString error() const { return QJsonDocument::fromJson(body).object().value("error").toString(); }
};

Answer send(QNetworkAccessManager& nam, const QByteArray& method, const QUrl& url,
            const QByteArray& body = {}, const QByteArray& token = {},
            const QByteArray& contentType = "application/x-www-form-urlencoded")
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token);
    QNetworkReply* reply = nam.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished())
        finished.wait(10000);
    Answer answer { reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll() };
    delete reply;
    return answer;
}

int statusOf(const QByteArray& response)
{
    return response.startsWith("HTTP/1.1 ") ? response.mid(9, 3).toInt() : 0;
}

// What the service logged, from whichever thread it runs on.
struct Log
{
    QMutex mutex;
    QStringList lines;

    DemoService::LogSink sink()
    {
        return [this](const QString& line) {
            QMutexLocker lock(&mutex);
            lines << line;
        };
    }
    QStringList taken()
    {
        QMutexLocker lock(&mutex);
        return lines;
    }
};

} // namespace

class TestDemoRequests : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    DemoService* demo_ = nullptr;
    QNetworkAccessManager nam_;
    Log log_;

    QUrl url(const QString& path) const { return service_->url(path); }

    QByteArray signIn()
    {
        const Answer answer
            = send(nam_, "POST", url("/oauth2/token"),
                   "grant_type=password&username=demo%40zentro.example&password=zentro-demo-1");
        return QJsonDocument::fromJson(answer.body).object().value("access_token").toString().toUtf8();
    }

    bool stillAnswers() { return send(nam_, "GET", url("/")).status == 200; }

private slots:
    void init()
    {
        service_ = std::make_unique<TestService>();
        demo_ = new DemoService(*service_, service_.get());
        demo_->colleague().setActInterval(0);
        log_.lines.clear();
        demo_->setLog(log_.sink(), true);
        QVERIFY(service_->listen());
        nam_.clearConnectionCache();
    }

    void cleanup() { service_.reset(); }

    void badRequests_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("token"); // "live": a token of the demo account
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");

        const QByteArray live("live");
        QTest::newRow("unknown route")
            << QByteArray("GET") << "/v3/nothing" << QByteArray() << live << 404 << "not_found";
        QTest::newRow("known path, other method")
            << QByteArray("DELETE") << "/v3/config" << QByteArray() << live << 404 << "not_found";
        QTest::newRow("bad escape in a form")
            << QByteArray("POST") << "/oauth2/token" << QByteArray("grant_type=password&username=%zz")
            << QByteArray() << 400 << "invalid_request";
        QTest::newRow("form field without a value")
            << QByteArray("POST") << "/oauth2/token" << QByteArray("grant_type") << QByteArray() << 400
            << "invalid_request";
        QTest::newRow("form without a grant")
            << QByteArray("POST") << "/oauth2/token" << QByteArray("username=a&password=b") << QByteArray()
            << 400 << "invalid_request";
        QTest::newRow("unknown grant")
            << QByteArray("POST") << "/oauth2/token" << QByteArray("grant_type=magic") << QByteArray() << 400
            << "unsupported_grant_type";
        QTest::newRow("bad escape in a code sign-in")
            << QByteArray("POST") << "/oauth2/token/otp" << QByteArray("otp=%4") << QByteArray() << 400
            << "invalid_request";
        QTest::newRow("broken JSON") << QByteArray("POST") << "/user/password/reset/req"
                                     << QByteArray("{\"account\":") << QByteArray() << 400
                                     << "invalid_request";
        QTest::newRow("JSON array") << QByteArray("POST") << "/v1/enterprise/password" << QByteArray("[1]")
                                    << QByteArray() << 400 << "invalid_request";
        QTest::newRow("broken JSON, signed in") << QByteArray("PUT") << "/v1/enterprise/password/simple"
                                                << QByteArray("{") << live << 400 << "invalid_request";
        QTest::newRow("no token") << QByteArray("GET") << "/v3/config" << QByteArray() << QByteArray() << 401
                                  << "invalid_token";
        QTest::newRow("no token, long poll")
            << QByteArray("GET") << "/v3/events" << QByteArray() << QByteArray() << 401 << "invalid_token";
        QTest::newRow("made-up token") << QByteArray("GET") << "/v3/licenses" << QByteArray()
                                       << QByteArray("demo-access-0") << 401 << "invalid_token";
        QTest::newRow("made-up token, tunnelled") << QByteArray("POST") << "/delete/v3/events" << QByteArray()
                                                  << QByteArray("x") << 401 << "invalid_token";
        QTest::newRow("made-up token in the query") << QByteArray("GET") << "/v1?token=demo-access-0"
                                                    << QByteArray() << QByteArray() << 401 << "invalid_token";
        QTest::newRow("unknown team") << QByteArray("GET") << "/v3/status/usercount?team=99" << QByteArray()
                                      << live << 404 << "not_found";
        QTest::newRow("team not a number") << QByteArray("GET") << "/v3/status/usercount?team=one"
                                           << QByteArray() << live << 404 << "not_found";
        QTest::newRow("unknown member's picture")
            << QByteArray("GET") << "/profile/9999.png" << QByteArray() << QByteArray() << 404 << "not_found";
        QTest::newRow("picture of another kind")
            << QByteArray("GET") << "/profile/1001.jpg" << QByteArray() << QByteArray() << 404 << "not_found";
        QTest::newRow("picture size unreadable") << QByteArray("GET") << "/big/profile/1001.png"
                                                 << QByteArray() << QByteArray() << 404 << "not_found";
        QTest::newRow("presence not a number")
            << QByteArray("PUT") << "/v3/events/on" << QByteArray() << live << 400 << "invalid_request";
    }

    void badRequests()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, token);
        QFETCH(int, status);
        QFETCH(QString, error);
        if (token == "live")
            token = signIn();

        const Answer answer = send(nam_, method, url(path), body, token);
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.error(), error);
        QVERIFY(stillAnswers());
    }

    void goodRequestsForContrast()
    {
        // The same places answer when the request is right, so the rows above
        // fail for the reason they name.
        const QByteArray token = signIn();
        QVERIFY(!token.isEmpty());
        QCOMPARE(send(nam_, "GET", url("/v3/status/usercount?team=2"), {}, token).status, 200);
        QCOMPARE(send(nam_, "GET", url("/v3/licenses"), {}, token).status, 200);
        QCOMPARE(send(nam_, "PUT", url("/v3/events/1"), {}, token).status, 200);
        QCOMPARE(send(nam_, "POST", url("/delete/v3/events"), {}, token).status, 204);
        QCOMPARE(send(nam_, "PUT", url("/v1/enterprise/password/simple"), "{\"password\":\"1234\"}", token,
                      "application/json")
                     .status,
                 204);
        const Answer picture = send(nam_, "GET", url("/r80x80/profile/1001.png"));
        QCOMPARE(picture.status, 200);
        QVERIFY(picture.body.startsWith("\x89PNG"));
        QCOMPARE(send(nam_, "POST", url("/user/password/reset/req"), "{\"account\":\"demo@zentro.example\"}",
                      {}, "application/json")
                     .status,
                 200);
    }

    void unreadableRequests_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<int>("status");
        QTest::newRow("malformed request line") << QByteArray("GET /v3 config HTTP/1.1\r\n\r\n") << 400;
        QTest::newRow("no request line at all") << QByteArray("\x01\x02\x03\r\n\r\n") << 400;
        // One byte past the body limit, as a length and as a chunk's size.
        const QByteArray past = QByteArray::number(HttpRequestParser::MaxBodyBytes + 1);
        const QByteArray pastHex = QByteArray::number(HttpRequestParser::MaxBodyBytes + 1, 16);
        QTest::newRow("body past the limit")
            << QByteArray("POST /oauth2/token HTTP/1.1\r\nContent-Length: " + past + "\r\n\r\n") << 413;
        QTest::newRow("chunks past the limit") << QByteArray(
            "POST /oauth2/token HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n" + pastHex + "\r\n")
                                               << 413;
    }

    void unreadableRequests()
    {
        QFETCH(QByteArray, request);
        QFETCH(int, status);
        RawClient client(service_->port());
        client.send(request);
        QCOMPARE(statusOf(client.receive()), status);
        QVERIFY(client.closedByServer());
        QTRY_VERIFY(log_.taken().contains(QStringLiteral("(unreadable request) %1").arg(status)));
        QVERIFY(stillAnswers());
    }

    void incompleteRequestsAreDropped_data()
    {
        QTest::addColumn<QByteArray>("partial");
        QTest::addColumn<bool>("logged");
        QTest::newRow("body shorter than its length")
            << QByteArray("POST /oauth2/token HTTP/1.1\r\nContent-Length: 100\r\n\r\ngrant_type=pass")
            << true;
        QTest::newRow("head never finished") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n") << true;
        QTest::newRow("nothing sent") << QByteArray() << false;
    }

    void incompleteRequestsAreDropped()
    {
        QFETCH(QByteArray, partial);
        QFETCH(bool, logged);
        service_->setRequestTimeLimit(300);
        RawClient client(service_->port());
        if (!partial.isEmpty())
            client.send(partial);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(client.receive(5000).isEmpty()); // dropped, not answered
        QVERIFY(client.closedByServer());
        QVERIFY2(timer.elapsed() >= 250, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(log_.taken().contains("(incomplete request) dropped"), logged);
        QVERIFY(stillAnswers());
    }

    void floodOfConnections()
    {
        // On its own thread, as the program runs it against a busy client.
        service_.reset();
        service_ = std::make_unique<TestService>();
        service_->moveToOwnThread();
        demo_ = new DemoService(*service_, service_.get());
        demo_->colleague().setActInterval(0);
        // Long enough for the test's own loop, serving a thousand sockets, to
        // finish asking on a busy machine; the sanitizer build is slower still.
#if defined(__SANITIZE_ADDRESS__)
        service_->setRequestTimeLimit(40000);
#else
        service_->setRequestTimeLimit(10000);
#endif
        QVERIFY(service_->listen());

        // A thousand at once: half ask properly, half never finish asking.
        // Each asks as soon as it is connected.
        constexpr int count = 1000;
        std::vector<std::unique_ptr<QTcpSocket>> sockets;
        std::vector<bool> sent(count, false);
        for (int i = 0; i < count; ++i) {
            sockets.push_back(std::make_unique<QTcpSocket>());
            QTcpSocket* s = sockets.back().get();
            connect(s, &QTcpSocket::connected, this, [s, i, &sent] {
                s->write(i % 2 ? QByteArray("GET / HTTP/1.1\r\nHost: x\r\n")
                               : QByteArray("GET / HTTP/1.1\r\n\r\n"));
                sent[i] = true;
            });
            s->connectToHost(QHostAddress::LocalHost, service_->port());
        }
        std::vector<QByteArray> received(count);
        QElapsedTimer timer;
        timer.start();
        int answered = 0;
        int dropped = 0;
        while (answered + dropped < count && timer.elapsed() < 150000) {
            QTest::qWait(20);
            answered = dropped = 0;
            for (int i = 0; i < count; ++i) {
                QTcpSocket& s = *sockets[i];
                received[i] += s.readAll();
                if (i % 2 == 0 && statusOf(received[i]) == 200)
                    ++answered;
                else if (i % 2 == 1 && sent[i] && s.state() == QAbstractSocket::UnconnectedState)
                    ++dropped;
            }
        }
        QCOMPARE(answered, count / 2);
        QCOMPARE(dropped, count / 2);
        for (int i = 1; i < count; i += 2)
            QVERIFY2(received[i].isEmpty(), "an unfinished request gets no answer");
        for (auto& socket : sockets)
            socket->disconnect(this);
        sockets.clear();
        QVERIFY(stillAnswers());
        QCOMPARE(service_->connectionCount(), count + 1);
    }

    void listensOnLoopbackOnly()
    {
        QHostAddress outside;
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
                outside = address;
        }
        if (outside.isNull())
            QSKIP("this machine has no address but loopback");
        QTcpSocket socket;
        socket.connectToHost(outside, service_->port());
        QVERIFY(!socket.waitForConnected(3000));
        QCOMPARE(socket.error(), QAbstractSocket::ConnectionRefusedError);
    }

    void logShowsRequestsButNoSecrets()
    {
        const QByteArray token = signIn();
        QVERIFY(!token.isEmpty());
        QCOMPARE(send(nam_, "GET", url("/v1?token=" + QUrl::toPercentEncoding(token))).status, 200);
        QCOMPARE(send(nam_, "GET", url("/v1/password_proxy/otp/demo@zentro.example/123456")).status, 200);
        QCOMPARE(send(nam_, "GET", url("/v1/password_proxy/otp/demo@zentro.example/123456/more")).status,
                 404);
        QCOMPARE(send(nam_, "GET", url("/v3/nothing"), {}, token).status, 404);

        QTRY_COMPARE(log_.taken().size(), 5);
        const QStringList lines = log_.taken();
        QCOMPARE(lines,
                 QStringList({ "POST /oauth2/token 200", "GET /v1 200",
                               "GET /v1/password_proxy/otp/demo@zentro.example/*** 200",
                               "no route: GET /v1/password_proxy/otp/demo@zentro.example/***/*** 404",
                               "no route: GET /v3/nothing 404" }));
        for (const QString& secret :
             { QString::fromUtf8(token), QStringLiteral("zentro-demo-1"), QStringLiteral("123456") })
            QVERIFY2(!lines.join('\n').contains(secret), qPrintable(secret));

        // Without the every-request switch, only requests without a route are told.
        demo_->setLog(log_.sink(), false);
        log_.lines.clear();
        QVERIFY(stillAnswers());
        QCOMPARE(send(nam_, "GET", url("/v3/nowhere")).status, 404);
        QTRY_COMPARE(log_.taken(), QStringList { "no route: GET /v3/nowhere 404" });
    }

    void programOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("seed file missing") << QStringList { "--seed", "/nonexistent/seed.json" }
                                           << "cannot read the seed /nonexistent/seed.json";
        QTest::newRow("seed not JSON") << QStringList { "--seed", "BROKEN" } << ": seed: not JSON";
        QTest::newRow("organisation of none")
            << QStringList { "--org", "0" } << "--org: an organisation has 1 to 100000 colleagues";
        QTest::newRow("organisation not a number")
            << QStringList { "--org", "many" } << "--org wants a number of colleagues, not many";
    }

    void programOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        QTemporaryFile broken;
        QVERIFY(broken.open());
        broken.write("{\"teams\": [");
        broken.close();
        arguments.replaceInStrings("BROKEN", broken.fileName());

        QProcess process;
        process.start(ZENTRO_TESTSERVICE_EXE,
                      arguments << "--port"
                                << "0");
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 2);
        const QString error = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(process.readAllStandardOutput().isEmpty());
    }

    // The colleague's folder offer comes when asked for with --act, not at a sign-in.
    void programActsFileOffer()
    {
#ifndef Q_OS_UNIX
        QSKIP("stops the program with a POSIX signal");
#else
        QProcess process;
        process.start(ZENTRO_TESTSERVICE_EXE, { "--port", "0" });
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 10000);
        const QString first = QString::fromUtf8(process.readLine()).trimmed();
        QVERIFY2(first.startsWith("listening on http://127.0.0.1:"), qPrintable(first));
        const QUrl base(first.mid(first.indexOf("http")));
        // The demo account signs in and is at its computer, as a signed-in program reports.
        const Answer signIn
            = send(nam_, "POST", base.resolved(QUrl("/oauth2/token")),
                   "grant_type=password&username=demo%40zentro.example&password=zentro-demo-1");
        QCOMPARE(signIn.status, 200);
        const QByteArray token
            = QJsonDocument::fromJson(signIn.body).object().value("access_token").toString().toUtf8();
        QCOMPARE(send(nam_, "PUT", base.resolved(QUrl("/v3/events/1")), {}, token).status, 200);
        const QString port = QString::number(base.port());

        QProcess act;
        act.start(ZENTRO_TESTSERVICE_EXE, { "--act", "file-offer", "--port", port });
        QVERIFY(act.waitForFinished(10000));
        const QString answer = QString::fromUtf8(act.readAllStandardOutput());
        QVERIFY2(act.exitCode() == 0, qPrintable(answer));
        QVERIFY2(answer.startsWith("HTTP/1.1 200") && answer.contains("\"offered\":1001"),
                 qPrintable(answer));

        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitCode(), 0);
#endif
    }

    void programWithOrganisationAndLog()
    {
#ifndef Q_OS_UNIX
        QSKIP("stops the program with a POSIX signal");
#else
        QProcess process;
        process.start(ZENTRO_TESTSERVICE_EXE, { "--port", "0", "--org", "250", "--log" });
        QVERIFY(process.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 10000);
        const QString first = QString::fromUtf8(process.readLine()).trimmed();
        QVERIFY2(first.startsWith("listening on http://127.0.0.1:"), qPrintable(first));
        const QUrl base(first.mid(first.indexOf("http")));

        QCOMPARE(send(nam_, "GET", base.resolved(QUrl("/"))).status, 200);
        const Answer signIn
            = send(nam_, "POST", base.resolved(QUrl("/oauth2/token")),
                   "grant_type=password&username=user250%40org.example&password=zentro-colleague");
        QCOMPARE(signIn.status, 200);
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 5000);
        QCOMPARE(QString::fromUtf8(process.readLine()).trimmed(), QString("GET / 200"));
        QTRY_VERIFY_WITH_TIMEOUT(process.canReadLine(), 5000);
        QCOMPARE(QString::fromUtf8(process.readLine()).trimmed(), QString("POST /oauth2/token 200"));

        ::kill(pid_t(process.processId()), SIGTERM);
        QVERIFY(process.waitForFinished(5000));
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
#endif
    }
};

ZENTRO_TEST_MAIN(TestDemoRequests)
#include "tst_demorequests.moc"
