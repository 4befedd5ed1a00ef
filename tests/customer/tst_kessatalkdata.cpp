// The Kessatalk edition's data object against the directory on TLS, a
// click-to-call service and a status server of our own: keys by case, the
// extension map, status records (parts, a zero byte, split reads), one call
// at a time with its fallbacks and its failure box, a load that comes back
// after sign-out, and the object gone while a job runs.

#include "TestMain.h"

#include "KessatalkStatusServer.h"
#include "KessatalkTestKit.h"

#include "api/records/org_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/SkinImages.h"
#include "customer/sync/CustomData_Kessatalk.h"
#include "customer/sync/KessatalkSoapThread.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentTreeItemDelegate.h"
#include "widgets/MsgBox.h"

#include <QSignalSpy>

using namespace kessatalk;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 100;

// Records what the data object asks of the header: the two counters show that a result was passed
// on to the views, and the stored slots let a test sign in and out by calling them.
class DataHeader : public HeaderLink
{
public:
    QVector<user_info> mine;
    int userViews = 0;
    int profiles = 0;
    std::function<void()> login, logout;
    qint64 MyUserId() const override { return kMe; }
    const QVector<user_info>* MyUserRecords() const override { return &mine; }
    void RefreshUserViews() override { ++userViews; }
    void RefreshOpenProfiles() override { ++profiles; }
    QMetaObject::Connection OnLogin(QObject*, const std::function<void()>& slot) override
    {
        // A later registration replaces the earlier one, so login() and logout() reach the data
        // object made last.
        login = slot;
        return {};
    }
    QMetaObject::Connection OnLogout(QObject*, const std::function<void()>& slot) override
    {
        logout = slot;
        return {};
    }
};

// Adds a person as the messenger's own service knows them. Phone and mobile here are separate from
// the directory's numbers, and the call tests depend on which of the two wins.
void addUser(qint64 index, const QString& account, const QString& phone = QString(), const QString& mobile = QString())
{
    user_info u;
    u.teamIndex = kTeam;
    u.index = index;
    u.account = account;
    u.phone = phone;
    u.mobile = mobile;
    u.name = QStringLiteral("u%1").arg(index);
    TeamPool::instance()->AddUser(u);
}

} // namespace

// Three local servers play the directory, the dialling service and the status server for the whole
// run, while data_ is made anew for each test. Counts at the servers therefore start at zero only
// where init() clears them.
class TestKessatalkData : public QObject
{
    Q_OBJECT
    TestService soap_;
    TestService calls_;
    KessatalkDirectory directory_;
    KessatalkStatusServer status_;
    QTemporaryDir dir_;
    KessatalkSettings settings_;
    DataHeader header_;
    AppConfig* config_ = nullptr;
    std::unique_ptr<CustomData_Kessatalk> data_;

    void load()
    {
        // Counted first because some tests load more than once.
        const int before = soap_.requestCount();
        data_->StartSync();
        // Needs both conditions: the request arrives while the job is still at work, and the rows
        // can be looked up only once the job has finished.
        QTRY_VERIFY_WITH_TIMEOUT(soap_.requestCount() > before && data_->RunningJobs() == 0, 20000);
    }
    void settle() { QTRY_COMPARE_WITH_TIMEOUT(data_->RunningJobs(), 0, 20000); }

private slots:
    void initTestCase()
    {
        // Registers the images explicitly, as Qt requires for resources in a static library;
        // treeCallIcon compares two of them.
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        HeaderLink::Install(&header_, {});
        user_info me;
        me.teamIndex = kTeam;
        me.index = kMe;
        header_.mine = { me };
        QVERIFY(dir_.isValid());
        QVERIFY(soap_.listenTls());
        QVERIFY(calls_.listen());
        QVERIFY(status_.Listen());
        directory_.Install(soap_);
        // Comes after the listen calls, since the addresses and the port are known only from then
        // on.
        settings_ = settingsFor(soap_, writeCaFile(dir_));
        settings_.callBase = calls_.url().toString();
        settings_.statusHost = QStringLiteral("127.0.0.1:%0").arg(status_.serverPort());
        calls_.route("GET", "/makecall.asmx/CallRun", [](const TestRequest& request) {
            const QString to = request.query.queryItemValue("receive");
            // A refused call is told by the text of the reply; the HTTP status is 200 either way.
            return TestReply::raw(to == "9999" ? "<string>FAIL</string>" : "<string>OK</string>", 200, "text/xml");
        });
        addUser(kMe, "kim");
        addUser(101, "lee", "02-100", "010-9");
        // The capital letter is deliberate: keysByCase depends on it.
        addUser(102, "Choi");
        addUser(103, "park", "02-555");
        addUser(104, "dup1");
        addUser(105, "dup2");
        // Has no directory row, so the number dialled is this phone, the one the dialling service
        // refuses.
        addUser(106, "fail", "9999");
        addUser(107, "nomobile");
        addUser(108, QString());
    }

