// The demo service's feed routes against the real client calls: a post, a
// reply and a like are seen by the next read and push their events to the
// members of the group feed; notifications reach the users they concern.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "demo/DemoFeedGroupRoutes.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"

#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kDemoId = 1001;
constexpr qint64 kTeam = 1;
constexpr qint64 kDesktopGroup = 700; // 1001, 1002, 1003, 1011, 1012
constexpr qint64 kResearchGroup = 702; // team 2: 1001, 1010
constexpr qint64 kManagersGroup = 714; // 1001, 1004, 1016; only its manager 1004 posts
constexpr qint64 kSeedPost = 9002; // by 1002 in the desktop group, two replies
// Used as an offset in noticesOfOthers: the two notices made there plus these 16 give the 18
// expected in one page.
constexpr int kSeededNotices = 16; // the demo user's feed notifications in team 1

// Keeps the order of the input, so comparing two id lists checks the sorting of a page as well as
// which posts are on it.
QVector<qint64> idsOf(const QVector<feed_info>& feeds)
{
    QVector<qint64> ids;
    for (const feed_info& f : feeds)
        ids << f.feed;
    return ids;
}

} // namespace

// Qt Test runs the private slots in declaration order; page, detail and post stand under plain
// "private" and so are helpers, not tests. They fill a request record, send it with client_ and
// hand back the typed answer. The slots compare those answers with exact seed counts and ids, then
// look into demo_ for what the client can't see, such as other members' event queues. The exact
// counts hold only while nothing else has added posts, replies, likes or notices to the seed.
class TestDemoFeeds : public DemoClientTest
{
    Q_OBJECT
public:
    // The ids given to the base include every member whose event queue a slot reads: 1002, 1003,
    // 1011, 1012 and 1031.
    TestDemoFeeds() : DemoClientTest({ 1002, 1003, 1010, 1011, 1012, 1031 }) { }

private:
    // Direction 0 asks for the newest page, 1 for posts older than "start" and 2 for posts newer
    // than it; the start post itself is left out. A group of 0 spans the team's groups instead of
    // narrowing to one.
    get_feeds_Ret page(int size, int direction, qint64 start, qint64 group = 0)
    {
        get_feeds_Arg arg;
        arg.pageSize = size;
        arg.direction = direction;
        arg.startFeed = start;
        arg.team = kTeam;
        arg.group = group;
        arg.filecount = 20;
        arg.filetype = "media";
        return answer(*client_, &Zentroapi::get_feeds, arg);
    }

    // Returns the whole answer, failures included, so callers can check for a 404. The call is not
    // a neutral look: it counts as a read by the demo user and turns that post's notices to read,
    // so its place in a slot matters.
    get_feed_Ret detail(qint64 feed, const QString& query = QString())
    {
        get_feed_Arg arg;
        arg.feed = feed;
        arg.query = query;
        return answer(*client_, &Zentroapi::get_feed, arg);
    }

