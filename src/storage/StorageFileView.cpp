/*
 * Shows the shared files of a team, for one feed group or chat room or for a search, and lets the
 * user open, download, copy to the drive or delete them. Tab, picker, filter, sort and search
 * changes empty the model and ask for a first page; scrolling asks for later ones. Replies reach
 * static callbacks that get the dialog back as self. Listing and usage go through api_, drive
 * copies through saveApi_ and deletion through trashApi_, so ClearFiles can cancel a listing
 * without stopping the other two. The bars are painted in eventFilter from the current state, so
 * code that changes this state must call update() on them.
 */
#include "storage/StorageFileView.h"

#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/ConfigValues.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WaitCursor.h"
#include "common/WindowHelpers.h"
#include "customer/DovraFolder.h"
#include "files/DownloadFolder.h"
#include "files/DownloadRequest.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "image/StorageImageViewer.h"
#include "org/TeamPool.h"
#include "storage/StorageChatRoomListWidget.h"
#include "storage/StorageChatRoomListWidgetItem.h"
#include "storage/StorageFeedGroupListWidget.h"
#include "storage/StorageFeedGroupListWidgetItem.h"
#include "storage/StorageFileListHeaderView.h"
#include "storage/StorageFileListView.h"
#include "storage/StorageFileModel.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinTabButton.h"
#include "widgets/SearchEdit.h"
#include "widgets/SplitterPaneFit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

#include <algorithm>

// Shared by the windows of one run of the program: closeEvent writes it and LoadOnFirstShow
// applies it. The negative value marks that no size was kept yet, and then the 1000 by 600 of
// SetupForm stands.
QSize StorageFileView::lastSize_(-1, -1);

namespace {

// The largest page asked for in one request. RequestFiles clamps to it again, so a range of 250
// rows still goes out as 100.
constexpr int kPageMaximum = 100;
const QColor kLineColour(217, 217, 217);
const QColor kAccent(0, 168, 255);
const QColor kDarkText(38, 38, 38);
const QColor kGreyText(75, 75, 75);

// The caption of this window's message boxes, empty while there is no AppConfig instance.
QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// Saving to the drive needs both switches. The answer is taken while the toolbar and the file menu
// are built, so a later change of the configuration does not reach a window that exists already.
bool driveEnabled()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->useCloudDrive && config->useDriveSave;
}

// A separator one pixel high, owned by parent; the caller only has to put it into a layout.
QFrame* makeLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::HLine);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("color: lightgray;"));
    return line;
}

// Cuts the button's picture out of a strip whose rows are 24 pixels high and start 25 apart. top
// is the row's first pixel: 0, 25, 50, 75 or 100 for the strip of the file tools.
QSkinButton* makeIconButton(QWidget* parent, const char* name, const QString& strip, int top)
{
    auto* button = new QSkinButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    // A click on a tool leaves the keyboard focus where it was, so the list or the search field
    // goes on receiving keys.
    button->setFocusPolicy(Qt::NoFocus);
    button->textVisible = false;
    button->SetSkinPixmap(ResourcePixmap(strip, QRect(0, top, 99, 24)), false);
    return button;
}

// The word the service is sent for a sort field. It must stay the inverse of orderCode, because
// ApplyFilePage translates the word back to tell whether a page still fits the current sort.
QString orderText(int field)
{
    if (field == StorageFileView::SortByName)
        return QStringLiteral("name");
    if (field == StorageFileView::SortByDate)
        return QStringLiteral("created");
    return QString();
}

// Reads a sort word back into its field. An unknown word gives -1, which is no sortable section,
// so a page that carries it is not added to the list.
int orderCode(const QString& text)
{
    if (text == QLatin1String("name"))
        return StorageFileView::SortByName;
    if (text == QLatin1String("created"))
        return StorageFileView::SortByDate;
    return -1;
}

// Tells whether a record stands for a file that can be fetched. It turns away the default record
// that FileAt gives for a row outside the list, whose owner is -1.
bool usable(const file_info& file)
{
    return !file.id.isEmpty() && file.owner != -1;
}

} // namespace

// Builds the widgets first and connects them afterwards, so that setting them up calls none of the
// slots. Nothing is requested here: the first listing waits for LoadOnFirstShow, when the location
// is known and the list has its size.
StorageFileView::StorageFileView(QWidget* parent)
    : QDialog(parent),
      api_(std::make_unique<Zentroapi>()),
      saveApi_(std::make_unique<Zentroapi>()),
      trashApi_(std::make_unique<Zentroapi>()),
      listWait_(std::make_unique<WaitCursor>(true)),
      saveWait_(std::make_unique<WaitCursor>(true))
{
    // A dialog has no minimise and maximise buttons unless they are asked for. The flags are
    // changed before the window is shown, since changing them later would hide it.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);
    // Made before SetupHeader, which hands it to both the header and the list. As a child of the
    // dialog it is deleted with it.
    model_ = new StorageFileModel(this);
    SetupForm();
    SetupMenus();
    SetupHeader();
    RetranslateTexts();

    // idToggled comes twice for a change of tab, once for the tab that goes off and once for the
    // one that goes on; OnSelectView drops the first.
    connect(viewGroup_, QOverload<int, bool>::of(&QButtonGroup::idToggled), this,
            &StorageFileView::OnSelectView);
    connect(feedGroupList_, &QListWidget::itemSelectionChanged, this, &StorageFileView::OnSelChangeGroupFeed);
    connect(chatRoomList_, &QListWidget::itemSelectionChanged, this, &StorageFileView::OnSelChangeChatRoom);
    connect(cloudButton_, &QPushButton::clicked, this, &StorageFileView::OnCloudButtonClicked);
    connect(filterBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnFilterBtnClicked);
    connect(viewModeBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnClickViewModeBtn);
    connect(linkBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnLinkOpen);
    connect(openBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnFileOpen);
    connect(saveBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnFileSave);
    connect(saveCloudBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnFileSaveToCloud);
    connect(deleteBtn_, &QAbstractButton::clicked, this, &StorageFileView::OnDeleteFile);
    connect(searchEdit_, &QLineEdit::returnPressed, this, &StorageFileView::OnSearchButtonClicked);
    connect(fileList_, &StorageFileListView::sig_scrollStop, this, &StorageFileView::OnFileViewScrollStop);
    connect(fileList_, &StorageFileListView::sig_scrollTop, this, &StorageFileView::OnFileViewScrollTop);
    connect(fileList_, &StorageFileListView::sig_scrollEnd, this, &StorageFileView::OnFileViewScrollEnd);
    connect(fileList_, &StorageFileListView::sig_OnViewModeChanged, this,
            &StorageFileView::OnViewModeChanged);
    connect(fileList_, &StorageFileListView::sig_OnItemContextMenuEvent, this,
            &StorageFileView::OnFileViewContextMenu);
    connect(fileList_, &StorageFileListView::sig_OnKeyPressEnter, this, &StorageFileView::OnRunFile);
    connect(fileList_, &QAbstractItemView::doubleClicked, this, &StorageFileView::OnRunFile);
    // The selection model exists only since SetupHeader gave the list its model. Setting another
    // model later would bring a new selection model, and this connection would have to be made
    // again.
    connect(fileList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &StorageFileView::OnFileSelectionChanged);
    // The order is passed on as a plain number and compared there with this class's own Ascending,
    // so both enums must use the same value for it.
    connect(fileListHeader_, &QSkinHeaderView::sig_headerClicked, this,
            [this](int section, QSkinHeaderView::SkinSortOrder order) {
                OnHeaderSectionClicked(section, int(order));
            });
    // The signal belongs to the application object's own class and is looked up by name first, so
    // the window also works under an application without it. The string form of connect needs
    // OnLanguageChanged to be declared as a slot.
    if (QApplication::instance()
        && QApplication::instance()->metaObject()->indexOfSignal("sig_languageChanged()") >= 0)
        connect(QApplication::instance(), SIGNAL(sig_languageChanged()), this, SLOT(OnLanguageChanged()));

    auto* refresh = new QAction(this);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    connect(refresh, &QAction::triggered, this, &StorageFileView::OnRefresh);
    addAction(refresh);
    // The shortcut takes Escape before QDialog handles it, which would reject the dialog at once.
    // OnEscapeKeyPressed can so clear a selection first.
    auto* escape = new QAction(this);
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(escape, &QAction::triggered, this, &StorageFileView::OnEscapeKeyPressed);
    addAction(escape);

    SetMenuStyle(filterMenu_);
    SetMenuStyle(fileMenu_);
    SetScrollBarStyle(this);
    // Only edition 4 has the delete tool. UpdateFileButtons narrows this further, to chat rooms.
    deleteBtn_->setVisible(ConfiguredEdition() == 4);
    ScaleWidgetTreeForDpi(this);
    FitTabsToTexts();
}

// Both tabs as wide as the wider of their names in the bold 9 points they
// are drawn in (PaintTabButton), with a margin each side: the left column
// grows with them. Screen pixels already, so it is set after the scaling.
void StorageFileView::FitTabsToTexts()
{
    // Must be the font that PaintTabButton draws with, or the measured width would not match the
    // drawn text.
    const QFontMetrics metrics(AppFont(tabGroupBtn_).SetPointSize(9, true).SetBold(true).ToFont());
    int widest = 0;
    for (const QSkinTabButton* tab : { tabGroupBtn_, tabChatBtn_ })
        widest = qMax(widest, metrics.horizontalAdvance(tab->text()));
    // At scale 1 a widest text of 100 pixels gives 100 + 12 + 2 = 114.
    const int needed = widest + 2 * DpiScaled(6) + 2;
    for (QSkinTabButton* tab : { tabGroupBtn_, tabChatBtn_ }) {
        // The upper limit from SetupForm is raised only when the text needs more, and raised
        // before the minimum, so the minimum never passes it. At scale 1 a text of 200 pixels
        // needs 214 and lifts the limit of 180 to 214; one of 100 leaves it alone.
        tab->setMaximumWidth(qMax(tab->maximumWidth(), needed));
        tab->setMinimumWidth(needed);
    }
}

