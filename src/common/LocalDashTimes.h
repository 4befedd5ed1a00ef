#pragma once

#include <QString>

#include <limits>

// DateTimeDashText of many moments in a row, as a backup writes them.
// QDateTime's local time reads the zone file again for each moment; this
// reads it once, at construction, and translates the AM and PM keys once:
// keep one for a run of texts, not for the program's life.
class LocalDashTimes
{
public:
    LocalDashTimes();

    QString Text(qint64 seconds);

private:
    QString am_;
    QString pm_;
    qint64 dayKey_ = std::numeric_limits<qint64>::min(); // local day of date_
    QString date_; // "2021-03-09 "
    qint64 minuteKey_ = std::numeric_limits<qint64>::min(); // local day and minute of text_
    QString text_; // "2021-03-09 5:07 PM", in the catalogue's order
};
