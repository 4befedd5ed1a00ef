#include "api/CurlWorker.h"

#include "api/CurlTransfer.h"
#include "common/TraceLog.h"

#include <QSocketNotifier>

#include <mutex>

namespace {

// As many connections to one server as Qt's transport kept; more requests
// wait for one of them.
constexpr long kConnectionsPerHost = 6;
// Easy handles kept for the next requests: as many as are likely at once.
constexpr int kSpareHandles = 8;

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // OpenSSL is already set up by Qt; libcurl's own start is not
        // thread safe before 7.84, so every thread comes through here.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            WriteTraceLog(1, QStringLiteral("CurlWorker"), "[ERROR] libcurl did not start");
    });
}

} // namespace

CurlWorker::CurlWorker()
{
    initialiseOnce();
    multi_ = curl_multi_init();
    if (multi_) {
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlWorker::OnSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlWorker::OnTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    }
}

CurlWorker::~CurlWorker()
{
    Shutdown();
    for (CURL* easy : qAsConst(spare_))
        curl_easy_cleanup(easy);
}

CURL* CurlWorker::TakeHandle()
{
    QMutexLocker lock(&spareMutex_);
    if (spare_.isEmpty())
        return curl_easy_init();
    return spare_.takeLast();
}

void CurlWorker::Release(CURL* easy)
{
    QMutexLocker lock(&spareMutex_);
    if (spare_.size() >= kSpareHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    // Its options as a new handle has them.
    curl_easy_reset(easy);
    spare_.append(easy);
}

void CurlWorker::Add(std::shared_ptr<CurlTransfer> transfer)
{
    CURL* easy = transfer->easy;
    if (!multi_ || !easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        if (easy) {
            transfer->easy = nullptr;
            Release(easy);
        }
        transfer->Finish(CURLE_FAILED_INIT);
        return;
    }
    running_.insert(easy, std::move(transfer));
    // Sent now rather than at the next turn of the event loop.
    Act(CURL_SOCKET_TIMEOUT, 0);
}

void CurlWorker::Remove(std::shared_ptr<CurlTransfer> transfer)
{
    CURL* easy = transfer->easy;
    if (!easy || !running_.remove(easy))
        return;
    curl_multi_remove_handle(multi_, easy);
    transfer->easy = nullptr;
    Release(easy);
}

void CurlWorker::Resume(std::shared_ptr<CurlTransfer> transfer)
{
    CURL* easy = transfer->easy;
    if (!easy || !running_.contains(easy))
        return;
    // May hand on what libcurl kept at once; the timer it sets drives the rest.
    curl_easy_pause(easy, CURLPAUSE_CONT);
    EndDone();
}

void CurlWorker::Shutdown()
{
    const auto left = running_;
    for (auto it = left.cbegin(); it != left.cend(); ++it) {
        curl_multi_remove_handle(multi_, it.key());
        it.value()->easy = nullptr;
        curl_easy_cleanup(it.key());
    }
    running_.clear();
    if (multi_) {
        curl_multi_cleanup(multi_);
        multi_ = nullptr;
    }
    for (const Notifiers& n : qAsConst(watched_)) {
        delete n.read;
        delete n.write;
    }
    watched_.clear();
    delete timer_;
    timer_ = nullptr;
}

int CurlWorker::OnSocket(CURL*, curl_socket_t fd, int what, void* worker, void*)
{
    auto* self = static_cast<CurlWorker*>(worker);
    if (what == CURL_POLL_REMOVE)
        self->Unwatch(fd);
    else
        self->Watch(fd, what == CURL_POLL_IN || what == CURL_POLL_INOUT,
                    what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    return 0;
}

int CurlWorker::OnTimer(CURLM*, long ms, void* worker)
{
    auto* self = static_cast<CurlWorker*>(worker);
    if (!self->timer_) {
        self->timer_ = new QTimer(self);
        self->timer_->setSingleShot(true);
        // libcurl's time-outs are a few milliseconds at the start of a
        // request: kept to the millisecond, not rounded to a coarse timer's slack.
        self->timer_->setTimerType(Qt::PreciseTimer);
        connect(self->timer_, &QTimer::timeout, self, [self] { self->Act(CURL_SOCKET_TIMEOUT, 0); });
    }
    // Never acted on from inside libcurl: the timer fires from the event loop.
    if (ms < 0)
        self->timer_->stop();
    else
        self->timer_->start(int(qMin<long>(ms, 24L * 3600 * 1000)));
    return 0;
}

void CurlWorker::Watch(curl_socket_t fd, bool read, bool write)
{
    Notifiers& n = watched_[fd];
    const auto want = [this, fd](QSocketNotifier*& notifier, QSocketNotifier::Type type, int events,
                                 bool on) {
        if (!notifier && on) {
            notifier = new QSocketNotifier(fd, type, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, fd, events] { Act(fd, events); });
        }
        if (notifier)
            notifier->setEnabled(on);
    };
    want(n.read, QSocketNotifier::Read, CURL_CSELECT_IN, read);
    want(n.write, QSocketNotifier::Write, CURL_CSELECT_OUT, write);
}

void CurlWorker::Unwatch(curl_socket_t fd)
{
    // Off, but kept for the next socket under the same number (libcurl
    // leaves a kept connection's socket between requests): a notifier made
    // and deleted per request costs a turn of the event loop's wake-up.
    const auto it = watched_.constFind(fd);
    if (it == watched_.cend())
        return;
    for (QSocketNotifier* notifier : { it->read, it->write }) {
        if (notifier)
            notifier->setEnabled(false);
    }
}

void CurlWorker::Act(curl_socket_t fd, int events)
{
    if (!multi_)
        return;
    int running = 0;
    curl_multi_socket_action(multi_, fd, events, &running);
    EndDone();
}

void CurlWorker::EndDone()
{
    if (!multi_)
        return;
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        const std::shared_ptr<CurlTransfer> transfer = running_.take(easy);
        curl_multi_remove_handle(multi_, easy);
        if (transfer)
            transfer->easy = nullptr;
        Release(easy);
        if (transfer)
            transfer->Finish(code);
    }
}
