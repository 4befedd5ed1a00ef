#pragma once

#include <QListWidgetItem>

// One member row of the chat room side panel: which team and which user.
class UserListWidgetItem : public QListWidgetItem
{
public:
    UserListWidgetItem(qint64 team, qint64 user);

    qint64 Team() const { return team_; }
    qint64 User() const { return user_; }

    // The row as this kind, or null.
    static UserListWidgetItem* From(QListWidgetItem* item);

    static constexpr int Type = QListWidgetItem::UserType + 12;

private:
    qint64 team_ = 0;
    qint64 user_ = 0;
};
