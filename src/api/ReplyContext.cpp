/*
 * Gives readers a view of one reply and puts off parsing its body until a document is needed. A
 * document handed in wins; otherwise Document parses once into parsed_, while ErrorMember and
 * BodyIsJson can work from the raw bytes and share the verdict kept in bodyIsJson_. The body and a
 * document passed in are held by reference, so they must outlive the context.
 */
#include "api/ReplyContext.h"

#include "api/JsonScanner.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

ReplyContext::ReplyContext(Zentroapi* client, QNetworkReply* reply, const QByteArray& body,
                           const QJsonDocument& document)
    : client_(client), reply_(reply), body_(body), document_(&document)
{
}

ReplyContext::ReplyContext(Zentroapi* client, QNetworkReply* reply, const QByteArray& body)
    : client_(client), reply_(reply), body_(body), document_(nullptr)
{
}

ReplyContext::~ReplyContext()
{
    // Null when nothing was parsed here; a document passed in is not owned.
    delete parsed_;
}

const QJsonDocument& ReplyContext::Document() const
{
    if (document_)
        return *document_;
    if (!parsed_)
        parsed_ = new QJsonDocument(QJsonDocument::fromJson(body_));
    return *parsed_;
}

QJsonObject ReplyContext::Object() const
{
    return Document().object();
}

QJsonArray ReplyContext::Array() const
{
    return Document().array();
}

QDateTime ReplyContext::Date() const
{
    if (!reply_ || !reply_->hasRawHeader("Date"))
        return QDateTime();
    return QDateTime::fromString(QString::fromLatin1(reply_->rawHeader("Date")).trimmed(), Qt::RFC2822Date);
}

bool ReplyContext::BodyIsJson() const
{
    // -1 means not checked yet. ErrorMember is called for the verdict it stores, and its result is
    // dropped.
    if (bodyIsJson_ < 0) {
        if (document_ || parsed_)
            bodyIsJson_ = !Document().isNull();
        else
            ErrorMember();
    }
    return bodyIsJson_ == 1;
}

QJsonObject ReplyContext::ErrorMember() const
{
    if (document_ || parsed_) {
        QJsonObject only;
        const QJsonObject object = Document().object();
        const auto it = object.constFind(QLatin1String("error"));
        if (it != object.constEnd())
            only.insert(QStringLiteral("error"), it.value());
        return only;
    }
    // One pass that checks the whole body and keeps the last "error", as Qt does.
    JsonScanner s(body_);
    // Undefined tells a missing member from an explicit null, which is kept.
    QJsonValue error(QJsonValue::Undefined);
    if (s.EnterObject()) {
        JsonScanner::Key key;
        while (s.NextMember(key)) {
            const bool isError = key.escaped ? s.KeyText(key) == QLatin1String("error")
                                             : key.size == 5 && memcmp(key.data, "error", 5) == 0;
            if (isError)
                error = s.ReadValue();
        }
    } else {
        // A body such as [1,2] must still be read through before AtEnd can judge it.
        s.Skip();
    }
    const bool valid = s.AtEnd();
    bodyIsJson_ = valid ? 1 : 0;
    QJsonObject only;
    if (valid && !error.isUndefined())
        only.insert(QStringLiteral("error"), error);
    return only;
}
