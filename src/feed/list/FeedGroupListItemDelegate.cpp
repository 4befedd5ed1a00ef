/*
 * Paints the rows of the group-feed list and sets their size. The row's item is looked up through
 * the list widget in the style option, and its kind selects what is drawn. paint first handles
 * what rows share, such as background, closing line, indent, new mark and cover, then narrows the
 * text area where a star or team label needs room. The rectangle helpers work from the row
 * rectangle alone, so the same row gives the same places wherever they are called.
 */
#include "feed/list/FeedGroupListItemDelegate.h"

#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "feed/list/FeedGroupListItem.h"
#include "feed/list/FeedGroupListWidget.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

const QColor kBottomLine(217, 217, 217);
const QColor kHighlight(255, 222, 127);
constexpr int kCoverSize = 720;

// Returns null for an invalid index or when the option's widget is not a FeedGroupListWidget.
// Callers that get an item may therefore static_cast option.widget without testing it again.
FeedGroupListItem* itemOf(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!index.isValid())
        return nullptr;
    auto* list = qobject_cast<const FeedGroupListWidget*>(option.widget);
    if (!list)
        return nullptr;
    return list->Row(index.row());
}

} // namespace

// Each sheet holds two pictures side by side with one pixel between them: the stars cover x 0 to
// 11 and 13 to 24, the folders 0 to 17 and 19 to 36.
FeedGroupListItemDelegate::FeedGroupListItemDelegate(QWidget* list)
    : QStyledItemDelegate(list),
      starOn_(ResourcePixmap(QStringLiteral("btn_fav_list_on_off.png"), QRect(0, 0, 12, 12))),
      starOff_(ResourcePixmap(QStringLiteral("btn_fav_list_on_off.png"), QRect(13, 0, 12, 12))),
      folderClosed_(ResourcePixmap(QStringLiteral("img_group_folder.png"), QRect(0, 0, 18, 18))),
      folderOpen_(ResourcePixmap(QStringLiteral("img_group_folder.png"), QRect(19, 0, 18, 18))),
      font_(AppFont(list).SetPointSize(9, true).ToFont())
{
    const QPixmap mark = ResourcePixmap(QStringLiteral("bg_noti.png"));
    if (!mark.isNull())
        newMark_ = mark.scaled(DpiScaled(5), DpiScaled(5), Qt::KeepAspectRatioByExpanding,
                               Qt::SmoothTransformation);
}

QSize FeedGroupListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const FeedGroupListItem* item = itemOf(option, index);
    // The range test relies on the kinds being numbered without gaps from TeamHeading to FixedRow;
    // a kind added after FixedRow would get no size until this test is widened.
    if (!item || item->kind < FeedGroupListItem::TeamHeading || item->kind > FeedGroupListItem::FixedRow)
        return QSize(-1, -1);
    auto* list = static_cast<const FeedGroupListWidget*>(option.widget);
    return QSize(list->viewport()->width() - 1, DpiScaled(kRowHeight));
}

QRect FeedGroupListItemDelegate::IconRect(const QRect& row) const
{
    if (row.isEmpty())
        return QRect();
    const int centre = (row.top() + row.bottom()) / 2;
    const int side = DpiScaled(20);
    return QRect(row.left() + 10, centre - 10, side, side);
}

QRect FeedGroupListItemDelegate::StarRect(const QRect& row) const
{
    if (row.isEmpty())
        return QRect();
    const int centre = (row.top() + row.bottom()) / 2;
    // If the picture is missing, a scaled 12 by 12 area still stands in for it, so the rectangle
    // is never empty for a real row.
    const QSize size = starOff_.isNull() ? QSize(DpiScaled(12), DpiScaled(12)) : starOff_.size();
    // For a row from y 0 to 39 with its right edge at 299 and a 12 pixel star, the centre is 19
    // and the star covers x 278 to 289 and y 14 to 25.
    return QRect(QPoint(row.right() - 21, centre - (size.height() - 1) / 2), size);
}

QRect FeedGroupListItemDelegate::EditRect(const QRect& row) const
{
    if (row.isEmpty())
        return QRect();
    // Measured from the translated word, so the area grows and shrinks with the language.
    const QSize size = TextBoundingRectBySize(9, true, row, Qt::AlignCenter, tr("Edit")).size();
    const int centre = (row.top() + row.bottom()) / 2;
    QRect rect(QPoint(0, centre - (size.height() - 1) / 2), size);
    rect.moveRight(row.right() - 11);
    return rect;
}

void FeedGroupListItemDelegate::PaintCover(QPainter* painter, const QRect& icon,
                                           const FeedGroupListItem* item) const
{
    const feedgroups_info& r = item->record;
    QPixmap cover;
    // A record without a path does not ask the pool at all; a null picture from the pool also
    // leads to the default cover.
    if (!r.path.isEmpty())
        cover = PixPool::Instance()->GetPixmap(PixPool::ImageUrl(r.host, r.path, kCoverSize), true);
    // The default cover is a large picture, read with the first row that shows it.
    DrawRoundPixmap(painter, icon, cover.isNull() ? ResourcePixmap(QStringLiteral("cover_01.png")) : cover);
}

void FeedGroupListItemDelegate::PaintName(QPainter* painter, const QRect& rect, const QString& name,
                                          const QString& search) const
{
    DrawSearchHighlightedText(painter, rect, name, search, font_, Qt::black, kHighlight, 12, false, false);
}

