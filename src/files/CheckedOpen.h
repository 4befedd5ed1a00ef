#pragma once

#include <QString>

class QWidget;

// What may happen to a downloaded file that another user sent.
enum class DownloadedFileVerdict {
    Open, // a document: opened with its program
    Ask, // a script or a Windows program: opened only when the user agrees
    Refuse, // a program the desktop would start (desktop entry, binary, AppImage)
};

// The verdict by the file's name and first bytes.
DownloadedFileVerdict JudgeDownloadedFile(const QString& path);

// Opens a downloaded file with its program. The execute bits are removed
// first. A file from another user is judged: refused files are only named
// in a box, asked ones need a yes. True when the desktop was asked to open
// it; when no program takes it, a box over parent (when given) says so.
bool OpenDownloadedFile(QWidget* parent, const QString& path, bool fromOtherUser);
