#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class CustomData;
class HCustomBtnController_base;

// One external tool listed in the header's tools menu.
struct ToolLauncher
{
    QString name;
    QString program;
    QString arguments;
};

// An on-premise server address probed by one edition at start.
struct ServerAddress
{
    QString host;
    quint16 port = 0;
};

// The bases the web addresses are built on: the build's deployment values,
// or another service's (a test's).
struct WebBases
{
    QString home; // the web site's home page
    QString web; // the web links: sign-in pages, teams, administration
    QString cloud; // the cloud drive
    QString notice; // the notices page
    QString support;
    QString promotion;
    QString tarvoGroupware;
    QStringList qbMeetings;
    QString morvServer;
};

// One web page that a button, link or menu entry of the program opens.
struct PageAddress
{
    QString name;
    QString url;
};

// The program's built-in constants. Created once by Application; every part
// of the program reads it through instance(). Host names, web addresses and
// the client secret come from the deployment values of the build.
class AppConfig : public QObject
{
    Q_OBJECT
public:
    explicit AppConfig(QObject* parent = nullptr);
    ~AppConfig() override;

    // Null until the first one is created; a new one replaces the old.
    static AppConfig* instance();

    QString OrganizationName() const { return organizationName_; }
    QString ApplicationName() const { return applicationName_; }
    QString IpcKey() const { return ipcKey_; }
    QString AnalyticsTrackingId() const { return analyticsTrackingId_; }
    QString Host() const { return host_; }
    QString AuthServer() const { return authServer_; }
    QString EdgeServer() const { return edgeServer_; }
    QString EventServer() const { return eventServer_; }
    QString FileServer() const { return fileServer_; }
    QString ImagesServer() const { return imagesServer_; }
    void SetImagesServer(const QString& host) { imagesServer_ = host; }
    void SetHomePageUrl(const QString& address) { homePageUrl_ = address; }
    QString ProxyServer() const { return proxyServer_; }
    QString ClientId() const { return clientId_; }
    QString ClientSecret() const;
    QString UrlScheme() const { return urlScheme_; }
    QString ImageFolder() const { return imageFolder_; }
    // The folder of an edition's own pictures under the image root; empty
    // for the editions that use the standard ones.
    static QString ImageFolderOf(int edition);

    QString HomePageUrl() const { return homePageUrl_; }
    QString DownloadPageUrl() const { return downloadPageUrl_; }
    QString WebServer() const { return webServer_; }
    QString MakeTeamPageUrl() const { return makeTeamPageUrl_; }
    QString InvitePageUrl() const { return invitePageUrl_; }
    QString CloudWebServer() const { return cloudWebServer_; }
    QString AdminPageUrl() const { return adminPageUrl_; }
    QString NoticePageUrl() const { return noticePageUrl_; }
    QString SupportPageUrl() const { return supportPageUrl_; }
    // The maker's promotion page behind the news-feed guide's "Show more";
    // empty: the guide has no such link. Set by the build (and by tests).
    QString PromotionPageUrl() const { return promotionPageUrl_; }
    void SetPromotionPageUrl(const QString& url) { promotionPageUrl_ = url; }
    QString EnterpriseUrl() const { return enterpriseUrl_; }
    QString SetupUrl() const { return setupUrl_; }
    // The host names of every server and web address above, in lower case
    // and without ports: where the program's web views may go.
    QStringList ServiceHosts() const;
    // Every address above built again on other bases.
    void SetWebBases(const WebBases& bases);

    // The pages behind buttons and links, built on the addresses above; the
    // windows add the user's values as query items.
    // Empty in the editions that reset a password in a dialog of their own.
    QString PasswordResetPageUrl() const;
    QString DormantAccountPageUrl() const;
    QString PrivacyPageUrl() const;
    QString NoticeCountUrl() const;
    QString TeamInvitePageUrl(qint64 team) const;
    QString AdminTeamPageUrl() const;
    QString AdminPremiumPageUrl() const;
    // The user's drive, or one team's when the team is not 0.
    QString MyDrivePageUrl(qint64 team) const;
    QString SignOnPageUrl(const QString& token) const;
    QString FeedPageUrl(qint64 feed) const;
    // The compose page of the Tarvo edition's groupware, on the groupware's
    // server; empty without a web address of the groupware.
    QString TarvoComposePageUrl() const;
    QString MorvLoginGateUrl() const;
    // Every page the buttons, links and menu entries of this edition open,
    // with 1 for a team or a post and "token" for a sign-on token.
    QList<PageAddress> PageAddresses() const;

    // The QB edition's domain suffix; a service host containing it switches
    // method tunnelling on.
    QString QbDomainSuffix() const { return qbDomainSuffix_; }

    // The editions' own addresses and keys (each edition reads its own).
    QString TarvoGroupwareUrl() const { return tarvoGroupwareUrl_; }
    // The build gives the address; tests point it at their own.
    void SetTarvoGroupwareUrl(const QString& address) { tarvoGroupwareUrl_ = address; }
    // One sign-on page per on-premise server address, in their order.
    QStringList QbMeetingUrls() const { return qbMeetingUrls_; }
    QString MorvServer() const { return morvServer_; }
    // Set by the build (and by tests, whose conference server is local).
    void SetMorvServer(const QString& address) { morvServer_ = address; }
    QString MorvGatePassphrase() const;
    QString RosbiLinkKey() const;
    QString KessatalkEndpoint() const { return kessatalkEndpoint_; }
    QString KessatalkCaFile() const { return kessatalkCaFile_; }
    QString KessatalkNamespace() const { return kessatalkNamespace_; }
    QString KessatalkStatusHost() const { return kessatalkStatusHost_; }
    QString KessatalkCallBase() const { return kessatalkCallBase_; }

