// The readers of the department calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/search_records.h"
#include "api/records/team_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_team_child),
    ZENTRO_FUZZ_CALL(post_team_child_department),
    ZENTRO_FUZZ_CALL(get_team_jobtitle),
    ZENTRO_FUZZ_CALL(get_team_position),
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
