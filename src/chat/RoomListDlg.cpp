/*
 * Runs the chat room list: it loads the rooms, keeps rows, unread totals and open chat windows in
 * step with live events, and carries out the row actions and the room search. A request usually
 * stores a PendingReply under a serial number, and its static callback takes that entry out again
 * to reach the dialog if it still exists. Live events do not change a row themselves; they ask for
 * a fetch of the room, and the reply updates the model, the alert flag, the badges and the room's
 * window. Message boxes and editors run nested event loops, so code after them checks its guards
 * before it goes on.
 */
#include "chat/RoomListDlg.h"

#include "api/EdgeBaseLimits.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/user_presence_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/QuickChatSearchField.h"
#include "chat/RoomListItemDelegate.h"
#include "chat/RoomListModel.h"
#include "chat/RoomListView.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "files/DownloadFolder.h"
#include "image/DpiScale.h"
#include "notify/NotificationCenter.h"
#include "org/TeamPool.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/ContextEdit.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QProgressDialog>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kName = QStringLiteral("RoomListDlg");

// Without a config object the name Qt knows is used, so a message box has a title either way.
QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

qint64 myUserId()
{
    return Header()->MyUserId();
}

// The main window's badges and tray icon follow the totals; without a main
// window (a bare list) the header's chat badge does.
void updateAllUnreadBadges()
{
    if (Header()->MainWindowExists())
        Header()->OnUpdateNewsCount();
    else
        Header()->UpdateRoomBadge();
}

// What one request carries to its reply. The dialog's own client drops
// replies once the dialog is gone; the guard covers the rest.
struct PendingReply
{
    QPointer<RoomListDlg> dialog;
    // Names the room a reply is about even when the request failed; TakeRoomReply needs it to
    // release the fetch gate, and the report callback to find the window.
    qint64 room = 0;
    quint64 serial = 0;
    // Start content that waits out a post_room: the window it is meant for can only be opened once
    // the reply names the room.
    chat_start_param param;
    quint64 sequence = 0; // the leave sequence a delete_room belongs to
    bool stateReply = false; // a room fetch that a state event asked for too
};

// One table for the requests of this unit, created on first use. An entry leaves it in one of two
// ways: the callback takes it, or the sender forgets it because the request did not go out. A new
// kind of request has to keep to this, or its entry stays behind.
QHash<quintptr, PendingReply>& pendingReplies()
{
    static QHash<quintptr, PendingReply> pending;
    return pending;
}

// Counts from 1, so no key is a null pointer. Serials also give the order in which requests were
// made, which lets TakeRoomReply tell an older answer from a newer one.
quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

// The returned pointer is the serial number itself, not an address: it may be handed back to
// takePending or forgetPending but must not be dereferenced.
void* keepPending(const PendingReply& pending)
{
    pendingReplies().insert(quintptr(pending.serial), pending);
    return reinterpret_cast<void*>(quintptr(pending.serial));
}

// Removes the entry as it reads it. For a key that is not in the table, QHash::take gives a
// default PendingReply, whose dialog is null, so a callback stops at its usual null check.
PendingReply takePending(void* key)
{
    return pendingReplies().take(reinterpret_cast<quintptr>(key));
}

// For requests whose call returned false: the sender drops the entry itself, as it does not count
// on a callback to do so.
void forgetPending(void* key)
{
    pendingReplies().remove(reinterpret_cast<quintptr>(key));
}

// Invalid persistent ranges (rows removed since) are skipped by the pass.
using Range = QPair<QPersistentModelIndex, QPersistentModelIndex>;

} // namespace

RoomListDlg::RoomListDlg(QWidget* parent) : QWidget(parent), client_(new Zentroapi(this))
{
    setObjectName(kName);
    // The widget is still hidden here, so Qt holds the resize event back until the first show.
    // That matters because resizeEvent uses searchList_, which is created only by SetupRoomSearch
    // near the end of the constructor.
    resize(350, 500);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    searchWidget_ = new QWidget(this);
    searchWidget_->setObjectName(QStringLiteral("searchWidget_"));
    searchWidget_->setFixedHeight(41);
    searchWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* searchLayout = new QHBoxLayout(searchWidget_);
    searchLayout->setSpacing(6);
    searchLayout->setContentsMargins(10, 0, 10, 0);
    searchEdit_ = new ContextEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(25);
    searchEdit_->setFrame(false);
    searchEdit_->setFocusPolicy(Qt::StrongFocus);
    createBtn_ = new QSkinButton(searchWidget_);
    createBtn_->setObjectName(QStringLiteral("createBtn_"));
    createBtn_->setFixedSize(24, 24);
    createBtn_->setCursor(Qt::PointingHandCursor);
    createBtn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_chat.png")), false);
    createBtn_->setToolTip(tr("Chatting"));
    searchContentsBtn_ = new QSkinButton(searchWidget_);
    searchContentsBtn_->setObjectName(QStringLiteral("searchContentsBtn_"));
    searchContentsBtn_->setFixedSize(24, 24);
    searchContentsBtn_->setCursor(Qt::PointingHandCursor);
    AppConfig* config = AppConfig::instance();
    // Hidden explicitly unless customType is 3: a child that was never hidden would appear
    // together with its parent, here without picture or handler.
    searchContentsBtn_->setVisible(config && config->customType == 3);
    if (config && config->customType == 3) {
        // A button's own picture (its four states), drawn as the new-chat
        // button beside it is: not the pale magnifier of an empty field.
        searchContentsBtn_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_search.png")), false);
        searchContentsBtn_->setToolTip(tr("Search messages"));
        connect(searchContentsBtn_, &QAbstractButton::clicked, this, &RoomListDlg::OnSearchContents);
    }
    searchLayout->addWidget(searchEdit_);
    searchLayout->addWidget(createBtn_);
    searchLayout->addWidget(searchContentsBtn_);
    layout->addWidget(searchWidget_);

    roomList_ = new RoomListView(this);
    roomList_->setObjectName(QStringLiteral("roomList_"));
    roomList_->setFocusPolicy(Qt::WheelFocus);
    roomList_->setFrameShape(QFrame::NoFrame);
    roomList_->setSelectionMode(QAbstractItemView::SingleSelection);
    roomList_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    roomList_->setIconSize(QSize(32, 32));
    layout->addWidget(roomList_);

    connect(roomList_, &QAbstractItemView::doubleClicked, this, &RoomListDlg::OnRoomListDoubleClick);
    connect(roomList_, &RoomListView::sig_RButtonClicked, this, &RoomListDlg::OnRButtonClicked);
    connect(roomList_, &RoomListView::sig_ScrollVisibleUser, this, &RoomListDlg::OnScrollVisibleUser);
    connect(roomList_, &RoomListView::sig_DropFile, this, &RoomListDlg::OnDropFile);
    // A missing config counts as permission. DropOnly lets files be dropped on rows but keeps rows
    // from being dragged out or moved.
    if (!config || config->allowFileDrop) {
        roomList_->setAcceptDrops(true);
        roomList_->setDropIndicatorShown(true);
        roomList_->setDragDropMode(QAbstractItemView::DropOnly);
    }
    searchWidget_->installEventFilter(this);
    connect(createBtn_, &QAbstractButton::clicked, this, &RoomListDlg::PickUsersAndStartChatting);
    SetupContextMenu();
    exitTimer_ = new QTimer(this);
    exitTimer_->setSingleShot(true);
    // A coarse timer may fire a little early; the rooms go at least a second apart.
    exitTimer_->setTimerType(Qt::PreciseTimer);
    connect(exitTimer_, &QTimer::timeout, this, &RoomListDlg::RequestMultiDeleteRoom);
    SetupRoomSearch();
    // The header creates this dialog: it is reached once its own construction is over.
    QTimer::singleShot(500, this, [this] {
        // The timer has the dialog as its context object, so nothing runs if the dialog is
        // destroyed within the half second.
        Header()->OnProfileChanged(this,
                                   [this](const QVector<user_info>& users) { OnProfileChanged(users); });
    });
}

void RoomListDlg::OnSearchContents()
{
    Header()->ShowSearch(false, QString(), SessionState::CurrentTeamId());
}

RoomListModel* RoomListDlg::Model() const
{
    return roomList_->Model();
}

// Without clear the old text stays but is selected as a whole, so the next keystroke replaces it.
// Clearing a filled field also reports an empty text, which hides the results list.
void RoomListDlg::FocusSearchEdit(bool clear)
{
    if (clear)
        searchEdit_->clear();
    searchEdit_->setFocus();
    searchEdit_->selectAll();
}

// ---------------------------------------------------------------- Qt overrides

void RoomListDlg::showEvent(QShowEvent* event)
{
    // The list is fetched when it is first seen, not at construction. CloseAllChats sets the flag
    // again, so the next show after it loads anew.
    if (firstShow_) {
        firstShow_ = false;
        LoadRooms();
    }
    QWidget::showEvent(event);
}

void RoomListDlg::resizeEvent(QResizeEvent* event)
{
    // ShowSearchResults placed and sized the results for the old width; they are hidden here and
    // not laid out again until the next search.
    searchList_->hide();
    QWidget::resizeEvent(event);
    // Row sizes follow the width.
    emit Model()->layoutChanged();
}

void RoomListDlg::keyPressEvent(QKeyEvent* event)
{
    // Enter counts as a double click, by sending the list's own signal, so both ways end in
    // OnRoomListDoubleClick. With several rows selected, or none, nothing is opened.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && roomList_->hasFocus()) {
        const QModelIndexList selected = roomList_->SelectedIndexes();
        if (selected.size() == 1)
            emit roomList_->doubleClicked(selected.first());
    }
    QWidget::keyPressEvent(event);
}

