#include "widgets/ContextEdit.h"

#include "common/StyleSheets.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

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

void ContextEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    // Qt 5 hides the hint of a centred field while it has the focus, which
    // leaves the field it starts in without a label.
    if (!hasFocus() || !(alignment() & Qt::AlignHCenter) || !text().isEmpty() || placeholderText().isEmpty())
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The text's own area, with the margins QLineEdit keeps inside it.
    const QRect area = style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                           .marginsRemoved(textMargins())
                           .adjusted(2, 1, -2, -1);
    QPainter painter(this);
    painter.setPen(palette().placeholderText().color());
    painter.drawText(area, int(alignment()),
                     fontMetrics().elidedText(placeholderText(), Qt::ElideRight, area.width()));
}
