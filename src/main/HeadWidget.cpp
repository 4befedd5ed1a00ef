/*
 * Runs the main window's header, which is also the hub of a signed-in session: it holds the feed
 * panes, opens windows and dialogs and receives server events. StartSession asks for limits and
 * timings, and the timing answer starts the event thread, whose signals go to the slots here and
 * to the note, vote, to-do and schedule helpers. EndSession cancels requests, then stops the
 * thread, then closes windows. Panes change through the Show methods, which end in SelectFeedPane
 * and PresentPane, while ApplyMinimode moves the same widgets between the wide and narrow layouts.
 * Request answers come back in callbacks that receive the header as a void pointer.
 */
#include "main/HeadWidget.h"

#include "api/EdgeBaseLimits.h"
#include "api/EdgeConfig.h"
#include "api/ResponseEventThread.h"
#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_response_records.h"
#include "api/records/note_records.h"
#include "api/records/schedule_records.h"
#include "api/records/search_records.h"
#include "api/records/server_records.h"
#include "api/records/todo_records.h"
#include "api/records/vote_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/HCustomBtnController_base.h"
#include "app/ThemeColors.h"
#include "app/UserConfig.h"
#include "app/VersionDlg.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/SearchWidget.h"
#include "chat/chat_start_param.h"
#include "chat/room_item_info.h"
#include "common/AppFont.h"
#include "common/DebugDlg.h"
#include "common/LocalFiles.h"
#include "common/PaintHelpers.h"
#include "common/ServiceText.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "customer/DovraFolder.h"
#include "customer/EditionChecks.h"
#include "customer/QBMessengerUtil.h"
#include "customer/user_extra.h"
#include "feed/BookFeedWidget.h"
#include "feed/CustomFeedWidget.h"
#include "feed/FeedDetailView.h"
#include "feed/FeedGroupNameDlg.h"
#include "feed/FeedGroupOrderingDlg.h"
#include "feed/GroupFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/PersonalFeedWidget.h"
#include "feed/PublicGroupDlg.h"
#include "feed/RecentFeedWidget.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "login/PasswordChangeWidget.h"
#include "main/ChangeViewWidget.h"
#include "main/CoachMarkWidget.h"
#include "main/HeaderRowOverflow.h"
#include "main/MainWindow.h"
#include "main/SwitchTeamDlg.h"
#include "main/TeamLinkMenu.h"
#include "main/TrayManager.h"
#include "main/UrlShortcutDlg.h"
#include "note/NewNoteWidget.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteEvents.h"
#include "note/NoteWidget.h"
#include "notify/ArimiWidget.h"
#include "notify/NotificationCenter.h"
#include "notify/NotifyWidget.h"
#include "notify/notify_records.h"
#include "org/DepartmentDlg.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "people/ProfileDlg.h"
#include "people/ProfileEditWidget.h"
#include "people/UserShortcutWidget.h"
#include "pickers/FeedGroupUserDlg.h"
#include "prefs/MainConfigDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "schedule/ScheduleDlg.h"
#include "schedule/ScheduleEvents.h"
#include "storage/P2P_SessionWidget.h"
#include "storage/StorageFileView.h"
#include "todo/TodoBox.h"
#include "todo/TodoEvents.h"
#include "todo/TodoWidget.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteEvents.h"
#include "vote/VoteWidget.h"
#include "widgets/DialogPositioner.h"
#include "widgets/DraftGuard.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/RoomMembersText.h"
#include "widgets/SearchEdit.h"
#include "widgets/TabCountButton.h"
#include "widgets/WebLinks.h"
#include "widgets/WebView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QUrlQuery>
#include <functional>

namespace {

// Goes null when the header is destroyed, whoever destroys it, and instance() then builds another
// on its next call. A header made directly with the constructor is not recorded here, which is how
// ShowMainWindow tells the main window's header from one that stands alone.
QPointer<HeadWidget> theHeader;

// The number that the edition branches in the methods below compare with. It is also 0 while no
// AppConfig exists, so code that runs that early takes the same paths as edition 0.
int edition()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

QString applicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// A crop of a skin strip, given by inclusive pixel coordinates.
QRect crop(int left, int top, int right, int bottom)
{
    // QRect's constructor from two points counts both corners as inside, so crop(0, 31, 29, 60) is
    // 30 by 30 pixels, not 29 by 29.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The header bar strips are 123 pixels wide; a button's picture is rows top to bottom.
QPixmap stripRows(const QString& name, int top, int bottom)
{
    // Both rows belong to the cut: a top of 31 and a bottom of 60 give 30 rows, and column 122 is
    // the last of the 123.
    return ResourcePixmap(name, crop(0, top, 122, bottom));
}

void skin(QSkinButton* button, const QPixmap& strip)
{
    button->SetSkinPixmap(strip, false);
    button->imageSize = QSize(DpiScaled(30), DpiScaled(30));
}

// The edition buttons' pictures are read when a button is first shown:
// the standard edition never shows one. True when watched was one of them.
bool skinCustomerButtonOnShow(const HeadWidgetForm& ui, QObject* filter, QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    QSkinButton* const buttons[] = { ui.customerBtn1_, ui.customerBtn2_, ui.customerBtn3_,
                                     ui.customerBtn4_, ui.customerBtn5_, ui.customerBtn6_ };
    // A table and not i * 31: the sixth row starts at 154, where the formula would give 155. Each
    // row is 30 pixels high, so the fifth runs from 124 to 153.
    const int tops[] = { 0, 31, 62, 93, 124, 154 };
    for (int i = 0; i < 6; ++i) {
        if (watched != buttons[i])
            continue;
        // The filter has done its work for this button. Left in place, it would cut and set the
        // same picture again at each later show, and ShowButtons can show a button many times in a
        // session.
        buttons[i]->removeEventFilter(filter);
        skin(buttons[i], stripRows(QStringLiteral("btn_head_menu_customer.png"), tops[i], tops[i] + 29));
        return true;
    }
    return false;
}

// The painters' pictures, loaded once per process.
struct TabPictures
{
    QPixmap selected[4];
    QPixmap normal[4];
    QPixmap groupBackground;
    QPixmap makeGroupIcon;
    QPixmap publicGroupIcon;
};

const TabPictures& tabPictures()
{
    // Built at the first call, which comes from a paint or from FeedTabRowWidth, when pictures can
    // be loaded and DpiScaled can be used. The result is kept for the rest of the process, so the
    // two shrunk group icons keep the size that the scaling gave at that moment.
    static const TabPictures pictures = [] {
        TabPictures p;
        const QString feed = QStringLiteral("icon_main_feed.png");
        // 0 group list, 1 news feed, 2 my feed, 3 bookmarks
        p.selected[0] = ResourcePixmap(QStringLiteral("btn_head_menu_mini.png"), crop(0, 31, 29, 60));
        p.normal[0] = ResourcePixmap(QStringLiteral("btn_head_menu_mini.png"), crop(93, 31, 122, 60));
        // The three feed pictures stand 23 rows apart and are 22 by 22 pixels: i = 1 cuts rows 23
        // to 44 and fills index 2, the user's own feed. The selected look comes from columns 0 to
        // 21, the normal one from columns 69 to 90 of the same rows.
        for (int i = 0; i < 3; ++i) {
            p.selected[i + 1] = ResourcePixmap(feed, crop(0, 23 * i, 21, 23 * i + 21));
            p.normal[i + 1] = ResourcePixmap(feed, crop(69, 23 * i, 90, 23 * i + 21));
        }
        p.groupBackground = ResourcePixmap(QStringLiteral("btn_line_h30.png"), crop(0, 0, 29, 29));
        const QSize iconBox(DpiScaled(15), DpiScaled(15));
        p.makeGroupIcon = ShrinkPixmapToFit(
            ResourcePixmap(QStringLiteral("icon_group_button.png"), crop(0, 30, 29, 59)), iconBox);
        p.publicGroupIcon = ShrinkPixmapToFit(
            ResourcePixmap(QStringLiteral("icon_group_button.png"), crop(0, 0, 29, 29)), iconBox);
        return p;
    }();
    return pictures;
}

// Decides in FilterTitleWidget whether the title strip gets its background pictures, logo and
// ornament. In the other editions the strip is the plain theme colour with the team's name on it.
bool hasThemePictures()
{
    const int e = edition();
    return e == 1 || e == 4 || e == 6 || e == 8;
}

} // namespace

// Goes through the header's room list, which does the starting. A missing team, an empty user list
// or a header without a room list ends the call silently, so callers get no sign that no chat was
// opened.
void StartChattingWithUsers(qint64 team, const QVector<qint64>& users, const chat_start_param& param)
{
    if (team == 0 || users.isEmpty())
        return;
    if (RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg())
        rooms->StartChatting(team, 0, users, param);
}

// Builds the header, without a parent, at the first call and again at a later call if the former
// one has been destroyed. A call may therefore construct the whole form, with its menus, actions
// and helpers; it is not a mere look at an existing object.
HeadWidget* HeadWidget::instance()
{
    if (!theHeader)
        theHeader = new HeadWidget;
    return theHeader;
}

HeadWidget::HeadWidget(QWidget* parent)
    : QWidget(parent),
      api_(new Zentroapi(nullptr)),
      noteEvents_(std::make_unique<NoteEvents>(
          noteBoxDlg_, noteWidgets_, api_, [this](qint64 user) { return IsMyUserId(user); },
          [this](const get_note_summary_Ret* summary) { ShowNoteNotify(summary); })),
      voteEvents_(std::make_unique<VoteEvents>(voteBoxDlg_, voteWidgets_,
                                               [this](qint64 team) { FetchNewVoteIntoBox(team); })),
      todoEvents_(std::make_unique<TodoEvents>(todoBox_, todoWidgets_)),
      scheduleEvents_(std::make_unique<ScheduleEvents>(scheduleDlg_, scheduleDetailDlgs_))
{
    // The order of these calls matters. setupUi makes the widgets that the others fill;
    // CreateOfflineMark comes before CreateTopBar, whose SetTopBarTexts writes into the offline
    // label; CreateActions comes before CreateMenu, which puts the actions into the menu. The
    // overflow helper is made last because it is handed the finished menu.
    ui_.setupUi(this);
    CreateOfflineMark();
    CreateActions();
    CreateTopBar();
    CreateMenu();
    // On a narrow screen the tools give way first, then the edition's own
    // buttons, the last first; the search, notifications, mini mode,
    // profile and menu stay.
    headerOverflow_ = new HeaderRowOverflow(ui_.buttonWidget_, mainMenu_);
    headerOverflow_->SetCandidates({ ui_.noteButton_, ui_.todoButton_, ui_.voteButton_, ui_.scheduleButton_,
                                     ui_.cloudButton_, ui_.collectButton_, ui_.customerBtn6_,
                                     ui_.customerBtn5_, ui_.customerBtn4_, ui_.customerBtn3_,
                                     ui_.customerBtn2_, ui_.customerBtn1_ });

    AppConfig* config = AppConfig::instance();
    if (edition() == 3)
        ui_.cloudButton_->setToolTip(tr("Open DOVRA folder"));
    if (config && !config->useCloudDrive)
        ui_.cloudButton_->hide();

    // These strips are painted from eventFilter, which fills them with the theme colour. A strip
    // left out of this list would keep the default background of a plain widget.
    for (QWidget* w : { ui_.titleWidget_, ui_.searchWidget_, ui_.buttonWidget_, ui_.miniButtonWidget_ })
        w->installEventFilter(this);

    // Floats over the news feed pane outside any layout; the feed area's
    // resize handler keeps it in the corner.
    auto* write = new QSkinButton(ui_.recentFeedWidget_);
    write->setObjectName(QStringLiteral("writeButton_"));
    write->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_new_feed.png")), false);
    write->setToolTip(tr("WriteButtonTooltip"));
    writeButton_ = write;
    connect(write, &QPushButton::clicked, this, [] { MainWindow::instance()->OpenNewFeedDialog(); });

    ui_.recentFeedWidget_->installEventFilter(this);
    ui_.toolWidget_->installEventFilter(this);
    ui_.groupListBtn_->installEventFilter(this);
    connect(ui_.groupListBtn_, &QPushButton::clicked, this, &HeadWidget::ShowGroupListPane);
    ui_.newsFeedButton_->installEventFilter(this);
    connect(ui_.newsFeedButton_, &QPushButton::clicked, this, [this] { ShowNewsFeed(true); });
    ui_.myPageButton_->installEventFilter(this);
    connect(ui_.myPageButton_, &QPushButton::clicked, this,
            [this] { ShowPersonalFeed(MainWindow::CurrentTeamId(), MyUserId()); });
    ui_.bookMarkButton_->installEventFilter(this);
    connect(ui_.bookMarkButton_, &QPushButton::clicked, this, &HeadWidget::ShowBookmarkFeed);
    ui_.groupWidget_->installEventFilter(this);
    ui_.makeGroupWidget_->installEventFilter(this);
    ui_.makeGroupButton_->setText(tr("MakeGroup"));
    ui_.makeGroupButton_->installEventFilter(this);
    connect(ui_.makeGroupButton_, &QPushButton::clicked, this,
            [this] { ShowNewGroupFeedDlg(MainWindow::CurrentTeamId()); });
    ui_.publicGroupButton_->setText(tr("Public GroupFeed"));
    ui_.publicGroupButton_->installEventFilter(this);
    connect(ui_.publicGroupButton_, &QPushButton::clicked, this,
            [this] { ShowPublicGroupDlg(MainWindow::CurrentTeamId()); });
    // Stays hidden until OnMyProfileLoaded finds the right to public groups in the user's record.
    // The make-group button beside it is not hidden here, but its visibility is set again at the
    // same moment.
    ui_.publicGroupButton_->hide();

    // A changed profile may belong to rows that are on screen now. The panes restart their
    // visible-range timers and are not told to load their posts again; the covering panes are
    // looked up when the signal comes, because they are made and closed during a session.
    connect(this, &HeadWidget::sig_ProfileChanged, this, [this](const QVector<user_info>&) {
        ui_.recentFeedWidget_->StartVisibleRangeTimer();
        for (CustomFeedWidget* pane : CoveringPanes()) {
            pane->StartVisibleRangeTimer();
        }
    });
    connect(this, &HeadWidget::sig_ThemeChanged, this, [this] {
        for (QWidget* w : { ui_.titleWidget_, ui_.searchWidget_, ui_.buttonWidget_, ui_.miniButtonWidget_ })
            w->update();
    });
    connect(ui_.profileWidget_, &MyProfileWidget::sig_MyProfileLoaded, this, &HeadWidget::OnMyProfileLoaded);
    connect(ui_.profileWidget_, &MyProfileWidget::sig_Clicked, this, &HeadWidget::ShowTeamSwitch);

    // These four start hidden. InitView, run from showEvent, chooses the layout through
    // ApplyMinimode, and that shows the bar or the column and the panes that belong to it.
    ui_.buttonWidget_->hide();
    ui_.groupWidget_->hide();
    ui_.recentFeedBaseWidget_->hide();
    ui_.miniButtonWidget_->hide();
    if (config && !config->useTodo)
        ui_.todoButton_->hide();
    if (config && !config->useSchedule)
        ui_.scheduleButton_->hide();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ScaleWidgetTreeForDpi(this);
    // Sized after the tree pass: it lives under the news pane, so the pass
    // would scale it a second time.
    write->setFixedSize(DpiScaled(52), DpiScaled(52));
    // Measured in screen pixels already: the pass scaled them a second time.
    ui_.changeViewWidget_->FitViewButtons();

    // Connected by name through the string macros, so the compiler does not check either side: a
    // renamed signal or slot still builds, and Qt reports the failed connection at run time.
    // OnLanguageChanged has to stay declared as a slot.
    if (Application* app = Application::instance())
        connect(app, SIGNAL(sig_languageChanged()), this, SLOT(OnLanguageChanged()));
}

// The thread is stopped while the header and its event helpers, which receive the thread's
// signals, still exist. After a normal log-out FinalEventThread finds no thread and returns at
// once; the API object goes after it.
HeadWidget::~HeadWidget()
{
    FinalEventThread();
    delete api_;
}

QPushButton* HeadWidget::WriteButton() const
{
    return writeButton_.data();
}

// ---------------------------------------------------------------- actions and menus

void HeadWidget::CreateActions()
{
    // Makes one action and stores it in the member passed by reference. With an empty key neither
    // the shortcut nor the context is set, so the context given next to "none" has no effect.
    // onHeader adds the action to the header itself, and that is what makes F1, F3, F4 and Ctrl+L
    // work while the menu is closed.
    auto make = [this](QAction*& member, const char* name, const QKeySequence& key,
                       Qt::ShortcutContext context, bool onHeader) {
        member = new QAction(this);
        member->setObjectName(QLatin1String(name));
        if (!key.isEmpty()) {
            member->setShortcut(key);
            member->setShortcutContext(context);
        }
        // Added to the header so that a shortcut works while the main
        // window is active, with or without the menu.
        if (onHeader)
            addAction(member);
    };
    const QKeySequence none;
    make(logoutAction_, "logoutAction_", none, Qt::WindowShortcut, false);
    make(lockAction_, "lockAction_", QKeySequence(Qt::CTRL | Qt::Key_L), Qt::ApplicationShortcut, true);
    make(quitAction_, "quitAction_", none, Qt::WindowShortcut, false);
    make(supportAction_, "supportAction_", none, Qt::WindowShortcut, false);
    make(makeTeamAction_, "makeTeamAction_", none, Qt::WindowShortcut, false);
    make(homepageAction_, "homepageAction_", none, Qt::WindowShortcut, false);
    make(noticeAction_, "noticeAction_", none, Qt::WindowShortcut, false);
    make(aboutAction_, "aboutAction_", QKeySequence(Qt::Key_F1), Qt::ApplicationShortcut, true);
    make(updateAction_, "updateAction_", none, Qt::WindowShortcut, true);
    make(searchAction_, "searchAction_", QKeySequence(Qt::Key_F3), Qt::WindowShortcut, true);
    make(configAction_, "configAction_", QKeySequence(Qt::Key_F4), Qt::ApplicationShortcut, true);
    make(adminAction_, "adminAction_", none, Qt::WindowShortcut, true);
    make(passwordAction_, "passwordAction_", none, Qt::WindowShortcut, true);
    SetActionTexts();

    // Nobody is signed in when the actions are made. UpdateMenuPermissions enables the log-out
    // entry and shows the lock entry once there is a session.
    logoutAction_->setEnabled(false);
    lockAction_->setVisible(false);

    connect(logoutAction_, &QAction::triggered, this, &HeadWidget::OnLogOutAction);
    connect(lockAction_, &QAction::triggered, this, &HeadWidget::OnAppLockAction);
    connect(quitAction_, &QAction::triggered, this, &HeadWidget::OnQuitAction);
    connect(supportAction_, &QAction::triggered, this, &HeadWidget::OnSupportAction);
    connect(makeTeamAction_, &QAction::triggered, this, &HeadWidget::OnTeamAction);
    connect(homepageAction_, &QAction::triggered, this, &HeadWidget::OnHomePageAction);
    connect(noticeAction_, &QAction::triggered, this, &HeadWidget::OnNoticeAction);
    connect(aboutAction_, &QAction::triggered, this, &HeadWidget::OnVersionAction);
    connect(updateAction_, &QAction::triggered, this,
            [] { MainWindow::instance()->OnAppUpdateCheckTimer(true); });
    connect(searchAction_, &QAction::triggered, this, &HeadWidget::RequestHeaderSearch);
    connect(configAction_, &QAction::triggered, this, &HeadWidget::OnOptionAction);
    connect(adminAction_, &QAction::triggered, this, &HeadWidget::OnEnterpriseAdminPageAction);
    connect(passwordAction_, &QAction::triggered, this, &HeadWidget::OnPasswordChangeAction);

    // Two shortcuts without a menu entry; the header's action list keeps them.
    auto* customer = new QAction(this);
    customer->setObjectName(QStringLiteral("customerBtn2Shortcut"));
    customer->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    addAction(customer);
    connect(customer, &QAction::triggered, this, &HeadWidget::OnCustomerBtn2Action);
    auto* teamSwitch = new QAction(this);
    teamSwitch->setObjectName(QStringLiteral("teamSwitchShortcut"));
    teamSwitch->setShortcut(QKeySequence(Qt::Key_F12));
    addAction(teamSwitch);
    connect(teamSwitch, &QAction::triggered, this, [] { HeadWidget::instance()->ShowTeamSwitch(); });
}

void HeadWidget::SetActionTexts()
{
    lockAction_->setText(tr("switch to lock mode"));
    logoutAction_->setText(tr("logout"));
    quitAction_->setText(tr("quit"));
    supportAction_->setText(tr("customer support"));
    makeTeamAction_->setText(tr("make team"));
    homepageAction_->setText(tr("homepage"));
    aboutAction_->setText(tr("about"));
    updateAction_->setText(tr("Check update"));
    // The QB edition's entry is a text of its own: the lone entry's word
    // need not read the same after the program's name.
    noticeAction_->setText(edition() == 4 ? tr("%0 notices").arg(applicationName()) : tr("notices"));
    adminAction_->setText(tr("Admin page"));
    searchAction_->setText(tr("search"));
    configAction_->setText(tr("config"));
    passwordAction_->setText(tr("Password Change"));
}

void HeadWidget::CreateMenu()
{
    mainMenu_ = new QMenu(this);
    mainMenu_->setObjectName(QStringLiteral("mainMenu_"));
    SetMenuStyle(mainMenu_);
    teamLinkMenu_ = new TeamLinkMenu(mainMenu_);
    teamLinkMenu_->setTitle(tr("link"));
    mainMenu_->addMenu(teamLinkMenu_);
    // Shown once a team has a link.
    teamLinkMenu_->menuAction()->setVisible(false);
    mainMenu_->addSeparator();
    AppConfig* config = AppConfig::instance();
    // A page's entry needs its address in AppConfig. The choice is made once, while the menu is
    // built: an address that turns up later adds no entry. Rights that change with the user are
    // handled differently, by visibility, in UpdateMenuPermissions.
    if (config && !config->NoticePageUrl().isEmpty())
        mainMenu_->addAction(noticeAction_);
    if (config && !config->HomePageUrl().isEmpty())
        mainMenu_->addAction(homepageAction_);
    if (config && !config->SupportPageUrl().isEmpty())
        mainMenu_->addAction(supportAction_);
    if (config && !config->MakeTeamPageUrl().isEmpty())
        mainMenu_->addAction(makeTeamAction_);
    const QList<ToolLauncher> tools = config ? config->ToolLaunchers() : QList<ToolLauncher>();
    // At most two tools get an entry, because each is tied to a slot of its own that passes a
    // fixed index to RunTool. With three launchers configured the third is left out; a third entry
    // would need a third slot.
    for (int i = 0; i < tools.size() && i < 2; ++i) {
        QAction* tool = mainMenu_->addAction(tools.at(i).name);
        tool->setObjectName(QStringLiteral("toolAction%1").arg(i + 1));
        connect(tool, &QAction::triggered, this,
                i == 0 ? &HeadWidget::OnCustomerMenu1Action : &HeadWidget::OnCustomerMenu2Action);
    }
    mainMenu_->addSeparator();
    mainMenu_->addAction(aboutAction_);
    mainMenu_->addAction(configAction_);
    mainMenu_->addAction(updateAction_);
    mainMenu_->addSeparator();
    mainMenu_->addAction(lockAction_);
    mainMenu_->addAction(adminAction_);
    mainMenu_->addAction(passwordAction_);
    mainMenu_->addAction(logoutAction_);
    mainMenu_->addAction(quitAction_);
    mainMenu_->addSeparator();
}

void HeadWidget::UpdateMenuPermissions()
{
    // Two states count here. In an open, unlocked session the entries follow the user's rights and
    // settings. Otherwise the lock, admin and make-team entries are hidden, while log-out depends
    // on the sign-in alone, so it stays usable behind the lock screen.
    const bool signedIn = MainWindow::SignedIn();
    if (signedIn && !MainWindow::AppLocked()) {
        logoutAction_->setEnabled(true);
        AppConfig* config = AppConfig::instance();
        UserConfig* settings = UserConfig::instance();
        const bool lockTiedToTime = config && config->useLockPassword;
        // The entry is hidden in one case: lock passwords are in use and the user's auto-lock time
        // is 0. With a time of 10, with lock passwords off, or without a settings object, it is
        // shown.
        lockAction_->setVisible(!(lockTiedToTime && settings && settings->GetAutoLockTime() == 0));
        bool admin = false;
        // Admin roles are looked at in edition 4 alone, and any one of the three is enough. They
        // are read from the user's record in the current team, so switching teams can change the
        // answer.
        if (edition() == 4) {
            const QStringList roles = FindMyTeamUser(MainWindow::CurrentTeamId()).role;
            admin = roles.contains(QStringLiteral("system_admin"))
                || roles.contains(QStringLiteral("organization_admin"))
                || roles.contains(QStringLiteral("organization_user"));
        }
        adminAction_->setVisible(admin);
        const user_extra* extra = MyProfileInfo();
        makeTeamAction_->setVisible(extra && extra->adminRights);
    } else {
        logoutAction_->setEnabled(signedIn);
        lockAction_->setVisible(false);
        adminAction_->setVisible(false);
        makeTeamAction_->setVisible(false);
    }
}

MainConfigDlg* HeadWidget::GetMainConfigDlg() const
{
    return mainConfigDlg_.data();
}

void HeadWidget::UpdateMenuActions()
{
    UpdateMenuPermissions();
}

void HeadWidget::RelayoutFeedLists()
{
    QVector<CustomFeedWidget*> panes = CoveringPanes();
    panes.prepend(ui_.recentFeedWidget_);
    for (CustomFeedWidget* pane : panes) {
        // doItemsLayout makes each view work out its row geometry afresh; a plain update would
        // repaint with the old row heights. Every item view below a pane is found by type, so the
        // pane's inner structure need not be known here. The visible-range timer follows because
        // other rows may now be in view.
        for (QAbstractItemView* view : pane->findChildren<QAbstractItemView*>()) {
            view->doItemsLayout();
            view->viewport()->update();
        }
        pane->StartVisibleRangeTimer();
    }
}

void HeadWidget::RequestHeaderSearch()
{
    // Trimmed first: " a " counts as one character and is refused by ShowSearch, while a blank
    // field arrives as an empty text and simply opens the search window.
    const QString text = ui_.searchEdit_->text().trimmed();
    TeamPool::instance();
    ShowSearch(true, text, MainWindow::CurrentTeamId());
}

void HeadWidget::OnLanguageChanged()
{
    // retranslateUi comes first because it writes the form's own texts into the widgets. The calls
    // after it then put back the texts that are set in code, and these would be overwritten in the
    // opposite order.
    ui_.retranslateUi(this);
    SetActionTexts();
    SetTopBarTexts();
    ui_.minimodeBtn_->setToolTip(tr("MiniMode"));
    ui_.menuButton_->setToolTip(tr("menu"));
    teamLinkMenu_->setTitle(tr("link"));
    ui_.makeGroupButton_->setText(tr("MakeGroup"));
    ui_.publicGroupButton_->setText(tr("Public GroupFeed"));
}

// ---------------------------------------------------------------- header bar

void HeadWidget::CreateTopBar()
{
    const QString menu = QStringLiteral("btn_head_menu.png");
    const QString mini = QStringLiteral("btn_head_menu_mini.png");

    connect(ui_.searchEdit_, &QLineEdit::returnPressed, this, &HeadWidget::RequestHeaderSearch);
    ui_.searchButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_search_main.png")), false);
    // Blends into the edit.
    const QColor editBackground = ui_.searchEdit_->palette().color(backgroundRole());
    ui_.searchButton_->bgColor = editBackground;
    ui_.searchButton_->hoverBgColor = editBackground;
    connect(ui_.searchButton_, &QPushButton::clicked, this, &HeadWidget::RequestHeaderSearch);

    struct Button
    {
        QSkinButton* button;
        int top;
        void (HeadWidget::*slot)();
    };
    // Each entry joins a button, the first pixel row of its picture in the strip and the slot that
    // its click runs: 31 for the notify button cuts rows 31 to 60. Vote (186) and to-do (155)
    // stand here in the opposite order to the strip, so the rows must not be worked out from the
    // position in this table.
    const Button buttons[] = {
        { ui_.notifyButton_, 31, &HeadWidget::OnNotifyAction },
        { ui_.collectButton_, 62, &HeadWidget::OnCollectAction },
        { ui_.cloudButton_, 93, &HeadWidget::OnCloudAction },
        { ui_.scheduleButton_, 124, &HeadWidget::OnScheduleAction },
        { ui_.voteButton_, 186, &HeadWidget::OnVoteAction },
        { ui_.todoButton_, 155, &HeadWidget::OnTodoAction },
        { ui_.noteButton_, 217, &HeadWidget::OnNoteAction },
        { ui_.minimodeBtn_, 0, &HeadWidget::OnMinimodeAction },
        { ui_.menuButton_, 248, &HeadWidget::OnMenuAction },
    };
    for (const Button& b : buttons) {
        skin(b.button, stripRows(menu, b.top, b.top + 29));
        connect(b.button, &QPushButton::clicked, this, b.slot);
    }
    ui_.minimodeBtn_->hoverText = tr("Switch minimode");

    QSkinButton* customers[] = { ui_.customerBtn1_, ui_.customerBtn2_, ui_.customerBtn3_,
                                 ui_.customerBtn4_, ui_.customerBtn5_, ui_.customerBtn6_ };
    void (HeadWidget::*const customerSlots[])() = {
        &HeadWidget::OnCustomerBtn1Action, &HeadWidget::OnCustomerBtn2Action,
        &HeadWidget::OnCustomerBtn3Action, &HeadWidget::OnCustomerBtn4Action,
        &HeadWidget::OnCustomerBtn5Action, &HeadWidget::OnCustomerBtn6Action,
    };
    // The edition's controller decides which of the six come back, through ShowButtons. The index
    // ties each button to its slot and later to the controller's own numbering, so the two arrays
    // above must keep the same order.
    for (int i = 0; i < 6; ++i) {
        connect(customers[i], &QPushButton::clicked, this, customerSlots[i]);
        customers[i]->hide();
        // Skinned when first shown (skinCustomerButtonOnShow).
        customers[i]->installEventFilter(this);
    }

    skin(ui_.miniSearchBtn_, stripRows(menu, 279, 308));
    connect(ui_.miniSearchBtn_, &QPushButton::clicked, this,
            [this] { ShowSearch(true, QString(), MainWindow::CurrentTeamId()); });
    skin(ui_.miniFeedListBtn_, stripRows(mini, 0, 29));
    connect(ui_.miniFeedListBtn_, &QPushButton::clicked, this, &HeadWidget::OnMiniFeedList);
    skin(ui_.miniChangeViewBtn_, stripRows(mini, 62, 91));
    connect(ui_.miniChangeViewBtn_, &QPushButton::clicked, this, [this] { SetMinimodePage(3); });

    SetTopBarTexts();
    // The menu button's tool tip comes with the first language change.
    ui_.menuButton_->setToolTip(tr("See more menu"));
}

void HeadWidget::CreateOfflineMark()
{
    // At the title strip's right end, clear of the team's name.
    auto* row = new QHBoxLayout(ui_.titleWidget_);
    row->setContentsMargins(0, 0, DpiScaled(10), 0);
    row->addStretch(1);
    offlineMark_ = new QLabel(ui_.titleWidget_);
    offlineMark_->setObjectName(QStringLiteral("offlineMark_"));
    offlineMark_->setTextFormat(Qt::PlainText);
    offlineMark_->setStyleSheet(
        QStringLiteral("QLabel { color: white; background: rgba(0, 0, 0, 90);"
                       " border-radius: %1px; padding: %2px %3px; font-weight: bold; }")
            .arg(DpiScaled(9))
            .arg(DpiScaled(2))
            .arg(DpiScaled(8)));
    offlineMark_->hide();
    row->addWidget(offlineMark_, 0, Qt::AlignVCenter);
}

void HeadWidget::SetOfflineShown(bool offline)
{
    // Takes the event thread's offline signal, and a plain false from FinalEventThread.
    // offlineShown_ keeps the state apart from the label, because a label in a hidden header
    // reports itself as not visible although the channel is down.
    WriteTraceLog(1, QStringLiteral("HeadWidget::SetOfflineShown"), "[offline:%d]", int(offline));
    offlineShown_ = offline;
    offlineMark_->setVisible(offline);
    // The words a failed request's sign-out uses, where the mark is not in sight.
    TrayManager::instance()->SetOfflineNote(offline ? MainWindow::LogoutMessage(MainWindow::LogoutNetwork, 0)
                                                    : QString());
}

void HeadWidget::SetTopBarTexts()
{
    offlineMark_->setText(tr("Offline"));
    offlineMark_->setToolTip(MainWindow::LogoutMessage(MainWindow::LogoutNetwork, 0));
    ui_.searchEdit_->guideText = tr("Please enter your search term");
    ui_.searchEdit_->update();
    const QString search = tr("search") + QStringLiteral(" (F3)");
    ui_.searchButton_->setToolTip(search);
    ui_.notifyButton_->setToolTip(tr("FeedNotification"));
    ui_.collectButton_->setToolTip(tr("VoruDaz"));
    if (edition() != 3)
        ui_.cloudButton_->setToolTip(tr("Drive"));
    else
        ui_.cloudButton_->setToolTip(tr("Open DOVRA folder"));
    ui_.scheduleButton_->setToolTip(tr("Schedule"));
    ui_.voteButton_->setToolTip(tr("VoteBox"));
    ui_.todoButton_->setToolTip(tr("Todo"));
    ui_.noteButton_->setToolTip(tr("NoteBox"));
    ui_.miniSearchBtn_->setToolTip(search);
    ui_.miniFeedListBtn_->setToolTip(tr("Feed list"));
    ui_.miniChangeViewBtn_->setToolTip(tr("Partner & Chat"));
    UpdateProfileTooltip();
}

void HeadWidget::UpdateProfileTooltip()
{
    ui_.profileWidget_->setToolTip(MyProfileWidget::IsSingleTeamEdition()
                                       ? tr("Edit my profile")
                                       : tr("Team info and switch") + QStringLiteral(" (F12)"));
}

void HeadWidget::RepaintTitle()
{
    ui_.titleWidget_->update();
}

void HeadWidget::OnMiniFeedList()
{
    // Goes back to the feed page that matches the selected tab: page 1, the group list, when its
    // tab is selected, otherwise page 2 with the posts. While a group's feed or a single post is
    // open no tab is selected, which also gives page 2.
    SetMinimodePage(selectedTabButton_ == ui_.groupListBtn_ ? 1 : 2);
}

// ---------------------------------------------------------------- event filter and painting

bool HeadWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The picture is set before the button handles its show event. The answer to Qt is still
    // false, so the event travels on and the button appears as usual.
    if (skinCustomerButtonOnShow(ui_, this, watched, event))
        return false;
    if (noticeView_ && watched == noticeView_.data()) {
        if (event->type() == QEvent::Close) {
            // Stored while the window is closing, when it still has its geometry. Editions 3 and 4
            // keep the geometry, which ShowNotices restores at the next opening; the others note
            // the moment of closing instead.
            if (UserConfig* settings = UserConfig::instance()) {
                const int e = edition();
                if (e == 3 || e == 4)
                    settings->SetNoticeDlgSize(noticeView_->saveGeometry());
                else
                    settings->SetSunsetCheckedTime(QDateTime::currentDateTime().toString(Qt::ISODate));
            }
            // Cleared by hand and not left to the pointer's own reset: a window that deletes
            // itself on close lives on until the event loop removes it, and until then ShowNotices
            // would find it and try to bring it forward.
            noticeView_ = nullptr;
        }
        return false;
    }
    // From here each watched widget has a filter of its own. True ends the event there, which for
    // a paint means that the widget's own paint code does not run; false passes the event on to
    // the widget. Objects that match nothing fall through to false.
    if (watched == ui_.titleWidget_)
        return FilterTitleWidget(watched, event);
    if (watched == ui_.searchWidget_)
        return FilterSearchWidget(watched, event);
    if (watched == ui_.buttonWidget_ || watched == ui_.miniButtonWidget_)
        return FilterButtonWidget(watched, event);
    if (watched == ui_.recentFeedWidget_)
        return FilterFeedArea(watched, event);
    if (watched == ui_.toolWidget_)
        return FilterToolWidget(watched, event);
    if (watched == ui_.groupListBtn_)
        return FilterGroupListButton(watched, event);
    if (watched == ui_.newsFeedButton_)
        return FilterNewsFeedButton(watched, event);
    if (watched == ui_.myPageButton_)
        return FilterMyPageButton(watched, event);
    if (watched == ui_.bookMarkButton_)
        return FilterBookMarkButton(watched, event);
    if (watched == ui_.makeGroupWidget_)
        return FilterMakeGroupWidget(watched, event);
    if (watched == ui_.groupWidget_)
        return FilterGroupWidget(watched, event);
    if (watched == ui_.makeGroupButton_)
        return FilterMakeGroupButton(watched, event);
    if (watched == ui_.publicGroupButton_)
        return FilterPublicGroupButton(watched, event);
    return false;
}

