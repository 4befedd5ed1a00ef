#pragma once

#include <QListWidgetItem>
#include <QPixmap>

// A row of a FeedImageList: one picture.
class FeedImageListItem : public QListWidgetItem
{
public:
    explicit FeedImageListItem(const QPixmap& picture);

    static FeedImageListItem* From(QListWidgetItem* item) { return dynamic_cast<FeedImageListItem*>(item); }

    QPixmap pixmap;
};
