// The flat tab of the settings windows: the whole tab takes the click, only
// the checked tab shows the theme colour and its thick line, the cursor
// points while over it.

#include "TestMain.h"
#include "constants/Palette.h"
#include "widgets/FGConfigTabButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QtTest>

namespace {

// Pixels of the colour in the rows of the image.
int pixelsOf(const QImage& image, const QColor& colour, int fromRow, int toRow)
{
    // Rows outside the image are clamped away, and an empty range counts 0. The match is exact, so
    // the blended edge pixels of a letter are left out.
    int n = 0;
    for (int y = qMax(0, fromRow); y <= qMin(image.height() - 1, toRow); ++y) {
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    }
    return n;
}

} // namespace

class TestSettingsTab : public QObject
{
    Q_OBJECT

    struct Tabs
    {
        // The window owns both buttons as its children, so first and second are plain pointers
        // that die with it. Members go in reverse order: the group is destroyed before the window
        // deletes its buttons.
        QWidget window;
        QButtonGroup group;
        FGConfigTabButton* first = nullptr;
        FGConfigTabButton* second = nullptr;
    };

    // The tabs come back on the heap because widgets can't be copied or moved. Null means the
    // window was not exposed in time, so a caller must check before using it.
    std::unique_ptr<Tabs> shownTabs()
    {
        auto tabs = std::make_unique<Tabs>();
        auto* layout = new QHBoxLayout(&tabs->window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        tabs->first = new FGConfigTabButton(&tabs->window);
        tabs->first->setText(QStringLiteral("General"));
        tabs->second = new FGConfigTabButton(&tabs->window);
        tabs->second->setText(QStringLiteral("Alerts"));
        // A QButtonGroup is exclusive by default, which is what unchecks the first tab when the
        // second is clicked.
        tabs->group.addButton(tabs->first);
        tabs->group.addButton(tabs->second);
        layout->addWidget(tabs->first);
        layout->addWidget(tabs->second);
        tabs->first->setChecked(true);
        tabs->window.resize(300, 40);
        tabs->window.show();
        if (!QTest::qWaitForWindowExposed(&tabs->window))
            return nullptr;
        return tabs;
    }

private slots:
    // Set before any tab is painted, since the pixel counts below compare with this same global.
    void initTestCase() { CurrentMainThemeColor = QColor(0, 168, 255); }

    void theWholeTabTakesTheClick_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("indicator corner") << "corner";
        QTest::newRow("centre") << "centre";
        QTest::newRow("right edge") << "right";
    }

    void theWholeTabTakesTheClick()
    {
        QFETCH(QString, where);
        auto tabs = shownTabs();
        QVERIFY(tabs);
        const QRect r = tabs->second->rect();
        // QRect::right() and bottom() are the last column and row inside the rectangle; one less
        // keeps the click clearly within the tab.
        const QPoint at = where == "corner" ? QPoint(2, r.center().y())
            : where == "right"              ? QPoint(r.right() - 1, r.bottom() - 1)
                                            : r.center();
        QTest::mouseClick(tabs->second, Qt::LeftButton, Qt::NoModifier, at);
        QVERIFY(tabs->second->isChecked());
        QVERIFY(!tabs->first->isChecked());
    }

    void onlyTheCheckedTabShowsTheThemeColour()
    {
        auto tabs = shownTabs();
        QVERIFY(tabs);
        const QImage checked = tabs->first->grab().toImage();
        const QImage other = tabs->second->grab().toImage();
        // With a height of 40, rows 38 and 39 hold the thick line and rows 0 to 37 the text.
        const int h = checked.height();
        // The thick line: both bottom rows in the theme colour across the tab.
        QVERIFY(pixelsOf(checked, CurrentMainThemeColor, h - 2, h - 1) >= checked.width());
        QVERIFY(pixelsOf(checked, CurrentMainThemeColor, 0, h - 3) > 0); // its text
        QCOMPARE(pixelsOf(other, CurrentMainThemeColor, 0, h - 1), 0);
        // The unchecked tab has a thin line: its last row must be LineColor over the full width.
        QCOMPARE(pixelsOf(other, LineColor, h - 1, h - 1), other.width());
        QVERIFY(pixelsOf(other, QColor(Qt::black), 0, h - 2) > 0);
    }

    void theCursorPointsOverTheTab()
    {
        auto tabs = shownTabs();
        QVERIFY(tabs);
        QEvent enter(QEvent::Enter);
        // sendEvent returns after the event is handled, so the cursor can be read at once.
        QCoreApplication::sendEvent(tabs->second, &enter);
        QCOMPARE(tabs->second->cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(tabs->second, &leave);
        QCOMPARE(tabs->second->cursor().shape(), Qt::ArrowCursor);
    }
};

ZENTRO_TEST_MAIN(TestSettingsTab)
#include "tst_settingstab.moc"
