// Directory search and mention candidate calls.

#include "api/ApiCall.h"
#include "api/BulkReaders.h"
#include "api/JsonScanner.h"
#include "api/records/search_records.h"
#include "common/TraceLog.h"

namespace {

// Builds the directory search and mention candidate requests and hands a scanner over each reply
// to BulkReaders, which fills the record. The two searches refuse a zero team, a zero limit or an
// empty query before a request is built; the two candidate calls have no such test and share one
// path builder and one reader. Optional query keys are left out when unset, and the value for
// unset differs: -1 for the three switches added here, where 0 is still sent, 0 for the search
// types, and empty for texts.
void addSearchSwitches(ApiRequest& r, int concurrentPosition, int department, int user)
{
    if (concurrentPosition != -1)
        r.Query("concurrent_position", qint64(concurrentPosition));
    if (department != -1)
        r.Query("department", qint64(department));
    if (user != -1)
        r.Query("user", qint64(user));
}

void readCandidates(JsonScanner& reply, QVector<tag_user_info>& users, bool withJoined, const char* name)
{
    // Directory data is personal: the log gets its size, not its text.
    WriteTraceLog(3, QLatin1String(name), "%d bytes", int(reply.Size()));
    BulkReaders::ScanCandidates(reply, users, withJoined);
}

// The typed text is the last segment, encoded so that "/", "?" or "#" stay text.
QString candidatePath(const char* pattern, qint64 owner, int limit, qint64 offset, const QString& searchText)
{
    // The pattern must hold four places in this order: owner, limit, offset, text. With owner 7,
    // limit 20, offset 0 and the text "a/b", the users pattern gives /v3/tag/users/7/20/0/a%2Fb,
    // so the slash does not start a fifth segment.
    return ApiPath(pattern, { Seg(owner), Seg(limit), Seg(QString::number(offset)), Seg(searchText) });
}

} // namespace

bool Zentroapi::get_search(get_search_Arg& arg, void* userData, void (*callback)(void*, get_search_Ret*))
{
    if (arg.teamIndex == 0 || arg.limit == 0 || arg.query.isEmpty())
        return false;
    // The offset becomes a path segment just when it is above 0: team 7 and limit 20 give
    // /v3/search/7/20, and an offset of 40 makes that /v3/search/7/20/40. post_search differs and
    // always writes the third segment, even for 0.
    QString path = ApiPath("/v3/search/%1/%2", { Seg(arg.teamIndex), Seg(arg.limit) });
    if (arg.offset > 0)
        path += ApiPath("/%1", { Seg(arg.offset) });
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Get, path);
    r.Query("query", arg.query);
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (arg.user_search_type != 0)
        r.Query("user_search_type", qint64(arg.user_search_type));
    addSearchSwitches(r, arg.concurrent_position, arg.department, arg.user);
    r.ContentType("application/json");
    return Send<&Zentroapi::get_search, &Zentroapi::get_search_finished>(r, arg, userData, callback);
}

void Zentroapi::get_search_finished(JsonScanner& reply, get_search_Ret* record)
{
    // Both searches read their hits through ScanHits, so a change to it must suit the records of
    // both.
    BulkReaders::ScanHits(reply, record);
}

bool Zentroapi::post_search(post_search_Arg& arg, void* userData, void (*callback)(void*, post_search_Ret*))
{
    if (arg.teamIndex == 0 || arg.limit == 0 || arg.query.isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Auth, ApiMethod::Post,
                 ApiPath("/v3/search/%1/%2/%3", { Seg(arg.teamIndex), Seg(arg.limit), Seg(arg.offset) }));
    // Although this is a POST, the search text and its filters travel in the query; the body
    // carries just the departments.
    r.Query("query", arg.query);
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (arg.user_search_type != 0)
        r.Query("user_search_type", qint64(arg.user_search_type));
    if (arg.department_search_type != 0)
        r.Query("department_search_type", qint64(arg.department_search_type));
    addSearchSwitches(r, arg.concurrent_position, arg.department, arg.user);
    if (!arg.company.isEmpty())
        r.Query("company", arg.company);
    // With no departments the body is an empty object, not one with an empty list, so the key is
    // present just when there is something to filter by.
    r.Json(arg.departments.isEmpty() ? QJsonObject()
                                     : QJsonObject { { "departments", JsonIds(arg.departments) } },
           true);
    // A search changes nothing, so a lost request may go out again.
    r.ContentType("application/json").Retry();
    // One pass: a "%" in the company name stays text.
    r.LogDetail(QStringLiteral("(ust:%1, dst:%2, company:%3, departments:%4)")
                    .arg(QString::number(arg.user_search_type), QString::number(arg.department_search_type),
                         arg.company, QString::number(arg.departments.size())));
    return Send<&Zentroapi::post_search, &Zentroapi::post_search_finished>(r, arg, userData, callback);
}

void Zentroapi::post_search_finished(JsonScanner& reply, post_search_Ret* record)
{
    BulkReaders::ScanHits(reply, record);
}

bool Zentroapi::get_tag_users(get_tag_users_Arg& arg, void* userData,
                              void (*callback)(void*, get_tag_users_Ret*))
{
    ApiRequest r(
        __func__, ApiServer::Api, ApiMethod::Get,
        candidatePath("/v3/tag/users/%1/%2/%3/%4", arg.groupIndex, arg.limit, arg.offset, arg.searchText));
    r.LogUrl();
    return Send<&Zentroapi::get_tag_users, &Zentroapi::get_tag_users_finished>(r, arg, userData, callback);
}

void Zentroapi::get_tag_users_finished(JsonScanner& reply, get_tag_users_Ret* record)
{
    // Passing true has the scan take the joined mark into account; the team variant below shares
    // this reader and differs in that flag.
    readCandidates(reply, record->users, true, "Zentroapi::get_tag_users_finished");
}

bool Zentroapi::get_tag_team_users(get_tag_team_users_Arg& arg, void* userData,
                                   void (*callback)(void*, get_tag_team_users_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 candidatePath("/v3/tag/team/users/%1/%2/%3/%4", arg.teamIndex, arg.limit, arg.offset,
                               arg.searchText));
    r.LogUrl();
    return Send<&Zentroapi::get_tag_team_users, &Zentroapi::get_tag_team_users_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_tag_team_users_finished(JsonScanner& reply, get_tag_team_users_Ret* record)
{
    // Team candidates are never marked as joined, whatever the reply says.
    readCandidates(reply, record->users, false, "Zentroapi::get_tag_team_users_finished");
}
