/*
 * Paints one feed hit per row and gives each row its size. Both paint and sizeHint go through
 * ItemOf, which turns the view and index into the typed row, or null for a foreign view or item.
 * paint then draws background, content and separator in that order, with DrawRow placing each text
 * from the rectangle the previous one returned. The keyword is read at paint time, so the list
 * must set it before its rows are drawn.
 */
#include "chat/SearchRetFeedListItemDelegate.h"

#include "chat/SearchRetFeedListItem.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QListWidget>
#include <QPainter>

SearchRetFeedListItemDelegate::SearchRetFeedListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      defaultProfile(ResourcePixmap(QStringLiteral("img_profile.png"))),
      arrow_(ResourcePixmap(QStringLiteral("img_arrow.png")))
{
}

const SearchRetFeedListItem* SearchRetFeedListItemDelegate::ItemOf(const QStyleOptionViewItem& option,
                                                                   const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!list || !index.isValid())
        return nullptr;
    return dynamic_cast<const SearchRetFeedListItem*>(list->item(index.row()));
}

QSize SearchRetFeedListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!option.rect.isValid())
        return QSize(20, 20);
    if (!ItemOf(option, index))
        return QSize(-1, -1);
    // ItemOf has already proved that the widget is a QListWidget, so the static cast holds here,
    // as it does in paint.
    const auto* list = static_cast<const QListWidget*>(option.widget);
    // The width is the viewport's, so a resized list needs a new layout before its rows fit again.
    return QSize(list->viewport()->width(), DpiScaled(80));
}

void SearchRetFeedListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    if (!option.rect.isValid())
        return;
    const SearchRetFeedListItem* row = ItemOf(option, index);
    if (!row)
        return;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, Qt::white);
    DrawRow(painter, option, *row, static_cast<const QListWidget*>(option.widget)->viewport());
    // The separator comes after DrawRow, as the selection fill would otherwise cover it.
    painter->setPen(QColor(217, 217, 217));
    painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter->restore();
}

void SearchRetFeedListItemDelegate::DrawRow(QPainter* painter, const QStyleOptionViewItem& option,
                                            const SearchRetFeedListItem& row, QWidget* viewport) const
{
    const QRect r = option.rect;
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(r, QColor(218, 240, 255));
        // A two pixel bar marks the left edge of the selected row, on top of the selection colour.
        painter->fillRect(QRect(r.left(), r.top(), 2, r.height()), QColor(0, 168, 255));
    }
    TeamPool* pool = TeamPool::instance();
    const user_info& writer = pool->GetUser(quint64(row.team), quint64(row.user), 0, viewport);

    const QRect picture(r.left() + DpiScaled(10), r.top() + DpiScaled(10), DpiScaled(31), DpiScaled(31));
    QPixmap face = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(writer.profile_image, 80), true);
    // A picture not yet in the pool gives a null pixmap, and the default profile stands in for it.
    DrawRoundPixmap(painter, picture, face.isNull() ? defaultProfile : face);

    const QRect nameRect(QPoint(picture.right() + DpiScaled(10), r.top() + DpiScaled(10)),
                         QPoint(r.right(), picture.bottom()));
    const QRect nb = DrawTextInRect(painter, nameRect, Qt::AlignLeft | Qt::AlignTop, writer.name, 9, true,
                                    Qt::black, true, true);
    // t is the last text drawn on this line: the name, or the department if there is one. The
    // arrow and the group name are placed from it, so a missing department leaves no gap.
    QRect t = nb;
    const QString department = pool->GetDepartmentName(quint64(row.team), quint64(writer.organization_index));
    if (!department.isEmpty()) {
        const QRect depRect(QPoint(nb.right() + DpiScaled(5), nb.top()), QPoint(r.right() - DpiScaled(10), nb.bottom()));
        t = DrawTextInRect(painter, depRect, Qt::AlignLeft | Qt::AlignTop, department, 8, false,
                           QColor(150, 150, 150), true, true);
    }
    // At scale 1, with t ending at x = 120 and an arrow 8 wide, the arrow starts at 125 and the
    // group name at 138.
    const int arrowLeft = t.right() + DpiScaled(5);
    painter->drawPixmap(arrowLeft, t.center().y() - arrow_.height() / 2, arrow_);
    const QRect groupRect(QPoint(t.right() + 2 * DpiScaled(5) + arrow_.width(), t.top()),
                          QPoint(r.right() - 10, t.bottom()));
    DrawTextInRect(painter, groupRect, Qt::AlignLeft | Qt::AlignTop, row.groupname, 9, true, Qt::black, true, false);

    // At scale 1, a row from x = 0 to 299 has its picture end at 40, so the excerpt starts at 50
    // and is 229 wide.
    const QRect content(QPoint(picture.right() + DpiScaled(10), picture.bottom() + DpiScaled(5)),
                        QSize(r.right() - DpiScaled(20) - picture.right() - DpiScaled(10), DpiScaled(17)));
    AppFont font(painter);
    font.SetPointSize(9, true);
    // simplified() turns line breaks and runs of spaces into single spaces, so a post of several
    // lines fits the one-line excerpt.
    DrawSearchHighlightedText(painter, content, row.content.simplified(), keyword, font.ToFont(), Qt::black,
                              QColor(255, 222, 127), 16, false, false);

    const QRect when(QPoint(content.left(), content.bottom() + DpiScaled(6)),
                     QPoint(r.right() - DpiScaled(10), r.bottom() - DpiScaled(10)));
    DrawTextInRect(painter, when, Qt::AlignLeft | Qt::AlignTop, RelativeTimeText(row.created), 8, true,
                   QColor(150, 150, 150), true, false);
}
