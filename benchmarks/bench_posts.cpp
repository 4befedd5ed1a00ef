// Calls with a body through the client beside curl's own time for the same
// request, against the test service on its own thread: a chat message's
// POST (post_message) and a room's PUT (put_room) beside a libcurl easy
// handle that sends the client's request again on its kept connection; the
// message beside the curl program's own time for it (-w %{time_total}, a
// connection of its own each time); and for the record a bare
// QNetworkAccessManager's POST of the same message, which waits for the
// server's delayed acknowledgement of its head.
// ZENTRO_BENCH_CALLS sets the calls a round (200; the rounds of the curl
// program and of the bare manager take a tenth), ZENTRO_BENCH_ROUNDS the
// rounds of each (7).

#include "PairedRuns.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <curl/curl.h>

#include <memory>

namespace {

int envOr(const char* name, int fallback)
{
    const int asked = qEnvironmentVariableIntValue(name);
    return asked > 0 ? asked : fallback;
}

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

// One request of the client's, as the service received it: what curl sends.
struct Wire
{
    QByteArray method;
    QByteArray url;
    QList<QByteArray> headers;
    QByteArray body;
};

// A libcurl easy handle that sends the same request again and again on its
// kept connection.
class CurlTwin
{
public:
    explicit CurlTwin(const Wire& wire) : wire_(wire), easy_(curl_easy_init())
    {
        for (const QByteArray& h : wire_.headers)
            headers_ = curl_slist_append(headers_, h.constData());
        headers_ = curl_slist_append(headers_, "Expect:");
        curl_easy_setopt(easy_, CURLOPT_URL, wire_.url.constData());
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, wire_.body.constData());
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(wire_.body.size()));
        if (wire_.method != "POST")
            curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, wire_.method.constData());
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &discard);
        curl_easy_setopt(easy_, CURLOPT_PROXY, "");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    }
    ~CurlTwin()
    {
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    // Microseconds a call over `calls`; -1 when one failed.
    double Round(int calls)
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i) {
            long status = 0;
            if (curl_easy_perform(easy_) != CURLE_OK
                || curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status / 100 != 2)
                return -1;
        }
        return double(timer.nsecsElapsed()) / 1e3 / calls;
    }

private:
    Wire wire_;
    CURL* easy_;
    curl_slist* headers_ = nullptr;
};

// The curl program's own time for the request (its transfer, without its
// start), in microseconds a call; -1 when one failed.
double curlProgramRound(const Wire& wire, int calls)
{
    QStringList args { "-s",
                       "-o",
                       "/dev/null",
                       "-w",
                       "%{time_total} %{http_code}",
                       "-X",
                       QString::fromLatin1(wire.method),
                       "--data-binary",
                       QString::fromLatin1(wire.body),
                       "-H",
                       "Expect:" };
    for (const QByteArray& h : wire.headers)
        args << "-H" << QString::fromLatin1(h);
    args << QString::fromLatin1(wire.url);
    double total = 0;
    for (int i = 0; i < calls; ++i) {
        QProcess curl;
        curl.start(QStringLiteral("curl"), args);
        if (!curl.waitForFinished(10000) || curl.exitCode() != 0)
            return -1;
        const QList<QByteArray> out = curl.readAllStandardOutput().trimmed().split(' ');
        bool ok = false;
        const double s = out.value(0).toDouble(&ok);
        if (!ok || out.value(1).toInt() / 100 != 2)
            return -1;
        total += s * 1e6;
    }
    return total / calls;
}

template<class Ret> void done(void* flag, Ret* record)
{
    *static_cast<int*>(flag) = record->result == 0 ? 1 : -1;
}

bool waitFor(const int& flag)
{
    while (flag == 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return flag > 0;
}

} // namespace

