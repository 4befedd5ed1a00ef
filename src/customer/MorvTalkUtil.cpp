#include "customer/MorvTalkUtil.h"

#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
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
    QWidget* window = Header()->FindChattingDlg(record->arg.room);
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
    Header()->SendWithExtras(record->arg.room, ConferenceText(), ConferenceExtras(record->results));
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

namespace {

QString morvServerHost()
{
    const AppConfig* config = AppConfig::instance();
    return QUrl(config ? config->MorvServer() : QString(), QUrl::StrictMode).host();
}

// An http or https address whose host (no user part, any port) is the
// host, with no blank or control character anywhere.
bool isOnHost(const QString& address, const QString& host)
{
    int start = -1;
    if (address.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        start = 8;
    else if (address.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        start = 7;
    if (start < 0 || host.isEmpty())
        return false;
    int end = address.size();
    for (int i = 0; i < address.size(); ++i) {
        const QChar c = address.at(i);
        if (c.isSpace() || c.category() == QChar::Other_Control)
            return false;
        if (i >= start && end == address.size() && (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#')
                                                   || c == QLatin1Char('\\')))
            end = i;
    }
    const QStringRef authority = address.midRef(start, end - start);
    if (authority.contains(QLatin1Char('@')))
        return false;
    const int colon = authority.indexOf(QLatin1Char(':'));
    const QStringRef name = colon < 0 ? authority : authority.left(colon);
    if (colon >= 0) {
        const QStringRef port = authority.mid(colon + 1);
        for (const QChar c : port) {
            if (!c.isDigit())
                return false;
        }
    }
    return name.compare(host, Qt::CaseInsensitive) == 0;
}

// The last join address of the account in the conference object, when it
// is an http or https address on the server's host.
QString joinAddress(const QJsonObject& conference, const QString& account, const QString& serverHost)
{
    QString found;
    const QJsonArray entries = conference.value(QLatin1String("conf_urls")).toArray();
    for (const QJsonValue& v : entries) {
        const QJsonObject entry = v.toObject();
        if (entry.value(QLatin1String("userId")).toString() == account)
            found = entry.value(QLatin1String("conUrl")).toString();
    }
    if (found.isEmpty())
        return QString();
    // Any member may post such a message: the button opens only the Morv
    // server's own conference pages. Read by hand: a page of messages
    // passes here, and a full address parse per message costs more than
    // the rest.
    if (!isOnHost(found, serverHost)) {
        WriteTraceLog(1, QStringLiteral("MorvTalkUtil::ConferenceUrlFor"), "%s", "refused: not the conference server");
        return QString();
    }
    return found;
}

} // namespace

QString MorvTalkUtil::ConferenceUrlFor(const extras_info& extras, const QString& account)
{
    if (account.isEmpty())
        return QString();
    const QJsonObject conference = conferenceOf(extras);
    return conference.isEmpty() ? QString() : joinAddress(conference, account, morvServerHost());
}

void MorvTalkUtil::AddVideoConferenceButtons(QVector<msg_info>& messages)
{
    if (!isMorvEdition())
        return;
    const QString account = Header()->FindMyTeamUser(SessionState::CurrentTeamId()).account;
    if (account.isEmpty())
        return;
    const QString serverHost = morvServerHost();
    const QString label = tr("Attend a video conference");
    for (msg_info& m : messages) {
        // Most messages carry no conference: they are not parsed at all.
        if (m.extras.json.isEmpty() || !m.extras.json.contains(QLatin1String("videooffice")))
            continue;
        const QJsonObject conference = conferenceOf(m.extras);
        if (conference.isEmpty())
            continue;
        const QString url = joinAddress(conference, account, serverHost);
        if (url.isEmpty())
            continue;
        extra_button_info button;
        button.version = m.extras.version;
        button.type = QStringLiteral("url");
        button.button_text = label;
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
