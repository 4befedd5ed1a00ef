#include "main/HeadWidget.h"

#include "api/ResponseEventThread.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/VersionDlg.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "common/DebugDlg.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/EdgeConfig.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/MainWindow.h"
#include "notify/ArimiWidget.h"
#include "notify/NotifyWidget.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QPointer<HeadWidget> theHeader;
}

HeadWidget* HeadWidget::instance()
{
    if (!theHeader)
        theHeader = new HeadWidget;
    return theHeader;
}

HeadWidget::HeadWidget(QWidget* parent) : QWidget(parent), client_(new Zentroapi(this))
{
    setObjectName(QStringLiteral("HeadWidget"));
    setAutoFillBackground(true);
    SetWidgetColors(this, DefaultTextColor, Qt::white);

    iconLabel_ = new QLabel(this);
    iconLabel_->setAlignment(Qt::AlignCenter);
    const QPixmap icon = QIcon(ResourceImagePath(QStringLiteral("icon_main.ico"))).pixmap(DpiScaled(80));
    iconLabel_->setPixmap(icon);

    AppConfig* config = AppConfig::instance();
    nameLabel_ = new QLabel(config ? config->ApplicationName() : QCoreApplication::applicationName(), this);
    nameLabel_->setAlignment(Qt::AlignCenter);
    SetWidgetFont(nameLabel_, 16, true, true);
    SetWidgetColors(nameLabel_, AccentColor, Qt::white);

    versionLabel_ = new QLabel(tr("Version %1").arg(QCoreApplication::applicationVersion()), this);
    versionLabel_->setAlignment(Qt::AlignCenter);
    SetWidgetFont(versionLabel_, 10, false, true);
    SetWidgetColors(versionLabel_, SecondaryTextColor, Qt::white);

    stateLabel_ = new QLabel(tr("Not signed in"), this);
    stateLabel_->setAlignment(Qt::AlignCenter);
    SetWidgetFont(stateLabel_, 10, false, true);
    SetWidgetColors(stateLabel_, SecondaryTextColor, Qt::white);

    // The session's menu until the header bar with its menus takes its place.
    menuButton_ = new QToolButton(this);
    menuButton_->setObjectName(QStringLiteral("menuButton_"));
    menuButton_->setText(tr("Menu"));
    menuButton_->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(menuButton_);
    SetMenuStyle(menu);
    lockAction_
        = menu->addAction(tr("Switch to lock mode"), [] { MainWindow::instance()->RequestAppLock(); });
    lockAction_->setObjectName(QStringLiteral("lockAction_"));
    QAction* logout = menu->addAction(tr("Log out"), this, &HeadWidget::OnLogOutAction);
    logout->setObjectName(QStringLiteral("logoutAction_"));
    QAction* quit
        = menu->addAction(tr("Quit"), [] { MainWindow::instance()->PostLogOut(MainWindow::LogoutQuit); });
    quit->setObjectName(QStringLiteral("quitAction_"));
    menuButton_->setMenu(menu);
    menuButton_->setVisible(false);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    top->addWidget(menuButton_);
    layout->addLayout(top);
    layout->addStretch(1);
    layout->addWidget(iconLabel_);
    layout->addSpacing(DpiScaled(12));
    layout->addWidget(nameLabel_);
    layout->addWidget(versionLabel_);
    layout->addSpacing(DpiScaled(24));
    layout->addWidget(stateLabel_);
    layout->addStretch(1);
}

HeadWidget::~HeadWidget()
{
    FinalEventThread();
}

void HeadWidget::StartChatWithAccount(qint64 team, const QString& account)
{
    if (team == 0 || account.isEmpty())
        return;
    // The team cache and the room list that open the chat come with the
    // signed-in session.
    WriteTraceLog(1, QStringLiteral("HeadWidget::StartChatWithAccount"), "[team:%lld, account:%ls]", team,
                  qUtf16Printable(account));
}

// ---------------------------------------------------------------- event channel

