#pragma once

// A test touches only the services it started, all on this computer. Every
// request of the test process (the program's calls through libcurl, its web
// views and sockets through Qt) to a host named otherwise goes to a proxy
// of the guard's own, which refuses it at once, without a name lookup, as
// a host that cannot be reached would be, and says so in the test's output.
// (QtTest's output names the test function it came in.) Without it such a request (a web page or a picture of
// the program's own hosts, which a test has no reason to serve) waits on the network of the machine the tests
// run on: a lookup that fails at once on one takes seconds on another, and a session's clock, which waits for
// the client to be quiet, waits with it. Addresses written as numbers are left alone: a test names them on
// purpose (this computer's own, its network namespaces, documentation addresses nobody answers).

#include <QNetworkProxyFactory>
#include <QStringList>

namespace testkit {

class OutsideRequestGuard : public QNetworkProxyFactory
{
public:
    // Installs the guard for the whole process: the proxy variables libcurl
    // reads, and Qt's proxy factory (which then owns the guard).
    static void install();
    // Stops its proxy, before the process ends.
    static void uninstall();
    // The first lines of the requests to outside hosts so far, in order
    // ("GET http://host/path HTTP/1.1", "CONNECT host:443 HTTP/1.1").
    static QStringList asked();

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery& query) override;

private:
    explicit OutsideRequestGuard(quint16 port) : port_(port) { }

    quint16 port_;
};

} // namespace testkit
