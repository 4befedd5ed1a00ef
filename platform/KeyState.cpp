#include "platform/KeyState.h"

#include <QDir>
#include <QFile>

namespace platform {

bool IsCapsLockOn()
{
    // Every keyboard exposes its LED as "inputN::capslock"; any lit one counts.
    const QDir leds(QStringLiteral("/sys/class/leds"));
    const QStringList names = leds.entryList({ QStringLiteral("*::capslock") }, QDir::Dirs | QDir::System);
    for (const QString& name : names) {
        QFile file(leds.filePath(name) + QStringLiteral("/brightness"));
        if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed().toInt() > 0)
            return true;
    }
    return false;
}

} // namespace platform
