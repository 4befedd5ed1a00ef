/*
 * Registers the HTTP routes through which a client reads and writes feed posts, replies, likes,
 * bookmarks and notices, and turns the feed store's records into JSON. The constructor fills the
 * store from the built-in seed and passes news of posts on to the colleague; after that, install
 * must run before a route can answer. A handler parses the path, query and body first, then asks
 * the store, which decides by the signed-in user what may be seen or changed. Paged lists share
 * pageOf, while postObject and replyObject shape posts and replies for several routes. All feed
 * data sits in m_store, so a write shows up in the next read.
 */
#include "DemoFeedRoutes.h"

#include "DemoColleague.h"
#include "DemoFeedGroupRoutes.h"
#include "DemoSeed.h"
#include "DemoService.h"
#include "DemoStorageRoutes.h"
#include "TestService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Counts Unicode code points, not the UTF-16 units QString::size() gives: an emoji outside the
// basic plane has size 2 but counts as 1 here. The length limits and every "len" use this measure,
// and head cuts by it, so the two can be compared.
int codePoints(const QString& text)
{
    return text.toUcs4().size();
}

// The first `count` characters, never half of a surrogate pair.
QString head(const QString& text, int count)
{
    // Cutting happens on whole code points; a plain left(count) on the QString could end between
    // the two halves of a pair.
    const QVector<uint> ucs4 = text.toUcs4();
    if (ucs4.size() <= count)
        return text;
    return QString::fromUcs4(ucs4.constData(), count);
}

// A markup post's words as the service lists them: the markup stripped
// (scripts and styles with their contents), entities read, tag tokens such
// as "@{..}" and "#{..}" kept. The markup itself has a route of its own.
QString plainOfMarkup(QString markup)
{
    // The dot must also match line breaks, or a script whose body runs over several lines would
    // survive the first two removals.
    const auto option
        = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    // The back reference makes a script end only at a script's closing tag, and the lazy match
    // stops at the first one. A greedy match would also swallow the words between two separate
    // scripts.
    markup.remove(QRegularExpression(QStringLiteral("<(script|style)\\b[^>]*>.*?</\\1\\s*>"), option));
    // What still has an opening tag here was never closed, so everything after it goes too. This
    // has to follow the removal of the closed ones; run first, it would take the text behind them
    // as well.
    markup.remove(QRegularExpression(QStringLiteral("<(script|style)\\b[^>]*>.*"), option));
    // Line ends have to be taken from the tags before the tags are dropped: "<p>a</p><p>b</p>"
    // becomes "a", a line break and "b", where plain stripping would give "ab". Blanks around the
    // tag go with it.
    markup.replace(
        QRegularExpression(QStringLiteral("\\s*<(br|/p|/div|/li|/tr|/h[1-6])\\b[^>]*>\\s*"), option),
        QStringLiteral("\n"));
    // Opening cell tags leave a space, so "<td>1</td><td>2</td>" reads "1 2" and not "12".
    markup.replace(QRegularExpression(QStringLiteral("<(td|th)\\b[^>]*>"), option), QStringLiteral(" "));
    markup.remove(QRegularExpression(QStringLiteral("<[^>]*>"), option));
    // Only spaces and tabs are squeezed, because the line breaks are still needed for the split
    // below. It runs before the entities are read, so two "&nbsp;" between words stay two spaces.
    markup.replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    // Entities, "&amp;" last so "&amp;lt;" stays "&lt;".
    QRegularExpression numeric(QStringLiteral("&#(x?)([0-9a-fA-F]+);"));
    // The numeric entities are replaced in place, so each match is searched for anew from a moving
    // offset instead of with an iterator over text that changes.
    QRegularExpressionMatch m;
    int from = 0;
    while ((m = numeric.match(markup, from)).hasMatch()) {
        bool ok = false;
        // The captured "x" picks the base: "&#65;" is read in base 10 and "&#x41;" in base 16, and
        // both give "A". Hex digits without the "x", as in "&#4A;", fail to parse and leave ok
        // false.
        const uint code = m.captured(2).toUInt(&ok, m.captured(1).isEmpty() ? 10 : 16);
        // Zero, a number above the last code point or one that cannot be parsed becomes an empty
        // string, so the entity vanishes from the text.
        const QString ch = ok && code > 0 && code <= 0x10FFFF ? QString::fromUcs4(&code, 1) : QString();
        markup.replace(m.capturedStart(), m.capturedLength(), ch);
        // The search goes on behind the inserted character, so this loop does not read its own
        // output as a new entity. With nothing inserted it resumes where the entity stood.
        from = m.capturedStart() + ch.size();
    }
    markup.replace(QLatin1String("&lt;"), QLatin1String("<"));
    markup.replace(QLatin1String("&gt;"), QLatin1String(">"));
    markup.replace(QLatin1String("&quot;"), QLatin1String("\""));
    markup.replace(QLatin1String("&apos;"), QLatin1String("'"));
    markup.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    markup.replace(QLatin1String("&amp;"), QLatin1String("&"));
    QStringList lines;
    for (const QString& line : markup.split(QLatin1Char('\n'))) {
        // Lines with nothing but blanks are dropped and the others trimmed, so the result has no
        // empty lines, and markup made of tags alone gives an empty text.
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines.join(QLatin1Char('\n'));
}

// What "content" carries of a post: a markup post's plain text.
QString postText(const DemoFeedPost& post)
{
    // Type 2 is the markup format; the text of any other type passes unchanged. Both "len" and
    // "content" of a post have to come from here, otherwise the length would count tags the reader
    // does not see.
    return post.type == 2 ? plainOfMarkup(post.content) : post.content;
}

// Ids go out as one text with bars between them: 3 and 7 give "3|7", and an empty list gives "".
QString joined(const QVector<qint64>& ids)
{
    QStringList parts;
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char('|'));
}

