#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QTimer>
#include <QVector>

#include <curl/curl.h>

class CurlReply;
class QNetworkAccessManager;
class QSocketNotifier;

// The connections of one network manager's requests that carry a body: a
// libcurl multi handle run by the event loop of the manager's thread (its
// sockets watched by socket notifiers, its time-outs by one timer), so that
// a request is sent with TCP_NODELAY on a connection kept open from request
// to request. Qt's own transport writes the head and the body apart with
// Nagle's rule on, so the body waits for the server's delayed
// acknowledgement of the head (40 ms on Linux) on every request.
//
// A session is its manager's child: one per thread with the thread's
// manager, a fresh one with a fresh manager (ThreadNetworkManager::Renew),
// and the one before goes when its manager does. A reply still on its way
// then fails as cancelled.
class CurlSession : public QObject
{
    Q_OBJECT
public:
    // The manager's session, made with its first use on the manager's thread.
    static CurlSession* Of(QNetworkAccessManager* manager);
    ~CurlSession() override;

    // An easy handle for a reply, reset: one a reply before gave back, or a new one.
    CURL* TakeHandle();
    // A reply's handle, out of the session, for the next reply.
    void GiveBack(CURL* easy);
    // The reply's transfer starts at once; what comes of it is handed on
    // from the event loop (the caller connects to the reply first). False
    // when libcurl refused it.
    bool Add(CurlReply* reply);
    // The transfer stops at once; its connection is closed unless it can
    // be used again.
    void Remove(CurlReply* reply);
    // A transfer that received something: handed on to its reader once
    // libcurl has returned (nothing is emitted from inside libcurl).
    void Touched(CurlReply* reply);
    // A request's own trust as PEM: the CA certificates of its TLS
    // configuration, kept for the next request with the same list.
    const QByteArray& CaBundle(const QList<QSslCertificate>& cas);

private:
    explicit CurlSession(QObject* parent);

    static int OnSocket(CURL* easy, curl_socket_t fd, int what, void* session, void* socketData);
    static int OnTimer(CURLM* multi, long ms, void* session);
    void Watch(curl_socket_t fd, bool read, bool write);
    void Unwatch(curl_socket_t fd);
    // Lets libcurl act on a socket (or on its time-out), then hands on
    // what arrived and ends the transfers that are done.
    void Act(curl_socket_t fd, int events);
    void Settle();
    void SettleLater();

    struct Notifiers
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    CURLM* multi_ = nullptr;
    QTimer timer_; // libcurl's time-outs
    QHash<curl_socket_t, Notifiers> watched_; // by socket number, off while libcurl leaves it
    QList<CurlReply*> replies_;
    QVector<CURL*> spare_;
    QTimer settleTimer_; // what ended while a reply was being sent
    QVector<QPointer<CurlReply>> touched_;
    QList<QSslCertificate> cas_;
    QByteArray caPem_;
};
