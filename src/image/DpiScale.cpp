#include "image/DpiScale.h"

#include "common/AppFont.h"
#include "common/SystemFacts.h"
#include "common/WindowHelpers.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QScroller>
#include <QScrollerProperties>
#include <QWidget>

#include <algorithm>

bool touchScreenPresent = false;

namespace {

float dpiScaleFactor = 1.0f;

int scaledLength(int value)
{
    return int(float(value) * dpiScaleFactor);
}

void enableKineticScrolling(QAbstractScrollArea* area)
{
    QWidget* viewport = area->viewport();
    // The feed-group ordering list drags its rows with the mouse, so only a
    // touch gesture scrolls it.
    const bool dragsRows = area->inherits("FeedGroupOrderingList");
    QScroller::grabGesture(viewport, dragsRows ? QScroller::TouchGesture : QScroller::LeftMouseButtonGesture);
    QScroller* scroller = QScroller::scroller(viewport);
    QScrollerProperties properties = scroller->scrollerProperties();
    properties.setScrollMetric(QScrollerProperties::HorizontalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    properties.setScrollMetric(QScrollerProperties::VerticalOvershootPolicy,
                               QVariant::fromValue(QScrollerProperties::OvershootAlwaysOff));
    scroller->setScrollerProperties(properties);
}

} // namespace

float ScreenScaleFactor(double logicalDpi, double toolkitFactor)
{
    const float screen = float(logicalDpi) / 96.0f;
    if (toolkitFactor <= 1.0)
        return screen;
    // Qt's own factor (QT_SCALE_FACTOR, its high-DPI scaling) already
    // enlarges every pixel, and both say how dense the screen is: the larger
    // of the two counts, never their product.
    return std::max(1.0f, screen / float(toolkitFactor));
}

qreal FontPointScale(double logicalDpi, double toolkitFactor)
{
    if (toolkitFactor <= 1.0 || logicalDpi <= 0)
        return 1.0;
    return qreal(ScreenScaleFactor(logicalDpi, toolkitFactor)) * 96.0 / logicalDpi;
}

void InitDpiScale()
{
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const double dpi = screen->logicalDotsPerInchX();
        dpiScaleFactor = ScreenScaleFactor(dpi, screen->devicePixelRatio());
        // The application's font grows as every other: once, whatever scale
        // it had from an earlier call.
        const qreal pointScale = FontPointScale(dpi, screen->devicePixelRatio());
        if (pointScale != AppFont::PointScale()) {
            QFont font = QApplication::font();
            if (font.pointSizeF() > 0) {
                font.setPointSizeF(font.pointSizeF() * pointScale / AppFont::PointScale());
                QApplication::setFont(font);
            }
            AppFont::SetPointScale(pointScale);
        }
    }
    touchScreenPresent = HasTouchScreen();
}

void MultiplyDpiFactor(int percent)
{
    dpiScaleFactor = float(percent) / 100.0f * dpiScaleFactor;
}

float DpiScaleFactor()
{
    return dpiScaleFactor;
}

void SetDpiScaleFactor(float factor)
{
    dpiScaleFactor = factor;
}

int DpiScaled(int pixels)
{
    if (dpiScaleFactor == 1.0f)
        return pixels;
    return scaledLength(pixels);
}

namespace {

// ownSize: a size of the design given before the widget first shows grows
// with the rest too (a window's, the screen then bounding it). Read before
// the minimum grows, which would enlarge the widget to it first.
void scaleWidget(QWidget* widget, bool ownSize)
{
    if (dpiScaleFactor > 1.0f) {
        const QSize design = widget->size();
        const bool sized = ownSize && widget->testAttribute(Qt::WA_Resized) && !widget->isVisible();
        const int maxWidth = scaledLength(widget->maximumWidth());
        if (maxWidth < QWIDGETSIZE_MAX)
            widget->setMaximumWidth(maxWidth);
        const int maxHeight = scaledLength(widget->maximumHeight());
        if (maxHeight < QWIDGETSIZE_MAX)
            widget->setMaximumHeight(maxHeight);
        const int minWidth = scaledLength(widget->minimumWidth());
        if (minWidth > 0)
            widget->setMinimumWidth(minWidth);
        const int minHeight = scaledLength(widget->minimumHeight());
        if (minHeight > 0)
            widget->setMinimumHeight(minHeight);
        if (sized)
            widget->resize(scaledLength(design.width()), scaledLength(design.height()));
        if (QLayout* layout = widget->layout()) {
            // A negative spacing means "not set": the style decides it.
            if (layout->spacing() >= 0)
                layout->setSpacing(scaledLength(layout->spacing()));
            const QMargins m = layout->contentsMargins();
            layout->setContentsMargins(scaledLength(m.left()), scaledLength(m.top()), scaledLength(m.right()),
                                       scaledLength(m.bottom()));
        }
    }
    if (touchScreenPresent) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            enableKineticScrolling(area);
    }
}

} // namespace

void ScaleWidgetForDpi(QWidget* widget)
{
    if (widget)
        scaleWidget(widget, widget->isWindow());
}

void ScaleWidgetTreeForDpi(QWidget* widget)
{
    if (!widget)
        return;
    // The tree's top is a window, or one to be (made with a parent and
    // given its own window after).
    scaleWidget(widget, true);
    const QList<QWidget*> children = widget->findChildren<QWidget*>();
    for (QWidget* child : children)
        ScaleWidgetForDpi(child);
    // A fixed size of the design was measured for one language at 96 dpi: a
    // text that needs more in its own font gets it.
    FitFixedSizesToTexts(widget);
}

QRect RectForWidget(const QRect& rect, const QWidget*)
{
    return rect;
}
