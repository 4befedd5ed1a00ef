#pragma once

#include "api/records/todo_records.h"

#include <QColor>
#include <QString>

// The text colour of a to-do's state wherever the state is shown (the
// editor's choice, the list's column, the detail window); invalid for a
// state outside plan to hold, which keeps the widget's own colour.
QColor TodoStateColor(int state);
// "Plan", "Progress", "Done" or "Hold" translated (in the context of the
// to-do box's list, for every window that shows a state); empty for any
// other state.
QString TodoStateName(int state);
