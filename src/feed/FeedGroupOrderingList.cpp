/*
 * Keeps favourites as a flat list in which folders are only rows, and a group belongs to a folder
 * by carrying its name as tag. The order to preserve is each folder followed by its groups, with
 * the groups in no folder at the end; ApplyCollapse depends on it and Regroup restores it after a
 * drop. Clicks are told apart by the position saved on mouse release, checked against the
 * delegate's button rectangles. Edits act on the rows at once and set changed_, which the owner
 * asks about before closing; nothing here is sent or stored.
 */
#include "feed/FeedGroupOrderingList.h"

#include "app/AppConfig.h"
#include "common/StyleSheets.h"
#include "feed/DropStyle.h"
#include "feed/FeedGroupOrderingListItem.h"
#include "feed/FeedGroupOrderingListItemDelegate.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "widgets/ContextEdit.h"
#include "widgets/MsgBox.h"

#include <QDropEvent>
#include <QMouseEvent>
#include <QPointer>

namespace {

QString messageTitle()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

} // namespace

FeedGroupOrderingList::FeedGroupOrderingList(QWidget* parent)
    : QListWidget(parent), delegate_(new FeedGroupOrderingListItemDelegate(this))
{
    setItemDelegate(delegate_);
    // Move events must arrive with no button pressed, or the hand cursor over the row buttons
    // would only follow a drag.
    setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAcceptDrops(true);
    setDragEnabled(true);
    setDropIndicatorShown(true);
    setDefaultDropAction(Qt::TargetMoveAction);
    // Limits drops to rows dragged within this list; dropEvent then replaces the view's own way of
    // moving them.
    setDragDropMode(QAbstractItemView::InternalMove);
    auto* style = new DropStyle(this->style());
    // setStyle doesn't take ownership, so the parent is what gets the style deleted with the list.
    style->setParent(this);
    setStyle(style);
    SetScrollBarStyle(this);
    connect(this, &QListWidget::itemClicked, this, &FeedGroupOrderingList::OnItemClicked);
}

FeedGroupOrderingList::~FeedGroupOrderingList() = default;

// The cast is unchecked: it holds as long as only FeedGroupOrderingListItem rows are inserted. An
// index out of range gives null.
FeedGroupOrderingListItem* FeedGroupOrderingList::Row(int row) const
{
    return static_cast<FeedGroupOrderingListItem*>(item(row));
}

// Compares names exactly, so Work and work count as two folders.
FeedGroupOrderingListItem* FeedGroupOrderingList::FindFolder(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        FeedGroupOrderingListItem* row = Row(i);
        if (row->IsFolder() && row->FolderName() == name)
            return row;
    }
    return nullptr;
}

// Used for loading, so it leaves changed_ alone, unlike AddGroup.
void FeedGroupOrderingList::AppendRow(bool folder, const feedgroups_info& record)
{
    addItem(new FeedGroupOrderingListItem(folder, record));
}

void FeedGroupOrderingList::AddGroup(const feedgroups_info& record)
{
    changed_ = true;
    // The fallback for a list whose rows are all in folders, or an empty one: the group goes to
    // the end. With the rows Work, 7 in Work, and 9 in no folder, the search stops at 2 and the
    // new group stands before 9.
    int at = count();
    for (int i = 0; i < count(); ++i) {
        if (Row(i)->FolderName().isEmpty()) {
            at = i;
            break;
        }
    }
    feedgroups_info added = record;
    // A tag that came with the record would tie the group to a folder it isn't standing under.
    added.tag.clear();
    insertItem(at, new FeedGroupOrderingListItem(false, added));
}

// Returns true only with a name no folder has yet, and writes to name only then. With askAgain a
// taken name brings the dialog back after the message; without it the message ends the attempt, as
// when renaming.
bool FeedGroupOrderingList::AskFolderName(const QString& title, const QString& initial, bool askAgain,
                                          QString* name)
{
    QPointer<FeedGroupOrderingList> self(this);
    for (;;) {
        DepartmentFavoritesNameDlg dialog(this);
        dialog.setWindowTitle(title);
        dialog.SetSubTitle(tr("Enter a folder name."));
        dialog.SetPlaceholderText(tr("Enter a folder name."));
        if (!initial.isEmpty()) {
            dialog.SetName(initial);
            dialog.NameEdit()->selectAll();
        }
        const int answer = dialog.exec();
        // The window may have been closed while the name was asked for.
        if (!self || answer != QDialog::Accepted)
            return false;
        const QString chosen = dialog.Name();
        if (!FindFolder(chosen)) {
            *name = chosen;
            return true;
        }
        MsgBox::Information(
            this, messageTitle(),
            tr("The folder name you entered is already in use.\nTry using a different name."));
        if (!self || !askAgain)
            return false;
    }
}

