/*
 * Draws a two-state button from a strip holding the unchecked cell first and the checked one
 * second. Either setter replaces strip, rectangles and cell size together, and paintEvent layers
 * style background, fill, picture and text in that order. The hover flag kept through event()
 * changes only the fill.
 */
#include "widgets/QSkinToggleButton.h"

#include "common/AppFont.h"
#include "widgets/SkinStates.h"

#include <QEvent>
#include <QPainter>

QSkinToggleButton::QSkinToggleButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
}

bool QSkinToggleButton::SetSkinPixmap(const QPixmap& strip)
{
    strip_ = strip;
    // A strip 61 wide gives cells of 30 at x 0 and 31, with column 30 as the gap.
    const int cell = qMax(0, (strip.width() - 1) / 2);
    stateRects_ = { QRect(0, 0, cell, strip.height()), QRect(cell + 1, 0, cell, strip.height()) };
    cellSize = QSize(cell, strip.height());
    update();
    return true;
}

bool QSkinToggleButton::SetSkinPixmaps(const QPixmap& unchecked, const QPixmap& checked)
{
    // The unchecked picture sets the painted size; a checked one of another size is scaled to it
    // when drawn.
    cellSize = unchecked.size();
    const int width = unchecked.width() + checked.width();
    QPixmap strip;
    if (width > 0 && unchecked.height() > 0) {
        strip = QPixmap(width, unchecked.height());
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        painter.drawPixmap(0, 0, unchecked);
        painter.drawPixmap(unchecked.width(), 0, checked);
    }
    strip_ = strip;
    stateRects_
        = { QRect(QPoint(0, 0), unchecked.size()), QRect(QPoint(unchecked.width(), 0), checked.size()) };
    update();
    return true;
}

void QSkinToggleButton::SetFontPointSize(int pointSize)
{
    setFont(AppFont(this).SetPointSize(pointSize, true).ToFont());
}

QRect QSkinToggleButton::ImageRect() const
{
    // The default size of -1 by -1 is invalid, so the whole widget is taken until a setter or the
    // owner gives one.
    if (!cellSize.isValid())
        return rect();
    return QRect(width() / 2 - cellSize.width() / 2, height() / 2 - cellSize.height() / 2, cellSize.width(),
                 cellSize.height());
}

bool QSkinToggleButton::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        setCursor(Qt::PointingHandCursor);
    TrackSkinHover(this, event, &hovered_);
    return QPushButton::event(event);
}

void QSkinToggleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintStyleBackground(this, &painter);

    // An invalid hover colour means no fill under the pointer, even where bgColor is set.
    const QColor& fill = hovered_ ? hoverBgColor : bgColor;
    if (fill.isValid())
        painter.fillRect(rect(), fill);

    const int cell = isChecked() ? 1 : 0;
    // The bounds test lets the button paint before a picture is set, when the list is still empty.
    if (!strip_.isNull() && cell < stateRects_.size() && !stateRects_.at(cell).isEmpty())
        painter.drawPixmap(ImageRect(), strip_, stateRects_.at(cell));

    if (text().isEmpty())
        return;
    // Unchecked keeps the widget's own font, bold or not.
    QFont textFont = font();
    // The weight goes on a copy, so the widget's font is unchanged when the button is unchecked
    // again.
    if (isChecked())
        textFont.setWeight(75);
    painter.setFont(textFont);
    const QColor& pen = isChecked() ? checkedTextColor : textColor;
    if (pen.isValid())
        painter.setPen(pen);
    painter.drawText(rect(), Qt::AlignCenter, text());
}
