#pragma once

#include "widgets/ScrollListWidget.h"

class UserSelectListItem;

// A list of users with a check box each; clicking a row's check box toggles
// it (the list emits itemChanged).
class UserSelectList : public ScrollListWidget
{
    Q_OBJECT
public:
    explicit UserSelectList(QWidget* parent = nullptr);

    UserSelectListItem* AddUser(qint64 team, qint64 user);
    // The first row of the user, or null.
    UserSelectListItem* FindUser(qint64 user) const;
};
