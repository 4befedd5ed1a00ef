#include "main/TrayManager.h"

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/ImageFormats.h"
#include "common/KeptRecords.h"
#include "common/UserActivity.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "notify/ArimiWidget.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace {

constexpr int kShownMessagesKept = 32;

int edition()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QPixmap loadIcon(const QString& name, int edge)
{
    AppConfig* config = AppConfig::instance();
    const QString folder = config ? config->ImageFolder() : QString();
    const QString path = QStringLiteral(":/Zentro/image/%1/%2").arg(folder, name);
    return ReadIconFile(path).pixmap(QSize(edge, edge), QIcon::Normal, QIcon::Off);
}

} // namespace

TrayManager* TrayManager::instance()
{
    static TrayManager manager;
    return &manager;
}

TrayManager::TrayManager()
{
    edge_ = DpiScaleFactor() > 1.0f ? 32 : 16;
}

QMenu* TrayManager::Menu() const
{
    return menu_;
}

void TrayManager::Initialize(MainWindow* window)
{
    if (!window || menu_)
        return;
    // The header's slots are reached when an entry is chosen: the header is
    // built after the sign-in window shows, not for the tray menu.
    auto toHeader = [window](QAction* action, void (HeadWidget::*slot)()) {
        connect(action, &QAction::triggered, window, [slot] { (HeadWidget::instance()->*slot)(); });
    };
    openAction_ = new QAction(tr("Open"), window);
    connect(openAction_, &QAction::triggered, window, &MainWindow::OnTrayShowMainAction);
    versionAction_ = new QAction(tr("Version"), window);
    toHeader(versionAction_, &HeadWidget::OnVersionAction);
    lockAction_ = new QAction(tr("Switch to lock mode"), window);
    toHeader(lockAction_, &HeadWidget::OnAppLockAction);
    lockAction_->setVisible(false);
    logoutAction_ = new QAction(tr("Log out"), window);
    toHeader(logoutAction_, &HeadWidget::OnLogOutAction);
    logoutAction_->setEnabled(false);
    quitAction_ = new QAction(tr("Quit"), window);
    toHeader(quitAction_, &HeadWidget::OnQuitAction);
    switchUserAction_ = new QAction(window);
    toHeader(switchUserAction_, &HeadWidget::OnArimiAction);

    menu_ = new QMenu(window);
    menu_->setObjectName(QStringLiteral("trayMenu_"));
    menu_->addAction(openAction_);
    if (edition() == 4) {
        menu_->addSeparator();
        menu_->addAction(switchUserAction_);
        switchUserAction_->setVisible(false);
    }
    menu_->addSeparator();
    menu_->addAction(versionAction_);
    menu_->addAction(lockAction_);
    menu_->addAction(logoutAction_);
    menu_->addAction(quitAction_);
    // The desktop opens the context menu itself; its entries are brought
    // up to date just before.
    connect(menu_, &QMenu::aboutToShow, this, &TrayManager::PrepareMenu);
    CreateTrayIcon(window);
}

void TrayManager::CreateTrayIcon(QObject* parent)
{
    if (!parent || trayIcon_)
        return;
    const int state = IconState(qobject_cast<MainWindow*>(parent));
    trayIcon_ = new QSystemTrayIcon(IconForState(state), parent);
    trayIcon_->setContextMenu(menu_);
    SetOfflineNote(QString());
    trayIcon_->setVisible(true);
    shownState_ = state;
    connect(trayIcon_, &QSystemTrayIcon::activated, this, &TrayManager::OnActivate);
    connect(trayIcon_, &QSystemTrayIcon::messageClicked, this, &TrayManager::OnMessageClicked);
}

int TrayManager::IconStateFor(bool signedIn, bool locked, int unread, bool active)
{
    if (!signedIn)
        return 0;
    if (locked)
        return 5;
    if (active)
        return unread > 0 ? 3 : 1;
    return unread > 0 ? 4 : 2;
}

