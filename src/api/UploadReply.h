#pragma once

#include "api/HttpReplyReader.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>
#include <QNetworkReply>

class QTcpSocket;

// A POST whose body is streamed over a connection of its own (HTTP/1.1,
// TLS for https), read back as a network reply, so that the shared sender
// tracks it like any other. The body is read from its device in large
// pieces and written straight to the socket on this thread: Qt's own
// transport hands a streamed body to its network thread in 16 KB steps,
// each a round trip between the threads.
//
// As with Qt's transport: TLS with the request's configuration (the peer is
// verified, never leniently), upload progress as the body leaves, the
// answer's status, headers and errors in the same terms, and abort()
// finishing at once. The request is never sent a second time: a connection
// that fails is the reply's failure. An answer that comes before the body
// is all sent (a refusal) ends the sending, and the reply ends with it.
class UploadReply : public QNetworkReply
{
    Q_OBJECT
public:
    // The body must stay with the reply (make it the reply's child).
    UploadReply(const QNetworkRequest& request, QIODevice* body, QObject* parent = nullptr);
    ~UploadReply() override;

    void abort() override;
    qint64 bytesAvailable() const override;

    // The answer is kept whole for its reader, up to this size.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void Start();
    void OnConnected();
    void Pump();
    void ReportUpload();
    void OnReadyRead();
    void OnSocketError(QAbstractSocket::SocketError error);
    void OnDisconnected();
    // Takes what the socket holds; false when the reply has ended.
    bool ReadAnswer();
    // The connection ended or failed: the answer is complete, or this fails.
    void EndOfConnection();
    // The answer's status and headers on the reply; false when it has ended.
    bool PublishHead();
    void Complete();
    void Fail(NetworkError code, const QString& text);
    void DropSocket();
    QByteArray RequestHead() const;
    qint64 Unsent() const;

    QIODevice* body_;
    qint64 bodySize_ = 0;
    QTcpSocket* socket_ = nullptr;
    bool tls_ = false;
    bool connected_ = false;
    HttpReplyReader reader_;
    bool headPublished_ = false;
    QByteArray head_; // the request's head, sent before the body
    qint64 queued_ = 0; // head and body bytes handed to the socket
    qint64 reported_ = -1; // body bytes in the last progress report
    QByteArray chunk_;
    QByteArray content_; // the answer's body
    qint64 contentRead_ = 0;
    QElapsedTimer progressClock_;
    bool done_ = false;
};
