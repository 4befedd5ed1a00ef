#include "login/OnPremiseCheck.h"

#include "app/AppConfig.h"
#include "common/TraceLog.h"
#include "login/LoadingSplash.h"

#include <QSslCertificate>
#include <QSslConfiguration>

namespace {

bool isQbEdition()
{
    const AppConfig* config = AppConfig::instance();
    return config && config->customType == 4;
}

} // namespace

namespace {

// The customer's own authority, when the build names one, is trusted for
// every TLS connection beside the system's: the on-premise servers carry
// certificates it issued.
void TrustOnPremiseAuthority(const QString& file)
{
    if (file.isEmpty())
        return;
    const QList<QSslCertificate> added = QSslCertificate::fromPath(file, QSsl::Pem);
    WriteTraceLog(1, QStringLiteral("TrustOnPremiseAuthority"), "[certificates:%d]", int(added.size()));
    if (added.isEmpty())
        return;
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    QList<QSslCertificate> cas = config.caCertificates();
    // A list set here ends the loading of the system's on demand: it is
    // taken along.
    if (cas.isEmpty())
        cas = QSslConfiguration::systemCaCertificates();
    for (const QSslCertificate& ca : added) {
        if (!cas.contains(ca))
            cas << ca;
    }
    config.setCaCertificates(cas);
    QSslConfiguration::setDefaultConfiguration(config);
}

} // namespace

bool CheckOnPremiseServers(const QList<ServerAddress>& addresses)
{
    if (!isQbEdition() || addresses.isEmpty())
        return true;
    TrustOnPremiseAuthority(AppConfig::instance()->QbCaFile());
    QVector<QPair<QString, quint16>> list;
    for (const ServerAddress& a : addresses)
        list.append(qMakePair(a.host, a.port));
    const bool connected = CheckConnectAddress(list);
    WriteTraceLog(1, QStringLiteral("CheckOnPremiseServers"), "[addresses:%d, connected:%d]",
                  int(addresses.size()), int(connected));
    return connected;
}

bool CheckConnectAddress(const QVector<QPair<QString, quint16>>& addresses)
{
    if (!isQbEdition() || addresses.isEmpty())
        return true;
    LoadingSplash* splash = LoadingSplash::instance();
    splash->SetAddressList(addresses);
    if (!splash->CheckConnectAddress())
        splash->ShowAndWait();
    return splash->isConnected_;
}
