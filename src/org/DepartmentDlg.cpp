/*
 * Runs the organization panel: a search field with buttons above a department tree, and the
 * actions offered on its rows. Chat, note and mail load the selected departments, collect user ids
 * from the tree and pass them to callbacks in OrgWindowCalls or to the browser; searching is left
 * to search_. Favourites follow a state held by the tree: Loading during a request, Editing from a
 * change until its delayed save is answered, Idle otherwise, and None before a first successful
 * load. The edition number from AppConfig decides which mail, video and call features appear.
 */
#include "org/DepartmentDlg.h"

#include "api/EdgeConfig.h"
#include "api/Zentroapi.h"
#include "api/records/team_records.h"
#include "api/records/user_settings_records.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/CustomData.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "chat/chat_start_param.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "org/ColleagueSearchDlg.h"
#include "org/QBClickPhoneMgr.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "orgtree/DepartmentSearch.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/OrgWindowCalls.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/UserBookmarkFolderDlg.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace {

// Compared with the length of the compose address plus the joined mail addresses, counted before
// percent-encoding.
constexpr int kMailAddressLimit = 2000;

// Process-wide state of the panels: the team refresh's cursor and the last
// accepted "Go to my department".
struct SearchState
{
    // DepartmentSearch gets the address of this field, so the time of the last accepted click is
    // shared by all panels and outlives them.
    qint64 lastMyDepartmentClick = 0;
    bool refreshRunning = false;
};

// A local static is created on first use, so no initialization order between source files matters.
SearchState& state()
{
    static SearchState s;
    return s;
}

// Takes the time from the search's clock, so a clock set through SetClock also drives the delay
// before favourites are saved.
qint64 now()
{
    return DepartmentSearch::Now();
}

// Holds the panel constructed last. Being a QPointer it turns null when that panel is destroyed,
// so callers of Existing() must expect null.
QPointer<DepartmentDlg>& existingPanel()
{
    static QPointer<DepartmentDlg> panel;
    return panel;
}

// Without a configuration the edition is 0, which matches none of the editions tested below, so
// their extra features stay off.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

bool useCallActions()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useClickToCall;
}

// The favourites switch; on while there is no settings file yet.
bool favoritesOn()
{
    UserConfig* config = UserConfig::instance();
    return !config || config->GetUserFavorites();
}

qint64 myUserId()
{
    return Header()->MyUserId();
}

// The result points into the row itself. It dangles once the row is deleted, so code that loads
// departments or opens a dialog must fetch it again or copy what it needs first.
const tree_item_info* infoOf(QTreeWidgetItem* item)
{
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    return row ? &row->info : nullptr;
}

int kindOf(QTreeWidgetItem* item)
{
    return DepartmentTreeItem::KindOf(item);
}

bool isColleague(QTreeWidgetItem* item)
{
    return kindOf(item) == DepartmentTreeItem::User;
}

void information(QWidget* parent, const QString& text)
{
    MsgBox::Information(parent, OrgMessageTitle(), text, QMessageBox::Ok, QMessageBox::NoButton);
}

// The application's wait cursor for the team refresh, pushed and popped in pairs.
class RefreshCursor
{
public:
    static bool IsActive() { return state().refreshRunning; }
    static void Set()
    {
        // Qt stacks override cursors. Refusing a second Set keeps one entry on the stack, so one
        // Restore brings the normal cursor back.
        if (state().refreshRunning)
            return;
        state().refreshRunning = true;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    static void Restore()
    {
        // Does nothing without an earlier Set, which lets the destructor call it unconditionally.
        if (!state().refreshRunning)
            return;
        state().refreshRunning = false;
        QApplication::restoreOverrideCursor();
    }
};

} // namespace

// ---------------------------------------------------------------- construction

ColleagueSearchDlg* DepartmentDlg::DetailSearch() const
{
    return colleagueSearchDlg_;
}

