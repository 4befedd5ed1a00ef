// The QB edition's single sign-on: the agent link's result codes, its
// environment value, and the login window's wait for the agent's employee
// id up to the token request, against a fake agent and the demo service.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "app/UserConfig.h"
#include "customer/CQBSSOIntegration.h"
#include "platform/SsoAgent.h"
#include "widgets/MsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>

using namespace login_test;

namespace {

// What the fake agent answers; the test changes it while the window polls.
struct AgentState
{
    qint32 bind = platform::SsoAgent::kOk;
    qint32 idResult = 0;
    QString id;
    qint32 toaResult = 0;
    qint16 toa = 0;
    int binds = 0;
    int idReads = 0; // one a tick of the window's poll
};

AgentState agentState;

class FakeAgent : public platform::SsoAgent
{
public:
    qint32 UserId(QString* id) override
    {
        ++agentState.idReads;
        *id = agentState.id;
        return agentState.idResult;
    }
    qint32 Toa(qint16* value) override
    {
        *value = agentState.toa;
        return agentState.toaResult;
    }
};

void useFakeAgent()
{
    platform::SsoAgent::SetFactory([](std::unique_ptr<platform::SsoAgent>* agent) {
        ++agentState.binds;
        if (agentState.bind == platform::SsoAgent::kOk)
            agent->reset(new FakeAgent);
        return agentState.bind;
    });
}

int ssoRequests(const TestService& service, QString* user = nullptr)
{
    int n = 0;
    for (const TestRequest& r : service.requests()) {
        if (r.path != "/oauth2/sso")
            continue;
        ++n;
        if (user)
            *user = QUrlQuery(QString::fromUtf8(r.body)).queryItemValue("username", QUrl::FullyDecoded);
    }
    return n;
}

} // namespace

class TestQbSso : public QObject
{
    Q_OBJECT
    Fixture f_;

