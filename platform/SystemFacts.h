#pragma once

#include <QString>

class QCoreApplication;

namespace platform {

// Milliseconds since an arbitrary fixed point, wrapping at 2^32 like the
// desktop's tick counter.
quint32 TickCount();

// The tick of the user's last keyboard or mouse input. Input is seen by an
// event filter on the program's own windows (installed by
// InstallInputWatcher); false before it is installed.
bool LastInputTick(quint32* tick);
void InstallInputWatcher(QCoreApplication* app);
void NoteUserInput(quint32 tick);

// The desktop's version number (major << 4 | minor, as the toolkit reports
// it on the desktop the program was written for); 0 on this platform.
int WindowsVersion();

// The four-part file version of an executable: the program's own version
// for the program itself, empty for any other file.
QString ExecutableFileVersion(const QString& path);

// Full path of the running program file.
QString ModuleFilePath();

} // namespace platform