void HeadWidget::StartSession()
{
    // The service configuration (idle time-out, file limits) of this session.
    SetEdgeConfig(edge_config_info());
    get_edge_config_Arg config;
    config.type = QStringLiteral("login,banner,file,search");
    client_->get_edge_config(config, this, &HeadWidget::OnEdgeConfig);
    get_event_base_Arg arg;
    // The thread starts once the timings are known, or at once when they
    // cannot be asked for.
    if (!client_->get_event_base(arg, this, &HeadWidget::OnEventBase))
        InitEventThread();
}

void HeadWidget::OnEdgeConfig(void*, get_edge_config_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnEdgeConfig"), "[result:%d, login_session_timeout:%d]",
                  record->result, record->data.login_session_timeout);
    if (record->result == 0 && MainWindow::SignedIn())
        SetEdgeConfig(record->data);
}

void HeadWidget::OnEventBase(void* self, get_event_base_Ret*)
{
    static_cast<HeadWidget*>(self)->InitEventThread();
}

void HeadWidget::InitEventThread()
{
    const QString name = QStringLiteral("HeadWidget::InitEventThread");
    WriteTraceLog(1, name, "start [eventThread_:%d]", eventThread_ ? 1 : 0);
    if (eventThread_)
        return;
    auto* thread = new ResponseEventThread;
    eventThread_ = thread;
    MainWindow* window = MainWindow::instance();
    connect(thread, &ResponseEventThread::sig_Refresh, window, &MainWindow::OnEventRefresh);
    connect(thread, &ResponseEventThread::sig_Token, window, &MainWindow::OnToken);
    connect(thread, &ResponseEventThread::sig_UserEvent, window, &MainWindow::OnEventUser);
    connect(thread, &ResponseEventThread::sig_UserPushEvent, window, &MainWindow::OnEventUserPush);
    if (NotifyWidget* notify = window->GetNotifyWidget())
        connect(thread, &ResponseEventThread::sig_NotifyEvent, notify, &NotifyWidget::OnEventNotify);

    RoomListDlg* rooms = GetRoomListDlg();
    thread->SetRoomListPresent(rooms != nullptr);
    if (rooms) {
        connect(thread, &ResponseEventThread::sig_UpdateRoomMsgEvent, rooms,
                &RoomListDlg::OnEventUpdateRoomMsg);
        connect(thread, &ResponseEventThread::sig_UpdateRoomReadCount, rooms,
                &RoomListDlg::OnEventUpdateReadCount);
        connect(thread, &ResponseEventThread::sig_UpdateRoomStateEvent, rooms,
                &RoomListDlg::OnEventUpdateRoomState);
        connect(thread, &ResponseEventThread::sig_UpdateRoomBanishEvent, rooms,
                &RoomListDlg::OnEventUpdateBanishRoom);
    }
    // Looked up on this thread when an event is dispatched, so the room
    // list's map is never read from the event thread.
    QPointer<HeadWidget> self(this);
    thread->SetChatWindowFinder([self](qint64 room) -> QObject* {
        RoomListDlg* list = self ? self->GetRoomListDlg() : nullptr;
        return list ? list->FindChattingDlg(room) : nullptr;
    });

    connect(thread, &ResponseEventThread::sig_NewsEvent, this, &HeadWidget::OnEventNews);
    connect(thread, &ResponseEventThread::sig_NewFeedEvent, this, &HeadWidget::OnEventNewFeed);
    connect(thread, &ResponseEventThread::sig_NewReplyEvent, this, &HeadWidget::OnEventNewReply);
    connect(thread, &ResponseEventThread::sig_NewLikeEvent, this, &HeadWidget::OnEventNewLike);
    connect(thread, &ResponseEventThread::sig_NewLikeReplyEvent, this, &HeadWidget::OnEventNewLikeReply);
    connect(thread, &ResponseEventThread::sig_FeedAtTagEvent, this, &HeadWidget::OnEventFeedAtTag);
    connect(thread, &ResponseEventThread::sig_FeedReplyTagEvent, this, &HeadWidget::OnEventFeedReplyTag);
    connect(thread, &ResponseEventThread::sig_DeleteFeedEvent, this, &HeadWidget::OnEventDeleteFeed);
    connect(thread, &ResponseEventThread::sig_DeleteReplyEvent, this, &HeadWidget::OnEventDeleteReply);
    connect(thread, &ResponseEventThread::sig_CancelLikeEvent, this, &HeadWidget::OnEventCancelLike);
    connect(thread, &ResponseEventThread::sig_CancelLikeReplyEvent, this,
            &HeadWidget::OnEventCancelLikeReply);
    connect(thread, &ResponseEventThread::sig_ModifyFeedEvent, this, &HeadWidget::OnEventModifyFeed);
    connect(thread, &ResponseEventThread::sig_ModifyReplyEvent, this, &HeadWidget::OnEventModifyReply);
    connect(thread, &ResponseEventThread::sig_FeedGroupConfigChangeEvent, this,
            &HeadWidget::OnEventFeedGroupConfigChange);
    connect(thread, &ResponseEventThread::sig_FeedGroupNewFeedEvent, this,
            &HeadWidget::OnEventFeedGroupNewFeed);
    connect(thread, &ResponseEventThread::sig_NewNoteEvent, this, &HeadWidget::OnEventNewNote);
    connect(thread, &ResponseEventThread::sig_ReadNoteEvent, this, &HeadWidget::OnEventReadNote);
    connect(thread, &ResponseEventThread::sig_RemoveNoteEvent, this, &HeadWidget::OnEventRemoveNote);
    connect(thread, &ResponseEventThread::sig_RemoveNoteAllEvent, this, &HeadWidget::OnEventRemoveNoteAll);
    connect(thread, &ResponseEventThread::sig_NewVoteEvent, this, &HeadWidget::OnEventNewVote);
    connect(thread, &ResponseEventThread::sig_RemoveVoteEvent, this, &HeadWidget::OnEventRemoveVote);
    connect(thread, &ResponseEventThread::sig_RemoveVotesEvent, this, &HeadWidget::OnEventRemoveVotes);
    connect(thread, &ResponseEventThread::sig_PickVoteEvent, this, &HeadWidget::OnEventPickVote);
    connect(thread, &ResponseEventThread::sig_VoteEndEvent, this, &HeadWidget::OnEventVoteEnd);
    connect(thread, &ResponseEventThread::sig_NewVoteItemAddEvent, this, &HeadWidget::OnEventNewVoteItemAdd);
    connect(thread, &ResponseEventThread::sig_VoteRemindEvent, this, &HeadWidget::OnEventVoteRemind);
    connect(thread, &ResponseEventThread::sig_TodoEvent, this, &HeadWidget::OnEventTodo);
    connect(thread, &ResponseEventThread::sig_ScheduleEvent, this, &HeadWidget::OnEventSchedule);

    ArimiWidget* arimi = ArimiWidget::instance();
    connect(thread, &ResponseEventThread::sig_NewNoticeEvent, arimi, &ArimiWidget::OnEventNewNotice);
    connect(thread, &ResponseEventThread::sig_RemoveNoticeEvent, arimi, &ArimiWidget::OnEventRemoveNotice);
    connect(thread, &ResponseEventThread::sig_ReadNoticeEvent, arimi, &ArimiWidget::OnEventReadNotice);
    connect(thread, &ResponseEventThread::sig_InfoP2PEvent, P2P_SessionWidget::instance(),
            &P2P_SessionWidget::OnEventInfoP2P);

    thread->start(QThread::InheritPriority);
    WriteTraceLog(1, name, "finish [eventThread_:%d]", 1);
}

