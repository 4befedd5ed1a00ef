#include "platform/AdapterWatch.h"

#include <QCoreApplication>
#include <QNetworkConfigurationManager>
#include <QSocketNotifier>

#include <climits>

#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

AdapterWatch* AdapterWatch::instance()
{
    static AdapterWatch* watch = new AdapterWatch(QCoreApplication::instance());
    return watch;
}

void AdapterWatch::StopQtPolling()
{
    if (!qEnvironmentVariableIsSet("QT_BEARER_POLL_TIMEOUT"))
        qputenv("QT_BEARER_POLL_TIMEOUT", QByteArray::number(INT_MAX));
}

AdapterWatch::AdapterWatch(QObject* parent) : QObject(parent) { }

AdapterWatch::~AdapterWatch()
{
    if (socket_ >= 0)
        ::close(socket_);
}

bool AdapterWatch::Start()
{
    if (socket_ >= 0)
        return true;
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    if (fd < 0)
        return false;
    sockaddr_nl address {};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return false;
    }
    socket_ = fd;
    notifier_ = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &AdapterWatch::OnReadable);
    return true;
}

void AdapterWatch::OnReadable()
{
    // A change comes as a burst of messages: all of them read, one update.
    char buffer[8192];
    bool any = false;
    for (;;) {
        const ssize_t got = ::recv(socket_, buffer, sizeof(buffer), 0);
        if (got <= 0)
            break;
        any = true;
    }
    if (any)
        Changed();
}

void AdapterWatch::Changed()
{
    // Qt's bearer classes are deprecated, but they are what the network
    // access manager reads its online state from in Qt 5.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QNetworkConfigurationManager().updateConfigurations();
    QT_WARNING_POP
    emit sig_Changed();
}

} // namespace platform