// Pending requests hold this object as a bare pointer, so they are cancelled while its members
// still exist. The wait cursors are restored here because no reply will do it any more.
StorageFileView::~StorageFileView()
{
    listWait_->Restore();
    saveWait_->Restore();
    api_->CancelAllRequests();
    saveApi_->CancelAllRequests();
    trashApi_->CancelAllRequests();
    model_->Clear();
    model_->ClearThumbnails();
}

// Builds the widget tree: the search field on top, below it a splitter with the tabs, pickers and
// usage on the left and the toolbar, file list and selection line on the right. Widget sizes are
// plain pixels here; the constructor scales the finished tree afterwards. Parents own the widgets,
// so the members are only references to them.
void StorageFileView::SetupForm()
{
    setObjectName(QStringLiteral("StorageFileView"));
    resize(1000, 600);
    auto* root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout_4"));
    root->setSpacing(0);
    root->setContentsMargins(0, 0, 0, 0);

    titleWidget_ = new QWidget(this);
    titleWidget_->setObjectName(QStringLiteral("titleWidget_"));
    titleWidget_->setFixedHeight(50);
    auto* titleLayout = new QHBoxLayout(titleWidget_);
    titleLayout->setSpacing(6);
    titleLayout->setContentsMargins(15, 0, 15, 0);
    searchEdit_ = new SearchEdit(titleWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setFixedHeight(30);
    searchEdit_->setFrame(false);
    titleLayout->addWidget(searchEdit_);
    root->addWidget(titleWidget_);

    splitter_ = new QSplitter(Qt::Horizontal, this);
    SplitterPaneFit::Apply(splitter_);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setOpaqueResize(true);
    // Neither pane can be dragged down to nothing.
    splitter_->setChildrenCollapsible(false);
    root->addWidget(splitter_, 1);

    auto* left = new QWidget(splitter_);
    left->setObjectName(QStringLiteral("widget"));
    left->setMaximumWidth(350);
    left->setStyleSheet(QStringLiteral("background: white; color: black;"));
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setObjectName(QStringLiteral("leftLayout_"));
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    tabWidget_ = new QWidget(left);
    tabWidget_->setObjectName(QStringLiteral("tabWidget_"));
    auto* tabLayout = new QHBoxLayout(tabWidget_);
    tabLayout->setSpacing(0);
    tabLayout->setContentsMargins(10, 9, 10, 9);
    tabGroupBtn_ = new QSkinTabButton(tabWidget_);
    tabGroupBtn_->setObjectName(QStringLiteral("tabGroupBtn_"));
    tabChatBtn_ = new QSkinTabButton(tabWidget_);
    tabChatBtn_->setObjectName(QStringLiteral("tabChatBtn_"));
    // The filter lets PaintTabButton replace the buttons' own painting. They must be checkable,
    // since the checked tab is what CurrentKind reads.
    for (QSkinTabButton* tab : { tabGroupBtn_, tabChatBtn_ }) {
        tab->setFixedHeight(30);
        tab->setMaximumWidth(180);
        tab->setCheckable(true);
        tab->setFocusPolicy(Qt::NoFocus);
        tab->installEventFilter(this);
        tabLayout->addWidget(tab);
    }
    viewGroup_ = new QButtonGroup(this);
    viewGroup_->setObjectName(QStringLiteral("viewButtonGroup_"));
    viewGroup_->setExclusive(true);
    // The button ids are the kinds themselves, so checkedId() and the id given to OnSelectView can
    // be compared with ChatRoomKind directly.
    viewGroup_->addButton(tabGroupBtn_, GroupFeedKind);
    viewGroup_->addButton(tabChatBtn_, ChatRoomKind);
    leftLayout->addWidget(tabWidget_);
    leftLayout->addWidget(makeLine(left, "line"));
    feedGroupList_ = new StorageFeedGroupListWidget(left);
    feedGroupList_->setObjectName(QStringLiteral("feedGroupList_"));
    feedGroupList_->setFrameShape(QFrame::NoFrame);
    // Both pickers start hidden; OnSelectView shows the one that belongs to the checked tab.
    feedGroupList_->hide();
    chatRoomList_ = new StorageChatRoomListWidget(left);
    chatRoomList_->setObjectName(QStringLiteral("chatRoomList_"));
    chatRoomList_->setFrameShape(QFrame::NoFrame);
    chatRoomList_->hide();
    // Both get the stretch, but only the visible one takes part in the layout, so it fills the
    // space between the two lines.
    leftLayout->addWidget(feedGroupList_, 1);
    leftLayout->addWidget(chatRoomList_, 1);
    leftLayout->addWidget(makeLine(left, "line_2"));

    usageInfoWidget_ = new QWidget(left);
    usageInfoWidget_->setObjectName(QStringLiteral("usageInfoWidget_"));
    usageInfoWidget_->setFixedHeight(40);
    usageInfoWidget_->setMaximumWidth(250);
    auto* usageLayout = new QVBoxLayout(usageInfoWidget_);
    usageLayout->setSpacing(3);
    usageLayout->setContentsMargins(10, 5, 10, 5);
    QFont small = font();
    small.setPointSizeF(AppFont::PointSize(8, true));
    QFont smallBold = small;
    smallBold.setBold(true);
    // Makes one line of title and right-aligned bold value. The pointers come in by reference, so
    // the call fills the members themselves.
    auto addRow = [&](QLabel*& title, QLabel*& value, const char* titleName, const char* valueName) {
        auto* row = new QHBoxLayout;
        title = new QLabel(usageInfoWidget_);
        title->setObjectName(QLatin1String(titleName));
        title->setFont(small);
        value = new QLabel(usageInfoWidget_);
        value->setObjectName(QLatin1String(valueName));
        value->setFont(smallBold);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row->addWidget(title);
        row->addStretch(1);
        row->addWidget(value);
        usageLayout->addLayout(row);
    };
    addRow(usageTitle_, usageLabel_, "label", "usageLabel_");
    addRow(availableTitle_, availableLabel_, "label_2", "availableLabel_");
    // Stays hidden until OnStorageUsageReply has numbers to show; editions and plans that do not
    // ask for the usage never show it.
    usageInfoWidget_->hide();
    leftLayout->addWidget(usageInfoWidget_);
    cloudButton_ = new QPushButton(left);
    cloudButton_->setObjectName(QStringLiteral("cloudButton_"));
    cloudButton_->setFixedHeight(40);
    cloudButton_->setFocusPolicy(Qt::NoFocus);
    cloudButton_->installEventFilter(this);
    const AppConfig* config = AppConfig::instance();
    // This button needs only useCloudDrive, while the save tool further down also needs
    // useDriveSave.
    cloudButton_->setVisible(config && config->useCloudDrive);
    leftLayout->addWidget(cloudButton_);

    auto* right = new QWidget(splitter_);
    right->setObjectName(QStringLiteral("layoutWidget1"));
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setObjectName(QStringLiteral("rightLayout_"));
    rightLayout->setSpacing(0);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    navigationBarWidget_ = new QWidget(right);
    navigationBarWidget_->setObjectName(QStringLiteral("navigationBarWidget_"));
    navigationBarWidget_->setFixedHeight(48);
    auto* navLayout = new QHBoxLayout(navigationBarWidget_);
    navLayout->setSpacing(0);
    navLayout->setContentsMargins(0, 0, 0, 0);
    navLayout->addStretch(1);
    cloudBtns_ = new QWidget(navigationBarWidget_);
    cloudBtns_->setObjectName(QStringLiteral("cloudBtns_"));
    cloudBtns_->setMinimumWidth(200);
    auto* cloudLayout = new QHBoxLayout(cloudBtns_);
    cloudLayout->setSpacing(20);
    const QString menuStrip = QStringLiteral("btn_file_menu.png");
    linkBtn_ = makeIconButton(cloudBtns_, "linkBtn_", menuStrip, 75);
    openBtn_ = makeIconButton(cloudBtns_, "openBtn_", menuStrip, 0);
    saveBtn_ = makeIconButton(cloudBtns_, "saveBtn_", menuStrip, 25);
    saveCloudBtn_ = makeIconButton(cloudBtns_, "saveCloudBtn_", menuStrip, 50);
    deleteBtn_ = makeIconButton(cloudBtns_, "deleteBtn_", menuStrip, 100);
    // This is the order on screen, which differs from the order of the rows in the strip.
    for (QSkinButton* b : { linkBtn_, openBtn_, saveBtn_, saveCloudBtn_, deleteBtn_ })
        cloudLayout->addWidget(b, 0, Qt::AlignRight);
    saveCloudBtn_->setVisible(driveEnabled());
    // The file tools appear only while something is selected; UpdateFileButtons shows and hides
    // them as a group.
    cloudBtns_->hide();
    filterBtns_ = new QWidget(navigationBarWidget_);
    filterBtns_->setObjectName(QStringLiteral("filterBtns_"));
    filterBtns_->setMinimumWidth(100);
    auto* filterLayout = new QHBoxLayout(filterBtns_);
    filterLayout->setSpacing(20);
    const QString filterStrip = QStringLiteral("btn_filter_view.png");
    filterBtn_ = makeIconButton(filterBtns_, "filterBtn_", filterStrip, 0);
    // Row 50 is the picture for list mode; OnViewModeChanged swaps it for row 25 in icon mode.
    viewModeBtn_ = makeIconButton(filterBtns_, "viewModeBtn_", filterStrip, 50);
    viewModeBtn_->setCheckable(true);
    filterLayout->addWidget(filterBtn_, 0, Qt::AlignRight);
    filterLayout->addWidget(viewModeBtn_, 0, Qt::AlignRight);
    navLayout->addWidget(cloudBtns_, 0, Qt::AlignRight);
    navLayout->addWidget(filterBtns_, 0, Qt::AlignRight);
    rightLayout->addWidget(navigationBarWidget_);

    fileViewWidget_ = new QWidget(right);
    fileViewWidget_->setObjectName(QStringLiteral("fileViewWidget_"));
    auto* fileLayout = new QVBoxLayout(fileViewWidget_);
    fileLayout->setSpacing(0);
    // The top margin of one pixel keeps the header off the line that eventFilter draws along the
    // upper edge of fileViewWidget_.
    fileLayout->setContentsMargins(0, 1, 0, 0);
    fileListHeader_ = new StorageFileListHeaderView(fileViewWidget_);
    fileListHeader_->setObjectName(QStringLiteral("fileListHeader_"));
    fileListHeader_->setFixedHeight(40);
    fileListHeader_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fileList_ = new StorageFileListView(fileViewWidget_);
    fileList_->setObjectName(QStringLiteral("fileList_"));
    fileList_->setFrameShape(QFrame::NoFrame);
    fileLayout->addWidget(fileListHeader_);
    fileLayout->addWidget(fileList_, 1);
    fileLayout->addWidget(makeLine(fileViewWidget_, "line_3"));
    rightLayout->addWidget(fileViewWidget_, 1);
    infoWidget_ = new QWidget(right);
    infoWidget_->setObjectName(QStringLiteral("infoWidget_"));
    infoWidget_->setFixedHeight(40);
    infoWidget_->setStyleSheet(QStringLiteral("background: white; color: black;"));
    auto* infoLayout = new QHBoxLayout(infoWidget_);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    selInfoWidget_ = new QWidget(infoWidget_);
    selInfoWidget_->setObjectName(QStringLiteral("selInfoWidget_"));
    infoLayout->addWidget(selInfoWidget_);
    rightLayout->addWidget(infoWidget_);

    // When the window grows, the right pane takes the added width and the left one keeps its own.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 100);
    // These widgets are painted by eventFilter. One that is added here gets at least the white
    // background there.
    for (QWidget* w : { titleWidget_, tabWidget_, fileViewWidget_, cloudBtns_, filterBtns_,
                        navigationBarWidget_, selInfoWidget_ })
        w->installEventFilter(this);
}

// Builds the filter menu and the file menu. The slots hang on the actions' triggered signal, which
// setChecked does not send, so RestoreSettings and SetSortChecks can set the marks without
// starting a listing.
void StorageFileView::SetupMenus()
{
    filterMenu_ = new QMenu(this);
    onlyMineAction_ = filterMenu_->addAction(tr("My File Only"), this, &StorageFileView::OnFilterOnlyMyFiles);
    onlyMineAction_->setCheckable(true);
    filterMenu_->addSeparator();
    // A QActionGroup is exclusive by default, so one of the three types is marked at a time. The
    // action for the user's own files stays outside the group and combines with whichever type is
    // chosen.
    auto* types = new QActionGroup(this);
    allFilesAction_ = filterMenu_->addAction(tr("All Files"), this, &StorageFileView::OnFilterAllFiles);
    onlyMediaAction_ = filterMenu_->addAction(tr("Only Media"), this, &StorageFileView::OnFilterOnlyMedia);
    onlyNormalAction_
        = filterMenu_->addAction(tr("Only Normal Files"), this, &StorageFileView::OnFilterOnlyNormalFiles);
    for (QAction* a : { allFilesAction_, onlyMediaAction_, onlyNormalAction_ }) {
        a->setCheckable(true);
        types->addAction(a);
    }
    filterMenu_->addSeparator();
    auto* fields = new QActionGroup(this);
    sortNameAction_ = filterMenu_->addAction(tr("Sort by Name"), this, &StorageFileView::OnSortName);
    sortDateAction_ = filterMenu_->addAction(tr("Sort by Date"), this, &StorageFileView::OnSortDate);
    for (QAction* a : { sortNameAction_, sortDateAction_ }) {
        a->setCheckable(true);
        fields->addAction(a);
    }
    filterMenu_->addSeparator();
    auto* orders = new QActionGroup(this);
    ascendingAction_
        = filterMenu_->addAction(tr("Ascending Order"), this, &StorageFileView::OnAscendingOrder);
    descendingAction_
        = filterMenu_->addAction(tr("Descending Order"), this, &StorageFileView::OnDescendingOrder);
    for (QAction* a : { ascendingAction_, descendingAction_ }) {
        a->setCheckable(true);
        orders->addAction(a);
    }
    // Hiding the menu is reported however it is closed, with or without a choice.
    connect(filterMenu_, &QMenu::aboutToHide, this, &StorageFileView::OnFilterMenuHide);

    fileMenu_ = new QMenu(this);
    copyAction_
        = fileMenu_->addAction(tr("Copy Feed number to clipboard"), this, &StorageFileView::OnFeedCopy);
    gotoAction_ = fileMenu_->addAction(tr("Goto Feed"), this, &StorageFileView::OnLinkOpen);
    openAction_ = fileMenu_->addAction(tr("Open"), this, &StorageFileView::OnFileOpen);
    downloadAction_ = fileMenu_->addAction(tr("Download"), this, &StorageFileView::OnFileSave);
    // Without the drive the action is not made, so code that touches saveCloudAction_ has to test
    // it first, as RetranslateTexts and UpdateFileButtons do.
    if (driveEnabled())
        saveCloudAction_
            = fileMenu_->addAction(tr("Save to Drive"), this, &StorageFileView::OnFileSaveToCloud);
    deleteAction_ = fileMenu_->addAction(tr("Delete file"), this, &StorageFileView::OnDeleteFile);
    deleteAction_->setVisible(ConfiguredEdition() == 4);
}

// Joins the header, the list and the model. The name column stretches and the others are fixed: at
// scale 1 they take 150 + 200 + 100 = 450 pixels, so a header 800 wide leaves 350 for the name.
void StorageFileView::SetupHeader()
{
    // Must come first: the sections exist only once the model has given its columns, and the sizes
    // below address them by number.
    fileListHeader_->setModel(model_);
    fileListHeader_->setSectionResizeMode(QHeaderView::Fixed);
    fileListHeader_->setSectionResizeMode(0, QHeaderView::Stretch);
    fileListHeader_->setMinimumSectionSize(DpiScaled(100));
    fileListHeader_->resizeSection(1, DpiScaled(150));
    fileListHeader_->resizeSection(2, DpiScaled(200));
    fileListHeader_->resizeSection(3, DpiScaled(100));
    // Being in sortStates is what makes a column sortable. Only name (0) and date (2) are;
    // OnHeaderSectionClicked ignores the others, and RestoreSettings does not accept them as a
    // stored sort.
    fileListHeader_->sortStates.insert(0, QSkinHeaderView::NoSort);
    fileListHeader_->sortStates.insert(2, QSkinHeaderView::NoSort);
    fileList_->headerView = fileListHeader_;
    fileList_->setModel(model_);
}

// Sets the texts in the current language. The title is reset to the bare name, so the callers that
// run once a team is known add the team's name again afterwards.
void StorageFileView::RetranslateTexts()
{
    setWindowTitle(tr("VoruDaz"));
    tabGroupBtn_->setText(tr("GroupFeed"));
    tabChatBtn_->setText(tr("Conversation"));
    usageTitle_->setText(tr("My usage"));
    availableTitle_->setText(tr("Available"));
    // The text follows what OnCloudButtonClicked does: edition 3 opens a folder, the others a web
    // page.
    cloudButton_->setText(ConfiguredEdition() == 3 ? tr("Open DOVRA folder") : tr("Drive Link"));
    model_->RetranslateHeaders();
    searchEdit_->guideText = ConfiguredEdition() == 1
        ? tr("You can select multiple files by holding down the Ctrl key.")
        : tr("File search");
    openBtn_->setToolTip(tr("Open"));
    saveBtn_->setToolTip(tr("Download"));
    saveCloudBtn_->setToolTip(tr("Save to Drive"));
    deleteBtn_->setToolTip(tr("Delete file"));
    filterBtn_->setToolTip(tr("Filter"));
    viewModeBtn_->setToolTip(tr("Change view mode"));
    // Depends on the open tab, so OnSelectView sets the same tip again when the tab changes.
    linkBtn_->setToolTip(CurrentKind() == ChatRoomKind ? tr("Goto Chat") : tr("Goto Feed"));
    openAction_->setText(tr("Open"));
    downloadAction_->setText(tr("Download"));
    if (saveCloudAction_)
        saveCloudAction_->setText(tr("Save to Drive"));
}

void StorageFileView::OnLanguageChanged()
{
    RetranslateTexts();
    // The tabs are measured by their texts and so come after the new texts are set.
    FitTabsToTexts();
    if (teamId_ != 0)
        setWindowTitle(windowTitle()
                       + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId_))));
    const AppConfig* config = AppConfig::instance();
    if (!config || !config->useCloudDrive)
        cloudButton_->hide();
}

