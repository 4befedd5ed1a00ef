#pragma once

#include "people/join_user_info.h"

#include <QListWidgetItem>

// A row of a JoinList, owning its record.
class JoinListItem : public QListWidgetItem
{
public:
    JoinListItem();
    ~JoinListItem() override;

    static JoinListItem* From(QListWidgetItem* item) { return dynamic_cast<JoinListItem*>(item); }

    join_user_info info;
};
