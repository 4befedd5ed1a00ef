/*
 * Paints and measures the rows through the shared combo row helpers, taking text and font from the
 * parent combo box instead of the style option. With a parent that is no combo box, paint draws
 * nothing.
 */
#include "widgets/QSkinComboComboItemDelegate.h"

#include "widgets/ComboRows.h"

#include <QComboBox>

void QSkinComboComboItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const auto* combo = qobject_cast<const QComboBox*>(parent());
    if (!index.isValid() || !combo)
        return;
    // Set per item by the model; a row without it is black.
    const QVariant foreground = index.data(Qt::ForegroundRole);
    const QColor colour = foreground.isValid() ? foreground.value<QBrush>().color() : QColor(Qt::black);
    PaintComboRow(painter, option.rect, option.state & QStyle::State_Selected, combo->itemText(index.row()),
                  combo->font(), colour, 6, 6);
}

QSize QSkinComboComboItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return ComboRowSizeHint(qobject_cast<const QComboBox*>(parent()), index);
}
