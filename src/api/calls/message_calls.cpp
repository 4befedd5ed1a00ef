// Chat messages: pages of a room's messages, one message, counts, read
// state, search and deletion, the bot start, and the send queue that sends
// one message at a time, in order.

#include "api/ApiCall.h"
#include "api/ApiReply.h"
#include "api/JsonFields.h"
#include "api/JsonMembers.h"
#include "api/JsonObjectMembers.h"
#include "api/JsonTree.h"
#include "api/MessageReaders.h"
#include "api/ReplyObjects.h"
#include "api/TransportReply.h"
#include "api/records/chat_records.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <QNetworkReply>

#include <algorithm>
#include <utility>

namespace {

using MessageFields = JsonFields<msg_info>;
using MF = MessageFields::Field;

// An id member in both forms of the table.
#define MESSAGE_ID(key, member)                                                                              \
    MF::Read(                                                                                                \
        key, [](const QJsonValue& v, msg_info& m) { m.member = IdReading(v); },                              \
        [](JsonScanner& s, msg_info& m) { m.member = IdReading(s); })

// Kinds this client does not know show as text.
int messageType(int type)
{
    return type >= 7 ? 1 : type;
}

// The plain keys of a message, read in one pass over its object.
const MessageFields kMessage {
    MESSAGE_ID("msg", msg),
    MESSAGE_ID("user", user),
    MF::Read(
        "type", [](const QJsonValue& v, msg_info& m) { m.type = messageType(v.toInt(0)); },
        [](JsonScanner& s, msg_info& m) { m.type = messageType(StrictIntValue(s, 0)); }),
    MF::Read(
        "len", [](const QJsonValue& v, msg_info& m) { m.len = static_cast<unsigned int>(IdReading(v)); },
        [](JsonScanner& s, msg_info& m) { m.len = static_cast<unsigned int>(IdReading(s)); }),
    MF::Text("content", &msg_info::content),
    MF::Text("tagfeeds", &msg_info::tagfeeds),
    MESSAGE_ID("fromuser", fromuser),
    MESSAGE_ID("created", created),
    MF::Read(
        "users", [](const QJsonValue& v, msg_info& m) { m.users = IdArray(v); },
        [](JsonScanner& s, msg_info& m) { m.users = IdArray(s); }),
};

#undef MESSAGE_ID

// The answered message, in either form of its object (JsonObjectMembers, JsonMembers).
template<class Members> void readParent(const Members& o, msg_parent_info& parent)
{
    parent.msg = o.Id("msg");
    parent.user = o.Id("user");
    parent.type = o.StrictInt("type");
    parent.len = static_cast<unsigned int>(quint64(o.Id("len")));
    parent.content = o.Text("content");
    parent.created = o.Id("created");
    parent.tagfeeds = o.Text("tagfeeds");
    parent.existence = o.StrictBool("existence", false);
    parent.isTruncated = IsCutShort(parent.content, parent.len);
}

// The attachment takes the message's id, whatever its place: it is read
// after the plain keys.
template<class File> void readAttachment(const File& file, msg_info& m)
{
    m.file.msg = m.msg;
    m.file.room = m.room;
    ReadFileObject(file, m.file);
}

// One message object; team and room come from the request.
void readMessage(const QJsonValue& value, qint64 team, qint64 room, msg_info& m)
{
    m.team = team;
    m.room = room;
    const QJsonObject o = value.toObject();
    if (o.isEmpty())
        return;
    kMessage.Read(o, m);
    m.isTruncated = IsCutShort(m.content, m.len);
    const QJsonObject file = ReadObject(o, "file");
    if (!file.isEmpty())
        readAttachment(file, m);
    const JsonObjectMembers parent(ReadObject(o, "parentMsg"));
    if (!parent.IsEmpty())
        readParent(parent, m.parentMsg);
    Zentroapi::ParseMessageExtras(o, &m.extras);
    ReadVoteSummary(o.value(QLatin1String("vote")), m.vote);
}

// The same from a scanner at its value. The nested objects are read where
// they stand, the last of a repeated key in place of an earlier one; the
// attachment, which takes the message's id, after the plain keys.
void scanMessage(JsonScanner& s, qint64 team, qint64 room, msg_info& m)
{
    m.team = team;
    m.room = room;
    if (!s.EnterObject())
        return;
    qsizetype file = -1;
    bool again[3] = {};
    int members = 0;
    JsonScanner::Key key;
    while (s.NextMember(key)) {
        ++members;
        if (kMessage.ReadMember(s, key, m))
            continue;
        if (s.KeyIs(key, "file")) {
            file = s.Offset();
        } else if (s.KeyIs(key, "parentMsg")) {
            if (std::exchange(again[0], true))
                m.parentMsg = msg_parent_info();
            const JsonTree tree(s);
            if (!tree.Root().IsEmpty())
                readParent(tree.Root(), m.parentMsg);
        } else if (s.KeyIs(key, "extras")) {
            if (std::exchange(again[1], true))
                m.extras = extras_info();
            MessageReaders::ScanExtras(s, m.extras);
        } else if (s.KeyIs(key, "vote")) {
            if (std::exchange(again[2], true))
                m.vote = vote_info();
            ReadVoteSummary(s, m.vote);
        }
    }
    if (members == 0)
        return;
    m.isTruncated = IsCutShort(m.content, m.len);
    if (file >= 0) {
        JsonScanner v = s.At(file);
        const JsonTree tree(v);
        if (!tree.Root().IsEmpty())
            readAttachment(tree.Root(), m);
    }
}

void addRoomSelection(ApiRequest& r, int selection)
{
    static const char* const kSelections[] = { "active", "inactive", "all" };
    if (selection >= 0 && selection < 3)
        r.Query("type", QString::fromLatin1(kSelections[selection]));
}

// The "extras" member of an outgoing message; undefined when there is none.
QJsonValue extrasValue(const extras_info& extras)
{
    if (!extras.json.isEmpty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(extras.json.toUtf8());
        if (doc.isArray() && !doc.array().isEmpty())
            return doc.array();
        if (doc.isObject() && !doc.object().isEmpty())
            return doc.object();
        return QJsonValue(QJsonValue::Undefined);
    }
    if (extras.version == 0 || extras.type.isEmpty())
        return QJsonValue(QJsonValue::Undefined);
    QJsonObject object { { "type", extras.type } };
    if (extras.version == 1)
        object.insert(QStringLiteral("version"), 1);
    if (extras.type == QLatin1String("user") && !extras.id.isEmpty())
        object.insert(QStringLiteral("response_id"), extras.id);
    if (extras.version == 1)
        return QJsonArray { object };
    return QJsonObject { { QString::number(extras.version), object } };
}

} // namespace

