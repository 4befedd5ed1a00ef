#include "api/CurlReply.h"

#include "api/AnswerBudget.h"
#include "api/ApiReply.h"
#include "api/CurlSession.h"
#include "api/CurlTransfer.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslConfiguration>

#ifndef _WIN32
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#endif

namespace {

// libcurl's end of a transfer in the terms Qt's transport reports.
QNetworkReply::NetworkError networkError(CURLcode code, const char* text)
{
    switch (code) {
    case CURLE_OK:
        return QNetworkReply::NoError;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return QNetworkReply::ProtocolUnknownError;
    case CURLE_COULDNT_RESOLVE_PROXY:
        return QNetworkReply::ProxyNotFoundError;
    case CURLE_COULDNT_RESOLVE_HOST:
        return QNetworkReply::HostNotFoundError;
    case CURLE_COULDNT_CONNECT:
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_OPERATION_TIMEDOUT:
        // No transfer has an overall limit, only the connect one: the
        // connection was not made, as when it is refused.
        return QNetworkReply::ConnectionRefusedError;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        // A chunked body that does not parse is a broken answer, not a cut one.
        if (code == CURLE_RECV_ERROR && text && QByteArray(text).contains("chunk"))
            return QNetworkReply::ProtocolFailure;
        // A connection the keep-alive probes or the unacknowledged data
        // found dead has waited its limit: no peer was there.
        if (text && QByteArray(text).contains("timed out"))
            return QNetworkReply::TimeoutError;
        return QNetworkReply::RemoteHostClosedError;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
        return QNetworkReply::RemoteHostClosedError;
    case CURLE_SEND_FAIL_REWIND:
        return QNetworkReply::ContentReSendError;
    case CURLE_ABORTED_BY_CALLBACK:
        return QNetworkReply::OperationCanceledError;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_ENGINE_INITFAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CLIENTCERT:
        return QNetworkReply::SslHandshakeFailedError;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_FILESIZE_EXCEEDED:
        return QNetworkReply::ProtocolFailure;
    default:
        return QNetworkReply::UnknownNetworkError;
    }
}

QNetworkAccessManager::Operation operationOf(const QByteArray& verb)
{
    if (verb == "GET")
        return QNetworkAccessManager::GetOperation;
    if (verb == "HEAD")
        return QNetworkAccessManager::HeadOperation;
    if (verb == "POST")
        return QNetworkAccessManager::PostOperation;
    if (verb == "PUT")
        return QNetworkAccessManager::PutOperation;
    if (verb == "DELETE")
        return QNetworkAccessManager::DeleteOperation;
    return QNetworkAccessManager::CustomOperation;
}

// A connection on a link that went dead ends within kDeadLinkMs (so that
// with the retry's connect limit the offline mark comes within 30 s): probed
// once idle for kKeepIdleSeconds (a long poll the service holds is idle
// while it is healthy, and its peer acknowledges the probes), and given up
// when sent data or the probes stay unacknowledged that long.
constexpr long kKeepIdleSeconds = 5;
constexpr long kKeepIntervalSeconds = 5;
constexpr unsigned kDeadLinkMs = 15000;
// A connection not made in this time is not going to be.
constexpr long kConnectLimitMs = 10000;

int onSocket(void*, curl_socket_t socket, curlsocktype purpose)
{
    if (purpose != CURLSOCKTYPE_IPCXN)
        return CURL_SOCKOPT_OK;
#ifdef TCP_USER_TIMEOUT
    const unsigned limit = kDeadLinkMs;
    setsockopt(socket, IPPROTO_TCP, TCP_USER_TIMEOUT, &limit, sizeof limit);
#endif
#ifdef TCP_KEEPCNT
    const int probes = int((kDeadLinkMs / 1000 - kKeepIdleSeconds) / kKeepIntervalSeconds) + 1;
    setsockopt(socket, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
#endif
    return CURL_SOCKOPT_OK;
}

} // namespace

qint64 CurlReply::MaxAnswerBytes()
{
    return CurlTransfer::MaxAnswerBytes();
}

void CurlReply::SetMaxAnswerBytes(qint64 bytes)
{
    CurlTransfer::SetMaxAnswerBytes(bytes);
}

qint64 CurlReply::MostAnswerBytesHeld()
{
    return CurlTransfer::MostAnswerBytesHeld();
}

void CurlReply::ResetMostAnswerBytesHeld()
{
    CurlTransfer::ResetMostAnswerBytesHeld();
}

const char* CurlReply::IdleExpiredProperty()
{
    return "zentroIdleExpired";
}

CurlReply::CurlReply(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& verb,
                     const QByteArray& body, QIODevice* streamed, int flags)
    : TransportReply(manager), transfer_(std::make_shared<CurlTransfer>()), streamed_(streamed != nullptr)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operationOf(verb));
    if (operation() == QNetworkAccessManager::CustomOperation)
        setAttribute(QNetworkRequest::CustomVerbAttribute, verb);
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    const QVariant limit = request.attribute(IdleLimitAttribute);
    requestLimitMs_ = limit.isValid() ? qMax(1, limit.toInt()) : ApiReply::RequestTimeout();
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &CurlReply::OnIdle);

    transfer_->body = body;
    transfer_->budget = request.attribute(AnswerBudgetAttribute).value<std::shared_ptr<AnswerBudget>>();
    const QVariant readBuffer = request.attribute(ReadBufferAttribute);
    if (readBuffer.isValid()) {
        TransportReply::setReadBufferSize(readBuffer.toLongLong());
        transfer_->readLimit = qMax<qint64>(0, readBuffer.toLongLong());
    }
    transfer_->replayable = (flags & Replayable) != 0;
    transfer_->receiver = this;
    session_ = CurlSession::Of(manager);
    bool ok = true;
    if (streamed) {
        uploadTotal_ = streamed->size();
        ok = streamed->isOpen() && uploadTotal_ >= 0;
        // From here on the device is the transfer's: only the worker reads it.
        streamed->setParent(nullptr);
        transfer_->source.reset(streamed);
        transfer_->streamed = true;
        transfer_->uploadSize = uploadTotal_;
    } else {
        uploadTotal_ = body.size();
    }
    CURL* easy = ok ? session_->TakeHandle() : nullptr;
    ok = ok && easy && transfer_->Configure(easy) && Configure(manager, verb, flags);
    if (!ok) {
        if (easy) {
            // Not started: the handle goes with the transfer's cleanup here.
            transfer_->easy = nullptr;
            curl_easy_cleanup(easy);
        }
        // Told from the event loop, as any failure: the caller connects its signals first.
        QTimer::singleShot(0, this, [this] {
            Fail(streamed_ ? UnknownContentError : UnknownNetworkError,
                 streamed_ ? QStringLiteral("The body cannot be read")
                           : QStringLiteral("The request could not be started"));
        });
        return;
    }
    // Sent at once, or as soon as a connection of its server is free; what
    // comes of it is handed on from the event loop, so the caller connects
    // its signals first. A read buffer comes with the request
    // (ReadBufferAttribute): the body may come before the caller could set
    // one. The idle limit begins once it goes out.
    Begin();
}

