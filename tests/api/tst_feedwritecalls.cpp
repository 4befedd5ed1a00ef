// The feed writing calls against scripted routes: the requests and bodies
// they send, the refusals that send nothing, what they accept, what they
// read back, and that a write is never sent twice on its own.

#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/feed_response_records.h"

#include <QJsonDocument>

namespace {

post_feed_Arg newPost(qint64 group, const QString& content, bool push = false)
{
    post_feed_Arg a;
    a.team = 1;
    a.feedgroup = group;
    a.content = content;
    a.push = push;
    return a;
}

put_feed_Arg change(qint64 feed, const QString& content, int format = 1)
{
    put_feed_Arg a;
    a.feed = feed;
    a.content = content;
    a.contentFormat = format;
    return a;
}

delete_feed_Arg removePost(qint64 feed)
{
    delete_feed_Arg a;
    a.feed = feed;
    return a;
}

put_feed_bookmark_Arg bookmark(qint64 team, qint64 feed, int state)
{
    put_feed_bookmark_Arg a;
    a.team = team;
    a.feed = feed;
    a.state = state;
    return a;
}

put_feed_pin_Arg pin(qint64 feed, int state)
{
    put_feed_pin_Arg a;
    a.feed = feed;
    a.state = state;
    return a;
}

post_feed_like_Arg like(qint64 feed)
{
    post_feed_like_Arg a;
    a.feed = feed;
    return a;
}

delete_feed_like_Arg unlike(qint64 feed)
{
    delete_feed_like_Arg a;
    a.feed = feed;
    return a;
}

post_feed_reply_Arg newReply(qint64 feed, qint64 parent, const QString& content,
                             const QVector<QString>& ids = {}, const QVector<qint64>& users = {})
{
    post_feed_reply_Arg a;
    a.team = 1;
    a.feed = feed;
    a.parent = parent;
    a.content = content;
    a.ids = ids;
    a.tagusers = users;
    return a;
}

put_feed_reply_Arg changeReply(qint64 reply, const QString& content, const QVector<QString>& ids = {})
{
    put_feed_reply_Arg a;
    a.reply = reply;
    a.content = content;
    a.ids = ids;
    return a;
}

delete_feed_reply_Arg removeReply(qint64 reply)
{
    delete_feed_reply_Arg a;
    a.reply = reply;
    return a;
}

post_feed_likereply_Arg likeReply(qint64 reply)
{
    post_feed_likereply_Arg a;
    a.reply = reply;
    return a;
}

delete_feed_likereply_Arg unlikeReply(qint64 reply)
{
    delete_feed_likereply_Arg a;
    a.reply = reply;
    return a;
}

vote_info lunchVote(qint64 endTime)
{
    vote_info v;
    v.title = "Lunch?";
    v.endTime = endTime;
    v.description = "";
    v.created = 1700000000;
    return v;
}

// A JSON body compared by its content; an empty body stays empty.
} // namespace

