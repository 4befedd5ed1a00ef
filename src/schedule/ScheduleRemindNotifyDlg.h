#pragma once

#include "notify/NotifyDlg.h"

#include <QDate>
#include <QMap>
#include <QPixmap>
#include <QStringList>

class QSkinButton;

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

// The schedule reminder toast of one team: it gathers the team's schedule
// reminders, one per schedule, and stays until it is clicked or closed; on
// its way out it leaves the factory's registry.
class ScheduleRemindNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    ScheduleRemindNotifyDlg();

    // The team and the flag are the latest call's; the item replaces one of
    // the same schedule.
    void AddReminder(qint64 teamId, bool showContents, const ScheduleRemindItem& item);
    QMap<qint64, ScheduleRemindItem>& Entries() { return reminders; }
    qint64 TeamId() const { return teamId; }
    QString Text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TextNow(QString& text, QStringList& bold) const;

    QSkinButton* xButton_ = nullptr;
    QPixmap alarmPicture;
    QPixmap lockPicture;
    qint64 teamId = 0;
    bool showContents = false;
    QMap<qint64, ScheduleRemindItem> reminders;
};
