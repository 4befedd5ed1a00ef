/*
 * Exercises GlobalConfig against a real settings file: defaults, round trips, enciphered values,
 * damaged input, permissions, lock files and the autostart entry. Network adapters are faked as a
 * folder tree named by ZENTRO_SYSFS_NET, because saving the sign-in token depends on an adapter
 * address. Every test starts without a settings file or trace log, and fresh() reopens the
 * configuration so that a test reads what was stored and not what the old object held. The raw
 * text of the settings is checked beside the getters, since a getter alone can't show how a value
 * was kept.
 */
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/GlobalConfig.h"
#include "common/CryptoHelper.h"
#include "common/SystemFacts.h"
#include "common/TraceLog.h"
#include "platform/Autostart.h"
#include "platform/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

namespace {

// Builds one adapter folder under root, with one small file for each listed entry. The statistics
// folder is made first because opening a file for writing does not create its parent folders.
void fakeAdapter(const QString& root, const QString& name, const QByteArray& address)
{
    const QString dir = root + "/" + name;
    QDir().mkpath(dir + "/statistics");
    const QList<QPair<QString, QByteArray>> files {
        { "type", "1" },       { "address", address },           { "operstate", "up" },
        { "flags", "0x1003" }, { "statistics/rx_bytes", "100" }, { "statistics/tx_bytes", "100" }
    };
    for (const auto& f : files) {
        QFile file(dir + "/" + f.first);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(f.second + "\n");
    }
}

// A file that is missing and one that is empty both give an empty array, so tests that care about
// the difference ask QFile::exists as well.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A lock file as the settings writer leaves it: owner pid, program, host.
QByteArray lockContents(qint64 pid, const QByteArray& program)
{
    return QByteArray::number(pid) + "\n" + program + "\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

// The permission bits of a file or folder; -1 when it is not there.
int modeOf(const QString& path)
{
    struct stat st;
    // The mask drops the file type and keeps the permission bits: a regular file with st_mode
    // 0100600 gives 0600, which can be compared directly.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

qint64 deadPid()
{
    QProcess p;
    p.start("true", QStringList());
    p.waitForFinished();
    // QProcess reports the id 0 when no process is running; 999999 is returned in that case.
    return p.processId() ? p.processId() : 999999;
}

} // namespace

class TestGlobalConfig : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir net_;
    std::unique_ptr<GlobalConfig> config_;

    // The old object is destroyed before the new one is made, so its pending values are out and
    // the two never overlap. Assigning make_unique alone would build the new one while the old one
    // still lived. Pointers from an earlier call are dangling afterwards.
    GlobalConfig* fresh()
    {
        config_.reset();
        config_ = std::make_unique<GlobalConfig>();
        return config_.get();
    }
    // Needs a live config_, so tests that reset it take the path first.
    QString iniPath() const { return config_->fileName(); }
    // Syncs first so that pending values are in the text, then returns what follows "key=" on the
    // first matching line. For "Id" and the line "Id=abc", mid(3) gives "abc". The group is not
    // looked at, and an absent key and an empty value both give an empty array.
    QByteArray optionLine(const QString& key)
    {
        config_->sync();
        for (const QByteArray& line : readFile(iniPath()).split('\n')) {
            if (line.startsWith(key.toUtf8() + "="))
                return line.mid(key.size() + 1).trimmed();
        }
        return QByteArray();
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        // These names make up the settings path that fileLocation() expects, so they are set
        // before the first GlobalConfig exists.
        QCoreApplication::setApplicationName("Zentro_qel");
        QCoreApplication::setOrganizationName("Qelmoor");
        fakeAdapter(net_.path(), "eth0", "02:fc:00:00:00:01");
        qputenv("ZENTRO_SYSFS_NET", net_.path().toUtf8());
        SetTraceLevel(1);
    }

    void init()
    {
        // Dropped before the file is removed; an object still holding unsaved values could write
        // the file again afterwards. The temporary on the next line serves only to learn the path.
        config_.reset();
        QFile::remove(GlobalConfig().fileName());
        QFile::remove(TraceLogFilePath());
        fresh();
    }

    void cleanup() { config_.reset(); }

    void fileLocation()
    {
        QVERIFY(iniPath().endsWith("/Qelmoor/Zentro_qel/Zentro_qel.ini"));
        QCOMPARE(GlobalConfig::instance(), config_.get());
    }

    void defaults()
    {
        GlobalConfig* c = config_.get();
        QCOMPARE(c->GetAutoLogin(), false);
        QCOMPARE(c->GetAutoLoginToken(), QString());
        QCOMPARE(c->GetId(), QString());
        QCOMPARE(c->GetData(), QString());
        QCOMPARE(c->GetAutoRunOnBoot(), true);
        QCOMPARE(c->GetCHost(), QString());
        QCOMPARE(c->GetCPort(), quint16(0));
        QCOMPARE(c->GetDebug(), false);
        QCOMPARE(c->GetGetVersionOnSplash(), false);
        QCOMPARE(c->GetLanguage(), QString());
        QCOMPARE(c->GetPrevExecute(), false);
        QCOMPARE(c->GetTextScale(), 100);
        // Reading must not create the file; only a stored value may.
        QVERIFY(!QFile::exists(iniPath()));
    }

    void roundTrips()
    {
        GlobalConfig* c = config_.get();
        c->SetAutoLogin(true);
        c->SetAutoRunOnBoot(false);
        c->SetCHost("onprem.example");
        c->SetCPort(8443);
        c->SetDebug(true);
        c->SetGetVersionOnSplash(true);
        c->SetLanguage("zh-TW");
        c->SetPrevExecute(true);
        c->SetTextScale(150);
        // The id goes before the data, because data is not stored while there is no account id, as
        // dataNeedsAccountId() shows.
        c->SetId("someone@example.org");
        c->SetData("sign-in data");
        c->SetAutoLoginToken("refresh-token-123");
        // The old object is gone from here on, so c has to be reassigned, and the values below
        // come from storage.
        c = fresh();
        QCOMPARE(c->GetAutoLogin(), true);
        QCOMPARE(c->GetAutoRunOnBoot(), false);
        QCOMPARE(c->GetCHost(), QString("onprem.example"));
        QCOMPARE(c->GetCPort(), quint16(8443));
        QCOMPARE(c->GetDebug(), true);
        QCOMPARE(c->GetGetVersionOnSplash(), true);
        QCOMPARE(c->GetLanguage(), QString("zh-TW"));
        QCOMPARE(c->GetPrevExecute(), true);
        QCOMPARE(c->GetTextScale(), 150);
        QCOMPARE(c->GetId(), QString("someone@example.org"));
        QCOMPARE(c->GetData(), QString("sign-in data"));
        QCOMPARE(c->GetAutoLoginToken(), QString("refresh-token-123"));
    }

    void encipheredForm()
    {
        GlobalConfig* c = config_.get();
        c->SetId("someone@example.org");
        c->SetAutoLoginToken("refresh-token-123");
        c->SetData("secret data");
        c->sync();
        const QByteArray ini = readFile(iniPath());
        QVERIFY(!ini.contains("someone"));
        QVERIFY(!ini.contains("refresh-token"));
        QVERIFY(!ini.contains("secret data"));
        for (const char* key : { "Id", "Token", "Data" }) {
            const QByteArray line = optionLine(key);
            QVERIFY2(line.startsWith("@ByteArray(") && line.endsWith(")"), line.constData());
            // The prefix "@ByteArray(" is 11 characters and the closing bracket one more, so
            // taking size - 12 characters from position 11 leaves just the hex digits.
            const QByteArray hex = line.mid(11, line.size() - 12);
            QVERIFY(!hex.isEmpty());
            for (const char ch : hex)
                QVERIFY(QByteArray("0123456789abcdef").contains(ch));
        }
        const QByteArray idHex = optionLine("Id").mid(11);
        // Undoes the layers from the outside in: the closing bracket left by mid(11) is cut off,
        // then hex, then base64, and what remains is the cipher text. The selector 3 must match
        // the one used when the id was stored.
        const QByteArray cipher = QByteArray::fromBase64(QByteArray::fromHex(idHex.left(idHex.size() - 1)));
        QCOMPARE(CryptoHelper().DecryptWithBuiltInKey(cipher, 3), QByteArray("someone@example.org"));
    }

    // Where no secret store answers (no session bus here), the token is kept
    // in the enciphered setting, and the log says so.
    void withoutASecretStoreTheSettingKeepsIt()
    {
        if (platform::SecretStoreAvailable())
            QSKIP("a secret store answers in this session");
        // Raised only after the skip, so a skipped run leaves the level alone. The log lines
        // checked below are expected at level 2, and the other tests run at level 1.
        SetTraceLevel(2);
        config_->SetAutoLoginToken("refresh-token-456");
        QVERIFY(!optionLine("Token").isEmpty());
        QCOMPARE(fresh()->GetAutoLoginToken(), QString("refresh-token-456"));
        const QByteArray log = readFile(TraceLogFilePath());
        QVERIFY2(
            log.contains(
                "GlobalConfig::SetAutoLoginToken : kept in the enciphered setting [store:no secret store]"),
            log.constData());
        QVERIFY(log.contains(
            "GlobalConfig::GetAutoLoginToken : from the enciphered setting [store:no secret store]"));
        SetTraceLevel(1);
    }

    // The file holding the token is this user's alone from its first write,
    // and one left open to others by an earlier run is closed at the start.
    void settingsFileIsPrivate_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::newRow("first write") << false;
        QTest::newRow("earlier run's open file") << true;
    }

