#include "main/MainWindow.h"

#include "api/ApiRequest.h"
#include "api/CustomEventNotify.h"
#include "api/EdgeConfig.h"
#include "api/HttpTransfer.h"
#include "api/ServiceReach.h"
#include "api/SyncTask.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"
#include "api/records/team_records.h"
#include "api/records/user_presence_records.h"
#include "api/records/user_settings_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/CustomData.h"
#include "app/GAnalytics.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "app/VorUpdater.h"
#include "chat/ChattingDlg.h"
#include "chat/QuickChatWidget.h"
#include "chat/RoomListDlg.h"
#include "common/DelayedCall.h"
#include "common/NameTexts.h"
#include "common/ShellHelpers.h"
#include "common/StyleSheets.h"
#include "common/SystemFacts.h"
#include "common/TraceLog.h"
#include "common/UserActivity.h"
#include "common/WindowHelpers.h"
#include "customer/QBMessengerUtil.h"
#include "customer/user_extra.h"
#include "feed/AddNewFeedDlg.h"
#include "image/DpiScale.h"
#include "login/LoadingSplash.h"
#include "login/LoginDlg.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "main/KeptDraftOpeners.h"
#include "main/TrayManager.h"
#include "notify/ArimiWidget.h"
#include "notify/NoticeText.h"
#include "notify/NotificationCenter.h"
#include "notify/NotifyWidget.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "platform/KeyHookLibrary.h"
#include "platform/QuickKeyMessage.h"
#include "platform/SessionNotifier.h"
#include "platform/TerminationSignals.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/KeptDrafts.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QPointer>
#include <QScreen>
#include <QSessionManager>
#include <QSettings>
#include <QStyle>
#include <QTcpSocket>
#include <QTimer>
#include <QTimerEvent>
#include <QUrlQuery>
#include <QWindow>

namespace {

QPointer<MainWindow> theWindow;

// Program-wide session state; written only by the main window. The layers
// below read the signed-in, lock and team values through SessionState.
bool& signedIn = SessionState::MainWindowValues().signedIn;
bool& appLocked = SessionState::MainWindowValues().appLocked;
bool userAway = false;
bool sessionLocked = false;
bool systemSuspended = false;
qint64 awayThreshold = 60;
qint64& currentTeam = SessionState::MainWindowValues().currentTeam;
bool startGuard = false;
bool lockScreenGuard = false;
int resumeRetries = 0;

// The room a window may take on the screen at the point (the primary screen
// when none is there), less its frame when the frame is known.
QSize availableClientSize(const QWidget* window, const QPoint& point)
{
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    QSize frame = window->frameGeometry().size() - window->geometry().size();
    // Before the first show the frame is not known yet: room for a title bar.
    if (frame.height() <= 0 && !(window->windowFlags() & Qt::FramelessWindowHint))
        frame = QSize(0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight));
    return screen->availableGeometry().size() - frame.expandedTo(QSize(0, 0));
}
// The first fill of a session brings the window up; later refreshes do not.
bool sessionShown = false;

// The quick keys' double-press state.
int lastQuickKey = 0;
qint64 lastQuickKeyMs = 0;

MainWindow::Clock idleSource;
MainWindow::Clock quickKeyClock;

// Windows put away by the app lock, shown again (or minimised) at unlock.
struct PutAway
{
    QPointer<QWidget> window;
    bool minimised = false;
};
QVector<PutAway> putAway;

int edition()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

int autoLockTime()
{
    UserConfig* settings = UserConfig::instance();
    return settings ? settings->GetAutoLockTime() : 0;
}

int useOnlyArimi()
{
    UserConfig* settings = UserConfig::instance();
    return settings ? settings->GetUseOnlyArimi() : 0;
}

qint64 quickKeyNow()
{
    if (quickKeyClock)
        return quickKeyClock();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

const QString kStartLogOut = QStringLiteral("MainWindow::StartLogOut");

} // namespace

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
    // The header, the heaviest part of the window and unseen before sign-in,
    // is placed once the sign-in window has painted (Start), so that the
    // program's first window does not wait for it; anything that needs it
    // earlier builds it through HeadWidget::instance.
    Zentroapi::SetEventReceiver(this);
    // The core follows the session through these, without knowing this window.
    SyncTask::SetSessionSignals(this, QMetaMethod::fromSignal(&MainWindow::sig_Login),
                                QMetaMethod::fromSignal(&MainWindow::sig_Logout));
    VorUpdater::SetSignedInCheck(&MainWindow::SignedIn);
    SetBrowserFailureNotice(&MainWindow::TellNoBrowser);
    KeptDraftOpeners::Register();
    CreateShortcuts();
    // Its frame counted once the window manager has put it round the window.
    FitWindowToScreenWhenShown(this);
    setStyleSheet(QStringLiteral("QMainWindow{border: 1px solid white;}"));
    SetMenuStyle(this);
    PixPool::Instance()->LoadEmoji();
    InitFileTypeIcons();
    GAnalyticsInitialize();

    // The desktop's session and power notices.
    platform::SessionNotifier* notifier = platform::SessionNotifier::instance();
    const bool logind = notifier->ConnectToLogind();
    WriteTraceLog(1, QStringLiteral("MainWindow::MainWindow"), "session notices [logind:%d, session:%ls]",
                  int(logind), qUtf16Printable(notifier->SessionPath()));
    connect(notifier, &platform::SessionNotifier::sig_Change, this, &MainWindow::OnSessionChange);
    InitKeyHook();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this, &MainWindow::OnSystemSessionOut,
                Qt::DirectConnection);
    connect(this, &MainWindow::sig_AppUnLock, this, [] {
        const QVector<PutAway> windows = putAway;
        putAway.clear();
        for (const PutAway& entry : windows) {
            if (!entry.window)
                continue;
            if (entry.minimised)
                entry.window->showMinimized();
            else
                entry.window->show();
        }
    });

    resize(DpiScaled(1200), DpiScaled(650));
    const QString name = applicationName();
    if (edition() == 4) {
        setWindowTitle(QStringLiteral("%1 - ver %2").arg(name, QCoreApplication::applicationVersion()));
        setMinimumHeight(DpiScaled(700));
    } else {
        setWindowTitle(name);
    }
    TrayManager::instance()->Initialize(this);
}

MainWindow::~MainWindow()
{
    // The pop-up has no parent: it goes with the window that made it.
    QuickChatWidget::DestroyInstance();
    if (Zentroapi::EventReceiver() == this)
        Zentroapi::SetEventReceiver(nullptr);
    PixPool::Release();
    TeamPool::DestroyInstance();
    platform::KeyHookLibrary& hook = platform::KeyHookLibrary::instance();
    if (hook.finalize)
        hook.finalize();
    const int nudged = platform::NudgeKeyHookProcesses(platform::KeyHookLibrary::FileName());
    WriteTraceLog(1, QStringLiteral("MainWindow::~MainWindow"), "key-hook processes nudged [%d]", nudged);
}

// ---------------------------------------------------------------- state

bool MainWindow::SignedIn()
{
    return signedIn;
}

bool MainWindow::AppLocked()
{
    return appLocked;
}

bool MainWindow::Away()
{
    return userAway;
}

bool MainWindow::SessionLocked()
{
    return sessionLocked;
}

bool MainWindow::Suspended()
{
    return systemSuspended;
}

qint64 MainWindow::AwayThreshold()
{
    return awayThreshold;
}

void MainWindow::SetAwayThreshold(qint64 seconds)
{
    awayThreshold = seconds;
}

qint64 MainWindow::CurrentTeamId()
{
    return currentTeam;
}

void MainWindow::SetCurrentTeamId(qint64 team, bool save)
{
    currentTeam = team;
    if (save) {
        if (UserConfig* settings = UserConfig::instance())
            settings->SetCurrentTeam(quint64(team));
    }
}

void MainWindow::SetIdleSecondsSource(const Clock& source)
{
    idleSource = source;
}

qint64 MainWindow::IdleSeconds()
{
    return idleSource ? idleSource() : qint64(GetSystemIdleSec_Win());
}

void MainWindow::SetQuickKeyClock(const Clock& clock)
{
    quickKeyClock = clock;
    lastQuickKey = 0;
    lastQuickKeyMs = 0;
}

void MainWindow::SetConnectionTarget(const QString& host, quint16 port)
{
    connectionHost_ = host;
    connectionPort_ = port;
}

void MainWindow::ConnectionTarget(QString* host, quint16* port) const
{
    *host = connectionHost_;
    *port = connectionPort_;
    if (connectionHost_.isEmpty() || !connectionPort_)
        Zentroapi::ServerEndpoint(ApiServer::Auth, host, port);
}

bool MainWindow::CheckServiceConnection()
{
    QString host;
    quint16 port = 0;
    ConnectionTarget(&host, &port);
    return CheckConnection(host, port);
}

// ---------------------------------------------------------------- start

void MainWindow::Start()
{
    if (startGuard)
        return;
    startGuard = true;
    WriteTraceLog(1, QStringLiteral("MainWindow::Start"), "[signedIn:%d]", int(signedIn));
    if (!signedIn) {
        firstShow_ = true;
        LoginDlg* login = LoginDlg::instance();
        login->SetLockMode(false);
        login->show();
        login->raise();
        login->activateWindow();
        if (!centralWidget())
            login->installEventFilter(this);
        StartTrayHelper();
    }
    startGuard = false;
}

