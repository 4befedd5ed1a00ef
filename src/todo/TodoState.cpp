/*
 * Maps a to-do's numeric state to the colour and the translated word shown for it; both functions
 * are plain lookups that answer a state outside their range with an invalid colour or an empty
 * string.
 */
#include "todo/TodoState.h"

#include <QCoreApplication>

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

QString TodoStateName(int state)
{
    // One context for every window that shows a state, so that each
    // catalogue holds the names once.
    static const char* const names[]
        = { QT_TRANSLATE_NOOP("TodoBoxTreeWidget", "Plan"),
            QT_TRANSLATE_NOOP("TodoBoxTreeWidget", "Progress"),
            QT_TRANSLATE_NOOP("TodoBoxTreeWidget", "Done"), QT_TRANSLATE_NOOP("TodoBoxTreeWidget", "Hold") };
    if (state < TodoStatePlan || state > TodoStateHold)
        return QString();
    // The table counts from 0 and the states from 1, so state 2 reads names[1], "Progress"; a new
    // state needs its entry at the matching place.
    return QCoreApplication::translate("TodoBoxTreeWidget", names[state - 1]);
}
