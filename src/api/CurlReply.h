#pragma once

#include "api/HttpReplyReader.h"
#include "api/TransportReply.h"

#include <QByteArray>
#include <QPointer>

#include <curl/curl.h>

class CurlSession;
class QNetworkAccessManager;
class QNetworkCookieJar;

// A request with a body (POST, PUT, a DELETE) sent by libcurl on the
// connections of its manager's CurlSession, read back as a network reply, so
// that the shared sender, the readers and the classification take it like
// any other. As with Qt's transport: the same request head (its headers, the
// language, "Connection: Keep-Alive", compressed answers asked for and
// decoded, the manager's cookies), TLS verified with the trust of the
// request's configuration (its CA certificates, or else the system's),
// never leniently; errors in the same terms, abort() finishing at once,
// redirects not followed (the reply carries the target).
//
// A replayable request may be sent again by libcurl on a fresh connection
// when a kept one turns out closed before the answer; any other goes out
// once, and such a connection fails the reply (ContentReSendError) instead.
class CurlReply : public TransportReply
{
    Q_OBJECT
public:
    CurlReply(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& verb,
              const QByteArray& body, bool replayable);
    ~CurlReply() override;

    void abort() override;

    // What the answer's body may hold that the reader has not taken yet.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;

    // The session's side.
    CURL* Easy() const { return easy_; }
    // Hands on what arrived: the head, upload progress, body bytes.
    void HandOn();
    // The transfer ended (libcurl's code).
    void Finish(CURLcode code);
    // The session goes before the reply: it fails as cancelled.
    void Detach();

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* reply);
    static size_t OnBody(char* data, size_t size, size_t count, void* reply);
    // Before each time the request goes out: only the first of a body read once.
    static int OnAttempt(void* reply, char* peer, char* local, int peerPort, int localPort);
    static int OnProgress(void* reply, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow);

    bool Configure(QNetworkAccessManager* manager, const QByteArray& verb, bool replayable);
    void AddHeader(const QByteArray& line);
    void Touch();
    void StoreCookies();
    void Fail(NetworkError code, const QString& text);

    QPointer<CurlSession> session_;
    QPointer<QNetworkCookieJar> cookieJar_;
    CURL* easy_ = nullptr;
    curl_slist* headers_ = nullptr;
    char errorText_[CURL_ERROR_SIZE] {};
    QByteArray body_;
    int attempts_ = 0;
    HttpReplyReader head_; // takes the answer's head lines only
    bool headPublished_ = false;
    qint64 received_ = 0;
    qint64 handedOn_ = 0;
    qint64 sent_ = 0;
    qint64 reportedSent_ = 0;
    // Why a callback stopped the transfer, in Qt's terms.
    NetworkError stopCode_ = NoError;
    QString stopText_;
    bool touched_ = false;
    bool done_ = false;
};
