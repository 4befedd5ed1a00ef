/*
 * Drives the trace log through its public calls and reads the resulting file back, covering
 * levels, line format, masking, size limit, file permissions, reopening and concurrent writers.
 * The log lives in a folder named after the application below XDG_RUNTIME_DIR, so the helpers work
 * that path out anew on each call. Before every test and data row, init() removes the folder and
 * the stored settings and reloads them, so a test starts with tracing off and has to raise the
 * level itself. Tests that look at Qt's own messages install captureHandler for just the calls in
 * question.
 */
#include "PlantedFolders.h"
#include "TestMain.h"
#include "common/ScopeTimer.h"
#include "common/TraceLog.h"
#include "common/TraceScope.h"
#include "platform/Registry.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QtTest>

namespace {

// Globals because a Qt message handler is a plain function and can't carry state. A test clears
// the list it looks at before installing the handler.
QStringList capturedDebug;
QStringList capturedWarnings;

// Keeps debug messages and warnings apart and drops other types. While installed it stands in for
// QtTest's own handler, so the tests put the previous one back before their next check: a failed
// check returns at once and would leave this one in place.
void captureHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg)
        capturedDebug << message;
    else if (type == QtWarningMsg)
        capturedWarnings << message;
}

// The private folder in this test's private session.
QString logFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + QCoreApplication::applicationName();
}

// Where planted links may lead; a write that went through one would show up here.
QString elsewhere()
{
    return QDir::tempPath() + QStringLiteral("/elsewhere");
}

