/*
 * Sends the message calls through the client to a local test service and checks both directions:
 * the request as it arrives there, and the record that the reply is turned into. Small builders
 * fill the argument structs, and Issue binds one to its call so that a data row can carry it and
 * the test can run it later. A test that needs a reply sets the route on service_ first, then
 * issues the call, waits on received_ and only then looks at the result. readPage does these steps
 * for the tests of message pages.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"

#include <QJsonDocument>

#include <memory>

namespace {

// The defaults leave a plain page request: with all at -1 the query stays empty, while 1 sends
// "all=1". The team isn't part of the path; it comes back in the records of the page.
get_messages_Arg page(qint64 room, int size, int direction, qint64 start, int all = -1, qint64 team = 0)
{
    get_messages_Arg a;
    a.room = room;
    a.pageSize = size;
    a.direction = direction;
    a.startMsg = start;
    a.all = all;
    a.team = team;
    return a;
}

get_message_Arg one(qint64 room, qint64 msg)
{
    get_message_Arg a;
    a.room = room;
    a.msg = msg;
    return a;
}

// A msg of 0 asks for the count of the whole room and still goes into the path, as in
// "/v3/messages/count/5001/0".
get_messages_count_Arg count(qint64 room, qint64 msg)
{
    get_messages_count_Arg a;
    a.room = room;
    a.msg = msg;
    return a;
}

get_messages_status_Arg status(qint64 room, bool confirm)
{
    get_messages_status_Arg a;
    a.room = room;
    a.readConfirm = confirm;
    return a;
}

// The type is sent as a word: 0 is "active", 1 "inactive", 2 "all", and the row with 5 sends none.
// A room or user of 0 and an empty text are left out of the query too.
get_message_search_Arg search(qint64 team, int size, qint64 start, const QString& text, int type, qint64 room,
                              qint64 user)
{
    get_message_search_Arg a;
    a.team = team;
    a.pageSize = size;
    a.start = start;
    a.query = text;
    a.type = type;
    a.room = room;
    a.user = user;
    return a;
}

// The scope is a last path segment. At -1 the segment is left off, while 0 is a real scope and is
// sent.
delete_message_Arg remove(qint64 room, qint64 msg, int scope)
{
    delete_message_Arg a;
    a.room = room;
    a.msg = msg;
    a.scope = scope;
    return a;
}

delete_messages_all_Arg removeAll(qint64 room)
{
    delete_messages_all_Arg a;
    a.room = room;
    return a;
}

post_message_bot_init_Arg botInit(qint64 room, qint64 bot)
{
    post_message_bot_init_Arg a;
    a.room = room;
    a.user = bot;
    return a;
}

// Keeps the list's order, so comparing the result checks the sorting as well as the ids.
QVector<qint64> idsOf(const QVector<msg_info>& msgs)
{
    QVector<qint64> ids;
    for (const msg_info& m : msgs)
        ids << m.msg;
    return ids;
}

} // namespace

// service_, client_ and received_ are inherited from CallTest. readPage stands ahead of the slots
// section, because Qt Test would otherwise take a private slot for a test of its own.
class TestMessageCalls : public CallTest
{
    Q_OBJECT
    const get_messages_Ret* readPage(const QByteArray& body, int direction)
    {
        // The route leaves room, count, direction and start open, so one route serves each
        // direction. Room 5001 and team 7 are chosen here, and the tests look for them in the
        // records, even in those read from an item that names neither.
        service_->route("GET", "/v3/messages/{room}/{count}/{direction}/{msg}", TestReply::raw(body));
        // QVERIFY returns without a value and can't be used in a function with a result. Failure
        // is passed on as a null pointer, which callers must check before they use the page.
        if (!Issue(&Zentroapi::get_messages, page(5001, 20, direction, 40, -1, 7))(*client_, received_))
            return nullptr;
        // The long limit leaves time for the 10 MB body in malformed_data; with a small reply the
        // wait ends early.
        if (!received_.Wait(1, 20000))
            return nullptr;
        return received_.Last<get_messages_Ret>();
    }

private slots:
    // Method, path and query are what the service must receive, percent-encoding included. The
    // tunnelling flag changes DELETE only, which becomes a POST with "/delete" in front of the
    // path; the GET and POST rows that set it keep their method and path. The status chooses which
    // of two answers is served.
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");

        QTest::newRow("newest page") << Issue(&Zentroapi::get_messages, page(5001, 20, 0, 0)) << false
                                     << QByteArray("GET") << QByteArray("/v3/messages/5001/20/0/0")
                                     << QByteArray() << QByteArray() << 200;
        // The start id is 2^53 + 1. Had it passed through a double on its way into the path, it
        // would end in 2 and not in 3.
        QTest::newRow("older page, all")
            << Issue(&Zentroapi::get_messages, page(5001, 100, 1, 9007199254740993LL, 1)) << true
            << QByteArray("GET") << QByteArray("/v3/messages/5001/100/1/9007199254740993")
            << QByteArray("all=1") << QByteArray() << 200;
        QTest::newRow("one message") << Issue(&Zentroapi::get_message, one(5001, 30)) << false
                                     << QByteArray("GET") << QByteArray("/v3/message/5001/30") << QByteArray()
                                     << QByteArray() << 200;
        QTest::newRow("count of the room")
            << Issue(&Zentroapi::get_messages_count, count(5001, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/messages/count/5001/0") << QByteArray() << QByteArray() << 200;
        QTest::newRow("read state, confirming")
            << Issue(&Zentroapi::get_messages_status, status(5001, true)) << false << QByteArray("GET")
            << QByteArray("/v3/messages/status/5001/1") << QByteArray() << QByteArray() << 200;
        QTest::newRow("read state") << Issue(&Zentroapi::get_messages_status, status(5001, false)) << false
                                    << QByteArray("GET") << QByteArray("/v3/messages/status/5001/0")
                                    << QByteArray() << QByteArray() << 204;
        // Characters with a meaning in a query must be escaped inside the text: "&" becomes %26,
        // "=" %3D, "+" %2B and "%" %25. A space is %20, and the accented letter is sent as its two
        // UTF-8 bytes. The items must also come in this order, as the whole query is compared as
        // one text.
        QTest::newRow("search, every item")
            << Issue(&Zentroapi::get_message_search, search(1, 20, 30, "a b&c=d+e%f \xc3\xa9", 2, 5001, 1002))
            << false << QByteArray("GET") << QByteArray("/v3/message/search/1/20/30")
            << QByteArray("type=all&room=5001&user=1002&query=a%20b%26c%3Dd%2Be%25f%20%C3%A9") << QByteArray()
            << 200;
        QTest::newRow("search, active")
            << Issue(&Zentroapi::get_message_search, search(1, 20, 0, "hi", 0, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/message/search/1/20/0")
            << QByteArray("type=active&query=hi") << QByteArray() << 200;
        // The signed -1 is written as the unsigned 32-bit number with the same bits, 4294967295.
        // The null text leaves no "query=" behind.
        QTest::newRow("search, inactive, negative page size as unsigned")
            << Issue(&Zentroapi::get_message_search, search(1, -1, 0, QString(), 1, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/message/search/1/4294967295/0")
            << QByteArray("type=inactive") << QByteArray() << 200;
        QTest::newRow("search, selection 5: no query")
            << Issue(&Zentroapi::get_message_search, search(1, 20, 0, QString(), 5, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/message/search/1/20/0") << QByteArray() << QByteArray()
            << 200;
        QTest::newRow("delete, no scope")
            << Issue(&Zentroapi::delete_message, remove(5001, 30, -1)) << false << QByteArray("DELETE")
            << QByteArray("/v3/message/5001/30") << QByteArray() << QByteArray() << 204;
        QTest::newRow("delete, own view")
            << Issue(&Zentroapi::delete_message, remove(5001, 30, 0)) << false << QByteArray("DELETE")
            << QByteArray("/v3/message/5001/30/0") << QByteArray() << QByteArray() << 200;
        QTest::newRow("delete for all, tunnelled")
            << Issue(&Zentroapi::delete_message, remove(5001, 30, 1)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/message/5001/30/1") << QByteArray() << QByteArray() << 204;
        // The path ends in a slash after the room, and that slash is part of what is compared.
        QTest::newRow("delete all") << Issue(&Zentroapi::delete_messages_all, removeAll(5001)) << false
                                    << QByteArray("DELETE") << QByteArray("/v3/messages/all/5001/")
                                    << QByteArray() << QByteArray() << 204;
        QTest::newRow("delete all, tunnelled")
            << Issue(&Zentroapi::delete_messages_all, removeAll(5001)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/messages/all/5001/") << QByteArray() << QByteArray() << 204;
        QTest::newRow("bot start") << Issue(&Zentroapi::post_message_bot_init, botInit(5001, 1099)) << true
                                   << QByteArray("POST") << QByteArray("/v3/message/bot/init/5001/1099")
                                   << QByteArray() << QByteArray() << 204;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        // Must come before the call is issued, since it sets the server and the tunnelling that
        // shape the request.
        UseOnlyServer(ApiServer::Api, *service_, tunnelling);
        // The route takes any path, so a wrong one is still answered and then fails at the rawPath
        // comparison with both texts shown, not as a timeout.
        service_->route(method, "/{*any}", status == 204 ? TestReply::empty(204) : TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        // 204 and 200 are both accepted by each of these.
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QCOMPARE(req.body, body);
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        // The address reported to the caller must be the one requested, and it has no bare "?"
        // when the query is empty.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    // The rows with true have an id of 0 in a delete, and the rows with false are the signed-out
    // ones. The latter use good arguments, so that nothing but the missing sign-in can be the
    // cause of the refusal.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("delete in room 0") << Issue(&Zentroapi::delete_message, remove(0, 30, 1)) << true;
        QTest::newRow("delete message 0") << Issue(&Zentroapi::delete_message, remove(5, 0, 1)) << true;
        QTest::newRow("delete all of room 0") << Issue(&Zentroapi::delete_messages_all, removeAll(0)) << true;
        QTest::newRow("page, signed out") << Issue(&Zentroapi::get_messages, page(5, 20, 0, 0)) << false;
        QTest::newRow("search, signed out")
            << Issue(&Zentroapi::get_message_search, search(1, 20, 0, "x", 0, 0, 0)) << false;
        QTest::newRow("bot start, signed out")
            << Issue(&Zentroapi::post_message_bot_init, botInit(5, 6)) << false;
    }

    void refusals() { CheckRefused(); }

    void messagePage()
    {
        // Direction 1 leaves the order as sent, so the positions used below are those of the
        // fixture. With direction 2 the page would be sorted by id and the indexes would point at
        // other messages.
        const get_messages_Ret* r = readPage(Fixture("messages.json"), 1);
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(idsOf(r->msgs), (QVector<qint64> { 30, 10, 20, 0 })); // the reply's order
        const msg_info& m = r->msgs.at(0);
        QCOMPARE(m.team, qint64(7));
        QCOMPARE(m.room, qint64(5001));
        QCOMPARE(m.user, qint64(1002));
        QCOMPARE(m.type, 1); // 9 is no kind this client knows
        QCOMPARE(m.len, 12u);
        // The emoji is one character but two QChars, so size() of this text is 8 and not 7. Either
        // is below the len of 12.
        QCOMPARE(m.content, QString::fromUtf8("hello \xf0\x9f\x98\x80"));
        QVERIFY(m.isTruncated); // 7 characters of 12
        QCOMPARE(m.tagfeeds, QString("4|5"));
        QCOMPARE(m.created, qint64(1700000100));
        QCOMPARE(m.fromuser, qint64(7));
        QCOMPARE(m.users, (QVector<qint64> { 3, 4 }));
        // The attachment is the message's, in the asked room.
        QCOMPARE(m.file.id, QString("f1"));
        QCOMPARE(m.file.type, 1);
        QCOMPARE(m.file.owner, qint64(1002));
        QCOMPARE(m.file.size, qint64(10));
        QCOMPARE(m.file.msg, qint64(30));
        QCOMPARE(m.file.room, qint64(5001));
        QCOMPARE(m.parentMsg.msg, qint64(11));
        QCOMPARE(m.parentMsg.user, qint64(1001));
        QCOMPARE(m.parentMsg.type, 9); // not limited
        QCOMPARE(m.parentMsg.content, QString("short"));
        QCOMPARE(m.parentMsg.tagfeeds, QString("8"));
        QCOMPARE(m.parentMsg.created, qint64(1700000000));
        QVERIFY(m.parentMsg.existence);
        QVERIFY(m.parentMsg.isTruncated);
        QCOMPARE(m.extras.version, 2);
        QCOMPARE(m.extras.type, QString("bot"));
        QCOMPARE(m.extras.msgButtons.size(), 1);
        QCOMPARE(m.extras.msgButtons.first().response_text, QString("yes"));
        // Besides the members read out of it, extras keeps a JSON text of its own.
        QVERIFY(!m.extras.json.isEmpty());
        QCOMPARE(m.vote.voteSeq, qint64(42));
        QCOMPARE(m.vote.userSeq, qint64(1002));
        QCOMPARE(m.vote.title, QString("Lunch?"));
        QCOMPARE(m.vote.endTime, qint64(1700086400));
        QCOMPARE(m.vote.status, QString("ING"));
        QCOMPARE(m.vote.voteOptionInfoList.size(), 2);
        QCOMPARE(m.vote.voteOptionInfoList.at(0).optionType, QString("MULTI_CHOICE"));
        QCOMPARE(m.vote.voteOptionInfoList.at(0).status, QString("YES"));
        QCOMPARE(m.vote.voteOptionInfoList.at(1).optionType, QString("1"));
        // QString() equals any empty text, so this doesn't tell a null text from an empty one.
        QCOMPARE(m.vote.voteOptionInfoList.at(1).status, QString());
        QCOMPARE(m.vote.itemType, QString("TEXT_TYPE"));

        const msg_info& plain = r->msgs.at(1);
        QCOMPARE(plain.type, 6);
        QVERIFY(!plain.isTruncated);
        // Empty objects leave the attachment, the answered message and the vote alone.
        QCOMPARE(plain.file.msg, qint64(0));
        QCOMPARE(plain.file.room, qint64(0));
        // -1 is the owner of a file_info that nobody filled. An attachment that was read would
        // have the sender here, as the first message shows with 1002.
        QCOMPARE(plain.file.owner, qint64(-1));
        QCOMPARE(plain.parentMsg.msg, qint64(0));
        QCOMPARE(plain.vote.voteSeq, qint64(0));
        QVERIFY(plain.vote.voteOptionInfoList.isEmpty());
        QCOMPARE(plain.extras.version, 0);
        QCOMPARE(r->msgs.at(2).type, -3); // negative kinds stay
        // A number in the list is a message with nothing but its place.
        QCOMPARE(r->msgs.at(3).room, qint64(5001));
        QCOMPARE(r->msgs.at(3).team, qint64(7));
        QCOMPARE(r->msgs.at(3).type, 0);
    }

    void newerPageIsSorted_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector<qint64>>("order");
        // Only direction 2 reorders the page. The other two rows use the same reply and guard
        // against sorting too much.
        QTest::newRow("newer: ascending") << 2 << QVector<qint64> { 10, 20, 30 };
        QTest::newRow("older: as sent") << 1 << QVector<qint64> { 30, 10, 20 };
        QTest::newRow("newest: as sent") << 0 << QVector<qint64> { 30, 10, 20 };
    }

    void newerPageIsSorted()
    {
        QFETCH(int, direction);
        QFETCH(QVector<qint64>, order);
        const get_messages_Ret* r = readPage(
            R"({"msgs":[{"msg":30,"content":"c"},{"msg":10,"content":"a"},{"msg":20,"content":"b"}]})",
            direction);
        QVERIFY(r);
        QCOMPARE(idsOf(r->msgs), order);
        // The record carries the arguments of its request, so a receiver can tell which page it
        // got.
        QCOMPARE(r->arg.direction, direction);
    }

    void idsBeyondSigned()
    {
        // An id above 2^63 sorts as the unsigned number it is.
        const get_messages_Ret* r
            = readPage(R"({"msgs":[{"msg":"18446744073709551615"},{"msg":5},{"msg":9007199254740993}]})", 2);
        QVERIFY(r);
        // The first id is 2^64 - 1, which a qint64 holds as -1. A signed sort would put it first;
        // compared as unsigned it is the largest and comes last. The middle id also shows that
        // 2^53 + 1 keeps its last digit.
        QCOMPARE(idsOf(r->msgs), (QVector<qint64> { 5, 9007199254740993LL, -1 }));
    }

    void messageBody()
    {
        service_->route("GET", "/v3/message/{room}/{msg}",
                        TestReply::raw(R"({"msg":30,"content":"long text"})"));
        QVERIFY(Issue(&Zentroapi::get_message, one(5001, 30))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_message_Ret>();
        QCOMPARE(r->result, 0);
        // The body is handed on as the text it arrived in, not parsed into a msg_info. The check
        // after it makes sure that this text isn't written to the trace log.
        QCOMPARE(r->body, QString(R"({"msg":30,"content":"long text"})"));
        QVERIFY(!ReadTraceLog().contains("long text"));
    }

    void counts_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("cnt");
        QTest::newRow("count") << QByteArray(R"({"cnt":12})") << qint64(12);
        // As a signed 32-bit number this would come out as -1294967296.
        QTest::newRow("above 2^31 is unsigned")
            << QByteArray(R"({"cnt":3000000000})") << qint64(3000000000LL);
        // 4294967297 is 2^32 + 1, and its low 32 bits are 1.
        QTest::newRow("cut to 32 bits") << QByteArray(R"({"cnt":4294967297})") << qint64(1);
        QTest::newRow("text of digits") << QByteArray(R"({"cnt":"7"})") << qint64(7);
        QTest::newRow("absent") << QByteArray(R"({})") << qint64(0);
        // A body that can't be read isn't an error of the call: the result is still 0 and the
        // count keeps its default.
        QTest::newRow("not JSON") << QByteArray("cnt=5") << qint64(0);
    }

    void counts()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, cnt);
        service_->route("GET", "/v3/messages/count/{room}/{msg}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_messages_count, count(5, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.Last<get_messages_count_Ret>()->result, 0);
        QCOMPARE(received_.Last<get_messages_count_Ret>()->cnt, cnt);
    }

    void readRanges()
    {
        service_->route("GET", "/v3/messages/status/{room}/{flag}",
                        TestReply::raw(Fixture("message_status.json")));
        QVERIFY(Issue(&Zentroapi::get_messages_status, status(5, true))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_messages_status_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->counts.size(), 3);
        QCOMPARE(r->counts.at(0).cnt, 2u);
        QCOMPARE(r->counts.at(0).msgstart, qint64(10));
        QCOMPARE(r->counts.at(0).msgend, qint64(20));
        QCOMPARE(r->counts.at(1).cnt, 1u);
        QCOMPARE(r->counts.at(1).msgstart, qint64(21));
        QCOMPARE(r->counts.at(2).msgend, qint64(0));
        QVERIFY(r->arg.readConfirm);
    }

    void searchHits()
    {
        service_->route("GET", "/v3/message/search/{team}/{size}/{start}",
                        TestReply::raw(Fixture("message_search.json")));
        QVERIFY(Issue(&Zentroapi::get_message_search, search(3, 20, 0, "private words", 2, 0, 0))(*client_,
                                                                                                  received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_message_search_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->msgs.size(), 2);
        const msg_search_info& hit = r->msgs.at(0);
        QCOMPARE(hit.team, qint64(3));
        QCOMPARE(hit.room, qint64(5001));
        QCOMPARE(hit.type, 2);
        QCOMPARE(hit.state, 1);
        QCOMPARE(hit.name, QString("Desktop team"));
        QCOMPARE(hit.msg, qint64(30));
        QCOMPARE(hit.user, qint64(1002));
        QCOMPARE(hit.len, 9u);
        QCOMPARE(hit.content, QString("plan"));
        QCOMPARE(hit.created, qint64(1700000100));
        // The content "plan" has 4 characters where len says 9, so the hit counts as cut.
        QVERIFY(hit.isTruncated);
        QCOMPARE(r->msgs.at(1).type, 0);
        QCOMPARE(r->msgs.at(1).team, qint64(3));
        // The search text stays out of the log; its length goes in.
        const QByteArray log = ReadTraceLog();
        QVERIFY(!log.contains("private"));
        // "private words" is 7 + 1 + 5 = 13 characters. A change to the search text above has to
        // change this number too.
        QVERIFY(log.contains("(query:13 chars)"));
    }

    void errors_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        // The result is 0 for an accepted reply and otherwise the HTTP status. The calls in
        // requests() take 204 as success, but a page without a body is no page, so here 204 is
        // handed on as it is.
        QTest::newRow("204 is not accepted for a page") << TestReply::empty(204) << 204;
        QTest::newRow("500 with a full page") << TestReply::raw(Fixture("messages.json"), 500) << 500;
        // A known error text in the body outweighs the status: 200 becomes 401, and the message
        // next to it is not delivered.
        QTest::newRow("invalid_token on 200")
            << TestReply::raw(R"({"error":"invalid_token","msgs":[{"msg":1}]})") << 401;
        // An error text the client doesn't know changes nothing, so the status alone decides: 0
        // here, and 500 in the next row.
        QTest::newRow("unknown error string on 200")
            << TestReply::raw(R"({"error":"nonsense","msgs":[]})") << 0;
        QTest::newRow("unknown error string on 500") << TestReply::raw(R"({"error":"nonsense"})", 500) << 500;
        QTest::newRow("404") << TestReply::raw("{}", 404) << 404;
    }

    void errors()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("GET", "/v3/messages/{room}/{count}/{direction}/{msg}", reply);
        QVERIFY(Issue(&Zentroapi::get_messages, page(5, 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        // Lets the service come to rest before requests are counted. Without it a second request
        // could arrive just after the count was checked and go unnoticed.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(service_->requestCount(), 1); // none of these is sent again
        // A failed call must give no messages even when its body has a complete list, as in the
        // 500 row.
        if (result != 0)
            QVERIFY(received_.Last<get_messages_Ret>()->msgs.isEmpty());
    }

    void lostPageIsReadAgain()
    {
        // Reading changes nothing: a lost answer is asked for once more.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence(
            "GET", "/v3/messages/{room}/{count}/{direction}/{msg}",
            QList<TestReply> { TestReply::never(), TestReply::raw(R"({"msgs":[{"msg":4}]})") });
        QVERIFY(Issue(&Zentroapi::get_messages, page(5, 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // The service sees two requests while the caller gets a single result, which reports that
        // it took two. This is the counterpart of errors(), where a reply did arrive and nothing
        // is sent again.
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        QCOMPARE(idsOf(received_.Last<get_messages_Ret>()->msgs), QVector<qint64> { 4 });
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << Fixture("messages.json").left(300) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"msgs":[{"msg":1}]}])") << 0;
        QTest::newRow("msgs is an object") << QByteArray(R"({"msgs":{"msg":1}})") << 0;
        // None of these texts is turned into a value. The type stays 0 although "2" is a number in
        // quotes, and "1|2" is not split into users. The message itself still counts.
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"msgs":[{"msg":"x1","type":"2","len":"abc","users":"1|2","created":"soon"}]})")
            << 1;
        QTest::newRow("numbers for strings and objects") << QByteArray(
            R"({"msgs":[{"content":5,"tagfeeds":6,"file":7,"parentMsg":8,"extras":9,"vote":10}]})")
                                                         << 1;
        // Numbers too large for an id become 0; they are not cut to some other id that might
        // belong to a real message.
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"msgs":[{"msg":1e300,"user":"99999999999999999999999"}]})") << 1;
        QTest::newRow("negative fraction id") << QByteArray(R"({"msgs":[{"msg":-1e300}]})") << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"msgs":[{},{}]})") << 2;
        QTest::newRow("empty body") << QByteArray() << 0;
        // Entries are added until the text passes 10 MB, and the closing "]}" is left off.
        // Everything before the end is well formed, so the reader has gone through all of it
        // before it must drop the lot.
        QByteArray big = R"({"msgs":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"msg":1,"content":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        big += "{}";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        // Direction 2 sends these records through the sorting too, where their ids are all equal
        // at 0.
        const get_messages_Ret* r = readPage(body, 2);
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->msgs.size(), count);
        for (const msg_info& m : r->msgs) {
            QCOMPARE(m.msg, qint64(0));
            QCOMPARE(m.user, qint64(0));
            QCOMPARE(m.type, 0);
            QCOMPARE(m.len, 0u);
            QCOMPARE(m.created, qint64(0));
            QVERIFY(m.users.isEmpty() && m.content.isEmpty() && m.tagfeeds.isEmpty());
            // A file that is no object is not stamped with the message's id, and an empty body has
            // no records for this loop at all.
            QCOMPARE(m.file.msg, qint64(0));
            QCOMPARE(m.parentMsg.msg, qint64(0));
            QCOMPARE(m.extras.version, 0);
            QCOMPARE(m.vote.voteSeq, qint64(0));
            // The room is the one asked for, so it stands even in a message read from an empty
            // object.
            QCOMPARE(m.room, qint64(5001));
        }
    }

    // A page read from the bytes: a repeated list or member (the last counts),
    // escapes in keys and texts, exact ids past 2^53, and the attachment
    // stamped with the message's id wherever the id stands.
    void pageReplyForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("messages"); // "msg|content|file msg|extras version|vote"
        // The second list replaces the first, so id 1 is gone. The bare 3 isn't taken for an id:
        // it gives a message with default values.
        QTest::newRow("msgs repeated")
            << QByteArray(R"({"msgs":[{"msg":1}],"msgs":[{"msg":2},3]})") << QStringList { "2||0|0|0", "0||0|0|0" };
        QTest::newRow("escapes")
            << QByteArray(R"({"m\u0073gs":[{"m\u0073g":"5","content":"caf\u00e9\ud83d\ude00\t"}]})")
            << QStringList { QString::fromUtf8("5|caf\xc3\xa9\xf0\x9f\x98\x80\t|0|0|0") };
        // The file is read before the id is known, so the stamp can only be set once the message
        // is complete.
        QTest::newRow("file before the id")
            << QByteArray(R"({"msgs":[{"file":{"id":"f"},"vote":{"voteSeq":4},"msg":9007199254740993}]})")
            << QStringList { "9007199254740993||9007199254740993|0|4" };
        // Each later member replaces the earlier one whole: extras goes from version 2 to 1, the
        // vote from 4 to 6 and the id from 1 to 7. The two extras also have different shapes, an
        // object with the version as its key and an array with a version member.
        QTest::newRow("nested members repeated")
            << QByteArray(R"({"msgs":[{"msg":1,"extras":{"2":{"type":"bot"}},"extras":[{"version":1,"type":"x"}],)"
                          R"("vote":{"voteSeq":4},"vote":{"voteSeq":6},"msg":7}]})")
            << QStringList { "7||0|1|6" };
        // Ids keep their 64 bits and are shown as signed: 2^63 - 1 still fits, 2^64 - 1 reads as
        // -1, and 2^63 reads as the lowest qint64. It makes no difference whether the id comes as
        // a number or as text.
        QTest::newRow("ids past 2^63")
            << QByteArray(R"({"msgs":[{"msg":9223372036854775807},{"msg":"18446744073709551615"},)"
                          R"({"msg":9223372036854775808}]})")
            << QStringList { "9223372036854775807||0|0|0", "-1||0|0|0", "-9223372036854775808||0|0|0" };
    }

    void pageReplyForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, messages);
        // Direction 1 keeps the order as sent, so the expected texts can follow the body.
        const get_messages_Ret* r = readPage(body, 1);
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QStringList got;
        for (const msg_info& m : r->msgs) {
            got << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(m.msg)
                       .arg(m.content)
                       .arg(m.file.msg)
                       .arg(m.extras.version)
                       .arg(m.vote.voteSeq);
        }
        QCOMPARE(got, messages);
    }

    void metaType()
    {
        // The chat list model hands whole messages through a QVariant.
        msg_info m;
        m.msg = 5;
        m.content = "x";
        const QVariant v = QVariant::fromValue(m);
        // The name is compared because it is how the type is known to Qt's meta-object system, and
        // the next check shows that the content survives the way into the variant and back.
        QCOMPARE(QMetaType::typeName(v.userType()), "msg_info");
        QCOMPARE(v.value<msg_info>().content, QString("x"));
    }
};

ZENTRO_TEST_MAIN(TestMessageCalls)
#include "tst_messagecalls.moc"
