#include "notify/ScheduleRemindNotifyDlg.h"

#include "app/SessionState.h"
#include "common/DateTexts.h"
#include "notify/NotificationCenter.h"

#include <QCoreApplication>

void ScheduleRemindText(const QString& title, qint64 startTime, int count, bool locked, bool showContents,
                        QString& text, QStringList& boldTexts)
{
    boldTexts.clear();
    if (locked || count == 0 || (count == 1 && !showContents)) {
        text = QCoreApplication::translate("QObject", "There are schedule notifications.");
    } else if (count == 1) {
        const QString time = AmPmTimeText(startTime);
        text = QCoreApplication::translate("QObject", "%0 Schedule closes at %1.").arg(title, time);
        boldTexts << title << time;
    } else {
        text = QCoreApplication::translate("QObject", "There are %0 schedule notifications.").arg(count);
        boldTexts << QString::number(count);
    }
}

ScheduleRemindNotifyDlg::ScheduleRemindNotifyDlg()
    : RemindNotifyDlg(QStringLiteral("ScheduleRemindNotifyDlg"), QStringLiteral("img_alarm_schedule.png"))
{
}

void ScheduleRemindNotifyDlg::AddReminder(qint64 team, bool show, const ScheduleRemindItem& item)
{
    SetTeam(team, show);
    reminders.insert(item.scheduleSeq, item);
}

void ScheduleRemindNotifyDlg::Sentence(QString* text, QStringList* bold) const
{
    const ScheduleRemindItem one = reminders.size() == 1 ? reminders.first() : ScheduleRemindItem();
    ScheduleRemindText(one.title, one.startTime, reminders.size(), SessionState::AppLocked(), ShowContents(),
                       *text, *bold);
}

void ScheduleRemindNotifyDlg::OnClicked()
{
    NotificationCenter* center = NotificationCenter::instance();
    if (reminders.size() == 1)
        center->onScheduleRemindNotifyClicked(TeamId(), reminders.first().scheduleSeq,
                                              reminders.first().startDate);
    else
        center->onScheduleDlgNotifyClicked(TeamId());
}
