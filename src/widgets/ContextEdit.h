#pragma once

#include <QLineEdit>

class QMenu;

// The program's line edit: its right-click menu shows the program's own
// (translated) texts and shortcuts for the standard editing commands, and a
// centred field shows its hint while it is empty, with or without the focus.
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
    // A centred field keeps its hint while it has the focus, until typing.
    void paintEvent(QPaintEvent* event) override;
};
