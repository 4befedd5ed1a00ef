#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

// Interface types as the desktop's interface table numbers them.
enum AdapterType {
    AdapterOther = 1,
    AdapterEthernet = 6,
    AdapterPpp = 23,
    AdapterLoopback = 24,
    AdapterSlip = 28,
    AdapterWireless = 71,
};

// One row of the network interface table.
struct AdapterRow
{
    QString name;
    QByteArray hardwareAddress; // raw bytes; empty when the interface has none
    int type = AdapterOther;
    quint64 inOctets = 0;
    quint64 outOctets = 0;
    bool running = false;
};

// Reads the interface table (from sysfs here). An empty root means the
// system's, or the folder named by ZENTRO_SYSFS_NET, which tests use to give a
// table of their own. False when the table cannot be read.
bool ReadAdapterTable(QList<AdapterRow>* rows, const QString& root = QString());

} // namespace platform
