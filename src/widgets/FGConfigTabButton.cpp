#include "widgets/FGConfigTabButton.h"

#include "common/AppFont.h"
#include "constants/Palette.h"

#include <QPainter>

FGConfigTabButton::FGConfigTabButton(QWidget* parent) : QRadioButton(parent)
{
    setFont(AppFont(this).SetPointSize(9, true).SetBold(true).ToFont());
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

    painter.setFont(AppFont(&painter).SetPointSize(10, true).SetBold(true).ToFont());
    painter.setPen(isChecked() ? CurrentMainThemeColor : DefaultTextColor);
    painter.drawText(area, Qt::AlignCenter, text());
    if (isChecked()) {
        painter.setPen(QPen(CurrentMainThemeColor, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(area.left(), bottom, area.right(), bottom);
    }
}

bool FGConfigTabButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
