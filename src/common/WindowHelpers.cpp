#include "common/WindowHelpers.h"

#include "common/FixedSizeTextWatch.h"

#include "platform/KeyState.h"
#include "platform/Shell.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDataStream>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMargins>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

QScreen* widgetScreen(QWidget* widget)
{
    QScreen* screen = widget->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The screen's available area as whole pixels of the window's coordinates
// that lie on the screen: where Qt scales by a fraction, the area's last
// column and row may hold only part of a screen pixel.
QRect usableArea(const QScreen* screen)
{
    QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    if (ratio != qreal(int(ratio)))
        area.adjust(0, 0, -1, -1);
    return area;
}

bool onSomeScreen(const QPoint& point)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        if (usableArea(screen).contains(point))
            return true;
    }
    return false;
}

// The widget size a QWidget::saveGeometry block holds. Read from the bytes,
// since restoring into a widget already fits the size to the screen.
bool savedGeometrySize(const QByteArray& geometry, QSize* size)
{
    QDataStream in(geometry);
    in.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    QRect normal;
    in >> magic >> major >> minor >> frame >> normal;
    if (in.status() != QDataStream::Ok || magic != 0x1D9D0CB || major < 1 || major > 3)
        return false;
    *size = normal.size();
    return true;
}

bool takesFrame(const QWidget* widget)
{
    if (!widget->isWindow())
        return false;
    const Qt::WindowType type = widget->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen && type != Qt::Desktop
        && !(widget->windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint));
}

// The frame round the window as the window manager reports it; none until
// the window is first framed. Read from the window's handle: the widget
// keeps the frame it read at its last move or resize, which may come before
// the window manager framed it.
QMargins ownFrame(const QWidget* window)
{
    if (const QWindow* handle = window->windowHandle())
        return handle->frameMargins();
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

// The frame the window manager puts round a top-level window. Before the
// window is first framed, another framed window's stands in for it, so that
// a title bar is counted from the first show on.
QMargins windowFrame(QWidget* widget)
{
    if (!takesFrame(widget))
        return QMargins();
    if (const QMargins own = ownFrame(widget); !own.isNull())
        return own;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget* other : windows) {
        const Qt::WindowType otherType = other->windowType();
        if (other == widget || !other->isVisible() || (otherType != Qt::Window && otherType != Qt::Dialog)
            || !takesFrame(other))
            continue;
        if (const QMargins found = ownFrame(other); !found.isNull())
            return found;
    }
    return QMargins();
}

// Fits its window to the screen each time the window shows, and again each
// time the frame the window manager gives it changes in the moments after:
// the window manager frames a window a while after it shows and tells no
// widget of it, and may first report a part of the frame, so the frame is
// looked at until it has held still a while; the window's own show may also
// have placed it after the first fit; and whenever it grows. Later moves
// are the user's.
// PlaceOverParent comes first where nothing placed the window before.
class ShownWindowFitter : public QObject
{
public:
    explicit ShownWindowFitter(QWidget* window) : QObject(window)
    {
        frameCheck_.setInterval(50);
        QObject::connect(&frameCheck_, &QTimer::timeout, this, [this] { CheckFrame(); });
    }

    void SetAsker(QWidget* asker) { asker_ = asker; }
    bool FrameFitted() const
    {
        const auto* window = static_cast<const QWidget*>(parent());
        return !window->isVisible() || !takesFrame(window) || ownFrame(window) == fitted_;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent())
            return false;
        if (event->type() == QEvent::Show) {
            auto* window = static_cast<QWidget*>(watched);
            // The first time, a window the program did not place opens over
            // the window it was asked from: its parent's, the asker's (a
            // window without a parent, asked for when no window may be
            // active, as after a folder dialog), or the active one.
            if (!placed_ && !window->testAttribute(Qt::WA_Moved)) {
                QWidget* over = window->parentWidget() ? window->parentWidget()->window()
                    : asker_                           ? asker_->window()
                                                       : QApplication::activeWindow();
                if (over && over != window && over->isVisible())
                    PlaceOverParent(window, over);
            }
            placed_ = true;
            FitWindowToScreen(window);
            fitted_ = takesFrame(window) ? QMargins() : ownFrame(window);
            checkedSize_ = window->size();
            // Up to 30 s: a busy desktop may frame a window late.
            waitsLeft_ = 600;
            stillLeft_ = kStillChecks;
            frameCheck_.start();
        } else if (event->type() == QEvent::Hide) {
            frameCheck_.stop();
        } else if (event->type() == QEvent::Resize && placed_ && !frameCheck_.isActive()) {
            // A settled window that grows (its contents came in, a larger
            // minimum) may reach past the screen: back inside. One that
            // shrinks, or a move, stays where it is. While the frame is
            // still watched, the watch looks at the size too.
            auto* window = static_cast<QWidget*>(watched);
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            const QSize old = static_cast<QResizeEvent*>(event)->oldSize();
            if (window->isVisible() && old.isValid() && grew(size, old))
                FitGrown(window);
        }
        return false;
    }

