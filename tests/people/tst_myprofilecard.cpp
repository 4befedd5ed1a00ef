// The own profile card: the badge of the other teams' unread items, the
// administrator check, what another window's profile broadcast copies in,
// the card's own broadcast, and the signed-in user's id before the records.

#include "TestClock.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "main/HeadWidget.h"
#include "people/MyProfileWidget.h"
#include "widgets/PixPool.h"

#include <QSignalSpy>
#include <QtTest>

using namespace treekit;

// Lets a spy's stored argument be read back with value<QVector<user_info>>(), as
// newRecordsReachTheBroadcastOnce does. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QVector<user_info>)

namespace {

constexpr qint64 kMe = 500;
constexpr qint64 kTeamA = 51;
constexpr qint64 kTeamB = 52;
constexpr qint64 kTeamC = 53;

// The user's own record in one team. Records made here share the user id, so two of them differ
// only in team, roles and the primary flag. By default a record has no role and is primary.
user_info record(qint64 team, const QStringList& roles = {}, bool primary = true)
{
    user_info me;
    me.index = kMe;
    me.teamIndex = team;
    me.organization_index = kMe;
    me.name = QStringLiteral("Me");
    me.role = roles;
    me.is_primary = primary;
    me.status = QStringLiteral("approval");
    return me;
}

} // namespace

// The tests share one card, the one inside HeadWidget, and the current team and unread counts are
// process-wide too. What one test sets would therefore reach the next if init() did not put it
// back.
class TestMyProfileCard : public QObject
{
    Q_OBJECT

    static MyProfileWidget* card() { return HeadWidget::instance()->Form().profileWidget_; }

    // Each team gets its number through a different counter: notes for A, rooms for B, to-dos for
    // C. A total over the teams is right only if all three kinds are counted.
    static void setUnread(qint64 a, qint64 b, qint64 c)
    {
        pool()->SetNoteUnreadCount(kTeamA, int(a));
        pool()->SetRoomUnreadCount(kTeamB, int(b));
        pool()->SetTodoUnreadCount(kTeamC, int(c));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        qRegisterMetaType<QVector<user_info>>();
        startDemoUserTreeTests(this);
        addTeam(kTeamA, QStringLiteral("A"));
        addTeam(kTeamB, QStringLiteral("B"));
        addTeam(kTeamC, QStringLiteral("C"));
        // The card listens to broadcasts half a second after it is made.
        testkit::TestClock clock(testkit::TestClock::Manual);
        HeadWidget::instance();
        // Moves the manual clock past the half second without real waiting. If it were left out,
        // the card would not be listening yet and anotherWindowsChangeCopiesTheProfileFieldsOnly
        // would still see the old values.
        clock.advance(500);
    }

    // Runs before every test and data row. A test that does not choose a team itself starts with A
    // as the current one, no records on the card and no unread items.
    void init()
    {
        SessionState::MainWindowValues().currentTeam = kTeamA;
        card()->Clear();
        setUnread(0, 0, 0);
    }

    void badgeCountsTheOtherTeams_data()
    {
        QTest::addColumn<qint64>("current");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("shown");
        // A is current, so its 5 are left out: 3 + 12 = 15.
        QTest::newRow("current left out") << kTeamA << 5 << 3 << 12 << 15;
        QTest::newRow("nothing elsewhere") << kTeamA << 9 << 0 << 0 << 0;
        // Team 0 matches none of the three teams, so nothing is left out: 5 + 3 + 12 = 20.
        QTest::newRow("no current team: all") << qint64(0) << 5 << 3 << 12 << 20;
        // C is current and its 1 is dropped. 100 + 50 = 150 comes back in full, not capped at two
        // digits.
        QTest::newRow("many") << kTeamC << 100 << 50 << 1 << 150;
    }