int TrayManager::IconState(MainWindow* window)
{
    if (!window || !MainWindow::SignedIn())
        return 0;
    if (MainWindow::AppLocked())
        return 5;
    TeamPool* pool = TeamPool::instance();
    QVector<team_info> teams;
    pool->GetTeams(teams);
    int total = 0;
    for (const team_info& team : teams)
        total += pool->GetTeamUnreadTotal(quint64(team.index));
    if (edition() == 4) {
        UserConfig* settings = UserConfig::instance();
        if (settings && settings->GetUseOnlyArimi() == 1)
            total = 0;
        if (const ArimiWidget* panel = ArimiWidget::existing())
            total += panel->UnreadTotal();
    }
    return IconStateFor(true, false, total, IsUserActive());
}

QIcon TrayManager::IconForState(int state) const
{
    static const char* const kNames[] = { "icon_logout.ico", "icon_main.ico",      "icon_empty.ico",
                                          "icon_new.ico",    "icon_new_empty.ico", "icon_lock.ico" };
    if (state < 0 || state > 5)
        return QIcon();
    QPixmap& picture = pictures_[state];
    if (picture.isNull())
        picture = loadIcon(QLatin1String(kNames[state]), edge_);
    return QIcon(picture);
}

bool TrayManager::IsTrayIconWindow(const QWidget* window)
{
    return window
        && (window->inherits("QSystemTrayIconSys")
            || window->objectName() == QLatin1String("QSystemTrayIconSys"));
}

void TrayManager::RefreshIcon()
{
    if (!trayIcon_)
        return;
    const int state = IconState(MainWindow::existingInstance());
    trayIcon_->setIcon(IconForState(state));
    shownState_ = state;
}

void TrayManager::SetOfflineNote(const QString& note)
{
    if (!trayIcon_)
        return;
    AppConfig* config = AppConfig::instance();
    const QString name = config ? config->ApplicationName() : QCoreApplication::applicationName();
    trayIcon_->setToolTip(note.isEmpty() ? name : name + QLatin1Char('\n') + note);
}

void TrayManager::ShowMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon,
                              int ms)
{
    if (!trayIcon_)
        return;
    AppendKept(shownMessages_, title + QStringLiteral(": ") + text, kShownMessagesKept);
    trayIcon_->showMessage(title, text, icon, ms);
}

void TrayManager::RetranslateMenu()
{
    if (!menu_)
        return;
    openAction_->setText(tr("Open"));
    versionAction_->setText(tr("Version"));
    lockAction_->setText(tr("Switch to lock mode"));
    logoutAction_->setText(tr("Log out"));
    quitAction_->setText(tr("Quit"));
    if (edition() == 4) {
        UserConfig* settings = UserConfig::instance();
        switchUserAction_->setText(settings && settings->GetUseOnlyArimi() == 1
                                       ? tr("Switch to QBMessenger User")
                                       : tr("Switch to QBArimi User"));
    }
}

void TrayManager::ShowSwitchUserAction()
{
    if (edition() != 4 || !switchUserAction_)
        return;
    RetranslateMenu();
    switchUserAction_->setVisible(true);
}

void TrayManager::Finish() { }

void TrayManager::PrepareMenu()
{
    PrepareMenuFor(MainWindow::SignedIn(), MainWindow::AppLocked());
}

void TrayManager::PrepareMenuFor(bool signedIn, bool locked)
{
    if (!menu_)
        return;
    if (!signedIn) {
        logoutAction_->setEnabled(false);
        lockAction_->setVisible(false);
        switchUserAction_->setVisible(false);
        return;
    }
    logoutAction_->setEnabled(true);
    // The mode switch is the only way back from either mode: there in both.
    switchUserAction_->setVisible(!locked);
    UserConfig* settings = UserConfig::instance();
    if (!settings || settings->GetUseOnlyArimi() == 1) {
        lockAction_->setVisible(false);
        return;
    }
    lockAction_->setVisible(!locked);
}

void TrayManager::OnActivate(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Context:
        PrepareMenu();
        break;
    // A single click (the desktop's activation) brings the window back as
    // a double click does.
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        RefreshIcon();
        if (MainWindow* window = MainWindow::existingInstance())
            window->OnTrayShowMainAction();
        break;
    default:
        break;
    }
}

void TrayManager::OnMessageClicked()
{
    NotificationCenter::instance()->onTrayMessageClicked();
}
