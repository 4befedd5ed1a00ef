// The selectable user list: which presses and releases toggle a row (the
// armed check box, the swallowed indicator area, releases off the rows),
// the job text of a row by the user's settings, and what a row paints.

#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "constants/Palette.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "pickers/UserSelectListItemDelegate.h"

#include <QSignalSpy>
#include <QtTest>

// The list's signals carry rows; the spies count them.
Q_DECLARE_METATYPE(QListWidgetItem*)

using namespace treekit;

namespace {

constexpr qint64 kTeam = 7;
constexpr qint64 kDepartment = 70;

} // namespace

// Every test and data row gets a new list of three unchecked rows from init(), so no check mark or
// armed state carries over. The pool's users are stored once, and the job text settings are global
// and set back each time.
class TestPeopleLists : public QObject
{
    Q_OBJECT
    std::unique_ptr<UserSelectList> list_;

    QModelIndex indexOf(int row) const { return list_->model()->index(row, 0); }

    // A spot of a row: its check box, its name, the row's far left (the
    // style's own indicator area), or below the last row.
    QPoint spot(const QString& where) const
    {
        // Must be handled before the row number is read, as "below" has none. With three rows 30
        // pixels high the point lies near y = 110, under the rows but still inside the 200 pixel
        // high list.
        if (where == QLatin1String("below"))
            return QPoint(40, list_->visualRect(indexOf(list_->count() - 1)).bottom() + 20);
        // The last character is the row, so "box2" means row 2. This works for rows 0 to 9 only.
        const int row = where.right(1).toInt();
        const QRect r = list_->visualRect(indexOf(row));
        const QRect box = list_->Painter()->CheckBoxRect(indexOf(row));
        if (where.startsWith(QLatin1String("box")))
            return box.center();
        if (where.startsWith(QLatin1String("name")))
            return QPoint(box.right() + 60, r.center().y());
        // Reached by any word other than the ones above, such as "left1": two pixels inside the
        // row's left edge.
        return QPoint(r.left() + 2, r.center().y());
    }

    // Rows in ascending order. A partly checked row is not included, since only Qt::Checked
    // counts.
    QVector<int> checkedRows() const
    {
        QVector<int> rows;
        for (int i = 0; i < list_->count(); ++i) {
            if (list_->item(i)->checkState() == Qt::Checked)
                rows.append(i);
        }
        return rows;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        qRegisterMetaType<QListWidgetItem*>();
        startDemoUserTreeTests(this);
        addTeam(kTeam, QStringLiteral("Lists"));
        store(department(kTeam, kDepartment, 0, QStringLiteral("Harbour")));
        // Gives ids 700 to 702, the same ones init() adds to each new list.
        for (int i = 0; i < 3; ++i) {
            user_info u = colleague(kTeam, 700 + i, kDepartment, QStringLiteral("Colleague %1").arg(i));
            u.job_title = QStringLiteral("Pilot");
            u.position = QStringLiteral("Senior");
            store(u);
        }
    }

    void init()
    {
        list_ = std::make_unique<UserSelectList>();
        list_->resize(320, 200);
        for (int i = 0; i < 3; ++i)
            list_->AddUser(kTeam, 700 + i);
        list_->show();
        // The tests take mouse positions from the rows' rectangles, so the list has to be on
        // screen and laid out first.
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        // jobTextBySettings changes these three global switches. Setting them here keeps its last
        // row from leaking into whatever runs next.
        UserConfig::instance()->SetShowJobTitleDepartmentTree(true);
        UserConfig::instance()->SetShowJobPositionDepartmentTree(true);
        AppConfig::instance()->hideDuplicatePosition = false;
    }

    void cleanup() { list_.reset(); }

