/*
 * Lets the user pick a group in a favorites tree and add, rename or delete entries on the way.
 * SetInitData fills depTree_, the edits change that tree directly, and GetFavoritesData and
 * GetSelectedGroupPath read it back, so the tree is the only store. An edit starts from the
 * context menu or, for rename and delete, from a shortcut that skips the menu; each action
 * therefore checks the selection itself. Each then enters the Editing state, does its work and
 * finishes with EmitEditEnded.
 */
#include "pickers/UserBookmarkFolderDlg.h"

#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "orgtree/DepartmentTree.h"
#include "orgtree/DepartmentTreeItem.h"
#include "orgtree/OrgWindowCalls.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QMenu>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// The result points into the row itself, so it must not be used once that row is removed. It is
// null for a row of another class, which callers test before reading anything.
const tree_item_info* infoOf(QTreeWidgetItem* item)
{
    const DepartmentTreeItem* row = DepartmentTreeItem::From(item);
    return row ? &row->info : nullptr;
}

} // namespace

UserBookmarkFolderDlg::UserBookmarkFolderDlg(QWidget* parent) : QDialog(parent)
{
    SetupForm();
    contextMenu_ = new QMenu(this);
    // The actions belong to the dialog and not to the menu, because QMenu::clear deletes actions
    // that the menu owns, and the menu is cleared at each right click.
    addGroupAction_ = new QAction(tr("Add group"), this);
    renameGroupAction_ = new QAction(tr("Rename group"), this);
    renameGroupAction_->setShortcut(Qt::Key_F2);
    deleteAction_ = new QAction(tr("Delete"), this);
    deleteAction_->setShortcut(Qt::Key_Delete);
    // Adding the two actions to the dialog makes F2 and Delete work even while the menu has never
    // been opened.
    addAction(renameGroupAction_);
    addAction(deleteAction_);

    depTree_->setHeaderHidden(true);
    depTree_->treeMode = DepartmentTree::FavoriteGroups;
    // At most one row is selected, which lets "Add" and GetSelectedGroupPath take the first
    // selected row as the target.
    depTree_->setSelectionMode(QAbstractItemView::SingleSelection);
    depTree_->EnableDragDrop();
    connect(depTree_, &DepartmentTree::sig_RButtonClicked, this,
            &UserBookmarkFolderDlg::OnDepartmentRButtonClick);
    connect(okButton_, &QAbstractButton::clicked, this, &UserBookmarkFolderDlg::OnOkButtonClicked);
    connect(cancelButton_, &QAbstractButton::clicked, this, &UserBookmarkFolderDlg::OnCancelButtonClicked);
    connect(addGroupAction_, &QAction::triggered, this, &UserBookmarkFolderDlg::OnAddFavoritesGroupAction);
    connect(renameGroupAction_, &QAction::triggered, this, &UserBookmarkFolderDlg::OnRenameFavoritesAction);
    connect(deleteAction_, &QAction::triggered, this, &UserBookmarkFolderDlg::OnDelFavoritesAction);

    const struct
    {
        QSkinButton* button;
        QColor text;
        const char* skin;
    } buttons[] = { { okButton_, Qt::white, "btn_round_blue.png" },
                    { cancelButton_, Qt::black, "btn_round_white.png" } };
    for (const auto& b : buttons) {
        b.button->textColor = b.text;
        b.button->SetFontPointSize(10);
        b.button->sliceWidths[0] = 20;
        b.button->sliceWidths[1] = 1;
        b.button->sliceWidths[2] = 20;
        b.button->SetSkinPixmap(ResourcePixmap(QLatin1String(b.skin)), false);
    }
    setWindowTitle(tr("Add as favorites"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Comes after the tree of widgets is complete, since SetupForm sets its sizes, such as 290 by
    // 400, unscaled.
    ScaleWidgetTreeForDpi(this);
}

UserBookmarkFolderDlg::~UserBookmarkFolderDlg() = default;

void UserBookmarkFolderDlg::SetupForm()
{
    setObjectName(QStringLiteral("UserBookmarkFolderDlg"));
    resize(290, 400);
    setMinimumSize(290, 400);
    setStyleSheet(QStringLiteral("background: white"));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    depTree_ = new DepartmentTree(this);
    depTree_->setObjectName(QStringLiteral("depTree_"));
    depTree_->setFrameShape(QFrame::NoFrame);
    depTree_->headerItem()->setText(0, QStringLiteral("1"));
    layout->addWidget(depTree_);
    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(QStringLiteral("color: #DBDBDB"));
    layout->addWidget(line);
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("widget"));
    auto* row = new QHBoxLayout(bar);
    row->setSpacing(10);
    // With its twin after the buttons, this spacer keeps them in the middle of the bar.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okButton_ = new QSkinButton(tr("Add"), bar);
    okButton_->setObjectName(QStringLiteral("okButton_"));
    okButton_->setFixedSize(100, 40);
    row->addWidget(okButton_);
    cancelButton_ = new QSkinButton(tr("Cancel"), bar);
    cancelButton_->setObjectName(QStringLiteral("cancelButton_"));
    cancelButton_->setFixedSize(100, 40);
    row->addWidget(cancelButton_);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(bar);
}

void UserBookmarkFolderDlg::SetInitData(const QVector<tree_item_info>& entries)
{
    depTree_->CreateFavoritesRoot();
    depTree_->SetFavorites(entries);
    depTree_->SetFavoritesState(FavoritesState::Idle, QStringLiteral("UserBookmarkFolderDlg::SetInitData"));
    // The first top row is selected at once because "Add" does nothing without a selection. With
    // an empty tree there is no row to select, and the step is skipped.
    if (QTreeWidgetItem* first = depTree_->topLevelItem(0)) {
        depTree_->setCurrentItem(first);
        first->setExpanded(true);
    }
}

// Collected from the tree at the time of the call, so it includes the edits made since
// SetInitData.
QVector<tree_item_info> UserBookmarkFolderDlg::GetFavoritesData() const
{
    QVector<tree_item_info> entries;
    depTree_->CollectFavorites(nullptr, entries);
    return entries;
}

// The list is empty when no row is selected, so a caller wanting a group should ask after the
// dialog was accepted.
QStringList UserBookmarkFolderDlg::GetSelectedGroupPath() const
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    if (selected.isEmpty())
        return {};
    return DepartmentTree::GetFavoriteGroups(selected.constFirst(), false, true);
}

