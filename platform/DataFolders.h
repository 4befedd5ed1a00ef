#pragma once

#include <QString>

namespace platform {

// Where the program's own data (emoji, emoticon albums, sounds) lies: the
// path relative to the executable's folder when it exists there, else under
// the installed data folder when it exists there, else the path beside the
// executable. Never the working folder.
QString ProgramDataPath(const QString& relative);

// The installed data folder of this build (for example /usr/share/zentro).
QString InstalledDataFolder();

} // namespace platform
