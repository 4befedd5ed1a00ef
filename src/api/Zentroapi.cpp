#include "api/Zentroapi.h"

#include "api/AnswerBudget.h"
#include "api/ApiBinding.h"
#include "api/ApiReply.h"
#include "api/ApiRequest.h"
#include "api/CurlReply.h"
#include "api/CustomEventNotify.h"
#include "api/DownloadFile.h"
#include "api/JsonValues.h"
#include "api/MultipartFileBody.h"
#include "api/ReplyContext.h"
#include "api/ThreadNetworkManager.h"
#include "api/records/chat_records.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"
#include "constants/ApiErrorCodes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSet>
#include <QSslConfiguration>
#include <QSysInfo>
#include <QTimer>
#include <QVariant>

#include <atomic>
#include <memory>

namespace {

// Told of every answer of the service (SetAnsweredHook).
std::atomic<Zentroapi::AnsweredHook> answeredHook { nullptr };

// Class-wide state, read by the event thread while the GUI thread writes it:
// every access copies under this lock, so a token refresh during a poll
// cannot tear a string.
struct SharedState
{
    QMutex mutex;
    ServerInfo servers[5];
    bool tunnelling = false;
    QString tokenType;
    QString accessToken;
    QString refreshToken;
    int tokenLifetime = 0;
    QString userAgent;
    QPointer<QObject> eventReceiver;
    bool suspended = false;
    int pollPause = 1;
    int pollWait = 40;
    QString localAddress;
    QSet<void*> lastingReceivers;
};

SharedState& state()
{
    static SharedState s;
    return s;
}

// The property name as the 8-bit text that QObject::setProperty takes.
QByteArray resetMark()
{
    return ApiErrorCanceledByNetworkReset.toLatin1();
}

struct ErrorString
{
    const QString& text;
    int code;
};

// Read at each reply, after start-up built the words: references, not
// copies, so the table needs no construction order of its own.
const ErrorString kErrorStrings[] = {
    { ApiErrorSizeLimitExceeded, 9 },
    { ApiErrorIdPwNotMatch, 10 },
    { ApiErrorInvalidClient, 12 },
    { ApiErrorInactiveAccount, 13 },
    { ApiErrorInvalidAccount, 14 },
    { ApiErrorExpiredPassword, 15 },
    { ApiErrorOverflowPasswordMatchCount, 16 },
    { ApiErrorOtpRequired, 17 },
    { ApiErrorOtpExpired, 18 },
    { ApiErrorOtpMismatch, 19 },
    { ApiErrorTempPassword, 21 },
    { ApiErrorPrivacyPolicyRequired, 22 },
    { ApiErrorExpiredAccount, 23 },
    { ApiErrorInvalidToken, 401 },
    { ApiErrorInvalidUsers, 403 },
};

QString logName(const char* name)
{
    return QStringLiteral("Zentroapi::") + QLatin1String(name);
}

quint64 address(const void* p)
{
    return quint64(quintptr(p));
}

std::atomic<int> requestsInFlight { 0 };

// Counted from the send to the reply's end, once: its finish (after the
// callback, which may send the next request), or its deletion unfinished.
void countInFlight(QNetworkReply* reply)
{
    ++requestsInFlight;
    auto ended = std::make_shared<bool>(false);
    const auto end = [ended] {
        if (!*ended) {
            *ended = true;
            --requestsInFlight;
        }
    };
    QObject::connect(reply, &QNetworkReply::finished, end);
    QObject::connect(reply, &QObject::destroyed, end);
}

} // namespace

QString GetSystemDescription()
{
    return QStringLiteral("%1 %2 ; %3")
        .arg(QSysInfo::productType(), 0, QLatin1Char(' '))
        .arg(QSysInfo::kernelVersion(), 0, QLatin1Char(' '))
        .arg(QSysInfo::currentCpuArchitecture(), 0, QLatin1Char(' '));
}

// ---------------------------------------------------------------- life

Zentroapi::Zentroapi(QObject* parent) : QObject(parent), postMessageQueue_(new QList<post_message_Arg>)
{
    LoadTraceSettings();
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (app->metaObject()->indexOfSignal("sig_networkReset()") >= 0)
            connect(app, SIGNAL(sig_networkReset()), this, SLOT(OnNetworkReset()));
    }
}

Zentroapi::~Zentroapi()
{
    AbandonRequests(false);
    DropUntracked();
    // The messages go with their window; only a lasting receiver is told.
    const QList<post_message_Arg> waiting = *postMessageQueue_;
    postMessageQueue_->clear();
    for (const post_message_Arg& message : waiting) {
        if (!message.callback || !IsLastingReceiver(message.userData))
            continue;
        post_message_Ret record;
        record.arg = message;
        record.result = 6;
        message.callback(message.userData, &record);
    }
}

int Zentroapi::QueuedMessageCount() const
{
    return postMessageQueue_->size();
}

