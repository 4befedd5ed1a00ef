// A directory data set as the customer's web service hands it over, read
// by the sync job's SAX handlers: every row taken must carry its ID, and a
// profile read gives the last row.

#include "FuzzKit.h"
#include "customer/sync/KessatalkSoapThread.h"

#include <cstdio>
#include <cstdlib>

namespace {

KessatalkSoapThread* job = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    job = new KessatalkSoapThread(KessatalkSettings());
    job->SetUser(1, 2, QStringLiteral("kim"), QString());
    job->SetPeerUser(1, 3, QStringLiteral("lee"), QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString xml = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    job->ParseAllProfiles(xml);
    for (const custom_user_info& record : job->records()) {
        if (record.id.isEmpty() || (record.userId != 0 && record.teamId != 1)) {
            std::fprintf(stderr, "a row without its ID or with a foreign id\n");
            std::abort();
        }
    }
    job->ParseProfile(xml);
    return 0;
}
