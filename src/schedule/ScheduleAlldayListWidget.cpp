/*
 * Holds one row per all-day schedule, painted by its own delegate, and hands a clicked row's ids
 * and the list's day to the header, which opens the detail.
 */
#include "schedule/ScheduleAlldayListWidget.h"

#include "app/HeaderLink.h"
#include "common/StyleSheets.h"
#include "schedule/ScheduleAlldayListItemDelegate.h"
#include "schedule/ScheduleAlldayListWidgetItem.h"

#include <QMouseEvent>

ScheduleAlldayListWidget::ScheduleAlldayListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    // The view does not own its delegate, so the parent frees it.
    setItemDelegate(new ScheduleAlldayListItemDelegate(this));
    SetScrollBarStyle(this);
    // Without tracking, moves arrive only while a button is held and the cursor would not change
    // on hover.
    setMouseTracking(true);
    connect(this, &QListWidget::itemClicked, this, &ScheduleAlldayListWidget::OnItemClicked);
}

void ScheduleAlldayListWidget::AddSchedules(const QVector<schedule_info>& schedules)
{
    // addItem passes ownership of each new item to the list.
    for (const schedule_info& s : schedules)
        addItem(new ScheduleAlldayListWidgetItem(s));
}

void ScheduleAlldayListWidget::OnItemClicked(QListWidgetItem* item)
{
    // A holiday's schedule id is 0, which opens nothing.
    if (auto* row = dynamic_cast<ScheduleAlldayListWidgetItem*>(item))
        Header()->ShowScheduleDetail(row->Schedule().teamSeq, row->Schedule().scheduleSeq, day_);
}

void ScheduleAlldayListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    QListWidgetItem* item = itemAt(event->pos());
    const bool over = item && visualItemRect(item).contains(event->pos());
    setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
    viewport()->update();
}
