#pragma once

#include "app/HCustomBtnController_base.h"

// The Tarvo edition's one side button: "Groupware", shown to regular users
// only, opens the customer's groupware in the browser.
class HCustomBtnController_tarvotalk : public HCustomBtnController_base
{
    Q_OBJECT
public:
    HCustomBtnController_tarvotalk() = default;

    void SetButtons(const QVector<QPushButton*>& buttons) override;
    void OnClickButton(int index) override;
    void ShowButtons() override;
    QStringList ButtonPurposes() const override;

    // 0 before the first look at the user's record; 1 regular, 2 not.
    int MemberType() const { return memberType_; }

private:
    void UpdateMemberType();

    int memberType_ = 0;
};
