/*
 * Draws one row of a drop-down list and gives its size, so that the delegates of different combo
 * boxes look alike.
 */
#include "widgets/ComboRows.h"

#include "constants/Palette.h"
#include "image/DpiScale.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QListView>
#include <QPainter>

void PaintComboRow(QPainter* painter, const QRect& rect, bool selected, const QString& text,
                   const QFont& font, const QColor& colour, int leftInset, int rightInset)
{
    // Font and pen are put back afterwards, as the view goes on painting other rows with this
    // painter.
    painter->save();
    painter->fillRect(rect, selected ? AccentLightColor : QColor(Qt::white));
    painter->setFont(font);
    painter->setPen(colour);
    painter->drawText(rect.adjusted(leftInset, 0, -rightInset, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
    painter->restore();
}

QSize ComboRowSizeHint(const QComboBox* combo, const QModelIndex& index)
{
    if (!index.isValid() || !combo)
        return QSize(-1, -1);
    const auto* list = qobject_cast<const QListView*>(combo->view());
    if (!list)
        return QSize(-1, -1);
    // The viewport's width leaves out a visible scroll bar.
    return QSize(list->viewport()->width(), DpiScaled(22));
}
