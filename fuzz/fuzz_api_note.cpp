// The readers of the note, vote and system notice calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/note_records.h"
#include "api/records/notice_records.h"
#include "api/records/vote_records.h"

namespace {

// Byte 18 picks entry 4 of the 14, post_note. Its refusal reader runs whatever the status byte
// says, on a separate record, and the normal reader then starts from a fresh one. New entries at
// the end still change the remainder for stored inputs.
const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_notes),
    ZENTRO_FUZZ_CALL(get_note),
    ZENTRO_FUZZ_CALL(get_note_search),
    ZENTRO_FUZZ_CALL(get_note_summary),
    ZENTRO_FUZZ_REFUSED(post_note, &RefusalReaders::Note),
    ZENTRO_FUZZ_CALL(post_note_retrieve),
    ZENTRO_FUZZ_CALL(get_vote_box),
    ZENTRO_FUZZ_CALL(get_vote),
    ZENTRO_FUZZ_CALL(post_vote_item),
    ZENTRO_FUZZ_CALL(post_vote_user_pick),
    ZENTRO_FUZZ_CALL(get_system_notices),
    ZENTRO_FUZZ_CALL(get_system_notice_news),
    ZENTRO_FUZZ_CALL(get_system_notice_search),
    ZENTRO_FUZZ_CALL(get_system_notice_summary),
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The application must exist before the first reply is built, as FuzzReply is a QObject.
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
