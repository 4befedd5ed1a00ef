/*
 * Lets the user pick departments of one team from a tree on the left into a list on the right.
 * Both the first fill and the add button collect tree items, drop those lying under another
 * collected item, and rebuild the right list from the rest. A search fills a floating result list,
 * and choosing a hit only selects that department in the tree; adding it remains a separate step.
 * The dialog's `departmentIds` is read at the first show and rewritten only by the select button,
 * so after Cancel it still holds the ids passed in.
 */
#include "pickers/DepartmentSelectDlg.h"

#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/OrgWindowCalls.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Shared by all instances of the dialog: while one of them searches, a search started in another
// returns at once.
bool searchRunning = false;

// Clears the flag however the scope is left, early returns included. As it does not restore an
// earlier value, the flag has to be tested before a guard is made.
struct FlagGuard
{
    explicit FlagGuard(bool& f) : flag(f) { flag = true; }
    ~FlagGuard() { flag = false; }
    bool& flag;
};

QFrame* line(QWidget* parent, QFrame::Shape shape)
{
    auto* frame = new QFrame(parent);
    frame->setFrameShape(shape);
    frame->setFrameShadow(QFrame::Plain);
    frame->setLineWidth(0);
    frame->setStyleSheet(QStringLiteral("color: rgb(219,219,219)"));
    return frame;
}

// Makes a band of fixed height and hands its new layout back through `layout`; SetupForm reuses
// one variable for its two bands and so must fill each before asking for the next.
QWidget* band(QWidget* parent, const char* name, int height, QHBoxLayout** layout)
{
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setFixedHeight(height);
    *layout = new QHBoxLayout(widget);
    (*layout)->setContentsMargins(11, 11, 11, 11);
    (*layout)->setSpacing(6);
    return widget;
}

} // namespace

