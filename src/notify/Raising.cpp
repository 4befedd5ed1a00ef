/*
 * Moves a toast, the widget that is this object's parent, by animating its geometry. Prepare has
 * to run before Start, as it sets the two rectangles, the edge and the stay. After that, finished
 * signals and single-shot timers pass control on: slide in, stay, collapse, close, or in debug
 * mode slide in, stay, wander, stay, close.
 */
#include "notify/Raising.h"

#include "app/UserConfig.h"

#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

// Shared by all toasts; 0 makes every animation and stay end at once.
int timeScalePercent = 100;

} // namespace

Raising::Raising(QObject* parent) : QObject(parent) { }

QWidget* Raising::Toast() const
{
    return qobject_cast<QWidget*>(parent());
}

void Raising::SetTimeScale(int percent)
{
    timeScalePercent = qMax(0, percent);
}

int Raising::Scaled(int ms)
{
    // Multiplied in 64 bits so that a long time cannot overflow: 7000 ms at 50 percent gives 3500.
    return int(qint64(ms) * timeScalePercent / 100);
}

// A QRect includes its right and bottom edges, so an end one less than the start means zero size.
// For edge 2, a target from x 100 to 399 collapses to left 399, right 398: width 0.
QRect Raising::CollapsedAt(const QRect& t, int edge)
{
    switch (edge) {
    case 0:
        return QRect(QPoint(t.left(), t.top()), QPoint(t.left() - 1, t.bottom()));
    case 1:
        return QRect(QPoint(t.left(), t.top()), QPoint(t.right(), t.top() - 1));
    case 2:
        return QRect(QPoint(t.right(), t.top()), QPoint(t.right() - 1, t.bottom()));
    default:
        return QRect(QPoint(t.left(), t.bottom()), QPoint(t.right(), t.bottom() - 1));
    }
}

QPoint Raising::WanderPosition(const QSize& desktop, const QSize& toast)
{
    // A desktop no larger than the toast leaves no room to move in.
    const int height = desktop.height() - toast.height();
    const int width = desktop.width() - toast.width();
    // The bound itself is excluded: a height of 1080 and a toast of 100 give 0 to 979.
    const int y = height > 0 ? int(QRandomGenerator::global()->bounded(quint32(height))) : 0;
    const int x = width > 0 ? int(QRandomGenerator::global()->bounded(quint32(width))) : 0;
    return QPoint(x, y);
}

void Raising::Prepare(const QRect& target, int stayMs, bool debugMode, bool autoClose)
{
    QWidget* toast = Toast();
    if (!toast)
        return;
    UserConfig* settings = UserConfig::instance();
    const int animation = settings ? settings->GetPushAnimation() : 1;
    // Animation 1, also used without settings, grows from the right edge with easing; other values
    // grow from the bottom edge evenly.
    edge_ = animation == 1 ? 2 : 3;
    bounce_ = animation == 1 ? 1 : 0;
    stayMs_ = stayMs;
    debugMode_ = debugMode;
    autoClose_ = autoClose;
    // A minimum size would keep the toast from shrinking to the collapsed rectangle.
    toast->setMinimumSize(0, 0);
    targetRect_ = target;
    collapsedRect_ = CollapsedAt(target, edge_);
}

QPropertyAnimation* Raising::Animate(const QRect& from, const QRect& to, int ms, bool eased)
{
    auto* animation = new QPropertyAnimation(Toast(), "geometry", this);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(Scaled(ms));
    animation->setEasingCurve(eased ? QEasingCurve::InOutBack : QEasingCurve::Linear);
    return animation;
}

void Raising::Start()
{
    QWidget* toast = Toast();
    if (!toast)
        return;
    // Collapsed from the start, not at its old place until the first frame.
    toast->setGeometry(collapsedRect_);
    QPropertyAnimation* animation = bounce_ ? Animate(collapsedRect_, targetRect_, SlideInEasedMs, true)
                                            : Animate(collapsedRect_, targetRect_, SlideInLinearMs, false);
    // Without this connection the chain ends after the slide, and the toast stays open.
    if (autoClose_)
        connect(animation, &QAbstractAnimation::finished, this, &Raising::OnRaisingFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Raising::OnRaisingFinished()
{
    if (!Toast())
        return;
    if (debugMode_)
        QTimer::singleShot(Scaled(stayMs_), this, &Raising::OnStartDebug);
    else
        QTimer::singleShot(Scaled(stayMs_), this, &Raising::OnStartClosing);
}

void Raising::OnStartClosing()
{
    if (!Toast())
        return;
    QPropertyAnimation* animation = Animate(targetRect_, collapsedRect_, CollapseMs, false);
    connect(animation, &QAbstractAnimation::finished, this, &Raising::OnClosingFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Raising::OnClosingFinished()
{
    if (QWidget* toast = Toast())
        toast->close();
}

void Raising::OnStartDebug()
{
    QWidget* toast = Toast();
    if (!toast)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the size is invalid and WanderPosition returns 0, 0.
    const QSize desktop = screen ? screen->virtualSize() : QSize();
    const QRect from = toast->geometry();
    const QRect to(WanderPosition(desktop, from.size()), from.size());
    QPropertyAnimation* animation = Animate(from, to, WanderMs, true);
    connect(animation, &QAbstractAnimation::finished, this, &Raising::OnDebugFinished);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void Raising::OnDebugFinished()
{
    // The toast stays for the same time once more at its new place before it closes.
    if (Toast())
        QTimer::singleShot(Scaled(stayMs_), this, &Raising::OnDebugParentClose);
}

void Raising::OnDebugParentClose()
{
    if (QWidget* toast = Toast())
        toast->close();
}
