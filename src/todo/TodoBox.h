#pragma once

#include "widgets/PlaceholderWindow.h"

struct todo_info;

// The to-do box of one team and the updates the header's to-do events ask
// of it; each acts only when the box shows the event's team.
class TodoBox : public PlaceholderWindow
{
    Q_OBJECT
public:
    explicit TodoBox(qint64 team, QWidget* parent = nullptr);

    qint64 TeamId() const { return team_; }
    void RefreshItem(qint64 todo);
    void RefreshBadge(qint64 team);
    void RefreshTeam(qint64 team);
    void RemoveTodo(qint64 team, qint64 todo);
    void UpdateItem(const todo_info& todo);
    void MarkInformRead(qint64 team, qint64 todo);
    void RemoveInform(qint64 team, qint64 noti, int read);

private:
    qint64 team_ = 0;
};
