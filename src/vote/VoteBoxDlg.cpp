/*
 * Shows one team's votes as a paged list under three status tabs, with sorting from a menu or the
 * column titles. The tab, sort key and sort order are kept in the checked buttons and actions, and
 * SendRequest reads them afresh for each request. Changing one of them empties the list and loads
 * a first page, while reaching the end of the list loads the next one. Newer votes go in at the
 * top through newerGate_, which list pages also report to, so the two do not overlap. Answers come
 * back to static callbacks that fill the list and then settle the message shown for an empty one.
 */
#include "vote/VoteBoxDlg.h"

#include "api/records/vote_records.h"
#include "app/HeaderLink.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"
#include "vote/VoteSearchDlg.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

// Shared by all boxes: closeEvent writes it and the first showEvent of a later box reads it. The
// negative size means nothing has been remembered yet, so the size from BuildForm stands.
QSize VoteBoxDlg::lastSize_(-1, -1);

namespace {

constexpr int kPageSize = 20;
// Lifts the height limit that UpdateEmptyMessage puts on an empty list.
constexpr int kNoMaximumHeight = 16777215;
// The narrowest the "not voted" tab gets.
constexpr int kNotVoteTabWidth = 100;

QPushButton* tabButton(QWidget* parent, const QString& text, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setCheckable(true);
    button->setFixedSize(width, 50);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QSkinButton* toolButton(QWidget* parent, const QString& image, const QString& tip)
{
    auto* button = new QSkinButton(parent);
    button->setFixedSize(30, 30);
    button->setCursor(Qt::PointingHandCursor);
    button->SetSkinPixmap(ResourcePixmap(image), false);
    button->setToolTip(tip);
    return button;
}

} // namespace

// BuildForm has to come first, as everything after it uses the widgets it creates. No votes are
// requested here; the first showEvent does that.
VoteBoxDlg::VoteBoxDlg(qint64 team, QWidget* parent) : QDialog(parent), teamId(team)
{
    BuildForm();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint);

    // Escape goes through close() so that closeEvent runs and the size is remembered.
    auto* escape = new QAction(this);
    escape->setShortcut(Qt::Key_Escape);
    addAction(escape);
    connect(escape, &QAction::triggered, this, &QWidget::close);

    topWidget_->setStyleSheet(
        QStringLiteral("QWidget#topWidget_ {border-top: 1px solid %0;border-bottom: 1px solid %0;}")
            .arg(LineColor.name()));
    statusTabWidget_->setStyleSheet(
        QStringLiteral("QPushButton {border: none;border-bottom: 2px solid transparent;font: %1px;}"
                       "QPushButton:checked {font: bold %1px;color: %0;border-bottom: %2px solid %0;}")
            .arg(AccentColor.name())
            .arg(DpiScaled(13))
            .arg(DpiScaled(2)));

    // The ids are more than positions: CurrentStatusTab returns them, SendRequest sends them as
    // the status, and UpdateEmptyMessage picks its text by them.
    statusTabButtonGroup_->addButton(showNotVoteButton_, 0);
    statusTabButtonGroup_->addButton(showVotedButton_, 1);
    statusTabButtonGroup_->addButton(showFinishedButton_, 2);
    // Checked before the signal is connected, otherwise the toggle would already load the list
    // during construction.
    showNotVoteButton_->setChecked(true);
    connect(statusTabButtonGroup_, QOverload<QAbstractButton*, bool>::of(&QButtonGroup::buttonToggled), this,
            &VoteBoxDlg::OnStatusTapButtonToggled);
    showNotVoteButton_->installEventFilter(this);

    connect(filterButton_, &QPushButton::clicked, this, &VoteBoxDlg::OnFilterButtonClicked);

    // The menu has no parent, so the destructor deletes it. The actions belong to the two groups,
    // which are children of the dialog; the menu only shows them.
    filterMenu = new QMenu;
    sortGroup = new QActionGroup(this);
    sortGroup->setExclusive(true);
    sortCreated = sortGroup->addAction(tr("Sort by Create Time"));
    sortEnded = sortGroup->addAction(tr("Sort by End Time"));
    orderGroup = new QActionGroup(this);
    orderGroup->setExclusive(true);
    orderAscending = orderGroup->addAction(tr("Ascending"));
    orderDescending = orderGroup->addAction(tr("Descending"));
    for (QAction* action : { sortCreated, sortEnded, orderAscending, orderDescending })
        action->setCheckable(true);
    sortCreated->setChecked(true);
    orderDescending->setChecked(true);
    // QActionGroup emits triggered when the user picks an action, not on setChecked, so the code
    // can tick an action without starting a reload.
    connect(sortGroup, &QActionGroup::triggered, this, &VoteBoxDlg::OnFilterSort);
    connect(orderGroup, &QActionGroup::triggered, this, &VoteBoxDlg::OnFilterSortOrder);
    filterMenu->addActions(sortGroup->actions());
    filterMenu->addSeparator();
    filterMenu->addActions(orderGroup->actions());
    SetMenuStyle(filterMenu);

