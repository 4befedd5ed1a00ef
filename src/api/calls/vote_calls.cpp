// Votes: one vote in full, a page of the vote box, deletion, a new item, the
// user's picks and the end of a vote.

#include "api/ApiCall.h"
#include "api/ReplyObjects.h"
#include "api/records/vote_records.h"

namespace {

// A count: a number rounded, or a text of digits, cut to an int; true reads as 1.
int intReading(const QJsonValue& v)
{
    return int(quint64(IdReading(v)) & 0xffffffffu);
}

// The objects of the full vote are read even when absent or empty, so every
// text field is set, also where the record starts with another text.
QJsonObject member(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toObject();
}

void readItem(const QJsonValue& value, qint64 voteSeq, vote_item_info& item)
{
    const QJsonObject o = value.toObject();
    item.itemSeq = IdReading(o.value(QLatin1String("itemSeq")));
    item.userSeq = ReadIdKey(o, "userSeq");
    item.itemTitle = ReadText(o, "itemTitle");
    item.count = intReading(o.value(QLatin1String("count")));
    const QJsonObject file = member(o, "voteFileInfo");
    vote_file_info& f = item.voteFileInfo;
    f.fileId = LooseText(file.value(QLatin1String("fileId")));
    f.team = ReadIdKey(file, "team");
    f.voteFileType = ReadText(file, "voteFileType");
    f.fileInfo.vote = voteSeq;
    ReadFileObject(member(file, "fileInfo"), f.fileInfo);
}

const char* const kBoxStatus[] = { "NO", "YES", "END", "ALL" };
const char* const kBoxSort[] = { "CREATED", "ENDED" };
const char* const kBoxOrder[] = { "ASC", "DESC" };
const char* const kBoxWay[] = { "current", "past", "recent" };

bool isYes(const QJsonObject& o, const char* key)
{
    return ReadText(o, key).compare(QLatin1String("YES"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool Zentroapi::get_vote(get_vote_Arg& arg, void* userData, void (*callback)(void*, get_vote_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/vote"));
    if (arg.voteSeq != 0)
        r.Query("voteSeq", QString::number(quint64(arg.voteSeq)));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::get_vote, &Zentroapi::get_vote_finished>(r, arg, userData, callback);
}

void Zentroapi::get_vote_finished(const QJsonObject& reply, get_vote_Ret* record)
{
    // The requested vote, whatever the reply says (a 204 has no body at all).
    record->voteSeq = record->arg.voteSeq;
    const QJsonObject o = member(reply, "result");
    record->userSeq = ReadIdKey(o, "userSeq");
    record->team = ReadIdKey(o, "team");
    record->title = ReadText(o, "title");
    record->endTime = ReadIdKey(o, "endTime");
    record->itemType = ReadText(o, "itemType");
    record->description = ReadText(o, "description");
    record->created = ReadIdKey(o, "created");
    record->status = ReadText(o, "status");
    record->shareStr = ReadText(o, "shareStr");
    const QJsonObject sender = member(o, "voteSenderInfo");
    record->sendType = ReadText(sender, "sendType");
    record->send1Seq = ReadIdKey(sender, "send1Seq");
    record->send2Seq = ReadIdKey(sender, "send2Seq");
    record->firstGradeItemSeqList = IdArray(o.value(QLatin1String("firstGradeItemSeqList")));
    const QJsonArray items = ReadArray(o, "voteItemInfoList");
    record->voteItemInfoList.resize(items.size());
    auto item = record->voteItemInfoList.begin();
    for (const QJsonValue& v : items)
        readItem(v, record->voteSeq, *item++);
    for (const QJsonValue& v : ReadArray(o, "voteOptionInfoList")) {
        const QJsonObject option = v.toObject();
        record->voteOptionInfoList.append({ ReadText(option, "optionType"), ReadText(option, "status") });
    }
    const QJsonObject result = member(o, "userVoteResult");
    for (const QJsonValue& v : ReadArray(result, "participationUserList")) {
        const QJsonObject voter = v.toObject();
        vote_participant_info p;
        p.userSeq = ReadIdKey(voter, "userSeq");
        for (const QJsonValue& pick : ReadArray(voter, "userItemInfoList"))
            p.userItemInfoList.append(IdReading(pick));
        record->participationUserList.append(p);
    }
    record->nonParticipationUserList = IdArray(result.value(QLatin1String("nonParticipationUserList")));
}

bool Zentroapi::get_vote_box(get_vote_box_Arg& arg, void* userData,
                             void (*callback)(void*, get_vote_box_Ret*))
{
    if (arg.team == 0)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get, QStringLiteral("/v3/vote/box"));
    r.Query("team", QString::number(quint64(arg.team)));
    if (arg.status >= 0 && arg.status < 4)
        r.Query("status", QString::fromLatin1(kBoxStatus[arg.status]));
    if (arg.sort >= 0 && arg.sort < 2)
        r.Query("sort", QString::fromLatin1(kBoxSort[arg.sort]));
    if (arg.orderBy >= 0 && arg.orderBy < 2)
        r.Query("orderBy", QString::fromLatin1(kBoxOrder[arg.orderBy]));
    if (!arg.search.isEmpty())
        r.Query("search", arg.search);
    if (arg.count > 0)
        r.Query("count", qint64(arg.count));
    if (arg.start != 0)
        r.Query("start", QString::number(quint64(arg.start)));
    r.Query("way", qint64(arg.way));
    // The search text is the user's own: the log gets its length and the page's direction.
    const QString way
        = arg.way >= 0 && arg.way < 3 ? QString::fromLatin1(kBoxWay[arg.way]) : QString::number(arg.way);
    r.LogDetail(QStringLiteral("(%1, search:%2 chars)").arg(way).arg(arg.search.size())).PrivateQuery();
    return Send<&Zentroapi::get_vote_box, &Zentroapi::get_vote_box_finished>(r, arg, userData, callback);
}

void Zentroapi::get_vote_box_finished(const QJsonObject& reply, get_vote_box_Ret* record)
{
    const QJsonArray list = ReadArray(reply, "result");
    record->votes.reserve(list.size());
    for (const QJsonValue& v : list) {
        const QJsonObject o = v.toObject();
        const QJsonObject vote = ReadObject(o, "vote");
        // An entry without a vote is no entry.
        if (vote.isEmpty())
            continue;
        vote_box_info entry;
        entry.isCreated = isYes(o, "isCreated");
        entry.isParticipation = isYes(o, "isParticipation");
        vote_info& e = entry.vote;
        e.voteSeq = ReadIdKey(vote, "voteSeq");
        e.userSeq = ReadIdKey(vote, "userSeq");
        e.team = ReadIdKey(vote, "team");
        e.title = ReadText(vote, "title");
        e.endTime = ReadIdKey(vote, "endTime");
        e.itemType = ReadText(vote, "itemType");
        e.description = ReadText(vote, "description");
        e.created = ReadIdKey(vote, "created");
        e.status = LooseText(vote.value(QLatin1String("status")));
        record->votes.append(entry);
    }
}

bool Zentroapi::delete_vote(delete_vote_Arg& arg, void* userData, void (*callback)(void*, delete_vote_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, QStringLiteral("/v3/vote/delete"));
    if (arg.voteSeq != 0)
        r.Query("voteSeq", QString::number(quint64(arg.voteSeq)));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::delete_vote>(r, arg, userData, callback);
}

bool Zentroapi::post_vote_item(post_vote_item_Arg& arg, void* userData,
                               void (*callback)(void*, post_vote_item_Ret*))
{
    const QJsonObject file { { "fileId", arg.voteFileInfo.fileId },
                             { "voteFileType", arg.voteFileInfo.voteFileType } };
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, QStringLiteral("/v3/vote/item"));
    r.Json(QJsonObject {
        { "voteSeq", JsonId(arg.voteSeq) }, { "itemTitle", arg.itemTitle }, { "voteFileInfo", file } });
    // A second send after a lost answer would add the item twice.
    r.ContentType("application/json").Accept({ 200, 204 }).NoRetry();
    return Send<&Zentroapi::post_vote_item, &Zentroapi::post_vote_item_finished>(r, arg, userData, callback);
}

void Zentroapi::post_vote_item_finished(const QJsonObject& reply, post_vote_item_Ret* record)
{
    record->resultSeq = ReadIdKey(reply, "result");
}

bool Zentroapi::post_vote_user_pick(post_vote_user_pick_Arg& arg, void* userData,
                                    void (*callback)(void*, post_vote_user_pick_Ret*))
{
    const QJsonArray picks = JsonIds(arg.pickItemSeqList);
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, QStringLiteral("/v3/vote/user/pick"));
    r.Json(QJsonObject { { "voteSeq", JsonId(arg.voteSeq) }, { "pickItemSeqList", picks } });
    // The picks change the count: the service may hold them already.
    r.ContentType("application/json").Accept({ 200, 204 }).NoRetry();
    return Send<&Zentroapi::post_vote_user_pick, &Zentroapi::post_vote_user_pick_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::post_vote_user_pick_finished(const QJsonObject& reply, post_vote_user_pick_Ret* record)
{
    record->resultText = ReadText(reply, "result");
}

bool Zentroapi::put_vote_end(put_vote_end_Arg& arg, void* userData,
                             void (*callback)(void*, put_vote_end_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, QStringLiteral("/v3/vote/end"));
    r.Json(QJsonObject { { "voteSeq", JsonId(arg.voteSeq) } }).ContentType("application/json");
    return Send<&Zentroapi::put_vote_end>(r, arg, userData, callback);
}