bool Zentroapi::get_messages(get_messages_Arg& arg, void* userData,
                             void (*callback)(void*, get_messages_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/messages/%1/%2/%3/%4",
                         { Seg(arg.room), Seg(arg.pageSize), Seg(arg.direction), Seg(arg.startMsg) }));
    if (arg.all != -1)
        r.Query("all", qint64(arg.all));
    return Send<&Zentroapi::get_messages, &Zentroapi::get_messages_finished>(r, arg, userData, callback);
}

namespace {

// A newer page comes newest first: the records go oldest first.
void sortNewerPage(get_messages_Ret* record)
{
    if (record->arg.direction != 2)
        return;
    std::stable_sort(record->msgs.begin(), record->msgs.end(),
                     [](const msg_info& a, const msg_info& b) { return quint64(a.msg) < quint64(b.msg); });
}

} // namespace

void MessageReaders::ReadPage(const QJsonObject& reply, get_messages_Ret* record)
{
    const QJsonArray msgs = ReadArray(reply, "msgs");
    record->msgs.resize(msgs.size());
    auto message = record->msgs.begin();
    for (const QJsonValue& v : msgs)
        readMessage(v, record->arg.team, record->arg.room, *message++);
    sortNewerPage(record);
}

void Zentroapi::get_messages_finished(JsonScanner& reply, get_messages_Ret* record)
{
    QVector<msg_info>& msgs = record->msgs;
    const qint64 team = record->arg.team;
    const qint64 room = record->arg.room;
    ScanListAt(
        reply, { "msgs" }, [&msgs] { msgs.clear(); },
        [&msgs, team, room](JsonScanner& element) {
            msgs.append(msg_info());
            scanMessage(element, team, room, msgs.last());
        });
    sortNewerPage(record);
}

