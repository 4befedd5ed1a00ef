#include "../common/EnglishAtScale.h"
#include "../support/XvfbDisplay.h"
#include "TestMain.h"
#include "app/GlobalConfig.h"
#include "app/IpcMemory.h"
#include "common/TraceLog.h"
#include "platform/Autostart.h"
#include "platform/InstanceLock.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QSharedMemory>
#include <QStandardPaths>
#include <QSystemSemaphore>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

const QString kKey = QStringLiteral("{7A2F1C91-BC3A-4A1F-A6C7-1CF2F6E3A4B9}");

QByteArray traceLog()
{
    QFile file(TraceLogFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The lines the process with that id wrote.
QList<QByteArray> linesOf(qint64 pid)
{
    QList<QByteArray> lines;
    const QByteArray mark = "(P:" + QByteArray::number(pid) + ") ";
    for (const QByteArray& line : traceLog().split('\n')) {
        if (line.contains(mark))
            lines << line.mid(line.indexOf(mark) + mark.size()).trimmed();
    }
    return lines;
}

bool hasLine(qint64 pid, const QByteArray& start)
{
    for (const QByteArray& line : linesOf(pid)) {
        if (line.startsWith(start))
            return true;
    }
    return false;
}

// The file Qt keys a System V shared-memory segment or semaphore of that
// name by (ftok): there while the segment or semaphore is.
QString ipcKeyFile(const QString& name, const QString& prefix)
{
    QString file = prefix;
    for (const QChar c : name) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            file += c;
    }
    file += QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex());
    return QDir::tempPath() + QLatin1Char('/') + file;
}

QString commandBlockName()
{
    return platform::InstanceLock::SessionBlockName(kKey + "_Command");
}

// Takes away a command block and its semaphore left by a copy that was
// killed, so that what a test finds afterwards is its own program's.
void removeLeftBlock()
{
    QSharedMemory block(commandBlockName());
    if (block.attach())
        block.detach(); // the last one out removes it
    if (QFile::exists(ipcKeyFile(commandBlockName(), "qipc_systemsem_"))) {
        // The owner made here removes it when it goes.
        QSystemSemaphore semaphore(commandBlockName(), 1, QSystemSemaphore::Create);
    }
}

int countLines(qint64 pid, const QByteArray& start)
{
    int n = 0;
    for (const QByteArray& line : linesOf(pid))
        n += line.startsWith(start) ? 1 : 0;
    return n;
}

} // namespace

// The real program started as a person would: under a virtual display, with
// or without a notification area, and as a second copy.
class TestStartup : public QObject
{
    Q_OBJECT
private:
    // The private display and its tray host.
    XvfbDisplay x_;
    std::vector<std::unique_ptr<QProcess>> programs_;
    QHash<const QProcess*, qint64> pids_; // processId() is 0 once a process has ended

    qint64 pid(const QProcess* process) const { return pids_.value(process); }

