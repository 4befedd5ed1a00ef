#include "app/AppConfig.h"

#include "DeploymentConfig.h"
#include "app/CustomData.h"
#include "app/HCustomBtnController_base.h"
#include "common/ConfigValues.h"
#include "common/TraceLog.h"

#include <QUrl>

namespace {
AppConfig* currentConfig = nullptr;

// A key of the build, rebuilt from its masked bytes on each use.
template<int N> QByteArray unmasked(const unsigned char (&masked)[N], int mask)
{
    QByteArray bytes;
    bytes.reserve(N);
    for (int i = 0; i < N; ++i)
        bytes.append(char(masked[i] ^ ((mask + i * 37) & 0xff)));
    return bytes;
}
} // namespace

QString AppConfig::ImageFolderOf(int edition)
{
    switch (edition) {
    case 1:
        return QStringLiteral("customer/rosbi/");
    case 3:
        return QStringLiteral("customer/tarvotalk/");
    case 4:
        return QStringLiteral("customer/qbmessenger/");
    case 6:
        return QStringLiteral("customer/morvtalk/");
    default:
        return QString();
    }
}

AppConfig::AppConfig(QObject* parent) : QObject(parent)
{
    if (currentConfig && currentConfig != this)
        delete currentConfig;
    currentConfig = this;
    SetConfigValues(&applicationName_, &customType);

    organizationName_ = QStringLiteral("Qelmoor");
    applicationName_ = QStringLiteral("Zentro_qel");
    ipcKey_ = QStringLiteral("{7A2F1C91-BC3A-4A1F-A6C7-1CF2F6E3A4B9}");
    servicePort = quint16(ZENTRO_PORT);
    host_ = QStringLiteral(ZENTRO_AUTH_HOST);
    authServer_ = QStringLiteral(ZENTRO_AUTH_HOST);
    edgeServer_ = QStringLiteral(ZENTRO_API_HOST);
    eventServer_ = QStringLiteral(ZENTRO_EVENT_HOST);
    fileServer_ = QStringLiteral(ZENTRO_FILE_HOST);
    imagesServer_ = QStringLiteral(ZENTRO_IMAGES_HOST);
    proxyServer_ = QStringLiteral(ZENTRO_AUTH_HOST);
    clientId_ = QStringLiteral("zentro-windows");
    homePageUrl_ = QStringLiteral(ZENTRO_WEB_HOME);
    downloadPageUrl_ = homePageUrl_ + QStringLiteral("/main/download");
    webServer_ = QStringLiteral(ZENTRO_WEB_BASE);
    makeTeamPageUrl_ = webServer_ + QStringLiteral("/team/new");
    invitePageUrl_ = webServer_ + QStringLiteral("/team/invite");
    cloudWebServer_ = QStringLiteral(ZENTRO_CLOUD_URL);
    adminPageUrl_ = webServer_ + QStringLiteral("/admin");
    noticePageUrl_ = QStringLiteral(ZENTRO_NOTICE_BASE) + QStringLiteral("/notice");
    supportPageUrl_ = QStringLiteral(ZENTRO_SUPPORT_URL);
    promotionPageUrl_ = QStringLiteral(ZENTRO_PROMOTION_URL);
    enterpriseUrl_ = webServer_ + QStringLiteral("/enterprise");
    urlScheme_ = QStringLiteral("zentro:");
    qbDomainSuffix_ = QStringLiteral(ZENTRO_QB_DOMAIN_SUFFIX);

    customType = ZENTRO_EDITION;
    useBackup = ZENTRO_USE_BACKUP != 0;
    useForward = ZENTRO_USE_FORWARD != 0;
    imageFolder_ = ImageFolderOf(customType);
    // Click-to-call belongs to the editions with a telephone system.
    useClickToCall = customType == 2 || customType == 4;
    tarvoGroupwareUrl_ = QStringLiteral(ZENTRO_TARVO_GROUPWARE_URL);
    static const char* const meetings[] = ZENTRO_QB_MEETING_URLS;
    for (const char* address : meetings)
        qbMeetingUrls_ << QString::fromUtf8(address);
    static const char* const servers[] = ZENTRO_QB_ON_PREMISE_SERVERS;
    QStringList serverTexts;
    for (const char* server : servers) {
        if (server)
            serverTexts << QString::fromUtf8(server);
    }
    onPremiseAddresses_ = ParseServerAddresses(serverTexts);
    qbCaFile_ = QStringLiteral(ZENTRO_QB_CA_FILE);
    morvServer_ = QStringLiteral(ZENTRO_MORV_SERVER);
    kessatalkEndpoint_ = QStringLiteral(ZENTRO_KESSATALK_ENDPOINT);
    kessatalkCaFile_ = QStringLiteral(ZENTRO_KESSATALK_CA_FILE);
    kessatalkNamespace_ = QStringLiteral(ZENTRO_KESSATALK_NAMESPACE);
    kessatalkStatusHost_ = QStringLiteral(ZENTRO_KESSATALK_STATUS_HOST);
    kessatalkCallBase_ = QStringLiteral(ZENTRO_KESSATALK_CALL_BASE);

    AddTraceSecret(ClientSecret());
    AddTraceSecret(RosbiLinkKey());
    AddTraceSecret(MorvGatePassphrase());
}

