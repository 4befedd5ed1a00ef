#include "customer/RTWebsocketClient.h"

#include "common/TraceLog.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QTimerEvent>

#include <cstring>

namespace {

// The client the library's callbacks reach; they carry no context of their
// own. Cleared under the lock before a client goes, so a late callback finds
// nobody instead of a deleted object.
QMutex currentLock;
RTWebsocketClient* current = nullptr;

constexpr int kBufferSize = 2048;
// The library's loop is asked to end; it gets this long before the client
// goes without it.
constexpr unsigned long kCloseWaitMs = 5000;

} // namespace

RTWebsocketClient* RTWebsocketClient::instance()
{
    static RTWebsocketClient* client = new RTWebsocketClient(InstalledLibraryPath());
    return client;
}

QString RTWebsocketClient::InstalledLibraryPath()
{
    platform::RegistryKey key(
        QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RTSSOClient"));
    const QString uninstaller = key.value(QStringLiteral("UninstallString")).toString().left(130).trimmed();
    if (uninstaller.isEmpty())
        return QString();
    QString unquoted = uninstaller;
    if (unquoted.startsWith(QLatin1Char('"')))
        unquoted = unquoted.mid(1).section(QLatin1Char('"'), 0, 0);
    const QString folder = QFileInfo(QDir::fromNativeSeparators(unquoted)).absolutePath();
    return folder + QStringLiteral("/RTSessionClientDll.dll");
}

RTWebsocketClient::RTWebsocketClient(const QString& libraryPath, QObject* parent) : QThread(parent)
{
    {
        QMutexLocker locker(&currentLock);
        current = this;
    }
    const QString name = QStringLiteral("RTWebsocketClient::RTWebsocketClient");
    if (libraryPath.isEmpty()) {
        WriteTraceLog(1, name, "LoadLibrary() failed [%ls]", qUtf16Printable(libraryPath));
        return;
    }
    library_ = new QLibrary(libraryPath, this);
    if (!library_->load()) {
        WriteTraceLog(1, name, "LoadLibrary() failed [%ls]", qUtf16Printable(libraryPath));
        return;
    }
    run_ = reinterpret_cast<RunEntry>(library_->resolve("WebsocketClient_Run"));
    close_ = reinterpret_cast<CloseEntry>(library_->resolve("WebsocketClient_Close"));
}

RTWebsocketClient::~RTWebsocketClient()
{
    if (close_ && running_) {
        WriteTraceLog(1, QStringLiteral("RTWebsocketClient::~RTWebsocketClient"), "%s", "WebsocketClient_Close()");
        close_();
    }
    // The loop must end before its library and this object go; a library
    // that does not let go in time is left loaded rather than pulled away
    // under a running thread.
    if (!wait(kCloseWaitMs)) {
        WriteTraceLog(1, QStringLiteral("RTWebsocketClient::~RTWebsocketClient"), "%s", "session did not end");
        if (library_)
            library_->setParent(nullptr);
    }
    QMutexLocker locker(&currentLock);
    if (current == this)
        current = nullptr;
}

void RTWebsocketClient::GetCredentials(QString* user, QString* password) const
{
    QMutexLocker locker(&mutex_);
    *user = user_;
    *password = password_;
}

void RTWebsocketClient::SetCredentials(const QString& user, const QString& password)
{
    QMutexLocker locker(&mutex_);
    user_ = user;
    password_ = password;
}

void RTWebsocketClient::StartTimer()
{
    QMutexLocker locker(&mutex_);
    if (watchdogTimer_ == 0)
        watchdogTimer_ = startTimer(kWatchdogMs, Qt::CoarseTimer);
}

void RTWebsocketClient::StopTimer()
{
    QMutexLocker locker(&mutex_);
    if (watchdogTimer_ != 0)
        killTimer(watchdogTimer_);
    watchdogTimer_ = 0;
}

int RTWebsocketClient::IsWaiting() const
{
    QMutexLocker locker(&mutex_);
    return watchdogTimer_;
}

void RTWebsocketClient::start(QThread::Priority priority)
{
    StartTimer();
    QThread::start(priority);
}

void RTWebsocketClient::run()
{
    const QString name = QStringLiteral("RTWebsocketClient::run");
    QByteArray appName = QCoreApplication::applicationName().toLatin1().left(kBufferSize - 1);
    appName.append('\0');
    QByteArray appId("RTSSO");
    appId.append('\0');
    QByteArray buffer(kBufferSize, '\0');
    if (run_) {
        WriteTraceLog(1, name, "%s", "WebsocketClient_Run() call");
        running_ = true;
        run_(appName.data(), appId.data(), buffer.data(), &RTWebsocketClient::OnLogin, &RTWebsocketClient::OnLogout);
        running_ = false;
        WriteTraceLog(1, name, "%s", "WebsocketClient_Run() end");
    }
    {
        QMutexLocker locker(&mutex_);
        if (watchdogTimer_ != 0) {
            // The timer belongs to the starting thread: it is stopped there.
            const int id = watchdogTimer_;
            watchdogTimer_ = 0;
            QMetaObject::invokeMethod(this, [this, id] { killTimer(id); }, Qt::QueuedConnection);
        }
    }
    emit sig_SSOCheckComplete();
}

bool RTWebsocketClient::OnLogin(const char* user, const char* password, const char* token)
{
    // Only whether a password and a token came: never their values.
    WriteTraceLog(1, QStringLiteral("Login_callback"), "[user:%ls, password:%d, token:%d]",
                  qUtf16Printable(QString::fromLatin1(user ? user : "")), int(password && *password),
                  int(token && *token));
    QMutexLocker locker(&currentLock);
    if (!current)
        return true;
    current->SetCredentials(QString::fromLatin1(user ? user : ""), QString::fromLatin1(password ? password : ""));
    emit current->sig_SSOCheckComplete();
    return true;
}

bool RTWebsocketClient::OnLogout()
{
    WriteTraceLog(1, QStringLiteral("Logout_callback"), "%s", "");
    QMutexLocker locker(&currentLock);
    if (!current)
        return true;
    current->SetCredentials(QString(), QString());
    emit current->sig_SSOLogout();
    return true;
}

void RTWebsocketClient::timerEvent(QTimerEvent* event)
{
    bool watchdog = false;
    {
        QMutexLocker locker(&mutex_);
        if (watchdogTimer_ != 0 && event->timerId() == watchdogTimer_) {
            killTimer(watchdogTimer_);
            watchdogTimer_ = 0;
            watchdog = true;
        }
    }
    if (watchdog) {
        WriteTraceLog(1, QStringLiteral("RTWebsocketClient::timerEvent"), "%s", "timeout!");
        emit sig_SSOCheckComplete();
    }
    QThread::timerEvent(event);
}
