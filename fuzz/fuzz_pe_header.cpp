// The executable test on any file's bytes: it never reads past the end, and
// answers yes only for bytes that hold "MZ", a PE signature where 0x3C
// points and the characteristics of an executable that is no DLL.

#include "FuzzKit.h"
#include "customer/QBMessengerUtil.h"

#include <QBuffer>
#include <QtEndian>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool executable = QBMessengerUtil::IsExeImage(buffer);
    if (!executable)
        return 0;
    // The same judgement made here, every read checked against the size.
    if (size < 0x40 || data[0] != 'M' || data[1] != 'Z')
        std::abort();
    const quint64 offset = qFromLittleEndian<quint32>(data + 0x3C);
    if (offset + 24 > size || data[offset] != 'P' || data[offset + 1] != 'E' || data[offset + 2]
        || data[offset + 3])
        std::abort();
    const quint16 characteristics = qFromLittleEndian<quint16>(data + offset + 22);
    if (!(characteristics & 0x0002) || (characteristics & 0x2000))
        std::abort();
    return 0;
}