// Presets the place to open; it takes effect at the first show, when LoadOnFirstShow chooses the
// tab by the room id. A team of 0 changes nothing. The group wins over the room: group 5 with room
// 7 sets only the group, and the feed tab opens. The last argument is not used.
void StorageFileView::SetLocation(qint64 team, qint64 group, qint64 room, const QString&)
{
    if (team == 0)
        return;
    teamId_ = team;
    feedGroupList_->teamId = quint64(team);
    chatRoomList_->teamId = quint64(team);
    if (group != 0)
        feedGroupList_->groupId = quint64(group);
    else if (room != 0)
        chatRoomList_->roomId = quint64(room);
}

// Before a tab is checked, checkedId() is -1, which counts as the feed kind here.
int StorageFileView::CurrentKind() const
{
    return viewGroup_->checkedId() == ChatRoomKind ? ChatRoomKind : GroupFeedKind;
}

// The save cursor doubles as the flag of a running drive copy: SaveFilesToDrive sets it before
// sending, and the reply or a failed send restores it.
bool StorageFileView::IsSaving() const
{
    return saveWait_->IsActive();
}

// Loads once in the window's life; showing it again after it was hidden keeps the list as it is.
// The flag is set before the loading, so a show event that arrives meanwhile does not load a
// second time.
void StorageFileView::showEvent(QShowEvent* event)
{
    if (!firstShown_) {
        firstShown_ = true;
        LoadOnFirstShow();
    }
    QDialog::showEvent(event);
}

