// A team's whole organisation in its nested and flat forms; the first byte
// is the form the call asked for.

#include "FuzzKit.h"
#include "api/JsonValues.h"
#include "api/records/team_records.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray body(reinterpret_cast<const char*>(data + 1), int(size - 1));
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    get_team_all_Ret record;
    record.arg.version = data[0] % 4;
    record.index = ReadId(reply, "index");
    Zentroapi::ParseDepartmentList(ReadArray(reply, "department"), &record);
    Zentroapi::ParseUserList(ReadArray(reply, "users"), 0, &record);
    return 0;
}