bool HeadWidget::FilterTitleWidget(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    QWidget* w = ui_.titleWidget_;
    QPainter painter(w);
    const QRect r = w->rect();
    painter.fillRect(r, CurrentMainThemeColor);
    QRect text = r.adjusted(DpiScaled(15), 0, -DpiScaled(10), 0);
    if (hasThemePictures()) {
        // Loaded at the first paint that comes here and kept for the process. In editions without
        // theme pictures this branch does not run, so the files are not read.
        static const QPixmap theme1 = ResourcePixmap(QStringLiteral("bg_main_theme01.png"));
        static const QPixmap theme2 = ResourcePixmap(QStringLiteral("bg_main_theme02.png"));
        static const QPixmap logo = ResourcePixmap(QStringLiteral("img_team_ci.png"));
        static const QPixmap ornament = ResourcePixmap(QStringLiteral("img_main_left.png"));
        painter.save();
        // Colour dodge brightens what is already painted, so the theme colour has to be filled in
        // first. Black parts of a picture leave the colour as it is, and the same pictures
        // therefore work on any theme colour. The restore below returns to normal drawing for the
        // logo, the ornament and the name.
        painter.setCompositionMode(QPainter::CompositionMode_ColorDodge);
        for (const QPixmap& picture : { theme1, theme2 }) {
            if (!picture.isNull())
                painter.drawPixmap(QRect(r.left(), r.top(), picture.width(), r.height()), picture);
        }
        painter.restore();
        if (!logo.isNull()) {
            const int x = r.left() + DpiScaled(15);
            const int y = (r.top() + r.bottom()) / 2 - logo.height() / 2 + DpiScaled(3);
            painter.drawPixmap(x, y, logo);
            // The name starts after the logo: with the logo at x = 15 and 40 pixels wide, the text
            // begins at 65. Without a logo picture it keeps the left margin set above.
            text.setLeft(x + logo.width() + 10);
        }
        if (!ornament.isNull()) {
            const int left = r.right() - ornament.width() - 10;
            painter.drawPixmap(left, r.top(), ornament);
            // The team's name ends before the ornament (elided when long).
            text.setRight(qMin(text.right(), left - DpiScaled(5)));
        }
    }
    const QString name = TeamPool::instance()->GetTeamName(MainWindow::CurrentTeamId());
    if (!name.isEmpty())
        DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, name, 13, true, Qt::white, true,
                       false);
    return true;
}

bool HeadWidget::FilterSearchWidget(QObject* watched, QEvent* event)
{
    return FilterButtonWidget(watched, event);
}

bool HeadWidget::FilterButtonWidget(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    auto* w = static_cast<QWidget*>(watched);
    QPainter painter(w);
    painter.fillRect(w->rect(), CurrentMainThemeColor);
    return true;
}

bool HeadWidget::FilterFeedArea(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;
    // The pane gets its own resize first; the overlays follow it.
    watched->event(event);
    // The panes that cover the news feed are its children but stand in no layout, so nothing else
    // gives them the new size. The resize was handed to the pane by a direct call to event(),
    // which does not pass through event filters again, and the true at the end keeps Qt from
    // delivering it a second time.
    const QSize size = ui_.recentFeedWidget_->size();
    for (QWidget* pane :
         { static_cast<QWidget*>(feedDetailView_.data()), static_cast<QWidget*>(groupFeedWidget_.data()),
           static_cast<QWidget*>(personalFeedWidget_.data()),
           static_cast<QWidget*>(bookFeedWidget_.data()) }) {
        if (pane)
            pane->resize(size);
    }
    if (writeButton_) {
        // QRect::right() and bottom() name the last pixel inside. In a pane 600 wide, a 52 pixel
        // button with a margin of 25 lands at 599 - 52 - 25 = 522.
        const QRect r = ui_.recentFeedWidget_->rect();
        writeButton_->move(r.right() - writeButton_->width() - DpiScaled(25),
                           r.bottom() - writeButton_->height() - DpiScaled(20));
    }
    KeepFeedListsClearOfWriteButton();
    return true;
}

// Every feed list under the pencil lets its last post scroll up clear of
// it, the post's icons at its bottom right too.
void HeadWidget::KeepFeedListsClearOfWriteButton()
{
    if (!writeButton_)
        return;
    // The search goes through the whole tree below the news pane. The group, personal and bookmark
    // panes are its children, so their lists are found by the same call, hidden ones included.
    for (FeedListView* list : ui_.recentFeedWidget_->findChildren<FeedListView*>()) {
        // Brings the button's top into the viewport's coordinates. mapFrom requires its first
        // argument to be an ancestor of the widget, which the button's parent, the news pane, is.
        // With a viewport 500 high and the button's top at 430, the clearance is 500 - 430 + 5 =
        // 75 pixels.
        QWidget* rows = list->viewport();
        const int buttonTop
            = rows->mapFrom(writeButton_->parentWidget(), writeButton_->geometry().topLeft()).y();
        list->SetBottomClearance(rows->height() - buttonTop + DpiScaled(5));
    }
}

namespace {
// White, with a line along the top row.
void paintStrip(QWidget* w)
{
    QPainter painter(w);
    const QRect r = w->rect();
    painter.fillRect(r, Qt::white);
    painter.setPen(LineColor);
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
}
} // namespace

bool HeadWidget::FilterToolWidget(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    paintStrip(ui_.toolWidget_);
    return true;
}

bool HeadWidget::FilterMakeGroupWidget(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    paintStrip(ui_.makeGroupWidget_);
    return true;
}

bool HeadWidget::FilterGroupWidget(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return false;
    // The title strip spans exactly the group column.
    const int width = ui_.groupWidget_->width();
    ui_.titleWidget_->resize(width, ui_.titleWidget_->height());
    ui_.titleWidget_->setFixedWidth(width);
    // False, unlike FilterFeedArea: the column has not seen the resize yet and still has to handle
    // it for its own children.
    return false;
}

bool HeadWidget::FilterGroupListButton(QObject* watched, QEvent* event)
{
    return PaintFeedTab(watched, event, 0);
}

bool HeadWidget::FilterNewsFeedButton(QObject* watched, QEvent* event)
{
    return PaintFeedTab(watched, event, 1);
}

bool HeadWidget::FilterMyPageButton(QObject* watched, QEvent* event)
{
    return PaintFeedTab(watched, event, 2);
}

bool HeadWidget::FilterBookMarkButton(QObject* watched, QEvent* event)
{
    return PaintFeedTab(watched, event, 3);
}

bool HeadWidget::PaintFeedTab(QObject* watched, QEvent* event, int tab)
{
    // Two kinds of event are handled for the four tabs. The tool tip is left to ShowCutTitle,
    // whose answer becomes the filter's; the paint replaces the push button's own look entirely.
    // The tab number indexes both the pictures and FeedTabText, so the two must keep the same
    // order.
    if (event->type() == QEvent::ToolTip)
        return ShowCutTitle(watched, event, FeedTabText(tab), FeedTabFont());
    if (event->type() != QEvent::Paint)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return true;
    const QFont font = FeedTabFont();
    // selectedTabButton_ is null while a group's feed, another person's feed or a single post is
    // open. No tab matches then, and the four are painted in their normal look.
    const bool selected = selectedTabButton_ == button;
    const TabPictures& pictures = tabPictures();
    if (selected)
        DrawFeedTab(button, pictures.selected[tab], FeedTabText(tab), font, AccentColor, Qt::white);
    else
        DrawFeedTab(button, pictures.normal[tab], FeedTabText(tab), font, Qt::white, Qt::gray);
    return true;
}

// Translated at every paint, so a language change repaints the new title.
QString HeadWidget::FeedTabText(int tab) const
{
    switch (tab) {
    case 0:
        return tr("GroupList");
    case 1:
        return tr("NewsFeed");
    case 2:
        return tr("MyFeed");
    default:
        return tr("BookMark");
    }
}

QFont HeadWidget::FeedTabFont() const
{
    // Made in one place so that the painting, the check for a cut title and FeedTabRowWidth
    // measure with the same font. A size changed in just one of them would make the row too narrow
    // or show tool tips at the wrong time.
    return AppFont(const_cast<HeadWidget*>(this)).SetPointSize(9, true).SetBold(true).ToFont();
}

int HeadWidget::FeedTabRowWidth() const
{
    // The row shares its width equally among the tabs shown: each needs the
    // widest picture and title with a margin each side (where the column is
    // narrower, a tab shows its title alone).
    const QPushButton* tabs[]
        = { ui_.groupListBtn_, ui_.newsFeedButton_, ui_.myPageButton_, ui_.bookMarkButton_ };
    const QFontMetrics metrics(FeedTabFont());
    const TabPictures& pictures = tabPictures();
    int shown = 0;
    int widest = 0;
    for (int tab = 0; tab < 4; ++tab) {
        // isHidden and not isVisible: before the header is on screen no tab is visible, yet the
        // width is already needed. isHidden is true for a tab that was hidden explicitly, such as
        // the group list tab in the normal layout.
        if (tabs[tab]->isHidden())
            continue;
        ++shown;
        // The wider of the two looks counts, so that selecting another tab does not change the
        // width the row needs.
        const int picture = qMax(pictures.normal[tab].width(), pictures.selected[tab].width());
        widest = qMax(
            widest, picture + DpiScaled(5) + metrics.horizontalAdvance(FeedTabText(tab)) + 2 * DpiScaled(4));
    }
    if (shown == 0)
        return 0;
    const QLayout* row = ui_.toolWidget_->layout();
    const QMargins margins = row ? row->contentsMargins() : QMargins();
    // A layout may answer a negative spacing when it has none of its own to report; that must not
    // shrink the row, so it counts as 0.
    const int spacing = row ? qMax(0, row->spacing()) : 0;
    // The tabs share the row equally, so the widest sets the width for each. Three tabs, the
    // widest 90, a spacing of 2 and no margins need 3 * 90 + 2 * 2 = 274; if the widest were 60,
    // the floor of 75 would give 229.
    return shown * qMax(widest, DpiScaled(75)) + (shown - 1) * spacing + margins.left() + margins.right();
}

namespace {

// A picture and a text as one group centred in the rectangle, the text
// elided at the right; a group wider than the rectangle starts at its left
// edge, so that the picture is never cut. Where the title fits only alone,
// the picture gives way to it.
void drawPictureAndText(QPainter* painter, const QRect& r, const QPixmap& picture, const QString& text,
                        const QFont& font, const QColor& colour)
{
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect bounds = TextBoundingRect(font, r, flags, text);
    const int gap = DpiScaled(5);
    // Three outcomes, here for a tab 75 wide, a picture of 22 and a gap of 5. A text of 40 makes a
    // group of 67, and both are drawn, centred. A text of 60 makes 87, which is too wide, but the
    // text fits alone and is drawn without the picture. A text of 90 fits neither way: the picture
    // stands at the left edge and the text is elided in the 48 pixels that remain.
    if (picture.width() + gap + bounds.width() > r.width() && bounds.width() <= r.width()) {
        DrawTextInRectWithFont(painter, r, Qt::AlignCenter, text, font, colour, false, false);
        return;
    }
    const int group = picture.width() + gap + bounds.width();
    const int x = qMax(r.left(), (r.left() + r.right()) / 2 - group / 2);
    const int y = (r.top() + r.bottom()) / 2 - picture.height() / 2;
    if (!picture.isNull())
        painter->drawPixmap(x, y, picture);
    const QRect textRect(QPoint(x + picture.width() + gap, r.top()), QPoint(r.right(), r.bottom()));
    DrawTextInRectWithFont(painter, textRect, flags, text, font, colour, true, false);
}

} // namespace

void HeadWidget::DrawFeedTab(QPushButton* button, const QPixmap& picture, const QString& text,
                             const QFont& font, const QColor& tabColour, const QColor& textColour)
{
    QPainter painter(button);
    const QRect r = button->rect();
    // Filled first, because the rounded tab leaves its corners open and a filtered paint gets no
    // background from the button's own style.
    painter.fillRect(r, Qt::white);
    DrawRoundedRect(&painter, tabColour, 1, 2, r, tabColour);
    drawPictureAndText(&painter, r, picture, text, font, textColour);
}

bool HeadWidget::FilterMakeGroupButton(QObject* watched, QEvent* event)
{
    return PaintGroupButton(watched, event, true);
}

bool HeadWidget::FilterPublicGroupButton(QObject* watched, QEvent* event)
{
    return PaintGroupButton(watched, event, false);
}

bool HeadWidget::PaintGroupButton(QObject* watched, QEvent* event, bool makeGroup)
{
    // Title and font are read from the button itself here, while the feed tabs work theirs out at
    // each paint. A failed cast answers false, so the event goes on to the widget.
    if (event->type() == QEvent::ToolTip) {
        auto* button = qobject_cast<QPushButton*>(watched);
        return button && ShowCutTitle(watched, event, button->text(), button->font());
    }
    if (event->type() != QEvent::Paint)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return true;
    const TabPictures& pictures = tabPictures();
    DrawGroupButton(button, pictures.groupBackground,
                    makeGroup ? pictures.makeGroupIcon : pictures.publicGroupIcon);
    return true;
}

bool HeadWidget::ShowCutTitle(QObject* watched, QEvent* event, const QString& title, const QFont& font)
{
    // A narrow column paints the title elided (drawPictureAndText): the
    // whole title shows on hover.
    auto* button = qobject_cast<QPushButton*>(watched);
    // The bare text width is compared with the full width of the button. A title that fits but has
    // pushed its picture out is not cut, so it gets no tip.
    return button
        && ShowCutTextTip(button, event, title,
                          QFontMetrics(font).horizontalAdvance(title) > button->width());
}

void HeadWidget::DrawGroupButton(QPushButton* button, const QPixmap& background, const QPixmap& icon)
{
    QPainter painter(button);
    const QRect r = button->rect();
    DrawThreeSlicePixmap(&painter, r, background, DpiScaled(10), 1, DpiScaled(5));
    drawPictureAndText(&painter, r, icon, button->text(), button->font(), SecondaryTextColor);
}

// ---------------------------------------------------------------- Qt events

void HeadWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
}

void HeadWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The coach mark floats above the header outside any layout and is anchored to the profile
    // area, which moves when the header is resized.
    PlaceCoachMark();
}

void HeadWidget::showEvent(QShowEvent* event)
{
    // EndSession raises this flag again, so the first show after a log-out sets the panes up
    // afresh. Later shows in the same session, such as a return from the tray, leave them as the
    // user had them. The panes are ready before the base class handles the event.
    if (needInitView_) {
        InitView();
        needInitView_ = false;
    }
    QWidget::showEvent(event);
}

void HeadWidget::InitView()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::InitView"), "%s", "start");
    ui_.splitter->setHandleWidth(DpiScaled(3));
    HideFeedDetailView();
    for (CustomFeedWidget* pane : CoveringPanes()) {
        pane->hide();
    }
    if (writeButton_)
        writeButton_->raise();
    ui_.groupListWidget_->RequestFeedGroups(0);
    UserConfig* settings = UserConfig::instance();
    const bool mini = settings && settings->GetMinimode();
    int kind = 2;
    if (mini) {
        // The stored page is 1, 2 or 3, but a selection must name a feed pane: page 3, the
        // organisation and chat views, is mapped to the news feed here. ApplyMinimode below still
        // opens the stored page itself.
        kind = settings->GetMinimodePage() == 1 ? 1 : 2;
    } else {
        ui_.recentFeedBaseWidget_->show();
        ui_.recentFeedBaseWidget_->raise();
    }
    SelectFeedPane(kind, 0);
    // False: the layout is set up without resizing the window and without storing its sizes. Those
    // steps belong to the switch that the user makes in OnMinimodeAction.
    ApplyMinimode(false);
    // Half a second later the layout begun above has settled, and the bubble is anchored to the
    // place where the profile area really is. The header as the timer's context drops the call if
    // the header is destroyed in between.
    if (edition() == 0)
        QTimer::singleShot(500, this, &HeadWidget::ShowCoachMark);
}

CoachMarkWidget* HeadWidget::GetCoachMarkWidget() const
{
    return coachMarkWidget_.data();
}

void HeadWidget::PlaceCoachMark()
{
    CoachMarkWidget* mark = coachMarkWidget_.data();
    if (!mark || !mark->isVisible())
        return;
    QWidget* profile = ui_.profileWidget_;
    const QRect r = profile->rect();
    UserConfig* settings = UserConfig::instance();
    QPoint anchor;
    // In the narrow column the bubble starts at the profile area's right edge, 30 scaled pixels
    // above its middle. In the wide bar it hangs 5 pixels below the area and reaches left: with
    // the area's centre at x = 900 and a bubble 280 wide, it starts at 900 + 32 - 280 = 652.
    if (settings && settings->GetMinimode()) {
        anchor = profile->mapTo(this, QPoint(r.right(), r.center().y()));
        anchor.ry() -= DpiScaled(30);
    } else {
        anchor = profile->mapTo(this, QPoint(r.center().x(), r.bottom()));
        anchor.rx() += DpiScaled(32) - mark->width();
        anchor.ry() += DpiScaled(5);
    }
    mark->move(anchor);
    mark->raise();
    mark->update();
}

void HeadWidget::ShowCoachMark()
{
    UserConfig* settings = UserConfig::instance();
    // GetShowCoachMark is true after the bubble has been closed by its button. Without a settings
    // object that could not be remembered, so the bubble is not shown at all.
    if (!settings || settings->GetShowCoachMark())
        return;
    if (!coachMarkWidget_) {
        auto* mark = new CoachMarkWidget(this);
        mark->setAttribute(Qt::WA_DeleteOnClose);
        // Set before the first show, so the first paint uses the right background. A later change
        // of mode reaches an open bubble through OnMinimodeAction.
        mark->SetMiniMode(settings->GetMinimode());
        coachMarkWidget_ = mark;
    }
    coachMarkWidget_->show();
    PlaceCoachMark();
}

// ---------------------------------------------------------------- event channel

