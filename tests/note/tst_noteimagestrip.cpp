// The note viewer's image strip, its delegate painting each square: thumbnails from the
// image cache scaled down to fit and centred on light gray, small ones kept
// at their size, the "none" picture for deleted files, the play mark over a
// video, nothing but gray before a thumbnail is cached; and the height the
// rows need.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "note/ContentImageListItem.h"
#include "note/ContentImageListWidget.h"
#include "widgets/PixPool.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

namespace {

const QString kHost = QStringLiteral("https://images.example");

file_info picture(const QString& path, int kind = 2, qint64 owner = 7)
{
    file_info f;
    f.id = path;
    f.owner = owner;
    f.type = kind;
    f.thumbnail.host = kHost;
    f.thumbnail.path = path;
    return f;
}

void cache(const QString& path, const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    PixPool::Instance()->AddPixmap(PixPool::ImageUrl(kHost, path, 500), pixmap, false, true);
}

} // namespace

class TestNoteImageStrip : public QObject
{
    Q_OBJECT

    // Each row painted by the strip's delegate into a square of its own,
    // as the strip lays it out: rows one under another, 350 pixels apart.
    QImage render(ContentImageListWidget& strip)
    {
        QImage shot(350, 350 * strip.count(), QImage::Format_RGB32);
        shot.fill(Qt::white);
        QPainter painter(&shot);
        for (int row = 0; row < strip.count(); ++row) {
            QStyleOptionViewItem option;
            option.initFrom(&strip);
            option.widget = &strip;
            option.rect = QRect(0, 350 * row, 350, 350);
            const QModelIndex index = strip.model()->index(row, 0);
            strip.itemDelegate()->paint(&painter, option, index);
        }
        return shot;
    }

    static QPoint origin(ContentImageListWidget&, int row) { return QPoint(0, 350 * row); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
    }

    void geometry_data()
    {
        QTest::addColumn<QSize>("thumb");
        QTest::addColumn<QRect>("drawn"); // inside the 350 x 350 square
        QTest::newRow("wide, scaled down") << QSize(1000, 500) << QRect(0, 88, 350, 175);
        QTest::newRow("tall, scaled down") << QSize(400, 800) << QRect(88, 0, 175, 350);
        QTest::newRow("small, its own size") << QSize(200, 100) << QRect(75, 125, 200, 100);
    }

    void geometry()
    {
        QFETCH(QSize, thumb);
        QFETCH(QRect, drawn);
        const QString path = QStringLiteral("/t/%1x%2.png").arg(thumb.width()).arg(thumb.height());
        cache(path, thumb, Qt::red);
        ContentImageListWidget strip;
        strip.AddImage(picture(path));
        const QImage shot = render(strip);
        const QPoint o = origin(strip, 0);
        const auto colourAt = [&](int x, int y) { return QColor(shot.pixel(o + QPoint(x, y))); };
        QCOMPARE(colourAt(drawn.left() + 1, drawn.top() + 1), QColor(Qt::red));
        QCOMPARE(colourAt(drawn.left() + 1, drawn.bottom() - 1), QColor(Qt::red));
        QCOMPARE(colourAt(drawn.center().x(), drawn.center().y()), QColor(Qt::red));
        if (drawn.top() > 2)
            QCOMPARE(colourAt(drawn.center().x(), drawn.top() - 2), QColor(Qt::lightGray));
        if (drawn.left() > 2)
            QCOMPARE(colourAt(drawn.left() - 2, drawn.center().y()), QColor(Qt::lightGray));
        if (drawn.bottom() < 347)
            QCOMPARE(colourAt(drawn.center().x(), drawn.bottom() + 2), QColor(Qt::lightGray));
    }

    void deletedUncachedAndVideo()
    {
        cache("/t/video.png", QSize(350, 350), Qt::blue);
        ContentImageListWidget strip;
        strip.AddImage(picture("/t/gone.png", 2, -1));
        strip.AddImage(picture("/t/not-yet.png"));
        strip.AddImage(picture("/t/video.png", 3));
        strip.AddImage(picture(QString(), 3)); // a video without a thumbnail
        const QImage shot = render(strip);
        const QPixmap none = ResourcePixmap(QStringLiteral("img_none.png"));
        QVERIFY(!none.isNull());
        // The deleted file: "none" centred at its own size.
        const QPoint corner = origin(strip, 0) + QPoint(175 - none.width() / 2, 175 - none.height() / 2);
        const QImage noneImage = none.toImage();
        const QPoint probe(none.width() / 2, none.height() / 2);
        QCOMPARE(QColor(shot.pixel(corner + probe)), QColor(noneImage.pixel(probe)));
        QCOMPARE(QColor(shot.pixel(origin(strip, 0) + QPoint(2, 2))), QColor(Qt::lightGray));
        // Not cached yet: gray only.
        QCOMPARE(QColor(shot.pixel(origin(strip, 1) + QPoint(175, 175))), QColor(Qt::lightGray));
        // The video: the play mark over the picture's middle, the picture around it.
        QCOMPARE(QColor(shot.pixel(origin(strip, 2) + QPoint(5, 5))), QColor(Qt::blue));
        QVERIFY(QColor(shot.pixel(origin(strip, 2) + QPoint(175, 175))) != QColor(Qt::blue));
        QCOMPARE(QColor(shot.pixel(origin(strip, 3) + QPoint(175, 175))), QColor(Qt::lightGray));
    }

    void contentHeight()
    {
        {
            ContentImageListWidget strip;
            strip.AddImage(picture("/t/one.png"));
            QStyleOptionViewItem option;
            option.widget = &strip;
            QCOMPARE(strip.itemDelegate()->sizeHint(option, strip.model()->index(0, 0)), QSize(350, 350));
            option.widget = nullptr; // another view
            QCOMPARE(strip.itemDelegate()->sizeHint(option, strip.model()->index(0, 0)), QSize(-1, -1));
        }
        ContentImageListWidget strip;
        strip.setSpacing(3);
        QCOMPARE(strip.width(), 350);
        QCOMPARE(strip.ContentHeight(), 2);
        for (int i = 0; i < 3; ++i)
            strip.AddImage(picture(QStringLiteral("/t/%1.png").arg(i)));
        QCOMPARE(strip.ContentHeight(), 3 * 355 + 2);
    }
};

ZENTRO_TEST_MAIN(TestNoteImageStrip)
#include "tst_noteimagestrip.moc"
