/*
 * Lists one drive folder, or the stash, page by page and hands the chosen records out through
 * sig_Attach. The view menu, path bar, double click, header, F5 and scrolling all end in
 * RequestPage, whose static reply callbacks go through OnPageLoaded to AddPage. The wait cursor
 * doubles as a lock: while it is active RequestPage sends nothing, so two pages do not load over
 * each other. The last entry of pathEntries is the open folder, and the tree's scroll timer brings
 * control back for thumbnails and the next page.
 */
#include "storage/MyCloudDlg.h"

#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "storage/MyCloudTreeWidget.h"
#include "storage/MyCloudTreeWidgetItem.h"
#include "storage/MyCloudTreeWidgetItemDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QActionGroup>
#include <QCursor>
#include <QDateTime>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kPageSize = 100;
constexpr int kImage = 2;
constexpr int kVideo = 3;
constexpr int kFolder = 4;
constexpr qint64 kRefreshGapMs = 1000;

// A function-local static, so one clock serves all dialogs and exists from its first use. While it
// holds an empty function, nowMs reads the system time.
MyCloudDlg::Clock& refreshClock()
{
    static MyCloudDlg::Clock clock;
    return clock;
}

qint64 nowMs()
{
    return refreshClock() ? refreshClock()() : QDateTime::currentMSecsSinceEpoch();
}

// One refresh time and one path-bar press point for every picker.
qint64& lastRefreshMs()
{
    static qint64 last = 0;
    return last;
}

QPoint& pathBarPressPoint()
{
    static QPoint point;
    return point;
}

void styleButton(QSkinButton* button, const char* image, const QColor& text)
{
    button->setFixedSize(80, 30);
    // QDialog makes push buttons auto-default. With that off, Return in the list does not also
    // press one of these buttons.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->sliceWidths[0] = 15;
    button->sliceWidths[1] = 1;
    button->sliceWidths[2] = 15;
    button->SetSkinPixmap(ResourcePixmap(QLatin1String(image)), false);
    button->SetFontPointSize(9);
    button->SetFontBold(true);
    button->textColor = text;
}

// Name and type are not compared, so a record that differs from a path entry in its name alone
// still matches it.
bool samePlace(const file_info& a, const file_info& b)
{
    return a.id == b.id && a.feed == b.feed && a.msg == b.msg && a.reply == b.reply && a.note == b.note
        && a.size == b.size;
}

} // namespace

void MyCloudDlg::SetClock(const Clock& clock)
{
    refreshClock() = clock;
}

void MyCloudDlg::ResetRefreshThrottle()
{
    // With the last time at 0, the next refresh passes once the clock reads 1000 or more.
    lastRefreshMs() = 0;
}

