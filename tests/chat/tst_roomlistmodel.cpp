// The room list's rows: de-duplication, order, pinning, removal, the
// keyboard-search summary and partial updates through the update mask.

#include "TestMain.h"
#include "chat/RoomListModel.h"
#include "org/TeamPool.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Fills the fields the tests sort and filter by and leaves the rest at the record's defaults.
// duplicateRoomIsIgnored relies on that: the name of a room built here is empty.
room_item_info row(qint64 room, qint64 created, int newcount = 0, bool pinned = false, qint64 team = 1)
{
    room_item_info r;
    r.team = team;
    r.room = room;
    r.created = created;
    r.newcount = newcount;
    r.pinstate = pinned;
    return r;
}

// Reads the stored rows directly, so a comparison with it shows the model's own order and not what
// a view makes of it.
QVector<qint64> idsInOrder(const RoomListModel& model)
{
    QVector<qint64> ids;
    for (const room_item_info& r : model.Rows())
        ids.append(r.room);
    return ids;
}

} // namespace

// addColumn() and QFETCH carry their values through Qt's meta-type system, so this vector type has
// to be declared, and at global scope. QVector<qint64> needs no such line, because Qt covers
// vectors of its built-in types.
Q_DECLARE_METATYPE(QVector<room_item_info>)

class TestRoomListModel : public QObject
{
    Q_OBJECT

private slots:
    // The second record differs in time, unread count and name. The first one has to win whole:
    // appending a known id neither adds a row nor merges fields into the old one.
    void duplicateRoomIsIgnored()
    {
        RoomListModel model;
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
        model.AppendRoom(row(10, 100));
        room_item_info other = row(10, 999, 5);
        other.name = QStringLiteral("Another");
        model.AppendRoom(other);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(model.FindRoom(10)->created, qint64(100));
        QVERIFY(model.FindRoom(10)->name.isEmpty());
        // A valid index as parent has no children: the model is a flat list, and a non-zero count
        // here would make it look like a tree.
        QCOMPARE(model.rowCount(model.index(0)), 0);
    }

    // Pinned first (unordered among themselves), then unread, then newest.
    void order_data()
    {
        QTest::addColumn<QVector<room_item_info>>("rows");
        QTest::addColumn<QVector<qint64>>("expected");
        QTest::newRow("newest first") << QVector<room_item_info> { row(1, 100), row(2, 300), row(3, 200) }
                                      << QVector<qint64> { 2, 3, 1 };
        // Room 2 is 800 older than room 1, but its three unread messages count for more than the
        // time.
        QTest::newRow("unread above newer read")
            << QVector<room_item_info> { row(1, 900), row(2, 100, 3) } << QVector<qint64> { 2, 1 };
        // Room 3 is the oldest and has nothing unread, so only its pin can bring it to the front.
        // Room 2 follows for its unread messages, then room 1.
        QTest::newRow("pinned above both")
            << QVector<room_item_info> { row(1, 900), row(2, 100, 3), row(3, 50, 0, true) }
            << QVector<qint64> { 3, 2, 1 };
        // With equal unread counts the time decides, 300 before 100. The newest room of all, 999,
        // still comes last because it is read.
        QTest::newRow("unread rooms by time")
            << QVector<room_item_info> { row(1, 100, 1), row(2, 300, 1), row(3, 999) }
            << QVector<qint64> { 2, 1, 3 };
        // Times compare as unsigned: a wrapped value counts as the newest.
        QTest::newRow("unsigned times") << QVector<room_item_info> { row(1, 100), row(2, -1) }
                                        << QVector<qint64> { 2, 1 };
    }

    void order()
    {
        QFETCH(QVector<room_item_info>, rows);
        QFETCH(QVector<qint64>, expected);
        RoomListModel model;
        for (const room_item_info& r : rows)
            model.AppendRoom(r);
        // Appending keeps the order of arrival; the rows are put in order only here.
        model.Sort();
        QCOMPARE(idsInOrder(model), expected);
        // Two pinned rooms compare as equal in both directions, although their times and unread
        // counts differ. If LessThan() said true both ways it would be no valid ordering for a
        // sort algorithm.
        QVERIFY(!RoomListModel::LessThan(row(1, 1, 0, true), row(2, 2, 5, true)));
        QVERIFY(!RoomListModel::LessThan(row(2, 2, 5, true), row(1, 1, 0, true)));
    }