// Asked for with the first request: the first manager in the process sets
// up Qt's network configuration (its plugins and their thread), which a
// window that sends nothing yet should not wait for. Each reply is handed
// to its own client through its own finished signal, as the manager's is
// shared.
QNetworkAccessManager* Zentroapi::NetworkManager()
{
    return ThreadNetworkManager::ForThisThread();
}

void Zentroapi::DropUntracked()
{
    const QSet<QNetworkReply*> untracked = untracked_;
    untracked_.clear();
    for (QNetworkReply* reply : untracked) {
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
}

// ---------------------------------------------------------------- class-wide state

void Zentroapi::SetServers(bool tunnelling, const ServerInfo& auth, const ServerInfo& api,
                           const ServerInfo& event, const ServerInfo& file, const ServerInfo& proxy)
{
    SharedState& s = state();
    QMutexLocker lock(&s.mutex);
    s.tunnelling = tunnelling;
    s.servers[0] = auth;
    s.servers[1] = api;
    s.servers[2] = event;
    s.servers[3] = file;
    s.servers[4] = proxy;
}

ServerInfo Zentroapi::Server(ApiServer which)
{
    SharedState& s = state();
    QMutexLocker lock(&s.mutex);
    switch (which) {
    case ApiServer::Auth:
        return s.servers[0];
    case ApiServer::Api:
        return s.servers[1];
    case ApiServer::Event:
        return s.servers[2];
    case ApiServer::File:
        return s.servers[3];
    case ApiServer::Proxy:
        return s.servers[4];
    case ApiServer::Qb: {
        ServerInfo qb = s.servers[0];
        qb.host.replace(QLatin1String("auth"), QLatin1String("qb"));
        return qb;
    }
    case ApiServer::Url:
        break;
    }
    return ServerInfo { true, QString() };
}

bool Zentroapi::Tunnelling()
{
    QMutexLocker lock(&state().mutex);
    return state().tunnelling;
}

QString Zentroapi::TokenType()
{
    QMutexLocker lock(&state().mutex);
    return state().tokenType;
}

QString Zentroapi::AccessToken()
{
    QMutexLocker lock(&state().mutex);
    return state().accessToken;
}

QString Zentroapi::RefreshToken()
{
    QMutexLocker lock(&state().mutex);
    return state().refreshToken;
}

int Zentroapi::TokenLifetime()
{
    QMutexLocker lock(&state().mutex);
    return state().tokenLifetime;
}

void Zentroapi::SetTokens(const QString& tokenType, const QString& accessToken, const QString& refreshToken,
                          int lifetimeSeconds)
{
    // The log never shows a token, whatever a caller writes into it.
    AddTraceSecret(accessToken);
    AddTraceSecret(refreshToken);
    SharedState& s = state();
    QMutexLocker lock(&s.mutex);
    s.tokenType = tokenType;
    s.accessToken = accessToken;
    s.refreshToken = refreshToken;
    s.tokenLifetime = lifetimeSeconds;
}

void Zentroapi::ClearSession()
{
    SharedState& s = state();
    QMutexLocker lock(&s.mutex);
    s.userAgent.clear();
    s.accessToken.clear();
    s.tokenType.clear();
    s.tokenLifetime = 0;
    s.refreshToken.clear();
}

void Zentroapi::SetOwnTokens(const QString& tokenType, const QString& accessToken)
{
    AddTraceSecret(accessToken);
    ownTokenType_ = tokenType;
    ownAccessToken_ = accessToken;
}

QString Zentroapi::CallAccessToken() const
{
    return ownAccessToken_.isEmpty() ? AccessToken() : ownAccessToken_;
}

bool Zentroapi::Suspended()
{
    QMutexLocker lock(&state().mutex);
    return state().suspended;
}

void Zentroapi::SetSuspended(bool suspended)
{
    QMutexLocker lock(&state().mutex);
    state().suspended = suspended;
}

int Zentroapi::PollPause()
{
    QMutexLocker lock(&state().mutex);
    return state().pollPause;
}

int Zentroapi::PollWait()
{
    QMutexLocker lock(&state().mutex);
    return state().pollWait;
}

void Zentroapi::SetPollTimings(int pauseSeconds, int waitSeconds)
{
    // The service's numbers become timer intervals in milliseconds: an
    // hour at most keeps them far from overflowing.
    QMutexLocker lock(&state().mutex);
    state().pollPause = qBound(0, pauseSeconds, kMaxPollWait);
    state().pollWait = qBound(1, waitSeconds, kMaxPollWait + 10);
}

QObject* Zentroapi::EventReceiver()
{
    QMutexLocker lock(&state().mutex);
    return state().eventReceiver.data();
}

void Zentroapi::SetEventReceiver(QObject* receiver)
{
    QMutexLocker lock(&state().mutex);
    state().eventReceiver = receiver;
}

QString Zentroapi::LocalAddress()
{
    QMutexLocker lock(&state().mutex);
    return state().localAddress;
}

void Zentroapi::SetLocalAddress(const QString& address)
{
    QMutexLocker lock(&state().mutex);
    state().localAddress = address;
}

// ---------------------------------------------------------------- requests

QUrl Zentroapi::MakeServerUrl(const ServerInfo& server)
{
    const QString text
        = (server.useSsl ? QStringLiteral("https://%1") : QStringLiteral("http://%1")).arg(server.host);
    const QUrl url(text, QUrl::TolerantMode);
    // An empty host makes no address.
    return url.host().isEmpty() ? QUrl() : url;
}

bool Zentroapi::ServerEndpoint(ApiServer which, QString* host, quint16* port)
{
    const ServerInfo server = Server(which);
    const QUrl url = MakeServerUrl(server);
    if (url.isEmpty())
        return false;
    *host = url.host();
    *port = quint16(url.port(server.useSsl ? 443 : 80));
    return true;
}

QNetworkRequest Zentroapi::BuildRequest(const QUrl& base, const QString& pathAndQuery)
{
    QNetworkRequest request;
    if (base.isValid() && !base.isEmpty()) {
        QString text = base.toString();
        if (!pathAndQuery.isEmpty())
            text += pathAndQuery;
        request.setUrl(QUrl(text, QUrl::TolerantMode));
    }
    QSslConfiguration tls = request.sslConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    request.setSslConfiguration(tls);
    return request;
}

void Zentroapi::SetContentType(QNetworkRequest& request, const QByteArray& type)
{
    request.setHeader(QNetworkRequest::ContentTypeHeader, type);
}

void Zentroapi::SetAuthorization(QNetworkRequest& request)
{
    QString type, token;
    {
        QMutexLocker lock(&state().mutex);
        type = state().tokenType;
        token = state().accessToken;
    }
    request.setRawHeader("Authorization", QStringLiteral("%1 %2").arg(type, token).toUtf8());
}

void Zentroapi::SetUserAgent(QNetworkRequest& request)
{
    request.setHeader(QNetworkRequest::UserAgentHeader, GetUserAgent());
}

QString Zentroapi::GetUserAgent()
{
    SharedState& s = state();
    QString agent;
    bool built = false;
    {
        QMutexLocker lock(&s.mutex);
        if (s.userAgent.isEmpty()) {
            s.userAgent = QStringLiteral("Zentro/%1 (%2)")
                              .arg(QCoreApplication::applicationVersion(), GetSystemDescription());
            built = true;
        }
        agent = s.userAgent;
    }
    if (built)
        WriteTraceLog(2, QStringLiteral("Zentroapi::GetUserAgent"), "userAgent_ [%ls]",
                      qUtf16Printable(agent));
    return agent;
}

void Zentroapi::SetApplicationNameForUserAgent(const QString& name)
{
    const QString agent = QStringLiteral("%1/%2 (%3)")
                              .arg(name, QCoreApplication::applicationVersion(), GetSystemDescription());
    {
        QMutexLocker lock(&state().mutex);
        state().userAgent = agent;
    }
    WriteTraceLog(2, QStringLiteral("Zentroapi::SetApplicationNameForUserAgent"), "userAgent_ [%ls]",
                  qUtf16Printable(agent));
}

bool Zentroapi::IsServiceUrl(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    SharedState& s = state();
    QMutexLocker lock(&s.mutex);
    for (const ServerInfo& server : s.servers) {
        if (server.host.isEmpty())
            continue;
        const QUrl base
            = QUrl((server.useSsl ? QStringLiteral("https://") : QStringLiteral("http://")) + server.host,
                   QUrl::TolerantMode);
        const int defaultPort = server.useSsl ? 443 : 80;
        if (base.scheme() == url.scheme() && base.host().compare(url.host(), Qt::CaseInsensitive) == 0
            && base.port(defaultPort) == url.port(url.scheme() == QLatin1String("https") ? 443 : 80))
            return true;
    }
    return false;
}

QNetworkReply* Zentroapi::Dispatch(ApiRequest& r, QNetworkAccessManager* manager, int idleLimitMs)
{
    // Every call but the few that go out before sign-in needs the token.
    if (r.needsToken && CallAccessToken().isEmpty())
        return nullptr;

    QNetworkRequest request;
    if (r.server == ApiServer::Url) {
        const QUrl target(r.url, QUrl::TolerantMode);
        if (r.url.isEmpty() || !target.isValid() || target.host().isEmpty())
            return nullptr;
        request = BuildRequest(target, QString());
    } else {
        const QUrl base = MakeServerUrl(Server(r.server));
        if (!base.isValid() || base.isEmpty())
            return nullptr;
        QString path = r.path;
        const bool tunnel = Tunnelling();
        if (tunnel && r.method == ApiMethod::Delete)
            path.prepend(QLatin1String("/delete"));
        else if (tunnel && r.method == ApiMethod::Put)
            path.prepend(QLatin1String("/put"));
        if (!r.query.isEmpty())
            path += QLatin1Char('?') + r.query;
        request = BuildRequest(base, path);
    }

    SetUserAgent(request);
    // The bearer token goes only to the service's own servers.
    if (r.authorization && (r.server != ApiServer::Url || IsServiceUrl(request.url()))) {
        if (ownAccessToken_.isEmpty())
            SetAuthorization(request);
        else
            request.setRawHeader("Authorization",
                                 QStringLiteral("%1 %2").arg(ownTokenType_, ownAccessToken_).toUtf8());
    }
    if (!r.contentType.isEmpty())
        SetContentType(request, r.contentType);
    if (r.alwaysNetwork)
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    if (idleLimitMs > 0)
        request.setAttribute(CurlReply::IdleLimitAttribute, idleLimitMs);
    // The batches of one call share the bound of one answer.
    if (const std::shared_ptr<AnswerBudget> budget = AnswerBudget::Current())
        request.setAttribute(CurlReply::AnswerBudgetAttribute, QVariant::fromValue(budget));
    // A download is written to its file as it comes, from its first byte.
    if (r.transfer == ApiTransfer::Download)
        request.setAttribute(CurlReply::ReadBufferAttribute, ApiReply::DownloadBufferBytes);

    // Every request goes out on the thread's one session of kept
    // connections (CurlReply). A transfer's answer is a file, taken as it is
    // sent; every other answer is asked for compressed.
    const bool tunnel = Tunnelling();
    const bool transfer = r.transfer != ApiTransfer::None || r.multipart;
    const int compressed = transfer ? 0 : CurlReply::Compressed;
    QNetworkReply* reply = nullptr;
    switch (r.method) {
    case ApiMethod::Get:
        reply = new CurlReply(manager, request, "GET", QByteArray(), nullptr,
                              CurlReply::Replayable | compressed);
        break;
    case ApiMethod::Post:
        if (r.multipart) {
            // The form goes from its file as it is sent, never whole in
            // memory, never sent twice.
            SetContentType(request, r.multipart->ContentType());
            request.setRawHeader("MIME-Version", "1.0");
            reply = new CurlReply(manager, request, "POST", QByteArray(), r.multipart, compressed);
        } else {
            // A message, say, is not sent a second time by the transport
            // itself unless the call allows it.
            reply = new CurlReply(manager, request, "POST", r.body, nullptr,
                                  (r.retry ? CurlReply::Replayable : 0) | compressed);
        }
        break;
    case ApiMethod::Put:
        reply = new CurlReply(manager, request, tunnel ? "POST" : "PUT", r.body, nullptr,
                              CurlReply::Replayable | compressed);
        break;
    case ApiMethod::Delete:
        reply = new CurlReply(manager, request, tunnel ? "POST" : "DELETE", QByteArray(), nullptr,
                              CurlReply::Replayable | compressed);
        break;
    }
    if (reply && TraceLevel() >= 3) {
        // Detail level: the address with every secret masked (encoded, so a
        // masked value ends only where it ends), and the size of the body,
        // whose text may be private.
        QUrl shown = request.url();
        if (r.privateQuery && shown.hasQuery())
            shown.setQuery(QStringLiteral("(%1 bytes)").arg(shown.query(QUrl::FullyEncoded).size()));
        WriteTraceLog(3, logName(r.name), "send %ls (reply:%llx) body:%d bytes",
                      qUtf16Printable(shown.toString(QUrl::FullyEncoded)), address(reply),
                      int(r.body.size()));
    }
    return reply;
}

bool Zentroapi::SendTracked(ApiRequest& r, const void* arg, void* userData, void (*callback)(),
                            const ApiBinding& binding)
{
    ScopeTimer timer(logName(r.name), 1000);
    // A form the request could not send goes with it.
    std::unique_ptr<MultipartFileBody> form(r.multipart);
    if (r.needsToken && CallAccessToken().isEmpty())
        return false;
    std::unique_ptr<DownloadFile> download;
    if (r.transfer == ApiTransfer::Download) {
        // Opened before anything is sent, so a folder that cannot take the
        // file costs no request.
        download = std::make_unique<DownloadFile>();
        if (!download->Open(r.downloadPath)) {
            WriteTraceLog(1, logName(r.name), "open fail (%ls) %ls", qUtf16Printable(r.downloadPath),
                          qUtf16Printable(download->ErrorString()));
            FailBeforeSending(binding, arg, userData, callback, 3);
            return false;
        }
    }
    QNetworkAccessManager* manager = NetworkManager();
    QNetworkReply* reply = Dispatch(r, manager);
    if (!reply)
        return false;
    // Before the count's own end, which comes after the callback.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { async_request_finished(reply); });
    // The manager outlives the client, not necessarily its thread: a reply
    // that went with it is forgotten here.
    connect(reply, &QObject::destroyed, this, [this, reply] {
        replyMap_.remove(reply);
        untracked_.remove(reply);
    });
    countInFlight(reply);
    form.release(); // the reply owns it now
    // A transfer is always tracked: its file is written and closed by it.
    if (r.transfer == ApiTransfer::None && (!userData || !callback)) {
        untracked_.insert(reply);
        return true;
    }

    auto* companion = new ApiReply(reply, ApiReply::RequestTimeout());
    // Its idle limit, as the transport's, counts from the moment the request
    // goes out: one waiting for a connection of its server is not late.
    if (auto* curl = qobject_cast<CurlReply*>(reply))
        connect(curl, &CurlReply::sig_goneOut, companion->idleTimer, qOverload<>(&QTimer::start));
    else
        companion->idleTimer->start();
    companion->reply = reply;
    companion->userData = userData;
    companion->record = binding.NewRecord();
    binding.SetRequest(companion->record, arg, reply->request().url().toString());
    companion->parser = r.parser ? r.parser : &Zentroapi::StandardParser;
    companion->callback = callback;
    companion->binding = &binding;
    companion->name = r.name;
    companion->accepted = r.accepted;
    companion->retry = r.retry;
    companion->budget = AnswerBudget::Current();
    companion->progressUserData = r.progressUserData;
    companion->progressCallback = r.progress;
    if (download) {
        companion->download = std::move(download);
        companion->filePath = r.downloadPath;
        companion->expectedSize = r.expectedSize;
        connect(reply, &QNetworkReply::readyRead, companion, &ApiReply::down_ready);
        connect(reply, &QNetworkReply::downloadProgress, companion, &ApiReply::down_progress);
    } else if (r.transfer == ApiTransfer::Upload) {
        connect(reply, &QNetworkReply::uploadProgress, companion, &ApiReply::up_progress);
    }
    replyMap_.insert(reply, companion);
    reply->setParent(manager);
    const int level = r.logUrl ? 3 : 2;
    if (TraceLevel() < level)
        return true;
    // Encoded: a decoded space would end a masked query value early.
    const QString detail = r.logUrl ? reply->url().toString(QUrl::FullyEncoded) : r.logDetail;
    if (detail.isEmpty())
        WriteTraceLog(level, logName(r.name), "request (reply:%llx)", address(reply));
    else
        WriteTraceLog(level, logName(r.name), "request (reply:%llx) %ls", address(reply),
                      qUtf16Printable(detail));
    return true;
}

void Zentroapi::FailBeforeSending(const ApiBinding& binding, const void* arg, void* userData,
                                  void (*callback)(), int result)
{
    if (!callback)
        return;
    std::unique_ptr<common_Ret> record(binding.NewRecord());
    binding.SetRequest(record.get(), arg, QString());
    record->result = result;
    binding.Invoke(callback, userData, record.get());
}

bool Zentroapi::SendAndWait(ApiRequest& r, common_Ret& record, int waitMs, QJsonObject& object)
{
    return SendAndWait(r, record, waitMs, nullptr, &object);
}

bool Zentroapi::SendAndWait(ApiRequest& r, common_Ret& record, int waitMs,
                            QJsonObject (*scan)(const QByteArray& body, common_Ret& record))
{
    return SendAndWait(r, record, waitMs, scan, nullptr);
}

bool Zentroapi::SendAndWait(ApiRequest& r, common_Ret& record, int waitMs,
                            QJsonObject (*scan)(const QByteArray& body, common_Ret& record),
                            QJsonObject* object)
{
    // The wait below is the request's limit; the transport's own comes after it.
    QNetworkReply* reply = Dispatch(r, NetworkManager(), waitMs + 2000);
    if (!reply)
        return false;
    const QString name = logName(r.name);
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(waitMs);
    currentSyncReply_ = reply;
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    currentSyncReply_ = nullptr;
    disconnect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    if (!timer.isActive() && !reply->isFinished()) {
        record.result = reply->error() == QNetworkReply::HostNotFoundError ? 8 : 11;
        WriteTraceLog(1, name, "api timeout error (reply:%llx) -> (neterr:%d, httperr:%d)", address(reply),
                      int(reply->error()), record.result);
        reply->abort();
        reply->deleteLater();
        return false;
    }
    timer.stop();
    if (!reply->isFinished()) {
        // The wait was ended from outside (the caller's thread is stopping):
        // there is no answer to read.
        reply->abort();
        reply->deleteLater();
        record.result = 1;
        return false;
    }
    const QByteArray body = TransportReply::ReadAll(reply);
    reply->deleteLater();
    if (object) {
        *object = QJsonDocument::fromJson(body).object();
        if (ClassifyReply(name, *object, reply, false, r.accepted, record.result))
            return false;
        WriteTraceLog(2, name, "request (reply:%llx)", address(reply));
        return true;
    }
    // The reader's one pass finds the "error" the classification reads.
    if (ClassifyReply(name, scan(body, record), reply, false, r.accepted, record.result))
        return false;
    WriteTraceLog(2, name, "request (reply:%llx)", address(reply));
    return true;
}

void Zentroapi::async_request_finished(QNetworkReply* reply)
{
    ScopeTimer timer(QStringLiteral("Zentroapi::async_request_finished"), 1000);
    reply->deleteLater();
    untracked_.remove(reply);
    ApiReply* companion = replyMap_.value(reply, nullptr);
    if (!companion) {
        WriteTraceLog(1, QStringLiteral("Zentroapi::async_request_finished"), " no reply (reply:%llx) -> %d",
                      address(reply), int(reply->error()));
        return;
    }
    companion->idleTimer->stop();
    // The transport's idle limit is the call's as much as the companion's own.
    if (companion->record && reply->property(CurlReply::IdleExpiredProperty()).toBool())
        companion->record->timedOut = true;
    if (companion->parser)
        companion->parser(this, reply, companion);
    replyMap_.remove(reply);
}

void Zentroapi::StandardParser(Zentroapi* client, QNetworkReply* reply, ApiReply* companion)
{
    const QString name = logName(companion->name) + QStringLiteral("_finished");
    ScopeTimer timer(name, 1000);
    DownloadFile* download = companion->download.get();
    const bool flushed = download ? companion->FlushDownload() : true;
    // Parsed once: the classification and the call's reader share it.
    const QByteArray body = TransportReply::ReadAll(reply);
    // A reader that scans the body gets no document built before it: the
    // classification then reads only the body's "error".
    const bool scans = companion->binding->ScansBody();
    const QJsonDocument document = scans ? QJsonDocument() : QJsonDocument::fromJson(body);
    const ReplyContext lazy(client, reply, body);
    const ReplyContext eager(client, reply, body, document);
    const ReplyContext& context = scans ? lazy : eager;
    common_Ret* record = companion->record;
    bool error = ClassifyReply(name, scans ? context.ErrorMember() : document.object(), reply,
                               record->timedOut, companion->accepted, record->result);
    // A transfer the caller cancelled is cancelled, even when its last bytes
    // were already in when the cancel came.
    if (companion->cancelled && !error) {
        record->result = 6;
        error = true;
    }
    // A body of another size than announced is not the file: longer is cut
    // (the abort that cut it is no cancel), shorter is a cut connection
    // even when the network layer saw none.
    if (download && !companion->cancelled
        && (companion->DownloadOversized() || (!error && companion->DownloadShort()))) {
        WriteTraceLog(1, name, "body size differs from the announced one (%ls)",
                      qUtf16Printable(companion->filePath));
        record->result = 5;
        error = true;
    }
    // A failed write is the failure, whatever the abort it caused reads as.
    if (download && (companion->writeFailed || !flushed)) {
        WriteTraceLog(1, name, "write failed (%ls) %ls", qUtf16Printable(companion->filePath),
                      qUtf16Printable(download->ErrorString()));
        record->result = 3;
        error = true;
    }
    if (download && !error) {
        // The record is read while its reply is here; the file is made whole
        // (synced to disk, then put in the target's place) off this thread,
        // and the caller hears once it is in place.
        companion->binding->Fill(context, record);
        companion->reply = nullptr;
        // Its reply goes now. Until the file is in place it is the client's:
        // it goes with the client, and is told only while the client is here
        // and has not cancelled it.
        companion->setParent(client);
        const std::shared_ptr<DownloadFile> file(std::move(companion->download));
        client->committing_.insert(companion, file);
        const auto committed = [client, companion, name](bool ok, const QString& why) {
            // Abandoned meanwhile (AbandonRequests): nobody is told.
            if (!client->committing_.remove(companion))
                return;
            // The callback may let the client go: the companion is its own now.
            companion->setParent(nullptr);
            if (!ok) {
                WriteTraceLog(1, name, "write failed (%ls) %ls", qUtf16Printable(companion->filePath),
                              qUtf16Printable(why));
                companion->record->result = 3;
            }
            companion->InvokeCallback();
            companion->deleteLater();
        };
        DownloadFile::CommitOffThread(file, companion, committed);
        return;
    }
    if (error) {
        // The file the caller named stays as it was.
        if (download)
            download->Discard();
        if (companion->retry
            && NeedRetryCall(name, record->result, companion->binding->RequestCount(record))) {
            // A batch sent again shares its call's bound as before.
            AnswerBudget::Scope shared(companion->budget);
            if (companion->binding->Resend(client, record, companion->userData, companion->callback))
                return;
            // The second send could not start: the caller still hears of the first failure.
        }
        companion->binding->ReadErrorExtras(context, record);
        companion->InvokeCallback();
        return;
    }
    companion->binding->Fill(context, record);
    companion->InvokeCallback();
}

// ---------------------------------------------------------------- cancelling

void Zentroapi::CancelAllRequests()
{
    AbandonRequests(false);
    // Fresh connections for what comes next; the other clients' requests
    // on their way finish on the connections they have.
    ThreadNetworkManager::Renew();
    // Their senders learn that these messages did not go out.
    FailMessageQueue(6);
}

void Zentroapi::HandOverMessages(void* userData, void (*callback)(void*, post_message_Ret*))
{
    AbandonRequests(true);
    for (ApiReply* companion : qAsConst(replyMap_)) {
        companion->userData = userData;
        companion->callback = reinterpret_cast<void (*)()>(callback);
    }
    for (post_message_Arg& message : *postMessageQueue_) {
        message.userData = userData;
        message.callback = callback;
    }
}

void Zentroapi::AbandonRequests(bool keepMessage)
{
    // Aborted replies finish at once: not through the parsers.
    const auto pending = replyMap_;
    QList<QPair<QNetworkReply*, ApiReply*>> told;
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        ApiReply* companion = it.value();
        const bool message = companion->parser == &Zentroapi::post_message_finished;
        if (keepMessage && message)
            continue;
        replyMap_.remove(it.key());
        disconnect(it.key(), nullptr, this, nullptr);
        it.key()->abort();
        // A message's sender hears of it through the queue.
        if (!message && companion->callback && IsLastingReceiver(companion->userData))
            told.append({ it.key(), companion });
        else
            it.key()->deleteLater();
    }
    // A download whose file is being put in place is abandoned as well: the
    // file stays only if it has taken the target's place already, and no
    // later commit changes the target.
    const auto commits = committing_;
    committing_.clear();
    QList<ApiReply*> toldCommits;
    for (auto it = commits.cbegin(); it != commits.cend(); ++it) {
        it.value()->Abandon();
        ApiReply* companion = it.key();
        if (companion->callback && IsLastingReceiver(companion->userData))
            toldCommits.append(companion);
        else
            companion->deleteLater();
    }
    for (const auto& entry : qAsConst(told)) {
        ApiReply* companion = entry.second;
        if (companion->record) {
            companion->record->result = 6;
            companion->InvokeCallback();
        }
        entry.first->deleteLater();
    }
    for (ApiReply* companion : qAsConst(toldCommits)) {
        if (companion->record) {
            companion->record->result = 6;
            companion->InvokeCallback();
        }
        companion->deleteLater();
    }
}

