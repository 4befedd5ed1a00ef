#pragma once

#include <QMessageBox>
#include <QPixmap>
#include <QString>

class QWidget;

// The program's message box (MsgBox, a shared control a layer above) for the
// code below it: main/ sets it as the program loads. It shows the text with
// the buttons and answers with the clicked button's code (Cancel when the box
// is closed); a null icon keeps the alert icon. Unset, nothing is shown and
// the answer is Cancel.
using MessageBoxShow = int (*)(QWidget* parent, const QString& title, const QString& text,
                               QMessageBox::StandardButtons buttons, const QPixmap& icon);
void SetMessageBox(MessageBoxShow show);
int ShowMessageBox(QWidget* parent, const QString& title, const QString& text,
                   QMessageBox::StandardButtons buttons = QMessageBox::Ok, const QPixmap& icon = QPixmap());
