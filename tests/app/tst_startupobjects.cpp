#include "TestMain.h"
#include "common/DebugDlg.h"
#include "common/SslLibraryInit.h"

#include <QRegularExpression>
#include <QThread>
#include <QtTest>

#include <openssl/ssl.h>

#include <memory>
#include <vector>

// The objects the process builds before main and keeps until it ends.
class TestStartupObjects : public QObject
{
    Q_OBJECT
private slots:
    // Started once by loading the library, before any test ran; asking again,
    // from many threads at the same moment, starts nothing more.
    void tlsStartsOnce()
    {
        QCOMPARE(SslLibraryInit::StartCount(), 1);
        std::vector<std::unique_ptr<QThread>> threads;
        QAtomicInt ok;
        for (int i = 0; i < 8; ++i) {
            threads.emplace_back(QThread::create([&ok] {
                if (SslLibraryInit::Start())
                    ok.ref();
            }));
        }
        for (auto& thread : threads)
            thread->start();
        for (auto& thread : threads)
            QVERIFY(thread->wait(10000));
        QCOMPARE(int(ok), 8);
        QVERIFY(SslLibraryInit::Start());
        QCOMPARE(SslLibraryInit::StartCount(), 1);
    }

    // The library is usable after the start-up, and a context made and freed
    // leaves it so: nothing of it was cleaned away.
    void tlsUsableAfterStart()
    {
        for (int round = 0; round < 2; ++round) {
            SSL_CTX* context = SSL_CTX_new(TLS_client_method());
            QVERIFY(context);
            SSL* ssl = SSL_new(context);
            QVERIFY(ssl);
            SSL_free(ssl);
            SSL_CTX_free(context);
        }
    }

    // The one trigger the chat window and the debug dialog share: a GUID in
    // registry form, upper-case digits.
    void logSendTriggerForm()
    {
        QCOMPARE(LogSendTrigger.size(), 38);
        const QRegularExpression guid(
            QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"));
        QVERIFY(guid.match(LogSendTrigger).hasMatch());
    }
};

ZENTRO_TEST_MAIN(TestStartupObjects)
#include "tst_startupobjects.moc"
