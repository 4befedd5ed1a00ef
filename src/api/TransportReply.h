#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QPair>

// The base of the replies our own transport makes (CurlReply):
// the answer's head, the error of its status and the request's language in
// the terms of Qt's transport, so that the readers, the classification and
// the service see what they saw with Qt's replies.
class TransportReply : public QNetworkReply
{
    Q_OBJECT
public:
    qint64 bytesAvailable() const override;

    // What Qt's transport reports for an answer of this status.
    static NetworkError StatusError(int status);
    // The Accept-Language Qt's transport sends.
    static QByteArray AcceptLanguage();
    // What a reply holds now, read in one piece of its size: QIODevice's
    // readAll() reads a reply (a sequential device) through 16 KiB blocks,
    // allocated and cut down again for every answer, however small.
    static QByteArray ReadAll(QIODevice* reply);

protected:
    explicit TransportReply(QObject* parent) : QNetworkReply(parent) { }

    // The answer's body as it came, for the reader: what it has not read
    // (from contentRead_ on), and a read of it that makes room as it goes.
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 Unread() const { return content_.size() - contentRead_; }
    QByteArray content_;
    qint64 contentRead_ = 0;

    // The status, the reason and the headers on the reply (a repeated
    // header reads as one, its values joined as Qt's transport joins them), and
    // the target of a redirect, which is not followed.
    void SetHead(int status, const QByteArray& reason, const QList<QPair<QByteArray, QByteArray>>& headers);
    // The answer is whole: the error of its status set, the reply finished
    // and its signals sent, readyRead first when the reader has bytes left.
    // The receiver may delete the reply in any of them.
    void EndAnswered(int status, const QByteArray& reason, qint64 bodyBytes, bool unread);
    // The reply failed (a cancel is not logged as a failure); the same.
    void EndFailed(NetworkError code, const QString& text, const char* transport);
};
