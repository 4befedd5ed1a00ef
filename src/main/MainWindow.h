#pragma once

#include "api/records/event_records.h"
#include "app/SessionState.h"
#include "common/FetchGate.h"

#include <QDateTime>
#include <QJsonArray>
#include <QMainWindow>
#include <QPointer>
#include <QVariantMap>
#include <QVector>

#include <functional>

class AddNewFeedDlg;
class GAnalytics;
class NotifyWidget;
class QSessionManager;
class VorUpdater;
class Zentroapi;
class get_enterprise_password_simple_Ret;
class get_sso_token_Ret;
class get_team_users_Ret;
class get_user_alert_Ret;
class get_enterprise_organogram_Ret;
class post_token_refresh_Ret;
class put_events_Ret;
class put_user_pcstatus_Ret;
class get_news_Ret;
class get_news_team_Ret;

// The program's main window, a process-wide singleton whose central widget
// is the header, and the owner of the signed-in session: sign-in
// completion, every kind of logout, the app lock, quick keys, the desktop
// session and power notices and the session's timers. Hidden rather than
// closed; only QuitApplication ends the program.
class MainWindow : public QMainWindow, public LogoutReasons
{
    Q_OBJECT
public:
    static MainWindow* instance();
    static MainWindow* existingInstance(); // null when not created yet
    ~MainWindow() override;

    // The reasons (LogoutQuit, LogoutUser, ...) are the session's, LogoutReasons.
    // The text the login window shows after a logout for the reason, empty
    // for none; idle logouts name the idle time-out (minutes).
    static QString LogoutMessage(int reason, int idleTimeoutMinutes);

    // ---- session state, GUI thread only
    static bool SignedIn();
    static bool AppLocked();
    static bool Away();
    static bool SessionLocked();
    static bool Suspended();
    static qint64 AwayThreshold(); // seconds
    // The idle time above which the presence timer reports the user away.
    static void SetAwayThreshold(qint64 seconds);
    static qint64 CurrentTeamId();
    // With save, also the per-user "CurrentTeam".
    static void SetCurrentTeamId(qint64 team, bool save);

    // ---- test seams
    using Clock = std::function<qint64()>;
    // Seconds since the last input; an empty source restores the desktop's.
    static void SetIdleSecondsSource(const Clock& source);
    static qint64 IdleSeconds();
    // Milliseconds of a monotonic clock for the quick keys; empty restores the real one.
    static void SetQuickKeyClock(const Clock& clock);
    // Where the connection tests at logout and after resume go; by default
    // the configured host and service port.
    void SetConnectionTarget(const QString& host, quint16 port);

    // ---- start, sign-in
    // The start after main and after every logout: the login window while
    // nobody is signed in. Re-entry returns at once.
    void Start();
    bool HandleCommandUrl();
    void CreateUserConfig(const QString& account);
    void SetAccount(const QString& account);
    // The login window's hand-over: asks whether the account has a lock
    // password, brings the automatic lock time in line and signs in.
    void CheckLockPassword(const QString& account, bool startLocked);
    void Login(const QString& account, bool startLocked);
    void OnLoginSucceeded(const QString& account, bool startLocked);
    QString SignedInAccount() const { return account_; }

    // ---- teams after sign-in
    void RefreshMyTeams();
    // The transfer registry of this sign-in, listening for peers as the
    // settings say ("Option": "P2PListenAddress", "P2PListenPort",
    // "P2PPeerPort"; by default any address and the built-in port), so two
    // clients can share a machine. The environment's "ZENTRO_P2P_PORT"
    // replaces the built-in port as the default of both ports.
    void StartP2PListener();
    // The service's note-notification switch read again (GroupInfoCache's noteAlert).
    void RequestUserAlert();
    void RequestMyTeams();
    void RequestOrganogram();
    void PromptMakeTeam();
    void RequestAllNews();
    // Makes one of the user's teams current; nothing for the current team, a
    // team the user is not in, or while signed out.
    void SwitchTeam(qint64 team);
    // A team the user no longer belongs to: the cache, the header's panes
    // and records, the room list and the team's chat windows let it go; when
    // it was current, the first team left becomes current. Nothing for 0.
    void RemoveTeam(qint64 team);
    // Fetches the team's members and departments again; the views that show
    // them follow (for the current team the organisation tree reloads).
    void RefreshTeam(qint64 team);
    // Repaints the views that show presence (after a presence reply).
    void RefreshPresenceViews();
    // One category's unread count of a team: 4 feed notices, 16 notes,
    // 32 votes, 64 to-dos, 128 schedules. Nothing for team 0.
    void RequestFeedNews(qint64 team);
    void RequestNoteNews(qint64 team);
    void RequestVoteNews(qint64 team);
    void RequestTodoNews(qint64 team);
    void RequestScheduleNews(qint64 team);

