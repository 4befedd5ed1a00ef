#pragma once

#include <QHash>
#include <QMutex>
#include <QString>

class DemoClock;
struct TestRequest;

// The tokens the demo service has issued: an access token lives an hour, a
// refresh token two weeks, both by the demo clock. Safe from any thread.
class DemoSessions
{
public:
    struct Tokens
    {
        QString access;
        QString refresh;
        int expiresIn = 0; // seconds
    };

    explicit DemoSessions(const DemoClock& clock);

    Tokens issue(qint64 user);
    // The user of a live token, 0 when it is unknown or has expired.
    qint64 userOfAccess(const QString& token) const;
    qint64 userOfRefresh(const QString& token) const;
    qint64 userOfRequest(const TestRequest& request) const; // "Authorization: Bearer <token>"
    int secondsLeft(const QString& access) const; // 0 for a dead token
    void endAll(qint64 user); // every token of the user dies

    void setLifetimes(int accessSeconds, int refreshSeconds);

private:
    struct Grant
    {
        qint64 user;
        qint64 expiresMs;
    };

    qint64 liveUser(const QHash<QString, Grant>& grants, const QString& token) const;

    const DemoClock& m_clock;
    mutable QMutex m_mutex;
    QHash<QString, Grant> m_access;
    QHash<QString, Grant> m_refresh;
    int m_accessSeconds = 3600;
    int m_refreshSeconds = 14 * 24 * 3600;
};