void Zentroapi::AddLastingReceiver(void* userData)
{
    QMutexLocker lock(&state().mutex);
    state().lastingReceivers.insert(userData);
}

void Zentroapi::RemoveLastingReceiver(void* userData)
{
    QMutexLocker lock(&state().mutex);
    state().lastingReceivers.remove(userData);
}

bool Zentroapi::IsLastingReceiver(void* userData)
{
    if (!userData)
        return false;
    QMutexLocker lock(&state().mutex);
    return state().lastingReceivers.contains(userData);
}

int Zentroapi::PendingRequestCount() const
{
    return replyMap_.size() + committing_.size();
}

int Zentroapi::RequestsInFlight()
{
    return requestsInFlight;
}

void Zentroapi::OnNetworkReset()
{
    const QString name = QStringLiteral("Zentroapi::OnNetworkReset");
    WriteTraceLog(1, name, "start [replyMap_:%d, postMessageQueue_:%d, currentSyncReply_:%llx]",
                  int(replyMap_.size()), int(postMessageQueue_->size()), address(currentSyncReply_));
    const QList<QNetworkReply*> pending = replyMap_.keys();
    for (QNetworkReply* reply : pending) {
        if (!replyMap_.contains(reply))
            continue;
        WriteTraceLog(1, name, "reply [url:%ls]", qUtf16Printable(reply->url().toString()));
        reply->setProperty(resetMark().constData(), true);
        reply->abort();
    }
    replyMap_.clear();
    postMessageQueue_->clear();
    if (currentSyncReply_) {
        QNetworkReply* sync = currentSyncReply_;
        currentSyncReply_ = nullptr;
        sync->abort();
    }
    // What else this client had on its way goes, and its next requests go
    // out on a fresh manager.
    DropUntracked();
    ThreadNetworkManager::Renew();
    WriteTraceLog(1, name, "finish [replyMap_:%d, postMessageQueue_:%d, currentSyncReply_:%llx]",
                  int(replyMap_.size()), int(postMessageQueue_->size()), address(currentSyncReply_));
}

