#include "schedule/ScheduleDlg.h"

ScheduleDlg::ScheduleDlg(qint64 team, QWidget* parent)
    : PlaceholderWindow(tr("Schedule"), parent), team_(team)
{
}

void ScheduleDlg::RefreshBadge(qint64 team)
{
    if (team == team_)
        Record(QStringLiteral("badge [team:%1]").arg(team));
}

void ScheduleDlg::RefreshViews(bool reload)
{
    Record(QStringLiteral("refresh [reload:%1]").arg(int(reload)));
}

void ScheduleDlg::MarkInformRead(qint64 team, qint64 schedule)
{
    if (team == team_)
        Record(QStringLiteral("read [schedule:%1]").arg(schedule));
}

void ScheduleDlg::RemoveInform(qint64 team, qint64 noti, int read)
{
    if (team == team_)
        Record(QStringLiteral("remove inform [noti:%1, read:%2]").arg(noti).arg(read));
}
