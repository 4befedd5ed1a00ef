#pragma once

#include <QListWidgetItem>

// A row of a UserSelectList: one user of one team and the row's check box,
// which is the row's selection. Its text is read from TeamPool when shown,
// so a user the cache fetches later appears by name then.
class UserSelectListItem : public QListWidgetItem
{
public:
    UserSelectListItem(qint64 team, qint64 user);
    ~UserSelectListItem() override;

    static UserSelectListItem* From(QListWidgetItem* item) { return dynamic_cast<UserSelectListItem*>(item); }

    QVariant data(int role) const override;

    qint64 teamId = 0;
    qint64 userId = 0;
    int extra = 0;
};
