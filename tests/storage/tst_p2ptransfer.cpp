// Two signed-in users in one process, each a client stack of its own: the
// demo account (the program's sign-in) and the colleague (a service client
// with her own tokens), each with its own registry, listener and folder,
// both on the in-process demo service. The demo account offers a tree the
// way the chat does; the colleague hears of it by the transfer event, as the
// header hands it on. The tree arrives identical directly and through the
// demo's relay when the direct paths fail; either side cancels; a relay cut
// in the middle of a file leaves nothing partial.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "P2PClientKit.h"
#include "P2PWindowKit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "TestRelay.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "demo/DemoEvents.h"
#include "demo/DemoRelayRoutes.h"
#include "demo/DemoService.h"
#include "org/TeamPool.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionRequest.h"
#include "widgets/QSkinButton.h"

#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTranslator>
#include <QtTest>

#include <cstdio>
#include <cstdlib>

using namespace p2ptest;

namespace {
constexpr qint64 kTeam = 1;
constexpr qint64 kDemoId = 1001;
constexpr qint64 kMina = 1002;
} // namespace

// The receiving side in a process of its own: this test program started
// again with the service, her token, the key, the sender's port and the
// folder in its environment. It hears of the key as her header would, takes
// the tree and exits 0 once it arrived (1 when it did not in time).
int runReceiverProcess()
{
    QTranslator english;
    QObject owner;
    const auto fail = [](const char* why) {
        std::fprintf(stderr, "receiver process: %s\n", why);
        return 1;
    };
    startWindowsProgram(english, &owner);
    if (QTest::currentTestFailed())
        return fail("the program did not start");
    const ServerInfo s { false, qEnvironmentVariable("ZENTRO_P2P_CHILD_SERVICE") };
    Zentroapi::SetServers(false, s, s, s, s, s);
    const QString token = qEnvironmentVariable("ZENTRO_P2P_CHILD_TOKEN");
    Zentroapi::SetTokens(QStringLiteral("Bearer"), token, QString(), 3600);
    const QString key = qEnvironmentVariable("ZENTRO_P2P_CHILD_KEY");
    const QString target = qEnvironmentVariable("ZENTRO_P2P_CHILD_TARGET");
    setReceiverConfig(true, false, target, false);
    user_info demo;
    demo.teamIndex = kTeam;
    demo.index = kDemoId;
    demo.name = QStringLiteral("Alex Morgan");
    TeamPool::instance()->AddUser(demo);
    Client her(token);
    if (!her.listen())
        return fail("cannot listen");
    her.registry->SetPeerPort(qEnvironmentVariableIntValue("ZENTRO_P2P_CHILD_PEER_PORT"));
    get_events_Ret::Event_Etc event;
    event.EventType = EventType::EtcTransfer;
    event.relaykey = key;
    her.registry->OnEventInfoP2P(&event);
    const bool arrived = waitUntil(
        [&] {
            P2P_SessionRequest* session = her.registry->FindSession(key);
            return session && session->recvDialog && session->recvDialog->Completed();
        },
        60000);
    if (!arrived)
        return fail("the tree did not arrive");
    FileRecvDlg* window = her.registry->FindSession(key)->recvDialog;
    return window->MissingNames().isEmpty() ? 0 : fail("files missing");
}

class TestP2PTransfer : public DemoClientTest
{
    Q_OBJECT
public:
    TestP2PTransfer() : DemoClientTest({ kMina })
    {
        if (qEnvironmentVariableIsSet("ZENTRO_P2P_CHILD_KEY"))
            std::exit(runReceiverProcess());
    }

private:
    QTranslator english_;
    QTemporaryDir work_;
    QString source_;
    QString target_;
    QMap<QString, QByteArray> sourceTree_;

    QString src(const QString& relative) const { return source_ + QLatin1Char('/') + relative; }

    // Both users' stacks and the one transfer between them.
    struct Users
    {
        Users(const QString& myToken, const Tokens& hers) : me(myToken), her(hers.access)
        {
            herApi.SetOwnTokens(hers.type, hers.access);
            her.registry->SetApi(&herApi);
        }
        Client me;
        Client her;
        Zentroapi herApi;
        QString key;
        QPointer<FileSendDlg> send;
        QPointer<FileRecvDlg> recv;

        P2P_SessionRequest* sending() { return me.registry->FindSession(key); }
        P2P_SessionRequest* receiving() { return her.registry->FindSession(key); }
        bool windowsOpen()
        {
            const bool open = waitUntil([this] {
                return sending() && receiving() && sending()->sendDialog && receiving()->recvDialog;
            });
            if (open) {
                send = sending()->sendDialog;
                recv = receiving()->recvDialog;
            }
            return open;
        }
    };

