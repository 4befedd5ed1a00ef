/*
 * Checks what the skinned buttons really paint: a test typically gives a button pictures in flat
 * colours, puts it into a state, renders it to an image and counts the pixels of the expected
 * colour. Since a flat colour stands for one cell, a count equal to the cell's area shows both
 * that the right cell was chosen and that nothing was painted over it. Hover and pressed states
 * are reached through events rather than by setting a state on the button. The display scale and
 * the text scale are shared by the whole program, so they are set to known values at the start and
 * put back after each test, which lets a single test change them.
 */
#include "SkinTestHelpers.h"
#include "TestMain.h"

#include "common/AppFont.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinTabButton.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/TabCountButton.h"

#include <QButtonGroup>
#include <QToolTip>
#include <QtTest>

#include <functional>

using namespace skintest;

namespace {

// Indexed by state number: normal, hover, pressed, disabled. The order must match the button's
// state values, since the tests look up the expected colour with kCells.at(state). The colours are
// opaque and distinct, so a wrong cell cannot be counted as the right one.
const QList<QColor> kCells { QColor(200, 0, 0), QColor(0, 160, 0), QColor(0, 0, 200), QColor(200, 200, 0) };

// Puts the button into the state by the events a person would cause.
void driveTo(QSkinButton* button, int state)
{
    // Disabled is handled before the comparison below, because its value is also above Hover and
    // the button would otherwise get an enter event first.
    if (state == QSkinButton::Disabled) {
        button->setEnabled(false);
        return;
    }
    // Relies on the order of the state values: Pressed lies above Hover, so a pressed button is
    // entered first, as a real pointer would have to do. Normal falls through and gets no event.
    if (state >= QSkinButton::Hover)
        Enter(button);
    // The button is pressed and not released, so it is still down when the caller renders it. The
    // point (2, 2) lies inside even the smallest button driven here, 10 by 8.
    if (state == QSkinButton::Pressed)
        QTest::mousePress(button, Qt::LeftButton, {}, QPoint(2, 2));
}

// Equal but for the rounding of translucent pixels drawn through a buffer.
bool sameColour(const QColor& a, const QColor& b)
{
    // Two fully transparent pixels look the same whatever their colour channels hold, so those are
    // not compared.
    if (a.alpha() == 0 && b.alpha() == 0)
        return true;
    // The first argument decides the slack, so pass the rendered pixel first. An opaque one must
    // match exactly; at alpha 128, a red of 100 still matches 103 but not 104.
    const int slack = a.alpha() == 255 ? 0 : 3;
    return qAbs(a.alpha() - b.alpha()) <= slack && qAbs(a.red() - b.red()) <= slack
        && qAbs(a.green() - b.green()) <= slack && qAbs(a.blue() - b.blue()) <= slack;
}

// The limits on the other two channels keep out yellow, such as kCells[3] with its green of 200,
// and the pale edges of red text on white: a half covered pixel is about (255, 128, 128) and does
// not count.
bool isRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

bool isBlue(const QColor& c)
{
    return c.blue() > 150 && c.red() < 90 && c.green() < 90;
}

// The alpha limit matters here: a fully transparent pixel usually reads as (0, 0, 0, 0) and would
// otherwise pass for black text.
bool isDark(const QColor& c)
{
    return c.alpha() > 200 && c.red() < 70 && c.green() < 70 && c.blue() < 70;
}

// Runs of columns holding a pixel that matches; gaps of up to 6 columns
// (between the letters of a word) do not end a run, a space does.
template<typename Pred> int columnRuns(const QImage& image, Pred matches)
{
    int runs = 0;
    // Far enough to the left that a hit in column 0 counts as the start of a run: 0 - (-100) is
    // above 7.
    int lastHit = -100;
    for (int x = 0; x < image.width(); ++x) {
        bool hit = false;
        // One matching pixel is enough for the column, so the scan down stops at the first.
        for (int y = 0; y < image.height() && !hit; ++y)
            hit = matches(image.pixelColor(x, y));
        if (!hit)
            continue;
        // The distance is between two hits, one more than the empty columns between them. After a
        // hit at 10, one at 17 has 6 empty columns before it and continues the run; one at 18 has
        // 7 and starts another.
        if (x - lastHit > 7)
            ++runs;
        // Moved on at each hit, so a run is measured from its latest column and can be as wide as
        // it likes.
        lastHit = x;
    }
    return runs;
}

} // namespace

