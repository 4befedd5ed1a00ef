#include "widgets/ShapTagListItemDelegate.h"

#include "common/PaintHelpers.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/ShapTagListWidget.h"

#include <QPainter>

ShapTagListItemDelegate::ShapTagListItemDelegate(QObject* parent) : QStyledItemDelegate(parent) { }

QSize ShapTagListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return QSize(-1, -1);
    return QSize(option.rect.width(), DpiScaled(30));
}

void ShapTagListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const auto* list = qobject_cast<const ShapTagListWidget*>(parent());
    if (!list || !index.isValid())
        return;
    painter->save();
    if (list->teamId == 0) {
        if (noTeamHintHidden == 0)
            DrawTextInRect(painter, option.rect.adjusted(DpiScaled(10), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                           tr("If you select a team\nYou can use the tagging feature."), 9, false, Qt::gray, false,
                           false);
        painter->restore();
        return;
    }
    painter->fillRect(option.rect,
                      (option.state & (QStyle::State_Selected | QStyle::State_MouseOver)) ? AccentLightColor
                                                                                          : QColor(Qt::white));
    DrawTextInRect(painter, option.rect.adjusted(DpiScaled(10), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("#") + index.data(Qt::DisplayRole).toString(), 9, false, Qt::black, true, false);
    painter->restore();
}
