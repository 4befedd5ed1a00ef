#pragma once

// Windows image headers written by the tests: the DOS header, its pointer at
// 0x3C, the "PE\0\0" signature and the file header's characteristics, with a
// little padding after. Enough for the executable test, nothing more.

#include <QByteArray>

namespace pefiles {

enum Kind { Executable, Dll, NotExecutable };

inline QByteArray withOffset(quint32 offset)
{
    QByteArray bytes(0x40, '\0');
    bytes[0] = 'M';
    bytes[1] = 'Z';
    for (int i = 0; i < 4; ++i)
        bytes[0x3C + i] = char((offset >> (8 * i)) & 0xff);
    return bytes;
}

inline QByteArray image(Kind kind)
{
    QByteArray bytes = withOffset(0x40);
    QByteArray pe(24 + 8, '\0');
    pe.replace(0, 4, QByteArray("PE\0\0", 4));
    quint16 characteristics = 0x0100; // 32-bit machine
    if (kind != NotExecutable)
        characteristics |= 0x0002;
    if (kind == Dll)
        characteristics |= 0x2000;
    pe[22] = char(characteristics & 0xff);
    pe[23] = char(characteristics >> 8);
    return bytes + pe;
}

} // namespace pefiles
