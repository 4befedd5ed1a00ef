#include "chat/RoomListItemDelegate.h"

#include "api/records/file_records.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "chat/RoomListModel.h"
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

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QPainter>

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

const RoomListModel* modelOf(const QModelIndex& index)
{
    return qobject_cast<const RoomListModel*>(index.model());
}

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

RoomListItemDelegate::RoomListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    ReadSettings();
}

void RoomListItemDelegate::ReadSettings()
{
    UserConfig* config = UserConfig::instance();
    showLeft_ = !config || config->GetShowExitRoom();
}

bool RoomListItemDelegate::RowShown(const room_info& row, bool showLeftRooms)
{
    return (showLeftRooms || row.state != 0) && row.team == SessionState::CurrentTeamId();
}

QRect RoomListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(parent());
    if (!index.isValid() || !view)
        return QRect();
    const QRect row = view->visualRect(index);
    return QRect(row.left() + 10, row.top() + 10, DpiScaled(40), DpiScaled(40));
}

QSize RoomListItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return QSize(-1, -1);
    const RoomListModel* model = modelOf(index);
    const room_item_info* row = model ? model->RoomAt(index) : nullptr;
    // A hidden row stays 0 high even when asked with its own empty
    // rectangle, as the view does for its visual rectangle.
    if (row && !RowShown(*row, showLeft_))
        return QSize(0, 0);
    if (option.rect.right() < option.rect.left() || option.rect.bottom() < option.rect.top())
        return QSize(20, 20);
    if (!row)
        return QSize(-1, -1);
    return QSize(option.rect.width(), DpiScaled(70));
}

QString RoomListItemDelegate::LastMessageText(int msgtype, const QString& content, const file_info& file)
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

void RoomListItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const RoomListModel* model = modelOf(index);
    const room_item_info* row = model ? model->RoomAt(index) : nullptr;
    if (!index.isValid() || !view || !row || option.rect.height() == 0)
        return;
    const QRect rect = option.rect;
    PaintRoom(painter, option, rect, QRect(rect.left() + 10, rect.top() + 10, DpiScaled(40), DpiScaled(40)), *row);
}

void RoomListItemDelegate::PaintRoom(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QRect& avatar, const room_info& room)
{
    const room_info* row = &room;
    const RowPictures& pics = pictures();
    const QFont titleFont = AppFont().SetPointSize(9, true).SetBold(true).ToFont();
    const QFont textFont = AppFont().SetPointSize(9, true).ToFont();
    const QFont timeFont = AppFont().SetPointSize(8, true).ToFont();
    const bool active = row->state == 1;
    const bool alertOn = GroupInfoCache::instance()->GetFlag(row->room);

    painter->save();
    if (option.state & QStyle::State_Selected)
        painter->fillRect(rect, kSelected);
    else
        painter->fillRect(rect, active ? Qt::white : kLeft);

    // Picture and presence. Titles come from the cache only: the room list
    // fetches missing members and repaints.
    const bool direct = row->roomtype == 1 && row->users.size() == 1;
    TeamPool* pool = TeamPool::instance();
    QString address;
    if (row->roomtype == 0)
        address = Header()->FindMyTeamUser(row->team).profile_image;
    else if (direct)
        address = pool->GetUser(quint64(row->team), quint64(row->users.first())).profile_image;
    QPixmap picture;
    if (!address.isEmpty())
        picture = PixPool::Instance()->GetPixmap(PixPool::ResizedImageUrl(address, 80), true);
    if (picture.isNull())
        picture = row->roomtype == 2 ? pics.group : pics.person;
    painter->drawPixmap(avatar.topLeft(), RoundPixmap(picture, avatar.size()));
    if (active && direct) {
        const QPixmap& state =
            PixPool::Instance()->StateIcon(pool->GetUserStatus(quint64(row->team), quint64(row->users.first())));
        if (!state.isNull())
            DrawPixmapBottomRight(painter, state, avatar);
    }

    const QRect area(avatar.right() + 1 + DpiScaled(10), rect.top() + DpiScaled(10),
                     rect.right() - DpiScaled(10) - (avatar.right() + 1 + DpiScaled(10)) + 1,
                     rect.height() - 2 * DpiScaled(10));

    // Time, right-aligned, never elided.
    const QRect timeBounds =
        drawText(painter, area, Qt::AlignRight | Qt::AlignTop, ShortDateTimeText(row->created), timeFont, kSecondary);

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
    const QString title = ElidedText(titleFont, RoomMembersText(*row, nullptr), Qt::ElideRight, titleRect.width());
    QRect titleBounds = drawText(painter, titleRect, Qt::AlignLeft | Qt::AlignTop, title, titleFont, Qt::black);
    QRect lastBounds = titleBounds;

    if (row->roomtype == 0) {
        const QString me = QCoreApplication::translate("RoomListItemDelegate", "Me");
        const QRect measure(titleBounds.right() + 1 + DpiScaled(5), titleBounds.top(), DpiScaled(40),
                            titleBounds.height());
        const QRect meText = TextBoundingRect(titleFont, measure, Qt::AlignLeft | Qt::AlignTop, me);
        const QRect box(measure.left(), meText.top(), meText.width() + DpiScaled(10), meText.height());
        DrawRoundedRect(painter, kAccent, 1, 2, box, kAccent);
        lastBounds = drawText(painter, box, Qt::AlignCenter, me, titleFont, Qt::white);
    }

    if (!badge.isNull()) {
        const QRect badgeRect(titleBounds.right() + 1 + DpiScaled(7),
                              titleBounds.center().y() - badge.height() / 2, badge.width(), badge.height());
        painter->drawPixmap(badgeRect.topLeft(), badge);
        DrawTextInRect(painter, badgeRect.adjusted(DpiScaled(18), 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                       countText, 7, false, kAccent, false, false);
        lastBounds = badgeRect;
    }

    if (active && !alertOn) {
        const QPoint at(lastBounds.right() + 1 + DpiScaled(5),
                        lastBounds.center().y() - pics.alertOff.height() / 2);
        painter->drawPixmap(at, pics.alertOff);
    }

    if (row->newcount >= 1)
        DrawCountBadge(painter, 7, QPoint(rect.right() - DpiScaled(40), titleBounds.bottom() + DpiScaled(5)),
                       row->newcount);

    const QRect lastRect(titleRect.left(), titleBounds.bottom() + 1 + DpiScaled(5), area.width() - DpiScaled(35),
                         DpiScaled(20));
    const bool unread = row->newcount >= 1;
    const QFont& lastFont = unread ? titleFont : textFont;
    const QString preview = ElidedText(lastFont, LastMessageText(row->msgtype, row->content, row->file),
                                       Qt::ElideRight, lastRect.width());
    const QColor lastColour = unread ? QColor(Qt::black) : kSecondary;
    // Plain text needs no document with images.
    if (ContainsEmoji(preview))
        DrawEmojiTextInRect(painter, lastRect, lastFont, lastColour, preview, 16, 16);
    else
        drawText(painter, lastRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, preview, lastFont,
                 lastColour);

    if (row->pinstate && !pics.pin.isNull())
        painter->drawPixmap(rect.right() - DpiScaled(5) - pics.pin.width() + 1,
                            rect.bottom() - DpiScaled(5) - pics.pin.height() + 1, pics.pin);

    painter->setPen(kSeparator);
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
}
