#include "platform/DataFolders.h"

#include "platform/SystemFacts.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

QString InstalledDataFolder()
{
    return QStringLiteral(ZENTRO_INSTALLED_DATA_DIR);
}

QString ProgramDataPath(const QString& relative)
{
    const QString beside = QFileInfo(ModuleFilePath()).absolutePath() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(beside))
        return QDir::cleanPath(beside);
    const QString installed = InstalledDataFolder() + QLatin1Char('/') + relative;
    if (QFileInfo::exists(installed))
        return QDir::cleanPath(installed);
    return QDir::cleanPath(beside);
}

} // namespace platform
