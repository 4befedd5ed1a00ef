/*
 * Serves the drive side of the demo service: usage and folder listings, trash, new folders, copies
 * into the drive, uploads, downloads and file messages. The handlers registered on the DemoService
 * check team membership, or a seat in the room, before they act for a signed-in user. File bytes
 * come from the drive store or, for files known only from chat messages, votes and attachments,
 * are made up from those records. A posted file message keeps its file record in the room, where
 * later downloads and copies read it back. A stored PNG doubles as its own thumbnail.
 */
#include "DemoStorageRoutes.h"

#include "DemoAttachmentRoutes.h"
#include "DemoNoteRoutes.h"
#include "DemoOriginals.h"
#include "DemoPicture.h"
#include "DemoSeed.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

namespace {

// The size in a PNG's header; false for anything else.
bool pngSize(const QByteArray& data, int* width, int* height)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    // The 24 bytes are the signature (8), the first chunk's length (4), its name IHDR at 12, then
    // width at 16 and height at 20. The length test comes first so that the reads below stay
    // inside the data.
    if (data.size() < 24 || !data.startsWith(signature) || data.mid(12, 4) != "IHDR")
        return false;
    // PNG numbers are big-endian. The quint8 cast keeps a byte of 0x80 or more from being
    // sign-extended where char is signed; bytes 00 00 01 2C give 1 * 256 + 44 = 300.
    const auto word = [&data](int at) {
        return (quint32(quint8(data[at])) << 24) | (quint32(quint8(data[at + 1])) << 16)
            | (quint32(quint8(data[at + 2])) << 8) | quint32(quint8(data[at + 3]));
    };
    const quint32 w = word(16);
    const quint32 h = word(20);
    // The bounds are checked while the values are unsigned, so the casts to int cannot turn a huge
    // header value negative. The outputs are written only on success.
    if (w == 0 || h == 0 || w > 20000 || h > 20000)
        return false;
    *width = int(w);
    *height = int(h);
    return true;
}

// Gives -1 for a missing, non-numeric or overflowing parameter, which callers refuse along with
// other negative values. Unlike DemoService::pathNumber it has no separate success flag.
qint64 pathNumber(const TestRequest& request, const char* name)
{
    bool ok = false;
    const qint64 n = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok ? n : -1;
}

// Non-string items are dropped, and a missing key or a value that is no array gives an empty list,
// so callers need no type checks of their own.
QStringList texts(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray()) {
        if (v.isString())
            out << v.toString();
    }
    return out;
}

// The ids of the posts' and replies' files a copy to the drive names.
QStringList attachedFiles(const QJsonObject& body)
{
    QStringList ids;
    for (const QJsonValue& f : body.value("feeds").toArray())
        ids << texts(f.toObject().value("ids"));
    for (const QJsonValue& g : body.value("groups").toArray()) {
        for (const QJsonValue& f : g.toObject().value("feeds").toArray())
            ids << texts(f.toObject().value("ids"));
    }
    return ids;
}

// Every file id a copy request names: plain ids and those of feeds, feed
// groups and notes; a chat message stands for its file by its id.
QStringList namedFiles(const QJsonObject& body)
{
    // The message- prefix must match the keys copiedFrom builds: message 42 is "message-42" in
    // both, and both results go to the store in one copy call.
    QStringList ids = texts(body.value("ids"));
    for (const QJsonValue& m : body.value("msgs").toArray())
        ids << QStringLiteral("message-") + m.toString();
    ids << attachedFiles(body);
    for (const QJsonValue& r : body.value("rooms").toArray()) {
        for (const QJsonValue& m : r.toObject().value("msgs").toArray())
            ids << QStringLiteral("message-") + m.toString();
    }
    for (const QJsonValue& n : body.value("notes").toArray())
        ids << texts(n.toObject().value("ids"));
    return ids;
}