    void settingsFileIsPrivate()
    {
        QFETCH(bool, existing);
        const QString file = iniPath();
        const QString program = QFileInfo(file).absolutePath();
        // Each absolutePath() goes up one step: from Qelmoor/Zentro_qel/Zentro_qel.ini to the
        // program's folder, then to Qelmoor.
        const QString organisation = QFileInfo(program).absolutePath();
        config_.reset();
        // The whole organisation folder goes, so that the modes of newly created folders are
        // tested along with the mode of the file.
        QVERIFY(QDir(organisation).removeRecursively());
        if (existing) {
            QVERIFY(QDir().mkpath(program));
            for (const QString& name : { file, file + ".lock" }) {
                QFile f(name);
                QVERIFY(f.open(QIODevice::WriteOnly));
                // The lock as a writer that died left it.
                f.write(name == file ? QByteArray("[Option]\nDebug=false\n")
                                     : lockContents(deadPid(), "Zentro_qel"));
                f.close();
                // Set explicitly, because the mode a new file gets depends on the umask of the
                // session running the test.
                QVERIFY(::chmod(QFile::encodeName(name).constData(), 0644) == 0);
            }
            for (const QString& folder : { organisation, program })
                QVERIFY(::chmod(QFile::encodeName(folder).constData(), 0755) == 0);
            // Opening the configuration must be enough to tighten the modes; nothing has been
            // written through it yet.
            fresh();
            QCOMPARE(modeOf(file), 0600);
            QCOMPARE(modeOf(file + ".lock"), 0600);
            QCOMPARE(modeOf(program), 0700);
            QCOMPARE(modeOf(organisation), 0700);
        } else {
            fresh();
            // Opening alone creates no folder, so the first write below is what has to create
            // everything with private modes.
            QCOMPARE(modeOf(organisation), -1);
        }
        config_->SetId("someone@example.org");
        config_->SetAutoLoginToken("refresh-token-789");
        config_->sync();
        QCOMPARE(config_->status(), QSettings::NoError);
        // With a secret store the token need not be in the file, so its line is required only
        // where none answers.
        if (!platform::SecretStoreAvailable())
            QVERIFY(!optionLine("Token").isEmpty());
        // Checked in both rows after a write, so the modes must survive a save over an existing
        // file as well as hold for a new one.
        QCOMPARE(modeOf(file), 0600);
        QCOMPARE(modeOf(program), 0700);
        QCOMPARE(modeOf(organisation), 0700);
    }

