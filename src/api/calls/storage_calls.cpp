// Storage drive calls: a team's usage and folder tree, pages of its folders
// and of its stash, one stored file, the trash, and the copies of chat, feed
// and note files into the drive.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/ListReaders.h"
#include "api/ReplyObjects.h"
#include "api/records/storage_records.h"
#include "common/TraceLog.h"

namespace {

using EntryFields = JsonFields<file_info>;
using F = EntryFields::Field;

void readKind(const QJsonValue& v, file_info& f)
{
    f.type = FileTypeFromText(v.toString(), true);
}

void scanKind(JsonScanner& s, file_info& f)
{
    f.type = FileTypeFromText(TextValue(s), true);
}

void readThumbnail(const QJsonValue& v, file_info& f)
{
    ReadThumbnail(v.toObject(), f.thumbnail);
}

// An entry's thumbnail starts empty, so the cover reader's clearing keeps
// what the object path reads.
void scanThumbnail(JsonScanner& s, file_info& f)
{
    ScanCover(s, f.thumbnail);
}

// An entry of a folder page.
const EntryFields kFolderEntry {
    F::Text("id", &file_info::id),
    F::Read("type", readKind, scanKind),
    F::Text("name", &file_info::name),
    F::Id("created", &file_info::created),
    F::Id("modified", &file_info::modified),
    F::Id("size", &file_info::size),
    F::StrictInt("feedcount", &file_info::feedcount),
    F::StrictInt("chatcount", &file_info::chatcount),
    F::Read("thumbnail", readThumbnail, scanThumbnail),
};

// An entry of the stash: the same without the modification time.
const EntryFields kStashEntry {
    F::Text("id", &file_info::id),
    F::Read("type", readKind, scanKind),
    F::Text("name", &file_info::name),
    F::Id("created", &file_info::created),
    F::Id("size", &file_info::size),
    F::StrictInt("feedcount", &file_info::feedcount),
    F::StrictInt("chatcount", &file_info::chatcount),
    F::Read("thumbnail", readThumbnail, scanThumbnail),
};

// A page: every element takes its place, one that is not an object with
// only the request's owner, so the list matches the reply entry for entry.
template<class Ret> void readPage(const QJsonObject& reply, Ret* record, const EntryFields& fields)
{
    record->cnt = ReadStrictInt(reply, "cnt");
    const QJsonArray list = ReadArray(reply, "files");
    record->files.resize(list.size());
    auto entry = record->files.begin();
    for (const QJsonValue& v : list) {
        entry->owner = record->arg.owner;
        if (v.isObject())
            fields.Read(v.toObject(), *entry);
        ++entry;
    }
}

// The same from the reply's bytes, the last of a repeated key counting.
template<class Ret> void scanPage(JsonScanner& reply, Ret* record, const EntryFields& fields)
{
    record->cnt = 0;
    record->files.clear();
    if (!reply.EnterObject())
        return;
    JsonScanner::Key key;
    while (reply.NextMember(key)) {
        if (reply.KeyIs(key, "cnt")) {
            record->cnt = StrictIntValue(reply, 0);
        } else if (reply.KeyIs(key, "files")) {
            record->files.clear();
            if (!reply.EnterArray())
                continue;
            while (reply.NextElement()) {
                record->files.append(file_info());
                file_info& entry = record->files.last();
                entry.owner = record->arg.owner;
                if (reply.EnterObject())
                    fields.Read(reply, entry);
            }
        }
    }
}

// The page path: team and page size, then the offset when there is one. The
// page numbers go as unsigned decimals.
QString pagePath(const char* pattern, qint64 team, int limit, int offset)
{
    QString path = ApiPath(pattern, { Seg(team), Seg(quint64(quint32(limit))) });
    if (offset != 0)
        path += QLatin1Char('/') + Seg(quint64(quint32(offset)));
    return path;
}

QJsonArray texts(const QList<QString>& list)
{
    QJsonArray out;
    for (const QString& s : list)
        out.append(s);
    return out;
}

QJsonArray decimalIds(const QVector<qint64>& ids)
{
    QJsonArray out;
    for (qint64 id : ids)
        out.append(QString::number(id));
    return out;
}

QJsonObject feedRef(qint64 feed, qint64 reply, const QJsonArray& ids)
{
    QJsonObject o { { "feed", JsonId(feed) } };
    if (reply != 0)
        o.insert(QStringLiteral("reply"), JsonId(reply));
    o.insert(QStringLiteral("ids"), ids);
    return o;
}

QJsonObject storageFilesBody(const post_storage_files_Arg& arg)
{
    QJsonObject body;
    if (!arg.ids.isEmpty())
        body.insert(QStringLiteral("ids"), texts(arg.ids));
    if (!arg.msgs.isEmpty())
        body.insert(QStringLiteral("msgs"), decimalIds(arg.msgs));
    if (!arg.feeds.isEmpty()) {
        QJsonArray feeds;
        for (const feed_info& feed : arg.feeds) {
            // A reply's files are asked for by the reply: the last file that names one gives it.
            qint64 reply = 0;
            QJsonArray ids;
            for (const file_info& file : feed.files) {
                ids.append(file.id);
                if (file.reply != 0)
                    reply = file.reply;
            }
            feeds.append(feedRef(feed.feed, reply, ids));
        }
        body.insert(QStringLiteral("feeds"), feeds);
    }
    if (!arg.groups.isEmpty()) {
        QJsonArray groups;
        for (const storage_group_ref_info& group : arg.groups) {
            QJsonArray feeds;
            for (const storage_feed_ref_info& feed : group.feeds)
                feeds.append(feedRef(feed.feed, feed.reply, texts(feed.ids)));
            groups.append(QJsonObject { { "group", JsonId(group.group) }, { "feeds", feeds } });
        }
        body.insert(QStringLiteral("groups"), groups);
    }
    if (!arg.rooms.isEmpty()) {
        QJsonArray rooms;
        for (const storage_room_ref_info& room : arg.rooms)
            rooms.append(QJsonObject { { "room", JsonId(room.room) }, { "msgs", decimalIds(room.msgs) } });
        body.insert(QStringLiteral("rooms"), rooms);
    }
    if (!arg.notes.isEmpty()) {
        QJsonArray notes;
        for (const storage_note_ref_info& note : arg.notes)
            notes.append(QJsonObject { { "note", JsonId(note.note) }, { "ids", texts(note.ids) } });
        body.insert(QStringLiteral("notes"), notes);
    }
    return body;
}

} // namespace

