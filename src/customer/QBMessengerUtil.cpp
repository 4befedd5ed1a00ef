#include "customer/QBMessengerUtil.h"
#include "DeploymentConfig.h"

#include "api/EdgeConfig.h"
#include "api/Zentroapi.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/LocalFiles.h"
#include "common/NameTexts.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "customer/ArimiSelectModeDlg.h"
#include "customer/PIIInspectionDlg.h"
#include "customer/PopupNoticeDlg.h"
#include "customer/user_extra.h"
#include "org/TeamPool.h"
#include "platform/PrivateFiles.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>
#include <QtEndian>

bool QBMessengerUtil::isOrganogramSet_ = false;
bool QBMessengerUtil::isFilterRegular_ = false;
QVector<organogram_info> QBMessengerUtil::contractorInfos_;
QVector<organogram_info> QBMessengerUtil::regularInfos_;
QSet<qint64> QBMessengerUtil::relatedUsers_;
QSet<qint64> QBMessengerUtil::relatedDepartments_;

namespace {

bool isQbEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 4;
}

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

void inform(QWidget* parent, const QString& text)
{
    if (parent)
        MsgBox::Information(parent->window(), applicationName(), text, QMessageBox::Ok);
}

// A foreign (seventh digit 5 to 8) or resident (1 to 4) registration
// number, or a passport number (a letter and 8 digits, two letters and 7,
// or a letter, 3 digits, a letter and 4). Which of them matches changes
// nothing (the message is the kind's), so they are one expression: one pass
// over the text instead of three. Compiled once, at first use.
const QRegularExpression& personalInfoPattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression p(
            QStringLiteral("[0-9]{6}[- ,~][1-8][0-9]{6}"
                           "|[a-zA-Z](?:[0-9]{8}|[a-zA-Z][0-9]{7}|[0-9]{3}[a-zA-Z][0-9]{4})"));
        p.optimize();
        return p;
    }();
    return pattern;
}

bool registrySwitch(const char* name)
{
#ifdef ZENTRO_TEST_SWITCHES
    const platform::RegistryKey key(
        QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%0").arg(QCoreApplication::applicationName()));
    return key.value(QLatin1String(name), QVariant()).toInt() == 1;
#else
    Q_UNUSED(name)
    return false;
#endif
}

bool signedInUserIsRegular()
{
    const user_extra* extra = Header()->MyProfileInfo();
    return !extra || extra->regularUser;
}

bool isOwnDepartment(qint64 team, qint64 department)
{
    const QVector<user_info>* records = Header()->MyUserRecords();
    if (!records)
        return false;
    for (const user_info& record : *records) {
        if (record.teamIndex == team && record.department_index == department)
            return true;
    }
    return false;
}

bool isSystemAdmin(qint64 team)
{
    return Header()->FindMyTeamUser(team).role.contains(QStringLiteral("system_admin"));
}

// 1 open, 0 closed (a contractor department), -1 unknown to the cache.
int openness(qint64 team, qint64 department)
{
    if (department == 0)
        return 1;
    const department_info* d = TeamPool::instance()->GetDepartment(quint64(team), quint64(department));
    if (!d)
        return -1;
    return d->extraFlags.contractor ? 0 : 1;
}

} // namespace