bool RoomListDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchEdit_ || watched == searchList_)
        return FilterRoomSearchEvent(watched, event);
    // The bar is drawn here, white with a line at its top and bottom, and returning true keeps the
    // widget's own painting out. The field and the buttons in it are child widgets and get paint
    // events of their own.
    if (watched == searchWidget_ && event->type() == QEvent::Paint) {
        QPainter painter(searchWidget_);
        const QRect r = searchWidget_->rect();
        painter.fillRect(r, Qt::white);
        painter.setPen(QColor(217, 217, 217));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- loading

void RoomListDlg::LoadRooms()
{
    WriteTraceLog(1, QStringLiteral("RoomListDlg::LoadRooms"), "%s", "");
    // A load may also be started by EnsureRoomsLoaded before the dialog was ever shown; the first
    // show must then not start a second one.
    firstShow_ = false;
    // The totals stay as they are until the answer: zeroed meanwhile, the
    // badges would show nothing, and a room's event would count that room alone.
    roomsLoaded_ = false;
    Model()->Reset();
    roomList_->loading = true;
    roomList_->viewport()->update();
    get_rooms_Arg arg;
    arg.type = 2;
    // Only the answer to the last load counts: an earlier one still on its
    // way would bring the list of before.
    PendingReply pending { this, 0, nextSerial(), {} };
    // Remembered before the request goes out, so that the callback finds the right serial however
    // soon it is called.
    roomsLoadSerial_ = pending.serial;
    void* key = keepPending(pending);
    // If the request does not go out, the loading mark is taken back and roomsLoaded_ stays false.
    // EnsureRoomsLoaded can then try again; with the mark left on, it would take the load for
    // still running.
    if (!client_->get_rooms(arg, key, &RoomListDlg::_get_rooms_finished_callback)) {
        forgetPending(key);
        roomList_->loading = false;
        roomList_->viewport()->update();
    }
}

void RoomListDlg::_get_rooms_finished_callback(void* key, get_rooms_Ret* record)
{
    const PendingReply pending = takePending(key);
    RoomListDlg* dialog = pending.dialog.data();
    if (!dialog)
        return;
    WriteTraceLog(1, QStringLiteral("RoomListDlg::_get_rooms_finished_callback"), "[result:%d, rooms:%d]",
                  record->result, int(record->rooms.size()));
    // Say two loads have the serials 7 and 8. The answer to 7 finds 8 in roomsLoadSerial_ and is
    // dropped, and the loading mark stays on because the answer to 8 is still due.
    if (pending.serial != dialog->roomsLoadSerial_) {
        WriteTraceLog(2, QStringLiteral("RoomListDlg::_get_rooms_finished_callback"), "%s",
                      "dropped the answer to an earlier load");
        return;
    }
    dialog->roomList_->loading = false;
    dialog->roomList_->viewport()->update();
    // After a failed load roomsLoaded_ is still false, so the teams keep their last totals and the
    // next EnsureRoomsLoaded asks again.
    if (record->result != 0)
        return;
    RoomListModel* model = dialog->Model();
    // LoadRooms emptied the model already, but events may have added rooms while the load was
    // under way. The answer is the whole list, so it replaces them.
    model->Reset();
    // Holds painting back while the rows are appended one by one; the list is drawn once updates
    // are switched on again.
    dialog->roomList_->setUpdatesEnabled(false);
    LockedStateMaps* flags = GroupInfoCache::instance();
    for (const room_info& room : record->rooms) {
        room_item_info row(room);
        model->AppendRoom(row);
        flags->SetFlag(room.room, room.alert);
        // An open window gets the fresh record too, but with false: a window on a room the user
        // has left is not closed by a mere load.
        dialog->UpdateChatWindowRoom(row, false);
    }
    dialog->roomList_->setUpdatesEnabled(true);
    // Has to be set before AfterRoomsLoaded, because StoreTeamTotals does nothing while it is
    // false.
    dialog->roomsLoaded_ = true;
    dialog->AfterRoomsLoaded(SessionState::CurrentTeamId());
}

// Does nothing when the list is loaded or a load is on its way, so it can be called as often as
// needed.
void RoomListDlg::EnsureRoomsLoaded()
{
    if (!roomsLoaded_ && !roomList_->loading)
        LoadRooms();
}

void RoomListDlg::AfterRoomsLoaded(qint64 team)
{
    // Collects the users of one team's rooms so that their records are at hand for the rows.
    // Somebody who sits in several rooms is in the vector more than once.
    QVector<quint64> users;
    for (const room_item_info& row : Model()->Rows()) {
        if (row.team != team)
            continue;
        users.append(quint64(row.user));
        for (qint64 member : row.users)
            users.append(quint64(member));
    }
    if (!users.isEmpty()) {
        TeamPool::LoadContext context;
        context.receiver = this;
        // The users may arrive after the dialog is gone, so the lambda holds a guard and not the
        // bare pointer.
        const QPointer<RoomListDlg> guard(this);
        TeamPool::instance()->LoadUsers(quint64(team), users, context, [guard](TeamPool::LoadContext&) {
            if (guard)
                guard->roomList_->viewport()->update();
        });
    }
    StoreTeamTotals();
    updateAllUnreadBadges();
    CloseForeignChatWindows();
    if (Model()->rowCount() > 0) {
        // The rows were appended in the order of the answer; only here do they get the order of
        // the view.
        Model()->Sort();
        roomList_->scrollToTop();
    }
}

void RoomListDlg::StoreTeamTotals()
{
    // Rows of a list not yet loaded are some rooms, not the teams' totals.
    if (!roomsLoaded_)
        return;
    // A team whose last room went counts 0, not its last total.
    QHash<qint64, int> totals;
    QVector<team_info> teams;
    TeamPool* pool = TeamPool::instance();
    pool->GetTeams(teams);
    for (const team_info& team : teams)
        totals.insert(team.index, 0);
    // Each known team starts at 0 and the rows add to it. With teams 1 and 2, and two rooms of
    // team 1 that have 3 and 2 unread messages, the pool is told 5 for team 1 and 0 for team 2. A
    // row of a team the pool does not list gets an entry of its own, since operator[] starts it at
    // 0.
    for (const room_item_info& row : Model()->Rows())
        totals[row.team] += row.newcount;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        pool->SetRoomUnreadCount(quint64(it.key()), it.value());
}

// The step that follows a change to one or more rows: sort, store the totals, then refresh the
// badges, which follow those totals. Room 0 means no particular row. A room that was just removed
// may be passed as well; RoomChanged finds no index for it and does nothing.
void RoomListDlg::UpdateUnreadCounts(qint64 room)
{
    Model()->Sort();
    StoreTeamTotals();
    updateAllUnreadBadges();
    // Comes after the sort, so that the index is looked up at the row's new place.
    if (room != 0)
        RoomChanged(room);
}

// Copies into the listed row what the update's update_mask names; room 0 and unlisted rooms are
// ignored. It neither sorts nor counts, so a caller that changes the message, the unread count or
// the state calls UpdateUnreadCounts afterwards.
void RoomListDlg::UpdateRoomRow(room_item_info& row)
{
    room_item_info* listed = row.room == 0 ? nullptr : Model()->FindRoom(row.room);
    if (!listed)
        return;
    listed->ApplyUpdate(row);
    // The mask describes one update. Cleared here, it does not travel on with later copies of the
    // row.
    listed->update_mask = 0;
    RoomChanged(listed->room);
}

// Adds and sorts only. Totals and badges are left alone, unlike in ApplyRoomState, which goes
// through UpdateUnreadCounts.
void RoomListDlg::AddRoom(const room_item_info& row)
{
    if (row.room == 0)
        return;
    Model()->AppendRoom(row);
    Model()->Sort();
}

// The window is closed while its room is still listed, then the row goes, and only then are the
// totals counted, so the room's unread messages no longer take part.
void RoomListDlg::RemoveRoom(qint64 room)
{
    if (ChattingDlg* window = FindChattingDlg(room))
        window->close();
    Model()->RemoveRoom(room);
    UpdateUnreadCounts(room);
}

// Windows are closed by asking the pool whether their team still exists. The team therefore has to
// be out of TeamPool before this is called, or its windows stay open.
void RoomListDlg::RemoveTeam(qint64 team)
{
    CloseForeignChatWindows();
    Model()->RemoveTeamRooms(team);
    UpdateUnreadCounts(0);
}

void RoomListDlg::RoomChanged(qint64 room)
{
    const QModelIndex index = Model()->IndexOfRoom(room);
    if (index.isValid())
        emit Model()->dataChanged(index, index);
}

void RoomListDlg::RefreshRoomRows()
{
    // Whatever changed, every row is laid out anew.
    roomList_->Delegate()->ForgetPaintedRows();
    Model()->NotifyAllChanged();
    roomList_->viewport()->update();
}

// Repaints only. Unlike RefreshRoomRows it does not make the delegate forget what it has laid out.
void RoomListDlg::RefreshAll()
{
    roomList_->viewport()->update();
    for (ChattingDlg* window : OpenChatWindows())
        window->RefreshViews();
}

void RoomListDlg::OnProfileChanged(const QVector<user_info>& users)
{
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnProfileChanged"), "[users:%d]", int(users.size()));
    // The users passed in are only counted for the trace: whoever changed, the rows are laid out
    // anew and the open windows are refreshed.
    roomList_->Delegate()->ForgetPaintedRows();
    roomList_->viewport()->update();
    // A window's title holds its members' names.
    for (ChattingDlg* window : OpenChatWindows()) {
        window->UpdateTitle();
        window->RefreshViews();
    }
}

void RoomListDlg::RefreshOpenChats()
{
    for (ChattingDlg* window : OpenChatWindows())
        window->OnEventUpdateRecentMsgs(0);
}

void RoomListDlg::CloseForeignChatWindows()
{
    for (ChattingDlg* window : OpenChatWindows()) {
        if (!TeamPool::instance()->GetTeam(quint64(window->Team())))
            window->close();
    }
}

// ---------------------------------------------------------------- lookups

room_item_info* RoomListDlg::FindRoomItem(qint64 room) const
{
    // The pointer leads to the model's own row, not to a copy. Callers that go on to open a
    // window, show a box or update the list copy the row first, or find it again afterwards.
    return room == 0 ? nullptr : Model()->FindRoom(room);
}

bool RoomListDlg::HasRoom(qint64 room) const
{
    return Model()->IndexOfRoom(room).isValid();
}

QVector<room_item_info> RoomListDlg::TeamRooms(qint64 team) const
{
    QVector<room_item_info> rows;
    for (const room_item_info& row : Model()->Rows()) {
        if (row.team == team)
            rows.append(row);
    }
    return rows;
}

room_item_info* RoomListDlg::RoomAtIndex(const QModelIndex& index) const
{
    return Model()->RoomAt(index);
}

room_item_info* RoomListDlg::FindDirectRoom(qint64 team, qint64 user) const
{
    // Passes 0 for the user's own id and 1 for anybody else, the same values roomtype has for the
    // own room and for a one-to-one room.
    return Model()->FindRoomWithUser(team, user, user == myUserId() ? 0 : 1);
}

// Finds an active group room with exactly these members in any order. A room with the users 5, 7
// and 9 matches the request 9, 5, 7, but not 5, 7, because the sizes must agree before the members
// are compared. Rooms with a single member are passed over, so a request for one user finds
// nothing here. The first match in list order wins.
room_item_info* RoomListDlg::FindGroupRoomByMembers(qint64 team, const QVector<qint64>& users) const
{
    for (int i = 0; i < Model()->rowCount(); ++i) {
        room_item_info* row = Model()->RoomAt(Model()->index(i));
        if (row->team != team || row->room == 0 || row->state == 0 || row->roomtype != 2
            || row->users.size() <= 1 || row->users.size() != users.size())
            continue;
        const bool all = std::all_of(row->users.cbegin(), row->users.cend(),
                                     [&users](qint64 member) { return users.contains(member); });
        if (all)
            return row;
    }
    return nullptr;
}

// True as soon as one of the users is a member of one listed room. Teams are not told apart.
bool RoomListDlg::IsUserInAnyRoom(const QVector<qint64>& users) const
{
    for (const room_item_info& row : Model()->Rows()) {
        for (qint64 user : users) {
            if (row.users.contains(user))
                return true;
        }
    }
    return false;
}

QString RoomListDlg::RoomMembersText(const room_info& row)
{
    return ::RoomMembersText(row, roomList_->viewport());
}

// Returns ids and not indexes, since a live event may re-sort the rows while the caller is still
// busy with them.
QVector<qint64> RoomListDlg::SelectedRoomIds() const
{
    QVector<qint64> ids;
    for (const QModelIndex& index : roomList_->SelectedIndexes()) {
        if (const room_item_info* row = Model()->RoomAt(index))
            ids.append(row->room);
    }
    return ids;
}

// Adds to the current selection without clearing it; rooms no longer listed are skipped.
void RoomListDlg::SelectRooms(const QVector<qint64>& rooms)
{
    for (qint64 room : rooms) {
        const QModelIndex index = Model()->IndexOfRoom(room);
        if (index.isValid())
            roomList_->selectionModel()->select(index, QItemSelectionModel::Select);
    }
}

// ---------------------------------------------------------------- chat windows

ChattingDlg* RoomListDlg::FindChattingDlg(qint64 room) const
{
    return openChats_.value(room).data();
}

// The result is a list of its own, so a caller may close windows while walking it, although their
// destruction changes openChats_.
QList<ChattingDlg*> RoomListDlg::OpenChatWindows() const
{
    QList<ChattingDlg*> windows;
    for (const QPointer<ChattingDlg>& window : openChats_) {
        if (window)
            windows.append(window.data());
    }
    return windows;
}

// Puts the dialog back to its state before the first load: the next show fetches the rooms, and
// until that answer is in no team totals are stored.
void RoomListDlg::CloseAllChats()
{
    firstShow_ = true;
    roomsLoaded_ = false;
    for (ChattingDlg* window : OpenChatWindows())
        window->close();
}

// Opens the room's window or brings the existing one forward. The row need not be listed: a room
// that was just created is opened from a record built by hand. Null comes back when team or room
// is 0 or nobody is signed in.
ChattingDlg* RoomListDlg::OpenChatWindow(const room_item_info& row, bool minimized,
                                         const chat_start_param& param)
{
    WriteTraceLog(1, QStringLiteral("RoomListDlg::OpenChatWindow"), "[team:%lld, room:%lld, minimized:%d]",
                  row.team, row.room, int(minimized));
    if (row.team == 0 || row.room == 0 || !SessionState::SignedIn())
        return nullptr;
    // For a room that already has its window, minimized plays no part: the window is activated and
    // gets the start content.
    if (FindChattingDlg(row.room))
        return ActivateChatWindow(row.room, param);
    auto* window = new ChattingDlg(row.team);
    window->setAttribute(Qt::WA_DeleteOnClose);
    FitWindowToScreenWhenShown(window);
    room_item_info copy = row;
    copy.update_mask = 0;
    window->SetRoomItem(copy);
    if (minimized)
        window->SetOpenedMinimized(true);
    if (!param.IsEmpty())
        window->SetStartContent(param);
    // Registered before it is shown, so that a request for the same room during the showing finds
    // this window and does not make a second one.
    openChats_.insert(row.room, window);
    // A room has one window at a time, so the key names the one that goes.
    // The window is only a QObject by then: no typed look at it.
    connect(window, &QObject::destroyed, this, [this, room = row.room] { OnChattingDlgDestroyed(room); });
    // What the window learns of its room (its newest message, its unread
    // state) reaches the room's row and the totals.
    connect(window, &ChattingDlg::sig_UpdateRoomRow, this, [this](const room_item_info& changed) {
        room_item_info update = changed;
        // The window's newest may be older than what a fetch of the room
        // brought the row since: the row keeps the newer one.
        const room_item_info* listed = FindRoomItem(update.room);
        // Say a fetch brought the row message 120 and the window now reports 118. Time, last
        // message, content and message type then drop out of the mask, while the other fields of
        // the update still reach the row. The ids are compared as unsigned numbers.
        if (listed && (update.update_mask & ROOM_FIELD_LAST_MSG)
            && quint64(update.msg) < quint64(listed->msg))
            update.update_mask
                &= ~(ROOM_FIELD_TIME | ROOM_FIELD_LAST_MSG | ROOM_FIELD_CONTENT | ROOM_FIELD_MSG_TYPE);
        // The row first, then the totals: UpdateUnreadCounts adds up what the rows hold by now.
        UpdateRoomRow(update);
        UpdateUnreadCounts(changed.room);
    });
    connect(window, &ChattingDlg::sig_RefetchRoom, this, [this](qint64, qint64 room) { RefetchRoom(room); });
    connect(window, &ChattingDlg::sig_HandOverSends, this, &RoomListDlg::AdoptSends);
    // While the application is locked the window is made but not shown. It comes up minimized
    // after unlocking, even if a normal window was asked for.
    if (SessionState::AppLocked()) {
        Header()->OnAppUnLock(window, [window] { window->showMinimized(); });
    } else if (minimized) {
        window->showMinimized();
    } else {
        BringWindowToFront(window, true);
        window->setFocus(Qt::OtherFocusReason);
    }
    return window;
}

ChattingDlg* RoomListDlg::ActivateChatWindow(qint64 room, const chat_start_param& param)
{
    ChattingDlg* window = FindChattingDlg(room);
    if (!window || SessionState::AppLocked())
        return nullptr;
    if (!window->isActiveWindow())
        BringWindowToFront(window, true);
    if (param.IsEmpty())
        return window;
    // Its first page is still coming: the window applies the rest once that
    // is in; the text goes at once.
    if (!window->PagingEnabled()) {
        chat_start_param rest = param;
        rest.text.clear();
        if (!rest.IsEmpty())
            window->SetStartContent(rest);
        if (!param.text.isEmpty())
            window->SendTextWithExtras(param.text, extras_info(), 0);
        return window;
    }
    // Files and forwarded files first, then the text, then the message to
    // show and the conference. Each step hands the window only its own part,
    // so nothing is sent twice.
    if (!param.files.isEmpty() || !param.forward_files.isEmpty()) {
        chat_start_param files;
        files.files = param.files;
        files.forward_files = param.forward_files;
        window->SetStartContent(files);
    }
    if (!param.text.isEmpty())
        window->SendTextWithExtras(param.text, extras_info(), 0);
    if (param.msg != 0 || param.video_meeting) {
        chat_start_param show;
        show.msg = param.msg;
        show.video_meeting = param.video_meeting;
        window->SetStartContent(show);
    }
    return window;
}

void RoomListDlg::OnChattingDlgDestroyed(qint64 room)
{
    // Besides the room named, entries whose guard has become null are swept out, so that the map
    // does not fill up with dead windows.
    openChats_.remove(room);
    for (auto it = openChats_.begin(); it != openChats_.end();) {
        if (it.value().isNull())
            it = openChats_.erase(it);
        else
            ++it;
    }
}

void RoomListDlg::OpenRoomById(qint64 team, qint64 room, bool minimized, const chat_start_param& param)
{
    Q_UNUSED(team)
    if (room == 0)
        return;
    // Only listed rooms are opened; for others nothing happens. The copy is needed because the
    // opened window can report back and change the row while it is being set up.
    if (const room_item_info* row = FindRoomItem(room)) {
        const room_item_info copy = *row;
        OpenChatWindow(copy, minimized, param);
    }
}

void RoomListDlg::OnRoomListDoubleClick(const QModelIndex& index)
{
    if (const room_item_info* row = Model()->RoomAt(index)) {
        const room_item_info copy = *row;
        StartChatting(copy.team, copy.room, copy.users, chat_start_param());
    }
}

void RoomListDlg::StartChatting(qint64 team, qint64 room, const QVector<qint64>& users,
                                const chat_start_param& param)
{
    WriteTraceLog(1, QStringLiteral("RoomListDlg::StartChatting"), "[team:%lld, room:%lld, users:%d]", team,
                  room, int(users.size()));
    // Decides between opening and creating. A listed room is normally opened as it is. Without
    // one, a group room with the same members is looked for, and only if there is none is a room
    // asked of the service. So room 0 with the users 5 and 7 opens their existing group if it is
    // listed, while room 0 with the user 5 alone goes to the service, whose reply may name a
    // listed room.
    QVector<qint64> members = users;
    const room_item_info* row = room == 0 ? nullptr : FindRoomItem(room);
    bool open = false;
    if (row) {
        if (row->IsExitedOneToOneRoom()) {
            const user_info* partner = TeamPool::instance()->FindUser(quint64(row->team), quint64(row->users.first()), 0);
            // A left room with someone still waiting for approval is asked of the service again.
            open = !(partner && partner->status == QLatin1String("approval"));
        } else if (row->roomtype != 0 || row->state != 0) {
            open = true;
        } else if (members.isEmpty()) {
            // The own room, not active and without members: it is requested with the user as the
            // only member. FindGroupRoomByMembers cannot match a single member, so this goes on to
            // CreateRoom.
            members = { myUserId() };
        }
    }
    if (!open) {
        if (const room_item_info* group = FindGroupRoomByMembers(team, members)) {
            room = group->room;
            open = true;
        }
    }
    if (!open) {
        CreateRoom(team, members, QString(), param);
        return;
    }
    if (const room_item_info* target = room == 0 ? nullptr : FindRoomItem(room)) {
        const room_item_info copy = *target;
        OpenChatWindow(copy, false, param);
    }
}

void RoomListDlg::ShowInfo(const QString& text)
{
    MsgBox::Information(this, applicationName(), text, QMessageBox::Ok);
}

void RoomListDlg::CreateRoom(qint64 team, const QVector<qint64>& users, const QString& name,
                             const chat_start_param& param)
{
    // The limit itself is still allowed: with a limit of 100, a list of 100 users goes out and one
    // of 101 is refused with a message. The service may refuse as well, which its reply reports
    // with 413.
    const int limit = GetEdgeBaseLimits().room_max_usercount;
    if (users.size() > limit) {
        ShowInfo(tr("You can not invite more than %0 people.").arg(limit));
        return;
    }
    SendPostRoom(team, users, name, param);
}

void RoomListDlg::SendPostRoom(qint64 team, const QVector<qint64>& users, const QString& name,
                               const chat_start_param& param)
{
    post_room_Arg arg;
    arg.team = team;
    arg.users = users;
    arg.name = name;
    // The start content does not go to the service; it waits in the pending entry until the reply
    // opens the window.
    PendingReply pending { this, 0, nextSerial(), param };
    void* key = keepPending(pending);
    if (!client_->post_room(arg, key, &RoomListDlg::_post_room_finished_callback))
        forgetPending(key);
}

void RoomListDlg::_post_room_finished_callback(void* key, post_room_Ret* record)
{
    const PendingReply pending = takePending(key);
    RoomListDlg* dialog = pending.dialog.data();
    WriteTraceLog(1, QStringLiteral("RoomListDlg::_post_room_finished_callback"), "[result:%d, room:%lld]",
                  record->result, record->room);
    if (!dialog)
        return;
    const qint64 team = record->arg.team;
    QVector<qint64> users = record->arg.users;
    // The service may name its own limit with the refusal; -1 means that it did not, and the
    // general wording is used.
    if (record->result == 413) {
        dialog->ShowInfo(record->max_usercount != -1
                             ? tr("You can not invite more than %0 people.").arg(record->max_usercount)
                             : tr("Too many users in room."));
        return;
    }
    // Some of the users may not be invited. With 5, 7 and 9 asked for and 7 refused, the question
    // is whether to go on with 5 and 9. On yes, a listed group of exactly these two is opened,
    // otherwise a new request goes out for them.
    if (record->result == 403 && !record->invalid_users.isEmpty()) {
        for (qint64 refused : record->invalid_users)
            users.removeAll(refused);
        if (users.isEmpty()) {
            dialog->ShowInfo(tr("This user can not be invited."));
            return;
        }
        // Team, users and name are copies by now: nothing after the box reads the record again.
        const QString name = record->arg.name;
        const QPointer<RoomListDlg> guard(dialog);
        const int answer = MsgBox::QuestionWithButtonTexts(
            dialog, applicationName(),
            tr("Someone can not be invited. Are you sure you want to proceed except this user?"), tr("yes"),
            tr("no"));
        // The box ran a nested loop: the dialog and its rows are looked up again.
        if (!guard || answer != QMessageBox::Yes)
            return;
        if (const room_item_info* group = guard->FindGroupRoomByMembers(team, users))
            guard->OpenRoomById(team, group->room, false, chat_start_param());
        else
            guard->SendPostRoom(team, users, name, pending.param);
        return;
    }
    if (record->result == 403) {
        dialog->ShowInfo(tr("You do not have permission."));
        return;
    }
    if (record->result != 0) {
        dialog->ShowInfo(tr("Unknown error has occurred."));
        return;
    }
    // A room with oneself alone is the own room. Its member list is kept empty, which gives it
    // type 0 below.
    if (users.size() == 1 && users.first() == myUserId())
        users.clear();
    const qint64 room = record->room;
    if (room_item_info* listed = dialog->FindRoomItem(room)) {
        // A one-to-one room the user had left, or the own room, is in use again: the row becomes
        // active at once and does not wait for an event.
        if (listed->IsExitedOneToOneRoom() || listed->roomtype == 0) {
            room_item_info update = *listed;
            update.state = 1;
            update.update_mask = ROOM_FIELD_STATE;
            dialog->UpdateRoomRow(update);
            dialog->UpdateUnreadCounts(room);
        }
        // Looked up a second time, because UpdateUnreadCounts has sorted the rows and the earlier
        // pointer may no longer mean this room.
        if (const room_item_info* row = dialog->FindRoomItem(room)) {
            const room_item_info copy = *row;
            dialog->OpenChatWindow(copy, false, pending.param);
        }
        return;
    }
    // Not listed yet: its first event adds it.
    room_item_info row;
    row.team = team;
    row.room = room;
    row.users = users;
    row.name = record->arg.name;
    // The type follows from the number of other members: none gives 0, the own room; one gives 1,
    // one-to-one; two or more give 2, a group.
    row.roomtype = users.isEmpty() ? 0 : users.size() == 1 ? 1 : 2;
    row.state = 1;
    dialog->OpenChatWindow(row, false, pending.param);
}

// Hands the record to the room's window, if there is one. A window whose room has the state 0 is
// closed only on request: ApplyRoomState asks for it, the load of the whole list does not.
void RoomListDlg::UpdateChatWindowRoom(room_item_info& row, bool closeWhenLeft)
{
    ChattingDlg* window = FindChattingDlg(row.room);
    if (!window)
        return;
    room_item_info update = row;
    update.update_mask = ROOM_FIELD_ALL;
    window->ApplyRoomUpdate(update);
    window->RefreshViews();
    if (row.state == 0 && closeWhenLeft)
        window->close();
}

// ---------------------------------------------------------------- pictures and presence

void RoomListDlg::RequestVisibleRows()
{
    roomList_->EmitVisibleRange();
}

void RoomListDlg::OnScrollVisibleUser(const QModelIndex& first, const QModelIndex& last)
{
    if (!testAttribute(Qt::WA_WState_Visible))
        return;
    // The range is queued before the check below. Requesting pictures may lead back into this
    // method, and such a call only leaves its range for the pass already running. Persistent
    // indexes follow their rows if the list is sorted meanwhile.
    pendingRanges_.append({ QPersistentModelIndex(first), QPersistentModelIndex(last) });
    if (rangePassRunning_)
        return;
    rangePassRunning_ = true;
    QVector<qint64> presence;
    TeamPool* pool = TeamPool::instance();
    while (!pendingRanges_.isEmpty()) {
        const Range range = pendingRanges_.takeFirst();
        // A start row that is gone means the list has changed under the pass: the waiting ranges
        // and the presence collected so far are dropped, and no request goes out.
        if (!range.first.isValid()) {
            pendingRanges_.clear();
            presence.clear();
            break;
        }
        // If the last row of the range has been removed, the pass runs to the end of the list.
        const int end = range.second.isValid() ? range.second.row() : Model()->rowCount() - 1;
        for (int i = range.first.row(); i <= end; ++i) {
            const QModelIndex index = Model()->index(i);
            const room_item_info* row = Model()->RoomAt(index);
            if (!row || !roomList_->visualRect(index).isValid())
                continue;
            // Only one-to-one rooms are looked at, as they show one person. Presence is asked for
            // active rooms alone, and once per person even if several ranges contain the row.
            if (row->roomtype != 1 || row->users.size() != 1)
                continue;
            const qint64 member = row->users.first();
            const user_info& user = pool->GetUser(quint64(row->team), quint64(member));
            if (!user.profile_image.isEmpty())
                PixPool::Instance()->RequestProfileThumb(client_, user.profile_image, 80,
                                                         roomList_->viewport());
            if (row->state == 1 && !presence.contains(member))
                presence.append(member);
        }
    }
    if (!presence.isEmpty()) {
        get_user_pcstatus_team_Arg arg;
        arg.teamIndex = SessionState::CurrentTeamId();
        arg.users = presence;
        // The key is the dialog itself, not a pending entry. This works because client_ belongs to
        // the dialog and drops its replies once that is gone.
        client_->get_user_pcstatus_team(arg, this, &RoomListDlg::_get_user_pcstatus_finished_callback);
    }
    rangePassRunning_ = false;
}

void RoomListDlg::_get_user_pcstatus_finished_callback(void* self, get_user_pcstatus_team_Ret* record)
{
    auto* dialog = static_cast<RoomListDlg*>(self);
    if (!TeamPool::instance()->ApplyPresenceReply(*record))
        return;
    dialog->roomList_->viewport()->update();
    Header()->RefreshPresenceViews();
}

// ---------------------------------------------------------------- live room events

void RoomListDlg::SendGetRoom(qint64 room, bool stateEvent)
{
    if (room == 0)
        return;
    // One fetch of a room at a time: what is asked for meanwhile is fetched
    // once after it, so a burst of events costs a fetch per gathering delay,
    // not one per event or per poll answer.
    RoomFetch& fetch = roomFetches_[room];
    (stateEvent ? fetch.stateWaiting : fetch.messageWaiting) = true;
    // Asked only after the flags are set, because StartRoomFetch takes them to learn which kinds
    // of event are waiting. Two message events and a state event that come in before the fetch
    // leave both flags set and are answered by one fetch.
    roomGate_.Ask({ room, 0 });
}

bool RoomListDlg::StartRoomFetch(qint64 room)
{
    // Taking the entry clears the flags. An event that arrives while this fetch is on its way sets
    // new ones and so gets a fetch of its own afterwards.
    const RoomFetch fetch = roomFetches_.take(room);
    const bool message = fetch.messageWaiting;
    const bool state = fetch.stateWaiting;
    get_room_Arg arg;
    arg.room = room;
    PendingReply pending { this, room, nextSerial(), {} };
    pending.stateReply = state;
    void* key = keepPending(pending);
    // A waiting message decides the callback, since only that way alerts the user. If a state
    // event waits too, stateReply makes the same callback do the state part as well. With a state
    // event alone, the quieter state callback is used.
    const bool sent = client_->get_room(arg, key,
                                        message ? &RoomListDlg::_get_room_finished_callback
                                                : &RoomListDlg::_get_room_state_finished_callback);
    if (!sent)
        forgetPending(key);
    return sent;
}

void RoomListDlg::EndRoomFetch(qint64 room)
{
    roomGate_.Done({ room, 0 });
}

// The common first step of both room callbacks. It returns the dialog only for a successful reply
// that is not outdated; in other cases the caller has nothing left to do.
RoomListDlg* RoomListDlg::TakeRoomReply(void* key, const get_room_Ret& record, bool* stateReply)
{
    const PendingReply pending = takePending(key);
    RoomListDlg* dialog = pending.dialog.data();
    if (stateReply)
        *stateReply = pending.stateReply;
    if (!dialog)
        return nullptr;
    // Comes before the checks on the reply: a failed or outdated answer ends the fetch too, and
    // the gate must learn of it to let the next fetch of this room go.
    dialog->EndRoomFetch(pending.room);
    quint64& applied = dialog->appliedRoomSerial_[pending.room];
    // Say the fetches 11 and 12 of one room are answered in reverse. 12 is applied and remembered,
    // then 11 is smaller and is dropped, so it cannot bring back older data.
    if (pending.serial < applied) {
        WriteTraceLog(2, QStringLiteral("RoomListDlg::TakeRoomReply"), "[room:%lld, dropped older reply]",
                      record.arg.room);
        return nullptr;
    }
    // A failure other than "gone" changes nothing, so it does not hide an older success.
    if (record.result == 0 || record.result == 404)
        applied = pending.serial;
    // The room no longer exists for the service, so its window and row go, and null is returned as
    // for other failures.
    if (record.result == 404)
        dialog->RemoveRoom(record.arg.room);
    return record.result == 0 ? dialog : nullptr;
}

void RoomListDlg::OnEventUpdateRoomMsg(const get_events_Ret::Event_Chat* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnEventUpdateRoomMsg"), "[room:%lld, msg:%lld]", e->room,
                  e->msg);
    SendGetRoom(e->room, false);
}

