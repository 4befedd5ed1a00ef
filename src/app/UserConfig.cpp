/*
 * Keeps one account's preferences in an INI file of its own, with a default for each value the
 * file does not hold. Create closes the previous account's object, opens the file for the new one
 * and publishes it through instance(). The typed getters go through a few shared readers, which
 * convert what the file holds, and the setters go through Save_ConfigVal, which prepares the file
 * before it changes a value. The current object and the account name are shared by the whole
 * process, so Create has to run before instance() is of use, and again at a change of account.
 */
#include "app/UserConfig.h"

#include "app/AppConfig.h"
#include "common/CryptoHelper.h"
#include "common/LocalFiles.h"
#include "common/SettingsValues.h"
#include "common/TraceLog.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <limits>

namespace {

// The group names are part of the file format: a value is found only under the group it was saved
// in, so renaming one, or moving a key to the other, loses what users have stored.
const QString kMain = QStringLiteral("MainConfig");
const QString kInformation = QStringLiteral("Information");

// The account is held apart from the object because LockFileCandidates and KeptDraftsFile build
// file names from it. Both variables are set in Create; the destructor clears the pointer but
// leaves the account.
UserConfig* currentConfig = nullptr;
QString UserConfigAccount;

// The name goes into the folder and the file name of each account's settings, so a different
// result here opens a different file. Without an AppConfig the names Qt holds for the application
// are used.
QString builtInApplicationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->ApplicationName() : QCoreApplication::applicationName();
}

QString builtInOrganizationName()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->OrganizationName() : QCoreApplication::organizationName();
}

// Without an AppConfig the code is 0, which GetMainThemeColor treats as a light edition and
// GetUseOnlyArimi as one without the setting.
int editionCode()
{
    AppConfig* config = AppConfig::instance();
    return config ? config->customType : 0;
}

// The number is taken in 64 bits first, so that one out of range can be seen before it is
// narrowed: 4294967295 is kept, while 4294967296 and -1 give 0 instead of wrapping round.
uint uintValue(const QVariant& value)
{
    const qint64 number = SettingsInt64(value);
    if (number < 0 || number > qint64(std::numeric_limits<uint>::max()))
        return 0;
    return uint(number);
}

// Parsed from the text as unsigned, so ids above the signed 64-bit maximum survive. Text that is
// no number, such as "x", gives 0, which a caller cannot tell from a stored 0.
quint64 idValue(const QVariant& value)
{
    bool ok = false;
    const quint64 id = value.toString().trimmed().toULongLong(&ok);
    return ok ? id : 0;
}

// Lists come back from the INI file as lists of texts, and a list of one
// item as a single text.
QVariantList listValue(const QVariant& value)
{
    // The type decides the path: the texts "12" and "15" become two items, the single text "12"
    // becomes a list of one, and an empty text becomes an empty list, not a list with one empty
    // item. The items keep their stored type, so the callers convert each one themselves.
    switch (value.userType()) {
    case QMetaType::QVariantList:
        return value.toList();
    case QMetaType::QStringList: {
        QVariantList list;
        for (const QString& item : value.toStringList())
            list << item;
        return list;
    }
    case QMetaType::QByteArrayList: {
        QVariantList list;
        for (const QByteArray& item : value.value<QByteArrayList>())
            list << item;
        return list;
    }
    // A text is wrapped by hand, because QVariant does not turn a plain string into a list that
    // contains it.
    case QMetaType::QString:
        if (value.toString().isEmpty())
            return QVariantList();
        return QVariantList { value };
    default:
        if (value.isValid() && value.canConvert<QVariantList>())
            return value.value<QVariantList>();
        return QVariantList();
    }
}

// A colour stored as such holds its kind as one byte, which the file may
// have damaged: a kind Qt does not know is no colour, and even copying it
// would read an enumeration out of its range. The kind is looked at in the
// colour's stream form: the type, the null flag, then the kind.
bool knownColourKind(const QVariant& value)
{
    // Other types pass, since only a stored QColor carries the kind byte; a colour written as text
    // is left to the conversion in ColorValue.
    if (value.userType() != QMetaType::QColor)
        return true;
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version is fixed so that the byte positions read below do not depend on the
        // Qt the program runs with.
        out.setVersion(QDataStream::Qt_5_15);
        out << value;
    }
    // The type takes bytes 0 to 3 and the null flag byte 4, so the kind is byte 5 and at least six
    // bytes are needed. It is read as signed because QColor::Spec begins at Invalid, which is 0,
    // and a damaged byte such as 0xFF has to come out as -1 and fail the range check.
    if (bytes.size() < 6)
        return false;
    const int kind = qint8(bytes.at(5));
    return kind >= int(QColor::Invalid) && kind <= int(QColor::ExtendedRgb);
}

} // namespace

UserConfig::UserConfig(QSettings::Format format, QSettings::Scope scope, const QString& organization,
                       const QString& application, QObject* parent)
    : QSettings(format, scope, organization, application, parent)
{
}

// Create has already cleared the pointer when it deletes the old object, so the test matters when
// something else destroys the current one, such as its parent: instance() then returns null and
// not a dangling pointer. The QSettings destructor that runs next writes the values still pending.
UserConfig::~UserConfig()
{
    if (currentConfig == this)
        currentConfig = nullptr;
}