    QPushButton* ssoButton() const { return child<QPushButton>(LoginDlg::instance(), "loginStyleSSOBtn_"); }
    QPushButton* idButton() const { return child<QPushButton>(LoginDlg::instance(), "loginStyleIDBtn_"); }
    QWidget* loginButton() const { return child<QWidget>(LoginDlg::instance(), "loginButton_"); }
    QLabel* noticeLabel() const { return child<QLabel>(LoginDlg::instance(), "inputInfoText_"); }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        // The login window takes its edition when it is made.
        AppConfig::instance()->customType = 4;
        GlobalConfig::instance()->SetAutoLogin(false);
        agentState = AgentState();
        agentState.id.clear(); // nobody signed on to the agent yet
        useFakeAgent();
        f_.start();
    }

    void cleanupTestCase()
    {
        platform::SsoAgent::SetFactory(nullptr);
        f_.stop();
    }

    // ---- the agent link on its own

    void connectCodes_data()
    {
        QTest::addColumn<qint32>("bind");
        QTest::addColumn<int>("code");
        QTest::newRow("bound") << platform::SsoAgent::kOk << 0;
        QTest::newRow("not registered") << platform::SsoAgent::kClassNotRegistered << 258;
        QTest::newRow("no aggregation") << platform::SsoAgent::kNoAggregation << 259;
        QTest::newRow("no interface") << platform::SsoAgent::kNoInterface << 260;
        QTest::newRow("other failure") << platform::SsoAgent::kFail << 257;
        QTest::newRow("a success code but S_OK") << qint32(1) << 257;
    }

    void connectCodes()
    {
        QFETCH(qint32, bind);
        QFETCH(int, code);
        const AgentState saved = agentState;
        agentState.bind = bind;
        CQBSSOIntegration link;
        QCOMPARE(link.Connect(), code);
        QCOMPARE(link.connected, code == 0);
        QString id = "kept";
        agentState.id = "E1234";
        QCOMPARE(link.GetUserId(id), code == 0 ? 0 : 261);
        QCOMPARE(id, code == 0 ? QString("E1234") : QString("kept"));
        if (code != 0)
            QVERIFY(link.IsProductServer());
        agentState = saved;
    }

    void noAgentOnThisDesktop()
    {
        platform::SsoAgent::SetFactory(nullptr);
        CQBSSOIntegration link;
        QCOMPARE(link.Connect(), 258);
        QVERIFY(!link.connected);
        QString id;
        QCOMPARE(link.GetUserId(id), 261);
        QVERIFY(link.IsProductServer());
        useFakeAgent();
    }

    void emptyOrFailedIdKeepsTheCallersText_data()
    {
        QTest::addColumn<qint32>("result");
        QTest::addColumn<QString>("agentId");
        QTest::newRow("empty") << qint32(0) << QString();
        QTest::newRow("agent failed") << platform::SsoAgent::kFail << QString("E9");
    }

    void emptyOrFailedIdKeepsTheCallersText()
    {
        QFETCH(qint32, result);
        QFETCH(QString, agentId);
        const AgentState saved = agentState;
        CQBSSOIntegration link;
        QCOMPARE(link.Connect(), 0);
        agentState.idResult = result;
        agentState.id = agentId;
        QString id = "kept";
        QCOMPARE(link.GetUserId(id), 262);
        QCOMPARE(id, QString("kept"));
        agentState = saved;
    }

    void productServer_data()
    {
        QTest::addColumn<int>("toa");
        QTest::addColumn<bool>("product");
        for (int v : { 92, 93, -1 })
            QTest::addRow("%d", v) << v << false;
        for (int v : { 0, 91, 94 })
            QTest::addRow("%d", v) << v << true;
    }

    void productServer()
    {
        QFETCH(int, toa);
        QFETCH(bool, product);
        const AgentState saved = agentState;
        SetTraceLevel(3);
        QFile::remove(TraceLogFilePath());
        CQBSSOIntegration link;
        QCOMPARE(link.Connect(), 0);
        agentState.toa = qint16(toa);
        QCOMPARE(link.IsProductServer(), product);
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QCOMPARE(log.readAll().count(QByteArray("TOA [") + QByteArray::number(toa) + "]"), 1);
        agentState = saved;
    }

    // ---- the login window's wait

    void missingAgentReportsAndKeepsTheForm()
    {
        // No agent at the first show: the form stays as it is.
        agentState.bind = platform::SsoAgent::kClassNotRegistered;
        Fixture::showForm();
        QVERIFY(f_.settle());
        QVERIFY(noticeLabel()->text().isEmpty());
        QVERIFY(loginButton()->isEnabled());
        QTest::mouseClick(ssoButton(), Qt::LeftButton);
        QVERIFY(ssoButton()->isChecked());
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(loginButton(), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList { "SSO sign-in failed.\nPlease check your SSO client." });
        QVERIFY(loginButton()->isEnabled());
        QVERIFY(noticeLabel()->text().isEmpty());
    }

    void pressWithAgentStartsTheWait()
    {
        agentState.bind = platform::SsoAgent::kOk;
        agentState.id.clear(); // nobody signed on to the agent yet
        const int binds = agentState.binds;
        QTest::mouseClick(loginButton(), Qt::LeftButton);
        QCOMPARE(agentState.binds, binds + 1);
        QTRY_COMPARE(noticeLabel()->text(), QString("Trying SSO sign-in..."));
        QVERIFY(!loginButton()->isEnabled());
        QVERIFY(!emailEdit()->isEnabled());
        QVERIFY(emailEdit()->isHidden());
        QCOMPARE(child<QPushButton>(LoginDlg::instance(), "loginButton_")->text(),
                 QString("Sign in with QB SSO"));
    }

    void idLoginStopsTheWait()
    {
        QTRY_COMPARE(noticeLabel()->text(), QString("Trying SSO sign-in..."));
        QTest::mouseClick(idButton(), Qt::LeftButton);
        QVERIFY(idButton()->isChecked());
        QTRY_VERIFY(loginButton()->isEnabled());
        QVERIFY(emailEdit()->isVisible() && emailEdit()->isEnabled());
        // A later id is not picked up: the polling stopped.
        agentState.id = kDemo;
        QTest::mouseClick(ssoButton(), Qt::LeftButton);
        QVERIFY(f_.settle());
        QCOMPARE(ssoRequests(*f_.service), 0);
        agentState.id.clear();
    }

    void pollingPicksUpTheIdAndAsksForTokens()
    {
        QVERIFY(ssoButton()->isChecked());
        const int binds = agentState.binds;
        QTest::mouseClick(loginButton(), Qt::LeftButton);
        QTRY_COMPARE(noticeLabel()->text(), QString("Trying SSO sign-in..."));
        // Bound already: the press did not bind again.
        QCOMPARE(agentState.binds, binds);
        // Two ticks with nobody signed on change nothing.
        const int reads = agentState.idReads;
        QTRY_VERIFY_WITH_TIMEOUT(agentState.idReads >= reads + 2, 10000);
        QVERIFY(f_.settle());
        QCOMPARE(ssoRequests(*f_.service), 0);
        // Modes and the first-run question are not this test's business.
        UserConfig::Create(kDemo, this);
        UserConfig::instance()->SetUseOnlyArimi(false);
        // Nor the account's expiry warning, which a loaded machine may show
        // before the sign-out below ends the session it belongs to.
        MsgBox::AnswerNext(QMessageBox::Ok);
        const auto unanswered = qScopeGuard([] { MsgBox::ClearPendingAnswers(); });
        agentState.id = kDemo;
        QTRY_COMPARE_WITH_TIMEOUT(ssoRequests(*f_.service), 1, 10000);
        QString user;
        ssoRequests(*f_.service, &user);
        QCOMPARE(user, kDemo);
        QCOMPARE(emailEdit()->text(), kDemo);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::SignedIn(), 15000);
        agentState.id.clear();
        Fixture::signOut();
    }

    void reasonNineStartsTheWaitAgain()
    {
        Fixture::showForm();
        QTest::mouseClick(idButton(), Qt::LeftButton);
        QTRY_VERIFY(loginButton()->isEnabled());
        QTest::mouseClick(ssoButton(), Qt::LeftButton);
        QVERIFY(ssoButton()->isChecked());
        QVERIFY(noticeLabel()->text().isEmpty());
        LoginDlg::instance()->TryAutoLogin();
        QTRY_COMPARE(noticeLabel()->text(), QString("Trying SSO sign-in..."));
        QTest::mouseClick(idButton(), Qt::LeftButton);
    }
};

ZENTRO_TEST_MAIN(TestQbSso)
#include "tst_qbsso.moc"
