// The header row's buttons on a row too narrow for them: they give way in
// their order and stand in the menu by their tips and counts, where choosing
// one clicks the button; they come back as the row widens, the menu losing
// them; a button the program hid, before or while it stood in the menu,
// stays hidden; one whose work a menu entry does stands there once; the
// row's minimum is what it needs with every such button gone.

#include "TestMain.h"
#include "main/HeaderRowOverflow.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>

namespace {

constexpr int kSide = 40;
constexpr int kSpacing = 2;

QStringList entryTexts(const QMenu& menu)
{
    QStringList texts;
    for (QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible())
            texts << action->text();
    }
    return texts;
}

} // namespace

class TestHeaderOverflow : public QObject
{
    Q_OBJECT

    // A row of a fixed title and six buttons ("A" to "F"), its menu with one
    // entry of its own.
    struct Row
    {
        QWidget widget;
        QMenu menu;
        QList<QSkinButton*> buttons;
        HeaderRowOverflow* overflow = nullptr;

        Row()
        {
            auto* layout = new QHBoxLayout(&widget);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(kSpacing);
            auto* title = new QWidget(&widget);
            title->setFixedSize(100, kSide);
            layout->addWidget(title);
            for (const char* name : { "A", "B", "C", "D", "E", "F" }) {
                auto* button = new QSkinButton(&widget);
                button->setObjectName(QLatin1String(name));
                button->setToolTip(QStringLiteral("Open %1").arg(QLatin1String(name)));
                button->setFixedSize(kSide, kSide);
                layout->addWidget(button);
                buttons << button;
            }
            menu.addAction(QStringLiteral("Settings"));
            overflow = new HeaderRowOverflow(&widget, &menu);
            // F first, then E, D and C; A and B always stay.
            overflow->SetCandidates({ buttons[5], buttons[4], buttons[3], buttons[2] });
            widget.resize(widthFor(6), kSide);
            widget.show();
        }

        // The width of the title and that many buttons.
        static int widthFor(int buttons) { return 100 + buttons * (kSide + kSpacing); }
    };

private slots:
    void givesWayAndComesBack_data()
    {
        QTest::addColumn<int>("shown");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("room for all") << 6 << QStringList { "Settings" };
        QTest::newRow("one short") << 5 << QStringList { "Open F", "Settings" };
        QTest::newRow("three short") << 3 << QStringList { "Open D", "Open E", "Open F", "Settings" };
        QTest::newRow("narrower than the least")
            << 1 << QStringList { "Open C", "Open D", "Open E", "Open F", "Settings" };
    }

    void givesWayAndComesBack()
    {
        QFETCH(int, shown);
        QFETCH(QStringList, entries);
        Row row;
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        // The least: the title and the two that stay.
        QCOMPARE(row.widget.minimumWidth(), Row::widthFor(2));
        row.widget.resize(qMax(Row::widthFor(shown), row.widget.minimumWidth()), kSide);
        QTRY_COMPARE(entryTexts(row.menu), entries);
        for (QSkinButton* button : row.buttons)
            QCOMPARE(button->isHidden(), entries.contains(button->toolTip()));
        // Choosing an entry clicks its button.
        if (entries.size() > 1) {
            QSignalSpy clicked(row.buttons[5], &QAbstractButton::clicked);
            const QList<QAction*> actions = row.menu.actions();
            const auto f = std::find_if(actions.cbegin(), actions.cend(),
                                        [](QAction* a) { return a->text() == QLatin1String("Open F"); });
            QVERIFY(f != actions.cend());
            (*f)->trigger();
            QCOMPARE(clicked.count(), 1);
        }
        // Wide again, every button is back and the menu has its own entry.
        row.widget.resize(Row::widthFor(6), kSide);
        QTRY_COMPARE(entryTexts(row.menu), QStringList { "Settings" });
        for (QSkinButton* button : row.buttons)
            QVERIFY(!button->isHidden());
    }

    // A button the program hides is no entry and stays hidden however wide
    // the row gets; shown again, it takes its place in the order.
    void programHiddenButtonStaysHidden()
    {
        Row row;
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        row.buttons[4]->hide();
        row.widget.resize(Row::widthFor(4), kSide);
        // Five buttons shown in room for four: F gives way, E is no entry.
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open F", "Settings" }));
        row.widget.resize(Row::widthFor(6), kSide);
        QTRY_COMPARE(entryTexts(row.menu), QStringList { "Settings" });
        QVERIFY(row.buttons[4]->isHidden());
        QVERIFY(!row.buttons[5]->isHidden());
        row.widget.resize(Row::widthFor(5), kSide);
        row.buttons[4]->show();
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open F", "Settings" }));
        QVERIFY(!row.buttons[4]->isHidden());
    }

