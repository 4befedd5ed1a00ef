/*
 * Paints a manifest entry into a transparent picture and returns it as unpremultiplied ARGB. Draw
 * walks the entry's cells or treats an icon size as one cell, DrawAlbumPicture takes one face, and
 * both lead to DrawCell. That hands over to a scene, a page or a folder, or else lays down shape,
 * chevron, glyph and text in this order, so later parts cover earlier ones. For shapes and glyphs
 * an invalid colour means that the part is left out. An unknown glyph or scene does not stop the
 * drawing but leaves a message in error_, which the next public draw call clears.
 */
#include "SkinPainter.h"

#include "GlyphSet.h"
#include "constants/Palette.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

const QColor kFaceInk(90, 62, 27);

// Reads a number from the entry's options. A missing key yields an empty string, which fails to
// parse just like "4px" does, so both give the fallback and not 0.
double option(const SkinEntry& e, const char* key, double fallback)
{
    const QString v = e.options.value(QLatin1String(key));
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : fallback;
}

QFont skinFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QPainterPath roundedPath(const QRectF& r, double radius)
{
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

// The largest such triangle that fits is used: for "up" in a box 20 wide and 6 high, side is
// min(20, 12) = 12 and depth 6. Any direction other than up, down or left points right. The
// painter's pen and brush stay changed afterwards, so callers set their own before drawing on.
void fillTriangle(QPainter* p, const QRectF& box, const QString& direction, const QColor& colour)
{
    QPolygonF t;
    const double w = box.width(), h = box.height();
    // An isosceles triangle as wide as it is tall twice over, centred in the box.
    const double side = qMin(w, h * 2), depth = side / 2;
    const QPointF c = box.center();
    if (direction == QLatin1String("up"))
        t << QPointF(c.x() - side / 2, c.y() + depth / 2) << QPointF(c.x() + side / 2, c.y() + depth / 2)
          << QPointF(c.x(), c.y() - depth / 2);
    else if (direction == QLatin1String("down"))
        t << QPointF(c.x() - side / 2, c.y() - depth / 2) << QPointF(c.x() + side / 2, c.y() - depth / 2)
          << QPointF(c.x(), c.y() + depth / 2);
    else {
        // Pointing sideways, the long side stands upright, so the limits swap: a box 6 wide and 20
        // high gives s = min(20, 12) = 12 and d = 6.
        const double s = qMin(h, w * 2), d = s / 2;
        if (direction == QLatin1String("left"))
            t << QPointF(c.x() + d / 2, c.y() - s / 2) << QPointF(c.x() + d / 2, c.y() + s / 2)
              << QPointF(c.x() - d / 2, c.y());
        else
            t << QPointF(c.x() - d / 2, c.y() - s / 2) << QPointF(c.x() - d / 2, c.y() + s / 2)
              << QPointF(c.x() + d / 2, c.y());
    }
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawPolygon(t);
}

} // namespace

// Keeps a reference and not a copy, so the glyph set must outlive the painter.
SkinPainter::SkinPainter(const GlyphSet& glyphs) : glyphs_(glyphs) { }

