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
    QRect meBox; // the own room's "Me" box
    QRect members; // a group's member count badge
    QPixmap membersBadge;
    QRect alertOff;
    QRect unread; // the unread count's badge
    QRect message; // the room the last message has
    QString preview;
    QRect pin;
};

QFont titleFontNow()
{
    return AppFont().SetPointSize(9, true).SetBold(true).ToFont();
}

RowLayout layoutRow(QPainter* painter, const QRect& rect, const QRect& avatar, const room_info& row,
                    const RowLook& look)
{
    const RowPictures& pics = pictures();
    const QFont titleFont = titleFontNow();
    const QFont textFont = AppFont().SetPointSize(9, true).ToFont();
    const QFont timeFont = AppFont().SetPointSize(8, true).ToFont();
    const bool active = row.state == 1;
    RowLayout out;
    out.avatar = avatar;

    const int areaLeft = avatar.right() + 1 + DpiScaled(10);
    const QRect area(areaLeft, rect.top() + DpiScaled(10),
                     qMax(0, rect.right() - DpiScaled(10) - areaLeft + 1), rect.height() - 2 * DpiScaled(10));

    // Time, right-aligned; cut only where the row has no room for it whole.
    out.timeText = ElidedText(timeFont, look.time, Qt::ElideRight, area.width());
    out.time = TextBoundingRect(timeFont, area, Qt::AlignRight | Qt::AlignTop, out.timeText);
    const int lineEnd = out.timeText.isEmpty() ? area.right() : out.time.left() - DpiScaled(10);

    // The marks after the title, each with the gap before it.
    const QString me = QCoreApplication::translate("RoomListItemDelegate", "Me");
    QSize meSize;
    if (row.roomtype == 0) {
        const QRect meText = TextBoundingRect(titleFont, QRect(0, 0, DpiScaled(40), DpiScaled(40)),
                                              Qt::AlignLeft | Qt::AlignTop, me);
        meSize = QSize(meText.width() + DpiScaled(10), meText.height());
    }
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

    out.titleBox = QRect(area.left(), area.top(), qMax(0, lineEnd - marks - area.left() + 1), area.height());
    out.titleText
        = ElidedText(titleFont, RoomMembersText(row, nullptr), Qt::ElideRight, out.titleBox.width());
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
        const int left
            = qMax(area.left(), qMin(rect.right() - DpiScaled(40), area.right() + 1 - size.width()));
        out.unread = QRect(QPoint(left, lineBottom + DpiScaled(5)), size);
        messageRight = qMin(messageRight, out.unread.left() - DpiScaled(5) - 1);
    }
    out.message = QRect(area.left(), lineBottom + 1 + DpiScaled(5), qMax(0, messageRight - area.left() + 1),
                        DpiScaled(20));
    const QFont& lastFont = row.newcount >= 1 ? titleFont : textFont;
    out.preview
        = ElidedText(lastFont, RoomListItemDelegate::LastMessageText(row.msgtype, row.content, row.file),
                     Qt::ElideRight, out.message.width());

    if (row.pinstate && !pics.pin.isNull())
        out.pin = QRect(QPoint(rect.right() - DpiScaled(5) - pics.pin.width() + 1,
                               rect.bottom() - DpiScaled(5) - pics.pin.height() + 1),
                        pics.pin.size());
    return out;
}

// True when everything it drew fell inside the row (it may draw beyond it
// when the row is narrower than its picture).
bool paintRow(QPainter* painter, bool selected, const QRect& rect, const QRect& avatar, const room_info& room,
              const RowLook& look)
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
        drawn |= layout.message;
    } else if (!layout.preview.isEmpty()) {
        drawn |= drawText(painter, layout.message, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                          layout.preview, lastFont, lastColour);
    }

    if (!layout.pin.isNull()) {
        painter->drawPixmap(layout.pin.topLeft(), pics.pin);
        drawn |= layout.pin;
    }

    painter->setPen(kSeparator);
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->restore();
    // A glyph's edge may stand a pixel beyond its box.
    return rect.contains(drawn.adjusted(-2, -2, 2, 2));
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

RoomListItemDelegate::RowRects RoomListItemDelegate::LayoutRoom(QPainter* painter, const QRect& rect,
                                                                const QRect& avatar, const room_info& room)
{
    const RowLayout layout = layoutRow(painter, rect, avatar, room, lookOf(room, QString(), QString()));
    return { layout.avatar, layout.title, layout.time, layout.members, layout.unread, layout.message };
}

void RoomListItemDelegate::PaintRoom(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
                                     const QRect& avatar, const room_info& room)
{
    paintRow(painter, option.state & QStyle::State_Selected, rect, avatar, room,
             lookOf(room, QString(), QString()));
}