// Stacks path bar, list and selection bar and wires their signals. No request is sent here; the
// first page waits for the first show.
MyCloudDlg::MyCloudDlg(qint64 team, QWidget* parent) : QDialog(parent), teamId(team)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyCloudDlg"));
    resize(700, 520);
    setMinimumSize(700, 400);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    TeamPool* teams = TeamPool::instance();
    // The team name is filled in last, so a "%0" or "%1" inside it stays as it is. Without a
    // TeamPool the brackets stay empty.
    setWindowTitle(QStringLiteral("%0 [%1]")
                       .replace(QLatin1String("%0"), tr("Attach From Drive"))
                       .replace(QLatin1String("%1"), teams ? teams->GetTeamName(quint64(team)) : QString()));

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setMinimumHeight(50);
    // Without tracking, moves arrive only while a button is held, and the path bar could not
    // underline the name under the pointer.
    topWidget_->setMouseTracking(true);
    auto* horizontalLayout_2 = new QHBoxLayout(topWidget_);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(10);
    horizontalLayout_2->setContentsMargins(10, 10, 10, 10);
    navigateButton_ = new QSkinButton(topWidget_);
    navigateButton_->setObjectName(QStringLiteral("navigateButton_"));
    navigateButton_->setFixedSize(40, 30);
    navigateButton_->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_directory.png")), false);
    horizontalLayout_2->addWidget(navigateButton_);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addWidget(topWidget_);

    cloudTreeWidget_ = new MyCloudTreeWidget(this);
    cloudTreeWidget_->setObjectName(QStringLiteral("cloudTreeWidget_"));
    cloudTreeWidget_->setFrameShape(QFrame::NoFrame);
    verticalLayout->addWidget(cloudTreeWidget_, 1);

    bottomWidget_ = new QWidget(this);
    bottomWidget_->setObjectName(QStringLiteral("bottomWidget_"));
    bottomWidget_->setMinimumHeight(60);
    auto* horizontalLayout = new QHBoxLayout(bottomWidget_);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(10);
    // Reads the layout's default margins so that only the right one is replaced.
    int left = 0, top = 0, right = 0, bottom = 0;
    horizontalLayout->getContentsMargins(&left, &top, &right, &bottom);
    horizontalLayout->setContentsMargins(left, top, 20, bottom);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    attachButton_ = new QSkinButton(tr("attach"), bottomWidget_);
    attachButton_->setObjectName(QStringLiteral("attachButton_"));
    horizontalLayout->addWidget(attachButton_);
    cancelButton_ = new QSkinButton(tr("cancel"), bottomWidget_);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    horizontalLayout->addWidget(cancelButton_);
    verticalLayout->addWidget(bottomWidget_);
    styleButton(attachButton_, "btn_round_blue_s.png", Qt::white);
    styleButton(cancelButton_, "btn_round_white_s.png", Qt::black);

    header_ = new QSkinHeaderView(Qt::Horizontal, cloudTreeWidget_);
    header_->sectionHeight = DpiScaled(35);
    header_->bgColor = Qt::white;
    header_->bold = true;
    header_->fontPointSize = 10;
    header_->textColor = Qt::gray;
    header_->setSectionsClickable(true);
    // Only name and date get a sort state, the same two columns for which RequestPage has an order
    // text.
    header_->sortStates.insert(0, QSkinHeaderView::NoSort);
    header_->sortStates.insert(1, QSkinHeaderView::NoSort);
    cloudTreeWidget_->setHeader(header_);
    cloudTreeWidget_->setColumnCount(3);
    cloudTreeWidget_->setHeaderLabels({ tr("name"), tr("date"), tr("size") });
    header_->setStretchLastSection(false);
    // Resize modes are set per section, so this has to follow setColumnCount, which creates the
    // three sections. Name takes whatever width the fixed date and size columns leave.
    header_->setSectionResizeMode(0, QHeaderView::Stretch);
    header_->setSectionResizeMode(1, QHeaderView::Fixed);
    header_->setSectionResizeMode(2, QHeaderView::Fixed);
    header_->resizeSection(1, DpiScaled(180));
    header_->resizeSection(2, DpiScaled(100));
    header_->SetSortState(sortColumn, sortOrder);
    cloudTreeWidget_->setRootIsDecorated(false);
    cloudTreeWidget_->setDragEnabled(true);
    cloudTreeWidget_->setDragDropMode(QAbstractItemView::DragOnly);
    cloudTreeWidget_->setDefaultDropAction(Qt::CopyAction);
    cloudTreeWidget_->setSelectionBehavior(QAbstractItemView::SelectRows);
    cloudTreeWidget_->setSelectionMode(QAbstractItemView::ExtendedSelection);

    connect(header_, &QSkinHeaderView::sig_headerClicked, this, &MyCloudDlg::OnHeaderSectionClicked);
    connect(cloudTreeWidget_, &QTreeWidget::itemDoubleClicked, this, &MyCloudDlg::OnTreeItemDoubleClicked);
    connect(cloudTreeWidget_, &QTreeWidget::itemSelectionChanged, this, &MyCloudDlg::OnTreeItemSelectionChanged);
    connect(cloudTreeWidget_, &MyCloudTreeWidget::sig_scrollStop, this, &MyCloudDlg::OnTreeScrollStop);
    connect(cloudTreeWidget_, &MyCloudTreeWidget::sig_scrollEnd, this, &MyCloudDlg::OnTreeScrollEnd);
    connect(cloudTreeWidget_, &MyCloudTreeWidget::sig_backSpaceKey, this, &MyCloudDlg::OnTreeBackSpaceKey);
    connect(navigateButton_, &QAbstractButton::clicked, this, &MyCloudDlg::OnNavigateButton);
    connect(attachButton_, &QAbstractButton::clicked, this, &MyCloudDlg::OnAttachButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &QWidget::close);
    auto* refresh = new QAction(this);
    refresh->setShortcut(QKeySequence(Qt::Key_F5));
    refresh->setShortcutContext(Qt::WindowShortcut);
    // The action has to belong to a widget of the window for its shortcut to work; added to the
    // dialog, F5 is caught whichever child has the focus.
    addAction(refresh);
    connect(refresh, &QAction::triggered, this, &MyCloudDlg::OnRefresh);
    // Both bars are plain widgets without a class of their own, so the dialog paints them and
    // reads their mouse events through eventFilter.
    topWidget_->installEventFilter(this);
    bottomWidget_->installEventFilter(this);
    ScaleWidgetTreeForDpi(this);
}

