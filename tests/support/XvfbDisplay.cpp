/*
 * Gives a test program an X server of its own by running the program twice. The first process
 * starts Xvfb, and trayer if it is listed, then launches its own executable again with a marker in
 * the environment; the second process sees the marker and goes straight to the test's main
 * function. StartWith() has to succeed before anything else runs on the display, because it sets
 * name_, which Environment() hands to the tray host, to xdotool and to the child. Steps that fail
 * return false with the reason in error_; a later success does not clear that text, so it means
 * something only after a false.
 */
#include "XvfbDisplay.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLibrary>
#include <QStandardPaths>
#include <QTest>

namespace {

// Only its presence counts, not its value. The first process sets it for the child alone and not
// in its own environment.
const char ChildMarker[] = "ZENTRO_PRIVATE_DISPLAY_CHILD";

// The X library's calls for the checks of a display, loaded at run time:
// the tests build without its headers.
struct XCalls
{
    using Open = void* (*)(const char*);
    using Atom = unsigned long (*)(void*, const char*, int);
    using Owner = unsigned long (*)(void*, unsigned long);
    using Close = int (*)(void*);

    // Version 6 makes QLibrary look for libX11.so.6, the name installed with the runtime library;
    // the plain libX11.so usually comes with the development package.
    XCalls() : library(QStringLiteral("X11"), 6)
    {
        // resolve() loads the library when needed and returns null when the library or the symbol
        // is absent, so loaded() covers both cases.
        open = reinterpret_cast<Open>(library.resolve("XOpenDisplay"));
        atom = reinterpret_cast<Atom>(library.resolve("XInternAtom"));
        owner = reinterpret_cast<Owner>(library.resolve("XGetSelectionOwner"));
        close = reinterpret_cast<Close>(library.resolve("XCloseDisplay"));
    }
    bool loaded() const { return open && atom && owner && close; }

    QLibrary library;
    Open open = nullptr;
    Atom atom = nullptr;
    Owner owner = nullptr;
    Close close = nullptr;
};

// Counts server starts within one StartWith() and tray starts within StartTray(). The two nest: a
// tray retry on a lost display calls StartWith(), which has its own three tries.
constexpr int kTries = 3;

} // namespace

XvfbDisplay::~XvfbDisplay()
{
    Stop();
}

QStringList XvfbDisplay::Missing(const QStringList& programs)
{
    QStringList missing;
    for (const QString& program : programs) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            missing << program;
    }
    return missing;
}

bool XvfbDisplay::Start(const QString& screen)
{
    return StartWith({ QStringLiteral("-screen"), QStringLiteral("0"), screen });
}

bool XvfbDisplay::StartWith(const QStringList& serverArguments)
{
    // Kept for StartTray(), which may have to replace a lost server by one with the same screens
    // and extensions.
    serverArguments_ = serverArguments;
    // A server that cannot be reached on the number it took (another
    // server's socket of that number, on a machine shared with other runs)
    // is replaced by a new one on another number.
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        // With -displayfd 1 the server picks a free display number itself and writes it to its
        // standard output, which is read below.
        server_.start(QStringLiteral("Xvfb"),
                      QStringList { QStringLiteral("-displayfd"), QStringLiteral("1") } + serverArguments
                          + QStringList { QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!server_.waitForStarted(5000)) {
            error_ = QStringLiteral("Xvfb did not start");
            return false;
        }
        // The number may arrive in pieces and is complete only at the newline: "1" followed by
        // "2\n" gives ":12", not ":1". The short waits let the loop notice a server that ended, or
        // the 30 seconds running out.
        QByteArray number;
        QElapsedTimer timer;
        timer.start();
        while (!number.contains('\n') && timer.elapsed() < 30000 && server_.state() == QProcess::Running) {
            server_.waitForReadyRead(200);
            number += server_.readAllStandardOutput();
        }
        if (!number.contains('\n')) {
            error_ = QStringLiteral("Xvfb gave no display number");
            Stop();
            return false;
        }
        name_ = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
        if (QTest::qWaitFor([this] { return OpensOn(name_); }, 10000))
            return true;
        error_ = QStringLiteral("Xvfb on %1 took no connection: %2")
                     .arg(name_, QString::fromLocal8Bit(server_.readAllStandardError().trimmed().right(600)));
        // QProcess does not start a second program while one is running, so the unreachable server
        // has to end before the next try.
        Stop();
    }
    return false;
}

bool XvfbDisplay::StartTray()
{
    // A tray host that ends before its panel shows (it found no display) is
    // started again.
    for (int attempt = 1; attempt <= kTries; ++attempt) {
        // Taken anew for each try, since a replaced server has another name_.
        tray_.setProcessEnvironment(Environment());
        tray_.start(QStringLiteral("trayer"),
                    { QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                      QStringLiteral("right") });
        if (!tray_.waitForStarted(5000)) {
            error_ = QStringLiteral("trayer did not start");
            return false;
        }
        QElapsedTimer waited;
        waited.start();
        bool shown = false;
        // A timeout of 0 makes WaitForWindow() look just once, so the state of the tray host is
        // checked between looks.
        while (!shown && tray_.state() == QProcess::Running && waited.elapsed() < 30000) {
            shown = WaitForWindow(QStringLiteral("panel"), 0);
            if (!shown)
                QTest::qWait(100);
        }
        // A panel that was seen counts only while its process still runs. This break is the only
        // way to the selection check below; the last failed try returns inside the loop.
        if (shown && tray_.state() == QProcess::Running)
            break;
        error_ = QStringLiteral("trayer did not show its panel on %1 (%2): %3; the server %4, %5: %6")
                     .arg(name_,
                          tray_.state() == QProcess::NotRunning
                              ? QStringLiteral("it ended with %1").arg(tray_.exitCode())
                              : QStringLiteral("it runs"),
                          QString::fromLocal8Bit(tray_.readAllStandardError().trimmed()),
                          server_.state() == QProcess::Running ? QStringLiteral("runs")
                                                               : QStringLiteral("ended"),
                          OpensOn(name_) ? QStringLiteral("reachable") : QStringLiteral("unreachable"),
                          QString::fromLocal8Bit(server_.readAllStandardError().trimmed().right(400)));
        // A tray host that runs without showing its panel for 30 seconds is not retried, only one
        // that ended.
        if (tray_.state() == QProcess::Running || attempt == kTries)
            return false;
        // Ended: on a display no longer reached, a new server first.
        if (!OpensOn(name_)) {
            Stop();
            if (!StartWith(serverArguments_))
                return false;
        }
    }
    // The tray selection follows the panel window.
    if (!QTest::qWaitFor([this] { return TrayOwnedOn(name_); }, 30000)) {
        error_ = QStringLiteral("trayer did not take the notification area");
        return false;
    }
    return true;
}

