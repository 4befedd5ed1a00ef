#include "app/HeaderLink.h"

#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"

namespace {

struct Installed
{
    HeaderLink* program = nullptr;
    HeaderLink::Finder finder;
};

Installed& installed()
{
    static Installed links;
    return links;
}

} // namespace

HeaderLink::~HeaderLink() = default;

void HeaderLink::Install(HeaderLink* program, const Finder& finder)
{
    installed().program = program;
    installed().finder = finder;
}

HeaderLink* HeaderLink::Of(const QWidget* widget)
{
    return installed().finder && widget ? installed().finder(widget) : nullptr;
}

HeaderLink* HeaderLink::OfOrProgram(const QWidget* widget)
{
    HeaderLink* laidIn = Of(widget);
    return laidIn ? laidIn : Header();
}

HeaderLink* Header()
{
    static HeaderLink none;
    return installed().program ? installed().program : &none;
}

qint64 HeaderLink::MyUserId() const
{
    return 0;
}

bool HeaderLink::IsMyUserId(qint64 user) const
{
    return user != 0 && user == MyUserId();
}

user_info HeaderLink::FindMyTeamUser(qint64) const
{
    return user_info();
}

const QVector<user_info>* HeaderLink::MyUserRecords() const
{
    return nullptr;
}

const user_extra* HeaderLink::MyProfileInfo() const
{
    return nullptr;
}

void HeaderLink::RequestMyUser() { }
void HeaderLink::ShowProfile(QWidget*, qint64, qint64, qint64) { }
void HeaderLink::ShowNewNote(qint64, const QVector<qint64>&, const QVector<qint64>&, const QVector<qint64>&,
                             int, const note_info*)
{
}

NoteBoxDlg* HeaderLink::GetNoteBoxDlg() const
{
    return nullptr;
}

qint64 HeaderLink::ShowNote(qint64)
{
    return 0;
}

void HeaderLink::ShowFeedDetail(qint64, qint64, bool) { }
void HeaderLink::ShowFeedPage(qint64, qint64, bool) { }
void HeaderLink::ShowPersonalFeed(qint64, qint64) { }

void HeaderLink::ShowProfileEdit(qint64) { }

bool HeaderLink::SelectImageFiles(QWidget*, QString*)
{
    return false;
}
void HeaderLink::ShowGroupFeed(qint64, qint64) { }
void HeaderLink::ShowNewGroupFeedDlg(qint64) { }
void HeaderLink::ToggleFeedGroupStar(const feedgroups_info*) { }
void HeaderLink::ShowFeedGroupOrdering(const feedgroups_info*) { }
void HeaderLink::RequestMediaFeeds(qint64, qint64, qint64) { }
void HeaderLink::RefreshFeedPanes(qint64) { }
void HeaderLink::OpenNewFeedDialog() { }

QDialog* HeaderLink::ShowLongMsgView(QWidget*, const QString&, const QString&, const QString&, qint64, qint64,
                                     qint64, qint64, const QColor&)
{
    return nullptr;
}

QDialog* HeaderLink::ShowNewScheduleDlg(QWidget*, qint64, const schedule_info&, bool)
{
    return nullptr;
}

QDialog* HeaderLink::ShowNewTodoDlg(QWidget*, qint64, const todo_info&, bool)
{
    return nullptr;
}

QDialog* HeaderLink::ShowChattingBackupDlg(QWidget*, const room_info&)
{
    return nullptr;
}

QWidget* HeaderLink::ShowBackupRoomDlg(QWidget*, const QVector<room_item_info>&, const QString&)
{
    return nullptr;
}

QWidget* HeaderLink::ShowBackupFeedDlg(QWidget*, qint64, const QString&)
{
    return nullptr;
}

QWidget* HeaderLink::ShowBackupNoteDlg(QWidget*, qint64, const QString&, const QString&)
{
    return nullptr;
}

int HeaderLink::ShowScheduleDetail(qint64, qint64, const QDate&)
{
    return 0;
}

int HeaderLink::ShowTodo(qint64, qint64)
{
    return 0;
}

int HeaderLink::ShowVote(const vote_info&)
{
    return 0;
}

void HeaderLink::OpenVoteBox(qint64) { }

QDialog* HeaderLink::NewVoteEditor(qint64, QObject*, const std::function<void(const vote_info&)>&)
{
    return nullptr;
}

