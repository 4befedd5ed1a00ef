/*
 * Checks the client's note calls against a local test service, from both sides: the request each
 * call puts on the wire, and the record the caller gets back for good, sparse, broken or lost
 * answers. Small builders make the argument records, and Issue binds one to a Zentroapi method, so
 * table rows can hold whole calls. The tests follow one path: set a route on service_, issue
 * through client_, wait on received_, then read its last record. Routes must stand before the call
 * goes out, and the wait must come before the record is read. Several tests also read the trace
 * log to make sure that note texts stay out of it.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/note_records.h"

namespace {

// The numbers map to the address as the rows of requests_data show: limit, pageMode and cursor
// become path segments, while box, filter and team become query items. Box 0 gives inbox and 1
// gives sent; filter 0 gives all, 1 unread and 2 reserve. Box 2, filter 3 and team 0 add no item.
// With five integers before the team, a swapped pair still compiles, so check the order when
// adding a row.
get_notes_Arg notes(int limit, int pageMode, qint64 cursor, int box, int filter, qint64 team)
{
    get_notes_Arg a;
    a.limit = limit;
    a.pageMode = pageMode;
    a.cursor = cursor;
    a.box = box;
    a.filtertype = filter;
    a.team = team;
    return a;
}

get_note_Arg note(qint64 id)
{
    get_note_Arg a;
    a.note = id;
    return a;
}

get_note_summary_Arg summary(qint64 id)
{
    get_note_summary_Arg a;
    a.note = id;
    return a;
}

// Team comes first here but last in notes(), and both are plain integers, so the compiler won't
// catch a mix-up. A null text means a search without a query item.
get_note_search_Arg search(qint64 team, int limit, qint64 cursor, const QString& text, int box)
{
    get_note_search_Arg a;
    a.team = team;
    a.limit = limit;
    a.cursor = cursor;
    a.query = text;
    a.box = box;
    return a;
}

// The team has no effect on the request: removal(9, 4) goes out as /v3/note/9 without a query.
// That is why most rows can leave it at 0.
delete_note_Arg removal(qint64 id, qint64 team = 0)
{
    delete_note_Arg a;
    a.note = id;
    a.team = team;
    return a;
}

// The kind is a plain int so that rows can pass values outside the usual ones: -3 goes out
// unchanged, while 0 is refused.
delete_batch_notes_Arg batch(int kind)
{
    delete_batch_notes_Arg a;
    a.batchType = kind;
    return a;
}

note_user_info recipient(qint64 user, const QString& name)
{
    note_user_info u;
    u.user = user;
    u.name = name;
    return u;
}

// Fills what a plain message needs and leaves contentType, parent, title, files and vote at the
// record's initial values. The initial contentType shows up as the 1 that ends /v3/note/3/1. Rows
// that need more change the returned record before they issue it.
post_note_Arg newNote(qint64 team, const QString& content, const QVector<note_user_info>& to,
                      const QVector<note_user_info>& cc = {}, const QVector<note_user_info>& bcc = {})
{
    post_note_Arg a;
    a.team = team;
    a.note.content = content;
    a.note.to = to;
    a.note.cc = cc;
    a.note.bcc = bcc;
    return a;
}

post_note_retrieve_Arg recall(qint64 id)
{
    post_note_retrieve_Arg a;
    a.note = id;
    return a;
}

// The body without the layout's white space; the keys stay in the order
// written, and ids beyond 2^53 stay exact, as a parse would not keep them.
} // namespace

// Qt Test runs the private slots in the order declared, and a slot named x_data fills the table
// for the slot x, which then runs once per row. The two names must therefore change together. The
// counts expected below, such as a results list with a single entry, rely on service_ and
// received_ starting empty for each run.
class TestNoteCalls : public CallTest
{
    Q_OBJECT
private slots:
    // Each row streams the call, whether DELETE is tunnelled, then the expected method, path,
    // query, body and content type. The order and the types must match the columns that
    // AddRequestColumns declares, as Qt Test checks each streamed value against its column's type.
    void requests_data()
    {
        AddRequestColumns();

        const QByteArray utf8Json("application/json; charset=utf-8");
        QTest::newRow("reserved notes of a team")
            << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 2, 7)) << false << QByteArray("GET")
            << QByteArray("/v3/notes/20/0/0") << QByteArray("box=inbox&filtertype=reserve&team=7")
            << QByteArray() << utf8Json;
        // An untouched argument record is a valid call: limit 0, pageMode 2 and cursor 0 end up in
        // the path as 0/2/0. A page size of 0 is thus allowed here, while the search refuses it.
        QTest::newRow("initial values: inbox, all, no team")
            << Issue(&Zentroapi::get_notes, get_notes_Arg()) << false << QByteArray("GET")
            << QByteArray("/v3/notes/0/2/0") << QByteArray("box=inbox&filtertype=all") << QByteArray()
            << utf8Json;
        // Values without a name on the service side drop their own item and leave the others: box
        // 2 and filter 3 vanish, team=7 stays.
        QTest::newRow("box 2 and filter 3: only the team")
            << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 2, 3, 7)) << false << QByteArray("GET")
            << QByteArray("/v3/notes/20/0/0") << QByteArray("team=7") << QByteArray() << utf8Json;
        QTest::newRow("no query at all")
            << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 2, 3, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/notes/20/0/0") << QByteArray() << QByteArray() << utf8Json;
        // The cursor is 2^53 + 1, the first whole number a double can't hold. Had it passed
        // through a double on its way to the path, it would end in 992 instead of 993.
        QTest::newRow("older page of the sent box, unread")
            << Issue(&Zentroapi::get_notes, notes(20, 1, 9007199254740993LL, 1, 1, 0)) << false
            << QByteArray("GET") << QByteArray("/v3/notes/20/1/9007199254740993")
            << QByteArray("box=sent&filtertype=unread") << QByteArray() << utf8Json;
        // As a qint64 this id is negative, -9223372036854775807. The path must show its bits read
        // as unsigned, 2^63 + 1, so the id has to be formatted as a quint64 and can't be tested
        // for being below zero.
        QTest::newRow("one note, id beyond 2^63")
            << Issue(&Zentroapi::get_note, note(qint64(0x8000000000000001ULL))) << false << QByteArray("GET")
            << QByteArray("/v3/note/9223372036854775809") << QByteArray() << QByteArray() << QByteArray();
        // Reading has no check for id 0, unlike deleting and recalling, which refuse it in
        // refusals_data.
        QTest::newRow("note 0 is sent")
            << Issue(&Zentroapi::get_note, note(0)) << false << QByteArray("GET") << QByteArray("/v3/note/0")
            << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("summary") << Issue(&Zentroapi::get_note_summary, summary(31)) << false
                                 << QByteArray("GET") << QByteArray("/v3/note/summary/31") << QByteArray()
                                 << QByteArray() << QByteArray();
        // Each special character would change the meaning if sent bare: & would start a new query
        // item, + may be read as a space, and % would open an escape. Hence %26, %2B and %25, with
        // %20 for the blanks.
        QTest::newRow("search of the sent box, text encoded")
            << Issue(&Zentroapi::get_note_search, search(3, 20, 0, "a b&c+d 100%", 1)) << false
            << QByteArray("GET") << QByteArray("/v3/note/search/3/20/0")
            << QByteArray("box=sent&query=a%20b%26c%2Bd%20100%25") << QByteArray() << QByteArray();
        // A null text leaves the query item out altogether instead of sending an empty query=, and
        // the cursor 88 takes the last path segment.
        QTest::newRow("search without text, next page")
            << Issue(&Zentroapi::get_note_search, search(3, 20, 88, QString(), 0)) << false
            << QByteArray("GET") << QByteArray("/v3/note/search/3/20/88") << QByteArray("box=inbox")
            << QByteArray() << QByteArray();
        QTest::newRow("search, box 5: no box item")
            << Issue(&Zentroapi::get_note_search, search(3, 20, 0, "x", 5)) << false << QByteArray("GET")
            << QByteArray("/v3/note/search/3/20/0") << QByteArray("query=x") << QByteArray() << QByteArray();
        QTest::newRow("delete a note")
            << Issue(&Zentroapi::delete_note, removal(9, 4)) << false << QByteArray("DELETE")
            << QByteArray("/v3/note/9") << QByteArray() << QByteArray() << utf8Json;
        // Tunnelling turns DELETE into POST and puts /delete in front of the path; the rest of the
        // request stays the same as in the direct form.
        QTest::newRow("delete a note, tunnelled")
            << Issue(&Zentroapi::delete_note, removal(9)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/note/9") << QByteArray() << QByteArray() << utf8Json;
        QTest::newRow("delete the read notes")
            << Issue(&Zentroapi::delete_batch_notes, batch(5)) << false << QByteArray("DELETE")
            << QByteArray("/v3/notes/5") << QByteArray() << QByteArray() << utf8Json;
        QTest::newRow("delete a batch, tunnelled, kind sent unchanged")
            << Issue(&Zentroapi::delete_batch_notes, batch(-3)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/notes/-3") << QByteArray() << QByteArray() << utf8Json;
        // The content is trimmed at both ends before it is sent. An empty files list is still
        // written as [], whereas empty cc and bcc lists, an empty title and an unused vote leave
        // no key at all.
        QTest::newRow("send, trimmed, one recipient")
            << Issue(&Zentroapi::post_note, newNote(3, "  Hello\n", { recipient(1001, "Mina") })) << false
            << QByteArray("POST") << QByteArray("/v3/note/3/1") << QByteArray()
            << QByteArray(R"({"content":"Hello","files":[],"to":[{"name":"Mina","user":1001}]})") << utf8Json;
        // The recipient id is again 2^53 + 1, this time inside a JSON body, so the writer must not
        // turn ids into doubles either.
        post_note_Arg full = newNote(3, "Body", { recipient(9007199254740993LL, "A") }, { recipient(2, "B") },
                                     { recipient(3, "C") });
        full.contentType = 2;
        full.parent = 77;
        full.note.title = "Plan";
        full.note.tagusers = { 5, 6 };
        full.note.tagfeeds = { 8 };
        full.note.sendtime = 5000000000LL; // in 2128: past 32 bits
        file_info uploaded;
        uploaded.id = "f-1";
        file_info pending; // still to be uploaded: no id yet
        pending.localPath = "/tmp/x";
        // Two files go in but the expected body lists just "f-1": a file without an id is skipped,
        // and its local path appears nowhere in the request.
        full.note.files = { uploaded, pending };
        full.note.vote.title = "When?";
        full.note.vote.endTime = 1700086400;
        full.note.vote.created = 1700000000;
        // Only the title is set here. The expected voteFileInfo, with its empty fileId and the
        // type ITEM, comes from the record's initial values, as does the vote's TEXT_TYPE, so
        // changing those defaults changes what is sent.
        vote_item_info item;
        item.itemTitle = "Monday";
        full.note.vote.voteItemInfoList = { item };
        full.note.vote.voteOptionInfoList = { { "MULTI_CHOICE", "YES" } };
        // Two members travel outside the body: contentType 2 ends the path and parent 77 becomes
        // the query. In the body, created is written under the key create. The tunnelling flag is
        // on, yet the path gets no /delete prefix, since the method is already POST.
        QTest::newRow("send, every member, tunnelling leaves a POST alone")
            << Issue(&Zentroapi::post_note, full) << true << QByteArray("POST") << QByteArray("/v3/note/3/2")
            << QByteArray("parent=77")
            << QByteArray(
                   R"({"bcc":[{"name":"C","user":3}],"cc":[{"name":"B","user":2}],"content":"Body","files":["f-1"],)"
                   R"("sendtime":5000000000,"tagfeeds":[8],"tagusers":[5,6],"title":"Plan",)"
                   R"("to":[{"name":"A","user":9007199254740993}],)"
                   R"("vote":{"create":1700000000,"description":"","endTime":1700086400,"itemType":"TEXT_TYPE",)"
                   R"("title":"When?","voteItemInfoList":[{"itemTitle":"Monday","voteFileInfo":{"fileId":"",)"
                   R"("voteFileType":"ITEM"}}],"voteOptionInfoList":[{"optionType":"MULTI_CHOICE","status":"YES"}]}})")
            << utf8Json;
        // One recipient in any of the three lists is enough. With to and cc empty, both keys are
        // missing from the body rather than sent as empty lists.
        post_note_Arg bccOnly = newNote(3, "x", {}, {}, { recipient(4, "D") });
        bccOnly.note.vote.title = "no end"; // a vote without an end is not sent
        QTest::newRow("send to bcc only")
            << Issue(&Zentroapi::post_note, bccOnly) << false << QByteArray("POST")
            << QByteArray("/v3/note/3/1") << QByteArray()
            << QByteArray(R"({"bcc":[{"name":"D","user":4}],"content":"x","files":[]})") << utf8Json;
        // Together with the previous row this pins the rule for a vote: it needs both a title and
        // an end time, and either one alone leaves the whole vote object out.
        post_note_Arg untitledVote = newNote(3, "x", { recipient(4, "D") });
        untitledVote.note.vote.endTime = 1700086400; // an end without a title is not sent either
        QTest::newRow("vote without a title is left out")
            << Issue(&Zentroapi::post_note, untitledVote) << false << QByteArray("POST")
            << QByteArray("/v3/note/3/1") << QByteArray()
            << QByteArray(R"({"content":"x","files":[],"to":[{"name":"D","user":4}]})") << utf8Json;
        QTest::newRow("recall") << Issue(&Zentroapi::post_note_retrieve, recall(12)) << false
                                << QByteArray("POST") << QByteArray("/v3/note/retrieve/12") << QByteArray()
                                << QByteArray() << utf8Json;
    }

    // CheckRequest plays the row and hands back the request for one more check here. A failed
    // QCOMPARE or QVERIFY inside a helper returns from the helper alone, not from the test, so
    // currentTestFailed must be asked before the request is used. Bodies go through
    // JsonWithoutBlanks, which lets white space differ but not the order of the keys.
    void requests()
    {
        QFETCH(QByteArray, contentType);
        const TestRequest req = CheckRequest(ApiServer::Api, TestReply::raw("{}"), JsonWithoutBlanks);
        if (!QTest::currentTestFailed())
            QCOMPARE(req.header("Content-Type"), contentType);
    }

    // Calls that must be turned down before anything is sent. The last column is true where an
    // argument is at fault and false in the two signed-out rows. Those two use arguments that are
    // otherwise acceptable, so that the missing session is the one possible reason for the
    // refusal.
    void refusals_data()
    {
        AddRefusalColumns();
        // Each search row breaks a single rule, here the team and in the next row the page size.
        // If one row broke both, a lost check could go unnoticed.
        QTest::newRow("search of team 0")
            << Issue(&Zentroapi::get_note_search, search(0, 20, 0, "x", 0)) << true;
        QTest::newRow("search, page size 0")
            << Issue(&Zentroapi::get_note_search, search(3, 0, 0, "x", 0)) << true;
        QTest::newRow("delete note 0") << Issue(&Zentroapi::delete_note, removal(0, 3)) << true;
        QTest::newRow("delete batch kind 0") << Issue(&Zentroapi::delete_batch_notes, batch(0)) << true;
        QTest::newRow("send to team 0")
            << Issue(&Zentroapi::post_note, newNote(0, "x", { recipient(1, "A") })) << true;
        // Holds nothing but white space, so trimming leaves an empty text. The check has to look
        // at the trimmed content, as the raw string is not empty.
        QTest::newRow("send blank content")
            << Issue(&Zentroapi::post_note, newNote(3, " \n\t \r\n", { recipient(1, "A") })) << true;
        // Here to, cc and bcc are all empty; the row with a bcc recipient alone in requests_data
        // is the accepted counterpart.
        QTest::newRow("send to nobody") << Issue(&Zentroapi::post_note, newNote(3, "x", {})) << true;
        QTest::newRow("recall note 0") << Issue(&Zentroapi::post_note_retrieve, recall(0)) << true;
        QTest::newRow("page, signed out") << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0)) << false;
        QTest::newRow("send, signed out")
            << Issue(&Zentroapi::post_note, newNote(3, "x", { recipient(1, "A") })) << false;
    }

    void refusals() { CheckRefused(); }

    // Reads a page with four elements, some of them damaged, and checks that a bad element costs
    // its own values but not its place: the list still has four entries and later ones are read as
    // usual.
    void notePage()
    {
        service_->route("GET", "/v3/notes/{count}/{way}/{pivot}", TestReply::raw(Fixture("notes.json")));
        // The call returns true once the request is under way, and the answer comes later. Wait(1)
        // must therefore come before Last, which gives a null pointer when the last answer is of
        // another type.
        QVERIFY(Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_notes_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notes.size(), 4);
        const notes_info& a = r->notes.at(0);
        QCOMPARE(a.team, qint64(1));
        // An id of 2^53 + 1 must survive the parse unchanged; a reader that holds numbers as
        // doubles would give 9007199254740992.
        QCOMPARE(a.note, qint64(9007199254740993LL));
        QCOMPARE(a.user, qint64(1002));
        QCOMPARE(a.to.size(), 2);
        QCOMPARE(a.to.at(0).user, qint64(1001));
        QCOMPARE(a.to.at(0).readtime, qint64(1700000100));
        QCOMPARE(a.cc.at(0).readtime, qint64(1700000200));
        QCOMPARE(a.cc.at(0).retrievetime, qint64(0)); // the lists do not read it
        // The damaged first element still takes a place as a recipient with user 0, so the good
        // one stays at index 1. Callers that walk the list must expect such entries.
        QCOMPARE(a.bcc.size(), 2);
        QCOMPARE(a.bcc.at(0).user, qint64(0)); // an element that is no object
        QCOMPARE(a.bcc.at(1).user, qint64(1027));
        // Goes with the two read times checked above, one in to and one in cc. In searchHits the
        // recipient's read time stays 0, and so does this count.
        QCOMPARE(a.readcount, 2);
        QCOMPARE(a.title, QString("Quarter plan"));
        QCOMPARE(a.created, qint64(1700000000));
        QCOMPARE(a.readtime, qint64(1700000500));
        // Needs more than 32 bits: a signed 32-bit value ends at 2147483647, so this date shows
        // that the time is kept as a qint64 throughout.
        QCOMPARE(a.sendtime, qint64(5000000000));
        QCOMPARE(a.status, 2);
        QCOMPARE(a.filecount, 3);
        QCOMPARE(a.vote.voteSeq, qint64(55));
        QCOMPARE(a.vote.title, QString("Lunch?"));
        QCOMPARE(a.vote.endTime, qint64(1700086400));
        QCOMPARE(a.vote.status, QString("NO"));
        QCOMPARE(a.vote.itemType, QString("TEXT_TYPE")); // not read here
        // All three options are kept, even the last one, which has no optionType.
        QCOMPARE(a.vote.voteOptionInfoList.size(), 3);
        QCOMPARE(a.vote.voteOptionInfoList.at(1).optionType, QString("1"));
        QCOMPARE(a.vote.voteOptionInfoList.at(1).status, QString("true"));
        QVERIFY(a.vote.voteOptionInfoList.at(2).optionType.isEmpty());

        const notes_info& b = r->notes.at(1);
        QCOMPARE(b.note, qint64(0)); // kept in the list without an id
        QCOMPARE(b.title, QString("5"));
        QVERIFY(b.to.isEmpty()); // an object is no list
        QCOMPARE(b.readcount, 0);
        QCOMPARE(b.vote.voteSeq, qint64(0));
        // The third entry holds nothing but defaults, and the fourth is read correctly after it.
        // The ids on this page are thus 2^53 + 1, 0, 0 and 42, which gives the "2 of 4" expected
        // in the log by the next test.
        QCOMPARE(r->notes.at(2).note, qint64(0));
        QCOMPARE(r->notes.at(2).team, qint64(0));
        QCOMPARE(r->notes.at(3).note, qint64(42));
    }

    void noteWithoutIdLogsNoText()
    {
        // A page with notes lacking an id names the count and the address, never a note's text.
        service_->route("GET", "/v3/notes/{count}/{way}/{pivot}", TestReply::raw(Fixture("notes.json")));
        QVERIFY(Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const QByteArray log = ReadTraceLog();
        // Checking first that the line was written gives the search for private texts its worth:
        // an empty log would pass the loop below without proving anything.
        QVERIFY(log.contains("notes without id: 2 of 4"));
        QVERIFY(log.contains("/v3/notes/20/0/0?box=inbox&filtertype=all&team=7"));
        for (const char* text : { "Quarter plan", "Private subject", "never listed", "Lunch?", "not a note" })
            QVERIFY2(!log.contains(text), text);

        // A page whose notes all have ids writes no such line.
        QFile::remove(TraceLogFilePath());
        // The log file is removed first because it still holds the line from the first page, which
        // would fail the last check. Setting the same pattern again makes the service give the new
        // answer from here on.
        service_->route("GET", "/v3/notes/{count}/{way}/{pivot}",
                        TestReply::raw(R"({"notes":[{"note":1,"title":"t"}]})"));
        QVERIFY(Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 7))(*client_, received_));
        // Wait takes the total number of answers so far, not the number of new ones. Wait(1) would
        // be met by the first page and return before the second answer is in.
        QVERIFY(received_.Wait(2));
        QVERIFY(!ReadTraceLog().contains("notes without id"));
    }

    // The reply to a single note is read by other rules than a page: retrieve times and files are
    // filled here, while readtime, readcount and filecount stay 0.
    void fullNote()
    {
        service_->route("GET", "/v3/note/{note}", TestReply::raw(Fixture("note.json")));
        QVERIFY(Issue(&Zentroapi::get_note, note(31))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_note_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        const note_info& n = r->note;
        QCOMPARE(n.note, qint64(31)); // the requested id, not the reply's
        QCOMPARE(n.team, qint64(1));
        QCOMPARE(n.user, qint64(1002));
        QCOMPARE(n.to.size(), 1);
        QCOMPARE(n.to.at(0).readtime, qint64(1700000100));
        QCOMPARE(n.to.at(0).retrievetime, qint64(1700000900));
        QCOMPARE(n.cc.at(0).retrievetime, qint64(0));
        QCOMPARE(n.readcount, 0); // only the lists count
        QCOMPARE(n.readtime, qint64(0)); // not read from the full note
        QCOMPARE(n.filecount, 0);
        QCOMPARE(n.type, 2);
        QCOMPARE(n.content, QString("The secret body text of the note"));
        QCOMPARE(n.status, 1);
        QCOMPARE(n.tagusers, (QVector<qint64> { 12, 34 }));
        // A 0 in the list keeps its place and is not filtered out, so code that uses the tags has
        // to cope with it.
        QCOMPARE(n.tagfeeds, (QVector<qint64> { 0, 5 }));
        QCOMPARE(n.files.size(), 3);
        // Every file gets the id of the note that was asked for, including the last one, which has
        // no id of its own.
        for (const file_info& f : n.files)
            QCOMPARE(f.note, qint64(31));
        QCOMPARE(n.files.at(0).owner, qint64(-1));
        QCOMPARE(n.files.at(0).type, 2);
        QCOMPARE(n.files.at(0).created, qint64(1700000001));
        QCOMPARE(n.files.at(0).msg, qint64(0));
        QCOMPARE(n.files.at(0).thumbnail.width, 320);
        QCOMPARE(n.files.at(1).owner, qint64(1002));
        QCOMPARE(n.files.at(1).type, 0); // "folder" is no attachment kind
        QCOMPARE(n.files.at(1).size, qint64(12));
        QVERIFY(n.files.at(2).id.isEmpty());
        QCOMPARE(n.vote.voteSeq, qint64(66));
        QCOMPARE(n.vote.status, QString("END"));
        QCOMPARE(n.vote.itemType, QString("TEXT_TYPE"));
        // The body is private: never in the log.
        QVERIFY(!ReadTraceLog().contains("secret body"));
    }

    // Bodies that parse but lack fields or hold them in another kind. In the last row the array
    // [1,2] yields no tagusers, and the fraction 1.5 is not rounded to a type but gives 0.
    void sparseNote_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("empty vote, number content") << QByteArray(R"({"vote":{},"content":5,"tagusers":""})");
        QTest::newRow("vote of another kind") << QByteArray(R"({"vote":[1],"type":1.5,"tagusers":[1,2]})");
    }

    void sparseNote()
    {
        QFETCH(QByteArray, body);
        service_->route("GET", "/v3/note/{note}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_note, note(8))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_note_Ret>();
        // Even {} counts as success: the status was 200, and the id comes from the request, so the
        // caller can still tell which note the answer belongs to.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->note.note, qint64(8));
        QCOMPARE(r->note.type, 0); // not the record's own 1
        QVERIFY(r->note.content.isEmpty());
        QVERIFY(r->note.tagusers.isEmpty());
        QCOMPARE(r->note.vote.voteSeq, qint64(0));
        QCOMPARE(r->note.vote.itemType, QString("TEXT_TYPE"));
        QVERIFY(r->note.vote.voteOptionInfoList.isEmpty());
    }

    // Uses the same fixture as fullNote on purpose. The note there has one recipient, status 1 and
    // vote 66, so the empty list and the zeros below show that the summary does not read these
    // fields, not that the service left them out.
    void noteSummary()
    {
        service_->route("GET", "/v3/note/summary/{note}", TestReply::raw(Fixture("note.json")));
        QVERIFY(Issue(&Zentroapi::get_note_summary, summary(31))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_note_summary_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->note.note, qint64(31));
        QCOMPARE(r->note.team, qint64(1));
        QCOMPARE(r->note.user, qint64(1002));
        QCOMPARE(r->note.title, QString("Quarter plan"));
        QCOMPARE(r->note.created, qint64(1700000000));
        QVERIFY(r->note.to.isEmpty());
        QCOMPARE(r->note.status, 0);
        QCOMPARE(r->note.vote.voteSeq, qint64(0));
    }

    // Feeds the page fixture of notePage to the search, which reads less of it. The recipient's
    // read time 1700000100 and the file count 3 both become 0 here, while sendtime is read in
    // both. The team is the request's 9 instead of the 1 in the reply, and even the third entry
    // gets it.
    void searchHits()
    {
        service_->route("GET", "/v3/note/search/{team}/{count}/{pivot}",
                        TestReply::raw(Fixture("notes.json")));
        QVERIFY(Issue(&Zentroapi::get_note_search, search(9, 20, 0, "secret words", 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_note_search_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notes.size(), 4);
        const notes_info& a = r->notes.at(0);
        QCOMPARE(a.team, qint64(9)); // the request's team
        QCOMPARE(a.note, qint64(9007199254740993LL));
        QCOMPARE(a.to.at(0).user, qint64(1001));
        QCOMPARE(a.to.at(0).readtime, qint64(0));
        QCOMPARE(a.readcount, 0);
        QCOMPARE(a.readtime, qint64(0));
        QCOMPARE(a.filecount, 0);
        QCOMPARE(a.sendtime, qint64(5000000000));
        QCOMPARE(a.vote.voteSeq, qint64(0)); // not read by the search
        QCOMPARE(r->notes.at(2).team, qint64(9));
        QVERIFY(!ReadTraceLog().contains("secret"));
    }

    // Covers which calls accept a 204. A page, a delete and a batch delete report 0, as an empty
    // answer tells the caller enough. Reading one note and recalling need a body to fill their
    // record, so there the 204 itself is handed on as the result.
    void emptyReplies_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("page 204") << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))
                                  << QByteArray("GET") << TestReply::empty(204) << 0;
        QTest::newRow("page without notes") << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))
                                            << QByteArray("GET") << TestReply::raw(R"({"other":1})") << 0;
        QTest::newRow("one note 204 is no success")
            << Issue(&Zentroapi::get_note, note(3)) << QByteArray("GET") << TestReply::empty(204) << 204;
        QTest::newRow("delete 204") << Issue(&Zentroapi::delete_note, removal(9)) << QByteArray("DELETE")
                                    << TestReply::empty(204) << 0;
        QTest::newRow("delete 404") << Issue(&Zentroapi::delete_note, removal(9)) << QByteArray("DELETE")
                                    << TestReply::raw(R"({"error":"not_found"})", 404) << 404;
        QTest::newRow("batch 204") << Issue(&Zentroapi::delete_batch_notes, batch(1)) << QByteArray("DELETE")
                                   << TestReply::empty(204) << 0;
        QTest::newRow("recall 204 is no success") << Issue(&Zentroapi::post_note_retrieve, recall(3))
                                                  << QByteArray("POST") << TestReply::empty(204) << 204;
        QTest::newRow("bad token") << Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))
                                   << QByteArray("GET") << TestReply::raw(R"({"error":"invalid_token"})", 401)
                                   << 401;
    }

    void emptyReplies()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // The catch-all pattern lets one test serve calls with different addresses; the method
        // still comes from the row, since DELETE, GET and POST all occur.
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        // Comparing the whole list checks two things at once: the value, and that the caller was
        // told exactly once.
        QCOMPARE(received_.results, QList<int> { result });
        // The rows issue several kinds of call, and Last gives null for the ones that are not
        // pages, so the check applies to page rows alone.
        if (const auto* r = received_.Last<get_notes_Ret>())
            QVERIFY(r->notes.isEmpty());
    }

    // Where a field has nothing to report, the record keeps its initial value: note 0, no invalid
    // users, max_usercount -1 and errorCode 1000. The last two are not 0, so callers must not test
    // them for zero to find out whether they were set.
    void sent_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("note");
        QTest::addColumn<QVector<qint64>>("invalid");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("errorCode");
        QTest::newRow("sent, id as text")
            << TestReply::raw(R"({"note":"77"})") << 0 << qint64(77) << QVector<qint64>() << -1 << 1000;
        QTest::newRow("sent, id as number") << TestReply::raw(R"({"note":9007199254740993})") << 0
                                            << qint64(9007199254740993LL) << QVector<qint64>() << -1 << 1000;
        // Ids in the list may be numbers or text, even mixed: [7,"9"] is read as 7 and 9, in that
        // order.
        QTest::newRow("refused recipients")
            << TestReply::raw(R"({"error":"invalid_users","invalid_users":[7,"9"]})", 403) << 403 << qint64(0)
            << QVector<qint64> { 7, 9 } << -1 << 1000;
        // An error named in the body outweighs the status. The answer is a 200 with note 3, yet
        // the result becomes 403 and the note id stays 0, so that nobody takes it for a sent note.
        QTest::newRow("refused recipients on 200")
            << TestReply::raw(R"({"error":"invalid_users","invalid_users":[5],"note":3})") << 403 << qint64(0)
            << QVector<qint64> { 5 } << -1 << 1000;
        QTest::newRow("too many recipients")
            << TestReply::raw(R"({"error":"max_usercount","max_usercount":50})", 413) << 413 << qint64(0)
            << QVector<qint64>() << 50 << 1000;
        QTest::newRow("too many, no limit given")
            << TestReply::raw(R"({"error":"x"})", 413) << 413 << qint64(0) << QVector<qint64>() << -1 << 1000;
        // errorCode is taken from a 400; when the body has none, as in the next row, the initial
        // 1000 remains.
        QTest::newRow("service error code") << TestReply::raw(R"({"errorCode":1201,"message":"m"})", 400)
                                            << 400 << qint64(0) << QVector<qint64>() << -1 << 1201;
        QTest::newRow("400 without a code") << TestReply::raw(R"({"message":"m"})", 400) << 400 << qint64(0)
                                            << QVector<qint64>() << -1 << 1000;
        // The body offers all three details, but under a 500 none of them is read. They are tied
        // to the statuses shown in the rows above.
        QTest::newRow("500 carries nothing")
            << TestReply::raw(R"({"invalid_users":[7],"max_usercount":3,"errorCode":4})", 500) << 500
            << qint64(0) << QVector<qint64>() << -1 << 1000;
    }

    void sent()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        // Inside this test the fetched value hides the builder note() of the same name, so the
        // builder can't be called here.
        QFETCH(qint64, note);
        QFETCH(QVector<qint64>, invalid);
        QFETCH(int, limit);
        QFETCH(int, errorCode);
        service_->route("POST", "/v3/note/{team}/{kind}", reply);
        post_note_Arg arg = newNote(1, "My private words to you", { recipient(7, "Secret Name") });
        arg.note.title = "Confidential subject";
        QVERIFY(Issue(&Zentroapi::post_note, arg)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        const auto* r = received_.Last<post_note_Ret>();
        QCOMPARE(r->note, note);
        QCOMPARE(r->invalid_users, invalid);
        QCOMPARE(r->max_usercount, limit);
        QCOMPARE(r->errorCode, errorCode);
        // The answer carries the caller's argument with it, content included, so a sender can
        // match or restore the text after a failure.
        QCOMPARE(r->arg.note.content, QString("My private words to you"));
        // The note's texts never reach the log.
        const QByteArray log = ReadTraceLog();
        // The log may say how many recipients and files there were, one and none here, but not who
        // or what. As above, finding this line proves that the send was logged before its texts
        // are looked for.
        QVERIFY(log.contains("(to:1, cc:0, bcc:0, files:0)"));
        for (const char* text : { "private words", "Secret Name", "Confidential" })
            QVERIFY2(!log.contains(text), text);
    }

    // Results 11 for a time-out and 7 for a lost connection are told apart. The row with the drop
    // during the body matters most: the service had already begun to answer, and still the send
    // must neither count as done nor be repeated.
    void neverSentTwice_data()
    {
        QTest::addColumn<bool>("recalling");
        QTest::addColumn<TestReply>("first");
        QTest::addColumn<int>("result");
        QTest::newRow("send, time-out") << false << TestReply::never() << 11;
        QTest::newRow("send, dropped connection") << false << TestReply::dropped() << 7;
        QTest::newRow("send, dropped mid-answer")
            << false << TestReply::droppedMidBody(R"({"note":5,"more":"xxxxxxxxxxxxxxxxxx"})", 5) << 7;
        QTest::newRow("recall, time-out") << true << TestReply::never() << 11;
        QTest::newRow("recall, dropped connection") << true << TestReply::dropped() << 7;
    }

    void neverSentTwice()
    {
        // The service may hold the note already, and a second copy would reach
        // every recipient: a lost answer is the sender's failure.
        QFETCH(bool, recalling);
        QFETCH(TestReply, first);
        QFETCH(int, result);
        // The first timeout is kept short so that a reply that never comes runs out well within
        // the wait of 15000 below.
        ApiReply::SetIdleTimeouts(300, 900000);
        const QString pattern = recalling ? "/v3/note/retrieve/{note}" : "/v3/note/{team}/{kind}";
        // A good second answer lies ready, with a note for a send and a cnt for a recall. A
        // repeated request would therefore succeed and show up plainly, as result 0 and two
        // requests.
        service_->routeSequence("POST", pattern,
                                QList<TestReply> { first, TestReply::raw(R"({"note":5,"cnt":1})") });
        // QVERIFY expands to a single statement, which is why it can stand in both branches
        // without braces.
        if (recalling)
            QVERIFY(Issue(&Zentroapi::post_note_retrieve, recall(4))(*client_, received_));
        else
            QVERIFY(
                Issue(&Zentroapi::post_note, newNote(1, "x", { recipient(7, "A") }))(*client_, received_));
        QVERIFY(received_.Wait(1, 15000));
        // The service gets time to settle before its requests are counted; a repeat that went out
        // just after the callback would otherwise be missed.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
    }

    void resendThatCannotStart()
    {
        // A page is asked for once more after a lost answer; when that cannot
        // go out (signed out meanwhile), the caller hears of the first failure.
        ApiReply::SetIdleTimeouts(300, 900000);
        service_->route("GET", "/v3/notes/{count}/{way}/{pivot}", TestReply::never());
        QVERIFY(Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))(*client_, received_));
        // The first request must have reached the service before the session is cleared. Cleared
        // earlier, the call might fail for want of a session and the repeat would never be tried.
        QVERIFY(service_->waitForRequests(1));
        Zentroapi::ClearSession();
        QVERIFY(received_.Wait(1, 15000));
        // 11 is the time-out of the first attempt, and it arrives once. The failed start of the
        // second attempt must neither replace it nor leave the caller waiting.
        QCOMPARE(received_.results, QList<int> { 11 });
        QCOMPARE(service_->requestCount(), 1);
    }

    // The counterpart of neverSentTwice: reading a page changes nothing for the recipients, so a
    // lost answer is made good by a second request. The caller hears one result, 0, and the
    // request count of 2 tells that it took two attempts.
    void lostPageIsAskedAgain()
    {
        ApiReply::SetIdleTimeouts(300, 900000);
        service_->routeSequence(
            "GET", "/v3/notes/{count}/{way}/{pivot}",
            QList<TestReply> { TestReply::never(), TestReply::raw(R"({"notes":[{"note":4}]})") });
        QVERIFY(Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1, 15000));
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
    }

    void recalled_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("two copies") << QByteArray(R"({"cnt":2})") << 2;
        QTest::newRow("none to take back") << QByteArray(R"({"cnt":0})") << 0;
        QTest::newRow("as text") << QByteArray(R"({"cnt":"3"})") << 3;
        // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The count is read as a wide number and
        // then cut down to int, not limited to the largest int.
        QTest::newRow("beyond 32 bits keeps the low bits") << QByteArray(R"({"cnt":4294967297})") << 1;
        // An absent count and a count of 0 look the same to the caller.
        QTest::newRow("absent") << QByteArray("{}") << 0;
    }

    void recalled()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("POST", "/v3/note/retrieve/{note}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::post_note_retrieve, recall(4))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<post_note_retrieve_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->cnt, count);
    }

    void untrackedSend()
    {
        // Without user data or callback the note still goes out, and nobody hears back.
        service_->route("POST", "/v3/note/{team}/{kind}", TestReply::raw(R"({"note":5})"));
        post_note_Arg arg = newNote(1, "x", { recipient(7, "A") });
        // Calls the client directly, since Issue would tie the answer to received_. With no
        // callback to wait for, the test has to watch the service instead.
        QVERIFY(client_->post_note(arg, nullptr, nullptr));
        QVERIFY(service_->waitForRequests(1));
        QVERIFY(testkit::settle(*service_));
        // The request must be taken off the client's books even when nobody is told about it;
        // otherwise each such send would leave an entry behind.
        QCOMPARE(client_->PendingRequestCount(), 0);
    }

    // The count is the number of entries expected in the list. Damage to the document as a whole
    // gives 0, while damage inside an element still leaves an entry with default values.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << QByteArray(Fixture("notes.json").left(300)) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"notes":[{}]}])") << 0;
        QTest::newRow("notes is an object") << QByteArray(R"({"notes":{"note":5}})") << 0;
        // Text is accepted as a number only if it is a plain whole one: "1.5", "12a" and even "-3"
        // give 0. The list written as "1,2" is not split into recipients either.
        QTest::newRow("strings for numbers") << QByteArray(
            R"({"notes":[{"note":"x","team":"1.5","sendtime":"-3","to":"1,2","created":"12a"}]})")
                                             << 1;
        QTest::newRow("numbers for strings, objects for arrays")
            << QByteArray(R"({"notes":[{"to":{"user":1},"cc":5,"vote":"v","title":null}]})") << 1;
        // Values too large for an id become 0. They are neither cut to the nearest limit nor
        // wrapped, as either could point to some other note.
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"notes":[{"note":1e30,"team":"99999999999999999999999","user":-1e300}]})") << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"notes":[{},{},{}]})") << 3;
        QTest::newRow("empty body") << QByteArray() << 0;
        QByteArray big = R"({"notes":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"note":1,"title":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx","to":[{"user":1}]},)";
        // Closes the array but not the object around it, so more than 10 MB have to be read before
        // the body proves to be broken. The many good elements before that point are not kept,
        // hence the count of 0.
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("GET", "/v3/notes/{count}/{way}/{pivot}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_notes, notes(20, 0, 0, 0, 0, 0))(*client_, received_));
        // The longer wait is meant for the 10 MB row, which has to be sent and parsed within it.
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<get_notes_Ret>();
        // The service answered 200: what could be read is kept, the rest stays at its defaults.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notes.size(), count);
        // Runs over whatever entries there are, so it checks nothing in the rows with count 0; for
        // these the size comparison above does the work.
        for (const notes_info& n : r->notes) {
            QCOMPARE(n.note, qint64(0));
            QCOMPARE(n.team, qint64(0));
            QCOMPARE(n.sendtime, qint64(0));
            QCOMPARE(n.created, qint64(0));
            QVERIFY(n.to.isEmpty() && n.cc.isEmpty());
            QVERIFY(n.title.isEmpty());
            QCOMPARE(n.vote.voteSeq, qint64(0));
        }
    }

    void malformedNote_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("truncated") << QByteArray(Fixture("note.json").left(200));
        QTest::newRow("array") << QByteArray(R"([{"team":1}])");
        // The type given as the text "2" ends up as 0, although a note id sent as text is read.
        // Reading from text is thus decided per field.
        QTest::newRow("wrong kinds") << QByteArray(
            R"({"team":"x","files":{"id":"a"},"tagusers":5,"to":"a","type":"2","content":[1]})");
        // 18446744073709551616 is 2^64, one more than 64 bits can hold. Written as a number or as
        // text, it gives 0.
        QTest::newRow("ids beyond 2^63 and 2^64")
            << QByteArray(R"({"team":18446744073709551616,"user":"18446744073709551616"})");
    }

    void malformedNote()
    {
        QFETCH(QByteArray, body);
        service_->route("GET", "/v3/note/{note}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_note, note(6))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_note_Ret>();
        QCOMPARE(r->result, 0);
        // The id is right even when nothing in the body could be read, because it is copied from
        // the request.
        QCOMPARE(r->note.note, qint64(6));
        QCOMPARE(r->note.team, qint64(0));
        QCOMPARE(r->note.user, qint64(0));
        QCOMPARE(r->note.type, 0);
        QVERIFY(r->note.files.isEmpty() && r->note.to.isEmpty() && r->note.tagusers.isEmpty());
        QVERIFY(r->note.content.isEmpty());
    }
};

// A class with Q_OBJECT that is defined in a .cpp needs its moc file included after the
// definition; without that line the meta-object code is missing and the program does not link.
ZENTRO_TEST_MAIN(TestNoteCalls)
#include "tst_notecalls.moc"