void RoomListDlg::_get_room_finished_callback(void* key, get_room_Ret* record)
{
    bool stateReply = false;
    RoomListDlg* dialog = TakeRoomReply(key, *record, &stateReply);
    if (!dialog)
        return;
    // The state part goes first, so that the row and an open window are up to date before the
    // message part decides on alerts. A room the user has left closes its window here.
    if (stateReply && SessionState::SignedIn())
        dialog->ApplyRoomState(*record);
    QVector<quint64> users { quint64(record->room.user) };
    for (qint64 member : record->room.users)
        users.append(quint64(member));
    TeamPool::LoadContext context;
    context.receiver = dialog;
    const QPointer<RoomListDlg> guard(dialog);
    // The users may arrive later, when the record can no longer be relied on; the lambda keeps its
    // own copy. UpdateRoom waits for them so that names are known when a notification is shown.
    const get_room_Ret reply = *record;
    TeamPool::instance()->LoadUsers(quint64(reply.room.team), users, context,
                                    [guard, reply](TeamPool::LoadContext&) {
                                        if (guard)
                                            guard->UpdateRoom(reply);
                                    });
}

void RoomListDlg::UpdateRoom(const get_room_Ret& reply)
{
    // Checked again here, as the user may have signed out while the members were being loaded.
    if (!SessionState::SignedIn())
        return;
    const room_info& room = reply.room;
    const bool own = room.user == myUserId();
    // Stored before it is read back below, so that the decision to alert follows this reply and
    // not an earlier setting.
    GroupInfoCache::instance()->SetFlag(room.room, room.alert);
    if (room.room != 0) {
        if (!HasRoom(room.room)) {
            Model()->AppendRoom(room_item_info(room));
            Model()->Sort();
        } else {
            room_item_info update(room, ROOM_FIELD_ALL);
            UpdateRoomRow(update);
        }
    }
    UpdateUnreadCounts(room.room);
    const bool alert = GroupInfoCache::instance()->GetFlag(room.room);
    if (ChattingDlg* window = FindChattingDlg(room.room)) {
        // The window gets only the fields named by ROOM_FIELD_CHAT_HEADER, while the row above
        // took the full record.
        room_item_info update(room, ROOM_FIELD_CHAT_HEADER);
        window->ApplyRoomUpdate(update);
        window->RefreshViews();
        // No alert when room.user is the user himself, when the room's alerts are off, or while
        // the emoji picker is open. The notification is held back as well if this window is the
        // active one.
        if (!own && alert && !window->IsEmojiPickerShown()) {
            QApplication::alert(window, 0);
            if (QApplication::activeWindow() != window)
                NotificationCenter::instance()->showMessageNotify(room);
        }
        return;
    }
    if (own || !alert)
        return;
    NotificationCenter::instance()->showMessageNotify(room);
    const room_item_info* row = FindRoomItem(room.room);
    // The listed row is preferred, since it is what the list shows; the reply serves if the room
    // is not listed. The window opens minimized and asks for attention, so it does not take the
    // focus from what the user is doing.
    const room_item_info copy = row ? *row : room_item_info(room);
    if (ChattingDlg* window = OpenChatWindow(copy, true, chat_start_param()))
        QApplication::alert(window, 0);
}

