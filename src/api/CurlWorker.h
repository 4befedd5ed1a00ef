#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QTimer>
#include <QVector>

#include <curl/curl.h>
#include <memory>

class CurlTransfer;
class QSocketNotifier;

// The libcurl side of a session, on a thread of its own: one multi handle
// whose connections are kept from request to request, its sockets watched by
// socket notifiers and its time-outs by one timer of that thread, so that
// reading, TLS and decoding never take the thread that sent the request.
// Its slots are called from the session's thread by queued calls; what a
// transfer receives goes to the transfer, which tells its reply.
class CurlWorker : public QObject
{
    Q_OBJECT
public:
    CurlWorker();
    ~CurlWorker() override;

    // An easy handle for a transfer, reset: one given back before, or a new
    // one. Any thread.
    CURL* TakeHandle();

public slots:
    // The transfer starts at once; one libcurl refuses ends with its error.
    void Add(std::shared_ptr<CurlTransfer> transfer);
    // The transfer stops (its reply went or aborted); its connection is
    // closed unless it can be used again.
    void Remove(std::shared_ptr<CurlTransfer> transfer);
    // A paused transfer goes on: its reader took bytes, or its body has more.
    void Resume(std::shared_ptr<CurlTransfer> transfer);
    // Every transfer stops and the multi handle goes; on the worker's thread
    // before it ends.
    void Shutdown();

private:
    static int OnSocket(CURL* easy, curl_socket_t fd, int what, void* worker, void* socketData);
    static int OnTimer(CURLM* multi, long ms, void* worker);
    void Watch(curl_socket_t fd, bool read, bool write);
    void Unwatch(curl_socket_t fd);
    // Lets libcurl act on a socket (or on its time-out), then ends the
    // transfers that are done.
    void Act(curl_socket_t fd, int events);
    void EndDone();
    void Release(CURL* easy);

    struct Notifiers
    {
        QSocketNotifier* read = nullptr;
        QSocketNotifier* write = nullptr;
    };

    CURLM* multi_ = nullptr;
    QTimer* timer_ = nullptr; // libcurl's time-outs
    QHash<curl_socket_t, Notifiers> watched_; // by socket number, off while libcurl leaves it
    QHash<CURL*, std::shared_ptr<CurlTransfer>> running_;
    QMutex spareMutex_;
    QVector<CURL*> spare_;
};