// Null before the first Create and again once the current object is destroyed, so callers have to
// test it. The pointer is not to be kept across a change of account, because Create deletes the
// object.
UserConfig* UserConfig::instance()
{
    return currentConfig;
}

// The account last given to Create, unescaped; it stays set after the settings object is gone.
QString UserConfig::CurrentAccount()
{
    return UserConfigAccount;
}

void UserConfig::Create(const QString& account, QObject* parent)
{
    // Set before anything else, so the file names built from the account belong to the new one
    // from here on.
    UserConfigAccount = account;
    if (currentConfig) {
        UserConfig* old = currentConfig;
        // Cleared before the delete, so that code running during the destruction gets null from
        // instance() and not an object half torn down.
        currentConfig = nullptr;
        delete old; // writes the previous account's pending values
    }
    const QString app = builtInApplicationName();
    // The organization carries a slash to make a nested folder: with organization "Org",
    // application "App" and account "kim", the file is Org/App/App_kim.ini below the user's
    // settings folder. LockFileCandidates and KeptDraftsFile repeat the "App_kim" part, so a
    // change to the pattern has to be made in all three.
    auto* config = new UserConfig(QSettings::IniFormat, QSettings::UserScope,
                                  builtInOrganizationName() + QLatin1Char('/') + app,
                                  app + QLatin1Char('_') + AccountFileName(account), parent);
    // With fallbacks on, QSettings would answer for a missing key from the organization-wide and
    // system-wide files, and contains() would be true where the getters are meant to use their
    // defaults.
    config->setFallbacksEnabled(false);
    KeepSettingsPrivate(*config, false);
    // A file that cannot be read is put aside before the object is published, so no caller gets it
    // from instance() ahead of this check.
    if (!SettingsFileReadable(*config))
        SetDamagedSettingsAside(*config, QStringLiteral("UserConfig::Create"));
    currentConfig = config;
    WriteTraceLog(1, QStringLiteral("UserConfig::Create"), "[file:%ls]", qUtf16Printable(config->fileName()));
}

// Makes an account usable as one file name. Separators, control characters and the percent sign
// become a percent sign and two upper-case hex digits: "a/b" gives "a%2Fb" and a tab gives "%09".
// The percent sign has to be escaped too, or the accounts "a/b" and "a%2Fb" would share one file.
// Other characters, non-Latin letters included, stay as they are.
QString UserConfig::AccountFileName(const QString& account)
{
    QString name;
    name.reserve(account.size());
    for (const QChar c : account) {
        const ushort u = c.unicode();
        if (u == '%' || u == '/' || u == '\\' || u < 0x20 || u == 0x7f) {
            // Only the "%1" in "%%1" is the place marker; the first percent sign stays and begins
            // the escape. The width of 2 with a '0' fill keeps codes below 0x10 at two digits.
            name += QStringLiteral("%%1").arg(u, 2, 16, QLatin1Char('0')).toUpper();
            continue;
        }
        name += c;
    }
    // Runs after the loop, so the percent signs it adds are not escaped again. Single dots stay,
    // so "kim.lee" is unchanged, while "a..b" becomes "a%2E%2Eb".
    name.replace(QStringLiteral(".."), QStringLiteral("%2E%2E"));
    return name;
}

// Passes the path of the settings file and the bare name its lock would have, such as
// "App_kim.ini.lock". Both parts go into one arg call because an escaped account may contain
// "%2F": with chained calls its "%2" could be taken for a place marker.
QStringList UserConfig::LockFileCandidates() const
{
    return SettingsLockFiles(
        fileName(),
        QStringLiteral("%1_%2.ini.lock").arg(builtInApplicationName(), AccountFileName(UserConfigAccount)));
}

// The drafts lie next to the INI file under the same escaped account, so each account has its own.
// Only the path is built here; the file need not exist.
QString UserConfig::KeptDraftsFile() const
{
    return QFileInfo(fileName()).absolutePath() + QLatin1Char('/')
        + QStringLiteral("%1_%2.drafts.json")
              .arg(builtInApplicationName(), AccountFileName(UserConfigAccount));
}

void UserConfig::ClearStaleLockFiles(const QString& group, const QString& key)
{
    // Only a lock whose writer is gone is removed: a live writer keeps its own.
    RemoveStaleSettingsLocks(LockFileCandidates(), QStringLiteral("UserConfig::Save_ConfigVal"), group, key);
}

// ---- writing ----

void UserConfig::KeepPrivate()
{
    // Runs at the first save through this object and is skipped afterwards, which spares the later
    // saves the work. A new object from Create starts again, as it has another file.
    if (keptPrivate_)
        return;
    KeepSettingsPrivate(*this, true);
    keptPrivate_ = true;
}

// The body shared by the Save_ConfigVal overloads. An empty group or key is ignored without a
// message. The lock files are cleared and the file is made private before setValue, because
// QSettings may write at any time after it. setValue only records the change in memory; QSettings
// writes it later from the event loop, or at the latest when the object is destroyed.
#define ZENTRO_USERCONFIG_SAVE(TYPE)                                                                         \
    void UserConfig::Save_ConfigVal(const QString& group, const QString& key, TYPE value)                    \
    {                                                                                                        \
        if (group.isEmpty() || key.isEmpty())                                                                \
            return;                                                                                          \
        ClearStaleLockFiles(group, key);                                                                     \
        KeepPrivate();                                                                                       \
        beginGroup(group);                                                                                   \
        setValue(key, QVariant::fromValue(value));                                                           \
        endGroup();                                                                                          \
    }

