#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// One request the test service received, recorded for assertions.
struct TestRequest
{
    struct Part
    {
        QByteArray name;
        QByteArray fileName;
        QByteArray contentType;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray data;
    };

    QByteArray method;
    QString path; // percent-decoded, no query
    QByteArray rawPath; // as sent, still percent-encoded, no query
    QByteArray rawQuery; // as sent, without '?'
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers; // in the order received, names as sent
    QByteArray body; // de-chunked
    QList<Part> parts; // multipart/form-data parts
    QHash<QString, QString> params; // {name} values of the matched route, decoded
    QString routePattern; // empty when no route matched
    bool tls = false;
    // The request named its target as a proxy's client does ("GET http://host/path").
    bool absoluteForm = false;
    quint16 peerPort = 0; // the client's side of the connection it came on
    // A body taken by an upload sink (TestService::routeUploadSink): its whole
    // length; `body` then holds only its first kSinkHeadBytes and `parts` is empty.
    qint64 sinkBytes = -1;
    static constexpr int kSinkHeadBytes = 64 * 1024;

    QByteArray header(const QByteArray& name) const; // case-insensitive; empty when absent
    bool hasHeader(const QByteArray& name) const;
    QJsonObject json() const; // empty when the body is not a JSON object
    QUrlQuery form() const; // body as application/x-www-form-urlencoded
};

Q_DECLARE_METATYPE(TestRequest)
