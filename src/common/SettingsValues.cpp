#include "common/SettingsValues.h"

#include "common/TraceLog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <new>

bool SettingsBool(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true"))
            return true;
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        return ok && number != 0;
    }
    default:
        return false;
    }
}

int SettingsInt(const QVariant& value)
{
    return int(SettingsInt64(value));
}

qint64 SettingsInt64(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qlonglong number = value.toString().trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    default:
        return 0;
    }
}

QString SettingsText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char(','));
    default:
        return value.canConvert<QString>() ? value.toString() : QString();
    }
}

QByteArray SettingsBytes(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QString:
        return value.toString().toUtf8();
    default:
        return QByteArray();
    }
}

bool RemoveStaleLockFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    qint64 pid = 0;
    QString host, app;
    QLockFile probe(path);
    // Judge by the owner only: a live owner keeps its lock however long it holds it.
    probe.setStaleLockTime(0);
    if (!probe.getLockInfo(&pid, &host, &app)) {
        // Unreadable contents: a writer that died while creating it, or
        // something else entirely. Give a live writer the time the settings
        // writer itself allows before taking it for stale.
        const QDateTime modified = QFileInfo(path).lastModified();
        if (modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) < 30000)
            return false;
        return QFile::remove(path);
    }
    if (!probe.tryLock(0))
        return false;
    probe.unlock();
    return true;
}

QStringList SettingsLockFiles(const QString& settingsFile, const QString& lockFileName)
{
    QStringList paths;
    paths << settingsFile + QStringLiteral(".lock");
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        const QString path = QDir::cleanPath(folder) + QLatin1Char('/') + lockFileName;
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

void RemoveStaleSettingsLocks(const QStringList& paths, const QString& function, const QString& group,
                              const QString& key)
{
    for (const QString& path : paths) {
        if (RemoveStaleLockFile(path)) {
            WriteTraceLog(1, function, "delete lock file [group:%ls, key:%ls, file:%ls]",
                          qUtf16Printable(group), qUtf16Printable(key), qUtf16Printable(path));
        }
    }
}

bool SettingsFileReadable(QSettings& settings)
{
    try {
        for (const QString& key : settings.allKeys())
            (void)settings.value(key);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void SetDamagedSettingsAside(QSettings& settings, const QString& function)
{
    const QString path = settings.fileName();
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    WriteTraceLog(1, function, "unreadable settings file set aside [file:%ls, moved:%d]", qUtf16Printable(path),
                  int(moved));
    // Reads the file again: now there is none.
    settings.sync();
}
