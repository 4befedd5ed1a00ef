#include "GlyphSet.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kProbeSide = 480; // 20 pixels per icon unit when measuring ink

QString svgPath(const QString& folder, const QString& name)
{
    const QString file = name.contains(QLatin1Char('/')) ? name : QStringLiteral("outline/") + name;
    return folder + QLatin1Char('/') + file + QStringLiteral(".svg");
}

} // namespace

GlyphSet::GlyphSet(const QString& folder) : folder_(folder) { }

bool GlyphSet::Contains(const QString& name) const
{
    return QFile::exists(svgPath(folder_, name));
}

QByteArray GlyphSet::Source(const QString& name, const QColor& colour, double strokeWidth) const
{
    QFile file(svgPath(folder_, name));
    if (!file.open(QIODevice::ReadOnly)) {
        error_ = QStringLiteral("missing glyph %1").arg(name);
        return QByteArray();
    }
    QByteArray svg = file.readAll();
    svg.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
    if (strokeWidth > 0)
        svg.replace("stroke-width=\"2\"", "stroke-width=\"" + QByteArray::number(strokeWidth) + "\"");
    return svg;
}

QRectF GlyphSet::InkBox(const QString& name, double strokeWidth) const
{
    const QString key = name + QLatin1Char('@') + QString::number(strokeWidth);
    const auto found = inkBoxes_.constFind(key);
    if (found != inkBoxes_.constEnd())
        return *found;
    QSvgRenderer renderer(Source(name, Qt::black, strokeWidth));
    QRectF ink;
    if (renderer.isValid()) {
        QImage probe(kProbeSide, kProbeSide, QImage::Format_ARGB32_Premultiplied);
        probe.fill(Qt::transparent);
        QPainter p(&probe);
        renderer.render(&p, QRectF(0, 0, kProbeSide, kProbeSide));
        p.end();
        int left = kProbeSide, top = kProbeSide, right = -1, bottom = -1;
        for (int y = 0; y < kProbeSide; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(probe.constScanLine(y));
            for (int x = 0; x < kProbeSide; ++x) {
                if (qAlpha(line[x]) > 8) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                    top = qMin(top, y);
                    bottom = qMax(bottom, y);
                }
            }
        }
        const QRectF view = renderer.viewBoxF();
        const double unit = view.width() / kProbeSide;
        if (right >= left)
            ink = QRectF(view.left() + left * unit, view.top() + top * unit, (right - left + 1) * unit,
                         (bottom - top + 1) * unit);
    }
    inkBoxes_.insert(key, ink);
    return ink;
}

bool GlyphSet::Draw(QPainter* painter, const QString& name, const QRectF& box, const QColor& colour,
                    double strokeWidth) const
{
    const QRectF ink = InkBox(name, strokeWidth);
    if (ink.isEmpty())
        return false;
    QSvgRenderer renderer(Source(name, colour, strokeWidth));
    if (!renderer.isValid())
        return false;
    // Render the whole view box so that the ink lands scaled into box.
    const double scale = qMin(box.width() / ink.width(), box.height() / ink.height());
    const QRectF view = renderer.viewBoxF();
    const QPointF inkTopLeft(box.center().x() - ink.width() * scale / 2,
                             box.center().y() - ink.height() * scale / 2);
    const QRectF target(inkTopLeft.x() - (ink.left() - view.left()) * scale,
                        inkTopLeft.y() - (ink.top() - view.top()) * scale, view.width() * scale,
                        view.height() * scale);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (colour.alpha() < 255) {
        painter->setOpacity(painter->opacity() * colour.alphaF());
    }
    renderer.render(painter, target);
    painter->restore();
    return true;
}
