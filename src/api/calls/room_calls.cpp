// Chat room calls: the room list and one room, making and joining rooms,
// names, notifications and pins, leaving and removing members, and a room's
// history for the local backup.

#include "api/ApiCall.h"
#include "api/JsonFields.h"
#include "api/JsonMembers.h"
#include "api/JsonTree.h"
#include "api/ListReaders.h"
#include "api/RefusalReaders.h"
#include "api/ReplyObjects.h"
#include "api/records/chat_records.h"

namespace {

// "type" of the room lists: which rooms by the user's membership.
void addRoomSelection(ApiRequest& r, int selection)
{
    static const char* const kSelections[] = { "active", "inactive", "all" };
    if (selection >= 0 && selection < 3)
        r.Query("type", QString::fromLatin1(kSelections[selection]));
}

// Member ids go out as decimal texts, exact beyond 2^53.
QJsonArray idTexts(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(QString::number(quint64(id)));
    return list;
}

using RoomFields = JsonFields<room_info>;
using RF = RoomFields::Field;

// An id member in both forms of the table.
#define ROOM_ID(key, member)                                                                                 \
    RF::Read(                                                                                                \
        key, [](const QJsonValue& v, room_info& r) { r.member = IdReading(v); },                             \
        [](JsonScanner& s, room_info& r) { r.member = IdReading(s); })

// Every key of a room is read the same way in the list and the single room;
// only "room" differs, so it is read apart.
const RoomFields kRoom {
    ROOM_ID("team", team),
    RF::StrictInt("roomtype", &room_info::roomtype),
    RF::StrictInt("state", &room_info::state),
    RF::NumberFlag("pinstate", &room_info::pinstate),
    RF::Read(
        "alert", [](const QJsonValue& v, room_info& r) { r.alert = FlagReading(v); },
        [](JsonScanner& s, room_info& r) { r.alert = FlagReading(s); }),
    RF::Text("name", &room_info::name),
    RF::StrictInt("msgtype", &room_info::msgtype),
    ROOM_ID("msg", msg),
    ROOM_ID("user", user),
    RF::StrictInt("len", &room_info::len),
    RF::Text("content", &room_info::content),
    RF::StrictInt("newcount", &room_info::newcount),
    ROOM_ID("newmsg", newmsg),
    RF::Read(
        "users", [](const QJsonValue& v, room_info& r) { r.users = IdArray(v); },
        [](JsonScanner& s, room_info& r) { r.users = IdArray(s); }),
    ROOM_ID("created", created),
};

#undef ROOM_ID

// The attachment of the last message takes the room's and the message's ids.
template<class File> void readRoomFile(const File& file, room_info& room)
{
    room.file.msg = room.msg;
    room.file.room = room.room;
    ReadFileObject(file, room.file);
}

// One room object; the room id is set by the caller. A room without
// "roomtype" or "state" reads 0 for them, not the record's own 1.
void readRoom(const QJsonValue& value, room_info& room)
{
    room.roomtype = 0;
    room.state = 0;
    const QJsonObject o = value.toObject();
    kRoom.Read(o, room);
    room.isTruncated = IsCutShort(room.content, room.len);
    const QJsonObject file = ReadObject(o, "file");
    if (!file.isEmpty())
        readRoomFile(file, room);
}

// The same for an element of the room list, from a scanner at its value,
// its "room" read with the rest; the attachment after the plain keys.
void scanRoom(JsonScanner& s, room_info& room)
{
    room.roomtype = 0;
    room.state = 0;
    if (!s.EnterObject())
        return;
    qsizetype file = -1;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        if (kRoom.ReadMember(s, key, room))
            continue;
        if (s.KeyIs(key, "room"))
            room.room = IdReading(s);
        else if (s.KeyIs(key, "file"))
            file = s.Offset();
    }
    room.isTruncated = IsCutShort(room.content, room.len);
    if (file >= 0) {
        JsonScanner v = s.At(file);
        const JsonTree tree(v);
        if (!tree.Root().IsEmpty())
            readRoomFile(tree.Root(), room);
    }
}

} // namespace

