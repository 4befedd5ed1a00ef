#include "api/CurlTransfer.h"

#include "api/AnswerBudget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIODevice>

#include <atomic>
#include <cstring>

namespace {
constexpr qint64 kMaxAnswerBytes = 64 * 1024 * 1024;
std::atomic<qint64> maxAnswerBytes { kMaxAnswerBytes };
std::atomic<qint64> answerBytesHeld { 0 };
std::atomic<qint64> mostAnswerBytesHeld { 0 };
// The worker's turn under way on this thread, if any.
thread_local CurlTransfer::Gather* gathering = nullptr;
} // namespace

CurlTransfer::Gather::Gather() : outer_(gathering)
{
    gathering = this;
}

CurlTransfer::Gather::~Gather()
{
    gathering = outer_;
    for (const std::shared_ptr<CurlTransfer>& transfer : changed_) {
        QMutexLocker lock(&transfer->mutex);
        transfer->gathered = false;
        transfer->NotifyLocked();
    }
}

qint64 CurlTransfer::MaxAnswerBytes()
{
    return maxAnswerBytes.load();
}

void CurlTransfer::SetMaxAnswerBytes(qint64 bytes)
{
    maxAnswerBytes.store(bytes > 0 ? bytes : kMaxAnswerBytes);
}

qint64 CurlTransfer::MostAnswerBytesHeld()
{
    return mostAnswerBytesHeld.load();
}

void CurlTransfer::ResetMostAnswerBytesHeld()
{
    mostAnswerBytesHeld.store(answerBytesHeld.load());
}

CurlTransfer::~CurlTransfer()
{
    curl_slist_free_all(headers);
    GiveBackLocked(charged); // the last owner: nobody else holds the mutex
}

void CurlTransfer::GiveBackLocked(qint64 bytes)
{
    const qint64 back = qMin(bytes, charged);
    if (back <= 0)
        return;
    charged -= back;
    answerBytesHeld -= back;
    if (budget)
        budget->Give(back);
}

int CurlTransfer::EventType()
{
    static const int type = QEvent::registerEventType();
    return type;
}

bool CurlTransfer::Configure(CURL* handle)
{
    easy = handle;
    if (curl_easy_setopt(easy, CURLOPT_PRIVATE, this) != CURLE_OK)
        return false;
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (streamed) {
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &CurlTransfer::OnRead);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
    }
    // Progress is the bytes sent; an answer's bytes count themselves. A
    // request with nothing to send needs no callback, and no wake-ups for it.
    if (streamed || !body.isEmpty()) {
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::OnProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    }
    if (!replayable) {
        // libcurl sends a request again on a fresh connection when a kept
        // one closed before the answer; this one goes out once.
        curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &CurlTransfer::OnAttempt);
        curl_easy_setopt(easy, CURLOPT_PREREQDATA, this);
    }
    return true;
}

void CurlTransfer::NotifyLocked()
{
    if (!receiver || notifyPending || gathered)
        return;
    if (gathering) {
        gathered = true;
        gathering->changed_.push_back(shared_from_this());
        return;
    }
    notifyPending = true;
    // Posted under the mutex: the reply cannot go in between, and once it
    // goes its pending events go with it.
    QCoreApplication::postEvent(receiver, new QEvent(QEvent::Type(EventType())));
}

bool CurlTransfer::ReleaseRecvLocked()
{
    if (!recvPaused || (readLimit > 0 && (held >= readLimit || received.size() >= readLimit)))
        return false;
    recvPaused = false;
    return true;
}

void CurlTransfer::StopLocked(QNetworkReply::NetworkError error, const QString& text)
{
    if (stopCode != QNetworkReply::NoError)
        return;
    stopCode = error;
    stopText = text;
}

void CurlTransfer::GoesOut()
{
    QMutexLocker lock(&mutex);
    out = true;
    if (!outKnown)
        NotifyLocked();
}

void CurlTransfer::Finish(CURLcode result)
{
    QMutexLocker lock(&mutex);
    finished = true;
    code = result;
    NotifyLocked();
}