    void init()
    {
        directory_.SetMode(KessatalkDirectory::Normal);
        // Seven rows. "park" has no extension and "dup1" and "dup2" share 4200, for the fallback
        // and extension map tests.
        directory_.SetRows({ row("kim", "4101"), row("lee", "4102", "010-3333"), row("Choi", "4103"),
                             row("park", QString()), row("dup1", "4200"), row("dup2", "4200"),
                             row("nomobile", "4300", "010-7777") });
        data_ = std::make_unique<CustomData_Kessatalk>(settings_);
        QVERIFY(header_.login && header_.logout);
        // Signs in before the counts are cleared, so a test counts just its own requests.
        header_.login();
        soap_.clearRequests();
        calls_.clearRequests();
    }
    void cleanup()
    {
        // treeCallIcon hands the object over to the configuration and leaves this pointer null.
        if (data_)
            data_->Disconnect();
        data_.reset();
        status_.DropConnections();
    }

    void keysByCase()
    {
        load();
        QCOMPARE(data_->FindUser(kTeam, kMe).hotline, QStringLiteral("4101"));
        // The directory's mobile is reported, not the 010-9 that the service has for the same
        // person.
        QCOMPARE(data_->FindUser(kTeam, 101).mobile, QStringLiteral("010-3333"));
        // The whole load keys by lower case: an account with capitals finds nothing...
        QCOMPARE(data_->FindUser(kTeam, 102).id, QString());
        // 108 has an empty account and 999 is not in the pool; both give an empty record.
        QCOMPARE(data_->FindUser(kTeam, 108).id, QString());
        QCOMPARE(data_->FindUser(kTeam, 999).id, QString());
        // ...until its one-person result, kept under the ID as received.
        const int views = header_.profiles;
        data_->RequestUserInfo(kTeam, 102);
        QTRY_COMPARE(data_->FindUser(kTeam, 102).hotline, QStringLiteral("4103"));
        QVERIFY(header_.profiles > views);
        // Seven rows of the load plus one: "Choi" is now held under its own spelling beside the
        // lower-case key.
        QCOMPARE(data_->UserCount(), 8);
        // The own extension registers with the status server.
        QTRY_VERIFY(status_.Registrations().contains("4101"));
    }

    // A one-person result refreshes the manager fields but leaves the extension and the line state
    // alone, as these belong to the whole load and to the status records.
    void profileKeepsLineFields()
    {
        load();
        data_->ApplyStatusText("4102_1\r\n");
        QVERIFY(data_->FindUser(kTeam, 101).hotlineStatus);
        KessatalkDirectory::Row changed = row("lee", "9000");
        changed.insert(QStringLiteral("거래처직원여부"), "Y");
        changed.insert(QStringLiteral("거래처담당사원"), "Han");
        directory_.SetRows({ changed });
        data_->RequestUserInfo(kTeam, 101);
        // hasManager was false before, so it tells that the new result has been applied; the
        // checks below would pass too early without this wait.
        QTRY_VERIFY(data_->FindUser(kTeam, 101).hasManager);
        const custom_user_info lee = data_->FindUser(kTeam, 101);
        QCOMPARE(lee.manager, QStringLiteral("Han"));
        // Still 4102 although the new row says 9000. Taking the new number here would part the
        // record from the extension map that status records go through.
        QCOMPARE(lee.hotline, QStringLiteral("4102"));
        QVERIFY(lee.hotlineStatus);
    }

