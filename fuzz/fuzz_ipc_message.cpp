// One message of another copy on the single-instance channel, read from a
// device that holds the fuzzed bytes and nothing more.

#include "FuzzKit.h"
#include "app/IpcServer.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    int type = 0;
    IpcServer::ReadMessage(&device, 0, &type);
    return 0;
}