// An entry as the storage lists give it; a picture or film carries a
// 300-pixel thumbnail on this service: a stored PNG is its own, anything
// else gets a drawn scene.
QJsonObject entryJson(const DemoStorageStore::Entry& e, bool withModified, const QString& host)
{
    QJsonObject o = DemoStorageStore::entryObject(e, withModified);
    if (e.type != QLatin1String("image") && e.type != QLatin1String("video"))
        return o;
    int width = 0;
    int height = 0;
    QString path;
    // The stored path is given only when the content's own header yields a size, since the reply
    // states width and height. Any other picture or film gets a fixed 300 by 225, with a path
    // derived from the id, so the same entry keeps the same one.
    if (e.type == QLatin1String("image") && pngSize(e.content, &width, &height)) {
        path = QStringLiteral("/stored/%1").arg(e.id);
    } else {
        width = 300;
        height = 225;
        path = QStringLiteral("/thumb/drive%1-300x225.png").arg(qHash(e.id));
    }
    o.insert("thumbnail", QJsonObject { { "host", host }, { "path", path }, { "width", width }, { "height", height } });
    return o;
}

// cnt carries the total passed in, not the number of files in this page, so a client can tell
// whether more pages follow.
QJsonObject pageObject(const QVector<DemoStorageStore::Entry>& entries, int total, bool withModified,
                       const QString& host)
{
    QJsonArray files;
    for (const DemoStorageStore::Entry& e : entries)
        files.append(entryJson(e, withModified, host));
    return QJsonObject { { "cnt", total }, { "files", files } };
}

} // namespace

// Being a child of the service ties this object's lifetime to it. The built-in seed is loaded at
// once; a fault in it is only logged, and construction goes on.
DemoStorageRoutes::DemoStorageRoutes(DemoService& demo) : QObject(&demo), m_demo(demo)
{
    QString error;
    if (!loadSeed(QJsonDocument::fromJson(DemoSeed::builtIn()).object(), &error))
        qWarning("demo service: the built-in storage seed are broken: %s", qPrintable(error));
}

bool DemoStorageRoutes::loadSeed(const QJsonObject& seed, QString* error)
{
    return m_store.load(seed, m_demo.clock().nowSecs(), error);
}

bool DemoStorageRoutes::isMember(qint64 user, qint64 team) const
{
    for (const DemoUser& u : m_demo.store().members(team)) {
        if (u.index == user)
            return true;
    }
    return false;
}

