// The readers of the team and member calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/team_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_my_teams),
    ZENTRO_FUZZ_CALL(get_my_user),
    ZENTRO_FUZZ_CALL(get_my_user_team),
    ZENTRO_FUZZ_CALL(get_user_team),
    ZENTRO_FUZZ_CALL(get_team_all),
    ZENTRO_FUZZ_CALL(get_team_users),
    ZENTRO_FUZZ_CALL(get_team_userstatus),
    ZENTRO_FUZZ_CALL(post_team_users_summay),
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
