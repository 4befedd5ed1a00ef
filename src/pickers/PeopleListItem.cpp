/*
 * Builds a list row around its own copy of the data.
 */
#include "pickers/PeopleListItem.h"

PeopleListItem::PeopleListItem(const people_row_info& row) : info(row) { }

PeopleListItem::~PeopleListItem() = default;
