/*
 * Paints one row of the mention picker and gives its size. paint finds the row's AtTagListItem
 * through the parent list, asks TeamPool for the user and PixPool for the picture, then lays the
 * row out from left to right and top to bottom: the photo, the name, the job text beside it, the
 * department below. Each part is placed from the rectangle of the one before, so the order of the
 * steps matters. Without a team the row shows a hint instead.
 */
#include "widgets/AtTagListItemDelegate.h"

#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/AtTagListItem.h"
#include "widgets/AtTagListWidget.h"
#include "widgets/PixPool.h"
#include "widgets/TagPopupWidget.h"

#include <QPainter>

namespace {

constexpr int kRowHeight = 49;
constexpr int kPhotoSide = 30;
// The size asked for in the picture's address; the picture is drawn in a square of kPhotoSide.
constexpr int kPhotoSize = 80;
constexpr int kTarvoEdition = 3;
const QColor kSecondaryColour(100, 100, 100);

// "title/position" as the user's tree settings show them.
QString jobText(const user_info& user)
{
    UserConfig* config = UserConfig::instance();
    const bool title = config && config->GetShowJobTitleDepartmentTree() && !user.job_title.isEmpty();
    bool position = config && config->GetShowJobPositionDepartmentTree() && !user.position.isEmpty();
    AppConfig* app = AppConfig::instance();
    // With both settings on, "Manager" as title and as position is shown once, not as
    // "Manager/Manager".
    if (app && app->hideDuplicatePosition && title && position && user.job_title == user.position)
        position = false;
    // Both values go into a single arg call, so a "%1" inside a title is not taken for a place
    // marker.
    if (title && position)
        return QStringLiteral("%0/%1").arg(user.job_title, user.position);
    return title ? user.job_title : position ? user.position : QString();
}

} // namespace

AtTagListItemDelegate::AtTagListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), defaultPhoto(ResourcePixmap(QStringLiteral("img_profile.png")))
{
}

QSize AtTagListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return TagPopupWidget::RowSizeHint(option, index, qobject_cast<const AtTagListWidget*>(parent()),
                                       kRowHeight);
}

void AtTagListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const
{
    auto* list = qobject_cast<AtTagListWidget*>(parent());
    // These early returns come before painter->save(); each return after it needs its own
    // restore().
    if (!option.widget || !index.isValid() || !list)
        return;
    // List items are not QObjects, so only dynamic_cast can tell whether the row is a candidate.
    const auto* item = dynamic_cast<const AtTagListItem*>(list->item(index.row()));
    if (!item)
        return;
    painter->save();
    TagPopupWidget::PaintRowBase(painter, option, index);
    const QRect row = option.rect;
    // No candidate is looked up without a team. A tagMode other than 0 or 1 leaves the hint empty.
    if (list->teamId == 0) {
        QString hint;
        if (tagMode == 0)
            hint = tr("If you select a team\nYou can use the tagging feature.");
        else if (tagMode == 1)
            hint = tr("If you select a group Feeds\nYou can use the tagging feature.");
        DrawTextInRect(painter, row.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, hint, 9, false,
                       Qt::black, false, false);
        painter->restore();
        return;
    }
    const user_info& user
        = TeamPool::instance()->GetUser(quint64(list->teamId), quint64(item->user), 0, list->viewport());
    // In a row from 0 to 48 the photo's top is 48 / 2 - 14 = 10, so it covers 10 to 39.
    const QRect photo(row.left() + 8, (row.top() + row.bottom()) / 2 - 14, kPhotoSide, kPhotoSide);
    const QPixmap picture
        = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize), true);
    DrawRoundPixmap(painter, photo, picture.isNull() ? defaultPhoto : picture);

    const QFont nameFont = AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont();
    // The left edge lies 8 pixels past the photo: with the row at 0 the photo ends at 37 and the
    // name starts at 46. Top and bottom both move by 10, which keeps the height.
    const QRect nameBox = row.adjusted(photo.right() + 1 + 8 - row.left(), 10, 0, 10);
    QRect name = DrawTextInRectWithFont(painter, nameBox, Qt::AlignLeft | Qt::AlignTop, item->name, nameFont,
                                        Qt::black, false, true);
    // An empty rectangle at the box's corner still gives the job text and the second line a place
    // to start from.
    if (!name.isValid())
        name = QRect(nameBox.left(), nameBox.top(), 0, 0);
    name.setBottom(LineBottom(name, nameBox.top(), nameFont));
    const QString job = jobText(user);
    if (!job.isEmpty())
        DrawTextInRect(
            painter, QRect(QPoint(name.right() + 1 + 5, name.top()), QPoint(row.right() - 5, name.bottom())),
            Qt::AlignLeft | Qt::AlignTop, job, 9, false, kSecondaryColour, true, false);

    QRect second(QPoint(photo.right() + 1 + 8, row.top()), QPoint(row.right() - 8, row.bottom()));
    // Moves the box without changing its height, leaving 4 free pixels below the name.
    second.moveTop(name.bottom() + 1 + 4);
    QFont secondFont = nameFont;
    QString suffix;
    // Only a group-feed composer shows membership, in a smaller plain font; otherwise the second
    // line keeps the name's bold font.
    if (tagMode == 1) {
        const bool tarvo = AppConfig::instance() && AppConfig::instance()->customType == kTarvoEdition;
        const QString word = item->joined ? (tarvo ? tr("colleague") : tr("member"))
                                          : (tarvo ? tr("not colleague") : tr("not member"));
        suffix = QStringLiteral(" - %0").arg(word);
        secondFont = AppFont(painter).SetPointSize(8, true).SetBold(false).ToFont();
    }
    // Measured after the font is chosen, and taken off the department's room so that only the
    // department is shortened: of 200 pixels, a suffix of 60 leaves it 140.
    const int suffixWidth = suffix.isEmpty()
        ? 0
        : TextBoundingRect(secondFont, second, Qt::AlignLeft | Qt::AlignTop, suffix).width();
    const QString department = ElidedText(
        secondFont,
        TeamPool::instance()->GetDepartmentName(quint64(user.teamIndex), quint64(user.department_index)),
        Qt::ElideRight, second.width() - suffixWidth);
    DrawTextInRectWithFont(painter, second, Qt::AlignLeft | Qt::AlignTop, department + suffix, secondFont,
                           kSecondaryColour, false, false);
    painter->restore();
}
