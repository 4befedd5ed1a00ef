// Feed reading: pages of posts and of bookmarked posts, one post with its
// replies, likes and readers, pages and counts of replies, one reply, the
// short forms (summaries, markup, search hits, "#" completion) and the feed
// notifications.

#include "api/ApiCall.h"
#include "api/ApiReply.h"
#include "api/JsonFields.h"
#include "api/ReplyObjects.h"
#include "api/records/feed_response_records.h"
#include "common/TraceLog.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <algorithm>

namespace {

// The attachments of a post or a reply; the caller stamps their owners.
void readFiles(const QJsonValue& value, QVector<file_info>& files)
{
    // A value that is missing or not an array turns into an empty array here, so the post simply
    // ends up with no files.
    const QJsonArray list = value.toArray();
    files.resize(list.size());
    // The iterator is taken after the resize, which may move the storage. An element that is not
    // an object is read as an empty one and keeps its slot, so positions match the reply's list.
    auto file = files.begin();
    for (const QJsonValue& v : list)
        ReadFileObject(v.toObject(), *file++, FileCreated);
}

// The same from a scanner: most posts have none, and an empty list costs nothing.
void scanFiles(JsonScanner& s, QVector<file_info>& files)
{
    // Emptied before the test, so a value that cannot be entered as an array leaves no files
    // rather than old ones.
    files.clear();
    if (!s.EnterArray())
        return;
    while (s.NextElement()) {
        // The blank record goes in first and is filled in place. Each element is turned into a
        // JSON value so that the same ReadFileObject serves both readers.
        files.append(file_info());
        ReadFileObject(s.ReadValue().toObject(), files.last(), FileCreated);
    }
}

void stampFiles(QVector<file_info>& files, qint64 feed, qint64 feedgroup, qint64 reply)
{
    // The owners are not asked of the file objects, which are read with FileCreated alone. A reply
    // of 0 marks a file that belongs to the post itself. Call this only once the owner's ids are
    // final, as they are copied, not looked up later.
    for (file_info& file : files) {
        file.feed = feed;
        file.feedgroup = feedgroup;
        file.reply = reply;
    }
}

using FeedFields = JsonFields<feed_info>;
using FF = FeedFields::Field;

// The three common rules in both forms: an id, a whole int, the number 1.
#define FEED_ID(key, member)                                                                                 \
    FF::Read(                                                                                                \
        key, [](const QJsonValue& v, feed_info& f) { f.member = IdReading(v); },                             \
        [](JsonScanner& s, feed_info& f) { f.member = IdReading(s); })
// In the object form a fraction or a string gives the default: 3.5 and "3" both read as 0.
#define FEED_INT(key, member)                                                                                \
    FF::Read(                                                                                                \
        key, [](const QJsonValue& v, feed_info& f) { f.member = v.toInt(0); },                               \
        [](JsonScanner& s, feed_info& f) { f.member = StrictIntValue(s, 0); })
#define FEED_ONE(key, member)                                                                                \
    FF::Read(                                                                                                \
        key, [](const QJsonValue& v, feed_info& f) { f.member = v.toDouble() == 1.0; },                      \
        [](JsonScanner& s, feed_info& f) { f.member = FlagReading(s); })

// Every key of a post, read in one pass over its object; what a call does not
// read is put back after the pass (see readFeed), which costs less than a
// second lookup of the keys it does read.
const FeedFields kFeed {
    FEED_ID("feed", feed),
    FEED_INT("type", type),
    FEED_ID("user", user),
    FEED_ONE("push", push),
    FEED_INT("len", len),
    FF::Text("content", &feed_info::content),
    FEED_ONE("removable", removable),
    FEED_ONE("liked", liked),
    FEED_ID("bookmark", bookmark),
    FF::Text("tagfeeds", &feed_info::tagfeeds),
    FF::Text("tagusers", &feed_info::tagusers),
    FEED_INT("replycount", replycount),
    FEED_INT("readcount", readcount),
    FEED_INT("likecount", likecount),
    FEED_INT("filecount", filecount),
    FEED_INT("mediacount", mediacount),
    FEED_ID("feedgroup", feedgroup),
    FF::Text("groupname", &feed_info::groupname),
    FEED_ID("team", team),
    FEED_ID("created", created),
    FF::Read(
        "files", [](const QJsonValue& v, feed_info& f) { readFiles(v, f.files); },
        [](JsonScanner& s, feed_info& f) { scanFiles(s, f.files); }),
    FF::Read("vote", [](const QJsonValue& v, feed_info& f) { ReadVoteSummary(v, f.vote); }),
};

#undef FEED_ID
#undef FEED_INT
#undef FEED_ONE

// What a call reads of a post beyond the keys every post list reads.
enum FeedPart : unsigned { WithVote = 1u << 0, WithReadCount = 1u << 1, IdFromRequest = 1u << 2 };

// One post object; with IdFromRequest its id is the requested one, already in `f`.
void readFeed(const QJsonObject& o, feed_info& f, unsigned parts)
{
    // Kept aside because the table has an entry for "feed", so the pass can overwrite the id the
    // caller put there. If 12 was asked for, the post leaves here as 12 whatever the object says.
    const qint64 requested = f.feed;
    kFeed.Read(o, f);
    if (parts & IdFromRequest)
        f.feed = requested;
    // The table reads the key for any caller, so a list that does not offer read counts has to
    // drop it: a readcount of 9 in the object becomes 0.
    if (!(parts & WithReadCount))
        f.readcount = 0;
    // The reset is needed only if the object had the key. This relies on `f` coming in with a
    // blank vote, as the freshly resized lists and the reply record do.
    if (!(parts & WithVote) && o.contains(QLatin1String("vote")))
        f.vote = vote_info();
    // This waits for the end of the pass, since "len" and "content" may stand in either order in
    // the object.
    f.isTruncated = IsCutShort(f.content, f.len);
    // Stamping comes last so that the files get the restored id and the group the pass has just
    // read.
    stampFiles(f.files, f.feed, f.feedgroup, 0);
}

void readFeedList(const QJsonObject& reply, QVector<feed_info>& feeds, unsigned parts)
{
    // The parts are the same for a whole page. Each slot is filled in place, and an element that
    // is not an object still takes up a slot.
    const QJsonArray list = ReadArray(reply, "feeds");
    feeds.resize(list.size());
    auto feed = feeds.begin();
    for (const QJsonValue& v : list)
        readFeed(v.toObject(), *feed++, parts);
}

// A page of posts with their votes, from a scanner: what readFeedList reads with WithVote.
void scanFeedPage(JsonScanner& s, QVector<feed_info>& feeds)
{
    // The first callback empties the list, the second takes one element of "feeds" at a time, so
    // the page is never held as a JSON tree.
    ScanListAt(
        s, { "feeds" }, [&feeds] { feeds.clear(); },
        [&feeds](JsonScanner& element) {
            // Appended before the element is known to be an object, so a stray value leaves a
            // blank post, just as the resized list in readFeedList does. The reference to it holds
            // only until the next append and must not be kept.
            feeds.append(feed_info());
            feed_info& f = feeds.last();
            if (element.EnterObject())
                kFeed.Read(element, f);
            // These three steps repeat the end of readFeed for a caller that wants votes but not
            // read counts. A change to one form has to be made in the other, or the same post
            // would read differently by the two ways.
            f.readcount = 0;
            f.isTruncated = IsCutShort(f.content, f.len);
            stampFiles(f.files, f.feed, f.feedgroup, 0);
        });
}

using ReplyFields = JsonFields<reply_info>;
using RF = ReplyFields::Field;

// Every key of a reply inside a post, in one pass.
const ReplyFields kReply {
    RF::Read("reply", [](const QJsonValue& v, reply_info& r) { r.reply = IdReading(v); }),
    RF::Read("parent", [](const QJsonValue& v, reply_info& r) { r.parent = IdReading(v); }),
    RF::Read("user", [](const QJsonValue& v, reply_info& r) { r.user = IdReading(v); }),
    RF::Read("len", [](const QJsonValue& v, reply_info& r) { r.len = v.toInt(0); }),
    RF::Text("content", &reply_info::content),
    RF::Read("removable", [](const QJsonValue& v, reply_info& r) { r.removable = v.toDouble() == 1.0; }),
    RF::Read("contain", [](const QJsonValue& v, reply_info& r) { r.contain = v.toDouble() == 1.0; }),
    RF::Read("liked", [](const QJsonValue& v, reply_info& r) { r.liked = v.toDouble() == 1.0; }),
    RF::Read("likecount", [](const QJsonValue& v, reply_info& r) { r.likecount = v.toInt(0); }),
    RF::Text("tagfeeds", &reply_info::tagfeeds),
    RF::Text("tagusers", &reply_info::tagusers),
    RF::Read("created", [](const QJsonValue& v, reply_info& r) { r.created = IdReading(v); }),
    RF::Read("files", [](const QJsonValue& v, reply_info& r) { readFiles(v, r.files); }),
};

// A reply inside a post, or (not whole) an entry of a reply page, which
// carries no parent, marks, like count or files whatever its object holds.
void readReply(const QJsonObject& o, reply_info& r, bool whole, qint64 feed, qint64 feedgroup)
{
    // The entry must come in blank: a key the object lacks is not sure to reset its member.
    // Callers pass a fresh slot or clear the record they use again.
    kReply.Read(o, r);
    r.isTruncated = IsCutShort(r.content, r.len);
    if (whole) {
        // The reply's own id is known only after the pass, so its files are stamped here and not
        // while they are read.
        stampFiles(r.files, feed, feedgroup, r.reply);
        return;
    }
    // The table reads these keys if they are there, so a page entry has them put back to their
    // blank values by hand. A new key in the table that a page should not carry needs a line here
    // too.
    r.parent = 0;
    r.contain = false;
    r.liked = false;
    r.likecount = 0;
    r.files = QVector<file_info>();
}

void readPeople(const QJsonValue& value, QVector<people_info>& people)
{
    // As with the files, a missing or wrongly typed value gives an empty list, and the list's size
    // follows the JSON array even if an element is no object.
    const QJsonArray list = value.toArray();
    people.resize(list.size());
    auto person = people.begin();
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        person->user = ReadIdKey(o, "user");
        person->created = ReadIdKey(o, "created");
        ++person;
    }
}

