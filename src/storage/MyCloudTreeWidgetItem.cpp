/*
 * Stores a copy of the given record in the row.
 */
#include "storage/MyCloudTreeWidgetItem.h"

MyCloudTreeWidgetItem::MyCloudTreeWidgetItem(const file_info& file) : fileRecord(file) { }

MyCloudTreeWidgetItem::~MyCloudTreeWidgetItem() = default;
