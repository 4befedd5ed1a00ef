/*
 * Paints one member row from the role and ids kept in its list item and the user record looked up
 * in the team pool. paint works from left to right: the photo, then the name, the job text after
 * it and the badges after that, each placed from the rectangle the previous piece returned, with
 * the department below. The space for the badges is measured before the job text is drawn, so the
 * measuring and the drawing must use the same gaps and font. PhotoRect serves paint and can also
 * answer where the photo of a row lies. It takes the list from the delegate's parent, while paint
 * and sizeHint take it from the option.
 */
#include "pickers/FeedGroupUserListItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/FeedGroupUserListItem.h"
#include "widgets/PixPool.h"

#include <QListWidget>
#include <QPainter>

namespace {

constexpr int kPhotoSize = 80;
const QColor kSelected(218, 240, 255);
const QColor kHighlight(255, 222, 127);
const QColor kGrey(150, 150, 150);

// The cast is unchecked: the list must hold FeedGroupUserListItem rows and no others. A missing
// list or an invalid index gives null, which the callers test.
const FeedGroupUserListItem* rowOf(const QListWidget* list, const QModelIndex& index)
{
    if (!list || !index.isValid())
        return nullptr;
    return static_cast<const FeedGroupUserListItem*>(list->item(index.row()));
}

// "Lead" and "Sales" give "Lead/Sales"; with one of them empty the other stands alone. Both empty
// give an empty text, and paint then leaves out the brackets too.
QString jobText(const user_info& user)
{
    if (!user.job_title.isEmpty() && !user.position.isEmpty())
        return QStringLiteral("%0/%1").arg(user.job_title, user.position);
    return user.job_title.isEmpty() ? user.position : user.job_title;
}

} // namespace

FeedGroupUserListItemDelegate::FeedGroupUserListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      defaultPhoto(ResourcePixmap(QStringLiteral("img_profile.png"))),
      myselfLabel(ResourcePixmap(QStringLiteral("bg_label_green.png"))),
      adminLabel(ResourcePixmap(QStringLiteral("bg_label_blue.png")))
{
}

QSize FeedGroupUserListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!list || !option.rect.isValid() || !rowOf(list, index))
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(50));
}

// The delegate must be a child of its QListWidget, or the cast gives null and the result is a null
// rectangle.
QRect FeedGroupUserListItemDelegate::PhotoRect(const QModelIndex& index, const QRect& row) const
{
    const FeedGroupUserListItem* item = rowOf(qobject_cast<const QListWidget*>(parent()), index);
    if (!item || item->role == 0 || !row.isValid())
        return QRect();
    const int side = DpiScaled(40);
    // Centred on the row's height: with no scaling, a row from y 0 to 49 gives 24 - 20 = 4, so the
    // photo covers 4 to 43.
    return QRect(row.left() + DpiScaled(10), (row.top() + row.bottom()) / 2 - side / 2, side, side);
}

QRect FeedGroupUserListItemDelegate::DrawLabelBadge(QPainter* painter, const QRect& rect, const QString& text,
                                                    const QFont& font, const QColor& colour,
                                                    const QPixmap& label) const
{
    if (!painter)
        return QRect();
    // The extra 10 leaves 5 on either side of the centred text. paint reserves space with the same
    // sum, so a change here belongs there too.
    const int width
        = TextBoundingRect(font, rect, Qt::AlignLeft | Qt::AlignTop, text).width() + DpiScaled(10);
    const QRect badge(rect.topLeft(), QSize(width, label.height()));
    DrawThreeSlicePixmap(painter, badge, label, DpiScaled(10), DpiScaled(1), DpiScaled(10));
    DrawTextInRectWithFont(painter, badge, Qt::AlignCenter, text, font, colour, false, false);
    return badge;
}

void FeedGroupUserListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    auto* list = qobject_cast<const QListWidget*>(option.widget);
    const FeedGroupUserListItem* item = rowOf(list, index);
    // Leaving before save() keeps the painter's save and restore calls paired.
    if (!item || !option.rect.isValid())
        return;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, option.state & QStyle::State_Selected ? kSelected : QColor(Qt::white));
    const user_info& user
        = TeamPool::instance()->GetUser(quint64(item->teamId), quint64(item->userId), 0, list->viewport());

    const QRect photo = PhotoRect(index, r);
    QPixmap picture;
    if (!user.profile_image.isEmpty())
        picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize));
    // Reached both when the member has no image and when the pool gave a null pixmap, so a photo
    // is drawn either way.
    if (picture.isNull())
        picture = defaultPhoto.scaled(DpiScaled(40), DpiScaled(40), Qt::IgnoreAspectRatio,
                                      Qt::SmoothTransformation);
    DrawRoundPixmap(painter, photo, picture);

    const QFont nameFont = AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont();
    const QFont smallFont = AppFont(painter).SetPointSize(8, true).SetBold(false).ToFont();
    const QFont plainFont = AppFont(painter).SetPointSize(9, true).SetBold(false).ToFont();
    const int left = photo.right() + DpiScaled(10);
    const QRect nameBox(QPoint(left, r.top() + DpiScaled(7)), QPoint(r.right(), (r.top() + r.bottom()) / 2));
    const QRect name = DrawSearchHighlightedText(painter, nameBox, user.name, keyword, nameFont, Qt::black,
                                                 kHighlight, 16, false, false);
    // The last text drawn on the name's line. It stays the name when there is no job text, and the
    // badges start from its right edge.
    QRect tail = name;
    // The badges follow the job text; the job text gives way to them.
    const auto badgeWidth = [&](const QString& text) {
        return TextBoundingRect(smallFont, r, Qt::AlignLeft | Qt::AlignTop, text).width() + DpiScaled(10);
    };
    // The width to keep free, with the same gaps as the drawing below. For a RoleMyselfAdmin row
    // with badges 40 and 30 wide it is, unscaled, 10 + 40 + 6 + 30 = 86, so the job text ends 96
    // before the row's right edge.
    int badges = 0;
    if (item->role == FeedGroupUserListItem::RoleMyself
        || item->role == FeedGroupUserListItem::RoleMyselfAdmin)
        badges += DpiScaled(10) + badgeWidth(tr("myself"));
    if (item->role == FeedGroupUserListItem::RoleMyselfAdmin)
        badges += DpiScaled(6) + badgeWidth(tr("admin"));
    else if (item->role == FeedGroupUserListItem::RoleAdmin)
        badges += DpiScaled(10) + badgeWidth(tr("admin"));
    const QString job = jobText(user);
    if (!job.isEmpty()) {
        const QRect jobBox(QPoint(name.right() + DpiScaled(5), name.top()),
                           QPoint(r.right() - DpiScaled(10) - badges, name.bottom()));
        tail = DrawSearchHighlightedText(painter, jobBox, QStringLiteral("(%0)").arg(job), keyword, smallFont,
                                         kGrey, kHighlight, 16, false, false);
    }
    const int middle = (tail.top() + tail.bottom()) / 2;
    const auto badgeAt = [&](int x, const QString& text, const QPixmap& label) {
        // DrawLabelBadge takes its size from the text and the label, so the 1 by 1 rectangle
        // serves for its corner. Half the label's height is taken off to centre the badge on the
        // text line.
        return DrawLabelBadge(painter, QRect(QPoint(x, middle - label.height() / 2), QSize(1, 1)), text,
                              smallFont, Qt::white, label);
    };
    if (item->role == FeedGroupUserListItem::RoleMyself
        || item->role == FeedGroupUserListItem::RoleMyselfAdmin) {
        const QRect mine = badgeAt(tail.right() + DpiScaled(10), tr("myself"), myselfLabel);
        // The second badge starts from the first one's returned rectangle, as its width depends on
        // the translated text.
        if (item->role == FeedGroupUserListItem::RoleMyselfAdmin)
            badgeAt(mine.right() + DpiScaled(6), tr("admin"), adminLabel);
    } else if (item->role == FeedGroupUserListItem::RoleAdmin) {
        badgeAt(tail.right() + DpiScaled(10), tr("admin"), adminLabel);
    }

    const QRect departmentBox(QPoint(left, LineBottom(name, nameBox.top(), nameFont) + DpiScaled(5)),
                              QPoint(r.right(), r.bottom() - DpiScaled(10)));
    // Team and department come from the user record, not from the row's teamId.
    DrawSearchHighlightedText(
        painter, departmentBox,
        TeamPool::instance()->GetDepartmentName(quint64(user.teamIndex), quint64(user.department_index)),
        keyword, plainFont, kGrey, kHighlight, 16, false, false);
    painter->restore();
}
