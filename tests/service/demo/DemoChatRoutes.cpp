#include "DemoChatRoutes.h"

#include "DemoColleague.h"
#include "DemoNoteRoutes.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestService.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

int codePoints(const QString& text)
{
    return text.toUcs4().size();
}

// A room's members as its reader sees them: the others only.
QVector<qint64> others(QVector<qint64> users, qint64 reader)
{
    users.removeAll(reader);
    return users;
}

QJsonArray idList(const QVector<qint64>& ids)
{
    QJsonArray list;
    for (qint64 id : ids)
        list.append(id);
    return list;
}

// Ids of a body's "users": numbers or decimal texts; false on anything else.
bool readUsers(const QJsonObject& body, QVector<qint64>* users)
{
    const QJsonValue value = body.value("users");
    if (!value.isArray())
        return false;
    for (const QJsonValue& v : value.toArray()) {
        bool ok = v.isDouble();
        qint64 id = qint64(v.toDouble());
        if (v.isString())
            id = v.toString().toLongLong(&ok);
        if (!ok || id <= 0)
            return false;
        users->append(id);
    }
    return !users->isEmpty();
}

// A path number; false when it is none.
bool number(const TestRequest& request, const char* name, qint64* out)
{
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok;
}

// A query number, or the fallback when it is not given.
qint64 queryNumber(const TestRequest& request, const char* key, qint64 fallback)
{
    bool ok = false;
    const qint64 n = request.query.queryItemValue(QLatin1String(key)).toLongLong(&ok);
    return ok ? n : fallback;
}

// "type" of the room lists and the search: which rooms by membership.
bool selected(const TestRequest& request, const DemoSeat& seat)
{
    const QString type = request.query.queryItemValue("type");
    if (type == QLatin1String("active"))
        return seat.state == 1;
    if (type == QLatin1String("inactive"))
        return seat.state != 1;
    return true;
}

TestReply roomRefusal(const QVector<qint64>& refused)
{
    return TestReply::json(QJsonObject { { "error", "invalid_users" }, { "invalid_users", idList(refused) } },
                           403);
}

TestReply tooMany()
{
    return TestReply::json(
        QJsonObject { { "error", "max_usercount" }, { "max_usercount", DemoChatRoutes::MaxRoomUsers } }, 413);
}

} // namespace

DemoChatRoutes::DemoChatRoutes(DemoService& demo) : m_demo(demo), m_store(demo.store()) { }

void DemoChatRoutes::install()
{
    installRooms();
    installMessages();
}

QVector<DemoMessage> DemoChatRoutes::visible(const DemoRoom& room, qint64 user)
{
    const DemoSeat seat = room.seats.value(user);
    // Most views hide nothing: the room's own list is shared, not copied, which
    // keeps reads of a room with a long history quick.
    if (seat.hidden.isEmpty() && (room.messages.isEmpty() || seat.clearedUpTo < room.messages.first().index))
        return room.messages;
    QVector<DemoMessage> list;
    for (const DemoMessage& m : room.messages) {
        if (m.index > seat.clearedUpTo && !seat.hidden.contains(m.index))
            list.append(m);
    }
    return list;
}

const DemoMessage* DemoChatRoutes::find(const QVector<DemoMessage>& messages, qint64 id)
{
    const auto it = std::lower_bound(messages.begin(), messages.end(), id,
                                     [](const DemoMessage& m, qint64 v) { return m.index < v; });
    return it != messages.end() && it->index == id ? &*it : nullptr;
}

QJsonObject DemoChatRoutes::roomObject(const DemoRoom& room, qint64 user) const
{
    const DemoSeat seat = room.seats.value(user);
    QJsonObject o { { "team", room.team },
                    { "room", room.index },
                    { "roomtype", room.roomType },
                    { "state", seat.state },
                    { "pinstate", seat.pinned ? 1 : 0 },
                    { "alert", seat.alert ? 1 : 0 },
                    { "name", room.name },
                    { "users", idList(others(room.users, user)) } };
    const QVector<DemoMessage> messages = visible(room, user);
    int unread = 0;
    qint64 firstUnread = 0;
    for (const DemoMessage& m : messages) {
        if (m.index > seat.lastRead && m.user != user) {
            if (!firstUnread)
                firstUnread = m.index;
            ++unread;
        }
    }
    o.insert("newcount", unread);
    o.insert("newmsg", firstUnread);
    if (!messages.isEmpty()) {
        const DemoMessage& last = messages.last();
        o.insert("msgtype", last.type);
        o.insert("msg", last.index);
        o.insert("user", last.user);
        o.insert("len", codePoints(last.content));
        o.insert("content", last.content);
        o.insert("created", last.createdSecs);
        // A file message's row names its file.
        if (last.type == 2 && last.attached.contains("file"))
            o.insert("file", attachedPart(last.attached.value("file")));
    }
    return o;
}

