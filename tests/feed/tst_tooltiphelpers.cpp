#include "feed/ToolTipHelpers.h"

#include <QApplication>
#include <QToolTip>
#include <QtTest>

namespace {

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

} // namespace

// The throttled tool tip: the same text is not shown again within 300 ms of
// the last call; another text is shown at once.
class TestToolTipHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Each case starts with the clock run out.
    void init() { QTest::qWait(350); }

    void cleanup()
    {
        if (QWidget* tip = tipWindow())
            tip->hide();
    }

    void sameTextSoonAfterIsNotShownAgain()
    {
        QVERIFY(shows("Bookmark"));
        QVERIFY(!shows("Bookmark"));
    }

    void anotherTextIsShownAtOnce()
    {
        QVERIFY(shows("Bookmark"));
        QVERIFY(shows("Reply"));
        QVERIFY(shows("Bookmark"));
    }

    void sameTextLaterIsShownAgain()
    {
        QVERIFY(shows("Like"));
        QTest::qWait(350);
        QVERIFY(shows("Like"));
    }

    // Every suppressed call restarts the clock, so a stream of calls less
    // than 300 ms apart shows the text once.
    void suppressedCallsRestartTheClock()
    {
        QVERIFY(shows("Move"));
        for (int i = 0; i < 4; ++i) {
            QTest::qWait(100);
            QVERIFY(!shows("Move"));
        }
    }

    void emptyTextDoesNothing()
    {
        ShowToolTipThrottled(QPoint(100, 100), QString());
        QVERIFY(!tipWindow());
    }
};

QTEST_MAIN(TestToolTipHelpers)
#include "tst_tooltiphelpers.moc"
