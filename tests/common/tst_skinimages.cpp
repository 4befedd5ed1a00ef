/*
 * Checks which picture a name leads to, and the helpers that scale, cut, stack, tint and encode
 * pictures. A lookup depends on two process-wide settings, the skin folder and the DPI factor.
 * Tests set them before asking, and cleanup resets both after each test and each data row, so the
 * next one starts with no skin and factor 1. Expected pixels come from the resource files read
 * directly or from small pictures made in the test.
 */
#include "TestMain.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"

#include <QGraphicsColorizeEffect>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QPixmap filled(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

// Each channel may be off by up to 39, which leaves room for blending while scaling but still
// keeps pure blue, green and red apart.
bool near(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
}

} // namespace

// Skin images from the program's resource bundle and the pixmap helpers.
class TestSkinImages : public QObject
{
    Q_OBJECT
private slots:
    // A linker may drop the resource data of a static library when nothing refers to it. Naming it
    // here makes the :/Zentro paths available before the first lookup.
    void initTestCase() { Q_INIT_RESOURCE(zentro); }

    void cleanup()
    {
        SetDpiScaleFactor(1.0f);
        SetSkinFolder(QString());
    }

    // The skin folder brings its own closing slash, as it goes between the image root and the file
    // name. An empty path stands for not found.
    void lookup_data()
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("standard edition") << ""
                                          << "divider.png"
                                          << ":/Zentro/image/divider.png" << QSize(5, 30);
        QTest::newRow("skinned image wins") << "customer/test/"
                                            << "scroll_up.png"
                                            << ":/Zentro/image/customer/test/scroll_up.png" << QSize(40, 40);
        QTest::newRow("missing in the skin: default image") << "customer/test/"
                                                            << "divider.png"
                                                            << ":/Zentro/image/divider.png" << QSize(5, 30);
        QTest::newRow("missing everywhere") << "customer/test/"
                                            << "no_such_image.png"
                                            << "" << QSize();
        QTest::newRow("missing, no skin") << ""
                                          << "no_such_image.png"
                                          << "" << QSize();
        QTest::newRow("empty name") << ""
                                    << ""
                                    << "" << QSize();
    }

    void lookup()
    {
        QFETCH(QString, skin);
        QFETCH(QString, name);
        QFETCH(QString, path);
        QFETCH(QSize, size);
        SetSkinFolder(skin);
        QCOMPARE(ResourceImagePath(name), path);
        const QPixmap pixmap = ResourcePixmap(name);
        // A null pixmap reports 0 x 0 while the QSize() of the not-found rows is -1 x -1, so sizes
        // are compared just for pictures that were found.
        QCOMPARE(pixmap.isNull(), path.isEmpty());
        if (!pixmap.isNull())
            QCOMPARE(pixmap.size(), size);
    }

    void cropBeforeScaling()
    {
        SetSkinFolder("customer/test/");
        SetDpiScaleFactor(1.5f);
        // The rectangle counts pixels of the file, not of the scaled result: 20 x 20 is cut out
        // and then grows to 30 x 30. Cutting after scaling would give 20 x 20. In the last check 5
        // * 1.5 = 7.5 drops to 7, while 8 * 1.5 is exactly 12.
        QCOMPARE(ResourcePixmap("scroll_up.png", QRect(0, 0, 20, 20)).size(), QSize(30, 30));
        QCOMPARE(ResourcePixmap("scroll_up.png").size(), QSize(60, 60));
        QCOMPARE(ResourcePixmap("scroll_up.png", QRect(10, 10, 5, 8)).size(), QSize(7, 12));
    }

    // Pictures are kept between calls: a later factor, skin or cut of the
    // same name still gives its own picture.
    void keptPicturesFollowFactorSkinAndCut()
    {
        QCOMPARE(ResourcePixmap("scroll_up.png").size(), QSize(13, 15));
        SetSkinFolder("customer/test/");
        QCOMPARE(ResourcePixmap("scroll_up.png").size(), QSize(40, 40));
        SetDpiScaleFactor(2.0f);
        QCOMPARE(ResourcePixmap("scroll_up.png").size(), QSize(80, 80));
        // This cut and the next share corner and area and differ just in their swapped sides, so a
        // kept picture must be told apart by its width and height.
        QCOMPARE(ResourcePixmap("scroll_up.png", QRect(0, 0, 10, 20)).size(), QSize(20, 40));
        QCOMPARE(ResourcePixmap("scroll_up.png", QRect(0, 0, 20, 10)).size(), QSize(40, 20));
        SetSkinFolder(QString());
        SetDpiScaleFactor(1.0f);
        QCOMPARE(ResourcePixmap("scroll_up.png").size(), QSize(13, 15));
    }

    // The cuts of one strip share one read of the file: each still has its
    // own pixels, whichever cut (or the whole) was asked for first, and a
    // skin's file is read apart from the default one.
    void cutsOfOneStripShareTheRead()
    {
        const QString strip = QStringLiteral("btn_chat_room.png");
        const QImage file(QStringLiteral(":/Zentro/image/") + strip);
        QVERIFY(!file.isNull());
        // The cuts are 30 rows high and start 31 rows apart, leaving one row between them. The
        // middle one is asked for first, so a read that kept just the first cut would fail on the
        // others.
        const QList<QRect> cuts { QRect(0, 31, 123, 30), QRect(0, 0, 123, 30), QRect(0, 62, 123, 30) };
        for (const QRect& cut : cuts) {
            const QImage got = ResourcePixmap(strip, cut).toImage();
            // QImage equality also requires the same pixel format, and a trip through QPixmap may
            // change it, so the reference is converted first.
            QCOMPARE(got, file.copy(cut).convertToFormat(got.format()));
        }
        QCOMPARE(ResourcePixmap(strip).size(), file.size());

        SetSkinFolder("customer/test/");
        const QImage skinned(QStringLiteral(":/Zentro/image/customer/test/scroll_up.png"));
        const QImage plain(QStringLiteral(":/Zentro/image/scroll_up.png"));
        // Were both files the same size, they might be the same picture, and the checks below
        // could not tell which one was read.
        QVERIFY(skinned.size() != plain.size());
        const QRect cut(2, 3, 8, 9);
        const QImage got = ResourcePixmap("scroll_up.png", cut).toImage();
        QCOMPARE(got, skinned.copy(cut).convertToFormat(got.format()));
        SetSkinFolder(QString());
        const QImage again = ResourcePixmap("scroll_up.png", cut).toImage();
        QCOMPARE(again, plain.copy(cut).convertToFormat(again.format()));
    }

    void dpiScaling_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("result");
        QTest::newRow("1.25 truncates") << 1.25f << QSize(15, 15) << QSize(18, 18);
        QTest::newRow("1 leaves it") << 1.0f << QSize(15, 9) << QSize(15, 9);
        QTest::newRow("1.5, not square") << 1.5f << QSize(40, 20) << QSize(60, 30);
    }

    void dpiScaling()
    {
        QFETCH(float, factor);
        QFETCH(QSize, source);
        QFETCH(QSize, result);
        SetDpiScaleFactor(factor);
        const QSize got = DpiScalePixmap(filled(source.width(), source.height(), Qt::blue)).size();
        // One pixel either way is accepted on each side. For the first row 15 * 1.25 = 18.75,
        // expected as 18.
        QVERIFY2(qAbs(got.width() - result.width()) <= 1 && qAbs(got.height() - result.height()) <= 1,
                 qPrintable(QString("%1x%2").arg(got.width()).arg(got.height())));
        QVERIFY(DpiScalePixmap(QPixmap()).isNull());
    }

    void fileWhoseNameLies()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("photo.png");
        QImage image(12, 7, QImage::Format_RGB32);
        image.fill(Qt::green);
        // The format argument wins over the suffix, so the file holds JPEG data under a .png name.
        // The loader has to go by the content to get a picture.
        QVERIFY(image.save(path, "JPG"));
        QCOMPARE(LoadPixmapFromFile(path).size(), QSize(12, 7));
        QVERIFY(LoadPixmapFromFile(dir.filePath("missing.png")).isNull());
        QVERIFY(LoadPixmapFromFile(QString()).isNull());
        QFile junk(dir.filePath("junk.png"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("not an image at all");
        junk.close();
        QVERIFY(LoadPixmapFromFile(junk.fileName()).isNull());
    }

    void fillCutsTheMiddle()
    {
        // Thirds of blue, green and red; scaled to 100 x 50 the middle
        // columns 25 to 74 are green.
        QPixmap source(200, 100);
        QPainter painter(&source);
        painter.fillRect(0, 0, 50, 100, Qt::blue);
        painter.fillRect(50, 0, 100, 100, Qt::green);
        painter.fillRect(150, 0, 50, 100, Qt::red);
        painter.end();
        const QImage cut = ScalePixmapToFill(source, 50, 50).toImage();
        QCOMPARE(cut.size(), QSize(50, 50));
        // The middle 50 of 100 scaled columns start at 25, so columns 2 and 47 of the cut are 27
        // and 72 of the scaled picture, both green. A cut taken from the left edge would show blue
        // at column 2.
        QVERIFY(near(cut.pixelColor(2, 25), Qt::green));
        QVERIFY(near(cut.pixelColor(47, 25), Qt::green));

        QCOMPARE(ScalePixmapToFill(filled(30, 90, Qt::blue), 20, 20).size(), QSize(20, 20));
        QVERIFY(ScalePixmapToFill(QPixmap(), 20, 20).isNull());
    }

    void shrinkNeverEnlarges()
    {
        QCOMPARE(ShrinkPixmapToFit(filled(20, 20, Qt::blue), QSize(100, 100)).size(), QSize(20, 20));
        // The tighter side sets the factor for both: 50 / 200 = 0.25 beats 50 / 100 = 0.5, giving
        // 50 x 25. In the same way 10 x 80 into 100 x 40 is halved to 5 x 40. A factor above 1 is
        // not applied, so small pictures keep their size.
        QCOMPARE(ShrinkPixmapToFit(filled(200, 100, Qt::blue), QSize(50, 50)).size(), QSize(50, 25));
        QImage wide(300, 100, QImage::Format_RGB32);
        wide.fill(Qt::blue);
        QCOMPARE(ShrinkImageToFit(wide, QSize(60, 60)).size(), QSize(60, 20));
        QCOMPARE(ShrinkImageToFit(wide, QSize(400, 400)).size(), QSize(300, 100));
        QCOMPARE(ShrinkSizeToFit(300, 150, QSize(100, 100)), QSize(100, 50));
        QCOMPARE(ShrinkSizeToFit(10, 80, QSize(100, 40)), QSize(5, 40));
        QCOMPARE(ShrinkSizeToFit(10, 10, QSize(100, 100)), QSize(10, 10));
    }

    void stacking()
    {
        const QPixmap stacked = StackPixmapsVertically(filled(10, 10, Qt::blue), filled(16, 30, Qt::red));
        // The width is that of the wider picture. The height is 60, twice the lower picture's 30,
        // and not the plain sum of 40; further down, heights of 10 and 5 do give their sum of 15.
        QCOMPARE(stacked.size(), QSize(16, 60));
        const QImage image = stacked.toImage();
        // The lower picture starts at row 29 (height - 1 - its height) ...
        QCOMPARE(image.pixelColor(8, 29), QColor(Qt::red));
        QCOMPARE(image.pixelColor(8, 28) == QColor(Qt::red), false);
        // ... and the upper one is centred in the 29 rows above it.
        QCOMPARE(image.pixelColor(8, 14), QColor(Qt::blue));
        // Centred, the 10 wide picture leaves 3 columns free on each side of the 16, so column 2
        // is the last one before it begins.
        QCOMPARE(image.pixelColor(2, 14) == QColor(Qt::blue), false);

        const QImage narrowLower
            = StackPixmapsVertically(filled(20, 10, Qt::blue), filled(4, 5, Qt::red)).toImage();
        QCOMPARE(narrowLower.size(), QSize(20, 15));
        QCOMPARE(narrowLower.pixelColor(0, 14), QColor(Qt::white)); // the band beside the lower picture
        QVERIFY(StackPixmapsVertically(QPixmap(), filled(4, 4, Qt::red)).isNull());
    }

    void effectIsConsumed()
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::gray);
        QPointer<QGraphicsColorizeEffect> effect = new QGraphicsColorizeEffect;
        effect->setColor(Qt::red);
        effect->setStrength(1.0);
        const QImage result = ApplyGraphicsEffectToImage(image, effect);
        // The call takes ownership and deletes the effect, so it must come from new and may not be
        // used afterwards. QPointer turns null when its object is deleted, which makes this
        // visible.
        QVERIFY(effect.isNull());
        QCOMPARE(result.size(), image.size());
        const QColor tinted = result.pixelColor(4, 4);
        QVERIFY(tinted.red() > tinted.green() + 40);

        QCOMPARE(ApplyGraphicsEffectToImage(image, nullptr), image);
        QPointer<QGraphicsColorizeEffect> unused = new QGraphicsColorizeEffect;
        // Having no image to work on does not release the callee from its duty: the effect is
        // deleted on this path too, or callers would leak it.
        QVERIFY(ApplyGraphicsEffectToImage(QImage(), unused).isNull());
        QVERIFY(unused.isNull());
    }

    void jpegAsText()
    {
        QImage image(9, 5, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString text = ImageToBase64Jpg(image);
        QImage back;
        // Naming the format makes the load fail for data that is not JPEG. Just the size is
        // compared afterwards, since JPEG is lossy and may shift the colours.
        QVERIFY(back.loadFromData(QByteArray::fromBase64(text.toLatin1()), "JPG"));
        QCOMPARE(back.size(), image.size());
    }
};

ZENTRO_TEST_MAIN(TestSkinImages)
#include "tst_skinimages.moc"