void MainWindow::PlaceHeader()
{
    if (!centralWidget())
        setCentralWidget(HeadWidget::instance());
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The sign-in window's first paint: the header is built on the next turn
    // of the event loop, after the painted window has reached the screen.
    if (event->type() == QEvent::Paint && watched == LoginDlg::existingInstance()) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &MainWindow::PlaceHeader);
    }
    return QMainWindow::eventFilter(watched, event);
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
    // Once per installation, whether or not it starts; the desktop here needs
    // no helper to keep the icon visible.
    const bool started = platform::StartTrayHelper(TrayHelperProgram(), TrayHelperArguments());
    WriteTraceLog(1, QStringLiteral("MainWindow::StartTrayHelper"), "[program:%ls, started:%d]",
                  qUtf16Printable(TrayHelperProgram()), int(started));
    settings->SetPrevExecute(true);
}

void MainWindow::CreateShortcuts()
{
    auto add = [this](const QKeySequence& keys, const std::function<void()>& handler) {
        auto* action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, handler);
        addAction(action);
    };
    // Search focus and the view switch go to the part of the header that
    // holds the focus.
    add(QKeySequence(Qt::CTRL | Qt::Key_F), [] { HeadWidget::instance()->FocusSearchShortcut(); });
    add(QKeySequence(Qt::Key_Escape), [this] { OnEscapeShortcut(); });
    add(QKeySequence(Qt::Key_Backspace), [] {});
    add(QKeySequence(Qt::Key_Tab), [] { HeadWidget::instance()->SwitchViewShortcut(); });
    add(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U), [this] { OnAppUpdateCheckTimer(false); });
}

void MainWindow::OnEscapeShortcut()
{
    if (!signedIn || HeadWidget::instance()->HandleEscape())
        return;
    if (edition() == 4)
        showMinimized();
    else
        close();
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

// ---------------------------------------------------------------- window events

bool MainWindow::event(QEvent* e)
{
    if (e->type() == CustomEventNotify::EventType) {
        HandleNotifyEvent(static_cast<CustomEventNotify*>(e)->code);
    } else if (e->type() == platform::QuickKeyEvent::EventType()) {
        OnQuickKey(static_cast<platform::QuickKeyEvent*>(e)->virtualKey);
        return true;
    } else if (e->type() == QEvent::WinIdChange) {
        WriteTraceLog(1, QStringLiteral("MainWindow::event"), "%s", "QEvent::WinIdChange");
        InitKeyHook();
    }
    return QMainWindow::event(e);
}

bool MainWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    int key = 0;
    quint32 flags = 0;
    if (platform::QuickKeyMessage::Read(eventType, message, &key, &flags)) {
        // The hook library's own message: nothing else in the program reads it.
        OnQuickKey(key);
        return true;
    }
    return QMainWindow::nativeEvent(eventType, message, result);
}

void MainWindow::HandleNotifyEvent(int code)
{
    switch (code) {
    case 1:
    case 2:
        WriteTraceLog(1, QStringLiteral("MainWindow::event"), "StartLogOut(logout_network) [ne->type_:%d]",
                      code);
        StartLogOut(LogoutNetwork);
        break;
    case 3:
    case 4:
    case 5:
        // Ended by the service: the saved sign-in must not bring the session back.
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

void MainWindow::closeEvent(QCloseEvent* e)
{
    // The program goes on in the notification area; the first time a user
    // sends it there (Escape, Alt+F4, the close box) the tray says so.
    e->ignore();
    const bool shown = isVisible();
    hide();
    if (shown && signedIn && logoutReason_ == 0)
        TellOfTheTrayOnce();
}

void MainWindow::TellOfTheTrayOnce()
{
    UserConfig* settings = UserConfig::instance();
    if (!settings || settings->GetTrayNoticeShown())
        return;
    settings->SetTrayNoticeShown(true);
    const QString name = applicationName();
    TrayManager::instance()->ShowMessage(
        name,
        tr("%0 keeps running in the notification area. Click its icon to open it again; "
           "Quit in the icon's menu ends it.")
            .arg(name),
        QSystemTrayIcon::Information, 10000);
}

void MainWindow::showEvent(QShowEvent* e)
{
    PlaceHeader();
    if (!signedIn)
        return;
    if (appLocked) {
        // The lock screen stands in for the window.
        QMetaObject::invokeMethod(this, &QWidget::hide, Qt::QueuedConnection);
        return;
    }
    QMainWindow::showEvent(e);
    const bool restored = firstShow_;
    if (firstShow_) {
        firstShow_ = false;
        RestoreGeometry();
    }
    FitWindowToScreen(this);
    // The saved corner is the frame's (pos()). A native window that exists
    // but was never shown has no frame yet, and Qt would hand the window
    // manager that corner as the client's, the frame then standing a title
    // bar higher at every start; placed as the frame's, it stays put.
    if (restored && windowHandle())
        windowHandle()->setFramePosition(pos());
}

void MainWindow::RestoreGeometry()
{
    UserConfig* settings = UserConfig::instance();
    const QSize standard(DpiScaled(1200), DpiScaled(650));
    if (!settings) {
        resize(standard);
        return;
    }
    const QPoint pos = settings->GetMainWndPos();
    QSize size = standard;
    if (!pos.isNull()) {
        size = settings->GetMinimode() ? settings->GetMainWndMiniModeSize()
                                       : settings->GetMainWndDefaultModeSize();
        if (size.width() <= 0 || size.height() <= 0)
            size = standard;
        move(pos);
    }
    // A size saved on a larger screen would leave the title bar off this one.
    resize(size.boundedTo(availableClientSize(this, pos)));
    const QByteArray state = settings->GetMainWndState();
    if (!state.isEmpty()) {
        restoreState(state);
        resize(geometry().size().boundedTo(availableClientSize(this, pos)));
    }
    if (pos.isNull() && state.isEmpty())
        CenterWindowOnScreen(this, -1);
}

void MainWindow::hideEvent(QHideEvent* e)
{
    UserConfig* settings = UserConfig::instance();
    TeamPool* pool = TeamPool::instance();
    if (settings && pool->HasTeams()) {
        settings->SetMainWndState(saveState());
        settings->SetMainWndPos(pos());
        const QSize size(geometry().width(), geometry().height());
        if (settings->GetMinimode())
            settings->SetMainWndMiniModeSize(size);
        else
            settings->SetMainWndDefaultModeSize(size);
    }
    QMainWindow::hideEvent(e);
}

void MainWindow::OnTrayShowMainAction()
{
    if (busy_)
        return;
    if (!signedIn) {
        Start();
        return;
    }
    if (appLocked) {
        ShowLockScreen();
        return;
    }
    if (TeamPool::instance()->GetTeamCount() == 0)
        return;
    if (LoadingSplash* splash = LoadingSplash::existingInstance()) {
        if (splash->isVisible())
            splash->close();
    }
    // Notifications-only use has the notification panel for its window.
    if (useOnlyArimi() == 1) {
        ArimiWidget::instance()->ShowAt(0, 0);
        return;
    }
    BringWindowToFront(this, true);
}

// ---------------------------------------------------------------- sign-in

void MainWindow::CreateUserConfig(const QString& account)
{
    UserConfig::Create(account, QCoreApplication::instance());
}

void MainWindow::SetAccount(const QString& account)
{
    account_ = account;
    GAnalyticsSetUserId(HashHexText(account, QCryptographicHash::Sha256));
}

void MainWindow::CheckLockPassword(const QString& account, bool startLocked)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::CheckLockPassword"), "[startLocked:%d]", int(startLocked));
    get_enterprise_password_simple_Arg arg;
    arg.account = account;
    arg.loginFlag = startLocked;
    if (!client_->get_enterprise_password_simple(arg, this, &MainWindow::OnLockPasswordFlag))
        StartLogOut(LogoutNetwork);
}

void MainWindow::OnLockPasswordFlag(void* self, get_enterprise_password_simple_Ret* record)
{
    auto* window = static_cast<MainWindow*>(self);
    if (record->result != 0) {
        window->StartLogOut(LogoutNetwork);
        return;
    }
    const QString account = record->arg.account;
    window->CreateUserConfig(account);
    if (UserConfig* settings = UserConfig::instance()) {
        const int minutes = settings->GetAutoLockTime();
        if (!record->hasSimplePassword && minutes > 0)
            settings->SetAutoLockTime(0);
        else if (record->hasSimplePassword && minutes == 0)
            settings->SetAutoLockTime(3);
    }
    window->Login(account, record->arg.loginFlag);
}

void MainWindow::Login(const QString& account, bool startLocked)
{
    // The input mode is the desktop input method's own on this platform.
    WriteTraceLog(1, QStringLiteral("MainWindow::Login"), "[startLocked:%d]", int(startLocked));
    OnLoginSucceeded(account, startLocked);
}

void MainWindow::OnLoginSucceeded(const QString& account, bool startLocked)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnLoginSucceeded"), "[signedIn:%d]", int(signedIn));
    if (signedIn)
        return;
    PlaceHeader();
    SetAccount(account);
    CreateUserConfig(account);
    if (!QBMessengerUtil::SelectServiceMode(client_, LoginDlg::existingInstance())) {
        // No session was begun yet: back to the login window, no message.
        StartLogOut(LogoutUser);
        AfterLogOut(LogoutUser, QStringLiteral("MainWindow::OnLoginSucceeded"));
        return;
    }
    TrayManager::instance()->RetranslateMenu();
    TrayManager::instance()->ShowSwitchUserAction();
    if (edition() == 4) {
        if (LoadingSplash* splash = LoadingSplash::existingInstance())
            splash->ShowLoginProgress();
    }
    signedIn = true;
    appLocked = false;
    sessionShown = false;
    // A report of the session before was ended unheard with its requests.
    presenceInFlight_ = false;
    TrayManager::instance()->RefreshIcon();
    if (!notifyWidget_) {
        auto* notify = new NotifyWidget;
        notify->setAttribute(Qt::WA_DeleteOnClose);
        notifyWidget_ = notify;
    }
    if (startLocked && autoLockTime() > 0)
        DelayedCall::Start(10, this, [this] { OnStartAppLock(); });

    // The away threshold follows the user's setting (minutes, 0 taken as 3).
    if (UserConfig* settings = UserConfig::instance()) {
        int minutes = settings->GetSystemIdleCheckMin();
        if (minutes <= 0) {
            minutes = 3;
            settings->SetSystemIdleCheckMin(minutes);
        }
        awayThreshold = qint64(minutes) * 60 - 1;
    }
    AppConfig* config = AppConfig::instance();
    StartActivityTimer();
    RestartTimer(presenceTimer_, config ? config->presenceInterval : 600000);
    RestartTimer(noticeTimer_, config ? config->noticeInterval : 60000);
    StartAppUpdateCheckTimer();

    awaySince_ = QDateTime();
    userAway = false;
    SetUserActive(false);
    CheckUserActivity();

    // An editor the last forced sign-out let go but left open asks again.
    DraftGuard::HoldAgainWhereShown();
    HeadWidget* head = HeadWidget::instance();
    head->UpdateMenuPermissions();
    head->StartSession();
    // Whether new notes show a toast; unknown (-1) until the answer.
    RequestUserAlert();
    RefreshMyTeams();

    if (LoginDlg* login = LoginDlg::existingInstance())
        login->hide();
    QuickChatWidget::instance();
    StartP2PListener();
    emit sig_Login();
}

