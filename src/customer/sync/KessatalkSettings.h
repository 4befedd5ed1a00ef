#pragma once

#include <QString>

// Where the Kessatalk edition finds the customer's servers, and the limits
// of its waits. The deployment fills it (FromConfig); a test points it at
// its own servers and shortens the limits.
struct KessatalkSettings
{
    QString endpoint; // the directory web service, "https://host[:port]/service/zentro.asmx"
    QString caFile; // the authorities its certificate is checked against; empty: the system's
    QString callBase; // the click-to-call service, "scheme://host[:port]"
    QString statusHost; // the hotline status server, "host[:port]" (port 8080 when none)
    int soapTimeoutSec = 60; // receive, send, connect and accept limits of a directory call
    int callTimeoutMs = 30000; // the click-to-call request

    // The values of the build's deployment (AppConfig).
    static KessatalkSettings FromConfig();
};
