#pragma once

#include <QHash>
#include <QString>

class DemoService;
class DemoStore;
struct DemoUser;
struct TestReply;
struct TestRequest;

// Sign-in and tokens ("/oauth2/..."), server discovery and the edge
// configuration, and the password calls: what a client needs before and right
// after signing in.
class DemoAuthRoutes
{
public:
    explicit DemoAuthRoutes(DemoService& demo);
    void install();

private:
    void installTokens();
    void installServers();
    void installPasswordResets();
    void installPasswords();
    void installPrivacyPage();

    TestReply issue(qint64 user);
    qint64 matching(const QString& account, const QString& password, DemoUser* user) const;
    qint64 signingIn(const QHash<QString, QString>& form, DemoUser* user, TestReply* refused) const;
    TestReply passwordGrant(const QHash<QString, QString>& form);
    TestReply codeGrant(const QHash<QString, QString>& form);
    TestReply refreshGrant(const QHash<QString, QString>& form);
    TestReply validationGrant(const QHash<QString, QString>& form, const TestRequest& request);

    DemoService& m_demo;
    DemoStore& m_store;
};
