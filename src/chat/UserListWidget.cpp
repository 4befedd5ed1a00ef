/*
 * Shows a scrolling list whose rows react to the mouse only over their pictures. Presses and moves
 * both go through AvatarItemAt, which uses the delegate's own picture rectangle, so what is drawn
 * and what is clickable agree.
 */
#include "chat/UserListWidget.h"

#include "chat/UserListItemDelegate.h"
#include "common/StyleSheets.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QMouseEvent>
#include <QPainter>

UserListWidget::UserListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    // The delegate finds its rows through its parent, so this list must be passed.
    setItemDelegate(new UserListItemDelegate(this));
    setMouseTracking(true);
    // Without tracking, moves arrive only while a button is held, and the hand cursor would not
    // follow plain hovering.
    viewport()->setMouseTracking(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetScrollBarStyle(this);
}

QListWidgetItem* UserListWidget::AvatarItemAt(const QPoint& point) const
{
    QListWidgetItem* item = itemAt(point);
    if (!item)
        return nullptr;
    return UserListItemDelegate::AvatarRect(visualItemRect(item)).contains(point) ? item : nullptr;
}

void UserListWidget::mousePressEvent(QMouseEvent* event)
{
    ScrollListWidget::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (QListWidgetItem* item = AvatarItemAt(event->pos()))
        emit sig_UserIconClicked(item);
}

void UserListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    QListWidgetItem* item = AvatarItemAt(event->pos());
    viewport()->setCursor(item ? Qt::PointingHandCursor : Qt::ArrowCursor);
    const QRect avatar = item ? UserListItemDelegate::AvatarRect(visualItemRect(item)) : QRect();
    // Repaints only when the pointer enters, leaves or changes pictures; an empty rectangle
    // updates nothing.
    if (avatar != hoverAvatar_) {
        viewport()->update(hoverAvatar_);
        viewport()->update(avatar);
        hoverAvatar_ = avatar;
    }
}

void UserListWidget::paintEvent(QPaintEvent* event)
{
    {
        // The inner block ends this painter before the base class paints, as a widget takes one
        // active painter at a time.
        QPainter painter(viewport());
        painter.fillRect(event->rect(), Qt::white);
    }
    ScrollListWidget::paintEvent(event);
}

void UserListWidget::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
}