    auto* search = new QAction(this);
    search->setShortcuts({ QKeySequence(Qt::CTRL + Qt::Key_F), QKeySequence(Qt::Key_F3) });
    addAction(search);
    connect(search, &QAction::triggered, searchButton_, &QAbstractButton::click);
    connect(searchButton_, &QPushButton::clicked, this, &VoteBoxDlg::OnSearchButtonClicked);

    listWidget_->InitHeader();
    if (QSkinHeaderView* header = listWidget_->SkinHeader()) {
        header->sortStates.insert(1, QSkinHeaderView::NoSort);
        header->sortStates.insert(2, QSkinHeaderView::NoSort);
        connect(header, &QSkinHeaderView::sig_headerClicked, this, &VoteBoxDlg::OnHeaderSectionClicked);
    }
    // The tab already tells the status.
    listWidget_->setColumnHidden(3, true);
    // Needs the default ticks set above, since SortKey and SortOrder read them: at first 0 (create
    // time) and 1 (descending).
    listWidget_->ShowSortState(SortKey(), SortOrder());
    connect(listWidget_, &VoteBoxListWidget::sig_scrollEnd, this, &VoteBoxDlg::OnTreeScrollEnd);
    connect(listWidget_, &QTreeWidget::itemActivated, this, &VoteBoxDlg::OnListItemActivated);

    const TeamPool* pool = TeamPool::instance();
    setWindowTitle(tr("VoteBox")
                   + QStringLiteral(" [%0]").arg(pool ? pool->GetTeamName(quint64(teamId)) : QString()));
    ScaleWidgetTreeForDpi(this);
}

// The search window is created without a parent and has WA_DeleteOnClose, so closing it here also
// disposes of it.
VoteBoxDlg::~VoteBoxDlg()
{
    if (searchDlg)
        searchDlg->close();
    delete filterMenu;
}

// Creates the widgets and layouts only; signals, the tab and icon behaviour and the menu are added
// by the constructor. The object names matter, because the style sheets select by them.
void VoteBoxDlg::BuildForm()
{
    setObjectName(QStringLiteral("VoteBoxDlg"));
    resize(900, 650);
    setMinimumSize(550, 400);
    setStyleSheet(QStringLiteral("QDialog#VoteBoxDlg\n{\n\tbackground-color : white;\n}"));
    SetSkinTextColors(this);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);

    topWidget_ = new QWidget(this);
    topWidget_->setObjectName(QStringLiteral("topWidget_"));
    topWidget_->setFixedHeight(50);
    auto* horizontalLayout = new QHBoxLayout(topWidget_);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    statusTabWidget_ = new QWidget(topWidget_);
    statusTabWidget_->setObjectName(QStringLiteral("statusTabWidget_"));
    auto* horizontalLayout_2 = new QHBoxLayout(statusTabWidget_);
    horizontalLayout_2->setSpacing(0);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);
    showNotVoteButton_ = tabButton(statusTabWidget_, tr("Not vote"), kNotVoteTabWidth);
    showVotedButton_ = tabButton(statusTabWidget_, tr("Voted"), 85);
    showFinishedButton_ = tabButton(statusTabWidget_, tr("Finished"), 85);
    for (QPushButton* b : { showNotVoteButton_, showVotedButton_, showFinishedButton_ })
        horizontalLayout_2->addWidget(b);
    statusTabButtonGroup_ = new QButtonGroup(this);
    horizontalLayout->addWidget(statusTabWidget_);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* etcButtonsWidget_ = new QWidget(topWidget_);
    auto* horizontalLayout_3 = new QHBoxLayout(etcButtonsWidget_);
    horizontalLayout_3->setSpacing(13);
    horizontalLayout_3->setContentsMargins(16, 0, 16, 1);
    filterButton_ = toolButton(etcButtonsWidget_, QStringLiteral("btn_filter.png"), tr("Filter"));
    horizontalLayout_3->addWidget(filterButton_);
    searchButton_ = toolButton(etcButtonsWidget_, QStringLiteral("btn_search.png"), tr("Search"));
    horizontalLayout_3->addWidget(searchButton_);
    horizontalLayout->addWidget(etcButtonsWidget_);
    verticalLayout->addWidget(topWidget_);

    auto* contentsWidget_ = new QWidget(this);
    auto* verticalLayout_2 = new QVBoxLayout(contentsWidget_);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    listWidget_ = new VoteBoxListWidget(contentsWidget_);
    listWidget_->setFrameShape(QFrame::NoFrame);
    listWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listWidget_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalLayout_2->addWidget(listWidget_);
    // The initial text is never seen: the label starts hidden, and both places that show it set
    // its text first.
    noVotesMsg_ = new QLabel(QStringLiteral("TextLabel"), contentsWidget_);
    noVotesMsg_->setAlignment(Qt::AlignCenter);
    noVotesMsg_->setTextFormat(Qt::PlainText);
    noVotesMsg_->hide();
    verticalLayout_2->addWidget(noVotesMsg_);
    verticalLayout->addWidget(contentsWidget_);

    // Each call places its second widget right after its first, so the pairs form a chain and must
    // stay in this order: list, Voted, Finished, Not vote, filter, search.
    setTabOrder(listWidget_, showVotedButton_);
    setTabOrder(showVotedButton_, showFinishedButton_);
    setTabOrder(showFinishedButton_, showNotVoteButton_);
    setTabOrder(showNotVoteButton_, filterButton_);
    setTabOrder(filterButton_, searchButton_);
}

