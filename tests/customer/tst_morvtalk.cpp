// The Morv edition's conferences and department rule: the request to the
// edition's server, the invitation's extras, each member's join button (only
// for the server's own pages) and which departments the trees hide.

#include "TestMain.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "customer/MorvTalkUtil.h"
#include "customer/user_extra.h"
#include "org/TeamPool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace {

const qint64 kTeam = 1;

// The tests set its fields before a call and read sent after it, since MorvTalkUtil reaches the
// user's data, the chat window and the sending through HeaderLink.
class MeHeader : public HeaderLink
{
public:
    QVector<user_info> records;
    user_extra extra;
    // Gives the first record of the team by value; a team without a record gets a default
    // user_info, not a failure.
    user_info FindMyTeamUser(qint64 team) const override
    {
        for (const user_info& r : records) {
            if (r.teamIndex == team)
                return r;
        }
        return user_info();
    }
    const QVector<user_info>* MyUserRecords() const override { return &records; }
    const user_extra* MyProfileInfo() const override { return &extra; }

    // The one open chat window, of its room; what was sent in a room.
    QWidget* window = nullptr;
    // Only compared in FindChattingDlg: while window is null, every room gets null, room 0
    // included.
    qint64 windowRoom = 0;
    QStringList sent;
    QWidget* FindChattingDlg(qint64 room) const override { return room == windowRoom ? window : nullptr; }
    // Keeps one line for each message, made of room, text and extras JSON with blanks between. The
    // extras' version is not kept.
    void SendWithExtras(qint64 room, const QString& text, const extras_info& extras) override
    {
        // Both texts go into one arg call, which replaces them at once, so a percent sign and
        // digit inside the text or the JSON is not taken for a place marker.
        sent << QStringLiteral("%1 %2 %3").arg(room).arg(text, extras.json);
    }
};

// Nests the block as ConferenceExtras does: under key "2" of the JSON, with version 2 beside it.
// The type is a parameter so that a row can give one that gets no button.
msg_info conferenceMessage(const QJsonArray& urls, const char* type = "videooffice")
{
    msg_info m;
    m.msg = 10;
    m.type = 1;
    m.extras.version = 2;
    m.extras.json = QString::fromUtf8(
        QJsonDocument(QJsonObject { { "2", QJsonObject { { "type", type }, { "conf_urls", urls } } } }).toJson());
    return m;
}

// Mind the two spellings: conUrl in an element, conf_urls for the array around it.
QJsonObject entry(const QString& user, const QString& url)
{
    return QJsonObject { { "userId", user }, { "conUrl", url } };
}

} // namespace

// One config and one header serve the whole class, and the tests change them in place. Only the
// edition is put back by init; anything else a test changes in header_ stays for the next one.
class TestMorvTalk : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    MeHeader header_;
    QString server_; // https://host of the edition's server
    QString host_;

