/*
 * Paints with the drawing helpers into transparent images and then reads pixels back, so that
 * alpha alone tells where something was drawn. Exact positions are checked for shapes and skin
 * images. Text depends on the installed fonts, so it is compared with QFontMetrics or with a
 * reference painted by Qt itself. The skin images come from a test skin chosen in initTestCase,
 * and init resets the global scales before each run, since some tests change them.
 */
#include "TestMain.h"
#include "common/AppFont.h"
#include "common/PaintHelpers.h"
#include "common/SkinImages.h"
#include "image/DpiScale.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QtTest>

namespace {

// The fill is needed because a new QImage holds uninitialised memory.
QImage canvas(int width = 120, int height = 60)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

bool isTransparent(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Pixels of the area whose colour is close to the colour (opaque ones only).
int countColour(const QImage& image, const QRect& area, const QColor& colour)
{
    int n = 0;
    // Clipping to the image keeps pixelColor() within range when a caller's area reaches past the
    // edge.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel may be off by up to 39, and the pixel must be nearly opaque. That takes
            // in slight rendering differences but leaves out the faint edges of smoothed shapes
            // and letters.
            if (c.alpha() > 200 && qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40
                && qAbs(c.blue() - colour.blue()) < 40)
                ++n;
        }
    }
    return n;
}

// Leftmost and rightmost columns holding anything in the row.
QPair<int, int> inkedColumns(const QImage& image, int row)
{
    // An empty row gives -1 for both ends. Gaps between inked pixels are ignored, so last - first
    // + 1 is the full width of what the row holds.
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (qAlpha(image.pixel(x, row)) != 0) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    return { first, last };
}

// Rightmost column holding anything in the image.
int rightmostInk(const QImage& image)
{
    // Empty rows count as -1 and never raise the maximum, so a blank image gives -1. A test of
    // "not beyond x" alone would therefore pass with nothing drawn.
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        last = qMax(last, inkedColumns(image, y).second);
    return last;
}

QPixmap solid(int width, int height, const QColor& colour)
{
    QPixmap pixmap(width, height);
    pixmap.fill(colour);
    return pixmap;
}

QColor at(const QImage& image, int x, int y)
{
    return image.pixelColor(x, y);
}

} // namespace

