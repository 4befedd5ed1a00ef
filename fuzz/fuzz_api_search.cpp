// The readers of the search calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/search_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_search),
    ZENTRO_FUZZ_CALL(post_search),
    ZENTRO_FUZZ_CALL(get_tag_users),
    ZENTRO_FUZZ_CALL(get_tag_team_users),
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
