// The readers of the password calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/server_records.h"
#include "api/records/signin_records.h"

namespace {

// Byte 27 picks entry 7 of the 10, put_enterprise_user_password. PasswordPolicy is instantiated
// once for each of the two password writes, because the refusal reader must take the same record
// type as the call it is paired with.
const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(post_user_password_reset_req),
    ZENTRO_FUZZ_CALL(post_user_password_simple_reset_req),
    ZENTRO_FUZZ_CALL(get_password_proxy_otp),
    ZENTRO_FUZZ_CALL(get_password_proxy_otp_account),
    ZENTRO_FUZZ_CALL(get_enterprise_organogram),
    ZENTRO_FUZZ_CALL(get_enterprise_password_simple),
    ZENTRO_FUZZ_CALL(delete_enterprise_password_simple),
    ZENTRO_FUZZ_REFUSED(put_enterprise_user_password,
                        &RefusalReaders::PasswordPolicy<put_enterprise_user_password_Ret>),
    ZENTRO_FUZZ_REFUSED(post_enterprise_password,
                        &RefusalReaders::PasswordPolicy<post_enterprise_password_Ret>),
    ZENTRO_FUZZ_CALL(get_enterprise_user_expires),
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Each input builds its own reply and records, so the readers are handed nothing filled by an
    // earlier input.
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
