#include "api/ReplyContext.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

ReplyContext::ReplyContext(Zentroapi* client, QNetworkReply* reply, const QByteArray& body,
                           const QJsonDocument& document)
    : client_(client), reply_(reply), body_(body), document_(document)
{
}

QJsonObject ReplyContext::Object() const
{
    return document_.object();
}

QJsonArray ReplyContext::Array() const
{
    return document_.array();
}

QDateTime ReplyContext::Date() const
{
    if (!reply_ || !reply_->hasRawHeader("Date"))
        return QDateTime();
    return QDateTime::fromString(QString::fromLatin1(reply_->rawHeader("Date")).trimmed(), Qt::RFC2822Date);
}