    QProcessEnvironment environment(const QString& locale = QString()) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", x_.Name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("XAUTHORITY");
        if (!locale.isEmpty()) {
            env.insert("LC_ALL", locale);
            env.insert("LANG", locale);
        }
        return env;
    }

    QProcess* start(const QString& program, const QStringList& arguments = {},
                    const QString& locale = QString())
    {
        programs_.push_back(std::make_unique<QProcess>());
        QProcess* process = programs_.back().get();
        process->setProcessEnvironment(environment(locale));
        process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process->start(program, arguments);
        process->waitForStarted(5000);
        pids_.insert(process, process->processId());
        return process;
    }

    int tool(const QString& program, const QStringList& arguments, int timeoutMs, QByteArray* out = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        if (!process.waitForFinished(timeoutMs)) {
            process.kill();
            process.waitForFinished();
            return -1;
        }
        if (out)
            *out = process.readAllStandardOutput();
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // The sign-in window's title, as the program shows it with its catalogue.
    static QString signInTitle() { return QCoreApplication::translate("LoginDlg", "Zentro Login"); }

    bool windowShown(const QString& title, int timeoutMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            QByteArray ids;
            if (tool("xdotool", { "search", "--onlyvisible", "--name", "^" + title + "$" }, 3000, &ids) == 0
                && !ids.trimmed().isEmpty())
                return true;
            QTest::qWait(100);
        }
        return false;
    }

    void startTray() { QVERIFY2(x_.StartTray(), qPrintable(x_.Error())); }

    // The sign-in window's title as the program shows it: in the words of its
    // English catalogue, which the other languages fall back on.
    static QString loginTitle()
    {
        const EnglishAtScale english(100);
        return QCoreApplication::translate("LoginDlg", "Zentro Login");
    }

    void stopAll()
    {
        for (auto& process : programs_) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
        programs_.clear();
        pids_.clear();
    }

    bool waitForLine(qint64 pid, const QByteArray& start, int timeoutMs = 30000)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < timeoutMs) {
            if (hasLine(pid, start))
                return true;
            QTest::qWait(50);
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        // The catalogue of the program, whose windows are found by their titles.
        Q_INIT_RESOURCE(zentro);
        for (const char* tool : { "Xvfb", "trayer", "xdotool" }) {
            if (QStandardPaths::findExecutable(tool).isEmpty())
                QSKIP("Xvfb, trayer and xdotool are needed (scripts/deps installs them)");
        }
        Q_INIT_RESOURCE(zentro);
        QCoreApplication::setApplicationName("Zentro_qel");
        SetTraceLevel(3);
        QVERIFY2(x_.Start(QStringLiteral("1024x768x24")), qPrintable(x_.Error()));
    }

    void cleanup() { stopAll(); }

    void cleanupTestCase()
    {
        stopAll();
        x_.Stop();
        // Nobody is attached any more: let the command block go.
        IpcMemory block;
        block.SetKey(platform::InstanceLock::SessionBlockName(kKey + "_Command"));
        QByteArray unused;
        block.Read(unused);
    }

    void noNotificationArea()
    {
        QFile::remove(TraceLogFilePath());
        QProcess* program = start(ZENTRO_BINARY, {}, "en_US.UTF-8");
        // The English box, closed as a person would with Enter. The box's
        // native window can be replaced while it is being shown, so a key
        // sent to the window found first may miss: press again until the
        // program ends.
        QElapsedTimer timer;
        timer.start();
        bool ended = false;
        while (!ended && timer.elapsed() < 30000) {
            tool("xdotool",
                 { "search", "--sync", "--onlyvisible", "--name", "^Zentro_qel$", "key", "--window", "%1",
                   "Return" },
                 5000);
            ended = program->waitForFinished(1000);
        }
        QVERIFY(ended);
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 1);
        QVERIFY(hasLine(pid(program), "main : no notification area"));
        // In the catalogue's words, which load first.
        QVERIFY(hasLine(pid(program),
                        "Application::ShowNoNotificationArea : This desktop has no notification area"));
        // Before the single-instance check: a second copy would not reach the first.
        QVERIFY(!hasLine(pid(program), "Application::IsRunning"));
        QVERIFY(!hasLine(pid(program), "Application::InitializeLanguage"));
        // Nothing registered for the next login, which would show the box again.
        QVERIFY(!QFile::exists(platform::AutostartEntryPath("Zentro_qel")));
    }

    void oneRunningCopy()
    {
        startTray();
        QFile::remove(TraceLogFilePath());

        // The first copy reaches MainWindow::Start through every step in order.
        QProcess* first = start(ZENTRO_BINARY);
        const qint64 firstPid = pid(first);
        QVERIFY(waitForLine(firstPid, "MainWindow::Start :"));
        QVERIFY(windowShown(loginTitle(), 30000));
        const QList<QByteArray> order { "start : 4.1.6.4",
                                        "Application::IsRunning : running copy",
                                        "Application::InitializeLanguage : language:",
                                        "Application::InitializeLanguage : [code:",
                                        "Application::InitializeFont",
                                        "Application::ConfigureServers",
                                        "Application::CheckForUpdate",
                                        "MainWindow::Start :" };
        int at = 0;
        for (const QByteArray& line : linesOf(firstPid)) {
            if (at < order.size() && line.startsWith(order.at(at)))
                ++at;
        }
        QVERIFY2(at == order.size(), order.value(at).constData());
        // Started for real, it registers for the session: an entry the session
        // skips once the program file is gone.
        QVERIFY(hasLine(firstPid, "Application::RegisterAutostart : [on:1]"));
        const QString program = QFileInfo(ZENTRO_BINARY).canonicalFilePath();
        QCOMPARE(platform::AutostartEntryCommand("Zentro_qel"), "\"" + program + "\"");
        {
            QFile entry(platform::AutostartEntryPath("Zentro_qel"));
            QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
            QVERIFY(QString::fromUtf8(entry.readAll()).split('\n').contains("TryExec=" + program));
        }

        // A second copy without a command brings the first forward and ends with 0.
        QProcess* second = start(ZENTRO_BINARY);
        QVERIFY(second->waitForFinished(15000));
        QCOMPARE(second->exitCode(), 0);
        QVERIFY(hasLine(pid(second), "Application::IsRunning : return true 1"));
        QVERIFY(waitForLine(firstPid, "Application::OnIpcMessage : [type:1]"));
        QTRY_COMPARE(countLines(firstPid, "MainWindow::Start :"), 2);

        // A second copy with a command URL hands it over as message 2.
        QProcess* third = start(ZENTRO_BINARY, { "zentro://chat?team=1&account=a@b" });
        QVERIFY(third->waitForFinished(15000));
        QCOMPARE(third->exitCode(), 0);
        QVERIFY(waitForLine(firstPid, "Application::OnIpcMessage : [type:2]"));
        IpcMemory block;
        block.SetKey(platform::InstanceLock::SessionBlockName(kKey + "_Command"));
        QByteArray command;
        QVERIFY(block.Read(command));
        QCOMPARE(command, QByteArray("chat?team=1&account=a@b"));

        // A copy that was killed leaves its lock and server name; neither
        // blocks the next start.
        first->kill();
        QVERIFY(first->waitForFinished(5000));
        QVERIFY(QFile::exists(platform::InstanceLock(kKey).FilePath()));
        QProcess* next = start(ZENTRO_BINARY);
        QVERIFY(waitForLine(pid(next), "MainWindow::Start :"));
        QVERIFY(!hasLine(pid(next), "Application::IsRunning : return true"));
        QVERIFY(!hasLine(pid(next), "Application::IsRunning : local server listen error"));
        QCOMPARE(next->state(), QProcess::Running);
        QProcess* after = start(ZENTRO_BINARY);
        QVERIFY(after->waitForFinished(15000));
        QCOMPARE(after->exitCode(), 0);
        QVERIFY(waitForLine(pid(next), "Application::OnIpcMessage : [type:1]"));
    }

    void noCatalogueEndsSilently()
    {
        if (!x_.TrayRunning())
            startTray();
        QFile::remove(TraceLogFilePath());
        QProcess* program = start(ZENTRO_NOCATALOGUE_BINARY);
        QVERIFY(program->waitForFinished(15000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(hasLine(pid(program), "Application::InitializeLanguage : no catalogue"));
        QVERIFY(!hasLine(pid(program), "MainWindow::Start :"));
        QVERIFY(!hasLine(pid(program), "Application::InitializeFont"));
    }

    // Ended by a signal (a logout without session management, kill, a
    // service manager, the terminal) as at a session's end: exit 0, no
    // shared memory or semaphore left behind, the settings written.
    void endedBySignal_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void endedBySignal()
    {
        QFETCH(int, number);
        if (!x_.TrayRunning())
            startTray();
        removeLeftBlock();
        const QString segmentFile = ipcKeyFile(commandBlockName(), "qipc_sharedmemory_");
        const QString semaphoreFile = ipcKeyFile(commandBlockName(), "qipc_systemsem_");
        QVERIFY(!QFile::exists(segmentFile));
        QVERIFY(!QFile::exists(semaphoreFile));
        QFile::remove(TraceLogFilePath());
        // Set by the program at its start, as on its first run.
        {
            QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Qelmoor/Zentro_qel",
                               "Zentro_qel");
            settings.remove("Option/PrevExecute");
        }
        QProcess* program = start(ZENTRO_BINARY);
        QVERIFY(waitForLine(pid(program), "MainWindow::Start :"));
        QVERIFY(windowShown(loginTitle(), 30000));
        QVERIFY(QFile::exists(segmentFile));
        QVERIFY(QFile::exists(semaphoreFile));
        QCOMPARE(::kill(pid_t(pid(program)), number), 0);
        QVERIFY(program->waitForFinished(20000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 0);
        QVERIFY(
            hasLine(pid(program), "MainWindow::OnTerminationSignal : [signal:" + QByteArray::number(number)));
        QVERIFY(hasLine(pid(program), "MainWindow::QuitApplication"));
        QVERIFY(hasLine(pid(program), "Terminated"));
        // Nothing of the command block stays.
        QVERIFY(!QFile::exists(segmentFile));
        QVERIFY(!QFile::exists(semaphoreFile));
        QSharedMemory block(commandBlockName());
        QVERIFY(!block.attach());
        QCOMPARE(block.error(), QSharedMemory::NotFound);
        // What it changed before the signal was written.
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Qelmoor/Zentro_qel", "Zentro_qel");
        QCOMPARE(settings.value("Option/PrevExecute").toBool(), true);
    }

    // An entry the desktop's settings turned off stays off across a start
    // and an exit of the program, and the preference reads off.
    void desktopTurnedAutostartOff_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::newRow("hidden") << QByteArray("Hidden=true");
        QTest::newRow("GNOME's switch off") << QByteArray("X-GNOME-Autostart-enabled=false");
    }

    void desktopTurnedAutostartOff()
    {
        QFETCH(QByteArray, key);
        if (!x_.TrayRunning())
            startTray();
        QFile::remove(TraceLogFilePath());
        const QString path = platform::AutostartEntryPath("Zentro_qel");
        const auto removeEntry = qScopeGuard([path] { QFile::remove(path); });
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray entry = "[Desktop Entry]\nType=Application\nName=Zentro_qel\nExec=\""
            + QFile::encodeName(ZENTRO_BINARY) + "\"\n" + key + "\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry);
        }
        QProcess* program = start(ZENTRO_BINARY);
        QVERIFY(waitForLine(pid(program), "MainWindow::Start :"));
        QCOMPARE(::kill(pid_t(pid(program)), SIGTERM), 0);
        QVERIFY(program->waitForFinished(20000));
        QVERIFY(hasLine(pid(program), "Terminated"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), entry);
        QCoreApplication::setOrganizationName("Qelmoor");
        QVERIFY(!GlobalConfig().GetAutoRunOnBoot());
    }

    // Started by scripts/run, a test build leaves the desktop's autostart
    // entry as it found it, at the start and at the exit.
    void runScriptLeavesAutostartAlone()
    {
        if (!x_.TrayRunning())
            startTray();
        QFile::remove(TraceLogFilePath());
        const QString path = platform::AutostartEntryPath("Zentro_qel");
        const auto removeEntry = qScopeGuard([path] { QFile::remove(path); });
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        const QByteArray entry
            = "[Desktop Entry]\nType=Application\nName=Zentro_qel\nExec=\"/opt/zentro/zentro\"\n";
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry);
        }
        qputenv("ZENTRO_LEAVE_AUTOSTART", "1");
        const auto unset = qScopeGuard([] { qunsetenv("ZENTRO_LEAVE_AUTOSTART"); });
        QProcess* program = start(ZENTRO_BINARY);
        QVERIFY(waitForLine(pid(program), "MainWindow::Start :"));
        QVERIFY(hasLine(pid(program), "Application::RegisterAutostart"));
        QCOMPARE(::kill(pid_t(pid(program)), SIGTERM), 0);
        QVERIFY(program->waitForFinished(20000));
        QVERIFY(hasLine(pid(program), "Terminated"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), entry);
    }

    void systemLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        QTest::newRow("Simplified Chinese") << "zh_CN.UTF-8"
                                            << "zh";
        QTest::newRow("Traditional Chinese") << "zh_TW.UTF-8"
                                             << "zh-TW";
        QTest::newRow("Korean") << "ko_KR.UTF-8"
                                << "ko";
        QTest::newRow("Japanese") << "ja_JP.UTF-8"
                                  << "ja";
        QTest::newRow("Hong Kong: Traditional") << "zh_HK.UTF-8"
                                                << "zh-TW";
        QTest::newRow("Macao: Traditional") << "zh_MO.UTF-8"
                                            << "zh-TW";
        QTest::newRow("Singapore: Simplified") << "zh_SG.UTF-8"
                                               << "zh";
        QTest::newRow("German: English") << "de_DE.UTF-8"
                                         << "en";
    }

    void systemLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        if (!x_.TrayRunning())
            startTray();
        QFile::remove(TraceLogFilePath());
        // No language chosen yet: the system's decides.
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Qelmoor/Zentro_qel", "Zentro_qel")
            .remove("Option/Language");
        QProcess* program = start(ZENTRO_BINARY, {}, locale);
        QVERIFY(waitForLine(pid(program), "Application::InitializeLanguage : [code:"));
        QVERIFY(hasLine(pid(program),
                        "Application::InitializeLanguage : [code:" + code.toUtf8() + ", installed:1]"));
        QVERIFY(waitForLine(pid(program), "MainWindow::Start :"));
    }
};

ZENTRO_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