QString QBMessengerUtil::IeModeRedirectPage(const QString& url)
{
    // Escaped, so that a quote in the address cannot leave the attribute.
    return QStringLiteral("<html><body><meta http-equiv=\"refresh\" content=\"0; url=%0\"></body></html>")
        .arg(url.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;")));
}

void QBMessengerUtil::OpenUrlInIeMode(const QString& url)
{
    const bool web = url.startsWith(QLatin1String("https://")) || url.startsWith(QLatin1String("http://"))
        || url.startsWith(QLatin1String("www."));
    if (!url.isEmpty() && web) {
        const QString address
            = url.startsWith(QLatin1String("www.")) ? QStringLiteral("https://") + url : url;
        const QString folder = AppTempDir();
        const QString path = QStringLiteral("%0/%1").arg(folder, QStringLiteral("open_ie.html"));
        QFile file(path);
        if (!folder.isEmpty() && platform::OpenPrivateFile(file, QIODevice::Truncate | QIODevice::Text)) {
            QTextStream out(&file);
            out.setCodec("UTF-8");
            out << IeModeRedirectPage(address) << "\n";
            out.flush();
            file.close();
            if (!platform::StartProgram(QStringLiteral("msedge.exe"),
                                        { QStringLiteral("--ie-mode-file-url"), path })) {
                // No such browser on this desktop: the page forwards in any.
                WriteTraceLog(1, QStringLiteral("QBMessengerUtil::OpenUrlInIeMode"), "browser not started");
                platform::OpenPath(path);
            }
            return;
        }
        WriteTraceLog(1, QStringLiteral("QBMessengerUtil::OpenUrlInIeMode"), "page not written");
    }
    platform::OpenUrlInBrowser(QUrl(url, QUrl::TolerantMode));
}

namespace {

QBMessengerUtil::AdminPageOverrides builtInAdminPageOverrides()
{
    static const char* const values[] = ZENTRO_QB_ADMIN_OVERRIDES;
    QBMessengerUtil::AdminPageOverrides overrides;
    for (std::size_t i = 0; values[i] && values[i + 1]; i += 2)
        overrides.append({ QString::fromUtf8(values[i]), QString::fromUtf8(values[i + 1]) });
    return overrides;
}

QBMessengerUtil::AdminPageOverrides& adminPageOverrides()
{
    static QBMessengerUtil::AdminPageOverrides overrides = builtInAdminPageOverrides();
    return overrides;
}

} // namespace

QBMessengerUtil::AdminPageOverrides QBMessengerUtil::AdminPageOverridesInUse()
{
    return adminPageOverrides();
}

void QBMessengerUtil::SetAdminPageOverrides(const AdminPageOverrides& overrides)
{
    adminPageOverrides() = overrides;
}

QString QBMessengerUtil::AdminPageUrl()
{
    GlobalConfig* global = GlobalConfig::instance();
    if (!isQbEdition() || !global)
        return QString();
    const QString host = global->GetCHost();
    if (host.isEmpty())
        return QString();
    // A development server has its administration page elsewhere. An empty
    // prefix would take every host: it names none.
    for (const auto& entry : adminPageOverrides()) {
        if (!entry.first.isEmpty() && host.startsWith(entry.first, Qt::CaseSensitive))
            return entry.second;
    }
    return QStringLiteral("https://%0:%1/admin").arg(host).arg(global->GetCPort());
}

bool QBMessengerUtil::IsPartnerNumber(const QString& text)
{
    if (!isQbEdition())
        return false;
    return text.startsWith(QLatin1String("CS"), Qt::CaseSensitive)
        || text.startsWith(QLatin1String("NM"), Qt::CaseSensitive);
}

bool QBMessengerUtil::ContainsPersonalInfo(QWidget* parent, const QString& text, int kind)
{
    if (!isQbEdition())
        return false;
    if (!personalInfoPattern().match(text).hasMatch())
        return false;
    if (kind == 0 || kind == 1)
        inform(parent, tr("Can't post because it contains personal information."));
    else if (kind == 2 || kind == 3)
        inform(parent, tr("Can't send because it contains personal information."));
    return true;
}

bool QBMessengerUtil::IsFileAttachAllowed()
{
    return true;
}

bool QBMessengerUtil::CheckAttachFileTypes(QWidget* parent, const QStringList& paths,
                                           const QStringList& whitelist)
{
    if (!isQbEdition() || IsFileUploadCheckDisabled())
        return true;
    for (const QString& path : paths) {
        const bool executable = IsExe(path);
        // A name without an extension is tested as the dot alone.
        const QString extension = (QStringLiteral(".") + FileExtension(path)).toLower();
        if (!executable && whitelist.contains(extension, Qt::CaseSensitive))
            continue;
        inform(parent,
               QStringLiteral("%0\n\n%1\n\n%3")
                   .arg(tr("WensoTalk cannot attach the following types of files."),
                        tr("Please contact the person in charge for the files necessary for the job."),
                        path));
        return false;
    }
    return true;
}

bool QBMessengerUtil::IsExeImage(QIODevice& device)
{
    // The DOS header's "MZ" and, at 0x3C, where the PE header begins: its
    // "PE\0\0", then the file header, whose characteristics word lies 22
    // bytes after the signature. Only those bytes are read, each after a
    // check that the file holds them.
    const qint64 size = device.size();
    if (size < 0x40 || !device.seek(0))
        return false;
    const QByteArray dos = device.read(0x40);
    if (dos.size() != 0x40 || dos.at(0) != 'M' || dos.at(1) != 'Z')
        return false;
    const quint64 offset = qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(dos.constData()) + 0x3C);
    if (offset + 24 > quint64(size) || !device.seek(qint64(offset)))
        return false;
    const QByteArray pe = device.read(24);
    if (pe.size() != 24 || pe.left(4) != QByteArray("PE\0\0", 4))
        return false;
    const quint16 characteristics
        = qFromLittleEndian<quint16>(reinterpret_cast<const uchar*>(pe.constData()) + 22);
    return (characteristics & 0x0002) != 0 && (characteristics & 0x2000) == 0;
}