void HeadWidget::FinalEventThread()
{
    const QString name = QStringLiteral("HeadWidget::FinalEventThread");
    WriteTraceLog(1, name, "start [eventThread_:%d]", eventThread_ ? 1 : 0);
    if (!eventThread_)
        return;
    ResponseEventThread* thread = eventThread_;
    eventThread_ = nullptr;
    thread->exit(0);
    const bool finished = thread->wait(5000);
    // Released later in every case: a receiver may end the session from
    // inside one of the thread's own deliveries, which is still on the stack.
    if (finished) {
        thread->deleteLater();
    } else {
        // Never destroyed while it runs: it goes once it has finished.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        if (thread->isFinished())
            thread->deleteLater();
    }
    WriteTraceLog(1, name, "finish [eventThread_:%d, waited:%s]", 0, finished ? "success" : "fail");
}

// The features that follow these events copy what they keep; the records
// are gone once the slot returns.
void HeadWidget::OnEventNews(const get_events_Ret::Event*) { }
void HeadWidget::OnEventNewFeed(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventNewReply(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventNewLike(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventNewLikeReply(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventFeedAtTag(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventFeedReplyTag(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventDeleteFeed(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventDeleteReply(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventCancelLike(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventCancelLikeReply(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventModifyFeed(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventModifyReply(const get_events_Ret::Event_Feed*) { }
void HeadWidget::OnEventFeedGroupConfigChange(const get_events_Ret::Event_FeedGroup*) { }
void HeadWidget::OnEventFeedGroupNewFeed(const get_events_Ret::Event_FeedGroup*) { }
void HeadWidget::OnEventNewNote(const get_events_Ret::Event_Note*) { }
void HeadWidget::OnEventReadNote(const get_events_Ret::Event_Note*) { }
void HeadWidget::OnEventRemoveNote(const get_events_Ret::Event_Note*) { }
void HeadWidget::OnEventRemoveNoteAll(const get_events_Ret::Event_Note*) { }
void HeadWidget::OnEventNewVote(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventRemoveVote(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventRemoveVotes(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventPickVote(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventVoteEnd(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventNewVoteItemAdd(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventVoteRemind(const get_events_Ret::Event_Vote*) { }
void HeadWidget::OnEventTodo(const get_events_Ret::Event_Todo*) { }
void HeadWidget::OnEventSchedule(const get_events_Ret::Event_Schedule*) { }

RoomListDlg* HeadWidget::GetRoomListDlg() const
{
    return roomList_.data();
}

// ---------------------------------------------------------------- dialogs

void HeadWidget::ShowDebugDlg()
{
    if (debugDlg_)
        return;
    auto* dialog = new DebugDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    debugDlg_ = dialog;
    connect(dialog, &QObject::destroyed, this, [this] { debugDlg_ = nullptr; });
    dialog->show();
}

DebugDlg* HeadWidget::GetDebugDlg() const
{
    return debugDlg_.data();
}

VersionDlg* HeadWidget::GetVersionDlg() const
{
    return versionDlg_.data();
}

void HeadWidget::OnVersionAction()
{
    if (versionDlg_) {
        versionDlg_->show();
        versionDlg_->raise();
        versionDlg_->activateWindow();
        return;
    }
    auto* dialog = new VersionDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    versionDlg_ = dialog;
    connect(dialog, &QObject::destroyed, this, [this] { versionDlg_ = nullptr; });
    dialog->show();
    if (!IsWidgetShown(this))
        CenterWindowOnScreen(dialog, -1);
}

void HeadWidget::OnNoticeAction()
{
    if (AppConfig* config = AppConfig::instance())
        OpenUrl(config->NoticePageUrl());
}

void HeadWidget::OnSupportAction()
{
    if (AppConfig* config = AppConfig::instance())
        OpenUrl(config->SupportPageUrl());
}

void HeadWidget::OnHomePageAction()
{
    if (AppConfig* config = AppConfig::instance())
        OpenUrl(config->HomePageUrl());
}

void HeadWidget::OnLogOutAction()
{
    AppConfig* config = AppConfig::instance();
    QWidget* parent = LoginDlg::existingInstance() && LoginDlg::existingInstance()->isVisible()
        ? static_cast<QWidget*>(LoginDlg::existingInstance())
        : static_cast<QWidget*>(MainWindow::instance());
    if (MsgBox::Question(parent, config ? config->ApplicationName() : QString(),
                         tr("Are you sure you want to log out?"))
        != QMessageBox::Yes)
        return;
    if (GlobalConfig* settings = GlobalConfig::instance()) {
        settings->SetAutoLoginToken(QString());
        settings->SetAutoLogin(false);
    }
    MainWindow::instance()->StartLogOut(MainWindow::LogoutUser);
}

void HeadWidget::ShowSignedInAccount(const QString& account)
{
    stateLabel_->setText(account.isEmpty() ? tr("Not signed in") : tr("Signed in as %1").arg(account));
    menuButton_->setVisible(!account.isEmpty());
}
