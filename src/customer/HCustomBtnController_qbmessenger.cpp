#include "customer/HCustomBtnController_qbmessenger.h"

#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "image/DpiScale.h"
#include "notify/ArimiWidget.h"

#include <QPushButton>

namespace {

// The chatbot accounts of the edition's short-cut card, in team 1.
constexpr qint64 kChatbotTeam = 1;
const char* const kChatbotFirst = "I5100067";
const char* const kChatbotSecond = "I9999999";

QPoint bottomRight(const QPushButton* button)
{
    return button->mapToGlobal(button->rect().bottomRight());
}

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
    if (ButtonCount() <= 2)
        return;
    for (int i = 0; i < 3; ++i) {
        if (QPushButton* button = Button(i))
            button->show();
    }
}

void HCustomBtnController_qbmessenger::OnClickButton(int index)
{
    WriteTraceLog(1, QStringLiteral("HCustomBtnController_qbmessenger::OnClickButton"), "index[%d] btns_.count()[%d]",
                  index, ButtonCount());
    QPushButton* button = Button(index);
    if (!button)
        return;
    switch (index) {
    case 0: {
        const QPoint at = bottomRight(button) + QPoint(0, DpiScaled(10));
        ArimiWidget::instance()->ShowAt(at.x(), at.y());
        break;
    }
    case 1:
        Header()->ShowUserShortcut(kChatbotTeam, QLatin1String(kChatbotFirst), QLatin1String(kChatbotSecond),
                                   bottomRight(button));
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
