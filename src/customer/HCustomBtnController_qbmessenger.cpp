#include "customer/HCustomBtnController_qbmessenger.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "customer/SideButtons.h"

#include <QPushButton>

namespace {

// The chatbot accounts of the edition's short-cut card, in team 1.
constexpr qint64 kChatbotTeam = 1;
const char* const kChatbotFirst = "I5100067";
const char* const kChatbotSecond = "I9999999";

} // namespace

void HCustomBtnController_qbmessenger::SetButtons(const QVector<QPushButton*>& buttons)
{
    SetButtonList(buttons);
    if (ButtonCount() <= 2)
        return;
    Button(0)->setToolTip(QObject::tr("WensoTalk arimi"));
    Button(1)->setToolTip(QObject::tr("Go to Chatbot"));
    Button(2)->setToolTip(QObject::tr("Video Meeting"));
}

void HCustomBtnController_qbmessenger::ShowButtons()
{
    ShowFirstThreeButtons(*this);
}

void HCustomBtnController_qbmessenger::OnClickButton(int index)
{
    WriteTraceLog(1, QStringLiteral("HCustomBtnController_qbmessenger::OnClickButton"), "index[%d] btns_.count()[%d]",
                  index, ButtonCount());
    QPushButton* button = Button(index);
    if (!button)
        return;
    switch (index) {
    case 0:
        ShowNotificationCentreBelow(button);
        break;
    case 1:
        Header()->ShowUserShortcut(kChatbotTeam, QLatin1String(kChatbotFirst), QLatin1String(kChatbotSecond),
                                   ButtonBottomRight(button));
        break;
    case 2: {
        if (!meetingUrlsBuilt_) {
            const AppConfig* config = AppConfig::instance();
            meetingUrls_ = config ? config->QbMeetingUrls() : QStringList();
            meetingUrlsBuilt_ = true;
        }
        const AppConfig* config = AppConfig::instance();
        const int server = config ? config->serverIndex : -1;
        if (server >= 0 && server < meetingUrls_.size())
            OpenUrl(meetingUrls_.at(server));
        break;
    }
    default:
        break;
    }
}

QStringList HCustomBtnController_qbmessenger::ButtonPurposes() const
{
    return { QStringLiteral("notification centre"), QStringLiteral("chatbot"),
             QStringLiteral("video conference") };
}
