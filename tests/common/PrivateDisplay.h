#pragma once

// Runs a test program on a private Xvfb display of its own, optionally with
// a tray host: the parent starts the server (and trayer), then runs the same
// program again as the client on it and passes its exit code on. A tool that
// is missing makes the test a skip (exit code 77).

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <functional>

namespace private_display {

constexpr char kChildVariable[] = "ZENTRO_PRIVATE_DISPLAY_CHILD";

// Whether trayer owns the system-tray selection of the display's screen 0;
// asked through xdotool, which names the panel window once it is up.
inline bool trayReady(const QProcessEnvironment& env, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        QProcess search;
        search.setProcessEnvironment(env);
        search.start(QStringLiteral("xdotool"),
                     { QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                       QStringLiteral("^panel$") });
        if (search.waitForFinished(3000) && search.exitCode() == 0
            && !search.readAllStandardOutput().trimmed().isEmpty())
            return true;
        QThread::msleep(100);
    }
    return false;
}

// In the child (the variable set) runs tests(argc, argv); in the parent sets
// up the display and runs the child. tray asks for trayer as well.
inline int run(int argc, char** argv, bool tray, const std::function<int(int, char**)>& tests)
{
    if (qEnvironmentVariableIsSet(kChildVariable))
        return tests(argc, argv);
    QCoreApplication app(argc, argv);
    QStringList tools { QStringLiteral("Xvfb") };
    if (tray)
        tools << QStringLiteral("trayer") << QStringLiteral("xdotool") << QStringLiteral("xwininfo");
    for (const QString& tool : tools) {
        if (QStandardPaths::findExecutable(tool).isEmpty()) {
            qWarning("%s is needed (scripts/deps installs it); skipped", qPrintable(tool));
            return 77; // reported by CTest as a skip
        }
    }
    QProcess xvfb;
    xvfb.start(QStringLiteral("Xvfb"),
               { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                 QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-dpi"),
                 QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp") });
    if (!xvfb.waitForStarted(5000))
        return 2;
    QByteArray number;
    for (int i = 0; i < 50 && !number.contains('\n'); ++i) {
        xvfb.waitForReadyRead(200);
        number += xvfb.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        xvfb.kill();
        xvfb.waitForFinished(3000);
        return 3;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + QString::fromLatin1(number.trimmed()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("XAUTHORITY"));
    QProcess host;
    if (tray) {
        host.setProcessEnvironment(env);
        host.start(QStringLiteral("trayer"),
                   { QStringLiteral("--edge"), QStringLiteral("bottom"), QStringLiteral("--align"),
                     QStringLiteral("right") });
        if (!host.waitForStarted(5000) || !trayReady(env, 10000)) {
            host.kill();
            host.waitForFinished(3000);
            xvfb.kill();
            xvfb.waitForFinished(3000);
            return 5;
        }
    }
    env.insert(QLatin1String(kChildVariable), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(), QCoreApplication::arguments().mid(1));
    child.waitForFinished(240000);
    const int rc = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : 4;
    if (tray) {
        host.terminate();
        host.waitForFinished(3000);
    }
    xvfb.terminate();
    xvfb.waitForFinished(3000);
    return rc;
}

} // namespace private_display