private:
    // How long a frame holds still before it counts as the window
    // manager's last word: 2 s.
    static constexpr int kStillChecks = 40;

    static bool grew(const QSize& size, const QSize& old)
    {
        return size.width() > old.width() || size.height() > old.height();
    }

    // A window that grew is moved back inside while the screen holds it
    // whole; one grown larger than the screen keeps its size, its new
    // contents whole, rather than being cut below what they need.
    static void FitGrown(QWidget* window)
    {
        const QScreen* screen = widgetScreen(window);
        if (!screen)
            return;
        const QSize outer = window->size().grownBy(windowFrame(window));
        const QSize area = usableArea(screen).size();
        if (outer.width() <= area.width() && outer.height() <= area.height())
            FitWindowToScreen(window);
    }

    void CheckFrame()
    {
        auto* window = static_cast<QWidget*>(parent());
        if (!window->isVisible()) {
            frameCheck_.stop();
            return;
        }
        const QMargins frame = ownFrame(window);
        if (takesFrame(window) && frame.isNull()) {
            // Never framed: fitted once more as it is.
            if (--waitsLeft_ <= 0) {
                frameCheck_.stop();
                FitWindowToScreen(window);
            }
            return;
        }
        const QSize size = window->size();
        const bool grown = grew(size, checkedSize_);
        checkedSize_ = size;
        if (frame != fitted_) {
            fitted_ = frame;
            stillLeft_ = kStillChecks;
            FitWindowToScreen(window);
            return;
        }
        if (grown) {
            stillLeft_ = kStillChecks;
            FitGrown(window);
            return;
        }
        if (--stillLeft_ <= 0)
            frameCheck_.stop();
    }

    QTimer frameCheck_;
    QMargins fitted_;
    QSize checkedSize_;
    QPointer<QWidget> asker_;
    bool placed_ = false;
    int waitsLeft_ = 0;
    int stillLeft_ = 0;
};

// The window's own fitting, when it is there.
ShownWindowFitter* fitterOf(const QWidget* window)
{
    for (QObject* child : window->children()) {
        if (auto* fitter = dynamic_cast<ShownWindowFitter*>(child))
            return fitter;
    }
    return nullptr;
}

bool hasFitter(const QWidget* window)
{
    return fitterOf(window) != nullptr;
}

// Gives every framed top-level window its fitting at its first show. An
// application filter: it sees each event, so it looks at a show alone.
class EveryWindowFitter : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        // Before the window's own filters: the fitting installed here sees
        // this show too.
        if (widget->isWindow() && takesFrame(widget) && !hasFitter(widget))
            widget->installEventFilter(new ShownWindowFitter(widget));
        return false;
    }
};

void fade(QWidget* widget, int durationMs, bool in)
{
    if (!widget)
        return;
    auto* effect = new QGraphicsOpacityEffect(widget);
    widget->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity");
    animation->setDuration(durationMs);
    animation->setStartValue(in ? 0.0 : 1.0);
    animation->setEndValue(in ? 1.0 : 0.0);
    animation->setEasingCurve(in ? QEasingCurve::InBack : QEasingCurve::OutBack);
    if (in)
        QObject::connect(animation, &QPropertyAnimation::finished, widget, &QWidget::show);
    else
        QObject::connect(animation, &QPropertyAnimation::finished, widget, &QWidget::hide);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void BringWindowToFront(QWidget* widget, bool activate)
{
    if (!widget)
        return;
    if (widget->isHidden())
        widget->show();
    if (widget->isMinimized())
        widget->setWindowState(widget->windowState() & ~Qt::WindowMinimized);
    widget->raise();
    if (activate)
        widget->activateWindow();
    platform::RaiseWindow(widget->window()->windowHandle());
}

bool CloseModalAbove(QWidget* widget)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!widget || !modal)
        return false;
    for (QWidget* parent = modal->parentWidget(); parent; parent = parent->parentWidget()) {
        if (parent == widget) {
            modal->close();
            return true;
        }
    }
    return false;
}

QWidget* TopLevelParent(QWidget* widget)
{
    if (!widget)
        return nullptr;
    while (widget->parentWidget())
        widget = widget->parentWidget();
    return widget;
}

