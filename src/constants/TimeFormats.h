#pragma once

#include <QString>
#include <QVector>

// Patterns of Qt's date-time format language the program shares.

// The time of a queued analytics hit in a data stream; two colons between
// minute and second.
extern const QString AnalyticsDateTimeFormat;
// Every time text the time picker shows: the upper-case AM or PM word, a
// blank, the 12-hour clock with two digits.
extern const QString TimePickerDisplayFormat;
// What the time picker reads back, tried in order; the first is the display
// format.
extern const QVector<QString> TimePickerInputFormats;
