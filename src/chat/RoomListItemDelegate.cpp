#include "chat/RoomListItemDelegate.h"

#include "api/EdgeBaseLimits.h"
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
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <memory>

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

// What a row shows besides its record: the picture and the presence of the
// caches the painter reads, the room's alert flag, the user's own name for
// the own room and the time as seen now.
struct RowLook
{
    QString address; // the picture's
    QString pictureKey; // the resized picture's address, which PixPool keeps it under
    QPixmap picture;
    QPixmap state;
    bool alertOn = true;
    QString ownName;
    QString time;
};

// The look of the row now. The resized address is taken from the last
// paint of the same address (making it parses the address).
RowLook lookOf(const room_info& row, const QString& lastAddress, const QString& lastKey)
{
    RowLook look;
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

// True when everything it drew fell inside the row where it was placed
// from the row (it may draw beyond it, or elsewhere, when the row is too
// narrow for its texts and marks).
bool paintRow(QPainter* painter, bool selected, const QRect& rect, const QRect& avatar, const room_info& room,
              const RowLook& look)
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
    const QString title = ElidedText(titleFont, RoomMembersText(*row, nullptr), Qt::ElideRight, titleRect.width());
    QRect titleBounds = drawText(painter, titleRect, Qt::AlignLeft | Qt::AlignTop, title, titleFont, Qt::black);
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

    const QRect lastRect(titleRect.left(), titleBounds.bottom() + 1 + DpiScaled(5), area.width() - DpiScaled(35),
                         DpiScaled(20));
    const bool unread = row->newcount >= 1;
    const QFont& lastFont = unread ? titleFont : textFont;
    const QString preview
        = ElidedText(lastFont, RoomListItemDelegate::LastMessageText(row->msgtype, row->content, row->file),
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

// What a row's image must have to come out as the row drawn in place.
struct ImageTarget
{
    QImage::Format format = QImage::Format_Invalid;
    int scale = 1;
    QSize dpi; // the fonts' sizes follow it
};

// Whether a row drawn into an image and copied comes out as drawn in place,
// pixel for pixel: a 32-bit raster image under the painter, moved by whole
// pixels and scaled by a whole factor at most, fully opaque, source over,
// the painted widget in the application's font (a font of the row takes
// what it leaves open from the widget's). The image's format, scale and
// resolution then.
bool imageTarget(QPainter* painter, const QRect& rect, ImageTarget* image)
{
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const QImage::Format target = static_cast<const QImage*>(device)->format();
    if (target != QImage::Format_RGB32 && target != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22())
        return false;
    const int k = qRound(t.m11());
    const qreal x = t.dx() + rect.left() * t.m11();
    const qreal y = t.dy() + rect.top() * t.m22();
    if (k < 1 || t.m11() != k || x != qRound(x) || y != qRound(y))
        return false;
    const QPaintDevice* painted = painter->device();
    if (!painted || painted->logicalDpiX() <= 0 || painted->logicalDpiY() <= 0)
        return false;
    if (painted->devType() == QInternal::Widget
        && static_cast<const QWidget*>(painted)->font() != QApplication::font())
        return false;
    image->format = target;
    image->scale = k;
    image->dpi = QSize(painted->logicalDpiX(), painted->logicalDpiY());
    return true;
}

// The shown fields of two records are the same.
bool sameShownRecord(const room_info& a, const room_info& b)
{
    return a.team == b.team && a.room == b.room && a.roomtype == b.roomtype && a.state == b.state
        && a.pinstate == b.pinstate && a.newcount == b.newcount && a.msgtype == b.msgtype
        && a.created == b.created && a.users == b.users && a.name == b.name && a.content == b.content
        && a.file.type == b.file.type && a.file.name == b.file.name;
}

} // namespace

// A row as it was painted, and everything it showed.
struct RoomListItemDelegate::PaintedRow
{
    room_info row;
    quint64 usersRevision = 0; // the colleagues' records the title was made of
    qint64 me = 0;
    int titleLimit = 0;
    QString ownName;
    QString address;
    QString pictureKey;
    qint64 picture = 0;
    qint64 state = 0;
    bool alertOn = true;
    QString time;
    bool selected = false;
    QSize size;
    int scale = 1;
    QImage::Format format = QImage::Format_Invalid;
    QSize dpi;
    // Null for a row that drew beyond its rectangle: such a row is drawn in
    // place, where what it spills stays as it always did.
    QImage image;
};

RoomListItemDelegate::RoomListItemDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
    ReadSettings();
}

RoomListItemDelegate::~RoomListItemDelegate() = default;

