#pragma once

#include <QString>

// The program's way to the desktop: the browser, the file manager. GUI
// thread only; failures are traced, never shown.

// Opens an http, https or mailto address, or a "www." one (as http), in the
// user's browser (the QB edition through its own launcher). Any other
// scheme is refused: a link in a message must not run a local program or
// open a local file. The log names only the scheme and host: paths and
// queries may carry tokens.
void OpenUrl(const QString& address);
// What OpenUrl calls when no browser took an address (the main window tells
// the user); null for nothing.
void SetBrowserFailureNotice(void (*notice)());
// The QB edition's launcher that OpenUrl hands its web and mail addresses to
// (the application registers it); without one that edition opens them as
// any other does.
void SetEditionUrlLauncher(void (*launcher)(const QString& address));
// The file manager with the file selected.
void ShowFileInExplorer(const QString& folder, const QString& fileName);
// The folder in the file manager; false when it could not be opened.
bool OpenFolderInExplorer(const QString& folder);
