#pragma once

#include <QString>

#include <limits>

// DateTimeText of many moments in a row, as a backup writes them.
// QDateTime's local time reads the zone file again for each moment; this
// reads it once, at construction, and fills the pattern once a minute: keep
// one for a run of texts, not for the program's life.
class LocalDateTimes
{
public:
    LocalDateTimes();

    QString Text(qint64 seconds);

private:
    qint64 minuteKey_ = std::numeric_limits<qint64>::min(); // local day and minute of text_
    QString text_; // "9 Mar 2021, 5:07 PM", in the catalogue's order
};
