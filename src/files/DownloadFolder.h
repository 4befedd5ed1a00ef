#pragma once

#include <QString>

class QWidget;
struct DownloadRequest;

// The folder a download goes to. False when the request holds no file.
// Files fetched only to be opened go to the program's temporary file folder
// without a question. Otherwise the stored download folder is used when the
// user chose not to be asked ("Invalid Path." when it no longer exists), or
// a folder dialog asks; a folder without write permission is refused. The
// first chosen folder may be offered as the stored one.
bool SelectDownloadDirectory(QWidget* parent, const DownloadRequest& request, QString* folder);

// The folder that files of the user's own go to (downloads, backups): the
// stored download folder, or the folder dialog, as above.
bool SelectTargetDirectory(QWidget* parent, QString* folder);
