#include "common/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

WaitCursor::WaitCursor(bool manual) : manual_(manual)
{
    if (!manual_)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WaitCursor::~WaitCursor()
{
    if (!manual_)
        QGuiApplication::restoreOverrideCursor();
    else
        Restore();
}

void WaitCursor::Set()
{
    // One cursor per guard, so one Restore always balances it.
    if (!manual_ || active_)
        return;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    active_ = true;
}

void WaitCursor::Restore()
{
    if (!manual_ || !active_)
        return;
    QGuiApplication::restoreOverrideCursor();
    active_ = false;
}
