/*
 * Connects the shared notification panel to the schedule API and the header. Each Send override
 * fills a request for the base class and names a static handler, which gets this widget back as
 * userData. The handlers pass get and delete replies to the base class and hide the panel after a
 * successful update. Opening a row and asking for news go through the header.
 */
#include "schedule/ScheduleInformWidget.h"

#include "api/records/schedule_records.h"
#include "app/HeaderLink.h"
#include "schedule/ScheduleInformListWidget.h"
#include "schedule/ScheduleInformListWidgetItem.h"

namespace {

// One object for the whole file, so the panels of different teams share the same guards.
InformPanelWidget::Guards g_guards;

} // namespace

ScheduleInformWidget::ScheduleInformWidget(const quint64& teamId, QWidget* parent)
    : InformPanelWidget(teamId, &g_guards, parent)
{
    SetUpList(new ScheduleInformListWidget(this), QStringLiteral("scheduleInformList_"));
}

ScheduleInformListWidget* ScheduleInformWidget::List() const
{
    // The cast is unchecked and rests on the constructor handing SetUpList this list type.
    return static_cast<ScheduleInformListWidget*>(PanelList());
}

void ScheduleInformWidget::MarkScheduleRead(quint64 scheduleId)
{
    // The first unread row of the schedule.
    MarkSubjectRead(scheduleId, false);
}

bool ScheduleInformWidget::SendGet(int way, qint64 start)
{
    get_schedule_inform_Arg arg;
    arg.team = qint64(TeamId());
    arg.count = kPageSize;
    arg.way = way;
    arg.start = start;
    return Api().get_schedule_inform(arg, this, &ScheduleInformWidget::OnGetReply);
}

void ScheduleInformWidget::SendDelete(qint64 notifySeq, const QString& type)
{
    delete_schedule_inform_Arg arg;
    arg.team = qint64(TeamId());
    arg.notifySeq = notifySeq;
    arg.type = type;
    Api().delete_schedule_inform(arg, this, &ScheduleInformWidget::OnDeleteReply);
}

void ScheduleInformWidget::SendRead(qint64 team, qint64 notifySeq)
{
    put_schedule_inform_Arg arg;
    arg.team = team;
    arg.notifySeq = notifySeq;
    arg.status = 2;
    Api().put_schedule_inform(arg, this, &ScheduleInformWidget::OnPutReply);
}

void ScheduleInformWidget::RequestNews(qint64 team)
{
    Header()->RequestScheduleNews(team);
}

void ScheduleInformWidget::OpenSubject(InformPanelListWidgetItem* item)
{
    // Null for a missing item or another row type, and then nothing opens. The start date goes
    // along with the schedule to name the occurrence.
    if (const auto* row = dynamic_cast<ScheduleInformListWidgetItem*>(item))
        Header()->ShowScheduleDetail(row->Info().teamSeq, row->Info().scheduleSeq, row->Info().startDate);
}

QString ScheduleInformWidget::TitleText() const
{
    return tr("Schedule Notification");
}

QString ScheduleInformWidget::AskDeleteReadText() const
{
    return tr("Do you want to delete the read item in feed list?");
}

QString ScheduleInformWidget::AskDeleteAllText() const
{
    return tr("Do you want to delete all item in feed list?");
}

void ScheduleInformWidget::OnGetReply(void* userData, get_schedule_inform_Ret* ret)
{
    // The template argument tells the base class which row type the reply's notifications belong
    // to.
    static_cast<ScheduleInformWidget*>(userData)->HandleGetReply<ScheduleInformListWidgetItem>(*ret);
}

void ScheduleInformWidget::OnDeleteReply(void* userData, delete_schedule_inform_Ret* ret)
{
    // The reply carries its own request, so the deleted notification and the type need not be
    // remembered between sending and answer.
    static_cast<ScheduleInformWidget*>(userData)->HandleDeleteReply(ret->result, ret->arg.notifySeq, ret->arg.type);
}

void ScheduleInformWidget::OnPutReply(void* userData, put_schedule_inform_Ret* ret)
{
    // A failed update leaves the panel open.
    if (ret->result == 0)
        static_cast<ScheduleInformWidget*>(userData)->hide();
}