void CurlReply::Begin()
{
    if (done_)
        return;
    if (!session_) {
        Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
        return;
    }
    started_ = true;
    if (!session_->Start(this, transfer_))
        return;
    // On a free connection at once: the idle limit counts from now, and the
    // signal comes from the event loop, once the caller is connected.
    out_ = true;
    RestartIdle();
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!done_)
                emit sig_goneOut();
        },
        Qt::QueuedConnection);
}

CurlReply::~CurlReply()
{
    {
        QMutexLocker lock(&transfer_->mutex);
        transfer_->receiver = nullptr;
    }
    StopTransfer();
}

void CurlReply::StopTransfer()
{
    if (started_ && session_)
        session_->Stop(this, transfer_);
    started_ = false;
}

void CurlReply::AddHeader(const QByteArray& line)
{
    if (curl_slist* list = curl_slist_append(transfer_->headers, line.constData()))
        transfer_->headers = list;
}

bool CurlReply::Configure(QNetworkAccessManager* manager, const QByteArray& verb, int flags)
{
    const QNetworkRequest r = request();
    const QUrl target = url();
    const QString scheme = target.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || target.host().isEmpty())
        return false;
    transfer_->hostKey = scheme.toLatin1() + "://" + target.host(QUrl::FullyEncoded).toLower().toUtf8() + ':'
        + QByteArray::number(target.port(scheme == QLatin1String("https") ? 443 : 80));

    bool named[7] = {};
    const char* const kNames[7] = { "Content-Type",    "Accept",          "Expect", "Connection",
                                    "Accept-Language", "Accept-Encoding", "Cookie" };
    for (const QByteArray& name : r.rawHeaderList()) {
        // The framing and the host are libcurl's own.
        if (name.compare("Content-Length", Qt::CaseInsensitive) == 0
            || name.compare("Host", Qt::CaseInsensitive) == 0
            || name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0)
            continue;
        for (int i = 0; i < 7; ++i)
            named[i] = named[i] || name.compare(kNames[i], Qt::CaseInsensitive) == 0;
        const QByteArray value = r.rawHeader(name);
        // libcurl drops "Name:" with nothing after it; "Name;" sends it empty.
        AddHeader(value.trimmed().isEmpty() ? name + ';' : name + ": " + value);
    }
    const bool get = verb == "GET" || verb == "HEAD";
    const bool carriesBody = !get && (transfer_->streamed || !transfer_->body.isEmpty() || verb != "DELETE");
    if (!named[0] && !get) {
        // Qt's transport names a form for a POST with something in it;
        // libcurl would name one for every body.
        if (verb == "POST" && (!transfer_->body.isEmpty() || target.hasQuery()))
            AddHeader("Content-Type: application/x-www-form-urlencoded");
        else
            AddHeader("Content-Type:");
    }
    // Neither libcurl's "Accept: */*" nor its "Expect: 100-continue" (which
    // holds a larger body back for an interim answer).
    if (!named[1])
        AddHeader("Accept:");
    if (!named[2])
        AddHeader("Expect:");
    if (!named[3])
        AddHeader("Connection: Keep-Alive");
    if (!named[4])
        AddHeader("Accept-Language: " + AcceptLanguage());
    // Nothing on the way (a proxy) answers from a cache what must come from the service.
    const QVariant cache = r.attribute(QNetworkRequest::CacheLoadControlAttribute);
    if (cache.isValid() && cache.toInt() == QNetworkRequest::AlwaysNetwork
        && !r.hasRawHeader("Cache-Control")) {
        AddHeader("Cache-Control: no-cache");
        AddHeader("Pragma: no-cache");
    }
    cookieJar_ = manager->cookieJar();
    if (!named[6] && cookieJar_) {
        QByteArray cookies;
        for (const QNetworkCookie& cookie : cookieJar_->cookiesForUrl(target)) {
            if (!cookies.isEmpty())
                cookies += "; ";
            cookies += cookie.toRawForm(QNetworkCookie::NameAndValueOnly);
        }
        if (!cookies.isEmpty())
            AddHeader("Cookie: " + cookies);
    }

    CURL* e = transfer_->easy;
    if (curl_easy_setopt(e, CURLOPT_URL, target.toEncoded().constData()) != CURLE_OK)
        return false;
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L); // the path goes as written
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The proxy is the desktop's, as libcurl reads it from the environment
    // (http_proxy, https_proxy, no_proxy), for every request alike. HTTP/1.1,
    // kept-alive connections probed by TCP. TCP_NODELAY is libcurl's
    // default; named here as it is the point.
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPIDLE, kKeepIdleSeconds);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPINTVL, kKeepIntervalSeconds);
    curl_easy_setopt(e, CURLOPT_SOCKOPTFUNCTION, &onSocket);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, kConnectLimitMs);
    decodes_ = (flags & Compressed) && !named[5];
    transfer_->decodes = decodes_;
    if (decodes_)
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    else if (named[5])
        transfer_->decodes = true; // the caller asked, and reads the coding itself
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, transfer_->headers);

    if (scheme == QLatin1String("https")) {
        // The peer is always verified, with the trust the request carries:
        // its configuration's CA certificates when it names any (as Qt,
        // which then loads no others), else the system's.
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(e, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
        const QList<QSslCertificate> cas = r.sslConfiguration().caCertificates();
        if (!cas.isEmpty()) {
            const QByteArray& pem = session_->CaBundle(cas);
            curl_blob blob { const_cast<char*>(pem.constData()), size_t(pem.size()), CURL_BLOB_COPY };
            if (curl_easy_setopt(e, CURLOPT_CAINFO_BLOB, &blob) != CURLE_OK)
                return false;
            curl_easy_setopt(e, CURLOPT_CAINFO, static_cast<const char*>(nullptr));
            curl_easy_setopt(e, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        } else {
            // Both places the system keeps its CA list, each where it exists:
            // a certificate found in either is trusted.
            const QByteArray bundle = CurlSession::SystemBundleFile();
            const QByteArray folder = CurlSession::SystemFolder();
            const bool hasBundle = QFileInfo(QFile::decodeName(bundle)).isFile();
            const bool hasFolder = QFileInfo(QFile::decodeName(folder)).isDir();
            curl_easy_setopt(e, CURLOPT_CAINFO, hasBundle ? bundle.constData() : nullptr);
            curl_easy_setopt(e, CURLOPT_CAPATH, hasFolder ? folder.constData() : nullptr);
        }
    }

    if (!decodes_) {
        // A transfer's answer (a file) in larger pieces: fewer steps per byte.
        curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 64L * 1024);
    }
    if (carriesBody) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        if (transfer_->streamed) {
            // A file's body in large writes, as the read ahead hands it on.
            curl_easy_setopt(e, CURLOPT_UPLOAD_BUFFERSIZE, 1024L * 1024);
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(uploadTotal_));
        } else {
            // libcurl keeps to these bytes; a small body goes out in the
            // head's own write.
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(transfer_->body.size()));
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, transfer_->body.constData());
        }
        if (verb != "POST")
            curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, verb.constData());
    } else if (verb == "HEAD") {
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    } else if (!get) {
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, verb.constData());
    }
    return true;
}