void StorageFileView::LoadOnFirstShow()
{
    splitter_->setHandleWidth(DpiScaled(3));
    splitter_->setStyleSheet(QStringLiteral("QSplitter::handle{background-color: #DBDBDB;}"));
    SetSplitterStyle(splitter_);
    // The list takes its size first, so that the first page fills it; the
    // picker that the tab shows selects its place at once, which must ask
    // with the stored filters and sort, not before them.
    if (layout())
        layout()->activate();
    // Checking a tab calls OnSelectView, and that calls the handlers of the pickers, which return
    // while this flag is set. RestoreSettings ends in a request too, but RequestPage drops it
    // because ClearLocation has just set the location to 0. The one real listing follows after the
    // flag is cleared.
    restoring_ = true;
    if (chatRoomList_->roomId != 0)
        tabChatBtn_->setChecked(true);
    else
        tabGroupBtn_->setChecked(true);
    RestoreSettings();
    restoring_ = false;
    // Catches up on the selection the picker made while restoring_ held its handler back.
    if (CurrentKind() == ChatRoomKind)
        OnSelChangeChatRoom();
    else
        OnSelChangeGroupFeed();
    searchEdit_->setFocus();
    // Must follow the listing call above: that one runs ClearFiles, which cancels whatever is
    // pending on api_, and the usage request goes through api_ too.
    RequestStorageUsage();
    setWindowTitle(windowTitle()
                   + QStringLiteral(" [%0]").arg(TeamPool::instance()->GetTeamName(quint64(teamId_))));
    // Both sides are negative until a window has been closed in this run.
    if (lastSize_.width() >= 0 && lastSize_.height() >= 0)
        resize(lastSize_);
}

// Keeps the size for the next window. A maximised size is left out, or the next window would open
// as a normal one of that size.
void StorageFileView::closeEvent(QCloseEvent* event)
{
    if (!isMaximized())
        lastSize_ = size();
    QDialog::closeEvent(event);
}

// ---- location

void StorageFileView::OnSelectView(int id, bool checked)
{
    // The tab that was switched off reports itself as well; only the one switched on counts.
    if (!checked)
        return;
    // Drops the files and the place of the other tab before this tab's picker is asked for its
    // own.
    ClearLocation();
    const bool rooms = id == ChatRoomKind;
    feedGroupList_->setVisible(!rooms);
    chatRoomList_->setVisible(rooms);
    linkBtn_->setToolTip(rooms ? tr("Goto Chat") : tr("Goto Feed"));
    // A search text survives the change of tab and is run again for the new kind, as from
    // conversations to feed groups. Only without one does the picker's selection decide.
    if (searchEdit_->text().trimmed().isEmpty()) {
        if (rooms)
            OnSelChangeChatRoom();
        else
            OnSelChangeGroupFeed();
    } else {
        StartSearch();
    }
}

// Lists the files of the selected feed group, ending any search. Without a selection, or with ids
// of 0, the list stays as it was.
void StorageFileView::OnSelChangeGroupFeed()
{
    // LoadOnFirstShow calls again once the stored filters and sort are in place.
    if (restoring_)
        return;
    const QList<QListWidgetItem*> items = feedGroupList_->selectedItems();
    // The cast gives null for an item of another type, which then counts as no selection.
    const auto* item
        = items.isEmpty() ? nullptr : dynamic_cast<StorageFeedGroupListWidgetItem*>(items.first());
    if (!item)
        return;
    const feedgroups_info group = item->Group();
    if (group.team == 0 || group.feedgroup == 0)
        return;
    // RequestFiles chooses search or listing by this field, so a text left in it would search the
    // whole team instead of listing the group.
    searchEdit_->clear();
    fileList_->searchKeyword.clear();
    // Before the new ids are set: it cancels the requests of the previous group, so that a late
    // page of it is not added to this list.
    ClearFiles();
    model_->teamId = group.team;
    // At most one of the two ids is set, so the place stays unambiguous when the tab is read along
    // with it.
    model_->roomId = 0;
    model_->feedGroupId = group.feedgroup;
    RequestFirstPage();
    navigationBarWidget_->update();
}

// The counterpart of OnSelChangeGroupFeed for chat rooms, with the same order of steps: search
// cleared, old requests cancelled, ids set, first page asked for.
void StorageFileView::OnSelChangeChatRoom()
{
    if (restoring_)
        return;
    const QList<QListWidgetItem*> items = chatRoomList_->selectedItems();
    const auto* item
        = items.isEmpty() ? nullptr : dynamic_cast<StorageChatRoomListWidgetItem*>(items.first());
    if (!item)
        return;
    const room_info room = item->Room();
    if (room.team == 0 || room.room == 0)
        return;
    searchEdit_->clear();
    fileList_->searchKeyword.clear();
    ClearFiles();
    model_->teamId = room.team;
    model_->feedGroupId = 0;
    model_->roomId = room.room;
    RequestFirstPage();
    navigationBarWidget_->update();
}

void StorageFileView::OnCloudButtonClicked()
{
    if (ConfiguredEdition() == 3)
        OpenGroupwareFolder();
    else
        Header()->OpenMyPageWithSso(teamId_);
}

void StorageFileView::OpenGroupwareFolder()
{
    // The Tarvo edition keeps its shared files in the customer's groupware
    // folder, which its profile must allow.
    const DovraFolderResult result = OpenDovraFolder(Header()->MyProfileInfo(), tr("DovraDefaultPath"));
    // Opening the folder is success enough and says nothing; a missing permission is told apart
    // from the other failures, which point to the path in the preferences.
    if (result != DovraFolderResult::Opened)
        MsgBox::Information(this, applicationName(),
                            result == DovraFolderResult::NotAllowed
                                ? tr("You do not have permission.")
                                : tr("Failed to open dovra folder.\nIn Preferences Please check the path."),
                            QMessageBox::Ok);
}

// With files selected the first Escape clears the selection, and the next one closes the window.
void StorageFileView::OnEscapeKeyPressed()
{
    if (SelectedRows().isEmpty())
        close();
    else
        fileList_->clearSelection();
}

// Asks how much of the quota is used. Returns silently, with the usage panel left as it is, when
// there is no team, when the plan has no disk size, or when the edition does not show usage.
void StorageFileView::RequestStorageUsage()
{
    if (teamId_ == 0)
        return;
    if (TeamPool::instance()->GetTeamPlan(quint64(teamId_)).user_disk_size == 0)
        return;
    // Editions 0, 1, 4, 5, 6 and 8 ask; 2, 3 and 7, for example, do not.
    const int edition = ConfiguredEdition();
    if (edition != 0 && edition != 1 && edition != 4 && edition != 5 && edition != 6 && edition != 8)
        return;
    get_storage_Arg arg;
    arg.team = teamId_;
    api_->get_storage(arg, this, &StorageFileView::OnStorageUsageReply);
}

// Fills and shows the usage panel. A failed reply returns before anything changes, so figures from
// an earlier one stay.
void StorageFileView::OnStorageUsageReply(void* self, get_storage_Ret* reply)
{
    if (reply->result != 0)
        return;
    auto* view = static_cast<StorageFileView*>(self);
    // The quota comes from the team pool and not from the reply, which gives only the used size.
    const qint64 disk = TeamPool::instance()->GetTeamPlan(quint64(reply->arg.team)).user_disk_size;
    const qint64 used = reply->usesize;
    view->usageInfoWidget_->show();
    view->usageLabel_->setText(QStringLiteral("%0/%1").arg(FileSizeText(quint64(qMax<qint64>(0, used))),
                                                           FileSizeText(quint64(disk))));
    // The difference is taken only when it cannot be negative. With a quota of 10 and 12 in use,
    // 10 - 12 turned unsigned would become a huge size; this shows 0.
    view->availableLabel_->setText(disk >= used ? FileSizeText(quint64(disk - used)) : FileSizeText(0));
}

// ---- listing

