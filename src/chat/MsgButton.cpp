/*
 * Paints the whole button itself without calling the base paintEvent(), so the style draws no
 * frame or pressed look. Icon and text go into a transparent pixmap at its left edge, and the part
 * they cover is then copied to the middle of the button.
 */
#include "chat/MsgButton.h"

#include "common/StyleSheets.h"
#include "constants/Palette.h"

#include <QPainter>

MsgButton::MsgButton(QWidget* parent) : QPushButton(parent) { }

void MsgButton::SetIcon(const QString& path)
{
    if (!path.isEmpty())
        icon_ = QPixmap(path);
}

void MsgButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QPushButton::enterEvent(event);
}

void MsgButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    if (background_.isValid())
        painter.fillRect(r, background_);
    painter.setPen(LineColor);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    if (!bottomLineOnly_)
        painter.drawLine(r.topLeft(), r.topRight());

    // Icon and text are composed first, so the pair can be centred as one.
    QPixmap composed(r.size());
    composed.fill(Qt::transparent);
    QRect iconRect;
    if (!icon_.isNull()) {
        // With a height of 30 and a 16-pixel icon this gives 14 - 7 = 7.
        const int top = (r.top() + r.bottom()) / 2 - (icon_.height() - 1) / 2;
        iconRect = QRect(QPoint(0, top), icon_.size());
    }
    QPainter inner(&composed);
    // A painter on a pixmap does not start with the widget's font, so it is handed over before the
    // text is measured.
    inner.setFont(painter.font());
    QRect textRect = inner.boundingRect(r, Qt::AlignLeft | Qt::AlignTop, text());
    const int left = iconRect.isNull() ? 0 : iconRect.right() + 1 + 6;
    textRect.moveTo(left, (r.top() + r.bottom()) / 2 - (textRect.height() - 1) / 2);
    if (!iconRect.isNull())
        inner.drawPixmap(iconRect.topLeft(), icon_);
    inner.setPen(textColour_.isValid() ? textColour_ : SkinTextColor(this));
    inner.drawText(textRect, Qt::AlignLeft | Qt::AlignTop, text());
    inner.end();

    const QRect used
        = (iconRect.isNull() ? textRect : iconRect.united(textRect)).intersected(composed.rect());
    if (used.isEmpty())
        return;
    // A used width of 82 in a 200-pixel button starts at x 59.
    const int x = r.left() + (r.width() - used.width()) / 2;
    painter.drawPixmap(QPoint(x, used.top()), composed, used);
}
