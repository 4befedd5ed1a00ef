#include "widgets/ContextEdit.h"

#include "common/StyleSheets.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

namespace {

struct MenuEntry
{
    const char* source;
    QKeySequence shortcut;
};

} // namespace

ContextEdit::ContextEdit(QWidget* parent) : QLineEdit(parent)
{
    // The skin's field whatever the desktop's palette.
    SetSkinPalette(this);
}

QMenu* ContextEdit::CreateEditedMenu()
{
    // The toolkit's texts carry their shortcut after a tab, so a row matches
    // when the action's text contains its source text.
    static const MenuEntry entries[] = {
        { QT_TR_NOOP("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z) },
        { QT_TR_NOOP("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y) },
        { QT_TR_NOOP("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X) },
        { QT_TR_NOOP("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C) },
        { QT_TR_NOOP("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V) },
        { QT_TR_NOOP("Delete"), QKeySequence() },
        { QT_TR_NOOP("Select All"), QKeySequence(Qt::CTRL | Qt::Key_A) },
    };
    QMenu* menu = createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->text().isEmpty())
            continue;
        for (const MenuEntry& entry : entries) {
            if (!action->text().contains(QLatin1String(entry.source), Qt::CaseInsensitive))
                continue;
            action->setText(tr(entry.source));
            if (!entry.shortcut.isEmpty())
                action->setShortcut(entry.shortcut);
        }
    }
    return menu;
}

void ContextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateEditedMenu();
    menu->exec(event->globalPos());
    delete menu;
}
