// The member list editor (AddUserDlg) on the demo's first team: title and
// count, the minimum count, the name filter, adding through the picker, and
// the photos of two dialogs in turn; and the job title and position picker
// (RankSelectDlg) against scripted replies: the order of its requests, the
// sort, failures, and "Select" before both lists arrived.

#include "PanelTestKit.h"
#include "PeopleTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "pickers/AddUserDlg.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "pickers/JoinOtherDlg.h"
#include "pickers/RankSelectDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"
#include "widgets/SimpleCheckListItemDelegate.h"
#include "widgets/SimpleCheckListWidget.h"
#include "widgets/SimpleCheckListWidgetItem.h"

#include <QDir>
#include <QJsonArray>
#include <QPointer>
#include <QtTest>

using namespace treekit;
using panelkit::answerModal;

namespace {

constexpr qint64 kLtd = 1;
constexpr qint64 kDesktop = 111;
constexpr qint64 kMina = 1002, kGrace = 1008, kKenji = 1011, kSofia = 1012, kMateo = 1013, kAhmed = 1027;
constexpr qint64 kRanks = 77; // a team only the scripted rank routes know

// Ids in row order. Items that JoinListItem::From does not recognise are skipped, and with
// visibleOnly also the rows that a filter has hidden.
QVector<qint64> rowIds(JoinList* list, bool visibleOnly = false)
{
    QVector<qint64> ids;
    for (int i = 0; i < list->count(); ++i) {
        const JoinListItem* row = JoinListItem::From(list->item(i));
        if (row && (!visibleOnly || !list->item(i)->isHidden()))
            ids.append(row->info.id);
    }
    return ids;
}

// A scripted reply body. The sequence number equals the id, so an expected order by name can be
// told apart from an order by either number.
QJsonArray ranks(const QVector<QPair<int, QString>>& entries)
{
    QJsonArray list;
    for (const auto& e : entries)
        list.append(QJsonObject { { "index", e.first }, { "name", e.second }, { "seq", e.first } });
    return list;
}

// The cast is unchecked, so this may be used only on lists whose rows are all
// SimpleCheckListWidgetItem.
QStringList labels(SimpleCheckListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << static_cast<SimpleCheckListWidgetItem*>(list->item(i))->label;
    return names;
}

} // namespace

// One demo service and one filled pool serve all tests. Each test builds its own dialog, and
// init() clears the recorded message boxes, queued answers and photo addresses. The rank tests
// replace replies only under team 77, so the member editor and the picture on team 1 keep the
// demo's data.
class TestPeoplePickers : public QObject
{
    Q_OBJECT
    DemoOrganisation org_;
    // Addresses in the order they were asked for, written by the hook that initTestCase()
    // installs.
    QStringList photos_;
    // A list whose next photo request brings two more scroll stops.
    QPointer<JoinList> reenter_;

    QString titlePath(const char* kind) const
    {
        return QStringLiteral("/v1/team/%1/%2").arg(kRanks).arg(kind);
    }

    // Has to run before the dialog is shown, as showing it sends the requests. The paths come out
    // as /v1/team/77/jobtitle and /v1/team/77/position.
    void routeRanks(const TestReply& titles, const TestReply& positions)
    {
        org_.service->route("GET", titlePath("jobtitle"), titles);
        org_.service->route("GET", titlePath("position"), positions);
    }

    // Opens the editor with the title and minimum already in place when the users go in and the
    // window shows. Returns null if the window never appears, so callers check the result before
    // using it. An empty title leaves the dialog's own.
    std::unique_ptr<AddUserDlg> editor(const QVector<qint64>& users, const QString& title = QString(),
                                       int minimum = 0)
    {
        auto dlg = std::make_unique<AddUserDlg>();
        if (!title.isEmpty())
            dlg->setWindowTitle(title);
        dlg->minUserCount = minimum;
        dlg->SetUsers(kLtd, users);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        return dlg;
    }

    static bool clickRemoveMark(JoinList* list, int row)
    {
        return peoplekit::clickRemoveMark(list, JoinListItem::From(list->item(row)));
    }

