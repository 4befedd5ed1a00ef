#include "api/StreamReply.h"

#include "common/TraceLog.h"

#include <QHostAddress>
#include <QPointer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>

#include <cstring>

namespace {

// How far the socket may run ahead of what it has sent, and the piece read
// from the body at a time: large enough to keep the connection full, small
// against the memory a transfer may take.
constexpr qint64 kAheadBytes = 4 * 1024 * 1024;
constexpr int kChunkBytes = 1024 * 1024;
// Progress reports at most this often (and once more when the body is out).
constexpr int kProgressIntervalMs = 20;

QNetworkReply::NetworkError socketError(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return QNetworkReply::ConnectionRefusedError;
    case QAbstractSocket::RemoteHostClosedError:
        return QNetworkReply::RemoteHostClosedError;
    case QAbstractSocket::HostNotFoundError:
        return QNetworkReply::HostNotFoundError;
    case QAbstractSocket::SocketTimeoutError:
        return QNetworkReply::TimeoutError;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return QNetworkReply::SslHandshakeFailedError;
    case QAbstractSocket::ProxyConnectionRefusedError:
        return QNetworkReply::ProxyConnectionRefusedError;
    case QAbstractSocket::ProxyConnectionClosedError:
        return QNetworkReply::ProxyConnectionClosedError;
    case QAbstractSocket::ProxyNotFoundError:
        return QNetworkReply::ProxyNotFoundError;
    case QAbstractSocket::ProxyConnectionTimeoutError:
        return QNetworkReply::ProxyTimeoutError;
    case QAbstractSocket::ProxyAuthenticationRequiredError:
        return QNetworkReply::ProxyAuthenticationRequiredError;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

} // namespace

StreamReply::StreamReply(const QNetworkRequest& request, QIODevice* body, QObject* parent)
    : TransportReply(parent), body_(body), get_(body == nullptr)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(get_ ? QNetworkAccessManager::GetOperation : QNetworkAccessManager::PostOperation);
    bodySize_ = body_ ? body_->size() : 0;
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Started from the event loop, as Qt's replies are: the caller connects
    // its signals first.
    QTimer::singleShot(0, this, &StreamReply::Start);
}

StreamReply::~StreamReply() = default;

QByteArray StreamReply::RequestHead() const
{
    const QUrl target = url();
    QByteArray path = target.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
    if (path.isEmpty())
        path = "/";
    QByteArray host;
    if (QHostAddress(target.host()).protocol() == QAbstractSocket::IPv6Protocol)
        host = '[' + target.host().toLatin1() + ']';
    else
        host = QUrl::toAce(target.host());
    if (target.port() != -1)
        host += ':' + QByteArray::number(target.port());

    const QNetworkRequest r = request();
    QByteArray head = (get_ ? "GET " : "POST ") + path + " HTTP/1.1\r\nHost: " + host + "\r\n";
    for (const QByteArray& name : r.rawHeaderList()) {
        // The framing is this transport's own.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
            || name.compare("Host", Qt::CaseInsensitive) == 0
            || name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            continue;
        head += name + ": " + r.rawHeader(name) + "\r\n";
    }
    if (!get_)
        head += "Content-Length: " + QByteArray::number(bodySize_) + "\r\n";
    if (!r.hasRawHeader("Connection"))
        head += "Connection: Keep-Alive\r\n";
    // No Accept-Encoding: the answer is read as it is sent, never decoded.
    if (!r.hasRawHeader("Accept-Language"))
        head += "Accept-Language: " + AcceptLanguage() + "\r\n";
    head += "\r\n";
    return head;
}

void StreamReply::Start()
{
    if (done_)
        return;
    const QUrl target = url();
    const QString scheme = target.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        Fail(ProtocolUnknownError, QStringLiteral("Protocol \"%1\" is unknown").arg(scheme));
        return;
    }
    if (target.host().isEmpty()) {
        Fail(HostNotFoundError, QStringLiteral("No host in the address"));
        return;
    }
    if (!get_ && (!body_->isOpen() || bodySize_ < 0)) {
        Fail(UnknownContentError, QStringLiteral("The body cannot be read"));
        return;
    }
    tls_ = scheme == QLatin1String("https");
    head_ = RequestHead();
    chunk_.resize(kChunkBytes);
    content_.reserve(2 * kChunkBytes);
    if (tls_) {
        auto* ssl = new QSslSocket(this);
        ssl->setSslConfiguration(request().sslConfiguration());
        // Decrypted bytes wait here while the reader is behind, this many at most.
        ssl->setReadBufferSize(kAheadBytes);
        socket_ = ssl;
        connect(ssl, &QSslSocket::encrypted, this, &StreamReply::OnConnected);
        connect(ssl, &QSslSocket::encryptedBytesWritten, this, &StreamReply::Pump);
        connect(ssl, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this,
                [](const QList<QSslError>& errors) {
                    // Never ignored: the handshake fails with them.
                    for (const QSslError& e : errors)
                        WriteTraceLog(1, QStringLiteral("StreamReply"), "[ERROR] TLS: %ls",
                                      qUtf16Printable(e.errorString()));
                });
        connect(ssl, &QTcpSocket::disconnected, this, &StreamReply::OnDisconnected);
    } else {
        socket_ = new QTcpSocket(this);
        connect(socket_, &QTcpSocket::connected, this, &StreamReply::OnConnected);
    }
    connect(socket_, &QTcpSocket::bytesWritten, this, &StreamReply::Pump);
    connect(socket_, &QTcpSocket::readyRead, this, &StreamReply::OnReadyRead);
    connect(socket_, &QTcpSocket::errorOccurred, this, &StreamReply::OnSocketError);
    const quint16 port = quint16(target.port(tls_ ? 443 : 80));
    if (tls_) {
        static_cast<QSslSocket*>(socket_)->connectToHostEncrypted(target.host(), port);
    } else {
        // Unbuffered: reads and writes go straight to the system, which
        // saves a copy, and what a server answered before it closed can
        // still be read when a write fails (Qt drops a buffered socket then).
        socket_->connectToHost(target.host(), port, QIODevice::ReadWrite | QIODevice::Unbuffered);
    }
}