void StorageFileView::RestoreSettings()
{
    // The configuration may be absent; the defaults are then list mode, no type filter, by date,
    // files of any owner, newest first.
    UserConfig* config = UserConfig::instance();
    const bool listMode = config ? config->GetFileViewListMode() : true;
    fileList_->SetViewMode(listMode ? QListView::ListMode : QListView::IconMode);
    fileType_ = config ? config->GetFileViewFilterFileType() : QString();
    if (fileType_ == QLatin1String("media"))
        onlyMediaAction_->setChecked(true);
    else if (fileType_ == QLatin1String("normal"))
        onlyNormalAction_->setChecked(true);
    else
        allFilesAction_->setChecked(true);
    sortField_ = config ? config->GetFileViewFilterOrderType(SortByDate) : SortByDate;
    // A stored column that cannot be sorted falls back to the date; a stored 1, the owner column,
    // is such a case.
    if (!fileListHeader_->sortStates.contains(sortField_))
        sortField_ = SortByDate;
    ownOnly_ = config ? config->GetFileViewFilterOwner(false) : false;
    onlyMineAction_->setChecked(ownOnly_);
    const int direction = config ? config->GetFileViewAscentType(Descending) : Descending;
    // The stored direction is the one to keep: the section is taken as the
    // current sort field with that state proposed.
    sortOrder_ = direction == Ascending ? Ascending : Descending;
    // Takes the path of a header click, which sets the menu marks and the header arrow. Since the
    // section equals sortField_, the direction passed is kept and not replaced by the column's
    // default.
    OnHeaderSectionClicked(sortField_, sortOrder_);
}

// Empties the list but keeps the place, the filters and the sort, so that a request can follow at
// once. Cancelling comes first, so that no page asked for under the old conditions is added to the
// emptied model. The cursor is restored here and not left to the reply of a cancelled request.
void StorageFileView::ClearFiles()
{
    api_->CancelAllRequests();
    listWait_->Restore();
    // A failure belongs to the listing just dropped; left set, it would keep SelectionText from
    // showing the count of the next one.
    listingFailed_ = false;
    model_->Clear();
    model_->ClearThumbnails();
}

// ClearFiles plus forgetting the place. After it RequestPage sends nothing unless there is a
// search text or a new id has been set.
void StorageFileView::ClearLocation()
{
    ClearFiles();
    model_->roomId = 0;
    model_->feedGroupId = 0;
    fileList_->displayState = StorageFileListView::NoPlace;
    fileList_->viewport()->update();
    navigationBarWidget_->update();
}

// Lists the same place again from the start, with the filters and sort as they are now.
void StorageFileView::Reload()
{
    ClearFiles();
    RequestFirstPage();
}

void StorageFileView::OnRefresh()
{
    Reload();
}

// The callers have emptied the model beforehand, by ClearFiles or ClearLocation, so the next page
// is the first. Only this path shows the loading state.
void StorageFileView::RequestFirstPage()
{
    RequestPage(false, true);
}

// Asks for the page after the last one, without the loading state, so the rows already there stay
// on view.
void StorageFileView::OnFileViewScrollEnd()
{
    RequestPage(false, false);
}

// Fills a gap in the visible rows, then tells the model which rows need pictures. Waiting for the
// scrolling to stop spares requests for rows that only flew past.
void StorageFileView::OnFileViewScrollStop()
{
    RequestPage(true, false);
    int first = 0;
    int count = 0;
    fileList_->VisibleRange(first, count);
    model_->SetVisibleRange(first, count, fileList_->viewport());
}

// Reaching the top asks for nothing; paging hangs on the end of the list and on the stop of
// scrolling.
void StorageFileView::OnFileViewScrollTop() { }

// Works out which rows to ask for and sends the request if there are any. With fill the list names
// the gap in its visible part, otherwise the page that comes next. A location of 0 is accepted
// only during a search, which needs no single place.
void StorageFileView::RequestPage(bool fill, bool showLoading)
{
    const qint64 location = CurrentKind() == ChatRoomKind ? model_->roomId : model_->feedGroupId;
    if (location == 0 && searchEdit_->text().trimmed().isEmpty())
        return;
    qint64 offset = model_->nextOffset;
    int count = 0;
    if (fill)
        fileList_->FillVisibleRange(kPageMaximum, offset, count);
    else
        fileList_->NextPageRange(kPageMaximum, offset, count);
    // The list leaves no count when there is nothing to ask for, and the displayed state then
    // stays untouched.
    if (count <= 0)
        return;
    if (showLoading) {
        fileList_->displayState = StorageFileListView::Loading;
        // repaint() draws at once, where update() would wait for the event loop; the loading state
        // so shows before the request is prepared.
        fileList_->viewport()->repaint();
    }
    RequestFiles(location, count, offset);
}

// Chooses one of four calls by the tab and by whether there is a search text. A search goes over
// the team and ignores location: "plan" typed under the conversation tab goes to
// get_room_files_search with team and query, and no room.
void StorageFileView::RequestFiles(qint64 location, int count, qint64 offset)
{
    // Set before sending and restored by OnListReply. If sending fails no reply comes, which is
    // why the end of this method restores it in that case.
    listWait_->Set();
    const QString query = searchEdit_->text().trimmed();
    const int pageSize = qMin(count, kPageMaximum);
    const QString order = orderText(sortField_);
    // 1 stands for descending; ApplyFilePage reads the same number back from the reply.
    const int reverse = sortOrder_ == Descending ? 1 : 0;
    const int own = ownOnly_ ? 1 : 0;
    bool sent = false;
    if (CurrentKind() == ChatRoomKind) {
        if (!query.isEmpty()) {
            get_room_files_search_Arg arg;
            arg.team = teamId_;
            arg.pageSize = pageSize;
            arg.start = offset;
            arg.query = query;
            arg.type = fileType_;
            arg.order = order;
            arg.reverse = reverse;
            arg.own = own;
            sent = api_->get_room_files_search(arg, this,
                                               &StorageFileView::OnListReply<get_room_files_search_Ret>);
        } else {
            get_room_files_Arg arg;
            arg.room = location;
            arg.pageSize = pageSize;
            arg.start = offset;
            arg.type = fileType_;
            arg.order = order;
            arg.reverse = reverse;
            arg.own = own;
            sent = api_->get_room_files(arg, this, &StorageFileView::OnListReply<get_room_files_Ret>);
        }
    } else if (!query.isEmpty()) {
        get_feedgroup_files_search_Arg arg;
        arg.team = teamId_;
        arg.pageSize = pageSize;
        arg.start = offset;
        arg.query = query;
        arg.type = fileType_;
        arg.order = order;
        arg.reverse = reverse;
        arg.own = own;
        sent = api_->get_feedgroup_files_search(
            arg, this, &StorageFileView::OnListReply<get_feedgroup_files_search_Ret>);
    } else {
        get_feedgroup_files_Arg arg;
        arg.feedgroup = location;
        arg.pageSize = pageSize;
        arg.start = offset;
        arg.type = fileType_;
        arg.order = order;
        arg.reverse = reverse;
        arg.own = own;
        arg.replies = 1;
        sent = api_->get_feedgroup_files(arg, this, &StorageFileView::OnListReply<get_feedgroup_files_Ret>);
    }
    if (!sent)
        listWait_->Restore();
}

// One body for the four listing replies, which are different types with the same fields. It hands
// on the order and direction the request was made with, not the current ones, so that
// ApplyFilePage can compare the two.
template<class Ret> void StorageFileView::OnListReply(void* self, Ret* reply)
{
    auto* view = static_cast<StorageFileView*>(self);
    view->listWait_->Restore();
    view->ApplyFilePage(reply->result, reply->arg.reverse, reply->arg.order, reply->arg.start, reply->cnt,
                        reply->files);
}

// Adds a page to the list if it still fits the sort. A page asked for as "created" with reverse 1
// is left out once the user has switched to ascending, since its rows would be out of order among
// the others.
void StorageFileView::ApplyFilePage(int result, int reverse, const QString& order, qint64 offset, int total,
                                    QVector<file_info>& files)
{
    // A failed page is said so; the rows that came before stay.
    listingFailed_ = result != 0;
    // Set on failure and emptied by the next good page, so an old message does not stay behind.
    fileList_->failureText = listingFailed_ ? tr("The file list could not be loaded.") : QString();
    const int code = orderCode(order);
    const int direction = reverse == 1 ? Descending : Ascending;
    int added = 0;
    if (!listingFailed_ && !files.isEmpty() && code == sortField_ && direction == sortOrder_)
        added = model_->AppendFiles(int(offset), files, total);
    // Goes by the rows the model holds, not by this page: after a failed later page the earlier
    // rows are still shown as files.
    fileList_->displayState
        = model_->rowCount() > 0 ? StorageFileListView::Files : StorageFileListView::Empty;
    fileList_->viewport()->update();
    selInfoWidget_->update();
    // Only new rows call for another round; a page made up of duplicates adds 0 and leaves the
    // timer alone.
    if (added > 0)
        fileList_->StartScrollTimer();
}

// Opens the menu under the button, with its left edge 150 scaled pixels left of the button's right
// edge. For a button 24 wide at scale 1 that is x = 24 - 150 = -126.
void StorageFileView::OnFilterBtnClicked()
{
    const QPoint at
        = filterBtn_->mapToGlobal(QPoint(filterBtn_->width() - DpiScaled(150), filterBtn_->height()));
    filterMenu_->popup(at);
}

void StorageFileView::OnFilterMenuHide()
{
    filterBtn_->update();
}

// The field is the truth and the mark is set from it, so the two agree after every click. As in
// the other filter slots, the choice is stored before the list is read again.
void StorageFileView::OnFilterOnlyMyFiles()
{
    ownOnly_ = !ownOnly_;
    onlyMineAction_->setChecked(ownOnly_);
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewFilterOwner(ownOnly_);
    Reload();
}

