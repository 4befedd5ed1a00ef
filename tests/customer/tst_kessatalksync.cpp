// The directory jobs: the rows the data-set reader takes (both row
// elements, the manager flag, split texts, broken XML), which rows carry
// the service's ids, and the call requests with their numbers given or
// fetched, against the directory on TLS and a click-to-call service.

#include "TestMain.h"

#include "KessatalkTestKit.h"

#include "customer/sync/KessatalkSoapThread.h"

#include <QSignalSpy>

using namespace kessatalk;

namespace {

QString dataSet(const QString& rows)
{
    return QStringLiteral("<NewDataSet xmlns=\"\">%0</NewDataSet>").arg(rows);
}

} // namespace

class TestKessatalkSync : public QObject
{
    Q_OBJECT
    TestService soap_;
    TestService calls_;
    KessatalkDirectory directory_;
    QTemporaryDir dir_;
    KessatalkSettings settings_;

    // Runs the job to its end; the thread deletes itself afterwards.
    void run(KessatalkSoapThread* thread)
    {
        QSignalSpy destroyed(thread, &QObject::destroyed);
        thread->start();
        QVERIFY(destroyed.wait(20000));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QVERIFY(soap_.listenTls());
        QVERIFY(calls_.listen());
        directory_.Install(soap_);
        settings_ = settingsFor(soap_, writeCaFile(dir_));
        settings_.callBase = calls_.url().toString();
        routeCalls();
    }

    void init()
    {
        directory_.SetMode(KessatalkDirectory::Normal);
        directory_.SetTable1From(-1);
        directory_.SetRows({ row("kim", "41-01", "010-1111-2222"), row("lee", "4102", "010-3333-4444"),
                             row("park", QString(), QString()) });
        soap_.clearRequests();
        calls_.clearRequests();
    }

    // ---- the reader

