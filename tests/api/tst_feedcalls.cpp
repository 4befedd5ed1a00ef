// The feed reading calls against scripted routes: what each request carries,
// what each reader makes of the service's replies, and what it makes of
// replies that are broken.

#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/feed_response_records.h"

#include <QJsonDocument>

namespace {

// The first three arguments become path segments in this order and the rest go to the query. A
// team, group, user or filecount of 0 and an empty filetype are left out of it: feeds(10, 0, 0, 1,
// 0, 0, 20, "media") asks for /v3/feeds/10/0/0?team=1&filecount=20&filetype=media.
get_feeds_Arg feeds(unsigned size, int direction, qint64 start, qint64 team = 0, qint64 group = 0,
                    qint64 user = 0, int filecount = 0, const QString& filetype = QString())
{
    get_feeds_Arg a;
    a.pageSize = size;
    a.direction = direction;
    a.startFeed = start;
    a.team = team;
    a.group = group;
    a.user = user;
    a.filecount = filecount;
    a.filetype = filetype;
    return a;
}

// Same shape as feeds(), but the page starts from a bookmark id instead of a post id, and there is
// no group or user to narrow it by.
get_feeds_bookmark_Arg bookmarks(unsigned size, int direction, qint64 start, qint64 team = 0,
                                 int filecount = 0, const QString& filetype = QString())
{
    get_feeds_bookmark_Arg a;
    a.pageSize = size;
    a.direction = direction;
    a.startBookmark = start;
    a.team = team;
    a.filecount = filecount;
    a.filetype = filetype;
    return a;
}

// With the default null query the request carries no query part. The id also ends up in the
// record, because the reader takes the post's id from this argument.
get_feed_Arg feed(qint64 id, const QString& query = QString())
{
    get_feed_Arg a;
    a.feed = id;
    a.query = query;
    return a;
}

// The post id comes first in the path, followed by size, direction and start: replies(999, 20, -1,
// 0) gives /v3/feed/replies/999/20/-1/0.
get_feed_replies_Arg replies(qint64 feed, int size, int direction, qint64 start)
{
    get_feed_replies_Arg a;
    a.feed = feed;
    a.pageSize = size;
    a.direction = direction;
    a.startReply = start;
    return a;
}

// An extra of 0 drops its path segment, while the parent goes into the query even when it is 0. A
// feed of 0 is refused before anything is sent.
get_feed_replies_count_Arg replyCount(qint64 feed, qint64 extra, qint64 parent)
{
    get_feed_replies_count_Arg a;
    a.feed = feed;
    a.extraId = extra;
    a.parent = parent;
    return a;
}

// feed and feedgroup are what the reader stamps on the reply's attachments, as oneReplyWhole()
// checks with 999 and 700. Leave them at 0 where attachments do not matter.
get_feed_reply_Arg oneReply(qint64 reply, bool all, qint64 feed = 0, qint64 feedgroup = 0)
{
    get_feed_reply_Arg a;
    a.reply = reply;
    a.all = all;
    a.feed = feed;
    a.feedgroup = feedgroup;
    return a;
}

get_feed_reply_summary_Arg replySummary(qint64 feed, qint64 reply)
{
    get_feed_reply_summary_Arg a;
    a.feed = feed;
    a.reply = reply;
    return a;
}

// The flag is the last path segment, written as 0 or 1, so it is present in both cases.
get_feed_summary_Arg summary(qint64 feed, bool flag)
{
    get_feed_summary_Arg a;
    a.feed = feed;
    a.flag = flag;
    return a;
}

get_feed_markup_Arg markup(qint64 feed)
{
    get_feed_markup_Arg a;
    a.feed = feed;
    return a;
}

// Here the team leads the path and is not a query as in feeds(). It is also the team the reader
// gives the hits, whatever the answer says.
get_feed_search_Arg search(qint64 team, unsigned size, qint64 start, const QString& query, qint64 group = 0,
                           qint64 user = 0)
{
    get_feed_search_Arg a;
    a.team = team;
    a.pageSize = size;
    a.startFeed = start;
    a.query = query;
    a.group = group;
    a.user = user;
    return a;
}

// All four values are path segments, zeros included: tagFeeds(1, 20, 0, 12) gives
// /v3/tag/feeds/1/20/0/12.
get_tag_feeds_Arg tagFeeds(qint64 team, unsigned size, qint64 start, qint64 feed)
{
    get_tag_feeds_Arg a;
    a.team = team;
    a.pageSize = size;
    a.start = start;
    a.feed = feed;
    return a;
}

// The path has a 0 segment ahead of the size, so notis(20, 0, 0, 7) gives
// /v3/inform/feeds/0/20/0/0 with team=7 in the query.
get_inform_feeds_Arg notis(int size, int direction, qint64 start, qint64 team = 0)
{
    get_inform_feeds_Arg a;
    a.pageSize = size;
    a.direction = direction;
    a.startNoti = start;
    a.team = team;
    return a;
}

// For read, 0 is a value that is sent, so -1 is the one that leaves it out. A team of 0 is left
// out as usual.
delete_inform_feeds_Arg dropNotis(qint64 noti, int read, qint64 team)
{
    delete_inform_feeds_Arg a;
    a.noti = noti;
    a.read = read;
    a.team = team;
    return a;
}

// A size and start of 0 stay in the path here, unlike in replyLikes().
get_feed_likes_Arg feedLikes(qint64 feed, int size, qint64 start)
{
    get_feed_likes_Arg a;
    a.feed = feed;
    a.pageSize = size;
    a.start = start;
    return a;
}

// A size of 0 selects the short path, and the start is then dropped with it: replyLikes(501, 0, 9)
// asks for /v3/feed/reply/likes/501.
get_feed_replylikes_Arg replyLikes(qint64 reply, int size, qint64 start)
{
    get_feed_replylikes_Arg a;
    a.reply = reply;
    a.pageSize = size;
    a.start = start;
    return a;
}

// Keeps the order of the list, so comparing the result with a vector checks the order of the posts
// as well as their ids.
template<class List> QVector<qint64> feedIds(const List& list)
{
    QVector<qint64> ids;
    for (const auto& f : list)
        ids << f.feed;
    return ids;
}

// A reply whose list under `key` is the given JSON text.
QByteArray listOf(const QByteArray& key, const QByteArray& elements)
{
    // Both parts are spliced in unescaped. The elements must bring their own brackets: the key
    // feeds with [{}] gives {"feeds":[{}]}.
    return "{\"" + key + "\":" + elements + "}";
}

// The ids stand as 30, 10, 20, so the page as sent, sorted (10, 20, 30) and reversed (20, 10, 30)
// are three different lists. Only post 30 has a vote, which shows whether a vote stays with its
// post when the order changes.
QByteArray threeFeeds()
{
    return R"({"feeds":[{"feed":30,"vote":{"voteSeq":5,"title":"t"}},{"feed":10},{"feed":20}]})";
}

} // namespace

// Each test scripts a route on service_, issues a call through client_ and reads the typed record
// that received_ has collected. Qt Test runs the private slots as tests; a slot ending in _data
// supplies the rows for the slot named without that ending.
class TestFeedCalls : public CallTest
{
    Q_OBJECT

    template<class Ret> const Ret* answered(const IssueCall& issue)
    {
        // A call that did not start brings no answer, so the wait is skipped rather than run to
        // its limit. Both failures give a null pointer, which callers must check before they read
        // the record.
        if (!issue(*client_, received_) || !received_.Wait(1, 20000))
            return nullptr;
        // The record belongs to received_, so callers only read it. Asking for a type other than
        // that of the last record gives null, which malformed() relies on to tell the calls apart.
        return received_.Last<Ret>();
    }

private slots:
    // Each row pairs a call with the exact method, path and query it must put on the wire. The
    // status picks the scripted answer: 204 for the deletes, 200 with an empty object for the
    // reads.
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<int>("status");