void RoomListDlg::OnEventUpdateReadCount(const get_events_Ret::Event_Chat* e)
{
    if (!e)
        return;
    // That somebody else has read a message does not change this user's unread count, so no fetch
    // is spent on it. Events with the user 0 are let through.
    if (e->user != myUserId() && e->user != 0)
        return;
    // The open window's own confirmation: its answer told the row already.
    if (ChattingDlg* window = FindChattingDlg(e->room); window && window->IsOwnReadEcho(e->user, e->msg))
        return;
    RefetchRoom(e->room);
}

void RoomListDlg::OnEventUpdateRoomState(const get_events_Ret::Event_Chat* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnEventUpdateRoomState"), "[room:%lld, type:%d]", e->room,
                  e->EventType);
    SendGetRoom(e->room, true);
}

// Goes the state way: row, totals and an open window are brought up to date, but this alone causes
// no alert and no notification.
void RoomListDlg::RefetchRoom(qint64 room)
{
    SendGetRoom(room, true);
}

// The row shows only the room's newest message. A change to an older one cannot be seen there, so
// it costs no fetch.
void RoomListDlg::RefetchRoomIfLastMessage(qint64 room, qint64 msg)
{
    const room_item_info* row = FindRoomItem(room);
    if (row && row->msg == msg)
        RefetchRoom(room);
}

