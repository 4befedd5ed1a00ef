#include "common/SkinImages.h"

#include "common/ImageFormats.h"
#include "image/DpiScale.h"

#include <QFile>
#include <QGraphicsEffect>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QHash>
#include <QPainter>

#include <cmath>

namespace {

const QString kImageRoot = QStringLiteral(":/Zentro/image/");
QString ResourceImageFolder;

QString skinnedPath(const QString& name)
{
    return kImageRoot + ResourceImageFolder + name;
}

QString defaultPath(const QString& name)
{
    return kImageRoot + name;
}

bool isNullRect(const QRect& rect)
{
    return rect.right() == rect.left() - 1 && rect.bottom() == rect.top() - 1;
}

// What a made picture depends on. Compared as it is, not formatted into a
// text: every skinned control and list asks for its pictures as it is made.
struct MadeKey
{
    QString folder;
    QString name;
    QRect crop;
    float factor;
    bool operator==(const MadeKey& other) const
    {
        return factor == other.factor && crop == other.crop && name == other.name && folder == other.folder;
    }
};

uint qHash(const MadeKey& key, uint seed = 0)
{
    uint h = ::qHash(key.name, seed) ^ (::qHash(key.folder, seed) * 31u);
    h ^= ::qHash(quint64(quint32(key.crop.left())) << 32 | quint32(key.crop.top()), seed) * 7u;
    h ^= ::qHash(quint64(quint32(key.crop.right())) << 32 | quint32(key.crop.bottom()), seed) * 13u;
    return h ^ ::qHash(key.factor, seed);
}

// The length before DpiScalePixmap of one it gave: that truncated the
// scaled length, losing less than a pixel.
int unscaledLength(int scaled)
{
    const float factor = DpiScaleFactor();
    if (factor == 1.0f || factor <= 0.0f)
        return scaled;
    const float length = float(scaled) / factor;
    return factor > 1.0f ? int(std::ceil(length - 1e-3f)) : qRound(length);
}

int scaledOffset(int offset, int scaled, int unscaled)
{
    return unscaled > 0 ? qRound(qreal(offset) * scaled / unscaled) : offset;
}

} // namespace

void SetSkinFolder(const QString& folder)
{
    ResourceImageFolder = folder;
}

QString SkinFolder()
{
    return ResourceImageFolder;
}

QPixmap ResourcePixmap(const QString& name, const QRect& crop)
{
    if (name.isEmpty())
        return QPixmap();
    // Every skinned control asks for its images as it is made (a window of
    // check boxes asks for the same strip dozens of times): each image is
    // read and scaled once per skin folder, crop and factor.
    static QHash<MadeKey, QPixmap> made;
    const MadeKey key { ResourceImageFolder, name, crop, DpiScaleFactor() };
    const auto found = made.constFind(key);
    if (found != made.constEnd())
        return found.value();
    // The cuts of one strip (a button's states, say) share one read of it.
    static QHash<QString, QPixmap> read;
    const QString file = ResourceImageFolder + QLatin1Char('|') + name;
    auto whole = read.constFind(file);
    if (whole == read.constEnd()) {
        QPixmap image = ReadPixmapFile(skinnedPath(name));
        if (image.isNull())
            image = ReadPixmapFile(defaultPath(name));
        whole = read.insert(file, image);
    }
    QPixmap pixmap = whole.value();
    if (!pixmap.isNull() && !isNullRect(crop))
        pixmap = pixmap.copy(crop);
    pixmap = DpiScalePixmap(pixmap);
    made.insert(key, pixmap);
    return pixmap;
}

QString ResourceImagePath(const QString& name)
{
    if (name.isEmpty())
        return QString();
    const QString skinned = skinnedPath(name);
    if (CanReadImageFile(skinned))
        return skinned;
    const QString plain = defaultPath(name);
    if (CanReadImageFile(plain))
        return plain;
    return QString();
}

