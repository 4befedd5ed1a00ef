#pragma once

class QWindow;

namespace platform {

// Switches the window's input method to alphanumeric conversion (conversion
// and sentence mode 0). This desktop offers no such switch: nothing changes
// and the answer is false, for the caller to log.
bool SetAlphanumericInputMode(QWindow* window);

} // namespace platform
