/*
 * Carries out the requests of HeaderLink by passing them to the header widget, the main window,
 * the room list or a dialog made on the spot. Methods that need the header get it from Head(),
 * which gives either the one header a link is bound to or the program's own, and they do nothing
 * or return an empty value when it is null. Calls to the main window come in two kinds: those
 * through existingInstance() are skipped when there is no window, those through instance() use it
 * without a check. One unbound link serves the program, and further links are made on demand for
 * each header that findHeader meets above a widget.
 */
#include "main/MainHeaderLink.h"

#include "app/AppConfig.h"
#include "backup/BackupFeedDlg.h"
#include "backup/BackupNoteDlg.h"
#include "backup/BackupRoomDlg.h"
#include "backup/ChattingBackupDlg.h"
#include "chat/ChattingDlg.h"
#include "chat/LongMsgView.h"
#include "chat/RoomListDlg.h"
#include "chat/room_item_info.h"
#include "common/WindowHelpers.h"
#include "main/ChangeViewWidget.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/SimplePasswordEditDlg.h"
#include "main/TrayManager.h"
#include "note/NoteWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NotificationCenter.h"
#include "org/DepartmentDlg.h"
#include "schedule/NewScheduleDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "vote/NewVoteDlg.h"

#include <QCoreApplication>
#include <QHash>
#include <QMessageBox>

// PostLogOut hands its reason on as a plain int, with no translation between the two enums, so
// their numbers have to agree.
static_assert(int(MainWindow::LogoutModeSwitch) == int(HeaderLink::LogoutModeSwitch),
              "the main window takes the session's logout reasons");

namespace {

// The links bound to one header each, while it lives. Never destroyed: a
// header may go after the statics have (the program's header lives to the
// end).
QHash<const HeadWidget*, MainHeaderLink*>& boundLinks()
{
    // Created on the first call, so it can be used at any point of start-up whatever order the
    // statics are set up in.
    static auto* links = new QHash<const HeadWidget*, MainHeaderLink*>;
    return *links;
}

HeaderLink* linkOfHeader(HeadWidget* head)
{
    // operator[] inserts a null entry for a header not seen before, and the reference lets the new
    // link be stored straight into it. Nothing may insert into the hash between this line and the
    // return, since growth could move the entry and leave the reference dangling.
    MainHeaderLink*& link = boundLinks()[head];
    if (!link) {
        link = new MainHeaderLink(head);
        // The header is already partly destroyed when this signal comes, so the pointer serves
        // only as a key. Taking the entry out also keeps a later header at the same address from
        // receiving the old link. A link from here must not be kept longer than its header.
        QObject::connect(head, &QObject::destroyed, [head] { delete boundLinks().take(head); });
    }
    return link;
}

// Starts at the widget itself and climbs its parents, so the nearest header wins. parentWidget()
// crosses window borders: a dialog whose parent sits inside a header finds that header too. A null
// widget, or a chain without a header, gives null.
HeaderLink* findHeader(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* head = qobject_cast<HeadWidget*>(const_cast<QWidget*>(w)))
            return linkOfHeader(head);
    }
    return nullptr;
}

} // namespace

// bound_ records that a header was given, separately from head_. Once a bound header is gone,
// head_ alone would look like the unbound case, and requests would slip over to the program's
// header.
MainHeaderLink::MainHeaderLink(HeadWidget* bound) : bound_(bound != nullptr), head_(bound) { }

void MainHeaderLink::InstallForProgram()
{
    // A function-local static, because HeaderLink receives its address and uses it from then on.
    // Calling this again installs the same object.
    static MainHeaderLink program;
    HeaderLink::Install(&program, &findHeader);
}

HeadWidget* MainHeaderLink::Head() const
{
    // A bound link answers with its own header or null and never falls back to
    // HeadWidget::instance(). Callers check the result each time instead of storing it, as the
    // header may go between two calls.
    return bound_ ? head_.data() : HeadWidget::instance();
}

// Without a header the answer is 0, so callers have to be ready for 0 as "no user known".
qint64 MainHeaderLink::MyUserId() const
{
    const HeadWidget* head = Head();
    return head ? head->MyUserId() : 0;
}

// Returns a default-made record when there is no header, so the result is checked by its contents
// and not by a pointer.
user_info MainHeaderLink::FindMyTeamUser(qint64 team) const
{
    const HeadWidget* head = Head();
    return head ? head->FindMyTeamUser(team) : user_info();
}

// Null is a normal answer here: with no header there is no list to point to.
const QVector<user_info>* MainHeaderLink::MyUserRecords() const
{
    const HeadWidget* head = Head();
    return head ? head->MyUserRecords() : nullptr;
}

const user_extra* MainHeaderLink::MyProfileInfo() const
{
    const HeadWidget* head = Head();
    return head ? head->MyProfileInfo() : nullptr;
}

void MainHeaderLink::RequestMyUser()
{
    if (HeadWidget* head = Head())
        head->RequestMyUser();
}

void MainHeaderLink::ShowProfile(QWidget* parent, qint64 team, qint64 user, qint64 department)
{
    if (HeadWidget* head = Head())
        head->ShowProfile(parent, team, user, department);
}

