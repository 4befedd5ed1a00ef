/*
 * Lays out and paints one row: round cover, name, description, feed and member counts, and two
 * buttons at the right edge. The layout starts from the right: the Tour rectangle fixes the
 * Subscribe rectangle, which in turn limits the width of the texts. The list calls the same
 * rectangle methods for its mouse handling, so a change to them moves the painted and the
 * clickable button together. Row data and the search word are read from the list at each paint.
 */
#include "feed/PublicGroupListDelegate.h"

#include "common/AppFont.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "feed/PublicGroupList.h"
#include "feed/PublicGroupListItem.h"
#include "image/DpiScale.h"
#include "widgets/PixPool.h"

#include <QPainter>

namespace {

// Part of the address under which the dialog requests the cover; it is not the drawn size, which
// is 40 before scaling.
constexpr int kCoverSize = 80;
const QColor kSelected(218, 240, 255);
const QColor kSecondary(100, 100, 100);
const QColor kAccent(0, 168, 255);
const QColor kHighlight(255, 222, 127);
const QColor kLine(217, 217, 217);

int textWidth(const QFont& font, const QString& text)
{
    // The box is far wider than any label, so the result is the width of the text on one line.
    return TextBoundingRect(font, QRect(0, 0, 10000, 1000), Qt::AlignCenter, text).width();
}

} // namespace

// The parent has to be the list itself. With any other parent list_ is null, ItemOf finds no item
// and nothing is painted.
PublicGroupListDelegate::PublicGroupListDelegate(QObject* parent)
    : QStyledItemDelegate(parent), list_(qobject_cast<PublicGroupList*>(parent))
{
    defaultCover_ = ResourcePixmap(QStringLiteral("cover_01.png"));
    feedIcon_ = ResourcePixmap(QStringLiteral("ico_feed_state.png"), QRect(0, 0, 14, 14));
    // Both icons are cut from one image, the second starting at x 15, one pixel after the first
    // ends.
    memberIcon_ = ResourcePixmap(QStringLiteral("ico_feed_state.png"), QRect(15, 0, 14, 14));
    const QPixmap arrow = ResourcePixmap(QStringLiteral("btn_profile_more.png"));
    // If the image is missing, arrow_ stays null with width 0 and the button is just narrower.
    if (!arrow.isNull())
        arrow_ = arrow.scaledToHeight(DpiScaled(11), Qt::SmoothTransformation);
    buttonHeight_ = DpiScaled(32);
    if (auto* widget = qobject_cast<QWidget*>(parent)) {
        textFont_ = AppFont(widget).SetPointSize(10, true).ToFont();
        boldButtonFont_ = AppFont(widget).SetPointSize(9, true).SetBold(true).ToFont();
        buttonFont_ = AppFont(widget).SetPointSize(9, true).ToFont();
    }
}

PublicGroupListItem* PublicGroupListDelegate::ItemOf(const QModelIndex& index) const
{
    return index.isValid() && list_ ? list_->Row(index.row()) : nullptr;
}

// The label depends on the state, and the button's width on the label, so both buttons may shift
// when a subscription changes.
QString PublicGroupListDelegate::SubscribeText(const PublicGroupListItem* item) const
{
    return item->info.state ? tr("Unsubscribe") : tr("Subscribe");
}

QString PublicGroupListDelegate::TourText(const PublicGroupListItem* item) const
{
    return item->info.state ? tr("Move") : tr("Tour");
}

QSize PublicGroupListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The height is the same for all rows; the width is left at 0, as painting uses the rectangle
    // the view hands in.
    if (index.isValid() && option.widget)
        return QSize(0, DpiScaled(80));
    return QSize(-1, -1);
}

// The button hugs the right edge and is centred vertically. Unscaled, with a text 30 wide, an
// arrow 7 wide and a row of 700x80 at the origin: w is 30 + 8 + 7 + 5 + 8 = 58, x is 699 - 58 - 10
// = 631 and y is 39 - 16 = 23. Without an item it is an empty rectangle, which contains no point.
QRect PublicGroupListDelegate::TourButtonRect(const QRect& r, const QModelIndex& index) const
{
    const PublicGroupListItem* item = ItemOf(index);
    if (!item)
        return QRect();
    const int w = textWidth(buttonFont_, TourText(item)) + DpiScaled(8) + arrow_.width() + DpiScaled(5)
        + DpiScaled(8);
    const int h = buttonHeight_;
    return QRect(r.right() - w - DpiScaled(10), (r.top() + r.bottom()) / 2 - h / 2, w, h);
}

// Placed to the left of the Tour button with a gap of 10. Continuing the numbers there, a label 60
// wide gives w 90 and x 631 - 90 - 10 = 531.
QRect PublicGroupListDelegate::SubscribeButtonRect(const QRect& r, const QModelIndex& index) const
{
    const PublicGroupListItem* item = ItemOf(index);
    if (!item)
        return QRect();
    const QRect tour = TourButtonRect(r, index);
    const int w = textWidth(boldButtonFont_, SubscribeText(item)) + DpiScaled(15) + DpiScaled(15);
    return QRect(tour.left() - w - DpiScaled(10), tour.top(), w, buttonHeight_);
}

void PublicGroupListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const PublicGroupListItem* item = ItemOf(index);
    if (!item)
        return;
    const feedgroups_public_info& g = item->info;
    const QRect r = option.rect;
    painter->save();
    painter->fillRect(r, option.state & QStyle::State_Selected ? kSelected : Qt::white);

    const QRect cover(r.left() + DpiScaled(10), r.top() + DpiScaled(10), DpiScaled(40), DpiScaled(40));
    const QString address = PixPool::ImageUrl(g.host, g.path, kCoverSize);
    QPixmap picture = address.isEmpty() ? QPixmap() : PixPool::Instance()->GetPixmap(address);
    // The default cover stands in as long as there is no address or no picture for it.
    DrawRoundPixmap(painter, cover, picture.isNull() ? defaultCover_ : picture);

    const QRect subscribe = SubscribeButtonRect(r, index);
    // The right limit for all texts, 15 before the button: with Subscribe at 531 it is 516. The
    // texts start at 59, which leaves the name 516 - 59 + 1 = 458.
    const int limit = subscribe.left() - DpiScaled(15);
    const int left = cover.right() + DpiScaled(10);
    const QString keyword = list_ ? list_->searchText : QString();
    // Shortened before it is measured, so the highlight is searched in the text as shown.
    const QString name = ElidedText(textFont_, g.groupname, Qt::ElideRight, qMax(0, limit - left + 1));
    const QRect nameBounds = TextBoundingRect(textFont_, QRect(0, 0, 10000, 1000), Qt::AlignCenter, name);
    const QRect nameRect(left, cover.top(), nameBounds.width() + DpiScaled(15), nameBounds.height());
    // painted holds the rectangle of the last line drawn; the counts are placed below it and move
    // up when there is no description.
    QRect painted = DrawSearchHighlightedText(painter, nameRect, name, keyword, textFont_, Qt::black,
                                              kHighlight, 12, false, false);
    if (!g.description.isEmpty()) {
        const QString text = ElidedText(textFont_, g.description, Qt::ElideRight, qMax(0, limit - left + 1));
        const QRect bounds = TextBoundingRect(textFont_, QRect(0, 0, 10000, 1000), Qt::AlignCenter, text);
        const QRect rect(left, nameRect.bottom() + DpiScaled(5), bounds.width() + DpiScaled(15),
                         bounds.height());
        painted = DrawSearchHighlightedText(painter, rect, text, keyword, textFont_, kSecondary, kHighlight,
                                            12, false, false);
    }
    if (painted.isNull())
        painted = nameRect;
    const QPoint feedAt(painted.left(), painted.bottom() + DpiScaled(7));
    painter->drawPixmap(feedAt, feedIcon_);
    // At least 1, so the text rectangles keep a height if the icon is missing.
    const int iconHeight = qMax(1, feedIcon_.height());
    const QRect feedText(feedAt.x() + feedIcon_.width() + DpiScaled(5), feedAt.y(),
                         qMax(0, limit - (feedAt.x() + feedIcon_.width() + DpiScaled(5))), iconHeight);
    // The number is passed twice: as int to choose the plural form, and to arg() for the text. The
    // returned bounds tell where the member icon goes, so it moves with the length of the count.
    const QRect feedBounds = DrawTextInRect(painter, feedText, Qt::AlignLeft | Qt::AlignVCenter,
                                            tr("%0 piece", nullptr, int(g.feedcount)).arg(g.feedcount), 8,
                                            false, kSecondary, false, true);
    const QPoint memberAt(feedBounds.right() + DpiScaled(10), feedAt.y());
    painter->drawPixmap(memberAt, memberIcon_);
    const int memberLeft = memberAt.x() + memberIcon_.width() + DpiScaled(5);
    DrawTextInRect(painter, QRect(memberLeft, feedAt.y(), qMax(0, limit - memberLeft), iconHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, MemberCountText(g.usercount), 8, false, kSecondary,
                   false, false);

    // A subscribed row gets the quiet look, gray text and no fill colour; otherwise the button is
    // filled with the accent colour to invite the click.
    if (g.state) {
        DrawRoundedRect(painter, Qt::gray, 1, 15, subscribe, QColor());
        DrawTextInRectWithFont(painter, subscribe, Qt::AlignCenter, SubscribeText(item), boldButtonFont_,
                               Qt::gray, false, false);
    } else {
        DrawRoundedRect(painter, Qt::gray, 1, 15, subscribe, kAccent);
        DrawTextInRectWithFont(painter, subscribe, Qt::AlignCenter, SubscribeText(item), boldButtonFont_,
                               Qt::white, false, false);
    }
    const QRect tour = TourButtonRect(r, index);
    DrawTextInRectWithFont(painter, tour, Qt::AlignCenter, TourText(item), buttonFont_, Qt::black, false,
                           false);
    // The arrow ends just inside the right edge: with the button at 631 to 688 and an arrow 7 wide
    // it covers 681 to 687. The centred text of 30 covers 645 to 674, clear of it thanks to the
    // padding in TourButtonRect.
    painter->drawPixmap(tour.right() - 1 - arrow_.width() + 1,
                        (tour.top() + tour.bottom()) / 2 - arrow_.height() / 2 + DpiScaled(1), arrow_);
    painter->setPen(kLine);
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}