// ---------------------------------------------------------------- results

const QList<int>& Zentroapi::AllSuccessCodes()
{
    // Every HTTP success status; a presence report takes any of them.
    static const QList<int> HttpSuccessCodes { 200, 201, 202, 203, 204, 205, 206, 207, 208, 226 };
    return HttpSuccessCodes;
}

bool Zentroapi::ClassifyReply(const QString& name, const QJsonObject& object, QNetworkReply* reply,
                              bool timedOut, const QList<int>& accepted, int& result)
{
    const QNetworkReply::NetworkError error = reply ? reply->error() : QNetworkReply::UnknownNetworkError;
    if (timedOut)
        result = 11;
    else if (error == QNetworkReply::OperationCanceledError)
        result = (reply && reply->property(resetMark().constData()).toBool()) ? 20 : 6;
    else if (error == QNetworkReply::HostNotFoundError)
        result = 8;
    else if (error == QNetworkReply::RemoteHostClosedError || error == QNetworkReply::ContentReSendError)
        result = 7;
    else if (error == QNetworkReply::TimeoutError)
        result = 2;
    else {
        const QVariant status
            = reply ? reply->attribute(QNetworkRequest::HttpStatusCodeAttribute) : QVariant();
        result = status.isValid() ? status.toInt() : 1;
        if (status.isValid() && !GatewayFailure(result)) {
            const AnsweredHook hook = answeredHook.load();
            if (hook && IsServiceUrl(reply->url()))
                hook();
        }
    }

    bool failed = false;
    const QString contentType
        = reply ? reply->header(QNetworkRequest::ContentTypeHeader).toString() : QString();
    if (contentType.contains(QLatin1String("application/json")) && object.contains(QLatin1String("error"))) {
        const QString text = object.value(QLatin1String("error")).toString();
        bool known = false;
        for (const ErrorString& e : kErrorStrings) {
            if (text == e.text) {
                result = e.code;
                known = true;
                break;
            }
        }
        if (known || result < 200 || result > 399)
            failed = true;
    }

    if (!failed && accepted.contains(result)) {
        if (error == QNetworkReply::NoError) {
            result = 0;
            return false;
        }
        WriteTraceLog(1, name, "net error (reply:%llx) -> (net err:%d, http err:%d)", address(reply),
                      int(error), result);
        result = 5;
        return true;
    }
    WriteTraceLog(1, name, "api error (reply:%llx) -> (net err:%d, http err:%d)", address(reply), int(error),
                  result);
    return true;
}

