#pragma once

// A scripted service for the detail view tests: one post of group 7 with
// its replies and likers, the markup of a type-2 post, the group record and
// a catch-all for the rest (users and the like).

#include "ReplyTestKit.h"
#include "feed/FeedDetailView.h"

#include <QJsonArray>
#include <QJsonObject>

namespace detailkit {

using namespace replykit;

constexpr qint64 kGroup = 7;

inline QJsonObject replyJson(qint64 id, qint64 parent, qint64 user, const QString& text)
{
    return QJsonObject { { "reply", id },        { "parent", parent }, { "user", user },
                         { "len", text.size() }, { "content", text },  { "created", 1700000000 } };
}

inline QJsonObject postJson(qint64 feed, int type, const QString& content, const QJsonArray& replies = {},
                            const QJsonArray& likes = {})
{
    return QJsonObject { { "feed", feed },
                         { "type", type },
                         { "user", kMina },
                         { "len", content.size() },
                         { "content", content },
                         { "feedgroup", kGroup },
                         { "groupname", "Desktop client" },
                         { "team", kTeam },
                         { "created", 1700000000 },
                         { "replycount", replies.size() },
                         { "likecount", likes.size() },
                         { "replies", replies },
                         { "likes", likes } };
}

inline QJsonObject groupJson(int membertype = 1, const QVector<qint64>& pins = {})
{
    QJsonArray list;
    for (qint64 p : pins)
        list.append(QJsonObject { { "feed", p }, { "content", "pinned" } });
    return QJsonObject { { "team", kTeam },
                         { "feedgroup", kGroup },
                         { "groupname", "Desktop client" },
                         { "membertype", membertype },
                         { "replywrite", 1 },
                         { "pins", list } };
}

// The routes every load needs; the test adds or replaces its own.
inline void routeBasics(TestService& service)
{
    service.route("GET", "/{*rest}", TestReply::json(QJsonObject {}));
    service.route("GET", "/v3/feedgroup/{group}", TestReply::json(groupJson()));
}

// The paths of the load chain's calls, in the order they reached the service.
inline QStringList chainPaths(const TestService& service)
{
    QStringList paths;
    for (const TestRequest& r : service.requests()) {
        if (r.path.startsWith(QLatin1String("/v3/feed/"))
            || r.path.startsWith(QLatin1String("/v3/feedgroup/")))
            paths << r.path;
    }
    return paths;
}

} // namespace detailkit
