#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

// A private X display for one test: Xvfb on a display number it picks
// itself (so tests running side by side never meet), optionally with a tray
// host, stopped when this goes.
class XvfbDisplay
{
public:
    XvfbDisplay() = default;
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // The programs of the list that are not installed.
    static QStringList Missing(const QStringList& programs);

    // Starts the server; false with the reason in Error().
    bool Start(const QString& screen = QStringLiteral("1024x768x24"));
    // The same with the server's own arguments for its screens and
    // extensions ("-screen 0 800x600x24 -screen 1 ..."), after -displayfd.
    bool StartWith(const QStringList& serverArguments);
    // A tray host (trayer), returned once it owns the notification area; on
    // a display that can no longer be reached, on a new server (Name() then
    // changes).
    bool StartTray();
    bool TrayRunning() const;
    // Whether a client can connect to the display.
    static bool OpensOn(const QString& display);
    // Whether something owns the notification area (the system tray
    // selection of screen 0) of the display.
    static bool TrayOwnedOn(const QString& display);
    void Stop();

    QString Name() const { return name_; } // ":N"
    QString Error() const { return error_; }
    // The caller's environment on this display, for Qt's X platform.
    QProcessEnvironment Environment() const;
    // A program run to its end on the display: its exit code, -1 when it did
    // not end in time or crashed.
    int Run(const QString& program, const QStringList& arguments, int timeoutMs = 10000,
            QByteArray* output = nullptr) const;
    // Waits for a visible window of that exact title (looks once at least).
    bool WaitForWindow(const QString& title, int timeoutMs) const;

    // A test program whose QApplication must live on X: the first run starts
    // a display (exit code 77 when Xvfb or another program of the list is
    // missing) and runs the program again on it, where childMain runs; a
    // run longer than the time given is ended. With "trayer" in the list
    // the display gets a tray host first.
    // With server arguments the display is started by StartWith.
    static int RunOnPrivateDisplay(int argc, char** argv, const QStringList& programs,
                                   const std::function<int(int, char**)>& childMain, int timeoutMs = 280000,
                                   const QStringList& serverArguments = QStringList());
    // Whether this process is the run on the private display.
    static bool IsPrivateDisplayChild();

private:
    QProcess server_;
    QStringList serverArguments_;
    QProcess tray_;
    QString name_;
    QString error_;
};
