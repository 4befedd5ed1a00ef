// The demo colleague's transfer peer against the client's sessions and
// windows, both ways, with and without the client's additions: what the
// demo account sends her arrives verified at the peer, the folder she
// offers arrives identical; a sender that lies about its list or sends
// past a listed size is refused, and nothing of it counts as received.

#include "../storage/P2PClientKit.h"
#include "../storage/P2PWindowKit.h"
#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "demo/DemoPeer.h"
#include "demo/DemoRelayRoutes.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"
#include "storage/FileRecvDlg.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_SessionRequest.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTranslator>
#include <QtTest>

using namespace p2ptest;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kDemoId = 1001;

QByteArray rawFrame(int command, const QByteArray& data = QByteArray())
{
    const QByteArray payload = QByteArray::number(command).rightJustified(4, '0') + data;
    return QByteArray::number(payload.size()).rightJustified(5, '0') + payload;
}

} // namespace

class TestDemoPeer : public DemoClientTest
{
    Q_OBJECT

    QTranslator english_;
    QTemporaryDir work_;
    QString source_;
    QString target_;

    DemoRelayRoutes& relayRoutes() { return *demo_->findChild<DemoRelayRoutes*>(); }
    DemoPeer& peer() { return relayRoutes().peer(); }

    bool ended(const QString& key)
    {
        for (const DemoPeer::Outcome& o : peer().outcomes()) {
            if (o.key == key)
                return true;
        }
        return false;
    }
    DemoPeer::Outcome outcome(const QString& key)
    {
        for (const DemoPeer::Outcome& o : peer().outcomes()) {
            if (o.key == key)
                return o;
        }
        return {};
    }

    // A relay of the demo account at the test relay, speaking by hand.
    std::unique_ptr<QSslSocket> joinRelay(const QString& key)
    {
        auto socket = std::make_unique<QSslSocket>();
        QSslConfiguration tls = socket->sslConfiguration();
        tls.setCaCertificates(tls.caCertificates() << TestService::caCertificate());
        socket->setSslConfiguration(tls);
        QString host;
        int port = 0;
        P2P_SessionWidget::SplitRelayHostPort(relayRoutes().relayHostPort(), &host, &port);
        socket->connectToHostEncrypted(host, quint16(port));
        if (!waitUntil([&] { return socket->isEncrypted(); }, 10000))
            return nullptr;
        socket->write(key.toUtf8() + '/' + demo_tokens_.access.toUtf8() + "\r\n");
        return socket;
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        startWindowsProgram(english_, this);
        QVERIFY(work_.isValid());
        source_ = work_.filePath(QStringLiteral("source"));
        target_ = work_.filePath(QStringLiteral("target"));
        QVERIFY(writeFile(source_ + QStringLiteral("/Plan/empty.txt"), QByteArray()));
        QVERIFY(QDir().mkpath(source_ + QStringLiteral("/Plan/leer")));
        QVERIFY(
            writeFile(source_ + QStringLiteral("/Plan/sub/data.bin"), randomBytes(3 * 1024 * 1024 + 17, 4)));
        QVERIFY(writeFile(source_ + QStringLiteral("/Plan/資料 ü.txt"), QStringLiteral("안녕").toUtf8()));
    }

    void init()
    {
        DemoClientTest::init();
        peer().setActive(true);
        // On line, as the client reports itself after its sign-in.
        QVERIFY(demo_->store().setPresence(kDemoId, QStringLiteral("on_line")));
        QDir(target_).removeRecursively();
        QVERIFY(QDir().mkpath(target_));
        setReceiverConfig(true, false, target_, false);
    }

    void cleanup()
    {
        closeNotices();
        DemoClientTest::cleanup();
    }

    // The demo account sends the colleague a tree through the chat's call:
    // her peer meets the client at the relay and keeps every file, verified.
    void peerReceives_data()
    {
        QTest::addColumn<bool>("bareProtocol");
        QTest::newRow("with the additions") << false;
        QTest::newRow("the bare protocol") << true;
    }