void HeadWidget::StartSession()
{
    // The colour is one of the user's settings, so it is applied when a session starts and can
    // differ from the one the last user left behind. The edition's buttons are hidden again for
    // the same reason, until the controller shows the ones this user gets.
    if (UserConfig* settings = UserConfig::instance())
        SetMainThemeColor(settings->GetMainThemeColor());
    for (QSkinButton* button : { ui_.customerBtn1_, ui_.customerBtn2_, ui_.customerBtn3_, ui_.customerBtn4_,
                                 ui_.customerBtn5_, ui_.customerBtn6_ })
        button->hide();

    get_edge_base_Arg base;
    api_->get_edge_base(base, this, &HeadWidget::OnEdgeBase);

    // The service configuration (idle time-out, file limits) of this session.
    SetEdgeConfig(edge_config_info());
    // The defaults were put in place just above, so that limits of the last session do not stay in
    // force while this answer is on its way or if it fails. OnEdgeConfig copies the answer over
    // them field by field.
    get_edge_config_Arg config;
    config.type = QStringLiteral("login,banner,file,search");
    api_->get_edge_config(config, this, &HeadWidget::OnEdgeConfig);

    // The thread starts once the timings are known, or at once when they
    // cannot be asked for.
    get_event_base_Arg arg;
    // False means that the request was not sent. OnEventBase will then not be called, and nothing
    // else in StartSession would start the thread.
    if (!api_->get_event_base(arg, this, &HeadWidget::OnEventBase))
        InitEventThread();
    ui_.profileWidget_->RequestMyUser();
}

void HeadWidget::EndSession()
{
    // The steps below are in a fixed order. Requests are cancelled before the state they would
    // write to is cleared; the column widths are saved before the windows and panes go; the thread
    // ends before the windows are closed, so that no event opens one again.
    needInitView_ = true;
    // Answers still on their way belong to the ended session: a late event
    // base answer must not start a thread.
    api_->CancelAllRequests();
    // These three hold work that waits for answers just cancelled. A group left in
    // groupAlertWaiting_, for instance, would make WithGroupAlert take its record for still on the
    // way, and the next session's events in that group would be held back and not shown.
    eventFetches_.Clear();
    mediaFeeds_.clear();
    groupAlertWaiting_.clear();
    if (UserConfig* settings = UserConfig::instance()) {
        const QList<int> sizes = ui_.splitter->sizes();
        int sum = 0;
        for (int size : sizes)
            sum += size;
        // A header never laid out has nothing worth keeping.
        if (sum > 0)
            settings->SetMainWndSplitSizes(sizes);
    }
    FinalEventThread();
    CloseAllWindows();
    ui_.profileWidget_->Clear();
    QBMessengerUtil::ClearRelatedInfos();
    // No conversation of the ended session stays on screen.
    ui_.changeViewWidget_->ResetForLogout();
    // The news feed loads again when it is next shown.
    ui_.recentFeedWidget_->ResetForLogout();
    ui_.groupListWidget_->Reset();
    ui_.searchEdit_->clear();
}

void HeadWidget::OnEdgeBase(void*, get_edge_base_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnEdgeBase"), "[result:%d]", record->result);
    // A failed answer leaves the limits that are already set in force.
    if (record->result != 0)
        return;
    edge_base_limits limits;
    limits.room_name_usercount = record->room_name_usercount;
    limits.room_max_usercount = record->room_max_usercount;
    limits.note_max_usercount = record->note_max_usercount;
    limits.feed_group_max_usercount = record->feed_group_max_usercount;
    limits.todo_max_usercount = record->todo_max_usercount;
    limits.schedule_max_usercount = record->schedule_max_usercount;
    SetEdgeBaseLimits(limits);
    if (edition() == 4)
        SetChatInputPlaceholder(record->room_placeholder);
}

void HeadWidget::OnEdgeConfig(void* self, get_edge_config_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnEdgeConfig"), "[result:%d, login_session_timeout:%d]",
                  record->result, record->data.login_session_timeout);
    // The session may have ended while the answer was on its way; its values must not replace the
    // defaults for the next one.
    if (record->result != 0 || !MainWindow::SignedIn())
        return;
    // Starts from the current record and copies the known fields one by one, so fields that are
    // not named below keep their values. A new field of the service configuration has to be added
    // here to take effect.
    edge_config_info config = GetEdgeConfig();
    const edge_config_info& answer = record->data;
    config.login_session_timeout = answer.login_session_timeout;
    config.banner_footer = answer.banner_footer;
    config.file_max_count = answer.file_max_count;
    config.reply_file_max_count = answer.reply_file_max_count;
    config.file_max_size = answer.file_max_size;
    config.file_max_total_size = answer.file_max_total_size;
    config.file_extension_whitelist = answer.file_extension_whitelist;
    config.search_company = answer.search_company;
    // A tester's switch that lifts the upload limits (only in builds with tests).
    if (QBMessengerUtil::IsFileUploadCheckDisabled()) {
        config.file_max_count = 1000;
        // 4294967296 bytes are 4 GiB, one more than a 32-bit unsigned number can hold, so both
        // size fields have to stay 64 bits wide.
        config.file_max_size = 4294967296LL;
        config.file_max_total_size = 4294967296LL;
        config.file_extension_whitelist.clear();
    }
    SetEdgeConfig(config);
    // Emitted after SetEdgeConfig, so a receiver that reads the configuration finds the new
    // values.
    emit static_cast<HeadWidget*>(self)->sig_get_edge_config_complete();
}

void HeadWidget::OnEventBase(void* self, get_event_base_Ret*)
{
    // The record is not looked at: a failed answer starts the thread as well, since a session
    // without it would receive no server events.
    static_cast<HeadWidget*>(self)->InitEventThread();
}

void HeadWidget::InitEventThread()
{
    const QString name = QStringLiteral("HeadWidget::InitEventThread");
    WriteTraceLog(1, name, "start [eventThread_:%d]", eventThread_ ? 1 : 0);
    if (eventThread_)
        return;
    // A late answer of an ended session starts nothing.
    if (!MainWindow::SignedIn()) {
        WriteTraceLog(1, name, "%s", "refused: signed out");
        return;
    }
    // Made without a parent. FinalEventThread releases it, possibly some time after the header has
    // let go of it, and a parent would destroy it along with the header even if it were still
    // running.
    auto* thread = new ResponseEventThread;
    eventThread_ = thread;
    MainWindow* window = MainWindow::instance();
    // The connections are made before start() at the end, so the first events already find their
    // receivers. Events that MainWindow handles go there directly and do not pass through this
    // class.
    connect(thread, &ResponseEventThread::sig_Offline, this, &HeadWidget::SetOfflineShown);
    connect(thread, &ResponseEventThread::sig_Refresh, window, &MainWindow::OnEventRefresh);
    connect(thread, &ResponseEventThread::sig_Token, window, &MainWindow::OnToken);
    connect(thread, &ResponseEventThread::sig_UserEvent, window, &MainWindow::OnEventUser);
    connect(thread, &ResponseEventThread::sig_UserPushEvent, window, &MainWindow::OnEventUserPush);
    if (NotifyWidget* notify = window->GetNotifyWidget())
        connect(thread, &ResponseEventThread::sig_NotifyEvent, notify, &NotifyWidget::OnEventNotify);

    RoomListDlg* rooms = GetRoomListDlg();
    // The thread is told whether a room list exists at all. Without one the four room signals
    // below stay unconnected as well.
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
    // The finder holds a guarded pointer and not the header itself. It may be called when the
    // header or its room list is gone and then answers null, the same as for a room that has no
    // window open.
    thread->SetChatWindowFinder([self](qint64 room) -> QObject* {
        RoomListDlg* list = self ? self->GetRoomListDlg() : nullptr;
        return list ? list->FindChattingDlg(room) : nullptr;
    });

    // sig_NewsEvent leads to OnEventNews, which asks for new counts. The slots after it handle the
    // content of the same events: posts, replies, likes and group changes in the panes. An event
    // type that needs both a count and a pane update has to be handled on both sides.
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
    // Notes, votes, to-dos and schedules go to the helpers made in the constructor. Those live as
    // long as the header, so the connections stay valid through several sessions' threads; each
    // new thread is connected to them again here.
    NoteEvents* notes = noteEvents_.get();
    connect(thread, &ResponseEventThread::sig_NewNoteEvent, notes, &NoteEvents::OnEventNewNote);
    connect(thread, &ResponseEventThread::sig_ReadNoteEvent, notes, &NoteEvents::OnEventReadNote);
    connect(thread, &ResponseEventThread::sig_RemoveNoteEvent, notes, &NoteEvents::OnEventRemoveNote);
    connect(thread, &ResponseEventThread::sig_RemoveNoteAllEvent, notes, &NoteEvents::OnEventRemoveNoteAll);
    VoteEvents* votes = voteEvents_.get();
    connect(thread, &ResponseEventThread::sig_NewVoteEvent, votes, &VoteEvents::OnEventNewVote);
    connect(thread, &ResponseEventThread::sig_RemoveVoteEvent, votes, &VoteEvents::OnEventRemoveVote);
    connect(thread, &ResponseEventThread::sig_RemoveVotesEvent, votes, &VoteEvents::OnEventRemoveVotes);
    connect(thread, &ResponseEventThread::sig_PickVoteEvent, votes, &VoteEvents::OnEventPickVote);
    connect(thread, &ResponseEventThread::sig_VoteEndEvent, votes, &VoteEvents::OnEventVoteEnd);
    connect(thread, &ResponseEventThread::sig_NewVoteItemAddEvent, votes, &VoteEvents::OnEventNewVoteItemAdd);
    connect(thread, &ResponseEventThread::sig_VoteRemindEvent, votes, &VoteEvents::OnEventVoteRemind);
    connect(thread, &ResponseEventThread::sig_TodoEvent, todoEvents_.get(), &TodoEvents::OnEventTodo);
    connect(thread, &ResponseEventThread::sig_ScheduleEvent, scheduleEvents_.get(),
            &ScheduleEvents::OnEventSchedule);

    // The notification centre is made with the first notice that reaches
    // it, not with the session: most sessions never open it.
    connect(thread, &ResponseEventThread::sig_NewNoticeEvent, this,
            [](const get_events_Ret::Event_Notice* e) { ArimiWidget::instance()->OnEventNewNotice(e); });
    connect(thread, &ResponseEventThread::sig_RemoveNoticeEvent, this,
            [](const get_events_Ret::Event_Notice* e) { ArimiWidget::instance()->OnEventRemoveNotice(e); });
    connect(thread, &ResponseEventThread::sig_ReadNoticeEvent, this,
            [](const get_events_Ret::Event_Notice* e) { ArimiWidget::instance()->OnEventReadNotice(e); });
    // This object does not belong to the event thread and may outlive it. That is why its report
    // connection below is made unique: a second sign-in in the same run would otherwise connect it
    // twice and post each transfer report into the room twice.
    P2P_SessionWidget* sessions = P2P_SessionWidget::instance();
    connect(thread, &ResponseEventThread::sig_InfoP2PEvent, sessions, &P2P_SessionWidget::OnEventInfoP2P);
    // A finished direct transfer posts its report into the room.
    if (RoomListDlg* rooms = GetRoomListDlg())
        connect(sessions, &P2P_SessionWidget::sig_TransferReport, rooms, &RoomListDlg::PostFileTransferReport,
                Qt::UniqueConnection);

    thread->start(QThread::InheritPriority);
    WriteTraceLog(1, name, "finish [eventThread_:%d]", 1);
}

namespace {

constexpr int kEventThreadStopWaitMs = 5000;
int eventThreadStopWaitMs = kEventThreadStopWaitMs;

} // namespace

void HeadWidget::SetEventThreadStopWait(int ms)
{
    // A wait of 50 is taken as 50 milliseconds, while 0 or a negative number brings back the
    // default of 5000.
    eventThreadStopWaitMs = ms > 0 ? ms : kEventThreadStopWaitMs;
}

void HeadWidget::FinalEventThread()
{
    const QString name = QStringLiteral("HeadWidget::FinalEventThread");
    WriteTraceLog(1, name, "start [eventThread_:%d]", eventThread_ ? 1 : 0);
    if (!eventThread_)
        return;
    // The member is cleared before the wait. Whoever asks from here on, InitEventThread and
    // StartEventTokenTimer included, sees no thread, even if this one does not end in time.
    ResponseEventThread* thread = eventThread_;
    eventThread_ = nullptr;
    // Nothing polls now: no mark of a channel that is not there.
    if (offlineShown_)
        SetOfflineShown(false);
    thread->exit(0);
    // Blocks the caller until the thread has ended or the time is up, five seconds unless
    // SetEventThreadStopWait changed it.
    const bool finished = thread->wait(eventThreadStopWaitMs);
    // Released later in every case: a receiver may end the session from
    // inside one of the thread's own deliveries, which is still on the stack.
    if (finished) {
        thread->deleteLater();
    } else {
        // Never destroyed while it runs: it goes once it has finished.
        connect(thread, &QThread::finished, thread, &QObject::deleteLater);
        // Asked after connecting: the thread may have ended between the time-out and the
        // connection, and its finished signal would then have been missed. If both ways fire, the
        // object is still deleted once, because repeated deleteLater calls count as one.
        if (thread->isFinished())
            thread->deleteLater();
    }
    WriteTraceLog(1, name, "finish [eventThread_:%d, waited:%s]", 0, finished ? "success" : "fail");
}

// ---------------------------------------------------------------- server events

namespace {

// The base record has no team that could be read here, so the concrete kinds are tried one after
// another. A kind not in the list, or one without a team, gives 0, which OnEventNews passes on as
// it is; a new kind of event with a team needs its own branch.
qint64 eventTeam(const get_events_Ret::Event* e)
{
    if (const auto* f = dynamic_cast<const get_events_Ret::Event_Feed*>(e))
        return f->team;
    if (const auto* g = dynamic_cast<const get_events_Ret::Event_FeedGroup*>(e))
        return g->team;
    if (const auto* i = dynamic_cast<const get_events_Ret::Event_Inform*>(e))
        return i->team;
    if (const auto* n = dynamic_cast<const get_events_Ret::Event_Note*>(e))
        return n->team;
    if (const auto* v = dynamic_cast<const get_events_Ret::Event_Vote*>(e))
        return v->team;
    if (const auto* t = dynamic_cast<const get_events_Ret::Event_Todo*>(e))
        return t->team;
    if (const auto* s = dynamic_cast<const get_events_Ret::Event_Schedule*>(e))
        return s->team;
    return 0;
}

bool inRange(int code, int first, int last)
{
    return code >= first && code <= last;
}

void logFeedEvent(const char* slot, const get_events_Ret::Event_Feed* e)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::%1").arg(QLatin1String(slot)),
                  "[type:%d, team:%lld, feedgroup:%lld, feed:%lld, reply:%lld, user:%lld]", e->EventType,
                  e->team, e->feedgroup, e->feed, e->reply, e->user);
}

// The group's alert record, as the group feed list and the settings pages know it.
feedgroup_alert_info alertBlock(const feedgroup_info& group)
{
    // The block is copied and stamped with the group's id from the outer record, so it names its
    // group whatever the nested field held.
    feedgroup_alert_info block = group.alert;
    block.feedgroup = group.feedgroup;
    return block;
}

} // namespace

void HeadWidget::OnEventNews(const get_events_Ret::Event* e)
{
    // Chooses by the event's type which unread counts to ask for. It changes no pane and shows no
    // notification; those come from the event's own signal, which InitEventThread connects
    // separately.
    if (!e || !MainWindow::SignedIn())
        return;
    const int type = e->EventType;
    const qint64 team = eventTeam(e);
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnEventNews"), "[type:%d, team:%lld]", type, team);
    MainWindow* window = MainWindow::instance();
    // The ranges rest on the numeric order of the EventType values, both ends included. A type
    // added between two bounds falls into that range by itself, and one added outside them is
    // ignored here until it gets a branch.
    if (type == EventType::FeedCreated
        || inRange(type, EventType::FeedTagFeed, EventType::FeedRemoveLikeReply)
        || type == EventType::FeedGroupJoin || type == EventType::FeedGroupAutoJoin
        || inRange(type, EventType::FeedGroupDetach, EventType::FeedGroupConfig)) {
        window->RequestFeedNews(team);
    } else if (inRange(type, EventType::FeedReply, EventType::FeedLikeReply)) {
        const auto* f = dynamic_cast<const get_events_Ret::Event_Feed*>(e);
        // Replies and likes lead to a request just when the event's inform field is not 0. In a
        // lively discussion the others would otherwise ask for the counts at each reply without
        // need.
        if (f && f->inform != 0)
            window->RequestFeedNews(team);
    } else if (type == EventType::InformReadFeed || type == EventType::InformRemoveFeed) {
        window->RequestFeedNews(team);
    } else if (inRange(type, EventType::NoteCreated, EventType::NoteRemoveNote)) {
        window->RequestNoteNews(team);
    } else if (inRange(type, EventType::NoticeCreated, EventType::NoticeReadNotice)) {
        ArimiWidget::instance()->UpdateArimiBadge();
    } else if (inRange(type, EventType::VoteCreated, EventType::VoteEnd) || type == EventType::VotePick) {
        window->RequestVoteNews(team);
    } else if (inRange(type, EventType::TodoInformRead, EventType::TodoEdit)) {
        window->RequestTodoNews(team);
    } else if (inRange(type, EventType::ScheduleInformRead, EventType::ScheduleEdit)) {
        window->RequestScheduleNews(team);
    }
}

void HeadWidget::AfterUserLoaded(qint64 team, qint64 user, const QVariant& record,
                                 void (HeadWidget::*next)(const QVariant& record))
{
    // TeamPool calls the next step on this header once the user's record can be found, with the
    // event handed over as a QVariant. The steps after it can then read the author's name from the
    // cache.
    TeamPool::instance()->AfterUserLoaded(this, team, user, record, next);
}

void HeadWidget::WithGroupAlert(const QVariant& record, qint64 group, int step)
{
    const auto e = record.value<get_events_Ret::Event_Feed>();
    // The group's alert settings decide whether a notification is shown, so they must be cached
    // before the event goes on. Step 1 continues as a new post, any other step as a new reply. For
    // a known group this happens at once, within the call.
    if (GroupInfoCache::instance()->FindByInt(group)) {
        if (step == 1)
            NewFeedAfterGroup(e);
        else
            NewReplyAfterGroup(e);
        return;
    }
    // A burst in the group asks its record once: the events wait for it.
    QVector<QPair<int, QVariant>>& waiting = groupAlertWaiting_[group];
    waiting.append({ step, record });
    // Of three events that arrive in a burst, the first makes the list one long and sends the
    // request; the second and third join the list and return here. OnFeedGroupForEvent then works
    // through the three in their order of arrival.
    if (waiting.size() > 1)
        return;
    get_feedgroup_Arg arg;
    arg.feedgroup = group;
    // A request that was not sent brings no answer to release the events, so they are dropped and
    // the group's next event asks anew. The reference "waiting" points into the removed entry and
    // must not be used after this line.
    if (!api_->get_feedgroup(arg, this, &HeadWidget::OnFeedGroupForEvent))
        groupAlertWaiting_.remove(group);
}

void HeadWidget::OnFeedGroupForEvent(void* self, get_feedgroup_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    // Taken out before the result is looked at. A failed answer drops the waiting events, and with
    // the entry gone the next event of the group sends a new request.
    const QVector<QPair<int, QVariant>> waiting = head->groupAlertWaiting_.take(record->arg.feedgroup);
    if (record->result != 0)
        return;
    // Stored before the events go on, because the steps called below look the group up in this
    // cache to decide on the notification.
    GroupInfoCache::instance()->SetValue(record->arg.feedgroup, alertBlock(record->groupInfo));
    // A step refreshes panes and may run code that destroys the header. The events are a local
    // copy and stay valid, but the header has to be checked before each call on it.
    const QPointer<HeadWidget> guard(head);
    for (const QPair<int, QVariant>& event : waiting) {
        if (!guard)
            return;
        const auto e = event.second.value<get_events_Ret::Event_Feed>();
        if (event.first == 1)
            head->NewFeedAfterGroup(e);
        else
            head->NewReplyAfterGroup(e);
    }
}

void HeadWidget::RequestFeedToast(qint64 feed, int eventType)
{
    get_feed_summary_Arg arg;
    arg.feed = feed;
    arg.flag = false;
    // The type travels with the request and comes back in the answer's arg, where ShowFeedNotify
    // chooses its wording by it. The answer itself does not say why it was asked for.
    arg.eventType = eventType;
    api_->get_feed_summary(arg, this, &HeadWidget::OnFeedSummary);
}

void HeadWidget::OnFeedSummary(void* self, get_feed_summary_Ret* record)
{
    if (record->result == 0)
        static_cast<HeadWidget*>(self)->ShowFeedNotify(record);
}

void HeadWidget::RequestReplyToast(qint64 feed, qint64 reply, int eventType)
{
    get_feed_reply_summary_Arg arg;
    arg.feed = feed;
    arg.reply = reply;
    arg.eventType = eventType;
    api_->get_feed_reply_summary(arg, this, &HeadWidget::OnReplySummary);
}

void HeadWidget::OnReplySummary(void* self, get_feed_reply_summary_Ret* record)
{
    if (record->result != 0)
        return;
    auto* head = static_cast<HeadWidget*>(self);
    // Mentions and plain replies use the same request; the type that came back with it separates
    // the two wordings.
    if (record->arg.eventType == EventType::FeedTagReply)
        head->ShowReplyTagNotify(record);
    else
        head->ShowReplyNotify(record);
}

void HeadWidget::OnEventNewFeed(const get_events_Ret::Event_Feed* e)
{
    if (!e || !MainWindow::SignedIn())
        return;
    logFeedEvent("OnEventNewFeed", e);
    // The event is copied into the QVariant because the next step may run later, when the record
    // behind e need not exist any more. From here the chain is ContinueNewFeed, WithGroupAlert and
    // NewFeedAfterGroup: first the author is known, then the group's alert settings, then the post
    // is shown and announced.
    AfterUserLoaded(e->team, e->user, QVariant::fromValue(*e), &HeadWidget::ContinueNewFeed);
}

void HeadWidget::ContinueNewFeed(const QVariant& record)
{
    WithGroupAlert(record, record.value<get_events_Ret::Event_Feed>().feedgroup, 1);
}

void HeadWidget::NewFeedAfterGroup(const get_events_Ret::Event_Feed& e)
{
    // Zeros stand for any group, any user and any team, so in the current team the first call
    // refreshes each pane that exists, hidden ones included. The second call is narrowed to the
    // post's group, author and team and to visible panes; it is the one that also runs for another
    // team's post.
    if (e.team == 0 || e.team == MainWindow::CurrentTeamId())
        RefreshPanesForNewFeed(0, 0, 0, false);
    RefreshPanesForNewFeed(e.feedgroup, e.user, e.team, true);
    // The user's own post refreshes the panes above but raises no count and no notification.
    if (IsMyUserId(e.user))
        return;
    SetFeedGroupNewCount(e.feedgroup, 1);
    // The count has changed by now, whatever the alert settings say; they decide on the
    // notification alone. A post sent as push is announced even in a silenced group: alertfeed
    // false and push false ends here, alertfeed false and push true goes on. A group missing from
    // the cache is announced too.
    const feedgroup_alert_info* alert = GroupInfoCache::instance()->FindByInt(e.feedgroup);
    if (!e.push && alert && !alert->alertfeed)
        return;
    RequestFeedToast(e.feed, e.EventType);
}

void HeadWidget::OnEventFeedAtTag(const get_events_Ret::Event_Feed* e)
{
    if (!e || !MainWindow::SignedIn())
        return;
    logFeedEvent("OnEventFeedAtTag", e);
    AfterUserLoaded(e->team, e->user, QVariant::fromValue(*e), &HeadWidget::ContinueFeedAtTag);
}

void HeadWidget::ContinueFeedAtTag(const QVariant& record)
{
    const auto e = record.value<get_events_Ret::Event_Feed>();
    // User 0 lets any person's feed pane match, so an open personal feed is refreshed as well. The
    // notification below follows without a look at the group's alert settings: a mention is
    // announced in a silenced group too.
    if (e.team == MainWindow::CurrentTeamId())
        RefreshPanesForNewFeed(e.feedgroup, 0, e.team, false);
    RequestFeedToast(e.feed, e.EventType);
}

void HeadWidget::OnEventNewReply(const get_events_Ret::Event_Feed* e)
{
    if (!e || !MainWindow::SignedIn())
        return;
    logFeedEvent("OnEventNewReply", e);
    AfterUserLoaded(e->team, e->user, QVariant::fromValue(*e), &HeadWidget::ContinueNewReply);
}

void HeadWidget::ContinueNewReply(const QVariant& record)
{
    WithGroupAlert(record, record.value<get_events_Ret::Event_Feed>().feedgroup, 2);
}

void HeadWidget::NewReplyAfterGroup(const get_events_Ret::Event_Feed& e)
{
    for (FeedDetailView* view : FeedDetailViewsOf(e.feed))
        view->OnEventAddReply(qulonglong(e.reply));
    // The embedded detail view has just been told to add the reply. When it is not showing this
    // post, the count on the post's row is asked for instead. IsFeedShownInDetail does not look at
    // separate post windows, so with only such a window open the count is asked for as well.
    if (!IsFeedShownInDetail(e.feed))
        RequestReplyCount(e.feed);
    if (IsMyUserId(e.user) || e.inform != 1)
        return;
    const feedgroup_alert_info* alert = GroupInfoCache::instance()->FindByInt(e.feedgroup);
    // A silenced group stops the notification here. There is no exception for push as there is for
    // new posts, and a group missing from the cache does not stop it.
    if (alert && !alert->alertreply)
        return;
    RequestReplyToast(e.feed, e.reply, e.EventType);
}

void HeadWidget::OnEventFeedReplyTag(const get_events_Ret::Event_Feed* e)
{
    if (!e || !MainWindow::SignedIn())
        return;
    logFeedEvent("OnEventFeedReplyTag", e);
    AfterUserLoaded(e->team, e->user, QVariant::fromValue(*e), &HeadWidget::ContinueFeedReplyTag);
}

void HeadWidget::ContinueFeedReplyTag(const QVariant& record)
{
    const auto e = record.value<get_events_Ret::Event_Feed>();
    // An event without a post has nothing to show, and feed 0 would only lead to requests for
    // nothing.
    if (e.feed == 0)
        return;
    for (FeedDetailView* view : FeedDetailViewsOf(e.feed))
        view->OnEventAddReply(qulonglong(e.reply));
    if (!IsFeedShownInDetail(e.feed))
        RequestReplyCount(e.feed);
    RequestReplyToast(e.feed, e.reply, e.EventType);
}

void HeadWidget::OnEventDeleteFeed(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventDeleteFeed", e);
    // A post in a group that the list does not hold is not in the user's feeds, so nothing has to
    // be taken out. The event carries just ids, and they are put into an otherwise default record
    // because RemoveDeletedFeed takes one from the detail views too.
    if (e->feedgroup == 0 || e->feed == 0 || !ui_.groupListWidget_->HasFeedGroup(e->feedgroup))
        return;
    feed_info gone;
    gone.feed = e->feed;
    gone.feedgroup = e->feedgroup;
    gone.team = e->team;
    RemoveDeletedFeed(&gone);
}

void HeadWidget::OnEventDeleteReply(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventDeleteReply", e);
    for (FeedDetailView* view : FeedDetailViewsOf(e->feed))
        view->OnEventRemoveReply(qulonglong(e->reply));
    // As with a new reply: unless the embedded view shows the post, its row in the lists needs the
    // new count.
    if (!IsFeedShownInDetail(e->feed))
        RequestReplyCount(e->feed);
}

void HeadWidget::OnEventModifyFeed(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventModifyFeed", e);
    if (!ui_.groupListWidget_->HasFeedGroup(e->feedgroup))
        return;
    // Two parts show the post. The lists get a fresh record through the event fetches, if one of
    // them holds the post; the open detail views load it again by themselves.
    RequestMediaFeeds(e->team, e->feedgroup, e->feed);
    RefreshFeedDetail(e->feed);
}

void HeadWidget::OnEventModifyReply(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventModifyReply", e);
    // A changed reply reaches the view by the same call as a new one, named by its id. The number
    // of replies stays the same, so no count is asked for.
    for (FeedDetailView* view : FeedDetailViewsOf(e->feed))
        view->OnEventAddReply(qulonglong(e->reply));
}

