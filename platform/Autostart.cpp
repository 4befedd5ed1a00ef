#include "platform/Autostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextStream>

namespace platform {

namespace {

// File names come from the program's own name; keep them to one plain component.
QString safeFileName(const QString& name)
{
    QString out;
    for (const QChar c : name)
        out += (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('-')) ? c
                                                                                        : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("_") : out;
}

// A desktop entry's string value: its escapes for the characters that
// would end or change the line.
QString entryString(const QString& value)
{
    QString out;
    for (const QChar c : value) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\t'))
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out;
}

} // namespace

bool AutostartLeftAlone()
{
    const QByteArray value = qgetenv("ZENTRO_LEAVE_AUTOSTART");
    return !value.isEmpty() && value != "0";
}

QString AutostartEntryPath(const QString& name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/autostart/") + safeFileName(name) + QStringLiteral(".desktop");
}

bool SetAutostartEntry(const QString& name, const QString& command, const QString& program)
{
    if (AutostartLeftAlone())
        return true;
    const QString path = AutostartEntryPath(name);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=" << name << "\n"
        << "Exec=" << command << "\n";
    if (!program.isEmpty())
        out << "TryExec=" << entryString(program) << "\n";
    out << "X-GNOME-Autostart-enabled=true\n";
    out.flush();
    return file.commit();
}

bool RemoveAutostartEntry(const QString& name)
{
    if (AutostartLeftAlone())
        return true;
    const QString path = AutostartEntryPath(name);
    return !QFile::exists(path) || QFile::remove(path);
}

QString AutostartEntryCommand(const QString& name)
{
    QFile file(AutostartEntryPath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream in(&file);
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("Exec=")))
            return line.mid(5);
    }
    return QString();
}

bool AutostartEntryTurnedOff(const QString& name)
{
    QFile file(AutostartEntryPath(name));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream in(&file);
    in.setCodec("UTF-8");
    bool mainGroup = false;
    bool hidden = false;
    bool disabled = false;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            mainGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const int equals = line.indexOf(QLatin1Char('='));
        if (!mainGroup || equals <= 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        // Either key turns the entry off; the later of a repeated key counts.
        if (key == QLatin1String("Hidden"))
            hidden = value.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        else if (key == QLatin1String("X-GNOME-Autostart-enabled"))
            disabled = value.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0;
    }
    return hidden || disabled;
}

} // namespace platform
