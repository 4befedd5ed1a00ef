/*
 * Builds a demo server on top of a TestService: it loads the built-in seed into a store, installs
 * the route families and answers the /demo control paths itself. A family registers its handlers
 * through route() or routeSignedIn(), which resolves the session to a user id before the handler
 * runs. Each pattern registered here is also remembered, so the destructor can take it back and
 * the log can mask secrets in request paths. Answered requests come back through onAnswered(),
 * possibly on another thread, so the log sink, the route list and the maintenance notice share one
 * mutex.
 */
#include "DemoService.h"

#include "DemoAttachmentRoutes.h"
#include "DemoAuthRoutes.h"
#include "DemoChatRoutes.h"
#include "DemoColleague.h"
#include "DemoEventRoutes.h"
#include "DemoFeedGroupRoutes.h"
#include "DemoFeedRoutes.h"
#include "DemoNoteRoutes.h"
#include "DemoOrgRoutes.h"
#include "DemoPictureRoutes.h"
#include "DemoRelayRoutes.h"
#include "DemoScheduleRoutes.h"
#include "DemoSeed.h"
#include "DemoStorageRoutes.h"
#include "DemoStore.h"
#include "DemoUserRoutes.h"
#include "DemoWebRoutes.h"
#include "TestService.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

// Path segments that carry a secret; the log shows "***" in their place.
bool isSecretPlaceholder(const QByteArray& segment)
{
    // Exact names, so a route with a secret under another placeholder name has to be added here,
    // or logLine() prints its value in the clear.
    return segment == "{code}" || segment == "{password}" || segment == "{token}";
}

// True for the secret placeholders as well, which is why logLine() asks isSecretPlaceholder()
// first.
bool isPlaceholder(const QByteArray& segment)
{
    return segment.startsWith('{') && segment.endsWith('}');
}

// Value 0 to 15 of one hex digit in either case, so 'b' gives 1 + 10 = 11; -1 for any other
// character, which decodeFormText() takes as a fault.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Strict form decoding: '+' is a space, '%' needs two hex digits.
bool decodeFormText(const QByteArray& encoded, QString* out)
{
    // Bytes are gathered first and read as UTF-8 at the end, because one character may span
    // several escapes: "%C3%A9" is two bytes but a single letter.
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (int i = 0; i < encoded.size(); ++i) {
        const char c = encoded.at(i);
        if (c == '%') {
            // The length test keeps both digits inside the input. "%41" has size 3, so at i = 0 it
            // passes and gives 4 * 16 + 1 = 65, 'A'; "%4" fails it, high becomes -1, low follows,
            // and the whole text is refused.
            const int high = i + 2 < encoded.size() ? hexValue(encoded.at(i + 1)) : -1;
            const int low = high >= 0 ? hexValue(encoded.at(i + 2)) : -1;
            if (low < 0)
                return false;
            bytes.append(char(high * 16 + low));
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            bytes.append(c == '+' ? ' ' : c);
        }
    }
    *out = QString::fromUtf8(bytes);
    return true;
}

} // namespace

