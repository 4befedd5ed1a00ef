/*
 * Draws a row of the team list and gives its size. The row's item carries a team id; at each paint
 * the delegate asks TeamPool for the team's name, its unread total and the user's own record
 * there, and PixPool for the photo, so a repaint is enough to show newer cache contents. The fixed
 * pictures are loaded once, in the constructor. Both paint and sizeHint find the list through the
 * style option's widget.
 */
#include "people/ProfileTeamListItemDelegate.h"

#include "api/records/org_records.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "people/ProfileTeamListWidget.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

const ProfileTeamListWidget* listOf(const QStyleOptionViewItem& option)
{
    // Null when the option has no widget or one of another class; both callers test for it.
    return qobject_cast<const ProfileTeamListWidget*>(option.widget);
}

} // namespace

ProfileTeamListItemDelegate::ProfileTeamListItemDelegate(ProfileTeamListWidget* list)
    : QStyledItemDelegate(list),
      defaultPhoto_(ResourcePixmap(QStringLiteral("img_profile.png"))),
      badgeBackground_(ResourcePixmap(QStringLiteral("bg_noti.png"))),
      arrow_(ResourcePixmap(QStringLiteral("btn_profile_more.png")))
{
}

void ProfileTeamListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const ProfileTeamListWidget* list = listOf(option);
    if (!list || !index.isValid() || !list->item(index.row()))
        return;
    const quint64 team = ProfileTeamListWidget::TeamIdOf(list->item(index.row()));
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, (option.state & QStyle::State_Selected) ? AccentLightColor : QColor(Qt::white));
    const QRect c = r.adjusted(DpiScaled(15), 0, -DpiScaled(15), 0);

    TeamPool* pool = TeamPool::instance();
    const int unread = pool->GetTeamUnreadTotal(team);
    // Room for the badge is kept only when something is unread, so the name runs further right in
    // a row without one.
    const int badgeReserve = unread >= 1 ? 2 * badgeBackground_.width() : 0;

    // The user's own photo in that team, the default one until some view caches it.
    const int side = DpiScaled(35);
    const user_info& me = pool->GetUser(team, quint64(list->UserId()), 0, nullptr);
    QPixmap photo;
    if (!me.profile_image.isEmpty())
        photo = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(me.profile_image, 80), true);
    if (photo.isNull())
        photo = defaultPhoto_.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Centred by height: in a row from 0 to 44 with a side of 35, the top is 22 - 17 = 5 and the
    // photo covers 5 to 39.
    const QRect photoRect(c.left(), (c.top() + c.bottom()) / 2 - side / 2, side, side);
    painter->setRenderHint(QPainter::Antialiasing);
    DrawRoundPixmap(painter, photoRect, photo);

    const int gap = DpiScaled(10);
    // QRect::right() is the last pixel inside, so the + 1 steps past the photo before the gap is
    // added.
    const QRect name(QPoint(photoRect.right() + 1 + gap, c.top()),
                     QPoint(c.right() - badgeReserve - 2 * gap - arrow_.width(), c.bottom()));
    DrawTextInRect(painter, name, Qt::AlignLeft | Qt::AlignVCenter, pool->GetTeamName(team), 10, false,
                   Qt::black, true, false);
    if (unread >= 1) {
        const QPoint at(c.right() - badgeReserve - arrow_.width() - gap,
                        c.center().y() - badgeBackground_.height() / 2);
        DrawCountBadge(painter, 7, at, unread);
    }
    painter->drawPixmap(c.right() + 1 - arrow_.width(), c.center().y() - arrow_.height() / 2, arrow_);
    painter->restore();
}

QSize ProfileTeamListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const ProfileTeamListWidget* list = listOf(option);
    if (!list || !index.isValid())
        return QSize(-1, -1);
    // The width follows the viewport, so a row never asks for more than the visible width.
    return QSize(list->viewport()->width(), DpiScaled(45));
}