void MainHeaderLink::ShowNewNote(qint64 team, const QVector<qint64>& to, const QVector<qint64>& cc,
                                 const QVector<qint64>& bcc, int mode, const note_info* source)
{
    if (HeadWidget* head = Head())
        head->ShowNewNote(team, to, cc, bcc, mode, source);
}

NoteBoxDlg* MainHeaderLink::GetNoteBoxDlg() const
{
    HeadWidget* head = Head();
    return head ? head->GetNoteBoxDlg() : nullptr;
}

// With no header this gives 0 and opens nothing; otherwise the number is the header's own answer,
// passed on unchanged.
qint64 MainHeaderLink::ShowNote(qint64 note)
{
    HeadWidget* head = Head();
    return head ? head->ShowNote(note) : 0;
}

void MainHeaderLink::ShowFeedDetail(qint64 feed, qint64 reply, bool revealReplies)
{
    if (HeadWidget* head = Head())
        head->ShowFeedDetail(feed, reply, revealReplies);
}

void MainHeaderLink::ShowFeedPage(qint64 feed, qint64 reply, bool revealReplies)
{
    if (HeadWidget* head = Head())
        head->ShowFeedPage(feed, reply, revealReplies);
}

void MainHeaderLink::ShowPersonalFeed(qint64 team, qint64 user)
{
    if (HeadWidget* head = Head())
        head->ShowPersonalFeed(team, user);
}

void MainHeaderLink::ShowGroupFeed(qint64 team, qint64 group)
{
    if (HeadWidget* head = Head())
        head->ShowGroupFeed(team, group);
}

void MainHeaderLink::ShowNewGroupFeedDlg(qint64 team)
{
    if (HeadWidget* head = Head())
        head->ShowNewGroupFeedDlg(team);
}

void MainHeaderLink::ToggleFeedGroupStar(const feedgroups_info* record)
{
    if (HeadWidget* head = Head())
        head->ToggleFeedGroupStar(record);
}

void MainHeaderLink::ShowFeedGroupOrdering(const feedgroups_info* record)
{
    if (HeadWidget* head = Head())
        head->ShowFeedGroupOrdering(record);
}

void MainHeaderLink::ShowFeedGroupUserDlg(const feedgroup_info& record)
{
    if (HeadWidget* head = Head())
        head->ShowFeedGroupUserDlg(record);
}

void MainHeaderLink::RefreshGroupFeedWidget()
{
    if (HeadWidget* head = Head())
        head->RefreshGroupFeedWidget();
}

int MainHeaderLink::ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day)
{
    HeadWidget* head = Head();
    return head ? head->ShowScheduleDetail(team, schedule, day) : 0;
}

int MainHeaderLink::ShowTodo(qint64 team, qint64 todo)
{
    HeadWidget* head = Head();
    return head ? head->ShowTodo(team, todo) : 0;
}

int MainHeaderLink::ShowVote(const vote_info& vote)
{
    HeadWidget* head = Head();
    return head ? head->ShowVote(vote) : 0;
}

