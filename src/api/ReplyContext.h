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
    // For a call whose reader scans the body itself: the document is only
    // parsed when something asks for it.
    ReplyContext(Zentroapi* client, QNetworkReply* reply, const QByteArray& body);
    ~ReplyContext();
    ReplyContext(const ReplyContext&) = delete;
    ReplyContext& operator=(const ReplyContext&) = delete;

    Zentroapi* Client() const { return client_; }
    const QByteArray& Body() const { return body_; }
    const QJsonDocument& Document() const;
    QJsonObject Object() const;
    QJsonArray Array() const;
    // The reply's "Date" header; invalid when absent or unreadable.
    QDateTime Date() const;
    // Whether the body is JSON that QJsonDocument::fromJson would accept,
    // checked once without building it.
    bool BodyIsJson() const;
    // The top-level object with its "error" member alone (what the reply's
    // classification reads), without building the whole document.
    QJsonObject ErrorMember() const;

private:
    Zentroapi* client_;
    QNetworkReply* reply_;
    const QByteArray& body_;
    const QJsonDocument* document_;
    mutable QJsonDocument* parsed_ = nullptr;
    mutable int bodyIsJson_ = -1;
};
