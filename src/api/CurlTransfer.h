#pragma once

#include "api/HttpHeadReader.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QMutex>
#include <QNetworkReply>
#include <QPair>
#include <QString>

#include <curl/curl.h>
#include <memory>
#include <vector>

class AnswerBudget;
class QIODevice;
class QObject;

// One request between its reply, on the thread that sent it, and its
// session's worker, which runs libcurl on a thread of its own: how the
// request goes out (set up before the worker has it, not changed after) and
// what came of it so far (under the mutex). libcurl's callbacks run on the
// worker's thread and only touch this object; the reply is told to look
// again by an event, at most one pending at a time; what one turn of the
// worker brings (the request sent and its progress, or the answer's head,
// body and end) is told in one event (CurlTransfer::Gather).
class CurlTransfer : public std::enable_shared_from_this<CurlTransfer>
{
public:
    CurlTransfer() = default;
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // What the answer's body may hold that its reader has not taken, where
    // the reader sets no read buffer of its own: an answer beyond it fails.
    static qint64 MaxAnswerBytes();
    static void SetMaxAnswerBytes(qint64 bytes); // tests lower it; 0 restores 64 MiB
    // The most that the answers in memory held at once, all together, since
    // the last reset: what the bound is about, for tests to read.
    static qint64 MostAnswerBytesHeld();
    static void ResetMostAnswerBytesHeld();
    // The event the reply is sent when something changed.
    static int EventType();

    // While one lives on the worker's thread, the replies of the transfers
    // that changed are told at its end, once each, not as each change comes.
    class Gather
    {
    public:
        Gather();
        ~Gather();
        Gather(const Gather&) = delete;
        Gather& operator=(const Gather&) = delete;

    private:
        std::vector<std::shared_ptr<CurlTransfer>> changed_;
        Gather* outer_;
        friend class CurlTransfer;
    };

    // Set up on the reply's thread before the transfer starts.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    QByteArray body; // a body sent whole
    // A body streamed from a device as it goes out (a file's form): from the
    // start on only the worker reads it, straight into libcurl's buffer, and
    // the transfer keeps it as long as the worker may.
    std::unique_ptr<QIODevice> source;
    bool streamed = false;
    qint64 uploadSize = 0;
    bool replayable = true;
    bool decodes = false; // compressed answers asked for and decoded
    // The server whose connections the request goes out on ("scheme://host:port").
    QByteArray hostKey;
    // The bound this answer shares with the other answers of its call (a
    // batched call's), beside its own; none: its own only.
    std::shared_ptr<AnswerBudget> budget;
    char errorText[CURL_ERROR_SIZE] {};
    // The reply knows it goes out at once (its server has a free
    // connection): the worker need not tell it so, nor that a body sent
    // whole went with the head.
    bool outKnown = false;
    // The options every transfer takes; false when libcurl refused one.
    bool Configure(CURL* handle);

    // Under the mutex from here on.
    QMutex mutex;
    QObject* receiver = nullptr; // the reply, until it goes
    bool notifyPending = false;
    bool gathered = false; // to be told at the end of the worker's turn
    // The answer's head, once it is whole.
    bool headReady = false;
    int status = 0;
    QByteArray reason;
    QList<QPair<QByteArray, QByteArray>> answerHeaders;
    qint64 contentLength = -1;
    // Body bytes not yet handed to the reply, and all received so far.
    QByteArray received;
    qint64 receivedTotal = 0;
    // What the reply holds that its reader has not read, and the most it may
    // (its read buffer size; 0: MaxAnswerBytes(), past which the answer
    // fails). With a read buffer, what is on its way to the reply is held to
    // the same size, so that the connection goes on while the reader reads.
    qint64 held = 0;
    qint64 readLimit = 0;
    // What this answer holds in memory that its reader has not taken (none
    // for a reader with a read buffer), taken from its call's budget if any.
    qint64 charged = 0;
    // The reader took these bytes, or they were dropped: they no longer count.
    void GiveBackLocked(qint64 bytes);
    bool recvPaused = false;
    qint64 sent = 0;
    // libcurl has the request, on a connection of its server: the reply's
    // idle limit counts from here.
    bool out = false;
    // The end: libcurl's code, and why a callback stopped it in Qt's terms.
    bool finished = false;
    CURLcode code = CURLE_OK;
    QNetworkReply::NetworkError stopCode = QNetworkReply::NoError;
    QString stopText;

    // Asks the reply's thread to look again (the mutex held).
    void NotifyLocked();
    // The receive limit allows more now: false when nothing waits for it.
    bool ReleaseRecvLocked();

    // The worker's side.
    void GoesOut();
    void Finish(CURLcode result);

private:
    static size_t OnHeader(char* data, size_t size, size_t count, void* transfer);
    static size_t OnBody(char* data, size_t size, size_t count, void* transfer);
    static size_t OnRead(char* data, size_t size, size_t count, void* transfer);
    static int OnAttempt(void* transfer, char* peer, char* local, int peerPort, int localPort);
    static int OnProgress(void* transfer, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal,
                          curl_off_t upNow);
    void StopLocked(QNetworkReply::NetworkError error, const QString& text);

    // The worker's own.
    HttpHeadReader head_;
    int attempts_ = 0;
    qint64 uploadRead_ = 0; // of the source
    QElapsedTimer progressClock_; // upload progress goes on at most every 20 ms
};
