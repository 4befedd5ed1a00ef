#include "OutsideRequestGuard.h"

#include "TestProxy.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <memory>

namespace testkit {

namespace {

std::unique_ptr<TestProxy>& proxy()
{
    static std::unique_ptr<TestProxy> p;
    return p;
}

// Each request said once: a session asks for the same picture again and again.
void tell(const QString& line)
{
    static QMutex mutex;
    static QSet<QString> told;
    QMutexLocker lock(&mutex);
    if (!told.contains(line)) {
        told.insert(line);
        qWarning("a request to a host outside this computer, refused: %s", qPrintable(line));
    }
}

// What goes past the guard's proxy: this computer, the address ranges a
// test may name on purpose, and the names reserved never to be found (a
// test of a host that is not found asks the resolver, which answers those
// at once).
const char kNoProxy[]
    = "localhost,.invalid,127.0.0.0/8,::1,10.0.0.0/8,172.16.0.0/12,192.168.0.0/16,169.254.0.0/16,"
      "192.0.2.0/24,198.51.100.0/24,203.0.113.0/24,fc00::/7,fe80::/10";

// A host named, not this computer nor one reserved never to be found.
bool isOutsideName(const QString& host)
{
    if (host.isEmpty() || host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0
        || host.endsWith(QLatin1String(".invalid"), Qt::CaseInsensitive))
        return false;
    QString bare = host;
    if (bare.startsWith(QLatin1Char('[')) && bare.endsWith(QLatin1Char(']')))
        bare = bare.mid(1, bare.size() - 2);
    return QHostAddress(bare).isNull();
}

} // namespace

void OutsideRequestGuard::install()
{
    // A test without an application has nothing that makes a request.
    if (!QCoreApplication::instance() || proxy())
        return;
    proxy() = std::make_unique<TestProxy>(TestProxy::Mode::Refuse, &tell);
    if (!proxy()->start()) {
        proxy().reset();
        qWarning("the guard against requests to outside hosts could not listen");
        return;
    }
    const QByteArray address = proxy()->address().toLatin1();
    // The lower-case names, which libcurl and Qt read first: a test that
    // names a proxy of its own sets the same ones.
    qputenv("http_proxy", address);
    qputenv("https_proxy", address);
    qputenv("no_proxy", kNoProxy);
    QNetworkProxyFactory::setApplicationProxyFactory(new OutsideRequestGuard(proxy()->port()));
}

void OutsideRequestGuard::uninstall()
{
    proxy().reset();
}

QStringList OutsideRequestGuard::asked()
{
    return proxy() ? proxy()->asked() : QStringList();
}

QList<QNetworkProxy> OutsideRequestGuard::queryProxy(const QNetworkProxyQuery& query)
{
    if (isOutsideName(query.peerHostName()))
        return { QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port_) };
    // The rest goes as the desktop's settings have it, which are the guard's
    // own proxy but where the test named one of its own.
    const QList<QNetworkProxy> system = systemProxyForQuery(query);
    if (!system.isEmpty() && system.first().port() == port_
        && system.first().hostName() == QLatin1String("127.0.0.1"))
        return { QNetworkProxy(QNetworkProxy::NoProxy) };
    return system;
}

} // namespace testkit
