/*
 * Prepares the process for a fuzz target and turns raw input bytes into a finished reply for one
 * API reader. The application is made once; after that RunChosenCall splits each input and hands
 * it to a runner from the target's table. That runner wraps the parts in a FuzzReply, which serves
 * the body from memory, and uses ReadReplyErrors for the refusal side. A broken rule on file names
 * ends in abort(), which the fuzzer reports as a crash.
 */
#include "FuzzKit.h"

#include "common/LocalFileName.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstring>

namespace {

enum class AppKind { Core, Gui, Widgets };

// The first call decides the kind of application; later calls return at once, whatever kind they
// ask for. The environment is set before the object is made, because Qt reads the platform name
// while constructing it.
void startApplication(AppKind kind)
{
    if (QCoreApplication::instance())
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Every settings file and trace log goes to a folder of this run.
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/zentro-fuzz-XXXXXX"));
    for (const char* name : { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" }) {
        const QString dir = home.path() + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(dir);
        qputenv(name, QFile::encodeName(dir));
    }
    // Qt's own chatter about bad input is no finding.
    qputenv("QT_LOGGING_RULES", "*=false");
    // Qt keeps references to argc and argv for as long as the application lives, so these must be
    // static. The fuzzer's own arguments are not passed on.
    static int fakeArgc = 1;
    static char name[] = "zentro-fuzz";
    static char* fakeArgv[] = { name, nullptr };
    if (kind == AppKind::Widgets)
        new QApplication(fakeArgc, fakeArgv);
    else if (kind == AppKind::Gui)
        new QGuiApplication(fakeArgc, fakeArgv);
    else
        new QCoreApplication(fakeArgc, fakeArgv);
    QCoreApplication::setOrganizationName(QStringLiteral("ZentroFuzz"));
    QCoreApplication::setApplicationName(QStringLiteral("zentro-fuzz"));
}

} // namespace

void StartFuzzApplication(int* argc, char*** argv, bool gui)
{
    (void)argc;
    (void)argv;
    startApplication(gui ? AppKind::Gui : AppKind::Core);
}

void StartFuzzWidgetApplication(int* argc, char*** argv)
{
    (void)argc;
    (void)argv;
    startApplication(AppKind::Widgets);
}

FuzzReply::FuzzReply(const QByteArray& body, int status, bool json, const QByteArray& date) : body_(body)
{
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, status);
    setHeader(QNetworkRequest::ContentTypeHeader,
              json ? QByteArray("application/json; charset=utf-8") : QByteArray("text/plain"));
    if (!date.isEmpty())
        setRawHeader("Date", date);
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Marks the reply finished without emitting a signal; the readers are called directly.
    setFinished(true);
}

// Unread bytes of the body, plus whatever QIODevice holds in its own buffer.
qint64 FuzzReply::bytesAvailable() const
{
    return body_.size() - offset_ + QIODevice::bytesAvailable();
}

qint64 FuzzReply::readData(char* data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, qint64(body_.size()) - offset_);
    // On a sequential device -1 means the end, while 0 would mean no data for now. A 10-byte body
    // read 8 bytes at a time gives 8, 2, then -1.
    if (count <= 0)
        return -1;
    std::memcpy(data, body_.constData() + offset_, size_t(count));
    offset_ += count;
    return count;
}

// Flags 0x31 (32 + 16 + 1) give status 413 in place of the table's 201, a JSON content type and a
// date line. Flags 0x0A (8 + 2) give 204 as plain text without a date. Inputs under two bytes
// return the defaults.
FuzzReplyInput SplitReplyInput(const uint8_t* data, size_t size)
{
    static const int kStatus[] = { 200, 201, 204, 400, 401, 403, 404, 500 };
    FuzzReplyInput input;
    if (size < 2)
        return input;
    input.call = data[0];
    const uint8_t flags = data[1];
    // The mask keeps the index within the eight entries.
    input.status = kStatus[flags & 7];
    // Bit 5: a refusal over a limit, which the table above does not reach.
    if (flags & 32)
        input.status = 413;
    input.json = (flags & 8) == 0;
    input.body = QByteArray(reinterpret_cast<const char*>(data + 2), int(size - 2));
    // Without a newline the whole rest becomes the date and the body is empty; "D\n{}" splits into
    // "D" and "{}".
    if (flags & 16) {
        const int end = input.body.indexOf('\n');
        input.date = end < 0 ? input.body : input.body.left(end);
        input.body = end < 0 ? QByteArray() : input.body.mid(end + 1);
    }
    return input;
}

void ReadReplyErrors(QNetworkReply* reply, const QJsonObject& object, common_Ret* record)
{
    Zentroapi::ClassifyReply(QStringLiteral("fuzz"), object, reply, false, Zentroapi::AllSuccessCodes(),
                             record->result);
    Zentroapi::ParseApiErrorCode(object, record);
    // The users and the count are dropped: these parsers run just to meet the fuzzed object.
    QVector<qint64> users;
    Zentroapi::ParseInvalidUsers(object, users);
    int count = 0;
    Zentroapi::ParseMaxUserCount(object, count);
}

// The remainder maps any first byte onto the table: with 4 calls, byte 10 picks entry 2. An empty
// table returns early, as the remainder by zero is undefined.
void RunChosenCall(const CallRunner* calls, int count, const uint8_t* data, size_t size)
{
    if (size < 2 || count <= 0)
        return;
    const FuzzReplyInput input = SplitReplyInput(data, size);
    calls[input.call % count](input);
}

// The rules apply to the name DownloadFileName returns, not to the service's raw name.
void CheckSavedFileName(const QString& serviceName)
{
    const QString name = DownloadFileName(serviceName);
    // Dots inside a name ("a..b") are harmless: only a name of dots alone
    // climbs, and a saved name never starts with a dot.
    bool bad = name.isEmpty() || name.startsWith(QLatin1Char('.')) || name.contains(QLatin1Char('/'))
        || name.contains(QLatin1Char('\\'));
    for (const QChar c : name)
        bad = bad || c.unicode() < 0x20 || c.unicode() == 0x7f;
    if (bad) {
        qWarning("a service file name saved as %s", qUtf8Printable(name));
        abort();
    }
}
