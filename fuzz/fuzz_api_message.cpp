// The answer to a sent chat message, read by its own parser, which also
// drives the send queue; the second byte gives the reply's status and
// headers as for the other reply targets.
#include "FuzzKit.h"
#include "api/ApiReply.h"
#include "api/records/chat_records.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const FuzzReplyInput input = SplitReplyInput(data, size);
    static Zentroapi* client = new Zentroapi;
    FuzzReply reply(input.body, input.status, input.json, input.date);
    ApiReply companion(nullptr, ApiReply::RequestTimeout());
    companion.record = new post_message_Ret;
    companion.accepted = { 200 };
    companion.retry = false;
    Zentroapi::post_message_finished(client, &reply, &companion);
    return 0;
}
