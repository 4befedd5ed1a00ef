#pragma once

#include "api/records/event_records.h"

#include <QWidget>

class Zentroapi;
class get_system_notice_news_Ret;
class get_system_notice_summary_Ret;

// The notification centre, a process-wide singleton created on first use.
// A new notice raises the centre's toast (unless the centre is the active
// window or the notice's category is silenced); the unread count follows
// the service's notice counts.
class ArimiWidget : public QWidget
{
    Q_OBJECT
public:
    static ArimiWidget* instance();
    ~ArimiWidget() override;

    // Asks the service for the unread counts per category.
    void RefreshNoticeNews();
    int UnreadCount() const { return unreadCount_; }
    void ShowAt(const QPoint& point);

signals:
    void sig_UnreadCountChanged(int count);

public slots:
    void OnEventNewNotice(const get_events_Ret::Event_Notice* e);
    void OnEventRemoveNotice(const get_events_Ret::Event_Notice* e);
    void OnEventReadNotice(const get_events_Ret::Event_Notice* e);

private:
    explicit ArimiWidget(QWidget* parent = nullptr);
    static void OnNoticeSummary(void* self, get_system_notice_summary_Ret* record);
    static void OnNoticeNews(void* self, get_system_notice_news_Ret* record);

    Zentroapi* api_ = nullptr;
    int unreadCount_ = 0;
};
