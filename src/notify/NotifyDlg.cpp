#include "notify/NotifyDlg.h"

#include "app/SessionState.h"

#include <QGuiApplication>
#include <QScreen>

NotifyDlg::NotifyDlg(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    // A notification window to the window manager: no task-bar entry, no focus.
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                   | Qt::WindowDoesNotAcceptFocus);
}

QRect NotifyDlg::TargetRect(const QSize& size)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    QRect r(QPoint(0, 0), size);
    r.moveBottomRight(QPoint(area.right() - ScreenMargin, area.bottom() - ScreenMargin));
    return r;
}

void NotifyDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

void NotifyDlg::showEvent(QShowEvent* event)
{
    // A toast shown again (a reminder that gained an entry) stays in place.
    if (pendingRaise) {
        StartRaising();
        pendingRaise = false;
    }
    QDialog::showEvent(event);
}

void NotifyDlg::StartRaising()
{
    // Without a session the toast stays where the window system puts it.
    if (!SessionState::SignedIn())
        return;
    raising.Prepare(TargetRect(frameGeometry().size()), StayMs, debugMode, autoClose);
    raising.Start();
}
