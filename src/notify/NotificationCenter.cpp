/*
 * Turns incoming events into toasts, gathers reminders and routes clicks on toasts back to the
 * main window. An event entry point first fills a ShownToast with what the app lock and the user's
 * settings let through, or works those texts out beforehand. It then builds the toast from the
 * same strings and hands both to Track, which shows the toast and keeps the record. Reminder
 * toasts live in one registry per kind, keyed by team, and go through ShowAgain, since the same
 * toast takes further entries. The records, registries and last-toast pointers are file-level
 * state shared by the single instance, while live_ lists what closeAllNotify has to close.
 */
#include "notify/NotificationCenter.h"

#include "api/records/EventType.h"
#include "api/records/chat_records.h"
#include "api/records/note_records.h"
#include "api/records/notice_records.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "api/records/vote_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/KeptRecords.h"
#include "common/ScopedFlag.h"
#include "common/TraceLog.h"
#include "notify/ArimiNotifyDlg.h"
#include "notify/FeedNotifyDlg.h"
#include "notify/MsgNotifyDlg.h"
#include "notify/NoteNotifyDlg.h"
#include "notify/PlayNotifySound.h"
#include "notify/ScheduleNotifyDlg.h"
#include "notify/ScheduleRemindNotifyDlg.h"
#include "notify/TextNotifyDlg.h"
#include "notify/TodoNotifyDlg.h"
#include "notify/TodoRemindNotifyDlg.h"
#include "notify/VoteRemindNotifyDlg.h"
#include "notify/notify_records.h"
#include "org/TeamPool.h"
#include "widgets/RoomRowPaint.h"

#include <QCoreApplication>
#include <QMap>

#include <functional>

