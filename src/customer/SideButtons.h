#pragma once

#include <QPoint>

class HCustomBtnController_base;
class QPushButton;

// What the QB and Morv editions' side buttons share.

// The global position of the button's bottom-right corner.
QPoint ButtonBottomRight(const QPushButton* button);
// The notification centre, opened just below the button.
void ShowNotificationCentreBelow(const QPushButton* button);
// Shows the first three held buttons when more than two are held.
void ShowFirstThreeButtons(const HCustomBtnController_base& controller);
