#pragma once

#include "api/ApiRequest.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class AnswerBudget;
class ApiBinding;
class DownloadFile;
class Zentroapi;
class common_Ret;
class QNetworkReply;
class QTimer;

// The companion of one tracked request: the record, the caller's callback
// and user data, the idle timer (started by the sender once the request
// goes out on a connection), and for transfers the target file and the
// progress callback. A Qt child of its reply, so it goes with it.
class ApiReply : public QObject
{
    Q_OBJECT
public:
    using Parser = void (*)(Zentroapi*, QNetworkReply*, ApiReply*);
    using ProgressCallback = ApiRequest::ProgressCallback;

    ApiReply(QObject* parent, int timeoutMs);
    ~ApiReply() override;

    // The idle limits: for every request, and once an upload reports progress.
    static int RequestTimeout();
    static int UploadTimeout();
    static void SetIdleTimeouts(int requestMs, int uploadMs); // tests shorten them
    // What a download's reply may hold before the network waits for it.
    static constexpr qint64 DownloadBufferBytes = 1024 * 1024;

    // Writes the rest of a download body once the reply has finished; false
    // when a write failed.
    bool FlushDownload();
    // An accepted download body longer than an announced size is cut there
    // and fails; one that ends short of one fails too. The announced sizes
    // are the answer's own length of the whole file (Content-Length of a
    // plain body, a Content-Range's total) and the size the caller expects
    // (when it gives one): a body is the file only when it holds exactly
    // every one of them.
    bool DownloadOversized() const { return oversized_; }
    bool DownloadShort() const;
    // Hands the record to the caller, then frees it at once: callers copy
    // what they keep, and a large record is not left for a later turn of the
    // event loop.
    void InvokeCallback();
    void ReleaseRecord();

    QNetworkReply* reply = nullptr;
    void* userData = nullptr;
    common_Ret* record = nullptr;
    std::unique_ptr<DownloadFile> download;
    QString filePath;
    qint64 expectedSize = -1;
    void* progressUserData = nullptr;
    QTimer* idleTimer = nullptr;
    Parser parser = nullptr;
    void (*callback)() = nullptr;
    ProgressCallback progressCallback = nullptr;

    // Set by the sender for the shared parser.
    const ApiBinding* binding = nullptr;
    const char* name = "";
    QList<int> accepted;
    bool retry = true;
    std::shared_ptr<AnswerBudget> budget; // shared with the other batches of its call, if any
    bool writeFailed = false;
    bool cancelled = false; // the caller cancelled from its progress callback

public slots:
    void api_timeout();
    void down_progress(qint64 bytesProgress, qint64 bytesTotal);
    // Data of a download arrived: it goes to the file at once, so that the
    // reply holds no more than its read buffer (DownloadBufferBytes).
    void down_ready();
    void up_progress(qint64 bytesProgress, qint64 bytesTotal);

private:
    bool StatusAccepted() const;
    bool WriteAvailable();
    // The smallest and the largest of the announced sizes; -1 when none is.
    void AnnouncedSizes(qint64* smallest, qint64* largest) const;

    QByteArray chunk_; // reused for every read of a download
    qint64 written_ = 0;
    qint64 limit_ = -1; // the smallest announced size; -1: none
    qint64 whole_ = -1; // the largest
    bool limitKnown_ = false;
    bool oversized_ = false;
};
