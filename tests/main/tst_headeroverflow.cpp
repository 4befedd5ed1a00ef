// The header row's buttons on a row too narrow for them: they give way in
// their order and stand in the menu by their tips, where choosing one
// clicks the button; they come back as the row widens, the menu losing
// them; a button the program hid stays hidden; the row's minimum is what
// it needs with every such button gone.

#include "TestMain.h"
#include "main/HeaderRowOverflow.h"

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
        QList<QPushButton*> buttons;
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
                auto* button = new QPushButton(&widget);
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
        for (QPushButton* button : row.buttons)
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
        for (QPushButton* button : row.buttons)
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
        for (QPushButton* button : row.buttons)
            QVERIFY(!button->isHidden());
        row.overflow->SetActive(true);
        QTRY_COMPARE(row.overflow->GivenWay().size(), 3);
    }
};

ZENTRO_TEST_MAIN(TestHeaderOverflow)
#include "tst_headeroverflow.moc"
