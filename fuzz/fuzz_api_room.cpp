// The readers of the room and message reading calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/chat_records.h"

namespace {

const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_rooms),
    ZENTRO_FUZZ_CALL(get_room),
    ZENTRO_FUZZ_REFUSED(post_room, &RefusalReaders::Room<post_room_Ret>),
    ZENTRO_FUZZ_REFUSED(post_room_join, &RefusalReaders::Room<post_room_join_Ret>),
    ZENTRO_FUZZ_REFUSED(get_room_backup, &RefusalReaders::RoomBackup),
    ZENTRO_FUZZ_CALL(get_messages),
    ZENTRO_FUZZ_CALL(get_message),
    ZENTRO_FUZZ_CALL(get_messages_count),
    ZENTRO_FUZZ_CALL(get_messages_status),
    ZENTRO_FUZZ_CALL(get_message_search),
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