void RoomListDlg::_get_room_state_finished_callback(void* key, get_room_Ret* record)
{
    RoomListDlg* dialog = TakeRoomReply(key, *record);
    if (!dialog || !SessionState::SignedIn())
        return;
    dialog->ApplyRoomState(*record);
}

// Takes over the whole record without alerting. A listed room is updated, an unlisted one is
// added, and both ways end in UpdateUnreadCounts, which sorts and counts. The window is served
// last and is closed if the room's state is now 0.
void RoomListDlg::ApplyRoomState(const get_room_Ret& reply)
{
    const room_info& room = reply.room;
    GroupInfoCache::instance()->SetFlag(room.room, room.alert);
    if (HasRoom(room.room)) {
        room_item_info update(room, ROOM_FIELD_ALL);
        UpdateRoomRow(update);
        UpdateUnreadCounts(room.room);
    } else if (room.room != 0) {
        // A room that enters the list counts towards its team's total at once.
        Model()->AppendRoom(room_item_info(room));
        UpdateUnreadCounts(room.room);
    }
    room_item_info row(room);
    UpdateChatWindowRoom(row, true);
}

void RoomListDlg::OnEventUpdateBanishRoom(const get_events_Ret::Event_Chat* e)
{
    if (!e)
        return;
    ChattingDlg* window = FindChattingDlg(e->room);
    if (window && e->tousers.contains(myUserId()) && !window->isMinimized()) {
        // Not inside the event dispatch: its later events may close the
        // window meanwhile. The box comes once the dispatch has returned.
        const QPointer<ChattingDlg> guard(window);
        QTimer::singleShot(0, this, [this, guard] {
            QWidget* parent = guard ? static_cast<QWidget*>(guard.data()) : this;
            MsgBox::Information(parent, applicationName(), tr("Banished from chat room."), QMessageBox::Ok);
            if (guard)
                guard->close();
        });
    }
    // Asked for whether or not the box appears. For a minimized window this is the way it goes:
    // the reply with the state 0 closes it in ApplyRoomState.
    RefetchRoom(e->room);
}

// ---------------------------------------------------------------- messages of closed windows

void RoomListDlg::AdoptSends(Zentroapi* client, const room_item_info& room)
{
    if (!client)
        return;
    WriteTraceLog(1, QStringLiteral("RoomListDlg::AdoptSends"), "[room:%lld, queue:%d]", room.room,
                  client->QueuedMessageCount());
    // The client now belongs to the dialog and so outlives the closing chat window. The static
    // callback relies on this as well: it finds the dialog through the client's parent.
    client->setParent(this);
    // A copy of the room is stored, because the row may be gone from the list by the time the last
    // message is answered.
    handedOverSends_.insert(client, room);
    // In this handler the client is already being destroyed; its pointer serves only as the key to
    // remove. The signal tells a waiting caller that no handed-over messages are left.
    connect(client, &QObject::destroyed, this, [this, client] {
        handedOverSends_.remove(client);
        if (handedOverSends_.isEmpty())
            emit sig_HandedOverSendsDone();
    });
    client->HandOverMessages(client, &RoomListDlg::_handed_over_message_finished_callback);
}

int RoomListDlg::HandedOverSendCount() const
{
    int count = 0;
    // A client whose queue is empty still counts as one. Two clients with 3 and 0 queued messages
    // give 3 + 1 = 4.
    for (auto it = handedOverSends_.cbegin(); it != handedOverSends_.cend(); ++it)
        count += qMax(1, it.key()->QueuedMessageCount()); // one at least is still on its way
    return count;
}

void RoomListDlg::_handed_over_message_finished_callback(void* client, post_message_Ret* record)
{
    auto* sender = static_cast<Zentroapi*>(client);
    if (auto* dialog = qobject_cast<RoomListDlg*>(sender->parent()))
        dialog->OnHandedOverMessageAnswered(sender, *record);
}

void RoomListDlg::OnHandedOverMessageAnswered(Zentroapi* client, const post_message_Ret& record)
{
    // Copied out of the map, since the entry disappears together with the client. The client goes
    // by deleteLater because it is the one making this call.
    const room_item_info room = handedOverSends_.value(client);
    WriteTraceLog(1, QStringLiteral("RoomListDlg::OnHandedOverMessageAnswered"),
                  "[room:%lld, result:%d, msg:%lld]", room.room, record.result, record.msg);
    // Its last message answered, the client goes.
    if (client->QueuedMessageCount() == 0)
        client->deleteLater();
    if (record.result == 0) {
        // A window opened on the room since shows the message with its next page.
        if (ChattingDlg* window = FindChattingDlg(room.room))
            window->RequestRecentMessages(false, false);
        return;
    }
    // Nothing more can go out once the session has ended.
    if (!SessionState::SignedIn() || room.room == 0)
        return;
    // A room the user has left, or that is gone, takes no message: its row
    // is brought up to date instead.
    const room_item_info* row = FindRoomItem(room.room);
    if (record.result == 403 || record.result == 404 || (row && row->state == 0)) {
        RefetchRoom(room.room);
        return;
    }
    // The failure is shown where the message was written: in its room's
    // window, opened again, where it can be sent once more.
    ChattingDlg* window = FindChattingDlg(room.room);
    // The row is taken if the room is listed, otherwise the copy from the hand-over.
    // OpenChatWindow may still return null, and then there is no place to show the failure.
    if (!window)
        window = OpenChatWindow(row ? *row : room, false, chat_start_param());
    if (window)
        window->TakeBackFailedSend(record);
}

// ---------------------------------------------------------------- room actions: menu, pin, rename, leave

void RoomListDlg::SetupContextMenu()
{
    contextMenu_ = new QMenu(this);
    alertAction_ = new QAction(tr("NotificationOff"), this);
    alertAction_->setCheckable(true);
    backupAction_ = new QAction(tr("RoomBackupDlg"), this);
    pinAction_ = new QAction(tr("PinChattingRoomOn"), this);
    renameAction_ = new QAction(tr("Rename chat room"), this);
    exitAction_ = new QAction(tr("ExitChattingRoom"), this);
    // The rooms are those the menu was opened for: a live event may re-sort
    // the list while it is open.
    connect(alertAction_, &QAction::triggered, this, [this] { SetAlertOf(menuRooms_); });
    connect(pinAction_, &QAction::triggered, this, [this] { PinRoomOf(menuRooms_); });
    connect(renameAction_, &QAction::triggered, this, [this] { RenameRoomOf(menuRooms_); });
    connect(exitAction_, &QAction::triggered, this, [this] { ExitRoomsOf(menuRooms_); });
    contextMenu_->addAction(alertAction_);
    contextMenu_->addSeparator();
    connect(backupAction_, &QAction::triggered, this, &RoomListDlg::OnBackupChattingRoom);
    // Only where backups are offered (not in the standard edition); edition 1
    // has a backup of its own.
    const AppConfig* config = AppConfig::instance();
    if (config && config->useBackup && config->customType != 1)
        contextMenu_->addAction(backupAction_);
    contextMenu_->addAction(pinAction_);
    contextMenu_->addAction(renameAction_);
    contextMenu_->addAction(exitAction_);
}

