#include "files/FeedFileListItemDelegate.h"

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItem.h"
#include "image/DpiScale.h"
#include "widgets/FileTypeIcon.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>

namespace {

const QColor kOutline(200, 200, 200);
const QColor kHoverFill(250, 250, 250, 100);

// The rectangle of a button of that size ending at right, centred on row.
QRect buttonEndingAt(int right, const QSize& size, const QRect& row)
{
    const int top = row.top() + (row.height() - size.height()) / 2;
    return QRect(right - size.width() + 1, top, size.width(), size.height());
}

QFont painterFont(QPainter* painter, int points)
{
    return AppFont(painter).SetPointSize(points, true);
}

} // namespace

FeedFileListItemDelegate::FeedFileListItemDelegate(FeedFileList* list)
    : QStyledItemDelegate(list), list_(list)
{
    saveAllIcon_ = ResourcePixmap(QStringLiteral("icon_all_down.png"));
    driveAllIcon_ = ResourcePixmap(QStringLiteral("icon_all_down_cloud.png"));
    const QString checks = QStringLiteral("btn_check.png");
    unchecked_ = ResourcePixmap(checks, QRect(0, 0, 13, 13));
    checked_ = ResourcePixmap(checks, QRect(14, 0, 13, 13));
    uncheckable_ = ResourcePixmap(checks, QRect(42, 0, 13, 13));
    iconSize = DpiScaled(30);
    const QSize icon(iconSize, iconSize);
    deletedImage_ = ResourcePixmap(QStringLiteral("img_none.png"));
    if (!deletedImage_.isNull())
        deletedImage_ = deletedImage_.scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    deletedFile_ = ResourcePixmap(QStringLiteral("file_none.png"));
    if (!deletedFile_.isNull())
        deletedFile_ = deletedFile_.scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    downloadButton_ = ResourcePixmap(QStringLiteral("btn_reply_down.png"));
    driveButton_ = ResourcePixmap(QStringLiteral("btn_reply_cloud.png"));
    removeButton_ = ResourcePixmap(QStringLiteral("btn_close_circle.png"));
}

bool FeedFileListItemDelegate::DriveSaveShown()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useCloudDrive && config->useDriveSave;
}

bool FeedFileListItemDelegate::IsHeader(const QModelIndex& index) const
{
    const FeedFileListItem* row = list_->Row(index.row());
    return row && row->isHeader;
}

QSize FeedFileListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    int height = DpiScaled(50);
    if (IsHeader(index))
        height = DpiScaled(35);
    else if (list_->count() == 1)
        height = DpiScaled(45);
    return QSize(list_->width(), height);
}

QRect FeedFileListItemDelegate::CheckBoxRect(const QModelIndex& index) const
{
    if (!index.isValid())
        return QRect();
    const bool header = IsHeader(index);
    if (!header && !list_->showCheckBoxes)
        return QRect();
    const QRect row = list_->visualRect(index).adjusted(0, 0, 0, -DpiScaled(5));
    QRect box = CheckIndicatorRect(row);
    if (!header)
        box.moveLeft(row.left() + 10);
    return box;
}

// Where the style puts a row's check indicator.
QRect FeedFileListItemDelegate::CheckIndicatorRect(const QRect& row) const
{
    QStyleOptionViewItem option;
    option.initFrom(list_);
    option.rect = row;
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    return list_->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, list_);
}

int FeedFileListItemDelegate::HeaderWidth() const
{
    const QRect box = CheckIndicatorRect(QRect(0, 0, QWIDGETSIZE_MAX / 2, DpiScaled(30)));
    const QFontMetrics metrics(AppFont(list_->viewport()).SetPointSize(9, true));
    // As PaintHeader and the header rectangles place them: the text 10 after
    // the box, a gap, the save button in its outline of 9 a side, then the
    // drive button 25 on and 11 from the edge, or the edge 9 on.
    int width = box.right() + 10 + metrics.horizontalAdvance(FeedFileList::tr("Select All")) + DpiScaled(6)
        + 9 + HeaderButtonWidth(saveAllIcon_, FeedFileList::tr("Save to pc"), 106);
    if (DriveSaveShown())
        width += DpiScaled(25) + HeaderButtonWidth(driveAllIcon_, FeedFileList::tr("Save to Drive"), 120)
            + DpiScaled(11);
    else
        width += DpiScaled(9);
    return width + 1;
}

QRect FeedFileListItemDelegate::RemoveButtonRect(const QModelIndex& index) const
{
    if (!index.isValid() || IsHeader(index) || !list_->showRemoveButton)
        return QRect();
    const QRect row = list_->visualRect(index).adjusted(0, 0, 0, -DpiScaled(5));
    return buttonEndingAt(row.right() - DpiScaled(10), removeButton_.size(), row);
}

