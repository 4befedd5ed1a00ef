// The long poll's answer: its "events" array made into event records.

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
    // As the poll does: the body's object, then its events.
    const QJsonObject object = QJsonDocument::fromJson(body).object();
    get_events_Ret record;
    record.ParseEvents(ReadArray(object, "events"));
    return 0;
}
