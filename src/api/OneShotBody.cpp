/*
 * Serves a byte array front to back as a read-only sequential device, with offset_ marking what
 * has been handed out.
 */
#include "api/OneShotBody.h"

#include <cstring>

OneShotBody::OneShotBody(const QByteArray& data, QObject* parent) : QIODevice(parent), data_(data)
{
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const
{
    // The base adds what it has buffered but not yet delivered.
    return (data_.size() - offset_) + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char* out, qint64 max)
{
    const qint64 n = qMin(max, qint64(data_.size()) - offset_);
    if (n <= 0)
        return -1;
    std::memcpy(out, data_.constData() + offset_, size_t(n));
    offset_ += n;
    return n;
}