// Returns the editor without showing it, which leaves the caller time to fill it with
// SetVoteEditorData. The context has two parts to play: its window becomes the parent if it is a
// widget, and the connection ends when it is destroyed, so created is not called for an asker that
// is gone.
QDialog* MainHeaderLink::NewVoteEditor(qint64 team, QObject* context,
                                       const std::function<void(const vote_info&)>& created)
{
    // Over the window it was asked from, as a dialog of it.
    auto* asking = qobject_cast<QWidget*>(context);
    auto* editor = new NewVoteDlg(team, asking ? asking->window() : nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The vote is read from the editor at the moment it signals, not when the connection is made.
    // Capturing the raw pointer holds up because the editor is the sender, so it exists whenever
    // the signal is emitted.
    QObject::connect(editor, &NewVoteDlg::sig_createVote, context,
                     [editor, created] { created(editor->GetVoteData()); });
    return editor;
}

void MainHeaderLink::SetVoteEditorData(QDialog* editor, const vote_info& vote)
{
    // Callers know the editor only as a QDialog, so it is cast back here; null or a dialog of
    // another class is ignored. The pointer must still be alive, and the editor deletes itself on
    // closing.
    if (auto* dialog = qobject_cast<NewVoteDlg*>(editor))
        dialog->SetVoteData(vote);
}

void MainHeaderLink::CloseVoteEditor(QDialog* editor)
{
    // The same cast as in SetVoteEditorData, with the same need for a live pointer: after this
    // call the editor may be deleted, so the caller should drop its pointer.
    if (auto* dialog = qobject_cast<NewVoteDlg*>(editor))
        dialog->CloseSilently();
}

void MainHeaderLink::OpenVoteBox(qint64 team)
{
    if (HeadWidget* head = Head())
        head->OpenVoteBox(team);
}

namespace {

// The header's vote methods take an event record, as if the change had come from the server. Only
// team and vote are filled in; the other fields keep what the default constructor gives them.
get_events_Ret::Event_Vote voteRecord(qint64 team, qint64 vote)
{
    get_events_Ret::Event_Vote record;
    record.team = team;
    record.vote = vote;
    return record;
}

} // namespace

void MainHeaderLink::OnVoteChanged(qint64 team, qint64 vote)
{
    if (HeadWidget* head = Head())
        head->OnVoteChanged(voteRecord(team, vote));
}

void MainHeaderLink::RefreshVoteBox(qint64 team, qint64 vote)
{
    if (HeadWidget* head = Head())
        head->RefreshVoteBox(voteRecord(team, vote));
}

void MainHeaderLink::ShowVoteBox(qint64 team)
{
    if (HeadWidget* head = Head())
        head->ShowVoteBox(team);
}

void MainHeaderLink::RefreshFeedDetail(qint64 feed)
{
    if (HeadWidget* head = Head())
        head->RefreshFeedDetail(feed);
}

namespace {

// Folds three possible gaps into one null: no header, no room list, or no window found for the
// room. The vote marks below therefore reach only a chat window that the list can find.
ChattingDlg* openChat(HeadWidget* head, qint64 room)
{
    RoomListDlg* rooms = head ? head->GetRoomListDlg() : nullptr;
    return rooms ? rooms->FindChattingDlg(room) : nullptr;
}

} // namespace

void MainHeaderLink::SetMessageVoteEnded(qint64 room, qint64 msg)
{
    if (ChattingDlg* chat = openChat(Head(), room))
        chat->SetMessageVoteEnded(msg);
}

void MainHeaderLink::SetMessageVoteDeleted(qint64 room, qint64 msg)
{
    if (ChattingDlg* chat = openChat(Head(), room))
        chat->SetMessageVoteDeleted(msg);
}

void MainHeaderLink::ReloadNote(qint64 note)
{
    if (HeadWidget* head = Head()) {
        // Looks for a note window that is already there and loads the same note into it again; no
        // window is opened for a note that has none.
        if (NoteWidget* window = head->FindNoteWidget(note))
            window->LoadNote(note);
    }
}

void MainHeaderLink::CloseVoteRemindNotify(qint64 team)
{
    // Goes to the notification centre and not through the header, so a bound link acts on the same
    // centre as the program's link.
    if (NotificationCenter* center = NotificationCenter::instance())
        center->closeVoteRemindNotify(team);
}

void MainHeaderLink::CloseTodoRemindNotify(qint64 team)
{
    if (NotificationCenter* center = NotificationCenter::instance())
        center->closeTodoRemindNotify(team);
}

void MainHeaderLink::RemoveTodoRemind(qint64 team, qint64 todo)
{
    if (NotificationCenter* center = NotificationCenter::instance())
        center->removeTodoRemind(team, todo);
}

void MainHeaderLink::ShowTodoBox(qint64 team)
{
    if (HeadWidget* head = Head())
        head->ShowTodoBox(team);
}

void MainHeaderLink::ShowScheduleDlg(qint64 team)
{
    if (HeadWidget* head = Head())
        head->ShowScheduleDlg(team);
}

void MainHeaderLink::OnScheduleCreated(const schedule_info& record)
{
    if (HeadWidget* head = Head())
        head->OnScheduleCreated(record);
}

void MainHeaderLink::OnScheduleSaved(const schedule_info& record)
{
    if (HeadWidget* head = Head())
        head->OnScheduleSaved(record);
}

void MainHeaderLink::OnScheduleDeleted(const schedule_info& record)
{
    if (HeadWidget* head = Head())
        head->OnScheduleDeleted(record);
}

void MainHeaderLink::CloseScheduleDetail(qint64 schedule)
{
    if (HeadWidget* head = Head())
        head->CloseScheduleDetail(schedule);
}

void MainHeaderLink::OnEventSchedule(const get_events_Ret::Event_Schedule& event)
{
    // The header's method takes a pointer, and this one is to the caller's record. It is good only
    // for the length of the call unless the header makes its own copy.
    if (HeadWidget* head = Head())
        head->OnEventSchedule(&event);
}

void MainHeaderLink::RequestScheduleNews(qint64 team)
{
    // Uses existingInstance(), so a request made with no main window is dropped and not remembered
    // for later.
    if (MainWindow* window = MainWindow::existingInstance())
        window->RequestScheduleNews(team);
}

void MainHeaderLink::OnTodoEvent(const get_events_Ret::Event_Todo& event)
{
    // Passed by address in the same way as the schedule event, so the caller's record has to live
    // until the call returns.
    if (HeadWidget* head = Head())
        head->OnTodoEvent(&event);
}

void MainHeaderLink::UpdateTodoBoxItem(const todo_info& record)
{
    if (HeadWidget* head = Head())
        head->UpdateTodoBoxItem(record);
}

void MainHeaderLink::RequestTodoNews(qint64 team)
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->RequestTodoNews(team);
}

void MainHeaderLink::RequestNoteNews(qint64 team)
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->RequestNoteNews(team);
}

void MainHeaderLink::OpenChatRoom(qint64 team, qint64 room, qint64 value)
{
    if (HeadWidget* head = Head())
        head->OpenChatRoom(team, room, value);
}

