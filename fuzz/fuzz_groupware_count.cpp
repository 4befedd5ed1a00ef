// A count reply of the rosbi edition's groupware: "data" as a decimal text.

#include "FuzzKit.h"
#include "customer/HCustomBtnController_rosbi.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    HCustomBtnController_rosbi::ReadCount(body);
    return 0;
}
