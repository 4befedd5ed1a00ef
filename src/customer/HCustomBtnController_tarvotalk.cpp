#include "customer/HCustomBtnController_tarvotalk.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/TraceLog.h"
#include "customer/user_extra.h"
#include "platform/Shell.h"

#include <QPushButton>
#include <QUrl>

void HCustomBtnController_tarvotalk::UpdateMemberType()
{
    const user_extra* extra = Header()->MyProfileInfo();
    memberType_ = extra && extra->regularUser ? 1 : 2;
}

void HCustomBtnController_tarvotalk::SetButtons(const QVector<QPushButton*>& buttons)
{
    SetButtonList(buttons);
    if (ButtonCount() < 1)
        return;
    UpdateMemberType();
    if (QPushButton* button = Button(0))
        button->setToolTip(QObject::tr("Groupware"));
}

void HCustomBtnController_tarvotalk::OnClickButton(int index)
{
    WriteTraceLog(1, QStringLiteral("HCustomBtnController_tarvotalk::OnClickButton"),
                  "memberType_[%d] index[%d] btns_.count()[%d]", memberType_, index, ButtonCount());
    if (index < 0 || index >= ButtonCount() || index != 0)
        return;
    const AppConfig* config = AppConfig::instance();
    const QString address = config ? config->TarvoGroupwareUrl() : QString();
    if (!address.isEmpty())
        platform::OpenUrlInBrowser(QUrl(address, QUrl::TolerantMode));
}

void HCustomBtnController_tarvotalk::ShowButtons()
{
    if (ButtonCount() < 1)
        return;
    UpdateMemberType();
    if (QPushButton* button = Button(0))
        button->setVisible(memberType_ == 1);
}

QStringList HCustomBtnController_tarvotalk::ButtonPurposes() const
{
    return { QStringLiteral("groupware") };
}
