/*
 * Lays out and paints one row of the room list. RoomRowLookOf gathers what the row needs from the
 * caches, layoutRow turns that and the room into rectangles and elided texts, and PaintRoomRowLook
 * draws them. LayoutRoomRow runs the same layout without painting, so its rectangles match the
 * painted row. Fonts and flags chosen in the layout are repeated in the painting and must stay
 * equal, or texts would overrun the space measured for them.
 */
#include "widgets/RoomRowPaint.h"

#include "api/records/chat_records.h"
#include "api/records/file_records.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "common/DateTexts.h"
#include "common/NameTexts.h"
#include "common/PaintHelpers.h"
#include "common/RichText.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/PixPool.h"
#include "widgets/RoomMembersText.h"
#include "widgets/StickerFiles.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyleOptionViewItem>

namespace {

// Loaded on the first paint and kept for the program.
struct RowPictures
{
    QPixmap person = ResourcePixmap(QStringLiteral("img_profile.png"));
    QPixmap group = ResourcePixmap(QStringLiteral("img_profile_gruop.png"));
    QPixmap alertOff = ResourcePixmap(QStringLiteral("icon_chat_list_alarm.png"));
    QPixmap memberBadge = ResourcePixmap(QStringLiteral("bg_chat_list_member.png"));
    QPixmap pin = ResourcePixmap(QStringLiteral("icon_chat_pin.png"));
};

// A static inside the function delays the loading to the first call; a QPixmap must not be made
// before the application object exists.
const RowPictures& pictures()
{
    static const RowPictures kPictures;
    return kPictures;
}

const QColor kSelected(0xDA, 0xF0, 0xFF);
const QColor kLeft(0xF2, 0xF2, 0xF2);
const QColor kSecondary(0x64, 0x64, 0x64);
const QColor kAccent(0x00, 0xA8, 0xFF);
const QColor kSeparator(0xD9, 0xD9, 0xD9);

// The text drawn and its bounding rectangle, shaped once.
QRect drawText(QPainter* painter, const QRect& rect, int flags, const QString& text, const QFont& font,
               const QColor& colour)
{
    QRect bounds;
    painter->setFont(font);
    painter->setPen(colour);
    // Qt reports through bounds the area the text really took, which may be larger than the
    // rectangle given. PaintRoomRowLook sums these areas to learn whether the row stayed inside
    // its bounds.
    painter->drawText(rect, flags, text, &bounds);
    return bounds;
}

// Where a row's parts go. The title and the last message are elided before
// the time and the badges; a mark after the title that finds no room before
// the time is left out, so nothing lies over the picture or another text.
struct RowLayout
{
    QRect avatar;
    QRect time; // the time's text
    QString timeText;
    QRect titleBox; // the room the title has
    QRect title; // the title's text; no width when it is elided away
    QString titleText;
    // This box and the two marks below stay null when they do not apply or find no room; the
    // painting tests for that.
    QRect meBox; // the own room's "Me" box
    QRect members; // a group's member count badge
    QPixmap membersBadge;
    QRect alertOff;
    QRect unread; // the unread count's badge
    QRect message; // the room the last message has
    QString preview;
    QRect pin;
};

// Shared by layout and painting so that the title is measured and drawn in the same font. It is
// made anew on each call, not kept.
QFont titleFontNow()
{
    return AppFont().SetPointSize(9, true).SetBold(true).ToFont();
}

// Works from the fixed parts to the flexible one: the time sets the end of the first line, the
// marks reserve their widths before it, and the title is elided to what remains. Only then are the
// marks placed, since they start where the title really ends. The second line hangs below the
// title's line height.
RowLayout layoutRow(QPainter* painter, const QRect& rect, const QRect& avatar, const room_info& row,
                    const RoomRowLook& look)
{
    const RowPictures& pics = pictures();
    const QFont titleFont = titleFontNow();
    const QFont textFont = AppFont().SetPointSize(9, true).ToFont();
    const QFont timeFont = AppFont().SetPointSize(8, true).ToFont();
    const bool active = row.state == 1;
    RowLayout out;
    out.avatar = avatar;

    const int areaLeft = avatar.right() + 1 + DpiScaled(10);
    // QRect edges are inclusive, hence the + 1. At scale 1, a row from x 0 to 299 with a picture
    // ending at 59 gives an area from 70 to 289, 220 wide.
    const QRect area(areaLeft, rect.top() + DpiScaled(10),
                     qMax(0, rect.right() - DpiScaled(10) - areaLeft + 1), rect.height() - 2 * DpiScaled(10));

    // Time, right-aligned; cut only where the row has no room for it whole.
    out.timeText = ElidedText(timeFont, look.time, Qt::ElideRight, area.width());
    out.time = TextBoundingRect(timeFont, area, Qt::AlignRight | Qt::AlignTop, out.timeText);
    // In that row a time 40 wide starts at 250, so the first line ends at 240. Without a time it
    // runs to the end of the area.
    const int lineEnd = out.timeText.isEmpty() ? area.right() : out.time.left() - DpiScaled(10);

    // The marks after the title, each with the gap before it.
    const QString me = QCoreApplication::translate("RoomListItemDelegate", "Me");
    QSize meSize;
    if (row.roomtype == 0) {
        const QRect meText = TextBoundingRect(titleFont, QRect(0, 0, DpiScaled(40), DpiScaled(40)),
                                              Qt::AlignLeft | Qt::AlignTop, me);
        meSize = QSize(meText.width() + DpiScaled(10), meText.height());
    }
    // The count adds one to the users listed. PaintRoomRowLook writes the same sum into the badge,
    // so the two must change together.
    const int members = row.users.size() + 1;
    if (row.roomtype == 2 && active)
        out.membersBadge = BadgeBackgroundPixmap(painter, pics.memberBadge, members, DpiScaled(18),
                                                 DpiScaled(1), DpiScaled(8));
    const bool alertMark = active && !look.alertOn;
    int marks = 0;
    if (!meSize.isEmpty())
        marks += DpiScaled(5) + meSize.width();
    if (row.roomtype == 2)
        marks += DpiScaled(7) + out.membersBadge.width();
    if (alertMark)
        marks += DpiScaled(5) + pics.alertOff.width();

    // With a line from 70 to 240 and a "Me" box 30 wide, the marks need 35 and the title gets 136.
    // A title filling that ends at 205, and the box then takes 211 to 240, just fitting.
    out.titleBox = QRect(area.left(), area.top(), qMax(0, lineEnd - marks - area.left() + 1), area.height());
    out.titleText
        = ElidedText(titleFont, RoomMembersText(row, nullptr), Qt::ElideRight, out.titleBox.width());
    // The height comes from the font, not the text, so an empty title does not pull the second
    // line up.
    const int lineHeight = QFontMetrics(titleFont).height();
    if (out.titleText.isEmpty())
        out.title = QRect(out.titleBox.left(), out.titleBox.top(), 0, lineHeight);
    else
        out.title = TextBoundingRect(titleFont, out.titleBox, Qt::AlignLeft | Qt::AlignTop, out.titleText);
    const int centreY = out.title.top() + lineHeight / 2;

    // The marks follow the title while they end before the time.
    int at = out.title.left() + out.title.width();
    const auto place = [&](int gap, const QSize& size) {
        const QRect box(at + gap, centreY - size.height() / 2, size.width(), size.height());
        // A mark that does not fit leaves the position as it was, so a narrower one after it may
        // still take the place.
        if (box.right() > lineEnd)
            return QRect();
        at = box.right() + 1;
        return box;
    };
    if (!meSize.isEmpty())
        out.meBox = place(DpiScaled(5), meSize);
    if (!out.membersBadge.isNull())
        out.members = place(DpiScaled(7), out.membersBadge.size());
    if (alertMark)
        out.alertOff = place(DpiScaled(5), pics.alertOff.size());

    // The unread badge on the second line, right; never left of the texts' start.
    const int lineBottom = out.title.top() + lineHeight - 1;
    int messageRight = area.right() - DpiScaled(35);
    if (row.newcount >= 1) {
        const QSize size = CountBadgeSize(painter, 7, row.newcount);
        // With the row ending at 299 and the area at 289, a badge 20 wide starts at 259. One 40
        // wide starts at 250, so that it still ends at 289.
        const int left
            = qMax(area.left(), qMin(rect.right() - DpiScaled(40), area.right() + 1 - size.width()));
        out.unread = QRect(QPoint(left, lineBottom + DpiScaled(5)), size);
        // A badge at 259 moves the message's end from 254 to 253; a wider badge takes more.
        messageRight = qMin(messageRight, out.unread.left() - DpiScaled(5) - 1);
    }
    out.message = QRect(area.left(), lineBottom + 1 + DpiScaled(5), qMax(0, messageRight - area.left() + 1),
                        DpiScaled(20));
    // Unread rows show the message in the bold title font, which is wider, so it must be elided
    // with that font.
    const QFont& lastFont = row.newcount >= 1 ? titleFont : textFont;
    out.preview = ElidedText(lastFont, RoomLastMessageText(row.msgtype, row.content, row.file),
                             Qt::ElideRight, out.message.width());

    if (row.pinstate && !pics.pin.isNull())
        out.pin = QRect(QPoint(rect.right() - DpiScaled(5) - pics.pin.width() + 1,
                               rect.bottom() - DpiScaled(5) - pics.pin.height() + 1),
                        pics.pin.size());
    return out;
}

} // namespace

