// The service's count of new notices, as the header's Notices badge reads
// it: any bytes give -1 or a count from 0 to the largest int.

#include "FuzzKit.h"
#include "notify/NoticeText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    if (ReadNoticeNewCount(body) < -1)
        std::abort();
    return 0;
}
