#include "api/HttpTransfer.h"

#include "api/AnnouncedLength.h"
#include "api/ApiReply.h"
#include "api/CurlReply.h"
#include "api/DownloadFile.h"
#include "api/ThreadNetworkManager.h"
#include "api/Zentroapi.h"
#include "common/TraceLog.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QTimer>
#include <atomic>

namespace {
std::atomic<int> stallTimeoutMs { 30000 };

QNetworkRequest makeRequest(const QUrl& url)
{
    QNetworkRequest request = Zentroapi::BuildRequest(url, QString());
    // Redirects are followed here, one hop at a time, so each can be checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    Zentroapi::SetUserAgent(request);
    return request;
}
} // namespace

int HttpTransfer::StallTimeout()
{
    return stallTimeoutMs.load();
}

void HttpTransfer::SetStallTimeout(int ms)
{
    stallTimeoutMs.store(ms);
}

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent), file_(std::make_unique<DownloadFile>()) { }

HttpTransfer::~HttpTransfer()
{
    if (currentReply_)
        currentReply_->abort();
}

void HttpTransfer::Abort()
{
    if (currentReply_)
        currentReply_->abort();
}

QUrl HttpTransfer::NextHop(const QUrl& current, const QString& target, int hops,
                           const QString& function) const
{
    if (target.isEmpty())
        return QUrl();
    const QUrl next = current.resolved(QUrl(target));
    if (hops >= kMaxRedirects) {
        WriteTraceLog(1, function, "[ERROR] too many redirects (%d)", hops);
        return QUrl();
    }
    if (current.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
        WriteTraceLog(1, function, "[ERROR] redirect from https refused: %ls",
                      qUtf16Printable(next.toString()));
        return QUrl();
    }
    if (next.scheme() != QLatin1String("https") && next.scheme() != QLatin1String("http"))
        return QUrl();
    return next;
}

bool HttpTransfer::Get(const QString& url, QByteArray& buffer, int timeoutMs, bool processUserInput)
{
    if (url.isEmpty()) {
        WriteTraceLog(1, QStringLiteral("HttpTransfer::Get"), "[ERROR]Source url is empty_");
        return false;
    }
    return GetHop(QUrl(url, QUrl::TolerantMode), buffer, timeoutMs, processUserInput, 0);
}

