#pragma once

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QSystemTrayIcon>

class QAction;
class QMenu;
class QWidget;
class MainWindow;

// The program's icon in the notification area: its picture tells whether
// anyone is signed in, whether something is unread, whether the user is
// away and whether the screen is locked; its menu; and the balloons the
// rest of the program shows through it. One object for the run.
class TrayManager : public QObject
{
    Q_OBJECT
public:
    static TrayManager* instance();

    // Builds the menu and the icon, owned by the main window; once.
    void Initialize(MainWindow* window);
    void CreateTrayIcon(QObject* parent);
    // 0 nobody signed in, 1 nothing unread, 2 nothing unread and away,
    // 3 something unread, 4 something unread and away, 5 locked.
    static int IconState(MainWindow* window);
    static int IconStateFor(bool signedIn, bool locked, int unread, bool active);
    QIcon IconForState(int state) const;
    // Whether the window is the picture of a tray icon (on X, Qt shows each
    // icon in a top-level window docked into the tray host).
    static bool IsTrayIconWindow(const QWidget* window);
    void RefreshIcon();
    void ShowMessage(const QString& title, const QString& text, QSystemTrayIcon::MessageIcon icon, int ms);
    // The newest 32 balloons handed to the icon, "title: text": what a test
    // can check where no notification area shows them.
    QStringList ShownMessages() const { return shownMessages_; }
    // A line under the program's name in the icon's tool tip; empty: none.
    void SetOfflineNote(const QString& note);
    void RetranslateMenu();
    void ShowSwitchUserAction();
    void Finish();
    // The entries' state for the sign-in and lock flags, each time the menu opens.
    void PrepareMenu();
    void PrepareMenuFor(bool signedIn, bool locked);

    QMenu* Menu() const;
    QSystemTrayIcon* TrayIcon() const { return trayIcon_; }
    QAction* OpenAction() const { return openAction_; }
    QAction* VersionAction() const { return versionAction_; }
    QAction* LockAction() const { return lockAction_; }
    QAction* LogoutAction() const { return logoutAction_; }
    QAction* QuitAction() const { return quitAction_; }
    QAction* SwitchUserAction() const { return switchUserAction_; }
    // The state of the picture set last, -1 before any.
    int ShownState() const { return shownState_; }
    int IconEdge() const { return edge_; }

public slots:
    void OnActivate(QSystemTrayIcon::ActivationReason reason);
    void OnMessageClicked();

private:
    TrayManager();

    // The menu, its actions and the icon are the main window's: a window
    // made again gets its own.
    QPointer<QMenu> menu_;
    QAction* openAction_ = nullptr;
    QAction* versionAction_ = nullptr;
    QAction* lockAction_ = nullptr;
    QAction* logoutAction_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* switchUserAction_ = nullptr;
    // The picture of each state, read the first time the state shows.
    mutable QPixmap pictures_[6];
    QPointer<QSystemTrayIcon> trayIcon_;
    int edge_ = 16;
    int shownState_ = -1;
    QStringList shownMessages_;
};
