// The demo service's chat routes against the real client calls: a write is
// seen by the next read and pushes its event to the room's members.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "demo/DemoChatRoutes.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kDemoId = 1001;
constexpr qint64 kTeam = 1;
constexpr qint64 kTeamRoom = 5002; // 1001, 1002, 1011, 1012, 1027
constexpr qint64 kOtherTeamUser = 1031;

QVector<qint64> idsOf(const QVector<msg_info>& msgs)
{
    QVector<qint64> ids;
    for (const msg_info& m : msgs)
        ids << m.msg;
    return ids;
}

} // namespace

class TestDemoChat : public DemoClientTest
{
    Q_OBJECT
public:
    TestDemoChat() : DemoClientTest({ 1002, 1011, 1012, 1027 }) { }

private:
    qint64 send(qint64 room, const QString& text)
    {
        struct Kept
        {
            bool done = false;
            post_message_Ret record;
        } kept;
        post_message_Arg arg;
        arg.room = room;
        arg.content = text;
        const bool sent = client_->post_message(arg, &kept, [](void* data, post_message_Ret* r) {
            static_cast<Kept*>(data)->record.result = r->result;
            static_cast<Kept*>(data)->record.msg = r->msg;
            static_cast<Kept*>(data)->done = true;
        });
        if (!sent)
            return 0;
        QElapsedTimer timer;
        timer.start();
        while (!kept.done && timer.elapsed() < 10000)
            QTest::qWait(5);
        return kept.record.result == 0 ? kept.record.msg : 0;
    }

    get_messages_Ret page(qint64 room, int count, int direction, qint64 anchor)
    {
        get_messages_Arg arg;
        arg.room = room;
        arg.pageSize = count;
        arg.direction = direction;
        arg.startMsg = anchor;
        arg.team = kTeam;
        return answer(*client_, &Zentroapi::get_messages, arg);
    }

    get_room_Ret room(qint64 id)
    {
        get_room_Arg arg;
        arg.room = id;
        return answer(*client_, &Zentroapi::get_room, arg);
    }

    QVector<qint64> roomIds(int selection)
    {
        get_rooms_Arg arg;
        arg.type = selection;
        QVector<qint64> ids;
        for (const room_info& r : answer(*client_, &Zentroapi::get_rooms, arg).rooms)
            ids << r.room;
        return ids;
    }

private slots:
    void sendThenRead()
    {
        const qint64 sent = send(kTeamRoom, "Ship it on Friday?");
        QVERIFY(sent != 0);
        const get_messages_Ret newest = page(kTeamRoom, 20, 0, 0);
        QCOMPARE(newest.result, 0);
        QVERIFY(!newest.msgs.isEmpty());
        const msg_info& m = newest.msgs.first();
        QCOMPARE(m.msg, sent);
        QCOMPARE(m.user, kDemoId);
        QCOMPARE(m.type, 1);
        QCOMPARE(m.content, QString("Ship it on Friday?"));
        QVERIFY(!m.isTruncated);
        QCOMPARE(m.room, kTeamRoom);
        QCOMPARE(m.team, kTeam);
        // Every other member hears of it.
        for (qint64 member : { 1002, 1011, 1012, 1027 }) {
            const QList<QJsonObject> events = demo_->events().queued(member);
            QVERIFY2(TypesOf(events).contains("chat.message"), qPrintable(QString::number(member)));
            QCOMPARE(qint64(events.last().value("chat").toObject().value("msg").toDouble()), sent);
        }
    }