class BenchPosts : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    QNetworkAccessManager bare_;

    bool message()
    {
        post_message_Arg arg;
        arg.room = 2001;
        arg.type = 1;
        arg.content = QStringLiteral("Shall we meet at ten to go over the release notes?");
        arg.sendTime = 1700000000000LL;
        int flag = 0;
        return client_->post_message(arg, &flag, &done<post_message_Ret>) && waitFor(flag);
    }

    bool room()
    {
        put_room_Arg arg;
        arg.room = 2001;
        arg.name = QStringLiteral("Release planning");
        arg.alert = 1;
        int flag = 0;
        return client_->put_room(arg, &flag, &done<put_room_Ret>) && waitFor(flag);
    }

    // Microseconds a call through the client; -1 when one failed.
    static double clientRound(int calls, bool (BenchPosts::*call)(), BenchPosts* self)
    {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i) {
            if (!(self->*call)())
                return -1;
        }
        return double(timer.nsecsElapsed()) / 1e3 / calls;
    }

    double bareRound(const Wire& wire, int calls)
    {
        QNetworkRequest request(QUrl(QString::fromLatin1(wire.url)));
        for (const QByteArray& h : wire.headers) {
            const int colon = h.indexOf(':');
            request.setRawHeader(h.left(colon), h.mid(colon + 1).trimmed());
        }
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i) {
            QNetworkReply* reply = bare_.post(request, wire.body);
            while (!reply->isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const bool ok = reply->error() == QNetworkReply::NoError;
            delete reply;
            if (!ok)
                return -1;
        }
        return double(timer.nsecsElapsed()) / 1e3 / calls;
    }

    // What the client sent for one call, as the service saw it.
    Wire sent(bool (BenchPosts::*call)())
    {
        service_->clearRequests();
        service_->setRecording(true);
        if (!(this->*call)())
            qFatal("the client's call failed");
        const TestRequest request = service_->lastRequest();
        service_->setRecording(false);
        Wire wire;
        wire.method = request.method;
        const QByteArray query = request.rawQuery.isEmpty() ? QByteArray() : "?" + request.rawQuery;
        wire.url = service_->url(QString::fromLatin1(request.rawPath + query)).toEncoded();
        for (const auto& h : request.headers) {
            const QByteArray name = h.first.toLower();
            if (name != "host" && name != "content-length")
                wire.headers << h.first + ": " + h.second;
        }
        wire.body = request.body;
        return wire;
    }

    void pair(const QString& figure, bool (BenchPosts::*call)())
    {
        const int calls = envOr("ZENTRO_BENCH_CALLS", 200);
        const int rounds = envOr("ZENTRO_BENCH_ROUNDS", 7);
        const Wire wire = sent(call);
        CurlTwin curl(wire);
        // Both keep their connection from here on.
        if (clientRound(20, call, this) < 0 || curl.Round(20) < 0)
            qFatal("a warm-up call failed");
        PairedRuns runs(figure, QStringLiteral("within 1.5x"), QStringLiteral("us"));
        double ours = 0, theirs = 0;
        PairedRuns::Alternate(
            rounds, [&] { ours = clientRound(calls, call, this); }, [&] { theirs = curl.Round(calls); },
            [&] {
                if (ours < 0 || theirs < 0)
                    qFatal("a call failed");
                runs.Add(ours, theirs);
            });
        runs.Report();
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        ApiReply::SetIdleTimeouts(30000, 900000);
        service_ = std::make_unique<TestService>();
        service_->setRecording(false);
        service_->route("POST", "/v3/message/{*any}", TestReply::raw(R"({"msg":"5000123"})"));
        service_->route("PUT", "/v3/room/{room}", TestReply::empty(204));
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
    }

    void chatMessage()
    {
        pair(QStringLiteral("a chat message's POST through the client, us a call, beside libcurl's own on a "
                            "kept connection"),
             &BenchPosts::message);
    }

    void chatMessageBesideTheCurlProgram()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("curl")).isEmpty())
            QSKIP("curl is not installed");
        const int calls = qMax(1, envOr("ZENTRO_BENCH_CALLS", 200) / 10);
        const int rounds = envOr("ZENTRO_BENCH_ROUNDS", 7);
        const Wire wire = sent(&BenchPosts::message);
        if (clientRound(20, &BenchPosts::message, this) < 0 || curlProgramRound(wire, 2) < 0)
            qFatal("a warm-up call failed");
        PairedRuns runs(QStringLiteral("a chat message's POST through the client, us a call, beside the curl "
                                       "program's own time (a connection each)"),
                        QStringLiteral("within 1.5x"), QStringLiteral("us"));
        double ours = 0, theirs = 0;
        PairedRuns::Alternate(
            rounds, [&] { ours = clientRound(calls, &BenchPosts::message, this); },
            [&] { theirs = curlProgramRound(wire, calls); },
            [&] {
                if (ours < 0 || theirs < 0)
                    qFatal("a call failed");
                runs.Add(ours, theirs);
            });
        runs.Report();
    }

    void roomPut()
    {
        pair(QStringLiteral(
                 "a room's PUT through the client, us a call, beside libcurl's own on a kept connection"),
             &BenchPosts::room);
    }

    // Where the calls were before: Qt's transport holds each body for the
    // server's delayed acknowledgement.
    void bareManager()
    {
        const int calls = qMax(1, envOr("ZENTRO_BENCH_CALLS", 200) / 10);
        const int rounds = envOr("ZENTRO_BENCH_ROUNDS", 7);
        const Wire wire = sent(&BenchPosts::message);
        CurlTwin curl(wire);
        if (bareRound(wire, 2) < 0 || curl.Round(2) < 0)
            qFatal("a warm-up call failed");
        PairedRuns runs(QStringLiteral("a chat message's POST by a bare QNetworkAccessManager, us a call, "
                                       "beside libcurl's own (for the record)"),
                        QString(), QStringLiteral("us"));
        double ours = 0, theirs = 0;
        PairedRuns::Alternate(
            rounds, [&] { ours = bareRound(wire, calls); }, [&] { theirs = curl.Round(calls); },
            [&] {
                if (ours < 0 || theirs < 0)
                    qFatal("a call failed");
                runs.Add(ours, theirs);
            });
        runs.Report();
    }
};

QTEST_GUILESS_MAIN(BenchPosts)
#include "bench_posts.moc"
