/*
 * Builds two kinds of answer, a page of many posts and one post with many replies, and registers
 * each with a callable that parses it into a new record through ParseAcceptedBody. The callables
 * return the number of complete entries, so a parse that drops ids or texts gives a lower figure.
 * initTestCase fills the shared bench_ first; after it Qt Test calls parse_data for the rows,
 * parse for each row and cleanupTestCase for the table. No window is needed, so the program runs
 * without a GUI application.
 */
#include "ParseBench.h"
#include "api/ApiBinding.h"
#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// One attachment whose id and type follow from i: even numbers are "normal", odd ones "image".
// Callers choose i with that in mind, as the media counters depend on it.
QJsonObject fileObject(int i)
{
    return QJsonObject {
        { "id", QStringLiteral("f%1").arg(i) },
        { "owner", 1001 },
        { "type", i % 2 ? "image" : "normal" },
        { "name", "shot.png" },
        { "size", 123456 },
        { "created", 1700000000 + i },
        { "thumbnail",
          QJsonObject {
              { "host", "thumbs.example" }, { "path", "/t/1" }, { "width", 320 }, { "height", 200 } } }
    };
}

// A page of posts as the service sends it: every post with its counters and
// texts, every third with two attachments, every seventh with a vote.
QByteArray feedPage(int count)
{
    QJsonArray feeds;
    for (int i = 0; i < count; ++i) {
        // Ids fall from the top of the page: with 1,000 posts they run from 900001000 down to
        // 900000001, so none is 0. The LL suffix makes the sum 64 bits wide.
        QJsonObject f {
            { "feed", 900000000LL + count - i },
            { "type", 1 },
            { "user", 1000 + i % 40 },
            { "push", 0 },
            { "len", 80 + i % 7 },
            { "content",
              QStringLiteral("Post %1 about the release plan, the checklist and who signs off").arg(i) },
            { "removable", i % 5 == 0 ? 1 : 0 },
            { "liked", i % 3 == 0 ? 1 : 0 },
            { "bookmark", 0 },
            { "tagfeeds", "" },
            { "tagusers", "1001|1002" },
            { "replycount", i % 9 },
            { "likecount", i % 11 },
            { "filecount", i % 3 == 0 ? 2 : 0 },
            { "mediacount", i % 3 == 0 ? 1 : 0 },
            { "feedgroup", 700 + i % 5 },
            { "groupname", "Desktop client" },
            { "team", 1 },
            { "created", 1700000000 + i }
        };
        QJsonArray files;
        // Numbers 2i and 2i + 1 keep the ids distinct across posts and give one normal file and
        // one image: post 3 has f6 and f7. This fits the filecount of 2 and mediacount of 1 set
        // above.
        if (i % 3 == 0)
            files = QJsonArray { fileObject(2 * i), fileObject(2 * i + 1) };
        // The array is present even when empty, while the vote key is left out unless i divides by
        // 7. Post 21 has both files and a vote, post 1 neither.
        f.insert("files", files);
        if (i % 7 == 0)
            f.insert("vote",
                     QJsonObject { { "voteSeq", 77 + i },
                                   { "userSeq", 1001 },
                                   { "title", "Lunch?" },
                                   { "endTime", 1700086400 },
                                   { "status", "ING" },
                                   { "voteOptionInfoList",
                                     QJsonArray { QJsonObject { { "optionType", "MULTI_CHOICE" },
                                                                { "status", "YES" } } } } });
        feeds.append(f);
    }
    return QJsonDocument(QJsonObject { { "feeds", feeds } }).toJson(QJsonDocument::Compact);
}

// One post with `count` replies, every fourth with an attachment, and as many likers and readers.
QByteArray heavyPost(int count)
{
    QJsonArray replies;
    QJsonArray people;
    for (int i = 0; i < count; ++i) {
        // Replies come in threes under one parent, and the first is its own: replies 500003,
        // 500004 and 500005 all name 500003.
        QJsonObject r { { "reply", 500000 + i },
                        { "parent", 500000 + i - i % 3 },
                        { "user", 1000 + i % 40 },
                        { "len", 40 },
                        { "content", QStringLiteral("Reply %1: tried it, works on my machine").arg(i) },
                        { "removable", 0 },
                        { "contain", 1 },
                        { "liked", i % 2 },
                        { "likecount", i % 4 },
                        { "tagfeeds", "" },
                        { "tagusers", "" },
                        { "created", 1700000000 + i } };
        // i divides by 4 here and so is even, which makes these attachments "normal" without
        // exception.
        if (i % 4 == 0)
            r.insert("files", QJsonArray { fileObject(i) });
        replies.append(r);
        // One list serves as both likers and readers. Its user ids do not repeat, unlike the reply
        // authors, who come from a pool of 40.
        people.append(QJsonObject { { "user", 1000 + i }, { "created", 1700000000 + i } });
    }
    // The three counters equal the lengths of the arrays sent with them.
    QJsonObject post { { "feed", 9002 },
                       { "type", 1 },
                       { "user", 1002 },
                       { "len", 11 },
                       { "content", "Release day" },
                       { "replycount", count },
                       { "readcount", count },
                       { "likecount", count },
                       { "feedgroup", 700 },
                       { "team", 1 },
                       { "created", 1700000000 },
                       { "replies", replies },
                       { "likes", people },
                       { "reads", people } };
    return QJsonDocument(post).toJson(QJsonDocument::Compact);
}

} // namespace

// A page of posts, and one post with its replies, read as the shared parser reads an accepted answer.
class BenchFeeds : public QObject
{
    Q_OBJECT
    ParseBench bench_;

private slots:
    void initTestCase()
    {
        // Each size yields one case of each kind. The bodies are made here, ahead of the parsing
        // they are used for.
        for (int n : { 1000, 10000 }) {
            bench_.Add("get_feeds", n, feedPage(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_feeds_Ret>();
                // Set before the parse, since the direction belongs to the request and the body
                // does not carry it.
                record->arg.direction = 1;
                ParseAcceptedBody<&Zentroapi::get_feeds_finished>(body, record.get());
                // Each post was written with an id, a content and a group name, so a complete
                // parse returns n.
                return int(
                    std::count_if(record->feeds.cbegin(), record->feeds.cend(), [](const feed_info& f) {
                        return f.feed != 0 && !f.content.isEmpty() && !f.groupname.isEmpty();
                    }));
            });
            bench_.Add("get_feed", n, heavyPost(n), [](const QByteArray& body) {
                const auto record = std::make_unique<get_feed_Ret>();
                // The same id as the feed in the body that heavyPost writes; the two must be
                // changed together.
                record->arg.feed = 9002;
                ParseAcceptedBody<&Zentroapi::get_feed_finished>(body, record.get());
                // Counts replies alone. Likers and readers add to the work of the parse but not to
                // this figure.
                return int(
                    std::count_if(record->replies.cbegin(), record->replies.cend(),
                                  [](const reply_info& r) { return r.reply != 0 && !r.content.isEmpty(); }));
            });
        }
    }

    void parse_data() { bench_.AddRows(); }
    // Runs once for each row that parse_data added, so one slot covers both answers in both sizes.
    void parse() { bench_.Run(); }
    void cleanupTestCase() { bench_.PrintTable(); }
};

QTEST_GUILESS_MAIN(BenchFeeds)
#include "bench_feeds.moc"
