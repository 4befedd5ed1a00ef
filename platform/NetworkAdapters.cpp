#include "platform/NetworkAdapters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {

namespace {

QByteArray readSmallFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(256).trimmed();
}

QByteArray parseHardwareAddress(const QByteArray& text)
{
    QByteArray bytes;
    if (text.isEmpty())
        return bytes;
    for (const QByteArray& part : text.split(':')) {
        bool ok = false;
        const int value = part.toInt(&ok, 16);
        if (!ok || part.size() != 2)
            return QByteArray();
        bytes.append(char(value));
    }
    // All-zero addresses (loopback, tunnels) count as none.
    return bytes.count('\0') == bytes.size() ? QByteArray() : bytes;
}

int interfaceType(const QString& dir)
{
    const int arp = readSmallFile(dir + QStringLiteral("/type")).toInt();
    switch (arp) {
    case 1: // Ethernet and wireless share the hardware type; wireless has its own sub-folder.
        if (QFileInfo::exists(dir + QStringLiteral("/wireless"))
            || QFileInfo::exists(dir + QStringLiteral("/phy80211")))
            return AdapterWireless;
        return AdapterEthernet;
    case 256:
        return AdapterSlip;
    case 512:
        return AdapterPpp;
    case 772:
        return AdapterLoopback;
    default:
        return AdapterOther;
    }
}

} // namespace

bool ReadAdapterTable(QList<AdapterRow>* rows, const QString& root)
{
    rows->clear();
    QString folder = root;
    if (folder.isEmpty())
        folder = qEnvironmentVariable("ZENTRO_SYSFS_NET");
    if (folder.isEmpty())
        folder = QStringLiteral("/sys/class/net");
    const QDir base(folder);
    if (!base.exists())
        return false;
    const QStringList names = base.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    for (const QString& name : names) {
        const QString dir = base.filePath(name);
        AdapterRow row;
        row.name = name;
        row.type = interfaceType(dir);
        row.hardwareAddress = parseHardwareAddress(readSmallFile(dir + QStringLiteral("/address")));
        row.inOctets = readSmallFile(dir + QStringLiteral("/statistics/rx_bytes")).toULongLong();
        row.outOctets = readSmallFile(dir + QStringLiteral("/statistics/tx_bytes")).toULongLong();
        const uint flags = readSmallFile(dir + QStringLiteral("/flags")).toUInt(nullptr, 16);
        row.running = readSmallFile(dir + QStringLiteral("/operstate")) == "up" || (flags & 0x40u) != 0;
        rows->append(row);
    }
    return true;
}

} // namespace platform
