/*
 * Gathers a team's schedule reminders in one toast and words them by their number. AddReminder
 * fills the map, and TextNow derives the sentence from it anew for each paint and each Text call,
 * so a changed lock state or a new reminder shows at the next repaint. A left click opens the
 * single schedule, or the calendar if there are several, and closes the toast, which deletes it.
 */
#include "schedule/ScheduleRemindNotifyDlg.h"

#include "app/SessionState.h"
#include "common/DateTexts.h"
#include "common/SkinImages.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

void ScheduleRemindText(const QString& title, qint64 startTime, int count, bool locked, bool showContents,
                        QString& text, QStringList& boldTexts)
{
    boldTexts.clear();
    // The lock wins over the count: three reminders give the general sentence while locked, and
    // otherwise "There are 3 schedule notifications." with the 3 in bold. A single one names its
    // title only if contents may be shown.
    if (locked || count == 0 || (count == 1 && !showContents)) {
        text = QCoreApplication::translate("QObject", "There are schedule notifications.");
    } else if (count == 1) {
        const QString time = AmPmHourText(startTime);
        // Both values go into one arg call, so a title that itself contains "%1" is not filled
        // with the time.
        text = QCoreApplication::translate("QObject", "%0 Schedule closes at %1.").arg(title, time);
        boldTexts << title << time;
    } else {
        text = QCoreApplication::translate("QObject", "There are %0 schedule notifications.").arg(count);
        boldTexts << QString::number(count);
    }
}

ScheduleRemindNotifyDlg::ScheduleRemindNotifyDlg()
    : alarmPicture(ResourcePixmap(QStringLiteral("img_alarm_schedule.png"))),
      lockPicture(ResourcePixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("ScheduleRemindNotifyDlg"));
    // The signal comes from the QObject destructor, when the toast's own members are gone, so the
    // receiver may use the pointer only as a key.
    connect(this, &QObject::destroyed, NotificationCenter::instance(),
            &NotificationCenter::forgetRemindNotify);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void ScheduleRemindNotifyDlg::AddReminder(qint64 team, bool show, const ScheduleRemindItem& item)
{
    teamId = team;
    showContents = show;
    reminders.insert(item.scheduleSeq, item);
}

void ScheduleRemindNotifyDlg::TextNow(QString& text, QStringList& bold) const
{
    // For several reminders an empty item is enough, as title and time are read only when the
    // count is 1.
    const ScheduleRemindItem one = reminders.size() == 1 ? reminders.first() : ScheduleRemindItem();
    ScheduleRemindText(one.title, one.startTime, reminders.size(), SessionState::AppLocked(), showContents,
                       text, bold);
}

QString ScheduleRemindNotifyDlg::Text() const
{
    QString text;
    QStringList bold;
    TextNow(text, bold);
    return text;
}

void ScheduleRemindNotifyDlg::showEvent(QShowEvent* event)
{
    SetAutoClose(false);
    NotifyDlg::showEvent(event);
}

void ScheduleRemindNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    NotificationCenter* center = NotificationCenter::instance();
    if (reminders.size() == 1) {
        const ScheduleRemindItem& one = reminders.first();
        center->onScheduleRemindNotifyClicked(teamId, one.scheduleSeq, one.startDate);
    } else {
        center->onScheduleDlgNotifyClicked(teamId);
    }
    close();
}

void ScheduleRemindNotifyDlg::paintEvent(QPaintEvent*)
{
    QString text;
    QStringList bold;
    TextNow(text, bold);
    QPainter painter(this);
    DrawReminderToast(&painter, rect(), SessionState::AppLocked() ? lockPicture : alarmPicture, text, bold,
                      ToastTeamName(teamId));
}
