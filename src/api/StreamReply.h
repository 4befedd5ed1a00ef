#pragma once

#include "api/HttpReplyReader.h"
#include "api/TransportReply.h"

#include <QAbstractSocket>
#include <QByteArray>
#include <QElapsedTimer>

class QTcpSocket;

// A request over a connection of its own (HTTP/1.1, TLS for https), read
// back as a network reply, so that the shared sender tracks it like any
// other: a POST whose body is streamed from its device, or a GET whose
// answer is streamed to its reader. The body is read in large pieces and
// written straight to the socket on this thread, and the answer handed on
// as it arrives: Qt's own transport moves both through its network thread
// in small steps, each a round trip between the threads.
//
// As with Qt's transport: TLS with the request's configuration (the peer is
// verified, never leniently), upload and download progress, the answer's
// status, headers and errors in the same terms, a read buffer limit that
// holds the connection back while the reader is behind, and abort()
// finishing at once. Redirects are not followed (the reply carries the
// target). The request is never sent a second time: a connection that fails
// is the reply's failure. An answer that comes before the body is all sent
// (a refusal) ends the sending, and the reply ends with it.
class StreamReply : public TransportReply
{
    Q_OBJECT
public:
    // A POST of the body, which must stay with the reply (make it the
    // reply's child); without a body, a GET.
    StreamReply(const QNetworkRequest& request, QIODevice* body, QObject* parent = nullptr);
    ~StreamReply() override;

    void abort() override;

    // What the reader has not taken yet of the answer is kept for it, up to
    // this size.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void Start();
    void OnConnected();
    void Pump();
    void ReportUpload();
    // The answer's body bytes that arrived go to the reader.
    bool HandOn();
    bool HeldBack() const;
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
    bool get_ = false;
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
    qint64 handedOn_ = 0; // body bytes announced to the reader
    bool heldBack_ = false;
    bool resumeQueued_ = false;
    QElapsedTimer progressClock_;
    bool done_ = false;
};