// Every right of the group and of others. The owner's rights are left out, so masking with this
// must give nothing for a private file.
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// A missing log reads as empty, so tests that expect no output need no special case.
QByteArray readLog()
{
    QFile file(logFolder() + QStringLiteral("/Zentro.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Splitting at the line feed leaves an empty piece behind the last line, and a single empty piece
// for an empty log; dropping it makes the size the number of lines. The carriage return stays on
// each line.
QList<QByteArray> logLines()
{
    QList<QByteArray> lines = readLog().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Writes its own name twice in each line, as the function and inside the message, so that a line
// mixed from two threads can be recognised.
class Writer : public QThread
{
public:
    Writer(const QString& name, int count) : name_(name), count_(count) { }

protected:
    void run() override
    {
        // %ls takes UTF-16 here, as in QString's own formatting, hence qUtf16Printable().
        for (int i = 0; i < count_; ++i)
            WriteTraceLog(1, name_, "line %d of %ls with some padding text to widen the window", i,
                          qUtf16Printable(name_));
    }

private:
    QString name_;
    int count_;
};

} // namespace

class TestTraceLog : public QObject
{
    Q_OBJECT
private slots:
    // The name decides the log folder, so it is set before the first init() runs.
    void initTestCase() { QCoreApplication::setApplicationName(QStringLiteral("Zentro_qel")); }

    // The order matters: the settings are loaded after the file holding them is removed, which
    // leaves level 0 and no debug output.
    void init()
    {
        removePlant(logFolder());
        QFile::remove(platform::RegistryKey::storageFolder() + QStringLiteral("/HKEY_CURRENT_USER.ini"));
        LoadTraceSettings();
    }

    // With tracing off not even the folder may be created.
    void silentWithoutSwitches()
    {
        QCOMPARE(TraceLevel(), 0);
        QCOMPARE(TraceOutput(), false);
        WriteTraceLog(1, QStringLiteral("Test::silent"), "nothing %d", 1);
        QVERIFY(!QDir(logFolder()).exists());
    }

    // A line is written when its level is not above the trace level: at 2, levels 1 and 2 pass and
    // 3 is dropped.
    void levels_data()
    {
        QTest::addColumn<int>("trace");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("written");
        QTest::newRow("0 drops 1") << 0 << 1 << false;
        QTest::newRow("1 writes 1") << 1 << 1 << true;
        QTest::newRow("1 drops 2") << 1 << 2 << false;
        QTest::newRow("2 writes 2") << 2 << 2 << true;
        QTest::newRow("2 drops 3") << 2 << 3 << false;
        QTest::newRow("3 writes 3") << 3 << 3 << true;
        QTest::newRow("3 writes 1") << 3 << 1 << true;
    }

    void levels()
    {
        QFETCH(int, trace);
        QFETCH(int, level);
        QFETCH(bool, written);
        SetTraceLevel(trace);
        QCOMPARE(TraceLevel(), trace);
        WriteTraceLog(level, QStringLiteral("Test::levels"), "level %d", level);
        QCOMPARE(logLines().size(), written ? 1 : 0);
    }

    void registryValueNotANumber()
    {
        platform::RegistryKey key(TraceRegistryKeyPath());
        key.setValue(QStringLiteral("trace"), QStringLiteral("lots"));
        key.setValue(QStringLiteral("output"), QStringLiteral("yes"));
        // Writes the values out before LoadTraceSettings() reads them. Text that is no number then
        // counts as 0 and as off.
        key.sync();
        LoadTraceSettings();
        QCOMPARE(TraceLevel(), 0);
        QCOMPARE(TraceOutput(), false);
    }

    void lineFormat()
    {
        SetTraceLevel(3);
        // The id does not fit in 32 bits and the name is not ASCII, so a shortened %lld or a lossy
        // conversion of %ls would show in the line.
        WriteTraceLog(2, QStringLiteral("Zentroapi::delete_feed"), "id %lld name %ls hex %x text %s",
                      123456789012LL, qUtf16Printable(QStringLiteral("한글")), 0xbeef, "plain");
        const QByteArray log = readLog();
        QVERIFY(log.endsWith("\r\n"));
        // Cuts the two bytes of the line ending; otherwise the carriage return would become part
        // of the captured message.
        const QString line = QString::fromUtf8(log.left(log.size() - 2));
        const QRegularExpression shape(QStringLiteral(
            R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\]\(P:(\d+)\) Zentroapi::delete_feed : (.*)$)"));
        const QRegularExpressionMatch m = shape.match(line);
        QVERIFY2(m.hasMatch(), qPrintable(line));
        QCOMPARE(m.captured(1).toLongLong(), QCoreApplication::applicationPid());
        QCOMPARE(m.captured(2), QStringLiteral("id 123456789012 name 한글 hex beef text plain"));
    }

    void percentInMessageStaysLiteral()
    {
        SetTraceLevel(1);
        // The percent signs arrive inside an argument. A finished message sent through another
        // formatting step would have %1 or %d replaced.
        WriteTraceLog(1, QStringLiteral("Test::percent"), "%ls",
                      qUtf16Printable(QStringLiteral("100%1 and %0 %d")));
        QVERIFY(readLog().contains(" Test::percent : 100%1 and %0 %d\r\n"));
    }

    void secretsAreMasked_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("written");
        // The password contains escaped quotes, so the value must be masked up to its real closing
        // quote and not up to the first one.
        QTest::newRow("json fields")
            << "{\"password\":\"p@ss \\\"w\\\"\",\"refresh_token\":\"r.t\",\"name\":\"kim\"}"
            << "{\"password\":\"***\",\"refresh_token\":\"***\",\"name\":\"kim\"}";
        // The first refresh_token is a value and stays; only what follows the name and its equals
        // sign is hidden.
        QTest::newRow("form fields")
            << "grant_type=refresh_token&refresh_token=abc.def&client_id=zentro-windows"
            << "grant_type=refresh_token&refresh_token=***&client_id=zentro-windows";
        // Masking ends at the comma, so the rest of the header line stays readable.
        QTest::newRow("bearer header") << "Authorization: Bearer eyJ.x.y, next"
                                       << "Authorization: Bearer ***, next";
        // No field name gives this value away. It is hidden because the test registers it with
        // AddTraceSecret().
        QTest::newRow("registered value") << "id 42 key s3cr3t-value end"
                                          << "id 42 key *** end";
        // A secret's name inside a longer one does not count, and neither does a bare number
        // behind "code", so error codes stay in the log.
        QTest::newRow("look-alike names kept") << "error_code=1316 \"code\":1316 \"otp_to\":\"010\""
                                               << "error_code=1316 \"code\":1316 \"otp_to\":\"010\"";
        // Lines are scanned for the names before the patterns run: any case,
        // and the letters the patterns take for ASCII ones, still reach them.
        QTest::newRow("upper-case json field") << "{\"PASSWORD\": \"hunter2\"}"
                                               << "{\"PASSWORD\": \"***\"}";
        QTest::newRow("mixed-case form field") << "x=1&Access_Token=ab%2Fcd"
                                               << "x=1&Access_Token=***";
        QTest::newRow("short names") << "pw=123456 otp=778899"
                                     << "pw=*** otp=***";
        QTest::newRow("upper-case bearer") << "BEARER abc.def"
                                           << "BEARER ***";
        // An empty value is masked as well, and the name need not be followed by anything.
        QTest::newRow("name at the very end") << "a=1&code="
                                              << "a=1&code=***";
        // U+017F, the long s, equals "s" when Unicode case is ignored, so this still reads as a
        // password field.
        QTest::newRow("long s") << QString::fromUtf8("{\"pa\u017F\u017Fword\":\"x\"}")
                                << QString::fromUtf8("{\"pa\u017F\u017Fword\":\"***\"}");
        // U+212A, the Kelvin sign, equals "k" in the same way and makes the name match "token".
        QTest::newRow("kelvin sign") << QString::fromUtf8("{\"to\u212Aen\":\"x\"}")
                                     << QString::fromUtf8("{\"to\u212Aen\":\"***\"}");
        QTest::newRow("registered value alone") << "s3cr3t-value"
                                                << "***";
        // A query value runs to the next ampersand, percent escapes included. The words "password"
        // and "otp" in the path are not fields and stay.
        QTest::newRow("account and phone in a query")
            << "GET /v1/password_proxy/otp?account=kim%40vorlane.example&phoneNumber=%2B82%2010-1234"
            << "GET /v1/password_proxy/otp?account=***&phoneNumber=***";
        QTest::newRow("account and phone in json") << "{\"account\":\"kim\",\"phone_number\":\"010\"}"
                                                   << "{\"account\":\"***\",\"phone_number\":\"***\"}";
        QTest::newRow("no secret") << "event[42] type[3] room[99] text[see you]"
                                   << "event[42] type[3] room[99] text[see you]";
    }

    void secretsAreMasked()
    {
        QFETCH(QString, message);
        QFETCH(QString, written);
        AddTraceSecret(QStringLiteral("s3cr3t-value"));
        SetTraceLevel(1);
        // The message goes in as an argument, since rows with escapes such as %40 would be misread
        // as a format string.
        WriteTraceLog(1, QStringLiteral("Test::mask"), "%ls", qUtf16Printable(message));
        const QByteArray log = readLog();
        QVERIFY2(log.contains(" Test::mask : " + written.toUtf8() + "\r\n"), log.constData());
    }

    void sizeLimit_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("restarted");
        // The limit itself is still allowed: a log of exactly that size is appended to, and one
        // byte more starts it over.
        QTest::newRow("at the limit") << kTraceLogSizeLimit << false;
        QTest::newRow("above the limit") << kTraceLogSizeLimit + 1 << true;
    }

    void sizeLimit()
    {
        QFETCH(qint64, size);
        QFETCH(bool, restarted);
        SetTraceLevel(1);
        // Asking for the path also has to create the folder: init() has removed it, and
        // QFile::open() makes no folders.
        const QString path = TraceLogFilePath();
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Gives the file its size without writing the data. The inner block closes it before
            // the log opens it.
            QVERIFY(file.resize(size));
        }
        WriteTraceLog(1, QStringLiteral("Test::size"), "after");
        const qint64 now = QFileInfo(path).size();
        if (restarted)
            QVERIFY(now < 200);
        else
            QVERIFY(now > size);
    }

    void outputReachesDebugEvenWhenFileFails()
    {
        SetTraceLevel(1);
        SetTraceOutput(true);
        QVERIFY(TraceOutput());
        // A file where the log folder belongs makes the log file unopenable.
        QFile blocker(logFolder());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        capturedDebug.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureHandler);
        WriteTraceLog(1, QStringLiteral("Test::output"), "to the debug output");
        qInstallMessageHandler(previous);
        QFile::remove(logFolder());
        // The line reaches the debug output once, and without the line ending that the file gets.
        QCOMPARE(capturedDebug.size(), 1);
        QVERIFY(capturedDebug.first().endsWith(QStringLiteral(" Test::output : to the debug output")));
        SetTraceOutput(false);
    }

    void logIsPrivate()
    {
        SetTraceLevel(1);
        WriteTraceLog(1, QStringLiteral("Test::private"), "first");
        const QFileInfo folder(logFolder());
        const QFileInfo file(TraceLogFilePath());
        QCOMPARE(file.absolutePath(), folder.absoluteFilePath());
        QCOMPARE(folder.ownerId(), uint(geteuid()));
        QCOMPARE(folder.permissions() & kOthers, QFile::Permissions());
        // The owner needs the execute right to enter the folder. On the file below, that right
        // must be missing even for the owner.
        QVERIFY(folder.permissions() & QFile::ExeOwner);
        QCOMPARE(file.ownerId(), uint(geteuid()));
        QCOMPARE(file.permissions() & (kOthers | QFile::ExeOwner), QFile::Permissions());

        // A log someone left open to others is closed when it is next opened.
        QVERIFY(QFile::remove(TraceLogFilePath()));
        QFile old(TraceLogFilePath());
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        // These flags use one hex digit each for owner, user, group and others, and 6 is read plus
        // write: the file is open to everyone. The next write has to take the group's and others'
        // rights away.
        QVERIFY(QFile::setPermissions(TraceLogFilePath(), QFile::Permissions(0x6666)));
        WriteTraceLog(1, QStringLiteral("Test::private"), "second");
        QCOMPARE(QFileInfo(TraceLogFilePath()).permissions() & kOthers, QFile::Permissions());
        // One line, because "first" went away with the removed file.
        QCOMPARE(logLines().size(), 1);
    }

    void refusedFolderIsNotWrittenThrough_data() { addPlantRows(); }

    void refusedFolderIsNotWrittenThrough()
    {
        QFETCH(Plant, plant);
        if (!canPlant(plant))
            QSKIP("only root can give a folder to another user");
        plantAt(plant, logFolder(), elsewhere());
        SetTraceLevel(1);
        capturedWarnings.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureHandler);
        // Three lines are refused but one warning is expected below, so the refusal must not be
        // reported for each line.
        for (int i = 0; i < 3; ++i)
            WriteTraceLog(1, QStringLiteral("Test::refused"), "line %d", i);
        qInstallMessageHandler(previous);

        QCOMPARE(TraceLogFilePath(), QString());
        // Nothing may have been created where the plant leads: inside the folder itself when it
        // belongs to another user, otherwise in the link's possible target.
        QCOMPARE(entriesUnder(plant == Plant::ForeignFolder ? logFolder() : elsewhere()), QStringList());
        if (plant == Plant::File)
            QCOMPARE(QFileInfo(logFolder()).size(), qint64(12));
        // Told once on the standard error, as the log itself is off.
        QCOMPARE(capturedWarnings.size(), 1);
        QVERIFY2(capturedWarnings.first().startsWith("trace log off: folder [" + logFolder() + "] "),
                 qPrintable(capturedWarnings.first()));
        removePlant(logFolder());

        // Once the folder is the user's own again, the lines are written.
        WriteTraceLog(1, QStringLiteral("Test::refused"), "back");
        QCOMPARE(logLines().size(), 1);
    }

    void linkNamedLikeTheLogIsNotFollowed()
    {
        SetTraceLevel(1);
        // The target's folder must exist; otherwise a write through the link would fail by itself
        // and the test would prove nothing.
        QVERIFY(QDir().mkpath(elsewhere()));
        const QString target = elsewhere() + QStringLiteral("/target");
        // The target is absent, so the link points nowhere. If the log were opened through it, the
        // target would appear.
        QFile::remove(target);
        QVERIFY(QFile::link(target, TraceLogFilePath()));
        capturedWarnings.clear();
        QtMessageHandler previous = qInstallMessageHandler(captureHandler);
        WriteTraceLog(1, QStringLiteral("Test::link"), "not through the link");
        qInstallMessageHandler(previous);
        QVERIFY(!QFileInfo::exists(target));
        // The link is refused but not removed or replaced; the test deletes it itself.
        QVERIFY(QFileInfo(TraceLogFilePath()).isSymLink());
        QCOMPARE(capturedWarnings.size(), 1);
        QVERIFY(capturedWarnings.first().contains("Zentro.log] is a link"));
        QFile::remove(TraceLogFilePath());
    }

    void fileIsReopenedWhenItGoesOrTheNameChanges()
    {
        SetTraceLevel(1);
        WriteTraceLog(1, QStringLiteral("Test::reopen"), "one");
        // On Linux a file kept open can still be written after its name is gone, so without a
        // check "two" would vanish with the old file.
        QVERIFY(QFile::remove(TraceLogFilePath()));
        WriteTraceLog(1, QStringLiteral("Test::reopen"), "two");
        QCOMPARE(logLines().size(), 1);
        QVERIFY(logLines().first().contains("Test::reopen : two"));

        // Each line is in the file as soon as the call returns.
        QFile reader(TraceLogFilePath());
        QVERIFY(reader.open(QIODevice::ReadOnly));
        // The reader was opened before this write and still has to find the line, so nothing may
        // wait in a buffer.
        WriteTraceLog(1, QStringLiteral("Test::reopen"), "three");
        QVERIFY(reader.readAll().endsWith("Test::reopen : three\r\n"));

        const QString first = logFolder();
        QCoreApplication::setApplicationName(QStringLiteral("Zentro_other"));
        removePlant(logFolder());
        WriteTraceLog(1, QStringLiteral("Test::reopen"), "four");
        // Read before the old name is restored, because logLines() looks in the folder of the
        // current name.
        const QList<QByteArray> other = logLines();
        removePlant(logFolder());
        QCoreApplication::setApplicationName(QStringLiteral("Zentro_qel"));
        QCOMPARE(other.size(), 1);
        QVERIFY(other.first().contains("Test::reopen : four"));
        // The first log holds "two" and "three": "four" went to the other folder, and coming back
        // did not clear it.
        QCOMPARE(logLines().size(), 2);
        QCOMPARE(logFolder(), first);
    }

    // A loaded machine may pause the test at any point: the scope that must
    // stay under its limit gets one no pause reaches.
    void scopeTimer_data()
    {
        QTest::addColumn<int>("sleepMs");
        QTest::addColumn<int>("limitMs");
        QTest::addColumn<bool>("warns");
        QTest::newRow("under its limit") << 0 << 60000 << false;
        QTest::newRow("over its limit") << 120 << 60 << true;
    }

    void scopeTimer()
    {
        QFETCH(int, sleepMs);
        QFETCH(int, limitMs);
        QFETCH(bool, warns);
        SetTraceLevel(1);
        {
            // The timer reports when it is destroyed, so the inner block has to end before the log
            // is read.
            ScopeTimer timer(QStringLiteral("Test::timed"), limitMs);
            if (sleepMs)
                QThread::msleep(sleepMs);
        }
        const QByteArray log = readLog();
        QCOMPARE(log.contains("Test::timed : Execution time is too long!! ["), warns);
        if (warns) {
            const QRegularExpression number(QStringLiteral(R"(too long!! \[(\d+)\])"));
            // The reported number can't be less than the sleep, as msleep() waits at least the
            // time asked for.
            QVERIFY(number.match(QString::fromUtf8(log)).captured(1).toInt() >= sleepMs);
        }
    }

    void traceScopeMarkers()
    {
        SetTraceLevel(1);
        {
            // One line is written on entry and one on leaving, so both are there only after the
            // block has closed.
            TraceScope scope(QStringLiteral("Test::scope"));
        }
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).endsWith(" Test::scope : " + QByteArray(43, '<') + "\r"));
        QVERIFY(lines.at(1).endsWith(" Test::scope : " + QByteArray(43, '>') + "\r"));
    }

    // Each writer adds 400 lines while the other is running, so 800 whole lines mean that none was
    // lost, split or merged.
    void twoThreadsWriteWholeLines()
    {
        SetTraceLevel(1);
        Writer a(QStringLiteral("ThreadA"), 400);
        Writer b(QStringLiteral("ThreadB"), 400);
        a.start();
        b.start();
        QVERIFY(a.wait(30000));
        QVERIFY(b.wait(30000));
        const QList<QByteArray> lines = logLines();
        QCOMPARE(lines.size(), 800);
        // \1 requires the name in the message to be the one in front of it, which catches a line
        // begun by one thread and finished by the other.
        const QRegularExpression whole(QStringLiteral(
            R"(^\[[^\]]+\]\(P:\d+\) (Thread[AB]) : line \d+ of \1 with some padding text to widen the window\r$)"));
        for (const QByteArray& line : lines)
            QVERIFY2(whole.match(QString::fromUtf8(line)).hasMatch(), line.constData());
    }
};

ZENTRO_TEST_MAIN(TestTraceLog)
#include "tst_tracelog.moc"
