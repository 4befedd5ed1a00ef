#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>

class NotifyDlg;
struct feed_notify_info;
struct room_info;
struct notes_info;
struct schedule_info;
struct schedule_inform_info;
struct system_notice_info;
struct todo_info;
struct todo_inform_info;
struct vote_info;

// The one place that turns an event into a toast: it decides what a toast
// may show (the app lock and the user's content settings), creates it, and
// turns a click on it into the matching window. Reminders of schedules,
// to-dos and votes collect in one toast per team and kind. GUI thread.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter* instance();

    void showFeedNotify(const feed_notify_info& info);
    void showNoteNotify(const notes_info& note);
    // The new-message toast of a room's last message; a click opens the room.
    void showMsgNotify(const room_info& room);
    // Kind 1 new, 2 removed, 3 changed (the record's type).
    void showScheduleNotify(const schedule_inform_info& info);
    void showTodoNotify(const todo_inform_info& info);
    void showScheduleRemindNotify(const schedule_info& schedule, bool showContents, const QDate& startDate);
    void showTodoRemindNotify(const todo_info& todo, bool showContents);
    void showVoteRemindNotify(const vote_info& vote, bool ended, bool showContents);
    // The notification centre's toast: one at a time, new entries join it.
    void showArimiNotify(const system_notice_info& notice);
    void closeArimiNotify();
    void closeAllTodoRemindNotify();
    void closeAllVoteRemindNotify();

    // The texts of a to-do or schedule notification (also the lists' own).
    static QString ActionText(int action, const QString& userName, const QString& title);
    static QString TodoChangeKindsText(const QVector<int>& kinds);
    static QString ScheduleChangeKindsText(const QVector<int>& kinds);

    // Every toast shown, in order, for tests and the demo's pictures.
    struct ShownToast
    {
        QString kind; // "chat", "feed", "note", "schedule", "todo", "schedule-remind", "todo-remind", "vote-remind", "notice"
        QString caption;
        QString headline;
        QStringList names;
        QString body;
    };
    static QList<ShownToast> ShownToasts();
    static void ClearShownToasts();
    NotifyDlg* LastToast() const;

private:
    NotificationCenter();
    NotifyDlg* Show(const QString& kind, const QString& caption, const QString& headline, const QStringList& names,
                    const QString& body, bool autoClose);
    NotifyDlg* Remind(const QString& kind, qint64 team, qint64 item, const QString& line);
    // Clicks: while locked only the lock screen comes up.
    static bool ClickAllowed();
};
