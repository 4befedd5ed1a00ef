// The one trust store of every request that names no CA list of its own:
// the system's, as Debian keeps it, in the bundle file and in the hashed
// folder alike, the same for a GET and a body. This program never adds the
// test CA to Qt's configuration, so its requests carry none.

#include "CallTestKit.h"
#include "ProbeClient.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/ApiReply.h"
#include "api/CurlSession.h"
#include "api/ThreadNetworkManager.h"
#include "app/AppConfig.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Each row gives CurlSession its own pair of paths, then sends one GET and one POST to a fresh TLS
// service. Both must end with the same result.
class TestTransportTrust : public QObject
{
    Q_OBJECT
    QTemporaryDir dir_;
    QString caPem_;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        QVERIFY(dir_.isValid());
        // Were the CA already in Qt's default configuration, a request could succeed without the
        // store under test. A failure here keeps the rows from running.
        QVERIFY(QSslConfiguration::defaultConfiguration().caCertificates().isEmpty()
                || !QSslConfiguration::defaultConfiguration().caCertificates().contains(
                    TestService::caCertificate()));
        caPem_ = dir_.filePath("ca.pem");
        QFile file(caPem_);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The QFile closes and flushes when it leaves scope, so the rows copy a complete PEM file.
        file.write(TestService::caCertificate().toPem());
    }

    void cleanup()
    {
        // Runs after each row, even a failed one, so a row's paths do not carry over. Renew()
        // follows the new paths, as in placements().
        CurlSession::SetSystemTrust(QString(), QString());
        ThreadNetworkManager::Renew();
    }

    void placements_data()
    {
        QTest::addColumn<bool>("inBundle");
        QTest::addColumn<bool>("inFolder");
        QTest::addColumn<int>("result");
        QTest::newRow("the CA only in the bundle file") << true << false << 0;
        QTest::newRow("the CA only in the hashed folder") << false << true << 0;
        QTest::newRow("the CA in neither") << false << false << 1;
    }

    void placements()
    {
        QFETCH(bool, inBundle);
        QFETCH(bool, inFolder);
        QFETCH(int, result);
        // QFile::copy() does not overwrite, so each row needs names of its own, such as
        // "the-CA-in-neither-certs".
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString bundle = dir_.filePath(tag + "-bundle.crt");
        const QString folder = dir_.filePath(tag + "-certs");
        // The folder exists in every row, perhaps empty, while the bundle path names no file
        // unless inBundle is set.
        QVERIFY(QDir().mkpath(folder));
        if (inBundle)
            QVERIFY(QFile::copy(caPem_, bundle));
        if (inFolder) {
            // The folder as ca-certificates keeps it: named by the subject's hash.
            if (QStandardPaths::findExecutable("openssl").isEmpty())
                QSKIP("needs the openssl program to name the certificate by its hash");
            QProcess hash;
            hash.start("openssl", { "x509", "-hash", "-noout", "-in", caPem_ });
            QVERIFY(hash.waitForFinished(10000));
            const QString name = QString::fromLatin1(hash.readAllStandardOutput().trimmed());
            QVERIFY(!name.isEmpty());
            // OpenSSL looks a CA up in a folder as the subject hash plus a counter. The first
            // certificate with a given hash ends in ".0"; under another name it would not be
            // found.
            QVERIFY(QFile::copy(caPem_, folder + '/' + name + ".0"));
        }
        CurlSession::SetSystemTrust(bundle, folder);
        ThreadNetworkManager::Renew();

        TestService tls;
        QVERIFY(tls.listenTls());
        tls.route("GET", "/v3/probe", TestReply::json(QJsonObject { { "name", "got" } }));
        tls.route("POST", "/v3/probe", TestReply::json(QJsonObject { { "name", "posted" } }));
        const ServerInfo s { true, tls.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        ProbeClient client;
        QList<ProbeAnswer> answers;
        probe_Arg get;
        get.retry = false;
        QVERIFY(client.probe(get, &answers, &ProbeClient::Record));
        // The GET is answered before the POST goes out, which makes answers.at(0) the GET and
        // answers.at(1) the POST.
        QVERIFY(WaitFor([&] { return answers.size() == 1; }, 20000));
        probe_Arg post;
        post.method = ApiMethod::Post;
        post.body = "{}";
        post.contentType = "application/json";
        post.retry = false;
        QVERIFY(client.probe(post, &answers, &ProbeClient::Record));
        QVERIFY(WaitFor([&] { return answers.size() == 2; }, 20000));
        QCOMPARE(answers.at(0).result, result);
        QCOMPARE(answers.at(1).result, result);
        // With an untrusted certificate the handshake fails before any HTTP is sent, so the
        // service counts no request. With trust it counts exactly two, as retry is off.
        QCOMPARE(tls.requestCount(), result == 0 ? 2 : 0);
    }
};

ZENTRO_TEST_MAIN(TestTransportTrust)
#include "tst_transporttrust.moc"