void MainWindow::StartP2PListener()
{
    const AppConfig* config = AppConfig::instance();
    int builtIn = config ? config->p2pPort : 0;
    // The test runner sets 0 here: test programs run side by side and none
    // may take a fixed port or reach another one's listener.
    bool fromEnvironment = false;
    const int environmentPort = qEnvironmentVariableIntValue("ZENTRO_P2P_PORT", &fromEnvironment);
    if (fromEnvironment)
        builtIn = environmentPort;
    QString address;
    int listenPort = builtIn;
    int peerPort = builtIn;
    if (GlobalConfig* settings = GlobalConfig::instance()) {
        address = settings->value(QStringLiteral("Option/P2PListenAddress")).toString();
        listenPort = settings->value(QStringLiteral("Option/P2PListenPort"), builtIn).toInt();
        peerPort = settings->value(QStringLiteral("Option/P2PPeerPort"), builtIn).toInt();
    }
    P2P_SessionWidget* sessions = P2P_SessionWidget::instance();
    const QHostAddress listenAddress(address);
    if (!address.isEmpty() && !listenAddress.isNull())
        sessions->SetListenAddress(listenAddress);
    sessions->SetPeerPort(peerPort);
    // Port 0 turns the listener off: transfers still go out and through the relay.
    if (listenPort > 0 && listenPort <= 65535)
        sessions->SocketListen(listenPort);
}

void MainWindow::RefreshMyTeams()
{
    if (!signedIn)
        return;
    RequestOrganogram();
}

void MainWindow::RequestOrganogram()
{
    if (!signedIn)
        return;
    // Only the QB edition asks for its organogram first, before it holds any
    // team: which one depends on whether the user is regular staff, so it
    // waits for the user's own record.
    if (edition() != 4 || TeamPool::instance()->HasTeams()) {
        RequestMyTeams();
        return;
    }
    const QString name = QStringLiteral("MainWindow::RequestOrganogram");
    const user_extra* extra = HeadWidget::instance()->MyProfileInfo();
    if (!extra || !extra->loaded) {
        WriteTraceLog(2, name, "%s", "waits for the user's record");
        return;
    }
    if (organogramPending_)
        return;
    get_enterprise_organogram_Arg arg;
    arg.organogramType = extra->regularUser ? 0 : 1;
    organogramPending_ = client_ && client_->get_enterprise_organogram(arg, this, &MainWindow::OnOrganogram);
    WriteTraceLog(1, name, "[type:%d, sent:%d]", arg.organogramType, int(organogramPending_));
    if (!organogramPending_)
        StartLogOut(LogoutNetwork);
}

void MainWindow::OnOrganogram(void* self, get_enterprise_organogram_Ret* record)
{
    auto* window = static_cast<MainWindow*>(self);
    // An answer the ended session asked for is not this session's.
    if (!window->organogramPending_)
        return;
    window->organogramPending_ = false;
    WriteTraceLog(1, QStringLiteral("MainWindow::OnOrganogram"), "[result:%d, contractor:%d, regular:%d]",
                  record->result, int(record->contractor.size()), int(record->regular.size()));
    if (!signedIn)
        return;
    if (record->result != 0) {
        window->StartLogOut(LogoutNetwork);
        return;
    }
    QBMessengerUtil::SetOrganogramInfos(record->is_filter_regular, record->contractor, record->regular);
    window->RequestMyTeams();
}

void MainWindow::StartEditionViews()
{
    HeadWidget::instance()->InitCustomerButtons();
    AppConfig* config = AppConfig::instance();
    if (config && config->customType == 2 && config->CustomData())
        config->CustomData()->StartSync();
}

void MainWindow::RequestMyTeams()
{
    if (!signedIn)
        return;
    QPointer<MainWindow> self(this);
    QVector<team_info> before;
    TeamPool::instance()->GetTeams(before);
    // The organisation cache fetches the teams, their plans and members.
    const bool sent = TeamPool::instance()->LoadMyTeams([self, before](bool ok) {
        if (!self || !signedIn)
            return;
        TeamPool* pool = TeamPool::instance();
        WriteTraceLog(1, QStringLiteral("MainWindow::RequestMyTeams"), "[ok:%d, teams:%d]", int(ok),
                      pool->GetTeamCount());
        // The teams the answer no longer lists: the cache dropped them, the
        // views follow before the current team is chosen again.
        for (const team_info& team : before) {
            if (!pool->HasTeam(quint64(team.index)))
                self->ForgetTeam(team.index);
        }
        qint64 team = 0;
        if (pool->HasTeams()) {
            UserConfig* settings = UserConfig::instance();
            const quint64 saved = settings ? settings->GetCurrentTeam() : 0;
            if (saved && pool->HasTeam(saved)) {
                team = qint64(saved);
            } else {
                QVector<team_info> teams;
                pool->GetTeams(teams);
                team = teams.isEmpty() ? 0 : teams.first().index;
            }
        }
        SetCurrentTeamId(team, true);
        if (self->notifyWidget_)
            self->notifyWidget_->ReloadList();
        self->ShowCurrentTeam(team);
        if (team != 0)
            self->StartEditionViews();
        self->PromptMakeTeam();
        if (pool->HasTeams() && !sessionShown) {
            sessionShown = true;
            self->HandleCommandUrl();
            self->OnTrayShowMainAction();
            QBMessengerUtil::CheckExpiredAccount(self->client_, self);
            if (signedIn && !appLocked) {
                self->ReopenKeptDrafts();
                self->GetZentroNotice();
                QBMessengerUtil::RequestPopupNotice(self->client_, self);
            }
        }
    });
    if (!sent) {
        WriteTraceLog(1, QStringLiteral("MainWindow::RequestMyTeams"), "%s", "StartLogOut(logout_network)");
        StartLogOut(LogoutNetwork);
    }
}

void MainWindow::SwitchTeam(qint64 team)
{
    if (team == currentTeam || !signedIn || !TeamPool::instance()->HasTeam(quint64(team)))
        return;
    WriteTraceLog(1, QStringLiteral("MainWindow::SwitchTeam"), "[team:%lld]", team);
    DepartmentDlg* panel = DepartmentDlg::Existing();
    if (panel)
        panel->SaveFavorites(true);
    SetCurrentTeamId(team, true);
    if (notifyWidget_)
        notifyWidget_->ReloadList();
    if (QuickChatWidget* quickChat = QuickChatWidget::existingInstance())
        quickChat->HideAndReset();
    HeadWidget* head = HeadWidget::instance();
    CloseModalAbove(head);
    head->RequestMyUser();
    // The panes and the group list show the new team's posts and groups.
    head->RequestFeedGroups(0);
    head->ResetFeedPanes();
    head->ShowNewsFeed(false);
    ShowCurrentTeam(team);
}

void MainWindow::ForgetTeam(qint64 team)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::ForgetTeam"), "[team:%lld]", team);
    TeamPool::instance()->RemoveTeam(quint64(team));
    HeadWidget* head = HeadWidget::instance();
    head->RemoveMyTeamRecord(team);
    head->RemoveFeedGroupEntry(team);
    head->RemoveTeamFromPanes(team);
    head->UpdateTeamLinkMenu();
    // Last the rooms: the team's chat windows close with them.
    if (RoomListDlg* rooms = head->GetRoomListDlg())
        rooms->RemoveTeam(team);
}

void MainWindow::RemoveTeam(qint64 team)
{
    if (team == 0 || !TeamPool::instance()->HasTeam(quint64(team)))
        return;
    ForgetTeam(team);
    TeamPool* pool = TeamPool::instance();
    if (team == currentTeam) {
        if (!pool->HasTeams()) {
            SetCurrentTeamId(0, true);
            PromptMakeTeam();
        } else {
            QVector<team_info> teams;
            pool->GetTeams(teams);
            SwitchTeam(teams.first().index);
        }
    } else if (DepartmentDlg* panel = DepartmentDlg::Existing()) {
        panel->ReloadTree(currentTeam);
    }
    OnUpdateNewsCount();
}

