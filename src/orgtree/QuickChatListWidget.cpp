/*
 * Fills a list with rows that carry their own records and turns mouse and key input on them into
 * signals. Painting and row geometry belong to the delegate, which the widget asks for row heights
 * and photo rectangles. A click passes through two handlers: the mouse release stores its
 * position, then the base class emits itemClicked, and OnItemClicked checks the stored position
 * against the photo.
 */
#include "orgtree/QuickChatListWidget.h"

#include "common/StyleSheets.h"
#include "image/DpiScale.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListItemDelegate.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>

QuickChatListWidget::QuickChatListWidget(QWidget* parent) : ScrollListWidget(parent)
{
    // The delegate looks up its rows through its parent, so that must be this list.
    setItemDelegate(new QuickChatListItemDelegate(this));
    // Without tracking, moves arrive only while a button is held, and the cursor would not change
    // on hovering.
    setMouseTracking(true);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    SetScrollBarStyle(this);
    connect(this, &QListWidget::itemClicked, this, &QuickChatListWidget::OnItemClicked);
}

QuickChatListWidget::~QuickChatListWidget() = default;

QuickChatListItem* QuickChatListWidget::AddUserItem(const user_info& user, QTreeWidgetItem* item,
                                                    const QStringList& path)
{
    auto* row = new QuickChatListItem(QuickChatListItem::User);
    row->user = user;
    row->treeKey = DepartmentTreeItemKey::Of(item, true);
    row->path = path;
    // The delegate paints colleagues from the record; the item text serves Qt itself, for example
    // finding a row by typing.
    row->setText(user.name);
    addItem(row);
    return row;
}

QuickChatListItem* QuickChatListWidget::AddDepartmentItem(const department_info& department)
{
    auto* row = new QuickChatListItem(QuickChatListItem::Department);
    row->department = department;
    row->setText(department.name);
    addItem(row);
    return row;
}

QuickChatListItem* QuickChatListWidget::AddRoomItem(const room_info& room)
{
    auto* row = new QuickChatListItem(QuickChatListItem::Room);
    row->room = room;
    row->setText(room.name);
    addItem(row);
    return row;
}

int QuickChatListWidget::ContentHeight(QWidget* reference) const
{
    if (count() == 0)
        return 0;
    const int limit = reference ? reference->height() : 0;
    int total = 0;
    int kept = 0;
    for (int i = 0; i < count(); ++i) {
        const QuickChatListItem* row = QuickChatListItem::From(item(i));
        total += row ? QuickChatListItemDelegate::RowHeight(row->kind) : 0;
        // The total only grows, so kept covers an unbroken run from the top. Ten rows of 70
        // against a height of 300 keep 280, as the fifth would reach 350; at scale 1 the result is
        // 284.
        if (i < 7 && total < limit)
            kept = total;
    }
    return DpiScaled(4) + (kept < total ? kept : total);
}

QRect QuickChatListWidget::AvatarRect(const QModelIndex& index) const
{
    const auto* painter = qobject_cast<const QuickChatListItemDelegate*>(itemDelegate());
    return painter ? painter->AvatarRect(index) : QRect(0, 0, -1, -1);
}

void QuickChatListWidget::OnItemClicked(QListWidgetItem* item)
{
    QuickChatListItem* row = QuickChatListItem::From(item);
    if (!profileClickEnabled || !row || !row->HasProfilePicture())
        return;
    // itemClicked carries no position, hence the one stored at release.
    if (!AvatarRect(indexFromItem(item)).contains(releasePos_))
        return;
    if (row->kind == QuickChatListItem::User)
        emit sig_ProfileClicked(row->user.teamIndex, row->user.index, row->user.organization_index);
    else if (row->kind == QuickChatListItem::Room)
        emit sig_ProfileClicked(row->room.team, row->room.users.first(), 0);
}

void QuickChatListWidget::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // With no selection or several rows selected nothing is emitted; the key reaches the base
    // class in every case.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && selectedItems().size() == 1)
        emit sig_ReturnPressed(selectedItems().constFirst());
    ScrollListWidget::keyPressEvent(event);
}

void QuickChatListWidget::mouseMoveEvent(QMouseEvent* event)
{
    ScrollListWidget::mouseMoveEvent(event);
    if (!profileClickEnabled)
        return;
    const QModelIndex index = indexAt(event->pos());
    const QuickChatListItem* row = QuickChatListItem::From(itemFromIndex(index));
    const bool overPhoto = row && row->HasProfilePicture() && AvatarRect(index).contains(event->pos());
    // Set on each move, so the arrow returns once the pointer leaves the photo.
    viewport()->setCursor(overPhoto ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void QuickChatListWidget::resizeEvent(QResizeEvent* event)
{
    ScrollListWidget::resizeEvent(event);
    // Rows are as wide as the list: lay them out again for the new width.
    resizeLayout_.LayOut(this);
}

void QuickChatListWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // Must come before the base call, which emits itemClicked; otherwise OnItemClicked would test
    // the previous click's position.
    releasePos_ = event->pos();
    ScrollListWidget::mouseReleaseEvent(event);
}