// The handlers capture this, so the object must live as long as the service can call them. teamOf
// is copied into them because it is a local of install.
void DemoStorageRoutes::install()
{
    DemoService& d = m_demo;
    // Writes the team even when it answers false. A path value that is no number becomes -1 and
    // fails the first test, so the caller answers 403 rather than 400.
    const auto teamOf = [this](qint64 user, const TestRequest& request, qint64* team) {
        *team = pathNumber(request, "team");
        return *team > 0 && isMember(user, *team);
    };

    d.routeSignedIn("GET", "/v3/storage/{team}", [this, teamOf](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        if (!teamOf(user, request, &team))
            return DemoService::error("not_member", 403);
        QJsonObject reply = m_store.usage(team);
        reply.insert("folders", m_store.folderTree(team));
        return TestReply::json(reply);
    });

    d.routeSignedIn("GET", "/v3/storage/file", [this](qint64 user, const TestRequest& request) {
        const qint64 team = request.query.queryItemValue("team").toLongLong();
        const QString id = request.query.queryItemValue("id", QUrl::FullyDecoded);
        DemoStorageStore::Entry e;
        if (!isMember(user, team))
            return DemoService::error("not_member", 403);
        if (!m_store.entry(team, id, &e))
            return DemoService::notFound();
        return TestReply::json(
            QJsonObject { { "result", entryJson(e, true, m_demo.service().url().toString()) } });
    });

    // Registers four routes from one handler body: files and stash, each with and without an
    // offset in the path. stash is captured by value, as the loop variable is gone when a request
    // arrives.
    for (const bool stash : { false, true }) {
        const QString base = stash ? QStringLiteral("/v3/storage/stash/{team}/{limit}")
                                   : QStringLiteral("/v3/storage/files/{team}/{limit}");
        const DemoService::SignedInHandler page = [this, teamOf, stash](qint64 user,
                                                                        const TestRequest& request) {
            qint64 team = 0;
            if (!teamOf(user, request, &team))
                return DemoService::error("not_member", 403);
            const qint64 limit = pathNumber(request, "limit");
            // The short route has no offset parameter and starts at 0, while a given offset that
            // is no number becomes -1 and answers 400. A limit of 0 passes.
            const qint64 offset = request.params.contains("offset") ? pathNumber(request, "offset") : 0;
            if (limit < 0 || offset < 0)
                return DemoService::badRequest();
            int total = 0;
            // The stash is listed without a parent folder. Offset and limit are capped at
            // 1073741824 before the casts, so a path value of 5000000000 does not wrap when
            // narrowed to int.
            const auto entries = m_store.page(
                team, stash, stash ? QString() : request.query.queryItemValue("parent", QUrl::FullyDecoded),
                request.query.queryItemValue("order"),
                request.query.queryItemValue("reverse") == QLatin1String("1"),
                int(qMin<qint64>(offset, 1 << 30)), int(qMin<qint64>(limit, 1 << 30)), &total);
            return TestReply::json(pageObject(entries, total, !stash, m_demo.service().url().toString()));
        };
        d.routeSignedIn("GET", base, page);
        d.routeSignedIn("GET", base + QStringLiteral("/{offset}"), page);
    }

    d.routeTunnelled("DELETE", "/v3/storage/trash/{team}",
                     [this, teamOf](qint64 user, const TestRequest& request) {
                         qint64 team = 0;
                         if (!teamOf(user, request, &team))
                             return DemoService::error("not_member", 403);
                         m_store.emptyTrash(team);
                         return TestReply::empty(204);
                     });

    d.routeSignedIn("POST", "/v3/storage/trash/{team}",
                    [this, teamOf](qint64 user, const TestRequest& request) {
                        qint64 team = 0;
                        QJsonObject body;
                        if (!teamOf(user, request, &team))
                            return DemoService::error("not_member", 403);
                        if (!DemoService::readJson(request, &body) || texts(body.value("ids")).isEmpty())
                            return DemoService::badRequest();
                        // Every id is checked before trash is called, so one refused attachment
                        // leaves the whole request without effect instead of half done.
                        for (const QString& id : texts(body.value("ids"))) {
                            if (attachedDetails(id).trashRefusal == 403)
                                return DemoService::error("no_permission", 403);
                        }
                        m_store.trash(team, texts(body.value("ids")));
                        return TestReply::json(QJsonObject());
                    });

    // Serves both folder routes. Without {parent} in the path the parent is empty and skips the
    // lookup; a given one must exist in this team and be a folder, otherwise the answer is 404.
    const DemoService::SignedInHandler newFolder = [this, teamOf](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        QJsonObject body;
        if (!teamOf(user, request, &team))
            return DemoService::error("not_member", 403);
        if (!DemoService::readJson(request, &body) || body.value("name").toString().trimmed().isEmpty())
            return DemoService::badRequest();
        const QString parent = request.params.value("parent");
        DemoStorageStore::Entry p;
        if (!parent.isEmpty() && (!m_store.entry(team, parent, &p) || p.type != QLatin1String("folder")))
            return DemoService::notFound();
        const QString id
            = m_store.addFolder(team, parent, body.value("name").toString(), user, m_demo.clock().nowSecs());
        return TestReply::json(QJsonObject { { "id", id } });
    };
    d.routeSignedIn("POST", "/v3/storage/folder/{team}", newFolder);
    d.routeSignedIn("POST", "/v3/storage/folder/{team}/{parent}", newFolder);

    d.routeSignedIn("POST", "/v3/storage/files/{team}",
                    [this, teamOf](qint64 user, const TestRequest& request) {
                        qint64 team = 0;
                        QJsonObject body;
                        if (!teamOf(user, request, &team))
                            return DemoService::error("not_member", 403);
                        if (!DemoService::readJson(request, &body))
                            return DemoService::badRequest();
                        // Both checking loops return before the copy starts, so a request with one
                        // refused file copies none. Room files are looked up as the caller sees
                        // them; a size equal to DriveFreeBytes still passes.
                        for (const QJsonValue& r : body.value("rooms").toArray()) {
                            for (const QJsonValue& m : r.toObject().value("msgs").toArray()) {
                                const QJsonObject file = chatFile(user, team, m.toString().toLongLong());
                                if (file.value("id").toString() == QLatin1String("AA"))
                                    return DemoService::error("expired_file", 406);
                                if (file.value("size").toVariant().toLongLong() > DriveFreeBytes)
                                    return DemoService::error("size_limit_exceeded", 413);
                            }
                        }
                        // A seeded attachment may refuse its copy: expired, or too large for the drive.
                        for (const QString& id : attachedFiles(body)) {
                            const int refusal = attachedDetails(id).saveRefusal;
                            if (refusal == 406)
                                return DemoService::error("expired_file", 406);
                            if (refusal == 413)
                                return DemoService::error("size_limit_exceeded", 413);
                        }
                        const bool stash = request.query.queryItemValue("stash") == QLatin1String("1");
                        QJsonArray files;
                        // copiedFrom supplies name, type and content for files known only from
                        // messages and attachments; each pair that comes back is answered as the
                        // new id and its origin.
                        for (const auto& made : m_store.copy(team, namedFiles(body), stash, user,
                                                             m_demo.clock().nowSecs(), copiedFrom(user, team, body)))
                            files.append(QJsonObject { { "id", made.first }, { "origin", made.second } });
                        return TestReply::json(QJsonObject { { "files", files } });
                    });

    d.routeSignedIn("POST", "/v3/files/{team}",
                    [this](qint64 user, const TestRequest& request) { return upload(user, request, false); });
    d.routeSignedIn("POST", "/v3/files/premium/{team}",
                    [this](qint64 user, const TestRequest& request) { return upload(user, request, true); });

    // A file message names a file of the drive: the room gets its record.
    d.routeSignedIn("POST", "/v3/message/{room}/2", [this](qint64 user, const TestRequest& request) {
        return postFileMessage(user, request);
    });

    // Sent pictures as thumbnails, at any asked size (the client scales).
    const auto stored = [this](const TestRequest& request) {
        DemoStorageStore::Entry e;
        if (!m_store.file(request.params.value("file"), &e) || e.type != QLatin1String("image"))
            return DemoService::notFound();
        return TestReply::raw(e.content, 200, "application/octet-stream");
    };
    // These use route, not routeSignedIn, so the handler gets no user and asks for no token. The
    // {size} segment is matched but not read: the full stored content is sent for any size.
    d.route("GET", "/stored/{file}", stored);
    d.route("GET", "/{size}/stored/{file}", stored);

    d.routeSignedIn("GET", "/v3/file/{team}/{id}", [this, teamOf](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        if (!teamOf(user, request, &team))
            return DemoService::error("not_member", 403);
        DemoStorageStore::Entry e;
        // The sources are tried in order: a vote's item if the query names a vote, then the drive,
        // then the chat message, then the attachments. With vote present the others are not
        // consulted.
        if (request.query.hasQueryItem("vote"))
            return voteFile(user, team, request.query.queryItemValue("vote").toLongLong(), request.params.value("id"));
        if (!m_store.file(request.params.value("id"), &e)) {
            // A chat message's file: its name in a line of text.
            const QJsonObject file = chatFile(user, team, request.query.queryItemValue("msg").toLongLong());
            if (file.value("id").toString() == QLatin1String("AA"))
                return DemoService::error("expired_file", 406);
            // The message found must carry the requested id and an owner; otherwise the id may
            // still belong to an attachment, so that store is asked before answering 404.
            if (file.isEmpty() || file.value("id").toString() != request.params.value("id")
                || !file.contains("owner")) {
                // A file attached to a room message or a post, as the file lists give it.
                DemoAttachment attached;
                const auto* attachments = m_demo.findChild<DemoAttachmentRoutes*>();
                if (attachments
                    && const_cast<DemoAttachmentRoutes*>(attachments)
                           ->store()
                           .downloadable(user, team, request.params.value("id"),
                                         request.query.queryItemValue("msg").toLongLong(),
                                         request.query.queryItemValue("feed").toLongLong(), &attached)) {
                    if (attached.refusal == 404)
                        return DemoService::error("not_found_file", 404);
                    if (attached.refusal == 406)
                        return DemoService::error("expired_file", 406);
                    // Every body is as long as the file lists say: the client
                    // takes no other.
                    const qint64 listed = attached.size > 0 ? attached.size : -1;
                    // The cases go from the most special to the most general: filler bytes, a PNG
                    // with a claimed square size, a picture, then one line of text. A generated
                    // file of size 5 is sent as zzzzz.
                    if (attached.generated)
                        return TestReply::raw(QByteArray(int(attached.size), 'z'), 200,
                                              "application/octet-stream");
                    if (attached.claimedSide != 0)
                        return DemoOriginals::Download(
                            DemoPicture::headerOnlyPng(attached.claimedSide, attached.claimedSide), listed);
                    // A listed size above what the service holds is made up past
                    // the same small picture as any other's.
                    if (DemoOriginals::IsPicture(attached.type))
                        return DemoOriginals::Download(DemoOriginals::Picture(attached.id, listed), listed);
                    return DemoOriginals::Download(
                        QStringLiteral("Demo file %1\n").arg(attached.name).toUtf8(), listed);
                }
                return DemoService::error("not_found_file", 404);
            }
            // The chat record gives no content here, so the body is built anew: pictures from the
            // file id, anything else from its name, both answered with the listed size.
            const qint64 listed = DemoOriginals::ListedSize(file.value("size"));
            if (DemoOriginals::IsPicture(file.value("type").toString()))
                return DemoOriginals::Download(DemoOriginals::Picture(file.value("id").toString(), listed),
                                               listed);
            return DemoOriginals::Download(
                QStringLiteral("Demo file %1\n").arg(file.value("name").toString()).toUtf8(), listed);
        }
        // A generated drive picture is made from its id at download; other entries send the bytes
        // they hold.
        if (e.generated && DemoOriginals::IsPicture(e.type))
            return TestReply::raw(DemoOriginals::Picture(e.id), 200, "application/octet-stream");
        return TestReply::raw(e.content, 200, "application/octet-stream");
    });
}

