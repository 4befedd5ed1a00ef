#pragma once

#include <QtGlobal>

// The busy cursor for one handler, restored however it returns.
class WaitCursorScope
{
public:
    WaitCursorScope();
    ~WaitCursorScope();
    Q_DISABLE_COPY(WaitCursorScope)
};
