#pragma once

class QByteArray;
class QDateTime;
class QJsonArray;
class QJsonDocument;
class QJsonObject;
class QNetworkReply;
class Zentroapi;

// What a reply reader may read: the body, parsed once, and for the few
// readers that need more, the reply's headers and the client that sent it.
class ReplyContext
{
public:
    ReplyContext(Zentroapi* client, QNetworkReply* reply, const QByteArray& body,
                 const QJsonDocument& document);

    Zentroapi* Client() const { return client_; }
    const QByteArray& Body() const { return body_; }
    const QJsonDocument& Document() const { return document_; }
    QJsonObject Object() const;
    QJsonArray Array() const;
    // The reply's "Date" header; invalid when absent or unreadable.
    QDateTime Date() const;

private:
    Zentroapi* client_;
    QNetworkReply* reply_;
    const QByteArray& body_;
    const QJsonDocument& document_;
};
