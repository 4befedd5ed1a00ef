#include "storage/P2P_SessionWidget.h"

#include "common/TraceLog.h"

#include <QPointer>

P2P_SessionWidget* P2P_SessionWidget::instance()
{
    static QPointer<P2P_SessionWidget> widget;
    if (!widget)
        widget = new P2P_SessionWidget;
    return widget;
}

P2P_SessionWidget::P2P_SessionWidget(QWidget* parent) : QWidget(parent) { }

void P2P_SessionWidget::OnEventInfoP2P(const get_events_Ret::Event_Etc* se)
{
    // The relay key is a credential of the transfer: it is not logged.
    WriteTraceLog(2, QStringLiteral("P2P_SessionWidget::OnEventInfoP2P"), "[type:%d]", se->EventType);
}
