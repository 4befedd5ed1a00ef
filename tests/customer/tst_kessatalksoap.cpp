// The directory web service client: the requests it writes (elements left
// out or empty, escaping, UTF-8, the SOAP 1.2 action) and what it makes of
// every kind of answer, over real HTTPS against the test service.

#include "TestMain.h"

#include "KessatalkTestKit.h"

#include "customer/sync/KessaTalkSoap.h"

#include <QtConcurrent>

using namespace kessatalk;

namespace {

// The client blocks: it runs on a worker while the test service answers here.
template <typename F>
auto onWorker(F work)
{
    auto future = QtConcurrent::run(work);
    while (!future.isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return future.result();
}

} // namespace

class TestKessatalkSoap : public QObject
{
    Q_OBJECT
    TestService service_;
    KessatalkDirectory directory_;
    QTemporaryDir dir_;
    QString caFile_;

    KessatalkSettings settings() const { return settingsFor(service_, caFile_); }

    QPair<int, QString> member(const QString& id, const KessatalkSettings& s)
    {
        return onWorker([s, id] {
            KessaTalkSoap soap(s.endpoint, s.caFile, s.soapTimeoutSec);
            const QString xml = soap.GetUserProfileXml(id);
            return qMakePair(soap.LastResult(), xml);
        });
    }
    QPair<int, QString> all(const KessatalkSettings& s)
    {
        return onWorker([s] {
            KessaTalkSoap soap(s.endpoint, s.caFile, s.soapTimeoutSec);
            const QString xml = soap.GetAllUserProfileXml();
            return qMakePair(soap.LastResult(), xml);
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        caFile_ = writeCaFile(dir_);
        QVERIFY(service_.listenTls());
        directory_.Install(service_);
    }

    void init()
    {
        directory_.SetMode(KessatalkDirectory::Normal);
        directory_.SetRows({ row("kim", "4101", "010-1111-2222"), row("lee", "4102") });
        service_.clearRequests();
    }

    // The member request's children, as written and as the service read them.
    void memberRequest_data()
    {
        QTest::addColumn<bool>("setId");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<bool>("idElement");
        QTest::newRow("null ID: no element") << false << QString() << QByteArray() << false;
        QTest::newRow("empty ID: empty element") << true << QString() << QByteArray("<ns1:ID></ns1:ID>") << true;
        QTest::newRow("less-than and ampersand escaped")
            << true << QStringLiteral("a<b&c") << QByteArray("<ns1:ID>a&lt;b&amp;c</ns1:ID>") << true;
        QTest::newRow("non-ASCII as UTF-8")
            << true << QStringLiteral("박민아") << QByteArray("<ns1:ID>") + QStringLiteral("박민아").toUtf8() << true;
    }
    void memberRequest()
    {
        QFETCH(bool, setId);
        QFETCH(QString, id);
        QFETCH(QByteArray, written);
        QFETCH(bool, idElement);
        const KessatalkSettings s = settings();
        const int code = onWorker([s, setId, id] {
            KessaTalkSoap soap(s.endpoint, s.caFile, s.soapTimeoutSec);
            std::string ver = KessaTalkSoap::kClientId;
            std::string text = id.toStdString();
            _ns1__Get_USCOREZENTRO_USCOREMember request;
            request.ver = &ver;
            request.ID = setId ? &text : nullptr;
            _ns1__Get_USCOREZENTRO_USCOREMemberResponse response;
            return soap.Get_USCOREZENTRO_USCOREMember(&request, response);
        });
        QCOMPARE(code, 0);
        const TestRequest request = service_.lastRequest();
        if (!written.isEmpty())
            QVERIFY2(request.body.contains(written) || (id.isEmpty() && request.body.contains("<ns1:ID/>")),
                     request.body.constData());
        QCOMPARE(request.body.contains("ns1:ID"), idElement);
        QVERIFY(!request.body.contains("xsi:type"));
        QVERIFY(!request.body.contains("SOAP-ENV:Header"));
        QCOMPARE(directory_.LastOperation(), QStringLiteral("Get_ZENTRO_Member"));
        QCOMPARE(directory_.LastChildren().contains("ID"), idElement);
        QCOMPARE(directory_.LastChildren().value("ID"), id);
        QCOMPARE(directory_.LastChildren().value("ver"), QStringLiteral("ZENTRO MESSENGER SERVER"));
    }

    void soap12Binding()
    {
        QCOMPARE(member("kim", settings()).first, 0);
        const TestRequest request = service_.lastRequest();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QStringLiteral("/service/zentro.asmx"));
        const QByteArray type = request.header("Content-Type");
        QVERIFY2(type.startsWith("application/soap+xml; charset=utf-8"), type.constData());
        QVERIFY2(type.contains("action=\"" + directory_.Namespace().toUtf8() + "Get_ZENTRO_Member\""), type.constData());
        QVERIFY(request.body.contains("http://www.w3.org/2003/05/soap-envelope"));
        // The live organisation carries only the client's identification.
        QCOMPARE(all(settings()).first, 0);
        QCOMPARE(directory_.LastOperation(), QStringLiteral("Get_ZENTRO_Organization_Live"));
        QCOMPARE(directory_.LastChildren().keys(), QStringList { "ver" });
    }

    // What a caller gets from every kind of answer.
    void answers_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("rows");
        QTest::newRow("data set") << int(KessatalkDirectory::Normal) << true << true;
        QTest::newRow("no result element") << int(KessatalkDirectory::NoResult) << true << false;
        QTest::newRow("schema only") << int(KessatalkDirectory::SchemaOnly) << true << false;
        QTest::newRow("data before schema") << int(KessatalkDirectory::DataFirst) << true << true;
        QTest::newRow("extra children") << int(KessatalkDirectory::ExtraChildren) << true << true;
        QTest::newRow("SOAP 1.1 envelope") << int(KessatalkDirectory::Envelope11) << true << true;
        QTest::newRow("SOAP 1.2 fault") << int(KessatalkDirectory::Fault12) << false << false;
        QTest::newRow("SOAP 1.1 fault") << int(KessatalkDirectory::Fault11) << false << false;
        QTest::newRow("must-understand header") << int(KessatalkDirectory::MustUnderstand) << false << false;
        QTest::newRow("header for another role") << int(KessatalkDirectory::OtherRoleHeader) << true << true;
    }
    void answers()
    {
        QFETCH(int, mode);
        QFETCH(bool, ok);
        QFETCH(bool, rows);
        directory_.SetMode(KessatalkDirectory::Mode(mode));
        const auto [code, xml] = all(settings());
        QCOMPARE(code == 0, ok);
        QCOMPARE(xml.isEmpty(), !rows);
        if (rows) {
            QVERIFY2(xml.startsWith("<NewDataSet"), qPrintable(xml));
            QVERIFY(xml.contains("<ID>kim</ID>"));
            QVERIFY(xml.endsWith("</NewDataSet>"));
            QVERIFY(!xml.contains("xs:schema"));
        }
    }

