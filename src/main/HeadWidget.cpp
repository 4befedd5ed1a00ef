#include "main/HeadWidget.h"

#include "api/ResponseEventThread.h"
#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "api/records/search_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "app/VersionDlg.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "chat/chat_start_param.h"
#include "common/DebugDlg.h"
#include "common/PaintHelpers.h"
#include "common/ShellHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/EdgeConfig.h"
#include "constants/Palette.h"
#include "customer/user_extra.h"
#include "feed/AppFont.h"
#include "feed/CustomFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "image/DpiScale.h"
#include "login/LoginDlg.h"
#include "main/ChangeViewWidget.h"
#include "main/MainWindow.h"
#include "main/TeamLinkMenu.h"
#include "notify/ArimiWidget.h"
#include "notify/NotifyWidget.h"
#include "org/TeamPool.h"
#include "org/ThemeColors.h"
#include "people/MyProfileWidget.h"
#include "storage/P2P_SessionWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QTimerEvent>

namespace {

QPointer<HeadWidget> theHeader;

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
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The header bar strips are 123 pixels wide; a button's picture is rows top to bottom.
QPixmap stripRows(const QString& name, int top, int bottom)
{
    return ResourcePixmap(name, crop(0, top, 122, bottom));
}

void skin(QSkinButton* button, const QPixmap& strip)
{
    button->SetSkinPixmap(strip, false);
    button->imageSize = QSize(DpiScaled(30), DpiScaled(30));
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
    static const TabPictures pictures = [] {
        TabPictures p;
        const QString feed = QStringLiteral("icon_main_feed.png");
        // 0 group list, 1 news feed, 2 my feed, 3 bookmarks
        p.selected[0] = ResourcePixmap(QStringLiteral("btn_head_menu_mini.png"), crop(0, 31, 29, 60));
        p.normal[0] = ResourcePixmap(QStringLiteral("btn_head_menu_mini.png"), crop(93, 31, 122, 60));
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

bool hasThemePictures()
{
    const int e = edition();
    return e == 1 || e == 4 || e == 6 || e == 8;
}

} // namespace

void StartChattingWithUsers(qint64 team, const QVector<qint64>& users, const chat_start_param& param)
{
    if (team == 0 || users.isEmpty())
        return;
    if (RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg())
        rooms->StartChatting(team, 0, users, param);
}

HeadWidget* HeadWidget::instance()
{
    if (!theHeader)
        theHeader = new HeadWidget;
    return theHeader;
}

HeadWidget::HeadWidget(QWidget* parent) : QWidget(parent), api_(new Zentroapi(nullptr))
{
    ui_.setupUi(this);
    CreateActions();
    CreateTopBar();
    CreateMenu();

    AppConfig* config = AppConfig::instance();
    if (edition() == 3)
        ui_.cloudButton_->setToolTip(tr("Open DOVRA folder"));
    if (config && !config->useCloudDrive)
        ui_.cloudButton_->hide();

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
    ui_.publicGroupButton_->hide();

    connect(this, &HeadWidget::sig_ProfileChanged, this, [this](const QVector<user_info>&) {
        ui_.recentFeedWidget_->StartVisibleRowsTimer();
        for (QWidget* pane : { groupFeedWidget_.data(), personalFeedWidget_.data(), bookFeedWidget_.data() }) {
            if (auto* feed = qobject_cast<CustomFeedWidget*>(pane))
                feed->StartVisibleRowsTimer();
        }
    });
    connect(this, &HeadWidget::sig_ThemeChanged, this, [this] {
        for (QWidget* w : { ui_.titleWidget_, ui_.searchWidget_, ui_.buttonWidget_, ui_.miniButtonWidget_ })
            w->update();
    });
    connect(ui_.profileWidget_, &MyProfileWidget::sig_MyProfileLoaded, this, &HeadWidget::OnMyProfileLoaded);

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

    if (Application* app = Application::instance())
        connect(app, SIGNAL(sig_languageChanged()), this, SLOT(OnLanguageChanged()));
}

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
    auto make = [this](QAction*& member, const char* name, const QKeySequence& key, Qt::ShortcutContext context,
                       bool onHeader) {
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
    connect(updateAction_, &QAction::triggered, this, [] { MainWindow::instance()->OnAppUpdateCheckTimer(true); });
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
    noticeAction_->setText(edition() == 4 ? QStringLiteral("%0 %1").arg(applicationName(), tr("notices"))
                                          : tr("notices"));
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
    if (config && !config->NoticePageUrl().isEmpty())
        mainMenu_->addAction(noticeAction_);
    if (config && !config->HomePageUrl().isEmpty())
        mainMenu_->addAction(homepageAction_);
    if (config && !config->SupportPageUrl().isEmpty())
        mainMenu_->addAction(supportAction_);
    if (config && !config->MakeTeamPageUrl().isEmpty())
        mainMenu_->addAction(makeTeamAction_);
    const QList<ToolLauncher> tools = config ? config->ToolLaunchers() : QList<ToolLauncher>();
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
    const bool signedIn = MainWindow::SignedIn();
    if (signedIn && !MainWindow::AppLocked()) {
        logoutAction_->setEnabled(true);
        AppConfig* config = AppConfig::instance();
        UserConfig* settings = UserConfig::instance();
        const bool lockTiedToTime = config && config->useLockPassword;
        lockAction_->setVisible(!(lockTiedToTime && settings && settings->GetAutoLockTime() == 0));
        bool admin = false;
        if (edition() == 4) {
            const QStringList roles = FindMyTeamUser(MainWindow::CurrentTeamId()).role;
            admin = roles.contains(QStringLiteral("system_admin"))
                || roles.contains(QStringLiteral("organization_admin"))
                || roles.contains(QStringLiteral("organization_user"));
        }
        adminAction_->setVisible(admin);
        const user_extra* extra = MyProfileInfo();
        makeTeamAction_->setVisible(extra && extra->canManageTeams);
    } else {
        logoutAction_->setEnabled(signedIn);
        lockAction_->setVisible(false);
        adminAction_->setVisible(false);
        makeTeamAction_->setVisible(false);
    }
}

void HeadWidget::OnMenuAction()
{
    UpdateMenuPermissions();
    mainMenu_->popup(ui_.menuButton_->mapToGlobal(QPoint(0, ui_.menuButton_->height())));
}

void HeadWidget::RequestHeaderSearch()
{
    const QString text = ui_.searchEdit_->text().trimmed();
    TeamPool::instance();
    ShowSearch(true, text, MainWindow::CurrentTeamId());
}

void HeadWidget::OnLanguageChanged()
{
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
    const QString customer = QStringLiteral("btn_head_menu_customer.png");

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
    const int customerTops[] = { 0, 31, 62, 93, 124, 154 };
    for (int i = 0; i < 6; ++i) {
        skin(customers[i], stripRows(customer, customerTops[i], customerTops[i] + 29));
        const int number = i + 1;
        connect(customers[i], &QPushButton::clicked, this, [number] {
            WriteTraceLog(1, QStringLiteral("HeadWidget::OnCustomerBtnAction"), "[button:%d]", number);
        });
        customers[i]->hide();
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

void HeadWidget::SetTopBarTexts()
{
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
    SetMinimodePage(selectedTabButton_ == ui_.groupListBtn_ ? 1 : 2);
}

// ---------------------------------------------------------------- event filter and painting

bool HeadWidget::eventFilter(QObject* watched, QEvent* event)
{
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
        static const QPixmap theme1 = ResourcePixmap(QStringLiteral("bg_main_theme01.png"));
        static const QPixmap theme2 = ResourcePixmap(QStringLiteral("bg_main_theme02.png"));
        static const QPixmap logo = ResourcePixmap(QStringLiteral("img_team_ci.png"));
        static const QPixmap ornament = ResourcePixmap(QStringLiteral("img_main_left.png"));
        painter.save();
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
            text.setLeft(x + logo.width() + 10);
        }
        if (!ornament.isNull())
            painter.drawPixmap(r.right() - ornament.width() - 10, r.top(), ornament);
    }
    const QString name = TeamPool::instance()->GetTeamName(MainWindow::CurrentTeamId());
    if (!name.isEmpty())
        DrawTextInRect(&painter, text, Qt::AlignLeft | Qt::AlignVCenter, name, 13, true, Qt::white, true, false);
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
    const QSize size = ui_.recentFeedWidget_->size();
    for (QWidget* pane : { feedDetailView_.data(), groupFeedWidget_.data(), personalFeedWidget_.data(),
                           bookFeedWidget_.data() }) {
        if (pane)
            pane->resize(size);
    }
    if (writeButton_) {
        const QRect r = ui_.recentFeedWidget_->rect();
        writeButton_->move(r.right() - writeButton_->width() - DpiScaled(25),
                           r.bottom() - writeButton_->height() - DpiScaled(20));
    }
    return true;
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
    if (event->type() != QEvent::Paint)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return true;
    // Translated at every paint, so a language change needs no update here.
    const QString texts[] = { tr("GroupList"), tr("NewsFeed"), tr("MyFeed"), tr("BookMark") };
    static const QFont font = AppFont(this).SetPointSize(9, true).SetBold(true).ToFont();
    const bool selected = selectedTabButton_ == button;
    const TabPictures& pictures = tabPictures();
    if (selected)
        DrawFeedTab(button, pictures.selected[tab], texts[tab], font, AccentColor, Qt::white);
    else
        DrawFeedTab(button, pictures.normal[tab], texts[tab], font, Qt::white, Qt::gray);
    return true;
}

void HeadWidget::DrawFeedTab(QPushButton* button, const QPixmap& picture, const QString& text,
                             const QFont& font, const QColor& tabColour, const QColor& textColour)
{
    QPainter painter(button);
    const QRect r = button->rect();
    painter.fillRect(r, Qt::white);
    DrawRoundedRect(&painter, tabColour, 1, 2, r, tabColour);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QRect bounds = TextBoundingRect(font, r, flags, text);
    const int gap = DpiScaled(5);
    const int group = picture.width() + gap + bounds.width();
    const int x = (r.left() + r.right()) / 2 - group / 2;
    const int y = (r.top() + r.bottom()) / 2 - picture.height() / 2;
    if (!picture.isNull())
        painter.drawPixmap(x, y, picture);
    const QRect textRect(QPoint(x + picture.width() + gap, r.top()), QPoint(r.right(), r.bottom()));
    DrawTextInRectWithFont(&painter, textRect, flags, text, font, textColour, true, false);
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
    if (event->type() != QEvent::Paint)
        return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (!button)
        return true;
    const TabPictures& pictures = tabPictures();
    DrawGroupButton(button, pictures.groupBackground, makeGroup ? pictures.makeGroupIcon : pictures.publicGroupIcon);
    return true;
}

void HeadWidget::DrawGroupButton(QPushButton* button, const QPixmap& background, const QPixmap& icon)
{
    QPainter painter(button);
    const QRect r = button->rect();
    DrawThreeSlicePixmap(&painter, r, background, 10, 1, 5);
    const QFont font = button->font();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QString text = button->text();
    const QRect bounds = TextBoundingRect(font, r, flags, text);
    const int gap = DpiScaled(5);
    const int group = icon.width() + gap + bounds.width();
    const int x = (r.left() + r.right()) / 2 - group / 2;
    const int y = (r.top() + r.bottom()) / 2 - icon.height() / 2;
    if (!icon.isNull())
        painter.drawPixmap(x, y, icon);
    const QRect textRect(QPoint(x + icon.width() + gap, r.top()), QPoint(r.right(), r.bottom()));
    DrawTextInRectWithFont(&painter, textRect, flags, text, font, SecondaryTextColor, true, false);
}

// ---------------------------------------------------------------- Qt events

void HeadWidget::timerEvent(QTimerEvent* event)
{
    if (groupListTimerId_ != 0 && event->timerId() == groupListTimerId_) {
        killTimer(groupListTimerId_);
        groupListTimerId_ = 0;
        ui_.groupListWidget_->RequestGroups(0);
    }
    QWidget::timerEvent(event);
}

void HeadWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
}

void HeadWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceCoachMark();
}

