/*
 * Checks the verdict of VerifyFileSignature on a file and the signature stored at the same path
 * plus ".sig", first directly and then through VerifyThread. The trusted key is set once for the
 * whole run in initTestCase, so the test that replaces it has to put it back before it ends. All
 * tests share one temporary folder and keep apart by using different file names.
 */
#include "TestMain.h"
#include "TestSigningKey.h"
#include "app/FileSignature.h"
#include "app/VerifyThread.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The QFile is closed when the helper returns, so the data is on disk before a caller asks for a
// verdict.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestFileSignature : public QObject
{
    Q_OBJECT
private:
    TestSigningKey trusted_;
    TestSigningKey other_;
    QTemporaryDir dir_;
    const QByteArray program_ = QByteArray("MZ setup program body ") + QByteArray(100000, 's');

private slots:
    void initTestCase() { SetTrustedSigningKey(trusted_.publicPem()); }

    void cases_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("passes");
        QTest::newRow("signed") << "signed.exe" << 0 << true;
        QTest::newRow("signed, base64 signature") << "signed64.exe" << 1 << true;
        QTest::newRow("unsigned") << "unsigned.exe" << 2 << false;
        QTest::newRow("changed byte") << "changed.exe" << 3 << false;
        QTest::newRow("other key") << "other.exe" << 4 << false;
        QTest::newRow("missing file") << "missing.exe" << 5 << false;
        QTest::newRow("garbage signature") << "garbage.exe" << 6 << false;
    }

    void cases()
    {
        QFETCH(QString, name);
        QFETCH(int, how);
        QFETCH(bool, passes);
        const QString path = dir_.filePath(name);
        const QString sig = path + ".sig";
        QByteArray content = program_;
        switch (how) {
        case 0:
            writeFile(sig, trusted_.sign(content));
            break;
        case 1:
            // The text form ends in a newline, which the verifier has to tolerate around the
            // base64.
            writeFile(sig, trusted_.sign(content).toBase64() + "\n");
            break;
        case 3:
            writeFile(sig, trusted_.sign(content));
            // Changed only after signing, so the signature belongs to the old content. The text
            // prefix is 22 bytes long, so offset 500 falls among the 's' bytes and writing 'X'
            // there is a real change of the same length.
            content[500] = 'X';
            break;
        case 4:
            writeFile(sig, other_.sign(content));
            break;
        case 5:
            writeFile(sig, trusted_.sign(content));
            break;
        case 6:
            writeFile(sig, "not a signature");
            break;
        default:
            break;
        }
        // Row 5 has a valid signature but no program, so the refusal can only come from the
        // missing file.
        if (how != 5)
            writeFile(path, content);
        QCOMPARE(VerifyFileSignature(path), passes);
    }

    void noTrustedKeyFailsEverything()
    {
        const QString path = dir_.filePath("nokey.exe");
        writeFile(path, program_);
        writeFile(path + ".sig", trusted_.sign(program_));
        SetTrustedSigningKey(QByteArray());
        QVERIFY(!VerifyFileSignature(path));
        SetTrustedSigningKey("-----BEGIN PUBLIC KEY-----\nbroken\n-----END PUBLIC KEY-----\n");
        QVERIFY(!VerifyFileSignature(path));
        // Puts the key back for the tests that follow. The pass below also shows that the file and
        // signature were good all along, so both refusals came from the key.
        SetTrustedSigningKey(trusted_.publicPem());
        QVERIFY(VerifyFileSignature(path));
    }

    void threadReportsOnce_data()
    {
        QTest::addColumn<bool>("signedFile");
        QTest::addColumn<int>("result");
        QTest::newRow("passes") << true << 0;
        QTest::newRow("fails") << false << -1;
    }

    void threadReportsOnce()
    {
        QFETCH(bool, signedFile);
        QFETCH(int, result);
        const QString path = dir_.filePath(signedFile ? "t-signed.exe" : "t-unsigned.exe");
        writeFile(path, program_);
        if (signedFile)
            writeFile(path + ".sig", trusted_.sign(program_));
        VerifyThread thread;
        thread.SetFilePath(path);
        // The reports are queued to this thread and counted here, as the
        // updater receives them; nothing is touched from the verify thread.
        QList<QPair<int, QString>> reports;
        connect(
            &thread, &VerifyThread::sig_VerifyThreadFinish, this,
            [&reports](int r, const QString& p) {
                reports.append({ r, p });
            },
            Qt::QueuedConnection);
        thread.start();
        // Waiting blocks this thread's event loop, so queued reports stay undelivered until they
        // are sent by hand below.
        QVERIFY(thread.wait(10000));
        // Every report the thread made is posted by now; deliver them all.
        QCoreApplication::sendPostedEvents(this);
        // Compared before first() is used, which needs a list that is not empty.
        QCOMPARE(reports.size(), 1);
        QCOMPARE(reports.first().first, result);
        QCOMPARE(reports.first().second, path);
    }
};

ZENTRO_TEST_MAIN(TestFileSignature)
#include "tst_filesignature.moc"