QRect FeedFileListItemDelegate::DriveButtonRect(const QModelIndex& index) const
{
    if (!index.isValid() || IsHeader(index) || !list_->showDriveButton)
        return QRect();
    const QRect row = list_->visualRect(index).adjusted(0, 0, 0, -DpiScaled(5));
    const QRect remove = RemoveButtonRect(index);
    const int right = (remove.isValid() ? remove.left() : row.right()) - DpiScaled(10);
    return buttonEndingAt(right, driveButton_.size(), row);
}

QRect FeedFileListItemDelegate::DownloadButtonRect(const QModelIndex& index) const
{
    if (!index.isValid() || IsHeader(index) || !list_->showDownloadButton)
        return QRect();
    const QRect row = list_->visualRect(index).adjusted(0, 0, 0, -DpiScaled(5));
    int right = row.right();
    const QRect drive = DriveButtonRect(index);
    const QRect remove = RemoveButtonRect(index);
    if (drive.isValid())
        right = drive.left();
    else if (remove.isValid())
        right = remove.left();
    return buttonEndingAt(right - DpiScaled(10), downloadButton_.size(), row);
}

// A header button holds its icon, a gap of 5 and its text in the header
// font, never less than the form's width for it: the texts are sized in the
// font they are drawn in, whatever the language and the screen.
int FeedFileListItemDelegate::HeaderButtonWidth(const QPixmap& icon, const QString& text, int formWidth) const
{
    const QFontMetrics metrics(AppFont(list_->viewport()).SetPointSize(9, true));
    return qMax(DpiScaled(formWidth), icon.width() + DpiScaled(5) + metrics.horizontalAdvance(text) + 1);
}

QRect FeedFileListItemDelegate::HeaderDriveRect(const QModelIndex& index) const
{
    if (!index.isValid() || !IsHeader(index) || !DriveSaveShown())
        return QRect();
    const QRect row = list_->visualRect(index);
    const QRect box = CheckBoxRect(index);
    const int width = HeaderButtonWidth(driveAllIcon_, FeedFileList::tr("Save to Drive"), 120);
    const int right = row.right() - DpiScaled(11);
    return QRect(QPoint(right - width + 1, box.top()), QPoint(right, box.bottom()));
}

QRect FeedFileListItemDelegate::HeaderSaveRect(const QModelIndex& index) const
{
    if (!index.isValid() || !IsHeader(index))
        return QRect();
    const QRect row = list_->visualRect(index);
    const QRect box = CheckBoxRect(index);
    const QRect drive = HeaderDriveRect(index);
    const int width = HeaderButtonWidth(saveAllIcon_, FeedFileList::tr("Save to pc"), 106);
    // Beside the drive button with room for both outlines, else at the edge.
    const int right = drive.isValid() ? drive.left() - DpiScaled(25) : row.right() - DpiScaled(9);
    return QRect(QPoint(right - width + 1, box.top()), QPoint(right, box.bottom()));
}

QRect FeedFileListItemDelegate::NameRect(const QModelIndex& index) const
{
    if (!index.isValid() || IsHeader(index))
        return QRect();
    const QRect row = list_->visualRect(index);
    const QRect box = CheckBoxRect(index);
    const int height = DpiScaled(45);
    const int left = (box.right() - box.left()) + 16;
    return QRect(left, row.top() + (row.height() - height) / 2, list_->width(), height);
}

void FeedFileListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) const
{
    const QPoint hover = list_->viewport()->mapFromGlobal(QCursor::pos());
    painter->save();
    if (IsHeader(index)) {
        QRect row = option.rect;
        row.setHeight(DpiScaled(30));
        PaintHeader(painter, row, index, hover);
    } else {
        QRect row = option.rect;
        row.setHeight(DpiScaled(45));
        PaintFile(painter, row, index, hover);
    }
    painter->restore();
}