void StorageFileView::OnFilterAllFiles()
{
    // An empty type is what RestoreSettings turns back into the All Files mark.
    fileType_.clear();
    allFilesAction_->setChecked(true);
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewFilterFileType(fileType_);
    Reload();
}

void StorageFileView::OnFilterOnlyMedia()
{
    // The same word is sent to the service and stored in the settings, where RestoreSettings looks
    // for exactly this spelling.
    fileType_ = QStringLiteral("media");
    onlyMediaAction_->setChecked(true);
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewFilterFileType(fileType_);
    Reload();
}

void StorageFileView::OnFilterOnlyNormalFiles()
{
    // Stored and sent as it stands, like "media"; RestoreSettings compares with this word too.
    fileType_ = QStringLiteral("normal");
    onlyNormalAction_->setChecked(true);
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewFilterFileType(fileType_);
    Reload();
}

// Brings the menu marks and the header arrow into line with sortField_ and sortOrder_. It has to
// run after a change of either, or menu and header would show different sorts.
void StorageFileView::SetSortChecks()
{
    (sortField_ == SortByName ? sortNameAction_ : sortDateAction_)->setChecked(true);
    (sortOrder_ == Ascending ? ascendingAction_ : descendingAction_)->setChecked(true);
    fileListHeader_->SetSortState(
        sortField_, sortOrder_ == Ascending ? QSkinHeaderView::Ascending : QSkinHeaderView::Descending);
    fileListHeader_->doItemsLayout();
}

// Choosing the field in the menu keeps the direction, unlike a click on another column. From date
// descending this gives name descending, while a click on the name column gives name ascending.
void StorageFileView::OnSortName()
{
    sortField_ = SortByName;
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewFilterOrderType(sortField_);
    SetSortChecks();
    Reload();
}

// Works like OnSortName: the field changes and the direction stays.
void StorageFileView::OnSortDate()
{
    sortField_ = SortByDate;
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewFilterOrderType(sortField_);
    SetSortChecks();
    Reload();
}

// Turns the direction and keeps the field, even when this direction is set already; the list is
// then simply read again.
void StorageFileView::OnAscendingOrder()
{
    sortOrder_ = Ascending;
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewAscentType(sortOrder_);
    SetSortChecks();
    Reload();
}

void StorageFileView::OnDescendingOrder()
{
    sortOrder_ = Descending;
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewAscentType(sortOrder_);
    SetSortChecks();
    Reload();
}

// Sorts by a clicked column. A click on the current column takes the direction proposed in state;
// a click on another ignores it and starts with the column's default, ascending for names and
// descending for dates. RestoreSettings relies on the first rule to keep the stored direction.
void StorageFileView::OnHeaderSectionClicked(int section, int state)
{
    // Owner and size have no sort state, so a click on them leaves list and settings as they are.
    if (!fileListHeader_->sortStates.contains(section))
        return;
    int direction;
    if (section == sortField_)
        direction = state == Ascending ? Ascending : Descending;
    else
        direction = section == SortByName ? Ascending : Descending;
    sortField_ = section;
    sortOrder_ = direction;
    if (UserConfig* config = UserConfig::instance()) {
        config->SetFileViewFilterOrderType(sortField_);
        config->SetFileViewAscentType(sortOrder_);
    }
    // The steps of Reload, with the marks and the arrow set in between, so that they are right
    // before the new page is asked for.
    ClearFiles();
    SetSortChecks();
    RequestFirstPage();
}

// Only switches the mode. Storing it and changing the button's picture is left to
// OnViewModeChanged, which the list's signal calls.
void StorageFileView::OnClickViewModeBtn()
{
    fileList_->SetViewMode(fileList_->viewMode() == QListView::ListMode ? QListView::IconMode
                                                                        : QListView::ListMode);
    fileList_->setFocus();
}

void StorageFileView::OnViewModeChanged()
{
    const bool listMode = fileList_->viewMode() == QListView::ListMode;
    if (UserConfig* config = UserConfig::instance())
        config->SetFileViewListMode(listMode);
    // The rows of the strip: 50 in list mode, 25 in icon mode.
    viewModeBtn_->SetSkinPixmap(
        ResourcePixmap(QStringLiteral("btn_filter_view.png"), QRect(0, listMode ? 50 : 25, 99, 24)), false);
    viewModeBtn_->update();
}

// Runs the search on Enter. A blank field does nothing, so the current listing stays instead of
// being emptied.
void StorageFileView::OnSearchButtonClicked()
{
    if (searchEdit_->text().trimmed().isEmpty())
        return;
    ClearLocation();
    StartSearch();
}

// Starts a search over the team with the text in the field. The caller must have run
// ClearLocation, since this method neither empties the model nor cancels a running listing.
void StorageFileView::StartSearch()
{
    {
        // The pickers lose their selection without signals, so their handlers are not called while
        // the search is being set up. The inner block ends the silence before anything is
        // requested.
        const QSignalBlocker groups(feedGroupList_);
        const QSignalBlocker rooms(chatRoomList_);
        feedGroupList_->clearSelection();
        chatRoomList_->clearSelection();
    }
    const QString text = searchEdit_->text().trimmed();
    if (teamId_ == 0 || text.isEmpty()) {
        fileList_->searchKeyword.clear();
        return;
    }
    // The text is trimmed by now, so " a " is refused like "a", while "ab" is searched. The
    // keyword is cleared as well, so the bar does not announce results that were not asked for.
    if (text.size() == 1) {
        fileList_->searchKeyword.clear();
        MsgBox::Information(this, applicationName(), tr("One character searches are not supported."),
                            QMessageBox::Ok);
        return;
    }
    // Besides the list, two painters read this keyword: PaintNavigationBar writes the search
    // heading for it, and PaintSelectionInfo shows where a found file lies.
    fileList_->searchKeyword = text;
    model_->teamId = teamId_;
    RequestFirstPage();
    navigationBarWidget_->update();
}

// ---- actions

QModelIndexList StorageFileView::SelectedRows() const
{
    // One index in column 0 for each selected row, so the size of the result is the number of
    // files and not of cells.
    QModelIndexList rows
        = fileList_->selectionModel() ? fileList_->selectionModel()->selectedRows(0) : QModelIndexList();
    return rows;
}

void StorageFileView::OnFileSelectionChanged()
{
    UpdateFileButtons();
}

// Sets which file tools can be used with the selection. Going to the post or chat needs exactly
// one row, opening needs one that is not deleted, and saving takes several but no deleted one
// among them. It must also run when rows change without a change of selection, as after a
// deletion.
void StorageFileView::UpdateFileButtons()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.isEmpty()) {
        cloudBtns_->hide();
        selInfoWidget_->update();
        return;
    }
    cloudBtns_->show();
    const bool ok = !model_->HasDeletedFile(rows);
    const bool one = rows.size() == 1;
    linkBtn_->setEnabled(one);
    gotoAction_->setEnabled(one);
    openBtn_->setEnabled(one && ok);
    openAction_->setEnabled(one && ok);
    saveBtn_->setEnabled(ok);
    downloadAction_->setEnabled(ok);
    saveCloudBtn_->setEnabled(ok);
    if (saveCloudAction_)
        saveCloudAction_->setEnabled(ok);
    // Only files in feed groups have a post number worth copying.
    copyAction_->setVisible(one && CurrentKind() == GroupFeedKind);
    const bool deleting = ConfiguredEdition() == 4 && CurrentKind() == ChatRoomKind;
    deleteBtn_->setVisible(deleting);
    deleteAction_->setVisible(deleting);
    if (deleting) {
        // Deleting needs the user to own the whole selection: one file of somebody else among
        // three disables it.
        bool mine = ok;
        for (const QModelIndex& row : rows)
            mine = mine && Header()->IsMyUserId(model_->FileAt(row).owner);
        deleteBtn_->setEnabled(mine);
        deleteAction_->setEnabled(mine);
    }
    selInfoWidget_->update();
}

void StorageFileView::OnFileViewContextMenu(QPoint globalPos)
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() == 1) {
        if (CurrentKind() == ChatRoomKind) {
            gotoAction_->setText(tr("Goto Chat"));
        } else {
            // Shows the number itself in the entry, such as "Copy Feed number to clipboard (#123)"
            // for feed 123.
            copyAction_->setText(
                QStringLiteral("%0 (%1)").arg(tr("Copy Feed number to clipboard"),
                                              QStringLiteral("#%0").arg(model_->FileAt(rows.first()).feed)));
            gotoAction_->setText(tr("Goto Feed"));
        }
    }
    fileMenu_->popup(globalPos);
}

// Goes to where the file was posted. The feed is tried first; a file with feed 0, room 7 and msg
// 42 opens room 7 with that message, and one with neither id does nothing.
void StorageFileView::OnLinkOpen()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    const file_info file = model_->FileAt(rows.first());
    if (file.feed != 0)
        Header()->ShowFeedPage(file.feed, file.reply, false);
    else if (file.room != 0)
        Header()->OpenChatRoom(teamId_, file.room, file.msg);
}

void StorageFileView::OnFeedCopy()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    QApplication::clipboard()->setText(QStringLiteral("#%0").arg(model_->FileAt(rows.first()).feed));
    Header()->ShowTrayMessage(tr("Notice"), tr("Feed post number was copied."));
}

