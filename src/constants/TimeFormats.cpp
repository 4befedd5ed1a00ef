/*
 * Holds one date-time pattern, 24-hour and down to milliseconds.
 */
#include "constants/TimeFormats.h"

const QString AnalyticsDateTimeFormat = QStringLiteral("yyyy,MM,dd-hh:mm::ss:zzz");