// Likes change the like counts of the panes; the liker lists of the open
// feed windows come with the feed windows.
void HeadWidget::OnEventNewLike(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventNewLike", e);
    for (FeedDetailView* view : FeedDetailViewsOf(e->feed))
        view->OnEventAddLike(qulonglong(e->user));
    // The news feed is not among the covering panes and needs its own call. Hidden panes are told
    // as well, so their counts are right when they are shown again.
    ui_.recentFeedWidget_->OnFeedLiked(e->feed, e->user);
    for (CustomFeedWidget* pane : CoveringPanes())
        pane->OnFeedLiked(e->feed, e->user);
}

void HeadWidget::OnEventCancelLike(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventCancelLike", e);
    for (FeedDetailView* view : FeedDetailViewsOf(e->feed))
        view->OnEventRemoveLike(qulonglong(e->user));
    ui_.recentFeedWidget_->OnFeedUnliked(e->feed, e->user);
    for (CustomFeedWidget* pane : CoveringPanes())
        pane->OnFeedUnliked(e->feed, e->user);
}

void HeadWidget::OnEventNewLikeReply(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventNewLikeReply", e);
    for (FeedDetailView* view : FeedDetailViewsOf(e->feed))
        view->OnEventAddReplyLike(qulonglong(e->reply), qulonglong(e->user));
}

void HeadWidget::OnEventCancelLikeReply(const get_events_Ret::Event_Feed* e)
{
    if (!e)
        return;
    logFeedEvent("OnEventCancelLikeReply", e);
    for (FeedDetailView* view : FeedDetailViewsOf(e->feed))
        view->OnEventRemoveReplyLike(qulonglong(e->reply), qulonglong(e->user));
}

void HeadWidget::OnEventFeedGroupConfigChange(const get_events_Ret::Event_FeedGroup* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnEventFeedGroupConfigChange"), "[team:%ls, feedgroup:%ls]",
                  qUtf16Printable(QString::number(e->team)), qUtf16Printable(QString::number(e->feedgroup)));
    // The group's record is not in the event; the branches either act on the ids or ask the server
    // for it. Event types that are not named here change nothing.
    switch (e->EventType) {
    case EventType::FeedGroupJoin:
    case EventType::FeedGroupAutoJoin:
        if (e->team != MainWindow::CurrentTeamId())
            break;
        ScheduleFeedGroupsRefresh(e->feedgroup);
        RefreshPanesForNewFeed(e->feedgroup, 0, e->team, false);
        break;
    case EventType::FeedGroupPublicJoin:
        // One event type covers joining, leaving and the deletion of a public group. A living
        // group takes its membership from issubscribed, without a name; a deleted one is removed
        // from the list, the panes and the open windows, and the news feed is not brought forward.
        if (!e->isgroupdeleted) {
            ApplyFeedGroupMembership(e->team, e->feedgroup, e->issubscribed, QString());
        } else {
            RemoveFeedGroup(e->team, e->feedgroup, false);
        }
        break;
    case EventType::FeedGroupDetach:
        RemoveFeedGroup(e->team, e->feedgroup, true);
        MainWindow::instance()->RequestFeedNews(e->team);
        break;
    case EventType::FeedGroupConfig:
        RequestFeedGroupInfo(e->feedgroup);
        break;
    default:
        break;
    }
}

void HeadWidget::OnEventFeedGroupNewFeed(const get_events_Ret::Event_FeedGroup* e)
{
    if (!e)
        return;
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnEventFeedGroupNewFeed"), "[feedgroup:%ls, newfeed:%ls]",
                  qUtf16Printable(QString::number(e->feedgroup)),
                  qUtf16Printable(QString::number(e->newfeed)));
    SetFeedGroupNewCount(e->feedgroup, e->newfeed);
}

// ---------------------------------------------------------------- toast texts

void HeadWidget::ShowFeedNotify(const get_feed_summary_Ret* summary)
{
    // Asked again here because the summary came by a request, and the session may have ended while
    // it was on its way.
    if (!summary || !MainWindow::SignedIn())
        return;
    TeamPool* pool = TeamPool::instance();
    const QString author = pool->GetUserName(quint64(summary->team), quint64(summary->user));
    feed_notify_info info;
    info.eventType = summary->arg.eventType;
    info.team = summary->team;
    info.feedgroup = summary->feedgroup;
    info.feed = summary->arg.feed;
    info.user = summary->user;
    info.push = summary->push;
    info.groupname = summary->groupname;
    info.content = summary->content;
    // A mention has its own sentence without the group. Both sentences name the author, so the
    // user's record must be in the cache by now, which AfterUserLoaded has seen to for posts that
    // came as events.
    if (summary->arg.eventType == EventType::FeedTagFeed) {
        info.text = tr("%0 tagged you in post.").arg(author);
    } else {
        info.text = tr("%0 wrote a new post in %1.").arg(author, summary->groupname);
    }
    info.names = QStringList { author, summary->groupname };
    NotificationCenter::instance()->showFeedNotify(info);
}

void HeadWidget::ShowReplyNotify(const get_feed_reply_summary_Ret* summary)
{
    if (!summary || !MainWindow::SignedIn())
        return;
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(summary->team);
    const QString replier = pool->GetUserName(team, quint64(summary->user));
    const QString postAuthor = pool->GetUserName(team, quint64(summary->feeduser));
    // The cache answers an unknown user with a blank placeholder.
    const QString commentAuthor = pool->GetUserName(team, quint64(summary->replyuser)).trimmed();
    feed_notify_info info;
    // A reply that is its own parent was written to the post itself: reply 50 with parent 50 names
    // the post's author, or says "your posting". Reply 51 with parent 50 answers a comment, and
    // the text depends on who wrote that comment: the user, a known colleague, or somebody the
    // cache cannot name.
    if (summary->arg.reply == summary->parent) {
        info.text = IsMyUserId(summary->feeduser)
            ? tr("%0 was reply in your posting.").arg(replier)
            : tr("%0 was reply in %1's posting.").arg(replier, postAuthor);
    } else if (IsMyUserId(summary->replyuser)) {
        info.text = tr("%0 replied to your comment.").arg(replier);
    } else if (!commentAuthor.isEmpty()) {
        info.text = tr("%0 replied to %1's comment.").arg(replier, commentAuthor);
    } else {
        info.text = tr("%0 replied to comment.").arg(replier);
    }
    info.names = QStringList { replier, postAuthor };
    if (!commentAuthor.isEmpty())
        info.names << commentAuthor;
    info.eventType = summary->arg.eventType;
    info.team = summary->team;
    info.feedgroup = summary->feedgroup;
    info.feed = summary->arg.feed;
    info.reply = summary->arg.reply;
    info.user = summary->user;
    info.content = summary->content;
    info.groupname = summary->groupname;
    NotificationCenter::instance()->showFeedNotify(info);
}

void HeadWidget::ShowReplyTagNotify(const get_feed_reply_summary_Ret* summary)
{
    if (!summary || !MainWindow::SignedIn())
        return;
    TeamPool* pool = TeamPool::instance();
    const quint64 team = quint64(summary->team);
    const QString replier = pool->GetUserName(team, quint64(summary->user));
    // The cache answers an unknown user with a blank placeholder.
    const QString commentAuthor = pool->GetUserName(team, quint64(summary->replyuser)).trimmed();
    feed_notify_info info;
    // A reply without a comment's author is treated like one written directly to the post. In the
    // other case the sentence names the comment's writer, even though the name may turn out blank.
    if (summary->arg.reply == summary->parent || summary->replyuser == 0)
        info.text = tr("%0 was tagging you in a reply.").arg(replier);
    else
        info.text = tr("%0 was tagging you in a reply in %1's comment.").arg(replier, commentAuthor);
    info.names = QStringList { replier, summary->groupname };
    if (!commentAuthor.isEmpty())
        info.names << commentAuthor;
    info.eventType = summary->arg.eventType;
    info.team = summary->team;
    info.feedgroup = summary->feedgroup;
    info.feed = summary->arg.feed;
    info.reply = summary->arg.reply;
    info.user = summary->user;
    info.content = summary->content;
    info.groupname = summary->groupname;
    NotificationCenter::instance()->showFeedNotify(info);
}

void HeadWidget::ShowNoteNotify(const get_note_summary_Ret* summary)
{
    // Three cases end here: no summary, a session that has ended, and a note the user wrote, which
    // needs no announcement.
    if (!summary || !MainWindow::SignedIn() || IsMyUserId(summary->note.user))
        return;
    NotificationCenter::instance()->showNoteNotify(summary->note);
    // Besides the notification, the note gets a minimised window of its own, so that it waits in
    // the task bar. A note whose window is already open is left as it is.
    if (!noteWidgets_.value(summary->note.note))
        ShowNoteMinimized(summary->note);
}

// ---------------------------------------------------------------- the signed-in user

qint64 HeadWidget::MyUserId() const
{
    // The first of the user's records supplies the id. Until the profile has loaded there is none
    // and the answer is 0, which IsMyUserId treats as nobody, so an event without a user is not
    // mistaken for the user's own.
    const QVector<user_info>* records = MyUserRecords();
    return records->isEmpty() ? 0 : records->first().index;
}

bool HeadWidget::IsMyUserId(qint64 user) const
{
    return user != 0 && user == MyUserId();
}

QString HeadWidget::MyUserName() const
{
    const QVector<user_info>* records = MyUserRecords();
    return records->isEmpty() ? QString() : records->first().name;
}

const QVector<user_info>* HeadWidget::MyUserRecords() const
{
    // The callers here use the returned pointer without a check, so the profile widget has to hand
    // out a list even when it is empty.
    return ui_.profileWidget_->Records();
}

user_info HeadWidget::FindMyTeamUser(qint64 team) const
{
    return ui_.profileWidget_->FindTeamRecord(team);
}

QVector<qint64> HeadWidget::MyTeamIds() const
{
    QVector<qint64> teams;
    for (const user_info& user : *MyUserRecords()) {
        // Keeps the order of the records and leaves out zeros and repeats: records in teams 7, 0,
        // 7 and 9 give 7 and 9.
        if (user.teamIndex != 0 && !teams.contains(user.teamIndex))
            teams.append(user.teamIndex);
    }
    return teams;
}

const user_extra* HeadWidget::MyProfileInfo() const
{
    return ui_.profileWidget_->Extra();
}

void HeadWidget::RequestMyUser()
{
    ui_.profileWidget_->RequestMyUser();
}

// ---------------------------------------------------------------- helpers for other windows

void HeadWidget::StartChatWithAccount(qint64 team, const QString& account)
{
    if (team == 0 || account.isEmpty())
        return;
    TeamPool* pool = TeamPool::instance();
    // The cache is asked first; a colleague found there gets a chat at once, without a request.
    // Otherwise the server's exact search is used and the chat starts in OnAccountSearch.
    const quint64 user = pool->FindUserIdByAccount(quint64(team), account);
    if (user != 0) {
        StartChattingWithUsers(team, { qint64(user) }, chat_start_param());
        return;
    }
    get_search_Arg arg;
    arg.teamIndex = team;
    // More than one result is allowed for, so that OnAccountSearch can tell an ambiguous account
    // from a single match. With a limit of 1 the two would look the same.
    arg.limit = 10;
    arg.query = account;
    arg.type = QStringLiteral("exact");
    api_->get_search(arg, this, &HeadWidget::OnAccountSearch);
}

void HeadWidget::OnAccountSearch(void*, get_search_Ret* record)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnAccountSearch"), "[result:%d, users:%d]", record->result,
                  int(record->users.size()));
    // Only one exact match opens a chat; none or several end silently.
    if (record->result != 0 || record->users.size() != 1)
        return;
    user_info user = record->users.first();
    // The team named in the answer goes before the one that was asked for, and a user record
    // without a team is given the result.
    const qint64 team = record->index != 0 ? record->index : record->arg.teamIndex;
    if (user.teamIndex == 0)
        user.teamIndex = team;
    TeamPool* pool = TeamPool::instance();
    // The person was not in the cache, or no search would have been needed. Record and status are
    // stored before the chat starts, so that the new chat can find the name and state there.
    pool->AddUser(user);
    pool->SetUserStatus(quint64(user.teamIndex), quint64(user.index), user.pc_status, user.mobile_status);
    StartChattingWithUsers(team, { user.index }, chat_start_param());
}

bool HeadWidget::HandleEscape()
{
    // The answer tells the caller whether the key has been used up. While nobody is signed in it
    // counts as used, so nothing else happens on it.
    if (!MainWindow::SignedIn())
        return true;
    // The first of these that has something open closes it.
    if (DepartmentDlg* departments = GetDepartmentDlg()) {
        if (departments->CloseSearchList())
            return true;
    }
    if (feedDetailView_ && feedDetailView_->HideReplyTagPopups())
        return true;
    QWidget* focus = focusWidget();
    // Climbs from the focused widget to the area that contains it and clears that area's search if
    // it holds words. An area whose search is empty ends the climb but not the method: the two
    // checks below still get their turn. The header itself is the upper end.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (w == ui_.changeViewWidget_) {
            if (ui_.changeViewWidget_->ClearVisibleSearch())
                return true;
            break;
        }
        if (w == ui_.groupWidget_) {
            if (!ui_.groupListWidget_->GetSearchEdit()->text().trimmed().isEmpty()) {
                ui_.groupListWidget_->ClearSearch();
                return true;
            }
            break;
        }
        if (w == this)
            break;
    }
    // The search bar of the embedded post is closed when the focus is inside a visible detail
    // view, whether or not words are in it.
    if (IsInFeedDetailView(focus) && IsFeedDetailShown()) {
        feedDetailView_->HideSearch();
        return true;
    }
    if (focus == ui_.searchEdit_ && !ui_.searchEdit_->text().trimmed().isEmpty()) {
        ui_.searchEdit_->clear();
        return true;
    }
    return false;
}

namespace {

void closeIfOpen(QWidget* window)
{
    if (window)
        window->close();
}

// Hidden first, so that nothing shows it again while it closes.
void hideAndClose(QWidget* pane)
{
    if (pane) {
        pane->hide();
        pane->close();
    }
}

} // namespace

void HeadWidget::CloseAllWindows()
{
    // Reaches the windows that openItemWindow and openOnce made for closing at log-out, and the
    // public group dialog. Those named below are not connected to this signal and have to be
    // closed by hand.
    emit sig_close();
    closeIfOpen(switchTeamDlg_);
    closeIfOpen(debugDlg_);
    teamLinkMenu_->CloseWebViews();
    for (QWidget* w :
         { static_cast<QWidget*>(makeTeamView_.data()), static_cast<QWidget*>(inviteTeamView_.data()),
           static_cast<QWidget*>(noticeView_.data()), static_cast<QWidget*>(versionDlg_.data()),
           searchWindow_.data(), static_cast<QWidget*>(feedGroupOrderingDlg_.data()) })
        closeIfOpen(w);
    CloseProfileDlgs();
    HideFeedDetailView();
    for (QWidget* pane :
         { static_cast<QWidget*>(groupFeedWidget_.data()), static_cast<QWidget*>(bookFeedWidget_.data()),
           static_cast<QWidget*>(personalFeedWidget_.data()) })
        hideAndClose(pane);
    // Cleared at once: the panes delete themselves after closing, but not before the event loop
    // runs again, and the next session must not pick up a pane that is on its way out.
    groupFeedWidget_ = nullptr;
    bookFeedWidget_ = nullptr;
    personalFeedWidget_ = nullptr;
}

void HeadWidget::CloseSearchWindow()
{
    closeIfOpen(searchWindow_);
}

void HeadWidget::HideFeedDetailView()
{
    // Asks nothing: a reply being written in the view is lost. CloseFeedDetailView is the way that
    // asks the user first. The history belongs to the view and goes with it, so a new view starts
    // with no way back.
    hideAndClose(feedDetailView_);
    feedDetailView_ = nullptr;
    feedDetailHistory_.clear();
}

FeedDetailView* HeadWidget::GetFeedDetailView() const
{
    return feedDetailView_.data();
}

void HeadWidget::LeaveFeedDetailView()
{
    if (feedDetailView_)
        feedDetailView_->OnPrevButtonClicked();
}

void HeadWidget::CloseGroupFeedWidget()
{
    hideAndClose(groupFeedWidget_);
    groupFeedWidget_ = nullptr;
}

void HeadWidget::CloseScheduleDetail(qint64 schedule)
{
    AppConfig* config = AppConfig::instance();
    if (config && !config->useSchedule)
        return;
    closeIfOpen(scheduleDetailDlgs_.value(schedule));
}

void HeadWidget::CloseProfileDlgs()
{
    // Taken first: each window's going changes the list.
    const QVector<QPointer<QObject>> open = profileDlgs_;
    profileDlgs_.clear();
    delete profileEditWidget_.data();
    for (const QPointer<QObject>& entry : open) {
        // The entries are pointers to QObject, so the cast also answers null for one that went
        // while an earlier dialog was closing. The dialog is deleted right after its close and
        // does not wait for the event loop, so none is left when this method returns.
        if (auto* dlg = qobject_cast<ProfileDlg*>(entry.data())) {
            dlg->close();
            delete dlg;
        }
    }
}

QVector<ProfileDlg*> HeadWidget::ProfileDlgs() const
{
    QVector<ProfileDlg*> open;
    for (const QPointer<QObject>& entry : profileDlgs_) {
        if (auto* dlg = qobject_cast<ProfileDlg*>(entry.data()))
            open.append(dlg);
    }
    return open;
}

void HeadWidget::RefreshOpenProfiles()
{
    if (!MainWindow::SignedIn())
        return;
    for (ProfileDlg* dlg : ProfileDlgs())
        dlg->Refresh();
}

bool HeadWidget::IsInFeedDetailView(const QWidget* widget) const
{
    // True for the view itself and for any widget inside it. Without a view or without a focused
    // widget the answer is false, so callers may pass the focus widget unchecked.
    const QWidget* view = feedDetailView_.data();
    if (!view || !widget)
        return false;
    return widget == view || view->isAncestorOf(widget);
}

bool HeadWidget::IsFeedDetailShown() const
{
    return feedDetailView_ && feedDetailView_->isVisible();
}

ChangeViewWidget* HeadWidget::GetChangeViewWidget() const
{
    return ui_.changeViewWidget_;
}

DepartmentDlg* HeadWidget::GetDepartmentDlg() const
{
    // Null until the organisation view has been built into its place: before that
    // GetDepartmentView returns a plain widget and the cast fails. Callers have to check the
    // result.
    return ui_.changeViewWidget_ ? qobject_cast<DepartmentDlg*>(ui_.changeViewWidget_->GetDepartmentView())
                                 : nullptr;
}

RoomListDlg* HeadWidget::GetRoomListDlg() const
{
    return ui_.changeViewWidget_ ? ui_.changeViewWidget_->GetRoomListDlg() : nullptr;
}

// ---------------------------------------------------------------- lookups and texts

qint64 HeadWidget::PopFeedHistory(qint64 feed)
{
    // Takes one step back. With a history of 5, 8 and feed 8, the 8 is removed and 5 is returned;
    // asked again with feed 5, the history becomes empty and 0 says that there is nothing to go
    // back to. A feed that is not the last entry changes nothing and also gives 0.
    if (feedDetailHistory_.isEmpty() || feedDetailHistory_.last() != feed)
        return 0;
    feedDetailHistory_.removeLast();
    return feedDetailHistory_.isEmpty() ? 0 : feedDetailHistory_.last();
}

QString HeadWidget::DeviceText() const
{
    if (edition() != 3)
        return QStringLiteral("pc");
    // The Tarvo edition names the user's company as the device.
    const user_extra* extra = MyProfileInfo();
    // Empty until the profile has loaded, and ShowNotices opens nothing in that case.
    return extra ? extra->companyCode : QString();
}

void HeadWidget::RestoreSplitterSizes()
{
    QList<int> sizes;
    if (UserConfig* settings = UserConfig::instance())
        sizes = settings->GetMainWndSplitSizes();
    if (sizes.isEmpty()) {
        const int w = width();
        // Without stored widths the columns take 22, 50 and 28 percent: a header 1000 pixels wide
        // is split into 220, 500 and 280.
        sizes = { int(w * 0.22), int(w * 0.50), int(w * 0.28) };
    }
    // The group column is at least as wide as its tab row's titles need,
    // taken from the feed column, which stretches.
    const int row = FeedTabRowWidth();
    // Stored widths of 180, 600 and 220 with a tab row that needs 240 become 240, 540 and 220, so
    // the sum stays the same. A stored list with another number of entries is passed on untouched.
    if (sizes.size() == 3 && sizes[0] < row) {
        sizes[1] -= row - sizes[0];
        sizes[0] = row;
    }
    ui_.splitter->setSizes(sizes);
}

QString HeadWidget::UserDisplayText(const get_feed_summary_Ret& summary) const
{
    TeamPool* pool = TeamPool::instance();
    // Uses the cache alone and asks the server for nothing, so an author who is not loaded gives
    // an empty text.
    const user_info* user = pool->FindUser(quint64(summary.team), quint64(summary.user), 0);
    if (!user)
        return QString();
    // The text in brackets is the author's department, or the team's name for somebody in no
    // department. When it is blank the brackets are left out altogether.
    const QString context = user->department_index != 0
        ? pool->GetDepartmentName(quint64(summary.team), quint64(user->department_index))
        : pool->GetTeamName(quint64(summary.team));
    // Gives lines such as "#12 name(department) : text...". The five values go in through a single
    // arg call on purpose of the placeholders: chained calls would also replace a "%1" that
    // somebody wrote in the post.
    return QStringLiteral("#%0 %1%2 : %3%4")
        .arg(QString::number(summary.arg.feed), user->name,
             context.trimmed().isEmpty() ? QString() : QStringLiteral("(") + context + QStringLiteral(")"),
             summary.content, summary.isTruncated ? QStringLiteral("...") : QString());
}

QString HeadWidget::UserDetailText(const user_info& user) const
{
    const QStringList path
        = TeamPool::instance()->GetDepartmentPath(quint64(user.teamIndex), quint64(user.department_index));
    // With a department path of A, B and C, edition 3 shows name[A C title], the two ends of the
    // path and the person's status text, while the other editions show name[C]. A path of one
    // department is not repeated, and without any the title or the bare name remains.
    if (edition() == 3) {
        const QString title = StatusText(user);
        if (path.isEmpty())
            return QStringLiteral("%0[%1]").arg(user.name, title);
        if (path.size() == 1)
            return QStringLiteral("%0[%1 %2]").arg(user.name, path.first(), title);
        return QStringLiteral("%0[%1 %2 %3]").arg(user.name, path.first(), path.last(), title);
    }
    if (path.isEmpty())
        return user.name;
    return QStringLiteral("%0[%1]").arg(user.name, path.last());
}

namespace {

// The built-in pictures of the lookups, loaded once.
const QPixmap& builtInPicture(const char* name)
{
    static QMap<QByteArray, QPixmap> pictures;
    // Keyed by the file name. A picture that could not be read is stored as a null pixmap too, and
    // the file is not tried again.
    auto it = pictures.find(name);
    if (it == pictures.end())
        it = pictures.insert(name, ResourcePixmap(QLatin1String(name)));
    return it.value();
}

// Square, filled to the size, the middle kept.
QPixmap atSize(const QPixmap& picture, int size)
{
    if (picture.isNull() || size <= 0)
        return picture;
    // Scaled until the shorter side fills the square, then cut in the middle: a picture of 200 by
    // 100 for size 50 becomes 100 by 50, and the copy takes the 50 columns that start at x = 25.
    const QPixmap filled
        = picture.scaled(size, size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return filled.copy((filled.width() - size) / 2, (filled.height() - size) / 2, size, size);
}

} // namespace

QPixmap HeadWidget::FeedGroupCover(qint64 group, int size, QWidget* repaint)
{
    // A group the list does not know gives a null pixmap, which lets the caller tell it from a
    // known group without a cover; that one gets the built-in picture.
    const feedgroups_info* record = ui_.groupListWidget_->FindFeedGroup(group);
    if (!record)
        return QPixmap();
    const QString address = PixPool::ImageUrl(record->host, record->path, size);
    PixPool* pool = PixPool::Instance();
    if (!address.isEmpty()) {
        const QPixmap cover = pool->GetPixmap(address, true);
        if (!cover.isNull())
            return atSize(cover, size);
        // Answers at once with what there is. A cover that is not in the pool is requested on
        // behalf of the widget that will draw it, and the built-in picture stands in until then.
        // Without such a widget no download is started.
        if (repaint)
            pool->RequestThumb(api_, address, repaint);
    }
    return atSize(builtInPicture("cover_01.png"), size);
}

QString HeadWidget::FeedGroupName(qint64 group) const
{
    const feedgroups_info* record = ui_.groupListWidget_->FindFeedGroup(group);
    return record ? record->groupname : QString();
}

QPixmap HeadWidget::RoomIcon(qint64 room, int size, QWidget* repaint)
{
    RoomListDlg* rooms = GetRoomListDlg();
    const room_item_info* row = rooms ? rooms->FindRoomItem(room) : nullptr;
    if (!row)
        return QPixmap();
    // In a room of type 1 with a single user in its list, that person's photo stands for the room.
    // Other rooms, and people without a photo address or whose photo is not in the pool yet, get
    // one of the two built-in pictures, chosen by the room's type.
    const bool direct = row->roomtype == 1 && row->users.size() == 1;
    if (direct) {
        const QString address
            = TeamPool::instance()->GetUser(quint64(row->team), quint64(row->users.first())).profile_image;
        if (!address.isEmpty()) {
            PixPool* pool = PixPool::Instance();
            const QPixmap photo = pool->GetPixmap(PixPool::ResizedImageUrl(address, size), true);
            if (!photo.isNull())
                return atSize(photo, size);
            if (repaint)
                pool->RequestProfileThumb(api_, address, size, repaint);
        }
    }
    return atSize(builtInPicture(row->roomtype == 2 ? "img_profile_gruop.png" : "img_profile.png"), size);
}

QString HeadWidget::RoomName(qint64 room) const
{
    RoomListDlg* rooms = GetRoomListDlg();
    const room_item_info* row = rooms ? rooms->FindRoomItem(room) : nullptr;
    return row ? RoomMembersText(*row, nullptr) : QString();
}

// ---------------------------------------------------------------- group feed list

qint64 HeadWidget::SelectedFeedGroupId() const
{
    return ui_.groupListWidget_->OpenFeedGroupId();
}

bool HeadWidget::GetFeedGroupRecord(qint64 group, feedgroups_info& record) const
{
    return ui_.groupListWidget_->CopyFeedGroup(group, record);
}

void HeadWidget::CollectFeedGroups(QVector<feedgroups_info>& records) const
{
    ui_.groupListWidget_->CollectFeedGroups(records);
}

feedgroups_info* HeadWidget::FindFeedGroup(qint64 group) const
{
    return ui_.groupListWidget_->FindFeedGroup(group);
}

void HeadWidget::RequestFeedGroups(qint64 group)
{
    ui_.groupListWidget_->RequestFeedGroups(group);
}

void HeadWidget::RequestFeedGroupStarTags()
{
    ui_.groupListWidget_->RequestStarTags();
}

void HeadWidget::RequestFrozenFeedGroups()
{
    ui_.groupListWidget_->RequestFixedFeedGroups();
}

void HeadWidget::UpdateFeedGroup(const feedgroups_info& record)
{
    // Called with records that arrive by request, so a group without an id is ignored before it
    // can get a row.
    if (record.feedgroup == 0)
        return;
    // A group the list does not hold yet is added to the team's groups.
    if (!ui_.groupListWidget_->HasFeedGroup(record.feedgroup))
        ui_.groupListWidget_->InsertFeedGroup(record);
    ui_.groupListWidget_->UpdateFeedGroup(record);
}

void HeadWidget::RemoveFeedGroupFromList(qint64 group)
{
    ui_.groupListWidget_->RemoveFeedGroup(group);
}

void HeadWidget::RemoveFeedGroupEntry(qint64 team)
{
    ui_.groupListWidget_->RemoveTeam(team);
}

void HeadWidget::SetFeedGroupNewCount(qint64 group, int count)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::SetFeedGroupNewCount"), "[feedgroup:%lld, count:%d]", group,
                  count);
    ui_.groupListWidget_->SetNewFeedCount(group, count);
}

