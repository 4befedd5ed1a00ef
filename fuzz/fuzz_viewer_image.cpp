// The viewer's loading step on any downloaded bytes: the format read from
// the bytes, the header's size checked before a pixel is allocated, the
// decode, and the cache's form written in place. A picture that passes is
// never above the pixel limit and reads back from the cache as the same
// size; one that does not leaves no file behind.

#include "FuzzKit.h"
#include "common/CheckedImage.h"
#include "image/OriginalImage.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir* folder = nullptr;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, true);
    folder = new QTemporaryDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = folder->filePath(QStringLiteral("original"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            fail("cannot write the download");
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const CheckedImage stored = StoreDownloadedOriginal(path);
    if (stored.error == CheckedImage::None) {
        if (stored.image.isNull())
            fail("passed without a picture");
        if (qint64(stored.image.width()) * stored.image.height() > kMaxDecodedPixels)
            fail("decoded above the pixel limit");
        const CheckedImage again = LoadCachedOriginal(path);
        if (again.error != CheckedImage::None || again.image.size() != stored.image.size())
            fail("the cached original does not read back");
        if (again.format != stored.format)
            fail("the cache changed the format");
    } else {
        if (!stored.image.isNull())
            fail("refused but decoded");
        if (QFile::exists(path))
            fail("a refused download stayed in the cache");
    }
    QFile::remove(path);
    return 0;
}