// The skinned push, toggle and tab buttons, rendered offscreen and driven by
// enter, leave and mouse events.
class TestQSkinButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources by hand, which is needed when they are linked from a
        // static library, where nothing else would pull them in.
        Q_INIT_RESOURCE(zentro);
        SetDpiScaleFactor(1.0f);
    }

    // Qt Test calls this after each test function and each data row, also when a check failed. A
    // failed QVERIFY or QCOMPARE returns from the test at once, so a reset at the end of the test
    // itself would be skipped and the next test would run at the wrong scale.
    void cleanup()
    {
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
    }

    // Each state paints its own cell, cut with 1-px gaps, and nothing of the gaps.
    void stateCells_data()
    {
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(QSkinButton::Normal);
        QTest::newRow("hover") << int(QSkinButton::Hover);
        QTest::newRow("pressed") << int(QSkinButton::Pressed);
        QTest::newRow("disabled") << int(QSkinButton::Disabled);
    }

    void stateCells()
    {
        QFETCH(int, state);
        QSkinButton button;
        // The strip is 4 * 20 + 3 * 1 = 83 pixels wide, so the cells start 21 apart, the last at
        // 63. The second argument is false for a strip with a cell for each state, true where one
        // picture serves them all.
        button.SetSkinPixmap(SolidStrip(kCells, 20, 10, 1), false);
        QCOMPARE(button.StateRects(),
                 (QList<QRect> { QRect(0, 0, 20, 10), QRect(21, 0, 20, 10), QRect(42, 0, 20, 10),
                                 QRect(63, 0, 20, 10) }));
        // The button gets the exact size of a cell, so that the cell's pixels can be expected to
        // cover it: 200 for a cell of 20 by 10.
        button.resize(20, 10);
        driveTo(&button, state);
        QCOMPARE(int(button.CurrentState()), state);
        const QImage image = Render(&button);
        QCOMPARE(CountColour(image, kCells.at(state)), 20 * 10);
    }

    // Enlarged, the strip comes scaled (as ResourcePixmap gives it): each
    // state still paints its own cell, cut where the scaling put it. Only a
    // cell's two outer columns may blend into the gap beside them.
    void stateCellsAtScale_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<int>("state");
        // The last cell, where a cut that ignores the scaled gaps is furthest off.
        for (const float factor : { 1.25f, 1.5f, 1.75f, 2.25f })
            QTest::newRow(qPrintable(QStringLiteral("%1, disabled").arg(factor)))
                << factor << int(QSkinButton::Disabled);
        // A state from the middle of the strip, which has a gap on both sides, while the last cell
        // has one only on its left.
        QTest::newRow("1.5, pressed") << 1.5f << int(QSkinButton::Pressed);
    }

    void stateCellsAtScale()
    {
        QFETCH(float, factor);
        QFETCH(int, state);
        // Must come before DpiScalePixmap, so that the strip is enlarged by this row's factor.
        SetDpiScaleFactor(factor);
        const QPixmap strip = DpiScalePixmap(SolidStrip(kCells, 20, 10, 1));
        QSkinButton button;
        button.SetSkinPixmap(strip, false);
        // The button's own cut is used for the size, as the scaled cells need not have
        // whole-number edges. At 2.25 the last one begins near 63 * 2.25 = 141.75, whereas gaps
        // still taken as 1 pixel would put it at 3 * (45 + 1) = 138. The colour count finds such a
        // shift; the width check at the end finds a cell cut too narrow or too wide.
        const QRect cell = button.StateRects().at(state);
        button.resize(cell.size());
        driveTo(&button, state);
        const QImage image = Render(&button);
        // Leaves out one column on each side. A cell 30 pixels wide at 1.5 is checked over 28
        // columns, and each pixel in those must have the pure colour.
        const QRect inner = image.rect().adjusted(1, 0, -1, 0);
        QCOMPARE(CountColour(image, kCells.at(state), inner), inner.width() * inner.height());
        // As wide as the scaled cell: 20 pixels enlarged, give or take the blend.
        QVERIFY2(qAbs(cell.width() - 20 * factor) <= 1.0, qPrintable(QString::number(cell.width())));
    }

    // A three-slice skin's caps in the skin's own pixels, cut where the
    // scaling put them: the caps whole, the middle tiled from the middle.
    void threeSliceCapsAtScale()
    {
        SetDpiScaleFactor(1.5f);
        // Three blocks of 6 pixels, red, green and blue, without gaps: 18 pixels wide before
        // scaling, 27 after.
        const QPixmap skin = DpiScalePixmap(SolidStrip({ kCells[0], kCells[1], kCells[2] }, 6, 10, 0));
        QSkinButton button;
        button.SetSkinPixmap(skin, true);
        // Given in unscaled pixels although the skin is already enlarged. The middle slice is the
        // single column after the left cap, so it is taken from the green block.
        button.sliceWidths[0] = 6;
        button.sliceWidths[1] = 1;
        button.sliceWidths[2] = 6;
        button.resize(80, skin.height());
        const QImage image = Render(&button);
        const int row = image.height() / 2;
        // Counts matches along the middle row only, with both ends of the range included: 0 to 7
        // is 8 columns.
        const auto count = [&](int from, int to, const std::function<bool(const QColor&)>& is) {
            int n = 0;
            for (int x = from; x <= to; ++x)
                n += is(image.pixelColor(x, row)) ? 1 : 0;
            return n;
        };
        const auto isGreen = [](const QColor& c) { return c.green() > 100 && c.red() < 90 && c.blue() < 90; };
        // The caps are 9 pixels enlarged; their inner column blends into the middle.
        QCOMPARE(count(0, 7, isRed), 8);
        // On the 80 pixel wide button the caps cover 0 to 8 and 71 to 79. The ranges leave out
        // columns 8 and 71, the inner ones of the caps, and 9 and 70, the outer ones of the
        // middle, where the colours may mix.
        QCOMPARE(count(10, 69, isGreen), 60);
        QCOMPARE(count(72, 79, isBlue), 8);
    }

    void leavingShowsTheNormalCellAgain()
    {
        QSkinButton button;
        button.SetSkinPixmap(SolidStrip(kCells, 20, 10, 1), false);
        button.resize(20, 10);
        Enter(&button);
        QCOMPARE(CountColour(Render(&button), kCells.at(1)), 200);
        Leave(&button);
        QCOMPARE(CountColour(Render(&button), kCells.at(0)), 200);
    }

    // Each state's cut picture is kept between paints: a new strip, by
    // either setter, replaces every one of them.
    void newStripReplacesThePaintedCells()
    {
        QSkinButton button;
        button.resize(20, 10);
        // Both the normal and the hover picture are painted before the strip is changed. Without
        // that there would be no kept picture that could wrongly survive the change.
        button.SetSkinPixmap(SolidStrip(kCells, 20, 10, 1), false);
        QCOMPARE(CountColour(Render(&button), kCells.at(0)), 200);
        Enter(&button);
        QCOMPARE(CountColour(Render(&button), kCells.at(1)), 200);
        Leave(&button);
        const QList<QColor> other { Qt::darkCyan, Qt::darkMagenta, Qt::darkYellow, Qt::darkGray };
        button.SetSkinPixmap(SolidStrip(other, 20, 10, 1), false);
        QCOMPARE(CountColour(Render(&button), other.at(0)), 200);
        Enter(&button);
        QCOMPARE(CountColour(Render(&button), other.at(1)), 200);
        Leave(&button);
        // The last two colours were not painted by the earlier renders, so a picture left over
        // from either strip would give a count of 0. Only the hover picture differs from the rest,
        // which shows that the hover state took its own.
        button.SetSkinPixmaps(SolidStrip({ kCells[2] }, 20, 10, 0), SolidStrip({ kCells[3] }, 20, 10, 0),
                              SolidStrip({ kCells[2] }, 20, 10, 0), SolidStrip({ kCells[2] }, 20, 10, 0));
        QCOMPARE(CountColour(Render(&button), kCells.at(2)), 200);
        Enter(&button);
        QCOMPARE(CountColour(Render(&button), kCells.at(3)), 200);
    }

    // The program's round dialog button: the rendered button shows the
    // image's cell for each state, pixel for pixel.
    void skinImageCells_data() { stateCells_data(); }

    void skinImageCells()
    {
        QFETCH(int, state);
        const QImage strip = ResourcePixmap("btn_round_white_s.png").toImage();
        // The cell offset below depends on this width: 4 * 50 + 3 * 1 = 203. It holds at scale 1,
        // the factor in force here.
        QCOMPARE(strip.size(), QSize(203, 30));
        QSkinButton button;
        button.SetSkinPixmap(QPixmap::fromImage(strip), false);
        button.resize(50, 30);
        driveTo(&button, state);
        const QImage image = Render(&button);
        // A cell of 50 pixels and its gap of 1: the pressed cell, state 2, starts at column 102.
        const int cellLeft = state * 51;
        for (const QPoint& p :
             { QPoint(25, 15), QPoint(1, 15), QPoint(48, 15), QPoint(25, 0), QPoint(25, 29), QPoint(7, 3) }) {
            // Compares alpha as well as colour. The points take in the centre, the four sides and
            // a spot near the rounded corner, so a cell cut a little too far left or right is
            // likely to show.
            QCOMPARE(image.pixelColor(p).rgba(), strip.pixelColor(cellLeft + p.x(), p.y()).rgba());
        }
    }

    void wholeImageServesEveryState()
    {
        QSkinButton button;
        button.SetSkinPixmap(SolidStrip({ Qt::cyan }, 12, 6, 0), true);
        QCOMPARE(button.StateRects(), QList<QRect>(QVector<QRect>(4, QRect(0, 0, 12, 6)).toList()));
        button.resize(12, 6);
        // Disabled would be the fourth cell of a strip; here it has to show the same picture as
        // the others, 12 * 6 = 72 pixels.
        button.setEnabled(false);
        QCOMPARE(CountColour(Render(&button), Qt::cyan), 72);
    }

    // Three pixels cannot give four states a column each. The button is expected to leave the
    // strip out altogether, not to stretch a piece of it.
    void stripNarrowerThanFourPixelsDrawsNothing()
    {
        QSkinButton button;
        button.SetSkinPixmap(SolidStrip({ Qt::red }, 3, 10, 0), false);
        button.resize(30, 10);
        QCOMPARE(CountColour(Render(&button), Qt::red), 0);
    }

    void separatePicturesSideBySide()
    {
        QSkinButton button;
        button.SetSkinPixmaps(SolidStrip({ kCells[0] }, 10, 8, 0), SolidStrip({ kCells[1] }, 12, 8, 0),
                              SolidStrip({ kCells[2] }, 14, 8, 0), SolidStrip({ kCells[3] }, 16, 8, 0));
        // The pictures are joined without gaps, so each starts where the one before ends: 0, 10,
        // 10 + 12 = 22, 22 + 14 = 36. Their widths differ so that a cut at equal steps would fail.
        QCOMPARE(button.StateRects(),
                 (QList<QRect> { QRect(0, 0, 10, 8), QRect(10, 0, 12, 8), QRect(22, 0, 14, 8),
                                 QRect(36, 0, 16, 8) }));
        button.resize(10, 8);
        driveTo(&button, QSkinButton::Pressed);
        // The pressed picture is 14 pixels wide but the button only 10, and the picture still has
        // to fill it exactly: 10 * 8 = 80.
        QCOMPARE(CountColour(Render(&button), kCells[2]), 80);
    }

    // 15-px ends kept, the middle column repeated, at any width.
    void threeSlices_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrow") << 40;
        QTest::newRow("cell width") << 50;
        QTest::newRow("odd") << 77;
        QTest::newRow("wide") << 260;
    }

    void threeSlices()
    {
        QFETCH(int, width);
        const QImage strip = ResourcePixmap("btn_round_white_s.png").toImage();
        const QImage cell = strip.copy(0, 0, 50, 30);
        QSkinButton button;
        button.SetSkinPixmap(QPixmap::fromImage(strip), false);
        // The slices take 15 + 1 + 15 = 31 of the cell's 50 columns. Columns 16 to 34 are not used
        // at all, not even on a button as wide as the cell.
        button.sliceWidths[0] = 15;
        button.sliceWidths[1] = 1;
        button.sliceWidths[2] = 15;
        button.resize(width, 30);
        const QImage image = Render(&button);
        // Every third row is enough to pass through the rounded corners and the straight sides.
        for (int y = 0; y < 30; y += 3) {
            for (int x = 0; x < 15; ++x) {
                QVERIFY(sameColour(image.pixelColor(x, y), cell.pixelColor(x, y)));
                // The right cap is measured from the right edge of both: 50 - 15 = 35 in the cell,
                // width - 15 on the button. At width 40 it covers columns 25 to 39, which leaves
                // 15 to 24 for the middle.
                QVERIFY(sameColour(image.pixelColor(width - 15 + x, y), cell.pixelColor(35 + x, y)));
            }
            for (int x = 15; x < width - 15; ++x)
                QVERIFY(sameColour(image.pixelColor(x, y), cell.pixelColor(15, y)));
        }
    }

    void imageSizeAndPosition()
    {
        QSkinButton button;
        button.SetSkinPixmap(SolidStrip(kCells, 20, 10, 1), false);
        button.resize(41, 31);
        button.imageSize = QSize(10, 6);
        QImage image = Render(&button);
        // Centred: 41 / 2 - 10 / 2 = 15, 31 / 2 - 6 / 2 = 12.
        QCOMPARE(CountColour(image, kCells[0]), 60);
        // The count over the whole image and the same count inside the rectangle together show
        // that the picture is there and nowhere else.
        QCOMPARE(CountColour(image, kCells[0], QRect(15, 12, 10, 6)), 60);
        // A position set by the caller takes the place of the centring; the size of 10 by 6 stays
        // in force.
        button.imagePos = QPoint(2, 3);
        image = Render(&button);
        QCOMPARE(CountColour(image, kCells[0], QRect(2, 3, 10, 6)), 60);
    }

    void focusFrameNotOnThePressedCell()
    {
        // The button needs a parent window here, because the attribute that lets the style show
        // keyboard focus belongs to the window, and a widget has the focus only while its window
        // is active.
        QWidget window;
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        auto* button = new QSkinButton(&window);
        button->SetSkinPixmap(SolidStrip(kCells, 20, 10, 1), false);
        button->setGeometry(0, 0, 20, 10);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        // As after moving the focus with Tab, so the style draws its frame.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        // The frame is drawn over the cell, so fewer than the 200 pixels keep the cell's colour.
        // How many are covered depends on the style, hence no exact number.
        QVERIFY(CountColour(Render(button), kCells[0]) < 200);
        driveTo(button, QSkinButton::Pressed);
        // Set again after the mouse press, and the focus checked again, so that a missing frame
        // can only be due to the pressed state.
        window.setAttribute(Qt::WA_KeyboardFocusChange);
        QVERIFY(button->hasFocus());
        QCOMPARE(CountColour(Render(button), kCells[2]), 200);
    }

    // Text colours by state; highlighted occurrences keep their colour.
    void textColours_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("highlight");
        QTest::addColumn<int>("redRuns");
        QTest::addColumn<bool>("blue");
        QTest::addColumn<bool>("dark");
        QTest::newRow("enabled, no highlight") << true << "" << 0 << false << true;
        QTest::newRow("disabled, no highlight") << false << "" << 0 << true << false;
        // Two runs, because the space in "xxab ab" is wider than the gap columnRuns bridges. The
        // leading "xx" is outside the highlight and still has to show the normal or the disabled
        // text colour.
        QTest::newRow("enabled, ab twice") << true << "ab" << 2 << false << true;
        QTest::newRow("disabled, ab twice") << false << "ab" << 2 << true << false;
    }

    void textColours()
    {
        QFETCH(bool, enabled);
        QFETCH(QString, highlight);
        QFETCH(int, redRuns);
        QFETCH(bool, blue);
        QFETCH(bool, dark);
        QSkinButton button(QStringLiteral("xxab ab"));
        // White matches none of the three colour tests, so what they find comes from the text
        // alone.
        button.SetSkinPixmap(SolidStrip({ Qt::white }, 4, 4, 0), true);
        button.SetFontPointSize(20);
        button.resize(220, 50);
        button.textColor = Qt::black;
        button.disabledTextColor = Qt::blue;
        button.highlightColor = Qt::red;
        button.highlightText = highlight;
        button.setEnabled(enabled);
        const QImage image = Render(&button);
        QCOMPARE(columnRuns(image, isRed), redRuns);
        QCOMPARE(columnRuns(image, isBlue) > 0, blue);
        QCOMPARE(columnRuns(image, isDark) > 0, dark);
    }

    void hoverTextColour()
    {
        QSkinButton button(QStringLiteral("Hover"));
        button.SetSkinPixmap(SolidStrip({ Qt::white }, 4, 4, 0), true);
        button.SetFontPointSize(20);
        button.resize(200, 50);
        button.textColor = Qt::black;
        button.hoverTextColor = Qt::red;
        QCOMPARE(columnRuns(Render(&button), isRed), 0);
        Enter(&button);
        QVERIFY(columnRuns(Render(&button), isRed) > 0);
        // The hover colour replaces the normal one rather than being drawn on top of it: no dark
        // pixel may remain.
        QCOMPARE(columnRuns(Render(&button), isDark), 0);
    }

    // The count badge starts at the badge position, further left for wider counts.
    void badges_data()
    {
        QTest::addColumn<bool>("strip");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("badgeText");
        QTest::addColumn<int>("left");
        QTest::newRow("one digit") << true << 5 << "" << 16;
        QTest::newRow("two digits") << true << 10 << "" << 13;
        // A count above 99 is shown as "99+", so the badge moves no further left however large the
        // count gets.
        QTest::newRow("99+") << true << 150 << "" << 7;
        QTest::newRow("text badge") << true << 0 << "N" << 16;
        QTest::newRow("plain button still shows its count") << false << 3 << "" << 16;
        // -1 stands for no badge; it is also what FirstColumn gives when no pixel matches.
        QTest::newRow("no count, no badge") << true << 0 << "" << -1;
    }

    void badges()
    {
        QFETCH(bool, strip);
        QFETCH(int, count);
        QFETCH(QString, badgeText);
        QFETCH(int, left);
        QSkinButton button;
        if (strip)
            button.SetSkinPixmap(SolidStrip({ Qt::white }, 4, 4, 0), true);
        // Not a size taken from the picture: the badge has to keep its place whatever the size of
        // the 4 by 4 skin, or without a skin.
        button.resize(80, 30);
        button.count = count;
        button.badgeText = badgeText;
        const int found = FirstColumn(Render(&button), 8, IsBadgeRed);
        if (left < 0)
            QCOMPARE(found, -1);
        else
            QVERIFY2(qAbs(found - left) <= 1, qPrintable(QString::number(found)));
    }

    void badgePositionIsScaled()
    {
        SetDpiScaleFactor(2.0f);
        QSkinButton button;
        button.count = 100;
        // At scale 1 the badge starts at 16, 3 further left for a second digit and 6 more for
        // "99+", which gives the 7 in badges_data. Each part is doubled here: 32 - 6 - 12 = 14.
        // The count of 100 is the first that needs the widest badge.
        QCOMPARE(button.BadgePosition(), QPoint(32 - 6 - 12, 0));
    }

    void enteringShowsCursorAndToolTip()
    {
        QWidget window;
        auto* button = new QSkinButton(&window);
        button->setGeometry(10, 10, 40, 20);
        button->hoverText = QStringLiteral("Send the file");
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Enter(button);
        QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
        // Waits for the text, since a tool tip may appear some time after the enter event.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Send the file"));
        // Takes the first tip away, so that the second one has to be brought up by the disabled
        // button.
        QToolTip::hideText();

        auto* disabled = new QSkinButton(&window);
        disabled->setEnabled(false);
        disabled->hoverText = QStringLiteral("Not now");
        Enter(disabled);
        // A disabled button still explains itself with its tool tip but does not show the hand,
        // which would promise a click.
        QCOMPARE(disabled->cursor().shape(), Qt::ArrowCursor);
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Not now"));
    }

    void fontSetters()
    {
        // Set before the font size, because the size is multiplied by the text scale when it is
        // set: 10 * 150 / 100 = 15.
        AppFont::SetTextScale(150);
        QSkinButton button;
        button.SetFontPointSize(10);
        button.SetFontBold(true);
        button.SetFontUnderline(true);
        QCOMPARE(button.font().pointSize(), 15);
        // 75 and 50 are bold and normal on the QFont weight scale that runs from 0 to 99.
        QCOMPARE(button.font().weight(), 75);
        QVERIFY(button.font().underline());
        button.SetFontBold(false);
        QCOMPARE(button.font().weight(), 50);
        // Changing the weight must not apply the text scale a second time, which would make 15
        // into 22.
        QCOMPARE(button.font().pointSize(), 15);
    }

    void toggleShowsItsCheckedCell()
    {
        QSkinToggleButton button;
        QVERIFY(button.isCheckable());
        // A toggle strip has two cells, unchecked and checked, so this one is 20 + 1 + 20 = 41
        // pixels wide.
        button.SetSkinPixmap(SolidStrip({ kCells[0], kCells[1] }, 20, 10, 1));
        QCOMPARE(button.StateRects(), (QList<QRect> { QRect(0, 0, 20, 10), QRect(21, 0, 20, 10) }));
        QCOMPARE(button.cellSize, QSize(20, 10));
        button.resize(30, 20);
        // The cell is centred at its own size, not stretched to the button: (30 - 20) / 2 = 5
        // across and (20 - 10) / 2 = 5 down.
        QCOMPARE(CountColour(Render(&button), kCells[0], QRect(5, 5, 20, 10)), 200);
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY(button.isChecked());
        QCOMPARE(CountColour(Render(&button), kCells[1], QRect(5, 5, 20, 10)), 200);
    }

    // Checked makes the text bold; unchecked shows the widget's own font, so
    // a caller's bold font stays bold.
    void toggleTextIsBoldWhenChecked_data()
    {
        QTest::addColumn<bool>("boldFont");
        QTest::addColumn<bool>("sameAsChecked");
        QTest::newRow("plain font") << false << false;
        QTest::newRow("bold font") << true << true;
    }

    void toggleTextIsBoldWhenChecked()
    {
        QFETCH(bool, boldFont);
        QFETCH(bool, sameAsChecked);
        QSkinToggleButton button;
        button.setText(QStringLiteral("Bold"));
        button.SetFontPointSize(20);
        QFont font = button.font();
        // Set on a copy of the button's font, so that the point size given above is kept and only
        // the weight changes.
        font.setWeight(boldFont ? 75 : 50);
        button.setFont(font);
        // Both text colours are the same, so the weight is the only thing that can make the two
        // renders differ.
        button.textColor = Qt::black;
        button.checkedTextColor = Qt::black;
        button.resize(160, 40);
        const QImage unchecked = Render(&button);
        // Without this, two renders with no text at all would be equal and the bold row would pass
        // for nothing.
        QVERIFY(columnRuns(unchecked, isDark) > 0);
        button.setChecked(true);
        QCOMPARE(Render(&button) == unchecked, sameAsChecked);
    }

    void toggleBackgroundFollowsThePointer()
    {
        QSkinToggleButton button;
        button.bgColor = Qt::yellow;
        button.hoverBgColor = Qt::cyan;
        button.resize(20, 10);
        // No skin is set, so the background colour has to fill the button: 20 * 10 = 200.
        QCOMPARE(CountColour(Render(&button), Qt::yellow), 200);
        Enter(&button);
        QCOMPARE(CountColour(Render(&button), Qt::cyan), 200);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
    }

    // A row of tabs in an exclusive group: one checked at a time, the others
    // follow the pointer.
    void tabGroup()
    {
        QWidget row;
        QButtonGroup group;
        QList<QSkinTabButton*> tabs;
        for (int i = 0; i < 3; ++i) {
            auto* tab = new QSkinTabButton(&row);
            // The fourth picture is the checked one, not a disabled one as for the push button. It
            // is larger than the others on purpose: it still has to be drawn into the same 20 by
            // 10 rectangle.
            tab->SetSkinPixmaps(SolidStrip({ kCells[0] }, 20, 10, 0), SolidStrip({ kCells[1] }, 20, 10, 0),
                                SolidStrip({ kCells[2] }, 20, 10, 0), SolidStrip({ kCells[3] }, 30, 15, 0));
            tab->setGeometry(i * 40, 0, 40, 20);
            group.addButton(tab, i);
            tabs << tab;
        }
        // Taken from the first tab and used for the others as well, which have the same size and
        // pictures.
        const QRect image = tabs[0]->ImageRect();
        // (0 + 39) / 2 - 19 / 2 = 10, (0 + 19) / 2 - 9 / 2 = 5.
        QCOMPARE(image, QRect(10, 5, 20, 10));
        auto shows = [&](QSkinTabButton* tab, int cell) {
            return CountColour(Render(tab), kCells[cell], image) == 200;
        };
        QVERIFY(shows(tabs[0], 0));

        QTest::mouseClick(tabs[1], Qt::LeftButton);
        QCOMPARE(group.checkedId(), 1);
        QVERIFY(shows(tabs[1], 3));
        QVERIFY(shows(tabs[0], 0));

        // This tab gets no leave event later on, so the checks that follow also show the order of
        // precedence: pressed goes before hover, and checked goes before hover after the release.
        Enter(tabs[2]);
        QVERIFY(shows(tabs[2], 1));
        QTest::mousePress(tabs[2], Qt::LeftButton);
        QVERIFY(shows(tabs[2], 2));
        QTest::mouseRelease(tabs[2], Qt::LeftButton);
        QCOMPARE(group.checkedId(), 2);
        QVERIFY(shows(tabs[2], 3));
        // The group has unchecked the second tab. It was clicked but never entered, so it goes
        // back to the normal picture.
        QVERIFY(shows(tabs[1], 0));

        tabs[2]->setEnabled(false);
        // Disabling leaves the tab checked, yet it shows the normal picture: disabled goes before
        // checked.
        QVERIFY(shows(tabs[2], 0));
    }

    void tabTextOnlyWhenVisible()
    {
        QSkinTabButton tab;
        tab.SetSkinPixmaps(SolidStrip({ Qt::white }, 10, 10, 0), SolidStrip({ Qt::white }, 10, 10, 0),
                           SolidStrip({ Qt::white }, 10, 10, 0), SolidStrip({ Qt::white }, 10, 10, 0));
        tab.resize(120, 30);
        tab.fontPointSize = 14;
        tab.textColor = Qt::red;
        const QImage empty = Render(&tab);
        tab.setText(QStringLiteral("Notes"));
        // Setting the text alone changes nothing in the picture; it is drawn only once textVisible
        // is true.
        QCOMPARE(Render(&tab), empty);
        tab.textVisible = true;
        const QImage shown = Render(&tab);
        QVERIFY(shown != empty);
        // Right of the picture: nothing drawn left of its right edge + 10.
        const QRect image = tab.ImageRect();
        // The copy ends before column image.right() + 10, so text starting at that column is still
        // accepted. The last check then makes sure that the text was drawn somewhere.
        QCOMPARE(columnRuns(shown.copy(0, 0, image.right() + 10, 30), isRed), 0);
        QVERIFY(columnRuns(shown, isRed) > 0);
    }

    void tabCountBadge_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("shift");
        // The shifts 12, 9 and 3 are each 4 less than the starts 16, 13 and 7 on the plain button;
        // the steps for wider counts are the same.
        QTest::newRow("one digit") << 7 << 12;
        QTest::newRow("two digits") << 42 << 9;
        QTest::newRow("99+") << 100 << 3;
    }

    void tabCountBadge()
    {
        QFETCH(int, count);
        QFETCH(int, shift);
        TabCountButton tab;
        tab.SetSkinPixmaps(SolidStrip({ Qt::white }, 20, 20, 0), SolidStrip({ Qt::white }, 20, 20, 0),
                           SolidStrip({ Qt::white }, 20, 20, 0), SolidStrip({ Qt::white }, 20, 20, 0));
        tab.resize(80, 40);
        tab.badgeOffset = QPoint(2, -5);
        tab.count = count;
        const QRect image = tab.ImageRect();
        // The badge follows the picture, not the button's corner. The 20 by 20 picture is centred
        // at (30, 10) on the 80 by 40 button, so a count of 42 puts the badge at (30 + 2 + 9, 10 -
        // 5) = (41, 5).
        QCOMPARE(tab.BadgePosition(), QPoint(image.left() + 2 + shift, image.top() - 5));
        // Looks 8 pixels below the top of the badge, as badges() does with its badge at the top
        // edge. The result may be one column off the computed position.
        const int found = FirstColumn(Render(&tab), image.top() - 5 + 8, IsBadgeRed);
        QVERIFY2(qAbs(found - tab.BadgePosition().x()) <= 1, qPrintable(QString::number(found)));
    }
};

// The .moc file is included after the class because a Q_OBJECT class defined in a .cpp file has no
// header for moc's output to include.
ZENTRO_TEST_MAIN(TestQSkinButtons)
#include "tst_qskinbuttons.moc"
