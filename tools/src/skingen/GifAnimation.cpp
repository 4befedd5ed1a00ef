#include "GifAnimation.h"

#include "LittleEndianBytes.h"

#include <QFile>
#include <QHash>

namespace {

// Writes variable-width codes least significant bit first, in sub-blocks of
// at most 255 bytes.
class CodeWriter
{
public:
    explicit CodeWriter(QByteArray* out) : out_(out) { }
    void Write(int code, int width)
    {
        bits_ |= quint32(code) << count_;
        count_ += width;
        while (count_ >= 8) {
            Byte(char(bits_ & 0xff));
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    void Finish()
    {
        if (count_ > 0)
            Byte(char(bits_ & 0xff));
        bits_ = 0;
        count_ = 0;
        Flush();
        out_->append(char(0));
    }

private:
    void Byte(char b)
    {
        block_.append(b);
        if (block_.size() == 255)
            Flush();
    }
    void Flush()
    {
        if (block_.isEmpty())
            return;
        out_->append(char(block_.size()));
        out_->append(block_);
        block_.clear();
    }
    QByteArray* out_;
    QByteArray block_;
    quint32 bits_ = 0;
    int count_ = 0;
};

void lzw(const QByteArray& indices, int minCodeSize, QByteArray* out)
{
    out->append(char(minCodeSize));
    CodeWriter writer(out);
    const int clear = 1 << minCodeSize;
    int codeSize = minCodeSize + 1;
    int maxCode = clear + 1;
    QHash<quint32, int> dictionary;
    writer.Write(clear, codeSize);
    int current = quint8(indices.at(0));
    for (int i = 1; i < indices.size(); ++i) {
        const int next = quint8(indices.at(i));
        const quint32 key = (quint32(current) << 8) | quint32(next);
        const auto found = dictionary.constFind(key);
        if (found != dictionary.constEnd()) {
            current = *found;
            continue;
        }
        writer.Write(current, codeSize);
        dictionary.insert(key, ++maxCode);
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        if (maxCode == 4095) {
            writer.Write(clear, codeSize);
            dictionary.clear();
            codeSize = minCodeSize + 1;
            maxCode = clear + 1;
        }
        current = next;
    }
    writer.Write(current, codeSize);
    writer.Write(clear, codeSize);
    writer.Write(clear + 1, minCodeSize + 1);
    writer.Finish();
}

QRgb reduce(QRgb c, int dropBits)
{
    const int mask = (0xff << dropBits) & 0xff;
    return qRgb(qRed(c) & mask, qGreen(c) & mask, qBlue(c) & mask);
}

} // namespace

bool GifAnimation::Write(const QString& path, const QVector<QImage>& frames, int delayMs, QString* error)
{
    if (frames.isEmpty()) {
        *error = QStringLiteral("%1: no frames").arg(path);
        return false;
    }
    const QSize size = frames.first().size();
    QVector<QImage> rgb;
    for (const QImage& f : frames)
        rgb.append(f.convertToFormat(QImage::Format_RGB32));

    // The fewest dropped low bits that leave at most 256 colours.
    int drop = 0;
    QHash<QRgb, int> palette;
    for (; drop <= 6; ++drop) {
        palette.clear();
        for (const QImage& f : qAsConst(rgb))
            for (int y = 0; y < f.height() && palette.size() <= 256; ++y) {
                const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
                for (int x = 0; x < f.width(); ++x) {
                    const QRgb c = reduce(line[x], drop);
                    if (!palette.contains(c))
                        palette.insert(c, palette.size());
                }
            }
        if (palette.size() <= 256)
            break;
    }
    QVector<QRgb> colours(256, qRgb(0, 0, 0));
    for (auto it = palette.constBegin(); it != palette.constEnd(); ++it)
        colours[it.value()] = it.key();

    QByteArray out("GIF89a");
    AppendLittleEndian16(&out, quint16(size.width()));
    AppendLittleEndian16(&out, quint16(size.height()));
    out.append(char(0xf7)); // global table of 256 colours, 8 bits per channel
    out.append(char(0));
    out.append(char(0));
    for (QRgb c : qAsConst(colours)) {
        out.append(char(qRed(c)));
        out.append(char(qGreen(c)));
        out.append(char(qBlue(c)));
    }
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const QImage& f : qAsConst(rgb)) {
        out.append("\x21\xf9\x04\x04", 4); // graphic control: keep the frame
        AppendLittleEndian16(&out, quint16(qMax(2, delayMs / 10)));
        out.append(char(0));
        out.append(char(0));
        out.append(char(0x2c));
        AppendLittleEndian16(&out, quint16(0));
        AppendLittleEndian16(&out, quint16(0));
        AppendLittleEndian16(&out, quint16(size.width()));
        AppendLittleEndian16(&out, quint16(size.height()));
        out.append(char(0));
        QByteArray indices;
        indices.reserve(size.width() * size.height());
        for (int y = 0; y < f.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(f.constScanLine(y));
            for (int x = 0; x < f.width(); ++x)
                indices.append(char(palette.value(reduce(line[x], drop))));
        }
        lzw(indices, 8, &out);
    }
    out.append(char(0x3b));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out) != out.size()) {
        *error = QStringLiteral("%1: cannot write").arg(path);
        return false;
    }
    return true;
}
