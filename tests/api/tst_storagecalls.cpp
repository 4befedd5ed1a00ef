#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/storage_records.h"

#include <QJsonDocument>

#include <memory>

namespace {

get_storage_Arg usage(qint64 team, int folders = -1)
{
    get_storage_Arg a;
    a.team = team;
    a.folders = folders;
    return a;
}

get_storage_file_Arg entry(qint64 team, const QString& id, qint64 owner = 0)
{
    get_storage_file_Arg a;
    a.team = team;
    a.id = id;
    a.owner = owner;
    return a;
}

get_storage_files_Arg page(qint64 team, int limit, int offset, const QString& order = QString(), int reverse = -1,
                           const QString& parent = QString(), const QString& type = QString())
{
    get_storage_files_Arg a;
    a.team = team;
    a.limit = limit;
    a.offset = offset;
    a.order = order;
    a.reverse = reverse;
    a.parent = parent;
    a.type = type;
    return a;
}

get_storage_stash_Arg stash(qint64 team, int limit, int offset, const QString& order = QString(), int reverse = -1)
{
    get_storage_stash_Arg a;
    a.team = team;
    a.limit = limit;
    a.offset = offset;
    a.order = order;
    a.reverse = reverse;
    return a;
}

delete_storage_trash_Arg emptyTrash(qint64 team)
{
    delete_storage_trash_Arg a;
    a.team = team;
    return a;
}

post_storage_folder_Arg folder(qint64 team, const QString& parent, const QString& name)
{
    post_storage_folder_Arg a;
    a.team = team;
    a.parent = parent;
    a.name = name;
    return a;
}

post_storage_trash_Arg trash(qint64 team, const QList<QString>& ids)
{
    post_storage_trash_Arg a;
    a.team = team;
    a.ids = ids;
    return a;
}

post_storage_files_Arg copies(qint64 team)
{
    post_storage_files_Arg a;
    a.team = team;
    return a;
}

file_info fileOf(const QString& id, qint64 reply = 0)
{
    file_info f;
    f.id = id;
    f.reply = reply;
    return f;
}

// Every source kind at once: file ids, messages, feed posts (one of a reply,
// one without files), feed groups and notes, with ids beyond 2^53.
post_storage_files_Arg everySource()
{
    post_storage_files_Arg a = copies(3);
    a.room = 5;
    a.group = 6;
    a.stash = 1;
    a.ids = { "i1", "i/2" };
    a.msgs = { 7, 9007199254740993LL };
    feed_info withReply;
    withReply.feed = 12;
    withReply.files = { fileOf("a"), fileOf("b", 34), fileOf("c", 35), fileOf("d") };
    feed_info bare;
    bare.feed = 13;
    a.feeds = { withReply, bare };
    storage_group_ref_info group;
    group.group = 40;
    group.feeds = { storage_feed_ref_info { 41, 0, { "g1" } }, storage_feed_ref_info { 42, 43, {} } };
    storage_group_ref_info emptyGroup;
    emptyGroup.group = 44;
    a.groups = { group, emptyGroup };
    a.rooms = { storage_room_ref_info { 50, { 51, 52 } }, storage_room_ref_info { 53, {} } };
    a.notes = { storage_note_ref_info { 60, { "n1" } } };
    a.files = { fileOf("kept") };
    return a;
}

const char* const kEverySourceBody = R"({"ids":["i1","i/2"],"msgs":["7","9007199254740993"],)"
                                     R"("feeds":[{"feed":12,"reply":35,"ids":["a","b","c","d"]},{"feed":13,"ids":[]}],)"
                                     R"("groups":[{"group":40,"feeds":[{"feed":41,"ids":["g1"]},)"
                                     R"({"feed":42,"reply":43,"ids":[]}]},{"group":44,"feeds":[]}],)"
                                     R"("rooms":[{"room":50,"msgs":["51","52"]},{"room":53,"msgs":[]}],)"
                                     R"("notes":[{"note":60,"ids":["n1"]}]})";

// A JSON body compared by its content, keys sorted; an empty body stays empty.
QStringList folderTree(const QVector<folder_info>& folders, const QString& indent = QString())
{
    QStringList out;
    for (const folder_info& f : folders) {
        out << QStringLiteral("%1%2|%3|%4|%5").arg(indent, f.id, f.name).arg(f.type).arg(f.owner);
        out << folderTree(f.folders, indent + QLatin1Char(' '));
    }
    return out;
}

QString entryText(const file_info& f)
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|")
               .arg(f.id)
               .arg(f.owner)
               .arg(f.type)
               .arg(f.name)
               .arg(f.created)
               .arg(f.modified)
               .arg(f.size)
               .arg(f.feedcount)
               .arg(f.chatcount)
        + QStringLiteral("%1|%2|%3|%4")
              .arg(f.thumbnail.host, f.thumbnail.path)
              .arg(f.thumbnail.width)
              .arg(f.thumbnail.height);
}

