#include "notify/TodoRemindNotifyDlg.h"

#include "app/SessionState.h"
#include "common/DateTexts.h"
#include "common/SkinImages.h"
#include "notify/NotificationCenter.h"
#include "notify/ToastParts.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>

TodoRemindNotifyDlg::TodoRemindNotifyDlg()
    : todoIcon(ResourcePixmap(QStringLiteral("img_alarm_todo.png"))),
      lockPhoto(ResourcePixmap(QStringLiteral("img_profile_lock.png")))
{
    xButton_ = SetUpToastForm(this, QStringLiteral("TodoRemindNotifyDlg"));
    connect(this, &QObject::destroyed, NotificationCenter::instance(),
            &NotificationCenter::forgetRemindNotify);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
}

void TodoRemindNotifyDlg::AddRemind(qint64 team, bool view, const TodoRemindInfo& entry)
{
    teamId = team;
    contentView = view;
    entries.insert(entry.todo, entry);
}

void TodoRemindNotifyDlg::ReminderText(const QString& title, qint64 deadline, int count, bool locked,
                                       bool contentView, QString* text, QStringList* bold)
{
    bold->clear();
    const QString none = QCoreApplication::translate("QObject", "There are todo notifications.");
    if (locked || count == 0 || (count == 1 && !contentView)) {
        *text = none;
    } else if (count == 1) {
        const QString time = AmPmHourText(deadline);
        *text = QCoreApplication::translate("QObject", "%0 Todo closes at %1.").arg(title, time);
        *bold << title << time;
    } else {
        *text = QCoreApplication::translate("QObject", "There are %0 todo notifications.").arg(count);
        *bold << QString::number(count);
    }
}

void TodoRemindNotifyDlg::TextNow(QString* text, QStringList* bold) const
{
    const TodoRemindInfo one = entries.size() == 1 ? entries.first() : TodoRemindInfo();
    ReminderText(one.title, one.deadline, entries.size(), SessionState::AppLocked(), contentView, text, bold);
}

QString TodoRemindNotifyDlg::Text() const
{
    QString text;
    QStringList bold;
    TextNow(&text, &bold);
    return text;
}

void TodoRemindNotifyDlg::showEvent(QShowEvent* event)
{
    SetAutoClose(false);
    NotifyDlg::showEvent(event);
}

void TodoRemindNotifyDlg::mousePressEvent(QMouseEvent* event)
{
    NotifyDlg::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    NotificationCenter* center = NotificationCenter::instance();
    if (entries.size() == 1)
        center->onTodoRemindNotifyClicked(teamId, entries.firstKey());
    else
        center->onTodoBoxNotifyClicked(teamId);
    close();
}

void TodoRemindNotifyDlg::paintEvent(QPaintEvent*)
{
    QString text;
    QStringList bold;
    TextNow(&text, &bold);
    QPainter painter(this);
    DrawReminderToast(&painter, rect(), SessionState::AppLocked() ? lockPhoto : todoIcon, text, bold,
                      ToastTeamName(teamId));
}