namespace RefusalReaders {

// A refused invitation names the members the service would not take, or the room's limit.
template<class Ret> void Room(const ReplyContext& reply, Ret* record)
{
    if (record->result == 403)
        Zentroapi::ParseInvalidUsers(reply.Object(), record->invalid_users);
    else if (record->result == 413)
        Zentroapi::ParseMaxUserCount(reply.Object(), record->max_usercount);
}
template void Room<post_room_Ret>(const ReplyContext& reply, post_room_Ret* record);
template void Room<post_room_join_Ret>(const ReplyContext& reply, post_room_join_Ret* record);

void RoomBackup(const QJsonObject& reply, get_room_backup_Ret* record)
{
    Zentroapi::ParseApiErrorCode(reply, record);
}

} // namespace RefusalReaders

bool Zentroapi::get_rooms(get_rooms_Arg& arg, void* userData, void (*callback)(void*, get_rooms_Ret*))
{
    QString path = QStringLiteral("/v3/rooms");
    if (arg.pathId != 0)
        path += ApiPath("/%1", { Seg(arg.pathId) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, path);
    addRoomSelection(r, arg.type);
    return Send<&Zentroapi::get_rooms, &Zentroapi::get_rooms_finished>(r, arg, userData, callback);
}

void ListReaders::ReadRooms(const QJsonObject& reply, get_rooms_Ret* record)
{
    const QJsonArray rooms = ReadArray(reply, "rooms");
    record->rooms.resize(rooms.size());
    auto room = record->rooms.begin();
    for (const QJsonValue& v : rooms) {
        room->room = ReadIdKey(v.toObject(), "room");
        readRoom(v, *room);
        ++room;
    }
}

void Zentroapi::get_rooms_finished(JsonScanner& reply, get_rooms_Ret* record)
{
    QVector<room_info>& rooms = record->rooms;
    ScanListAt(
        reply, { "rooms" }, [&rooms] { rooms.clear(); },
        [&rooms](JsonScanner& element) {
            rooms.append(room_info());
            scanRoom(element, rooms.last());
        });
}

bool Zentroapi::get_room(get_room_Arg& arg, void* userData, void (*callback)(void*, get_room_Ret*))
{
    if (arg.room == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/room/%1", { Seg(arg.room) }));
    return Send<&Zentroapi::get_room, &Zentroapi::get_room_finished>(r, arg, userData, callback);
}

void Zentroapi::get_room_finished(const QJsonObject& reply, get_room_Ret* record)
{
    record->room.room = record->arg.room;
    readRoom(reply, record->room);
}

bool Zentroapi::post_room(post_room_Arg& arg, void* userData, void (*callback)(void*, post_room_Ret*))
{
    if (arg.users.isEmpty() || arg.team == 0)
        return false;
    QJsonObject body { { "users", idTexts(arg.users) } };
    if (!arg.name.isEmpty())
        body.insert(QStringLiteral("name"), arg.name);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, ApiPath("/v3/room/%1", { Seg(arg.team) }));
    r.ContentType("application/json").Json(body);
    // The room name is the users' own text: the log gets the member count only.
    r.LogDetail(QStringLiteral("(users:%1)").arg(arg.users.size()));
    return Send<&Zentroapi::post_room, &Zentroapi::post_room_finished, &RefusalReaders::Room<post_room_Ret>>(
        r, arg, userData, callback);
}

void Zentroapi::post_room_finished(const QJsonObject& reply, post_room_Ret* record)
{
    record->room = ReadIdKey(reply, "room");
}

bool Zentroapi::post_room_join(post_room_join_Arg& arg, void* userData,
                               void (*callback)(void*, post_room_join_Ret*))
{
    if (arg.users.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, ApiPath("/v3/room/join/%1", { Seg(arg.room) }));
    r.ContentType("application/json").Json(QJsonObject { { "users", idTexts(arg.users) } });
    r.LogDetail(QStringLiteral("(users:%1)").arg(arg.users.size()));
    return Send<&Zentroapi::post_room_join, &Zentroapi::post_room_join_finished,
                &RefusalReaders::Room<post_room_join_Ret>>(r, arg, userData, callback);
}

void Zentroapi::post_room_join_finished(const QJsonObject& reply, post_room_join_Ret* record)
{
    record->room = ReadIdKey(reply, "room");
}

bool Zentroapi::put_room(put_room_Arg& arg, void* userData, void (*callback)(void*, put_room_Ret*))
{
    if (arg.room == 0)
        return false;
    QJsonObject body;
    if (!arg.name.isNull())
        body.insert(QStringLiteral("name"), arg.name);
    if (arg.alert != -1)
        body.insert(QStringLiteral("alert"), arg.alert);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, ApiPath("/v3/room/%1", { Seg(arg.room) }));
    // Nothing to change is an empty body, not "{}".
    if (!body.isEmpty())
        r.Json(body);
    r.Accept({ 204 });
    return Send<&Zentroapi::put_room>(r, arg, userData, callback);
}

