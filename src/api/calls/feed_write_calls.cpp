// Feed writing: new, changed and deleted posts and replies, bookmarks, pins,
// and the likes of posts and replies. Post and reply texts are private: the
// log gets their sizes only.

#include "api/ApiCall.h"
#include "api/ReplyObjects.h"
#include "api/records/feed_response_records.h"

namespace {

QJsonArray textList(const QList<QString>& texts)
{
    QJsonArray list;
    for (const QString& text : texts)
        list.append(text);
    return list;
}

// The keys a new or changed post carries only when they hold something.
template<class Arg> void addPostLists(QJsonObject& body, const Arg& arg)
{
    if (!arg.tagusers.isEmpty())
        body.insert(QStringLiteral("tagusers"), JsonIds(arg.tagusers));
    if (!arg.tagfeeds.isEmpty())
        body.insert(QStringLiteral("tagfeeds"), JsonIds(arg.tagfeeds));
    if (!arg.ids.isEmpty())
        body.insert(QStringLiteral("ids"), textList(arg.ids));
}

// A reply always carries both id lists; one file goes as "id", more as "ids".
template<class Arg> QJsonObject replyBody(const Arg& arg, bool emptyId)
{
    QJsonObject body { { "content", arg.content },
                       { "tagusers", JsonIds(arg.tagusers) },
                       { "tagfeeds", JsonIds(arg.tagfeeds) } };
    if (arg.ids.size() == 1)
        body.insert(QStringLiteral("id"), arg.ids.first());
    else if (arg.ids.size() > 1)
        body.insert(QStringLiteral("ids"), textList(arg.ids.toList()));
    else if (emptyId)
        body.insert(QStringLiteral("id"), QStringLiteral(""));
    return body;
}

QString sizes(const QString& content, int files)
{
    return QStringLiteral("(content:%1 chars, files:%2)").arg(content.size()).arg(files);
}

} // namespace

// ---------------------------------------------------------------- posts

bool Zentroapi::post_feed(post_feed_Arg& arg, void* userData, void (*callback)(void*, post_feed_Ret*))
{
    if (arg.feedgroup == 0 || arg.content.trimmed().isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/feed/%1/%2", { Seg(arg.feedgroup), Seg(arg.contentFormat) }));
    // The text goes as written: the trim only tells an empty post.
    QJsonObject body { { "content", arg.content } };
    addPostLists(body, arg);
    body.insert(QStringLiteral("push"), arg.push ? 1 : 0);
    if (arg.vote.IsValid())
        body.insert(QStringLiteral("vote"), VoteObject(arg.vote));
    r.Json(body).ContentType("application/json").LogDetail(sizes(arg.content, arg.ids.size()));
    return Send<&Zentroapi::post_feed, &Zentroapi::post_feed_finished, &Zentroapi::post_feed_refused>(
        r, arg, userData, callback);
}

void Zentroapi::post_feed_finished(const QJsonObject& reply, post_feed_Ret* record)
{
    record->feed = ReadIdKey(reply, "feed");
}

void Zentroapi::post_feed_refused(const QJsonObject& reply, post_feed_Ret* record)
{
    // The editor tells a refused vote or tag from the code the service gives with these two.
    if (record->result == 400 || record->result == 406)
        ParseApiErrorCode(reply, record);
}

bool Zentroapi::put_feed(put_feed_Arg& arg, void* userData, void (*callback)(void*, put_feed_Ret*))
{
    if (arg.feed == 0 || arg.content.trimmed().isEmpty())
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feed/%1/%2", { Seg(arg.feed), Seg(arg.contentFormat) }));
    QJsonObject body { { "content", arg.content } };
    addPostLists(body, arg);
    r.Json(body).Accept({ 204 }).LogDetail(sizes(arg.content, arg.ids.size()));
    return Send<&Zentroapi::put_feed>(r, arg, userData, callback);
}

bool Zentroapi::delete_feed(delete_feed_Arg& arg, void* userData, void (*callback)(void*, delete_feed_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, ApiPath("/v3/feed/%1", { Seg(arg.feed) }));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_feed>(r, arg, userData, callback);
}

bool Zentroapi::put_feed_bookmark(put_feed_bookmark_Arg& arg, void* userData,
                                  void (*callback)(void*, put_feed_bookmark_Ret*))
{
    if (arg.team == 0 || arg.feed == 0 || arg.state == -1)
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feed/bookmark/%1/%2/%3", { Seg(arg.team), Seg(arg.feed), Seg(arg.state) }));
    return Send<&Zentroapi::put_feed_bookmark, &Zentroapi::put_feed_bookmark_finished>(r, arg, userData,
                                                                                       callback);
}

void Zentroapi::put_feed_bookmark_finished(const QJsonObject& reply, put_feed_bookmark_Ret* record)
{
    record->bookmark = ReadIdKey(reply, "bookmark");
}

bool Zentroapi::put_feed_pin(put_feed_pin_Arg& arg, void* userData,
                             void (*callback)(void*, put_feed_pin_Ret*))
{
    if (arg.feed == 0 || (arg.state != 0 && arg.state != 1))
        return false;
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put,
                 ApiPath("/v3/feed/pin/%1/%2", { Seg(arg.feed), Seg(arg.state) }));
    r.Accept({ 204 });
    return Send<&Zentroapi::put_feed_pin>(r, arg, userData, callback);
}

