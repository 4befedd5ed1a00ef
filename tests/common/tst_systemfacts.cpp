/*
 * Checks the small queries about the machine and the program: idle time, random draws, percentage
 * thresholds, adapter addresses, and the program's own path and version. The idle tests plant a
 * time of last input with platform::NoteUserInput() and read the idle seconds back. The adapter
 * test builds a folder tree of fake interfaces and points ZENTRO_SYSFS_NET at it. Order matters
 * for the idle tests: idleSeconds() expects that no input has been noted yet, so it has to run
 * before anything that notes some, and QtTest runs the slots as declared.
 */
#include "TestMain.h"
#include "common/SystemFacts.h"
#include "platform/NetworkAdapters.h"
#include "platform/SystemFacts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Sets just the four fields the address choice is tested on: type, address and the two traffic
// counters.
platform::AdapterRow row(int type, const QByteArray& address, quint64 in, quint64 out)
{
    platform::AdapterRow r;
    r.type = type;
    r.hardwareAddress = address;
    r.inOctets = in;
    r.outOctets = out;
    return r;
}

// The length is passed because the bytes contain zeros: read as a C string, this address would end
// after two bytes.
const QByteArray kEth("\x02\xfc\x00\x00\x00\x01", 6);
const QByteArray kWifi("\xaa\xbb\xcc\x00\x11\x22", 6);
const QByteArray kPpp("\x10\x20\x30\x40\x50\x60", 6);

// Creates the missing folders and overwrites an existing file, so a value can be changed by
// writing it again. It must return void, because a failing QVERIFY leaves with a bare return.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text + "\n");
}

// Writes one interface as a folder with a file for each attribute. Calling it again with the same
// name updates that interface, which is how a test brings one up. A wireless interface is told by
// the presence of a "wireless" folder, not by a value.
void fakeInterface(const QString& root, const QString& name, int arpType, const QByteArray& address,
                   const QByteArray& operstate, quint64 rx, quint64 tx, bool wireless = false)
{
    const QString dir = root + "/" + name;
    writeText(dir + "/type", QByteArray::number(arpType));
    writeText(dir + "/address", address);
    writeText(dir + "/operstate", operstate);
    writeText(dir + "/flags", "0x1003");
    writeText(dir + "/statistics/rx_bytes", QByteArray::number(rx));
    writeText(dir + "/statistics/tx_bytes", QByteArray::number(tx));
    if (wireless)
        QDir().mkpath(dir + "/wireless");
}

} // namespace

// Lets QtTest store the list in a data column and fetch it again. It has to stand outside any
// namespace and before the first use of the type.
Q_DECLARE_METATYPE(QList<platform::AdapterRow>)

class TestSystemFacts : public QObject
{
    Q_OBJECT
private slots:
    void idleArithmetic_data()
    {
        QTest::addColumn<quint32>("now");
        QTest::addColumn<quint32>("last");
        QTest::addColumn<quint32>("seconds");
        QTest::newRow("same") << 5000u << 5000u << 0u;
        QTest::newRow("90 s") << 100000u << 10000u << 90u;
        // The subtraction is done modulo 2^32: 3000 - 0xFFFFF000 gives 7096 ms, hence 7 seconds,
        // although the tick counter started over in between.
        QTest::newRow("across the wrap") << 3000u << 0xFFFFF000u << 7u;
    }

    void idleArithmetic()
    {
        QFETCH(quint32, now);
        QFETCH(quint32, last);
        QFETCH(quint32, seconds);
        QCOMPARE(IdleSecondsBetween(now, last), seconds);
    }

    void idleSeconds()
    {
        // Before any input is known the answer is 0.
        QCOMPARE(GetSystemIdleSec_Win(), 0u);
        platform::NoteUserInput(platform::TickCount());
        QCOMPARE(GetSystemIdleSec_Win(), 0u);
        // The extra 500 ms are slack: the answer is cut to whole seconds, so it stays 90 unless
        // the test is held up for half a second.
        platform::NoteUserInput(platform::TickCount() - 90500);
        QCOMPARE(GetSystemIdleSec_Win(), 90u);
    }