// The build order matters: SetupForm creates the widgets, search_ is built on them, and
// searchList_ is taken from search_, so each connection comes after its sender exists. The search
// field stays disabled and the call buttons hidden until something later allows them.
DepartmentDlg::DepartmentDlg(QWidget* parent)
    : QWidget(parent),
      contextMenu_(this),
      profileAction_(this),
      chatAction_(this),
      noteAction_(this),
      mailAction_(this),
      feedPageAction_(this),
      addFavoritesAction_(this),
      addGroupAction_(this),
      renameGroupAction_(this),
      removeFavoritesAction_(this),
      callHotlineAction_(this),
      callMobileAction_(this),
      videoAction_(this),
      refreshAction_(this),
      api_(new Zentroapi)
{
    // A panel created later replaces this one as the target of Existing().
    existingPanel() = this;
    saveTimer_.setInterval(SaveDelayMs);
    saveTimer_.setTimerType(Qt::CoarseTimer);
    connect(&saveTimer_, &QTimer::timeout, this, &DepartmentDlg::OnSaveTimer);
    SetActionTexts();
    SetupForm();
    depTree_->EnableDragDrop();

    connect(depTree_, &DepartmentTree::sig_RButtonClicked, this, &DepartmentDlg::OnDepartmentRButtonClick);
    connect(depTree_, &QTreeWidget::itemDoubleClicked, this, &DepartmentDlg::OnItemDoubleClicked);
    connect(depTree_, &DepartmentTree::sig_KeyEnter, this, &DepartmentDlg::OnItemEnter);
    connect(depTree_, &DepartmentTree::sig_DropFile, this, &DepartmentDlg::OnDropFile);
    connect(depTree_, &DepartmentTree::sig_FavoritesEditEnded, this, &DepartmentDlg::OnFavoritesChanged);
    // A favourites reply the tree held back has now been applied; and rows a
    // result row points at may have gone with the old favourites.
    search_ = new DepartmentSearch(this, searchEdit_, searchWidget_, depTree_, api_,
                                   &state().lastMyDepartmentClick);
    // Gives the search a hook for a picked result: SuggestChat answers true when it took the item
    // for a chat, and false when the item should be handled in the usual way.
    search_->takeItem = [this](QTreeWidgetItem* item) { return SuggestChat(item); };
    searchList_ = search_->ResultList();
    connect(depTree_, &DepartmentTree::sig_FavoritesApplied, this, [this] {
        if (searchList_->isVisible()) {
            searchList_->clear();
            HideSearchList();
        }
        // Set by ApplyFavoritesReply when the tree could not take the list at once. The load ends
        // here instead, and the state goes back to Idle.
        if (favoritesApplyPending_)
            FinishFavoritesLoad();
    });
    connect(&profileAction_, &QAction::triggered, this, &DepartmentDlg::OnProfileAction);
    connect(&chatAction_, &QAction::triggered, this, &DepartmentDlg::OnChattingAction);
    connect(&noteAction_, &QAction::triggered, this, &DepartmentDlg::OnNoteAction);
    connect(&mailAction_, &QAction::triggered, this, &DepartmentDlg::OnMailAction);
    connect(&videoAction_, &QAction::triggered, this, &DepartmentDlg::OnVideoMeetingAction);
    connect(&feedPageAction_, &QAction::triggered, this, &DepartmentDlg::OnPersonalFeedPageAction);
    connect(&addFavoritesAction_, &QAction::triggered, this, &DepartmentDlg::OnAddFavoritesAction);
    connect(&addGroupAction_, &QAction::triggered, this, &DepartmentDlg::OnAddFavoritesGroupAction);
    connect(&renameGroupAction_, &QAction::triggered, this, &DepartmentDlg::OnRenameFavoritesAction);
    connect(&removeFavoritesAction_, &QAction::triggered, this, &DepartmentDlg::OnDelFavoritesAction);
    connect(&refreshAction_, &QAction::triggered, this, &DepartmentDlg::OnRefreshTeamAction);

    renameGroupAction_.setShortcut(Qt::Key_F2);
    removeFavoritesAction_.setShortcut(Qt::Key_Delete);
    // A shortcut works only for an action that belongs to a widget. Adding these to the panel
    // makes F2 and Delete work without the context menu being open.
    addAction(&renameGroupAction_);
    addAction(&removeFavoritesAction_);

    // Without click-to-call the two call actions are neither connected nor added to the panel.
    // Their shortcuts exist in edition 2 alone.
    if (useCallActions()) {
        if (edition() == 2) {
            callHotlineAction_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
            callMobileAction_.setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
        }
        connect(&callHotlineAction_, &QAction::triggered, this, &DepartmentDlg::OnCallHotlineAction);
        connect(&callMobileAction_, &QAction::triggered, this, &DepartmentDlg::OnCallMobileAction);
        addAction(&callHotlineAction_);
        addAction(&callMobileAction_);
    }

    // The field draws its own clear mark, magnifier and guide text.
    searchWidget_->installEventFilter(this);
    searchEdit_->installEventFilter(this);
    SetWidgetFont(searchEdit_, 9, false, true);
    SetLineEditStyle(searchEdit_, LightFillColor, 10, 5, 30, 5, QColor());
    searchEdit_->guideText = DepartmentSearch::SearchFieldText(placeholder_);
    searchEdit_->shortGuideText = DepartmentSearch::ShortSearchFieldText();
    connect(searchEdit_, &QLineEdit::textChanged, this, &DepartmentDlg::OnSearchEditTextChanged);
    // The short delay lets the key press finish before the search changes lists and focus. Since
    // the panel is the timer's context, nothing runs if it is destroyed in between.
    connect(searchEdit_, &QLineEdit::returnPressed, this,
            [this] { QTimer::singleShot(1, this, &DepartmentDlg::OnSearchEditReturnPressed); });
    // ReloadTree enables the field, once there is a tree to search in.
    searchEdit_->setEnabled(false);

    // The argument picks a button's part of the shared image strip, in steps of 25: 0 for my
    // department, 25 call, 50 call history, 75 address book, 100 detail search.
    const auto cut = &DepartmentSearch::ContactButtonStrip;
    myBtn_->SetSkinPixmap(cut(0), false);
    myBtn_->hoverText = tr("Go to my department");
    myBtn_->setToolTip(tr("Go to my department"));
    connect(myBtn_, &QAbstractButton::clicked, this, &DepartmentDlg::GoToMyDepartment);

    // Hidden first, then shown again below for edition 4 with the phone program installed; in
    // other cases they stay hidden and unconnected.
    callBtn_->hide();
    callHistoryBtn_->hide();
    addressBtn_->hide();
    if (edition() == 4) {
        if (QBClickPhoneMgr::IsInstalled()) {
            // Return on the main block and Enter on the number pad are different keys in Qt. The
            // button's own shortcut covers the first, this extra action the second.
            auto* enter = new QAction(this);
            enter->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Enter));
            connect(enter, &QAction::triggered, callBtn_, &QAbstractButton::click);
            addAction(enter);
            callBtn_->SetSkinPixmap(cut(25), false);
            callBtn_->setToolTip(tr("Call"));
            callBtn_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Return));
            connect(callBtn_, &QAbstractButton::clicked, this, &DepartmentDlg::OnCallBtnClicked);
            callHistoryBtn_->SetSkinPixmap(cut(50), false);
            callHistoryBtn_->setToolTip(tr("Call history"));
            connect(callHistoryBtn_, &QAbstractButton::clicked, this, [this] {
                // Without a global configuration an empty id is passed on.
                GlobalConfig* config = GlobalConfig::instance();
                QBClickPhoneMgr::ShowCallHistory(config ? config->GetId() : QString(), this);
            });
            addressBtn_->SetSkinPixmap(cut(75), false);
            addressBtn_->setToolTip(tr("Address book"));
            connect(addressBtn_, &QAbstractButton::clicked, this, [this] {
                GlobalConfig* config = GlobalConfig::instance();
                QBClickPhoneMgr::ShowAddressBook(config ? config->GetId() : QString(), this);
            });
            callBtn_->show();
            callHistoryBtn_->show();
            addressBtn_->show();
        }
    }
    searchBtn_->SetSkinPixmap(cut(100), false);
    searchBtn_->setToolTip(tr("Colleague Detail Search"));
    connect(searchBtn_, &QAbstractButton::clicked, this, &DepartmentDlg::ShowColleagueSearch);
    // The header shows it in the edition whose profile asks for it.
    searchBtn_->hide();

    searchList_->profileClickEnabled = true;
    connect(searchList_, &QuickChatListWidget::sig_ProfileClicked, this,
            &DepartmentDlg::OnSearchListItemProfileClicked);

    // Skipped when there is no Application instance; the texts then keep the language they were
    // created in.
    if (Application* app = Application::instance())
        connect(app, &Application::sig_languageChanged, this, &DepartmentDlg::OnLanguageChanged);
}

DepartmentDlg::~DepartmentDlg()
{
    // A refresh still waiting for its timer is dropped with the panel, because the panel is the
    // timer's context. Without this call the wait cursor would stay on the whole application.
    RefreshCursor::Restore();
    delete api_;
}

DepartmentDlg* DepartmentDlg::Existing()
{
    return existingPanel();
}

// The clock belongs to DepartmentSearch and is shared: a change affects searching, the save delay
// and other panels.
void DepartmentDlg::SetClock(const Clock& c)
{
    DepartmentSearch::SetClock(c);
}

// Creates the widgets and layouts without connecting anything; the constructor does that
// afterwards. The object names are part of the form, so style sheets or lookups by name may depend
// on them.
void DepartmentDlg::SetupForm()
{
    setObjectName(QStringLiteral("DepartmentDlg"));
    resize(350, 500);
    verticalLayout_ = new QVBoxLayout(this);
    verticalLayout_->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout_->setSpacing(0);
    verticalLayout_->setContentsMargins(0, 0, 0, 0);

    searchWidget_ = new QWidget(this);
    searchWidget_->setObjectName(QStringLiteral("searchWidget_"));
    searchWidget_->setMinimumHeight(41);
    searchWidget_->setMaximumHeight(41);
    searchWidget_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    horizontalLayout_ = new QHBoxLayout(searchWidget_);
    horizontalLayout_->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout_->setSpacing(7);
    horizontalLayout_->setContentsMargins(10, 0, 10, 0);

    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(25);
    searchEdit_->setFocusPolicy(Qt::StrongFocus);
    searchEdit_->setFrame(false);
    horizontalLayout_->addWidget(searchEdit_);
    // Each call adds a button at the right end of the row, so the order of the calls below is the
    // order on screen.
    const auto button = [this](const char* name) {
        auto* b = new QSkinButton(searchWidget_);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(24, 24);
        horizontalLayout_->addWidget(b);
        return b;
    };
    searchBtn_ = button("searchBtn_");
    myBtn_ = button("myBtn_");
    callBtn_ = button("callBtn_");
    callHistoryBtn_ = button("callHistoryBtn_");
    addressBtn_ = button("addressBtn_");
    for (QSkinButton* b : { myBtn_, callBtn_, callHistoryBtn_, addressBtn_ })
        b->setCursor(Qt::PointingHandCursor);
    verticalLayout_->addWidget(searchWidget_);

    depTree_ = new DepartmentTree(this);
    depTree_->setObjectName(QStringLiteral("depTree_"));
    depTree_->treeMode = DepartmentTree::Organization;
    depTree_->setFrameShape(QFrame::NoFrame);
    depTree_->setFrameShadow(QFrame::Plain);
    depTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    depTree_->setProperty("showDropIndicator", false);
    depTree_->setIconSize(QSize(18, 18));
    depTree_->setHeaderHidden(true);
    // A starting value: ReloadTree changes it to extended selection, with Ctrl and Shift, when a
    // team's tree is built.
    depTree_->setSelectionMode(QAbstractItemView::MultiSelection);
    verticalLayout_->addWidget(depTree_);
}

// Runs at construction and after a language change. The context menu overwrites the chat, note and
// mail texts with its own variants before it shows them.
void DepartmentDlg::SetActionTexts()
{
    profileAction_.setText(tr("UserProfile"));
    chatAction_.setText(tr("Chatting"));
    noteAction_.setText(tr("Send a note"));
    mailAction_.setText(tr("Send a mail"));
    feedPageAction_.setText(tr("PersonalFeedPage"));
    addFavoritesAction_.setText(tr("Add favorites"));
    addGroupAction_.setText(tr("Add group"));
    renameGroupAction_.setText(tr("Rename group"));
    removeFavoritesAction_.setText(tr("Disable Favorites"));
    callHotlineAction_.setText(tr("Call hotline"));
    callMobileAction_.setText(tr("Call mobile"));
    videoAction_.setText(tr("Video conference"));
    refreshAction_.setText(tr("Refresh"));
}

