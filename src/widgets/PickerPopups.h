#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

// What the pickers' pop-ups paint and bind alike. GUI thread only.

// White with a 1-px border in the line colour, the title at (10, 8) in the
// 9-point font, and the line that closes the 30-px title area.
void PaintTitledPopup(QWidget* popup, const QString& title);
// The tab bar at the bottom of a pop-up: white with a line along its top.
void PaintPopupTabBar(QWidget* bar);
// An action of the widget bound to the key; connect its triggered signal.
QAction* AddKeyAction(QWidget* widget, const QKeySequence& key,
                      Qt::ShortcutContext context = Qt::WindowShortcut);
