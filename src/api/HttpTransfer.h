#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class DownloadFile;
class QNetworkReply;
class QProgressBar;

// A plain GET outside the service protocol, on the thread's one transport
// (ThreadNetworkManager), answered to a callback as every other request is:
// Get reads the body into memory (within the transport's bound), Download
// streams it into a file, which takes the place of an existing one only once
// it is complete, and only when it is the file as the server keeps it (an
// answer in a content coding it did not ask for fails). Redirects are
// followed (at most five, never from HTTPS to HTTP). One request at a time:
// a new one abandons the one on its way unheard.
//
// The waiting forms run a nested event loop until the answer: only for a
// worker thread that has nothing else to do meanwhile, never for a window.
class HttpTransfer : public QObject
{
    Q_OBJECT
public:
    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    // Called once, from the event loop (never from within the call that
    // started it), unless the transfer goes first; it may delete the
    // transfer.
    using GetDone = std::function<void(bool ok, const QByteArray& body)>;
    using DownloadDone = std::function<void(bool ok)>;

    // timeoutMs bounds the first request; each redirect's has 10 s.
    void Get(const QString& url, int timeoutMs, GetDone done);
    void Download(const QString& url, const QString& folder, const QString& fileName,
                  QProgressBar* progressBar, DownloadDone done);
    bool GetAndWait(const QString& url, QByteArray& buffer, int timeoutMs, bool processUserInput = false);
    bool DownloadAndWait(const QString& url, const QString& folder, const QString& fileName,
                         QProgressBar* progressBar, bool processUserInput = false);
    // Ends the request on its way: its callback hears of a failure.
    void Abort();
    bool Busy() const { return currentReply_ != nullptr || pending_; }

    static constexpr int kMaxRedirects = 5;
    static constexpr int kRedirectTimeoutMs = 10000;
    // A download fails after this long without data.
    static int StallTimeout();
    static void SetStallTimeout(int ms); // tests shorten it

private:
    void Drop();
    void GetHop(const QUrl& url, int timeoutMs);
    void OnGetFinished();
    void DownloadHop(const QUrl& url);
    void OnDownloadHead();
    void OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void OnDownloadFinished();
    // Tells the caller from the event loop.
    void FinishGet(bool ok, const QByteArray& body);
    void FinishDownload(bool ok);
    // The next address of a redirect, or an empty one when it must not be followed.
    QUrl NextHop(const QUrl& current, const QString& target, int hops, const QString& function) const;

    QPointer<QProgressBar> progressBar_;
    QNetworkReply* currentReply_ = nullptr;
    std::unique_ptr<DownloadFile> file_;
    GetDone getDone_;
    DownloadDone downloadDone_;
    QUrl url_;
    QString folder_;
    QString fileName_;
    int hops_ = 0;
    QTimer limit_; // a Get's time limit, a download's stall limit
    qint64 received_ = 0;
    bool writeFailed_ = false;
    bool stalled_ = false;
    bool coded_ = false;
    bool pending_ = false; // a callback told from the event loop is on its way
    int serial_ = 0; // of the request begun last
};