void FeedFileListItemDelegate::PaintHeader(QPainter* painter, const QRect& row, const QModelIndex& index,
                                           const QPoint& hover) const
{
    const FeedFileListItem* item = list_->Row(index.row());
    const QRect box = CheckBoxRect(index);
    const QPixmap& check = !item->IsCheckable() ? uncheckable_
        : item->checkState() == Qt::Checked     ? checked_
                                                : unchecked_;
    painter->drawPixmap(box.topLeft(), check);
    const QFont font = painterFont(painter, 9);
    DrawTextInRectWithFont(
        painter, QRect(QPoint(box.right() + 10, row.top()), QPoint(row.right(), row.bottom())),
        Qt::AlignLeft | Qt::AlignVCenter, FeedFileList::tr("Select All"), font, Qt::black, false, false);
    PaintHeaderButton(painter, HeaderSaveRect(index), saveAllIcon_, FeedFileList::tr("Save to pc"), row,
                      hover);
    const QRect drive = HeaderDriveRect(index);
    if (drive.isValid())
        PaintHeaderButton(painter, drive, driveAllIcon_, FeedFileList::tr("Save to Drive"), row, hover);
}

void FeedFileListItemDelegate::PaintHeaderButton(QPainter* painter, const QRect& button, const QPixmap& icon,
                                                 const QString& text, const QRect& row,
                                                 const QPoint& hover) const
{
    const QRect wide = button.adjusted(-9, -6, 9, 8);
    painter->fillRect(wide, Qt::white);
    const QPoint iconAt(button.left(), button.top() + (button.height() - icon.height()) / 2);
    painter->drawPixmap(iconAt, icon);
    const QRect textRect(QPoint(iconAt.x() + icon.width() + DpiScaled(5), row.top()),
                         QPoint(button.right(), row.bottom()));
    DrawTextInRectWithFont(painter, textRect, Qt::AlignLeft | Qt::AlignVCenter, text, painterFont(painter, 9),
                           Qt::black, false, false);
    DrawRoundedRect(painter, kOutline, 1, 2, wide, wide.contains(hover) ? kHoverFill : QColor());
}

void FeedFileListItemDelegate::PaintFile(QPainter* painter, const QRect& row, const QModelIndex& index,
                                         const QPoint& hover) const
{
    const FeedFileListItem* item = list_->Row(index.row());
    const file_info& file = item->fileInfo;
    painter->fillRect(row, Qt::white);
    const QRect box = CheckBoxRect(index);
    if (box.isValid()) {
        const QPixmap& check = !item->IsCheckable() ? uncheckable_
            : item->checkState() == Qt::Checked     ? checked_
                                                    : unchecked_;
        painter->drawPixmap(box.topLeft(), check);
    }
    QPixmap icon;
    if (file.owner == -1)
        icon = file.type == 2 || file.type == 3 ? deletedImage_ : deletedFile_;
    else
        // By the name: the kind says normal, image or video, never folder.
        icon = FileTypeIcon(file.name, 0).pixmap(iconSize, iconSize);
    const QPoint iconAt(box.right() + 10, row.center().y() - iconSize / 2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawPixmap(iconAt, icon);

    int textRight = row.right() - 10;
    const struct
    {
        QRect rect;
        const QPixmap* image;
    } buttons[] = { { DownloadButtonRect(index), &downloadButton_ },
                    { DriveButtonRect(index), &driveButton_ },
                    { RemoveButtonRect(index), &removeButton_ } };
    for (const auto& button : buttons) {
        if (!button.rect.isValid())
            continue;
        painter->drawPixmap(button.rect, *button.image);
        if (button.rect.contains(hover))
            painter->fillRect(button.rect, QColor(0, 0, 0, 100));
        textRight -= button.image->width() + DpiScaled(10);
    }
    const QRect textArea(QPoint(row.left(), row.top()), QPoint(textRight, row.bottom()));
    const QString sizeText = item->IsUploading() ? QStringLiteral("%0%").arg(item->uploadProgress)
                                                 : FileSizeText(quint64(qMax<qint64>(0, file.size)));
    const QRect sizeBounds
        = DrawTextInRectWithFont(painter, textArea, Qt::AlignRight | Qt::AlignVCenter, sizeText,
                                 painterFont(painter, 8), QColor(180, 180, 180), false, true);
    const int iconWidth = icon.isNull() ? iconSize : icon.width();
    const QRect nameRect(
        QPoint(iconAt.x() + iconWidth + 6, row.top()),
        QPoint((sizeBounds.isNull() ? textArea.right() : sizeBounds.left()) - 10, row.bottom()));
    const QFont nameFont = painterFont(painter, 9);
    if (item->IsCheckable()) {
        DrawSearchHighlightedText(painter, nameRect, file.name, highlightKeyword, nameFont, Qt::black,
                                  QColor(255, 222, 127), 16, true, false);
    } else {
        DrawTextInRectWithFont(painter, nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                               file.name + FeedFileList::tr(" (Deleted file)"), nameFont, Qt::gray, true,
                               false);
    }
    DrawRoundedRect(painter, kOutline, 1, 2, row, row.contains(hover) ? kHoverFill : QColor());
}