void StreamReply::OnConnected()
{
    if (done_ || connected_)
        return;
    connected_ = true;
    Pump();
}

qint64 StreamReply::Unsent() const
{
    const auto* ssl = tls_ ? static_cast<const QSslSocket*>(socket_) : nullptr;
    return socket_->bytesToWrite() + (ssl ? ssl->encryptedBytesToWrite() : 0);
}

void StreamReply::Pump()
{
    if (done_ || !connected_ || !socket_)
        return;
    const qint64 total = head_.size() + bodySize_;
    // A plain socket writes straight to the system while it takes all it is
    // given; what it cannot take waits in the socket until bytesWritten().
    // TLS encrypts from its own buffer, kept this far ahead.
    const qint64 ahead = tls_ ? kAheadBytes : 1;
    while (queued_ < total && Unsent() < ahead) {
        // An answer ends the sending: a server refusing the body may close
        // soon, and a write after that would reset the connection, taking
        // the answer with it. An interim answer ("100 Continue") does not.
        if (queued_ > 0 && socket_->bytesAvailable() > 0) {
            if (!ReadAnswer())
                return;
            if (reader_.state() == HttpReplyReader::Done) {
                Complete();
                return;
            }
        }
        if (reader_.HeadDone())
            return;
        qint64 n = 0;
        if (queued_ < head_.size()) {
            n = head_.size() - queued_;
            std::memcpy(chunk_.data(), head_.constData() + queued_, size_t(n));
        } else {
            n = body_->read(chunk_.data(), qMin<qint64>(kChunkBytes, total - queued_));
            if (n <= 0) {
                // The file ended (or failed) short of the length already sent.
                Fail(UnknownContentError, QStringLiteral("The body ended before its announced length"));
                return;
            }
        }
        if (socket_->write(chunk_.constData(), n) < 0) {
            // The server stopped taking the body: it may have answered.
            EndOfConnection();
            return;
        }
        queued_ += n;
    }
    ReportUpload();
}

void StreamReply::ReportUpload()
{
    if (get_)
        return;
    const qint64 sent = qBound<qint64>(0, queued_ - Unsent() - head_.size(), bodySize_);
    if (sent == reported_ || (sent == 0 && bodySize_ > 0))
        return;
    // The first bytes out are told at once (they start the upload's idle
    // limit), then at most every interval, and the last ones always.
    if (reported_ >= 0 && sent < bodySize_ && progressClock_.elapsed() < kProgressIntervalMs)
        return;
    progressClock_.start();
    reported_ = sent;
    // The receiver may abort (a cancel) or finish with this reply: nothing
    // of it is touched after this.
    emit uploadProgress(sent, bodySize_);
}

void StreamReply::OnReadyRead()
{
    if (done_)
        return;
    if (!ReadAnswer())
        return;
    if (reader_.state() == HttpReplyReader::Done)
        Complete();
}

bool StreamReply::ReadAnswer()
{
    while (socket_ && !done_) {
        // A reader that is behind holds the connection back: what it has
        // not taken stays with the server (the plain socket) or in the TLS
        // socket's bounded buffer until it reads.
        if (HeldBack()) {
            heldBack_ = true;
            break;
        }
        // A TLS socket reads from its own buffer; a plain one asks the
        // system, and learns of a close only by reading.
        if (tls_ && socket_->bytesAvailable() <= 0)
            break;
        const qint64 n = socket_->read(chunk_.data(), chunk_.size());
        if (n < 0) {
            EndOfConnection();
            return false;
        }
        if (n == 0)
            break;
        reader_.Feed(chunk_.constData(), n, content_);
        // A head read whole is the reply's, also when its body fails.
        if (reader_.HeadDone() && !headPublished_ && !PublishHead())
            return false;
        if (reader_.state() == HttpReplyReader::Failed) {
            Fail(ProtocolFailure, reader_.ErrorText());
            return false;
        }
        if (Unread() > kMaxAnswerBytes) {
            Fail(ProtocolFailure, QStringLiteral("The answer is too large"));
            return false;
        }
        if (reader_.state() == HttpReplyReader::Done)
            break;
        if (!HandOn())
            return false;
    }
    return !done_;
}