void MainWindow::RefreshTeam(qint64 team)
{
    if (!signedIn || team == 0)
        return;
    QPointer<MainWindow> self(this);
    TeamPool::instance()->LoadTeam(quint64(team), [self, team](bool ok) {
        if (!self || !signedIn || !ok)
            return;
        HeadWidget* head = HeadWidget::instance();
        if (team == currentTeam) {
            QBMessengerUtil::InitRelatedInfos();
            if (DepartmentDlg* panel = DepartmentDlg::Existing())
                panel->ReloadTree(team);
            self->StartEditionViews();
            self->HandleCommandUrl();
            self->OnTrayShowMainAction();
            QBMessengerUtil::CheckExpiredAccount(self->client_, self);
            if (signedIn && !appLocked) {
                self->GetZentroNotice();
                QBMessengerUtil::RequestPopupNotice(self->client_, self);
            }
        }
        // Names, pictures and presence may have changed.
        head->RepaintTitle();
        if (RoomListDlg* rooms = head->GetRoomListDlg()) {
            rooms->RefreshRoomRows();
            rooms->RefreshOpenChats();
        }
        self->RefreshPresenceViews();
    });
}

void MainWindow::ApplyMembersChange(int type, qint64 team, const QVector<qint64>& users)
{
    TeamPool* pool = TeamPool::instance();
    if (type == EventType::UserApproval) {
        get_team_users_Arg arg;
        arg.teamIndex = team;
        arg.userIndexes = users;
        if (!client_ || !client_->get_team_users(arg, this, &MainWindow::OnJoinedUsers))
            WriteTraceLog(1, QStringLiteral("MainWindow::ApplyMembersChange"), "%s", "not sent");
        return;
    }
    // Exit and block: the colleagues stay known under their new state.
    const QString state = type == EventType::UserExit ? QStringLiteral("exit") : QStringLiteral("block");
    for (qint64 user : users) {
        const user_info* record = pool->FindUser(quint64(team), quint64(user), 0);
        if (!record)
            continue;
        user_info changed = *record;
        changed.status = state;
        pool->AddUser(changed);
    }
    if (team == currentTeam) {
        if (DepartmentDlg* panel = DepartmentDlg::Existing())
            panel->ReloadTree(team);
    }
    if (RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg())
        rooms->RefreshRoomRows();
}

void MainWindow::OnJoinedUsers(void* self, get_team_users_Ret* record)
{
    if (!signedIn || record->result != 0)
        return;
    TeamPool* pool = TeamPool::instance();
    const qint64 team = record->arg.teamIndex;
    for (user_info user : record->users) {
        user.teamIndex = team;
        pool->AddUser(user);
        pool->SetUserStatus(quint64(team), quint64(user.index), user.pc_status, user.mobile_status);
    }
    HeadWidget* head = HeadWidget::instance();
    if (!record->users.isEmpty())
        emit head->sig_ProfileChanged(record->users);
    if (team == currentTeam) {
        if (DepartmentDlg* panel = DepartmentDlg::Existing())
            panel->ReloadTree(team);
    }
    static_cast<MainWindow*>(self)->RefreshPresenceViews();
}

void MainWindow::ShowCurrentTeam(qint64 team)
{
    // What the QB edition's trees may show follows the team shown.
    QBMessengerUtil::InitRelatedInfos();
    if (DepartmentDlg* panel = DepartmentDlg::Existing())
        panel->ReloadTree(team);
    HeadWidget* head = HeadWidget::instance();
    // The list holds every team's rooms: it shows this team's with their
    // totals, no reload. The first team of a session loads them.
    if (RoomListDlg* rooms = head->GetRoomListDlg()) {
        rooms->EnsureRoomsLoaded();
        rooms->AfterRoomsLoaded(team);
    }
    head->UpdateTeamLinkMenu();
    head->UpdateProfileTooltip();
    head->RepaintTitle();
    RequestAllNews();
}

void MainWindow::RequestAllNews()
{
    QVector<team_info> teams;
    TeamPool::instance()->GetTeams(teams);
    get_news_team_Arg arg;
    arg.categories = 245; // rooms, feed notices, notes, votes, to-dos and schedules
    for (const team_info& team : teams)
        arg.teams << qint64(team.index);
    if (!client_ || !client_->get_news_team(arg, this, &MainWindow::OnAllNews))
        WriteTraceLog(1, QStringLiteral("MainWindow::RequestAllNews"), "%s", "not sent");
}

void MainWindow::OnAllNews(void* self, get_news_team_Ret* record)
{
    if (record->result != 0)
        return;
    TeamPool* pool = TeamPool::instance();
    // Once the room list holds every room it keeps the chat totals from the
    // rooms' own counts, which events keep current; the counter asked
    // earlier may have been counted before the last message.
    RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
    const bool roomsCounted = rooms && rooms->RoomsLoaded();
    for (const news_team_info& badge : qAsConst(record->badges)) {
        const quint64 team = quint64(badge.team);
        if (!pool->HasTeam(team))
            continue;
        if (!roomsCounted)
            pool->SetRoomUnreadCount(team, int(badge.chat));
        pool->SetInformFeedUnreadCount(team, int(badge.informfeed));
        pool->SetNoteUnreadCount(team, int(badge.note));
        pool->SetVoteUnreadCount(team, int(badge.vote));
        pool->SetTodoUnreadCount(team, int(badge.todo));
        pool->SetScheduleUnreadCount(team, int(badge.schedule));
    }
    static_cast<MainWindow*>(self)->OnUpdateNewsCount();
}

void MainWindow::RequestFeedNews(qint64 team)
{
    RequestNews(team, 4);
}
void MainWindow::RequestNoteNews(qint64 team)
{
    RequestNews(team, 16);
}
void MainWindow::RequestVoteNews(qint64 team)
{
    RequestNews(team, 32);
}
void MainWindow::RequestTodoNews(qint64 team)
{
    RequestNews(team, 64);
}
void MainWindow::RequestScheduleNews(qint64 team)
{
    RequestNews(team, 128);
}

void MainWindow::RequestNews(qint64 team, int category)
{
    if (team == 0 || !client_)
        return;
    newsGate_.Ask({ team, category });
}

bool MainWindow::SendNews(qint64 team, int category)
{
    get_news_Arg arg;
    arg.team = team;
    arg.categories = category;
    return client_->get_news(arg, this, &MainWindow::OnNews);
}

void MainWindow::OnNews(void* self, get_news_Ret* record)
{
    static_cast<MainWindow*>(self)->newsGate_.Done({ record->arg.team, record->arg.categories });
    if (record->result != 0)
        return;
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(record->arg.team);
    switch (record->arg.categories) {
    case 4:
        pool->SetInformFeedUnreadCount(team, int(record->informfeed));
        break;
    case 16:
        pool->SetNoteUnreadCount(team, int(record->note));
        break;
    case 32:
        pool->SetVoteUnreadCount(team, int(record->vote));
        break;
    case 64:
        pool->SetTodoUnreadCount(team, int(record->todo));
        break;
    case 128:
        pool->SetScheduleUnreadCount(team, int(record->schedule));
        break;
    default:
        return;
    }
    static_cast<MainWindow*>(self)->OnUpdateNewsCount();
}

void MainWindow::PromptMakeTeam()
{
    if (!signedIn || TeamPool::instance()->GetTeamCount() > 0)
        return;
    if (edition() != 0) {
        logoutReason_ = LogoutAccountDropped;
        DelayedCall::Start(100, this, [this] { OnStartLogOut(); });
        return;
    }
    if (appLocked)
        return;
    hide();
    const int answer = MsgBox::QuestionWithButtonTexts(nullptr, applicationName(),
                                                       tr("If you do not create the team,\nthen you can not "
                                                          "use %1.\nDo you want terminate this application?")
                                                           .arg(applicationName()),
                                                       tr("Make Team"), tr("Terminate"), true);
    if (answer == QMessageBox::Yes) {
        AppConfig* config = AppConfig::instance();
        if (config && !config->MakeTeamPageUrl().isEmpty())
            OpenUrl(config->MakeTeamPageUrl());
    } else if (answer == QMessageBox::No) {
        StartLogOut(LogoutQuit);
    }
}

// ---------------------------------------------------------------- app lock

void MainWindow::RequestAppLock()
{
    DelayedCall::Start(10, this, [this] { OnStartAppLock(); });
}

void MainWindow::OnStartAppLock()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnStartAppLock"), "[signedIn:%d, locked:%d]", int(signedIn),
                  int(appLocked));
    struct BusyScope
    {
        bool& flag;
        ~BusyScope() { flag = false; }
    } scope { busy_ };
    busy_ = true;
    if (!signedIn)
        return;
    appLocked = true;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        DelayedCall::Start(100, this, [this] { OnStartAppLock(); });
        return;
    }
    LoginDlg* login = LoginDlg::existingInstance();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The tray icon stays: on X its picture is a top-level window of its
        // own, and the tray host gives a hidden one's slot away.
        if (!w->isWindow() || !w->isVisible() || w->isModal() || w == this || w == login
            || TrayManager::IsTrayIconWindow(w))
            continue;
        // Chat windows come back minimised, so a locked conversation does not
        // jump up at unlock.
        putAway.push_back({ w, qobject_cast<ChattingDlg*>(w) != nullptr });
        w->hide();
    }
    emit sig_AppLock();
    HeadWidget::instance()->UpdateMenuPermissions();
    hide();
    ShowLockScreen();
}