// The default QSize() is invalid and selects the manifest size. An icon side that equals the
// manifest size goes through the cell loop like a normal picture; other sizes use row 0, column 0
// stretched over the whole target.
QImage SkinPainter::Draw(const SkinEntry& entry, const QSize& size, int frame) const
{
    // error_ is mutable because the drawing methods are const. Clearing it here means LastError
    // speaks of the latest picture, so a caller that draws several has to ask after each one to
    // hear about them all.
    error_.clear();
    const QSize target = size.isValid() ? size : entry.size;
    QImage image(target, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so without this fill the uncovered parts would show
    // garbage.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (target == entry.size) {
        for (int r = 0; r < entry.cells.size(); ++r)
            for (int c = 0; c < entry.cells[r].size(); ++c)
                DrawCell(&p, entry, r, c, entry.cells[r][c], frame);
    } else {
        // An icon size: the single cell drawn at that size.
        DrawCell(&p, entry, 0, 0, QRect(QPoint(0, 0), target), frame);
    }
    // The painter must let go of the image before it is converted and returned.
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Passes album as the row and index as the column, so glyphAt and colourAt look up the face by its
// place in the album. The rectangle is the full entry size, whatever the entry's cells say.
QImage SkinPainter::DrawAlbumPicture(const SkinEntry& entry, int album, int index) const
{
    error_.clear();
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawCell(&p, entry, album, index, QRect(QPoint(0, 0), entry.size), 0);
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Draws one cell by its kind. Scenes, pages and folders return early, so the options handled
// further down, such as inset, chevron and textx, do not reach them from here.
void SkinPainter::DrawCell(QPainter* p, const SkinEntry& e, int row, int column, const QRect& cellRect,
                           int frame) const
{
    // Album rows are albums, not rows of cells: only rows of cells count.
    int index = 0;
    for (int r = 0; r < row && r < e.cells.size(); ++r)
        index += e.cells[r].size();
    // The running number counts cells row by row: with 3 cells in row 0, row 1 column 2 is 3 + 2 =
    // 5. blankCells uses these numbers, and a cell listed there stays transparent.
    index += column;
    if (e.blankCells().contains(index))
        return;

    QColor fg, bg, border;
    SplitSkinColours(e.colourAt(row, column), &fg, &bg, &border);
    const QString glyph = e.glyphAt(row, column);

    // Shrink pulls in all four sides. It works on this copy, while cellRect keeps the full size
    // for scenes.
    QRectF cell(cellRect);
    const double shrink = option(e, "shrink", 0);
    cell.adjust(shrink, shrink, -shrink, -shrink);

    // The text after the 6 characters of "scene:" names the scene. Scenes get the unshrunk
    // rectangle because many of them fill their background to the edge.
    if (glyph.startsWith(QLatin1String("scene:"))) {
        DrawScene(p, e, glyph.mid(6), cellRect, fg, bg, border, frame);
        return;
    }
    if (e.shape == QLatin1String("doc")) {
        DrawDocument(p, e, cell, fg, bg, border);
        // The glyph sits 6% of the cell height lower than its normal box, which is 3 pixels in a
        // cell 50 high, and is painted over the page.
        if (!glyph.isEmpty())
            DrawGlyph(p, e, row, glyph, GlyphBox(e, row, cell).translated(0, cell.height() * 0.06), fg);
        return;
    }
    if (e.shape == QLatin1String("folder")) {
        DrawFolder(p, cell, bg, border);
        return;
    }

    // A pen of width 1 is centred on the path. With the edge at 0.5 the line covers 0 to 1, a
    // whole pixel inside the cell; with the edge at 0 half of it would fall outside. Without a
    // border no inset is needed.
    const double inset = option(e, "inset", border.isValid() ? 0.5 : 0);
    DrawShape(p, e, e.shape, cell.adjusted(inset, inset, -inset, -inset), bg, border);

    // The box is taken from the cell and not from the inset shape, so adding a border does not
    // move or resize the glyph.
    QRectF box = GlyphBox(e, row, cell);
    if (e.rowOption(QStringLiteral("chevron"), row) == QLatin1String("1")) {
        // A drop-down mark at the right; the glyph moves left to make room.
        const double side = cell.height() * 0.3;
        // In a cell 20 high, side is 6: the mark is 7.2 wide, begins 13.2 before the right edge
        // and so leaves 6 free behind it.
        const QRectF mark(cell.right() - side * 2.2, cell.center().y() - side / 2, side * 1.2, side);
        fillTriangle(p, mark, QStringLiteral("down"), fg);
        // For the same cell this is 7.8 to the left, slightly more than the width of the mark.
        box.translate(-side * 1.3, 0);
    }
    if (!glyph.isEmpty())
        DrawGlyph(p, e, row, glyph, box, fg);
    if (!e.text.isEmpty()) {
        QRectF textRect = cell;
        // -1 stands for "not given". An offset of 0 or more moves only the left edge and keeps the
        // right one, and DrawText aligns left when it finds the same key.
        const double textX = option(e, "textx", -1);
        if (textX >= 0)
            textRect.setLeft(cell.left() + textX);
        DrawText(p, e, textRect, fg);
    }
}

// Finds the glyph's place in three steps: an explicit gbox of x, y, width and height relative to
// the cell, else the cell less its padding, and at the end the glyphdx and glyphdy offset, which
// applies to both. A missing gbox splits into a single empty part and so falls through to the
// padding.
QRectF SkinPainter::GlyphBox(const SkinEntry& e, int row, const QRectF& cell) const
{
    const QStringList gbox = e.options.value(QStringLiteral("gbox")).split(QLatin1Char(','));
    QRectF box;
    if (gbox.size() == 4) {
        box = QRectF(cell.left() + gbox[0].toDouble(), cell.top() + gbox[1].toDouble(), gbox[2].toDouble(),
                     gbox[3].toDouble());
    } else {
        // Padding is a fraction of the shorter side. A cell of 40 by 20 with 0.1 loses 2 on each
        // side and leaves a box of 36 by 16.
        const double pad = option(e, "pad", 0.1);
        const double side = qMin(cell.width(), cell.height());
        const double m = side * pad;
        box = cell.adjusted(m, m, -m, -m);
        const double left = e.rowOption(QStringLiteral("glyphleft"), row, QStringLiteral("-1")).toDouble();
        // A left offset turns the box into a square as high as the padded box: with glyphleft 4
        // the example above becomes 16 by 16, starting 4 pixels from the cell's left edge.
        // Negative means not given.
        if (left >= 0) {
            const double s = box.height();
            box = QRectF(cell.left() + left, box.top(), s, s);
        }
    }
    return box.translated(option(e, "glyphdx", 0), option(e, "glyphdy", 0));
}

// Draws the background named by shape, with the parameters of "round:" and "bubble:" packed into
// the name. Either colour may be invalid on its own, which gives an outline without filling or a
// filling without outline.
void SkinPainter::DrawShape(QPainter* p, const SkinEntry& e, const QString& shape, const QRectF& r,
                            const QColor& bg, const QColor& border) const
{
    if (shape.isEmpty() || shape == QLatin1String("none") || (!bg.isValid() && !border.isValid()))
        return;
    p->save();
    p->setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    p->setBrush(bg.isValid() ? QBrush(bg) : QBrush(Qt::NoBrush));
    if (shape == QLatin1String("rect")) {
        // Straight edges stay sharp without smoothing. The restore at the end turns smoothing back
        // on for the glyph and text that follow.
        p->setRenderHint(QPainter::Antialiasing, false);
        // drawRect with a one pixel pen covers a pixel more than the rectangle's width and height,
        // so a 20 by 10 rectangle has to be passed as 19 by 9. fillRect covers the exact size and
        // needs no such correction.
        if (border.isValid())
            p->drawRect(r.toRect().adjusted(0, 0, -1, -1));
        else
            p->fillRect(r, bg);
    } else if (shape == QLatin1String("circle")) {
        // The circle takes the shorter side as its diameter and stays centred, so a wide cell does
        // not stretch it into an ellipse.
        const double side = qMin(r.width(), r.height());
        p->drawEllipse(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side));
    } else if (shape.startsWith(QLatin1String("round:"))) {
        // Below 1 the radius is a share of the shorter side, from 1 upwards it is in pixels. In a
        // 40 by 20 box "round:0.5" gives 10, a pill, while "round:4" gives 4.
        double radius = shape.mid(6).toDouble();
        if (radius < 1)
            radius *= qMin(r.width(), r.height());
        p->drawPath(roundedPath(r, radius));
    } else if (shape.startsWith(QLatin1String("bubble:"))) {
        // A speech bubble: a rounded body and a small tail on one side.
        const QStringList where = shape.mid(7).split(QLatin1Char(':'));
        // The name splits into the side and, for a tail at the top, its distance from the left. A
        // split yields at least one part even for empty text, so where[0] exists.
        const double radius = option(e, "r", 6);
        const double tail = option(e, "tail", 4);
        QRectF body = r;
        QPolygonF t;
        if (where[0] == QLatin1String("left")) {
            // The body gives up the tail's width so that the tip ends on the edge of r. The tail's
            // foot lies 1 pixel inside the body, which lets the two outlines overlap and merge.
            // With a tail of 4 it runs from 7 to 12 pixels below the top.
            body.setLeft(r.left() + tail);
            t << QPointF(body.left() + 1, r.top() + 7) << QPointF(r.left(), r.top() + 6)
              << QPointF(body.left() + 1, r.top() + 6 + tail * 1.5);
        } else if (where[0] == QLatin1String("right")) {
            body.setRight(r.right() - tail);
            t << QPointF(body.right() - 1, r.top() + 7) << QPointF(r.right(), r.top() + 6)
              << QPointF(body.right() - 1, r.top() + 6 + tail * 1.5);
        } else {
            // Sides other than left and right put the tail on top, its tip x pixels from the left
            // edge and its foot twice the tail wide. Without a second part the distance is 0.
            const double x = r.left() + where.value(1).toDouble();
            body.setTop(r.top() + tail);
            t << QPointF(x - tail, body.top() + 1) << QPointF(x, r.top())
              << QPointF(x + tail, body.top() + 1);
        }
        QPainterPath path = roundedPath(body, radius);
        QPainterPath tailPath;
        tailPath.addPolygon(t);
        tailPath.closeSubpath();
        // United into one outline, the border runs around body and tail together. Drawn
        // separately, it would cut across the joint.
        p->drawPath(path.united(tailPath).simplified());
    }
    p->restore();
}

// Tries the shapes drawn in code first and leaves other names to the glyph set, so a glyph file
// called "dot" or "tri-up" would not be reached from here.
void SkinPainter::DrawGlyph(QPainter* p, const SkinEntry& e, int row, const QString& glyph, const QRectF& box,
                            const QColor& colour) const
{
    Q_UNUSED(row)
    if (!colour.isValid())
        return;
    if (glyph.startsWith(QLatin1String("tri-"))) {
        // The rest of the name after "tri-" is the direction, such as "up" in "tri-up".
        fillTriangle(p, box, glyph.mid(4), colour);
    } else if (glyph == QLatin1String("dot")) {
        p->save();
        p->setPen(Qt::NoPen);
        p->setBrush(colour);
        const double side = qMin(box.width(), box.height());
        p->drawEllipse(QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side));
        p->restore();
    } else if (glyph.startsWith(QLatin1String("face:"))) {
        DrawFace(p, glyph.mid(5), box, colour);
    } else if (!glyphs_.Draw(p, glyph, box, colour, option(e, "sw", 0))) {
        // Only noted: the cell's remaining parts are still drawn, and a later failure in the same
        // picture replaces this message.
        error_ = QStringLiteral("%1: cannot draw glyph %2").arg(e.path, glyph);
    }
}

