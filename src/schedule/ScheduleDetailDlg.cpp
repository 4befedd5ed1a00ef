#include "schedule/ScheduleDetailDlg.h"

ScheduleDetailDlg::ScheduleDetailDlg(qint64 team, qint64 schedule, QWidget* parent)
    : PlaceholderWindow(tr("Schedule"), parent), team_(team), schedule_(schedule)
{
    Record(QStringLiteral("load [schedule:%1]").arg(schedule));
}

void ScheduleDetailDlg::SetDate(const QDate& day)
{
    day_ = day;
    Record(QStringLiteral("day [%1]").arg(day.toString(Qt::ISODate)));
}

void ScheduleDetailDlg::Reload()
{
    Record(QStringLiteral("reload [schedule:%1]").arg(schedule_));
}
