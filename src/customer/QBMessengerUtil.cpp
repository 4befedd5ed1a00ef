#include "customer/QBMessengerUtil.h"

#include "app/AppConfig.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"
#include "login/LoadingSplash.h"
#include "platform/PrivateFiles.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>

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

bool QBMessengerUtil::IsPartnerNumber(const QString& text)
{
    AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 4)
        return false;
    return text.startsWith(QLatin1String("CS"), Qt::CaseSensitive)
        || text.startsWith(QLatin1String("NM"), Qt::CaseSensitive);
}

bool QBMessengerUtil::ConnectWithSplash(const QVector<QPair<QString, quint16>>& addresses)
{
    AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 4 || addresses.isEmpty())
        return true;
    LoadingSplash* splash = LoadingSplash::instance();
    splash->SetAddressList(addresses);
    if (!splash->CheckConnectAddress())
        splash->ShowAndWait();
    return splash->isConnected_;
}

bool QBMessengerUtil::ContainsPersonalInfo(QWidget* parent, const QString& text, int kind)
{
    const AppConfig* config = AppConfig::instance();
    if (!config || config->customType != 4)
        return false;
    // Foreign and resident registration numbers, then passport numbers.
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("([0-9]{6})[- ,~]([5-8][0-9]{6})")),
        QRegularExpression(QStringLiteral("([0-9]{6})[- ,~]([1-4][0-9]{6})")),
        QRegularExpression(QStringLiteral("([a-zA-Z]{1})([0-9]{8})|([a-zA-Z]{2})([0-9]{7})|"
                                          "([a-zA-Z]{1})([0-9]{3})([a-zA-Z]{1})([0-9]{4})")),
    };
    bool found = false;
    for (const QRegularExpression& pattern : patterns) {
        if (pattern.match(text).hasMatch()) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    QString warning;
    if (kind == 0 || kind == 1)
        warning = tr("Can't post because it contains personal information.");
    else if (kind == 2 || kind == 3)
        warning = tr("Can't send because it contains personal information.");
    if (parent && !warning.isEmpty())
        MsgBox::Information(parent->window(), config->ApplicationName(), warning, QMessageBox::Ok);
    return true;
}

bool QBMessengerUtil::IsFileAttachAllowed()
{
    return true;
}

namespace {
bool isQbEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 4;
}
} // namespace

bool QBMessengerUtil::CheckAttachFileTypes(QWidget* parent, const QStringList& paths,
                                           const QStringList& extensions)
{
    if (!isQbEdition())
        return true;
    static const QStringList executables { QStringLiteral("exe"), QStringLiteral("com"),
                                           QStringLiteral("bat"), QStringLiteral("cmd"),
                                           QStringLiteral("msi"), QStringLiteral("scr"),
                                           QStringLiteral("dll"), QStringLiteral("vbs"),
                                           QStringLiteral("js") };
    for (const QString& path : paths) {
        const QString suffix = QFileInfo(path).suffix().toLower();
        bool listed = extensions.isEmpty();
        for (const QString& e : extensions)
            listed = listed || e.compare(suffix, Qt::CaseInsensitive) == 0;
        if (executables.contains(suffix) || !listed) {
            MsgBox::Information(parent, QString(),
                                tr("This file type can not be attached.") + QStringLiteral("\n")
                                    + QFileInfo(path).fileName(),
                                QMessageBox::Ok);
            return false;
        }
    }
    return true;
}

bool QBMessengerUtil::InspectAttachments(QWidget* parent, const QStringList& paths)
{
    if (!isQbEdition())
        return true;
    const qint64 kLargestInspected = 1024 * 1024;
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (!info.isFile() || info.size() > kLargestInspected)
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = file.readAll();
        if (bytes.contains('\0'))
            continue;
        if (ContainsPersonalInfo(parent, QString::fromUtf8(bytes), 2))
            return false;
    }
    return true;
}
