#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QPropertyAnimation;

// The animator every toast owns: it grows the toast out of one edge of its
// resting place, keeps it there a while and collapses it again (or, in the
// debug mode, flies it to a random spot first). It acts on its parent widget
// and does nothing without one. Its timers live on it, so a toast closed
// early takes its pending timer along. GUI thread.
class Raising : public QObject
{
    Q_OBJECT
public:
    static constexpr int SlideInEasedMs = 900;
    static constexpr int SlideInLinearMs = 500;
    static constexpr int CollapseMs = 500;
    static constexpr int WanderMs = 1000;

    explicit Raising(QObject* parent);

    // The edge and curve come from the "PushAnimation" setting: 1 (also
    // when absent) grows leftwards out of the right edge with an eased
    // curve, anything else rises out of the bottom edge in a straight line.
    void Prepare(const QRect& target, int stayMs, bool debugMode, bool autoClose);
    void Start();

    int Edge() const { return edge_; } // 0 left, 1 top, 2 right, 3 bottom
    bool Bounce() const { return bounce_ != 0; }
    int StayMs() const { return stayMs_; }
    QRect TargetRect() const { return targetRect_; }
    QRect CollapsedRect() const { return collapsedRect_; }

    // The target at zero width or height along the edge (Qt's inclusive corners).
    static QRect CollapsedAt(const QRect& target, int edge);
    // Where the wander ends: a random spot of the toast's size within the
    // desktop's size, from (0, 0); 0 along a side where the toast does not fit.
    static QPoint WanderPosition(const QSize& desktop, const QSize& toast);

    // Every duration and stay is multiplied by percent / 100 (100 when not
    // set): tests run the phases without waiting them out.
    static void SetTimeScale(int percent);
    static int Scaled(int ms);

public slots:
    void OnStartClosing();
    void OnStartDebug();
    void OnRaisingFinished();
    void OnClosingFinished();
    void OnDebugFinished();
    void OnDebugParentClose();

private:
    QWidget* Toast() const;
    QPropertyAnimation* Animate(const QRect& from, const QRect& to, int ms, bool eased);

    int stayMs_ = 5000;
    int edge_ = 0;
    int bounce_ = 0;
    QRect collapsedRect_;
    QRect targetRect_;
    bool debugMode_ = false;
    bool autoClose_ = true;
};
