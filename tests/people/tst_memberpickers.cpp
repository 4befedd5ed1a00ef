// The two member pickers on the demo's first team: the organisation picker
// (checking people and departments, the chosen list, Apply, Close, and the
// report-and-wait mode) and the user picker (search, select all, the count,
// what Select and Close give back).

#include "TestMain.h"
#include "TreeTestKit.h"
#include "app/GlobalConfig.h"
#include "app/UserConfig.h"
#include "people/JoinList.h"
#include "people/JoinListItem.h"
#include "people/JoinOtherDlg.h"
#include "people/UserPickerDlg.h"
#include "people/UserSelectList.h"
#include "people/UserSelectListItem.h"
#include "people/UserSelectListItemDelegate.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/SearchEdit.h"

#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace treekit;

namespace {

constexpr qint64 kLtd = 1;
constexpr qint64 kMe = DemoOrganisation::kMe; // in Desktop
constexpr qint64 kManagement = 101;
constexpr qint64 kDesktop = 111; // Mina, Kenji, Ahmed and me; Desktop QA below
constexpr qint64 kDesktopQa = 112; // Sofia, Mateo
constexpr qint64 kSupport = 130;
constexpr qint64 kMina = 1002, kPriya = 1004, kKenji = 1011, kSofia = 1012, kMateo = 1013, kAhmed = 1027;

QVector<qint64> chosenIds(JoinList* list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (const JoinListItem* row = JoinListItem::From(list->item(i)))
            ids.append(row->info.id);
    }
    return ids;
}

QVector<qint64> sorted(QVector<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

QVector<qint64> visibleIds(UserSelectList* list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i) {
        if (!list->item(i)->isHidden())
            ids.append(UserSelectListItem::From(list->item(i))->userId);
    }
    return ids;
}

} // namespace

class TestMemberPickers : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    std::unique_ptr<JoinOtherDlg> picker_;

    JoinOtherDlg* openPicker(bool includeMyself = false, bool bySignal = false)
    {
        picker_ = std::make_unique<JoinOtherDlg>(kLtd);
        picker_->SetIncludeMyself(includeMyself);
        picker_->SetApplyBySignal(bySignal);
        picker_->show();
        if (!QTest::qWaitForWindowExposed(picker_.get()))
            return nullptr;
        return picker_.get();
    }

    // The tree row of a person under a department (a person may have two).
    QTreeWidgetItem* personItem(qint64 department, qint64 user)
    {
        DepartmentTree* tree = picker_->Tree();
        tree->LoadDepartment(tree->FindDepartmentItem(department), true);
        QTreeWidgetItem* parent = tree->FindDepartmentItem(department);
        for (int i = 0; parent && i < parent->childCount(); ++i) {
            const DepartmentTreeItem* row = DepartmentTreeItem::From(parent->child(i));
            if (row && row->info.kind == DepartmentTreeItem::User && row->info.id == user)
                return parent->child(i);
        }
        return nullptr;
    }

    void check(QTreeWidgetItem* item, bool on)
    {
        QVERIFY(item);
        item->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
    }

