// Every page the program's buttons, links and menu entries open, in each
// edition, asked of the demo service where the run builds (scripts/run) put
// it: each page is on the service, and none answers 404. The pages come
// from the program's own table, so a button's new page is asked too.

#include "RunAddresses.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "demo/DemoService.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTimer>
#include <QtTest>

class TestDemoPages : public QObject
{
    Q_OBJECT

    // The status of a GET, redirects not followed; 0 without an answer.
    static int statusOf(QNetworkAccessManager& network, const QUrl& url)
    {
        QNetworkRequest request(url);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setCaCertificates(tls.caCertificates() << TestService::caCertificate());
        request.setSslConfiguration(tls);
        QNetworkReply* reply = network.get(request);
        QEventLoop wait;
        connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
        QTimer::singleShot(10000, &wait, &QEventLoop::quit);
        wait.exec();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        reply->abort();
        reply->deleteLater();
        return status;
    }

private slots:
    void initTestCase() { new AppConfig(this); }

    void everyPageIsAnswered_data()
    {
        QTest::addColumn<int>("edition");
        const char* const names[] = { "standard", "rosbi", "Kessatalk", "Tarvo", "QB", "5", "Morv", "7" };
        for (int edition = 0; edition < 8; ++edition)
            QTest::newRow(names[edition]) << edition;
    }

    void everyPageIsAnswered()
    {
        QFETCH(int, edition);
        // The QB run answers HTTPS: the edition's one on-premise server.
        TestService service;
        QVERIFY(edition == 4 ? service.listenTls() : service.listen());
        new DemoService(service, &service);
        AppConfig config;
        config.customType = edition;
        const QString web = service.url().toString();
        config.SetWebBases(RunWebBases(web, QStringLiteral("http://") + service.hostAndPort()));
        if (edition == 4)
            config.SetOnPremiseAddresses(QStringLiteral("127.0.0.1"), service.port());
        const QList<PageAddress> pages = config.PageAddresses();
        QVERIFY(pages.size() > 10);
        QNetworkAccessManager network;
        QStringList faults;
        for (const PageAddress& page : pages) {
            const QUrl url(page.url, QUrl::StrictMode);
            if (url.host() != QLatin1String("127.0.0.1") || url.port() != service.port()) {
                faults << QStringLiteral("%1: %2 is not on the service").arg(page.name, page.url);
                continue;
            }
            const int status = statusOf(network, url);
            if (status == 0 || status == 404 || status >= 500)
                faults << QStringLiteral("%1: %2 answered %3").arg(page.name, page.url).arg(status);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
};

ZENTRO_TEST_MAIN(TestDemoPages)
#include "tst_demopages.moc"
