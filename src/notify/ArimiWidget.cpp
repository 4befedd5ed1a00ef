#include "notify/ArimiWidget.h"

#include "api/Zentroapi.h"
#include "api/records/notice_records.h"
#include "app/UserConfig.h"
#include "common/TraceLog.h"
#include "notify/NotificationCenter.h"

#include <QPointer>

ArimiWidget* ArimiWidget::instance()
{
    static QPointer<ArimiWidget> widget;
    if (!widget)
        widget = new ArimiWidget;
    return widget;
}

ArimiWidget::ArimiWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(nullptr)) { }

ArimiWidget::~ArimiWidget()
{
    delete api_;
}

void ArimiWidget::ShowAt(const QPoint& point)
{
    if (!point.isNull())
        move(point);
    showNormal();
    raise();
    activateWindow();
}

void ArimiWidget::OnEventNewNotice(const get_events_Ret::Event_Notice* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventNewNotice"), "[notice:%lld]", e->notice);
    get_system_notice_summary_Arg arg;
    arg.notice = e->notice;
    api_->get_system_notice_summary(arg, this, &ArimiWidget::OnNoticeSummary);
}

void ArimiWidget::OnNoticeSummary(void* self, get_system_notice_summary_Ret* record)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (record->result != 0)
        return;
    if (panel->isActiveWindow())
        return;
    UserConfig* settings = UserConfig::instance();
    const QList<quint64> silenced = settings ? settings->GetArimiInactiveCategoryAlarm() : QList<quint64>();
    if (!silenced.contains(quint64(record->noti.category)))
        NotificationCenter::instance()->showArimiNotify(record->noti);
}

void ArimiWidget::OnEventRemoveNotice(const get_events_Ret::Event_Notice* e)
{
    if (e)
        WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventRemoveNotice"), "[notice:%lld]", e->notice);
}

void ArimiWidget::OnEventReadNotice(const get_events_Ret::Event_Notice* e)
{
    if (e)
        WriteTraceLog(2, QStringLiteral("ArimiWidget::OnEventReadNotice"), "[notice:%lld]", e->notice);
}

void ArimiWidget::RefreshNoticeNews()
{
    get_system_notice_news_Arg arg;
    api_->get_system_notice_news(arg, this, &ArimiWidget::OnNoticeNews);
}

void ArimiWidget::OnNoticeNews(void* self, get_system_notice_news_Ret* record)
{
    auto* panel = static_cast<ArimiWidget*>(self);
    if (record->result != 0)
        return;
    qint64 total = 0;
    for (const notice_news_info& category : qAsConst(record->notis))
        total += category.cnt;
    panel->unreadCount_ = int(qBound<qint64>(0, total, 99999));
    WriteTraceLog(2, QStringLiteral("ArimiWidget::OnNoticeNews"), "[unread:%d]", panel->unreadCount_);
    emit panel->sig_UnreadCountChanged(panel->unreadCount_);
}
