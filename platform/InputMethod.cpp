#include "platform/InputMethod.h"

namespace platform {

bool SetAlphanumericInputMode(QWindow* window)
{
    static_cast<void>(window);
    return false;
}

} // namespace platform
