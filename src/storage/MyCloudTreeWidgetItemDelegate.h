#pragma once

#include "api/records/file_records.h"

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints the drive picker's 60-pixel rows: the picture (a thumbnail for
// pictures and films, else the icon of the file's kind) and the name, then
// the date and size columns in grey.
class MyCloudTreeWidgetItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MyCloudTreeWidgetItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The pool key of a row's thumbnail, the one the picker fetches.
    static QString ThumbnailKey(const file_info& file);
    static constexpr int ThumbnailSize = 300;

    QPixmap defaultIcon; // 40 x 40
};