    // ---- app lock
    void EndAppLock();
    void ShowLockScreen();
    void RequestAppLock();

    // ---- logout
    // StartLogOut 100 ms later, after the caller has returned.
    void PostLogOut(int reason);
    void StartLogOut(int reason);
    void ClearSession();
    void AfterLogOut(int reason, const QString& caller);
    // The reason of the latest StartLogOut (kept after the logout ends).
    int LastLogoutReason() const { return lastLogoutReason_; }
    // The reason of the logout in progress; 0 when none.
    int PendingLogoutReason() const { return logoutReason_; }
    bool Busy() const { return busy_; }
    // A test connection; on success its local address is kept and becomes
    // the event channel's "ip".
    bool CheckConnection(const QString& host, quint16 port);
    QString LocalAddress() const { return localAddress_; }
    Zentroapi* Client() const { return client_; }
    NotifyWidget* GetNotifyWidget() const;

    // ---- timers
    void StartActivityTimer();
    void CheckUserActivity();
    void OnPresenceTimer();
    bool UpdatePcStatus(const QString& status, int reason);
    QString LastPcStatus() const { return lastPcStatus_; }
    void GetZentroNotice();
    QDateTime AwaySince() const { return awaySince_; }
    bool PresenceTimerRunning() const { return presenceTimer_ != 0; }
    bool NoticeTimerRunning() const { return noticeTimer_ != 0; }
    bool ActivityTimerRunning() const { return activityTimer_ != 0; }
    bool UpdateCheckTimerRunning() const { return updateCheckTimer_ != 0; }

    // ---- quick keys, desktop session and power
    void InitKeyHook();
    // The keys the hook library reports, in order.
    static QVector<int> QuickKeys(int edition);
    // Two presses of one key 51 to 249 ms apart.
    static bool IsDoublePress(qint64 deltaMs);
    void OnQuickKey(int virtualKey);
    // A change from the platform's session notifier (its Change values).
    void OnSessionChange(int change);
    void OnSystemSuspend();
    void OnSystemResume();
    int ResumeRetryCount() const;

    // ---- entry points for other windows
    void OpenNewFeedDialog();
    // A new post's editor of the team, offered the team's groups with the
    // given one chosen, closed with the header; not shown yet.
    static AddNewFeedDlg* NewPostEditor(qint64 team, qint64 group);
    void OpenMyPageWithSso(qint64 team);
    void OpenAdminPage();
    void OpenTeamAdminPage(qint64 team);
    // No browser took an address the program opened: the user is told.
    static void TellNoBrowser();
    void OpenPremiumPage(qint64 team);
    void InviteMembers(qint64 team);
    void ShowNotifyList(const QPoint& screenPoint);
    void ShowQuickChat();

    // ---- tray helper, update check, quit
    static QString TrayHelperProgram();
    static QStringList TrayHelperArguments();
    void OnAppUpdateCheckTimer(bool show);
    void StartAppUpdateCheckTimer();
    VorUpdater* Updater() const;
    int UpdateCheckInterval() const { return updateCheckInterval_; }
    void QuitApplication();
    // Quits once the messages of closed chat windows have gone out, or after
    // kQuitSendWaitMs.
    void QuitWhenSendsAreDone();
    void RestoreGeometry();

    // ---- usage analytics; each does nothing while analytics is off
    void GAnalyticsInitialize();
    void GAnalyticsSetUserId(const QString& userId);
    void GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                             const QVariantMap& customValues = QVariantMap());
    void GAnalyticsSendScreen(const QString& screenName, const QVariantMap& customValues = QVariantMap());
    void GAnalyticsEndSession();
    GAnalytics* Analytics() const { return analytics_; }

signals:
    void sig_LogoutApiComplete();
    void sig_Login();
    void sig_Logout();
    void sig_AppLock();
    void sig_AppUnLock();

