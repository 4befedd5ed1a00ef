// The demo service's chat routes against the real client calls: a write is
// seen by the next read and pushes its event to the room's members; the
// seeded rooms of both teams; the colleague, the group writer and the bot
// driven by their timers.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/team_records.h"
#include "api/records/vote_records.h"
#include "demo/DemoChatRoutes.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <memory>

namespace {

// client_ acts as this user: posted messages come back with this author, and room member lists
// leave this id out because the reader isn't listed.
constexpr qint64 kDemoId = 1001;
constexpr qint64 kTeam = 1;
constexpr qint64 kTeamRoom = 5002; // 1001, 1002, 1011, 1012, 1027
// Named among a new room's users, this id makes post_room answer 403 and comes back in
// invalid_users.
constexpr qint64 kOtherTeamUser = 1031;
constexpr qint64 kColleagueRoom = 5001; // 1001 and the colleague 1002
constexpr qint64 kColleague = 1002;
constexpr qint64 kNamelessGroup = 5006; // 1001 and 1013 to 1023; 1013 writes now and then
constexpr qint64 kGroupWriter = 1013;
constexpr qint64 kLeftRoom = 5008;
constexpr qint64 kUnreadRoom = 5009; // 1001, 1007, 1008, 1009: 150 unread
constexpr qint64 kBotRoom = 5010; // 1001 and the bot
constexpr qint64 kBot = 1050;
constexpr qint64 kLongRoom = 5011; // 1001, 1003, 1004, 1005, 1011: one seeded message and 100,000 generated
// The seeded message plus the 100,000 generated ones, so places in the long room run from 0 to
// kLongCount - 1, which is 100000.
constexpr int kLongCount = 100001;

// Keeps the order of the messages, so comparing two such lists checks the order of a page as well
// as its content. An empty page gives an empty list.
QVector<qint64> idsOf(const QVector<msg_info>& msgs)
{
    QVector<qint64> ids;
    for (const msg_info& m : msgs)
        ids << m.msg;
    return ids;
}

} // namespace

// Every test acts through client_ and then checks the outcome in two places: a fresh read through
// the same client, and the events queued in demo_ for the other members. Some steps go straight to
// demo_->store() or demo_->colleague() where no client call of the demo user could cause them. The
// expected counts start from the seeded rooms; paging, for one, needs exactly three messages in
// the team room at the start of each of its rows.
class TestDemoChat : public DemoClientTest
{
    Q_OBJECT
public:
    // These are the ids, besides the demo user's own, whose queued events the tests below read.
    // Keep the list in step when a test looks at another member's queue.
    TestDemoChat() : DemoClientTest({ 1002, 1011, 1012, 1027, 1003, 1004, 1007, 1008, 1009, 1014 }) { }

private:
    // Returns 0 both for a refusal and for a call that got no answer, so a caller can only test
    // for nonzero. Tests that need the refusal's code call post() instead.
    qint64 send(qint64 room, const QString& text)
    {
        post_message_Arg arg;
        arg.room = room;
        arg.content = text;
        const post_message_Ret r = post(arg);
        return r.result == 0 ? r.msg : 0;
    }

    // The post's result and the new message's id; result -1 when it never answered.
    post_message_Ret post(post_message_Arg arg)
    {
        // The callback is a plain function without captures, so the state it fills travels through
        // the data pointer.
        struct Kept
        {
            bool done = false;
            post_message_Ret record;
        } kept;
        // Set before the call, so that a call that can't be sent and a wait that runs out both
        // report -1 and can't be mistaken for a success, which is 0.
        kept.record.result = -1;
        // Only result and msg are copied out of the answer; other fields of the returned record
        // keep their defaults. done goes up last, after both values are in place.
        const bool sent = client_->post_message(arg, &kept, [](void* data, post_message_Ret* r) {
            static_cast<Kept*>(data)->record.result = r->result;
            static_cast<Kept*>(data)->record.msg = r->msg;
            static_cast<Kept*>(data)->done = true;
        });
        if (!sent)
            return kept.record;
        QElapsedTimer timer;
        timer.start();
        // qWait runs the event loop, so the answer can arrive while this loop waits. Without it
        // the thread would block and done would stay false until the 20 seconds are over.
        while (!kept.done && timer.elapsed() < 20000)
            QTest::qWait(5);
        return kept.record;
    }

    // Direction 0 asks for the newest messages and takes anchor 0, 1 for those older than the
    // anchor, 2 for those newer; the anchor itself is not part of the page. Directions 0 and 1
    // give the newest first, direction 2 the oldest first, so first() means a different end of the
    // page depending on the direction.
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

    // Hands back the whole answer and not just the record, since several tests are about its
    // result: 404 for a room that is unknown or gone.
    get_room_Ret room(qint64 id)
    {
        get_room_Arg arg;
        arg.room = id;
        return answer(*client_, &Zentroapi::get_room, arg);
    }

    // Selection 0 gives the active rooms, 1 the rooms the user has left, 2 both. The result code
    // isn't looked at here, so a test that expects a room to be absent does well to have a checked
    // call beside it.
    QVector<qint64> roomIds(int selection)
    {
        get_rooms_Arg arg;
        arg.type = selection;
        QVector<qint64> ids;
        for (const room_info& r : answer(*client_, &Zentroapi::get_rooms, arg).rooms)
            ids << r.room;
        return ids;
    }

