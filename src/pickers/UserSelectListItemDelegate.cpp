#include "pickers/UserSelectListItemDelegate.h"

#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/PixPool.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int kPhotoSize = 80; // the photos the list's owners request
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
const QColor kNameColor(26, 28, 32);
const QColor kDetailColor(150, 150, 150);

} // namespace

UserSelectListItemDelegate::UserSelectListItemDelegate(UserSelectList* parent)
    : QStyledItemDelegate(parent),
      unchecked_(ResourcePixmap(QStringLiteral("btn_check.png"), QRect(QPoint(0, 0), QPoint(12, 12)))),
      checked_(ResourcePixmap(QStringLiteral("btn_check.png"), QRect(QPoint(14, 0), QPoint(26, 12)))),
      defaultPhoto_(ResourcePixmap(QStringLiteral("img_profile.png")))
{
}

UserSelectList* UserSelectListItemDelegate::List() const
{
    return qobject_cast<UserSelectList*>(parent());
}

QRect UserSelectListItemDelegate::StyleCheckBoxRect(const QModelIndex& index) const
{
    UserSelectList* list = List();
    if (!index.isValid() || !list)
        return QRect(0, 0, -1, -1);
    QStyleOptionViewItem options = list->ViewOptions();
    options.rect = list->visualRect(index);
    options.index = index;
    const QStyle* style = list->style() ? list->style() : QApplication::style();
    return style->subElementRect(QStyle::SE_CheckBoxIndicator, &options, list);
}

QRect UserSelectListItemDelegate::CheckBoxRect(const QModelIndex& index) const
{
    QRect box = StyleCheckBoxRect(index);
    if (box.isNull() || !List())
        return box;
    box.moveLeft(List()->visualRect(index).left() + DpiScaled(15));
    return box;
}

QSize UserSelectListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* list = qobject_cast<const UserSelectList*>(option.widget);
    if (!list || !index.isValid())
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(30));
}

bool UserSelectListItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                             const QStyleOptionViewItem& option, const QModelIndex& index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        return false;
    default:
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }
}

QString UserSelectListItemDelegate::JobText(const QString& jobTitle, const QString& position)
{
    UserConfig* config = UserConfig::instance();
    const QString title = !config || config->GetShowJobTitleDepartmentTree() ? jobTitle : QString();
    QString rank = !config || config->GetShowJobPositionDepartmentTree() ? position : QString();
    const AppConfig* app = AppConfig::instance();
    if (app && app->hideDuplicatePosition && !title.isEmpty() && rank == title)
        rank.clear();
    if (!title.isEmpty() && !rank.isEmpty())
        return QStringLiteral("%1/%2").arg(title, rank);
    return title.isEmpty() ? rank : title;
}

void UserSelectListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    const auto* list = qobject_cast<const UserSelectList*>(option.widget);
    if (!list || !index.isValid())
        return;
    const UserSelectListItem* row = UserSelectListItem::From(list->item(index.row()));
    if (!row)
        return;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, Qt::white);
    if (option.state & QStyle::State_HasFocus)
        painter->fillRect(r, AccentLightColor);

    const QRect box = CheckBoxRect(index);
    const Qt::CheckState state = row->checkState();
    if (state == Qt::Unchecked)
        painter->drawPixmap(box, unchecked_);
    else if (state == Qt::Checked)
        painter->drawPixmap(box, checked_);

    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(row->teamId), quint64(row->userId), 0,
                                          const_cast<QWidget*>(list->viewport()));
    const int size = DpiScaled(19);
    const QRect photo(box.right() + DpiScaled(10), (r.top() + r.bottom()) / 2 - (size - 1) / 2, size, size);
    QPixmap picture;
    if (!user.profile_image.isEmpty())
        picture
            = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kPhotoSize), true);
    DrawRoundPixmap(painter, photo, picture.isNull() ? defaultPhoto_ : picture);

    // The name keeps the row's width from where it starts, so it may reach
    // past the row's right end.
    const QRect nameArea(photo.right() + DpiScaled(5), r.top(), r.width(), r.height());
    QRect last = DrawTextInRect(painter, nameArea, kTextFlags, user.name, 9, true, kNameColor, true, true);
    if (last.isNull())
        last = QRect(nameArea.left(), r.top(), 0, r.height());
    const QString department
        = pool->GetDepartmentName(quint64(user.teamIndex), quint64(user.department_index));
    if (!department.isEmpty()) {
        const QRect area(QPoint(last.right() + DpiScaled(5), r.top()),
                         QPoint(r.right() - DpiScaled(10), r.bottom()));
        const QRect drawn
            = DrawTextInRect(painter, area, kTextFlags, department, 8, true, kDetailColor, true, true);
        if (!drawn.isNull())
            last = drawn;
    }
    const QString job = JobText(user.job_title, user.position);
    if (!job.isEmpty()) {
        const QRect area(QPoint(last.right() + DpiScaled(5), r.top()),
                         QPoint(r.right() - DpiScaled(10), r.bottom()));
        DrawTextInRect(painter, area, kTextFlags, QStringLiteral("(%1)").arg(job), 8, false, kDetailColor,
                       true, false);
    }
    painter->restore();
}
