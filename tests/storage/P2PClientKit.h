#pragma once

// One client's side of a peer-to-peer transfer for the connection tests: a
// registry of its own listening on 127.0.0.1, trusting the test relay, with
// its own access token; and a hand-driven connection that speaks the
// handshake's frames.

#include "P2PTestKit.h"
#include "RefusedPort.h"
#include "TestService.h"
#include "storage/P2P_FrameCodec.h"
#include "storage/P2P_SessionWidget.h"

#include <QTcpSocket>

#include <memory>

namespace p2ptest {

// Never the address of anything here: the own address the service saw.
const QString kOwnAddress = QStringLiteral("192.0.2.1");

struct Client
{
    explicit Client(const QString& token)
    {
        registry = std::make_unique<P2P_SessionWidget>();
        registry->SetListenAddress(QHostAddress::LocalHost);
        registry->SetOwnAddress(kOwnAddress);
        registry->SetRelayCaCertificates({ TestService::caCertificate() });
        registry->SetAccessTokenSource([token] { return token; });
    }
    bool listen() { return registry->SocketListen(0); }
    int port() const { return registry->ListenPort(); }
    std::unique_ptr<P2P_SessionWidget> registry;
};

inline int closedPort()
{
    return testkit::refusedPort();
}

inline QByteArray handshakeFrame(int command, const QByteArray& data)
{
    P2P_FrameCodec codec;
    codec.SetMode(P2P_FrameCodec::mode_cipher);
    QByteArray frame;
    codec.MakeFrame(P2P_CommandBytes(command), data, frame);
    return frame;
}

} // namespace p2ptest
