#include "notify/NotificationCenter.h"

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
#include "chat/RoomListDlg.h"
#include "chat/RoomListItemDelegate.h"
#include "common/TraceLog.h"
#include "notify/NotifyDlg.h"
#include "notify/PlayNotifySound.h"
#include "notify/notify_records.h"
#include "org/TeamPool.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>

namespace {

QList<NotificationCenter::ShownToast> shown;
QPointer<NotifyDlg> lastToast;
QPointer<NotifyDlg> arimiToast;
int arimiCount = 0;

// One reminder toast of a kind and team, with its entries by item id.
struct Reminder
{
    QPointer<NotifyDlg> toast;
    QMap<qint64, QString> lines;
};
QMap<QString, QMap<qint64, Reminder>> reminders; // kind -> team -> toast

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

QString teamName(qint64 team)
{
    return TeamPool::instance()->GetTeamName(quint64(team));
}

QString userName(qint64 team, qint64 user)
{
    return TeamPool::instance()->GetUserName(quint64(team), quint64(user));
}

QString firstLine(const QString& text)
{
    const int cut = text.indexOf(QLatin1Char('\n'));
    return cut < 0 ? text : text.left(cut);
}

// A bool setting of the user; true without settings.
bool settingOn(bool (UserConfig::*getter)())
{
    UserConfig* settings = UserConfig::instance();
    return !settings || (settings->*getter)();
}

QString joinKinds(const QVector<int>& kinds, const std::function<QString(int)>& label)
{
    QString text;
    for (int kind : kinds) {
        const QString one = label(kind);
        if (one.isEmpty())
            continue;
        text = text.isEmpty() ? one : text + QStringLiteral(", %0").arg(one);
    }
    return text;
}

} // namespace

NotificationCenter* NotificationCenter::instance()
{
    static NotificationCenter center;
    return &center;
}

NotificationCenter::NotificationCenter() = default;

QList<NotificationCenter::ShownToast> NotificationCenter::ShownToasts()
{
    return shown;
}

void NotificationCenter::ClearShownToasts()
{
    shown.clear();
}

NotifyDlg* NotificationCenter::LastToast() const
{
    return lastToast.data();
}

NotifyDlg* NotificationCenter::Show(const QString& kind, const QString& caption, const QString& headline,
                                    const QStringList& names, const QString& body, bool autoClose)
{
    auto* toast = new NotifyDlg;
    toast->setAttribute(Qt::WA_DeleteOnClose);
    toast->SetAutoClose(autoClose);
    toast->SetTexts(caption, headline, names, body);
    toast->show();
    lastToast = toast;
    shown.append({ kind, caption, headline, names, body });
    WriteTraceLog(2, QStringLiteral("NotificationCenter::Show"), "[kind:%ls]", qUtf16Printable(kind));
    return toast;
}

bool NotificationCenter::ClickAllowed()
{
    if (!SessionState::AppLocked())
        return true;
    Header()->ShowLockScreen();
    return false;
}

// ---------------------------------------------------------------- event toasts

void NotificationCenter::showFeedNotify(const feed_notify_info& info)
{
    const bool locked = SessionState::AppLocked();
    const QString caption = locked ? QString() : teamName(info.team);
    const QString sentence = locked ? applicationName() : info.text;
    const QStringList names = locked ? QStringList() : info.names;
    const QString body = !locked && settingOn(&UserConfig::GetPushFeedContents)
        ? firstLine(info.content)
        : QCoreApplication::translate("QObject", "There is new feed.");
    if (info.eventType == 0 || info.team == 0 || info.feedgroup == 0 || info.feed == 0 || info.user == 0)
        return;
    NotifyDlg* toast = Show(QStringLiteral("feed"), caption, sentence, names, body, true);
    const qint64 feed = info.feed;
    const qint64 reply = info.reply;
    toast->SetClickHandler([feed, reply] {
        static bool busy = false;
        if (busy)
            return;
        busy = true;
        if (ClickAllowed()) {
            Header()->ShowFeedDetail(feed, reply, reply != 0);
            Header()->GAnalyticsSendEvent(QStringLiteral("01_Notifications"),
                                          QStringLiteral("0101_Push_Start"),
                                          QStringLiteral("010102_Push_Groupfeed"));
        }
        busy = false;
    });
}