    // Off while the buttons stand elsewhere: all back, no entries.
    void inactiveRowShowsAll()
    {
        Row row;
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        row.widget.resize(Row::widthFor(3), kSide);
        QTRY_COMPARE(row.overflow->GivenWay().size(), 3);
        row.overflow->SetActive(false);
        QCOMPARE(entryTexts(row.menu), QStringList { "Settings" });
        for (QSkinButton* button : row.buttons)
            QVERIFY(!button->isHidden());
        row.overflow->SetActive(true);
        QTRY_COMPARE(row.overflow->GivenWay().size(), 3);
    }

    // Each entry carries its button's count as the badge writes it, and
    // the count the button has when the menu opens.
    void entriesCarryCounts_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("entry");
        QTest::newRow("no count") << 0 << "Open F";
        QTest::newRow("one") << 1 << "Open F (1)";
        QTest::newRow("notes") << 20 << "Open F (20)";
        QTest::newRow("above the badge's room") << 150 << "Open F (99+)";
    }

    void entriesCarryCounts()
    {
        QFETCH(int, count);
        QFETCH(QString, entry);
        Row row;
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        row.buttons[3]->count = 27;
        row.buttons[4]->count = 12;
        row.buttons[5]->count = count;
        row.widget.resize(Row::widthFor(3), kSide);
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open D (27)", "Open E (12)", entry, "Settings" }));
        // Read again as the menu opens.
        row.buttons[4]->count = 0;
        row.buttons[3]->count = 3;
        row.menu.popup(QPoint(0, 0));
        row.menu.hide();
        QCOMPARE(entryTexts(row.menu), (QStringList { "Open D (3)", "Open E", entry, "Settings" }));
    }

    // A button whose work the menu's own entry does stands there once, the
    // entry carrying its count while it has given way, under the entry's
    // text of the moment.
    void menuEntryStandsOnce()
    {
        Row row;
        QAction* notices = row.menu.addAction(QStringLiteral("Notices"));
        row.overflow->SetMenuEntry(row.buttons[5], notices);
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        row.buttons[5]->count = 3;
        row.widget.resize(Row::widthFor(4), kSide);
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open E", "Settings", "Notices (3)" }));
        // Triggered, the entry does its own work: the button is not clicked.
        QSignalSpy clicked(row.buttons[5], &QAbstractButton::clicked);
        notices->trigger();
        QCOMPARE(clicked.count(), 0);
        // A new language's text, with the count.
        notices->setText(QStringLiteral("Avisos"));
        row.menu.popup(QPoint(0, 0));
        row.menu.hide();
        QCOMPARE(entryTexts(row.menu), (QStringList { "Open E", "Settings", "Avisos (3)" }));
        row.widget.resize(Row::widthFor(6), kSide);
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Settings", "Avisos" }));
        QVERIFY(!row.buttons[5]->isHidden());
        // Without its entry in the menu the button has one of its own.
        row.menu.removeAction(notices);
        row.widget.resize(Row::widthFor(5), kSide);
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open F (3)", "Settings" }));
    }

    // The program hides or shows a button while it stands in the menu: a
    // hidden one leaves the menu and stays hidden when the row widens; a
    // shown one stands in one place, the row or the menu.
    void programsWordWhileGivenWay_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden") << true;
        QTest::newRow("shown") << false;
    }

    void programsWordWhileGivenWay()
    {
        QFETCH(bool, hide);
        Row row;
        QVERIFY(QTest::qWaitForWindowExposed(&row.widget));
        row.widget.resize(Row::widthFor(4), kSide);
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open E", "Open F", "Settings" }));
        if (hide) {
            row.buttons[4]->hide();
            QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open F", "Settings" }));
        } else {
            row.buttons[4]->show();
            // No room yet: it gives way again.
            QTRY_VERIFY(row.buttons[4]->isHidden());
            QCOMPARE(entryTexts(row.menu), (QStringList { "Open E", "Open F", "Settings" }));
        }
        row.widget.resize(Row::widthFor(6), kSide);
        QTRY_COMPARE(entryTexts(row.menu), QStringList { "Settings" });
        QVERIFY(!row.buttons[5]->isHidden());
        QCOMPARE(row.buttons[4]->isHidden(), hide);
        // Turned off (the mini mode) while it stands in the menu: the same.
        row.buttons[4]->show();
        row.widget.resize(Row::widthFor(4), kSide);
        QTRY_COMPARE(entryTexts(row.menu), (QStringList { "Open E", "Open F", "Settings" }));
        row.buttons[4]->setVisible(!hide);
        row.overflow->SetActive(false);
        QCOMPARE(row.buttons[4]->isHidden(), hide);
        QVERIFY(!row.buttons[5]->isHidden());
    }
};

ZENTRO_TEST_MAIN(TestHeaderOverflow)
#include "tst_headeroverflow.moc"
