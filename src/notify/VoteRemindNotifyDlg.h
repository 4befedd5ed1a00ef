#pragma once

#include "notify/RemindNotifyDlg.h"

#include <QMap>

// One vote reminder: the vote closes soon, or (end time 0) has closed.
struct VoteRemindInfo
{
    qint64 vote = 0;
    qint64 endTime = 0; // seconds since 1970-01-01 UTC; 0 once it has closed
    QString title;
};

// The vote reminder toast of one team, one reminder per vote.
class VoteRemindNotifyDlg : public RemindNotifyDlg
{
    Q_OBJECT
public:
    VoteRemindNotifyDlg();

    // The team and the flag are the latest call's; the reminder replaces
    // one of the same vote. No repaint: the caller shows it.
    void SetReminder(const qint64& teamId, bool showContent, const VoteRemindInfo& info);
    QMap<qint64, VoteRemindInfo>& Entries() { return reminders; }

    // Takes the vote out of its team's reminder toast (a vote window opened it).
    static void RemoveReminder(qint64 team, qint64 vote);

    // The sentence for one reminder or a number of them, and its bold words.
    static void ReminderText(const VoteRemindInfo& one, int count, bool locked, bool showContent,
                             QString* text, QStringList* bold);

protected:
    void Sentence(QString* text, QStringList* bold) const override;
    void OnClicked() override;

private:
    QMap<qint64, VoteRemindInfo> reminders;
};