void MainWindow::ShowLockScreen()
{
    if (lockScreenGuard || !signedIn)
        return;
    lockScreenGuard = true;
    appLocked = true;
    TrayManager::instance()->RefreshIcon();
    LoginDlg* login = LoginDlg::instance();
    if (!login->isVisible())
        CenterWindowOnScreen(login, -1);
    login->SetLockMode(true);
    hide();
    // A minimised lock screen would stay minimised through show(), raise()
    // and activation, and a frameless window has no button to restore it:
    // the user would be left without any window.
    BringWindowToFront(login, true);
    lockScreenGuard = false;
}

void MainWindow::EndAppLock()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::EndAppLock"), "[appLocked:%d]", int(appLocked));
    appLocked = false;
    TrayManager::instance()->RefreshIcon();
    if (LoginDlg* login = LoginDlg::existingInstance())
        login->hide();
    HeadWidget::instance()->UpdateMenuPermissions();
    emit sig_AppUnLock();
    OnTrayShowMainAction();
    HandleCommandUrl();
    SetUserActive(false);
    CheckUserActivity();
    PromptMakeTeam();
    if (signedIn && !appLocked)
        GetZentroNotice();
}

// ---------------------------------------------------------------- quick keys

QVector<int> MainWindow::QuickKeys(int edition)
{
    return { 20, edition == 3 ? 18 : 19 };
}

bool MainWindow::IsDoublePress(qint64 deltaMs)
{
    // 51 to 249 ms, one unsigned comparison as the hook's timing has it.
    return quint64(deltaMs - 51) <= 198u;
}

void MainWindow::InitKeyHook()
{
    const QString name = QStringLiteral("MainWindow::InitKeyHook");
    platform::KeyHookLibrary& hook = platform::KeyHookLibrary::instance();
    if (!hook.Tried()) {
        hook.Load(QCoreApplication::applicationDirPath());
        WriteTraceLog(1, name, "KeyHook [%d,%d,%d,%d]", int(hook.initialize || hook.finalize || hook.setKey),
                      int(hook.initialize != nullptr), int(hook.finalize != nullptr),
                      int(hook.setKey != nullptr));
        if (!hook.initialize || !hook.setKey)
            WriteTraceLog(1, name, "the key-hook library is not available (%ls: %ls): quick keys are off",
                          qUtf16Printable(hook.Path()), qUtf16Printable(hook.Error()));
    }
    // The hook's target is the window's native handle, made when the window
    // is first shown (a WinIdChange then calls again); an X window only.
    if (hook.initialize && internalWinId() && platform::QuickKeyMessage::Available()) {
        const int hooked = hook.initialize(quintptr(internalWinId()));
        WriteTraceLog(1, name, "KeyHook_Initialize [%d]", hooked);
    }
    if (hook.setKey) {
        const QVector<int> keys = QuickKeys(edition());
        const platform::KeyList list { keys.constData(), keys.constData() + keys.size(),
                                       keys.constData() + keys.size() };
        hook.setKey(&list);
    }
}

void MainWindow::OnQuickKey(int virtualKey)
{
    if (!signedIn)
        return;
    WriteTraceLog(2, QStringLiteral("MainWindow::OnQuickKey"), "WM_USER_QUICK_KEY [%d]", virtualKey);
    const qint64 now = quickKeyNow();
    const bool twice = virtualKey == lastQuickKey && IsDoublePress(now - lastQuickKeyMs);
    lastQuickKey = virtualKey;
    lastQuickKeyMs = now;
    if (!twice)
        return;
    UserConfig* settings = UserConfig::instance();
    if (!settings)
        return;
    if (virtualKey == 20) {
        if (!appLocked && settings->GetEnableQuickChat() && useOnlyArimi() <= 0)
            ShowQuickChat();
    } else if (virtualKey == 19 || virtualKey == 18) {
        if (settings->GetEnableQuickMain())
            OnTrayShowMainAction();
    }
}

// ---------------------------------------------------------------- session and power

void MainWindow::OnSessionChange(int change)
{
    const QString name = QStringLiteral("MainWindow::OnSessionChange");
    WriteTraceLog(1, name, "[change:%d, signedIn:%d]", change, int(signedIn));
    switch (change) {
    case platform::SessionNotifier::SessionLock:
        sessionLocked = true;
        if (signedIn) {
            if (!appLocked && autoLockTime() > 0)
                DelayedCall::Start(3000, this, [this] { OnStartAppLock(); });
            CheckUserActivity();
        }
        break;
    case platform::SessionNotifier::SessionUnlock:
        sessionLocked = false;
        if (signedIn) {
            // The program stays locked after the desktop is unlocked.
            if (!appLocked && autoLockTime() > 0)
                DelayedCall::Start(100, this, [this] { OnStartAppLock(); });
            CheckUserActivity();
        }
        break;
    case platform::SessionNotifier::Suspend:
        OnSystemSuspend();
        break;
    case platform::SessionNotifier::Resume:
        OnSystemResume();
        break;
    default:
        break;
    }
}

void MainWindow::OnSystemSuspend()
{
    systemSuspended = true;
    if (!signedIn)
        return;
    Zentroapi::SetSuspended(true);
    if (!appLocked && UserConfig::instance() && autoLockTime() > 0)
        OnStartAppLock();
    // The away report leaves from the main loop as soon as this returns.
    // No loop of its own and no sleep here: a nested loop could run a
    // logout or a second notice under this call, and a sleeping GUI thread
    // would hold the report back instead of sending it.
    CheckUserActivity();
    AppConfig* config = AppConfig::instance();
    if (config && config->customType == 2 && config->CustomData())
        config->CustomData()->CloseSocket();
}

void MainWindow::OnSystemResume()
{
    systemSuspended = false;
    if (signedIn && Zentroapi::Suspended()) {
        CheckUserActivity();
        Zentroapi::SetSuspended(false);
        DelayedCall::Start(1000, this, [this] { OnResumeRefresh(); });
        AppConfig* config = AppConfig::instance();
        if (config && config->customType == 2 && config->CustomData())
            config->CustomData()->Refresh();
    }
}

int MainWindow::ResumeRetryCount() const
{
    return resumeRetries;
}

void MainWindow::OnResumeRefresh()
{
    const QString name = QStringLiteral("MainWindow::OnResumeRefresh");
    WriteTraceLog(1, name, "login:%d", int(signedIn));
    if (!signedIn) {
        Zentroapi::SetSuspended(false);
        return;
    }
    if (resumeRetries <= 10) {
        if (CheckServiceConnection()) {
            resumeRetries = 0;
            Refresh();
        } else {
            ++resumeRetries;
            WriteTraceLog(1, name, "CheckConnection false [tryCount:%d]", resumeRetries);
            DelayedCall::Start(1000, this, [this] { OnResumeRefresh(); });
        }
        return;
    }
    resumeRetries = 0;
    Zentroapi::SetSuspended(false);
    WriteTraceLog(1, name, "%s", "StartLogOut(logout_network)");
    StartLogOut(LogoutNetwork);
}

void MainWindow::OnSystemSessionOut(QSessionManager& manager)
{
    auto quoted = [](const QStringList& parts) {
        QStringList out;
        for (const QString& p : parts)
            out << QStringLiteral("(%1)").arg(p);
        return out.join(QString());
    };
    WriteTraceLog(1, QStringLiteral("MainWindow::OnSystemSessionOut"),
                  "[id:%ls, key:%ls, Interaction:%d, ErrorInteraction:%d, hint:%d, phase2:%d, restarts:%ls, "
                  "discards:%ls]",
                  qUtf16Printable(manager.sessionId()), qUtf16Printable(manager.sessionKey()),
                  int(manager.allowsInteraction()), int(manager.allowsErrorInteraction()),
                  int(manager.restartHint()), int(manager.isPhase2()),
                  qUtf16Printable(quoted(manager.restartCommand())),
                  qUtf16Printable(quoted(manager.discardCommand())));
    // The session manager waits for this call: the logout report gets up
    // to two seconds before it returns.
    QEventLoop loop;
    connect(this, &MainWindow::sig_LogoutApiComplete, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    QuitForTheSystem();
    loop.exec();
}

void MainWindow::QuitOnTerminationSignals()
{
    platform::TerminationSignals* terminations = platform::TerminationSignals::instance();
    if (!terminations)
        return;
    connect(terminations, &platform::TerminationSignals::sig_Terminate, this,
            &MainWindow::OnTerminationSignal, Qt::UniqueConnection);
    // One that came before the window was there.
    if (const int early = terminations->Received())
        QTimer::singleShot(0, this, [this, early] { OnTerminationSignal(early); });
}

void MainWindow::OnTerminationSignal(int signalNumber)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnTerminationSignal"), "[signal:%d, again:%d]", signalNumber,
                  int(endingForTheSystem_));
    // Nothing waits for this call: the quit runs on from the event loop.
    QuitForTheSystem();
}

void MainWindow::QuitForTheSystem()
{
    // Once: a second request while the first is under way changes nothing.
    if (endingForTheSystem_)
        return;
    endingForTheSystem_ = true;
    // The quit of the tray menu: chat windows close as at their own close
    // (their pending sends handled there), the session is ended, settings
    // are written and the program ends through its event loop.
    StartLogOut(LogoutQuit);
    close();
}

// ---------------------------------------------------------------- logout

