/*
 * Draws a radio button as a flat tab with none of the style's own painting: paintEvent fills the
 * widget, then draws text and underline in colours chosen by isChecked(), and hitButton makes that
 * same area clickable.
 */
#include "widgets/FGConfigTabButton.h"

#include "common/AppFont.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"

#include <QPainter>

FGConfigTabButton::FGConfigTabButton(QWidget* parent) : QRadioButton(parent)
{
    setFont(AppFont(this).SetPointSize(9, true).SetBold(true).ToFont());
    setProperty(kElidesOwnText, true);
}

QFont FGConfigTabButton::TextFont() const
{
    QFont own = font();
    own.setPointSizeF(AppFont::PointSize(10, true));
    // 75 is QFont::Bold on Qt 5's weight scale.
    own.setWeight(75);
    return own;
}

void FGConfigTabButton::enterEvent(QEvent* event)
{
    setCursor(Qt::PointingHandCursor);
    QRadioButton::enterEvent(event);
}

void FGConfigTabButton::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QRadioButton::leaveEvent(event);
}

void FGConfigTabButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Qt::white);
    const int bottom = area.bottom();
    painter.setPen(LineColor);
    painter.drawLine(area.left(), bottom, area.right(), bottom);

    painter.setFont(TextFont());
    painter.setPen(isChecked() ? CurrentMainThemeColor : DefaultTextColor);
    painter.drawText(area, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, area.width()));
    // Drawn last, over the grey line at the same height, so the checked tab's line covers it.
    if (isChecked()) {
        painter.setPen(QPen(CurrentMainThemeColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(area.left(), bottom, area.right(), bottom);
    }
}

bool FGConfigTabButton::hitButton(const QPoint& pos) const
{
    // The base class takes clicks only where the style places the indicator and label, which are
    // not painted here.
    return rect().contains(pos);
}