size_t CurlTransfer::OnHeader(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CurlTransfer*>(transfer);
    const size_t n = size * count;
    // Trailers after a chunked body are not the head.
    if (self->head_.HeadDone())
        return n;
    const HttpHeadReader::State state = self->head_.Feed(data, qint64(n));
    QMutexLocker lock(&self->mutex);
    if (state == HttpHeadReader::Failed) {
        self->StopLocked(QNetworkReply::ProtocolFailure, self->head_.ErrorText());
        return 0;
    }
    if (state != HttpHeadReader::Done)
        return n;
    self->headReady = true;
    self->status = self->head_.Status();
    self->reason = self->head_.Reason();
    self->answerHeaders = self->head_.Headers();
    self->contentLength = self->head_.ContentLength();
    self->NotifyLocked();
    // A coding that was not asked for is not read as the body it hides.
    const QByteArray coding = self->head_.Header("Content-Encoding").trimmed();
    if (!self->decodes && !coding.isEmpty() && coding.compare("identity", Qt::CaseInsensitive) != 0) {
        self->StopLocked(QNetworkReply::ProtocolFailure,
                         QStringLiteral("The answer is encoded (%1), which was not asked for")
                             .arg(QString::fromLatin1(coding.left(40))));
        return 0;
    }
    return n;
}

size_t CurlTransfer::OnBody(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CurlTransfer*>(transfer);
    const size_t n = size * count;
    QMutexLocker lock(&self->mutex);
    const qint64 waiting = self->held + self->received.size();
    if (self->readLimit > 0) {
        // The reader is behind: the connection waits for it (libcurl keeps
        // these bytes and hands them on again once it goes on).
        if (self->held >= self->readLimit || self->received.size() >= self->readLimit) {
            self->recvPaused = true;
            return CURL_WRITEFUNC_PAUSE;
        }
    } else if (waiting + qint64(n) > MaxAnswerBytes()
               || (self->budget && !self->budget->Take(qint64(n), MaxAnswerBytes()))) {
        self->StopLocked(QNetworkReply::ProtocolFailure, QStringLiteral("The answer is too large"));
        // Never handed over: it goes now, and what it took of its call's
        // budget is the other answers' again.
        self->received.clear();
        self->GiveBackLocked(self->charged);
        return 0;
    } else {
        self->charged += qint64(n);
        const qint64 now = answerBytesHeld += qint64(n);
        qint64 most = mostAnswerBytesHeld.load();
        while (now > most && !mostAnswerBytesHeld.compare_exchange_weak(most, now)) { }
    }
    self->received.append(data, int(n));
    self->receivedTotal += qint64(n);
    self->NotifyLocked();
    return n;
}

size_t CurlTransfer::OnRead(char* data, size_t size, size_t count, void* transfer)
{
    auto* self = static_cast<CurlTransfer*>(transfer);
    const qint64 want = qMin(qint64(size * count), self->uploadSize - self->uploadRead_);
    if (want <= 0)
        return 0;
    const qint64 n = self->source ? self->source->read(data, want) : -1;
    if (n <= 0) {
        // A device that ends short of the size announced is a body that
        // cannot be sent whole.
        QMutexLocker lock(&self->mutex);
        self->StopLocked(QNetworkReply::UnknownContentError, QStringLiteral("The body cannot be read"));
        return CURL_READFUNC_ABORT;
    }
    self->uploadRead_ += n;
    return size_t(n);
}

int CurlTransfer::OnAttempt(void* transfer, char*, char*, int, int)
{
    auto* self = static_cast<CurlTransfer*>(transfer);
    if (++self->attempts_ == 1)
        return CURL_PREREQFUNC_OK;
    QMutexLocker lock(&self->mutex);
    self->StopLocked(
        QNetworkReply::ContentReSendError,
        QStringLiteral("The connection closed before the answer; the request is not sent again"));
    return CURL_PREREQFUNC_ABORT;
}

int CurlTransfer::OnProgress(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t upNow)
{
    auto* self = static_cast<CurlTransfer*>(transfer);
    const qint64 now = qint64(upNow);
    const qint64 total = self->streamed ? self->uploadSize : self->body.size();
    // A report at most every 20 ms, and the last one: the reply's thread
    // wakes for progress no more often than a progress bar can show it.
    if (now != total && self->progressClock_.isValid() && self->progressClock_.elapsed() < 20)
        return 0;
    QMutexLocker lock(&self->mutex);
    if (now != self->sent) {
        const bool whole = now == total && !self->progressClock_.isValid();
        self->sent = now;
        self->progressClock_.start();
        // A body that went out whole with the head of a request its reply
        // counts as out is told with what comes next: nothing to wake it for.
        if (!(whole && !self->streamed && self->outKnown))
            self->NotifyLocked();
    }
    return 0;
}
