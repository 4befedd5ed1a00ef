#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

class FeedNotifyDlg;
class MsgNotifyDlg;
class NotifyDlg;
class ScheduleNotifyDlg;
class ScheduleRemindNotifyDlg;
class NoteNotifyDlg;
class TextNotifyDlg;
class TodoNotifyDlg;
class TodoRemindNotifyDlg;
class VoteRemindNotifyDlg;
struct feed_notify_info;
struct notes_info;
struct room_info;
struct schedule_info;
struct schedule_inform_info;
struct system_notice_info;
struct todo_info;
struct todo_inform_info;
struct vote_info;

// The one place that turns an event into a toast: it decides what a toast
// may show (the app lock first, then the user's content settings), creates
// it, plays its sound, and turns a click on it into the matching window.
// While the program is locked a toast shows no content and a click only
// brings up the lock screen. Reminders of schedules, to-dos and votes
// gather in one toast per team and kind. Every toast it made is closed at
// logout. GUI thread.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter* instance();

    // ---- event toasts; each shows nothing for a record missing an id
    // A new chat message from somebody else (the room list decides whether).
    void showMessageNotify(const room_info& room);
    void showFeedNotify(const feed_notify_info& info);
    void showNoteNotify(const notes_info& note);
    void showScheduleNotify(const schedule_inform_info& info);
    void showTodoNotify(const todo_inform_info& info);
    // The notification centre's toast: one at a time, new entries join it.
    void showArimiNotify(const system_notice_info& notice);
    void closeArimiNotify();

    // ---- the toasts as the entry points make them: null (nothing shown)
    // when a required id is 0 or, for schedules and to-dos, the headline is
    // empty; otherwise unshown, deleted when closed
    MsgNotifyDlg* createMsgNotifyDlg(qint64 team, qint64 room, qint64 sender, const QString& teamName,
                                     const QString& senderName, const QString& body);
    FeedNotifyDlg* createFeedNotifyDlg(int eventType, qint64 team, qint64 group, qint64 feed, qint64 reply,
                                       qint64 sender, const QString& teamName, const QString& groupName,
                                       const QString& sentence, const QStringList& names, const QString& body,
                                       bool forced);
    NoteNotifyDlg* createNoteNotifyDlg(const notes_info& note, qint64 noteId, qint64 sender,
                                       const QString& teamName, const QString& senderName,
                                       const QString& body);
    ScheduleNotifyDlg* createScheduleNotifyDlg(qint64 team, qint64 user, qint64 schedule,
                                               const QDate& startDate, const QString& headline,
                                               const QStringList& names, const QString& detail);
    TodoNotifyDlg* createTodoNotifyDlg(qint64 team, qint64 user, qint64 todo, const QString& headline,
                                       const QStringList& names, const QString& detail);

    // ---- reminders: one toast per team and kind, the entries gathered in it
    void showScheduleRemindNotify(const schedule_info& schedule, bool yes, const QDate& startDate);
    void showTodoRemindNotify(const todo_info& todo, bool yes);
    void showVoteRemindNotify(const vote_info& vote, bool ended, bool yes);
    // The team's reminder toast of the kind, made when it has none.
    ScheduleRemindNotifyDlg* scheduleRemindNotifyDlg(qint64 team);
    TodoRemindNotifyDlg* todoRemindNotifyDlg(qint64 team);
    VoteRemindNotifyDlg* voteRemindNotifyDlg(qint64 team);
    // The item opened elsewhere leaves its toast, which closes when empty.
    void removeScheduleRemind(qint64 team, qint64 schedule);
    void removeTodoRemind(qint64 team, qint64 todo);
    void removeVoteRemind(qint64 team, qint64 vote);
    void closeScheduleRemindNotify(qint64 team);
    void closeTodoRemindNotify(qint64 team);
    void closeVoteRemindNotify(qint64 team);
    void closeAllScheduleRemindNotify();
    void closeAllTodoRemindNotify();
    void closeAllVoteRemindNotify();
    // Logout: every toast still on screen closes, whatever its kind, and
    // the record of the toasts shown (ShownToasts) is emptied.
    void closeAllNotify();

    // ---- clicks on the toasts; while locked each only brings up the lock
    // screen, and a click that arrives while the same handler runs is dropped
    void onMsgNotifyClicked(qint64 team, qint64 room);
    void onFeedNotifyClicked(qint64 feed);
    void onFeedReplyNotifyClicked(qint64 feed, qint64 reply);
    void onNoteNotifyClicked(qint64 note);
    void onScheduleNotifyClicked(qint64 team, qint64 schedule, const QDate& startDate);
    void onScheduleRemindNotifyClicked(qint64 team, qint64 schedule, const QDate& date);
    void onTodoNotifyClicked(qint64 team, qint64 todo);
    void onTodoRemindNotifyClicked(qint64 team, qint64 todo);
    void onVoteRemindNotifyClicked(const vote_info& vote);
    // A reminder toast of several entries opens its team's box or window.
    void onScheduleDlgNotifyClicked(qint64 team);
    void onTodoBoxNotifyClicked(qint64 team);
    void onVoteBoxNotifyClicked(qint64 team);
    // The tray balloon: the main window, only while signed in and unlocked.
    void onTrayMessageClicked();

    // The texts of a to-do or schedule notification (also the lists' own).
    static QString ActionText(int action, const QString& userName, const QString& title);
    static QString TodoChangeKindsText(const QVector<int>& kinds);
    static QString ScheduleChangeKindsText(const QVector<int>& kinds);

    // The toasts shown (and reminders repainted) in this session, in order,
    // the newest 64 of them: what a test and the demo's pictures read.
    struct ShownToast
    {
        QString kind; // "chat", "feed", "note", "schedule", "todo", "schedule-remind", "todo-remind",
                      // "vote-remind", "notice"
        QString caption; // the team's name
        QString headline; // the sender, sentence or reminder text
        QStringList names; // shown in bold
        QString body;
        QString group; // the feed toast's group name
        bool forced = false; // the feed toast's bell
    };
    static QList<ShownToast> ShownToasts();
    static void ClearShownToasts();
    NotifyDlg* LastToast() const;
    // The toasts made and not yet deleted.
    QList<NotifyDlg*> LiveToasts() const;

    // The text that makes a chat toast end with its wander instead of collapsing.
    static QString WanderText();

public slots:
    // A reminder toast on its way out leaves its registry.
    void forgetRemindNotify(QObject* toast);

private:
    NotificationCenter();
    NotifyDlg* Track(NotifyDlg* toast, const ShownToast& record);
    void Record(const ShownToast& record);
    // A toast that exists once (per team) shown again, or for the first time.
    void ShowAgain(NotifyDlg* toast, const ShownToast& record);
    static ShownToast RemindRecord(const QString& kind, qint64 team, const QString& text);

    QList<QPointer<NotifyDlg>> live_;
};