// The map holds user to time and is walked by key, so the entries are in order of user id, not of
// when each person liked or read.
QJsonArray people(const QMap<qint64, qint64>& whoWhen)
{
    QJsonArray list;
    for (auto it = whoWhen.constBegin(); it != whoWhen.constEnd(); ++it)
        list.append(QJsonObject { { "user", it.key() }, { "created", it.value() } });
    return list;
}

// Reads a named part of the route's path. A missing part or one that is not a whole number gives
// false and sets *out to 0; a negative number is accepted, so callers check ranges themselves.
bool number(const TestRequest& request, const char* name, qint64* out)
{
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok;
}

// A missing and an unreadable query value both give the fallback. Most filters pass 0, which they
// take as "no filter", so "team=abc" lists the same as no team at all.
qint64 queryNumber(const TestRequest& request, const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 n = request.query.queryItemValue(QLatin1String(key)).toLongLong(&ok);
    return ok ? n : fallback;
}

// Ids of a body list: whole numbers (or decimal texts), false on anything else.
bool readIdList(const QJsonObject& body, const char* key, QVector<qint64>* out)
{
    const QJsonValue value = body.value(QLatin1String(key));
    // Leaving the key out is allowed and adds no ids. A JSON null is not undefined, so it falls
    // through to the array check and is refused.
    if (value.isUndefined())
        return true;
    if (!value.isArray())
        return false;
    for (const QJsonValue& v : value.toArray()) {
        // JSON numbers arrive as doubles, so the cast back must give the same value: 7 passes,
        // while 7.5 and -1 are refused. For a text ok starts false and is set by the parse below.
        bool ok = v.isDouble() && v.toDouble() >= 0 && v.toDouble() == qint64(v.toDouble());
        qint64 id = qint64(v.toDouble());
        if (v.isString())
            id = v.toString().toLongLong(&ok);
        if (!ok)
            return false;
        // Ids are appended as they are read, so after a false answer *out may hold those before
        // the bad entry and must not be used.
        out->append(id);
    }
    return true;
}

// The attachment ids of a body: "id" (one, possibly empty) or "ids".
bool readFileIds(const QJsonObject& body, QStringList* out)
{
    // "id" and "ids" are both read and add up, the single one first. An empty "id" text means no
    // attachment, while an "id" of another type, null included, makes the body unreadable.
    const QJsonValue one = body.value("id");
    if (one.isString()) {
        if (!one.toString().isEmpty())
            out->append(one.toString());
    } else if (!one.isUndefined()) {
        return false;
    }
    const QJsonValue many = body.value("ids");
    if (many.isUndefined())
        return true;
    if (!many.isArray())
        return false;
    for (const QJsonValue& v : many.toArray()) {
        if (!v.isString())
            return false;
        out->append(v.toString());
    }
    return true;
}

// What a new or changed text carries; false when the body cannot be read.
struct Written
{
    // May still be blank or too long after readWritten; the routes check both themselves.
    QString content;
    QVector<qint64> tagusers;
    QVector<qint64> tagfeeds;
    // The ids of "id" and "ids" in one list, in the order they were sent.
    QStringList files;
};

// Shared by the four routes that take a text. The parsed body is handed back as well, because a
// new post also reads "push" and "vote" from it. "content" must be there as a text; tags and files
// may be missing.
bool readWritten(const TestRequest& request, Written* out, QJsonObject* body)
{
    if (!DemoService::readJson(request, body) || !body->value("content").isString())
        return false;
    out->content = body->value("content").toString();
    return readIdList(*body, "tagusers", &out->tagusers) && readIdList(*body, "tagfeeds", &out->tagfeeds)
        && readFileIds(*body, &out->files);
}

TestReply tooLong()
{
    return DemoService::error("content_too_large", 413);
}

TestReply forbidden()
{
    return DemoService::error("no_permission", 403);
}

// A group whose posts ("write") or replies ("replywrite") only its managers
// may write, and a writer who is none of them.
bool managersOnly(DemoService& demo, qint64 group, qint64 user, const char* permission)
{
    // The group routes are looked up among the service's children on each call, so this class
    // needs no pointer to them. Without them nobody is held back and the function answers false.
    auto* groups = demo.findChild<DemoFeedGroupRoutes*>();
    DemoFeedGroupStore* store = groups ? groups->store() : nullptr;
    // The permission value is 1 for all members and 2 for managers only. A key that baseObject
    // does not carry reads as 0 and so restricts nobody, and the manager check is made only for a
    // restricted group.
    return store && store->baseObject(group).value(QLatin1String(permission)).toInt() == 2
        && !store->isManager(group, user);
}

// A page of a list sorted newest first, by the key the caller names:
// direction 0 the newest, 1 those below the bound, 2 the nearest above it.
template<class T, class Key>
QVector<T> pageOf(const QVector<T>& newestFirst, int size, int direction, qint64 bound, Key key)
{
    // With keys 9 8 7 6 5 and size 2, direction 0 gives 9 8, direction 1 with bound 7 gives 6 5,
    // and direction 2 with bound 5 gives 7 6. The bound itself is left out in both directions, and
    // a size of 0 or less means no limit.
    QVector<T> page;
    if (direction == 2) {
        for (const T& item : newestFirst) {
            if (key(item) > bound)
                page.append(item);
        }
        // Everything above the bound has been collected newest first, so those nearest to it are
        // at the end: of 9 8 7 6 with size 2, mid(2) keeps 7 6. Taking the first ones would leave
        // a gap between this page and what the client already has.
        if (size > 0 && page.size() > size)
            page = page.mid(page.size() - size);
        return page;
    }
    // Directions other than 1 and 2 end here too and behave like 0, ignoring the bound.
    for (const T& item : newestFirst) {
        if (direction == 1 && key(item) >= bound)
            continue;
        page.append(item);
        // Checked after the append, so the page ends with exactly size items. With size 0 the test
        // cannot hold and the whole list is walked.
        if (size > 0 && page.size() == size)
            break;
    }
    return page;
}

} // namespace

