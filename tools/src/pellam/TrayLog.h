#pragma once

#include <QString>

#include <functional>

// The tray helper's trace: one formatted text, cut to 4095 characters; it
// adds no line end: the formats that end a line carry it. Answers the text.
// It goes to standard error (the debugger output of the desktop it was
// written for) only while tracing is on, ZENTRO_PELLAM_TRACE set to anything
// but empty or "0": a start of the program is otherwise silent. Nothing goes
// to a file.
QString TrayLog(const char* format, ...) Q_ATTRIBUTE_FORMAT_PRINTF(1, 2);

// Where the trace goes instead (tests); an empty sink restores standard error.
void SetTrayLogSink(const std::function<void(const QString&)>& sink);