    void pressAndRelease_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("release");
        QTest::addColumn<QVector<int>>("checked");
        QTest::addColumn<bool>("armed");
        // The default release handling's itemClicked: a release on the row
        // pressed, but in the style's own indicator area.
        QTest::addColumn<int>("clicks");
        // The press arms the list, and the release in a box toggles the row and disarms it again.
        QTest::newRow("its own box") << QStringLiteral("box0") << QStringLiteral("box0") << QVector<int> { 0 }
                                     << false << 1;
        // The row under the release is toggled, not the one pressed: row 2 is checked and row 0
        // stays as it was. The default handling sees two different rows and sends no click.
        QTest::newRow("another row's box")
            << QStringLiteral("box0") << QStringLiteral("box2") << QVector<int> { 2 } << false << 0;
        // A release outside a box toggles nothing and leaves the list armed. It is still a click
        // for the default handling, as both ends are on row 1.
        QTest::newRow("box, then off it")
            << QStringLiteral("box1") << QStringLiteral("name1") << QVector<int> {} << true << 1;
        QTest::newRow("the name") << QStringLiteral("name1") << QStringLiteral("name1") << QVector<int> {}
                                  << false << 1;
        QTest::newRow("the far left, swallowed")
            << QStringLiteral("left1") << QStringLiteral("left1") << QVector<int> {} << false << 0;
        // Off the rows there is no box to toggle and no item to click, so the list just stays
        // armed.
        QTest::newRow("box, then below the rows")
            << QStringLiteral("box0") << QStringLiteral("below") << QVector<int> {} << true << 0;
    }

    void pressAndRelease()
    {
        QFETCH(QString, press);
        QFETCH(QString, release);
        QFETCH(QVector<int>, checked);
        QFETCH(bool, armed);
        QFETCH(int, clicks);
        // Both spies are made after init() has filled the list, so they count only what the mouse
        // causes.
        QSignalSpy clicked(list_.get(), &QListWidget::itemClicked);
        QSignalSpy changed(list_.get(), &QListWidget::itemChanged);
        QTest::mousePress(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot(press));
        QTest::mouseRelease(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot(release));
        QCOMPARE(checkedRows(), checked);
        QCOMPARE(list_->IsArmed(), armed);
        // One change for each checked row. A row toggled three times would also end up checked,
        // but would show here as three changes.
        QCOMPARE(changed.size(), checked.size());
        QCOMPARE(clicked.size(), clicks);
    }

    // Armed by a press in a box and a release elsewhere, a later release in
    // a box toggles that row, whatever the press before it.
    void anArmedListTogglesAtTheNextReleaseInABox()
    {
        QTest::mousePress(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot("box0"));
        QTest::mouseRelease(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot("name0"));
        QVERIFY(list_->IsArmed());
        // This press is on the name, so it does not arm the list. The toggle that follows comes
        // from the arming left over from row 0.
        QTest::mousePress(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot("name1"));
        QTest::mouseRelease(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot("box1"));
        QCOMPARE(checkedRows(), QVector<int> { 1 });
        QVERIFY(!list_->IsArmed());
        // A second click unchecks; a partly checked row becomes checked.
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot("box1"));
        QCOMPARE(checkedRows(), QVector<int> {});
        // The click has to turn the partial state into checked, not treat it as already checked
        // and clear it.
        list_->item(2)->setCheckState(Qt::PartiallyChecked);
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, Qt::NoModifier, spot("box2"));
        QCOMPARE(checkedRows(), QVector<int> { 2 });
    }

    void jobTextBySettings_data()
    {
        QTest::addColumn<bool>("showTitle");
        QTest::addColumn<bool>("showPosition");
        QTest::addColumn<bool>("hideDuplicate");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("both") << true << true << false << QStringLiteral("Pilot") << QStringLiteral("Senior")
                              << QStringLiteral("Pilot/Senior");
        // With one part empty the other stands alone, without the slash. A part switched off in
        // the settings is treated the same way.
        QTest::newRow("title only held") << true << true << false << QStringLiteral("Pilot")
                                         << QStringLiteral("") << QStringLiteral("Pilot");
        QTest::newRow("position only held") << true << true << false << QStringLiteral("")
                                            << QStringLiteral("Senior") << QStringLiteral("Senior");
        QTest::newRow("titles off") << false << true << false << QStringLiteral("Pilot")
                                    << QStringLiteral("Senior") << QStringLiteral("Senior");
        QTest::newRow("positions off") << true << false << false << QStringLiteral("Pilot")
                                       << QStringLiteral("Senior") << QStringLiteral("Pilot");
        QTest::newRow("both off") << false << false << false << QStringLiteral("Pilot")
                                  << QStringLiteral("Senior") << QStringLiteral("");
        QTest::newRow("equal, shown twice") << true << true << false << QStringLiteral("Lead")
                                            << QStringLiteral("Lead") << QStringLiteral("Lead/Lead");
        // With the switch on, two equal texts are shown once. The row before has the same texts
        // with the switch off and gives "Lead/Lead".
        QTest::newRow("equal, the switch on") << true << true << true << QStringLiteral("Lead")
                                              << QStringLiteral("Lead") << QStringLiteral("Lead");
    }

    void jobTextBySettings()
    {
        QFETCH(bool, showTitle);
        QFETCH(bool, showPosition);
        QFETCH(bool, hideDuplicate);
        QFETCH(QString, title);
        QFETCH(QString, position);
        QFETCH(QString, text);
        UserConfig::instance()->SetShowJobTitleDepartmentTree(showTitle);
        UserConfig::instance()->SetShowJobPositionDepartmentTree(showPosition);
        AppConfig::instance()->hideDuplicatePosition = hideDuplicate;
        // JobText is static and takes only the two texts. The settings reach it through the global
        // objects set just above, so they must be set before the call.
        QCOMPARE(UserSelectListItemDelegate::JobText(title, position), text);
    }

    // Rows one line high across the viewport; the check box drawn where the
    // clicks find it; the current row of a focused list in the light accent.
    void rowsPaintTheirBoxAndTheFocusedRow()
    {
        QCOMPARE(list_->visualRect(indexOf(0)).height(), 30);
        QCOMPARE(list_->visualRect(indexOf(0)).width(), list_->viewport()->width());
        list_->setFocus();
        list_->setCurrentRow(1);
        // Focus may arrive only after the event loop has run, and the light accent is for a
        // focused list, so the grab waits for it.
        QTRY_VERIFY(list_->hasFocus());
        const QImage image = list_->viewport()->grab().toImage();
        const QRect row0 = list_->visualRect(indexOf(0));
        const QRect row1 = list_->visualRect(indexOf(1));
        // Two pixels inside the right edge, where the row's background shows free of box and text.
        const int x = row0.right() - 2;
        QCOMPARE(image.pixelColor(x, row0.center().y()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(x, row1.center().y()), AccentLightColor);
        // Row 0 is scanned because its background is white, so any other colour on the box's
        // middle line must come from the box. In row 1 the accent background alone would already
        // count as drawn.
        const QRect box = list_->Painter()->CheckBoxRect(indexOf(0));
        bool drawn = false;
        for (int px = box.left(); px <= box.right() && !drawn; ++px)
            drawn = image.pixelColor(px, box.center().y()) != QColor(Qt::white);
        QVERIFY(drawn);
    }
};

ZENTRO_TEST_MAIN(TestPeopleLists)
#include "tst_peoplelists.moc"
