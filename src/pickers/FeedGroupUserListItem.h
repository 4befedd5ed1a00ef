#pragma once

#include <QListWidgetItem>

// One member row of a group feed: who (looked up in the team pool when
// painted) and in which role.
class FeedGroupUserListItem : public QListWidgetItem
{
public:
    // The badges a row wears: "myself", "admin", both or none.
    enum MemberRole { RoleMyself = 1, RoleAdmin = 2, RoleMember = 3, RoleMyselfAdmin = 4 };

    FeedGroupUserListItem();
    ~FeedGroupUserListItem() override;

    int role = 0;
    qint64 userId = 0;
    qint64 teamId = 0;
};
