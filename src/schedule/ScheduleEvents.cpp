/*
 * Routes each schedule event to the open calendar, the open detail windows and the toasts. Read
 * and removal notices go straight to the calendar and a reminder straight to a toast, while a
 * created, removed or edited schedule takes a second step, ContinueSchedule, once its author is
 * loaded. Calendar and windows are reached through references to the owner's variables, so one
 * opened or closed later is seen without telling this object.
 */
#include "schedule/ScheduleEvents.h"

#include "api/records/schedule_records.h"
#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleDetailDlg.h"
#include "schedule/ScheduleDlg.h"

#include <QDateTime>

// Both arguments are kept as references, so they must be long-lived variables of the owner; a
// temporary would leave them dangling.
ScheduleEvents::ScheduleEvents(const QPointer<ScheduleDlg>& calendar,
                               const QMap<qint64, QPointer<ScheduleDetailDlg>>& windows)
    : calendar_(calendar), windows_(windows)
{
}

void ScheduleEvents::OnEventSchedule(const get_events_Ret::Event_Schedule* e)
{
    AppConfig* config = AppConfig::instance();
    // A missing config does not hold events back; only a present one with schedules switched off
    // does.
    if ((config && !config->useSchedule) || !e || e->team == 0)
        return;
    WriteTraceLog(2, QStringLiteral("ScheduleEvents::OnEventSchedule"), "[type:%d, team:%lld, schedule:%lld]",
                  e->EventType, e->team, e->schedule);
    switch (e->EventType) {
    case EventType::ScheduleInformRead:
        if (calendar_)
            calendar_->MarkInformRead(e->team, e->schedule);
        break;
    case EventType::ScheduleInformRemove:
        if (calendar_)
            calendar_->RemoveInform(e->team, e->noti, e->read);
        break;
    case EventType::ScheduleCreated:
    case EventType::ScheduleRemove:
    case EventType::ScheduleEdit: {
        // Continued once the author is in the organisation cache; the record
        // goes along as a copy, the event's own is gone by then.
        TeamPool::instance()->AfterUserLoaded(this, e->team, e->user, QVariant::fromValue(*e),
                                              &ScheduleEvents::ContinueSchedule);
        break;
    }
    case EventType::ScheduleRemind: {
        // Without its schedule, its start time or the contents flag a reminder is dropped and no
        // toast appears.
        if (e->schedule == 0 || e->startTime == 0 || e->contentView.isEmpty())
            break;
        schedule_info schedule;
        schedule.teamSeq = e->team;
        schedule.scheduleSeq = e->schedule;
        schedule.title = e->title;
        schedule.start = QDateTime::fromSecsSinceEpoch(e->startTime); // Unix seconds
        NotificationCenter::instance()->showScheduleRemindNotify(
            schedule, e->contentView == QLatin1String("YES"), e->startDate);
        break;
    }
    default:
        break;
    }
}

void ScheduleEvents::ContinueSchedule(const QVariant& record)
{
    const auto e = record.value<get_events_Ret::Event_Schedule>();
    schedule_inform_info info;
    info.teamSeq = e.team;
    info.scheduleSeq = e.schedule;
    info.createdUser = e.user;
    info.title = e.title;
    info.startDate = e.startDate;
    // Counted from ScheduleCreated, so the numbers hold only while the three enumerators stay
    // consecutive and in this order.
    info.type = e.EventType - EventType::ScheduleCreated + 1; // 1 new, 2 removed, 3 changed
    if (e.EventType == EventType::ScheduleEdit)
        info.detailType = e.logType;
    NotificationCenter::instance()->showScheduleNotify(info);
    // Another member's change repaints; the calendar reloads after this client's own.
    if (calendar_) {
        calendar_->RefreshViews(false);
        calendar_->RefreshInforms();
    }
    // Null both for a schedule with no entry and for a window already destroyed.
    if (ScheduleDetailDlg* open = windows_.value(e.schedule)) {
        if (e.EventType == EventType::ScheduleRemove)
            open->close();
        else if (e.EventType == EventType::ScheduleEdit)
            open->Reload();
    }
}