void FeedGroupOrderingList::OnNewFolderButtonClikced()
{
    QString name;
    if (!AskFolderName(tr("New Folder"), QString(), true, &name))
        return;
    changed_ = true;
    feedgroups_info record;
    record.tag = name;
    record.team = team_;
    record.star = true;
    // The top is a valid place without regrouping, as a new folder has no groups and folders stand
    // before the groups in no folder.
    insertItem(0, new FeedGroupOrderingListItem(true, record));
}

void FeedGroupOrderingList::EditFolder(FeedGroupOrderingListItem* folder)
{
    if (!folder || !folder->IsFolder())
        return;
    changed_ = true;
    const QString old = folder->FolderName();
    QPointer<FeedGroupOrderingList> self(this);
    QString name;
    if (!AskFolderName(tr("Edit Folder"), old, false, &name) || !self)
        return;
    // The folder row may have gone while the dialog was up: rename by name.
    for (int i = 0; i < count(); ++i) {
        FeedGroupOrderingListItem* row = Row(i);
        // Matches the folder row and its groups alike, since the name is their only link; a group
        // left with the old tag would drop out of the folder. Only the folder row has its text set
        // to the name.
        if (row->FolderName() == old) {
            row->group.tag = name;
            if (row->IsFolder())
                row->setText(name);
        }
    }
    viewport()->update();
}

void FeedGroupOrderingList::DeleteFolder(FeedGroupOrderingListItem* folder)
{
    if (!folder || !folder->IsFolder())
        return;
    const QString name = folder->FolderName();
    QPointer<FeedGroupOrderingList> self(this);
    const int answer = MsgBox::Question(this, messageTitle(),
                                        tr("Are you sure you want to delete the folder?\nWhen you delete a "
                                           "folder,\nall sub-items are released from Favorites."));
    if (!self || answer != QMessageBox::Yes)
        return;
    changed_ = true;
    // Goes from the last row up because takeItem shifts the rows below it. It also hands over
    // ownership, hence the delete. The folder's groups go too, so they are no longer among the
    // rows that are saved.
    for (int i = count() - 1; i >= 0; --i) {
        if (Row(i)->FolderName() == name)
            delete takeItem(i);
    }
}

void FeedGroupOrderingList::RemoveGroup(FeedGroupOrderingListItem* group)
{
    // Gives -1 for null and for an item that isn't in this list, so neither is deleted.
    const int at = group ? row(group) : -1;
    if (at < 0 || group->IsFolder())
        return;
    changed_ = true;
    delete takeItem(at);
}

void FeedGroupOrderingList::ApplyCollapse()
{
    // Carries the state of the last folder passed down to the groups below it, which is why groups
    // must stand directly under their own folder. Groups in no folder are left untouched and so
    // stay visible.
    bool expanded = false;
    for (int i = 0; i < count(); ++i) {
        FeedGroupOrderingListItem* row = Row(i);
        if (row->IsFolder())
            expanded = row->expanded;
        else if (!row->FolderName().isEmpty())
            row->setHidden(!expanded);
    }
    doItemsLayout();
}

// The caller owns the returned rows and must insert them again. They come last row first, as in
// TakeGroupRows.
QList<FeedGroupOrderingListItem*> FeedGroupOrderingList::TakeFolderRows()
{
    QList<FeedGroupOrderingListItem*> taken;
    for (int i = count() - 1; i >= 0; --i) {
        if (Row(i)->IsFolder())
            taken << static_cast<FeedGroupOrderingListItem*>(takeItem(i));
    }
    return taken;
}

QList<FeedGroupOrderingListItem*> FeedGroupOrderingList::TakeGroupRows(const QString& folder)
{
    QList<FeedGroupOrderingListItem*> taken;
    for (int i = count() - 1; i >= 0; --i) {
        FeedGroupOrderingListItem* row = Row(i);
        if (!row->IsFolder() && row->FolderName() == folder)
            taken << static_cast<FeedGroupOrderingListItem*>(takeItem(i));
    }
    return taken;
}

// Rebuilds the order from the tags alone: folders first in their present order, then each one's
// groups pulled in beneath it. A moved folder thus brings its groups along. From F2, F1, b in F2,
// a in F1 it makes F2, b, F1, a.
void FeedGroupOrderingList::Regroup()
{
    // Taken from the last row up, so inserting each at one place restores their order.
    for (FeedGroupOrderingListItem* folder : TakeFolderRows())
        insertItem(0, folder);
    for (int i = 0; i < count(); ++i) {
        FeedGroupOrderingListItem* row = Row(i);
        if (row->IsFolder()) {
            // The rows taken all stand below i at this point, so i still names the folder. The
            // loop then walks over the inserted groups, which match neither branch, to the next
            // folder.
            for (FeedGroupOrderingListItem* group : TakeGroupRows(row->FolderName()))
                insertItem(i + 1, group);
        } else if (row->FolderName().isEmpty()) {
            // The row at i is among those taken, so row must not be used after this; one pass
            // gathers every group in no folder, and the loop can end.
            for (FeedGroupOrderingListItem* group : TakeGroupRows(QString()))
                insertItem(i, group);
            break;
        }
    }
    // Taking a row out and inserting it again loses its hidden state, so collapsed folders have to
    // be applied anew.
    ApplyCollapse();
}

