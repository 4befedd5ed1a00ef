// The card-style check list, the pop-up pick list and the #tag list, driven
// by real mouse events offscreen.

#include "TestMain.h"
#include "image/DpiScale.h"
#include "widgets/PopupListWidget.h"
#include "widgets/ShapTagListItem.h"
#include "widgets/ShapTagListItemDelegate.h"
#include "widgets/ShapTagListWidget.h"
#include "widgets/SimpleCheckListItemDelegate.h"
#include "widgets/SimpleCheckListWidget.h"
#include "widgets/SimpleCheckListWidgetItem.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The cast gives null when the list carries a delegate of another type. The tests use the result
// without a check, so this suits only lists that keep their card delegate.
SimpleCheckListItemDelegate* painterOf(SimpleCheckListWidget& list)
{
    return qobject_cast<SimpleCheckListItemDelegate*>(list.itemDelegate());
}

// Row rectangles and clicks need a laid-out, exposed viewport, so the geometry is read only after
// this returns. A failed QVERIFY leaves just this helper: the test is marked failed, but its
// caller runs on.
void showList(QWidget& list)
{
    list.resize(300, 400);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
}

} // namespace

// Each test builds its own widgets on the stack, so no ticks, selections or modes carry over.
// Expected positions come from the delegate's own rectangles wherever possible, and clicks go to
// the viewport because those rectangles are in viewport coordinates.
class TestPickLists : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        // At factor 1 the pixel numbers expected below, such as 40, 10 and 15, are plain pixels.
        SetDpiScaleFactor(1.0f);
    }

    // Row heights by position; every card is 40 high with its padding.
    void checkListGeometry_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("heights");
        // A first row is 10 + 40 + 5 = 55 high. A middle row has 5 spare pixels around its card,
        // giving 45, and a last row has 10, giving 50. A lone row is both first and last, and the
        // first-row height wins.
        QTest::newRow("one row is a first row") << 1 << QList<int> { 55 };
        QTest::newRow("two rows") << 2 << QList<int> { 55, 50 };
        QTest::newRow("three rows") << 3 << QList<int> { 55, 45, 50 };
        QTest::newRow("five rows") << 5 << QList<int> { 55, 45, 45, 45, 50 };
    }

    void checkListGeometry()
    {
        QFETCH(int, rows);
        QFETCH(QList<int>, heights);
        SimpleCheckListWidget list;
        for (int i = 0; i < rows; ++i)
            list.AddItem(QStringLiteral("Item %1").arg(i), i, false);
        showList(list);
        for (int i = 0; i < rows; ++i) {
            const QRect r = list.visualItemRect(list.item(i));
            QCOMPARE(r.height(), heights.at(i));
            // The card depends on the row's position and on the row count, so both must describe
            // the same list as the rectangle passed in.
            QCOMPARE(SimpleCheckListItemDelegate::CardRect(r, i, rows).height(), 40);
            const QRect box = painterOf(list)->CheckBoxRect(list.model()->index(i, 0));
            QVERIFY(!box.isNull());
            // The box starts 15 pixels inside the card. With the card's left edge at 10, that puts
            // the box at 25.
            QCOMPARE(box.left(), SimpleCheckListItemDelegate::CardRect(r, i, rows).left() + 15);
            QVERIFY(box.center().y() > r.top() && box.center().y() < r.bottom());
        }
        // The first card has 10 pixels above it and 5 below.
        const QRect first = SimpleCheckListItemDelegate::CardRect(list.visualItemRect(list.item(0)), 0, rows);
        QCOMPARE(first.top(), list.visualItemRect(list.item(0)).top() + 10);
        QCOMPARE(first.left(), 10);
    }

    // A click on the check box toggles and signals once; on the label or
    // with another button nothing changes.
    void ticking()
    {
        SimpleCheckListWidget list;
        // The values are 100 to 104 and only row 3 is ticked, so a mix-up between a row and its
        // value would show in CheckedValues().
        for (int i = 0; i < 5; ++i)
            list.AddItem(QStringLiteral("Item %1").arg(i), 100 + i, i == 3);
        showList(list);
        QSignalSpy changed(&list, &SimpleCheckListWidget::sig_checkChanged);
        QCOMPARE(list.CheckedCount(), 1);
        QCOMPARE(list.item(1)->data(Qt::CheckStateRole), QVariant()); // never given a state

        const QRect box = painterOf(list)->CheckBoxRect(list.model()->index(1, 0));
        QVERIFY(list.IsOnCheckBox(box.center()));
        // The left edge belongs to the box: its first pixel column hits, and the one before it
        // misses.
        QVERIFY(list.IsOnCheckBox(box.topLeft()));
        QVERIFY(!list.IsOnCheckBox(box.topLeft() - QPoint(1, 0)));
        // Same height as the box centre, so only the horizontal distance decides that this point
        // is a miss.
        const QPoint label(box.right() + 60, box.center().y());
        QVERIFY(!list.IsOnCheckBox(label));

        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, label);
        QCOMPARE(changed.size(), 0);
        QCOMPARE(list.CheckedCount(), 1);
        QTest::mouseClick(list.viewport(), Qt::RightButton, Qt::NoModifier, box.center());
        QCOMPARE(changed.size(), 0);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(list.item(1)->checkState(), Qt::Checked);
        // The 7 is there to show that CheckedValues() appends to the caller's list instead of
        // clearing it. The ticked values follow in row order.
        QList<qint64> values { 7 };
        list.CheckedValues(values);
        QCOMPARE(values, (QList<qint64> { 7, 101, 103 }));
        QCOMPARE(list.CheckedCount(), 2);

        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QCOMPARE(changed.size(), 2);
        // Once toggled, the role holds an explicit Unchecked, where before the first click it held
        // nothing. Code that reads the role has to take both as unticked.
        QCOMPARE(list.item(1)->data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(list.CheckedCount(), 1);
    }

    // The box image follows the tick, and hovering fills the card faintly.
    void checkListPainting()
    {
        SimpleCheckListWidget list;
        list.AddItem(QStringLiteral("Plain"), 1, false);
        list.AddItem(QStringLiteral("Ticked"), 2, true);
        showList(list);
        // Rectangles in widget coordinates index the grabbed image directly, which holds at a
        // device pixel ratio of 1.
        const QImage shot = list.viewport()->grab().toImage();
        const QRect plain = painterOf(list)->CheckBoxRect(list.model()->index(0, 0));
        const QRect ticked = painterOf(list)->CheckBoxRect(list.model()->index(1, 0));
        QVERIFY(!plain.isNull() && !ticked.isNull());
        QImage a = shot.copy(plain);
        QImage b = shot.copy(ticked);
        QVERIFY(a != b);
        // Card outline.
        const QRect card = SimpleCheckListItemDelegate::CardRect(list.visualItemRect(list.item(0)), 0, 2);
        // Sampled at the middle of the top edge, away from the corners.
        QCOMPARE(shot.pixelColor(card.center().x(), card.top()), QColor(200, 200, 200));

        // The delegate is painted directly with a hand-made option, so hovering can be switched on
        // and off without moving a real pointer.
        QStyleOptionViewItem option;
        option.widget = &list;
        option.rect = list.visualItemRect(list.item(0));
        option.state |= QStyle::State_MouseOver;
        QImage hovered(list.viewport()->size(), QImage::Format_ARGB32);
        hovered.fill(Qt::black);
        {
            // The inner scope ends the painter before the image is read or filled again.
            QPainter painter(&hovered);
            painterOf(list)->paint(&painter, option, list.model()->index(0, 0));
        }
        // Five pixels inside the right edge is clear of the box and the short label, so only the
        // hover fill can change the black there.
        QVERIFY(hovered.pixelColor(card.right() - 5, card.center().y()) != QColor(Qt::black));
        option.state &= ~QStyle::State_MouseOver;
        hovered.fill(Qt::black);
        {
            QPainter painter(&hovered);
            painterOf(list)->paint(&painter, option, list.model()->index(0, 0));
        }
        // Without hover the delegate leaves the inside of the card unpainted, and whatever lies
        // behind it stays visible.
        QCOMPARE(hovered.pixelColor(card.right() - 5, card.center().y()), QColor(Qt::black));
    }

    void popupList()
    {
        QWidget owner;
        owner.resize(300, 300);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        // Declared after its parent so that it is destroyed first. In the other order the parent
        // would delete a child that lives on the stack.
        PopupListWidget popup(&owner);
        QVERIFY(popup.windowFlags() & Qt::FramelessWindowHint);
        for (const char* text : { "One", "Two", "Three" })
            popup.List()->addItem(QString::fromLatin1(text));
        popup.SetItemDisabled(1, true);
        popup.resize(120, 90);
        QSignalSpy clicked(&popup, &PopupListWidget::sig_itemClicked);

        // Selected before showing, so that the empty selection checked below proves that showing
        // clears it.
        popup.List()->setCurrentRow(2);
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QCOMPARE(popup.List()->geometry(), QRect(0, 0, 120, 90));
        QVERIFY(popup.List()->selectedItems().isEmpty()); // each showing starts unselected

        // A disabled row neither signals nor closes.
        QTest::mouseClick(popup.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          popup.List()->visualItemRect(popup.List()->item(1)).center());
        QCOMPARE(clicked.size(), 0);
        QVERIFY(popup.isVisible());
        popup.SetItemDisabled(1, false);
        QTest::mouseClick(popup.List()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          popup.List()->visualItemRect(popup.List()->item(1)).center());
        // The same click on the same row now counts, so it was the disabled state that blocked it.
        // The signal carries the row, 1, and the popup hides itself.
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), 1);
        QVERIFY(!popup.isVisible());

        // Losing activation closes it without a signal.
        popup.show();
        QVERIFY(QTest::qWaitForWindowExposed(&popup));
        QVERIFY(popup.List()->selectedItems().isEmpty());
        // sendEvent delivers at once, so the popup is already hidden when it returns, with no need
        // for another window to take the focus.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&popup, &deactivate);
        QVERIFY(!popup.isVisible());
        QCOMPARE(clicked.size(), 1);
    }

    // Without a team the rows show the hint in a team-wide composer (mode
    // 0), nothing in a group-feed one (mode 1, the default).
    void tagListWithoutTeam()
    {
        ShapTagListWidget list;
        tag_feed_info post;
        post.feed = 9001;
        post.content = QStringLiteral("release");
        // The list takes ownership of the item.
        list.addItem(new ShapTagListItem(post));
        list.resize(300, 100);
        auto* painter = qobject_cast<ShapTagListItemDelegate*>(list.itemDelegate());
        QVERIFY(painter);
        QCOMPARE(list.teamId, 0);
        // Showing and processing events lets the row be laid out before its rectangle is used to
        // cut it from the grab.
        auto rowImage = [&list] {
            list.show();
            QCoreApplication::processEvents();
            const QImage shot = list.viewport()->grab().toImage();
            return shot.copy(list.visualItemRect(list.item(0)));
        };
        // A single pixel with lightness under 200 of 255 counts as ink, so a light background
        // alone reads as a blank row.
        auto hasInk = [](const QImage& image) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).lightness() < 200)
                        return true;
            return false;
        };
        QCOMPARE(painter->tagMode, 1);
        QVERIFY(!hasInk(rowImage()));
        // The list passes the mode on to its delegate, where the painting reads it.
        list.SetTagMode(0);
        QCOMPARE(painter->tagMode, 0);
        list.viewport()->update();
        const QImage hint = rowImage();
        QVERIFY(hasInk(hint));
        list.teamId = 3;
        list.viewport()->update();
        const QImage tag = rowImage();
        QVERIFY(hasInk(tag));
        // Both images have ink, so only this comparison shows that setting a team replaces the
        // hint with the tag.
        QVERIFY(tag != hint);
    }
};

ZENTRO_TEST_MAIN(TestPickLists)
#include "tst_picklists.moc"