bool Zentroapi::GatewayFailure(int result)
{
    return result == 502 || result == 503 || result == 504;
}

void Zentroapi::SetAnsweredHook(AnsweredHook hook)
{
    answeredHook.store(hook);
}

void Zentroapi::CancelWait()
{
    if (currentSyncReply_ && !currentSyncReply_->isFinished())
        currentSyncReply_->abort();
}

bool Zentroapi::NeedRetryCall(const QString& name, int result, int requestCount)
{
    if (result != 2 && result != 7 && result != 11)
        return false;
    if (requestCount <= 1) {
        WriteTraceLog(1, QStringLiteral("Zentroapi::NeedRetryCall"),
                      "api retry (function:%ls, http_result:%d, request_count:%d)", qUtf16Printable(name),
                      result, requestCount);
        return true;
    }
    if (QObject* receiver = EventReceiver()) {
        WriteTraceLog(1, QStringLiteral("Zentroapi::NeedRetryCall"),
                      "postEvent nt_api_logout (function:%ls, http_result:%d, request_count:%d)",
                      qUtf16Printable(name), result, requestCount);
        QCoreApplication::postEvent(receiver, new CustomEventNotify(2));
    }
    return false;
}

void Zentroapi::ParseApiErrorCode(const QJsonObject& object, common_Ret* record)
{
    if (!record || !object.contains(QLatin1String("errorCode")))
        return;
    const QJsonValue code = object.value(QLatin1String("errorCode"));
    record->errorCode = code.isDouble() ? code.toInt(1000) : 1000;
    if (record->errorCode == 1000)
        return;
    const QString name = QStringLiteral("Zentroapi::ParseApiErrorCode");
    const QByteArray line(54, '+');
    WriteTraceLog(1, name, "%s", line.constData());
    WriteTraceLog(1, name, "errorCode : %d", record->errorCode);
    WriteTraceLog(1, name, "timestamp : %llu", UInt64Value(object.value(QLatin1String("timestamp"))));
    WriteTraceLog(1, name, "status : %d", object.value(QLatin1String("status")).toInt());
    WriteTraceLog(1, name, "message : %ls",
                  qUtf16Printable(object.value(QLatin1String("message")).toString()));
    WriteTraceLog(1, name, "path : %ls", qUtf16Printable(object.value(QLatin1String("path")).toString()));
    WriteTraceLog(1, name, "%s", line.constData());
    if (record->errorCode == 1316) {
        const QJsonValue val = object.value(QLatin1String("val"));
        bool ok = false;
        const int limit = val.isString() ? val.toString().toInt(&ok, 10) : 0;
        record->max_usercount = ok ? limit : 0;
    }
}

void Zentroapi::ParseInvalidUsers(const QJsonObject& object, QVector<qint64>& users)
{
    if (!object.contains(ApiErrorInvalidUsers))
        return;
    const QJsonArray list = object.value(ApiErrorInvalidUsers).toArray();
    for (const QJsonValue& v : list)
        users.append(IdValue(v));
}

void Zentroapi::ParseMaxUserCount(const QJsonObject& object, int& count)
{
    if (!object.contains(ApiErrorMaxUserCount))
        return;
    const QJsonValue v = object.value(ApiErrorMaxUserCount);
    count = v.isDouble() ? v.toInt() : -1;
}
