/*
 * Checks the DPI arithmetic as plain numbers, then its effect on real widgets, and last the
 * combined enlargement in a separate process on a virtual X screen. The scale factor is state
 * shared by the whole process: a test sets it, calls the scaling functions and compares, and it
 * goes back to 1 between tests. For the X screen test the program starts itself again with a
 * special argument, and main then prints four measurements instead of running tests. That printed
 * line and the code that splits it must agree in order and count.
 */
#include "../support/XvfbDisplay.h"
#include "TestMain.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"

#include <QApplication>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QRect>
#include <QScreen>
#include <QScroller>
#include <QtTest>

#include <cstdio>

// The DPI factor and the widget scaling built on it.
class TestDpiScale : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and after each data row, so a factor set by one
    // row can't leak into the next.
    void cleanup() { SetDpiScaleFactor(1.0f); }

    void scaledLengths_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 dpi") << 1.0f << 7 << 7;
        QTest::newRow("144 dpi") << 1.5f << 7 << 10;
        QTest::newRow("144 dpi, negative") << 1.5f << -8 << -12;
        // The product is cut, not rounded: 15 * 1.25 = 18.75 gives 18, and in the 144 dpi row 7 *
        // 1.5 = 10.5 gives 10.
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
        // 1.25 * 80 / 100 has to land on 1.0 itself, because code that compares the factor with 1
        // would otherwise treat the program as scaled.
        QTest::newRow("120 dpi at 80 % is exactly 1") << 1.25f << 80 << 1.0f;
        QTest::newRow("96 dpi at 100 %") << 1.0f << 100 << 1.0f;
    }

    void textScaleMultipliesTheFactor()
    {
        QFETCH(float, screen);
        QFETCH(int, percent);
        QFETCH(float, factor);
        SetDpiScaleFactor(screen);
        // Multiplies onto the factor already set, so the screen's factor has to be set first; the
        // other way round SetDpiScaleFactor would overwrite the percentage.
        MultiplyDpiFactor(percent);
        QCOMPARE(DpiScaleFactor(), factor);
        // A factor just under 1 would show here, since 7 * 0.9999 is cut to 6.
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
        // 1.25 * 0.7 = 0.875: 7 becomes 6.125, cut to 6, and -8 becomes exactly -7, while the
        // widget's minimum width stays at 20 because widgets only grow.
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
        // The maximum was never set, so it must keep Qt's "no limit" value instead of being
        // multiplied like a real size.
        QCOMPARE(widget.maximumWidth(), QWIDGETSIZE_MAX);
    }

    // The screen's DPI and Qt's own factor: either alone, or both saying the
    // same, gives one enlargement, never their product.
    void screenScaleFactor_data()
    {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("qtFactor");
        QTest::addColumn<float>("factor");
        // What the fonts' points are multiplied by, so that text grows as
        // the sizes do: Qt counts the DPI in the points and its factor on
        // top.
        QTest::addColumn<double>("points");
        QTest::newRow("96 dpi") << 96.0 << 1.0 << 1.0f << 1.0;
        QTest::newRow("192 dpi") << 192.0 << 1.0 << 2.0f << 1.0;
        QTest::newRow("72 dpi shrinks as before") << 72.0 << 1.0 << 0.75f << 1.0;
        QTest::newRow("96 dpi, Qt 2") << 96.0 << 2.0 << 1.0f << 1.0;
        // Qt already doubles, so the program adds nothing. The points are halved because Qt would
        // count both the DPI and its own factor: 2 * 2 * 0.5 = 2.
        QTest::newRow("192 dpi, Qt 2") << 192.0 << 2.0 << 1.0f << 0.5;
        QTest::newRow("144 dpi, Qt 1.5") << 144.0 << 1.5 << 1.0f << 96.0 / 144.0;
        // The DPI asks for 2 and Qt gives 1.5, so the program adds the rest, 2 / 1.5 = 1.333.
        // Points times 0.667 give text 2 * 1.5 * 0.667 = 2, the same as the sizes.
        QTest::newRow("192 dpi, Qt 1.5: the DPI asks more")
            << 192.0 << 1.5 << 192.0f / 96.0f / 1.5f << 96.0 / 1.5 / 96.0;
        QTest::newRow("144 dpi, Qt 2: Qt asks more") << 144.0 << 2.0 << 1.0f << 96.0 / 144.0;
        // A Qt factor below 1 counts as 1 in the calculation, so the program still doubles and
        // Qt's reduction stays visible on top of it.
        QTest::newRow("192 dpi, Qt 0.5 shrinks on purpose") << 192.0 << 0.5 << 2.0f << 1.0;
    }

    void screenScaleFactor()
    {
        QFETCH(double, dpi);
        QFETCH(double, qtFactor);
        QFETCH(float, factor);
        QFETCH(double, points);
        QCOMPARE(ScreenScaleFactor(dpi, qtFactor), factor);
        // The text's enlargement (the DPI's, Qt's, the points') is the sizes' one.
        QVERIFY(qAbs(FontPointScale(dpi, qtFactor) - points) < 1e-6);
        // The left side is how much text grows, the right side how much sizes grow. For 144 dpi
        // with Qt 2 that is 1.5 * 2 * 0.667 = 2 against 1 * 2 = 2. The tolerance is there because
        // the factor is a float.
        QVERIFY(qAbs(dpi / 96.0 * qMax(1.0, qtFactor) * FontPointScale(dpi, qtFactor)
                     - double(factor) * qMax(1.0, qtFactor))
                < 1e-5);
    }

    // The same on real X screens of those resolutions with QT_SCALE_FACTOR
    // set as a user sets it: what the program and Qt enlarge together.
    void enlargementOnAnXScreen_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("qtFactor");
        QTest::addColumn<double>("total");
        QTest::newRow("96 dpi") << 96 << QString() << 1.0;
        QTest::newRow("192 dpi") << 192 << QString() << 2.0;
        QTest::newRow("96 dpi, QT_SCALE_FACTOR=2") << 96 << "2" << 2.0;
        QTest::newRow("192 dpi, QT_SCALE_FACTOR=2") << 192 << "2" << 2.0;
        QTest::newRow("144 dpi, QT_SCALE_FACTOR=1.5") << 144 << "1.5" << 1.5;
        QTest::newRow("192 dpi, QT_SCALE_FACTOR=1.5") << 192 << "1.5" << 2.0;
    }

    void enlargementOnAnXScreen()
    {
        QFETCH(int, dpi);
        QFETCH(QString, qtFactor);
        QFETCH(double, total);
        if (!XvfbDisplay::Missing({ QStringLiteral("Xvfb") }).isEmpty())
            QSKIP("Xvfb is needed (scripts/deps installs it)");
        XvfbDisplay display;
        QVERIFY2(display.StartWith({ QStringLiteral("-screen"), QStringLiteral("0"),
                                     QStringLiteral("1600x1200x24"), QStringLiteral("-dpi"),
                                     QString::number(dpi) }),
                 qPrintable(display.Error()));
        QProcessEnvironment env = display.Environment();
        // Scale settings inherited from the desktop running the tests would change Qt's ratio, so
        // they are cleared before the row's own value goes in.
        env.remove(QStringLiteral("QT_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        if (!qtFactor.isEmpty())
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), qtFactor);
        QProcess probe;
        probe.setProcessEnvironment(env);
        // Qt reads its scale factor and the display when the application object is created, and
        // this process already has one. The test therefore runs its own executable again, which
        // takes the probe branch in main.
        probe.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--probe-scale") });
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.exitCode(), 0);
        // The order is the one main prints: the program's factor, Qt's ratio, the pixels of 9
        // points and the growth of the application's font.
        const QStringList values = QString::fromLatin1(probe.readAllStandardOutput()).split(QLatin1Char(' '));
        QCOMPARE(values.size(), 4);
        const double program = values.at(0).toDouble();
        const double qt = values.at(1).toDouble();
        // Xvfb's resolution comes from a size in millimetres: 192 reads 191.7.
        QVERIFY2(qAbs(program * qt - total) < 0.02,
                 qPrintable(QStringLiteral("the program %1 x Qt %2").arg(program).arg(qt)));
        // Text grows as the sizes do: 9 points, 12 pixels at 96 dpi, on the
        // screen's pixels; the application's font as much as its own size.
        const double nine = values.at(2).toDouble();
        // A whole pixel of difference is allowed because QFontInfo gives the pixel size as an
        // integer, which the probe then multiplies by Qt's ratio: at ratio 2 the result moves in
        // steps of two.
        QVERIFY2(qAbs(nine - 12 * total) <= 1.0,
                 qPrintable(QStringLiteral("9 points are %1 pixels, not %2").arg(nine).arg(12 * total)));
        const double application = values.at(3).toDouble();
        QVERIFY2(qAbs(application - total) < 0.08,
                 qPrintable(QStringLiteral("the application's font grew %1 times").arg(application)));
    }

    void rectForWidgetKeepsTheRectangle_data()
    {
        QTest::addColumn<float>("factor");
        QTest::newRow("1") << 1.0f;
        QTest::newRow("1.5") << 1.5f;
    }

    // The rectangle must come back unchanged at factor 1.5 too, with a negative x, without a
    // widget and when it is null.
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
        // Four different margins, so that a mix-up of sides would show: 2, 4, 6, 8 times 1.5 are
        // 3, 6, 9, 12.
        layout->setContentsMargins(2, 4, 6, 8);
        ScaleWidgetForDpi(&sized);
        QCOMPARE(sized.minimumSize(), QSize(30, 15));
        QCOMPARE(sized.maximumSize(), QSize(150, 75));
        QCOMPARE(layout->spacing(), 6);
        QCOMPARE(layout->contentsMargins(), QMargins(3, 6, 9, 12));

        // Sizes nobody set must stay unset: the maximum keeps Qt's limit and the minimum stays 0.
        QWidget unset;
        ScaleWidgetForDpi(&unset);
        QCOMPARE(unset.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(unset.minimumSize(), QSize(0, 0));
    }

    // The size a window's design gives it before it shows grows too; a
    // shown window's size is the user's, a child's its layout's.
    void windowSizeGrowsBeforeItShows()
    {
        SetDpiScaleFactor(1.5f);
        QWidget window;
        window.resize(400, 300);
        // A minimum as wide: it grows first, the size then from the design's.
        window.setMinimumWidth(400);
        auto* child = new QWidget(&window);
        child->resize(100, 50);
        ScaleWidgetTreeForDpi(&window);
        // If the size were read after the minimum had grown, the window would already be 600 wide
        // and end up at 900. 400 * 1.5 = 600 shows that the design's size was used.
        QCOMPARE(window.size(), QSize(600, 450));
        QCOMPARE(child->size(), QSize(100, 50));

        // A window to be, made with a parent and given its own window after.
        QWidget owner;
        auto* later = new QWidget(&owner);
        later->resize(300, 200);
        later->setMinimumHeight(200);
        // This widget has a parent like the child above, but it is the root of the call, so its
        // own size grows: 300 x 200 becomes 450 x 300.
        ScaleWidgetTreeForDpi(later);
        QCOMPARE(later->size(), QSize(450, 300));

        QWidget unsized;
        ScaleWidgetForDpi(&unsized);
        // WA_Resized tells Qt that a size was set explicitly. If scaling set it here, Qt would no
        // longer choose the window's first size from its size hint.
        QVERIFY(!unsized.testAttribute(Qt::WA_Resized));

        QWidget shown;
        shown.resize(200, 100);
        shown.show();
        // The window has to be really on screen before its size is read, or a late resize from the
        // window system could look like scaling.
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const QSize before = shown.size();
        ScaleWidgetForDpi(&shown);
        QCOMPARE(shown.size(), before);
    }

    void neverShrinks_data()
    {
        QTest::addColumn<float>("factor");
        QTest::newRow("1") << 1.0f;
        QTest::newRow("below 1") << 0.8f;
    }

    // Below 1 the widget scaling does nothing at all, unlike DpiScaled, which does shrink a
    // length.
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

    // Scaling isn't idempotent: each call multiplies the current values again, so the grandchild's
    // minimum of 5 goes to 10 and then 20. Callers must scale a tree once. A null root is
    // accepted.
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
        // The flag is a global that ScaleWidgetForDpi reads at the time of the call. The test sets
        // it by hand, so the result doesn't depend on the machine's hardware, and puts it back to
        // false because cleanup resets only the factor.
        touchScreenPresent = false;
        QListWidget list;
        ScaleWidgetForDpi(&list);
        // The scroller belongs to the viewport, not to the list itself, so the viewport is what
        // has to be asked.
        QVERIFY(!QScroller::hasScroller(list.viewport()));

        touchScreenPresent = true;
        ScaleWidgetForDpi(&list);
        QVERIFY(QScroller::hasScroller(list.viewport()));
        touchScreenPresent = false;
    }
};