QPixmap DpiScalePixmap(const QPixmap& pixmap)
{
    if (pixmap.isNull() || DpiScaleFactor() == 1.0f)
        return pixmap;
    const QSize target(DpiScaled(pixmap.width()), DpiScaled(pixmap.height()));
    return pixmap.scaled(target, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
}

QRect ScaledCropRect(const QSize& scaled, const QRect& crop)
{
    const int width = unscaledLength(scaled.width());
    const int height = unscaledLength(scaled.height());
    const int left = scaledOffset(crop.left(), scaled.width(), width);
    const int top = scaledOffset(crop.top(), scaled.height(), height);
    const int right = scaledOffset(crop.left() + crop.width(), scaled.width(), width);
    const int bottom = scaledOffset(crop.top() + crop.height(), scaled.height(), height);
    return QRect(left, top, right - left, bottom - top);
}

QPixmap CropScaledPixmap(const QPixmap& scaled, const QRect& crop)
{
    if (scaled.isNull())
        return QPixmap();
    return scaled.copy(ScaledCropRect(scaled.size(), crop));
}

QSize UnscaledPixmapSize(const QSize& scaled)
{
    return QSize(unscaledLength(scaled.width()), unscaledLength(scaled.height()));
}

QRect ScaledStripCell(const QSize& scaled, int index, int count)
{
    const QSize own = UnscaledPixmapSize(scaled);
    const int cell = count > 0 ? qMax(0, (own.width() - (count - 1)) / count) : 0;
    return ScaledCropRect(scaled, QRect(index * (cell + 1), 0, cell, own.height()));
}

QPixmap LoadPixmapFromFile(const QString& path)
{
    if (path.isEmpty())
        return QPixmap();
    const QPixmap pixmap = ReadPixmapFile(path);
    if (!pixmap.isNull())
        return pixmap;
    // The name's suffix may not match the content: let the content decide.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    return ReadPixmapBytes(file.readAll());
}

QPixmap ScalePixmapToFill(const QPixmap& pixmap, int width, int height)
{
    if (pixmap.isNull())
        return QPixmap();
    QPixmap source = pixmap;
    if (source.height() > height || source.width() > width) {
        if (source.width() < source.height())
            source = source.scaledToWidth(width, Qt::SmoothTransformation);
        else
            source = source.scaledToHeight(height, Qt::SmoothTransformation);
    }
    const QRect r = source.rect();
    const int left = (r.left() + r.right()) / 2 - (width - 1) / 2;
    const int top = (r.top() + r.bottom()) / 2 - (height - 1) / 2;
    return source.copy(left, top, width, height);
}

QPixmap ShrinkPixmapToFit(const QPixmap& pixmap, const QSize& size)
{
    if (pixmap.width() <= size.width() && pixmap.height() <= size.height())
        return pixmap;
    return pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QImage ShrinkImageToFit(const QImage& image, const QSize& size)
{
    if (image.width() <= size.width() && image.height() <= size.height())
        return image;
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QSize ShrinkSizeToFit(int width, int height, const QSize& maximum)
{
    const QSize size(width, height);
    if (width <= maximum.width() && height <= maximum.height())
        return size;
    return size.scaled(maximum, Qt::KeepAspectRatio);
}

QPixmap StackPixmapsVertically(const QPixmap& upper, const QPixmap& lower)
{
    if (upper.isNull())
        return QPixmap();
    // Kept for the life of the process; never destroyed after the application.
    static const QPixmap* tile = new QPixmap(ResourcePixmap(QStringLiteral("crop_bg.png")));

    const int width = qMax(upper.width(), lower.width());
    const int height = lower.height() + qMax(upper.height(), lower.height());
    const int bandTop = height - 1 - lower.height();
    QPixmap result(width, height);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    if (!tile->isNull())
        painter.drawTiledPixmap(result.rect(), *tile);
    painter.fillRect(QRect(0, bandTop, width, height - bandTop), Qt::white);
    painter.drawPixmap((width - lower.width()) / 2, bandTop, lower);
    painter.drawPixmap((width - upper.width()) / 2, (bandTop - upper.height()) / 2, upper);
    painter.end();
    return result;
}

QImage ApplyGraphicsEffectToImage(const QImage& image, QGraphicsEffect* effect)
{
    if (image.isNull()) {
        delete effect;
        return QImage();
    }
    if (!effect)
        return image;
    QGraphicsScene scene;
    auto* item = new QGraphicsPixmapItem(QPixmap::fromImage(image));
    item->setGraphicsEffect(effect); // the item owns the effect from here
    scene.addItem(item);
    QImage result(image.size(), QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    scene.render(&painter, QRectF(), QRectF(0, 0, image.width(), image.height()), Qt::KeepAspectRatio);
    painter.end();
    return result;
}

QString ImageToBase64Jpg(const QImage& image)
{
    return QString::fromLatin1(EncodeImage(image, "jpg").toBase64());
}
