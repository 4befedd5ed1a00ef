// What a download's answer announces of the file, on fuzzed headers: the
// input is the Content-Range, Content-Length and Content-Encoding values
// apart by zero bytes (an empty one is absent). The length is -1 or a size;
// a Content-Range's total, when it names one, is it. A coding list of
// identity alone is none; one that begins with gzip is one.

#include "FuzzKit.h"
#include "api/AnnouncedLength.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {

// A finished answer of no body that carries the given headers.
class HeaderReply final : public QNetworkReply
{
public:
    explicit HeaderReply(const QList<QByteArray>& values)
    {
        static const char* const names[] = { "Content-Range", "Content-Length", "Content-Encoding" };
        for (int i = 0; i < 3 && i < values.size(); ++i) {
            if (!values.at(i).isEmpty())
                setRawHeader(names[i], values.at(i));
        }
        open(QIODevice::ReadOnly);
        setFinished(true);
    }
    void abort() override { }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> values
        = QByteArray(reinterpret_cast<const char*>(data), int(size)).split('\0');
    HeaderReply reply(values);
    const qint64 length = AnnouncedFileLength(&reply);
    if (length < -1) {
        std::fprintf(stderr, "a length below -1: %lld\n", length);
        std::abort();
    }
    const QByteArray range = reply.rawHeader("Content-Range").trimmed();
    bool whole = false;
    const qint64 total = range.mid(range.lastIndexOf('/') + 1).trimmed().toLongLong(&whole);
    if (range.startsWith("bytes ") && range.contains('/') && whole && total >= 0 && length != total) {
        std::fprintf(stderr, "the range's total %lld read as %lld\n", total, length);
        std::abort();
    }
    const QByteArray coding = reply.rawHeader("Content-Encoding");
    const bool coded = AnnouncesContentCoding(&reply);
    bool identityAlone = true;
    for (const QByteArray& item : coding.split(','))
        identityAlone = identityAlone && (item.trimmed().isEmpty() || item.trimmed().toLower() == "identity");
    if (identityAlone && coded) {
        std::fprintf(stderr, "identity alone read as a coding: %s\n", coding.constData());
        std::abort();
    }
    if (coding.trimmed().startsWith("gzip") && !coded) {
        std::fprintf(stderr, "gzip not read as a coding: %s\n", coding.constData());
        std::abort();
    }
    return 0;
}
