/*
 * Draws one row of the post picker from the list item behind the model index, and asks the popup
 * base for the row's size. The parent has to be the list: both methods reach it by a cast of
 * parent(), and painting reads the list's team to choose between the hint row and a post row. A
 * post row is laid out as a chain: the rectangle of the number places the author, the author's
 * places the group name, and the number's bottom edge places the line of text.
 */
#include "widgets/ShapTagListItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/ShapTagListItem.h"
#include "widgets/ShapTagListWidget.h"
#include "widgets/TagPopupWidget.h"

#include <QPainter>

namespace {
constexpr int kRowHeight = 55;
constexpr int kEmojiSide = 18;
const QColor kGroupColour(100, 100, 100);
const QColor kTextColour(26, 28, 32);
} // namespace

ShapTagListItemDelegate::ShapTagListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

QSize ShapTagListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return TagPopupWidget::RowSizeHint(option, index, qobject_cast<const ShapTagListWidget*>(parent()),
                                       kRowHeight);
}

void ShapTagListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    auto* list = qobject_cast<ShapTagListWidget*>(parent());
    if (!option.widget || !index.isValid() || !list)
        return;
    const auto* item = dynamic_cast<const ShapTagListItem*>(list->item(index.row()));
    if (!item)
        return;
    painter->save();
    TagPopupWidget::PaintRowBase(painter, option, index);
    const QRect row = option.rect;
    // Without a team the row holds no post. In mode 0 it shows the hint, in other modes just the
    // base.
    if (list->teamId == 0) {
        if (tagMode == 0)
            DrawTextInRect(painter, row.adjusted(10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           tr("If you select a team\nYou can use the tagging feature."), 9, false, Qt::black,
                           false, false);
        painter->restore();
        return;
    }
    const QFont bold = AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont();
    QRect number = DrawTextInRectWithFont(painter, row.translated(12, 12), Qt::AlignLeft | Qt::AlignTop,
                                          QStringLiteral("#%0").arg(item->feed), bold, Qt::black, false, true);
    // An invalid rectangle is replaced by one of zero width at the 12 pixel inset, so the author
    // and the text still have an anchor.
    if (!number.isValid())
        number = QRect(row.left() + 12, row.top() + 12, 0, 0);
    number.setBottom(LineBottom(number, row.top() + 12, bold));
    const user_info& user
        = TeamPool::instance()->GetUser(quint64(list->teamId), quint64(item->user), 0, list->viewport());
    QRect nameArea = row.translated(0, 12);
    // right() is the last pixel inside a QRect, so 1 is added before the gap of 6: a number ending
    // at pixel 49 puts the name at 56.
    nameArea.moveLeft(number.right() + 1 + 6);
    const QRect name = DrawTextInRectWithFont(painter, nameArea, Qt::AlignLeft | Qt::AlignTop, user.name,
                                              bold, Qt::black, false, true);
    const QFont small = AppFont(painter).SetPointSize(8, true).SetBold(true).ToFont();
    const int nameRight = name.isNull() ? nameArea.left() : name.right() + 1;
    DrawTextInRectWithFont(
        painter, QRect(QPoint(nameRight + 6, number.top()), QPoint(row.right() - 6, number.bottom())),
        Qt::AlignLeft | Qt::AlignBottom, item->groupname, small, kGroupColour, true, false);
    QRect textArea = row.adjusted(12, 0, -12, 0);
    // Moving keeps the size, so a row 300 wide still leaves 276 for the text, the width it is
    // elided to.
    textArea.moveTopLeft(QPoint(number.left(), number.bottom() + 1 + 7));
    QString text = item->content;
    // The pair is replaced first so that it becomes one space and not two. The work is done on a
    // copy, and the item keeps its line breaks.
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    DrawEmojiText(painter, textArea, bold, kTextColour,
                  ElidedText(bold, text, Qt::ElideRight, textArea.width()), kEmojiSide, kEmojiSide, nullptr,
                  true);
    painter->restore();
}