// The painting helpers, rendered into images and checked at a few places.
class TestPaintHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Two texts on one line: whole while both fit; else neither below half,
    // the shorter one whole and the rest to the other.
    void sharedLine_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("firstGets");
        QTest::newRow("both fit") << 80 << 60 << 200 << 80;
        // Half of 200 is 100. The first text needs only 40, so it stays whole and the second one
        // is left with 160.
        QTest::newRow("a long second, a short first") << 40 << 400 << 200 << 40;
        // The same rule the other way round: the second needs 30, which leaves 200 - 30 = 170 for
        // the first.
        QTest::newRow("a long first, a short second") << 400 << 30 << 200 << 170;
        QTest::newRow("both long") << 300 << 400 << 200 << 100;
        // A negative width counts as no room and gives 0, not a negative share.
        QTest::newRow("no room") << 50 << 50 << -5 << 0;
    }

    void sharedLine()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, width);
        QFETCH(int, firstGets);
        QCOMPARE(SharedFirstWidth(first, second, width), firstGets);
    }

    // Qt Test calls this once before all tests, wherever it is declared. The resource has to be
    // registered before a skin image is looked up in it.
    void initTestCase()
    {
        Q_INIT_RESOURCE(paint);
        SetSkinFolder(QStringLiteral("customer/painttest/"));
    }

    // Runs before every test function and every data row. textScaleEnlargesText leaves the text
    // scale at 200 and textBox leaves the factor at 2, and without this reset both would leak into
    // the tests that follow.
    void init()
    {
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
    }

    void textNeedsPainterAndText()
    {
        QImage image = canvas();
        QPainter painter(&image);
        QVERIFY(
            DrawTextInRect(&painter, QRect(0, 0, 100, 20), 0x81, QString(), 9, false, Qt::black, false, true)
                .isNull());
        QVERIFY(DrawTextInRect(nullptr, QRect(0, 0, 100, 20), 0x81, QStringLiteral("x"), 9, false, Qt::black,
                               false, true)
                    .isNull());
        // The last argument asks for the bounds. With false the result is a null rectangle as
        // well, but the text is still drawn, and this is the call that puts ink on the image.
        QVERIFY(DrawTextInRect(&painter, QRect(0, 0, 100, 20), 0x81, QStringLiteral("x"), 9, false, Qt::black,
                               false, false)
                    .isNull());
        // The painter is ended before the image is read, so that everything has been drawn by
        // then.
        painter.end();
        QVERIFY(!isTransparent(image));
    }

    void textIsElidedToTheRectangle()
    {
        // Covers columns 10 to 69 of a canvas 300 wide, so text running past the rectangle lands
        // on the image where it can be seen.
        const QRect rect(10, 10, 60, 30);
        const QString text = QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW");

        QImage elided = canvas(300, 60);
        QPainter p1(&elided);
        const QFont before = p1.font();
        const QRect bounds = DrawTextInRect(&p1, rect, 0x81, text, 10, true, QColor(Qt::blue), true, true);
        QCOMPARE(p1.font(), before); // the state is restored
        p1.end();
        QVERIFY(bounds.width() <= rect.width());
        QVERIFY(rightmostInk(elided) <= rect.right());
        // Needed beside the check above, which a blank image would pass too.
        QVERIFY(countColour(elided, rect, Qt::blue) > 0);

        QImage full = canvas(300, 60);
        QPainter p2(&full);
        // The same call with eliding off: the bounds returned are those of the whole text, wider
        // than the rectangle.
        const QRect wide = DrawTextInRect(&p2, rect, 0x81, text, 10, true, QColor(Qt::blue), false, true);
        p2.end();
        QVERIFY(wide.width() > rect.width());
    }

    // A text wrapped to its rectangle keeps its words whole where a space
    // or a hyphen is near, and breaks inside a word only when the word alone
    // is wider than the rectangle: painted as the expected lines would be.
    void wrapKeepsWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widthOf"); // the rectangle is as wide as this
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("align");
        // The rectangle is wide enough for "lake-photo.p", where breaking at any letter would cut.
        // The hyphen is near, so the line ends there instead.
        QTest::newRow("file name at its hyphen")
            << "lake-photo.png"
            << "lake-photo.p" << QStringList { "lake-", "photo.png" } << int(Qt::AlignHCenter);
        QTest::newRow("sentence at its space")
            << "a thread of thirteen"
            << "a thread of thir" << QStringList { "a thread of", "thirteen" } << int(Qt::AlignLeft);
        // No space or hyphen to break at, so the word is filled up to the width and the rest goes
        // on the next line.
        QTest::newRow("one word wider than the line")
            << "Zentro_20261219.png"
            << "Zentro_2026" << QStringList { "Zentro_2026", "1219.png" } << int(Qt::AlignLeft);
        QTest::newRow("own line breaks kept")
            << "Lake view\nBoats and a picnic"
            << "Boats and a pi" << QStringList { "Lake view", "Boats and a", "picnic" }
            << int(Qt::AlignHCenter);
    }

    void wrapKeepsWords()
    {
        QFETCH(QString, text);
        QFETCH(QString, widthOf);
        QFETCH(QStringList, lines);
        QFETCH(int, align);
        const QFont font = AppFont().SetPointSize(9, true).ToFont();
        // The extra pixel makes sure that the measuring text itself fits in the line.
        const QRect rect(5, 5, QFontMetrics(font).horizontalAdvance(widthOf) + 1, 100);
        // The flag asks for breaks anywhere; that words stay whole all the same is what the helper
        // adds.
        const int flags = align | Qt::AlignTop | Qt::TextWrapAnywhere;
        QImage wrapped = canvas(200, 120);
        QPainter painter(&wrapped);
        const QRect bounds
            = DrawTextInRectWithFont(&painter, rect, flags, text, font, Qt::black, false, true);
        painter.end();
        QImage expected = canvas(200, 120);
        QPainter plain(&expected);
        plain.setFont(font);
        plain.setPen(Qt::black);
        // The reference gets its line breaks from the table and no wrap flag, so Qt has nothing to
        // decide about wrapping.
        plain.drawText(rect, align | Qt::AlignTop, lines.join(QLatin1Char('\n')));
        plain.end();
        QVERIFY(wrapped == expected);
        const QRect lineBounds
            = QFontMetrics(font).boundingRect(rect, align | Qt::AlignTop, lines.join(QLatin1Char('\n')));
        QCOMPARE(bounds, lineBounds);
        // Measuring has to agree with painting, or a caller that reserves space first would get
        // the wrong height.
        QCOMPARE(TextBoundingRect(font, rect, flags, text), lineBounds);
    }

    void textScaleEnlargesText()
    {
        QImage image = canvas();
        QPainter painter(&image);
        const QRect normal = DrawTextInRect(&painter, QRect(0, 0, 120, 60), 0x81, QStringLiteral("Abc"), 9,
                                            false, Qt::black, false, true);
        // The scale is global and applies to the next drawing at once, with the same point size
        // and rectangle.
        AppFont::SetTextScale(200);
        const QRect doubled = DrawTextInRect(&painter, QRect(0, 0, 120, 60), 0x81, QStringLiteral("Abc"), 9,
                                             false, Qt::black, false, true);
        QVERIFY(doubled.height() > normal.height());
        QVERIFY(doubled.width() > normal.width());
    }

    void textBox_data()
    {
        QTest::addColumn<float>("factor");
        QTest::addColumn<QRect>("box");
        // The arguments are the left, top, right and bottom of a text. At factor 1 the box reaches
        // out by 8, 3, 9 and 2: 10 - 8 = 2, 10 - 3 = 7, 50 + 9 = 59 and 20 + 2 = 22.
        QTest::newRow("96 dpi") << 1.0f << QRect(QPoint(2, 7), QPoint(59, 22));
        // At factor 2 the margins double to 16, 6, 18 and 4, while the text rectangle itself is
        // not scaled.
        QTest::newRow("192 dpi") << 2.0f << QRect(QPoint(-6, 4), QPoint(68, 24));
    }

    void textBox()
    {
        QFETCH(float, factor);
        QFETCH(QRect, box);
        SetDpiScaleFactor(factor);
        QCOMPARE(TextBoxRect(10, 10, 50, 20), box);
    }

    void roundedRectPens()
    {
        QImage image = canvas();
        QPainter painter(&image);
        // An invalid QColor means no fill. The painter is returned, and a null painter gives null
        // back without drawing.
        QCOMPARE(DrawRoundedRect(&painter, Qt::black, 1, 3, QRect(10, 10, 20, 20), QColor()), &painter);
        DrawRoundedRect(&painter, Qt::black, 2, 3, QRect(50, 10, 20, 20), QColor(Qt::green));
        QVERIFY(DrawRoundedRect(nullptr, Qt::black, 1, 3, QRect(), QColor()) == nullptr);
        painter.end();

        // Pen 1 sits on the half pixel: the edge column is solid, its
        // neighbours are untouched and the inside is not filled.
        QCOMPARE(at(image, 10, 20).alpha(), 255);
        QCOMPARE(at(image, 9, 20).alpha(), 0);
        QCOMPARE(at(image, 11, 20).alpha(), 0);
        // The rectangle starts at 10 and is 20 wide, so its last column is 29 and not 30. Row 20
        // lies at half height, well clear of the rounded corners.
        QCOMPARE(at(image, 29, 20).alpha(), 255);
        QCOMPARE(at(image, 30, 20).alpha(), 0);
        // Pen 2 is inset by 1: two solid columns, then the fill.
        QCOMPARE(at(image, 50, 20), QColor(Qt::black));
        QCOMPARE(at(image, 51, 20), QColor(Qt::black));
        QCOMPARE(at(image, 49, 20).alpha(), 0);
        QCOMPARE(at(image, 60, 20), QColor(Qt::green));
    }

    void roundBoxText()
    {
        QImage image = canvas(200, 60);
        QPainter painter(&image);
        const QRect box
            = DrawRoundBoxText(&painter, QRect(20, 20, 150, 20), QStringLiteral("Label"), 9, 0x81, Qt::red);
        QVERIFY(DrawRoundBoxText(&painter, QRect(20, 20, 150, 20), QString(), 9, 0x81, Qt::red).isNull());
        painter.end();
        AppFont font;
        font.SetPointSize(9, true);
        // The box is the text's own rectangle, measured in the same font, widened by TextBoxRect.
        // It does not follow the 150 pixels offered to the text.
        const QRect text
            = QFontMetrics(font).boundingRect(QRect(20, 20, 150, 20), 0x81, QStringLiteral("Label"));
        QCOMPARE(box, TextBoxRect(text.left(), text.top(), text.right(), text.bottom()));
        // Looks at the left edge at half height, where the outline is straight whatever the radius
        // of the corners.
        QVERIFY(countColour(image, QRect(box.left(), box.center().y() - 2, 2, 4), Qt::red) > 0);
    }

    void avatarCircle()
    {
        QImage image = canvas(40, 40);
        QPainter painter(&image);
        DrawRoundPixmap(&painter, QRect(0, 0, 40, 40), solid(80, 60, Qt::red));
        // An empty pixmap must draw nothing: the red circle from the line above has to survive it.
        DrawRoundPixmap(&painter, QRect(0, 0, 40, 40), QPixmap());
        painter.end();
        QCOMPARE(at(image, 20, 20), QColor(Qt::red));
        // The top of the circle is filled while the corners stay clear, so the picture covers the
        // full square and is cut only by the circle. The source is 80 by 60, so this holds for a
        // picture that is not square.
        QCOMPARE(at(image, 20, 1), QColor(Qt::red));
        QCOMPARE(at(image, 1, 1).alpha(), 0);
        QCOMPARE(at(image, 38, 38).alpha(), 0);
    }

    void threeSlices()
    {
        QPixmap source(16, 4);
        source.fill(Qt::transparent);
        {
            QPainter p(&source);
            p.fillRect(0, 0, 10, 4, Qt::red);
            p.fillRect(10, 0, 1, 4, Qt::green);
            p.fillRect(11, 0, 5, 4, Qt::blue);
        }
        QImage image = canvas(100, 4);
        QPainter painter(&image);
        // The slices of 10, 1 and 5 make up the 16 columns of the source. On 100 columns the ends
        // keep their size and the middle is stretched to 100 - 10 - 5 = 85.
        DrawThreeSlicePixmap(&painter, QRect(0, 0, 100, 4), source, 10, 1, 5);
        painter.end();
        QCOMPARE(countColour(image, QRect(0, 0, 10, 4), Qt::red), 40);
        QCOMPARE(countColour(image, QRect(10, 0, 85, 4), Qt::green), 85 * 4);
        QCOMPARE(countColour(image, QRect(95, 0, 5, 4), Qt::blue), 20);

        QImage untouched = canvas(100, 4);
        QPainter p2(&untouched);
        // A middle of zero width could not be stretched, so nothing at all is drawn, not even the
        // ends.
        DrawThreeSlicePixmap(&p2, QRect(0, 0, 100, 4), source, 10, 0, 5);
        DrawThreeSlicePixmap(&p2, QRect(0, 0, 100, 4), QPixmap(), 10, 1, 5);
        p2.end();
        QVERIFY(isTransparent(untouched));
    }

    void countBadge()
    {
        const QImage zero = badgeImage(0);
        QVERIFY(isTransparent(zero));

        // bg_noti.png of the test skin: red left slice, green middle, blue right slice.
        const QImage seven = badgeImage(7);
        const QImage nine = badgeImage(9);
        const QImage many = badgeImage(150);
        // The badge starts at row 5 and is 18 high, so this is a row through its middle.
        const int row = 5 + 9;
        const QPair<int, int> sevenCols = inkedColumns(seven, row);
        // Single digits share one width, measured on the letter "N" as checked below, so a badge
        // does not change its size when the count goes from 7 to 9.
        QCOMPARE(sevenCols, inkedColumns(nine, row));
        QCOMPARE(sevenCols.first, 5);

        QImage probe = canvas();
        QPainter painter(&probe);
        AppFont font(&painter);
        font.SetPointSize(8, true).SetBold(true);
        const QFontMetrics metrics(font);
        QCOMPARE(sevenCols.second - sevenCols.first + 1, 12 + metrics.horizontalAdvance(QStringLiteral("N")));
        const QPair<int, int> manyCols = inkedColumns(many, row);
        // 150 is shown as "99+", and from there the badge follows the width of that text plus 12.
        QCOMPARE(manyCols.second - manyCols.first + 1, 12 + metrics.horizontalAdvance(QStringLiteral("99+")));

        QCOMPARE(at(many, 6, 5), QColor(Qt::red));
        QCOMPARE(at(many, manyCols.second, 5), QColor(Qt::blue));
        // The left slice is 9 wide, so this is the first column of the stretched middle.
        QCOMPARE(at(many, 5 + 9, 5), QColor(Qt::green));
        QVERIFY(countColour(many, QRect(5, 5, manyCols.second, 18), Qt::white) > 0);
        // The badge takes up rows 5 to 22; from row 24 on there must be no part of its digits.
        QCOMPARE(countColour(seven, QRect(0, 24, 120, 36), Qt::white), 0); // nothing below the badge
    }

    void textBadgeAndBackground()
    {
        QImage image = canvas();
        QPainter painter(&image);
        DrawTextBadge(&painter, 8, QPoint(0, 0), QString());
        QVERIFY(isTransparent(image));
        DrawTextBadge(&painter, 8, QPoint(0, 0), QStringLiteral("new"));
        QVERIFY(countColour(image, image.rect(), Qt::white) > 0);

        const QPixmap background = ResourcePixmap(QStringLiteral("bg_noti.png"));
        // The number serves only to find the width. The returned background holds no text, which
        // the missing white below confirms.
        const QPixmap stretched = BadgeBackgroundPixmap(&painter, background, 42, 9, 1, 9);
        AppFont font(&painter);
        font.SetPointSize(7, true);
        const int width
            = QFontMetrics(font)
                  .boundingRect(QRect(0, 0, 200, 200), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("42"))
                  .width();
        // The width of "42" plus the two end slices of 9 each; the height stays at 18.
        QCOMPARE(stretched.size(), QSize(width + 18, 18));
        const QImage bg = stretched.toImage();
        QCOMPARE(countColour(bg, bg.rect(), Qt::white), 0);
        QCOMPARE(bg.pixelColor(9, 5), QColor(Qt::green));
        QCOMPARE(bg.pixelColor(bg.width() - 1, 5), QColor(Qt::blue));
    }

    void videoIconAndCorner()
    {
        QImage image = canvas(40, 40);
        QPainter painter(&image);
        // With zero sizes the icon comes out 10 by 10. Centred in 40 it starts at (40 - 10) / 2 =
        // 15 and ends at 24.
        DrawVideoPlayIcon(&painter, QRect(0, 0, 40, 40), 0, 0);
        painter.end();
        QCOMPARE(at(image, 15, 15), QColor(Qt::magenta));
        QCOMPARE(at(image, 24, 24), QColor(Qt::magenta));
        QCOMPARE(at(image, 14, 14).alpha(), 0);
        QCOMPARE(at(image, 25, 25).alpha(), 0);

        QImage scaled = canvas(40, 40);
        QPainter p2(&scaled);
        // Here the size is given: 20 by 20, centred, covers 10 to 29. The points checked lie one
        // pixel inside, where smoothing at the edge does not matter.
        DrawVideoPlayIcon(&p2, QRect(0, 0, 40, 40), 20, 20);
        DrawVideoPlayIcon(&p2, QRect(QPoint(30, 30), QPoint(20, 20)), 0, 0); // inverted: nothing
        p2.end();
        QCOMPARE(at(scaled, 11, 11), QColor(Qt::magenta));
        QCOMPARE(at(scaled, 28, 28), QColor(Qt::magenta));
        QCOMPARE(at(scaled, 8, 8).alpha(), 0);

        QImage corner = canvas(20, 20);
        QPainter p3(&corner);
        // The last row and column stay free: right() of this rectangle is 19, and five pixels
        // starting at 19 - 5 = 14 end at 18.
        DrawPixmapBottomRight(&p3, solid(5, 5, Qt::red), QRect(0, 0, 20, 20));
        p3.end();
        QCOMPARE(at(corner, 18, 18), QColor(Qt::red));
        QCOMPARE(at(corner, 14, 14), QColor(Qt::red));
        QCOMPARE(at(corner, 19, 19).alpha(), 0);
        QCOMPARE(at(corner, 13, 13).alpha(), 0);
    }

    void emojiTextSizes()
    {
        QImage image = canvas(200, 80);
        QPainter painter(&image);
        QFont font;
        font.setPointSize(10);
        const QString text = QStringLiteral("a fairly long line of words that will not fit");
        QSize unwrapped;
        QVERIFY(
            !DrawEmojiText(&painter, QRect(0, 0, 60, 80), font, Qt::black, text, 18, 18, &unwrapped, true));
        // On a single line the size reported is the natural one, even where it is wider than the
        // rectangle.
        QVERIFY(unwrapped.width() > 60);
        QSize measured;
        MeasureTextDocument(font, text, 18, 18, &measured);
        // MeasureTextDocument has to give the same size without painting, so that a layout can be
        // planned with it.
        QCOMPARE(measured, unwrapped);
        QSize wrapped;
        DrawEmojiText(&painter, QRect(0, 0, 60, 80), font, Qt::black, text, 18, 18, &wrapped, false);
        QVERIFY(wrapped.width() <= 60);
        QVERIFY(wrapped.height() > unwrapped.height());
    }

    // A plain line is drawn without a document: it must come out as the
    // document draws it, at any offset, whatever font the painter had.
    void plainLineMatchesTheDocument_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("words") << QStringLiteral("Away - back at three") << false;
        QTest::newRow("bold, elided") << QStringLiteral("Total 4Count and more\u2026") << true;
        QTest::newRow("hangul") << QStringLiteral("\uD68C\uC758 \uC911") << false;
        QTest::newRow("blanks and marks") << QStringLiteral("  a, b; (c) \"d\" 100%") << false;
        // This row and the two after it hold a line feed, a tab and right-to-left letters. The
        // result must match the document for them too, whichever way it is drawn.
        QTest::newRow("two lines") << QStringLiteral("first\nsecond") << false;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("right to left") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD abc") << false;
    }

    void plainLineMatchesTheDocument()
    {
        QFETCH(QString, text);
        QFETCH(bool, bold);
        QFont font;
        font.setPointSize(9);
        font.setBold(bold);
        const QRect rect(7, 5, 150, 20);
        const QColor colour(20, 90, 160);

        QImage drawn = canvas(240, 60);
        {
            QPainter painter(&drawn);
            // Large, slanted and red on purpose: if anything of the painter's earlier state leaked
            // into the drawing, the images would differ.
            QFont other(QStringLiteral("Serif"));
            other.setPointSize(20);
            other.setItalic(true);
            painter.setFont(other);
            painter.setPen(Qt::red);
            const QFont before = painter.font();
            QVERIFY(!DrawEmojiText(&painter, rect, font, colour, text, 16, 16, nullptr, true));
            // The painter is handed back as it came.
            QCOMPARE(painter.font(), before);
            QCOMPARE(painter.pen().color(), QColor(Qt::red));
        }
        QImage laidOut = canvas(240, 60);
        {
            QPainter painter(&laidOut);
            QTextDocument document;
            QTextOption option = document.defaultTextOption();
            option.setWrapMode(QTextOption::NoWrap);
            document.setDefaultTextOption(option);
            // A text document has a margin by default, which would shift the reference against the
            // drawn line.
            document.setDocumentMargin(0);
            document.setDefaultFont(font);
            document.setPlainText(text);
            // The colour is merged into the text itself, because a document takes its colour from
            // its formats and palette and not from the painter's pen.
            QTextCursor cursor(&document);
            cursor.select(QTextCursor::Document);
            QTextCharFormat format;
            format.setForeground(colour);
            cursor.mergeCharFormat(format);
            // The document draws from the origin, so the painter is moved to the rectangle's
            // corner instead.
            painter.translate(rect.topLeft());
            document.drawContents(&painter);
        }
        // Two blank images would be equal as well, so it is first made sure that something was
        // drawn.
        QVERIFY(!isTransparent(drawn));
        QCOMPARE(drawn, laidOut);
    }

    void searchHighlight_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("asForeground");
        QTest::addColumn<bool>("marked");
        QTest::newRow("word as background") << "find the needle here"
                                            << "needle" << false << true;
        QTest::newRow("word as text colour") << "find the needle here"
                                             << "needle" << true << true;
        // As a pattern "a+b" would match "aab". The keyword is taken literally and is not in the
        // text, so nothing is marked.
        QTest::newRow("found only when read as a pattern") << "aab xyz"
                                                           << "a+b" << false << false;
        QTest::newRow("absent word") << "find the needle here"
                                     << "zzz" << false << false;
        // An empty keyword must mark nothing, though an empty search would match at every
        // position.
        QTest::newRow("no keyword") << "find the needle here"
                                    << "" << false << false;
    }

    void searchHighlight()
    {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QFETCH(bool, asForeground);
        QFETCH(bool, marked);
        QImage image = canvas(300, 40);
        QPainter painter(&image);
        QFont font;
        font.setPointSize(12);
        const QRect rect(0, 0, 300, 40);
        const QRect bounds = DrawSearchHighlightedText(&painter, rect, text, keyword, font, Qt::black,
                                                       QColor(Qt::yellow), 18, false, asForeground);
        painter.end();
        QVERIFY(!bounds.isNull());
        QVERIFY(countColour(image, rect, Qt::black) > 0);
        // Yellow is either the background behind the word or the colour of its letters. Both ways
        // show up here, so one check serves both.
        QCOMPARE(countColour(image, rect, Qt::yellow) > 0, marked);
        QVERIFY(DrawSearchHighlightedText(nullptr, rect, text, keyword, font, Qt::black, Qt::yellow, 18,
                                          false, false)
                    .isNull());
    }

    void searchWordIsMarkedLiterally()
    {
        // "a.b" occurs as written at the end; read as a pattern it would
        // also mark "axb" at the start.
        QImage image = canvas(300, 40);
        QPainter painter(&image);
        QFont font;
        font.setPointSize(12);
        DrawSearchHighlightedText(&painter, QRect(0, 0, 300, 40), QStringLiteral("axb a.b"),
                                  QStringLiteral("a.b"), font, Qt::black, QColor(Qt::yellow), 18, false,
                                  false);
        painter.end();
        // The width of "axb " is where the literal match begins. The left area stops one column
        // short of it, so that the edge of the mark is not counted there.
        const int split = QFontMetrics(font).horizontalAdvance(QStringLiteral("axb "));
        QCOMPARE(countColour(image, QRect(0, 0, split - 1, 40), Qt::yellow), 0);
        QVERIFY(countColour(image, QRect(split, 0, 300 - split, 40), Qt::yellow) > 0);
    }

private:
    // The offset of 5 in both directions is the base for the coordinates in countBadge, and leaves
    // room to see ink on the left of or above the badge.
    QImage badgeImage(int count)
    {
        QImage image = canvas();
        QPainter painter(&image);
        DrawCountBadge(&painter, 8, QPoint(5, 5), count);
        return image;
    }
};

ZENTRO_TEST_MAIN(TestPaintHelpers)
#include "tst_painthelpers.moc"