    void emptyRemovesEnciphered()
    {
        GlobalConfig* c = config_.get();
        c->SetId("a@b");
        c->SetAutoLoginToken("t");
        c->SetData("d");
        // Cleared in the reverse order of setting, so the id is still there when the data is
        // removed.
        c->SetData(QString());
        c->SetAutoLoginToken(QString());
        c->SetId(QString());
        QVERIFY(optionLine("Id").isEmpty());
        QVERIFY(optionLine("Token").isEmpty());
        QVERIFY(optionLine("Data").isEmpty());
    }

    void dataNeedsAccountId()
    {
        config_->SetData("orphan");
        // Without an account id the value is dropped, not stored in some other form.
        QVERIFY(optionLine("Data").isEmpty());
        QCOMPARE(config_->GetData(), QString());
    }

    void tokenSurvivesAddedAdapter()
    {
        config_->SetAutoLoginToken("tok-1");
        // An adapter listed before the one the token was saved under.
        fakeAdapter(net_.path(), "aaa0", "0a:0b:0c:0d:0e:0f");
        // The new adapter must come before eth0. Otherwise the first address tried would already
        // fit, and the test would not show that later addresses are tried too.
        QVERIFY(AllAdapterAddresses().first() != "02:FC:00:00:00:01");
        QCOMPARE(fresh()->GetAutoLoginToken(), QString("tok-1"));
        // Later tests expect eth0 to be the only adapter again.
        QDir(net_.path() + "/aaa0").removeRecursively();
    }

