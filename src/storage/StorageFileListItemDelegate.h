#pragma once

#include <QStyledItemDelegate>

// Paints the storage window's files: in list mode a row of four columns
// under the header's sections (icon or thumbnail with the name, the owner's
// round picture and name, date, size), in icon mode a card with the
// thumbnail above the name. Expired and deleted files get placeholders; the
// search word is marked in the names.
class StorageFileListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit StorageFileListItemDelegate(QObject* parent = nullptr);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int leftMargin_;
    int iconSize_;
    int ownerSize_;
};
