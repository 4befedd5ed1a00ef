#include "app/HCustomBtnController_base.h"

#include <QPushButton>

void HCustomBtnController_base::SetButtonList(const QVector<QPushButton*>& buttons)
{
    btns_.clear();
    for (QPushButton* button : buttons)
        btns_.append(QPointer<QPushButton>(button));
}

QVector<QPushButton*> HCustomBtnController_base::Buttons() const
{
    QVector<QPushButton*> buttons;
    for (const QPointer<QPushButton>& button : btns_)
        buttons.append(button.data());
    return buttons;
}

QPushButton* HCustomBtnController_base::Button(int index) const
{
    return index >= 0 && index < btns_.size() ? btns_.at(index).data() : nullptr;
}