bool CurlReply::event(QEvent* e)
{
    if (e->type() == CurlTransfer::EventType()) {
        HandOn();
        return true;
    }
    return TransportReply::event(e);
}

void CurlReply::HandOn()
{
    if (done_)
        return;
    bool outNow = false;
    bool headNow = false;
    bool finished = false;
    qint64 sent = 0;
    qint64 receivedTotal = 0;
    CURLcode code = CURLE_OK;
    NetworkError stopCode = NoError;
    QString stopText;
    QList<QPair<QByteArray, QByteArray>> headers;
    {
        QMutexLocker lock(&transfer_->mutex);
        CurlTransfer& t = *transfer_;
        t.notifyPending = false;
        outNow = t.out && !out_;
        if (t.headReady && !headPublished_) {
            headNow = true;
            status_ = t.status;
            reason_ = t.reason;
            headers = t.answerHeaders;
            contentLength_ = t.contentLength;
        }
        // The body reaches this thread as it comes only for a reader that
        // reads it so (a download, with its read buffer); any other answer
        // is handed over whole at its end, in one move, and one that fails
        // is never handed over: a bound or a cut body costs this thread nothing.
        const bool failed = t.finished && t.code != CURLE_OK;
        if (failed) {
            t.received.clear();
            content_.clear();
            contentRead_ = 0;
            t.GiveBackLocked(t.charged);
        } else if (!t.received.isEmpty() && (t.readLimit > 0 || t.finished)) {
            t.held += t.received.size();
            if (content_.isEmpty())
                content_.swap(t.received);
            else
                content_.append(t.received);
            t.received.clear();
        }
        receivedTotal = t.receivedTotal;
        sent = t.sent;
        finished = t.finished;
        code = t.code;
        stopCode = t.stopCode;
        stopText = t.stopText;
    }
    const bool moved = receivedTotal > handedOn_ || sent != reportedSent_;
    if (moved)
        RestartIdle();
    // The receiver may read, abort (a cancel, an idle limit) or delete this reply.
    QPointer<CurlReply> self(this);
    if (outNow) {
        out_ = true;
        RestartIdle();
        emit sig_goneOut();
        if (!self || done_)
            return;
    }
    if (headNow) {
        headPublished_ = true;
        SetHead(status_, reason_, headers);
        StoreCookies();
        emit metaDataChanged();
        if (!self || done_)
            return;
    }
    if (sent != reportedSent_) {
        reportedSent_ = sent;
        // The body is out: what comes now is the answer, under the request's limit.
        if (sent >= uploadTotal_)
            RestartIdle();
        emit uploadProgress(sent, uploadTotal_);
        if (!self || done_)
            return;
    }
    if (headPublished_ && receivedTotal > handedOn_) {
        handedOn_ = receivedTotal;
        emit readyRead();
        if (!self || done_)
            return;
        // A decoded body has another length than the one announced.
        const qint64 total = decodes_ && !rawHeader("Content-Encoding").isEmpty() ? -1 : contentLength_;
        emit downloadProgress(handedOn_, total);
        if (!self || done_)
            return;
    }
    if (finished)
        End(int(code), stopCode, stopText, QString::fromUtf8(transfer_->errorText));
}