void RoomListItemDelegate::ReadSettings()
{
    UserConfig* config = UserConfig::instance();
    showLeft_ = !config || config->GetShowExitRoom();
}

void RoomListItemDelegate::ForgetPaintedRows()
{
    painted_.clear();
}

bool RoomListItemDelegate::event(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ForgetPaintedRows();
    return QStyledItemDelegate::event(event);
}

void RoomListItemDelegate::CheckPaintSettings() const
{
    const QFont font = QApplication::font();
    if (font == paintedFont_ && AppFont::TextScale() == paintedTextScale_
        && DpiScaleFactor() == paintedDpiFactor_)
        return;
    painted_.clear();
    paintedFont_ = font;
    paintedTextScale_ = AppFont::TextScale();
    paintedDpiFactor_ = DpiScaleFactor();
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
    const QRect avatar(rect.left() + 10, rect.top() + 10, DpiScaled(40), DpiScaled(40));
    const bool selected = option.state & QStyle::State_Selected;
    ImageTarget target;
    if (!imageTarget(painter, rect, &target) || rect.width() <= 0) {
        paintRow(painter, selected, rect, avatar, *row, lookOf(*row, QString(), QString()));
        return;
    }
    CheckPaintSettings();
    // Three screens of rows.
    const QSize screen = view->viewport()->size() * target.scale;
    painted_.setMaxCost(qMax(1024, 3 * screen.width() * screen.height() * 4 / 1024));

    PaintedRow* kept = painted_.object(row->room);
    const RowLook look = lookOf(*row, kept ? kept->address : QString(), kept ? kept->pictureKey : QString());
    const quint64 revision = TeamPool::instance()->UsersRevision();
    const qint64 me = Header()->MyUserId();
    const int titleLimit = GetEdgeBaseLimits().room_name_usercount;
    if (kept && kept->selected == selected && kept->size == rect.size() && kept->scale == target.scale
        && kept->format == target.format && kept->dpi == target.dpi && kept->usersRevision == revision
        && kept->me == me && kept->titleLimit == titleLimit && kept->alertOn == look.alertOn
        && kept->picture == look.picture.cacheKey() && kept->state == look.state.cacheKey()
        && kept->ownName == look.ownName && kept->time == look.time && sameShownRecord(kept->row, *row)) {
        if (kept->image.isNull())
            paintRow(painter, selected, rect, avatar, *row, look);
        else
            painter->drawImage(rect.topLeft(), kept->image);
        return;
    }

    auto painted = std::make_unique<PaintedRow>();
    painted->row = *row;
    painted->usersRevision = revision;
    painted->me = me;
    painted->titleLimit = titleLimit;
    painted->ownName = look.ownName;
    painted->address = look.address;
    painted->pictureKey = look.pictureKey;
    painted->picture = look.picture.cacheKey();
    painted->state = look.state.cacheKey();
    painted->alertOn = look.alertOn;
    painted->time = look.time;
    painted->selected = selected;
    painted->size = rect.size();
    painted->scale = target.scale;
    painted->format = target.format;
    painted->dpi = target.dpi;
    painted->image = QImage(rect.size() * target.scale, target.format);
    painted->image.setDevicePixelRatio(target.scale);
    painted->image.setDotsPerMeterX(qRound(target.dpi.width() / 0.0254));
    painted->image.setDotsPerMeterY(qRound(target.dpi.height() / 0.0254));
    bool fits = false;
    {
        // The row's painter starts as the view's does.
        QPainter image(&painted->image);
        image.setFont(painter->font());
        image.setPen(painter->pen());
        image.setBrush(painter->brush());
        image.setBackground(painter->background());
        image.setBackgroundMode(painter->backgroundMode());
        image.setLayoutDirection(painter->layoutDirection());
        image.setRenderHints(painter->renderHints());
        fits = paintRow(&image, selected, QRect(QPoint(0, 0), rect.size()),
                        avatar.translated(-rect.topLeft()), *row, look);
    }
    if (fits) {
        painter->drawImage(rect.topLeft(), painted->image);
    } else {
        painted->image = QImage();
        paintRow(painter, selected, rect, avatar, *row, look);
    }
    const int cost = qMax(1, int(painted->image.sizeInBytes() / 1024));
    painted_.insert(row->room, painted.release(), cost);
}

void RoomListItemDelegate::PaintRoom(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QRect& avatar, const room_info& room)
{
    paintRow(painter, option.state & QStyle::State_Selected, rect, avatar, room,
             lookOf(room, QString(), QString()));
}
