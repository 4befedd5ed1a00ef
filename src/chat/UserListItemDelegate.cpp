/*
 * Draws one list row from the team and user numbers its item holds; names, states and pictures are
 * looked up at each paint, so the row itself caches none of them. The left half is laid out as a
 * chain: the avatar fixes where the name starts, and the drawn name fixes where the work status
 * and department go. The right half belongs to the message bubble. The delegate's parent must be
 * the QListWidget it serves, since items are reached through it.
 */
#include "chat/UserListItemDelegate.h"

#include "chat/UserListWidgetItem.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QListWidget>
#include <QPainter>

namespace {

constexpr int kPhotoSize = 80;

// Null when the parent is missing or of another class; sizeHint then returns an invalid size and
// paint draws nothing.
QListWidget* listOf(const QObject* delegate)
{
    return qobject_cast<QListWidget*>(delegate->parent());
}

QFont fontOf(int pointSize, bool bold)
{
    return AppFont().SetPointSize(pointSize, true).SetBold(bold).ToFont();
}

} // namespace

UserListItemDelegate::UserListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    placeholder_ = ResourcePixmap(QStringLiteral("img_profile.png"));
    bubble_ = ResourcePixmap(QStringLiteral("bg_state"));
}

// Also the hit area for clicks and hovering in UserListWidget, so picture and pointer reaction
// move together. The side follows the DPI factor, the offsets do not: a row at (0, 50) with a side
// of 40 gives (10, 55, 40, 40).
QRect UserListItemDelegate::AvatarRect(const QRect& row)
{
    const int side = DpiScaled(40);
    return QRect(row.left() + 10, row.top() + 5, side, side);
}

QSize UserListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QListWidget* list = listOf(this);
    if (!list || !index.isValid() || !list->item(index.row()))
        return QSize(-1, -1);
    return QSize(option.rect.width(), DpiScaled(50));
}

void UserListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    QListWidget* list = listOf(this);
    if (!list || !index.isValid() || !option.rect.isValid())
        return;
    // Rows of another item type stay unpainted. This and the other early returns come before
    // save(), which keeps save and restore paired.
    const UserListWidgetItem* item = UserListWidgetItem::From(list->item(index.row()));
    if (!item)
        return;
    const QRect row = option.rect;
    painter->save();
    painter->fillRect(row, (option.state & QStyle::State_Selected) ? QColor(0xDA, 0xF0, 0xFF) : QColor(Qt::white));

    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(item->Team()), quint64(item->User()));
    const QRect avatar = AvatarRect(row);
    const QPixmap photo = user.profile_image.isEmpty()
        ? QPixmap()
        : PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize));
    DrawRoundPixmap(painter, avatar, photo.isNull() ? placeholder_ : photo);
    const QPixmap& state = PixPool::Instance()->StateIcon(
        pool->GetUserStatus(quint64(item->Team()), quint64(item->User())));
    if (!state.isNull())
        DrawPixmapBottomRight(painter, state, avatar);

    // An x coordinate, not a width: a row from 0 to 299 gives 299 / 2 - 10 = 139, and with a 40 px
    // avatar the name box runs from 59 to 139.
    const int half = row.right() / 2 - 10;
    const QRect nameBox(QPoint(avatar.right() + 10, row.top() + 5), QPoint(half, row.top() + avatar.height() - 1));
    QRect name = DrawTextInRect(painter, nameBox, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, user.name, 9,
                                true, Qt::black, true, true);
    // Without a drawn name, a zero-width box at the same corner still anchors the status and
    // department.
    if (!name.isValid())
        name = QRect(nameBox.left(), nameBox.top(), 0, 0);
    name.setBottom(LineBottomBySize(name, nameBox.top(), 9, true));

    // The status needs room after the name: with half at 139, a name ending at 133 still gets one,
    // a name ending at 134 does not.
    if (!user.user_status.isEmpty() && name.right() + 5 < half) {
        const QRect work(QPoint(name.right() + 5, name.top()), QPoint(half, name.bottom()));
        DrawTextInRect(painter, work, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, user.user_status, 8,
                       false, QColor(0x00, 0xA8, 0xFF), true, false);
    }

    const QString department = pool->GetDepartmentName(quint64(item->Team()), quint64(user.department_index));
    if (!department.isEmpty()) {
        const QRect box(QPoint(name.left(), name.bottom() + 6), QPoint(half, row.bottom()));
        DrawTextInRect(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, department, 8, false,
                       QColor(150, 150, 150), true, false);
    }

    if (!user.message.isEmpty()) {
        // For a 300 x 50 row at the origin the bubble spans 141 to 292 by 5 to 44, and the text
        // box inside it 160 to 279 by 18 to 34.
        const QRect bubble = QRect(QPoint(half, row.top()), row.bottomRight()).adjusted(2, 5, -7, -5);
        if (!bubble_.isNull())
            DrawThreeSlicePixmap(painter, bubble, bubble_, DpiScaled(25), 1, DpiScaled(20));
        const QRect textBox = bubble.adjusted(19, 13, -13, -10);
        // A narrow or low row can leave no room inside the insets; the text is then skipped.
        if (textBox.width() > 0 && textBox.height() > 0) {
            const QFont font = fontOf(8, false);
            const QString text = ElidedText(font, user.message, Qt::ElideRight, textBox.width());
            QSize size;
            DrawEmojiText(painter, textBox, font, Qt::black, text, 16, 16, &size, true);
        }
    }
    painter->restore();
}