void CurlReply::End(int result, NetworkError stopCode, const QString& stopText, const QString& curlText)
{
    const auto code = CURLcode(result);
    started_ = false; // the worker has let the transfer go
    if (session_)
        session_->Stop(this, transfer_);
    if (code != CURLE_OK) {
        if (stopCode != NoError) {
            Fail(stopCode, stopText);
        } else {
            const QByteArray text = curlText.toUtf8();
            Fail(networkError(code, text.constData()),
                 curlText.isEmpty() ? QString::fromUtf8(curl_easy_strerror(code)) : curlText);
        }
        return;
    }
    if (!headPublished_) {
        // The connection ended before the answer's head was whole.
        Fail(RemoteHostClosedError, QStringLiteral("The connection closed before the answer"));
        return;
    }
    done_ = true;
    idle_.stop();
    EndAnswered(status_, reason_, handedOn_, false);
}

void CurlReply::StoreCookies()
{
    if (!cookieJar_)
        return;
    const auto cookies = header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    if (!cookies.isEmpty())
        cookieJar_->setCookiesFromUrl(cookies, url());
}

void CurlReply::RestartIdle()
{
    // A request waiting for a connection is not one the server keeps waiting.
    if (done_ || !out_)
        return;
    // While a body goes out the upload limit applies; once it is out, and
    // for everything else, the request's own.
    const bool sending = streamed_ && reportedSent_ < uploadTotal_ && !headPublished_;
    idle_.start(sending ? ApiReply::UploadTimeout() : requestLimitMs_);
}