// One overload for each type that is stored. A 64-bit integer matches none of them exactly, so
// such numbers are saved here as text, as cipher bytes or as items of a list.
ZENTRO_USERCONFIG_SAVE(int)
ZENTRO_USERCONFIG_SAVE(uint)
ZENTRO_USERCONFIG_SAVE(const QVariantList&)
ZENTRO_USERCONFIG_SAVE(const QByteArray&)
ZENTRO_USERCONFIG_SAVE(const QColor&)
ZENTRO_USERCONFIG_SAVE(const QString&)
ZENTRO_USERCONFIG_SAVE(bool)

#undef ZENTRO_USERCONFIG_SAVE

// ---- reading ----

void UserConfig::Load_ConfigVal(const QString& group, const QString& key, int& value)
{
    // The Load_ConfigVal overloads share one rule: a missing key leaves the caller's variable
    // untouched, so a default put there beforehand survives. contains() and value() look inside
    // the open group, and endGroup has to follow on every path, or later keys would be looked up
    // below a nested group.
    beginGroup(group);
    if (contains(key))
        value = SettingsInt(QSettings::value(key));
    endGroup();
}

void UserConfig::Load_ConfigVal(const QString& group, const QString& key, uint& value)
{
    beginGroup(group);
    // A number that is negative or too large replaces the caller's value with 0; only a missing
    // key keeps it.
    if (contains(key))
        value = uintValue(QSettings::value(key));
    endGroup();
}

void UserConfig::Load_ConfigVal(const QString& group, const QString& key, QVariantList& value)
{
    beginGroup(group);
    // A present key replaces the caller's whole list, even when what it holds converts to an empty
    // one.
    if (contains(key))
        value = listValue(QSettings::value(key));
    endGroup();
}

void UserConfig::Load_ConfigVal(const QString& group, const QString& key, QByteArray& value)
{
    beginGroup(group);
    if (contains(key))
        value = SettingsBytes(QSettings::value(key));
    endGroup();
}

void UserConfig::Load_ConfigVal(const QString& group, const QString& key, QString& value)
{
    beginGroup(group);
    if (contains(key))
        value = SettingsText(QSettings::value(key));
    endGroup();
}

bool UserConfig::BoolValue(const QString& group, const QString& key, bool defaultValue)
{
    // The default serves only for a missing key; a stored false wins over a default of true. The
    // result is taken before endGroup, because contains() depends on the open group.
    beginGroup(group);
    const bool result = contains(key) ? SettingsBool(QSettings::value(key)) : defaultValue;
    endGroup();
    return result;
}

int UserConfig::IntValue(const QString& group, const QString& key, int defaultValue)
{
    // The default goes in as the start value and comes back unchanged if the key is missing.
    // Reading does not write it to the file, so a later change of the default reaches users who
    // never saved a choice.
    int value = defaultValue;
    Load_ConfigVal(group, key, value);
    return value;
}

QString UserConfig::TextValue(const QString& group, const QString& key, const QString& defaultValue)
{
    QString value = defaultValue;
    Load_ConfigVal(group, key, value);
    return value;
}

QByteArray UserConfig::BytesValue(const QString& group, const QString& key)
{
    // Empty both for a missing key and for a stored empty value.
    QByteArray value;
    Load_ConfigVal(group, key, value);
    return value;
}

QColor UserConfig::ColorValue(const QString& group, const QString& key, const QColor& defaultValue)
{
    beginGroup(group);
    QColor result = defaultValue;
    if (contains(key)) {
        const QVariant value = QSettings::value(key);
        // The kind is checked before value<QColor>() is called, because that call makes the copy
        // which must not happen for a damaged colour. A value that fails gives an invalid QColor,
        // not the default, so callers that paint with the result may want to test isValid().
        result = value.canConvert<QColor>() && knownColourKind(value) ? value.value<QColor>() : QColor();
    }
    endGroup();
    return result;
}

QVariantList UserConfig::ListValue(const QString& group, const QString& key)
{
    QVariantList value;
    Load_ConfigVal(group, key, value);
    return value;
}

QSize UserConfig::SizeValue(const QString& group, const QString& key)
{
    const QVariantList list = ListValue(group, key);
    // A size is a list of exactly two items, width then height. With any other count, a missing
    // key included, the result is an invalid QSize of -1 x -1, which isValid() tells from a stored
    // size.
    if (list.size() != 2)
        return QSize();
    return QSize(SettingsInt(list.at(0)), SettingsInt(list.at(1)));
}

void UserConfig::SaveSize(const QString& key, const QSize& size)
{
    Save_ConfigVal(kMain, key, QVariantList { size.width(), size.height() });
}

// ---- main window and header ----

