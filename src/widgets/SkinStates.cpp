/*
 * Helpers that skinned controls call from their own event and paint handlers. The hover flag
 * belongs to the caller and is only written here; the painting helpers draw through the widget's
 * current style with the caller's painter.
 */
#include "widgets/SkinStates.h"

#include "widgets/ToolTipHelpers.h"

#include <QCursor>
#include <QEnterEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

void TrackSkinHover(QWidget* widget, const QEvent* event, bool* hovered)
{
    switch (event->type()) {
    case QEvent::Enter:
        *hovered = true;
        widget->update();
        break;
    case QEvent::Leave:
    case QEvent::Hide:
        *hovered = false;
        // Schedules a repaint, so the caller's paint code sees the new flag.
        widget->update();
        break;
    default:
        break;
    }
}

void ShowSkinEnterHints(QWidget* widget, const QEvent* event, const QCursor& cursor, const QString& toolTip)
{
    if (event->type() != QEvent::Enter)
        return;
    if (widget->isEnabled())
        widget->setCursor(cursor);
    if (toolTip.isEmpty())
        return;
    // An Enter event of another class carries no position, so the cursor's current one is used.
    const auto* enter = dynamic_cast<const QEnterEvent*>(event);
    ShowToolTipThrottled(enter ? enter->globalPos() : QCursor::pos(), toolTip);
}

void PaintStyleBackground(QWidget* widget, QPainter* painter)
{
    QStyleOption option;
    option.initFrom(widget);
    widget->style()->drawPrimitive(QStyle::PE_Widget, &option, painter, widget);
}

void PaintFocusFrame(QWidget* widget, QPainter* painter, const QRect& area)
{
    QStyleOptionFocusRect focus;
    focus.initFrom(widget);
    // The default area, an empty QRect, is not valid and leaves the widget's own rectangle from
    // initFrom.
    if (area.isValid())
        focus.rect = area;
    focus.backgroundColor = widget->palette().color(QPalette::Button);
    widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
}
