#pragma once

#include "api/records/schedule_records.h"

#include <QRect>

// Where one schedule of a timeline day was last painted, for the mouse.
struct TimelineDayHitItem
{
    QRect rect;
    schedule_info schedule;
};