bool Zentroapi::post_feed_like(post_feed_like_Arg& arg, void* userData,
                               void (*callback)(void*, post_feed_like_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, ApiPath("/v3/feed/like/%1", { Seg(arg.feed) }));
    r.ContentType("application/json").Accept({ 201 });
    return Send<&Zentroapi::post_feed_like>(r, arg, userData, callback);
}

bool Zentroapi::delete_feed_like(delete_feed_like_Arg& arg, void* userData,
                                 void (*callback)(void*, delete_feed_like_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, ApiPath("/v3/feed/like/%1", { Seg(arg.feed) }));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_feed_like>(r, arg, userData, callback);
}

// ---------------------------------------------------------------- replies

bool Zentroapi::post_feed_reply(post_feed_reply_Arg& arg, void* userData,
                                void (*callback)(void*, post_feed_reply_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post, ApiPath("/v3/feed/reply/%1", { Seg(arg.feed) }));
    if (arg.parent != 0)
        r.Query("parent", QString::number(quint64(arg.parent)));
    r.Json(replyBody(arg, true))
        .ContentType("application/json")
        .LogDetail(sizes(arg.content, arg.ids.size()));
    return Send<&Zentroapi::post_feed_reply, &Zentroapi::post_feed_reply_finished>(r, arg, userData,
                                                                                   callback);
}

void Zentroapi::post_feed_reply_finished(const QJsonObject& reply, post_feed_reply_Ret* record)
{
    record->reply = ReadIdKey(reply, "reply");
    record->parent = ReadIdKey(reply, "parent");
}

bool Zentroapi::put_feed_reply(put_feed_reply_Arg& arg, void* userData,
                               void (*callback)(void*, put_feed_reply_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Put, ApiPath("/v3/feed/reply/%1", { Seg(arg.reply) }));
    r.Json(replyBody(arg, false)).Accept({ 204 }).LogDetail(sizes(arg.content, arg.ids.size()));
    return Send<&Zentroapi::put_feed_reply>(r, arg, userData, callback);
}

bool Zentroapi::delete_feed_reply(delete_feed_reply_Arg& arg, void* userData,
                                  void (*callback)(void*, delete_feed_reply_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/feed/reply/%1", { Seg(arg.reply) }));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_feed_reply>(r, arg, userData, callback);
}

bool Zentroapi::post_feed_likereply(post_feed_likereply_Arg& arg, void* userData,
                                    void (*callback)(void*, post_feed_likereply_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/feed/reply/like/%1", { Seg(arg.reply) }));
    r.ContentType("application/json").Accept({ 201 });
    return Send<&Zentroapi::post_feed_likereply>(r, arg, userData, callback);
}

bool Zentroapi::delete_feed_likereply(delete_feed_likereply_Arg& arg, void* userData,
                                      void (*callback)(void*, delete_feed_likereply_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/feed/reply/like/%1", { Seg(arg.reply) }));
    r.Accept({ 204 });
    return Send<&Zentroapi::delete_feed_likereply>(r, arg, userData, callback);
}
