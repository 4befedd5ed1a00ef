// The readers of the storage drive calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/storage_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_storage),
    ZENTRO_FUZZ_CALL(get_storage_files),
    ZENTRO_FUZZ_CALL(get_storage_file),
    ZENTRO_FUZZ_CALL(get_storage_stash),
    ZENTRO_FUZZ_CALL(post_storage_files),
    ZENTRO_FUZZ_CALL(post_storage_folder),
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
