#include "customer/HCustomBtnController_morvtalk.h"

#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "common/CryptoHelper.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "customer/SideButtons.h"
#include "widgets/ShortcutOverFields.h"

#include <QCryptographicHash>
#include <QKeySequence>
#include <QPushButton>
#include <QUrl>


void HCustomBtnController_morvtalk::SetButtons(const QVector<QPushButton*>& buttons)
{
    SetButtonList(buttons);
    if (ButtonCount() <= 2)
        return;
    Button(0)->setToolTip(QObject::tr("arimi"));
    Button(1)->setToolTip(QObject::tr("Video office"));
    QPushButton* shortcuts = Button(2);
    shortcuts->setShortcut(QKeySequence(Qt::CTRL + Qt::Key_U));
    if (!shortcuts->findChild<ShortcutOverFields*>(QString(), Qt::FindDirectChildrenOnly))
        new ShortcutOverFields(shortcuts);
    shortcuts->setToolTip(QStringLiteral("%0 (%1)").arg(QObject::tr("Shortcut"),
                                                        shortcuts->shortcut().toString(QKeySequence::PortableText)));
}

void HCustomBtnController_morvtalk::ShowButtons()
{
    ShowFirstThreeButtons(*this);
}

QString HCustomBtnController_morvtalk::LoginGateUrl(const QString& account)
{
    const AppConfig* config = AppConfig::instance();
    if (!config)
        return QString();
    const QByteArray key = QCryptographicHash::hash(config->MorvGatePassphrase().toUtf8(), QCryptographicHash::Sha256);
    QString value;
    if (!account.isEmpty()) {
        const QByteArray cipher = CryptoHelper().EncryptCbc(account.toUtf8(), key, 1);
        value = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(cipher.toBase64())));
    }
    return QStringLiteral("%0?userId=%1").arg(config->MorvLoginGateUrl(), value);
}

void HCustomBtnController_morvtalk::OnClickButton(int index)
{
    WriteTraceLog(1, QStringLiteral("HCustomBtnController_morvtalk::OnClickButton"), "index[%d] btns_.count()[%d]",
                  index, ButtonCount());
    QPushButton* button = Button(index);
    if (!button)
        return;
    switch (index) {
    case 0:
        ShowNotificationCentreBelow(button);
        break;
    case 1: {
        GlobalConfig* settings = GlobalConfig::instance();
        OpenUrl(LoginGateUrl(settings ? settings->GetId() : QString()));
        break;
    }
    case 2:
        Header()->ShowUrlShortcuts(ButtonBottomRight(button));
        break;
    default:
        break;
    }
}

QStringList HCustomBtnController_morvtalk::ButtonPurposes() const
{
    return { QStringLiteral("notification centre"), QStringLiteral("video conference"),
             QStringLiteral("shortcuts") };
}