void HeadWidget::showEvent(QShowEvent* event)
{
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
    SetSplitterStyle(ui_.splitter);
    if (feedDetailView_) {
        QWidget* view = feedDetailView_;
        view->hide();
        view->close();
        feedDetailView_ = nullptr;
        feedDetailHistory_.clear();
    }
    for (QWidget* pane : { groupFeedWidget_.data(), bookFeedWidget_.data(), personalFeedWidget_.data() }) {
        if (pane)
            pane->hide();
    }
    if (writeButton_)
        writeButton_->raise();
    ui_.groupListWidget_->RequestGroups(0);
    UserConfig* settings = UserConfig::instance();
    const bool mini = settings && settings->GetMinimode();
    int kind = 2;
    if (mini) {
        kind = settings->GetMinimodePage() == 1 ? 1 : 2;
    } else {
        ui_.recentFeedBaseWidget_->show();
        ui_.recentFeedBaseWidget_->raise();
    }
    SelectFeedPane(kind, 0);
    ApplyMinimode(false);
    if (edition() == 0)
        QTimer::singleShot(500, this, &HeadWidget::ShowCoachMark);
}

void HeadWidget::PlaceCoachMark() { }

void HeadWidget::ShowCoachMark()
{
    UserConfig* settings = UserConfig::instance();
    if (!settings || settings->GetShowCoachMark())
        return;
    // The coach-mark overlay is drawn by its own widget once it exists.
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowCoachMark"), "%s", "due");
}
// ---------------------------------------------------------------- event channel

