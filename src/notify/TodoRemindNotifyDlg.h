#pragma once

#include "notify/NotifyDlg.h"

#include <QMap>
#include <QPixmap>
#include <QStringList>

class QSkinButton;

// One to-do reminder: its deadline is near.
struct TodoRemindInfo
{
    qint64 todo = 0;
    qint64 deadline = 0; // seconds since 1970-01-01 UTC
    QString title;
};

// The reminder toast of one team: it gathers the team's to-do reminders
// and shows the one to-do with its closing time, or how many there are. It
// stays until it is clicked or closed; on its way out it leaves the
// factory's registry. One entry per to-do.
class TodoRemindNotifyDlg : public NotifyDlg
{
    Q_OBJECT
public:
    TodoRemindNotifyDlg();

    // The team and the content-view flag are the latest call's; the entry
    // replaces one of the same to-do.
    void AddRemind(qint64 teamId, bool contentView, const TodoRemindInfo& entry);
    QMap<qint64, TodoRemindInfo>& Entries() { return entries; }
    qint64 TeamId() const { return teamId; }

    // The sentence for a title, a deadline and a number of entries, and the
    // words in it shown in bold.
    static void ReminderText(const QString& title, qint64 deadline, int count, bool locked, bool contentView,
                             QString* text, QStringList* bold);
    // The toast's own, as it paints it now.
    QString Text() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void TextNow(QString* text, QStringList* bold) const;

    QSkinButton* xButton_ = nullptr;
    QPixmap todoIcon;
    QPixmap lockPhoto;
    qint64 teamId = 0;
    bool contentView = false;
    QMap<qint64, TodoRemindInfo> entries;
};
