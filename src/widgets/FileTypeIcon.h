#pragma once

#include <QIcon>
#include <QString>

// The icons of files in lists, by kind and name: one table for the process,
// filled once by the main window. Before that every icon is empty. GUI
// thread only.

// Fills the table (the folder, "etc" and one icon per known suffix), each
// icon read on its first use; after a second call they are read again.
void InitFileTypeIcons();
// Kind 1 (a folder) gives the folder icon; any other kind the icon of the
// name's last suffix, lower-cased, or the "etc" icon for a suffix without one.
QIcon FileTypeIcon(const QString& fileName, int kind);
// "folder" or "etc"; an empty icon for any other key.
QIcon FileIconByName(const QString& key);