QString MainWindow::LogoutMessage(int reason, int idleTimeoutMinutes)
{
    switch (reason) {
    case LogoutNetwork:
        return tr("You are disconnected.\nCheck internet connection.");
    case LogoutPasswordChanged:
        return tr("Your password has been changed. Retry login.");
    case LogoutOtherPc:
        return tr("You have been signed out of another PC and forcibly logged out.");
    case LogoutTokenExpired:
        return tr("Session is expired. Retry login.");
    case LogoutAccountDropped:
        return edition() == 4
            ? tr("This personal number does not exist or has been deleted.\nPlease check and re-enter.")
            : tr("Session is dropped. logout.");
    case LogoutIdle: {
        const int hours = idleTimeoutMinutes < 1 ? 0 : idleTimeoutMinutes / 60;
        const int minutes = idleTimeoutMinutes < 1 ? 0 : idleTimeoutMinutes % 60;
        if (minutes == 0)
            return tr("%1 has been logged out after not using the system for %2 hours.")
                .arg(applicationName())
                .arg(hours);
        return tr("%1 has been logged out after not using the system for %2 hours %3 minutes.")
            .arg(applicationName())
            .arg(hours)
            .arg(minutes);
    }
    default:
        return QString();
    }
}

void MainWindow::PostLogOut(int reason)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::PostLogOut"), "reason:%d", reason);
    // The end of a sign-out already under way (its message, the sign-in
    // window) is not taken over by a later request; quitting still quits.
    if (endPending_ && !signedIn && reason != LogoutQuit)
        return;
    logoutReason_ = reason;
    DelayedCall::Start(100, this, [this] { OnStartLogOut(); });
}

void MainWindow::OnStartLogOut()
{
    if (logoutReason_ != 0)
        StartLogOut(logoutReason_);
}

void MainWindow::StartLogOut(int reason)
{
    struct BusyScope
    {
        bool& flag;
        ~BusyScope() { flag = false; }
    } scope { busy_ };
    if (endPending_ && !signedIn && reason != LogoutQuit) {
        WriteTraceLog(1, kStartLogOut, "[reason:%d] the sign-out under way ends first", reason);
        return;
    }
    logoutReason_ = reason;
    lastLogoutReason_ = reason;
    WriteTraceLog(1, kStartLogOut, "[reason:%d]", reason);
    busy_ = true;
    // What the user chose to keep was asked about before a sign-out they
    // asked for; one the session forces keeps what the editors hold for the
    // next sign-in of the account, then closes them unasked.
    if (signedIn && SignsOutByItself(reason))
        KeepDrafts();
    DraftGuard::ReleaseAll();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        DelayedCall::Start(100, this, [this] { OnStartLogOut(); });
        return;
    }
    if (reason != LogoutQuit) {
        if (LoginDlg* login = LoginDlg::existingInstance())
            login->LeaveLockMode();
    }
    if (signedIn) {
        ClearSession();
        if (!CheckServiceConnection()) {
            AfterLogOut(reason, kStartLogOut);
            return;
        }
        put_events_Arg arg;
        arg.state = 0;
        client_->put_events(arg, this, &MainWindow::OnPutEvents);
        endPending_ = true;
        DelayedCall::Start(2000, this, [this] { OnAfterLogOut(); });
        return;
    }
    // Nothing is in progress without a session: the reason is only recorded.
    logoutReason_ = 0;
    if (reason == LogoutQuit) {
        ClearSession();
        QuitApplication();
    }
}

bool MainWindow::SignsOutByItself(int reason)
{
    return reason != LogoutQuit && reason != LogoutUser && reason != LogoutModeSwitch;
}

void MainWindow::KeepDrafts()
{
    UserConfig* settings = UserConfig::instance();
    const QJsonArray drafts = KeptDrafts::Collect();
    if (drafts.isEmpty() || !settings)
        return;
    // A file that cannot be written (a full disk) leaves them in memory, for
    // a sign-in of the account while the program runs.
    if (!KeptDrafts::Append(settings->KeptDraftsFile(), drafts)) {
        if (unwrittenDraftsAccount_ != account_)
            unwrittenDrafts_ = QJsonArray();
        unwrittenDraftsAccount_ = account_;
        unwrittenDrafts_ = KeptDrafts::Joined(unwrittenDrafts_, drafts);
    }
    draftsKept_ = true;
}

void MainWindow::ReopenKeptDrafts()
{
    UserConfig* settings = UserConfig::instance();
    if (!settings)
        return;
    const QString file = settings->KeptDraftsFile();
    QString error;
    QJsonArray drafts = KeptDrafts::Take(file, &error);
    if (unwrittenDraftsAccount_ == account_) {
        drafts = KeptDrafts::Joined(drafts, unwrittenDrafts_);
        unwrittenDrafts_ = QJsonArray();
        unwrittenDraftsAccount_.clear();
    }
    // What cannot be opened now (its team gone) waits for a later sign-in.
    KeptDrafts::Append(file, KeptDrafts::Reopen(drafts, nullptr, [file](const QJsonArray& left) {
                           KeptDrafts::Append(file, left);
                       }));
    if (!error.isEmpty())
        MsgBox::Information(this, applicationName(), error, QMessageBox::Ok);
}

void MainWindow::ClearSession()
{
    if (!signedIn)
        return;
    WriteTraceLog(1, QStringLiteral("MainWindow::ClearSession"), "%s", "");
    QBMessengerUtil::EndSession();
    awaySince_ = QDateTime();
    signedIn = false;
    userAway = false;
    SetUserActive(false);
    appLocked = false;
    organogramPending_ = false;
    putAway.clear();
    if (notifyWidget_)
        notifyWidget_->ForceClose();
    notifyWidget_ = nullptr;
    hide();
    QuickChatWidget::DestroyInstance();
    // Every transfer ends; a sender's relay is deleted at the service.
    P2P_SessionWidget::DestroyInstance();
    SetAccount(QString());
    StopTimer(activityTimer_);
    StopTimer(presenceTimer_);
    StopTimer(updateCheckTimer_);
    GAnalyticsEndSession();
    if (DepartmentDlg* panel = DepartmentDlg::Existing())
        panel->ClearTree();
    TeamPool::instance()->ClearAll();
    SetCurrentTeamId(0, false);
    HeadWidget* head = HeadWidget::instance();
    head->EndSession();
    head->UpdateMenuPermissions();
    GroupInfoCache::instance()->Clear();
    NotificationCenter* toasts = NotificationCenter::instance();
    toasts->closeArimiNotify();
    // The next account starts with a panel of its own.
    ArimiWidget::DestroyInstance();
    toasts->closeAllTodoRemindNotify();
    toasts->closeAllVoteRemindNotify();
    // The session's other toasts (schedule reminders, event toasts) go too.
    toasts->closeAllNotify();
    emit sig_Logout();
}

void MainWindow::OnAfterLogOut()
{
    if (logoutReason_ != 0)
        AfterLogOut(logoutReason_, QStringLiteral("OnAfterLogOut"));
}

void MainWindow::AfterLogOut(int reason, const QString& caller)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::AfterLogOut"), "from %ls [reason:%d]",
                  qUtf16Printable(caller), reason);
    logoutReason_ = 0;
    endPending_ = false;
    if (reason == LogoutQuit) {
        QuitWhenSendsAreDone();
        return;
    }
    // A session begun in the meantime keeps its tokens and its window.
    if (signedIn)
        return;
    Zentroapi::ClearSession();
    client_->CancelAllRequests();
    newsGate_.Clear();
    Start();
    QString message = LogoutMessage(reason, GetEdgeConfig().login_session_timeout);
    if (draftsKept_) {
        draftsKept_ = false;
        const QString kept = tr("What you were writing has been kept and will open again when you sign in.");
        message = message.isEmpty() ? kept : message + QStringLiteral("\n\n") + kept;
    }
    // The service out of reach: the sign-in window watches for its return.
    if (reason == LogoutNetwork) {
        if (LoginDlg* login = LoginDlg::existingInstance())
            login->WaitForService();
    }
    if (!message.isEmpty()) {
        LoginDlg* login = LoginDlg::existingInstance();
        QWidget* parent = login && login->isVisible() ? login : nullptr;
        MsgBox::Information(parent, applicationName(), message, QMessageBox::Ok);
    }
    if (reason == LogoutModeSwitch) {
        if (LoginDlg* login = LoginDlg::existingInstance())
            login->TryAutoLogin();
    }
}

bool MainWindow::CheckConnection(const QString& host, quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(host, port, QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!socket.waitForConnected(5000)) {
        WriteTraceLog(1, QStringLiteral("MainWindow::CheckConnection"), "[ERROR]connectToHost [%d]",
                      int(socket.error()));
        return false;
    }
    localAddress_ = socket.localAddress().toString();
    Zentroapi::SetLocalAddress(localAddress_);
    socket.close();
    return true;
}

NotifyWidget* MainWindow::GetNotifyWidget() const
{
    return notifyWidget_.data();
}

// ---------------------------------------------------------------- event channel requests

void MainWindow::Refresh()
{
    if (!signedIn)
        return;
    RefreshMyTeams();
}

void MainWindow::OnEventRefresh()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnEventRefresh"), "login:%d", int(signedIn));
    if (signedIn)
        Refresh();
}

void MainWindow::OnToken()
{
    const QString name = QStringLiteral("MainWindow::OnToken");
    WriteTraceLog(1, name, "login:%d", int(signedIn));
    if (!signedIn)
        return;
    post_token_refresh_Arg arg;
    arg.refresh_token = Zentroapi::RefreshToken();
    if (!client_->post_token_refresh(arg, this, &MainWindow::OnTokenRefreshed))
        WriteTraceLog(1, name, "[ERROR] post token failed (refresh token [%d])",
                      int(arg.refresh_token.size()));
}

