// The readers of the file calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/file_records.h"
#include "api/records/storage_records.h"

namespace {

// Every uploaded file's name, as a download would save it.
template<class Ret> void checkNames(const Ret& record)
{
    for (const file_info& file : record.files)
        CheckSavedFileName(file.name);
}

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_thumb_file),
    ZENTRO_FUZZ_REFUSED_CHECKED(post_files, &RefusalReaders::Upload<post_files_Ret>,
                                &checkNames<post_files_Ret>),
    ZENTRO_FUZZ_REFUSED_CHECKED(post_files_premium, &RefusalReaders::Upload<post_files_premium_Ret>,
                                &checkNames<post_files_premium_Ret>),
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
