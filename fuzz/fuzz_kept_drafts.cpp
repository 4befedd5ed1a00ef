// The file of the editors kept over a sign-out, as the next sign-in reads
// it: any bytes give at most the bounded number of well-formed entries, each
// of a short kind and a bounded list of texts.

#include "FuzzKit.h"
#include "widgets/KeptDrafts.h"

#include <QJsonArray>
#include <QJsonObject>

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QString error;
    const QJsonArray drafts = KeptDrafts::Parse(bytes, &error);
    if (drafts.size() > KeptDrafts::kMaxEntries)
        std::abort();
    for (const QJsonValue& value : drafts) {
        const QJsonObject entry = value.toObject();
        const QString kind = entry.value(QStringLiteral("kind")).toString();
        if (kind.isEmpty() || kind.size() > 64)
            std::abort();
        if (entry.value(QStringLiteral("texts")).toArray().size() > KeptDrafts::kMaxTexts)
            std::abort();
    }
    // What was read writes out and reads back the same.
    if (KeptDrafts::Parse(KeptDrafts::Serialise(drafts), nullptr) != drafts)
        std::abort();
    return 0;
}
