#include "widgets/ToolTipHelpers.h"

#include "common/ServiceText.h"

#include <QElapsedTimer>
#include <QToolTip>

namespace {

constexpr qint64 kRepeatMs = 300;

ToolTipClock clockSource = nullptr;

qint64 nowMs()
{
    if (clockSource)
        return clockSource();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

struct LastToolTip
{
    QString text;
    qint64 atMs = 0;
};

LastToolTip& lastToolTip()
{
    static LastToolTip last;
    return last;
}

} // namespace

void SetToolTipClock(ToolTipClock clock)
{
    clockSource = clock;
}

void ShowToolTipThrottled(const QPoint& globalPos, const QString& text)
{
    if (text.isEmpty())
        return;
    LastToolTip& last = lastToolTip();
    if (text == last.text && nowMs() - last.atMs < kRepeatMs) {
        last.atMs = nowMs();
        return;
    }
    last.text = text;
    // The texts are names and posts: never read as HTML.
    QToolTip::showText(globalPos, PlainToolTip(text));
    // Counted from when the tip stands, so a slow first show does not use
    // up the window.
    last.atMs = nowMs();
}