void MainHeaderLink::ShowStorageFileView(qint64 team, qint64 group, qint64 room, const QString& unused)
{
    if (HeadWidget* head = Head())
        head->ShowStorageFileView(team, group, room, unused);
}

void MainHeaderLink::ToggleGroupFeedSubscription(QWidget* parent, qint64 team, qint64 group, bool subscribe,
                                                 const QString& groupName)
{
    if (HeadWidget* head = Head())
        head->ToggleGroupFeedSubscription(parent, team, group, subscribe, groupName);
}

void MainHeaderLink::UpdateFeedGroup(const feedgroups_info& record)
{
    if (HeadWidget* head = Head())
        head->UpdateFeedGroup(record);
}

void MainHeaderLink::SetFeedGroupNewCount(qint64 group, int count)
{
    if (HeadWidget* head = Head())
        head->SetFeedGroupNewCount(group, count);
}

void MainHeaderLink::RemoveFeedGroup(qint64 team, qint64 group, bool showNews)
{
    if (HeadWidget* head = Head())
        head->RemoveFeedGroup(team, group, showNews);
}

bool MainHeaderLink::GetFeedGroupRecord(qint64 group, feedgroups_info& record) const
{
    HeadWidget* head = Head();
    // With no header this returns false and leaves record as it was, so callers read record only
    // after true.
    return head && head->GetFeedGroupRecord(group, record);
}

void MainHeaderLink::UpdateGroupName(qint64 group, const QString& name)
{
    if (HeadWidget* head = Head())
        head->UpdateGroupName(group, name);
}

void MainHeaderLink::OnPublicGroupQuit(qint64 team, qint64 group, bool deleted, int count, int value)
{
    if (HeadWidget* head = Head())
        head->OnPublicGroupQuit(team, group, deleted, count, value);
}

void MainHeaderLink::RequestFrozenFeedGroups()
{
    if (HeadWidget* head = Head())
        head->RequestFrozenFeedGroups();
}

void MainHeaderLink::RequestFeedGroupInfo(qint64 group)
{
    if (HeadWidget* head = Head())
        head->RequestFeedGroupInfo(group);
}

void MainHeaderLink::ShowNewsFeed(bool bringForward)
{
    if (HeadWidget* head = Head())
        head->ShowNewsFeed(bringForward);
}

void MainHeaderLink::ShowSearch(bool filter, const QString& text, qint64 team)
{
    if (HeadWidget* head = Head())
        head->ShowSearch(filter, text, team);
}

void MainHeaderLink::CloseSearchWindow()
{
    if (HeadWidget* head = Head())
        head->CloseSearchWindow();
}

void MainHeaderLink::ShowDebugDlg()
{
    if (HeadWidget* head = Head())
        head->ShowDebugDlg();
}

// The leading :: in the body selects the free function of the same name; without it the method
// would call itself without end. No header is involved, so this works the same for a bound and an
// unbound link.
void MainHeaderLink::StartChattingWithUsers(qint64 team, const QVector<qint64>& users,
                                            const chat_start_param& param)
{
    ::StartChattingWithUsers(team, users, param);
}

