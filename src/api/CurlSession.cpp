#include "api/CurlSession.h"

#include "api/CurlReply.h"
#include "common/TraceLog.h"

#include <QNetworkAccessManager>
#include <QSocketNotifier>
#include <QThread>

#include <mutex>

namespace {

// As many connections to one server as Qt's transport keeps; more requests
// wait for one of them.
constexpr long kConnectionsPerHost = 6;
// Easy handles kept for the next requests: as many as are likely at once.
constexpr int kSpareHandles = 8;

void initialiseOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // OpenSSL is already set up by Qt; libcurl's own start is not
        // thread safe before 7.84, so every thread comes through here.
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            WriteTraceLog(1, QStringLiteral("CurlSession"), "[ERROR] libcurl did not start");
    });
}

} // namespace

CurlSession* CurlSession::Of(QNetworkAccessManager* manager)
{
    Q_ASSERT(manager && manager->thread() == QThread::currentThread());
    auto* session = manager->findChild<CurlSession*>(QString(), Qt::FindDirectChildrenOnly);
    return session ? session : new CurlSession(manager);
}

CurlSession::CurlSession(QObject* parent) : QObject(parent)
{
    initialiseOnce();
    multi_ = curl_multi_init();
    if (multi_) {
        curl_multi_setopt(multi_, CURLMOPT_SOCKETFUNCTION, &CurlSession::OnSocket);
        curl_multi_setopt(multi_, CURLMOPT_SOCKETDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_TIMERFUNCTION, &CurlSession::OnTimer);
        curl_multi_setopt(multi_, CURLMOPT_TIMERDATA, this);
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
    }
    timer_.setSingleShot(true);
    // libcurl's time-outs are a few milliseconds at the start of a request:
    // kept to the millisecond, not rounded to the coarse timer's slack.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] { Act(CURL_SOCKET_TIMEOUT, 0); });
    settleTimer_.setSingleShot(true);
    connect(&settleTimer_, &QTimer::timeout, this, &CurlSession::Settle);
}

CurlSession::~CurlSession()
{
    // A reply still on its way (one that left its manager) fails as cancelled.
    const QList<CurlReply*> left = replies_;
    for (CurlReply* reply : left)
        reply->Detach();
    for (CURL* easy : qAsConst(spare_))
        curl_easy_cleanup(easy);
    // The notifiers go with this object, as its children.
    if (multi_)
        curl_multi_cleanup(multi_);
}

CURL* CurlSession::TakeHandle()
{
    if (spare_.isEmpty())
        return curl_easy_init();
    return spare_.takeLast();
}

void CurlSession::GiveBack(CURL* easy)
{
    if (spare_.size() >= kSpareHandles) {
        curl_easy_cleanup(easy);
        return;
    }
    // Its options as a new handle has them.
    curl_easy_reset(easy);
    spare_.append(easy);
}

bool CurlSession::Add(CurlReply* reply)
{
    if (!multi_ || curl_multi_add_handle(multi_, reply->Easy()) != CURLM_OK)
        return false;
    replies_.append(reply);
    // Sent now rather than at the next turn of the event loop. What the
    // transfers got on the way (upload progress) goes on with the answer;
    // one that ended is told from the event loop.
    int running = 0;
    curl_multi_socket_action(multi_, CURL_SOCKET_TIMEOUT, 0, &running);
    if (running < replies_.size())
        SettleLater();
    return true;
}

void CurlSession::Remove(CurlReply* reply)
{
    if (!replies_.removeOne(reply))
        return;
    curl_multi_remove_handle(multi_, reply->Easy());
}

void CurlSession::Touched(CurlReply* reply)
{
    touched_.append(reply);
}

const QByteArray& CurlSession::CaBundle(const QList<QSslCertificate>& cas)
{
    if (cas != cas_ || caPem_.isEmpty()) {
        cas_ = cas;
        caPem_.clear();
        for (const QSslCertificate& ca : cas)
            caPem_ += ca.toPem();
    }
    return caPem_;
}

int CurlSession::OnSocket(CURL*, curl_socket_t fd, int what, void* session, void*)
{
    auto* self = static_cast<CurlSession*>(session);
    if (what == CURL_POLL_REMOVE)
        self->Unwatch(fd);
    else
        self->Watch(fd, what == CURL_POLL_IN || what == CURL_POLL_INOUT,
                    what == CURL_POLL_OUT || what == CURL_POLL_INOUT);
    return 0;
}

int CurlSession::OnTimer(CURLM*, long ms, void* session)
{
    auto* self = static_cast<CurlSession*>(session);
    // Never acted on from inside libcurl: the timer fires from the event loop.
    if (ms < 0)
        self->timer_.stop();
    else
        self->timer_.start(int(qMin<long>(ms, 24L * 3600 * 1000)));
    return 0;
}

void CurlSession::Watch(curl_socket_t fd, bool read, bool write)
{
    Notifiers& n = watched_[fd];
    const auto want = [this, fd](QSocketNotifier*& notifier, QSocketNotifier::Type type, int events,
                                 bool on) {
        if (!notifier && on) {
            notifier = new QSocketNotifier(fd, type, this);
            connect(notifier, &QSocketNotifier::activated, this, [this, fd, events] { Act(fd, events); });
        }
        if (notifier)
            notifier->setEnabled(on);
    };
    want(n.read, QSocketNotifier::Read, CURL_CSELECT_IN, read);
    want(n.write, QSocketNotifier::Write, CURL_CSELECT_OUT, write);
}

void CurlSession::Unwatch(curl_socket_t fd)
{
    // Off, but kept for the next socket under the same number (libcurl
    // leaves a kept connection's socket between requests): a notifier made
    // and deleted per request costs a turn of the event loop's wake-up.
    const auto it = watched_.constFind(fd);
    if (it == watched_.cend())
        return;
    for (QSocketNotifier* notifier : { it->read, it->write }) {
        if (notifier)
            notifier->setEnabled(false);
    }
}

void CurlSession::Act(curl_socket_t fd, int events)
{
    int running = 0;
    curl_multi_socket_action(multi_, fd, events, &running);
    Settle();
}

void CurlSession::SettleLater()
{
    // A zero timer, not a posted event: the loop needs no wake-up for it.
    if (!settleTimer_.isActive())
        settleTimer_.start(0);
}

void CurlSession::Settle()
{
    // What comes next may start requests, abort others, wait in a loop of
    // its own (which comes back here) or delete this session's manager.
    QPointer<CurlSession> self(this);
    const QVector<QPointer<CurlReply>> touched = std::move(touched_);
    touched_.clear();
    for (const QPointer<CurlReply>& reply : touched) {
        if (reply)
            reply->HandOn();
        if (!self)
            return;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE)
            continue;
        CURL* easy = message->easy_handle;
        const CURLcode code = message->data.result;
        char* data = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, &data);
        auto* reply = reinterpret_cast<CurlReply*>(data);
        if (!reply || !replies_.removeOne(reply))
            continue;
        curl_multi_remove_handle(multi_, easy);
        reply->Finish(code);
        if (!self)
            return;
    }
}