MyCloudDlg::~MyCloudDlg()
{
    // The dialog can go while a page is still loading, and the wait cursor set by RequestPage has
    // to be given back then too.
    waitCursor.Restore();
}

QVector<file_info> MyCloudDlg::Entries() const
{
    QVector<file_info> out;
    out.reserve(cloudTreeWidget_->topLevelItemCount());
    for (int row = 0; row < cloudTreeWidget_->topLevelItemCount(); ++row)
        out << *cloudTreeWidget_->FileAt(row);
    return out;
}

// The flag is only ever set to true, never cleared, so the caller must start it at false. A null
// pointer is accepted when the caller does not care about folders.
QVector<file_info> MyCloudDlg::SelectedFiles(bool* folder) const
{
    QVector<file_info> out;
    for (QTreeWidgetItem* item : cloudTreeWidget_->selectedItems()) {
        const file_info& file = static_cast<MyCloudTreeWidgetItem*>(item)->fileRecord;
        if (file.type == kFolder) {
            if (folder)
                *folder = true;
        } else {
            out << file;
        }
    }
    return out;
}

void MyCloudDlg::SetSingleSelection(bool single)
{
    cloudTreeWidget_->setSelectionMode(single ? QAbstractItemView::SingleSelection
                                              : QAbstractItemView::ExtendedSelection);
}

// Only the first show builds the menu and loads the root; showing the dialog again keeps its path,
// view and rows. For team 0 the menu is built but nothing is requested.
void MyCloudDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!firstShow)
        return;
    firstShow = false;
    BuildViewMenu();
    if (teamId != 0)
        OnMyCloudView();
}

void MyCloudDlg::BuildViewMenu()
{
    // An action group is exclusive by default, so checking one view unchecks the other. My Drive
    // starts checked to agree with the view that showEvent opens.
    auto* group = new QActionGroup(this);
    myDriveAction = new QAction(tr("My Drive"), group);
    myDriveAction->setCheckable(true);
    myDriveAction->setChecked(true);
    stashAction = new QAction(tr("stash"), group);
    stashAction->setCheckable(true);
    connect(myDriveAction, &QAction::triggered, this, &MyCloudDlg::OnMyCloudView);
    connect(stashAction, &QAction::triggered, this, &MyCloudDlg::OnStashView);
    viewMenu = new QMenu(this);
    viewMenu->addAction(myDriveAction);
    viewMenu->addAction(stashAction);
    SetMenuStyle(viewMenu);
}

void MyCloudDlg::OnNavigateButton()
{
    // The menu does not exist before the first show.
    if (!viewMenu)
        return;
    const QRect r = navigateButton_->rect();
    // For a 40 by 30 button at scale 1, right() is 39 and bottom() is 29, so x is 39 / 2 / 2 + 7 =
    // 16 and y is 29 + 5 = 34: just below the button, a little left of its middle.
    const QPoint at(((r.left() + r.right()) / 2) / 2 + DpiScaled(7), r.bottom() + DpiScaled(5));
    viewMenu->popup(navigateButton_->mapToGlobal(at));
}