bool DemoStorageRoutes::listedFile(const QString& id, DemoFeedFile* out) const
{
    DemoStorageStore::Entry e;
    if (!m_store.file(id, &e))
        return false;
    out->name = e.name;
    out->type = e.type;
    out->size = e.content.size();
    return true;
}

QMap<QString, DemoStorageStore::Entry> DemoStorageRoutes::copiedFrom(qint64 user, qint64 team,
                                                                     const QJsonObject& body) const
{
    QMap<QString, DemoStorageStore::Entry> out;
    // Pictures are built from the key and other files from their name, in the same text form the
    // download route uses.
    const auto add = [&out](const QString& key, const QString& name, const QString& type) {
        DemoStorageStore::Entry e;
        e.name = name;
        e.type = type;
        e.content = DemoOriginals::IsPicture(type) ? DemoOriginals::Picture(key)
                                                   : QStringLiteral("Demo file %1\n").arg(name).toUtf8();
        out.insert(key, e);
    };
    const auto* attachments = m_demo.findChild<DemoAttachmentRoutes*>();
    for (const QJsonValue& r : body.value("rooms").toArray()) {
        const qint64 room = r.toObject().value("room").toVariant().toLongLong();
        QVector<DemoAttachment> listed;
        // Read once per room and kept for all its messages; the list stays empty when the service
        // has no attachment routes.
        if (attachments)
            const_cast<DemoAttachmentRoutes*>(attachments)->store().roomFiles(user, room, &listed);
        for (const QJsonValue& m : r.toObject().value("msgs").toArray()) {
            const qint64 msg = m.toString().toLongLong();
            const QString key = QStringLiteral("message-") + m.toString();
            const QJsonObject file = chatFile(user, team, msg);
            // The message's own file record wins; the room's attachment list is searched only when
            // that has no name. A message found in neither gets no entry.
            if (!file.value("name").toString().isEmpty()) {
                add(key, file.value("name").toString(), file.value("type").toString());
                continue;
            }
            for (const DemoAttachment& a : qAsConst(listed)) {
                if (a.msg == msg) {
                    add(key, a.name, a.type);
                    break;
                }
            }
        }
    }
    for (const QString& id : attachedFiles(body)) {
        const DemoAttachment a = attachedDetails(id);
        if (!a.name.isEmpty() && a.name != id)
            add(id, a.name, a.type);
    }
    return out;
}