private slots:
    void initTestCase()
    {
        // The remove marks are pictures of the program's resources.
        Q_INIT_RESOURCE(zentro);
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        PixPool::SetProfileFetch([](Zentroapi*, const QString&) { return false; });
    }

    void cleanupTestCase()
    {
        picker_.reset();
        PixPool::SetProfileFetch(nullptr);
    }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanup()
    {
        picker_.reset();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // ---- the organisation picker

    void checkingADepartmentAddsEveryoneBelowIt_data()
    {
        QTest::addColumn<bool>("includeMyself");
        QTest::addColumn<QVector<qint64>>("expected");
        QTest::newRow("without me") << false << QVector<qint64> { kMina, kKenji, kSofia, kMateo, kAhmed };
        QTest::newRow("with me") << true << QVector<qint64> { kMe, kMina, kKenji, kSofia, kMateo, kAhmed };
    }

    void checkingADepartmentAddsEveryoneBelowIt()
    {
        QFETCH(bool, includeMyself);
        QFETCH(QVector<qint64>, expected);
        JoinOtherDlg* dlg = openPicker(includeMyself);
        QVERIFY(dlg);
        QVERIFY(!dlg->ClearButton()->isEnabled());
        check(dlg->Tree()->FindDepartmentItem(kDesktop), true);
        QTRY_COMPARE_WITH_TIMEOUT(sorted(chosenIds(dlg->ChosenList())), sorted(expected), 20000);
        QVERIFY(dlg->ClearButton()->isEnabled());

        // One person unchecked goes alone; the department unchecked takes the rest.
        check(personItem(kDesktopQa, kSofia), false);
        QVERIFY(!chosenIds(dlg->ChosenList()).contains(kSofia));
        QCOMPARE(chosenIds(dlg->ChosenList()).size(), expected.size() - 1);
        check(dlg->Tree()->FindDepartmentItem(kDesktop), false);
        QTRY_COMPARE(dlg->ChosenList()->count(), 0);
        QVERIFY(!dlg->ClearButton()->isEnabled());
    }

    void aPersonUnderTwoDepartmentsIsAppliedOnce()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        check(personItem(kManagement, kPriya), true);
        check(personItem(kSupport, kPriya), true);
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kPriya, kPriya }));

        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(dlg->result(), JoinOtherDlg::ApplyResult);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().constFirst().text,
                 QStringLiteral("Duplicate users are excluded from the selected member list, so a total of 1 "
                                "users is applied."));
        QVector<quint64> ids;
        QCOMPARE(dlg->GetJoinUsers(ids), 2);
        QCOMPARE(ids, (QVector<quint64> { quint64(kPriya) }));
    }

    void removeMarkAndBatchDeletionUncheckTheTree()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        QTreeWidgetItem* mina = personItem(kDesktop, kMina);
        QTreeWidgetItem* kenji = personItem(kDesktop, kKenji);
        check(mina, true);
        check(kenji, true);
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kMina, kKenji }));

        // The remove mark, clicked for real.
        JoinListItem* row = JoinListItem::From(dlg->ChosenList()->item(0));
        // The rows are laid out at the next paint.
        QTRY_VERIFY(!dlg->ChosenList()->RemoveMarkRect(row).isEmpty());
        const QRect mark = dlg->ChosenList()->RemoveMarkRect(row);
        QTest::mouseClick(dlg->ChosenList()->viewport(), Qt::LeftButton, Qt::NoModifier, mark.center());
        QCOMPARE(chosenIds(dlg->ChosenList()), (QVector<qint64> { kKenji }));
        QCOMPARE(mina->checkState(0), Qt::Unchecked);

        QTest::mouseClick(dlg->ClearButton(), Qt::LeftButton);
        QCOMPARE(dlg->ChosenList()->count(), 0);
        QCOMPARE(kenji->checkState(0), Qt::Unchecked);
        QVERIFY(!dlg->ClearButton()->isEnabled());
    }

    void applyWithNobodyKeepsThePickerOpen()
    {
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().constFirst().text, QStringLiteral("There is no selected user. Please try again."));
        QVERIFY(dlg->isVisible());
    }

    void closeAndEscapeResults_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::addColumn<int>("result");
        QTest::newRow("close") << false << JoinOtherDlg::CloseResult;
        QTest::newRow("escape") << true << 0;
    }

    void closeAndEscapeResults()
    {
        QFETCH(bool, escape);
        QFETCH(int, result);
        JoinOtherDlg* dlg = openPicker();
        QVERIFY(dlg);
        check(personItem(kDesktop, kMina), true);
        if (escape)
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            QTest::mouseClick(dlg->CloseButton(), Qt::LeftButton);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), result);
    }

    void applyBySignalWaitsForTheCaller()
    {
        JoinOtherDlg* dlg = openPicker(false, true);
        QVERIFY(dlg);
        QVector<QVector<quint64>> reported;
        connect(dlg, &JoinOtherDlg::sig_JoinUsers, this, [&](QVector<quint64>& ids, QWidget* widget) {
            QCOMPARE(widget, static_cast<QWidget*>(dlg));
            reported.append(ids);
        });
        check(personItem(kDesktop, kKenji), true);
        check(personItem(kDesktop, kAhmed), true);
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported.constFirst(), (QVector<quint64> { quint64(kKenji), quint64(kAhmed) }));
        QVERIFY(dlg->isVisible());
        // A failed request lets the user apply again.
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(reported.size(), 2);
        emit dlg->sig_Done(JoinOtherDlg::ApplyResult);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), JoinOtherDlg::ApplyResult);
    }

    void execReturnsTheApplyResult()
    {
        JoinOtherDlg dlg(kLtd);
        QTimer::singleShot(0, &dlg, [&dlg, this] {
            QTreeWidgetItem* department = dlg.Tree()->FindDepartmentItem(kDesktopQa);
            dlg.Tree()->LoadDepartment(department, true);
            dlg.Tree()->FindDepartmentItem(kDesktopQa)->setCheckState(0, Qt::Checked);
            QTimer::singleShot(0, &dlg, [&dlg] { QTest::mouseClick(dlg.ApplyButton(), Qt::LeftButton); });
        });
        QCOMPARE(dlg.exec(), JoinOtherDlg::ApplyResult);
        QVector<quint64> ids;
        dlg.GetJoinUsers(ids);
        QCOMPARE(ids, (QVector<quint64> { quint64(kSofia), quint64(kMateo) }));
    }

    // ---- the user picker

    void searchNarrowsTheRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<qint64>>("visible");
        const QVector<qint64> all { kMina, kKenji, kSofia, kMateo, kAhmed };
        QTest::newRow("department name") << "Desktop QA" << QVector<qint64> { kSofia, kMateo };
        QTest::newRow("job title, any case") << "qa engineer" << QVector<qint64> { kSofia, kMateo };
        QTest::newRow("position") << "team lead" << QVector<qint64> { kMina };
        QTest::newRow("name, trimmed") << "  kenji " << QVector<qint64> { kKenji };
        QTest::newRow("department id") << "112" << QVector<qint64> {};
        QTest::newRow("empty") << "" << all;
    }

    void searchNarrowsTheRows()
    {
        QFETCH(QString, text);
        QFETCH(QVector<qint64>, visible);
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji, kSofia, kMateo, kAhmed });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.SearchField()->setText(text);
        QTest::keyClick(dlg.SearchField(), Qt::Key_Return);
        QCOMPARE(visibleIds(dlg.Candidates()), visible);
    }

    // The round buttons are strips of four states: each paints one state
    // across its whole width, not the strip squeezed into it.
    void roundButtonsPaintOneStateAcrossTheirWidth()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        for (QSkinButton* button : { dlg.SelectButton(), dlg.CancelButton() }) {
            const QImage image = button->grab().toImage();
            const int y = image.height() / 2;
            QCOMPARE(image.pixelColor(image.width() - 12, y), image.pixelColor(12, y));
        }
    }

    void selectAllChecksTheVisibleRowsOnly()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji, kSofia, kMateo, kAhmed });
        dlg.SetSelectButtonText(QStringLiteral("Banish"));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(!dlg.SelectButton()->isEnabled());
        QCOMPARE(dlg.CountText(), QStringLiteral("0People"));
        QCOMPARE(dlg.SelectButton()->text(), QStringLiteral("Banish"));

        // Mina's check box, clicked for real.
        UserSelectList* list = dlg.Candidates();
        const QRect box = list->Painter()->CheckBoxRect(list->model()->index(0, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
        QCOMPARE(list->item(0)->checkState(), Qt::Checked);
        QVERIFY(dlg.SelectButton()->isEnabled());
        QCOMPARE(dlg.CountText(), QStringLiteral("1People"));

        dlg.SearchField()->setText(QStringLiteral("Desktop QA"));
        QTest::keyClick(dlg.SearchField(), Qt::Key_Return);
        QVERIFY(!dlg.SelectAllBox()->isChecked());
        QTest::mouseClick(dlg.SelectAllBox(), Qt::LeftButton, Qt::NoModifier,
                          dlg.SelectAllBox()->IndicatorRect().center());
        QVERIFY(dlg.SelectAllBox()->isChecked());
        QCOMPARE(dlg.CountText(), QStringLiteral("3People"));
        QCOMPARE(list->FindUser(kKenji)->checkState(), Qt::Unchecked);

        // Clearing the search changes no check; not all rows are checked then.
        dlg.SearchField()->clear();
        QTest::keyClick(dlg.SearchField(), Qt::Key_Return);
        QCOMPARE(visibleIds(list).size(), 5);
        QVERIFY(!dlg.SelectAllBox()->isChecked());
        QCOMPARE(dlg.CheckedCount(), 3);

        QTest::mouseClick(dlg.SelectButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(dlg.SelectedUserIds(), (QVector<qint64> { kMina, kSofia, kMateo }));
    }

    void uncheckingOneRowAfterSelectAll()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji, kSofia });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.SelectAllBox()->setChecked(true);
        dlg.OnCheckSelectAll();
        QCOMPARE(dlg.CheckedCount(), 3);
        dlg.Candidates()->FindUser(kKenji)->setCheckState(Qt::Unchecked);
        QVERIFY(!dlg.SelectAllBox()->isChecked());
        QCOMPARE(dlg.CountText(), QStringLiteral("2People"));
        // Unchecking everything disables Select again.
        dlg.SelectAllBox()->setChecked(false);
        dlg.OnCheckSelectAll();
        QCOMPARE(dlg.CheckedCount(), 0);
        QVERIFY(!dlg.SelectButton()->isEnabled());
    }

    void closeGivesNothingBack()
    {
        UserPickerDlg dlg;
        dlg.SetUsers(kLtd, { kMina, kKenji });
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        dlg.Candidates()->FindUser(kMina)->setCheckState(Qt::Checked);
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QVERIFY(dlg.SelectedUserIds().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestMemberPickers)
#include "tst_memberpickers.moc"