// The page calls' log line names the direction, and is left out for others.
void logDirection(ApiRequest& r, int direction)
{
    // The direction is the index: 0 is current, 1 past and 2 recent. The range test keeps the
    // lookup inside the three words; a direction of 3 or -1 is still sent in the path, only
    // without a log detail.
    static const char* const kWords[] = { "current", "past", "recent" };
    if (direction >= 0 && direction < 3)
        r.LogDetail(QLatin1String(kWords[direction]));
}

template<class Arg> void addFileQuery(ApiRequest& r, const Arg& arg)
{
    // Zero and empty are the unset marks here, so a caller cannot ask for filecount=0: it reads as
    // no filter.
    if (arg.filecount != 0)
        r.Query("filecount", qint64(arg.filecount));
    if (!arg.filetype.isEmpty())
        r.Query("filetype", arg.filetype);
}

void addId(ApiRequest& r, const char* key, qint64 id)
{
    // Zero means the caller gave no id, and the key is left away. Others are written unsigned, so
    // an id stored as -1 would go out as 18446744073709551615.
    if (id != 0)
        r.Query(key, QString::number(quint64(id)));
}

// Who liked a post or a reply: the signed-in user among them or not.
template<class Ret> void readLikes(const QJsonObject& reply, Ret* record)
{
    // The total has its own key and is not taken from the length of the user list, which may be
    // just one page of it. Both record types that come here need cnt, liked and users.
    record->cnt = ReadStrictInt(reply, "cnt");
    record->liked = ReadFlag(reply, "liked");
    readPeople(reply.value(QLatin1String("users")), record->users);
}

} // namespace