// The caller may pass the address and key of an earlier look, so that an unchanged picture address
// does not have its key built again.
RoomRowLook RoomRowLookOf(const room_info& row, const QString& lastAddress, const QString& lastKey)
{
    RoomRowLook look;
    const RowPictures& pics = pictures();
    look.alertOn = GroupInfoCache::instance()->GetFlag(row.room);
    // Titles and pictures come from the caches only: the room list fetches
    // missing members and repaints.
    const bool direct = row.roomtype == 1 && row.users.size() == 1;
    TeamPool* pool = TeamPool::instance();
    if (row.roomtype == 0) {
        const user_info own = Header()->FindMyTeamUser(row.team);
        look.address = own.profile_image;
        look.ownName = own.name;
    } else if (direct) {
        look.address = pool->GetUser(quint64(row.team), quint64(row.users.first())).profile_image;
    }
    if (!look.address.isEmpty()) {
        look.pictureKey = look.address == lastAddress && !lastKey.isEmpty()
            ? lastKey
            : PixPool::ResizedImageUrl(look.address, 80);
        look.picture = PixPool::Instance()->GetPixmap(look.pictureKey, true);
    }
    if (look.picture.isNull())
        look.picture = row.roomtype == 2 ? pics.group : pics.person;
    // Presence is looked up only for active rooms with one other user; elsewhere the icon stays
    // null and is not drawn.
    if (row.state == 1 && direct)
        look.state = PixPool::Instance()->StateIcon(
            pool->GetUserStatus(quint64(row.team), quint64(row.users.first())));
    look.time = ShortDateTimeText(row.created);
    return look;
}

