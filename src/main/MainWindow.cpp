#include "main/MainWindow.h"

#include <QHostAddress>
#include <QTcpSocket>

#include "api/CustomEventNotify.h"
#include "api/SyncTask.h"
#include "api/Zentroapi.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GAnalytics.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "app/VorUpdater.h"
#include "common/StyleSheets.h"
#include "common/SystemFacts.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"
#include "login/LoadingSplash.h"
#include "login/LoginDlg.h"
#include "main/HeadWidget.h"
#include "notify/NotifyWidget.h"
#include "org/TeamPool.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaMethod>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QTimer>
#include <QTimerEvent>

namespace {
QPointer<MainWindow> theWindow;
bool signedIn = false;
bool appLocked = false;
bool startGuard = false;
}

MainWindow* MainWindow::instance()
{
    if (!theWindow)
        theWindow = new MainWindow;
    return theWindow;
}

MainWindow* MainWindow::existingInstance()
{
    return theWindow;
}

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), client_(new Zentroapi(this))
{
    setCentralWidget(HeadWidget::instance());
    Zentroapi::SetEventReceiver(this);
    // The core follows the session through these, without knowing this window.
    SyncTask::SetSessionSignals(this, QMetaMethod::fromSignal(&MainWindow::sig_Login),
                                QMetaMethod::fromSignal(&MainWindow::sig_Logout));
    VorUpdater::SetSignedInCheck(&MainWindow::SignedIn);
    setStyleSheet(QStringLiteral("QMainWindow{border: 1px solid white;}"));
    SetMenuStyle(this);
    resize(DpiScaled(1200), DpiScaled(650));
    AppConfig* config = AppConfig::instance();
    const QString name = config ? config->ApplicationName() : QCoreApplication::applicationName();
    if (config && config->customType == 4) {
        setWindowTitle(QStringLiteral("%1 - ver %2").arg(name, QCoreApplication::applicationVersion()));
        setMinimumHeight(DpiScaled(700));
    } else {
        setWindowTitle(name);
    }
    GAnalyticsInitialize();
}

MainWindow::~MainWindow()
{
    if (Zentroapi::EventReceiver() == this)
        Zentroapi::SetEventReceiver(nullptr);
    TeamPool::DestroyInstance();
}

bool MainWindow::SignedIn()
{
    return signedIn;
}

bool MainWindow::AppLocked()
{
    return appLocked;
}

void MainWindow::Start()
{
    if (startGuard)
        return;
    startGuard = true;
    WriteTraceLog(1, QStringLiteral("MainWindow::Start"), "[signedIn:%d]", int(signedIn));
    if (!signedIn) {
        firstShow_ = true;
        ShowSignInWindow();
        StartTrayHelper();
    }
    startGuard = false;
}

void MainWindow::ShowSignInWindow()
{
    LoginDlg* login = LoginDlg::instance();
    login->SetLockMode(false);
    login->show();
    login->raise();
    login->activateWindow();
}

void MainWindow::Login(const QString& account, bool automatic)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::Login"), "[automatic:%d]", int(automatic));
    account_ = account;
    QTimer::singleShot(10, this, &MainWindow::OnLoginSucceeded);
}

void MainWindow::LoginWithLockCheck(const QString& account, bool automatic)
{
    // The lock time that the flag sets belongs to the user settings of the
    // session; the session itself starts as after any sign-in.
    Login(account, automatic);
}

void MainWindow::OnLoginSucceeded()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnLoginSucceeded"), "[signedIn:%d]", int(signedIn));
    if (signedIn)
        return;
    CreateUserConfig(account_);
    if (LoadingSplash* splash = LoadingSplash::existingInstance())
        splash->ShowLoginProgress();
    signedIn = true;
    appLocked = false;
    HeadWidget::instance()->ShowSignedInAccount(account_);
    // The organisation every window reads: teams, plans, members, presence.
    TeamPool::instance()->LoadMyTeams();
    emit sig_Login();
    if (LoginDlg* login = LoginDlg::existingInstance())
        login->hide();
    if (LoadingSplash* splash = LoadingSplash::existingInstance()) {
        if (splash->isVisible())
            splash->close();
    }
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::EndAppLock()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::EndAppLock"), "[appLocked:%d]", int(appLocked));
    appLocked = false;
    if (LoginDlg* login = LoginDlg::existingInstance())
        login->hide();
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::ShowLockScreen()
{
    if (lockGuard_ || !signedIn)
        return;
    lockGuard_ = true;
    appLocked = true;
    LoginDlg* login = LoginDlg::instance();
    if (!login->isVisible())
        CenterWindowOnScreen(login, -1);
    login->SetLockMode(true);
    hide();
    login->show();
    login->raise();
    login->activateWindow();
    lockGuard_ = false;
}

void MainWindow::PostLogOut(int reason)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::PostLogOut"), "reason:%d", reason);
    QTimer::singleShot(100, this, [this, reason] { StartLogOut(reason); });
}

QString MainWindow::TrayHelperProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/pellam");
}

