/*
 * Draws a tab button from four pictures joined into one strip. SetSkinPixmaps builds the strip and
 * its cell rectangles in the order of the State values, so CurrentState serves directly as the
 * index of the cell to paint. Hover is tracked in event() and read back on painting.
 */
#include "widgets/QSkinTabButton.h"

#include "common/AppFont.h"
#include "widgets/SkinStates.h"

#include <QEvent>
#include <QPainter>

QSkinTabButton::QSkinTabButton(QWidget* parent) : QPushButton(parent)
{
    setCheckable(true);
}

// A normal picture of 30x20 gives a strip of 120x20 with cells at x 0, 30, 60 and 90. An empty
// normal picture leaves the strip null but still four rectangles, so paintEvent then draws
// background and text only.
bool QSkinTabButton::SetSkinPixmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                                    const QPixmap& checked)
{
    const QSize cell = normal.size();
    stateRects_.clear();
    for (int i = 0; i < 4; ++i)
        stateRects_.append(QRect(QPoint(i * cell.width(), 0), cell));
    QPixmap strip;
    if (!cell.isEmpty()) {
        strip = QPixmap(cell.width() * 4, cell.height());
        strip.fill(Qt::transparent);
        QPainter painter(&strip);
        const QPixmap pictures[4] = { normal, hover, pressed, checked };
        for (int i = 0; i < 4; ++i) {
            // A null picture leaves its cell transparent.
            if (!pictures[i].isNull())
                painter.drawPixmap(stateRects_.at(i), pictures[i]);
        }
    }
    strip_ = strip;
    cellSize = cell;
    update();
    return true;
}

// The order of the tests sets the precedence: a disabled tab looks normal even when checked, and
// checked hides hover and pressed.
QSkinTabButton::State QSkinTabButton::CurrentState() const
{
    if (!isEnabled())
        return Normal;
    if (isChecked())
        return Checked;
    if (hovered_)
        return isDown() ? Pressed : Hover;
    return Normal;
}

QRect QSkinTabButton::ImageRect() const
{
    if (!cellSize.isValid())
        return rect();
    const QRect area = rect();
    // Centres with inclusive edges: a cell 30 wide in a widget 100 wide starts at 49 - 14 = 35.
    QRect image((area.left() + area.right()) / 2 - (cellSize.width() - 1) / 2,
                (area.top() + area.bottom()) / 2 - (cellSize.height() - 1) / 2, cellSize.width(),
                cellSize.height());
    if (!imageOffset.isNull())
        image.translate(imageOffset);
    return image;
}

bool QSkinTabButton::event(QEvent* event)
{
    if (event->type() == QEvent::Enter)
        setCursor(Qt::PointingHandCursor);
    TrackSkinHover(this, event, &hovered_);
    return QPushButton::event(event);
}

void QSkinTabButton::paintEvent(QPaintEvent* event)
{
    if (stateRects_.size() != 4) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    PaintStyleBackground(this, &painter);
    if (bgColor.isValid())
        painter.fillRect(rect(), bgColor);

    const QRect image = ImageRect();
    const QRect cell = stateRects_.at(CurrentState());
    if (!strip_.isNull() && !cell.isEmpty())
        painter.drawPixmap(image, strip_, cell);

    if (!textVisible || text().isEmpty())
        return;
    painter.setFont(AppFont(&painter)
                        .SetPointSize(fontPointSize, true)
                        .SetBold(isChecked() ? boldChecked : boldUnchecked));
    const QColor& pen = isChecked() ? checkedTextColor : textColor;
    if (pen.isValid())
        painter.setPen(pen);
    // Any other value is passed on as Qt alignment flags over the whole widget, where the text may
    // lie on the picture.
    if (textAlign == 0) {
        const QRect area(QPoint(image.right() + 10, rect().top()), rect().bottomRight());
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text());
    } else {
        painter.drawText(rect(), textAlign, text());
    }
}
