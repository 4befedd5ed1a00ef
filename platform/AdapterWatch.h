#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// The network check of the program: it learns of every change of the
// interface table (a link or an address added, removed, going up or down)
// as the kernel reports it, over a route netlink socket, and hands it on to
// Qt's network stack. Qt's own bearer polling, which scans the adapters
// every 10 seconds and so wakes an idle program, is turned off for the
// process (StopQtPolling, before the first QNetworkAccessManager); without
// the watch, Qt would then keep the online state it found at start.
class AdapterWatch : public QObject
{
    Q_OBJECT
public:
    static AdapterWatch* instance();

    // Before the first QNetworkAccessManager: Qt's polling interval set to
    // never, unless the environment already names one (QT_BEARER_POLL_TIMEOUT).
    static void StopQtPolling();

    // Opens the netlink socket once; false when it cannot be opened, in
    // which case only Changed feeds the signal.
    bool Start();
    bool Watching() const { return socket_ >= 0; }

    // The one road every change takes (tests call it): Qt's network stack
    // reads the adapters again, and sig_Changed follows.
    void Changed();

signals:
    void sig_Changed();

private:
    explicit AdapterWatch(QObject* parent = nullptr);
    ~AdapterWatch() override;
    void OnReadable();

    int socket_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

} // namespace platform
