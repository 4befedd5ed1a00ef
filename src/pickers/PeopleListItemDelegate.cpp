/*
 * Draws the rows of a people list, each as a header strip or as a person, straight from the row's
 * item and the shared caches. paint finds the item through RowOf, then places the parts in an
 * order that matters: the "myself" label starts where the drawn name ended, and the department
 * gets the width that the date left over. The avatar and name rectangles come from the list's own
 * layout, so the delegate works only as a child of its PeopleListWidget. A new search keyword
 * shows at the next paint; setting it requests none.
 */
#include "pickers/PeopleListItemDelegate.h"

#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "pickers/PeopleListItem.h"
#include "pickers/PeopleListWidget.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

// The box a text takes on its line: its advance wide and a line high. The
// ink's bounding box can start inside the first glyph, which a box that
// narrow then cuts off.
QRect textBox(const QFontMetrics& metrics, const QString& text)
{
    return QRect(0, 0, metrics.horizontalAdvance(text) + 1, metrics.height());
}

constexpr int kAvatarSize = 80; // the thumbnails the pop-up requests
constexpr int kEmojiSize = 16;
const QColor kHeaderFill(242, 242, 242);
const QColor kDepartmentColor(100, 100, 100);
const QColor kKeywordMark(255, 222, 127);

// Null when the option carries no QListWidget, the index is invalid or the item is of another
// class. Callers must check it, as sizeHint and paint do.
const PeopleListItem* RowOf(const QStyleOptionViewItem& option, const QModelIndex& index)
{
    const auto* list = qobject_cast<const QListWidget*>(option.widget);
    if (!list || !index.isValid())
        return nullptr;
    return PeopleListItem::From(list->item(index.row()));
}

// QRect::bottom() is top + height - 1, so the line lies on the row's own last pixel line: y 53 for
// a row 54 high at top 0.
void DrawLine(QPainter* painter, const QRect& r)
{
    painter->setPen(LineColor);
    painter->drawLine(QPoint(r.left(), r.bottom()), QPoint(r.right(), r.bottom()));
}

} // namespace

PeopleListItemDelegate::PeopleListItemDelegate(PeopleListWidget* parent)
    : QStyledItemDelegate(parent),
      defaultAvatar_(ResourcePixmap(QStringLiteral("img_profile.png"))),
      labelBackground_(ResourcePixmap(QStringLiteral("bg_label_green.png")))
{
}

// The constructor takes the list as the QObject parent, so the parent is the link back to it and
// no second pointer is kept.
PeopleListWidget* PeopleListItemDelegate::List() const
{
    return qobject_cast<PeopleListWidget*>(parent());
}

QSize PeopleListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const PeopleListItem* row = RowOf(option, index);
    if (!row)
        return QSize(-1, -1);
    // The height depends on the kind of row alone: 35 for a header and 54 for a person, before DPI
    // scaling.
    return QSize(option.rect.width(), DpiScaled(row->info.is_header ? 35 : 54));
}

// PeopleListWidget tests clicks and the hand cursor against this same rectangle, so a change here
// moves the picture and its clickable area together. At scale 1 a row at top 100 has its avatar
// from y 105 to 144.
QRect PeopleListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    const PeopleListWidget* list = List();
    const QRect v = list && index.isValid() ? list->visualRect(index) : QRect();
    if (!v.isValid())
        return QRect();
    return QRect(v.left() + DpiScaled(10), v.top() + DpiScaled(5), DpiScaled(40), DpiScaled(40));
}

QRect PeopleListItemDelegate::NameRect(const QModelIndex& index) const
{
    const PeopleListWidget* list = List();
    const QRect v = list && index.isValid() ? list->visualRect(index) : QRect();
    if (!v.isValid())
        return QRect();
    // The name keeps to the upper half, as the department is drawn in the lower one. At scale 1 a
    // row at (0, 0), 54 high, has its avatar's right edge at 49, so the name box starts at (59, 8)
    // and ends at y 53 - 27 = 26.
    const QRect a = AvatarRect(index);
    // As wide as the row from where it starts: it may reach past the row's end.
    return QRect(QPoint(a.right() + 10, a.top() + 3),
                 QPoint(a.right() + 10 + v.width() - 1, v.bottom() - v.height() / 2));
}

void PeopleListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                   const QModelIndex& index) const
{
    // Runs first because both branches below fill the whole row, which covers the selection or
    // hover that the base class draws.
    QStyledItemDelegate::paint(painter, option, index);
    const PeopleListItem* row = RowOf(option, index);
    const QRect r = option.rect;
    if (!row || !r.isValid())
        return;
    const people_row_info& info = row->info;
    // The header branch returns early with its own restore; a further return after this line needs
    // one too.
    painter->save();
    if (info.is_header) {
        painter->fillRect(r, kHeaderFill);
        QRect text = r;
        text.setLeft(r.left() + DpiScaled(15));
        DrawTextInRect(painter, text, Qt::AlignLeft | Qt::AlignVCenter, info.group_text, 9, false, Qt::black,
                       false, false);
        DrawLine(painter, r);
        painter->restore();
        return;
    }

    // Not null here: RowOf found a row only because the same cast succeeded.
    const auto* view = qobject_cast<const QListWidget*>(option.widget);
    TeamPool* pool = TeamPool::instance();
    const user_info& user = pool->GetUser(quint64(info.team_id), quint64(info.user_id), 0,
                                          const_cast<QWidget*>(view->viewport()));
    painter->fillRect(r, Qt::white);

    const QRect a = AvatarRect(index);
    QPixmap avatar;
    if (!user.profile_image.isEmpty())
        avatar
            = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(user.profile_image, kAvatarSize), true);
    // A person without a picture, or one for whom the pool gave a null pixmap, gets the default
    // avatar.
    DrawRoundPixmap(painter, a, avatar.isNull() ? defaultAvatar_ : avatar);

    const QFont nameFont = AppFont(painter).SetPointSize(9, true).SetBold(true).ToFont();
    const QRect nameBox = DrawSearchHighlightedText(painter, NameRect(index), user.name, keyword_, nameFont,
                                                    Qt::black, kKeywordMark, kEmojiSize, false, false);

    if (Header()->IsMyUserId(info.user_id)) {
        const QFont labelFont = AppFont(painter).SetPointSize(8, true).SetBold(false).ToFont();
        const QString myself = tr("myself");
        const int height = labelBackground_.height();
        // The label is centred on the drawn name, not on the row. A name box from y 8 to 24 has
        // its centre at 16, so a label 18 high starts at y 7.
        const int centre = (nameBox.top() + nameBox.bottom()) / 2;
        const int width = QFontMetrics(labelFont).horizontalAdvance(myself) + DpiScaled(10);
        const QRect label(nameBox.right() + DpiScaled(10), centre - height / 2, width, height);
        DrawThreeSlicePixmap(painter, label, labelBackground_, DpiScaled(10), 1, DpiScaled(10));
        DrawTextInRectWithFont(painter, label, Qt::AlignCenter, myself, labelFont, Qt::white, false, false);
    }

    QRect dateBox;
    // A time of 0 means no date, and then no "Retrieved" either. dateBox stays null, which the
    // department's width depends on below.
    if (info.time != 0) {
        const QFont dateFont = AppFont(painter).SetPointSize(8, true).SetBold(false).ToFont();
        const QFontMetrics metrics(dateFont);
        if (info.retrieved == 1) {
            const QString retrieved = tr("Retrieved");
            QRect box = textBox(metrics, retrieved);
            box.moveTopRight(QPoint(r.right() - DpiScaled(10), r.top() + DpiScaled(10)));
            DrawTextInRectWithFont(painter, box, Qt::AlignRight | Qt::AlignTop, retrieved, dateFont,
                                   SecondaryTextColor, false, false);
        }
        const QString date = DateTimeText(info.time);
        dateBox = textBox(metrics, date);
        dateBox.moveBottomRight(QPoint(r.right() - DpiScaled(15), r.bottom() - DpiScaled(10)));
        DrawTextInRectWithFont(painter, dateBox, Qt::AlignRight | Qt::AlignBottom, date, dateFont,
                               SecondaryTextColor, false, false);
    }

    const QString department
        = pool->GetDepartmentName(quint64(user.teamIndex), quint64(user.department_index));
    // With a date whose box starts at x 200, the department ends at 195 at scale 1; without one it
    // may run to the row's right edge.
    const int right = dateBox.isNull() ? r.right() : dateBox.left() - DpiScaled(5);
    const QRect departmentRect(QPoint(a.right() + DpiScaled(10), r.top() + r.height() / 2),
                               QPoint(right, r.bottom() - DpiScaled(10)));
    DrawTextInRect(painter, departmentRect, Qt::AlignLeft | Qt::AlignBottom, department, 9, false,
                   kDepartmentColor, true, false);
    DrawLine(painter, r);
    painter->restore();
}
