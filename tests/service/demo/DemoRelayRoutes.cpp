/*
 * Runs the relay side of peer-to-peer transfers, plus the conference calls and pages. The
 * constructor starts the relay and creates the peer that plays the colleague; install() then
 * registers the routes. The routes and the relay's token check consult the same store, so a key
 * handed out by the opening call is the one the relay looks up when a side connects. A transfer to
 * the colleague makes the peer join as receiver, while offerFiles() has it send.
 */
#include "DemoRelayRoutes.h"

#include "DemoPeer.h"
#include "DemoRecords.h"
#include "DemoService.h"
#include "DemoStore.h"
#include "TestRelay.h"
#include "TestService.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

// Turns a failed store result into a reply. Callers deal with Ok first; it is listed only so that
// the switch names each value and a compiler can warn when a new one is added.
TestReply refusal(DemoRelayStore::Result result)
{
    switch (result) {
    case DemoRelayStore::Forbidden:
        return DemoService::error("no_permission", 403);
    case DemoRelayStore::NotFound:
        return DemoService::notFound();
    case DemoRelayStore::Ok:
    case DemoRelayStore::BadRequest:
        break;
    }
    return DemoService::badRequest();
}

// A refusal has the same shape as a success: the code in the body tells them apart, and the
// results stay an empty array.
TestReply conferenceAnswer(const char* code, const QString& message, const QJsonArray& results = {})
{
    return TestReply::json(QJsonObject { { "code", code }, { "message", message }, { "results", results } });
}

} // namespace

DemoRelayRoutes::DemoRelayRoutes(DemoService& demo)
    : QObject(&demo), m_demo(demo), m_relays(demo.store(), demo.events()), m_relay(new TestRelay(this))
{
    // A side is let in only if its token belongs to a signed-in user (0 means none) and the store
    // finds the key for that very user. Set before start(), so that no connection meets the relay
    // without the check.
    m_relay->setTokenCheck([this](const QString& key, const QString& token) {
        const qint64 user = m_demo.sessions().userOfAccess(token);
        DemoRelay relay;
        return user != 0 && m_relays.find(key, user, &relay) == DemoRelayStore::Ok;
    });
    // If the relay does not start, the service's own address stands in, so the replies and the
    // peer still have a host and port to name.
    m_relayHostPort = m_relay->start() ? m_relay->hostPort() : m_demo.service().hostAndPort();
    // Created only now because it takes the relay's address, which is not known before start().
    m_peer = new DemoPeer(demo, m_relays, m_relayHostPort, this);
    // A direct connection runs watch() inside the emit, while the request it gets by reference
    // still exists.
    connect(&demo.service(), &TestService::requestAnswered, m_peer, &DemoPeer::watch, Qt::DirectConnection);
}

// Without an account the user is the first member of the colleague's room, in joining order, who
// is not the colleague. No such user gives not found; a peer that is off or cannot open a relay
// gives 409 with the reason.
TestReply DemoRelayRoutes::offerFiles(const QString& account)
{
    qint64 user = account.isEmpty() ? 0 : m_demo.store().userIdByAccount(account);
    if (account.isEmpty()) {
        DemoRoom room;
        if (m_demo.store().room(m_demo.store().colleagueRoom(), &room)) {
            for (qint64 member : qAsConst(room.users)) {
                if (member != m_demo.store().colleague()) {
                    user = member;
                    break;
                }
            }
        }
    }
    if (!user)
        return DemoService::notFound();
    QString keyOrWhy;
    // offer() fills one string with either a key or a reason, so it is read as an error only after
    // a false.
    if (!m_peer->active() || !m_peer->offer(user, &keyOrWhy))
        return TestReply::json(
            QJsonObject { { "error", m_peer->active() ? keyOrWhy : QStringLiteral("the peer is off") } },
            409);
    return TestReply::json(QJsonObject { { "offered", user } });
}

