// Bytes from the hotline status server in the reads they came in: the first
// byte cuts the rest into two reads. Every record taken is one whole part,
// the unfinished one kept for the next read stays bounded, and a record
// split between the reads is the record the whole text holds.

#include "FuzzKit.h"
#include "customer/sync/HotlineStatusReader.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray all(reinterpret_cast<const char*>(bytes + 1), int(size - 1));
    const int cut = qMin(int(bytes[0]), all.size());
    HotlineStatusReader reader;
    QStringList parts = reader.Feed(all.left(cut));
    parts += reader.Feed(all.mid(cut));
    if (reader.TailSize() > HotlineStatusReader::kMaxTail) {
        std::fprintf(stderr, "a tail of %d bytes kept\n", reader.TailSize());
        std::abort();
    }
    for (const QString& part : parts) {
        QString number, state;
        if (part.isEmpty() || !HotlineStatusReader::Parts(part).size()
            || (HotlineStatusReader::Split(part, &number, &state) && number + '_' + state != part)) {
            std::fprintf(stderr, "a part that is no single record\n");
            std::abort();
        }
    }
    // Without a zero byte or an oversized tail, the reads give the records
    // of the whole text up to its last separator.
    if (!all.contains('\0') && all.size() < HotlineStatusReader::kMaxTail) {
        HotlineStatusReader whole;
        if (whole.Feed(all) != parts) {
            std::fprintf(stderr, "the cut changed the records\n");
            std::abort();
        }
    }
    return 0;
}
