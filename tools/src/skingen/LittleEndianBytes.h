#pragma once

#include <QByteArray>
#include <QtEndian>

// Appends little-endian integers, as the ICO, GIF and WAV formats store them.
inline void AppendLittleEndian16(QByteArray* out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out->append(reinterpret_cast<const char*>(&le), 2);
}

inline void AppendLittleEndian32(QByteArray* out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out->append(reinterpret_cast<const char*>(&le), 4);
}