void NotificationCenter::showNoteNotify(const notes_info& note)
{
    const bool locked = SessionState::AppLocked();
    QString body = QStringLiteral("[%0] ").arg(QCoreApplication::translate("QObject", "Note"));
    QString sender = applicationName();
    QString caption;
    if (locked) {
        body += QCoreApplication::translate("QObject", "There is new note.");
    } else {
        sender = userName(note.team, note.user);
        caption = teamName(note.team);
        body += settingOn(&UserConfig::GetPushNoteContents)
            ? note.title
            : QCoreApplication::translate("QObject", "There is new note.");
    }
    if (note.note == 0 || note.user == 0)
        return;
    NotifyDlg* toast = Show(QStringLiteral("note"), caption, sender, { sender }, body, true);
    const qint64 id = note.note;
    toast->SetClickHandler([id] {
        if (ClickAllowed())
            Header()->ShowNote(id);
    });
}

void NotificationCenter::showMsgNotify(const room_info& room)
{
    if (room.room == 0)
        return;
    const QString none = QCoreApplication::translate("QObject", "There is new message.");
    const bool locked = SessionState::AppLocked();
    QString caption;
    QString sender = applicationName();
    QString body = none;
    if (!locked) {
        caption = teamName(room.team);
        sender = userName(room.team, room.user);
        if (settingOn(&UserConfig::GetPushChattingContents))
            body = RoomListItemDelegate::LastMessageText(room.msgtype, room.content, room.file);
    }
    NotifyDlg* toast = Show(QStringLiteral("chat"), caption, sender, { sender }, body, true);
    if (settingOn(&UserConfig::GetMessageSoundOn))
        PlayNotifySound(0);
    const qint64 team = room.team;
    const qint64 id = room.room;
    toast->SetClickHandler([team, id] {
        if (!ClickAllowed())
            return;
        if (RoomListDlg* rooms = Header()->GetRoomListDlg())
            rooms->OpenRoomById(team, id, false, chat_start_param());
    });
}

QString NotificationCenter::ActionText(int action, const QString& userName, const QString& title)
{
    switch (action) {
    case 1:
        return QCoreApplication::translate("QObject", "%0 assigned %1.").arg(userName).arg(title);
    case 2:
        return QCoreApplication::translate("QObject", "%0 deleted %1.").arg(userName).arg(title);
    case 3:
    case 4:
        return QCoreApplication::translate("QObject", "%0 updated %1.").arg(userName).arg(title);
    default:
        return QString();
    }
}

QString NotificationCenter::TodoChangeKindsText(const QVector<int>& kinds)
{
    return joinKinds(kinds, [](int kind) {
        switch (kind) {
        case 1:
            return QCoreApplication::translate("QObject", "Todo Modification");
        case 2:
            return QCoreApplication::translate("QObject", "Status Modification");
        case 3:
            return QCoreApplication::translate("QObject", "Deadline Modification");
        case 4:
        case 6:
            return QCoreApplication::translate("QObject", "User Modification");
        case 5:
            return QCoreApplication::translate("QObject", "Description Modification");
        default:
            return QString();
        }
    });
}

QString NotificationCenter::ScheduleChangeKindsText(const QVector<int>& kinds)
{
    return joinKinds(kinds, [](int kind) {
        switch (kind) {
        case 1:
            return QCoreApplication::translate("QObject", "Schedule Modification");
        case 2:
            return QCoreApplication::translate("QObject", "Place Modification");
        case 3:
            return QCoreApplication::translate("QObject", "Date Modification");
        case 4:
        case 6:
            return QCoreApplication::translate("QObject", "Attendee Modification");
        case 5:
            return QCoreApplication::translate("QObject", "Description Modification");
        case 7:
            return QCoreApplication::translate("QObject", "Repeat settings Modification");
        default:
            return QString();
        }
    });
}