void DemoRelayRoutes::install()
{
    m_demo.routeSignedIn("POST", "/v3/relay/{team}/{user}", [this](qint64 user, const TestRequest& request) {
        qint64 team = 0;
        qint64 peer = 0;
        if (!DemoService::pathNumber(request, "team", &team)
            || !DemoService::pathNumber(request, "user", &peer))
            return DemoService::badRequest();
        DemoRelay relay;
        const DemoRelayStore::Result result = m_relays.open(team, user, peer, &relay);
        if (result != DemoRelayStore::Ok)
            return refusal(result);
        // A transfer to the colleague: its peer meets the sender at the relay.
        if (peer == m_demo.store().colleague()) {
            // Copied by value into the lambda, which runs after this handler and its local relay
            // are gone.
            const QString key = relay.key;
            // Queued, so receive() runs later from the event loop and does not hold up the reply
            // that gives the opener its key. With the peer as context, the call is dropped if the
            // peer is destroyed first.
            QMetaObject::invokeMethod(
                m_peer, [this, key] { m_peer->receive(key); }, Qt::QueuedConnection);
        }
        const QJsonObject other { { "remoteip", DemoRelayStore::outsideAddress(peer) },
                                  { "clientip", DemoRelayStore::insideAddress(peer) } };
        // The addresses at the top level are the caller's own; those of the other side are in
        // "others", a list with one entry here.
        return TestReply::json(QJsonObject { { "relaykey", relay.key },
                                             { "relayhost", m_relayHostPort },
                                             { "remoteip", DemoRelayStore::outsideAddress(user) },
                                             { "clientip", DemoRelayStore::insideAddress(user) },
                                             { "others", QJsonArray { other } } });
    });
    // Who is on the other side of the session from the one asking.
    m_demo.routeSignedIn("GET", "/v3/relay/user/{key}", [this](qint64 user, const TestRequest& request) {
        DemoRelay relay;
        const DemoRelayStore::Result result = m_relays.find(request.params.value("key"), user, &relay);
        if (result != DemoRelayStore::Ok)
            return refusal(result);
        // Either side may ask: with opener 5 and peer 9, user 5 is told 9 and user 9 is told 5.
        const qint64 other = relay.opener == user ? relay.peer : relay.opener;
        return TestReply::json(QJsonObject { { "team", relay.team },
                                             { "user", other },
                                             { "remoteip", DemoRelayStore::outsideAddress(other) },
                                             { "clientip", DemoRelayStore::insideAddress(other) },
                                             { "relayhost", m_relayHostPort } });
    });
    m_demo.routeTunnelled("DELETE", "/v3/relay/{key}", [this](qint64 user, const TestRequest& request) {
        const DemoRelayStore::Result result = m_relays.close(request.params.value("key"), user);
        return result == DemoRelayStore::Ok ? TestReply::empty(204) : refusal(result);
    });

    // "POST /demo/act/p2p-offer[?account=..]": the "file-offer" act by its older path.
    m_demo.route("POST", "/demo/act/p2p-offer", [this](const TestRequest& request) {
        // Full decoding turns "%40" in an account back into "@". A missing parameter reads as an
        // empty string, for which offerFiles() picks the user itself.
        return offerFiles(request.query.queryItemValue("account", QUrl::FullyDecoded));
    });

    // The conference service answers 200 with its own code: "200" with a
    // room per user, else the reason in "message".
    m_demo.route("POST", "/_api/conf_dir_enter.php", [this](const TestRequest& request) {
        QJsonObject body;
        if (!DemoService::readJson(request, &body) || !body.value("userIdList").isString())
            return DemoService::badRequest();
        // "kim||lee" gives two users. Empty parts are dropped, so "||" alone leaves none and gets
        // code "400", whereas a missing or non-string list is a plain bad request.
        const QStringList users
            = body.value("userIdList").toString().split(QStringLiteral("||"), Qt::SkipEmptyParts);
        if (users.isEmpty())
            return conferenceAnswer("400", QStringLiteral("No users were given."));
        QJsonArray results;
        QStringList unknown;
        // Built from the request's Host header, so the base names the address by which the client
        // reached the service.
        const QString base = QStringLiteral("http://") + QString::fromLatin1(request.header("Host"));
        if (!m_relays.enterConference(users, base, &results, &unknown))
            return conferenceAnswer("404", QStringLiteral("Unknown users: %1").arg(unknown.join(", ")));
        return conferenceAnswer("200", QStringLiteral("OK"), results);
    });
    // The pages the Morv and QB editions open in the browser: a member's
    // conference room, the video office behind the login gate, the QB
    // video meeting's sign-on page.
    m_demo.route("GET", "/_conf/room/{room}", [](const TestRequest& request) {
        return DemoService::page(
            QStringLiteral("Video conference %1").arg(request.params.value("room")),
            { QStringLiteral("The demo's conference room: the meeting would run here.") });
    });
    m_demo.route("GET", "/_api/login_gate.php", [](const TestRequest& request) {
        // Only the presence of a user id is tested; it is not looked up, so any non-empty text
        // counts as signed in.
        const bool given = !request.query.queryItemValue("userId").isEmpty();
        return DemoService::page(QStringLiteral("Video office"),
                                 { given ? QStringLiteral("Signed in to the demo's video office.")
                                         : QStringLiteral("No user was given to the login gate.") });
    });
    m_demo.route("GET", "/sso/qb/auth.jsp", [](const TestRequest&) {
        return DemoService::page(QStringLiteral("Video meeting"),
                                 { QStringLiteral("The demo's video meeting sign-on page.") });
    });
}