void RoomListDlg::OnRButtonClicked(QPoint globalPt, QModelIndex index)
{
    if (!index.isValid())
        return;
    // The row is taken from the pointer's position; the index passed in serves only to ignore
    // clicks on empty space.
    const room_item_info* row
        = Model()->RoomAt(roomList_->indexAt(roomList_->viewport()->mapFromGlobal(globalPt)));
    if (!row)
        return;
    WriteTraceLog(2, QStringLiteral("RoomListDlg::OnRButtonClicked"), "[room:%lld]", row->room);
    const bool active = row->state == 1;
    const QVector<qint64> selected = SelectedRoomIds();
    // With two or more rooms selected, the menu acts on the selection. With one or none it acts on
    // the room under the pointer, which need not be the selected one.
    menuRooms_ = selected.size() < 2 ? QVector<qint64> { row->room } : selected;
    if (selected.size() < 2) {
        // The entry reads as notifications off, so its check mark is the opposite of the stored
        // flag.
        alertAction_->setChecked(!GroupInfoCache::instance()->GetFlag(row->room));
        alertAction_->setEnabled(active);
        alertAction_->setVisible(true);
        pinAction_->setVisible(true);
        renameAction_->setVisible(true);
        exitAction_->setEnabled(active);
    } else {
        alertAction_->setVisible(false);
        pinAction_->setVisible(false);
        renameAction_->setVisible(false);
        exitAction_->setEnabled(true);
    }
    exitAction_->setVisible(row->roomtype != 0);
    // The texts are set at each opening and not just once in SetupContextMenu, so the menu follows
    // a change of language.
    alertAction_->setText(tr("NotificationOff"));
    backupAction_->setText(tr("RoomBackupDlg"));
    pinAction_->setText(row->pinstate ? tr("PinChattingRoomOff") : tr("PinChattingRoomOn"));
    renameAction_->setText(tr("Rename chat room"));
    const AppConfig* config = AppConfig::instance();
    const bool removes = config && config->exitOneToOneRoom;
    // Where leaving does not remove one-to-one rooms from the list, the entry for such a room
    // speaks of hiding; in other cases it speaks of leaving.
    exitAction_->setText(row->roomtype == 1 && !removes ? tr("HideChattingRoom") : tr("ExitChattingRoom"));
    // At the pointer, moved back on screen near an edge.
    contextMenu_->popup(globalPt);
}

// Runs a nested event loop. Meanwhile the dialog may be destroyed and rows may change, so callers
// hold a QPointer to the dialog and work with ids or copies afterwards.
bool RoomListDlg::AskYesNo(const QString& text)
{
    return MsgBox::QuestionWithButtonTexts(this, applicationName(), text, tr("yes"), tr("no"))
        == QMessageBox::Yes;
}

void RoomListDlg::OnSetAlert()
{
    SetAlertOf(SelectedRoomIds());
}

void RoomListDlg::SetAlertOf(const QVector<qint64>& ids)
{
    QVector<qint64> rooms;
    for (qint64 id : ids) {
        const room_item_info* row = FindRoomItem(id);
        if (row && row->state == 1)
            rooms.append(row->room);
    }
    if (rooms.isEmpty())
        return;
    put_room_Arg arg;
    arg.room = rooms.first();
    // Qt toggles a checkable action before it sends triggered, so isChecked is already the new
    // wish: checked means notifications off and sends alert 0, unchecked sends 1.
    arg.alert = alertAction_->isChecked() ? 0 : 1;
    void* key = keepPending({ this, arg.room, nextSerial(), {} });
    if (!client_->put_room(arg, key, &RoomListDlg::_put_room_alert_finished_callback)) {
        forgetPending(key);
        ShowInfo(tr("An error occurred while communicating with the server."));
    }
}

void RoomListDlg::_put_room_alert_finished_callback(void* key, put_room_Ret* record)
{
    RoomListDlg* dialog = takePending(key).dialog.data();
    if (!dialog || record->result != 0)
        return;
    // The cache follows the service's answer. After a failure it keeps the old value, and the next
    // opening of the menu shows that one again.
    GroupInfoCache::instance()->SetFlag(record->arg.room, record->arg.alert == 1);
    dialog->roomList_->viewport()->update();
    if (ChattingDlg* window = dialog->FindChattingDlg(record->arg.room))
        window->RefreshViews();
}

void RoomListDlg::OnPinChattingRoom()
{
    PinRoomOf(SelectedRoomIds());
}

void RoomListDlg::PinRoomOf(const QVector<qint64>& rooms)
{
    // Acts on exactly one room that is still listed; an empty or longer list does nothing. The
    // request asks for the opposite of the row's present state.
    const room_item_info* row = rooms.size() == 1 ? FindRoomItem(rooms.first()) : nullptr;
    if (!row)
        return;
    put_room_pin_Arg arg;
    arg.room = row->room;
    arg.pin = !row->pinstate;
    void* key = keepPending({ this, arg.room, nextSerial(), {} });
    if (!client_->put_room_pin(arg, key, &RoomListDlg::_put_room_pin_finished_callback))
        forgetPending(key);
}

void RoomListDlg::_put_room_pin_finished_callback(void* key, put_room_pin_Ret* record)
{
    RoomListDlg* dialog = takePending(key).dialog.data();
    const qint64 room = record->arg.room;
    if (!dialog || record->result != 0 || !dialog->HasRoom(room))
        return;
    dialog->Model()->SetPinned(room, record->arg.pin);
    // Pinning can move the row, so the selection is rebuilt from the room id and not from the old
    // index. The current index follows it, which keeps keyboard steps starting at this room.
    dialog->roomList_->clearSelection();
    dialog->SelectRooms({ room });
    const QModelIndexList selected = dialog->roomList_->SelectedIndexes();
    if (selected.size() == 1)
        dialog->roomList_->setCurrentIndex(selected.first());
}

void RoomListDlg::OnRenameRoom()
{
    RenameRoomOf(SelectedRoomIds());
}

void RoomListDlg::RenameRoomOf(const QVector<qint64>& rooms)
{
    const room_item_info* row = rooms.size() == 1 ? FindRoomItem(rooms.first()) : nullptr;
    if (!row)
        return;
    // The editor runs a nested loop: only the id is kept across it.
    const qint64 room = row->room;
    // Taken now, while row is still valid; it serves as the hint and as the starting text of the
    // editor.
    const QString title = RoomMembersText(*row);
    const QPointer<RoomListDlg> self(this);
    QPointer<SimpleTextEditDlg> editor = new SimpleTextEditDlg(this);
    editor->setWindowTitle(tr("Rename chat room"));
    editor->prompt = tr("Please enter a chat room name.");
    editor->placeholder = title;
    editor->SetText(title);
    editor->KeepAs(QStringLiteral("room name"), QJsonObject { { QStringLiteral("room"), double(room) } });
    renameEditor_ = editor;
    const int result = editor->exec();
    // The editor is a child of the dialog. If the dialog went during exec, the editor went with
    // it, and there is nothing left to read or delete.
    if (!self || !editor)
        return;
    const QString text = editor->GetText();
    delete editor;
    // The room may have left the list while the editor was open; then no rename is sent.
    if (result != 0x400 || !HasRoom(room))
        return;
    put_room_Arg arg;
    arg.room = room;
    // Null is "no change"; an emptied field renames to nothing.
    arg.name = text.isNull() ? QStringLiteral("") : text;
    void* key = keepPending({ this, room, nextSerial(), {} });
    if (!client_->put_room(arg, key, &RoomListDlg::_put_room_name_finished_callback))
        forgetPending(key);
}

void RoomListDlg::_put_room_name_finished_callback(void* key, put_room_Ret* record)
{
    RoomListDlg* dialog = takePending(key).dialog.data();
    if (!dialog)
        return;
    if (record->result == 400) {
        dialog->ShowInfo(tr("Invalid input."));
        return;
    }
    if (record->result != 0) {
        dialog->ShowInfo(tr("unknown error."));
        return;
    }
    const qint64 room = record->arg.room;
    // Only the room id and the name are filled in, and the mask names just the name, so the other
    // fields of the row are not overwritten with blanks.
    room_item_info update;
    update.room = room;
    update.name = record->arg.name;
    update.update_mask = ROOM_FIELD_NAME;
    // A second copy for the window, because UpdateRoomRow takes its argument by non-const
    // reference.
    room_item_info forWindow = update;
    dialog->UpdateRoomRow(update);
    dialog->UpdateUnreadCounts(room);
    if (ChattingDlg* window = dialog->FindChattingDlg(room)) {
        window->ApplyRoomUpdate(forWindow);
        window->UpdateTitle();
        window->RefreshViews();
    }
}

QProgressDialog* RoomListDlg::ExitProgress() const
{
    return exitProgress_.data();
}

QVector<qint64> RoomListDlg::PendingExitRooms() const
{
    QVector<qint64> rooms;
    for (const room_item_info& row : pendingExits_)
        rooms.append(row.room);
    return rooms;
}

void RoomListDlg::OnExitChattingRoom()
{
    ExitRoomsOf(SelectedRoomIds());
}

void RoomListDlg::ExitRoomsOf(const QVector<qint64>& rooms)
{
    // A new sequence: the step of an earlier one must not drive it.
    ++exitSequence_;
    // A step of the previous sequence may still be waiting in the timer; together with the cleared
    // list this ends it before the new question is asked.
    exitTimer_->stop();
    pendingExits_.clear();
    for (qint64 room : rooms) {
        const room_item_info* row = FindRoomItem(room);
        // Only active rooms can be left, others in the selection are skipped. The rows are stored
        // as copies, so sorting or removal in the meantime does not touch them.
        if (row && row->state == 1)
            pendingExits_.append(*row);
    }
    const AppConfig* config = AppConfig::instance();
    const QString question = config && config->exitOneToOneRoom
        ? tr("Are you sure you want to remove the selected chat room from the list?")
        : tr("change to the exit room and conversations are not deleted.\nDo you exit the chatting room?");
    const QPointer<RoomListDlg> self(this);
    const bool yes = AskYesNo(question);
    if (!self || !yes)
        return;
    ShowExitProgress();
    RequestMultiDeleteRoom();
}

