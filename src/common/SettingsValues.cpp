#include "common/SettingsValues.h"

#include "common/TraceLog.h"
#include "platform/PrivateFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <new>

bool SettingsBool(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        const QString text = value.toString().trimmed().toLower();
        if (text == QLatin1String("true"))
            return true;
        bool ok = false;
        const qlonglong number = text.toLongLong(&ok);
        return ok && number != 0;
    }
    default:
        return false;
    }
}

int SettingsInt(const QVariant& value)
{
    return int(SettingsInt64(value));
}

qint64 SettingsInt64(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? 1 : 0;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong();
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        bool ok = false;
        const qlonglong number = value.toString().trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    default:
        return 0;
    }
}

QString SettingsText(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::QStringList:
        return value.toStringList().join(QLatin1Char(','));
    default:
        return value.canConvert<QString>() ? value.toString() : QString();
    }
}

QByteArray SettingsBytes(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::QByteArray:
        return value.toByteArray();
    case QMetaType::QString:
        return value.toString().toUtf8();
    default:
        return QByteArray();
    }
}

bool RemoveStaleLockFile(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    qint64 pid = 0;
    QString host, app;
    QLockFile probe(path);
    // Judge by the owner only: a live owner keeps its lock however long it holds it.
    probe.setStaleLockTime(0);
    if (!probe.getLockInfo(&pid, &host, &app)) {
        // Unreadable contents: a writer that died while creating it, or
        // something else entirely. Give a live writer the time the settings
        // writer itself allows before taking it for stale.
        const QDateTime modified = QFileInfo(path).lastModified();
        if (modified.isValid() && qAbs(modified.msecsTo(QDateTime::currentDateTime())) < 30000)
            return false;
        return QFile::remove(path);
    }
    if (!probe.tryLock(0))
        return false;
    probe.unlock();
    return true;
}

QStringList SettingsLockFiles(const QString& settingsFile, const QString& lockFileName)
{
    QStringList paths;
    paths << settingsFile + QStringLiteral(".lock");
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation)) {
        const QString path = QDir::cleanPath(folder) + QLatin1Char('/') + lockFileName;
        if (!paths.contains(path))
            paths << path;
    }
    return paths;
}

void RemoveStaleSettingsLocks(const QStringList& paths, const QString& function, const QString& group,
                              const QString& key)
{
    for (const QString& path : paths) {
        if (RemoveStaleLockFile(path)) {
            WriteTraceLog(1, function, "delete lock file [group:%ls, key:%ls, file:%ls]",
                          qUtf16Printable(group), qUtf16Printable(key), qUtf16Printable(path));
        }
    }
}

namespace {

// The folders a settings file lies in below the user's configuration folder,
// outermost first; only its own folder when it lies elsewhere.
QStringList settingsFolders(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString root
        = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    if (root.isEmpty() || !folder.startsWith(root + QLatin1Char('/')))
        return { folder };
    QStringList folders;
    QString path = root;
    for (const QString& part : folder.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        path += QLatin1Char('/') + part;
        folders << path;
    }
    return folders;
}

void tracePrivateRefusal(const QString& path, const QString& why)
{
    WriteTraceLog(1, QStringLiteral("KeepSettingsPrivate"), "[ERROR] [%ls] %ls", qUtf16Printable(path),
                  qUtf16Printable(why));
}

} // namespace

void KeepSettingsPrivate(const QSettings& settings, bool create)
{
    const QString path = settings.fileName();
    if (path.isEmpty())
        return;
    QString why;
    for (const QString& folder : settingsFolders(path)) {
        if ((create || QFileInfo::exists(folder)) && !platform::MakePrivateFolder(folder, &why))
            tracePrivateRefusal(folder, why);
    }
    for (const QString& file : { path, path + QStringLiteral(".lock"), path + QStringLiteral(".damaged") }) {
        if (!(create && file == path) && !QFileInfo::exists(file))
            continue;
        QFile opened(file);
        if (!platform::OpenPrivateFile(opened, QIODevice::Append, &why))
            tracePrivateRefusal(file, why);
    }
}