bool QBMessengerUtil::IsExe(const QString& path)
{
    QFile file(path);
    const bool executable = file.open(QIODevice::ReadOnly) && IsExeImage(file);
    WriteTraceLog(2, QStringLiteral("QBMessengerUtil::IsExe"), "%ls return %d", qUtf16Printable(path),
                  int(executable));
    return executable;
}

bool QBMessengerUtil::InspectAttachments(QWidget* parent, const QStringList& paths)
{
    if (!isQbEdition() || IsPiiCheckDisabled() || paths.isEmpty())
        return true;
    PIIInspectionDlg dialog(paths, parent);
    if (dialog.exec() != 0)
        return true;
    const QString message = dialog.ResultMessage();
    if (!message.isEmpty() && !dialog.IsCanceled())
        inform(parent, message);
    return false;
}

bool QBMessengerUtil::IsFileUploadCheckDisabled()
{
    return registrySwitch("test_disable_file_upload_check");
}

bool QBMessengerUtil::IsPiiCheckDisabled()
{
    return registrySwitch("test_disable_pii_check");
}

// ---------------------------------------------------------------- organisation visibility

void QBMessengerUtil::SetOrganogramInfos(bool isFilterRegular, const QVector<organogram_info>& contractor,
                                         const QVector<organogram_info>& regular)
{
    if (!isQbEdition())
        return;
    isFilterRegular_ = isFilterRegular;
    contractorInfos_ = contractor;
    if (isFilterRegular)
        regularInfos_ = regular;
    isOrganogramSet_ = true;
}

void QBMessengerUtil::AddRelatedDepartments(qint64 team, qint64 department)
{
    // A department already related has had its way up walked: stopping
    // there also ends a walk that the parents would lead in a circle.
    TeamPool* pool = TeamPool::instance();
    while (department != 0 && !relatedDepartments_.contains(department)) {
        relatedDepartments_.insert(department);
        const department_info* d = pool->GetDepartment(quint64(team), quint64(department));
        if (!d)
            break;
        department = d->parent;
    }
}

void QBMessengerUtil::InitRelatedInfos()
{
    if (!isQbEdition() || !isOrganogramSet_)
        return;
    const qint64 team = SessionState::CurrentTeamId();
    if (team == 0)
        return;
    relatedDepartments_.clear();
    relatedUsers_.clear();
    for (const QVector<organogram_info>* list : { &regularInfos_, &contractorInfos_ }) {
        for (const organogram_info& entry : *list) {
            relatedUsers_.insert(entry.user_index);
            AddRelatedDepartments(team, entry.department_index);
        }
    }
    const user_info me = Header()->FindMyTeamUser(team);
    relatedUsers_.insert(me.index);
    AddRelatedDepartments(team, me.department_index);

    const QString name = QStringLiteral("QBMessengerUtil::InitRelatedInfos");
    for (const organogram_info& entry : qAsConst(regularInfos_))
        WriteTraceLog(3, name, "regular department[%lld] userindex[%lld]", entry.department_index,
                      entry.user_index);
    for (const organogram_info& entry : qAsConst(contractorInfos_))
        WriteTraceLog(3, name, "contractor department[%lld] userindex[%lld]", entry.department_index,
                      entry.user_index);
    for (qint64 user : qAsConst(relatedUsers_))
        WriteTraceLog(3, name, "related user[%lld]", user);
    for (qint64 department : qAsConst(relatedDepartments_))
        WriteTraceLog(3, name, "related department[%lld]", department);
}

void QBMessengerUtil::ClearRelatedInfos()
{
    isFilterRegular_ = false;
    contractorInfos_.clear();
    regularInfos_.clear();
    isOrganogramSet_ = false;
    relatedUsers_.clear();
    relatedDepartments_.clear();
}

