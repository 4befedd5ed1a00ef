#include "TestMain.h"
#include "widgets/ToolTipHelpers.h"

#include <QApplication>
#include <QToolTip>
#include <QtTest>

namespace {

qint64 fakeNowMs = 0;

qint64 fakeClock()
{
    return fakeNowMs;
}

// The toolkit's tool-tip window, or null while none is shown.
QWidget* tipWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Whether this call shows a tip: any tip is taken away first, since the
// toolkit itself leaves a visible tip of the same text alone.
bool shows(const QString& text)
{
    if (QWidget* tip = tipWindow())
        tip->hide();
    ShowToolTipThrottled(QPoint(100, 100), text);
    QWidget* tip = tipWindow();
    return tip && QToolTip::text() == text;
}

// Makes every tool-tip window take its time to appear.
class SlowShow : public QObject
{
public:
    explicit SlowShow(qint64 ms) : ms_(ms) { qApp->installEventFilter(this); }
    ~SlowShow() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->inherits("QTipLabel"))
            fakeNowMs += ms_;
        return false;
    }

private:
    qint64 ms_;
};

} // namespace

// The throttled tool tip: the same text is not shown again within 300 ms of
// the last call; another text is shown at once.
class TestToolTipHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetToolTipClock(fakeClock); }
    void cleanupTestCase() { SetToolTipClock(nullptr); }

    // Each case starts with the clock run out.
    void init() { fakeNowMs += 10000; }

    void cleanup()
    {
        if (QWidget* tip = tipWindow())
            tip->hide();
    }

    void sameTextAgain_data()
    {
        QTest::addColumn<int>("afterMs");
        QTest::addColumn<bool>("shown");
        QTest::newRow("at once") << 0 << false;
        QTest::newRow("299 ms") << 299 << false;
        QTest::newRow("300 ms") << 300 << true;
        QTest::newRow("a second") << 1000 << true;
    }

    void sameTextAgain()
    {
        QFETCH(int, afterMs);
        QFETCH(bool, shown);
        QVERIFY(shows("Bookmark"));
        fakeNowMs += afterMs;
        QCOMPARE(shows("Bookmark"), shown);
    }

    void anotherTextIsShownAtOnce()
    {
        QVERIFY(shows("Bookmark"));
        QVERIFY(shows("Reply"));
        QVERIFY(shows("Bookmark"));
    }

    // Every suppressed call restarts the clock, so a stream of calls less
    // than 300 ms apart shows the text once.
    void suppressedCallsRestartTheClock()
    {
        QVERIFY(shows("Move"));
        for (int i = 0; i < 4; ++i) {
            fakeNowMs += 200;
            QVERIFY(!shows("Move"));
        }
        fakeNowMs += 300;
        QVERIFY(shows("Move"));
    }

    // The window counts from when the tip stands: a show that takes longer
    // than 300 ms still suppresses the next call.
    void slowShowKeepsItsWindow()
    {
        {
            SlowShow slow(400);
            QVERIFY(shows("Slow"));
        }
        fakeNowMs += 100;
        QVERIFY(!shows("Slow"));
    }

    void emptyTextDoesNothing()
    {
        ShowToolTipThrottled(QPoint(100, 100), QString());
        QVERIFY(!tipWindow());
    }
};

ZENTRO_TEST_MAIN(TestToolTipHelpers)
#include "tst_tooltiphelpers.moc"
