/*
 * Drives a horizontal button strip docked over its parent's bottom edge and checks geometry,
 * labels, scrolling and clicks through direct calls and synthetic events. The fixture holds a 400
 * x 200 window with the strip as its child, and filling it ends with a layout pass because arrows
 * and margins are read straight afterwards. Sizes that depend on font or style are computed at run
 * time, while literal pixel sizes rely on the scale factor set before the first test. Wheel events
 * take effect synchronously, but held arrows and window exposure need the event loop to run.
 */
#include "Settle.h"
#include "TestMain.h"
#include "image/DpiScale.h"
#include "widgets/ScrollButtonListItemDelegate.h"
#include "widgets/ScrollButtonListWidget.h"
#include "widgets/ScrollButtonWidget.h"

#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

namespace {

// Payload carried inside a list item; itemClicks reads the id back from the item that the click
// signal delivers.
struct BotButton
{
    QString label;
    int id = 0;
};

// A strip over the bottom of a 400 x 200 window.
struct StripFixture
{
    QWidget owner;
    // Child of owner, so Qt's parent ownership deletes it together with the window.
    ScrollButtonWidget* strip = nullptr;

    StripFixture()
    {
        owner.resize(400, 200);
        strip = new ScrollButtonWidget(&owner);
        owner.show();
    }

    // Replaces the row with count items labelled "Reply 0", "Reply 1" and so on. The layout pass
    // comes last so that it measures the new items from an unscrolled row.
    void Fill(int count, const QString& label = QStringLiteral("Reply"))
    {
        strip->Clear();
        for (int i = 0; i < count; ++i)
            strip->AddItem(new QListWidgetItem(QStringLiteral("%1 %2").arg(label).arg(i)));
        strip->ScrollToStart();
        strip->UpdateLayout();
    }

    // isHidden() reads each button's own hidden state, so the answer does not depend on the window
    // being on screen.
    bool ArrowsShown() const { return !strip->LeftButton()->isHidden() && !strip->RightButton()->isHidden(); }
};

// Sends one wheel event with only an angle delta; 120 units are one notch. sendEvent returns after
// delivery, so the event can live on the stack and callers can read the scroll bar at once.
void sendWheel(QWidget* target, const QPoint& angle)
{
    QWheelEvent event(QPointF(5, 5), QPointF(target->mapToGlobal(QPoint(5, 5))), QPoint(), angle,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

} // namespace

// Has to stand at global scope, outside the unnamed namespace; it lets the pointer travel in a
// QVariant, which the signal spy in itemClicks depends on.
Q_DECLARE_METATYPE(QListWidgetItem*)

// The horizontal button strip: its form, labels, layout over its parent,
// the arrows' repeat and the wheel.
class TestScrollButtons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { SetDpiScaleFactor(1.0f); }

    void form()
    {
        ScrollButtonWidget strip;
        QCOMPARE(strip.objectName(), QString("ScrollButtonWidget"));
        QCOMPARE(strip.minimumHeight(), 47);
        QCOMPARE(strip.maximumHeight(), 47);
        QCOMPARE(strip.LeftButton()->objectName(), QString("leftButton_"));
        QCOMPARE(strip.LeftButton()->text(), QString::fromUtf8("\u25C0"));
        QCOMPARE(strip.RightButton()->text(), QString::fromUtf8("\u25B6"));
        QCOMPARE(strip.LeftButton()->size(), QSize(30, 30));
        QCOMPARE(strip.RightButton()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(strip.List()->objectName(), QString("scrollButtonList_"));
        QCOMPARE(strip.List()->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(strip.List()->flow(), QListView::LeftToRight);
        QVERIFY(!strip.List()->isWrapping());
        QCOMPARE(strip.List()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(strip.List()->selectionMode(), QAbstractItemView::NoSelection);
    }

    // The label is the first non-empty line, cut to 30 characters, with "..." added when text
    // after it is dropped. Skipped leading empty lines add no dots.
    void labels_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("label");
        QTest::newRow("one line") << "Yes please"
                                  << "Yes please";
        QTest::newRow("two lines") << "A\nB"
                                   << "A...";
        QTest::newRow("empty first line skipped") << "\n\nOnly"
                                                  << "Only";
        QTest::newRow("30 characters") << QString(30, 'x') << QString(30, 'x');
        // One past the limit: 30 characters are kept and the dots come on top, giving 33 in all.
        QTest::newRow("31 characters") << QString(31, 'x') << QString(30, 'x') + "...";
        // Both reasons for shortening apply here, yet the dots appear once.
        QTest::newRow("long and more lines") << QString(40, 'y') + "\nz" << QString(30, 'y') + "...";
        QTest::newRow("empty") << ""
                               << "";
    }

    void labels()
    {
        QFETCH(QString, text);
        QFETCH(QString, label);
        QCOMPARE(ScrollButtonListItemDelegate::LabelText(text), label);
    }

    void itemSizeFollowsTheLabel()
    {
        ScrollButtonListWidget list;
        list.resize(300, 47);
        list.addItem(new QListWidgetItem("Open\nmore"));
        list.addItem(new QListWidgetItem(QString()));
        auto* delegate = static_cast<ScrollButtonListItemDelegate*>(list.itemDelegate());
        QStyleOptionViewItem option;
        option.widget = &list;
        // Measured with the delegate's own font, so the expectation holds whatever font the
        // platform supplies. "Open\nmore" is measured as "Open...", and the size adds 20 to the
        // width and 10 to the height.
        const QRect bounds = QFontMetrics(delegate->LabelFont())
                                 .boundingRect(list.rect(), Qt::AlignLeft | Qt::AlignTop, "Open...");
        QCOMPARE(delegate->sizeHint(option, list.model()->index(0, 0)),
                 QSize(bounds.width() + 20, bounds.height() + 10));
        // An invalid size is the answer both for an empty label and, below, for an option without
        // a widget.
        QCOMPARE(delegate->sizeHint(option, list.model()->index(1, 0)), QSize(-1, -1));
        option.widget = nullptr;
        QCOMPARE(delegate->sizeHint(option, list.model()->index(0, 0)), QSize(-1, -1));

        // An empty item paints nothing.
        QImage image(100, 40, QImage::Format_ARGB32);
        // A new QImage has undefined pixels; starting fully transparent makes any painted pixel
        // show up as non-zero alpha.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        option.widget = &list;
        option.rect = image.rect();
        delegate->paint(&painter, option, list.model()->index(1, 0));
        painter.end();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 0);
        }
    }

    void layoutOverTheParentsBottom_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<bool>("arrows");
        QTest::newRow("empty row") << 0 << false;
        QTest::newRow("a few") << 2 << false;
        QTest::newRow("too many") << 12 << true;
    }

