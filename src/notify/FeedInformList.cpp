#include "notify/FeedInformList.h"

#include "app/Application.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "notify/FeedInformListItem.h"
#include "notify/FeedInformListItemDelegate.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimerEvent>

FeedInformList::FeedInformList(QWidget* parent) : QListWidget(parent)
{
    setItemDelegate(new FeedInformListItemDelegate(this));
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &FeedInformList::OnShowContextMenu);
    deleteReadAction_ = new QAction(tr("DeleteRead"), this);
    deleteAllAction_ = new QAction(tr("DeleteAll"), this);
    connect(deleteReadAction_, &QAction::triggered, this, &FeedInformList::OnMenuDeleteRead);
    connect(deleteAllAction_, &QAction::triggered, this, &FeedInformList::OnMenuDeleteAll);
    emptyPicture_ = ResourcePixmap(QStringLiteral("icon_empty_alarm.png"));
    SetScrollBarStyle(this);
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &FeedInformList::OnLanguageChanged);
}

void FeedInformList::InsertItem(int row, FeedInformListItem* item)
{
    insertItem(row, item);
}

FeedInformListItem* FeedInformList::FindItem(qint64 noti) const
{
    for (int row = 0; row < count(); ++row) {
        auto* item = static_cast<FeedInformListItem*>(this->item(row));
        if (item->noti == noti)
            return item;
    }
    return nullptr;
}

QModelIndex FeedInformList::IndexOfItem(FeedInformListItem* item) const
{
    return item ? indexFromItem(item) : QModelIndex();
}

void FeedInformList::RemoveItem(FeedInformListItem* item)
{
    if (!item)
        return;
    const int at = row(item);
    if (at < 0)
        return;
    delete takeItem(at);
}

void FeedInformList::SetEmptyState(bool empty)
{
    emptyState_ = empty;
    viewport()->repaint();
}

void FeedInformList::StartVisibleRowsTimer()
{
    if (timerId_ == 0)
        timerId_ = startTimer(500);
}

void FeedInformList::OnShowContextMenu(const QPoint& point)
{
    if (!itemAt(point))
        return;
    QMenu menu(QStringLiteral("FeedInformListContextMenu"), this);
    menu.addAction(deleteReadAction_);
    menu.addAction(deleteAllAction_);
    menu.exec(viewport()->mapToGlobal(point));
}

void FeedInformList::OnMenuDeleteRead()
{
    emit sig_MenuDeleteRead();
}

void FeedInformList::OnMenuDeleteAll()
{
    emit sig_MenuDeleteAll();
}

void FeedInformList::OnLanguageChanged()
{
    deleteReadAction_->setText(tr("DeleteRead"));
    deleteAllAction_->setText(tr("DeleteAll"));
}

void FeedInformList::timerEvent(QTimerEvent* event)
{
    const int value = verticalScrollBar()->value();
    if (event->timerId() == timerId_ && timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
        emit sig_ScrollVisibleUser(indexAt(QPoint(1, 1)), indexAt(QPoint(1, viewport()->height() - 1)));
        const QScrollBar* bar = verticalScrollBar();
        if (bar->maximum() != 0 && bar->value() == bar->maximum())
            emit sig_VerticalScrollEnd();
        return;
    }
    QListWidget::timerEvent(event);
    // Qt's own timers (delayed layouts) must not move the list.
    if (verticalScrollBar()->value() != value)
        verticalScrollBar()->setValue(value);
}

void FeedInformList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid())
        return;
    const auto* delegate = static_cast<FeedInformListItemDelegate*>(itemDelegate());
    const bool hand = delegate->CloseButtonRect(visualRect(index)).contains(event->pos())
        || delegate->AvatarRect(index).contains(event->pos());
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FeedInformList::leaveEvent(QEvent* event)
{
    QListWidget::leaveEvent(event);
    viewport()->setCursor(Qt::ArrowCursor);
}

void FeedInformList::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(viewport());
        const QRect r = rect();
        painter.fillRect(r, QColor(240, 240, 240));
        if (emptyState_) {
            const int top = (r.top() + r.bottom()) / 2 - 2 * emptyPicture_.height() - 5;
            painter.drawPixmap((r.width() - emptyPicture_.width()) / 2, top, emptyPicture_);
            const QRect text(QPoint(r.left(), top + emptyPicture_.height() + 20), r.bottomRight());
            DrawTextInRect(&painter, text, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere,
                           tr("No new normal notifications."), 9, false, QColor(75, 75, 75), false, false);
            return;
        }
    }
    QListWidget::paintEvent(event);
}

void FeedInformList::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    resizeLayout_.LayOut(this);
    StartVisibleRowsTimer();
}

void FeedInformList::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    if (isVisible())
        StartVisibleRowsTimer();
}
