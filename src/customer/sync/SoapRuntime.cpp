#include "customer/sync/SoapRuntime.h"

#include "common/SslLibraryInit.h"

#include <stdsoap2.h>

#include <mutex>

void SoapRuntime::Start()
{
    static std::once_flag started;
    // OpenSSL itself is started by SslLibraryInit; OpenSSL 3 locks for
    // several threads by itself.
    std::call_once(started, [] {
        SslLibraryInit::Start();
        soap_ssl_init();
    });
}