    void layoutOverTheParentsBottom()
    {
        QFETCH(int, items);
        QFETCH(bool, arrows);
        StripFixture f;
        f.Fill(items);
        QCOMPARE(f.strip->geometry(), QRect(0, 200 - 47, 400, 47));
        QCOMPARE(f.ArrowsShown(), arrows);
        const int content = f.strip->List()->ContentWidth();
        if (items == 0)
            QCOMPARE(content, 0);
        // With arrows the row starts at the strip's left edge; without them it is centred. Content
        // 150 wide gives (400 - 150) / 2 = 125, and an empty row gives 200.
        if (arrows)
            QCOMPARE(f.strip->contentsMargins().left(), 0);
        else
            QCOMPARE(f.strip->contentsMargins().left(), (400 - content) / 2);
    }

    void fittingRowAfterAnOverflowingOneHasNoArrows()
    {
        StripFixture f;
        // Leaves the arrows visible, so the next fill must judge the fit by the whole strip and
        // not by the space between two 30-pixel buttons.
        f.Fill(12);
        QVERIFY(f.ArrowsShown());
        // Wide enough that it would not fit between the arrows, narrow
        // enough to fit the strip.
        f.Fill(1, QString(20, 'W'));
        const int content = f.strip->List()->ContentWidth();
        QVERIFY(content < 400 - 6);
        QVERIFY(!f.ArrowsShown());
    }

    void overflowIsOnePixel()
    {
        ScrollButtonListWidget list;
        list.addItem(new QListWidgetItem("One"));
        list.addItem(new QListWidgetItem("Two"));
        list.resize(400, 47);
        const int content = list.ContentWidth();
        QVERIFY(content > 0);
        // A width equal to the content still fits: content of 120 fits in 120 and overflows at
        // 119.
        list.resize(content, 47);
        QVERIFY(!list.IsOverflowing());
        list.resize(content - 1, 47);
        QVERIFY(list.IsOverflowing());
        // The width does not shrink when the row is scrolled.
        list.horizontalScrollBar()->setValue(5);
        QCOMPARE(list.ContentWidth(), content);
    }

    void followsItsParentsSize()
    {
        StripFixture f;
        f.Fill(2);
        // No layout call follows, so the strip has to react to the parent's resize by itself.
        f.owner.resize(600, 300);
        QCOMPARE(f.strip->geometry(), QRect(0, 300 - 47, 600, 47));
        QCOMPARE(f.strip->contentsMargins().left(), (600 - f.strip->List()->ContentWidth()) / 2);
    }

