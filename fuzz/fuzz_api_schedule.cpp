// The readers of the schedule, holiday and to-do calls on fuzzed replies,
// with the to-do writes' refusals; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_schedule),
    ZENTRO_FUZZ_CALL(get_schedule_holiday),
    ZENTRO_FUZZ_CALL(get_schedule_inform),
    ZENTRO_FUZZ_CALL(get_schedule_search),
    ZENTRO_FUZZ_CALL(put_schedule),
    ZENTRO_FUZZ_CALL(get_todo_box),
    ZENTRO_FUZZ_CALL(get_todo_changelog),
    ZENTRO_FUZZ_CALL(get_todo),
    ZENTRO_FUZZ_CALL(get_todo_inform),
    ZENTRO_FUZZ_REFUSAL_ONLY(post_todo, &RefusalReaders::Todo<post_todo_Ret>),
    ZENTRO_FUZZ_REFUSAL_ONLY(put_todo, &RefusalReaders::Todo<put_todo_Ret>),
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