private slots:
    void initTestCase()
    {
        config_ = new AppConfig(this);
        HeaderLink::Install(&header_, {});
        // The data functions build their addresses from server_. Qt Test runs them after
        // initTestCase, so it is set by then.
        server_ = config_->MorvServer();
        host_ = QUrl(server_).host();
        // Without a host the host rows of joinButtons would prove nothing. A failure here stops
        // the class before they run.
        QVERIFY(!host_.isEmpty());
        user_info me;
        me.teamIndex = kTeam;
        me.index = 100;
        me.account = "me@morv.example";
        // Department 20 is also one that hiddenDepartments flags as executives; its row for the
        // user's own department rests on this number.
        me.department_index = 20;
        header_.records = { me };
        SessionState::MainWindowValues().currentTeam = kTeam;
    }

    // Runs before each data row as well as each test, so an edition set by one row cannot reach
    // the next.
    void init() { config_->customType = 6; }

    // The reply's array must come out whole under conf_urls, other members' entries included,
    // because each receiver picks their own entry out of it later.
    void extrasOfTheReply()
    {
        const QJsonArray results { entry("me@morv.example", server_ + "/conf/1"), entry("mina", server_ + "/conf/2") };
        const extras_info extras = MorvTalkUtil::ConferenceExtras(QString::fromUtf8(QJsonDocument(results).toJson()));
        QCOMPARE(extras.version, 2);
        const QJsonObject conference = QJsonDocument::fromJson(extras.json.toUtf8()).object().value("2").toObject();
        QCOMPARE(conference.value("type").toString(), QString("videooffice"));
        QCOMPARE(conference.value("conf_urls").toArray(), results);
        // The words in brackets are the caption that joinButtons expects on the button, so the two
        // must change together.
        QCOMPARE(MorvTalkUtil::ConferenceText(),
                 QString("A video conference has started.\nClick [Join the video conference] to join it."));
    }

    // The first rows vary whose entry it is and the block's type; the later ones vary one part of
    // the address each, such as scheme, user info, port or host.
    void joinButtons_data()
    {
        QTest::addColumn<QJsonArray>("urls");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("button"); // the address, empty for none
        const QString s = server_;
        // The user's entry comes second, so taking the first entry of the array would give the
        // other member's address and fail.
        QTest::newRow("mine") << QJsonArray { entry("mina", s + "/c/2"), entry("me@morv.example", s + "/c/1") }
                              << "videooffice" << s + "/c/1";
        // The later entry replaces the earlier one: a single button results, with the address that
        // ends in 9.
        QTest::newRow("listed twice: the later") << QJsonArray { entry("me@morv.example", s + "/c/1"),
                                                                 entry("me@morv.example", s + "/c/9") }
                                                 << "videooffice" << s + "/c/9";
        QTest::newRow("not mine") << QJsonArray { entry("mina", s + "/c/2") } << "videooffice" << "";
        QTest::newRow("account case differs") << QJsonArray { entry("ME@morv.example", s + "/c/1") } << "videooffice"
                                              << "";
        QTest::newRow("another type") << QJsonArray { entry("me@morv.example", s + "/c/1") } << "poll" << "";
        QTest::newRow("another host") << QJsonArray { entry("me@morv.example", "https://evil.example/c/1") }
                                      << "videooffice" << "";
        QTest::newRow("javascript") << QJsonArray { entry("me@morv.example", "javascript:alert(1)") } << "videooffice"
                                    << "";
        QTest::newRow("file") << QJsonArray { entry("me@morv.example", "file:///etc/passwd") } << "videooffice" << "";
        // The host is the right one here; the part before the @ is enough to refuse the address.
        QTest::newRow("user info") << QJsonArray { entry("me@morv.example", "https://x@" + QUrl(s).host() + "/c") }
                                   << "videooffice" << "";
        const QString h = QUrl(s).host();
        // The host decides, not the port, and the port stays in the button's address.
        QTest::newRow("with a port") << QJsonArray { entry("me@morv.example", "https://" + h + ":8443/c") }
                                     << "videooffice" << "https://" + h + ":8443/c";
        // The host is compared whole, so a longer name that begins with the server's does not
        // match.
        QTest::newRow("host as a prefix") << QJsonArray { entry("me@morv.example", "https://" + h + ".evil.example/c") }
                                          << "videooffice" << "";
        // Some readers take the backslash for a slash and the first name for the host; others take
        // the name after the @. No button may come of such an address, however it is read.
        QTest::newRow("backslash trick") << QJsonArray { entry("me@morv.example", "https://evil.example\\@" + h + "/") }
                                         << "videooffice" << "";
        QTest::newRow("blank inside") << QJsonArray { entry("me@morv.example", "https://" + h + "/c d") }
                                      << "videooffice" << "";
        // The scheme is not raised to https: the button carries the address as it came.
        QTest::newRow("plain http kept") << QJsonArray { entry("me@morv.example", "http://" + QUrl(s).host() + "/c") }
                                         << "videooffice" << "http://" + QUrl(s).host() + "/c";
    }

    void joinButtons()
    {
        QFETCH(QJsonArray, urls);
        QFETCH(QString, type);
        QFETCH(QString, button);
        // A whole page goes through in one call. The second message's extras do not parse, and it
        // must come out without a button whatever the first one gets.
        QVector<msg_info> page { conferenceMessage(urls, type.toUtf8().constData()), msg_info() };
        page[1].extras.json = "not json";
        MorvTalkUtil::AddVideoConferenceButtons(page);
        QVERIFY(page[1].extras.msgButtons.isEmpty());
        if (button.isEmpty()) {
            QVERIFY(page[0].extras.msgButtons.isEmpty());
            return;
        }
        // A mismatch returns from the test, so first() is not reached on an empty list.
        QCOMPARE(page[0].extras.msgButtons.size(), 1);
        const extra_button_info& b = page[0].extras.msgButtons.first();
        QCOMPARE(b.type, QString("url"));
        QCOMPARE(b.button_text, QString("Join the video conference"));
        QCOMPARE(b.url, button);
        QCOMPARE(b.version, 2);
    }

    // The entry is the user's own and on the server's host, so only the edition can keep the
    // button away.
    void noButtonsOutsideTheEdition()
    {
        config_->customType = 0;
        QVector<msg_info> page { conferenceMessage({ entry("me@morv.example", server_ + "/c/1") }) };
        MorvTalkUtil::AddVideoConferenceButtons(page);
        QVERIFY(page[0].extras.msgButtons.isEmpty());
    }

    // Each call lacks exactly one thing: the first has room 0, the second no window, the third
    // another edition. So each refusal has one possible cause.
    void conferenceRequestNeedsTheEditionARoomAndAWindow()
    {
        Zentroapi client;
        QWidget window;
        QVERIFY(!MorvTalkUtil::EnterVideoConference(&client, { "me" }, 0, &window));
        QVERIFY(!MorvTalkUtil::EnterVideoConference(&client, { "me" }, 5, nullptr));
        config_->customType = 0;
        QVERIFY(!MorvTalkUtil::EnterVideoConference(&client, { "me" }, 5, &window));
        // A false result could still follow a request already sent; the count shows that none is
        // waiting.
        QCOMPARE(client.PendingRequestCount(), 0);
    }

    // There is nothing to compare: header_.window is null, so the lookup of room 77 finds no
    // window, and the test passes when the call returns.
    void aReplyForAClosedWindowIsDropped()
    {
        post_morvtalk_conf_dir_enter_Ret record;
        record.code = "500";
        record.message = "busy";
        record.arg.room = 77;
        // No room list, no window: nothing is shown, nothing breaks.
        MorvTalkUtil::OnVideoConferenceEntered(nullptr, &record);
    }

    // An answered request posts the invitation into the room's window, found
    // again by the room; another room's window hears nothing.
    void theInvitationGoesToTheRoomsWindow_data()
    {
        QTest::addColumn<qint64>("windowRoom");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the room's window") << qint64(77) << true;
        QTest::newRow("another room's window") << qint64(78) << false;
    }

    // The record's room is 77 in both rows. With windowRoom 78 the lookup of 77 gives null, and
    // nothing may be sent.
    void theInvitationGoesToTheRoomsWindow()
    {
        QFETCH(qint64, windowRoom);
        QFETCH(bool, sent);
        QWidget window;
        header_.window = &window;
        header_.windowRoom = windowRoom;
        header_.sent.clear();
        post_morvtalk_conf_dir_enter_Ret record;
        record.code = "200";
        record.result = 0;
        record.arg.room = 77;
        record.results = QString::fromUtf8(
            QJsonDocument(QJsonArray { entry("me@morv.example", server_ + "/c/1") }).toJson());
        MorvTalkUtil::OnVideoConferenceEntered(nullptr, &record);
        // The window is a local of this test and the header outlives it. The pointer is taken back
        // before the comparison, because a failing QCOMPARE returns at once.
        header_.window = nullptr;
        const QString expected
            = QStringLiteral("77 %1 %2")
                  .arg(MorvTalkUtil::ConferenceText(), MorvTalkUtil::ConferenceExtras(record.results).json);
        QCOMPARE(header_.sent, sent ? QStringList { expected } : QStringList());
    }

    // The first row is the one hidden case: edition 6, a flagged department that is not the user's
    // own, and a user who is not regular. Each later row changes one of these, and the department
    // shows.
    void hiddenDepartments_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<qint64>("department");
        QTest::addColumn<bool>("regular");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("executives, not regular") << 6 << qint64(30) << false << true;
        QTest::newRow("executives, regular") << 6 << qint64(30) << true << false;
        QTest::newRow("own executives' department") << 6 << qint64(20) << false << false;
        QTest::newRow("plain department") << 6 << qint64(40) << false << false;
        QTest::newRow("unknown department") << 6 << qint64(99) << false << false;
        QTest::newRow("other edition") << 0 << qint64(30) << false << false;
    }

    void hiddenDepartments()
    {
        QFETCH(int, edition);
        QFETCH(qint64, department);
        QFETCH(bool, regular);
        QFETCH(bool, hidden);
        TeamPool* pool = TeamPool::instance();
        // The pool is one instance that outlives the row, so every row adds the same three
        // departments with equal values.
        for (qint64 d : { 20, 30, 40 }) {
            department_info info;
            info.index = d;
            info.teamIndex = kTeam;
            info.name = QString::number(d);
            // True for 20 and 30, false for 40. Department 99 is not added here, which makes it
            // the unknown one.
            info.extraFlags.executives = d != 40;
            pool->AddDepartment(info);
        }
        config_->customType = edition;
        header_.extra.regularUser = regular;
        QCOMPARE(MorvTalkUtil::IsHiddenDepartment(kTeam, department), hidden);
    }
};

ZENTRO_TEST_MAIN(TestMorvTalk)
#include "tst_morvtalk.moc"