int main(int argc, char* argv[])
{
    // A probe on the display it is given: the program's factor and Qt's.
    if (argc == 2 && qstrcmp(argv[1], "--probe-scale") == 0) {
        // No 96 dpi attribute is set on this path, so the display's own resolution takes effect,
        // which is what the probe measures.
        QApplication app(argc, argv);
        // The factors; the screen pixels of 9 points; how much the
        // application's font grew from its own size at 96 dpi.
        const double ratio = app.primaryScreen()->devicePixelRatio();
        // Read before InitDpiScale, because the growth below is measured against the font's size
        // from before the program's scaling.
        const double points = QApplication::font().pointSizeF();
        InitDpiScale();
        const double nine = QFontInfo(AppFont().SetPointSize(9, false).ToFont()).pixelSize() * ratio;
        // Points * 96 / 72 is the pixel size at 96 dpi, so 9 points are 12 pixels. The ratio turns
        // Qt's logical pixels into screen pixels.
        const double grown = QFontInfo(QApplication::font()).pixelSize() * ratio / (points * 96.0 / 72.0);
        std::printf("%f %f %f %f", double(DpiScaleFactor()), ratio, nine, grown);
        return 0;
    }
    QTest::Internal::callInitMain<TestDpiScale>();
    QApplication app(argc, argv);
    // Makes Qt count fonts at 96 dpi whatever the display says, so that the tests in this process
    // don't depend on the screen they run on.
    app.setAttribute(Qt::AA_Use96Dpi, true);
    testkit::installEnglish();
    TestDpiScale tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return testkit::exec(&tc, argc, argv);
}
#include "tst_dpiscale.moc"