// ---------------------------------------------------------------- operations for other windows

void DepartmentDlg::ReloadTree(qint64 team)
{
    // Departments are built before the favourites are asked for. LoadFavorites may skip its
    // request, for example while a modal dialog is open, yet the search field is still enabled.
    depTree_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    depTree_->InitAllDepartment(team);
    LoadFavorites();
    searchEdit_->setEnabled(true);
}

void DepartmentDlg::ClearTree()
{
    // The result list goes first because its rows may point at tree rows that the next step
    // deletes.
    searchList_->clear();
    HideSearchList();
    depTree_->ClearTree();
    // Also forgets which departments were loaded; a kept mark would leave a rebuilt department
    // without its members.
    DepartmentTree::ClearLoadedDepartments();
}

// The entries are copies in tree order, one for each member or empty group; SaveFavorites relies
// on members of one group standing together.
QVector<tree_item_info> DepartmentDlg::CollectFavorites() const
{
    QVector<tree_item_info> entries;
    depTree_->CollectFavorites(nullptr, entries);
    return entries;
}

void DepartmentDlg::RepaintTree()
{
    depTree_->viewport()->update();
}

void DepartmentDlg::RefreshVisibleTreeRows()
{
    depTree_->RefreshVisibleUsers();
}

// Selecting the text lets the next key replace an old search when the field is not cleared.
void DepartmentDlg::FocusSearchEdit(bool clear)
{
    if (clear)
        searchEdit_->setText(QString());
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->selectAll();
}

// Returns whether there was a list to close, so a caller can use the key or click for something
// else when it gets false.
bool DepartmentDlg::CloseSearchList()
{
    if (!searchList_->isVisible())
        return false;
    searchList_->clear();
    HideSearchList();
    searchEdit_->setText(QString());
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->selectAll();
    return true;
}

void DepartmentDlg::SetDetailSearchButtonVisible(bool visible)
{
    searchBtn_->setVisible(visible);
}

void DepartmentDlg::HideSearchList()
{
    search_->HideList();
}

// ---------------------------------------------------------------- events

bool DepartmentDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchWidget_ && event->type() == QEvent::Paint) {
        QPainter painter(searchWidget_);
        const QRect area = searchWidget_->rect();
        painter.fillRect(area, Qt::white);
        painter.setPen(QColor(217, 217, 217));
        painter.drawLine(area.topLeft(), area.topRight());
        painter.drawLine(area.bottomLeft(), area.bottomRight());
        // Returning true stops the widget's own painting after the frame is drawn. The field and
        // the buttons are child widgets and still paint themselves.
        return true;
    }
    if (watched == searchEdit_)
        return search_->FilterSearchEdit(event);
    // Events of other objects go on to their normal handling.
    return false;
}

void DepartmentDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Menu) {
        const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
        if (!selected.isEmpty()) {
            // The keyboard has no click position, so the menu opens at the centre of the last
            // selected row, mapped from viewport to screen coordinates.
            QTreeWidgetItem* item = selected.constLast();
            const QPoint centre = depTree_->visualItemRect(item).center();
            OnDepartmentRButtonClick(depTree_->viewport()->mapToGlobal(centre), item);
        }
        // The key is used up even with nothing selected.
        return;
    }
    QWidget::keyPressEvent(event);
}

void DepartmentDlg::resizeEvent(QResizeEvent* event)
{
    if (searchList_->isVisible())
        searchList_->hide();
    QWidget::resizeEvent(event);
}

void DepartmentDlg::hideEvent(QHideEvent* event)
{
    searchList_->hide();
    QWidget::hideEvent(event);
}


// ---------------------------------------------------------------- search

void DepartmentDlg::OnSearchEditTextChanged(const QString&)
{
    // The results belong to the former text, so the list disappears at the first change; the next
    // search shows it again.
    searchList_->hide();
}

// Reached through the 1 ms timer set in the constructor, after the key event is over.
void DepartmentDlg::OnSearchEditReturnPressed()
{
    search_->OnReturnPressed();
}

void DepartmentDlg::Search(const QString& text)
{
    search_->Search(text);
}

void DepartmentDlg::OnSearchListScrollStop(const QModelIndex& first, const QModelIndex& last)
{
    search_->OnScrollStop(first, last);
}

void DepartmentDlg::OnSearchListItemSelected(QListWidgetItem* item)
{
    search_->OnItemSelected(item);
}

// The functions in OrgWindowCalls are optional. They are tested before each call, and an unset one
// makes the action do nothing.
void DepartmentDlg::OnSearchListItemProfileClicked(qint64 team, qint64 user, qint64 organizationIndex)
{
    if (OrgWindowCalls::Current().showProfile)
        OrgWindowCalls::Current().showProfile(this, team, user, organizationIndex);
}

void DepartmentDlg::SelectUser(const user_info& user)
{
    search_->SelectUser(user);
}

void DepartmentDlg::SelectDepartment(const department_info& department, bool expand)
{
    search_->SelectDepartment(department, expand, false);
}

void DepartmentDlg::SelectTreeItem(QTreeWidgetItem* item)
{
    search_->SelectTreeItem(item);
}

// True means that the pick was turned into a chat and needs no further handling. That takes the
// user's setting and a colleague row; departments and a missing settings file give false.
bool DepartmentDlg::SuggestChat(QTreeWidgetItem* item)
{
    const tree_item_info* info = infoOf(item);
    UserConfig* config = UserConfig::instance();
    if (!config || !config->GetOrgSuggestChatting() || !info || info->kind != DepartmentTreeItem::User)
        return false;
    QVector<qint64> users;
    depTree_->SelectedUsers({ item }, users);
    // The chat window is given the other people, so the user's own id is taken out.
    users.removeOne(myUserId());
    if (OrgWindowCalls::Current().startChat)
        OrgWindowCalls::Current().startChat(info->teamId, users, chat_start_param());
    return true;
}

// ---------------------------------------------------------------- my department, detail search, refresh

void DepartmentDlg::GoToMyDepartment()
{
    search_->GoToMyDepartment();
}