namespace {

// The kinds of stored value Qt may read back from "@Variant(...)": the plain
// values this program stores that way. Their readers stop at the end of the
// data. Any other kind is refused before Qt reads it, because some of Qt's
// own readers (a polygon with a huge count, for one) crash on damaged data.
// The numbers are those of the version-4 stream QSettings writes.
bool StoredKindAllowed(quint32 kind)
{
    switch (kind) {
    case 0: // invalid
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: // bool, numbers, character
    case 10: case 11: case 12: // text, list of texts, bytes
    case 14: case 15: case 16: case 17: // date, time, date-time, address
    case 19: case 20: case 21: case 22: case 23: case 24: case 25: case 26: // geometry
    case 67: // colour
        return true;
    default:
        return false;
    }
}

quint32 ReadKind(const QByteArray& data, int at)
{
    return (quint32(quint8(data[at])) << 24) | (quint32(quint8(data[at + 1])) << 16)
        | (quint32(quint8(data[at + 2])) << 8) | quint32(quint8(data[at + 3]));
}

// A list (QSettings stores a list of one item this way) is allowed when every
// item is a number or a text and its count fits the data; anything else in
// it could be any kind again.
bool StoredListAllowed(const QByteArray& data)
{
    if (data.size() < 8)
        return true; // Qt reads nothing from it
    const quint32 count = ReadKind(data, 4);
    int at = 8;
    for (quint32 n = 0; n < count; ++n) {
        if (at + 4 > data.size())
            return false;
        const quint32 kind = ReadKind(data, at);
        at += 4;
        int length = 0;
        switch (kind) {
        case 1: length = 1; break;
        case 2: case 3: length = 4; break;
        case 4: case 5: case 6: length = 8; break;
        case 10: case 12: {
            if (at + 4 > data.size())
                return false;
            const quint32 bytes = ReadKind(data, at);
            at += 4;
            length = bytes == 0xffffffffu ? 0 : int(qMin<quint32>(bytes, quint32(data.size())));
            break;
        }
        default:
            return false;
        }
        if (length > data.size() - at)
            return false;
        at += length;
    }
    return true;
}

// Qt sizes a list of texts by its count before it reads an item: a damaged
// count of hundreds of millions takes gigabytes first. Every item takes four
// bytes at least, so a count the data cannot hold is refused.
bool StoredTextListAllowed(const QByteArray& data)
{
    if (data.size() < 8)
        return true; // Qt reads nothing from it
    return ReadKind(data, 4) <= quint32(data.size() - 8) / 4;
}

// Whether Qt would read a refused stored value from one value string (after
// unescaping).
bool RefusedStoredValue(const QString& value)
{
    if (!value.startsWith(QLatin1String("@Variant(")) || !value.endsWith(QLatin1Char(')')))
        return false;
    const QByteArray data = value.toLatin1().mid(9);
    if (data.size() < 4)
        return false;
    const quint32 kind = ReadKind(data, 0);
    if (kind == 9)
        return !StoredListAllowed(data);
    if (kind == 11)
        return !StoredTextListAllowed(data);
    return !StoredKindAllowed(kind);
}

// Unescapes one value of an INI line as Qt's INI reader does: escapes,
// quotes, and commas between the items of a list. Returns every item.
QStringList UnescapedIniValues(const QByteArray& line, int from)
{
    QStringList items;
    QString current;
    bool quoted = false;
    int i = from;
    const int to = line.size();
    const auto hexValue = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    };
    while (i < to && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    while (i < to) {
        const char c = line[i++];
        if (c == '\\') {
            if (i >= to)
                break;
            const char e = line[i++];
            static const char codes[] = "a\ab\bf\fn\nr\rt\tv\v\"\"??\'\'\\\\";
            const char* hit = nullptr;
            for (const char* p = codes; *p; p += 2) {
                if (*p == e) {
                    hit = p;
                    break;
                }
            }
            if (hit) {
                current += QLatin1Char(hit[1]);
            } else if (e == 'x' && i < to && hexValue(line[i]) >= 0) {
                uint v = 0;
                while (i < to && hexValue(line[i]) >= 0)
                    v = (v << 4) + uint(hexValue(line[i++]));
                current += QChar(ushort(v));
            } else if (e >= '0' && e <= '7') {
                uint v = uint(e - '0');
                while (i < to && line[i] >= '0' && line[i] <= '7')
                    v = (v << 3) + uint(line[i++] - '0');
                current += QChar(ushort(v));
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            items << current.trimmed();
            current.clear();
            while (i < to && (line[i] == ' ' || line[i] == '\t'))
                ++i;
        } else {
            current += QLatin1Char(c);
        }
    }
    items << current.trimmed();
    return items;
}

// Whether the file holds a stored value of a kind Qt must not be left to read.
// Lines are split as Qt's INI reader splits them: a backslash takes the next
// character with it, quotes hold line ends, an unquoted ";" starts a comment.
bool HoldsRefusedValue(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    const int size = text.size();
    int i = 0;
    while (i < size) {
        while (i < size && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
            ++i;
        const int start = i;
        int equals = -1;
        bool quoted = false;
        bool comment = i < size && text[i] == ';';
        while (i < size) {
            const char c = text[i];
            if (comment) {
                if (c == '\n' || c == '\r')
                    break;
                ++i;
                continue;
            }
            if ((c == '\n' || c == '\r' || c == ';') && !quoted)
                break;
            ++i;
            if (c == '=' && !quoted && equals < 0)
                equals = i - 1;
            else if (c == '\\' && i < size)
                ++i;
            else if (c == '"')
                quoted = !quoted;
        }
        if (comment || start >= size || text[start] == '[' || equals < 0)
            continue;
        for (const QString& item : UnescapedIniValues(text.mid(start, i - start), equals - start + 1)) {
            if (RefusedStoredValue(item))
                return true;
        }
    }
    return false;
}

} // namespace

bool SettingsFileReadable(QSettings& settings)
{
    if (HoldsRefusedValue(settings.fileName()))
        return false;
    try {
        for (const QString& key : settings.allKeys())
            (void)settings.value(key);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void SetDamagedSettingsAside(QSettings& settings, const QString& function)
{
    const QString path = settings.fileName();
    const QString aside = path + QStringLiteral(".damaged");
    QFile::remove(aside);
    const bool moved = QFile::rename(path, aside);
    WriteTraceLog(1, function, "unreadable settings file set aside [file:%ls, moved:%d]", qUtf16Printable(path),
                  int(moved));
    // Reads the file again: now there is none.
    settings.sync();
}
