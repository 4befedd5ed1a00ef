#include "api/CurlReply.h"

#include "api/CurlSession.h"

#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QSslConfiguration>
#include <QTimer>

namespace {

// libcurl's end of a transfer in the terms Qt's transport reports.
QNetworkReply::NetworkError networkError(CURLcode code)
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
        return QNetworkReply::TimeoutError;
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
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
    if (verb == "POST")
        return QNetworkAccessManager::PostOperation;
    if (verb == "PUT")
        return QNetworkAccessManager::PutOperation;
    if (verb == "DELETE")
        return QNetworkAccessManager::DeleteOperation;
    return QNetworkAccessManager::CustomOperation;
}

} // namespace

CurlReply::CurlReply(QNetworkAccessManager* manager, const QNetworkRequest& request, const QByteArray& verb,
                     const QByteArray& body, bool replayable)
    : TransportReply(manager), body_(body)
{
    setRequest(request);
    setUrl(request.url());
    setOperation(operationOf(verb));
    if (operation() == QNetworkAccessManager::CustomOperation)
        setAttribute(QNetworkRequest::CustomVerbAttribute, verb);
    QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    session_ = CurlSession::Of(manager);
    easy_ = session_->TakeHandle();
    if (!easy_ || !Configure(manager, verb, replayable) || !session_->Add(this)) {
        // Told from the event loop, as any failure: the caller connects its signals first.
        QTimer::singleShot(0, this, [this] {
            Fail(UnknownNetworkError, QStringLiteral("The request could not be started"));
        });
    }
}

CurlReply::~CurlReply()
{
    if (session_)
        session_->Remove(this);
    if (easy_ && session_)
        session_->GiveBack(easy_);
    else if (easy_)
        curl_easy_cleanup(easy_);
    curl_slist_free_all(headers_);
}

void CurlReply::AddHeader(const QByteArray& line)
{
    if (curl_slist* list = curl_slist_append(headers_, line.constData()))
        headers_ = list;
}

bool CurlReply::Configure(QNetworkAccessManager* manager, const QByteArray& verb, bool replayable)
{
    const QNetworkRequest r = request();
    const QUrl target = url();
    const QString scheme = target.scheme().toLower();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || target.host().isEmpty())
        return false;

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
    const bool carriesBody = !body_.isEmpty() || verb != "DELETE";
    if (!named[0]) {
        // Qt's transport names a form for a POST with something in it;
        // libcurl would name one for every body.
        if (verb == "POST" && (!body_.isEmpty() || target.hasQuery()))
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

    CURL* e = easy_;
    bool ok = curl_easy_setopt(e, CURLOPT_PRIVATE, this) == CURLE_OK
        && curl_easy_setopt(e, CURLOPT_URL, target.toEncoded().constData()) == CURLE_OK;
    if (!ok)
        return false;
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_PATH_AS_IS, 1L); // the path goes as written
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, errorText_);
    // Like Qt's manager: no proxy from the environment, HTTP/1.1, kept-alive
    // connections probed by TCP. TCP_NODELAY is libcurl's default; named
    // here as it is the point.
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(e, CURLOPT_TCP_NODELAY, 1L);
    curl_easy_setopt(e, CURLOPT_TCP_KEEPALIVE, 1L);
    if (!named[5])
        curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "gzip, deflate");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, headers_);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &CurlReply::OnHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &CurlReply::OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &CurlReply::OnProgress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, this);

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
            curl_easy_setopt(e, CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    if (carriesBody) {
        // libcurl keeps to these bytes; a small body goes out in the head's
        // own write.
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body_.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, body_.constData());
    }
    if (!replayable) {
        // libcurl sends a request again on a fresh connection when a kept
        // one closed before the answer; this one goes out once.
        curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, &CurlReply::OnAttempt);
        curl_easy_setopt(e, CURLOPT_PREREQDATA, this);
    }
    if (verb != "POST")
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, verb.constData());
    return true;
}

