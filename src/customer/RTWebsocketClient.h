#pragma once

#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class QLibrary;

// The client of a customer's single sign-on session library: it runs the
// library's session loop on its own thread, keeps the credentials the
// library last reported, and reports them, a sign-out or the end of the
// wait as signals. No edition creates it yet.
class RTWebsocketClient : public QThread
{
    Q_OBJECT
public:
    static RTWebsocketClient* instance();
    // A client of the library at the path (the program's one takes the path
    // from the agent's install entry).
    explicit RTWebsocketClient(const QString& libraryPath, QObject* parent = nullptr);
    ~RTWebsocketClient() override;

    // The library's folder from its install entry, with the file name; empty
    // when the agent is not installed.
    static QString InstalledLibraryPath();

    bool IsAvailable() const { return run_ && close_; }
    bool IsRunning() const { return running_; }
    void GetCredentials(QString* user, QString* password) const;
    void SetCredentials(const QString& user, const QString& password);
    void StartTimer();
    void StopTimer();
    int IsWaiting() const;

    // How long the watchdog waits for a report.
    static constexpr int kWatchdogMs = 2000;

public slots:
    void start(QThread::Priority priority = InheritPriority);

signals:
    void sig_SSOCheckComplete();
    void sig_SSOLogout();

protected:
    void run() override;
    void timerEvent(QTimerEvent* event) override;

private:
    using LoginCallback = bool (*)(const char* user, const char* password, const char* token);
    using LogoutCallback = bool (*)();
    using RunEntry = void (*)(char* appName, char* appId, char* buffer, LoginCallback, LogoutCallback);
    using CloseEntry = void (*)();

    static bool OnLogin(const char* user, const char* password, const char* token);
    static bool OnLogout();

    QLibrary* library_ = nullptr;
    RunEntry run_ = nullptr;
    CloseEntry close_ = nullptr;
    QString user_;
    QString password_;
    std::atomic<bool> running_ { false };
    int watchdogTimer_ = 0;
    mutable QMutex mutex_;
};
