// The frames of a peer-to-peer connection: every encoding undone by its
// decoding, a stream cut anywhere read back whole, several frames of one
// read each returned, fields that a peer of the protocol never sends
// refused, and the sender's list parts within the length field also when
// the names are not ASCII.

#include "P2PTestKit.h"
#include "TestMain.h"
#include "storage/FileListPart.h"
#include "storage/FileSendDlg.h"
#include "storage/P2P_FrameCodec.h"

#include <QtTest>

#include <limits>

using namespace p2ptest;

namespace {

// Cuts every frame out of the stream, fed in the given pieces.
QVector<QPair<int, QByteArray>> readAll(P2P_FrameCodec& codec, const QVector<QByteArray>& pieces)
{
    // The loop takes each piece by value because ReadFrame uses its argument both ways: stream
    // bytes go in, and the payload of a cut frame comes out in their place.
    QVector<QPair<int, QByteArray>> frames;
    for (QByteArray bytes : pieces) {
        while (codec.ReadFrame(bytes, false)) {
            QByteArray command;
            QByteArray data;
            // -2 is no command number, so a frame that does not parse shows up as a difference in
            // the comparison instead of vanishing.
            if (!codec.ParseFrame(bytes, command, data))
                frames.append({ -2, QByteArray() });
            else
                frames.append({ P2P_FrameCodec::CommandNumber(command), data });
            // Without this the payload just returned would be fed in again as stream bytes. The
            // next call then works only on what the codec has buffered, until no whole frame is
            // left.
            bytes.clear();
        }
    }
    return frames;
}

QByteArray frameOf(const P2P_FrameCodec& codec, int command, const QByteArray& data)
{
    // The result of MakeFrame is not looked at: a frame that cannot be made comes back empty and
    // makes the caller's comparison fail.
    QByteArray frame;
    codec.MakeFrame(P2P_CommandBytes(command), data, frame);
    return frame;
}

} // namespace

// Most tests drive P2P_FrameCodec alone, without a connection; the last one runs a FileSendDlg
// over a socket pair. No state is shared between them, and each makes its own codecs, because a
// codec keeps its mode, its unread bytes and its malformed flag from call to call.
class TestP2PCodec : public QObject
{
    Q_OBJECT

private slots:
    void commandAndNumberBytes()
    {
        // Commands are padded to four digits, plain numbers are not padded.
        QCOMPARE(P2P_CommandBytes(1), QByteArray("0001"));
        QCOMPARE(P2P_CommandBytes(11), QByteArray("0011"));
        QCOMPARE(P2P_IntBytes(4096), QByteArray("4096"));
        // One Korean character takes three bytes in UTF-8, which is why list parts cannot be
        // measured in characters alone.
        QCOMPARE(P2P_TextBytes(QStringLiteral("가")), QByteArray("\xea\xb0\x80"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("payload");
        // 16 bytes fill a cipher block exactly, so the padding adds a whole further block. The row
        // with zeros passes its length 5, since a plain literal would end at the first zero byte.
        const QVector<QPair<const char*, QByteArray>> payloads {
            { "empty", QByteArray() },
            { "one byte", QByteArray("a") },
            { "a block", QByteArray(16, 'x') },
            { "command and chunk", QByteArray("0008") + randomBytes(65536, 7) },
            { "zeros and high bytes", QByteArray("\0\0\xff\x80\x7f", 5) },
            { "text", QStringLiteral("?한국어|12|1|3|0").toUtf8() },
        };
        // Runs through all four known modes, 0 to 3; 4 is the first unknown one.
        for (int mode = 0; mode <= 3; ++mode) {
            for (const auto& payload : payloads)
                QTest::addRow("mode %d, %s", mode, payload.first) << mode << payload.second;
        }
    }

    void roundTrip()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, payload);
        P2P_FrameCodec codec;
        codec.SetMode(mode);
        QByteArray encoded;
        codec.Encode(payload, encoded);
        // EncodedSize has to be exact, padding included, and not just an upper bound.
        QCOMPARE(encoded.size(), codec.EncodedSize(payload.size()));
        // Checked for the cipher only, since relay mode passes the bytes through unchanged.
        if (mode == P2P_FrameCodec::mode_cipher && !payload.isEmpty())
            QVERIFY(encoded != payload);
        QByteArray decoded;
        QVERIFY(codec.Decode(encoded, decoded));
        QCOMPARE(decoded, payload);
    }

