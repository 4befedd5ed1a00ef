/*
 * Draws small RGB pictures pixel by pixel and wraps them as PNG files, with only byte arrays and
 * qCompress. The drawing methods fill a buffer of scanlines, compress it and join signature,
 * header, data and end through chunk(), which in turn needs bigEndian() and crc32(). Nothing but
 * the constant checksum table outlives a call, so equal arguments give equal pictures.
 */
#include "DemoPicture.h"

#include <QtEndian>

#include <cmath>

#include <array>

namespace {

// The checksum that closes a PNG chunk: the reflected CRC-32, one table look-up per byte, started
// from all ones and inverted at the end.
quint32 crc32(const QByteArray& data)
{
    // Built by the first call and kept; C++ makes concurrent first calls wait until it is filled.
    static const auto table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xffffffffu;
    for (char byte : data)
        c = table[(c ^ uchar(byte)) & 0xff] ^ (c >> 8);
    return c ^ 0xffffffffu;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToBigEndian(value, bytes.data());
    return bytes;
}

// The length counts the data alone, while the checksum covers type and data. Empty data still
// makes a chunk of 12 bytes: length, type and checksum.
QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

// A colour of the user's own, spread round the colour wheel.
void userColour(qint64 user, uchar* rgb)
{
    // 47 shares no factor with 360, so neighbouring ids get different hues; the unsigned cast
    // keeps a negative id from giving a negative sector. User 1: hue 47, sector 0, rising 199, so
    // { 255, 199, 0 }, which the loop below tones down to 210, 177, 60.
    const int hue = int((quint64(user) * 47) % 360);
    const int sector = hue / 60;
    const int rising = (hue % 60) * 255 / 60;
    const int v[6][3] = { { 255, rising, 0 },       { 255 - rising, 255, 0 }, { 0, 255, rising },
                          { 0, 255 - rising, 255 }, { rising, 0, 255 },       { 255, 0, 255 - rising } };
    for (int i = 0; i < 3; ++i)
        rgb[i] = uchar(60 + v[sector][i] * 150 / 255); // toned down, never white
}

} // namespace

QByteArray DemoPicture::profilePng(qint64 user, int size)
{
    // A size out of range is clamped, not refused: 0 draws 16 x 16.
    size = qBound(16, size, MaxSize);
    uchar colour[3];
    userColour(user, colour);
    const uchar ground[3] = { 236, 239, 243 };

    // Scanlines, each with filter byte 0, then zlib-compressed.
    QByteArray pixels;
    pixels.reserve(size * (size * 3 + 1));
    const double headX = size / 2.0;
    const double headY = size * 0.38;
    const double headR = size * 0.19;
    for (int y = 0; y < size; ++y) {
        pixels.append('\0');
        for (int x = 0; x < size; ++x) {
            const double dx = x + 0.5 - headX;
            const double head = dx * dx + (y + 0.5 - headY) * (y + 0.5 - headY);
            // The body is an ellipse centred just below the bottom edge, so only its top shows, as
            // shoulders. At size 100 it starts at y = 60, while the head ends at 57, which leaves
            // a thin gap as the neck.
            const double bodyY = (y + 0.5 - size * 1.02) / (size * 0.42);
            const double body = (dx / (size * 0.36)) * (dx / (size * 0.36)) + bodyY * bodyY;
            const bool figure = head <= headR * headR || body <= 1.0;
            for (int i = 0; i < 3; ++i)
                pixels.append(char(figure ? colour[i] : ground[i]));
        }
    }
    // qCompress puts the length in front of the zlib stream; PNG wants the stream alone.
    const QByteArray compressed = qCompress(pixels, 9).mid(4);

    QByteArray header = bigEndian(quint32(size)) + bigEndian(quint32(size));
    header += QByteArray("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB, deflate, no filter, no interlace
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed)
        + chunk("IEND", QByteArray());
}

QByteArray DemoPicture::scenePng(qint64 seed, int width, int height)
{
    width = qBound(16, width, MaxSize);
    height = qBound(16, height, MaxSize);
    uchar hill[3];
    userColour(seed, hill);
    QByteArray pixels;
    pixels.reserve(height * (width * 3 + 1));
    const double sunX = width * 0.72, sunY = height * 0.3, sunR = qMin(width, height) * 0.12;
    for (int y = 0; y < height; ++y) {
        pixels.append('\0');
        for (int x = 0; x < width; ++x) {
            const double fx = (x + 0.5) / width;
            // The ridge stays between 0.52 and 0.72 of the height, measured from the top. The seed
            // only shifts the wave, in seven steps, so seeds 1 and 8 share a skyline and differ in
            // hill colour.
            const double ridge = 0.62 + 0.1 * std::sin(fx * 6.0 + double(seed % 7));
            const double dx = x + 0.5 - sunX, dy = y + 0.5 - sunY;
            uchar rgb[3];
            if ((y + 0.5) / height > ridge) {
                for (int i = 0; i < 3; ++i)
                    rgb[i] = hill[i];
            } else if (dx * dx + dy * dy <= sunR * sunR) {
                rgb[0] = 250, rgb[1] = 214, rgb[2] = 90;
            } else {
                const int t = 255 * y / height;
                rgb[0] = uchar(120 + t / 3), rgb[1] = uchar(170 + t / 5), rgb[2] = 235;
            }
            pixels.append(reinterpret_cast<const char*>(rgb), 3);
        }
    }
    const QByteArray compressed = qCompress(pixels, 9).mid(4);
    QByteArray header = bigEndian(quint32(width)) + bigEndian(quint32(height));
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", compressed)
        + chunk("IEND", QByteArray());
}

QByteArray DemoPicture::headerOnlyPng(quint32 width, quint32 height)
{
    // A small scene whose header, checksum and all, is made to claim the size.
    const QByteArray small = scenePng(0, 16, 16);
    // The claimed size is not clamped here, unlike in scenePng(); chunk() computes a checksum that
    // matches it.
    const QByteArray header = bigEndian(width) + bigEndian(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // Skips the signature (8 bytes) and the scene's own IHDR chunk (12 bytes of framing, 13 of
    // data), so the rest starts at IDAT.
    return small.left(8) + chunk("IHDR", header) + small.mid(8 + 12 + 13);
}
