// Attachment list calls: the files of a room's messages, of a group's posts
// and replies, and of one post, a page at a time, and the searches of a
// team's room and group files by name.

#include "api/ApiCall.h"
#include "api/FeedGroupReaders.h"
#include "api/ReplyObjects.h"
#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"

namespace {

// The three path elements every list shares: where, how many, from which.
QString pagePath(const char* pattern, qint64 where, int pageSize, qint64 start)
{
    // The values fill the pattern by position, so a pattern must name its place, page size and
    // start in that order: room 7, page size 20 and start 55 give /v3/room/files/7/20/55. The
    // searches put the team where the plain lists put the room or group.
    return ApiPath(pattern, { Seg(where), Seg(pageSize), Seg(start) });
}

// The filters the lists share, each only when the caller set it.
template<class Arg> void addFilters(ApiRequest& r, const Arg& arg)
{
    // Type and order count as unset when empty.
    if (!arg.type.isEmpty())
        r.Query("type", arg.type);
    if (!arg.order.isEmpty())
        r.Query("order", arg.order);
    // The unset mark is -1 because 0 is an answer of its own: reverse 0 goes out as reverse=0,
    // reverse -1 leaves the key away.
    if (arg.reverse != -1)
        r.Query("reverse", qint64(arg.reverse));
    if (arg.own != -1)
        r.Query("own", qint64(arg.own));
}

// The searches need a team, a page and a name of two characters or more.
template<class Arg> bool searchable(const Arg& arg)
{
    // The size is taken without trimming, so two spaces count as a name of two characters.
    return arg.team != 0 && arg.pageSize != 0 && arg.query.size() >= 2;
}

} // namespace

bool Zentroapi::get_room_files(get_room_files_Arg& arg, void* userData,
                               void (*callback)(void*, get_room_files_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/room/files/%1/%2/%3", arg.room, arg.pageSize, arg.start));
    addFilters(r, arg);
    // Here 0 means no message filter. The id is written unsigned, so one with its top bit set goes
    // out as a large number and not with a minus sign.
    if (arg.msg != 0)
        r.Query("msg", QString::number(quint64(arg.msg)));
    return Send<&Zentroapi::get_room_files, &Zentroapi::get_room_files_finished>(r, arg, userData, callback);
}

void Zentroapi::get_room_files_finished(JsonScanner& reply, get_room_files_Ret* record)
{
    // The flags below do not ask for FileRoom, so the room the caller asked about is handed over
    // in the context instead.
    file_info context;
    context.room = record->arg.room;
    FeedGroupReaders::ScanFileList(reply, &record->cnt, record->files, context,
                                   FileCreated | FileMsg | FileUser);
}

bool Zentroapi::get_room_files_search(get_room_files_search_Arg& arg, void* userData,
                                      void (*callback)(void*, get_room_files_search_Ret*))
{
    // A refused search returns before a request exists: nothing is sent, and this method does not
    // call the callback.
    if (!searchable(arg))
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/room/files/search/%1/%2/%3", arg.team, arg.pageSize, arg.start));
    // Unset is -1 for the room but 0 for the message below, so a room of 0 is sent as room=0.
    if (arg.room != -1)
        r.Query("room", QString::number(quint64(arg.room)));
    addFilters(r, arg);
    if (arg.msg != 0)
        r.Query("msg", QString::number(quint64(arg.msg)));
    // The name is text the user typed, hence the private mark on the query.
    r.Query("query", arg.query).PrivateQuery();
    return Send<&Zentroapi::get_room_files_search, &Zentroapi::get_room_files_search_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_room_files_search_finished(JsonScanner& reply, get_room_files_search_Ret* record)
{
    // Hits can come from different rooms of the team, so no single room can be given as context:
    // it stays blank and FileRoom asks for the room of each entry.
    FeedGroupReaders::ScanFileList(reply, &record->cnt, record->files, file_info(),
                                   FileCreated | FileMsg | FileUser | FileRoom);
}

bool Zentroapi::get_feedgroup_files(get_feedgroup_files_Arg& arg, void* userData,
                                    void (*callback)(void*, get_feedgroup_files_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/feedgroup/files/%1/%2/%3", arg.feedgroup, arg.pageSize, arg.start));
    addFilters(r, arg);
    // Left at -1 the service gets no replies key; 0 is sent as a value.
    if (arg.replies != -1)
        r.Query("replies", qint64(arg.replies));
    return Send<&Zentroapi::get_feedgroup_files, &Zentroapi::get_feedgroup_files_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_feedgroup_files_finished(JsonScanner& reply, get_feedgroup_files_Ret* record)
{
    // The group is known from the request; post and reply differ from entry to entry, so those are
    // asked for by flag.
    file_info context;
    context.feedgroup = record->arg.feedgroup;
    FeedGroupReaders::ScanFileList(reply, &record->cnt, record->files, context,
                                   FileCreated | FileMsg | FileFeed | FileReply | FileUser);
}

bool Zentroapi::get_feedgroup_files_search(get_feedgroup_files_search_Arg& arg, void* userData,
                                           void (*callback)(void*, get_feedgroup_files_search_Ret*))
{
    if (!searchable(arg))
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/feedgroup/files/search/%1/%2/%3", arg.team, arg.pageSize, arg.start));
    // As with the room in the room search, -1 is the unset mark and 0 would be sent.
    if (arg.group != -1)
        r.Query("group", QString::number(quint64(arg.group)));
    addFilters(r, arg);
    r.Query("query", arg.query).PrivateQuery();
    return Send<&Zentroapi::get_feedgroup_files_search, &Zentroapi::get_feedgroup_files_search_finished>(
        r, arg, userData, callback);
}

void Zentroapi::get_feedgroup_files_search_finished(JsonScanner& reply,
                                                    get_feedgroup_files_search_Ret* record)
{
    // The request names at most a group, and often only the team, so the context is blank and the
    // flags ask for the group, its name and the parent as well.
    FeedGroupReaders::ScanFileList(reply, &record->cnt, record->files, file_info(),
                                   FileCreated | FileMsg | FileFeed | FileReply | FileUser | FileFeedGroup
                                       | FileGroupName | FileParent);
}

bool Zentroapi::get_feed_files(get_feed_files_Arg& arg, void* userData,
                               void (*callback)(void*, get_feed_files_Ret*))
{
    // Only the post goes into the path. The caller's feedgroup is not sent; it waits in the
    // argument until the reply is read.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 pagePath("/v3/feed/files/%1/%2/%3", arg.feed, arg.pageSize, arg.start));
    return Send<&Zentroapi::get_feed_files, &Zentroapi::get_feed_files_finished>(r, arg, userData, callback);
}

void Zentroapi::get_feed_files_finished(JsonScanner& reply, get_feed_files_Ret* record)
{
    file_info context;
    context.feed = record->arg.feed;
    context.feedgroup = record->arg.feedgroup;
    // The null pointer stands where the other lists pass their cnt, so no total is stored for this
    // one. Post and group come from the context, which leaves only the creation time to ask for.
    FeedGroupReaders::ScanFileList(reply, nullptr, record->files, context, FileCreated);
}