bool FeedGroupOrderingList::DropSelectedAt(const QPoint& pos)
{
    const QList<QListWidgetItem*> selected = selectedItems();
    if (selected.isEmpty())
        return false;
    auto* dragged = static_cast<FeedGroupOrderingListItem*>(selected.first());
    changed_ = true;
    auto* target = static_cast<FeedGroupOrderingListItem*>(itemAt(pos));
    const QRect rect = target ? visualItemRect(target) : QRect();
    // For a row 30 high starting at y 40, the centre is 54: 53 counts as the upper half, 54 as the
    // lower.
    const bool upperHalf = target && pos.y() < rect.center().y();
    if (!dragged->IsFolder()) {
        if (!target) {
            // Dropped on empty space, the group leaves its folder and goes to the end.
            dragged->group.tag.clear();
        } else if (target->IsFolder()) {
            // Opens the folder so that the dropped group doesn't vanish into a collapsed one.
            target->expanded = true;
            dragged->group.tag = target->FolderName();
        } else {
            dragged->group.tag = target->FolderName();
        }
    }
    if (target != dragged) {
        takeItem(row(dragged));
        // The target's row is looked up only after the dragged one is out, so the index fits the
        // shortened list. With F1, a, F2, b, dragging a onto F2 leaves F1, F2, b; F2 is then row 1
        // and a goes in at 2, ahead of b.
        int at = count();
        if (target) {
            // Onto a folder a group goes first in it; elsewhere above or below by the half.
            const bool intoFolder = target->IsFolder() && !dragged->IsFolder();
            at = row(target) + (upperHalf && !intoFolder ? 0 : 1);
        }
        insertItem(at, dragged);
    }
    Regroup();
    // The row lost its selection when it was taken out.
    setCurrentItem(dragged);
    return true;
}

void FeedGroupOrderingList::dropEvent(QDropEvent* event)
{
    // The move is made here rather than by the view, which knows nothing of
    // folders; a copy action keeps the drag's source from removing the row.
    if (!DropSelectedAt(event->pos())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base handler isn't called, so ending the auto-scroll and the dragging state falls to
    // this code.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}

void FeedGroupOrderingList::mouseMoveEvent(QMouseEvent* event)
{
    QListWidget::mouseMoveEvent(event);
    hoverPos_ = event->pos();
    auto* row = static_cast<FeedGroupOrderingListItem*>(itemAt(hoverPos_));
    bool hand = false;
    if (row) {
        const QRect rect = visualItemRect(row);
        hand = row->IsFolder() ? delegate_->EditButtonRect(rect).contains(hoverPos_)
                || delegate_->DeleteButtonRect(rect).contains(hoverPos_)
                               : delegate_->RemoveButtonRect(rect).contains(hoverPos_);
    }
    viewport()->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor);
    // Repaints on each move, so what is drawn from hoverPos_ keeps up with the mouse.
    viewport()->repaint();
}

void FeedGroupOrderingList::mouseReleaseEvent(QMouseEvent* event)
{
    // Must come before the base call, which emits itemClicked and so runs OnItemClicked while it
    // is still at work.
    clickPos_ = event->pos();
    QListWidget::mouseReleaseEvent(event);
}

void FeedGroupOrderingList::leaveEvent(QEvent* event)
{
    // A position that lies in no row, so no button counts as hovered once the mouse is gone.
    hoverPos_ = QPoint(-1, -1);
    viewport()->update();
    QListWidget::leaveEvent(event);
}

void FeedGroupOrderingList::OnItemClicked(QListWidgetItem* clicked)
{
    auto* row = static_cast<FeedGroupOrderingListItem*>(clicked);
    if (!row)
        return;
    const QRect rect = visualItemRect(row);
    if (!rect.isValid())
        return;
    const QPoint pos = clickPos_;
    if (row->IsFolder()) {
        if (delegate_->EditButtonRect(rect).contains(pos)) {
            EditFolder(row);
        } else if (delegate_->DeleteButtonRect(rect).contains(pos)) {
            // This deletes the clicked row when confirmed, as RemoveGroup does below, so row must
            // not be used after either call.
            DeleteFolder(row);
        } else {
            // Folding is only a matter of view and leaves changed_ as it was.
            row->expanded = !row->expanded;
            ApplyCollapse();
        }
    } else if (delegate_->RemoveButtonRect(rect).contains(pos)) {
        RemoveGroup(row);
    }
}
