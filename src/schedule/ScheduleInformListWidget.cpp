/*
 * Fits the shared panel list to schedule notifications: it installs the row delegate, supplies the
 * texts and narrows the base class's items to the schedule row type.
 */
#include "schedule/ScheduleInformListWidget.h"

#include "schedule/ScheduleInformListItemDelegate.h"
#include "schedule/ScheduleInformListWidgetItem.h"

ScheduleInformListWidget::ScheduleInformListWidget(QWidget* parent) : InformPanelListWidget(parent)
{
    setItemDelegate(new ScheduleInformListItemDelegate(this));
    // During the base constructor a virtual call would not yet reach this class's text overrides.
    OnLanguageChanged();
}

ScheduleInformListWidgetItem* ScheduleInformListWidget::Row(int row) const
{
    // Null when the item is missing or of another type.
    return dynamic_cast<ScheduleInformListWidgetItem*>(item(row));
}

ScheduleInformListWidgetItem* ScheduleInformListWidget::FindItem(quint64 notifyId) const
{
    return dynamic_cast<ScheduleInformListWidgetItem*>(InformPanelListWidget::FindItem(notifyId));
}

QString ScheduleInformListWidget::DeleteReadText() const
{
    return tr("DeleteRead");
}

QString ScheduleInformListWidget::DeleteAllText() const
{
    return tr("DeleteAll");
}

QString ScheduleInformListWidget::EmptyText() const
{
    return tr("No new normal notifications.");
}