void MainWindow::OnTokenRefreshed(void* self, post_token_refresh_Ret* record)
{
    auto* window = static_cast<MainWindow*>(self);
    // The reply's parser has stored the new tokens the event channel polls with.
    if (record->result == 0 && !Zentroapi::AccessToken().isEmpty()) {
        window->ReportPresence(IsUserActive() ? 1 : 0);
        return;
    }
    WriteTraceLog(1, QStringLiteral("MainWindow::OnTokenRefreshed"), "[ERROR] GET TOKEN [result:%d]",
                  record->result);
    // A refresh that never reached the service says nothing of the token:
    // the saved sign-in stays and the session goes on. A call cut off after
    // its retry ends it as the service out of reach; otherwise the next
    // refused poll asks for the token again.
    if (ServiceUnreached(record->result))
        return;
    if (GlobalConfig* config = GlobalConfig::instance()) {
        config->SetAutoLoginToken(QString());
        config->SetAutoLogin(false);
    }
    window->StartLogOut(LogoutTokenExpired);
}

void MainWindow::OnEventUser(const get_events_Ret::Event* event)
{
    const auto* e = dynamic_cast<const get_events_Ret::Event_User*>(event);
    if (!e || !signedIn)
        return;
    WriteTraceLog(2, QStringLiteral("MainWindow::OnEventUser"), "[team:%lld] [user:%lld] [users:%d]", e->team,
                  e->user, int(e->users.size()));
    const int type = e->EventType;
    if (type < EventType::UserApproval || type > EventType::UserBlock)
        return;
    QVector<qint64> others = e->users;
    const qint64 me = HeadWidget::instance()->MyUserId();
    if (me != 0 && others.removeAll(me) > 0) {
        if (type == EventType::UserApproval) {
            RefreshMyTeams();
            if (RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg())
                rooms->LoadRooms();
        } else {
            RemoveTeam(e->team);
            RequestAllNews();
        }
    }
    if (!others.isEmpty() && TeamPool::instance()->HasTeam(quint64(e->team)))
        ApplyMembersChange(type, e->team, others);
}

void MainWindow::OnEventUserPush(const get_events_Ret::Event* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("MainWindow::OnEventUserPush"), "[type:%d]", e->EventType);
}

// ---------------------------------------------------------------- timers

void MainWindow::RestartTimer(int& id, int intervalMs)
{
    if (id)
        killTimer(id);
    id = intervalMs > 0 ? startTimer(intervalMs, Qt::CoarseTimer) : 0;
}

void MainWindow::StopTimer(int& id)
{
    if (id)
        killTimer(id);
    id = 0;
}

void MainWindow::StartActivityTimer()
{
    RestartTimer(activityTimer_, 3000);
}

void MainWindow::timerEvent(QTimerEvent* event)
{
    const int id = event->timerId();
    if (id == 0) {
    } else if (id == presenceTimer_) {
        OnPresenceTimer();
    } else if (id == noticeTimer_) {
        OnNoticeUpdate();
    } else if (id == activityTimer_) {
        CheckUserActivity();
    } else if (id == updateCheckTimer_) {
        OnAppUpdateCheckTimer(false);
    }
    QMainWindow::timerEvent(event);
}

void MainWindow::CheckUserActivity()
{
    if (!signedIn)
        return;
    const qint64 idle = IdleSeconds();
    const int timeout = GetEdgeConfig().login_session_timeout;
    if (timeout > 0 && idle > qint64(timeout) * 60) {
        WriteTraceLog(1, QStringLiteral("MainWindow::CheckUserActivity"),
                      "idle logout [idle:%lld, timeout:%d]", idle, timeout);
        logoutReason_ = LogoutIdle;
        DelayedCall::Start(100, this, [this] { OnStartLogOut(); });
        return;
    }
    userAway = idle > awayThreshold;
    const bool absent = userAway || sessionLocked || systemSuspended;
    const bool active = IsUserActive();
    // Only changes are reported.
    if (active == absent || presenceInFlight_)
        ReportPresence(absent ? 0 : 1);
}

void MainWindow::ReportPresence(int state)
{
    // One report at a time: a silent service gets no pile of them, and the
    // newest state goes when the one on its way ends.
    presenceWanted_ = state;
    if (presenceInFlight_)
        return;
    put_events_Arg arg;
    arg.state = state;
    presenceInFlight_ = client_->put_events(arg, this, &MainWindow::OnPutEvents);
}

void MainWindow::OnPutEvents(void* self, put_events_Ret* record)
{
    auto* window = static_cast<MainWindow*>(self);
    const int requested = record->arg.state;
    window->presenceInFlight_ = false;
    // A change while this one was on its way goes now; the same state again
    // waits for the next check, so a failing service is not asked at once.
    if (signedIn && window->presenceWanted_ != requested)
        window->ReportPresence(window->presenceWanted_);
    if (record->result != 0)
        return;
    SetUserActive(requested == 1);
    const QString name = QStringLiteral("MainWindow::OnPutEvents");
    if (requested == 0) {
        WriteTraceLog(1, name, "%s", "emptyTime Set");
        window->awaySince_ = QDateTime::currentDateTime();
    } else if (window->awaySince_.isValid()) {
        if (window->awaySince_.secsTo(QDateTime::currentDateTime()) > 21600) {
            WriteTraceLog(1, name, "%s", "emptyTime OnRefreshTeamAction");
            window->RefreshMyTeams();
        }
        window->awaySince_ = QDateTime();
    }
    QString state;
    if (!IsUserActive()) {
        if (userAway)
            state += QStringLiteral(" userEmtpy");
        if (sessionLocked)
            state += QStringLiteral(" OsLock");
        if (systemSuspended)
            state += QStringLiteral(" APMSuspend");
    }
    WriteTraceLog(1, name, "req state[%d], resp state[%d] IsOnline[%d]%ls", requested, int(record->state),
                  int(IsUserActive()), qUtf16Printable(state));
    QString word;
    const int e = edition();
    if (e == 4) {
        word = signedIn ? QStringLiteral("on_line") : QStringLiteral("off_line");
    } else if (e == 6 || e == 8) {
        word = record->state ? QStringLiteral("on_line")
            : signedIn       ? QStringLiteral("left_seat")
                             : QStringLiteral("off_line");
    } else {
        if (int(record->state) != requested)
            return;
        word = requested == 1 ? QStringLiteral("on_line") : QStringLiteral("off_line");
    }
    window->UpdatePcStatus(word, 0);
}

void MainWindow::OnPresenceTimer()
{
    if (!signedIn)
        return;
    if (!appLocked && !systemSuspended)
        HeadWidget::instance()->RefreshCustomerButtons();
    const int e = edition();
    if (e == 4)
        UpdatePcStatus(QStringLiteral("on_line"), 0);
    else if (e == 6 || e == 8)
        UpdatePcStatus(IsUserActive() ? QStringLiteral("on_line") : QStringLiteral("left_seat"), 0);
    else if (IsUserActive())
        UpdatePcStatus(QStringLiteral("on_line"), 0);
}

bool MainWindow::UpdatePcStatus(const QString& status, int reason)
{
    QString word = status;
    if (edition() == 4 && useOnlyArimi() == 1 && word == QLatin1String("on_line"))
        word = QStringLiteral("on_notice");
    const QString name = QStringLiteral("MainWindow::UpdatePcStatus");
    put_user_pcstatus_Arg arg;
    arg.pc = word;
    arg.reason = reason;
    if (!client_ || !client_->put_user_pcstatus(arg, this, &MainWindow::OnPcStatusSent)) {
        WriteTraceLog(1, name, "status[%ls], reason[%d] false", qUtf16Printable(word), reason);
        return false;
    }
    lastPcStatus_ = word;
    WriteTraceLog(1, name, "status[%ls], reason[%d]", qUtf16Printable(word), reason);
    return true;
}

void MainWindow::OnPcStatusSent(void* self, put_user_pcstatus_Ret* record)
{
    auto* window = static_cast<MainWindow*>(self);
    // A logout waits for this answer, whatever it is.
    emit window->sig_LogoutApiComplete();
    if (record->result != 0)
        return;
    TeamPool* pool = TeamPool::instance();
    HeadWidget* head = HeadWidget::instance();
    for (const qint64 team : head->MyTeamIds()) {
        const user_info me = head->FindMyTeamUser(team);
        const user_info* held = pool->FindUser(quint64(team), quint64(me.index), 0);
        pool->SetUserStatus(quint64(team), quint64(me.index), record->arg.pc,
                            held ? held->mobile_status : QString());
    }
    window->RefreshPresenceViews();
    TrayManager::instance()->RefreshIcon();
}

void MainWindow::RefreshPresenceViews()
{
    if (!signedIn)
        return;
    if (ChangeViewWidget* views = HeadWidget::instance()->GetChangeViewWidget())
        views->RepaintViews();
}

void MainWindow::OnNoticeUpdate()
{
    if (signedIn && !appLocked) {
        GetZentroNotice();
        QBMessengerUtil::RequestPopupNotice(client_, this);
    }
}

