#pragma once

#include "SkinManifest.h"

#include <QImage>
#include <QString>

class GlyphSet;
class QPainter;

// Draws one manifest entry: every cell's background shape, glyph and text,
// or one of the few hand-made scenes (backgrounds, logos, the app icon).
class SkinPainter
{
public:
    explicit SkinPainter(const GlyphSet& glyphs);

    // The entry drawn at its manifest size, or at size for the sizes of an .ico.
    QImage Draw(const SkinEntry& entry, const QSize& size = QSize(), int frame = 0) const;
    // One picture of an album entry: the nth face of the album's row of the glyph list.
    QImage DrawAlbumPicture(const SkinEntry& entry, int album, int index) const;
    QString LastError() const { return error_; }

private:
    void DrawCell(QPainter* p, const SkinEntry& e, int row, int column, const QRect& cell, int frame) const;
    void DrawShape(QPainter* p, const SkinEntry& e, const QString& shape, const QRectF& r, const QColor& bg,
                   const QColor& border) const;
    void DrawGlyph(QPainter* p, const SkinEntry& e, int row, const QString& glyph, const QRectF& box,
                   const QColor& colour) const;
    void DrawScene(QPainter* p, const SkinEntry& e, const QString& scene, const QRect& r, const QColor& fg,
                   const QColor& bg, const QColor& border, int frame) const;
    void DrawDocument(QPainter* p, const SkinEntry& e, const QRectF& r, const QColor& fg, const QColor& bg,
                      const QColor& border) const;
    void DrawFolder(QPainter* p, const QRectF& r, const QColor& bg, const QColor& border) const;
    void DrawFace(QPainter* p, const QString& mood, const QRectF& r, const QColor& colour) const;
    void DrawText(QPainter* p, const SkinEntry& e, const QRectF& r, const QColor& colour) const;
    QRectF GlyphBox(const SkinEntry& e, int row, const QRectF& cell) const;

    const GlyphSet& glyphs_;
    mutable QString error_;
};