class TestFeedWriteCalls : public CallTest
{
    Q_OBJECT
private slots:
    void requests_data()
    {
        AddRequestColumns(); // Content-Type "-": none at all
        QTest::addColumn<int>("status");

        const QByteArray json("application/json");
        const QByteArray none("-");
        QTest::newRow("new post, nothing but text")
            << Issue(&Zentroapi::post_feed, newPost(700, "  Ship it  ")) << false << QByteArray("POST")
            << QByteArray("/v3/feed/700/1") << QByteArray()
            << QByteArray(R"({"content":"  Ship it  ","push":0})") << json << 200;
        post_feed_Arg full = newPost(700, "<b>Ship</b>", true);
        full.contentFormat = 2;
        full.tagusers = { 5, 4294967297LL };
        full.tagfeeds = { 30 };
        full.ids = { "f-1", "f-2" };
        full.vote = lunchVote(1700086400);
        full.vote.voteItemInfoList.resize(1);
        full.vote.voteItemInfoList[0].itemTitle = "Noodles";
        full.vote.voteItemInfoList[0].voteFileInfo.fileId = "img-1";
        full.vote.voteOptionInfoList = { { "MULTI_CHOICE", "YES" }, { "ANONYMOUS", "NO" } };
        QTest::newRow("new post, everything, tunnelled")
            << Issue(&Zentroapi::post_feed, full) << true << QByteArray("POST")
            << QByteArray("/v3/feed/700/2") << QByteArray()
            << QByteArray(
                   R"({"content":"<b>Ship</b>","ids":["f-1","f-2"],"push":1,"tagfeeds":[30],)"
                   R"("tagusers":[5,4294967297],"vote":{"create":1700000000,"description":"",)"
                   R"("endTime":1700086400,"itemType":"TEXT_TYPE","title":"Lunch?","voteItemInfoList":)"
                   R"([{"itemTitle":"Noodles","voteFileInfo":{"fileId":"img-1","voteFileType":"ITEM"}}],)"
                   R"("voteOptionInfoList":[{"optionType":"MULTI_CHOICE","status":"YES"},)"
                   R"({"optionType":"ANONYMOUS","status":"NO"}]}})")
            << json << 200;
        post_feed_Arg unended = newPost(700, "x");
        unended.vote = lunchVote(0);
        QTest::newRow("a vote without an end is not sent")
            << Issue(&Zentroapi::post_feed, unended) << false << QByteArray("POST")
            << QByteArray("/v3/feed/700/1") << QByteArray() << QByteArray(R"({"content":"x","push":0})")
            << json << 200;
        post_feed_Arg bare = newPost(700, "x");
        bare.vote = lunchVote(1700086400);
        bare.vote.description.clear();
        QTest::newRow("a vote without items")
            << Issue(&Zentroapi::post_feed, bare) << false << QByteArray("POST")
            << QByteArray("/v3/feed/700/1") << QByteArray()
            << QByteArray(
                   R"({"content":"x","push":0,"vote":{"create":1700000000,"description":"",)"
                   R"("endTime":1700086400,"itemType":"TEXT_TYPE","title":"Lunch?","voteItemInfoList":[],)"
                   R"("voteOptionInfoList":[]}})")
            << json << 200;
        put_feed_Arg changed = change(31, "new text", 2);
        changed.tagusers = { 5, 7 };
        changed.ids = { "f-1" };
        QTest::newRow("change a post")
            << Issue(&Zentroapi::put_feed, changed) << false << QByteArray("PUT")
            << QByteArray("/v3/feed/31/2") << QByteArray()
            << QByteArray(R"({"content":"new text","ids":["f-1"],"tagusers":[5,7]})") << none << 204;
        QTest::newRow("change a post, tunnelled")
            << Issue(&Zentroapi::put_feed, change(31, "t")) << true << QByteArray("POST")
            << QByteArray("/put/v3/feed/31/1") << QByteArray() << QByteArray(R"({"content":"t"})") << none
            << 204;
        QTest::newRow("delete a post")
            << Issue(&Zentroapi::delete_feed, removePost(31)) << false << QByteArray("DELETE")
            << QByteArray("/v3/feed/31") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("delete post 0 is sent")
            << Issue(&Zentroapi::delete_feed, removePost(0)) << false << QByteArray("DELETE")
            << QByteArray("/v3/feed/0") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("delete a post, tunnelled")
            << Issue(&Zentroapi::delete_feed, removePost(31)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/feed/31") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("bookmark") << Issue(&Zentroapi::put_feed_bookmark, bookmark(1, 31, 1)) << false
                                  << QByteArray("PUT") << QByteArray("/v3/feed/bookmark/1/31/1")
                                  << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("bookmark state 5 is sent, tunnelled")
            << Issue(&Zentroapi::put_feed_bookmark, bookmark(1, 31, 5)) << true << QByteArray("POST")
            << QByteArray("/put/v3/feed/bookmark/1/31/5") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("unpin") << Issue(&Zentroapi::put_feed_pin, pin(31, 0)) << false << QByteArray("PUT")
                               << QByteArray("/v3/feed/pin/31/0") << QByteArray() << QByteArray() << none
                               << 204;
        QTest::newRow("pin, tunnelled")
            << Issue(&Zentroapi::put_feed_pin, pin(31, 1)) << true << QByteArray("POST")
            << QByteArray("/put/v3/feed/pin/31/1") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("like a post") << Issue(&Zentroapi::post_feed_like, like(31)) << false
                                     << QByteArray("POST") << QByteArray("/v3/feed/like/31") << QByteArray()
                                     << QByteArray() << json << 201;
        QTest::newRow("unlike a post")
            << Issue(&Zentroapi::delete_feed_like, unlike(31)) << false << QByteArray("DELETE")
            << QByteArray("/v3/feed/like/31") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("unlike a post, tunnelled")
            << Issue(&Zentroapi::delete_feed_like, unlike(31)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/feed/like/31") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("reply, nothing attached")
            << Issue(&Zentroapi::post_feed_reply, newReply(31, 0, "ok")) << false << QByteArray("POST")
            << QByteArray("/v3/feed/reply/31") << QByteArray()
            << QByteArray(R"({"content":"ok","id":"","tagfeeds":[],"tagusers":[]})") << json << 200;
        QTest::newRow("answer a reply, one file")
            << Issue(&Zentroapi::post_feed_reply, newReply(31, 42, "ok", { "f-1" }, { 5, 7 })) << false
            << QByteArray("POST") << QByteArray("/v3/feed/reply/31") << QByteArray("parent=42")
            << QByteArray(R"({"content":"ok","id":"f-1","tagfeeds":[],"tagusers":[5,7]})") << json << 200;
        QTest::newRow("reply, three files")
            << Issue(&Zentroapi::post_feed_reply, newReply(31, 0, "ok", { "a", "b", "c" })) << false
            << QByteArray("POST") << QByteArray("/v3/feed/reply/31") << QByteArray()
            << QByteArray(R"({"content":"ok","ids":["a","b","c"],"tagfeeds":[],"tagusers":[]})") << json
            << 200;
        QTest::newRow("change a reply, nothing attached")
            << Issue(&Zentroapi::put_feed_reply, changeReply(501, "ok")) << false << QByteArray("PUT")
            << QByteArray("/v3/feed/reply/501") << QByteArray()
            << QByteArray(R"({"content":"ok","tagfeeds":[],"tagusers":[]})") << none << 204;
        QTest::newRow("change a reply, one file, tunnelled")
            << Issue(&Zentroapi::put_feed_reply, changeReply(501, "ok", { "f-1" })) << true
            << QByteArray("POST") << QByteArray("/put/v3/feed/reply/501") << QByteArray()
            << QByteArray(R"({"content":"ok","id":"f-1","tagfeeds":[],"tagusers":[]})") << none << 204;
        QTest::newRow("change a reply, two files")
            << Issue(&Zentroapi::put_feed_reply, changeReply(501, "ok", { "a", "b" })) << false
            << QByteArray("PUT") << QByteArray("/v3/feed/reply/501") << QByteArray()
            << QByteArray(R"({"content":"ok","ids":["a","b"],"tagfeeds":[],"tagusers":[]})") << none << 204;
        QTest::newRow("delete a reply")
            << Issue(&Zentroapi::delete_feed_reply, removeReply(501)) << false << QByteArray("DELETE")
            << QByteArray("/v3/feed/reply/501") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("delete reply 0, tunnelled")
            << Issue(&Zentroapi::delete_feed_reply, removeReply(0)) << true << QByteArray("POST")
            << QByteArray("/delete/v3/feed/reply/0") << QByteArray() << QByteArray() << none << 204;
        QTest::newRow("like a reply")
            << Issue(&Zentroapi::post_feed_likereply, likeReply(501)) << false << QByteArray("POST")
            << QByteArray("/v3/feed/reply/like/501") << QByteArray() << QByteArray() << json << 201;
        QTest::newRow("unlike a reply")
            << Issue(&Zentroapi::delete_feed_likereply, unlikeReply(501)) << false << QByteArray("DELETE")
            << QByteArray("/v3/feed/reply/like/501") << QByteArray() << QByteArray() << none << 204;
    }

    void requests()
    {
        QFETCH(int, status);
        const TestRequest req
            = CheckRequest(ApiServer::Api, status == 204 ? TestReply::empty(204) : TestReply::raw("{}", status));
        if (!QTest::currentTestFailed())
            CheckContentType(req);
    }

    void idsAreNumbers()
    {
        post_feed_Arg a = newPost(700, "x");
        a.tagusers = { 5, 9007199254740993LL };
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        QVERIFY(Issue(&Zentroapi::post_feed, a)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const QJsonArray users = service_->lastRequest().json().value("tagusers").toArray();
        QCOMPARE(users.size(), 2);
        QVERIFY(users.at(0).isDouble() && users.at(1).isDouble());
        // Written exactly, beyond what a double holds.
        QVERIFY(service_->lastRequest().body.contains("9007199254740993"));
        QVERIFY(!service_->lastRequest().json().value("push").isBool());
    }

    void refusals_data()
    {
        AddRefusalColumns();
        QTest::newRow("post into group 0") << Issue(&Zentroapi::post_feed, newPost(0, "x")) << true;
        QTest::newRow("blank post") << Issue(&Zentroapi::post_feed, newPost(700, " \n\t ")) << true;
        QTest::newRow("change post 0") << Issue(&Zentroapi::put_feed, change(0, "x")) << true;
        QTest::newRow("change to a blank post") << Issue(&Zentroapi::put_feed, change(3, "  ")) << true;
        QTest::newRow("bookmark state -1")
            << Issue(&Zentroapi::put_feed_bookmark, bookmark(1, 31, -1)) << true;
        QTest::newRow("bookmark state -1, signed out")
            << Issue(&Zentroapi::put_feed_bookmark, bookmark(1, 31, -1)) << false;
        QTest::newRow("bookmark in team 0")
            << Issue(&Zentroapi::put_feed_bookmark, bookmark(0, 31, 1)) << true;
        QTest::newRow("bookmark post 0") << Issue(&Zentroapi::put_feed_bookmark, bookmark(1, 0, 1)) << true;
        QTest::newRow("pin state 2") << Issue(&Zentroapi::put_feed_pin, pin(31, 2)) << true;
        QTest::newRow("pin state -1") << Issue(&Zentroapi::put_feed_pin, pin(31, -1)) << true;
        QTest::newRow("pin post 0") << Issue(&Zentroapi::put_feed_pin, pin(0, 1)) << true;
        QTest::newRow("like, signed out") << Issue(&Zentroapi::post_feed_like, like(31)) << false;
        QTest::newRow("delete, signed out") << Issue(&Zentroapi::delete_feed, removePost(31)) << false;
        QTest::newRow("reply, signed out")
            << Issue(&Zentroapi::post_feed_reply, newReply(31, 0, "x")) << false;
        QTest::newRow("unlike a reply, signed out")
            << Issue(&Zentroapi::delete_feed_likereply, unlikeReply(5)) << false;
    }

    void refusals() { CheckRefused(); }

    void answers_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        const IssueCall likePost = Issue(&Zentroapi::post_feed_like, like(31));
        const IssueCall likeAReply = Issue(&Zentroapi::post_feed_likereply, likeReply(5));
        QTest::newRow("like 201") << likePost << QByteArray("POST") << TestReply::empty(201) << 0;
        QTest::newRow("like 200 is not accepted")
            << likePost << QByteArray("POST") << TestReply::raw("{}") << 200;
        QTest::newRow("reply like 201") << likeAReply << QByteArray("POST") << TestReply::empty(201) << 0;
        QTest::newRow("reply like 200") << likeAReply << QByteArray("POST") << TestReply::raw("{}") << 200;
        QTest::newRow("change 200 is not accepted") << Issue(&Zentroapi::put_feed, change(3, "x"))
                                                    << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("delete 200") << Issue(&Zentroapi::delete_feed, removePost(3)) << QByteArray("DELETE")
                                    << TestReply::raw("{}") << 200;
        QTest::newRow("pin 200") << Issue(&Zentroapi::put_feed_pin, pin(3, 1)) << QByteArray("PUT")
                                 << TestReply::raw("{}") << 200;
        QTest::newRow("unlike 200") << Issue(&Zentroapi::delete_feed_like, unlike(3)) << QByteArray("DELETE")
                                    << TestReply::raw("{}") << 200;
        QTest::newRow("change a reply 200") << Issue(&Zentroapi::put_feed_reply, changeReply(3, "x"))
                                            << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("delete a reply 200") << Issue(&Zentroapi::delete_feed_reply, removeReply(3))
                                            << QByteArray("DELETE") << TestReply::raw("{}") << 200;
        QTest::newRow("unlike a reply 200") << Issue(&Zentroapi::delete_feed_likereply, unlikeReply(3))
                                            << QByteArray("DELETE") << TestReply::raw("{}") << 200;
        QTest::newRow("reply 403") << Issue(&Zentroapi::post_feed_reply, newReply(3, 0, "x"))
                                   << QByteArray("POST") << TestReply::raw(R"({"error":"x"})", 403) << 403;
        QTest::newRow("reply 413") << Issue(&Zentroapi::post_feed_reply, newReply(3, 0, "x"))
                                   << QByteArray("POST")
                                   << TestReply::raw(R"({"error":"max_usercount"})", 413) << 413;
        QTest::newRow("bad token") << Issue(&Zentroapi::delete_feed, removePost(3)) << QByteArray("DELETE")
                                   << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401;
    }

    void answers()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { result });
        QCOMPARE(service_->requestCount(), 1);
    }

