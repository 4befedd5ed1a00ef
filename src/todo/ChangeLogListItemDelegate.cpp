/*
 * Draws the rows of a to-do's change log and works out their heights. The static rectangle methods
 * derive the places in a row from the row's own rectangle, so the list can test the cursor against
 * the same geometry that paint uses. Text and layout are shared in the same way: paint and
 * sizeHint both lay a comment out through LayoutComment at the same width. The one place that
 * can't be derived is the View Contents link, which paint stores in the item for the list to read.
 */
#include "todo/ChangeLogListItemDelegate.h"

#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/ListTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/ChangeLogListItem.h"
#include "todo/ChangeLogListWidget.h"
#include "widgets/PixPool.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>

namespace {

const QColor kGrey(112, 112, 112);
constexpr int kAlignLeft = Qt::AlignLeft | Qt::AlignVCenter;

QDateTime localTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds);
}

// Detail type 2 is a comment, 0 the creation and 1 a set of changes. The list applies this same
// test for its clicks and its cursor, so a change here has to be made there too.
bool isOwnComment(const todo_changelog_info& e)
{
    return e.detailType == 2 && Header()->IsMyUserId(e.userSeq);
}

} // namespace

ChangeLogListItemDelegate::ChangeLogListItemDelegate(ChangeLogListWidget* list)
    : QStyledItemDelegate(list),
      list_(list),
      defaultAvatar_(ResourcePixmap(QStringLiteral("img_profile.png")))
{
    QTextDocument document;
    commentFont_ = AppFont(&document).SetPointSize(9, true).ToFont();
}

QRect ChangeLogListItemDelegate::AvatarRect(const QRect& row)
{
    // For a row at 0,0 and unscaled sizes this covers x 20 to 59 and y 10 to 49, since QRect's
    // right and bottom are inclusive.
    return QRect(row.left() + DpiScaled(20), row.top() + DpiScaled(10), DpiScaled(40), DpiScaled(40));
}

QRect ChangeLogListItemDelegate::TextColumn(const QRect& row, bool comment)
{
    const int left = AvatarRect(row).right() + DpiScaled(10);
    // A comment gives up the right-hand 160 pixels, where the time, Update and Delete are drawn.
    // In a 400 wide row, unscaled, its column runs from 69 to 239; other entries run on to 399.
    const int right = comment ? row.right() - DpiScaled(160) : row.right();
    return QRect(QPoint(left, row.top()), QPoint(right, row.bottom()));
}

QRect ChangeLogListItemDelegate::CommentRect(const QRect& row)
{
    return TextColumn(row, true);
}

QRect ChangeLogListItemDelegate::NameLine(const QRect& row, bool comment)
{
    const QRect column = TextColumn(row, comment);
    return QRect(column.left(), row.top() + DpiScaled(10), column.width(), DpiScaled(20));
}

QRect ChangeLogListItemDelegate::TimeRect(const QRect& row)
{
    return QRect(QPoint(row.right() - DpiScaled(160), row.top() + DpiScaled(5)),
                 QPoint(row.right() - DpiScaled(10), row.top() + DpiScaled(5) + DpiScaled(20) - 1));
}

QRect ChangeLogListItemDelegate::DeleteRect(const QRect& row)
{
    const QRect time = TimeRect(row);
    // Sits right below the time: with the row's top at 0 and no scaling, the time takes y 5 to 24
    // and this takes 29 to 48, inside the smallest row height of 60.
    QRect area(QPoint(row.left(), time.bottom() + DpiScaled(5)),
               QPoint(row.right() - DpiScaled(10), time.bottom() + DpiScaled(5) + time.height() - 1));
    const QRect text = TextBoundingRectBySize(9, true, area, Qt::AlignLeft | Qt::AlignVCenter, tr("Delete"));
    // The left edge is drawn in to the width of the translated word, so the clickable area fits
    // the text and stays right-aligned. The + 1 is there because right() is the last pixel inside.
    area.setLeft(area.right() - text.width() + 1);
    return area;
}

