#pragma once

namespace platform {

// Whether Caps Lock is on, read from the keyboard LEDs; false when unknown.
bool IsCapsLockOn();

} // namespace platform