bool StreamReply::HeldBack() const
{
    return readBufferSize() > 0 && Unread() >= readBufferSize();
}

bool StreamReply::HandOn()
{
    if (done_ || !headPublished_ || reader_.BodyBytes() == handedOn_)
        return !done_;
    handedOn_ = reader_.BodyBytes();
    // The receiver may read, abort (a cancel) or finish with this reply.
    QPointer<StreamReply> self(this);
    emit readyRead();
    if (!self || done_)
        return false;
    // Each piece is told (a piece is up to a read of the socket), so the
    // progress before a failure is the bytes that came.
    emit downloadProgress(handedOn_, reader_.ContentLength());
    return self && !done_;
}

bool StreamReply::PublishHead()
{
    headPublished_ = true;
    SetHead(reader_.Status(), reader_.Reason(), reader_.Headers());
    QPointer<StreamReply> self(this);
    emit metaDataChanged();
    return self && !done_;
}

void StreamReply::Complete()
{
    if (done_)
        return;
    const qint64 sent = queued_ - (socket_ ? Unsent() : 0) - head_.size();
    DropSocket();
    if (!headPublished_ && !PublishHead())
        return;
    const QByteArray coding = reader_.Header("Content-Encoding").trimmed();
    if (!coding.isEmpty() && coding.compare("identity", Qt::CaseInsensitive) != 0) {
        // None was asked for, and the body would be read as it stands.
        Fail(ProtocolFailure, QStringLiteral("Unasked content coding \"%1\"").arg(QString::fromLatin1(coding)));
        return;
    }
    if (!get_ && sent < bodySize_)
        WriteTraceLog(2, QStringLiteral("StreamReply"), "answered (%d) after %lld of %lld body bytes",
                      reader_.Status(), qMax<qint64>(0, sent), bodySize_);
    done_ = true;
    EndAnswered(reader_.Status(), reader_.Reason(), reader_.BodyBytes(), Unread() > 0);
}

void StreamReply::Fail(NetworkError code, const QString& text)
{
    if (done_)
        return;
    done_ = true;
    DropSocket();
    EndFailed(code, text, "StreamReply");
}

void StreamReply::DropSocket()
{
    if (!socket_)
        return;
    // This may run inside the socket's own signal: it goes from the event loop.
    disconnect(socket_, nullptr, this, nullptr);
    socket_->deleteLater();
    socket_ = nullptr;
}

void StreamReply::OnSocketError(QAbstractSocket::SocketError error)
{
    if (done_ || !socket_)
        return;
    if (!connected_) {
        // No connection (refused, no such host, a failed handshake).
        Fail(socketError(error), socket_->errorString());
        return;
    }
    // Qt drops the socket after this signal: an answer that came before
    // the error (a refusal, then the close) is read first.
    const QString text = socket_->errorString();
    if (!ReadAnswer())
        return;
    if (reader_.state() == HttpReplyReader::Done) {
        Complete();
        return;
    }
    if (error == QAbstractSocket::RemoteHostClosedError)
        EndOfConnection();
    else
        Fail(socketError(error), text);
}

void StreamReply::OnDisconnected()
{
    if (done_ || !socket_)
        return;
    if (ReadAnswer())
        EndOfConnection();
}

void StreamReply::EndOfConnection()
{
    if (done_)
        return;
    // What the system still holds of the answer comes first (a plain
    // socket reads it straight from there).
    if (!tls_ && socket_ && socket_->state() == QAbstractSocket::ConnectedState) {
        const qint64 held = socket_->bytesAvailable();
        if (held > 0) {
            const QByteArray rest = socket_->read(held);
            reader_.Feed(rest.constData(), rest.size(), content_);
        }
    }
    if (reader_.HeadDone() && !headPublished_ && !PublishHead())
        return;
    if (reader_.state() == HttpReplyReader::Failed) {
        Fail(ProtocolFailure, reader_.ErrorText());
        return;
    }
    reader_.Close();
    if (reader_.state() == HttpReplyReader::Done) {
        Complete();
        return;
    }
    const QAbstractSocket::SocketError error = socket_ ? socket_->error() : QAbstractSocket::RemoteHostClosedError;
    if (error == QAbstractSocket::RemoteHostClosedError || error == QAbstractSocket::UnknownSocketError
        || reader_.Cut())
        Fail(RemoteHostClosedError, reader_.ErrorText());
    else
        Fail(socketError(error), socket_->errorString());
}

void StreamReply::abort()
{
    if (done_)
        return;
    // The device stays open: its reader still reads the (empty) answer.
    Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 StreamReply::readData(char* data, qint64 maxSize)
{
    const qint64 n = TransportReply::readData(data, maxSize);
    if (heldBack_ && !HeldBack() && !resumeQueued_ && !done_) {
        // Reading goes on from the event loop, not inside the reader's read.
        heldBack_ = false;
        resumeQueued_ = true;
        QTimer::singleShot(0, this, [this] {
            resumeQueued_ = false;
            OnReadyRead();
        });
    }
    return n;
}
