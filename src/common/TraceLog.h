#pragma once

#include <QString>

// The program's trace log: one text file (0600) in the program's private
// folder (platform::PrivateFolderPath), written only for lines whose level is
// at most the "trace" switch of the registry. The file stays open between
// lines, each line written and flushed at once. A refused folder or file turns
// the file off, told once on the standard error.
// Levels: 1 errors and milestones, 2 progress, 3 detail.

// printf-style; "%ls" takes a string's UTF-16 data (qUtf16Printable).
void WriteTraceLog(int level, const QString& function, const char* format, ...);
// Same writer with the function name first; used by the entry/exit markers.
void WriteTraceLog(const QString& function, int level, const char* format, ...);

void LoadTraceSettings();
void SetTraceLevel(int level);
void SetTraceOutput(bool on);
int TraceLevel();
bool TraceOutput();

// Secrets never reach the log: every registered value, and the values of
// password, token, secret, one-time-code, account and phone-number fields in
// JSON and form text, are replaced by "***" in every line.
void AddTraceSecret(const QString& secret);
QString MaskTraceSecrets(const QString& text);

// Creates the log folder when missing; empty when the folder is refused.
QString TraceLogFilePath();
QString TraceTimestamp();
QString TraceRegistryKeyPath();

// The size above which the log file is started afresh.
constexpr qint64 kTraceLogSizeLimit = 52428800;
