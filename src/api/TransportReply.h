#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>

// The base of the replies our own transports make (StreamReply, CurlReply):
// the answer's head, the error of its status and the request's language in
// the terms of Qt's transport, so that the readers, the classification and
// the service see what they saw with Qt's replies.
class TransportReply : public QNetworkReply
{
    Q_OBJECT
public:
    // What Qt's transport reports for an answer of this status.
    static NetworkError StatusError(int status);
    // The Accept-Language Qt's transport sends.
    static QByteArray AcceptLanguage();

protected:
    explicit TransportReply(QObject* parent) : QNetworkReply(parent) { }

    // The status, the reason and the headers on the reply (a repeated
    // header reads as one, its values joined as Qt's transport joins them), and
    // the target of a redirect, which is not followed.
    void SetHead(int status, const QByteArray& reason, const QList<QPair<QByteArray, QByteArray>>& headers);
};