        QTest::newRow("recent feeds, first page")
            << Issue(&Zentroapi::get_feeds, feeds(10, 0, 0, 1, 0, 0, 20, "media")) << false
            << QByteArray("GET") << QByteArray("/v3/feeds/10/0/0")
            << QByteArray("team=1&filecount=20&filetype=media") << 200;
        // The start id is negative as a qint64, yet the path must show it unsigned:
        // 0x8000000000000001 is 9223372036854775809. A filecount of -1 is sent as it is, since
        // only 0 counts as unset, and the space becomes %20.
        QTest::newRow("feeds, every query, ids beyond 2^63")
            << Issue(&Zentroapi::get_feeds,
                     feeds(10, 1, qint64(0x8000000000000001ULL), 1, 700, 1002, -1, "media files"))
            << false << QByteArray("GET") << QByteArray("/v3/feeds/10/1/9223372036854775809")
            << QByteArray("team=1&group=700&user=1002&filecount=-1&filetype=media%20files") << 200;
        // A direction of -1 is written into the path like any other, and with nothing else set
        // there is no query at all.
        QTest::newRow("feeds, direction left at -1, nothing else")
            << Issue(&Zentroapi::get_feeds, feeds(0, -1, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/feeds/0/-1/0") << QByteArray() << 200;
        // A bare + can be read as a space, and a bare & or = would split the value into further
        // parameters, so all of them must be percent-encoded, as must the % itself.
        QTest::newRow("file type with + and % is encoded")
            << Issue(&Zentroapi::get_feeds, feeds(1, 2, 41, 0, 0, 0, 0, "a+b%c&d=e")) << false
            << QByteArray("GET") << QByteArray("/v3/feeds/1/2/41") << QByteArray("filetype=a%2Bb%25c%26d%3De")
            << 200;
        QTest::newRow("bookmarks") << Issue(&Zentroapi::get_feeds_bookmark,
                                            bookmarks(10, 2, 88, 1, 20, "media"))
                                   << false << QByteArray("GET") << QByteArray("/v3/feeds/bookmark/10/2/88")
                                   << QByteArray("team=1&filecount=20&filetype=media") << 200;
        QTest::newRow("bookmarks, nothing set")
            << Issue(&Zentroapi::get_feeds_bookmark, bookmarks(0, -1, 0)) << false << QByteArray("GET")
            << QByteArray("/v3/feeds/bookmark/0/-1/0") << QByteArray() << 200;
        QTest::newRow("one post") << Issue(&Zentroapi::get_feed, feed(999)) << false << QByteArray("GET")
                                  << QByteArray("/v3/feed/999") << QByteArray() << 200;
        // Trimming comes before encoding: the blanks and the line break at the ends go, leaving
        // plan+100%, which is then sent as plan%2B100%25.
        QTest::newRow("one post, search words trimmed")
            << Issue(&Zentroapi::get_feed, feed(999, "  plan+100% \n")) << false << QByteArray("GET")
            << QByteArray("/v3/feed/999") << QByteArray("query=plan%2B100%25") << 200;
        // Once trimmed, nothing is left, so the query is dropped altogether instead of being sent
        // as an empty value.
        QTest::newRow("one post, blank search words")
            << Issue(&Zentroapi::get_feed, feed(999, "   ")) << false << QByteArray("GET")
            << QByteArray("/v3/feed/999") << QByteArray() << 200;
        QTest::newRow("reply page") << Issue(&Zentroapi::get_feed_replies, replies(999, 20, -1, 0)) << false
                                    << QByteArray("GET") << QByteArray("/v3/feed/replies/999/20/-1/0")
                                    << QByteArray() << 200;
        // The parent is sent although it is 0; team, group and user are left out at that value in
        // the other calls.
        QTest::newRow("reply count") << Issue(&Zentroapi::get_feed_replies_count, replyCount(999, 0, 0))
                                     << false << QByteArray("GET") << QByteArray("/v3/feed/replies/count/999")
                                     << QByteArray("parent=0") << 200;
        // The sub-id 7 adds one segment behind the post id.
        QTest::newRow("reply count with a sub-id")
            << Issue(&Zentroapi::get_feed_replies_count, replyCount(999, 7, 501)) << false
            << QByteArray("GET") << QByteArray("/v3/feed/replies/count/999/7") << QByteArray("parent=501")
            << 200;
        QTest::newRow("one reply, all")
            << Issue(&Zentroapi::get_feed_reply, oneReply(501, true)) << false << QByteArray("GET")
            << QByteArray("/v3/feed/reply/501") << QByteArray("all=1") << 200;
        // A false flag is left out rather than sent as all=0.
        QTest::newRow("one reply") << Issue(&Zentroapi::get_feed_reply, oneReply(501, false)) << false
                                   << QByteArray("GET") << QByteArray("/v3/feed/reply/501") << QByteArray()
                                   << 200;
        QTest::newRow("reply summary")
            << Issue(&Zentroapi::get_feed_reply_summary, replySummary(999, 501)) << false << QByteArray("GET")
            << QByteArray("/v3/feed/reply/summary/999/501") << QByteArray() << 200;
        QTest::newRow("summary") << Issue(&Zentroapi::get_feed_summary, summary(999, false)) << false
                                 << QByteArray("GET") << QByteArray("/v3/feed/summary/999/0") << QByteArray()
                                 << 200;
        QTest::newRow("summary, flag set")
            << Issue(&Zentroapi::get_feed_summary, summary(999, true)) << false << QByteArray("GET")
            << QByteArray("/v3/feed/summary/999/1") << QByteArray() << 200;
        QTest::newRow("markup") << Issue(&Zentroapi::get_feed_markup, markup(999)) << false
                                << QByteArray("GET") << QByteArray("/v3/feed/markup/999") << QByteArray()
                                << 200;
        // Search words are not trimmed here, unlike those of get_feed: both blanks go out as %20.
        QTest::newRow("search, spaces kept")
            << Issue(&Zentroapi::get_feed_search, search(1, 20, 0, " plan ")) << false << QByteArray("GET")
            << QByteArray("/v3/feed/search/1/20/0") << QByteArray("query=%20plan%20") << 200;
        // The order of the parameters is part of the comparison: group, user, then the words.
        QTest::newRow("search, every query")
            << Issue(&Zentroapi::get_feed_search, search(1, 20, 30, "a+b", 700, 1002)) << false
            << QByteArray("GET") << QByteArray("/v3/feed/search/1/20/30")
            << QByteArray("group=700&user=1002&query=a%2Bb") << 200;
        QTest::newRow("search, no words")
            << Issue(&Zentroapi::get_feed_search, search(1, 20, 0, QString())) << false << QByteArray("GET")
            << QByteArray("/v3/feed/search/1/20/0") << QByteArray() << 200;
        QTest::newRow("tag completion")
            << Issue(&Zentroapi::get_tag_feeds, tagFeeds(1, 20, 0, 12)) << false << QByteArray("GET")
            << QByteArray("/v3/tag/feeds/1/20/0/12") << QByteArray() << 200;
        QTest::newRow("notifications, first page")
            << Issue(&Zentroapi::get_inform_feeds, notis(20, 0, 0, 7)) << false << QByteArray("GET")
            << QByteArray("/v3/inform/feeds/0/20/0/0") << QByteArray("team=7") << 200;
        QTest::newRow("notifications, no team")
            << Issue(&Zentroapi::get_inform_feeds, notis(20, -1, 5)) << false << QByteArray("GET")
            << QByteArray("/v3/inform/feeds/0/20/-1/5") << QByteArray() << 200;
        // A notification id of 0 stays in the path, and read=0 is sent because 0 is a real value
        // for it.
        QTest::newRow("delete all notifications")
            << Issue(&Zentroapi::delete_inform_feeds, dropNotis(0, 0, 7)) << false << QByteArray("DELETE")
            << QByteArray("/v3/inform/feeds/0/0") << QByteArray("read=0&team=7") << 204;
        // With tunnelling the DELETE travels as a POST and its method moves to the front of the
        // path as /delete; the query stays as it was.
        QTest::newRow("delete read notifications, tunnelled")
            << Issue(&Zentroapi::delete_inform_feeds, dropNotis(0, 1, 7)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/inform/feeds/0/0") << QByteArray("read=1&team=7") << 204;
        // read at -1 and team at 0 are both left out, so the one id in the path is all that the
        // request says.
        QTest::newRow("delete one notification, no query")
            << Issue(&Zentroapi::delete_inform_feeds, dropNotis(42, -1, 0)) << false << QByteArray("DELETE")
            << QByteArray("/v3/inform/feeds/0/42") << QByteArray() << 204;
        QTest::newRow("post likers") << Issue(&Zentroapi::get_feed_likes, feedLikes(999, 0, 0)) << false
                                     << QByteArray("GET") << QByteArray("/v3/feed/likes/999/0/0")
                                     << QByteArray() << 200;
        // The start of 9 has no place in the short path and is not sent, because the size is 0.
        QTest::newRow("reply likers, short path")
            << Issue(&Zentroapi::get_feed_replylikes, replyLikes(501, 0, 9)) << false << QByteArray("GET")
            << QByteArray("/v3/feed/reply/likes/501") << QByteArray() << 200;
        // A size of 3 is enough to bring back both segments, size and start.
        QTest::newRow("reply likers, long path")
            << Issue(&Zentroapi::get_feed_replylikes, replyLikes(501, 3, 9)) << false << QByteArray("GET")
            << QByteArray("/v3/feed/reply/likes/501/3/9") << QByteArray() << 200;
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(int, status);
        // With only the Api server pointing at the test service, a call that chose another server
        // would not arrive. The row so checks the choice of server too. This has to stand before
        // the call is issued.
        UseOnlyServer(ApiServer::Api, *service_, tunnelling);
        // The catch-all pattern answers any path for this method, so a wrong path shows up as a
        // clear mismatch below and not as a missing answer.
        service_->route(method, "/{*any}", status == 204 ? TestReply::empty(204) : TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        // Path and query are compared raw, as they were sent. Decoded values would hide a missing
        // or doubled encoding: %20 and a literal blank would look alike.
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        QVERIFY(req.body.isEmpty());
        // A GET or DELETE without a body has no content to describe. The tunnelled row goes out as
        // a POST, so the header is not checked there.
        if (!tunnelling)
            QVERIFY(!req.hasHeader("Content-Type"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        // The count reported to the caller is 1 for a request answered at its first attempt;
        // lostPageIsAskedAgain() shows it at 2.
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // The address reported to the caller must be the one really sent, with a question mark
        // only where there is a query.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
        // An empty 204 still reaches the caller.
        QCOMPARE(received_.results, QList<int> { 0 });
    }

    void refusals_data()
    {
        // The base class declares these columns and also does the check in CheckRefused(). A row
        // gives the call and then a bool, which is true where the argument is refused and false
        // where the call is made signed out.
        AddRefusalColumns();
        QTest::newRow("reply count of post 0")
            << Issue(&Zentroapi::get_feed_replies_count, replyCount(0, 0, 0)) << true;
        QTest::newRow("feeds, signed out") << Issue(&Zentroapi::get_feeds, feeds(10, 0, 0)) << false;
        QTest::newRow("one post, signed out") << Issue(&Zentroapi::get_feed, feed(1)) << false;
        QTest::newRow("notifications, signed out")
            << Issue(&Zentroapi::get_inform_feeds, notis(20, 0, 0)) << false;
        QTest::newRow("delete notifications, signed out")
            << Issue(&Zentroapi::delete_inform_feeds, dropNotis(0, 0, 1)) << false;
    }

    void refusals() { CheckRefused(); }

    void feedList()
    {
        service_->route("GET", "/v3/feeds/{*any}", TestReply::raw(Fixture("feeds.json")));
        // Direction 0 leaves the posts in the order of the fixture, which the fixed indexes below
        // depend on.
        const auto* r = answered<get_feeds_Ret>(Issue(&Zentroapi::get_feeds, feeds(10, 0, 0, 1)));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->feeds.size(), 3);
        const feed_info& a = r->feeds.at(0);
        QCOMPARE(a.feed, qint64(30));
        QCOMPARE(a.type, 2);
        QCOMPARE(a.user, qint64(1002)); // a decimal text is an id
        QVERIFY(a.push && a.removable && a.liked);
        QCOMPARE(a.len, 5);
        QCOMPARE(a.content, QString("abc"));
        // The service states a length of 5 while the content has 3 characters; a stated length
        // above the number of characters received marks the text as cut.
        QVERIFY(a.isTruncated);
        // This is 2^53 + 1, the first whole number a double cannot hold. A reader that went
        // through a double would give 9007199254740992.
        QCOMPARE(a.bookmark, qint64(9007199254740993LL)); // whole beyond 2^53
        QCOMPARE(a.tagfeeds, QString("12|34"));
        QCOMPARE(a.tagusers, QString("1001|1003"));
        QCOMPARE(a.replycount, 4);
        QCOMPARE(a.likecount, 3);
        QCOMPARE(a.filecount, 2);
        QCOMPARE(a.mediacount, 1);
        QCOMPARE(a.feedgroup, qint64(700));
        QCOMPARE(a.groupname, QString("Desktop"));
        QCOMPARE(a.team, qint64(1));
        QCOMPARE(a.created, qint64(1700000000));
        QCOMPARE(a.readcount, 0); // only the single post carries it
        QCOMPARE(a.files.size(), 2);
        // The attachments belong to the post, whatever their own keys say.
        QCOMPARE(a.files.at(0).id, QString("f-1"));
        QCOMPARE(a.files.at(0).feed, qint64(30));
        QCOMPARE(a.files.at(0).feedgroup, qint64(700));
        QCOMPARE(a.files.at(0).reply, qint64(0));
        QCOMPARE(a.files.at(0).owner, qint64(1002));
        QCOMPARE(a.files.at(0).type, 2);
        QCOMPARE(a.files.at(0).created, qint64(1700000001));
        QCOMPARE(a.files.at(0).thumbnail.width, 320);
        QCOMPARE(a.files.at(1).owner, qint64(-1)); // null owner: the file is gone
        QCOMPARE(a.files.at(1).feed, qint64(30));
        QCOMPARE(a.vote.voteSeq, qint64(77));
        QCOMPARE(a.vote.title, QString("Lunch?"));
        QCOMPARE(a.vote.voteOptionInfoList.size(), 1);

        // The second post has values of the wrong type in many keys. Each such key falls back to
        // its default on its own, and the post stays in the list.
        const feed_info& b = r->feeds.at(1);
        QCOMPARE(b.type, 0); // a text is no int
        QVERIFY(!b.push); // true is not the number 1
        QVERIFY(!b.removable); // 2 is not 1
        QVERIFY(!b.liked); // "1" is not 1
        QVERIFY(!b.isTruncated); // the emoji counts once: 3 of 3
        QVERIFY(b.tagfeeds.isEmpty() && b.tagusers.isEmpty()); // not texts
        QCOMPARE(b.replycount, 0);
        QCOMPARE(b.likecount, 0); // 1.5 is no int
        QCOMPARE(b.vote.voteSeq, qint64(0)); // an empty vote object is no vote
        QVERIFY(b.files.isEmpty());

        const feed_info& c = r->feeds.at(2);
        QVERIFY(c.isTruncated); // 10 of 250
        QCOMPARE(c.vote.voteOptionInfoList.size(), 0);
    }

    void pageOrder_data()
    {
        QTest::addColumn<bool>("bookmark");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector<qint64>>("ids");
        // get_feeds sorts a page of direction 2 by post id, so 30, 10, 20 becomes 10, 20, 30. The
        // other two directions keep the order of the answer.
        QTest::newRow("feeds, newer: ascending") << false << 2 << QVector<qint64> { 10, 20, 30 };
        QTest::newRow("feeds, newest: as sent") << false << 0 << QVector<qint64> { 30, 10, 20 };
        QTest::newRow("feeds, older: as sent") << false << 1 << QVector<qint64> { 30, 10, 20 };
        // The bookmark reader turns the page round without looking at the ids: 30, 10, 20 becomes
        // 20, 10, 30. A sort by post id here would give another list and fail the row.
        QTest::newRow("bookmarks, newer: reversed") << true << 2 << QVector<qint64> { 20, 10, 30 };
        QTest::newRow("bookmarks, newest: as sent") << true << 0 << QVector<qint64> { 30, 10, 20 };
        QTest::newRow("bookmarks, older: as sent") << true << 1 << QVector<qint64> { 30, 10, 20 };
    }

    void pageOrder()
    {
        QFETCH(bool, bookmark);
        QFETCH(int, direction);
        QFETCH(QVector<qint64>, ids);
        service_->route("GET", "/v3/feeds/{*any}", TestReply::raw(threeFeeds()));
        if (bookmark) {
            const auto* r = answered<get_feeds_bookmark_Ret>(
                Issue(&Zentroapi::get_feeds_bookmark, bookmarks(10, direction, 5)));
            QVERIFY(r);
            QCOMPARE(feedIds(r->feeds), ids);
            // The bookmark list reads no vote.
            for (const feed_info& f : r->feeds)
                QCOMPARE(f.vote.voteSeq, qint64(0));
        } else {
            const auto* r = answered<get_feeds_Ret>(Issue(&Zentroapi::get_feeds, feeds(10, direction, 5)));
            QVERIFY(r);
            QCOMPARE(feedIds(r->feeds), ids);
            // Post 30 sits at index 2 after the sort and at index 0 otherwise, so its place is
            // looked up in the expected list. The vote must have moved along with it.
            QCOMPARE(r->feeds.at(ids.indexOf(30)).vote.voteSeq, qint64(5));
        }
    }

    void newerIdsCompareUnsigned()
    {
        // An id beyond 2^63 is the newest, not a negative one.
        service_->route("GET", "/v3/feeds/{*any}",
                        TestReply::raw(R"({"feeds":[{"feed":"9223372036854775809"},{"feed":5}]})"));
        // Direction 2 is the one that sorts; with 0 or 1 the order of the answer would stand and
        // nothing would be compared.
        const auto* r = answered<get_feeds_Ret>(Issue(&Zentroapi::get_feeds, feeds(10, 2, 4)));
        QVERIFY(r);
        // Held in a qint64 the first id is negative, and a signed sort would put it before 5. The
        // extra parentheses keep the comma inside the braces from splitting the macro's arguments.
        QCOMPARE(feedIds(r->feeds), (QVector<qint64> { 5, qint64(0x8000000000000001ULL) }));
    }

    void directionInTheLog_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QByteArray>("word");
        QTest::newRow("0") << 0 << QByteArray("current");
        QTest::newRow("1") << 1 << QByteArray("past");
        QTest::newRow("2") << 2 << QByteArray("recent");
        // An unset direction has no word, so the empty text here means that none of the three
        // words may appear.
        QTest::newRow("-1") << -1 << QByteArray();
    }

    void directionInTheLog()
    {
        QFETCH(int, direction);
        QFETCH(QByteArray, word);
        service_->route("GET", "/v3/feeds/{*any}", TestReply::raw("{}"));
        QVERIFY(answered<get_feeds_Ret>(Issue(&Zentroapi::get_feeds, feeds(10, direction, 0))));
        // The log is read after the answer has come, when the line about the request is already
        // written.
        const QByteArray log = ReadTraceLog();
        // All three words are looked up, so a wrong word fails as well as a missing one. The
        // bracket and blank in front tie the match to the word's place in the line; the same word
        // elsewhere does not count.
        for (const char* w : { "current", "past", "recent" })
            QCOMPARE(log.contains(QByteArray(") ") + w), word == w);
    }

    void onePost()
    {
        service_->route("GET", "/v3/feed/{feed}", TestReply::raw(Fixture("feed.json")));
        const auto* r = answered<get_feed_Ret>(Issue(&Zentroapi::get_feed, feed(4242)));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        const feed_info& f = r->feedInfo;
        QCOMPARE(f.feed, qint64(4242)); // the requested post, not the reply's "feed"
        QCOMPARE(f.bookmark, qint64(55));
        QCOMPARE(f.readcount, 7);
        QCOMPARE(f.content, QString("Release day"));
        QVERIFY(!f.isTruncated);
        QCOMPARE(f.files.size(), 1);
        // The attachments take the requested post id and the post's group, as they do in the list.
        QCOMPARE(f.files.at(0).feed, qint64(4242));
        QCOMPARE(f.files.at(0).feedgroup, qint64(700));
        // The size does not fit 32 bits, so it must be read and kept as a 64-bit number.
        QCOMPARE(f.files.at(0).size, qint64(123456789012LL));
        QCOMPARE(f.vote.voteSeq, qint64(3));
        QCOMPARE(f.vote.status, QString("END"));

        QCOMPARE(r->replies.size(), 2);
        const reply_info& a = r->replies.at(0);
        QCOMPARE(a.reply, qint64(501));
        QCOMPARE(a.parent, qint64(501));
        QCOMPARE(a.user, qint64(1003));
        QVERIFY(a.contain && a.liked);
        QVERIFY(!a.removable);
        QCOMPARE(a.likecount, 2);
        QCOMPARE(a.created, qint64(1700000200));
        QVERIFY(a.files.isEmpty());
        const reply_info& b = r->replies.at(1);
        QCOMPARE(b.reply, qint64(502));
        QCOMPARE(b.parent, qint64(501));
        QVERIFY(b.removable);
        QVERIFY(!b.contain); // true is not the number 1
        QVERIFY(!b.liked); // 2 is not 1
        QCOMPARE(b.likecount, 0); // a text is no int
        QVERIFY(b.isTruncated);
        QCOMPARE(b.tagfeeds, QString("30"));
        QCOMPARE(b.files.size(), 2);
        // Attachments of a reply are stamped with three ids: the requested post, the reply that
        // holds them and the post's group.
        for (const file_info& file : b.files) {
            QCOMPARE(file.feed, qint64(4242));
            QCOMPARE(file.reply, qint64(502));
            QCOMPARE(file.feedgroup, qint64(700));
        }
        QCOMPARE(b.files.at(1).created, qint64(1700000301));

        QCOMPARE(r->likes.size(), 2);
        QCOMPARE(r->likes.at(0).user, qint64(1003));
        QCOMPARE(r->likes.at(0).created, qint64(1700000400));
        QCOMPARE(r->likes.at(1).user, qint64(1011));
        QCOMPARE(r->likes.at(1).created, qint64(0)); // still listed without a time
        QCOMPARE(r->reads.size(), 3);
        QCOMPARE(r->reads.at(2).user, qint64(1012));
        // Post texts are private: never in the log.
        QVERIFY(!ReadTraceLog().contains("Release day"));
    }

    void refusedSearchWordsAreDropped()
    {
        // The client asks twice by itself: the 400 to the request with words makes it repeat the
        // call without them, and that one gets the post.
        service_->routeSequence("GET", "/v3/feed/{feed}",
                                QList<TestReply> { TestReply::raw(R"({"error":"x"})", 400),
                                                   TestReply::raw(Fixture("feed.json")) });
        QVERIFY(Issue(&Zentroapi::get_feed, feed(4242, "secret words"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        // Wait returns at the first answer. Settling the service before the counts are compared
        // gives a surplus request or a second answer the chance to show up.
        QVERIFY(testkit::settle(*service_));
        // Only the second answer reaches the caller.
        QCOMPARE(received_.results, QList<int> { 0 });
        const QList<TestRequest> sent = service_->requests();
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.at(0).rawQuery, QByteArray("query=secret%20words"));
        QCOMPARE(sent.at(1).rawPath, QByteArray("/v3/feed/4242"));
        QVERIFY(sent.at(1).rawQuery.isEmpty());
        const auto* r = received_.Last<get_feed_Ret>();
        // The record holds the argument of the second ask. Its words are gone and its request
        // count is 1, although two requests went out: the second ask counts as a call of its own,
        // not as a resend.
        QVERIFY(r->arg.query.isEmpty());
        QCOMPARE(r->arg.requestCount, 1);
        QCOMPARE(r->feedInfo.readcount, 7);
        QVERIFY(!ReadTraceLog().contains("secret"));
    }

    void refusedPostWithoutWords_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("requests");
        // There are no words to drop, so asking again could not change anything and the 400 goes
        // straight to the caller.
        QTest::newRow("400 without words")
            << QString() << TestReply::raw(R"({"error":"x"})", 400) << 400 << 1;
        // Words alone do not cause a second ask; the status must be 400. A 404 is reported after
        // one request.
        QTest::newRow("404 with words") << QString("plan") << TestReply::raw("{}", 404) << 404 << 1;
        // The words are tested untrimmed at this point. Two blanks send no query in the first
        // request, yet they count as words, so the call is repeated and the second answer gives
        // result 0.
        QTest::newRow("400 with blank words: asked again")
            << QString("  ") << TestReply::raw("{}", 400) << 0 << 2;
    }

    void refusedPostWithoutWords()
    {
        QFETCH(QString, words);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(int, requests);
        // The second answer is used only if the client asks again. Its result of 0 differs from
        // the first one's, so the rows can tell which answer was reported.
        service_->routeSequence("GET", "/v3/feed/{feed}", QList<TestReply> { reply, TestReply::raw("{}") });
        QVERIFY(Issue(&Zentroapi::get_feed, feed(1, words))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(service_->requestCount(), requests);
    }

    void secondAskThatCannotStartReportsTheFirst()
    {
        // Signed out while the first answer was on its way: the caller still hears, with that answer.
        service_->route("GET", "/v3/feed/{feed}", [](const TestRequest&) {
            // The session is cleared while the first request is being answered, before its 400 can
            // reach the client. The second ask is then refused as signed out, and without the
            // fallback the caller would hear nothing.
            Zentroapi::ClearSession();
            return TestReply::raw(R"({"error":"x"})", 400);
        });
        QVERIFY(Issue(&Zentroapi::get_feed, feed(1, "plan"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 400 });
        QCOMPARE(service_->requestCount(), 1);
    }

    void lostPageIsAskedAgain()
    {
        // The small first value has the unanswered request given up soon, well inside the wait of
        // 10000 below.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence("GET", "/v3/feeds/{*any}",
                                QList<TestReply> { TestReply::never(), TestReply::raw(threeFeeds()) });
        QVERIFY(Issue(&Zentroapi::get_feeds, feeds(10, 0, 0))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        // One result for two requests: the lost attempt is not reported to the caller by itself.
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 2);
        // A resend belongs to the same call, so the count goes up to 2, in contrast to the second
        // ask of a refused post.
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        QCOMPARE(received_.Last<get_feeds_Ret>()->feeds.size(), 3);
    }

    void replyPage()
    {
        service_->route("GET", "/v3/feed/replies/{*any}",
                        TestReply::raw(R"({"replies":[{"reply":501,"parent":501,"user":1003,"len":9,)"
                                       R"("content":"ok","removable":1,"contain":1,"liked":1,"likecount":2,)"
                                       R"("tagfeeds":"3","tagusers":"4","created":7,"files":[{"id":"x"}]},)"
                                       R"({"reply":502}]})"));
        const auto* r
            = answered<get_feed_replies_Ret>(Issue(&Zentroapi::get_feed_replies, replies(9, 20, 0, 0)));
        QVERIFY(r);
        QCOMPARE(r->replies.size(), 2);
        const reply_info& a = r->replies.at(0);
        QCOMPARE(a.reply, qint64(501));
        QCOMPARE(a.user, qint64(1003));
        // The stated length is 9 and the content has 2 characters.
        QVERIFY(a.isTruncated);
        QVERIFY(a.removable);
        QCOMPARE(a.tagfeeds, QString("3"));
        QCOMPARE(a.created, qint64(7));
        // The page reads none of these, whatever the reply holds.
        QCOMPARE(a.parent, qint64(0));
        QVERIFY(!a.contain && !a.liked);
        QCOMPARE(a.likecount, 0);
        QVERIFY(a.files.isEmpty());
        // Nothing of the first entry stands in the second.
        const reply_info& b = r->replies.at(1);
        QCOMPARE(b.reply, qint64(502));
        QCOMPARE(b.user, qint64(0));
        QVERIFY(b.content.isEmpty() && b.tagfeeds.isEmpty());
        QVERIFY(!b.removable && !b.isTruncated);
    }

    void clearKeepsCopies()
    {
        reply_info r;
        r.reply = 5;
        r.contain = true;
        r.content = "x";
        r.files.resize(2);
        // Qt containers share their data between copies until one of them changes. Clearing r must
        // therefore leave the two files of this copy alone.
        const reply_info copy = r;
        r.Clear();
        QVERIFY(!r.contain);
        QCOMPARE(r.reply, qint64(0));
        QVERIFY(r.files.isEmpty() && r.content.isEmpty());
        QCOMPARE(copy.files.size(), 2);
        QVERIFY(copy.contain);
        // The defaults of a fresh record matter: -1 stands until a reader writes the field, and
        // the tag reader writes 0 for an absent group, as tagHits() shows.
        QCOMPARE(tag_feed_info().feedgroup, qint64(-1));
        QCOMPARE(noti_info().type, -1);
        // A type has to be registered under its name before Qt can pass it through a queued
        // connection. UnknownType would mean that nobody did so.
        QVERIFY(QMetaType::type("get_feed_summary_Ret") != QMetaType::UnknownType);
        QVERIFY(QMetaType::type("reply_info") != QMetaType::UnknownType);
    }

    void replyCountRead()
    {
        service_->route("GET", "/v3/feed/replies/count/{feed}", TestReply::raw(R"({"cnt":12})"));
        const auto* r = answered<get_feed_replies_count_Ret>(
            Issue(&Zentroapi::get_feed_replies_count, replyCount(9, 0, 0)));
        QVERIFY(r);
        QCOMPARE(r->cnt, 12);
    }

    // This reader is looser than those of the lists, where only the number 1 sets a flag. Here any
    // number but 0 counts, and a text counts by the number it spells: 2 and "1" are true, "0" and
    // "x" are false. The length may be a text too.
    void replyFlags_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("removable");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<unsigned>("len");
        QTest::newRow("2 and a text of 1 count")
            << QByteArray(R"({"removable":2,"liked":"1","len":"9"})") << true << true << 9u;
        QTest::newRow("0 and absent do not")
            << QByteArray(R"({"removable":0,"len":3})") << false << false << 3u;
        // The text x spells no number and so reads as 0, and the absent length does as well.
        QTest::newRow("a text of 0 does not")
            << QByteArray(R"({"removable":"0","liked":"x"})") << false << false << 0u;
    }

    void replyFlags()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, removable);
        QFETCH(bool, liked);
        QFETCH(unsigned, len);
        service_->route("GET", "/v3/feed/reply/{reply}", TestReply::raw(body));
        const auto* r = answered<get_feed_reply_Ret>(Issue(&Zentroapi::get_feed_reply, oneReply(501, true)));
        QVERIFY(r);
        QCOMPARE(r->removable, removable);
        QCOMPARE(r->liked, liked);
        QCOMPARE(r->len, len);
    }

    void oneReplyWhole()
    {
        service_->route(
            "GET", "/v3/feed/reply/{reply}",
            TestReply::raw(R"({"user":1003,"parent":500,"len":10,"content":"short","likecount":4,)"
                           R"("filecount":"1","tagfeeds":"1","tagusers":"2","created":99,)"
                           R"("files":[{"id":"a","owner":null,"reply":7,"feed":8}]})"));
        const auto* r
            = answered<get_feed_reply_Ret>(Issue(&Zentroapi::get_feed_reply, oneReply(501, true, 999, 700)));
        QVERIFY(r);
        QCOMPARE(r->user, qint64(1003));
        QCOMPARE(r->parent, qint64(500));
        QVERIFY(r->isTruncated);
        QCOMPARE(r->likecount, 4u);
        // The count arrives as the text "1" and still reads as a number in this record.
        QCOMPARE(r->filecount, 1u);
        QCOMPARE(r->tagfeeds, QString("1"));
        QCOMPARE(r->tagusers, QString("2"));
        QCOMPARE(r->created, qint64(99));
        QCOMPARE(r->files.size(), 1);
        // The attachment in the answer claims reply 7 and post 8. Both are overwritten from the
        // argument, with 501 and 999, and the group 700 comes from there as well since the answer
        // has none.
        QCOMPARE(r->files.at(0).feed, qint64(999));
        QCOMPARE(r->files.at(0).feedgroup, qint64(700));
        QCOMPARE(r->files.at(0).reply, qint64(501));
        // A null owner reads as -1 and not as 0, the same as for the attachments in the list.
        QCOMPARE(r->files.at(0).owner, qint64(-1));
    }

    void replySummaryRead()
    {
        service_->route(
            "GET", "/v3/feed/reply/summary/{*any}",
            TestReply::raw(R"({"user":1003,"len":"7","content":"hello","joined":true,"parent":501,)"
                           R"("replyuser":1002,"feeduser":1001,"feedgroup":700,"groupname":"Desktop",)"
                           R"("team":1,"created":5})"));
        const auto* r = answered<get_feed_reply_summary_Ret>(
            Issue(&Zentroapi::get_feed_reply_summary, replySummary(999, 501)));
        QVERIFY(r);
        QCOMPARE(r->user, qint64(1003));
        // Two rules meet in this record: the length is accepted as a text, while the joined flag
        // below must be exactly the number 1. With 7 stated and 5 characters in hello, the text
        // counts as cut.
        QCOMPARE(r->len, 7u);
        QVERIFY(r->isTruncated);
        QVERIFY(!r->joined); // true is not the number 1
        QCOMPARE(r->parent, qint64(501));
        QCOMPARE(r->replyuser, qint64(1002));
        QCOMPARE(r->feeduser, qint64(1001));
        QCOMPARE(r->feedgroup, qint64(700));
        QCOMPARE(r->groupname, QString("Desktop"));
        QCOMPARE(r->team, qint64(1));
        QCOMPARE(r->created, qint64(5));
    }

    void postSummary()
    {
        service_->route("GET", "/v3/feed/summary/{*any}",
                        TestReply::raw(R"({"feed":1,"user":1002,"type":2,"push":1,"len":"8","content":"abc",)"
                                       R"("feedgroup":700,"groupname":"Desktop","team":1,"created":6})"));
        get_feed_summary_Arg a = summary(999, false);
        // These two values belong to the caller. They travel in the argument and come back
        // unchanged with the record, as the last comparisons check.
        a.viewPos = QPoint(3, 4);
        a.eventType = 7;
        const auto* r = answered<get_feed_summary_Ret>(Issue(&Zentroapi::get_feed_summary, a));
        QVERIFY(r);
        QCOMPARE(r->user, qint64(1002));
        QCOMPARE(r->type, 2);
        QVERIFY(r->push);
        QCOMPARE(r->len, 8u);
        QVERIFY(r->isTruncated);
        QCOMPARE(r->feedgroup, qint64(700));
        QCOMPARE(r->team, qint64(1));
        QCOMPARE(r->created, qint64(6));
        // The answer says post 1; the argument in the record still names the post that was asked
        // for.
        QCOMPARE(r->arg.feed, qint64(999));
        QCOMPARE(r->arg.viewPos, QPoint(3, 4));
        QCOMPARE(r->arg.eventType, 7);
        // A copy kept in a QVariant is the record.
        const QVariant kept = QVariant::fromValue(*r);
        QCOMPARE(kept.value<get_feed_summary_Ret>().content, QString("abc"));
    }

    void markupBody_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("text");
        QTest::newRow("markup") << QByteArray("<p>Release <b>day</b></p>") << 0
                                << QString("<p>Release <b>day</b></p>");
        // A 200 with no body is no usable markup and gives -1. The JSON calls treat an empty body
        // differently: malformed() expects result 0 there.
        QTest::newRow("empty") << QByteArray() << -1 << QString();
        // The two bytes are not valid UTF-8 and each turns into one U+FFFD, with the text around
        // them kept. The literal is split because a hex escape takes in all hex digits that
        // follow, and b is one.
        QTest::newRow("invalid UTF-8") << QByteArray("a\xff\xfe"
                                                     "b")
                                       << 0 << QString("a\uFFFD\uFFFDb");
    }

    void markupBody()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        QFETCH(QString, text);
        // The body is taken as plain text and not parsed as JSON, so the markup reaches the record
        // as it was sent.
        service_->route("GET", "/v3/feed/markup/{feed}",
                        body.isEmpty() ? TestReply::empty(200) : TestReply::raw(body, 200, "text/html"));
        const auto* r = answered<get_feed_markup_Ret>(Issue(&Zentroapi::get_feed_markup, markup(5)));
        QVERIFY(r);
        QCOMPARE(r->result, result);
        QCOMPARE(r->markup, text);
    }