// SetupForm has to come first, since everything after it configures the widgets made there. The
// tree stays empty until the first show, which leaves time to set its mode before any department
// is loaded.
DepartmentSelectDlg::DepartmentSelectDlg(qint64 team, const QVector<qint64>& departments, QWidget* parent)
    : QDialog(parent), pickerTeamId(team), departmentIds(departments)
{
    SetupForm();
    addDepartmentAction = new QAction(tr("Add department"), this);
    contextMenu = new QMenu(this);
    UpdateAddButtonText(0);

    addButton_->textColor = Qt::black;
    addButton_->disabledTextColor = Qt::darkGray;
    addButton_->sliceWidths[0] = 5;
    addButton_->sliceWidths[1] = 1;
    addButton_->sliceWidths[2] = 5;
    // Cuts a cell 30 pixels wide out of the strip. The cells start at 0, 31 and 62, so each is
    // followed by one unused column: 0 to 29, 31 to 60, 62 to 91.
    const auto cell
        = [](int x) { return ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(x, 0, 30, 30)); };
    addButton_->SetSkinPixmaps(cell(0), cell(31), cell(62), cell(62));
    addButton_->setDefault(false);
    addButton_->setAutoDefault(false);
    connect(addButton_, &QAbstractButton::clicked, this, &DepartmentSelectDlg::OnAddButtonClicked);

    joinList_->setMouseTracking(true);
    joinList_->setDragEnabled(false);
    // Removing a row touches the right list alone; the tree's selection, and with it the add
    // button's count, stays as it is.
    connect(joinList_, &JoinList::sig_XRectClicked, joinList_, &JoinList::RemoveItem);

    searchEdit_->installEventFilter(this);
    searchEdit_->guideText = tr("Department search");
    connect(searchEdit_, &QLineEdit::returnPressed, this, &DepartmentSelectDlg::OnSearchEditReturnPressed);

    // Belongs to the dialog but to no layout, so that it can lie over the tree; SearchDepartments
    // therefore places and sizes it by hand.
    resultList = new QuickChatListWidget(this);
    resultList->installEventFilter(this);
    resultList->hide();
    // Hits for an earlier text must not stay open. Hiding them also makes the next Enter start a
    // new search instead of opening an old hit.
    connect(searchEdit_, &QLineEdit::textChanged, resultList, &QWidget::hide);
    connect(resultList, &QuickChatListWidget::sig_ReturnPressed, this,
            &DepartmentSelectDlg::GoToSearchResult);
    connect(resultList, &QListWidget::itemDoubleClicked, this, &DepartmentSelectDlg::GoToSearchResult);

    depTreeWidget_->setHeaderHidden(true);
    depTreeWidget_->treeMode = DepartmentTree::DepartmentPicker;
    depTreeWidget_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The button's text follows the selection in the tree, not the number of departments already
    // chosen.
    connect(depTreeWidget_, &QTreeWidget::itemSelectionChanged, this,
            [this] { UpdateAddButtonText(depTreeWidget_->selectedItems().size()); });
    connect(depTreeWidget_, &DepartmentTree::sig_RButtonClicked, this,
            [this](QPoint globalPt, QTreeWidgetItem*) {
                // The action is a child of the dialog, so clearing the menu takes it out without
                // deleting it, and it can be added again at each right click.
                contextMenu->clear();
                contextMenu->addAction(addDepartmentAction);
                contextMenu->move(globalPt);
                contextMenu->show();
            });
    connect(addDepartmentAction, &QAction::triggered, this, &DepartmentSelectDlg::OnAddButtonClicked);

    okButton_->textColor = Qt::white;
    cancelButton_->textColor = Qt::black;
    const struct
    {
        QSkinButton* button;
        const char* skin;
    } buttons[] = { { okButton_, "btn_round_blue.png" }, { cancelButton_, "btn_round_white.png" } };
    for (const auto& b : buttons) {
        b.button->SetFontPointSize(10);
        b.button->sliceWidths[0] = 20;
        b.button->sliceWidths[1] = 1;
        b.button->sliceWidths[2] = 20;
        b.button->SetSkinPixmap(ResourcePixmap(QLatin1String(b.skin)), false);
    }
    connect(okButton_, &QAbstractButton::clicked, this, &DepartmentSelectDlg::OnOkButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &DepartmentSelectDlg::OnCancelButtonClicked);

    auto* find = new QAction(this);
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(find, &QAction::triggered, this, [this] {
        searchEdit_->setFocus(Qt::OtherFocusReason);
        searchEdit_->selectAll();
    });
    // A shortcut works only once its action has been added to a widget; being a child of the
    // dialog is not enough.
    QWidget::addAction(find);

    setWindowTitle(tr("Add department"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ScaleWidgetTreeForDpi(this);
}

DepartmentSelectDlg::~DepartmentSelectDlg() = default;

void DepartmentSelectDlg::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DepartmentSelectDlg"));
    resize(600, 465);
    setMinimumSize(600, 465);
    setStyleSheet(QStringLiteral("QDialog#DepartmentSelectDlg{ background-color: rgb(255, 255, 255); }"));
    setWindowTitle(QStringLiteral("DepartmentSelectDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(line(this, QFrame::HLine));
    auto* columns = new QHBoxLayout;
    columns->setSpacing(0);
    auto* left = new QVBoxLayout;
    left->setObjectName(QStringLiteral("leftLayout_"));
    left->setSpacing(0);
    QHBoxLayout* row = nullptr;
    QWidget* searchBand = band(this, "searchWidget_", 50, &row);
    searchEdit_ = new SearchEdit(searchBand);
    searchEdit_->setObjectName(QStringLiteral("searchEdit_"));
    searchEdit_->setMinimumHeight(30);
    searchEdit_->setFrame(false);
    row->addWidget(searchEdit_);
    left->addWidget(searchBand);
    left->addWidget(line(this, QFrame::HLine));
    depTreeWidget_ = new DepartmentTree(this);
    depTreeWidget_->setObjectName(QStringLiteral("depTreeWidget_"));
    depTreeWidget_->setFrameShape(QFrame::NoFrame);
    left->addWidget(depTreeWidget_);
    left->addWidget(line(this, QFrame::HLine));
    QWidget* addBand = band(this, "addWidget_", 50, &row);
    addButton_ = new QSkinButton(tr("Add department"), addBand);
    addButton_->setObjectName(QStringLiteral("addButton_"));
    addButton_->setFixedHeight(30);
    row->addWidget(addButton_);
    left->addWidget(addBand);
    columns->addLayout(left, 1);
    columns->addWidget(line(this, QFrame::VLine));
    auto* right = new QVBoxLayout;
    right->setObjectName(QStringLiteral("rightLayout_"));
    right->setSpacing(6);
    right->setContentsMargins(0, right->contentsMargins().top(), right->contentsMargins().right(),
                              right->contentsMargins().bottom());
    joinList_ = new JoinList(this);
    joinList_->setObjectName(QStringLiteral("joinList_"));
    joinList_->setFrameShape(QFrame::NoFrame);
    joinList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    right->addWidget(joinList_);
    columns->addLayout(right, 1);
    outer->addLayout(columns, 1);
    outer->addWidget(line(this, QFrame::HLine));
    auto* buttonBand = new QWidget(this);
    buttonBand->setObjectName(QStringLiteral("buttonWidget_"));
    buttonBand->setFixedHeight(60);
    auto* buttons = new QHBoxLayout(buttonBand);
    buttons->setSpacing(10);
    // The style's side margins are kept. Above and below, 10 + 40 + 10 fills the band's fixed
    // height of 60; the expanding spacers at both ends keep the two buttons in the middle.
    buttons->setContentsMargins(buttons->contentsMargins().left(), 10, buttons->contentsMargins().right(),
                                10);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton_ = new QSkinButton(tr("Select"), buttonBand);
    okButton_->setObjectName(QStringLiteral("okButton_"));
    okButton_->setFixedSize(120, 40);
    okButton_->setAutoDefault(false);
    buttons->addWidget(okButton_);
    cancelButton_ = new QSkinButton(tr("Cancel"), buttonBand);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setFixedSize(120, 40);
    cancelButton_->setAutoDefault(false);
    buttons->addWidget(cancelButton_);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    outer->addWidget(buttonBand);
}

// Loads the tree and the chosen rows once. A later show keeps both, including changes the user has
// made since.
void DepartmentSelectDlg::showEvent(QShowEvent* event)
{
    if (needsInit) {
        needsInit = false;
        InitDepartments();
    }
    QDialog::showEvent(event);
}

// Turns the given ids into tree items and these into rows. Ids without a tree item get no row, and
// since the select button reads the rows back, they are not in its result either. An unknown team
// leaves both sides empty.
void DepartmentSelectDlg::InitDepartments()
{
    team_info* team = TeamPool::instance()->GetTeam(quint64(pickerTeamId));
    if (!team)
        return;
    depTreeWidget_->InitAllDepartment(team->index);
    depTreeWidget_->ExpandRoots();
    QList<QTreeWidgetItem*> list;
    for (qint64 id : qAsConst(departmentIds)) {
        if (QTreeWidgetItem* item = depTreeWidget_->FindDepartmentItem(id))
            list.append(item);
    }
    // Needed as an argument only: children merged into their parents at the first fill are dropped
    // without the message that the add button shows.
    bool removed = false;
    if (!ConsolidateDepartments(list, removed))
        return;
    FillJoinList(list);
    searchEdit_->setFocus(Qt::OtherFocusReason);
}

// Looks at every level above the item, not just its parent. The item itself does not count, so one
// that occurs twice in the list is not taken for its own ancestor.
bool DepartmentSelectDlg::HasAncestorIn(QTreeWidgetItem* item, const QList<QTreeWidgetItem*>& list)
{
    if (!item)
        return false;
    for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
        if (up != item && list.contains(up))
            return true;
    }
    return false;
}

// Leaves only the topmost items of each branch. With A above B above C, the list B, C, A first
// loses B, then C, whose walk up passes the missing B and still meets A. The order of the list
// therefore does not matter. `removed` is only ever set to true, so the caller must start it at
// false; the result is false for an empty list alone.
bool DepartmentSelectDlg::ConsolidateDepartments(QList<QTreeWidgetItem*>& list, bool& removed)
{
    if (list.isEmpty())
        return false;
    for (int i = 0; i < list.size();) {
        // After a removal the next item has moved to index i, so i advances only when the item is
        // kept.
        if (HasAncestorIn(list.at(i), list)) {
            list.removeAt(i);
            removed = true;
        } else {
            ++i;
        }
    }
    return true;
}

// Rebuilds the right list from scratch. Items occurring twice, which the consolidation lets
// through, are caught here and give one row.
void DepartmentSelectDlg::FillJoinList(const QList<QTreeWidgetItem*>& list)
{
    joinList_->ClearAll();
    for (QTreeWidgetItem* item : list) {
        const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
        if (row && !joinList_->FindByTreeItem(item))
            joinList_->AddDepartment(row->info.teamId, row->info.id, 0, item);
    }
}

// With 3 selected the untranslated text is "Add department (3 piece) >", and the part in brackets
// is drawn in the accent colour. With none selected the bracket is left out.
void DepartmentSelectDlg::UpdateAddButtonText(int count)
{
    if (count <= 0) {
        addButton_->setText(QStringLiteral("%1 %2").arg(tr("Add department"), QStringLiteral(">")));
        return;
    }
    // The count is passed to tr to choose the plural form, but tr fills in only %n, so %0 is
    // replaced by hand.
    const QString part = QStringLiteral("(%1)").arg(
        tr("%0 piece", nullptr, count).replace(QLatin1String("%0"), QString::number(count)));
    addButton_->setText(QStringLiteral("%1 %2 %3").arg(tr("Add department"), part, QStringLiteral(">")));
    addButton_->highlightText = part;
    addButton_->highlightColor = AccentColor;
    addButton_->update();
}

// Also the target of the tree's context menu. The departments already chosen are consolidated
// together with the new ones: if B is in the list and its parent A is added, B, A becomes A and
// the message appears. Adding A a second time changes nothing and shows no message.
void DepartmentSelectDlg::OnAddButtonClicked()
{
    const QList<QTreeWidgetItem*> selected = depTreeWidget_->selectedItems();
    if (selected.isEmpty()) {
        MsgBox::Information(this, OrgMessageTitle(), tr("No item selected. please try again."),
                            QMessageBox::Ok);
        return;
    }
    QList<QTreeWidgetItem*> list;
    // Must come before FillJoinList, which empties the list. The items collected here belong to
    // the tree, so they outlast the rows.
    joinList_->GetTreeItems(list);
    list += selected;
    bool removed = false;
    ConsolidateDepartments(list, removed);
    if (removed) {
        MsgBox::Information(this, OrgMessageTitle(),
                            tr("Child departments are consolidated into parent departments."),
                            QMessageBox::Ok);
    }
    FillJoinList(list);
}

// Enter has two meanings. With no results open it searches; with results open it opens the
// selected hit and never searches again, until a change of the text hides them.
void DepartmentSelectDlg::OnSearchEditReturnPressed()
{
    const QString text = searchEdit_->text();
    if (text.isEmpty())
        return;
    if (resultList->isVisible()) {
        const QList<QListWidgetItem*> selected = resultList->selectedItems();
        // Goes through the list's own signal, so Enter in the field and Enter in the list end in
        // the same GoToSearchResult.
        if (selected.size() == 1)
            emit resultList->sig_ReturnPressed(selected.constFirst());
        return;
    }
    SearchDepartments(text);
}

// Fills the floating list with the departments found. The guard covers the message box as well as
// the search, so neither can start a second search from within.
void DepartmentSelectDlg::SearchDepartments(const QString& text)
{
    if (searchRunning)
        return;
    FlagGuard guard(searchRunning);
    QVector<user_info> users;
    QVector<department_info> departments;
    const bool searched = depTreeWidget_->SearchOrganization(this, text, users, departments);
    // The message needs a search that ran and found nothing; a false result from
    // SearchOrganization is not reported as "no results".
    if (searched && users.isEmpty() && departments.isEmpty()) {
        MsgBox::Information(this, OrgMessageTitle(), tr("No results were found for your search."),
                            QMessageBox::Ok);
        resultList->clear();
        resultList->hide();
        return;
    }
    resultList->clear();
    resultList->scrollToTop();
    for (const department_info& department : qAsConst(departments))
        resultList->AddDepartmentItem(department);
    if (departments.isEmpty()) {
        resultList->hide();
        return;
    }
    resultList->show();
    resultList->raise();
    // Makes the first hit current, so that a second Enter in the field can go straight to it.
    resultList->setCurrentRow(0);
    const QRect field = searchEdit_->geometry();
    resultList->move(QPoint(field.left(), field.bottom()));
    resultList->resize(field.width(), resultList->ContentHeight(this));
}

// Serves Enter and double click alike. The parent's branch is loaded before the lookup, which can
// find only departments that have an item in the tree. If there is none, the results stay open and
// the selection is left alone.
void DepartmentSelectDlg::GoToSearchResult(QListWidgetItem* item)
{
    const QuickChatListItem* row = QuickChatListItem::From(item);
    if (!row || row->kind != QuickChatListItem::Department)
        return;
    const department_info department = row->department;
    depTreeWidget_->LoadDepartment(depTreeWidget_->FindParentItem(department.parent), true);
    QTreeWidgetItem* found = depTreeWidget_->FindDepartmentItem(department.index);
    if (!found)
        return;
    // Clearing deletes the row that `item` and `row` point to, so neither may be used from here
    // on.
    resultList->clear();
    resultList->hide();
    depTreeWidget_->setCurrentItem(found);
    searchEdit_->clearFocus();
    depTreeWidget_->setFocus(Qt::OtherFocusReason);
}

// Replaces the ids with those of the rows on the right, even when there are none. The dialog ends
// with its own result code, which a caller of exec() has to compare with.
void DepartmentSelectDlg::OnOkButtonClicked()
{
    departmentIds.clear();
    QVector<quint64> ids;
    joinList_->GetJoinUsers(ids);
    for (quint64 id : qAsConst(ids))
        departmentIds.append(qint64(id));
    done(SelectResult);
}

void DepartmentSelectDlg::OnCancelButtonClicked()
{
    done(CancelResult);
}

bool DepartmentSelectDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == searchEdit_)
        return FilterSearchEditEvent(watched, event);
    // A window passes its loss of activation on to its visible children, so the open results
    // disappear when the user turns to another window.
    if (watched == resultList && event->type() == QEvent::WindowDeactivate) {
        resultList->hide();
        return true;
    }
    return false;
}

// Gives the search field its keys for clearing and for moving on into the results or the tree.
// Returning true ends the event here; false lets the field handle it as well.
bool DepartmentSelectDlg::FilterSearchEditEvent(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            // The first Escape clears the text, the next one passes on and can close the dialog. A
            // text of spaces alone counts as empty.
            if (searchEdit_->text().trimmed().isEmpty())
                return false;
            searchEdit_->clear();
            return true;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            event->ignore();
            searchEdit_->clearFocus();
            QWidget* target = resultList->isVisible() ? static_cast<QWidget*>(resultList)
                                                      : static_cast<QWidget*>(depTreeWidget_);
            target->setFocus(Qt::OtherFocusReason);
            // The new focus widget gets its own copy of the key, so the first press already moves
            // its current row. Modifiers are dropped: Shift+Down arrives as Down. The event queue
            // deletes posted events, which is why it is made with new.
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key->key(), Qt::NoModifier));
            return false;
        }
        return false;
    }
    // Text still being composed by an input method is not yet part of text() and sends no
    // textChanged, so the results have to be hidden here.
    if (event->type() == QEvent::InputMethod
        && !static_cast<QInputMethodEvent*>(event)->attributes().isEmpty())
        resultList->hide();
    return false;
}
