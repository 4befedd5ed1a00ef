#pragma once

#include "app/HCustomBtnController_base.h"

#include <QStringList>

// The Morv edition's three side buttons: the notification centre, the video
// office through the customer's login gate, and the URL short-cuts (Ctrl+U).
class HCustomBtnController_morvtalk : public HCustomBtnController_base
{
    Q_OBJECT
public:
    HCustomBtnController_morvtalk() = default;

    void SetButtons(const QVector<QPushButton*>& buttons) override;
    void OnClickButton(int index) override;
    void ShowButtons() override;
    QStringList ButtonPurposes() const override;

    // The login gate's address for the account: its id enciphered under the
    // digest of the gate's pass phrase.
    static QString LoginGateUrl(const QString& account);
};
