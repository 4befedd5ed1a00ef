#pragma once

#include <QStyledItemDelegate>

class QListWidget;

// Paints a FeedImageList row: the picture unscaled, centred across the row
// and 10 pixels below its top. A row is as high as the picture, scaled for
// the screen, plus 10.
class FeedImageListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedImageListItemDelegate(QListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the row's picture is drawn within the row's rectangle.
    static QRect PictureRect(const QRect& row, const QSize& picture);

private:
    QListWidget* List() const;
};
