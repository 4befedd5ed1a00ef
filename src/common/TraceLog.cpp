#include "common/TraceLog.h"

#include "platform/PrivateFiles.h"
#include "platform/Registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QStringList>
#include <QStringMatcher>
#include <QVector>
#include <atomic>
#include <cstdarg>

namespace {

std::atomic<int> traceLevel { -1 };
std::atomic<bool> traceOutput { false };
QMutex TraceLogMutex;

QMutex secretsMutex;
// A matcher per registered value, built once: every line is searched for each.
QVector<QStringMatcher>& secrets()
{
    static QVector<QStringMatcher> list;
    return list;
}

// The open log file, kept between lines under TraceLogMutex. Never destroyed,
// so that lines written while the process ends still find it.
struct LogFile
{
    QFile file;
    QString program; // the name the folder was found for
    QString path;
    QString refused; // the last refusal told on stderr, told once
};

LogFile& logFile()
{
    static LogFile* log = new LogFile;
    return *log;
}

QString logFolderFor(const QString& program)
{
    return platform::PrivateFolderPath(program);
}

// Only the standard error can tell that the log itself is refused.
void tellRefusal(LogFile& log, const QString& text)
{
    if (log.refused == text)
        return;
    log.refused = text;
    QMessageLogger().warning().noquote() << "trace log off:" << text;
}

bool openLog(LogFile& log, const QString& program)
{
    log.file.close();
    log.program = program;
    const QString folder = logFolderFor(program);
    QString why;
    if (!platform::MakePrivateFolder(folder, &why)) {
        tellRefusal(log, QStringLiteral("folder [%1] %2").arg(folder, why));
        return false;
    }
    log.path = folder + QStringLiteral("/Zentro.log");
    log.file.setFileName(log.path);
    if (!platform::OpenPrivateFile(log.file, QIODevice::Append, &why)) {
        tellRefusal(log, QStringLiteral("file [%1] %2").arg(log.path, why));
        return false;
    }
    log.refused.clear();
    return true;
}

// The open log, reopened when the program's name changed or its file went,
// and started afresh above the size limit.
bool readyLog(LogFile& log)
{
    const QString program = QCoreApplication::applicationName();
    qint64 size = 0;
    if ((!log.file.isOpen() || program != log.program || !platform::IsStillLinked(log.file, &size))
        && (!openLog(log, program) || !platform::IsStillLinked(log.file, &size)))
        return false;
    if (size <= kTraceLogSizeLimit)
        return true;
    // A failed removal keeps appending to the old file.
    if (!QFile::remove(log.path))
        return true;
    return openLog(log, program);
}

enum SecretKeyword { kFieldKeyword = 1, kBearerKeyword = 2 };

// An ASCII letter in lower case for the letters the patterns' case-blind
// matching takes for one (the long s and the Kelvin sign included); 0 for
// any other character.
char foldedLetter(ushort c)
{
    if (c < 128)
        return (c >= 'A' && c <= 'Z') ? char(c + 32) : char(c);
    if (c == 0x017F)
        return 's';
    if (c == 0x212A)
        return 'k';
    return 0;
}

// One pass telling which patterns can match at all: kFieldKeyword when the
// text holds a part that each name of kSecretFields contains, kBearerKeyword
// for "bearer". Most lines hold neither and skip the patterns.
int secretKeywords(const QString& text)
{
    struct Keyword
    {
        const char* text;
        int size;
        int kind;
    };
    static const Keyword keywords[] = {
        { "pass", 4, kFieldKeyword },
        { "pw", 2, kFieldKeyword },
        { "token", 5, kFieldKeyword },
        { "secret", 6, kFieldKeyword },
        { "otp", 3, kFieldKeyword },
        { "code", 4, kFieldKeyword },
        { "authorization", 13, kFieldKeyword },
        { "account", 7, kFieldKeyword },
        { "phone", 5, kFieldKeyword },
        { "bearer", 6, kBearerKeyword },
    };
    const QChar* data = text.constData();
    const int size = text.size();
    int found = 0;
    for (int i = 0; i < size && found != (kFieldKeyword | kBearerKeyword); ++i) {
        const char first = foldedLetter(data[i].unicode());
        if (first < 'a' || first > 'z')
            continue;
        for (const Keyword& keyword : keywords) {
            if (keyword.text[0] != first || (found & keyword.kind) || size - i < keyword.size)
                continue;
            int at = 1;
            while (at < keyword.size && foldedLetter(data[i + at].unicode()) == keyword.text[at])
                ++at;
            if (at == keyword.size)
                found |= keyword.kind;
        }
    }
    return found;
}

// Field names whose values are secrets, in JSON bodies and in form or query
// text; the account and phone number of a password request are kept back
// too, as the log can be sent out.
const char* const kSecretFields = "password|passwd|pw|new_password|old_password|current_password|simple_"
                                  "password|access_token|refresh_token|"
                                  "id_token|client_secret|otp|otp_code|code|token|authorization|"
                                  "account|phoneNumber|phone_number";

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

