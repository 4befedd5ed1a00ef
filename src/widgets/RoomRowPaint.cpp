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
    painter->drawText(rect, flags, text, &bounds);
    return bounds;
}

} // namespace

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
    if (row.state == 1 && direct)
        look.state = PixPool::Instance()->StateIcon(
            pool->GetUserStatus(quint64(row.team), quint64(row.users.first())));
    look.time = ShortDateTimeText(row.created);
    return look;
}

bool PaintRoomRowLook(QPainter* painter, bool selected, const QRect& rect, const QRect& avatar,
                      const room_info& room, const RoomRowLook& look)
{
    const room_info* row = &room;
    const RowPictures& pics = pictures();
    const QFont titleFont = AppFont().SetPointSize(9, true).SetBold(true).ToFont();
    const QFont textFont = AppFont().SetPointSize(9, true).ToFont();
    const QFont timeFont = AppFont().SetPointSize(8, true).ToFont();
    const bool active = row->state == 1;
    const bool alertOn = look.alertOn;
    QRect drawn;

    painter->save();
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

    const QRect area(avatar.right() + 1 + DpiScaled(10), rect.top() + DpiScaled(10),
                     rect.right() - DpiScaled(10) - (avatar.right() + 1 + DpiScaled(10)) + 1,
                     rect.height() - 2 * DpiScaled(10));

    // Time, right-aligned, never elided.
    const QRect timeBounds
        = drawText(painter, area, Qt::AlignRight | Qt::AlignTop, look.time, timeFont, kSecondary);
    drawn |= timeBounds;
    // Title, leaving room for the marks that follow it.
    QRect titleRect = area;
    titleRect.setRight(timeBounds.left() - DpiScaled(10));
    if (!alertOn)
        titleRect.setRight(titleRect.right() - pics.alertOff.width() - DpiScaled(5));
    const int members = row->users.size() + 1;
    const QString countText = QString::number(members);
    QPixmap badge;
    if (row->roomtype == 2) {
        if (active)
            badge = BadgeBackgroundPixmap(painter, pics.memberBadge, members, DpiScaled(18), DpiScaled(1),
                                          DpiScaled(8));
        titleRect.setRight(titleRect.right() - badge.width() - DpiScaled(7));
    }
    const QString title
        = ElidedText(titleFont, RoomMembersText(*row, nullptr), Qt::ElideRight, titleRect.width());
    QRect titleBounds
        = drawText(painter, titleRect, Qt::AlignLeft | Qt::AlignTop, title, titleFont, Qt::black);
    QRect lastBounds = titleBounds;
    if (!title.isEmpty())
        drawn |= titleBounds;

    if (row->roomtype == 0) {
        const QString me = QCoreApplication::translate("RoomListItemDelegate", "Me");
        const QRect measure(titleBounds.right() + 1 + DpiScaled(5), titleBounds.top(), DpiScaled(40),
                            titleBounds.height());
        const QRect meText = TextBoundingRect(titleFont, measure, Qt::AlignLeft | Qt::AlignTop, me);
        const QRect box(measure.left(), meText.top(), meText.width() + DpiScaled(10), meText.height());
        DrawRoundedRect(painter, kAccent, 1, 2, box, kAccent);
        lastBounds = drawText(painter, box, Qt::AlignCenter, me, titleFont, Qt::white);
        drawn |= box | lastBounds;
    }

    if (!badge.isNull()) {
        const QRect badgeRect(titleBounds.right() + 1 + DpiScaled(7),
                              titleBounds.center().y() - badge.height() / 2, badge.width(), badge.height());
        painter->drawPixmap(badgeRect.topLeft(), badge);
        DrawTextInRect(painter, badgeRect.adjusted(DpiScaled(18), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       countText, 7, false, kAccent, false, false);
        lastBounds = badgeRect;
        drawn |= badgeRect;
    }

    if (active && !alertOn) {
        const QPoint at(lastBounds.right() + 1 + DpiScaled(5),
                        lastBounds.center().y() - pics.alertOff.height() / 2);
        painter->drawPixmap(at, pics.alertOff);
        drawn |= QRect(at, pics.alertOff.size());
    }

    if (row->newcount >= 1) {
        const QPoint at(rect.right() - DpiScaled(40), titleBounds.bottom() + DpiScaled(5));
        DrawCountBadge(painter, 7, at, row->newcount);
        drawn |= QRect(at, CountBadgeSize(painter, 7, row->newcount));
    }

    const QRect lastRect(titleRect.left(), titleBounds.bottom() + 1 + DpiScaled(5),
                         area.width() - DpiScaled(35), DpiScaled(20));
    const bool unread = row->newcount >= 1;
    const QFont& lastFont = unread ? titleFont : textFont;
    const QString preview = ElidedText(lastFont, RoomLastMessageText(row->msgtype, row->content, row->file),
                                       Qt::ElideRight, lastRect.width());
    const QColor lastColour = unread ? QColor(Qt::black) : kSecondary;
    // Plain text needs no document with images.
    if (ContainsEmoji(preview)) {
        DrawEmojiTextInRect(painter, lastRect, lastFont, lastColour, preview, 16, 16);
        drawn |= lastRect;
    } else if (!preview.isEmpty()) {
        drawn |= drawText(painter, lastRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, preview,
                          lastFont, lastColour);
    }

    if (row->pinstate && !pics.pin.isNull()) {
        const QPoint at(rect.right() - DpiScaled(5) - pics.pin.width() + 1,
                        rect.bottom() - DpiScaled(5) - pics.pin.height() + 1);
        painter->drawPixmap(at, pics.pin);
        drawn |= QRect(at, pics.pin.size());
    }

    painter->setPen(kSeparator);
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
    // With no time or no title left the marks after them are placed from
    // an empty rectangle, at the painter's origin, not in the row. A glyph's
    // edge may stand a pixel beyond its box.
    return !timeBounds.isNull() && !titleBounds.isNull() && rect.contains(drawn.adjusted(-2, -2, 2, 2));
}

QString RoomLastMessageText(int msgtype, const QString& content, const file_info& file)
{
    if (msgtype == 2)
        return QStringLiteral("[%1]").arg(AttachmentSummaryText(file, true));
    if (msgtype == 5)
        return QCoreApplication::translate("MsgListModel", "This message has been deleted.");
    QString text = content;
    StripTagBraces(&text);
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text;
}

void PaintRoomRow(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                  const QRect& avatar, const room_info& room)
{
    PaintRoomRowLook(painter, option.state & QStyle::State_Selected, rect, avatar, room,
                     RoomRowLookOf(room, QString(), QString()));
}