void MyCloudDlg::OnMyCloudView()
{
    // The path and list would part ways if the view changed under a page
    // still loading, whose reply is then applied to the other view.
    if (waitCursor.IsActive())
        return;
    viewMode = 0;
    file_info root;
    root.name = tr("My Drive");
    root.type = kFolder;
    // Emptied before EnterFolder appends the root, so the path starts again with the root alone.
    pathEntries.clear();
    EnterFolder(root);
}

void MyCloudDlg::OnStashView()
{
    if (waitCursor.IsActive())
        return;
    viewMode = 1;
    // This root gives the path bar a name and keeps the path from being empty, which RequestPage
    // would refuse. Its id is not sent, as a stash request has no parent.
    file_info root;
    root.name = tr("stash");
    root.type = kFolder;
    pathEntries.clear();
    EnterFolder(root);
}

// The wait cursor is tested before the path grows: RequestPage would refuse under it, leaving a
// folder in the path whose list was never asked for.
void MyCloudDlg::EnterFolder(const file_info& folder)
{
    if (folder.type != kFolder || waitCursor.IsActive())
        return;
    pathEntries.append(MyCloudPathEntry { folder, QRect() });
    RequestPage(sortColumn, sortOrder, true);
}

void MyCloudDlg::GoUp()
{
    // The root has to stay, since RequestPage takes the folder to list from the last entry.
    if (pathEntries.size() <= 1 || waitCursor.IsActive())
        return;
    pathEntries.removeLast();
    RequestPage(sortColumn, sortOrder, true);
}

void MyCloudDlg::OnTreeBackSpaceKey()
{
    if (pathEntries.size() > 1)
        GoUp();
}

// Keeps the entries above the chosen one and lets EnterFolder append it again. With My Drive >
// Work > Notes, choosing Work keeps My Drive and then adds Work, dropping Notes. Choosing the last
// name reloads the open folder.
void MyCloudDlg::NavigateTo(const file_info& entry)
{
    if (waitCursor.IsActive())
        return;
    QVector<MyCloudPathEntry> path;
    for (const MyCloudPathEntry& e : qAsConst(pathEntries)) {
        if (samePlace(e.folder, entry))
            break;
        path.append(e);
    }
    pathEntries = path;
    EnterFolder(entry);
}

// Returns true only if a request went out, which OnHeaderSectionClicked relies on. The sort comes
// in as arguments because a new one is not stored in the members until then. With reset the list
// starts over; otherwise the reply is appended.
bool MyCloudDlg::RequestPage(int column, int order, bool reset)
{
    if (pathEntries.isEmpty() || waitCursor.IsActive())
        return false;
    const file_info folder = pathEntries.last().folder;
    waitCursor.Set();
    if (reset) {
        duplicateCount = 0;
        cloudTreeWidget_->displayState = MyCloudTreeWidget::LoadingState;
        cloudTreeWidget_->viewport()->update();
    }
    // The offset counts records received, not rows shown. If 100 came and 3 were skipped as
    // already listed, 97 rows + 3 = 100; without the 3 the next page would overlap the last one.
    const int offset = reset ? 0 : cloudTreeWidget_->topLevelItemCount() + duplicateCount;
    const QString orderText = column == 0 ? QStringLiteral("name")
        : column == 1                     ? QStringLiteral("created")
                                          : QString();
    const int reverse = order == QSkinHeaderView::Descending ? 1 : 0;
    // The leading :: is needed because the class has a Header() of its own, which returns the
    // list's header view.
    const qint64 me = ::Header()->MyUserId();
    bool sent = false;
    if (viewMode == 0) {
        get_storage_files_Arg arg;
        arg.team = teamId;
        arg.limit = kPageSize;
        arg.offset = offset;
        arg.parent = folder.id;
        arg.order = orderText;
        arg.reverse = reverse;
        arg.owner = me;
        arg.reload = reset ? 1 : 0;
        sent = apiClient.get_storage_files(arg, this, &MyCloudDlg::OnStorageFilesLoaded);
    } else {
        get_storage_stash_Arg arg;
        arg.team = teamId;
        arg.limit = kPageSize;
        arg.offset = offset;
        arg.order = orderText;
        arg.reverse = reverse;
        arg.owner = me;
        arg.reload = reset;
        sent = apiClient.get_storage_stash(arg, this, &MyCloudDlg::OnStorageStashLoaded);
    }
    if (!sent) {
        // No reply will come to give the cursor back, and left active it would block every later
        // request.
        waitCursor.Restore();
        return false;
    }
    // The path may have changed, and the areas that can be clicked are worked out only when the
    // bar is painted.
    topWidget_->update();
    return true;
}