QStringList AppConfig::ServiceHosts() const
{
    QStringList hosts;
    const auto add = [&hosts](const QString& host) {
        const QString name = host.toLower();
        if (!name.isEmpty() && !hosts.contains(name))
            hosts << name;
    };
    // Servers are "host[:port][/prefix]", pages whole addresses.
    for (const QString& server :
         { host_, authServer_, edgeServer_, eventServer_, fileServer_, imagesServer_, proxyServer_ })
        add(QUrl(QStringLiteral("http://") + server).host());
    for (const QString& page :
         { homePageUrl_, downloadPageUrl_, webServer_, makeTeamPageUrl_, invitePageUrl_, cloudWebServer_,
           adminPageUrl_, noticePageUrl_, supportPageUrl_, enterpriseUrl_, setupUrl_ })
        add(QUrl(page).host());
    return hosts;
}

void AppConfig::SetButtonController(HCustomBtnController_base* controller)
{
    if (controller == buttonController_)
        return;
    delete buttonController_;
    buttonController_ = controller;
}

void AppConfig::SetCustomData(::CustomData* data)
{
    if (data == customData_)
        return;
    delete customData_;
    customData_ = data;
}

AppConfig::~AppConfig()
{
    delete buttonController_;
    delete customData_;
    if (currentConfig == this) {
        currentConfig = nullptr;
        SetConfigValues(nullptr, nullptr);
    }
}

AppConfig* AppConfig::instance()
{
    return currentConfig;
}

QString AppConfig::ClientSecret() const
{
    // Rebuilt from masked bytes on each use rather than kept as one string.
    static const unsigned char masked[] = ZENTRO_CLIENT_SECRET_BYTES;
    return QString::fromLatin1(unmasked(masked, ZENTRO_CLIENT_SECRET_MASK).toHex());
}

QString AppConfig::RosbiLinkKey() const
{
    static const unsigned char masked[] = ZENTRO_ROSBI_LINK_KEY_BYTES;
    return QString::fromLatin1(unmasked(masked, ZENTRO_CLIENT_SECRET_MASK));
}

QString AppConfig::MorvGatePassphrase() const
{
    static const unsigned char masked[] = ZENTRO_MORV_GATE_PASSPHRASE_BYTES;
    return QString::fromLatin1(unmasked(masked, ZENTRO_CLIENT_SECRET_MASK));
}

void AppConfig::SetOnPremiseAddresses(const QString& host, quint16 port)
{
    if (customType != 4)
        return;
    host_ = host;
    servicePort = port;
    const QString base = QStringLiteral("%1:%2").arg(host).arg(port);
    authServer_ = base + QStringLiteral("/auth");
    edgeServer_ = base + QStringLiteral("/edge");
    eventServer_ = base + QStringLiteral("/ev");
    fileServer_ = base + QStringLiteral("/file");
    proxyServer_ = base + QStringLiteral("/proxy");
    imagesServer_ = base + QStringLiteral("/images");
    const QString home = QStringLiteral("https://%1:%2/home/").arg(host).arg(port);
    enterpriseUrl_ = home + QStringLiteral("enterprise");
    versionInfoAddress = home + QStringLiteral("app/VersionInfo.dat");
    setupUrl_ = home + QStringLiteral("app/QBMessengerSetup.exe");
    noticePageUrl_ = home + QStringLiteral("notice");
}

QList<ServerAddress> AppConfig::ParseServerAddresses(const QStringList& texts)
{
    QList<ServerAddress> addresses;
    for (const QString& text : texts) {
        const int colon = text.lastIndexOf(QLatin1Char(':'));
        const QString host = text.left(colon).trimmed();
        bool ok = false;
        const uint port = colon > 0 ? text.mid(colon + 1).toUInt(&ok) : 0;
        if (!ok || host.isEmpty() || port == 0 || port > 65535) {
            WriteTraceLog(1, QStringLiteral("AppConfig::ParseServerAddresses"), "left out [%ls]",
                          qUtf16Printable(text));
            continue;
        }
        ServerAddress address;
        address.host = host;
        address.port = quint16(port);
        addresses << address;
    }
    return addresses;
}

QString AppConfig::VersionInfoUrl(const QString& host, quint16 port) const
{
    if (customType == 4)
        return QStringLiteral("https://%1:%2/home/app/VersionInfo.dat").arg(host).arg(port);
    return versionInfoAddress;
}
