/*
 * Tests the per-account settings store through its getters, its setters and the INI file it leaves
 * on disk. Before each test and each data row, init() deletes the current store and its folder and
 * opens a new one for the default account, so every row begins with no file. A table maps each key
 * name to a getter and setter working on QVariant, which lets one test body serve many rows. To
 * see what is really stored, tests read the file through a second QSettings object or as bytes; to
 * see how damaged input reads, they delete the store, write the file and open it again. The
 * store's defaults also depend on the shared AppConfig object, which tests change while a store is
 * open.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/CryptoHelper.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <functional>
#include <sys/stat.h>

namespace {

// One key's getter and setter with the value type erased to QVariant. A default-made Accessor
// holds two empty functions, which is how keys() notices a name the table lacks.
struct Accessor
{
    std::function<QVariant(UserConfig&)> get;
    std::function<void(UserConfig&, const QVariant&)> set;
};

// Turns the list into a QVariantList of int items, the same form the getter side of the table
// produces, so that QCOMPARE compares like with like.
QVariant ints(const QList<int>& list)
{
    QVariantList out;
    for (const int i : list)
        out << i;
    return out;
}

// As ints(), but the items are unsigned 64-bit, so an id such as 18446744073709551615 keeps its
// full value.
QVariant ids(const QList<quint64>& list)
{
    QVariantList out;
    for (const quint64 id : list)
        out << QVariant::fromValue<qulonglong>(id);
    return out;
}

// Builds the table entry from the bare name: Minimode becomes the map key "Minimode" and calls to
// GetMinimode() and SetMinimode(v.toBool()). The same name is looked up in the INI file by keys(),
// so it has to match the stored key letter for letter, odd spellings included.
#define PLAIN_KEY(name, type, convert)                                                                       \
    m[#name] = { [](UserConfig& c) { return QVariant::fromValue(c.Get##name()); },                           \
                 [](UserConfig& c, const QVariant& v) { c.Set##name(v.convert()); } }
// For getters that take the default from their caller. The fallback given here is what the getter
// returns on a missing value, so it must agree with the "absent" column in keys_data().
#define CALLER_KEY(name, type, convert, fallback)                                                            \
    m[#name] = { [](UserConfig& c) { return QVariant::fromValue(c.Get##name(fallback)); },                   \
                 [](UserConfig& c, const QVariant& v) { c.Set##name(v.convert()); } }

// Built once, on the first call, and shared by the tests after that. A name entered twice would
// overwrite the earlier entry and lower the count that everyKeyIsCovered() checks.
const QMap<QString, Accessor>& accessors()
{
    static const QMap<QString, Accessor> table = [] {
        QMap<QString, Accessor> m;
        m["CurrentTeam"]
            = { [](UserConfig& c) { return QVariant::fromValue<qulonglong>(c.GetCurrentTeam()); },
                [](UserConfig& c, const QVariant& v) { c.SetCurrentTeam(v.toULongLong()); } };
        PLAIN_KEY(MainWndPos, QPoint, toPoint);
        PLAIN_KEY(MainWndDefaultModeSize, QSize, toSize);
        PLAIN_KEY(MainWndMiniModeSize, QSize, toSize);
        PLAIN_KEY(MainWndState, QByteArray, toByteArray);
        // List getters need hand-written entries: the items are converted one by one, both to the
        // QVariantList used for comparing and back to the typed list the setter takes.
        m["MainWndSplitSizes"] = { [](UserConfig& c) { return ints(c.GetMainWndSplitSizes()); },
                                   [](UserConfig& c, const QVariant& v) {
                                       QList<int> sizes;
                                       for (const QVariant& i : v.toList())
                                           sizes << i.toInt();
                                       c.SetMainWndSplitSizes(sizes);
                                   } };
        PLAIN_KEY(Minimode, bool, toBool);
        PLAIN_KEY(MinimodePage, int, toInt);
        m["MainThemeColor"]
            = { [](UserConfig& c) { return QVariant(c.GetMainThemeColor()); },
                [](UserConfig& c, const QVariant& v) { c.SetMainThemeColor(v.value<QColor>()); } };
        PLAIN_KEY(ShowCoachMark, bool, toBool);
        PLAIN_KEY(NoticeDlgSize, QByteArray, toByteArray);
        PLAIN_KEY(NoticeCheckedTime, QString, toString);
        PLAIN_KEY(SunsetCheckedTime, QString, toString);
        PLAIN_KEY(AutoLockTime, int, toInt);
        PLAIN_KEY(SystemIdleCheckMin, int, toInt);
        PLAIN_KEY(EnableQuickMain, bool, toBool);
        PLAIN_KEY(EnableQuickChat, bool, toBool);
        PLAIN_KEY(ArimiSoundOn, bool, toBool);
        PLAIN_KEY(MessageSoundOn, bool, toBool);
        PLAIN_KEY(PushAnimation, int, toInt);
        PLAIN_KEY(PushChattingContents, bool, toBool);
        PLAIN_KEY(PushFeedContents, bool, toBool);
        PLAIN_KEY(PushNoteContents, bool, toBool);
        PLAIN_KEY(PushScheduleContents, bool, toBool);
        PLAIN_KEY(PushTodoContents, bool, toBool);
        PLAIN_KEY(ArimiAutoHideAlarm, bool, toBool);
        PLAIN_KEY(ArimiGeometry, QByteArray, toByteArray);
        m["ArimiInactiveCategoryAlarm"]
            = { [](UserConfig& c) { return ids(c.GetArimiInactiveCategoryAlarm()); },
                [](UserConfig& c, const QVariant& v) {
                    QList<quint64> list;
                    for (const QVariant& i : v.toList())
                        list << i.toULongLong();
                    c.SetArimiInactiveCategoryAlarm(list);
                } };
        PLAIN_KEY(ChatNewlineType, int, toInt);
        PLAIN_KEY(ChattingDlgGeometry, QByteArray, toByteArray);
        PLAIN_KEY(ShowExitRoom, bool, toBool);
        PLAIN_KEY(DepTreeItemBehavior, int, toInt);
        PLAIN_KEY(OrgSuggestChatting, bool, toBool);
        PLAIN_KEY(UserFavorites, bool, toBool);
        PLAIN_KEY(ShowJobTitleDepartmentTree, bool, toBool);
        PLAIN_KEY(ShowJobPositionDepartmentTree, bool, toBool);
        PLAIN_KEY(ShowDutyDepartmentTree, bool, toBool);
        PLAIN_KEY(ShowStatusMsgDepartmentTree, bool, toBool);
        PLAIN_KEY(DownPathRouting, bool, toBool);
        PLAIN_KEY(DownPathTarget, QString, toString);
        PLAIN_KEY(DownFolderOpen, bool, toBool);
        PLAIN_KEY(CloseDownWnd, bool, toBool);
        PLAIN_KEY(P2PAutoAccept, bool, toBool);
        CALLER_KEY(DovraPathTarget, QString, toString, QStringLiteral("C:/Dovra"));
        PLAIN_KEY(FileViewListMode, bool, toBool);
        PLAIN_KEY(FileViewFilterFileType, QString, toString);
        CALLER_KEY(FileViewFilterOrderType, int, toInt, 2);
        CALLER_KEY(FileViewAscentType, int, toInt, 2);
        CALLER_KEY(FileViewFilterOwner, bool, toBool, false);
        PLAIN_KEY(GroupFeedMini, bool, toBool);
        PLAIN_KEY(GroupFeedListTab, int, toInt);
        PLAIN_KEY(FovoritesCollapsedTags, QString, toString);
        PLAIN_KEY(HideNoNotiGroupsOnNewsFeed, bool, toBool);
        PLAIN_KEY(ShowFeedBookmarkNotice, bool, toBool);
        PLAIN_KEY(ShowFeedUnBookmarkNotice, bool, toBool);
        PLAIN_KEY(ShowTodoInSchedule, bool, toBool);
        CALLER_KEY(TodoBoxFilterSortType, int, toInt, 2);
        CALLER_KEY(TodoBoxOrderType, int, toInt, 1);
        PLAIN_KEY(ImageViewShowToolBox, bool, toBool);
        m["PreviewPaintColor"]
            = { [](UserConfig& c) { return QVariant(c.GetPreviewPaintColor()); },
                [](UserConfig& c, const QVariant& v) { c.SetPreviewPaintColor(v.value<QColor>()); } };
        PLAIN_KEY(PreviewPaintShape, int, toInt);
        // The two sides differ in type: the setter takes a bool, while the getter gives an int,
        // because it can also answer -1 when nothing has been chosen (see editionDefaults()).
        PLAIN_KEY(UseOnlyArimi, int, toBool);
        PLAIN_KEY(PopupNoticeSkipDate, qint64, toLongLong);
        PLAIN_KEY(PopupNoticeUpdateDate, qint64, toLongLong);
        PLAIN_KEY(FirstFileDownload, bool, toBool);
        PLAIN_KEY(LastOpenDirPath, QString, toString);
        return m;
    }();
    return table;
}

// A file that cannot be opened gives the same empty array as an empty file, so a test that needs
// the file to exist has to check for that itself.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Gives the process id that a stale lock names. It runs a short command to its end and takes that
// id if QProcess still reports one; when QProcess reports 0, the fixed number 999999 is used.
qint64 deadPid()
{
    QProcess p;
    p.start("true", QStringList());
    p.waitForFinished();
    return p.processId() ? p.processId() : 999999;
}

// Writes a lock file by hand in the line order QLockFile uses: process id, application name, host
// name. The name and host are this program's own, so that the process id is what decides whether
// the owner still runs. The folder is created first, since init() may just have removed it.
void writeStaleLock(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(deadPid()) + "\nZentro_qel\n" + QSysInfo::machineHostName().toUtf8()
               + "\n");
}

} // namespace

// The signed-in account's settings file.
class TestUserConfig : public QObject
{
    Q_OBJECT
private:
    // Shared by the whole run and changed by tests to switch edition and defaults; init() puts
    // customType and defaultAutoLockTime back to 0.
    AppConfig* appConfig_ = nullptr;

    // A new store for the account, reading what the file holds.
    UserConfig* open(const QString& account = "kim.lee@example.com")
    {
        // The new store becomes the one instance() returns. Take what is needed from an earlier
        // store, such as its file name, before calling this again.
        UserConfig::Create(account, this);
        return UserConfig::instance();
    }
    // The raw value as the INI file holds it, read by a plain settings object.
    QVariant raw(const QString& group, const QString& key)
    {
        // QSettings holds changes in memory until a sync, so without this the second object could
        // read the file as it was before the last setter.
        UserConfig::instance()->sync();
        QSettings plain(UserConfig::instance()->fileName(), QSettings::IniFormat);
        return plain.value(group + "/" + key);
    }
    // Puts a value in the file without passing through a setter, so that a getter meets data the
    // setters might not write. It reopens the default account, so it suits tests that have not
    // switched to another one.
    void writeRaw(const QString& key, const QVariant& value, const QString& group = "MainConfig")
    {
        // The path has to be taken before the store is deleted, and the store has to be gone
        // before the file is changed behind it.
        const QString path = UserConfig::instance()->fileName();
        delete UserConfig::instance();
        {
            // The inner block matters: the destructor of this object writes the value to disk, and
            // that must happen before open() reads the file.
            QSettings plain(path, QSettings::IniFormat);
            plain.setValue(group + "/" + key, value);
        }
        open();
    }

private slots:
    void initTestCase()
    {
        appConfig_ = new AppConfig(this);
        // Both names are part of the path of the settings file, which fileName() expects under
        // Qelmoor/Zentro_qel; the application name also begins the file's own name.
        QCoreApplication::setApplicationName("Zentro_qel");
        QCoreApplication::setOrganizationName("Qelmoor");
        // The lock tests look for a message in the trace log, so tracing is set up before the
        // first of them runs.
        SetTraceLevel(3);
    }

    void init()
    {
        // The store goes before its folder because QSettings writes pending changes when
        // destroyed; in the other order the old file could come back. On the first run there is no
        // store, and deleting a null pointer does nothing.
        delete UserConfig::instance();
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Qelmoor")
            .removeRecursively();
        // Starts each test with no log, so that a "delete lock file" line found later comes from
        // that test.
        QFile::remove(TraceLogFilePath());
        appConfig_->customType = 0;
        appConfig_->defaultAutoLockTime = 0;
        open();
    }

    // A chat window closing with the stored geometry leaves the file as it
    // is; a new geometry is written.
    void chatGeometryWrittenOnlyWhenChanged()
    {
        UserConfig* config = UserConfig::instance();
        config->SetChattingDlgGeometry(QByteArray("first"));
        config->sync();
        const QString path = config->fileName();
        // With the file gone, a later write of any kind shows up as the file existing again;
        // comparing contents would not tell an equal rewrite from no write.
        QVERIFY(QFile::remove(path));

        config->SetChattingDlgGeometry(QByteArray("first"));
        config->sync();
        QVERIFY2(!QFileInfo::exists(path), "the same geometry wrote the file again");

        config->SetChattingDlgGeometry(QByteArray("second"));
        QCOMPARE(raw("MainConfig", "ChattingDlgGeometry").toByteArray(), QByteArray("second"));
    }

    // The account's file is this user's alone from its first write, in
    // folders only this user can reach.
    void accountFileIsPrivate()
    {
        UserConfig* config = UserConfig::instance();
        const QString path = config->fileName();
        // Opening a store creates no file. The modes checked below are therefore those given by
        // the first write, not left over from an earlier file.
        QVERIFY(!QFileInfo::exists(path));
        config->SetChattingDlgGeometry(QByteArray("geometry"));
        config->sync();
        QCOMPARE(config->status(), QSettings::NoError);
        // Returns the permission bits, with the set-id and sticky bits included, or -1 if stat
        // fails. A missing path thus fails the comparison instead of passing as some mode.
        const auto mode = [](const QString& p) {
            struct stat st;
            return ::stat(QFile::encodeName(p).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
        };
        QCOMPARE(mode(path), 0600);
        // The account file's own folder, then the folder above it. Both have to be closed to
        // others, since init() removed both and the store had to create them.
        QCOMPARE(mode(QFileInfo(path).absolutePath()), 0700);
        QCOMPARE(mode(QFileInfo(QFileInfo(path).absolutePath()).absolutePath()), 0700);
    }

    void noStoreBeforeSignIn()
    {
        // Deleting the store also clears what instance() returns, so code running before sign-in
        // sees null and not a dangling pointer. init() relies on this as well when it deletes and
        // reopens.
        delete UserConfig::instance();
        QVERIFY(UserConfig::instance() == nullptr);
    }

    void keys_data()
    {
        // "absent" is what the getter gives with no file, "value" is what gets stored. They differ
        // in each row but UseOnlyArimi, so a setter that did nothing would fail. A new key needs a
        // row here, an entry in accessors() and a higher count in everyKeyIsCovered().
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QVariant>("absent");
        QTest::addColumn<QVariant>("value");
        const QString main = "MainConfig";
        auto row = [&](const char* key, const QVariant& absent, const QVariant& value,
                       const QString& group = "MainConfig") {
            QTest::newRow(key) << QString(key) << group << absent << value;
        };
        // The largest unsigned 64-bit number, 2^64 - 1: a trip through a signed or narrower type
        // on the way to the file would change it.
        row("CurrentTeam", QVariant::fromValue<qulonglong>(0),
            QVariant::fromValue<qulonglong>(18446744073709551615ull));
        row("MainWndPos", QPoint(0, 0), QPoint(-40, 120));
        row("MainWndDefaultModeSize", QSize(-1, -1), QSize(1200, 650));
        row("MainWndMiniModeSize", QSize(-1, -1), QSize(320, 700));
        // The length is given because the data starts with a zero byte, at which a plain C string
        // would end. Zero and 0xff together check that binary data survives the text file.
        row("MainWndState", QByteArray(), QByteArray("\x00\xff state", 8));
        row("MainWndSplitSizes", QVariantList(), ints({ 250, 0, 731 }));
        row("Minimode", false, true);
        row("MinimodePage", 3, 1);
        row("MainThemeColor", QColor(0, 168, 255), QColor(42, 46, 67));
        row("ShowCoachMark", false, true);
        row("NoticeDlgSize", QByteArray(), QByteArray("geometry"));
        row("NoticeCheckedTime", QString(), QString("2024-05-01T10:20:30"));
        row("SunsetCheckedTime", QString(), QString("2024-05-02T10:20:30"));
        row("AutoLockTime", 0, 5);
        row("SystemIdleCheckMin", 3, 10);
        row("EnableQuickMain", false, true);
        row("EnableQuickChat", true, false);
        row("ArimiSoundOn", true, false);
        row("MessageSoundOn", true, false);
        row("PushAnimation", 1, 0);
        row("PushChattingContents", true, false);
        row("PushFeedContents", true, false);
        row("PushNoteContents", true, false);
        row("PushScheduleContents", true, false);
        row("PushTodoContents", true, false);
        row("ArimiAutoHideAlarm", false, true);
        row("ArimiGeometry", QByteArray(), QByteArray("arimi"));
        row("ArimiInactiveCategoryAlarm", QVariantList(), ids({ 7, 18446744073709551615ull }));
        row("ChatNewlineType", 0, 2);
        row("ChattingDlgGeometry", QByteArray(), QByteArray("chat"));
        row("ShowExitRoom", true, false);
        row("DepTreeItemBehavior", 0, 3);
        row("OrgSuggestChatting", false, true);
        row("UserFavorites", true, false);
        row("ShowJobTitleDepartmentTree", true, false);
        row("ShowJobPositionDepartmentTree", true, false);
        row("ShowDutyDepartmentTree", false, true);
        row("ShowStatusMsgDepartmentTree", true, false);
        row("DownPathRouting", true, false);
        // INI files separate list items with commas, so this path would come back as a list of two
        // if the comma were not protected when written.
        row("DownPathTarget", DefaultDownloadPath(), QString("/srv/downloads, with comma"));
        row("DownFolderOpen", false, true);
        row("CloseDownWnd", false, true);
        row("P2PAutoAccept", false, true);
        row("DovraPathTarget", QString("C:/Dovra"), QString("/srv/dovra"));
        row("FileViewListMode", true, false);
        row("FileViewFilterFileType", QString(), QString("image"));
        row("FileViewFilterOrderType", 2, 0);
        row("FileViewAscentType", 2, 1);
        row("FileViewFilterOwner", false, true);
        row("GroupFeedMini", false, true);
        row("GroupFeedListTab", 0, 2);
        row("FovoritesCollapsedTags", QString(), QString("A||B||#3"));
        row("HideNoNotiGroupsOnNewsFeed", false, true);
        row("ShowFeedBookmarkNotice", true, false);
        row("ShowFeedUnBookmarkNotice", true, false);
        row("ShowTodoInSchedule", true, false);
        row("TodoBoxFilterSortType", 2, 4);
        row("TodoBoxOrderType", 1, 3);
        row("ImageViewShowToolBox", true, false);
        row("PreviewPaintColor", QColor(Qt::red), QColor(1, 2, 3));
        row("PreviewPaintShape", 1, 4);
        row("UseOnlyArimi", 0, 0); // standard edition: always 0
        row("PopupNoticeSkipDate", qint64(0), qint64(5000000000)); // past 2106
        row("PopupNoticeUpdateDate", qint64(0), qint64(1700000000));
        // This key and the next live in the "Information" group, so they name it instead of taking
        // the default.
        row("FirstFileDownload", true, false, "Information");
        row("LastOpenDirPath", QString(), QString("/home/kim/Pictures"), "Information");
        Q_UNUSED(main)
    }

    void keys()
    {
        QFETCH(QString, key);
        QFETCH(QString, group);
        QFETCH(QVariant, absent);
        QFETCH(QVariant, value);
        const Accessor& access = accessors().value(key);
        // QMap::value() returns an empty Accessor for an unknown name. Stopping here reports a
        // mistyped row, where calling the empty function would throw.
        QVERIFY(access.get);
        QCOMPARE(access.get(*UserConfig::instance()), absent);

        access.set(*UserConfig::instance(), value);
        QCOMPARE(access.get(*UserConfig::instance()), value);
        // In the standard edition this key reads 0 whatever is set, so the row does not demand a
        // stored entry.
        if (key != "UseOnlyArimi")
            QVERIFY2(raw(group, key).isValid(), "stored under its group");

        // What the file holds reads back the same in a new store.
        open();
        QCOMPARE(access.get(*UserConfig::instance()), value);
    }

    void everyKeyIsCovered()
    {
        // 64 keys in "MainConfig" and 2 in "Information".
        QCOMPARE(accessors().size(), 66);
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("name");
        QTest::newRow("e-mail address") << "kim.lee@example.com"
                                        << "kim.lee@example.com";
        QTest::newRow("plus and dash") << "kim+work-1@ex.co.kr"
                                       << "kim+work-1@ex.co.kr";
        QTest::newRow("Korean") << "김민수@회사.kr"
                                << "김민수@회사.kr";
        // Characters that would split or leave the path are written as a percent sign and two hex
        // digits. Here the slash, 0x2F, gives a%2Fb, one file name and not a folder with a file in
        // it.
        QTest::newRow("slash") << "a/b"
                               << "a%2Fb";
        QTest::newRow("backslash") << "a\\b"
                                   << "a%5Cb";
        QTest::newRow("parent folder") << "../../etc/passwd"
                                       << "%2E%2E%2F%2E%2E%2Fetc%2Fpasswd";
        QTest::newRow("double dot inside") << "a..b"
                                           << "a%2E%2Eb";
        QTest::newRow("control characters") << QString("tab\there\n") << "tab%09here%0A";
        // The percent sign itself is escaped to %25. Otherwise the accounts "a/b" and "a%2Fb"
        // would both end up in the file a%2Fb and share their settings.
        QTest::newRow("percent stays unique") << "a%2Fb"
                                              << "a%252Fb";
    }

    void fileName()
    {
        QFETCH(QString, account);
        QFETCH(QString, name);
        // The name is checked twice: here from the static function alone, and below as part of the
        // path the store really uses.
        QCOMPARE(UserConfig::AccountFileName(account), name);
        UserConfig* config = open(account);
        const QString folder
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Qelmoor/Zentro_qel";
        QCOMPARE(config->fileName(), folder + "/Zentro_qel_" + name + ".ini");
        config->SetMinimode(true);
        config->sync();
        QCOMPARE(config->status(), QSettings::NoError);
        QVERIFY(QFile::exists(folder + "/Zentro_qel_" + name + ".ini"));
        // init() emptied the folder and its own store wrote nothing, so a second file here would
        // be a leftover such as a lock, or a name that split in two.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 1);
    }

    void secondSignInSwitchesFiles()
    {
        UserConfig* first = open("first@example.com");
        first->SetAutoLockTime(10); // pending, not yet on disk
        // Copied now because the next open() takes the first store out of use.
        const QString firstFile = first->fileName();
        UserConfig* second = open("second@example.com");
        QCOMPARE(UserConfig::CurrentAccount(), QString("second@example.com"));
        QVERIFY(second->fileName() != firstFile);
        QCOMPARE(second->GetAutoLockTime(), 0);
        // The first store was not synced by the test, so switching accounts must itself write its
        // pending value.
        QVERIFY(readFile(firstFile).contains("AutoLockTime=10"));
        // A different value for the same key in the second file; the 10 read back from the first
        // account shows that neither store wrote into the other's file.
        second->SetAutoLockTime(3);
        QCOMPARE(open("first@example.com")->GetAutoLockTime(), 10);
    }

    void composite_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QVariant>("read");
        // A size needs exactly two items. Three give the default (-1, -1) and not the first two
        // numbers, while {100, 200} in the next row gives 100 by 200.
        QTest::newRow("size of three items")
            << "MainWndDefaultModeSize" << QVariant(QVariantList { 100, 200, 300 })
            << QVariant(QSize(-1, -1));
        QTest::newRow("size of two items")
            << "MainWndDefaultModeSize" << QVariant(QVariantList { 100, 200 }) << QVariant(QSize(100, 200));
        // One text that happens to contain a comma, not a list of two: QSettings quotes it in the
        // file, so it comes back as a text and reads as the default.
        QTest::newRow("size as text")
            << "MainWndMiniModeSize" << QVariant("100, 200") << QVariant(QSize(-1, -1));
        QTest::newRow("point of one item")
            << "MainWndPos" << QVariant(QVariantList { 5 }) << QVariant(QPoint(0, 0));
        // An item that is no number becomes 0 but keeps its place, so the later sizes still belong
        // to the same panes: 5, x, 7 reads as 5, 0, 7.
        QTest::newRow("int list with a word")
            << "MainWndSplitSizes" << QVariant(QStringList { "5", "x", "7" }) << ints({ 5, 0, 7 });
        // QSettings writes a variant list of one item in a different form from longer ones, which
        // become comma-separated text, so this case has to be read on its own.
        QTest::newRow("one-item int list")
            << "MainWndSplitSizes" << QVariant(QVariantList { 250 }) << ints({ 250 });
        // -1 has no unsigned value, so it converts to 0 just as the word does and does not wrap
        // around to a huge id.
        QTest::newRow("id list with a word")
            << "ArimiInactiveCategoryAlarm" << QVariant(QStringList { "9", "-1", "y" }) << ids({ 9, 0, 0 });
        QTest::newRow("colour as a name")
            << "PreviewPaintColor" << QVariant("#00ff00") << QVariant(QColor(Qt::green));
        // A text that names no colour gives an invalid QColor, not the default colour that a
        // missing entry gives.
        QTest::newRow("colour that is none")
            << "PreviewPaintColor" << QVariant("not a colour") << QVariant(QColor());
        // Well-formed hex that does not decipher to a team reads as 0, the same as no team stored;
        // so does text that is not hex at all, in the next row.
        QTest::newRow("team edited by hand")
            << "CurrentTeam" << QVariant(QByteArray("616263")) << QVariant::fromValue<qulonglong>(0);
        QTest::newRow("team not hex")
            << "CurrentTeam" << QVariant(QByteArray("zz!")) << QVariant::fromValue<qulonglong>(0);
        // Pages outside the range fall back to the default 3: 4 and -1 both read as 3. Page 0 is a
        // real page and must not be mistaken for a missing value.
        QTest::newRow("page too big") << "MinimodePage" << QVariant(4) << QVariant(3);
        QTest::newRow("page negative") << "MinimodePage" << QVariant(-1) << QVariant(3);
        QTest::newRow("page 0") << "MinimodePage" << QVariant(0) << QVariant(0);
        QTest::newRow("idle 0") << "SystemIdleCheckMin" << QVariant(0) << QVariant(3);
        QTest::newRow("idle not a number") << "SystemIdleCheckMin" << QVariant("soon") << QVariant(3);
        QTest::newRow("behaviour 7") << "DepTreeItemBehavior" << QVariant(7) << QVariant(0);
        QTest::newRow("newline type 2") << "ChatNewlineType" << QVariant(2) << QVariant(2);
        // An empty folder counts as missing: this key falls back to the default download path, and
        // the next one to the fallback its caller passes.
        QTest::newRow("empty download folder")
            << "DownPathTarget" << QVariant("") << QVariant(DefaultDownloadPath());
        QTest::newRow("empty Dovra folder") << "DovraPathTarget" << QVariant("") << QVariant("C:/Dovra");
        QTest::newRow("bool word") << "Minimode" << QVariant("maybe") << QVariant(false);
        QTest::newRow("int word") << "AutoLockTime" << QVariant("ten") << QVariant(0);
        QTest::newRow("negative date") << "PopupNoticeSkipDate" << QVariant(-5) << QVariant(qint64(0));
        // 4000000000 is above 2147483647, the largest signed 32-bit number, so a reader of that
        // width would turn it negative and then, by the rule of the row above, into 0.
        QTest::newRow("32-bit date as written")
            << "PopupNoticeSkipDate" << QVariant(4000000000u) << QVariant(qint64(4000000000));
    }

    void composite()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QVariant, read);
        // This replaces the store, so instance() has to be asked again afterwards, as the next
        // line does.
        writeRaw(key, stored);
        QCOMPARE(accessors().value(key).get(*UserConfig::instance()), read);
    }

    // A colour whose kind byte the file damaged is no colour; the first row
    // is the file the fuzzer found it with.
    void damagedColourKind_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QColor>("read");
        QFile found(QString::fromUtf8(ZENTRO_APP_FIXTURE_DIR "/colour_kind_out_of_range.ini"));
        QVERIFY(found.open(QIODevice::ReadOnly));
        QTest::newRow("fuzzed file") << found.readAll() << QColor();
        // The byte after the type number is the colour's kind, read as signed: 0xce is 206, and
        // 206 - 256 = -50. Kind 6 in the next row tests the upper side of the range.
        QTest::newRow("kind -50")
            << QByteArray("[MainConfig]\nMainThemeColor=@Variant(\\0\\0\\0\\x43\\xce\\xff\\xff\\xff\\xff"
                          "\\xff\\xff\\xff\\xff\\0\\0)\n")
            << QColor();
        QTest::newRow("kind 6")
            << QByteArray("[MainConfig]\nMainThemeColor=@Variant(\\0\\0\\0\\x43\\x6\\xff\\xff\\xff\\xff"
                          "\\xff\\xff\\xff\\xff\\0\\0)\n")
            << QColor();
        // The control row: an intact colour must still be read. Each channel is stored in 16 bits
        // with its byte repeated, so 0x1212, 0x3434, 0x5656 gives 0x12, 0x34, 0x56.
        QTest::newRow("rgb")
            << QByteArray("[MainConfig]\nMainThemeColor=@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x12\\x12"
                          "\\x34\\x34\\x56\\x56\\0\\0)\n")
            << QColor(0x12, 0x34, 0x56);
    }

    void damagedColourKind()
    {
        QFETCH(QByteArray, file);
        QFETCH(QColor, read);
        const QString path = UserConfig::instance()->fileName();
        delete UserConfig::instance();
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written as bytes, because a QSettings object would encode the text again and the damage
        // would not reach the file as given.
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(file);
        // Closed before the store opens, so that no part of the text is still waiting in the
        // buffer.
        out.close();
        UserConfig* config = open();
        QCOMPARE(config->GetMainThemeColor(), read);
    }

    // A file holding a value Qt cannot read at all is set aside whole, and
    // the store reads as a new one: a list that claims more items than memory
    // holds, or a stored kind whose reader Qt lets crash on damaged data (a
    // polygon claiming a huge count, as the fuzzer's files do), however its
    // text is escaped, quoted or placed in a list.
    void unreadableFileSetAside_data()
    {
        QTest::addColumn<QByteArray>("damaged");
        QFile found(QString::fromUtf8(ZENTRO_APP_FIXTURE_DIR "/list_count_too_large.ini"));
        QVERIFY(found.open(QIODevice::ReadOnly));
        QTest::newRow("list count too large") << found.readAll();
        QFile polygon(QString::fromUtf8(ZENTRO_APP_FIXTURE_DIR "/polygon_count_too_large.ini"));
        QVERIFY(polygon.open(QIODevice::ReadOnly));
        QTest::newRow("polygon, the fuzzer's file") << polygon.readAll();
        // A kind whose reader asked for more memory than the fuzzer allows.
        QFile hungry(QString::fromUtf8(ZENTRO_APP_FIXTURE_DIR "/stored_kind_out_of_memory.ini"));
        QVERIFY(hungry.open(QIODevice::ReadOnly));
        QTest::newRow("kind out of memory, the fuzzer's file") << hungry.readAll();
        // Lists of texts whose counts make Qt take gigabytes before it reads an item.
        for (const char* name : { "text_list_count_too_large.ini", "text_list_count_too_large_global.ini" }) {
            QFile texts(QString::fromUtf8(ZENTRO_APP_FIXTURE_DIR "/") + QLatin1String(name));
            QVERIFY(texts.open(QIODevice::ReadOnly));
            QTest::newRow(name) << texts.readAll();
        }
        // The count says 2, but a single item follows: length 2, then the two bytes of one
        // character. The same bytes with a count of 1 are accepted in lookalikesKept_data().
        QTest::newRow("text list claiming more items than it holds")
            << QByteArray("[MainConfig]\nX=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x2\\0\\0\\0\\x2\\0x)\n");
        // The letter G, the escape \x47 and the octal \107 in this row and the next two are one
        // and the same byte: 0x47 = 71 = 1 * 64 + 0 * 8 + 7. Searching the file for a single
        // spelling would miss the others.
        QTest::newRow("polygon") << QByteArray("[Option]\nTextScale=@Variant(\\0\\0\\0Gx5\\0\\0\\0\\x7d)\n");
        QTest::newRow("polygon, escaped kind")
            << QByteArray("[MainConfig]\nMainWndPos=@Variant(\\0\\0\\0\\x47GetVersion=\\x3\\x7d)\n");
        QTest::newRow("polygon, octal kind") << QByteArray("[MainConfig]\nX=@Variant(\\0\\0\\0\\107x5\\0\\0\\0})\n");
        // \x40 is the at sign, so the marker appears only after unescaping. In the two rows after
        // this it sits inside quotes and behind a comma, where QSettings decodes it too.
        QTest::newRow("escaped at sign") << QByteArray("[MainConfig]\nX=\\x40Variant(\\0\\0\\0Gx5\\0\\0\\0})\n");
        QTest::newRow("quoted") << QByteArray("[MainConfig]\nX=\"@Variant(\\0\\0\\0Gx5\\0\\0\\0})\"\n");
        QTest::newRow("list item") << QByteArray("[MainConfig]\nX=1, @Variant(\\0\\0\\0Gx5\\0\\0\\0})\n");
        // The file has two backslashes at the end of the line. They stand for one backslash in the
        // value, the line ends there, and the next line is a key of its own with a value to
        // refuse.
        QTest::newRow("after a line ending in an escaped backslash")
            << QByteArray("[MainConfig]\nA=x\\\\\nX=@Variant(\\0\\0\\0Gx5\\0\\0\\0})\n");
        // The outer list is sound, with a count of 1 and one item; the refused kind is the item
        // inside, so lists have to be looked into.
        QTest::newRow("list holding a polygon")
            << QByteArray("[MainConfig]\nX=@Variant(\\0\\0\\0\\t\\0\\0\\0\\x1\\0\\0\\0Gx5\\0\\0\\0})\n");
        // The count bytes 7f ff ff ff claim 2147483647 items, while the data ends after the start
        // of the first.
        QTest::newRow("list claiming more items than it holds")
            << QByteArray("[MainConfig]\nX=@Variant(\\0\\0\\0\\t\\x7f\\xff\\xff\\xff\\0\\0\\0\\x2)\n");
        // The map claims one entry and ends right there.
        QTest::newRow("map") << QByteArray("[MainConfig]\nX=@Variant(\\0\\0\\0\\b\\0\\0\\0\\x1)\n");
    }

    void unreadableFileSetAside()
    {
        QFETCH(QByteArray, damaged);
        // A sound entry after the damaged one. It must not be rescued either: the store below has
        // no keys, so the file was refused whole and not value by value.
        damaged += "\n[MainConfig]\nAutoLockTime=7\n";
        const QString path = UserConfig::instance()->fileName();
        delete UserConfig::instance();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(damaged);
        }
        UserConfig* config = open();
        QVERIFY(config->allKeys().isEmpty());
        // The copy is compared byte for byte, added entry included, so nothing the user had is
        // lost when the store starts over.
        QCOMPARE(readFile(path + ".damaged"), damaged);
        // The path must be usable again: a value saved now has to survive a reopening, which it
        // would not if the old damaged text were still in place.
        config->SetChatNewlineType(2);
        QCOMPARE(open()->GetChatNewlineType(), 2);
    }

    // What only looks like a refused value stays: a backslash before the line
    // end carries the next line into the value as text, and a value that only
    // holds the marker somewhere inside is text too.
    void lookalikesKept_data()
    {
        QTest::addColumn<QByteArray>("text");
        // Here the file has a single backslash before the line end, so the second line continues
        // the value of A and is not a key. Compare the row with two backslashes in
        // unreadableFileSetAside_data().
        QTest::newRow("carried line")
            << QByteArray("[MainConfig]\nA=x\\\nX=@Variant(\\0\\0\\0Gx5\\0\\0\\0})\n");
        QTest::newRow("marker inside a text") << QByteArray("[MainConfig]\nA=x @Variant(\\0\\0\\0Gx5\\0\\0\\0})\n");
        QTest::newRow("text list that holds its items")
            << QByteArray("[MainConfig]\nX=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x1\\0\\0\\0\\x2\\0x)\n");
        // B keeps the store from being empty, so the check in lookalikesKept() can tell a file
        // that was read from one that was set aside.
        QTest::newRow("commented out") << QByteArray("[MainConfig]\n;A=@Variant(\\0\\0\\0Gx5\\0\\0\\0})\nB=1\n");
    }

    void lookalikesKept()
    {
        QFETCH(QByteArray, text);
        const QString path = UserConfig::instance()->fileName();
        delete UserConfig::instance();
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::remove(path + ".damaged");
        {
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(text);
        }
        UserConfig* config = open();
        // Both signs are needed: keys are there, so the file was read, and no copy was made, so it
        // was not set aside.
        QVERIFY(!config->allKeys().isEmpty());
        QVERIFY(!QFile::exists(path + ".damaged"));
    }

    void teamIsEnciphered()
    {
        UserConfig::instance()->SetCurrentTeam(12345);
        const QByteArray stored = raw("MainConfig", "CurrentTeam").toByteArray();
        QVERIFY(!stored.contains("12345"));
        QCOMPARE(stored, stored.toLower());
        // Undoes the stored form from the outside in: first hex, then Base64, then the cipher.
        // What remains is the team number as decimal text.
        const QByteArray plain
            = CryptoHelper().DecryptWithBuiltInKey(QByteArray::fromBase64(QByteArray::fromHex(stored)), 3);
        QCOMPARE(plain, QByteArray("12345"));
    }

    void refusedBehaviourWritesNothing()
    {
        UserConfig* config = UserConfig::instance();
        config->SetDepTreeItemBehavior(2);
        // Neither refused value may overwrite the 2 or reset it to the default, so the file is
        // read and not the getter, which might correct a bad value by itself.
        config->SetDepTreeItemBehavior(5);
        config->SetDepTreeItemBehavior(-1);
        QCOMPARE(raw("MainConfig", "DepTreeItemBehavior").toInt(), 2);
    }

    void editionDefaults()
    {
        // Changed after init() opened the store, so the getters must look at AppConfig on each
        // call and not keep what they saw at creation.
        appConfig_->customType = 4;
        UserConfig* config = UserConfig::instance();
        QCOMPARE(config->GetMainThemeColor(), QColor(42, 46, 67));
        // -1 means that nothing is stored yet in this edition. After a choice the getter gives 1
        // or 0, so a stored "no" stays distinct from no answer.
        QCOMPARE(config->GetUseOnlyArimi(), -1);
        config->SetUseOnlyArimi(true);
        QCOMPARE(config->GetUseOnlyArimi(), 1);
        config->SetUseOnlyArimi(false);
        QCOMPARE(config->GetUseOnlyArimi(), 0);
        appConfig_->customType = 0;
        // Back in the standard edition the setter has no visible effect: the getter answers 0 even
        // after true.
        config->SetUseOnlyArimi(true);
        QCOMPARE(config->GetUseOnlyArimi(), 0);

        // Nothing is stored for these two keys, so the getters pass on the application's own
        // defaults.
        appConfig_->defaultAutoLockTime = 5;
        appConfig_->enableQuickChat = false;
        QCOMPARE(config->GetAutoLockTime(), 5);
        QCOMPARE(config->GetEnableQuickChat(), false);
        // init() does not reset this flag, so the test puts it back itself.
        appConfig_->enableQuickChat = true;
    }

    void emptyGroupOrKeyWritesNothing()
    {
        UserConfig* config = UserConfig::instance();
        const QString lock = config->fileName() + ".lock";
        // The lock serves as a witness: a normal save deletes a stale one, as staleLockIsDeleted()
        // shows, so finding it afterwards means the call returned before doing any work.
        writeStaleLock(lock);
        config->Save_ConfigVal("MainConfig", "", 5);
        config->Save_ConfigVal("", "Minimode", true);
        QVERIFY(QFile::exists(lock));
        QVERIFY(config->allKeys().isEmpty());
        QFile::remove(lock);
    }

    void staleLockIsDeleted()
    {
        UserConfig* config = UserConfig::instance();
        const QString appData = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // A save clears two places for the account: beside the settings file, and in the
        // application data folder under the account's name.
        const QStringList locks { config->fileName() + ".lock",
                                  appData + "/Zentro_qel_kim.lee@example.com.ini.lock" };
        const QString otherAccount = appData + "/Zentro_qel_other@example.com.ini.lock";
        for (const QString& lock : locks)
            writeStaleLock(lock);
        // Lies in the same folder but names another account, so a cleanup that took every lock it
        // found there would be caught.
        writeStaleLock(otherAccount);
        config->SetShowCoachMark(true);
        // Read before the sync, so the deletions are the setter's own work and not something that
        // happens when the file is written.
        const QByteArray log = readFile(TraceLogFilePath());
        for (const QString& lock : locks) {
            QVERIFY(!QFile::exists(lock));
            // The whole message is matched, with group, key and path, so a change to its wording
            // in the store has to be made here too.
            QVERIFY(log.contains(
                "UserConfig::Save_ConfigVal : delete lock file [group:MainConfig, key:ShowCoachMark, "
                "file:"
                + lock.toUtf8() + "]"));
        }
        QVERIFY(QFile::exists(otherAccount));
        config->sync();
        QCOMPARE(config->status(), QSettings::NoError);
        QCOMPARE(open()->GetShowCoachMark(), true);
    }

    void liveLockSurvives()
    {
        UserConfig* config = UserConfig::instance();
        const QString lock = config->fileName() + ".lock";
        QDir().mkpath(QFileInfo(lock).absolutePath());
        // A real lock held by this running process, in contrast to the hand-written ones above.
        // tryLock(0) does not wait, so a lock left in the way fails the test at once.
        QLockFile held(lock);
        QVERIFY(held.tryLock(0));
        const QByteArray before = readFile(lock);
        config->SetMinimodePage(2);
        QVERIFY(QFile::exists(lock));
        // The contents are compared as well as the existence, since a lock deleted and created
        // again would still exist.
        QCOMPARE(readFile(lock), before);
        QVERIFY(!readFile(TraceLogFilePath()).contains("delete lock file"));
        // QSettings takes a lock of this same name while it writes, so it has to be free before
        // sync() can store the page.
        held.unlock();
        config->sync();
        QCOMPARE(open()->GetMinimodePage(), 2);
    }
};

// The .moc file is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
ZENTRO_TEST_MAIN(TestUserConfig)
#include "tst_userconfig.moc"
