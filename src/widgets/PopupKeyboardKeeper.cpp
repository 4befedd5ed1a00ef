#include "widgets/PopupKeyboardKeeper.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

PopupKeyboardKeeper::PopupKeyboardKeeper(QWidget* popup, Away away)
    : QObject(popup), popup_(popup), away_(away)
{
    // Shown without activation and refusing the focus: a press on the button
    // that opened it deactivates nothing, and the keys stay with the editor.
    popup_->setWindowFlags(popup_->windowFlags() | Qt::WindowDoesNotAcceptFocus);
    popup_->setAttribute(Qt::WA_ShowWithoutActivating);
    popup_->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &PopupKeyboardKeeper::OnFocusWindowChanged);
}

PopupKeyboardKeeper::~PopupKeyboardKeeper()
{
    Watch(false);
}

void PopupKeyboardKeeper::SetOpener(QWidget* opener)
{
    opener_ = opener;
}

QWindow* PopupKeyboardKeeper::OwnerWindow() const
{
    if (opener_)
        return opener_->window()->windowHandle();
    return shownOver_;
}

void PopupKeyboardKeeper::Watch(bool on)
{
    if (on == watching_)
        return;
    watching_ = on;
    // Esc is looked for only while the pop-up is shown, wherever the keyboard is.
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void PopupKeyboardKeeper::OnFocusWindowChanged(QWindow* window)
{
    if (!popup_->isVisible())
        return;
    QWindow* own = popup_->windowHandle();
    QWindow* owner = OwnerWindow();
    // A desktop that activates it all the same (on a click, say) gets the
    // activation handed back, so that the keys still reach the editor.
    if (window && window == own) {
        if (owner)
            owner->requestActivate();
        return;
    }
    if (window && window == owner)
        return;
    if (away_ == Away::Hide)
        popup_->hide();
    else
        popup_->close();
}

bool PopupKeyboardKeeper::IsEscapeInOwner(QObject* watched, QEvent* event) const
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || !popup_->isVisible())
        return false;
    QWindow* target = nullptr;
    if (watched->isWidgetType())
        target = static_cast<QWidget*>(watched)->window()->windowHandle();
    else if (watched->isWindowType())
        target = static_cast<QWindow*>(watched);
    return target && (target == popup_->windowHandle() || target == OwnerWindow());
}

bool PopupKeyboardKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // The pop-up's own show and hide (seen twice while the application-wide
    // filter is on, hence the flag in Watch).
    if (watched == popup_) {
        if (event->type() == QEvent::Show) {
            QWindow* active = QGuiApplication::focusWindow();
            shownOver_ = active != popup_->windowHandle() ? active : nullptr;
            Watch(true);
        } else if (event->type() == QEvent::Hide) {
            Watch(false);
        }
    }
    if (IsEscapeInOwner(watched, event)) {
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        else
            popup_->close();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
