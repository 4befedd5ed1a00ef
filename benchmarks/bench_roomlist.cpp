// The room list on 5,000 rooms: one live room event as the list applies it
// (the row updated, the list sorted, every team's total summed, the badges
// set and the screen repainted), and one screen of rows painted.
//
// Both are QBENCHMARK results; under -callgrind they count instructions.
// The lines "FIGURE ..." give the median of 200 hand-timed runs beside the
// budget, with the load average.

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"

#include <QElapsedTimer>
#include <QFile>
#include <QtTest>

#include <algorithm>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kOtherTeam = 2;
constexpr qint64 kMe = 1001;
constexpr int kRooms = 5000;

QString loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(f.readAll()).section(QLatin1Char(' '), 0, 2);
}

room_item_info roomRow(int i)
{
    room_item_info r;
    r.team = i % 10 == 9 ? kOtherTeam : kTeam;
    r.room = 100000 + i;
    r.roomtype = i % 4 == 0 ? 2 : 1;
    r.state = i % 25 == 0 ? 0 : 1;
    r.alert = true;
    r.pinstate = i % 500 == 0;
    r.users = r.roomtype == 2 ? QVector<qint64> { 2000 + i % 50, 2000 + (i + 7) % 50, 2000 + (i + 13) % 50 }
                              : QVector<qint64> { 2000 + i % 50 };
    r.user = r.users.first();
    r.msg = 1 + i;
    r.msgtype = i % 9 == 0 ? 2 : 1;
    r.content = i % 3 == 0 ? QStringLiteral("Shall we move the review to Thursday afternoon?\nThe room is free.")
                           : QStringLiteral("ok 👍");
    r.file.name = QStringLiteral("minutes.pdf");
    r.file.type = 1;
    r.newcount = i % 7 == 0 ? i % 130 : 0;
    r.created = 1700000000 + i * 37;
    return r;
}

template<class F> double medianMs(int runs, F&& run)
{
    QVector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        run(i);
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

class BenchRoomList : public QObject
{
    Q_OBJECT

    RoomListDlg* list_ = nullptr;
    qint64 clock_ = 1800000000;
    int next_ = 0;

    // A message arrives in a room far down the list: it becomes the newest
    // unread room and moves to the top.
    void roomEvent(int i)
    {
        const QVector<room_item_info>& rows = list_->Model()->Rows();
        room_item_info update = rows.at(rows.size() - 1 - (i * 37) % (rows.size() / 2));
        update.newcount += 1;
        update.created = ++clock_;
        update.content = QStringLiteral("A new message %1").arg(i);
        update.update_mask = ROOM_FIELD_ALL;
        const qint64 room = update.room;
        list_->UpdateRoomRow(update);
        list_->UpdateUnreadCounts(room);
        list_->View()->viewport()->repaint();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("bench@zentro.example"), this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        MainWindow::SetCurrentTeamId(kTeam, false);
        user_info me;
        me.teamIndex = kTeam;
        me.index = kMe;
        me.name = QStringLiteral("Alex Morgan");
        me.is_primary = true;
        HeadWidget::instance()->Form().profileWidget_->SetRecords({ me });
        for (qint64 team : { kTeam, kOtherTeam }) {
            for (int u = 0; u < 50; ++u) {
                user_info user;
                user.teamIndex = team;
                user.index = 2000 + u;
                user.name = QStringLiteral("Colleague %1").arg(u, 2, 10, QLatin1Char('0'));
                TeamPool::instance()->AddUser(user);
            }
        }
        list_ = new RoomListDlg;
        list_->resize(350, 760);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_));
        // The first show's load has no service here: it ends at once.
        QTRY_VERIFY(!list_->View()->loading);
        for (int i = 0; i < kRooms; ++i)
            list_->Model()->AppendRoom(roomRow(i));
        list_->AfterRoomsLoaded(kTeam);
        QCOMPARE(list_->Model()->rowCount(), kRooms);
        list_->View()->doItemsLayout();
        list_->View()->viewport()->repaint();
    }

    void cleanupTestCase()
    {
        delete list_;
        list_ = nullptr;
    }

    void roomEventOn5000Rooms()
    {
        QBENCHMARK {
            roomEvent(next_++);
        }
    }

    void paintOneScreen()
    {
        RoomListView* view = list_->View();
        view->scrollToTop();
        QBENCHMARK {
            view->viewport()->repaint();
        }
    }

    void figures()
    {
        const double event = medianMs(200, [this](int) { roomEvent(next_++); });
        RoomListView* view = list_->View();
        const double paint = medianMs(200, [view](int) { view->viewport()->repaint(); });
        const int rowsShown = view->viewport()->height() / DpiScaled(70) + 1;
        qInfo("FIGURE room event on %d rooms (update, sort, totals, paint): %.3f ms median (budget 5 ms)", kRooms,
              event);
        qInfo("FIGURE one screen (%d rows, %dx%d) painted: %.3f ms median (budget 4 ms)", rowsShown,
              view->viewport()->width(), view->viewport()->height(), paint);
        qInfo("FIGURE load average: %s", qPrintable(loadAverage()));
    }
};

QTEST_MAIN(BenchRoomList)
#include "bench_roomlist.moc"
