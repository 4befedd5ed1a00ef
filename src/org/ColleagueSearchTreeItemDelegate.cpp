/*
 * Draws the cells of the search result list from the row objects rather than from the model's
 * data. paint finds the row by its index, fills the background and grid lines, then draws by
 * column: photo with presence and name in the first, a path cut in the middle in the second, plain
 * or emoji text in the others. Pictures come from PixPool and presence from TeamPool at paint
 * time, so a repaint is enough to show news.
 */
#include "org/ColleagueSearchTreeItemDelegate.h"

#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/ColleagueSearchTree.h"
#include "org/ColleagueSearchTreeItem.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

// The size asked for in the picture's URL. The photo is drawn smaller, at 34 units: a square of 40
// less 3 on either side.
constexpr int kPhotoSize = 80;
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

} // namespace

ColleagueSearchTreeItemDelegate::ColleagueSearchTreeItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    profilePixmap = ResourcePixmap(QStringLiteral("img_profile.png"));
    departmentPixmap = ResourcePixmap(QStringLiteral("img_department.png"));
    font = AppFont(qobject_cast<QWidget*>(parent)).SetPointSize(10, true).ToFont();
}

// The height matches the 40 unit photo square used in paint. The width is 0 because the header
// sections set the column widths.
QSize ColleagueSearchTreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid() || !option.widget)
        return QSize(-1, -1);
    return QSize(0, DpiScaled(40));
}

void ColleagueSearchTreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                            const QModelIndex& index) const
{
    const auto* list = qobject_cast<const ColleagueSearchTree*>(option.widget);
    // Looking the row up by row number alone works because the list is flat; child rows would be
    // mistaken for top-level ones. The return below comes before save(), so save and restore stay
    // paired.
    ColleagueSearchTreeItem* row = list ? ColleagueSearchTreeItem::From(list->topLevelItem(index.row())) : nullptr;
    if (!row)
        return;
    const QRect cell = option.rect;
    const int column = index.column();
    painter->save();
    painter->fillRect(cell, (option.state & QStyle::State_Selected) ? AccentLightColor : QColor(Qt::white));
    painter->setPen(QColor(217, 217, 217));
    painter->drawLine(cell.bottomLeft(), cell.bottomRight());
    // The last column has no line at its right edge.
    if (column != 5)
        painter->drawLine(cell.topRight(), cell.bottomRight());
    const QString text = row->text(column);
    QRect textRect = cell.adjusted(DpiScaled(5), 0, 0, 0);
    if (column == 0) {
        const QRect photo = QRect(cell.topLeft(), QSize(DpiScaled(40), DpiScaled(40))).adjusted(
            DpiScaled(3), DpiScaled(3), -DpiScaled(3), -DpiScaled(3));
        if (row->IsUser()) {
            TeamPool* pool = TeamPool::instance();
            const user_info& user = pool->GetUser(quint64(row->user.teamIndex), quint64(row->user.index), 0);
            // The pool's record is preferred because it may be newer than the copy in the row; an
            // index of 0 means the pool had no such user, and the copy's picture is used.
            const QString image = user.index ? user.profile_image : row->user.profile_image;
            const QPixmap picture
                = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(image, DpiScaled(kPhotoSize)));
            // A null picture, not loaded or not set, shows the default profile image.
            DrawRoundPixmap(painter, photo, picture.isNull() ? profilePixmap : picture);
            DrawPixmapBottomRight(painter,
                                  PixPool::Instance()->StateIcon(pool->GetUserStatus(quint64(row->user.teamIndex),
                                                                                     quint64(row->user.index))),
                                  photo);
        } else {
            DrawRoundPixmap(painter, photo, departmentPixmap);
        }
        // Starts the name right of the photo: at scale 1 that is 34 + 6 + 5 = 45 units from the
        // cell's left edge.
        textRect = cell.adjusted(photo.width() + DpiScaled(3) * 2 + DpiScaled(5), 0, 0, 0);
        DrawTextInRectWithFont(painter, textRect, kTextFlags, text, font, Qt::black, true, false);
    } else if (column == 1) {
        // Cutting in the middle keeps both ends of a department path readable.
        DrawTextInRectWithFont(painter, textRect, kTextFlags, ElidedText(font, text, Qt::ElideMiddle, textRect.width()),
                               font, Qt::black, false, false);
    } else if (ContainsEmoji(text)) {
        const int lineHeight = font.pointSize();
        // Centres a line as high as the point size and lowers it slightly: in a cell of 40 with
        // point size 10, at scale 1, it starts 15 + 2 = 17 below the top.
        const QRect line(textRect.left(), cell.top() + (cell.height() - lineHeight) / 2 + DpiScaled(2),
                         textRect.width(), lineHeight);
        DrawSearchHighlightedText(painter, line, ElidedText(font, text, Qt::ElideRight, textRect.width()), QString(),
                                  font, Qt::black, Qt::black, 12, false, true);
    } else {
        DrawTextInRectWithFont(painter, textRect, kTextFlags, text, font, Qt::black, true, false);
    }
    painter->restore();
}
