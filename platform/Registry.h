#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>
#include <memory>

namespace platform {

// A registry key of the desktop, kept here as a group of an INI file per hive
// ("HKEY_CURRENT_USER.ini", ...) under the user's configuration folder. Key
// paths use backslashes as on the desktop the program was written for.
class RegistryKey
{
public:
    explicit RegistryKey(const QString& keyPath);
    ~RegistryKey();

    bool isValid() const;
    QVariant value(const QString& name, const QVariant& defaultValue = QVariant()) const;
    void setValue(const QString& name, const QVariant& value);
    void remove(const QString& name);
    bool contains(const QString& name) const;
    void sync();

    // The folder that holds the hive files; exposed for diagnostics and tests.
    static QString storageFolder();

private:
    std::unique_ptr<QSettings> settings_;
};

} // namespace platform