    // The newest message of the room as the client reads it.
    msg_info newest(qint64 id) { return page(id, 1, 0, 0).msgs.value(0); }

    // JSON numbers are doubles, so the id is converted back to an integer; that is exact up to
    // 2^53. An event without a chat object or without msg gives 0, which no comparison with a
    // posted message's id matches.
    static qint64 msgOfEvent(const QJsonObject& event)
    {
        return qint64(event.value("chat").toObject().value("msg").toDouble());
    }

    // The events of that type queued for the user.
    QList<QJsonObject> eventsOf(qint64 user, const QString& type)
    {
        // Keeps the order of the queue, which is why callers take last() for the most recent
        // event. Reading doesn't empty the queue: readingPushesToMembers finds the same single
        // event on its second look.
        QList<QJsonObject> list;
        for (const QJsonObject& e : demo_->events().queued(user)) {
            if (e.value("type").toString() == type)
                list << e;
        }
        return list;
    }

private slots:
    void sendThenRead()
    {
        const qint64 sent = send(kTeamRoom, "Ship it on Friday?");
        QVERIFY(sent != 0);
        const get_messages_Ret newest = page(kTeamRoom, 20, 0, 0);
        QCOMPARE(newest.result, 0);
        QVERIFY(!newest.msgs.isEmpty());
        // Safe to take only after the check for an empty list above, since QVERIFY leaves the test
        // when it fails.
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
            // The event must be the last one queued, not merely present, so this also fails if
            // anything else is pushed to a member after the message.
            QCOMPARE(qint64(events.last().value("chat").toObject().value("msg").toDouble()), sent);
        }
    }

    // Qt Test runs paging() once for each row added here. The indexes count from the oldest
    // message: 0 to 2 are seeded, 3 and 4 are sent by the test. "Older than the fourth" thus
    // anchors at 3 and expects 2 then 1, going back in time, while "newer than the second" anchors
    // at 1 and expects 2 then 3.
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
        // A page of 100 is more than the room holds, so this reads the whole room. It is reversed
        // next because the expected indexes run from oldest to newest.
        QVector<qint64> ids = idsOf(page(kTeamRoom, 100, 0, 0).msgs); // newest first
        std::reverse(ids.begin(), ids.end());
        // The order of the two sends matters, as index 3 has to be the older one. C++17 evaluates
        // the operands of << from left to right.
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
        // The count covers the messages after the given one and leaves that one out: of five
        // messages, those after index 1 are 2, 3 and 4, which makes 3.
        QCOMPARE(answer(*client_, &Zentroapi::get_messages_count, counting).cnt, qint64(3));
    }

    // Each range tells how many members have still to read its messages. The team room has five
    // members; for a message just sent by one of them that is 4, and it drops to 3 once 1011 has
    // read it.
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
        // Goes straight to the store, so 1011 reads the room without having to be signed in as the
        // acting user.
        demo_->store().markRead(kTeamRoom, 1011, sent);
        r = answer(*client_, &Zentroapi::get_messages_status, arg);
        QCOMPARE(r.counts.last().cnt, 3u);
        // Confirming reads the room for the user: the others hear of it.
        arg.readConfirm = true;
        r = answer(*client_, &Zentroapi::get_messages_status, arg);
        QCOMPARE(r.result, 0);
        QVERIFY(TypesOf(demo_->events().queued(1011)).contains("chat.message"));
    }

    // Takes one room through its whole life, so each step leans on the state left by the one
    // before: 1027 is invited, 1012 removed, and only 1011 and 1027 remain when the user leaves.
    // Moving a step changes what the later checks may expect.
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
        // Room type 2 is a group; the seeded rows below use 1 for one-to-one and 0 for the user's
        // own room.
        QCOMPARE(r.room.roomtype, 2);
        // The reader sees the other members only.
        QCOMPARE(r.room.users, (QVector<qint64> { 1011, 1012 }));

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
        // Name and alert go in the same call, and both are checked on the room read back.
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
        // The removed member itself is told, although it is no longer in the room's list by then.
        QVERIFY(TypesOf(demo_->events().queued(1012)).contains("chat.forcedetach"));

        delete_room_Arg leave;
        leave.room = made.room;
        leave.name = "Launch crew";
        QCOMPARE(answer(*client_, &Zentroapi::delete_room, leave).result, 0);
        // Leaving without deleteFlag keeps the room readable: it moves from selection 0 to
        // selection 1, stays in 2, and still answers get_room with state 0. goneRooms covers the
        // other way of leaving, after which the room answers 404.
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
        // One unacceptable user is enough to refuse the whole room, and only that id is reported
        // back, not 1011.
        make.users = { 1011, kOtherTeamUser };
        const post_room_Ret r = answer(*client_, &Zentroapi::post_room, make);
        QCOMPARE(r.result, 403);
        QCOMPARE(r.invalid_users, QVector<qint64> { kOtherTeamUser });

        post_room_join_Arg invite;
        invite.room = kTeamRoom;
        // The room already holds 1001 and 1002, both below this range. Even if ids that are
        // members already count once, the room would end with at least MaxRoomUsers + 2 people, so
        // the invitation is over the limit whatever the overlap.
        for (qint64 id = 1003; id < 1003 + DemoChatRoutes::MaxRoomUsers; ++id)
            invite.users << id;
        const post_room_join_Ret full = answer(*client_, &Zentroapi::post_room_join, invite);
        QCOMPARE(full.result, 413);
        QCOMPARE(full.max_usercount, DemoChatRoutes::MaxRoomUsers);

        get_room_Arg foreign;
        foreign.room = 424242;
        QCOMPARE(answer(*client_, &Zentroapi::get_room, foreign).result, 404);
    }

    // The two scopes behave differently. Scope 1 deletes for everyone: the message keeps its place
    // and id but turns into type 5 with no content, and members are told with chat.retrieve. Scope
    // 0 deletes only from the caller's view, where the message disappears from the page
    // altogether.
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
        // The second message was the newer one, so with it hidden the first, now marked as
        // deleted, leads the page.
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
        // Lower case on purpose: both messages it has to find spell the word with a capital, so
        // the search must ignore case.
        search.query = "release";
        search.type = 2;
        const get_message_search_Ret hits = answer(*client_, &Zentroapi::get_message_search, search);
        QCOMPARE(hits.result, 0);
        // At least the message just sent and the seeded "Release candidate is up for testing.";
        // the newest hit comes first.
        QVERIFY(hits.msgs.size() >= 2);
        QCOMPARE(hits.msgs.first().msg, sent);
        QCOMPARE(hits.msgs.first().room, kTeamRoom);
        QCOMPARE(hits.msgs.first().name, QString("Desktop team"));

        get_room_backup_Arg backup;
        backup.room = kTeamRoom;
        backup.count = 100;
        const get_room_backup_Ret lines = answer(*client_, &Zentroapi::get_room_backup, backup);
        QCOMPARE(lines.result, 0);
        // The backup holds the three seeded messages and the one sent here. Unlike a page from
        // get_messages with direction 0, it runs from the oldest to the newest, so the sent
        // message is last.
        QCOMPARE(lines.msgs.size(), 4);
        QCOMPARE(lines.msgs.last().msg, sent);
        QVERIFY(!lines.msgs.last().username.isEmpty());
        QCOMPARE(lines.msgs.first().content, QString("Release candidate is up for testing."));
        // The start message itself is left out: starting from index 1 of four lines leaves indexes
        // 2 and 3.
        backup.start = lines.msgs.at(1).msg;
        QCOMPARE(answer(*client_, &Zentroapi::get_room_backup, backup).msgs.size(), 2);
    }
    // A room whose newest message is a file names the file, in the list
    // and alone, with its thumbnail's host for a picture; a text after it
    // carries none.
    void roomNamesItsLastFile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("kind");
        QTest::newRow("file") << "normal" << 1;
        QTest::newRow("picture") << "image" << 2;
    }

    void roomNamesItsLastFile()
    {
        QFETCH(QString, type);
        QFETCH(int, kind);
        // The message is put into the store as the colleague's, with its file attached as JSON, so
        // the room's summary is tested without uploading anything.
        DemoMessage message;
        message.type = 2;
        QJsonObject file {
            { "id", "file-room-row" }, { "type", type }, { "name", "Minutes.pdf" }, { "size", "2048" }
        };
        // Only the picture has a thumbnail. Its path carries no host; the check below expects the
        // service to add its own address.
        if (kind == 2)
            file.insert("thumbnail",
                        QJsonObject { { "path", "/thumb/x.png" }, { "width", 64 }, { "height", 48 } });
        message.attached.insert("file", file);
        const qint64 msg = demo_->store().postMessage(kTeamRoom, kColleague, message);
        QVERIFY(msg);

        const get_room_Ret one = room(kTeamRoom);
        QCOMPARE(one.result, 0);
        QCOMPARE(one.room.msg, msg);
        QCOMPARE(one.room.msgtype, 2);
        QCOMPARE(one.room.file.name, QString("Minutes.pdf"));
        QCOMPARE(one.room.file.type, kind);
        QCOMPARE(one.room.file.msg, msg);
        if (kind == 2)
            QCOMPARE(one.room.file.thumbnail.host, demo_->service().url().toString());
        get_rooms_Arg all;
        // The comparison inside the loop runs only if the room turns up, so without this flag a
        // list that lacks the room would pass.
        bool listed = false;
        for (const room_info& r : answer(*client_, &Zentroapi::get_rooms, all).rooms) {
            if (r.room == kTeamRoom) {
                listed = true;
                QCOMPARE(r.file.name, QString("Minutes.pdf"));
            }
        }
        QVERIFY(listed);

        // The room's summary follows its newest message, so once a text is the newest the file has
        // to be gone from it.
        send(kTeamRoom, "and a text after it");
        QVERIFY(room(kTeamRoom).room.file.name.isEmpty());
    }

    void seededRooms_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("roomtype");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("pinned");
        QTest::addColumn<int>("members"); // the others: the reader is never listed
        QTest::addColumn<int>("newcount"); // -1: not checked
        struct Row
        {
            const char* what;
            qint64 id;
            int roomtype;
            const char* name;
            int state;
            bool pinned;
            int members;
            int newcount;
        };
        // Both teams hold the same kinds of room, team 2's from 5012 on.
        const Row rows[] = {
            { "own", 5005, 0, "", 1, false, 0, 0 },
            { "group of 12 without a name", 5006, 2, "", 1, false, 11, 0 },
            { "pinned", 5007, 2, "Quarter plan", 1, true, 2, 0 },
            { "left", 5008, 2, "Old project", 0, false, 2, -1 },
            { "150 unread", 5009, 2, "Support requests", 1, false, 3, 150 },
            { "bot", 5010, 1, "", 1, false, 1, 0 },
        };
        // Runs parallel to rows: entry i is the team 2 name for rows[i], so a row added or moved
        // above needs the same change here. Only the names differ between the teams; the other
        // values are shared.
        const char* const team2Names[] = { "", "", "Lab notes", "Pilot study", "Sample queue", "" };
        for (int i = 0; i < int(sizeof rows / sizeof *rows); ++i) {
            const Row& r = rows[i];
            QTest::addRow("team 1, %s", r.what) << qint64(1) << r.id << r.roomtype << QString(r.name)
                                                << r.state << r.pinned << r.members << r.newcount;
            // Team 2's rooms sit seven ids higher, so 5005 becomes 5012 and 5010 becomes 5017. The
            // id 5011 between the two blocks belongs to the long room, which has its own row
            // below.
            QTest::addRow("team 2, %s", r.what)
                << qint64(2) << r.id + 7 << r.roomtype << QString(team2Names[i]) << r.state << r.pinned
                << r.members << r.newcount;
        }
        // These rooms have no counterpart at the offset of seven, so they stand outside the table.
        // Their unread count is left unchecked with -1.
        QTest::newRow("team 1, one-to-one with the colleague")
            << qint64(1) << kColleagueRoom << 1 << QString() << 1 << false << 1 << -1;
        QTest::newRow("team 2, one-to-one")
            << qint64(2) << qint64(5003) << 1 << QString() << 1 << false << 1 << -1;
        QTest::newRow("team 1, 100,000 messages")
            << qint64(1) << kLongRoom << 2 << QString("Long history") << 1 << false << 4 << -1;
    }

    void seededRooms()
    {
        QFETCH(qint64, team);
        QFETCH(qint64, id);
        QFETCH(int, roomtype);
        QFETCH(QString, name);
        QFETCH(int, state);
        QFETCH(bool, pinned);
        QFETCH(int, members);
        QFETCH(int, newcount);
        get_rooms_Arg arg;
        arg.pathId = team;
        // Selection 2 includes rooms the user has left; with selection 0 the "left" row would not
        // be found.
        arg.type = 2;
        const get_rooms_Ret all = answer(*client_, &Zentroapi::get_rooms, arg);
        QCOMPARE(all.result, 0);
        const room_info* found = nullptr;
        for (const room_info& r : all.rooms) {
            QCOMPARE(r.team, team);
            if (r.room == id)
                found = &r;
        }
        // QVERIFY leaves the test on failure, so found is not null from here on. It points into
        // all.rooms, which is why that answer is kept in a variable and not read from a temporary.
        QVERIFY(found);
        QCOMPARE(found->roomtype, roomtype);
        QCOMPARE(found->name, name);
        QCOMPARE(found->state, state);
        QCOMPARE(found->pinstate, pinned);
        QCOMPARE(found->users.size(), members);
        QVERIFY(!found->users.contains(kDemoId));
        QVERIFY(found->msg != 0);
        if (newcount >= 0)
            QCOMPARE(found->newcount, newcount);
        // The list of active rooms holds every room but the left one.
        arg.type = 0;
        bool active = false;
        for (const room_info& r : answer(*client_, &Zentroapi::get_rooms, arg).rooms)
            active = active || r.room == id;
        QCOMPARE(active, state == 1);
        if (newcount > 0) {
            // The first unread message is where exactly that many follow, counting itself.
            get_messages_count_Arg counting;
            counting.room = id;
            // The count leaves out the message it starts from, so the id just before the first
            // unread one is given. With 150 unread messages starting at id N, counting from N - 1
            // covers N to N + 149, which is 150.
            counting.msg = found->newmsg - 1;
            QCOMPARE(answer(*client_, &Zentroapi::get_messages_count, counting).cnt, qint64(newcount));
        }
    }

    void longHistoryPaging_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("anchor"); // place in the room, from 0 (the oldest); -1 for none
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("first"); // place of the page's first message
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("step"); // +1 ascending, -1 descending
        // The last place is 100000. "Newer near the end" anchors at 99997 and so gets only 99998,
        // 99999 and 100000 of the 20 asked for; "a big page" anchors at 100000 and goes from 99999
        // down to 99000. Rows of size 0 expect an empty page, and their first place isn't used.
        const int last = kLongCount - 1;
        QTest::newRow("newest page") << 0 << -1 << 20 << last << 20 << -1;
        QTest::newRow("older than the middle") << 1 << 50000 << 20 << 49999 << 20 << -1;
        QTest::newRow("older than the second") << 1 << 1 << 20 << 0 << 1 << -1;
        QTest::newRow("older than the oldest") << 1 << 0 << 20 << 0 << 0 << -1;
        QTest::newRow("newer than the oldest, in order") << 2 << 0 << 20 << 1 << 20 << 1;
        QTest::newRow("newer near the end") << 2 << last - 3 << 20 << last - 2 << 3 << 1;
        QTest::newRow("newer than the newest") << 2 << last << 20 << 0 << 0 << 1;
        QTest::newRow("a big page") << 1 << last << 1000 << last - 1 << 1000 << -1;
    }

    void longHistoryPaging()
    {
        QFETCH(int, direction);
        QFETCH(int, anchor);
        QFETCH(int, count);
        QFETCH(int, first);
        QFETCH(int, size);
        QFETCH(int, step);
        // The room's ids run on without a gap, so a place is the oldest id plus it.
        const qint64 newestId = newest(kLongRoom).msg;
        const qint64 oldest = newestId - (kLongCount - 1);
        // Backs the assumption of ids without a gap before the test relies on it: from oldest to
        // newestId there are exactly kLongCount numbers, so if the service counts that many
        // messages after oldest - 1, each of those ids is a message.
        get_messages_count_Arg counting;
        counting.room = kLongRoom;
        counting.msg = oldest - 1;
        QCOMPARE(answer(*client_, &Zentroapi::get_messages_count, counting).cnt, qint64(kLongCount));

        const get_messages_Ret r = page(kLongRoom, count, direction, anchor < 0 ? 0 : oldest + anchor);
        QCOMPARE(r.result, 0);
        // The expected ids are computed from the place, not read from the service. For first
        // 49999, size 20 and step -1 they run from oldest + 49999 down to oldest + 49980.
        QVector<qint64> want;
        for (int i = 0; i < size; ++i)
            want << oldest + first + i * step;
        QCOMPARE(idsOf(r.msgs), want);
    }

    // Each place is one where the generated history holds a message of that kind. The places
    // depend on the generator's pattern, so a change there means choosing them anew.
    void longHistoryKinds_data()
    {
        QTest::addColumn<int>("place"); // among the generated messages
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("truncated");
        QTest::addColumn<bool>("answers");
        QTest::newRow("text") << 1 << 1 << false << false;
        QTest::newRow("file") << 117 << 2 << false << false;
        QTest::newRow("answer") << 129 << 1 << false << true;
        QTest::newRow("long text, cut") << 141 << 1 << true << false;
        QTest::newRow("deleted") << 553 << 5 << false << false;
        QTest::newRow("invitation") << 1083 << 3 << false << false;
    }

    void longHistoryKinds()
    {
        QFETCH(int, place);
        QFETCH(int, type);
        QFETCH(bool, truncated);
        QFETCH(bool, answers);
        // The seeded message comes before the generated ones.
        const qint64 oldest = newest(kLongRoom).msg - (kLongCount - 1);
        // Place 0 is the first generated message, which has the id oldest + 1; place 117 is
        // therefore oldest + 118.
        const qint64 id = oldest + 1 + place;
        // One message newer than id - 1 is the message id itself, which makes a page call read a
        // single known message.
        const get_messages_Ret r = page(kLongRoom, 1, 2, id - 1);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.msgs.size(), 1);
        const msg_info& m = r.msgs.first();
        QCOMPARE(m.msg, id);
        QCOMPARE(m.type, type);
        QCOMPARE(m.isTruncated, truncated);
        // A generated answer replies to the message right before it; for other messages the
        // parent's id has to be 0.
        QCOMPARE(m.parentMsg.msg, answers ? id - 1 : qint64(0));
        if (type == 2)
            QVERIFY(!m.file.name.isEmpty());
        if (type == 3)
            QCOMPARE(m.users.size(), 1);
        // Dates spread over the year before now, oldest first.
        QVERIFY(m.created > page(kLongRoom, 1, 2, oldest).msgs.value(0).created);
    }

    void longHistoryReadRanges()
    {
        get_messages_status_Arg arg;
        arg.room = kLongRoom;
        const get_messages_status_Ret r = answer(*client_, &Zentroapi::get_messages_status, arg);
        QCOMPARE(r.result, 0);
        QVERIFY(!r.counts.isEmpty());
        const qint64 newestId = newest(kLongRoom).msg;
        // Here the seeded message is left out: of the 100,000 generated ones the first lies 99,999
        // ids below the newest.
        const qint64 firstGenerated = newestId - (kLongCount - 2);
        // Everybody has read the first 60,000; 1004 stopped there, the others later.
        QVERIFY(r.counts.first().msgstart >= firstGenerated + 60000);
        // Messages that everybody has read are in no range, so the first range starts about where
        // 1004, who has read the least, stopped. The check allows ten ids of play instead of
        // naming one exact id.
        QVERIFY(r.counts.first().msgstart <= firstGenerated + 60010);
        QCOMPARE(r.counts.last().msgend, newestId);
        for (const message_status_info& range : r.counts) {
            // A range is listed only while someone has still to read it, so the count is at least
            // 1; the room has four members besides the reader, so it is at most 4.
            QVERIFY(range.cnt >= 1 && range.cnt <= 4);
            QVERIFY(range.msgstart <= range.msgend);
        }
    }

    void readingPushesToMembers_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QVector<qint64>>("members"); // the others, all listening
        QTest::newRow("150 unread") << kUnreadRoom << QVector<qint64> { 1007, 1008, 1009 };
        QTest::newRow("100,000 messages") << kLongRoom << QVector<qint64> { 1003, 1004 };
    }

    void readingPushesToMembers()
    {
        QFETCH(qint64, room);
        QFETCH(QVector<qint64>, members);
        const qint64 last = newest(room).msg;
        // this-> is needed because the fetched column named room hides the method of the same
        // name. The room must have unread messages, or the confirming call below would change
        // nothing and push nothing.
        QVERIFY(this->room(room).room.newcount > 0);
        get_messages_status_Arg arg;
        arg.room = room;
        // Only the confirming form reads.
        QCOMPARE(answer(*client_, &Zentroapi::get_messages_status, arg).result, 0);
        for (qint64 member : members)
            QVERIFY(eventsOf(member, "chat.read").isEmpty());
        arg.readConfirm = true;
        QCOMPARE(answer(*client_, &Zentroapi::get_messages_status, arg).result, 0);
        for (qint64 member : members) {
            const QList<QJsonObject> reads = eventsOf(member, "chat.read");
            // One event for the whole room, however many messages were unread: it names the newest
            // message, and the ones before it are covered by that.
            QCOMPARE(reads.size(), 1);
            const QJsonObject chat = reads.first().value("chat").toObject();
            QCOMPARE(qint64(chat.value("msg").toDouble()), last);
            QCOMPARE(qint64(chat.value("user").toDouble()), kDemoId);
            QCOMPARE(qint64(chat.value("room").toDouble()), room);
        }
        QCOMPARE(this->room(room).room.newcount, 0);
        // Reading again changes nothing and tells nobody.
        QCOMPARE(answer(*client_, &Zentroapi::get_messages_status, arg).result, 0);
        QCOMPARE(eventsOf(members.first(), "chat.read").size(), 1);
    }

    void postKeepsWhatWasSent()
    {
        // A message that exists in the same room, so that the answer's parent can be checked both
        // by id and by its existence flag.
        const qint64 answered = newest(kNamelessGroup).msg;
        post_message_Arg arg;
        arg.room = kNamelessGroup;
        arg.content = "Agreed, see #9002";
        arg.parentMsg = answered;
        arg.tagfeeds = { 9002 };
        arg.extras.version = 1;
        arg.extras.type = "user";
        arg.extras.id = "meeting-day";
        const post_message_Ret r = post(arg);
        QCOMPARE(r.result, 0);
        const msg_info m = newest(kNamelessGroup);
        QCOMPARE(m.msg, r.msg);
        QCOMPARE(m.content, QString("Agreed, see #9002"));
        QCOMPARE(m.parentMsg.msg, answered);
        QVERIFY(m.parentMsg.existence);
        // The tags go out as a list of numbers and come back as the text of a JSON array.
        QCOMPARE(m.tagfeeds, QString("[9002]"));
        // The answer to a bot's question comes back as it was sent.
        get_message_Arg one;
        one.room = kNamelessGroup;
        one.msg = r.msg;
        // get_message gives the message as JSON text in body, so it is parsed here. That lets the
        // test check response_id, the name under which the id sent in extras comes back.
        const QJsonObject whole
            = QJsonDocument::fromJson(answer(*client_, &Zentroapi::get_message, one).body.toUtf8()).object();
        const QJsonObject extras = whole.value("extras").toArray().first().toObject();
        QCOMPARE(extras.value("type").toString(), QString("user"));
        QCOMPARE(extras.value("response_id").toString(), QString("meeting-day"));
        // Every member hears of it, the sender too (its other devices).
        for (qint64 member : { kDemoId, qint64(1014) }) {
            const QList<QJsonObject> events = eventsOf(member, "chat.message");
            QVERIFY2(!events.isEmpty(), qPrintable(QString::number(member)));
            QCOMPARE(msgOfEvent(events.last()), r.msg);
        }
    }

    // A vote sent with a message is a vote of the room's members: the message
    // names it, the vote box lists it and members answer it; the vote names
    // its message and room (message first, as the seed's and the client's
    // do) and the room by its name; ended, the message read again says so.
    void voteInARoom()
    {
        post_message_Arg arg;
        arg.room = kTeamRoom;
        arg.content = "[Vote] Friday's lunch";
        arg.vote.title = "Friday's lunch";
        // Counted from the demo service's clock, which is the one that matters for the vote. A day
        // of 86400 seconds ahead keeps it open for the whole test.
        arg.vote.endTime = demo_->clock().nowSecs() + 86400;
        vote_item_info pizza;
        pizza.itemTitle = "Pizza";
        vote_item_info soup;
        soup.itemTitle = "Soup";
        arg.vote.voteItemInfoList = { pizza, soup };
        const post_message_Ret r = post(arg);
        QCOMPARE(r.result, 0);
        const msg_info m = newest(kTeamRoom);
        QCOMPARE(m.msg, r.msg);
        const qint64 id = m.vote.voteSeq;
        QVERIFY(id != 0);
        QCOMPARE(m.vote.title, QString("Friday's lunch"));
        QCOMPARE(m.vote.userSeq, kDemoId);
        // An open vote is recognised by having neither of the two closing states: END after
        // put_vote_end, NO after delete_vote.
        QVERIFY(m.vote.status != QLatin1String("NO") && m.vote.status != QLatin1String("END"));

        get_vote_box_Arg box;
        box.team = kTeam;
        box.status = 3;
        box.count = 20;
        box.way = 0;
        const get_vote_box_Ret listed = answer(*client_, &Zentroapi::get_vote_box, box);
        QCOMPARE(listed.result, 0);
        QVERIFY(!listed.votes.isEmpty());
        QCOMPARE(listed.votes.first().vote.voteSeq, id);

        get_vote_Arg read;
        read.voteSeq = id;
        get_vote_Ret v = answer(*client_, &Zentroapi::get_vote, read);
        QCOMPARE(v.result, 0);
        QCOMPARE(v.sendType, QString("CHAT"));
        QCOMPARE(v.send1Seq, r.msg);
        QCOMPARE(v.send2Seq, kTeamRoom);
        QCOMPARE(v.shareStr, QString("Desktop team"));
        QCOMPARE(v.voteItemInfoList.size(), 2);
        // The others of the room are asked; the colleague, one of them, answers.
        QCOMPARE(v.nonParticipationUserList, (QVector<qint64> { 1001, 1002, 1011, 1012, 1027 }));
        const Tokens mina = SignInColleague();
        // The same client now acts as the colleague, so the pick is counted as the colleague's. It
        // has to switch back before the vote is ended, since that is done as the user who made it.
        ActAs(mina);
        post_vote_user_pick_Arg pick;
        pick.voteSeq = id;
        // The items' ids are given out by the service, so the second item, "Soup", is taken from
        // the vote as read and not from what was sent.
        pick.pickItemSeqList = { v.voteItemInfoList.at(1).itemSeq };
        QCOMPARE(answer(*client_, &Zentroapi::post_vote_user_pick, pick).result, 0);
        ActAs(demo_tokens_);
        v = answer(*client_, &Zentroapi::get_vote, read);
        QCOMPARE(v.participationUserList.size(), 1);
        QCOMPARE(v.participationUserList.first().userSeq, kColleague);

        put_vote_end_Arg end;
        end.voteSeq = id;
        QCOMPARE(answer(*client_, &Zentroapi::put_vote_end, end).result, 0);
        // Reads the room anew at each call, so the checks see the vote's state after each change.
        // If the message isn't among the newest 20 an empty record comes back, and the comparison
        // fails.
        const auto sent = [&] {
            for (const msg_info& shown : page(kTeamRoom, 20, 0, 0).msgs) {
                if (shown.msg == r.msg)
                    return shown;
            }
            return msg_info();
        };
        QCOMPARE(sent().vote.voteSeq, id);
        QCOMPARE(sent().vote.status, QString("END"));
        delete_vote_Arg gone;
        gone.voteSeq = id;
        QCOMPARE(answer(*client_, &Zentroapi::delete_vote, gone).result, 0);
        // Deleting the vote leaves the message in the room; only the state of the vote it carries
        // changes.
        QCOMPARE(sent().vote.status, QString("NO"));

        // A vote without a title or items is refused, and no message is left.
        arg.vote.voteItemInfoList.clear();
        QCOMPARE(post(arg).result, 400);
        QCOMPARE(newest(kTeamRoom).msg, r.msg);
    }

    void tooLong_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("result");
        const int limit = DemoChatRoutes::MaxMessageLength;
        const QString thumb = QString::fromUtf8("\xf0\x9f\x91\x8d"); // two UTF-16 units, one code point
        // The limit counts code points, not UTF-16 units. The emoji row at the limit is 2 * limit
        // units long in the QString and still has to pass, which a check on QString::size() would
        // refuse.
        QTest::newRow("at the limit") << QString(limit, 'a') << 0;
        QTest::newRow("one over") << QString(limit + 1, 'a') << 413;
        QTest::newRow("emoji at the limit") << thumb.repeated(limit) << 0;
        QTest::newRow("emoji one over") << thumb.repeated(limit + 1) << 413;
    }

    void tooLong()
    {
        QFETCH(QString, text);
        QFETCH(int, result);
        const qint64 before = newest(kColleagueRoom).msg;
        // A count taken before posting, since the colleague's queue need not be empty; the refused
        // message must not add to it.
        const int heard = eventsOf(kColleague, "chat.message").size();
        post_message_Arg arg;
        arg.room = kColleagueRoom;
        arg.content = text;
        const post_message_Ret r = post(arg);
        QCOMPARE(r.result, result);
        if (result != 0) {
            // Nothing is kept and nobody hears of it.
            QCOMPARE(newest(kColleagueRoom).msg, before);
            QCOMPARE(eventsOf(kColleague, "chat.message").size(), heard);
        } else {
            QCOMPARE(newest(kColleagueRoom).msg, r.msg);
        }
    }

    void goneRooms_data()
    {
        QTest::addColumn<bool>("byService"); // else the user left it with "delete"
        QTest::newRow("left with delete") << false;
        QTest::newRow("dropped by the service") << true;
    }

    void goneRooms()
    {
        QFETCH(bool, byService);
        const qint64 id = 5007;
        // Makes sure the room is there first; otherwise the 404 answers below would prove nothing.
        QCOMPARE(room(id).result, 0);
        if (byService) {
            QVERIFY(demo_->store().removeRoom(id));
        } else {
            delete_room_Arg leave;
            leave.room = id;
            // With this flag leaving also drops the room for the user: it is missing even from
            // selection 2, where a room that was merely left stays listed.
            leave.deleteFlag = 1;
            QCOMPARE(answer(*client_, &Zentroapi::delete_room, leave).result, 0);
        }
        QCOMPARE(room(id).result, 404);
        QVERIFY(!roomIds(2).contains(id));
        QCOMPARE(page(id, 20, 0, 0).result, 404);
        post_message_Arg arg;
        arg.room = id;
        arg.content = "still there?";
        QCOMPARE(post(arg).result, 404);
    }

    void colleagueAnswers()
    {
        const qint64 asked = send(kColleagueRoom, "hello");
        QVERIFY(asked);
        QVERIFY(testkit::settle(*service_));
        // The answer waits for the colleague's timer (an hour in these tests).
        QCOMPARE(newest(kColleagueRoom).msg, asked);
        // The question was sent under the old delay and isn't sent again, so the shorter delay has
        // to reach an answer that is already waiting.
        demo_->colleague().setAnswerDelay(0);
        // The reply's id can't be known beforehand, so the wait goes by the author of the newest
        // message. QTRY keeps the event loop running, which the colleague's timer needs.
        QTRY_COMPARE_WITH_TIMEOUT(newest(kColleagueRoom).user, kColleague, 20000);
        const msg_info reply = newest(kColleagueRoom);
        QVERIFY(reply.msg > asked);
        QCOMPARE(reply.type, 1);
        QVERIFY(!reply.content.isEmpty());
        QCOMPARE(msgOfEvent(eventsOf(kDemoId, "chat.message").last()), reply.msg);
        // It answers once per message, not its own answer.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(newest(kColleagueRoom).msg, reply.msg);
    }

    void groupWriter()
    {
        const qint64 before = newest(kNamelessGroup).msg;
        demo_->colleague().setGroupInterval(1);
        QTRY_COMPARE_WITH_TIMEOUT(newest(kNamelessGroup).user, kGroupWriter, 20000);
        // Changed before the message is read: another turn in between could make newest() and the
        // last queued event name different messages.
        demo_->colleague().setGroupInterval(0);
        const msg_info said = newest(kNamelessGroup);
        QVERIFY(said.msg > before);
        QCOMPARE(msgOfEvent(eventsOf(1014, "chat.message").last()), said.msg);
        QCOMPARE(msgOfEvent(eventsOf(kDemoId, "chat.message").last()), said.msg);
        // The next turn says something else.
        demo_->colleague().writeInGroup();
        // writeInGroup() takes a turn directly, without waiting for the timer, so the new text can
        // be compared at once.
        QVERIFY(newest(kNamelessGroup).content != said.content);
    }

    void botAsksInTurn()
    {
        get_user_team_Arg who;
        who.teamIndex = kTeam;
        who.userIndex = kBot;
        const get_user_team_Ret bot = answer(*client_, &Zentroapi::get_user_team, who);
        QCOMPARE(bot.result, 0);
        QVERIFY(bot.userInfo.is_bot);
        // The same query for a person, so the bot's flag is known to tell the two apart.
        who.userIndex = kColleague;
        QVERIFY(!answer(*client_, &Zentroapi::get_user_team, who).userInfo.is_bot);

        // The seeded room ends with the date question; every answer brings the next.
        msg_info question = newest(kBotRoom);
        QCOMPARE(question.user, kBot);
        QVERIFY(question.extras.calendar);
        QCOMPARE(question.extras.id, QString("meeting-day"));
        demo_->colleague().setAnswerDelay(0);
        // The bot goes through three kinds of question. The seeded one asks for a date; the answer
        // to it brings two buttons, the next a text field, and the third brings the calendar
        // again, which closes the circle.
        for (int turn = 0; turn < 3; ++turn) {
            const qint64 asked = send(kBotRoom, turn == 0 ? "2026-12-22" : "It went well.");
            QVERIFY(asked);
            // Right after sending, the newest message is the user's own, with the id asked. A
            // higher id means the bot has replied to this turn, not to an earlier one.
            QTRY_VERIFY_WITH_TIMEOUT(newest(kBotRoom).msg > asked, 20000);
            question = newest(kBotRoom);
            QCOMPARE(question.user, kBot);
            QCOMPARE(question.extras.version, 2);
            // Each question offers a single kind of input, so the kinds that don't belong to the
            // turn are checked to be absent too.
            QCOMPARE(question.extras.inputButtons.size(), turn == 0 ? 2 : 0);
            QCOMPARE(question.extras.textInput, turn == 1);
            QCOMPARE(question.extras.calendar, turn == 2);
        }
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code moc generates for it has to be
// included below; without it the test's meta-object would be missing at link time.
ZENTRO_TEST_MAIN(TestDemoChat)
#include "tst_demochat.moc"
