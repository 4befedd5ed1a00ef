#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/notice_records.h"

namespace {

get_system_notices_Arg page(int limit, int mode, qint64 cursor, qint64 category, int type, int display)
{
    get_system_notices_Arg a;
    a.limit = limit;
    a.pageMode = mode;
    a.cursor = cursor;
    a.category = category;
    a.type = type;
    a.displaytype = display;
    return a;
}

get_system_notice_search_Arg search(int limit, qint64 cursor, const QString& text, qint64 category, int type,
                                    int display)
{
    get_system_notice_search_Arg a;
    a.limit = limit;
    a.cursor = cursor;
    a.query = text;
    a.category = category;
    a.type = type;
    a.displaytype = display;
    return a;
}

get_system_notice_summary_Arg summary(qint64 notice)
{
    get_system_notice_summary_Arg a;
    a.notice = notice;
    return a;
}

put_system_notice_Arg mark(qint64 notice, int readtype)
{
    put_system_notice_Arg a;
    a.notice = notice;
    a.readtype = readtype;
    return a;
}

put_system_notices_Arg markAll(qint64 category)
{
    put_system_notices_Arg a;
    a.category = category;
    return a;
}

delete_system_notice_Arg removal(qint64 notice, qint64 category, int type)
{
    delete_system_notice_Arg a;
    a.notice = notice;
    a.category = category;
    a.type = type;
    return a;
}

} // namespace

class TestNoticeCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");

        QTest::newRow("newest page, no filter")
            << Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1)) << false << QByteArray("GET")
            << QByteArray("/v3/system/notices/20/0/0") << QByteArray();
        QTest::newRow("older page, every filter")
            << Issue(&Zentroapi::get_system_notices, page(20, 1, 9007199254740993LL, 5, 0, 1)) << false
            << QByteArray("GET") << QByteArray("/v3/system/notices/20/1/9007199254740993")
            << QByteArray("category=5&type=0&displaytype=1");
        QTest::newRow("initial values")
            << Issue(&Zentroapi::get_system_notices, get_system_notices_Arg()) << false << QByteArray("GET")
            << QByteArray("/v3/system/notices/0/-1/0") << QByteArray();
        QTest::newRow("search, read notices")
            << Issue(&Zentroapi::get_system_notice_search, search(20, 0, "x", 0, 1, -1)) << false
            << QByteArray("GET") << QByteArray("/v3/system/notice/search/20/0")
            << QByteArray("type=1&query=x");
        QTest::newRow("search, every item, text encoded")
            << Issue(&Zentroapi::get_system_notice_search, search(20, 31, "a b&c+d%", 3, 0, 1)) << false
            << QByteArray("GET") << QByteArray("/v3/system/notice/search/20/31")
            << QByteArray("category=3&type=0&displaytype=1&query=a%20b%26c%2Bd%25");
        QTest::newRow("search without text")
            << Issue(&Zentroapi::get_system_notice_search, search(20, 0, QString(), 0, -1, -1)) << false
            << QByteArray("GET") << QByteArray("/v3/system/notice/search/20/0") << QByteArray();
        QTest::newRow("summary of notice 0 is sent")
            << Issue(&Zentroapi::get_system_notice_summary, summary(0)) << false << QByteArray("GET")
            << QByteArray("/v3/system/notice/summary/0") << QByteArray();
        QTest::newRow("counts") << Issue(&Zentroapi::get_system_notice_news, get_system_notice_news_Arg())
                                << false << QByteArray("GET") << QByteArray("/v3/system/notice/news/")
                                << QByteArray();
        QTest::newRow("mark read") << Issue(&Zentroapi::put_system_notice, mark(1234, 2)) << false
                                   << QByteArray("PUT") << QByteArray("/v3/system/notice/1234/2")
                                   << QByteArray();
        QTest::newRow("mark unread, tunnelled")
            << Issue(&Zentroapi::put_system_notice, mark(1234, 1)) << true << QByteArray("POST")
            << QByteArray("/put/v3/system/notice/1234/1") << QByteArray();
        QTest::newRow("read a category")
            << Issue(&Zentroapi::put_system_notices, markAll(6)) << false << QByteArray("PUT")
            << QByteArray("/v3/system/notices/6") << QByteArray();
        QTest::newRow("read everything, tunnelled")
            << Issue(&Zentroapi::put_system_notices, markAll(0)) << true << QByteArray("POST")
            << QByteArray("/put/v3/system/notices") << QByteArray();
        QTest::newRow("delete one") << Issue(&Zentroapi::delete_system_notice, removal(7, 0, -1)) << false
                                    << QByteArray("DELETE") << QByteArray("/v3/system/notice/7")
                                    << QByteArray();
        QTest::newRow("delete the read notices of a category")
            << Issue(&Zentroapi::delete_system_notice, removal(0, 3, 2)) << false << QByteArray("DELETE")
            << QByteArray("/v3/system/notice") << QByteArray("category=3&type=2");
        QTest::newRow("delete without a category, tunnelled")
            << Issue(&Zentroapi::delete_system_notice, removal(0, 0, 0)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/system/notice") << QByteArray("type=0");
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        UseOnlyServer(ApiServer::Api, *service_, tunnelling);
        service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QVERIFY(req.body.isEmpty());
        // A tunnelled empty POST gets the network layer's form type; the calls set none.
        if (!tunnelling)
            QVERIFY(!req.hasHeader("Content-Type"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    void signedOut_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::newRow("page") << Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1));
        QTest::newRow("counts") << Issue(&Zentroapi::get_system_notice_news, get_system_notice_news_Arg());
        QTest::newRow("mark") << Issue(&Zentroapi::put_system_notice, mark(1, 2));
        QTest::newRow("delete") << Issue(&Zentroapi::delete_system_notice, removal(1, 0, -1));
    }

    void signedOut()
    {
        QFETCH(IssueCall, issue);
        Zentroapi::ClearSession();
        for (const char* method : { "GET", "POST", "PUT", "DELETE" })
            service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    void noticePage()
    {
        service_->route("GET", "/v3/system/notices/{count}/{way}/{pivot}",
                        TestReply::raw(Fixture("notices.json")));
        QVERIFY(Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_system_notices_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notis.size(), 3);
        const system_notice_info& a = r->notis.at(0);
        QCOMPARE(a.notice, qint64(9007199254740993LL));
        QCOMPARE(a.category, qint64(3));
        QCOMPARE(a.categoryname, QString("Admin"));
        QCOMPARE(a.title, QString("Maintenance tonight"));
        QVERIFY(a.content.startsWith("The service stops"));
        QCOMPARE(a.sender, qint64(1002));
        QCOMPARE(a.sendername, QString("Operator"));
        QCOMPARE(a.displaytype, 1);
        QCOMPARE(a.readtype, 2);
        QCOMPARE(a.type, 4);
        QCOMPARE(a.url.size(), 3);
        QCOMPARE(a.url.at(0).key, QString("Details"));
        QCOMPARE(a.url.at(0).link, QString("https://example.com/a"));
        QVERIFY(a.url.at(1).key.isEmpty() && a.url.at(1).link.isEmpty());
        QVERIFY(a.url.at(2).key.isEmpty()); // a number is no text
        QCOMPARE(a.url.at(2).link, QString("b"));
        QCOMPARE(a.created, qint64(1700000000));
        const system_notice_info& b = r->notis.at(1);
        QCOMPARE(b.notice, qint64(8));
        QVERIFY(b.url.isEmpty()); // an object is no list
        QCOMPARE(b.displaytype, 0); // a text is no int
        QCOMPARE(b.readtype, 0); // nor is a fraction
        QCOMPARE(b.type, 0); // absent: 0, not the record's -1
        const system_notice_info& c = r->notis.at(2);
        QCOMPARE(c.notice, qint64(0));
        QCOMPARE(c.displaytype, 0);
        QCOMPARE(system_notice_info().displaytype, -1);
        // The notice's content is kept out of the log; its size and address go in.
        const QByteArray log = ReadTraceLog();
        QVERIFY(!log.contains("Mina Park"));
        QVERIFY(log.contains("/v3/system/notices/20/0/0"));
    }

    void searchHits()
    {
        service_->route("GET", "/v3/system/notice/search/{count}/{pivot}",
                        TestReply::raw(Fixture("notices.json")));
        QVERIFY(Issue(&Zentroapi::get_system_notice_search,
                      search(20, 0, "private words", 0, -1, -1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_system_notice_search_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notis.size(), 3);
        QCOMPARE(r->notis.at(0).url.size(), 3);
        QVERIFY(!ReadTraceLog().contains("private"));
    }

    void oneNotice_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("notice");
        QTest::addColumn<QString>("title");
        QTest::newRow("a notice") << QByteArray(
            R"({"noti":{"notice":12,"title":"New","readtype":0,"url":[{}]}})")
                                  << qint64(12) << QString("New");
        QTest::newRow("without noti") << QByteArray(R"({"notice":12})") << qint64(0) << QString();
        QTest::newRow("noti is an array")
            << QByteArray(R"({"noti":[{"notice":12}]})") << qint64(0) << QString();
        QTest::newRow("not JSON") << QByteArray("<html>") << qint64(0) << QString();
    }

    void oneNotice()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, notice);
        QFETCH(QString, title);
        service_->route("GET", "/v3/system/notice/summary/{notice}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_system_notice_summary, summary(12))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_system_notice_summary_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->noti.notice, notice); // the reply's id, never the request's
        QCOMPARE(r->noti.title, title);
        QCOMPARE(r->noti.displaytype, 0);
        QCOMPARE(r->noti.readtype, 0);
        QCOMPARE(r->noti.type, 0);
        QCOMPARE(r->noti.created, qint64(0));
    }

    void counts()
    {
        service_->route("GET", "/v3/system/notice/news/",
                        TestReply::raw(R"({"notis":[{"category":3,"categoryname":"Admin","cnt":-2},)"
                                       R"({"category":"4","cnt":2.5},{"cnt":"7"},5]})"));
        QVERIFY(Issue(&Zentroapi::get_system_notice_news, get_system_notice_news_Arg())(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_system_notice_news_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notis.size(), 4);
        QCOMPARE(r->notis.at(0).category, qint64(3));
        QCOMPARE(r->notis.at(0).categoryname, QString("Admin"));
        QCOMPARE(r->notis.at(0).cnt, qint64(-2)); // widened with its sign
        QCOMPARE(r->notis.at(1).category, qint64(4));
        QCOMPARE(r->notis.at(1).cnt, qint64(0));
        QCOMPARE(r->notis.at(2).cnt, qint64(0));
        QCOMPARE(r->notis.at(3).category, qint64(0));
    }

    void emptyReplies_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("counts 204") << Issue(&Zentroapi::get_system_notice_news, get_system_notice_news_Arg())
                                    << QByteArray("GET") << TestReply::empty(204) << 0;
        QTest::newRow("page 204 is no success")
            << Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1)) << QByteArray("GET")
            << TestReply::empty(204) << 204;
        QTest::newRow("page without notis")
            << Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1)) << QByteArray("GET")
            << TestReply::raw(R"({"x":1})") << 0;
        QTest::newRow("mark 204") << Issue(&Zentroapi::put_system_notice, mark(1, 2)) << QByteArray("PUT")
                                  << TestReply::empty(204) << 0;
        QTest::newRow("read all 204") << Issue(&Zentroapi::put_system_notices, markAll(0))
                                      << QByteArray("PUT") << TestReply::empty(204) << 0;
        QTest::newRow("delete 204") << Issue(&Zentroapi::delete_system_notice, removal(7, 0, -1))
                                    << QByteArray("DELETE") << TestReply::empty(204) << 0;
        QTest::newRow("delete 404") << Issue(&Zentroapi::delete_system_notice, removal(7, 0, -1))
                                    << QByteArray("DELETE") << TestReply::raw(R"({"error":"not_found"})", 404)
                                    << 404;
        QTest::newRow("mark 500") << Issue(&Zentroapi::put_system_notice, mark(1, 2)) << QByteArray("PUT")
                                  << TestReply::raw("{}", 500) << 500;
    }

    void emptyReplies()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        if (const auto* r = received_.Last<get_system_notice_news_Ret>())
            QVERIFY(r->notis.isEmpty());
        if (const auto* r = received_.Last<get_system_notices_Ret>())
            QVERIFY(r->notis.isEmpty());
    }

    void lostAnswerIsAskedAgain()
    {
        // Marking a notice read comes out the same when done twice: one more try.
        ApiReply::SetIdleTimeouts(300, 900000);
        service_->routeSequence("PUT", "/v3/system/notice/{notice}/{state}",
                                QList<TestReply> { TestReply::never(), TestReply::empty(204) });
        QVERIFY(Issue(&Zentroapi::put_system_notice, mark(5, 2))(*client_, received_));
        QVERIFY(received_.Wait(1, 15000));
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
    }

    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << QByteArray(Fixture("notices.json").left(250)) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"notis":[{}]}])") << 0;
        QTest::newRow("notis is an object") << QByteArray(R"({"notis":{"notice":5}})") << 0;
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"notis":[{"notice":"x","category":"-3","type":"1","created":"1e3"}]})") << 1;
        QTest::newRow("numbers for strings")
            << QByteArray(R"({"notis":[{"title":5,"content":[1],"categoryname":{},"url":"a"}]})") << 1;
        QTest::newRow("ids beyond 2^64") << QByteArray(
            R"({"notis":[{"notice":1e30,"sender":"99999999999999999999999","type":4294967296}]})")
                                         << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"notis":[{},{}]})") << 2;
        QTest::newRow("empty body") << QByteArray() << 0;
        QByteArray big = R"({"notis":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"notice":1,"title":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("GET", "/v3/system/notices/{count}/{way}/{pivot}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1))(*client_, received_));
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<get_system_notices_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->notis.size(), count);
        for (const system_notice_info& n : r->notis) {
            QCOMPARE(n.notice, qint64(0));
            QCOMPARE(n.category, qint64(0));
            QCOMPARE(n.sender, qint64(0));
            QCOMPARE(n.created, qint64(0));
            QCOMPARE(n.type, 0);
            QVERIFY(n.title.isEmpty() && n.content.isEmpty() && n.url.isEmpty());
        }
    }

    // What a reader of the bytes must get right beside the fixture: a repeated
    // key (the last counts), keys and texts with escapes, exact ids past 2^53.
    void replyForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("notices"); // "notice|title|url keys"
        QTest::newRow("list repeated")
            << QByteArray(R"({"notis":[{"notice":1}],"x":[],"notis":[{"notice":2},{"notice":3}]})")
            << QStringList { "2||", "3||" };
        QTest::newRow("repeated list emptied by the last")
            << QByteArray(R"({"notis":[{"notice":1}],"notis":5})") << QStringList();
        // Written without a raw string: moc misreads an escaped quote inside one.
        QTest::newRow("escapes") << QByteArray("{\"n\\u006ftis\":[{\"n\\u006ftice\":\"12\",\"t\\u0069tle\":"
                                               "\"a\\u00e9\\\"b\\\\c\",\"url\":[{\"k\\u0065y\":\"\\ud83d\\ude00\"}]}]}")
                                 << QStringList { QString::fromUtf8("12|a\xc3\xa9\"b\\c|\xf0\x9f\x98\x80") };
        QTest::newRow("ids past 2^53")
            << QByteArray(R"({"notis":[{"notice":9007199254740993},{"notice":9223372036854775807},)"
                          R"({"notice":18446744073709551615},{"notice":"18446744073709551615"}]})")
            << QStringList { "9007199254740993||", "9223372036854775807||", "0||", "-1||" };
        QTest::newRow("repeated members")
            << QByteArray(R"({"notis":[{"notice":1,"title":"a","notice":4,"url":[{"key":"k"}],)"
                          R"("url":[{"key":"m","key":"n"},7]}]})")
            << QStringList { "4|a|n," };
    }

    void replyForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, notices);
        service_->route("GET", "/v3/system/notices/{count}/{way}/{pivot}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_system_notices, page(20, 0, 0, 0, -1, -1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_system_notices_Ret>();
        QCOMPARE(r->result, 0);
        QStringList got;
        for (const system_notice_info& n : r->notis) {
            QStringList keys;
            for (const notice_link_info& l : n.url)
                keys << l.key;
            got << QStringLiteral("%1|%2|%3").arg(n.notice).arg(n.title, keys.join(','));
        }
        QCOMPARE(got, notices);
    }
};

ZENTRO_TEST_MAIN(TestNoticeCalls)
#include "tst_noticecalls.moc"
