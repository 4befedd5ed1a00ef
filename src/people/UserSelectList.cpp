/*
 * Builds the rows of the user list and finds one again by a scan from the top.
 */
#include "people/UserSelectList.h"

#include "common/StyleSheets.h"
#include "people/UserSelectListItem.h"

UserSelectList::UserSelectList(QWidget* parent) : ScrollListWidget(parent)
{
    SetScrollBarStyle(this);
    setSelectionMode(QAbstractItemView::NoSelection);
    // The view may measure one row and reuse its size, which holds because AddUser gives each row
    // the same height.
    setUniformItemSizes(true);
}

UserSelectListItem* UserSelectList::AddUser(qint64 team, qint64 user)
{
    auto* row = new UserSelectListItem(team, user);
    row->setSizeHint(QSize(0, 50));
    // The list owns the row from here on; the returned pointer is for access only.
    addItem(row);
    return row;
}

UserSelectListItem* UserSelectList::FindUser(qint64 user) const
{
    for (int i = 0; i < count(); ++i) {
        UserSelectListItem* row = UserSelectListItem::From(item(i));
        if (row && row->userId == user)
            return row;
    }
    return nullptr;
}
