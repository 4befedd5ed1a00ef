#include "image/MsgAttachWidget.h"

MsgAttachWidget::MsgAttachWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground, false);
}