void RoomListDlg::ShowExitProgress()
{
    // A single room needs no progress box, and a box that is already up is not doubled.
    if (pendingExits_.size() < 2 || exitProgress_)
        return;
    auto* box = new QProgressDialog(this);
    box->setRange(0, pendingExits_.size());
    box->setValue(0);
    box->setWindowTitle(tr("ExitChattingRoom"));
    box->setCancelButtonText(tr("Cancel"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    // QProgressDialog would otherwise reset and hide itself on reaching the maximum. Here the
    // delete callback and the Cancel handler decide when it closes.
    box->setAutoClose(false);
    box->setAutoReset(false);
    box->setWindowFlags(box->windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowCloseButtonHint);
    // Whatever makes the box go also ends the sequence. After the last room the list is empty
    // anyway and this changes nothing.
    connect(box, &QObject::destroyed, this, [this] {
        pendingExits_.clear();
        exitTimer_->stop();
        exitProgress_ = nullptr;
    });
    // Cancel ends the sequence: the rooms still pending stay.
    connect(box, &QProgressDialog::canceled, box, [this, box] {
        pendingExits_.clear();
        exitTimer_->stop();
        box->close();
    });
    exitProgress_ = box;
    box->show();
}

void RoomListDlg::RequestMultiDeleteRoom()
{
    if (pendingExits_.isEmpty())
        return;
    // Sends one room per call. The reply starts the timer, and the timer calls this again, so two
    // rooms of a sequence are not requested at the same time.
    const room_item_info row = pendingExits_.takeFirst();
    const AppConfig* config = AppConfig::instance();
    delete_room_Arg arg;
    arg.room = row.room;
    const QString title = RoomMembersText(row);
    if (!title.isEmpty())
        arg.name = title;
    // 1 asks for the room to be removed altogether, 0 only to be left. The reply carries the flag
    // back, and the callback acts on that value and not on the config of the moment.
    arg.deleteFlag = config && config->exitOneToOneRoom ? 1 : 0;
    void* key = keepPending({ this, row.room, nextSerial(), {}, exitSequence_ });
    if (!client_->delete_room(arg, key, &RoomListDlg::_delete_room_finished_callback)) {
        forgetPending(key);
        ShowInfo(tr("An error occurred while communicating with the server."));
    }
}

void RoomListDlg::_delete_room_finished_callback(void* key, delete_room_Ret* record)
{
    const PendingReply pending = takePending(key);
    RoomListDlg* dialog = pending.dialog.data();
    WriteTraceLog(1, QStringLiteral("RoomListDlg::_delete_room_finished_callback"), "[result:%d, room:%lld]",
                  record->result, record->arg.room);
    if (!dialog)
        return;
    if (record->result != 0) {
        dialog->ShowInfo(tr("Unknown error has occurred."));
        return;
    }
    // A removed room disappears from the list at once. A room that was only left stays a row, and
    // a fetch brings its new state.
    if (record->arg.deleteFlag == 1)
        dialog->RemoveRoom(record->arg.room);
    else
        dialog->RefetchRoom(record->arg.room);
    // The reply of an earlier sequence leaves the current one alone.
    if (pending.sequence != dialog->exitSequence_)
        return;
    // With three rooms the maximum is 3. After the first answer two are pending and the value
    // becomes 3 - 2 = 1; after the last it is 3 - 0 = 3 and the box closes.
    if (QProgressDialog* box = dialog->exitProgress_) {
        box->setValue(box->maximum() - dialog->pendingExits_.size());
        if (dialog->pendingExits_.isEmpty())
            box->close();
    }
    if (!dialog->pendingExits_.isEmpty())
        dialog->exitTimer_->start(dialog->exitStepMs);
}

// ---------------------------------------------------------------- room actions: drops, new chat, transfer
// report

void RoomListDlg::OnDropFile(qint64 room, QList<QUrl>& urls)
{
    const room_item_info* row = room == 0 ? nullptr : FindRoomItem(room);
    if (!row)
        return;
    // The question runs a nested loop: the id and the files are kept, the row is found again after.
    chat_start_param param;
    // Only local files are taken; links and other addresses in the drop are ignored, and a drop
    // with nothing else in it asks no question.
    for (const QUrl& url : urls) {
        if (url.isLocalFile())
            param.files.append(url.toLocalFile());
    }
    if (param.files.isEmpty())
        return;
    const QPointer<RoomListDlg> self(this);
    const bool yes = AskYesNo(tr("Are you sure you want to send the file to %0?")
                                  .replace(QLatin1String("%0"), RoomMembersText(*row)));
    if (!self || !yes)
        return;
    const room_item_info* again = FindRoomItem(room);
    if (!again)
        return;
    const room_item_info copy = *again;
    OpenChatWindow(copy, false, param);
}

void RoomListDlg::PickUsersAndStartChatting()
{
    const qint64 team = SessionState::CurrentTeamId();
    const QPointer<RoomListDlg> self(this);
    QPointer<JoinOtherDlg> picker = new JoinOtherDlg(team, this);
    picker->setWindowTitle(tr("Select JoinPeoples"));
    picker->setWindowModality(Qt::WindowModal);
    picker->setModal(true);
    const int result = picker->exec();
    // The picker is a child of the dialog, so either guard can be null after exec. Its choice is
    // read before it is deleted, and used only if it was confirmed with ApplyResult.
    if (!self || !picker)
        return;
    QVector<quint64> picked;
    picker->GetJoinUsers(picked);
    delete picker;
    if (result != JoinOtherDlg::ApplyResult)
        return;
    QVector<qint64> users;
    for (quint64 id : qAsConst(picked))
        users.append(qint64(id));
    // Room 0 stands for no known room: StartChatting first looks for a group with these members
    // and otherwise asks for a new one.
    StartChatting(team, 0, users, chat_start_param());
}

// Untranslated, a report reads "[FileSend] complete (Ann -> Bob)", then a rule, the file lines and
// a closing rule. The closing rule is appended without a line break of its own, so files has to
// end with one for the rule to stand on its own line.
QString RoomListDlg::FileTransferReportText(const QString& me, const QString& peer, const QString& files)
{
    const QString rule = QStringLiteral("========================");
    QString text = QStringLiteral("%1 %2").arg(tr("[FileSend]"), tr("complete"));
    text += QStringLiteral(" (%1 -> %2)").arg(me, peer);
    text += QLatin1Char('\n') + rule;
    if (!files.isEmpty())
        text += QLatin1Char('\n') + files;
    text += rule;
    return text;
}

void RoomListDlg::PostFileTransferReport(int result, qint64 room, const QString& peer, const QString& files)
{
    const room_item_info* row = room == 0 ? nullptr : FindRoomItem(room);
    // Only the result 1 is reported, and only to a room that is listed; other outcomes leave no
    // message.
    if (!row || result != 1)
        return;
    const QString me = TeamPool::instance()->GetUserName(quint64(row->team), quint64(myUserId()));
    post_message_Arg arg;
    arg.room = room;
    arg.type = 1;
    arg.content = FileTransferReportText(me, peer, files);
    void* key = keepPending({ this, room, nextSerial(), {} });
    if (!client_->post_message(arg, key, &RoomListDlg::_post_report_finished_callback))
        forgetPending(key);
}

void RoomListDlg::_post_report_finished_callback(void* key, post_message_Ret* record)
{
    const PendingReply pending = takePending(key);
    RoomListDlg* dialog = pending.dialog.data();
    if (!dialog || record->result != 0)
        return;
    // An open window fetches its newest messages and so shows the report. Without one, the row is
    // brought up to date.
    if (ChattingDlg* window = dialog->FindChattingDlg(pending.room))
        window->RequestRecentMessages(true, false);
    else
        dialog->RefetchRoom(pending.room);
}

// ---------------------------------------------------------------- Room search

namespace {

// Pinned, own, active, one-to-one, newest first; an unstable sort, so the
// first three keys only split groups (two pinned rooms are equal).
bool searchOrderLess(const room_info& a, const room_info& b)
{
    // A key decides only where the two rooms differ in it. For two pinned rooms this gives false
    // in both directions, so they count as equal, which std::sort needs to work properly.
    if (a.pinstate || b.pinstate)
        return a.pinstate && !b.pinstate;
    const bool ownA = a.roomtype == 0;
    const bool ownB = b.roomtype == 0;
    if (ownA || ownB)
        return ownA && !ownB;
    const bool activeA = a.state == 1;
    const bool activeB = b.state == 1;
    if (activeA != activeB)
        return activeA;
    const bool directA = a.roomtype == 1;
    const bool directB = b.roomtype == 1;
    if (directA != directB)
        return directA;
    // Reached only by two rooms that are unpinned, not own, and alike in activity and in being
    // one-to-one or not. Created values of 100 and 200 put the 200 first.
    return quint64(a.created) > quint64(b.created);
}

} // namespace

void RoomListDlg::SetupRoomSearch()
{
    SetLineEditStyle(searchEdit_, QColor(242, 242, 242), 10, 5, 30, 5, QColor());
    SetWidgetFont(searchEdit_, 9, false, true);
    searchField_ = new QuickChatSearchField(searchEdit_);
    searchList_ = new QuickChatListWidget(this);
    searchList_->setObjectName(QStringLiteral("searchList_"));
    searchList_->profileClickEnabled = true;
    // Opaque, so that showing, resizing or repainting it paints no room
    // row of the list beneath.
    searchList_->setAutoFillBackground(true);
    searchList_->hide();
    connect(searchEdit_, &QLineEdit::textChanged, this, &RoomListDlg::OnSearchEditTextChanged);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &RoomListDlg::OnSearchEditReturnPressed);
    connect(searchList_, &ScrollListWidget::sig_scrollStop, this, &RoomListDlg::OnSearchListScrollStop);
    connect(searchList_, &QuickChatListWidget::sig_ReturnPressed, this,
            &RoomListDlg::OnSearchListItemSelected);
    connect(searchList_, &QListWidget::itemDoubleClicked, this, &RoomListDlg::OnSearchListItemSelected);
    connect(searchList_, &QuickChatListWidget::sig_ProfileClicked, this,
            &RoomListDlg::OnSearchListItemProfileClicked);
    // Installed after searchField_ and searchList_ exist, because FilterRoomSearchEvent uses both
    // from the first event on.
    searchEdit_->installEventFilter(this);
    searchList_->installEventFilter(this);
}

QRect RoomListDlg::SearchClearIconRect() const
{
    return searchField_->ClearIconRect();
}

void RoomListDlg::hideEvent(QHideEvent* event)
{
    searchList_->hide();
    QWidget::hideEvent(event);
}

void RoomListDlg::SearchRooms(const QString& text, QVector<room_info>& results) const
{
    UserConfig* config = UserConfig::instance();
    // Without a config, rooms the user has left take part in the search.
    const bool showLeft = !config || config->GetShowExitRoom();
    const RoomListModel* model = Model();
    const QVector<room_item_info>& rows = model->Rows();
    QVector<int> hits;
    // Gathers the row numbers of the hits, sorts them and appends the records to results. What
    // results already holds stays in front, so callers pass an empty vector to get just the hits.
    for (int i = 0; i < rows.size(); ++i) {
        const room_item_info& row = rows.at(i);
        // Rows of other teams and hidden rows have no place in the view.
        if (!RoomListItemDelegate::RowShown(row, showLeft))
            continue;
        bool match = false;
        if (row.name.isEmpty() && row.roomtype != 0 && !row.users.isEmpty()) {
            // The title of an unnamed room is the head of its all-members
            // text, cut with "...": only a text with a dot can match the
            // title alone. This runs on every keystroke.
            match = searchTexts_.AllMembersText(row).contains(text, Qt::CaseInsensitive)
                || (text.contains(QLatin1Char('.'))
                    && ::RoomMembersText(row, nullptr).contains(text, Qt::CaseInsensitive));
        } else {
            match = ::RoomMembersText(row, nullptr).contains(text, Qt::CaseInsensitive)
                || searchTexts_.AllMembersText(row).contains(text, Qt::CaseInsensitive);
        }
        // The own room can also be found by the user's own name in that team. This comparison
        // minds upper and lower case, unlike those above.
        if (!match && row.roomtype == 0)
            match = Header()->FindMyTeamUser(row.team).name.contains(text, Qt::CaseSensitive);
        if (match)
            hits.append(i);
    }
    // Sorted as row numbers: the records are copied once, at the end.
    std::sort(hits.begin(), hits.end(),
              [&rows](int a, int b) { return searchOrderLess(rows.at(a), rows.at(b)); });
    results.reserve(results.size() + hits.size());
    for (int i : qAsConst(hits))
        results.append(rows.at(i));
}

void RoomListDlg::ShowSearchResults(const QString& text)
{
    if (text.isEmpty()) {
        searchList_->hide();
        return;
    }
    QVector<room_info> found;
    SearchRooms(text, found);
    // The old items go even when nothing is found, so that no outdated hit is left in the hidden
    // list.
    searchList_->clear();
    if (found.isEmpty()) {
        searchList_->hide();
        return;
    }
    searchList_->scrollToTop();
    for (const room_info& room : qAsConst(found))
        searchList_->AddRoomItem(room);
    searchList_->show();
    searchList_->raise();
    // Selecting the first hit lets Enter in the field open it straight away, as
    // OnSearchEditReturnPressed needs exactly one selected item.
    searchList_->setCurrentRow(0);
    // The field lies inside searchWidget_ but the list is a child of the dialog, so the position
    // is translated. The list ends up directly below the field and as wide as it.
    searchList_->move(searchEdit_->mapTo(this, QPoint(0, searchEdit_->height())));
    searchList_->resize(searchEdit_->width(), searchList_->ContentHeight(this));
    searchList_->StartVisibleRowsTimer();
}

void RoomListDlg::OnSearchEditTextChanged(const QString& text)
{
    if (text.isEmpty())
        searchList_->hide();
    else
        ShowSearchResults(text);
}

void RoomListDlg::OnSearchEditReturnPressed()
{
    // Opening a room can show a message box with an event loop of its own. A second Enter arriving
    // meanwhile is ignored, and the rollback clears the flag on whichever return is taken.
    if (searchReturnRunning_)
        return;
    QScopedValueRollback<bool> running(searchReturnRunning_, true);
    const QString text = searchEdit_->text();
    if (text.isEmpty())
        return;
    // Enter has two uses: with the results showing it opens the selected hit, with them hidden,
    // for example after a resize, it searches for the same text again.
    if (searchList_->isVisible()) {
        const QList<QListWidgetItem*> selected = searchList_->selectedItems();
        if (selected.size() == 1)
            emit searchList_->sig_ReturnPressed(selected.constFirst());
        return;
    }
    ShowSearchResults(text);
}

void RoomListDlg::OnSearchListItemSelected(QListWidgetItem* item)
{
    const QuickChatListItem* row = QuickChatListItem::From(item);
    if (!row || row->kind != QuickChatListItem::Room)
        return;
    // The id is copied out first and the index looked up by it: the item belongs to the list, and
    // the room may have gone since the search.
    const qint64 room = row->room.room;
    searchList_->hide();
    const QModelIndex index = Model()->IndexOfRoom(room);
    if (!index.isValid())
        return;
    OnRoomListDoubleClick(index);
    if (Header()->MainWindowExists())
        Header()->GAnalyticsSendEvent(QStringLiteral("05_Search"), QStringLiteral("0501_Search"),
                                      QStringLiteral("050102_Conversations"));
}

void RoomListDlg::OnSearchListItemProfileClicked(qint64 team, qint64 user, qint64 third)
{
    Header()->ShowProfile(this, team, user, third);
}

void RoomListDlg::OnSearchListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    // Queued like the ranges in OnScrollVisibleUser: a call that comes in during the pass only
    // adds its range, and the running loop takes it up.
    searchRanges_.append({ QPersistentModelIndex(first), QPersistentModelIndex(last) });
    if (searchRangePassRunning_)
        return;
    QScopedValueRollback<bool> running(searchRangePassRunning_, true);
    TeamPool* pool = TeamPool::instance();
    while (!searchRanges_.isEmpty()) {
        const Range range = searchRanges_.takeFirst();
        if (!range.first.isValid())
            break;
        const int end = range.second.isValid() ? range.second.row() : searchList_->count() - 1;
        for (int i = range.first.row(); i <= end; ++i) {
            // Group and own rooms have no person's picture: go on past them.
            const QuickChatListItem* row = QuickChatListItem::From(searchList_->item(i));
            if (!row || !row->HasProfilePicture())
                continue;
            const qint64 team = row->kind == QuickChatListItem::Room ? row->room.team : row->user.teamIndex;
            // A room hit shows its first member, a person hit the person. Taking first() relies on
            // the HasProfilePicture check above, which passes over rooms without a person's
            // picture.
            const qint64 member
                = row->kind == QuickChatListItem::Room ? row->room.users.first() : row->user.index;
            const user_info& user = pool->GetUser(quint64(team), quint64(member));
            if (!user.profile_image.isEmpty())
                PixPool::Instance()->RequestProfileThumb(client_, user.profile_image, 80,
                                                         searchList_->viewport());
        }
    }
}