    // Clicks where the delegate says the box is, so the click follows the painted layout. The row
    // must lie inside the viewport, since nothing scrolls to it.
    void tick(SimpleCheckListWidget* list, int row)
    {
        auto* painter = static_cast<SimpleCheckListItemDelegate*>(list->itemDelegate());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          painter->CheckBoxRect(list->model()->index(row, 0)).center());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        // The photos asked for, never downloaded.
        PixPool::SetProfileFetch([this](Zentroapi*, const QString& address) {
            photos_ << address;
            if (JoinList* list = reenter_) {
                // Cleared before the signals go out. They may lead to further photo requests,
                // which come back into this hook, and it would then emit again without end.
                reenter_ = nullptr;
                // First a stop with no valid rows, then one that starts at row 0. The order
                // matters to twoDialogsInTurnRequestTheirOwnPhotos.
                emit list->sig_scrollStop(QModelIndex(), QModelIndex());
                emit list->sig_scrollStop(list->model()->index(0, 0), QModelIndex());
            }
            return false;
        });
    }

    // The hook captures this test object, so it is taken out while the object still exists.
    void cleanupTestCase() { PixPool::SetProfileFetch(nullptr); }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        photos_.clear();
        // Starts the request record afresh. Checks such as "two requests sent" hold only if
        // nothing from earlier tests is counted.
        QVERIFY(testkit::startCounting(*org_.service));
    }

    // Every answer queued with AnswerNext must have been used. One left over means that an
    // expected message box never appeared, and it would answer the wrong box later.
    void cleanup() { QCOMPARE(MsgBox::PendingAnswers(), 0); }

    // ---- the member list editor

    void titleCountsTheRows_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown"); // before the count
        QTest::newRow("no title") << QStringLiteral("") << AddUserDlg::tr("Modify Member");
        QTest::newRow("the caller's")
            << QStringLiteral("Modify attendees") << QStringLiteral("Modify attendees");
    }

    void titleCountsTheRows()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        // A repeated id is listed once.
        auto dlg = editor({ kMina, kKenji, kMina, kSofia }, title);
        QVERIFY(dlg);
        // The second kMina is dropped and the others keep the order in which they were passed.
        QCOMPARE(rowIds(dlg->List()), (QVector<qint64> { kMina, kKenji, kSofia }));
        QCOMPARE(dlg->windowTitle(), shown + QStringLiteral(" (3 people)"));
        // Row 1 is Kenji. The title must follow at once, from 3 people to 2, before anything is
        // applied.
        QVERIFY(clickRemoveMark(dlg->List(), 1));
        QCOMPARE(dlg->windowTitle(), shown + QStringLiteral(" (2 people)"));
        QTest::mouseClick(dlg->ApplyButton(), Qt::LeftButton);
        QCOMPARE(dlg->result(), int(QDialog::Accepted));
        // The dialog's users member holds the edited list only after Apply;
        // cancelLeavesTheCallersList shows the other case.
        QCOMPARE(dlg->users, (QVector<qint64> { kMina, kSofia }));
    }

    void applyNeedsTheMinimumCount()
    {
        // The minimum is 1, so one row is just enough. Removing it leaves 0 and the button must go
        // grey.
        auto dlg = editor({ kKenji }, QStringLiteral("Modify manager"), 1);
        QVERIFY(dlg);
        QVERIFY(dlg->ApplyButton()->isEnabled());
        QVERIFY(clickRemoveMark(dlg->List(), 0));
        QVERIFY(!dlg->ApplyButton()->isEnabled());

        // Without a minimum an empty list applies, and gives nobody back.
        auto none = editor({});
        QVERIFY(none);
        QVERIFY(none->ApplyButton()->isEnabled());
        QTest::mouseClick(none->ApplyButton(), Qt::LeftButton);
        QCOMPARE(none->result(), int(QDialog::Accepted));
        QVERIFY(none->users.isEmpty());
    }

    void cancelLeavesTheCallersList()
    {
        auto dlg = editor({ kKenji, kSofia });
        QVERIFY(dlg);
        QVERIFY(clickRemoveMark(dlg->List(), 0));
        QTest::mouseClick(dlg->CancelButton(), Qt::LeftButton);
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
        // Kenji is gone from the visible rows, but users still has both ids because the edit was
        // never applied.
        QCOMPARE(dlg->users, (QVector<qint64> { kKenji, kSofia }));
    }

    void theFilterMatchesNamesDepartmentsAndJobTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<qint64>>("visible");
        QTest::newRow("job title, any case") << "man" << QVector<qint64> { kGrace };
        QTest::newRow("department name") << "desktop qa" << QVector<qint64> { kSofia, kMateo };
        // Ids are not searched: the number finds nobody, which also covers the case where
        // HasResults() is false.
        QTest::newRow("department id") << "112" << QVector<qint64> {};
        QTest::newRow("position") << "team lead" << QVector<qint64> { kMina };
        // Spaces around the text are ignored, and so is letter case.
        QTest::newRow("name, trimmed") << "  kenji " << QVector<qint64> { kKenji };
    }

    void theFilterMatchesNamesDepartmentsAndJobTexts()
    {
        QFETCH(QString, text);
        QFETCH(QVector<qint64>, visible);
        auto dlg = editor({ kMina, kGrace, kKenji, kSofia, kMateo });
        QVERIFY(dlg);
        // The bar stays hidden; the filter is wired all the same.
        QVERIFY(dlg->SearchBar()->isHidden());
        dlg->SearchField()->setText(text);
        // The hidden bar cannot take real key presses, so the signal is sent by hand.
        emit dlg->SearchField()->returnPressed();
        QCOMPARE(rowIds(dlg->List(), true), visible);
        QCOMPARE(dlg->HasResults(), !visible.isEmpty());
        // The clear mark shows every row again.
        dlg->SearchField()->clear();
        // Clearing the field is followed by the signal of the clear mark, as a click on it would
        // do.
        emit dlg->SearchField()->sig_deleteClicked();
        QCOMPARE(rowIds(dlg->List(), true).size(), 5);
        QVERIFY(dlg->HasResults());
    }

    void noHitsShowOnlyTheMessage()
    {
        auto dlg = editor({ kMina, kKenji });
        QVERIFY(dlg);
        const QImage before = dlg->List()->viewport()->grab().toImage();
        dlg->SearchField()->setText(QStringLiteral("nobody"));
        dlg->FilterList();
        const QImage after = dlg->List()->viewport()->grab().toImage();
        QVERIFY(before != after);
        // The message in the middle, no row painted at the top.
        const int y = after.height() / 2;
        // Looks along the middle line for one dark pixel, which is enough to show that text is
        // drawn there.
        bool text = false;
        for (int x = 0; x < after.width() && !text; ++x)
            text = after.pixelColor(x, y).lightness() < 128;
        QVERIFY(text);
        // At this height the first row was painted before the filter ran. The whole line must now
        // be white.
        for (int x = 0; x < after.width(); ++x)
            QCOMPARE(after.pixelColor(x, 20), QColor(Qt::white));
    }

    void membersAreAddedThroughThePicker()
    {
        auto dlg = editor({ kKenji }, QString(), 1);
        QVERIFY(dlg);
        QString pickerTitle;
        // Prepared before the click on Add, because that click opens a modal dialog and returns
        // only after the dialog has closed. The title captured by reference is therefore still
        // alive when the handler writes to it.
        auto answered = answerModal<JoinOtherDlg>([&pickerTitle](JoinOtherDlg* picker) {
            pickerTitle = picker->windowTitle();
            // Checking Desktop adds Kenji again (he is listed once) and the others.
            QTreeWidgetItem* desktop = picker->Tree()->FindDepartmentItem(kDesktop);
            picker->Tree()->LoadDepartment(desktop, true);
            // Applied once the check has spread (after the department's subtree is in).
            QObject::connect(picker->Tree(), &DepartmentTree::sig_ItemChecked, picker, [picker] {
                // Puts the Apply click off until the handlers of the check signal have returned.
                // With the picker as context, a timer still waiting is dropped when the picker
                // goes away.
                QTimer::singleShot(0, picker,
                                   [picker] { QTest::mouseClick(picker->ApplyButton(), Qt::LeftButton); });
            });
            // Done after the connection above, or the signal could be missed. The item is looked
            // up again so that nothing depends on the earlier pointer outliving the load.
            picker->Tree()->FindDepartmentItem(kDesktop)->setCheckState(0, Qt::Checked);
        });
        QTest::mouseClick(dlg->AddButton(), Qt::LeftButton);
        QVERIFY(answered->answered);
        QCOMPARE(pickerTitle, QStringLiteral("Add member"));
        QVector<qint64> ids = rowIds(dlg->List());
        // Kenji was there before the picker opened, so he stays in front and is not added a second
        // time by Desktop.
        QCOMPARE(ids.first(), kKenji);
        QCOMPARE(ids.count(kKenji), 1);
        QVERIFY(ids.contains(kMina) && ids.contains(kSofia) && ids.contains(kAhmed));
        // The signed-in demo user must not come in with the department.
        QVERIFY(!ids.contains(DemoOrganisation::kMe));
        QCOMPARE(dlg->windowTitle(),
                 AddUserDlg::tr("Modify Member") + QStringLiteral(" (%1 people)").arg(ids.size()));

        // Closed without Apply, the picker adds nobody.
        auto closed = answerModal<JoinOtherDlg>([](JoinOtherDlg* picker) {
            QTimer::singleShot(0, picker,
                               [picker] { QTest::mouseClick(picker->CloseButton(), Qt::LeftButton); });
        });
        QTest::mouseClick(dlg->AddButton(), Qt::LeftButton);
        QVERIFY(closed->answered);
        // Compares ids and order, so a closed picker may not reorder the rows either.
        QCOMPARE(rowIds(dlg->List()), ids);
    }

    // Each dialog drains its own scroll stops. Stops that come while the
    // photos are asked for wait in the queue; an empty range stops the drain
    // and leaves the rest waiting. The next dialog never reads them.
    void twoDialogsInTurnRequestTheirOwnPhotos()
    {
        // The two dialogs show different people, so an address in photos_ tells which dialog asked
        // for it.
        constexpr qint64 kHana = 1006, kOmar = 1007, kTomas = 1009, kElena = 1010;
        auto first = std::make_unique<AddUserDlg>();
        first->SetUsers(kLtd, { kHana, kOmar });
        // Set before the dialog shows, so that its first photo request already brings the extra
        // stops.
        reenter_ = first->List();
        first->show();
        QVERIFY(QTest::qWaitForWindowExposed(first.get()));
        // Two stops were added while photos were being asked for. The empty one is taken and ends
        // the drain, and the one starting at row 0 keeps waiting, hence 1.
        QTRY_COMPARE(first->PendingPhotoRanges(), 1);
        QVERIFY(!reenter_);
        // Destroyed with that range still queued. If the queue were shared, the second dialog
        // would find it there.
        first.reset();

        photos_.clear();
        auto second = editor({ kTomas, kElena });
        QVERIFY(second);
        QTRY_COMPARE(photos_.size(), 2);
        QCOMPARE(second->PendingPhotoRanges(), 0);
        for (qint64 user : { kTomas, kElena }) {
            // The image must not be empty: its file name would be empty too, and filtering by an
            // empty text matches every address.
            const QString image = pool()->GetUser(quint64(kLtd), quint64(user)).profile_image;
            QVERIFY(!image.isEmpty());
            // Compares by file name, since the requested address need not equal the stored path.
            // One hit each means that no photo was asked for twice.
            QVERIFY(photos_.filter(image.section(QLatin1Char('/'), -1)).size() == 1);
        }
    }

    // ---- the job title and position picker

    void listsLoadInOrderSortedAndTicked()
    {
        routeRanks(
            TestReply::json(ranks({ { 1, "banker" }, { 2, "Analyst" }, { 3, "actor" }, { 4, "Zoologist" } })),
            TestReply::json(ranks({ { 11, "staff" }, { 12, "Senior" } })));
        // Title 2 is in the scripted reply and 99 is not; position 12 is.
        RankSelectDlg dlg(kRanks, { 2, 99 }, { 12 });
        QVERIFY(!dlg.SelectButton()->isEnabled());
        dlg.show();
        // Positions are asked for after the titles, so once both positions are there the titles
        // are complete too.
        QTRY_COMPARE(dlg.PositionList()->count(), 2);
        // The sort is by name and respects case: capitals come before small letters, so
        // "Zoologist" precedes "actor". The reply had them in id order, 1 to 4.
        QCOMPARE(labels(dlg.JobTitleList()), (QStringList { "Analyst", "Zoologist", "actor", "banker" }));
        QCOMPARE(labels(dlg.PositionList()), (QStringList { "Senior", "staff" }));
        QList<TestRequest> sent = org_.service->requests();
        QCOMPARE(sent.size(), 2);
        QVERIFY(sent.at(0).path.endsWith("/jobtitle"));
        QVERIFY(sent.at(1).path.endsWith("/position"));
        QVERIFY(dlg.SelectButton()->isEnabled());
        // Title 2 is ticked from the caller's choice. Id 99 has no row and does not count.
        QCOMPARE(dlg.CountText(dlg.JobTitleList()), QStringLiteral("1 item selected"));

        // A tick shows in its column's count at once.
        tick(dlg.PositionList(), 1);
        QCOMPARE(dlg.CountText(dlg.PositionList()), QStringLiteral("2 items selected"));
        QTest::mouseClick(dlg.SelectButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), RankSelectDlg::SelectResult);
        // An id the service no longer lists is dropped.
        QCOMPARE(dlg.jobTitleIds, QVector<qint64> { 2 });
        // After the sort row 0 is "Senior" (12), ticked from the start, and row 1 is "staff" (11),
        // ticked just now.
        QCOMPARE(dlg.positionIds, (QVector<qint64> { 12, 11 }));
    }

    void selectWaitsForBothLists()
    {
        TestReply slow = TestReply::json(ranks({ { 11, "Staff" } }));
        // The delay leaves a stretch in which the titles have arrived and the positions have not,
        // so the disabled button can be observed.
        slow.delayMs = 300;
        routeRanks(TestReply::json(ranks({ { 1, "Analyst" } })), slow);
        RankSelectDlg dlg(kRanks, {}, {});
        dlg.show();
        QTRY_COMPARE(dlg.JobTitleList()->count(), 1);
        QVERIFY(!dlg.SelectButton()->isEnabled());
        QTRY_VERIFY(dlg.SelectButton()->isEnabled());
        // Only a position ticked is enough.
        tick(dlg.PositionList(), 0);
        QTest::mouseClick(dlg.SelectButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), RankSelectDlg::SelectResult);
        QVERIFY(dlg.jobTitleIds.isEmpty());
        QCOMPARE(dlg.positionIds, QVector<qint64> { 11 });
    }

    void failedListsKeepTheCallersChoice_data()
    {
        QTest::addColumn<bool>("titlesFail");
        QTest::addColumn<int>("requests");
        // The positions are asked for only once the titles have come, so a failure there leaves it
        // at one request.
        QTest::newRow("job titles fail: positions are not asked") << true << 1;
        QTest::newRow("positions fail") << false << 2;
    }

    void failedListsKeepTheCallersChoice()
    {
        QFETCH(bool, titlesFail);
        QFETCH(int, requests);
        const TestReply failed = TestReply::json(QJsonObject { { "error", "server_error" } }, 500);
        const TestReply good = TestReply::json(ranks({ { 1, "Analyst" } }));
        routeRanks(titlesFail ? failed : good, titlesFail ? good : failed);
        // Queued before the dialog shows, because the error box comes up by itself as soon as the
        // failed reply arrives.
        MsgBox::AnswerNext(QMessageBox::Ok);
        RankSelectDlg dlg(kRanks, { 1 }, { 5, 6 });
        dlg.show();
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().constFirst().text, RankSelectDlg::tr("unknown error."));
        // Waits for the service to go quiet. Counting earlier could miss a position request that
        // is sent after the box.
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(org_.service->requests().size(), requests);
        QVERIFY(!dlg.SelectButton()->isEnabled());
        QTest::mouseClick(dlg.CancelButton(), Qt::LeftButton);
        QCOMPARE(dlg.result(), RankSelectDlg::CancelResult);
        // Neither list was complete for a selection, so both members still hold what the
        // constructor was given, whichever request failed.
        QCOMPARE(dlg.jobTitleIds, QVector<qint64> { 1 });
        QCOMPARE(dlg.positionIds, (QVector<qint64> { 5, 6 }));
    }

    void selectWithNothingTickedStaysOpen()
    {
        routeRanks(TestReply::json(ranks({ { 1, "Analyst" } })), TestReply::json(ranks({ { 11, "Staff" } })));
        RankSelectDlg dlg(kRanks, {}, {});
        dlg.show();
        QTRY_VERIFY(dlg.SelectButton()->isEnabled());
        // The box is modal, so its answer must be waiting before the click that opens it.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg.SelectButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().constLast().text,
                 RankSelectDlg::tr("No item selected. please try again."));
        QVERIFY(dlg.isVisible());
    }

    void teamZeroAsksNothing()
    {
        RankSelectDlg dlg(0, { 1 }, {});
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Gives a request time to show up; without the wait the empty record would prove little.
        QVERIFY(testkit::settle(*org_.service));
        QVERIFY(org_.service->requests().isEmpty());
        QCOMPARE(dlg.JobTitleList()->count(), 0);
    }

    // The picture of the picker on the demo's first team, for
    // docs/screenshots when ZENTRO_PEOPLE_SCREENSHOTS names a folder.
    void rankSelectPicture()
    {
        const QString folder = qEnvironmentVariable("ZENTRO_PEOPLE_SCREENSHOTS");
        if (folder.isEmpty())
            QSKIP("ZENTRO_PEOPLE_SCREENSHOTS not set");
        RankSelectDlg dlg(kLtd, {}, {});
        dlg.show();
        QTRY_VERIFY(dlg.SelectButton()->isEnabled());
        // Needs at least four job titles and one position in the demo's first team.
        tick(dlg.JobTitleList(), 2);
        tick(dlg.JobTitleList(), 3);
        tick(dlg.PositionList(), 0);
        // Saving does not create the folder. If it is missing, save() returns false and the test
        // fails.
        QVERIFY(dlg.grab().save(QDir(folder).filePath(QStringLiteral("rank-select.png"))));
    }
};

ZENTRO_TEST_MAIN(TestPeoplePickers)
#include "tst_peoplepickers.moc"
