#pragma once

#include <QtGlobal>

namespace platform {

// Milliseconds since the last input anywhere on the X display, from the
// X11 screen-saver extension (libXss, loaded at run time). False when the
// program is not on an X display or the extension or library is missing;
// callers then fall back to the program's own last input.
bool ScreenSaverIdleMs(quint64* idleMs);

} // namespace platform