// Returns whether the picture, texts and marks stayed inside the row with two pixels to spare. The
// background and the separator are not counted. The painter's state is saved and restored around
// the drawing.
bool PaintRoomRowLook(QPainter* painter, bool selected, const QRect& rect, const QRect& avatar,
                      const room_info& room, const RoomRowLook& look)
{
    const room_info* row = &room;
    const RowPictures& pics = pictures();
    const QFont titleFont = titleFontNow();
    const QFont textFont = AppFont().SetPointSize(9, true).ToFont();
    const QFont timeFont = AppFont().SetPointSize(8, true).ToFont();
    const bool active = row->state == 1;
    const RowLayout layout = layoutRow(painter, rect, avatar, room, look);
    QRect drawn;

    painter->save();
    // Selection hides the grey background of a room that is not active.
    if (selected)
        painter->fillRect(rect, kSelected);
    else
        painter->fillRect(rect, active ? Qt::white : kLeft);

    // Picture and presence.
    painter->drawPixmap(avatar.topLeft(), RoundPixmap(look.picture, avatar.size()));
    drawn = avatar;
    if (!look.state.isNull()) {
        DrawPixmapBottomRight(painter, look.state, avatar);
        drawn |= QRect(QPoint(avatar.right() - look.state.width(), avatar.bottom() - look.state.height()),
                       look.state.size());
    }

    if (!layout.timeText.isEmpty())
        drawn |= drawText(painter, layout.time, Qt::AlignRight | Qt::AlignTop, layout.timeText, timeFont,
                          kSecondary);
    // Drawn into the same box and with the same flags the layout measured with, so the marks
    // placed after the title line up with it.
    if (!layout.titleText.isEmpty())
        drawn |= drawText(painter, layout.titleBox, Qt::AlignLeft | Qt::AlignTop, layout.titleText, titleFont,
                          Qt::black);

    if (!layout.meBox.isNull()) {
        const QString me = QCoreApplication::translate("RoomListItemDelegate", "Me");
        DrawRoundedRect(painter, kAccent, 1, 2, layout.meBox, kAccent);
        drawn |= layout.meBox | drawText(painter, layout.meBox, Qt::AlignCenter, me, titleFont, Qt::white);
    }

    if (!layout.members.isNull()) {
        painter->drawPixmap(layout.members.topLeft(), layout.membersBadge);
        DrawTextInRect(painter, layout.members.adjusted(DpiScaled(18), 0, 0, 0),
                       Qt::AlignLeft | Qt::AlignVCenter, QString::number(row->users.size() + 1), 7, false,
                       kAccent, false, false);
        drawn |= layout.members;
    }

    if (!layout.alertOff.isNull()) {
        painter->drawPixmap(layout.alertOff.topLeft(), pics.alertOff);
        drawn |= layout.alertOff;
    }

    if (!layout.unread.isNull()) {
        DrawCountBadge(painter, 7, layout.unread.topLeft(), row->newcount);
        drawn |= layout.unread;
    }

    const bool unread = row->newcount >= 1;
    const QFont& lastFont = unread ? titleFont : textFont;
    const QColor lastColour = unread ? QColor(Qt::black) : kSecondary;
    // Plain text needs no document with images.
    if (ContainsEmoji(layout.preview)) {
        DrawEmojiTextInRect(painter, layout.message, lastFont, lastColour, layout.preview, 16, 16);
        // The extent of the emoji text is not reported here, so the whole message box counts as
        // drawn.
        drawn |= layout.message;
    } else if (!layout.preview.isEmpty()) {
        drawn |= drawText(painter, layout.message, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          layout.preview, lastFont, lastColour);
    }

    if (!layout.pin.isNull()) {
        painter->drawPixmap(layout.pin.topLeft(), pics.pin);
        drawn |= layout.pin;
    }

    // Drawn after the contents, on the last pixel line of the row, so the fill cannot cover it.
    painter->setPen(kSeparator);
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
    // A glyph's edge may stand a pixel beyond its box.
    return rect.contains(drawn.adjusted(-2, -2, 2, 2));
}

