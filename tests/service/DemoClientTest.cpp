/*
 * Runs each test function against its own in-process service, with real client calls over a local
 * connection. init builds the service, the demo and the client through StartSignedIn, and cleanup
 * takes them down again. SignIn only fetches tokens, while ActAs puts a set of them into the
 * client's static session, so the account a call runs as is the one last passed to ActAs.
 */
#include "DemoClientTest.h"

#include "CallAnswer.h"
#include "DemoData.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"

const QString DemoClientTest::kColleagueAccount = QStringLiteral("mina.park@bluefield.example");
const QString DemoClientTest::kColleaguePassword = QStringLiteral("zentro-colleague");

DemoClientTest::DemoClientTest(const QVector<qint64>& listeners) : listeners_(listeners) { }

DemoClientTest::~DemoClientTest() = default;

void DemoClientTest::initTestCase()
{
    new AppConfig(this);
}

void DemoClientTest::init()
{
    QVERIFY(StartSignedIn());
}

void DemoClientTest::cleanup()
{
    // The client goes first, while the service it talks to still exists. Resetting service_
    // deletes the demo as its child, so demo_ is only a stale pointer to clear. The session is
    // static and would otherwise carry its tokens into the next test.
    client_.reset();
    service_.reset();
    demo_ = nullptr;
    Zentroapi::ClearSession();
}

bool DemoClientTest::StartSignedIn()
{
    service_ = std::make_unique<TestService>();
    demo_ = new DemoService(*service_, service_.get());
    demo_->colleague().setActInterval(0);
    // In milliseconds: 3600000 is one hour, far beyond the 20 seconds that answer waits by
    // default.
    demo_->colleague().setAnswerDelay(3600000);
    if (!service_->listen())
        return false;
    const ServerInfo s { false, service_->hostAndPort() };
    Zentroapi::SetServers(false, s, s, s, s, s);
    Zentroapi::ClearSession();
    client_ = std::make_unique<Zentroapi>();
    demo_tokens_ = SignIn(DemoData::account(), DemoData::initialPassword());
    if (demo_tokens_.access.isEmpty())
        return false;
    ActAs(demo_tokens_);
    for (qint64 user : qAsConst(listeners_))
        demo_->events().open(user);
    return true;
}

DemoClientTest::Tokens DemoClientTest::SignIn(const QString& account, const QString& password)
{
    post_token_password_Arg arg;
    arg.username = account;
    arg.password = password;
    arg.client_id = AppConfig::instance()->ClientId();
    arg.client_secret = AppConfig::instance()->ClientSecret();
    const post_token_password_Ret token = answer(*client_, &Zentroapi::post_token_password, arg);
    // A call that never started or timed out has result -1, so it ends in empty tokens just like a
    // refused password.
    return token.result == 0 ? Tokens { token.token_type, token.access_token, token.refresh_token }
                             : Tokens {};
}

DemoClientTest::Tokens DemoClientTest::SignInColleague()
{
    const Tokens tokens = SignIn(kColleagueAccount, kColleaguePassword);
    ActAs(demo_tokens_);
    return tokens;
}

void DemoClientTest::ActAs(const Tokens& tokens)
{
    Zentroapi::SetTokens(tokens.type, tokens.access, tokens.refresh, 3600);
}

QStringList DemoClientTest::TypesOf(const QList<QJsonObject>& events)
{
    QStringList types;
    for (const QJsonObject& e : events)
        types << e.value("type").toString();
    return types;
}