void CurlReply::OnIdle()
{
    if (done_)
        return;
    setProperty(IdleExpiredProperty(), true);
    StopTransfer();
    Fail(TimeoutError, QStringLiteral("Nothing came from the server for %1 ms").arg(idle_.interval()));
}

qint64 CurlReply::readData(char* data, qint64 maxSize)
{
    const qint64 n = TransportReply::readData(data, maxSize);
    if (n > 0 && done_) {
        // Read from the whole answer: its call's other answers may have that room.
        QMutexLocker lock(&transfer_->mutex);
        transfer_->GiveBackLocked(n);
    }
    if (n <= 0 || done_)
        return n;
    bool resume = false;
    {
        QMutexLocker lock(&transfer_->mutex);
        transfer_->held -= n;
        transfer_->GiveBackLocked(n);
        resume = transfer_->ReleaseRecvLocked();
    }
    // The reader keeps up: that is progress too.
    RestartIdle();
    if (resume && session_)
        session_->Resume(transfer_);
    return n;
}

void CurlReply::setReadBufferSize(qint64 size)
{
    TransportReply::setReadBufferSize(size);
    bool resume = false;
    {
        QMutexLocker lock(&transfer_->mutex);
        transfer_->readLimit = qMax<qint64>(0, size);
        resume = transfer_->ReleaseRecvLocked();
    }
    if (resume && session_ && started_)
        session_->Resume(transfer_);
}

void CurlReply::Fail(NetworkError code, const QString& text)
{
    if (done_)
        return;
    done_ = true;
    idle_.stop();
    EndFailed(code, text, "CurlReply");
}

void CurlReply::abort()
{
    if (done_)
        return;
    StopTransfer();
    // The device stays open: its reader still reads the (empty) answer.
    Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void CurlReply::Detach()
{
    StopTransfer();
    session_ = nullptr;
    Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}
