#include "notify/NotifyWidget.h"

#include "common/TraceLog.h"

NotifyWidget::NotifyWidget(QWidget* parent) : QWidget(parent) { }

void NotifyWidget::OnEventNotify(const get_events_Ret::Event* e)
{
    WriteTraceLog(2, QStringLiteral("NotifyWidget::OnEventNotify"), "[type:%d]", e->EventType);
}
