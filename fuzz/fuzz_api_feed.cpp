// The readers of the feed reading and writing calls on fuzzed replies; the first byte picks the call.

#include "FuzzKit.h"
#include "api/records/feed_records.h"
#include "api/records/feed_response_records.h"

namespace {

// Every file name of the posts and replies read, as a download would save it.
void checkFiles(const QVector<file_info>& files)
{
    for (const file_info& file : files)
        CheckSavedFileName(file.name);
}
void checkFeeds(const get_feeds_Ret& record)
{
    for (const feed_info& feed : record.feeds)
        checkFiles(feed.files);
}
// Covers the post's own files as well as those of each reply under it.
void checkFeed(const get_feed_Ret& record)
{
    checkFiles(record.feedInfo.files);
    for (const reply_info& reply : record.replies)
        checkFiles(reply.files);
}
// Works for a record type with a replies list whose entries carry files; the table below names the
// instance.
template<class Ret> void checkReplies(const Ret& record)
{
    for (const reply_info& reply : record.replies)
        checkFiles(reply.files);
}

// The first byte modulo 17 is the index here, so byte 20 picks entry 3, get_feed_markup. Adding,
// removing or moving an entry changes which call a stored input reaches. The checked entries also
// pass their filled record to a file name check.
const CallRunner kCalls[] = {
    ZENTRO_FUZZ_CHECKED(get_feeds, &checkFeeds),
    ZENTRO_FUZZ_CHECKED(get_feed, &checkFeed),
    ZENTRO_FUZZ_CALL(get_feed_likes),
    ZENTRO_FUZZ_CALL(get_feed_markup),
    ZENTRO_FUZZ_CALL(get_feed_replies_count),
    ZENTRO_FUZZ_CHECKED(get_feed_replies, &checkReplies<get_feed_replies_Ret>),
    ZENTRO_FUZZ_CALL(get_feed_reply),
    ZENTRO_FUZZ_CALL(get_feed_reply_summary),
    ZENTRO_FUZZ_CALL(get_feed_replylikes),
    ZENTRO_FUZZ_CALL(get_feed_search),
    ZENTRO_FUZZ_CALL(get_feed_summary),
    ZENTRO_FUZZ_CALL(get_feeds_bookmark),
    ZENTRO_FUZZ_CALL(get_inform_feeds),
    ZENTRO_FUZZ_CALL(get_tag_feeds),
    ZENTRO_FUZZ_REFUSED(post_feed, &Zentroapi::post_feed_refused),
    ZENTRO_FUZZ_CALL(post_feed_reply),
    ZENTRO_FUZZ_CALL(put_feed_bookmark),
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // False asks for the core application, without a GUI, which these readers run under.
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The count is taken from the array, so a new entry is reached without another change.
    RunChosenCall(kCalls, int(std::size(kCalls)), data, size);
    return 0;
}
