// Bytes from the hotline status server in the reads they came in: the first
// byte cuts the rest into two reads. The records change only the lines of
// extensions the directory knows, and an unfinished record kept for the
// next read stays bounded.

#include "FuzzKit.h"
#include "customer/sync/CustomData_Kessatalk.h"

#include <cstdio>
#include <cstdlib>

namespace {

CustomData_Kessatalk* data = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    data = new CustomData_Kessatalk(KessatalkSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(bytes + 1), int(size - 1));
    const int cut = qMin(int(bytes[0]), all.size());
    int changed = data->FeedStatusBytes(all.left(cut));
    changed += data->FeedStatusBytes(all.mid(cut));
    // The directory is empty: no record names a known extension.
    if (changed != 0) {
        std::fprintf(stderr, "%d lines changed without a directory\n", changed);
        std::abort();
    }
    data->ApplyStatusText(QString::fromUtf8(all));
    return 0;
}
