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

// A page under a base address; none without the base.
QString under(const QString& base, const QString& path)
{
    return base.isEmpty() ? QString() : base + path;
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
    urlScheme_ = QStringLiteral("zentro:");
    qbDomainSuffix_ = QStringLiteral(ZENTRO_QB_DOMAIN_SUFFIX);

    customType = ZENTRO_EDITION;
    useBackup = ZENTRO_USE_BACKUP != 0;
    useForward = ZENTRO_USE_FORWARD != 0;
    imageFolder_ = ImageFolderOf(customType);
    // Click-to-call belongs to the editions with a telephone system.
    useClickToCall = customType == 2 || customType == 4;
    WebBases bases { QStringLiteral(ZENTRO_WEB_HOME),
                     QStringLiteral(ZENTRO_WEB_BASE),
                     QStringLiteral(ZENTRO_CLOUD_URL),
                     QStringLiteral(ZENTRO_NOTICE_BASE),
                     QStringLiteral(ZENTRO_SUPPORT_URL),
                     QStringLiteral(ZENTRO_PROMOTION_URL),
                     QStringLiteral(ZENTRO_TARVO_GROUPWARE_URL),
                     {},
                     QStringLiteral(ZENTRO_MORV_SERVER) };
    static const char* const meetings[] = ZENTRO_QB_MEETING_URLS;
    for (const char* address : meetings)
        bases.qbMeetings << QString::fromUtf8(address);
    SetWebBases(bases);
    static const char* const servers[] = ZENTRO_QB_ON_PREMISE_SERVERS;
    QStringList serverTexts;
    for (const char* server : servers) {
        if (server)
            serverTexts << QString::fromUtf8(server);
    }
    onPremiseAddresses_ = ParseServerAddresses(serverTexts);
    qbCaFile_ = QStringLiteral(ZENTRO_QB_CA_FILE);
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

void AppConfig::SetWebBases(const WebBases& bases)
{
    homePageUrl_ = bases.home;
    downloadPageUrl_ = homePageUrl_ + QStringLiteral("/main/download");
    webServer_ = bases.web;
    makeTeamPageUrl_ = webServer_ + QStringLiteral("/team/new");
    invitePageUrl_ = webServer_ + QStringLiteral("/team/invite");
    cloudWebServer_ = bases.cloud;
    adminPageUrl_ = webServer_ + QStringLiteral("/admin");
    noticePageUrl_ = bases.notice + QStringLiteral("/notice");
    supportPageUrl_ = bases.support;
    promotionPageUrl_ = bases.promotion;
    enterpriseUrl_ = webServer_ + QStringLiteral("/enterprise");
    tarvoGroupwareUrl_ = bases.tarvoGroupware;
    qbMeetingUrls_ = bases.qbMeetings;
    morvServer_ = bases.morvServer;
}

QString AppConfig::PasswordResetPageUrl() const
{
    if (customType == 4 || customType == 6)
        return QString();
    return under(webServer_, QStringLiteral("/signin/password"));
}

QString AppConfig::DormantAccountPageUrl() const
{
    return under(homePageUrl_, QStringLiteral("/inactive"));
}

QString AppConfig::PrivacyPageUrl() const
{
    return under(enterpriseUrl_, QStringLiteral("/privacy"));
}

QString AppConfig::NoticeCountUrl() const
{
    return under(noticePageUrl_, QStringLiteral("/new"));
}

QString AppConfig::TeamInvitePageUrl(qint64 team) const
{
    return under(invitePageUrl_, QStringLiteral("/%1").arg(team));
}

QString AppConfig::AdminTeamPageUrl() const
{
    return under(adminPageUrl_, QStringLiteral("/team"));
}

QString AppConfig::AdminPremiumPageUrl() const
{
    return under(adminPageUrl_, QStringLiteral("/premium"));
}

QString AppConfig::MyDrivePageUrl(qint64 team) const
{
    const QString mine = under(cloudWebServer_, QStringLiteral("/my"));
    return team ? under(mine, QStringLiteral("/%1").arg(team)) : mine;
}

QString AppConfig::SignOnPageUrl(const QString& token) const
{
    return under(webServer_, QStringLiteral("/sso/") + QString::fromLatin1(QUrl::toPercentEncoding(token)));
}

QString AppConfig::FeedPageUrl(qint64 feed) const
{
    return under(webServer_, QStringLiteral("/feeds/%1").arg(feed));
}

QString AppConfig::TarvoComposePageUrl() const
{
    const QUrl groupware(tarvoGroupwareUrl_.trimmed(), QUrl::StrictMode);
    const QString scheme = groupware.scheme().toLower();
    if (!groupware.isValid() || groupware.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    return groupware.toString(QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment
                              | QUrl::RemoveUserInfo)
        + QStringLiteral("/common/integration/mail/goMailWrite.hm");
}

QString AppConfig::MorvLoginGateUrl() const
{
    return under(morvServer_, QStringLiteral("/_api/login_gate.php"));
}

QList<PageAddress> AppConfig::PageAddresses() const
{
    QList<PageAddress> pages {
        { QStringLiteral("home page"), homePageUrl_ },
        { QStringLiteral("dormant account"), DormantAccountPageUrl() },
        { QStringLiteral("privacy agreement"), PrivacyPageUrl() },
        { QStringLiteral("make a team"), makeTeamPageUrl_ },
        { QStringLiteral("invite to a team"), TeamInvitePageUrl(1) },
        { QStringLiteral("team administration"), AdminTeamPageUrl() },
        { QStringLiteral("team plan"), AdminPremiumPageUrl() },
        { QStringLiteral("notices"), noticePageUrl_ },
        { QStringLiteral("new notices count"), NoticeCountUrl() },
        { QStringLiteral("support"), supportPageUrl_ },
        { QStringLiteral("my drive"), MyDrivePageUrl(0) },
        { QStringLiteral("a team's drive"), MyDrivePageUrl(1) },
        { QStringLiteral("sign-on"), SignOnPageUrl(QStringLiteral("token")) },
        { QStringLiteral("a post"), FeedPageUrl(1) },
        { QStringLiteral("promotion"), promotionPageUrl_ },
        { QStringLiteral("password reset"), PasswordResetPageUrl() },
    };
    if (customType == 3) {
        pages.append({ QStringLiteral("groupware"), tarvoGroupwareUrl_ });
        pages.append({ QStringLiteral("mail compose"), TarvoComposePageUrl() });
    }
    if (customType == 4) {
        for (const QString& meeting : qbMeetingUrls_)
            pages.append({ QStringLiteral("video meeting"), meeting });
    }
    if (customType == 6)
        pages.append({ QStringLiteral("video office"), MorvLoginGateUrl() });
    QList<PageAddress> given;
    for (const PageAddress& page : qAsConst(pages)) {
        if (!page.url.isEmpty())
            given.append(page);
    }
    return given;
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
