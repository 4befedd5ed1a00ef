#pragma once

// The SOAP runtime's TLS tables and random seed, made once for the process
// by the first directory client or answer reader that needs them, not at
// start-up: seeding reads the system's entropy, which most sessions never
// need. The runtime would start itself lazily too, but not safely on two
// threads at once. A client derives from this before the generated proxy,
// so the tables exist before the proxy makes its context.
class SoapRuntime
{
public:
    static void Start();

protected:
    SoapRuntime() { Start(); }
};
