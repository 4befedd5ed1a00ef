/*
 * Draws every cell of the search results itself, without the base class painting. It reads little
 * from the model index beyond row and column: the row picks a top-level item of the tree, the item
 * supplies the record and texts, and the tree supplies the team and search word. This works
 * because the list is flat, so a row number is also a top-level position.
 */
#include "schedule/ScheduleSearchTreeWidgetItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleSearchTreeWidget.h"
#include "schedule/ScheduleSearchTreeWidgetItem.h"
#include "widgets/PixPool.h"

#include <QPainter>

ScheduleSearchTreeWidgetItemDelegate::ScheduleSearchTreeWidgetItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent), defaultPicture_(ResourcePixmap(QStringLiteral("img_profile.png")))
{
}

void ScheduleSearchTreeWidgetItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                                 const QModelIndex& index) const
{
    auto* tree = qobject_cast<const ScheduleSearchTreeWidget*>(option.widget);
    // These exits come before the painter is saved, so save and restore stay paired.
    if (!tree || !index.isValid() || !index.model() || index.row() < 0 || index.column() < 0)
        return;
    auto* item = dynamic_cast<ScheduleSearchTreeWidgetItem*>(tree->topLevelItem(index.row()));
    if (!item)
        return;
    const QRect cell = option.rect;
    QRect text = cell.adjusted(10, 0, 0, 0);
    painter->save();
    painter->fillRect(cell, item->isSelected() ? QColor(218, 240, 255) : QColor(Qt::white));
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;
    const QString cellText = item->text(index.column());
    if (index.column() == 0) {
        QRect dot(0, 0, DpiScaled(10), DpiScaled(10));
        // Centring sets the vertical place; moveLeft then replaces only the horizontal one.
        dot.moveCenter(text.center());
        dot.moveLeft(text.left() + DpiScaled(5));
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(AccentColor);
        painter->setBrush(AccentColor);
        painter->drawEllipse(dot);
        text.setLeft(dot.right() + DpiScaled(5));
        DrawTextInRect(painter, text, flags, cellText, 10, false, Qt::black, true, false);
    } else if (index.column() == 1) {
        const QFont font = AppFont(painter).SetPointSize(10, true).ToFont();
        // The title comes from the record, not from the cell text, and the word is read at each
        // paint, so a new word shows as soon as the rows repaint.
        DrawSearchHighlightedText(painter, text, item->Schedule().title, tree->SearchWord(), font, Qt::black,
                                  QColor(255, 222, 127), 16, false, false);
    } else if (index.column() == 2) {
        const user_info& owner = TeamPool::instance()->GetUser(
            quint64(tree->TeamId()), quint64(item->Schedule().creatorSeq), 0, nullptr);
        // Twenty above and twenty high centre the picture in the 60-high row that sizeHint gives;
        // changing one means changing the other.
        const QRect picture(cell.left() + DpiScaled(10), cell.top() + DpiScaled(20), DpiScaled(20),
                            DpiScaled(20));
        QPixmap pixmap;
        if (!owner.profile_image.isEmpty())
            pixmap = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(owner.profile_image, 80), true);
        // The default picture stands in both for an owner without an image and for a null pixmap
        // from the pool.
        DrawRoundPixmap(painter, picture, pixmap.isNull() ? defaultPicture_ : pixmap);
        text.setLeft(picture.right() + DpiScaled(5));
        DrawTextInRect(painter, text, flags, cellText, 10, false, Qt::black, true, false);
    } else {
        DrawTextInRect(painter, text, flags, cellText, 10, false, Qt::black, true, false);
    }
    painter->restore();
}

QSize ScheduleSearchTreeWidgetItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                                     const QModelIndex& index) const
{
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DpiScaled(60));
}