    void newPostAnswers_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("feed");
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<int>("limit");
        QTest::newRow("made") << TestReply::raw(R"({"feed":"9007199254740993"})") << 0
                              << qint64(9007199254740993LL) << 1000 << -1;
        QTest::newRow("400, tagging refused")
            << TestReply::raw(R"({"errorCode":1812,"feed":5})", 400) << 400 << qint64(0) << 1812 << -1;
        QTest::newRow("406, vote refused")
            << TestReply::raw(R"({"errorCode":1019})", 406) << 406 << qint64(0) << 1019 << -1;
        QTest::newRow("400, too many")
            << TestReply::raw(R"({"errorCode":1316,"val":"50"})", 400) << 400 << qint64(0) << 1316 << 50;
        QTest::newRow("500 keeps no code")
            << TestReply::raw(R"({"errorCode":1812})", 500) << 500 << qint64(0) << 1000 << -1;
        QTest::newRow("403 keeps no code")
            << TestReply::raw(R"({"errorCode":1812})", 403) << 403 << qint64(0) << 1000 << -1;
        QTest::newRow("400, code as text")
            << TestReply::raw(R"({"errorCode":"1812"})", 400) << 400 << qint64(0) << 1000 << -1;
    }

    void newPostAnswers()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, feed);
        QFETCH(int, errorCode);
        QFETCH(int, limit);
        service_->route("POST", "/v3/feed/{group}/{format}", reply);
        QVERIFY(Issue(&Zentroapi::post_feed, newPost(700, "private plans"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<post_feed_Ret>();
        QCOMPARE(r->result, result);
        QCOMPARE(r->feed, feed);
        QCOMPARE(r->errorCode, errorCode);
        QCOMPARE(r->max_usercount, limit);
        QCOMPARE(r->arg.team, qint64(1));
        // Post texts are private: the log has their size only.
        const QByteArray log = ReadTraceLog();
        QVERIFY(!log.contains("private plans"));
        QVERIFY(log.contains("content:13 chars"));
    }

    void readBack_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("bookmark");
        QTest::newRow("number") << QByteArray(R"({"bookmark":88})") << qint64(88);
        QTest::newRow("text") << QByteArray(R"({"bookmark":"88"})") << qint64(88);
        QTest::newRow("absent") << QByteArray("{}") << qint64(0);
        QTest::newRow("beyond 2^64") << QByteArray(R"({"bookmark":1e30})") << qint64(0);
        QTest::newRow("array") << QByteArray(R"([{"bookmark":88}])") << qint64(0);
    }

    void readBack()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, bookmark);
        service_->route("PUT", "/{*any}", TestReply::raw(body));
        put_feed_bookmark_Arg a = ::bookmark(1, 31, 1);
        a.feedgroup = 700;
        QVERIFY(Issue(&Zentroapi::put_feed_bookmark, a)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<put_feed_bookmark_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->bookmark, bookmark);
        QCOMPARE(r->arg.feedgroup, qint64(700));
    }

    void newReplyAnswer()
    {
        service_->route("POST", "/v3/feed/reply/{feed}", TestReply::raw(R"({"reply":"502","parent":501})"));
        QVERIFY(Issue(&Zentroapi::post_feed_reply, newReply(31, 501, "secret answer"))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<post_feed_reply_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->reply, qint64(502));
        QCOMPARE(r->parent, qint64(501));
        QCOMPARE(r->arg.team, qint64(1));
        QVERIFY(!ReadTraceLog().contains("secret answer"));
    }

    void writesAreNotSentTwice_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("lost");
        QTest::newRow("new post, no answer")
            << Issue(&Zentroapi::post_feed, newPost(700, "x")) << QByteArray("POST") << TestReply::never();
        QTest::newRow("new post, dropped")
            << Issue(&Zentroapi::post_feed, newPost(700, "x")) << QByteArray("POST") << TestReply::dropped();
        QTest::newRow("reply, no answer") << Issue(&Zentroapi::post_feed_reply, newReply(3, 0, "x"))
                                          << QByteArray("POST") << TestReply::never();
        QTest::newRow("like, dropped")
            << Issue(&Zentroapi::post_feed_like, like(3)) << QByteArray("POST") << TestReply::dropped();
        QTest::newRow("reply like, no answer") << Issue(&Zentroapi::post_feed_likereply, likeReply(3))
                                               << QByteArray("POST") << TestReply::never();
    }

    void writesAreNotSentTwice()
    {
        // The service may hold the write already: a lost answer is the caller's failure.
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, lost);
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence(method, "/{*any}",
                                QList<TestReply> { lost, TestReply::raw(R"({"feed":5})") });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(received_.results.size(), 1);
        QVERIFY(received_.results.first() != 0);
    }

    void lostChangeIsSentAgain()
    {
        // Replacing a post's text twice leaves it as once: the standard rule sends it again.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence("PUT", "/{*any}",
                                QList<TestReply> { TestReply::never(), TestReply::empty(204) });
        QVERIFY(Issue(&Zentroapi::put_feed, change(3, "x"))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 2);
    }
};

ZENTRO_TEST_MAIN(TestFeedWriteCalls)
#include "tst_feedwritecalls.moc"
