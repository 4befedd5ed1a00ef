#include "customer/MorvTalkUtil.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "common/TraceLog.h"
#include "customer/user_extra.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace {

bool isMorvEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 6;
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// The conference object of a message's extras, or an empty one.
QJsonObject conferenceOf(const extras_info& extras)
{
    const QJsonObject root = QJsonDocument::fromJson(extras.json.toUtf8()).object();
    const QJsonObject conference = root.value(QLatin1String("2")).toObject();
    return conference.value(QLatin1String("type")).toString() == QLatin1String("videooffice") ? conference
                                                                                           : QJsonObject();
}

} // namespace

bool MorvTalkUtil::EnterVideoConference(Zentroapi* client, const QStringList& accounts, qint64 room,
                                        QWidget* chatWindow)
{
    const AppConfig* config = AppConfig::instance();
    if (!isMorvEdition() || room == 0 || !chatWindow || !client || !config)
        return false;
    post_morvtalk_conf_dir_enter_Arg arg;
    arg.serverUrl = config->MorvServer();
    arg.room = room;
    arg.userIds = accounts;
    return client->post_morvtalk_conf_dir_enter(arg, chatWindow, &MorvTalkUtil::OnVideoConferenceEntered);
}

void MorvTalkUtil::OnVideoConferenceEntered(void*, post_morvtalk_conf_dir_enter_Ret* record)
{
    // The window is found again by its room: the one that asked may be gone.
    RoomListDlg* rooms = Header()->GetRoomListDlg();
    ChattingDlg* window = rooms ? rooms->FindChattingDlg(record->arg.room) : nullptr;
    WriteTraceLog(1, QStringLiteral("MorvTalkUtil::OnVideoConferenceEntered"), "[room:%lld, result:%d, window:%d]",
                  record->arg.room, record->result, int(window != nullptr));
    if (!window)
        return;
    if (record->code != QLatin1String("200")) {
        MsgBox::Information(window, applicationName(), record->message, QMessageBox::Ok);
        return;
    }
    if (record->result != 0) {
        MsgBox::Information(window, applicationName(), tr("unknown error."), QMessageBox::Ok);
        return;
    }
    window->SendWithExtras(ConferenceText(), ConferenceExtras(record->results));
}

QString MorvTalkUtil::ConferenceText()
{
    return tr("Start a video conference.\nClick the [%0] button to join the video conference.")
        .arg(tr("Attend a video conference"));
}

extras_info MorvTalkUtil::ConferenceExtras(const QString& resultsJson)
{
    const QJsonArray results = QJsonDocument::fromJson(resultsJson.toUtf8()).array();
    const QJsonObject conference { { "type", "videooffice" }, { "conf_urls", results } };
    extras_info extras;
    extras.version = 2;
    extras.type = QStringLiteral("videooffice");
    extras.json = QString::fromUtf8(QJsonDocument(QJsonObject { { "2", conference } }).toJson(QJsonDocument::Indented));
    return extras;
}

QString MorvTalkUtil::ConferenceUrlFor(const extras_info& extras, const QString& account)
{
    if (account.isEmpty())
        return QString();
    const QJsonObject conference = conferenceOf(extras);
    if (conference.isEmpty())
        return QString();
    QString found;
    for (const QJsonValue& v : conference.value(QLatin1String("conf_urls")).toArray()) {
        const QJsonObject entry = v.toObject();
        if (entry.value(QLatin1String("userId")).toString() == account)
            found = entry.value(QLatin1String("conUrl")).toString();
    }
    if (found.isEmpty())
        return QString();
    // Any member may post such a message: the button opens only the Morv
    // server's own conference pages.
    const AppConfig* config = AppConfig::instance();
    const QUrl server(config ? config->MorvServer() : QString(), QUrl::StrictMode);
    const QUrl url(found, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty() || url.host().compare(server.host(), Qt::CaseInsensitive) != 0
        || !url.userInfo().isEmpty()) {
        WriteTraceLog(1, QStringLiteral("MorvTalkUtil::ConferenceUrlFor"), "%s", "refused: not the conference server");
        return QString();
    }
    return found;
}

void MorvTalkUtil::AddVideoConferenceButtons(QVector<msg_info>& messages)
{
    if (!isMorvEdition())
        return;
    const QString account = Header()->FindMyTeamUser(SessionState::CurrentTeamId()).account;
    if (account.isEmpty())
        return;
    for (msg_info& m : messages) {
        if (m.extras.json.isEmpty())
            continue;
        const QString url = ConferenceUrlFor(m.extras, account);
        if (url.isEmpty())
            continue;
        extra_button_info button;
        button.version = m.extras.version;
        button.type = QStringLiteral("url");
        button.button_text = tr("Attend a video conference");
        button.url = url;
        m.extras.msgButtons.append(button);
    }
}

bool MorvTalkUtil::IsHiddenDepartment(qint64 team, qint64 department)
{
    if (!isMorvEdition())
        return false;
    const department_info* record = TeamPool::instance()->GetDepartment(quint64(team), quint64(department));
    if (!record)
        return false;
    if (const QVector<user_info>* mine = Header()->MyUserRecords()) {
        for (const user_info& u : *mine) {
            if (u.teamIndex == team && u.department_index == department)
                return false;
        }
    }
    const user_extra* extra = Header()->MyProfileInfo();
    if (!extra || extra->regularUser)
        return false;
    return record->extraFlags.executives;
}
