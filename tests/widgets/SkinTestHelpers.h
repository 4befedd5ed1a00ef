#pragma once

#include <QApplication>
#include <QColor>
#include <QEnterEvent>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

// Helpers of the skinned-control tests: strips whose cells are solid colours
// (with gaps of another colour, so a wrong cut shows), enter and leave
// events as the toolkit sends them, and the rendered widget as an image.
namespace skintest {

inline QPixmap SolidStrip(const QList<QColor>& cells, int cellWidth, int height, int gap,
                          const QColor& gapColour = Qt::magenta)
{
    const int width = cells.size() * cellWidth + (cells.size() - 1) * gap;
    QPixmap strip(width, height);
    strip.fill(gapColour);
    QPainter painter(&strip);
    for (int i = 0; i < cells.size(); ++i)
        painter.fillRect(i * (cellWidth + gap), 0, cellWidth, height, cells.at(i));
    return strip;
}

inline void Enter(QWidget* widget)
{
    const QPointF local(1, 1);
    QEnterEvent event(local, local, widget->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(widget, &event);
}

inline void Leave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Without the window background, so a picture's own pixels (transparent
// corners too) come out unchanged.
inline QImage Render(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image.convertToFormat(QImage::Format_ARGB32);
}

// How many pixels of the image (or of the rectangle in it) have the colour.
inline int CountColour(const QImage& image, const QColor& colour, QRect area = QRect())
{
    if (area.isNull())
        area = image.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++n;
        }
    }
    return n;
}

// How many pixels of the image have the fill of the strip's cell (the
// colour at its middle): a button drawn from its whole strip shows the
// other states' fills beside its own.
inline int CellFillPixels(const QImage& image, const QImage& strip, const QRect& cell)
{
    return CountColour(image, strip.pixelColor(cell.center()));
}

// Reddish: the badge background of the skin.
inline bool IsBadgeRed(const QColor& c)
{
    return c.red() > 200 && c.green() < 140 && c.blue() < 140;
}

// The first column of row y holding a pixel that matches, or -1.
template<typename Pred> int FirstColumn(const QImage& image, int y, Pred matches)
{
    for (int x = 0; x < image.width(); ++x) {
        if (matches(image.pixelColor(x, y)))
            return x;
    }
    return -1;
}

} // namespace skintest