bool QBMessengerUtil::IsDepartmentVisible(qint64 team, qint64 department)
{
    if (!isQbEdition())
        return true;
    if (!isOrganogramSet_)
        return false;
    if (isSystemAdmin(team))
        return true;
    const int open = openness(team, department);
    if (open < 0)
        return false;
    if (isOwnDepartment(team, department))
        return true;
    if (open == 1 && (signedInUserIsRegular() || !isFilterRegular_))
        return true;
    return relatedDepartments_.contains(department);
}

bool QBMessengerUtil::IsUserVisible(qint64 team, qint64 department, qint64 user)
{
    if (!isQbEdition())
        return true;
    if (!isOrganogramSet_)
        return false;
    if (isSystemAdmin(team) || isOwnDepartment(team, department))
        return true;
    const int open = openness(team, department);
    if (open < 0)
        return false;
    if (open == 1 && (signedInUserIsRegular() || !isFilterRegular_))
        return true;
    return relatedUsers_.contains(user);
}

bool QBMessengerUtil::IsContractor(qint64 team, qint64 user, qint64 department)
{
    if (!isQbEdition())
        return false;
    const user_info* record
        = TeamPool::instance()->FindUser(quint64(team), quint64(user), quint64(department));
    if (!record || !IsPartnerNumber(record->account))
        return false;
    return !record->is_primary;
}

// ---------------------------------------------------------------- after sign-in

bool QBMessengerUtil::isExpiryHandled_ = false;
bool QBMessengerUtil::isExpiryPending_ = false;
bool QBMessengerUtil::isNoticePending_ = false;
quintptr QBMessengerUtil::session_ = 1;
QPointer<QWidget> QBMessengerUtil::owner_;
QPointer<QDialog> QBMessengerUtil::popupNoticeDlg_;

namespace {

QBMessengerUtil::NowSource& nowSource()
{
    static QBMessengerUtil::NowSource source;
    return source;
}

} // namespace

void QBMessengerUtil::SetNowSource(const NowSource& source)
{
    nowSource() = source;
}

QDateTime QBMessengerUtil::Now()
{
    return nowSource() ? nowSource()() : QDateTime::currentDateTime();
}

qint64 QBMessengerUtil::DaysBetween(const QDateTime& from, const QDateTime& to)
{
    return from.toLocalTime().date().daysTo(to.toLocalTime().date());
}

bool QBMessengerUtil::SelectServiceMode(Zentroapi* client, QWidget* loginWindow)
{
    UserConfig* settings = UserConfig::instance();
    if (!isQbEdition() || !settings)
        return true;
    if (settings->GetUseOnlyArimi() < 0) {
        QWidget* parent = loginWindow && loginWindow->isActiveWindow() ? loginWindow : nullptr;
        ArimiSelectModeDlg dialog(parent);
        const int result = dialog.exec();
        WriteTraceLog(1, QStringLiteral("QBMessengerUtil::SelectServiceMode"), "[result:%d, mode:%d]", result,
                      dialog.GetSelectMode());
        if (result != 1)
            return false;
        settings->SetUseOnlyArimi(dialog.GetSelectMode() == 0);
    }
    if (settings->GetUseOnlyArimi() == 1) {
        Zentroapi::SetApplicationNameForUserAgent(QStringLiteral("Zentro_notice"));
        if (client) {
            post_enterprise_log_notice_Arg arg;
            client->post_enterprise_log_notice(arg, nullptr, nullptr);
        }
    }
    return true;
}

void QBMessengerUtil::EndSession()
{
    isExpiryHandled_ = false;
    isExpiryPending_ = false;
    isNoticePending_ = false;
    ++session_;
}

void QBMessengerUtil::CheckExpiredAccount(Zentroapi* client, QWidget* owner)
{
    // One check at a time: two answers in flight would warn twice.
    if (!isQbEdition() || isExpiryHandled_ || isExpiryPending_ || !client || !owner || !owner->isVisible())
        return;
    owner_ = owner;
    get_enterprise_user_expires_Arg arg;
    isExpiryPending_ = client->get_enterprise_user_expires(arg, reinterpret_cast<void*>(session_),
                                                           &QBMessengerUtil::OnExpiresReply);
}