bool RoomListDlg::FilterRoomSearchEvent(QObject* watched, QEvent* event)
{
    if (watched == searchList_) {
        // The list closes when its window loses activation. Other events of the list pass through
        // untouched.
        if (event->type() != QEvent::WindowDeactivate)
            return false;
        searchList_->hide();
        return true;
    }
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down)
            return false;
        event->ignore();
        // The arrow keys move the focus from the field into the results, or into the room list
        // when no results show. The key is posted to the new target as a new event and is handled
        // after the focus has moved.
        QWidget* target = searchList_->isVisible() ? static_cast<QWidget*>(searchList_) : roomList_;
        searchEdit_->clearFocus();
        target->setFocus(Qt::OtherFocusReason);
        // Down into the results lands on the hit already selected (the
        // first, after a search): passed on, it would skip that one.
        if (target != searchList_ || key->key() != Qt::Key_Down || !searchList_->currentItem())
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
        return false;
    }
    case QEvent::InputMethod: {
        // The field sees the event first, so that PreeditText below already holds the current
        // composition. With "ab" in the field and "c" being composed, the search runs for "abc".
        // Returning false lets the edit handle the input as well.
        searchField_->Filter(event, {});
        auto* input = static_cast<QInputMethodEvent*>(event);
        const QString preedit = searchField_->PreeditText();
        // Results follow a composition before it is committed.
        if ((!searchEdit_->text().isEmpty() || !preedit.isEmpty()) && !input->attributes().isEmpty())
            ShowSearchResults(searchEdit_->text() + preedit);
        return false;
    }
    default:
        return searchField_->Filter(event, { tr("Room Name search") });
    }
}

// ---------------------------------------------------------------- room backup

void RoomListDlg::OnBackupChattingRoom()
{
    QVector<room_item_info> rooms;
    for (const QModelIndex& index : roomList_->SelectedIndexes()) {
        // The rows are copied before the question, since a live event may re-sort or remove them
        // while it is open.
        if (const room_item_info* row = Model()->RoomAt(index))
            rooms.append(*row);
    }
    if (rooms.isEmpty())
        return;
    const QPointer<RoomListDlg> self(this);
    const bool yes = AskYesNo(tr("Are you sure you want to back up the selected chat rooms?"));
    if (!self || !yes)
        return;
    BackupRooms(this, rooms);
}

QWidget* RoomListDlg::BackupDialog() const
{
    return backupDlg_;
}

// With customType 1 the backup is made by a dialog that takes the first room only; otherwise the
// chosen rooms go together into a folder the user picks.
void RoomListDlg::BackupRooms(QWidget* parent, const QVector<room_item_info>& rooms)
{
    const AppConfig* config = AppConfig::instance();
    if (config && config->customType == 1)
        StartPeriodBackup(parent, rooms);
    else
        StartRoomBackup(parent, rooms);
}

QDialog* RoomListDlg::PeriodBackupDialog() const
{
    return periodDlg_;
}

void RoomListDlg::StartPeriodBackup(QWidget* parent, const QVector<room_item_info>& rooms)
{
    if (!parent || rooms.isEmpty())
        return;
    // Asked for again from the same parent, the open backup dialog just comes to the front. From
    // another parent it first has to give way, which the user must confirm.
    if (periodDlg_ && periodDlg_->parentWidget() == parent) {
        periodDlg_->raise();
        periodDlg_->activateWindow();
        return;
    }
    if (periodDlg_) {
        const QPointer<RoomListDlg> self(this);
        const QPointer<QWidget> owner(parent);
        const bool yes = AskYesNo(tr("Chat room backup cannot be performed simultaneously.\nAre you sure you want "
                                     "to stop the existing backup?"));
        // The question may have outlived the dialog or the widget that asked for the backup, and
        // both are needed below.
        if (!self || !owner || !yes)
            return;
        // Looked at again because the old backup may have ended while the question was open. It is
        // hidden at once but deleted later, and the member is cleared so that the new dialog can
        // take its place.
        if (periodDlg_) {
            periodDlg_->hide();
            periodDlg_->deleteLater();
            periodDlg_ = nullptr;
        }
    }
    periodDlg_ = Header()->ShowChattingBackupDlg(parent, rooms.first());
}

void RoomListDlg::StartRoomBackup(QWidget* parent, const QVector<room_item_info>& rooms)
{
    if (!parent || rooms.isEmpty())
        return;
    // One backup at a time: a second request shows the running one, restored if minimized,
    // otherwise raised and marked for attention.
    if (backupDlg_) {
        if (backupDlg_->isMinimized()) {
            backupDlg_->showNormal();
        } else {
            backupDlg_->raise();
            backupDlg_->activateWindow();
            QApplication::alert(backupDlg_);
        }
        return;
    }
    const QPointer<QWidget> owner(parent);
    QString folder;
    // Choosing a folder can take any length of time, so the parent is checked once more before the
    // backup dialog is made for it. Cancelling the choice ends here.
    if (!SelectTargetDirectory(parent, &folder) || !owner)
        return;
    backupDlg_ = Header()->ShowBackupRoomDlg(parent, rooms, folder);
}

QDialog* RoomListDlg::RenameEditor() const
{
    return renameEditor_.data();
}
