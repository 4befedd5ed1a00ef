/*
 * Gives a dialog its starting place and keeps windows of one kind from covering each other
 * exactly. Position picks a geometry, then FitToScreens corrects it against the screens seen at
 * that moment. While the window is visible, the event filter carries its geometry into the shared
 * rectangle, which the next window of the kind reads when it is placed. Closing empties that
 * rectangle, so a placement right after it falls back to the saved geometry or the centre.
 */
#include "widgets/DialogPositioner.h"

#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "image/DpiScale.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

DialogPositioner::Screens& testScreens()
{
    static DialogPositioner::Screens screens;
    return screens;
}

bool onSomeArea(const QPoint& point, const QVector<QRect>& areas)
{
    for (const QRect& area : areas) {
        if (area.contains(point))
            return true;
    }
    return false;
}

int overlap(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : common.width() * common.height();
}

// Integer halves of left + right and top + bottom, truncated toward zero.
QPoint centrePoint(const QRect& rect)
{
    return QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
}

} // namespace

DialogPositioner::DialogPositioner(QWidget* window, QRect* sharedRect)
    : QObject(window), window_(window), sharedRect_(sharedRect)
{
    // A window that is not top-level now is never recorded.
    if (window_ && window_->isWindow() && sharedRect_)
        window_->installEventFilter(this);
}

DialogPositioner::~DialogPositioner() = default;

void DialogPositioner::Position(const QByteArray& savedGeometry)
{
    if (!window_ || !window_->isWindow() || !sharedRect_)
        return;
    const Screens screens = CurrentScreens();
    if (!sharedRect_->isNull()) {
        const int d = DpiScaled(25);
        // The same step on all four edges moves the rectangle without resizing it: 400x300 at
        // 100,100 goes to 125,125 when the step is 25.
        window_->setGeometry(sharedRect_->adjusted(d, d, d, d));
    } else if (!savedGeometry.isEmpty()) {
        // A size that does not fit the desktop is refused; the window then
        // keeps its geometry.
        RestoreGeometryIfOnScreen(window_, savedGeometry);
    } else {
        const QRect primary(QPoint(0, 0), screens.primary.size());
        // Both rectangles start at 0,0, so the difference of their centres is the offset: a
        // 1920x1080 screen and a 400x300 window give (959,539) - (199,149) = (760,390).
        const QRect own(QPoint(0, 0), window_->size());
        // The primary screen's own position counts where it does not start
        // at the desktop's origin.
        window_->move(screens.primary.topLeft() + centrePoint(primary) - centrePoint(own));
    }
    const QRect placed = window_->geometry();
    const QRect fitted = FitToScreens(placed, screens);
    if (fitted != placed)
        window_->setGeometry(fitted);
    WriteTraceLog(3, QStringLiteral("DialogPositioner::Position"), "%d,%d %dx%d", fitted.x(), fitted.y(),
                  fitted.width(), fitted.height());
}

QRect DialogPositioner::FitToScreens(const QRect& geometry, const Screens& screens)
{
    if (screens.available.isEmpty())
        return geometry;
    // Corners are tested one by one, so a window spread over two adjoining screens stays as it is.
    if (onSomeArea(geometry.topLeft(), screens.available)
        && onSomeArea(geometry.topRight(), screens.available)
        && onSomeArea(geometry.bottomLeft(), screens.available)
        && onSomeArea(geometry.bottomRight(), screens.available))
        return geometry;

    // The first area, the primary screen's in CurrentScreens' order, stays chosen when no area
    // holds the centre or overlaps; on equal overlaps the earlier one wins.
    QRect area = screens.available.first();
    int best = -1;
    for (const QRect& candidate : screens.available) {
        if (candidate.contains(geometry.center())) {
            area = candidate;
            break;
        }
        const int shared = overlap(candidate, geometry);
        if (shared > best && shared > 0) {
            best = shared;
            area = candidate;
        }
    }
    // The second test of each pair wins for a window larger than the area.
    QRect moved = geometry;
    // The window is moved, not resized: 400 wide at x 1800 over an area ending at 1919 goes to x
    // 1520.
    if (moved.left() < area.left())
        moved.moveLeft(area.left());
    if (moved.right() > area.right())
        moved.moveRight(area.right());
    if (moved.top() < area.top())
        moved.moveTop(area.top());
    if (moved.bottom() > area.bottom())
        moved.moveBottom(area.bottom());
    return moved;
}

DialogPositioner::Screens DialogPositioner::CurrentScreens()
{
    if (!testScreens().available.isEmpty())
        return testScreens();
    Screens screens;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        screens.primary = primary->geometry();
        screens.available.append(primary->availableGeometry());
    }
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen != primary)
            screens.available.append(screen->availableGeometry());
    }
    return screens;
}

void DialogPositioner::SetScreensForTest(const Screens& screens)
{
    testScreens() = screens;
}

bool DialogPositioner::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && sharedRect_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            // Geometry set while the window is hidden, as when it is placed before its first show,
            // is not recorded.
            if (window_->isVisible())
                *sharedRect_ = window_->geometry();
            break;
        // Cleared on the close event itself, even if other windows of the kind are still open; the
        // next visible move or resize of one fills it again.
        case QEvent::Close:
            *sharedRect_ = QRect();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