namespace {

// Filled through Record alone and emptied by ClearShownToasts and closeAllNotify. It holds text,
// not widgets, so a record outlives its toast.
QList<NotificationCenter::ShownToast> shown;
// After 70 records the first 6 are gone and 64 remain.
constexpr int kShownToastsKept = 64;
// Guarded, so it reads as null once the toast is deleted instead of dangling.
QPointer<NotifyDlg> lastToast;
// The one notice toast. It turns null by itself on deletion, which is how showArimiNotify knows to
// make another.
QPointer<ArimiNotifyDlg> arimiToast;

// The reminder toasts by team; each leaves its map when it is destroyed.
QMap<qint64, ScheduleRemindNotifyDlg*> scheduleReminders;
// Plain pointers in these maps, unlike the guarded ones above: remindToast, closeRemind and
// closeAllRemind use a non-null entry without asking whether it still lives, so forgetRemindNotify
// has to erase it by the time the toast is gone.
QMap<qint64, TodoRemindNotifyDlg*> todoReminders;
QMap<qint64, VoteRemindNotifyDlg*> voteReminders;

// Stands in for the sender while the program is locked; Qt's own application name serves as long
// as there is no AppConfig.
QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// Ids are signed in the records and unsigned in the pool, hence the cast here and in userName.
QString teamName(qint64 team)
{
    return TeamPool::instance()->GetTeamName(quint64(team));
}

QString userName(qint64 team, qint64 user)
{
    return TeamPool::instance()->GetUserName(quint64(team), quint64(user));
}

// Keeps a feed toast to one line: "Hello\nall" gives "Hello", a text without a line break comes
// back whole, and one that starts with a break gives an empty string.
QString firstLine(const QString& text)
{
    const int cut = text.indexOf(QLatin1Char('\n'));
    return cut < 0 ? text : text.left(cut);
}

// A bool setting of the user; true without settings.
bool settingOn(bool (UserConfig::*getter)())
{
    // Without settings, contents are shown and sounds play. The app lock is no part of this
    // answer, so callers whose text depends on it test it separately.
    UserConfig* settings = UserConfig::instance();
    return !settings || (settings->*getter)();
}

// A click handler's frame: a click that arrives while the same handler
// runs is dropped, and while the program is locked only the lock screen
// comes up.
void handleClick(bool& busy, const std::function<void()>& open)
{
    // The flag belongs to the calling handler, so a running chat click does not block a click on a
    // feed toast. It matters when opening a window runs its own event loop and a second click is
    // delivered before the first has returned.
    if (busy)
        return;
    // Set before the lock test so that it also covers the lock screen call; it is released on both
    // ways out.
    ScopedFlag flag(busy);
    if (SessionState::AppLocked()) {
        Header()->ShowLockScreen();
        return;
    }
    open();
}

// Called inside the click action after the window call, so clicks that were dropped or met the
// lock screen are not counted.
void sendAnalytics(const char* label)
{
    Header()->GAnalyticsSendEvent(QStringLiteral("01_Notifications"), QStringLiteral("0101_Push_Start"),
                                  QLatin1String(label), QVariantMap());
}

// The team's toast of a registry, made (and registered) when it has none.
template<class Toast> Toast* remindToast(QMap<qint64, Toast*>& registry, qint64 team)
{
    // A reference into the map: operator[] adds a null entry for an unknown team, and the
    // assignment below fills that same entry, which is the whole registration. Team 0 would get an
    // entry like any other, so the show methods reject it beforehand.
    Toast*& toast = registry[team];
    if (!toast)
        toast = new Toast;
    return toast;
}

// Takes one item out of its team's toast. With entries 5 and 7, removing 7 repaints the toast and
// removing 5 after that closes it; an item that is not listed changes nothing.
template<class Toast> void removeRemind(QMap<qint64, Toast*>& registry, qint64 team, qint64 item)
{
    // value() gives null for an unknown team without adding an entry, which registry[team] would
    // do.
    Toast* toast = team && item ? registry.value(team) : nullptr;
    if (!toast || !toast->Entries().contains(item))
        return;
    toast->Entries().remove(item);
    if (toast->Entries().isEmpty())
        toast->close();
    else
        toast->update();
}

// Closes the toast with all its entries. A team of 0 or one without a toast is ignored.
template<class Toast> void closeRemind(QMap<qint64, Toast*>& registry, qint64 team)
{
    if (Toast* toast = team ? registry.value(team) : nullptr)
        toast->close();
}

// A closed toast is deleted later and only then leaves the registry, so
// the walk sees every toast.
template<class Toast> void closeAllRemind(const QMap<qint64, Toast*>& registry)
{
    for (Toast* toast : registry)
        toast->close();
}

} // namespace

// Made at the first call and kept until the program ends. The constructor is private, so the rest
// of the program shares this object.
NotificationCenter* NotificationCenter::instance()
{
    static NotificationCenter center;
    return &center;
}

NotificationCenter::NotificationCenter() = default;

// Compared with the whole body in createMsgNotifyDlg, so a message that merely contains it is an
// ordinary one.
QString NotificationCenter::WanderText()
{
    return QStringLiteral("zentrowanderdemo");
}

// Returned by value: toasts shown later do not change a list the caller already holds.
QList<NotificationCenter::ShownToast> NotificationCenter::ShownToasts()
{
    return shown;
}

// Forgets the records only; toasts on screen stay, and so do live_ and the last toast.
void NotificationCenter::ClearShownToasts()
{
    shown.clear();
}

// Null before the first toast and after the last one was deleted. A closed toast is still returned
// until its deletion.
NotifyDlg* NotificationCenter::LastToast() const
{
    return lastToast.data();
}

// Skips entries whose toast has been deleted since the last Track. The plain pointers returned
// should not be kept past a return to the event loop, where closed toasts are deleted. After
// closeAllNotify the list is empty at once, even if some toasts still await deletion.
QList<NotifyDlg*> NotificationCenter::LiveToasts() const
{
    QList<NotifyDlg*> toasts;
    for (const QPointer<NotifyDlg>& toast : live_) {
        if (toast)
            toasts.append(toast.data());
    }
    return toasts;
}

