/*
 * Paints the rows of the list that is its parent and gives them their heights. The view asks
 * sizeHint for a height and later calls paint, which finds the row object through ItemAt and
 * branches on its kind; room rows go whole to PaintRoomRow. Colleague rows are laid out from top
 * to bottom, each text starting where the one before it ended. AvatarRect repeats the photo
 * geometry of paint for mouse handling, so the two must change together.
 */
#include "orgtree/QuickChatListItemDelegate.h"

#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "orgtree/QuickChatListItem.h"
#include "widgets/PixPool.h"
#include "widgets/RoomRowPaint.h"

#include <QFontMetrics>
#include <QListWidget>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kPhotoSize = 80;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
const QColor kLineColour(217, 217, 217);
const QColor kDetailColour(50, 50, 50);

// "title/position" or one of them, as the user's tree settings choose.
QString positionText(const user_info& user)
{
    // Both count as switched on while there is no UserConfig.
    bool title = true;
    bool position = true;
    if (UserConfig* config = UserConfig::instance()) {
        title = config->GetShowJobTitleDepartmentTree();
        position = config->GetShowJobPositionDepartmentTree();
    }
    if (title && position) {
        // "Manager" and "Sales" give "Manager/Sales"; if one is empty the other stands alone,
        // without a slash.
        if (!user.job_title.isEmpty() && !user.position.isEmpty())
            return QStringLiteral("%1/%2").arg(user.job_title, user.position);
        return user.job_title.isEmpty() ? user.position : user.job_title;
    }
    // With a single setting on, only that field is used: an empty title is not replaced by the
    // position.
    return title ? user.job_title : position ? user.position : QString();
}

QString phoneText(const user_info& user)
{
    const QString phone = FormatPhoneNumber(user.phone);
    const QString mobile = FormatPhoneNumber(user.mobile);
    if (!phone.isEmpty() && !mobile.isEmpty())
        return QStringLiteral("%1 / %2").arg(phone, mobile);
    // PaintUser trims this space away and skips the line, so a colleague without numbers gets no
    // phone line.
    return !phone.isEmpty() ? phone : !mobile.isEmpty() ? mobile : QStringLiteral(" ");
}

void paintBackground(QPainter* painter, const QStyleOptionViewItem& option)
{
    painter->fillRect(option.rect,
                      (option.state & QStyle::State_Selected) ? AccentLightColor : QColor(Qt::white));
}

void paintSeparator(QPainter* painter, const QRect& row)
{
    painter->save();
    painter->setPen(kLineColour);
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

} // namespace

QuickChatListItemDelegate::QuickChatListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    // The fallback photo is scaled once here rather than at each paint.
    const int side = DpiScaled(40);
    defaultPhoto_ = ScalePixmapToFill(ResourcePixmap(QStringLiteral("img_profile.png")), side, side);
    departmentPicture_ = ResourcePixmap(QStringLiteral("img_department.png"));
}

int QuickChatListItemDelegate::RowHeight(int kind)
{
    if (kind == QuickChatListItem::Department || kind == QuickChatListItem::Room)
        return DpiScaled(70);
    // A colleague's four lines (name, e-mail, department, phones), each
    // with the gap PaintUser leaves under it: the form's 80 cut the phones.
    const int line = QFontMetrics(AppFont().SetPointSize(9, true).ToFont()).height();
    // At scale 1 a line height of 15 gives 4 + 4 * 19 = 80, just the minimum; a height of 17 gives
    // 4 + 4 * 21 = 88.
    return qMax(DpiScaled(80), DpiScaled(4) + 4 * (line + DpiScaled(4)));
}

QuickChatListItem* QuickChatListItemDelegate::ItemAt(const QModelIndex& index) const
{
    // The delegate must be created with its list as parent; under any other parent no row is
    // found, so nothing is painted.
    auto* list = qobject_cast<QListWidget*>(parent());
    if (!list || !index.isValid())
        return nullptr;
    return QuickChatListItem::From(list->item(index.row()));
}

