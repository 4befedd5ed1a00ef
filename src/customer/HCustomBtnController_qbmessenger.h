#pragma once

#include "app/HCustomBtnController_base.h"

#include <QStringList>

// The QB edition's three side buttons: the notification centre, the
// chatbot's short-cut card and the video meeting of the connected server.
class HCustomBtnController_qbmessenger : public HCustomBtnController_base
{
    Q_OBJECT
public:
    HCustomBtnController_qbmessenger() = default;

    void SetButtons(const QVector<QPushButton*>& buttons) override;
    void OnClickButton(int index) override;
    void ShowButtons() override;
    QStringList ButtonPurposes() const override;

private:
    QStringList meetingUrls_;
    bool meetingUrlsBuilt_ = false;
};