void SkinPainter::DrawText(QPainter* p, const SkinEntry& e, const QRectF& r, const QColor& colour) const
{
    p->save();
    p->setFont(skinFont(option(e, "font", r.height() * 0.6), e.options.contains(QStringLiteral("bold"))));
    p->setPen(colour);
    // The mere presence of textx selects left alignment; the rectangle was already shifted by
    // DrawCell.
    const Qt::Alignment align
        = e.options.contains(QStringLiteral("textx")) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
    p->drawText(r, align, e.text);
    p->restore();
}

void SkinPainter::DrawDocument(QPainter* p, const SkinEntry& e, const QRectF& cell, const QColor& fg,
                               const QColor& bg, const QColor& border) const
{
    // A page with its top-right corner folded, as tall as the cell allows.
    const double h = cell.height() * 0.9, w = h * 0.76;
    // Height alone sets the size, while the cell's width only centres the page. A cell 100 high
    // gives a page 90 high and 68.4 wide.
    const QRectF page(cell.center().x() - w / 2, cell.center().y() - h / 2, w, h);
    const double fold = w * 0.3, radius = w * 0.07;
    QPainterPath outline;
    // The outline runs clockwise from the top left. Three corners are rounded with quadTo, and the
    // fourth is cut straight from fold before the right edge to fold below the top.
    outline.moveTo(page.left() + radius, page.top());
    outline.lineTo(page.right() - fold, page.top());
    outline.lineTo(page.right(), page.top() + fold);
    outline.lineTo(page.right(), page.bottom() - radius);
    outline.quadTo(page.right(), page.bottom(), page.right() - radius, page.bottom());
    outline.lineTo(page.left() + radius, page.bottom());
    outline.quadTo(page.left(), page.bottom(), page.left(), page.bottom() - radius);
    outline.lineTo(page.left(), page.top() + radius);
    outline.quadTo(page.left(), page.top(), page.left() + radius, page.top());
    p->save();
    p->setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    p->setBrush(bg);
    p->drawPath(outline);
    // The turned-over corner fills the triangle just inside that cut. Its translucent white
    // lightens whatever page colour lies below, so it must come after the page, and it has no pen
    // so as not to repeat the border.
    QPainterPath corner;
    corner.moveTo(page.right() - fold, page.top());
    corner.lineTo(page.right() - fold, page.top() + fold - radius);
    corner.quadTo(page.right() - fold, page.top() + fold, page.right() - fold + radius, page.top() + fold);
    corner.lineTo(page.right(), page.top() + fold);
    corner.closeSubpath();
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(255, 255, 255, 110));
    p->drawPath(corner);
    p->restore();
    // The text is drawn here because DrawCell returns after a page and never gets to its own text
    // step.
    if (!e.text.isEmpty()) {
        // The suffix, shrunk until it fits the page with a margin.
        const QRectF band(page.left() + w * 0.08, page.top() + h * 0.45, w * 0.84, h * 0.4);
        double size = h * 0.22;
        QFont font = skinFont(size, true);
        // A cell 100 high starts at 19.8 and goes down in steps of 0.5. skinFont rounds to whole
        // pixels, so some steps leave the font unchanged. The loop ends once size is 6 or less,
        // even if the text is still too wide.
        while (size > 6 && QFontMetricsF(font).horizontalAdvance(e.text) > band.width()) {
            size -= 0.5;
            font = skinFont(size, true);
        }
        p->save();
        p->setFont(font);
        p->setPen(fg);
        p->drawText(band, Qt::AlignCenter, e.text);
        p->restore();
    }
}

