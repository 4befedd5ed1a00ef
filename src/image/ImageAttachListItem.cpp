/*
 * Fills one attachment cell with its data and makes the cell picture in the same step, so painting
 * later needs no file access. Both fill methods record the fields first and end in MakePicture,
 * which takes a real picture or, given a null one, the icon of the file's type. Images get a real
 * picture only while the watermark setting is off, and a later change of that setting does not
 * remake it.
 */
#include "image/ImageAttachListItem.h"

#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "widgets/FileTypeIcon.h"

#include <QFileInfo>

namespace {

constexpr int kPictureSide = 60;

bool watermarked()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useWatermark;
}

// The file-type icon at the largest of its sizes up to the first one wider
// than the cell picture.
QImage typeIconPicture(const QString& name)
{
    const QIcon icon = FileTypeIcon(name, 0);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        return QImage();
    // Sizes 16, 32, 64 and 128 give 64: the loop takes 64 and stops there, as it exceeds 60.
    int width = sizes.first().width();
    for (int i = 1; i < sizes.size(); ++i) {
        width = qMax(width, sizes.at(i).width());
        if (sizes.at(i).width() > kPictureSide)
            break;
    }
    return icon.pixmap(width, width).toImage();
}

} // namespace

ImageAttachListItem::ImageAttachListItem() : QListWidgetItem(nullptr, ItemType) { }

ImageAttachListItem::~ImageAttachListItem() = default;

// The type check is what makes the static cast valid for rows of a mixed list.
ImageAttachListItem* ImageAttachListItem::From(QListWidgetItem* item)
{
    return item && item->type() == ItemType ? static_cast<ImageAttachListItem*>(item) : nullptr;
}

QString ImageAttachListItem::FileName() const
{
    return QFileInfo(path).fileName();
}

void ImageAttachListItem::SetLocalFile(const QString& localPath, qint64 bytes, int fileKind)
{
    // The path must be set before MakePicture runs, which picks the type icon by FileName().
    path = localPath;
    size = bytes;
    kind = fileKind;
    MakePicture(kind == 2 && !watermarked() ? LoadPixmapFromFile(localPath) : QPixmap());
}

void ImageAttachListItem::SetServerFile(const QString& name, qint64 bytes, int fileKind, const QString& id,
                                        qint64 ownerId, const QPixmap& thumbnail)
{
    path = name;
    size = bytes;
    kind = fileKind;
    fileId = id;
    owner = ownerId;
    MakePicture(kind == 2 && !watermarked() ? thumbnail : QPixmap());
}

void ImageAttachListItem::MakePicture(const QPixmap& picture)
{
    // The proportions are not kept: a 120 x 60 picture becomes 60 x 60.
    if (!picture.isNull())
        image = picture.toImage().scaled(kPictureSide, kPictureSide, Qt::IgnoreAspectRatio,
                                         Qt::FastTransformation);
    else
        image = typeIconPicture(FileName());
}