// The service becomes the QObject parent and so owns this object. The store is built with the
// service's clock and events.
DemoFeedRoutes::DemoFeedRoutes(DemoService& demo)
    : QObject(&demo), m_demo(demo), m_store(demo.clock(), demo.events())
{
    QString error;
    // A seed that fails to load is only logged, so the service still starts, with whatever the
    // store holds by then.
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in feeds are broken: %s", qPrintable(error));
    // Posts may be written on the service's thread: the colleague hears of them on its own.
    DemoColleague* colleague = &demo.colleague();
    // The callback captures the colleague and not this object. As the call is queued, onFeedPosted
    // does not run inside the store's own call, and Qt drops it if the colleague is destroyed
    // before delivery.
    m_store.setPostAdded([colleague](qint64 feed, qint64 writer) {
        QMetaObject::invokeMethod(
            colleague, [colleague, feed, writer] { colleague->onFeedPosted(feed, writer); },
            Qt::QueuedConnection);
    });
}

// Reads only the "feeds" key of the seed. A seed without it hands the store an empty object, and
// the store's verdict and error text go back unchanged.
bool DemoFeedRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    return m_store.load(seed.value("feeds").toObject(), error);
}

// Kept apart from the constructor, which only prepares the data; until this has run, none of the
// paths below is registered.
void DemoFeedRoutes::install()
{
    installReading();
    installWriting();
}

// The content is taken by value because replace edits in place: the stored post keeps its
// "{service}" mark, and the address is filled in anew for each answer.
QString DemoFeedRoutes::withServiceAddress(QString content) const
{
    // Seeded markup that points at the service itself (the hostile post):
    // a client that loads anything of it shows up in the service's log.
    return content.replace(QLatin1String("{service}"), m_demo.service().url().toString());
}

// Gives one entry per id, in the order of ids. media may be null; when given, it is increased by
// the number of pictures and videos and not reset, so the caller starts it at 0.
QJsonArray DemoFeedRoutes::fileList(const QStringList& ids, qint64 owner, int* media) const
{
    QJsonArray list;
    const auto* storage = m_demo.findChild<DemoStorageRoutes*>();
    for (const QString& id : ids) {
        // A seeded attachment, else a file uploaded while the service runs.
        DemoFeedFile f;
        // The seed's files are asked first and the uploads second. An id that neither knows still
        // gets an entry, named after the id itself, so "filecount" and the length of "files"
        // agree.
        if (!m_store.fileDetails(id, &f) && !(storage && storage->listedFile(id, &f)))
            f.name = id;
        QJsonObject o {
            { "id", id }, { "owner", owner }, { "type", f.type }, { "name", f.name }, { "size", f.size }
        };
        // A deleted file stays in the list, and its null owner is what tells the client that it is
        // gone.
        if (f.deleted)
            o.insert("owner", QJsonValue::Null);
        if (f.type == QLatin1String("image") || f.type == QLatin1String("video")) {
            // A picture of the file's own, served by the picture routes.
            QString name = id.toLower();
            // Only lower-case letters and digits are left, so the name needs no escaping in the
            // path: "Ab-12.png" becomes "ab12png" and the path "/thumb/ab12png-640x400.png".
            name.remove(QRegularExpression(QStringLiteral("[^a-z0-9]")));
            o.insert("thumbnail",
                     QJsonObject { { "host", m_demo.service().url().toString() },
                                   { "path", QStringLiteral("/thumb/%1-640x400.png").arg(name) },
                                   { "width", 640 },
                                   { "height", 400 } });
            if (media)
                ++*media;
        }
        list.append(o);
    }
    return list;
}

// Builds a post as this user sees it: "removable", "liked" and "bookmark" depend on the user, the
// other fields do not. whole gives the full text and the read count; lists pass false and get a
// cut text.
QJsonObject DemoFeedRoutes::postObject(const DemoFeedPost& p, qint64 user, bool whole) const
{
    int media = 0;
    // The files come before the object because fileList also counts the media for "mediacount".
    // Their owner is the post's writer, not the user asking.
    const QJsonArray files = fileList(p.files, p.user, &media);
    const QString text = postText(p);
    DemoFeedGroup group;
    m_store.group(p.group, &group);
    // "len" is the length of the full text even when "content" is cut, so a client can tell that
    // there is more to fetch. Both the count and the cut are made before the service's address is
    // filled in, so its length does not affect them. "bookmark" is the user's own mark, or 0
    // without one.
    QJsonObject o { { "feed", p.index },
                    { "type", p.type },
                    { "user", p.user },
                    { "push", p.push ? 1 : 0 },
                    { "len", codePoints(text) },
                    { "content", withServiceAddress(whole ? text : head(text, ListContent)) },
                    { "removable", p.user == user ? 1 : 0 },
                    { "liked", p.likes.contains(user) ? 1 : 0 },
                    { "bookmark", p.bookmarks.value(user) },
                    { "tagfeeds", joined(p.tagfeeds) },
                    { "tagusers", joined(p.tagusers) },
                    { "replycount", p.replies.size() },
                    { "likecount", p.likes.size() },
                    { "filecount", p.files.size() },
                    { "mediacount", media },
                    { "feedgroup", p.group },
                    { "groupname", group.name },
                    { "team", p.team },
                    { "created", p.created },
                    { "files", files } };
    if (whole)
        o.insert("readcount", p.reads.size());
    // The key is left out for a post without a vote, so its presence alone marks a post that has
    // one.
    if (!p.vote.isEmpty())
        o.insert("vote", p.vote);
    return o;
}