// Draws the team name in the right third of the text area and returns the right edge left over for
// the group name. With text from x 0 to 299 and a margin of 5, the label spans 194 to 294. If no
// box was drawn, the name may reach 189; otherwise it ends 5 pixels before the box.
int FeedGroupListItemDelegate::PaintTeamLabel(QPainter* painter, const QRect& text, const QString& team) const
{
    const int right = text.right();
    const int width = right - text.left() + 1;
    const int margin = DpiScaled(5);
    const QRect label(QPoint(right - width / 3 - margin, text.top()), QPoint(right - margin, text.bottom()));
    const QString elided = ElidedTextBySize(8, false, team, Qt::ElideRight, width / 3 + 1);
    const QRect box
        = DrawRoundBoxText(painter, label, elided, 8, Qt::AlignRight | Qt::AlignVCenter, Qt::gray);
    return (box.isNull() ? label.left() : box.left()) - margin;
}

void FeedGroupListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const FeedGroupListItem* item = itemOf(option, index);
    if (!item)
        return;
    auto* list = static_cast<const FeedGroupListWidget*>(option.widget);
    const feedgroups_info& record = item->record;
    QRect r = option.rect;
    // Comes after the early return, so each save is matched by the restore at the end.
    painter->save();

    // Zero means that no group is open; without the first test, rows whose record has group 0
    // would be highlighted.
    const bool open = openGroup_ != 0 && record.feedgroup == openGroup_;
    painter->fillRect(r, open ? AccentLightColor : QColor(Qt::white));
    // Only the last row closes the list with a line.
    if (!list->indexAt(QPoint(r.left(), r.bottom() + (r.bottom() - r.top() + 1) / 2)).isValid()) {
        // The test point lies half a row below this one: for a row from y 0 to 39 it is y 59, in
        // the middle of a following row of equal height.
        painter->setPen(kBottomLine);
        painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    }
    // A tagged favourite is indented beneath its folder, whose row shows the tag as its name. The
    // shift follows the fill, so the background keeps the full width, and precedes IconRect, so
    // cover, mark and text all move with it.
    if (item->kind == FeedGroupListItem::FavoriteRow && !record.tag.isEmpty())
        r.setLeft(r.left() + DpiScaled(15));

    const QRect icon = IconRect(r);
    const bool groupKind = FeedGroupListItem::IsGroupKind(item->kind);
    if (groupKind && record.newfeed > 0 && !newMark_.isNull())
        painter->drawPixmap(icon.left() - newMark_.width(), icon.top(), newMark_);
    if (groupKind)
        PaintCover(painter, icon, item);

    QRect text(QPoint(icon.right() + 10, r.top()), QPoint(r.right() - 10, r.bottom()));
    const QString search = list->SearchText();
    const QRect caption = r.adjusted(10, 0, -10, 0);
    const QColor heading(Qt::lightGray);
    switch (item->kind) {
    case FeedGroupListItem::TeamHeading:
        DrawTextInRect(painter, caption, Qt::AlignLeft | Qt::AlignVCenter, record.groupname, 9, true, heading,
                       true, false);
        break;
    case FeedGroupListItem::FeedGroupRow: {
        const bool hovered = option.state & QStyle::State_MouseOver;
        const QRect star = StarRect(r);
        // Leaves room for the star, shown only under the mouse. With the row's right edge at 299
        // and a 12 pixel star, the text ends at 277 and the star starts at 278.
        if (hovered)
            text.setRight(text.right() - star.width());
        PaintName(painter, text, record.groupname, search);
        if (hovered)
            painter->drawPixmap(star, record.star ? starOn_ : starOff_);
        break;
    }
    case FeedGroupListItem::FavoritesHeading:
        DrawTextInRect(painter, caption, Qt::AlignLeft | Qt::AlignVCenter, tr("Favorites"), 9, true, heading,
                       true, false);
        DrawTextInRect(painter, EditRect(r), Qt::AlignCenter, tr("Edit"), 9, true, heading, false, false);
        break;
    case FeedGroupListItem::FolderRow:
        painter->drawPixmap(icon, item->open ? folderOpen_ : folderClosed_);
        PaintName(painter, text, record.tag, search);
        break;
    case FeedGroupListItem::FavoriteRow: {
        // Only favourites from another team carry a team label. It is painted first because its
        // return value limits the width of the group name; an unknown team name leaves the full
        // width.
        if (record.team != SessionState::CurrentTeamId()) {
            const QString team = TeamPool::instance()->GetTeamName(quint64(record.team));
            if (!team.isEmpty())
                text.setRight(PaintTeamLabel(painter, text, team));
        }
        PaintName(painter, text, record.groupname, search);
        break;
    }
    case FeedGroupListItem::FixedHeading: {
        painter->drawPixmap(icon, item->open ? folderOpen_ : folderClosed_);
        AppConfig* config = AppConfig::instance();
        // Without a configuration object the ordinary caption is used.
        const QString label
            = config && config->customType == 1 ? tr("[Functional-Unit]") : tr("Fixed groups");
        DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, label, 9, false, Qt::black, true,
                       false);
        break;
    }
    case FeedGroupListItem::FixedRow:
        PaintName(painter, text, record.groupname, search);
        break;
    default:
        break;
    }
    painter->restore();
}
