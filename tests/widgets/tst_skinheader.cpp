/*
 * Drives a QSkinHeaderView with mouse events and checks what it reports, how highlight and cursor
 * follow the pointer, and where its arrow is painted. The sortStates map has two roles: its keys
 * are the sortable columns, its values their present order. A click only proposes an order by
 * signal, and the test answers with SetSortState as an owner would. Mouse events go to the
 * viewport, the part of an item view that receives them. Each test builds its own header, so no
 * order or hover carries over.
 */
#include "SkinTestHelpers.h"
#include "TestMain.h"

#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "widgets/QSkinHeaderView.h"

#include <QStandardItemModel>
#include <QtTest>

using namespace skintest;

namespace {

// Allows 8 steps in each channel around the arrow's grey, so slightly blended pixels count, but
// nearly transparent ones don't.
bool isArrowGrey(const QColor& c)
{
    return c.alpha() > 200 && qAbs(c.red() - 0x8C) <= 8 && qAbs(c.green() - 0x96) <= 8
        && qAbs(c.blue() - 0xA0) <= 8;
}

// The rightmost column of the area holding a pixel that matches, or -1.
template<typename Pred> int lastColumn(const QImage& image, const QRect& area, Pred matches)
{
    // Runs from right to left, so the first match is the rightmost one. The area must lie inside
    // the image.
    for (int x = area.right(); x >= area.left(); --x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (matches(image.pixelColor(x, y)))
                return x;
        }
    }
    return -1;
}

// A header over three columns of 100 px; columns 0 and 1 are sortable.
struct HeaderFixture
{
    // Declared before the header, so the model is destroyed after the header that shows it.
    QStandardItemModel model { 1, 3 };
    QSkinHeaderView header { Qt::Horizontal };

    HeaderFixture()
    {
        model.setHorizontalHeaderLabels({ "Name", "Size", "Owner" });
        header.setModel(&model);
        header.resize(300, 25);
        for (int i = 0; i < 3; ++i)
            header.resizeSection(i, 100);
        // Only columns in this map take part in sorting. Column 2 is left out on purpose, for the
        // tests of a column that can't be sorted.
        header.sortStates.insert(0, QSkinHeaderView::NoSort);
        header.sortStates.insert(1, QSkinHeaderView::NoSort);
        header.show();
    }

    QWidget* area() { return header.viewport(); }
};

} // namespace