// One search window per panel: a second request brings the open one to the front with its results
// intact.
void DepartmentDlg::ShowColleagueSearch()
{
    if (colleagueSearchDlg_) {
        colleagueSearchDlg_->raise();
        colleagueSearchDlg_->activateWindow();
        return;
    }
    auto* dialog = new ColleagueSearchDlg(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    colleagueSearchDlg_ = dialog;
    connect(dialog, &ColleagueSearchDlg::sig_selectUser, this, &DepartmentDlg::SelectUser);
    // The signal carries just the record; the lambda adds the request to expand the department in
    // the tree.
    connect(dialog, &ColleagueSearchDlg::sig_selectDepartment, this,
            [this](const department_info& department) { SelectDepartment(department, true); });
    // Lets the main window close the search through reject(), the same way the user would.
    Header()->OnClose(dialog, [dialog] { dialog->reject(); });
    QVector<qint64> divisions;
    // In edition 4 the list stays empty, so no divisions are offered as a filter. Otherwise the
    // pool's unsigned ids are converted to the signed ids used in requests.
    if (edition() != 4) {
        QVector<quint64> ids;
        TeamPool::instance()->GetSubDepartmentIds(quint64(depTree_->TeamId()), 0, false, ids);
        for (quint64 id : qAsConst(ids))
            divisions.append(qint64(id));
    }
    // Must come before show(), so that the window opens with its filters and the text already
    // typed in the panel.
    dialog->Init(depTree_, searchEdit_->text(), divisions, GetEdgeConfig().search_company);
    dialog->show();
}

void DepartmentDlg::OnRefreshTeamAction()
{
    // The process-wide flag also blocks a second refresh started from another panel while the
    // first one waits.
    if (RefreshCursor::IsActive())
        return;
    RefreshCursor::Set();
    // The tree is emptied at once, so the user sees that the refresh has begun before the delayed
    // request is sent.
    ClearTree();
    const QString name = QStringLiteral("DepartmentDlg::OnRefreshTeamAction");
    WriteTraceLog(1, name, "%s", "RefreshTeam singleShot");
    QTimer::singleShot(RefreshDelayMs, Qt::CoarseTimer, this, [this, name] {
        const OrgWindowCalls& calls = OrgWindowCalls::Current();
        // Checked when the timer fires, not at the click: the user may have signed out during the
        // delay. The tree then stays empty.
        if (calls.signedIn && calls.signedIn()) {
            // Read after the delay, so a change of team in the meantime refreshes the new team.
            const qint64 team = SessionState::CurrentTeamId();
            WriteTraceLog(1, name, "RefreshTeam RequestTeamAll [%lld]", team);
            // The reply may arrive after the panel has been destroyed; the QPointer is then null
            // and the reply is ignored.
            QPointer<DepartmentDlg> self(this);
            // The main window's whole-team reply rebuilds the panel for the current team.
            if (calls.reloadTeam) {
                // The team is compared again on arrival. If 5 was requested and the user has
                // changed to 7 since, the reply for 5 must not replace the tree of 7.
                calls.reloadTeam(team, [self, team](bool ok) {
                    if (ok && self && team == SessionState::CurrentTeamId())
                        self->ReloadTree(team);
                });
            }
            if (calls.refreshMyUser)
                calls.refreshMyUser();
        }
        // The cursor returns as soon as the requests are handed over, without waiting for their
        // replies, and also when nobody is signed in.
        RefreshCursor::Restore();
    });
}

void DepartmentDlg::OnLanguageChanged()
{
    // Emptied first so that no text of the former language is carried into the new guide text. The
    // guide texts are plain fields, so the field has to be told to repaint.
    placeholder_.clear();
    searchEdit_->guideText = DepartmentSearch::SearchFieldText(placeholder_);
    searchEdit_->shortGuideText = DepartmentSearch::ShortSearchFieldText();
    searchEdit_->update();
    SetActionTexts();
}

// ---------------------------------------------------------------- favourite groups

void DepartmentDlg::LoadFavorites()
{
    const QString name = QStringLiteral("DepartmentDlg::LoadFavorites");
    WriteTraceLog(2, name, "%s", "");
    // A load refused here is dropped, not queued: it needs another call after the dialog closes or
    // the favourites are switched on.
    if (!favoritesOn() || ModalOpen(name))
        return;
    // The request passes through the gate, and the reply callback reports the same key, { 0, 0 },
    // with Done. The two keys must stay equal, or the gate would wait for a load that has already
    // ended.
    favoritesGate_.Ask({ 0, 0 });
}

// Also writes the skip to the trace log, under the caller's name.
bool DepartmentDlg::ModalOpen(const QString& caller) const
{
    if (!QApplication::activeModalWidget())
        return false;
    WriteTraceLog(2, caller, "%s", "load skip!! active modal exist");
    return true;
}

// True means a request is on its way and its callback will follow; false means nothing was sent
// and the favourites state is what it was before.
bool DepartmentDlg::SendFavoritesLoad()
{
    const QString name = QStringLiteral("DepartmentDlg::LoadFavorites");
    // Kept so that a request that could not be sent puts the state back. A state left at Loading
    // would block later loads and saves.
    const int before = depTree_->GetFavoritesState();
    // A list still held back by the tree (a drag) is applied first.
    if (!favoritesOn() || before == FavoritesState::Loading || ModalOpen(name))
        return false;
    // The tree may refuse the change of state, and then no request is sent.
    if (!depTree_->SetFavoritesState(FavoritesState::Loading, name))
        return false;
    get_user_bookmark_Arg arg;
    if (api_->get_user_bookmark(arg, this, &DepartmentDlg::_get_user_bookmark_finished_callback))
        return true;
    depTree_->SetFavoritesState(before, name);
    return false;
}

void DepartmentDlg::_get_user_bookmark_finished_callback(void* panel, get_user_bookmark_Ret* reply)
{
    auto* self = static_cast<DepartmentDlg*>(panel);
    // Comes before all checks, so the gate is released for failed replies too.
    self->favoritesGate_.Done({ 0, 0 });
    const QString name = QStringLiteral("DepartmentDlg::_get_user_bookmark_finished_callback");
    const OrgWindowCalls& calls = OrgWindowCalls::Current();
    const bool signedIn = calls.signedIn && calls.signedIn();
    if (!signedIn || reply->result != 0) {
        WriteTraceLog(2, name, "not applied (signed in:%d, result:%d)", int(signedIn), reply->result);
        // After an earlier good load the old list stays usable, hence Idle. Without one the state
        // is None, which makes SaveFavorites refuse, so an empty tree cannot overwrite the list on
        // the service.
        self->depTree_->SetFavoritesState(self->favoritesInit_ ? FavoritesState::Idle : FavoritesState::None, name);
        return;
    }
    self->ApplyFavoritesReply(*reply);
}

// Flattens the folders into one list of entries with paths. Folder A with users 7 and 8 and an
// empty folder B become three entries: A with 7, A with 8, and B with no user.
void DepartmentDlg::ApplyFavoritesReply(const get_user_bookmark_Ret& reply)
{
    const QString name = QStringLiteral("DepartmentDlg::_get_user_bookmark_finished_callback");
    TeamPool* pool = TeamPool::instance();
    QVector<tree_item_info> entries;
    int carried = 0;
    for (const bookmark_department_info& folder : reply.bookmarks) {
        if (folder.users.isEmpty()) {
            // An entry with a path but no ids stands for an empty group. Without it the group
            // would vanish from the tree and, at the next save, from the service.
            tree_item_info group;
            group.path = folder.path;
            entries.append(group);
            continue;
        }
        for (const bookmark_user_info& member : folder.users) {
            // Colleagues of a team this process does not know go to the tree
            // too: it keeps them unseen and they are written back unchanged.
            if (pool->HasTeam(quint64(member.team_idx))) {
                // A copy whose ids are taken from the bookmark itself, so that the pool files the
                // user under the ids the tree will ask for.
                user_info user = member.user;
                user.teamIndex = member.team_idx;
                user.index = member.user_idx;
                pool->AddUser(user);
                pool->SetUserStatus(quint64(member.team_idx), quint64(member.user_idx), member.user.pc_status,
                                    member.user.mobile_status);
            } else {
                // Counted just for the trace log; the entry itself is built below in both cases.
                ++carried;
            }
            tree_item_info entry;
            entry.path = folder.path;
            entry.teamId = member.team_idx;
            entry.id = member.user_idx;
            entries.append(entry);
        }
    }
    WriteTraceLog(2, name, "folders:%d entries:%d carried:%d", int(reply.bookmarks.size()), int(entries.size()),
                  carried);
    // Three outcomes: the list was taken and the load ends now; favourites were switched off
    // meanwhile, so the list is dropped and the state put back; or the tree is busy and will apply
    // the list later.
    if (depTree_->SetFavorites(entries)) {
        FinishFavoritesLoad();
    } else if (!favoritesOn()) {
        depTree_->SetFavoritesState(favoritesInit_ ? FavoritesState::Idle : FavoritesState::None, name);
    } else {
        // The tree applies the list once its wait or drag is over
        // (sig_FavoritesApplied); until then nothing may edit or save.
        favoritesApplyPending_ = true;
    }
}

void DepartmentDlg::FinishFavoritesLoad()
{
    favoritesApplyPending_ = false;
    // From here on saving is allowed, because the tree now holds what the service sent.
    favoritesInit_ = true;
    depTree_->SetFavoritesState(FavoritesState::Idle, QStringLiteral("DepartmentDlg::_get_user_bookmark_finished_callback"));
}

void DepartmentDlg::OnFavoritesChanged(bool success)
{
    // Reports outside an edit are ignored; they must not start a save or change a running load.
    if (depTree_->GetFavoritesState() != FavoritesState::Editing)
        return;
    // A change starts the delay, and each further one moves it on, so a series of edits ends in
    // one save. An edit without success also keeps a waiting save alive; with none waiting there
    // is nothing to store and the state returns to Idle.
    if (success || saveTimer_.isActive()) {
        saveDue_ = now() + SaveDelayMs;
        saveTimer_.start(SaveDelayMs);
        return;
    }
    // Leaving the state at Editing would let a later save store a list that has not changed.
    depTree_->SetFavoritesState(FavoritesState::Idle, QStringLiteral("DepartmentDlg::OnFavoritesChanged"));
}

void DepartmentDlg::OnSaveTimer()
{
    const qint64 left = saveDue_ - now();
    // With the save due at 5000 and the time now 4990, the timer is set for the remaining 10 ms.
    // The delay is also the upper bound, in case the clock was set back.
    if (left > 0) {
        // Woken before the time (a coarse timer may fire a little early).
        saveTimer_.start(int(qMin<qint64>(left, SaveDelayMs)));
        return;
    }
    // A skipped save is tried again a full delay later.
    if (saveTimer_.interval() != SaveDelayMs)
        saveTimer_.start(SaveDelayMs);
    // The timer keeps repeating until SaveFavorites has handed over a request and stops it, so a
    // save skipped now is tried again.
    SaveFavorites(false);
}

// Rebuilds the folders from the tree's flat list and sends the complete set. With wait set it
// returns after the reply or a time limit, for callers that cannot go on before the save has had
// its chance.
void DepartmentDlg::SaveFavorites(bool wait)
{
    const QString name = QStringLiteral("DepartmentDlg::SaveFavorites");
    WriteTraceLog(2, name, "%s", "");
    UserConfig* config = UserConfig::instance();
    // With favourites switched off nothing is sent. Without a settings file they count as on.
    if (config && !config->GetUserFavorites())
        return;
    // None, Idle and Loading have nothing of the user's to store, so just an edit in progress goes
    // on to the request.
    switch (depTree_->GetFavoritesState()) {
    case FavoritesState::None:
        WriteTraceLog(2, name, "%s", "save skip!! favorites status is none");
        return;
    case FavoritesState::Idle:
        WriteTraceLog(2, name, "%s", "save skip!! favorites status is idle");
        return;
    case FavoritesState::Loading:
        WriteTraceLog(1, name, "%s", "favorites status is loading! unexpected state!!");
        return;
    default:
        break;
    }
    if (QApplication::activeModalWidget()) {
        WriteTraceLog(2, name, "%s", "save skip!! active modal exist");
        return;
    }
    // Until a list was received the tree does not reflect the service, and sending it could erase
    // favourites stored there.
    if (!favoritesInit_) {
        WriteTraceLog(2, name, "%s", "save skip!! favoritesInit_ false");
        return;
    }
    const QVector<tree_item_info> entries = CollectFavorites();
    put_user_bookmark_Arg arg;
    // Collects the members of the current path until the loop closes it. Entries A with 7, A with
    // 8 and B without a user give two folders: A with two users and B with none.
    bookmark_department_info folder;
    for (int i = 0; i < entries.size(); ++i) {
        const tree_item_info& entry = entries.at(i);
        // The entry of an empty group has no ids. It adds no member, but its folder is still
        // written below.
        if (entry.teamId != 0 && entry.id != 0) {
            bookmark_user_info member;
            member.team_idx = entry.teamId;
            member.user_idx = entry.id;
            member.user.teamIndex = entry.teamId;
            member.user.index = entry.id;
            folder.users.append(member);
        }
        // A folder is closed at the last entry or when the next path differs. Entries of one path
        // must therefore stand together, or the group would be written twice.
        if (i + 1 == entries.size() || entries.at(i + 1).path != entry.path) {
            folder.path = entry.path;
            arg.bookmarks.append(folder);
            // A fresh folder, so the next group does not inherit these members.
            folder = bookmark_department_info();
        }
    }
    WriteTraceLog(2, name, "folders:%d", int(arg.bookmarks.size()));
    if (api_->put_user_bookmark(arg, this, &DepartmentDlg::_put_user_bookmark_finished_callback)) {
        // Stopped after the request was accepted; if it was not, the repeating timer brings
        // another attempt.
        saveTimer_.stop();
    }
    if (wait) {
        // Ends with the reply's signal or after SaveWaitMs, whichever is first. User input is held
        // back meanwhile, so no new edit can begin inside this call.
        QEventLoop loop;
        connect(this, &DepartmentDlg::sig_put_user_bookmark, &loop, &QEventLoop::quit);
        QTimer::singleShot(SaveWaitMs, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void DepartmentDlg::_put_user_bookmark_finished_callback(void* panel, put_user_bookmark_Ret* reply)
{
    auto* self = static_cast<DepartmentDlg*>(panel);
    WriteTraceLog(2, QStringLiteral("DepartmentDlg::_put_user_bookmark_finished_callback"), "result:%d", reply->result);
    // Editing ends with any answer, also a failed one; the result goes to the log.
    self->depTree_->SetFavoritesState(FavoritesState::Idle,
                                      QStringLiteral("DepartmentDlg::_put_user_bookmark_finished_callback"));
    // Releases a SaveFavorites call that is waiting in its local event loop.
    emit self->sig_put_user_bookmark();
}

void DepartmentDlg::OnAddFavoritesAction()
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    if (!favoritesOn() || selected.isEmpty())
        return;
    // Rows are followed by index: loads and the chooser's changes may replace some.
    const QList<QPersistentModelIndex> indexes = depTree_->PersistentIndexes(selected);
    // Comes before the change to Editing, so the members of selected departments are there when
    // the rows are added to a group.
    EnsureDepartmentsLoaded(selected);
    if (!depTree_->SetFavoritesState(FavoritesState::Editing, QStringLiteral("DepartmentDlg::OnAddFavoritesAction")))
        return;
    UserBookmarkFolderDlg chooser(this);
    chooser.SetInitData(CollectFavorites());
    if (chooser.exec() == QDialog::Accepted) {
        // The chooser can change groups as well as pick one, so its list is applied before the
        // chosen group is looked up.
        depTree_->SetFavorites(chooser.GetFavoritesData());
        QTreeWidgetItem* target = depTree_->FavoritesRoot();
        // Walks down one level per name: for Work, Design it finds Work under the root and then
        // Design under Work. If a name is missing, the items go to the favourites root.
        for (const QString& group : chooser.GetSelectedGroupPath()) {
            QTreeWidgetItem* found = depTree_->FindFavoritesGroup(group, target);
            if (!found) {
                target = depTree_->FavoritesRoot();
                break;
            }
            target = found;
        }
        QVector<QTreeWidgetItem*> items;
        for (const QPersistentModelIndex& index : indexes) {
            // Rows deleted since the selection was made give no item and are left out.
            if (QTreeWidgetItem* item = depTree_->ItemOf(index))
                items.append(item);
        }
        if (target && !items.isEmpty())
            depTree_->AddToFavorites(items, target, false, QPoint());
    }
    depTree_->EmitEditEnded(true);
}

void DepartmentDlg::OnAddFavoritesGroupAction()
{
    QTreeWidgetItem* item = SingleSelected();
    const tree_item_info* info = infoOf(item);
    // A group can be added below the favourites root or another group, not below a colleague and
    // not in the organization part.
    if (!favoritesOn() || !info || !info->favorite
        || (info->kind != DepartmentTreeItem::Root && info->kind != DepartmentTreeItem::Department))
        return;
    // The new group counts as one more level: a parent that already reaches MaxFavoriteDepth is
    // refused, while one level less still passes.
    if (DepartmentTree::GetFavoriteGroups(item, false, true).size() + 1 > DepartmentTree::MaxFavoriteDepth) {
        information(this, tr("Group can not be created because the maximum length is exceeded."));
        return;
    }
    if (!depTree_->SetFavoritesState(FavoritesState::Editing, QStringLiteral("DepartmentDlg::OnAddFavoritesGroupAction")))
        return;
    // The name dialog runs an event loop in which the favourites may be rebuilt, so the parent is
    // remembered by index and looked up again afterwards.
    const QPersistentModelIndex at = depTree_->PersistentIndexes({ item }).constFirst();
    const auto taken = [this, at](const QString& n) { return depTree_->FindFavoritesGroup(n, depTree_->ItemOf(at)); };
    QString name;
    const bool accepted
        = DepartmentFavoritesNameDlg::AskFreeName(this, QString(), taken, tr("There is already the same group name."), &name);
    // Null if the parent disappeared while the dialog was open; then nothing is added.
    QTreeWidgetItem* parentItem = depTree_->ItemOf(at);
    if (accepted && parentItem && depTree_->AddFavoritesGroup(name, parentItem, -1))
        parentItem->setExpanded(true);
    depTree_->EmitEditEnded(false);
}

void DepartmentDlg::OnRenameFavoritesAction()
{
    QTreeWidgetItem* item = SingleSelected();
    const tree_item_info* info = infoOf(item);
    // The favourites root has no parent and keeps its name.
    if (!favoritesOn() || !info || !info->favorite || info->kind != DepartmentTreeItem::Department || !item->parent())
        return;
    if (!depTree_->SetFavoritesState(FavoritesState::Editing, QStringLiteral("DepartmentDlg::OnRenameFavoritesAction")))
        return;
    // A copy, because info points into the row and the row may be gone by the time the dialog
    // closes.
    const QString old = info->name;
    const QPersistentModelIndex at = depTree_->PersistentIndexes({ item }).constFirst();
    const auto taken = [this, at, old](const QString& n) {
        QTreeWidgetItem* group = depTree_->ItemOf(at);
        // Keeping the old name is accepted. Other names are compared with the groups under the
        // same parent, so equal names in different branches are allowed.
        return n != old && group && depTree_->FindFavoritesGroup(n, group->parent());
    };
    QString name;
    const bool accepted
        = DepartmentFavoritesNameDlg::AskFreeName(this, old, taken, tr("There is already the same group name."), &name);
    if (accepted) {
        if (QTreeWidgetItem* group = depTree_->ItemOf(at))
            depTree_->RenameFavoritesGroup(group, name);
    }
    depTree_->EmitEditEnded(false);
}

void DepartmentDlg::OnDelFavoritesAction()
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    // The first selected row decides whether this is a favourites selection; the favourites root
    // itself cannot be removed.
    const tree_item_info* first = selected.isEmpty() ? nullptr : infoOf(selected.constFirst());
    if (!favoritesOn() || !first || !first->favorite || selected.constFirst() == depTree_->FavoritesRoot())
        return;
    if (!depTree_->SetFavoritesState(FavoritesState::Editing, QStringLiteral("DepartmentDlg::OnDelFavoritesAction")))
        return;
    // One group among the rows is enough for the stronger question, since its colleagues disappear
    // with it.
    bool group = false;
    for (QTreeWidgetItem* item : selected)
        group = group || kindOf(item) == DepartmentTreeItem::Department;
    const QString question = group
        ? tr("Are you sure you want to delete the selected group?\n\nWhen you delete a group, all colleagues in the "
             "group are removed\nfrom your favorites list.")
        : tr("Would you like to remove the selected coworker from your favorites list?");
    // Taken before the question, because rows may change while it is open and also as earlier rows
    // are removed.
    const QList<QPersistentModelIndex> indexes = depTree_->PersistentIndexes(selected);
    const int answer = MsgBox::Question(this, OrgMessageTitle(), question, QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        // A row removed with its group is gone before its own turn comes.
        for (const QPersistentModelIndex& index : indexes) {
            if (QTreeWidgetItem* item = depTree_->ItemOf(index))
                depTree_->RemoveFavoritesItem(item);
        }
    }
    depTree_->EmitEditEnded(false);
}

// ---------------------------------------------------------------- actions on colleagues

QTreeWidgetItem* DepartmentDlg::SingleSelected() const
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    return selected.size() == 1 ? selected.constFirst() : nullptr;
}

// Members of a department are loaded on demand, so the actions call this before they collect
// users; otherwise colleagues in an unopened department would be missing. It does not return until
// the loads are done and does nothing when no department is among the items.
void DepartmentDlg::EnsureDepartmentsLoaded(const QList<QTreeWidgetItem*>& items)
{
    QList<QTreeWidgetItem*> departments;
    for (QTreeWidgetItem* item : items) {
        if (kindOf(item) == DepartmentTreeItem::Department)
            departments.append(item);
    }
    if (departments.isEmpty())
        return;
    const QList<QPersistentModelIndex> indexes = depTree_->PersistentIndexes(departments);
    QProgressDialog box(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setWindowTitle(tr("Loading..."));
    // No cancel button, and a range of 0 to 0, which Qt shows as a busy bar because the number of
    // steps is unknown.
    box.setCancelButton(nullptr);
    box.setRange(0, 0);
    box.setMinimumDuration(3000);
    box.show();
    {
        // Lets the box paint before the loads block.
        QEventLoop pause;
        QTimer::singleShot(100, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
    }
    QPointer<DepartmentDlg> self(this);
    for (const QPersistentModelIndex& index : indexes) {
        if (!self)
            return;
        if (QTreeWidgetItem* item = depTree_->ItemOf(index))
            depTree_->LoadSubtree(item);
    }
}

// Gathers the recipients for a chat, note or mail and tells the user when there are none or when
// they belong to different teams. False means the caller must stop.
bool DepartmentDlg::CollectUsers(qint64& team, QVector<qint64>& users, const QString& differentTeams,
                                 bool allowSelfAlone)
{
    // The two results are read together: team 0 with no users means nobody was selected, and team
    // 0 with users means that they come from more than one team.
    team = depTree_->SelectedUsers(depTree_->selectedItems(), users);
    if (team == 0 && users.isEmpty()) {
        MsgBox::InformationWithIcon(this, OrgMessageTitle(), tr("There is no selected user. Please try again."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        return false;
    }
    if (team == 0) {
        information(this, differentTeams);
        return false;
    }
    const qint64 me = myUserId();
    // With own id 5, a selection of 5 alone returns allowSelfAlone, while 5 and 8 become 8 and
    // return true.
    if (users.size() == 1 && users.constFirst() == me)
        return allowSelfAlone;
    users.removeOne(me);
    return !users.isEmpty();
}

bool DepartmentDlg::CollectChatUsers(qint64& team, QVector<qint64>& users)
{
    return CollectUsers(team, users, tr("You cannot create group chat rooms with users from different teams."), true);
}

// Unlike a chat, a note to oneself alone is refused; this happens without a message.
bool DepartmentDlg::CollectNoteUsers(qint64& team, QVector<qint64>& users)
{
    return CollectUsers(team, users, tr("You cannot send group notes to users on different teams."), false);
}

void DepartmentDlg::StartChat(qint64 team, qint64 user, const chat_start_param& content)
{
    QVector<qint64> users;
    // Two zeros ask for the current selection. With ids given, that one user is used and the
    // selection is ignored.
    if (team != 0 || user != 0) {
        users.append(user);
    } else if (!CollectChatUsers(team, users)) {
        return;
    }
    if (OrgWindowCalls::Current().startChat)
        OrgWindowCalls::Current().startChat(team, users, content);
}

void DepartmentDlg::OnChattingAction()
{
    EnsureDepartmentsLoaded(depTree_->selectedItems());
    StartChat(0, 0, chat_start_param());
}

void DepartmentDlg::OnChattingSinlgeUser(qint64 team, qint64 user)
{
    // Both ids are needed: two zeros would make StartChat use the selection, and a single zero
    // would start a chat with an incomplete target.
    if (team != 0 && user != 0)
        StartChat(team, user, chat_start_param());
}

void DepartmentDlg::OnVideoMeetingAction()
{
    // The load has to finish first, because StartChat collects its users from the tree.
    EnsureDepartmentsLoaded(depTree_->selectedItems());
    chat_start_param content;
    content.video_meeting = true;
    StartChat(0, 0, content);
}

void DepartmentDlg::OnNoteAction()
{
    EnsureDepartmentsLoaded(depTree_->selectedItems());
    qint64 team = 0;
    QVector<qint64> users;
    // The recipients are collected first, so the user sees the message about a missing or mixed
    // selection even when no note window is set up.
    if (CollectNoteUsers(team, users) && OrgWindowCalls::Current().showNewNote)
        OrgWindowCalls::Current().showNewNote(team, users);
}

void DepartmentDlg::OnProfileAction()
{
    // Needs exactly one selected colleague; with a department, several rows or none nothing
    // happens.
    const tree_item_info* info = infoOf(SingleSelected());
    if (info && info->kind == DepartmentTreeItem::User && OrgWindowCalls::Current().showProfile)
        OrgWindowCalls::Current().showProfile(this, info->teamId, info->id, info->organizationIndex);
}

void DepartmentDlg::OnPersonalFeedPageAction()
{
    const tree_item_info* info = infoOf(SingleSelected());
    if (info && info->kind == DepartmentTreeItem::User && OrgWindowCalls::Current().showPersonalFeed)
        OrgWindowCalls::Current().showPersonalFeed(info->teamId, info->id);
}

QString DepartmentDlg::GroupwareComposeAddress()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->TarvoComposePageUrl() : QString();
}

// Builds the address of the compose page with the recipients in one query item. If the total
// length exceeds the limit, the page is returned without recipients and tooLong is set.
QUrl DepartmentDlg::MailComposeUrl(const QString& composeAddress, const QStringList& addresses, bool* tooLong)
{
    const QString joined = addresses.join(QLatin1Char(','));
    // A compose address of 40 characters leaves room for 1960 joined ones; at 1961 the sum is 2001
    // and the recipients are dropped.
    const bool overLimit = composeAddress.size() + joined.size() > kMailAddressLimit;
    if (tooLong)
        *tooLong = overLimit;
    QUrl url(composeAddress, QUrl::TolerantMode);
    if (joined.isEmpty() || overLimit)
        return url;
    // Other users' addresses are outside text: every character that could end
    // the value or start another item ("&", "=", "#", "+", "%", blanks) is
    // percent-encoded, so the page receives exactly these addresses.
    QUrlQuery query;
    // The at sign and the comma are kept, since they form the list itself. Other special
    // characters are encoded: a+b is sent as a%2Bb, because a bare plus may be read as a blank.
    query.addQueryItem(QStringLiteral("toMail"), QString::fromLatin1(QUrl::toPercentEncoding(joined, "@,")));
    url.setQuery(query);
    return url;
}

void DepartmentDlg::OnMailAction()
{
    // The same edition test as in the context menu, so other ways of reaching this action have no
    // effect either.
    if (edition() != 3)
        return;
    EnsureDepartmentsLoaded(depTree_->selectedItems());
    qint64 team = 0;
    QVector<qint64> users;
    // Uses the chat rules, so a mail to oneself alone is allowed.
    if (!CollectChatUsers(team, users))
        return;
    QStringList addresses;
    TeamPool* pool = TeamPool::instance();
    for (qint64 id : qAsConst(users)) {
        const user_info* user = pool->FindUser(quint64(team), quint64(id), 0);
        // Colleagues the pool does not know, or who have no mail address, are left out without a
        // message.
        if (user && !user->email.isEmpty())
            addresses.append(user->email);
    }
    const QString compose = GroupwareComposeAddress();
    if (compose.isEmpty()) {
        WriteTraceLog(1, QStringLiteral("DepartmentDlg::OnMailAction"), "%s", "no groupware address");
        MsgBox::InformationWithIcon(this, OrgMessageTitle(),
                                    tr("No groupware is set up for this program, so an email cannot be "
                                       "written."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        return;
    }
    bool tooLong = false;
    const QUrl url = MailComposeUrl(compose, addresses, &tooLong);
    // After this message the page still opens, just without recipients, so the user can enter them
    // there.
    if (tooLong) {
        MsgBox::InformationWithIcon(this, OrgMessageTitle(),
                                    tr("Too many colleagues selected. Add your email address directly from the "
                                       "compose window."),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
    }
    platform::OpenUrlInBrowser(url);
}

void DepartmentDlg::OnDropFile(QList<QUrl>& urls)
{
    // The selection is taken as the target of the drop; without one the files are ignored.
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    if (selected.isEmpty())
        return;
    // The question names the first selected row, although StartChat afterwards takes its
    // recipients from the whole selection.
    const int answer = MsgBox::QuestionWithButtonTexts(
        this, OrgMessageTitle(), tr("Are you sure you want to send the file to %0?").replace(QLatin1String("%0"), selected.constFirst()->text(0)),
        tr("yes"), tr("no"), false);
    if (answer == QMessageBox::No || answer == QMessageBox::Cancel)
        return;
    chat_start_param content;
    // Local files are passed as paths, anything else as the text of its URL.
    for (const QUrl& url : qAsConst(urls))
        content.files.append(url.isLocalFile() ? url.toLocalFile() : url.toString());
    StartChat(0, 0, content);
}

void DepartmentDlg::OnItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    QTreeWidgetItem* single = SingleSelected();
    // OnItemEnter works on the selection, so a double click on a row other than the one selected
    // is ignored instead of acting on the wrong colleague.
    if (single && single != item)
        return;
    OnItemEnter();
}

void DepartmentDlg::OnItemEnter()
{
    if (!isColleague(SingleSelected()))
        return;
    UserConfig* config = UserConfig::instance();
    // The user's setting decides what Enter and a double click do. Unknown values and a missing
    // settings file lead to a chat.
    switch (config ? config->GetDepTreeItemBehavior() : 0) {
    case 1:
        OnNoteAction();
        break;
    case 2:
        OnProfileAction();
        break;
    case 3:
        OnCallHotlineAction();
        break;
    default:
        OnChattingAction();
        break;
    }
}

// Rebuilds the shared menu for the current selection and shows it. The entries depend on the
// clicked row's kind, the number of selected rows, whether they lie in the favourites, and the
// edition; separate steps add the chat, favourites, call and refresh entries in that order.
void DepartmentDlg::OnDepartmentRButtonClick(QPoint globalPos, QTreeWidgetItem* item)
{
    const tree_item_info* clicked = infoOf(item);
    QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    if (!clicked || item->isDisabled() || selected.isEmpty())
        return;
    // Takes out the entries of the last use. The actions are members of the panel, so the menu
    // does not delete them.
    contextMenu_.clear();
    const int n = selected.size();
    const int k = clicked->kind;
    const bool fav = clicked->favorite;
    // Stays false inside the favourites, whose root therefore does not suppress the chat and note
    // entries as the organization root does.
    bool rootSelected = false;
    if (!fav) {
        for (QTreeWidgetItem* s : qAsConst(selected))
            rootSelected = rootSelected || kindOf(s) == DepartmentTreeItem::Root;
    }
    if (!fav && n == 1 && k == DepartmentTreeItem::Department) {
        // The counts below need the department's members.
        const QPersistentModelIndex at = depTree_->PersistentIndexes({ item }).constFirst();
        QPointer<DepartmentDlg> self(this);
        // Loading can replace rows, so the clicked item, its data and the selection are all
        // fetched again afterwards; the old pointers must not be used.
        depTree_->LoadSubtree(item);
        if (!self)
            return;
        item = depTree_->ItemOf(at);
        clicked = infoOf(item);
        if (!clicked)
            return;
        selected = depTree_->selectedItems();
    }
    // For the user's own row alone, notes, mail and adding to favourites are left out, and the
    // chat entry gets its own text.
    const bool meAlone = n == 1 && k == DepartmentTreeItem::User && clicked->id == myUserId();
    QString people;
    if (n == 1 && k == DepartmentTreeItem::Department) {
        QVector<QTreeWidgetItem*> rows;
        DepartmentTree::CollectUsers(item, rows);
        // A department with 12 colleagues gives " (12 people)", which is appended to the chat,
        // note and mail texts.
        people = tr(" (%0 people)").replace(QLatin1String("%0"), QString::number(rows.size()));
    }
    QList<QAction*> entries;
    if (meAlone) {
        chatAction_.setText(tr("Chat with me"));
        entries << &chatAction_;
    } else if (!rootSelected) {
        // Set anew each time, because the action still carries the text of the last menu, perhaps
        // "Chat with me" or another department's count.
        chatAction_.setText(tr("Chatting") + people);
        noteAction_.setText(tr("Send a note") + people);
        mailAction_.setText(tr("Send a mail") + people);
        entries << &chatAction_ << &noteAction_;
        if (edition() == 3)
            entries << &mailAction_;
    }
    if (edition() == 6 && !rootSelected && !meAlone)
        entries << &videoAction_;
    if (n == 1 && k == DepartmentTreeItem::User)
        entries << &feedPageAction_ << &profileAction_;
    for (QAction* action : qAsConst(entries))
        contextMenu_.addAction(action);

    QList<QAction*> favorites;
    if (favoritesOn()) {
        // The place in the tree is judged by the row's topmost parent, which separates the
        // favourites from the organization part.
        QTreeWidgetItem* top = DepartmentTree::RootOf(item);
        const bool underFavorites = top && top == depTree_->FavoritesRoot();
        if (top && !underFavorites && !rootSelected && !meAlone)
            favorites << &addFavoritesAction_;
        if (underFavorites && n == 1 && (k == DepartmentTreeItem::Root || k == DepartmentTreeItem::Department))
            favorites << &addGroupAction_;
        if (underFavorites && n == 1 && k == DepartmentTreeItem::Department)
            favorites << &renameGroupAction_;
        // Removing works for several rows at once, while adding and renaming groups need a single
        // one.
        if (underFavorites && k != DepartmentTreeItem::Root)
            favorites << &removeFavoritesAction_;
    }
    if (!favorites.isEmpty()) {
        contextMenu_.addSeparator();
        for (QAction* action : qAsConst(favorites))
            contextMenu_.addAction(action);
    }
    AddCallEntries(item);
    // Refresh reloads the whole team and is therefore offered on the organization root alone.
    if (!fav && n == 1 && k == DepartmentTreeItem::Root)
        contextMenu_.addAction(&refreshAction_);
    if (contextMenu_.isEmpty())
        return;
    SetMenuStyle(&contextMenu_);
    contextMenu_.move(globalPos);
    contextMenu_.show();
    // After show(), since the menu then has its final size and can be moved back if it reaches
    // over the screen's edge.
    FitWindowToScreen(&contextMenu_);
}

// ---------------------------------------------------------------- calls

void DepartmentDlg::AddCallEntries(QTreeWidgetItem* item)
{
    const tree_item_info* info = infoOf(item);
    if (!useCallActions() || !info || depTree_->selectedItems().size() != 1 || info->id == myUserId())
        return;
    if (edition() == 2) {
        const AppConfig* config = AppConfig::instance();
        const CustomData* custom = config ? config->CustomData() : nullptr;
        if (!custom || info->kind != DepartmentTreeItem::User)
            return;
        const QVector<user_info>* mine = Header()->MyUserRecords();
        const qint64 myTeam = mine && !mine->isEmpty() ? mine->first().teamIndex : 0;
        // In this edition a call starts from the user's own hotline, so without one in the
        // directory data no call entry is offered.
        if (custom->FindUser(myTeam, myUserId()).hotline.isEmpty())
            return;
        const custom_user_info colleague = custom->FindUser(info->teamId, info->id);
        // A number in either the directory data or the tree row is enough.
        if (!colleague.hotline.isEmpty() || !info->phone.isEmpty())
            contextMenu_.addAction(&callHotlineAction_);
        if (!colleague.mobile.isEmpty() || !info->mobile.isEmpty())
            contextMenu_.addAction(&callMobileAction_);
        return;
    }
    // This edition dials the number in the row itself. The kind is not tested, so a department
    // with a phone number gets a hotline entry too.
    if (edition() == 4 && QBClickPhoneMgr::IsInstalled()) {
        if (!info->phone.isEmpty())
            contextMenu_.addAction(&callHotlineAction_);
        if (!info->mobile.isEmpty())
            contextMenu_.addAction(&callMobileAction_);
    }
}

void DepartmentDlg::OnCallHotlineAction()
{
    QTreeWidgetItem* item = SingleSelected();
    const tree_item_info* info = infoOf(item);
    // Checked again here, because a shortcut or the Enter setting leads to this place without the
    // context menu and its tests.
    if (!useCallActions() || !info || info->id == myUserId())
        return;
    const bool colleague = info->kind == DepartmentTreeItem::User;
    if (edition() == 2) {
        if (colleague)
            CallHotline(info->teamId, info->id, info->organizationIndex);
        return;
    }
    if (edition() != 4)
        return;
    // A colleague without a number gets a message and then the profile, where the number can be
    // looked up; a department without one is passed over silently.
    if (info->phone.isEmpty()) {
        if (colleague) {
            information(this, tr("There is no phone number.\nCheck the profile."));
            OnProfileAction();
        }
        return;
    }
    // Colleagues go through CallHotline, which looks up the pool's record; a department has no
    // user record, so its number is dialled directly.
    if (colleague)
        CallHotline(info->teamId, info->id, info->organizationIndex);
    else
        QBClickPhoneMgr::MakeCall(info->phone, info->phone, this);
}

void DepartmentDlg::OnCallMobileAction()
{
    const tree_item_info* info = infoOf(SingleSelected());
    if (useCallActions() && info && info->kind == DepartmentTreeItem::User)
        CallMobile(info->teamId, info->id, info->organizationIndex);
}

// The Kessatalk edition calls through its directory data: both accounts needed.
static void requestKessatalkCall(bool mobile, qint64 team, qint64 user, const user_info& colleague)
{
    const AppConfig* config = AppConfig::instance();
    CustomData* custom = config ? config->CustomData() : nullptr;
    // The caller's own record is looked up in the colleague's team, so a user who is not known in
    // that team cannot place the call.
    const user_info* me = TeamPool::instance()->FindUser(quint64(team), quint64(myUserId()), 0);
    if (!custom || !me || me->account.isEmpty() || colleague.account.isEmpty())
        return;
    if (mobile)
        custom->RequestCallMobile(team, myUserId(), user);
    else
        custom->RequestCallHotline(team, myUserId(), user);
}

void DepartmentDlg::CallHotline(qint64 team, qint64 user, qint64 organizationIndex)
{
    // Repeats the tests of the action handlers, since other windows can call this directly with
    // ids of their own.
    if (!useCallActions() || user == myUserId())
        return;
    // organizationIndex picks the right record when a colleague belongs to more than one
    // department.
    const user_info* colleague = TeamPool::instance()->FindUser(quint64(team), quint64(user), quint64(organizationIndex));
    if (!colleague)
        return;
    if (edition() == 4) {
        // A copy, so the values stay valid even if the pool replaces its record during the call.
        // Existing() supplies the parent window and may be null.
        const user_info copy = *colleague;
        QBClickPhoneMgr::instance()->CallUser(copy.teamIndex, copy.index, copy.organization_index, copy.phone,
                                              Existing());
    }
    if (edition() == 2)
        requestKessatalkCall(false, team, user, *colleague);
}

void DepartmentDlg::CallMobile(qint64 team, qint64 user, qint64 organizationIndex)
{
    if (!useCallActions() || user == myUserId())
        return;
    const user_info* colleague = TeamPool::instance()->FindUser(quint64(team), quint64(user), quint64(organizationIndex));
    if (!colleague)
        return;
    if (edition() == 4) {
        // Copied for the same reason as the record in CallHotline; this edition dials the number
        // itself, while edition 2 sends both user ids to the directory service.
        const QString mobile = colleague->mobile;
        QBClickPhoneMgr::MakeCall(mobile, mobile, Existing());
    }
    if (edition() == 2)
        requestKessatalkCall(true, team, user, *colleague);
}

// Tries the typed text first, then the selected colleague's phone, and asks for a number if
// neither can be dialled.
void DepartmentDlg::OnCallBtnClicked()
{
    if (edition() != 4)
        return;
    // The pattern also matches an empty string, which is why both uses test for empty first. Being
    // static, it is compiled once.
    static const QRegularExpression digits(QStringLiteral("^\\d*$"));
    // Dashes are dropped before the test, so 02-555 counts as a number and is dialled as 02555. A
    // name or a mix of letters and digits falls through to the selection.
    const QString typed = QBClickPhoneMgr::WithoutDashes(searchEdit_->text());
    if (!typed.isEmpty() && digits.match(typed).hasMatch()) {
        QBClickPhoneMgr::MakeCall(typed, typed, this);
        return;
    }
    const tree_item_info* info = infoOf(SingleSelected());
    if (info && info->kind == DepartmentTreeItem::User) {
        const QString phone = QBClickPhoneMgr::WithoutDashes(info->phone);
        if (!phone.isEmpty() && digits.match(phone).hasMatch()) {
            QBClickPhoneMgr::MakeCall(phone, phone, this);
            return;
        }
    }
    // Focus and selected text let the user type the number straight away.
    information(this, tr("Please enter a number."));
    searchEdit_->setFocus(Qt::OtherFocusReason);
    searchEdit_->selectAll();
}