// self is the dialog that was passed along with the request. Limit and reload are read from the
// request's own arguments in the record, so the reply is handled as it was asked for.
void MyCloudDlg::OnStorageFilesLoaded(void* self, get_storage_files_Ret* record)
{
    static_cast<MyCloudDlg*>(self)->OnPageLoaded(record->result, record->arg.limit, record->files,
                                                 record->arg.reload != 0);
}

void MyCloudDlg::OnStorageStashLoaded(void* self, get_storage_stash_Ret* record)
{
    static_cast<MyCloudDlg*>(self)->OnPageLoaded(record->result, record->arg.limit, record->files,
                                                 record->arg.reload);
}

void MyCloudDlg::OnPageLoaded(int result, int requested, const QVector<file_info>& files, bool reset)
{
    // The cursor comes back before anything else, because AddPage may ask for the next page at
    // once and RequestPage refuses while it is active.
    waitCursor.Restore();
    if (result == 0) {
        AddPage(requested, files, reset);
        return;
    }
    if (result == 6)
        return;
    AppConfig* config = AppConfig::instance();
    MsgBox::Information(this, config ? config->ApplicationName() : QString(), tr("unknown error."),
                        QMessageBox::Ok);
}

void MyCloudDlg::AddPage(int requested, const QVector<file_info>& files, bool reset)
{
    if (reset) {
        cloudTreeWidget_->scrollToTop();
        cloudTreeWidget_->Clear();
        cloudTreeWidget_->displayState
            = files.isEmpty() ? MyCloudTreeWidget::EmptyState : MyCloudTreeWidget::ListState;
        cloudTreeWidget_->viewport()->update();
    }
    int duplicates = 0;
    for (const file_info& file : files) {
        // Rows are indexed as they are added, so a record repeated within one page is caught as
        // well as one from an earlier page. Records without an id also count as duplicates and are
        // not shown.
        if (cloudTreeWidget_->Contains(file))
            ++duplicates;
        else
            cloudTreeWidget_->AddFile(file);
    }
    duplicateCount += duplicates;
    // A page of nothing new says nothing about the end: the next one follows at once.
    if (!files.isEmpty() && duplicates == files.size()) {
        // The duplicates were added to the count first, so this request starts further on: after a
        // full page of known records the offset is 100 higher. An empty page ends the chain, as it
        // does not enter this branch.
        RequestPage(sortColumn, sortOrder, false);
        return;
    }
    // A short page is the last one: 63 records for 100 asked ends the list. Exactly 100 leaves it
    // open, and if nothing more exists the next page comes back empty and ends it.
    endReached = unsigned(requested) > unsigned(files.size());
    // New rows need not cause a scroll, so the timer is started here to get thumbnails for those
    // in view.
    cloudTreeWidget_->StartScrollTimer();
}

void MyCloudDlg::OnTreeScrollEnd()
{
    // Without this test, each rest at the bottom of a complete list would send another request.
    if (!endReached)
        RequestPage(sortColumn, sortOrder, false);
}

void MyCloudDlg::OnHeaderSectionClicked(int logicalIndex, QSkinHeaderView::SkinSortOrder orderType)
{
    QSkinHeaderView::SkinSortOrder order = orderType;
    // A newly chosen column starts in its own direction whatever the header passed: names
    // ascending, dates descending. A click on the current column takes the header's order.
    if (logicalIndex != sortColumn) {
        if (logicalIndex == 0)
            order = QSkinHeaderView::Ascending;
        else if (logicalIndex == 1)
            order = QSkinHeaderView::Descending;
    }
    // The new sort is stored only once its request is out. If it is refused, for example during
    // loading, the members and the header's mark still match the rows shown.
    if (!RequestPage(logicalIndex, order, true))
        return;
    sortColumn = logicalIndex;
    sortOrder = order;
    header_->SetSortState(sortColumn, sortOrder);
}