    void searchHits()
    {
        service_->route(
            "GET", "/v3/feed/search/{*any}",
            TestReply::raw(R"({"feeds":[{"feedgroup":700,"groupname":"Desktop","feed":30,"user":1002,)"
                           R"("len":"9","content":"abc","created":4,"team":55},{"feed":31,"len":2,)"
                           R"("content":"ab"}]})"));
        const auto* r
            = answered<get_feed_search_Ret>(Issue(&Zentroapi::get_feed_search, search(1, 20, 0, "a b")));
        QVERIFY(r);
        QCOMPARE(r->feeds.size(), 2);
        const feed_search_info& a = r->feeds.at(0);
        QCOMPARE(a.feedgroup, qint64(700));
        QCOMPARE(a.groupname, QString("Desktop"));
        QCOMPARE(a.feed, qint64(30));
        QCOMPARE(a.user, qint64(1002));
        QCOMPARE(a.len, 9); // a text of digits counts here
        QVERIFY(a.isTruncated);
        QCOMPARE(a.created, qint64(4));
        QCOMPARE(a.team, qint64(1)); // the team searched in, not the reply's
        QVERIFY(!r->feeds.at(1).isTruncated);
        // This hit names no team in the answer and still gets 1, the team of the argument.
        QCOMPARE(r->feeds.at(1).team, qint64(1));
        // The search words are the user's own.
        QVERIFY(!ReadTraceLog().contains("a%20b"));
    }

