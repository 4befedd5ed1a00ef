#pragma once

#include <QFile>
#include <QList>
#include <QObject>
#include <QString>

class ApiBinding;
class Zentroapi;
class common_Ret;
class QNetworkReply;
class QTimer;

// The companion of one tracked request: the record, the caller's callback
// and user data, the idle timer, and for transfers the target file and the
// progress callback. A Qt child of its reply, so it goes with it.
class ApiReply : public QObject
{
    Q_OBJECT
public:
    using Parser = void (*)(Zentroapi*, QNetworkReply*, ApiReply*);
    using ProgressCallback = void (*)(void*, QString, qint64, qint64, bool*);

    ApiReply(QObject* parent, int timeoutMs);
    ~ApiReply() override;

    // The idle limits: for every request, and once an upload reports progress.
    static int RequestTimeout();
    static int UploadTimeout();
    static void SetIdleTimeouts(int requestMs, int uploadMs); // tests shorten them

    // Writes the rest of a download body once the reply has finished; false
    // when a write failed.
    bool FlushDownload();
    void InvokeCallback();
    // Removes what a failed download left at its target, when the target is
    // a plain file: a device or other special file the caller named stays.
    static void RemovePartialDownload(const QString& path);

    QNetworkReply* reply = nullptr;
    void* userData = nullptr;
    common_Ret* record = nullptr;
    QFile targetFile;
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
    bool writeFailed = false;
    bool cancelled = false; // the caller cancelled from its progress callback

public slots:
    void api_timeout();
    void down_progress(qint64 bytesProgress, qint64 bytesTotal);
    void up_progress(qint64 bytesProgress, qint64 bytesTotal);

private:
    bool StatusAccepted() const;
    bool WriteAvailable();
};
