/*
 * Filters the events of the whole application and answers a ShortcutOverride in the field's place
 * when the key is the button's shortcut. Other events, and keys while the button is hidden or
 * disabled, pass through.
 */
#include "widgets/ShortcutOverFields.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

ShortcutOverFields::ShortcutOverFields(QAbstractButton* button) : QObject(button), button_(button)
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

ShortcutOverFields::~ShortcutOverFields()
{
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool ShortcutOverFields::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !watched->isWidgetType())
        return false;
    const QKeySequence shortcut = button_->shortcut();
    if (shortcut.isEmpty() || !button_->isVisible() || !button_->isEnabled())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Key and modifiers are joined as QKeySequence stores them. The keypad flag is left out, so a
    // keypad 5 matches a shortcut of 5.
    const int pressed = key->key() | int(key->modifiers() & ~Qt::KeypadModifier);
    if (QKeySequence(pressed) != shortcut || static_cast<QWidget*>(watched)->window() != button_->window())
        return false;
    // Not claimed by the field: the shortcut map hands the key to the button.
    event->ignore();
    // True keeps the event from the field, which could otherwise accept it.
    return true;
}
