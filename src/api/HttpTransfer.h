#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class DownloadFile;
class QNetworkReply;
class QProgressBar;

// A plain GET outside the service protocol, made blocking by a nested event
// loop, on the thread's one transport (ThreadNetworkManager): Get reads the
// body into memory (within the transport's bound), Download streams it into
// a file, which takes the place of an existing one only once it is
// complete. Redirects are followed (at most five, never from HTTPS to HTTP).
class HttpTransfer : public QObject
{
    Q_OBJECT
public:
    explicit HttpTransfer(QObject* parent = nullptr);
    ~HttpTransfer() override;

    bool Get(const QString& url, QByteArray& buffer, int timeoutMs, bool processUserInput);
    bool Download(const QString& url, const QString& folder, const QString& fileName,
                  QProgressBar* progressBar, bool processUserInput);
    void Abort();

    static constexpr int kMaxRedirects = 5;
    // A download fails after this long without data.
    static int StallTimeout();
    static void SetStallTimeout(int ms); // tests shorten it

public slots:
    void OnDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);

private:
    bool GetHop(const QUrl& url, QByteArray& buffer, int timeoutMs, bool processUserInput, int hops);
    bool DownloadHop(const QUrl& url, const QString& folder, const QString& fileName, bool processUserInput,
                     int hops);
    // The next address of a redirect, or an empty one when it must not be followed.
    QUrl NextHop(const QUrl& current, const QString& target, int hops, const QString& function) const;

    QPointer<QProgressBar> progressBar_;
    QNetworkReply* currentReply_ = nullptr;
    std::unique_ptr<DownloadFile> file_;
    bool writeFailed_ = false;
};
