#pragma once

#include <QString>

#include <functional>

namespace platform {

// Whether a top-level window of another program with this window class and
// title exists on the desktop (X11; false where there is no display).
bool FindTopLevelWindow(const QString& windowClass, const QString& title);

// Tests answer in place of the desktop; an empty function removes it.
using TopLevelWindowFinder = std::function<bool(const QString& windowClass, const QString& title)>;
void SetTopLevelWindowFinder(const TopLevelWindowFinder& finder);

} // namespace platform