// Gives the one-line preview of a message. Type 2 shows a file summary in brackets and type 5 a
// fixed notice, both without reading content; other types show their content with line breaks
// turned into spaces.
QString RoomLastMessageText(int msgtype, const QString& content, const file_info& file)
{
    if (msgtype == 2)
        return QStringLiteral("[%1]").arg(IsStickerFile(file) ? StickerText()
                                                              : AttachmentSummaryText(file, true));
    if (msgtype == 5)
        return QCoreApplication::translate("MsgListModel", "This message has been deleted.");
    QString text = content;
    StripTagBraces(&text);
    // The pair must go first: "a\r\nb" becomes "a b", while replacing the single characters first
    // would leave two spaces.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

// Gathers a fresh look on each call. A part the row does not show comes back as a null rectangle,
// and an empty title as one of no width.
RoomRowRects LayoutRoomRow(QPainter* painter, const QRect& rect, const QRect& avatar, const room_info& room)
{
    const RowLayout layout
        = layoutRow(painter, rect, avatar, room, RoomRowLookOf(room, QString(), QString()));
    return { layout.avatar, layout.title, layout.time, layout.members, layout.unread, layout.message };
}

// Keeps nothing between paints and drops the result of PaintRoomRowLook. A caller that holds a
// look can paint with that function directly and spare the lookups.
void PaintRoomRow(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                  const QRect& avatar, const room_info& room)
{
    PaintRoomRowLook(painter, option.state & QStyle::State_Selected, rect, avatar, room,
                     RoomRowLookOf(room, QString(), QString()));
}
