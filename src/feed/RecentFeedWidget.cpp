#include "feed/RecentFeedWidget.h"

RecentFeedWidget::RecentFeedWidget(QWidget* parent) : CustomFeedWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(244, 244, 244));
    setPalette(palette);
}
