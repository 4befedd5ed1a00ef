/*
 * Turns mouse positions into button clicks and cursor shapes for rows whose buttons are only
 * painted. The delegate computes the button rectangles, so hit testing and painting agree. A
 * release stores its position first, and the clicked() signal that follows is judged by it.
 */
#include "feed/PublicGroupList.h"

#include "common/AppFont.h"
#include "common/StyleSheets.h"
#include "feed/PublicGroupListDelegate.h"
#include "feed/PublicGroupListItem.h"

#include <QMouseEvent>
#include <QPainter>

PublicGroupList::PublicGroupList(QWidget* parent) : ScrollListWidget(parent)
{
    delegate_ = new PublicGroupListDelegate(this);
    setItemDelegate(delegate_);
    setAttribute(Qt::WA_MouseTracking);
    // Without tracking, moves arrive only while a button is held, and the hand cursor would not
    // appear on hovering.
    setMouseTracking(true);
    SetScrollBarStyle(this);
    connect(this, &QAbstractItemView::clicked, this, &PublicGroupList::OnItemClicked);
}

// Null for a row out of range or an item of another type, so callers check the result.
PublicGroupListItem* PublicGroupList::Row(int row) const
{
    return dynamic_cast<PublicGroupListItem*>(item(row));
}

void PublicGroupList::OnItemClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // clicked() carries only the index. A click beside both buttons emits neither signal.
    const QPoint at = releasePos_;
    const QRect row = visualRect(index);
    if (delegate_->SubscribeButtonRect(row, index).contains(at))
        emit sig_subscribeButtonClicked(index);
    else if (delegate_->TourButtonRect(row, index).contains(at))
        emit sig_tourButtonClicked(index);
}

void PublicGroupList::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    const QModelIndex index = indexAt(event->pos());
    bool onButton = false;
    if (index.isValid()) {
        const QRect row = visualRect(index);
        onButton = delegate_->SubscribeButtonRect(row, index).contains(event->pos())
            || delegate_->TourButtonRect(row, index).contains(event->pos());
    }
    viewport()->setCursor(onButton ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PublicGroupList::mouseReleaseEvent(QMouseEvent* event)
{
    // Must come before the base call, which emits clicked() and so runs OnItemClicked.
    releasePos_ = event->pos();
    ScrollListWidget::mouseReleaseEvent(event);
}

void PublicGroupList::paintEvent(QPaintEvent* event)
{
    // With rows present the state is ignored here, as it may then merely mark the end of paging.
    if (count() == 0 && emptyState != Listing) {
        QPainter painter(viewport());
        QFont font = this->font();
        font.setPointSizeF(AppFont::PointSize(11, true));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(QColor(100, 100, 100));
        const QString text = emptyState == NoGroups ? tr("There is no public group feed.")
                                                    : tr("No results were found for your search.");
        const QRect r = viewport()->rect();
        painter.drawText(r, Qt::AlignCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideRight, r.width()));
        return;
    }
    ScrollListWidget::paintEvent(event);
}
