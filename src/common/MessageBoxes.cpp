/*
 * Keeps one function pointer through which lower code shows message boxes: SetMessageBox stores
 * it, ShowMessageBox forwards to it, and while it is null a call is logged and answers Cancel.
 */
#include "common/MessageBoxes.h"

#include "common/TraceLog.h"

namespace {

MessageBoxShow messageBox = nullptr;

} // namespace

void SetMessageBox(MessageBoxShow show)
{
    messageBox = show;
}

int ShowMessageBox(QWidget* parent, const QString& title, const QString& text,
                   QMessageBox::StandardButtons buttons, const QPixmap& icon)
{
    if (!messageBox) {
        WriteTraceLog(1, QStringLiteral("ShowMessageBox"), "no message box [length:%d]", text.length());
        return QMessageBox::Cancel;
    }
    return messageBox(parent, title, text, buttons, icon);
}
