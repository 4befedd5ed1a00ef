// The Debian package as a user gets it: built by cpack from this build,
// unpacked into a clean folder, its menu entry checked by the desktop's
// validator and its URL scheme by xdg-mime, its programs and libraries read
// for Debian's hardening, and the program started from it.

#include "../common/EnglishAtScale.h"
#include "../support/DebianPackage.h"
#include "../support/XvfbDisplay.h"

#include "app/AppConfig.h"

#include "TestMain.h"
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

namespace {

using Result = DebianPackage::Result;

Result run(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    return DebianPackage::Run(program, arguments, timeoutMs, env);
}

// The literal is cut in two because the E would otherwise be read as a further hex digit of \x7f.
// A file that cannot be opened, or that is shorter than four bytes, counts as no ELF file.
bool isElf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
        && file.read(4)
        == QByteArray("\x7f"
                      "ELF",
                      4);
}

} // namespace

// The package is built and unpacked once, in initTestCase(), and the tests share that tree. A skip
// or failure there keeps the other tests from running, so they may take package_ and tree_ as
// filled.
class TestPackage : public QObject
{
    Q_OBJECT
    QTemporaryDir work_;
    QString package_;
    QString tree_;

    QString path(const QString& relative) const { return tree_ + QLatin1Char('/') + relative; }

private slots:
    void initTestCase()
    {
        // Registers the resources by name, which a linker may leave out when they come from a
        // static library.
        Q_INIT_RESOURCE(zentro);
        const QStringList missing = XvfbDisplay::Missing(
            { "dpkg-deb", "dpkg-shlibdeps", "dpkg-parsechangelog", "desktop-file-validate",
              "update-desktop-database", "xdg-mime", "ldd", "readelf", "gzip" });
        // Skipping here skips the whole class; tools that a single test needs are looked for in
        // that test.
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing.join(", ") + " needed (scripts/deps installs them)"));
        QVERIFY(work_.isValid());
        // This build has the tests, which the package's own build refuses.
        QString error;
        package_ = DebianPackage::Build(QStringLiteral(CPACK_COMMAND), QStringLiteral(CPACK_CONFIG),
                                        work_.path(), { "-D", "CPACK_ZENTRO_ALLOW_TEST_BUILD=ON" }, &error);
        QVERIFY2(!package_.isEmpty(), qPrintable(error));
        tree_ = work_.filePath("root");
        QVERIFY(QDir().mkpath(tree_));
        // -x unpacks the installed files only; the control data is read from the package itself in
        // controlFields().
        const Result unpacked = run("dpkg-deb", { "-x", package_, tree_ });
        QVERIFY2(unpacked.code == 0, unpacked.output.constData());
    }

    // A build with the tests compiles in the testers' switches: cut from
    // one, the package would ship them.
    void buildWithTheTestsIsRefused()
    {
        // A folder of its own, so that this attempt cannot touch the package the other tests read.
        QTemporaryDir folder;
        QString error;
        // The same call as in initTestCase() but without the switch that allows a build with
        // tests; the error must name the option that turns them off.
        const QString package = DebianPackage::Build(QStringLiteral(CPACK_COMMAND),
                                                     QStringLiteral(CPACK_CONFIG), folder.path(), {}, &error);
        QVERIFY(package.isEmpty());
        QVERIFY2(error.contains("-DZENTRO_BUILD_TESTS=OFF"), qPrintable(error));
    }

    void controlFields()
    {
        const Result control = run("dpkg-deb", { "-f", package_ });
        QCOMPARE(control.code, 0);
        const QString fields = QString::fromUtf8(control.output);
        // The newline in the text closes the value: a package called "zentro-extra" would not
        // match.
        QVERIFY(fields.contains("Package: zentro\n"));
        QVERIFY(fields.contains("Version: " + QStringLiteral(ZENTRO_PACKAGE_VERSION) + '\n'));
        QVERIFY(fields.contains("Maintainer: " + QStringLiteral(ZENTRO_MAINTAINER) + '\n'));
        // Read from the programs: the libraries they link, the key hook's X ones too.
        for (const char* dependency :
             { "libqt5core5a", "libqt5widgets5", "libqt5webkit5", "libxtst6", "libc6" })
            QVERIFY2(fields.contains(QLatin1String(dependency)), dependency);
        // Qt's own dialogs and menus read in the program's language from these.
        const QRegularExpression depends("^Depends: (.*)$", QRegularExpression::MultilineOption);
        // The captured list is split at ", ", so the name has to stand as a whole entry without a
        // version bound. The loop above looks for mere text, as the entries for linked libraries
        // may carry such a bound.
        QVERIFY2(depends.match(fields).captured(1).split(", ").contains("qttranslations5-l10n"),
                 qPrintable(fields));
        // The texts' colour emoji and CJK characters are drawn from these.
        const QRegularExpression recommends("^Recommends: (.*)$", QRegularExpression::MultilineOption);
        // Without a Recommends line the capture is empty, the split yields one empty entry and the
        // check fails.
        const QStringList recommended = recommends.match(fields).captured(1).split(", ");
        QVERIFY2(recommended.contains("fonts-noto-color-emoji") && recommended.contains("fonts-noto-cjk"),
                 qPrintable(fields));
        // No maintainer scripts: dpkg's triggers refresh the menu and the icons.
        QTemporaryDir scripts;
        // -e unpacks the control files; a postinst or prerm among them would show up as an extra
        // name in the comparison.
        QCOMPARE(run("dpkg-deb", { "-e", package_, scripts.filePath("DEBIAN") }).code, 0);
        QStringList names = QDir(scripts.filePath("DEBIAN")).entryList(QDir::Files);
        names.sort();
        QCOMPARE(names, QStringList({ "control", "md5sums" }));
    }

    void filesOfTheInstallation_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file :
             { "usr/lib/zentro/zentro", "usr/lib/zentro/pellam", "usr/lib/zentro/mostrin",
               "usr/lib/zentro/libzentro_web.so", "usr/lib/zentro/libzentro_sound.so",
               "usr/lib/zentro/libdrumley.so", "usr/lib/zentro/image/loading.png",
               "usr/lib/zentro/image/emoji/emoji.dat", "usr/lib/zentro/image/custom/Smileys/01.png",
               "usr/lib/zentro/sound/1.wav", "usr/share/applications/zentro.desktop",
               "usr/share/doc/zentro/copyright", "usr/share/doc/zentro/changelog.Debian.gz",
               "usr/share/man/man1/zentro.1.gz" })
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void filesOfTheInstallation()
    {
        QFETCH(QString, file);
        QVERIFY2(QFileInfo(path(file)).isFile(), qPrintable(file));
        // Leaves the three programs and three libraries to be checked as ELF files. The slash
        // matters: "libzentro_sound.so" does not hold "sound/", so it is still checked.
        if (!file.contains("image/") && !file.contains("share/") && !file.contains("sound/"))
            QVERIFY(isElf(path(file)));
    }

    void programLinkIsRelative()
    {
        const QFileInfo link(path("usr/bin/zentro"));
        QVERIFY(link.isSymLink());
        // symLinkTarget() gives an absolute path, which shows that the link leads to the program
        // inside this tree.
        QCOMPARE(QFile::symLinkTarget(link.filePath()), QFileInfo(path("usr/lib/zentro/zentro")).filePath());
        // readlink gives the text stored in the link: from usr/bin, "../lib/zentro/zentro" reaches
        // usr/lib/zentro/zentro wherever the tree stands.
        QCOMPARE(QString::fromUtf8(run("readlink", { link.filePath() }).output.trimmed()),
                 QStringLiteral("../lib/zentro/zentro"));
    }

    void iconsAtEverySize()
    {
        for (int side : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
            // One arg() fills both places of %1, so 16 gives "16x16".
            QImageReader icon(
                path(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/zentro.png").arg(side)));
            // A missing or unreadable icon has an invalid size, so this comparison also proves
            // that the file is there.
            QCOMPARE(icon.size(), QSize(side, side));
        }
    }

    void copyrightNamesTheLicences()
    {
        QFile copyright(path("usr/share/doc/zentro/copyright"));
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        const QByteArray text = copyright.readAll();
        QVERIFY(
            text.startsWith("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        // The emoji images come under a licence of their own, so they need their own paragraph and
        // the licence's text.
        QVERIFY(text.contains("Files: usr/lib/zentro/image/emoji/*"));
        QVERIFY(text.contains("SIL OPEN FONT LICENSE Version 1.1"));
    }

    // As Debian compresses them: the best compression, and neither the
    // file's name nor a time in the header (the same sources, the same bytes).
    void compressedAsDebianHasThem_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("changelog") << "usr/share/doc/zentro/changelog.Debian.gz";
        QTest::newRow("manual page") << "usr/share/man/man1/zentro.1.gz";
    }
    void compressedAsDebianHasThem()
    {
        QFETCH(QString, file);
        QFile gz(path(file));
        QVERIFY(gz.open(QIODevice::ReadOnly));
        // The fixed part of a gzip header: two bytes of magic, the method (8 is deflate), the
        // flags, four bytes of time, the extra flags and the system.
        const QByteArray header = gz.read(10);
        QCOMPARE(header.left(3), QByteArray("\x1f\x8b\x08"));
        QCOMPARE(int(header.at(3)) & 0x08, 0); // no name
        QCOMPARE(header.mid(4, 4), QByteArray(4, '\0')); // no time
        QCOMPARE(int(header.at(8)), 2); // the best compression
        // The header tells nothing of the data behind it; -t unpacks it all and compares the
        // checksum.
        QCOMPARE(run("gzip", { "-t", gz.fileName() }).code, 0);
    }

    // Its newest entry is this version's, from the package's maintainer.
    void changelogOfThisVersion()
    {
        const Result text = run("gzip", { "-dc", path("usr/share/doc/zentro/changelog.Debian.gz") });
        QCOMPARE(text.code, 0);
        QTemporaryDir folder;
        QFile changelog(folder.filePath("changelog"));
        QVERIFY(changelog.open(QIODevice::WriteOnly) && changelog.write(text.output) == text.output.size());
        // Closed first, so that the buffered text is on disk when dpkg-parsechangelog opens the
        // file by name.
        changelog.close();
        // Without a range option the tool reports the newest entry alone. A failed call gives an
        // empty string, which cannot equal the source name asked for first.
        const auto field = [&changelog](const char* name) {
            const Result parsed = run("dpkg-parsechangelog", { "-l", changelog.fileName(), "-S", name });
            return parsed.code == 0 ? QString::fromUtf8(parsed.output.trimmed()) : QString();
        };
        QCOMPARE(field("Source"), QStringLiteral("zentro"));
        QCOMPARE(field("Version"), QStringLiteral(ZENTRO_PACKAGE_VERSION));
        QCOMPARE(field("Maintainer"), QStringLiteral(ZENTRO_MAINTAINER));
    }

    // The page of /usr/bin/zentro shows the command line the program reads,
    // and groff finds nothing wrong in it.
    void manualPage()
    {
        const Result page = run("gzip", { "-dc", path("usr/share/man/man1/zentro.1.gz") });
        QCOMPARE(page.code, 0);
        QVERIFY(page.output.startsWith(".TH ZENTRO 1 "));
        AppConfig config;
        QVERIFY2(page.output.contains((config.UrlScheme() + "//chat/?team=").toUtf8()),
                 page.output.constData());
        // groff is optional: without it the checks above still count and only this one is left
        // out.
        if (XvfbDisplay::Missing({ "groff" }).isEmpty()) {
            QTemporaryDir folder;
            QFile file(folder.filePath("zentro.1"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(page.output) == page.output.size());
            file.close();
            // -z drops the formatted page and -ww turns on every warning, so output can only be a
            // complaint.
            const Result groff = run("groff", { "-man", "-ww", "-z", "-Tutf8", file.fileName() });
            QCOMPARE(groff.code, 0);
            QCOMPARE(groff.output, QByteArray());
        }
    }

    // Debian's hardening (dpkg-buildflags' hardening=+all) in each program
    // and library: the relocations bound at load and then read-only, the
    // stack protector's check, and programs that load at any address.
    void hardened_data()
    {
        QTest::addColumn<QString>("file");
        // Tells programs from libraries, as the checks for a position-independent program hold for
        // the former alone.
        QTest::addColumn<bool>("program");
        for (const char* file : { "zentro", "pellam", "mostrin" })
            QTest::newRow(file) << QStringLiteral("usr/lib/zentro/%1").arg(file) << true;
        for (const char* file : { "libzentro_web.so", "libzentro_sound.so", "libdrumley.so" })
            QTest::newRow(file) << QStringLiteral("usr/lib/zentro/%1").arg(file) << false;
    }
    void hardened()
    {
        if (!ZENTRO_HARDENED)
            QSKIP("a build without ZENTRO_HARDENING (the sanitizer and fuzzing builds)");
        QFETCH(QString, file);
        QFETCH(bool, program);
        const Result dynamic = run("readelf", { "-W", "--dynamic", path(file) });
        QCOMPARE(dynamic.code, 0);
        const QString flags = QString::fromUtf8(dynamic.output);
        // The linker may note binding at load in either entry, FLAGS with BIND_NOW or FLAGS_1 with
        // NOW; one of them is enough.
        QVERIFY2(QRegularExpression("\\(FLAGS\\).*BIND_NOW|\\(FLAGS_1\\).* NOW").match(flags).hasMatch(),
                 qPrintable(flags));
        // The read-only segment and the binding at load belong together: with lazy binding, the
        // table of function addresses would have to stay writable.
        const Result segments = run("readelf", { "-W", "--segments", path(file) });
        QVERIFY2(segments.output.contains("GNU_RELRO"), segments.output.constData());
        const Result symbols = run("readelf", { "-W", "--dyn-syms", path(file) });
        // The symbol is imported as soon as one function has a guarded stack, so this shows that
        // the protector was on, not that every function has it.
        QVERIFY(symbols.output.contains("__stack_chk_fail"));
        if (program) {
            // A program for a fixed address has the type EXEC. Shared libraries are DYN as well,
            // so the PIE flag is asked for too.
            QVERIFY2(segments.output.contains("Elf file type is DYN"), segments.output.constData());
            QVERIFY2(QRegularExpression("\\(FLAGS_1\\).* PIE").match(flags).hasMatch(), qPrintable(flags));
        }
    }

    void noLibraryMissing()
    {
        QDirIterator it(path("usr/lib/zentro"), QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (it.hasNext()) {
            const QString file = it.next();
            // ldd exits with an error on images, sounds and other data, so these are passed over.
            if (!isElf(file))
                continue;
            const Result ldd = run("ldd", { file });
            QCOMPARE(ldd.code, 0);
            QVERIFY2(!ldd.output.contains("not found"), qPrintable(file + ": " + ldd.output));
            ++checked;
        }
        // Three programs and three libraries. The exact count also fails when the loop found
        // nothing to check, and it has to be raised when a binary is added to the folder.
        QCOMPARE(checked, 6);
    }

    // The helper's own answer to a call without arguments, so getting it shows that the packaged
    // copy runs.
    void installHelperAloneExitsOne() { QCOMPARE(run(path("usr/lib/zentro/mostrin"), {}).code, 1); }

    void menuEntry()
    {
        const QString entry = path("usr/share/applications/zentro.desktop");
        const Result validator = run("desktop-file-validate", { entry });
        QCOMPARE(validator.code, 0);
        QCOMPARE(validator.output, QByteArray());
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> keys;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const int equals = line.indexOf('=');
            // Passes over group headings, blank lines and lines that begin with '='. Only the
            // first '=' splits, so a value may hold more of them; a key that comes twice keeps its
            // last value.
            if (equals > 0)
                keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        // A launcher puts the single URL being opened in place of %u, which is how a link reaches
        // the program.
        QCOMPARE(keys.value("Exec"), QStringLiteral("zentro %u"));
        QCOMPARE(keys.value("Icon"), QStringLiteral("zentro"));
        AppConfig config;
        QString scheme = config.UrlScheme();
        scheme.chop(1); // "zentro:"
        // With the colon gone this reads "x-scheme-handler/zentro;", the semicolon closing the
        // list as desktop entries have it.
        QCOMPARE(keys.value("MimeType"), "x-scheme-handler/" + scheme + ';');
    }

    // As the installed system has it once dpkg's trigger rebuilt the cache.
    void schemeHandlerIsTheEntry()
    {
        // Writes its cache beside the entry, inside the unpacked tree.
        QCOMPARE(run("update-desktop-database", { path("usr/share/applications") }).code, 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Takes the place of the system's data folders, so that an entry installed there does not
        // answer for the package's.
        env.insert("XDG_DATA_DIRS", path("usr/share"));
        const Result query = run("xdg-mime", { "query", "default", "x-scheme-handler/zentro" }, 30000, env);
        QCOMPARE(query.code, 0);
        QCOMPARE(query.output.trimmed(), QByteArray("zentro.desktop"));
    }

    // Started from the unpacked tree on a display with a notification area:
    // its sign-in window (titled as its catalogue has it), then the end on
    // SIGTERM.
    void programStartsFromTheTree()
    {
        // Looked for here and not in initTestCase(), so that a machine without them still runs the
        // other tests.
        const QStringList missing = XvfbDisplay::Missing({ "Xvfb", "trayer", "xdotool" });
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing.join(", ") + " needed (scripts/deps installs them)"));
        // Declared before the program's process, so it is destroyed after it and the display
        // outlasts its client.
        XvfbDisplay display;
        QVERIFY2(display.Start(), qPrintable(display.Error()));
        QVERIFY2(display.StartTray(), qPrintable(display.Error()));
        QProcess program;
        program.setProcessEnvironment(display.Environment());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // Started through the link in usr/bin, as a user would, so the program has to find its
        // files from there.
        program.start(path("usr/bin/zentro"), QStringList());
        QVERIFY(program.waitForStarted(5000));
        // The sign-in window, by its title in the words of the English catalogue.
        QString title;
        {
            // Lives only inside these braces: the title is looked up while it is in force and kept
            // as a plain string.
            const EnglishAtScale english(100);
            title = QCoreApplication::translate("LoginDlg", "Zentro Login");
        }
        const bool shown = display.WaitForWindow(title, 30000);
        // A failed QVERIFY leaves the function at once, so the program is ended before it; the
        // same holds after SIGTERM below.
        if (!shown)
            program.kill();
        QVERIFY(shown);
        ::kill(pid_t(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(15000);
        if (!ended)
            program.kill();
        QVERIFY(ended);
        // A SIGTERM left to its default would show as a CrashExit, so a normal exit with 0 proves
        // that the program handles the signal and closes by itself.
        QVERIFY(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0);
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