quint64 UserConfig::GetCurrentTeam()
{
    // Undoes SetCurrentTeam from the outside in: hex, then Base64, then the cipher, then the
    // decimal text. A missing value and one that does not decode to a number both give 0, so
    // callers cannot tell the two apart.
    const QByteArray stored = BytesValue(kMain, QStringLiteral("CurrentTeam"));
    if (stored.isEmpty())
        return 0;
    const QByteArray cipher = QByteArray::fromBase64(QByteArray::fromHex(stored));
    const QByteArray plain = CryptoHelper().DecryptWithBuiltInKey(cipher, 3);
    bool ok = false;
    const quint64 team = QString::fromUtf8(plain).toULongLong(&ok);
    return ok ? team : 0;
}

void UserConfig::SetCurrentTeam(quint64 team)
{
    // Team 42 becomes the text "42", which is encrypted, put into Base64 and then into hex digits.
    // The order of the steps and the second argument have to match GetCurrentTeam, or a stored
    // team reads as 0.
    const QByteArray cipher = CryptoHelper().EncryptWithBuiltInKey(QString::number(team).toUtf8(), 3);
    Save_ConfigVal(kMain, QStringLiteral("CurrentTeam"), cipher.toBase64().toHex());
}

QPoint UserConfig::GetMainWndPos()
{
    // Stored as x, then y. Unlike the sizes, a missing or malformed position gives the valid point
    // (0, 0), so it cannot be told from a window saved at the origin.
    const QVariantList list = ListValue(kMain, QStringLiteral("MainWndPos"));
    if (list.size() != 2)
        return QPoint(0, 0);
    return QPoint(SettingsInt(list.at(0)), SettingsInt(list.at(1)));
}

void UserConfig::SetMainWndPos(const QPoint& pos)
{
    Save_ConfigVal(kMain, QStringLiteral("MainWndPos"), QVariantList { pos.x(), pos.y() });
}

QSize UserConfig::GetMainWndDefaultModeSize()
{
    return SizeValue(kMain, QStringLiteral("MainWndDefaultModeSize"));
}

void UserConfig::SetMainWndDefaultModeSize(const QSize& size)
{
    SaveSize(QStringLiteral("MainWndDefaultModeSize"), size);
}

QSize UserConfig::GetMainWndMiniModeSize()
{
    return SizeValue(kMain, QStringLiteral("MainWndMiniModeSize"));
}

void UserConfig::SetMainWndMiniModeSize(const QSize& size)
{
    SaveSize(QStringLiteral("MainWndMiniModeSize"), size);
}

QByteArray UserConfig::GetMainWndState()
{
    return BytesValue(kMain, QStringLiteral("MainWndState"));
}

void UserConfig::SetMainWndState(const QByteArray& state)
{
    Save_ConfigVal(kMain, QStringLiteral("MainWndState"), state);
}

QList<int> UserConfig::GetMainWndSplitSizes()
{
    // One number for each stored item, in the stored order; an empty result means that nothing was
    // saved.
    QList<int> sizes;
    for (const QVariant& item : ListValue(kMain, QStringLiteral("MainWndSplitSizes")))
        sizes << SettingsInt(item);
    return sizes;
}

void UserConfig::SetMainWndSplitSizes(const QList<int>& sizes)
{
    QVariantList list;
    for (const int size : sizes)
        list << size;
    Save_ConfigVal(kMain, QStringLiteral("MainWndSplitSizes"), list);
}

bool UserConfig::GetMinimode()
{
    return BoolValue(kMain, QStringLiteral("Minimode"), false);
}

void UserConfig::SetMinimode(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("Minimode"), on);
}

int UserConfig::GetMinimodePage()
{
    // Pages run from 0 to 3, and 3 also stands in for a missing or out-of-range value: a stored 7
    // reads as 3. The setter stores what it is given, so the range is kept here.
    const int page = IntValue(kMain, QStringLiteral("MinimodePage"), 3);
    return (page < 0 || page > 3) ? 3 : page;
}

void UserConfig::SetMinimodePage(int page)
{
    Save_ConfigVal(kMain, QStringLiteral("MinimodePage"), page);
}

QColor UserConfig::GetMainThemeColor()
{
    const int code = editionCode();
    // The default depends on the edition: codes 1, 4, 5, 6 and 8 start with the dark blue-grey,
    // the others, and a run without an AppConfig, with the bright blue. Once the user has saved a
    // colour, the edition no longer matters.
    const bool dark = code == 1 || code == 4 || code == 5 || code == 6 || code == 8;
    return ColorValue(kMain, QStringLiteral("MainThemeColor"),
                      dark ? QColor(42, 46, 67) : QColor(0, 168, 255));
}

void UserConfig::SetMainThemeColor(const QColor& colour)
{
    Save_ConfigVal(kMain, QStringLiteral("MainThemeColor"), colour);
}

bool UserConfig::GetShowCoachMark()
{
    return BoolValue(kMain, QStringLiteral("ShowCoachMark"), false);
}

void UserConfig::SetShowCoachMark(bool shown)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowCoachMark"), shown);
}

// The value is a block of bytes returned as stored, not a width and height like the other sizes,
// so SizeValue cannot read it.
QByteArray UserConfig::GetNoticeDlgSize()
{
    return BytesValue(kMain, QStringLiteral("NoticeDlgSize"));
}

void UserConfig::SetNoticeDlgSize(const QByteArray& geometry)
{
    Save_ConfigVal(kMain, QStringLiteral("NoticeDlgSize"), geometry);
}

