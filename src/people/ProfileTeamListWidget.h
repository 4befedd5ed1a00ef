#pragma once

#include "widgets/ScrollListWidget.h"

class QListWidgetItem;

// The signed-in user's teams, one row per team: the user's photo in that
// team, the team's name, its unread total as a badge and an arrow. Rows hold
// only the team id; the delegate reads names, counts and photos from the
// caches at every paint.
class ProfileTeamListWidget : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit ProfileTeamListWidget(QWidget* parent = nullptr);

    void AddTeam(qulonglong team);
    static qulonglong TeamIdOf(const QListWidgetItem* item);

    // Whose photo the rows show: the signed-in user, set by the owner.
    void SetUserId(qint64 user) { userId_ = user; }
    qint64 UserId() const { return userId_; }

private:
    qint64 userId_ = 0;
};
