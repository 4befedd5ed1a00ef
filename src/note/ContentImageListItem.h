#pragma once

#include "api/records/file_records.h"

#include <QListWidgetItem>

// One picture or video of a note in the viewer's image strip.
class ContentImageListItem : public QListWidgetItem
{
public:
    static constexpr int ItemType = QListWidgetItem::UserType + 112;

    explicit ContentImageListItem(const file_info& file);

    // The row as a picture of the strip; null for another kind of row.
    static const ContentImageListItem* From(const QListWidgetItem* item);

    file_info file;
};
