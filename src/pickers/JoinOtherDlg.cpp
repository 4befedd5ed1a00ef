/*
 * Runs the member picker: a search field and department tree on the left, the chosen people on the
 * right, Apply and Close below. A tick in the tree is the main way into the list: the tree's
 * checked and unchecked signals add and remove the rows, and code here that wants a ticked person
 * added or removed changes the tick and lets the signal do the work. When the tree rebuilds, the
 * list drops its tree pointers, and a delayed pass ties the rows to the new items and ticks them
 * again. The tree is filled at the first show, so options such as includeMyself must be set before
 * that.
 */
#include "pickers/JoinOtherDlg.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/WaitCursor.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/tree_item_info.h"
#include "orgtree/DepartmentSearch.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/OrgWindowCalls.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Makes a bar 50 high whose margins of 10 leave 30 for its controls, the height of the search
// field and the larger buttons. The layout belongs to the bar; the caller gets it only to add
// widgets.
QWidget* band(QWidget* parent, const char* name, QHBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedHeight(50);
    *layout = new QHBoxLayout(widget);
    (*layout)->setSpacing(6);
    (*layout)->setContentsMargins(10, 10, 10, 10);
    return widget;
}

QPushButton* bottomButton(QWidget* parent, const char* name, const QString& text, const QString& style)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(100, 30);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    // Push buttons in a dialog are auto-default, and Return in the search field would otherwise
    // press one of them instead of just searching.
    button->setAutoDefault(false);
    button->setStyleSheet(style);
    return button;
}

// Without a configuration the result is 0, which the comparisons with 4 treat like the other
// values.
int edition()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

// The last accepted "Go to my department" of any picker.
qint64 lastMyDepartmentRun = 0;

} // namespace

