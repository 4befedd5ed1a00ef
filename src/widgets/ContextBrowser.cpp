#include "widgets/ContextBrowser.h"

#include "common/StyleSheets.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>

ContextBrowser::ContextBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // The skin's ground and text whatever the desktop's palette.
    SetSkinPalette(this);
    scheduleAction_ = new QAction(tr("Register Schedule"), this);
    todoAction_ = new QAction(tr("Regist Todo"), this);
    connect(scheduleAction_, &QAction::triggered, this,
            [this] { emit sig_schedule(textCursor().selectedText()); });
    connect(todoAction_, &QAction::triggered, this, [this] { emit sig_todo(textCursor().selectedText()); });
}

QMenu* ContextBrowser::CreateEditedMenu(const QPoint& pos)
{
    // The toolkit looks up the link under the click in document coordinates.
    const QPoint documentPos = pos + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    QMenu* menu = createStandardContextMenu(documentPos);
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        if (text.isEmpty())
            continue;
        if (text.startsWith(QLatin1String("&Copy"), Qt::CaseInsensitive)) {
            action->setText(tr("&Copy"));
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
        } else if (text.startsWith(QLatin1String("Copy &Link Location"), Qt::CaseInsensitive)) {
            menu->removeAction(action);
        } else if (text.startsWith(QLatin1String("Select All"), Qt::CaseInsensitive)) {
            action->setText(tr("Select All"));
            action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        }
    }
    const bool selected = !textCursor().selectedText().isEmpty();
    if (scheduleEntryOn) {
        menu->addSeparator();
        menu->addAction(scheduleAction_);
        scheduleAction_->setEnabled(selected);
    }
    if (todoEntryOn) {
        menu->addSeparator();
        menu->addAction(todoAction_);
        todoAction_->setEnabled(selected);
    }
    return menu;
}

void ContextBrowser::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateEditedMenu(event->pos());
    menu->exec(event->globalPos());
    delete menu;
}
