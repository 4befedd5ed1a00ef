// The demo service's relay and conference routes against the real client
// calls: a session opened for a colleague tells her of its key, she learns
// who is behind it, either side closes it; the conference service answers
// with its own code.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "DemoData.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "demo/DemoRelayRoutes.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kDemoId = 1001;
constexpr qint64 kMina = 1002; // on line, her program signed in (a listener)
constexpr qint64 kHana = 1006; // off line
constexpr qint64 kJonas = 1003; // on line in the directory, no program

post_relay_Arg relayTo(qint64 team, qint64 user)
{
    post_relay_Arg a;
    a.team = team;
    a.user = user;
    a.files = { QStringLiteral("/home/demo/plan.txt") };
    return a;
}

template<class Arg> Arg keyed(const QString& key)
{
    Arg a;
    a.relaykey = key;
    return a;
}

} // namespace

class TestDemoRelay : public DemoClientTest
{
    Q_OBJECT
public:
    TestDemoRelay() : DemoClientTest({ kMina }) { }

private:
    DemoRelayStore& relays() { return demo_->findChild<DemoRelayRoutes*>()->store(); }

    post_morvtalk_conf_dir_enter_Ret conference(const QStringList& users)
    {
        post_morvtalk_conf_dir_enter_Arg arg;
        arg.serverUrl = service_->url().toString();
        arg.userIds = users;
        arg.room = 5002;
        return answer(*client_, &Zentroapi::post_morvtalk_conf_dir_enter, arg);
    }

private slots:
    void openAskClose()
    {
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, relayTo(kTeam, kMina));
        QCOMPARE(opened.result, 0);
        QVERIFY(!opened.relaykey.isEmpty());
        QCOMPARE(opened.relayhost, demo_->findChild<DemoRelayRoutes*>()->relayHostPort());
        QVERIFY(opened.relayhost != service_->hostAndPort());
        QCOMPARE(opened.clientip, DemoRelayStore::insideAddress(kDemoId));
        QCOMPARE(opened.remoteip, QString("127.0.0.1"));
        QCOMPARE(opened.others.size(), 1);
        QCOMPARE(opened.others.first().clientip, DemoRelayStore::insideAddress(kMina));
        QCOMPARE(opened.arg.files, QList<QString> { "/home/demo/plan.txt" });

        // The peer hears of the key, and asks who is behind it.
        const QList<QJsonObject> events = demo_->events().queued(kMina);
        QCOMPARE(TypesOf(events).count("etc.transfer"), 1);
        QCOMPARE(events.last().value("etc").toObject().value("relaykey").toString(), opened.relaykey);
        const Tokens mina = SignInColleague();
        ActAs(mina);
        const get_relay_user_Ret who
            = answer(*client_, &Zentroapi::get_relay_user, keyed<get_relay_user_Arg>(opened.relaykey));
        QCOMPARE(who.result, 0);
        QCOMPARE(who.team, kTeam);
        QCOMPARE(who.user, kDemoId);
        QCOMPARE(who.clientip, DemoRelayStore::insideAddress(kDemoId));
        QCOMPARE(who.relayhost, opened.relayhost);

        // A third member learns nothing of it.
        ActAs(SignIn("jonas.weber@bluefield.example", kColleaguePassword));
        QCOMPARE(
            answer(*client_, &Zentroapi::get_relay_user, keyed<get_relay_user_Arg>(opened.relaykey)).result,
            403);
        QCOMPARE(answer(*client_, &Zentroapi::delete_relay, keyed<delete_relay_Arg>(opened.relaykey)).result,
                 403);

