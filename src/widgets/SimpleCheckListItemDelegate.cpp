/*
 * Paints check-list rows and works out where their parts lie. CardRect turns an item's rectangle
 * into its card, CheckBoxRect places the box in that card, and paint draws by both. The list tests
 * clicks against the same CheckBoxRect, so the drawn box and the clickable box agree.
 */
#include "widgets/SimpleCheckListItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/SimpleCheckListWidget.h"
#include "widgets/SimpleCheckListWidgetItem.h"

#include <QApplication>
#include <QPainter>

namespace {

SimpleCheckListWidget* listOf(const QObject* parent)
{
    return qobject_cast<SimpleCheckListWidget*>(const_cast<QObject*>(parent));
}

} // namespace

// Both images come from one picture. A QRect made from two corners includes both, so each piece is
// 13 by 13 pixels, the ticked one starting at x 14.
SimpleCheckListItemDelegate::SimpleCheckListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      unticked_(ResourcePixmap(QStringLiteral("btn_check.png"), QRect(QPoint(0, 0), QPoint(12, 12)))),
      ticked_(ResourcePixmap(QStringLiteral("btn_check.png"), QRect(QPoint(14, 0), QPoint(26, 12))))
{
    if (auto* widget = qobject_cast<QWidget*>(parent))
        labelFont_ = AppFont(widget).SetPointSize(9, true).ToFont();
}

// The heights in sizeHint must match these gaps. Unscaled, a first row leaves 55 - 10 - 5 = 40 for
// the card, a middle one 45 - 5 = 40 and a last one 50 - 10 = 40. A single row counts as the
// first, here and in sizeHint.
QRect SimpleCheckListItemDelegate::CardRect(const QRect& rect, int row, int rowCount)
{
    int top = 0;
    int bottom = 5;
    if (row == 0) {
        top = 10;
        bottom = 5;
    } else if (row == rowCount - 1) {
        bottom = 10;
    }
    return rect.adjusted(10, top, -10, -bottom);
}

QSize SimpleCheckListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    SimpleCheckListWidget* list = qobject_cast<SimpleCheckListWidget*>(const_cast<QWidget*>(option.widget));
    // QSize(-1, -1) is Qt's invalid size, given when there is no list, row or rectangle to measure
    // by.
    if (!list || !index.isValid() || option.rect.isEmpty())
        return QSize(-1, -1);
    int height = 45;
    if (index.row() == 0)
        height = 55;
    else if (index.row() == list->count() - 1)
        height = 50;
    return QSize(list->viewport()->rect().width(), DpiScaled(height));
}

QRect SimpleCheckListItemDelegate::CheckBoxRect(const QModelIndex& index) const
{
    SimpleCheckListWidget* list = listOf(parent());
    if (!index.isValid() || !list)
        return QRect();
    QListWidgetItem* item = list->item(index.row());
    if (!dynamic_cast<SimpleCheckListWidgetItem*>(item))
        return QRect();
    const QRect card = CardRect(list->visualItemRect(item), index.row(), list->count());
    QStyleOptionViewItem options = list->ViewOptions();
    options.rect = card;
    options.index = index;
    // The style decides the size of the box and its height in the card; only the left edge is
    // replaced.
    QRect box = list->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &options, list);
    box.moveLeft(card.left() + DpiScaled(15));
    return box;
}

void SimpleCheckListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    SimpleCheckListWidget* list = qobject_cast<SimpleCheckListWidget*>(const_cast<QWidget*>(option.widget));
    if (!list || option.rect.isEmpty() || !index.isValid())
        return;
    auto* item = dynamic_cast<SimpleCheckListWidgetItem*>(list->item(index.row()));
    if (!item)
        return;
    painter->save();
    const QRect card = CardRect(option.rect, index.row(), list->count());
    const QColor fill = (option.state & QStyle::State_MouseOver) ? QColor(250, 250, 250, 100) : QColor();
    DrawRoundedRect(painter, QColor(200, 200, 200), 1, 2, card, fill);
    const QRect box = CheckBoxRect(index);
    // Any state other than Checked, a partial one included, is drawn unticked.
    const QPixmap& image = item->checkState() == Qt::Checked ? ticked_ : unticked_;
    if (!box.isNull())
        painter->drawPixmap(box, image);
    QRect text = card;
    // The label starts 10 scaled pixels after the box, or after the card's edge when there is
    // none. Unscaled, a box ending at pixel 37 puts it at 48.
    text.setLeft((box.isNull() ? card.left() : box.right() + 1) + DpiScaled(10));
    DrawTextInRectWithFont(painter, text, Qt::AlignLeft | Qt::AlignVCenter, item->label, labelFont_, Qt::black,
                           true, false);
    painter->restore();
}
