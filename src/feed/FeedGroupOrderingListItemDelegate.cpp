/*
 * Draws and measures the rows of the arrangement list. Each paint starts from the row's item,
 * looked up through the list widget in the style option, and works from right to left: the drag
 * handle, then the buttons of a hovered row, then the name in the space left. The Rect methods
 * hold the button geometry and depend only on the rectangle passed in and the loaded pictures, so
 * the list can ask them where a click fell. The row's data, its open state and the mouse position
 * are read afresh from the list and the item at every paint.
 */
#include "feed/FeedGroupOrderingListItemDelegate.h"

#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "feed/FeedGroupOrderingList.h"
#include "feed/FeedGroupOrderingListItem.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

const QColor kBottomLine(217, 217, 217);
// The size handed to ImageUrl for a cover. GroupFeedWidget passes the same number, so both build
// the same image address for one group.
constexpr int kCoverSize = 720;
constexpr int kRowHeight = 40;

// The cast also gives null for a missing widget or one of another class, and paint then draws
// nothing.
FeedGroupOrderingListItem* itemOf(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    auto* list = qobject_cast<const FeedGroupOrderingList*>(option.widget);
    if (!list || !index.isValid())
        return nullptr;
    return list->Row(index.row());
}

// The image's size at x, its top at the row's middle less half its width.
QRect centredAt(int x, const QRect& row, const QSize& size)
{
    // For a row from 0 to 39 the centre is 19, so a 20-pixel square starts at y = 9. Width stands
    // in for height, which is the same thing for square pictures.
    const int centre = (row.top() + row.bottom()) / 2;
    return QRect(QPoint(x, centre - size.width() / 2), size);
}

// A picture that failed to load still gets a scaled square, so its button keeps a region that can
// be clicked.
QSize sizeOr(const QPixmap& pixmap, int side)
{
    return pixmap.isNull() ? QSize(DpiScaled(side), DpiScaled(side)) : pixmap.size();
}

} // namespace

// The pictures are cut once here, not at every paint. The sheets leave one pixel between cells:
// 20-pixel buttons start at 0, 21 and 42, the 18-pixel folders at 0 and 19. In the edit sheet the
// columns are normal and hovered, the rows edit and delete.
FeedGroupOrderingListItemDelegate::FeedGroupOrderingListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      defaultCover_(ResourcePixmap(QStringLiteral("cover_01.png"))),
      dragNormal_(ResourcePixmap(QStringLiteral("btn_fav_drag.png"), QRect(0, 0, 20, 20))),
      dragHover_(ResourcePixmap(QStringLiteral("btn_fav_drag.png"), QRect(21, 0, 20, 20))),
      dragSelected_(ResourcePixmap(QStringLiteral("btn_fav_drag.png"), QRect(42, 0, 20, 20))),
      remove_(ResourcePixmap(QStringLiteral("btn_fav_list_on_off.png"), QRect(0, 0, 12, 12))),
      folderClosed_(ResourcePixmap(QStringLiteral("img_group_folder.png"), QRect(0, 0, 18, 18))),
      folderOpen_(ResourcePixmap(QStringLiteral("img_group_folder.png"), QRect(19, 0, 18, 18))),
      editNormal_(ResourcePixmap(QStringLiteral("btn_folder_edit.png"), QRect(0, 0, 20, 20))),
      editHover_(ResourcePixmap(QStringLiteral("btn_folder_edit.png"), QRect(21, 0, 20, 20))),
      deleteNormal_(ResourcePixmap(QStringLiteral("btn_folder_edit.png"), QRect(0, 21, 20, 20))),
      deleteHover_(ResourcePixmap(QStringLiteral("btn_folder_edit.png"), QRect(21, 21, 20, 20)))
{
    auto* widget = qobject_cast<QWidget*>(parent);
    font_ = (widget ? AppFont(widget) : AppFont()).SetPointSize(9, true).ToFont();
}

QRect FeedGroupOrderingListItemDelegate::IconRect(const QRect& row) const
{
    if (!row.isValid())
        return QRect();
    const int side = DpiScaled(20);
    return centredAt(row.left() + DpiScaled(10), row, QSize(side, side));
}

// Measured from the row's right edge. At scale 1 a row from x = 0 to 299 puts a 20-pixel handle at
// 299 - 10 - 20 = 269.
QRect FeedGroupOrderingListItemDelegate::DragHandleRect(const QRect& row) const
{
    if (!row.isValid())
        return QRect();
    const QSize size = sizeOr(dragNormal_, 20);
    return centredAt(row.right() - DpiScaled(10) - size.width(), row, size);
}

QRect FeedGroupOrderingListItemDelegate::RemoveButtonRect(const QRect& row) const
{
    if (!row.isValid())
        return QRect();
    const QSize size = sizeOr(remove_, 12);
    return centredAt(row.right() - DpiScaled(40) - size.width(), row, size);
}

// Ends at the same x as the remove button, 40 scaled pixels before the row's right edge. The two
// never meet, because paint draws this one on folders and the other on groups.
QRect FeedGroupOrderingListItemDelegate::DeleteButtonRect(const QRect& row) const
{
    if (!row.isValid())
        return QRect();
    const QSize size = sizeOr(deleteNormal_, 20);
    return centredAt(row.right() - DpiScaled(40) - size.width(), row, size);
}

