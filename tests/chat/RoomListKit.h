#pragma once

// What the room list tests share: a room row and the service's JSON of it.

#include "chat/room_item_info.h"

#include <QJsonArray>
#include <QJsonObject>

namespace roomkit {

// An active room whose last message, from sender, is a short text.
inline room_item_info room(qint64 team, qint64 id, int type, const QVector<qint64>& users, qint64 created = 1000,
                           int newcount = 0, qint64 sender = 5001)
{
    room_item_info r;
    r.team = team;
    r.room = id;
    r.roomtype = type;
    r.state = 1;
    r.alert = true;
    r.users = users;
    r.created = created;
    r.newcount = newcount;
    r.msgtype = 1;
    r.content = QStringLiteral("Hello there");
    r.len = r.content.size();
    r.user = sender;
    r.msg = id * 10;
    return r;
}

inline QJsonObject roomJson(const room_info& r)
{
    QJsonArray users;
    for (qint64 u : r.users)
        users.append(double(u));
    return QJsonObject {
        { "room", double(r.room) },       { "team", double(r.team) },         { "roomtype", r.roomtype },
        { "state", r.state },             { "pinstate", r.pinstate ? 1 : 0 }, { "alert", r.alert ? 1 : 0 },
        { "name", r.name },               { "msgtype", r.msgtype },           { "msg", double(r.msg) },
        { "user", double(r.user) },       { "len", r.len },                   { "content", r.content },
        { "newcount", r.newcount },       { "newmsg", double(r.newmsg) },     { "users", users },
        { "created", double(r.created) },
    };
}

} // namespace roomkit
