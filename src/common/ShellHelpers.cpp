#include "common/ShellHelpers.h"

#include "common/ConfigValues.h"
#include "common/TraceLog.h"
#include "common/WaitCursor.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {

// Scheme and host only: paths and queries may carry tokens.
QString maskedAddress(const QUrl& url)
{
    return QStringLiteral("%1://%2 (%3 chars)").arg(url.scheme(), url.host()).arg(url.toString().length());
}

void (*editionUrlLauncher)(const QString&) = nullptr;
void (*browserFailureNotice)() = nullptr;

} // namespace

void OpenUrl(const QString& address)
{
    const QString text = address.trimmed();
    const bool bareWww = text.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
    const QUrl url(bareWww ? QStringLiteral("http://") + text : text, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https");
    if (!url.isValid() || (!web && scheme != QLatin1String("mailto")) || (web && url.host().isEmpty())) {
        WriteTraceLog(1, QStringLiteral("OpenUrl"), "refused [scheme:%ls, length:%d]",
                      qUtf16Printable(url.scheme()), text.length());
        return;
    }
    if (ConfiguredEdition() == 4 && editionUrlLauncher) {
        editionUrlLauncher(text);
        return;
    }
    const QString shown = maskedAddress(url);
    platform::OpenUrlInBrowser(url, [shown](bool opened) {
        WriteTraceLog(opened ? 2 : 1, QStringLiteral("OpenUrl"), "%ls [opened:%d]", qUtf16Printable(shown),
                      int(opened));
        if (!opened && browserFailureNotice)
            browserFailureNotice();
    });
}

void SetBrowserFailureNotice(void (*notice)())
{
    browserFailureNotice = notice;
}

void SetEditionUrlLauncher(void (*launcher)(const QString& address))
{
    editionUrlLauncher = launcher;
}

void ShowFileInExplorer(const QString& folder, const QString& fileName)
{
    const QString path = QDir::toNativeSeparators(folder + QLatin1Char('/') + fileName);
    const bool shown = platform::RevealFile(path);
    WriteTraceLog(2, QStringLiteral("ShowFileInExplorer"), "[shown:%d]", shown);
}

bool OpenFolderInExplorer(const QString& folder)
{
    WaitCursor wait(false);
    const QString path = folder.trimmed();
    if (path.isEmpty() || !QFileInfo(path).isDir()) {
        WriteTraceLog(1, QStringLiteral("OpenFolderInExplorer"), "no folder [length:%d]", path.length());
        return false;
    }
    const bool opened = platform::OpenPath(path);
    WriteTraceLog(2, QStringLiteral("OpenFolderInExplorer"), "[opened:%d]", opened);
    return opened;
}
