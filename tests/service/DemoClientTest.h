#pragma once

// The base of a demo test that drives the real client calls against the
// in-process demo service: for every test function a fresh service with the
// demo on it, the client's five servers pointed there and the demo account
// signed in.

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class DemoService;
class TestService;
class Zentroapi;

class DemoClientTest : public QObject
{
    Q_OBJECT
protected:
    struct Tokens
    {
        QString type;
        QString access;
        QString refresh;
    };

    // listeners: the users whose event queues open at the start, so that
    // what the demo pushes to them can be read back (DemoEvents::queued).
    explicit DemoClientTest(const QVector<qint64>& listeners = {});
    ~DemoClientTest() override;

    // What init does: a fresh service with the demo on it, its colleague
    // quiet (no acts of its own, no group writer, the colleague's and the
    // bots' answers an hour away), the client on it, the demo account signed
    // in and acting, the listeners' queues open.
    bool StartSignedIn();
    // A password sign-in; empty tokens when it is refused.
    Tokens SignIn(const QString& account, const QString& password);
    // The client's calls go with these tokens from now on.
    static void ActAs(const Tokens& tokens);
    // Signs the colleague (Mina) in as well, for the calls a test makes on
    // her side; the demo account goes on acting.
    Tokens SignInColleague();

    // The type of each event, in order ("feedgroup.join", ...).
    static QStringList TypesOf(const QList<QJsonObject>& events);

    static const QString kColleagueAccount;
    static const QString kColleaguePassword;

    std::unique_ptr<TestService> service_;
    DemoService* demo_ = nullptr; // a child of service_
    std::unique_ptr<Zentroapi> client_;
    Tokens demo_tokens_;

    // A test of its own initTestCase or cleanup calls these first.
protected slots:
    void initTestCase();
    void init();
    void cleanup();

private:
    QVector<qint64> listeners_;
};