    void sortAnnouncesEveryRowAndEmptyNothing()
    {
        RoomListModel model;
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        // With no rows there is no first or last index to announce, so an empty model has to stay
        // silent.
        model.Sort();
        QCOMPARE(changed.count(), 0);
        QCOMPARE(model.rowCount(), 0);
        model.AppendRoom(row(1, 200));
        model.AppendRoom(row(2, 100));
        model.Sort();
        // One signal spans rows 0 to 1, even though 200 before 100 was already the right order.
        // Views therefore repaint after a sort that moved nothing.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 1);
        // Already in order: no new layout.
        QCOMPARE(layout.count(), 0);
    }

    // A new order moves the selection, the current row and every other
    // persistent index with their rooms, not their row numbers.
    void sortKeepsPersistentIndexesOnTheirRooms()
    {
        RoomListModel model;
        for (const room_item_info& r : { row(1, 300), row(2, 200), row(3, 100) })
            model.AppendRoom(r);
        model.Sort();
        QItemSelectionModel selection(&model);
        selection.setCurrentIndex(model.IndexOfRoom(2), QItemSelectionModel::ClearAndSelect);
        // A persistent index follows its row only if the model updates it during the layout
        // change. Left alone it would still say row 2, which holds room 2 after the sort below.
        const QPersistentModelIndex third(model.IndexOfRoom(3));
        QSignalSpy about(&model, &QAbstractItemModel::layoutAboutToBeChanged);
        QSignalSpy layout(&model, &QAbstractItemModel::layoutChanged);
        // Writing through the pointer tells the model nothing; the unread message takes effect in
        // Sort(), which lifts room 3 from the last row to the first.
        model.FindRoom(3)->newcount = 1;
        model.Sort();
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 3, 1, 2 }));
        // The two signals must come as one pair around the move, since views and selection models
        // save their state on the first and restore it on the second.
        QCOMPARE(about.count(), 1);
        QCOMPARE(layout.count(), 1);
        QCOMPARE(selection.selectedIndexes(), QModelIndexList { model.IndexOfRoom(2) });
        QCOMPARE(selection.currentIndex(), model.IndexOfRoom(2));
        QCOMPARE(model.RoomAt(third)->room, qint64(3));

        // Pinning moves the row in one step: it stays selected.
        selection.setCurrentIndex(model.IndexOfRoom(2), QItemSelectionModel::ClearAndSelect);
        // Removing the row and inserting it again would also give the right order, but a selection
        // model drops removed rows. No rowsRemoved signal may appear.
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.SetPinned(2, true);
        // Room 2 leads by its pin, room 3 follows with its unread message, and room 1 is last
        // although it is the newest.
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 2, 3, 1 }));
        QCOMPARE(removed.count(), 0);
        QCOMPARE(selection.selectedIndexes(), QModelIndexList { model.IndexOfRoom(2) });
        QCOMPARE(model.RoomAt(third)->room, qint64(3));
    }

    void pinMovesToFrontAndUnpinSortsAtOnce()
    {
        RoomListModel model;
        model.AppendRoom(row(1, 300));
        model.AppendRoom(row(2, 200));
        model.AppendRoom(row(3, 100));
        model.Sort();
        // No Sort() call follows: SetPinned() itself has to leave the rows in their new order,
        // here the oldest room in front.
        model.SetPinned(3, true);
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 3, 1, 2 }));
        QVERIFY(model.FindRoom(3)->pinstate);
        // Without its pin room 3 falls back to its place by time: 300, 200, 100.
        model.SetPinned(3, false);
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 1, 2, 3 }));
        QVERIFY(!model.FindRoom(3)->pinstate);
    }

    void pinOfAnUnknownRoomChangesNothing()
    {
        RoomListModel model;
        model.AppendRoom(row(1, 100));
        model.AppendRoom(row(2, 200));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        QSignalSpy moved(&model, &QAbstractItemModel::rowsRemoved);
        model.SetPinned(99, true);
        // Room 2 is newer, so a sort would have put it first. The order of arrival shows that an
        // unknown id returns before any sorting.
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 1, 2 }));
        QCOMPARE(changed.count() + moved.count(), 0);
    }

    void removeTeamRoomsKeepsOtherTeams()
    {
        RoomListModel model;
        // The three rooms of team 2 lie next to each other on purpose: a loop that steps forward
        // after each removal would skip the neighbour that moved up.
        model.AppendRoom(row(1, 100, 0, false, 1));
        model.AppendRoom(row(2, 100, 0, false, 2));
        model.AppendRoom(row(3, 100, 0, false, 2));
        model.AppendRoom(row(4, 100, 0, false, 2));
        model.AppendRoom(row(5, 100, 0, false, 1));
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        model.RemoveTeamRooms(2);
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 1, 5 }));
        // Each removed row is announced by itself, three signals and not one for the whole range.
        QCOMPARE(removed.count(), 3);
        // Neither a team without rooms nor an unknown room id changes the count.
        model.RemoveTeamRooms(7);
        model.RemoveRoom(42);
        QCOMPARE(model.rowCount(), 2);
        model.RemoveRoom(1);
        QCOMPARE(idsInOrder(model), (QVector<qint64> { 5 }));
    }

    void lookups()
    {
        RoomListModel model;
        // Rooms 1 and 2 share team and user 7, so only the type separates them; room 3 differs
        // from room 2 by its team. The arguments of FindRoomWithUser() are team, user and type.
        room_item_info a = row(1, 100);
        a.roomtype = 2;
        a.users = { 7, 8 };
        room_item_info b = row(2, 100);
        b.roomtype = 1;
        b.users = { 7 };
        room_item_info c = row(3, 100, 0, false, 2);
        c.roomtype = 1;
        c.users = { 7 };
        model.AppendRoom(a);
        model.AppendRoom(b);
        model.AppendRoom(c);
        QCOMPARE(model.FindRoomWithUser(1, 7, 1)->room, qint64(2));
        QCOMPARE(model.FindRoomWithUser(2, 7, 1)->room, qint64(3));
        // User 8 is in room 1 only, and that room has type 2, so asking for type 1 finds nothing.
        QCOMPARE(model.FindRoomWithUser(1, 8, 1), nullptr);
        QCOMPARE(model.IndexOfRoom(3).row(), 2);
        QVERIFY(!model.IndexOfRoom(9).isValid());
        QCOMPARE(model.RoomAt(model.index(1))->room, qint64(2));
        QCOMPARE(model.RoomAt(QModelIndex()), nullptr);
        QCOMPARE(model.FindRoom(9), nullptr);
    }

    void summaryText_data()
    {
        QTest::addColumn<int>("msgtype");
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<QString>("start");
        // The expected text stops at the opening bracket, because what follows depends on the time
        // of the run. The test checks only that a closing bracket ends it.
        QTest::newRow("text") << 1 << "Lunch?" << false << qint64(7) << "Kim:\nLunch?\n(";
        QTest::newRow("cut text") << 1 << "A long" << true << qint64(7) << "Kim:\nA long...\n(";
        QTest::newRow("file") << 2 << "ignored" << false << qint64(7) << "Kim:\nplan.pdf\n(";
        // A sender the pool does not know leaves the name empty but keeps the colon and the line
        // break.
        QTest::newRow("unknown sender") << 1 << "Hi" << false << qint64(99) << ":\nHi\n(";
    }

    void summaryText()
    {
        QFETCH(int, msgtype);
        QFETCH(QString, content);
        QFETCH(bool, cut);
        QFETCH(qint64, sender);
        QFETCH(QString, start);
        user_info kim;
        kim.teamIndex = 1;
        kim.index = 7;
        kim.name = QStringLiteral("Kim");
        // The pool is shared by the whole process, and the name is looked up by team and user;
        // team 1 matches the default team of row().
        TeamPool::instance()->AddUser(kim);
        RoomListModel model;
        room_item_info r = row(1, QDateTime::currentSecsSinceEpoch());
        r.msgtype = msgtype;
        r.content = content;
        r.isTruncated = cut;
        r.user = sender;
        r.file.name = QStringLiteral("plan.pdf");
        model.AppendRoom(r);
        const QString text = model.data(model.index(0)).toString();
        QVERIFY2(text.startsWith(start), qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char(')')));
        QVERIFY(!model.data(model.index(0), Qt::DecorationRole).isValid());
        // Row 3 lies past the single row, so its index is invalid and data() has to cope with
        // that.
        QVERIFY(!model.data(model.index(3)).isValid());
    }

    // Each bit copies exactly its fields; the record's mask is cleared.
    void partialUpdate_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("changed");
        QTest::newRow("none") << 0 << QStringList {};
        QTest::newRow("id") << int(ROOM_FIELD_ID) << QStringList { "room" };
        QTest::newRow("time") << int(ROOM_FIELD_TIME) << QStringList { "created" };
        QTest::newRow("last message") << int(ROOM_FIELD_LAST_MSG) << QStringList { "msg", "user" };
        QTest::newRow("content") << int(ROOM_FIELD_CONTENT) << QStringList { "content", "file" };
        QTest::newRow("type") << int(ROOM_FIELD_MSG_TYPE) << QStringList { "msgtype" };
        QTest::newRow("unread") << int(ROOM_FIELD_UNREAD) << QStringList { "newcount", "newmsg" };
        QTest::newRow("name") << int(ROOM_FIELD_NAME) << QStringList { "name" };
        QTest::newRow("state") << int(ROOM_FIELD_STATE) << QStringList { "state" };
        QTest::newRow("users") << int(ROOM_FIELD_USERS) << QStringList { "users" };
        QTest::newRow("pin") << int(ROOM_FIELD_PIN) << QStringList { "pinstate" };
        // The combined mask covers unread counts, name, state, members and pin. The time and the
        // last message stay as they were.
        QTest::newRow("chat header") << int(ROOM_FIELD_CHAT_HEADER)
                                     << QStringList { "newcount", "newmsg", "name", "state", "users", "pinstate" };
        QTest::newRow("all") << int(ROOM_FIELD_ALL)
                             << QStringList { "room",    "created", "msg",   "user",  "content",  "file", "msgtype",
                                              "newcount", "newmsg", "name", "state", "users", "pinstate" };
    }

    void partialUpdate()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, changed);
        RoomListModel model;
        model.AppendRoom(row(1, 100));
        // Each value below has to differ from what the target holds, or a copied field would look
        // untouched. That is why state is 0 here.
        room_item_info update;
        update.team = 5; // never copied
        update.room = 2;
        update.created = 200;
        update.msg = 3;
        update.user = 4;
        update.content = QStringLiteral("new");
        update.file.name = QStringLiteral("f.txt");
        update.msgtype = 2;
        update.newcount = 6;
        update.newmsg = 7;
        update.name = QStringLiteral("Room");
        update.state = 0;
        update.users = { 8 };
        update.pinstate = true;
        update.alert = true; // never copied
        update.update_mask = mask;
        room_item_info* target = model.FindRoom(1);
        QVERIFY(target);
        // A copy, because ApplyUpdate() writes into the row the pointer refers to.
        const room_item_info before = *target;
        target->ApplyUpdate(update);
        // ApplyUpdate() clears the mask of the record it was given, so applying the same record
        // again would copy nothing until a new mask is set.
        QCOMPARE(update.update_mask, 0);
        const room_item_info& t = *target;
        // Passes when a listed field changed or an unlisted one did not. QVERIFY2 returns only
        // from the lambda, so after a failure the remaining fields are still checked and reported.
        const auto check = [&](const char* field, bool same) {
            QVERIFY2(same != changed.contains(QLatin1String(field)), field);
        };
        check("room", t.room == before.room);
        check("created", t.created == before.created);
        check("msg", t.msg == before.msg);
        check("user", t.user == before.user);
        check("content", t.content == before.content);
        check("file", t.file.name == before.file.name);
        check("msgtype", t.msgtype == before.msgtype);
        check("newcount", t.newcount == before.newcount);
        check("newmsg", t.newmsg == before.newmsg);
        check("name", t.name == before.name);
        check("state", t.state == before.state);
        check("users", t.users == before.users);
        check("pinstate", t.pinstate == before.pinstate);
        QCOMPARE(t.team, before.team);
        QCOMPARE(t.alert, before.alert);
    }
};


// The class has Q_OBJECT in a source file, so moc's output must be included after it, or its
// meta-object would be undefined.
ZENTRO_TEST_MAIN(TestRoomListModel)
#include "tst_roomlistmodel.moc"
