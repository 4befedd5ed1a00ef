#include "DemoAttachmentRoutes.h"

#include "DemoPicture.h"

#include "DemoFeedRoutes.h"
#include "DemoSeed.h"
#include "DemoService.h"
#include "TestService.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// A list's page and filters from its path and query; false when one of them
// is not what the service takes. The query items each list takes:
// "type", "order", "reverse", "own", and per list "msg", "replies", "query".
struct Page
{
    qint64 where = 0; // the room, group, post or team of the path
    qint64 size = 0;
    qint64 start = 0;
    DemoFileQuery query;
};

bool choice(const TestRequest& request, const char* key, int* out)
{
    qint64 n = -1;
    if (!DemoService::queryNumber(request, key, -1, &n) || n < -1 || n > 1)
        return false;
    *out = int(n);
    return true;
}

bool readPage(const TestRequest& request, const char* where, bool search, Page* out)
{
    static const QStringList kinds { QString(), "media", "normal" };
    static const QStringList orders { QString(), "name", "created", "size" };
    Page& p = *out;
    p.query.kind = request.query.queryItemValue("type", QUrl::FullyDecoded);
    p.query.order = request.query.queryItemValue("order", QUrl::FullyDecoded);
    p.query.search = request.query.queryItemValue("query", QUrl::FullyDecoded);
    return DemoService::pathNumber(request, where, &p.where)
        && DemoService::pathNumber(request, "size", &p.size)
        && DemoService::pathNumber(request, "start", &p.start) && p.size >= 0
        && p.size <= DemoAttachmentRoutes::MaxPageSize && p.start >= 0 && kinds.contains(p.query.kind)
        && orders.contains(p.query.order) && choice(request, "reverse", &p.query.reverse)
        && choice(request, "own", &p.query.own) && DemoService::queryNumber(request, "msg", 0, &p.query.msg)
        && (!search || p.query.search.size() >= 2);
}

// The picture of a listed image or video, drawn by the demo itself.
const QString kPicturePath = QStringLiteral("/demo/attachment/%1.png");

QJsonObject fileObject(const DemoAttachment& f, const QString& host)
{
    // A removed file has no owner left: the lists show it as deleted. An
    // expired one keeps its owner, but its picture went with the original.
    const QJsonValue owner = f.deleted ? QJsonValue(-1) : QJsonValue(f.owner);
    const bool expired = f.id == QLatin1String("AA");
    QJsonObject o { { "id", f.id },     { "owner", owner },       { "type", f.type }, { "name", f.name },
                    { "size", f.size }, { "created", f.created }, { "user", f.owner } };
    if ((f.type == QLatin1String("image") || f.type == QLatin1String("video")) && !f.deleted && !expired
        && !host.isEmpty())
        o.insert(
            "thumbnail",
            QJsonObject {
                { "host", host }, { "path", kPicturePath.arg(f.id) }, { "width", 320 }, { "height", 240 } });
    if (f.room) {
        o.insert("room", f.room);
        o.insert("msg", f.msg);
    } else {
        o.insert("feedgroup", f.feedgroup);
        o.insert("groupname", f.groupname);
        o.insert("feed", f.feed);
        o.insert("reply", f.reply);
        o.insert("parent", f.parent);
    }
    return o;
}

// One page of the query's files, with the count of all of them.
TestReply pageOf(DemoAttachmentStore::Result result, const QVector<DemoAttachment>& files, const Page& page,
                 qint64 user, bool counted, const QString& host)
{
    if (result == DemoAttachmentStore::NotFound)
        return DemoService::notFound();
    if (result == DemoAttachmentStore::Forbidden)
        return DemoService::error("no_permission", 403);
    const QVector<DemoAttachment> kept = DemoAttachmentStore::select(files, page.query, user);
    QJsonArray list;
    for (qint64 i = page.start; i < kept.size() && i < page.start + page.size; ++i)
        list.append(fileObject(kept.at(int(i)), host));
    QJsonObject o { { "files", list } };
    if (counted)
        o.insert("cnt", kept.size());
    return TestReply::json(o);
}

} // namespace

