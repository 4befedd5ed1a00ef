#pragma once

#include <QByteArray>
#include <QHash>
#include <QMutex>
#include <QThread>
#include <QVector>

#include <curl/curl.h>
#include <deque>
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
//
// A server takes a few requests at once (kConnectionsPerHost connections);
// the rest wait here, not in libcurl, in the order they came, and each is
// handed to libcurl only when a connection is free for it. Only then does
// its reply's idle limit begin: a request that waits its turn is not one
// the server keeps waiting.
class CurlWorker : public QThread
{
    Q_OBJECT
public:
    // As many connections to one server as Qt's transport kept; more
    // requests wait for one of them, here, not in libcurl's own queue (whose
    // order is not the order the requests came in).
    static constexpr int kConnectionsPerHost = 6;

    CurlWorker();
    ~CurlWorker() override; // stops every transfer and the thread

    // An easy handle for a transfer, reset: one given back before, or a new
    // one. Any thread.
    CURL* TakeHandle();
    // From the session's thread: the transfer starts, or waits for a
    // connection to its server (one libcurl refuses ends with its error),
    // stops (its reply went or aborted: its connection is closed unless it
    // can be used again; a waiting one never goes out), or a paused one goes
    // on (its reader took bytes, or its body has more).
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

    // The requests of one server: how many libcurl has, and those waiting
    // for one of its connections, oldest first.
    struct Host
    {
        int running = 0;
        std::deque<std::shared_ptr<CurlTransfer>> waiting;
    };

    void Post(Step step, const std::shared_ptr<CurlTransfer>& transfer);
    void Do(const Command& command);
    // Hands the transfer to libcurl, on a free connection of its server.
    void Begin(const std::shared_ptr<CurlTransfer>& transfer, Host& host);
    // A transfer of the server left libcurl: the next waiting ones go out.
    void Ended(const QByteArray& hostKey);
    // Ends the transfers libcurl is done with.
    void EndDone();
    void Release(CURL* easy);

    CURLM* multi_ = nullptr;
    // The worker's own.
    std::unordered_map<CURL*, std::shared_ptr<CurlTransfer>> running_;
    QHash<QByteArray, Host> hosts_;
    QMutex mutex_; // guards what follows
    QVector<Command> commands_;
    bool stopping_ = false;
    QVector<CURL*> spare_;
};
