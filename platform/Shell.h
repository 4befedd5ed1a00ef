#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWindow;

namespace platform {

// What the program asks of the desktop shell.
struct ShellRequest
{
    enum Action {
        OpenUrl, // target: the address
        OpenPath, // target: a local file or folder, opened with its default program
        RevealFile, // target: a local file, shown selected in the file manager
        StartProgram, // target: the program; arguments: its arguments
        RaiseWindow, // target: the window's title
    };
    Action action = OpenUrl;
    QString target;
    QStringList arguments;
};

// While a recorder is installed every request goes to it, and its answer is
// the request's result; nothing reaches the desktop. Tests install one so
// that no browser or file manager is ever started. An empty function
// removes it.
using ShellRecorder = std::function<bool(const ShellRequest&)>;
void SetShellRecorder(const ShellRecorder& recorder);

// The address in the desktop's default handler: xdg-open, given the address
// as its one argument (no shell reads it), its output going nowhere, since
// it names the address in its complaints and an address may carry a
// single-sign-on token. done (when given) hears once whether the handler
// took the address: false when xdg-open is missing, could not start or found
// nothing to open it with. It may be called before this returns.
void OpenUrlInBrowser(const QUrl& url, const std::function<void(bool opened)>& done = {});
// A local file or folder in its default program. With done, the desktop's
// opener runs as for an address and done hears once whether a program took
// the path (false also when none is registered for it); without, the
// result only tells whether the opener could be started.
bool OpenPath(const QString& localPath, const std::function<void(bool opened)>& done = {});
// The folder of the file in the file manager with the file selected, through
// the freedesktop FileManager1 service where the session has one; otherwise
// the folder alone.
bool RevealFile(const QString& filePath);
// Starts a program detached. A name ending in ".exe" is looked up without it.
bool StartProgram(const QString& program, const QStringList& arguments);
// Raises the window above the others when it is not the focused window.
void RaiseWindow(QWindow* window);

} // namespace platform
