// Unread counter calls: the badges of one team, or of several teams at once,
// for the categories the mask asks for.

#include "api/ApiCall.h"
#include "api/ReplyObjects.h"
#include "api/records/chat_records.h"

#include <QStringList>

namespace {

// The seven counters stand under the same keys in both replies.
template<class Counters> void readCounters(const QJsonObject& o, Counters& c)
{
    c.chat = ReadCount(o, "chat");
    c.newsgroup = ReadCount(o, "newsgroup");
    c.informfeed = ReadCount(o, "informfeed");
    c.note = ReadCount(o, "note");
    c.vote = ReadCount(o, "vote");
    c.todo = ReadCount(o, "todo");
    c.schedule = ReadCount(o, "schedule");
}

QString categoryPath(const char* pattern, int categories)
{
    return ApiPath(pattern, { QString::number(static_cast<unsigned int>(categories)) });
}

} // namespace

bool Zentroapi::get_news(get_news_Arg& arg, void* userData, void (*callback)(void*, get_news_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, categoryPath("/v3/news/%1", arg.categories));
    if (arg.team != 0)
        r.Query("team", QString::number(quint64(arg.team)));
    return Send<&Zentroapi::get_news, &Zentroapi::get_news_finished>(r, arg, userData, callback);
}

void Zentroapi::get_news_finished(const QJsonObject& reply, get_news_Ret* record)
{
    readCounters(reply, *record);
}

bool Zentroapi::get_news_team(get_news_team_Arg& arg, void* userData,
                              void (*callback)(void*, get_news_team_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, categoryPath("/v3/news/team/%1", arg.categories));
    if (!arg.teams.isEmpty()) {
        QStringList ids;
        ids.reserve(arg.teams.size());
        for (qint64 team : arg.teams)
            ids.append(QString::number(quint64(team)));
        // One value: the commas are encoded with the rest.
        r.Query("teams", ids.join(QLatin1Char(',')));
    }
    return Send<&Zentroapi::get_news_team, &Zentroapi::get_news_team_finished>(r, arg, userData, callback);
}

void Zentroapi::get_news_team_finished(const QJsonObject& reply, get_news_team_Ret* record)
{
    for (const QJsonValue& v : ReadArray(reply, "badges")) {
        const QJsonObject o = v.toObject();
        if (o.isEmpty())
            continue;
        news_team_info team;
        team.team = ReadIdKey(o, "team");
        readCounters(o, team);
        record->badges.append(team);
    }
}