QString UserConfig::GetNoticeCheckedTime()
{
    return TextValue(kMain, QStringLiteral("NoticeCheckedTime"), QString());
}

void UserConfig::SetNoticeCheckedTime(const QString& time)
{
    Save_ConfigVal(kMain, QStringLiteral("NoticeCheckedTime"), time);
}

QString UserConfig::GetSunsetCheckedTime()
{
    return TextValue(kMain, QStringLiteral("SunsetCheckedTime"), QString());
}

void UserConfig::SetSunsetCheckedTime(const QString& time)
{
    Save_ConfigVal(kMain, QStringLiteral("SunsetCheckedTime"), time);
}

int UserConfig::GetAutoLockTime()
{
    // The AppConfig supplies the default, and 0 serves when there is none. A time the user has
    // saved wins, even a 0.
    AppConfig* config = AppConfig::instance();
    return IntValue(kMain, QStringLiteral("AutoLockTime"), config ? config->defaultAutoLockTime : 0);
}

void UserConfig::SetAutoLockTime(int minutes)
{
    Save_ConfigVal(kMain, QStringLiteral("AutoLockTime"), minutes);
}

int UserConfig::GetSystemIdleCheckMin()
{
    // Here 0 means "not set" and reads as 3, whether the key is missing or holds a 0. Saving 0
    // therefore brings back the 3 minutes and does not turn the check off.
    const int minutes = IntValue(kMain, QStringLiteral("SystemIdleCheckMin"), 0);
    return minutes == 0 ? 3 : minutes;
}

void UserConfig::SetSystemIdleCheckMin(int minutes)
{
    Save_ConfigVal(kMain, QStringLiteral("SystemIdleCheckMin"), minutes);
}

bool UserConfig::GetEnableQuickMain()
{
    return BoolValue(kMain, QStringLiteral("EnableQuickMain"), false);
}

void UserConfig::SetEnableQuickMain(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("EnableQuickMain"), on);
}

bool UserConfig::GetEnableQuickChat()
{
    // Three levels in order: the user's saved choice, the AppConfig's setting, then true.
    AppConfig* config = AppConfig::instance();
    return BoolValue(kMain, QStringLiteral("EnableQuickChat"), config ? config->enableQuickChat : true);
}

void UserConfig::SetEnableQuickChat(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("EnableQuickChat"), on);
}

// ---- notifications ----

bool UserConfig::GetArimiSoundOn()
{
    return BoolValue(kMain, QStringLiteral("ArimiSoundOn"), true);
}

void UserConfig::SetArimiSoundOn(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ArimiSoundOn"), on);
}

bool UserConfig::GetMessageSoundOn()
{
    return BoolValue(kMain, QStringLiteral("MessageSoundOn"), true);
}

void UserConfig::SetMessageSoundOn(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("MessageSoundOn"), on);
}

// Style 1 is used until one is saved; a stored number is returned without a range check.
int UserConfig::GetPushAnimation()
{
    return IntValue(kMain, QStringLiteral("PushAnimation"), 1);
}

void UserConfig::SetPushAnimation(int style)
{
    Save_ConfigVal(kMain, QStringLiteral("PushAnimation"), style);
}

bool UserConfig::GetPushChattingContents()
{
    return BoolValue(kMain, QStringLiteral("PushChattingContents"), true);
}

void UserConfig::SetPushChattingContents(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("PushChattingContents"), on);
}

bool UserConfig::GetPushFeedContents()
{
    return BoolValue(kMain, QStringLiteral("PushFeedContents"), true);
}

void UserConfig::SetPushFeedContents(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("PushFeedContents"), on);
}

bool UserConfig::GetPushNoteContents()
{
    return BoolValue(kMain, QStringLiteral("PushNoteContents"), true);
}

void UserConfig::SetPushNoteContents(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("PushNoteContents"), on);
}

bool UserConfig::GetPushScheduleContents()
{
    return BoolValue(kMain, QStringLiteral("PushScheduleContents"), true);
}

void UserConfig::SetPushScheduleContents(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("PushScheduleContents"), on);
}

bool UserConfig::GetPushTodoContents()
{
    return BoolValue(kMain, QStringLiteral("PushTodoContents"), true);
}

void UserConfig::SetPushTodoContents(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("PushTodoContents"), on);
}

bool UserConfig::GetArimiAutoHideAlarm()
{
    return BoolValue(kMain, QStringLiteral("ArimiAutoHideAlarm"), false);
}

void UserConfig::SetArimiAutoHideAlarm(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ArimiAutoHideAlarm"), on);
}

QByteArray UserConfig::GetArimiGeometry()
{
    return BytesValue(kMain, QStringLiteral("ArimiGeometry"));
}

void UserConfig::SetArimiGeometry(const QByteArray& geometry)
{
    Save_ConfigVal(kMain, QStringLiteral("ArimiGeometry"), geometry);
}

QList<quint64> UserConfig::GetArimiInactiveCategoryAlarm()
{
    // An item that is no id becomes 0 and is not dropped, so the result has as many entries as the
    // stored list: "12" and "x" give 12 and 0.
    QList<quint64> ids;
    for (const QVariant& item : ListValue(kMain, QStringLiteral("ArimiInactiveCategoryAlarm")))
        ids << idValue(item);
    return ids;
}

