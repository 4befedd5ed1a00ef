// The one local-name function, on any outside name: what it gives back is
// a single name that stays in the folder it is joined to, short enough for
// the disk, and stays as it is when made again. The input is the name as
// UTF-8 (invalid sequences read as Qt reads them), or with a first byte of
// 0xff, as raw UTF-16 code units (lone surrogates included).

#include "FuzzKit.h"
#include "common/LocalFileName.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QString& name, const QString& local)
{
    std::fprintf(stderr, "%s: [%s] -> [%s]\n", what, name.toUtf8().toHex().constData(),
                 local.toUtf8().toHex().constData());
    std::abort();
}

QString nameOf(const uint8_t* data, size_t size)
{
    if (size > 0 && data[0] == 0xff) {
        QString units;
        for (size_t i = 1; i + 1 < size; i += 2)
            units += QChar(ushort(data[i] | (data[i + 1] << 8)));
        return units;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString name = nameOf(data, size);
    const QString local = LocalFileName(name);
    if (local.isEmpty() || local == QLatin1String(".") || local == QLatin1String(".."))
        fail("no name", name, local);
    for (const QChar c : local) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            fail("separator or control character", name, local);
    }
    const QChar first = local.front();
    const QChar last = local.back();
    if (first == QLatin1Char('.') || first == QLatin1Char(' ') || last == QLatin1Char('.')
        || last == QLatin1Char(' '))
        fail("dot or space at an end", name, local);
    const QByteArray bytes = local.toUtf8();
    if (bytes.size() > kMaxLocalFileNameBytes)
        fail("longer than the disk takes", name, local);
    // Every character whole: no half of a surrogate pair alone.
    for (int i = 0; i < local.size(); ++i) {
        const QChar c = local.at(i);
        if (c.isHighSurrogate() && i + 1 < local.size() && local.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            fail("half a character", name, local);
    }
    // Joined to a folder it names a file right in that folder.
    const QString folder = QStringLiteral("/srv/downloads");
    const QString joined = folder + QLatin1Char('/') + local;
    if (QDir::cleanPath(joined) != joined || QFileInfo(joined).absolutePath() != folder)
        fail("leaves its folder", name, local);
    if (LocalFileName(local) != local)
        fail("changed when made again", name, local);
    return 0;
}
