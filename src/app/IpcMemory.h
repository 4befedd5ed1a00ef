#pragma once

#include <QByteArray>
#include <QObject>
#include <QSharedMemory>
#include <QString>

// One 1 MiB block of shared memory between copies of the program. Its start
// holds one byte array as a Qt 5.4 data stream writes it (32-bit big-endian
// count, then the bytes); the rest is never read.
class IpcMemory : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBlockSize = 1048576;

    explicit IpcMemory(QObject* parent = nullptr);
    ~IpcMemory() override; // detaches

    void SetKey(const QString& key);
    QString Key() const;
    // Creates the block or attaches to an existing one and copies the data
    // in (cut at the block's size). False for empty data.
    bool Write(const QByteArray& data);
    // Attaches when needed (and stays attached); false when the block is
    // missing or holds no readable array.
    bool Read(QByteArray& data);
    // Attaches to the block, creating an empty one when there is none, so that
    // it lives as long as this object; the content is left as it is.
    bool Open();
    bool IsAttached() const;

private:
    QSharedMemory memory_;
};