    void paging_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("anchor"); // index into the room's messages, -1 for none
        QTest::addColumn<QVector<int>>("expected"); // indexes, in the order the client keeps
        QTest::newRow("newest two") << 2 << 0 << -1 << QVector<int> { 4, 3 };
        QTest::newRow("older than the fourth") << 2 << 1 << 3 << QVector<int> { 2, 1 };
        QTest::newRow("older, more than there are") << 10 << 1 << 1 << QVector<int> { 0 };
        QTest::newRow("newer than the second, in order") << 2 << 2 << 1 << QVector<int> { 2, 3 };
        QTest::newRow("newer than the newest") << 5 << 2 << 4 << QVector<int>();
    }

    void paging()
    {
        QFETCH(int, count);
        QFETCH(int, direction);
        QFETCH(int, anchor);
        QFETCH(QVector<int>, expected);
        QVector<qint64> ids = idsOf(page(kTeamRoom, 100, 0, 0).msgs); // newest first
        std::reverse(ids.begin(), ids.end());
        ids << send(kTeamRoom, "four") << send(kTeamRoom, "five");
        // The seed's three and the two just sent.
        QCOMPARE(ids.size(), 5);
        const get_messages_Ret r = page(kTeamRoom, count, direction, anchor < 0 ? 0 : ids.at(anchor));
        QCOMPARE(r.result, 0);
        QVector<qint64> want;
        for (int i : expected)
            want << ids.at(i);
        QCOMPARE(idsOf(r.msgs), want);

        get_messages_count_Arg counting;
        counting.room = kTeamRoom;
        counting.msg = ids.at(1);
        QCOMPARE(answer(*client_, &Zentroapi::get_messages_count, counting).cnt, qint64(3));
    }

    void readRanges()
    {
        const qint64 sent = send(kTeamRoom, "anyone?");
        get_messages_status_Arg arg;
        arg.room = kTeamRoom;
        get_messages_status_Ret r = answer(*client_, &Zentroapi::get_messages_status, arg);
        QCOMPARE(r.result, 0);
        QVERIFY(!r.counts.isEmpty());
        // Nobody else has read the new message yet.
        QCOMPARE(r.counts.last().msgend, sent);
        QCOMPARE(r.counts.last().msgstart, sent);
        QCOMPARE(r.counts.last().cnt, 4u);
        demo_->store().markRead(kTeamRoom, 1011, sent);
        r = answer(*client_, &Zentroapi::get_messages_status, arg);
        QCOMPARE(r.counts.last().cnt, 3u);
        // Confirming reads the room for the user: the others hear of it.
        arg.readConfirm = true;
        r = answer(*client_, &Zentroapi::get_messages_status, arg);
        QCOMPARE(r.result, 0);
        QVERIFY(TypesOf(demo_->events().queued(1011)).contains("chat.message"));
    }

    void roomLifetime()
    {
        post_room_Arg make;
        make.team = kTeam;
        make.users = { 1011, 1012 };
        make.name = "Release crew";
        const post_room_Ret made = answer(*client_, &Zentroapi::post_room, make);
        QCOMPARE(made.result, 0);
        QVERIFY(made.room != 0);
        QVERIFY(roomIds(0).contains(made.room));
        QVERIFY(TypesOf(demo_->events().queued(1011)).contains("chat.join"));
        get_room_Ret r = room(made.room);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.room.name, QString("Release crew"));
        QCOMPARE(r.room.roomtype, 2);
        QCOMPARE(r.room.users, (QVector<qint64> { kDemoId, 1011, 1012 }));

        post_room_join_Arg invite;
        invite.room = made.room;
        invite.users = { 1027 };
        QCOMPARE(answer(*client_, &Zentroapi::post_room_join, invite).result, 0);
        QVERIFY(room(made.room).room.users.contains(1027));
        // The invitation is a message of its own.
        const msg_info joined = page(made.room, 1, 0, 0).msgs.value(0);
        QCOMPARE(joined.type, 3);
        QCOMPARE(joined.users, QVector<qint64> { 1027 });

        put_room_Arg rename;
        rename.room = made.room;
        rename.name = "Launch crew";
        rename.alert = 0;
        QCOMPARE(answer(*client_, &Zentroapi::put_room, rename).result, 0);
        r = room(made.room);
        QCOMPARE(r.room.name, QString("Launch crew"));
        QVERIFY(!r.room.alert);
        QVERIFY(TypesOf(demo_->events().queued(1012)).contains("chat.room"));

        put_room_pin_Arg pin;
        pin.room = made.room;
        pin.pin = true;
        QCOMPARE(answer(*client_, &Zentroapi::put_room_pin, pin).result, 0);
        QVERIFY(room(made.room).room.pinstate);

        delete_force_room_Arg prune;
        prune.room = made.room;
        prune.users = { 1012 };
        QCOMPARE(answer(*client_, &Zentroapi::delete_force_room, prune).result, 0);
        QVERIFY(!room(made.room).room.users.contains(1012));
        QVERIFY(TypesOf(demo_->events().queued(1012)).contains("chat.forcedetach"));

        delete_room_Arg leave;
        leave.room = made.room;
        leave.name = "Launch crew";
        QCOMPARE(answer(*client_, &Zentroapi::delete_room, leave).result, 0);
        QVERIFY(!roomIds(0).contains(made.room));
        QVERIFY(roomIds(1).contains(made.room));
        QVERIFY(roomIds(2).contains(made.room));
        QCOMPARE(room(made.room).room.state, 0);
        QVERIFY(TypesOf(demo_->events().queued(1011)).contains("chat.detach"));
    }

    void refusals()
    {
        post_room_Arg make;
        make.team = kTeam;
        make.users = { 1011, kOtherTeamUser };
        const post_room_Ret r = answer(*client_, &Zentroapi::post_room, make);
        QCOMPARE(r.result, 403);
        QCOMPARE(r.invalid_users, QVector<qint64> { kOtherTeamUser });

        post_room_join_Arg invite;
        invite.room = kTeamRoom;
        for (qint64 id = 1003; id < 1003 + DemoChatRoutes::MaxRoomUsers; ++id)
            invite.users << id;
        const post_room_join_Ret full = answer(*client_, &Zentroapi::post_room_join, invite);
        QCOMPARE(full.result, 413);
        QCOMPARE(full.max_usercount, DemoChatRoutes::MaxRoomUsers);

        get_room_Arg foreign;
        foreign.room = 424242;
        QCOMPARE(answer(*client_, &Zentroapi::get_room, foreign).result, 404);
    }

    void deleting()
    {
        const qint64 first = send(kTeamRoom, "typo");
        const qint64 second = send(kTeamRoom, "private note to self");
        delete_message_Arg everyone;
        everyone.room = kTeamRoom;
        everyone.msg = first;
        everyone.scope = 1;
        QCOMPARE(answer(*client_, &Zentroapi::delete_message, everyone).result, 0);
        QVERIFY(TypesOf(demo_->events().queued(1027)).contains("chat.retrieve"));
        delete_message_Arg mine = everyone;
        mine.msg = second;
        mine.scope = 0;
        QCOMPARE(answer(*client_, &Zentroapi::delete_message, mine).result, 0);
        const get_messages_Ret r = page(kTeamRoom, 5, 0, 0);
        QVERIFY(!idsOf(r.msgs).contains(second));
        QCOMPARE(r.msgs.first().msg, first);
        QCOMPARE(r.msgs.first().type, 5);
        QVERIFY(r.msgs.first().content.isEmpty());

        delete_messages_all_Arg all;
        all.room = kTeamRoom;
        QCOMPARE(answer(*client_, &Zentroapi::delete_messages_all, all).result, 0);
        QVERIFY(page(kTeamRoom, 5, 0, 0).msgs.isEmpty());
    }

    void searchAndBackup()
    {
        const qint64 sent = send(kTeamRoom, "The Release notes are done");
        get_message_search_Arg search;
        search.team = kTeam;
        search.pageSize = 20;
        search.query = "release";
        search.type = 2;
        const get_message_search_Ret hits = answer(*client_, &Zentroapi::get_message_search, search);
        QCOMPARE(hits.result, 0);
        QVERIFY(hits.msgs.size() >= 2);
        QCOMPARE(hits.msgs.first().msg, sent);
        QCOMPARE(hits.msgs.first().room, kTeamRoom);
        QCOMPARE(hits.msgs.first().name, QString("Desktop team"));

        get_room_backup_Arg backup;
        backup.room = kTeamRoom;
        backup.count = 100;
        const get_room_backup_Ret lines = answer(*client_, &Zentroapi::get_room_backup, backup);
        QCOMPARE(lines.result, 0);
        QCOMPARE(lines.msgs.size(), 4);
        QCOMPARE(lines.msgs.last().msg, sent);
        QVERIFY(!lines.msgs.last().username.isEmpty());
        QCOMPARE(lines.msgs.first().content, QString("Release candidate is up for testing."));
        backup.start = lines.msgs.at(1).msg;
        QCOMPARE(answer(*client_, &Zentroapi::get_room_backup, backup).msgs.size(), 2);
    }
};

QTEST_MAIN(TestDemoChat)
#include "tst_demochat.moc"