size_t CurlReply::OnHeader(char* data, size_t size, size_t count, void* reply)
{
    auto* self = static_cast<CurlReply*>(reply);
    const size_t n = size * count;
    // Trailers after a chunked body are not the head.
    if (self->head_.HeadDone())
        return n;
    QByteArray none;
    if (self->head_.Feed(data, qint64(n), none) == HttpReplyReader::Failed) {
        self->stopCode_ = ProtocolFailure;
        self->stopText_ = self->head_.ErrorText();
        return 0;
    }
    if (self->head_.HeadDone())
        self->Touch();
    return n;
}

size_t CurlReply::OnBody(char* data, size_t size, size_t count, void* reply)
{
    auto* self = static_cast<CurlReply*>(reply);
    const size_t n = size * count;
    if (self->Unread() + qint64(n) > kMaxAnswerBytes) {
        self->stopCode_ = ProtocolFailure;
        self->stopText_ = QStringLiteral("The answer is too large");
        return 0;
    }
    self->content_.append(data, int(n));
    self->received_ += qint64(n);
    self->Touch();
    return n;
}

int CurlReply::OnAttempt(void* reply, char*, char*, int, int)
{
    auto* self = static_cast<CurlReply*>(reply);
    if (++self->attempts_ == 1)
        return CURL_PREREQFUNC_OK;
    self->stopCode_ = ContentReSendError;
    self->stopText_
        = QStringLiteral("The connection closed before the answer; the request is not sent again");
    return CURL_PREREQFUNC_ABORT;
}

int CurlReply::OnProgress(void* reply, curl_off_t, curl_off_t, curl_off_t, curl_off_t upNow)
{
    auto* self = static_cast<CurlReply*>(reply);
    if (qint64(upNow) != self->sent_) {
        self->sent_ = qint64(upNow);
        self->Touch();
    }
    return 0;
}

void CurlReply::Touch()
{
    if (touched_ || !session_)
        return;
    touched_ = true;
    session_->Touched(this);
}

void CurlReply::HandOn()
{
    touched_ = false;
    if (done_)
        return;
    // The receiver may read, abort (a cancel, an idle limit) or delete this reply.
    QPointer<CurlReply> self(this);
    if (head_.HeadDone() && !headPublished_) {
        headPublished_ = true;
        SetHead(head_.Status(), head_.Reason(), head_.Headers());
        StoreCookies();
        emit metaDataChanged();
        if (!self || done_)
            return;
    }
    if (sent_ != reportedSent_) {
        reportedSent_ = sent_;
        emit uploadProgress(sent_, body_.size());
        if (!self || done_)
            return;
    }
    if (headPublished_ && received_ > handedOn_) {
        handedOn_ = received_;
        emit readyRead();
        if (!self || done_)
            return;
        // A decoded body has another length than the one announced.
        const qint64 total = rawHeader("Content-Encoding").isEmpty() ? head_.ContentLength() : -1;
        emit downloadProgress(handedOn_, total);
    }
}

void CurlReply::StoreCookies()
{
    if (!cookieJar_)
        return;
    const auto cookies = header(QNetworkRequest::SetCookieHeader).value<QList<QNetworkCookie>>();
    if (!cookies.isEmpty())
        cookieJar_->setCookiesFromUrl(cookies, url());
}

void CurlReply::Finish(CURLcode code)
{
    QPointer<CurlReply> self(this);
    HandOn();
    if (!self || done_)
        return;
    if (code != CURLE_OK) {
        if (stopCode_ != NoError)
            Fail(stopCode_, stopText_);
        else
            Fail(networkError(code),
                 QString::fromUtf8(errorText_[0] ? errorText_ : curl_easy_strerror(code)));
        return;
    }
    if (!headPublished_) {
        Fail(ProtocolFailure, QStringLiteral("No answer came"));
        return;
    }
    done_ = true;
    EndAnswered(head_.Status(), head_.Reason(), received_, false);
}

void CurlReply::Fail(NetworkError code, const QString& text)
{
    if (done_)
        return;
    done_ = true;
    EndFailed(code, text, "CurlReply");
}

void CurlReply::abort()
{
    if (done_)
        return;
    if (session_)
        session_->Remove(this);
    // The device stays open: its reader still reads the (empty) answer.
    Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}

void CurlReply::Detach()
{
    if (session_)
        session_->Remove(this);
    session_ = nullptr;
    Fail(OperationCanceledError, QStringLiteral("Operation canceled"));
}
