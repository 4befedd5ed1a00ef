#include "api/CurlWorker.h"

#include "api/CurlTransfer.h"
#include "common/TraceLog.h"

#include <algorithm>
#include <mutex>

namespace {

// Easy handles kept for the next requests: as many as are likely at once.
constexpr int kSpareHandles = 8;
// The longest wait with nothing for libcurl to time: it wakes for its
// sockets and for the session's commands, never for a clock.
constexpr int kIdleWaitMs = 24 * 3600 * 1000;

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
    setObjectName(QStringLiteral("Zentro network"));
}

CurlWorker::~CurlWorker()
{
    {
        QMutexLocker lock(&mutex_);
        stopping_ = true;
    }
    if (multi_)
        curl_multi_wakeup(multi_);
    wait();
    for (auto& entry : running_) {
        curl_multi_remove_handle(multi_, entry.first);
        entry.second->easy = nullptr;
        curl_easy_cleanup(entry.first);
    }
    running_.clear();
    for (Host& host : hosts_) {
        for (const std::shared_ptr<CurlTransfer>& transfer : host.waiting) {
            curl_easy_cleanup(transfer->easy);
            transfer->easy = nullptr;
        }
    }
    hosts_.clear();
    for (const Command& command : qAsConst(commands_)) {
        // Never started: its handle goes with it.
        if (command.step == Step::Add && command.transfer->easy) {
            curl_easy_cleanup(command.transfer->easy);
            command.transfer->easy = nullptr;
        }
    }
    if (multi_)
        curl_multi_cleanup(multi_);
    for (CURL* easy : qAsConst(spare_))
        curl_easy_cleanup(easy);
}

CURL* CurlWorker::TakeHandle()
{
    QMutexLocker lock(&mutex_);
    if (spare_.isEmpty())
        return curl_easy_init();
    return spare_.takeLast();
}

void CurlWorker::Release(CURL* easy)
{
    QMutexLocker lock(&mutex_);
    if (spare_.size() >= kSpareHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    // Its options as a new handle has them.
    curl_easy_reset(easy);
    spare_.append(easy);
}

void CurlWorker::Add(const std::shared_ptr<CurlTransfer>& transfer)
{
    Post(Step::Add, transfer);
}

void CurlWorker::Remove(const std::shared_ptr<CurlTransfer>& transfer)
{
    {
        // One the worker finished is no longer its own: nothing to wake it for.
        QMutexLocker lock(&transfer->mutex);
        if (transfer->finished)
            return;
    }
    Post(Step::Remove, transfer);
}

void CurlWorker::Resume(const std::shared_ptr<CurlTransfer>& transfer)
{
    Post(Step::Resume, transfer);
}

void CurlWorker::Post(Step step, const std::shared_ptr<CurlTransfer>& transfer)
{
    {
        QMutexLocker lock(&mutex_);
        if (stopping_)
            return;
        commands_.append({ step, transfer });
    }
    // The one call libcurl allows from another thread: the wait ends at once.
    if (multi_)
        curl_multi_wakeup(multi_);
}

void CurlWorker::run()
{
    if (!multi_)
        return;
    QVector<Command> commands;
    for (;;) {
        {
            QMutexLocker lock(&mutex_);
            if (stopping_)
                return;
            commands.swap(commands_);
        }
        {
            // A request gone out and what it sent, or an answer's head, body
            // and end: its reply's thread wakes once for all of them.
            CurlTransfer::Gather turn;
            for (const Command& command : qAsConst(commands))
                Do(command);
            commands.clear();
            int running = 0;
            curl_multi_perform(multi_, &running);
            EndDone();
        }
        long timeout = -1;
        curl_multi_timeout(multi_, &timeout);
        if (timeout == 0)
            continue;
        // A command posted from here on wakes the wait: libcurl keeps the
        // wake-up until the wait begins.
        curl_multi_poll(multi_, nullptr, 0, timeout < 0 ? kIdleWaitMs : int(qMin<long>(timeout, kIdleWaitMs)),
                        nullptr);
    }
}

void CurlWorker::Do(const Command& command)
{
    const std::shared_ptr<CurlTransfer>& transfer = command.transfer;
    CURL* easy = transfer->easy;
    switch (command.step) {
    case Step::Add: {
        Host& host = hosts_[transfer->hostKey];
        if (host.running >= kConnectionsPerHost || !host.waiting.empty()) {
            host.waiting.push_back(transfer);
            return;
        }
        Begin(transfer, host);
        if (host.running == 0)
            hosts_.remove(transfer->hostKey); // refused: nothing of the server is left
        return;
    }
    case Step::Remove: {
        if (!easy)
            return;
        if (running_.erase(easy) == 0) {
            // One still waiting never goes out.
            const auto found = hosts_.find(transfer->hostKey);
            if (found == hosts_.end())
                return;
            std::deque<std::shared_ptr<CurlTransfer>>& waiting = found->waiting;
            const auto it = std::find(waiting.begin(), waiting.end(), transfer);
            if (it == waiting.end())
                return;
            waiting.erase(it);
            transfer->easy = nullptr;
            Release(easy);
            return;
        }
        curl_multi_remove_handle(multi_, easy);
        transfer->easy = nullptr;
        Release(easy);
        Ended(transfer->hostKey);
        return;
    }
    case Step::Resume:
        // A waiting one reads its limits when it goes out.
        if (easy && running_.count(easy))
            curl_easy_pause(easy, CURLPAUSE_CONT); // may hand on what libcurl kept at once
        return;
    }
}

void CurlWorker::Begin(const std::shared_ptr<CurlTransfer>& transfer, Host& host)
{
    CURL* easy = transfer->easy;
    if (!easy || curl_multi_add_handle(multi_, easy) != CURLM_OK) {
        if (easy) {
            transfer->easy = nullptr;
            Release(easy);
        }
        transfer->Finish(CURLE_FAILED_INIT);
        return;
    }
    ++host.running;
    running_.emplace(easy, transfer);
    transfer->GoesOut();
}

void CurlWorker::Ended(const QByteArray& hostKey)
{
    const auto found = hosts_.find(hostKey);
    if (found == hosts_.end())
        return;
    Host& host = *found;
    --host.running;
    while (host.running < kConnectionsPerHost && !host.waiting.empty()) {
        const std::shared_ptr<CurlTransfer> next = std::move(host.waiting.front());
        host.waiting.pop_front();
        Begin(next, host);
    }
    if (host.running == 0 && host.waiting.empty())
        hosts_.erase(found);
}

void CurlWorker::EndDone()
{
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        std::shared_ptr<CurlTransfer> transfer;
        const auto it = running_.find(easy);
        if (it != running_.end()) {
            transfer = it->second;
            running_.erase(it);
        }
        curl_multi_remove_handle(multi_, easy);
        if (transfer)
            transfer->easy = nullptr;
        Release(easy);
        if (!transfer)
            continue;
        transfer->Finish(code);
        Ended(transfer->hostKey);
    }
}
