/*
 * Fetches a URL into memory or into a file, following redirects hop by hop, with one request at a
 * time per object. Starting a request silently abandons the one before it. Each hop sets up
 * currentReply_ and the limit_ timer, and its finished handler either starts the next hop or ends
 * the request through FinishGet() or FinishDownload(). These clean up first and then report from
 * the event loop, so a callback does not run inside the call that began the request. The waiting
 * forms wrap the same path in a local event loop.
 */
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
#include <atomic>

namespace {
// One value for all transfers, in whatever thread they run, hence the atomic.
std::atomic<int> stallTimeoutMs { 30000 };

const QString kGet = QStringLiteral("HttpTransfer::Get");
const QString kDownload = QStringLiteral("HttpTransfer::Download");

QNetworkRequest makeRequest(const QUrl& url)
{
    QNetworkRequest request = Zentroapi::BuildRequest(url, QString());
    // Redirects are followed here, one hop at a time, so each can be checked.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    Zentroapi::SetUserAgent(request);
    return request;
}

// Gives 0 when no status line has arrived, which isSuccess() then turns down.
int statusOf(const QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool isSuccess(int status)
{
    return status >= 200 && status <= 299;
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

HttpTransfer::HttpTransfer(QObject* parent) : QObject(parent), file_(std::make_unique<DownloadFile>())
{
    limit_.setSingleShot(true);
    limit_.setTimerType(Qt::PreciseTimer);
}

// An end already queued is not delivered either: its single-shot timer has this object as context
// and goes with it.
HttpTransfer::~HttpTransfer()
{
    // The owner goes: its callback is not told.
    getDone_ = nullptr;
    downloadDone_ = nullptr;
    Drop();
}

// Lets go of the running hop without telling anyone; with nothing running it does nothing harmful,
// so every start and every end may call it.
void HttpTransfer::Drop()
{
    limit_.stop();
    disconnect(&limit_, nullptr, this, nullptr);
    if (QNetworkReply* reply = currentReply_) {
        // The pointer is cleared and the signals cut before abort(), which can emit finished() at
        // once and would otherwise re-enter the finished handlers. deleteLater() is needed because
        // this may run inside one of the reply's own signals.
        currentReply_ = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    if (file_->IsOpen())
        file_->Discard();
}

// Unlike Drop(), this keeps the signals connected, so the finished handler still runs and the
// callback hears of the failure.
void HttpTransfer::Abort()
{
    if (currentReply_)
        currentReply_->abort();
}

// Gives the address of the next hop, or an empty one when the chain has to end; both finished
// handlers treat empty as failure.
QUrl HttpTransfer::NextHop(const QUrl& current, const QString& target, int hops,
                           const QString& function) const
{
    if (target.isEmpty())
        return QUrl();
    // The target may be relative: from path "/a/b" a target of "c" leads to "/a/c" on the same
    // host.
    const QUrl next = current.resolved(QUrl(target));
    // hops counts the redirects already followed, so exactly kMaxRedirects are allowed and the
    // next one is refused.
    if (hops >= kMaxRedirects) {
        WriteTraceLog(1, function, "[ERROR] too many redirects (%d)", hops);
        return QUrl();
    }
    // Once on https the chain stays there; a step up from http to https is allowed.
    if (current.scheme() == QLatin1String("https") && next.scheme() != QLatin1String("https")) {
        WriteTraceLog(1, function, "[ERROR] redirect from https refused: %ls",
                      qUtf16Printable(next.toString()));
        return QUrl();
    }
    // Other schemes, such as file or ftp, are not followed from a server's answer.
    if (next.scheme() != QLatin1String("https") && next.scheme() != QLatin1String("http"))
        return QUrl();
    return next;
}

void HttpTransfer::FinishGet(bool ok, const QByteArray& body)
{
    Drop();
    GetDone done = std::move(getDone_);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    getDone_ = nullptr;
    if (!done)
        return;
    pending_ = true;
    // Reporting on a later turn of the event loop lets the reply's handler return first. The
    // callback and the body are held by the lambda, not the object, and serial remembers which
    // request they belong to.
    QTimer::singleShot(0, this, [this, done, ok, body, serial = serial_] {
        // A request begun since abandoned this one unheard.
        if (serial != serial_)
            return;
        // Cleared before the callback, which may begin a new request; clearing it afterwards would
        // overwrite that request's state.
        pending_ = false;
        done(ok, body);
    });
}

// Drop() discards a file that is still open, so a success is reported only after Commit().
void HttpTransfer::FinishDownload(bool ok)
{
    Drop();
    DownloadDone done = std::move(downloadDone_);
    downloadDone_ = nullptr;
    if (!done)
        return;
    pending_ = true;
    QTimer::singleShot(0, this, [this, done, ok, serial = serial_] {
        if (serial != serial_)
            return;
        pending_ = false;
        done(ok);
    });
}

// ---------------------------------------------------------------- Get

void HttpTransfer::Get(const QString& url, int timeoutMs, GetDone done)
{
    // The old callbacks go first, so nothing in the clean-up can reach them; raising the serial
    // then silences an end that was already queued.
    getDone_ = nullptr;
    downloadDone_ = nullptr;
    Drop();
    ++serial_;
    pending_ = false;
    getDone_ = std::move(done);
    if (url.isEmpty()) {
        // Even this immediate failure goes through FinishGet(), so the caller always gets its
        // answer later, never during Get().
        WriteTraceLog(1, kGet, "[ERROR]Source url is empty_");
        FinishGet(false, QByteArray());
        return;
    }
    hops_ = 0;
    GetHop(QUrl(url, QUrl::TolerantMode), timeoutMs);
}

// The limit covers a whole hop, from request to complete body, and is not extended by arriving
// data. The caller's timeout applies to the first hop; later ones get kRedirectTimeoutMs.
void HttpTransfer::GetHop(const QUrl& url, int timeoutMs)
{
    url_ = url;
    QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->get(makeRequest(url));
    currentReply_ = reply;
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::OnGetFinished);
    connect(&limit_, &QTimer::timeout, this, [this] {
        WriteTraceLog(1, kGet, "[ERROR] no answer within %d ms", limit_.interval());
        FinishGet(false, QByteArray());
    });
    limit_.start(timeoutMs);
}

void HttpTransfer::OnGetFinished()
{
    // Null means the hop was let go already and there is nothing left to end.
    QNetworkReply* reply = currentReply_;
    if (!reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        WriteTraceLog(1, kGet, "[ERROR] get (%d) %ls", int(reply->error()),
                      qUtf16Printable(reply->errorString()));
        FinishGet(false, QByteArray());
        return;
    }
    const QByteArray body = TransportReply::ReadAll(reply);
    const QString target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
    if (target.isEmpty()) {
        WriteTraceLog(2, kGet, "GetDataLen: %d", int(body.size()));
        FinishGet(true, body);
        return;
    }
    WriteTraceLog(2, kGet, "RedirectURL: %ls", qUtf16Printable(target));
    const QUrl next = NextHop(url_, target, hops_, kGet);
    if (next.isEmpty()) {
        FinishGet(false, QByteArray());
        return;
    }
    ++hops_;
    limit_.stop();
    // The next hop connects its own time-out handler to the same timer. Without this disconnect
    // the handlers would pile up, one for each hop.
    disconnect(&limit_, nullptr, this, nullptr);
    currentReply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    GetHop(next, kRedirectTimeoutMs);
}

// ---------------------------------------------------------------- Download

void HttpTransfer::Download(const QString& url, const QString& folder, const QString& fileName,
                            QProgressBar* progressBar, DownloadDone done)
{
    getDone_ = nullptr;
    downloadDone_ = nullptr;
    Drop();
    ++serial_;
    pending_ = false;
    downloadDone_ = std::move(done);
    if (url.isEmpty()) {
        WriteTraceLog(1, kDownload, "[ERROR]Source url is empty_");
        FinishDownload(false);
        return;
    }
    if (folder.isEmpty()) {
        WriteTraceLog(1, kDownload, "[ERROR]Dest directory path is empty_");
        FinishDownload(false);
        return;
    }
    if (fileName.isEmpty()) {
        WriteTraceLog(1, kDownload, "[ERROR]Dest filename is empty_");
        FinishDownload(false);
        return;
    }
    if (progressBar)
        progressBar_ = progressBar;
    folder_ = folder;
    fileName_ = fileName;
    hops_ = 0;
    DownloadHop(QUrl(url, QUrl::TolerantMode));
}

void HttpTransfer::DownloadHop(const QUrl& url)
{
    url_ = url;
    const QString path = folder_ + QLatin1Char('/') + fileName_;
    // The target is opened before the request goes out, so an unwritable path fails without any
    // network traffic. Every hop opens it again, since the hop before has discarded its file.
    if (!file_->Open(path)) {
        WriteTraceLog(1, kDownload, "[ERROR]Open file fail_(%ls) %ls", qUtf16Printable(path),
                      qUtf16Printable(file_->ErrorString()));
        FinishDownload(false);
        return;
    }
    // These describe a single hop; a value left from an earlier one would spoil the verdict in
    // OnDownloadFinished().
    writeFailed_ = false;
    stalled_ = false;
    coded_ = false;
    received_ = 0;
    QNetworkRequest request = makeRequest(url);
    // The file as the server keeps it, never decoded on the way.
    request.setRawHeader("Accept-Encoding", "identity");
    // Written to the file as it comes: the reply holds no more than this,
    // from its first byte.
    request.setAttribute(CurlReply::ReadBufferAttribute, ApiReply::DownloadBufferBytes);
    QNetworkReply* reply = ThreadNetworkManager::ForThisThread()->get(request);
    currentReply_ = reply;
    // A CurlReply takes the buffer limit from the request attribute; any other reply has to be
    // told after it is created.
    if (!qobject_cast<CurlReply*>(reply))
        reply->setReadBufferSize(ApiReply::DownloadBufferBytes); // a reply of another transport
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpTransfer::OnDownloadHead);
    connect(reply, &QNetworkReply::downloadProgress, this, &HttpTransfer::OnDownloadProgress);
    connect(reply, &QNetworkReply::finished, this, &HttpTransfer::OnDownloadFinished);
    // The handler only marks the stall and aborts; the finished handler then does the clean-up and
    // uses the mark to choose its message.
    connect(&limit_, &QTimer::timeout, this, [this] {
        stalled_ = true;
        if (currentReply_)
            currentReply_->abort();
    });
    // The stall limit counts once the request goes out: one waiting for a
    // connection of its server is not stalled.
    limit_.setInterval(StallTimeout());
    if (auto* curl = qobject_cast<CurlReply*>(reply))
        connect(curl, &CurlReply::sig_goneOut, &limit_, qOverload<>(&QTimer::start));
    else
        limit_.start();
}

void HttpTransfer::OnDownloadHead()
{
    QNetworkReply* reply = currentReply_;
    // Asked for the file as it is kept: a coded body is not it, and is not
    // taken on trust to decode.
    if (reply && isSuccess(statusOf(reply)) && AnnouncesContentCoding(reply) && !reply->isFinished()) {
        // Set before abort(), because the finished handler may run within that call and needs to
        // know the reason.
        coded_ = true;
        reply->abort();
    }
}

void HttpTransfer::OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    QNetworkReply* reply = currentReply_;
    if (!reply)
        return;
    // The running total for this hop, compared at the end with the announced length.
    received_ = bytesReceived;
    // Every sign of progress restarts the timer, so it limits silence and not duration: with 30000
    // ms, an hour-long download goes on as long as data keeps coming within each 30 seconds.
    limit_.start();
    const bool redirect = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid();
    if (progressBar_ && !redirect) {
        progressBar_->setRange(0, int(bytesTotal));
        progressBar_->setValue(int(bytesReceived));
    }
    // Neither a redirect's own body nor an error page nor a coded body is the file.
    if (redirect || writeFailed_ || coded_ || !isSuccess(statusOf(reply)))
        return;
    // Reading also empties the reply's bounded buffer, which makes room for more data. After a
    // failed write the rest is useless, so the transfer is stopped.
    if (!file_->Write(TransportReply::ReadAll(reply))) {
        writeFailed_ = true;
        reply->abort();
    }
}

void HttpTransfer::OnDownloadFinished()
{
    QNetworkReply* reply = currentReply_;
    if (!reply)
        return;
    limit_.stop();
    const QString target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toString();
    const int status = statusOf(reply);
    const bool isFile = isSuccess(status);
    const bool answered = reply->error() == QNetworkReply::NoError;
    // Checked again here, since OnDownloadHead() leaves a reply that has already finished alone.
    coded_ = coded_ || (isFile && AnnouncesContentCoding(reply));
    // Bytes that came after the last progress signal are still in the reply and must be written
    // before the file is committed.
    if (answered && target.isEmpty() && !writeFailed_ && !coded_ && isFile && reply->bytesAvailable() > 0)
        writeFailed_ = !file_->Write(TransportReply::ReadAll(reply));
    // A connection closed early can end without an error on a loaded machine:
    // a body of another length than the file's announced one is cut, not a file.
    const qint64 announced = AnnouncedFileLength(reply);
    // With 1000 bytes announced and 990 received the file counts as cut; a negative announced
    // length means there is nothing to compare with.
    const bool cut = answered && target.isEmpty() && isFile && announced >= 0 && received_ != announced;
    // Only a complete answer that is the file itself replaces the target; a
    // redirect's own body is dropped and the next hop writes afresh.
    if (answered && target.isEmpty() && isFile && !writeFailed_ && !cut && !coded_)
        writeFailed_ = !file_->Commit();
    else
        file_->Discard();

    // A redirect passes this test, as it has a target. The messages start with the causes found
    // here, because an abort of our own also leaves an error in the reply that would hide the real
    // reason.
    if (!answered || writeFailed_ || cut || coded_ || (target.isEmpty() && !isFile)) {
        if (coded_)
            WriteTraceLog(1, kDownload, "[ERROR] content coding not asked for: %s",
                          reply->rawHeader("Content-Encoding").left(64).constData());
        else if (cut)
            WriteTraceLog(1, kDownload, "[ERROR] body of another length than announced");
        else if (stalled_)
            WriteTraceLog(1, kDownload, "[ERROR] no data for %d ms", StallTimeout());
        else if (writeFailed_)
            WriteTraceLog(1, kDownload, "[ERROR] write failed (%ls) %ls",
                          qUtf16Printable(folder_ + QLatin1Char('/') + fileName_),
                          qUtf16Printable(file_->ErrorString()));
        else if (answered)
            WriteTraceLog(1, kDownload, "[ERROR] status %d", status);
        else
            WriteTraceLog(1, kDownload, "[ERROR](%d)%ls", int(reply->error()),
                          qUtf16Printable(reply->errorString()));
        FinishDownload(false);
        return;
    }
    if (target.isEmpty()) {
        FinishDownload(true);
        return;
    }
    WriteTraceLog(2, kDownload, "RedirectURL: %ls", qUtf16Printable(target));
    const QUrl next = NextHop(url_, target, hops_, kDownload);
    if (next.isEmpty()) {
        FinishDownload(false);
        return;
    }
    ++hops_;
    // The finished reply is released by hand, and the old time-out handler with it, before
    // DownloadHop() connects new ones.
    disconnect(&limit_, nullptr, this, nullptr);
    currentReply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    DownloadHop(next);
}

// ---------------------------------------------------------------- waiting forms

bool HttpTransfer::GetAndWait(const QString& url, QByteArray& buffer, int timeoutMs, bool processUserInput)
{
    // The callback writes to these locals by reference, so this function must not return before it
    // has run. No other request may begin on this transfer while the loop runs, as that would drop
    // the callback that ends it.
    bool ended = false;
    bool ok = false;
    QEventLoop loop;
    Get(url, timeoutMs, [&](bool success, const QByteArray& body) {
        ok = success;
        // On failure the caller's buffer keeps what it held.
        if (success)
            buffer = body;
        ended = true;
        loop.quit();
    });
    // A quit() before exec() has no effect, so the loop is entered only while the end is
    // outstanding. Without processUserInput, clicks and keys are held back until the loop ends,
    // while timers and network events still run.
    if (!ended)
        loop.exec(processUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return ok;
}

// Waits as GetAndWait() does, with the same rule against a second request meanwhile; true means
// the complete file has been committed under its name.
bool HttpTransfer::DownloadAndWait(const QString& url, const QString& folder, const QString& fileName,
                                   QProgressBar* progressBar, bool processUserInput)
{
    bool ended = false;
    bool ok = false;
    QEventLoop loop;
    Download(url, folder, fileName, progressBar, [&](bool success) {
        ok = success;
        ended = true;
        loop.quit();
    });
    if (!ended)
        loop.exec(processUserInput ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return ok;
}
