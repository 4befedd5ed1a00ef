/*
 * Draws list rows as centred, elided labels with emoji inside a rounded button, and sizes the rows
 * from the list's viewport. Both methods need the view to be a QListWidget, because the label is
 * read from the list's item and not through the index.
 */
#include "chat/BottomButtonListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "image/DpiScale.h"

#include <QListWidget>
#include <QPainter>

namespace {
constexpr int kEmojiSize = 12;
} // namespace

void BottomButtonListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!index.isValid() || !list)
        return;
    const QListWidgetItem* item = list->item(index.row());
    if (!item)
        return;

    const QRect button = option.rect.adjusted(20, 0, -20, 0);
    painter->save();
    painter->fillRect(button, Qt::transparent);
    painter->setRenderHint(QPainter::Antialiasing); // the high-quality hint is the same in Qt 5.15
    painter->setPen(QColor(80, 80, 80, 130));
    painter->setBrush(Qt::white);
    painter->drawRoundedRect(button, 3, 3);
    painter->restore();

    // The label is elided first, then measured, and the measured box is centred on the button. A
    // row 300 wide gives a button of 260, a text area of 240 and a label elided to 230.
    QRect textRect = button.adjusted(10, 5, -10, -5);
    const QFont font = list->font();
    const QString label = ElidedText(font, item->text(), Qt::ElideRight, textRect.width() - 10);
    QSize laidOut;
    MeasureTextDocument(font, label, kEmojiSize, kEmojiSize, &laidOut);
    textRect.setSize(laidOut);
    textRect.moveCenter(button.center());
    DrawEmojiText(painter, textRect, font, Qt::black, label, kEmojiSize, kEmojiSize, nullptr, true);
}

QSize BottomButtonListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!index.isValid() || !list || !list->viewport())
        return QSize(-1, -1);
    return QSize(list->viewport()->width(), DpiScaled(35));
}
