// The Conversations tab's unread badge against the demo service: it is the
// current team's unread total at every moment, through the sign-in's two
// sources (the room list and the service's unread counters), the room
// events that change it before and after the tab was first shown, and a
// team switch.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "demo/DemoRecords.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "widgets/TabCountButton.h"

#include <QElapsedTimer>

using namespace login_test;

class TestUnreadBadge : public QObject
{
    Q_OBJECT
    Fixture f_;
    QList<int> seen_; // the badge's values, one entry per change

    DemoStore& store() const { return const_cast<DemoStore&>(f_.demo->store()); }
    qint64 demoUser() const { return store().userIdByAccount(kDemo); }

    // What the service holds: the demo user's unread messages in a room, in a team's rooms.
    int roomUnread(const DemoRoom& room) const
    {
        const qint64 me = demoUser();
        const DemoSeat seat = room.seats.value(me);
        int n = 0;
        for (const DemoMessage& m : qAsConst(room.messages))
            n += m.index > seat.lastRead && m.index > seat.clearedUpTo && m.user != me ? 1 : 0;
        return n;
    }

    int serviceTotal(qint64 team) const
    {
        int total = 0;
        for (qint64 id : store().roomsOf(demoUser())) {
            DemoRoom room;
            if (store().room(id, &room) && room.team == team)
                total += roomUnread(room);
        }
        return total;
    }

    // A room of the team with a colleague in it other than the demo's
    // answering colleague, and that colleague.
    bool roomWithColleague(qint64 team, qint64* room, qint64* colleague) const
    {
        for (qint64 id : store().roomsOf(demoUser())) {
            DemoRoom r;
            if (!store().room(id, &r) || r.team != team || r.users.contains(store().colleague()))
                continue;
            for (qint64 member : qAsConst(r.users)) {
                if (member != demoUser()) {
                    *room = id;
                    *colleague = member;
                    return true;
                }
            }
        }
        return false;
    }

    static TabCountButton* tab()
    {
        return HeadWidget::instance()->findChild<ChangeViewWidget*>()->viewButton2_;
    }

    // Waits until the badge shows the count, noting every value it shows on the way.
    bool badgeReaches(int count, int timeoutMs = 15000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            const int now = tab()->count;
            if (seen_.isEmpty() || seen_.last() != now)
                seen_ << now;
            if (now == count)
                return true;
            QTest::qWait(5);
        }
        return false;
    }

    // The badge goes from what it shows straight to the count: no other
    // value (a zero, a part of the total) on the way.
    template<class Change> QString movesTo(Change change, int count)
    {
        const int start = tab()->count;
        seen_ = { start };
        change();
        if (!badgeReaches(count))
            return QStringLiteral("the badge shows %1, not %2").arg(tab()->count).arg(count);
        for (int value : qAsConst(seen_)) {
            if (value != start && value != count)
                return QStringLiteral("the badge showed %1 between %2 and %3")
                    .arg(value)
                    .arg(start)
                    .arg(count);
        }
        return QString();
    }

    // The news counters and the room list have both answered.
    void waitForBothSources()
    {
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->GetRoomListDlg()->RoomsLoaded(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(
            [this] {
                for (const TestRequest& r : f_.service->requests()) {
                    if (r.path.startsWith(QLatin1String("/v3/news/team/")))
                        return true;
                }
                return false;
            }(),
            15000);
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
    }

    void init()
    {
        f_.startSignedOut();
        seen_.clear();
    }

    void cleanup() { f_.stop(); }

    // The sign-in's counts agree, and nothing but the total shows on the way.
    void signInShowsTheTotal()
    {
        f_.signInToDemoSession();
        const qint64 team = MainWindow::CurrentTeamId();
        const int total = serviceTotal(team);
        QVERIFY(total > 100);
        QVERIFY2(badgeReaches(total), qPrintable(QString::number(tab()->count)));
        waitForBothSources();
        QVERIFY(badgeReaches(total));
        // Once shown, the total never went away and came back.
        QCOMPARE(seen_.mid(seen_.indexOf(total)), QList<int> { total });
        // The tab shown for the first time loads nothing new: the same total.
        tab()->click();
        QVERIFY(badgeReaches(total));
        QCOMPARE(seen_.mid(seen_.indexOf(total)), QList<int> { total });
    }

    // Messages and read marks from the event channel, before the tab was
    // ever shown and after: each moves the total by what it changed, no more.
    void eventsMoveTheTotal_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::newRow("the tab never shown") << false;
        QTest::newRow("the tab shown") << true;
    }

    void eventsMoveTheTotal()
    {
        QFETCH(bool, shown);
        // Its notifications off, the room opens no chat window (which would read it).
        const qint64 team = 1;
        qint64 room = 0;
        qint64 colleague = 0;
        QVERIFY(roomWithColleague(team, &room, &colleague));
        QVERIFY(store().changeRoom(room, demoUser(), QString(), 0));
        f_.signInToDemoSession();
        QCOMPARE(MainWindow::CurrentTeamId(), team);
        waitForBothSources();
        QVERIFY(badgeReaches(serviceTotal(team)));
        if (shown)
            tab()->click();
        const int before = serviceTotal(team);
        QString problem = movesTo(
            [&] { QVERIFY(store().postMessage(room, colleague, QStringLiteral("one")) != 0); }, before + 1);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = movesTo([&] { QVERIFY(store().postMessage(room, colleague, QStringLiteral("two")) != 0); },
                          before + 2);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The user reads the room elsewhere: its unread messages leave the total.
        DemoRoom r;
        QVERIFY(store().room(room, &r));
        const int unreadThere = roomUnread(r);
        QVERIFY(unreadThere >= 2);
        problem = movesTo([&] { QVERIFY(store().markRead(room, demoUser(), r.messages.last().index)); },
                          before + 2 - unreadThere);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(tab()->count, serviceTotal(team));
    }

    // A switch shows the other team's total and the way back this one's.
    void teamSwitchShowsEachTeamsTotal()
    {
        f_.signInToDemoSession();
        const qint64 first = MainWindow::CurrentTeamId();
        waitForBothSources();
        QVERIFY(badgeReaches(serviceTotal(first)));
        QVector<team_info> teams;
        TeamPool::instance()->GetTeams(teams);
        qint64 other = 0;
        for (const team_info& t : teams)
            other = t.index != first ? t.index : other;
        QVERIFY(other != 0);
        QString problem
            = movesTo([other] { MainWindow::instance()->SwitchTeam(other); }, serviceTotal(other));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        problem = movesTo([first] { MainWindow::instance()->SwitchTeam(first); }, serviceTotal(first));
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

ZENTRO_TEST_MAIN(TestUnreadBadge)
#include "tst_unreadbadge.moc"
