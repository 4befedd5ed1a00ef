#pragma once

#include "widgets/PlaceholderWindow.h"

#include <QSet>

// The vote box of one team: its tab (0 the first) and its sort choices, and
// the updates the header's vote events ask of it.
class VoteBoxDlg : public PlaceholderWindow
{
    Q_OBJECT
public:
    explicit VoteBoxDlg(qint64 team, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    int CurrentTab() const { return tab_; }
    // The first sort menu's second entry ("Sort by Create Time") is checked.
    bool IsSortKeySecond() const { return sortKeySecond_; }
    // The second sort menu's checked entry is not its first ("Descending").
    bool IsSortOrderChanged() const { return sortOrderChanged_; }
    void SetSort(bool keySecond, bool orderChanged);
    void SetCurrentTab(int tab) { tab_ = tab; }

    void RefreshTeam(qint64 team);
    void RemoveVote(qint64 team, qint64 vote);
    void RemoveVotes(qint64 team, const QSet<qint64>& votes);
    void UpdateVote(qint64 team, qint64 vote);

private:
    qint64 team_ = 0;
    int tab_ = 0;
    bool sortKeySecond_ = false;
    bool sortOrderChanged_ = false;
};