void QBMessengerUtil::OnExpiresReply(void* userData, get_enterprise_user_expires_Ret* record)
{
    if (reinterpret_cast<quintptr>(userData) != session_) {
        WriteTraceLog(2, QStringLiteral("QBMessengerUtil::OnExpiresReply"), "%s", "reply of an ended sign-in");
        return;
    }
    isExpiryPending_ = false;
    if (record->result != 0 || record->expires_time == 0 || isExpiryHandled_)
        return;
    isExpiryHandled_ = true;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(record->serverTimeMs).toLocalTime();
    const QDateTime expiry = QDateTime::fromMSecsSinceEpoch(record->expires_time).toLocalTime();
    const QString name = QStringLiteral("QBMessengerUtil::OnExpiresReply");
    WriteTraceLog(2, name, "current date time : %ls", qUtf16Printable(now.toString(Qt::TextDate)));
    WriteTraceLog(2, name, "expire date time : %ls", qUtf16Printable(expiry.toString(Qt::TextDate)));
    const qint64 days = DaysBetween(now, expiry);
    if (days < 0 || days > 7 || !owner_)
        return;
    QString text;
    if (days == 0)
        text = tr("Your account expires today.\nIf you wish to extend your account, please ask your "
                  "administrator to extend your account.");
    else
        text = tr("It is %0 days before the account expiration date.\nIf you wish to extend your account, "
                  "please ask your administrator to extend your account.")
                   .arg(days);
    MsgBox::Information(owner_, applicationName(), text, QMessageBox::Ok, QMessageBox::NoButton);
}

void QBMessengerUtil::RequestPopupNotice(Zentroapi* client, QWidget* owner)
{
    if (!isQbEdition() || popupNoticeDlg_ || isNoticePending_ || !client || !owner)
        return;
    owner_ = owner;
    get_edge_config_Arg arg;
    arg.type = QStringLiteral("notice");
    isNoticePending_
        = client->get_edge_config(arg, reinterpret_cast<void*>(session_), &QBMessengerUtil::OnNoticeReply);
}

void QBMessengerUtil::OnNoticeReply(void* userData, get_edge_config_Ret* record)
{
    if (reinterpret_cast<quintptr>(userData) != session_)
        return;
    isNoticePending_ = false;
    const popup_notice_info& notice = record->data.popup_notice;
    if (!SessionState::SignedIn() || SessionState::AppLocked() || record->result != 0 || !notice.is_show)
        return;
    const quint32 server = quint32(notice.serverTime);
    if (notice.serverTime < 0 || quint32(notice.start_date) > server || server > quint32(notice.end_date)
        || notice.contents.isEmpty())
        return;
    edge_config_info config = GetEdgeConfig();
    if (config.popup_notice.update_date == notice.update_date)
        return;
    UserConfig* settings = UserConfig::instance();
    if (!settings || !owner_ || popupNoticeDlg_)
        return;
    if (settings->GetPopupNoticeUpdateDate() != notice.update_date) {
        settings->SetPopupNoticeSkipDate(0);
        settings->SetPopupNoticeUpdateDate(0);
    }
    if (Now().toSecsSinceEpoch() <= settings->GetPopupNoticeSkipDate())
        return;
    config.popup_notice = notice;
    SetEdgeConfig(config);
    settings->SetPopupNoticeUpdateDate(notice.update_date);

    auto* dialog = new PopupNoticeDlg(notice, owner_);
    popupNoticeDlg_ = dialog;
    QObject::connect(dialog, &QDialog::finished, owner_, [] { OnPopupNoticeFinished(); });
    dialog->show();
    dialog->raise();
    if (!IsWidgetShown(owner_))
        CenterWindowOnScreen(dialog, -1);
}

void QBMessengerUtil::OnPopupNoticeFinished()
{
    auto* dialog = qobject_cast<PopupNoticeDlg*>(popupNoticeDlg_.data());
    UserConfig* settings = UserConfig::instance();
    if (dialog && settings) {
        const QDateTime now = Now();
        if (dialog->IsDoNotShowAgainChecked())
            settings->SetPopupNoticeSkipDate(now.addYears(10).toSecsSinceEpoch());
        else if (dialog->IsDoNotShowTodayChecked())
            settings->SetPopupNoticeSkipDate(QDateTime(now.date().addDays(1), QTime(0, 0)).toSecsSinceEpoch());
    }
    if (dialog)
        dialog->deleteLater();
    popupNoticeDlg_ = nullptr;
}