// The skinned table header: its sort proposals, arrows, highlight and pointer.
class TestSkinHeader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
        // The signal spy stores arguments as variants and needs the enum registered for that.
        qRegisterMetaType<QSkinHeaderView::SkinSortOrder>();
    }

    void arrowsAreTheImageCells()
    {
        QSkinHeaderView header(Qt::Horizontal);
        QCOMPARE(header.descendingArrow.size(), QSize(7, 12));
        QCOMPARE(header.ascendingArrow.size(), QSize(7, 12));
        QVERIFY(header.descendingArrow.toImage() != header.ascendingArrow.toImage());
        QVERIFY(header.hasMouseTracking());
        header.sectionHeight = 35;
        QCOMPARE(header.sizeHint().height(), 35);
    }

    // Each click proposes the next order; the owner's answer decides the arrow.
    void clicksCycleTheOrder()
    {
        HeaderFixture f;
        QSignalSpy clicked(&f.header, &QSkinHeaderView::sig_headerClicked);
        // From NoSort the first proposal is Descending; after that the two orders alternate and
        // never return to NoSort.
        const QList<QSkinHeaderView::SkinSortOrder> expected { QSkinHeaderView::Descending,
                                                               QSkinHeaderView::Ascending,
                                                               QSkinHeaderView::Descending };
        for (QSkinHeaderView::SkinSortOrder order : expected) {
            // Kept so that the loop can show the click itself left the map alone.
            const QSkinHeaderView::SkinSortOrder before = f.header.sortStates.value(0);
            QTest::mouseClick(f.area(), Qt::LeftButton, {}, QPoint(50, 12));
            QCOMPARE(clicked.count(), 1);
            QCOMPARE(clicked.first().at(0).toInt(), 0);
            QCOMPARE(clicked.first().at(1).value<QSkinHeaderView::SkinSortOrder>(), order);
            clicked.clear();
            // The header does not change itself.
            QCOMPARE(f.header.sortStates.value(0), before);
            // Without this answer the next click would propose the same order again.
            f.header.SetSortState(0, order);
        }
    }

    void releaseDecides_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("section"); // -1: nothing reported
        // The border lies at 100. The points are 10 px apart, which is still a click, and the
        // column under the release is the one reported.
        QTest::newRow("press on one, release on the next") << QPoint(95, 12) << QPoint(105, 12) << 1;
        QTest::newRow("19 px apart") << QPoint(40, 12) << QPoint(59, 12) << 0;
        QTest::newRow("20 px apart is a drag") << QPoint(40, 12) << QPoint(60, 12) << -1;
        // 12 px across and 8 px down add up to 20, the same limit as in the row above, though the
        // straight distance is less than 15.
        QTest::newRow("Manhattan length counts both ways") << QPoint(40, 2) << QPoint(52, 10) << -1;
        QTest::newRow("column not in the map") << QPoint(250, 12) << QPoint(250, 12) << -1;
    }

    void releaseDecides()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, release);
        QFETCH(int, section);
        HeaderFixture f;
        QSignalSpy clicked(&f.header, &QSkinHeaderView::sig_headerClicked);
        QTest::mousePress(f.area(), Qt::LeftButton, {}, press);
        QTest::mouseRelease(f.area(), Qt::LeftButton, {}, release);
        // A negative section means that no signal may come at all.
        QCOMPARE(clicked.count(), section < 0 ? 0 : 1);
        if (section >= 0)
            QCOMPARE(clicked.first().at(0).toInt(), section);
    }

    void rightButtonProposesNothing()
    {
        HeaderFixture f;
        QSignalSpy clicked(&f.header, &QSkinHeaderView::sig_headerClicked);
        QTest::mouseClick(f.area(), Qt::RightButton, {}, QPoint(50, 12));
        QCOMPARE(clicked.count(), 0);
    }

    void setSortStateOutsideTheMapChangesNothing()
    {
        HeaderFixture f;
        f.header.SetSortState(1, QSkinHeaderView::Ascending);
        // Column 2 is not in the map: the call must neither add it nor disturb the order of column
        // 1.
        f.header.SetSortState(2, QSkinHeaderView::Descending);
        QCOMPARE(f.header.sortStates.value(1), QSkinHeaderView::Ascending);
        QVERIFY(!f.header.sortStates.contains(2));
        f.header.SetSortState(0, QSkinHeaderView::Descending);
        QCOMPARE(f.header.sortStates.value(0), QSkinHeaderView::Descending);
        // One column is sorted at a time, so giving column 0 an order took away the one of column
        // 1.
        QCOMPARE(f.header.sortStates.value(1), QSkinHeaderView::NoSort);
    }

    void pointerAndHighlight()
    {
        HeaderFixture f;
        // x = 150 lies in section 1, which covers 100 to 199. The pixel (101, 2) is near its top
        // left corner, away from the label.
        QTest::mouseMove(f.area(), QPoint(150, 12));
        QCOMPARE(f.area()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(f.header.HoveredSection(), 1);
        QImage image = Render(f.area());
        QCOMPARE(image.pixelColor(101, 2), AccentLightColor);
        QCOMPARE(image.pixelColor(2, 2), QColor(Qt::white));

        QTest::mouseMove(f.area(), QPoint(250, 12));
        QCOMPARE(f.area()->cursor().shape(), Qt::ArrowCursor);
        image = Render(f.area());
        // Not sortable: no highlight.
        QCOMPARE(image.pixelColor(201, 2), QColor(Qt::white));
        // The highlight of the section left behind must be gone as well.
        QCOMPARE(image.pixelColor(101, 2), QColor(Qt::white));

        // Back over a sortable column first, so that the leave event has a hover and a hand cursor
        // to clear.
        QTest::mouseMove(f.area(), QPoint(50, 12));
        QEvent leave(QEvent::Leave);
        // Sent to the header itself, not to its viewport, unlike the mouse moves.
        QApplication::sendEvent(&f.header, &leave);
        QCOMPARE(f.header.HoveredSection(), -1);
        QCOMPARE(f.area()->cursor().shape(), Qt::ArrowCursor);
    }

    // The arrow follows the text, also when the text is elided, and stays
    // inside its section.
    void arrowFollowsTheText_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("short") << "Name";
        QTest::newRow("elided") << "A name far too long for its column of a hundred pixels";
    }

    void arrowFollowsTheText()
    {
        QFETCH(QString, label);
        HeaderFixture f;
        f.model.setHeaderData(0, Qt::Horizontal, label);
        f.header.textColor = Qt::red;
        f.header.SetSortState(0, QSkinHeaderView::Ascending);
        const QImage image = Render(f.area());
        // Red text keeps ink and arrow apart: the arrow's red value is 0x8C, or 140, and fails the
        // limit of 150.
        const int textRight = lastColumn(image, QRect(0, 0, 100, 25), [](const QColor& c) {
            return c.alpha() > 0 && c.red() > 150 && c.green() < 120 && c.blue() < 120;
        });
        // The copy ends at column 99, so an arrow painted beyond the section would not be found.
        const int arrowLeft = FirstColumn(image.copy(0, 0, 100, 25), 12, isArrowGrey);
        // -1 would mean that no text was painted, and the comparison below would then prove
        // nothing.
        QVERIFY(textRight > 10);
        // 5 px after the text's box, which is a little wider than its ink.
        QVERIFY2(arrowLeft > textRight && arrowLeft <= textRight + 12,
                 qPrintable(QString("%1 %2").arg(textRight).arg(arrowLeft)));

        // No order, no arrow; a column outside the map never has one.
        f.header.SetSortState(0, QSkinHeaderView::NoSort);
        QCOMPARE(CountColour(Render(f.area()), QColor(0x8C, 0x96, 0xA0)), 0);
    }
};

ZENTRO_TEST_MAIN(TestSkinHeader)
#include "tst_skinheader.moc"
