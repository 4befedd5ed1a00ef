#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

// Paints a square of the note's image strip: the thumbnail from the image
// cache, scaled down to fit and centred on light gray; the "none" picture
// for a deleted file; the play mark over a video. It never waits for the
// network: a thumbnail not yet cached leaves the gray square.
class ContentImageListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ContentImageListItemDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QPixmap nonePixmap_;
};
