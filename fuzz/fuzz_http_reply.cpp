// The reader of an HTTP/1.x answer's head that every request's answer goes
// through (libcurl frames the body; this reads and checks the head), on
// fuzzed bytes cut at fuzzed places: the first byte picks the cut length.
// Whatever the bytes, the head stays within its bound, a head read whole
// has a final status and framing it can stand by, and an answer that ended
// in an error says why.

#include "FuzzKit.h"
#include "api/HttpHeadReader.h"

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const qint64 step = 1 + data[0] % 64;
    const char* bytes = reinterpret_cast<const char*>(data + 1);
    const qint64 total = qint64(size) - 1;

    HttpHeadReader reader;
    HttpHeadReader::State state = reader.state();
    for (qint64 at = 0; at < total && state == HttpHeadReader::Head; at += step)
        state = reader.Feed(bytes + at, qMin(step, total - at));

    if (state == HttpHeadReader::Failed && reader.ErrorText().isEmpty())
        fail("failed without a reason");
    if (reader.HeadDone()) {
        if (reader.Status() < 200 || reader.Status() > 999)
            fail("a final head with an interim or out-of-range status");
        if (reader.ContentLength() < -1 || (!reader.HasBody() && reader.ContentLength() != -1))
            fail("a length the head cannot stand by");
    }
    qint64 headBytes = reader.Reason().size();
    for (const auto& h : reader.Headers())
        headBytes += h.first.size() + h.second.size();
    if (headBytes > HttpHeadReader::kMaxHeadBytes)
        fail("the head grew past its bound");
    return 0;
}
