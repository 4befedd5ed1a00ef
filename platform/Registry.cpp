#include "platform/Registry.h"

#include <QDir>
#include <QStandardPaths>

namespace platform {

namespace {

const char* const kHives[] = { "HKEY_CURRENT_USER", "HKEY_LOCAL_MACHINE", "HKEY_CLASSES_ROOT", "HKEY_USERS" };

QString canonicalHive(const QString& name)
{
    if (name == QLatin1String("HKCU"))
        return QStringLiteral("HKEY_CURRENT_USER");
    if (name == QLatin1String("HKLM"))
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    for (const char* hive : kHives) {
        if (name.compare(QLatin1String(hive), Qt::CaseInsensitive) == 0)
            return QLatin1String(hive);
    }
    return QString();
}

} // namespace

RegistryKey::RegistryKey(const QString& keyPath)
{
    QString path = keyPath;
    path.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const int cut = path.indexOf(QLatin1Char('\\'));
    const QString hive = canonicalHive(cut < 0 ? path : path.left(cut));
    if (hive.isEmpty())
        return;
    QStringList parts
        = cut < 0 ? QStringList() : path.mid(cut + 1).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    // A group name may not leave the hive file's tree.
    for (const QString& part : parts) {
        if (part == QLatin1String("..") || part == QLatin1String("."))
            return;
    }
    settings_ = std::make_unique<QSettings>(
        storageFolder() + QLatin1Char('/') + hive + QStringLiteral(".ini"), QSettings::IniFormat);
    if (!parts.isEmpty())
        settings_->beginGroup(parts.join(QLatin1Char('/')));
}

RegistryKey::~RegistryKey() = default;

bool RegistryKey::isValid() const
{
    return settings_ != nullptr;
}

QVariant RegistryKey::value(const QString& name, const QVariant& defaultValue) const
{
    return settings_ ? settings_->value(name, defaultValue) : defaultValue;
}

void RegistryKey::setValue(const QString& name, const QVariant& value)
{
    if (settings_)
        settings_->setValue(name, value);
}

void RegistryKey::remove(const QString& name)
{
    if (settings_)
        settings_->remove(name);
}

bool RegistryKey::contains(const QString& name) const
{
    return settings_ && settings_->contains(name);
}

void RegistryKey::sync()
{
    if (settings_)
        settings_->sync();
}

QString RegistryKey::storageFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/zentro-registry");
}

} // namespace platform