    LogFile& log = logFile();
    if (readyLog(log)) {
        // One write a line, flushed at once: nothing waits in a buffer for a
        // crash to lose, and lines of two processes never interleave.
        QByteArray bytes = line.toUtf8();
        bytes.append("\r\n", 2);
        log.file.write(bytes);
        log.file.flush();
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
    QVector<QStringMatcher>& list = secrets();
    for (const QStringMatcher& known : list) {
        if (known.pattern() == secret)
            return;
    }
    list.append(QStringMatcher(secret));
    // Keep the list bounded: tokens are refreshed for as long as the program runs.
    while (list.size() > 64)
        list.removeFirst();
}

QString MaskTraceSecrets(const QString& text)
{
    QString out = text;
    {
        QMutexLocker locker(&secretsMutex);
        for (const QStringMatcher& secret : secrets()) {
            if (secret.indexIn(out) >= 0)
                out.replace(secret.pattern(), QStringLiteral("***"));
        }
    }
    // The patterns cost far more than one scan for their keywords.
    const int keywords = secretKeywords(out);
    if (keywords & kFieldKeyword) {
        if (out.contains(QLatin1Char('"')))
            out.replace(jsonSecretPattern(), QStringLiteral("\\1***\\3"));
        if (out.contains(QLatin1Char('=')))
            out.replace(formSecretPattern(), QStringLiteral("\\1***"));
    }
    if (keywords & kBearerKeyword)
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
    const QString folder = logFolderFor(QCoreApplication::applicationName());
    if (!platform::MakePrivateFolder(folder))
        return QString();
    return folder + QStringLiteral("/Zentro.log");
}

QString TraceTimestamp()
{
    static const QString processTag = QStringLiteral("(P:%1)").arg(QCoreApplication::applicationPid());
    const QString tag = QCoreApplication::instance() ? processTag : QStringLiteral("(P:0)");
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now < 0)
        return QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss.zzz]")) + tag;
    // The local date and time are worked out once a second: within one
    // second of the clock the local offset cannot change.
    struct Cached
    {
        qint64 second = -1;
        QString prefix; // "[yyyy-MM-dd hh:mm:ss."
    };
    thread_local Cached cached;
    const qint64 second = now / 1000;
    const int millis = int(now % 1000);
    if (second != cached.second) {
        cached.second = second;
        cached.prefix
            = QDateTime::fromMSecsSinceEpoch(now - millis).toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss."));
    }
    QString stamp = cached.prefix;
    stamp += QLatin1Char(char('0' + millis / 100));
    stamp += QLatin1Char(char('0' + millis / 10 % 10));
    stamp += QLatin1Char(char('0' + millis % 10));
    stamp += QLatin1Char(']');
    stamp += tag;
    return stamp;
}