    void unknownModeGivesNothing()
    {
        P2P_FrameCodec codec;
        codec.SetMode(4);
        // Filled beforehand, so that the test sees Encode empty the output and not merely leave it
        // alone.
        QByteArray out("left");
        codec.Encode("abc", out);
        QVERIFY(out.isEmpty());
        QVERIFY(!codec.Decode("abc", out));
        QByteArray frame;
        // Refused although there is no data: the command alone would need encoding.
        QVERIFY(!codec.MakeFrame("0003", QByteArray(), frame));
    }

    // The running XOR: a byte depends on its place, a payload on nothing else.
    void scrambleFollowsThePlace()
    {
        P2P_FrameCodec codec;
        codec.SetMode(P2P_FrameCodec::mode_scramble);
        QByteArray first;
        QByteArray second;
        codec.Encode(QByteArray(64, 'a'), first);
        codec.Encode(QByteArray(64, 'a'), second);
        // The second payload encodes like the first, so nothing is carried over from one to the
        // next and each frame can be decoded by itself.
        QCOMPARE(first, second);
        QSet<char> values;
        for (const char c : first)
            values.insert(c);
        // XOR with one fixed byte would turn 64 equal bytes into a single value; more than 8
        // different ones show that the place counts.
        QVERIFY2(values.size() > 8, "the same byte encodes alike everywhere");
    }

    void commandFramesInRelayMode()
    {
        P2P_FrameCodec codec;
        codec.SetMode(P2P_FrameCodec::mode_relay);
        // Five digits of length, then the payload. The length counts the command's four digits but
        // not itself: "00004" and "0003".
        QCOMPARE(frameOf(codec, cmd_file_ready, QByteArray()), QByteArray("000040003"));
        QCOMPARE(frameOf(codec, cmd_file_request_cancel, QByteArray()), QByteArray("000040011"));
        // "00006" covers the command "0007" and the two data bytes "12".
        QCOMPARE(frameOf(codec, cmd_file_request, "12"), QByteArray("00006000712"));
    }

