// The "extras" of a chat message: the first byte picks the whole message or
// one of the two versions on its own.

#include "FuzzKit.h"
#include "api/records/chat_records.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    extras_info extras;
    switch (data[0] % 3) {
    case 0:
        Zentroapi::ParseMessageExtras(object, &extras);
        break;
    case 1:
        Zentroapi::ParseMessageExtraV1(object, &extras);
        break;
    default:
        Zentroapi::ParseMessageExtraV2(object, &extras);
        break;
    }
    return 0;
}
