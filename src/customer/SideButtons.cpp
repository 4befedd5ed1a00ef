#include "customer/SideButtons.h"

#include "app/HCustomBtnController_base.h"
#include "app/HeaderLink.h"
#include "image/DpiScale.h"

#include <QPushButton>

QPoint ButtonBottomRight(const QPushButton* button)
{
    return button->mapToGlobal(button->rect().bottomRight());
}

void ShowNotificationCentreBelow(const QPushButton* button)
{
    Header()->ShowArimiWidgetAt(ButtonBottomRight(button) + QPoint(0, DpiScaled(10)));
}

void ShowFirstThreeButtons(const HCustomBtnController_base& controller)
{
    if (controller.ButtonCount() <= 2)
        return;
    for (int i = 0; i < 3; ++i) {
        if (QPushButton* button = controller.Button(i))
            button->show();
    }
}
