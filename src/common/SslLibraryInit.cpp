#include "common/SslLibraryInit.h"

#include <openssl/ssl.h>

#include <atomic>
#include <mutex>

namespace {

std::once_flag startOnce;
std::atomic<int> starts { 0 };
std::atomic<bool> started { false };

} // namespace

SslLibraryInit::SslLibraryInit()
{
    Start();
}

bool SslLibraryInit::Start()
{
    std::call_once(startOnce, [] {
        ++starts;
        started = OPENSSL_init_ssl(OPENSSL_INIT_LOAD_SSL_STRINGS | OPENSSL_INIT_LOAD_CRYPTO_STRINGS, nullptr)
            == 1;
    });
    return started;
}

int SslLibraryInit::StartCount()
{
    return starts;
}

static const SslLibraryInit sslLibraryInit;
