#pragma once

#include "api/records/event_records.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QVariant>

class ScheduleDetailDlg;
class ScheduleDlg;

// The schedule events of the event channel, for the header: the open
// calendar and the open schedules follow them, and another member's
// schedule and a reminder are toasted. The header owns the calendar and the
// windows and outlives this.
class ScheduleEvents : public QObject
{
    Q_OBJECT
public:
    ScheduleEvents(const QPointer<ScheduleDlg>& calendar,
                   const QMap<qint64, QPointer<ScheduleDetailDlg>>& windows);

public slots:
    void OnEventSchedule(const get_events_Ret::Event_Schedule* e);

private:
    void ContinueSchedule(const QVariant& record);

    const QPointer<ScheduleDlg>& calendar_;
    const QMap<qint64, QPointer<ScheduleDetailDlg>>& windows_;
};
