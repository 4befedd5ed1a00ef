// The favourites arrangement: folders made, renamed and deleted, groups
// filed by drops, the clicks on a row's buttons, and what Save sends.

#include "../main/HeaderTestKit.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "feed/FeedGroupOrderingDlg.h"
#include "feed/FeedGroupOrderingList.h"
#include "feed/FeedGroupOrderingListItem.h"
#include "feed/FeedGroupOrderingListItemDelegate.h"
#include "org/TeamPool.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

using testkit::answerModal;

namespace {

// The dialog opens for this team and initTestCase makes it the current one, so rows of the other
// team are the foreign ones. The other id is used in anotherTeamsGroupShowsItsTeam.
constexpr qint64 kTeam = 7;
constexpr qint64 kOtherTeam = 8;

// A folder is a record without a group id: its name sits in the tag, the same field by which a
// group says which folder it is filed in.
GroupListWidget::Row folderRow(const QString& name)
{
    GroupListWidget::Row row;
    row.kind = GroupListWidget::FolderRow;
    row.record.team = kTeam;
    row.record.tag = name;
    row.record.star = true;
    return row;
}

GroupListWidget::Row favoriteRow(qint64 id, const QString& name, const QString& folder = QString(),
                                 qint64 team = kTeam)
{
    GroupListWidget::Row row;
    row.kind = GroupListWidget::FavoriteRow;
    // The whole record is replaced here, so the folder and the star have to be set after this line
    // or they would be lost.
    row.record = groupRecord(team, id, name);
    row.record.tag = folder;
    row.record.star = true;
    return row;
}

// Work holding Archive and Plans, an empty folder Old, then Design and Sales in no folder.
QVector<GroupListWidget::Row> favourites()
{
    // Tests rely on this layout: Work is row 0, its groups follow it directly, and there are six
    // rows in all. Each group's folder tag must match the folder row above it.
    return { folderRow("Work"), favoriteRow(45, "Archive", "Work"), favoriteRow(49, "Plans", "Work"),
             folderRow("Old"),  favoriteRow(44, "Design"),          favoriteRow(46, "Sales") };
}

// Every row as "name" for a folder ("+" when open) and "folder/name" for a
// group, hidden rows in brackets.
QStringList rows(const FeedGroupOrderingList* list)
{
    // The "+" comes from the expanded flag and the brackets from the row's real visibility, so a
    // flag set without the rows being shown would read "Work+", "[Work/Archive]". An unfiled group
    // has an empty folder name and reads "/Design".
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        const FeedGroupOrderingListItem* row = list->Row(i);
        QString text = row->IsFolder() ? row->FolderName() + (row->expanded ? "+" : "")
                                       : row->FolderName() + "/" + row->group.groupname;
        out << (row->isHidden() ? "[" + text + "]" : text);
    }
    return out;
}

// Folders and groups are searched together and the first match wins, so test names must be unique
// across both. Callers pass the result straight to item(), which means the name has to be in the
// list.
int rowNamed(const FeedGroupOrderingList* list, const QString& name)
{
    for (int i = 0; i < list->count(); ++i) {
        const FeedGroupOrderingListItem* row = list->Row(i);
        if ((row->IsFolder() ? row->FolderName() : row->group.groupname) == name)
            return i;
    }
    return -1;
}

// Must be called before the click that opens the dialog, because the modal dialog holds up the
// test code after that click until it is closed.
void answerName(const QString& name)
{
    answerModal<DepartmentFavoritesNameDlg>([name](DepartmentFavoritesNameDlg* d) {
        d->SetName(name);
        d->OnApplyButtonClicked();
    });
}

// What the list's drop handler does at the point; a drag of its own cannot
// run offscreen, where the platform ends every drag at once.
void sendDrop(FeedGroupOrderingList* list, const QPoint& pos)
{
    // The row to move is the selected one, so a test picks it with setCurrentRow first. The point
    // is in viewport coordinates, as visualItemRect gives them.
    list->DropSelectedAt(pos);
}

} // namespace

