#pragma once

#include <QString>

// Patterns of Qt's date-time format language the program shares.

// The time of a queued analytics hit in a data stream; two colons between
// minute and second.
extern const QString AnalyticsDateTimeFormat;