QJsonValue DemoChatRoutes::attachedPart(const QJsonValue& value) const
{
    if (!value.isObject())
        return value;
    QJsonObject part = value.toObject();
    // A thumbnail without a host is served by this service.
    QJsonObject thumbnail = part.value("thumbnail").toObject();
    if (!thumbnail.isEmpty() && !thumbnail.contains("host")) {
        thumbnail.insert("host", m_demo.service().url().toString());
        part.insert("thumbnail", thumbnail);
    }
    return part;
}

QJsonObject DemoChatRoutes::messageObject(const DemoRoom& room, const DemoMessage& m, bool wholeText) const
{
    const QString& whole = m.whole.isEmpty() ? m.content : m.whole;
    QJsonObject o { { "msg", m.index },          { "user", m.user },
                    { "type", m.type },          { "len", codePoints(whole) },
                    { "content", wholeText ? whole : m.content },    { "created", m.createdSecs },
                    { "users", idList(m.users) } };
    if (m.fromUser)
        o.insert("fromuser", m.fromUser);
    if (!m.tagfeeds.isEmpty())
        o.insert("tagfeeds", m.tagfeeds);
    for (auto it = m.attached.begin(); it != m.attached.end(); ++it)
        o.insert(it.key(), attachedPart(it.value()));
    // The vote sent with the message as it stands now: ended or deleted
    // since, its card says so when the room is read again.
    if (m.attached.contains(QLatin1String("vote"))) {
        if (const auto* notes = m_demo.findChild<DemoNoteRoutes*>()) {
            const qint64 vote = m.attached.value(QLatin1String("vote"))
                                    .toObject()
                                    .value("voteSeq")
                                    .toVariant()
                                    .toLongLong();
            const QJsonObject now = notes->messageVoteSummary(vote, m.index);
            if (!now.isEmpty())
                o.insert("vote", now);
        }
    }
    if (m.parent) {
        QJsonObject parent { { "msg", m.parent }, { "existence", false } };
        if (const DemoMessage* p = find(room.messages, m.parent)) {
            parent = QJsonObject { { "msg", p->index },          { "user", p->user },
                                   { "type", p->type },          { "len", codePoints(p->content) },
                                   { "content", p->content },    { "created", p->createdSecs },
                                   { "existence", p->type != 5 } };
        }
        o.insert("parentMsg", parent);
    }
    return o;
}