QStringList MainWindow::TrayHelperArguments()
{
    return { QFileInfo(QCoreApplication::applicationFilePath()).fileName() };
}

void MainWindow::StartTrayHelper()
{
    GlobalConfig* settings = GlobalConfig::instance();
    if (!settings || settings->GetPrevExecute())
        return;
    // Started once per installation; a missing helper is not reported.
    auto* helper = new QProcess(this);
    connect(helper, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), helper,
            &QObject::deleteLater);
    connect(helper, &QProcess::errorOccurred, helper, [helper](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            helper->deleteLater();
    });
    helper->start(TrayHelperProgram(), TrayHelperArguments(), QIODevice::ReadWrite);
    WriteTraceLog(1, QStringLiteral("MainWindow::StartTrayHelper"), "[program:%ls]",
                  qUtf16Printable(TrayHelperProgram()));
    settings->SetPrevExecute(true);
}

void MainWindow::OnTrayShowMainAction()
{
    if (busy_)
        return;
    if (!signedIn) {
        Start();
        return;
    }
    if (appLocked)
        return;
    showNormal();
    raise();
    activateWindow();
}

bool MainWindow::HandleCommandUrl()
{
    if (!signedIn || appLocked || busy_)
        return false;
    Application* app = Application::instance();
    if (!app)
        return false;
    qint64 team = 0;
    QString account;
    if (!app->ParseCommandUrl(team, account))
        return false;
    app->ClearCommandArg();
    HeadWidget::instance()->StartChatWithAccount(team, account);
    return true;
}

void MainWindow::CreateUserConfig(const QString& account)
{
    UserConfig::Create(account, QCoreApplication::instance());
}

bool MainWindow::event(QEvent* e)
{
    if (e->type() == CustomEventNotify::EventType) {
        const int code = static_cast<CustomEventNotify*>(e)->code;
        switch (code) {
        case 1:
        case 2:
            WriteTraceLog(1, QStringLiteral("MainWindow::event"),
                          "StartLogOut(logout_network) [ne->type_:%d]", code);
            StartLogOut(LogoutNetwork);
            break;
        case 3:
        case 4:
        case 5:
            // The session was ended by the service: the saved sign-in must not bring it back.
            if (GlobalConfig* config = GlobalConfig::instance()) {
                config->SetAutoLoginToken(QString());
                config->SetAutoLogin(false);
            }
            StartLogOut(code == 3 ? LogoutPasswordChanged : code == 4 ? LogoutOtherPc : LogoutAccountDropped);
            break;
        default:
            break;
        }
    }
    return QMainWindow::event(e);
}

void MainWindow::StartLogOut(int reason)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::StartLogOut"), "reason:%d", reason);
    busy_ = true;
    lastLogoutReason_ = reason;
    if (reason != LogoutQuit) {
        if (LoginDlg* login = LoginDlg::existingInstance())
            login->LeaveLockMode();
    }
    const bool wasSignedIn = signedIn;
    emit sig_Logout();
    // The event channel stops before the tokens it polls with are cleared.
    HeadWidget::instance()->FinalEventThread();
    AfterLogOut();
    signedIn = false;
    appLocked = false;
    account_.clear();
    HeadWidget::instance()->ShowSignedInAccount(QString());
    busy_ = false;
    if (reason == LogoutQuit) {
        QuitApplication();
        return;
    }
    if (wasSignedIn) {
        hide();
        Start();
    }
}

void MainWindow::AfterLogOut()
{
    Zentroapi::ClearSession();
    client_->CancelAllRequests();
    TeamPool::instance()->ClearAll();
}

void MainWindow::OnEventRefresh()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnEventRefresh"), "login:%d", int(SignedIn()));
}

void MainWindow::OnToken()
{
    const QString name = QStringLiteral("MainWindow::OnToken");
    WriteTraceLog(1, name, "login:%d", int(SignedIn()));
    if (!signedIn)
        return;
    // The answer's parser stores the new tokens; the event channel polls with them.
    post_token_refresh_Arg arg;
    arg.refresh_token = Zentroapi::RefreshToken();
    if (!client_->post_token_refresh(arg, this, &MainWindow::OnTokenRefreshed))
        WriteTraceLog(1, name, "[ERROR] post token failed (refresh token [%d])",
                      int(!arg.refresh_token.isEmpty()));
}

void MainWindow::OnTokenRefreshed(void*, post_token_refresh_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnTokenRefreshed"), "[result:%d, expires_in:%lld]",
                  record->result, record->expires_in);
}

void MainWindow::OnEventUser(const get_events_Ret::Event* e)
{
    WriteTraceLog(2, QStringLiteral("MainWindow::OnEventUser"), "[type:%d]", e->EventType);
}

void MainWindow::OnEventUserPush(const get_events_Ret::Event* e)
{
    WriteTraceLog(2, QStringLiteral("MainWindow::OnEventUserPush"), "[type:%d]", e->EventType);
}

