#include "vote/VoteBoxDlg.h"

#include <algorithm>

VoteBoxDlg::VoteBoxDlg(qint64 team, QWidget* parent) : PlaceholderWindow(tr("VoteBox"), parent), team_(team)
{
}

void VoteBoxDlg::SetSort(bool keySecond, bool orderChanged)
{
    sortKeySecond_ = keySecond;
    sortOrderChanged_ = orderChanged;
}

void VoteBoxDlg::RefreshTeam(qint64 team)
{
    if (team == team_)
        Record(QStringLiteral("reload [team:%1]").arg(team));
}

void VoteBoxDlg::RemoveVote(qint64 team, qint64 vote)
{
    if (team == team_)
        Record(QStringLiteral("remove [vote:%1]").arg(vote));
}

void VoteBoxDlg::RemoveVotes(qint64 team, const QSet<qint64>& votes)
{
    if (team != team_)
        return;
    QList<qint64> ids = votes.values();
    std::sort(ids.begin(), ids.end());
    for (qint64 vote : qAsConst(ids))
        Record(QStringLiteral("remove [vote:%1]").arg(vote));
}

void VoteBoxDlg::UpdateVote(qint64 team, qint64 vote)
{
    if (team == team_)
        Record(QStringLiteral("update [vote:%1]").arg(vote));
}
