/*
 * Declares the schedule panel's list, whose lookups return schedule rows and whose protected
 * overrides supply its texts.
 */
#pragma once

#include "widgets/InformPanelListWidget.h"

class ScheduleInformListWidgetItem;

// The rows of the schedule notification panel.
class ScheduleInformListWidget : public InformPanelListWidget
{
    Q_OBJECT
public:
    explicit ScheduleInformListWidget(QWidget* parent = nullptr);

    // Hides the base lookup to spare callers the cast; null if nothing matches.
    ScheduleInformListWidgetItem* FindItem(quint64 notifyId) const;
    ScheduleInformListWidgetItem* Row(int row) const;

protected:
    QString DeleteReadText() const override;
    QString DeleteAllText() const override;
    QString EmptyText() const override;
};