    void tokenNotSavedWithoutAddress()
    {
        config_->SetAutoLoginToken("first");
        // The folder does not exist, so no adapter address can be found. The save must then leave
        // the earlier token in place instead of clearing or replacing it.
        qputenv("ZENTRO_SYSFS_NET", QByteArray(net_.path().toUtf8() + "/nothing-here"));
        config_->SetAutoLoginToken("second");
        // The address has to be back before the read, since the first token was saved under it.
        qputenv("ZENTRO_SYSFS_NET", net_.path().toUtf8());
        QCOMPARE(config_->GetAutoLoginToken(), QString("first"));
        QVERIFY(
            readFile(TraceLogFilePath()).contains("GlobalConfig::SetAutoLoginToken : macaddress is empty!!"));
    }

    void tokenUnderAccountKey_data()
    {
        QTest::addColumn<int>("form");
        QTest::newRow("account key, block padding") << 0;
        QTest::newRow("account key, doubling") << 1;
        QTest::newRow("account id as key") << 2;
    }

    void tokenUnderAccountKey()
    {
        QFETCH(int, form);
        const QString id = "user@example.org";
        config_->SetId(id);
        CryptoHelper crypto;
        // The account key is not the id itself but the id enciphered under the built-in key with
        // selector 0. Only form 2 uses the plain id as key.
        const QByteArray accountKey = crypto.EncryptWithBuiltInKey(id.toUtf8(), 0);
        QByteArray inner;
        // Forms 0 and 1 share the key and differ only in the third argument of Encrypt, so the
        // reader has to cope with both ways of filling up the text as well as with both keys.
        if (form == 0)
            inner = crypto.Encrypt("legacy-token", accountKey, 0, 1);
        else if (form == 1)
            inner = crypto.Encrypt("legacy-token", accountKey, 1, 1);
        else
            inner = crypto.Encrypt("legacy-token", id.toUtf8(), 1, 1);
        // Written past SetAutoLoginToken, which would use its own current form. The outer wrapping
        // is the one encipheredForm() takes apart: built-in key with selector 3, then base64, then
        // hex.
        config_->Save_ConfigVal("Option", "Token", crypto.EncryptWithBuiltInKey(inner, 3).toBase64().toHex());
        QCOMPARE(config_->GetAutoLoginToken(), QString("legacy-token"));
    }

    // The adapter key is tried first; for about one account in 256 it passes
    // the padding check on the account-key token and yields noise, which
    // must not be taken for the token.
    void wrongKeyNoiseIsNotAToken()
    {
        CryptoHelper crypto;
        // At about one account in 256, 3000 ids give roughly 3000 / 256, or 12, cases in which the
        // wrong key passes the padding check. A handful of ids could easily contain none.
        for (int n = 0; n < 3000; ++n) {
            const QString id = QStringLiteral("user%1@example.org").arg(n);
            const QByteArray inner
                = crypto.Encrypt("legacy-token", crypto.EncryptWithBuiltInKey(id.toUtf8(), 0), 0, 1);
            // The id must be the one the inner key was made from, or the account key derived while
            // reading would not fit.
            config_->SetId(id);
            config_->Save_ConfigVal("Option", "Token",
                                    crypto.EncryptWithBuiltInKey(inner, 3).toBase64().toHex());
            // Compared by hand so that a failure names the account that was misread.
            if (config_->GetAutoLoginToken() != QLatin1String("legacy-token"))
                QFAIL(qPrintable(QStringLiteral("token misread for %1").arg(id)));
        }
    }

