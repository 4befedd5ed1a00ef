#pragma once

#include "widgets/PlaceholderWindow.h"

// The schedule calendar of one team and the updates the header's schedule
// events ask of it.
class ScheduleDlg : public PlaceholderWindow
{
    Q_OBJECT
public:
    explicit ScheduleDlg(qint64 team, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    void RefreshBadge(qint64 team);
    // Refreshes the calendar's view; with reload also its list.
    void RefreshViews(bool reload);
    void MarkInformRead(qint64 team, qint64 schedule);
    void RemoveInform(qint64 team, qint64 noti, int read);

private:
    qint64 team_ = 0;
};
