#pragma once

#include "widgets/InformPanelListItemDelegate.h"

// Paints a row of the schedule notification panel.
class ScheduleInformListItemDelegate : public InformPanelListItemDelegate
{
    Q_OBJECT
public:
    explicit ScheduleInformListItemDelegate(QObject* parent = nullptr);
};
