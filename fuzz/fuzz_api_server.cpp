// The readers of the server calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/server_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_server),
    ZENTRO_FUZZ_CALL(get_edge_base),
    ZENTRO_FUZZ_CALL(get_edge_config),
    ZENTRO_FUZZ_CALL(get_status_usercount),
    ZENTRO_FUZZ_CALL(get_licenses),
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