void MyCloudDlg::OnRefresh()
{
    const qint64 now = nowMs();
    // The unsigned difference lets a clock that was set back through: with the last refresh at
    // 5000, a time of 5400 gives 400 and is ignored, while 4000 wraps to a huge value and
    // refreshes.
    if (quint64(now) - quint64(lastRefreshMs()) < quint64(kRefreshGapMs))
        return;
    lastRefreshMs() = now;
    RequestPage(sortColumn, sortOrder, true);
}

void MyCloudDlg::OnTreeItemSelectionChanged()
{
    const QList<QTreeWidgetItem*> selected = cloudTreeWidget_->selectedItems();
    bool folder = false;
    for (QTreeWidgetItem* item : selected)
        folder = folder || static_cast<MyCloudTreeWidgetItem*>(item)->fileRecord.type == kFolder;
    attachButton_->setEnabled(!selected.isEmpty());
    // One folder in the selection is enough for "open", in step with OnAttachButtonClicked, which
    // then enters a folder instead of attaching.
    attachButton_->setText(folder ? tr("open") : tr("attach"));
    bottomWidget_->update();
}

// Also reached by Return or Enter, for which the tree emits the same signal. A file attaches the
// whole selection, not just this item; types outside 1 to 4 do nothing.
void MyCloudDlg::OnTreeItemDoubleClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    // A copy, since entering the folder leads to the rows being cleared and this item deleted with
    // them.
    const file_info file = static_cast<MyCloudTreeWidgetItem*>(item)->fileRecord;
    if (file.type >= 1 && file.type <= 3)
        OnAttachButtonClicked();
    else if (file.type == kFolder)
        EnterFolder(file);
}

void MyCloudDlg::OnAttachButtonClicked()
{
    QVector<file_info> files;
    for (QTreeWidgetItem* item : cloudTreeWidget_->selectedItems()) {
        const file_info file = static_cast<MyCloudTreeWidgetItem*>(item)->fileRecord;
        if (file.type == kFolder) {
            // The first folder met wins: the files gathered so far are dropped, nothing is emitted
            // and the dialog stays open on the new folder.
            EnterFolder(file);
            return;
        }
        files.append(file);
    }
    emit sig_Attach(files);
    close();
}

void MyCloudDlg::OnTreeScrollStop(QModelIndex first, QModelIndex last)
{
    // The last index is invalid when the rows end above the bottom of the view, so the final row
    // is used instead. In an empty list that is -1 and the loop does not run.
    const int lastRow = (last.row() < 0 || last.column() < 0 || !last.model())
        ? cloudTreeWidget_->topLevelItemCount() - 1
        : last.row();
    PixPool* pool = PixPool::Instance();
    for (int row = qMax(0, first.row()); row <= lastRow; ++row) {
        const file_info* file = cloudTreeWidget_->FileAt(row);
        if (!file || (file->type != kImage && file->type != kVideo))
            continue;
        const QString key = MyCloudTreeWidgetItemDelegate::ThumbnailKey(*file);
        // Asked once: a request already out is not sent again at the next rest.
        if (key.isEmpty() || pool->Contains(key) || thumbsAsked.contains(key))
            continue;
        get_thumb_file_Arg arg;
        arg.requestUrl = key;
        arg.file = *file;
        arg.row = row;
        // The key is noted only if the request went out, so one that could not be sent is tried
        // again at a later stop.
        if (apiClient.get_thumb_file(arg, this, &MyCloudDlg::OnThumbFileLoaded))
            thumbsAsked.insert(key);
    }
}

void MyCloudDlg::OnThumbFileLoaded(void* self, get_thumb_file_Ret* record)
{
    auto* dlg = static_cast<MyCloudDlg*>(self);
    // Removed whatever the result, so that a thumbnail that failed can be asked for again. One
    // that loaded is held back by the pool's check instead.
    dlg->thumbsAsked.remove(record->arg.requestUrl);
    if (record->result != 0)
        return;
    QPixmap pixmap;
    if (!pixmap.loadFromData(record->imageData) || pixmap.isNull())
        return;
    PixPool::Instance()->AddPixmap(record->arg.requestUrl, pixmap, true, true);
    // Rows may have been replaced since the request, so the whole viewport is repainted rather
    // than the row it was sent for.
    dlg->cloudTreeWidget_->viewport()->update();
}

