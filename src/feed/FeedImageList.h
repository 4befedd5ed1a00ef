#pragma once

#include <QListWidget>

class QAbstractItemDelegate;
class QPixmap;

// A plain vertical list of pictures, each at its own size, centred in its
// row with a 10-pixel margin. A parent that wants every picture shown
// without scrolling sizes the list to TotalHeight.
class FeedImageList : public QListWidget
{
    Q_OBJECT
public:
    explicit FeedImageList(QWidget* parent = nullptr);

    void AddImage(const QPixmap& pixmap);
    // The sum of the rows' heights, in pixels.
    int TotalHeight() const;
    void SetDelegate(QAbstractItemDelegate* delegate);
};
