#pragma once

#include "DemoClock.h"
#include "DemoEvents.h"
#include "DemoSessions.h"
#include "TestRoute.h"

#include <QMutex>
#include <QObject>

#include <atomic>
#include <functional>
#include <memory>

class DemoAuthRoutes;
class DemoChatRoutes;
class DemoColleague;
class DemoEventRoutes;
class DemoOrgRoutes;
class DemoPictureRoutes;
class DemoStore;
class TestService;

// The demo service on a TestService: the store with the built-in seed, the
// event queues, the sessions and the colleague, and the route families that
// answer from them. Each family is one Demo<Family>Routes class; the helpers
// here give them the service's common answers (signed-in check, tunnelled
// forms, error replies, strict body reading).
//
// Make it a child of the TestService (or end it before the service), so no
// route outlives what it reads.
class DemoService : public QObject
{
    Q_OBJECT
public:
    using SignedInHandler = std::function<TestReply(qint64 user, const TestRequest& request)>;
    using LogSink = std::function<void(const QString& line)>;

    static constexpr int RequestTimeLimitMs = 30000;

    explicit DemoService(TestService& service, QObject* parent = nullptr);
    ~DemoService() override;

    // Replaces the data of every family (organisation and chat, feeds and
    // groups, notes and votes, schedules and to-dos, storage, settings,
    // attachments) with another seed's; on a fault keeps the data it had.
    bool loadSeed(const QByteArray& json, QString* error);
    bool addOrganisation(int colleagues, QString* error);

    TestService& service() { return m_service; }
    DemoStore& store() { return *m_store; }
    DemoEvents& events() { return m_events; }
    DemoSessions& sessions() { return m_sessions; }
    DemoColleague& colleague() { return *m_colleague; }
    DemoClock& clock() { return m_clock; }

    // While not empty, server discovery announces this maintenance notice for
    // every account.
    // Ends the user's sessions from "another device": pushes the user event
    // of the reason ("multilogin", "password" or "drop"); false for another reason.
    bool kick(qint64 user, const QString& reason);

    void setMaintenance(const QString& notice);
    QString maintenance() const;
    // The mention and feed-number searches answer this much later (ms), so
    // that a late reply to an older word can be seen; 0 by default.
    void setTagSearchDelay(int ms) { m_tagSearchDelay = ms; }
    int tagSearchDelay() const { return m_tagSearchDelay; }

    // Requests without a route always go to the sink; with everyRequest, one
    // line for each request (method, path, status). No line carries a token,
    // a password or a code. The default sink is qWarning.
    void setLog(const LogSink& sink, bool everyRequest);
    QString logLine(const TestRequest& request, int status) const;

    // For the route families.
    void route(const QByteArray& method, const QString& pattern, const TestRoute::HandlerFunction& handler);
    // Answers 401 "invalid_token" without a live access token.
    void routeSignedIn(const QByteArray& method, const QString& pattern, const SignedInHandler& handler);
    // PUT or DELETE, also in the tunnelled form: POST "/put..." or "/delete...".
    void routeTunnelled(const QByteArray& method, const QString& pattern, const SignedInHandler& handler);

    static TestReply error(const char* text, int status);
    static TestReply badRequest(); // 400 "invalid_request": a body that cannot be read
    static TestReply notFound(); // 404 "not_found": an id that does not exist
    // A small web page: the title as its heading, then the paragraphs (plain text).
    static TestReply page(const QString& title, const QStringList& paragraphs);
    // The body as a JSON object; false when it is anything else.
    static bool readJson(const TestRequest& request, QJsonObject* out);
    // The body as a form ("a=1&b=x%20y"); false when it is not one.
    static bool readForm(const TestRequest& request, QHash<QString, QString>* out);
    // The {name} of the route's path as a decimal number; false when it is none.
    static bool pathNumber(const TestRequest& request, const char* name, qint64* out);
    // The query item as a decimal number: `absent` when it is not given,
    // false when it is given but no number.
    static bool queryNumber(const TestRequest& request, const char* key, qint64 absent, qint64* out);

private:
    bool loadSeedParts(const QByteArray& json, QString* error);
    void onAnswered(const TestRequest& request, int status);
    // The colleague's turn of that kind, after the answer, or her folder
    // offer ("file-offer", to the request's "account" or her room partner);
    // 400 with the kinds for another.
    TestReply actNow(const QString& kind, const TestRequest& request);

    TestService& m_service;
    DemoClock m_clock;
    DemoEvents m_events;
    DemoSessions m_sessions;
    DemoStore* m_store;
    DemoColleague* m_colleague;
    mutable QMutex m_logMutex; // guards the routes list and the log settings
    QList<QPair<QByteArray, QString>> m_routes;
    LogSink m_log;
    bool m_logEveryRequest = false;
    QString m_maintenance; // guarded by m_logMutex
    std::atomic<int> m_tagSearchDelay { 0 };
    std::unique_ptr<DemoAuthRoutes> m_authRoutes;
    std::unique_ptr<DemoEventRoutes> m_eventRoutes;
    std::unique_ptr<DemoOrgRoutes> m_orgRoutes;
    std::unique_ptr<DemoPictureRoutes> m_pictureRoutes;
    std::unique_ptr<DemoChatRoutes> m_chatRoutes;
};