    void leavesTheListsScrollBarUncovered()
    {
        QListWidget owner;
        owner.resize(300, 120);
        for (int i = 0; i < 40; ++i)
            owner.addItem(QStringLiteral("message %1").arg(i));
        auto* strip = new ScrollButtonWidget(&owner);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // The expected width depends on the vertical scroll bar, so the layout is requested only
        // once the bar is visible. With an extent of 16 the strip is 300 - 16 + 1 = 285 wide.
        QTRY_VERIFY(owner.verticalScrollBar()->isVisible());
        strip->UpdateLayout();
        QCOMPARE(strip->width(), 300 - owner.style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 1);
    }

    void arrowsScroll()
    {
        StripFixture f;
        f.Fill(30);
        QScrollBar* bar = f.strip->List()->horizontalScrollBar();
        // Leaves enough range that the 20-pixel step below is not clamped by the end.
        QVERIFY(bar->maximum() > 100);
        f.strip->ScrollRight();
        QCOMPARE(bar->value(), 20);
        f.strip->ScrollLeft();
        // The second step left starts at 0 and must stay there.
        f.strip->ScrollLeft();
        QCOMPARE(bar->value(), 0);

        // Holding the arrow repeats every 10 ms up to the end and stops on release.
        QTest::mousePress(f.strip->RightButton(), Qt::LeftButton);
        QTRY_COMPARE(bar->value(), bar->maximum());
        // Held at the end for a few repeats more.
        QVERIFY(testkit::passTimersDueWithin(30));
        QTest::mouseRelease(f.strip->RightButton(), Qt::LeftButton);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::mousePress(f.strip->LeftButton(), Qt::LeftButton);
        // Waits only for the first movement, so the release comes as early as possible; at 0 a
        // repeat that was still running could not show itself.
        QTRY_VERIFY(bar->value() < bar->maximum());
        QTest::mouseRelease(f.strip->LeftButton(), Qt::LeftButton);
        const int stopped = bar->value();
        // Past several repeats, had the release not stopped them.
        QVERIFY(testkit::passTimersDueWithin(50));
        QCOMPARE(bar->value(), stopped);
    }

    void wheelTurnsTheRowSlowly()
    {
        StripFixture f;
        f.Fill(30);
        QScrollBar* bar = f.strip->List()->horizontalScrollBar();
        // One horizontal notch straight to the scroll bar, for comparison.
        sendWheel(bar, QPoint(-120, 0));
        // The distance of a notch depends on platform settings, so it is measured here and used as
        // the unit.
        const int notch = bar->value();
        QVERIFY(notch > 0);
        bar->setValue(0);
        // Ten vertical notches over the row make one horizontal notch.
        for (int i = 0; i < 10; ++i)
            sendWheel(f.strip->List()->viewport(), QPoint(0, -120));
        // The slider keeps the fractions; rounding may lose a pixel or two.
        QVERIFY2(qAbs(bar->value() - notch) <= 2, qPrintable(QString("%1 %2").arg(bar->value()).arg(notch)));
        bar->setValue(0);
        sendWheel(f.strip->List()->viewport(), QPoint(0, -120));
        // One vertical notch moves about a tenth of the unit; the bound of a fifth leaves room for
        // rounding. For a unit of 60, that is about 6 against a limit of 12.
        QVERIFY(bar->value() < notch / 5);
    }

    void itemClicks()
    {
        StripFixture f;
        QVERIFY(QTest::qWaitForWindowExposed(&f.owner));
        auto* item = new ScrollButtonListItem<BotButton>(BotButton { "Confirm", 7 });
        // The payload's label is not the item's text until it is copied here, before the layout
        // measures the item.
        item->setText(item->data.label);
        f.strip->AddItem(item);
        f.strip->UpdateLayout();
        // Registered before the spy is created, so that the spy can record the pointer argument.
        qRegisterMetaType<QListWidgetItem*>();
        QSignalSpy clicked(f.strip, &ScrollButtonWidget::itemClicked);
        // visualItemRect gives viewport coordinates, which is why the click goes to the viewport
        // and not to the list.
        const QRect box = f.strip->List()->visualItemRect(item);
        QTest::mouseClick(f.strip->List()->viewport(), Qt::LeftButton, {}, box.center());
        QCOMPARE(clicked.count(), 1);
        // The signal carries the base item pointer; the downcast is valid because the row's only
        // item was created as this type.
        auto* got = static_cast<ScrollButtonListItem<BotButton>*>(
            clicked.first().first().value<QListWidgetItem*>());
        QVERIFY(got);
        QCOMPARE(got->data.id, 7);
    }
};

ZENTRO_TEST_MAIN(TestScrollButtons)
#include "tst_scrollbuttons.moc"
