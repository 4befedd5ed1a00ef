#include "platform/ClickToCall.h"

#include "platform/Registry.h"
#include "platform/Shell.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

namespace {

const QString kProgramValue = QStringLiteral("Program");
const QString kExtensionValue = QStringLiteral("ExtensionNumber");
constexpr int kMaxNumberLength = 32;

// An account goes to the program as one argument of its own; one that could
// pass for an option of the program, or holds a line break, is not sent.
bool isPassableAccount(const QString& account)
{
    if (account.isEmpty() || account.startsWith(QLatin1Char('-')))
        return false;
    for (const QChar c : account) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool start(const QStringList& arguments)
{
    if (!ClickToCallAvailable())
        return false;
    return StartProgram(ClickToCallProgram(), arguments);
}

} // namespace

QString ClickToCallRegistryKeyPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%1\\ClickToCall")
        .arg(QCoreApplication::applicationName());
}

QString ClickToCallProgram()
{
    RegistryKey key(ClickToCallRegistryKeyPath());
    return key.value(kProgramValue, QString()).toString().trimmed();
}

void SetClickToCallProgram(const QString& path)
{
    RegistryKey key(ClickToCallRegistryKeyPath());
    if (path.trimmed().isEmpty())
        key.remove(kProgramValue);
    else
        key.setValue(kProgramValue, path.trimmed());
    key.sync();
}

bool ClickToCallAvailable()
{
    const QString program = ClickToCallProgram();
    if (program.isEmpty())
        return false;
    const QFileInfo info(program);
    return info.isAbsolute() && info.isFile() && info.isExecutable();
}

QString ClickToCallExtension()
{
    RegistryKey key(ClickToCallRegistryKeyPath());
    return key.value(kExtensionValue, QString()).toString();
}

bool SetClickToCallExtension(const QString& number)
{
    if (!ClickToCallAvailable() || number.isEmpty() || number.size() > kMaxNumberLength)
        return false;
    for (const QChar c : number) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    RegistryKey key(ClickToCallRegistryKeyPath());
    if (!key.isValid())
        return false;
    key.setValue(kExtensionValue, number);
    key.sync();
    return key.value(kExtensionValue, QString()).toString() == number;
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

QStringList ClickToCallDialArguments(const QString& number, const QString& second)
{
    return { QStringLiteral("call"), number, second };
}

bool ClickToCallDial(const QString& number, const QString& second)
{
    if (!IsDialableNumber(number) || !IsDialableNumber(second))
        return false;
    return start(ClickToCallDialArguments(number, second));
}

bool ClickToCallShowHistory(const QString& account)
{
    return isPassableAccount(account) && start({ QStringLiteral("history"), account });
}

bool ClickToCallShowAddressBook(const QString& account)
{
    return isPassableAccount(account) && start({ QStringLiteral("addressbook"), account });
}

} // namespace platform
