// The Debian package as a user gets it: built by cpack from this build,
// unpacked into a clean folder, its menu entry checked by the desktop's
// validator and its URL scheme by xdg-mime, and the program started from it.

#include "../support/XvfbDisplay.h"

#include "app/AppConfig.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include "TestMain.h"
#include <QtTest>

#include <csignal>

namespace {

struct Result
{
    int code = -1;
    QByteArray output;
};

Result run(const QString& program, const QStringList& arguments, int timeoutMs = 120000,
           const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Result result;
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.output = process.readAll();
    if (process.exitStatus() == QProcess::NormalExit)
        result.code = process.exitCode();
    return result;
}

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
        const QStringList missing
            = XvfbDisplay::Missing({ "dpkg-deb", "dpkg-shlibdeps", "desktop-file-validate",
                                     "update-desktop-database", "xdg-mime", "ldd" });
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing.join(", ") + " needed (scripts/deps installs them)"));
        QVERIFY(work_.isValid());
        const Result cpack
            = run(QStringLiteral(CPACK_COMMAND),
                  { "-G", "DEB", "--config", QStringLiteral(CPACK_CONFIG), "-B", work_.path() });
        QVERIFY2(cpack.code == 0, cpack.output.constData());
        const QStringList debs = QDir(work_.path()).entryList({ "zentro_*.deb" }, QDir::Files);
        QCOMPARE(debs.size(), 1);
        package_ = work_.filePath(debs.first());
        tree_ = work_.filePath("root");
        QVERIFY(QDir().mkpath(tree_));
        const Result unpacked = run("dpkg-deb", { "-x", package_, tree_ });
        QVERIFY2(unpacked.code == 0, unpacked.output.constData());
    }

    void controlFields()
    {
        const Result control = run("dpkg-deb", { "-f", package_ });
        QCOMPARE(control.code, 0);
        const QString fields = QString::fromUtf8(control.output);
        QVERIFY(fields.contains("Package: zentro\n"));
        QVERIFY(fields.contains("Version: " + QStringLiteral(ZENTRO_VERSION) + '\n'));
        QVERIFY(fields.contains("Maintainer: " + QStringLiteral(ZENTRO_MAINTAINER) + '\n'));
        // Read from the programs: the libraries they link, the key hook's X ones too.
        for (const char* dependency :
             { "libqt5core5a", "libqt5widgets5", "libqt5webkit5", "libxtst6", "libc6" })
            QVERIFY2(fields.contains(QLatin1String(dependency)), dependency);
        // No maintainer scripts: dpkg's triggers refresh the menu and the icons.
        QTemporaryDir scripts;
        QCOMPARE(run("dpkg-deb", { "-e", package_, scripts.filePath("DEBIAN") }).code, 0);
        QStringList names = QDir(scripts.filePath("DEBIAN")).entryList(QDir::Files);
        names.sort();
        QCOMPARE(names, QStringList({ "control", "md5sums" }));
    }

    void filesOfTheInstallation_data()
    {
        QTest::addColumn<QString>("file");
        for (const char* file : { "usr/lib/zentro/zentro", "usr/lib/zentro/pellam", "usr/lib/zentro/mostrin",
                                  "usr/lib/zentro/libzentro_web.so", "usr/lib/zentro/libzentro_sound.so",
                                  "usr/lib/zentro/libdrumley.so", "usr/lib/zentro/image/loading.png",
                                  "usr/lib/zentro/image/emoji/emoji.dat",
                                  "usr/lib/zentro/image/custom/Smileys/01.png", "usr/lib/zentro/sound/1.wav",
                                  "usr/share/applications/zentro.desktop", "usr/share/doc/zentro/copyright" })
            QTest::newRow(file) << QString::fromLatin1(file);
    }
    void filesOfTheInstallation()
    {
        QFETCH(QString, file);
        QVERIFY2(QFileInfo(path(file)).isFile(), qPrintable(file));
        if (!file.contains("image/") && !file.contains("share/") && !file.contains("sound/"))
            QVERIFY(isElf(path(file)));
    }

    void programLinkIsRelative()
    {
        const QFileInfo link(path("usr/bin/zentro"));
        QVERIFY(link.isSymLink());
        QCOMPARE(QFile::symLinkTarget(link.filePath()), QFileInfo(path("usr/lib/zentro/zentro")).filePath());
        QCOMPARE(QString::fromUtf8(run("readlink", { link.filePath() }).output.trimmed()),
                 QStringLiteral("../lib/zentro/zentro"));
    }

    void iconsAtEverySize()
    {
        for (int side : { 16, 22, 24, 32, 48, 64, 128, 256 }) {
            QImageReader icon(
                path(QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/zentro.png").arg(side)));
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
        QVERIFY(text.contains("Files: usr/lib/zentro/image/emoji/*"));
        QVERIFY(text.contains("SIL OPEN FONT LICENSE Version 1.1"));
    }

    void noLibraryMissing()
    {
        QDirIterator it(path("usr/lib/zentro"), QDir::Files, QDirIterator::Subdirectories);
        int checked = 0;
        while (it.hasNext()) {
            const QString file = it.next();
            if (!isElf(file))
                continue;
            const Result ldd = run("ldd", { file });
            QCOMPARE(ldd.code, 0);
            QVERIFY2(!ldd.output.contains("not found"), qPrintable(file + ": " + ldd.output));
            ++checked;
        }
        QCOMPARE(checked, 6);
    }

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
            if (equals > 0)
                keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        }
        QCOMPARE(keys.value("Exec"), QStringLiteral("zentro %u"));
        QCOMPARE(keys.value("Icon"), QStringLiteral("zentro"));
        AppConfig config;
        QString scheme = config.UrlScheme();
        scheme.chop(1); // "zentro:"
        QCOMPARE(keys.value("MimeType"), "x-scheme-handler/" + scheme + ';');
    }

    // As the installed system has it once dpkg's trigger rebuilt the cache.
    void schemeHandlerIsTheEntry()
    {
        QCOMPARE(run("update-desktop-database", { path("usr/share/applications") }).code, 0);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_DATA_DIRS", path("usr/share"));
        const Result query = run("xdg-mime", { "query", "default", "x-scheme-handler/zentro" }, 30000, env);
        QCOMPARE(query.code, 0);
        QCOMPARE(query.output.trimmed(), QByteArray("zentro.desktop"));
    }

    // Started from the unpacked tree on a display with a notification area:
    // its login window, then the end on SIGTERM.
    void programStartsFromTheTree()
    {
        const QStringList missing = XvfbDisplay::Missing({ "Xvfb", "trayer", "xdotool" });
        if (!missing.isEmpty())
            QSKIP(qPrintable(missing.join(", ") + " needed (scripts/deps installs them)"));
        XvfbDisplay display;
        QVERIFY2(display.Start(), qPrintable(display.Error()));
        QVERIFY2(display.StartTray(), qPrintable(display.Error()));
        QProcess program;
        program.setProcessEnvironment(display.Environment());
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(path("usr/bin/zentro"), QStringList());
        QVERIFY(program.waitForStarted(5000));
        const bool shown = display.WaitForWindow(QStringLiteral("Zentro Login"), 30000);
        if (!shown)
            program.kill();
        QVERIFY(shown);
        ::kill(pid_t(program.processId()), SIGTERM);
        const bool ended = program.waitForFinished(15000);
        if (!ended)
            program.kill();
        QVERIFY(ended);
        QVERIFY(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0);
    }
};

ZENTRO_TEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
