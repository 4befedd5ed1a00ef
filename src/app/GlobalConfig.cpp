/*
 * Keeps the program's settings in one INI file per user, with typed access and defaults. Saves
 * meet in SaveValue, which prepares the file before it writes; loads pass through the converters
 * for damaged or foreign values. "Token", "Id" and "Data" are stored enciphered: all have an outer
 * layer under the built-in key, and "Token" and "Data" an inner one under a key made from an
 * adapter address or the stored id, so "Data" needs an "Id" first. The login token prefers the
 * desktop's secret store, and the autostart preference is read together with the desktop's own
 * entry. One object is current at a time.
 */
#include "app/GlobalConfig.h"

#include "app/AppConfig.h"
#include "common/CryptoHelper.h"
#include "common/SettingsValues.h"
#include "common/SystemFacts.h"
#include "common/TraceLog.h"
#include "platform/Autostart.h"
#include "platform/SecretStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

// The cipher object of the global settings.
static const CryptoHelper GlobalCryptoHelper;

namespace {

const QString kOption = QStringLiteral("Option");
// The "Automatically Login" token's name in the secret store.
const QString kSecretKey = QStringLiteral("AutoLoginToken");
// Set by the constructor and cleared by the destructor; null while no object exists.
GlobalConfig* currentConfig = nullptr;

// Adds the application as a folder below the organisation: with "Org" and "App" the file is
// Org/App/App.ini in the user's settings folder. Without an AppConfig the names come from
// QCoreApplication, so one of the two must be set up before the constructor runs.
QString organization()
{
    AppConfig* config = AppConfig::instance();
    const QString app = config ? config->ApplicationName() : QCoreApplication::applicationName();
    const QString org = config ? config->OrganizationName() : QCoreApplication::organizationName();
    return org + QLatin1Char('/') + app;
}

QString application()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

// Encrypting and decrypting both derive the key here, so a change to the derivation makes tokens
// already stored unreadable.
QByteArray adapterKey(const QString& address)
{
    return GlobalCryptoHelper.EncryptWithBuiltInKey(address.toUtf8(), 0);
}

// The same derivation for the account id; the stored "Data" depends on it.
QByteArray accountKey(const QString& id)
{
    return GlobalCryptoHelper.EncryptWithBuiltInKey(id.toUtf8(), 0);
}

// A wrong key passes the padding check about once in 256 tries and yields
// noise; a token is printable ASCII, so noise is refused and the next key tried.
QByteArray tokenOrNothing(const QByteArray& plain)
{
    // One byte outside 0x20 to 0x7e refuses the whole text: a 0x1f or 0x80 anywhere gives an empty
    // result, which callers take as a wrong key.
    for (const char c : plain) {
        if (uchar(c) < 0x20 || uchar(c) > 0x7e)
            return QByteArray();
    }
    return plain;
}

} // namespace

GlobalConfig::GlobalConfig(QObject* parent)
    : QSettings(QSettings::IniFormat, QSettings::UserScope, organization(), application(), parent)
{
    // Values come from this file alone, not from the organisation's or the system-wide settings
    // that QSettings would otherwise search.
    setFallbacksEnabled(false);
    KeepSettingsPrivate(*this, false);
    if (!SettingsFileReadable(*this))
        SetDamagedSettingsAside(*this, QStringLiteral("GlobalConfig::GlobalConfig"));
    // The former object's destructor sets currentConfig to null, so the delete must come before
    // the assignment below. Pointers to the former object are invalid from here on.
    if (currentConfig && currentConfig != this)
        delete currentConfig;
    currentConfig = this;
}

GlobalConfig::~GlobalConfig()
{
    if (currentConfig == this)
        currentConfig = nullptr;
}

GlobalConfig* GlobalConfig::instance()
{
    return currentConfig;
}

QStringList GlobalConfig::LockFileCandidates() const
{
    return SettingsLockFiles(fileName(), application() + QStringLiteral(".ini.lock"));
}