QAbstractButton* VoteBoxDlg::StatusTabButton(int id) const
{
    return statusTabButtonGroup_->button(id);
}

// A button group gives -1 when no button is checked; that counts as the first tab.
int VoteBoxDlg::CurrentStatusTab() const
{
    const int id = statusTabButtonGroup_->checkedId();
    return id < 0 ? 0 : id;
}

int VoteBoxDlg::SortKey() const
{
    return sortEnded->isChecked() ? 1 : 0;
}

int VoteBoxDlg::SortOrder() const
{
    return orderAscending->isChecked() ? 0 : 1;
}

// Calls for other teams are ignored, so a caller need not know which team this box shows.
void VoteBoxDlg::FetchNewerVotes(qint64 team)
{
    if (team == teamId)
        RequestNewerVotes();
}

// The removed row may have been the last one, so the empty message is settled again for the tab on
// show.
void VoteBoxDlg::RemoveVote(qint64 team, qint64 voteSeq)
{
    if (team != teamId)
        return;
    listWidget_->RemoveVote(voteSeq);
    UpdateEmptyMessage(CurrentStatusTab());
}

void VoteBoxDlg::RemoveVotes(qint64 team, const QSet<qint64>& votes)
{
    if (team != teamId)
        return;
    listWidget_->RemoveVotes(votes);
    UpdateEmptyMessage(CurrentStatusTab());
}

// A changed count can change the width the tab needs, so the width is fitted before the repaint,
// which draws the badge in eventFilter.
void VoteBoxDlg::RepaintBadge()
{
    FitNotVoteTab();
    showNotVoteButton_->update();
}

int VoteBoxDlg::UnreadCount() const
{
    const TeamPool* pool = TeamPool::instance();
    return pool ? pool->GetVoteUnreadCount(quint64(teamId)) : 0;
}

void VoteBoxDlg::FitNotVoteTab()
{
    // The badge starts 5 px past the centred text: the tab grows by the
    // badge on both sides so that it ends inside, with a few pixels for
    // the bold "99+" that runs a little past the badge's own size.
    int width = kNotVoteTabWidth;
    const int unread = UnreadCount();
    if (unread > 0) {
        // Bold, as the sheet paints the tab when it is chosen: the wider.
        QFont font = showNotVoteButton_->font();
        font.setBold(true);
        // A pixmap measures at the screen's resolution, as the button does.
        QPixmap scratch(1, 1);
        QPainter painter(&scratch);
        painter.setFont(font);
        const int badge = CountBadgeSize(&painter, 7, unread).width();
        const int text
            = TextBoundingRect(font, QRect(0, 0, 1000, 50), Qt::AlignCenter, showNotVoteButton_->text())
                  .width();
        // The text is centred, so room for the badge on the right has to be added on the left too.
        // With a text of 60 and a badge of 20 this gives 60 + 2 * 28 = 116; with 40 and 12 it
        // gives 80, and the minimum of 100 stays.
        width = qMax(width, text + 2 * (5 + badge + 3));
    }
    showNotVoteButton_->setFixedWidth(width);
}

// Bringing the window to the front closes this team's vote reminder. The event still goes on to
// QDialog.
bool VoteBoxDlg::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Header()->CloseVoteRemindNotify(teamId);
    return QDialog::event(event);
}

