// A SOAP answer of the customer's directory service, read by the generated
// message readers as a call reads it: any bytes end in a code, and a data
// text only with code 0.

#include "FuzzKit.h"
#include "customer/sync/KessaTalkSoap.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QString text;
    const int code = KessaTalkSoap::ReadLiveResponse(QByteArray(reinterpret_cast<const char*>(data), int(size)), &text);
    if (code != 0 && !text.isEmpty()) {
        std::fprintf(stderr, "code %d with a data text\n", code);
        std::abort();
    }
    return 0;
}
