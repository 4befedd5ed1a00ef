/*
 * Passes the parent on; the row painting is inherited from InformPanelListItemDelegate.
 */
#include "schedule/ScheduleInformListItemDelegate.h"

ScheduleInformListItemDelegate::ScheduleInformListItemDelegate(QObject* parent) : InformPanelListItemDelegate(parent) { }
