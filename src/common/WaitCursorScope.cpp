#include "common/WaitCursorScope.h"

#include <QGuiApplication>

WaitCursorScope::WaitCursorScope()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursorScope::~WaitCursorScope()
{
    QGuiApplication::restoreOverrideCursor();
}
