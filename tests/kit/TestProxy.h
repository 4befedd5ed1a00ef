#pragma once

// A forward proxy on 127.0.0.1 for the tests, as a desktop's proxy is met
// through http_proxy and https_proxy: a CONNECT request opens a tunnel to
// its target (HTTPS), any other request names its target in absolute form
// (HTTP) and the connection is piped to that target as it stands, the
// request head included, so that the test service sees every request that
// came through (TestRequest::absoluteForm, or a peer port the proxy opened).
// What each connection asked for is recorded. Refusing, it forwards
// nothing: each request is answered 502 and closed once recorded (the
// guard against requests to outside hosts, OutsideRequestGuard.h).

#include <QList>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTcpServer>

#include <functional>

class QThread;

class TestProxy : public QObject
{
    Q_OBJECT
public:
    enum class Mode { Forward, Refuse };
    // Told each request's first line as it is recorded, on the proxy's thread.
    using Asked = std::function<void(const QString& line)>;

    explicit TestProxy(Mode mode = Mode::Forward, Asked asked = {}, QObject* parent = nullptr);
    ~TestProxy() override;

    // Runs on a thread of its own, so a client on the test's thread that
    // waits in a nested loop is served all the same.
    bool start();
    quint16 port() const { return port_; }
    // "http://127.0.0.1:<port>", as the environment names a proxy.
    QString address() const;

    // Each connection's first line ("CONNECT 127.0.0.1:443 HTTP/1.1", "GET
    // http://127.0.0.1:80/path HTTP/1.1"), in order.
    QStringList asked() const;
    // The local ports of the connections the proxy opened to the targets.
    QSet<quint16> upstreamPorts() const;
    void clear();

private:
    void onConnection();

    const Mode mode_;
    const Asked onAsked_;
    QThread* thread_ = nullptr;
    QObject* home_ = nullptr; // on the thread; the server and its connections are below it
    QTcpServer* server_ = nullptr;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    QStringList asked_;
    QSet<quint16> upstream_;
};
