/*
 * Keeps a bar in place over its parent by filtering the events of two objects: the parent and the
 * parent's vertical scroll bar. A parent resize recomputes the whole geometry, while a scroll bar
 * that shows or hides changes only the left edge and width, so a running rise goes on. Both paths
 * start from the subclass's PlacedGeometry(). Showing and hiding the bar also call
 * KeepRowsClearOfBars() on a parent that is a MsgListView.
 */
#include "chat/ListOverlayDlg.h"

#include "chat/MsgListView.h"
#include "image/DpiScale.h"

#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

// Placement waits for the first show, since PlacedGeometry() is pure virtual here and cannot be
// called during construction.
ListOverlayDlg::ListOverlayDlg(QWidget* parent) : QDialog(parent)
{
    // Frameless alone, so the dialog is an ordinary child widget.
    setWindowFlags(Qt::FramelessWindowHint);
    // Showing the bar must not move the focus away from the chat input.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (parent)
        parent->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent))
        area->verticalScrollBar()->installEventFilter(this);
}

void ListOverlayDlg::PlaceInParent()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    QResizeEvent resize(parent->size(), parent->size());
    eventFilter(parent, &resize);
}

int ListOverlayDlg::ReservedHeight() const
{
    const QWidget* parent = parentWidget();
    if (!parent)
        return 0;
    return parent->height() - PlacedGeometry().top() + DpiScaled(5);
}

int ListOverlayDlg::ScrollBarInset(const QWidget* parent)
{
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
    if (!area)
        return 0;
    const QScrollBar* bar = area->verticalScrollBar();
    if (!bar || !bar->isVisibleTo(area))
        return 0;
    return area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, bar) - 1;
}

QRect ListOverlayDlg::CollapsedAtBottom(const QRect& target)
{
    // QRect::bottom() is top + height - 1, so a target with top 100 and height 30 starts at top
    // 129.
    return QRect(target.left(), target.bottom(), target.width(), 0);
}

void ListOverlayDlg::StartRise(QPropertyAnimation* animation, const QRect& target)
{
    // start() does nothing on a running animation, so a rise under way is stopped first and begins
    // again from the bottom.
    animation->stop();
    animation->setDuration(700);
    animation->setEasingCurve(QEasingCurve::InOutBack);
    animation->setStartValue(CollapsedAtBottom(target));
    animation->setEndValue(target);
    animation->start();
}

bool ListOverlayDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != parent() && qobject_cast<QScrollBar*>(watched)) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
            FollowScrollBar();
        return false;
    }
    if (event->type() != QEvent::Resize)
        return QDialog::eventFilter(watched, event);
    // The parent lays itself out first, so the scroll bar's visibility and
    // the parent's size are current when the bar takes its place.
    watched->event(event);
    setGeometry(PlacedGeometry());
    // The parent has already handled the event above; returning true keeps Qt from delivering it a
    // second time.
    return true;
}

void ListOverlayDlg::FollowScrollBar()
{
    const QRect placed = PlacedGeometry();
    const auto across
        = [&placed](const QRect& r) { return QRect(placed.left(), r.top(), placed.width(), r.height()); };
    for (QPropertyAnimation* rise :
         findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (rise->targetObject() != this || rise->propertyName() != "geometry")
            continue;
        // Both end values change along with the current geometry, or the next animation step would
        // bring back the old left edge and width.
        rise->setStartValue(across(rise->startValue().toRect()));
        rise->setEndValue(across(rise->endValue().toRect()));
    }
    setGeometry(across(geometry()));
}

void ListOverlayDlg::enterEvent(QEvent* event)
{
    QDialog::enterEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void ListOverlayDlg::leaveEvent(QEvent* event)
{
    QDialog::leaveEvent(event);
    setCursor(Qt::ArrowCursor);
}

void ListOverlayDlg::showEvent(QShowEvent* event)
{
    if (firstShow_) {
        // The dialog's own positioning would centre it; the bar keeps to its parent.
        PlaceInParent();
        firstShow_ = false;
    } else {
        QDialog::showEvent(event);
    }
    if (auto* list = qobject_cast<MsgListView*>(parentWidget()))
        list->KeepRowsClearOfBars();
}

void ListOverlayDlg::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (auto* list = qobject_cast<MsgListView*>(parentWidget()))
        list->KeepRowsClearOfBars();
}
