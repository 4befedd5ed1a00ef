#pragma once

#include <QtGlobal>

namespace testkit {

// Under AddressSanitizer a freed block waits in its quarantine before it is
// reused, so a resident-memory peak also counts buffers the code has given
// back. Bounds on that peak allow for it; elsewhere they stay as they are.
#if defined(__SANITIZE_ADDRESS__)
constexpr qint64 kQuarantineSlackKb = 64 * 1024;
#else
constexpr qint64 kQuarantineSlackKb = 0;
#endif

} // namespace testkit