bool Zentroapi::get_message(get_message_Arg& arg, void* userData, void (*callback)(void*, get_message_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/message/%1/%2", { Seg(arg.room), Seg(arg.msg) }));
    return Send<&Zentroapi::get_message, &Zentroapi::get_message_finished>(r, arg, userData, callback);
}

void Zentroapi::get_message_finished(const QByteArray& body, get_message_Ret* record)
{
    record->body = QString::fromUtf8(body);
}

bool Zentroapi::get_messages_count(get_messages_count_Arg& arg, void* userData,
                                   void (*callback)(void*, get_messages_count_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/messages/count/%1/%2", { Seg(arg.room), Seg(arg.msg) }));
    return Send<&Zentroapi::get_messages_count, &Zentroapi::get_messages_count_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_messages_count_finished(const QJsonObject& reply, get_messages_count_Ret* record)
{
    record->cnt = ReadCount(reply, "cnt");
}

bool Zentroapi::get_messages_status(get_messages_status_Arg& arg, void* userData,
                                    void (*callback)(void*, get_messages_status_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/messages/status/%1/%2", { Seg(arg.room), Seg(arg.readConfirm ? 1 : 0) }));
    r.Accept({ 200, 204 });
    return Send<&Zentroapi::get_messages_status, &Zentroapi::get_messages_status_finished>(r, arg, userData,
                                                                                           callback);
}

void Zentroapi::get_messages_status_finished(const QJsonObject& reply, get_messages_status_Ret* record)
{
    const QJsonArray counts = ReadArray(reply, "counts");
    record->counts.resize(counts.size());
    auto range = record->counts.begin();
    for (const QJsonValue& v : counts) {
        const QJsonObject o = v.toObject();
        range->cnt = ReadCount(o, "cnt");
        range->msgstart = ReadIdKey(o, "msgstart");
        range->msgend = ReadIdKey(o, "msgend");
        ++range;
    }
}

bool Zentroapi::get_message_search(get_message_search_Arg& arg, void* userData,
                                   void (*callback)(void*, get_message_search_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Get,
                 ApiPath("/v3/message/search/%1/%2/%3",
                         { Seg(arg.team), Seg(quint64(unsigned(arg.pageSize))), Seg(arg.start) }));
    addRoomSelection(r, arg.type);
    if (arg.room != 0)
        r.Query("room", QString::number(quint64(arg.room)));
    if (arg.user != 0)
        r.Query("user", QString::number(quint64(arg.user)));
    if (!arg.query.isEmpty())
        r.Query("query", arg.query);
    // The search text is the user's own: the log gets its length.
    r.LogDetail(QStringLiteral("(query:%1 chars)").arg(arg.query.size())).PrivateQuery();
    return Send<&Zentroapi::get_message_search, &Zentroapi::get_message_search_finished>(r, arg, userData,
                                                                                         callback);
}

void Zentroapi::get_message_search_finished(const QJsonObject& reply, get_message_search_Ret* record)
{
    const QJsonArray msgs = ReadArray(reply, "msgs");
    record->msgs.resize(msgs.size());
    auto hit = record->msgs.begin();
    for (const QJsonValue& v : msgs) {
        const QJsonObject o = v.toObject();
        hit->team = record->arg.team;
        hit->room = ReadIdKey(o, "room");
        hit->type = ReadStrictInt(o, "type");
        hit->state = ReadStrictInt(o, "state");
        hit->name = ReadText(o, "name");
        hit->msg = ReadIdKey(o, "msg");
        hit->user = ReadIdKey(o, "user");
        hit->len = ReadCount(o, "len");
        hit->content = ReadText(o, "content");
        hit->created = ReadIdKey(o, "created");
        hit->isTruncated = IsCutShort(hit->content, hit->len);
        ++hit;
    }
}

bool Zentroapi::delete_message(delete_message_Arg& arg, void* userData,
                               void (*callback)(void*, delete_message_Ret*))
{
    if (arg.room == 0 || arg.msg == 0)
        return false;
    QString path = ApiPath("/v3/message/%1/%2", { Seg(arg.room), Seg(arg.msg) });
    if (arg.scope != -1)
        path += ApiPath("/%1", { Seg(arg.scope) });
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete, path);
    r.Accept({ 200, 204 });
    return Send<&Zentroapi::delete_message>(r, arg, userData, callback);
}

bool Zentroapi::delete_messages_all(delete_messages_all_Arg& arg, void* userData,
                                    void (*callback)(void*, delete_messages_all_Ret*))
{
    if (arg.room == 0)
        return false;
    // The trailing "/" belongs to the service's path.
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Delete,
                 ApiPath("/v3/messages/all/%1/", { Seg(arg.room) }));
    r.Accept({ 200, 204 });
    return Send<&Zentroapi::delete_messages_all>(r, arg, userData, callback);
}

bool Zentroapi::post_message_bot_init(post_message_bot_init_Arg& arg, void* userData,
                                      void (*callback)(void*, post_message_bot_init_Ret*))
{
    ApiRequest r(__func__, ApiServer::Api, ApiMethod::Post,
                 ApiPath("/v3/message/bot/init/%1/%2", { Seg(arg.room), Seg(arg.user) }));
    r.ContentType("application/json").Accept({ 200, 204 });
    return Send<&Zentroapi::post_message_bot_init>(r, arg, userData, callback);
}

QByteArray Zentroapi::PostMessageBody(const post_message_Arg& arg)
{
    QJsonObject body { { "content", arg.content }, { "tagfeeds", JsonIds(arg.tagfeeds) } };
    if (arg.parentMsg != 0)
        body.insert(QStringLiteral("parentMsg"), JsonId(arg.parentMsg));
    const QJsonValue extras = extrasValue(arg.extras);
    if (!extras.isUndefined())
        body.insert(QStringLiteral("extras"), extras);
    if (arg.vote.IsValid())
        body.insert(QStringLiteral("vote"), VoteObject(arg.vote));
    return WriteJson(body);
}

bool Zentroapi::post_message(post_message_Arg& arg, void* userData,
                             void (*callback)(void*, post_message_Ret*))
{
    post_message_Arg copy = arg;
    copy.userData = userData;
    copy.callback = callback;
    if (!postMessageQueue_->isEmpty()) {
        postMessageQueue_->append(copy);
        return true;
    }
    if (!_post_message(copy, userData, callback))
        return false;
    postMessageQueue_->append(copy);
    return true;
}

bool Zentroapi::_post_message(post_message_Arg& arg, void* userData,
                              void (*callback)(void*, post_message_Ret*))
{
    if (!userData || !callback)
        return false;
    QString path = ApiPath("/v3/message/%1", { Seg(arg.room) });
    if (arg.type != 0)
        path += QLatin1Char('/') + Seg(arg.type);
    ApiRequest r("post_message", ApiServer::Api, ApiMethod::Post, path);
    r.ContentType("application/json").Body(PostMessageBody(arg));
    // The service may already hold a message whose answer got lost: it is
    // never sent again on its own; its sender hears of the failure.
    r.NoRetry();
    r.parser = &Zentroapi::post_message_finished;
    return Send<&Zentroapi::_post_message>(r, arg, userData, callback);
}

void Zentroapi::post_message_finished(Zentroapi* client, QNetworkReply* reply, ApiReply* companion)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::post_message_finished"), 1000);
    const QJsonObject object = QJsonDocument::fromJson(TransportReply::ReadAll(reply)).object();
    auto* record = static_cast<post_message_Ret*>(companion->record);
    const bool error = ClassifyReply(QStringLiteral("Zentroapi::post_message_finished"), object, reply,
                                     record->timedOut, companion->accepted, record->result);
    if (error) {
        client->FailMessageQueue(record->result);
        return;
    }
    if (!client->postMessageQueue_->isEmpty())
        client->postMessageQueue_->removeFirst();
    record->msg = ReadIdKey(object, "msg");
    companion->InvokeCallback();
    client->SendNextMessage();
}

void Zentroapi::SendNextMessage()
{
    if (postMessageQueue_->isEmpty())
        return;
    post_message_Arg head = postMessageQueue_->first();
    if (!_post_message(head, head.userData, head.callback)) {
        // Nothing may wait for ever: every waiting sender hears that its
        // message did not go out.
        WriteTraceLog(1, QStringLiteral("Zentroapi::SendNextMessage"),
                      "next message could not be sent [queue:%d]", int(postMessageQueue_->size()));
        FailMessageQueue(1);
    }
}

void Zentroapi::FailMessageQueue(int result)
{
    // Taken out first: a callback may queue a new message, which then goes out at once.
    const QList<post_message_Arg> waiting = *postMessageQueue_;
    postMessageQueue_->clear();
    for (const post_message_Arg& message : waiting) {
        post_message_Ret record;
        record.arg = message;
        record.result = result;
        if (message.callback)
            message.callback(message.userData, &record);
    }
}