void SkinPainter::DrawFolder(QPainter* p, const QRectF& cell, const QColor& bg, const QColor& border) const
{
    const double w = cell.width() * 0.86, h = w * 0.72;
    // The tab rises 12% of h above the body. Moving the body down by 6% puts tab and body together
    // in the middle of the cell, reaching 0.56 h up and down from its centre.
    const QRectF body(cell.center().x() - w / 2, cell.center().y() - h / 2 + h * 0.06, w, h);
    const double radius = w * 0.06;
    p->save();
    p->setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
    // The tab is drawn first and a little darker. The front then covers its lower part, leaving
    // the strip from 12% above to 8% below the body's top visible.
    p->setBrush(bg.darker(112));
    QPainterPath tab;
    tab.addRoundedRect(QRectF(body.left(), body.top() - h * 0.12, w * 0.42, h * 0.3), radius, radius);
    p->drawPath(tab);
    p->setBrush(bg);
    p->drawPath(roundedPath(body.adjusted(0, h * 0.08, 0, 0), radius));
    p->setPen(QPen(QColor(255, 255, 255, 120), qMax(1.0, h * 0.03)));
    p->drawLine(QPointF(body.left() + w * 0.08, body.top() + h * 0.28),
                QPointF(body.right() - w * 0.08, body.top() + h * 0.28));
    p->restore();
}

