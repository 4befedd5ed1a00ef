/*
 * Shows a tooltip unless the same text was asked for under 300 ms ago.
 */
#include "feed/ToolTipHelpers.h"

#include <QElapsedTimer>
#include <QToolTip>

namespace {

constexpr qint64 kRepeatMs = 300;

QString& lastToolTipText()
{
    static QString text;
    return text;
}

QElapsedTimer& toolTipClock()
{
    static QElapsedTimer clock;
    return clock;
}

} // namespace

void ShowToolTipThrottled(const QPoint& globalPos, const QString& text)
{
    if (text.isEmpty())
        return;
    QElapsedTimer& clock = toolTipClock();
    const bool repeated = text == lastToolTipText() && clock.isValid() && clock.elapsed() < kRepeatMs;
    // Restarted for repeats too: the same text at 0, 200 and 400 ms is shown only once.
    clock.restart();
    if (repeated)
        return;
    lastToolTipText() = text;
    QToolTip::showText(globalPos, text);
}