// The trace gets only the kind, so no name or message text ends up in the log.
void NotificationCenter::Record(const ShownToast& record)
{
    AppendKept(shown, record, kShownToastsKept);
    WriteTraceLog(2, QStringLiteral("NotificationCenter::Record"), "[kind:%ls]",
                  qUtf16Printable(record.kind));
}

// The common way onto the screen for a toast that is not yet in live_. The toast must not be null:
// callers test what the create methods return.
NotifyDlg* NotificationCenter::Track(NotifyDlg* toast, const ShownToast& record)
{
    // Toasts of a session go with it (closeAllNotify): kept by guarded pointer.
    live_.removeAll(QPointer<NotifyDlg>());
    live_.append(toast);
    lastToast = toast;
    toast->show();
    Record(record);
    return toast;
}

// ---------------------------------------------------------------- creation

MsgNotifyDlg* NotificationCenter::createMsgNotifyDlg(qint64 team, qint64 room, qint64 sender,
                                                     const QString& teamName, const QString& senderName,
                                                     const QString& body)
{
    // No toast means no record and no sound either, as the caller returns on null.
    if (team == 0 || room == 0 || sender == 0)
        return nullptr;
    auto* toast = new MsgNotifyDlg(team, room, sender, teamName, senderName, body);
    // Tests the text as it will be shown: while locked, or with chat contents switched off, the
    // body is the general sentence and the flag stays false.
    toast->debugMode = body == WanderText();
    // The toast is made without a parent, so closing it is what frees it.
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

FeedNotifyDlg* NotificationCenter::createFeedNotifyDlg(int eventType, qint64 team, qint64 group, qint64 feed,
                                                       qint64 reply, qint64 sender, const QString& teamName,
                                                       const QString& groupName, const QString& sentence,
                                                       const QStringList& names, const QString& body,
                                                       bool forced)
{
    // The reply id is not required: 0 passes, as for a toast about the post itself.
    if (eventType == EventType::Unknown || team == 0 || group == 0 || feed == 0 || sender == 0)
        return nullptr;
    auto* toast = new FeedNotifyDlg(eventType, team, group, feed, reply, sender, teamName, groupName,
                                    sentence, names, body, forced);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

NoteNotifyDlg* NotificationCenter::createNoteNotifyDlg(const notes_info& note, qint64 noteId, qint64 sender,
                                                       const QString& teamName, const QString& senderName,
                                                       const QString& body)
{
    if (noteId == 0 || sender == 0)
        return nullptr;
    auto* toast = new NoteNotifyDlg(note.team, noteId, sender, teamName, senderName, body);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

ScheduleNotifyDlg* NotificationCenter::createScheduleNotifyDlg(qint64 team, qint64 user, qint64 schedule,
                                                               const QDate& startDate,
                                                               const QString& headline,
                                                               const QStringList& names,
                                                               const QString& detail)
{
    // An empty headline would leave a toast with nothing to say. The general sentence used while
    // locked is not empty, so a locked program still announces the schedule.
    if (team == 0 || user == 0 || headline.isEmpty())
        return nullptr;
    auto* toast = new ScheduleNotifyDlg(team, user, schedule, startDate, headline, names, detail);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

TodoNotifyDlg* NotificationCenter::createTodoNotifyDlg(qint64 team, qint64 user, qint64 todo,
                                                       const QString& headline, const QStringList& names,
                                                       const QString& detail)
{
    // The same rule as for schedules: a change that yields no sentence gives no toast.
    if (team == 0 || user == 0 || headline.isEmpty())
        return nullptr;
    auto* toast = new TodoNotifyDlg(team, user, todo, headline, names, detail);
    toast->setAttribute(Qt::WA_DeleteOnClose);
    return toast;
}

// ---------------------------------------------------------------- event toasts

void NotificationCenter::showMessageNotify(const room_info& room)
{
    // The values set here are the ones for a locked program: no team, the application's name as
    // sender and a general sentence. Only the unlocked branch replaces them, so nothing real is
    // looked up while locked.
    QString team;
    QString sender = applicationName();
    QString body = QCoreApplication::translate("QObject", "There is new message.");
    if (!SessionState::AppLocked()) {
        team = teamName(room.team);
        sender = userName(room.team, room.user);
        // This setting hides the text alone; team and sender are shown regardless.
        if (settingOn(&UserConfig::GetPushChattingContents))
            body = RoomLastMessageText(room.msgtype, room.content, room.file);
    }
    MsgNotifyDlg* toast = createMsgNotifyDlg(room.team, room.room, room.user, team, sender, body);
    if (!toast)
        return;
    ShownToast record;
    record.kind = QStringLiteral("chat");
    record.caption = team;
    record.headline = sender;
    record.names = QStringList { sender };
    record.body = body;
    Track(toast, record);
    // Reached only when a toast was made, so a record without its ids stays silent too.
    if (settingOn(&UserConfig::GetMessageSoundOn))
        PlayNotifySound(0);
}

// Fills the record first and builds the toast from it, so what is kept is what was shown.
void NotificationCenter::showFeedNotify(const feed_notify_info& info)
{
    ShownToast record;
    record.kind = QStringLiteral("feed");
    if (SessionState::AppLocked()) {
        // Nothing of the post: not its group, not who wrote it.
        record.headline = applicationName();
        // Caption, group, names and the forced flag keep their empty defaults.
        record.body = QCoreApplication::translate("QObject", "There is new feed.");
    } else {
        // With feed contents off only the body becomes general; the team, the group, the names and
        // the sentence still appear.
        record.caption = teamName(info.team);
        record.headline = info.text;
        record.names = info.names;
        record.body = settingOn(&UserConfig::GetPushFeedContents)
            ? firstLine(info.content)
            : QCoreApplication::translate("QObject", "There is new feed.");
        record.group = info.groupname;
        record.forced = info.push;
    }
    // The ids are passed even while locked: they are not among the texts, and the toast needs them
    // to lead to the post once the program is unlocked.
    FeedNotifyDlg* toast = createFeedNotifyDlg(info.eventType, info.team, info.feedgroup, info.feed,
                                               info.reply, info.user, record.caption, record.group,
                                               record.headline, record.names, record.body, record.forced);
    if (toast)
        Track(toast, record);
}

// The body begins with the translated word for a note in brackets, locked or not: a note titled
// "Minutes" reads "[Note] Minutes", or "[Note] There is new note." when its title may not be
// shown.
void NotificationCenter::showNoteNotify(const notes_info& note)
{
    ShownToast record;
    record.kind = QStringLiteral("note");
    record.body = QStringLiteral("[%0] ").arg(QCoreApplication::translate("QObject", "Note"));
    if (SessionState::AppLocked()) {
        record.headline = applicationName();
        record.body += QCoreApplication::translate("QObject", "There is new note.");
    } else {
        record.headline = userName(note.team, note.user);
        record.caption = teamName(note.team);
        record.body += settingOn(&UserConfig::GetPushNoteContents)
            ? note.title
            : QCoreApplication::translate("QObject", "There is new note.");
    }
    // The whole headline is the bold part: the writer's name, or the application's name while
    // locked.
    record.names = QStringList { record.headline };
    if (NoteNotifyDlg* toast
        = createNoteNotifyDlg(note, note.note, note.user, record.caption, record.headline, record.body))
        Track(toast, record);
}

QString NotificationCenter::ActionText(int action, const QString& userName, const QString& title)
{
    todo_inform_info info;
    info.type = action;
    info.title = title;
    return info.MessageText(userName);
}

// An otherwise default record carries the kinds to DetailText, which owns the wording.
QString NotificationCenter::TodoChangeKindsText(const QVector<int>& kinds)
{
    todo_inform_info info;
    info.detailType = kinds;
    return info.DetailText();
}

// The schedule counterpart, worded by schedule_inform_info.
QString NotificationCenter::ScheduleChangeKindsText(const QVector<int>& kinds)
{
    schedule_inform_info info;
    info.detailType = kinds;
    return info.DetailText();
}

void NotificationCenter::showScheduleNotify(const schedule_inform_info& info)
{
    // Looked up before the lock is tested, but used as text only in the unlocked branches.
    const QString user = userName(info.teamSeq, info.createdUser);
    ShownToast record;
    record.kind = QStringLiteral("schedule");
    // Lock and setting share the general headline and the empty body; they part again below, where
    // the team's name depends on the lock alone.
    if (SessionState::AppLocked() || !settingOn(&UserConfig::GetPushScheduleContents)) {
        record.headline = QCoreApplication::translate("QObject", "There is new schedule.");
    } else {
        record.headline = info.MessageText(user);
        record.body = ScheduleChangeKindsText(info.detailType);
    }
    if (!SessionState::AppLocked()) {
        record.caption = teamName(info.teamSeq);
        record.names = QStringList { info.title, user };
    }
    if (ScheduleNotifyDlg* toast
        = createScheduleNotifyDlg(info.teamSeq, info.createdUser, info.scheduleSeq, info.startDate,
                                  record.headline, record.names, record.body))
        Track(toast, record);
}

// Follows showScheduleNotify step by step; a change to what may be shown under the lock belongs in
// both.
void NotificationCenter::showTodoNotify(const todo_inform_info& info)
{
    const QString user = userName(info.teamSeq, info.createdUserSeq);
    ShownToast record;
    record.kind = QStringLiteral("todo");
    if (SessionState::AppLocked() || !settingOn(&UserConfig::GetPushTodoContents)) {
        record.headline = QCoreApplication::translate("QObject", "There is new todo.");
    } else {
        record.headline = ActionText(info.type, user, info.title);
        record.body = TodoChangeKindsText(info.detailType);
    }
    if (!SessionState::AppLocked()) {
        record.caption = teamName(info.teamSeq);
        record.names = QStringList { info.title, user };
    }
    if (TodoNotifyDlg* toast = createTodoNotifyDlg(info.teamSeq, info.createdUserSeq, info.todoSeq,
                                                   record.headline, record.names, record.body))
        Track(toast, record);
}

// ---------------------------------------------------------------- reminders

ScheduleRemindNotifyDlg* NotificationCenter::scheduleRemindNotifyDlg(qint64 team)
{
    // Does not return null and does not show the toast. A call made just to look creates and
    // registers an empty one, so use the remove and close methods for a team that may have none.
    return remindToast(scheduleReminders, team);
}

TodoRemindNotifyDlg* NotificationCenter::todoRemindNotifyDlg(qint64 team)
{
    return remindToast(todoReminders, team);
}

VoteRemindNotifyDlg* NotificationCenter::voteRemindNotifyDlg(qint64 team)
{
    return remindToast(voteReminders, team);
}

// Set the toast's content before calling this: it repaints but does not change what the toast
// says. Each call adds a record, so one toast with three reminders leaves three.
void NotificationCenter::ShowAgain(NotifyDlg* toast, const ShownToast& record)
{
    // Shown again it stays in place and repaints, brought in front of the
    // toasts shown since: they rest in the same corner, and one that stays
    // (a service notice) would hide it.
    if (live_.contains(toast)) {
        // Moved to the end so that live_ stays in the order the toasts were last shown.
        live_.removeAll(toast);
        live_.append(toast);
        lastToast = toast;
        toast->show();
        toast->raise();
        Record(record);
    } else {
        // Also the way for a toast whose entry closeAllNotify has already cleared from live_.
        Track(toast, record);
    }
    // Paints at once instead of waiting for the event loop as update() would, so the new entry is
    // visible on return.
    toast->repaint();
}

// Reminder records carry no body or names. The team's name is withheld here while locked; the text
// is taken as the toast gives it.
NotificationCenter::ShownToast NotificationCenter::RemindRecord(const QString& kind, qint64 team,
                                                                const QString& text)
{
    ShownToast record;
    record.kind = kind;
    record.caption = SessionState::AppLocked() ? QString() : teamName(team);
    record.headline = text;
    return record;
}

void NotificationCenter::showScheduleRemindNotify(const schedule_info& schedule, bool yes,
                                                  const QDate& startDate)
{
    // Tested before the registry is touched: otherwise team 0 would get a toast of its own, and an
    // item with id 0 could not be taken out again, since removeRemind ignores it.
    if (schedule.teamSeq == 0 || schedule.scheduleSeq == 0) {
        WriteTraceLog(1, QStringLiteral("NotificationCenter::showScheduleRemindNotify"),
                      "ERROR [team:%ls, schedule:%ls]", qUtf16Printable(QString::number(schedule.teamSeq)),
                      qUtf16Printable(QString::number(schedule.scheduleSeq)));
        return;
    }
    ScheduleRemindItem item;
    item.scheduleSeq = schedule.scheduleSeq;
    item.startDate = startDate;
    // Seconds since 1970, so midnight UTC on 2 January 1970 gives 86400; a schedule without a
    // valid start gives 0.
    item.startTime = schedule.start.isValid() ? schedule.start.toSecsSinceEpoch() : 0;
    item.title = schedule.title;
    ScheduleRemindNotifyDlg* toast = scheduleRemindNotifyDlg(schedule.teamSeq);
    // Added before Text() is read below, so the recorded headline already reflects this entry.
    toast->AddReminder(schedule.teamSeq, yes, item);
    ShowAgain(toast, RemindRecord(QStringLiteral("schedule-remind"), schedule.teamSeq, toast->Text()));
}

void NotificationCenter::showTodoRemindNotify(const todo_info& todo, bool yes)
{
    // The same guard as for schedules, with both ids in the trace to tell which was missing.
    if (todo.teamSeq == 0 || todo.todoSeq == 0) {
        WriteTraceLog(1, QStringLiteral("NotificationCenter::showTodoRemindNotify"),
                      "ERROR [team:%ls, todo:%ls]", qUtf16Printable(QString::number(todo.teamSeq)),
                      qUtf16Printable(QString::number(todo.todoSeq)));
        return;
    }
    TodoRemindInfo entry;
    entry.todo = todo.todoSeq;
    entry.deadline = todo.deadline;
    entry.title = todo.title;
    // Either the team's open toast, which this to-do joins, or a fresh one.
    TodoRemindNotifyDlg* toast = todoRemindNotifyDlg(todo.teamSeq);
    toast->AddRemind(todo.teamSeq, yes, entry);
    ShowAgain(toast, RemindRecord(QStringLiteral("todo-remind"), todo.teamSeq, toast->Text()));
}

// The caller decides whether the vote has ended; the end time is not compared with the clock here.
void NotificationCenter::showVoteRemindNotify(const vote_info& vote, bool ended, bool yes)
{
    if (vote.team == 0 || vote.voteSeq == 0) {
        WriteTraceLog(1, QStringLiteral("NotificationCenter::showVoteRemindNotify"),
                      "ERROR [team:%ls, vote:%ls]", qUtf16Printable(QString::number(vote.team)),
                      qUtf16Printable(QString::number(vote.voteSeq)));
        return;
    }
    VoteRemindInfo info;
    info.vote = vote.voteSeq;
    // An ended vote is stored with 0 whatever its record says: an end time of 1700000000 becomes 0
    // when ended is true and stays as it is otherwise.
    info.endTime = ended ? 0 : vote.endTime;
    info.title = vote.title;
    VoteRemindNotifyDlg* toast = voteRemindNotifyDlg(vote.team);
    toast->SetReminder(vote.team, yes, info);
    ShowAgain(toast, RemindRecord(QStringLiteral("vote-remind"), vote.team, toast->Text()));
}

// Harmless for a schedule that has no reminder, so it can be called whenever one is opened.
void NotificationCenter::removeScheduleRemind(qint64 team, qint64 schedule)
{
    removeRemind(scheduleReminders, team, schedule);
}

void NotificationCenter::removeTodoRemind(qint64 team, qint64 todo)
{
    removeRemind(todoReminders, team, todo);
}

void NotificationCenter::removeVoteRemind(qint64 team, qint64 vote)
{
    removeRemind(voteReminders, team, vote);
}

void NotificationCenter::closeScheduleRemindNotify(qint64 team)
{
    closeRemind(scheduleReminders, team);
}

void NotificationCenter::closeTodoRemindNotify(qint64 team)
{
    closeRemind(todoReminders, team);
}

void NotificationCenter::closeVoteRemindNotify(qint64 team)
{
    closeRemind(voteReminders, team);
}

// Covers every team's toast of this kind and leaves the other kinds, live_ and the records alone.
void NotificationCenter::closeAllScheduleRemindNotify()
{
    closeAllRemind(scheduleReminders);
}

void NotificationCenter::closeAllTodoRemindNotify()
{
    closeAllRemind(todoReminders);
}

void NotificationCenter::closeAllVoteRemindNotify()
{
    closeAllRemind(voteReminders);
}

// Reminder toasts and the notice toast enter live_ when they are shown, so this one walk reaches
// them as well. A toast made through a create method but not passed to Track is not in the list
// and stays with its caller.
void NotificationCenter::closeAllNotify()
{
    // The walk runs over a copy with live_ already empty, so anything that changes live_ during a
    // close cannot disturb the loop.
    const QList<QPointer<NotifyDlg>> toasts = live_;
    live_.clear();
    // What the session's toasts said goes with it.
    shown.clear();
    for (const QPointer<NotifyDlg>& toast : toasts) {
        // Entries of toasts deleted since the last Track are still in the list, as null.
        if (toast)
            toast->close();
    }
    // The number counts those null entries too, so it can exceed the toasts actually closed.
    WriteTraceLog(2, QStringLiteral("NotificationCenter::closeAllNotify"), "[toasts:%d]", toasts.size());
}

// A plain QObject does not tell which kind of reminder it is, so all three registries are
// searched; an unknown object changes nothing.
void NotificationCenter::forgetRemindNotify(QObject* toast)
{
    // By the toast, not by team: the registry may hold a newer toast of the team.
    for (auto it = scheduleReminders.begin(); it != scheduleReminders.end();)
        it = it.value() == toast ? scheduleReminders.erase(it) : it + 1;
    // Only addresses are compared, so the toast may already be partly destroyed. erase() returns
    // the next entry, which keeps the walk valid after a removal.
    for (auto it = todoReminders.begin(); it != todoReminders.end();)
        it = it.value() == toast ? todoReminders.erase(it) : it + 1;
    for (auto it = voteReminders.begin(); it != voteReminders.end();)
        it = it.value() == toast ? voteReminders.erase(it) : it + 1;
}

// ---------------------------------------------------------------- notification centre

void NotificationCenter::showArimiNotify(const system_notice_info& notice)
{
    // A toast still in place takes the new notice and a higher count; a new one is made only at
    // the first notice or after the previous toast was deleted.
    if (!arimiToast) {
        arimiToast = new ArimiNotifyDlg;
    }
    // Notice and count go in before the headline and the sender line are read for the record.
    arimiToast->SetNotice(notice);
    arimiToast->IncreaseCount();
    // What the toast says; while locked that something came, nothing of it.
    ShownToast record;
    record.kind = QStringLiteral("notice");
    record.headline = arimiToast->Headline();
    record.body = arimiToast->SenderLine();
    ShowAgain(arimiToast, record);
    // Played for each notice, also when it joins a toast already on screen.
    if (settingOn(&UserConfig::GetArimiSoundOn))
        PlayNotifySound(0);
}

// Nothing happens when there is no notice toast.
void NotificationCenter::closeArimiNotify()
{
    if (arimiToast)
        arimiToast->close();
}

// ---------------------------------------------------------------- clicks

void NotificationCenter::onMsgNotifyClicked(qint64 team, qint64 room)
{
    // Each handler has its own static flag, which lasts between calls; sharing one would make a
    // window opened from one kind of toast swallow clicks on another.
    static bool busy = false;
    handleClick(busy, [team, room] {
        Header()->OpenChatRoom(team, room, 0);
        sendAnalytics("010101_Push_Conversations");
    });
}

void NotificationCenter::onFeedNotifyClicked(qint64 feed)
{
    static bool busy = false;
    handleClick(busy, [feed] {
        // Reply 0 opens the post without pointing at a particular reply; onFeedReplyNotifyClicked
        // passes the real one.
        Header()->ShowFeedPage(feed, 0, false);
        sendAnalytics("010102_Push_Groupfeed");
    });
}

void NotificationCenter::onFeedReplyNotifyClicked(qint64 feed, qint64 reply)
{
    static bool busy = false;
    handleClick(busy, [feed, reply] {
        Header()->ShowFeedPage(feed, reply, false);
        // Posts and replies are counted under the same label.
        sendAnalytics("010102_Push_Groupfeed");
    });
}

void NotificationCenter::onNoteNotifyClicked(qint64 note)
{
    static bool busy = false;
    handleClick(busy, [note] { Header()->ShowNote(note); });
}

void NotificationCenter::onScheduleNotifyClicked(qint64 team, qint64 schedule, const QDate& startDate)
{
    static bool busy = false;
    handleClick(busy,
                [team, schedule, startDate] { Header()->ShowScheduleDetail(team, schedule, startDate); });
}

void NotificationCenter::onScheduleRemindNotifyClicked(qint64 team, qint64 schedule, const QDate& date)
{
    // Apart from the flag of onScheduleNotifyClicked, although both open the same detail window.
    static bool busy = false;
    handleClick(busy, [team, schedule, date] { Header()->ShowScheduleDetail(team, schedule, date); });
}

void NotificationCenter::onTodoNotifyClicked(qint64 team, qint64 todo)
{
    static bool busy = false;
    handleClick(busy, [team, todo] { Header()->ShowTodo(team, todo); });
}

void NotificationCenter::onTodoRemindNotifyClicked(qint64 team, qint64 todo)
{
    static bool busy = false;
    handleClick(busy, [team, todo] { Header()->ShowTodo(team, todo); });
}

void NotificationCenter::onVoteRemindNotifyClicked(const vote_info& vote)
{
    static bool busy = false;
    // The vote is captured by value, so it remains valid even if the toast it came from is
    // destroyed while the window opens.
    handleClick(busy, [vote] { Header()->ShowVote(vote); });
}

void NotificationCenter::onScheduleDlgNotifyClicked(qint64 team)
{
    static bool busy = false;
    // Needs only the team, as no single schedule is meant when the toast holds several.
    handleClick(busy, [team] { Header()->ShowScheduleDlg(team); });
}

void NotificationCenter::onTodoBoxNotifyClicked(qint64 team)
{
    static bool busy = false;
    handleClick(busy, [team] { Header()->ShowTodoBox(team); });
}

void NotificationCenter::onVoteBoxNotifyClicked(qint64 team)
{
    static bool busy = false;
    handleClick(busy, [team] { Header()->OpenVoteBox(team); });
}

void NotificationCenter::onTrayMessageClicked()
{
    static bool busy = false;
    // Does not go through handleClick, because a balloon click while locked is ignored here and
    // does not bring up the lock screen.
    if (busy || !SessionState::SignedIn() || SessionState::AppLocked())
        return;
    ScopedFlag flag(busy);
    Header()->OnTrayShowMainAction();
}