    void badgeCountsTheOtherTeams()
    {
        QFETCH(qint64, current);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, shown);
        SessionState::MainWindowValues().currentTeam = current;
        setUnread(a, b, c);
        QCOMPARE(MyProfileWidget::OtherTeamsUnread(), shown);
    }

    // The badge is painted over the photo: a card with unread items elsewhere
    // paints differently from one without.
    void badgeIsPainted()
    {
        card()->SetRecords({ record(kTeamA) });
        MyProfileWidget alone;
        alone.resize(40, 40);
        const QImage none = alone.grab().toImage();
        // Only the unread count changes between the two grabs. B's 150 count as "elsewhere"
        // because init() made A the current team. grab() renders the widget anew, so no repaint
        // has to be awaited.
        setUnread(0, 150, 0);
        const QImage some = alone.grab().toImage();
        QVERIFY(none != some);
    }

    void photoIsThePrimaryRecordsOfTheCurrentTeam()
    {
        user_info primary = record(kTeamA);
        primary.profile_image = QStringLiteral("/p/a.jpg");
        user_info other = record(kTeamB, {}, false);
        other.profile_image = QStringLiteral("/p/b.jpg");
        card()->SetRecords({ primary, other });
        // A is current and its record is primary, so the key is the address PixPool builds for
        // that photo at size 80. B's record has a photo too but is not primary, and team 0 has no
        // record; both give an empty key.
        QCOMPARE(card()->PhotoKey(), PixPool::ResizedImageUrl(QStringLiteral("/p/a.jpg"), 80));
        SessionState::MainWindowValues().currentTeam = kTeamB;
        QVERIFY(card()->PhotoKey().isEmpty());
        SessionState::MainWindowValues().currentTeam = 0;
        QVERIFY(card()->PhotoKey().isEmpty());
    }

    void isTeamAdmin_data()
    {
        QTest::addColumn<QStringList>("roles");
        QTest::addColumn<bool>("primary");
        QTest::addColumn<bool>("admin");
        QTest::newRow("admin") << QStringList { QStringLiteral("admin") } << true << true;
        QTest::newRow("super admin only") << QStringList { QStringLiteral("super_admin") } << true << true;
        // Role names are compared exactly, so "Admin" gives no rights.
        QTest::newRow("letter case") << QStringList { QStringLiteral("Admin") } << true << false;
        QTest::newRow("member") << QStringList { QStringLiteral("member") } << true << false;
        QTest::newRow("a non-primary record counts")
            << QStringList { QStringLiteral("admin") } << false << true;
    }

    void isTeamAdmin()
    {
        QFETCH(QStringList, roles);
        QFETCH(bool, primary);
        QFETCH(bool, admin);
        QVERIFY(!card()->IsTeamAdmin(kTeamA));
        // The first record of team A has no role and the second carries the row's roles. The
        // answer is right only if the search goes on past the first record of the team.
        card()->SetRecords({ record(kTeamA), record(kTeamA, roles, primary), record(kTeamB) });
        QCOMPARE(card()->IsTeamAdmin(kTeamA), admin);
        QVERIFY(!card()->IsTeamAdmin(kTeamB));
    }

    void newRecordsReachTheBroadcastOnce()
    {
        QSignalSpy broadcast(HeadWidget::instance(), &HeadWidget::sig_ProfileChanged);
        user_info mine = record(kTeamB);
        mine.name = QStringLiteral("Me, renamed");
        card()->SetRecords({ record(kTeamA), mine });
        // One SetRecords call sends one signal with the whole list, not one signal for each
        // record.
        QCOMPARE(broadcast.count(), 1);
        QCOMPARE(broadcast.first().first().value<QVector<user_info>>().size(), 2);
        // Its own broadcast is not taken back in: a listener that changes the
        // broadcast's copy would otherwise see the card copy it.
        QCOMPARE(card()->Records()->at(1).name, QStringLiteral("Me, renamed"));
    }

    void anotherWindowsChangeCopiesTheProfileFieldsOnly()
    {
        user_info held = record(kTeamA, { QStringLiteral("admin") });
        held.department_index = 7;
        held.etc = QStringLiteral("held etc");
        card()->SetRecords({ held, record(kTeamB) });
        // Differs from the held record in role, department and etc as well, so the checks below
        // can tell the copied fields from those the card keeps.
        user_info in = record(kTeamA, { QStringLiteral("member") });
        in.name = QStringLiteral("New name");
        in.message = QStringLiteral("Out today");
        in.birthday = QStringLiteral("1990-02-03");
        in.profile_image = QStringLiteral("/p/new.jpg");
        in.user_status = QStringLiteral("busy");
        in.is_primary = true;
        in.department_index = 8;
        in.etc = QStringLiteral("new etc");
        // Same team but another user id, and sent ahead of the user's own record. Taking the first
        // record that matches the team would put "Stranger" on the card.
        user_info stranger = in;
        stranger.index = kMe + 1;
        stranger.name = QStringLiteral("Stranger");
        Header()->EmitProfileChanged({ stranger, in });
        const user_info now = card()->Records()->at(0);
        QCOMPARE(now.name, QStringLiteral("New name"));
        QCOMPARE(now.message, QStringLiteral("Out today"));
        QCOMPARE(now.birthday, QStringLiteral("1990-02-03"));
        QCOMPARE(now.profile_image, QStringLiteral("/p/new.jpg"));
        QCOMPARE(now.user_status, QStringLiteral("busy"));
        QCOMPARE(now.role, QStringList { QStringLiteral("admin") });
        QCOMPARE(now.department_index, 7);
        QCOMPARE(now.etc, QStringLiteral("held etc"));
        // Another team's record and another user change nothing.
        QCOMPARE(card()->Records()->at(1).name, QStringLiteral("Me"));
        QCOMPARE(card()->Records()->size(), 2);
    }

    void myUserIdBeforeTheRecords()
    {
        QCOMPARE(Header()->MyUserId(), 0);
        // The id is 0 while there are no records, yet 0 must not count as the user's own. A plain
        // comparison with MyUserId() would say yes here.
        QVERIFY(!Header()->IsMyUserId(0));
        QVERIFY(!HeadWidget::instance()->IsMyUserId(0));
        card()->SetRecords({ record(kTeamA) });
        QVERIFY(Header()->IsMyUserId(kMe));
        QVERIFY(!Header()->IsMyUserId(0));
        QVERIFY(!Header()->IsMyUserId(kMe + 1));
    }
};

ZENTRO_TEST_MAIN(TestMyProfileCard)
#include "tst_myprofilecard.moc"