bool MainWindow::CheckConnection(const QString& host, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(host, port);
    if (!socket.waitForConnected(5000)) {
        WriteTraceLog(1, QStringLiteral("MainWindow::CheckConnection"), "[ERROR]connectToHost [%d]",
                      int(socket.error()));
        return false;
    }
    Zentroapi::SetLocalAddress(socket.localAddress().toString());
    socket.abort();
    return true;
}

NotifyWidget* MainWindow::GetNotifyWidget() const
{
    return notifyWidget_.data();
}

// ---------------------------------------------------------------- update check

void MainWindow::StartAppUpdateCheckTimer()
{
    AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 4)
        return;
    if (updateCheckTimer_)
        killTimer(updateCheckTimer_);
    updateCheckInterval_ = RandomInt(30, 120) * 60000;
    updateCheckTimer_ = startTimer(updateCheckInterval_, Qt::VeryCoarseTimer);
    WriteTraceLog(2, QStringLiteral("MainWindow::StartAppUpdateCheckTimer"), "interval[%d]",
                  updateCheckInterval_);
}

VorUpdater* MainWindow::Updater() const
{
    return updater_.data();
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    if (updateCheckTimer_ && event->timerId() == updateCheckTimer_)
        OnAppUpdateCheckTimer(false);
    QMainWindow::timerEvent(event);
}

void MainWindow::OnAppUpdateCheckTimer(bool show)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnAppUpdateCheckTimer"), "[show:%d, open:%d]", int(show),
                  updater_ ? 1 : 0);
    if (updater_)
        return;
    auto* updater = new VorUpdater(this);
    updater_ = updater;
    connect(this, &MainWindow::sig_Logout, updater, &VorUpdater::reject);
    connect(updater, &QDialog::finished, this, [this, updater](int result) {
        if (updater->IsInteractive() && result == QDialog::Accepted)
            QuitApplication();
        updater->deleteLater();
        if (updater_ == updater)
            updater_ = nullptr;
    });
    if (!IsWidgetShown(this))
        CenterWindowOnScreen(updater, -1);
    updater->StartUpdateCheck(show);
}

void MainWindow::QuitApplication()
{
    // The sign-in window and the tray icon, once they exist, are closed here first.
    WriteTraceLog(1, QStringLiteral("MainWindow::QuitApplication"), "%s", "");
    QCoreApplication::quit();
}

// ---------------------------------------------------------------- analytics

void MainWindow::GAnalyticsInitialize()
{
    AppConfig* config = AppConfig::instance();
    if (!config || !config->useAnalytics)
        return;
    WriteTraceLog(2, QStringLiteral("MainWindow::GAnalyticsInitialize"), "[analytics_:%d]",
                  analytics_ ? 1 : 0);
    delete analytics_;
    analytics_ = new GAnalytics(config->AnalyticsTrackingId(), this);
}

void MainWindow::GAnalyticsSetUserId(const QString& userId)
{
    AppConfig* config = AppConfig::instance();
    if (!config || !config->useAnalytics)
        return;
    WriteTraceLog(2, QStringLiteral("MainWindow::GAnalyticsSetUserId"), "[userId:%ls]",
                  qUtf16Printable(userId));
    QSettings().setValue(QStringLiteral("GAnalytics-uid"), userId);
    GAnalyticsInitialize();
}

namespace {
void logCustomValues(const QString& function, const QVariantMap& values)
{
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        WriteTraceLog(2, function, "customValue [%ls]=[%ls]", qUtf16Printable(it.key()),
                      qUtf16Printable(it.value().toString()));
}
} // namespace

void MainWindow::GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                                     const QVariantMap& customValues)
{
    AppConfig* config = AppConfig::instance();
    if (!config || !config->useAnalytics)
        return;
    const QString name = QStringLiteral("MainWindow::GAnalyticsSendEvent");
    WriteTraceLog(2, name, "[eventCategory:%ls, eventAction:%ls, eventLabel:%ls]", qUtf16Printable(category),
                  qUtf16Printable(action), qUtf16Printable(label));
    if (!analytics_)
        return;
    logCustomValues(name, customValues);
    // The program's events carry no value.
    analytics_->sendEvent(category, action, label, QVariant(), customValues);
    analytics_->startSending();
}

void MainWindow::GAnalyticsSendScreen(const QString& screenName, const QVariantMap& customValues)
{
    AppConfig* config = AppConfig::instance();
    if (!config || !config->useAnalytics)
        return;
    const QString name = QStringLiteral("MainWindow::GAnalyticsSendScreen");
    WriteTraceLog(2, name, "[screenName:%ls]", qUtf16Printable(screenName));
    if (!analytics_)
        return;
    logCustomValues(name, customValues);
    analytics_->sendAppView(screenName, customValues);
    analytics_->startSending();
}

void MainWindow::GAnalyticsEndSession()
{
    AppConfig* config = AppConfig::instance();
    if (!config || !config->useAnalytics)
        return;
    WriteTraceLog(2, QStringLiteral("MainWindow::GAnalyticsEndSession"), "[analytics_:%d]",
                  analytics_ ? 1 : 0);
    if (analytics_)
        analytics_->endSession();
}
