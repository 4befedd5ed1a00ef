#include "chat/SearchRetMsgListItemDelegate.h"

#include "chat/SearchRetMsgListItem.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QListWidget>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop;
const QColor kSelectedFill(218, 240, 255);
const QColor kSelectedBar(0, 168, 255);
const QColor kGreyText(150, 150, 150);
const QColor kHighlight(255, 222, 127);

} // namespace

SearchRetMsgListItemDelegate::SearchRetMsgListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), defaultProfile_(ResourcePixmap(QStringLiteral("img_profile.png")))
{
}

SearchRetMsgListItem* SearchRetMsgListItemDelegate::ItemAt(const QStyleOptionViewItem& option,
                                                           const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!list || !index.isValid())
        return nullptr;
    return SearchRetMsgListItem::From(list->item(index.row()));
}

QSize SearchRetMsgListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    if (!option.rect.isValid())
        return QSize(20, 20);
    if (!ItemAt(option, index))
        return QSize(-1, -1);
    const auto* list = static_cast<const QListWidget*>(option.widget);
    return QSize(list->viewport()->width(), DpiScaled(kRowHeight));
}

void SearchRetMsgListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    if (!option.rect.isValid() || !painter)
        return;
    const SearchRetMsgListItem* row = ItemAt(option, index);
    if (!row)
        return;
    painter->save();
    DrawRow(painter, option, *row);
    painter->setPen(LineColor);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}

void SearchRetMsgListItemDelegate::DrawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                           const SearchRetMsgListItem& row) const
{
    const QRect r = option.rect;
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(r, kSelectedFill);
        painter->fillRect(QRect(QPoint(r.left(), r.top()), QPoint(r.left() + 2, r.bottom())), kSelectedBar);
    }
    const auto* list = static_cast<const QListWidget*>(option.widget);
    const user_info& user
        = TeamPool::instance()->GetUser(quint64(row.team), quint64(row.user), 0, list->viewport());

    const int s30 = DpiScaled(30);
    const QRect picture(r.left() + 10, r.top() + 10, s30, s30);
    const QPixmap photo
        = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, 80), true);
    DrawRoundPixmap(painter, picture, photo.isNull() ? defaultProfile_ : photo);

    const QRect nameArea(QPoint(picture.right() + DpiScaled(10), r.top() + DpiScaled(10)),
                         QPoint(r.right(), picture.bottom()));
    QRect name = DrawTextInRect(painter, nameArea, kTextFlags, user.name, 9, true, Qt::black, false, true);
    if (!name.isValid())
        name = QRect(nameArea.topLeft(), QSize(0, 0));
    name.setBottom(LineBottomBySize(name, nameArea.top(), 9, true));

    const QRect departmentArea(QPoint(name.right() + DpiScaled(10), r.top() + DpiScaled(11)),
                               QPoint(r.right() - DpiScaled(10), picture.bottom()));
    const QString department
        = TeamPool::instance()->GetDepartmentName(quint64(row.team), quint64(user.department_index));
    if (departmentArea.isValid())
        DrawTextInRect(painter, departmentArea, kTextFlags, department, 8, false, kGreyText, false, false);

    const int contentLeft = picture.right() + DpiScaled(10);
    const QRect content(
        QPoint(contentLeft, name.bottom() + DpiScaled(5)),
        QSize(qMax(0, r.right() - DpiScaled(20) - contentLeft + 1), DpiScaled(DpiScaled(2) + 16)));
    DrawSearchHighlightedText(painter, content, row.content, keyword_,
                              AppFont(painter).SetPointSize(9, true).ToFont(), Qt::black, kHighlight, 16,
                              false, false);

    QRect time = r;
    time.moveTop(content.bottom() + DpiScaled(5));
    time.setLeft(content.left());
    time.setRight(r.right());
    DrawTextInRect(painter, time, kTextFlags, RelativeTimeText(row.created), 9, false, kGreyText, true,
                   false);
}
