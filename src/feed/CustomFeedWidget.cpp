#include "feed/CustomFeedWidget.h"

#include <QTimerEvent>

CustomFeedWidget::CustomFeedWidget(QWidget* parent) : QWidget(parent) { }

void CustomFeedWidget::StartVisibleRowsTimer()
{
    visibleRowsTimer_.start(1000, Qt::CoarseTimer, this);
}

void CustomFeedWidget::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == visibleRowsTimer_.timerId()) {
        visibleRowsTimer_.stop();
        emit sig_VisibleRowsDue();
        return;
    }
    QWidget::timerEvent(event);
}
