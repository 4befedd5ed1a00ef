#pragma once

#include <QString>

namespace platform {

// The "start with the session" entry of a program, kept as an XDG autostart
// desktop entry named after the program (in place of a Run registry value).
// The command is stored as given (a quoted program path); the program file,
// when given, as the entry's TryExec, so that the session skips the entry
// once the program is gone (uninstalled, its build folder removed).
//
// With ZENTRO_LEAVE_AUTOSTART set (to anything but empty or "0") both leave
// the desktop's autostart as it is and report success: a test build started
// by scripts/run must not register itself for the next login.
bool SetAutostartEntry(const QString& name, const QString& command, const QString& program = QString());
bool RemoveAutostartEntry(const QString& name);
bool AutostartLeftAlone();
// The stored command, empty when there is no entry.
QString AutostartEntryCommand(const QString& name);
QString AutostartEntryPath(const QString& name);
// Whether the entry is there but turned off, as the desktop's own settings
// do it: "Hidden=true" or "X-GNOME-Autostart-enabled=false".
bool AutostartEntryTurnedOff(const QString& name);

} // namespace platform
