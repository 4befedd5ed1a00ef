#pragma once

#include "api/TransportReply.h"

#include <QByteArray>
#include <QPointer>
#include <QTimer>

#include <memory>

class CurlSession;
class CurlTransfer;
class QNetworkAccessManager;
class QNetworkCookieJar;

// A request to the service sent by libcurl on the connections of its
// manager's CurlSession, read back as a network reply, so that the shared
// sender, the readers and the classification take every request alike: a
// GET, a body sent whole (POST, PUT, a DELETE), or a body streamed from a
// device as it goes out (a multipart upload), and an answer read into
// memory, or handed to its reader as it arrives and held back while the
// reader is behind (a download, through the read buffer size).
//
// The same for every request: the request head (its headers, the language,
// "Connection: Keep-Alive", compressed answers asked for and decoded where
// the request is no transfer, the manager's cookies); the proxy the desktop
// names in the environment (http_proxy, https_proxy, no_proxy), or none; TLS
// verified with the trust of the request's configuration (its CA
// certificates, or else the system's bundle and folder), never leniently;
// redirects not followed (the reply carries the target); interim answers
// skipped; an answer held in memory bounded (kMaxAnswerBytes, after
// decoding); an idle limit for every request from the moment it goes out on
// a connection (requests beyond a server's connections wait their turn, in
// the order they were made), the upload limit while a body goes out; a
// connection not made within 10 s fails as a refused one, and one whose link
// went dead (keep-alive probes or sent data unacknowledged for 25 s) as a
// timed-out one, while a long poll the service holds goes on; errors in the
// terms of Qt's transport, abort() finishing at once.
//
// A replayable request may be sent again by libcurl on a fresh connection
// when a kept one turns out closed before the answer; any other goes out
// once, and such a connection fails the reply (ContentReSendError) instead.
class CurlReply : public TransportReply
{
    Q_OBJECT
public:
    enum Flag { Replayable = 1, Compressed = 2 };

    // A body sent whole, or one streamed from `streamed` (of a known size,
    // open), which the request takes over: it is read on the session's
    // worker as it goes out, and goes when the transfer does. Neither: a
    // request without a body.
    CurlReply(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& verb,
              const QByteArray& body, QIODevice* streamed, int flags);
    ~CurlReply() override;

    void abort() override;
    void setReadBufferSize(qint64 size) override;

    // What the answer's body may hold that the reader has not taken yet
    // (64 MiB; tests lower it with SetMaxAnswerBytes, 0 restoring it).
    static qint64 MaxAnswerBytes();
    static void SetMaxAnswerBytes(qint64 bytes);
    // The most all answers in memory held at once since the reset (tests).
    static qint64 MostAnswerBytesHeld();
    static void ResetMostAnswerBytesHeld();
    // A request's own idle limit in milliseconds (a long poll's), in place
    // of the request limit of ApiReply::RequestTimeout().
    static constexpr QNetworkRequest::Attribute IdleLimitAttribute
        = QNetworkRequest::Attribute(QNetworkRequest::User + 1);
    // The bound on what the answer holds in memory that it shares with the
    // other answers of its call (a std::shared_ptr<AnswerBudget>), beside
    // its own.
    static constexpr QNetworkRequest::Attribute AnswerBudgetAttribute
        = QNetworkRequest::Attribute(QNetworkRequest::User + 2);
    // The read buffer of a reader that takes the answer as it comes (a
    // download, written to its file), in bytes: in force from the first
    // byte. The request goes out at once, and a body that came before the
    // caller's setReadBufferSize() would be held as a whole answer and
    // bounded as one.
    static constexpr QNetworkRequest::Attribute ReadBufferAttribute
        = QNetworkRequest::Attribute(QNetworkRequest::User + 3);
    // Set on a reply that failed because nothing moved for its idle limit.
    static const char* IdleExpiredProperty();

    // The session goes before the reply: it fails as cancelled.
    void Detach();

signals:
    // The request went out on a connection of its server (at once, or after
    // waiting for one): its idle limit counts from here.
    void sig_goneOut();

protected:
    bool event(QEvent* event) override;
    qint64 readData(char* data, qint64 maxSize) override;

private:
    bool Configure(QNetworkAccessManager* manager, const QByteArray& verb, int flags);
    void Begin();
    void AddHeader(const QByteArray& line);
    // Hands on what the worker reported: the head, upload progress, body
    // bytes, the end.
    void HandOn();
    void StoreCookies();
    void RestartIdle();
    void OnIdle();
    void End(int code, QNetworkReply::NetworkError stopCode, const QString& stopText,
             const QString& curlText);
    void Fail(NetworkError code, const QString& text);
    void StopTransfer();

    QPointer<CurlSession> session_;
    QPointer<QNetworkCookieJar> cookieJar_;
    std::shared_ptr<CurlTransfer> transfer_;
    bool streamed_ = false; // the body's device is the transfer's, read on the worker
    qint64 uploadTotal_ = 0;
    bool headPublished_ = false;
    int status_ = 0;
    QByteArray reason_;
    qint64 contentLength_ = -1;
    bool decodes_ = false;
    qint64 handedOn_ = 0;
    qint64 reportedSent_ = 0;
    int requestLimitMs_ = 0;
    QTimer idle_;
    bool out_ = false; // on a connection: the idle limit runs
    bool started_ = false;
    bool done_ = false;
};