// ---------------------------------------------------------------- pages of posts

bool Zentroapi::get_feeds(get_feeds_Arg& arg, void* userData, void (*callback)(void*, get_feeds_Ret*))
{
    // Page size, direction and start are positional: 30 posts in direction 2 with startFeed 500
    // give /v3/feeds/30/2/500.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feeds/%1/%2/%3",
                         { Seg(quint64(arg.pageSize)), Seg(arg.direction), Seg(arg.startFeed) }));
    // Team, group and user narrow the page independently; each one left at 0 drops out of the
    // query.
    addId(r, "team", arg.team);
    addId(r, "group", arg.group);
    addId(r, "user", arg.user);
    addFileQuery(r, arg);
    logDirection(r, arg.direction);
    return Send<&Zentroapi::get_feeds, &Zentroapi::get_feeds_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feeds_finished(JsonScanner& reply, get_feeds_Ret* record)
{
    scanFeedPage(reply, record->feeds);
    // Direction 2 is the one logged as "recent". Its page is put in rising id order, so 9, 7, 8
    // becomes 7, 8, 9; the other directions keep the order of the reply.
    if (record->arg.direction == 2) {
        // Ids are compared unsigned, as they are sent. A signed compare would put an id with its
        // top bit set in front of the small ones.
        std::sort(record->feeds.begin(), record->feeds.end(),
                  [](const feed_info& a, const feed_info& b) { return quint64(a.feed) < quint64(b.feed); });
    }
}

