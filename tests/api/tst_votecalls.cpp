/*
 * Drives the vote calls of Zentroapi against a local test service and checks both directions: the
 * request that goes out and the record that comes back for a given reply. Small builders fill the
 * argument records, and Issue binds one of them to a client method, giving a callable that takes
 * the client and the receiver. Qt runs a test once for each row of the _data method that shares
 * its name. A route has to be set before the call is issued, and received_.Wait has to succeed
 * before Last is read.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/vote_records.h"

namespace {

get_vote_Arg vote(qint64 id)
{
    get_vote_Arg a;
    a.voteSeq = id;
    return a;
}

delete_vote_Arg removal(qint64 id)
{
    delete_vote_Arg a;
    a.voteSeq = id;
    return a;
}

// The status, sort and order arguments are integer codes that the call turns into text. The rows
// below show status 0 as NO, 2 as END and 3 as ALL, sort 0 as CREATED and 1 as ENDED, order 0 as
// ASC and 1 as DESC.
get_vote_box_Arg box(qint64 team, int status, int sort, int order, const QString& text, int count,
                     qint64 start, int way)
{
    get_vote_box_Arg a;
    a.team = team;
    a.status = status;
    a.sort = sort;
    a.orderBy = order;
    a.search = text;
    a.count = count;
    a.start = start;
    a.way = way;
    return a;
}

// The team and the file name are filled in on purpose: the request body is compared as a whole, so
// either of them turning up in it fails the row.
post_vote_item_Arg item(qint64 id, const QString& title, const QString& fileId = QString())
{
    post_vote_item_Arg a;
    a.voteSeq = id;
    a.itemTitle = title;
    a.voteFileInfo.fileId = fileId;
    a.voteFileInfo.team = 4; // not sent
    a.voteFileInfo.fileInfo.name = "not sent";
    return a;
}

post_vote_user_pick_Arg pick(qint64 id, const QVector<qint64>& items)
{
    post_vote_user_pick_Arg a;
    a.voteSeq = id;
    a.pickItemSeqList = items;
    return a;
}

put_vote_end_Arg ending(qint64 id)
{
    put_vote_end_Arg a;
    a.voteSeq = id;
    return a;
}

// The body without the layout's white space; the keys stay in the order
// written, and ids beyond 2^53 stay exact, as a parse would not keep them.
} // namespace

class TestVoteCalls : public CallTest
{
    Q_OBJECT
private slots:
    // The values of a row follow the column order: the call, whether DELETE and PUT are tunnelled,
    // then the expected method, path, query, body and content type.
    void requests_data()
    {
        AddRequestColumns();

        // The single-vote GET and the delete carry this type although they have no body, while the
        // vote box rows expect no content type.
        const QByteArray json("application/json");
        QTest::newRow("one vote") << Issue(&Zentroapi::get_vote, vote(42)) << false << QByteArray("GET")
                                  << QByteArray("/v3/vote") << QByteArray("voteSeq=42") << QByteArray()
                                  << json;
        // A voteSeq of 0 counts as not set, so the item is left out of the query, but the call
        // still goes out.
        QTest::newRow("vote 0: no query")
            << Issue(&Zentroapi::get_vote, vote(0)) << false << QByteArray("GET") << QByteArray("/v3/vote")
            << QByteArray() << QByteArray() << json;
        // The search text has the characters that would break a query if sent raw: the blank
        // becomes %20, & becomes %26, + becomes %2B and % becomes %25. The start is 2^53 + 1,
        // which a double would round to 9007199254740992.
        QTest::newRow("vote box, every item")
            << Issue(&Zentroapi::get_vote_box, box(1, 2, 1, 0, "a & b+c%", 20, 9007199254740993LL, 1))
            << false << QByteArray("GET") << QByteArray("/v3/vote/box")
            << QByteArray("team=1&status=END&sort=ENDED&orderBy=ASC&search=a%20%26%20b%2Bc%25&count=20"
                          "&start=9007199254740993&way=1")
            << QByteArray() << QByteArray();
        // An empty search, a count of 0 and a start of 0 drop out of the query. The codes 0 for
        // status and sort are real values and are sent, and so is a way of -1.
        QTest::newRow("vote box, initial values")
            << Issue(&Zentroapi::get_vote_box, box(1, 0, 0, 1, QString(), 0, 0, -1)) << false
            << QByteArray("GET") << QByteArray("/v3/vote/box")
            << QByteArray("team=1&status=NO&sort=CREATED&orderBy=DESC&way=-1") << QByteArray()
            << QByteArray();
        // A code without a text drops its item rather than going out as a number, and a count of
        // -4 is left out just like 0. For way, 0 is a value of its own and stays.
        QTest::newRow("vote box, codes out of range")
            << Issue(&Zentroapi::get_vote_box, box(1, 5, 2, 3, QString(), -4, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/vote/box") << QByteArray("team=1&way=0") << QByteArray()
            << QByteArray();
        QTest::newRow("vote search")
            << Issue(&Zentroapi::get_vote_box, box(1, 3, 0, 1, "lunch", 20, 0, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/vote/box")
            << QByteArray("team=1&status=ALL&sort=CREATED&orderBy=DESC&search=lunch&count=20&way=0")
            << QByteArray() << QByteArray();
        QTest::newRow("delete") << Issue(&Zentroapi::delete_vote, removal(42)) << false
                                << QByteArray("DELETE") << QByteArray("/v3/vote/delete")
                                << QByteArray("voteSeq=42") << QByteArray() << json;
        // Tunnelling moves the method into the first path segment, so DELETE /v3/vote/delete
        // becomes POST /delete/v3/vote/delete. The query is unchanged.
        QTest::newRow("delete, tunnelled")
            << Issue(&Zentroapi::delete_vote, removal(42)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/vote/delete") << QByteArray("voteSeq=42") << QByteArray() << json;
        // As with reading, the 0 only empties the query; it does not hold the request back.
        QTest::newRow("delete vote 0 is sent")
            << Issue(&Zentroapi::delete_vote, removal(0)) << false << QByteArray("DELETE")
            << QByteArray("/v3/vote/delete") << QByteArray() << QByteArray() << json;
        // The missing file still gives a voteFileInfo object with an empty fileId. The builder
        // does not set voteFileType, so ITEM has to come from the record or the call. The
        // comparison is textual, so the order of the keys counts.
        QTest::newRow("new item without a file")
            << Issue(&Zentroapi::post_vote_item, item(42, "Noodles")) << false << QByteArray("POST")
            << QByteArray("/v3/vote/item") << QByteArray()
            << QByteArray(
                   R"({"itemTitle":"Noodles","voteFileInfo":{"fileId":"","voteFileType":"ITEM"},"voteSeq":42})")
            << json;
        // The flag is on, yet the path gets no prefix, because the method is a POST already. The
        // id of 2^53 + 1 must appear digit for digit in the JSON text.
        QTest::newRow("new item with a file, tunnelling leaves a POST alone")
            << Issue(&Zentroapi::post_vote_item, item(9007199254740993LL, "Rice", "f-1")) << true
            << QByteArray("POST") << QByteArray("/v3/vote/item") << QByteArray()
            << QByteArray(
                   R"({"itemTitle":"Rice","voteFileInfo":{"fileId":"f-1","voteFileType":"ITEM"},"voteSeq":9007199254740993})")
            << json;
        QTest::newRow("picks") << Issue(&Zentroapi::post_vote_user_pick, pick(42, { 3, 5 })) << false
                               << QByteArray("POST") << QByteArray("/v3/vote/user/pick") << QByteArray()
                               << QByteArray(R"({"pickItemSeqList":[3,5],"voteSeq":42})") << json;
        // The first id is 2^32 + 5 and would shrink to 5 if cut to 32 bits. The second is 2^53 + 1
        // and would lose its last digit in a double.
        QTest::newRow("picks above 32 bits stay exact")
            << Issue(&Zentroapi::post_vote_user_pick, pick(42, { 4294967301LL, 9007199254740993LL })) << false
            << QByteArray("POST") << QByteArray("/v3/vote/user/pick") << QByteArray()
            << QByteArray(R"({"pickItemSeqList":[4294967301,9007199254740993],"voteSeq":42})") << json;
        // The key stays in the body with [] as its value, so an empty choice differs from a
        // missing one.
        QTest::newRow("no picks: an empty list")
            << Issue(&Zentroapi::post_vote_user_pick, pick(42, {})) << false << QByteArray("POST")
            << QByteArray("/v3/vote/user/pick") << QByteArray()
            << QByteArray(R"({"pickItemSeqList":[],"voteSeq":42})") << json;
        QTest::newRow("end") << Issue(&Zentroapi::put_vote_end, ending(42)) << false << QByteArray("PUT")
                             << QByteArray("/v3/vote/end") << QByteArray() << QByteArray(R"({"voteSeq":42})")
                             << json;
        // The prefix is the lower-case method again, /put this time, and the JSON body is the same
        // as without tunnelling.
        QTest::newRow("end, tunnelled")
            << Issue(&Zentroapi::put_vote_end, ending(42)) << true << QByteArray("POST")
            << QByteArray("/put/v3/vote/end") << QByteArray() << QByteArray(R"({"voteSeq":42})") << json;
    }

    void requests()
    {
        QFETCH(QByteArray, contentType);
        const TestRequest req = CheckRequest(ApiServer::Api, TestReply::raw("{}"), JsonWithoutBlanks);
        // A failed check inside CheckRequest returns only from that helper, not from this method.
        // Without this test a second, misleading failure could follow on the header of a request
        // that never came.
        if (!QTest::currentTestFailed())
            QCOMPARE(req.header("Content-Type"), contentType);
    }

    // The second column tells whether the client is signed in. Team 0 is refused even then; the
    // other rows use valid ids and are refused only because nobody is signed in.
    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("vote box of team 0")
            << Issue(&Zentroapi::get_vote_box, box(0, 0, 0, 1, "x", 20, 0, 0)) << true;
        QTest::newRow("vote, signed out") << Issue(&Zentroapi::get_vote, vote(4)) << false;
        QTest::newRow("item, signed out") << Issue(&Zentroapi::post_vote_item, item(4, "x")) << false;
        QTest::newRow("picks, signed out") << Issue(&Zentroapi::post_vote_user_pick, pick(4, { 1 })) << false;
        QTest::newRow("end, signed out") << Issue(&Zentroapi::put_vote_end, ending(4)) << false;
        QTest::newRow("delete, signed out") << Issue(&Zentroapi::delete_vote, removal(4)) << false;
    }

    void refusals() { CheckRefused(); }

    // The fixture mixes full, sparse and oddly typed entries, so the expected values below fix the
    // reading rules as well as the plain field mapping.
    void fullVote()
    {
        service_->route("GET", "/v3/vote", TestReply::raw(Fixture("vote.json")));
        QVERIFY(Issue(&Zentroapi::get_vote, vote(42))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_vote_Ret>();
        // Last hands back a pointer. Testing it here makes a wrong or missing record fail this one
        // test instead of crashing the whole program at the first field.
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->voteSeq, qint64(42)); // the request's, not the reply's
        QCOMPARE(r->userSeq, qint64(1002));
        QCOMPARE(r->team, qint64(1));
        QCOMPARE(r->title, QString("Where do we eat?"));
        QCOMPARE(r->endTime, qint64(1700086400));
        QCOMPARE(r->itemType, QString("DATE_TYPE"));
        QCOMPARE(r->description, QString("Pick one"));
        QCOMPARE(r->created, qint64(1700000000));
        QCOMPARE(r->status, QString("END"));
        QCOMPARE(r->shareStr, QString("share-77"));
        // A 0 in the list keeps its place; the entries are not filtered.
        QCOMPARE(r->firstGradeItemSeqList, (QVector<qint64> { 3, 4, 0 }));
        QCOMPARE(r->sendType, QString("CHAT"));
        // This is 2^53 + 1, so the value is right only if the id was not read through a double.
        QCOMPARE(r->send1Seq, qint64(9007199254740993LL));
        QCOMPARE(r->send2Seq, qint64(5002));
        // A failed QCOMPARE leaves the method, so this size check also guards the at() calls below
        // against an index out of range.
        QCOMPARE(r->voteItemInfoList.size(), 3);
        const vote_item_info& a = r->voteItemInfoList.at(0);
        QCOMPARE(a.itemSeq, qint64(7));
        QCOMPARE(a.userSeq, qint64(1002));
        QCOMPARE(a.itemTitle, QString("Noodles"));
        QCOMPARE(a.count, 3);
        QCOMPARE(a.voteFileInfo.fileId, QString("123")); // the loose text reading
        QCOMPARE(a.voteFileInfo.team, qint64(1));
        QCOMPARE(a.voteFileInfo.voteFileType, QString("ITEM"));
        QCOMPARE(a.voteFileInfo.fileInfo.id, QString("f-9"));
        QCOMPARE(a.voteFileInfo.fileInfo.owner, qint64(-1));
        QCOMPARE(a.voteFileInfo.fileInfo.type, 2);
        QCOMPARE(a.voteFileInfo.fileInfo.created, qint64(0)); // not read here
        QCOMPARE(a.voteFileInfo.fileInfo.thumbnail.path, QString("/p"));
        const vote_item_info& b = r->voteItemInfoList.at(1);
        QCOMPARE(b.itemSeq, qint64(8));
        QCOMPARE(b.count, 0);
        QVERIFY(b.itemTitle.isEmpty());
        QVERIFY(b.voteFileInfo.voteFileType.isEmpty()); // the reading replaces "ITEM"
        QCOMPARE(b.voteFileInfo.fileInfo.type, 0);
        QCOMPARE(b.voteFileInfo.fileInfo.owner, qint64(0));
        const vote_item_info& c = r->voteItemInfoList.at(2);
        QCOMPARE(c.itemSeq, qint64(0));
        QVERIFY(c.voteFileInfo.voteFileType.isEmpty());
        // Each item's file carries the id of the requested vote, even the third one, whose own
        // itemSeq came out as 0.
        for (const vote_item_info& i : r->voteItemInfoList)
            QCOMPARE(i.voteFileInfo.fileInfo.vote, qint64(42));
        QCOMPARE(r->voteOptionInfoList.size(), 2);
        QVERIFY(r->voteOptionInfoList.at(0).optionType.isEmpty()); // a number is no text here
        QCOMPARE(r->voteOptionInfoList.at(0).status, QString("YES"));
        QCOMPARE(r->participationUserList.size(), 2);
        QCOMPARE(r->participationUserList.at(0).userSeq, qint64(1001));
        // Order and the repeated 3 are kept, so this is a plain list and not a set. The last id is
        // again 2^32 + 5, beyond 32 bits.
        QCOMPARE(r->participationUserList.at(0).userItemInfoList,
                 (QVector<qint64> { 3, 5, 3, 1, 4294967301LL }));
        // An entry whose user reads as 0 still counts as a participant entry and is not dropped.
        QCOMPARE(r->participationUserList.at(1).userSeq, qint64(0));
        QCOMPARE(r->nonParticipationUserList, (QVector<qint64> { 1011, 1012 }));
    }

    // These replies succeed at the HTTP level but hold no result object to read the vote from: no
    // body at all, no result key, and a result of the wrong kind.
    void voteWithoutBody_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::newRow("204") << TestReply::empty(204);
        QTest::newRow("no result") << TestReply::raw(R"({"voteSeq":5})");
        QTest::newRow("result is an array") << TestReply::raw(R"({"result":[{"title":"x"}]})");
    }

    void voteWithoutBody()
    {
        QFETCH(TestReply, reply);
        service_->route("GET", "/v3/vote", reply);
        QVERIFY(Issue(&Zentroapi::get_vote, vote(42))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_vote_Ret>();
        QCOMPARE(r->result, 0);
        // The id comes from the request. In the second row the reply has a voteSeq of 5 outside
        // result, and that one must not be taken.
        QCOMPARE(r->voteSeq, qint64(42));
        QVERIFY(r->title.isEmpty() && r->itemType.isEmpty());
        QVERIFY(r->voteItemInfoList.isEmpty() && r->participationUserList.isEmpty());
    }

    void voteBox()
    {
        service_->route("GET", "/v3/vote/box", TestReply::raw(Fixture("vote_box.json")));
        // The search phrase is chosen for the log check at the end: its first word must not be
        // found there, and its length must.
        QVERIFY(
            Issue(&Zentroapi::get_vote_box, box(1, 0, 0, 1, "secret search", 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_vote_box_Ret>();
        QCOMPARE(r->result, 0);
        // Both entries are indexed below, so the size has to be settled first.
        QCOMPARE(r->votes.size(), 2);
        const vote_box_info& a = r->votes.at(0);
        QVERIFY(a.isCreated); // "yes" in any case
        QVERIFY(!a.isParticipation); // "Y" is not "YES"
        QCOMPARE(a.vote.voteSeq, qint64(9));
        QVERIFY(a.vote.itemType.isEmpty());
        const vote_box_info& b = r->votes.at(1);
        QVERIFY(!b.isCreated);
        QVERIFY(b.isParticipation);
        QCOMPARE(b.vote.voteSeq, qint64(11));
        QCOMPARE(b.vote.userSeq, qint64(1002));
        QCOMPARE(b.vote.team, qint64(1));
        QCOMPARE(b.vote.title, QString("Lunch"));
        QCOMPARE(b.vote.endTime, qint64(1700086400));
        QCOMPARE(b.vote.itemType, QString("TEXT_TYPE"));
        QCOMPARE(b.vote.description, QString("d"));
        QCOMPARE(b.vote.created, qint64(1700000000));
        QCOMPARE(b.vote.status, QString("1")); // the loose text reading
        QVERIFY(b.vote.voteOptionInfoList.isEmpty()); // not read by the box
        // The search text is the user's own.
        const QByteArray log = ReadTraceLog();
        QVERIFY(!log.contains("secret"));
        // The phrase "secret search" has 13 characters; the log keeps that length in place of the
        // text.
        QVERIFY(log.contains("(current, search:13 chars)"));
    }

    // One table serves four calls. The id column matters only for new items and the text column
    // only for picks; the other rows carry 0 and an empty string there.
    void changes_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("text");
        const auto newItem = Issue(&Zentroapi::post_vote_item, item(4, "x"));
        const auto picks = Issue(&Zentroapi::post_vote_user_pick, pick(4, { 1 }));
        QTest::newRow("item id as number")
            << newItem << QByteArray("POST") << TestReply::raw(R"({"result":77})") << 0 << qint64(77)
            << QString();
        // An id may come as a number or as digits in a string, and both give 77. The text of the
        // picks is stricter: a number there reads as empty.
        QTest::newRow("item id as text")
            << newItem << QByteArray("POST") << TestReply::raw(R"({"result":"77"})") << 0 << qint64(77)
            << QString();
        QTest::newRow("item without result")
            << newItem << QByteArray("POST") << TestReply::raw("{}") << 0 << qint64(0) << QString();
        QTest::newRow("item 204") << newItem << QByteArray("POST") << TestReply::empty(204) << 0 << qint64(0)
                                  << QString();
        // The HTTP status becomes the result, and the 5 in the error body is not mistaken for the
        // id of a new item.
        QTest::newRow("item refused")
            << newItem << QByteArray("POST") << TestReply::raw(R"({"error":"x","result":5})", 403) << 403
            << qint64(0) << QString();
        QTest::newRow("picks, text") << picks << QByteArray("POST")
                                     << TestReply::raw(R"({"result":"SUCCESS"})") << 0 << qint64(0)
                                     << QString("SUCCESS");
        QTest::newRow("picks, number is no text")
            << picks << QByteArray("POST") << TestReply::raw(R"({"result":1})") << 0 << qint64(0)
            << QString();
        QTest::newRow("picks 204") << picks << QByteArray("POST") << TestReply::empty(204) << 0 << qint64(0)
                                   << QString();
        QTest::newRow("end 200") << Issue(&Zentroapi::put_vote_end, ending(4)) << QByteArray("PUT")
                                 << TestReply::raw("{}") << 0 << qint64(0) << QString();
        // Ending a vote treats 204 as a failure and reports it as the result, whereas a new item,
        // picks and a delete turn 204 into 0.
        QTest::newRow("end 204 is no success")
            << Issue(&Zentroapi::put_vote_end, ending(4)) << QByteArray("PUT") << TestReply::empty(204) << 204
            << qint64(0) << QString();
        QTest::newRow("delete 204") << Issue(&Zentroapi::delete_vote, removal(4)) << QByteArray("DELETE")
                                    << TestReply::empty(204) << 0 << qint64(0) << QString();
    }

    void changes()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, id);
        QFETCH(QString, text);
        // The pattern matches any path, so only the method of the row decides whether the call
        // finds its reply.
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        // Comparing the whole list also proves that exactly one answer was delivered, not just
        // that the last one was right.
        QCOMPARE(received_.results, QList<int> { result });
        // Last gives null when the record is of another type, so each of these two checks applies
        // only to the rows of its own call.
        if (const auto* r = received_.Last<post_vote_item_Ret>())
            QCOMPARE(r->resultSeq, id);
        if (const auto* r = received_.Last<post_vote_user_pick_Ret>())
            QCOMPARE(r->resultText, text);
    }

    // A call that is not repeated ends after 1 request with result 11. A call that is repeated
    // takes 2 requests and ends with 0, since the second one is answered.
    void lostAnswers_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("result");
        // A new item or a pick the service may already hold is not sent again.
        QTest::newRow("item") << Issue(&Zentroapi::post_vote_item, item(4, "x")) << QByteArray("POST") << 1
                              << 11;
        QTest::newRow("picks") << Issue(&Zentroapi::post_vote_user_pick, pick(4, { 1 })) << QByteArray("POST")
                               << 1 << 11;
        // Reading, ending and deleting come out the same when done twice.
        QTest::newRow("end") << Issue(&Zentroapi::put_vote_end, ending(4)) << QByteArray("PUT") << 2 << 0;
        QTest::newRow("vote") << Issue(&Zentroapi::get_vote, vote(4)) << QByteArray("GET") << 2 << 0;
    }

    void lostAnswers()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(int, requests);
        QFETCH(int, result);
        // This has to come before the call is issued. The short first value makes the client give
        // up on the silent request well within the wait below.
        ApiReply::SetIdleTimeouts(300, 900000);
        // The first request never gets an answer and the next one gets an empty object, so a
        // result of 0 can only come from a second request.
        service_->routeSequence(method, "/{*any}",
                                QList<TestReply> { TestReply::never(), TestReply::raw("{}") });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1, 15000));
        // The answer alone does not show that nothing more is under way. Counting only after
        // things have settled catches a repeat that arrives late.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), requests);
        QCOMPARE(received_.results, QList<int> { result });
    }

    // None of these bodies yields a usable field, so all rows share one expectation: success, the
    // requested id, and everything else at zero or empty.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        // The first 300 bytes alone are not valid JSON. Nothing may be taken from the readable
        // start.
        QTest::newRow("truncated") << QByteArray(Fixture("vote.json").left(300));
        QTest::newRow("array for object") << QByteArray(R"([{"result":{}}])");
        QTest::newRow("lists are objects") << QByteArray(
            R"({"result":{"voteItemInfoList":{"itemSeq":1},"userVoteResult":[1],"firstGradeItemSeqList":4}})");
        // Numeric text is accepted for ids elsewhere, but "x", "1.5" and also "-1" must read as 0
        // here. A number or a boolean gives no text for the title and the status.
        QTest::newRow("strings for numbers") << QByteArray(
            R"({"result":{"userSeq":"x","endTime":"1.5","team":"-1","title":5,"status":true}})");
        // Converting a double such as 1e30 to a 64-bit integer is undefined in C++, so the range
        // has to be checked before the conversion. Out of range reads as 0.
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"result":{"userSeq":1e30,"team":"99999999999999999999999","created":-1e300}})");
        QTest::newRow("empty objects")
            << QByteArray(R"({"result":{"voteSenderInfo":{},"userVoteResult":{}}})");
        QByteArray big = R"({"result":{"voteItemInfoList":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"itemSeq":1,"itemTitle":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        // The last {} takes up the trailing comma and the bracket closes the list, but result and
        // the outer object stay open. The fault therefore shows only after all 10 MB have been
        // read.
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        service_->route("GET", "/v3/vote", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_vote, vote(42))(*client_, received_));
        // The longer limit leaves room for the row with the 10 MB body.
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<get_vote_Ret>();
        // A body that cannot be read is no failure of the call: the HTTP status was a success, so
        // the result stays 0.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->voteSeq, qint64(42));
        QCOMPARE(r->userSeq, qint64(0));
        QCOMPARE(r->team, qint64(0));
        QCOMPARE(r->endTime, qint64(0));
        QCOMPARE(r->created, qint64(0));
        QVERIFY(r->title.isEmpty() && r->status.isEmpty());
        QVERIFY(r->voteItemInfoList.isEmpty() && r->firstGradeItemSeqList.isEmpty());
        QVERIFY(r->participationUserList.isEmpty());
    }

    void malformedBox_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("truncated") << QByteArray(Fixture("vote_box.json").left(120));
        // A single object is not taken for a list of one, even though it has the shape of an
        // entry.
        QTest::newRow("result is an object") << QByteArray(R"({"result":{"vote":{"voteSeq":1}}})");
        // Entries without a vote object, and entries that are not objects themselves, are skipped.
        // The list ends up empty rather than holding four blank votes.
        QTest::newRow("votes are not objects")
            << QByteArray(R"({"result":[{"vote":5},{"vote":[1]},[],null]})");
        QTest::newRow("empty body") << QByteArray();
    }

    void malformedBox()
    {
        QFETCH(QByteArray, body);
        service_->route("GET", "/v3/vote/box", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_vote_box, box(1, 0, 0, 1, QString(), 20, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_vote_box_Ret>();
        QCOMPARE(r->result, 0);
        QVERIFY(r->votes.isEmpty());
    }
};

// The class has Q_OBJECT and is defined in a .cpp file, so its generated meta-object code has to
// be included below, after the class.
ZENTRO_TEST_MAIN(TestVoteCalls)
#include "tst_votecalls.moc"
