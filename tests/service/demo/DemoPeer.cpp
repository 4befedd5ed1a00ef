/*
 * Plays the demo colleague at the far end of a file transfer, offering a fixed tree of made-up
 * files or taking what the user sends. A transfer connects to the relay over TLS, sends its key
 * and token, and from then on runs on socket signals. The receiving side drives it: it asks for
 * the list part by part, then for one file after another, and acknowledges each block before the
 * next is sent. A transfer that ends reports once to ended(), which records the outcome and
 * disposes of it.
 */
#include "DemoPeer.h"

#include "DemoRecords.h"
#include "DemoRelayStore.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestRequest.h"
#include "TestService.h"

#include <QCryptographicHash>
#include <QHash>
#include <QPointer>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QStringList>

namespace {

// The protocol's numbers.
enum Command {
    SessionRequest = 1,
    FileReady = 3,
    FileListRequest = 4,
    FileList = 5,
    FileListEnd = 6,
    FileRequest = 7,
    FileData = 8,
    FileEnd = 9,
    FileComplete = 10,
    FileCancel = 11,
};

// A full block makes a payload of 65540 bytes with its command field, which the five-digit length
// can still express.
constexpr int kChunk = 65536;
constexpr int kListCharacters = 65536;
constexpr int kLengthFieldMax = 99999;

// The length counts the command field and the data but not itself: FileListRequest without data
// becomes "00004" followed by "0004".
QByteArray frame(int command, const QByteArray& data = QByteArray())
{
    const QByteArray payload = QByteArray::number(command).rightJustified(4, '0') + data;
    return QByteArray::number(payload.size()).rightJustified(5, '0') + payload;
}

// Needed before toInt(), which would also accept a sign or surrounding spaces. Empty text does not
// count as a number.
bool allDigits(const QByteArray& text)
{
    if (text.isEmpty())
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// A name the receiver may take as one component of a path.
bool isPlainName(const QString& name)
{
    // An empty name adds no component to the path, "." stays in the same folder and ".." climbs
    // out of it.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
            || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

// A running generator per file: the same bytes for the same index, cheap
// enough for 50 MB at once.
quint64 mix(quint64 x)
{
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

} // namespace

// One transfer at the relay, sending the offer or receiving what comes.
class DemoPeer::Transfer : public QObject
{
public:
    Transfer(DemoPeer& peer, const QString& key, bool sending)
        : QObject(&peer), peer_(peer), key_(key), sending_(sending)
    {
    }

    QString key() const { return key_; }
    bool sending() const { return sending_; }

    void start(const QString& host, quint16 port, const QString& token)
    {
        socket_ = new QSslSocket(this);
        QSslConfiguration tls = socket_->sslConfiguration();
        QList<QSslCertificate> cas = tls.caCertificates();
        // The test service's certificate authority is added to the default ones, which stay valid.
        cas += peer_.cas_;
        tls.setCaCertificates(cas);
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        socket_->setSslConfiguration(tls);
        // Waiting for the handshake keeps the token off the wire until the connection is
        // encrypted.
        connect(socket_, &QSslSocket::encrypted, this,
                [this, token] { socket_->write(key_.toUtf8() + '/' + token.toUtf8() + "\r\n"); });
        connect(socket_, &QSslSocket::readyRead, this, [this] { read(); });
        connect(socket_, &QSslSocket::disconnected, this,
                [this] { finish(false, QStringLiteral("connection closed")); });
        // An error while the socket is still connected is passed over here; if the connection then
        // goes down, the disconnected signal ends the transfer.
        connect(socket_, &QAbstractSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
            if (socket_->state() != QAbstractSocket::ConnectedState)
                finish(false, socket_->errorString());
        });
        connect(socket_, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), this,
                [this](const QList<QSslError>&) { finish(false, QStringLiteral("relay not trusted")); });
        socket_->connectToHostEncrypted(host, port);
    }

private:
    // Collects bytes until a whole unit is there: first the relay's answer line, then frames. A
    // read may bring half a frame or several, so whatever is incomplete stays in buffer_ for the
    // next call.
    void read()
    {
        buffer_ += socket_->readAll();
        if (!paired_) {
            const int end = buffer_.indexOf("\r\n");
            if (end < 0) {
                if (buffer_.size() > 16)
                    finish(false, QStringLiteral("no relay answer"));
                return;
            }
            const QByteArray answer = buffer_.left(end);
            // Only the line and its CR LF go; frames that came in the same read are kept for the
            // loop below.
            buffer_.remove(0, end + 2);
            if (answer != "1" && answer != "2") {
                finish(false, QStringLiteral("relay refused"));
                return;
            }
            paired_ = true;
            // The sender speaks first. The receiver stays quiet until this FileReady arrives and
            // then asks for the list.
            if (sending_)
                send(FileReady);
        }
        // With the additions every whole frame of a read; the bare protocol one.
        do {
            // Five length digits and four command digits make nine bytes, the smallest frame there
            // is.
            if (buffer_.size() < 9)
                return;
            const QByteArray lengthField = buffer_.left(5);
            if (!allDigits(lengthField)) {
                fail(QStringLiteral("length field not digits"));
                return;
            }
            const int length = lengthField.toInt();
            if (buffer_.size() < 5 + length)
                return;
            const QByteArray payload = buffer_.mid(5, length);
            buffer_.remove(0, 5 + length);
            const QByteArray commandField = payload.left(4);
            if (!allDigits(commandField)) {
                fail(QStringLiteral("command field not digits"));
                return;
            }
            if (!handle(commandField.toInt(), payload.mid(4)))
                return;
        } while (!peer_.bareProtocol_);
        // Reached only in the bare protocol, after one frame. The rest is taken up from the event
        // loop, because no new readyRead need come for bytes already read out of the socket.
        if (!buffer_.isEmpty())
            QMetaObject::invokeMethod(
                this, [this] { read(); }, Qt::QueuedConnection);
    }

    void send(int command, const QByteArray& data = QByteArray())
    {
        if (socket_)
            socket_->write(frame(command, data));
    }

    // False when the transfer ended.
    bool handle(int command, const QByteArray& data)
    {
        // A cancel counts in both roles and is not answered with another one, unlike the errors
        // that go through fail().
        if (command == FileCancel) {
            finish(false, QStringLiteral("cancelled by the other side"));
            return false;
        }
        return sending_ ? handleAsSender(command, data) : handleAsReceiver(command, data);
    }

    bool handleAsSender(int command, const QByteArray& data)
    {
        switch (command) {
        case FileListRequest: {
            const QByteArray part = nextListPart();
            // An empty part means listCursor_ has passed the last entry, so the end of the list is
            // announced instead.
            send(part.isEmpty() ? FileListEnd : FileList, part);
            return true;
        }
        case FileRequest: {
            current_ = -1;
            // Anything but digits becomes 0, which no offered entry uses, so current_ stays -1 and
            // no data goes out. A folder's index has the same result.
            const int index = allDigits(data) ? data.toInt() : 0;
            for (int i = 0; i < entries_.size(); ++i) {
                if (entries_.at(i).index == index && entries_.at(i).isFile)
                    current_ = i;
            }
            offset_ = 0;
            if (current_ >= 0)
                sendChunk();
            return true;
        }
        // From the receiver this command is an acknowledgement and asks for the next block.
        case FileData:
            sendChunk();
            return true;
        case FileComplete:
            finish(true, QString());
            return false;
        default:
            fail(QStringLiteral("unexpected command %1").arg(command));
            return false;
        }
    }

    // Sends one block or, when nothing is left, the end of the file. A file of 70000 bytes goes as
    // 65536, then 4464 on the first acknowledgement, then FileEnd on the second; an empty file
    // gets FileEnd at once.
    void sendChunk()
    {
        if (current_ < 0)
            return;
        const Entry& e = entries_.at(current_);
        const qint64 left = e.size - offset_;
        if (left <= 0) {
            send(FileEnd);
            current_ = -1;
            return;
        }
        const qint64 length = qMin<qint64>(left, kChunk);
        send(FileData, DemoPeer::offerBytes(e.index, offset_, length));
        offset_ += length;
    }

    // Packs entries from listCursor_ on and leaves the cursor behind the last one packed, so each
    // request continues where the previous one stopped.
    QByteArray nextListPart()
    {
        QString text;
        int bytes = 0;
        while (listCursor_ < entries_.size()) {
            const Entry& e = entries_.at(listCursor_);
            const QString item = QStringLiteral("?%1|%2|%3|%4|%5")
                                     .arg(e.name)
                                     .arg(e.size)
                                     .arg(e.isFile ? 1 : 0)
                                     .arg(e.index)
                                     .arg(e.parent);
            // Counted in UTF-8 because the frame's length is in bytes: one character of a name can
            // take three, so a part within the character limit could still outgrow the length
            // field.
            const int itemBytes = item.toUtf8().size();
            // The addition: the payload (command field and part) fits the length field.
            if (!peer_.bareProtocol_ && !text.isEmpty() && 4 + bytes + itemBytes > kLengthFieldMax)
                break;
            text += item;
            bytes += itemBytes;
            ++listCursor_;
            // Checked after adding, so a part may pass the limit by its last entry.
            if (text.size() > kListCharacters)
                break;
        }
        return text.toUtf8();
    }

    bool handleAsReceiver(int command, const QByteArray& data)
    {
        switch (command) {
        case FileReady:
            send(FileListRequest);
            return true;
        case FileList:
            if (!takeListPart(QString::fromUtf8(data)))
                return false;
            send(FileListRequest);
            return true;
        case FileListEnd:
            // Accepted at once: the colleague takes everything.
            nextFile();
            return true;
        case FileData: {
            if (current_ < 0) {
                fail(QStringLiteral("data outside a file"));
                return false;
            }
            const Entry& e = entries_.at(current_);
            // Checked before the block is counted or hashed, so offset_ never exceeds the listed
            // size.
            if (offset_ + data.size() > e.size) {
                fail(QStringLiteral("bytes past the listed size of %1").arg(e.name));
                return false;
            }
            // The bytes are not kept; only their count and running hash are.
            hash_.addData(data);
            offset_ += data.size();
            send(FileData);
            return true;
        }
        case FileEnd: {
            if (current_ < 0) {
                fail(QStringLiteral("end outside a file"));
                return false;
            }
            const Entry& e = entries_.at(current_);
            // A file that ended short is noted by name and the transfer goes on with the next; the
            // shortfall decides the outcome in nextFile().
            if (offset_ == e.size)
                peer_.received_.append({ pathOf(current_), e.size, hash_.result() });
            else
                missing_ << e.name;
            nextFile();
            return true;
        }
        default:
            fail(QStringLiteral("unexpected command %1").arg(command));
            return false;
        }
    }

    // Checks every entry as it comes: a lying peer ends the transfer.
    bool takeListPart(const QString& text)
    {
        // Each entry starts with "?", so the first piece is empty. Pieces without exactly five
        // fields are skipped, not refused.
        const QStringList pieces = text.split(QLatin1Char('?'), Qt::KeepEmptyParts);
        for (const QString& piece : pieces) {
            const QStringList f = piece.split(QLatin1Char('|'), Qt::KeepEmptyParts);
            if (f.size() != 5)
                continue;
            Entry e;
            e.name = f.at(0);
            bool sizeOk = false;
            bool indexOk = false;
            bool parentOk = false;
            e.size = f.at(1).toLongLong(&sizeOk, 10);
            e.isFile = f.at(2) == QLatin1String("1");
            e.index = f.at(3).toInt(&indexOk, 10);
            e.parent = f.at(4).toInt(&parentOk, 10);
            // A parent is 0 for the top level or a folder already listed under a smaller index.
            // That rules out cycles, and so pathOf() always reaches the top.
            const bool parentKnown = e.parent == 0 || (folders_.contains(e.parent) && e.parent < e.index);
            if (!isPlainName(e.name) || !sizeOk || e.size < 0 || !indexOk || e.index <= 0 || !parentOk
                || !parentKnown || (f.at(2) != QLatin1String("0") && f.at(2) != QLatin1String("1"))
                || indexOf_.contains(e.index)) {
                fail(QStringLiteral("a list entry refused"));
                return false;
            }
            // Stored before the append, when the size of the list is still the position this entry
            // will get.
            indexOf_.insert(e.index, entries_.size());
            if (!e.isFile)
                folders_.insert(e.index);
            entries_.append(e);
        }
        return true;
    }

    // Climbs from the entry to the top, putting each name in front: "b.txt" with parent 1, where 1
    // is the top-level folder "a", gives "a/b.txt".
    QString pathOf(int i) const
    {
        QStringList names;
        for (int at = i; at >= 0;) {
            const Entry& e = entries_.at(at);
            names.prepend(e.name);
            at = e.parent == 0 ? -1 : indexOf_.value(e.parent, -1);
        }
        return names.join(QLatin1Char('/'));
    }

    // Requests the next file in list order, passing over folders. fileCursor_ only moves forward,
    // so no file is asked for twice; with no file left the transfer is completed.
    void nextFile()
    {
        current_ = -1;
        for (int i = fileCursor_; i < entries_.size(); ++i) {
            if (entries_.at(i).isFile) {
                current_ = i;
                fileCursor_ = i + 1;
                break;
            }
        }
        if (current_ < 0) {
            // Sent even when files came short; the sender sees a completed transfer and only this
            // side's outcome names what is missing.
            send(FileComplete);
            socket_->flush();
            finish(missing_.isEmpty(),
                   missing_.isEmpty() ? QString() : QStringLiteral("missing: ") + missing_.join(", "));
            return;
        }
        offset_ = 0;
        // One hash object serves all files in turn, so it must start empty for each.
        hash_.reset();
        send(FileRequest, QByteArray::number(entries_.at(current_).index));
    }

    // For errors found on this side: the other side is told before the connection closes.
    void fail(const QString& why)
    {
        send(FileCancel);
        finish(false, why);
    }

    void finish(bool complete, const QString& why)
    {
        // Several signals can report the same end; the first one decides the outcome and ended()
        // is called once.
        if (done_)
            return;
        done_ = true;
        if (socket_) {
            // Cut before closing, so that the socket's own disconnected signal does not come back
            // here.
            socket_->disconnect(this);
            socket_->disconnectFromHost();
        }
        peer_.ended(this, complete, why);
    }

public:
    QList<Entry> entries_; // the sender's offer; what the receiver was told
    // From an entry's protocol index to its position in entries_; filled by the receiver only.
    QHash<int, int> indexOf_;

private:
    DemoPeer& peer_;
    QString key_;
    bool sending_;
    QSslSocket* socket_ = nullptr;
    QByteArray buffer_;
    bool paired_ = false;
    bool done_ = false;
    int listCursor_ = 0;
    int fileCursor_ = 0;
    // A position in entries_, not a protocol index; -1 when no file is under way.
    int current_ = -1;
    // Bytes of the current file sent or received so far.
    qint64 offset_ = 0;
    QSet<int> folders_;
    QStringList missing_;
    QCryptographicHash hash_ { QCryptographicHash::Sha256 };
};

DemoPeer::DemoPeer(DemoService& demo, DemoRelayStore& relays, const QString& relayHostPort, QObject* parent)
    : QObject(parent), demo_(demo), relays_(relays), cas_({ TestService::caCertificate() })
{
    // The last colon is the one before the port, so a host that contains colons itself stays
    // whole.
    const int colon = relayHostPort.lastIndexOf(QLatin1Char(':'));
    relayHost_ = relayHostPort.left(colon);
    relayPort_ = quint16(relayHostPort.mid(colon + 1).toUInt());
}

DemoPeer::~DemoPeer() = default;

// The fields are name, size, whether it is a file, index and parent index. Parents come before
// their children with smaller indexes, the order takeListPart() demands of a peer.
QList<DemoPeer::Entry> DemoPeer::offerEntries() const
{
    // Pre-order, each folder's sub-folders before its files, as a sender walks.
    return {
        { QStringLiteral("Quarterly review"), 0, false, 1, 0 },
        { QStringLiteral("Entwürfe 草稿"), 0, false, 2, 1 },
        { QStringLiteral("Überblick 概要.txt"), 2345, true, 3, 2 },
        { QStringLiteral("empty folder"), 0, false, 4, 1 },
        { QStringLiteral("empty.txt"), 0, true, 5, 1 },
        { QStringLiteral("recording.bin"), largeFileSize_, true, 6, 1 },
        { QStringLiteral("ノート.md"), 70000, true, 7, 1 },
    };
}

// Every byte depends only on the file's index and its own position, so the content is the same
// however it is cut into blocks. With offset 5 and length 10, bytes 5 to 7 come from word 0 and
// bytes 8 to 14 from word 1.
QByteArray DemoPeer::offerBytes(int index, qint64 offset, qint64 length)
{
    QByteArray bytes(int(length), Qt::Uninitialized);
    char* out = bytes.data();
    for (qint64 i = 0; i < length;) {
        const qint64 at = offset + i;
        const quint64 word = mix((quint64(index) << 48) ^ quint64(at / 8));
        // Only the first word can start in the middle; later ones begin at byte 0. Shifting takes
        // the low byte first on any machine.
        for (int b = int(at % 8); b < 8 && i < length; ++b, ++i)
            out[i] = char(word >> (8 * b));
    }
    return bytes;
}

void DemoPeer::start(const QString& key, bool sending)
{
    const qint64 colleague = demo_.store().colleague();
    auto* t = new Transfer(*this, key, sending);
    // The offer must be in place before the connection starts, since the receiver's first request
    // reads it.
    if (sending)
        t->entries_ = offerEntries();
    transfers_.append(t);
    // Both directions sign in as the colleague, with a session issued for this transfer.
    t->start(relayHost_, relayPort_, demo_.sessions().issue(colleague).access);
}

void DemoPeer::receive(const QString& key)
{
    if (active_)
        start(key, false);
}

// Opens a relay from the colleague to the user and starts sending. On true keyOrWhy holds the
// relay's key, on false the reason; it may be null.
bool DemoPeer::offer(qint64 user, QString* keyOrWhy)
{
    const qint64 colleague = demo_.store().colleague();
    DemoUser me;
    if (!colleague || !demo_.store().user(colleague, &me)) {
        if (keyOrWhy)
            *keyOrWhy = QStringLiteral("no colleague");
        return false;
    }
    for (const DemoMembership& m : qAsConst(me.memberships)) {
        DemoRelay relay;
        // The colleague's teams are tried in order and the first that opens a relay is used.
        if (relays_.open(m.team, colleague, user, &relay) != DemoRelayStore::Ok)
            continue;
        if (keyOrWhy)
            *keyOrWhy = relay.key;
        start(relay.key, true);
        return true;
    }
    if (keyOrWhy)
        *keyOrWhy = QStringLiteral("the user is not signed in in a team of the colleague");
    return false;
}

// Looks at answered requests and schedules one offer per session token when a user's presence
// request succeeds. The colleague's own requests are left out, or it would make an offer to
// itself.
void DemoPeer::watch(const TestRequest& request, int status)
{
    if (!active_ || offerDelayMs_ <= 0 || status != 200)
        return;
    const bool presence = request.path.startsWith(QLatin1String("/v3/events/"))
        || request.path.startsWith(QLatin1String("/put/v3/events/"));
    if (!presence || !request.path.endsWith(QLatin1String("/1")))
        return;
    const QByteArray token = request.header("Authorization");
    const qint64 user = demo_.sessions().userOfRequest(request);
    if (!user || user == demo_.store().colleague() || armed_.contains(token))
        return;
    // Marked before the offer is tried, so a failed attempt is not repeated for this token.
    armed_.insert(token);
    QPointer<DemoPeer> self(this);
    // Queued so that the timer is created in this object's thread and the caller gets back at
    // once.
    QMetaObject::invokeMethod(
        this,
        [self, user] {
            QTimer::singleShot(self->offerDelayMs_, self, [self, user] {
                if (self)
                    self->offer(user);
            });
        },
        Qt::QueuedConnection);
}

void DemoPeer::ended(Transfer* transfer, bool complete, const QString& why)
{
    // Taken off the list first, so that slots of transferEnded no longer find it there.
    transfers_.removeAll(transfer);
    outcomes_.append({ transfer->key(), transfer->sending(), complete, why });
    if (!complete)
        qWarning("demo peer: a transfer ended: %s", qPrintable(why));
    // Deleted later because finish() and its callers in the transfer are still on the stack; this
    // also keeps it valid for the signal below.
    transfer->deleteLater();
    emit transferEnded(transfer->key(), transfer->sending(), complete);
}
