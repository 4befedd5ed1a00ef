// The HTTP/1.x answer reader every call with a body now reads its answer
// through, on fuzzed bytes cut at fuzzed places: the first byte picks the
// cut length. Whatever the bytes, the head stays within its bound, the body
// handed on is no longer than the bytes fed, and an answer that ended in an
// error says why.

#include "FuzzKit.h"
#include "api/HttpReplyReader.h"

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

    HttpReplyReader reader;
    QByteArray body;
    HttpReplyReader::State state = reader.state();
    for (qint64 at = 0; at < total && state != HttpReplyReader::Done && state != HttpReplyReader::Failed;
         at += step)
        state = reader.Feed(bytes + at, qMin(step, total - at), body);
    if (state != HttpReplyReader::Done && state != HttpReplyReader::Failed)
        state = reader.Close();

    if (body.size() > total)
        fail("more body than bytes fed");
    if (reader.BodyBytes() != body.size())
        fail("the body count differs from the body handed on");
    if (state == HttpReplyReader::Failed && reader.ErrorText().isEmpty())
        fail("failed without a reason");
    if (state == HttpReplyReader::Done && !reader.HeadDone())
        fail("done without a head");
    if (reader.HeadDone() && (reader.Status() < 100 || reader.Status() > 999))
        fail("a head with a status out of range");
    qint64 headBytes = reader.Reason().size();
    for (const auto& h : reader.Headers())
        headBytes += h.first.size() + h.second.size();
    if (headBytes > HttpReplyReader::kMaxHeadBytes)
        fail("the head grew past its bound");
    return 0;
}
