#include "common/TraceLog.h"

#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageLogger>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>
#include <cstdarg>

namespace {

std::atomic<int> traceLevel { -1 };
std::atomic<bool> traceOutput { false };
QMutex TraceLogMutex;

void writeLine(const QString& function, const char* format, va_list ap)
{
    QMutexLocker locker(&TraceLogMutex);
    const QString message = QString::vasprintf(format, ap);
    // The message goes in last so that "%" sequences inside it stay literal.
    QString line = TraceTimestamp();
    line += QLatin1Char(' ');
    line += function;
    line += QStringLiteral(" : ");
    line += message;

    const QString path = TraceLogFilePath();
    QFileInfo info(path);
    if (info.exists() && info.size() > kTraceLogSizeLimit)
        QFile::remove(path);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        file.write(line.toUtf8());
        file.write("\r\n", 2);
        file.close();
    }
    if (traceOutput.load())
        QMessageLogger().debug().noquote() << line;
}

} // namespace

void WriteTraceLog(int level, const QString& function, const char* format, ...)
{
    if (level > traceLevel.load(std::memory_order_relaxed))
        return;
    va_list ap;
    va_start(ap, format);
    writeLine(function, format, ap);
    va_end(ap);
}

void WriteTraceLog(const QString& function, int level, const char* format, ...)
{
    if (level > traceLevel.load(std::memory_order_relaxed))
        return;
    va_list ap;
    va_start(ap, format);
    writeLine(function, format, ap);
    va_end(ap);
}

QString TraceRegistryKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%1\\FuncTrace").arg(QCoreApplication::applicationName());
}

void LoadTraceSettings()
{
    platform::RegistryKey key(TraceRegistryKeyPath());
    traceLevel.store(key.value(QStringLiteral("trace"), QString()).toInt());
    traceOutput.store(key.value(QStringLiteral("output"), QString()).toInt() == 1);
}

void SetTraceLevel(int level)
{
    {
        platform::RegistryKey key(TraceRegistryKeyPath());
        key.setValue(QStringLiteral("trace"), level);
    }
    LoadTraceSettings();
}

void SetTraceOutput(bool on)
{
    {
        platform::RegistryKey key(TraceRegistryKeyPath());
        key.setValue(QStringLiteral("output"), on ? 1 : 0);
    }
    LoadTraceSettings();
}

int TraceLevel()
{
    return traceLevel.load();
}

bool TraceOutput()
{
    return traceOutput.load();
}

QString TraceLogFilePath()
{
    const QString folder = QDir::tempPath() + QLatin1Char('/') + QCoreApplication::applicationName();
    QDir().mkpath(folder);
    return folder + QStringLiteral("/Zentro.log");
}

QString TraceTimestamp()
{
    const qint64 pid = QCoreApplication::instance() ? QCoreApplication::applicationPid() : 0;
    return QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss.zzz]"))
        + QStringLiteral("(P:%1)").arg(pid);
}
