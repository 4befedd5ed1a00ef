/*
 * Checks how AppFont turns a nominal size and the text scale into a point size, how its setters
 * chain and which objects it can take its starting font from. The scale is static and shared by
 * all fonts, so cleanup() puts it back to 100 after each test function and data row. Without that,
 * a scale set in one test would change the sizes in the next.
 */
#include "TestMain.h"
#include "common/AppFont.h"

#include <QPainter>
#include <QPixmap>
#include <QTextDocument>
#include <QWidget>
#include <QtTest>

// The font helper: point sizes follow the text-scale percent.
class TestAppFont : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { AppFont::SetTextScale(100); }

    void scaledSizes_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<int>("points");
        QTest::newRow("100 %") << 100 << 9 << true << 9;
        // 9 * 125 / 100 is 11.25, and the fraction is dropped.
        QTest::newRow("125 % truncates") << 125 << 9 << true << 11;
        // An exact result, which must not lose a point to the truncation.
        QTest::newRow("90 % of 10 is 9") << 90 << 10 << true << 9;
        QTest::newRow("150 %") << 150 << 10 << true << 15;
        QTest::newRow("unscaled at 125 %") << 125 << 9 << false << 9;
        QTest::newRow("unscaled at 90 %") << 90 << 10 << false << 10;
    }

    void scaledSizes()
    {
        QFETCH(int, percent);
        QFETCH(int, size);
        QFETCH(bool, scaled);
        QFETCH(int, points);
        AppFont::SetTextScale(percent);
        // The static calculation and the setter are checked against the same number, so the two
        // cannot drift apart.
        QCOMPARE(AppFont::ScaledSize(size, scaled), points);
        AppFont font;
        font.SetPointSize(size, scaled);
        QCOMPARE(font.pointSize(), points);
    }

    void sizeOfNothingKeepsTheSize()
    {
        AppFont font;
        font.SetPointSize(12, false);
        font.SetPointSize(0, true);
        QCOMPARE(font.pointSize(), 12);
        AppFont::SetTextScale(10);
        // 5 * 10 / 100 is 0.5, which truncates to 0 and is ignored just like the plain 0 above.
        // The 12 points set first stay.
        font.SetPointSize(5, true); // 0.5 points
        QCOMPARE(font.pointSize(), 12);
        font.SetPointSize(-3, false);
        QCOMPARE(font.pointSize(), 12);
    }

    void chainedSetters()
    {
        QFont bold;
        // Starts heavier than bold, so that SetBold(false) has to bring the weight down to normal
        // and cannot pass by leaving it alone. 50 and 75 are normal and bold on Qt 5's weight
        // scale.
        bold.setWeight(QFont::Black);
        QWidget widget;
        widget.setFont(bold);
        const QFont font = AppFont(&widget)
                               .SetBold(false)
                               .SetUnderline(true)
                               .SetStyleStrategy(QFont::PreferAntialias)
                               .SetPointSize(11, false)
                               .ToFont();
        QCOMPARE(font.weight(), 50);
        QVERIFY(font.underline());
        QCOMPARE(font.styleStrategy(), QFont::PreferAntialias);
        QCOMPARE(font.pointSize(), 11);
        QCOMPARE(AppFont(&widget).SetBold(true).weight(), 75);
    }

    void sources()
    {
        QWidget widget;
        // The three sources get different sizes, 21, 17 and 13, so a font taken from the wrong
        // place or from the default would show.
        QFont widgetFont = widget.font();
        widgetFont.setPointSize(21);
        widget.setFont(widgetFont);
        QCOMPARE(AppFont(&widget).pointSize(), 21);

        QTextDocument document;
        QFont documentFont;
        documentFont.setPointSize(17);
        document.setDefaultFont(documentFont);
        QCOMPARE(AppFont(&document).pointSize(), 17);

        QPixmap canvas(4, 4);
        // A painter needs an open device to keep a font, hence the tiny pixmap.
        QPainter painter(&canvas);
        QFont painterFont;
        painterFont.setPointSize(13);
        painter.setFont(painterFont);
        QCOMPARE(AppFont(&painter).pointSize(), 13);

        const QFont plain;
        // The casts pick the overload, since a bare nullptr would be ambiguous. A null source
        // gives the default font.
        QCOMPARE(AppFont(static_cast<QWidget*>(nullptr)).ToFont(), plain);
        QCOMPARE(AppFont(static_cast<QPainter*>(nullptr)).ToFont(), plain);
        QCOMPARE(AppFont(static_cast<QTextDocument*>(nullptr)).ToFont(), plain);
    }
};

ZENTRO_TEST_MAIN(TestAppFont)
#include "tst_appfont.moc"