// The post is needed besides the reply because its writer may remove any reply under it, as the
// reply's own writer may. A top-level reply names itself as parent: reply 12 with parent 12 gives
// "contain" 0, and reply 15 with parent 12 gives 1.
QJsonObject DemoFeedRoutes::replyObject(const DemoFeedReply& r, const DemoFeedPost& post, qint64 user,
                                        bool whole) const
{
    return QJsonObject { { "reply", r.index },
                         { "parent", r.parent },
                         { "user", r.user },
                         { "len", codePoints(r.content) },
                         { "content", whole ? r.content : head(r.content, ReplyListContent) },
                         { "removable", r.user == user || post.user == user ? 1 : 0 },
                         { "contain", r.parent == r.index ? 0 : 1 },
                         { "liked", r.likes.contains(user) ? 1 : 0 },
                         { "likecount", r.likes.size() },
                         { "tagfeeds", joined(r.tagfeeds) },
                         { "tagusers", joined(r.tagusers) },
                         { "created", r.created },
                         { "files", fileList(r.files, r.user, nullptr) } };
}

// The handlers keep a pointer to this object, so it has to live as long as its routes are served.
// Store lookups that take the user fail for a post that user may not read; most handlers here then
// answer 404, just as for an unknown id.
void DemoFeedRoutes::installReading()
{
    // One post in full; reading it counts as read. One letter is no search.
    m_demo.routeSignedIn("GET", "/v3/feed/{feed}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoFeedPost post;
        if (!number(request, "feed", &id))
            return DemoService::badRequest();
        // The query is only checked for length here and does not filter the answer. An empty one
        // is refused as well, since 0 is below 2.
        if (request.query.hasQueryItem("query") && codePoints(request.query.queryItemValue("query")) < 2)
            return DemoService::badRequest();
        // The read mark is set before the post is fetched, so the copy sent back already lists
        // this user among its readers and counts them.
        if (!m_store.markRead(id, user) || !m_store.post(id, user, &post))
            return DemoService::notFound();
        QJsonObject o = postObject(post, user, true);
        // As the service sends them: the thread read from its end, so the
        // newest top-level reply's answers first, then that reply, and so on.
        const QVector<DemoFeedReply> stored = m_store.repliesOf(id);
        QVector<DemoFeedReply> thread;
        for (const DemoFeedReply& top : stored) {
            // Answers are skipped in the outer loop and picked up below their own top-level reply.
            if (top.parent != top.index)
                continue;
            thread.append(top);
            // A top-level reply has its own index as parent, so without the second test it would
            // be added twice.
            for (const DemoFeedReply& answer : stored)
                if (answer.parent == top.index && answer.index != top.index)
                    thread.append(answer);
        }
        QJsonArray replies;
        // With top-level replies 1 and 2, answer 3 to 1 and answer 4 to 2, the thread is 1 3 2 4
        // and goes out from its end as 4 2 3 1.
        for (auto it = thread.crbegin(); it != thread.crend(); ++it)
            replies.append(replyObject(*it, post, user));
        o.insert("replies", replies);
        o.insert("likes", people(post.likes));
        o.insert("reads", people(post.reads));
        return TestReply::json(o);
    });

    m_demo.routeSignedIn(
        "GET", "/v3/feeds/{size}/{direction}/{start}", [this](qint64 user, const TestRequest& request) {
            qint64 size = 0, direction = 0, start = 0;
            if (!number(request, "size", &size) || !number(request, "direction", &direction)
                || !number(request, "start", &start))
                return DemoService::badRequest();
            const qint64 team = queryNumber(request, "team", 0);
            const qint64 group = queryNumber(request, "group", 0);
            const qint64 author = queryNumber(request, "user", 0);
            QVector<DemoFeedPost> posts;
            // Filtering keeps the store's order, which pageOf needs to be newest first. It comes
            // before the paging, so a page of ten holds ten matching posts when there are that
            // many.
            for (const DemoFeedPost& p : m_store.postsSeenBy(user)) {
                if ((!team || p.team == team) && (!group || p.group == group)
                    && (!author || p.user == author))
                    posts.append(p);
            }
            QJsonArray list;
            for (const DemoFeedPost& p : pageOf(posts, int(size), int(direction), start,
                                                [](const DemoFeedPost& p) { return p.index; }))
                list.append(postObject(p, user, false));
            return TestReply::json(QJsonObject { { "feeds", list } });
        });

    m_demo.routeSignedIn(
        "GET", "/v3/feeds/bookmark/{size}/{direction}/{start}",
        [this](qint64 user, const TestRequest& request) {
            qint64 size = 0, direction = 0, start = 0;
            if (!number(request, "size", &size) || !number(request, "direction", &direction)
                || !number(request, "start", &start))
                return DemoService::badRequest();
            const qint64 team = queryNumber(request, "team", 0);
            QVector<DemoFeedPost> marked;
            for (const DemoFeedPost& p : m_store.postsSeenBy(user)) {
                // Tested with contains, since value() would give 0 for a post this user has not
                // marked and could not tell it from a real entry.
                if (p.bookmarks.contains(user) && (!team || p.team == team))
                    marked.append(p);
            }
            // This value is both the sort key and the page bound, so {start} is a bookmark value
            // and not a post id. If post 5 has mark 900 and post 9 has 800, post 5 comes first,
            // and the page below 900 starts with post 9.
            const auto mark = [user](const DemoFeedPost& p) { return p.bookmarks.value(user); };
            std::sort(marked.begin(), marked.end(),
                      [&](const DemoFeedPost& a, const DemoFeedPost& b) { return mark(a) > mark(b); });
            // Every direction newest bookmark first; the client turns newer ones round.
            const QVector<DemoFeedPost> page = pageOf(marked, int(size), int(direction), start, mark);
            QJsonArray list;
            for (const DemoFeedPost& p : page)
                list.append(postObject(p, user, false));
            return TestReply::json(QJsonObject { { "feeds", list } });
        });

    m_demo.routeSignedIn(
        "GET", "/v3/feed/replies/{feed}/{size}/{direction}/{start}",
        [this](qint64 user, const TestRequest& request) {
            qint64 id = 0, size = 0, direction = 0, start = 0;
            DemoFeedPost post;
            if (!number(request, "feed", &id) || !number(request, "size", &size)
                || !number(request, "direction", &direction) || !number(request, "start", &start))
                return DemoService::badRequest();
            if (!m_store.post(id, user, &post))
                return DemoService::notFound();
            // The store keeps replies oldest first while pageOf expects the newest first, so the
            // list is turned before the paging.
            QVector<DemoFeedReply> newestFirst = m_store.repliesOf(id);
            std::reverse(newestFirst.begin(), newestFirst.end());
            QVector<DemoFeedReply> page = pageOf(newestFirst, int(size), int(direction), start,
                                                 [](const DemoFeedReply& r) { return r.index; });
            // The page is turned back for the client: of replies 1 to 5 with size 2 and direction
            // 0, pageOf picks 5 4 and the answer lists 4 5.
            std::reverse(page.begin(), page.end());
            QJsonArray list;
            for (const DemoFeedReply& r : page)
                list.append(replyObject(r, post, user));
            return TestReply::json(QJsonObject { { "replies", list } });
        });

    // Parent 0, also the fallback, counts every reply of the post. Any other value counts the
    // whole thread with its first reply, whose parent is itself: reply 12 with answers 15 and 16
    // gives 3 for parent 12.
    const auto count = [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoFeedPost post;
        if (!number(request, "feed", &id))
            return DemoService::badRequest();
        if (!m_store.post(id, user, &post))
            return DemoService::notFound();
        const qint64 parent = queryNumber(request, "parent", 0);
        int n = 0;
        for (const DemoFeedReply& r : m_store.repliesOf(id)) {
            if (parent == 0 || r.parent == parent)
                ++n;
        }
        return TestReply::json(QJsonObject { { "cnt", n } });
    };
    m_demo.routeSignedIn("GET", "/v3/feed/replies/count/{feed}", count);
    // The same handler also takes the path with one more part, which it does not read.
    m_demo.routeSignedIn("GET", "/v3/feed/replies/count/{feed}/{extra}", count);

    m_demo.routeSignedIn("GET", "/v3/feed/reply/{reply}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoFeedReply reply;
        DemoFeedPost post;
        if (!number(request, "reply", &id))
            return DemoService::badRequest();
        // Looking up a reply takes no user, so the right to see it is checked through its post.
        // The order matters: reply.feed is filled by the first call and used by the second.
        if (!m_store.reply(id, &reply) || !m_store.post(reply.feed, user, &post))
            return DemoService::notFound();
        // Only "all=1" asks for the full text; any other value, or none, gives the cut one.
        const bool whole = request.query.queryItemValue(QStringLiteral("all")) == QLatin1String("1");
        // A reply of the seed whose whole text the service fails to give.
        if (whole && reply.wholeFetchFails)
            return DemoService::error("server_error", 500);
        QJsonObject o = replyObject(reply, post, user, whole);
        o.insert("filecount", reply.files.size());
        return TestReply::json(o);
    });

    m_demo.routeSignedIn(
        "GET", "/v3/feed/reply/summary/{feed}/{reply}", [this](qint64 user, const TestRequest& request) {
            qint64 feed = 0, id = 0;
            DemoFeedReply reply;
            DemoFeedPost post;
            if (!number(request, "feed", &feed) || !number(request, "reply", &id))
                return DemoService::badRequest();
            // The reply must belong to the post named in the path; a real reply under another
            // post's id counts as not found.
            if (!m_store.reply(id, &reply) || reply.feed != feed || !m_store.post(feed, user, &post))
                return DemoService::notFound();
            DemoFeedReply parent;
            // For a top-level reply this fetches the reply itself again, so "replyuser" is then
            // its own writer.
            m_store.reply(reply.parent, &parent);
            DemoFeedGroup group;
            m_store.group(post.group, &group);
            return TestReply::json(QJsonObject { { "user", reply.user },
                                                 { "len", codePoints(reply.content) },
                                                 { "content", head(reply.content, ListContent) },
                                                 { "joined", 1 },
                                                 { "parent", reply.parent },
                                                 { "replyuser", parent.user },
                                                 { "feeduser", post.user },
                                                 { "feedgroup", post.group },
                                                 { "groupname", group.name },
                                                 { "team", post.team },
                                                 { "created", reply.created } });
        });

    m_demo.routeSignedIn("GET", "/v3/feed/summary/{feed}/{flag}",
                         [this](qint64 user, const TestRequest& request) {
                             qint64 id = 0;
                             DemoFeedPost post;
                             if (!number(request, "feed", &id))
                                 return DemoService::badRequest();
                             // A post of a group the user is not in: 403.
                             if (!m_store.post(id, user, &post))
                                 return m_store.postExists(id) ? forbidden() : DemoService::notFound();
                             DemoFeedGroup group;
                             m_store.group(post.group, &group);
                             // The text is cut at 100 characters but "len" still tells the full
                             // length: a post of 250 characters gives "len" 250 and 100 characters
                             // of "content".
                             return TestReply::json(QJsonObject { { "user", post.user },
                                                                  { "type", post.type },
                                                                  { "push", post.push ? 1 : 0 },
                                                                  { "len", codePoints(postText(post)) },
                                                                  { "content", head(postText(post), 100) },
                                                                  { "feedgroup", post.group },
                                                                  { "groupname", group.name },
                                                                  { "team", post.team },
                                                                  { "created", post.created } });
                         });

    m_demo.routeSignedIn("GET", "/v3/feed/markup/{feed}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoFeedPost post;
        if (!number(request, "feed", &id))
            return DemoService::badRequest();
        if (!m_store.post(id, user, &post))
            return DemoService::notFound();
        // Sends the stored content with its tags in place, unlike the JSON answers, which go
        // through postText. The charset has to match the UTF-8 bytes made here.
        return TestReply::raw(withServiceAddress(post.content).toUtf8(), 200, "text/html; charset=utf-8");
    });

    m_demo.routeSignedIn(
        "GET", "/v3/feed/search/{team}/{size}/{start}", [this](qint64 user, const TestRequest& request) {
            qint64 team = 0, size = 0, start = 0;
            if (!number(request, "team", &team) || !number(request, "size", &size)
                || !number(request, "start", &start))
                return DemoService::badRequest();
            // Full decoding turns percent escapes back into the characters typed, so words with
            // spaces or accents can match. Blank words become an empty text, which every post
            // contains, so the search then lists all posts the filters let through.
            const QString words = request.query.queryItemValue("query", QUrl::FullyDecoded).trimmed();
            const qint64 group = queryNumber(request, "group", 0);
            const qint64 author = queryNumber(request, "user", 0);
            QVector<DemoFeedPost> hits;
            for (const DemoFeedPost& p : m_store.postsSeenBy(user)) {
                // start is the index of the last post the client has and is itself left out; 0
                // begins with the newest.
                if (p.team == team && (!group || p.group == group) && (!author || p.user == author)
                    && (start == 0 || p.index < start) && p.content.contains(words, Qt::CaseInsensitive))
                    hits.append(p);
            }
            QJsonArray list;
            // A length of -1 makes mid return everything, so a size of 0 or less means no limit,
            // as it does in pageOf.
            for (const DemoFeedPost& p : hits.mid(0, size > 0 ? int(size) : -1)) {
                DemoFeedGroup g;
                m_store.group(p.group, &g);
                list.append(QJsonObject { { "feedgroup", p.group },
                                          { "groupname", g.name },
                                          { "feed", p.index },
                                          { "user", p.user },
                                          { "len", codePoints(postText(p)) },
                                          { "content", head(postText(p), ListContent) },
                                          { "created", p.created } });
            }
            return TestReply::json(QJsonObject { { "feeds", list } });
        });

    m_demo.routeSignedIn("GET", "/v3/tag/feeds/{team}/{size}/{start}/{feed}",
                         [this](qint64 user, const TestRequest& request) {
                             qint64 team = 0, size = 0, start = 0, typed = 0;
                             if (!number(request, "team", &team) || !number(request, "size", &size)
                                 || !number(request, "start", &start) || !number(request, "feed", &typed))
                                 return DemoService::badRequest();
                             // Posts are matched by the beginning of their number, as someone
                             // types it: 12 finds 12, 120 and 1234 but not 312.
                             const QString digits = QString::number(typed);
                             QJsonArray list;
                             for (const DemoFeedPost& p : m_store.postsSeenBy(user)) {
                                 if (p.team != team || !QString::number(p.index).startsWith(digits))
                                     continue;
                                 DemoFeedGroup g;
                                 m_store.group(p.group, &g);
                                 list.append(QJsonObject { { "feedgroup", p.group },
                                                           { "groupname", g.name },
                                                           { "feed", p.index },
                                                           { "user", p.user },
                                                           { "len", codePoints(postText(p)) },
                                                           { "content", head(postText(p), 100) } });
                                 // Only hits are in the list, so size limits the matches and not
                                 // the posts looked at.
                                 if (size > 0 && list.size() == size)
                                     break;
                             }
                             TestReply reply = TestReply::json(QJsonObject { { "feeds", list } });
                             // The delay is asked from the service for each request, so a changed
                             // value applies from the next search on.
                             reply.withDelay(m_demo.tagSearchDelay());
                             return reply;
                         });

    m_demo.routeSignedIn("GET", "/v3/inform/feeds/0/{size}/{direction}/{start}",
                         [this](qint64 user, const TestRequest& request) {
                             qint64 size = 0, direction = 0, start = 0;
                             if (!number(request, "size", &size) || !number(request, "direction", &direction)
                                 || !number(request, "start", &start))
                                 return DemoService::badRequest();
                             const qint64 team = queryNumber(request, "team", 0);
                             QVector<DemoFeedNotice> notices;
                             // The notices are this user's own and are narrowed to the team before
                             // paging. pageOf relies on the store giving them newest first, and
                             // the page bound is the notice's own index.
                             for (const DemoFeedNotice& n : m_store.notices(user)) {
                                 if (!team || n.team == team)
                                     notices.append(n);
                             }
                             QJsonArray list;
                             for (const DemoFeedNotice& n :
                                  pageOf(notices, int(size), int(direction), start,
                                         [](const DemoFeedNotice& n) { return n.index; })) {
                                 DemoFeedGroup g;
                                 m_store.group(n.group, &g);
                                 list.append(QJsonObject { { "noti", n.index },
                                                           { "type", n.type },
                                                           { "status", n.status },
                                                           { "user", n.user },
                                                           { "len", codePoints(n.content) },
                                                           { "content", head(n.content, 100) },
                                                           { "joincount", n.joincount },
                                                           { "push", n.push ? 1 : 0 },
                                                           { "feed", n.feed },
                                                           { "reply", n.reply },
                                                           { "parent", n.parent },
                                                           { "replyuser", n.replyuser },
                                                           { "feeduser", n.feeduser },
                                                           { "feedgroup", n.group },
                                                           { "groupname", g.name },
                                                           { "team", n.team },
                                                           { "created", n.created } });
                             }
                             return TestReply::json(QJsonObject { { "notis", list } });
                         });

    // Serves the likes of posts and of replies; ofReply picks which path part is read and whose
    // likes are shown. A reply's likes are open to whoever may read its post.
    const auto likers = [this](qint64 user, const TestRequest& request, bool ofReply) {
        qint64 id = 0;
        if (!number(request, ofReply ? "reply" : "feed", &id))
            return DemoService::badRequest();
        QMap<qint64, qint64> likes;
        DemoFeedPost post;
        if (ofReply) {
            DemoFeedReply reply;
            if (!m_store.reply(id, &reply) || !m_store.post(reply.feed, user, &post))
                return DemoService::notFound();
            likes = reply.likes;
        } else {
            if (!m_store.post(id, user, &post))
                return DemoService::notFound();
            likes = post.likes;
        }
        // The list is sent in full, so "cnt" equals the number of entries in "users".
        return TestReply::json(QJsonObject {
            { "cnt", likes.size() }, { "liked", likes.contains(user) ? 1 : 0 }, { "users", people(likes) } });
    };
    // The lambda is captured by copy, because the local variable is gone once this method returns
    // while the route lives on.
    m_demo.routeSignedIn(
        "GET", "/v3/feed/likes/{feed}/{size}/{start}",
        [likers](qint64 user, const TestRequest& request) { return likers(user, request, false); });
    m_demo.routeSignedIn(
        "GET", "/v3/feed/reply/likes/{reply}",
        [likers](qint64 user, const TestRequest& request) { return likers(user, request, true); });
    m_demo.routeSignedIn(
        "GET", "/v3/feed/reply/likes/{reply}/{size}/{start}",
        [likers](qint64 user, const TestRequest& request) { return likers(user, request, true); });
}

