#include "platform/ClickToCall.h"

#include "platform/Registry.h"
#include "platform/Shell.h"
#include "platform/TopLevelWindows.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform {

namespace {

const QString kProgramValue = QStringLiteral("Program");
const QString kFolderValue = QStringLiteral("Folder");
constexpr int kMaxNumberLength = 32;

QString setting(const QString& name)
{
    RegistryKey key(ClickToCallRegistryKeyPath());
    return key.value(name, QString()).toString().trimmed();
}

void store(const QString& name, const QString& value)
{
    RegistryKey key(ClickToCallRegistryKeyPath());
    if (value.trimmed().isEmpty())
        key.remove(name);
    else
        key.setValue(name, value.trimmed());
    key.sync();
}

} // namespace

QString ClickToCallRegistryKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%1\\ClickToCall")
        .arg(QCoreApplication::applicationName());
}

QString ClickToCallProgram()
{
    return setting(kProgramValue);
}

void SetClickToCallProgram(const QString& path)
{
    store(kProgramValue, path);
}

QString ClickToCallFolder()
{
    const QString folder = setting(kFolderValue);
    if (!folder.isEmpty())
        return folder;
    const QString program = ClickToCallProgram();
    if (program.isEmpty())
        return QString();
    QDir dir = QFileInfo(program).absoluteDir();
    dir.cdUp();
    return QDir::toNativeSeparators(dir.absolutePath());
}

void SetClickToCallFolder(const QString& path)
{
    store(kFolderValue, path);
}

bool ClickToCallAvailable()
{
    const QString program = ClickToCallProgram();
    if (program.isEmpty())
        return false;
    const QFileInfo info(program);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

bool ClickToCallRunning()
{
    return FindTopLevelWindow(QStringLiteral("TfrmMain"), QStringLiteral("QB클릭폰"));
}

bool IsDialableNumber(const QString& number)
{
    if (number.isEmpty() || number.size() > kMaxNumberLength)
        return false;
    for (const QChar c : number) {
        const char16_t u = c.unicode();
        const bool ok = (u >= '0' && u <= '9') || u == '+' || u == '*' || u == '#';
        if (!ok)
            return false;
    }
    return true;
}

bool IsPassableAccount(const QString& account)
{
    if (account.isEmpty() || account.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : account) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QStringList ClickToCallCallArguments(const QString& first, const QString& second, quint64 window)
{
    return { ClickToCallFolder(), QStringLiteral("M"), first, second, QString::number(window), QStringLiteral("CC") };
}

QStringList ClickToCallAddressBookArguments(const QString& account)
{
    return { ClickToCallFolder(), QStringLiteral("P"), account };
}

QStringList ClickToCallHistoryArguments(const QString& account)
{
    return { ClickToCallFolder(), QStringLiteral("G"), account };
}

QStringList ClickToCallChangeNumberArguments(const QString& account, const QString& number)
{
    return { ClickToCallFolder(), QStringLiteral("C"), account, number };
}

bool StartClickToCall(const QStringList& arguments)
{
    if (!ClickToCallAvailable())
        return false;
    return StartProgram(ClickToCallProgram(), arguments);
}

} // namespace platform