// Tells the user that nothing is selected and returns true, so that the caller stops; false means
// there are rows to work on.
bool StorageFileView::ShowNoSelection(const QModelIndexList& rows)
{
    if (!rows.isEmpty())
        return false;
    MsgBox::Information(this, applicationName(), tr("There is no selected item."), QMessageBox::Ok);
    return true;
}

// Opening is a download with a flag set: the file is fetched to a chosen folder and opened from
// there. It takes a single file only.
void StorageFileView::OnFileOpen()
{
    const QModelIndexList rows = SelectedRows();
    if (rows.size() != 1)
        return;
    DownloadFiles(rows, model_->teamId, true);
    Header()->GAnalyticsSendEvent(QStringLiteral("06_SharedFiles"), QStringLiteral("0601_Open"),
                                  QStringLiteral("060102_Open_OtherApp"));
}

void StorageFileView::OnFileSave()
{
    const QModelIndexList rows = SelectedRows();
    if (ShowNoSelection(rows))
        return;
    DownloadFiles(rows, model_->teamId, false);
    Header()->GAnalyticsSendEvent(QStringLiteral("06_SharedFiles"), QStringLiteral("0601_Open"),
                                  QStringLiteral("060201_Save_Local"));
}

// Copies within the service: only ids are sent, and nothing is downloaded to this computer.
void StorageFileView::OnFileSaveToCloud()
{
    const QModelIndexList rows = SelectedRows();
    if (ShowNoSelection(rows))
        return;
    SaveFilesToDrive(rows);
    Header()->GAnalyticsSendEvent(QStringLiteral("06_SharedFiles"), QStringLiteral("0601_Open"),
                                  QStringLiteral("060202_Save_Cloud"));
}

// Shows a file in the viewer, on double click or Enter. With several rows selected nothing
// happens, as it would be unclear which file is meant.
void StorageFileView::OnRunFile(const QModelIndex& index)
{
    if (SelectedRows().size() != 1 || !index.isValid())
        return;
    // One viewer at a time for this window: the previous one goes before the next is made.
    if (viewer_)
        viewer_->close();
    StorageViewerQuery query;
    query.type = fileType_;
    query.order = sortField_ == SortByName ? QStringLiteral("name") : QString();
    query.reverse = sortOrder_ == Descending ? 1 : 0;
    query.own = ownOnly_ ? 1 : 0;
    query.search = searchEdit_->text().trimmed();
    // Without a parent the viewer is a window of its own, and it deletes itself on closing.
    auto* viewer = new StorageImageViewer(nullptr);
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer_ = viewer;
    const QString place = CurrentKind() == ChatRoomKind ? chatRoomList_->SelectedRoomTitle()
                                                        : feedGroupList_->SelectedGroupName();
    // Files() gives a copy of the list, so the viewer keeps its files when this window lists
    // another place. The query repeats the filters and the sort the list was made with.
    viewer->SetFiles(model_->teamId, query, model_->Files(), model_->FileAt(index), place);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    Header()->GAnalyticsSendScreen(QStringLiteral("FileViewer"),
                                   QVariantMap { { QStringLiteral("cd1"), QString::number(model_->teamId) } });
    Header()->GAnalyticsSendEvent(QStringLiteral("06_SharedFiles"), QStringLiteral("0601_Open"),
                                  QStringLiteral("060101_Files_View"));
}

// Downloads the files of the rows through a dialog of its own. Records that do not stand for a
// file are passed over without a message.
void StorageFileView::DownloadFiles(const QModelIndexList& rows, qint64 team, bool open)
{
    DownloadRequest request;
    request.team = team;
    request.openAfterDownload = open;
    for (const QModelIndex& row : rows) {
        const file_info file = model_->FileAt(row);
        if (usable(file))
            request.pending.append(file);
    }
    QString folder;
    // If no folder is chosen it ends here, before the download dialog exists, so nothing has to be
    // cleaned up.
    if (!SelectDownloadDirectory(this, request, &folder))
        return;
    auto* dialog = new FileDownloadDlg(nullptr);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Over this window: after the folder dialog none may be active.
    SetAskedFrom(dialog, this);
    Header()->OnClose(dialog, [dialog] { dialog->close(); });
    dialog->SetRequest(request);
    // If the dialog cannot use the folder it is closed without having been shown; with
    // WA_DeleteOnClose that also frees it.
    if (dialog->SetTargetFolder(folder))
        dialog->show();
    else
        dialog->close();
}

// Sorts the files into the nested form the request wants: messages by room, or file ids by feed
// group and post. For a and b of feed 5 and c of its reply 2, all in group 9, the result is group
// 9 with { 5, 0, [a, b] } and { 5, 2, [c] }. Returns false when no file could be used, and arg
// then gets nothing.
bool StorageFileView::BuildDriveRequest(int kind, const QVector<file_info>& files,
                                        post_storage_files_Arg* arg)
{
    bool any = false;
    for (const file_info& file : files) {
        if (file.owner == -1 || file.id.isEmpty())
            continue;
        any = true;
        if (kind == ChatRoomKind) {
            // In rooms a file is named by its message, not by its id: messages 1 and 2 of room 7
            // become one entry { 7, [1, 2] }.
            auto room = std::find_if(arg->rooms.begin(), arg->rooms.end(),
                                     [&](const storage_room_ref_info& r) { return r.room == file.room; });
            if (room == arg->rooms.end())
                arg->rooms.append(storage_room_ref_info { file.room, { file.msg } });
            else
                room->msgs.append(file.msg);
            continue;
        }
        // The iterator points into arg->groups and is good only until the next append there; the
        // branch that appends leaves the round at once.
        auto group = std::find_if(arg->groups.begin(), arg->groups.end(),
                                  [&](const storage_group_ref_info& g) { return g.group == file.feedgroup; });
        const storage_feed_ref_info own { file.feed, file.reply, { file.id } };
        if (group == arg->groups.end()) {
            arg->groups.append(storage_group_ref_info { file.feedgroup, { own } });
            continue;
        }
        // Files of one post go together; each reply's file stands alone.
        if (file.reply != 0) {
            group->feeds.append(own);
            continue;
        }
        auto post
            = std::find_if(group->feeds.begin(), group->feeds.end(), [&](const storage_feed_ref_info& f) {
                  // The test of reply keeps a file of the post itself out of an entry made for one
                  // of its replies, which has the same feed number.
                  return f.feed == file.feed && f.reply == 0;
              });
        if (post == group->feeds.end())
            group->feeds.append(own);
        else
            post->ids.append(file.id);
    }
    return any;
}

// Sends the selection to the drive. While an earlier copy is on its way the call is ignored, so
// one copy runs at a time.
void StorageFileView::SaveFilesToDrive(const QModelIndexList& rows)
{
    if (saveWait_->IsActive())
        return;
    QVector<file_info> files;
    for (const QModelIndex& row : rows)
        files.append(model_->FileAt(row));
    post_storage_files_Arg arg;
    arg.team = model_->teamId;
    // Nothing left to copy is no request, and never reported as saved.
    if (!BuildDriveRequest(CurrentKind(), files, &arg)) {
        MsgBox::Information(this, applicationName(), tr("There is no selected item."), QMessageBox::Ok);
        return;
    }
    // Set before sending, because it also serves as the flag that IsSaving and the test above
    // read. If sending fails, no reply will restore it, so the branch below does.
    saveWait_->Set();
    if (!saveApi_->post_storage_files(arg, this, &StorageFileView::OnSaveToDriveReply)) {
        saveWait_->Restore();
        MsgBox::Information(this, applicationName(), tr("unknown error."), QMessageBox::Ok);
    }
}

