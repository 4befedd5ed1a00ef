#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The outside click-to-call program of the QB edition. Where it lives is a
// setting ("Program" under the key ClickToCallRegistryKeyPath), empty by
// default, so nothing is ever started until someone configures a program.
// Its folder, the first argument of every command, is the setting "Folder",
// by default the folder above the program's own ("<folder>/Dll/program").
//
// The program is started with an argument list, never through a shell:
//   FOLDER M FIRST SECOND WINDOW CC   place a call; WINDOW is our main window's id
//   FOLDER P ACCOUNT                  open its address book
//   FOLDER G ACCOUNT                  open its call history
//   FOLDER C ACCOUNT NUMBER           change the user's own number

QString ClickToCallRegistryKeyPath();
QString ClickToCallProgram();
void SetClickToCallProgram(const QString& path);
QString ClickToCallFolder();
void SetClickToCallFolder(const QString& path);
// The setting names an existing executable file.
bool ClickToCallAvailable();
// The program's main window is on the desktop.
bool ClickToCallRunning();

// Not empty, at most 32 characters, each a digit, "+", "*" or "#".
bool IsDialableNumber(const QString& number);
// Not empty, not like an option, no control characters.
bool IsPassableAccount(const QString& account);

// The argument lists of the four commands.
QStringList ClickToCallCallArguments(const QString& first, const QString& second, quint64 window);
QStringList ClickToCallAddressBookArguments(const QString& account);
QStringList ClickToCallHistoryArguments(const QString& account);
QStringList ClickToCallChangeNumberArguments(const QString& account, const QString& number);

// False, starting nothing, when the program is not available; otherwise
// whether it could be started with the arguments.
bool StartClickToCall(const QStringList& arguments);

} // namespace platform
