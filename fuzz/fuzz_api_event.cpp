// The readers of the event calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/event_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_event_base),
    ZENTRO_FUZZ_CALL(put_events),
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
