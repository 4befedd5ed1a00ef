#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"

namespace {

get_room_files_Arg roomFiles(qint64 room, int pageSize, qint64 start)
{
    get_room_files_Arg a;
    a.room = room;
    a.pageSize = pageSize;
    a.start = start;
    return a;
}

get_room_files_search_Arg roomSearch(qint64 team, int pageSize, const QString& query, qint64 room = -1)
{
    get_room_files_search_Arg a;
    a.team = team;
    a.pageSize = pageSize;
    a.query = query;
    a.room = room;
    return a;
}

get_feedgroup_files_Arg groupFiles(qint64 group, int pageSize, qint64 start)
{
    get_feedgroup_files_Arg a;
    a.feedgroup = group;
    a.pageSize = pageSize;
    a.start = start;
    return a;
}

get_feedgroup_files_search_Arg groupSearch(qint64 team, int pageSize, const QString& query, qint64 group = -1)
{
    get_feedgroup_files_search_Arg a;
    a.team = team;
    a.pageSize = pageSize;
    a.query = query;
    a.group = group;
    return a;
}

get_feed_files_Arg feedFiles(qint64 feed, int value, qint64 start, qint64 group)
{
    get_feed_files_Arg a;
    a.feed = feed;
    a.pageSize = value;
    a.start = start;
    a.feedgroup = group;
    return a;
}

// Every file key a list may read, so each list shows which of them it takes.
const QByteArray kFiles = Fixture("attachment_files.json");

} // namespace

class TestAttachmentCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        AddRequestColumns();
        const QByteArray get("GET"), none("-");

        QTest::newRow("room files, nothing set")
            << Issue(&Zentroapi::get_room_files, roomFiles(5001, 30, 0)) << false << get
            << QByteArray("/v3/room/files/5001/30/0") << QByteArray() << QByteArray() << none;
        {
            get_room_files_Arg a = roomFiles(5001, 30, 60);
            a.type = QStringLiteral("media");
            a.order = QStringLiteral("name");
            a.reverse = 0;
            a.own = 0;
            a.msg = qint64(0x8000000000000001ULL);
            QTest::newRow("room files, everything; 0 is sent")
                << Issue(&Zentroapi::get_room_files, a) << false << get
                << QByteArray("/v3/room/files/5001/30/60")
                << QByteArray("type=media&order=name&reverse=0&own=0&msg=9223372036854775809") << QByteArray()
                << none;
        }
        QTest::newRow("room search, no room")
            << Issue(&Zentroapi::get_room_files_search, roomSearch(7, 20, QStringLiteral("ab"))) << false
            << get << QByteArray("/v3/room/files/search/7/20/0") << QByteArray("query=ab") << QByteArray()
            << none;
        {
            get_room_files_search_Arg a = roomSearch(7, 20, QStringLiteral("a b+%&팀"), 0);
            a.start = 40;
            a.type = QStringLiteral("normal");
            a.order = QStringLiteral("size");
            a.reverse = 1;
            a.own = 1;
            a.msg = 77;
            QTest::newRow("room search, room 0 and every filter")
                << Issue(&Zentroapi::get_room_files_search, a) << false << get
                << QByteArray("/v3/room/files/search/7/20/40")
                << QByteArray(
                       "room=0&type=normal&order=size&reverse=1&own=1&msg=77&query=a%20b%2B%25%26%ED%8C%80")
                << QByteArray() << none;
        }
        QTest::newRow("room search, a blank counts")
            << Issue(&Zentroapi::get_room_files_search, roomSearch(7, 20, QStringLiteral("a "), 12)) << false
            << get << QByteArray("/v3/room/files/search/7/20/0") << QByteArray("room=12&query=a%20")
            << QByteArray() << none;
        {
            get_feedgroup_files_Arg a = groupFiles(33, -5, 10);
            a.replies = 1;
            a.own = 0;
            QTest::newRow("group files, negative page, replies")
                << Issue(&Zentroapi::get_feedgroup_files, a) << false << get
                << QByteArray("/v3/feedgroup/files/33/-5/10") << QByteArray("own=0&replies=1") << QByteArray()
                << none;
        }
        QTest::newRow("group files, nothing set")
            << Issue(&Zentroapi::get_feedgroup_files, groupFiles(0, 0, 0)) << false << get
            << QByteArray("/v3/feedgroup/files/0/0/0") << QByteArray() << QByteArray() << none;
        {
            get_feedgroup_files_search_Arg a = groupSearch(7, 20, QStringLiteral("plan"), 33);
            a.type = QStringLiteral("media");
            a.order = QStringLiteral("created");
            a.reverse = 0;
            QTest::newRow("group search, every filter")
                << Issue(&Zentroapi::get_feedgroup_files_search, a) << false << get
                << QByteArray("/v3/feedgroup/files/search/7/20/0")
                << QByteArray("group=33&type=media&order=created&reverse=0&query=plan") << QByteArray()
                << none;
        }
        QTest::newRow("files of a post")
            << Issue(&Zentroapi::get_feed_files, feedFiles(31, 3, 4, 33)) << false << get
            << QByteArray("/v3/feed/files/31/3/4") << QByteArray() << QByteArray() << none;
    }

    void requests()
    {
        const TestRequest req = CheckRequest(ApiServer::Api, TestReply::raw("{}"));
        if (!QTest::currentTestFailed())
            CheckContentType(req);
    }

    void searchRefusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::newRow("room search, one character")
            << Issue(&Zentroapi::get_room_files_search, roomSearch(7, 20, QStringLiteral("a")));
        QTest::newRow("room search, team 0")
            << Issue(&Zentroapi::get_room_files_search, roomSearch(0, 20, QStringLiteral("ab")));
        QTest::newRow("room search, page 0")
            << Issue(&Zentroapi::get_room_files_search, roomSearch(7, 0, QStringLiteral("ab")));
        QTest::newRow("group search, one character")
            << Issue(&Zentroapi::get_feedgroup_files_search, groupSearch(7, 20, QStringLiteral("a")));
        QTest::newRow("group search, team 0")
            << Issue(&Zentroapi::get_feedgroup_files_search, groupSearch(0, 20, QStringLiteral("ab")));
        QTest::newRow("group search, page 0")
            << Issue(&Zentroapi::get_feedgroup_files_search, groupSearch(7, 0, QStringLiteral("ab")));
    }

    void searchRefusals()
    {
        QFETCH(IssueCall, issue);
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    void filesRead()
    {
        service_->route("GET", "/{*any}", TestReply::raw(kFiles));
        QVERIFY(Issue(&Zentroapi::get_room_files, roomFiles(5001, 30, 0))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(Issue(&Zentroapi::get_room_files_search, roomSearch(7, 30, "plan"))(*client_, received_));
        QVERIFY(received_.Wait(2));
        QVERIFY(Issue(&Zentroapi::get_feedgroup_files, groupFiles(99, 30, 0))(*client_, received_));
        QVERIFY(received_.Wait(3));
        QVERIFY(
            Issue(&Zentroapi::get_feedgroup_files_search, groupSearch(7, 30, "plan"))(*client_, received_));
        QVERIFY(received_.Wait(4));
        QVERIFY(Issue(&Zentroapi::get_feed_files, feedFiles(88, 3, 4, 66))(*client_, received_));
        QVERIFY(received_.Wait(5));
        QCOMPARE(received_.results, QList<int>({ 0, 0, 0, 0, 0 }));

        const auto* room = dynamic_cast<const get_room_files_Ret*>(received_.records.at(0).data());
        const auto* roomHits = dynamic_cast<const get_room_files_search_Ret*>(received_.records.at(1).data());
        const auto* grp = dynamic_cast<const get_feedgroup_files_Ret*>(received_.records.at(2).data());
        const auto* grpHits
            = dynamic_cast<const get_feedgroup_files_search_Ret*>(received_.records.at(3).data());
        const auto* post = dynamic_cast<const get_feed_files_Ret*>(received_.records.at(4).data());
        QVERIFY(room && roomHits && grp && grpHits && post);
        for (int cnt : { room->cnt, roomHits->cnt, grp->cnt, grpHits->cnt })
            QCOMPARE(cnt, 57);
        for (const QVector<file_info>* list :
             { &room->files, &roomHits->files, &grp->files, &grpHits->files, &post->files }) {
            QCOMPARE(list->size(), 3);
            const file_info& f = list->at(0);
            QCOMPARE(f.id, QString("f-1"));
            QCOMPARE(f.owner, qint64(1001));
            QCOMPARE(f.type, 2);
            QCOMPARE(f.size, qint64(123456789012LL));
            QCOMPARE(f.thumbnail.width, 320);
            QCOMPARE(f.created, qint64(1700000000));
            // An element that is no object, and a kind the client does not know.
            QCOMPARE(list->at(1).id, QString());
            QCOMPARE(list->at(2).type, 0);
        }
        // Each list reads its own keys and takes the rest from the request.
        const file_info& r = room->files.at(0);
        QCOMPARE(r.msg, qint64(9007199254740993LL));
        QCOMPARE(r.user, qint64(1002));
        QCOMPARE(r.room, qint64(5001)); // the request's room, not the reply's
        QCOMPARE(r.feed, qint64(0));
        QCOMPARE(room->files.at(1).room, qint64(5001));
        const file_info& rh = roomHits->files.at(0);
        QCOMPARE(rh.room, qint64(35));
        QCOMPARE(rh.feed, qint64(0));
        const file_info& g = grp->files.at(0);
        QCOMPARE(g.feedgroup, qint64(99));
        QCOMPARE(g.feed, qint64(31));
        QCOMPARE(g.reply, qint64(32));
        QCOMPARE(g.msg, qint64(9007199254740993LL));
        QVERIFY(g.groupname.isEmpty());
        QCOMPARE(g.parent, qint64(0));
        QCOMPARE(g.room, qint64(0));
        const file_info& gh = grpHits->files.at(0);
        QCOMPARE(gh.feedgroup, qint64(33));
        QCOMPARE(gh.groupname, QString("Design"));
        QCOMPARE(gh.parent, qint64(34));
        QCOMPARE(gh.room, qint64(0));
        const file_info& p = post->files.at(0);
        QCOMPARE(p.feed, qint64(88));
        QCOMPARE(p.feedgroup, qint64(66));
        QCOMPARE(p.msg, qint64(0));
        QCOMPARE(p.user, qint64(0));
        // Search words are the user's own: the log gets their size.
        QVERIFY(!ReadTraceLog().contains("query=plan"));
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("cnt");
        QTest::newRow("no keys") << QByteArray("{}") << 0 << 0;
        QTest::newRow("truncated") << kFiles.left(120) << 0 << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"cnt":3,"files":[{}]}])") << 0 << 0;
        QTest::newRow("files is an object") << QByteArray(R"({"cnt":3,"files":{"id":"x"}})") << 0 << 3;
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"cnt":"3","files":[{"id":5,"size":"x"}]})") << 1 << 0;
        QTest::newRow("count beyond int") << QByteArray(R"({"cnt":4294967296,"files":[{}]})") << 1 << 0;
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"files":[{"msg":1e30,"user":"99999999999999999999999"}]})") << 1 << 0;
        QByteArray big = R"({"files":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"id":"x","name":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0 << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        QFETCH(int, cnt);
        service_->route("GET", "/{*any}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_feedgroup_files, groupFiles(9, 30, 0))(*client_, received_));
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<get_feedgroup_files_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->cnt, cnt);
        QCOMPARE(r->files.size(), count);
        for (const file_info& f : r->files) {
            QVERIFY(f.id.isEmpty());
            QCOMPARE(f.msg, qint64(0));
            QCOMPARE(f.user, qint64(0));
            QCOMPARE(f.size, qint64(0));
            QCOMPARE(f.feedgroup, qint64(9));
        }
    }

    void failureLeavesTheListEmpty()
    {
        service_->route("GET", "/{*any}", TestReply::raw(kFiles, 500));
        QVERIFY(Issue(&Zentroapi::get_room_files, roomFiles(5001, 30, 0))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        const auto* r = received_.Last<get_room_files_Ret>();
        QCOMPARE(r->result, 500);
        QVERIFY(r->files.isEmpty());
        QCOMPARE(r->cnt, 0);
    }
};

ZENTRO_TEST_MAIN(TestAttachmentCalls)
#include "tst_attachmentcalls.moc"
