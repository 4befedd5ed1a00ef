#pragma once

#include <QLineEdit>

class QMenu;

// The program's line edit: its right-click menu shows the program's own
// (translated) texts and shortcuts for the standard editing commands.
class ContextEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ContextEdit(QWidget* parent = nullptr);

    // The toolkit's menu with the program's texts and shortcuts; the caller
    // owns it.
    QMenu* CreateEditedMenu();

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};