void HeaderLink::SetVoteEditorData(QDialog*, const vote_info&) { }
void HeaderLink::CloseVoteEditor(QDialog*) { }
void HeaderLink::OnVoteChanged(qint64, qint64) { }
void HeaderLink::RefreshVoteBox(qint64, qint64) { }
void HeaderLink::CloseVoteRemindNotify(qint64) { }
void HeaderLink::RefreshFeedDetail(qint64) { }
void HeaderLink::SetMessageVoteEnded(qint64, qint64) { }
void HeaderLink::SetMessageVoteDeleted(qint64, qint64) { }
void HeaderLink::ReloadNote(qint64) { }
void HeaderLink::ShowTodoBox(qint64) { }
void HeaderLink::CloseTodoRemindNotify(qint64) { }
void HeaderLink::RemoveTodoRemind(qint64, qint64) { }
void HeaderLink::ShowScheduleDlg(qint64) { }
void HeaderLink::OnScheduleCreated(const schedule_info&) { }
void HeaderLink::OnScheduleSaved(const schedule_info&) { }
void HeaderLink::OnScheduleDeleted(const schedule_info&) { }
void HeaderLink::CloseScheduleDetail(qint64) { }
void HeaderLink::OnEventSchedule(const get_events_Ret::Event_Schedule&) { }
void HeaderLink::RequestScheduleNews(qint64) { }
void HeaderLink::OnTodoEvent(const get_events_Ret::Event_Todo&) { }
void HeaderLink::UpdateTodoBoxItem(const todo_info&) { }
void HeaderLink::RequestTodoNews(qint64) { }
void HeaderLink::RequestNoteNews(qint64) { }
void HeaderLink::OpenChatRoom(qint64, qint64, qint64) { }
void HeaderLink::ShowStorageFileView(qint64, qint64, qint64, const QString&) { }
void HeaderLink::ShowFeedGroupUserDlg(const feedgroup_info&) { }
void HeaderLink::RefreshGroupFeedWidget() { }
void HeaderLink::ToggleGroupFeedSubscription(QWidget*, qint64, qint64, bool, const QString&) { }
void HeaderLink::UpdateFeedGroup(const feedgroups_info&) { }
void HeaderLink::SetFeedGroupNewCount(qint64, int) { }
void HeaderLink::RemoveFeedGroup(qint64, qint64, bool) { }
bool HeaderLink::GetFeedGroupRecord(qint64, feedgroups_info&) const { return false; }
void HeaderLink::UpdateGroupName(qint64, const QString&) { }
void HeaderLink::OnPublicGroupQuit(qint64, qint64, bool, int, int) { }
void HeaderLink::RequestFrozenFeedGroups() { }
void HeaderLink::RequestFeedGroupInfo(qint64) { }
void HeaderLink::ShowNewsFeed(bool) { }
void HeaderLink::ShowSearch(bool, const QString&, qint64) { }
void HeaderLink::CloseSearchWindow() { }
void HeaderLink::ShowDebugDlg() { }
void HeaderLink::StartChattingWithUsers(qint64, const QVector<qint64>&, const chat_start_param&) { }

void HeaderLink::EnsureHeader() { }

RoomListDlg* HeaderLink::GetRoomListDlg() const
{
    return nullptr;
}

qint64 HeaderLink::FindPrivateRoom(qint64, qint64) const
{
    return 0;
}

void HeaderLink::OpenRoomById(qint64, qint64, const chat_start_param&) { }

QWidget* HeaderLink::GetChangeViewWidget() const
{
    return nullptr;
}

void HeaderLink::RepaintViews() { }
void HeaderLink::RefreshUserViews() { }
void HeaderLink::RefreshOpenProfiles() { }
void HeaderLink::UpdateRoomBadge() { }

QString HeaderLink::UserDisplayText(const get_feed_summary_Ret&) const
{
    return QString();
}

QString HeaderLink::UserDetailText(const user_info&) const
{
    return QString();
}

qint64 HeaderLink::PopFeedHistory(qint64)
{
    return 0;
}

FeedDetailView* HeaderLink::GetFeedDetailView() const
{
    return nullptr;
}

void HeaderLink::HideFeedDetailView() { }
void HeaderLink::RequestFeedGroups(qint64) { }
void HeaderLink::OnNoticeAction() { }
void HeaderLink::OnSupportAction() { }
void HeaderLink::OnHomePageAction() { }
void HeaderLink::OnVersionAction() { }
void HeaderLink::OnLogOutAction() { }
void HeaderLink::ShowUserShortcut(qint64, const QString&, const QString&, const QPoint&) { }
void HeaderLink::ShowUrlShortcuts(const QPoint&) { }
int HeaderLink::NoticeNewCount() const
{
    return 0;
}
void HeaderLink::RequestNoticeCount() { }
void HeaderLink::ShowArimiWidgetAt(const QPoint&) { }

