/*
 * Opens a downloaded file with the desktop's program for it, after a check when another user sent
 * it. OpenDownloadedFile first strips the execute bits, then lets JudgeDownloadedFile sort the
 * file by suffix and first bytes, and asks or refuses before the path reaches platform::OpenPath.
 * That no program took the file is learned in a callback, which shows its own box, so the returned
 * bool does not tell it.
 */
#include "files/CheckedOpen.h"

#include "app/AppConfig.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>

namespace {

// The texts of the free functions here, under the CheckedOpen context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(CheckedOpen)
};

QString applicationName()
{
    const AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QString();
}

// The match is exact, so callers pass a lower-case suffix without its dot.
bool isOneOf(const QString& suffix, std::initializer_list<const char*> list)
{
    for (const char* s : list) {
        if (suffix == QLatin1String(s))
            return true;
    }
    return false;
}

// Read and write bits stay: rwxr-xr-x becomes rw-r--r--. A file without execute bits is left
// untouched.
void removeExecuteBits(const QString& path)
{
    QFile file(path);
    const QFileDevice::Permissions execute
        = QFileDevice::ExeOwner | QFileDevice::ExeUser | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    const QFileDevice::Permissions now = file.permissions();
    if (now & execute)
        file.setPermissions(now & ~execute);
}

} // namespace

// The strictest tests come first: an ELF binary named notes.py is refused, though its suffix alone
// would only ask. Only the part after the last dot counts, so setup.tar.SH is judged as sh.
DownloadedFileVerdict JudgeDownloadedFile(const QString& path)
{
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();
    if (isOneOf(suffix, { "desktop", "appimage", "run", "flatpakref", "snap", "deb", "rpm", "so", "ko" }))
        return DownloadedFileVerdict::Refuse;
    QByteArray head;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        head = file.read(4);
    // The literal is split because E is a hex digit and would otherwise be read as part of the
    // \x7f escape.
    if (head.startsWith("\x7f"
                        "ELF"))
        return DownloadedFileVerdict::Refuse;
    // Catches scripts whose name has no telling suffix.
    if (head.startsWith("#!"))
        return DownloadedFileVerdict::Ask;
    if (isOneOf(suffix, { "sh",  "bash", "zsh", "csh", "ksh", "fish", "py",      "pyw", "pl",
                          "rb",  "php",  "js",  "jse", "vbs", "vbe",  "wsf",     "ps1", "bat",
                          "cmd", "com",  "exe", "msi", "scr", "jar",  "command", "lnk" }))
        return DownloadedFileVerdict::Ask;
    return DownloadedFileVerdict::Open;
}

bool OpenDownloadedFile(QWidget* parent, const QString& path, bool fromOtherUser)
{
    if (!QFileInfo(path).isFile())
        return false;
    removeExecuteBits(path);
    if (fromOtherUser) {
        const QString shown = QDir::toNativeSeparators(path);
        switch (JudgeDownloadedFile(path)) {
        case DownloadedFileVerdict::Refuse:
            MsgBox::Information(
                parent, applicationName(),
                Texts::tr("This file can start programs and is not opened from here.\n%0").arg(shown));
            return false;
        case DownloadedFileVerdict::Ask:
            if (MsgBox::Question(
                    parent, applicationName(),
                    Texts::tr("This file can run programs on your computer. Open it anyway?\n%0").arg(shown))
                != QMessageBox::Yes)
                return false;
            break;
        case DownloadedFileVerdict::Open:
            break;
        }
    }
    // A file no program takes is told as a link no browser takes is, from
    // a fresh event over the window that asked.
    const QPointer<QWidget> guard(parent);
    return platform::OpenPath(path, [guard, parent, path](bool opened) {
        if (opened)
            return;
        QTimer::singleShot(0, QCoreApplication::instance(), [guard, parent, path] {
            // The raw parent is only compared with null, never dereferenced: it tells a window
            // that has been destroyed, where no box is shown, from a call made without one, where
            // the box opens with no parent.
            if (parent && !guard)
                return;
            MsgBox::Information(guard, applicationName(),
                                Texts::tr("No program could be started to open the file.\n%0\nPlease check "
                                          "which program your desktop opens such files with.")
                                    .arg(QDir::toNativeSeparators(path)),
                                QMessageBox::Ok);
        });
    });
}
