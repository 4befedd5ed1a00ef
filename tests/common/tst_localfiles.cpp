#include "app/AppConfig.h"
#include "common/LocalFiles.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QWidget>
#include <QtTest>
#include <unistd.h>

namespace {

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

    void init() { QDir(QDir::tempPath() + QStringLiteral("/Zentro_qel")).removeRecursively(); }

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
        const QHash<QString, QString (*)()> accessors {
            { "app", AppTempDir },     { "clip", ClipTempDir },   { "file", FileTempDir },
            { "icon", IconTempDir },   { "image", ImageTempDir }, { "team", TeamTempDir },
            { "thumb", ThumbTempDir },
        };
        const QString path = accessors.value(which)();
        QCOMPARE(path, QDir::tempPath() + QStringLiteral("/Zentro_qel") + suffix);
        QVERIFY(QFileInfo(path).isDir());
        QVERIFY(!path.endsWith(QLatin1Char('/')));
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
        QCOMPARE(TempFoldersSize(), quint64(335));
        QCOMPARE(DirSize(ImageTempDir()), quint64(200));
        QCOMPARE(DirSize(ThumbTempDir() + "/a.png"), quint64(0));
        QCOMPARE(DirSize(QDir::tempPath() + "/does-not-exist"), quint64(0));

        QVERIFY(ClearTempFolders());
        QCOMPARE(TempFoldersSize(), quint64(0));
        QVERIFY(QFile::exists(FileTempDir() + "/transit.bin"));
        QVERIFY(QFile::exists(IconTempDir() + "/i.ico"));
        QVERIFY(QFileInfo(ThumbTempDir()).isDir());
    }

    void clearClipFolder()
    {
        writeFile(ClipTempDir() + "/c.png", 10);
        ClearClipFolder();
        QVERIFY(!QFileInfo::exists(QDir::tempPath() + "/Zentro_qel/clip"));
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
        QTest::newRow("empty") << ""
                               << ""
                               << "";
        QTest::newRow("root") << "/"
                              << "/"
                              << "";
    }

    void paths()
    {
        QFETCH(QString, path);
        QFETCH(QString, withSlash);
        QFETCH(QString, withoutSlash);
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
        QVERIFY(!QFileInfo::exists(file));
    }

    void folderWritable()
    {
        const QString folder = QDir::tempPath() + "/writable";
        QDir().mkpath(folder);
        QVERIFY(IsFolderWritable(folder));
        QVERIFY(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).isEmpty());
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
        QGuiApplication::clipboard()->clear();
        QVERIFY(ClipboardBitmap(&widget).isNull());
        QImage image(8, 6, QImage::Format_ARGB32);
        image.fill(QColor(10, 20, 30, 128));
        QGuiApplication::clipboard()->setImage(image);
        const QPixmap pixmap = ClipboardBitmap(&widget);
        QCOMPARE(pixmap.size(), QSize(8, 6));
        QVERIFY(!pixmap.hasAlphaChannel());
    }
};

QTEST_MAIN(TestLocalFiles)
#include "tst_localfiles.moc"
