#pragma once

#include <QByteArray>
#include <QString>

class QTcpSocket;

// The commands of a peer-to-peer connection, as their numbers go on the wire.
enum P2P_Command {
    cmd_session_request = 1,
    cmd_session_establish = 2,
    cmd_file_ready = 3,
    cmd_file_list_request = 4,
    cmd_file_list = 5,
    cmd_file_list_end = 6,
    cmd_file_request = 7,
    cmd_file_data = 8,
    cmd_file_end = 9,
    cmd_file_complete = 10,
    cmd_file_request_cancel = 11,
};

// The command's field: its number in four digits ("0001").
QByteArray P2P_CommandBytes(int command);
QByteArray P2P_IntBytes(qint64 value);
QByteArray P2P_TextBytes(const QString& text);

// A number a peer sent: only ASCII digits (no sign, no blank, not empty),
// at most max. False otherwise, value left alone.
bool P2P_DigitsValue(const QByteArray& text, qint64 max, qint64* value);
bool P2P_DigitsValue(const QString& text, qint64 max, qint64* value);

// Everything the socket has; false when there was nothing.
bool P2P_ReadSocket(QTcpSocket* socket, QByteArray& out);
// Writes and flushes the frame; the count written (-1 on failure).
qint64 P2P_WriteFrame(QTcpSocket* socket, const QByteArray& frame);

// The frames of one connection: a five-digit length, then the payload (a
// four-digit command and its data) in the connection's encoding. Each
// connection keeps one codec for reading: it holds the bytes of a frame not
// yet whole. Used on one thread.
class P2P_FrameCodec
{
public:
    enum Mode {
        mode_plain = 0,
        mode_scramble = 1, // a running XOR of the whole payload
        mode_cipher = 2, // the built-in key 1: peers speak it, but it has no integrity
        mode_relay = 3, // plain, inside the relay's TLS
    };
    static constexpr int kLengthBytes = 5;
    static constexpr int kCommandBytes = 4;
    // What the length field can say.
    static constexpr int kMaxPayloadBytes = 99999;
    // The listener's first frame is a session request, never longer.
    static constexpr int kMaxFirstFrameBytes = 100;

    int Mode() const { return mode_; }
    void SetMode(int mode) { mode_ = mode; }
    // Forgets the buffered bytes and a malformed stream.
    void Clear();

    // By mode; an unknown mode gives nothing.
    void Encode(const QByteArray& in, QByteArray& out) const;
    // False when the bytes are not an encoding of this mode (a cipher text
    // that does not decrypt, an unknown mode); out is then empty.
    bool Decode(const QByteArray& in, QByteArray& out) const;
    // The size of the encoding of plainBytes bytes.
    int EncodedSize(int plainBytes) const;
    // Whether a payload of plainBytes fits the length field once encoded.
    bool FitsFrame(int plainBytes) const { return EncodedSize(plainBytes) <= kMaxPayloadBytes; }

    // Command and data encoded behind their length. False, with the frame
    // empty, when the encoded payload would not fit the length field (or
    // the mode is unknown).
    bool MakeFrame(const QByteArray& command, const QByteArray& data, QByteArray& frame) const;
    // Appends the bytes and cuts the next whole frame: true with its encoded
    // payload in bytes. Call again (with no new bytes) for a further frame
    // of the same read. With firstFrame a length over 100 drops what is
    // buffered. False when no frame is whole yet, or the stream is
    // malformed (Malformed()).
    bool ReadFrame(QByteArray& bytes, bool firstFrame);
    // The listener's read of an accepted connection's first frame: the
    // frame's payload in bytes once whole, or a refusal (a length that is no
    // number or over the first frame's limit: nothing further is read).
    enum FirstFrameState { FirstWaiting, FirstWhole, FirstRefused };
    FirstFrameState ReadFirstFrame(QByteArray& bytes);
    // The buffered bytes begin with a length field that is not five digits:
    // nothing further can be read from this stream.
    bool Malformed() const { return malformed_; }
    // The bytes received and not yet returned as a frame.
    QByteArray Buffered() const { return recvBuffer_.mid(readAt_); }

    // Decodes the payload into its command field and data. False when it
    // does not decode or its command field is not four digits.
    bool ParseFrame(const QByteArray& payload, QByteArray& command, QByteArray& data) const;
    // The number of a four-digit command field; -1 for any other text.
    static int CommandNumber(const QByteArray& command);

private:
    int mode_ = mode_cipher;
    QByteArray recvBuffer_;
    // Where the bytes not yet returned begin: frames are cut without moving
    // the rest each time.
    int readAt_ = 0;
    bool malformed_ = false;
};