QSize QuickChatListItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const QuickChatListItem* row = ItemAt(index);
    if (!row)
        return QSize(-1, -1);
    // Width 0 keeps a long name from asking for a wider row.
    return QSize(0, RowHeight(row->kind));
}

QRect QuickChatListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    auto* list = qobject_cast<QListWidget*>(parent());
    if (!list || !index.isValid())
        return QRect(0, 0, -1, -1);
    // The rectangle follows scrolling, because visualRect is in viewport coordinates.
    const QRect row = list->visualRect(index);
    const int side = DpiScaled(40);
    // At scale 1 a row from 100 to 179 gives 139 - 19 = 120, so the photo covers 120 to 159 with
    // 20 free above and below.
    const int top = (row.top() + row.bottom()) / 2 - (side - 1) / 2;
    return QRect(row.left() + DpiScaled(10), top, side, side);
}

void QuickChatListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QuickChatListItem* row = ItemAt(index);
    if (!row || !painter)
        return;
    const int side = DpiScaled(40);
    // Must stay equal to AvatarRect, or clicks and the hand cursor would miss the painted photo.
    const QRect avatar(option.rect.left() + DpiScaled(10),
                       (option.rect.top() + option.rect.bottom()) / 2 - (side - 1) / 2, side, side);
    // The view uses the same painter for the following rows, so changes to its state must not leak
    // out of this one.
    painter->save();
    if (row->kind == QuickChatListItem::User)
        PaintUser(painter, option, *row, avatar);
    else if (row->kind == QuickChatListItem::Department)
        PaintDepartment(painter, option, *row, avatar);
    else if (row->kind == QuickChatListItem::Room)
        PaintRoomRow(painter, option, option.rect, avatar, row->room);
    painter->restore();
}

