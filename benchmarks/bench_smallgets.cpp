// 1,000 small GETs one after another through the client (a mention
// candidate list of five names, read into its record), beside the same GETs
// made by a bare QNetworkAccessManager that only reads the body, against the
// same test service on its own thread. Rounds alternate between the two (the
// side that goes first changes from round to round), and the table holds the
// median of the paired ratios, on the wall and in processor time of the whole
// process (the service's share is the same for both; on a loaded machine it
// moves far less than the wall).
// ZENTRO_BENCH_CALLS sets the calls a round (1,000), ZENTRO_BENCH_ROUNDS the
// rounds of each (7).

#include "PairedRuns.h"
#include "ReplyMaker.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/Zentroapi.h"
#include "api/records/search_records.h"
#include "app/AppConfig.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

int envOr(const char* name, int fallback)
{
    const int asked = qEnvironmentVariableIntValue(name);
    return asked > 0 ? asked : fallback;
}

double processCpuUs()
{
    timespec t {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e6 + double(t.tv_nsec) / 1e3;
}

// Wall and processor microseconds a call of one round; wall -1 when a call failed.
struct Round
{
    double wallUs = -1;
    double cpuUs = 0;
};

struct Answer
{
    bool done = false;
    int names = 0;
};

} // namespace

class BenchSmallGets : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    std::unique_ptr<Zentroapi> client_;
    QNetworkAccessManager bare_;
    QUrl url_;

    // A round through the client; wall -1 when an answer is missing.
    Round clientRound(int calls)
    {
        const double cpu = processCpuUs();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i) {
            Answer answer;
            get_tag_users_Arg arg;
            arg.groupIndex = 42;
            arg.limit = 50;
            arg.searchText = QStringLiteral("k");
            client_->get_tag_users(arg, &answer, [](void* data, get_tag_users_Ret* r) {
                auto* a = static_cast<Answer*>(data);
                a->names = r->result == 0 ? int(r->users.size()) : -1;
                a->done = true;
            });
            while (!answer.done)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            if (answer.names != 5)
                return {};
        }
        return { double(timer.nsecsElapsed()) / 1e3 / calls, (processCpuUs() - cpu) / calls };
    }

    // A round of bare GETs of the same address with the same token.
    Round bareRound(int calls)
    {
        QNetworkRequest request(url_);
        request.setRawHeader("Authorization", "Bearer tok");
        const double cpu = processCpuUs();
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i) {
            QNetworkReply* reply = bare_.get(request);
            while (!reply->isFinished())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            const bool ok = reply->error() == QNetworkReply::NoError && !reply->readAll().isEmpty();
            delete reply;
            if (!ok)
                return {};
        }
        return { double(timer.nsecsElapsed()) / 1e3 / calls, (processCpuUs() - cpu) / calls };
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        ApiReply::SetIdleTimeouts(30000, 900000);
        service_ = std::make_unique<TestService>();
        service_->setRecording(false);
        service_->route("GET", "/{*any}", TestReply::raw(ReplyMaker::TagUsers(5)));
        service_->moveToOwnThread();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        client_ = std::make_unique<Zentroapi>();
        url_ = service_->url(QStringLiteral("/v3/tag/users/42/50/0/k"));
    }

    void smallGets()
    {
        const int calls = envOr("ZENTRO_BENCH_CALLS", 1000);
        const int rounds = envOr("ZENTRO_BENCH_ROUNDS", 7);
        // Warms both roads: the connection, the service's thread and the caches.
        QVERIFY(clientRound(50).wallUs > 0);
        QVERIFY(bareRound(50).wallUs > 0);
        PairedRuns wall(QStringLiteral("%1 small GETs through the client, us a call, beside a bare "
                                       "QNetworkAccessManager")
                            .arg(calls),
                        QString(), QStringLiteral("us"));
        PairedRuns cpu(QStringLiteral("%1 small GETs through the client, processor us a call, beside a bare "
                                      "QNetworkAccessManager")
                           .arg(calls),
                       QString(), QStringLiteral("us"));
        Round b, c;
        PairedRuns::Alternate(
            rounds, [&] { c = clientRound(calls); }, [&] { b = bareRound(calls); },
            [&] {
                if (b.wallUs <= 0 || c.wallUs <= 0)
                    qFatal("a GET went unanswered");
                wall.Add(c.wallUs, b.wallUs);
                cpu.Add(c.cpuUs, b.cpuUs);
            });
        wall.Report();
        cpu.Report();
    }
};

QTEST_GUILESS_MAIN(BenchSmallGets)
#include "bench_smallgets.moc"
