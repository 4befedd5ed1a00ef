/*
 * Draws the vote table's cells from two sources: the row's text gives the words, its stored record
 * decides colour and weight. Both sizing and painting first check that the view is a
 * VoteBoxListWidget, since the keyword and the rows come from there.
 */
#include "vote/VoteBoxListItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"

#include <QPainter>

VoteBoxListItemDelegate::VoteBoxListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

QSize VoteBoxListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!qobject_cast<const VoteBoxListWidget*>(option.widget) || !index.isValid())
        return QSize(-1, -1);
    // The width stays that of the standard delegate; the fixed height matches the uniform row
    // heights the list switches on.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DpiScaled(60));
}

void VoteBoxListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const auto* list = qobject_cast<const VoteBoxListWidget*>(option.widget);
    if (!list || !index.isValid())
        return;
    // The table is flat, so the model row is also the top-level index. An item of another type
    // gives null and is left unpainted.
    const auto* row = dynamic_cast<const VoteBoxListItem*>(list->topLevelItem(index.row()));
    if (!row)
        return;
    painter->fillRect(option.rect, (option.state & QStyle::State_Selected) ? AccentLightColor : Qt::white);
    const QString text = row->text(index.column());
    // The background above fills the whole cell; the text starts 10 pixels in.
    const QRect r = option.rect.adjusted(10, 0, 0, 0);
    const QColor grey(165, 165, 165);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    switch (index.column()) {
    case 0: {
        QFont font = painter->font();
        font.setPointSizeF(AppFont::PointSize(10, true));
        DrawSearchHighlightedText(painter, r, text, list->SearchKeyword(), font, Qt::black,
                                  QColor(255, 222, 127), 16, false, false);
        break;
    }
    case 1:
    case 2:
        DrawTextInRect(painter, r, flags, text, 10, false, grey, true, false);
        break;
    case 3: {
        // Tested on the record, because the cell holds a translated word that differs by language.
        const bool ended = row->Info().vote.status == QLatin1String("END");
        DrawTextInRect(painter, r, flags, text, 10, !ended, ended ? QColor(Qt::black) : AccentColor, true,
                       false);
        break;
    }
    case 4: {
        const bool voted = row->Info().isParticipation;
        DrawTextInRect(painter, r, flags, text, 10, !voted, voted ? QColor(Qt::black) : AccentColor, true,
                       false);
        break;
    }
    default:
        break;
    }
}
