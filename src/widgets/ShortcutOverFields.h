#pragma once

#include <QObject>

class QAbstractButton;

// Lets a button's shortcut reach it while a text field of the button's
// window has the focus. A line edit takes some control keys for its own
// editing where the desktop's key bindings give them a meaning (on X11
// Ctrl+U deletes the line), and the shortcut would never fire there. Made
// as a child of the button; it watches the application's events while the
// button lives.
class ShortcutOverFields : public QObject
{
    Q_OBJECT
public:
    explicit ShortcutOverFields(QAbstractButton* button);
    ~ShortcutOverFields() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* button_;
};