void UserConfig::SetArimiInactiveCategoryAlarm(const QList<quint64>& categories)
{
    QVariantList list;
    // The ids go in as unsigned 64-bit values, so large ones are not cut or made negative; idValue
    // reads them back from their text.
    for (const quint64 id : categories)
        list << QVariant::fromValue<qulonglong>(id);
    Save_ConfigVal(kMain, QStringLiteral("ArimiInactiveCategoryAlarm"), list);
}

// ---- chat and organisation ----

int UserConfig::GetChatNewlineType()
{
    return IntValue(kMain, QStringLiteral("ChatNewlineType"), 0);
}

void UserConfig::SetChatNewlineType(int type)
{
    Save_ConfigVal(kMain, QStringLiteral("ChatNewlineType"), type);
}

QByteArray UserConfig::GetChattingDlgGeometry()
{
    return BytesValue(kMain, QStringLiteral("ChattingDlgGeometry"));
}

void UserConfig::SetChattingDlgGeometry(const QByteArray& geometry)
{
    // Every chat window saves its geometry as it closes, most often the one
    // already stored: the file is written again only for a change.
    if (geometry == GetChattingDlgGeometry())
        return;
    Save_ConfigVal(kMain, QStringLiteral("ChattingDlgGeometry"), geometry);
}

bool UserConfig::GetShowExitRoom()
{
    return BoolValue(kMain, QStringLiteral("ShowExitRoom"), true);
}

void UserConfig::SetShowExitRoom(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowExitRoom"), on);
}

bool UserConfig::GetTrayNoticeShown()
{
    return BoolValue(kMain, QStringLiteral("TrayNoticeShown"), false);
}

void UserConfig::SetTrayNoticeShown(bool shown)
{
    Save_ConfigVal(kMain, QStringLiteral("TrayNoticeShown"), shown);
}

int UserConfig::GetDepTreeItemBehavior()
{
    // The range 0 to 3 is checked here as well as in the setter, because the file can hold a
    // number the setter did not write. Out of range reads as 0, the same as a missing key.
    const int behavior = IntValue(kMain, QStringLiteral("DepTreeItemBehavior"), 0);
    return (behavior < 0 || behavior > 3) ? 0 : behavior;
}

void UserConfig::SetDepTreeItemBehavior(int behavior)
{
    // An out-of-range value is ignored without a message, and the one stored before stays in
    // force.
    if (behavior < 0 || behavior > 3)
        return;
    Save_ConfigVal(kMain, QStringLiteral("DepTreeItemBehavior"), behavior);
}

bool UserConfig::GetOrgSuggestChatting()
{
    return BoolValue(kMain, QStringLiteral("OrgSuggestChatting"), false);
}

void UserConfig::SetOrgSuggestChatting(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("OrgSuggestChatting"), on);
}

bool UserConfig::GetUserFavorites()
{
    return BoolValue(kMain, QStringLiteral("UserFavorites"), true);
}

void UserConfig::SetUserFavorites(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("UserFavorites"), on);
}

bool UserConfig::GetShowJobTitleDepartmentTree()
{
    return BoolValue(kMain, QStringLiteral("ShowJobTitleDepartmentTree"), true);
}

void UserConfig::SetShowJobTitleDepartmentTree(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowJobTitleDepartmentTree"), on);
}

bool UserConfig::GetShowJobPositionDepartmentTree()
{
    // The AppConfig decides whether positions show until the user makes a choice of their own;
    // without an AppConfig they do.
    AppConfig* config = AppConfig::instance();
    return BoolValue(kMain, QStringLiteral("ShowJobPositionDepartmentTree"),
                     config ? config->showJobPositionInTree : true);
}

void UserConfig::SetShowJobPositionDepartmentTree(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowJobPositionDepartmentTree"), on);
}

bool UserConfig::GetShowDutyDepartmentTree()
{
    // Follows the same order as the position setting, but the last fallback is false, so duties
    // stay hidden without an AppConfig.
    AppConfig* config = AppConfig::instance();
    return BoolValue(kMain, QStringLiteral("ShowDutyDepartmentTree"),
                     config ? config->showDutyInTree : false);
}

void UserConfig::SetShowDutyDepartmentTree(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowDutyDepartmentTree"), on);
}

bool UserConfig::GetShowStatusMsgDepartmentTree()
{
    AppConfig* config = AppConfig::instance();
    return BoolValue(kMain, QStringLiteral("ShowStatusMsgDepartmentTree"),
                     config ? config->showStatusMsgInTree : true);
}

void UserConfig::SetShowStatusMsgDepartmentTree(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowStatusMsgDepartmentTree"), on);
}

// ---- files and downloads ----

bool UserConfig::GetDownPathRouting()
{
    // True, which is also the default, means the user is asked for a folder at each download.
    return BoolValue(kMain, QStringLiteral("DownPathRouting"), true);
}

void UserConfig::SetDownPathRouting(bool askEachTime)
{
    Save_ConfigVal(kMain, QStringLiteral("DownPathRouting"), askEachTime);
}

QString UserConfig::GetDownPathTarget()
{
    // An empty text counts as no folder, so saving an empty one brings back the default. The
    // default is worked out at each call and not stored, so it follows a later change of the
    // default folder.
    const QString folder = TextValue(kMain, QStringLiteral("DownPathTarget"), QString());
    return folder.isEmpty() ? DefaultDownloadPath() : folder;
}

