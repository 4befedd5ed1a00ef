#include "customer/HCustomBtnController_rosbi.h"

#include "api/HttpTransfer.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/CryptoHelper.h"
#include "common/ShellHelpers.h"
#include "common/TraceLog.h"
#include "customer/user_extra.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QUrl>

namespace {

const char* const kCountPaths[] = {
    "%0/ekp/service/openapi/vesk/IF_MSG_GW_003_unReadMailCount?emp_no=%1&cmp_id=%2",
    "%0/ekp/service/openapi/vesk/IF_MSG_GW_003_unReadNoteCount?emp_no=%1&cmp_id=%2",
    "%0/ekp/service/openapi/vesk/IF_MSG_GW_003_SyncCount?emp_no=%1&cmp_id=%2",
};

QString base64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

const user_extra* myExtra()
{
    return Header()->MyProfileInfo();
}

QString account()
{
    GlobalConfig* settings = GlobalConfig::instance();
    return settings ? settings->GetId() : QString();
}

} // namespace

HCustomBtnController_rosbi::HCustomBtnController_rosbi() : transfer_(std::make_unique<HttpTransfer>()) { }

HCustomBtnController_rosbi::~HCustomBtnController_rosbi() = default;

QString HCustomBtnController_rosbi::GroupwareHost()
{
    const user_extra* extra = myExtra();
    const QString host = extra ? extra->companyHost.trimmed() : QString();
    // The address comes from the service and gets the user's password: only
    // a web address with a host of its own.
    const QUrl url(host, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty() || url.hasQuery() || url.hasFragment())
        return QString();
    return host.endsWith(QLatin1Char('/')) ? host.chopped(1) : host;
}

int HCustomBtnController_rosbi::ReadCount(const QByteArray& body)
{
    const QJsonValue data = QJsonDocument::fromJson(body).object().value(QLatin1String("data"));
    if (!data.isString())
        return 0;
    bool ok = false;
    const int count = data.toString().toInt(&ok, 10);
    return ok ? count : 0;
}

QString HCustomBtnController_rosbi::LinkPageUrl(const QString& host, const QString& pageCode)
{
    const user_extra* extra = myExtra();
    const QString company = extra ? extra->companyCode : QString();
    GlobalConfig* settings = GlobalConfig::instance();
    const QByteArray password = settings ? settings->GetData().toUtf8() : QByteArray();
    const AppConfig* config = AppConfig::instance();
    const QByteArray key = config ? config->RosbiLinkKey().toUtf8() : QByteArray();
    const QByteArray cipher = CryptoHelper().Encrypt(password, key, 0, 0);
    const QString pwd = QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(cipher.toBase64())));
    return QStringLiteral("%0/ekp/service/openapi/vesk/IF_MSG_GW_004_LinkPageSSO?emp_no=%1&cmp_id=%2&page=%3&pwd=%4")
        .arg(host, base64(account()), base64(company), base64(pageCode), pwd);
}

void HCustomBtnController_rosbi::SetButtons(const QVector<QPushButton*>& buttons)
{
    SetButtonList(buttons);
    if (ButtonCount() < 6)
        return;
    const char* const tips[] = { "Refresh", "E-mail", "Note", "Approval", "Notices" };
    for (int i = 0; i < 5; ++i) {
        Button(i)->show();
        Button(i)->setToolTip(QObject::tr(tips[i]));
    }
    const user_extra* extra = myExtra();
    if (extra && !extra->messengerLink.isEmpty()) {
        Button(5)->setToolTip(QObject::tr("Vesk Feyla Talk"));
        Button(5)->show();
    }
    if (extra && extra->companyCode == QLatin1String("016")) {
        for (int i : { 0, 1, 3, 2 })
            Button(i)->hide();
    }
}

void HCustomBtnController_rosbi::ApplyBadges()
{
    if (ButtonCount() < 6)
        return;
    const int counts[] = { mailCount_, noteCount_, approvalCount_, Header()->NoticeNewCount() };
    for (int i = 0; i < 4; ++i) {
        if (auto* button = qobject_cast<QSkinButton*>(Button(i + 1))) {
            button->count = counts[i];
            button->update();
        } else if (QPushButton* plain = Button(i + 1)) {
            plain->update();
        }
    }
}

void HCustomBtnController_rosbi::ShowButtons()
{
    // One refresh at a time: a click while the counts come asks nothing more.
    if (refreshing_)
        return;
    refreshing_ = true;
    const QString host = GroupwareHost();
    if (host.isEmpty()) {
        EndRefresh();
        return;
    }
    AskCount(0, host);
}

void HCustomBtnController_rosbi::AskCount(int index, const QString& host)
{
    if (index >= 3) {
        EndRefresh();
        return;
    }
    const user_extra* extra = myExtra();
    const QString empNo = base64(account());
    const QString cmpId = base64(extra ? extra->companyCode : QString());
    const QString address = QString::fromLatin1(kCountPaths[index]).arg(host, empNo, cmpId);
    transfer_->Get(address, 10000, [this, index, host](bool ok, const QByteArray& body) {
        // The session may have ended while the count came.
        if (!SessionState::SignedIn()) {
            WriteTraceLog(1, QStringLiteral("HCustomBtnController_rosbi::ShowButtons"), "%s",
                          "session ended while counting");
            refreshing_ = false;
            return;
        }
        int* counts[] = { &mailCount_, &noteCount_, &approvalCount_ };
        if (ok)
            *counts[index] = ReadCount(body);
        AskCount(index + 1, host);
    });
}

void HCustomBtnController_rosbi::EndRefresh()
{
    refreshing_ = false;
    Header()->RequestNoticeCount();
    ApplyBadges();
}

void HCustomBtnController_rosbi::OpenLinkPage(const char* pageCode)
{
    const QString host = GroupwareHost();
    if (host.isEmpty()) {
        // A click that opens nothing says why.
        const AppConfig* config = AppConfig::instance();
        MsgBox::Information(Button(0) ? Button(0)->window() : nullptr,
                            config ? config->ApplicationName() : QString(),
                            QObject::tr("This page cannot be opened: its address is missing or not a web address."),
                            QMessageBox::Ok);
        return;
    }
    // The address carries the enciphered password: it is never logged.
    OpenUrl(LinkPageUrl(host, QLatin1String(pageCode)));
}

void HCustomBtnController_rosbi::OnClickButton(int index)
{
    WriteTraceLog(1, QStringLiteral("HCustomBtnController_rosbi::OnClickButton"), "index[%d] btns_.count()[%d]", index,
                  ButtonCount());
    if (index < 0 || index >= ButtonCount())
        return;
    switch (index) {
    case 0:
        ShowButtons();
        break;
    case 1:
        OpenLinkPage("PM");
        break;
    case 2:
        OpenLinkPage("PN");
        break;
    case 3:
        OpenLinkPage("PA");
        break;
    case 4:
        Header()->OnNoticeAction();
        ApplyBadges();
        break;
    case 5: {
        const user_extra* extra = myExtra();
        if (extra && !extra->messengerLink.isEmpty())
            OpenUrl(extra->messengerLink);
        break;
    }
    default:
        break;
    }
}

QStringList HCustomBtnController_rosbi::ButtonPurposes() const
{
    return { QStringLiteral("refresh"),  QStringLiteral("mail"),    QStringLiteral("note"),
             QStringLiteral("approval"), QStringLiteral("notices"), QStringLiteral("messenger") };
}
