/*
 * Turns the text of a button row's item into a short label and draws it centred in a rounded box.
 * Sizing and painting both start from ItemLabel, so the box is measured for the same label that is
 * later drawn in it. An item without a label gets neither a valid size nor any painting.
 */
#include "widgets/ScrollButtonListItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "widgets/ScrollButtonListWidget.h"

#include <QPainter>

namespace {

constexpr int kLabelLength = 30;
constexpr int kEmojiSize = 12;

} // namespace

ScrollButtonListItemDelegate::ScrollButtonListItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent),
      font_(AppFont(qobject_cast<QWidget*>(parent)).SetPointSize(10, true).ToFont())
{
}

QString ScrollButtonListItemDelegate::LabelText(const QString& text)
{
    // Empty lines are dropped first, so a text of line breaks alone gives an empty label. "Yes"
    // followed by a line "No" gives "Yes...", and a first line of 35 characters gives its first 30
    // plus "...". A cut line with more lines after it still gets a single mark.
    const QStringList parts = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    QString label = parts.first();
    if (label.size() > kLabelLength)
        label = label.left(kLabelLength) + QStringLiteral("...");
    else if (parts.size() > 1)
        label += QStringLiteral("...");
    return label;
}

QString ScrollButtonListItemDelegate::ItemLabel(const QStyleOptionViewItem& option,
                                                const QModelIndex& index) const
{
    const auto* list = qobject_cast<const ScrollButtonListWidget*>(option.widget);
    if (!list || !index.isValid())
        return QString();
    const QListWidgetItem* item = list->item(index.row());
    if (!item || item->text().isEmpty())
        return QString();
    return LabelText(item->text());
}

void ScrollButtonListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    const QString label = ItemLabel(option, index);
    if (label.isEmpty())
        return;
    const QRect box = option.rect;
    DrawRoundedRect(painter, AccentColor, 1, 2, box, Qt::white);

    // sizeHint adds 20 pixels to the label's width and only 10 are held back here, which leaves
    // some slack if the drawn text measures wider than the hint did.
    const QString elided = ElidedText(font_, label, Qt::ElideRight, box.width() - 10);
    QSize size;
    MeasureTextDocument(font_, elided, kEmojiSize, kEmojiSize, &size);
    const QPoint centre((box.left() + box.right()) / 2, (box.top() + box.bottom()) / 2);
    // The right and bottom edges are inclusive, hence the minus ones: in a box from 0 to 99 a text
    // 40 wide starts at 49 - 19 = 30 and ends at 69.
    const QRect target(centre.x() - (size.width() - 1) / 2, centre.y() - (size.height() - 1) / 2,
                       size.width(), size.height());
    DrawEmojiText(painter, target, font_, AccentColor, elided, kEmojiSize, kEmojiSize, nullptr, true);
}

QSize ScrollButtonListItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const
{
    const QString label = ItemLabel(option, index);
    if (label.isEmpty())
        return QSize(-1, -1);
    // A label exists only if the checked cast in ItemLabel succeeded, so the type is known here.
    const auto* list = static_cast<const ScrollButtonListWidget*>(option.widget);
    const QRect bounds = TextBoundingRect(font_, list->rect(), Qt::AlignLeft | Qt::AlignTop, label);
    return QSize(bounds.width() + 20, bounds.height() + 10);
}