JoinOtherDlg::JoinOtherDlg(qint64 team, QWidget* parent) : QDialog(parent), teamId(team)
{
    // Comes first, as the rest of the constructor works on the widgets it creates.
    SetupForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    SetWidgetFont(searchEdit_, 9, false, true);
    SetLineEditStyle(searchEdit_, LightFillColor, 10, 5, 10, 5, QColor());
    QString placeholder;
    searchEdit_->guideText = DepartmentSearch::SearchFieldText(placeholder);
    searchEdit_->shortGuideText = DepartmentSearch::ShortSearchFieldText();
    // The address of the file-wide variable is passed, so the pickers share one value instead of
    // each keeping its own.
    search_ = new DepartmentSearch(this, searchEdit_, searchEdit_, depTree_, &api_, &lastMyDepartmentRun);
    search_->checkPickedDepartments = edition() == 4;
    search_->checkPickedUsers = true;

    myBtn_->SetSkinPixmap(DepartmentSearch::ContactButtonStrip(0), false);
    myBtn_->hoverText = tr("Go to my department");
    myBtn_->setToolTip(tr("Go to my department"));
    myBtn_->setCursor(Qt::PointingHandCursor);
    // The QB edition's detail search and contractor controls; the standard
    // edition has neither.
    searchBtn_->SetSkinPixmap(DepartmentSearch::ContactButtonStrip(100), false);
    searchBtn_->setToolTip(tr("Colleague Detail Search"));
    searchBtn_->hide();
    for (QSkinButton* button : { customButton_, clearButton_ }) {
        button->textColor = Qt::black;
        button->sliceWidths[0] = 15;
        button->sliceWidths[1] = 1;
        button->sliceWidths[2] = 15;
        button->SetFontPointSize(10);
        button->SetSkinPixmap(ResourcePixmap(QStringLiteral("btn_round_white_s.png")), false);
    }
    if (edition() == 4)
        customButton_->setText(tr("exclude contractor"));
    customButton_->hide();

    joinList_->setMouseTracking(true);
    joinList_->setDragEnabled(false);
    depTree_->setHeaderHidden(true);
    // Set here, before Initialize fills the tree.
    depTree_->treeMode = DepartmentTree::MemberPicker;

    applyButton_->setStyleSheet(
        QStringLiteral(
            "QPushButton{ border: 1px solid lightgray; border-radius: 3px; background-color: %1; "
            "color: white; }QPushButton:hover { color: black; }QPushButton:pressed { color: black; }")
            .arg(AccentColor.name()));

    // The search starts from the event loop, after the field has finished handling the key. With
    // the dialog as context, the call is dropped if the dialog is destroyed first.
    connect(searchEdit_, &QLineEdit::returnPressed, this,
            [this] { QTimer::singleShot(1, this, &JoinOtherDlg::OnSearchEditReturnPressed); });
    connect(searchEdit_, &QLineEdit::textChanged, this, &JoinOtherDlg::OnTextChanged);
    connect(myBtn_, &QAbstractButton::clicked, this, &JoinOtherDlg::GoToMyDepartment);
    // The search's own list: its scroll stops and picks come through the slots below.
    QuickChatListWidget* results = search_->ResultList();
    // Cuts the connections from the list to the search object, so that a scroll stop or a pick
    // takes the way through this dialog and is not handled twice.
    disconnect(results, nullptr, search_, nullptr);
    connect(results, &ScrollListWidget::sig_scrollStop, this, &JoinOtherDlg::OnSearchListScrollStop);
    // A pick may load departments in a nested event loop: not under the
    // list's handling of the key or click, which goes on after the signal
    // (the picker may close during the wait).
    const auto pickLater = [this, results](QListWidgetItem* item) {
        // The persistent index follows its row when others are inserted or removed and turns
        // invalid if the row itself goes. The list is guarded too, as it may be deleted before the
        // timer fires.
        const QPersistentModelIndex row(results->model()->index(results->row(item), 0));
        const QPointer<QuickChatListWidget> list(results);
        QTimer::singleShot(0, this, [this, list, row] {
            if (list && row.isValid())
                OnSearchListItemSelected(list->item(row.row()));
        });
    };
    connect(results, &QuickChatListWidget::sig_ReturnPressed, this, pickLater);
    connect(results, &QListWidget::itemDoubleClicked, this, pickLater);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    find->setShortcutContext(Qt::WindowShortcut);
    connect(find, &QAction::triggered, this, [this] {
        searchEdit_->setFocus(Qt::ShortcutFocusReason);
        searchEdit_->selectAll();
    });
    addAction(find);

    // Connected before the tree has any content, so no chosen row can keep a pointer to a tree row
    // that was removed.
    joinList_->WatchTree(depTree_);
    // A rebuild inserts rows in many steps. The flag gathers them into one pass, which runs when
    // control is back in the event loop. With nothing chosen there is nothing to tick again.
    connect(depTree_->model(), &QAbstractItemModel::rowsInserted, this, [this] {
        if (retickPending_ || joinList_->count() == 0)
            return;
        retickPending_ = true;
        QTimer::singleShot(0, this, &JoinOtherDlg::RetickRebuiltRows);
    });
    // These two connections keep the list in step with the ticks, whether the user or the code
    // changes them.
    connect(depTree_, &DepartmentTree::sig_ItemChecked, this, &JoinOtherDlg::OnDepartmentTreeItemChecked);
    connect(depTree_, &DepartmentTree::sig_ItemUnchecked, this, &JoinOtherDlg::OnDepartmentTreeItemUnchecked);
    connect(joinList_, &JoinList::sig_XRectClicked, this, &JoinOtherDlg::OnJoinItemRemoveClicked);
    connect(customButton_, &QAbstractButton::clicked, this, &JoinOtherDlg::OnCustomButtonClicked);
    connect(clearButton_, &QAbstractButton::clicked, this, &JoinOtherDlg::OnClearButtonClicked);
    connect(applyButton_, &QAbstractButton::clicked, this, &JoinOtherDlg::OnApplyButtonClicked);
    connect(closeButton_, &QAbstractButton::clicked, this, &JoinOtherDlg::OnCloseButtonClicked);
    // Lets the dialog be ended by emitting its signal, with the result as the argument.
    connect(this, &JoinOtherDlg::sig_Done, this, &JoinOtherDlg::OnDone);

    searchEdit_->installEventFilter(this);
    // The next three are plain containers without a paint handler of their own; eventFilter draws
    // their lines and the member count.
    joinButtonWidget_->installEventFilter(this);
    joinListBaseWidget_->installEventFilter(this);
    departmentTreeBaseWidget_->installEventFilter(this);
    UpdateState();
    // Done last, when the widgets exist and carry the unscaled sizes set above.
    ScaleWidgetTreeForDpi(this);
}

