/*
 * Draws the frame, title area and tab bar ground that pop-ups share, and binds shortcuts to a
 * widget. The functions keep no state; the two painters open their own QPainter, so they belong
 * inside the paint event of the widget passed.
 */
#include "widgets/PickerPopups.h"

#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QAction>
#include <QPainter>
#include <QWidget>

void PaintTitledPopup(QWidget* popup, const QString& title)
{
    QPainter painter(popup);
    const QRect area = popup->rect();
    painter.fillRect(area, Qt::white);
    painter.setPen(QPen(LineColor, 1));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (!title.isEmpty())
        DrawTextInRect(&painter, area.adjusted(10, 8, 0, 0), Qt::AlignLeft | Qt::AlignTop, title, 9, false,
                       Qt::black, false, false);
    // The last row of the title area: row 29 when DpiScaled(30) is 30, since rows count from 0.
    const int y = DpiScaled(30) - 1;
    painter.setPen(LineColor);
    painter.drawLine(0, y, popup->width() - 1, y);
}

void PaintPopupTabBar(QWidget* bar)
{
    QPainter painter(bar);
    painter.fillRect(bar->rect(), Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(bar->rect().topLeft(), bar->rect().topRight());
}

QAction* AddKeyAction(QWidget* widget, const QKeySequence& key, Qt::ShortcutContext context)
{
    // The widget as parent deletes the action with it. Parentage alone doesn't make the shortcut
    // work; addAction below does.
    auto* action = new QAction(widget);
    action->setShortcut(key);
    action->setShortcutContext(context);
    widget->addAction(action);
    return action;
}
