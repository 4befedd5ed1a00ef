#include "widgets/DateBoxKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

DateBoxKeys::DateBoxKeys(QWidget* box, std::function<void()> open, std::function<void(int)> step)
    : QObject(box), box_(box), open_(std::move(open)), step_(std::move(step))
{
    if (box_->focusPolicy() == Qt::NoFocus)
        box_->setFocusPolicy(Qt::StrongFocus);
    box_->installEventFilter(this);
}

bool DateBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || !active_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::ShortcutOverride) {
        // The dialog's own keys (Return for its default button) wait while
        // the box takes them.
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
                event->accept();
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::AltModifier && key->key() == Qt::Key_Down) {
        if (open_)
            open_();
        return true;
    }
    if (mods != Qt::NoModifier)
        return QObject::eventFilter(watched, event);
    switch (key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        if (open_)
            open_();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Right:
        if (step_)
            step_(1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Left:
        if (step_)
            step_(-1);
        return true;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
