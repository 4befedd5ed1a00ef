#pragma once

#include <QString>

namespace platform {

// The "start with the session" entry of a program, kept as an XDG autostart
// desktop entry named after the program (in place of a Run registry value).
// The command is stored as given (a quoted program path).
bool SetAutostartEntry(const QString& name, const QString& command);
bool RemoveAutostartEntry(const QString& name);
// The stored command, empty when there is no entry.
QString AutostartEntryCommand(const QString& name);
QString AutostartEntryPath(const QString& name);
// Whether the entry is there but turned off, as the desktop's own settings
// do it: "Hidden=true" or "X-GNOME-Autostart-enabled=false".
bool AutostartEntryTurnedOff(const QString& name);

} // namespace platform