void GlobalConfig::ClearStaleLockFiles(const QString& group, const QString& key)
{
    // Saves and RemoveOption both pass this one name on as the caller.
    RemoveStaleSettingsLocks(LockFileCandidates(), QStringLiteral("GlobalConfig::Save_ConfigVal"), group,
                             key);
}

// The single way to disk for all Save_ConfigVal overloads. An empty group or key is ignored
// without an error.
void GlobalConfig::SaveValue(const QString& group, const QString& key, const QVariant& value)
{
    if (group.isEmpty() || key.isEmpty())
        return;
    // QSettings takes a lock file when it writes the INI file, so one left behind is dealt with
    // before the change is made.
    ClearStaleLockFiles(group, key);
    // Done once for each object, before its first save.
    if (!keptPrivate_) {
        KeepSettingsPrivate(*this, true);
        keptPrivate_ = true;
    }
    // beginGroup nests, so each one needs its endGroup; a missing one would put all later keys
    // into the wrong group.
    beginGroup(group);
    setValue(key, value);
    endGroup();
}

void GlobalConfig::Save_ConfigVal(const QString& group, const QString& key, int value)
{
    SaveValue(group, key, value);
}

void GlobalConfig::Save_ConfigVal(const QString& group, const QString& key, const QByteArray& value)
{
    SaveValue(group, key, value);
}

void GlobalConfig::Save_ConfigVal(const QString& group, const QString& key, const QString& value)
{
    SaveValue(group, key, value);
}

void GlobalConfig::Save_ConfigVal(const QString& group, const QString& key, bool value)
{
    SaveValue(group, key, value);
}

// The caller's value is overwritten even when the key is missing, so setting it beforehand gives
// no default. Getters that need a default ask HasOption first.
void GlobalConfig::Load_ConfigVal(const QString& group, const QString& key, int& value)
{
    beginGroup(group);
    // Qualified because the parameter named value hides the method.
    value = SettingsInt(QSettings::value(key));
    endGroup();
}

void GlobalConfig::Load_ConfigVal(const QString& group, const QString& key, QByteArray& value)
{
    beginGroup(group);
    value = SettingsBytes(QSettings::value(key));
    endGroup();
}

void GlobalConfig::Load_ConfigVal(const QString& group, const QString& key, QString& value)
{
    beginGroup(group);
    value = SettingsText(QSettings::value(key));
    endGroup();
}

void GlobalConfig::Load_ConfigVal(const QString& group, const QString& key, bool& value)
{
    beginGroup(group);
    value = SettingsBool(QSettings::value(key));
    endGroup();
}

// Tells a missing option from one stored as off or 0, which the loads alone do not.
bool GlobalConfig::HasOption(const QString& key)
{
    beginGroup(kOption);
    const bool has = contains(key);
    endGroup();
    return has;
}

void GlobalConfig::RemoveOption(const QString& key)
{
    ClearStaleLockFiles(kOption, key);
    beginGroup(kOption);
    // QSettings takes an empty key to mean the whole current group, so callers must pass a real
    // name.
    remove(key);
    endGroup();
}

// Base64 and then hex leave only the characters 0-9 and a-f in the file: 3 cipher bytes become 4
// Base64 characters and 8 hex digits.
void GlobalConfig::SaveEnciphered(const QString& key, const QByteArray& cipher)
{
    Save_ConfigVal(kOption, key, cipher.toBase64().toHex());
}

QByteArray GlobalConfig::LoadEnciphered(const QString& key)
{
    QByteArray stored;
    Load_ConfigVal(kOption, key, stored);
    if (stored.isEmpty())
        return QByteArray();
    // Undoes the steps of SaveEnciphered in reverse order: hex first, then Base64.
    return QByteArray::fromBase64(QByteArray::fromHex(stored));
}

bool GlobalConfig::GetAutoLogin()
{
    bool on = false;
    Load_ConfigVal(kOption, QStringLiteral("AutoLogin"), on);
    return on;
}

