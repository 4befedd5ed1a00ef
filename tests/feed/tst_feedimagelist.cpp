// The list of pictures: row heights, the total, and where a picture is drawn.

#include "TestMain.h"
#include "feed/FeedImageList.h"
#include "feed/FeedImageListItemDelegate.h"
#include "image/DpiScale.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

namespace {

// A new QPixmap has undefined content until it is filled. One solid colour lets a single pixel
// tell picture from background.
QPixmap filled(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

} // namespace

class TestFeedImageList : public QObject
{
    Q_OBJECT

private slots:
    // A row is the scaled picture height plus 10, and the total is the sum of the rows. Where
    // DpiScaled leaves values unchanged, 100 and 50 give 110 + 60 = 170.
    void heights_data()
    {
        QTest::addColumn<QList<int>>("pictures");
        QTest::addColumn<int>("total");
        QTest::newRow("empty") << QList<int>() << 0;
        QTest::newRow("100 and 50") << QList<int> { 100, 50 } << DpiScaled(100) + 10 + DpiScaled(50) + 10;
        QTest::newRow("one pixel") << QList<int> { 1 } << DpiScaled(1) + 10;
    }

    void heights()
    {
        QFETCH(QList<int>, pictures);
        QFETCH(int, total);
        FeedImageList list;
        list.resize(300, 400);
        for (int h : pictures)
            list.AddImage(filled(40, h, Qt::red));
        list.show();
        // Row rectangles are read only once the window is on screen and the list has been laid
        // out.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.count(), pictures.size());
        for (int i = 0; i < pictures.size(); ++i)
            QCOMPARE(list.visualItemRect(list.item(i)).height(), DpiScaled(pictures.at(i)) + 10);
        QCOMPARE(list.TotalHeight(), total);
    }

    // A 40-pixel picture in a 300-pixel row starts at 10 + 140 - 20 = 130,
    // 10 below the row's top, unscaled.
    void pictureIsCentredAndUnscaled()
    {
        QCOMPARE(FeedImageListItemDelegate::PictureRect(QRect(0, 0, 300, 110), QSize(40, 100)),
                 QRect(130, 10, 40, 100));
        // A picture wider than the row keeps its size and starts left of it, at 10 + 140 - 200 =
        // -50. The top follows the row: 200 + 10 = 210.
        QCOMPARE(FeedImageListItemDelegate::PictureRect(QRect(0, 200, 300, 60), QSize(400, 50)),
                 QRect(10 + 140 - 200, 210, 400, 50));

        FeedImageList list;
        // Without a frame or a scroll bar the viewport keeps the full width of the list.
        list.setFrameShape(QFrame::NoFrame);
        list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list.resize(300, 200);
        list.AddImage(filled(40, 100, Qt::red));
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Grabbing the viewport gives the image the same origin as visualItemRect().
        const QImage image = list.viewport()->grab().toImage();
        const QRect row = list.visualItemRect(list.item(0));
        // The same sum as in PictureRect: a row 300 wide starting at 0 gives 10 + 140 - 20 = 130.
        const int left = row.left() + 10 + (row.width() - 20) / 2 - 20;
        // The picture covers x 130 to 169 and y 10 to 109 of the row, so this point and the next
        // lie one pixel inside opposite corners.
        QCOMPARE(image.pixelColor(left + 1, row.top() + 11), QColor(Qt::red));
        QCOMPARE(image.pixelColor(left + 38, row.top() + 108), QColor(Qt::red));
        // These points lie just left, just right and above the picture, so one drawn too large or
        // out of place fails.
        QVERIFY(image.pixelColor(left - 2, row.top() + 50) != QColor(Qt::red));
        QVERIFY(image.pixelColor(left + 42, row.top() + 50) != QColor(Qt::red));
        QVERIFY(image.pixelColor(left + 10, row.top() + 5) != QColor(Qt::red));
    }
};

ZENTRO_TEST_MAIN(TestFeedImageList)
#include "tst_feedimagelist.moc"
