#pragma once

#include <QMutex>
#include <QThread>
#include <QVector>

#include <curl/curl.h>
#include <memory>
#include <unordered_map>

class CurlTransfer;

// The libcurl side of a session, a thread of its own: one multi handle whose
// connections are kept from request to request, driven by libcurl's own
// wait on its sockets (curl_multi_poll), so that reading, TLS and decoding
// never take the thread that sent the request, and nothing wakes the thread
// while no socket or time-out of libcurl's calls. The session's thread hands
// it transfers to start, stop or resume; what a transfer receives goes to
// the transfer, which tells its reply.
class CurlWorker : public QThread
{
    Q_OBJECT
public:
    CurlWorker();
    ~CurlWorker() override; // stops every transfer and the thread

    // An easy handle for a transfer, reset: one given back before, or a new
    // one. Any thread.
    CURL* TakeHandle();
    // From the session's thread: the transfer starts (one libcurl refuses
    // ends with its error), stops (its reply went or aborted: its connection
    // is closed unless it can be used again), or a paused one goes on (its
    // reader took bytes, or its body has more).
    void Add(const std::shared_ptr<CurlTransfer>& transfer);
    void Remove(const std::shared_ptr<CurlTransfer>& transfer);
    void Resume(const std::shared_ptr<CurlTransfer>& transfer);

protected:
    void run() override;

private:
    enum class Step { Add, Remove, Resume };
    struct Command
    {
        Step step;
        std::shared_ptr<CurlTransfer> transfer;
    };

    void Post(Step step, const std::shared_ptr<CurlTransfer>& transfer);
    void Do(const Command& command);
    // Ends the transfers libcurl is done with.
    void EndDone();
    void Release(CURL* easy);

    CURLM* multi_ = nullptr;
    std::unordered_map<CURL*, std::shared_ptr<CurlTransfer>> running_; // the worker's own
    QMutex mutex_; // guards what follows
    QVector<Command> commands_;
    bool stopping_ = false;
    QVector<CURL*> spare_;
};
