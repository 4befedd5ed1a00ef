#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QString>

#include <curl/curl.h>
#include <memory>

class CurlReply;
class CurlTransfer;
class CurlWorker;
class QNetworkAccessManager;

// The kept connections of one network manager's requests: every request
// the manager's thread sends to the service goes out on them, whatever its
// method or body, so that proxy, trust, limits, time-outs, cookies and
// compression are decided in one place. libcurl runs them on a thread of the
// session's own (its worker), so that reading, TLS and decoding never hold
// the sending thread; a request's head and small body go out in one write
// with TCP_NODELAY on a connection kept open from request to request.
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

    // An easy handle for a reply, reset.
    CURL* TakeHandle();
    // The reply's transfer starts on the worker; what comes of it is handed
    // on from the reply's event loop (the caller connects to the reply first).
    // True when it goes out at once, on a free connection of its server:
    // the worker then does not tell the reply so.
    bool Start(CurlReply* reply, const std::shared_ptr<CurlTransfer>& transfer);
    // The transfer stops; its connection is closed unless it can be used again.
    void Stop(CurlReply* reply, const std::shared_ptr<CurlTransfer>& transfer);
    // A paused transfer goes on.
    void Resume(const std::shared_ptr<CurlTransfer>& transfer);
    // A request's own trust as PEM: the CA certificates of its TLS
    // configuration, kept for the next request with the same list.
    const QByteArray& CaBundle(const QList<QSslCertificate>& cas);

    // The system's trust where a request names none of its own: the CA list
    // as Debian keeps it, both the bundle file and the hashed folder, each
    // where it exists. Tests point them elsewhere; empty restores the system's.
    static void SetSystemTrust(const QString& bundleFile, const QString& folder);
    static QByteArray SystemBundleFile();
    static QByteArray SystemFolder();

private:
    explicit CurlSession(QObject* parent);

    std::unique_ptr<CurlWorker> worker_;
    QList<CurlReply*> replies_;
    // The replies started and not stopped, by server: never fewer than the
    // worker's requests of that server (what it was told comes in order).
    QHash<QByteArray, int> startedByServer_;
    QList<QSslCertificate> cas_;
    QByteArray caPem_;
};