bool Zentroapi::get_feeds_bookmark(get_feeds_bookmark_Arg& arg, void* userData,
                                   void (*callback)(void*, get_feeds_bookmark_Ret*))
{
    // The page starts from a bookmark id, not from a post id, unlike the page of get_feeds.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feeds/bookmark/%1/%2/%3",
                         { Seg(quint64(arg.pageSize)), Seg(arg.direction), Seg(arg.startBookmark) }));
    addId(r, "team", arg.team);
    addFileQuery(r, arg);
    logDirection(r, arg.direction);
    return Send<&Zentroapi::get_feeds_bookmark, &Zentroapi::get_feeds_bookmark_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_feeds_bookmark_finished(const QJsonObject& reply, get_feeds_bookmark_Ret* record)
{
    // No parts are asked for, so votes and read counts are blank in this list even if the service
    // sends them. The order is handled by position and not by feed id, because the page runs along
    // bookmarks.
    readFeedList(reply, record->feeds, 0);
    // Newer bookmarks come oldest last: reversed, they stand as the list shows them.
    if (record->arg.direction == 2)
        std::reverse(record->feeds.begin(), record->feeds.end());
}

// ---------------------------------------------------------------- one post and its replies

bool Zentroapi::get_feed(get_feed_Arg& arg, void* userData, void (*callback)(void*, get_feed_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/feed/%1", { Seg(arg.feed) }));
    // Trimmed before the test, so a query of spaces alone asks for the plain post.
    const QString words = arg.query.trimmed();
    if (!words.isEmpty())
        r.Query("query", words).PrivateQuery();
    // The answer goes to get_feed_answered first, which may ask again; otherwise it passes the
    // answer on to the usual parser, and get_feed_finished reads the post.
    r.parser = &Zentroapi::get_feed_answered;
    return Send<&Zentroapi::get_feed, &Zentroapi::get_feed_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feed_answered(Zentroapi* client, QNetworkReply* reply, ApiReply* companion)
{
    // The companion holds the record by its base type. The cast holds because only get_feed sets
    // this parser.
    auto* record = static_cast<get_feed_Ret*>(companion->record);
    // A second try is made only if words were given, the request did not time out, and the HTTP
    // status is 400. Other answers go straight to the usual parser below.
    if (!record->arg.query.isEmpty() && !record->timedOut
        && reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 400) {
        int result = 0;
        // The body is peeked at, not read, so the bytes are still in the reply when StandardParser
        // needs them further down.
        const QJsonObject object = QJsonDocument::fromJson(reply->peek(reply->bytesAvailable())).object();
        // The HTTP status alone does not decide: the classification of the body must also end in
        // 400 before the words are blamed.
        if (ClassifyReply(QStringLiteral("Zentroapi::get_feed_finished"), object, reply, false,
                          companion->accepted, result)
            && result == 400) {
            // The service would not search the post for these words: it is shown without them.
            get_feed_Arg again = record->arg;
            // The copied argument still carries the first request's count, so the new request
            // starts from 0.
            again.requestCount = 0;
            // Without words the second answer fails the test at the top, so there is at most one
            // repeat and no loop.
            again.query.clear();
            using Callback = void (*)(void*, get_feed_Ret*);
            // The stored callback is cast back to the exact type get_feed was given. Once the
            // second request is under way this method returns without parsing, so the caller is
            // told once, by that request, and not also of the refused one.
            if (client->get_feed(again, companion->userData, reinterpret_cast<Callback>(companion->callback)))
                return;
            // The second request could not start: the caller hears of the first answer.
        }
    }
    StandardParser(client, reply, companion);
}

void Zentroapi::get_feed_finished(const QJsonObject& reply, get_feed_Ret* record)
{
    feed_info& feed = record->feedInfo;
    // Set before the read, because IdFromRequest keeps the id it finds in the record rather than
    // the one in the reply.
    feed.feed = record->arg.feed;
    // A single post is the one place here that keeps both the votes and the read count.
    readFeed(reply, feed, WithVote | WithReadCount | IdFromRequest);
    // The replies come after the post, since their files are stamped with the post's id and group.
    const QJsonArray replies = ReadArray(reply, "replies");
    record->replies.resize(replies.size());
    auto entry = record->replies.begin();
    for (const QJsonValue& v : replies)
        readReply(v.toObject(), *entry++, true, feed.feed, feed.feedgroup);
    readPeople(reply.value(QLatin1String("likes")), record->likes);
    readPeople(reply.value(QLatin1String("reads")), record->reads);
}

bool Zentroapi::get_feed_replies(get_feed_replies_Arg& arg, void* userData,
                                 void (*callback)(void*, get_feed_replies_Ret*))
{
    // Four positional elements: post 12, page size 20, direction 1 and startReply 90 give
    // /v3/feed/replies/12/20/1/90.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feed/replies/%1/%2/%3/%4",
                         { Seg(arg.feed), Seg(arg.pageSize), Seg(arg.direction), Seg(arg.startReply) }));
    return Send<&Zentroapi::get_feed_replies, &Zentroapi::get_feed_replies_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::get_feed_replies_finished(const QJsonObject& reply, get_feed_replies_Ret* record)
{
    const QJsonArray replies = ReadArray(reply, "replies");
    record->replies.reserve(replies.size());
    // One record serves the whole loop and is copied into the list, which is why it has to be
    // cleared between entries.
    reply_info scratch;
    for (const QJsonValue& v : replies) {
        // Nothing of the previous entry may stand in the next.
        scratch.Clear();
        // As a page entry is not whole, readReply returns before it stamps files. The post id and
        // the 0 for the group therefore have no effect here.
        readReply(v.toObject(), scratch, false, record->arg.feed, 0);
        record->replies.append(scratch);
    }
}

bool Zentroapi::get_feed_replies_count(get_feed_replies_count_Arg& arg, void* userData,
                                       void (*callback)(void*, get_feed_replies_count_Ret*))
{
    // Post 0 is refused before a request is built, so nothing is sent and this method does not
    // call the callback.
    if (arg.feed == 0)
        return false;
    QString path = ApiPath("/v3/feed/replies/count/%1", { Seg(arg.feed) });
    // The extra id lengthens the path only when set: post 12 gives /v3/feed/replies/count/12, and
    // with extraId 40 it gives /v3/feed/replies/count/12/40.
    if (arg.extraId != 0)
        path += ApiPath("/%1", { Seg(arg.extraId) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, path);
    // The parent is sent even when it is 0, so addId, which drops a zero, would not do here.
    r.Query("parent", QString::number(quint64(arg.parent)));
    return Send<&Zentroapi::get_feed_replies_count, &Zentroapi::get_feed_replies_count_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feed_replies_count_finished(const QJsonObject& reply, get_feed_replies_count_Ret* record)
{
    record->cnt = ReadStrictInt(reply, "cnt");
}

bool Zentroapi::get_feed_reply(get_feed_reply_Arg& arg, void* userData,
                               void (*callback)(void*, get_feed_reply_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/feed/reply/%1", { Seg(arg.reply) }));
    // The key is sent only to switch this on; false sends nothing rather than all=0.
    if (arg.all)
        r.Query("all", 1);
    return Send<&Zentroapi::get_feed_reply, &Zentroapi::get_feed_reply_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feed_reply_finished(const QJsonObject& reply, get_feed_reply_Ret* record)
{
    record->user = ReadIdKey(reply, "user");
    record->parent = ReadIdKey(reply, "parent");
    record->len = ReadCount(reply, "len");
    record->content = ReadText(reply, "content");
    // Content and length must both be in the record before this comparison.
    record->isTruncated = IsCutShort(record->content, record->len);
    // Unlike the replies inside a post, any value but 0 counts here.
    record->removable = ReadCount(reply, "removable") != 0;
    record->liked = ReadCount(reply, "liked") != 0;
    record->likecount = ReadCount(reply, "likecount");
    record->filecount = ReadCount(reply, "filecount");
    record->tagfeeds = ReadText(reply, "tagfeeds");
    record->tagusers = ReadText(reply, "tagusers");
    record->created = ReadIdKey(reply, "created");
    readFiles(reply.value(QLatin1String("files")), record->files);
    // The request sends only the reply's id. The post and group on these files are what the caller
    // put into the argument, so a caller that leaves them blank gets files with blank owners.
    stampFiles(record->files, record->arg.feed, record->arg.feedgroup, record->arg.reply);
}

bool Zentroapi::get_feed_reply_summary(get_feed_reply_summary_Arg& arg, void* userData,
                                       void (*callback)(void*, get_feed_reply_summary_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feed/reply/summary/%1/%2", { Seg(arg.feed), Seg(arg.reply) }));
    return Send<&Zentroapi::get_feed_reply_summary, &Zentroapi::get_feed_reply_summary_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feed_reply_summary_finished(const QJsonObject& reply, get_feed_reply_summary_Ret* record)
{
    // The ids of the post and the reply asked for are not read back; they stay in the record's
    // argument.
    record->user = ReadIdKey(reply, "user");
    record->len = ReadCount(reply, "len");
    record->content = ReadText(reply, "content");
    record->isTruncated = IsCutShort(record->content, record->len);
    record->joined = ReadFlag(reply, "joined");
    record->parent = ReadIdKey(reply, "parent");
    record->replyuser = ReadIdKey(reply, "replyuser");
    record->feeduser = ReadIdKey(reply, "feeduser");
    record->feedgroup = ReadIdKey(reply, "feedgroup");
    record->groupname = ReadText(reply, "groupname");
    record->team = ReadIdKey(reply, "team");
    record->created = ReadIdKey(reply, "created");
}

bool Zentroapi::get_feed_likes(get_feed_likes_Arg& arg, void* userData,
                               void (*callback)(void*, get_feed_likes_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feed/likes/%1/%2/%3", { Seg(arg.feed), Seg(arg.pageSize), Seg(arg.start) }));
    return Send<&Zentroapi::get_feed_likes, &Zentroapi::get_feed_likes_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feed_likes_finished(const QJsonObject& reply, get_feed_likes_Ret* record)
{
    // Likes of a post and of a reply have the same shape and share one reader, so a change to it
    // reaches both.
    readLikes(reply, record);
}

bool Zentroapi::get_feed_replylikes(get_feed_replylikes_Arg& arg, void* userData,
                                    void (*callback)(void*, get_feed_replylikes_Ret*))
{
    // A page size of 0 picks the short path, and the start is then dropped: reply 5 with start 40
    // gives /v3/feed/reply/likes/5, and with page size 20 it gives /v3/feed/reply/likes/5/20/40.
    const QString path = arg.pageSize != 0
        ? ApiPath("/v3/feed/reply/likes/%1/%2/%3", { Seg(arg.reply), Seg(arg.pageSize), Seg(arg.start) })
        : ApiPath("/v3/feed/reply/likes/%1", { Seg(arg.reply) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, path);
    return Send<&Zentroapi::get_feed_replylikes, &Zentroapi::get_feed_replylikes_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_feed_replylikes_finished(const QJsonObject& reply, get_feed_replylikes_Ret* record)
{
    readLikes(reply, record);
}

// ---------------------------------------------------------------- short forms

bool Zentroapi::get_feed_summary(get_feed_summary_Arg& arg, void* userData,
                                 void (*callback)(void*, get_feed_summary_Ret*))
{
    // The flag is a path element, so it is always written, as 1 or 0; leaving it out would give a
    // different path.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feed/summary/%1/%2", { Seg(arg.feed), Seg(arg.flag ? 1 : 0) }));
    return Send<&Zentroapi::get_feed_summary, &Zentroapi::get_feed_summary_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::get_feed_summary_finished(const QJsonObject& reply, get_feed_summary_Ret* record)
{
    record->user = ReadIdKey(reply, "user");
    record->type = ReadStrictInt(reply, "type");
    record->push = ReadFlag(reply, "push");
    record->len = ReadCount(reply, "len");
    record->content = ReadText(reply, "content");
    // Compared after both values are in the record, as in the other short forms.
    record->isTruncated = IsCutShort(record->content, record->len);
    record->feedgroup = ReadIdKey(reply, "feedgroup");
    record->groupname = ReadText(reply, "groupname");
    record->team = ReadIdKey(reply, "team");
    record->created = ReadIdKey(reply, "created");
}

bool Zentroapi::get_feed_markup(get_feed_markup_Arg& arg, void* userData,
                                void (*callback)(void*, get_feed_markup_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/feed/markup/%1", { Seg(arg.feed) }));
    return Send<&Zentroapi::get_feed_markup, &Zentroapi::get_feed_markup_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::get_feed_markup_finished(const QByteArray& body, get_feed_markup_Ret* record)
{
    // This handler takes the raw body because the answer is the text itself and not a JSON object.
    // Bytes that are not valid UTF-8 become replacement characters.
    record->markup = QString::fromUtf8(body);
    // An accepted answer without the text is no markup.
    if (body.isEmpty())
        record->result = -1;
}

bool Zentroapi::get_feed_search(get_feed_search_Arg& arg, void* userData,
                                void (*callback)(void*, get_feed_search_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/feed/search/%1/%2/%3",
                         { Seg(arg.team), Seg(quint64(arg.pageSize)), Seg(arg.startFeed) }));
    addId(r, "group", arg.group);
    addId(r, "user", arg.user);
    // An empty query is not refused, as it is in the file searches: the request goes out without
    // the key.
    if (!arg.query.isEmpty())
        r.Query("query", arg.query);
    // The search words are the user's own: the log gets their length.
    r.LogDetail(QStringLiteral("(query:%1 chars)").arg(arg.query.size())).PrivateQuery();
    return Send<&Zentroapi::get_feed_search, &Zentroapi::get_feed_search_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::get_feed_search_finished(const QJsonObject& reply, get_feed_search_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "feeds");
    // The list gets its full size first and is then filled in step with the JSON array, so the
    // iterator stays good through the loop.
    record->feeds.resize(list.size());
    auto hit = record->feeds.begin();
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        hit->feedgroup = ReadIdKey(o, "feedgroup");
        hit->groupname = ReadText(o, "groupname");
        hit->feed = ReadIdKey(o, "feed");
        hit->user = ReadIdKey(o, "user");
        hit->len = int(ReadCount(o, "len"));
        hit->content = ReadText(o, "content");
        hit->created = ReadIdKey(o, "created");
        // The count is read again instead of using hit->len, so the comparison works on the value
        // before it was narrowed to int.
        hit->isTruncated = IsCutShort(hit->content, ReadCount(o, "len"));
        // The entry is not asked for its team; the search runs within one team, so the requested
        // one is filled in.
        hit->team = record->arg.team;
        ++hit;
    }
}

bool Zentroapi::get_tag_feeds(get_tag_feeds_Arg& arg, void* userData,
                              void (*callback)(void*, get_tag_feeds_Ret*))
{
    // Four positional elements in the order team, page size, start and post. None is optional, so
    // a zero is written as it is.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/tag/feeds/%1/%2/%3/%4",
                         { Seg(arg.team), Seg(quint64(arg.pageSize)), Seg(arg.start), Seg(arg.feed) }));
    return Send<&Zentroapi::get_tag_feeds, &Zentroapi::get_tag_feeds_finished>(r, arg, userData, callback);
}

void Zentroapi::get_tag_feeds_finished(const QJsonObject& reply, get_tag_feeds_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "feeds");
    record->feeds.resize(list.size());
    auto hit = record->feeds.begin();
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        hit->feedgroup = ReadIdKey(o, "feedgroup"); // 0 when absent, not the fresh record's -1
        hit->groupname = ReadText(o, "groupname");
        hit->feed = ReadIdKey(o, "feed");
        hit->user = ReadIdKey(o, "user");
        hit->len = ReadStrictInt(o, "len");
        hit->content = ReadText(o, "content");
        // Here the length was read as an int to begin with, so the stored member can be compared
        // directly.
        hit->isTruncated = IsCutShort(hit->content, hit->len);
        ++hit;
    }
}

// ---------------------------------------------------------------- notifications

bool Zentroapi::get_inform_feeds(get_inform_feeds_Arg& arg, void* userData,
                                 void (*callback)(void*, get_inform_feeds_Ret*))
{
    // The 0 after "feeds" is a fixed part of the path; the numbered places begin behind it, with
    // the page size.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/inform/feeds/0/%1/%2/%3",
                         { Seg(arg.pageSize), Seg(arg.direction), Seg(arg.startNoti) }));
    addId(r, "team", arg.team);
    return Send<&Zentroapi::get_inform_feeds, &Zentroapi::get_inform_feeds_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::get_inform_feeds_finished(const QJsonObject& reply, get_inform_feeds_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "notis");
    record->notis.resize(list.size());
    auto noti = record->notis.begin();
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        // The iterator moves on right here, so the rest of the loop must use the reference.
        noti_info& n = *noti++;
        n.team = ReadIdKey(o, "team");
        n.feedgroup = ReadIdKey(o, "feedgroup");
        n.groupname = ReadText(o, "groupname");
        n.noti = ReadIdKey(o, "noti");
        // The type comes as text. A word the lookup does not know gives a negative number; the
        // record then keeps the type it was created with, and the entry stays in the list.
        const int type = NotiTypeFromText(ReadText(o, "type"));
        if (type >= 0)
            n.type = type;
        n.status = ReadStrictInt(o, "status");
        n.user = ReadIdKey(o, "user");
        n.len = ReadStrictInt(o, "len");
        n.content = ReadText(o, "content");
        n.isTruncated = IsCutShort(n.content, n.len);
        n.joincount = ReadStrictInt(o, "joincount");
        n.push = ReadFlag(o, "push");
        n.feed = ReadIdKey(o, "feed");
        n.feeduser = ReadIdKey(o, "feeduser");
        n.reply = ReadIdKey(o, "reply");
        n.parent = ReadIdKey(o, "parent");
        n.replyuser = ReadIdKey(o, "replyuser");
        n.created = ReadIdKey(o, "created");
    }
    // The same rule as for pages of posts: direction 2 is put in rising unsigned id order, here by
    // noti, and the other directions keep the reply's order.
    if (record->arg.direction == 2) {
        std::sort(record->notis.begin(), record->notis.end(),
                  [](const noti_info& a, const noti_info& b) { return quint64(a.noti) < quint64(b.noti); });
    }
}

bool Zentroapi::delete_inform_feeds(delete_inform_feeds_Arg& arg, void* userData,
                                    void (*callback)(void*, delete_inform_feeds_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/inform/feeds/0/%1", { Seg(arg.noti) }));
    // Left at -1 the key is not sent; 0 and 1 are both sent as values.
    if (arg.read != -1)
        r.Query("read", qint64(arg.read));
    addId(r, "team", arg.team);
    // Only 204, an answer without a body, counts as success. That is why Send gets no finishing
    // method here: there is nothing to read into the record.
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_inform_feeds>(r, arg, userData, callback);
}