bool VoteBoxDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The unread badge goes under the button's own painting, which follows.
    if (watched == showNotVoteButton_ && event->type() == QEvent::Paint) {
        const int unread = UnreadCount();
        if (unread > 0) {
            // The painter lives only in this block, so it has ended before the button starts
            // painting itself. The event is not consumed here; otherwise the button's text would
            // be missing.
            QPainter painter(showNotVoteButton_);
            // The sheet paints the chosen tab bold; its font stays the plain one.
            QFont font = showNotVoteButton_->font();
            font.setBold(showNotVoteButton_->isChecked());
            const QRect text = TextBoundingRect(font, showNotVoteButton_->rect(), Qt::AlignCenter,
                                                showNotVoteButton_->text());
            DrawCountBadge(&painter, 7, QPoint(text.right() + 5, text.top()), unread);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The size of a maximized window is not kept, so the next box opens at the last normal size
// instead.
void VoteBoxDlg::closeEvent(QCloseEvent* event)
{
    if (!isMaximized())
        lastSize_ = size();
    QDialog::closeEvent(event);
}

// The tab is fitted at every show because the unread count may have changed while the box was
// hidden. The list is loaded at the first show only; a later show keeps the rows.
void VoteBoxDlg::showEvent(QShowEvent* event)
{
    FitNotVoteTab();
    if (firstShow) {
        firstShow = false;
        if (lastSize_.width() >= 0 && lastSize_.height() >= 0)
            resize(lastSize_);
        ResetList();
        RequestVotes();
    }
    QDialog::showEvent(event);
}

// Pending requests are cancelled before the list is emptied, so that a page for the former tab or
// order does not end up among the new rows. Callers follow this with RequestVotes.
void VoteBoxDlg::ResetList()
{
    api.CancelAllRequests();
    // The first page that follows brings the newest.
    newerGate_.Clear();
    listWidget_->clear();
    listWidget_->setMaximumHeight(kNoMaximumHeight);
    noVotesMsg_->hide();
}

void VoteBoxDlg::RequestVotes()
{
    SendRequest(false);
}

// Asks the gate instead of sending directly. Ask, Began and Done all use the same key, so list
// pages and newer votes compete for one slot.
void VoteBoxDlg::RequestNewerVotes()
{
    newerGate_.Ask({ 0, 0 });
}

bool VoteBoxDlg::SendNewerVotes()
{
    return SendRequest(true);
}

// Returns whether the request went out. Older pages start from the last listed vote, newer ones
// from the first.
bool VoteBoxDlg::SendRequest(bool newer)
{
    // One page at a time: a scroll meanwhile is dropped (the end of the
    // list asks again). Newer votes go one at a time through the gate; a
    // page of the list on its way may be older than what they would ask
    // for, so they wait for it there too.
    if (!newer && api.PendingRequestCount() > 0)
        return false;
    get_vote_box_Arg arg;
    arg.team = teamId;
    arg.status = CurrentStatusTab();
    arg.sort = SortKey();
    arg.orderBy = SortOrder();
    arg.count = kPageSize;
    arg.start = newer ? listWidget_->FirstVoteSeq() : listWidget_->LastVoteSeq();
    // The direction only counts with a vote to start from: start 57 gives 1 for newer and 2 for
    // older votes, while start 0 gives 0 for both.
    arg.way = arg.start == 0 ? 0 : (newer ? 1 : 2);
    if (api.get_vote_box(arg, this, newer ? &VoteBoxDlg::OnGetNewerVotes : &VoteBoxDlg::OnGetVotes)) {
        // Told only after a successful send, because the matching Done comes from OnGetVotes,
        // which runs when an answer arrives.
        if (!newer)
            newerGate_.Began({ 0, 0 });
        return true;
    }
    WriteTraceLog(1, QStringLiteral("VoteBoxDlg::SendRequest"), "[team:%lld] not sent", teamId);
    return false;
}

void VoteBoxDlg::OnGetVotes(void* self, get_vote_box_Ret* record)
{
    auto* box = static_cast<VoteBoxDlg*>(self);
    // Done comes before the result is looked at, so a failed page frees the gate as well.
    box->newerGate_.Done({ 0, 0 });
    if (record->result != 0) {
        box->ShowFailure();
        return;
    }
    box->listWidget_->AppendVotes(record->votes);
    box->UpdateEmptyMessage(record->arg.status);
}

// Puts the votes above the listed ones and may ask again. With a count of 20, an answer of 20
// votes leads to another request and one of 7 ends the round; a request sent with way 0 is not
// repeated.
void VoteBoxDlg::OnGetNewerVotes(void* self, get_vote_box_Ret* record)
{
    auto* box = static_cast<VoteBoxDlg*>(self);
    box->newerGate_.Done({ 0, 0 });
    if (record->result != 0) {
        box->ShowFailure();
        return;
    }
    box->listWidget_->InsertVotes(0, record->votes);
    box->UpdateEmptyMessage(record->arg.status);
    // A full page of newer votes: the newest may be further up.
    if (record->arg.way == 1 && record->arg.count > 0 && record->votes.size() >= record->arg.count)
        box->RequestNewerVotes();
}

void VoteBoxDlg::ShowFailure()
{
    // The rows already listed stay; the message area says the page failed.
    noVotesMsg_->setText(tr("Unable to load the votes. Please try again."));
    noVotesMsg_->show();
}

// With rows present it hides the message, including one left by ShowFailure, and gives the list
// its full height back. Without rows the tab id chooses the text.
void VoteBoxDlg::UpdateEmptyMessage(int tab)
{
    if (listWidget_->topLevelItemCount() > 0) {
        noVotesMsg_->hide();
        listWidget_->setMaximumHeight(kNoMaximumHeight);
        return;
    }
    switch (tab) {
    case 0:
        noVotesMsg_->setText(tr("There is no vote to participate."));
        break;
    case 1:
        noVotesMsg_->setText(tr("There is no vote that participated."));
        break;
    case 2:
        noVotesMsg_->setText(tr("There is no vote that ended."));
        break;
    default:
        noVotesMsg_->clear();
        break;
    }
    // Only the column titles stay, the text takes the space below them.
    listWidget_->setMaximumHeight(listWidget_->header()->height());
    noVotesMsg_->show();
}

void VoteBoxDlg::Resort()
{
    listWidget_->ShowSortState(SortKey(), SortOrder());
    ResetList();
    RequestVotes();
}

// Switching tabs emits this twice, once for the button released and once for the one chosen.
// Acting on the second alone avoids loading the list twice.
void VoteBoxDlg::OnStatusTapButtonToggled(QAbstractButton*, bool checked)
{
    if (!checked)
        return;
    ResetList();
    RequestVotes();
}

void VoteBoxDlg::OnFilterButtonClicked()
{
    // Lines up the menu's right edge with the button's: for a button 30 wide and a menu 150 wide,
    // x is 29 - 150 = -121, left of the button.
    const QPoint at(filterButton_->rect().right() - filterMenu->sizeHint().width(),
                    filterButton_->rect().bottom());
    filterMenu->popup(filterButton_->mapToGlobal(at));
}

void VoteBoxDlg::OnFilterSort(QAction*)
{
    Resort();
}

void VoteBoxDlg::OnFilterSortOrder(QAction*)
{
    Resort();
}

VoteSearchDlg* VoteBoxDlg::SearchDialog() const
{
    return searchDlg;
}

void VoteBoxDlg::OnSearchButtonClicked()
{
    // One search window per box; a further request brings it forward.
    if (!searchDlg) {
        searchDlg = new VoteSearchDlg(teamId);
        searchDlg->setAttribute(Qt::WA_DeleteOnClose);
        SetAskedFrom(searchDlg, this);
    }
    // show() alone would leave a minimized window minimized.
    if (searchDlg->isMinimized())
        searchDlg->showNormal();
    else
        searchDlg->show();
    searchDlg->raise();
    searchDlg->activateWindow();
}

// Carries a click on a column title over to the menu's actions, so both show the same choice.
// Column 1 is the create time and column 2 the end time; other columns change nothing. The ticks
// set here emit no triggered signal, so Resort runs once.
void VoteBoxDlg::OnHeaderSectionClicked(int logicalIndex, QSkinHeaderView::SkinSortOrder orderType)
{
    if (logicalIndex == 1)
        sortCreated->setChecked(true);
    else if (logicalIndex == 2)
        sortEnded->setChecked(true);
    else
        return;
    if (orderType == QSkinHeaderView::Ascending)
        orderAscending->setChecked(true);
    else if (orderType == QSkinHeaderView::Descending)
        orderDescending->setChecked(true);
    Resort();
}

// May come while a page is still on its way; SendRequest then drops it.
void VoteBoxDlg::OnTreeScrollEnd()
{
    RequestVotes();
}

void VoteBoxDlg::OnListItemActivated(QTreeWidgetItem* item, int)
{
    auto* row = dynamic_cast<VoteBoxListItem*>(item);
    if (!row)
        return;
    // Only the sequence number is filled in, so ShowVote has to work from that alone.
    vote_info vote;
    vote.voteSeq = row->VoteSeq();
    Header()->ShowVote(vote);
}
