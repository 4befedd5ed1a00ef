/*
 * Builds and cuts the length-prefixed frames of a peer connection and converts the numbers they
 * carry. Outgoing data passes through MakeFrame, which encodes by mode and puts the length in
 * front. Incoming bytes pass through ReadFrame, which collects them until a frame is whole, and
 * then ParseFrame, which decodes the payload and splits off the command. The mode must match the
 * peer's before either direction is used.
 */
#include "storage/P2P_FrameCodec.h"

#include "common/CryptoHelper.h"

#include <QTcpSocket>

namespace {

// The built-in key of the handshake and of direct transfers.
constexpr int kCipherKeyIndex = 1;
// The scramble's own start, beside the deployment's offset.
constexpr int kScrambleSeed = 0;
// A cipher text is whole blocks, the last one padded.
constexpr int kCipherBlockBytes = 16;
// Bytes before anything can be cut: the length and the command.
constexpr int kFrameHeadBytes = P2P_FrameCodec::kLengthBytes + P2P_FrameCodec::kCommandBytes;
// A buffer that returned this much is moved down to its unread rest.
constexpr int kCompactAtBytes = 1 << 20;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Pads on the left but does not cut: 7 gives "0007", while a number above 9999 would come out
// wider than the field.
QByteArray P2P_CommandBytes(int command)
{
    return QByteArray::number(command).rightJustified(P2P_FrameCodec::kCommandBytes, '0');
}

QByteArray P2P_IntBytes(qint64 value)
{
    return QByteArray::number(value);
}

QByteArray P2P_TextBytes(const QString& text)
{
    return text.toUtf8();
}

bool P2P_DigitsValue(const QByteArray& text, qint64 max, qint64* value)
{
    if (text.isEmpty() || max < 0)
        return false;
    qint64 result = 0;
    for (const char c : text) {
        if (!isDigit(c))
            return false;
        // With max 65535, "65535" passes its last digit because 6553 is not above (65535 - 5) / 10
        // = 6553. "65536" fails there, as (65535 - 6) / 10 is 6552.
        const int digit = c - '0';
        // Checked before each step, so nothing overflows on the way.
        if (digit > max || result > (max - digit) / 10)
            return false;
        result = result * 10 + digit;
    }
    *value = result;
    return true;
}

bool P2P_DigitsValue(const QString& text, qint64 max, qint64* value)
{
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return P2P_DigitsValue(text.toLatin1(), max, value);
}

bool P2P_ReadSocket(QTcpSocket* socket, QByteArray& out)
{
    out = socket ? socket->readAll() : QByteArray();
    return !out.isEmpty();
}

qint64 P2P_WriteFrame(QTcpSocket* socket, const QByteArray& frame)
{
    if (!socket)
        return -1;
    const qint64 written = socket->write(frame);
    // Pushes out what the socket takes now instead of waiting for the event loop. The count
    // returned is what write() accepted, not what the peer received.
    socket->flush();
    return written;
}

// The mode stays as set.
void P2P_FrameCodec::Clear()
{
    recvBuffer_.clear();
    readAt_ = 0;
    malformed_ = false;
}

void P2P_FrameCodec::Encode(const QByteArray& in, QByteArray& out) const
{
    switch (mode_) {
    case mode_plain:
    case mode_relay:
        out = in;
        return;
    case mode_scramble:
        out.clear();
        ScrambleBytes(out, in, in.size(), kScrambleSeed);
        return;
    case mode_cipher:
        out = CryptoHelper().EncryptWithBuiltInKey(in, kCipherKeyIndex);
        return;
    default:
        out.clear();
        return;
    }
}

bool P2P_FrameCodec::Decode(const QByteArray& in, QByteArray& out) const
{
    switch (mode_) {
    case mode_plain:
    case mode_relay:
        out = in;
        return true;
    case mode_scramble:
        out.clear();
        UnscrambleBytes(out, in, in.size(), kScrambleSeed);
        return true;
    case mode_cipher:
        if (in.isEmpty()) {
            out.clear();
            return true;
        }
        // Nothing encodes to a cipher text of empty plain bytes, so an empty
        // result is a failure.
        out = CryptoHelper().DecryptWithBuiltInKey(in, kCipherKeyIndex);
        return !out.isEmpty();
    default:
        out.clear();
        return false;
    }
}

int P2P_FrameCodec::EncodedSize(int plainBytes) const
{
    // A full last block still gains a block of padding: 15 bytes become 16, and 16 become 32. So
    // 99983 plain bytes still fit a frame (99984 encoded), while 99984 would need 100000.
    if (mode_ == mode_cipher)
        return plainBytes <= 0 ? 0 : (plainBytes / kCipherBlockBytes + 1) * kCipherBlockBytes;
    return mode_ >= mode_plain && mode_ <= mode_relay ? plainBytes : 0;
}

bool P2P_FrameCodec::MakeFrame(const QByteArray& command, const QByteArray& data, QByteArray& frame) const
{
    frame.clear();
    const bool known = mode_ >= mode_plain && mode_ <= mode_relay;
    // Checked on the predicted size, before any encoding work is done.
    if (!known || !FitsFrame(command.size() + data.size()))
        return false;
    if (mode_ == mode_plain || mode_ == mode_relay) {
        // Plain payloads go straight into the frame: a chunk is copied once.
        const int size = command.size() + data.size();
        // Command "0007" with data "12" becomes "00006000712".
        frame.reserve(kLengthBytes + size);
        frame += QByteArray::number(size).rightJustified(kLengthBytes, '0');
        frame += command;
        frame += data;
        return true;
    }
    QByteArray encoded;
    Encode(command + data, encoded);
    frame.reserve(kLengthBytes + encoded.size());
    // The length counts the encoded bytes, since the reader must cut the frame before it can
    // decode it.
    frame += QByteArray::number(encoded.size()).rightJustified(kLengthBytes, '0');
    frame += encoded;
    return true;
}

bool P2P_FrameCodec::ReadFrame(QByteArray& bytes, bool firstFrame)
{
    // The parameter is input and output at once. It is emptied here, so a false return leaves
    // nothing in it that could be taken for a payload.
    recvBuffer_.append(bytes);
    bytes.clear();
    if (malformed_)
        return false;
    const int available = recvBuffer_.size() - readAt_;
    if (available < kFrameHeadBytes)
        return false;
    const char* head = recvBuffer_.constData() + readAt_;
    int length = 0;
    for (int i = 0; i < kLengthBytes; ++i) {
        if (!isDigit(head[i])) {
            malformed_ = true;
            return false;
        }
        // Five digits reach 99999 at most, so the int cannot overflow.
        length = length * 10 + (head[i] - '0');
    }
    if (firstFrame && length > kMaxFirstFrameBytes) {
        Clear();
        return false;
    }
    // The head stays unread in the buffer, and the next call parses it again with more bytes
    // behind it. A length of 6 needs 11 bytes in all.
    if (available - kLengthBytes < length)
        return false;
    bytes = recvBuffer_.mid(readAt_ + kLengthBytes, length);
    readAt_ += kLengthBytes + length;
    if (readAt_ == recvBuffer_.size()) {
        recvBuffer_.clear();
        readAt_ = 0;
    } else if (readAt_ >= kCompactAtBytes) {
        // The move costs time in proportion to the rest, so it waits until a large part has been
        // returned.
        recvBuffer_.remove(0, readAt_);
        readAt_ = 0;
    }
    return true;
}

P2P_FrameCodec::FirstFrameState P2P_FrameCodec::ReadFirstFrame(QByteArray& bytes)
{
    // Counted before ReadFrame, which takes over the bytes. If at least nine were there, no frame
    // came back and the buffer is empty, the frame can only have been dropped.
    const int had = Buffered().size() + bytes.size();
    if (ReadFrame(bytes, true))
        return FirstWhole;
    // ReadFrame drops a frame announcing more than the limit.
    const bool dropped = had >= kLengthBytes + kCommandBytes && Buffered().isEmpty();
    return malformed_ || dropped ? FirstRefused : FirstWaiting;
}

bool P2P_FrameCodec::ParseFrame(const QByteArray& payload, QByteArray& command, QByteArray& data) const
{
    command.clear();
    data.clear();
    QByteArray decoded;
    if (!Decode(payload, decoded))
        return false;
    command = decoded.left(kCommandBytes);
    data = decoded.mid(kCommandBytes);
    // A payload shorter than four bytes gives a short command, which CommandNumber turns down.
    return CommandNumber(command) >= 0;
}

// Checks the form, not the meaning: "0000" gives 0, so callers still compare the result with the
// command they expect.
int P2P_FrameCodec::CommandNumber(const QByteArray& command)
{
    if (command.size() != kCommandBytes)
        return -1;
    int number = 0;
    for (const char c : command) {
        if (!isDigit(c))
            return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}