    void statusParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("on"); // the accounts whose line reads in use, comma-separated
        // In a record, 1 after the underscore means in use and 2 means free.
        QTest::newRow("one on, one off") << "4101_1,4102_2" << "kim";
        QTest::newRow("separators") << "\r\n4101_1|4102_1\t" << "kim,lee";
        QTest::newRow("five characters or fewer") << "410_1" << "";
        QTest::newRow("state 3") << "4101_3" << "";
        QTest::newRow("no state") << "4101_" << "";
        QTest::newRow("two underscores") << "4101_1_1" << "";
        QTest::newRow("unknown extension") << "7777_1" << "";
        // The map holds one account per extension, so for 4200 the row of "dup2" replaces that of
        // "dup1", and only "dup2" is marked.
        QTest::newRow("one extension twice: the later row") << "4200_1" << "dup2";
    }
    void statusParts()
    {
        QFETCH(QString, text);
        QFETCH(QString, on);
        load();
        data_->ApplyStatusText(text);
        // Without SkipEmptyParts an empty column would give a list with one empty name.
        const QStringList expected = on.split(',', Qt::SkipEmptyParts);
        // Looks at people who should stay free as well, so a state given to the wrong person is
        // caught.
        const QList<QPair<qint64, QString>> users { { kMe, "kim" }, { 101, "lee" }, { 104, "dup1" }, { 105, "dup2" } };
        for (const auto& user : users)
            QCOMPARE(data_->FindUser(kTeam, user.first).hotlineStatus, expected.contains(user.second));
    }

    // A load builds the records anew from the directory, which knows nothing of lines, so a state
    // applied earlier is gone until the next status record.
    void reloadClearsLines()
    {
        load();
        data_->ApplyStatusText("4101_1,");
        QVERIFY(data_->FindUser(kTeam, kMe).hotlineStatus);
        load();
        QVERIFY(!data_->FindUser(kTeam, kMe).hotlineStatus);
    }

    void socketRecords()
    {
        status_.SetLine("4102", 1, false);
        load();
        // The answer to "<ALL>".
        QTRY_VERIFY(data_->FindUser(kTeam, 101).hotlineStatus);
        // A zero byte ends the text: what follows it is not applied.
        int views = header_.userViews;
        // The literal is split because "\041" would be read as one octal escape. 8 + 1 + 8 = 17
        // bytes; the size is given so that the zero byte and the text after it are sent.
        status_.Push(QByteArray("4101_1\r\n\0" "4102_2\r\n", 17));
        QTRY_VERIFY(header_.userViews > views);
        QTRY_VERIFY(data_->FindUser(kTeam, kMe).hotlineStatus);
        // Had "4102_2" been applied, this line would now read free.
        QVERIFY(data_->FindUser(kTeam, 101).hotlineStatus);
        // A record split between reads is applied once it is whole.
        views = header_.userViews;
        status_.Push("41");
        // The views are refreshed even for a half record, so the rising count shows that "41" was
        // read on its own.
        QTRY_VERIFY(header_.userViews > views);
        QVERIFY(data_->FindUser(kTeam, kMe).hotlineStatus);
        // Completes "4101_2", which frees the line set above.
        status_.Push("01_2\r\n");
        QTRY_VERIFY(!data_->FindUser(kTeam, kMe).hotlineStatus);
    }

    // The tree draws a line in use with the "off" icon, in this edition only.
    void treeCallIcon()
    {
        load();
        data_->ApplyStatusText("4101_1,4102_2");
        auto* data = data_.release();
        config_->SetCustomData(data); // the configuration owns it from here
        DepartmentTreeItemDelegate delegate(nullptr);
        const QImage off = ResourcePixmap(QStringLiteral("icon_call_off.png")).toImage();
        const QImage on = ResourcePixmap(QStringLiteral("icon_call_on.png")).toImage();
        // If the images were missing or equal, the compares below would prove nothing.
        QVERIFY(!off.isNull() && off != on);
        config_->customType = 2;
        QCOMPARE(delegate.CallStateIcon(kTeam, kMe).toImage(), off);
        QCOMPARE(delegate.CallStateIcon(kTeam, 101).toImage(), on);
        // An unknown person gets the same icon as a free line.
        QCOMPARE(delegate.CallStateIcon(kTeam, 999).toImage(), on);
        config_->customType = 0;
        QCOMPARE(delegate.CallStateIcon(kTeam, kMe).toImage(), on);
        // Disconnected before the configuration lets go of the object, the same order as in
        // cleanup().
        data->Disconnect();
        config_->SetCustomData(nullptr);
    }

    void oneCallAtATime()
    {
        load();
        data_->RequestCallHotline(kTeam, kMe, 101);
        // Already true when the request returns, before the job has an answer; this is what makes
        // the next request drop out.
        QVERIFY(data_->IsCalling());
        data_->RequestCallHotline(kTeam, kMe, 103); // dropped
        settle();
        QVERIFY(!data_->IsCalling());
        QCOMPARE(calls_.requestCount(), 1);
        QCOMPARE(calls_.lastRequest().rawQuery, QByteArray("calling=4101&receive=4102"));
        // Done: the next one goes.
        data_->RequestCallHotline(kTeam, kMe, 103);
        settle();
        QCOMPARE(calls_.requestCount(), 2);
    }

    void fallbacks_data()
    {
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<qint64>("to");
        QTest::addColumn<QByteArray>("query");
        // For extensions the directory goes first: 4102 wins over the service's 02-100.
        QTest::newRow("extension from the directory") << false << qint64(101) << QByteArray("calling=4101&receive=4102");
        // The empty extension falls back to 02-555, dialled without the hyphen.
        QTest::newRow("no directory extension: service phone") << false << qint64(103)
                                                               << QByteArray("calling=4101&receive=02555");
        // For mobiles the order is the other way round: the service's 010-9 wins over the
        // directory's 010-3333.
        QTest::newRow("mobile: the service's first") << true << qint64(101) << QByteArray("calling=4101&receive=0109");
        // No mobile in the service, so the directory's 010-7777 is used.
        QTest::newRow("mobile: then the directory's") << true << qint64(107)
                                                      << QByteArray("calling=4101&receive=0107777");
    }
    void fallbacks()
    {
        QFETCH(bool, mobile);
        QFETCH(qint64, to);
        QFETCH(QByteArray, query);
        load();
        if (mobile)
            data_->RequestCallMobile(kTeam, kMe, to);
        else
            data_->RequestCallHotline(kTeam, kMe, to);
        settle();
        QCOMPARE(calls_.requestCount(), 1);
        QCOMPARE(calls_.lastRequest().rawQuery, query);
    }

    void missingAccountsDoNothing()
    {
        load();
        data_->RequestCallHotline(kTeam, kMe, 108);
        data_->RequestCallHotline(kTeam, kMe, 999);
        // Checked without waiting: a person without an account must be turned away before a job
        // starts.
        QVERIFY(!data_->IsCalling());
        data_->RequestUserInfo(kTeam, 108);
        QCOMPARE(data_->RunningJobs(), 0);
    }

    void dialFailed()
    {
        load();
        MsgBox::ClearShownBoxes();
        // Queued before the call, so the box is answered as soon as it appears.
        MsgBox::AnswerNext(QMessageBox::Ok);
        data_->RequestCallHotline(kTeam, kMe, 106);
        QTRY_VERIFY_WITH_TIMEOUT(!MsgBox::ShownBoxes().isEmpty(), 20000);
        const MsgBox::ShownBox box = MsgBox::ShownBoxes().first();
        QCOMPARE(box.text, CustomData_Kessatalk::tr("Dial failed."));
        QCOMPARE(box.title, config_->ApplicationName());
        QCOMPARE(box.buttons, int(QMessageBox::Ok));
        QTRY_VERIFY(!data_->IsCalling());
        QCOMPARE(calls_.lastRequest().rawQuery, QByteArray("calling=4101&receive=9999"));
    }

    void lateLoadAfterSignOut()
    {
        // The status server lives through all tests, so its earlier registrations are counted
        // first and compared at the end.
        const int registrations = status_.Registrations().size();
        data_->StartSync();
        data_->StartSync(); // one load at a time
        // Signs out while the first load is still running. Its rows are then thrown away, and the
        // second load that was waiting is cancelled, which is why one request is counted below.
        header_.logout();
        settle();
        QCOMPARE(data_->UserCount(), 0);
        QCOMPARE(soap_.requestCount(), 1);
        QCOMPARE(status_.Registrations().size(), registrations); // the socket stayed closed
        // The next session loads as usual.
        header_.login();
        load();
        // All seven rows are back: the sign-out must not block later loads.
        QCOMPARE(data_->UserCount(), 7);
    }

    // The first call starts a load; the two made while it runs merge into one more load after it,
    // hence two requests and not three.
    void pendingReload()
    {
        data_->StartSync();
        data_->StartSync();
        data_->StartSync();
        QTRY_VERIFY_WITH_TIMEOUT(soap_.requestCount() == 2 && data_->RunningJobs() == 0, 20000);
        QCOMPARE(soap_.requestCount(), 2);
    }

    void goneWhileRunning()
    {
        directory_.SetMode(KessatalkDirectory::Silent);
        KessatalkSettings slow = settings_;
        // The silent directory gives no answer, so this timeout is what ends the job.
        slow.soapTimeoutSec = 2;
        auto data = std::make_unique<CustomData_Kessatalk>(slow);
        // Shorter than the timeout, so the destructor stops waiting while the job still runs.
        data->SetThreadWaitMs(50);
        data->StartSync();
        // The request has to be under way first, or the object might go before its job has really
        // begun.
        QTRY_COMPARE(soap_.requestCount(), 1);
        data.reset(); // the job runs on, reports to nobody and deletes itself
        QTRY_COMPARE_WITH_TIMEOUT(KessatalkSoapThread::Live(), 0, 20000);
        directory_.SetMode(KessatalkDirectory::Normal);
    }
};

ZENTRO_TEST_MAIN(TestKessatalkData)
#include "tst_kessatalkdata.moc"