    void inputWatcherSeesKeys()
    {
        platform::InstallInputWatcher(QCoreApplication::instance());
        // Puts the last input a minute back. Nothing below notes input by hand, so only the
        // watcher seeing the key press can bring the idle time to 0.
        platform::NoteUserInput(platform::TickCount() - 60000);
        QVERIFY(GetSystemIdleSec_Win() >= 60u);
        QWidget widget;
        widget.show();
        QTest::keyClick(&widget, Qt::Key_A);
        QCOMPARE(GetSystemIdleSec_Win(), 0u);
    }

    // Percentages outside 0 to 100 act like the nearer end: -5 never hits and 250 always does.
    void percentChance()
    {
        for (int i = 0; i < 300; ++i) {
            QVERIFY(!PercentChance(0));
            QVERIFY(!PercentChance(-5));
            QVERIFY(PercentChance(100));
            QVERIFY(PercentChance(250));
        }
        int hits = 0;
        for (int i = 0; i < 2000; ++i)
            hits += PercentChance(50) ? 1 : 0;
        // Wide enough not to fail by chance: 2000 even draws give about 1000 hits with a standard
        // deviation near 22, so the bounds are some nine deviations away.
        QVERIFY(hits > 800 && hits < 1200);
    }

    // Both bounds belong to the range, in either order.
    void randomIntBounds_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("in order") << 30 << 33;
        QTest::newRow("reversed") << 33 << 30;
    }

    void randomIntBounds()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        bool sawMin = false, sawMax = false;
        // With four equally likely values, the chance that 500 draws miss one of the bounds is
        // (3/4)^500, far too small to matter.
        for (int i = 0; i < 500; ++i) {
            const int v = RandomInt(first, second);
            QVERIFY2(v >= 30 && v <= 33, qPrintable(QString::number(v)));
            sawMin |= v == 30;
            sawMax |= v == 33;
        }
        QVERIFY(sawMin && sawMax);
        QCOMPARE(RandomInt(7, 7), 7);
    }

    void percentAtLeast_data()
    {
        QTest::addColumn<int>("threshold");
        QTest::addColumn<qint64>("part");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("result");
        QTest::newRow("half of 2") << 50 << qint64(1) << qint64(2) << true;
        QTest::newRow("third") << 50 << qint64(1) << qint64(3) << false;
        // With a total of 0 there is no percentage, so the answer is false even for a threshold of
        // 0.
        QTest::newRow("zero total") << 0 << qint64(0) << qint64(0) << false;
        QTest::newRow("all") << 100 << qint64(7) << qint64(7) << true;
        // The percentage is cut before it is compared: 999 of 1000 is 99.9, counts as 99 and fails
        // a threshold of 100.
        QTest::newRow("truncated 99.9") << 100 << qint64(999) << qint64(1000) << false;
    }

    void percentAtLeast()
    {
        QFETCH(int, threshold);
        QFETCH(qint64, part);
        QFETCH(qint64, total);
        QFETCH(bool, result);
        // Runs each row with int arguments and then with 64-bit ones scaled by a billion. The
        // ratio and so the answer stay the same, but 999 of 1000 becomes 999 billion of 1000
        // billion, which 32 bits can't hold.
        QCOMPARE(PercentAtLeast(threshold, int(part), int(total)), result);
        QCOMPARE(PercentAtLeast(threshold, part * 1000000000LL, total * 1000000000LL), result);
    }

    void selectMacAddress_data()
    {
        QTest::addColumn<QList<platform::AdapterRow>>("rows");
        QTest::addColumn<QString>("expected");
        using namespace platform;
        // The wireless row comes first and still loses, so the adapter type decides and not the
        // place in the list.
        QTest::newRow("ethernet beats wireless")
            << QList<AdapterRow> { row(AdapterWireless, kWifi, 5, 5), row(AdapterEthernet, kEth, 5, 5) }
            << "02:FC:00:00:00:01";
        // No incoming traffic is enough to pass an adapter over, even with outgoing traffic
        // counted.
        QTest::newRow("wireless when ethernet idle")
            << QList<AdapterRow> { row(AdapterEthernet, kEth, 0, 5), row(AdapterWireless, kWifi, 5, 5) }
            << "AA:BB:CC:00:11:22";
        // Traffic is a condition, not a score: the dial-up adapter wins with 1 and 1 against 5 and
        // 5.
        QTest::newRow("ppp beats wireless")
            << QList<AdapterRow> { row(AdapterWireless, kWifi, 5, 5), row(AdapterPpp, kPpp, 1, 1) }
            << "10:20:30:40:50:60";
        QTest::newRow("slip counts as dial-up")
            << QList<AdapterRow> { row(AdapterOther, kWifi, 5, 5), row(AdapterSlip, kPpp, 1, 1) }
            << "10:20:30:40:50:60";
        // An address that is not six bytes long is ignored, and with no other row the result is an
        // empty string.
        QTest::newRow("short address skipped")
            << QList<AdapterRow> { row(AdapterEthernet, QByteArray("\x01\x02", 2), 5, 5) } << "";
        QTest::newRow("none") << QList<AdapterRow> {} << "";
    }

    void selectMacAddress()
    {
        QFETCH(QList<platform::AdapterRow>, rows);
        QFETCH(QString, expected);
        QCOMPARE(SelectMacAddress(rows), expected);
    }

    void adapterAddressesFromTable()
    {
        QTemporaryDir root;
        // The loopback interface is the only one with traffic here, yet its address must not turn
        // up in any of the answers.
        fakeInterface(root.path(), "lo", 772, "00:00:00:00:00:00", "unknown", 10, 10);
        fakeInterface(root.path(), "eth0", 1, "02:fc:00:00:00:01", "down", 0, 0);
        fakeInterface(root.path(), "wlan0", 1, "aa:bb:cc:00:11:22", "up", 0, 0, true);
        qputenv("ZENTRO_SYSFS_NET", root.path().toUtf8());
        // No adapter carries traffic: the first running one, then the first with an address.
        QCOMPARE(MacAddressText(), QString());
        QCOMPARE(AdapterAddressText(), QStringLiteral("AA:BB:CC:00:11:22"));
        QCOMPARE(AllAdapterAddresses(), QStringList({ "02:FC:00:00:00:01", "AA:BB:CC:00:11:22" }));
        // Rewrites eth0 as running and with traffic. The next calls must see it, so the table has
        // to be read afresh each time.
        fakeInterface(root.path(), "eth0", 1, "02:fc:00:00:00:01", "up", 100, 100);
        QCOMPARE(MacAddressText(), QStringLiteral("02:FC:00:00:00:01"));
        QCOMPARE(AdapterAddressText(), QStringLiteral("02:FC:00:00:00:01"));
        // A table that does not exist gives empty answers rather than an error.
        qputenv("ZENTRO_SYSFS_NET", QByteArray(root.path().toUtf8() + "/missing"));
        QCOMPARE(AdapterAddressText(), QString());
        QVERIFY(AllAdapterAddresses().isEmpty());
        qunsetenv("ZENTRO_SYSFS_NET");
    }

    void programFacts()
    {
        QCoreApplication::setApplicationVersion("4.1.6.4");
        const QString self = ModuleFilePath();
        QVERIFY(QFileInfo(self).isExecutable());
        QCOMPARE(ProgramFolderPath(), QFileInfo(self).absolutePath());
        QCOMPARE(FileVersionText(self), QStringLiteral("4.1.6.4"));
        // Expects the message as well as hiding it: QtTest fails the test if it does not arrive.
        // It belongs to the next call, which asks for the version of a program other than this
        // one.
        QTest::ignoreMessage(QtDebugMsg, "error in GetFileVersionInfo");
        QCOMPARE(FileVersionText("/bin/sh"), QString());
        QVERIFY(!IsWindows10());
    }
};

ZENTRO_TEST_MAIN(TestSystemFacts)
#include "tst_systemfacts.moc"
