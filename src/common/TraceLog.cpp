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
#include <QRegularExpression>
#include <QStringList>
#include <atomic>
#include <cstdarg>

namespace {

std::atomic<int> traceLevel { -1 };
std::atomic<bool> traceOutput { false };
QMutex TraceLogMutex;

QMutex secretsMutex;
QStringList& secrets()
{
    static QStringList list;
    return list;
}

// Field names whose values are secrets, in JSON bodies and in form or query text.
const char* const kSecretFields = "password|passwd|pw|new_password|old_password|current_password|simple_"
                                  "password|access_token|refresh_token|"
                                  "id_token|client_secret|otp|otp_code|code|token|authorization";

const QRegularExpression& jsonSecretPattern()
{
    static const QRegularExpression re(
        QStringLiteral(R"RX(("(?:%1)"\s*:\s*")((?:[^"\\]|\\.)*)("))RX").arg(QLatin1String(kSecretFields)),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& formSecretPattern()
{
    static const QRegularExpression re(
        QStringLiteral(R"RX((?<![A-Za-z0-9_])((?:%1)=)([^&\s"]*))RX").arg(QLatin1String(kSecretFields)),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

const QRegularExpression& bearerPattern()
{
    static const QRegularExpression re(QStringLiteral(R"RX((\bbearer\s+)[^\s"',;]+)RX"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re;
}

void writeLine(const QString& function, const char* format, va_list ap)
{
    QMutexLocker locker(&TraceLogMutex);
    const QString message = MaskTraceSecrets(QString::vasprintf(format, ap));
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

void AddTraceSecret(const QString& secret)
{
    // Short values would mask ordinary words.
    if (secret.size() < 4)
        return;
    QMutexLocker locker(&secretsMutex);
    QStringList& list = secrets();
    if (list.contains(secret))
        return;
    list.append(secret);
    // Keep the list bounded: tokens are refreshed for as long as the program runs.
    while (list.size() > 64)
        list.removeFirst();
}

QString MaskTraceSecrets(const QString& text)
{
    QString out = text;
    {
        QMutexLocker locker(&secretsMutex);
        for (const QString& secret : secrets())
            out.replace(secret, QStringLiteral("***"));
    }
    out.replace(jsonSecretPattern(), QStringLiteral("\\1***\\3"));
    out.replace(formSecretPattern(), QStringLiteral("\\1***"));
    out.replace(bearerPattern(), QStringLiteral("\\1***"));
    return out;
}

QString TraceRegistryKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%1\\FuncTrace")
        .arg(QCoreApplication::applicationName());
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
