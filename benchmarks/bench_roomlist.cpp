// The room list on 5,000 rooms: one live room event as the list applies it
// (the row updated, the list sorted, every team's total summed, the badges
// set and the screen repainted), and one screen of rows painted. Each beside
// its bare Qt twin in the same run: a QListView over a QSortFilterProxyModel
// that keeps a QAbstractListModel of the same rows' titles and last messages
// sorted by time, where the event changes one row and the proxy sorts it to
// the top. Both are PairedRuns rows.

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "chat/RoomListDlg.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/AppFont.h"
#include "widgets/RoomMembersText.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"

#include "BareTextModel.h"
#include "PairedRuns.h"

#include <QListView>
#include <QSortFilterProxyModel>
#include <QtTest>

#include <algorithm>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kOtherTeam = 2;
constexpr qint64 kMe = 1001;
constexpr int kRooms = 5000;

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
    r.content = i % 3 == 0
        ? QStringLiteral("Shall we move the review to Thursday afternoon?\nThe room is free.")
        : QStringLiteral("ok 👍");
    r.file.name = QStringLiteral("minutes.pdf");
    r.file.type = 1;
    r.newcount = i % 7 == 0 ? i % 130 : 0;
    r.created = 1700000000 + i * 37;
    return r;
}

// What a bare list shows of a room: its title over its last message.
QString bareText(const room_item_info& r)
{
    return RoomMembersText(r, nullptr) + QLatin1Char('\n') + r.content;
}

} // namespace

class BenchRoomList : public QObject
{
    Q_OBJECT

    RoomListDlg* list_ = nullptr;
    qint64 clock_ = 1800000000;
    int next_ = 0;
    // The twin: every row of the current team, newest first.
    BareTextModel bareModel_;
    QSortFilterProxyModel bareSorted_;
    std::unique_ptr<QListView> bare_;
    qint64 bareClock_ = 1800000000;
    int bareNext_ = 0;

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

    void bareRoomEvent(int i)
    {
        const int rows = bareSorted_.rowCount();
        const QModelIndex at
            = bareSorted_.mapToSource(bareSorted_.index(rows - 1 - (i * 37) % (rows / 2), 0));
        const QString title = bareModel_.Text(at.row()).section(QLatin1Char('\n'), 0, 0);
        bareModel_.Replace(at.row(), title + QStringLiteral("\nA new message %1").arg(i), ++bareClock_);
        bare_->viewport()->repaint();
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

        QVector<QString> texts;
        QVector<qint64> times;
        for (const room_item_info& r : list_->Model()->Rows()) {
            if (r.team == kTeam) {
                texts.append(bareText(r));
                times.append(r.created);
            }
        }
        bareModel_.Reset(texts, times);
        bareSorted_.setSourceModel(&bareModel_);
        bareSorted_.setSortRole(BareTextModel::SortRole);
        bareSorted_.setDynamicSortFilter(true);
        bareSorted_.sort(0, Qt::DescendingOrder);
        bare_ = std::make_unique<QListView>();
        bare_->setModel(&bareSorted_);
        // As many rows on a screen as the room list shows.
        bare_->setGridSize(QSize(list_->View()->viewport()->width(), DpiScaled(70)));
        bare_->resize(list_->View()->viewport()->size());
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        bare_->doItemsLayout();
        bare_->viewport()->repaint();
    }

    void cleanupTestCase()
    {
        delete list_;
        list_ = nullptr;
    }

    void roomEventOn5000Rooms()
    {
        PairedRuns runs(QStringLiteral("room list: a live room event on 5,000 rooms (update, sort, paint)"),
                        QStringLiteral("within 1.5x"));
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { roomEvent(next_++); }); },
            [this] { return PairedRuns::TimeMs([this] { bareRoomEvent(bareNext_++); }); });
        runs.Report();
    }

    void paintOneScreen()
    {
        RoomListView* view = list_->View();
        view->scrollToTop();
        bare_->scrollToTop();
        PairedRuns runs(QStringLiteral("room list: one screen painted"), QStringLiteral("within 1.5x"));
        runs.Run(
            200, [view] { return PairedRuns::TimeMs([view] { view->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        runs.Report();
    }
};

QTEST_MAIN(BenchRoomList)
#include "bench_roomlist.moc"