// Sits left of the delete button: with 20-pixel pictures and a right edge of 299, edit covers 209
// to 228 and delete 239 to 258.
QRect FeedGroupOrderingListItemDelegate::EditButtonRect(const QRect& row) const
{
    if (!row.isValid())
        return QRect();
    const QSize size = sizeOr(editNormal_, 20);
    return centredAt(row.right() - DpiScaled(70) - size.width(), row, size);
}

QSize FeedGroupOrderingListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    auto* list = qobject_cast<const FeedGroupOrderingList*>(option.widget);
    if (!list || !index.isValid())
        return QSize(-1, -1);
    // Without a valid rectangle the answer is a fixed, unscaled 20 by 20, given before the row is
    // looked up.
    if (!option.rect.isValid())
        return QSize(20, 20);
    if (!list->Row(index.row()))
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(kRowHeight));
}

void FeedGroupOrderingListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    const FeedGroupOrderingListItem* item = itemOf(option, index);
    if (!item || !option.rect.isValid())
        return;
    // itemOf returned a row, so its qobject_cast has already proved the widget's class.
    auto* list = static_cast<const FeedGroupOrderingList*>(option.widget);
    const feedgroups_info& record = item->group;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QPoint mouse = list->HoverPos();
    painter->save();
    painter->fillRect(option.rect, hovered ? AccentLightColor : QColor(Qt::white));
    painter->save();
    painter->setPen(kBottomLine);
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();

    QRect content = option.rect;
    // Only the left edge moves for a group inside a folder. The handle and buttons hang on the
    // right edge, so their regions are the same whether computed from the full row or from this
    // one; IconRect does differ.
    if (!item->IsFolder() && !record.tag.isEmpty())
        content.setLeft(content.left() + DpiScaled(15));
    const QRect icon = IconRect(content);
    if (item->IsFolder()) {
        painter->drawPixmap(icon, item->expanded ? folderOpen_ : folderClosed_);
    } else {
        // Stays null when the record has no image path or the pool has no picture to give; the
        // default cover is drawn then.
        QPixmap cover;
        if (!record.path.isEmpty())
            cover = PixPool::Instance()->GetPixmap(PixPool::ImageUrl(record.host, record.path, kCoverSize),
                                                   true);
        DrawRoundPixmap(painter, icon, cover.isNull() ? defaultCover_ : cover);
    }

    const QRect handle = DragHandleRect(content);
    const bool selected = option.state & QStyle::State_Selected;
    // Selection wins over hovering: a selected row shows the selected handle even with the mouse
    // on it.
    painter->drawPixmap(handle.topLeft(),
                        selected                     ? dragSelected_
                            : handle.contains(mouse) ? dragHover_
                                                     : dragNormal_);
    // Tracks the left edge of the leftmost control drawn so far, where the name has to end.
    // Hovering a row therefore shortens its name.
    int right = handle.left();
    if (hovered && !item->IsFolder()) {
        const QRect remove = RemoveButtonRect(content);
        painter->drawPixmap(remove.topLeft(), remove_);
        right = remove.left();
    } else if (hovered) {
        const QRect del = DeleteButtonRect(content);
        const QRect edit = EditButtonRect(content);
        painter->drawPixmap(del.topLeft(), del.contains(mouse) ? deleteHover_ : deleteNormal_);
        painter->drawPixmap(edit.topLeft(), edit.contains(mouse) ? editHover_ : editNormal_);
        right = edit.left();
    }

    // At scale 1 the icon covers x = 10 to 29, so the name starts at 39. In a row ending at 299 it
    // runs to 269, or to 209 on a hovered folder.
    QRect text(QPoint(icon.right() + DpiScaled(10), content.top()), QPoint(right, content.bottom()));
    if (item->IsFolder()) {
        DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, record.tag, 9, false, Qt::black, true,
                       false);
    } else {
        // The label appears only for groups of a team other than the current one; an empty team
        // name also leaves it out.
        const QString team = record.team != SessionState::CurrentTeamId()
            ? TeamPool::instance()->GetTeamName(quint64(record.team))
            : QString();
        if (!team.isEmpty()) {
            const int r = text.right();
            const int width = r - text.left() + 1;
            const int m = DpiScaled(5);
            // The label may take about a third of the name's space. With text from 39 to 269 the
            // width is 231, so the box runs from 269 - 77 - 5 = 187 to 269 - 15 = 254.
            const QRect box(QPoint(r - width / 3 - m, text.top()), QPoint(r - 3 * m, text.bottom()));
            const QString elided = ElidedTextBySize(8, false, team, Qt::ElideRight, box.width());
            const QRect drawn
                = DrawRoundBoxText(painter, box, elided, 8, Qt::AlignRight | Qt::AlignVCenter, Qt::gray);
            // The name gives up only what the label really took. If nothing was drawn it still
            // stops before the box, at 182 in the example above.
            text.setRight((drawn.isNull() ? box.left() : drawn.left()) - m);
        }
        DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, record.groupname, 9, false, Qt::black,
                       true, false);
    }
    painter->restore();
}
