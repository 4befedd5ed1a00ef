// The readers of the user settings, calendar, presence and picture calls on
// fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/user_presence_records.h"
#include "api/records/user_settings_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(put_user_alert),
    ZENTRO_FUZZ_CALL(post_user_remind),
    ZENTRO_FUZZ_CALL(get_user_alert),
    ZENTRO_FUZZ_CALL(get_user_bookmark),
    ZENTRO_FUZZ_CALL(put_user_bookmark),
    ZENTRO_FUZZ_CALL(get_user_direct_urls),
    ZENTRO_FUZZ_CALL(put_user_direct_urls),
    ZENTRO_FUZZ_CALL(get_user_remind),
    ZENTRO_FUZZ_CALL(get_user_schedule),
    ZENTRO_FUZZ_CALL(get_user_pcstatus_team),
    ZENTRO_FUZZ_CALL(put_user_pcstatus),
    ZENTRO_FUZZ_CALL(get_thumb_profile),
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
