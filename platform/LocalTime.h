#pragma once

#include <QDate>
#include <QTime>

namespace platform {

// A moment as a local date and time of day.
struct LocalMoment
{
    QDate date;
    QTime time;
    bool ok = false; // false when the zone rules cannot place the moment
};

// Reads the system's time zone anew, so that a change of it shows from here
// on. Once read, LocalMomentAt converts by the same rules as QDateTime's
// local time without reading the zone again, which keeps a run of many
// moments quick; read it again before each run.
void ReadTimeZone();
LocalMoment LocalMomentAt(qint64 secondsSinceEpoch);

} // namespace platform