bool Zentroapi::put_room_pin(put_room_pin_Arg& arg, void* userData,
                             void (*callback)(void*, put_room_pin_Ret*))
{
    if (arg.room == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/room/pin/%1/%2", { Seg(arg.room), Seg(arg.pin ? 1 : 0) }));
    r.ContentType("application/json").Accept({ 204 });
    return Send<&Zentroapi::put_room_pin>(r, arg, userData, callback);
}

bool Zentroapi::delete_room(delete_room_Arg& arg, void* userData, void (*callback)(void*, delete_room_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, ApiPath("/v3/room/%1", { Seg(arg.room) }));
    if (!arg.name.isEmpty())
        r.Query("name", arg.name);
    if (arg.deleteFlag != 0)
        r.Query("delete", qint64(arg.deleteFlag));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_room>(r, arg, userData, callback);
}

bool Zentroapi::delete_force_room(delete_force_room_Arg& arg, void* userData,
                                  void (*callback)(void*, delete_force_room_Ret*))
{
    if (arg.room == 0 || arg.users.isEmpty())
        return false;
    QString path = ApiPath("/v3/force/room/%1", { Seg(arg.room) });
    for (qint64 user : arg.users)
        path += ApiPath("/%1", { Seg(user) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, path);
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_force_room>(r, arg, userData, callback);
}

bool Zentroapi::get_room_backup(get_room_backup_Arg& arg, void* userData,
                                void (*callback)(void*, get_room_backup_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, ApiPath("/v3/room/%1/backup", { Seg(arg.room) }));
    if (arg.start != 0)
        r.Query("start", QString::number(quint64(arg.start)));
    if (arg.way != -1)
        r.Query("way", qint64(arg.way));
    if (arg.count > 0)
        r.Query("count", qint64(arg.count));
    if (arg.startDate != 0)
        r.Query("startDate", arg.startDate);
    if (arg.endDate != 0)
        r.Query("endDate", arg.endDate);
    if (arg.all != -1)
        r.Query("all", qint64(arg.all));
    return Send<&Zentroapi::get_room_backup, &Zentroapi::get_room_backup_finished,
                &RefusalReaders::RoomBackup>(r, arg, userData, callback);
}

void Zentroapi::get_room_backup_finished(const QJsonObject& reply, get_room_backup_Ret* record)
{
    const QJsonArray msgs = ReadArray(reply, "msgs");
    record->msgs.resize(msgs.size());
    auto line = record->msgs.begin();
    for (const QJsonValue& v : msgs) {
        const QJsonObject o = v.toObject();
        line->msg = ReadIdKey(o, "msg");
        line->username = ReadText(o, "username");
        line->content = ReadText(o, "content");
        line->created = ReadIdKey(o, "created");
        ++line;
    }
}
