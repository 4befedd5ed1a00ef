/*
 * Paints the rows of the room list, and keeps each painted row as an image so that a repaint with
 * nothing changed is a plain copy. The paint path checks whether the painter's target allows such
 * a copy, drops all images when font or scaling changed, then looks up the room's kept row and
 * compares everything it showed with what it would show now. A match is copied; otherwise the row
 * is drawn anew and replaces the kept one. Rows that don't belong in the list stay in the model
 * and get a height of 0 instead.
 */
#include "chat/RoomListItemDelegate.h"

#include "api/EdgeBaseLimits.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "chat/RoomListModel.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/RoomRowPaint.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>

#include <memory>

namespace {

// Null when the index is invalid or belongs to another kind of model, so callers test the result
// before asking for a row.
const RoomListModel* modelOf(const QModelIndex& index)
{
    return qobject_cast<const RoomListModel*>(index.model());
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
    // For a widget the engine may draw into a backing image, so the pixels are judged by the
    // engine's device, while resolution and font further down come from the painter's own device.
    QPaintEngine* engine = painter->paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    // The cast holds only because the device type was checked just before.
    const QImage::Format target = static_cast<const QImage*>(device)->format();
    if (target != QImage::Format_RGB32 && target != QImage::Format_ARGB32_Premultiplied)
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter->deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22())
        return false;
    // A factor of 1.5 rounds to 2, differs from it and is refused; a mirrored -1 fails k < 1. The
    // row's corner must land on whole pixels too: at factor 2 with no offset, left 5 gives 10 and
    // passes.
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
    // Decides whether a kept image may stand in for the row. A field that the row painting starts
    // to show must be added here as well, or its change leaves the old image on screen.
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
    // This and the address are not compared on a hit; they are handed back to RoomRowLookOf at the
    // row's next paint.
    QString pictureKey;
    // Cache keys of the picture and the state image: they stand for the pixels, so a replaced
    // picture is noticed without comparing images.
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

// Defaulted here, where PaintedRow is a complete type, because destroying the cache deletes the
// rows it owns.
RoomListItemDelegate::~RoomListItemDelegate() = default;

void RoomListItemDelegate::ReadSettings()
{
    UserConfig* config = UserConfig::instance();
    // Without a configuration, left rooms are shown.
    showLeft_ = !config || config->GetShowExitRoom();
}

void RoomListItemDelegate::ForgetPaintedRows()
{
    painted_.clear();
}

bool RoomListItemDelegate::event(QEvent* event)
{
    // The language is not among the values a kept row is compared by, so its images have to go as
    // a whole.
    if (event->type() == QEvent::LanguageChange)
        ForgetPaintedRows();
    return QStyledItemDelegate::event(event);
}

void RoomListItemDelegate::CheckPaintSettings() const
{
    // These settings affect all rows alike, so they are compared once per paint and empty the
    // whole cache instead of being stored with each row.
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
    // State 0 marks a room that was left; it shows only with the flag set. Rooms of other teams
    // are hidden either way.
    return (showLeftRooms || row.state != 0) && row.team == SessionState::CurrentTeamId();
}

QRect RoomListItemDelegate::AvatarRect(const QModelIndex& index) const
{
    // Works only while the delegate's parent is the view. The rectangle repeats the one computed
    // in paint(), so both must change together.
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
    // An option without a usable rectangle gets a small placeholder size, since the width below is
    // taken from it.
    if (option.rect.right() < option.rect.left() || option.rect.bottom() < option.rect.top())
        return QSize(20, 20);
    if (!row)
        return QSize(-1, -1);
    return QSize(option.rect.width(), DpiScaled(70));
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
        // In-place drawing neither reads nor fills the cache, hence the empty address and picture
        // key.
        PaintRoomRowLook(painter, selected, rect, avatar, *row, RoomRowLookOf(*row, QString(), QString()));
        return;
    }
    CheckPaintSettings();
    // Three screens of rows.
    const QSize screen = view->viewport()->size() * target.scale;
    // Costs are in KB at 4 bytes a pixel. A 300 x 700 viewport at scale 2 gives 3 * 600 * 1400 * 4
    // / 1024 = 9843; a 300 x 70 row costs 328, so 30 rows fit.
    painted_.setMaxCost(qMax(1024, 3 * screen.width() * screen.height() * 4 / 1024));

    // Looked up after the two steps that can delete entries, clearing and lowering the limit. The
    // pointer is good until the insert at the end.
    PaintedRow* kept = painted_.object(row->room);
    const RoomRowLook look
        = RoomRowLookOf(*row, kept ? kept->address : QString(), kept ? kept->pictureKey : QString());
    const quint64 revision = TeamPool::instance()->UsersRevision();
    const qint64 me = Header()->MyUserId();
    const int titleLimit = GetEdgeBaseLimits().room_name_usercount;
    // A single difference repaints the row. The record comparison comes last, as it may have to go
    // through members and texts.
    if (kept && kept->selected == selected && kept->size == rect.size() && kept->scale == target.scale
        && kept->format == target.format && kept->dpi == target.dpi && kept->usersRevision == revision
        && kept->me == me && kept->titleLimit == titleLimit && kept->alertOn == look.alertOn
        && kept->picture == look.picture.cacheKey() && kept->state == look.state.cacheKey()
        && kept->ownName == look.ownName && kept->time == look.time && sameShownRecord(kept->row, *row)) {
        // A null image records that this same content spilled over before, which saves another
        // attempt at an image.
        if (kept->image.isNull())
            PaintRoomRowLook(painter, selected, rect, avatar, *row, look);
        else
            painter->drawImage(rect.topLeft(), kept->image);
        return;
    }

    auto painted = std::make_unique<PaintedRow>();
    // A copy, because the model's row can change before the next paint compares against it.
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
    // Sized in device pixels: 300 x 70 at scale 2 becomes 600 x 140, and the pixel ratio keeps the
    // drawing coordinates at 300 x 70.
    painted->image = QImage(rect.size() * target.scale, target.format);
    painted->image.setDevicePixelRatio(target.scale);
    // Dots per inch to dots per metre: 96 / 0.0254 rounds to 3780. Fonts with point sizes then
    // come out as large as on the widget.
    painted->image.setDotsPerMeterX(qRound(target.dpi.width() / 0.0254));
    painted->image.setDotsPerMeterY(qRound(target.dpi.height() / 0.0254));
    // The inner block ends the image's painter before the image is copied or replaced.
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
        fits = PaintRoomRowLook(&image, selected, QRect(QPoint(0, 0), rect.size()),
                                avatar.translated(-rect.topLeft()), *row, look);
    }
    if (fits) {
        painter->drawImage(rect.topLeft(), painted->image);
    } else {
        painted->image = QImage();
        PaintRoomRowLook(painter, selected, rect, avatar, *row, look);
    }
    // Computed before release() empties the pointer. A row without an image still costs 1.
    const int cost = qMax(1, int(painted->image.sizeInBytes() / 1024));
    // The cache takes ownership and deletes the room's former entry, so kept must not be used from
    // here on. It may also delete the new row at once if that exceeds the limit.
    painted_.insert(row->room, painted.release(), cost);
}
