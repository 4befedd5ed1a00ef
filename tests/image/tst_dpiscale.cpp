#include "TestMain.h"
#include "image/DpiScale.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QRect>
#include <QScroller>
#include <QtTest>

// The DPI factor and the widget scaling built on it.
class TestDpiScale : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { SetDpiScaleFactor(1.0f); }

    void scaledLengths_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi") << 1.0f << 7 << 7;
        QTest::newRow("144 dpi") << 1.5f << 7 << 10;
        QTest::newRow("144 dpi, negative") << 1.5f << -8 << -12;
        QTest::newRow("120 dpi truncates") << 1.25f << 15 << 18;
        QTest::newRow("shrinking factor") << 0.75f << 10 << 7;
    }

    void scaledLengths()
    {
        QFETCH(float, factor);
        QFETCH(int, design);
        QFETCH(int, pixels);
        SetDpiScaleFactor(factor);
        QCOMPARE(DpiScaled(design), pixels);
    }

    void textScaleMultipliesTheFactor_data()
    {
        QTest::addColumn<float>("screen");
        QTest::addColumn<int>("percent");
        QTest::addColumn<float>("factor");
        QTest::newRow("144 dpi at 150 %") << 1.5f << 150 << 2.25f;
        QTest::newRow("120 dpi at 80 % is exactly 1") << 1.25f << 80 << 1.0f;
        QTest::newRow("96 dpi at 100 %") << 1.0f << 100 << 1.0f;
    }

    void textScaleMultipliesTheFactor()
    {
        QFETCH(float, screen);
        QFETCH(int, percent);
        QFETCH(float, factor);
        SetDpiScaleFactor(screen);
        MultiplyDpiFactor(percent);
        QCOMPARE(DpiScaleFactor(), factor);
        if (factor == 1.0f)
            QCOMPARE(DpiScaled(7), 7);
    }

    // The screen's DPI and the text scale together, as start-up sets them.
    void screenAndTextScale_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("scaled7");
        QTest::addColumn<int>("scaledMinus8");
        QTest::addColumn<int>("minimumWidth"); // a minimum width of 20 after ScaleWidgetForDpi
        QTest::newRow("96 dpi at 100 %") << 96 << 100 << 7 << -8 << 20;
        QTest::newRow("144 dpi at 100 %") << 144 << 100 << 10 << -12 << 30;
        QTest::newRow("120 dpi at 80 % is exactly 1") << 120 << 80 << 7 << -8 << 20;
        QTest::newRow("120 dpi at 70 % shrinks lengths, not widgets") << 120 << 70 << 6 << -7 << 20;
        QTest::newRow("192 dpi at 125 %") << 192 << 125 << 17 << -20 << 50;
    }

    void screenAndTextScale()
    {
        QFETCH(int, dpi);
        QFETCH(int, percent);
        QFETCH(int, scaled7);
        QFETCH(int, scaledMinus8);
        QFETCH(int, minimumWidth);
        SetDpiScaleFactor(float(dpi) / 96.0f);
        MultiplyDpiFactor(percent);
        QCOMPARE(DpiScaled(7), scaled7);
        QCOMPARE(DpiScaled(-8), scaledMinus8);
        QWidget widget;
        widget.setMinimumWidth(20);
        ScaleWidgetForDpi(&widget);
        QCOMPARE(widget.minimumWidth(), minimumWidth);
        QCOMPARE(widget.maximumWidth(), QWIDGETSIZE_MAX);
    }

    void rectForWidgetKeepsTheRectangle_data()
    {
        QTest::addColumn<float>("factor");
        QTest::newRow("1") << 1.0f;
        QTest::newRow("1.5") << 1.5f;
    }

    void rectForWidgetKeepsTheRectangle()
    {
        QFETCH(float, factor);
        SetDpiScaleFactor(factor);
        QWidget widget;
        const QRect rect(-3, 4, 50, 20);
        QCOMPARE(RectForWidget(rect, &widget), rect);
        QCOMPARE(RectForWidget(rect, nullptr), rect);
        QCOMPARE(RectForWidget(QRect(), nullptr), QRect());
    }

    void widgetSizesAndLayoutGrow()
    {
        SetDpiScaleFactor(1.5f);
        QWidget sized;
        sized.setMinimumSize(20, 10);
        sized.setMaximumSize(100, 50);
        auto* layout = new QHBoxLayout(&sized);
        layout->setSpacing(4);
        layout->setContentsMargins(2, 4, 6, 8);
        ScaleWidgetForDpi(&sized);
        QCOMPARE(sized.minimumSize(), QSize(30, 15));
        QCOMPARE(sized.maximumSize(), QSize(150, 75));
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(3, 6, 9, 12));

        QWidget unset;
        ScaleWidgetForDpi(&unset);
        QCOMPARE(unset.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(unset.minimumSize(), QSize(0, 0));
    }

    void neverShrinks_data()
    {
        QTest::addColumn<float>("factor");
        QTest::newRow("1") << 1.0f;
        QTest::newRow("below 1") << 0.8f;
    }

    void neverShrinks()
    {
        QFETCH(float, factor);
        SetDpiScaleFactor(factor);
        QWidget widget;
        widget.setMinimumSize(20, 10);
        widget.setMaximumSize(100, 50);
        auto* layout = new QHBoxLayout(&widget);
        layout->setSpacing(4);
        layout->setContentsMargins(2, 4, 6, 8);
        ScaleWidgetForDpi(&widget);
        QCOMPARE(widget.minimumSize(), QSize(20, 10));
        QCOMPARE(widget.maximumSize(), QSize(100, 50));
        QCOMPARE(layout->spacing(), 4);
        QCOMPARE(layout->contentsMargins(), QMargins(2, 4, 6, 8));
    }

    void treeScalesEveryDescendantEachCall()
    {
        SetDpiScaleFactor(2.0f);
        QWidget top;
        top.setMinimumWidth(10);
        QWidget* child = new QWidget(&top);
        QWidget* grandChild = new QWidget(child);
        grandChild->setMinimumHeight(5);
        ScaleWidgetTreeForDpi(&top);
        QCOMPARE(top.minimumWidth(), 20);
        QCOMPARE(grandChild->minimumHeight(), 10);
        ScaleWidgetTreeForDpi(&top);
        QCOMPARE(grandChild->minimumHeight(), 20);
        ScaleWidgetTreeForDpi(nullptr);
    }

    void noKineticScrollingWithoutTouchScreen()
    {
        touchScreenPresent = false;
        QListWidget list;
        ScaleWidgetForDpi(&list);
        QVERIFY(!QScroller::hasScroller(list.viewport()));

        touchScreenPresent = true;
        ScaleWidgetForDpi(&list);
        QVERIFY(QScroller::hasScroller(list.viewport()));
        touchScreenPresent = false;
    }
};

ZENTRO_TEST_MAIN(TestDpiScale)
#include "tst_dpiscale.moc"
