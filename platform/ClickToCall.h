#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// The outside click-to-call program of the call editions. Where it lives is
// a setting ("Program" under the key ClickToCallRegistryKeyPath), empty by
// default, so nothing is ever started until someone configures a program.
//
// The program is started with an argument list, never through a shell:
//   call NUMBER SECOND     dial (both numbers as the program expects them)
//   history ACCOUNT        open its call history
//   addressbook ACCOUNT    open its address book
// Numbers reach it only when every character is a digit, "+", "*" or "#".

QString ClickToCallRegistryKeyPath();
QString ClickToCallProgram();
void SetClickToCallProgram(const QString& path);
// The setting names an existing executable file.
bool ClickToCallAvailable();

// Not empty, at most 32 characters, each a digit, "+", "*" or "#".
bool IsDialableNumber(const QString& number);

// The user's own extension in the program's settings ("ExtensionNumber"
// under the same key). Stored only while the program is available and the
// number is digits alone (at most 32); false when it was not stored.
QString ClickToCallExtension();
bool SetClickToCallExtension(const QString& number);

// False, starting nothing, when the program is not available or a number or
// the account does not pass; otherwise whether the program could be started.
bool ClickToCallDial(const QString& number, const QString& second);
bool ClickToCallShowHistory(const QString& account);
bool ClickToCallShowAddressBook(const QString& account);

// The argument lists handed to the program (exposed for tests).
QStringList ClickToCallDialArguments(const QString& number, const QString& second);

} // namespace platform