bool XvfbDisplay::TrayRunning() const
{
    return tray_.state() == QProcess::Running;
}

// Connecting is itself the check. A machine without libX11 gives false too, so StartWith() then
// uses up its tries and fails.
bool XvfbDisplay::OpensOn(const QString& display)
{
    // Built anew for each check at little cost: destroying a QLibrary does not unload the library.
    const XCalls x;
    void* connection = x.loaded() ? x.open(display.toLocal8Bit().constData()) : nullptr;
    if (!connection)
        return false;
    x.close(connection);
    return true;
}

bool XvfbDisplay::TrayOwnedOn(const QString& display)
{
    const XCalls x;
    void* connection = x.loaded() ? x.open(display.toLocal8Bit().constData()) : nullptr;
    if (!connection)
        return false;
    // The 0 lets XInternAtom create the name if no client has used it yet, so the owner is asked
    // for a valid atom. An owner of 0 means that nobody holds the selection.
    const bool owned = x.owner(connection, x.atom(connection, "_NET_SYSTEM_TRAY_S0", 0)) != 0;
    x.close(connection);
    return owned;
}

// Ends the tray host before the server it is a client of. Processes that are not running are
// passed over, so a repeated call, such as the destructor's, does nothing more. Each process gets
// 3 seconds to end by itself before it is killed.
void XvfbDisplay::Stop()
{
    for (QProcess* process : { &tray_, &server_ }) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000)) {
                process->kill();
                process->waitForFinished(3000);
            }
        }
    }
}

// QT_QPA_PLATFORM replaces a value inherited from the caller, such as offscreen. XAUTHORITY and
// WAYLAND_DISPLAY belong to the caller's session and could lead a client to the wrong credentials
// or away from this server.
QProcessEnvironment XvfbDisplay::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), name_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Blocks without turning this process's event loop. A program that cannot be started gives -1 as
// well, and output is left untouched on a timeout.
int XvfbDisplay::Run(const QString& program, const QStringList& arguments, int timeoutMs,
                     QByteArray* output) const
{
    QProcess process;
    process.setProcessEnvironment(Environment());
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return -1;
    }
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

bool XvfbDisplay::WaitForWindow(const QString& title, int timeoutMs) const
{
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        QByteArray ids;
        if (Run(QStringLiteral("xdotool"),
                { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                  QLatin1Char('^') + title + QLatin1Char('$') },
                3000, &ids)
                == 0
            && !ids.trimmed().isEmpty())
            return true;
        // Checked after the look, so a timeout of 0 still looks once, and a slow xdotool can
        // stretch the wait past timeoutMs by up to its own 3 seconds.
        if (timer.elapsed() >= timeoutMs)
            return false;
        QTest::qWait(100);
    }
}

bool XvfbDisplay::IsPrivateDisplayChild()
{
    return qEnvironmentVariableIsSet(ChildMarker);
}

int XvfbDisplay::RunOnPrivateDisplay(int argc, char** argv, const QStringList& programs,
                                     const std::function<int(int, char**)>& childMain, int timeoutMs,
                                     const QStringList& serverArguments)
{
    // Has to come before the QCoreApplication below: a process may hold only one application
    // object, and childMain needs to create its own.
    if (qEnvironmentVariableIsSet(ChildMarker))
        return childMain(argc, argv);
    QCoreApplication app(argc, argv);
    const QStringList missing = Missing(QStringList { QStringLiteral("Xvfb") } + programs);
    if (!missing.isEmpty()) {
        qWarning("%s needed (scripts/deps installs them); skipped",
                 qPrintable(missing.join(QStringLiteral(", "))));
        return 77; // reported by CTest as a skip
    }
    XvfbDisplay display;
    if (!(serverArguments.isEmpty() ? display.Start() : display.StartWith(serverArguments))) {
        qWarning("%s", qPrintable(display.Error()));
        return 2;
    }
    // A test of the notification area gets its tray host.
    if (programs.contains(QStringLiteral("trayer")) && !display.StartTray()) {
        qWarning("%s", qPrintable(display.Error()));
        return 2;
    }
    // Taken after StartTray(), which may have moved to a new server with another name.
    QProcessEnvironment env = display.Environment();
    env.insert(QString::fromLatin1(ChildMarker), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    // The child writes straight to this process's output, so the test's results appear as if it
    // had run here.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    if (!child.waitForFinished(timeoutMs)) {
        qWarning("the test did not end in %d ms", timeoutMs);
        child.kill();
        child.waitForFinished(5000);
        return 4;
    }
    // The child's own exit code is passed on; 4 stands for a crash or a timeout, 2 above for a
    // display that did not come up. The display is stopped on return, after the child has ended.
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 4;
}