class TestGroupOrdering : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;

    // A shown window over the favourites, every folder open so that its groups take drops.
    std::unique_ptr<FeedGroupOrderingDlg> shownDialog(bool expand = true)
    {
        // Returns null when the window does not appear, and callers check with QVERIFY(dlg).
        // QVERIFY cannot be used in here, since on failure it expands to a plain return and this
        // function returns a value.
        auto dlg = std::make_unique<FeedGroupOrderingDlg>(kTeam);
        dlg->SetFavoriteRows(favourites());
        FeedGroupOrderingList* list = dlg->List();
        if (expand) {
            // The flag is set on group rows as well, where rows() does not print it. ApplyCollapse
            // runs once after the loop to turn the flags into visible rows.
            for (int i = 0; i < list->count(); ++i)
                list->Row(i)->expanded = true;
            list->ApplyCollapse();
        }
        dlg->resize(350, 500);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        return dlg;
    }

    // Gives viewport coordinates, valid for the layout at the time of the call; ask again after
    // rows have moved, opened or closed.
    QPoint centreOf(FeedGroupOrderingList* list, const QString& name)
    {
        return list->visualItemRect(list->item(rowNamed(list, name))).center();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        // Has to hold before any test runs: a failure in initTestCase makes Qt Test skip all the
        // test functions.
        QVERIFY(serveClient(service_));
        // The pool is one instance for the whole process, so it is emptied first and then holds
        // exactly the two teams below.
        TeamPool::instance()->ClearAll();
        for (const auto& t :
             { qMakePair(kTeam, QString("Bluefield")), qMakePair(kOtherTeam, QString("Harbor")) }) {
            team_info team;
            team.index = t.first;
            team.name = t.second;
            TeamPool::instance()->AddTeam(team);
        }
        // This decides which team's rows go without a team name: row "Ours" belongs to team 7 and
        // "Theirs" to team 8.
        SessionState::MainWindowValues().currentTeam = kTeam;
    }

    void init()
    {
        // Runs before each test function and each data row. Boxes and queued answers outlive a
        // test, so without this a count such as ShownBoxes().size() == 1 would include earlier
        // boxes, and an unused answer could be given to the wrong question.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
    }

    void opensCollapsedInTheListsOrder()
    {
        auto dlg = shownDialog(false);
        QVERIFY(dlg);
        QCOMPARE(rows(dlg->List()),
                 (QStringList { "Work", "[Work/Archive]", "[Work/Plans]", "Old", "/Design", "/Sales" }));
        // Filling the list through SetFavoriteRows does not count as a change by the user.
        QVERIFY(!dlg->IsChanged());
        // A folder's row opens and closes it; the regions of its buttons do not.
        FeedGroupOrderingList* list = dlg->List();
        // One rectangle serves both clicks: Work is the top row, so opening and closing it shifts
        // the rows below but not Work itself.
        const QRect work = list->visualItemRect(list->item(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, work.center());
        QCOMPARE(rows(list).mid(0, 3), (QStringList { "Work+", "Work/Archive", "Work/Plans" }));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, work.center());
        QCOMPARE(rows(list).mid(0, 3), (QStringList { "Work", "[Work/Archive]", "[Work/Plans]" }));
        // A group reacts only to its remove region.
        const QRect design = list->visualItemRect(list->item(rowNamed(list, "Design")));
        // The centre of the row lies outside the remove region, so all six rows stay, nothing is
        // marked as changed and no question is asked.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, design.center());
        QCOMPARE(list->count(), 6);
        QVERIFY(!dlg->IsChanged());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void drops_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("target"); // empty: below the last row
        // Picks the side of the target: Sales on the lower half of Archive lands after it, on the
        // upper half before it. It has no effect when the target is empty.
        QTest::addColumn<bool>("upperHalf");
        QTest::addColumn<QStringList>("expected");
        // Old has no groups, so Design becomes its first and leaves the unfiled ones, where Sales
        // remains.
        QTest::newRow("group onto a folder")
            << "Design"
            << "Old" << false
            << QStringList { "Work+", "Work/Archive", "Work/Plans", "Old+", "Old/Design", "/Sales" };
        QTest::newRow("group onto a group in a folder")
            << "Sales"
            << "Archive" << false
            << QStringList { "Work+", "Work/Archive", "Work/Sales", "Work/Plans", "Old+", "/Design" };
        QTest::newRow("group above a group in a folder")
            << "Sales"
            << "Archive" << true
            << QStringList { "Work+", "Work/Sales", "Work/Archive", "Work/Plans", "Old+", "/Design" };
        // Leaving the rows means leaving the folder: Archive loses Work and goes to the very end,
        // after Sales.
        QTest::newRow("group below the last row")
            << "Archive"
            << "" << false << QStringList { "Work+", "Work/Plans", "Old+", "/Design", "/Sales", "/Archive" };
        // The dropped group takes over the target's folder, and Sales has none, so Plans is
        // unfiled by this drop and lands right after Sales.
        QTest::newRow("group onto an unfiled group")
            << "Plans"
            << "Sales" << false
            << QStringList { "Work+", "Work/Archive", "Old+", "/Design", "/Sales", "/Plans" };
        // A folder keeps its new place among the folders, its groups follow it.
        QTest::newRow("folder below the unfiled groups")
            << "Work"
            << "" << false
            << QStringList { "Old+", "Work+", "Work/Archive", "Work/Plans", "/Design", "/Sales" };
        QTest::newRow("folder above another folder")
            << "Old"
            << "Work" << true
            << QStringList { "Old+", "Work+", "Work/Archive", "Work/Plans", "/Design", "/Sales" };
        // A folder cannot go inside another one. Dropped above Archive, Old is placed after the
        // last group of Work, which is where it was already.
        QTest::newRow("folder among another folder's groups")
            << "Old"
            << "Archive" << true
            << QStringList { "Work+", "Work/Archive", "Work/Plans", "Old+", "/Design", "/Sales" };
        QTest::newRow("folder onto itself")
            << "Work"
            << "Work" << false
            << QStringList { "Work+", "Work/Archive", "Work/Plans", "Old+", "/Design", "/Sales" };
    }

    void drops()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, target);
        QFETCH(bool, upperHalf);
        QFETCH(QStringList, expected);
        auto dlg = shownDialog();
        QVERIFY(dlg);
        FeedGroupOrderingList* list = dlg->List();
        // Makes the row current and selected; the drop moves the selected row.
        list->setCurrentRow(rowNamed(list, dragged));
        QPoint at;
        if (target.isEmpty()) {
            // A point 20 pixels under the last row hits no item, which is what the empty target
            // stands for.
            at = QPoint(20, list->visualItemRect(list->item(list->count() - 1)).bottom() + 20);
        } else {
            const QRect rect = list->visualItemRect(list->item(rowNamed(list, target)));
            // Three pixels inside the edge keeps the point within the target row and well away
            // from its middle, so there is no doubt which half is meant.
            at = QPoint(rect.center().x(), upperHalf ? rect.top() + 3 : rect.bottom() - 3);
        }
        sendDrop(list, at);
        QCOMPARE(rows(list), expected);
        // Holds for every data row, also for the two where the folder ends up in its old place and
        // the order is the same as before.
        QVERIFY(dlg->IsChanged());
        // The dragged row must still be the current one after the move, so that the user's
        // selection follows it to its new place.
        QCOMPARE(list->currentItem()->text(), dragged);
    }

    void dropWithoutSelectionChangesNothing()
    {
        auto dlg = shownDialog();
        QVERIFY(dlg);
        FeedGroupOrderingList* list = dlg->List();
        // Takes away the selected state, so the drop finds no row to move even though the point is
        // on a valid target.
        list->clearSelection();
        const QStringList before = rows(list);
        sendDrop(list, centreOf(list, "Old"));
        QCOMPARE(rows(list), before);
        QVERIFY(!dlg->IsChanged());
    }

    // A closed folder opens when a group is dropped onto it.
    void dropOntoClosedFolderOpensIt()
    {
        auto dlg = shownDialog(false);
        QVERIFY(dlg);
        FeedGroupOrderingList* list = dlg->List();
        list->setCurrentRow(rowNamed(list, "Sales"));
        // The drop on the middle of a folder row files the group at the folder's top, ahead of
        // Archive. Work's other groups become visible with it, while Old stays closed.
        sendDrop(list, centreOf(list, "Work"));
        QCOMPARE(rows(list),
                 (QStringList { "Work+", "Work/Sales", "Work/Archive", "Work/Plans", "Old", "/Design" }));
    }

    void newFolderGoesFirst()
    {
        auto dlg = shownDialog(false);
        QVERIFY(dlg);
        // The spaces around the name are there to be trimmed: the row below must read "Trips".
        answerName("  Trips  ");
        QTest::mouseClick(dlg->NewFolderButton(), Qt::LeftButton);
        FeedGroupOrderingList* list = dlg->List();
        QCOMPARE(rows(list).mid(0, 2), (QStringList { "Trips", "Work" }));
        // The new row takes the dialog's team and has group id 0, as there is no group behind a
        // folder.
        QCOMPARE(list->Row(0)->group.team, kTeam);
        QCOMPARE(list->Row(0)->group.feedgroup, 0);
        QVERIFY(dlg->IsChanged());
    }

    // A name in use is refused, and the empty dialog comes back.
    void newFolderWithATakenNameAsksAgain()
    {
        auto dlg = shownDialog(false);
        QVERIFY(dlg);
        // Starts false so that the check at the end also fails when the second dialog does not
        // open at all. The lambdas hold it by reference, which works because the call below
        // returns after both dialogs are closed.
        bool secondEmpty = false;
        answerModal<DepartmentFavoritesNameDlg>([&secondEmpty](DepartmentFavoritesNameDlg* first) {
            // Armed from inside the first answer, so that it is kept for the second dialog and
            // cannot be spent on the first, which has the same type.
            answerModal<DepartmentFavoritesNameDlg>([&secondEmpty](DepartmentFavoritesNameDlg* again) {
                secondEmpty = again->Name().isEmpty();
                again->SetName("Trips");
                again->OnApplyButtonClicked();
            });
            // Queued before the name is applied, because the refusal box appears as a result of
            // that and needs its answer ready.
            MsgBox::AnswerNext(QMessageBox::Ok);
            first->SetName("Work");
            first->OnApplyButtonClicked();
        });
        dlg->OnNewFolderButtonClikced();
        // One box for "Work" and none for "Trips": the second name is accepted without a word.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 FeedGroupOrderingList::tr(
                     "The folder name you entered is already in use.\nTry using a different name."));
        QVERIFY(secondEmpty);
        QCOMPARE(rows(dlg->List()).mid(0, 2), (QStringList { "Trips", "Work" }));
    }

    void newFolderCancelledChangesNothing()
    {
        auto dlg = shownDialog(false);
        QVERIFY(dlg);
        answerModal<DepartmentFavoritesNameDlg>(
            [](DepartmentFavoritesNameDlg* d) { d->OnCancelButtonClicked(); });
        dlg->OnNewFolderButtonClikced();
        QCOMPARE(dlg->List()->count(), 6);
        QVERIFY(!dlg->IsChanged());
    }

    void renames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("refused");
        QTest::newRow("new name") << "Job" << QStringList { "Job+", "Job/Archive", "Job/Plans",
                                                            "Old+", "/Design",     "/Sales" }
                                  << false;
        // The check for names in use does not leave out the folder being renamed, so applying the
        // unchanged name counts as taken too.
        QTest::newRow("its own name")
            << "Work" << QStringList { "Work+", "Work/Archive", "Work/Plans", "Old+", "/Design", "/Sales" }
            << true;
        QTest::newRow("another folder's")
            << "Old" << QStringList { "Work+", "Work/Archive", "Work/Plans", "Old+", "/Design", "/Sales" }
            << true;
    }

    // Through the edit button of the folder's row; a refused name is not asked again.
    void renames()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        QFETCH(bool, refused);
        auto dlg = shownDialog();
        QVERIFY(dlg);
        FeedGroupOrderingList* list = dlg->List();
        // Filled from the dialog before the new name overwrites it; it stays empty, and the
        // comparison with "Work" fails, if the click did not open the dialog.
        QString shown;
        answerModal<DepartmentFavoritesNameDlg>([&shown, name](DepartmentFavoritesNameDlg* d) {
            shown = d->Name();
            d->SetName(name);
            d->OnApplyButtonClicked();
        });
        // An answer is queued just for the rows that expect a box; the count of shown boxes
        // further down tells whether one came up unasked.
        if (refused)
            MsgBox::AnswerNext(QMessageBox::Ok);
        // The delegate gives the button's place for a row's rectangle, so the click goes through
        // the viewport like a user's. Row 0 is Work.
        const QRect edit = list->Delegate()->EditButtonRect(list->visualItemRect(list->item(0)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, edit.center());
        QCOMPARE(shown, QString("Work"));
        // The group rows are compared as well: after a rename to Job, Archive and Plans must carry
        // the new folder name, or they would read "Work/Archive" and "Work/Plans".
        QCOMPARE(rows(list), expected);
        QCOMPARE(MsgBox::ShownBoxes().size(), refused ? 1 : 0);
        // Holds for the refused names too, where the rows themselves are as they were.
        QVERIFY(dlg->IsChanged());
    }

    void deletesFolderWithItsGroups_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("yes") << int(QMessageBox::Yes);
        QTest::newRow("no") << int(QMessageBox::No);
    }

    void deletesFolderWithItsGroups()
    {
        QFETCH(int, answer);
        auto dlg = shownDialog();
        QVERIFY(dlg);
        FeedGroupOrderingList* list = dlg->List();
        // The question opens inside the click, so its answer has to be waiting beforehand.
        MsgBox::AnswerNext(answer);
        const QRect del = list->Delegate()->DeleteButtonRect(list->visualItemRect(list->item(0)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, del.center());
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        // Yes takes away three of the six rows, Work and the two groups filed in it; the groups do
        // not move to the unfiled ones.
        if (answer == QMessageBox::Yes)
            QCOMPARE(rows(list), (QStringList { "Old+", "/Design", "/Sales" }));
        else
            QCOMPARE(rows(list).size(), 6);
        QCOMPARE(dlg->IsChanged(), answer == QMessageBox::Yes);
    }

    void removesGroupWithoutAsking()
    {
        auto dlg = shownDialog();
        QVERIFY(dlg);
        FeedGroupOrderingList* list = dlg->List();
        const QRect remove
            = list->Delegate()->RemoveButtonRect(list->visualItemRect(list->item(rowNamed(list, "Plans"))));
        // Unlike the folder's delete button, this acts at once. Work stays in the list with
        // Archive alone.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, remove.center());
        QCOMPARE(rows(list), (QStringList { "Work+", "Work/Archive", "Old+", "/Design", "/Sales" }));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(dlg->IsChanged());
    }

    // Folders, drops and a removal, stored as one body: each folder its own
    // element followed by its groups, the unfiled ones without a tag.
    void savesTheArrangement()
    {
        // init has cleared the routes, so the answer to the Save request must be set up before the
        // button is clicked.
        service_.route("PUT", "/v3/feedgroups/star/tag", TestReply::empty(204));
        auto dlg = shownDialog();
        QVERIFY(dlg);
        QPointer<FeedGroupOrderingDlg> watched(dlg.get());
        FeedGroupOrderingList* list = dlg->List();
        list->setCurrentRow(rowNamed(list, "Design"));
        sendDrop(list, centreOf(list, "Old"));
        feedgroups_info added = groupRecord(kTeam, 47, "Budget");
        // No folder has this name. The added group is nevertheless expected among the unfiled
        // ones, so AddGroup does not go by the tag it is given.
        added.tag = "Stale";
        dlg->AddGroup(added);
        QTest::mouseClick(dlg->SaveButton(), Qt::LeftButton);
        // The request leaves asynchronously, hence the wait of up to ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("PUT", "/v3/feedgroups/star/tag").size(), 1, 10000);
        // Traced from the rows: Work keeps 45 and 49, the drop put Design (44) into Old, and the
        // added 47 stands before Sales (46). Arrays compare in order, so this checks the sequence
        // of folders and groups as well as their content.
        const QJsonArray expected {
            QJsonObject { { "tag", "Work" }, { "feedgroups", QJsonArray { 45, 49 } } },
            QJsonObject { { "tag", "Old" }, { "feedgroups", QJsonArray { 44 } } },
            QJsonObject { { "feedgroups", QJsonArray { 47, 46 } } },
        };
        QCOMPARE(
            service_.requests("PUT", "/v3/feedgroups/star/tag").first().json().value("starinfos").toArray(),
            expected);
        // The window goes away by itself once the save is answered.
        QTRY_VERIFY(!dlg->isVisible());
        // The unique_ptr gives up the dialog here, so it is destroyed later from the event loop
        // instead of at the end of this scope.
        dlg.release()->deleteLater();
    }

    // Another team's favourite wears its team's name; the current team's none.
    void anotherTeamsGroupShowsItsTeam()
    {
        auto dlg = std::make_unique<FeedGroupOrderingDlg>(kTeam);
        dlg->SetFavoriteRows({ favoriteRow(60, "Ours"), favoriteRow(61, "Theirs", QString(), kOtherTeam) });
        dlg->resize(350, 400);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        FeedGroupOrderingList* list = dlg->List();
        // Taken once, before any counting, so both rows are judged on the same picture.
        const QImage image = list->viewport()->grab().toImage();
        // Label pixels in the right third of a row's text, left of the drag handle.
        auto grayIn = [&](int row) {
            const QRect rect = list->visualItemRect(list->item(row));
            const int right = list->Delegate()->DragHandleRect(rect).left() - 1;
            int found = 0;
            // Covers a third of the row's width, ending just before the drag handle: with a row
            // 330 wide that is 110 columns.
            for (int x = right - rect.width() / 3; x < right; ++x) {
                // Two pixels are left out at the top and bottom so that the row's edges are not
                // counted as text.
                for (int y = rect.top() + 2; y < rect.bottom() - 2; ++y) {
                    // The picture is in device pixels and the rectangles are in logical ones. With
                    // a viewport 300 wide grabbed at 600, column 100 is read at 200.
                    const QColor c = image.pixelColor(x * image.width() / list->viewport()->width(),
                                                      y * image.height() / list->viewport()->height());
                    // The comparison adds 1 for each pixel that is not pure white, so the count
                    // relies on this stretch of a row having a white background.
                    found += c != QColor(Qt::white);
                }
            }
            return found;
        };
        // Exactly zero: a single tinted pixel in the current team's row would count as a label.
        QCOMPARE(grayIn(0), 0);
        QVERIFY(grayIn(1) > 0);
    }
};

// The moc include after this is needed because the Q_OBJECT class is defined in a source file and
// not in a header.
ZENTRO_TEST_MAIN(TestGroupOrdering)
#include "tst_groupordering.moc"
