#pragma once

#include <QListWidgetItem>

// A row of a UserSelectList: one user of one team and the row's check box.
// Its texts are read from TeamPool when shown, so a user the cache fetches
// later appears by name then. extra is the owner's own value: the list
// never reads it.
class UserSelectListItem : public QListWidgetItem
{
public:
    UserSelectListItem(qint64 team, qint64 user);
    ~UserSelectListItem() override;

    static UserSelectListItem* From(QListWidgetItem* item) { return dynamic_cast<UserSelectListItem*>(item); }

    // The name and the department, for accessibility and keyboard search.
    QVariant data(int role) const override;

    qint64 teamId = 0;
    qint64 userId = 0;
    int extra = 0;
};
