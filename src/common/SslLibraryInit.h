#pragma once

// Starts OpenSSL's TLS library for the whole process before main runs, on
// the one thread there is then. OpenSSL 3 owns and frees its own state at
// exit, so nothing is cleaned up here: freeing it by hand as well freed it
// twice.
class SslLibraryInit
{
public:
    SslLibraryInit();
    SslLibraryInit(const SslLibraryInit&) = delete;
    SslLibraryInit& operator=(const SslLibraryInit&) = delete;

    // The one-time start-up; later calls, from any thread, do nothing and
    // report whether it succeeded. A TLS client that needs the library asks
    // through this.
    static bool Start();
    // How often the start-up itself ran in this process: 1 once started.
    static int StartCount();
};