void GlobalConfig::SetAutoLogin(bool on)
{
    Save_ConfigVal(kOption, QStringLiteral("AutoLogin"), on);
}

// The token goes to the desktop's secret store where one answers, and to
// the enciphered "Token" setting only where none does: the setting's cipher
// is built into the program and keyed by the adapter's address, which any
// program of this user can read.
QString GlobalConfig::GetAutoLoginToken()
{
    const QString name = QStringLiteral("GlobalConfig::GetAutoLoginToken");
    QString kept;
    const platform::SecretAnswer answer = platform::ReadSecret(application(), kSecretKey, &kept);
    // An empty secret counts as none, so the setting is still looked at.
    if (answer == platform::SecretAnswer::Done && !kept.isEmpty()) {
        WriteTraceLog(2, name, "from the secret store");
        return kept;
    }
    const QString stored = GetEncipheredToken();
    if (stored.isEmpty())
        return QString();
    // A token of an earlier run kept in the setting moves to a store that
    // now answers.
    if (answer == platform::SecretAnswer::NotFound
        && platform::WriteSecret(application(), kSecretKey, stored) == platform::SecretAnswer::Done) {
        // Removed only after the store has confirmed the write, so a failed move leaves the token
        // where it was. Any answer other than NotFound skips the move.
        RemoveOption(QStringLiteral("Token"));
        WriteTraceLog(1, name, "moved from the enciphered setting to the secret store");
        return stored;
    }
    WriteTraceLog(2, name, "from the enciphered setting [store:%s]", platform::SecretAnswerText(answer));
    return stored;
}

void GlobalConfig::SetAutoLoginToken(const QString& token)
{
    const QString name = QStringLiteral("GlobalConfig::SetAutoLoginToken");
    if (token.isEmpty()) {
        // Both places: the token may be in either.
        const platform::SecretAnswer answer = platform::RemoveSecret(application(), kSecretKey);
        RemoveOption(QStringLiteral("Token"));
        WriteTraceLog(2, name, "removed [store:%s]", platform::SecretAnswerText(answer));
        return;
    }
    const platform::SecretAnswer answer = platform::WriteSecret(application(), kSecretKey, token);
    if (answer == platform::SecretAnswer::Done) {
        // Leaves no second, older copy in the setting.
        RemoveOption(QStringLiteral("Token"));
        WriteTraceLog(1, name, "kept in the secret store");
        return;
    }
    WriteTraceLog(1, name, "kept in the enciphered setting [store:%s]", platform::SecretAnswerText(answer));
    SetEncipheredToken(token);
}

// Takes the layers off from the outside in: the built-in key first, then the candidate keys in
// turn. The first result that tokenOrNothing accepts wins; when none is accepted the token is
// empty.
QString GlobalConfig::GetEncipheredToken()
{
    const QByteArray stored = LoadEnciphered(QStringLiteral("Token"));
    if (stored.isEmpty())
        return QString();
    const QByteArray outer = GlobalCryptoHelper.DecryptWithBuiltInKey(stored, 3);
    if (outer.isEmpty())
        return QString();
    // Every adapter is tried, so a token survives an adapter being added.
    for (const QString& address : AllAdapterAddresses()) {
        // An adapter without an address gives no usable key.
        if (address.isEmpty())
            continue;
        const QByteArray plain = tokenOrNothing(GlobalCryptoHelper.Decrypt(outer, adapterKey(address), 0, 1));
        if (!plain.isEmpty())
            return QString::fromUtf8(plain);
    }
    const QString id = GetId();
    if (id.isEmpty())
        return QString();
    // Tokens saved under an account-based key by earlier versions.
    QByteArray plain = tokenOrNothing(GlobalCryptoHelper.Decrypt(outer, accountKey(id), 0, 1));
    if (plain.isEmpty())
        plain = tokenOrNothing(GlobalCryptoHelper.Decrypt(outer, accountKey(id), 1, 1));
    // The last try takes the id's own bytes as the key instead of the derived one.
    if (plain.isEmpty())
        plain = tokenOrNothing(GlobalCryptoHelper.Decrypt(outer, id.toUtf8(), 1, 1));
    return QString::fromUtf8(plain);
}

