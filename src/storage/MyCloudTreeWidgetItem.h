#pragma once

#include "api/records/file_records.h"

#include <QTreeWidgetItem>

// A row of the drive picker's list: one drive entry, kept whole so the
// picker can hand it on.
class MyCloudTreeWidgetItem : public QTreeWidgetItem
{
public:
    explicit MyCloudTreeWidgetItem(const file_info& file);
    ~MyCloudTreeWidgetItem() override;

    file_info fileRecord;
};
