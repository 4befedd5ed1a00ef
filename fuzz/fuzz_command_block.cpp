// The command block another copy leaves in shared memory, and the command
// URL read from it. With an even first byte the rest is the block's raw
// start as another process may have written it; with an odd one it is a
// command written the way a second copy writes it.

#include "FuzzKit.h"
#include "app/Application.h"
#include "app/IpcMemory.h"

#include <QSharedMemory>
#include <cstring>

namespace {

QString blockKey()
{
    return QStringLiteral("zentro-fuzz-block-%1").arg(QCoreApplication::applicationPid());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static IpcMemory* block = [] {
        auto* memory = new IpcMemory;
        memory->SetKey(blockKey());
        memory->Open();
        return memory;
    }();
    static QSharedMemory* raw = [] {
        auto* memory = new QSharedMemory(blockKey());
        memory->attach();
        return memory;
    }();
    if (!raw->isAttached())
        return 0;
    // What the last input wrote is cleared, not the whole block each time.
    static size_t used = size_t(raw->size());
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), int(size - 1));
    raw->lock();
    std::memset(raw->data(), 0, qMin(used, size_t(raw->size())));
    raw->unlock();
    if (data[0] % 2 == 0) {
        raw->lock();
        used = qMin(size_t(rest.size()), size_t(raw->size()));
        std::memcpy(raw->data(), rest.constData(), used);
        raw->unlock();
    } else {
        block->Write(rest);
        used = size_t(rest.size()) + 4;
    }
    QByteArray text;
    if (!block->Read(text))
        return 0;
    qint64 team = 0;
    QString account;
    Application::ParseCommandText(text, team, account);
    return 0;
}
