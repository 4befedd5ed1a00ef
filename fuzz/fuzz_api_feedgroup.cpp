// The readers of the group-feed, attachment list, news and relay calls on
// fuzzed replies, with the group writes' refusals; the first byte picks the call.

#include "FuzzKit.h"
#include "api/RefusalReaders.h"
#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"

namespace {

// With 26 entries, bytes 24 and 50 both pick post_feedgroup_join. The last two entries have no
// reader for an accepted answer, so just the error parsing and the refusal reader do work there.
// post_feedgroup has both, and each fills a record of its own. Invite is a template because the
// two calls that use it have different record types.
const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CALL(get_feedgroups),
    ZENTRO_FUZZ_CALL(get_feedgroup),
    ZENTRO_FUZZ_CALL(get_feedgroups_public),
    ZENTRO_FUZZ_CALL(get_feedgroups_star_tag),
    ZENTRO_FUZZ_CALL(get_feedgroups_freeze),
    ZENTRO_FUZZ_CALL(get_feedgroups_public_count),
    ZENTRO_FUZZ_CALL(get_feedgroup_base),
    ZENTRO_FUZZ_CALL(get_feedgroup_autojoin),
    ZENTRO_FUZZ_CALL(get_feedgroup_users),
    ZENTRO_FUZZ_CALL(get_feedgroups_star),
    ZENTRO_FUZZ_REFUSED(post_feedgroup, &RefusalReaders::Invite<post_feedgroup_Ret>),
    ZENTRO_FUZZ_CALL(post_feedgroup_public_join),
    ZENTRO_FUZZ_CALL(delete_feedgroup_public_join),
    ZENTRO_FUZZ_CALL(delete_feedgroup_user_prepare),
    ZENTRO_FUZZ_CALL(get_room_files),
    ZENTRO_FUZZ_CALL(get_room_files_search),
    ZENTRO_FUZZ_CALL(get_feedgroup_files),
    ZENTRO_FUZZ_CALL(get_feedgroup_files_search),
    ZENTRO_FUZZ_CALL(get_feed_files),
    ZENTRO_FUZZ_CALL(get_news),
    ZENTRO_FUZZ_CALL(get_news_team),
    ZENTRO_FUZZ_CALL(post_relay),
    ZENTRO_FUZZ_CALL(get_relay_user),
    ZENTRO_FUZZ_CALL(post_morvtalk_conf_dir_enter),
    ZENTRO_FUZZ_REFUSAL_ONLY(post_feedgroup_join, &RefusalReaders::Invite<post_feedgroup_join_Ret>),
    ZENTRO_FUZZ_REFUSAL_ONLY(put_feedgroup_autojoin, &RefusalReaders::MemberLimit),
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // Runs once before the first input; a core application is enough, since no windows are made.
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Inputs shorter than two bytes do nothing, as the call and flags bytes are both needed.
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