QWidget* HeaderLink::FindChattingDlg(qint64) const
{
    return nullptr;
}
void HeaderLink::SendWithExtras(qint64, const QString&, const extras_info&) { }

QMetaObject::Connection HeaderLink::OnLogin(QObject*, const std::function<void()>&)
{
    return QMetaObject::Connection();
}

QMetaObject::Connection HeaderLink::OnLogout(QObject*, const std::function<void()>&)
{
    return QMetaObject::Connection();
}

QMetaObject::Connection HeaderLink::OnClose(QObject*, const std::function<void()>&)
{
    return QMetaObject::Connection();
}

QMetaObject::Connection HeaderLink::OnProfileChanged(QObject*,
                                                     const std::function<void(const QVector<user_info>&)>&)
{
    return QMetaObject::Connection();
}

QMetaObject::Connection HeaderLink::OnThemeChanged(QObject*, const std::function<void()>&)
{
    return QMetaObject::Connection();
}

void HeaderLink::EmitProfileChanged(const QVector<user_info>&) { }

bool HeaderLink::MainWindowExists() const
{
    return false;
}

void HeaderLink::PostLogOut(int) { }

bool HeaderLink::CheckConnection(const QString&, quint16)
{
    return false;
}

void HeaderLink::CheckLockPassword(const QString&, bool) { }
void HeaderLink::EndAppLock() { }
void HeaderLink::ShowLockScreen() { }
void HeaderLink::ShowTrayMessage(const QString&, const QString&) { }
void HeaderLink::OnTrayShowMainAction() { }

bool HeaderLink::HandleCommandUrl()
{
    return false;
}

void HeaderLink::GAnalyticsSendEvent(const QString&, const QString&, const QString&, const QVariantMap&) { }
void HeaderLink::GAnalyticsSendScreen(const QString&, const QVariantMap&) { }
void HeaderLink::OnUpdateNewsCount() { }
void HeaderLink::RefreshPresenceViews() { }
void HeaderLink::RequestFeedNews(qint64) { }
void HeaderLink::OpenMyPageWithSso(qint64) { }
void HeaderLink::ShowVoteBox(qint64) { }

NotifyWidget* HeaderLink::GetNotifyWidget() const
{
    return nullptr;
}

QMetaObject::Connection HeaderLink::OnAppUnLock(QObject*, const std::function<void()>&)
{
    return QMetaObject::Connection();
}

void HeaderLink::RelayoutFeedLists() { }
void HeaderLink::UpdateMenuActions() { }
void HeaderLink::EmitThemeChanged() { }
void HeaderLink::RetranslateTrayMenu() { }
void HeaderLink::SetAwayThreshold(qint64) { }
void HeaderLink::RequestUserAlert() { }
void HeaderLink::RefreshRoomRows() { }
void HeaderLink::RepaintDepartmentTree() { }
void HeaderLink::ReloadDepartmentTree(qint64) { }
void HeaderLink::SaveDepartmentFavorites(bool) { }

int HeaderLink::ExecSimplePasswordEditDlg(QWidget*, QString*)
{
    return 0x400000; // Cancel: no dialog ran
}

// ---- the organisation panel and the room list

bool HeaderLink::CollectDepartmentFavorites(QVector<tree_item_info>*) const
{
    return false;
}

bool HeaderLink::CreateRoom(qint64, const QVector<qint64>&, const QString&, const chat_start_param&)
{
    return false;
}

bool HeaderLink::ForwardFilesToRoom(qint64, const QVector<file_info>&)
{
    return false;
}

void HeaderLink::CollectFeedGroups(QVector<feedgroups_info>&) const { }

QVector<room_info> HeaderLink::CollectRooms(qint64) const
{
    return {};
}

QPixmap HeaderLink::FeedGroupCover(qint64, int, QWidget*)
{
    return QPixmap();
}

QString HeaderLink::FeedGroupName(qint64) const
{
    return QString();
}

QPixmap HeaderLink::RoomIcon(qint64, int, QWidget*)
{
    return QPixmap();
}

QString HeaderLink::RoomName(qint64) const
{
    return QString();
}
