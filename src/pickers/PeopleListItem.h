#pragma once

#include "people/people_row_info.h"

#include <QListWidgetItem>

// A row of a PeopleListWidget. It holds ids only: the delegate reads the
// person from TeamPool when it paints.
class PeopleListItem : public QListWidgetItem
{
public:
    explicit PeopleListItem(const people_row_info& row);
    ~PeopleListItem() override;

    static PeopleListItem* From(QListWidgetItem* item) { return dynamic_cast<PeopleListItem*>(item); }

    people_row_info info;
};