    void tagHits()
    {
        service_->route(
            "GET", "/v3/tag/feeds/{*any}",
            TestReply::raw(R"({"feeds":[{"feedgroup":700,"groupname":"Desktop","feed":12,"user":1002,)"
                           R"("len":"9","content":"abc"},{"feed":123,"len":9,"content":"abc"}]})"));
        const auto* r = answered<get_tag_feeds_Ret>(Issue(&Zentroapi::get_tag_feeds, tagFeeds(1, 20, 0, 12)));
        QVERIFY(r);
        QCOMPARE(r->feeds.size(), 2);
        QCOMPARE(r->feeds.at(0).feedgroup, qint64(700));
        QCOMPARE(r->feeds.at(0).feed, qint64(12));
        QCOMPARE(r->feeds.at(0).len, 0); // a text is no int here
        // The length reads as 0 because it came as a text. 0 is not above the 3 characters
        // received, so the text is not marked as cut: a mere difference between the two is not
        // enough.
        QVERIFY(!r->feeds.at(0).isTruncated);
        QCOMPARE(r->feeds.at(1).feedgroup, qint64(0)); // absent reads 0, not the fresh -1
        QVERIFY(r->feeds.at(1).isTruncated);
    }

    void notifications()
    {
        service_->route("GET", "/v3/inform/feeds/{*any}", TestReply::raw(Fixture("inform_feeds.json")));
        const auto* r
            = answered<get_inform_feeds_Ret>(Issue(&Zentroapi::get_inform_feeds, notis(20, 0, 0, 1)));
        QVERIFY(r);
        QCOMPARE(r->notis.size(), 3);
        const noti_info& a = r->notis.at(0);
        QCOMPARE(a.noti, qint64(30));
        // The answer gives the type as a word and the record holds its number in the list that
        // notificationWords() checks, where 10 is rename.
        QCOMPARE(a.type, 10);
        QCOMPARE(a.status, 2);
        QCOMPARE(a.user, qint64(1002));
        QCOMPARE(a.len, 5);
        QVERIFY(a.isTruncated);
        QCOMPARE(a.joincount, 3);
        QVERIFY(a.push);
        QCOMPARE(a.feed, qint64(88));
        QCOMPARE(a.reply, qint64(501));
        QCOMPARE(a.parent, qint64(500));
        QCOMPARE(a.replyuser, qint64(1003));
        QCOMPARE(a.feeduser, qint64(1001));
        QCOMPARE(a.feedgroup, qint64(700));
        QCOMPARE(a.groupname, QString("Desktop"));
        QCOMPARE(a.team, qint64(1));
        QCOMPARE(a.created, qint64(1700000000));
        const noti_info& b = r->notis.at(1);
        QCOMPARE(b.noti, qint64(10));
        QCOMPARE(b.type, -1); // other case
        QCOMPARE(b.status, 0); // a text is no int
        QVERIFY(!b.push && !b.isTruncated);
        QCOMPARE(r->notis.at(2).type, -1); // a number is no word
        QVERIFY(!r->notis.at(2).push); // 2 is not 1
        QCOMPARE(r->notis.at(2).joincount, 1);
    }