// The inner layer is keyed by one adapter's address, while reading tries the addresses of all
// adapters.
void GlobalConfig::SetEncipheredToken(const QString& token)
{
    if (token.isEmpty()) {
        RemoveOption(QStringLiteral("Token"));
        return;
    }
    const QString address = AdapterAddressText();
    // Without an address there is no key, so nothing is written.
    if (address.isEmpty()) {
        WriteTraceLog(1, QStringLiteral("GlobalConfig::SetAutoLoginToken"), "macaddress is empty!!");
        return;
    }
    const QByteArray inner = GlobalCryptoHelper.Encrypt(token.toUtf8(), adapterKey(address), 0, 1);
    // The second argument must match the one GetEncipheredToken uses to open the outer layer, here
    // 3 in both.
    SaveEnciphered(QStringLiteral("Token"), GlobalCryptoHelper.EncryptWithBuiltInKey(inner, 3));
}

// Has the outer layer only, because the id itself supplies the key for the inner layer of "Data".
QString GlobalConfig::GetId()
{
    const QByteArray stored = LoadEnciphered(QStringLiteral("Id"));
    if (stored.isEmpty())
        return QString();
    return QString::fromUtf8(GlobalCryptoHelper.DecryptWithBuiltInKey(stored, 3));
}

void GlobalConfig::SetId(const QString& id)
{
    if (id.isEmpty()) {
        RemoveOption(QStringLiteral("Id"));
        return;
    }
    // "Data" saved under a former id stays enciphered with that id's key, so it has to be saved
    // again after the id changes.
    SaveEnciphered(QStringLiteral("Id"), GlobalCryptoHelper.EncryptWithBuiltInKey(id.toUtf8(), 3));
}

QString GlobalConfig::GetData()
{
    // Without an id there is no key, so "Data" reads as empty even when it is stored.
    const QString id = GetId();
    if (id.isEmpty())
        return QString();
    const QByteArray stored = LoadEnciphered(QStringLiteral("Data"));
    if (stored.isEmpty())
        return QString();
    const QByteArray outer = GlobalCryptoHelper.DecryptWithBuiltInKey(stored, 3);
    return QString::fromUtf8(GlobalCryptoHelper.Decrypt(outer, accountKey(id), 0, 1));
}

void GlobalConfig::SetData(const QString& data)
{
    // Clearing needs no key and so works without an id.
    if (data.isEmpty()) {
        RemoveOption(QStringLiteral("Data"));
        return;
    }
    const QString id = GetId();
    // The data is dropped without a trace when no id is stored: SetId has to come before SetData.
    if (id.isEmpty())
        return;
    const QByteArray inner = GlobalCryptoHelper.Encrypt(data.toUtf8(), accountKey(id), 0, 1);
    SaveEnciphered(QStringLiteral("Data"), GlobalCryptoHelper.EncryptWithBuiltInKey(inner, 3));
}

// An entry the desktop's own settings turned off stands: the preference
// reads off, and only turning it on here changes the entry. The stored value
// stays the program's own choice, so the desktop may turn the entry on again.
bool GlobalConfig::GetAutoRunOnBoot()
{
    if (platform::AutostartEntryTurnedOff(application()))
        return false;
    // A missing option reads as on, so a new user gets the autostart entry until it is turned off.
    if (!HasOption(QStringLiteral("AutoRunOnBoot")))
        return true;
    bool on = false;
    Load_ConfigVal(kOption, QStringLiteral("AutoRunOnBoot"), on);
    return on;
}