        // Either side closes it; then it is gone for both.
        ActAs(mina);
        QCOMPARE(answer(*client_, &Zentroapi::delete_relay, keyed<delete_relay_Arg>(opened.relaykey)).result,
                 0);
        QCOMPARE(relays().count(), 0);
        ActAs(demo_tokens_);
        QCOMPARE(
            answer(*client_, &Zentroapi::get_relay_user, keyed<get_relay_user_Arg>(opened.relaykey)).result,
            404);
        QCOMPARE(answer(*client_, &Zentroapi::delete_relay, keyed<delete_relay_Arg>(opened.relaykey)).result,
                 404);
    }

    // A client with tokens of its own calls as its own user beside the
    // shared sign-in, and as the shared one again once they are cleared.
    void ownTokens()
    {
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, relayTo(kTeam, kMina));
        QCOMPARE(opened.result, 0);
        const Tokens mina = SignInColleague();
        Zentroapi hers;
        hers.SetOwnTokens(mina.type, mina.access);
        QCOMPARE(hers.CallAccessToken(), mina.access);
        const auto otherSide = [&](Zentroapi& client) {
            return answer(client, &Zentroapi::get_relay_user, keyed<get_relay_user_Arg>(opened.relaykey))
                .user;
        };
        QCOMPARE(otherSide(hers), kDemoId);
        QCOMPARE(otherSide(*client_), kMina);
        hers.SetOwnTokens(QString(), QString());
        QCOMPARE(otherSide(hers), kMina);
    }

    void closeTunnelled()
    {
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, relayTo(kTeam, kMina));
        QCOMPARE(opened.result, 0);
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(true, s, s, s, s, s);
        QCOMPARE(answer(*client_, &Zentroapi::delete_relay, keyed<delete_relay_Arg>(opened.relaykey)).result,
                 0);
        QCOMPARE(service_->lastRequest().method, QByteArray("POST"));
        QVERIFY(service_->lastRequest().path.startsWith("/delete/v3/relay/"));
        QCOMPARE(relays().count(), 0);
    }

    void refusals_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<qint64>("peer");
        QTest::addColumn<int>("result");
        QTest::newRow("off line, no program") << kTeam << kHana << 403;
        QTest::newRow("on line in the directory, no program") << kTeam << kJonas << 403;
        QTest::newRow("nobody of that id") << kTeam << qint64(999999) << 404;
        QTest::newRow("not in the team") << qint64(2) << kMina << 404;
        QTest::newRow("a team the user is not in") << qint64(77) << kJonas << 403;
        QTest::newRow("oneself") << kTeam << kDemoId << 400;
    }

    void refusals()
    {
        QFETCH(qint64, team);
        QFETCH(qint64, peer);
        QFETCH(int, result);
        QCOMPARE(answer(*client_, &Zentroapi::post_relay, relayTo(team, peer)).result, result);
        QCOMPARE(relays().count(), 0);
        QVERIFY(!TypesOf(demo_->events().queued(kMina)).contains("etc.transfer"));
    }

    // A member whose program is signed in gets the offer whatever presence
    // it reported: an idle program reports itself off line.
    void signedInPeerGetsTheOfferAwayOrNot_data()
    {
        QTest::addColumn<QString>("presence");
        QTest::newRow("at the computer") << "on_line";
        QTest::newRow("away") << "left_seat";
        QTest::newRow("idle, reported off line") << "off_line";
    }

    void signedInPeerGetsTheOfferAwayOrNot()
    {
        QFETCH(QString, presence);
        QVERIFY(demo_->store().setPresence(kMina, presence));
        const post_relay_Ret opened = answer(*client_, &Zentroapi::post_relay, relayTo(kTeam, kMina));
        QCOMPARE(opened.result, 0);
        QCOMPARE(relays().count(), 1);
        const QList<QJsonObject> events = demo_->events().queued(kMina);
        QCOMPARE(TypesOf(events).count("etc.transfer"), 1);
        QCOMPARE(events.last().value("etc").toObject().value("relaykey").toString(), opened.relaykey);
    }

    void conferenceRooms()
    {
        const post_morvtalk_conf_dir_enter_Ret entered
            = conference({ DemoData::account(), kColleagueAccount });
        QCOMPARE(entered.result, 0);
        QCOMPARE(entered.code, QString("200"));
        QCOMPARE(entered.arg.room, qint64(5002));
        // No token goes to the conference service.
        QVERIFY(!service_->lastRequest().hasHeader("Authorization"));
        const QJsonArray rooms = QJsonDocument::fromJson(entered.results.toUtf8()).array();
        QCOMPARE(rooms.size(), 2);
        QCOMPARE(rooms.at(1).toObject().value("name").toString(), QString("Mina Park"));
        // Each member's own address, on the conference server itself.
        QCOMPARE(rooms.at(0).toObject().value("userId").toString(), DemoData::account());
        QVERIFY(rooms.at(0).toObject().value("conUrl").toString().startsWith(service_->url().toString() + "/_conf/"));

        const post_morvtalk_conf_dir_enter_Ret none = conference({});
        QCOMPARE(none.result, 0);
        QCOMPARE(none.code, QString("400"));
        const post_morvtalk_conf_dir_enter_Ret stranger = conference({ "1002", "nobody@nowhere.example" });
        QCOMPARE(stranger.code, QString("404"));
        QVERIFY(stranger.message.contains("nobody@nowhere.example"));
        QCOMPARE(QJsonDocument::fromJson(stranger.results.toUtf8()).array().size(), 0);
    }
};

ZENTRO_TEST_MAIN(TestDemoRelay)
#include "tst_demorelay.moc"
