// The file-type icon table: empty before it is filled, then the icon of the
// last suffix in any case, the folder icon for folders and "etc" otherwise.
#include "TestMain.h"
#include "common/SkinImages.h"
#include "widgets/FileTypeIcon.h"

#include <QtTest>

namespace {

// Renders an icon at a fixed 30 by 30 request so that icons can be compared by their pixels; QIcon
// has no equality operator of its own.
QImage iconImage(const QIcon& icon)
{
    return icon.pixmap(QSize(30, 30)).toImage();
}

// Goes through QIcon and the same size as iconImage, so that any scaling falls on both sides of a
// comparison alike.
QImage resourceImage(const QString& image)
{
    return QIcon(ResourcePixmap(QStringLiteral("file_icon/") + image)).pixmap(QSize(30, 30)).toImage();
}

} // namespace

class TestFileTypeIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(zentro); }

    // Has to stay ahead of the tests that call InitFileTypeIcons. Qt Test runs the slots in the
    // order they are declared, and once the table is filled the first three checks can no longer
    // hold.
    void emptyBeforeFilled()
    {
        QVERIFY(FileTypeIcon(QStringLiteral("a.pdf"), 0).isNull());
        QVERIFY(FileTypeIcon(QStringLiteral("dir"), 1).isNull());
        QVERIFY(FileIconByName(QStringLiteral("etc")).isNull());
        InitFileTypeIcons();
        QVERIFY(!FileIconByName(QStringLiteral("etc")).isNull());
        QVERIFY(FileIconByName(QStringLiteral("pdf")).isNull()); // a suffix, not a name
    }

    void iconOf_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("image");
        QTest::newRow("pdf") << "report.pdf" << 0 << "icon_file_pdf.png";
        QTest::newRow("capital suffix") << "REPORT.PDF" << 2 << "icon_file_pdf.png";
        QTest::newRow("two suffixes") << "backup.tar.gz" << 0 << "icon_file_gz.png";
        // The dot in some.dir must not be taken for the suffix; the one in the file name is the
        // last.
        QTest::newRow("path") << "/home/u/some.dir/photo.JPEG" << 2 << "icon_file_jpeg.png";
        QTest::newRow("no dot") << "Makefile" << 0 << "icon_file_etc.png";
        QTest::newRow("unknown suffix") << "notes.xyz" << 0 << "icon_file_etc.png";
        QTest::newRow("trailing dot") << "odd." << 0 << "icon_file_etc.png";
        // Kind 1 wins over the name: photos.zip as a folder gets the folder icon, not the one for
        // zip.
        QTest::newRow("folder") << "photos.zip" << 1 << "icon_file_folder.png";
        QTest::newRow("folder no name") << "" << 1 << "icon_file_folder.png";
        QTest::newRow("xlsx") << "Sheet.XlsX" << 3 << "icon_file_xlsx.png";
    }
    void iconOf()
    {
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(QString, image);
        // Repeated here so that a row also passes when it is run alone.
        InitFileTypeIcons();
        const QImage want = resourceImage(image);
        // Two null images compare equal, so a misspelt resource name could otherwise pass
        // unnoticed.
        QVERIFY(!want.isNull());
        QCOMPARE(iconImage(FileTypeIcon(name, kind)), want);
    }

    // The icons are not all one picture, so the comparisons above tell them apart.
    void iconsDiffer()
    {
        InitFileTypeIcons();
        QVERIFY(iconImage(FileTypeIcon(QStringLiteral("a.pdf"), 0))
                != iconImage(FileTypeIcon(QStringLiteral("a.zip"), 0)));
        QVERIFY(iconImage(FileTypeIcon(QStringLiteral("a.pdf"), 0)) != iconImage(FileIconByName(QStringLiteral("etc"))));
    }
};

ZENTRO_TEST_MAIN(TestFileTypeIcons)
#include "tst_filetypeicons.moc"