JoinOtherDlg::~JoinOtherDlg() = default;

// The grid has two columns. The search bar is above the tree on the left, the button bar above the
// list on the right; the list spans rows 1 and 2, and the bottom buttons span both columns. Row 1
// on the left stays empty.
void JoinOtherDlg::SetupForm()
{
    setObjectName(QStringLiteral("JoinOtherDlg"));
    resize(764, 604);
    setMinimumSize(680, 400);
    setSizeGripEnabled(false);
    setStyleSheet(QStringLiteral("QDialog#JoinOtherDlg{ background-color: rgb(255, 255, 255); }"));
    SetSkinTextColors(this);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    // The 1 at the top keeps a line of pixels free for the frame drawn in paintEvent.
    grid->setContentsMargins(0, 1, 0, 0);

    QHBoxLayout* row = nullptr;
    searchWidget_ = band(this, "searchWidget_", &row);
    searchWidget_->setStyleSheet(
        QStringLiteral("QWidget#searchWidget_{ background-color: rgb(255, 255, 255); }"));
    searchEdit_ = new SearchEdit(searchWidget_);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setMinimumSize(260, 30);
    searchEdit_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    searchEdit_->setFrame(false);
    row->addWidget(searchEdit_);
    // Adds to whichever bar row points at when it is called. Its two calls must therefore come
    // before row is reused for the second bar.
    const auto smallButton = [this, &row](const char* name) {
        auto* button = new QSkinButton(searchWidget_);
        button->setObjectName(QLatin1String(name));
        button->setFixedSize(24, 24);
        row->addWidget(button);
        return button;
    };
    searchBtn_ = smallButton("searchBtn_");
    myBtn_ = smallButton("myBtn_");
    grid->addWidget(searchWidget_, 0, 0);

    joinButtonWidget_ = band(this, "joinButtonWidget_", &row);
    row->addItem(new QSpacerItem(120, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    customButton_ = new QSkinButton(joinButtonWidget_);
    customButton_->setObjectName(QStringLiteral("customButton_"));
    customButton_->setFixedSize(100, 30);
    row->addWidget(customButton_);
    clearButton_ = new QSkinButton(tr("batch deletion"), joinButtonWidget_);
    clearButton_->setObjectName(QStringLiteral("clearButton_"));
    clearButton_->setFixedSize(100, 30);
    row->addWidget(clearButton_);
    grid->addWidget(joinButtonWidget_, 0, 1);

    joinListBaseWidget_ = new QWidget(this);
    joinListBaseWidget_->setObjectName(QStringLiteral("joinListBaseWidget_"));
    auto* listLayout = new QVBoxLayout(joinListBaseWidget_);
    listLayout->setSpacing(0);
    // The margins of 1 leave room for the lines that eventFilter draws at the left, top and bottom
    // of this container.
    listLayout->setContentsMargins(1, 1, 0, 1);
    joinList_ = new JoinList(joinListBaseWidget_);
    joinList_->setObjectName(QStringLiteral("joinList_"));
    joinList_->setFrameShape(QFrame::NoFrame);
    joinList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    joinList_->setViewMode(QListView::ListMode);
    listLayout->addWidget(joinList_);
    grid->addWidget(joinListBaseWidget_, 1, 1, 2, 1);

    departmentTreeBaseWidget_ = new QWidget(this);
    departmentTreeBaseWidget_->setObjectName(QStringLiteral("departmentTreeBaseWidget_"));
    auto* treeLayout = new QVBoxLayout(departmentTreeBaseWidget_);
    treeLayout->setSpacing(0);
    // Top and bottom only: the line between tree and list belongs to the list's container.
    treeLayout->setContentsMargins(0, 1, 0, 1);
    depTree_ = new DepartmentTree(departmentTreeBaseWidget_);
    depTree_->setObjectName(QStringLiteral("depTree_"));
    depTree_->setFrameShape(QFrame::NoFrame);
    depTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    treeLayout->addWidget(depTree_);
    grid->addWidget(departmentTreeBaseWidget_, 2, 0);

    auto* buttonWidget = new QWidget(this);
    buttonWidget->setObjectName(QStringLiteral("buttonWidget_"));
    buttonWidget->setFixedHeight(50);
    auto* buttons = new QHBoxLayout(buttonWidget);
    buttons->setSpacing(10);
    buttons->setContentsMargins(buttons->contentsMargins().left(), 10, buttons->contentsMargins().right(),
                                10);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    applyButton_ = bottomButton(buttonWidget, "applyButton_", tr("Apply"), QString());
    buttons->addWidget(applyButton_);
    closeButton_
        = bottomButton(buttonWidget, "closeButton_", tr("Close"),
                       QStringLiteral("QPushButton{ border: 1px solid lightgray; border-radius: 3px; "
                                      "background-color: white; color: black; }"));
    buttons->addWidget(closeButton_);
    grid->addWidget(buttonWidget, 3, 0, 1, 2);
}

// The tree is loaded once, at the first show; hiding and showing the dialog again keeps the ticks
// and the chosen rows.
void JoinOtherDlg::showEvent(QShowEvent* event)
{
    if (firstShow) {
        firstShow = false;
        Initialize();
    }
    QDialog::showEvent(event);
}

void JoinOtherDlg::Initialize()
{
    // The wait cursor while the tree is built: the picker opens at once.
    WaitCursor cursor(false);
    // Set before the tree is built, so that the build already knows whether to show the user's own
    // row.
    depTree_->SetShowMyself(includeMyself);
    depTree_->InitAllDepartment(teamId);
    if (depTree_->RootItem())
        depTree_->RootItem()->setExpanded(true);
    // The organisation panel's favourites: its groups and this team's colleagues.
    QVector<tree_item_info> favorites;
    if (Header()->CollectDepartmentFavorites(&favorites)) {
        QVector<tree_item_info> entries;
        for (const tree_item_info& entry : favorites) {
            // In a picker for team 7, entries of team 0 and team 7 stay and one of team 9 is
            // dropped.
            if (entry.teamId == 0 || entry.teamId == teamId)
                entries.append(entry);
        }
        depTree_->SetFavorites(entries);
        const AppConfig* config = AppConfig::instance();
        // The favourites start open only when the configuration asks for it, and their root may be
        // missing.
        if (config && config->useFavoritesControls && depTree_->FavoritesRoot())
            depTree_->FavoritesRoot()->setExpanded(true);
    }
    UpdateState();
    if (edition() == 4)
        GoToMyDepartment();
    searchEdit_->setFocus(Qt::OtherFocusReason);
}

QuickChatListWidget* JoinOtherDlg::SearchResultList() const
{
    return search_->ResultList();
}

// Shows the picker and waits. The result holds each chosen id once, in list order, and is empty
// when the picker ended in another way than Apply.
QVector<qint64> JoinOtherDlg::PickUsers(qint64 team, QWidget* parent, const QString& title,
                                        bool includeMyself)
{
    // exec() runs an event loop in which the parent may be destroyed and take the dialog with it.
    // The guarded pointer is then null: nothing is read from the dialog, and deleting null does
    // nothing.
    QPointer<JoinOtherDlg> picker = new JoinOtherDlg(team, parent);
    picker->setWindowTitle(title);
    picker->setWindowModality(Qt::WindowModal);
    picker->setModal(true);
    // Must come before exec(), whose show event triggers Initialize and so reads the flag.
    picker->SetIncludeMyself(includeMyself);
    const int result = picker->exec();
    QVector<qint64> ids;
    if (picker && result == ApplyResult) {
        QVector<quint64> chosen;
        picker->GetJoinUsers(chosen);
        for (quint64 id : qAsConst(chosen))
            ids.append(qint64(id));
    }
    delete picker;
    return ids;
}

int JoinOtherDlg::GetJoinUsers(QVector<quint64>& out) const
{
    return joinList_->GetJoinUsers(out);
}

void JoinOtherDlg::GetJoinEntries(QList<join_user_info*>& out) const
{
    joinList_->GetJoinEntries(out);
}

// A person's row stands for itself; for another row, such as a department, the users are collected
// from below it. Ticking either kind can thus be handled by one loop.
QVector<QTreeWidgetItem*> JoinOtherDlg::PersonItems(QTreeWidgetItem* item)
{
    QVector<QTreeWidgetItem*> people;
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    if (row && row->info.kind == DepartmentTreeItem::User)
        people.append(item);
    else
        DepartmentTree::CollectUsers(item, people);
    return people;
}

// Adds the people under the ticked row who are not yet listed. Rows are compared by tree item, not
// by id, so a person who stands in two departments can be listed twice; the repeat is dropped when
// the ids are collected.
void JoinOtherDlg::OnDepartmentTreeItemChecked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    WaitCursor cursor(false);
    const qint64 me = Header()->MyUserId();
    for (QTreeWidgetItem* person : PersonItems(item)) {
        const DepartmentTreeItem* row = DepartmentTreeItem::From(person);
        // The order matters, as Rebind changes the list. It is tried only when no row is bound to
        // this item, and then takes over a row waiting for the same key instead of adding a second
        // one.
        if (!row || (!includeMyself && row->info.id == me) || joinList_->FindByTreeItem(person)
            || joinList_->Rebind(person))
            continue;
        // Source 1 marks a row that came from a tick. Removing and ticking again both test for it.
        joinList_->AddUser(row->info.teamId, row->info.id, row->info.organizationIndex, 1, person, false);
    }
    UpdateState();
}

void JoinOtherDlg::OnDepartmentTreeItemUnchecked(QTreeWidgetItem* item)
{
    if (!item)
        return;
    WaitCursor cursor(false);
    for (QTreeWidgetItem* person : PersonItems(item)) {
        JoinListItem* row = joinList_->FindByTreeItem(person);
        // The tree may have been rebuilt with the retick pass still to come. The row then waits
        // without a tree item and is found by its key.
        if (!row)
            row = joinList_->Rebind(person);
        if (row && row->info.treeItem)
            joinList_->RemoveItem(row);
    }
    UpdateState();
}

// A row that came from a tick is removed by way of the tree, so that tick and list cannot
// disagree. That path deletes the row, so item must not be used after the branches.
void JoinOtherDlg::OnJoinItemRemoveClicked(JoinListItem* item)
{
    if (!item)
        return;
    QTreeWidgetItem* treeItem = item->info.treeItem;
    // The row may have lost its tree item while a new one with the same key is already there.
    // Removing only the row would leave that one ticked.
    if (item->info.source == 1 && !treeItem)
        treeItem = depTree_->FindByKey(item->treeKey);
    if (item->info.source == 1 && treeItem && treeItem->checkState(0) == Qt::Checked) {
        // The tree's unchecked signal takes the row away.
        treeItem->setCheckState(0, Qt::Unchecked);
    } else {
        // Its tree row is gone (or was never ticked): the row goes by itself.
        joinList_->RemoveItem(item);
    }
    UpdateState();
}

// Ties the waiting rows to the rebuilt tree and restores their ticks. Setting a tick calls
// OnDepartmentTreeItemChecked, which finds the row already bound and adds nothing.
void JoinOtherDlg::RetickRebuiltRows()
{
    // Reset first, so that tree rows inserted during this pass can ask for another one.
    retickPending_ = false;
    for (JoinListItem* row : joinList_->RebindRows()) {
        QTreeWidgetItem* treeItem = row->info.treeItem;
        if (row->info.source == 1 && treeItem && treeItem->checkState(0) != Qt::Checked)
            treeItem->setCheckState(0, Qt::Checked);
    }
}

void JoinOtherDlg::OnCustomButtonClicked()
{
    // The QB edition's "exclude contractor": its contractor check is not in
    // this build, so the button stays hidden and no row is a contractor.
}

void JoinOtherDlg::OnClearButtonClicked()
{
    if (joinList_->count() == 0)
        return;
    // The ticks go first, while the list still knows its tree items. ClearAll then takes what is
    // left, including rows without a tree item, which no untick could reach.
    depTree_->UncheckAll();
    joinList_->ClearAll();
    UpdateState();
}

void JoinOtherDlg::OnApplyButtonClicked()
{
    // A person selected in the tree and not ticked is the one meant.
    if (joinList_->count() == 0) {
        QTreeWidgetItem* current = depTree_->currentItem();
        const DepartmentTreeItem* row = DepartmentTreeItem::From(current);
        // The valid check state means that the row has a check box. Setting it runs the checked
        // handler at once, and that fills the list.
        if (row && row->info.kind == DepartmentTreeItem::User && current->isSelected()
            && current->data(0, Qt::CheckStateRole).isValid())
            current->setCheckState(0, Qt::Checked);
    }
    // Counted again, as the step above may have added a row. If the list is still empty, the
    // message is shown and the picker stays open.
    if (joinList_->count() == 0) {
        MsgBox::InformationWithIcon(this, OrgMessageTitle(),
                                    tr("There is no selected user. Please try again."), QMessageBox::Ok,
                                    QMessageBox::NoButton, QPixmap());
        return;
    }
    QVector<quint64> ids;
    const int rows = joinList_->GetJoinUsers(ids);
    // Five rows with four different ids give the message with 4. It only informs: the four are
    // applied in either case.
    if (ids.size() < rows) {
        MsgBox::InformationWithIcon(this, OrgMessageTitle(),
                                    tr("Duplicate users are excluded from the selected member list, so a "
                                       "total of %0 users is applied.")
                                        .replace(QLatin1String("%0"), QString::number(ids.size())),
                                    QMessageBox::Ok, QMessageBox::NoButton, QPixmap());
    }
    // In this mode the dialog stays open and hands itself over with the ids, so the receiver
    // decides when to end it, for example through sig_Done. Otherwise the result code ends exec().
    if (applyBySignal) {
        emit sig_JoinUsers(ids, this);
        return;
    }
    done(ApplyResult);
}

// Calls done() directly and so closes even while the search results are showing, unlike reject().
void JoinOtherDlg::OnCloseButtonClicked()
{
    done(CloseResult);
}

void JoinOtherDlg::OnDone(int result)
{
    done(result);
}

// Escape closes the search results first and the dialog only at the next press. Closing from the
// title bar also comes through here, as QDialog calls reject() for it.
void JoinOtherDlg::reject()
{
    if (search_->ResultList()->isVisible()) {
        search_->HideList();
        return;
    }
    QDialog::reject();
}

// ---------------------------------------------------------------- search and navigation

void JoinOtherDlg::OnSearchEditReturnPressed()
{
    search_->OnReturnPressed();
}

// The results shown belong to the earlier text, so an edit hides them until Return starts a new
// search.
void JoinOtherDlg::OnTextChanged(const QString&)
{
    search_->HideList();
}

void JoinOtherDlg::OnSearchListScrollStop(const QModelIndex& firstIndex, const QModelIndex& lastIndex)
{
    search_->OnScrollStop(firstIndex, lastIndex);
}

void JoinOtherDlg::OnSearchListItemSelected(QListWidgetItem* item)
{
    search_->OnItemSelected(item);
}

void JoinOtherDlg::SelectTreeItem(QTreeWidgetItem* item)
{
    search_->SelectTreeItem(item);
}

void JoinOtherDlg::LocateUser(const user_info& user)
{
    search_->SelectUser(user);
}

// The two flags change places: SelectDepartment takes expand before check.
void JoinOtherDlg::LocateDepartment(const department_info& department, bool check, bool expand)
{
    search_->SelectDepartment(department, expand, check);
}

void JoinOtherDlg::GoToMyDepartment()
{
    search_->GoToMyDepartment();
}

// To be called after a change to the list: the count is painted into the button bar by eventFilter
// and changes only when the bar is repainted.
void JoinOtherDlg::UpdateState()
{
    joinButtonWidget_->update();
    clearButton_->setEnabled(joinList_->count() > 0);
}

void JoinOtherDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(LineColor);
    // With a pen one pixel wide, drawRect reaches one pixel beyond the width and height it is
    // given. Without the - 1 the right and bottom lines would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void JoinOtherDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // The delegate takes the row width from the viewport. This signal makes the list lay its rows
    // out again; otherwise they would keep the old width, and the remove marks their old place.
    emit joinList_->model()->layoutChanged();
}

