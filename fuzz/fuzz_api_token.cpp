// The readers of the token calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/event_records.h"
#include "api/records/signin_records.h"

namespace {

// The three entries with a refusal reader name it for their own reply type, so the template
// argument must match the call. Reordering entries changes which call a saved input reaches.
const CallRunner kCalls[] = {
    ZENTRO_FUZZ_REFUSED(post_token_password, &RefusalReaders::SignIn<post_token_password_Ret>),
    ZENTRO_FUZZ_CALL(post_token_otp),
    ZENTRO_FUZZ_REFUSED(post_token_sso, &RefusalReaders::SignIn<post_token_sso_Ret>),
    ZENTRO_FUZZ_REFUSED(post_token_refresh, &RefusalReaders::PolicyAccount<post_token_refresh_Ret>),
    ZENTRO_FUZZ_CALL(post_token_validation),
    ZENTRO_FUZZ_CALL(get_token),
    ZENTRO_FUZZ_CALL(get_sso_token),
};

} // namespace

// libFuzzer runs this once, before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The count comes from the table itself, so an added entry needs no change here.
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
