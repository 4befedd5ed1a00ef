/*
 * Lays out and paints the chosen rows, with the geometry in functions of its own so that painting
 * and hit testing agree. sizeHint gives the row height, ContentRect cuts the gaps off it to get
 * the box, and PhotoRect and RemoveMarkRect place their parts inside that box. paint then draws
 * the box, the person or department and last the mark. The list is taken from the delegate's
 * parent, so the delegate must be created as a child of the list it paints.
 */
#include "pickers/JoinListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/JoinListItem.h"
#include "widgets/PixPool.h"

#include <QListWidget>
#include <QPainter>

namespace {

constexpr int kPhotoSize = 80;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// Null when the parent is not a QListWidget. The callers test for it.
QListWidget* listOf(const QObject* delegate)
{
    return qobject_cast<QListWidget*>(delegate->parent());
}

} // namespace

JoinListItemDelegate::JoinListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    box_ = ResourcePixmap(QStringLiteral("btn_line_h30.png"), QRect(31, 0, 30, 30));
    removeMark_ = ResourcePixmap(QStringLiteral("btn_close.png"));
    defaultPhoto_ = ResourcePixmap(QStringLiteral("img_profile.png"));
}

QSize JoinListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    QListWidget* list = listOf(this);
    if (!list || !index.isValid())
        return QSize(-1, -1);
    const int last = list->count() - 1;
    // The box is 30 high in every row, before scaling, and the rest is the gap that ContentRect
    // cuts off: 45 - 10 - 5 for the first row, 40 - 10 for the last, 35 - 5 for those between.
    // Change both places together.
    const int height = index.row() == 0 ? 45 : index.row() == last ? 40 : 35;
    return QSize(list->viewport()->width(), DpiScaled(height));
}

QRect JoinListItemDelegate::ContentRect(const QModelIndex& index, const QRect& row) const
{
    QListWidget* list = listOf(this);
    if (!list || !index.isValid() || row.isEmpty())
        return QRect();
    const bool first = index.row() == 0;
    // A single row counts as the first and not as the last, just as in sizeHint, and so keeps the
    // bottom gap of 5.
    const bool lastOther = !first && index.row() == list->count() - 1;
    return row.adjusted(DpiScaled(10), first ? DpiScaled(10) : 0, -DpiScaled(10),
                        -(lastOther ? DpiScaled(10) : DpiScaled(5)));
}

QRect JoinListItemDelegate::PhotoRect(const QRect& box) const
{
    const int side = DpiScaled(20);
    // right() and bottom() name the last pixel inside, hence the side - 1. Unscaled, a box from 0
    // to 29 gives 14 - 9 = 5, so the photo covers 5 to 24 with 5 free above and below.
    return QRect(box.left() + DpiScaled(10), (box.top() + box.bottom()) / 2 - (side - 1) / 2, side, side);
}

QRect JoinListItemDelegate::RemoveMarkRect(const QModelIndex& index, const QRect& row) const
{
    QListWidget* list = listOf(this);
    const JoinListItem* item
        = list && index.isValid() ? JoinListItem::From(list->item(index.row())) : nullptr;
    const QRect box = ContentRect(index, row);
    if (!item || item->info.fixed || box.isNull())
        return QRect();
    const QSize size = removeMark_.size();
    // The + 1 makes the mark end exactly 8 before the box's right edge: with that edge at 189 and
    // a mark 10 wide, it covers 172 to 181. The size is the pixmap's own.
    return QRect(box.right() - DpiScaled(8) - size.width() + 1,
                 (box.top() + box.bottom()) / 2 - (size.height() - 1) / 2, size.width(), size.height());
}

void JoinListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QListWidget* list = listOf(this);
    // Without its list the delegate cannot find the row's record and leaves the painting to the
    // base class.
    if (!list || !index.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const JoinListItem* row = JoinListItem::From(list->item(index.row()));
    if (!row || option.rect.isEmpty())
        return;
    painter->save();
    painter->fillRect(option.rect, Qt::white);
    const QRect box = ContentRect(index, option.rect);
    DrawThreeSlicePixmap(painter, box, box_, DpiScaled(3), DpiScaled(1), DpiScaled(3));
    TeamPool* pool = TeamPool::instance();
    // Texts stop 25 before the box's edge to keep clear of the mark. Fixed rows, which have no
    // mark, keep the same limit.
    const int right = box.right() - DpiScaled(25);
    // Kind 1 is what JoinList::AddUser stores. Other rows are painted as departments, with info.id
    // as the department.
    if (row->info.kind == 1) {
        const user_info& user = pool->GetUser(quint64(row->info.team), quint64(row->info.id),
                                              quint64(row->info.organization), list->viewport());
        const QPixmap photo
            = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize));
        const QRect photoRect = PhotoRect(box);
        DrawRoundPixmap(painter, photoRect, photo.isNull() ? defaultPhoto_ : photo);
        const QRect nameBox(QPoint(photoRect.right() + DpiScaled(5), box.top()), QPoint(right, box.bottom()));
        const QRect name
            = DrawTextInRect(painter, nameBox, kTextFlags, user.name, 9, true, Qt::black, true, true);
        const QString department
            = pool->GetDepartmentName(quint64(user.teamIndex), quint64(user.department_index));
        // The department starts where the drawn name ended, so it needs a valid name rectangle. A
        // name of blanks only is left out.
        if (!department.trimmed().isEmpty() && name.isValid()) {
            const QRect departmentBox(QPoint(name.right() + DpiScaled(5), name.top()),
                                      QPoint(right, name.bottom()));
            DrawTextInRect(painter, departmentBox, Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine,
                           department, 8, false, QColor(100, 100, 100), true, false);
        }
    } else {
        const QString name = pool->GetDepartmentName(quint64(row->info.team), quint64(row->info.id));
        // There is no photo in this case, so the name starts 14 inside the box.
        const QRect nameBox(QPoint(box.left() + DpiScaled(14), box.top()), QPoint(right, box.bottom()));
        DrawTextInRect(painter, nameBox, kTextFlags, name, 9, true, Qt::black, true, false);
    }
    // JoinList asks the same function when it tests a click, so the drawn mark and the clickable
    // area coincide.
    const QRect mark = RemoveMarkRect(index, option.rect);
    if (!mark.isNull())
        painter->drawPixmap(mark, removeMark_);
    painter->restore();
}
