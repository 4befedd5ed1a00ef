// The department picker on the demo's first team: chosen departments never
// hold one another (children merge into their parents, with a message only
// when the user added them), the add button's count, the search over the
// tree, and what "Select" and "Cancel" give back.

#include "PanelTestKit.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "orgtree/QuickChatListItem.h"
#include "orgtree/QuickChatListWidget.h"
#include "pickers/DepartmentSelectDlg.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QtTest>

using namespace treekit;
using namespace panelkit;

namespace {

// Team id handed to every dialog below; the department ids that follow are looked up in this
// team's tree.
constexpr qint64 kLtd = 1;
// Bluefield Ltd: Engineering (110) > Desktop (111) > Desktop QA (112); Platform (113) under Engineering.
constexpr qint64 kEngineering = 110;
constexpr qint64 kDesktop = 111;
constexpr qint64 kDesktopQa = 112;
constexpr qint64 kPlatform = 113;
constexpr qint64 kSales = 120;
// Compared in full with the text of the shown box, so a change to the dialog's wording has to be
// made here too.
const QString kMerged = QStringLiteral("Subdepartments are included in their parent department.");

// Reads the rows from top to bottom, so the comparisons below check the order of the chosen
// departments as well as their number. A row that From() does not recognise is skipped without a
// failure.
QVector<qint64> chosenIds(JoinList* list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (const JoinListItem* row = JoinListItem::From(list->item(i)))
            ids.append(row->info.id);
    }
    return ids;
}

} // namespace

// The demo organisation is started once and shared by all tests, while a dialog lives for one test
// only. Tests that call exec() build their own dialog on the stack instead of using dialog_.
class TestDepartmentSelectDlg : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    // Owns the dialog made by open(). The raw pointers that tests hold to it, its tree or its
    // lists end with the next open() or with cleanup().
    std::unique_ptr<DepartmentSelectDlg> dialog_;

    // Gives null when the window does not appear in time. QVERIFY cannot be used in a function
    // that returns a value, so each caller checks the pointer itself.
    DepartmentSelectDlg* open(const QVector<qint64>& chosen)
    {
        dialog_ = std::make_unique<DepartmentSelectDlg>(kLtd, chosen);
        dialog_->show();
        if (!QTest::qWaitForWindowExposed(dialog_.get()))
            return nullptr;
        return dialog_.get();
    }

    // Needs a dialog from open(). A missing id marks the test as failed, but QVERIFY2 returns from
    // this helper only, so the calling test still runs on.
    void selectInTree(const QVector<qint64>& ids)
    {
        DepartmentTree* tree = dialog_->Tree();
        QList<QTreeWidgetItem*> items;
        for (qint64 id : ids) {
            QTreeWidgetItem* item = tree->FindDepartmentItem(id);
            QVERIFY2(item, qPrintable(QString::number(id)));
            items.append(item);
        }
        // Selecting happens once all rows are found, so an unknown id leaves the tree's selection
        // as it was.
        selectRows(tree, items);
    }