    void hasManager_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Y") << "Y" << true;
        QTest::newRow("y") << "y" << true;
        QTest::newRow("YES") << "YES" << false;
        QTest::newRow("N") << "N" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank before") << " Y" << false;
    }
    void hasManager()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        auto* thread = new KessatalkSoapThread(settings_);
        thread->ParseAllProfiles(
            dataSet(QStringLiteral("<Table><ID>a</ID><거래처직원여부>%0</거래처직원여부></Table>").arg(text)));
        QCOMPARE(thread->records().size(), 1);
        QCOMPARE(thread->records().first().hasManager, expected);
        delete thread;
    }

    void columns()
    {
        auto* thread = new KessatalkSoapThread(settings_);
        thread->ParseAllProfiles(dataSet(QStringLiteral(
            "<Table><ID>kim</ID><내선>4101</내선><핸드폰>010</핸드폰><부재>away</부재><인수인계자>Lee</인수인계자>"
            "<인수인계자직위>Lead</인수인계자직위><인수인계자내선>4102</인수인계자내선><근무형태>remote</근무형태>"
            "<거래처담당사원>Choi</거래처담당사원><거래처담당OP>Op 1</거래처담당OP><Other>x</Other></Table>"
            "<Table1><ID>lee</ID><부재> R&amp;D trip </부재></Table1>"
            "<Table><내선>4999</내선></Table>"
            "<Table><ID>choi</ID></Table>")));
        const QList<custom_user_info> records = thread->records();
        QCOMPARE(records.size(), 3); // the row without an ID is not a record
        const custom_user_info& kim = records[0];
        QCOMPARE(kim.id, QStringLiteral("kim"));
        QCOMPARE(kim.hotline, QStringLiteral("4101"));
        QCOMPARE(kim.mobile, QStringLiteral("010"));
        QCOMPARE(kim.absence, QStringLiteral("away"));
        QCOMPARE(kim.supporter, QStringLiteral("Lee"));
        QCOMPARE(kim.supporterRank, QStringLiteral("Lead"));
        QCOMPARE(kim.supporterHotline, QStringLiteral("4102"));
        QCOMPARE(kim.workingStyle, QStringLiteral("remote"));
        QCOMPARE(kim.manager, QStringLiteral("Choi"));
        QCOMPARE(kim.managerOp, QStringLiteral("Op 1"));
        QCOMPARE(kim.teamId, qint64(0));
        // A text with an entity keeps all of it, blanks too.
        QCOMPARE(records[1].absence, QStringLiteral(" R&D trip "));
        QCOMPARE(records[1].hotline, QString());
        // The row without an ID took nothing of the one before.
        QCOMPARE(records[2].id, QStringLiteral("choi"));
        QCOMPARE(records[2].hotline, QString());
        delete thread;
    }

    // Qt's reader gives the text before a CDATA section and the section
    // itself in pieces: the field keeps every piece.
    void fieldWithCdata()
    {
        auto* thread = new KessatalkSoapThread(settings_);
        thread->ParseAllProfiles(
            dataSet(QStringLiteral("<Table><ID>lee</ID><부재>R&amp;D<![CDATA[ trip ]]></부재></Table>")));
        QCOMPARE(thread->records().size(), 1);
        QCOMPARE(thread->records().first().absence, QStringLiteral("R&D trip "));
        delete thread;
    }

    void brokenXml()
    {
        auto* thread = new KessatalkSoapThread(settings_);
        thread->ParseAllProfiles(dataSet("<Table><ID>a</ID></Table><Table><ID>b</ID>").left(60) + "<<<");
        QCOMPARE(thread->records().size(), 1);
        QCOMPARE(thread->records().first().id, QStringLiteral("a"));
        thread->ParseAllProfiles(QString());
        QVERIFY(thread->records().isEmpty());
        delete thread;
    }

    // ---- the jobs

    void wholeDirectory()
    {
        directory_.SetTable1From(1);
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetMode(KessatalkSoapThread::st_get_user_all);
        QList<custom_user_info> records;
        connect(thread, &KessatalkSoapThread::sig_GetUserAllComplete, this, [&](QObject* ptr) {
            QCOMPARE(ptr, thread);
            records = thread->records();
        });
        run(thread);
        QCOMPARE(records.size(), 3);
        QCOMPARE(records[0].id, QStringLiteral("kim"));
        QCOMPARE(records[1].id, QStringLiteral("lee"));
        QCOMPARE(records[2].id, QStringLiteral("park"));
        QCOMPARE(directory_.LastOperation(), QStringLiteral("Get_ZENTRO_Organization_Live"));
    }

    void wholeDirectoryFails()
    {
        directory_.SetMode(KessatalkDirectory::Fault12);
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetMode(KessatalkSoapThread::st_get_user_all);
        int reports = 0;
        connect(thread, &KessatalkSoapThread::sig_GetUserAllComplete, this, [&](QObject*) {
            ++reports;
            QVERIFY(thread->records().isEmpty());
        });
        run(thread);
        QCOMPARE(reports, 1);
    }

    void oneProfile_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<qint64>("user");
        QTest::newRow("the asked user's row") << "kim" << qint64(7) << qint64(70);
        QTest::newRow("another case: not the asked id") << "KIM" << qint64(0) << qint64(0);
        QTest::newRow("unknown") << "nobody" << qint64(0) << qint64(0);
    }
    void oneProfile()
    {
        QFETCH(QString, asked);
        QFETCH(qint64, team);
        QFETCH(qint64, user);
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetMode(KessatalkSoapThread::st_get_user_info);
        thread->SetUser(7, 70, asked, QString());
        QList<custom_user_info> got;
        connect(thread, &KessatalkSoapThread::sig_GetUserInfoComplete, this,
                [&](custom_user_info info, QObject*) { got.append(info); });
        run(thread);
        QCOMPARE(got.size(), 1);
        QCOMPARE(got[0].teamId, team);
        QCOMPARE(got[0].userId, user);
        QCOMPARE(directory_.LastChildren().value("ID"), asked);
    }

    void call_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("fromPhone");
        QTest::addColumn<QString>("toPhone");
        QTest::addColumn<int>("profiles"); // directory reads, each reported
        QTest::addColumn<QString>("query"); // empty: no call placed
        QTest::addColumn<bool>("success");
        QTest::newRow("both given, dashes dropped")
            << 2 << "41-01" << "02-555-0100" << 0 << "calling=4101&receive=025550100" << true;
        QTest::newRow("both fetched, extension") << 2 << "" << "" << 2 << "calling=4101&receive=4102" << true;
        QTest::newRow("mobile fetched") << 3 << "4101" << "" << 1 << "calling=4101&receive=01033334444" << true;
        QTest::newRow("plus, star and hash encoded")
            << 2 << "+82*1" << "#12" << 0 << "calling=%2B82%2A1&receive=%2312" << true;
        QTest::newRow("the telephone system refuses") << 2 << "4101" << "9999" << 0 << "calling=4101&receive=9999"
                                                      << false;
        QTest::newRow("a number that is no number") << 2 << "4101" << "12&x=1" << 0 << "" << false;
        QTest::newRow("peer without extension") << 2 << "4101" << "" << 1 << "" << false;
    }
    void call()
    {
        QFETCH(int, mode);
        QFETCH(QString, fromPhone);
        QFETCH(QString, toPhone);
        QFETCH(int, profiles);
        QFETCH(QString, query);
        QFETCH(bool, success);
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetMode(mode);
        thread->SetUser(7, 70, "kim", fromPhone);
        thread->SetPeerUser(7, 71, QTest::currentDataTag() == QByteArray("peer without extension") ? "park" : "lee",
                            toPhone);
        int infos = 0;
        QList<QVariantList> outcomes;
        connect(thread, &KessatalkSoapThread::sig_GetUserInfoComplete, this,
                [&](custom_user_info, QObject*) { ++infos; });
        connect(thread, &KessatalkSoapThread::sig_CallPhoneComplete, this,
                [&](bool ok, qint64 team, qint64 user, QObject*) { outcomes.append({ ok, team, user }); });
        run(thread);
        QCOMPARE(infos, profiles);
        QCOMPARE(soap_.requestCount(), profiles);
        QCOMPARE(outcomes.size(), 1);
        QCOMPARE(outcomes[0], (QVariantList { success, qint64(7), qint64(71) }));
        if (query.isEmpty()) {
            QCOMPARE(calls_.requestCount(), 0);
        } else {
            QCOMPARE(calls_.requestCount(), 1);
            QCOMPARE(calls_.lastRequest().rawQuery, query.toLatin1());
        }
    }

    void replyTest_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("success");
        QTest::newRow("OK in an element") << QByteArray("<?xml version=\"1.0\"?><string>OK</string>") << true;
        QTest::newRow("just OK") << QByteArray("OK") << false;
        QTest::newRow("lower case") << QByteArray("<string>ok</string>") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void replyTest()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, success);
        calls_.route("GET", "/makecall.asmx/CallRun", TestReply::raw(body, 200, "text/xml"));
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetMode(KessatalkSoapThread::st_call_mobile);
        thread->SetUser(7, 70, "kim", "4101");
        thread->SetPeerUser(7, 71, "lee", "4102");
        bool outcome = !success;
        connect(thread, &KessatalkSoapThread::sig_CallPhoneComplete, this,
                [&](bool ok, qint64, qint64, QObject*) { outcome = ok; });
        run(thread);
        QCOMPARE(outcome, success);
        routeCalls();
    }

    void samePersonTwice()
    {
        // The peer's test comes second: a row of both gets the peer's id.
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetUser(7, 70, "kim", QString());
        thread->SetPeerUser(7, 71, "kim", QString());
        const custom_user_info record = thread->ParseProfile(dataSet("<Table><ID>kim</ID></Table>"));
        QCOMPARE(record.userId, qint64(71));
        delete thread;
    }

    void unknownMode()
    {
        auto* thread = new KessatalkSoapThread(settings_);
        thread->SetMode(9);
        int signals_ = 0;
        connect(thread, &KessatalkSoapThread::sig_GetUserAllComplete, this, [&] { ++signals_; });
        connect(thread, &KessatalkSoapThread::sig_GetUserInfoComplete, this, [&] { ++signals_; });
        connect(thread, &KessatalkSoapThread::sig_CallPhoneComplete, this, [&] { ++signals_; });
        run(thread);
        QCOMPARE(signals_, 0);
        QCOMPARE(soap_.requestCount(), 0);
    }

private:
    // The telephone system: every number answers but 9999.
    void routeCalls()
    {
        calls_.route("GET", "/makecall.asmx/CallRun", [](const TestRequest& request) {
            const QString to = request.query.queryItemValue("receive");
            return TestReply::raw(to == "9999" ? "<string>BUSY</string>" : "<string>OK</string>", 200, "text/xml");
        });
    }
};

ZENTRO_TEST_MAIN(TestKessatalkSync)
#include "tst_kessatalksync.moc"