public slots:
    void Refresh();
    void OnSystemSessionOut(QSessionManager& manager);
    // SIGTERM, SIGINT or SIGHUP: the quit of a session's end.
    void OnTerminationSignal(int signalNumber);
    // The program's own start (not a test's) hands the signals to the quit.
    void QuitOnTerminationSignals();
    void OnToken();
    void OnEventRefresh();
    void OnResumeRefresh();
    void OnEventUser(const get_events_Ret::Event* e);
    void OnEventUserPush(const get_events_Ret::Event* e);
    void OnTrayShowMainAction();
    void OnUpdateNewsCount();
    void OnNoticeUpdate();
    void OnStartLogOut();
    void OnAfterLogOut();
    void OnStartAppLock();

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The key-hook library's quick keys arrive as the window's native messages.
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;

private:
    // Ends the program as the session manager and the signals ask.
    void QuitForTheSystem();
    // The header becomes the central widget, built first when nobody asked
    // for it yet.
    void PlaceHeader();
    // The team just made current, everywhere it shows: tree, rooms, header, unread counts.
    void ShowCurrentTeam(qint64 team);
    // What every view holds of a team that went, the current-team choice aside.
    void ForgetTeam(qint64 team);
    // Colleagues who joined (32), left (33) or were blocked (34) a team.
    void ApplyMembersChange(int type, qint64 team, const QVector<qint64>& users);
    static void OnJoinedUsers(void* self, get_team_users_Ret* record);
    explicit MainWindow(QWidget* parent = nullptr);
    void CreateShortcuts();
    void OnEscapeShortcut();
    // The tray message that the program goes on there, once per user.
    void TellOfTheTrayOnce();
    void StartTrayHelper();
    void HandleNotifyEvent(int code);
    void RestartTimer(int& id, int intervalMs);
    void StopTimer(int& id);
    // The host and port of the connection test: those of the
    // authentication server's requests unless a test set its own.
    void ConnectionTarget(QString* host, quint16* port) const;
    bool CheckServiceConnection();
    static void OnLockPasswordFlag(void* self, get_enterprise_password_simple_Ret* record);
    static void OnTokenRefreshed(void* self, post_token_refresh_Ret* record);
    static void OnPutEvents(void* self, put_events_Ret* record);
    // Reports the presence state (1 active, 0 away) unless a report is on
    // its way; then the newest state goes when it ends.
    void ReportPresence(int state);
    static void OnPcStatusSent(void* self, put_user_pcstatus_Ret* record);
    static void OnAllNews(void* self, get_news_team_Ret* record);
    static void OnNews(void* self, get_news_Ret* record);
    // A team's count of a kind, through newsGate_: a burst of events asks a
    // count per gathering delay.
    void RequestNews(qint64 team, int category);
    bool SendNews(qint64 team, int category);
    static void OnSsoToken(void* self, get_sso_token_Ret* record);
    static void OnUserAlert(void* self, get_user_alert_Ret* record);
    static void OnOrganogram(void* self, get_enterprise_organogram_Ret* record);
    // After the current team's organisation is in: the edition's buttons and
    // directory.
    void StartEditionViews();

    Zentroapi* client_ = nullptr;
    FetchGate newsGate_ { this,
                          [this](const FetchGate::Key& key) { return SendNews(key.first, key.second); } };
    QPointer<NotifyWidget> notifyWidget_;
    // Whether a sign-out keeps the editors' texts: one the user did not ask for.
    static bool SignsOutByItself(int reason);
    void KeepDrafts();
    void ReopenKeptDrafts();
    bool draftsKept_ = false;
    QJsonArray unwrittenDrafts_;
    QString unwrittenDraftsAccount_;
    int logoutReason_ = 0;
    // A sign-out has ended the session and waits to show its message.
    bool endPending_ = false;
    int lastLogoutReason_ = 0;
    QString account_;
    QString localAddress_;
    QString connectionHost_;
    quint16 connectionPort_ = 0;
    bool firstShow_ = true;
    bool busy_ = false;
    bool organogramPending_ = false;
    bool endingForTheSystem_ = false;
    bool quitRequested_ = false;
    static constexpr int kQuitSendWaitMs = 10000;
    bool ssoPending_ = false;
    int presenceTimer_ = 0;
    bool presenceInFlight_ = false;
    int presenceWanted_ = -1;
    int noticeTimer_ = 0;
    int activityTimer_ = 0;
    int updateCheckTimer_ = 0;
    int updateCheckInterval_ = 0;
    QPointer<VorUpdater> updater_;
    QDateTime awaySince_;
    QString lastPcStatus_;
    GAnalytics* analytics_ = nullptr;
};