void HeadWidget::RepaintFeedGroups()
{
    ui_.groupListWidget_->RefreshRows();
}

void HeadWidget::ScheduleFeedGroupsRefresh(qint64 group)
{
    // A group that is already listed needs no reload. The others cannot be added from the id
    // alone, so the groups are asked for again.
    if (ui_.groupListWidget_->HasFeedGroup(group))
        return;
    ui_.groupListWidget_->RefreshFeedGroups();
}

void HeadWidget::RefreshGroupFeedWidget()
{
    if (!groupFeedWidget_)
        return;
    groupFeedWidget_->RequestFeedGroup();
    groupFeedWidget_->update();
}

void HeadWidget::RequestFeedGroupInfo(qint64 group)
{
    // Event-driven requests go through eventFetches_, each under a pair of id and kind.
    // SendEventFetch makes the actual request for such a pair, and the callback of the answer has
    // to report Done with exactly the same pair.
    eventFetches_.Ask({ group, FeedGroupFetch });
}

bool HeadWidget::SendEventFetch(const FetchGate::Key& key)
{
    if (key.second == MediaFetch) {
        // Taken out of the map in any case, also when the post turns out to be gone, so no entry
        // stays behind. The false returned below says that no request was sent and no answer will
        // come.
        const QPair<qint64, qint64> where = mediaFeeds_.take(key.first);
        // Gone from the panes since it was asked for: nothing to refresh.
        if (!IsFeedListed(key.first))
            return false;
        get_feeds_Arg arg;
        arg.pageSize = 1;
        arg.direction = 2;
        // Asks for a page of one post that begins just beside the wanted one: post 500 is
        // requested with a start of 499. OnMediaFeeds adds the 1 again to rebuild the key {500,
        // MediaFetch}, so the two places have to change together.
        arg.startFeed = key.first - 1;
        arg.team = where.first;
        arg.group = where.second;
        arg.filecount = 20;
        arg.filetype = QStringLiteral("media");
        return api_->get_feeds(arg, this, &HeadWidget::OnMediaFeeds);
    }
    if (key.second == FeedGroupFetch) {
        get_feedgroup_Arg arg;
        arg.feedgroup = key.first;
        return api_->get_feedgroup(arg, this, &HeadWidget::OnFeedGroupInfo);
    }
    // The remaining kind is the reply count, reached without a test of its own. A new kind of
    // fetch needs its branch above this point, or it would be sent as a count request.
    get_feed_replies_count_Arg arg;
    arg.feed = key.first;
    return api_->get_feed_replies_count(arg, this, &HeadWidget::OnReplyCount);
}

void HeadWidget::OnFeedGroupInfo(void* self, get_feedgroup_Ret* record)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnFeedGroupInfo"), "[feedgroup:%lld, result:%d]",
                  record->arg.feedgroup, record->result);
    auto* head = static_cast<HeadWidget*>(self);
    // Reported before the result is checked, so that a failed request also gives its key free.
    head->eventFetches_.Done({ record->arg.feedgroup, FeedGroupFetch });
    if (record->result != 0)
        return;
    const feedgroup_info& group = record->groupInfo;
    // The alert settings are stored first, because the events that arrive next are judged by them.
    // After that the open pane, the count, the list row and the group's name in the other panes
    // take the new record.
    GroupInfoCache::instance()->SetValue(group.feedgroup, alertBlock(group));
    head->SetGroupRecordInPane(group);
    head->SetFeedGroupNewCount(group.feedgroup, group.newfeed);
    head->UpdateFeedGroup(group);
    head->UpdateGroupName(group.feedgroup, group.groupname);
    // The pane may have been opened by the renaming; it takes the record last.
    head->SetGroupRecordInPane(group);
}

void HeadWidget::ToggleFeedGroupStar(const feedgroups_info* record)
{
    if (!record)
        return;
    // Setting a star needs a place among the favourites, so it opens the ordering dialog with the
    // group added. Taking a star away needs no question and is sent straight to the server.
    if (!record->star) {
        ShowFeedGroupOrdering(record);
        return;
    }
    put_feedgroup_Arg arg;
    arg.feedgroup = record->feedgroup;
    arg.star = 0;
    api_->put_feedgroup(arg, this, &HeadWidget::OnFeedGroupStar);
}

void HeadWidget::OnFeedGroupStar(void* self, put_feedgroup_Ret* record)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnFeedGroupStar"), "[feedgroup:%lld, star:%d, result:%d]",
                  record->arg.feedgroup, record->arg.star, record->result);
    if (record->result != 0)
        return;
    auto* head = static_cast<HeadWidget*>(self);
    const qint64 group = record->arg.feedgroup;
    // An open pane of this group shows the star as well and asks for its own record again. Panes
    // of other groups are left alone.
    if (head->groupFeedWidget_ && head->groupFeedWidget_->GroupId() == group)
        head->groupFeedWidget_->RequestFeedGroup();
    GroupListWidget* list = head->ui_.groupListWidget_;
    list->RequestStarTags();
    if (feedgroups_info* listed = list->FindFeedGroup(group)) {
        // The pointer leads into the list's own data. The change is made on a copy and handed back
        // through UpdateFeedGroup, so the list sees it as an update and can redraw the row.
        feedgroups_info changed = *listed;
        changed.star = record->arg.star == 1;
        list->UpdateFeedGroup(changed);
    }
}

void HeadWidget::ShowFeedGroupOrdering(const feedgroups_info* record)
{
    if (feedGroupOrderingDlg_) {
        feedGroupOrderingDlg_->raise();
        feedGroupOrderingDlg_->activateWindow();
        return;
    }
    // Saving writes the arrangement whole: without the favourites it would wipe them.
    if (!ui_.groupListWidget_->FavoritesLoaded()) {
        WriteTraceLog(1, QStringLiteral("HeadWidget::ShowFeedGroupOrdering"), "[favourites not loaded]");
        ui_.groupListWidget_->RequestStarTags();
        return;
    }
    auto* dlg = new FeedGroupOrderingDlg(MainWindow::CurrentTeamId(), this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    feedGroupOrderingDlg_ = dlg;
    connect(dlg, &QDialog::accepted, this, [this] {
        if (groupFeedWidget_)
            groupFeedWidget_->RequestFeedGroup();
    });
    dlg->SetFavoriteRows(ui_.groupListWidget_->FavoriteRows());
    // Favourites for which the list has no row are handed over too. The dialog saves the
    // arrangement as a whole, and any favourite it does not know of would be lost.
    dlg->SetUnlistedFavorites(ui_.groupListWidget_->UnlistedFavorites());
    if (record)
        dlg->AddGroup(*record);
    dlg->show();
}

FeedGroupOrderingDlg* HeadWidget::GetFeedGroupOrderingDlg() const
{
    return feedGroupOrderingDlg_.data();
}

void HeadWidget::ShowFeedGroupUserDlg(const feedgroup_info& record)
{
    // An open dialog belongs to the group it was opened for, so it is closed and a new one is made
    // for this record.
    if (feedGroupUserDlg_)
        feedGroupUserDlg_->close();
    auto* dlg = new FeedGroupUserDlg(this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    dlg->group = record;
    feedGroupUserDlg_ = dlg;
    dlg->show();
}

FeedGroupUserDlg* HeadWidget::GetFeedGroupUserDlg() const
{
    return feedGroupUserDlg_.data();
}

// ---------------------------------------------------------------- the note composer

NewNoteWidget* HeadWidget::ShowNewNote(qint64 team, const QVector<qint64>& to, const QVector<qint64>& cc,
                                       const QVector<qint64>& bcc, int mode, const note_info* source)
{
    // Null is returned without a team, and callers have to expect it. Otherwise each call opens
    // another composer: none is kept in a member, so several may stand side by side.
    if (team == 0)
        return nullptr;
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowNewNote"), "[team:%lld, to:%d, cc:%d, bcc:%d, mode:%d]",
                  team, int(to.size()), int(cc.size()), int(bcc.size()), mode);
    // The composer follows the header's log-out itself.
    auto* composer = new NewNoteWidget(team, nullptr);
    // Modes 1, 2 and 3 are a new sending, a reply and a forwarding of the source note; any other
    // value is a fresh note. The same number is handed to SetSourceNote together with the source.
    const QString modeText = mode == 1 ? tr("Re-send")
        : mode == 2                    ? tr("Reply")
        : mode == 3                    ? tr("Forwarding")
                                       : tr("Note Send");
    composer->setWindowTitle(modeText
                             + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(team))));
    composer->SetRecipients(to);
    composer->SetCcBcc(cc, bcc);
    composer->SetSourceNote(source, mode);
    composer->show();
    return composer;
}

// ---------------------------------------------------------------- header bar set-up

void HeadWidget::InitCustomerButtons()
{
    const QVector<QPushButton*> buttons = { ui_.customerBtn1_, ui_.customerBtn2_, ui_.customerBtn3_,
                                            ui_.customerBtn4_, ui_.customerBtn5_, ui_.customerBtn6_ };
    AppConfig* config = AppConfig::instance();
    if (HCustomBtnController_base* controller = config ? config->ButtonController() : nullptr) {
        // The edition's controller shows the buttons it uses.
        controller->SetButtons(buttons);
        // The edition's notices button does what the menu's entry does:
        // when it gives way, that entry carries its count.
        const int notices = controller->ButtonPurposes().indexOf(QStringLiteral("notices"));
        // The index is -1 when the edition has no such button and could also exceed the six that
        // exist; both are skipped.
        if (notices >= 0 && notices < buttons.size())
            headerOverflow_->SetMenuEntry(buttons.at(notices), noticeAction_);
        controller->ShowButtons();
        // The notification button's count is asked for now, not first when
        // the notification centre opens.
        if (edition() == 4 || edition() == 6)
            ArimiWidget::instance()->UpdateArimiBadge();
        return;
    }
    for (QPushButton* button : buttons)
        button->hide();
}

void HeadWidget::UpdateTeamLinkMenu()
{
    // The submenu is rebuilt from the cached teams each time, so links of a team that was left go
    // away by themselves.
    teamLinkMenu_->ClearLinks();
    QVector<team_info> teams;
    TeamPool::instance()->GetTeams(teams);
    MainWindow* window = MainWindow::existingInstance();
    const QString account = window ? window->SignedInAccount() : QString();
    for (const team_info& team : teams) {
        // A link opens in a window of a given size, so a team needs an address and a width and
        // height above 0 to get an entry. If no team qualifies, the whole submenu is hidden below.
        if (team.direct_url.isEmpty() || team.direct_width <= 0 || team.direct_height <= 0)
            continue;
        teamLinkMenu_->AddLink(team.index, team.name, account, team.direct_url, team.direct_width,
                               team.direct_height);
    }
    teamLinkMenu_->menuAction()->setVisible(!teamLinkMenu_->Links().isEmpty());
}

void HeadWidget::OnMyProfileLoaded()
{
    // The QB edition asks for its organogram, which depends on the user's
    // record, before the teams.
    const bool organogramDue = edition() == 4 && !TeamPool::instance()->HasTeams();
    if (MyUserRecords()->isEmpty() || organogramDue) {
        if (MainWindow* window = MainWindow::existingInstance())
            window->RequestOrganogram();
    }
    // Shown again because the set of buttons can depend on the user's record, which has just
    // arrived. InitCustomerButtons may have run before it was there.
    AppConfig* config = AppConfig::instance();
    if (HCustomBtnController_base* controller = config ? config->ButtonController() : nullptr)
        controller->ShowButtons();
    const user_extra* extra = MyProfileInfo();
    ui_.makeGroupButton_->setVisible(extra->makeGroup);
    ui_.publicGroupButton_->setVisible(extra->publicGroupFeed);
    // The strip around the two buttons goes as well when the user may use neither, so that no
    // empty bar is left at the bottom of the group list.
    ui_.makeGroupWidget_->setVisible(extra->makeGroup || extra->publicGroupFeed);
    if (!GetEdgeConfig().banner_footer.isEmpty())
        ui_.changeViewWidget_->ShowBanner();
    if (edition() == 4) {
        // Regular staff get the detail search.
        if (DepartmentDlg* departments = GetDepartmentDlg())
            departments->SetDetailSearchButtonVisible(extra->regularUser);
    }
    if (switchTeamDlg_)
        switchTeamDlg_->update();
    UpdateProfileTooltip();
    ui_.titleWidget_->update();
}

// ---------------------------------------------------------------- panes and modes

namespace {

HeadWidget::Clock paneClock;

// The tab and group a pane returns to when it is left, for the whole run.
QPointer<QWidget> rememberedTab;
// 0 stands for no group. SelectFeedPane writes the tab and the group together, and at most one of
// them is set: a tab with group 0, or a group without a tab. Another person's feed leaves both
// empty.
qint64 rememberedGroup = 0;

CustomFeedWidget* asPane(QWidget* w)
{
    return qobject_cast<CustomFeedWidget*>(w);
}

} // namespace

void HeadWidget::SetPaneClock(const Clock& clock)
{
    // Replaces the time source of Debounced. An empty function brings the system clock back.
    paneClock = clock;
}

QVector<CustomFeedWidget*> HeadWidget::CoveringPanes() const
{
    // A snapshot of the panes that exist, so the callers need no null checks. The news feed and
    // the detail view are not in it and have to be handled apart. The order is group, bookmarks,
    // personal, and kind 9 of SelectFeedPane takes the first visible one.
    QVector<CustomFeedWidget*> panes;
    for (CustomFeedWidget* pane : std::initializer_list<CustomFeedWidget*> {
             groupFeedWidget_.data(), bookFeedWidget_.data(), personalFeedWidget_.data() }) {
        if (pane)
            panes.append(pane);
    }
    return panes;
}

QWidget* HeadWidget::RememberedTabButton()
{
    return rememberedTab.data();
}

qint64 HeadWidget::RememberedGroupId()
{
    return rememberedGroup;
}

GroupFeedWidget* HeadWidget::GetGroupFeedWidget() const
{
    return groupFeedWidget_.data();
}

PersonalFeedWidget* HeadWidget::GetPersonalFeedWidget() const
{
    return personalFeedWidget_.data();
}

BookFeedWidget* HeadWidget::GetBookFeedWidget() const
{
    return bookFeedWidget_.data();
}

// Moves the selection and the focus; making and showing panes is left to the Show methods. Kinds
// 1, 2, 3 and 5 are the four tabs: group list, news feed, own feed, bookmarks. Kind 4 is another
// person's feed and 6 a group's, both without a tab. These six are remembered. Kind 8 marks the
// group of an opened post without touching that memory, which lets 9 restore the former selection
// and 7 reopen the remembered tab. Any other number changes nothing.
void HeadWidget::SelectFeedPane(int kind, qint64 group)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::SelectFeedPane"), "[kind:%d, group:%lld]", kind, group);
    QWidget* focusPane = nullptr;
    auto remember = [](QWidget* tab, qint64 g) {
        rememberedTab = tab;
        rememberedGroup = g;
    };
    switch (kind) {
    case 1:
    case 2:
    case 3:
    case 5: {
        QWidget* tab = kind == 1 ? static_cast<QWidget*>(ui_.groupListBtn_)
            : kind == 2          ? static_cast<QWidget*>(ui_.newsFeedButton_)
            : kind == 3          ? static_cast<QWidget*>(ui_.myPageButton_)
                                 : static_cast<QWidget*>(ui_.bookMarkButton_);
        selectedTabButton_ = tab;
        ui_.groupListWidget_->SetOpenFeedGroup(0);
        remember(tab, 0);
        // The group list and the news feed share one feed pane. The other two panes may not exist
        // yet, and then the focus stays where it is.
        focusPane = kind <= 2 ? static_cast<QWidget*>(ui_.recentFeedWidget_)
            : kind == 3       ? static_cast<QWidget*>(personalFeedWidget_.data())
                              : static_cast<QWidget*>(bookFeedWidget_.data());
        break;
    }
    case 4:
        selectedTabButton_ = nullptr;
        ui_.groupListWidget_->SetOpenFeedGroup(0);
        remember(nullptr, 0);
        focusPane = personalFeedWidget_.data();
        break;
    case 6:
        selectedTabButton_ = nullptr;
        ui_.groupListWidget_->SetOpenFeedGroup(group);
        remember(nullptr, group);
        focusPane = groupFeedWidget_.data();
        break;
    case 7:
        selectedTabButton_ = rememberedTab.data();
        // The reopening runs through a Show method, which calls SelectFeedPane again with its own
        // kind and sets the focus. That is why no pane is named here.
        ui_.groupListWidget_->SetOpenFeedGroup(rememberedGroup);
        ReopenRememberedTab();
        break;
    case 8:
        selectedTabButton_ = nullptr;
        ui_.groupListWidget_->SetOpenFeedGroup(group);
        focusPane = feedDetailView_.data();
        break;
    case 9:
        selectedTabButton_ = rememberedTab.data();
        ui_.groupListWidget_->SetOpenFeedGroup(rememberedGroup);
        // Used after the post's detail has gone: whichever pane was underneath is visible again
        // and gets the focus, and the news feed gets it when nothing covers it.
        for (CustomFeedWidget* pane : CoveringPanes()) {
            if (pane->isVisible()) {
                focusPane = pane;
                break;
            }
        }
        if (!focusPane)
            focusPane = ui_.recentFeedWidget_;
        break;
    default:
        return;
    }
    // A feed pane passes the focus on to its list, so that the keys scroll the posts at once. The
    // detail view is not such a pane and takes the focus itself.
    if (CustomFeedWidget* pane = asPane(focusPane))
        pane->FocusList();
    else if (focusPane)
        focusPane->setFocus(Qt::OtherFocusReason);
    AfterPaneSelection();
}

void HeadWidget::AfterPaneSelection()
{
    // The tabs are painted from selectedTabButton_, and changing that member repaints nothing.
    // Both the tab that lost the selection and the one that gained it need an update, so the four
    // are refreshed together.
    ui_.toolWidget_->update();
    for (QWidget* tab :
         { static_cast<QWidget*>(ui_.groupListBtn_), static_cast<QWidget*>(ui_.newsFeedButton_),
           static_cast<QWidget*>(ui_.myPageButton_), static_cast<QWidget*>(ui_.bookMarkButton_) })
        tab->update();
    ui_.groupListWidget_->update();
    ui_.recentFeedWidget_->StartVisibleRangeTimer();
    for (CustomFeedWidget* pane : CoveringPanes()) {
        pane->StartVisibleRangeTimer();
    }
}

void HeadWidget::ReopenRememberedTab()
{
    // With no tab remembered, as after a group's feed, the last branch opens the group list, the
    // same as for its own tab.
    QWidget* tab = rememberedTab.data();
    if (tab == ui_.newsFeedButton_)
        ShowNewsFeed(true);
    else if (tab == ui_.myPageButton_)
        ShowPersonalFeed(MainWindow::CurrentTeamId(), MyUserId());
    else if (tab == ui_.bookMarkButton_)
        ShowBookmarkFeed();
    else
        ShowGroupListPane();
}

void HeadWidget::RestoreFeedPaneSelection()
{
    SelectFeedPane(9, 0);
}

void HeadWidget::SelectGroupForDetail(qint64 group)
{
    SelectFeedPane(8, group);
}

bool HeadWidget::CloseFeedDetailView()
{
    // True means that nothing stands in the way any more. The Show methods stop on false and leave
    // the panes as they were, so the reply being written stays on screen.
    if (!feedDetailView_)
        return true;
    // A reply being written is asked about first.
    if (!feedDetailView_->ConfirmLeave())
        return false;
    HideFeedDetailView();
    return true;
}

bool HeadWidget::PaneBusy(const QWidget* pane) const
{
    // The cast answers null for a null pane, so a pane that has not been made yet counts as idle.
    const auto* feed = qobject_cast<const CustomFeedWidget*>(pane);
    return feed && feed->IsRequestRunning();
}

void HeadWidget::ShowMainWindow()
{
    // Only the header of the main window brings a window forward; a
    // header on its own (tests, previews) has none to show.
    if (this == theHeader.data() && MainWindow::existingInstance() && MainWindow::SignedIn())
        MainWindow::instance()->OnTrayShowMainAction();
}

void HeadWidget::PreparePane(QWidget* keep)
{
    // keep is null for a pane that is about to be made, and then each covering pane is hidden.
    // They are hidden and not closed, so their posts are still there at the next visit.
    for (CustomFeedWidget* pane : CoveringPanes()) {
        if (pane != keep)
            pane->hide();
    }
    UserConfig* settings = UserConfig::instance();
    // In mini mode the page with the posts has to be opened first: the pane is a child of the news
    // feed and would stay invisible on the other pages.
    if (settings && settings->GetMinimode()) {
        SetMinimodePage(2);
    }
}

void HeadWidget::PresentPane(CustomFeedWidget* pane)
{
    // The pane lies over the news feed outside any layout, so it is fitted here by hand;
    // FilterFeedArea keeps it fitted when the area is resized later.
    pane->resize(ui_.recentFeedWidget_->size());
    pane->move(0, 0);
    pane->show();
    pane->raise();
    pane->ApplyScrollBarStyle();
    // Raised after the pane, which would cover the pencil otherwise. The clearance is set
    // afterwards, because a new pane's list was not there when it was last worked out.
    if (writeButton_)
        writeButton_->raise();
    KeepFeedListsClearOfWriteButton();
    ShowMainWindow();
}

void HeadWidget::ShowNewsFeed(bool bringForward)
{
    // A second call within a second is dropped. RemoveFeedGroup and RemoveTeamFromPanes set the
    // time to 0 first, because after them the news feed must appear in any case.
    if (Debounced(newsFeedMs_, 1000))
        return;
    if (!CloseFeedDetailView())
        return;
    // The news feed is not put on top of the others; it comes into view because the panes that
    // cover it are hidden.
    for (CustomFeedWidget* pane : CoveringPanes()) {
        pane->hide();
    }
    UserConfig* settings = UserConfig::instance();
    if (settings && settings->GetMinimode())
        SetMinimodePage(2);
    ui_.recentFeedWidget_->RequestNewerFeeds();
    ui_.recentFeedWidget_->ScrollToTop();
    ui_.recentFeedBaseWidget_->show();
    ui_.recentFeedBaseWidget_->raise();
    if (writeButton_)
        writeButton_->raise();
    SelectFeedPane(2, 0);
    if (bringForward)
        ShowMainWindow();
    // With this setting the lists are requested afresh and not merely topped up, in the personal
    // and bookmark panes as well if they exist.
    if (settings && settings->GetHideNoNotiGroupsOnNewsFeed()) {
        ui_.recentFeedWidget_->RequestFeeds();
        for (CustomFeedWidget* pane : { asPane(personalFeedWidget_), asPane(bookFeedWidget_) }) {
            if (pane)
                pane->RequestFeeds();
        }
    }
}

void HeadWidget::ShowGroupListPane()
{
    if (Debounced(groupListMs_, 1000))
        return;
    if (!CloseFeedDetailView())
        return;
    // The group list page exists only in mini mode; the normal layout
    // always shows the list and keeps its other columns.
    UserConfig* settings = UserConfig::instance();
    // SetMinimodePage(1) selects the group list pane itself, so both branches end with kind 1
    // selected.
    if (settings && settings->GetMinimode())
        SetMinimodePage(1);
    else
        SelectFeedPane(1, 0);
    ShowMainWindow();
}

void HeadWidget::ShowBookmarkFeed()
{
    if (Debounced(bookmarkMs_, 1000))
        return;
    // The busy check stands first: while the pane is loading, the click is dropped before the user
    // is asked about an unfinished reply. Both checks come before PreparePane, so a refusal leaves
    // the panes as they are.
    if (PaneBusy(bookFeedWidget_) || !CloseFeedDetailView())
        return;
    PreparePane(bookFeedWidget_);
    const qint64 team = MainWindow::CurrentTeamId();
    BookFeedWidget* pane = bookFeedWidget_.data();
    // Three cases, much the same for the group and the personal feed. A pane for this team gets
    // the newer posts and goes to the top; a pane for another team is switched over and loaded
    // again; without a pane a new one is made.
    if (pane && pane->TeamId() == team) {
        pane->RequestNewerFeeds();
        pane->ScrollToTop();
    } else if (pane) {
        pane->SetTeam(team);
        pane->Reload();
    } else {
        // A new pane loads on its first show.
        pane = new BookFeedWidget(ui_.recentFeedWidget_, team);
        pane->setAttribute(Qt::WA_DeleteOnClose);
        bookFeedWidget_ = pane;
    }
    SelectFeedPane(5, 0);
    PresentPane(pane);
}

void HeadWidget::ShowGroupFeed(qint64 team, qint64 group)
{
    if (group == 0)
        return;
    if (Debounced(groupFeedMs_, 1000))
        return;
    if (PaneBusy(groupFeedWidget_) || !CloseFeedDetailView())
        return;
    PreparePane(groupFeedWidget_);
    UserConfig* settings = UserConfig::instance();
    GroupFeedWidget* pane = groupFeedWidget_.data();
    // Topping up needs the pane to hold this group and the list to have it marked as open.
    // Selecting a tab takes that mark away, so coming back to the same group from elsewhere asks
    // for its posts anew.
    if (pane && pane->GroupId() == group && ui_.groupListWidget_->OpenFeedGroupId() == group) {
        pane->RequestNewerFeeds();
        pane->ScrollToTop();
    } else if (pane) {
        pane->SetFeedGroup(team, group);
        pane->RequestFeeds();
    } else {
        pane = new GroupFeedWidget(ui_.recentFeedWidget_, team, group);
        pane->setAttribute(Qt::WA_DeleteOnClose);
        pane->SetMinimode(settings && settings->GetMinimode());
        groupFeedWidget_ = pane;
        // The pane's back button returns to the tab that was selected before, through kind 7.
        connect(pane, &GroupFeedWidget::sig_BackButtonClicked, this, [this] {
            SelectFeedPane(7, 0);
            AfterPaneSelection();
        });
        // A group's first page read: the notification panel reloads the
        // team's feed notices and counts.
        connect(pane, &GroupFeedWidget::sig_NotifyGroupRead, this, [](qulonglong team) {
            if (MainWindow* main = MainWindow::existingInstance()) {
                if (NotifyWidget* notify = main->GetNotifyWidget())
                    notify->OnGroupRead(qint64(team));
            }
        });
        // Its first show asks for the first page.
    }
    SelectFeedPane(6, group);
    PresentPane(pane);
}

void HeadWidget::ShowPersonalFeed(qint64 team, qint64 user)
{
    if (Debounced(personalFeedMs_, 1000))
        return;
    if (PaneBusy(personalFeedWidget_) || !CloseFeedDetailView())
        return;
    PreparePane(personalFeedWidget_);
    PersonalFeedWidget* pane = personalFeedWidget_.data();
    if (pane && pane->TeamId() == MainWindow::CurrentTeamId() && pane->UserId() == user) {
        pane->RequestNewerFeeds();
        pane->ScrollToTop();
    } else if (pane) {
        pane->SetPerson(team, user);
        // The pane already stands for the new person. If the loading cannot start, it is closed
        // and not shown without that person's posts.
        if (!pane->InitialLoad()) {
            pane->close();
            return;
        }
    } else {
        // A new pane loads on its first show.
        pane = new PersonalFeedWidget(team, user, ui_.recentFeedWidget_);
        pane->setAttribute(Qt::WA_DeleteOnClose);
        personalFeedWidget_ = pane;
    }
    // The user's own feed is a tab of its own and is marked as kind 3; another person's feed
    // leaves the four tabs unselected.
    SelectFeedPane(IsMyUserId(user) ? 3 : 4, 0);
    PresentPane(pane);
}