QDialog* MainHeaderLink::ShowLongMsgView(QWidget* asker, const QString& title, const QString& subtitle,
                                         const QString& text, qint64 msg, qint64 time, qint64 team,
                                         qint64 author, const QColor& background)
{
    // Has no parent, so closing it is what deletes it, and the asker is given through SetAskedFrom
    // before it is shown. The returned pointer becomes invalid once the user closes the viewer, so
    // a caller that keeps it needs a guarded pointer such as QPointer.
    auto* viewer = new LongMsgView(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(viewer, asker);
    viewer->SetMessage(title, subtitle, text, msg, time, team, author);
    viewer->SetBackground(background);
    // A post's tag in the text opens the post, as in a long message.
    QObject::connect(viewer, &LongMsgView::sig_ShowFeedPage, viewer,
                     [](qint64 feed) { Header()->ShowFeedPage(feed, 0, false); });
    viewer->show();
    return viewer;
}

QDialog* MainHeaderLink::ShowNewScheduleDlg(QWidget* asker, qint64 team, const schedule_info& entry,
                                            bool show)
{
    // The asker, mode and data are all set before the window can appear, so it does not show up
    // empty first. With show false the editor comes back hidden and showing it is left to the
    // caller.
    auto* editor = new NewScheduleDlg(team, nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(editor, asker);
    editor->SetEditMode(0);
    editor->SetScheduleData(entry);
    if (show)
        editor->show();
    return editor;
}

QDialog* MainHeaderLink::ShowNewTodoDlg(QWidget* asker, qint64 team, const todo_info& entry, bool show)
{
    // Follows the steps of ShowNewScheduleDlg: own top-level window, deleted on close, filled
    // before it is shown, and returned hidden when show is false.
    auto* editor = new AddNewTodoDlg(team, nullptr);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(editor, asker);
    editor->SetMode(2);
    editor->SetTodo(entry);
    if (show)
        editor->show();
    return editor;
}

QDialog* MainHeaderLink::ShowChattingBackupDlg(QWidget* parent, const room_info& room)
{
    // This dialog gets a real parent, unlike the other backup dialogs here, so it is destroyed
    // together with that parent even if nobody closes it.
    auto* dialog = new ChattingBackupDlg(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->SetRoom(room);
    dialog->show();
    return dialog;
}

QWidget* MainHeaderLink::ShowBackupRoomDlg(QWidget* asker, const QVector<room_item_info>& rooms,
                                           const QString& folder)
{
    // Asked for right after the folder dialog, when no window is active.
    auto* dialog = new BackupRoomDlg(rooms, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(dialog, asker);
    dialog->show();
    return dialog;
}

QWidget* MainHeaderLink::ShowBackupFeedDlg(QWidget* asker, qint64 feed, const QString& folder)
{
    auto* dialog = new BackupFeedDlg(feed, folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The constructor takes no asker, so the dialog is told of it here, ahead of show().
    SetAskedFrom(dialog, asker);
    dialog->show();
    return dialog;
}

QWidget* MainHeaderLink::ShowBackupNoteDlg(QWidget* asker, qint64 note, const QString& folder,
                                           const QString& title)
{
    auto* dialog = new BackupNoteDlg(note, folder);
    // Set after construction, so the caller's title replaces one that the constructor may have
    // set.
    dialog->setWindowTitle(title);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(dialog, asker);
    dialog->show();
    return dialog;
}

void MainHeaderLink::ShowProfileEdit(qint64 team)
{
    if (HeadWidget* head = Head())
        head->ShowProfileEdit(team);
}

bool MainHeaderLink::SelectImageFiles(QWidget* parent, QString* path)
{
    HeadWidget* head = Head();
    // Without a header the result is false and path is not written.
    return head && head->SelectImageFiles(parent, path);
}

// The result of Head() is dropped on purpose: what counts is the call to HeadWidget::instance()
// inside it. On a bound link this does nothing.
void MainHeaderLink::EnsureHeader()
{
    Head();
}

// The room methods further down build on this one. Its null covers both a missing header and a
// header without a list, so they need only a single check.
RoomListDlg* MainHeaderLink::GetRoomListDlg() const
{
    const HeadWidget* head = Head();
    return head ? head->GetRoomListDlg() : nullptr;
}

// With no header records stays exactly as the caller passed it, so it should be in a usable state
// beforehand.
void MainHeaderLink::CollectFeedGroups(QVector<feedgroups_info>& records) const
{
    if (const HeadWidget* head = Head())
        head->CollectFeedGroups(records);
}

// Returns copies holding just the room_info part of each row, which stay usable when the list
// changes later. An empty result can mean no rooms in the team or no room list.
QVector<room_info> MainHeaderLink::CollectRooms(qint64 team) const
{
    QVector<room_info> rooms;
    if (RoomListDlg* list = GetRoomListDlg()) {
        for (const room_item_info& room : list->TeamRooms(team))
            rooms.append(room);
    }
    return rooms;
}

QPixmap MainHeaderLink::FeedGroupCover(qint64 group, int size, QWidget* repaint)
{
    HeadWidget* head = Head();
    return head ? head->FeedGroupCover(group, size, repaint) : QPixmap();
}

QString MainHeaderLink::FeedGroupName(qint64 group) const
{
    const HeadWidget* head = Head();
    return head ? head->FeedGroupName(group) : QString();
}

QPixmap MainHeaderLink::RoomIcon(qint64 room, int size, QWidget* repaint)
{
    HeadWidget* head = Head();
    return head ? head->RoomIcon(room, size, repaint) : QPixmap();
}

QString MainHeaderLink::RoomName(qint64 room) const
{
    const HeadWidget* head = Head();
    return head ? head->RoomName(room) : QString();
}

// Gives the room's id and not the row, so nothing points into the list after the call. The answer
// 0 covers both no room list and no direct room with that user.
qint64 MainHeaderLink::FindPrivateRoom(qint64 team, qint64 user) const
{
    RoomListDlg* rooms = GetRoomListDlg();
    const room_item_info* room = rooms ? rooms->FindDirectRoom(team, user) : nullptr;
    return room ? room->room : 0;
}

void MainHeaderLink::OpenRoomById(qint64 team, qint64 room, const chat_start_param& param)
{
    if (RoomListDlg* rooms = GetRoomListDlg())
        rooms->OpenRoomById(team, room, false, param);
}

QWidget* MainHeaderLink::GetChangeViewWidget() const
{
    const HeadWidget* head = Head();
    return head ? head->GetChangeViewWidget() : nullptr;
}

void MainHeaderLink::RepaintViews()
{
    // Tested before Head() is called, because on the unbound link that call reaches
    // HeadWidget::instance(). Before sign-in a repaint request therefore leaves the header alone.
    if (!MainWindow::SignedIn())
        return;
    HeadWidget* head = Head();
    if (ChangeViewWidget* views = head ? head->GetChangeViewWidget() : nullptr)
        views->RepaintViews();
}

// Has no sign-in test, unlike RepaintViews, so on the unbound link it goes to
// HeadWidget::instance() at any time.
void MainHeaderLink::RefreshUserViews()
{
    HeadWidget* head = Head();
    if (ChangeViewWidget* views = head ? head->GetChangeViewWidget() : nullptr)
        views->RefreshUserViews();
}

void MainHeaderLink::RefreshOpenProfiles()
{
    if (HeadWidget* head = Head())
        head->RefreshOpenProfiles();
}

void MainHeaderLink::UpdateRoomBadge()
{
    if (HeadWidget* head = Head())
        head->UpdateRoomBadge();
}

QString MainHeaderLink::UserDisplayText(const get_feed_summary_Ret& summary) const
{
    const HeadWidget* head = Head();
    return head ? head->UserDisplayText(summary) : QString();
}

QString MainHeaderLink::UserDetailText(const user_info& user) const
{
    const HeadWidget* head = Head();
    return head ? head->UserDetailText(user) : QString();
}

qint64 MainHeaderLink::PopFeedHistory(qint64 feed)
{
    HeadWidget* head = Head();
    return head ? head->PopFeedHistory(feed) : 0;
}

FeedDetailView* MainHeaderLink::GetFeedDetailView() const
{
    const HeadWidget* head = Head();
    return head ? head->GetFeedDetailView() : nullptr;
}

void MainHeaderLink::HideFeedDetailView()
{
    if (HeadWidget* head = Head())
        head->HideFeedDetailView();
}

void MainHeaderLink::RequestFeedGroups(qint64 group)
{
    if (HeadWidget* head = Head())
        head->RequestFeedGroups(group);
}

void MainHeaderLink::RequestMediaFeeds(qint64 team, qint64 group, qint64 feed)
{
    if (HeadWidget* head = Head())
        head->RequestMediaFeeds(team, group, feed);
}

// Runs the header's refresh for a new feed with only the group filled in; the other arguments are
// fixed at zero and false.
void MainHeaderLink::RefreshFeedPanes(qint64 group)
{
    if (HeadWidget* head = Head())
        head->RefreshPanesForNewFeed(group, 0, 0, false);
}

void MainHeaderLink::OnNoticeAction()
{
    if (HeadWidget* head = Head())
        head->OnNoticeAction();
}

// The argument order changes on the way: the header's method takes the anchor second, ahead of the
// two texts. Both texts have the same type, so a swap between them would compile unnoticed.
void MainHeaderLink::ShowUserShortcut(qint64 team, const QString& first, const QString& second,
                                      const QPoint& anchor)
{
    if (HeadWidget* head = Head())
        head->ShowUserShortcutWidget(team, anchor, first, second);
}

void MainHeaderLink::ShowUrlShortcuts(const QPoint& anchor)
{
    if (HeadWidget* head = Head())
        head->ShowUrlShortcutDlg(anchor);
}

int MainHeaderLink::NoticeNewCount() const
{
    HeadWidget* head = Head();
    return head ? head->NoticeNewCount() : 0;
}

void MainHeaderLink::RequestNoticeCount()
{
    // The count is asked for through the main window, while NoticeNewCount reads it from the
    // header. The two can differ in what they find: a header may exist with no main window behind
    // it.
    if (MainWindow* window = MainWindow::existingInstance())
        window->GetZentroNotice();
}

void MainHeaderLink::ShowArimiWidgetAt(const QPoint& at)
{
    // Goes to the one shared widget and not through Head(), so the call does not depend on which
    // header the link is bound to.
    ArimiWidget::instance()->ShowAt(at.x(), at.y());
}

// Handed out as a plain QWidget, so callers can raise or compare the window without knowing the
// chat class. Null means no window was found, not that the room does not exist.
QWidget* MainHeaderLink::FindChattingDlg(qint64 room) const
{
    RoomListDlg* rooms = GetRoomListDlg();
    return rooms ? rooms->FindChattingDlg(room) : nullptr;
}

// Sends through the room's chat window, so one has to be there already. If none is found nothing
// is sent, and the caller gets no sign of it; FindChattingDlg can be asked beforehand.
void MainHeaderLink::SendWithExtras(qint64 room, const QString& text, const extras_info& extras)
{
    RoomListDlg* rooms = GetRoomListDlg();
    if (ChattingDlg* window = rooms ? rooms->FindChattingDlg(room) : nullptr)
        window->SendWithExtras(text, extras);
}

void MainHeaderLink::OnSupportAction()
{
    if (HeadWidget* head = Head())
        head->OnSupportAction();
}

void MainHeaderLink::OnHomePageAction()
{
    if (HeadWidget* head = Head())
        head->OnHomePageAction();
}

void MainHeaderLink::OnVersionAction()
{
    if (HeadWidget* head = Head())
        head->OnVersionAction();
}

void MainHeaderLink::OnLogOutAction()
{
    if (HeadWidget* head = Head())
        head->OnLogOutAction();
}

// Connects to the main window's signal, which is the same for bound and unbound links. The
// connection ends by itself when context is destroyed, and the returned handle lets the caller end
// it sooner.
QMetaObject::Connection MainHeaderLink::OnLogin(QObject* context, const std::function<void()>& slot)
{
    return QObject::connect(MainWindow::instance(), &MainWindow::sig_Login, context, slot);
}

QMetaObject::Connection MainHeaderLink::OnLogout(QObject* context, const std::function<void()>& slot)
{
    return QObject::connect(MainWindow::instance(), &MainWindow::sig_Logout, context, slot);
}

QMetaObject::Connection MainHeaderLink::OnClose(QObject* context, const std::function<void()>& slot)
{
    HeadWidget* head = Head();
    // A default-made Connection tests as false and so tells the caller that nothing was connected.
    // A header that appears later is not picked up, so the caller would have to subscribe again.
    return head ? QObject::connect(head, &HeadWidget::sig_close, context, slot) : QMetaObject::Connection();
}

QMetaObject::Connection
MainHeaderLink::OnProfileChanged(QObject* context, const std::function<void(const QVector<user_info>&)>& slot)
{
    HeadWidget* head = Head();
    // Listens to this link's header alone: a subscriber on a bound link hears changes sent by that
    // header and not those of the program's header.
    return head ? QObject::connect(head, &HeadWidget::sig_ProfileChanged, context, slot)
                : QMetaObject::Connection();
}

QMetaObject::Connection MainHeaderLink::OnThemeChanged(QObject* context, const std::function<void()>& slot)
{
    HeadWidget* head = Head();
    return head ? QObject::connect(head, &HeadWidget::sig_ThemeChanged, context, slot)
                : QMetaObject::Connection();
}

// The sending side of OnProfileChanged. The signal leaves from the header that Head() gives, so it
// reaches subscribers who connected through a link to the same header.
void MainHeaderLink::EmitProfileChanged(const QVector<user_info>& users)
{
    if (HeadWidget* head = Head())
        emit head->sig_ProfileChanged(users);
}

// Asks existingInstance(), so a caller can test for the window before using a method that goes
// through instance() unchecked.
bool MainHeaderLink::MainWindowExists() const
{
    return MainWindow::existingInstance() != nullptr;
}

// The reason is one of HeaderLink's numbers and reaches the main window unchanged, which is what
// the static_assert near the top protects.
void MainHeaderLink::PostLogOut(int reason)
{
    MainWindow::instance()->PostLogOut(reason);
}

bool MainHeaderLink::CheckConnection(const QString& host, quint16 port)
{
    return MainWindow::instance()->CheckConnection(host, port);
}

void MainHeaderLink::CheckLockPassword(const QString& account, bool startLocked)
{
    MainWindow::instance()->CheckLockPassword(account, startLocked);
}

void MainHeaderLink::EndAppLock()
{
    MainWindow::instance()->EndAppLock();
}

void MainHeaderLink::ShowLockScreen()
{
    MainWindow::instance()->ShowLockScreen();
}

// A message that comes in while the application is locked is dropped, not held back, so it does
// not appear after unlocking.
void MainHeaderLink::ShowTrayMessage(const QString& title, const QString& text)
{
    // A balloon tells what it is about: nothing of it while locked.
    if (MainWindow::AppLocked())
        return;
    TrayManager::instance()->ShowMessage(title, text, QSystemTrayIcon::Information, 10000);
}

void MainHeaderLink::OnTrayShowMainAction()
{
    MainWindow::instance()->OnTrayShowMainAction();
}

bool MainHeaderLink::HandleCommandUrl()
{
    return MainWindow::instance()->HandleCommandUrl();
}

void MainHeaderLink::GAnalyticsSendEvent(const QString& category, const QString& action, const QString& label,
                                         const QVariantMap& customValues)
{
    MainWindow::instance()->GAnalyticsSendEvent(category, action, label, customValues);
}

// Skipped when there is no main window, while GAnalyticsSendEvent goes through instance() without
// a check. Use this form from code that may run with a header alone.
void MainHeaderLink::GAnalyticsSendScreen(const QString& screenName, const QVariantMap& customValues)
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->GAnalyticsSendScreen(screenName, customValues);
}

void MainHeaderLink::OnUpdateNewsCount()
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->OnUpdateNewsCount();
}

// When there is one: a test's header has no main window behind it.
void MainHeaderLink::OpenNewFeedDialog()
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->OpenNewFeedDialog();
}

void MainHeaderLink::RefreshPresenceViews()
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->RefreshPresenceViews();
}

void MainHeaderLink::RequestFeedNews(qint64 team)
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->RequestFeedNews(team);
}