void UserConfig::SetDownPathTarget(const QString& folder)
{
    Save_ConfigVal(kMain, QStringLiteral("DownPathTarget"), folder);
}

bool UserConfig::GetDownFolderOpen()
{
    return BoolValue(kMain, QStringLiteral("DownFolderOpen"), false);
}

void UserConfig::SetDownFolderOpen(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("DownFolderOpen"), on);
}

bool UserConfig::GetCloseDownWnd()
{
    return BoolValue(kMain, QStringLiteral("CloseDownWnd"), false);
}

void UserConfig::SetCloseDownWnd(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("CloseDownWnd"), on);
}

bool UserConfig::GetP2PAutoAccept()
{
    return BoolValue(kMain, QStringLiteral("P2PAutoAccept"), false);
}

void UserConfig::SetP2PAutoAccept(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("P2PAutoAccept"), on);
}

QString UserConfig::GetDovraPathTarget(const QString& defaultFolder)
{
    // Works like GetDownPathTarget, except that the caller supplies the folder used when none, or
    // an empty one, is stored.
    const QString folder = TextValue(kMain, QStringLiteral("DovraPathTarget"), QString());
    return folder.isEmpty() ? defaultFolder : folder;
}

void UserConfig::SetDovraPathTarget(const QString& folder)
{
    Save_ConfigVal(kMain, QStringLiteral("DovraPathTarget"), folder);
}

// ---- storage view ----

bool UserConfig::GetFileViewListMode()
{
    return BoolValue(kMain, QStringLiteral("FileViewListMode"), true);
}

void UserConfig::SetFileViewListMode(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("FileViewListMode"), on);
}

QString UserConfig::GetFileViewFilterFileType()
{
    return TextValue(kMain, QStringLiteral("FileViewFilterFileType"), QString());
}

void UserConfig::SetFileViewFilterFileType(const QString& type)
{
    Save_ConfigVal(kMain, QStringLiteral("FileViewFilterFileType"), type);
}

int UserConfig::GetFileViewFilterOrderType(int defaultValue)
{
    // The caller brings the default, so two callers that pass different ones see different results
    // until a value is saved.
    return IntValue(kMain, QStringLiteral("FileViewFilterOrderType"), defaultValue);
}

void UserConfig::SetFileViewFilterOrderType(int type)
{
    Save_ConfigVal(kMain, QStringLiteral("FileViewFilterOrderType"), type);
}

int UserConfig::GetFileViewAscentType(int defaultValue)
{
    return IntValue(kMain, QStringLiteral("FileViewAscentType"), defaultValue);
}

void UserConfig::SetFileViewAscentType(int type)
{
    Save_ConfigVal(kMain, QStringLiteral("FileViewAscentType"), type);
}

bool UserConfig::GetFileViewFilterOwner(bool defaultValue)
{
    // A saved choice wins over the caller's default, even when it is false.
    return BoolValue(kMain, QStringLiteral("FileViewFilterOwner"), defaultValue);
}

void UserConfig::SetFileViewFilterOwner(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("FileViewFilterOwner"), on);
}

// ---- feeds ----

bool UserConfig::GetGroupFeedMini()
{
    return BoolValue(kMain, QStringLiteral("GroupFeedMini"), false);
}

void UserConfig::SetGroupFeedMini(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("GroupFeedMini"), on);
}

int UserConfig::GetGroupFeedListTab()
{
    return IntValue(kMain, QStringLiteral("GroupFeedListTab"), 0);
}

void UserConfig::SetGroupFeedListTab(int tab)
{
    Save_ConfigVal(kMain, QStringLiteral("GroupFeedListTab"), tab);
}

QString UserConfig::GetFovoritesCollapsedTags()
{
    // The key has to be spelled exactly as in the setter and in existing files; with any other
    // spelling the saved tags would not be found.
    return TextValue(kMain, QStringLiteral("FovoritesCollapsedTags"), QString());
}

void UserConfig::SetFovoritesCollapsedTags(const QString& tags)
{
    Save_ConfigVal(kMain, QStringLiteral("FovoritesCollapsedTags"), tags);
}

bool UserConfig::GetHideNoNotiGroupsOnNewsFeed()
{
    return BoolValue(kMain, QStringLiteral("HideNoNotiGroupsOnNewsFeed"), false);
}

void UserConfig::SetHideNoNotiGroupsOnNewsFeed(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("HideNoNotiGroupsOnNewsFeed"), on);
}

bool UserConfig::GetShowFeedBookmarkNotice()
{
    return BoolValue(kMain, QStringLiteral("ShowFeedBookmarkNotice"), true);
}

void UserConfig::SetShowFeedBookmarkNotice(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowFeedBookmarkNotice"), on);
}

bool UserConfig::GetShowFeedUnBookmarkNotice()
{
    return BoolValue(kMain, QStringLiteral("ShowFeedUnBookmarkNotice"), true);
}

void UserConfig::SetShowFeedUnBookmarkNotice(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowFeedUnBookmarkNotice"), on);
}

// ---- schedules, to-dos and images ----

bool UserConfig::GetShowTodoInSchedule()
{
    // On until the user turns it off, since a missing key reads as true.
    return BoolValue(kMain, QStringLiteral("ShowTodoInSchedule"), true);
}