private slots:
    void initTestCase()
    {
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        // The replacement starts no fetch and answers false for every picture. It is static state,
        // which is why cleanupTestCase() takes it out again.
        PixPool::SetProfileFetch([](Zentroapi*, const QString&) { return false; });
    }

    void cleanupTestCase()
    {
        // The dialog goes first, so none is alive when the hook is removed.
        dialog_.reset();
        PixPool::SetProfileFetch(nullptr);
    }

    void init()
    {
        // Boxes and queued answers are static and outlast a dialog. The tests compare absolute
        // counts, so leftovers from an earlier test would spoil them.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        // Comes before the check because a failing QCOMPARE returns at once and would leave the
        // dialog open.
        dialog_.reset();
        // A queued answer that is still here means that an expected message never appeared.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // ---- the merge rule itself

    void consolidateKeepsNoEntryBelowAnother()
    {
        // Only a and d live on the stack; b and c belong to their parent items and are deleted
        // with a. No tree widget is involved, so the rule has to work from the parent links alone.
        QTreeWidgetItem a;
        auto* b = new QTreeWidgetItem(&a);
        auto* c = new QTreeWidgetItem(b);
        QTreeWidgetItem d;
        bool removed = false;
        QList<QTreeWidgetItem*> none;
        QVERIFY(!DepartmentSelectDlg::ConsolidateDepartments(none, removed));
        QVERIFY(!removed);

        // A grandchild before its ancestor goes too; order of the rest stays.
        QList<QTreeWidgetItem*> list { c, &d, &a, b };
        QVERIFY(DepartmentSelectDlg::ConsolidateDepartments(list, removed));
        QVERIFY(removed);
        QCOMPARE(list, (QList<QTreeWidgetItem*> { &d, &a }));

        // Unrelated entries, and one listed twice, stay as they are.
        removed = false;
        list = { b, &d, b };
        // The result tells whether the list has entries, not whether some were removed: here it is
        // true while removed stays false. The parent of b is a, which is not in this list, so b
        // remains both times.
        QVERIFY(DepartmentSelectDlg::ConsolidateDepartments(list, removed));
        QVERIFY(!removed);
        QCOMPARE(list, (QList<QTreeWidgetItem*> { b, &d, b }));
        // An entry is not its own ancestor, and its child b does not count either. In the next
        // check a is two levels above c and the level between is not in the list, so the whole
        // parent chain matters.
        QVERIFY(!DepartmentSelectDlg::HasAncestorIn(&a, { &a, b }));
        QVERIFY(DepartmentSelectDlg::HasAncestorIn(c, { &a }));
    }

    // ---- the dialog

    void initialChildrenMergeSilentlyAndUnknownIdsDrop()
    {
        // 112 sits below 110 through 111, which is not given, so the merge must reach past a
        // missing level. 9999 matches no department, which leaves 110 and 120.
        DepartmentSelectDlg* dialog = open({ kDesktopQa, kEngineering, 9999, kSales });
        QVERIFY(dialog);
        QCOMPARE(chosenIds(dialog->ChosenList()), QVector<qint64>({ kEngineering, kSales }));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        // The picker shows departments only.
        QVERIFY(dialog->Tree()->FindDepartmentItem(kDesktop));
        // The lookup above shows that the tree is filled, so finding no colleagues here does not
        // just mean an empty tree.
        QVERIFY(rowsOf(*dialog->Tree(), DepartmentTreeItem::User, false).isEmpty());
    }

    void addingMergesChildrenIntoParents_data()
    {
        QTest::addColumn<QVector<qint64>>("chosen");
        QTest::addColumn<QVector<qint64>>("selected");
        QTest::addColumn<QVector<qint64>>("result");
        QTest::addColumn<bool>("message");
        QTest::newRow("child of a chosen one") << QVector<qint64> { kEngineering } << QVector<qint64> { kDesktop }
                                               << QVector<qint64> { kEngineering } << true;
        // 112 leaves because 110 now covers it, 120 keeps its place, and 110 is appended: the
        // result is 120, 110.
        QTest::newRow("parent of a chosen one") << QVector<qint64> { kDesktopQa, kSales } << QVector<qint64> { kEngineering }
                                                << QVector<qint64> { kSales, kEngineering } << true;
        // A department that is already chosen gets no second row, and this counts as no merge, so
        // no message appears.
        QTest::newRow("the same again") << QVector<qint64> { kDesktop } << QVector<qint64> { kDesktop }
                                        << QVector<qint64> { kDesktop } << false;
        // The merge also works inside the new selection: 112 goes into 111, while its neighbour
        // branch 113 stays.
        QTest::newRow("parent and child selected together")
            << QVector<qint64> {} << QVector<qint64> { kDesktop, kDesktopQa, kPlatform }
            << QVector<qint64> { kDesktop, kPlatform } << true;
        QTest::newRow("unrelated") << QVector<qint64> { kSales } << QVector<qint64> { kPlatform }
                                   << QVector<qint64> { kSales, kPlatform } << false;
    }

    void addingMergesChildrenIntoParents()
    {
        QFETCH(QVector<qint64>, chosen);
        QFETCH(QVector<qint64>, selected);
        QFETCH(QVector<qint64>, result);
        QFETCH(bool, message);
        DepartmentSelectDlg* dialog = open(chosen);
        QVERIFY(dialog);
        selectInTree(selected);
        // The box opens during the click, so its answer must be queued beforehand. It is queued
        // only where a box is expected, or cleanup() would find it unused.
        if (message)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), message ? 1 : 0);
        if (message)
            QCOMPARE(MsgBox::ShownBoxes().first().text, kMerged);
        QCOMPARE(chosenIds(dialog->ChosenList()), result);
        // The tree's selection stays.
        QCOMPARE(dialog->Tree()->selectedItems().size(), selected.size());
    }

    void addingWithNothingSelectedAsksForASelection()
    {
        DepartmentSelectDlg* dialog = open({ kSales });
        QVERIFY(dialog);
        dialog->Tree()->clearSelection();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dialog->AddButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("Nothing is selected."));
        QCOMPARE(chosenIds(dialog->ChosenList()), QVector<qint64>({ kSales }));
    }

    void theAddButtonCountsTheSelection()
    {
        DepartmentSelectDlg* dialog = open({});
        QVERIFY(dialog);
        dialog->Tree()->clearSelection();
        QCOMPARE(dialog->AddButton()->text(), QStringLiteral("Add department >"));
        selectInTree({ kDesktop, kSales });
        QCOMPARE(dialog->AddButton()->text(), QStringLiteral("Add department (2) >"));
        // The highlighted part has to match the count inside the button's text, so both strings
        // change together.
        QCOMPARE(dialog->AddButton()->highlightText, QStringLiteral("(2)"));
        dialog->Tree()->clearSelection();
        QCOMPARE(dialog->AddButton()->text(), QStringLiteral("Add department >"));
    }

    void selectGivesTheChosenIdsAndCancelTheOnesGiven_data()
    {
        QTest::addColumn<bool>("select");
        QTest::addColumn<QVector<qint64>>("given");
        QTest::addColumn<int>("code");
        QTest::addColumn<QVector<qint64>>("ids");
        // Select returns the merged list: 112 is dropped under 110.
        QTest::newRow("select") << true << QVector<qint64> { kDesktopQa, kEngineering } << DepartmentSelectDlg::SelectResult
                                << QVector<qint64> { kEngineering };
        QTest::newRow("select, empty") << true << QVector<qint64> {} << DepartmentSelectDlg::SelectResult
                                       << QVector<qint64> {};
        // Cancel returns the ids exactly as given, with 112 still beside its ancestor 110,
        // although the list in the dialog was merged on opening.
        QTest::newRow("cancel") << false << QVector<qint64> { kDesktopQa, kEngineering }
                                << DepartmentSelectDlg::CancelResult << QVector<qint64> { kDesktopQa, kEngineering };
    }

    void selectGivesTheChosenIdsAndCancelTheOnesGiven()
    {
        QFETCH(bool, select);
        QFETCH(QVector<qint64>, given);
        QFETCH(int, code);
        QFETCH(QVector<qint64>, ids);
        DepartmentSelectDlg dialog(kLtd, given);
        // exec() blocks until the dialog closes, so the click has to be arranged before it.
        auto answered = answerModal<DepartmentSelectDlg>([select](DepartmentSelectDlg* d) {
            // The cast gives both branches of the conditional one pointer type.
            QTest::mouseClick(select ? static_cast<QWidget*>(d->OkButton()) : d->CancelButton(), Qt::LeftButton);
        });
        QCOMPARE(dialog.exec(), code);
        QVERIFY(answered->answered);
        QCOMPARE(dialog.departmentIds, ids);
    }

    void searchOpensTheFoundDepartmentInTheTree()
    {
        DepartmentSelectDlg* dialog = open({});
        QVERIFY(dialog);
        SearchEdit* field = dialog->SearchField();
        field->setFocus();
        field->setText(QStringLiteral("Desktop QA"));
        QTest::keyClick(field, Qt::Key_Return);
        QuickChatListWidget* list = dialog->ResultList();
        QTRY_VERIFY(list->isVisible());
        // The first hit is current without an arrow key, which is what lets the second Return open
        // it.
        QCOMPARE(list->currentRow(), 0);
        const QuickChatListItem* first = QuickChatListItem::From(list->item(0));
        QVERIFY(first);
        QCOMPARE(first->department.index, kDesktopQa);
        // Return again opens the selected row.
        QTest::keyClick(field, Qt::Key_Return);
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(dialog->Tree()->currentItem(), static_cast<QTreeWidgetItem*>(dialog->Tree()->FindDepartmentItem(kDesktopQa)));
        QVERIFY(dialog->Tree()->hasFocus());
        // Finding it did not choose it.
        QVERIFY(chosenIds(dialog->ChosenList()).isEmpty());

        // One character: the tree's refusal, no list.
        MsgBox::AnswerNext(QMessageBox::Ok);
        field->setText(QStringLiteral("Q"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QStringLiteral("Please search for at least two characters."));
        QVERIFY(!list->isVisible());
    }

    void escapeClearsTheFieldThenClosesTheDialog()
    {
        DepartmentSelectDlg dialog(kLtd, {});
        auto answered = answerModal<DepartmentSelectDlg>([](DepartmentSelectDlg* d) {
            d->SearchField()->setFocus();
            d->SearchField()->setText(QStringLiteral("Desk"));
            QTest::keyClick(d->SearchField(), Qt::Key_Escape);
            if (!d->SearchField()->text().isEmpty())
                return; // the dialog stays open: the test fails on its timeout below
            QTest::keyClick(d->SearchField(), Qt::Key_Escape);
        });
        // Without this an unclosed dialog would block exec() for good. After 30 seconds it ends
        // with -1, which differs from Rejected (0), so the comparison fails. With the dialog as
        // context, the timer does nothing once the dialog is gone.
        QTimer::singleShot(30000, &dialog, [&dialog] { dialog.done(-1); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(answered->answered);
    }
};

ZENTRO_TEST_MAIN(TestDepartmentSelectDlg)
#include "tst_departmentselectdlg.moc"
