#pragma once

#include "api/records/event_records.h"

#include <QMainWindow>
#include <QPointer>
#include <QVariantMap>

class GAnalytics;
class NotifyWidget;
class post_token_refresh_Ret;
class VorUpdater;
class Zentroapi;

// The program's main window, a process-wide singleton whose central widget
// is the header. It receives the service client's logout requests
// (CustomEventNotify), owns the logout and starts the session after main.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    static MainWindow* instance();
    static MainWindow* existingInstance(); // null when not created yet
    ~MainWindow() override;

    // Logout reasons.
    enum LogoutReason {
        LogoutUser = 0,
        LogoutQuit = 1,
        LogoutSilent = 2,
        LogoutNetwork = 3,
        LogoutPasswordChanged = 4,
        LogoutOtherPc = 5,
        LogoutAccountDropped = 7,
    };

    static bool SignedIn();
    static bool AppLocked();

    // The start after main and after every logout: shows the sign-in window
    // while nobody is signed in and starts the tray helper once per
    // installation. Re-entry returns at once.
    void Start();
    // Acts on a command handed over by a second copy: only while signed in,
    // unlocked and not busy. True when a command was taken.
    bool HandleCommandUrl();
    // The per-user settings of the account that signed in.
    void CreateUserConfig(const QString& account);

    // The sign-in window's hand-over: the session starts 10 ms later; with
    // automatic set and an automatic lock time it starts locked.
    void Login(const QString& account, bool automatic);
    // The lock-password variant: asks the account's lock-password flag first.
    void LoginWithLockCheck(const QString& account, bool automatic);
    void OnLoginSucceeded();
    QString SignedInAccount() const { return account_; }
    // After an unlock: the sign-in window hides and the session goes on.
    void EndAppLock();
    // Hides the session behind the sign-in window in lock mode.
    void ShowLockScreen();
    // StartLogOut 100 ms later.
    void PostLogOut(int reason);
    void StartLogOut(int reason);
    void AfterLogOut();
    int LastLogoutReason() const { return lastLogoutReason_; }
    Zentroapi* Client() const { return client_; }

    // The notification widget, which exists while a user is signed in.
    NotifyWidget* GetNotifyWidget() const;
    // A test connection to the service; on success its local address
    // becomes the event channel's "ip".
    bool CheckConnection(const QString& host, quint16 port);

    // The tray helper program and its one argument (the program's own file name).
    static QString TrayHelperProgram();
    static QStringList TrayHelperArguments();

    // An update check, with the updater shown or hidden; nothing while one runs.
    void OnAppUpdateCheckTimer(bool show);
    // Edition 4 only: the hidden check every 30 to 120 minutes (random).
    void StartAppUpdateCheckTimer();
    VorUpdater* Updater() const;
    int UpdateCheckInterval() const { return updateCheckInterval_; }
    // Ends the program: leaves the event loop, after which main destroys the window.
    void QuitApplication();

    // Usage analytics; each does nothing while analytics is switched off.
    void GAnalyticsInitialize();
    void GAnalyticsSetUserId(const QString& userId);
    void GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                             const QVariantMap& customValues = QVariantMap());
    void GAnalyticsSendScreen(const QString& screenName, const QVariantMap& customValues = QVariantMap());
    void GAnalyticsEndSession();
    GAnalytics* Analytics() const { return analytics_; }

signals:
    void sig_Login();
    void sig_Logout();

public slots:
    // Brings the right window to the front: the sign-in window while signed out.
    void OnTrayShowMainAction();
    // The event channel's requests.
    void OnEventRefresh();
    void OnToken();
    void OnEventUser(const get_events_Ret::Event* e);
    void OnEventUserPush(const get_events_Ret::Event* e);

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    explicit MainWindow(QWidget* parent = nullptr);
    static void OnTokenRefreshed(void* self, post_token_refresh_Ret* record);
    void ShowSignInWindow();
    void StartTrayHelper();

    Zentroapi* client_ = nullptr;
    QPointer<NotifyWidget> notifyWidget_;
    int lastLogoutReason_ = -1;
    QPointer<VorUpdater> updater_;
    int updateCheckTimer_ = 0;
    int updateCheckInterval_ = 0;
    GAnalytics* analytics_ = nullptr;
    bool firstShow_ = true;
    QString account_;
    bool lockGuard_ = false;
    bool busy_ = false;
};