bool HttpTransfer::GetHop(const QUrl& url, QByteArray& buffer, int timeoutMs, bool processUserInput, int hops)
{
    const QString function = QStringLiteral("HttpTransfer::Get");
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->get(makeRequest(url));
    currentReply_ = reply;
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec(processUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    disconnect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    if (!timer.isActive() && !reply->isFinished()) {
        reply->abort();
        reply->deleteLater();
        currentReply_ = nullptr;
        return false;
    }
    timer.stop();
    if (reply->error() != QNetworkReply::NoError) {
        WriteTraceLog(1, function, "[ERROR] get (%d) %ls", int(reply->error()),
                      qUtf16Printable(reply->errorString()));
        reply->deleteLater();
        currentReply_ = nullptr;
        return false;
    }
    const QByteArray body = reply->readAll();
    const QString target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
    reply->deleteLater();
    currentReply_ = nullptr;
    if (!target.isEmpty()) {
        WriteTraceLog(2, function, "RedirectURL: %ls", qUtf16Printable(target));
        const QUrl next = NextHop(url, target, hops, function);
        if (next.isEmpty())
            return false;
        return GetHop(next, buffer, 10000, false, hops + 1);
    }
    buffer = body;
    WriteTraceLog(2, function, "GetDataLen: %d", int(buffer.size()));
    return true;
}

bool HttpTransfer::Download(const QString& url, const QString& folder, const QString& fileName,
                            QProgressBar* progressBar, bool processUserInput)
{
    const QString function = QStringLiteral("HttpTransfer::Download");
    if (url.isEmpty()) {
        WriteTraceLog(1, function, "[ERROR]Source url is empty_");
        return false;
    }
    if (folder.isEmpty()) {
        WriteTraceLog(1, function, "[ERROR]Dest directory path is empty_");
        return false;
    }
    if (fileName.isEmpty()) {
        WriteTraceLog(1, function, "[ERROR]Dest filename is empty_");
        return false;
    }
    if (progressBar)
        progressBar_ = progressBar;
    return DownloadHop(QUrl(url, QUrl::TolerantMode), folder, fileName, processUserInput, 0);
}

bool HttpTransfer::DownloadHop(const QUrl& url, const QString& folder, const QString& fileName,
                               bool processUserInput, int hops)
{
    const QString function = QStringLiteral("HttpTransfer::Download");
    const QString path = folder + QLatin1Char('/') + fileName;
    if (!file_->Open(path)) {
        WriteTraceLog(1, function, "[ERROR]Open file fail_(%ls) %ls", qUtf16Printable(path),
                      qUtf16Printable(file_->ErrorString()));
        return false;
    }
    writeFailed_ = false;

    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    bool stalled = false;
    connect(&stall, &QTimer::timeout, &loop, [&] {
        stalled = true;
        if (currentReply_)
            currentReply_->abort();
    });
    QNetworkRequest request = makeRequest(url);
    // The file as the server keeps it, never decoded on the way.
    request.setRawHeader("Accept-Encoding", "identity");
    // Written to the file as it comes: the reply holds no more than this,
    // from its first byte.
    request.setAttribute(CurlReply::ReadBufferAttribute, ApiReply::DownloadBufferBytes);
    QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->get(request);
    currentReply_ = reply;
    reply->setReadBufferSize(ApiReply::DownloadBufferBytes); // a reply of another transport
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpTransfer::OnDownloadProgress);
    qint64 received = 0;
    connect(reply, &QNetworkReply::downloadProgress, &stall, [&stall, &received](qint64 got, qint64) {
        received = got;
        stall.start();
    });
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // The stall limit counts once the request goes out: one waiting for a
    // connection of its server is not stalled.
    stall.setInterval(StallTimeout());
    if (auto* curl = qobject_cast<CurlReply*>(reply))
        connect(curl, &CurlReply::sig_goneOut, &stall, qOverload<>(&QTimer::start));
    else
        stall.start();
    if (!reply->isFinished())
        loop.exec(processUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    stall.stop();
    disconnect(reply, nullptr, this, nullptr);
    disconnect(reply, nullptr, &loop, nullptr);
    disconnect(reply, nullptr, &stall, nullptr);

    const QString target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && target.isEmpty() && !writeFailed_ && status >= 200
        && status <= 299 && reply->bytesAvailable() > 0) {
        writeFailed_ = !file_->Write(reply->readAll());
    }
    // A connection closed early can end without an error on a loaded machine:
    // a body of another length than the file's announced one is cut, not a file.
    const qint64 announced = AnnouncedFileLength(reply);
    const bool cut = reply->error() == QNetworkReply::NoError && target.isEmpty() && status >= 200
        && status <= 299 && announced >= 0 && received != announced;
    // Only a complete answer that is the file itself replaces the target; a
    // redirect's own body is dropped and the next hop writes afresh.
    const bool isFile = status >= 200 && status <= 299;
    if (reply->error() == QNetworkReply::NoError && target.isEmpty() && isFile && !writeFailed_ && !cut)
        writeFailed_ = !file_->Commit();
    else
        file_->Discard();

    if (reply->error() != QNetworkReply::NoError || writeFailed_ || cut || (target.isEmpty() && !isFile)) {
        if (cut)
            WriteTraceLog(1, function, "[ERROR] body of another length than announced");
        else if (stalled)
            WriteTraceLog(1, function, "[ERROR] no data for %d ms", StallTimeout());
        else if (writeFailed_)
            WriteTraceLog(1, function, "[ERROR] write failed (%ls) %ls", qUtf16Printable(path),
                          qUtf16Printable(file_->ErrorString()));
        else if (reply->error() == QNetworkReply::NoError)
            WriteTraceLog(1, function, "[ERROR] status %d", status);
        else
            WriteTraceLog(1, function, "[ERROR](%d)%ls", int(reply->error()),
                          qUtf16Printable(reply->errorString()));
        reply->deleteLater();
        currentReply_ = nullptr;
        return false;
    }
    reply->deleteLater();
    currentReply_ = nullptr;
    WriteTraceLog(2, function, "RedirectURL: %ls", qUtf16Printable(target));
    if (!target.isEmpty()) {
        const QUrl next = NextHop(url, target, hops, function);
        if (next.isEmpty())
            return false;
        return DownloadHop(next, folder, fileName, false, hops + 1);
    }
    return true;
}

void HttpTransfer::OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    if (!currentReply_)
        return;
    const bool redirect = currentReply_->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
    const int status = currentReply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (progressBar_ && !redirect) {
        progressBar_->setRange(0, int(bytesTotal));
        progressBar_->setValue(int(bytesReceived));
    }
    // Neither a redirect's own body nor an error page is the file.
    if (redirect || writeFailed_ || status < 200 || status > 299)
        return;
    if (!file_->Write(currentReply_->readAll())) {
        writeFailed_ = true;
        currentReply_->abort();
    }
}
