#include "app/HCustomBtnController_base.h"

void HCustomBtnController_base::SetButtonList(const QVector<QSkinButton*>& buttons)
{
    btns_.clear();
    btns_ = buttons;
}