// The store is built on the clock and the event queue, and the colleague on the store. The log
// starts with a sink that warns on the console, so requests for unknown routes show up before
// setLog() is called.
DemoService::DemoService(TestService& service, QObject* parent)
    : QObject(parent),
      m_service(service),
      m_events(service),
      m_sessions(m_clock),
      m_store(new DemoStore(m_clock, m_events, this)),
      m_colleague(new DemoColleague(*m_store, this)),
      m_log([](const QString& line) { qWarning("%s", qPrintable(line)); })
{
    QString error;
    if (!m_store->load(DemoSeed::builtIn(), &error))
        qWarning("demo service: the built-in seed is broken: %s", qPrintable(error));
    m_service.setRequestTimeLimit(RequestTimeLimitMs);
    // Direct, so onAnswered() runs on whichever thread emits the signal rather than waiting for
    // this object's event loop; that is why the log state needs its mutex.
    connect(&m_service, &TestService::requestAnswered, this, &DemoService::onAnswered, Qt::DirectConnection);
    m_authRoutes = std::make_unique<DemoAuthRoutes>(*this);
    m_eventRoutes = std::make_unique<DemoEventRoutes>(*this);
    m_pictureRoutes = std::make_unique<DemoPictureRoutes>(*this);
    m_authRoutes->install();
    m_eventRoutes->install();
    m_pictureRoutes->install();
    m_orgRoutes = std::make_unique<DemoOrgRoutes>(*this);
    m_orgRoutes->install();
    m_chatRoutes = std::make_unique<DemoChatRoutes>(*this);
    m_chatRoutes->install();
    // One turn of the demo colleague now: "POST /demo/act/KIND" or "POST
    // /demo/act?kind=KIND", a kind of DemoColleague::ActKinds() ("tag",
    // "forced", "todo-remind", ...) or "file-offer". Before the feature
    // routes, so that their own "/demo/act/..." paths stay theirs.
    route("POST", "/demo/act/{kind}", [this](const TestRequest& request) {
        return actNow(request.params.value(QStringLiteral("kind")), request);
    });
    (new DemoScheduleRoutes(*this))->install();
    (new DemoNoteRoutes(*this))->install();
    (new DemoFeedRoutes(*this))->install();
    (new DemoFeedGroupRoutes(*this))->install();
    (new DemoStorageRoutes(*this))->install();
    (new DemoUserRoutes(*this))->install();
    (new DemoAttachmentRoutes(*this))->install();
    (new DemoRelayRoutes(*this))->install();
    (new DemoWebRoutes(*this))->install();
    // The forced sign-out of a running demo: "POST /demo/kick?account=..&reason=.." (reason "multilogin",
    // signed in on another PC, the default; "password", changed on another device; "drop").
    route("POST", "/demo/kick", [this](const TestRequest& request) {
        const QString reason = request.query.queryItemValue("reason").isEmpty()
            ? QStringLiteral("multilogin")
            : request.query.queryItemValue("reason");
        const qint64 user
            = m_store->userIdByAccount(request.query.queryItemValue("account", QUrl::FullyDecoded));
        // An id of 0 stands for an account the store doesn't know, and is answered with 404 before
        // the reason is looked at; an unknown reason then gives 400.
        if (!user)
            return DemoService::notFound();
        if (!kick(user, reason))
            return DemoService::badRequest();
        return TestReply::json(QJsonObject { { "kicked", user }, { "reason", reason } });
    });
    route("POST", "/demo/act", [this](const TestRequest& request) {
        return actNow(request.query.queryItemValue("kind"), request);
    });
}

// Shared by both spellings of the act request. An unknown kind gets a 400 that lists the accepted
// ones; a known kind is only queued, so "acted" in the answer means the turn was requested, not
// that it has finished.
TestReply DemoService::actNow(const QString& kind, const TestRequest& request)
{
    // The folder offer opens a window on the user's side: it comes only when
    // asked for, never in her routine.
    static const QString kFileOffer = QStringLiteral("file-offer");
    if (kind == kFileOffer) {
        if (auto* relays = findChild<DemoRelayRoutes*>())
            return relays->offerFiles(request.query.queryItemValue("account", QUrl::FullyDecoded));
    }
    if (!DemoColleague::ActKinds().contains(kind))
        return TestReply::json(
            QJsonObject { { "error", "unknown kind" },
                          { "kinds", QJsonArray::fromStringList(DemoColleague::ActKinds() << kFileOffer) } },
            400);
    // On the colleague's own thread, after this answer.
    QMetaObject::invokeMethod(
        &colleague(), [this, kind] { colleague().act(kind); }, Qt::QueuedConnection);
    return TestReply::json(QJsonObject { { "acted", kind } });
}

// Pushes a "user" record to that one user's events, with the reason as its action. False means the
// reason is not in the list and nothing was sent; the user id is not checked here, so callers look
// it up first.
bool DemoService::kick(qint64 user, const QString& reason)
{
    static const QStringList reasons { QStringLiteral("multilogin"), QStringLiteral("password"),
                                       QStringLiteral("drop") };
    if (!reasons.contains(reason))
        return false;
    m_events.push({ user },
                  DemoEvents::record(QStringLiteral("user"), reason, QJsonObject { { "user", user } }));
    return true;
}

DemoService::~DemoService()
{
    // The connection and the registered handlers point back to this object, so both go before its
    // members do. The TestService therefore has to outlive the DemoService.
    disconnect(&m_service, nullptr, this, nullptr);
    for (const auto& route : qAsConst(m_routes))
        m_service.removeRoute(route.first, route.second);
}

bool DemoService::loadSeed(const QByteArray& json, QString* error)
{
    // A trial on a service of its own first: a seed that fails in any
    // family leaves this one as it was.
    {
        // Declared before the trial so that it is destroyed after it: the trial's destructor still
        // removes its routes from this service.
        TestService scratch;
        DemoService trial(scratch);
        if (!trial.loadSeedParts(json, error))
            return false;
    }
    return loadSeedParts(json, error);
}