DemoAttachmentRoutes::DemoAttachmentRoutes(DemoService& demo) : QObject(&demo), m_demo(demo)
{
    // The posts are the feed routes' (installed before these).
    auto* feeds = demo.findChild<DemoFeedRoutes*>();
    Q_ASSERT(feeds);
    m_store = std::make_unique<DemoAttachmentStore>(demo.store(), feeds->store());
    QString error;
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in attachments are broken: %s", qPrintable(error));
}

bool DemoAttachmentRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    return m_store->load(seed.value("attachments").toObject(), error);
}

DemoAttachmentRoutes::~DemoAttachmentRoutes() = default;

void DemoAttachmentRoutes::install()
{
    using Result = DemoAttachmentStore::Result;
    using Files = QVector<DemoAttachment>;
    // A list of where's files, and what its own query items add; counted: with "cnt".
    const auto list = [this](const char* pattern, const char* where, bool search, bool counted, auto fetch) {
        m_demo.routeSignedIn("GET", QLatin1String(pattern), [=](qint64 user, const TestRequest& request) {
            Page page;
            Files files;
            Result result = DemoAttachmentStore::Ok;
            if (!readPage(request, where, search, &page) || !fetch(user, request, page, &files, &result))
                return DemoService::badRequest();
            const QString scheme
                = m_demo.service().isTls() ? QStringLiteral("https://") : QStringLiteral("http://");
            return pageOf(result, files, page, user, counted,
                          scheme + QString::fromLatin1(request.header("Host")));
        });
    };
    DemoAttachmentStore& s = *m_store;
    list("/v3/room/files/{room}/{size}/{start}", "room", false, true,
         [&s](qint64 user, const TestRequest&, const Page& page, Files* files, Result* result) {
             *result = s.roomFiles(user, page.where, files);
             return true;
         });
    list("/v3/room/files/search/{team}/{size}/{start}", "team", true, true,
         [&s](qint64 user, const TestRequest& request, const Page& page, Files* files, Result* result) {
             qint64 room = -1;
             if (!DemoService::queryNumber(request, "room", -1, &room))
                 return false;
             *result = s.teamRoomFiles(user, page.where, room, files);
             return true;
         });
    list("/v3/feedgroup/files/{group}/{size}/{start}", "group", false, true,
         [&s](qint64 user, const TestRequest& request, const Page& page, Files* files, Result* result) {
             int replies = -1;
             if (!choice(request, "replies", &replies) || page.query.msg != 0)
                 return false;
             *result = s.groupFiles(user, page.where, replies == 1, files);
             return true;
         });
    list("/v3/feedgroup/files/search/{team}/{size}/{start}", "team", true, true,
         [&s](qint64 user, const TestRequest& request, const Page& page, Files* files, Result* result) {
             qint64 group = -1;
             if (!DemoService::queryNumber(request, "group", -1, &group) || page.query.msg != 0)
                 return false;
             *result = s.teamGroupFiles(user, page.where, group, files);
             return true;
         });
    // The pictures of the listed images and videos, at any size the client asks.
    const auto picture = [](const TestRequest& request) {
        QString file = request.params.value("file");
        file.chop(4);
        const qint64 seed = qint64(qHash(file));
        return TestReply::raw(DemoPicture::scenePng(seed, 320, 240), 200, "image/png");
    };
    m_demo.service().route("GET", "/{size}/demo/attachment/{file}", picture);
    m_demo.service().route("GET", "/demo/attachment/{file}", picture);
    // The two numbers after the post are read as the page size and start, as in the other lists.
    list("/v3/feed/files/{feed}/{size}/{start}", "feed", false, false,
         [&s](qint64 user, const TestRequest&, const Page& page, Files* files, Result* result) {
             *result = s.feedFiles(user, page.where, files);
             return page.query.msg == 0;
         });
}