    void damagedValues_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::newRow("letters") << QByteArray(
            "[Option]\nAutoLogin=maybe\nTextScale=big\nDebug=x\ncport=port\n"
            "Token=@ByteArray(zz-not-hex)\nId=garbage\n");
        QTest::newRow("binary junk") << QByteArray(
            "[Option]\nAutoLogin=\x01\x02\nTextScale=\xff\xfe\nToken=%%%\n");
    }

    void damagedValues()
    {
        QFETCH(QByteArray, ini);
        const QString path = iniPath();
        // Released before the file is written by hand, so that no older object can save over the
        // damaged text.
        config_.reset();
        QDir().mkpath(QFileInfo(path).absolutePath());
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(ini);
        }
        GlobalConfig* c = fresh();
        QCOMPARE(c->GetAutoLogin(), false);
        // A value that is present but not a number reads as 0. The default of 100 applies only
        // when the key is absent, as defaults() shows.
        QCOMPARE(c->GetTextScale(), 0);
        QCOMPARE(c->GetDebug(), false);
        // The first row has a port that is no number and the second has no port at all; both must
        // end at 0.
        QCOMPARE(c->GetCPort(), quint16(0));
        QCOMPARE(c->GetAutoLoginToken(), QString());
        QCOMPARE(c->GetId(), QString());
    }

    void prevExecuteFalseRemovesKey()
    {
        config_->SetPrevExecute(true);
        QCOMPARE(optionLine("PrevExecute"), QByteArray("true"));
        config_->SetPrevExecute(false);
        config_->sync();
        // Searches the raw text, because optionLine() would also be empty for a key left behind
        // without a value. The sync above is needed since readFile() does not do it.
        QVERIFY(!readFile(iniPath()).contains("PrevExecute"));
    }

    void emptyGroupOrKeyIgnored()
    {
        config_->Save_ConfigVal("", "Key", 1);
        config_->Save_ConfigVal("Option", "", QString("v"));
        config_->sync();
        // Both calls must be refused before anything is pending; a single accepted value would
        // make sync() create the file.
        QVERIFY(!QFile::exists(iniPath()));
    }

    void runOnBootEntry()
    {
        config_->SetAutoRunOnBoot(true);
        // The command is the program's path in double quotes, which keeps a path with spaces
        // together as one argument.
        QCOMPARE(platform::AutostartEntryCommand("Zentro_qel"), "\"" + ModuleFilePath() + "\"");
        config_->SetAutoRunOnBoot(false);
        QCOMPARE(platform::AutostartEntryCommand("Zentro_qel"), QString());
        // Turning the preference off removes the program's own entry altogether. An entry the
        // desktop has turned off is treated differently, see desktopChoiceOnAutostart().
        QVERIFY(!QFile::exists(platform::AutostartEntryPath("Zentro_qel")));
    }

    // An entry the desktop's settings turned off reads as the preference
    // off, and writing the preference off (the start, the exit, the
    // preference page) leaves it as the desktop left it; turning it on here
    // turns the entry on.
    void desktopChoiceOnAutostart_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<bool>("off");
        QTest::newRow("hidden") << QByteArray("Hidden=true\n") << true;
        QTest::newRow("GNOME's switch off") << QByteArray("X-GNOME-Autostart-enabled=false\n") << true;
        // Either key is enough to turn the entry off, so Hidden=true wins over a switch that is
        // on.
        QTest::newRow("hidden, the switch on")
            << QByteArray("X-GNOME-Autostart-enabled=true\nHidden=true\n") << true;
        QTest::newRow("GNOME's switch on") << QByteArray("X-GNOME-Autostart-enabled=true\n") << false;
        QTest::newRow("not hidden") << QByteArray("Hidden=false\n") << false;
        // The keys are appended to the [Desktop Entry] group, so the header in this row starts a
        // new group and its Hidden must not count for the entry.
        QTest::newRow("another group's key") << QByteArray("[Desktop Action x]\nHidden=true\n") << false;
    }

    void desktopChoiceOnAutostart()
    {
        QFETCH(QByteArray, keys);
        QFETCH(bool, off);
        const QString path = platform::AutostartEntryPath("Zentro_qel");
        // Runs on every way out, including the early return below and a failed check, so no entry
        // is left for the next row or test.
        const auto removeEntry = qScopeGuard([path] { QFile::remove(path); });
        config_->SetAutoRunOnBoot(true); // the program's own choice: on
        QVERIFY(!platform::AutostartEntryTurnedOff("Zentro_qel"));
        // The desktop's settings rewrite the entry.
        const QByteArray entry
            = "[Desktop Entry]\nType=Application\nName=Zentro_qel\nExec=\"/old/zentro\"\n" + keys;
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(entry);
        }
        // A new object has to notice the state of the entry, although the program's last stored
        // choice was on.
        GlobalConfig* c = fresh();
        QCOMPARE(c->GetAutoRunOnBoot(), !off);
        // Rows whose entry is still on end here; the rest concerns only an entry the desktop
        // turned off.
        if (!off)
            return;
        c->SetAutoRunOnBoot(false);
        // Compared byte for byte: the entry is neither deleted nor rewritten, so the desktop's
        // choice stays on disk.
        QCOMPARE(readFile(path), entry);
        QVERIFY(!fresh()->GetAutoRunOnBoot());
        config_->SetAutoRunOnBoot(true);
        QVERIFY(!platform::AutostartEntryTurnedOff("Zentro_qel"));
        // The rewritten entry named /old/zentro, so finding the current path here shows that
        // turning it on renews the command and does not merely flip the switch.
        QCOMPARE(platform::AutostartEntryCommand("Zentro_qel"), "\"" + ModuleFilePath() + "\"");
        QVERIFY(fresh()->GetAutoRunOnBoot());
    }

    void staleLockIsDeleted_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("owner process gone") << 0;
        QTest::newRow("unreadable and old") << 1;
    }

    void staleLockIsDeleted()
    {
        QFETCH(int, kind);
        const QString lock = iniPath() + ".lock";
        QDir().mkpath(QFileInfo(lock).absolutePath());
        {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // Kind 1 leaves the lock empty. No owner can be read from it, so only its age can mark
            // it as stale.
            if (kind == 0)
                file.write(lockContents(deadPid(), "Zentro_qel"));
            // Flushed before the time is set; data written out later, at close, would make the
            // lock look new again. Going back 120 seconds makes it old in both rows.
            file.flush();
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                     QFileDevice::FileModificationTime));
        }
        // Storing a single value is enough to clear the stale lock; the check below comes before
        // any explicit sync.
        config_->SetAutoLogin(true);
        QVERIFY(!QFile::exists(lock));
        const QByteArray log = readFile(TraceLogFilePath());
        QVERIFY(
            log.contains("GlobalConfig::Save_ConfigVal : delete lock file [group:Option, key:AutoLogin, file:"
                         + lock.toUtf8() + "]"));
        // With the lock out of the way the value must reach the file without an error, which the
        // reopened configuration confirms.
        config_->sync();
        QCOMPARE(config_->status(), QSettings::NoError);
        QCOMPARE(fresh()->GetAutoLogin(), true);
    }

    void liveLockSurvives_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("held by this process") << 0;
        QTest::newRow("held by another running process") << 1;
        QTest::newRow("being written (unreadable, fresh)") << 2;
    }

    void liveLockSurvives()
    {
        QFETCH(int, kind);
        const QString lock = iniPath() + ".lock";
        QDir().mkpath(QFileInfo(lock).absolutePath());
        QLockFile held(lock);
        QProcess owner;
        if (kind == 0) {
            // A timeout of 0 means the lock is taken at once or the test fails; nobody else should
            // hold it.
            QVERIFY(held.tryLock(0));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == 1) {
                // Sleeps for 60 seconds so that the owner named in the lock is still running while
                // the settings are changed. It is killed further down instead of being waited out.
                owner.start("sleep", { "60" });
                QVERIFY(owner.waitForStarted());
                file.write(lockContents(owner.processId(), "sleep"));
            }
            file.flush();
            // Fresh by the clock the program reads, whichever clock that is.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime));
        }
        // Kept to show that the lock is left exactly as it was, and not deleted and taken anew
        // under the same name.
        const QByteArray before = readFile(lock);
        config_->SetAutoLogin(true);
        config_->SetLanguage("ko");
        QVERIFY(QFile::exists(lock));
        QCOMPARE(readFile(lock), before);
        QVERIFY(!readFile(TraceLogFilePath()).contains("delete lock file"));
        // Once the other writer is done, the pending values reach the file.
        if (kind == 0) {
            // Unlocking deletes the lock file too. In the other rows no QLockFile owns it, so it
            // is removed by hand below.
            held.unlock();
        } else {
            if (kind == 1) {
                owner.kill();
                // Waits for the killed process to end, so that the owner is really gone before its
                // lock is removed.
                owner.waitForFinished();
            }
            QFile::remove(lock);
        }
        config_->sync();
        QCOMPARE(fresh()->GetLanguage(), QString("ko"));
    }
};

ZENTRO_TEST_MAIN(TestGlobalConfig)
#include "tst_globalconfig.moc"