void UserBookmarkFolderDlg::OnOkButtonClicked()
{
    // Without a selected row the click has no effect and the dialog stays open, so an accepted
    // dialog had a target at that moment.
    if (!depTree_->selectedItems().isEmpty())
        accept();
}

void UserBookmarkFolderDlg::OnCancelButtonClicked()
{
    reject();
}

void UserBookmarkFolderDlg::OnDepartmentRButtonClick(QPoint globalPos, QTreeWidgetItem*)
{
    // The row is looked up again from the position, in the viewport coordinates that itemAt
    // expects, and the item sent with the signal is ignored.
    QTreeWidgetItem* item = depTree_->itemAt(depTree_->viewport()->mapFromGlobal(globalPos));
    const tree_item_info* info = infoOf(item);
    if (!info || item->isDisabled())
        return;
    contextMenu_->clear();
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    const tree_item_info* top = infoOf(DepartmentTree::RootOf(item));
    // The entries offered depend on the row under the pointer: a root gets "Add group" alone, a
    // group gets all three, and a row of another kind gets "Delete" alone. Outside a favorites
    // root the menu stays empty.
    if (!selected.isEmpty() && top && top->favorite) {
        const bool one = selected.size() == 1;
        if (one && (info->kind == DepartmentTreeItem::Root || info->kind == DepartmentTreeItem::Department))
            contextMenu_->addAction(addGroupAction_);
        if (one && info->kind == DepartmentTreeItem::Department)
            contextMenu_->addAction(renameGroupAction_);
        if (info->kind != DepartmentTreeItem::Root)
            contextMenu_->addAction(deleteAction_);
    }
    // An empty menu is not shown. show() returns at once, unlike exec(), so the chosen action runs
    // later through its triggered signal.
    if (!contextMenu_->isEmpty()) {
        contextMenu_->move(globalPos);
        contextMenu_->show();
    }
}