    void notificationWords()
    {
        QJsonArray list;
        // The place of a word in this list is the number expected for it below: feed is 0, rename
        // is 10. The empty text at the end matches no word and gives -1. A new word must go in at
        // the place of its number.
        const QStringList words { "feed",     "reply", "like", "likereply", "tagfeed", "tagreply",
                                  "autojoin", "join",  "exit", "admin",     "rename",  "" };
        for (const QString& w : words)
            list.append(QJsonObject { { "type", w } });
        service_->route("GET", "/v3/inform/feeds/{*any}", TestReply::json(QJsonObject { { "notis", list } }));
        const auto* r = answered<get_inform_feeds_Ret>(Issue(&Zentroapi::get_inform_feeds, notis(20, 0, 0)));
        QVERIFY(r);
        QVector<int> kinds;
        for (const noti_info& n : r->notis)
            kinds << n.type;
        // The comparison goes by position, which works because direction 0 leaves the entries in
        // the order sent.
        QCOMPARE(kinds, (QVector<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1 }));
    }

    void newerNotificationsAscend_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QVector<qint64>>("ids");
        // Newer notifications are sorted by their id like the posts of get_feeds, not turned round
        // like the bookmarks; reversing 30, 10, 20 would give 20, 10, 30.
        QTest::newRow("newer") << 2 << QVector<qint64> { 10, 20, 30 };
        QTest::newRow("newest") << 0 << QVector<qint64> { 30, 10, 20 };
        QTest::newRow("older") << 1 << QVector<qint64> { 30, 10, 20 };
    }

    void newerNotificationsAscend()
    {
        QFETCH(int, direction);
        QFETCH(QVector<qint64>, ids);
        service_->route("GET", "/v3/inform/feeds/{*any}",
                        TestReply::raw(R"({"notis":[{"noti":30},{"noti":10},{"noti":20}]})"));
        const auto* r
            = answered<get_inform_feeds_Ret>(Issue(&Zentroapi::get_inform_feeds, notis(20, direction, 5)));
        QVERIFY(r);
        QVector<qint64> got;
        for (const noti_info& n : r->notis)
            got << n.noti;
        QCOMPARE(got, ids);
    }

    void likers_data()
    {
        QTest::addColumn<bool>("ofReply");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("cnt");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<int>("users");
        // The second user has a text as id and no time. The id is read as 8 and the entry stays in
        // the list with a time of 0.
        const QByteArray two = R"({"cnt":2,"liked":1,"users":[{"user":7,"created":100},{"user":"8"}]})";
        // Both calls are held to the same rules, so they get the same bodies and the same expected
        // values.
        for (bool ofReply : { false, true }) {
            const char* of = ofReply ? "reply" : "post";
            QTest::addRow("%s: two", of) << ofReply << two << 2 << true << 2;
            // Three wrong types at once: a count given as text reads 0, true is not the number 1,
            // and an object in place of the list gives no users. None of them makes the call fail.
            QTest::addRow("%s: liked true", of)
                << ofReply << QByteArray(R"({"cnt":"2","liked":true,"users":{}})") << 0 << false << 0;
        }
    }

    void likers()
    {
        QFETCH(bool, ofReply);
        QFETCH(QByteArray, body);
        QFETCH(int, cnt);
        QFETCH(bool, liked);
        QFETCH(int, users);
        // One pattern covers both paths, /v3/feed/likes/5/0/0 and /v3/feed/reply/likes/5.
        service_->route("GET", "/v3/feed/{*any}", TestReply::raw(body));
        // The two calls have different record types but share the type of their users, so the list
        // is copied out and checked once.
        QVector<people_info> people;
        if (ofReply) {
            const auto* r = answered<get_feed_replylikes_Ret>(
                Issue(&Zentroapi::get_feed_replylikes, replyLikes(5, 0, 0)));
            QVERIFY(r);
            QCOMPARE(r->cnt, cnt);
            QCOMPARE(r->liked, liked);
            people = r->users;
        } else {
            const auto* r
                = answered<get_feed_likes_Ret>(Issue(&Zentroapi::get_feed_likes, feedLikes(5, 0, 0)));
            QVERIFY(r);
            QCOMPARE(r->cnt, cnt);
            QCOMPARE(r->liked, liked);
            people = r->users;
        }
        QCOMPARE(people.size(), users);
        if (users == 2) {
            QCOMPARE(people.at(0).user, qint64(7));
            QCOMPARE(people.at(0).created, qint64(100));
            QCOMPARE(people.at(1).user, qint64(8));
            QCOMPARE(people.at(1).created, qint64(0));
        }
    }

    void errors_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        // A status that the call does not accept becomes the result itself, even a successful one:
        // a page must come with 200.
        QTest::newRow("204 is not accepted for a page") << TestReply::empty(204) << 204;
        // The body holds three good posts, yet the list must stay empty, because the body of a
        // failed request is not read into the record.
        QTest::newRow("500 with a full page") << TestReply::raw(Fixture("feeds.json"), 500) << 500;
        // The error text overrules the status: a 200 that says invalid_token is reported as 401,
        // and the post beside it is ignored.
        QTest::newRow("known error string on 200")
            << TestReply::raw(R"({"error":"invalid_token","feeds":[{"feed":1}]})") << 401;
        QTest::newRow("403") << TestReply::raw(R"({"error":"x","feeds":[{"feed":1}]})", 403) << 403;
    }

    void errors()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("GET", "/v3/feeds/{*any}", reply);
        const auto* r = answered<get_feeds_Ret>(Issue(&Zentroapi::get_feeds, feeds(10, 0, 0)));
        QVERIFY(r);
        QCOMPARE(r->result, result);
        QVERIFY(r->feeds.isEmpty());
    }

    void deleteNotificationsAnswers_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("204") << TestReply::empty(204) << 0;
        // The reverse of the page calls: a delete accepts 204, and a 200 is passed on as 200,
        // which is not the 0 of success.
        QTest::newRow("200 is not accepted") << TestReply::raw("{}") << 200;
    }

    void deleteNotificationsAnswers()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route("DELETE", "/v3/inform/feeds/{*any}", reply);
        const auto* r
            = answered<delete_inform_feeds_Ret>(Issue(&Zentroapi::delete_inform_feeds, dropNotis(0, 0, 1)));
        QVERIFY(r);
        QCOMPARE(r->result, result);
    }

    // The rows cross three calls with the same set of broken bodies. The count is the number of
    // entries that must remain in the list: 0 where the list cannot be read at all, otherwise one
    // for each element, however broken.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("route");
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QByteArray big = R"({"feeds":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"feed":1,"content":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        // This closes the list but not the outer object. The text is therefore no valid JSON, and
        // the expected count of 0 says that the complete entries before the end are given up too.
        big += "{}]";
        // Each call is listed with the key of the list it reads. Direction 2 for the posts and the
        // notifications sends the broken entries through the sort as well.
        const struct
        {
            const char* name;
            QByteArray route;
            IssueCall issue;
            QByteArray key;
        } calls[] = {
            { "feeds", "/v3/feeds/{*any}", Issue(&Zentroapi::get_feeds, feeds(10, 2, 0)), "feeds" },
            { "post", "/v3/feed/{feed}", Issue(&Zentroapi::get_feed, feed(5)), "replies" },
            { "notifications", "/v3/inform/feeds/{*any}",
              Issue(&Zentroapi::get_inform_feeds, notis(20, 2, 0)), "notis" },
        };
        for (const auto& c : calls) {
            auto row = [&](const char* what, const QByteArray& body, int count) {
                QTest::addRow("%s: %s", c.name, what) << c.route << c.issue << body << count;
            };
            const QByteArray k = c.key;
            row("truncated", QByteArray(Fixture("feeds.json").left(300)), 0);
            row("array for object", "[{\"" + k + "\":[{}]}]", 0);
            // The key is right but its value is an object, which must not be taken for a list with
            // one entry.
            row("list is an object", "{\"" + k + "\":{\"feed\":5}}", 0);
            // One body carries the id keys of all three records, and each reader picks its own.
            // The ids are no digits and read 0; the length is refused because it is a text. The
            // entry itself remains.
            row("strings for numbers",
                listOf(k, R"([{"feed":"x","noti":"y","reply":"z","len":"3","type":"2","likecount":"4"}])"),
                1);
            // Numbers are not turned into texts, so these fields stay empty. A post keeps the
            // attachment in its list with an empty id.
            row("numbers for strings",
                listOf(k, R"([{"content":5,"groupname":7,"tagfeeds":1,"files":[{"id":3}]}])"), 1);
            // Ids that do not fit 64 bits read as 0, whether given as number or as text. They are
            // not clamped to the largest value, which could pass for a real id.
            row("ids beyond 2^64",
                listOf(k, R"([{"feed":1e30,"noti":-1e30,"reply":"99999999999999999999999"}])"), 1);
            row("empty objects", "{\"" + k + "\":[{},{}]}", 2);
            row("empty body", QByteArray(), 0);
            // The replacement works on a copy, so big stays intact for the next call. It changes
            // just the list's key, since the entries contain feed but not feeds.
            row("10 MB, unterminated", c.key == "feeds" ? big : QByteArray(big).replace("feeds", c.key), 0);
        }
    }

    void malformed()
    {
        QFETCH(QByteArray, route);
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("GET", QString::fromLatin1(route), TestReply::raw(body));
        QVERIFY(issue(*client_, received_));
        // The wait is longer than the default to leave room for the 10 MB bodies.
        QVERIFY(received_.Wait(1, 20000));
        // The service answered 200: what could be read is kept, the rest stays at its defaults.
        QCOMPARE(received_.results, QList<int> { 0 });
        // A failed comparison inside a lambda is recorded but leaves only the lambda, so the loops
        // below go on to the next entry after a failure.
        auto checkEmpty = [](qint64 id, int len, const QString& content) {
            QCOMPARE(id, qint64(0));
            QCOMPARE(len, 0);
            QVERIFY(content.isEmpty());
        };
        // The type of the last record tells which call the row made: Last gives null for the other
        // types and the chain moves on.
        if (const auto* r = received_.Last<get_feeds_Ret>()) {
            QCOMPARE(r->feeds.size(), count);
            for (const feed_info& f : r->feeds) {
                checkEmpty(f.feed, f.len, f.content);
                QCOMPARE(f.type, 0);
                QVERIFY(f.groupname.isEmpty() && f.tagfeeds.isEmpty());
                for (const file_info& file : f.files)
                    QVERIFY(file.id.isEmpty());
            }
        } else if (const auto* r = received_.Last<get_feed_Ret>()) {
            QCOMPARE(r->replies.size(), count);
            // The post's id comes from the argument, so it is 5 even when the body cannot be read.
            QCOMPARE(r->feedInfo.feed, qint64(5));
            for (const reply_info& e : r->replies) {
                checkEmpty(e.reply, e.len, e.content);
                QCOMPARE(e.likecount, 0);
            }
        } else if (const auto* r = received_.Last<get_inform_feeds_Ret>()) {
            QCOMPARE(r->notis.size(), count);
            for (const noti_info& n : r->notis) {
                checkEmpty(n.noti, n.len, n.content);
                // The bodies give no type or one that is not a known word, and both read as -1,
                // not as 0, which is the number of feed.
                QCOMPARE(n.type, -1);
                QCOMPARE(n.reply, qint64(0));
            }
        } else {
            // Without this branch a record of some other type would pass with nothing checked.
            QFAIL("no record");
        }
    }

    // A page read from the bytes: a repeated list (the last counts), escapes
    // in keys and texts, exact ids past 2^53, attachments stamped with the
    // post's ids whatever the order of its members.
    void pageReplyForms_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("posts"); // "feed|content|file ids@file feed"
        // The second list replaces the first instead of adding to it, so post 1 is gone. The bare
        // text in it is no object but still takes a place, as a post with all defaults.
        QTest::newRow("feeds repeated")
            << QByteArray(R"({"feeds":[{"feed":1}],"feeds":[{"feed":2},"x"]})") << QStringList { "2||", "0||" };
        QTest::newRow("escapes")
            << QByteArray(R"({"f\u0065eds":[{"f\u0065ed":"5","content":"\u00e9\ud83d\ude00\n"}]})")
            << QStringList { QString::fromUtf8("5|\xc3\xa9\xf0\x9f\x98\x80\n|") };
        // The attachments are read before the post's id is known, so the id can be stamped on them
        // only once the whole post has been read. The 3 in the second list becomes an attachment
        // with an empty id.
        QTest::newRow("files before the id, repeated")
            << QByteArray(R"({"feeds":[{"files":[{"id":"a"}],"files":[{"id":"b"},3],"feed":9007199254740993}]})")
            << QStringList { "9007199254740993||b@9007199254740993,@9007199254740993" };
        // The first id is 2^63 - 1 and must not lose its last digits. The second is 2^64 - 1,
        // which a qint64 holds as -1 with the same bits.
        QTest::newRow("ids past 2^53")
            << QByteArray(R"({"feeds":[{"feed":9223372036854775807},{"feed":"18446744073709551615"}]})")
            << QStringList { "9223372036854775807||", "-1||" };
    }

    void pageReplyForms()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, posts);
        service_->route("GET", "/v3/feeds/{*any}", TestReply::raw(body));
        const auto* r = answered<get_feeds_Ret>(Issue(&Zentroapi::get_feeds, feeds(10, 0, 0, 1)));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QStringList got;
        for (const feed_info& f : r->feeds) {
            QStringList files;
            for (const file_info& file : f.files)
                files << file.id + '@' + QString::number(file.feed);
            // The content and the files go in with one arg call, which fills both places in a
            // single pass. With separate calls, a %3 inside a post's content would be taken for
            // the place of the files.
            got << QStringLiteral("%1|%2|%3").arg(f.feed).arg(f.content, files.join(','));
        }
        QCOMPARE(got, posts);
    }
};

// The class with Q_OBJECT is defined in this source and not in a header, so the generated moc code
// has to be included below it, where the class is already known.
ZENTRO_TEST_MAIN(TestFeedCalls)
#include "tst_feedcalls.moc"