bool IsWidgetShown(QWidget* widget)
{
    return widget && widget->isVisible() && !widget->isMinimized();
}

void FitWindowToScreen(QWidget* widget, const QPoint& screenPoint)
{
    if (!widget)
        return;
    const QMargins frame = windowFrame(widget);
    const QRect geometry = widget->geometry();
    const QRect outer = geometry.marginsAdded(frame);
    QScreen* screen = screenPoint.isNull() ? nullptr : QGuiApplication::screenAt(screenPoint);
    if (!screen)
        screen = widgetScreen(widget);
    if (!screen)
        return;
    if (screenPoint.isNull() && onSomeScreen(outer.topLeft()) && onSomeScreen(outer.topRight())
        && onSomeScreen(outer.bottomLeft()) && onSomeScreen(outer.bottomRight()))
        return;
    const QRect area = usableArea(screen);
    // Larger than the area it gives way to it, below its minimum if need
    // be: a window the screen cannot hold whole would hide its title bar or
    // its buttons.
    const QSize room = area.size().shrunkBy(frame);
    const QSize minimum = widget->minimumSize();
    if (minimum.width() > room.width() || minimum.height() > room.height())
        widget->setMinimumSize(minimum.boundedTo(room));
    const QSize size = geometry.size().boundedTo(room).expandedTo(widget->minimumSize());
    QRect moved(outer.topLeft(), size.grownBy(frame));
    if (moved.right() > area.right())
        moved.moveRight(area.right());
    if (moved.left() < area.left())
        moved.moveLeft(area.left());
    if (moved.bottom() > area.bottom())
        moved.moveBottom(area.bottom());
    if (moved.top() < area.top())
        moved.moveTop(area.top());
    // Placed by the client's own rectangle, from the frame read here: a
    // move() would take the frame the widget read at its last move, which
    // may be from before the window manager framed it.
    const QRect client(moved.topLeft() + QPoint(frame.left(), frame.top()), size);
    if (client != geometry)
        widget->setGeometry(client);
}

bool FittedToItsFrame(const QWidget* window)
{
    const ShownWindowFitter* fitter = window ? fitterOf(window) : nullptr;
    return !fitter || fitter->FrameFitted();
}

void FitWindowToScreenWhenShown(QWidget* window)
{
    if (window && !hasFitter(window))
        window->installEventFilter(new ShownWindowFitter(window));
}

void SetAskedFrom(QWidget* window, QWidget* asker)
{
    if (!window)
        return;
    ShownWindowFitter* fitter = fitterOf(window);
    if (!fitter) {
        fitter = new ShownWindowFitter(window);
        window->installEventFilter(fitter);
    }
    fitter->SetAsker(asker);
}

void FitEveryWindowToScreen()
{
    static QPointer<EveryWindowFitter> fitter;
    if (!fitter && qApp) {
        fitter = new EveryWindowFitter(qApp);
        qApp->installEventFilter(fitter);
    }
}

void PlaceOverParent(QWidget* window, QWidget* parent)
{
    if (!window)
        return;
    const QRect parentFrame = parent ? parent->frameGeometry() : QRect();
    QScreen* screen = parent ? QGuiApplication::screenAt(parentFrame.center()) : nullptr;
    if (!screen)
        screen = parent ? widgetScreen(parent) : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = usableArea(screen);
    // The window's own frame is known once it is shown: the parent's
    // stands in for it, so that the title bar is counted too.
    QMargins frame;
    if (parent && parent->isWindow()) {
        const QRect inner = parent->geometry();
        frame = QMargins(inner.left() - parentFrame.left(), inner.top() - parentFrame.top(),
                         parentFrame.right() - inner.right(), parentFrame.bottom() - inner.bottom());
    }
    const QSize room(area.width() - frame.left() - frame.right(),
                     area.height() - frame.top() - frame.bottom());
    const QSize minimum = window->minimumSize();
    if (minimum.width() > room.width() || minimum.height() > room.height())
        window->setMinimumSize(minimum.boundedTo(room));
    const QSize size = window->size().boundedTo(room).expandedTo(window->minimumSize());
    if (size != window->size())
        window->resize(size);
    QRect outer(
        QPoint(0, 0),
        QSize(size.width() + frame.left() + frame.right(), size.height() + frame.top() + frame.bottom()));
    outer.moveCenter(parent ? parentFrame.center() : area.center());
    // The second test of each pair wins for a window larger than the area.
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.left() < area.left())
        outer.moveLeft(area.left());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    if (outer.top() < area.top())
        outer.moveTop(area.top());
    // Placed by the client's own rectangle inside the frame counted here.
    window->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size));
}