// The search field's events go to the search object, which decides whether they are used up. For
// the three containers only paint events matter.
bool JoinOtherDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchEdit_)
        return search_->FilterSearchEdit(event);
    if (event->type() != QEvent::Paint)
        return QDialog::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (watched == joinButtonWidget_) {
        // A painter may be opened here because the filter runs while the widget's own paint event
        // is being delivered.
        QPainter painter(widget);
        painter.setPen(LineColor);
        painter.drawLine(0, 0, 0, widget->height() - 1);
        // The two boxes are 30 and 50 wide, or as wide as their texts where
        // those are wider: the texts are never cut.
        const auto width = [](const QString& text, int least) {
            // Measured in a box 1000 wide, so that the width found is that of the text and not of
            // a narrow box.
            const QRect fits = TextBoundingRectBySize(9, false, QRect(0, 0, 1000, DpiScaled(50)),
                                                      Qt::AlignLeft | Qt::AlignVCenter, text);
            // Unscaled, a text 42 wide with a least width of 30 gets 42, and one 20 wide gets 30.
            return qMax(DpiScaled(least), fits.width());
        };
        const QString member = tr("member");
        const QString users = PeopleCountText(joinList_->count());
        const QRect label(DpiScaled(10), 0, width(member, 30), DpiScaled(50));
        DrawTextInRect(&painter, label, Qt::AlignLeft | Qt::AlignVCenter, member, 9, false,
                       SkinTextColor(widget), false, false);
        // right() is the last pixel of the label, hence the + 1. Unscaled, a label from 10 to 39
        // puts the count at 45, with 5 pixels between them.
        const QRect count(label.right() + 1 + DpiScaled(5), 0, width(users, 50), DpiScaled(50));
        DrawTextInRect(&painter, count, Qt::AlignLeft | Qt::AlignVCenter, users, 9, false, AccentColor, false,
                       false);
        // Returning true ends the handling of this paint event. The buttons on the bar are widgets
        // of their own and still paint themselves.
        return true;
    }
    if (watched == joinListBaseWidget_ || watched == departmentTreeBaseWidget_) {
        QPainter painter(widget);
        painter.setPen(LineColor);
        const int right = widget->width() - 1;
        const int bottom = widget->height() - 1;
        painter.drawLine(0, 0, right, 0);
        painter.drawLine(0, bottom, right, bottom);
        // The list's container alone gets a left line, which divides it from the tree.
        if (watched == joinListBaseWidget_)
            painter.drawLine(0, 0, 0, bottom);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