// POST routes are registered with routeSignedIn, PUT and DELETE ones with routeTunnelled. The
// handlers check form and length before they call the store, so a malformed request changes
// nothing; whether the user may change an existing post or reply is left to the store.
void DemoFeedRoutes::installWriting()
{
    // A new post: only a member of the group feed may write (only a manager where the group
    // says so), tags only posts the writer may see.
    m_demo.routeSignedIn(
        "POST", "/v3/feed/{group}/{format}", [this](qint64 user, const TestRequest& request) {
            qint64 group = 0, format = 0;
            Written w;
            QJsonObject body;
            // Format 2 is markup and 1 is not; any other number is refused. The conditions run
            // from left to right, so the content is only looked at once the body has been read.
            if (!number(request, "group", &group) || !number(request, "format", &format)
                || (format != 1 && format != 2) || !readWritten(request, &w, &body)
                || w.content.trimmed().isEmpty())
                return DemoService::badRequest();
            DemoFeedGroup g;
            if (!m_store.group(group, &g))
                return DemoService::notFound();
            // An unknown group has already been answered with 404, so 403 here means that the
            // group exists but this user may not post in it.
            if (!g.users.contains(user) || managersOnly(m_demo, group, user, "write"))
                return forbidden();
            // The limit applies to the text as sent, so in a markup post the tags count too. A
            // text of exactly MaxContent characters still passes.
            if (codePoints(w.content) > MaxContent)
                return tooLong();
            // One tagged post that the writer cannot see refuses the whole request, before
            // anything is stored.
            for (qint64 tagged : w.tagfeeds) {
                DemoFeedPost seen;
                if (!m_store.post(tagged, user, &seen))
                    return TestReply::json(QJsonObject { { "errorCode", 1812 }, { "status", 400 } }, 400);
            }
            // The end is compared in seconds with the demo's clock and must lie ahead of it; one
            // equal to now is refused. A vote without "endTime" reads as 0 and is refused too,
            // while a body without a vote skips the check.
            const QJsonObject vote = body.value("vote").toObject();
            if (!vote.isEmpty() && vote.value("endTime").toDouble() <= double(m_demo.clock().nowSecs()))
                return TestReply::json(QJsonObject { { "errorCode", 1019 }, { "status", 406 } }, 406);
            // An id of 0 means that the store did not take the post and is answered with 403.
            const qint64 id
                = m_store.addPost(group, user, int(format), w.content, body.value("push").toInt() == 1,
                                  w.tagusers, w.tagfeeds, w.files);
            return id ? TestReply::json(QJsonObject { { "feed", id } }) : forbidden();
        });

    m_demo.routeTunnelled("PUT", "/v3/feed/{feed}/{format}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0, format = 0;
        Written w;
        QJsonObject body;
        if (!number(request, "feed", &id) || !number(request, "format", &format)
            || !readWritten(request, &w, &body) || w.content.trimmed().isEmpty())
            return DemoService::badRequest();
        if (codePoints(w.content) > MaxContent)
            return tooLong();
        // The store answers just yes or no, so a false result becomes 403 whatever the reason was,
        // an unknown id included.
        return m_store.changePost(id, user, int(format), w.content, w.tagusers, w.tagfeeds, w.files)
            ? TestReply::empty(204)
            : forbidden();
    });

    m_demo.routeTunnelled("DELETE", "/v3/feed/{feed}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "feed", &id))
            return DemoService::badRequest();
        return m_store.removePost(id, user) ? TestReply::empty(204) : forbidden();
    });

    m_demo.routeTunnelled("PUT", "/v3/feed/bookmark/{team}/{feed}/{state}",
                          [this](qint64 user, const TestRequest& request) {
                              qint64 team = 0, id = 0, state = 0;
                              if (!number(request, "team", &team) || !number(request, "feed", &id)
                                  || !number(request, "state", &state) || (state != 0 && state != 1))
                                  return DemoService::badRequest();
                              // A negative result means failure. Anything else goes back to the
                              // client, which needs the value because the bookmark list is sorted
                              // and paged by it.
                              const qint64 bookmark = m_store.setBookmark(id, user, state == 1);
                              return bookmark < 0 ? DemoService::notFound()
                                                  : TestReply::json(QJsonObject { { "bookmark", bookmark } });
                          });

    m_demo.routeTunnelled(
        "PUT", "/v3/feed/pin/{feed}/{state}", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0, state = 0;
            // Only 0 and 1 are taken as state, so a wrong number is refused and not read as "off".
            if (!number(request, "feed", &id) || !number(request, "state", &state)
                || (state != 0 && state != 1))
                return DemoService::badRequest();
            return m_store.setPinned(id, user, state == 1) ? TestReply::empty(204) : DemoService::notFound();
        });

    // Shared by the two routes below, which differ only in on: setting a like answers 201, taking
    // it back 204.
    const auto like = [this](qint64 user, const TestRequest& request, bool on) {
        qint64 id = 0;
        if (!number(request, "feed", &id))
            return DemoService::badRequest();
        if (!m_store.setLike(id, user, on))
            return DemoService::notFound();
        return TestReply::empty(on ? 201 : 204);
    };
    m_demo.routeSignedIn("POST", "/v3/feed/like/{feed}", [like](qint64 user, const TestRequest& request) {
        return like(user, request, true);
    });
    m_demo.routeTunnelled("DELETE", "/v3/feed/like/{feed}", [like](qint64 user, const TestRequest& request) {
        return like(user, request, false);
    });

    m_demo.routeSignedIn("POST", "/v3/feed/reply/{feed}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        Written w;
        QJsonObject body;
        if (!number(request, "feed", &id) || !readWritten(request, &w, &body)
            || w.content.trimmed().isEmpty())
            return DemoService::badRequest();
        if (codePoints(w.content) > MaxContent)
            return tooLong();
        DemoFeedPost post;
        // The post is fetched first because its group is needed for the "replywrite" check. A post
        // this user cannot read gives 403 here, where the reading routes answer 404.
        if (!m_store.post(id, user, &post) || managersOnly(m_demo, post.group, user, "replywrite"))
            return forbidden();
        // Filled by addReply with the first reply of the thread. An answer numbered 20 in thread
        // 12 gives reply 20 and parent 12; when reply and parent are equal, a new thread has
        // begun.
        qint64 parent = 0;
        const qint64 reply = m_store.addReply(id, user, queryNumber(request, "parent", 0), w.content,
                                              w.tagusers, w.tagfeeds, w.files, &parent);
        // The post was readable a moment ago, so 0 means that the store could not add the reply,
        // for which the client gets 404.
        if (!reply)
            return DemoService::notFound();
        // An answer in a thread the colleague started: she likes the post and answers back.
        DemoColleague* colleague = &m_demo.colleague();
        DemoFeedReply top;
        // The first test rules out a reply that starts its own thread, and the lookup fills top
        // before its writer is compared. The call is queued, so this handler does not wait for the
        // colleague's reaction.
        if (parent != reply && m_store.reply(parent, &top) && top.user == colleague->userId())
            QMetaObject::invokeMethod(
                colleague, [colleague, id, reply, user] { colleague->onReplyPosted(id, reply, user); },
                Qt::QueuedConnection);
        return TestReply::json(QJsonObject { { "reply", reply }, { "parent", parent } });
    });

    m_demo.routeTunnelled("PUT", "/v3/feed/reply/{reply}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        Written w;
        QJsonObject body;
        if (!number(request, "reply", &id) || !readWritten(request, &w, &body)
            || w.content.trimmed().isEmpty())
            return DemoService::badRequest();
        if (codePoints(w.content) > MaxContent)
            return tooLong();
        // The parent is not passed on, so a change replaces text, tags and files but does not ask
        // to move the reply to another thread. As with posts, each refusal by the store becomes
        // 403.
        return m_store.changeReply(id, user, w.content, w.tagusers, w.tagfeeds, w.files)
            ? TestReply::empty(204)
            : forbidden();
    });

    m_demo.routeTunnelled("DELETE", "/v3/feed/reply/{reply}",
                          [this](qint64 user, const TestRequest& request) {
                              qint64 id = 0;
                              if (!number(request, "reply", &id))
                                  return DemoService::badRequest();
                              return m_store.removeReply(id, user) ? TestReply::empty(204) : forbidden();
                          });

    // The counterpart of the post's like handler, with the same 201 and 204, but it reads {reply}
    // and asks the store about the reply's likes.
    const auto likeReply = [this](qint64 user, const TestRequest& request, bool on) {
        qint64 id = 0;
        if (!number(request, "reply", &id))
            return DemoService::badRequest();
        if (!m_store.setReplyLike(id, user, on))
            return DemoService::notFound();
        return TestReply::empty(on ? 201 : 204);
    };
    m_demo.routeSignedIn(
        "POST", "/v3/feed/reply/like/{reply}",
        [likeReply](qint64 user, const TestRequest& request) { return likeReply(user, request, true); });
    m_demo.routeTunnelled(
        "DELETE", "/v3/feed/reply/like/{reply}",
        [likeReply](qint64 user, const TestRequest& request) { return likeReply(user, request, false); });

    m_demo.routeTunnelled(
        "DELETE", "/v3/inform/feeds/0/{noti}", [this](qint64 user, const TestRequest& request) {
            qint64 noti = 0;
            if (!number(request, "noti", &noti))
                return DemoService::badRequest();
            // Only "read=1" switches the flag on; a missing value gives -1 and counts as off, just
            // as 0 does. The team falls back to 0, the value that stands for no team filter in the
            // reading routes.
            const qint64 read = queryNumber(request, "read", -1);
            return m_store.removeNotices(user, noti, read == 1, queryNumber(request, "team", 0))
                ? TestReply::empty(204)
                : DemoService::notFound();
        });
}
