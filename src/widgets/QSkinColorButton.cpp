/*
 * Draws a push button as a strip cell with an ellipse in the chosen colour on top. The hover flag
 * kept by event, with the enabled and down states, picks the cell. Until SetImage has run,
 * QPushButton draws itself, without the swatch.
 */
#include "widgets/QSkinColorButton.h"

#include "image/DpiScale.h"
#include "widgets/SkinStates.h"

#include <QCursor>
#include <QPainter>

QSkinColorButton::QSkinColorButton(QWidget* parent) : QPushButton(parent) { }

bool QSkinColorButton::SetImage(const QPixmap& strip, bool wholeImage)
{
    strip_ = strip;
    stateRects_.clear();
    // A strip 83 px wide gives cells of 20 at 0, 21, 42 and 63. Below 7 px the cells are empty and
    // paintEvent draws none.
    const int cell = qMax(0, (strip.width() - 3) / 4);
    for (int i = 0; i < 4; ++i)
        stateRects_.append(wholeImage ? strip.rect() : QRect(i * (cell + 1), 0, cell, strip.height()));
    update();
    return true;
}

void QSkinColorButton::SetColor(const QColor& colour)
{
    color_ = colour;
    repaint();
}

int QSkinColorButton::CurrentCell() const
{
    if (!isEnabled())
        return 3;
    if (hovered_)
        return isDown() ? 2 : 1;
    return 0;
}

QRect QSkinColorButton::SwatchRect() const
{
    // At a scale of 1, a button of 60 x 24 gets a swatch of 34 x 14 at (6, 5).
    return rect().adjusted(DpiScaled(6), DpiScaled(5), -DpiScaled(20), -DpiScaled(5));
}

bool QSkinColorButton::event(QEvent* event)
{
    ShowSkinEnterHints(this, event, QCursor(Qt::PointingHandCursor), hoverText);
    TrackSkinHover(this, event, &hovered_);
    return QPushButton::event(event);
}

void QSkinColorButton::paintEvent(QPaintEvent* event)
{
    if (stateRects_.size() != 4) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintStyleBackground(this, &painter);

    const int cell = CurrentCell();
    if (!strip_.isNull() && !stateRects_.at(cell).isEmpty())
        painter.drawPixmap(rect(), strip_, stateRects_.at(cell));
    // Keeps the smoothing, pen and brush from reaching the focus frame.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(color_);
    painter.setBrush(color_);
    painter.drawEllipse(SwatchRect());
    painter.restore();

    // Cells 2 and 3, pressed and disabled, go without a focus frame.
    if (cell >= 2 || !hasFocus())
        return;
    PaintFocusFrame(this, &painter);
}
