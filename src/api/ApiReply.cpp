#include "api/ApiReply.h"

#include "api/AnnouncedLength.h"
#include "api/ApiBinding.h"
#include "api/DownloadFile.h"
#include "api/records/common_Ret.h"
#include "common/TraceLog.h"

#include <QNetworkReply>
#include <QTimer>
#include <atomic>

namespace {
std::atomic<int> requestTimeoutMs { 30000 };
std::atomic<int> uploadTimeoutMs { 900000 };
}

int ApiReply::RequestTimeout()
{
    return requestTimeoutMs.load();
}

int ApiReply::UploadTimeout()
{
    return uploadTimeoutMs.load();
}

void ApiReply::SetIdleTimeouts(int requestMs, int uploadMs)
{
    requestTimeoutMs.store(requestMs);
    uploadTimeoutMs.store(uploadMs);
}

ApiReply::ApiReply(QObject* parent, int timeoutMs) : QObject(parent), idleTimer(new QTimer(this))
{
    idleTimer->setSingleShot(true);
    idleTimer->setInterval(timeoutMs);
    connect(idleTimer, &QTimer::timeout, this, &ApiReply::api_timeout);
}

ApiReply::~ApiReply()
{
    delete record;
}

void ApiReply::api_timeout()
{
    if (reply && reply->isRunning()) {
        if (record)
            record->timedOut = true;
        reply->abort();
    }
}

bool ApiReply::StatusAccepted() const
{
    const QVariant status = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
    return status.isValid() && accepted.contains(status.toInt());
}

bool ApiReply::WriteAvailable()
{
    // Only an accepted answer is the file: an error body stays in the reply
    // for the parser to read.
    if (!reply || !download || !download->IsOpen() || !StatusAccepted())
        return true;
    if (!limitKnown_) {
        AnnouncedSizes(&limit_, &whole_);
        limitKnown_ = true;
    }
    // Read in pieces into one buffer: a large body never stands whole in
    // memory, and no piece costs a fresh allocation.
    constexpr int kChunk = 256 * 1024;
    if (chunk_.size() != kChunk)
        chunk_.resize(kChunk);
    while (!oversized_ && reply->bytesAvailable() > 0) {
        qint64 n = reply->read(chunk_.data(), kChunk);
        if (n <= 0)
            break;
        if (limit_ >= 0 && written_ + n > limit_) {
            // More than was announced: what lies beyond is not the file.
            n = limit_ - written_;
            oversized_ = true;
            WriteTraceLog(1, QStringLiteral("ApiReply::down_progress"), "body longer than %lld (reply:%llx)",
                          limit_, quint64(quintptr(reply)));
        }
        written_ += n;
        if (n > 0 && !download->Write(QByteArray::fromRawData(chunk_.constData(), int(n)))) {
            WriteTraceLog(1, QStringLiteral("ApiReply::down_progress"), "write failed (reply:%llx) %ls",
                          quint64(quintptr(reply)), qUtf16Printable(download->ErrorString()));
            writeFailed = true;
            return false;
        }
    }
    return true;
}

void ApiReply::down_ready()
{
    idleTimer->start();
    if (!reply)
        return;
    if (!StatusAccepted()) {
        // An error page stays for the parser, read whole: the connection
        // must not wait for a reader that never comes.
        reply->setReadBufferSize(0);
        return;
    }
    if (!WriteAvailable() || oversized_)
        reply->abort();
}

void ApiReply::AnnouncedSizes(qint64* smallest, qint64* largest) const
{
    // The answer's own length and the size the caller was told (a listing's,
    // a message's) must agree with what arrives: each one known counts.
    *smallest = -1;
    *largest = -1;
    for (const qint64 size : { AnnouncedFileLength(reply), expectedSize > 0 ? expectedSize : -1 }) {
        if (size < 0)
            continue;
        *smallest = *smallest < 0 ? size : qMin(*smallest, size);
        *largest = qMax(*largest, size);
    }
}

bool ApiReply::DownloadShort() const
{
    if (!reply || !StatusAccepted())
        return false;
    qint64 smallest = limit_;
    qint64 largest = whole_;
    if (!limitKnown_)
        AnnouncedSizes(&smallest, &largest);
    return largest >= 0 && written_ < largest;
}

void ApiReply::down_progress(qint64 bytesProgress, qint64 bytesTotal)
{
    idleTimer->start();
    if (!reply)
        return;
    // The bar runs to the size the user was told, not to a shorter answer's.
    const qint64 total = expectedSize > 0 ? qMax(bytesTotal, expectedSize) : bytesTotal;
    if (bytesProgress > 0 && (!WriteAvailable() || oversized_)) {
        reply->abort();
        return;
    }
    bool cancel = false;
    if (progressCallback)
        progressCallback(progressUserData, filePath, bytesProgress, total, &cancel);
    if (cancel && reply) {
        QNetworkReply* r = reply;
        reply = nullptr;
        cancelled = true;
        r->abort();
    }
}

void ApiReply::up_progress(qint64 bytesProgress, qint64 bytesTotal)
{
    // The upload limit while the body goes out; once it is out, the answer
    // has the request's own.
    idleTimer->setInterval(bytesTotal > 0 && bytesProgress >= bytesTotal ? RequestTimeout() : UploadTimeout());
    idleTimer->start();
    if (!reply)
        return;
    bool cancel = false;
    if (progressCallback)
        progressCallback(progressUserData, filePath, bytesProgress, bytesTotal, &cancel);
    if (cancel && reply) {
        QNetworkReply* r = reply;
        reply = nullptr;
        cancelled = true;
        r->abort();
    }
}

bool ApiReply::FlushDownload()
{
    return writeFailed ? false : WriteAvailable();
}

void ApiReply::InvokeCallback()
{
    if (binding)
        binding->Invoke(callback, userData, record);
    ReleaseRecord();
}

void ApiReply::ReleaseRecord()
{
    delete record;
    record = nullptr;
}
