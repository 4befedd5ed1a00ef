#pragma once

#include "api/records/search_records.h"

#include <QListWidgetItem>

// One mention candidate of the mention picker: the service's entry as it
// came (joined, user id, name). A user id of 0 marks the empty row that
// stands for a missing team.
class AtTagListItem : public QListWidgetItem, public tag_user_info
{
public:
    explicit AtTagListItem(const tag_user_info& info = tag_user_info());

    qint64 UserId() const { return user; }
};