void UserConfig::SetShowTodoInSchedule(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ShowTodoInSchedule"), on);
}

int UserConfig::GetTodoBoxFilterSortType(int defaultValue)
{
    // The stored number is returned as it is, without a range check, so the caller has to cope
    // with a value it does not know.
    return IntValue(kMain, QStringLiteral("TodoBoxFilterSortType"), defaultValue);
}

void UserConfig::SetTodoBoxFilterSortType(int type)
{
    Save_ConfigVal(kMain, QStringLiteral("TodoBoxFilterSortType"), type);
}

int UserConfig::GetTodoBoxOrderType(int defaultValue)
{
    return IntValue(kMain, QStringLiteral("TodoBoxOrderType"), defaultValue);
}

void UserConfig::SetTodoBoxOrderType(int type)
{
    Save_ConfigVal(kMain, QStringLiteral("TodoBoxOrderType"), type);
}

bool UserConfig::GetImageViewShowToolBox()
{
    return BoolValue(kMain, QStringLiteral("ImageViewShowToolBox"), true);
}

void UserConfig::SetImageViewShowToolBox(bool on)
{
    Save_ConfigVal(kMain, QStringLiteral("ImageViewShowToolBox"), on);
}

QColor UserConfig::GetPreviewPaintColor()
{
    // Red applies only while nothing is saved; a stored value that is no colour comes back as an
    // invalid QColor.
    return ColorValue(kMain, QStringLiteral("PreviewPaintColor"), QColor(Qt::red));
}

void UserConfig::SetPreviewPaintColor(const QColor& colour)
{
    Save_ConfigVal(kMain, QStringLiteral("PreviewPaintColor"), colour);
}

int UserConfig::GetPreviewPaintShape()
{
    return IntValue(kMain, QStringLiteral("PreviewPaintShape"), 1);
}

void UserConfig::SetPreviewPaintShape(int shape)
{
    Save_ConfigVal(kMain, QStringLiteral("PreviewPaintShape"), shape);
}

// ---- edition-only keys ----

int UserConfig::GetUseOnlyArimi()
{
    // Three results: 1 or 0 for a saved choice, and -1 when edition 4 has none yet. Other editions
    // get 0 without a look at the file, even if it holds the key.
    if (editionCode() != 4)
        return 0;
    beginGroup(kMain);
    // BoolValue cannot serve here, because it has no way to report a missing key; the -1 survives
    // only if contains() finds nothing.
    int result = -1;
    if (contains(QStringLiteral("UseOnlyArimi")))
        result = SettingsBool(QSettings::value(QStringLiteral("UseOnlyArimi"))) ? 1 : 0;
    endGroup();
    return result;
}

void UserConfig::SetUseOnlyArimi(bool onlyNotifications)
{
    Save_ConfigVal(kMain, QStringLiteral("UseOnlyArimi"), onlyNotifications);
}

// The notice's dates are seconds since 1970 in 64 bits (32 wrap in 2106),
// kept as the text of the number, which is how the 32-bit values were
// written; anything else, or a negative number, reads as 0.
qint64 UserConfig::LoadSeconds(const QString& key)
{
    // With the key missing, the text stays empty, the conversion fails and the result is 0.
    // "1700000000" gives that number, and "-5" gives 0.
    QString text;
    Load_ConfigVal(kMain, key, text);
    bool ok = false;
    const qint64 seconds = text.trimmed().toLongLong(&ok);
    return ok && seconds >= 0 ? seconds : 0;
}

qint64 UserConfig::GetPopupNoticeSkipDate()
{
    return LoadSeconds(QStringLiteral("PopupNoticeSkipDate"));
}

void UserConfig::SetPopupNoticeSkipDate(qint64 seconds)
{
    // Saved as decimal text because LoadSeconds parses text. A negative number is written as given
    // but reads back as 0.
    Save_ConfigVal(kMain, QStringLiteral("PopupNoticeSkipDate"), QString::number(seconds));
}

qint64 UserConfig::GetPopupNoticeUpdateDate()
{
    return LoadSeconds(QStringLiteral("PopupNoticeUpdateDate"));
}

void UserConfig::SetPopupNoticeUpdateDate(qint64 seconds)
{
    Save_ConfigVal(kMain, QStringLiteral("PopupNoticeUpdateDate"), QString::number(seconds));
}

// ---- group "Information" ----

bool UserConfig::GetFirstFileDownload()
{
    // True until false is saved, so a new account starts out as not having downloaded a file. This
    // key and the folder below it live in the second group, not with the other preferences.
    return BoolValue(kInformation, QStringLiteral("FirstFileDownload"), true);
}

void UserConfig::SetFirstFileDownload(bool first)
{
    Save_ConfigVal(kInformation, QStringLiteral("FirstFileDownload"), first);
}

QString UserConfig::GetLastOpenDirPath()
{
    // Empty when no folder has been saved; unlike the download folder, no default is put in its
    // place, so the caller chooses one.
    return TextValue(kInformation, QStringLiteral("LastOpenDirPath"), QString());
}

void UserConfig::SetLastOpenDirPath(const QString& folder)
{
    Save_ConfigVal(kInformation, QStringLiteral("LastOpenDirPath"), folder);
}