void CenterWindowOnScreen(QWidget* widget, int screenNumber)
{
    if (!widget)
        return;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* screen = screenNumber >= 0 && screenNumber < screens.size() ? screens.at(screenNumber)
                                                                         : widgetScreen(widget);
    if (!screen)
        return;
    QRect frame = widget->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    widget->move(frame.topLeft());
}

bool IsOnLeftHalfOfScreen(QWidget* widget)
{
    if (!widget)
        return false;
    QScreen* screen = widgetScreen(widget);
    if (!screen)
        return false;
    return widget->geometry().center().x() <= screen->availableGeometry().center().x();
}

void RestoreGeometryIfOnScreen(QWidget* widget, const QByteArray& geometry)
{
    if (!widget || geometry.isEmpty())
        return;
    QSize saved;
    QScreen* primary = QGuiApplication::primaryScreen();
    if (!savedGeometrySize(geometry, &saved) || !primary)
        return;
    const QRect desktop = primary->virtualGeometry();
    if (saved.width() < desktop.width() + 500 && saved.height() < desktop.height() + 500)
        widget->restoreGeometry(geometry);
}

void FadeInWidget(QWidget* widget, int durationMs)
{
    fade(widget, durationMs, true);
}

void FadeOutWidget(QWidget* widget, int durationMs)
{
    fade(widget, durationMs, false);
}

QMessageBox::StandardButton SimpleMessageBox(int type, const QString& title, const QString& text,
                                             const QString& yesText, const QString& noText)
{
    QMessageBox* box = new QMessageBox;
    box->setWindowTitle(title);
    // Messages may carry names: never read as HTML.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setWindowFlags(box->windowFlags() | Qt::WindowStaysOnTopHint);
    if (type == 1) {
        box->setIcon(QMessageBox::Warning);
    } else if (type == 2) {
        box->setIcon(QMessageBox::Question);
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->button(QMessageBox::Yes)->setText(yesText);
        box->button(QMessageBox::No)->setText(noText);
    } else {
        box->setIcon(QMessageBox::Information);
    }
    const auto result = QMessageBox::StandardButton(box->exec());
    delete box;
    return result;
}

bool IsCapsLockOn()
{
    return platform::IsCapsLockOn();
}

void FitFixedSizeToText(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    auto* button = qobject_cast<QAbstractButton*>(control);
    if ((!label || label->text().isEmpty()) && (!button || button->text().isEmpty()))
        return;
    if (control->property(kElidesOwnText).toBool())
        return;
    const bool fixedWidth = control->minimumWidth() == control->maximumWidth();
    const bool fixedHeight = control->minimumHeight() == control->maximumHeight();
    if (!fixedWidth && !fixedHeight)
        return;
    if (label && label->wordWrap()) {
        // Its lines at the width it has.
        if (fixedHeight) {
            const int needed = label->heightForWidth(control->width());
            if (needed > control->height())
                control->setFixedHeight(needed);
        }
        return;
    }
    QSize needed = control->sizeHint();
    if (button && !qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) {
        // A push button's hint has a style's least width; its text needs
        // its line, its icon and half a character's room each side.
        const QFontMetrics metrics = button->fontMetrics();
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        needed = QSize(metrics.horizontalAdvance(button->text()) + icon + metrics.averageCharWidth(),
                       metrics.height() + 2);
    }
    if (fixedWidth && needed.width() > control->width())
        control->setFixedWidth(needed.width());
    if (fixedHeight && needed.height() > control->height())
        control->setFixedHeight(needed.height());
}

namespace {

void fitAndWatch(QWidget* control)
{
    if (!qobject_cast<QLabel*>(control) && !qobject_cast<QAbstractButton*>(control))
        return;
    FitFixedSizeToText(control);
    if (control->minimumWidth() == control->maximumWidth() || control->minimumHeight() == control->maximumHeight())
        FixedSizeTextWatch::Watch(control);
}

} // namespace

void FitFixedSizesToTexts(QWidget* widget)
{
    if (!widget)
        return;
    fitAndWatch(widget);
    for (QWidget* child : widget->findChildren<QWidget*>())
        fitAndWatch(child);
}

int FitLabelColumn(const QList<QLabel*>& labels, int gap, int minimum)
{
    int width = minimum;
    for (const QLabel* label : labels) {
        if (label)
            width = qMax(
                width,
                qMax(label->minimumWidth(),
                     label->fontMetrics().horizontalAdvance(label->text()) + qMax(0, label->indent()) + gap));
    }
    for (QLabel* label : labels) {
        if (label)
            label->setFixedWidth(width);
    }
    return width;
}
