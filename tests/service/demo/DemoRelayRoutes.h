#pragma once

#include "DemoRelayStore.h"

#include <QObject>

class DemoService;

// The relay calls of peer-to-peer transfers (open a session for one
// recipient, ask who is behind a key, close it) and the customer edition's
// conference service, "POST /_api/conf_dir_enter.php", which takes no token
// (the edition points its conference address at the demo service). A child
// of the demo service.
class DemoRelayRoutes : public QObject
{
    Q_OBJECT
public:
    explicit DemoRelayRoutes(DemoService& demo);
    void install();

    DemoRelayStore& store() { return m_relays; }

private:
    DemoService& m_demo;
    DemoRelayStore m_relays;
};
