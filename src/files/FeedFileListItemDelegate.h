#pragma once

#include <QPixmap>
#include <QStyledItemDelegate>

class FeedFileList;

// Paints the rows of a post's file list and gives the places of their check
// box, buttons and name, which the list also hit-tests. An absent element's
// place is the empty rectangle (right and bottom -1).
class FeedFileListItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit FeedFileListItemDelegate(FeedFileList* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QRect CheckBoxRect(const QModelIndex& index) const;
    QRect DownloadButtonRect(const QModelIndex& index) const;
    QRect DriveButtonRect(const QModelIndex& index) const;
    QRect RemoveButtonRect(const QModelIndex& index) const;
    QRect HeaderDriveRect(const QModelIndex& index) const;
    QRect HeaderSaveRect(const QModelIndex& index) const;
    QRect NameRect(const QModelIndex& index) const;
    // The row width the header needs for its check box, its "Select All"
    // and its buttons side by side, in the font they are drawn in.
    int HeaderWidth() const;
    // The header shows its "Save to Drive" button.
    static bool DriveSaveShown();

    int iconSize = 30;
    QString highlightKeyword;

private:
    int HeaderButtonWidth(const QPixmap& icon, const QString& text, int formWidth) const;
    bool IsHeader(const QModelIndex& index) const;
    QRect CheckIndicatorRect(const QRect& row) const;
    void PaintHeader(QPainter* painter, const QRect& row, const QModelIndex& index,
                     const QPoint& hover) const;
    void PaintFile(QPainter* painter, const QRect& row, const QModelIndex& index, const QPoint& hover) const;
    void PaintHeaderButton(QPainter* painter, const QRect& button, const QPixmap& icon, const QString& text,
                           const QRect& row, const QPoint& hover) const;

    FeedFileList* list_;
    QPixmap saveAllIcon_;
    QPixmap driveAllIcon_;
    QPixmap unchecked_;
    QPixmap checked_;
    QPixmap uncheckable_;
    QPixmap deletedImage_;
    QPixmap deletedFile_;
    QPixmap downloadButton_;
    QPixmap driveButton_;
    QPixmap removeButton_;
};
