#include "app/Application.h"

#include "api/ServerInfo.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "app/HeaderLink.h"
#include "app/IpcClient.h"
#include "app/IpcMemory.h"
#include "app/IpcServer.h"
#include "app/ThemeColors.h"
#include "app/VorUpdater.h"
#include "common/AppFont.h"
#include "common/ImageFormats.h"
#include "common/ResourcePngFormat.h"
#include "common/SkinImages.h"
#include "common/StyleSheets.h"
#include "common/TraceLog.h"
#include "common/WindowHelpers.h"
#include "constants/FeatureConstants.h"
#include "image/DpiScale.h"
#include "platform/InstanceLock.h"

#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <limits>

namespace {

const char kVersion[] = "4.1.6.4";

// The translator of the chosen language; reloaded in place on a language change.
QTranslator& AppTranslator()
{
    static QTranslator translator;
    return translator;
}

// The English catalogue beneath another language's: the other catalogues
// translate only some texts, and a text they leave out reads in English
// instead of as its source key.
QTranslator& EnglishTranslator()
{
    static QTranslator translator;
    return translator;
}

// Qt's own texts (file dialogs, standard buttons, a text field's menu) in
// the language, beneath the program's catalogues.
QTranslator& QtTranslator()
{
    static QTranslator translator;
    return translator;
}

Application::EditionChecks& editionChecks()
{
    static Application::EditionChecks checks;
    return checks;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv),
      commandBlock_(new IpcMemory),
      ipcServer_(new IpcServer),
      ipcClient_(new IpcClient)
{
    UseResourcePngFormat();
    AppConfig* config = new AppConfig(this);
    GlobalConfig* settings = new GlobalConfig(this);

    InitDpiScale();
    const int textScale = EffectiveTextScale(settings->GetTextScale());
    MultiplyDpiFactor(textScale);
    AppFont::SetTextScale(textScale);
    // A window larger than the screen, or shown off it, gives way to it.
    FitEveryWindowToScreen();

    if (config->customType == 4)
        SetThemeColors(QColor(5, 183, 108), QColor(213, 242, 227));
    else
        SetThemeColors(QColor(0, 168, 255), QColor(218, 240, 255));
    SetSkinFolder(config->ImageFolder());
    SetSkinToolTipPalette();

    // The program lives in the notification area.
    setQuitOnLastWindowClosed(false);
    setWindowIcon(ReadIconFile(
        QDir::cleanPath(QStringLiteral(":/Zentro/image/%1/icon_main.ico").arg(config->ImageFolder()))));

    setApplicationVersion(QString::fromLatin1(kVersion));
    setOrganizationName(config->OrganizationName());
    setApplicationName(config->ApplicationName());
    LoadTraceSettings();
    WriteTraceLog(1, QStringLiteral("start"), "%s", kVersion);
    WriteTraceLog(2, QStringLiteral("Application::Application"), "[dpi factor:%f, text scale:%d]",
                  double(DpiScaleFactor()), textScale);

    commandBlock_->SetKey(
        platform::InstanceLock::SessionBlockName(config->IpcKey() + QStringLiteral("_Command")));
    instanceLock_ = std::make_unique<platform::InstanceLock>(config->IpcKey());
}

Application::~Application()
{
    WriteTraceLog(1, QStringLiteral("Terminated"), "%s", kVersion);
    instanceLock_->Unlock();
    if (GlobalConfig* settings = GlobalConfig::instance(); settings && autostartRegistered_)
        settings->SetAutoRunOnBoot(settings->GetAutoRunOnBoot());
    delete ipcClient_;
    delete ipcServer_;
    delete commandBlock_;
}

void Application::RegisterAutostart()
{
    GlobalConfig* settings = GlobalConfig::instance();
    if (!settings)
        return;
    autostartRegistered_ = true;
    const bool on = settings->GetAutoRunOnBoot();
    settings->SetAutoRunOnBoot(on);
    WriteTraceLog(2, QStringLiteral("Application::RegisterAutostart"), "[on:%d]", int(on));
}

Application* Application::instance()
{
    return qobject_cast<Application*>(QCoreApplication::instance());
}

int Application::EffectiveTextScale(int stored)
{
    // A damaged value (0, negative, not a number) would scale every size to
    // nothing; the program then uses its normal size.
    return stored > 0 ? stored : 100;
}

bool Application::IsRunning()
{
    QString command;
    WriteCommandArg(command);
    const QString key = AppConfig::instance()->IpcKey();
    const QString serverName = platform::InstanceLock::LocalServerName(key);

    if (ipcClient_->Probe(serverName)) {
        ipcClient_->Send(serverName, command.isEmpty() ? 1 : 2);
        WriteTraceLog(1, QStringLiteral("Application::IsRunning"), "return true 1");
        return true;
    }
    if (!instanceLock_->TryLock()) {
        if (instanceLock_->HeldByOther()) {
            // A copy runs whose server did not answer in time.
            WriteTraceLog(1, QStringLiteral("Application::IsRunning"), "return true 2");
            return true;
        }
        // No lock can be made here; no copy answered, so this one runs.
        WriteTraceLog(1, QStringLiteral("Application::IsRunning"), "lock error [file:%ls]",
                      qUtf16Printable(instanceLock_->FilePath()));
    }

    // This copy is the running copy. Keep the command block attached from now
    // on, so that a command a later copy writes stays until it is read; a
    // block left by a copy that crashed holds nothing for this one.
    if (command.isEmpty())
        ClearCommandArg();
    IpcServer::RemoveStaleName(serverName);
    if (!ipcServer_->Listen(serverName))
        WriteTraceLog(1, QStringLiteral("Application::IsRunning"), "local server listen error");
    connect(ipcServer_, &IpcServer::sig_ipcMessage, this, &Application::OnIpcMessage, Qt::UniqueConnection);
    WriteTraceLog(2, QStringLiteral("Application::IsRunning"), "running copy [listening:%d]",
                  int(ipcServer_->IsListening()));
    return false;
}

void Application::WriteCommandArg(QString& command)
{
    WriteCommandArg(arguments(), command);
}

void Application::WriteCommandArg(const QStringList& arguments, QString& command)
{
    command.clear();
    if (arguments.size() != 2)
        return;
    const QString argument = arguments.at(1);
    WriteTraceLog(1, QStringLiteral("Application::WriteCommandArg"), "[argument:%ls]",
                  qUtf16Printable(argument));
    const QString prefix = AppConfig::instance()->UrlScheme() + QStringLiteral("//");
    if (!argument.startsWith(prefix, Qt::CaseInsensitive))
        return;
    command = argument.mid(prefix.size());
    commandBlock_->Write(command.toUtf8());
}

bool Application::ParseCommandUrl(qint64& team, QString& account)
{
    team = 0;
    account.clear();
    QByteArray block;
    if (!commandBlock_->Read(block))
        return false;
    return ParseCommandText(block, team, account);
}

bool Application::ParseCommandText(const QByteArray& block, qint64& team, QString& account)
{
    team = 0;
    account.clear();
    const QString text = QString::fromUtf8(block);
    if (text == EmptyCommandMarker)
        return false;

    const QStringList parts = text.split(QStringLiteral("/?"), Qt::SkipEmptyParts);
    QString verb, query;
    if (parts.size() == 2) {
        verb = parts.at(0);
        query = parts.at(1);
    }
    if (verb == QLatin1String("chat")) {
        for (const QString& pair : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const QStringList keyValue = pair.split(QLatin1Char('='), Qt::SkipEmptyParts);
            if (keyValue.size() != 2)
                continue;
            if (keyValue.at(0) == QLatin1String("team")) {
                bool ok = false;
                const quint64 id = keyValue.at(1).toULongLong(&ok);
                team = (ok && id <= quint64(std::numeric_limits<qint64>::max())) ? qint64(id) : 0;
            } else if (keyValue.at(0) == QLatin1String("account")) {
                account = keyValue.at(1);
            }
        }
    }
    WriteTraceLog(2, QStringLiteral("Application::ParseCommandUrl"), "[verb:%ls, team:%lld]",
                  qUtf16Printable(verb), team);
    return true;
}

void Application::ClearCommandArg()
{
    commandBlock_->Write(EmptyCommandMarker.toUtf8());
}

void Application::OnIpcMessage(const int type)
{
    WriteTraceLog(1, QStringLiteral("Application::OnIpcMessage"), "[type:%d]", type);
    if (type == 1)
        Header()->OnTrayShowMainAction();
    else if (type == 2)
        Header()->HandleCommandUrl();
}

QString Application::CatalogueCode(const QString& tag)
{
    const QLocale locale(tag);
    if (locale.language() == QLocale::C)
        return tag;
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? QStringLiteral("zh-TW")
                                                                    : QStringLiteral("zh");
    return locale.bcp47Name().section(QLatin1Char('-'), 0, 0);
}

QString Application::QtCatalogueName(const QString& code)
{
    // Qt names its Chinese catalogues by region: Simplified is zh_CN.
    if (code == QLatin1String("zh"))
        return QStringLiteral("qtbase_zh_CN");
    return QStringLiteral("qtbase_") + QString(code).replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool Application::InstallTranslators(const QString& code)
{
    QTranslator own;
    if (!own.load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(code)))
        return false;
    // Installing again would list the same translator twice. The one
    // installed last is asked first: Qt's goes in first, then English, then
    // the language, so that the program's own words win over Qt's.
    removeTranslator(&AppTranslator());
    removeTranslator(&EnglishTranslator());
    removeTranslator(&QtTranslator());
    if (code != QLatin1String("en")) {
        const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        if (QtTranslator().load(QtCatalogueName(code), folder))
            installTranslator(&QtTranslator());
        else
            WriteTraceLog(1, QStringLiteral("Application::InstallTranslators"), "no %ls in %ls",
                          qUtf16Printable(QtCatalogueName(code)), qUtf16Printable(folder));
        if (EnglishTranslator().load(QStringLiteral(":/Zentro/Zentro_en.qm")))
            installTranslator(&EnglishTranslator());
    }
    AppTranslator().load(QStringLiteral(":/Zentro/Zentro_%1.qm").arg(code));
    // A catalogue that translates nothing yet is refused by Qt; the English
    // one beneath then gives every text.
    return installTranslator(&AppTranslator()) || AppTranslator().isEmpty();
}

QString Application::InstallCatalogues()
{
    QString code = GlobalConfig::instance()->GetLanguage();
    if (code.isEmpty())
        code = QLocale::system().bcp47Name();
    code = CatalogueCode(code);
    if (AppConfig::instance()->customType == 4)
        code = QStringLiteral("ko");
    if (!InstallTranslators(code)) {
        code = QStringLiteral("en");
        if (!InstallTranslators(code))
            return QString();
    }
    WriteTraceLog(2, QStringLiteral("Application::InstallCatalogues"), "[code:%ls]", qUtf16Printable(code));
    return code;
}

bool Application::InitializeLanguage()
{
    const QLocale locale = QLocale::system();
    WriteTraceLog(1, QStringLiteral("Application::InitializeLanguage"),
                  "language:%d,country:%d,name:%ls,bcp47Name:%ls", int(locale.language()),
                  int(locale.country()), qUtf16Printable(locale.name()), qUtf16Printable(locale.bcp47Name()));
    const QString code = InstallCatalogues();
    if (code.isEmpty()) {
        WriteTraceLog(1, QStringLiteral("Application::InitializeLanguage"), "no catalogue");
        return false;
    }
    GlobalConfig::instance()->SetLanguage(code);
    WriteTraceLog(1, QStringLiteral("Application::InitializeLanguage"), "[code:%ls, installed:1]",
                  qUtf16Printable(code));
    return true;
}

void Application::ShowNoNotificationArea()
{
    // Shown before anything else of the program: what the desktop lacks
    // and how to give it one.
    QMessageBox box(QMessageBox::Critical, AppConfig::instance()->ApplicationName(),
                    QObject::tr("Can't support tray icon."), QMessageBox::Ok);
    box.setInformativeText(QObject::tr(
        "The program runs in the desktop's notification area (system tray). Turn on the desktop's "
        "tray extension, or add a panel with a notification area, then start the program again."));
    WriteTraceLog(1, QStringLiteral("Application::ShowNoNotificationArea"), "%ls",
                  qUtf16Printable(box.text()));
    box.exec();
}

QString Application::PreferredFontFamily()
{
    // The desktop font the program was designed with, else a CJK font that
    // covers the Korean texts where one is installed.
    const QStringList families = QFontDatabase().families();
    for (const QString& family : { QStringLiteral("맑은 고딕"), QStringLiteral("Malgun Gothic"),
                                   QStringLiteral("Noto Sans CJK KR") }) {
        if (families.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return QString();
}

QStringList Application::FallbackFontFamilies(const QString& family)
{
    // Colour emoji first, then CJK, for characters the family lacks; only
    // those installed (Debian's fonts-noto-color-emoji and fonts-noto-cjk).
    const QStringList installed = QFontDatabase().families();
    QStringList fallbacks;
    for (const QString& candidate :
         { QStringLiteral("Noto Color Emoji"), QStringLiteral("Noto Sans CJK KR") }) {
        if (candidate.compare(family, Qt::CaseInsensitive) != 0
            && installed.contains(candidate, Qt::CaseInsensitive))
            fallbacks << candidate;
    }
    return fallbacks;
}

QFont Application::ProgramFont(QFont font)
{
    const QString family = PreferredFontFamily();
    if (!family.isEmpty()) {
        font.setFamily(family);
        // Message texts and every other text in this family show emoji in
        // colour and CJK where the family has no glyph for them.
        const QStringList fallbacks = FallbackFontFamilies(family);
        if (!fallbacks.isEmpty())
            QFont::insertSubstitutions(family, fallbacks);
    }
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

bool Application::InitializeFont()
{
    const QFont font = ProgramFont(QApplication::font());
    QApplication::setFont(font);
    WriteTraceLog(1, QStringLiteral("Application::InitializeFont"), "[family:%ls]",
                  qUtf16Printable(font.family()));
    return true;
}

bool Application::ConfigureServers()
{
    AppConfig* config = AppConfig::instance();
    if (editionChecks().onPremiseServers && !editionChecks().onPremiseServers(config->OnPremiseAddresses()))
        return false;
    // An empty suffix is contained in every text; it must not switch tunnelling on.
    const QString suffix = config->QbDomainSuffix();
    const bool tunnelling = !suffix.isEmpty() && config->Host().contains(suffix, Qt::CaseSensitive);
    const bool useSsl = config->servicePort != 300;
    auto server = [useSsl](const QString& host) {
        ServerInfo info;
        info.useSsl = useSsl;
        info.host = host;
        return info;
    };
    Zentroapi::SetServers(tunnelling, server(config->AuthServer()), server(config->EdgeServer()),
                          server(config->EventServer()), server(config->FileServer()),
                          server(config->ProxyServer()));
    WriteTraceLog(1, QStringLiteral("Application::ConfigureServers"), "[tunnelling:%d, ssl:%d]",
                  int(tunnelling), int(useSsl));
    return true;
}

bool Application::CheckForUpdate()
{
    // Switched off, the check could only end with Rejected: start goes on
    // without building, showing or waiting for the dialog.
    if (!AppConfig::instance()->useAutoUpdate) {
        WriteTraceLog(1, QStringLiteral("Application::CheckForUpdate"), "[autoUpdate:0, result:0]");
        return false;
    }
    VorUpdater* updater = new VorUpdater;
    QEventLoop loop;
    const QMetaObject::Connection finished = connect(updater, &QDialog::finished, &loop, &QEventLoop::quit);
    updater->StartUpdateCheck(true);
    loop.exec();
    disconnect(finished);
    const int result = updater->result();
    updater->close();
    delete updater;
    WriteTraceLog(1, QStringLiteral("Application::CheckForUpdate"), "[autoUpdate:%d, result:%d]",
                  int(AppConfig::instance()->useAutoUpdate), result);
    return result == QDialog::Accepted;
}

bool Application::CheckCustomerEdition()
{
    if (AppConfig::instance()->customType == 3)
        return !editionChecks().usageAgreement || editionChecks().usageAgreement();
    return true;
}

void Application::SetEditionChecks(const EditionChecks& checks)
{
    editionChecks() = checks;
}
