/*
 * Checks the program's private cache folders on a real disk: that they are made closed to others,
 * measured and cleared, and that a root or cache folder which is a link, a plain file or another
 * user's is left unused. The accessors such as ThumbTempDir create what they name, so tests call
 * them to set up and use plain paths under privateRoot() to look without creating. Tests with a
 * plant list the entries before the calls and compare afterwards. The environment, the trace level
 * and the folders on disk are shared by all tests, so what a test changes has to be put back. The
 * later tests cover path helpers, dropped URLs, file suffixes and the clipboard.
 */
#include "PlantedFolders.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QWidget>
#include <QtTest>
#include <unistd.h>

namespace {

// Where the private folder lies in this test's private session.
QString privateRoot()
{
    // Read from the environment at each call, so the answer is only right while XDG_RUNTIME_DIR
    // has its usual value.
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/Zentro_qel");
}

// Where a planted link leads. Tests put files here and then check that they are still there.
QString elsewhere()
{
    return QDir::tempPath() + QStringLiteral("/elsewhere");
}

// Used as a mask because permissions() also reports the owner's bits and those of the current
// user, which are not in question.
QFile::Permissions otherThanOwner()
{
    return QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
        | QFile::ExeOther;
}

// A failed check returns from this helper only: the test is marked as failed, but its next lines
// still run.
void verifyPrivate(const QString& folder)
{
    const QFileInfo info(folder);
    // isDir() follows links, so a link to a folder would pass without the second condition.
    QVERIFY2(info.isDir() && !info.isSymLink(), qPrintable(folder));
    QCOMPARE(info.ownerId(), uint(geteuid()));
    QCOMPARE(info.permissions() & otherThanOwner(), QFile::Permissions());
}

// Makes missing parent folders first. The exact size matters to the tests that add up folder
// sizes, and the file is closed on return, so all its bytes are on disk by then.
void writeFile(const QString& path, int size)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(size, 'x'));
}

} // namespace

