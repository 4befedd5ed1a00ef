#include "image/MsgAttachWidget.h"

#include <QPainter>

MsgAttachWidget::MsgAttachWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
}

void MsgAttachWidget::paintEvent(QPaintEvent*)
{
    // The whole bar every time: it is small, and the top line must span it.
    const QRect r = rect();
    QPainter painter(this);
    painter.fillRect(r, QColor(223, 226, 228));
    painter.setPen(QPen(QColor(217, 217, 217), 1, Qt::SolidLine));
    painter.drawLine(r.topLeft(), r.topRight());
}