void QuickChatListItemDelegate::PaintUser(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QuickChatListItem& row, const QRect& avatar) const
{
    paintBackground(painter, option);
    const user_info& user = row.user;
    TeamPool* pool = TeamPool::instance();
    QPixmap photo = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize));
    // A null pixmap means the pool has no picture to give, and the default photo takes its place.
    DrawRoundPixmap(painter, avatar, photo.isNull() ? defaultPhoto_ : photo);
    DrawPixmapBottomRight(
        painter,
        PixPool::Instance()->StateIcon(pool->GetUserStatus(quint64(user.teamIndex), quint64(user.index))),
        avatar);

    // At scale 1, in a row from 0 to 299, the photo ends at 49 and the text runs from 59 to 289.
    // It starts 4 below the row's top, not at the photo's top, to make room for four lines.
    const QRect area(QPoint(avatar.right() + DpiScaled(10), option.rect.top() + DpiScaled(4)),
                     QPoint(option.rect.right() - DpiScaled(10), option.rect.bottom()));
    QRect drawn = DrawTextInRect(painter, area, kTextFlags, user.name, 9, true, Qt::black, true, true);
    // The first line is as high as its tallest part, whichever had room.
    int firstBottom = LineBottomBySize(drawn, area.top(), 9, true);
    // The rest of the first line after a drawn piece: if that ended at 120, the next starts at 125
    // at scale 1. The top comes from the area, so all the pieces share one upper edge.
    const auto after = [&](const QRect& previous) {
        return QRect(QPoint(previous.right() + DpiScaled(5), area.top()), area.bottomRight());
    };
    const QString position = positionText(user);
    // An empty position leaves drawn at the name, so the user status moves up beside it. An
    // invalid rectangle from one piece stops all that would follow it.
    if (!position.isEmpty() && drawn.isValid()) {
        drawn = DrawTextInRect(painter, after(drawn), kTextFlags, position, 9, false, SecondaryTextColor,
                               true, true);
        firstBottom = qMax(firstBottom, LineBottomBySize(drawn, area.top(), 9, false));
    }
    if (!user.user_status.isEmpty() && drawn.isValid()) {
        drawn = DrawTextInRect(painter, after(drawn), kTextFlags, user.user_status, 9, false, AccentColor,
                               true, true);
        firstBottom = qMax(firstBottom, LineBottomBySize(drawn, area.top(), 9, false));
    }
    bool showMessage = true;
    if (UserConfig* config = UserConfig::instance())
        showMessage = config->GetShowStatusMsgDepartmentTree();
    // Last on its line, so its rectangle is not kept, and its height does not move the lines
    // below.
    if (showMessage && !user.message.isEmpty() && drawn.isValid())
        DrawTextInRect(painter, after(drawn), kTextFlags, user.message, 9, false, QColor(150, 150, 150), true,
                       false);

    // The running position for the lines below; the lambda captures it by reference and moves it
    // on after each line drawn.
    int top = firstBottom + DpiScaled(4);
    const auto line = [&](const QString& text, int right) {
        // Blank text returns before top moves, so a missing e-mail leaves no gap.
        if (text.trimmed().isEmpty())
            return;
        const QRect box(QPoint(area.left(), top), QPoint(right, area.bottom()));
        const QRect r = DrawTextInRect(painter, box, kTextFlags, text, 9, false, kDetailColour, true, true);
        top = LineBottomBySize(r, top, 9, false) + DpiScaled(4);
    };
    line(user.email, area.right());
    // Names stored with the row win over the department path that the pool would give.
    const QStringList path = row.path.isEmpty()
        ? pool->GetDepartmentPath(quint64(user.teamIndex), quint64(user.department_index))
        : row.path;
    line(ElidedDepartmentPathText(9, false, path, area.width()), area.right());
    const bool otherTeam = user.teamIndex != SessionState::CurrentTeamId();
    // For a colleague of another team the right-hand 100 is kept free for the team's name.
    line(phoneText(user), otherTeam ? area.right() - DpiScaled(100) : area.right());
    if (otherTeam) {
        const QString team = pool->GetTeamName(quint64(user.teamIndex)).trimmed();
        if (!team.isEmpty()) {
            // By now top lies below the phone line. If that line ended at 80, top is 84 at scale 1
            // and the badge spans 64 to 80, beside the numbers. With the area's right edge at 289
            // the phones stop at 189 and the badge runs from 204 to 279.
            const QRect badge(QPoint(area.right() - DpiScaled(100) + DpiScaled(15), top - DpiScaled(20)),
                              QPoint(area.right() - DpiScaled(10), top - DpiScaled(4)));
            // The box is inset by 5 on each side, so the name is shortened to the badge's width
            // less 10.
            DrawRoundBoxText(painter, badge.adjusted(DpiScaled(5), 0, -DpiScaled(5), 0),
                             ElidedTextBySize(8, false, team, Qt::ElideRight, badge.width() - DpiScaled(10)),
                             8, Qt::AlignLeft | Qt::AlignVCenter, QColor(Qt::gray));
        }
    }
    // Drawn last, or the background fill would cover it.
    paintSeparator(painter, option.rect);
}

void QuickChatListItemDelegate::PaintDepartment(QPainter* painter, const QStyleOptionViewItem& option,
                                                const QuickChatListItem& row, const QRect& avatar) const
{
    paintBackground(painter, option);
    DrawRoundPixmap(painter, avatar, departmentPicture_);
    const department_info& d = row.department;
    // The name starts level with the picture's top and is held to its height; the path's box below
    // reaches down to the row's edge.
    const QRect area(QPoint(avatar.right() + DpiScaled(10), avatar.top()),
                     QPoint(option.rect.right() - DpiScaled(10), avatar.bottom()));
    const QRect name = DrawTextInRect(painter, area, kTextFlags, d.name, 9, true, Qt::black, true, true);
    const QStringList path = TeamPool::instance()->GetDepartmentPath(quint64(d.teamIndex), quint64(d.index));
    // The path starts 10 below the name as actually drawn, so a taller font pushes it down instead
    // of overlapping.
    const QRect below(QPoint(area.left(), LineBottomBySize(name, area.top(), 9, true) + DpiScaled(10)),
                      QPoint(area.right(), option.rect.bottom()));
    DrawTextInRect(painter, below, kTextFlags, ElidedDepartmentPathText(9, false, path, area.width()), 9,
                   false, kDetailColour, true, false);
    paintSeparator(painter, option.rect);
}
