#pragma once

#include "notify/RemindNotifyDlg.h"

#include <QMap>

// One to-do reminder: its deadline is near.
struct TodoRemindInfo
{
    qint64 todo = 0;
    qint64 deadline = 0; // seconds since 1970-01-01 UTC
    QString title;
};

// The to-do reminder toast of one team, one entry per to-do.
class TodoRemindNotifyDlg : public RemindNotifyDlg
{
    Q_OBJECT
public:
    TodoRemindNotifyDlg();

    // The team and the content-view flag are the latest call's; the entry
    // replaces one of the same to-do.
    void AddRemind(qint64 teamId, bool contentView, const TodoRemindInfo& entry);
    QMap<qint64, TodoRemindInfo>& Entries() { return entries; }

    // The sentence for a title, a deadline and a number of entries, and the
    // words in it shown in bold.
    static void ReminderText(const QString& title, qint64 deadline, int count, bool locked, bool contentView,
                             QString* text, QStringList* bold);

protected:
    void Sentence(QString* text, QStringList* bold) const override;
    void OnClicked() override;

private:
    QMap<qint64, TodoRemindInfo> entries;
};
