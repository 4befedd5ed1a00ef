/*
 * Paints and measures rows through the shared combo row helpers, with the text read from the
 * parent combo box by row number. An item's own foreground colour is not looked at.
 */
#include "widgets/QSkinComboItemDelegate.h"

#include "widgets/ComboRows.h"

#include <QComboBox>
#include <QPainter>

void QSkinComboItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // Null for a parent of another type; the row then stays unpainted.
    const auto* combo = qobject_cast<const QComboBox*>(parent());
    if (!index.isValid() || !combo)
        return;
    PaintComboRow(painter, option.rect, option.state & QStyle::State_Selected, combo->itemText(index.row()),
                  painter->font(), Qt::black, 3, 6);
}

QSize QSkinComboItemDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    return ComboRowSizeHint(qobject_cast<const QComboBox*>(parent()), index);
}