    // The QB edition's on-premise servers, from the build, in the order of
    // the meeting pages; empty in the standard configuration.
    QList<ServerAddress> OnPremiseAddresses() const { return onPremiseAddresses_; }
    void SetOnPremiseAddressList(const QList<ServerAddress>& addresses) { onPremiseAddresses_ = addresses; }
    // "host:port" texts as addresses; a text without a host or a port from
    // 1 to 65535 is left out.
    static QList<ServerAddress> ParseServerAddresses(const QStringList& texts);
    // The authority the on-premise servers' certificates are checked against
    // beside the system's; empty: the system's only.
    QString QbCaFile() const { return qbCaFile_; }
    void SetOnPremiseAddresses(const QString& host, quint16 port);
    QString VersionInfoUrl(const QString& host, quint16 port) const;

    HCustomBtnController_base* ButtonController() const { return buttonController_; }
    // The edition's side-button controller, owned from here on (null: none).
    void SetButtonController(HCustomBtnController_base* controller);
    // The edition's data object, owned from here on (null: none).
    void SetCustomData(::CustomData* data);
    ::CustomData* CustomData() const { return customData_; }
    QList<ToolLauncher> ToolLaunchers() const { return toolLaunchers_; }

    // Edition code: 0 standard; other values select a customer edition. The
    // build gives it (ZENTRO_EDITION); it never changes while the program runs.
    int customType = 0;
    bool useAnalytics = false;
    bool useAutoUpdate = false;
    QString versionInfoAddress;
    int p2pPort = 1413;
    int presenceInterval = 600000;
    int noticeInterval = 60000;
    quint16 servicePort = 443;
    int serverIndex = -1;
    int loginIdType = 0;
    bool savePassword = false;
    int defaultAutoLockTime = 0;
    bool useLockPassword = false;
    int profileMode = 0;
    // 0: a birthday has a year; 1: month and day only; 2: no birthday.
    int birthdayMode = 0;
    // The profile windows show the user-status row even while it is empty.
    bool useUserStatus = false;

    // Feature switches, true where the feature is offered.
    bool useClickToCall = false; // 1
    bool enableQuickChat = true; // 2: default of "EnableQuickChat"
    bool showJobPositionInTree = true; // 3: default of "ShowJobPositionDepartmentTree"
    bool showStatusMsgInTree = true; // 4: default of "ShowStatusMsgDepartmentTree"
    bool showDutyInTree = false; // 5: default of "ShowDutyDepartmentTree"
    bool useAbsenceInfo = false; // 6
    bool feedDetailExtraRow = false; // 7
    bool useFixedGroups = false; // 8
    bool profileStyleVariant = false; // 9
    bool useWatermark = false; // 10
    bool useCloudDrive = true; // 11
    bool useDriveSave = true; // 12
    bool useFavoritesControls = false; // 13
    bool allowFileDrop = true; // 14
    bool showBanishMembers = true; // 15
    bool useNote = true; // 16
    bool useBackup = false; // 17
    bool hideDuplicatePosition = false; // 18
    bool exitOneToOneRoom = false; // 19
    bool useDeleteForAll = false; // 20
    bool useTodo = true; // 21
    bool useSchedule = true; // 22
    bool useFeedPinEdit = false; // 23
    bool useDrmNotice = false; // 24
    bool useForward = false; // 25
    // A note's sender may take back the copies not yet read; no edition offers it yet.
    bool allowNoteRetrieve = false;
    // Group-feed settings: batch invitation is offered; the fixed-group texts
    // speak of functional units; member lists sort by id rather than by name.
    bool autoJoinEnabled = true;
    bool functionalUnitEnabled = false;
    bool orderUsersById = false;

private:
    QString organizationName_;
    QString applicationName_;
    QString ipcKey_;
    QString analyticsTrackingId_;
    QString setupUrl_;
    QString host_;
    QString authServer_;
    QString edgeServer_;
    QString eventServer_;
    QString fileServer_;
    QString imagesServer_;
    QString proxyServer_;
    QString clientId_;
    QString homePageUrl_;
    QString downloadPageUrl_;
    QString webServer_;
    QString makeTeamPageUrl_;
    QString invitePageUrl_;
    QString cloudWebServer_;
    QString adminPageUrl_;
    QString noticePageUrl_;
    QString supportPageUrl_;
    QString promotionPageUrl_;
    QString enterpriseUrl_;
    QString urlScheme_;
    QString imageFolder_;
    QString qbDomainSuffix_;
    QString tarvoGroupwareUrl_;
    QStringList qbMeetingUrls_;
    QString qbCaFile_;
    QString morvServer_;
    QString kessatalkEndpoint_;
    QString kessatalkCaFile_;
    QString kessatalkNamespace_;
    QString kessatalkStatusHost_;
    QString kessatalkCallBase_;
    QList<ServerAddress> onPremiseAddresses_;
    HCustomBtnController_base* buttonController_ = nullptr;
    ::CustomData* customData_ = nullptr;
    QList<ToolLauncher> toolLaunchers_;
};