TestReply DemoStorageRoutes::voteFile(qint64 user, qint64 team, qint64 vote, const QString& id) const
{
    const auto* notes = m_demo.findChild<DemoNoteRoutes*>();
    DemoVote v;
    // A missing vote, one of another team and missing note routes all give the same 404. The vote
    // is fetched for this user, and its team must be the one whose membership the route checked.
    if (!notes || !const_cast<DemoNoteRoutes*>(notes)->store().vote(vote, user, &v) || v.team != team)
        return DemoService::error("not_found_file", 404);
    for (const DemoVoteItem& item : qAsConst(v.items)) {
        if (item.fileId == id && !item.file.isEmpty()) {
            const qint64 listed = DemoOriginals::ListedSize(item.file.value("size"));
            return DemoOriginals::Download(DemoOriginals::Picture(id, listed), listed);
        }
    }
    return DemoService::error("not_found_file", 404);
}

// Without attachment routes the callers get a default-constructed DemoAttachment, so they need no
// null check.
DemoAttachment DemoStorageRoutes::attachedDetails(const QString& id) const
{
    const auto* routes = m_demo.findChild<DemoAttachmentRoutes*>();
    return routes ? const_cast<DemoAttachmentRoutes*>(routes)->store().detailsOf(id) : DemoAttachment();
}