void MainHeaderLink::OpenMyPageWithSso(qint64 team)
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->OpenMyPageWithSso(team);
}

// Null when there is no main window, so the notify widget is reachable only through a window that
// exists.
NotifyWidget* MainHeaderLink::GetNotifyWidget() const
{
    const MainWindow* window = MainWindow::existingInstance();
    return window ? window->GetNotifyWidget() : nullptr;
}

// Tied to the main window like OnLogin and OnLogout, so it needs no header and always goes through
// MainWindow::instance().
QMetaObject::Connection MainHeaderLink::OnAppUnLock(QObject* context, const std::function<void()>& slot)
{
    return QObject::connect(MainWindow::instance(), &MainWindow::sig_AppUnLock, context, slot);
}

void MainHeaderLink::RelayoutFeedLists()
{
    if (HeadWidget* head = Head())
        head->RelayoutFeedLists();
}

void MainHeaderLink::UpdateMenuActions()
{
    if (HeadWidget* head = Head())
        head->UpdateMenuActions();
}

// The sending side of OnThemeChanged. As with profiles, only those connected to this link's header
// are told.
void MainHeaderLink::EmitThemeChanged()
{
    if (HeadWidget* head = Head())
        emit head->sig_ThemeChanged();
}

void MainHeaderLink::RetranslateTrayMenu()
{
    TrayManager::instance()->RetranslateMenu();
}

