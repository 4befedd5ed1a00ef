#include "common/SystemFacts.h"

#include "common/TraceLog.h"
#include "platform/NetworkAdapters.h"
#include "platform/ScreenSaverIdle.h"
#include "platform/SystemFacts.h"

#include <QDebug>
#include <QTouchDevice>
#include <random>

namespace {

QString addressText(const QByteArray& bytes)
{
    QStringList parts;
    for (const char b : bytes)
        parts << QStringLiteral("%1").arg(uint(quint8(b)), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

bool isLoopback(const platform::AdapterRow& row)
{
    return row.type == platform::AdapterLoopback;
}

QList<platform::AdapterRow> adapterTable(bool* ok)
{
    QList<platform::AdapterRow> rows;
    *ok = platform::ReadAdapterTable(&rows);
    return rows;
}

} // namespace

quint32 IdleSecondsBetween(quint32 nowTick, quint32 lastInputTick)
{
    return (nowTick - lastInputTick) / 1000u;
}

quint32 GetSystemIdleSec_Win()
{
    // The X display sees input to every program; our own windows only ours.
    quint64 idleMs = 0;
    if (platform::ScreenSaverIdleMs(&idleMs))
        return quint32(qMin<quint64>(idleMs / 1000u, 0xffffffffu));
    quint32 last = 0;
    if (!platform::LastInputTick(&last)) {
        WriteTraceLog(1, QStringLiteral("GetSystemIdleSec_Win"), "GetLastInputInfo() failed");
        return 0;
    }
    return IdleSecondsBetween(platform::TickCount(), last);
}

bool IsWindows10()
{
    return platform::WindowsVersion() > 0xB0;
}

bool HasTouchScreen()
{
    static const bool present = [] {
        for (const QTouchDevice* device : QTouchDevice::devices()) {
            if (device->type() == QTouchDevice::TouchScreen)
                return true;
        }
        return false;
    }();
    return present;
}

QString FileVersionText(const QString& executablePath)
{
    const QString version = platform::ExecutableFileVersion(executablePath);
    if (version.isEmpty())
        qDebug() << "error in GetFileVersionInfo";
    return version;
}

QString ModuleFilePath()
{
    return platform::ModuleFilePath().left(260);
}

QString ProgramFolderPath()
{
    const QString path = ModuleFilePath();
    const int cut = path.lastIndexOf(QLatin1Char('/'));
    return cut < 0 ? QString() : path.left(cut);
}

QString SelectMacAddress(const QList<platform::AdapterRow>& rows)
{
    QString ethernet, dialUp, other;
    for (const platform::AdapterRow& row : rows) {
        if (row.hardwareAddress.size() != 6 || row.inOctets == 0 || row.outOctets == 0)
            continue;
        if (row.type == platform::AdapterEthernet) {
            if (ethernet.isEmpty())
                ethernet = addressText(row.hardwareAddress);
        } else if (row.type == platform::AdapterPpp || row.type == platform::AdapterSlip) {
            if (dialUp.isEmpty())
                dialUp = addressText(row.hardwareAddress);
        } else if (other.isEmpty()) {
            other = addressText(row.hardwareAddress);
        }
    }
    if (!ethernet.isEmpty())
        return ethernet;
    return dialUp.isEmpty() ? other : dialUp;
}

QString MacAddressText()
{
    bool ok = false;
    const QList<platform::AdapterRow> rows = adapterTable(&ok);
    return ok ? SelectMacAddress(rows) : QString();
}

QString AdapterAddressText()
{
    bool ok = false;
    const QList<platform::AdapterRow> rows = adapterTable(&ok);
    if (!ok)
        return QString();
    const QString mac = SelectMacAddress(rows);
    if (!mac.isEmpty())
        return mac;
    for (const platform::AdapterRow& row : rows) {
        if (row.running && !isLoopback(row) && !row.hardwareAddress.isEmpty())
            return addressText(row.hardwareAddress);
    }
    for (const platform::AdapterRow& row : rows) {
        if (!isLoopback(row) && !row.hardwareAddress.isEmpty())
            return addressText(row.hardwareAddress);
    }
    return QString();
}

QStringList AllAdapterAddresses()
{
    bool ok = false;
    const QList<platform::AdapterRow> rows = adapterTable(&ok);
    QStringList out;
    for (const platform::AdapterRow& row : rows) {
        if (!isLoopback(row) && !row.hardwareAddress.isEmpty())
            out << addressText(row.hardwareAddress);
    }
    return out;
}

int RandomInt(int minimum, int maximum)
{
    if (maximum < minimum)
        std::swap(minimum, maximum);
    std::random_device device;
    std::mt19937_64 engine(device());
    std::uniform_int_distribution<int> distribution(minimum, maximum);
    return distribution(engine);
}

bool PercentChance(int percent)
{
    if (percent < 1)
        return false;
    if (percent >= 100)
        return true;
    return RandomInt(0, 100) <= percent;
}

bool PercentAtLeast(int threshold, int part, int total)
{
    if (total <= 0)
        return false;
    return int(float(part) / float(total) * 100.0f) >= threshold;
}

bool PercentAtLeast(int threshold, qint64 part, qint64 total)
{
    if (total == 0)
        return false;
    return qint64(float(part) / float(total) * 100.0f) >= threshold;
}
