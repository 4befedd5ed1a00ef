#pragma once

#include "DemoRelayStore.h"

#include <QObject>

class DemoPeer;
class DemoService;
class TestRelay;
struct TestReply;

// The relay calls of peer-to-peer transfers (open a session for one
// recipient, ask who is behind a key, close it) and the customer edition's
// conference service, "POST /_api/conf_dir_enter.php", which takes no token
// (the edition points its conference address at the demo service). A child
// of the demo service. It runs the transfer relay itself (TestRelay, TLS
// with the test certificate on 127.0.0.1), which pairs the two signed-in
// sides of a key.
class DemoRelayRoutes : public QObject
{
    Q_OBJECT
public:
    explicit DemoRelayRoutes(DemoService& demo);
    void install();

    DemoRelayStore& store() { return m_relays; }
    // The relay the answers name: a side of a key pairs there with its own
    // access token.
    TestRelay& relay() { return *m_relay; }
    QString relayHostPort() const { return m_relayHostPort; }
    // The colleague's side of transfers.
    DemoPeer& peer() { return *m_peer; }
    // The colleague offers its folder now, to the account (empty: her room
    // partner): the "file-offer" act, also "POST /demo/act/p2p-offer".
    TestReply offerFiles(const QString& account);

private:
    DemoService& m_demo;
    DemoRelayStore m_relays;
    TestRelay* m_relay = nullptr;
    DemoPeer* m_peer = nullptr;
    QString m_relayHostPort;
};
