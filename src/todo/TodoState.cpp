#include "todo/TodoState.h"

QColor TodoStateColor(int state)
{
    switch (state) {
    case TodoStatePlan:
        return QColor(65, 163, 242);
    case TodoStateProgress:
        return QColor(5, 183, 108);
    case TodoStateDone:
        return QColor(0, 0, 0);
    case TodoStateHold:
        return QColor(119, 119, 119);
    default:
        return QColor();
    }
}
