#include "vote/VoteWidget.h"

#include "api/records/vote_records.h"

VoteWidget::VoteWidget(const vote_info& vote, QWidget* parent)
    : PlaceholderWindow(tr("Vote"), parent), vote_(vote.voteSeq), team_(vote.team)
{
    if (!vote.title.isEmpty())
        setWindowTitle(vote.title);
    Record(QStringLiteral("load [vote:%1]").arg(vote_));
}

void VoteWidget::Reload()
{
    Record(QStringLiteral("reload [vote:%1]").arg(vote_));
}