void HeadWidget::ShowFeedPage(qint64 feed, qint64 reply, bool revealReplies)
{
    if (feed == 0)
        return;
    UserConfig* settings = UserConfig::instance();
    // The detail view is a child of the news feed pane and would stay invisible while mini mode
    // shows another page.
    if (settings && settings->GetMinimode())
        SetMinimodePage(2);
    ShowFeedInPane(feed, reply, revealReplies);
}

void HeadWidget::ShowFeedInPane(qint64 feed, qint64 reply, bool revealReplies)
{
    if (!ui_.recentFeedWidget_)
        return;
    // The view is used again for the next post, so a reply being written in it is asked about
    // first, even when the same post is opened again.
    FeedDetailView* view = feedDetailView_.data();
    if (view && !view->ConfirmLeave())
        return;
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowFeedInPane"), "[feed:%lld, reply:%lld, reveal:%d]", feed,
                  reply, int(revealReplies));
    // One view over the feed panes; the posts shown in it one after another
    // are its history, which its back button walks. Replies and their reveal
    // come with the feed detail's own work.
    const bool same = view && view->FeedId() == feed;
    if (!view) {
        view = new FeedDetailView(feed, ui_.recentFeedWidget_);
        view->setAttribute(Qt::WA_DeleteOnClose);
        connect(view, &FeedDetailView::sig_FeedDataChanged, this, &HeadWidget::UpdateFeedInPanes);
        connect(view, &FeedDetailView::sig_FeedDeleted, this, &HeadWidget::RemoveDeletedFeed);
        if (MainWindow* main = MainWindow::existingInstance()) {
            if (NotifyWidget* notify = main->GetNotifyWidget())
                connect(view, &FeedDetailView::sig_NotifyFeedRead, notify, &NotifyWidget::OnFeedRead);
        }
        feedDetailView_ = view;
    } else {
        view->SetFeedId(feed);
    }
    view->SetTargetReply(reply, revealReplies);
    // True for a post that has just been put into the view, false when the post it already shows
    // is asked for again. The target reply is set before the request, so that it is known when the
    // answer comes.
    view->RequestFeed(!same);
    view->move(0, 0);
    view->resize(ui_.recentFeedWidget_->size());
    view->show();
    view->raise();
    // The same post opened twice in a row makes one step in the history: 5, 8 and again 8 stays 5,
    // 8, and one press of the back button leads to 5.
    if (!same)
        feedDetailHistory_.append(feed);
    ShowMainWindow();
}

void HeadWidget::ShowNewGroupFeedDlg(qint64 team)
{
    const user_extra* extra = MyProfileInfo();
    // The permission is refused when the profile says no. Before the profile has loaded there is
    // nothing to go by and the dialog may open.
    if (extra && !extra->makeGroup) {
        MsgBox::Information(this, applicationName(), tr("You do not have permission."), QMessageBox::Ok);
        return;
    }
    if (!ConfirmUsageAgreement(this))
        return;
    if (FeedGroupNameDlg* open = feedGroupNameDlg_.data()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dlg = new FeedGroupNameDlg(this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(dlg, &FeedGroupNameDlg::sig_ReloadFeedGroupList, this,
            [this](qulonglong, qulonglong group) { RequestFeedGroups(qint64(group)); });
    feedGroupNameDlg_ = dlg;
    dlg->SetTeam(team);
    dlg->show();
}

void HeadWidget::ShowPublicGroupDlg(qint64 team)
{
    if (PublicGroupDlg* open = publicGroupDlg_.data()) {
        if (open->isMinimized())
            open->showNormal();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dlg = new PublicGroupDlg(team);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    // The dialog has no parent, so this connection is what closes it at log-out.
    connect(this, &HeadWidget::sig_close, dlg, &QWidget::close);
    publicGroupDlg_ = dlg;
    dlg->show();
}

void HeadWidget::ApplyMinimode(bool resizeWindow)
{
    UserConfig* settings = UserConfig::instance();
    const bool mini = settings && settings->GetMinimode();
    // The button's place on the screen is taken before any widget moves. It is passed to
    // FitWindowToScreen once the window has its new size.
    const QPoint anchor = ui_.minimodeBtn_->mapToGlobal(ui_.minimodeBtn_->rect().center());
    QWidget* window = this->window();
    // A maximised or full-screen window changes its layout but keeps its size, and no size of it
    // is stored: it would replace the one the user chose for the plain window.
    const bool plainWindow = !window->isMaximized() && !window->isFullScreen();
    // The buttons that gave way back first: in the column they all stand.
    if (headerOverflow_)
        headerOverflow_->SetActive(false);
    // Taken before the panes move: the window may grow for a moment while
    // they do (the more, the longer the texts).
    const QSize normalSize = window->size();
    if (mini) {
        // Saved while the three columns are still visible; SetMinimodePage hides some of them, and
        // their widths would no longer mean anything.
        if (resizeWindow && settings)
            settings->SetMainWndSplitSizes(ui_.splitter->sizes());
        SetMinimodePage(settings ? settings->GetMinimodePage() : 3);
        ui_.buttonWidget_->hide();
        ui_.miniButtonWidget_->show();
        ui_.minimodeBtn_->setToolTip(tr("Switch normalmode"));
        // addWidget takes a widget out of the layout it was in and puts it at the end of this one,
        // so the order of the list below is the order in the column. A button missing from the
        // list would stay behind in the hidden bar.
        QLayout* column = ui_.miniButtonWidget_->layout();
        for (QWidget* w : std::initializer_list<QWidget*> {
                 ui_.minimodeBtn_,   ui_.miniFeedListBtn_, ui_.miniChangeViewBtn_, ui_.miniSearchBtn_,
                 ui_.collectButton_, ui_.cloudButton_,     ui_.scheduleButton_,    ui_.voteButton_,
                 ui_.todoButton_,    ui_.noteButton_,      ui_.miniSpacerWidget_,  ui_.notifyButton_,
                 ui_.customerBtn1_,  ui_.customerBtn2_,    ui_.customerBtn3_,      ui_.customerBtn4_,
                 ui_.customerBtn5_,  ui_.customerBtn6_,    ui_.profileWidget_,     ui_.menuButton_ })
            column->addWidget(w);
        if (resizeWindow && plainWindow && settings) {
            QPointer<QWidget> target = window;
            // Resized a moment later, when the panes have been hidden and the window can become
            // narrower. The window may be gone by then, and the settings are fetched again.
            // Without a stored mini size, a window of 1000 by 700 becomes 400 by 700, a width
            // divided by 2.5.
            QTimer::singleShot(100, this, [target, anchor, normalSize] {
                UserConfig* config = UserConfig::instance();
                if (!target || !config)
                    return;
                config->SetMainWndDefaultModeSize(normalSize);
                QSize size = config->GetMainWndMiniModeSize();
                if (size.width() < 1 || size.height() < 1)
                    size = QSize(int(normalSize.width() / 2.5), normalSize.height());
                target->resize(size);
                FitWindowToScreen(target, anchor);
                // Read back from the window and not taken from the wish, since fitting to the
                // screen may have changed it.
                config->SetMainWndMiniModeSize(target->size());
            });
        }
        return;
    }
    // The window still has its mini size here. Neither size is stored when the layout is applied
    // at the start of a session.
    if (resizeWindow && plainWindow && settings)
        settings->SetMainWndMiniModeSize(window->size());
    ui_.minimodeBtn_->setToolTip(tr("Switch minimode"));
    QLayout* row = ui_.buttonWidget_->layout();
    bool customerShown = false;
    for (QWidget* w : { ui_.customerBtn1_, ui_.customerBtn2_, ui_.customerBtn3_, ui_.customerBtn4_,
                        ui_.customerBtn5_, ui_.customerBtn6_ }) {
        row->addWidget(w);
        // isHidden is asked because the whole bar is hidden at this moment and isVisible would be
        // false for each button. The divider after the edition's buttons appears when one of them
        // is in use.
        customerShown = customerShown || !w->isHidden();
    }
    row->addWidget(ui_.line_1);
    ui_.line_1->setVisible(customerShown);
    const int e = edition();
    // Edition 4 keeps the search field in the bar. In the others the search button from the mini
    // column takes its place, and FocusSearchShortcut relies on the field being hidden here.
    if (e != 4) {
        ui_.searchEdit_->hide();
        ui_.searchButton_->hide();
        row->addWidget(ui_.miniSearchBtn_);
    }
    for (QWidget* w : std::initializer_list<QWidget*> { ui_.collectButton_, ui_.cloudButton_, ui_.line_2,
                                                        ui_.scheduleButton_, ui_.voteButton_, ui_.todoButton_,
                                                        ui_.noteButton_, ui_.notifyButton_, ui_.line_3 })
        row->addWidget(w);
    // Adding a widget that is already in the row moves it to the end. In editions 4 and 6 the
    // notification button and the edition's own buttons therefore go behind the tools, followed by
    // the second divider; the first has nothing to divide any more.
    if (e == 4 || e == 6) {
        ui_.line_1->hide();
        for (QWidget* w : std::initializer_list<QWidget*> {
                 ui_.notifyButton_, ui_.customerBtn1_, ui_.customerBtn2_, ui_.customerBtn3_,
                 ui_.customerBtn4_, ui_.customerBtn5_, ui_.customerBtn6_, ui_.line_2 })
            row->addWidget(w);
    }
    for (QWidget* w :
         std::initializer_list<QWidget*> { ui_.minimodeBtn_, ui_.profileWidget_, ui_.menuButton_ })
        row->addWidget(w);
    SetMinimodePage(0);
    // Page 1, the group list alone, has no counterpart in the wide layout, where the list stands
    // beside the posts. The news feed is opened in its place, and page 2 is stored for the next
    // switch to mini mode.
    if (settings && settings->GetMinimodePage() == 1) {
        ShowNewsFeed(true);
        settings->SetMinimodePage(2);
    }
    ui_.miniButtonWidget_->hide();
    ui_.buttonWidget_->show();
    // Switched on after the row is complete and visible, so that the buttons are measured in the
    // order they now have.
    if (headerOverflow_)
        headerOverflow_->SetActive(true);
    for (int i = 0; i < ui_.splitter->count(); ++i)
        ui_.splitter->setCollapsible(i, false);
    // Extra width goes to the middle column with the posts; the group list and the views keep
    // theirs when the window is resized.
    ui_.splitter->setStretchFactor(0, 0);
    ui_.splitter->setStretchFactor(1, 100);
    ui_.splitter->setStretchFactor(2, 0);
    RestoreSplitterSizes();
    if (resizeWindow && plainWindow && settings) {
        QSize size = settings->GetMainWndDefaultModeSize();
        // Without a stored normal size the mini width grows back by the
        // factor it shrank by.
        const int width = size.width() >= 1 ? size.width() : int(window->width() * 2.5);
        // Only the width is brought back; the height stays as the user has it now. With nothing
        // stored, a mini window 400 wide grows to 1000. What the fitting leaves is stored as the
        // new normal size.
        window->resize(width, window->height());
        FitWindowToScreen(window, anchor);
        settings->SetMainWndDefaultModeSize(window->size());
    }
}

void HeadWidget::SetMinimodePage(int page)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::SetMinimodePage"), "[page:%d]", page);
    // Page 0 is the wide layout with its three columns. Pages 1, 2 and 3 are the pages of mini
    // mode: the group list, the posts, and the organisation and chat views. Another number changes
    // nothing.
    switch (page) {
    case 0:
    case 1:
    case 2: {
        ui_.groupWidget_->setVisible(page != 2);
        ui_.recentFeedBaseWidget_->setVisible(page != 1);
        ui_.changeViewWidget_->setVisible(page == 0);
        // In the wide layout the group list is in view anyway, so its tab appears in mini mode
        // alone. A hidden tab is also left out of FeedTabRowWidth.
        ui_.groupListBtn_->setVisible(page != 0);
        // There is one row of tabs and two places for it. Page 2 hides the group column that holds
        // place 0, so the row moves to place 1 above the posts; pages 0 and 1 bring it back. The
        // parent check spares the move when the row is already there.
        QWidget* base = page == 2 ? ui_.toolWidgetBase_1_ : ui_.toolWidgetBase_0_;
        QWidget* other = page == 2 ? ui_.toolWidgetBase_0_ : ui_.toolWidgetBase_1_;
        if (ui_.toolWidget_->parentWidget() != base)
            base->layout()->addWidget(ui_.toolWidget_);
        base->show();
        other->hide();
        break;
    }
    case 3:
        ui_.groupWidget_->hide();
        ui_.recentFeedBaseWidget_->hide();
        ui_.changeViewWidget_->show();
        break;
    default:
        return;
    }
    // Page 0 is not stored, so the last page of mini mode is still known when the user switches to
    // it again.
    if (page >= 1)
        if (UserConfig* settings = UserConfig::instance())
            settings->SetMinimodePage(page);
    if (page == 1)
        SelectFeedPane(1, 0);
    if (groupFeedWidget_) {
        UserConfig* settings = UserConfig::instance();
        groupFeedWidget_->SetMinimode(settings && settings->GetMinimode());
    }
}

bool HeadWidget::FocusSearchShortcut()
{
    // Each way out of this method answers true, so the key counts as handled even when nobody is
    // signed in and nothing happened.
    if (!MainWindow::SignedIn())
        return true;
    QWidget* focus = QApplication::focusWidget();
    // Climbs from the widget that has the focus in the whole program. The first area that contains
    // it decides which search is meant; a focus elsewhere falls through to the detail view and
    // then to the header's own field.
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (w == ui_.changeViewWidget_) {
            ui_.changeViewWidget_->FocusSearch(false);
            return true;
        }
        if (w == ui_.groupWidget_) {
            ui_.groupListWidget_->GetSearchEdit()->setFocus(Qt::ShortcutFocusReason);
            ui_.groupListWidget_->GetSearchEdit()->selectAll();
            return true;
        }
    }
    if (IsInFeedDetailView(focus)) {
        feedDetailView_->ShowSearchBar();
        return true;
    }
    // Only edition 4 shows the header's own field; elsewhere the search
    // window that F3 opens takes the words.
    if (ui_.searchEdit_->isHidden()) {
        RequestHeaderSearch();
        return true;
    }
    ui_.searchEdit_->setFocus(Qt::ShortcutFocusReason);
    ui_.searchEdit_->selectAll();
    return true;
}

bool HeadWidget::SwitchViewShortcut()
{
    if (!MainWindow::SignedIn())
        return true;
    // Ctrl or key handling lies with the caller; here the area with the focus decides what is
    // switched. With the focus outside both areas nothing changes, and the key still counts as
    // handled.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == ui_.changeViewWidget_) {
            ui_.changeViewWidget_->ToggleView();
            return true;
        }
        if (w == ui_.groupWidget_) {
            // The group list's tabs: group feeds and the news tabs.
            if (selectedTabButton_ == ui_.groupListBtn_)
                ui_.newsFeedButton_->click();
            else
                ui_.groupListBtn_->click();
            return true;
        }
    }
    return true;
}

void HeadWidget::ShowSearch(bool filter, const QString& text, qint64 team)
{
    // A single character is refused with a message. An empty text is allowed and opens the window
    // without a search.
    if (text.size() == 1) {
        MsgBox::Information(this, applicationName(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return;
    }
    // An open search window is brought forward as it is: neither the text nor the team of this
    // call is handed to it.
    if (searchWindow_) {
        BringForward(searchWindow_);
        return;
    }
    // The search text is the user's own and stays out of the log.
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowSearch"), "[filter:%d, team:%lld, length:%d]",
                  int(filter), team, int(text.size()));
    // A window of its own over the main window, which it was asked from.
    auto* window = new SearchWidget(team, this);
    window->setWindowFlags(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    searchWindow_ = window;
    // Kept in a member because the groups arrive later: OnSearchGroups sets the window up a second
    // time and selects the same group again.
    searchGroup_ = filter && ui_.groupListWidget_ ? ui_.groupListWidget_->OpenFeedGroupId() : 0;
    // The team's whole group feed is searchable at once; its groups follow.
    feedgroups_info whole;
    whole.team = team;
    window->SetTeam(team, { whole }, searchGroup_);
    get_feedgroups_Arg arg;
    arg.team = team;
    if (team != 0)
        api_->get_feedgroups(arg, this, &HeadWidget::OnSearchGroups);
    if (!text.isEmpty())
        window->SetSearchText(text);
    window->SelectView(filter ? 0 : 1);
    BringForward(window);
}

void HeadWidget::OnSearchGroups(void* self, get_feedgroups_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    auto* window = qobject_cast<SearchWidget*>(head->searchWindow_.data());
    // By the time the groups arrive the window may have been closed, or closed and opened again
    // for another team. The answer is used when it still fits the window.
    if (!window || record->result != 0 || window->Team() != record->arg.team)
        return;
    // The record with group 0 stands for the team's whole feed and comes first. A group 0 in the
    // answer is skipped, so that this entry is not doubled.
    feedgroups_info whole;
    whole.team = record->arg.team;
    QVector<feedgroups_info> groups { whole };
    for (const feedgroups_info& g : record->feedgroups) {
        if (g.feedgroup != 0)
            groups.append(g);
    }
    for (feedgroups_info& g : groups)
        g.team = record->arg.team;
    window->SetTeam(record->arg.team, groups, head->searchGroup_);
}

void HeadWidget::ShowTeamSwitch()
{
    if (Debounced(teamSwitchMs_, 1000))
        return;
    const int e = edition();
    // Outside editions 0 and 5 a user with exactly one team has nothing to switch to, and the same
    // click or F12 opens the profile editor.
    if (e != 0 && e != 5 && MyTeamIds().size() == 1) {
        ShowProfileEdit(MainWindow::CurrentTeamId());
        return;
    }
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowTeamSwitch"), "[team:%lld]",
                  MainWindow::CurrentTeamId());
    if (switchTeamDlg_) {
        BringForward(switchTeamDlg_);
        return;
    }
    auto* dialog = new SwitchTeamDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::Window);
    switchTeamDlg_ = dialog;
    // Below the profile area, its right edge on the area's right edge.
    const QWidget* profile = ui_.profileWidget_;
    const QPoint corner = profile->mapToGlobal(profile->rect().bottomRight());
    // The size the dialog had last decides where its left edge goes: with the area's right edge at
    // 1200 and a width of 300 it is placed at x = 900.
    const QSize size = SwitchTeamDlg::LastSize().isValid() ? SwitchTeamDlg::LastSize() : dialog->size();
    dialog->move(corner.x() - size.width(), corner.y());
    dialog->show();
    dialog->activateWindow();
}

SwitchTeamDlg* HeadWidget::GetSwitchTeamDlg() const
{
    return switchTeamDlg_.data();
}
// ---------------------------------------------------------------- dialogs

void HeadWidget::ShowDebugDlg()
{
    if (debugDlg_)
        return;
    auto* dialog = new DebugDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    debugDlg_ = dialog;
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
    dialog->show();
    // Without the header on screen, as when the program sits in the tray, there is nothing for the
    // dialog to stand over, so it is centred on the screen.
    if (!IsWidgetShown(this))
        CenterWindowOnScreen(dialog, -1);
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

void HeadWidget::OnAppLockAction()
{
    MainWindow::instance()->RequestAppLock();
}

void HeadWidget::OnQuitAction()
{
    // Open drafts may stop the program from quitting: if the user keeps one, the request ends here
    // and the session goes on.
    if (!DraftGuard::MayCloseAll())
        return;
    MainWindow::instance()->PostLogOut(MainWindow::LogoutQuit);
}

void HeadWidget::OnEnterpriseAdminPageAction()
{
    MainWindow::instance()->OpenAdminPage();
}

// ---------------------------------------------------------------- feed panes and windows

namespace {

// A nested media refresh, while a reply of one is handled, does nothing.
bool mediaRefreshBusy = false;

} // namespace

void HeadWidget::RefreshPanesForNewFeed(qint64 group, qint64 user, qint64 team, bool visibleOnly)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::RefreshPanesForNewFeed"),
                  "[feedgroup:%lld, user:%lld, team:%lld, visible:%d]", group, user, team, int(visibleOnly));
    // 0 stands for any team, user or group in this method. The news feed is asked whether it is
    // visible or not; visibleOnly concerns the three panes tested below.
    if (team == 0 || team == MainWindow::CurrentTeamId())
        ui_.recentFeedWidget_->RequestNewerFeeds();
    // Guards against panes that do not exist as well, which makes the calls after it safe to reach
    // through the pointers.
    auto asked = [visibleOnly](const QWidget* pane) { return pane && (!visibleOnly || pane->isVisible()); };
    if (asked(groupFeedWidget_) && (group == 0 || group == groupFeedWidget_->GroupId()))
        groupFeedWidget_->RequestNewerFeeds();
    if (asked(personalFeedWidget_) && (user == 0 || user == personalFeedWidget_->UserId()))
        personalFeedWidget_->RequestNewerFeeds();
    if (asked(bookFeedWidget_) && (team == 0 || team == bookFeedWidget_->TeamId()))
        bookFeedWidget_->RequestNewerFeeds();
}

void HeadWidget::UpdateFeedInPanes(const feed_info& record, bool refresh, bool contentsChanged)
{
    if (record.feed == 0)
        return;
    // Converted once for the panes that follow. A pane takes the update when the post belongs to
    // what it shows: its group, its team or its person. The news feed is offered each update.
    const feed_item item = FeedListModel::ItemFromRecord(record);
    if (groupFeedWidget_ && record.feedgroup == groupFeedWidget_->GroupId())
        groupFeedWidget_->UpdateFeed(&item, refresh, contentsChanged);
    if (bookFeedWidget_ && record.team == bookFeedWidget_->TeamId()) {
        // A post no longer bookmarked leaves the bookmark pane.
        if (record.bookmark != 0)
            bookFeedWidget_->UpdateFeed(&item, refresh, contentsChanged);
        else
            bookFeedWidget_->OnFeedRemoved(&record);
    }
    if (personalFeedWidget_ && record.user == personalFeedWidget_->UserId())
        personalFeedWidget_->UpdateFeed(&item, refresh, contentsChanged);
    ui_.recentFeedWidget_->UpdateFeed(&item, refresh, contentsChanged);
}

void HeadWidget::RemoveDeletedFeed(const feed_info* record)
{
    if (!record)
        return;
    WriteTraceLog(2, QStringLiteral("HeadWidget::RemoveDeletedFeed"),
                  "[team:%lld, feedgroup:%lld, feed:%lld]", record->team, record->feedgroup, record->feed);
    if (groupFeedWidget_ && record->feedgroup == groupFeedWidget_->GroupId())
        groupFeedWidget_->RemoveFeed(record->feed);
    if (bookFeedWidget_ && record->team == bookFeedWidget_->TeamId())
        bookFeedWidget_->OnFeedRemoved(record);
    if (personalFeedWidget_ && record->user == personalFeedWidget_->UserId())
        personalFeedWidget_->OnFeedRemoved(record);
    ui_.recentFeedWidget_->OnFeedRemoved(record);
    // Closing deletes the views later and not at once. The record may belong to the very view that
    // reported the deletion, and it can still be read on the lines below.
    if (FeedDetailView* window = FindFeedDetailWindow(record->feed))
        window->close();
    if (feedDetailView_ && feedDetailView_->FeedId() == record->feed)
        HideFeedDetailView();
}

void HeadWidget::RemoveFeedGroup(qint64 team, qint64 group, bool showNews)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::RemoveFeedGroup"), "[team:%lld, feedgroup:%lld, news:%d]",
                  team, group, int(showNews));
    if (team == 0 || group == 0)
        return;
    if (ui_.groupListWidget_->HasFeedGroup(group))
        ui_.groupListWidget_->RemoveFeedGroup(group);
    DropGroupFromPanes(group);
    // The group's own pane has nothing left to show and is closed. If the list still has a group
    // marked as open, the user was looking at it and is taken to the news feed.
    if (groupFeedWidget_ && groupFeedWidget_->GroupId() == group) {
        CloseGroupFeedWidget();
        if (ui_.groupListWidget_->HasOpenFeedGroup()) {
            // Clears the time of the last call, so that ShowNewsFeed is not dropped as a double
            // click when the news feed was opened less than a second ago.
            newsFeedMs_ = 0;
            ShowNewsFeed(showNews);
        }
    }
    // values() gives a copy of the entries. GoBack may close a window and change the map while the
    // loop runs.
    for (const QPointer<FeedDetailView>& window : feedDetailViews_.values()) {
        if (window && window->GroupId() == group)
            window->GoBack();
    }
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestFeedNews(team);
}

void HeadWidget::DropGroupFromPanes(qint64 group)
{
    // The group's own pane is not in this list: its posts are that group, and RemoveFeedGroup
    // closes it as a whole. The detail view goes too when it shows a post of the group, unless
    // keepOnGroupDrop is set on it.
    for (CustomFeedWidget* pane :
         { asPane(ui_.recentFeedWidget_), asPane(personalFeedWidget_), asPane(bookFeedWidget_) }) {
        if (pane)
            pane->RemoveFeedsOfGroup(group);
    }
    if (feedDetailView_ && group != 0 && feedDetailView_->GroupId() == group
        && !feedDetailView_->keepOnGroupDrop)
        HideFeedDetailView();
}

void HeadWidget::RemoveTeamFromPanes(qint64 team)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::RemoveTeamFromPanes"), "[team:%lld]", team);
    if (team == 0)
        return;
    // Like RemoveFeedGroup, but for each group of a team at once. The time is cleared again so
    // that the news feed is sure to open.
    if (groupFeedWidget_ && groupFeedWidget_->TeamId() == team) {
        CloseGroupFeedWidget();
        if (ui_.groupListWidget_->HasOpenFeedGroup()) {
            newsFeedMs_ = 0;
            ShowNewsFeed(true);
        }
    }
    if (feedDetailView_ && feedDetailView_->TeamId() == team)
        HideFeedDetailView();
    for (const QPointer<FeedDetailView>& window : feedDetailViews_.values()) {
        if (window && window->TeamId() == team)
            window->GoBack();
    }
}

void HeadWidget::UpdateGroupName(qint64 group, const QString& name)
{
    // The group feed pane is left out here, as it gets the whole record through
    // SetGroupRecordInPane.
    for (CustomFeedWidget* pane :
         { asPane(ui_.recentFeedWidget_), asPane(personalFeedWidget_), asPane(bookFeedWidget_) }) {
        if (pane)
            pane->OnGroupRenamed(group, name);
    }
    if (feedDetailView_ && group != 0 && feedDetailView_->GroupId() == group)
        feedDetailView_->SetGroupName(name);
}

void HeadWidget::SetGroupRecordInPane(const feedgroup_info& record)
{
    if (!groupFeedWidget_ || groupFeedWidget_->GroupId() != record.feedgroup)
        return;
    groupFeedWidget_->UpdateGroupInfo(record);
    groupFeedWidget_->RelayoutList();
}

bool HeadWidget::GetSelectedGroup(feedgroup_info& record) const
{
    if (!groupFeedWidget_)
        return false;
    record = groupFeedWidget_->GroupRecord();
    return true;
}

bool HeadWidget::IsFeedListed(qint64 feed) const
{
    // Hidden panes count as well. The answer decides whether a changed post is worth a request:
    // one that no list holds has no row to refresh.
    for (const CustomFeedWidget* pane : { asPane(ui_.recentFeedWidget_), asPane(groupFeedWidget_),
                                          asPane(bookFeedWidget_), asPane(personalFeedWidget_) }) {
        if (pane && pane->FindItem(feed))
            return true;
    }
    return false;
}

void HeadWidget::ReloadFeedPanes()
{
    for (CustomFeedWidget* pane :
         { asPane(ui_.recentFeedWidget_), asPane(personalFeedWidget_), asPane(bookFeedWidget_) }) {
        if (pane)
            pane->RequestFeeds();
    }
    // The post on show is loaded again without being treated as a newly opened one.
    if (feedDetailView_)
        feedDetailView_->RequestFeed(false);
}

void HeadWidget::ResetFeedPanes()
{
    ui_.recentFeedWidget_->ResetFeedModel();
    for (CustomFeedWidget* pane : CoveringPanes())
        pane->ResetFeedModel();
    HideFeedDetailView();
}