void NotificationCenter::showScheduleNotify(const schedule_inform_info& info)
{
    const QString user = userName(info.teamSeq, info.createdUser);
    QString headline;
    QString detail;
    if (SessionState::AppLocked() || !settingOn(&UserConfig::GetPushScheduleContents)) {
        headline = QCoreApplication::translate("QObject", "There is new schedule.");
    } else {
        static const char* const sentences[] = { nullptr, "%0 assigned %1 schedule.", "%0 deleted %1 schedule.",
                                                 "%0 updated %1 schedule.", "%0 updated %1 schedule." };
        if (info.type >= 1 && info.type <= 4)
            headline = QCoreApplication::translate("QObject", sentences[info.type]).arg(user).arg(info.title);
        detail = ScheduleChangeKindsText(info.detailType);
    }
    if (info.teamSeq == 0 || info.createdUser == 0 || headline.isEmpty())
        return;
    NotifyDlg* toast
        = Show(QStringLiteral("schedule"), teamName(info.teamSeq), headline, { info.title, user }, detail, true);
    const qint64 team = info.teamSeq, schedule = info.scheduleSeq;
    const QDate day = info.startDate;
    toast->SetClickHandler([team, schedule, day] {
        if (ClickAllowed())
            Header()->ShowScheduleDetail(team, schedule, day);
    });
}

void NotificationCenter::showTodoNotify(const todo_inform_info& info)
{
    const QString user = userName(info.teamSeq, info.createdUserSeq);
    QString headline;
    QString detail;
    if (SessionState::AppLocked() || !settingOn(&UserConfig::GetPushTodoContents)) {
        headline = QCoreApplication::translate("QObject", "There is new todo.");
    } else {
        headline = ActionText(info.type, user, info.title);
        detail = TodoChangeKindsText(info.detailType);
    }
    if (info.teamSeq == 0 || info.createdUserSeq == 0 || headline.isEmpty())
        return;
    NotifyDlg* toast
        = Show(QStringLiteral("todo"), teamName(info.teamSeq), headline, { info.title, user }, detail, true);
    const qint64 team = info.teamSeq, todo = info.todoSeq;
    toast->SetClickHandler([team, todo] {
        if (ClickAllowed())
            Header()->ShowTodo(team, todo);
    });
}

// ---------------------------------------------------------------- reminders

NotifyDlg* NotificationCenter::Remind(const QString& kind, qint64 team, qint64 item, const QString& line)
{
    Reminder& reminder = reminders[kind][team];
    reminder.lines.insert(item, line);
    const QString body = QStringList(reminder.lines.values()).join(QLatin1Char('\n'));
    const QString headline = QCoreApplication::translate("QObject", "Reminder");
    if (reminder.toast) {
        // Repainted in place: only the first show slides in.
        reminder.toast->SetTexts(teamName(team), headline, {}, body);
        reminder.toast->show();
    } else {
        reminder.toast = Show(kind, teamName(team), headline, {}, body, false);
        NotifyDlg* toast = reminder.toast;
        connect(toast, &QObject::destroyed, toast, [kind, team, toast] {
            auto it = reminders[kind].find(team);
            if (it != reminders[kind].end() && (!it->toast || it->toast == toast))
                reminders[kind].erase(it);
        });
        return toast;
    }
    shown.append({ kind, teamName(team), headline, {}, body });
    return reminder.toast;
}