void DemoChatRoutes::installRooms()
{
    const auto list = [this](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        if (request.params.contains("team") && !number(request, "team", &team))
            return DemoService::badRequest();
        QJsonArray rooms;
        for (const DemoRoom& room : m_store.roomsSeenBy(user)) {
            if ((team == 0 || room.team == team) && selected(request, room.seats.value(user)))
                rooms.append(roomObject(room, user));
        }
        return TestReply::json(QJsonObject { { "rooms", rooms } });
    };
    m_demo.routeSignedIn("GET", "/v3/rooms", list);
    m_demo.routeSignedIn("GET", "/v3/rooms/{team}", list);

    m_demo.routeSignedIn("GET", "/v3/room/{room}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoRoom room;
        if (!number(request, "room", &id) || !m_store.room(id, &room) || !room.seats.contains(user))
            return DemoService::notFound();
        return TestReply::json(roomObject(room, user));
    });

    m_demo.routeSignedIn("POST", "/v3/room/{team}", [this](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        QJsonObject body;
        QVector<qint64> users;
        if (!number(request, "team", &team) || !DemoService::readJson(request, &body)
            || !readUsers(body, &users))
            return DemoService::badRequest();
        if (users.size() + 1 > MaxRoomUsers)
            return tooMany();
        QVector<qint64> refused;
        const qint64 room = m_store.createRoom(team, user, users, body.value("name").toString(), &refused);
        if (!refused.isEmpty())
            return roomRefusal(refused);
        if (!room)
            return DemoService::error("invalid_team", 403);
        return TestReply::json(QJsonObject { { "room", room } });
    });

    m_demo.routeSignedIn("POST", "/v3/room/join/{room}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        QVector<qint64> users;
        DemoRoom room;
        if (!number(request, "room", &id) || !DemoService::readJson(request, &body)
            || !readUsers(body, &users))
            return DemoService::badRequest();
        if (!m_store.room(id, &room) || !room.users.contains(user))
            return DemoService::notFound();
        // The client sends the members it knows with the new ones: count each person once.
        QVector<qint64> everyone = room.users;
        for (qint64 invited : users) {
            if (!everyone.contains(invited))
                everyone.append(invited);
        }
        if (everyone.size() > MaxRoomUsers)
            return tooMany();
        QVector<qint64> refused;
        if (room.roomType == 1) {
            // Inviting into a one-to-one room makes a new group of everyone.
            everyone.removeAll(user);
            const qint64 group = m_store.createRoom(room.team, user, everyone, QString(), &refused);
            if (!refused.isEmpty())
                return roomRefusal(refused);
            return group ? TestReply::json(QJsonObject { { "room", group } }) : DemoService::notFound();
        }
        if (!m_store.joinRoom(id, user, users, &refused))
            return refused.isEmpty() ? DemoService::notFound() : roomRefusal(refused);
        return TestReply::json(QJsonObject { { "room", id } });
    });

    m_demo.routeTunnelled("PUT", "/v3/room/{room}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "room", &id))
            return DemoService::badRequest();
        // Nothing to change comes as an empty body.
        QJsonObject body;
        if (!request.body.trimmed().isEmpty() && !DemoService::readJson(request, &body))
            return DemoService::badRequest();
        const QJsonValue name = body.value("name");
        const QJsonValue alert = body.value("alert");
        if ((!name.isUndefined() && !name.isString()) || (!alert.isUndefined() && !alert.isDouble()))
            return DemoService::badRequest();
        if (!m_store.changeRoom(id, user, name.isString() ? name.toString() : QString(),
                                alert.isDouble() ? alert.toInt() : -1))
            return DemoService::notFound();
        return TestReply::empty(204);
    });

    m_demo.routeTunnelled(
        "PUT", "/v3/room/pin/{room}/{pin}", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            qint64 pin = 0;
            if (!number(request, "room", &id) || !number(request, "pin", &pin) || (pin != 0 && pin != 1))
                return DemoService::badRequest();
            return m_store.pinRoom(id, user, pin == 1) ? TestReply::empty(204) : DemoService::notFound();
        });

    m_demo.routeTunnelled("DELETE", "/v3/room/{room}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        if (!number(request, "room", &id))
            return DemoService::badRequest();
        if (!m_store.leaveRoom(id, user))
            return DemoService::notFound();
        // "delete" also takes the room out of the leaver's list for good.
        if (queryNumber(request, "delete", 0) != 0)
            m_store.forgetRoom(id, user);
        return TestReply::empty(204);
    });

    m_demo.routeTunnelled(
        "DELETE", "/v3/force/room/{room}/{*users}", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            QVector<qint64> users;
            for (const QString& part : request.params.value("users").split('/')) {
                bool ok = false;
                users.append(part.toLongLong(&ok));
                if (!ok)
                    return DemoService::badRequest();
            }
            if (!number(request, "room", &id))
                return DemoService::badRequest();
            return m_store.removeFromRoom(id, user, users) ? TestReply::empty(204) : DemoService::notFound();
        });

    m_demo.routeSignedIn("GET", "/v3/room/{room}/backup", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        DemoRoom room;
        if (!number(request, "room", &id) || !m_store.room(id, &room) || !room.seats.contains(user))
            return DemoService::notFound();
        const qint64 start = queryNumber(request, "start", 0);
        const qint64 count = qBound<qint64>(1, queryNumber(request, "count", 100), 1000);
        const qint64 from = queryNumber(request, "startDate", 0);
        const qint64 to = queryNumber(request, "endDate", 0);
        // A start over six months back is refused (a day's grace for the
        // caller's zone), and so is a period that ends before it starts or
        // lies ahead.
        const QDateTime now = QDateTime::fromSecsSinceEpoch(m_demo.clock().nowSecs(), Qt::UTC);
        if (from && from < now.addMonths(-6).addDays(-1).toSecsSinceEpoch())
            return TestReply::json(QJsonObject { { "errorCode", 1413 }, { "status", 400 } }, 400);
        if ((from && to && to < from) || from > now.toSecsSinceEpoch())
            return TestReply::json(QJsonObject { { "errorCode", 1414 }, { "status", 400 } }, 400);
        QJsonArray lines;
        for (const DemoMessage& m : visible(room, user)) {
            // The period's dates are the starts of its first and last days.
            if (m.index <= start || (from && m.createdSecs < from) || (to && m.createdSecs >= to + 86400))
                continue;
            if (lines.size() >= count)
                break;
            DemoUser sender;
            m_store.user(m.user, &sender);
            lines.append(QJsonObject { { "msg", m.index },
                                       { "username", sender.name },
                                       { "content", m.content },
                                       { "created", m.createdSecs } });
        }
        return TestReply::json(QJsonObject { { "msgs", lines } });
    });
}

