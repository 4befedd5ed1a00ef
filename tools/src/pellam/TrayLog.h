#pragma once

#include <QString>

#include <functional>

// The tray helper's trace: one formatted text to standard error (the
// debugger output of the desktop it was written for), cut to 4095
// characters; nothing goes to a file. It adds no line end: the formats that
// end a line carry it. Answers the text written.
QString TrayLog(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// Where the trace goes instead (tests); an empty sink restores standard error.
void SetTrayLogSink(const std::function<void(const QString&)>& sink);