QRect ChangeLogListItemDelegate::UpdateRect(const QRect& row)
{
    const QRect del = DeleteRect(row);
    // Placed from Delete's left edge, so a longer translation of Delete moves Update further left
    // rather than under it.
    QRect area(QPoint(row.left(), del.top()), QPoint(del.left() - DpiScaled(10), del.bottom()));
    const QRect text = TextBoundingRectBySize(9, true, area, Qt::AlignLeft | Qt::AlignVCenter, tr("Update"));
    area.setLeft(area.right() - text.width() + 1);
    return area;
}

QStringList ChangeLogListItemDelegate::ChangeLines(const todo_changelog_info& e) const
{
    QStringList lines;
    if (e.detailType == 0) {
        // The two-argument arg fills both markers in one pass, so a "%1" inside a title is not
        // taken for a marker.
        lines << tr("%0 : %1").arg(tr("Create Todo"), e.detailTodo);
    } else if (e.detailType == 1) {
        // Sorted so that the lines come out in a fixed order whatever order the service sent;
        // paint sorts its own copy alike to tell which kind a line stands for.
        QVector<int> kinds = e.updateType;
        std::sort(kinds.begin(), kinds.end());
        for (int kind : kinds) {
            switch (kind) {
            case 0:
                lines << tr("%0 : %1").arg(tr("Title Update"), e.detailTitle);
                break;
            case 1: {
                const QStringList words { tr("plan"), tr("progress"), tr("done"), tr("hold") };
                // Status counts from 1 and the list from 0, so 2 gives "progress". A value outside
                // 1 to 4 leaves the word empty instead of reading past the list.
                const QString word
                    = e.detailStatus >= 1 && e.detailStatus <= 4 ? words.at(e.detailStatus - 1) : QString();
                lines << tr("%0 : %1").arg(tr("Status Update"), word);
                break;
            }
            case 2: {
                const QDateTime when = localTime(e.detailExpired);
                lines << tr("%0 : %1").arg(tr("Deadline Update"), DateTimeText(when));
                break;
            }
            case 3: {
                QString names;
                for (qint64 id : e.detailUser) {
                    const user_info* u
                        = TeamPool::instance()->FindUser(quint64(list_->Team()), quint64(id), 0);
                    // A user the pool doesn't find is left out. The separator goes in only once
                    // there is a name, so a missing first user leaves no separator in front.
                    if (!u)
                        continue;
                    names += names.isEmpty() ? u->name : ListSeparatorText() + u->name;
                }
                lines << tr("%0 : %1").arg(tr("Users Update"), names);
                break;
            }
            case 4:
                // No text follows on this line; paint puts the View Contents link behind it.
                lines << tr("%0 : ").arg(tr("Description Update"));
                break;
            default:
                break;
            }
        }
    }
    return lines;
}

QString ChangeLogListItemDelegate::CommentText(const todo_changelog_info& e) const
{
    return tr("%0 : %1").arg(tr("Comment"), e.detailManual);
}

void ChangeLogListItemDelegate::LayoutComment(QTextDocument* document, const QString& text, int width) const
{
    // With a margin of 0 the text begins at the very point paint moves the painter to, level with
    // the name, and wraps at the full width given.
    document->setDocumentMargin(0);
    document->setDefaultFont(commentFont_);
    document->setDefaultStyleSheet(QStringLiteral("body { color : #707070; }"));
    // A comment is the member's own text: escaped, never read as markup.
    document->setHtml(
        QStringLiteral("<body>%1</body>").arg(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal)));
    document->setTextWidth(width);
}

void ChangeLogListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    if (option.widget != list_ || !index.isValid())
        return;
    ChangeLogListItem* item = list_->Row(index.row());
    if (!item)
        return;
    const todo_changelog_info& e = item->entry;
    const QRect row = option.rect;
    const bool comment = e.detailType == 2;
    painter->save();
    const user_info& writer
        = TeamPool::instance()->GetUser(quint64(list_->Team()), quint64(e.userSeq), 0, list_->viewport());
    QPixmap avatar;
    if (!writer.profile_image.isEmpty())
        avatar = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(writer.profile_image, 80), true);
    DrawRoundPixmap(painter, AvatarRect(row), avatar.isNull() ? defaultAvatar_ : avatar);
    QRect line = NameLine(row, comment);
    DrawTextInRect(painter, line, kAlignLeft, writer.name, 10, true, Qt::black, true, false);

    if (comment) {
        QTextDocument document;
        LayoutComment(&document, CommentText(e), CommentRect(row).width());
        // The document is drawn from the painter's origin, so the origin moves below the name and
        // back again; the time and the buttons that follow use row coordinates.
        painter->translate(line.left(), line.bottom());
        DrawTextDocument(painter, &document, DefaultTextColor);
        painter->translate(-line.left(), -line.bottom());
    } else {
        QVector<int> kinds = e.updateType;
        std::sort(kinds.begin(), kinds.end());
        const QStringList lines = ChangeLines(e);
        // Cleared before each painting, so that an entry without a description change keeps no
        // link to click.
        item->linkRect = QRect();
        for (int i = 0; i < lines.size(); ++i) {
            // Each line starts one pixel above the end of the last: unscaled, the name begins at y
            // 10 and the lines at 29, 48 and 67.
            line.translate(0, line.height() - 1);
            const QRect drawn
                = DrawTextInRect(painter, line, kAlignLeft, lines.at(i), 9, false, kGrey, true, true);
            // Line i belongs to kind i because kinds 0 to 4 each add one line. A kind above 4 adds
            // none but sorts last, so it doesn't shift the others.
            if (e.detailType == 1 && i < kinds.size() && kinds.at(i) == 4) {
                const QRect link(drawn.right() + DpiScaled(3), line.top(), DpiScaled(100), line.height());
                item->linkRect
                    = DrawTextInRect(painter, link, kAlignLeft, tr("View Contents") + QStringLiteral(" >"), 9,
                                     true, AccentColor, true, true);
            }
        }
    }
    const QDateTime created = localTime(e.created);
    DrawTextInRect(painter, TimeRect(row), Qt::AlignRight | Qt::AlignVCenter, DateTimeText(created), 8, false,
                   kGrey, true, false);
    if (isOwnComment(e)) {
        const QPoint mouse = list_->viewport()->mapFromGlobal(QCursor::pos());
        const QRect update = UpdateRect(row);
        const QRect del = DeleteRect(row);
        const QRect u
            = DrawTextInRect(painter, update, Qt::AlignCenter, tr("Update"), 9, false, Qt::black, true, true);
        const QRect d
            = DrawTextInRect(painter, del, Qt::AlignCenter, tr("Delete"), 9, false, Qt::black, true, true);
        // The shade covers the drawn text and depends on where the cursor is now, so the list has
        // to repaint when the mouse moves.
        if (u.contains(mouse))
            painter->fillRect(u, QColor(128, 128, 128, 100));
        if (d.contains(mouse))
            painter->fillRect(d, QColor(128, 128, 128, 100));
    }
    painter->setPen(Qt::lightGray);
    painter->drawLine(row.bottomLeft(), row.bottomRight());
    painter->restore();
}

QSize ChangeLogListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!list_ || !index.isValid())
        return QSize(-1, -1);
    ChangeLogListItem* item = list_->Row(index.row());
    if (!item)
        return QSize(-1, -1);
    const todo_changelog_info& e = item->entry;
    int height = DpiScaled(60);
    if (e.detailType == 1) {
        // The first change fits the basic 60 and each further one adds 20, so three changes give
        // 100 before scaling. qMax keeps an entry with no change kinds at 60.
        height = DpiScaled(20) * (qMax(1, e.updateType.size()) - 1) + DpiScaled(60);
    } else if (e.detailType == 2) {
        QTextDocument document;
        // The width has to be the one paint uses; with another the text would wrap differently and
        // be cut off or leave a gap. The 40 added makes room for the name above, and short
        // comments still get 60.
        LayoutComment(&document, CommentText(e), CommentRect(option.rect).width());
        const int text = int(document.documentLayout()->frameBoundingRect(document.rootFrame()).height())
            + DpiScaled(40);
        height = text > DpiScaled(60) ? text : DpiScaled(60);
    }
    return QSize(option.rect.width(), height);
}
