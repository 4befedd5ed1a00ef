#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

class QGraphicsEffect;

// Skin images come from the resource bundle under ":/Zentro/image/": the
// running edition's skin folder first, then the default image of the same
// name, scaled by the DPI factor. GUI thread only.

// The skin folder, relative to the image root and ending in "/"; empty in
// the standard edition. Set once at start-up.
void SetSkinFolder(const QString& folder);
QString SkinFolder();

// The skinned or default image, cut to crop (in the image's own pixels; the
// null rectangle means the whole image) and DPI-scaled; null when missing.
QPixmap ResourcePixmap(const QString& name, const QRect& crop = QRect());
// The resource path the image loads from, skinned first; empty when neither loads.
QString ResourceImagePath(const QString& name);
// Scaled by the DPI factor (aspect kept by expanding, smooth).
QPixmap DpiScalePixmap(const QPixmap& pixmap);
// The part of a picture that DpiScalePixmap (or ResourcePixmap) scaled
// which a rectangle in the picture's own pixels covers, at the scaled
// offsets: the cells of a strip of states, say.
QRect ScaledCropRect(const QSize& scaled, const QRect& crop);
QPixmap CropScaledPixmap(const QPixmap& scaled, const QRect& crop);
// The size in the picture's own pixels of a picture DpiScalePixmap scaled.
QSize UnscaledPixmapSize(const QSize& scaled);
// Cell index of a scaled strip of count pictures side by side with a gap of
// one pixel between them (a button's states), at the scaled offsets.
QRect ScaledStripCell(const QSize& scaled, int index, int count);

// A pixmap from a local file, by its name's format first and then by its content.
QPixmap LoadPixmapFromFile(const QString& path);
// Exactly width x height cut from the middle of the scaled source.
QPixmap ScalePixmapToFill(const QPixmap& pixmap, int width, int height);
// Never enlarges: the source when it fits, else scaled down keeping its aspect.
QPixmap ShrinkPixmapToFit(const QPixmap& pixmap, const QSize& size);
QImage ShrinkImageToFit(const QImage& image, const QSize& size);
QSize ShrinkSizeToFit(int width, int height, const QSize& maximum);
// The upper picture centred over a white band holding the lower one, on the
// "crop_bg.png" tile.
QPixmap StackPixmapsVertically(const QPixmap& upper, const QPixmap& lower);
// Renders the effect over the image; the effect is consumed (deleted).
QImage ApplyGraphicsEffectToImage(const QImage& image, QGraphicsEffect* effect);
// JPEG in memory, as Base64 text.
QString ImageToBase64Jpg(const QImage& image);
