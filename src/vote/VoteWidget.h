#pragma once

#include "widgets/PlaceholderWindow.h"

struct vote_info;

// One vote's window.
class VoteWidget : public PlaceholderWindow
{
    Q_OBJECT
public:
    explicit VoteWidget(const vote_info& vote, QWidget* parent = nullptr);

    qint64 VoteId() const { return vote_; }
    qint64 TeamId() const { return team_; }
    // Fetches the vote again.
    void Reload();

private:
    qint64 vote_ = 0;
    qint64 team_ = 0;
};
