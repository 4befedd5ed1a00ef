// Outside names for the levels of a path (a peer's folders and file, a
// download's name) as a path in a local folder: whatever they hold, the
// path stays in the folder, one level per name, each level the one local
// name of its outside name. The input is the names as UTF-8, separated by
// NUL bytes.

#include "FuzzKit.h"
#include "backup/BackupBaseDlg.h"
#include "common/LocalFileName.h"

#include <QDir>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what, const QStringList& names, const QString& path)
{
    std::fprintf(stderr, "%s: [%s] -> [%s]\n", what,
                 names.join(QLatin1Char('|')).toUtf8().toHex().constData(),
                 path.toUtf8().toHex().constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzApplication(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QStringList names;
    for (const QByteArray& part : bytes.split('\0'))
        names << QString::fromUtf8(part);
    for (const QString& folder : { QStringLiteral("/srv/downloads"), QStringLiteral("/srv/downloads/") }) {
        const QString path = LocalPathInFolder(folder, names);
        const QString base = QStringLiteral("/srv/downloads");
        if (QDir::cleanPath(path) != path)
            fail("not a clean path", names, path);
        if (!path.startsWith(base + QLatin1Char('/')))
            fail("leaves its folder", names, path);
        const QStringList levels = path.mid(base.size() + 1).split(QLatin1Char('/'));
        if (levels.size() != names.size())
            fail("another number of levels", names, path);
        for (int i = 0; i < levels.size(); ++i) {
            if (levels.at(i) != LocalFileName(names.at(i)))
                fail("a level that is not the name's local name", names, path);
        }
    }
    // A backup's name made of outside titles is one plain name of at most
    // 200 bytes that keeps its extension.
    const QString backup
        = BackupBaseDlg::BackupFileName(names.join(QLatin1Char('_')), QStringLiteral("html"));
    if (LocalFileName(backup) != backup || backup.contains(QLatin1Char('/'))
        || backup.startsWith(QLatin1Char('.')))
        fail("a backup name that is not one plain name", names, backup);
    if (backup.toUtf8().size() > 200 || !backup.endsWith(QLatin1String(".html")))
        fail("a backup name too long or without its extension", names, backup);
    // A downloaded file's name is one plain, visible name of at most 200
    // bytes, already its own local name.
    for (const QString& name : qAsConst(names)) {
        const QString download = DownloadFileName(name);
        if (download.isEmpty() || download.contains(QLatin1Char('/')) || download.startsWith(QLatin1Char('.'))
            || LocalFileName(download) != download)
            fail("a download name that is not one plain name", names, download);
        if (download.toUtf8().size() > kMaxDownloadFileNameBytes)
            fail("a download name too long", names, download);
    }
    return 0;
}
