// A user's "extra" object as the service sends it, read by every edition:
// the first byte picks the edition, the rest is the JSON text. The reader
// never fails; what it fills must be a limit it can keep.

#include "FuzzKit.h"
#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "customer/user_extra.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <cstdlib>

namespace {

AppConfig* config = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    config = new AppConfig;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    config->customType = data[0] % 8;
    const QJsonObject extra
        = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data + 1), int(size - 1)))
              .object();
    user_extra e;
    ParseUserExtraJson(e, extra);
    user_info user;
    ParseUserExtraFlags(user, extra);
    if (!e.loaded || (e.uploadLimit != -1 && (e.uploadLimit < 0 || e.uploadLimit % 1048576 != 0))) {
        std::fprintf(stderr, "edition %d: loaded %d, upload limit %lld\n", config->customType, int(e.loaded),
                     static_cast<long long>(e.uploadLimit));
        std::abort();
    }
    return 0;
}