    // The length field holds five digits: a payload that would need more is
    // never made.
    void framesKeepWithinTheLengthField_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("largest"); // data bytes beside the command
        // Relay adds nothing, so 99,999 bytes less the four of the command are left for data.
        QTest::newRow("relay") << int(P2P_FrameCodec::mode_relay) << 99999 - 4;
        // Whole blocks with the padding: 6,249 blocks hold 99,983 bytes.
        QTest::newRow("cipher") << int(P2P_FrameCodec::mode_cipher) << 99983 - 4;
    }

    void framesKeepWithinTheLengthField()
    {
        QFETCH(int, mode);
        QFETCH(int, largest);
        P2P_FrameCodec codec;
        codec.SetMode(mode);
        QByteArray frame;
        // The command adds 4 bytes. For the cipher that makes 99,983, and with at least one byte
        // of padding 6,249 blocks of 16, or 99,984 bytes. One data byte more would need 6,250
        // blocks, 100,000 bytes and a sixth digit.
        QVERIFY(codec.MakeFrame("0005", QByteArray(largest, 'n'), frame));
        QVERIFY(frame.startsWith("99"));
        QVERIFY(frame.size() <= 5 + 99999);
        QVERIFY(!codec.MakeFrame("0005", QByteArray(largest + 1, 'n'), frame));
        // The frame made just before must not remain in the output, where it could be sent in
        // place of the refused one.
        QVERIFY(frame.isEmpty());
    }

    // A stream cut at every byte into two reads, in both modes that
    // connections use, gives the same frames as one read.
    void streamCutAtEveryByte_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("cipher") << int(P2P_FrameCodec::mode_cipher);
        QTest::newRow("relay") << int(P2P_FrameCodec::mode_relay);
    }

    void streamCutAtEveryByte()
    {
        QFETCH(int, mode);
        P2P_FrameCodec writer;
        writer.SetMode(mode);
        // Frames without data, with text and with binary bytes follow each other, so the cuts fall
        // inside length fields, commands and data alike.
        const QVector<QPair<int, QByteArray>> sent { { cmd_file_ready, QByteArray() },
                                                     { cmd_file_list, "?a|1|1|1|0?b|0|0|2|0" },
                                                     { cmd_file_data, randomBytes(300, 3) },
                                                     { cmd_file_end, QByteArray() },
                                                     { cmd_file_request, "7" } };
        QByteArray stream;
        for (const auto& frame : sent)
            stream += frameOf(writer, frame.first, frame.second);
        // Both ends are included: at cut 0 the first piece is empty, at the full size the second.
        // An empty piece must neither yield a frame nor disturb the buffer.
        for (int cut = 0; cut <= stream.size(); ++cut) {
            // A new reader for each cut, so that leftovers of one round cannot help or spoil the
            // next.
            P2P_FrameCodec reader;
            reader.SetMode(mode);
            const auto frames = readAll(reader, { stream.left(cut), stream.mid(cut) });
            QCOMPARE(frames, sent);
            // After the last frame nothing may remain, or it would be taken for the start of a
            // following one.
            QVERIFY(reader.Buffered().isEmpty());
        }
        // And a byte at a time, a large chunk among them.
        QByteArray big = frameOf(writer, cmd_file_data, randomBytes(65536, 4)) + stream;
        QVector<QByteArray> bytes;
        for (const char c : big)
            bytes.append(QByteArray(1, c));
        P2P_FrameCodec reader;
        reader.SetMode(mode);
        const auto frames = readAll(reader, bytes);
        QCOMPARE(frames.size(), sent.size() + 1);
        // randomBytes gives the same bytes again for the same size and seed, so the chunk need not
        // be kept for the comparison.
        QCOMPARE(frames.first().second, randomBytes(65536, 4));
    }

    // One read holding three frames: each call gives the next, the buffer
    // keeps only what is not yet whole.
    void severalFramesInOneRead()
    {
        P2P_FrameCodec codec;
        codec.SetMode(P2P_FrameCodec::mode_relay);
        // The stream ends in "0001", four of the five digits of a length field.
        QByteArray bytes = frameOf(codec, cmd_file_list_request, QByteArray())
            + frameOf(codec, cmd_file_request, "12") + frameOf(codec, cmd_file_data, "xyz") + "0001";
        QVERIFY(codec.ReadFrame(bytes, false));
        // The payload comes back without its length field, command still in front.
        QCOMPARE(bytes, QByteArray("0004"));
        // Emptied before each further call: with no new input ReadFrame serves the next frame from
        // its buffer.
        bytes.clear();
        QVERIFY(codec.ReadFrame(bytes, false));
        QCOMPARE(bytes, QByteArray("000712"));
        bytes.clear();
        QVERIFY(codec.ReadFrame(bytes, false));
        QCOMPARE(bytes, QByteArray("0008xyz"));
        bytes.clear();
        QVERIFY(!codec.ReadFrame(bytes, false));
        QCOMPARE(codec.Buffered(), QByteArray("0001"));
        // A length field that is merely incomplete is waited for, not refused.
        QVERIFY(!codec.Malformed());
    }

    void eightBytesWait()
    {
        P2P_FrameCodec codec;
        // The length 4 is complete but only three of the payload's bytes have come. One more digit
        // would finish the frame.
        QByteArray bytes("00004000");
        QVERIFY(!codec.ReadFrame(bytes, false));
        QCOMPARE(codec.Buffered(), QByteArray("00004000"));
        QVERIFY(!codec.Malformed());
    }

    // The listener's first frame is short; any other codec takes any length.
    void firstFrameLimit()
    {
        P2P_FrameCodec listener;
        // The field announces 101 bytes and 50 follow. With the first-frame limit on, the length
        // alone is enough for a refusal, without waiting for the rest, and the buffer is dropped.
        QByteArray bytes = QByteArray("00101") + QByteArray(50, 'k');
        QVERIFY(!listener.ReadFrame(bytes, true));
        QVERIFY(listener.Buffered().isEmpty());
        P2P_FrameCodec other;
        bytes = QByteArray("00101") + QByteArray(50, 'k');
        QVERIFY(!other.ReadFrame(bytes, false));
        // The same bytes are kept, 5 of length and 50 of payload, until the other 51 arrive.
        QCOMPARE(other.Buffered().size(), 55);
    }

    // A frame of length 0 is cut (the rest kept), but an empty payload has
    // no command: it is refused, never read as command 0.
    void emptyPayloadHasNoCommand()
    {
        P2P_FrameCodec codec;
        codec.SetMode(P2P_FrameCodec::mode_relay);
        // "00000" is a whole frame without payload, followed by an ordinary "000040003".
        QByteArray bytes("00000000040003");
        // True together with empty bytes means a frame of length 0, so callers have to go by the
        // result and not by whether bytes came out.
        QVERIFY(codec.ReadFrame(bytes, false));
        QVERIFY(bytes.isEmpty());
        QByteArray command;
        QByteArray data;
        QVERIFY(!codec.ParseFrame(bytes, command, data));
        QCOMPARE(codec.Buffered(), QByteArray("000040003"));
    }

    // Fields a peer of the protocol never sends: the stream is malformed or
    // the frame is refused.
    void badFieldsRefused_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<bool>("malformed"); // else a frame that does not parse
        QTest::newRow("letter in the length") << 3 << QByteArray("0a0040003") << true;
        // Blanks and signs are tried because common number conversions accept them, while a length
        // field must consist of digits only.
        QTest::newRow("blank in the length") << 3 << QByteArray(" 00040003") << true;
        QTest::newRow("sign in the length") << 3 << QByteArray("-00040003") << true;
        QTest::newRow("plus in the length") << 3 << QByteArray("+00040003") << true;
        // The length is in order, so the frame is cut; the fault lies in the payload and shows
        // only when it is parsed.
        QTest::newRow("letter in the command") << 3 << QByteArray("0000400a3") << false;
        QTest::newRow("sign in the command") << 3 << QByteArray("00004-003") << false;
        QTest::newRow("blanks for a command") << 3 << QByteArray("00004    ") << false;
        // The length 3 cuts off "003", one digit short of a command. The "0" behind it belongs to
        // the next frame and must not be borrowed.
        QTest::newRow("short command") << 3 << QByteArray("00003003") + "0" << false;
        // Cipher text comes in whole blocks of 16 bytes, so 15 cannot be decoded.
        QTest::newRow("cipher text cut short") << 2 << QByteArray("00015") + QByteArray(15, 'c') << false;
        QTest::newRow("cipher text of another key")
            << 2 << QByteArray("00017") + QByteArray(17, 'c') << false;
        // The four plain bytes "0003" are no whole block either.
        QTest::newRow("plain text in the cipher mode") << 2 << QByteArray("000040003") << false;
    }

    void badFieldsRefused()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, stream);
        QFETCH(bool, malformed);
        P2P_FrameCodec codec;
        codec.SetMode(mode);
        QByteArray bytes = stream;
        const bool cut = codec.ReadFrame(bytes, false);
        QCOMPARE(codec.Malformed(), malformed);
        if (malformed) {
            QVERIFY(!cut);
            // Nothing more is read from such a stream.
            QByteArray more = frameOf(codec, cmd_file_ready, QByteArray());
            // Once a length field is wrong, the start of the next frame is unknown. Even a
            // well-formed frame is therefore refused until Clear() resets the codec.
            QVERIFY(!codec.ReadFrame(more, false));
            codec.Clear();
            QVERIFY(!codec.Malformed());
            return;
        }
        // The frame was cut by its length, so the refusal has to come from ParseFrame.
        QVERIFY(cut);
        QByteArray command;
        QByteArray data;
        QVERIFY(!codec.ParseFrame(bytes, command, data));
    }

    void digitsValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("max");
        QTest::addColumn<bool>("read");
        QTest::addColumn<qint64>("value");
        const qint64 top = std::numeric_limits<qint64>::max();
        QTest::newRow("zero") << "0" << top << true << qint64(0);
        QTest::newRow("leading zeros") << "0007" << top << true << qint64(7);
        // The bound itself is still allowed.
        QTest::newRow("largest") << "9223372036854775807" << top << true << top;
        QTest::newRow("one past") << "9223372036854775808" << top << false << qint64(0);
        // Too long for 64 bits altogether, so the overflow has to be noticed while the digits are
        // being added up, not afterwards.
        QTest::newRow("far past") << "99999999999999999999999" << top << false << qint64(0);
        QTest::newRow("above the bound") << "2147483648" << qint64(2147483647) << false << qint64(0);
        QTest::newRow("bound 0") << "5" << qint64(0) << false << qint64(0);
        QTest::newRow("empty") << "" << top << false << qint64(0);
        QTest::newRow("negative") << "-1" << top << false << qint64(0);
        QTest::newRow("plus") << "+1" << top << false << qint64(0);
        QTest::newRow("blank") << " 1" << top << false << qint64(0);
        QTest::newRow("hex") << "0x10" << top << false << qint64(0);
        // Arabic-Indic and fullwidth digits count as digits in Unicode, and QChar::isDigit accepts
        // them; only the ASCII ones may pass here.
        QTest::newRow("other digits") << QStringLiteral("١٢") << top << false << qint64(0);
        QTest::newRow("fullwidth") << QStringLiteral("１") << top << false << qint64(0);
    }

    void digitsValue()
    {
        QFETCH(QString, text);
        QFETCH(qint64, max);
        QFETCH(bool, read);
        QFETCH(qint64, value);
        // No row expects -5, so finding it afterwards proves that refused text leaves the output
        // untouched.
        qint64 got = -5;
        QCOMPARE(P2P_DigitsValue(text, max, &got), read);
        QCOMPARE(got, read ? value : qint64(-5));
    }

    // The send window cuts its list into parts that fit the length field
    // (names of three bytes a character) and at a little over 65,536
    // characters (long ASCII names); every entry whole in exactly one part.
    void listPartsAtTheirBounds_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<int>("files");
        QTest::addColumn<bool>("byBytes");
        // 80 characters make 240 bytes. With the number and ".txt" a name reaches at most 247
        // bytes, below the 255 that common file systems allow.
        const QString korean = QString(80, QChar(0xAC00));
        const QString ascii = QString(200, QLatin1Char('n'));
        // An entry takes roughly 260 bytes but only about 100 characters. Some 385 of them fill
        // the length field at about 38,000 characters, far from the character limit, and 1,000
        // files make three parts.
        QTest::newRow("cipher, non-ASCII") << 2 << korean << 1000 << true;
        QTest::newRow("relay, non-ASCII") << 3 << korean << 1000 << true;
        // With one byte a character the character limit comes first, after about 300 entries of
        // some 220 characters each.
        QTest::newRow("cipher, long ASCII") << 2 << ascii << 3000 << false;
    }

    void listPartsAtTheirBounds()
    {
        QFETCH(int, mode);
        QFETCH(QString, stem);
        QFETCH(int, files);
        QFETCH(bool, byBytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath(QStringLiteral("batch"));
        QVERIFY(QDir().mkpath(folder));
        // The files are empty because only their names count for the size of a part.
        for (int i = 0; i < files; ++i)
            QVERIFY(writeFile(folder + QStringLiteral("/%1%2.txt").arg(stem).arg(i), QByteArray()));
        SocketPair sockets;
        QVERIFY(sockets.open());
        FileSendDlg send;
        send.SetPeerName(QStringLiteral("Mina Park"));
        send.SetSocket(sockets.far(), mode == P2P_FrameCodec::mode_relay);
        send.ThreadTreeConstruct({ folder });
        // Plays the receiver on the other end of the pair, in the same mode, so each part can be
        // examined as a frame.
        RawPeer peer(sockets.near(), mode);
        QVERIFY(peer.expect(cmd_file_ready));
        QSet<int> seen;
        int parts = 0;
        while (true) {
            // Each request brings one part, or the end once all of them have been sent.
            peer.send(cmd_file_list_request);
            Frame frame;
            QVERIFY(peer.next(&frame));
            if (frame.command == cmd_file_list_end)
                break;
            QCOMPARE(frame.command, int(cmd_file_list));
            // Measured after encoding, since the length field counts the encoded bytes with any
            // padding.
            QVERIFY(frame.encodedLength <= P2P_FrameCodec::kMaxPayloadBytes);
            ++parts;
            const QString text = QString::fromUtf8(frame.data);
            const QStringList entries = text.split(QLatin1Char('?'), Qt::SkipEmptyParts);
            for (const QString& entry : entries) {
                const QStringList fields = entry.split(QLatin1Char('|'));
                // An entry cut in two at the end of a part would be short of fields here.
                QCOMPARE(fields.size(), 5);
                const int index = fields.at(3).toInt();
                QVERIFY2(!seen.contains(index), "an entry in two parts");
                seen.insert(index);
            }
            // One more than the files, because the chosen folder is an entry too. The last part
            // holds whatever remains and need not reach a limit.
            const bool last = seen.size() == files + 1;
            if (!byBytes && !last) {
                // Ended after the entry that passed 65,536 characters.
                QVERIFY(text.size() > FileSendDlg::kMaxListPartChars);
                // Without its last entry and that entry's "?", which split() removed, the part is
                // still within the limit. So it was closed at the first entry that went past, not
                // later.
                QVERIFY(text.size() - entries.last().size() - 1 <= FileSendDlg::kMaxListPartChars);
            }
            // Closing below the character limit shows that the bytes decided.
            if (byBytes && !last)
                QVERIFY2(text.size() < FileSendDlg::kMaxListPartChars, "cut by characters, not bytes");
        }
        // Together with the check for repeats above, this means that no entry was lost between two
        // parts.
        QCOMPARE(seen.size(), files + 1);
        // Guards the test itself: with a single part no cut would have been tried.
        QVERIFY(parts >= 3);
        // None of the names holds a "?" or "|", so the sender had no reason to leave one out.
        QVERIFY(send.LeftOutNames().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestP2PCodec)
#include "tst_p2pcodec.moc"