// Draws a face in a square centred in the box, with features placed in fractions of its side s so
// that they scale together. The helper lambdas change pen and brush, so each mood sets them again
// before drawing lines of its own.
void SkinPainter::DrawFace(QPainter* p, const QString& mood, const QRectF& box, const QColor& colour) const
{
    const double s = qMin(box.width(), box.height());
    const QRectF f(box.center().x() - s / 2, box.center().y() - s / 2, s, s);
    // Maps 0 to 1 onto the square: with s = 50, at(0.36, 0.4) lies 18 to the right and 20 down
    // from its top left corner.
    const auto at = [&](double x, double y) { return QPointF(f.left() + x * s, f.top() + y * s); };
    p->save();
    p->setPen(QPen(colour.darker(125), qMax(1.0, s * 0.03)));
    p->setBrush(colour);
    // The margin makes room for the outer half of the outline. At 50 pixels the pen is 1.5 wide
    // and spreads 0.75 outwards, within the 1 pixel margin.
    p->drawEllipse(f.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02));

    QPen ink(kFaceInk, qMax(1.0, s * 0.055), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const auto dotEye = [&](double x, double y) {
        p->setPen(Qt::NoPen);
        p->setBrush(kFaceInk);
        p->drawEllipse(at(x, y), s * 0.055, s * 0.075);
    };
    // Takes position and size as fractions of s and angles in degrees. drawArc counts in
    // sixteenths of a degree, anticlockwise from three o'clock, hence the factor 16.
    const auto arc = [&](double x, double y, double w, double h, int start, int span) {
        p->setPen(ink);
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRectF(at(x, y), QSizeF(w * s, h * s)), start * 16, span * 16);
    };
    // From 200 to 340 degrees the arc passes the lowest point of its ellipse and curves like a
    // smile. The frown's 20 to 160 passes the highest point.
    const auto smile = [&]() { arc(0.28, 0.38, 0.44, 0.36, 200, 140); };
    const auto frown = [&]() { arc(0.32, 0.66, 0.36, 0.26, 20, 140); };
    // Two mirrored curves, from the tip at the bottom up to the notch and back down again. u is
    // the unit for both, 9% of the face.
    const auto heart = [&](double x, double y) {
        QPainterPath h;
        const double u = s * 0.09;
        const QPointF c = at(x, y);
        h.moveTo(c + QPointF(0, u * 1.1));
        h.cubicTo(c + QPointF(-u * 1.6, -u * 0.2), c + QPointF(-u * 0.8, -u * 1.3), c + QPointF(0, -u * 0.4));
        h.cubicTo(c + QPointF(u * 0.8, -u * 1.3), c + QPointF(u * 1.6, -u * 0.2), c + QPointF(0, u * 1.1));
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(232, 60, 90));
        p->drawPath(h);
    };

    if (mood == QLatin1String("smile") || mood == QLatin1String("ok")) {
        dotEye(0.36, 0.4);
        dotEye(0.64, 0.4);
        smile();
        // "ok" is the smile with two translucent cheeks on top.
        if (mood == QLatin1String("ok")) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(255, 140, 120, 120));
            p->drawEllipse(at(0.24, 0.58), s * 0.06, s * 0.04);
            p->drawEllipse(at(0.76, 0.58), s * 0.06, s * 0.04);
        }
    } else if (mood == QLatin1String("laugh")) {
        arc(0.28, 0.34, 0.16, 0.12, 20, 140);
        arc(0.56, 0.34, 0.16, 0.12, 20, 140);
        QPainterPath mouth;
        mouth.moveTo(at(0.28, 0.56));
        mouth.lineTo(at(0.72, 0.56));
        // Unlike drawArc, arcTo takes whole degrees. The ellipse's middle lies at 0.38 + 0.18 =
        // 0.56, the height of the straight lip, so the half turn starts at its right end and
        // closes the mouth at its left end.
        mouth.arcTo(QRectF(at(0.28, 0.38), QSizeF(0.44 * s, 0.36 * s)), 0, -180);
        p->setPen(ink);
        p->setBrush(kFaceInk);
        p->drawPath(mouth);
    } else if (mood == QLatin1String("wink")) {
        dotEye(0.36, 0.4);
        arc(0.56, 0.36, 0.16, 0.1, 20, 140);
        smile();
    } else if (mood == QLatin1String("love")) {
        heart(0.35, 0.4);
        heart(0.65, 0.4);
        smile();
    } else if (mood == QLatin1String("cool")) {
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(40, 40, 48));
        p->drawRoundedRect(QRectF(at(0.2, 0.32), QSizeF(0.26 * s, 0.16 * s)), s * 0.05, s * 0.05);
        p->drawRoundedRect(QRectF(at(0.54, 0.32), QSizeF(0.26 * s, 0.16 * s)), s * 0.05, s * 0.05);
        // The bridge runs from 0.44 to 0.56 while the lenses end at 0.46 and begin at 0.54, so it
        // overlaps both and leaves no gap.
        p->setPen(QPen(QColor(40, 40, 48), s * 0.03));
        p->drawLine(at(0.44, 0.37), at(0.56, 0.37));
        smile();
    } else if (mood == QLatin1String("surprise")) {
        dotEye(0.36, 0.38);
        dotEye(0.64, 0.38);
        p->setPen(ink);
        p->setBrush(kFaceInk);
        p->drawEllipse(at(0.5, 0.66), s * 0.08, s * 0.1);
    } else if (mood == QLatin1String("sad") || mood == QLatin1String("cry")) {
        dotEye(0.36, 0.42);
        dotEye(0.64, 0.42);
        frown();
        if (mood == QLatin1String("cry")) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(80, 170, 240));
            p->drawEllipse(QRectF(at(0.29, 0.5), QSizeF(s * 0.08, s * 0.12)));
        }
    } else if (mood == QLatin1String("angry")) {
        // The brows need the ink pen, so they come before dotEye, which switches the pen off.
        p->setPen(ink);
        p->drawLine(at(0.26, 0.3), at(0.42, 0.36));
        p->drawLine(at(0.74, 0.3), at(0.58, 0.36));
        dotEye(0.37, 0.44);
        dotEye(0.63, 0.44);
        frown();
    } else if (mood == QLatin1String("sleep")) {
        p->setPen(ink);
        p->drawLine(at(0.28, 0.42), at(0.42, 0.42));
        p->drawLine(at(0.58, 0.42), at(0.72, 0.42));
        p->setBrush(Qt::NoBrush);
        p->drawEllipse(at(0.5, 0.66), s * 0.05, s * 0.05);
        p->setFont(skinFont(s * 0.2, true));
        p->setPen(QColor(90, 130, 200));
        p->drawText(QRectF(at(0.66, 0.02), QSizeF(0.34 * s, 0.3 * s)), Qt::AlignCenter, QStringLiteral("z"));
    } else { // think
        // A mood that none of the branches above names is also drawn as this face, without an
        // error.
        p->setPen(ink);
        p->drawLine(at(0.56, 0.27), at(0.72, 0.24));
        dotEye(0.36, 0.4);
        dotEye(0.64, 0.38);
        // dotEye left no pen behind, so the mouth would be invisible without setting the ink
        // again.
        p->setPen(ink);
        p->drawLine(at(0.38, 0.66), at(0.62, 0.62));
    }
    p->restore();
}