void GlobalConfig::SetAutoRunOnBoot(bool on)
{
    // The preference already reads off, so there is nothing to change. With a stored true and an
    // entry turned off by the desktop, the true survives this call.
    if (!on && platform::AutostartEntryTurnedOff(application()))
        return;
    Save_ConfigVal(kOption, QStringLiteral("AutoRunOnBoot"), on);
    // The entry follows the stored choice at once, not only at the next start.
    SetRunOnBoot(on);
}

void GlobalConfig::SetRunOnBoot(bool on)
{
    const QString name = application();
    // The command is quoted so that a path with blanks stays one argument; the path alone goes
    // along unquoted.
    if (on)
        platform::SetAutostartEntry(name, QLatin1Char('"') + ModuleFilePath() + QLatin1Char('"'),
                                    ModuleFilePath());
    else
        platform::RemoveAutostartEntry(name);
}

QString GlobalConfig::GetCHost()
{
    QString host;
    Load_ConfigVal(kOption, QStringLiteral("chost"), host);
    return host;
}

void GlobalConfig::SetCHost(const QString& host)
{
    Save_ConfigVal(kOption, QStringLiteral("chost"), host);
}

quint16 GlobalConfig::GetCPort()
{
    int port = 0;
    Load_ConfigVal(kOption, QStringLiteral("cport"), port);
    // The conversion keeps the low 16 bits: 70000 written into the file by hand reads as 70000 -
    // 65536 = 4464. SetCPort cannot store such a number.
    return quint16(port);
}

void GlobalConfig::SetCPort(quint16 port)
{
    Save_ConfigVal(kOption, QStringLiteral("cport"), int(port));
}

bool GlobalConfig::GetDebug()
{
    // Off unless the option was saved.
    if (!HasOption(QStringLiteral("Debug")))
        return false;
    bool on = false;
    Load_ConfigVal(kOption, QStringLiteral("Debug"), on);
    return on;
}

void GlobalConfig::SetDebug(bool on)
{
    Save_ConfigVal(kOption, QStringLiteral("Debug"), on);
}

bool GlobalConfig::GetGetVersionOnSplash()
{
    if (!HasOption(QStringLiteral("GetVersionOnSplash")))
        return false;
    bool on = false;
    Load_ConfigVal(kOption, QStringLiteral("GetVersionOnSplash"), on);
    return on;
}

void GlobalConfig::SetGetVersionOnSplash(bool on)
{
    Save_ConfigVal(kOption, QStringLiteral("GetVersionOnSplash"), on);
}

QString GlobalConfig::GetLanguage()
{
    QString code;
    Load_ConfigVal(kOption, QStringLiteral("Language"), code);
    return code;
}

void GlobalConfig::SetLanguage(const QString& code)
{
    Save_ConfigVal(kOption, QStringLiteral("Language"), code);
}

bool GlobalConfig::GetPrevExecute()
{
    bool on = false;
    Load_ConfigVal(kOption, QStringLiteral("PrevExecute"), on);
    return on;
}

void GlobalConfig::SetPrevExecute(bool on)
{
    // Off is kept as the absence of the key, not as a stored false.
    if (on)
        Save_ConfigVal(kOption, QStringLiteral("PrevExecute"), true);
    else
        RemoveOption(QStringLiteral("PrevExecute"));
}

int GlobalConfig::GetTextScale()
{
    AppConfig* config = AppConfig::instance();
    // Edition 4 has a fixed scale: a stored percent is ignored here, though SetTextScale still
    // saves it.
    if (config && config->customType == 4)
        return 100;
    if (!HasOption(QStringLiteral("TextScale")))
        return 100;
    int percent = 0;
    Load_ConfigVal(kOption, QStringLiteral("TextScale"), percent);
    // Returned as stored, without a range check; Application::EffectiveTextScale gives the percent
    // that is applied.
    return percent;
}

void GlobalConfig::SetTextScale(int percent)
{
    Save_ConfigVal(kOption, QStringLiteral("TextScale"), percent);
}