void HeadWidget::StartSession()
{
    // The service configuration (idle time-out, file limits) of this session.
    SetEdgeConfig(edge_config_info());
    get_edge_config_Arg config;
    config.type = QStringLiteral("login,banner,file,search");
    api_->get_edge_config(config, this, &HeadWidget::OnEdgeConfig);
    get_event_base_Arg arg;
    // The thread starts once the timings are known, or at once when they
    // cannot be asked for.
    if (!api_->get_event_base(arg, this, &HeadWidget::OnEventBase))
        InitEventThread();
    ui_.profileWidget_->RequestMyUser();
}

void HeadWidget::EndSession()
{
    FinalEventThread();
    CloseAllWindows();
    ui_.profileWidget_->Clear();
    needInitView_ = true;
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


// ---------------------------------------------------------------- the signed-in user

qint64 HeadWidget::MyUserId() const
{
    const QVector<user_info>* records = MyUserRecords();
    return records->isEmpty() ? 0 : records->first().index;
}

QString HeadWidget::MyUserName() const
{
    const QVector<user_info>* records = MyUserRecords();
    return records->isEmpty() ? QString() : records->first().name;
}

const QVector<user_info>* HeadWidget::MyUserRecords() const
{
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
    const quint64 user = pool->FindUserIdByAccount(quint64(team), account);
    if (user != 0) {
        StartChattingWithUsers(team, { qint64(user) }, chat_start_param());
        return;
    }
    get_search_Arg arg;
    arg.teamIndex = team;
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
    const qint64 team = record->index != 0 ? record->index : record->arg.teamIndex;
    if (user.teamIndex == 0)
        user.teamIndex = team;
    TeamPool* pool = TeamPool::instance();
    pool->AddUser(user);
    pool->SetUserStatus(quint64(user.teamIndex), quint64(user.index), user.pc_status, user.mobile_status);
    StartChattingWithUsers(team, { user.index }, chat_start_param());
}

bool HeadWidget::HandleEscape()
{
    if (!MainWindow::SignedIn())
        return true;
    QWidget* focus = focusWidget();
    for (QWidget* w = focus; w; w = w->parentWidget()) {
        if (w == ui_.changeViewWidget_) {
            if (ui_.changeViewWidget_->ClearVisibleSearch())
                return true;
            break;
        }
        if (w == ui_.groupWidget_) {
            if (!ui_.groupListWidget_->FilterEdit()->text().trimmed().isEmpty()) {
                ui_.groupListWidget_->ClearFilter();
                return true;
            }
            break;
        }
        if (w == this)
            break;
    }
    if (focus == ui_.searchEdit_ && !ui_.searchEdit_->text().trimmed().isEmpty()) {
        ui_.searchEdit_->clear();
        return true;
    }
    return false;
}

void HeadWidget::CloseAllWindows()
{
    emit sig_close();
    if (debugDlg_)
        debugDlg_->close();
    teamLinkMenu_->CloseWebViews();
    if (versionDlg_)
        versionDlg_->close();
    CloseSearchWindow();
    for (QPointer<QWidget>* pane : { &feedDetailView_, &groupFeedWidget_, &bookFeedWidget_, &personalFeedWidget_ }) {
        if (QWidget* w = pane->data()) {
            w->hide();
            w->close();
        }
        *pane = nullptr;
    }
    feedDetailHistory_.clear();
}

void HeadWidget::CloseSearchWindow()
{
    if (searchWindow_)
        searchWindow_->close();
}

bool HeadWidget::IsInFeedDetailView(const QWidget* widget) const
{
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

RoomListDlg* HeadWidget::GetRoomListDlg() const
{
    return ui_.changeViewWidget_ ? ui_.changeViewWidget_->GetRoomListDlg() : nullptr;
}

// ---------------------------------------------------------------- lookups and texts

qint64 HeadWidget::PopFeedHistory(qint64 feed)
{
    if (feedDetailHistory_.isEmpty() || feedDetailHistory_.last() != feed)
        return 0;
    feedDetailHistory_.removeLast();
    return feedDetailHistory_.isEmpty() ? 0 : feedDetailHistory_.last();
}

QString HeadWidget::DeviceText() const
{
    if (edition() != 3)
        return QStringLiteral("pc");
    const user_extra* extra = MyProfileInfo();
    return extra && extra->customerTextSet ? extra->customerText : QString();
}

void HeadWidget::RestoreSplitterSizes()
{
    QList<int> sizes;
    if (UserConfig* settings = UserConfig::instance())
        sizes = settings->GetMainWndSplitSizes();
    if (sizes.isEmpty()) {
        const int w = width();
        sizes = { int(w * 0.22), int(w * 0.50), int(w * 0.28) };
    }
    ui_.splitter->setSizes(sizes);
}

QString HeadWidget::UserDisplayText(const get_feed_summary_Ret& summary) const
{
    TeamPool* pool = TeamPool::instance();
    const user_info* user = pool->FindUser(quint64(summary.team), quint64(summary.user), 0);
    if (!user)
        return QString();
    const QString context = user->department_index != 0
        ? pool->GetDepartmentName(quint64(summary.team), quint64(user->department_index))
        : pool->GetTeamName(quint64(summary.team));
    return QStringLiteral("#%0 %1%2 : %3%4")
        .arg(QString::number(summary.arg.feed), user->name,
             context.trimmed().isEmpty() ? QString() : QStringLiteral("(") + context + QStringLiteral(")"),
             summary.content,
             summary.isTruncated ? QStringLiteral("...") : QString());
}

QString HeadWidget::UserDetailText(const user_info& user) const
{
    const QStringList path
        = TeamPool::instance()->GetDepartmentPath(quint64(user.teamIndex), quint64(user.department_index));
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

// ---------------------------------------------------------------- group feed list

qint64 HeadWidget::SelectedFeedGroupId() const
{
    return ui_.groupListWidget_->SelectedGroupId();
}

void HeadWidget::RequestFeedGroups(qint64 group)
{
    ui_.groupListWidget_->RequestGroups(group);
}

void HeadWidget::ScheduleFeedGroupsRefresh(qint64 group)
{
    if (ui_.groupListWidget_->ContainsGroup(group, 1))
        return;
    // A burst of requests reloads the list once, after the last one.
    if (groupListTimerId_ != 0)
        killTimer(groupListTimerId_);
    groupListTimerId_ = startTimer(1500, Qt::CoarseTimer);
}

// ---------------------------------------------------------------- header bar set-up

void HeadWidget::InitCustomerButtons()
{
    QSkinButton* buttons[] = { ui_.customerBtn1_, ui_.customerBtn2_, ui_.customerBtn3_,
                               ui_.customerBtn4_, ui_.customerBtn5_, ui_.customerBtn6_ };
    AppConfig* config = AppConfig::instance();
    if (config && config->ButtonController()) {
        // The edition's controller shows the buttons it uses.
        WriteTraceLog(1, QStringLiteral("HeadWidget::InitCustomerButtons"), "%s", "controller");
        return;
    }
    for (QSkinButton* button : buttons)
        button->hide();
}

void HeadWidget::UpdateTeamLinkMenu()
{
    teamLinkMenu_->ClearLinks();
    QVector<team_info> teams;
    TeamPool::instance()->GetTeams(teams);
    MainWindow* window = MainWindow::existingInstance();
    const QString account = window ? window->SignedInAccount() : QString();
    for (const team_info& team : teams) {
        if (team.direct_url.isEmpty() || team.direct_width <= 0 || team.direct_height <= 0)
            continue;
        teamLinkMenu_->AddLink(team.index, team.name, account, team.direct_url, team.direct_width,
                               team.direct_height);
    }
    teamLinkMenu_->menuAction()->setVisible(!teamLinkMenu_->Links().isEmpty());
}

void HeadWidget::OnMyProfileLoaded()
{
    if (MyUserRecords()->isEmpty()) {
        if (MainWindow* window = MainWindow::existingInstance())
            window->RequestOrganogram();
    }
    const user_extra* extra = MyProfileInfo();
    ui_.makeGroupButton_->setVisible(extra->canMakeGroups);
    ui_.publicGroupButton_->setVisible(extra->canOpenPublicGroups);
    ui_.makeGroupWidget_->setVisible(extra->canMakeGroups || extra->canOpenPublicGroups);
    if (!GetEdgeConfig().banner_footer.isEmpty())
        ui_.changeViewWidget_->ShowBanner();
    UpdateProfileTooltip();
    ui_.titleWidget_->update();
}

// ---------------------------------------------------------------- panes and modes

void HeadWidget::SelectFeedPane(int kind, qint64 group)
{
    QWidget* tabs[] = { nullptr, ui_.groupListBtn_, ui_.newsFeedButton_, ui_.myPageButton_, ui_.bookMarkButton_ };
    selectedTabButton_ = kind >= 1 && kind <= 4 ? tabs[kind] : nullptr;
    WriteTraceLog(1, QStringLiteral("HeadWidget::SelectFeedPane"), "[kind:%d, group:%lld]", kind, group);
    ui_.toolWidget_->update();
    for (QWidget* tab : tabs) {
        if (tab)
            tab->update();
    }
}

void HeadWidget::ShowGroupListPane()
{
    SelectFeedPane(1, 0);
}

void HeadWidget::ShowNewsFeed(bool)
{
    SelectFeedPane(2, 0);
}

void HeadWidget::ShowPersonalFeed(qint64, qint64)
{
    // The personal feed pane comes with the feed lists.
    SelectFeedPane(3, 0);
}

void HeadWidget::ShowBookmarkFeed()
{
    SelectFeedPane(4, 0);
}

void HeadWidget::ShowNewGroupFeedDlg(qint64 team)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowNewGroupFeedDlg"), "[team:%lld]", team);
}

void HeadWidget::ShowPublicGroupDlg(qint64 team)
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowPublicGroupDlg"), "[team:%lld]", team);
}

void HeadWidget::ApplyMinimode(bool)
{
    UserConfig* settings = UserConfig::instance();
    const bool mini = settings && settings->GetMinimode();
    // The normal layout; mini mode's own arrangement comes with the pane switcher.
    ui_.buttonWidget_->setVisible(!mini);
    ui_.miniButtonWidget_->setVisible(mini);
    ui_.groupWidget_->show();
    ui_.recentFeedBaseWidget_->show();
    RestoreSplitterSizes();
}

void HeadWidget::SetMinimodePage(int page)
{
    if (UserConfig* settings = UserConfig::instance())
        settings->SetMinimodePage(page);
    WriteTraceLog(1, QStringLiteral("HeadWidget::SetMinimodePage"), "[page:%d]", page);
}

void HeadWidget::ShowSearch(bool filter, const QString& text, qint64 team)
{
    // The search window opens here once it exists; its text is the user's
    // own and stays out of the log.
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowSearch"), "[filter:%d, team:%lld, length:%d]", int(filter),
                  team, int(text.size()));
}