void MainHeaderLink::SetAwayThreshold(qint64 seconds)
{
    // A static function of MainWindow, so the threshold can be set while there is no window.
    MainWindow::SetAwayThreshold(seconds);
}

void MainHeaderLink::RequestUserAlert()
{
    if (MainWindow* window = MainWindow::existingInstance())
        window->RequestUserAlert();
}

void MainHeaderLink::RefreshRoomRows()
{
    HeadWidget* head = Head();
    // Acts on the list this link's header holds. When either is missing there are no rows to
    // refresh, and the call ends quietly.
    if (RoomListDlg* rooms = head ? head->GetRoomListDlg() : nullptr)
        rooms->RefreshRoomRows();
}

void MainHeaderLink::RepaintDepartmentTree()
{
    HeadWidget* head = Head();
    // The header may have no organisation panel, and its pointer is then null. The repaint and the
    // two methods after it act on an existing panel only.
    if (DepartmentDlg* panel = head ? head->GetDepartmentDlg() : nullptr)
        panel->RepaintTree();
}

void MainHeaderLink::ReloadDepartmentTree(qint64 team)
{
    HeadWidget* head = Head();
    if (DepartmentDlg* panel = head ? head->GetDepartmentDlg() : nullptr)
        panel->ReloadTree(team);
}

