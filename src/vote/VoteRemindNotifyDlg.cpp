/*
 * Gathers a team's vote reminders in one toast and words them by their number. SetReminder files
 * each under its vote, and the text is worked out anew at each paint, so a change of the app lock
 * shows at the next one. A left click passes the single vote, or the team when there are several,
 * to the notification center and closes the toast.
 */
#include "vote/VoteRemindNotifyDlg.h"

#include "api/records/vote_records.h"
#include "app/SessionState.h"
#include "common/DateTexts.h"
#include "common/SkinImages.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

VoteRemindNotifyDlg::VoteRemindNotifyDlg()
    : alarmPixmap(ResourcePixmap(QStringLiteral("img_alarm_vote.png"))),
      lockPixmap(ResourcePixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("VoteRemindNotifyDlg"));
    // Closing deletes the toast, and this lets the center forget it then.
    connect(this, &QObject::destroyed, NotificationCenter::instance(),
            &NotificationCenter::forgetRemindNotify);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void VoteRemindNotifyDlg::SetReminder(const qint64& team, bool show, const VoteRemindInfo& info)
{
    // The team and the show flag of the latest call apply to all reminders held.
    teamId = team;
    showContent = show;
    reminders.insert(info.vote, info);
}

void VoteRemindNotifyDlg::ReminderText(const VoteRemindInfo& one, int count, bool locked, bool showContent,
                                       QString* text, QStringList* bold)
{
    bold->clear();
    // The lock is tested first: three reminders give the general sentence when locked and "There
    // are 3 voting notifications." otherwise.
    if (locked || count == 0 || (count == 1 && !showContent)) {
        *text = QCoreApplication::translate("QObject", "There are voting notifications.");
    } else if (count == 1) {
        // An end time of 0 selects the closed wording. The two-argument arg() fills both places in
        // one pass, so a "%1" inside a title stays as written.
        const QString time = AmPmHourText(one.endTime);
        *text = one.endTime == 0
            ? QCoreApplication::translate("QObject", "%0 Voting has closed. Check out the results.")
                  .arg(one.title)
            : QCoreApplication::translate("QObject", "%0 Voting closes at %1.").arg(one.title, time);
        *bold << one.title << time;
    } else {
        *text = QCoreApplication::translate("QObject", "There are %0 voting notifications.").arg(count);
        *bold << QString::number(count);
    }
}

void VoteRemindNotifyDlg::TextNow(QString* text, QStringList* bold) const
{
    // The blank record stands in for any count but one, where ReminderText does not read it.
    ReminderText(reminders.size() == 1 ? reminders.first() : VoteRemindInfo(), reminders.size(),
                 SessionState::AppLocked(), showContent, text, bold);
}

QString VoteRemindNotifyDlg::Text() const
{
    QString text;
    QStringList bold;
    TextNow(&text, &bold);
    return text;
}

void VoteRemindNotifyDlg::showEvent(QShowEvent* event)
{
    // Set before the base class handles the show, so that it already finds auto-close off.
    SetAutoClose(false);
    NotifyDlg::showEvent(event);
}

void VoteRemindNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    NotificationCenter* center = NotificationCenter::instance();
    if (reminders.size() == 1) {
        const VoteRemindInfo& one = reminders.first();
        vote_info key;
        key.team = teamId;
        key.voteSeq = one.vote;
        key.title = one.title;
        key.endTime = one.endTime;
        center->onVoteRemindNotifyClicked(key);
    } else {
        center->onVoteBoxNotifyClicked(teamId);
    }
    close();
}

void VoteRemindNotifyDlg::paintEvent(QPaintEvent*)
{
    QString text;
    QStringList bold;
    TextNow(&text, &bold);
    QPainter painter(this);
    DrawReminderToast(&painter, rect(), SessionState::AppLocked() ? lockPixmap : alarmPixmap, text, bold,
                      ToastTeamName(teamId));
}