void NotificationCenter::showScheduleRemindNotify(const schedule_info& schedule, bool showContents,
                                                  const QDate& startDate)
{
    if (schedule.teamSeq == 0 || schedule.scheduleSeq == 0) {
        WriteTraceLog(1, QStringLiteral("NotificationCenter::showScheduleRemindNotify"), "ERROR [team:%lld, schedule:%lld]",
                      schedule.teamSeq, schedule.scheduleSeq);
        return;
    }
    const QString line = showContents ? schedule.title
                                      : QCoreApplication::translate("QObject", "There is new schedule.");
    NotifyDlg* toast = Remind(QStringLiteral("schedule-remind"), schedule.teamSeq, schedule.scheduleSeq, line);
    const qint64 team = schedule.teamSeq, id = schedule.scheduleSeq;
    toast->SetClickHandler([team, id, startDate] {
        if (ClickAllowed())
            Header()->ShowScheduleDetail(team, id, startDate);
    });
}

void NotificationCenter::showTodoRemindNotify(const todo_info& todo, bool showContents)
{
    if (todo.teamSeq == 0 || todo.todoSeq == 0) {
        WriteTraceLog(1, QStringLiteral("NotificationCenter::showTodoRemindNotify"), "ERROR [team:%lld, todo:%lld]",
                      todo.teamSeq, todo.todoSeq);
        return;
    }
    const QString line = showContents ? todo.title : QCoreApplication::translate("QObject", "There is new todo.");
    NotifyDlg* toast = Remind(QStringLiteral("todo-remind"), todo.teamSeq, todo.todoSeq, line);
    const qint64 team = todo.teamSeq, id = todo.todoSeq;
    toast->SetClickHandler([team, id] {
        if (ClickAllowed())
            Header()->ShowTodo(team, id);
    });
}

void NotificationCenter::showVoteRemindNotify(const vote_info& vote, bool ended, bool showContents)
{
    if (vote.team == 0 || vote.voteSeq == 0) {
        WriteTraceLog(1, QStringLiteral("NotificationCenter::showVoteRemindNotify"), "ERROR [team:%lld, vote:%lld]",
                      vote.team, vote.voteSeq);
        return;
    }
    QString line = showContents ? vote.title : QString();
    if (ended)
        line = QCoreApplication::translate("QObject", "The vote has ended.") + QLatin1Char(' ') + line;
    NotifyDlg* toast = Remind(QStringLiteral("vote-remind"), vote.team, vote.voteSeq, line.trimmed());
    const vote_info copy = vote;
    toast->SetClickHandler([copy] {
        if (ClickAllowed())
            Header()->ShowVote(copy);
    });
}

void NotificationCenter::closeAllTodoRemindNotify()
{
    for (const Reminder& r : reminders.value(QStringLiteral("todo-remind"))) {
        if (r.toast)
            r.toast->close();
    }
}

void NotificationCenter::closeAllVoteRemindNotify()
{
    for (const Reminder& r : reminders.value(QStringLiteral("vote-remind"))) {
        if (r.toast)
            r.toast->close();
    }
}

// ---------------------------------------------------------------- notification centre

void NotificationCenter::showArimiNotify(const system_notice_info& notice)
{
    ++arimiCount;
    const QString caption = notice.categoryname.isEmpty() ? applicationName() : notice.categoryname;
    const QString headline = arimiCount > 1
        ? QCoreApplication::translate("QObject", "%0 new notifications").arg(arimiCount)
        : notice.title;
    const QString body = arimiCount > 1 ? notice.title : notice.content;
    if (arimiToast) {
        arimiToast->SetTexts(caption, headline, {}, body);
        arimiToast->show();
        shown.append({ QStringLiteral("notice"), caption, headline, {}, body });
    } else {
        UserConfig* settings = UserConfig::instance();
        arimiToast = Show(QStringLiteral("notice"), caption, headline, {}, body,
                          !settings || settings->GetArimiAutoHideAlarm());
        connect(arimiToast.data(), &QObject::destroyed, [] { arimiCount = 0; });
    }
    if (settingOn(&UserConfig::GetArimiSoundOn))
        PlayNotifySound(0);
}

void NotificationCenter::closeArimiNotify()
{
    if (arimiToast)
        arimiToast->close();
}
