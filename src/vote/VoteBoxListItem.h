#pragma once

#include "api/records/vote_records.h"

#include <QTreeWidgetItem>

// One row of the vote box or the vote search: the vote it was made from.
class VoteBoxListItem : public QTreeWidgetItem
{
public:
    explicit VoteBoxListItem(const vote_box_info& info);
    ~VoteBoxListItem() override;

    const vote_box_info& Info() const { return info; }
    qint64 VoteSeq() const { return info.vote.voteSeq; }

private:
    vote_box_info info;
};