void Zentroapi::ParseStorageFolders(const QJsonArray& list, QVector<folder_info>& folders)
{
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        if (o.isEmpty())
            continue;
        folder_info folder;
        folder.id = ReadText(o, "id");
        folder.name = ReadText(o, "name");
        folder.type = 4;
        ParseStorageFolders(ReadArray(o, "folders"), folder.folders);
        folders.append(folder);
    }
}

bool Zentroapi::get_storage(get_storage_Arg& arg, void* userData, void (*callback)(void*, get_storage_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/storage/%1", { Seg(arg.team) }));
    if (arg.folders != -1)
        r.Query("folders", qint64(arg.folders));
    return Send<&Zentroapi::get_storage, &Zentroapi::get_storage_finished>(r, arg, userData, callback);
}

void Zentroapi::get_storage_finished(const ReplyContext& reply, get_storage_Ret* record)
{
    // Folder names are the team's own: the log gets the reply's size.
    WriteTraceLog(3, QStringLiteral("Zentroapi::get_storage_finished"), "%d bytes", int(reply.Body().size()));
    const QJsonObject o = reply.Object();
    record->usesize = qint64(ReadUInt64(o, "usesize"));
    record->trashsize = qint64(ReadUInt64(o, "trashsize"));
    record->chatsize = qint64(ReadUInt64(o, "chatsize"));
    record->feedsize = qint64(ReadUInt64(o, "feedsize"));
    record->imagesize = qint64(ReadUInt64(o, "imagesize"));
    record->videosize = qint64(ReadUInt64(o, "videosize"));
    ParseStorageFolders(ReadArray(o, "folders"), record->folders);
}

bool Zentroapi::get_storage_file(get_storage_file_Arg& arg, void* userData,
                                 void (*callback)(void*, get_storage_file_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/storage/file"));
    if (arg.team != 0)
        r.Query("team", arg.team);
    if (!arg.id.isEmpty())
        r.Query("id", arg.id);
    return Send<&Zentroapi::get_storage_file, &Zentroapi::get_storage_file_finished>(r, arg, userData,
                                                                                     callback);
}

void Zentroapi::get_storage_file_finished(const QJsonObject& reply, get_storage_file_Ret* record)
{
    const QJsonObject o = ReadObject(reply, "result");
    file_info& file = record->file;
    file.id = record->arg.id;
    file.owner = record->arg.owner != 0 ? record->arg.owner : ReadId(o, "owner");
    file.name = ReadText(o, "name");
    file.type = FileTypeFromText(ReadText(o, "type"), true);
    file.created = ReadId(o, "created");
    file.size = ReadId(o, "size");
    ReadThumbnail(ReadObject(o, "thumbnail"), file.thumbnail);
}

bool Zentroapi::get_storage_files(get_storage_files_Arg& arg, void* userData,
                                  void (*callback)(void*, get_storage_files_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/storage/files/%1/%2", arg.team, arg.limit, arg.offset));
    if (!arg.parent.isEmpty())
        r.Query("parent", arg.parent);
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (!arg.order.isEmpty())
        r.Query("order", arg.order);
    if (arg.reverse != -1)
        r.Query("reverse", qint64(arg.reverse));
    return Send<&Zentroapi::get_storage_files, &Zentroapi::get_storage_files_finished>(r, arg, userData,
                                                                                       callback);
}

void ListReaders::ReadStorageFiles(const QJsonObject& reply, get_storage_files_Ret* record)
{
    readPage(reply, record, kFolderEntry);
}

void Zentroapi::get_storage_files_finished(JsonScanner& reply, get_storage_files_Ret* record)
{
    scanPage(reply, record, kFolderEntry);
}

bool Zentroapi::get_storage_stash(get_storage_stash_Arg& arg, void* userData,
                                  void (*callback)(void*, get_storage_stash_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/storage/stash/%1/%2", arg.team, arg.limit, arg.offset));
    if (!arg.order.isEmpty())
        r.Query("order", arg.order);
    if (arg.reverse != -1)
        r.Query("reverse", qint64(arg.reverse));
    return Send<&Zentroapi::get_storage_stash, &Zentroapi::get_storage_stash_finished>(r, arg, userData,
                                                                                       callback);
}

void ListReaders::ReadStorageStash(const QJsonObject& reply, get_storage_stash_Ret* record)
{
    readPage(reply, record, kStashEntry);
}

void Zentroapi::get_storage_stash_finished(JsonScanner& reply, get_storage_stash_Ret* record)
{
    scanPage(reply, record, kStashEntry);
}

bool Zentroapi::delete_storage_trash(delete_storage_trash_Arg& arg, void* userData,
                                     void (*callback)(void*, delete_storage_trash_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/storage/trash/%1", { Seg(arg.team) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_storage_trash>(r, arg, userData, callback);
}

// The three writes below are not sent again on their own after a lost
// answer: the service may have made the copies, the folder or the move already.

bool Zentroapi::post_storage_files(post_storage_files_Arg& arg, void* userData,
                                   void (*callback)(void*, post_storage_files_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/storage/files/%1", { Seg(arg.team) }));
    if (arg.room != 0)
        r.Query("room", arg.room);
    if (arg.group != 0)
        r.Query("group", arg.group);
    if (arg.stash != -1)
        r.Query("stash", qint64(arg.stash));
    r.Json(storageFilesBody(arg)).ContentType("application/json").Accept({ 200, 201, 204 });
    return Send<nullptr, &Zentroapi::post_storage_files_finished>(r, arg, userData, callback);
}

void Zentroapi::post_storage_files_finished(const QJsonObject& reply, post_storage_files_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "files");
    record->files.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        record->files.append(storage_upload_info { ReadText(o, "id"), ReadText(o, "origin") });
    }
}

bool Zentroapi::post_storage_folder(post_storage_folder_Arg& arg, void* userData,
                                    void (*callback)(void*, post_storage_folder_Ret*))
{
    if (arg.team == 0 || arg.name.isEmpty())
        return false;
    QString path = ApiPath("/v3/storage/folder/%1", { Seg(arg.team) });
    if (!arg.parent.isEmpty())
        path += QLatin1Char('/') + Seg(arg.parent);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, path);
    r.Json(QJsonObject { { "name", arg.name } }).ContentType("application/json");
    return Send<nullptr, &Zentroapi::post_storage_folder_finished>(r, arg, userData, callback);
}

void Zentroapi::post_storage_folder_finished(const QJsonObject& reply, post_storage_folder_Ret* record)
{
    record->id = ReadText(reply, "id");
}

bool Zentroapi::post_storage_trash(post_storage_trash_Arg& arg, void* userData,
                                   void (*callback)(void*, post_storage_trash_Ret*))
{
    if (arg.team == 0 || arg.ids.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/storage/trash/%1", { Seg(arg.team) }));
    r.Json(QJsonObject { { "ids", texts(arg.ids) } }).ContentType("application/json").Accept({ 200, 201 });
    return Send<nullptr>(r, arg, userData, callback);
}
