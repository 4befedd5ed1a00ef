// How long the sending thread is held while the client refuses a hostile
// answer, against a budget of 50 ms: a gzip bomb (256 MiB of zeros in about
// 250 KB), an endless body and a head of 100,000 lines, each on a GET and
// on a POST, from a test service on its own thread. A 1 ms timer on the
// sending thread records its longest pause from the request to its
// callback: reading, decoding and refusing the answer belong to the
// transport's own thread.
// ZENTRO_BENCH_ROUNDS sets the runs of each (5).

#include "PairedRuns.h"
#include "TestService.h"
#include "api/ApiCall.h"
#include "api/ApiReply.h"
#include "api/Zentroapi.h"
#include "api/records/common_Ret.h"
#include "app/AppConfig.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

int envOr(const char* name, int fallback)
{
    const int asked = qEnvironmentVariableIntValue(name);
    return asked > 0 ? asked : fallback;
}

struct hostile_Arg : common_Arg
{
    ApiMethod method = ApiMethod::Get;
};

class hostile_Ret : public common_Ret
{
public:
    hostile_Arg arg;
};

// A call of our own on the shared sender, as every call of the program goes.
class HostileClient : public Zentroapi
{
public:
    bool hostile(hostile_Arg& arg, void* userData, void (*callback)(void*, hostile_Ret*))
    {
        ApiRequest r("hostile", ApiServer::Api, arg.method, QStringLiteral("/v3/hostile"));
        if (arg.method == ApiMethod::Post)
            r.Body("{}").ContentType("application/json");
        r.NoRetry();
        return Send<&HostileClient::hostile, &HostileClient::hostile_finished, &HostileClient::hostile_error>(
            r, arg, userData, callback);
    }
    static void hostile_finished(const QJsonObject&, hostile_Ret*) { }
    static void hostile_error(const QJsonObject&, hostile_Ret*) { }
};

} // namespace

class BenchHostile : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    std::unique_ptr<HostileClient> client_;

    // The sending thread's longest pause, ms, for one request; -1 when it
    // was taken as a success.
    double longestPause(ApiMethod method)
    {
        struct Outcome
        {
            bool done = false;
            int result = -1;
        } outcome;
        QElapsedTimer clock;
        double longest = 0;
        qint64 last = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            longest = qMax(longest, double(now - last) / 1e6);
            last = now;
        });
        hostile_Arg arg;
        arg.method = method;
        clock.start();
        tick.start();
        if (!client_->hostile(arg, &outcome, [](void* data, hostile_Ret* r) {
                auto* o = static_cast<Outcome*>(data);
                o->result = r->result;
                o->done = true;
            }))
            return -1;
        while (!outcome.done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = qMax(longest, double(clock.nsecsElapsed() - last) / 1e6);
        return outcome.result == 0 ? -1 : longest;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        ApiReply::SetIdleTimeouts(30000, 900000);
        service_ = std::make_unique<TestService>();
        service_->setRecording(false);
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<HostileClient>();
    }

    void hostile_data()
    {
        QTest::addColumn<TestReply>("reply");
        const QByteArray deflate = qCompress(QByteArray(256 * 1024 * 1024, '\0'), 9).mid(4);
        const QByteArray gzip = QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10)
            + deflate.mid(2, deflate.size() - 6) + QByteArray(8, '\0');
        QTest::newRow("a gzip bomb of 256 MiB")
            << TestReply::raw(gzip, 200, "application/json").withHeader("Content-Encoding", "gzip");
        QTest::newRow("an endless body")
            << TestReply::generated(64LL * 1024 * 1024 * 1024, 200, "application/json").withoutLength();
        QByteArray lines = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n";
        for (int i = 0; i < 100000; ++i)
            lines += "X-Line-" + QByteArray::number(i) + ": v\r\n";
        QTest::newRow("a head of 100,000 lines")
            << TestReply::rawAnswer(lines + "Content-Length: 2\r\n\r\n{}");
    }

    void hostile()
    {
        QFETCH(TestReply, reply);
        service_->route("GET", "/v3/hostile", reply);
        service_->route("POST", "/v3/hostile", reply);
        const int rounds = envOr("ZENTRO_BENCH_ROUNDS", 5);
        for (const ApiMethod method : { ApiMethod::Get, ApiMethod::Post }) {
            QVector<double> pauses;
            for (int i = 0; i < rounds; ++i) {
                const double ms = longestPause(method);
                if (ms < 0)
                    qFatal("a hostile answer was taken as a success");
                pauses << ms;
            }
            std::sort(pauses.begin(), pauses.end());
            PairedRuns::ReportAgainstBudget(
                QStringLiteral("the sending thread's longest pause while a %1 refuses %2, ms")
                    .arg(method == ApiMethod::Get ? QStringLiteral("GET") : QStringLiteral("POST"),
                         QString::fromLatin1(QTest::currentDataTag())),
                pauses.at(pauses.size() / 2), 50, QStringLiteral("ms"), QStringLiteral("within 50 ms"),
                rounds);
        }
    }
};

QTEST_GUILESS_MAIN(BenchHostile)
#include "bench_hostile.moc"
