#include "api/CurlSession.h"

#include "api/CurlReply.h"
#include "api/CurlTransfer.h"
#include "api/CurlWorker.h"

#include <QFile>
#include <QMutex>
#include <QNetworkAccessManager>

namespace {

// Where Debian's ca-certificates keeps the system's trust.
const char* const kSystemBundle = "/etc/ssl/certs/ca-certificates.crt";
const char* const kSystemFolder = "/etc/ssl/certs";

struct SystemTrust
{
    QMutex mutex;
    QString bundle;
    QString folder;
};

SystemTrust& systemTrust()
{
    static SystemTrust trust;
    return trust;
}

} // namespace

CurlSession* CurlSession::Of(QNetworkAccessManager* manager)
{
    Q_ASSERT(manager && manager->thread() == QThread::currentThread());
    auto* session = manager->findChild<CurlSession*>(QString(), Qt::FindDirectChildrenOnly);
    return session ? session : new CurlSession(manager);
}

CurlSession::CurlSession(QObject* parent) : QObject(parent), worker_(std::make_unique<CurlWorker>())
{
    worker_->start();
}

CurlSession::~CurlSession()
{
    // A reply still on its way (one that left its manager) fails as cancelled.
    const QList<CurlReply*> left = replies_;
    for (CurlReply* reply : left)
        reply->Detach();
    // The worker stops its transfers and its thread as it goes.
    worker_.reset();
}

CURL* CurlSession::TakeHandle()
{
    return worker_->TakeHandle();
}

bool CurlSession::Start(CurlReply* reply, const std::shared_ptr<CurlTransfer>& transfer)
{
    replies_.append(reply);
    // Fewer of the server's requests here than it has connections: fewer in
    // the worker too when it takes this one, which then goes out at once.
    const bool atOnce = startedByServer_[transfer->hostKey]++ < CurlWorker::kConnectionsPerHost;
    transfer->outKnown = atOnce;
    worker_->Add(transfer);
    return atOnce;
}

void CurlSession::Stop(CurlReply* reply, const std::shared_ptr<CurlTransfer>& transfer)
{
    if (!replies_.removeOne(reply))
        return;
    const auto found = startedByServer_.find(transfer->hostKey);
    if (found != startedByServer_.end() && --*found <= 0)
        startedByServer_.erase(found);
    worker_->Remove(transfer);
}

void CurlSession::Resume(const std::shared_ptr<CurlTransfer>& transfer)
{
    worker_->Resume(transfer);
}

const QByteArray& CurlSession::CaBundle(const QList<QSslCertificate>& cas)
{
    if (cas != cas_ || caPem_.isEmpty()) {
        cas_ = cas;
        caPem_.clear();
        for (const QSslCertificate& ca : cas)
            caPem_ += ca.toPem();
    }
    return caPem_;
}

void CurlSession::SetSystemTrust(const QString& bundleFile, const QString& folder)
{
    SystemTrust& trust = systemTrust();
    QMutexLocker lock(&trust.mutex);
    trust.bundle = bundleFile;
    trust.folder = folder;
}

QByteArray CurlSession::SystemBundleFile()
{
    SystemTrust& trust = systemTrust();
    QMutexLocker lock(&trust.mutex);
    return trust.bundle.isEmpty() ? QByteArray(kSystemBundle) : QFile::encodeName(trust.bundle);
}

QByteArray CurlSession::SystemFolder()
{
    SystemTrust& trust = systemTrust();
    QMutexLocker lock(&trust.mutex);
    return trust.folder.isEmpty() ? QByteArray(kSystemFolder) : QFile::encodeName(trust.folder);
}