void HeadWidget::RestartPaneTimers()
{
    ui_.recentFeedWidget_->RelayoutList();
    for (CustomFeedWidget* pane : CoveringPanes())
        pane->RelayoutList();
}

void HeadWidget::RequestMediaFeeds(qint64 team, qint64 group, qint64 feed)
{
    // Set while OnMediaFeeds updates the panes. An update could ask for the same post again, and
    // the refresh would then keep itself going.
    if (mediaRefreshBusy)
        return;
    if (feed != 0 && IsFeedListed(feed)) {
        WriteTraceLog(2, QStringLiteral("HeadWidget::RequestMediaFeeds"),
                      "[team:%lld, feedgroup:%lld, feed:%lld]", team, group, feed);
        // Team and group are stored before the key is asked for, because Ask may lead to
        // SendEventFetch at once, and that takes them out of this map.
        mediaFeeds_.insert(feed, { team, group });
        eventFetches_.Ask({ feed, MediaFetch });
    }
}

void HeadWidget::OnMediaFeeds(void* self, get_feeds_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    // The request started one below the post, so the post's id is the start plus 1. The key is
    // given free whatever the result was.
    head->eventFetches_.Done({ record->arg.startFeed + 1, MediaFetch });
    if (record->result != 0 || record->feeds.isEmpty())
        return;
    mediaRefreshBusy = true;
    // An answer that starts beside the post could hold another one; the update goes by the
    // record's own ids, so it reaches the row that the record belongs to.
    head->UpdateFeedInPanes(record->feeds.first(), true, false);
    mediaRefreshBusy = false;
}

void HeadWidget::RequestReplyCount(qint64 feed)
{
    // A post that no pane holds has no count to show, so the server is not asked.
    if (!IsFeedListed(feed))
        return;
    WriteTraceLog(2, QStringLiteral("HeadWidget::RequestReplyCount"), "[feed:%lld]", feed);
    eventFetches_.Ask({ feed, ReplyCountFetch });
}

void HeadWidget::OnReplyCount(void* self, get_feed_replies_count_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    head->eventFetches_.Done({ record->arg.feed, ReplyCountFetch });
    if (record->result != 0)
        return;
    head->ui_.recentFeedWidget_->SetReplyCount(record->arg.feed, record->cnt);
    for (CustomFeedWidget* pane : head->CoveringPanes())
        pane->SetReplyCount(record->arg.feed, record->cnt);
}

void HeadWidget::RefreshFeedDetail(qint64 feed)
{
    for (FeedDetailView* view : FeedDetailViewsOf(feed))
        view->RefreshFeed();
}

bool HeadWidget::IsFeedShownInDetail(qint64 feed) const
{
    return feedDetailView_ && feedDetailView_->isVisible() && feedDetailView_->FeedId() == feed;
}

FeedDetailView* HeadWidget::FindFeedDetailWindow(qint64 feed) const
{
    return feedDetailViews_.value(feed).data();
}

QVector<FeedDetailView*> HeadWidget::FeedDetailViewsOf(qint64 feed) const
{
    QVector<FeedDetailView*> views;
    // A view without a post has id 0, so 0 must match nothing. For a real post the result has up
    // to two views, its own window first and then the embedded one.
    if (feed == 0)
        return views;
    if (FeedDetailView* window = FindFeedDetailWindow(feed))
        views << window;
    if (feedDetailView_ && feedDetailView_->FeedId() == feed)
        views << feedDetailView_.data();
    return views;
}

void HeadWidget::ApplyFeedGroupMembership(qint64 team, qint64 group, bool joined, const QString& name, int)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::ApplyFeedGroupMembership"),
                  "[team:%lld, feedgroup:%lld, joined:%d, named:%d]", team, group, int(joined),
                  int(!name.isEmpty()));
    if (joined) {
        // A group that has just been joined may be missing from the list, and its record is asked
        // for. New posts are fetched for the news feed and for visible panes; on leaving, the rows
        // are taken out of hidden panes too, because these would show them again later.
        if (!ui_.groupListWidget_->HasFeedGroup(group))
            RequestFeedGroupInfo(group);
        ui_.recentFeedWidget_->RequestNewerFeeds();
        for (CustomFeedWidget* pane : CoveringPanes()) {
            if (pane->isVisible())
                pane->RequestNewerFeeds();
        }
    } else {
        ui_.groupListWidget_->RemoveFeedGroup(group);
        for (CustomFeedWidget* pane : { asPane(ui_.recentFeedWidget_), asPane(groupFeedWidget_),
                                        asPane(personalFeedWidget_), asPane(bookFeedWidget_) }) {
            if (pane)
                pane->RemoveFeedsOfGroup(group);
        }
    }
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestFeedNews(team);
    // -1 stands in for the two counts, which are not known here. OnPublicJoin and OnLeave call
    // UpdatePublicGroup again with the numbers from their answers.
    if (groupFeedWidget_)
        groupFeedWidget_->OnFeedGroupStateChanged(team, group, joined, -1, -1);
    if (publicGroupDlg_)
        publicGroupDlg_->UpdatePublicGroup(team, group, joined, -1, -1);
}

void HeadWidget::OnPublicGroupQuit(qint64 team, qint64 group, bool deleted, int count, int value)
{
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnPublicGroupQuit"),
                  "[team:%lld, feedgroup:%lld, deleted:%d, count:%d, value:%d]", team, group, int(deleted),
                  count, value);
    RemoveFeedGroup(team, group, false);
    // A deleted group leaves the open dialog; one that was merely left stays there as not joined,
    // with the new member count.
    if (publicGroupDlg_) {
        if (deleted)
            publicGroupDlg_->RemovePublicGroup(team, group);
        else
            publicGroupDlg_->UpdatePublicGroup(team, group, false, count, -1);
    }
}

void HeadWidget::ToggleGroupFeedSubscription(QWidget* parent, qint64 team, qint64 group, bool subscribe,
                                             const QString& name)
{
    if (!parent || team == 0 || group == 0)
        return;
    const QString text = subscribe ? tr("Would you like to subscribe to the '%0' group feed?").arg(name)
                                   : tr("Would you like to unsubscribe to the '%0' group feed?").arg(name);
    if (MsgBox::QuestionWithButtonTexts(parent, applicationName(), text, tr("yes"), tr("no"))
        != QMessageBox::Yes)
        return;
    // Kept for the answers: OnLeavePrepare puts its question over this window, or over the header
    // if it has gone, and OnPublicJoin and OnLeave pass the name on.
    subscriptionParent_ = parent;
    subscriptionName_ = name;
    if (subscribe) {
        post_feedgroup_public_join_Arg arg;
        arg.team = team;
        arg.feedgroup = group;
        api_->post_feedgroup_public_join(arg, this, &HeadWidget::OnPublicJoin);
    } else {
        // Leaving takes two requests. This one asks what leaving would mean, and OnLeavePrepare
        // sends the real one after it has questioned the user where needed.
        delete_feedgroup_user_prepare_Arg arg;
        arg.team = team;
        arg.feedgroup = group;
        api_->delete_feedgroup_user_prepare(arg, this, &HeadWidget::OnLeavePrepare);
    }
}

void HeadWidget::OnPublicJoin(void* self, post_feedgroup_public_join_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    if (record->result != 0)
        return;
    head->ApplyFeedGroupMembership(record->arg.team, record->arg.feedgroup, true, head->subscriptionName_);
    if (head->publicGroupDlg_)
        head->publicGroupDlg_->UpdatePublicGroup(record->arg.team, record->arg.feedgroup, true,
                                                 record->usercount, record->feedcount);
}

void HeadWidget::OnLeavePrepare(void* self, delete_feedgroup_user_prepare_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    if (record->result != 0)
        return;
    QWidget* parent = head->subscriptionParent_ ? head->subscriptionParent_.data() : head;
    const QString title = applicationName();
    // An administrator meets one of three cases. If another administrator has to be named first,
    // the leaving stops here. If the group would be deleted with its last member, or if only the
    // rights are given up, the user is asked. Ordinary members go straight on.
    if (record->membertype == 2) {
        if (record->needadmin && !record->removegroup) {
            MsgBox::Information(parent, title, tr("After specifying the new administrator can quit."),
                                QMessageBox::Ok);
            return;
        }
        const QString question = record->removegroup
            ? tr("Last members leave because the group will be deleted.\nAre you sure you want to leave?")
            : tr("Are you sure you want to give up and leave with administrator privileges?");
        if (MsgBox::QuestionWithButtonTexts(parent, title, question, tr("yes"), tr("no")) != QMessageBox::Yes)
            return;
    }
    delete_feedgroup_public_join_Arg arg;
    arg.team = record->arg.team;
    arg.feedgroup = record->arg.feedgroup;
    // Sent along and read again from the answer's arg in OnLeave, which decides by it whether the
    // group is removed everywhere or just marked as left.
    arg.removegroup = record->removegroup;
    head->api_->delete_feedgroup_public_join(arg, head, &HeadWidget::OnLeave);
}

void HeadWidget::OnLeave(void* self, delete_feedgroup_public_join_Ret* record)
{
    auto* head = static_cast<HeadWidget*>(self);
    if (record->result != 0)
        return;
    if (record->arg.removegroup) {
        head->RemoveFeedGroup(record->arg.team, record->arg.feedgroup, false);
        if (head->publicGroupDlg_)
            head->publicGroupDlg_->RemovePublicGroup(record->arg.team, record->arg.feedgroup);
        return;
    }
    head->ApplyFeedGroupMembership(record->arg.team, record->arg.feedgroup, false, head->subscriptionName_);
    if (head->publicGroupDlg_)
        head->publicGroupDlg_->UpdatePublicGroup(record->arg.team, record->arg.feedgroup, false,
                                                 record->usercount, record->feedcount);
}

// ---------------------------------------------------------------- windows opened through the header

namespace {

// The window the user asked in: the active one, else the main window (a
// click on a notification or on the tray leaves none active).
QWidget* askedFrom(HeadWidget* head)
{
    QWidget* active = QApplication::activeWindow();
    return active ? active : head->window();
}

// A window of one item (a note, a to-do, ...): kept in the map under its id
// while it is open, deleted on close, closed at logout, opened over the
// window it was asked from.
template<class W>
W* openItemWindow(HeadWidget* head, QMap<qint64, QPointer<W>>& map, qint64 id,
                  const std::function<W*()>& make, bool* created = nullptr)
{
    // An entry whose window has gone reads as null and counts as not open. "created" lets the
    // caller load the item once, for a new window, and leave an open one as it is.
    if (W* open = map.value(id)) {
        if (created)
            *created = false;
        return open;
    }
    W* window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(window, askedFrom(head));
    QObject::connect(head, &HeadWidget::sig_close, window, &QWidget::close);
    // The entry is dropped once the window is gone for good: while it is being
    // destroyed the pointer cannot be read as a W any more.
    QObject::connect(window, &QObject::destroyed, head, [head, &map, id] {
        QTimer::singleShot(0, head, [&map, id] {
            // Runs one turn of the event loop later. The entry is dropped only if it is still
            // empty: a new window for the same id may have been opened in between. The map is
            // captured by reference, so it has to be a member of the header, whose end also
            // cancels this timer and the connection.
            const auto it = map.find(id);
            if (it != map.end() && it.value().isNull())
                map.erase(it);
        });
    });
    map.insert(id, window);
    if (created)
        *created = true;
    return window;
}

// A window that exists once; the member clears itself when it goes.
template<class W>
W* openOnce(HeadWidget* head, QPointer<W>& member, const std::function<W*()>& make, bool closeAtLogout)
{
    // An existing window is returned untouched. What "make" would have passed to a new one, such
    // as the team, does not reach it, so a caller who needs that has to set it afterwards.
    if (member)
        return member;
    W* window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    SetAskedFrom(window, askedFrom(head));
    if (closeAtLogout)
        QObject::connect(head, &HeadWidget::sig_close, window, &QWidget::close);
    member = window;
    return window;
}

} // namespace

void HeadWidget::BringForward(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
}

bool HeadWidget::Debounced(qint64& lastMs, int intervalMs)
{
    const qint64 now = paneClock ? paneClock() : QDateTime::currentMSecsSinceEpoch();
    // A limit of 1000: a call at 5000 passes and is noted, one at 5600 is refused without moving
    // the mark, one at 6000 passes. 0 means that nothing has been noted yet. If the clock was set
    // back, the difference is negative and the call passes, so that a button cannot stay dead
    // until the old time returns.
    if (lastMs != 0 && now - lastMs >= 0 && now - lastMs < intervalMs)
        return true;
    lastMs = now;
    return false;
}

qint64 HeadWidget::ShowNote(qint64 note)
{
    if (note == 0)
        return 0;
    bool created = false;
    NoteWidget* window = openItemWindow<NoteWidget>(
        this, noteWidgets_, note, [] { return new NoteWidget; }, &created);
    // An open window keeps its content and is merely brought forward. A new one loads the note
    // and, if the note box is open at this moment, tells it when the note is deleted.
    if (created) {
        window->LoadNote(note);
        if (noteBoxDlg_)
            connect(window, &NoteWidget::sig_NoteDeleted, noteBoxDlg_.data(), &NoteBoxDlg::OnEventRemoveNote);
    }
    BringForward(window);
    return note;
}

void HeadWidget::ShowNoteMinimized(const notes_info& note)
{
    // An open window, whatever its state, is not minimised by this call.
    if (note.note == 0 || noteWidgets_.value(note.note))
        return;
    NoteWidget* window
        = openItemWindow<NoteWidget>(this, noteWidgets_, note.note, [] { return new NoteWidget; });
    window->SetNoteSummary(note);
    if (noteBoxDlg_)
        connect(window, &NoteWidget::sig_NoteDeleted, noteBoxDlg_.data(), &NoteBoxDlg::OnEventRemoveNote);
    if (!MainWindow::AppLocked()) {
        window->showMinimized();
        return;
    }
    // Not over the lock screen: it waits for the unlock.
    QPointer<NoteWidget> guarded(window);
    // A helper object makes the connection last for one unlock: it is the context of the
    // connection, and its deletion ends it. It is also a child of the note window, so a window
    // closed behind the lock screen takes the connection with it.
    auto* once = new QObject(window);
    connect(MainWindow::instance(), &MainWindow::sig_AppUnLock, once, [guarded, once] {
        if (guarded)
            guarded->showMinimized();
        once->deleteLater();
    });
}

void HeadWidget::ShowFeedDetail(qint64 feed, qint64 reply, bool revealReplies)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowFeedDetail"), "[feed:%lld, reply:%lld, reveal:%d]", feed,
                  reply, int(revealReplies));
    // A window of no post would load nothing and stand for every post.
    if (feed == 0)
        return;
    bool created = false;
    FeedDetailView* window = openItemWindow<FeedDetailView>(
        this, feedDetailViews_, feed, [] { return new FeedDetailView(0); }, &created);
    if (created) {
        window->SetFeedId(feed);
        connect(window, &FeedDetailView::sig_FeedDataChanged, this, &HeadWidget::UpdateFeedInPanes);
        connect(window, &FeedDetailView::sig_FeedDeleted, this, &HeadWidget::RemoveDeletedFeed);
        if (MainWindow* main = MainWindow::existingInstance()) {
            if (NotifyWidget* notify = main->GetNotifyWidget())
                connect(window, &FeedDetailView::sig_NotifyFeedRead, notify, &NotifyWidget::OnFeedRead);
        }
    }
    // Set for new and for open windows, and before the request, so that the target is known when
    // the post arrives.
    window->SetTargetReply(reply, revealReplies);
    BringForward(window);
    // A new window asks for its post. One that has loaded it scrolls to the target at once; one
    // that is still loading has been given the new target and nothing more.
    if (created)
        window->RequestFeed(true);
    else if (window->IsLoaded())
        window->OnScrollToTargetReply();
}

int HeadWidget::ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day)
{
    if (schedule == 0)
        return 0;
    ScheduleDetailDlg* window
        = openItemWindow<ScheduleDetailDlg>(this, scheduleDetailDlgs_, schedule, [team, schedule] {
              return new ScheduleDetailDlg(team, schedule);
          });
    // Applies to an open window as well, which then moves to the day asked for. An invalid date
    // leaves the window's own day.
    if (day.isValid())
        window->SetDate(day);
    BringForward(window);
    return 1;
}

int HeadWidget::ShowTodo(qint64 team, qint64 todo)
{
    if (todo == 0)
        return 0;
    BringForward(openItemWindow<TodoWidget>(this, todoWidgets_, todo,
                                            [team, todo] { return new TodoWidget(team, todo); }));
    return 1;
}

int HeadWidget::ShowVote(const vote_info& vote)
{
    if (vote.voteSeq == 0)
        return 0;
    BringForward(openItemWindow<VoteWidget>(this, voteWidgets_, vote.voteSeq,
                                            [vote] { return new VoteWidget(vote.voteSeq); }));
    return 1;
}

void HeadWidget::ShowProfile(QWidget* parent, qint64 team, qint64 user, qint64 department)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowProfile"), "[team:%lld, user:%lld, department:%lld]",
                  team, user, department);
    // A group header of a people list names nobody.
    if (team == 0 || user == 0)
        return;
    // A dialog of the same person is used again. Department 0 matches whatever it shows; with
    // another number the department has to agree too, so the same person can have two dialogs open
    // for two departments.
    for (ProfileDlg* open : ProfileDlgs()) {
        if (open->TeamId() == team && open->UserId() == user
            && (department == 0 || open->DepartmentId() == department)) {
            BringWindowToFront(open, true);
            return;
        }
    }
    auto* dlg = new ProfileDlg(team, user, department, parent ? parent : this);
    dlg->setAttribute(Qt::WA_DeleteOnClose);
    connect(dlg, &QObject::destroyed, this, [this](QObject* gone) {
        for (int i = 0; i < profileDlgs_.size(); ++i) {
            // When this signal comes the guarded pointer may already read as null, so an empty
            // entry counts as the one that went. After CloseProfileDlgs the list is empty and the
            // loop finds nothing to do.
            if (profileDlgs_[i].isNull() || profileDlgs_[i].data() == gone) {
                profileDlgs_.remove(i);
                return;
            }
        }
    });
    profileDlgs_.append(dlg);
    dlg->show();
}

void HeadWidget::ShowNoteBoxDlg(bool activate)
{
    const qint64 team = MainWindow::CurrentTeamId();
    // Noted before openOnce, which makes the window if it is missing; afterwards the two cases
    // could not be told apart.
    const bool existed = noteBoxDlg_;
    NoteBoxDlg* box = openOnce<NoteBoxDlg>(
        this, noteBoxDlg_, [team] { return new NoteBoxDlg(team); }, true);
    // Without activation a new box starts minimised, and one that was already there keeps whatever
    // state it has.
    if (!activate) {
        if (!existed)
            box->showMinimized();
        return;
    }
    BringForward(box);
}

void HeadWidget::ShowScheduleDlg(qint64 team)
{
    if (team == 0)
        return;
    BringForward(openOnce<ScheduleDlg>(
        this, scheduleDlg_, [team] { return new ScheduleDlg(team); }, true));
}

void HeadWidget::ShowTodoBox(qint64 team)
{
    if (team == 0)
        return;
    BringForward(openOnce<TodoBox>(
        this, todoBox_, [team] { return new TodoBox(team); }, true));
}

void HeadWidget::OpenVoteBox(qint64 team)
{
    if (team == 0)
        return;
    BringForward(openOnce<VoteBoxDlg>(
        this, voteBoxDlg_, [team] { return new VoteBoxDlg(team); }, true));
}

void HeadWidget::ShowStorageFileView(qint64 team, qint64 group, qint64 room, const QString&)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowStorageFileView"),
                  "[team:%lld, feedgroup:%lld, room:%lld]", team, group, room);
    // One window for the process: an open one comes forward where it is.
    if (storageFileView_) {
        BringForward(storageFileView_);
        return;
    }
    StorageFileView* view = openOnce<StorageFileView>(
        this, storageFileView_, [] { return new StorageFileView(nullptr); }, true);
    // The place is set on a new window alone; the early return above leaves an open one at the
    // place it shows. The visit is also counted just for a new window.
    view->SetLocation(team, group, room, QString());
    BringForward(view);
    MainWindow::instance()->GAnalyticsSendScreen(QStringLiteral("SharedFiles"),
                                                 QVariantMap { { QStringLiteral("cd1"), team } });
}

void HeadWidget::ShowProfileEdit(qint64 team)
{
    // The team is tested first: a call without one does not start the interval and so does not
    // hold up a proper call right after it.
    if (team == 0 || Debounced(profileEditMs_, 1000))
        return;
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowProfileEdit"), "[team:%lld]", team);
    if (profileEditWidget_) {
        BringWindowToFront(profileEditWidget_, true);
        return;
    }
    auto* editor = new ProfileEditWidget(FindMyTeamUser(team), this);
    editor->setWindowFlags(Qt::Window);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    // The card and the header photo follow the saved profile.
    connect(editor, &ProfileEditWidget::sig_myProfileChanged, this, &HeadWidget::RequestMyUser);
    profileEditWidget_ = editor;
    editor->show();
}

ProfileEditWidget* HeadWidget::GetProfileEditWidget() const
{
    return profileEditWidget_.data();
}

void HeadWidget::ShowUrlShortcutDlg(const QPoint& anchor, qint64 team)
{
    if (Debounced(urlShortcutMs_, 1500))
        return;
    // 0 means the current team here and is not refused, unlike in the other openers of this kind.
    if (team == 0)
        team = MainWindow::CurrentTeamId();
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowUrlShortcutDlg"), "[team:%lld, x:%d, y:%d]", team,
                  anchor.x(), anchor.y());
    if (urlShortcutDlg_) {
        BringForward(urlShortcutDlg_);
        return;
    }
    auto* dialog = new UrlShortcutDlg(team, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    urlShortcutDlg_ = dialog;
    if (MainWindow* main = MainWindow::existingInstance())
        connect(main, &MainWindow::sig_Logout, dialog, &UrlShortcutDlg::reject);
    // Beside the point it was asked for, kept on a screen.
    dialog->move(anchor);
    dialog->show();
    // Fitted after the show, when the window's real size with its frame is known.
    FitWindowToScreen(dialog);
}

UrlShortcutDlg* HeadWidget::GetUrlShortcutDlg() const
{
    return urlShortcutDlg_.data();
}

void HeadWidget::ShowUserShortcutWidget(qint64 user, const QPoint& anchor, const QString& first,
                                        const QString& second)
{
    if (Debounced(userShortcutMs_, 1500))
        return;
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowUserShortcutWidget"), "[user:%lld, x:%d, y:%d]", user,
                  anchor.x(), anchor.y());
    if (userShortcutWidget_)
        return;
    // The card reads the number as the team whose cache and search find the accounts.
    auto* card = new UserShortcutWidget;
    card->setAttribute(Qt::WA_DeleteOnClose);
    card->SetAccounts(user, first, second);
    userShortcutWidget_ = card;
    if (MainWindow* main = MainWindow::existingInstance())
        connect(main, &MainWindow::sig_Logout, card, &QWidget::close);
    // The card has no parent, so these two connections close it: at log-out and when the header
    // goes.
    connect(this, &QObject::destroyed, card, &QWidget::close);
    card->move(anchor);
    card->show();
    // Asked through the member, which is null if the card was closed and deleted while it was
    // being shown. The local pointer would not tell.
    if (userShortcutWidget_)
        FitWindowToScreen(card);
}

UserShortcutWidget* HeadWidget::GetUserShortcutWidget() const
{
    return userShortcutWidget_.data();
}

void HeadWidget::ShowInviteTeam(qint64 team)
{
    AppConfig* config = AppConfig::instance();
    if (!config || config->InvitePageUrl().isEmpty())
        return;
    // An open page is brought forward as it is, even if it was opened for another team.
    if (inviteTeamView_) {
        BringForward(inviteTeamView_);
        return;
    }
    auto* view = new WebView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    // The address carries the access token.
    view->SetPrivate();
    connect(view, &WebView::urlChanged, this, &HeadWidget::OnInviteUrlChanged);
    view->SetVerticalScrollBarAsNeeded();
    view->setFixedSize(DpiScaled(600), DpiScaled(550));
    view->setWindowTitle(QStringLiteral("%0 - %1").arg(applicationName(), tr("Invite Team")));
    inviteTeamView_ = view;
    // The token is percent-encoded before it is put into the text, because a character such as "+"
    // or "&" in it would change the query.
    view->Open(QUrl(QStringLiteral("%0?token=%1")
                        .arg(config->TeamInvitePageUrl(team),
                             QString::fromLatin1(QUrl::toPercentEncoding(Zentroapi::AccessToken())))));
    view->show();
}

void HeadWidget::ShowNotices(bool inWindow)
{
    const user_extra* extra = MyProfileInfo();
    if (extra && !extra->webPageAccess) {
        MsgBox::Information(this, applicationName(), tr("You do not have permission."), QMessageBox::Ok);
        return;
    }
    AppConfig* config = AppConfig::instance();
    if (!config || config->NoticePageUrl().isEmpty())
        return;
    const QString device = DeviceText();
    if (device.isEmpty())
        return;
    QUrl url(config->NoticePageUrl());
    // Starts from the query that the configured address already has, so its own parameters stay
    // and the device is added behind them.
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("device"), QString::fromLatin1(QUrl::toPercentEncoding(device)));
    url.setQuery(query);
    UserConfig* settings = UserConfig::instance();
    const int e = edition();
    const QString title = QStringLiteral("%0 - %1").arg(applicationName(), tr("notices"));
    // Three ways to show the page. Editions 3 and 4 keep one window with a remembered place and
    // reload it when it is open. The others show a modal window over the main window when asked
    // to, and otherwise hand the address to the browser.
    if (e == 3 || e == 4) {
        if (noticeView_) {
            BringForward(noticeView_);
            noticeView_->reload();
        } else {
            auto* view = new WebView;
            view->setAttribute(Qt::WA_DeleteOnClose);
            if (settings && !settings->GetNoticeDlgSize().isEmpty()) {
                RestoreGeometryIfOnScreen(view, settings->GetNoticeDlgSize());
                FitWindowToScreen(view);
            }
            view->setWindowTitle(title);
            // The filter sees the window's close event and stores its geometry there.
            view->installEventFilter(this);
            noticeView_ = view;
            view->Open(url);
            view->show();
        }
    } else if (inWindow) {
        auto* view = new WebView;
        view->setAttribute(Qt::WA_DeleteOnClose);
        view->setWindowTitle(title);
        view->resize(DpiScaled(650), DpiScaled(650));
        if (MainWindow* window = MainWindow::existingInstance()) {
            QRect r = view->frameGeometry();
            r.moveCenter(window->frameGeometry().center());
            view->move(r.topLeft());
        }
        view->setWindowModality(Qt::ApplicationModal);
        view->installEventFilter(this);
        noticeView_ = view;
        view->Open(url);
        view->show();
    } else if (!OpenWebLink(url.toString(QUrl::FullyEncoded))) {
        return;
    }
    // Reached when the page has really been opened; a browser that did not start returned above
    // and leaves the mark of new notices in place. From here the notices count as read.
    if (MainWindow::SignedIn()) {
        if (settings)
            settings->SetNoticeCheckedTime(QDateTime::currentDateTime().toString(Qt::ISODate));
        ++noticesOpened_;
        SetNoticeNewCount(0);
    }
}

