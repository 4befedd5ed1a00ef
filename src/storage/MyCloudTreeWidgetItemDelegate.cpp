/*
 * Paints the cells from the row's own item instead of the model's data roles: the first column
 * gets picture and name, the others grey text. The picture comes from the pixmap pool or the file
 * type icon, and the default icon stands in while neither has one. The default icon's size also
 * sets the picture's box.
 */
#include "storage/MyCloudTreeWidgetItemDelegate.h"

#include "app/GlobalConfig.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "storage/MyCloudTreeWidgetItem.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/PixPool.h"

#include <QPainter>
#include <QTreeWidget>

namespace {

// Values of file_info::type that choose how the picture is found and whether a play icon goes over
// it.
constexpr int kImage = 2;
constexpr int kVideo = 3;
constexpr int kFolder = 4;
constexpr int kLeft = 10;

} // namespace

MyCloudTreeWidgetItemDelegate::MyCloudTreeWidgetItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    defaultIcon = ResourcePixmap(QStringLiteral("AllViewImageIcon.png"))
                      .scaled(40, 40, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QString MyCloudTreeWidgetItemDelegate::ThumbnailKey(const file_info& file)
{
    return PixPool::ImageUrl(file.thumbnail.host, file.thumbnail.path, ThumbnailSize);
}

void MyCloudTreeWidgetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    const auto* tree = qobject_cast<const QTreeWidget*>(option.widget);
    // The cast is unchecked, so the tree's top-level rows must all be MyCloudTreeWidgetItem. The
    // row number alone finds the item, which works because the list is flat.
    auto* item = tree ? static_cast<MyCloudTreeWidgetItem*>(tree->topLevelItem(index.row())) : nullptr;
    if (!item)
        return;
    QString text = item->text(index.column());
    QRect cell = option.rect;
    // The first column's background covers the indentation as well.
    if (index.column() == 0)
        cell.setLeft(0);
    painter->save();
    painter->fillRect(cell, (option.state & QStyle::State_Selected) ? QColor(218, 240, 255) : QColor(Qt::white));
    if (index.column() != 0) {
        DrawTextInRect(painter, cell, Qt::AlignLeft | Qt::AlignVCenter, text, 10, false, Qt::gray, true, false);
        painter->restore();
        return;
    }
    cell.setLeft(kLeft);
    const file_info& file = item->fileRecord;
    GlobalConfig* config = GlobalConfig::instance();
    if (config && config->GetDebug())
        text = QStringLiteral("%0 - %1").replace(QLatin1String("%0"), file.name).replace(QLatin1String("%1"), file.id);
    QPixmap picture;
    if (file.type == kImage || file.type == kVideo)
        picture = PixPool::Instance()->GetPixmap(ThumbnailKey(file));
    else
        picture = FileTypeIcon(file.name, file.type == kFolder ? 1 : 0).pixmap(defaultIcon.size());
    // A null pixmap means that the pool or the icon had nothing to give for this row.
    if (picture.isNull())
        picture = defaultIcon;
    // Centred by height: in a 60-pixel cell the 40-pixel picture starts 10 below the top.
    const QRect pictureRect(kLeft, cell.top() + (cell.height() - defaultIcon.height()) / 2, defaultIcon.width(),
                            defaultIcon.height());
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawPixmap(pictureRect, ScalePixmapToFill(picture, pictureRect.width(), pictureRect.height()));
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (file.type == kVideo)
        DrawVideoPlayIcon(painter, pictureRect, 0, 0);
    // QRect::right() is the last pixel inside. The picture spans 10 to 49, so the name starts at
    // 65; with cell.right() at 299 the width is 235 and the name ends at 299 too.
    const QRect nameRect(pictureRect.right() + 1 + 15, cell.top(), cell.right() - pictureRect.right() - 15,
                         cell.height());
    DrawTextInRect(painter, nameRect, Qt::AlignLeft | Qt::AlignVCenter, text, 11, false, QColor(50, 50, 50), true,
                   false);
    painter->restore();
}

QSize MyCloudTreeWidgetItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || !index.model() || !option.widget)
        return QSize(-1, -1);
    // Only the height matters here; the width is left at 0.
    return QSize(0, DpiScaled(60));
}