    // Returns the new post's id, or 0 for any refusal. The status code is lost that way, so slots
    // that expect a certain refusal call post_feed through answer themselves.
    qint64 post(qint64 group, const QString& text, const QVector<qint64>& tagusers = {})
    {
        post_feed_Arg arg;
        arg.team = kTeam;
        arg.feedgroup = group;
        arg.content = text;
        arg.tagusers = tagusers;
        const post_feed_Ret r = answer(*client_, &Zentroapi::post_feed, arg);
        return r.result == 0 ? r.feed : 0;
    }

private slots:
    void seededPages()
    {
        const get_feeds_Ret newest = page(10, 0, 0);
        QCOMPARE(newest.result, 0);
        // Team 1's posts the demo user may read, newest first; team 2's are not among them.
        QCOMPARE(idsOf(newest.feeds),
                 (QVector<qint64> { 9210, 9003, 9002, 9001, 8932, 8931, 8930, 8929, 8928, 8927 }));
        // 68 in all (25 of them the photo archive's, 7 the product photos' and
        // the brand kit's, 1 the feed detail's walkthrough): seven pages, then none.
        QVector<int> sizes;
        // Walks towards older posts, each page starting from the last id of the one before. The
        // first page is reused rather than fetched again. The walk ends on an empty page, whose
        // size 0 is recorded too: six pages of 10 and one of 8 make 68. If a page included its
        // start post, the last one would come back for ever and the loop would not end.
        for (qint64 last = 0;;) {
            const get_feeds_Ret p = last == 0 ? newest : page(10, 1, last);
            sizes << p.feeds.size();
            if (p.feeds.isEmpty())
                break;
            last = p.feeds.last().feed;
        }
        QCOMPARE(sizes, (QVector<int> { 10, 10, 10, 10, 10, 10, 8, 0 }));
        // Index 2 is post 9002, as the id comparison above has already established; its author is
        // 1002, which is why it is not removable for the demo user.
        const feed_info& f = newest.feeds.at(2);
        QCOMPARE(f.user, qint64(1002));
        QCOMPARE(f.replycount, 2);
        QCOMPARE(f.likecount, 1);
        QCOMPARE(f.groupname, QString("Desktop client"));
        QCOMPARE(f.team, kTeam);
        QVERIFY(!f.removable);
        // A page of one shows that the start is exclusive: after 9003 comes 9002, not 9003 again.
        QCOMPARE(idsOf(page(1, 1, 9003).feeds), QVector<qint64> { 9002 });
        // Direction 2 answers in ascending order, the reverse of the other two directions.
        QCOMPARE(idsOf(page(10, 2, 9001).feeds), (QVector<qint64> { 9002, 9003, 9210 }));
        // With the group given, 9210 and 9001 drop out and 8931 follows 9002. Just the first three
        // ids are compared, so the rest of the group's seed is not pinned down here.
        QCOMPARE(idsOf(page(10, 0, 0, kDesktopGroup).feeds).mid(0, 3),
                 (QVector<qint64> { 9003, 9002, 8931 }));
    }