bool HeadWidget::SelectImageFiles(QWidget* parent, QString* path)
{
    // The user has to accept the usage agreement before the file dialog opens. Without a parent
    // the header stands in for it.
    if (!ConfirmUsageAgreement(parent ? parent : this))
        return false;
    UserConfig* settings = UserConfig::instance();
    QString start = settings ? settings->GetLastOpenDirPath() : QString();
    if (start.isEmpty())
        start = QDir::home().filePath(QStringLiteral("Pictures"));
    QFileDialog dialog(
        parent, tr("Select Image Files"), NearestExistingFolder(start),
        QStringLiteral("%0 (%1)").arg(tr("Image Files"), QStringLiteral("*.png *.jpg *.jpeg *.bmp")));
    dialog.setOption(QFileDialog::ReadOnly);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    const QString file = dialog.selectedFiles().first();
    // The folder is remembered as soon as a file has been chosen, also when the size check below
    // turns the file down, so the next attempt starts in the same place.
    if (settings)
        settings->SetLastOpenDirPath(dialog.directory().absolutePath());
    return CheckImageFileSize(parent, file, path);
}

bool HeadWidget::CheckImageFileSize(QWidget* parent, const QString& file, QString* path)
{
    // QFileInfo gives a size of 0 for a file that does not exist as well, so a file that has gone
    // since it was chosen gets the same message as an empty one.
    const qint64 size = QFileInfo(file).size();
    if (size == 0) {
        MsgBox::Information(parent, applicationName(), tr("The file size is zero. Please try again."),
                            QMessageBox::Ok);
        return false;
    }
    if (size > MaxImageFileBytes) {
        MsgBox::Information(parent, applicationName(), tr("Please select below the 100MB file."),
                            QMessageBox::Ok);
        return false;
    }
    // The path is written on success alone; after a refusal the caller's text is unchanged. Null
    // is allowed for callers that want just the check.
    if (path)
        *path = file;
    return true;
}

void HeadWidget::OpenChatRoom(qint64 team, qint64 room, qint64 value)
{
    RoomListDlg* rooms = GetRoomListDlg();
    if (!rooms)
        return;
    // The chat window's value rides with the start record once it has a place there.
    WriteTraceLog(1, QStringLiteral("HeadWidget::OpenChatRoom"), "[team:%lld, room:%lld, value:%lld]", team,
                  room, value);
    // Only a room the list holds: a room unknown here is not made anew.
    rooms->OpenRoomById(team, room, false, chat_start_param());
}

void HeadWidget::StartEventTokenTimer()
{
    // Without a running thread there is no token timer to start, and the call does nothing.
    if (eventThread_)
        emit eventThread_->sig_StartTokenTimer();
}

void HeadWidget::RefreshTodoBoxItem(qint64 todo)
{
    if (todoBox_ && todo != 0)
        todoBox_->RefreshItem(todo);
}

// ---------------------------------------------------------------- work items changed by their own windows

namespace {

bool schedulesOffered()
{
    AppConfig* config = AppConfig::instance();
    // Without an AppConfig the feature counts as present, the same as in the constructor, which
    // hides a button only if a configuration turns the feature off.
    return !config || config->useSchedule;
}

} // namespace

void HeadWidget::OnScheduleDeleted(const schedule_info& record)
{
    OnScheduleSaved(record);
}

void HeadWidget::OnScheduleSaved(const schedule_info& record)
{
    if (!schedulesOffered())
        return;
    // An open schedule window reloads what it shows. The deletion of a schedule comes through here
    // as well, so the same reload has to cover both.
    if (scheduleDlg_)
        scheduleDlg_->RefreshViews(true);
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestScheduleNews(record.teamSeq);
}

void HeadWidget::OnScheduleCreated(const schedule_info& record)
{
    if (!schedulesOffered())
        return;
    if (scheduleDlg_)
        scheduleDlg_->RefreshViews(true);
    // The new schedule is opened on the day it starts, so the user sees the entry as it was saved.
    ShowScheduleDetail(record.teamSeq, record.scheduleSeq, record.start.date());
}

void HeadWidget::ReloadVoteBoxAfterPost(const get_events_Ret::Event_Vote& record)
{
    FetchNewVoteIntoBox(record.team);
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestVoteNews(record.team);
}

void HeadWidget::FetchNewVoteIntoBox(qint64 team)
{
    // A new vote belongs at the top only of "Not vote" sorted newest created
    // first; any other tab or sort finds it on its next load.
    if (voteBoxDlg_ && voteBoxDlg_->CurrentStatusTab() == 0 && voteBoxDlg_->SortKey() == 0
        && voteBoxDlg_->SortOrder() == 1)
        voteBoxDlg_->FetchNewerVotes(team);
}

void HeadWidget::OnVoteChanged(const get_events_Ret::Event_Vote& record)
{
    // Answered: it leaves "Not vote".
    if (voteBoxDlg_ && voteBoxDlg_->CurrentStatusTab() == 0)
        voteBoxDlg_->RemoveVote(record.team, record.vote);
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestVoteNews(record.team);
}

void HeadWidget::ShowVoteBox(qint64 team)
{
    // Opens no window: a box that is open on its first tab fetches the newer votes, and the counts
    // are asked for in any case. OpenVoteBox is the method that brings the box up.
    if (voteBoxDlg_ && voteBoxDlg_->CurrentStatusTab() == 0)
        voteBoxDlg_->FetchNewerVotes(team);
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestVoteNews(team);
}

void HeadWidget::RefreshVoteBox(const get_events_Ret::Event_Vote& record)
{
    // Deleted: it leaves every tab.
    if (voteBoxDlg_)
        voteBoxDlg_->RemoveVote(record.team, record.vote);
    if (MainWindow* main = MainWindow::existingInstance())
        main->RequestVoteNews(record.team);
}

void HeadWidget::OnTodoEvent(const get_events_Ret::Event_Todo* record)
{
    AppConfig* config = AppConfig::instance();
    if ((config && !config->useTodo) || !record || record->team == 0)
        return;
    TodoWidget* window = FindTodoWidget(record->todo);
    // The box and the to-do's own window are updated independently, as either may be open without
    // the other. An inform that was read and a newly made to-do concern the box alone.
    switch (record->EventType) {
    case EventType::TodoInformRead:
        if (todoBox_)
            todoBox_->MarkInformRead(record->team, record->todo);
        break;
    case EventType::TodoCreated:
        if (todoBox_)
            todoBox_->RefreshTeam(record->team);
        break;
    case EventType::TodoRemove:
        if (todoBox_)
            todoBox_->RemoveTodo(record->team, record->todo);
        if (window)
            window->OnTodoRemoved();
        break;
    case EventType::TodoEdit:
        // The editor has rewritten the box's row already.
        if (todoBox_)
            todoBox_->OnTodoChanged(record->team);
        if (window)
            window->Reload();
        break;
    default:
        break;
    }
}

void HeadWidget::OnEventSchedule(const get_events_Ret::Event_Schedule* e)
{
    scheduleEvents_->OnEventSchedule(e);
}

void HeadWidget::UpdateTodoBoxItem(const todo_info& record)
{
    if (todoBox_)
        todoBox_->UpdateItem(record);
}

void HeadWidget::RefreshCustomerButtons()
{
    AppConfig* config = AppConfig::instance();
    if (HCustomBtnController_base* controller = config ? config->ButtonController() : nullptr)
        controller->ShowButtons();
}

void HeadWidget::UpdateNotificationButtonBadge()
{
    const int e = edition();
    if (e != 4 && e != 6)
        return;
    // The edition's first side button carries the notification centre's
    // count, when the controller holds more than two buttons.
    AppConfig* config = AppConfig::instance();
    HCustomBtnController_base* controller = config ? config->ButtonController() : nullptr;
    if (!controller || controller->ButtonCount() <= 2)
        return;
    // existing() and not instance(): the notification centre is not built just to count. While
    // there is none the count is 0.
    const ArimiWidget* panel = ArimiWidget::existing();
    const int unread = panel ? panel->UnreadTotal() : 0;
    WriteTraceLog(2, QStringLiteral("HeadWidget::UpdateNotificationButtonBadge"), "[unread:%d]", unread);
    ui_.customerBtn1_->count = unread;
    ui_.customerBtn1_->update();
}

// ---------------------------------------------------------------- the signed-in user's rights

bool HeadWidget::IsTeamAdmin(qint64 team) const
{
    AppConfig* config = AppConfig::instance();
    // In a configuration without an admin page nobody is an administrator here, whatever the
    // user's record says. CanInviteMembers leans on this, so teams where only administrators may
    // invite then let nobody do so.
    if (!config || config->AdminPageUrl().isEmpty() || team == 0)
        return false;
    return ui_.profileWidget_->IsTeamAdmin(team);
}

bool HeadWidget::CanInviteMembers(qint64 team) const
{
    AppConfig* config = AppConfig::instance();
    if (!config || config->InvitePageUrl().isEmpty())
        return false;
    const team_info* record = TeamPool::instance()->GetTeam(quint64(team));
    if (!record)
        return false;
    // Two words allow inviting: "all" for everyone and "admin" for administrators. Any other text,
    // an empty one included, means no.
    if (record->invite_user == QLatin1String("all"))
        return true;
    if (record->invite_user == QLatin1String("admin"))
        return IsTeamAdmin(team);
    return false;
}

void HeadWidget::RemoveMyTeamRecord(qint64 team)
{
    ui_.profileWidget_->RemoveTeamRecord(team);
}

void HeadWidget::RepaintProfileArea()
{
    ui_.profileWidget_->update();
    if (switchTeamDlg_)
        switchTeamDlg_->update();
}

// ---------------------------------------------------------------- badges

namespace {
void setBadge(QSkinButton* button, int count)
{
    // A negative count, which a difference of counts may give, is shown as none.
    button->count = qMax(0, count);
    button->update();
}
} // namespace

void HeadWidget::UpdateRoomBadge()
{
    // The same number goes to two buttons: the mini column's button for the views and the chat
    // tab, of which the layout shows one at a time. The tab button is of another class, so
    // setBadge cannot serve it.
    const int count = TeamPool::instance()->GetRoomUnreadCount(quint64(MainWindow::CurrentTeamId()));
    setBadge(ui_.miniChangeViewBtn_, count);
    ui_.changeViewWidget_->viewButton2_->count = qMax(0, count);
    ui_.changeViewWidget_->viewButton2_->update();
}

void HeadWidget::UpdateNotifyBadge()
{
    setBadge(ui_.notifyButton_,
             TeamPool::instance()->GetInformFeedUnreadCount(quint64(MainWindow::CurrentTeamId())));
}

void HeadWidget::UpdateNoteBadge()
{
    setBadge(ui_.noteButton_, TeamPool::instance()->GetNoteUnreadCount(quint64(MainWindow::CurrentTeamId())));
    if (noteBoxDlg_)
        noteBoxDlg_->update();
}

void HeadWidget::UpdateScheduleBadge()
{
    const qint64 team = MainWindow::CurrentTeamId();
    setBadge(ui_.scheduleButton_, TeamPool::instance()->GetScheduleUnreadCount(quint64(team)));
    if (scheduleDlg_) {
        scheduleDlg_->update();
        scheduleDlg_->RefreshBadge(team);
    }
}

void HeadWidget::UpdateTodoBadge()
{
    const qint64 team = MainWindow::CurrentTeamId();
    setBadge(ui_.todoButton_, TeamPool::instance()->GetTodoUnreadCount(quint64(team)));
    if (todoBox_) {
        todoBox_->update();
        todoBox_->RefreshBadge(team);
    }
}

void HeadWidget::UpdateVoteBadge()
{
    setBadge(ui_.voteButton_, TeamPool::instance()->GetVoteUnreadCount(quint64(MainWindow::CurrentTeamId())));
    if (voteBoxDlg_)
        voteBoxDlg_->RepaintBadge();
}

void HeadWidget::SetNoticeNewCount(int count)
{
    noticeNewCount_ = count;
    // The mark appears in three places: the menu entry's icon, the letter on the menu button and
    // whatever the edition's controller draws. With 0 or less the first two are cleared again.
    const bool news = count > 0;
    noticeAction_->setIcon(news ? QIcon(ResourcePixmap(QStringLiteral("menu_new.png"))) : QIcon());
    ui_.menuButton_->badgeText = news ? QStringLiteral("N") : QString();
    ui_.menuButton_->update();
    AppConfig* config = AppConfig::instance();
    if (HCustomBtnController_base* controller = config ? config->ButtonController() : nullptr)
        controller->NoticeCountChanged();
}

// ---------------------------------------------------------------- menu actions

QPoint HeadWidget::MainMenuPoint(const QSize& menuSize) const
{
    // In mini mode the menu opens to the right of the column and upwards: with the button's corner
    // at (50, 700), a menu 300 high starts at (50, 400) and ends level with the button. In the
    // wide layout a corner at (1000, 40) gives (850, 50), so the menu reaches back under the bar.
    const QPoint corner = ui_.menuButton_->mapToGlobal(ui_.menuButton_->rect().bottomRight());
    UserConfig* settings = UserConfig::instance();
    if (settings && settings->GetMinimode())
        return QPoint(corner.x(), corner.y() - menuSize.height());
    return QPoint(corner.x() - DpiScaled(150), corner.y() + DpiScaled(10));
}

QPoint HeadWidget::NotifyListPoint(const QSize& listSize) const
{
    // As for the menu, but in the wide layout the list's right edge is aligned with the button's,
    // so its width is needed too.
    const QPoint corner = ui_.notifyButton_->mapToGlobal(ui_.notifyButton_->rect().bottomRight());
    UserConfig* settings = UserConfig::instance();
    if (settings && settings->GetMinimode())
        return QPoint(corner.x(), corner.y() - listSize.height());
    return QPoint(corner.x() - listSize.width(), corner.y());
}

void HeadWidget::OnMenuAction()
{
    // Rights, lock settings and the current team can change between two openings, so the entries
    // are brought up to date each time.
    UpdateMenuPermissions();
    // Shown before it is measured: its size is known only then.
    mainMenu_->show();
    const QPoint at = MainMenuPoint(mainMenu_->size());
    mainMenu_->hide();
    mainMenu_->popup(at);
}

void HeadWidget::OnNotifyAction()
{
    MainWindow* window = MainWindow::instance();
    NotifyWidget* list = window->GetNotifyWidget();
    if (!list)
        return;
    window->ShowNotifyList(NotifyListPoint(list->size()));
}

void HeadWidget::OnNoticeAction()
{
    ShowNotices(false);
}

void HeadWidget::OnLogOutAction()
{
    // One question at a time: a second request raises the window it stands over.
    if (logoutQuestionOver_) {
        logoutQuestionOver_->activateWindow();
        logoutQuestionOver_->raise();
        return;
    }
    // The question stands over the login window while that is visible, otherwise over the header.
    LoginDlg* login = LoginDlg::existingInstance();
    QWidget* parent
        = login && login->isVisible() ? static_cast<QWidget*>(login) : static_cast<QWidget*>(this);
    // Set before the question, which runs an event loop of its own: the action can be triggered
    // again while it is open, and the check at the top then raises this window and asks nothing.
    logoutQuestionOver_ = parent->window();
    const int answer = MsgBox::Question(parent, applicationName(), tr("Are you sure you want to log out?"));
    logoutQuestionOver_ = nullptr;
    // An editor whose text the user keeps keeps the session too.
    if (answer != QMessageBox::Yes || !DraftGuard::MayCloseAll())
        return;
    // Done after the user has agreed. With the token kept, the next start would sign the user in
    // again by itself, against the log-out just asked for.
    if (GlobalConfig* settings = GlobalConfig::instance()) {
        settings->SetAutoLoginToken(QString());
        settings->SetAutoLogin(false);
    }
    MainWindow::instance()->StartLogOut(MainWindow::LogoutUser);
}

void HeadWidget::OnTeamAction()
{
    AppConfig* config = AppConfig::instance();
    const user_extra* extra = MyProfileInfo();
    // The entry is also hidden without these rights, but an action can be triggered when the menu
    // is out of date, so the same conditions are checked again.
    if (!config || config->MakeTeamPageUrl().isEmpty() || !extra || !extra->adminRights)
        return;
    if (makeTeamView_) {
        BringForward(makeTeamView_);
        return;
    }
    auto* view = new WebView;
    view->setAttribute(Qt::WA_DeleteOnClose);
    // The address carries the access token.
    view->SetPrivate();
    connect(view, &WebView::urlChanged, this, &HeadWidget::OnTeamUrlChanged);
    // The user may have made a team on the page, by whatever way the window was closed, so the
    // teams are asked for when the view is gone.
    connect(view, &QObject::destroyed, this, [] {
        if (MainWindow* window = MainWindow::existingInstance())
            window->RefreshMyTeams();
    });
    view->SetVerticalScrollBarAsNeeded();
    // Centred in the screen's work area and inside it, title bar included:
    // on a low screen the page is shorter and scrolls.
    const DialogPositioner::Screens screens = DialogPositioner::CurrentScreens();
    const QRect area = screens.available.value(0, QRect(QPoint(0, 0), QSize(DpiScaled(600), DpiScaled(600))));
    const int titleBar = DpiScaled(40);
    // Where DpiScaled leaves numbers unchanged, a work area 1000 high gives a page of 560, and one
    // 500 high gives 500 - 40 = 460, so the title bar still fits above it.
    view->setFixedSize(qMin(DpiScaled(600), area.width()), qMin(DpiScaled(560), area.height() - titleBar));
    QRect placed(QPoint(0, 0), view->size());
    // The page is moved down by half the title bar's height, which puts the window as a whole, bar
    // included, in the middle. FitToScreens then corrects what would still stick out.
    placed.moveCenter(area.center() + QPoint(0, titleBar / 2));
    view->setGeometry(DialogPositioner::FitToScreens(placed, screens));
    view->setWindowTitle(QStringLiteral("%0 - %1").arg(applicationName(), tr("Make Team")));
    makeTeamView_ = view;
    QUrl url(config->MakeTeamPageUrl());
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("token"),
                       QString::fromLatin1(QUrl::toPercentEncoding(Zentroapi::AccessToken())));
    url.setQuery(query);
    view->Open(url);
    view->show();
    BringWindowToFront(view, true);
}

namespace {
// The pages report their end by moving to an address with "/complete" in it.
bool isCompleteUrl(const QUrl& url)
{
    // The words may stand anywhere behind the first character of the address, in its path or in
    // its query.
    return url.toString().indexOf(QLatin1String("/complete")) > 0;
}
} // namespace

void HeadWidget::OnTeamUrlChanged(const QUrl& url)
{
    // The signal comes at each change of address while the user walks through the page; the window
    // closes at the one that marks the end.
    if (makeTeamView_ && isCompleteUrl(url))
        makeTeamView_->close();
}

void HeadWidget::OnInviteUrlChanged(const QUrl& url)
{
    if (inviteTeamView_ && isCompleteUrl(url))
        inviteTeamView_->close();
}

void HeadWidget::OnOptionAction()
{
    if (mainConfigDlg_) {
        BringWindowToFront(mainConfigDlg_, true);
        return;
    }
    auto* dialog = new MainConfigDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    mainConfigDlg_ = dialog;
    dialog->show();
    WriteTraceLog(2, QStringLiteral("HeadWidget::OnOptionAction"), "%s", "opened");
}

void HeadWidget::OnPasswordChangeAction()
{
    // An open form is replaced and not raised, because the account it was made for is that of the
    // team that was current then.
    if (passwordChangeWidget_)
        passwordChangeWidget_->close();
    auto* form = new PasswordChangeWidget(2);
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->SetAccount(FindMyTeamUser(MainWindow::CurrentTeamId()).account);
    connect(MainWindow::instance(), &MainWindow::sig_Logout, form, &QWidget::close);
    passwordChangeWidget_ = form;
    form->show();
    BringWindowToFront(form, true);
}

void HeadWidget::OnArimiAction()
{
    UserConfig* settings = UserConfig::instance();
    if (edition() != 4 || !settings)
        return;
    // The question names the mode the user would go to, and it stands over the window of the mode
    // that is in use now.
    const bool onlyNotices = settings->GetUseOnlyArimi() == 1;
    QWidget* over = onlyNotices ? static_cast<QWidget*>(ArimiWidget::instance())
                                : static_cast<QWidget*>(MainWindow::instance());
    const QString question = onlyNotices ? tr("Are you sure you want to switch to QBMessenger user?")
                                         : tr("Are you sure you want to switch QBArimi user?");
    if (MsgBox::QuestionWithButtonTexts(over, applicationName(), question, tr("Confirm"), tr("cancel"))
            != QMessageBox::Yes
        || !DraftGuard::MayCloseAll())
        return;
    // The notification centre may have been the parent of the question, so it goes after the
    // answer. The setting is written before the log-out begins, so that the next sign-in already
    // finds the new mode.
    ArimiWidget::DestroyInstance();
    settings->SetUseOnlyArimi(!onlyNotices);
    MainWindow::instance()->StartLogOut(MainWindow::LogoutModeSwitch);
}

void HeadWidget::OnMinimizeWindowAction()
{
    QWidget* active = QApplication::activeWindow();
    if (active && (active->windowFlags() & Qt::WindowMinimizeButtonHint))
        active->showMinimized();
}

void HeadWidget::OnCloseWindowAction()
{
    QWidget* active = QApplication::activeWindow();
    if (!active)
        return;
    // A full-screen window returns to its normal size first; a second call then closes it.
    if (active->isFullScreen())
        active->showNormal();
    else
        active->close();
}

void HeadWidget::OnQuickChattAction()
{
    MainWindow::instance()->ShowQuickChat();
}

// The index counts from 0, so the button named 1 passes 0. What a click does is up to the
// edition's controller, and without one nothing happens.
void HeadWidget::OnCustomerButton(int index)
{
    AppConfig* config = AppConfig::instance();
    if (HCustomBtnController_base* controller = config ? config->ButtonController() : nullptr)
        controller->OnClickButton(index);
}

void HeadWidget::OnCustomerBtn1Action()
{
    OnCustomerButton(0);
}
void HeadWidget::OnCustomerBtn2Action()
{
    OnCustomerButton(1);
}
void HeadWidget::OnCustomerBtn3Action()
{
    OnCustomerButton(2);
}
void HeadWidget::OnCustomerBtn4Action()
{
    OnCustomerButton(3);
}
void HeadWidget::OnCustomerBtn5Action()
{
    OnCustomerButton(4);
}
void HeadWidget::OnCustomerBtn6Action()
{
    OnCustomerButton(5);
}

QString HeadWidget::ToolProgram(const QString& program)
{
    // Replaces the placeholder with the folder of the running program: "%applicationdir%/tool.exe"
    // becomes that folder followed by "/tool.exe". The same works at any place in the text and
    // more than once.
    QString text = program;
    return text.replace(QLatin1String("%applicationdir%"), QCoreApplication::applicationDirPath());
}

QString HeadWidget::ToolArgument(const QString& argument, const QString& account)
{
    QString text = argument;
    return text.replace(QLatin1String("%userid%"), account);
}

void HeadWidget::RunTool(int index)
{
    AppConfig* config = AppConfig::instance();
    const QList<ToolLauncher> tools = config ? config->ToolLaunchers() : QList<ToolLauncher>();
    // The launchers are read again at each click, and the list may be shorter than when the menu
    // was built.
    if (index >= tools.size())
        return;
    MainWindow* window = MainWindow::existingInstance();
    const QString account = window ? window->SignedInAccount() : QString();
    // Lives with the header; what it prints or how it ends is not read.
    auto* process = new QProcess(this);
    // The configured arguments are passed as one entry of the list, so the program receives them
    // as a single argument, spaces included, with the account filled in.
    process->start(ToolProgram(tools.at(index).program), { ToolArgument(tools.at(index).arguments, account) },
                   QIODevice::ReadWrite);
    WriteTraceLog(1, QStringLiteral("HeadWidget::RunTool"), "[tool:%d]", index + 1);
}

void HeadWidget::OnCustomerMenu1Action()
{
    RunTool(0);
}

void HeadWidget::OnCustomerMenu2Action()
{
    RunTool(1);
}

void HeadWidget::OnCollectAction()
{
    if (Debounced(collectClickMs_, 1500))
        return;
    // Zero for the group and the room opens the shared files of the team as a whole.
    ShowStorageFileView(MainWindow::CurrentTeamId(), 0, 0, QString());
    MainWindow::instance()->GAnalyticsSendEvent(QStringLiteral("11_Main"), QStringLiteral("1101_Storage"),
                                                QStringLiteral("110101_SharedFiles"));
}

void HeadWidget::OnCloudAction()
{
    // The same button means two things: the team's drive in the browser, or in edition 3 a folder
    // that is opened locally and can fail in two ways, which the messages below keep apart.
    if (edition() != 3) {
        MainWindow::instance()->OpenMyPageWithSso(MainWindow::CurrentTeamId());
        MainWindow::instance()->GAnalyticsSendEvent(QStringLiteral("11_Main"), QStringLiteral("1101_Storage"),
                                                    QStringLiteral("110102_Cloud"));
        return;
    }
    const DovraFolderResult result = OpenDovraFolder(MyProfileInfo(), tr("DovraDefaultPath"));
    if (result != DovraFolderResult::Opened)
        MsgBox::Information(this, applicationName(),
                            result == DovraFolderResult::NotAllowed
                                ? tr("You do not have permission.")
                                : tr("Failed to open dovra folder.\nIn Preferences Please check the path."),
                            QMessageBox::Ok);
}

void HeadWidget::OnScheduleAction()
{
    ShowScheduleDlg(MainWindow::CurrentTeamId());
}

void HeadWidget::OnVoteAction()
{
    OpenVoteBox(MainWindow::CurrentTeamId());
}

void HeadWidget::OnTodoAction()
{
    ShowTodoBox(MainWindow::CurrentTeamId());
}

void HeadWidget::OnNoteAction()
{
    ShowNoteBoxDlg(true);
}

void HeadWidget::OnMinimodeAction()
{
    UserConfig* settings = UserConfig::instance();
    if (!settings)
        return;
    // The setting is turned over first, because ApplyMinimode, SetMinimodePage and PlaceCoachMark
    // read the mode from it and are not told it.
    settings->SetMinimode(!settings->GetMinimode());
    if (coachMarkWidget_ && coachMarkWidget_->isVisible())
        coachMarkWidget_->SetMiniMode(settings->GetMinimode());
    ApplyMinimode(true);
    // Placed after the layout has changed: the profile area has moved from the bar to the column
    // or back, and the bubble follows it to its new side.
    PlaceCoachMark();
}

// ---------------------------------------------------------------- window accessors

NoteBoxDlg* HeadWidget::GetNoteBoxDlg() const
{
    return noteBoxDlg_.data();
}

NoteWidget* HeadWidget::FindNoteWidget(qint64 note) const
{
    // value() gives a null pointer for an id without a window and adds no entry to the map, which
    // operator[] would do. The same holds for the other lookups by id below.
    return noteWidgets_.value(note).data();
}

VoteBoxDlg* HeadWidget::GetVoteBoxDlg() const
{
    return voteBoxDlg_.data();
}

VoteWidget* HeadWidget::FindVoteWidget(qint64 vote) const
{
    return voteWidgets_.value(vote).data();
}

TodoBox* HeadWidget::GetTodoBox() const
{
    return todoBox_.data();
}

TodoWidget* HeadWidget::FindTodoWidget(qint64 todo) const
{
    return todoWidgets_.value(todo).data();
}

ScheduleDlg* HeadWidget::GetScheduleDlg() const
{
    return scheduleDlg_.data();
}

ScheduleDetailDlg* HeadWidget::FindScheduleDetail(qint64 schedule) const
{
    return scheduleDetailDlgs_.value(schedule).data();
}

VoteEvents* HeadWidget::GetVoteEvents() const
{
    // The helper stays the header's property; callers may use the pointer while the header lives
    // and must not delete it.
    return voteEvents_.get();
}

WebView* HeadWidget::MakeTeamView() const
{
    return makeTeamView_.data();
}

WebView* HeadWidget::InviteTeamView() const
{
    return inviteTeamView_.data();
}

WebView* HeadWidget::NoticeView() const
{
    return noticeView_.data();
}

PasswordChangeWidget* HeadWidget::GetPasswordChangeWidget() const
{
    // Null before the first opening and again once the form has been closed and deleted, so the
    // caller has to check it.
    return passwordChangeWidget_.data();
}