void MainHeaderLink::SaveDepartmentFavorites(bool wait)
{
    HeadWidget* head = Head();
    // Passes wait through unchanged. With no panel the method returns at once whatever wait says,
    // so a return does not prove that something was saved.
    if (DepartmentDlg* panel = head ? head->GetDepartmentDlg() : nullptr)
        panel->SaveFavorites(wait);
}

int MainHeaderLink::ExecSimplePasswordEditDlg(QWidget* parent, QString* password)
{
    // Made on the heap: a parent that goes during the dialog's loop takes
    // the dialog with it, which then answers Cancel.
    QPointer<SimplePasswordEditDlg> dialog = new SimplePasswordEditDlg(parent);
    AppConfig* config = AppConfig::instance();
    dialog->setWindowTitle(config ? config->ApplicationName() : QCoreApplication::applicationName());
    // exec() runs its own event loop, in which other windows can be closed and destroyed. Nothing
    // read before it about the parent may be relied on afterwards.
    const int result = dialog->exec();
    // The guarded pointer turned null, so the dialog went with its parent during the loop. Reading
    // the password or deleting it now would touch freed memory; the caller's password string stays
    // unchanged.
    if (!dialog)
        return QMessageBox::Cancel;
    // Read before the dialog is deleted, and written for any result, including a cancelled one.
    // Callers should look at the returned number before using the password.
    if (password)
        *password = dialog->Password();
    delete dialog;
    return result;
}

// ---- the organisation panel and the room list, for the pickers and the
// forward dialog

bool MainHeaderLink::CollectDepartmentFavorites(QVector<tree_item_info>* entries) const
{
    // Asks for the panel directly and not through Head(), so the answer is the same for bound and
    // unbound links.
    const DepartmentDlg* panel = DepartmentDlg::Existing();
    if (!panel)
        return false;
    // The caller's list is replaced, not added to. Passing null is allowed and only asks whether
    // the panel exists. True with an empty list means a panel without favourites, while false
    // means there is no panel.
    if (entries)
        *entries = panel->CollectFavorites();
    return true;
}

bool MainHeaderLink::CreateRoom(qint64 team, const QVector<qint64>& users, const QString& name,
                                const chat_start_param& param)
{
    RoomListDlg* rooms = GetRoomListDlg();
    if (!rooms)
        return false;
    // True says only that the room list took the request. CreateRoom's outcome is not looked at,
    // so the caller must not assume that the room exists yet.
    rooms->CreateRoom(team, users, name, param);
    return true;
}

bool MainHeaderLink::ForwardFilesToRoom(qint64 room, const QVector<file_info>& files)
{
    RoomListDlg* rooms = GetRoomListDlg();
    const room_item_info* row = rooms ? rooms->FindRoomItem(room) : nullptr;
    // The row can be found only through the list, so passing this test also proves that rooms is
    // not null for the call below.
    if (!row)
        return false;
    // A copy: opening the window may change the list that holds the row.
    const room_item_info copy = *row;
    ChattingDlg* chat = rooms->OpenChatWindow(copy, false, chat_start_param());
    // Reached when the row exists but no window came of it. Together with the missing list and the
    // missing row, this is the third way to get false, and the caller cannot tell them apart.
    if (!chat)
        return false;
    chat->ForwardFiles(files);
    // True means that the files were handed to the chat window; whether they arrive in the room is
    // not known here.
    return true;
}
