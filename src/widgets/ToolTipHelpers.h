#pragma once

#include <QPoint>
#include <QString>

// Shows the text as a tool tip at the global point, unless the same text was
// asked for less than 300 ms ago: mouse-move handlers call it on every move,
// and each suppressed call restarts the clock. The clock of a shown tip starts
// once it stands. An empty text does nothing. GUI thread only.
void ShowToolTipThrottled(const QPoint& globalPos, const QString& text);

// Where the throttle's milliseconds come from; tests set a clock of their own.
// Null restores the monotonic clock.
using ToolTipClock = qint64 (*)();
void SetToolTipClock(ToolTipClock clock);
