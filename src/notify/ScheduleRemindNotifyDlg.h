#pragma once

#include "notify/RemindNotifyDlg.h"

#include <QDate>
#include <QMap>

// One schedule reminder.
struct ScheduleRemindItem
{
    qint64 scheduleSeq = 0;
    QDate startDate; // the reminded occurrence
    qint64 startTime = 0; // Unix seconds
    QString title;
};

// The reminder sentence and its words in bold, for one reminder (its title
// and start time) or for a number of them.
void ScheduleRemindText(const QString& title, qint64 startTime, int count, bool locked, bool showContents,
                        QString& text, QStringList& boldTexts);

// The schedule reminder toast of one team, one reminder per schedule.
class ScheduleRemindNotifyDlg : public RemindNotifyDlg
{
    Q_OBJECT
public:
    ScheduleRemindNotifyDlg();

    // The team and the flag are the latest call's; the item replaces one of
    // the same schedule.
    void AddReminder(qint64 teamId, bool showContents, const ScheduleRemindItem& item);
    QMap<qint64, ScheduleRemindItem>& Entries() { return reminders; }

protected:
    void Sentence(QString* text, QStringList* bold) const override;
    void OnClicked() override;

private:
    QMap<qint64, ScheduleRemindItem> reminders;
};