void DemoChatRoutes::installMessages()
{
    // Pages come newest first; the client puts a page of newer messages in order.
    m_demo.routeSignedIn("GET", "/v3/messages/{room}/{count}/{direction}/{msg}",
                         [this](qint64 user, const TestRequest& request) {
                             qint64 id = 0;
                             qint64 count = 0;
                             qint64 direction = 0;
                             qint64 anchor = 0;
                             DemoRoom room;
                             if (!number(request, "room", &id) || !number(request, "count", &count)
                                 || !number(request, "direction", &direction)
                                 || !number(request, "msg", &anchor) || count <= 0 || direction < 0
                                 || direction > 2)
                                 return DemoService::badRequest();
                             if (!m_store.room(id, &room) || !room.seats.contains(user))
                                 return DemoService::notFound();
                             const QVector<DemoMessage> all = visible(room, user);
                             QVector<DemoMessage> page;
                             // Ids ascend: the page starts next to the anchor's place.
                             const auto place = [&all](qint64 id) {
                                 return int(std::lower_bound(
                                                all.begin(), all.end(), id,
                                                [](const DemoMessage& m, qint64 v) { return m.index < v; })
                                            - all.begin());
                             };
                             if (direction == 2) {
                                 for (int i = place(anchor + 1); i < all.size() && page.size() < count; ++i)
                                     page.append(all.at(i));
                                 std::reverse(page.begin(), page.end());
                             } else {
                                 const int end = direction == 0 ? all.size() : place(anchor);
                                 for (int i = end - 1; i >= 0 && page.size() < count; --i)
                                     page.append(all.at(i));
                             }
                             // Only a backup reads a room from its start with "all": a
                             // member writes in it while it is being saved.
                             if (direction == 2 && anchor == 0
                                 && request.query.queryItemValue(QStringLiteral("all")) == QLatin1String("1")) {
                                 DemoColleague* colleague = &m_demo.colleague();
                                 QMetaObject::invokeMethod(
                                     colleague, [colleague, id, user] { colleague->onRoomSaved(id, user); },
                                     Qt::QueuedConnection);
                             }
                             QJsonArray msgs;
                             for (const DemoMessage& m : page)
                                 msgs.append(messageObject(room, m));
                             return TestReply::json(QJsonObject { { "msgs", msgs } });
                         });

    m_demo.routeSignedIn("GET", "/v3/message/{room}/{msg}", [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        qint64 msg = 0;
        DemoRoom room;
        if (!number(request, "room", &id) || !number(request, "msg", &msg) || !m_store.room(id, &room)
            || !room.seats.contains(user))
            return DemoService::notFound();
        const QVector<DemoMessage> all = visible(room, user);
        const DemoMessage* m = find(all, msg);
        return m ? TestReply::json(messageObject(room, *m, true)) : DemoService::notFound();
    });

    m_demo.routeSignedIn("GET", "/v3/messages/count/{room}/{msg}",
                         [this](qint64 user, const TestRequest& request) {
                             qint64 id = 0;
                             qint64 msg = 0;
                             DemoRoom room;
                             if (!number(request, "room", &id) || !number(request, "msg", &msg)
                                 || !m_store.room(id, &room) || !room.seats.contains(user))
                                 return DemoService::notFound();
                             const QVector<DemoMessage> all = visible(room, user);
                             const auto newer = std::upper_bound(
                                 all.begin(), all.end(), msg,
                                 [](qint64 v, const DemoMessage& m) { return v < m.index; });
                             const int count = int(all.end() - newer);
                             return TestReply::json(QJsonObject { { "cnt", count } });
                         });

    // The ranges of messages that some members have not read, with how many.
    m_demo.routeSignedIn(
        "GET", "/v3/messages/status/{room}/{flag}", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            qint64 flag = 0;
            DemoRoom room;
            if (!number(request, "room", &id) || !number(request, "flag", &flag) || !m_store.room(id, &room)
                || !room.users.contains(user))
                return DemoService::notFound();
            if (flag == 1 && !room.messages.isEmpty()) {
                m_store.markRead(id, user, room.messages.last().index);
                m_store.room(id, &room);
            }
            QJsonArray counts;
            int runCount = 0;
            qint64 runStart = 0;
            qint64 runEnd = 0;
            const auto close = [&]() {
                if (runCount > 0)
                    counts.append(
                        QJsonObject { { "cnt", runCount }, { "msgstart", runStart }, { "msgend", runEnd } });
            };
            QVector<qint64> lastRead;
            for (qint64 member : room.users)
                lastRead.append(room.seats.value(member).lastRead);
            for (const DemoMessage& m : room.messages) {
                int unread = 0;
                for (int k = 0; k < room.users.size(); ++k)
                    unread += room.users.at(k) != m.user && lastRead.at(k) < m.index ? 1 : 0;
                if (unread != runCount) {
                    close();
                    runCount = unread;
                    runStart = m.index;
                }
                runEnd = m.index;
            }
            close();
            if (counts.isEmpty())
                return TestReply::empty(204);
            return TestReply::json(QJsonObject { { "counts", counts } });
        });

    m_demo.routeSignedIn(
        "GET", "/v3/message/search/{team}/{size}/{start}", [this](qint64 user, const TestRequest& request) {
            qint64 team = 0;
            qint64 size = 0;
            qint64 start = 0;
            if (!number(request, "team", &team) || !number(request, "size", &size)
                || !number(request, "start", &start) || size <= 0)
                return DemoService::badRequest();
            const qint64 onlyRoom = queryNumber(request, "room", 0);
            const qint64 onlyUser = queryNumber(request, "user", 0);
            const QString text = request.query.queryItemValue("query", QUrl::FullyDecoded);
            struct Hit
            {
                DemoRoom room;
                DemoMessage message;
            };
            QVector<Hit> hits;
            for (const DemoRoom& room : m_store.roomsSeenBy(user)) {
                if (room.team != team || (onlyRoom && room.index != onlyRoom)
                    || !selected(request, room.seats.value(user)))
                    continue;
                for (const DemoMessage& m : visible(room, user)) {
                    if (m.type != 1 || (onlyUser && m.user != onlyUser) || (start && m.index >= start))
                        continue;
                    if (!text.isEmpty() && !m.content.contains(text, Qt::CaseInsensitive))
                        continue;
                    hits.append({ room, m });
                }
            }
            std::sort(hits.begin(), hits.end(),
                      [](const Hit& a, const Hit& b) { return a.message.index > b.message.index; });
            QJsonArray msgs;
            for (int i = 0; i < hits.size() && i < size; ++i) {
                const Hit& h = hits.at(i);
                msgs.append(QJsonObject { { "room", h.room.index },
                                          { "type", h.room.roomType },
                                          { "state", h.room.seats.value(user).state },
                                          { "name", h.room.name },
                                          { "msg", h.message.index },
                                          { "user", h.message.user },
                                          { "len", codePoints(h.message.content) },
                                          { "content", h.message.content },
                                          { "created", h.message.createdSecs } });
            }
            return TestReply::json(QJsonObject { { "msgs", msgs } });
        });

    const auto send = [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        QJsonObject body;
        if (!number(request, "room", &id) || !DemoService::readJson(request, &body))
            return DemoService::badRequest();
        const QJsonValue content = body.value("content");
        if (!content.isString() || content.toString().isEmpty())
            return DemoService::badRequest();
        if (codePoints(content.toString()) > MaxMessageLength)
            return DemoService::error("too_large", 413);
        DemoMessage message;
        message.content = content.toString();
        message.parent = qint64(body.value("parentMsg").toDouble());
        // Kept as sent, so the room's readers get them back.
        const QJsonArray tags = body.value("tagfeeds").toArray();
        if (!tags.isEmpty())
            message.tagfeeds = QString::fromUtf8(QJsonDocument(tags).toJson(QJsonDocument::Compact));
        const QJsonValue extras = body.value(QLatin1String("extras"));
        if (extras.isObject() || extras.isArray())
            message.attached.insert(QStringLiteral("extras"), extras);
        // A vote sent with the message is a vote of the room's members, in
        // the vote box like any other; the message carries its summary.
        const QJsonObject vote = body.value(QLatin1String("vote")).toObject();
        auto* notes = m_demo.findChild<DemoNoteRoutes*>();
        DemoRoom room;
        qint64 voteId = 0;
        if (!vote.isEmpty()) {
            if (vote.value("title").toString().trimmed().isEmpty()
                || vote.value("voteItemInfoList").toArray().isEmpty())
                return DemoService::badRequest();
            if (!notes || !m_store.room(id, &room) || !room.users.contains(user))
                return DemoService::notFound();
            voteId = notes->store().addRoomVote(room.team, id, user, vote, room.users);
            message.attached.insert(QStringLiteral("vote"), notes->voteSummary(voteId, user));
        }
        const qint64 msg = m_store.postMessage(id, user, message);
        if (!msg) {
            if (voteId)
                notes->store().deleteVote(voteId, user);
            return DemoService::notFound();
        }
        if (voteId)
            notes->store().setVoteMessage(voteId, msg);
        return TestReply::json(QJsonObject { { "msg", msg } });
    };
    m_demo.routeSignedIn("POST", "/v3/message/{room}", send);
    m_demo.routeSignedIn("POST", "/v3/message/{room}/{type}", send);

    const auto remove = [this](qint64 user, const TestRequest& request) {
        qint64 id = 0;
        qint64 msg = 0;
        qint64 scope = -1;
        if (!number(request, "room", &id) || !number(request, "msg", &msg)
            || (request.params.contains("scope") && !number(request, "scope", &scope)))
            return DemoService::badRequest();
        // Another member's message cannot be taken back from everyone.
        DemoRoom room;
        if (scope == 1 && m_store.room(id, &room) && room.seats.contains(user)) {
            for (const DemoMessage& m : qAsConst(room.messages)) {
                if (m.index == msg && m.user != user)
                    return DemoService::error("no_permission", 403);
            }
        }
        return m_store.deleteMessage(id, user, msg, int(scope)) ? TestReply::empty(204)
                                                                : DemoService::notFound();
    };
    m_demo.routeTunnelled("DELETE", "/v3/message/{room}/{msg}", remove);
    m_demo.routeTunnelled("DELETE", "/v3/message/{room}/{msg}/{scope}", remove);

    m_demo.routeTunnelled(
        "DELETE", "/v3/messages/all/{room}/", [this](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            if (!number(request, "room", &id))
                return DemoService::badRequest();
            return m_store.clearMessages(id, user) ? TestReply::empty(204) : DemoService::notFound();
        });

    // The bot of the room greets once per run with a row of scroll buttons.
    auto greeted = std::make_shared<QSet<qint64>>();
    m_demo.routeSignedIn(
        "POST", "/v3/message/bot/init/{room}/{user}", [this, greeted](qint64 user, const TestRequest& request) {
            qint64 id = 0;
            qint64 bot = 0;
            DemoRoom room;
            DemoUser botUser;
            if (!number(request, "room", &id) || !m_store.room(id, &room) || !room.users.contains(user))
                return DemoService::notFound();
            if (number(request, "user", &bot) && room.users.contains(bot) && m_store.user(bot, &botUser)
                && botUser.bot && !greeted->contains(id)) {
                greeted->insert(id);
                QJsonArray buttons;
                for (const char* topic : { "Book a meeting room", "Meeting minutes", "Help" })
                    buttons.append(QJsonObject { { "id", QString::fromLatin1(topic).toLower().replace(' ', '-') },
                                                 { "type", "text" },
                                                 { "button_text", topic },
                                                 { "response_text", topic } });
                DemoMessage hello;
                hello.content = QStringLiteral("Hello, I am %1. What can I do for you?").arg(botUser.name);
                hello.attached.insert(QStringLiteral("extras"),
                                      QJsonObject { { "2", QJsonObject { { "type", "bot" },
                                                                         { "scroll_buttons", buttons } } } });
                m_store.postMessage(id, bot, hello);
            }
            return TestReply::empty(204);
        });
}