class TestLocalFiles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { new AppConfig(this); }

    // Runs before each test function and each data row. A failed check leaves a test before its
    // own clean-up at the end, so the root is cleared here as well.
    void init() { removePlant(privateRoot()); }

    void foldersAreCreated_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("app") << "app"
                             << "";
        QTest::newRow("clip") << "clip"
                              << "/clip";
        QTest::newRow("file") << "file"
                              << "/file";
        QTest::newRow("icon") << "icon"
                              << "/icon";
        QTest::newRow("image") << "image"
                               << "/image";
        QTest::newRow("team") << "team"
                              << "/team";
        QTest::newRow("thumb") << "thumb"
                               << "/thumb";
    }

    void foldersAreCreated()
    {
        QFETCH(QString, which);
        QFETCH(QString, suffix);
        // Rows carry a name and this table turns it into a function. A name missing here would
        // give a null pointer, which the next line calls, so a new row needs an entry too.
        const QHash<QString, QString (*)()> accessors {
            { "app", AppTempDir },     { "clip", ClipTempDir },   { "file", FileTempDir },
            { "icon", IconTempDir },   { "image", ImageTempDir }, { "team", TeamTempDir },
            { "thumb", ThumbTempDir },
        };
        const QString path = accessors.value(which)();
        QCOMPARE(path, privateRoot() + suffix);
        // Callers append "/name" themselves, so the path must come without a slash at its end.
        QVERIFY(!path.endsWith(QLatin1Char('/')));
        verifyPrivate(privateRoot());
        verifyPrivate(path);
    }

    void rootOpenToOthersIsClosed()
    {
        QVERIFY(QDir().mkpath(privateRoot() + "/thumb"));
        // These values are hexadecimal, with one digit each for owner, current user, group and
        // others: 0x7777 opens the folder to everyone, and 0x7755 below lets group and others read
        // and enter. A folder of the user's own is tightened, not refused.
        QVERIFY(QFile::setPermissions(privateRoot(), QFile::Permissions(0x7777)));
        QVERIFY(QFile::setPermissions(privateRoot() + "/thumb", QFile::Permissions(0x7755)));
        QCOMPARE(ThumbTempDir(), privateRoot() + "/thumb");
        verifyPrivate(privateRoot());
        verifyPrivate(privateRoot() + "/thumb");
    }

    void rootWithoutARuntimeFolder_data()
    {
        QTest::addColumn<QByteArray>("runtime");
        QTest::newRow("not set") << QByteArray();
        QTest::newRow("not an absolute path") << QByteArray("relative/run");
    }

    void rootWithoutARuntimeFolder()
    {
        // The user's cache folder, which is theirs alone as well.
        QFETCH(QByteArray, runtime);
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // A null value stands for a variable that is not set, which differs from one set to an
        // empty text.
        if (runtime.isNull())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtime);
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
        // The result is kept and the variable put back before any check, because a failing check
        // returns at once and would leave the changed environment to the tests after it.
        const QString image = ImageTempDir();
        qputenv("XDG_RUNTIME_DIR", saved);
        QVERIFY(cache.startsWith(qEnvironmentVariable("XDG_CACHE_HOME") + "/"));
        // In this case the cache folder is itself the root, with no folder of the program's name
        // added by the accessor.
        QCOMPARE(image, cache + "/image");
        verifyPrivate(cache);
        // A relative value must not lead to a folder made under the current directory.
        QVERIFY(!QFileInfo::exists("relative"));
    }

    void refusedRootIsNotUsed_data() { addPlantRows(); }

    void refusedRootIsNotUsed()
    {
        QFETCH(Plant, plant);
        if (!canPlant(plant))
            QSKIP("only root can give a folder to another user");
        plantAt(plant, privateRoot(), elsewhere());
        // A cache the program would clear, were the folder its own.
        const QString target = plant == Plant::LinkToFolder ? elsewhere() : privateRoot();
        // A plain file cannot hold folders, so that row has nothing to fill or to list.
        if (plant != Plant::File) {
            writeFile(target + "/thumb/keep.png", 10);
            writeFile(target + "/clip/keep.png", 10);
        }
        const QStringList before = plant == Plant::File ? QStringList() : entriesUnder(target);
        // Tracing has to be on before the first accessor runs, as the refusal is looked for in the
        // log further down.
        SetTraceLevel(1);

        const QList<QString (*)()> accessors { AppTempDir,   ClipTempDir, FileTempDir, IconTempDir,
                                               ImageTempDir, TeamTempDir, ThumbTempDir };
        // An empty string is how an accessor refuses. Code that appends a file name without
        // checking for it would get a path at the root of the disk.
        for (auto accessor : accessors)
            QCOMPARE(accessor(), QString());
        QVERIFY(!ClearTempFolders());
        ClearClipFolder();
        // Nothing is counted, though thumb and clip hold 10 bytes each wherever the plant is a
        // folder or a link to one.
        QCOMPARE(TempFoldersSize(), quint64(0));

        SetTraceLevel(0);
        if (plant == Plant::File) {
            QFile file(privateRoot());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray("not a folder"));
        } else {
            QCOMPARE(entriesUnder(target), before);
            // The owner has to be the same as before too: a refused folder is not taken over.
            QCOMPARE(QFileInfo(target).ownerId(), plant == Plant::ForeignFolder ? 65534u : uint(geteuid()));
        }
        // The refusal is told in the trace log, which lies under the test's own name.
        QFile log(TraceLogFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("PrivateFolder : [ERROR] refused [" + privateRoot().toUtf8() + "] "));
        // Removed so that the next row cannot find this row's line and pass on it.
        log.remove();
        removePlant(privateRoot());
    }

    void sizesAndClearing()
    {
        writeFile(ThumbTempDir() + "/a.png", 100);
        writeFile(ImageTempDir() + "/deep/er/b.jpg", 200);
        writeFile(ClipTempDir() + "/.hidden", 30);
        writeFile(TeamTempDir() + "/t.png", 5);
        writeFile(FileTempDir() + "/transit.bin", 1000);
        writeFile(IconTempDir() + "/i.ico", 1000);
        QVERIFY(QFile::link(FileTempDir() + "/transit.bin", ThumbTempDir() + "/link.bin"));
        // 100 + 200 + 30 + 5: nested and hidden files count. The file and icon folders do not, and
        // neither does the link in thumb, although it leads to 1000 bytes.
        QCOMPARE(TempFoldersSize(), quint64(335));
        QCOMPARE(DirSize(ImageTempDir()), quint64(200));
        // A path that is not a folder measures 0, whether it is a file or does not exist.
        QCOMPARE(DirSize(ThumbTempDir() + "/a.png"), quint64(0));
        QCOMPARE(DirSize(QDir::tempPath() + "/does-not-exist"), quint64(0));

        QVERIFY(ClearTempFolders());
        QCOMPARE(TempFoldersSize(), quint64(0));
        // Clearing covers the same folders as the size does, so files and icons outlive it.
        QVERIFY(QFile::exists(FileTempDir() + "/transit.bin"));
        QVERIFY(QFile::exists(IconTempDir() + "/i.ico"));
        // The accessor makes the folder again after clearing, so the caches can be used at once.
        QVERIFY(QFileInfo(ThumbTempDir()).isDir());
    }

    // A cache folder under the program's own root that is not the program's
    // folder: clearing and measuring leave what lies behind it alone.
    void plantedCacheIsNotFollowed_data() { addPlantRows(); }

    void plantedCacheIsNotFollowed()
    {
        QFETCH(Plant, plant);
        if (!canPlant(plant))
            QSKIP("only root can give a folder to another user");
        // The root has to be made by the program before the plant, so that only the thumb folder
        // in it is foreign.
        const QString root = AppTempDir();
        QVERIFY(!root.isEmpty());
        writeFile(ImageTempDir() + "/own.png", 7);
        plantAt(plant, root + "/thumb", elsewhere());
        const QString target = plant == Plant::LinkToFolder ? elsewhere() : root + "/thumb";
        if (plant != Plant::File)
            writeFile(target + "/keep.png", 100);
        const QStringList before = plant == Plant::File ? QStringList() : entriesUnder(target);

        // Only own.png counts. The 100 bytes in or behind thumb are left out, and so is the
        // planted file itself.
        QCOMPARE(TempFoldersSize(), quint64(7));
        // A link or a file goes itself; another user's folder stays as it is.
        QCOMPARE(ClearTempFolders(), plant != Plant::ForeignFolder);
        // One refused folder makes the result false but does not spare the other caches.
        QVERIFY(!QFileInfo::exists(root + "/image"));
        if (plant == Plant::ForeignFolder) {
            QCOMPARE(entriesUnder(target), before);
        } else {
            // exists() follows links and would report a dangling link as missing, so the link
            // itself is asked about first.
            QVERIFY(!QFileInfo(root + "/thumb").isSymLink());
            QVERIFY(!QFileInfo::exists(root + "/thumb"));
        }
        if (plant == Plant::LinkToFolder)
            QCOMPARE(entriesUnder(elsewhere()), before);
        removePlant(root + "/thumb");
    }

    void plantedClipIsNotFollowed()
    {
        const QString root = AppTempDir();
        plantAt(Plant::LinkToFolder, root + "/clip", elsewhere());
        writeFile(elsewhere() + "/keep.png", 10);
        ClearClipFolder();
        // The link goes, while the folder it led to keeps its file.
        QVERIFY(!QFileInfo(root + "/clip").isSymLink());
        QVERIFY(QFile::exists(elsewhere() + "/keep.png"));
    }

    void clearClipFolder()
    {
        writeFile(ClipTempDir() + "/c.png", 10);
        ClearClipFolder();
        // Looked up by its plain path, since ClipTempDir() would create the folder again.
        QVERIFY(!QFileInfo::exists(privateRoot() + "/clip"));
    }

    void defaultFolders()
    {
        QCOMPARE(DefaultDownloadPath(), QDir::homePath() + "/Downloads");
        QCOMPARE(DefaultPicturesPath(), QDir::homePath() + "/Pictures");
    }

    void paths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("withSlash");
        QTest::addColumn<QString>("withoutSlash");
        QTest::newRow("plain") << "/a/b"
                               << "/a/b/"
                               << "/a/b";
        QTest::newRow("slashed") << "/a/b/"
                                 << "/a/b/"
                                 << "/a/b";
        // An empty path stays empty. Given a slash, it would turn into the root of the disk.
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        // The only slash is removed as well, so the root becomes an empty path, and
        // EnsureTrailingSlash does not bring it back.
        QTest::newRow("root") << "/"
                              << "/"
                              << "";
    }

    void paths()
    {
        QFETCH(QString, path);
        QFETCH(QString, withSlash);
        QFETCH(QString, withoutSlash);
        // Both helpers change the string they are given, so each gets a copy of its own.
        QString a = path;
        EnsureTrailingSlash(a);
        QCOMPARE(a, withSlash);
        QString b = path;
        RemoveTrailingSlash(b);
        QCOMPARE(b, withoutSlash);
    }

    void makeParentDir()
    {
        const QString file = QDir::tempPath() + "/parents/x/y/file.txt";
        MakeParentDir(file);
        QVERIFY(QFileInfo(QDir::tempPath() + "/parents/x/y").isDir());
        // Only the folders above the file are made, x and y included, and not the file.
        QVERIFY(!QFileInfo::exists(file));
    }

    void folderWritable()
    {
        const QString folder = QDir::tempPath() + "/writable";
        QDir().mkpath(folder);
        QVERIFY(IsFolderWritable(folder));
        // Asking must leave nothing behind in the folder, hidden files included.
        QVERIFY(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
        // Root may write whatever the permission bits say, so the refusal can only be seen as an
        // ordinary user.
        if (geteuid() != 0) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            QVERIFY(!IsFolderWritable(folder));
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        QVERIFY(!IsFolderWritable(QDir::tempPath() + "/missing-folder"));
        QVERIFY(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    void localFilesSkipLinks()
    {
        const QString real = QDir::tempPath() + "/real.txt";
        writeFile(real, 3);
        const QString link = QDir::tempPath() + "/link.txt";
        QVERIFY(QFile::link(real, link));
        // Paths are added after those already in the list. The link and the web address are
        // skipped without a gap, and a file given twice is listed twice.
        QStringList paths { "first" };
        LocalFilesFromUrls({ QUrl::fromLocalFile(real), QUrl::fromLocalFile(link),
                             QUrl("https://example.org/x"), QUrl::fromLocalFile(real) },
                           paths);
        QCOMPARE(paths, QStringList({ "first", real, real }));
    }

    void mimeSuffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("png") << "a.png" << true;
        QTest::newRow("upper jpg") << "/x/y/PHOTO.JPG" << true;
        QTest::newRow("pdf") << "doc.pdf" << true;
        QTest::newRow("unknown") << "a.zzqq" << false;
        QTest::newRow("none") << "README" << false;
        // Only the last part of the path counts: the ".png" belongs to the folder, and "file" has
        // no suffix.
        QTest::newRow("dot in folder") << "/a.png/file" << false;
    }

    void mimeSuffix()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QCOMPARE(IsKnownMimeSuffix(name), known);
    }

    void clipboardBitmap()
    {
        QVERIFY(ClipboardBitmap(nullptr).isNull());
        QWidget widget;
        // Emptied first, so that an image left on the clipboard cannot be taken for the answer.
        QGuiApplication::clipboard()->clear();
        QVERIFY(ClipboardBitmap(&widget).isNull());
        QImage image(8, 6, QImage::Format_ARGB32);
        // Half transparent on purpose: the bitmap must come back at the same size but without an
        // alpha channel.
        image.fill(QColor(10, 20, 30, 128));
        QGuiApplication::clipboard()->setImage(image);
        const QPixmap pixmap = ClipboardBitmap(&widget);
        QCOMPARE(pixmap.size(), QSize(8, 6));
        QVERIFY(!pixmap.hasAlphaChannel());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
ZENTRO_TEST_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