// Applies the seed without a way back: when a later family fails, the store and the earlier
// families keep what they took. Call loadSeed() instead, which tries the seed on a separate
// instance first.
bool DemoService::loadSeedParts(const QByteArray& json, QString* error)
{
    if (!m_store->load(json, error))
        return false;
    // Every family takes its part of the same seed, in the order they
    // depend on one another (the group feeds and attachments on the feeds).
    // (Not every family's class is a Q_OBJECT: they are found by their C++ type.)
    const QJsonObject seed = QJsonDocument::fromJson(json).object();
    // The null pointer passed in only carries the type to look for. The first child of that type
    // gets the seed and its result is returned; with no such child the result is true, so the
    // chain goes on.
    const auto family = [&seed, error, this](auto* type) {
        for (QObject* child : children()) {
            if (auto* routes = dynamic_cast<decltype(type)>(child))
                return routes->loadSeed(seed, error);
        }
        return true;
    };
    return family(static_cast<DemoScheduleRoutes*>(nullptr)) && family(static_cast<DemoNoteRoutes*>(nullptr))
        && family(static_cast<DemoFeedRoutes*>(nullptr)) && family(static_cast<DemoFeedGroupRoutes*>(nullptr))
        && family(static_cast<DemoStorageRoutes*>(nullptr)) && family(static_cast<DemoUserRoutes*>(nullptr))
        && family(static_cast<DemoAttachmentRoutes*>(nullptr));
}

bool DemoService::addOrganisation(int colleagues, QString* error)
{
    return m_store->addOrganisation(colleagues, error);
}

// With everyRequest false, only requests that matched no route are logged. An empty sink turns
// logging off. The sink is called on the thread that answered the request, without the mutex held.
void DemoService::setLog(const LogSink& sink, bool everyRequest)
{
    QMutexLocker lock(&m_logMutex);
    m_log = sink;
    m_logEveryRequest = everyRequest;
}

QString DemoService::logLine(const TestRequest& request, int status) const
{
    // Status 0 means that no answer was sent.
    const QString outcome = status ? QString::number(status) : QStringLiteral("dropped");
    if (request.method.isEmpty())
        return (status ? QStringLiteral("(unreadable request) ") : QStringLiteral("(incomplete request) "))
            + outcome;
    // The route's secret places are masked; so is the rest of an unknown path
    // from where a known secret-carrying route would have its secret.
    QByteArrayList segments = request.rawPath.split('/');
    QMutexLocker lock(&m_logMutex);
    for (const auto& route : qAsConst(m_routes)) {
        const QByteArrayList pattern = route.second.toUtf8().split('/');
        for (int i = 0; i < pattern.size() && i < segments.size(); ++i) {
            if (isSecretPlaceholder(pattern.at(i))) {
                for (int k = i; k < segments.size(); ++k)
                    segments[k] = "***";
                break;
            }
            // A differing fixed segment means this route can't be the one intended, so its later
            // secret places don't count; ordinary placeholders accept any segment.
            if (!isPlaceholder(pattern.at(i)) && pattern.at(i) != segments.at(i))
                break;
        }
    }
    const QString path = QString::fromUtf8(segments.join('/'));
    // All three values go into one arg() call. In chained calls, an escape in the path such as
    // "%3A" could be taken for the marker %3.
    const QString line = QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(request.method), path, outcome);
    return request.routePattern.isEmpty() ? QStringLiteral("no route: ") + line : line;
}

void DemoService::onAnswered(const TestRequest& request, int status)
{
    const bool unknown = !request.method.isEmpty() && request.routePattern.isEmpty();
    LogSink sink;
    {
        // The sink is copied under the lock and used after it is released, since logLine() locks
        // the same mutex and would otherwise block on it.
        QMutexLocker lock(&m_logMutex);
        if (!m_logEveryRequest && !unknown)
            return;
        sink = m_log;
    }
    if (sink)
        sink(logLine(request, status));
}

// Families should register here and not on the TestService directly: a pattern missing from
// m_routes would be neither removed by the destructor nor masked in the log.
void DemoService::route(const QByteArray& method, const QString& pattern,
                        const TestRoute::HandlerFunction& handler)
{
    m_service.route(method, pattern, handler);
    QMutexLocker lock(&m_logMutex);
    m_routes.append({ method, pattern });
}