void StorageFileView::OnSaveToDriveReply(void* self, post_storage_files_Ret* reply)
{
    auto* view = static_cast<StorageFileView*>(self);
    // Before the message boxes: they wait for the user, and the cursor would otherwise stay, with
    // IsSaving still reporting a copy that has ended.
    view->saveWait_->Restore();
    const QString drive = tr("My Drive");
    switch (reply->result) {
    case 0:
        MsgBox::InformationWithIcon(view, applicationName(), tr("It was saved to %0.").arg(drive),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
        break;
    // This result ends without any message, neither success nor failure.
    case 6:
        break;
    case 9:
        MsgBox::Information(view, applicationName(),
                            tr("You can not save due to insufficient %0 space.").arg(drive), QMessageBox::Ok);
        break;
    case 406:
        MsgBox::Information(view, applicationName(),
                            tr("The original file has expired and cannot be loaded."), QMessageBox::Ok);
        break;
    default:
        MsgBox::Information(view, applicationName(), tr("It failed to save it to %0.").arg(drive),
                            QMessageBox::Ok);
        break;
    }
}

// Starts a deletion in two steps: the files are moved to the trash here, and OnTrashReply then
// empties the trash. The user is asked first, with the number of files that have an id.
void StorageFileView::OnDeleteFile()
{
    const QModelIndexList rows = SelectedRows();
    QList<QString> ids;
    for (const QModelIndex& row : rows) {
        const file_info file = model_->FileAt(row);
        if (!file.id.isEmpty())
            ids.append(file.id);
    }
    if (ids.isEmpty()) {
        MsgBox::Information(this, applicationName(), tr("There is no selected item."), QMessageBox::Ok);
        return;
    }
    if (MsgBox::Question(this, tr("Notice"), tr("Do you delete %0 files?").arg(ids.size()))
        != QMessageBox::Yes)
        return;
    post_storage_trash_Arg arg;
    arg.team = teamId_;
    arg.ids = ids;
    listWait_->Set();
    // The list is locked until an answer comes, so every way out has to unlock it again: the
    // failed send below and both reply handlers.
    fileList_->setEnabled(false);
    if (!trashApi_->post_storage_trash(arg, this, &StorageFileView::OnTrashReply)) {
        listWait_->Restore();
        fileList_->setEnabled(true);
        MsgBox::Information(this, applicationName(), tr("It failed to delete files."), QMessageBox::Ok);
    }
}

// Ends the first step of a deletion and starts the second. The lock and the cursor are lifted
// first, so that the early return on failure leaves the window usable.
void StorageFileView::OnTrashReply(void* self, post_storage_trash_Ret* reply)
{
    auto* view = static_cast<StorageFileView*>(self);
    view->listWait_->Restore();
    view->fileList_->setEnabled(true);
    // Only a move that was made empties the trash: a refusal (403 among
    // them) is a failure, and what else is in the trash stays there.
    if (reply->result != 0) {
        MsgBox::Information(view, applicationName(), tr("It failed to delete files."), QMessageBox::Ok);
        return;
    }
    // The second request names only the team, so the ids are kept here for OnTrashDeleteReply to
    // find the rows by.
    view->trashedIds_ = reply->arg.ids;
    delete_storage_trash_Arg arg;
    arg.team = reply->arg.team;
    if (view->trashApi_->delete_storage_trash(arg, view, &StorageFileView::OnTrashDeleteReply)) {
        // Locks the list again for the second step, but only if the request went out, since
        // otherwise no reply would unlock it.
        view->listWait_->Set();
        view->fileList_->setEnabled(false);
    }
}

void StorageFileView::OnTrashDeleteReply(void* self, delete_storage_trash_Ret* reply)
{
    auto* view = static_cast<StorageFileView*>(self);
    view->listWait_->Restore();
    view->fileList_->setEnabled(true);
    if (reply->result != 0) {
        MsgBox::Information(view, applicationName(), tr("It failed to delete files."), QMessageBox::Ok);
        return;
    }
    // The files sent, whatever the selection is by now.
    for (int row = 0; row < view->model_->rowCount(); ++row) {
        // The rows are found by id, because the list may have changed since the request. If a and
        // b were sent and only b is still listed, b alone is marked.
        if (view->trashedIds_.contains(view->model_->FileAt(row).id))
            view->model_->MarkFileDeleted(view->model_->index(row, 0));
    }
    view->trashedIds_.clear();
    view->fileList_->viewport()->update();
    // The deletion changes the used space, so the figures are asked for again.
    view->RequestStorageUsage();
    // The selection has not changed, so no signal does this: rows just marked as deleted must lose
    // their open and save tools.
    view->UpdateFileButtons();
}

// ---- painting

QString StorageFileView::SelectionText() const
{
    // The failure stands in this line only while rows are shown; with an empty list the list
    // itself has the message in failureText.
    if (listingFailed_ && model_->rowCount() > 0)
        return tr("The file list could not be loaded.");
    // The count goes in twice: to tr() to choose the plural form, and to arg() to fill in the
    // number.
    return tr("%0 item selected", nullptr, int(SelectedRows().size())).arg(SelectedRows().size());
}

// Paints the widgets that SetupForm registered. Returning true replaces a button's own painting;
// returning false lets the widget paint itself and its children over the background drawn here.
bool StorageFileView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched == cloudButton_)
        cloudButton_->setCursor(Qt::PointingHandCursor);
    if (event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    if (watched == tabGroupBtn_ || watched == tabChatBtn_) {
        PaintTabButton(static_cast<QSkinTabButton*>(watched));
        return true;
    }
    if (watched == cloudButton_) {
        PaintCloudButton(cloudButton_);
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget)
        return QDialog::eventFilter(watched, event);
    if (widget == navigationBarWidget_) {
        PaintNavigationBar(widget);
        return false;
    }
    if (widget == selInfoWidget_) {
        PaintSelectionInfo(widget);
        return false;
    }
    // The painter ends when the method returns, before the widget's own paint event begins; two
    // painters must not be active on one widget. Widgets without a branch below, such as
    // tabWidget_, get only the white ground.
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    painter.setPen(kLineColour);
    const QRect r = widget->rect();
    if (widget == titleWidget_) {
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    } else if (widget == fileViewWidget_) {
        painter.drawLine(r.topLeft(), r.topRight());
    } else if (widget == cloudBtns_ || widget == filterBtns_) {
        painter.drawLine(r.topLeft(), r.bottomLeft());
    }
    return false;
}

void StorageFileView::PaintTabButton(QSkinTabButton* button)
{
    QPainter painter(button);
    // One pixel smaller, because drawRect with a thin pen reaches one pixel past the rectangle's
    // width and height: 99 by 29 fills a button of 100 by 30 exactly.
    const QRect r = button->rect().adjusted(0, 0, -1, -1);
    const bool checked = button->isChecked();
    painter.fillRect(r, checked ? kAccent : QColor(Qt::white));
    painter.setPen(checked ? kAccent : kLineColour);
    painter.drawRect(r);
    DrawTextInRect(&painter, r, Qt::AlignCenter, button->text(), 9, true, checked ? Qt::white : Qt::black,
                   true, false);
}

void StorageFileView::PaintCloudButton(QPushButton* button)
{
    // Loaded at the first painting and kept for the rest of the program's run.
    static const QPixmap link = ResourcePixmap(QStringLiteral("btn_cloud_link.png"), QRect(0, 0, 20, 20));
    QPainter painter(button);
    painter.fillRect(button->rect(), Qt::white);
    const QRect bounds = DrawTextInRect(&painter, button->rect(), Qt::AlignCenter, button->text(), 9, false,
                                        kGreyText, true, true);
    // The picture goes by the text's drawn bounds: with text from x = 60, the 20 pixel picture
    // starts at 60 - 5 - 20 = 35.
    painter.drawPixmap(bounds.left() - 5 - link.width(), button->rect().center().y() - link.height() / 2 + 2,
                       link);
}

// Writes the path of what is listed, as kind > name, or the kind with the search heading. Each
// piece starts where the bounds of the piece before it end.
void StorageFileView::PaintNavigationBar(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    // The text must stop before the visible button groups. With a width of 700, the file tools
    // hidden and a filter group 100 wide, right is 700 - 10 - 101 = 589, and the band runs 569
    // pixels from x = 20.
    int right = widget->width() - (cloudBtns_->isVisible() ? cloudBtns_->width() + 11 : 10);
    if (filterBtns_->isVisible())
        right -= filterBtns_->width() + 1;
    QRect band(20, 0, right - 20, widget->height());
    const QString kind = CurrentKind() == ChatRoomKind ? tr("Chat") : tr("GroupFeed");
    QRect used = DrawTextInRect(&painter, band, Qt::AlignLeft | Qt::AlignVCenter, kind, 11, false, kDarkText,
                                true, true);
    band.setLeft(used.right() + 1);
    if (!fileList_->searchKeyword.isEmpty()) {
        DrawTextInRect(&painter, band, Qt::AlignLeft | Qt::AlignVCenter,
                       QStringLiteral(" ") + tr("Search Results"), 11, false, kDarkText, true, false);
        return;
    }
    const QString name = CurrentKind() == ChatRoomKind ? chatRoomList_->SelectedRoomTitle()
                                                       : feedGroupList_->SelectedGroupName();
    // With nothing selected in the picker only the kind is shown, without the separator.
    if (name.isEmpty())
        return;
    used = DrawTextInRect(&painter, band, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" > "), 11, false,
                          Qt::gray, true, true);
    band.setLeft(used.right() + 1);
    DrawTextInRect(&painter, band, Qt::AlignLeft | Qt::AlignVCenter, name, 11, false, kDarkText, true, false);
}

// Normally shows how many files are selected. For a single file found by a search it shows the
// room or group the file lies in, since the results come from the whole team.
void StorageFileView::PaintSelectionInfo(QWidget* widget)
{
    QPainter painter(widget);
    painter.fillRect(widget->rect(), Qt::white);
    const QRect band = widget->rect().adjusted(DpiScaled(10), 0, -DpiScaled(10), 0);
    const QModelIndexList rows = SelectedRows();
    if (!fileList_->searchKeyword.isEmpty() && rows.size() == 1 && !listingFailed_) {
        const file_info file = model_->FileAt(rows.first());
        const bool rooms = CurrentKind() == ChatRoomKind;
        const QString name = rooms ? Header()->RoomName(file.room) : Header()->FeedGroupName(file.feedgroup);
        const QPixmap picture = rooms ? Header()->RoomIcon(file.room, 80, widget)
                                      : Header()->FeedGroupCover(file.feedgroup, 720, widget);
        // Both the name and the picture are needed; while either is missing, the line falls back
        // to the selection text.
        if (!name.isEmpty() && !picture.isNull()) {
            const QRect label = DrawTextInRect(&painter, band, Qt::AlignLeft | Qt::AlignVCenter,
                                               QStringLiteral("%0 : ").arg(tr("Location")), 10, false,
                                               kGreyText, true, true);
            const int side = DpiScaled(25);
            // Centred on the band: with a side of 25 and a centre at y = 20 the circle starts at
            // 20 - 12 = 8.
            const QRect circle(label.right() + 1, band.center().y() - side / 2, side, side);
            DrawRoundPixmap(&painter, circle, picture);
            DrawTextInRect(&painter, QRect(QPoint(circle.right() + 10, band.top()), band.bottomRight()),
                           Qt::AlignLeft | Qt::AlignVCenter, name, 10, false, kGreyText, true, false);
            return;
        }
    }
    DrawTextInRect(&painter, band, Qt::AlignLeft | Qt::AlignVCenter, SelectionText(), 10, false, kGreyText,
                   true, false);
}