void MainWindow::GetZentroNotice()
{
    // One count is asked at a time: a tick while it comes asks nothing more.
    static bool asking = false;
    AppConfig* config = AppConfig::instance();
    const QString function = QStringLiteral("MainWindow::GetZentroNotice");
    if (asking || !config || config->NoticePageUrl().isEmpty())
        return;
    HeadWidget* head = HeadWidget::instance();
    const QString device = head->DeviceText();
    if (device.isEmpty())
        return;
    UserConfig* settings = UserConfig::instance();
    QUrl url(config->NoticeCountUrl());
    if (config->servicePort == 443 && url.scheme() == QLatin1String("http"))
        url.setScheme(QStringLiteral("https"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("device"), QString::fromLatin1(QUrl::toPercentEncoding(device)));
    query.addQueryItem(QStringLiteral("time"),
                       QString::fromLatin1(
                           QUrl::toPercentEncoding(settings ? settings->GetNoticeCheckedTime() : QString())));
    url.setQuery(query);
    asking = true;
    const int openedBefore = head->NoticesOpened();
    auto* transfer = new HttpTransfer(this);
    const QString address = url.toString(QUrl::FullyEncoded);
    transfer->Get(address, 3000, [transfer, function, openedBefore](bool, const QByteArray& body) {
        transfer->deleteLater();
        asking = false;
        if (body.isEmpty()) {
            WriteTraceLog(1, function, "%s", "error Data is empty1");
            return;
        }
        const int count = ReadNoticeNewCount(body);
        if (count < 0) {
            WriteTraceLog(1, function, "%s", "error Data is empty2");
            return;
        }
        // The notices may have been opened while the count came: it counts
        // from the check before, so it would bring back a badge just cleared.
        if (HeadWidget::instance()->NoticesOpened() != openedBefore) {
            WriteTraceLog(2, function, "%s", "count asked before the notices were opened");
            return;
        }
        // The session may have ended while the count came.
        if (signedIn)
            HeadWidget::instance()->SetNoticeNewCount(count);
    });
}

void MainWindow::OnUpdateNewsCount()
{
    WriteTraceLog(2, QStringLiteral("MainWindow::OnUpdateNewsCount"), "[team:%lld]", currentTeam);
    HeadWidget* head = HeadWidget::instance();
    head->UpdateNotifyBadge();
    head->UpdateNoteBadge();
    head->UpdateRoomBadge();
    head->UpdateVoteBadge();
    head->UpdateTodoBadge();
    head->UpdateScheduleBadge();
    head->RepaintProfileArea();
    head->UpdateNotificationButtonBadge();
    TrayManager::instance()->RefreshIcon();
}

void MainWindow::RequestUserAlert()
{
    get_user_alert_Arg alert;
    client_->get_user_alert(alert, this, &MainWindow::OnUserAlert);
}

void MainWindow::OnUserAlert(void*, get_user_alert_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("MainWindow::OnUserAlert"), "[result:%d, note:%d]", record->result,
                  int(record->note));
    if (record->result != 0 || !signedIn)
        return;
    GroupInfoCache::instance()->noteAlert = record->note ? 1 : 0;
}

// ---------------------------------------------------------------- entry points

void MainWindow::OpenNewFeedDialog()
{
    static qint64 last = 0;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (last && now - last < 2000)
        return;
    last = now;
    WriteTraceLog(1, QStringLiteral("MainWindow::OpenNewFeedDialog"), "[team:%lld]", currentTeam);
    // The group shown in the group pane is chosen first.
    HeadWidget* head = HeadWidget::instance();
    AddNewFeedDlg* editor = NewPostEditor(currentTeam, head ? head->SelectedFeedGroupId() : 0);
    editor->show();
    editor->raise();
    editor->activateWindow();
}

AddNewFeedDlg* MainWindow::NewPostEditor(qint64 team, qint64 group)
{
    // The group list's groups of the team.
    HeadWidget* head = HeadWidget::instance();
    QVector<feedgroups_info> groups;
    if (head)
        head->CollectFeedGroups(groups);
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [team](const feedgroups_info& g) { return g.team != team; }),
                 groups.end());
    // A window of its own over the main window, which it was asked from.
    auto* editor = new AddNewFeedDlg(team, instance());
    editor->setWindowFlags(editor->windowFlags() | Qt::Window);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->SetEditMode(AddNewFeedDlg::EditModeAdd);
    editor->SetGroupList(groups, group);
    if (head)
        connect(head, &HeadWidget::sig_close, editor, &AddNewFeedDlg::forceClose);
    return editor;
}

void MainWindow::OpenMyPageWithSso(qint64 team)
{
    if (ssoPending_)
        return;
    AppConfig* config = AppConfig::instance();
    if (!config)
        return;
    ssoPending_ = true;
    get_sso_token_Arg arg;
    arg.team = team;
    arg.baseUrl = config->WebServer();
    arg.redirectUrl = config->MyDrivePageUrl(team);
    if (!client_->get_sso_token(arg, this, &MainWindow::OnSsoToken)) {
        get_sso_token_Ret empty;
        empty.arg = arg;
        OnSsoToken(this, &empty);
    }
}

void MainWindow::OpenAdminPage()
{
    OpenMyPageWithSso(0);
}

void MainWindow::OnSsoToken(void* self, get_sso_token_Ret* record)
{
    auto* window = static_cast<MainWindow*>(self);
    window->ssoPending_ = false;
    const QString target = record->arg.redirectUrl;
    if (record->sso_token.isEmpty()) {
        OpenUrl(target);
        return;
    }
    AppConfig* config = AppConfig::instance();
    if (config)
        OpenUrl(QStringLiteral("%1?redirect_to=%2").arg(config->SignOnPageUrl(record->sso_token), target));
}

void MainWindow::TellNoBrowser()
{
    // Over the window the link was clicked in, which stays in front after
    // the box; told from a fresh event, not from inside the opener's signal.
    const QPointer<QWidget> over = QApplication::activeWindow();
    QTimer::singleShot(0, instance(), [over] {
        MsgBox::Information(over ? over.data() : instance(), applicationName(),
                            tr("No web browser could be started to open the page.\nPlease check the default "
                               "web browser of your desktop."),
                            QMessageBox::Ok);
    });
}

void MainWindow::OpenTeamAdminPage(qint64 team)
{
    // Only a user who may manage teams gets the page; without the profile
    // record the right is not known, and not given.
    const user_extra* extra = HeadWidget::instance()->MyProfileInfo();
    if (!extra || !extra->adminRights) {
        WriteTraceLog(1, QStringLiteral("MainWindow::OpenTeamAdminPage"), "refused [team:%lld, profile:%d]",
                      team, int(extra != nullptr));
        MsgBox::Information(this, applicationName(), tr("You do not have permission."), QMessageBox::Ok);
        return;
    }
    AppConfig* config = AppConfig::instance();
    if (config)
        OpenUrl(QStringLiteral("%1?team=%2").arg(config->AdminTeamPageUrl()).arg(team));
}

void MainWindow::OpenPremiumPage(qint64 team)
{
    AppConfig* config = AppConfig::instance();
    if (config)
        OpenUrl(QStringLiteral("%1?team=%2").arg(config->AdminPremiumPageUrl()).arg(team));
}

void MainWindow::InviteMembers(qint64 team)
{
    HeadWidget::instance()->ShowInviteTeam(team);
}

void MainWindow::ShowNotifyList(const QPoint& screenPoint)
{
    // The feed notifications name colleagues and posts: not over the lock screen.
    if (!notifyWidget_ || appLocked)
        return;
    notifyWidget_->move(screenPoint);
    notifyWidget_->show();
    FitWindowToScreen(notifyWidget_);
}

void MainWindow::ShowQuickChat()
{
    WriteTraceLog(1, QStringLiteral("MainWindow::ShowQuickChat"), "[signedIn:%d]", int(signedIn));
    if (signedIn)
        QuickChatWidget::instance()->ShowPopup();
}

// ---------------------------------------------------------------- update check

void MainWindow::StartAppUpdateCheckTimer()
{
    if (edition() != 4)
        return;
    updateCheckInterval_ = RandomInt(30, 120) * 60000;
    RestartTimer(updateCheckTimer_, updateCheckInterval_);
    WriteTraceLog(2, QStringLiteral("MainWindow::StartAppUpdateCheckTimer"), "interval[%d]",
                  updateCheckInterval_);
}

VorUpdater* MainWindow::Updater() const
{
    return updater_.data();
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

void MainWindow::QuitWhenSendsAreDone()
{
    // Messages of chat windows closed by the quit are still going out: the
    // program waits for them, for a bounded time, so none is dropped unseen.
    RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
    const int pending = rooms ? rooms->HandedOverSendCount() : 0;
    if (pending == 0) {
        QuitApplication();
        return;
    }
    WriteTraceLog(1, QStringLiteral("MainWindow::QuitWhenSendsAreDone"), "[pending:%d]", pending);
    connect(rooms, &RoomListDlg::sig_HandedOverSendsDone, this, &MainWindow::QuitApplication,
            Qt::UniqueConnection);
    QPointer<RoomListDlg> guard(rooms);
    QTimer::singleShot(kQuitSendWaitMs, this, [this, guard] {
        if (quitRequested_)
            return;
        WriteTraceLog(1, QStringLiteral("MainWindow::QuitWhenSendsAreDone"),
                      "[ERROR]messages not sent at the quit:%d", guard ? guard->HandedOverSendCount() : 0);
        QuitApplication();
    });
}

void MainWindow::QuitApplication()
{
    if (quitRequested_)
        return;
    quitRequested_ = true;
    WriteTraceLog(1, QStringLiteral("MainWindow::QuitApplication"), "%s", "");
    TrayManager::instance()->Finish();
    LoginDlg* login = LoginDlg::instance();
    login->setAttribute(Qt::WA_DeleteOnClose);
    login->close();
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
    GAnalytics* older = analytics_;
    analytics_ = new GAnalytics(config->AnalyticsTrackingId(), this);
    // The hits the old client had not sent (the session end of a logout
    // among them) go out from the new one with the ids they were made with.
    if (older) {
        analytics_->AdoptPendingHits(*older);
        delete older;
    }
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
