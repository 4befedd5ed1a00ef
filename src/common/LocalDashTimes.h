#pragma once

#include <QString>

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
    qint64 prefixKey_ = -1; // local day and hour of prefix_
    QString prefix_; // "2021-03-09 PM 5:"
};