    // The chat's offer: the relay opened for her, the sending session
    // registered and started; her client hears of it by its event.
    bool offer(Users& u, const QStringList& files)
    {
        post_relay_Arg arg;
        arg.team = kTeam;
        arg.user = kMina;
        arg.files = files;
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, arg);
        if (opened.result != 0 || opened.others.size() != 1)
            return false;
        u.key = opened.relaykey;
        u.me.registry->AddSession(7, QStringLiteral("Mina Park"), u.key, P2P_SessionWidget::type_file_sender,
                                  opened.others.first().clientip, opened.others.first().remoteip,
                                  u.me.registry->PeerPort(), files, opened.relayhost);
        u.me.registry->RequestSession(u.key);
        QString heard;
        for (const QJsonObject& e : demo_->events().queued(kMina)) {
            const QString key = e.value("etc").toObject().value("relaykey").toString();
            if (!key.isEmpty())
                heard = key;
        }
        if (heard != u.key)
            return false;
        get_events_Ret::Event_Etc event;
        event.EventType = EventType::EtcTransfer;
        event.relaykey = heard;
        u.her.registry->OnEventInfoP2P(&event);
        return true;
    }

    void verifyArrived()
    {
        QCOMPARE(snapshot(target_), sourceTree_);
        QVERIFY(temporaryFiles(target_).isEmpty());
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        startWindowsProgram(english_, this);
        QVERIFY(work_.isValid());
        source_ = work_.filePath(QStringLiteral("source"));
        target_ = work_.filePath(QStringLiteral("target"));
        QVERIFY(writeFile(src("Project/empty.txt"), QByteArray()));
        QVERIFY(QDir().mkpath(src("Project/empty folder")));
        QVERIFY(writeFile(src("Project/sub/data.bin"), randomBytes(2 * 1024 * 1024 + 5, 3)));
        QVERIFY(writeFile(src("Project/Überblick 概要.txt"), QStringLiteral("안녕하세요").toUtf8()));
        sourceTree_ = rebased(snapshot(src("Project")), QStringLiteral("Project/"));
        sourceTree_.insert(QStringLiteral("Project"), "<dir>");
    }

    void init()
    {
        DemoClientTest::init();
        QDir(target_).removeRecursively();
        QVERIFY(QDir().mkpath(target_));
        setReceiverConfig(true, false, target_, false);
        // The demo account as her client knows it (fetching it is the event test's).
        TeamPool::instance()->ClearAll();
        user_info demo;
        demo.teamIndex = kTeam;
        demo.index = kDemoId;
        demo.name = QStringLiteral("Alex Morgan");
        TeamPool::instance()->AddUser(demo);
    }

    void cleanup()
    {
        closeNotices();
        DemoClientTest::cleanup();
    }

    // Each listens where the other looks for it: the direct path wins.
    void direct()
    {
        Users u(demo_tokens_.access, SignInColleague());
        QVERIFY(u.me.listen());
        QVERIFY(u.her.listen());
        u.me.registry->SetPeerPort(u.her.port());
        u.her.registry->SetPeerPort(u.me.port());
        QVERIFY(offer(u, { src("Project") }));
        QVERIFY(u.windowsOpen());
        QVERIFY(!u.sending()->relayMode);
        // Her client asked as herself: the other side of the key is the demo account.
        QCOMPARE(u.receiving()->peerName, QStringLiteral("Alex Morgan"));
        QCOMPARE(u.recv->PeerName(), QStringLiteral("Alex Morgan"));
        QVERIFY(waitUntil([&] { return u.send->Completed() && u.recv->Completed(); }, 60000));
        verifyArrived();
        QCOMPARE(relayRoutes().relay().pairedCount(), 0);
    }

    // The same with her client in a second process: the sender's own paths
    // find nobody, hers reaches the sender's listener.
    void receiverInSecondProcess()
    {
        Users u(demo_tokens_.access, SignInColleague());
        QVERIFY(u.me.listen());
        u.me.registry->SetPeerPort(closedPort());
        post_relay_Arg arg;
        arg.team = kTeam;
        arg.user = kMina;
        arg.files = { src("Project") };
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, arg);
        QCOMPARE(opened.result, 0);
        u.key = opened.relaykey;
        u.me.registry->AddSession(7, QStringLiteral("Mina Park"), u.key, P2P_SessionWidget::type_file_sender,
                                  opened.others.first().clientip, opened.others.first().remoteip,
                                  u.me.registry->PeerPort(), arg.files, opened.relayhost);
        u.me.registry->RequestSession(u.key);

        QTemporaryDir childHome;
        QVERIFY(childHome.isValid());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), childHome.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), childHome.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), childHome.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("ZENTRO_P2P_CHILD_SERVICE"), service_->hostAndPort());
        environment.insert(QStringLiteral("ZENTRO_P2P_CHILD_TOKEN"), u.herApi.CallAccessToken());
        environment.insert(QStringLiteral("ZENTRO_P2P_CHILD_KEY"), u.key);
        // The child leaves through std::exit while its application object
        // still lives, so a sanitizer build would count Qt's font caches as
        // leaks; the same code is checked for leaks in this process.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               environment.value(QStringLiteral("ASAN_OPTIONS"))
                                   + QStringLiteral(":detect_leaks=0"));
        environment.insert(QStringLiteral("ZENTRO_P2P_CHILD_PEER_PORT"), QString::number(u.me.port()));
        environment.insert(QStringLiteral("ZENTRO_P2P_CHILD_TARGET"), target_);
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        QVERIFY(child.waitForStarted(10000));
        // The service answers her calls from this process's event loop.
        QVERIFY(waitUntil([&] { return child.state() == QProcess::NotRunning; }, 60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        P2P_SessionRequest* sending = u.sending();
        QVERIFY(sending && sending->sendDialog);
        QVERIFY(!sending->relayMode);
        QVERIFY(waitUntil([&] { return sending->sendDialog->Completed(); }));
        verifyArrived();
    }

    // Nobody listens where they look: after the paths' wait both meet at
    // the demo's relay, each with its own user's token.
    void relayed()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        Users u(demo_tokens_.access, SignInColleague());
        u.me.registry->SetPeerPort(closedPort());
        u.her.registry->SetPeerPort(closedPort());
        QVERIFY(offer(u, { src("Project") }));
        QVERIFY(waitUntil([&] { return u.receiving() && u.receiving()->requested; }));
        clock.advance(P2P_SessionRequest::kPathCheckMs);
        QVERIFY(u.windowsOpen());
        QVERIFY(u.sending()->relayMode);
        QVERIFY(u.receiving()->relayMode);
        QVERIFY(waitUntil([&] { return u.send->Completed() && u.recv->Completed(); }, 60000));
        verifyArrived();
        QCOMPARE(relayRoutes().relay().pairedCount(), 1);
        QCOMPARE(relayRoutes().relay().refusedCount(), 0);
    }

    // Either side's cancel stops both; nothing partial stays.
    void cancel_data()
    {
        QTest::addColumn<bool>("senderCancels");
        QTest::newRow("the sender") << true;
        QTest::newRow("the receiver") << false;
    }

    void cancel()
    {
        QFETCH(bool, senderCancels);
        QVERIFY(writeFile(src("cancel/first.txt"), "arrives"));
        QVERIFY(writeFile(src("cancel/zz/huge.bin"), randomBytes(24 * 1024 * 1024, 5)));
        Users u(demo_tokens_.access, SignInColleague());
        QVERIFY(u.me.listen());
        QVERIFY(u.her.listen());
        u.me.registry->SetPeerPort(u.her.port());
        u.her.registry->SetPeerPort(u.me.port());
        QVERIFY(offer(u, { src("cancel/first.txt"), src("cancel/zz") }));
        QVERIFY(u.windowsOpen());
        QVERIFY(waitUntil([&] { return u.recv->DoneBytes() > 3 * 65536; }));
        FileTransDlg* canceller = senderCancels ? static_cast<FileTransDlg*>(u.send) : u.recv.data();
        FileTransDlg* other = senderCancels ? static_cast<FileTransDlg*>(u.recv) : u.send.data();
        QTest::mouseClick(canceller->CancelButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return other->Cancelled(); }));
        QVERIFY(!u.recv->Completed());
        QVERIFY(temporaryFiles(target_).isEmpty());
        QVERIFY(QFile::exists(target_ + QStringLiteral("/first.txt")));
        QVERIFY(!QFileInfo::exists(target_ + QStringLiteral("/zz")));
    }

    // The relay goes in the middle of a file: the receiver names what did
    // not arrive and keeps nothing partial.
    void relayCutMidFile()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        QVERIFY(writeFile(src("cut/small.txt"), "whole"));
        QVERIFY(writeFile(src("cut/big.bin"), randomBytes(8 * 1024 * 1024, 9)));
        Users u(demo_tokens_.access, SignInColleague());
        u.me.registry->SetPeerPort(closedPort());
        u.her.registry->SetPeerPort(closedPort());
        QVERIFY(offer(u, { src("cut/small.txt"), src("cut/big.bin") }));
        QVERIFY(waitUntil([&] { return u.receiving() && u.receiving()->requested; }));
        clock.advance(P2P_SessionRequest::kPathCheckMs);
        QVERIFY(u.windowsOpen());
        TestRelay& relay = relayRoutes().relay();
        relay.holdAfter(relay.pipedBytes() + 1024 * 1024);
        QVERIFY(waitUntil([&] { return relay.heldBytes() > 0 && u.recv->DoneBytes() > 65536; }));
        relay.cutAll();
        QVERIFY(waitUntil([&] { return u.recv->Cancelled(); }, 10000));
        QVERIFY(!u.recv->Completed());
        QCOMPARE(u.recv->MissingNames(), QStringList { "big.bin" });
        QVERIFY(QFile::exists(target_ + QStringLiteral("/small.txt")));
        QVERIFY(temporaryFiles(target_).isEmpty());
    }

private:
    DemoRelayRoutes& relayRoutes() { return *demo_->findChild<DemoRelayRoutes*>(); }
};

ZENTRO_TEST_MAIN(TestP2PTransfer)
#include "tst_p2ptransfer.moc"
