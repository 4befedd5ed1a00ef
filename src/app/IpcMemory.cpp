/*
 * Passes one byte array between processes through a shared block, with the block's own lock held
 * around the copy in Write and the parse in Read.
 */
#include "app/IpcMemory.h"

#include <QDataStream>
#include <QIODevice>
#include <cstring>

IpcMemory::IpcMemory(QObject* parent) : QObject(parent) { }

IpcMemory::~IpcMemory()
{
    if (memory_.isAttached())
        memory_.detach();
}

void IpcMemory::SetKey(const QString& key)
{
    if (memory_.isAttached())
        memory_.detach();
    memory_.setKey(key);
}

QString IpcMemory::Key() const
{
    return memory_.key();
}

bool IpcMemory::IsAttached() const
{
    return memory_.isAttached();
}

bool IpcMemory::Open()
{
    if (memory_.isAttached())
        return true;
    if (memory_.create(kBlockSize, QSharedMemory::ReadWrite))
        return true;
    // Create comes first, so AlreadyExists means that another copy made the block and attaching is
    // enough; other errors make Open fail.
    return memory_.error() == QSharedMemory::AlreadyExists && memory_.attach(QSharedMemory::ReadWrite);
}

bool IpcMemory::Write(const QByteArray& data)
{
    if (data.isEmpty())
        return false;
    if (memory_.isAttached())
        memory_.detach();
    QByteArray serialised;
    {
        QDataStream out(&serialised, QIODevice::ReadWrite);
        out.setVersion(QDataStream::Qt_5_4);
        out << data;
    }
    if (!memory_.create(kBlockSize, QSharedMemory::ReadWrite)) {
        if (memory_.error() != QSharedMemory::AlreadyExists || !memory_.attach(QSharedMemory::ReadWrite))
            return false;
    }
    memory_.lock();
    // Three bytes of data give 7 here: the 4-byte count and the bytes themselves.
    const int size = qMin(memory_.size(), serialised.size());
    std::memcpy(memory_.data(), serialised.constData(), size_t(size));
    memory_.unlock();
    return true;
}

bool IpcMemory::Read(QByteArray& data)
{
    if (!memory_.isAttached() && !memory_.attach(QSharedMemory::ReadWrite))
        return false;
    // The raw array below only points into the block, so the lock is held until the parsed bytes
    // have been copied out.
    memory_.lock();
    // The block is another process's writing: read it only within its size.
    const QByteArray raw
        = QByteArray::fromRawData(static_cast<const char*>(memory_.constData()), memory_.size());
    QDataStream in(raw);
    in.setVersion(QDataStream::Qt_5_4);
    QByteArray value;
    in >> value;
    const bool ok = in.status() == QDataStream::Ok;
    data = ok ? QByteArray(value.constData(), value.size()) : QByteArray();
    memory_.unlock();
    // A count of 0 parses without an error, so emptiness needs a test of its own.
    return ok && !data.isEmpty();
}