void HeadWidget::ShowTeamSwitch()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::ShowTeamSwitch"), "[team:%lld]", MainWindow::CurrentTeamId());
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

void HeadWidget::OnTeamAction()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnTeamAction"), "%s", "make team");
    if (MainWindow* window = MainWindow::existingInstance())
        window->PromptMakeTeam();
}

void HeadWidget::OnAppLockAction()
{
    MainWindow::instance()->RequestAppLock();
}

void HeadWidget::OnQuitAction()
{
    MainWindow::instance()->PostLogOut(MainWindow::LogoutQuit);
}

void HeadWidget::OnOptionAction()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnOptionAction"), "%s", "preferences");
}

void HeadWidget::OnEnterpriseAdminPageAction()
{
    MainWindow::instance()->OpenAdminPage();
}

void HeadWidget::OnPasswordChangeAction()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnPasswordChangeAction"), "%s", "password change");
}

void HeadWidget::OnCustomerBtn2Action()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnCustomerBtn2Action"), "%s", "customer button 2");
}

void HeadWidget::OnCustomerMenu1Action()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnCustomerMenu1Action"), "%s", "tool 1");
}

void HeadWidget::OnCustomerMenu2Action()
{
    WriteTraceLog(1, QStringLiteral("HeadWidget::OnCustomerMenu2Action"), "%s", "tool 2");
}

// The feature windows these buttons open come with their own subsystems.
#define HEAD_BUTTON_SLOT(slot)                                                                               \
    void HeadWidget::slot()                                                                                  \
    {                                                                                                        \
        WriteTraceLog(1, QStringLiteral("HeadWidget::" #slot), "[team:%lld]", MainWindow::CurrentTeamId()); \
    }
HEAD_BUTTON_SLOT(OnNotifyAction)
HEAD_BUTTON_SLOT(OnCollectAction)
HEAD_BUTTON_SLOT(OnCloudAction)
HEAD_BUTTON_SLOT(OnScheduleAction)
HEAD_BUTTON_SLOT(OnVoteAction)
HEAD_BUTTON_SLOT(OnTodoAction)
HEAD_BUTTON_SLOT(OnNoteAction)
HEAD_BUTTON_SLOT(OnMinimodeAction)
#undef HEAD_BUTTON_SLOT