QStringList entriesText(const QVector<file_info>& files)
{
    QStringList out;
    for (const file_info& f : files)
        out << entryText(f);
    return out;
}

} // namespace

class TestStorageCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        AddRequestColumns();
        QTest::addColumn<int>("status");

        const QByteArray json("application/json");
        QTest::newRow("usage") << Issue(&Zentroapi::get_storage, usage(7)) << false << QByteArray("GET")
                               << QByteArray("/v3/storage/7") << QByteArray() << QByteArray() << QByteArray()
                               << 200;
        QTest::newRow("usage with the folders value")
            << Issue(&Zentroapi::get_storage, usage(7, 0)) << true << QByteArray("GET")
            << QByteArray("/v3/storage/7") << QByteArray("folders=0") << QByteArray() << QByteArray() << 200;
        QTest::newRow("one entry") << Issue(&Zentroapi::get_storage_file, entry(7, "a/b+c%d")) << false
                                   << QByteArray("GET") << QByteArray("/v3/storage/file")
                                   << QByteArray("team=7&id=a%2Fb%2Bc%25d") << QByteArray() << QByteArray()
                                   << 200;
        QTest::newRow("one entry, nothing set")
            << Issue(&Zentroapi::get_storage_file, entry(0, QString())) << false << QByteArray("GET")
            << QByteArray("/v3/storage/file") << QByteArray() << QByteArray() << QByteArray() << 200;
        QTest::newRow("folder page from the top")
            << Issue(&Zentroapi::get_storage_files, page(7, 100, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/storage/files/7/100") << QByteArray() << QByteArray() << QByteArray() << 200;
        QTest::newRow("folder page further down, every query")
            << Issue(&Zentroapi::get_storage_files, page(7, 100, 200, "name", 0, "f/1 x", "image")) << false
            << QByteArray("GET") << QByteArray("/v3/storage/files/7/100/200")
            << QByteArray("parent=f%2F1%20x&type=image&order=name&reverse=0") << QByteArray() << QByteArray()
            << 200;
        QTest::newRow("folder page of size 0, team 0 is sent")
            << Issue(&Zentroapi::get_storage_files, page(0, 0, 0, "created", 1)) << false << QByteArray("GET")
            << QByteArray("/v3/storage/files/0/0") << QByteArray("order=created&reverse=1") << QByteArray()
            << QByteArray() << 200;
        QTest::newRow("stash page") << Issue(&Zentroapi::get_storage_stash, stash(7, 100, 0)) << false
                                    << QByteArray("GET") << QByteArray("/v3/storage/stash/7/100")
                                    << QByteArray() << QByteArray() << QByteArray() << 200;
        QTest::newRow("stash page further down")
            << Issue(&Zentroapi::get_storage_stash, stash(7, 50, 50, "name", 1)) << false << QByteArray("GET")
            << QByteArray("/v3/storage/stash/7/50/50") << QByteArray("order=name&reverse=1") << QByteArray()
            << QByteArray() << 200;
        QTest::newRow("empty the trash")
            << Issue(&Zentroapi::delete_storage_trash, emptyTrash(7)) << false << QByteArray("DELETE")
            << QByteArray("/v3/storage/trash/7") << QByteArray() << QByteArray() << json << 204;
        QTest::newRow("empty the trash, tunnelled")
            << Issue(&Zentroapi::delete_storage_trash, emptyTrash(7)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/storage/trash/7") << QByteArray() << QByteArray() << json << 204;
        QTest::newRow("copies, room messages in the stash")
            << Issue(&Zentroapi::post_storage_files, [] {
                   post_storage_files_Arg a = copies(3);
                   a.room = 5;
                   a.stash = 1;
                   a.msgs = { 7, 8 };
                   return a;
               }()) << true
            << QByteArray("POST") << QByteArray("/v3/storage/files/3") << QByteArray("room=5&stash=1")
            << QByteArray(R"({"msgs":["7","8"]})") << json << 200;
        QTest::newRow("copies, every source")
            << Issue(&Zentroapi::post_storage_files, everySource()) << false << QByteArray("POST")
            << QByteArray("/v3/storage/files/3") << QByteArray("room=5&group=6&stash=1")
            << CompactJson(kEverySourceBody) << json << 201;
        QTest::newRow("copies, nothing named")
            << Issue(&Zentroapi::post_storage_files, copies(3)) << false << QByteArray("POST")
            << QByteArray("/v3/storage/files/3") << QByteArray() << QByteArray("{}") << json << 204;
        QTest::newRow("new folder at the top")
            << Issue(&Zentroapi::post_storage_folder, folder(3, QString(), "Q1 & Q2")) << false
            << QByteArray("POST") << QByteArray("/v3/storage/folder/3") << QByteArray()
            << QByteArray(R"({"name":"Q1 & Q2"})") << json << 200;
        QTest::newRow("new folder in a folder")
            << Issue(&Zentroapi::post_storage_folder, folder(3, "abc", "x")) << false << QByteArray("POST")
            << QByteArray("/v3/storage/folder/3/abc") << QByteArray() << QByteArray(R"({"name":"x"})") << json
            << 200;
        QTest::newRow("new folder in a folder whose id holds a slash")
            << Issue(&Zentroapi::post_storage_folder, folder(3, "a/b", "x")) << false << QByteArray("POST")
            << QByteArray("/v3/storage/folder/3/a%2Fb") << QByteArray() << QByteArray(R"({"name":"x"})")
            << json << 200;
        QTest::newRow("to the trash")
            << Issue(&Zentroapi::post_storage_trash, trash(3, { "s-1", "s-2" })) << true << QByteArray("POST")
            << QByteArray("/v3/storage/trash/3") << QByteArray() << QByteArray(R"({"ids":["s-1","s-2"]})")
            << json << 201;
    }

    void requests()
    {
        QFETCH(QByteArray, contentType);
        QFETCH(int, status);
        // 201 and 204 are accepted where the call allows them; an empty 204 still calls back.
        const TestRequest req
            = CheckRequest(ApiServer::Api, status == 204 ? TestReply::empty(204) : TestReply::raw("{}", status));
        if (!QTest::currentTestFailed())
            QCOMPARE(req.header("Content-Type"), contentType);
    }

    void copyBodyKeepsLargeIdsExact()
    {
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        post_storage_files_Arg a = copies(3);
        a.feeds.resize(1);
        a.feeds[0].feed = 9007199254740993LL;
        a.notes = { storage_note_ref_info { 9007199254740995LL, { "n" } } };
        QVERIFY(client_->post_storage_files(a, &received_, &Received::Keep<post_storage_files_Ret>));
        QVERIFY(received_.Wait(1));
        const QByteArray body = service_->lastRequest().body;
        QVERIFY(body.contains("\"feed\": 9007199254740993"));
        QVERIFY(body.contains("\"note\": 9007199254740995"));
        // The body is the indented form.
        QVERIFY(body.contains('\n'));
    }

    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("usage of team 0") << Issue(&Zentroapi::get_storage, usage(0)) << true;
        QTest::newRow("trash of team 0") << Issue(&Zentroapi::delete_storage_trash, emptyTrash(0)) << true;
        QTest::newRow("copies for team 0") << Issue(&Zentroapi::post_storage_files, copies(0)) << true;
        QTest::newRow("folder for team 0") << Issue(&Zentroapi::post_storage_folder, folder(0, "", "x")) << true;
        QTest::newRow("folder without a name")
            << Issue(&Zentroapi::post_storage_folder, folder(3, "abc", "")) << true;
        QTest::newRow("nothing to the trash") << Issue(&Zentroapi::post_storage_trash, trash(3, {})) << true;
        QTest::newRow("to the trash of team 0") << Issue(&Zentroapi::post_storage_trash, trash(0, { "a" }))
                                                << true;
        QTest::newRow("usage, signed out") << Issue(&Zentroapi::get_storage, usage(7)) << false;
        QTest::newRow("entry, signed out") << Issue(&Zentroapi::get_storage_file, entry(7, "a")) << false;
        QTest::newRow("page, signed out") << Issue(&Zentroapi::get_storage_files, page(7, 100, 0)) << false;
        QTest::newRow("stash, signed out") << Issue(&Zentroapi::get_storage_stash, stash(7, 100, 0)) << false;
        QTest::newRow("copies, signed out") << Issue(&Zentroapi::post_storage_files, everySource()) << false;
    }

    void refusals()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, signedIn);
        if (!signedIn)
            Zentroapi::ClearSession();
        for (const char* method : { "GET", "POST", "DELETE" })
            service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
        // A refusal writes no line.
        QVERIFY(!ReadTraceLog().contains("storage"));
    }

    void usageAndFolderTree()
    {
        service_->route("GET", "/v3/storage/{team}", TestReply::raw(Fixture("storage_usage.json")));
        QVERIFY(Issue(&Zentroapi::get_storage, usage(7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_storage_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->usesize, qint64(10737418240LL));
        QCOMPARE(r->trashsize, qint64(2048)); // a decimal text counts
        QCOMPARE(r->chatsize, qint64(9007199254740993LL));
        QCOMPARE(r->feedsize, qint64(300));
        QCOMPARE(r->imagesize, qint64(0)); // beyond 64 bits: no value
        QCOMPARE(r->videosize, qint64(0));
        // Three levels; empty elements are skipped at every level, every
        // other field of a folder keeps its default.
        QCOMPARE(folderTree(r->folders), (QStringList { "f-a|Plans|4|-1", " f-a1|2026|4|-1", "  f-a1x|Q1|4|-1",
                                                       "f-b|Photos|4|-1" }));
        QCOMPARE(r->folders.last().size, qint64(0));
        // Folder names are the team's own: only the size reaches the log.
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::get_storage_finished : "));
        QVERIFY(!log.contains("Plans"));
    }

    void usageError()
    {
        service_->route("GET", "/v3/storage/{team}", TestReply::raw(Fixture("storage_usage.json"), 500));
        QVERIFY(Issue(&Zentroapi::get_storage, usage(7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_storage_Ret>();
        QCOMPARE(r->result, 500);
        QCOMPARE(r->usesize, qint64(0));
        QVERIFY(r->folders.isEmpty());
    }

    void pages_data()
    {
        QTest::addColumn<bool>("isStash");
        QTest::newRow("folder page") << false;
        QTest::newRow("stash page") << true;
    }

    void pages()
    {
        QFETCH(bool, isStash);
        service_->route("GET", isStash ? "/v3/storage/stash/{*rest}" : "/v3/storage/files/{*rest}",
                        TestReply::raw(Fixture("storage_files.json")));
        QVector<file_info> files;
        int cnt = -1;
        if (isStash) {
            get_storage_stash_Arg a = stash(7, 100, 0);
            a.owner = 1001;
            a.reload = true;
            QVERIFY(Issue(&Zentroapi::get_storage_stash, a)(*client_, received_));
            QVERIFY(received_.Wait(1));
            const auto* r = received_.Last<get_storage_stash_Ret>();
            QCOMPARE(r->result, 0);
            QVERIFY(r->arg.reload);
            files = r->files;
            cnt = r->cnt;
        } else {
            get_storage_files_Arg a = page(7, 100, 0);
            a.owner = 1001;
            a.reload = 1;
            QVERIFY(Issue(&Zentroapi::get_storage_files, a)(*client_, received_));
            QVERIFY(received_.Wait(1));
            const auto* r = received_.Last<get_storage_files_Ret>();
            QCOMPARE(r->result, 0);
            QCOMPARE(r->arg.reload, 1);
            files = r->files;
            cnt = r->cnt;
        }
        QCOMPARE(cnt, 204);
        // The owner is the request's, whatever an element says; "Folder" is
        // no kind; a count given as text reads 0; the stash has no
        // modification time; a size beyond 2^63 is no size.
        const QString modified = isStash ? "0" : "1700000500";
        QCOMPARE(entriesText(files),
                 (QStringList { "s-1|1001|2|plan.png|1700000000|" + modified
                                    + "|123456789012|2|5|thumbs.example|/t/s-1|320|0",
                                "s-2|1001|4|Reports|0|0|0|0|0|||0|0", "s-3|1001|0|odd|0|0|77|0|0|||0|0",
                                "|1001|0||0|0|0|0|0|||0|0", "s-5|1001|3||0|0|0|0|0|||0|0" }));
    }

    void singleEntry_data()
    {
        QTest::addColumn<qint64>("owner");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("entry");
        QTest::newRow("owner from the reply")
            << qint64(0) << Fixture("storage_file.json")
            << "asked|1234|1|contract.pdf|1700000001|0|4096|0|0|thumbs.example|/t/c|64|64";
        QTest::newRow("owner from the request")
            << qint64(5) << Fixture("storage_file.json")
            << "asked|5|1|contract.pdf|1700000001|0|4096|0|0|thumbs.example|/t/c|64|64";
        QTest::newRow("no owner anywhere: 0, not -1")
            << qint64(0) << QByteArray(R"({"result":{"name":"n","type":"folder"}})")
            << "asked|0|4|n|0|0|0|0|0|||0|0";
        QTest::newRow("result not an object") << qint64(0) << QByteArray(R"({"result":[1,2]})")
                                              << "asked|0|0||0|0|0|0|0|||0|0";
    }

    void singleEntry()
    {
        QFETCH(qint64, owner);
        QFETCH(QByteArray, reply);
        QFETCH(QString, entry);
        service_->route("GET", "/v3/storage/file", TestReply::raw(reply));
        QVERIFY(Issue(&Zentroapi::get_storage_file, ::entry(7, "asked", owner))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_storage_file_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(entryText(r->file), entry);
    }

    void writeReplies()
    {
        service_->route("POST", "/v3/storage/files/{team}", TestReply::raw(R"({"files":[
            {"id":"c1","origin":"o1"},{"id":7,"origin":["x"]},"junk",{"id":"c4"}]})"));
        service_->route("POST", "/v3/storage/folder/{*rest}", TestReply::raw(R"({"id":"new-folder"})"));
        QVERIFY(Issue(&Zentroapi::post_storage_files, everySource())(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* copied = received_.Last<post_storage_files_Ret>();
        QCOMPARE(copied->result, 0);
        QStringList list;
        for (const storage_upload_info& u : copied->files)
            list << u.id + "<" + u.origin;
        QCOMPARE(list, (QStringList { "c1<o1", "<", "<", "c4<" }));
        // The caller's lists travel in the record's copy.
        QCOMPARE(copied->arg.files.size(), 1);
        QCOMPARE(copied->arg.files.first().id, QString("kept"));
        QCOMPARE(copied->arg.feeds.size(), 2);
        QCOMPARE(copied->arg.groups.first().feeds.size(), 2);

        QVERIFY(Issue(&Zentroapi::post_storage_folder, folder(3, "", "Q1"))(*client_, received_));
        QVERIFY(received_.Wait(2));
        QCOMPARE(received_.Last<post_storage_folder_Ret>()->id, QString("new-folder"));
    }

    void acceptedStatuses_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        const IssueCall folderCall = Issue(&Zentroapi::post_storage_folder, folder(3, "", "x"));
        const IssueCall trashCall = Issue(&Zentroapi::post_storage_trash, trash(3, { "a" }));
        const IssueCall emptyCall = Issue(&Zentroapi::delete_storage_trash, emptyTrash(3));
        const IssueCall usageCall = Issue(&Zentroapi::get_storage, usage(3));
        QTest::newRow("folder: 201 is a failure") << folderCall << QByteArray("POST")
                                                  << TestReply::raw(R"({"id":"f"})", 201) << 201;
        QTest::newRow("trash: 204 is a failure") << trashCall << QByteArray("POST") << TestReply::empty(204)
                                                 << 204;
        QTest::newRow("trash: 200 without a body") << trashCall << QByteArray("POST") << TestReply::raw("")
                                                   << 0;
        QTest::newRow("empty the trash: 201 is a failure")
            << emptyCall << QByteArray("DELETE") << TestReply::raw("{}", 201) << 201;
        QTest::newRow("usage: 204 is a failure") << usageCall << QByteArray("GET") << TestReply::empty(204)
                                                 << 204;
        QTest::newRow("invalid_users on 403")
            << trashCall << QByteArray("POST") << TestReply::raw(R"({"error":"invalid_users"})", 403) << 403;
        QTest::newRow("a known error string on 200")
            << folderCall << QByteArray("POST") << TestReply::raw(R"({"error":"size_limit_exceeded","id":"f"})")
            << 9;
        QTest::newRow("invalid_token")
            << usageCall << QByteArray("GET") << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
    }

    void acceptedStatuses()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        if (const auto* r = received_.Last<post_storage_folder_Ret>(); r && result != 0)
            QCOMPARE(r->id, QString());
    }

    void errorCodeAndLimit()
    {
        service_->route("POST", "/v3/storage/files/{team}",
                        TestReply::raw(R"({"errorCode":1316,"val":"25","max_usercount":25,"files":[{"id":"x"}]})",
                                       413));
        QVERIFY(Issue(&Zentroapi::post_storage_files, everySource())(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<post_storage_files_Ret>();
        QCOMPARE(r->result, 413);
        QVERIFY(r->files.isEmpty());
    }

    // Reading calls go out once more after a lost answer; the writes do not,
    // as the service may already have made the copy, the folder or the move.
    void lostAnswer_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<int>("requests");
        QTest::addColumn<int>("result");
        QTest::newRow("usage is asked again") << Issue(&Zentroapi::get_storage, usage(3)) << QByteArray("GET")
                                              << 2 << 0;
        QTest::newRow("a page is asked again")
            << Issue(&Zentroapi::get_storage_files, page(3, 100, 0)) << QByteArray("GET") << 2 << 0;
        QTest::newRow("the trash is emptied again")
            << Issue(&Zentroapi::delete_storage_trash, emptyTrash(3)) << QByteArray("DELETE") << 2 << 0;
        QTest::newRow("copies are not sent again")
            << Issue(&Zentroapi::post_storage_files, everySource()) << QByteArray("POST") << 1 << 11;
        QTest::newRow("a folder is not made again")
            << Issue(&Zentroapi::post_storage_folder, folder(3, "", "x")) << QByteArray("POST") << 1 << 11;
        QTest::newRow("a move to the trash is not sent again")
            << Issue(&Zentroapi::post_storage_trash, trash(3, { "a" })) << QByteArray("POST") << 1 << 11;
    }

    void lostAnswer()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(int, requests);
        QFETCH(int, result);
        ApiReply::SetIdleTimeouts(200, 900000);
        service_->routeSequence(method, "/{*any}", QList<TestReply> { TestReply::never(), TestReply::raw("{}") });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), requests);
        QCOMPARE(received_.results.size(), 1);
    }

    void resendThatCannotStartCallsBack()
    {
        // The token goes while the first answer is lost: the second send
        // cannot start, and the caller hears of the first failure.
        ApiReply::SetIdleTimeouts(200, 900000);
        service_->route("GET", "/{*any}", TestReply::never());
        QVERIFY(Issue(&Zentroapi::get_storage, usage(3))(*client_, received_));
        QVERIFY(service_->waitForRequests(1));
        Zentroapi::ClearSession();
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 11 });
        QCOMPARE(service_->requestCount(), 1);
    }

    void untrackedWithoutCallback()
    {
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        post_storage_trash_Arg a = trash(3, { "a" });
        QVERIFY(client_->post_storage_trash(a, nullptr, nullptr));
        QVERIFY(service_->waitForRequests(1));
        QCOMPARE(client_->PendingRequestCount(), 0);
    }

    void malformedReplies_data()
    {
        QTest::addColumn<QByteArray>("body");
        QByteArray huge = R"({"cnt":1,"files":[)";
        while (huge.size() < 10 * 1024 * 1024)
            huge += R"({"id":"s","type":"image","name":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx","size":1},)";
        QTest::newRow("truncated") << Fixture("storage_files.json").left(60);
        QTest::newRow("array in place of the object") << QByteArray(R"([{"cnt":3,"files":[]}])");
        QTest::newRow("wrong kinds everywhere")
            << QByteArray(R"({"cnt":"3","files":{"id":"x"},"folders":"x","usesize":true,"result":"x"})");
        QTest::newRow("numbers for texts and texts for numbers")
            << QByteArray(R"({"cnt":2.5,"files":[{"id":5,"name":6,"size":"x","created":"1e3","type":4}]})");
        QTest::newRow("ids beyond 2^53 and 2^63")
            << QByteArray(R"({"cnt":9223372036854775808,"usesize":9223372036854775808,)"
                          R"("files":[{"size":9007199254740993,"created":18446744073709551616}]})");
        QTest::newRow("empty object") << QByteArray("{}");
        QTest::newRow("not JSON") << QByteArray("<html>");
        QTest::newRow("10 MB cut short") << huge;
    }

    void malformedReplies()
    {
        QFETCH(QByteArray, body);
        for (const char* method : { "GET", "POST" })
            service_->route(method, "/{*any}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_storage, usage(3))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_storage_file, entry(3, "a"))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_storage_files, page(3, 100, 0))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_storage_stash, stash(3, 100, 0))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::post_storage_files, everySource())(*client_, received_));
        QVERIFY(Issue(&Zentroapi::post_storage_folder, folder(3, "", "x"))(*client_, received_));
        QVERIFY(received_.Wait(6, 120000));
        // Each ends in a result; a reply that holds nothing usable reads as
        // empty lists, never as a half-filled entry.
        for (int result : qAsConst(received_.results))
            QCOMPARE(result, 0);
        for (const auto& record : qAsConst(received_.records)) {
            if (const auto* r = dynamic_cast<const get_storage_files_Ret*>(record.data())) {
                for (const file_info& f : r->files)
                    QVERIFY(f.id.isEmpty() || f.id == "s");
                QVERIFY(r->cnt == 0 || r->cnt == 1);
            }
            if (const auto* r = dynamic_cast<const get_storage_Ret*>(record.data()))
                QVERIFY(r->folders.isEmpty());
        }
    }

    void privateTextStaysOutOfTheLog()
    {
        service_->route("POST", "/{*any}", TestReply::raw(R"({"id":"made"})"));
        QVERIFY(Issue(&Zentroapi::post_storage_folder, folder(3, "", "Board succession plans"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const QByteArray log = ReadTraceLog();
        QVERIFY(log.contains("Zentroapi::post_storage_folder"));
        QVERIFY(!log.contains("succession"));
    }

    void recordDefaults()
    {
        const get_storage_Arg s;
        QCOMPARE(s.folders, -1);
        const get_storage_files_Arg f;
        QCOMPARE(f.reverse, -1);
        QCOMPARE(f.reload, 0);
        const get_storage_stash_Arg st;
        QCOMPARE(st.reverse, -1);
        QVERIFY(!st.reload);
        const post_storage_files_Arg c;
        QCOMPARE(c.stash, -1);
        const folder_info folderEntry;
        QCOMPARE(folderEntry.owner, qint64(-1));
    }
};

ZENTRO_TEST_MAIN(TestStorageCalls)
#include "tst_storagecalls.moc"
