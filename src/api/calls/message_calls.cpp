// Chat messages: the send queue that sends one message at a time, in order.

#include "api/ApiCall.h"
#include "api/ApiReply.h"
#include "api/records/chat_records.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"

#include <QNetworkReply>

namespace {

QJsonObject voteObject(const vote_info& vote)
{
    QJsonArray items;
    for (const vote_item_info& item : vote.voteItemInfoList) {
        QJsonObject file { { "fileId", item.voteFileInfo.fileId },
                           { "voteFileType", item.voteFileInfo.voteFileType } };
        items.append(QJsonObject { { "itemTitle", item.itemTitle }, { "voteFileInfo", file } });
    }
    QJsonArray options;
    for (const vote_option_info& option : vote.voteOptionInfoList)
        options.append(QJsonObject { { "optionType", option.optionType }, { "status", option.status } });
    return QJsonObject {
        { "title", vote.title },
        { "endTime", JsonId(vote.endTime) },
        { "itemType", vote.itemType },
        { "description", vote.description },
        { "create", JsonId(vote.created) },
        { "voteItemInfoList", items },
        { "voteOptionInfoList", options },
    };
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

QByteArray Zentroapi::PostMessageBody(const post_message_Arg& arg)
{
    QJsonObject body { { "content", arg.content }, { "tagfeeds", JsonIds(arg.tagfeeds) } };
    if (arg.parentMsg != 0)
        body.insert(QStringLiteral("parentMsg"), JsonId(arg.parentMsg));
    const QJsonValue extras = extrasValue(arg.extras);
    if (!extras.isUndefined())
        body.insert(QStringLiteral("extras"), extras);
    if (arg.vote.IsValid())
        body.insert(QStringLiteral("vote"), voteObject(arg.vote));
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
    const QJsonObject object = QJsonDocument::fromJson(reply->readAll()).object();
    auto* record = static_cast<post_message_Ret*>(companion->record);
    const bool error = ClassifyReply(QStringLiteral("Zentroapi::post_message_finished"), object, reply,
                                     record->timedOut, companion->accepted, record->result);
    if (error) {
        client->FailMessageQueue(record->result);
        return;
    }
    if (!client->postMessageQueue_->isEmpty())
        client->postMessageQueue_->removeFirst();
    record->msg = ReadId(object, "msg");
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
