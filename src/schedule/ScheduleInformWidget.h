/*
 * Declares the schedule version of the shared notification panel: protected overrides send the
 * requests and supply the texts, private static handlers take the replies.
 */
#pragma once

#include "widgets/InformPanelWidget.h"

class ScheduleInformListWidget;
class ScheduleInformListWidgetItem;
// Forward declarations are enough here because the replies appear only as pointers.
class delete_schedule_inform_Ret;
class get_schedule_inform_Ret;
class put_schedule_inform_Ret;

// The calendar's pop-up of the user's schedule notifications of one team.
// It follows the schedule events the calendar passes on.
class ScheduleInformWidget : public InformPanelWidget
{
    Q_OBJECT
public:
    explicit ScheduleInformWidget(const quint64& teamId, QWidget* parent = nullptr);

    // The list is created as a child of this widget, so callers must not delete it.
    ScheduleInformListWidget* List() const;

    void MarkScheduleRead(quint64 scheduleId);

protected:
    bool SendGet(int way, qint64 start) override;
    void SendDelete(qint64 notifySeq, const QString& type) override;
    void SendRead(qint64 team, qint64 notifySeq) override;
    void RequestNews(qint64 team) override;
    void OpenSubject(InformPanelListWidgetItem* item) override;
    QString TitleText() const override;
    QString AskDeleteReadText() const override;
    QString AskDeleteAllText() const override;

private:
    // Static because the API takes a plain function; the widget travels as userData.
    static void OnGetReply(void* userData, get_schedule_inform_Ret* ret);
    static void OnDeleteReply(void* userData, delete_schedule_inform_Ret* ret);
    static void OnPutReply(void* userData, put_schedule_inform_Ret* ret);
};