    void postThenRead()
    {
        const qint64 id = post(kDesktopGroup, "Ship it on Friday?", { 1003 });
        QVERIFY(id != 0);
        // value(0) yields a default record on an empty list where at(0) would assert, so a missing
        // post shows up as a failed comparison.
        QCOMPARE(page(10, 0, 0).feeds.value(0).feed, id);
        const get_feed_Ret r = detail(id);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.feedInfo.content, QString("Ship it on Friday?"));
        QCOMPARE(r.feedInfo.user, kDemoId);
        QVERIFY(r.feedInfo.removable);
        // The mentions are sent as a vector of ids but come back as text.
        QCOMPARE(r.feedInfo.tagusers, QString("1003"));
        QCOMPARE(r.feedInfo.readcount, 1); // the reader's own read
        // Every member of the group feed hears of it; the mentioned one gets a notice.
        for (qint64 member : { 1002, 1003, 1011, 1012 }) {
            const QList<QJsonObject> events = demo_->events().queued(member);
            // The member id is printed on failure, since the line number alone would not tell
            // which turn of the loop failed. The check also keeps last() below from being called
            // on an empty list.
            QVERIFY2(TypesOf(events).contains("feed.feed"), qPrintable(QString::number(member)));
            // JSON numbers are read as doubles, which hold ids of this size exactly. The newest
            // event in the queue has to carry the new post's id, for the mentioned 1003 as for the
            // rest.
            QCOMPARE(qint64(events.last().value("feed").toObject().value("feed").toDouble()), id);
        }
        // One outside the group (another team's) hears nothing.
        QVERIFY(!TypesOf(demo_->events().queued(1031)).contains("feed.feed"));
        // Stronger than the line above: no event of any other type may have reached 1031 either.
        QVERIFY(demo_->events().queued(1031).isEmpty());
    }

    void writingIsChecked()
    {
        // One request is reused for all the posting cases. Each step undoes the previous fault
        // before adding its own, so that a refusal can be put down to a single field.
        post_feed_Arg outside;
        outside.feedgroup = 701;
        outside.content = "hi";
        outside.tagfeeds = { 9004 }; // another team's post the writer may read
        QCOMPARE(answer(*client_, &Zentroapi::post_feed, outside).result, 0);
        // No post has this id, so the same field that was accepted above now leads to a 400 with
        // its own error code.
        outside.tagfeeds = { 123456 };
        const post_feed_Ret refused = answer(*client_, &Zentroapi::post_feed, outside);
        QCOMPARE(refused.result, 400);
        QCOMPARE(refused.errorCode, 1812);
        // Without clearing the bad tag, the 400 from the step before could hide the refusal of the
        // vote.
        outside.tagfeeds.clear();
        outside.vote.title = "Lunch?";
        outside.vote.endTime = 1000; // long over
        const post_feed_Ret late = answer(*client_, &Zentroapi::post_feed, outside);
        QCOMPARE(late.result, 406);
        QCOMPARE(late.errorCode, 1019);
        outside.vote = vote_info();
        // One character over the limit, the shortest text that must be refused. The vote is reset
        // first so that its end time can't be the cause.
        outside.content = QString(DemoFeedRoutes::MaxContent + 1, QLatin1Char('x'));
        QCOMPARE(answer(*client_, &Zentroapi::post_feed, outside).result, 413);
        // The text goes back to one character, so the 404 comes from the unknown group and not
        // from the length.
        outside.feedgroup = 99;
        outside.content = "x";
        QCOMPARE(answer(*client_, &Zentroapi::post_feed, outside).result, 404);
        // Only the author changes or deletes a post.
        put_feed_Arg change;
        change.feed = kSeedPost;
        change.content = "mine now";
        QCOMPARE(answer(*client_, &Zentroapi::put_feed, change).result, 403);
        delete_feed_Arg remove;
        remove.feed = kSeedPost;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed, remove).result, 403);
    }

    void changeAndDelete()
    {
        const qint64 id = post(kDesktopGroup, "first");
        put_feed_Arg change;
        change.feed = id;
        // The format sent here as contentFormat is read back as "type" in the post's detail.
        change.contentFormat = 2;
        change.content = "<p>second</p>";
        QCOMPARE(answer(*client_, &Zentroapi::put_feed, change).result, 0);
        QCOMPARE(detail(id).feedInfo.type, 2);
        get_feed_markup_Arg markup;
        markup.feed = id;
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_markup, markup).markup, QString("<p>second</p>"));
        // The change is looked up in the queue of 1002 and the removal below in that of 1011, so
        // the two events are not checked on the same member.
        QVERIFY(TypesOf(demo_->events().queued(1002)).contains("feed.changefeed"));
        delete_feed_Arg remove;
        remove.feed = id;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed, remove).result, 0);
        // A deleted post has to be gone in both ways of reaching it: by its id, which gives 404,
        // and from the newest page.
        QCOMPARE(detail(id).result, 404);
        QVERIFY(!idsOf(page(10, 0, 0).feeds).contains(id));
        QVERIFY(TypesOf(demo_->events().queued(1011)).contains("feed.removefeed"));
    }

    void replyThenRead()
    {
        post_feed_reply_Arg arg;
        arg.team = kTeam;
        arg.feed = kSeedPost;
        arg.content = "Tried it: works.";
        const post_feed_reply_Ret made = answer(*client_, &Zentroapi::post_feed_reply, arg);
        QCOMPARE(made.result, 0);
        QVERIFY(made.reply != 0);
        // No parent was sent, and a top-level reply then names itself as its parent. The thread
        // count in colleagueAnswersInHerThread relies on the same rule.
        QCOMPARE(made.parent, made.reply); // an answer to the post itself
        const get_feed_Ret r = detail(kSeedPost);
        // Two seeded replies and the new one.
        QCOMPARE(r.replies.size(), 3);
        // The newest thread first, as the service sends them.
        QCOMPARE(r.replies.first().reply, made.reply);
        QCOMPARE(r.replies.first().content, QString("Tried it: works."));
        QVERIFY(r.replies.first().removable);
        QCOMPARE(r.feedInfo.replycount, 3);
        QVERIFY(TypesOf(demo_->events().queued(1003)).contains("feed.reply"));

        // An answer to a reply stands under it.
        const qint64 oldest = r.replies.last().reply;
        // The request still holds the post's id from the first reply; setting a parent is all that
        // turns it into an answer within a thread.
        arg.parent = oldest;
        arg.content = "Same here.";
        const post_feed_reply_Ret under = answer(*client_, &Zentroapi::post_feed_reply, arg);
        QCOMPARE(under.result, 0);
        QCOMPARE(under.parent, oldest);
        get_feed_reply_summary_Arg summary;
        summary.feed = kSeedPost;
        summary.reply = under.reply;
        const get_feed_reply_summary_Ret s = answer(*client_, &Zentroapi::get_feed_reply_summary, summary);
        QCOMPARE(s.parent, oldest);
        // The demo user wrote the reply being summarised, yet replyuser is 1003; feeduser is the
        // post's author, 1002.
        QCOMPARE(s.replyuser, qint64(1003));
        QCOMPARE(s.feeduser, qint64(1002));
        get_feed_replies_count_Arg count;
        count.feed = kSeedPost;
        // Nested answers count like top-level ones: two seeded, one to the post and one under the
        // oldest reply make 4.
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_replies_count, count).cnt, 4);

        put_feed_reply_Arg change;
        change.reply = under.reply;
        change.content = "Same here, twice.";
        QCOMPARE(answer(*client_, &Zentroapi::put_feed_reply, change).result, 0);
        get_feed_reply_Arg one;
        one.reply = under.reply;
        one.all = true;
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_reply, one).content, QString("Same here, twice."));
        delete_feed_reply_Arg remove;
        remove.reply = under.reply;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed_reply, remove).result, 0);
        // From 4 back to 3: removing the nested answer takes neither its parent nor the other
        // replies with it.
        QCOMPARE(detail(kSeedPost).replies.size(), 3);
    }

    // An answer in a thread the colleague started: she likes the post and
    // answers under the same thread; a top-level reply leaves her quiet.
    void colleagueAnswersInHerThread()
    {
        constexpr qint64 kWalkthrough = 9210;
        // Cuts the wait, but her answer still arrives on its own after the user's call has
        // returned, so its effect is polled for below.
        demo_->colleague().setAnswerDelay(0);
        get_feed_Ret r = detail(kWalkthrough);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.replies.size(), 13);
        // A copy, not a reference: r is assigned a new answer further down, while this reply's id
        // is still needed for counting the thread.
        const reply_info first = r.replies.last(); // the oldest, the colleague's
        QCOMPARE(first.user, qint64(1002));
        post_feed_reply_Arg arg;
        arg.team = kTeam;
        arg.feed = kWalkthrough;
        arg.parent = first.reply;
        arg.content = "Thanks for the tour.";
        const post_feed_reply_Ret made = answer(*client_, &Zentroapi::post_feed_reply, arg);
        QCOMPARE(made.result, 0);
        // The macro calls detail again on each try and lets the event loop run in between, for up
        // to ten seconds. The 13 seeded replies, the user's and the colleague's make 15.
        QTRY_COMPARE_WITH_TIMEOUT(detail(kWalkthrough).replies.size(), 15, 10000);
        r = detail(kWalkthrough);
        QCOMPARE(r.feedInfo.likecount, 40); // she was among the likers already
        int inThread = 0;
        // Adds 1 for each reply under the thread's first one. That first reply names itself as its
        // parent, so it has to be excluded or the count would be 5.
        for (const reply_info& reply : r.replies)
            inThread += reply.parent == first.reply && reply.reply != first.reply;
        QCOMPARE(inThread, 4); // two seeded answers, the user's and hers
        QVERIFY(TypesOf(demo_->events().queued(1003)).contains("feed.reply"));
    }

    // The demo user's long replies under the product photos come cut in the
    // post: one is fetched whole with "all", the other's whole fetch fails.
    void cutRepliesAndTheirWholeText()
    {
        const get_feed_Ret r = detail(8641);
        QCOMPARE(r.result, 0);
        QVector<reply_info> mine;
        for (const reply_info& reply : r.replies) {
            if (reply.user == kDemoId)
                mine << reply;
        }
        QCOMPARE(mine.size(), 2);
        for (const reply_info& reply : mine) {
            QVERIFY(reply.isTruncated);
            // "len" holds the length of the whole text even when the content is cut, so the two
            // can be compared without fetching the rest.
            QVERIFY(reply.content.size() < reply.len);
        }
        // Newest first, as the service sends them: the older long reply is last.
        get_feed_reply_Arg one;
        one.reply = mine.last().reply;
        one.all = true;
        const get_feed_reply_Ret whole = answer(*client_, &Zentroapi::get_feed_reply, one);
        QCOMPARE(whole.result, 0);
        QVERIFY(!whole.isTruncated);
        // The fetched text must be exactly as long as the cut reply announced.
        QCOMPARE(int(whole.content.size()), mine.last().len);
        one.reply = mine.first().reply;
        // "all" is still set from the request above; only the reply id has changed. This failure
        // is part of the seed and is the expected result.
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_reply, one).result, 500);
        // Without "all" it answers as the post does.
        one.all = false;
        // The same reply is answered normally here, which ties the 500 to the whole fetch and not
        // to the reply itself.
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_reply, one).result, 0);
    }

    void likesAndNotices()
    {
        post_feed_like_Arg like;
        like.feed = kSeedPost;
        QCOMPARE(answer(*client_, &Zentroapi::post_feed_like, like).result, 0);
        get_feed_Ret r = detail(kSeedPost);
        QVERIFY(r.feedInfo.liked);
        // The seeded like and the demo user's; the list of likers below has to agree with the
        // counter.
        QCOMPARE(r.feedInfo.likecount, 2);
        QCOMPARE(r.likes.size(), 2);
        QVERIFY(TypesOf(demo_->events().queued(1002)).contains("feed.like"));

        const qint64 firstReply = r.replies.first().reply;
        post_feed_likereply_Arg likeReply;
        likeReply.reply = firstReply;
        QCOMPARE(answer(*client_, &Zentroapi::post_feed_likereply, likeReply).result, 0);
        get_feed_replylikes_Arg likers;
        likers.reply = firstReply;
        const get_feed_replylikes_Ret who = answer(*client_, &Zentroapi::get_feed_replylikes, likers);
        // The demo user's like is the only one, so the count also shows that this reply had none
        // before.
        QCOMPARE(who.cnt, 1);
        QVERIFY(who.liked);
        QCOMPARE(who.users.value(0).user, kDemoId);
        delete_feed_likereply_Arg unlikeReply;
        unlikeReply.reply = firstReply;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed_likereply, unlikeReply).result, 0);
        // No reply was added meanwhile and liking does not reorder them, so the first one is still
        // the reply just unliked.
        QVERIFY(!detail(kSeedPost).replies.first().liked);

        delete_feed_like_Arg unlike;
        unlike.feed = kSeedPost;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed_like, unlike).result, 0);
        QVERIFY(!detail(kSeedPost).feedInfo.liked);
        get_feed_likes_Arg postLikers;
        postLikers.feed = kSeedPost;
        // Back to the seed's single like: withdrawing one's own leaves the others' in place.
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_likes, postLikers).cnt, 1);
    }

    void noticesOfOthers()
    {
        // Another member answers the demo user's post: the demo user's notice list shows it.
        const qint64 id = post(kDesktopGroup, "Who reviews the patch?");
        qint64 parent = 0;
        // client_ acts for the demo user alone, so what other members do is written straight into
        // the store behind the routes.
        auto* routes = demo_->findChild<DemoFeedRoutes*>();
        QVERIFY(routes);
        const qint64 reply = routes->store().addReply(id, 1003, 0, "I do.", {}, {}, {}, &parent);
        QVERIFY(reply != 0);
        // Made after the reply, so that its notice is the newer one and stands at index 0 below.
        QVERIFY(routes->store().setLike(id, 1011, true));
        get_inform_feeds_Arg arg;
        // Larger than the 18 notices expected, so that a single page holds them all.
        arg.pageSize = 30;
        arg.direction = 0;
        arg.team = kTeam;
        get_inform_feeds_Ret notices = answer(*client_, &Zentroapi::get_inform_feeds, arg);
        QCOMPARE(notices.result, 0);
        // The seed's own notices follow the two new ones.
        QCOMPARE(notices.notis.size(), 2 + kSeededNotices);
        QCOMPARE(notices.notis.at(0).type, 2); // like, newest first
        QCOMPARE(notices.notis.at(0).user, qint64(1011));
        QCOMPARE(notices.notis.at(1).type, 1); // reply
        QCOMPARE(notices.notis.at(1).reply, reply);
        QCOMPARE(notices.notis.at(1).feeduser, kDemoId);
        // Status 1 is an unread notice; it becomes 2 once the post has been read.
        QCOMPARE(notices.notis.at(1).status, 1);
        // Newer than the reply's notice: the like's.
        arg.direction = 2;
        arg.startNoti = notices.notis.at(1).noti;
        QCOMPARE(answer(*client_, &Zentroapi::get_inform_feeds, arg).notis.size(), 1);

        // Reading the post reads its notices; deleting the read ones leaves none.
        detail(id);
        arg.direction = 0;
        // The start left over from the "newer" request has to go back to 0 to get the newest page
        // again.
        arg.startNoti = 0;
        notices = answer(*client_, &Zentroapi::get_inform_feeds, arg);
        QCOMPARE(notices.notis.at(0).status, 2);
        delete_inform_feeds_Arg drop;
        // Limits the deletion to notices already read, so the unread ones must survive it.
        drop.read = 1;
        drop.team = kTeam;
        QCOMPARE(answer(*client_, &Zentroapi::delete_inform_feeds, drop).result, 0);
        notices = answer(*client_, &Zentroapi::get_inform_feeds, arg);
        // On an empty list the loop below would pass without checking anything, so some unread
        // notices must be left.
        QVERIFY(!notices.notis.isEmpty());
        for (const noti_info& n : qAsConst(notices.notis))
            QVERIFY(n.status != 2);
    }

    void bookmarks()
    {
        put_feed_bookmark_Arg mark;
        mark.team = kTeam;
        mark.feed = 9001;
        mark.state = 1;
        const put_feed_bookmark_Ret first = answer(*client_, &Zentroapi::put_feed_bookmark, mark);
        QCOMPARE(first.result, 0);
        QVERIFY(first.bookmark != 0);
        mark.feed = 9003;
        const put_feed_bookmark_Ret second = answer(*client_, &Zentroapi::put_feed_bookmark, mark);
        // Bookmark ids grow with each mark, and they, not post ids, are what the list below is
        // sorted and paged by.
        QVERIFY(second.bookmark > first.bookmark);
        QCOMPARE(detail(9001).feedInfo.bookmark, first.bookmark);

        get_feeds_bookmark_Arg list;
        list.pageSize = 10;
        list.direction = 0;
        list.team = kTeam;
        // Newest bookmark first, whatever the posts' own order; the seed's two come last.
        QCOMPARE(idsOf(answer(*client_, &Zentroapi::get_feeds_bookmark, list).feeds),
                 (QVector<qint64> { 9003, 9001, 8915, 8929 }));
        list.direction = 1;
        // The start is a bookmark id and is exclusive, so the page older than the second mark
        // begins with 9001.
        list.startBookmark = second.bookmark;
        QCOMPARE(idsOf(answer(*client_, &Zentroapi::get_feeds_bookmark, list).feeds),
                 (QVector<qint64> { 9001, 8915, 8929 }));
        list.direction = 2;
        list.startBookmark = first.bookmark;
        QCOMPARE(idsOf(answer(*client_, &Zentroapi::get_feeds_bookmark, list).feeds),
                 QVector<qint64> { 9003 });
        // Newer ones reach the list oldest first, to be put on top one by one.
        list.startBookmark = 1;
        QCOMPARE(idsOf(answer(*client_, &Zentroapi::get_feeds_bookmark, list).feeds),
                 (QVector<qint64> { 8915, 9001, 9003 }));

        mark.state = 0;
        // The request still names 9003 from the second mark. State 0 takes the mark away, and the
        // answer's bookmark id of 0 says that none is left.
        QCOMPARE(answer(*client_, &Zentroapi::put_feed_bookmark, mark).bookmark, qint64(0));
        list.direction = 0;
        list.startBookmark = 0;
        QCOMPARE(idsOf(answer(*client_, &Zentroapi::get_feeds_bookmark, list).feeds),
                 (QVector<qint64> { 9001, 8915, 8929 }));
    }

    void shortForms()
    {
        get_feed_summary_Arg summary;
        summary.feed = kSeedPost;
        const get_feed_summary_Ret s = answer(*client_, &Zentroapi::get_feed_summary, summary);
        QCOMPARE(s.result, 0);
        QCOMPARE(s.user, qint64(1002));
        QCOMPARE(s.feedgroup, kDesktopGroup);
        QCOMPARE(s.team, kTeam);

        get_feed_search_Arg search;
        search.team = kTeam;
        search.pageSize = 20;
        search.query = "release";
        const get_feed_search_Ret hits = answer(*client_, &Zentroapi::get_feed_search, search);
        QCOMPARE(hits.feeds.size(), 1);
        QCOMPARE(hits.feeds.at(0).feed, kSeedPost);
        QCOMPARE(hits.feeds.at(0).team, kTeam);

        get_tag_feeds_Arg tags;
        // Unlike the other lookups here this one goes to team 2, so the post found belongs to the
        // research group.
        tags.team = 2;
        tags.pageSize = 20;
        tags.feed = 90;
        const get_tag_feeds_Ret tagged = answer(*client_, &Zentroapi::get_tag_feeds, tags);
        QCOMPARE(tagged.feeds.size(), 1);
        QCOMPARE(tagged.feeds.at(0).feed, qint64(9004));
        QCOMPARE(tagged.feeds.at(0).feedgroup, kResearchGroup);

        // A one-letter search in the detail view is refused: the post comes without it.
        const get_feed_Ret r = detail(kSeedPost, "x");
        QCOMPARE(r.result, 0);
        // The call succeeds all the same; the emptied query in the request that comes back with
        // the answer is the sign that the search was dropped.
        QVERIFY(r.arg.query.isEmpty());
        QCOMPARE(r.feedInfo.feed, kSeedPost);
    }

    // The seeded markup that points at the service names its real address.
    void hostilePostPointsHere()
    {
        const get_feed_Ret r = detail(9101);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.feedInfo.type, 2);
        get_feed_markup_Arg arg;
        arg.feed = 9101;
        const QString markup = answer(*client_, &Zentroapi::get_feed_markup, arg).markup;
        // Both checks are needed: no placeholder may be left over, and the address put in its
        // place must be the one this running service answers on.
        QVERIFY(!markup.contains(QLatin1String("{service}")));
        QVERIFY(markup.contains(service_->url().toString() + QLatin1String("/demo/probe/script.js")));
    }

    // A markup post's "content" is its plain text in the lists and in the
    // post itself (tag tokens kept, scripts gone); its markup route keeps
    // the markup.
    void markupPostContentIsPlainText()
    {
        const qint64 id = post(kDesktopGroup, "first");
        put_feed_Arg change;
        change.feed = id;
        change.contentFormat = 2;
        change.content
            = "<p>Ask <b>@{1002}</b> about #{90}&nbsp;&amp; the <a href=\"https://zentro.example/\">plan</a>"
              "</p><script>alert('x')</script><p>Second &lt;line&gt;</p>";
        QCOMPARE(answer(*client_, &Zentroapi::put_feed, change).result, 0);
        // Traced from the markup above: the b and a tags go but their text stays, &nbsp;&amp;
        // turns into a space and "&", the paragraph end becomes a line break, the script goes with
        // its text, and &lt;line&gt; is decoded to <line>, which is text here and not a tag.
        const QString plain = QStringLiteral("Ask @{1002} about #{90} & the plan\nSecond <line>");
        const get_feed_Ret whole = detail(id);
        QCOMPARE(whole.feedInfo.type, 2);
        QCOMPARE(whole.feedInfo.content, plain);
        // Without this flag the loop would pass unnoticed if the post were not on the page at all.
        bool listed = false;
        for (const feed_info& f : page(10, 0, 0).feeds) {
            if (f.feed == id) {
                listed = true;
                QCOMPARE(f.content, plain);
            }
        }
        QVERIFY(listed);
        get_feed_markup_Arg markup;
        markup.feed = id;
        // The stored markup comes back unchanged, script included; stripping affects only the
        // plain text shown in "content".
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_markup, markup).markup, change.content);
        delete_feed_Arg remove;
        remove.feed = id;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed, remove).result, 0);
    }

    // A group whose writing is its managers' refuses the others with 403:
    // posts by its "write", replies by its "replywrite".
    void managersOnlyGroups()
    {
        DemoFeedGroupStore* groups = demo_->findChild<DemoFeedGroupRoutes*>()->store();
        // Sent by hand because post would turn the refusal into 0 and the 403 could not be
        // checked.
        const post_feed_Ret refused = [this] {
            post_feed_Arg arg;
            arg.team = kTeam;
            arg.feedgroup = kManagersGroup;
            arg.content = "Not mine to say";
            return answer(*client_, &Zentroapi::post_feed, arg);
        }();
        QCOMPARE(refused.result, 403);
        // Adds the demo user next to 1004, so the same kind of post that was just refused is now
        // accepted.
        QCOMPARE(groups->setManagers(kManagersGroup, 1004, { 1004, kDemoId }), DemoFeedGroupStore::Ok);
        const qint64 id = post(kManagersGroup, "Now a manager");
        QVERIFY(id != 0);

        post_feed_reply_Arg reply;
        reply.team = kTeam;
        reply.feed = id;
        reply.content = "First!";
        QCOMPARE(answer(*client_, &Zentroapi::post_feed_reply, reply).result, 0);
        // With "replywrite" at 2, replying is for managers; at 1, set further down, other members
        // may reply again. The same reply request is sent in each state, so only the group's
        // settings and managers decide the outcome.
        QCOMPARE(groups->setBase(kManagersGroup, 1004, QJsonObject { { "replywrite", 2 } }), DemoFeedGroupStore::Ok);
        QCOMPARE(answer(*client_, &Zentroapi::post_feed_reply, reply).result, 0); // still a manager
        QCOMPARE(groups->setManagers(kManagersGroup, 1004, { 1004 }), DemoFeedGroupStore::Ok);
        QCOMPARE(answer(*client_, &Zentroapi::post_feed_reply, reply).result, 403);
        // Two replies were accepted so far; the refused one must not have been stored.
        QCOMPARE(detail(id).replies.size(), 2);

        QCOMPARE(groups->setBase(kManagersGroup, 1004, QJsonObject { { "replywrite", 1 } }), DemoFeedGroupStore::Ok);
        QCOMPARE(answer(*client_, &Zentroapi::post_feed_reply, reply).result, 0);
        delete_feed_Arg remove;
        remove.feed = id;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feed, remove).result, 0); // the author's, as before
    }

    void signedOutIsRefused()
    {
        // The tokens are set on the class and not on client_, so they replace the sign-in for the
        // calls that follow. As the last slot declared, this one has no later slot to disturb.
        Zentroapi::SetTokens("Bearer", "stale", "stale", 3600);
        QCOMPARE(page(10, 0, 0).result, 401);
    }
};

// The moc file is included after it because a Q_OBJECT class defined in a source file needs its
// generated code in the same translation unit.
ZENTRO_TEST_MAIN(TestDemoFeeds)
#include "tst_demofeeds.moc"