QJsonObject DemoStorageRoutes::chatFile(qint64 user, qint64 team, qint64 msg) const
{
    // A missing or unreadable msg value arrives as 0 through toLongLong, so it ends here without a
    // walk through the rooms.
    if (msg <= 0)
        return QJsonObject();
    // Only rooms this user sees and that belong to the team are searched, so a message id from
    // elsewhere gives the same empty object as an unknown one.
    for (const DemoRoom& room : m_demo.store().roomsSeenBy(user)) {
        if (room.team != team)
            continue;
        for (const DemoMessage& m : room.messages) {
            if (m.index == msg && m.type == 2)
                return m.attached.value("file").toObject();
        }
    }
    return QJsonObject();
}

// The checks run over the parts before the first addFile, so a refused upload stores nothing. The
// premium form differs only in leaving isDrm out of the records.
TestReply DemoStorageRoutes::upload(qint64 user, const TestRequest& request, bool premium)
{
    const qint64 team = pathNumber(request, "team");
    if (team <= 0 || !isMember(user, team))
        return DemoService::error("not_member", 403);
    for (const TestRequest::Part& part : request.parts) {
        if (!part.fileName.isEmpty() && part.data.size() > MaxUploadBytes)
            return TestReply::json(QJsonObject { { "error", "size_limit_exceeded" },
                                                 { "max_filesize", double(MaxUploadBytes) } },
                                   413);
    }
    const bool stash = request.query.queryItemValue("stash") == QLatin1String("1");
    // A file whose name begins "full" finds the drive full (result 9); one
    // beginning "blank" is answered without its file record. Neither is kept.
    for (const TestRequest::Part& part : request.parts) {
        // The break at the end means that only the first file part's name is tested. A file name
        // of full%20disk.png decodes to "full disk.png" and answers 400.
        if (part.name != "files[]" || part.fileName.isEmpty())
            continue;
        const QString name = QUrl::fromPercentEncoding(part.fileName);
        if (name.startsWith(QLatin1String("full"), Qt::CaseInsensitive))
            return DemoService::error("size_limit_exceeded", 400);
        if (name.startsWith(QLatin1String("blank"), Qt::CaseInsensitive))
            return TestReply::json(QJsonObject { { "files", QJsonArray() } });
        break;
    }
    QJsonArray files;
    for (const TestRequest::Part& part : request.parts) {
        if (part.name != "files[]" || part.fileName.isEmpty())
            continue;
        DemoStorageStore::Entry e;
        e.name = QUrl::fromPercentEncoding(part.fileName);
        e.content = part.data;
        e.owner = user;
        e.stash = stash;
        // No type was set on e, so the entry is read back to report the type and name the store
        // holds for it.
        const QString id = m_store.addFile(team, e, m_demo.clock().nowSecs());
        DemoStorageStore::Entry made;
        m_store.entry(team, id, &made);
        QJsonObject o { { "id", id },
                        { "type", made.type },
                        { "name", made.name },
                        { "size", QString::number(made.content.size()) } };
        if (!premium)
            o.insert("isDrm", false);
        files.append(o);
    }
    if (files.isEmpty())
        return DemoService::badRequest();
    // The files are already stored here, so a delay holds back only the reply. The emptiness test
    // above is what allows the call to files.first().
    TestReply reply = TestReply::json(QJsonObject { { "files", files } });
    // A file whose name begins "slow" takes its time: one to cancel.
    if (files.first().toObject().value("name").toString().startsWith(QLatin1String("slow"),
                                                                     Qt::CaseInsensitive))
        reply.delayMs = SlowUploadMs;
    return reply;
}