// Draws one complete picture by name. The three colours have no fixed role: device fills the
// laptop's screen with border, and theme1 and theme2 use fg alone and stay transparent elsewhere.
// Several scenes place parts at fixed pixel positions and so suit only the size they are laid out
// for.
void SkinPainter::DrawScene(QPainter* p, const SkinEntry& e, const QString& scene, const QRect& r,
                            const QColor& fg, const QColor& bg, const QColor& border, int frame) const
{
    // QRect::right() is the last pixel inside, left + width - 1, while QRectF::right() is the true
    // edge, left + width. Smooth shapes are measured from rf, pixel-exact lines from r.
    const QRectF rf(r);
    p->save();
    if (scene == QLatin1String("toast")) {
        // White card, thin border, a coloured band at the left edge.
        p->fillRect(r, bg);
        p->fillRect(QRect(r.left(), r.top(), 4, r.height()), fg);
        // The frame goes on last so that it also runs over the coloured band.
        p->setPen(QPen(border, 1));
        p->setBrush(Qt::NoBrush);
        p->setRenderHint(QPainter::Antialiasing, false);
        p->drawRect(r.adjusted(0, 0, -1, -1));
    } else if (scene == QLatin1String("programinfo")) {
        p->fillRect(r, bg);
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(255, 255, 255, 28));
        p->drawEllipse(QPointF(rf.right() - 40, rf.top() + 30), 110, 110);
        p->drawEllipse(QPointF(rf.left() + 20, rf.bottom() + 20), 90, 90);
        p->fillRect(QRectF(rf.left(), 153, rf.width(), 38), QColor(0, 0, 0, 30));
        p->setBrush(fg);
        p->drawRoundedRect(QRectF(rf.center().x() - 28, 34, 56, 56), 14, 14);
        p->setFont(skinFont(34, true));
        // The letter in the background colour looks cut out of the tile.
        p->setPen(bg);
        p->drawText(QRectF(rf.center().x() - 28, 34, 56, 56), Qt::AlignCenter, QStringLiteral("Z"));
        p->setFont(skinFont(26, true));
        p->setPen(fg);
        p->drawText(QRectF(rf.left(), 98, rf.width(), 44), Qt::AlignCenter, e.text);
    } else if (scene == QLatin1String("login")) {
        p->fillRect(r, bg);
        p->setPen(Qt::NoPen);
        // Three overlapping ellipses from left to right: alpha goes 22, 36, 50 while the
        // horizontal radius goes 170, 140, 110, so the smaller ones are stronger.
        for (int i = 0; i < 3; ++i) {
            QColor c = fg;
            c.setAlpha(22 + i * 14);
            p->setBrush(c);
            p->drawEllipse(QPointF(rf.center().x() + (i - 1) * 90, rf.bottom() + 40 - i * 20), 170 - i * 30,
                           120 - i * 20);
        }
    } else if (scene == QLatin1String("theme1") || scene == QLatin1String("theme2")) {
        p->setPen(Qt::NoPen);
        p->setBrush(fg);
        const bool first = scene == QLatin1String("theme1");
        // The centres lie on the bottom or top edge, so half of each circle is visible. theme1 has
        // radii from 26 to 42 at x = 30 to 270, theme2 from 18 to 30 at x = 70 to 310.
        for (int i = 0; i < 5; ++i) {
            const double x = rf.left() + (first ? 30 : 70) + i * 60, rad = first ? 26 + i * 4 : 18 + i * 3;
            p->drawEllipse(QPointF(x, first ? rf.bottom() : rf.top()), rad, rad);
        }
    } else if (scene == QLatin1String("cover")) {
        p->fillRect(r, bg);
        p->setPen(Qt::NoPen);
        QColor c = fg;
        c.setAlpha(40);
        p->setBrush(c);
        p->drawEllipse(QPointF(rf.width() * 0.8, rf.height() * 0.2), rf.height() * 0.5, rf.height() * 0.5);
        c.setAlpha(28);
        p->setBrush(c);
        p->drawEllipse(QPointF(rf.width() * 0.15, rf.height() * 0.95), rf.height() * 0.45,
                       rf.height() * 0.45);
        glyphs_.Draw(p, QStringLiteral("users-group"),
                     QRectF(rf.center().x() - 60, rf.center().y() - 60, 120, 120), QColor(255, 255, 255, 200),
                     1.5);
    } else if (scene == QLatin1String("checker")) {
        p->fillRect(r, bg);
        // Whole-number division leaves the odd pixel to the second square: with a 9 by 9 cell the
        // first is 4 by 4 and the second 5 by 5, so the cell is covered to its edge.
        const int half = r.width() / 2;
        p->fillRect(QRect(r.left(), r.top(), half, half), fg);
        p->fillRect(QRect(r.left() + half, r.top() + half, r.width() - half, r.height() - half), fg);
    } else if (scene == QLatin1String("grip")) {
        p->fillRect(r, bg);
        if (border.isValid()) {
            p->setPen(border);
            p->setRenderHint(QPainter::Antialiasing, false);
            // The corners of r are pixels inside the cell, so both lines stay visible.
            p->drawLine(r.topLeft(), r.bottomLeft());
            p->drawLine(r.topRight(), r.bottomRight());
        }
        p->setPen(Qt::NoPen);
        p->setBrush(fg);
        for (int i = -1; i <= 1; ++i)
            p->drawEllipse(QPointF(rf.center().x(), rf.center().y() + i * 4), 1, 1);
    } else if (scene == QLatin1String("device")) {
        // A laptop with a phone in front of it, in outline.
        p->setPen(QPen(fg, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Coordinates are fixed. With the 4 pixel pen the drawing reaches 276 to the right and 322
        // down, so a smaller entry would cut it off. The phone is drawn after the laptop in order
        // to cover it.
        p->setBrush(bg);
        p->drawRoundedRect(QRectF(34, 70, 220, 150), 10, 10);
        p->setBrush(border);
        p->drawRoundedRect(QRectF(48, 84, 192, 122), 4, 4);
        p->setBrush(bg);
        p->drawRoundedRect(QRectF(14, 220, 260, 18), 6, 6);
        p->drawRoundedRect(QRectF(170, 150, 92, 170), 12, 12);
        p->setBrush(AccentLightColor);
        p->drawRoundedRect(QRectF(180, 168, 72, 124), 4, 4);
        p->setBrush(fg);
        p->drawEllipse(QPointF(216, 306), 5, 5);
    } else if (scene == QLatin1String("logo")) {
        QRectF textRect = rf;
        if (e.options.contains(QStringLiteral("mark"))) {
            const double side = rf.height() * 0.8;
            // A logo 50 high gets a mark of 40 from x = 4 to 44, and the text area then begins at
            // 52.
            const QRectF mark(rf.left() + 4, rf.center().y() - side / 2, side, side);
            p->setPen(Qt::NoPen);
            p->setBrush(fg);
            p->drawRoundedRect(mark, side * 0.24, side * 0.24);
            p->setFont(skinFont(side * 0.62, true));
            p->setPen(Qt::white);
            p->drawText(mark, Qt::AlignCenter, QStringLiteral("Z"));
            textRect.setLeft(mark.right() + 8);
        }
        DrawText(p, e, textRect, fg);
    } else if (scene == QLatin1String("ornament")) {
        p->setPen(Qt::NoPen);
        p->setBrush(fg);
        p->drawEllipse(QPointF(rf.right() - 14, rf.top() + 16), 12, 12);
        p->drawEllipse(QPointF(rf.right() - 34, rf.bottom() - 12), 8, 8);
        p->drawEllipse(QPointF(rf.right() - 50, rf.top() + 22), 5, 5);
    } else if (scene == QLatin1String("spinner")) {
        const double w = rf.width() * 0.12;
        // The pen spreads half its width to both sides of the ring. At 50 pixels w is 6, so
        // insetting by 6 keeps the outer edge 3 pixels inside the picture.
        const QRectF ring = rf.adjusted(w, w, -w, -w);
        p->setPen(QPen(bg, w, Qt::SolidLine, Qt::RoundCap));
        p->drawEllipse(ring);
        p->setPen(QPen(fg, w, Qt::SolidLine, Qt::RoundCap));
        // 90 degrees is the top, and the negative span runs clockwise. A step of 45 degrees per
        // frame closes the circle after 8 frames; with another count the loop would jump unless it
        // is a multiple of 8.
        p->drawArc(ring, (90 - frame * 45) * 16, -100 * 16);
    } else if (scene == QLatin1String("splash")) {
        p->fillRect(r, bg);
        // drawResource reads the same option with the same default for the number of frames, and
        // the two must agree for the lit dot to go round exactly once.
        const int frames = qMax(1, int(option(e, "frames", 8)));
        const QPointF c(rf.center().x(), rf.height() * 0.72);
        p->setPen(Qt::NoPen);
        for (int i = 0; i < frames; ++i) {
            QColor dot = fg;
            // The dot whose number equals the frame gets 0.15 + 0.85 = 1.0, the others 0.15 +
            // 0.2125 = 0.3625. Adding frames keeps the remainder from turning negative.
            dot.setAlphaF(0.15 + 0.85 * ((i - frame + frames) % frames == 0 ? 1.0 : 0.25));
            p->setBrush(dot);
            // Starts at the top and, as y grows downwards, goes clockwise.
            const double a = 2 * M_PI * i / frames - M_PI / 2;
            p->drawEllipse(c + QPointF(qCos(a) * 22, qSin(a) * 22), 5, 5);
        }
    } else if (scene == QLatin1String("appicon")) {
        const double s = qMin(rf.width(), rf.height());
        const QRectF body = rf.adjusted(s * 0.03, s * 0.03, -s * 0.03, -s * 0.03);
        p->setPen(Qt::NoPen);
        p->setBrush(bg);
        p->drawRoundedRect(body, s * 0.22, s * 0.22);
        p->setFont(skinFont(s * 0.66, true));
        p->setPen(fg);
        p->drawText(body.translated(0, -s * 0.02), Qt::AlignCenter, e.text);
        const QString badge = e.options.value(QStringLiteral("badge"));
        const double b = s * 0.4;
        const auto badgeAt = [&](const QPointF& centre, const QColor& colour) {
            p->setPen(QPen(Qt::white, qMax(1.0, s * 0.06)));
            p->setBrush(colour);
            p->drawEllipse(centre, b / 2, b / 2);
        };
        // "new" and "away" may stand together in one value and use different corners. "lock" has
        // to be the whole value, because it takes the same corner as "away".
        if (badge.contains(QLatin1String("new")))
            badgeAt(QPointF(rf.right() - b / 2, rf.top() + b / 2), QColor(255, 75, 75));
        if (badge.contains(QLatin1String("away")))
            badgeAt(QPointF(rf.right() - b / 2, rf.bottom() - b / 2), QColor(255, 180, 0));
        if (badge == QLatin1String("lock")) {
            badgeAt(QPointF(rf.right() - b / 2, rf.bottom() - b / 2), QColor(70, 80, 90));
            glyphs_.Draw(p, QStringLiteral("filled/lock"),
                         QRectF(rf.right() - b * 0.8, rf.bottom() - b * 0.8, b * 0.6, b * 0.6), Qt::white);
        }
    } else {
        // The cell stays empty, and main reports the entry as failed through LastError.
        error_ = QStringLiteral("%1: unknown scene %2").arg(e.path, scene);
    }
    p->restore();
}