void UserBookmarkFolderDlg::OnAddFavoritesGroupAction()
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    QTreeWidgetItem* parentItem = selected.size() == 1 ? selected.constFirst() : nullptr;
    const tree_item_info* info = infoOf(parentItem);
    // A new group can go under a favorites root or another group, nothing else.
    if (!info || !info->favorite
        || (info->kind != DepartmentTreeItem::Root && info->kind != DepartmentTreeItem::Department))
        return;
    // The new group would lie one level below parentItem, so a parent whose path already has
    // MaxFavoriteDepth names is refused. The check precedes the Editing state, so this return has
    // no edit to end.
    if (DepartmentTree::GetFavoriteGroups(parentItem, false, true).size()
        >= DepartmentTree::MaxFavoriteDepth) {
        MsgBox::Information(this, OrgMessageTitle(),
                            tr("Group can not be created because the maximum length is exceeded."),
                            QMessageBox::Ok);
        return;
    }
    // When the tree refuses the Editing state, the action stops before asking for a name, and
    // EmitEditEnded is not called for an edit that never began.
    if (!depTree_->SetFavoritesState(FavoritesState::Editing,
                                     QStringLiteral("UserBookmarkFolderDlg::OnAddFavoritesGroupAction")))
        return;
    QString name;
    const auto taken
        = [this, parentItem](const QString& n) { return depTree_->FindFavoritesGroup(n, parentItem); };
    if (DepartmentFavoritesNameDlg::AskFreeName(this, QString(), taken,
                                                tr("There is already the same group name."), &name)) {
        if (depTree_->AddFavoritesGroup(name, parentItem, -1))
            parentItem->setExpanded(true);
    }
    // Reached after a cancelled name dialog too, so an Editing state entered above does not go
    // without its end.
    depTree_->EmitEditEnded(false);
}

void UserBookmarkFolderDlg::OnRenameFavoritesAction()
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    QTreeWidgetItem* group = selected.size() == 1 ? selected.constFirst() : nullptr;
    const tree_item_info* info = infoOf(group);
    // The root is not a group and keeps its name. The parent is required because the name check
    // below searches under it.
    if (!info || !info->favorite || info->kind != DepartmentTreeItem::Department || !group->parent())
        return;
    if (!depTree_->SetFavoritesState(FavoritesState::Editing,
                                     QStringLiteral("UserBookmarkFolderDlg::OnRenameFavoritesAction")))
        return;
    // A copy, since info points into the row that is about to be renamed.
    const QString old = info->name;
    QTreeWidgetItem* parentItem = group->parent();
    const auto taken = [this, old, parentItem](const QString& n) {
        // The group's present name counts as free, or confirming it unchanged would be refused as
        // a duplicate. Renaming "Sales" accepts "Sales" again, but not the name of another group
        // found under the same parent.
        return n != old && depTree_->FindFavoritesGroup(n, parentItem);
    };
    QString name;
    if (DepartmentFavoritesNameDlg::AskFreeName(this, old, taken, tr("There is already the same group name."),
                                                &name))
        depTree_->RenameFavoritesGroup(group, name);
    depTree_->EmitEditEnded(false);
}

void UserBookmarkFolderDlg::OnDelFavoritesAction()
{
    const QList<QTreeWidgetItem*> selected = depTree_->selectedItems();
    const tree_item_info* first = selected.isEmpty() ? nullptr : infoOf(selected.constFirst());
    // Groups and the entries in them can be deleted, the root cannot. The Delete key arrives here
    // without the menu's checks, so they are made again.
    if (!first || !first->favorite || first->kind == DepartmentTreeItem::Root)
        return;
    if (!depTree_->SetFavoritesState(FavoritesState::Editing,
                                     QStringLiteral("UserBookmarkFolderDlg::OnDelFavoritesAction")))
        return;
    // A row removed with its group is gone before its own turn comes.
    for (const QPersistentModelIndex& index : depTree_->PersistentIndexes(selected)) {
        // A QPersistentModelIndex turns invalid when its row is removed, whereas a plain item
        // pointer kept from the selection would dangle.
        if (QTreeWidgetItem* item = depTree_->ItemOf(index))
            depTree_->RemoveFavoritesItem(item);
    }
    depTree_->EmitEditEnded(false);
}
