/*
 * Drives the client's room calls against a scripted service and checks both ends: the HTTP request
 * that leaves and the result record that comes back. Small builders fill one argument record each,
 * and Issue binds such a record to a Zentroapi method so that the call can be stored in a table
 * row and run later with a client and a receiver. The table slots come in pairs: the _data
 * function declares typed columns and rows, and its partner fetches them by name. The reply tests
 * share service_, client_ and received_ and keep one order: set the route, issue the call, wait
 * for the result, then read the record.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"

#include <QJsonDocument>

#include <memory>

namespace {

// The request rows fix what the numbers mean: type 0 asks for active rooms, 1 for inactive, 2 for
// all, and 3 sends no query. A pathId of 0 keeps the path at /v3/rooms, while 7 gives /v3/rooms/7.
get_rooms_Arg rooms(qint64 pathId, int type)
{
    get_rooms_Arg a;
    a.pathId = pathId;
    a.type = type;
    return a;
}

// The id is held signed but written to the path as unsigned, so a negative value here stands for
// an id of 2^63 or more. Id 0 is refused before anything is sent.
get_room_Arg room(qint64 id)
{
    get_room_Arg a;
    a.room = id;
    return a;
}

// The default name is a null QString, which leaves the name key out of the body. Team 0 and an
// empty member list are both refused.
post_room_Arg newRoom(qint64 team, const QVector<qint64>& users, const QString& name = QString())
{
    post_room_Arg a;
    a.team = team;
    a.users = users;
    a.name = name;
    return a;
}

// Member ids go out as decimal texts, so { 7, 9 } becomes "users":["7","9"]. An empty list is
// refused.
post_room_join_Arg join(qint64 room, const QVector<qint64>& users)
{
    post_room_join_Arg a;
    a.room = room;
    a.users = users;
    return a;
}

// Two values mean "leave as it is": a null name and an alert of -1. With both, the body is empty.
// An alert of 0 is a real value and is sent.
put_room_Arg rename(qint64 room, const QString& name, int alert)
{
    put_room_Arg a;
    a.room = room;
    a.name = name;
    a.alert = alert;
    return a;
}

// The flag ends up as the last path segment, 1 or 0, and the body stays empty.
put_room_pin_Arg pin(qint64 room, bool on)
{
    put_room_pin_Arg a;
    a.room = room;
    a.pin = on;
    return a;
}

// A null name and a flag of 0 drop out of the query. With both, the request has no query at all.
delete_room_Arg leave(qint64 room, const QString& name, int flag)
{
    delete_room_Arg a;
    a.room = room;
    a.name = name;
    a.deleteFlag = flag;
    return a;
}

// The members become path segments after the room, as in /v3/force/room/5001/7/9. An empty list
// would leave a path that names just the room, which is why the refusal table has a row for it.
delete_force_room_Arg prune(qint64 room, const QVector<qint64>& users)
{
    delete_force_room_Arg a;
    a.room = room;
    a.users = users;
    return a;
}

// The value for "not set" differs by field: 0 for count, start and the two dates, -1 for way and
// all. The parameters are all integers, so two swapped arguments still compile; check the order
// when adding a row.
get_room_backup_Arg backup(qint64 room, int count, int way, qint64 start, int all, qint64 from, qint64 to)
{
    get_room_backup_Arg a;
    a.room = room;
    a.count = count;
    a.way = way;
    a.start = start;
    a.all = all;
    a.startDate = from;
    a.endDate = to;
    return a;
}

// A JSON body compared by its content; an empty body stays empty.
} // namespace

// QtTest finds the private slots through the meta-object and calls a slot's _data partner first.
// Each row then runs the slot anew. The tests compare whole result lists and request counts of 1,
// so they rely on the fixture beginning a run with an empty service and receiver.
class TestRoomCalls : public CallTest
{
    Q_OBJECT
private slots:
    // AddRequestColumns declares the shared columns and status is added after them, so it must be
    // the last value of a row. Values must match the column type exactly: a bare literal would be
    // stored as a QString, hence the QByteArray around each text.
    void requests_data()
    {
        AddRequestColumns();
        QTest::addColumn<int>("status");

        const QByteArray json("application/json");
        QTest::newRow("room list, all")
            << Issue(&Zentroapi::get_rooms, rooms(0, 2)) << false << QByteArray("GET")
            << QByteArray("/v3/rooms") << QByteArray("type=all") << QByteArray() << QByteArray() << 200;
        QTest::newRow("room list of a team, active")
            << Issue(&Zentroapi::get_rooms, rooms(7, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/rooms/7") << QByteArray("type=active") << QByteArray() << QByteArray() << 200;
        QTest::newRow("room list, inactive")
            << Issue(&Zentroapi::get_rooms, rooms(0, 1)) << false << QByteArray("GET")
            << QByteArray("/v3/rooms") << QByteArray("type=inactive") << QByteArray() << QByteArray() << 200;
        QTest::newRow("room list, selection 3: no query")
            << Issue(&Zentroapi::get_rooms, rooms(0, 3)) << false << QByteArray("GET")
            << QByteArray("/v3/rooms") << QByteArray() << QByteArray() << QByteArray() << 200;
        // The cast gives a negative qint64. Its 64 bits read as unsigned are 2^63 + 1 =
        // 9223372036854775809, and that is the text the path must carry.
        QTest::newRow("one room, id beyond 2^63")
            << Issue(&Zentroapi::get_room, room(qint64(0x8000000000000001ULL))) << false << QByteArray("GET")
            << QByteArray("/v3/room/9223372036854775809") << QByteArray() << QByteArray() << QByteArray()
            << 200;
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold; as a text it
        // keeps its last digit. Tunnelling is on in this row, yet a call that is a POST anyway
        // keeps its method and path.
        QTest::newRow("new room with a name")
            << Issue(&Zentroapi::post_room, newRoom(3, { 1001, 9007199254740993LL }, "Plan & go")) << true
            << QByteArray("POST") << QByteArray("/v3/room/3") << QByteArray()
            << QByteArray(R"({"name":"Plan & go","users":["1001","9007199254740993"]})") << json << 200;
        QTest::newRow("new room without a name")
            << Issue(&Zentroapi::post_room, newRoom(3, { 1001 })) << false << QByteArray("POST")
            << QByteArray("/v3/room/3") << QByteArray() << QByteArray(R"({"users":["1001"]})") << json << 200;
        QTest::newRow("join") << Issue(&Zentroapi::post_room_join, join(5001, { 7, 9 })) << true
                              << QByteArray("POST") << QByteArray("/v3/room/join/5001") << QByteArray()
                              << QByteArray(R"({"users":["7","9"]})") << json << 200;
        QTest::newRow("rename and alert")
            << Issue(&Zentroapi::put_room, rename(5001, "Team", 1)) << false << QByteArray("PUT")
            << QByteArray("/v3/room/5001") << QByteArray() << QByteArray(R"({"alert":1,"name":"Team"})")
            << QByteArray() << 204;
        // Tunnelling sends the PUT as a POST and puts /put in front of the path. The id and the
        // body are unchanged.
        QTest::newRow("rename, tunnelled")
            << Issue(&Zentroapi::put_room, rename(5001, "Team", -1)) << true << QByteArray("POST")
            << QByteArray("/put/v3/room/5001") << QByteArray() << QByteArray(R"({"name":"Team"})")
            << QByteArray() << 204;
        // QLatin1String("") makes a QString that is empty but not null. The client has to test for
        // null here; a test for empty would drop the name and send no body.
        QTest::newRow("an empty but set name is sent")
            << Issue(&Zentroapi::put_room, rename(5001, QLatin1String(""), -1)) << false << QByteArray("PUT")
            << QByteArray("/v3/room/5001") << QByteArray() << QByteArray(R"({"name":""})") << QByteArray()
            << 204;
        QTest::newRow("nothing to change: empty body")
            << Issue(&Zentroapi::put_room, rename(5001, QString(), -1)) << false << QByteArray("PUT")
            << QByteArray("/v3/room/5001") << QByteArray() << QByteArray() << QByteArray() << 204;
        // Alert 0 with a null name: the key must be sent although its value is zero, so -1 and not
        // 0 marks "no change".
        QTest::newRow("alert off only") << Issue(&Zentroapi::put_room, rename(5001, QString(), 0)) << false
                                        << QByteArray("PUT") << QByteArray("/v3/room/5001") << QByteArray()
                                        << QByteArray(R"({"alert":0})") << QByteArray() << 204;
        // The new state sits in the path and the body is empty, but the request still announces
        // JSON.
        QTest::newRow("pin") << Issue(&Zentroapi::put_room_pin, pin(5001, true)) << false << QByteArray("PUT")
                             << QByteArray("/v3/room/pin/5001/1") << QByteArray() << QByteArray() << json
                             << 204;
        QTest::newRow("unpin, tunnelled")
            << Issue(&Zentroapi::put_room_pin, pin(5001, false)) << true << QByteArray("POST")
            << QByteArray("/put/v3/room/pin/5001/0") << QByteArray() << QByteArray() << json << 204;
        // The name is percent-encoded as a query value: space is %20, & is %26, + is %2B and % is
        // %25. A raw & would end the name early and start another parameter.
        QTest::newRow("leave with name and flag")
            << Issue(&Zentroapi::delete_room, leave(5001, "Mina & Alex+1 100%", 1)) << false
            << QByteArray("DELETE") << QByteArray("/v3/room/5001")
            << QByteArray("name=Mina%20%26%20Alex%2B1%20100%25&delete=1") << QByteArray() << QByteArray()
            << 204;
        QTest::newRow("leave, tunnelled, no query")
            << Issue(&Zentroapi::delete_room, leave(5001, QString(), 0)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/room/5001") << QByteArray() << QByteArray() << QByteArray() << 204;
        // Leaving is the exception among the room calls: id 0 goes out as /v3/room/0, while
        // reading, renaming, pinning and removing members refuse room 0.
        QTest::newRow("leave a room of id 0 is sent")
            << Issue(&Zentroapi::delete_room, leave(0, QString(), 0)) << false << QByteArray("DELETE")
            << QByteArray("/v3/room/0") << QByteArray() << QByteArray() << QByteArray() << 204;
        QTest::newRow("remove members")
            << Issue(&Zentroapi::delete_force_room, prune(5001, { 7, 9 })) << false << QByteArray("DELETE")
            << QByteArray("/v3/force/room/5001/7/9") << QByteArray() << QByteArray() << QByteArray() << 204;
        QTest::newRow("remove members, tunnelled")
            << Issue(&Zentroapi::delete_force_room, prune(5001, { 7, 9 })) << true << QByteArray("POST")
            << QByteArray("/delete/v3/force/room/5001/7/9") << QByteArray() << QByteArray() << QByteArray()
            << 204;
        // The query is compared as text, so its order counts: start, way, count, startDate,
        // endDate, all. This is not the order of the builder's parameters. The two dates are 86400
        // seconds, one day, apart.
        QTest::newRow("backup, every query")
            << Issue(&Zentroapi::get_room_backup, backup(5001, 100, 1, 33, 1, 1700000000, 1700086400))
            << false << QByteArray("GET") << QByteArray("/v3/room/5001/backup")
            << QByteArray("start=33&way=1&count=100&startDate=1700000000&endDate=1700086400&all=1")
            << QByteArray() << QByteArray() << 200;
        // The same call with each optional field at its own "not set" value, which must leave no
        // query behind.
        QTest::newRow("backup, nothing set")
            << Issue(&Zentroapi::get_room_backup, backup(5001, 0, -1, 0, -1, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/room/5001/backup") << QByteArray() << QByteArray()
            << QByteArray() << 200;
    }

    // Reads just two columns itself. The remaining ones are left to CheckRequest, which is given
    // the reply to serve and hands back the request that arrived.
    void requests()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(int, status);
        // The row's status picks the reply: 204 comes without a body, and {} is enough for 200
        // because the content of the result is not looked at here.
        const TestRequest req
            = CheckRequest(ApiServer::Api, status == 204 ? TestReply::empty(204) : TestReply::raw("{}"));
        // A failed check inside a helper does not stop the slot that called it, so the slot asks
        // before it compares further. An empty contentType means the header is not compared; it
        // does not mean the header must be missing.
        if (!contentType.isEmpty() && !QTest::currentTestFailed())
            QCOMPARE(req.header("Content-Type"), contentType);
    }

    // The last column tells whether the user is signed in. Signed-in rows break an argument rule
    // and signed-out rows carry usable arguments, so a refusal has one cause. Keep that split when
    // adding rows, or a row may pass for the wrong reason.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("one room of id 0") << Issue(&Zentroapi::get_room, room(0)) << true;
        QTest::newRow("new room without members") << Issue(&Zentroapi::post_room, newRoom(3, {})) << true;
        QTest::newRow("new room of team 0") << Issue(&Zentroapi::post_room, newRoom(0, { 1 })) << true;
        QTest::newRow("join without members") << Issue(&Zentroapi::post_room_join, join(5, {})) << true;
        QTest::newRow("rename room 0") << Issue(&Zentroapi::put_room, rename(0, "x", 1)) << true;
        QTest::newRow("pin room 0") << Issue(&Zentroapi::put_room_pin, pin(0, true)) << true;
        QTest::newRow("remove from room 0") << Issue(&Zentroapi::delete_force_room, prune(0, { 7 })) << true;
        QTest::newRow("remove nobody") << Issue(&Zentroapi::delete_force_room, prune(5, {})) << true;
        QTest::newRow("room list, signed out") << Issue(&Zentroapi::get_rooms, rooms(0, 2)) << false;
        QTest::newRow("leave, signed out") << Issue(&Zentroapi::delete_room, leave(5, "x", 0)) << false;
        QTest::newRow("backup, signed out")
            << Issue(&Zentroapi::get_room_backup, backup(5, 1, -1, 0, -1, 0, 0)) << false;
    }

    void refusals() { CheckRefused(); }

    // Reads four list elements that differ in kind: a full room, a sparse one with values of the
    // wrong type, one that is not an object, and one with an empty file object.
    void roomList()
    {
        service_->route("GET", "/v3/rooms", TestReply::raw(Fixture("rooms.json")));
        QVERIFY(Issue(&Zentroapi::get_rooms, rooms(0, 2))(*client_, received_));
        // The reply arrives through the event loop, so there is no record to read until one result
        // has been received.
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_rooms_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->rooms.size(), 4);
        const room_info& a = r->rooms.at(0);
        QCOMPARE(a.team, qint64(1));
        QCOMPARE(a.room, qint64(5001));
        QCOMPARE(a.roomtype, 2);
        QCOMPARE(a.state, 1);
        QVERIFY(a.pinstate);
        QVERIFY(a.alert);
        QCOMPARE(a.name, QString("Desktop team"));
        QCOMPARE(a.msgtype, 2);
        QCOMPARE(a.msg, qint64(9007199254740993LL)); // whole beyond 2^53
        QCOMPARE(a.user, qint64(1002)); // a decimal text is an id
        QCOMPARE(a.len, 40);
        QVERIFY(a.isTruncated);
        QCOMPARE(a.newcount, 4);
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would read 1.
        QCOMPARE(a.newmsg, qint64(4294967297LL));
        // Four entries are expected: an unusable id keeps its place as 0 instead of shortening the
        // list, and -1 is passed on unchanged.
        QCOMPARE(a.users, (QVector<qint64> { 1001, 1002, -1, 0 })); // a number beyond 2^64 is no id
        QCOMPARE(a.created, qint64(1700000000));
        // The attachment belongs to the room's last message, whatever its own keys say.
        QCOMPARE(a.file.id, QString("f-77"));
        QCOMPARE(a.file.owner, qint64(-1));
        QCOMPARE(a.file.type, 2);
        QCOMPARE(a.file.name, QString("plan.png"));
        QCOMPARE(a.file.size, qint64(1500));
        QCOMPARE(a.file.msg, a.msg);
        QCOMPARE(a.file.room, qint64(5001));
        QCOMPARE(a.file.created, qint64(0));
        QCOMPARE(a.file.thumbnail.host, QString("thumbs.example"));
        QCOMPARE(a.file.thumbnail.width, 320);
        QCOMPARE(a.file.thumbnail.height, 0);
        QVERIFY(a.extras.json.isEmpty());

        const room_info& b = r->rooms.at(1);
        QCOMPARE(b.room, qint64(5002));
        QCOMPARE(b.roomtype, 0); // absent keys read 0, not the record's 1
        QCOMPARE(b.state, 0);
        QVERIFY(!b.alert); // true is not the number 1
        QVERIFY(!b.pinstate);
        QVERIFY(!b.isTruncated);
        QCOMPARE(b.file.type, 0); // "audio" is no kind
        QCOMPARE(b.file.owner, qint64(0));

        // An element that is not an object still takes its place.
        QCOMPARE(r->rooms.at(2).room, qint64(0));
        // 0 and not the record's initial 1 shows that the element went through the reader, with
        // each key counted as absent.
        QCOMPARE(r->rooms.at(2).roomtype, 0);
        // An empty file object leaves the attachment untouched.
        QCOMPARE(r->rooms.at(3).file.room, qint64(0));
        // -1 is the owner of an attachment that was never filled. The second room's attachment was
        // read without a usable owner and shows 0 instead.
        QCOMPARE(r->rooms.at(3).file.owner, qint64(-1));
    }

    void singleRoom()
    {
        // The placeholder matches any id, so the same reply is served whatever room is asked for.
        // That lets the test ask for an id other than the one in the reply.
        service_->route("GET", "/v3/room/{room}", TestReply::raw(Fixture("room.json")));
        QVERIFY(Issue(&Zentroapi::get_room, room(5555))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_room_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // The requested room, not the reply's "room".
        QCOMPARE(r->room.room, qint64(5555));
        QCOMPARE(r->room.file.room, qint64(5555));
        QCOMPARE(r->room.file.msg, qint64(31));
        QCOMPARE(r->room.file.owner, qint64(1031));
        QCOMPARE(r->room.file.type, 3);
        QCOMPARE(r->room.file.size, qint64(123456789012LL));
        QCOMPARE(r->room.state, 0);
        // 3000000000 lies above 2147483647, the largest signed 32-bit value, so newmsg has to be
        // read as 64 bits.
        QCOMPARE(r->room.newmsg, qint64(3000000000LL));
        QCOMPARE(r->room.users, (QVector<qint64> { 1001, 1031 }));
        QVERIFY(!r->room.isTruncated);
    }

    // One table serves two calls, as new room and join answer with the same three fields. Where a
    // reply gives nothing usable, room stays 0, invalid stays empty and limit stays -1.
    void created_data()
    {
        QTest::addColumn<bool>("joining");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QVector<qint64>>("invalid");
        QTest::addColumn<int>("limit");
        // Five replies are run for both calls, which makes ten rows. The call's name goes into the
        // row tag so that tags stay distinct, for example "join: made".
        for (bool joining : { false, true }) {
            const char* call = joining ? "join" : "new room";
            QTest::addRow("%s: made", call) << joining << TestReply::raw(R"({"room":"9007199254740993"})")
                                            << 0 << qint64(9007199254740993LL) << QVector<qint64>() << -1;
            // The refused ids come as a number and as a text. Both forms are accepted, so the
            // expected list is { 7, 9 }.
            QTest::addRow("%s: refused members", call)
                << joining << TestReply::raw(R"({"error":"invalid_users","invalid_users":[7,"9"]})", 403)
                << 403 << qint64(0) << QVector<qint64> { 7, 9 } << -1;
            // The limit is taken from a 413 reply, but the room in the same body is not: a failed
            // call must report room 0.
            QTest::addRow("%s: too many members", call)
                << joining << TestReply::raw(R"({"max_usercount":50,"room":3})", 413) << 413 << qint64(0)
                << QVector<qint64>() << 50;
            // -1 keeps "no limit given" apart from a limit of 0.
            QTest::addRow("%s: too many, no limit given", call)
                << joining << TestReply::raw(R"({"error":"x"})", 413) << 413 << qint64(0) << QVector<qint64>()
                << -1;
            // The body holds refused ids, but the status is 500. They must be ignored, so the
            // error fields count only with the status they belong to.
            QTest::addRow("%s: 500 with ids", call)
                << joining << TestReply::raw(R"({"invalid_users":[7],"room":3})", 500) << 500 << qint64(0)
                << QVector<qint64>() << -1;
        }
    }

    void created()
    {
        QFETCH(bool, joining);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, room);
        QFETCH(QVector<qint64>, invalid);
        QFETCH(int, limit);
        // The catch-all path takes both /v3/room/1 and /v3/room/join/5, so the row need not know
        // which call it serves.
        service_->route("POST", "/{*any}", reply);
        if (joining) {
            QVERIFY(Issue(&Zentroapi::post_room_join, join(5, { 7, 9 }))(*client_, received_));
        } else {
            QVERIFY(Issue(&Zentroapi::post_room, newRoom(1, { 7, 9 }, "secret plans"))(*client_, received_));
        }
        QVERIFY(received_.Wait(1));
        // Comparing the whole list also proves that the call reported exactly one result.
        QCOMPARE(received_.results, QList<int> { result });
        // The two records are separate types with the same field names, so the checks are written
        // once for each type.
        if (joining) {
            const auto* r = received_.Last<post_room_join_Ret>();
            QCOMPARE(r->room, room);
            QCOMPARE(r->invalid_users, invalid);
            QCOMPARE(r->max_usercount, limit);
        } else {
            const auto* r = received_.Last<post_room_Ret>();
            QCOMPARE(r->room, room);
            QCOMPARE(r->invalid_users, invalid);
            QCOMPARE(r->max_usercount, limit);
        }
        // The room's name is the users' own text.
        QVERIFY(!ReadTraceLog().contains("secret plans"));
    }

    void creatingIsNotSentTwice()
    {
        // The service may hold the room already: a lost answer is the caller's failure.
        ApiReply::SetIdleTimeouts(150, 900000);
        // The second reply is a trap. If the client sent the call again it would collect that
        // reply, and the test would see two requests and a success.
        service_->routeSequence("POST", "/v3/room/{team}",
                                QList<TestReply> { TestReply::never(), TestReply::raw(R"({"room":5})") });
        QVERIFY(Issue(&Zentroapi::post_room, newRoom(1, { 7 }))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // A resend could still be under way when the result comes in, so the traffic has to settle
        // before requests are counted.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        // 11 is what the caller gets for an answer that never came; it is not an HTTP status.
        QCOMPARE(received_.results, QList<int> { 11 });
    }

    // For these calls 204 is the success and gives result 0. The other statuses in the table come
    // back as the result itself, 200 included.
    void noContentReplies_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("rename 204") << Issue(&Zentroapi::put_room, rename(5, "x", -1)) << QByteArray("PUT")
                                    << TestReply::empty(204) << 0;
        QTest::newRow("rename 200 is not accepted") << Issue(&Zentroapi::put_room, rename(5, "x", -1))
                                                    << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("pin 403") << Issue(&Zentroapi::put_room_pin, pin(5, true)) << QByteArray("PUT")
                                 << TestReply::raw(R"({"error":"x"})", 403) << 403;
        QTest::newRow("leave 204") << Issue(&Zentroapi::delete_room, leave(5, QString(), 0))
                                   << QByteArray("DELETE") << TestReply::empty(204) << 0;
        QTest::newRow("leave 404") << Issue(&Zentroapi::delete_room, leave(5, QString(), 0))
                                   << QByteArray("DELETE") << TestReply::raw("{}", 404) << 404;
        QTest::newRow("remove 204") << Issue(&Zentroapi::delete_force_room, prune(5, { 7 }))
                                    << QByteArray("DELETE") << TestReply::empty(204) << 0;
        QTest::newRow("bad token on 204")
            << Issue(&Zentroapi::put_room, rename(5, "x", -1)) << QByteArray("PUT")
            << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
    }

    void noContentReplies()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // The path is left open because requests() already compares it, while the method is still
        // that of the row.
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
    }

    void backupLines()
    {
        service_->route("GET", "/v3/room/{room}/backup", TestReply::raw(Fixture("room_backup.json")));
        QVERIFY(Issue(&Zentroapi::get_room_backup, backup(5, 100, -1, 0, -1, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_room_backup_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->msgs.size(), 3);
        QCOMPARE(r->msgs.at(0).msg, qint64(1));
        QCOMPARE(r->msgs.at(0).username, QString("Mina Park"));
        QCOMPARE(r->msgs.at(0).content, QString("Hi"));
        QCOMPARE(r->msgs.at(0).created, qint64(1700000000));
        QCOMPARE(r->msgs.at(1).msg, qint64(2));
        // The third line reads id 0 and is still counted, so a line without a usable id keeps its
        // place in the list.
        QCOMPARE(r->msgs.at(2).msg, qint64(0));
        // Message texts are private: never in the log.
        QVERIFY(!ReadTraceLog().contains("Mina Park"));
    }

    // A refused period carries the service's code; a failure without one keeps 1000.
    void backupRefused_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        // The code comes from errorCode in the body. The HTTP status of 400 is the same in this
        // row and the next, so it could not tell the two cases apart.
        QTest::newRow("too old") << QByteArray(R"({"errorCode":1413,"status":400})") << 400 << 1413;
        QTest::newRow("period refused") << QByteArray(R"({"errorCode":1414,"status":400})") << 400 << 1414;
        QTest::newRow("no code") << QByteArray(R"({"error":"x"})") << 500 << 1000;
        // 1413 is present, but inside an array. Without an object there is no errorCode to read,
        // and the code stays 1000.
        QTest::newRow("not an object") << QByteArray("[1413]") << 400 << 1000;
    }

    void backupRefused()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, code);
        service_->route("GET", "/v3/room/{room}/backup", TestReply::raw(body, status));
        QVERIFY(Issue(&Zentroapi::get_room_backup, backup(5, 100, -1, 0, -1, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_room_backup_Ret>();
        // The result only has to be a failure; the exact reason is checked through errorCode.
        QVERIFY(r->result != 0);
        QCOMPARE(r->errorCode, code);
        QVERIFY(r->msgs.isEmpty());
    }

    // The count is the number of rooms that must survive. It is 0 when the text cannot be read as
    // a whole or rooms is not a list; otherwise it is one room per element, however poor its
    // fields.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << QByteArray(Fixture("rooms.json").left(200)) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"rooms":[{}]}])") << 0;
        QTest::newRow("rooms is an object") << QByteArray(R"({"rooms":{"room":5}})") << 0;
        // Quoted digits are not numbers for len, newcount and roomtype, so they read 0. The id has
        // to be "x", because a quoted decimal would count as an id.
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"rooms":[{"room":"x","len":"3","newcount":"4","roomtype":"2","users":"1,2"}]})")
            << 1;
        QTest::newRow("numbers for strings")
            << QByteArray(R"({"rooms":[{"name":5,"content":7,"file":{"id":3}}]})") << 1;
        // Both values exceed 2^64, about 1.8e19, so neither fits an id and both must read 0.
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"rooms":[{"room":1e30,"msg":"99999999999999999999999"}]})") << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"rooms":[{},{}]})") << 2;
        QTest::newRow("empty body") << QByteArray() << 0;
        // Builds a little over 10 MB of rooms and closes the list but not the outer object. The
        // rooms in it are well formed, so a count of 0 shows that nothing is kept from a document
        // that never ends.
        QByteArray big = R"({"rooms":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"room":1,"name":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("GET", "/v3/rooms", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_rooms, rooms(0, 2))(*client_, received_));
        // The limit is longer than elsewhere because one row sends a 10 MB body.
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<get_rooms_Ret>();
        // The service answered 200: what could be read is kept, the rest stays at its defaults.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->rooms.size(), count);
        // One set of checks fits each row because no row with a count above 0 holds a usable value
        // in these fields. A new row with a valid id would need its own expectation.
        for (const room_info& room : r->rooms) {
            QCOMPARE(room.room, qint64(0));
            QCOMPARE(room.msg, qint64(0));
            QCOMPARE(room.len, 0);
            QCOMPARE(room.roomtype, 0);
            QVERIFY(room.users.isEmpty());
            QVERIFY(room.name.isEmpty() && room.content.isEmpty() && room.file.id.isEmpty());
        }
    }
};

// The macro supplies the program's entry point. The moc include after it is needed because a class
// with Q_OBJECT is defined in a source file here, and the generated code must see the full class.
ZENTRO_TEST_MAIN(TestRoomCalls)
#include "tst_roomcalls.moc"
