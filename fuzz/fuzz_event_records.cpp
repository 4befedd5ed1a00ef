// The long poll's answer: its "events" array made into event records, by the
// object path and by the scan of the bytes the poll uses.

#include "FuzzKit.h"
#include "api/JsonValues.h"
#include "api/records/event_records.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char*>(data), int(size));
    // As the poll did: the body's object, then its events.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    get_events_Ret record;
    record.ParseEvents(ReadArray(object, "events"));
    // As the poll does: one pass over the bytes. Their records are compared
    // by tst_eventrecords; here neither may crash or leak.
    get_events_Ret scanned;
    scanned.ScanReply(body);
    return 0;
}
