#include "chat/ListOverlayDlg.h"

#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>

ListOverlayDlg::ListOverlayDlg(QWidget* parent) : QDialog(parent)
{
    // Frameless alone, so the dialog is an ordinary child widget.
    setWindowFlags(Qt::FramelessWindowHint);
    // Showing the bar must not move the focus away from the chat input.
    setAttribute(Qt::WA_ShowWithoutActivating);
    if (parent)
        parent->installEventFilter(this);
}

void ListOverlayDlg::PlaceInParent()
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    QResizeEvent resize(parent->size(), parent->size());
    eventFilter(parent, &resize);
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
    return QRect(target.left(), target.bottom(), target.width(), 0);
}

void ListOverlayDlg::StartRise(QPropertyAnimation* animation, const QRect& target)
{
    animation->stop();
    animation->setDuration(700);
    animation->setEasingCurve(QEasingCurve::InOutBack);
    animation->setStartValue(CollapsedAtBottom(target));
    animation->setEndValue(target);
    animation->start();
}

bool ListOverlayDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return QDialog::eventFilter(watched, event);
    // The parent lays itself out first, so the scroll bar's visibility and
    // the parent's size are current when the bar takes its place.
    watched->event(event);
    setGeometry(PlacedGeometry());
    return true;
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
        return;
    }
    QDialog::showEvent(event);
}
