#pragma once

#include "notify/NotifyDlg.h"

#include <QMap>
#include <QPixmap>
#include <QStringList>

class QSkinButton;

// One vote reminder: the vote closes soon, or (end time 0) has closed.
struct VoteRemindInfo
{
    qint64 vote = 0;
    qint64 endTime = 0; // seconds since 1970-01-01 UTC; 0 once it has closed
    QString title;
};

// The vote reminder toast of one team: it gathers the team's vote
// reminders, one per vote, and stays until it is clicked or closed; on its
// way out it leaves the factory's registry.
class VoteRemindNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    VoteRemindNotifyDlg();

    // The team and the flag are the latest call's; the reminder replaces
    // one of the same vote. No repaint: the caller shows it.
    void SetReminder(const qint64& teamId, bool showContent, const VoteRemindInfo& info);
    QMap<qint64, VoteRemindInfo>& Entries() { return reminders; }
    qint64 TeamId() const { return teamId; }

    // The sentence for one reminder or a number of them, and its bold words.
    static void ReminderText(const VoteRemindInfo& one, int count, bool locked, bool showContent,
                             QString* text, QStringList* bold);
    QString Text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TextNow(QString* text, QStringList* bold) const;

    QSkinButton* xButton_ = nullptr;
    QPixmap alarmPixmap;
    QPixmap lockPixmap;
    qint64 teamId = 0;
    bool showContent = false;
    QMap<qint64, VoteRemindInfo> reminders;
};
