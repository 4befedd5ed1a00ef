#include "notify/NotifyWidget.h"

#include "app/HeaderLink.h"
#include "common/TraceLog.h"

NotifyWidget::NotifyWidget(QWidget* parent) : QWidget(parent) { }

void NotifyWidget::OnEventNotify(const get_events_Ret::Event* e)
{
    WriteTraceLog(2, QStringLiteral("NotifyWidget::OnEventNotify"), "[type:%d]", e->EventType);
}

void NotifyWidget::OnFeedRead(qint64 team, qint64 feed)
{
    if (team == 0 || feed == 0)
        return;
    // The panel keeps no notice rows yet; the badge follows the service's count.
    Header()->RequestFeedNews(team);
}
