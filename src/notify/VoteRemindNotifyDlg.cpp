/*
 * Keeps reminders in a map keyed by vote, whose size steers both Sentence and OnClicked: one vote
 * is named and opened itself, any other number gets a general wording and leads to the vote box.
 */
#include "notify/VoteRemindNotifyDlg.h"

#include "api/records/vote_records.h"
#include "app/SessionState.h"
#include "common/DateTexts.h"
#include "notify/NotificationCenter.h"

#include <QCoreApplication>

VoteRemindNotifyDlg::VoteRemindNotifyDlg()
    : RemindNotifyDlg(QStringLiteral("VoteRemindNotifyDlg"), QStringLiteral("img_alarm_vote.png"))
{
}

void VoteRemindNotifyDlg::SetReminder(const qint64& team, bool show, const VoteRemindInfo& info)
{
    SetTeam(team, show);
    reminders.insert(info.vote, info);
}

void VoteRemindNotifyDlg::RemoveReminder(qint64 team, qint64 vote)
{
    // Being static, this has no toast at hand and goes through the NotificationCenter; without one
    // it does nothing.
    if (NotificationCenter* center = NotificationCenter::instance())
        center->removeVoteRemind(team, vote);
}

void VoteRemindNotifyDlg::ReminderText(const VoteRemindInfo& one, int count, bool locked, bool showContent,
                                       QString* text, QStringList* bold)
{
    bold->clear();
    // The lock outranks the count: five reminders in a locked app do not even show the 5. bold
    // stays empty here.
    if (locked || count == 0 || (count == 1 && !showContent)) {
        *text = QCoreApplication::translate("QObject", "There are voting notifications.");
    } else if (count == 1) {
        const QString time = AmPmTimeText(one.endTime);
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

void VoteRemindNotifyDlg::Sentence(QString* text, QStringList* bold) const
{
    // first() needs a non-empty map; with 0 or 2 reminders a blank record is passed, and
    // ReminderText does not read it.
    ReminderText(reminders.size() == 1 ? reminders.first() : VoteRemindInfo(), reminders.size(),
                 SessionState::AppLocked(), ShowContents(), text, bold);
}

void VoteRemindNotifyDlg::OnClicked()
{
    NotificationCenter* center = NotificationCenter::instance();
    if (reminders.size() != 1) {
        center->onVoteBoxNotifyClicked(TeamId());
        return;
    }
    // Exactly one reminder is left at this point, so first() is valid. Its fields are copied into
    // key, so the callee does not depend on the map entry.
    const VoteRemindInfo& one = reminders.first();
    vote_info key;
    key.team = TeamId();
    key.voteSeq = one.vote;
    key.title = one.title;
    key.endTime = one.endTime;
    center->onVoteRemindNotifyClicked(key);
}
