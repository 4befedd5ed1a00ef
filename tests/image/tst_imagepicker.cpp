// The image picker pop-up: cells appended in order with their keys, a
// double click reporting a keyed cell and hiding, and Esc, closing and the
// loss of activation only hiding it, without a report.

#include "TestMain.h"
#include "image/ImagePickWidget.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The fill is opaque, so a clear pixel seen later in a cell can only come from the widget's own
// round cropping.
QImage picture(const QColor& colour)
{
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class TestImagePick : public QObject
{
    Q_OBJECT

    static void doubleClickRow(QListWidget* list, int row)
    {
        // visualItemRect() answers in viewport coordinates, which is why the events go to the
        // viewport and not to the list itself. The list must be laid out first, so callers show
        // the picker before this.
        const QRect cell = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    }

private slots:
    void cellsAccumulateInOrder()
    {
        ImagePickWidget picker;
        picker.SetImages(QStringLiteral("First"), { { "a", picture(Qt::red) }, { "b", picture(Qt::green) } });
        // The second call replaces the title but appends its cell: 2 + 1 gives the 3 counted
        // below.
        picker.SetImages(QStringLiteral("Second"), { { "c", picture(Qt::blue) } });
        QCOMPARE(picker.Title(), QStringLiteral("Second"));
        QListWidget* list = picker.ImageList();
        QCOMPARE(list->count(), 3);
        QStringList keys;
        for (int i = 0; i < list->count(); ++i)
            keys << list->item(i)->data(Qt::UserRole).toString();
        QCOMPARE(keys, QStringList({ "a", "b", "c" }));
        // Round pictures on a transparent square: the corners stay clear.
        const QImage cell = list->item(0)->icon().pixmap(list->iconSize()).toImage();
        // The source was red right up to its corners, so alpha 0 here proves the cropping, and the
        // centre pixel proves that the picture itself survived it.
        QCOMPARE(qAlpha(cell.pixel(0, 0)), 0);
        QCOMPARE(QColor(cell.pixel(cell.width() / 2, cell.height() / 2)), QColor(Qt::red));
    }

    void aDoubleClickReportsTheKeyAndHides_data()
    {
        QTest::addColumn<bool>("keyed");
        QTest::newRow("keyed cell") << true;
        QTest::newRow("cell without key") << false;
    }

    void aDoubleClickReportsTheKeyAndHides()
    {
        QFETCH(bool, keyed);
        ImagePickWidget picker;
        picker.SetImages(QStringLiteral("Pick"),
                         { { "first", picture(Qt::red) }, { "second", picture(Qt::blue) } });
        // Clearing the key of row 1 leaves a cell that looks the same but has nothing to report. A
        // double click on it must then emit nothing and leave the picker open.
        if (!keyed)
            picker.ImageList()->item(1)->setData(Qt::UserRole, QVariant());
        QSignalSpy picked(&picker, &ImagePickWidget::sig_PixmapSelected);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        doubleClickRow(picker.ImageList(), 1);
        QCOMPARE(picked.count(), keyed ? 1 : 0);
        if (keyed)
            QCOMPARE(picked.first().first().toString(), QStringLiteral("second"));
        QCOMPARE(picker.isVisible(), !keyed);
    }

    void escapeCloseAndDeactivationOnlyHide()
    {
        ImagePickWidget picker;
        picker.SetImages(QStringLiteral("Pick"), { { "only", picture(Qt::red) } });
        // One spy covers all three ways of hiding, so the single count at the end rules out a
        // report from any of them.
        QSignalSpy picked(&picker, &ImagePickWidget::sig_PixmapSelected);
        QVERIFY(picker.windowFlags() & Qt::Tool);
        QVERIFY(picker.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(picker.windowFlags() & Qt::WindowStaysOnTopHint);

        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QApplication::setActiveWindow(&picker);
        QTest::keyClick(&picker, Qt::Key_Escape);
        QVERIFY(!picker.isVisible());

        picker.show();
        // close() returns false because the close event is refused, yet the window is hidden. The
        // same picker can therefore be shown again in the next step.
        QVERIFY(!picker.close());
        QVERIFY(!picker.isVisible());

        picker.show();
        // The event is built by hand, so no second window has to take the activation.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&picker, &deactivate);
        QVERIFY(!picker.isVisible());

        QCOMPARE(picked.count(), 0);
        QCOMPARE(picker.ImageList()->count(), 1);
    }

    // Dragged by its frame partly off every screen, it stays there; only the
    // next show brings it back.
    void dragOffTheScreenStaysUntilShownAgain()
    {
        ImagePickWidget picker;
        picker.SetImages(QStringLiteral("Pick"), { { "only", picture(Qt::red) } });
        picker.move(100, 100);
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        const QRect screen = picker.screen()->geometry();
        const QPoint grab(20, 20);
        QTest::mousePress(&picker, Qt::LeftButton, Qt::NoModifier, grab);
        // In window coordinates the mouse moves from (20, 20) to (20 + screen width, 20). The
        // window follows by the difference: on a screen 1920 wide it goes from x = 100 to x =
        // 2020.
        const QPoint far = grab + QPoint(screen.width(), 0);
        // The left button is passed as held, which makes this a drag and not a hover. The global
        // position is worked out before the window moves.
        QMouseEvent move(QEvent::MouseMove, far, picker.mapToGlobal(far), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&picker, &move);
        QTest::mouseRelease(&picker, Qt::LeftButton, Qt::NoModifier, far);
        QCOMPARE(picker.pos(), QPoint(100 + screen.width(), 100));
        picker.hide();
        picker.show();
        // The window system may place the window a little later, so the check is retried.
        QTRY_VERIFY(screen.contains(picker.frameGeometry()));
    }
};

ZENTRO_TEST_MAIN(TestImagePick)
#include "tst_imagepicker.moc"