void DemoService::routeSignedIn(const QByteArray& method, const QString& pattern,
                                const SignedInHandler& handler)
{
    route(method, pattern, [this, handler](const TestRequest& request) {
        // User id 0 means the request has no valid session; it gets a 401 and the handler never
        // runs, so handlers can rely on a nonzero id.
        const qint64 user = m_sessions.userOfRequest(request);
        if (!user)
            return error("invalid_token", 401);
        TestReply reply = handler(user, request);
        // A seed names the demo's own web pages (a groupware's address) by
        // "{demo}": the address the client reached the demo at. Only small
        // answers are records that may hold it.
        static const QByteArray own = QByteArrayLiteral("{demo}");
        const QByteArray host = request.header("Host");
        // The size test comes first, so replies of 4 MiB (4194304 bytes) or more are neither
        // searched nor changed. Without a Host header the marker stays in the body.
        if (reply.body.size() < 4 * 1024 * 1024 && !host.isEmpty() && reply.body.contains(own))
            reply.body.replace(own, (request.tls ? "https://" : "http://") + host);
        return reply;
    });
}

// Offers the same handler a second time as a POST under a prefix: PUT "/x/{id}" is also reached by
// POST "/put/x/{id}". Any method other than PUT gets the "/delete" prefix, so use this for PUT and
// DELETE only.
void DemoService::routeTunnelled(const QByteArray& method, const QString& pattern,
                                 const SignedInHandler& handler)
{
    routeSignedIn(method, pattern, handler);
    routeSignedIn("POST", (method == "PUT" ? QStringLiteral("/put") : QStringLiteral("/delete")) + pattern,
                  handler);
}

TestReply DemoService::error(const char* text, int status)
{
    return TestReply::json(QJsonObject { { "error", text } }, status);
}

TestReply DemoService::badRequest()
{
    return error("invalid_request", 400);
}

TestReply DemoService::notFound()
{
    return error("not_found", 404);
}

// Title and paragraphs are plain text and are escaped here, so markup passed in appears as
// written. Both are filled in by one arg() call, which leaves a "%2" inside the title alone.
TestReply DemoService::page(const QString& title, const QStringList& paragraphs)
{
    QString body;
    for (const QString& p : paragraphs)
        body += QStringLiteral("<p>%1</p>").arg(p.toHtmlEscaped());
    return TestReply::raw(
        QStringLiteral("<html><head><meta charset=\"utf-8\"><title>%1</title>"
                       "<style>body { font-family: sans-serif; margin: 2em; max-width: 40em; }"
                       "</style></head><body><h1>%1</h1>%2</body></html>")
            .arg(title.toHtmlEscaped(), body)
            .toUtf8(),
        200, "text/html; charset=utf-8");
}

// Accepts only a JSON object at the top level; an array or an empty body gives false and leaves
// `out` untouched.
bool DemoService::readJson(const TestRequest& request, QJsonObject* out)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(request.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return false;
    *out = document.object();
    return true;
}

// `out` is written only when every pair decodes. An empty body is valid and gives no fields, and
// so are stray '&' characters.
bool DemoService::readForm(const TestRequest& request, QHash<QString, QString>* out)
{
    QHash<QString, QString> fields;
    for (const QByteArray& pair : request.body.split('&')) {
        if (pair.isEmpty())
            continue;
        const int eq = pair.indexOf('=');
        QString key;
        QString value;
        // A pair needs a key and a '=': "a=" is an empty value, while "a" and "=1" fail the whole
        // form.
        if (eq <= 0 || !decodeFormText(pair.left(eq), &key) || !decodeFormText(pair.mid(eq + 1), &value))
            return false;
        // The first of several equal keys wins: "a=1&a=2" gives "1".
        if (!fields.contains(key))
            fields.insert(key, value);
    }
    *out = fields;
    return true;
}

// A missing or malformed number gives false and sets `out` to 0, so check the result before using
// the value.
bool DemoService::pathNumber(const TestRequest& request, const char* name, qint64* out)
{
    bool ok = false;
    *out = request.params.value(QLatin1String(name)).toLongLong(&ok);
    return ok;
}

// An absent key is fine and yields `absent`; a key that is present must hold a number. "?n=" or
// "?n=x" gives false with `out` at 0, not at the default.
bool DemoService::queryNumber(const TestRequest& request, const char* key, qint64 absent, qint64* out)
{
    *out = absent;
    if (!request.query.hasQueryItem(QLatin1String(key)))
        return true;
    bool ok = false;
    *out = request.query.queryItemValue(QLatin1String(key)).toLongLong(&ok);
    return ok;
}

// Guarded by the log's mutex, like the getter, so the notice can be changed while other threads
// read it.
void DemoService::setMaintenance(const QString& notice)
{
    QMutexLocker lock(&m_logMutex);
    m_maintenance = notice;
}

QString DemoService::maintenance() const
{
    QMutexLocker lock(&m_logMutex);
    return m_maintenance;
}