    void peerReceives()
    {
        QFETCH(bool, bareProtocol);
        peer().setBareProtocol(bareProtocol);
        post_relay_Arg arg;
        arg.team = kTeam;
        arg.user = demo_->store().colleague();
        arg.files = { source_ + QStringLiteral("/Plan") };
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, arg);
        QCOMPARE(opened.result, 0);
        QCOMPARE(opened.others.size(), 1);
        Client me(demo_tokens_.access);
        me.registry->AddSession(7, QStringLiteral("Mina Park"), opened.relaykey,
                                P2P_SessionWidget::type_file_sender, opened.others.first().clientip,
                                opened.others.first().remoteip, 0, arg.files, opened.relayhost);
        me.registry->RequestSession(opened.relaykey);
        QVERIFY(waitUntil([&] { return ended(opened.relaykey); }, 30000));
        const DemoPeer::Outcome o = outcome(opened.relaykey);
        QVERIFY2(o.complete, qPrintable(o.why));
        QVERIFY(!o.sending);

        QMap<QString, QPair<qint64, QByteArray>> got;
        for (const DemoPeer::Received& r : peer().received())
            got.insert(r.path, { r.size, r.sha256 });
        QMap<QString, QPair<qint64, QByteArray>> sent;
        for (const QString& relative :
             { QStringLiteral("Plan/empty.txt"), QStringLiteral("Plan/sub/data.bin"),
               QStringLiteral("Plan/資料 ü.txt") }) {
            QFile f(work_.filePath(QStringLiteral("source/") + relative));
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray bytes = f.readAll();
            sent.insert(relative,
                        { bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) });
        }
        QCOMPARE(got, sent);
        P2P_SessionRequest* session = me.registry->FindSession(opened.relaykey);
        QVERIFY(session && session->sendDialog);
        QVERIFY(waitUntil([&] { return session->sendDialog->Completed(); }));
    }

    // The colleague offers her folder (nesting, an empty file and folder,
    // 50 MB, names beyond ASCII); the client's window takes it, identical.
    void peerOffers_data()
    {
        QTest::addColumn<bool>("bareProtocol");
        QTest::newRow("with the additions") << false;
        QTest::newRow("the bare protocol") << true;
    }

    void peerOffers()
    {
        QFETCH(bool, bareProtocol);
        peer().setBareProtocol(bareProtocol);
        QString key;
        QVERIFY2(peer().offer(kDemoId, &key), qPrintable(key));
        // The demo account hears of it as of any transfer.
        Client me(demo_tokens_.access);
        const qint64 colleague = demo_->store().colleague();
        me.registry->AddSession(0, QStringLiteral("Mina Park"), key, P2P_SessionWidget::type_file_receiver,
                                DemoRelayStore::insideAddress(colleague),
                                DemoRelayStore::outsideAddress(colleague), 0, {},
                                relayRoutes().relayHostPort());
        me.registry->RequestSession(key);
        QVERIFY(waitUntil(
            [&] {
                P2P_SessionRequest* s = me.registry->FindSession(key);
                return s && s->recvDialog && s->recvDialog->Completed();
            },
            60000));
        QVERIFY(waitUntil([&] { return ended(key); }));
        QVERIFY(outcome(key).complete);
        QVERIFY(outcome(key).sending);

        // What the peer listed is what arrived, byte for byte.
        QMap<QString, QByteArray> expected;
        const QList<DemoPeer::Entry> entries = peer().offerEntries();
        QHash<int, QString> pathOf;
        for (const DemoPeer::Entry& e : entries) {
            const QString path = e.parent ? pathOf.value(e.parent) + QLatin1Char('/') + e.name : e.name;
            pathOf.insert(e.index, path);
            expected.insert(path,
                            e.isFile ? QCryptographicHash::hash(DemoPeer::offerBytes(e.index, 0, e.size),
                                                                QCryptographicHash::Sha256)
                                           .toHex()
                                     : QByteArray("<dir>"));
        }
        QCOMPARE(entries.at(5).size, DemoPeer::DefaultLargeFileSize);
        QCOMPARE(snapshot(target_), expected);
        QVERIFY(temporaryFiles(target_).isEmpty());
    }

    // The offer is an act asked for by its kind, or by its older path; it
    // goes to the colleague's partner.
    void offerRoute_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("kind in the query") << "/demo/act?kind=file-offer";
        QTest::newRow("kind in the path") << "/demo/act/file-offer";
        QTest::newRow("older path") << "/demo/act/p2p-offer";
    }
    void offerRoute()
    {
        QFETCH(QString, path);
        QNetworkAccessManager web;
        QNetworkRequest request(service_->url().resolved(QUrl(path)));
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        QNetworkReply* reply = web.post(request, QByteArray());
        QVERIFY(waitUntil([&] { return reply->isFinished(); }));
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(QJsonDocument::fromJson(reply->readAll()).object().value("offered").toInt(), int(kDemoId));
        reply->deleteLater();
        QCOMPARE(peer().openTransfers(), 1);
        // Off, the peer offers nothing.
        peer().setActive(false);
        QNetworkReply* off = web.post(request, QByteArray());
        QVERIFY(waitUntil([&] { return off->isFinished(); }));
        QCOMPARE(off->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 409);
        off->deleteLater();
    }

    // Armed, the first presence report of a sign-in brings the offer a
    // while later; a second report of the same sign-in brings none.
    void offerAfterSignIn()
    {
        peer().setOfferDelay(1);
        QNetworkAccessManager web;
        QNetworkRequest request(service_->url().resolved(QUrl(QStringLiteral("/v3/events/1"))));
        request.setRawHeader("Authorization", "Bearer " + demo_tokens_.access.toUtf8());
        const auto report = [&](const QString& token) {
            request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
            QNetworkReply* reply = web.put(request, QByteArray());
            const bool answered = waitUntil([&] { return reply->isFinished(); })
                && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
            reply->deleteLater();
            return answered;
        };
        QVERIFY(report(demo_tokens_.access));
        QVERIFY(waitUntil([&] { return relayRoutes().store().count() == 1; }));
        QVERIFY(report(demo_tokens_.access));
        // The marker: a new sign-in's offer comes after anything the second
        // report could have started.
        const Tokens again = SignIn(QStringLiteral("demo@zentro.example"), QStringLiteral("zentro-demo-1"));
        QVERIFY(!again.access.isEmpty());
        QVERIFY(report(again.access));
        QVERIFY(waitUntil([&] { return relayRoutes().store().count() >= 2; }));
        QCOMPARE(relayRoutes().store().count(), 2);
        QCOMPARE(peer().openTransfers(), 2);
    }

    // A sender that lies is refused with a cancel; nothing of it is kept.
    void lyingSender_data()
    {
        QTest::addColumn<QByteArrayList>("frames");
        QTest::addColumn<QString>("why");
        QTest::newRow("a name that climbs")
            << QByteArrayList { rawFrame(5, "?..|3|1|1|0") } << "a list entry refused";
        QTest::newRow("a name with a path")
            << QByteArrayList { rawFrame(5, "?a/b|3|1|1|0") } << "a list entry refused";
        QTest::newRow("a parent not yet listed")
            << QByteArrayList { rawFrame(5, "?x|3|1|1|9") } << "a list entry refused";
        QTest::newRow("a parent that is a file")
            << QByteArrayList { rawFrame(5, "?f|3|1|1|0?x|3|1|2|1") } << "a list entry refused";
        QTest::newRow("a negative size")
            << QByteArrayList { rawFrame(5, "?x|-3|1|1|0") } << "a list entry refused";
        QTest::newRow("bytes past the size")
            << QByteArrayList { rawFrame(5, "?x|3|1|1|0"), rawFrame(6), rawFrame(8, "four") }
            << "bytes past the listed size of x";
        QTest::newRow("a length not digits")
            << QByteArrayList { QByteArray("00x0900035") } << "length field not digits";
    }

    void lyingSender()
    {
        QFETCH(QByteArrayList, frames);
        QFETCH(QString, why);
        DemoRelay relay;
        QCOMPARE(int(relayRoutes().store().open(kTeam, kDemoId, demo_->store().colleague(), &relay)),
                 int(DemoRelayStore::Ok));
        peer().receive(relay.key);
        std::unique_ptr<QSslSocket> me = joinRelay(relay.key);
        QVERIFY(me);
        QByteArray seen;
        QVERIFY(waitUntil([&] {
            seen += me->readAll();
            return seen.contains("\r\n");
        }));
        me->write(rawFrame(3));
        QVERIFY(waitUntil([&] {
            seen += me->readAll();
            return seen.contains(rawFrame(4));
        }));
        for (const QByteArray& f : frames)
            me->write(f);
        QVERIFY(waitUntil([&] { return ended(relay.key); }));
        QCOMPARE(outcome(relay.key).why, why);
        QVERIFY(!outcome(relay.key).complete);
        QVERIFY(peer().received().isEmpty());
        QVERIFY(waitUntil([&] {
            seen += me->readAll();
            return seen.endsWith(rawFrame(11)) || me->state() != QAbstractSocket::ConnectedState;
        }));
    }
};

ZENTRO_TEST_MAIN(TestDemoPeer)
#include "tst_demopeer.moc"
