// The network manager a thread's clients share: one per thread, gone with
// its thread; a client that goes, cancels or resets takes only its own
// requests with it.

#include "ProbeClient.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ThreadNetworkManager.h"
#include "app/AppConfig.h"

#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QtTest>

#include <memory>

class TestThreadNetworkManager : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    QList<ProbeAnswer> answers_;

    bool send(ProbeClient& client)
    {
        probe_Arg arg;
        return client.probe(arg, &answers_, &ProbeClient::Record);
    }

private slots:
    void initTestCase() { new AppConfig(this); }

    void init()
    {
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "refresh", 3600);
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "n" } }));
        answers_.clear();
    }

    void cleanup() { service_.reset(); }

    void onePerThreadAndGoneWithIt()
    {
        QNetworkAccessManager* here = ThreadNetworkManager::ForThisThread();
        QVERIFY(here);
        QCOMPARE(ThreadNetworkManager::ForThisThread(), here);
        QPointer<QNetworkAccessManager> there;
        bool sameThere = false;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            there = ThreadNetworkManager::ForThisThread();
            sameThere = ThreadNetworkManager::ForThisThread() == there.data();
        }));
        thread->start();
        QVERIFY(thread->wait(10000));
        QVERIFY(sameThere);
        QVERIFY(there.isNull()); // deleted when its thread ended
        QCOMPARE(ThreadNetworkManager::ForThisThread(), here);
    }

    // Two clients of one thread: one connection; the one that goes takes
    // only its own requests, the other's are answered.
    void clientsOfAThreadShare()
    {
        ProbeClient first;
        auto second = std::make_unique<ProbeClient>();
        QVERIFY(send(first));
        QTRY_COMPARE(answers_.size(), 1);
        QVERIFY(send(*second));
        QTRY_COMPARE(answers_.size(), 2);
        QCOMPARE(service_->connectionCount(), 1);

        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "slow" } }).withDelay(300));
        QVERIFY(send(first));
        QVERIFY(send(*second));
        QVERIFY(send(*second));
        QVERIFY(service_->waitForRequests(5));
        second.reset();
        QTRY_COMPARE(answers_.size(), 3);
        QCOMPARE(answers_.last().result, 0);
        QCOMPARE(answers_.last().name, QString("slow"));
        // Nothing of the client that went comes later; the other keeps sending.
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "after" } }));
        QVERIFY(send(first));
        QTRY_COMPARE(answers_.size(), 4);
        QCOMPARE(answers_.last().name, QString("after"));
        QCOMPARE(first.PendingRequestCount(), 0);
    }

    void clientOfAnotherThreadHasItsOwn()
    {
        ProbeClient here;
        QVERIFY(send(here));
        QTRY_COMPARE(answers_.size(), 1);
        QNetworkAccessManager* ours = ThreadNetworkManager::ForThisThread();
        QNetworkAccessManager* theirs = nullptr;
        QList<ProbeAnswer> answered;
        std::unique_ptr<QThread> thread(QThread::create([&] {
            ProbeClient client;
            theirs = ThreadNetworkManager::ForThisThread();
            QEventLoop loop;
            QTimer::singleShot(10000, &loop, &QEventLoop::quit);
            probe_Arg arg;
            static QEventLoop* waiting = nullptr;
            waiting = &loop;
            if (client.probe(arg, &answered, [](void* answers, probe_Ret* record) {
                    ProbeClient::Record(answers, record);
                    waiting->quit();
                }))
                loop.exec();
        }));
        thread->start();
        QTRY_VERIFY_WITH_TIMEOUT(thread->isFinished(), 15000);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.first().result, 0);
        QVERIFY(theirs != ours);
        QCOMPARE(service_->connectionCount(), 2);
    }

    // A cancel, a token request or a network reset renews the thread's
    // manager: the next requests get fresh connections, and what another
    // client has on its way is still answered.
    void renewalCutsNothingOff()
    {
        ProbeClient resetting;
        ProbeClient waiting;
        QPointer<QNetworkAccessManager> before = ThreadNetworkManager::ForThisThread();
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "slow" } }).withDelay(400));
        QVERIFY(send(waiting));
        QVERIFY(send(resetting));
        QVERIFY(service_->waitForRequests(2));
        resetting.OnNetworkReset();
        QCOMPARE(answers_.size(), 1);
        QCOMPARE(answers_.first().result, 20);
        QVERIFY(ThreadNetworkManager::ForThisThread() != before.data());
        QTRY_COMPARE(answers_.size(), 2);
        QCOMPARE(answers_.last().result, 0);
        QCOMPARE(answers_.last().name, QString("slow"));
        // The manager before goes with its last reply.
        QTRY_VERIFY(before.isNull());

        const int connections = service_->connectionCount();
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "after" } }));
        QVERIFY(send(resetting));
        QTRY_COMPARE(answers_.size(), 3);
        QCOMPARE(answers_.last().name, QString("after"));
        QCOMPARE(service_->connectionCount(), connections + 1);

        // A cancel of one client leaves the other's request on its way.
        service_->route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "slow" } }).withDelay(400));
        QVERIFY(send(waiting));
        QVERIFY(send(resetting));
        QVERIFY(service_->waitForRequests(5));
        resetting.CancelAllRequests();
        QTRY_COMPARE(answers_.size(), 4);
        QCOMPARE(answers_.last().result, 0);
        QCOMPARE(waiting.PendingRequestCount(), 0);
    }
};

ZENTRO_TEST_MAIN(TestThreadNetworkManager)
#include "tst_threadnetworkmanager.moc"
