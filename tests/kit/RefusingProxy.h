#pragma once

// A proxy on a loopback port of the test process that forwards nothing: it
// reads what a request asks for ("GET http://host/path", "CONNECT host:443"),
// tells its owner, answers 502 and closes. Its own thread, so that it
// answers while the test's thread waits in a loop of its own.

#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

namespace testkit {

class RefusingProxy : public QThread
{
public:
    using Asked = std::function<void(const QString& request)>;

    explicit RefusingProxy(Asked asked);
    ~RefusingProxy() override;

    // Listening on 127.0.0.1; 0 when no port could be had.
    quint16 start();
    void stop();

protected:
    void run() override;

private:
    Asked asked_;
    QSemaphore ready_;
    std::atomic<quint16> port_ { 0 };
};

} // namespace testkit