// The event is still passed on to the bar afterwards. A plain QWidget paints nothing of its own,
// so the drawing done here stays.
bool MyCloudDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == topWidget_)
        PathBarEvent(event);
    else if (watched == bottomWidget_)
        SelectionBarEvent(event);
    return QDialog::eventFilter(watched, event);
}

// Painting lays out the names and records where each one landed; moving and clicking test against
// those areas, so they follow the last paint.
void MyCloudDlg::PathBarEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(topWidget_);
        const QRect r = topWidget_->rect();
        painter.fillRect(r, Qt::white);
        const int areaRight = r.right() - 10;
        int x = r.left() + navigateButton_->width() + 20;
        // A paint event carries no pointer position, so it is asked for here to find the name to
        // underline.
        const QPoint cursor = topWidget_->mapFromGlobal(QCursor::pos());
        for (int i = 0; i < pathEntries.size(); ++i) {
            if (i > 0) {
                // The width is held at 0 or more for a path longer than the bar, where x has
                // passed areaRight.
                const QRect sep = DrawTextInRect(&painter, QRect(x, r.top(), qMax(0, areaRight - x), r.height()),
                                                 Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" > "), 10, false,
                                                 Qt::gray, false, true);
                x = sep.right() + 1;
            }
            QRect hit = DrawTextInRect(&painter, QRect(x, r.top(), qMax(0, areaRight - x), r.height()),
                                       Qt::AlignLeft | Qt::AlignVCenter, pathEntries.at(i).folder.name, 10, false,
                                       Qt::black, true, true);
            x = hit.right() + 1;
            // Widened by 2 pixels on each side only after x was taken, so the larger click area
            // does not push the next name along.
            hit.adjust(-2, 0, 2, -1);
            pathEntries[i].hitRect = hit;
            if (hit.contains(cursor)) {
                painter.setPen(Qt::black);
                painter.drawLine(hit.bottomLeft(), hit.bottomRight());
            }
        }
        painter.setPen(QColor(217, 217, 217));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        break;
    }
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->pos();
        bool over = false;
        for (const MyCloudPathEntry& e : qAsConst(pathEntries))
            over = over || e.hitRect.contains(at);
        setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
        topWidget_->update();
        break;
    }
    case QEvent::Leave:
        setCursor(Qt::ArrowCursor);
        topWidget_->update();
        break;
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            pathBarPressPoint() = topWidget_->mapFromGlobal(QCursor::pos());
        break;
    case QEvent::MouseButtonRelease: {
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton)
            break;
        const QPoint press = pathBarPressPoint();
        // A click counts only if the button is released on the very pixel where it was pressed.
        if (topWidget_->mapFromGlobal(QCursor::pos()) != press)
            break;
        for (const MyCloudPathEntry& e : qAsConst(pathEntries)) {
            if (e.hitRect.contains(press)) {
                // NavigateTo replaces pathEntries, so it gets a copy rather than a reference into
                // the old list. The break is needed for the same reason: the loop must not go on
                // over entries that are gone.
                const file_info entry = e.folder;
                NavigateTo(entry);
                break;
            }
        }
        setCursor(Qt::ArrowCursor);
        break;
    }
    default:
        break;
    }
}

void MyCloudDlg::SelectionBarEvent(QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return;
    QPainter painter(bottomWidget_);
    const QRect r = bottomWidget_->rect();
    painter.fillRect(r, Qt::white);
    const int selected = int(cloudTreeWidget_->selectedItems().size());
    // The count passed to tr only picks the plural form; the number itself is put in for %0.
    // Selected folders are counted too.
    DrawTextInRect(
        &painter, r.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
        tr("%0 item selected", nullptr, selected).replace(QLatin1String("%0"), QString::number(selected)), 10,
        false, QColor(38, 38, 38), false, false);
    painter.setPen(QColor(217, 217, 217));
    painter.drawLine(r.topLeft(), r.topRight());
}