    void utf8BothWays()
    {
        directory_.SetRows({ row(QStringLiteral("박민아"), "4103") });
        const auto [code, xml] = member(QStringLiteral("박민아"), settings());
        QCOMPARE(code, 0);
        QVERIFY2(xml.contains(QStringLiteral("<ID>박민아</ID><내선>4103</내선>")), qPrintable(xml));
    }

    void memberNotFound()
    {
        const auto [code, xml] = member("nobody", settings());
        QCOMPARE(code, 0);
        QCOMPARE(xml, QStringLiteral("<NewDataSet xmlns=\"\"></NewDataSet>"));
    }

    void untrustedCertificate()
    {
        TestService untrusted;
        QVERIFY(untrusted.listenTlsUntrusted());
        KessatalkDirectory other;
        other.Install(untrusted);
        const auto [code, xml] = all(settingsFor(untrusted, caFile_));
        QVERIFY(code != 0);
        QVERIFY(xml.isEmpty());
        QCOMPARE(untrusted.requestCount(), 0);
    }

    void certificateForAnotherHost()
    {
        // The test certificate names "localhost" and 127.0.0.1; the name
        // below reaches the same listener under a name it does not carry.
        const auto [code, xml] = all(settingsFor(service_, caFile_, QStringLiteral("localhost.")));
        if (code == 0)
            QSKIP("this resolver does not answer for \"localhost.\"");
        QVERIFY(xml.isEmpty());
        QCOMPARE(service_.requestCount(), 0);
    }

    void systemAuthoritiesOnly()
    {
        // Without the test CA the service's certificate does not verify.
        const auto [code, xml] = all(settingsFor(service_, QString()));
        QVERIFY(code != 0);
        QVERIFY(xml.isEmpty());
    }

    void silence()
    {
        directory_.SetMode(KessatalkDirectory::Silent);
        KessatalkSettings s = settings();
        s.soapTimeoutSec = 1;
        QElapsedTimer timer;
        timer.start();
        const auto [code, xml] = all(s);
        QVERIFY(code != 0);
        QVERIFY(xml.isEmpty());
        QVERIFY(timer.elapsed() < 30000);
    }

    void noServer()
    {
        TestService closed;
        QVERIFY(closed.listenTls());
        const KessatalkSettings s = settingsFor(closed, caFile_);
        closed.close();
        const auto [code, xml] = all(s);
        QVERIFY(code != 0);
        QVERIFY(xml.isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestKessatalkSoap)
#include "tst_kessatalksoap.moc"
