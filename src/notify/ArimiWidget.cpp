#include "notify/ArimiWidget.h"

#include "common/TraceLog.h"

#include <QPointer>

ArimiWidget* ArimiWidget::instance()
{
    static QPointer<ArimiWidget> widget;
    if (!widget)
        widget = new ArimiWidget;
    return widget;
}

ArimiWidget::ArimiWidget(QWidget* parent) : QWidget(parent) { }

void ArimiWidget::OnEventNewNotice(const get_events_Ret::Event_Notice* e)
{
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventNewNotice"), "[notice:%lld]", e->notice);
}

void ArimiWidget::OnEventRemoveNotice(const get_events_Ret::Event_Notice* e)
{
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventRemoveNotice"), "[notice:%lld]", e->notice);
}

void ArimiWidget::OnEventReadNotice(const get_events_Ret::Event_Notice* e)
{
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventReadNotice"), "[notice:%lld]", e->notice);
}
