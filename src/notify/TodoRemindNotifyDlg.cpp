/*
 * Gathers reminders in a map keyed by to-do and lets the map's size pick both the wording and the
 * click target: one entry is named and opened itself, any other number leads to the team's to-do
 * box.
 */
#include "notify/TodoRemindNotifyDlg.h"

#include "app/SessionState.h"
#include "common/DateTexts.h"
#include "notify/NotificationCenter.h"

#include <QCoreApplication>

TodoRemindNotifyDlg::TodoRemindNotifyDlg()
    : RemindNotifyDlg(QStringLiteral("TodoRemindNotifyDlg"), QStringLiteral("img_alarm_todo.png"))
{
}

void TodoRemindNotifyDlg::AddRemind(qint64 team, bool contentView, const TodoRemindInfo& entry)
{
    SetTeam(team, contentView);
    entries.insert(entry.todo, entry);
}

void TodoRemindNotifyDlg::ReminderText(const QString& title, qint64 deadline, int count, bool locked,
                                       bool contentView, QString* text, QStringList* bold)
{
    bold->clear();
    // This neutral sentence leaves bold empty. With contentView off, one entry stays unnamed, but
    // two entries still show the number 2 unless the app is locked.
    if (locked || count == 0 || (count == 1 && !contentView)) {
        *text = QCoreApplication::translate("QObject", "There are todo notifications.");
    } else if (count == 1) {
        const QString time = AmPmTimeText(deadline);
        *text = QCoreApplication::translate("QObject", "%0 Todo closes at %1.").arg(title, time);
        *bold << title << time;
    } else {
        *text = QCoreApplication::translate("QObject", "There are %0 todo notifications.").arg(count);
        *bold << QString::number(count);
    }
}

void TodoRemindNotifyDlg::Sentence(QString* text, QStringList* bold) const
{
    // first() needs a non-empty map, so any other size passes a blank entry; ReminderText then
    // goes by the count alone.
    const TodoRemindInfo one = entries.size() == 1 ? entries.first() : TodoRemindInfo();
    ReminderText(one.title, one.deadline, entries.size(), SessionState::AppLocked(), ShowContents(), text,
                 bold);
}

void TodoRemindNotifyDlg::OnClicked()
{
    NotificationCenter* center = NotificationCenter::instance();
    if (entries.size() == 1)
        center->onTodoRemindNotifyClicked(TeamId(), entries.firstKey());
    else
        center->onTodoBoxNotifyClicked(TeamId());
}
