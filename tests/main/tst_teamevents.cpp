// A team dropped or changed by the service's user events, against the demo
// service: the signed-in user leaving or blocked from a team (every view and
// cache lets it go, its chat windows close, a current team gives way to the
// next), and colleagues joining or leaving (the cache follows).

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "demo/DemoRecords.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"

#include <QPointer>

using namespace login_test;

class TestTeamEvents : public QObject
{
    Q_OBJECT
    Fixture f_;

    DemoStore& store() const { return const_cast<DemoStore&>(f_.demo->store()); }
    qint64 demoUser() const { return store().userIdByAccount(kDemo); }
    static RoomListDlg* rooms() { return HeadWidget::instance()->GetRoomListDlg(); }

    static int rowsOf(qint64 team)
    {
        int n = 0;
        for (const room_item_info& row : rooms()->Model()->Rows())
            n += row.team == team ? 1 : 0;
        return n;
    }

    // A room of the team the demo user is in with somebody else.
    qint64 roomOf(qint64 team) const
    {
        for (const room_item_info& row : rooms()->Model()->Rows()) {
            if (row.team == team && !row.users.isEmpty())
                return row.room;
        }
        return 0;
    }

    void signInWithRooms()
    {
        f_.signInToDemoSession();
        QTRY_VERIFY_WITH_TIMEOUT(rooms()->RoomsLoaded(), 15000);
        QVERIFY(rowsOf(1) > 0 && rowsOf(2) > 0);
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
    }

    void init() { f_.startSignedOut(); }
    void cleanup() { f_.stop(); }

    // Leaving a team that is not the current one: the cache, the header's
    // records and the room list let it go, its chat window closes.
    void leavingAnotherTeam_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("left") << "exit";
        QTest::newRow("blocked") << "block";
    }

    void leavingAnotherTeam()
    {
        QFETCH(QString, state);
        signInWithRooms();
        const qint64 current = MainWindow::CurrentTeamId();
        const qint64 other = current == 1 ? 2 : 1;
        const room_item_info* row = rooms()->FindRoomItem(roomOf(other));
        QVERIFY(row);
        QPointer<ChattingDlg> window(rooms()->OpenChatWindow(*row, false, {}));
        QVERIFY(window);
        QVERIFY(HeadWidget::instance()->MyTeamIds().contains(other));

        QVERIFY(store().setMembershipStatus(demoUser(), other, state));
        QTRY_VERIFY_WITH_TIMEOUT(!TeamPool::instance()->HasTeam(quint64(other)), 15000);
        QCOMPARE(MainWindow::CurrentTeamId(), current);
        QCOMPARE(rowsOf(other), 0);
        QVERIFY(rowsOf(current) > 0);
        QTRY_VERIFY(!window || !window->isVisible());
        QVERIFY(!HeadWidget::instance()->MyTeamIds().contains(other));
    }

    // Blocked from the current team: the next team becomes current, its
    // rooms and totals show.
    void blockedFromTheCurrentTeam()
    {
        signInWithRooms();
        const qint64 current = MainWindow::CurrentTeamId();
        const qint64 other = current == 1 ? 2 : 1;
        QVERIFY(store().setMembershipStatus(demoUser(), current, QStringLiteral("block")));
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::CurrentTeamId() == other, 15000);
        QVERIFY(!TeamPool::instance()->HasTeam(quint64(current)));
        QCOMPARE(rowsOf(current), 0);
        QVERIFY(rowsOf(other) > 0);
        QVERIFY(MainWindow::SignedIn());
    }

    // A colleague leaves: known under the new state. A colleague joins:
    // fetched, and the header tells the views.
    void colleaguesLeaveAndJoin()
    {
        signInWithRooms();
        const qint64 team = MainWindow::CurrentTeamId();
        qint64 colleague = 0;
        for (const DemoUser& u : store().members(team)) {
            if (u.index != demoUser() && u.index != store().colleague())
                colleague = u.index;
        }
        QVERIFY(colleague != 0);
        QVERIFY(TeamPool::instance()->FindUser(quint64(team), quint64(colleague), 0));
        QVERIFY(store().setMembershipStatus(colleague, team, QStringLiteral("exit")));
        QTRY_COMPARE_WITH_TIMEOUT(
            TeamPool::instance()->FindUser(quint64(team), quint64(colleague), 0)->status,
            QStringLiteral("exit"), 15000);

        QVector<qint64> told;
        QObject listening; // the connection ends with the test
        connect(HeadWidget::instance(), &HeadWidget::sig_ProfileChanged, &listening,
                [&told](const QVector<user_info>& users) {
                    for (const user_info& u : users)
                        told << u.index;
                });
        QVERIFY(store().setMembershipStatus(colleague, team, QStringLiteral("approval")));
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 15000);
        QVERIFY(told.contains(colleague));
        QCOMPARE(TeamPool::instance()->FindUser(quint64(team), quint64(colleague), 0)->status,
                 QStringLiteral("approval"));
    }
};

ZENTRO_TEST_MAIN(TestTeamEvents)
#include "tst_teamevents.moc"