TestReply DemoStorageRoutes::postFileMessage(qint64 user, const TestRequest& request)
{
    qint64 room = 0;
    QJsonObject body;
    // content must be a string because it is the id of a drive file. The body is read only after a
    // valid room number, and each of these failures gives the same 400.
    if (!DemoService::pathNumber(request, "room", &room) || !DemoService::readJson(request, &body)
        || !body.value("content").isString())
        return DemoService::badRequest();
    DemoRoom r;
    if (!m_demo.store().room(room, &r) || !r.seats.contains(user))
        return DemoService::notFound();
    DemoStorageStore::Entry e;
    if (!m_store.file(body.value("content").toString(), &e))
        return DemoService::error("not_found_file", 404);
    // chatFile finds the file again by this type and the file object under attached, and the
    // download route asks for owner, so these keys must stay in step with both.
    DemoMessage message;
    message.type = 2;
    message.parent = qint64(body.value("parentMsg").toDouble());
    QJsonObject file { { "id", e.id },
                       { "type", e.type },
                       { "name", e.name },
                       { "size", QString::number(e.content.size()) },
                       { "owner", QString::number(e.owner) } };
    // A sent PNG picture is its own thumbnail, served below.
    int width = 0;
    int height = 0;
    if (e.type == QLatin1String("image") && pngSize(e.content, &width, &height))
        file.insert("thumbnail",
                    QJsonObject { { "host", m_demo.service().url().toString() },
                                  { "path", QStringLiteral("/stored/%1").arg(e.id) },
                                  { "width", width },
                                  { "height", height } });
    message.attached.insert(QStringLiteral("file"), file);
    const qint64 msg = m_demo.store().postMessage(room, user, message);
    // 0 stands for no message, so it becomes a 404 instead of an id in the reply.
    if (!msg)
        return DemoService::notFound();
    return TestReply::json(QJsonObject { { "msg", msg } });
}
