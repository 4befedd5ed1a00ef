// The storage window against the demo service: the place it opens on, the
// stored filters and sort, the header's sort clicks, the search, a listing
// that fails, and the buttons by selection.

#include "Settle.h"
#include "StorageViewKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/NameTexts.h"
#include "customer/user_extra.h"
#include "image/DpiScale.h"
#include "platform/Shell.h"
#include "storage/StorageFileListHeaderView.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QUrlQuery>

using namespace storagekit;

// Tests open a real view through openView() on a demo session started afresh for each of them,
// then compare what the view shows with what the service was asked. Settings, message boxes and
// the header link are shared by the whole run. init() resets the first two, so a test that changes
// the settings does so after init() and before it opens its view.
class TestStorageView : public QObject
{
    Q_OBJECT

    chatkit::DemoSession session_;
    // init() does not refill its lists, so a test that appends a room or group takes it out again
    // itself.
    DemoLink link_;

    // Picks the file listings out of the service's request log, oldest first. A search counts too,
    // since its path also holds "/files/". The result is a snapshot, so a waiting condition has to
    // call this again each time.
    QList<TestRequest> listings() const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : session_.service->requests()) {
            if (r.path.contains(QLatin1String("/files/")) && r.method == "GET")
                out << r;
        }
        return out;
    }

    // A key that is missing gives an empty string, just as an empty value does, so a check against
    // "" accepts both.
    static QString query(const TestRequest& r, const char* key)
    {
        return QUrlQuery(QString::fromLatin1(r.rawQuery)).queryItemValue(QLatin1String(key));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        // As the main window does at its start.
        InitFileTypeIcons();
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
        HeaderLink::Install(&link_, {});
    }

    void init()
    {
        // Queued answers and the record of shown boxes are static; leftovers would answer or be
        // mistaken for a box of the next test.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        SessionState::MainWindowValues().currentTeam = kTeam;
        // The tests and the header's clicks write to these settings, and a view reads them as it
        // opens. Putting back list mode, no filters and date descending (field 2, direction 2)
        // gives each test the same start.
        UserConfig* config = UserConfig::instance();
        config->SetFileViewListMode(true);
        config->SetFileViewFilterFileType(QString());
        config->SetFileViewFilterOwner(false);
        config->SetFileViewFilterOrderType(2);
        config->SetFileViewAscentType(2);
        QVERIFY(session_.start());
    }

    void cleanup()
    {
        // Stopped before the check, because a failing QCOMPARE leaves the function at once. An
        // answer still queued means that a box the test expected did not appear.
        session_.stop();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    // A room to preselect opens the conversation tab on it; a group or
    // nothing the group-feed tab.
    void preselection_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("rows");
        QTest::newRow("room") << qint64(0) << kReleaseRoom << int(StorageFileView::ChatRoomKind) << 4;
        QTest::newRow("group") << kClientGroup << qint64(0) << int(StorageFileView::GroupFeedKind) << -1;
        QTest::newRow("nothing") << qint64(0) << qint64(0) << int(StorageFileView::GroupFeedKind) << 0;
    }

    void preselection()
    {
        QFETCH(qint64, group);
        QFETCH(qint64, room);
        QFETCH(int, kind);
        QFETCH(int, rows);
        auto view = openView(group, room);
        QCOMPARE(view->CurrentKind(), kind);
        if (rows == 0) {
            QCOMPARE(view->FileList()->displayState, int(StorageFileListView::NoPlace));
            QVERIFY(listings().isEmpty());
            return;
        }
        QVERIFY(waitFor([&] { return view->FileList()->displayState == StorageFileListView::Files; }));
        if (rows > 0)
            QVERIFY(waitFor([&] { return view->Model()->rowCount() == rows; }));
        QCOMPARE(view->Model()->teamId, kTeam);
        // Only the id that belongs to the kind is compared: roomId with kReleaseRoom for the room
        // row, feedGroupId with kClientGroup for the group row.
        QCOMPARE(kind == StorageFileView::ChatRoomKind ? view->Model()->roomId : view->Model()->feedGroupId,
                 kind == StorageFileView::ChatRoomKind ? room : group);
        QVERIFY(view->windowTitle().endsWith(QLatin1Char(']')));
    }

    // Once the list rests, the pictures of its images come in.
    void thumbnailsArrive()
    {
        // Without this a picture fetched by an earlier test could satisfy the wait below with
        // nothing loaded.
        PixPool::Instance()->Clear();
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        // Files of type 2 are the images. A later match replaces an earlier one, and which image
        // is taken does not matter; -1 is left when there is none.
        int image = -1;
        for (int row = 0; row < 4; ++row) {
            if (view->Model()->FileAt(row).type == 2)
                image = row;
        }
        QVERIFY(image >= 0);
        const QString address = StorageFileModel::ThumbnailAddress(view->Model()->FileAt(image));
        QVERIFY(!address.isEmpty());
        QVERIFY(waitFor([&] { return view->Model()->HasThumbnail(address); }));
        // An entry could exist and still hold an empty picture, so the content is checked apart
        // from its presence.
        QVERIFY(!view->Model()->Thumbnail(address).isNull());
    }

    // The stored sort: fields other than name and date open sorted by date.
    void storedSettings_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("reverse");
        QTest::newRow("name ascending") << 0 << 1 << ""
                                        << "name"
                                        << "0";
        QTest::newRow("date descending") << 2 << 2 << "media"
                                         << "created"
                                         << "1";
        QTest::newRow("1 is date") << 1 << 1 << "normal"
                                   << "created"
                                   << "0";
        QTest::newRow("3 is date") << 3 << 2 << ""
                                   << "created"
                                   << "1";
    }

    void storedSettings()
    {
        QFETCH(int, field);
        QFETCH(int, direction);
        QFETCH(QString, type);
        QFETCH(QString, order);
        QFETCH(QString, reverse);
        UserConfig* config = UserConfig::instance();
        // Everything is stored before openView(), since the first listing must already carry these
        // values.
        config->SetFileViewFilterOrderType(field);
        config->SetFileViewAscentType(direction);
        config->SetFileViewFilterFileType(type);
        config->SetFileViewListMode(false);
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return !listings().isEmpty(); }));
        // Leaves time for a second listing to turn up, without which the count of one below would
        // prove little.
        QVERIFY(testkit::settle(*session_.service));
        const TestRequest first = listings().first();
        // Nothing was asked before the stored choices were in place.
        QCOMPARE(listings().size(), 1);
        QCOMPARE(query(first, "order"), order);
        QCOMPARE(query(first, "reverse"), reverse);
        QCOMPARE(query(first, "type"), type);
        QCOMPARE(view->FileList()->viewMode(), QListView::IconMode);
        // Fields 1 and 3 are turned into 2 in the view.
        QCOMPARE(view->CurrentSortField(), order == "name" ? 0 : 2);
        // The corrected field is also written back: a stored 3 reads as 2 once the view has
        // opened.
        QCOMPARE(config->GetFileViewFilterOrderType(-1), view->CurrentSortField());
    }

    // The rows stand in the order of the sort chosen: the release room's
    // files by date (the first message's two, then one a message) or name.
    void rowsFollowTheSort_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("date, newest first") << 2 << 2
                                            << QStringList { "Stand-up board.png", "Crash screenshot.png",
                                                             "RC3 release notes.txt", "Build log.txt" };
        QTest::newRow("date, oldest first") << 2 << 1
                                            << QStringList { "RC3 release notes.txt", "Build log.txt",
                                                             "Crash screenshot.png", "Stand-up board.png" };
        QTest::newRow("name, A to Z") << 0 << 1
                                      << QStringList { "Build log.txt", "Crash screenshot.png",
                                                       "RC3 release notes.txt", "Stand-up board.png" };
        QTest::newRow("name, Z to A") << 0 << 2
                                      << QStringList { "Stand-up board.png", "RC3 release notes.txt",
                                                       "Crash screenshot.png", "Build log.txt" };
    }
    void rowsFollowTheSort()
    {
        QFETCH(int, field);
        QFETCH(int, direction);
        QFETCH(QStringList, rows);
        UserConfig* config = UserConfig::instance();
        config->SetFileViewFilterOrderType(field);
        config->SetFileViewAscentType(direction);
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return !listings().isEmpty(); }));
        // The order is read once the traffic has ended, so that it is the finished list which is
        // compared.
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(names(view->Model()), rows);
    }

    // Date from name: descending; name from date: ascending; the same
    // column again: the other way; owner and size do not sort.
    void headerClicks()
    {
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        StorageFileListHeaderView* header = view->FileListHeader();
        // Clicks the middle of a column in the viewport's coordinates: a section that starts at
        // 200 and is 100 wide is hit at x = 250. Staying in the middle keeps clear of the edges,
        // where a press would start a resize instead.
        auto click = [&](int section) {
            const int x = header->sectionViewportPosition(section) + header->sectionSize(section) / 2;
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                              QPoint(x, header->height() / 2));
        };
        QCOMPARE(view->CurrentSortField(), 2);
        QCOMPARE(view->CurrentSortOrder(), 2);
        // The clicks are traced as field and direction: from 2,2 a click on the name gives 0,1 and
        // another 0,2; the date then gives 2,2 and another click 2,1. Entering a column sets its
        // own first direction, whatever the last column had.
        click(0);
        QCOMPARE(view->CurrentSortField(), 0);
        QCOMPARE(view->CurrentSortOrder(), 1);
        click(0);
        QCOMPARE(view->CurrentSortOrder(), 2);
        click(2);
        QCOMPARE(view->CurrentSortField(), 2);
        QCOMPARE(view->CurrentSortOrder(), 2);
        click(2);
        QCOMPARE(view->CurrentSortOrder(), 1);
        // Sections 1 and 3 are the owner and the size; the pair must still be 2,1 after both
        // clicks.
        click(1);
        click(3);
        QCOMPARE(view->CurrentSortField(), 2);
        QCOMPARE(view->CurrentSortOrder(), 1);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        const QStringList byDate = names(view->Model());
        click(0);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        // The expected order is worked out from the names already listed, ignoring case, so it
        // does not depend on what the demo room's files are called.
        QStringList sorted = byDate;
        std::sort(sorted.begin(), sorted.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(names(view->Model()), sorted);
        // A header click also stores the choice, so the next view opens with it.
        QCOMPARE(UserConfig::instance()->GetFileViewFilterOrderType(-1), 0);
        QCOMPARE(UserConfig::instance()->GetFileViewAscentType(-1), 1);
    }

    // A page of the earlier sort that is still on its way when the sort
    // changes never lands among the new one's rows.
    void olderSortDropped()
    {
        // The prefix goes into both id and name, so each row tells which sort its page was made
        // for.
        auto page = [](const QString& prefix) {
            QJsonArray files;
            for (int i = 0; i < 3; ++i) {
                files.append(QJsonObject { { "id", QStringLiteral("%1-%2").arg(prefix).arg(i) },
                                           { "owner", kMe },
                                           { "type", "normal" },
                                           { "name", QStringLiteral("%1 %2.txt").arg(prefix).arg(i) },
                                           { "size", 10 },
                                           { "room", kReleaseRoom },
                                           { "msg", i + 1 } });
            }
            return QJsonObject { { "files", files }, { "cnt", 3 } };
        };
        // Answers the two sorts at different speeds: the date page is held for 1500 ms and the
        // name page goes out at once, so the older request ends last. The page maker is captured
        // by copy because the service keeps this handler after the test function has returned.
        session_.service->route("GET", "/v3/room/files/{room}/{size}/{start}", [page](const TestRequest& r) {
            const bool byName = QUrlQuery(QString::fromLatin1(r.rawQuery)).queryItemValue("order") == "name";
            TestReply reply = TestReply::json(page(byName ? "name" : "date"));
            return byName ? reply : reply.withDelay(1500);
        });
        auto view = openView(0, kReleaseRoom);
        // The date listing must have reached the service before the sort changes; otherwise there
        // would be no older page on its way.
        QVERIFY(waitFor([&] { return listings().size() == 1; }));
        view->OnSortName();
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 3; }));
        QVERIFY(testkit::settle(*session_.service));
        // Had the late page been taken in, names such as "date 0.txt" would stand among these or
        // in place of them.
        QCOMPARE(names(view->Model()), (QStringList { "name 0.txt", "name 1.txt", "name 2.txt" }));
    }

    // One character is refused with a box; two search the whole team.
    void search()
    {
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        // The room's own listing is already in the log, so later checks count from here.
        const int before = listings().size();
        // The spaces are trimmed before the length is judged: three characters typed, but one left
        // to search for.
        view->SearchField()->setText(QStringLiteral(" b "));
        // The answer has to be queued before the key press, because the box opens while the key is
        // being handled and takes its answer from the queue.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::keyClick(view->SearchField(), Qt::Key_Return);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 StorageFileView::tr("One character searches are not supported."));
        QVERIFY(view->FileList()->searchKeyword.isEmpty());
        // A refused search sends nothing and leaves the current place as it was.
        QCOMPARE(listings().size(), before);
        view->SearchField()->setText(QStringLiteral("bu"));
        QTest::keyClick(view->SearchField(), Qt::Key_Return);
        // The comparison leans on the order of the display states, so a new state must be placed
        // in that enum with care.
        QVERIFY(waitFor([&] { return view->FileList()->displayState >= StorageFileListView::Empty; }));
        QVERIFY(waitFor([&] { return listings().size() > before; }));
        // The last request is the search; the earlier ones in the log belong to the room.
        const TestRequest asked = listings().last();
        QVERIFY2(asked.path.contains(QLatin1String("/search/")), qPrintable(asked.path));
        QCOMPARE(query(asked, "query"), QStringLiteral("bu"));
        QCOMPARE(view->FileList()->searchKeyword, QStringLiteral("bu"));
        QVERIFY(waitFor([&] { return names(view->Model()) == QStringList { "Build log.txt" }; }));
        // Return on an empty text changes nothing.
        view->SearchField()->clear();
        QTest::keyClick(view->SearchField(), Qt::Key_Return);
        QCOMPARE(view->FileList()->searchKeyword, QStringLiteral("bu"));
    }

    // A listing refused by the service is said so, not shown as an empty place.
    void failureShown()
    {
        // The room stands in the header's list, so the view can preselect it, but the service will
        // not list its files.
        room_info foreign;
        foreign.team = kTeam;
        foreign.room = 5999;
        foreign.roomtype = 2;
        foreign.name = QStringLiteral("Not mine");
        link_.rooms << foreign;
        auto view = openView(0, 5999);
        // The display state alone cannot tell a failure from a place without files, as it is Empty
        // in both cases. The flag and the failure text make the difference.
        QVERIFY(waitFor([&] { return view->ListingFailed(); }));
        QCOMPARE(view->FileList()->displayState, int(StorageFileListView::Empty));
        QCOMPARE(view->FileList()->failureText, StorageFileView::tr("The file list could not be loaded."));
        // The link is shared, so the extra room must not stay for the next test.
        link_.rooms.removeLast();
    }

    // Two rows: no link or open, download and save stay; a deleted one
    // takes those too.
    void buttonsBySelection()
    {
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        auto* cloudBtns = view->findChild<QWidget*>("cloudBtns_");
        // Buttons are found by object name, so renaming one in the view means changing it here and
        // in the other tests that look it up.
        auto button = [&](const char* name) { return view->findChild<QSkinButton*>(name); };
        QVERIFY(cloudBtns->isHidden());
        QItemSelectionModel* selection = view->FileList()->selectionModel();
        // There is no Clear in these flags: the second select() adds its row to the first, which
        // is how two rows come to be selected. Rows extends the one index to all columns, as
        // selectedRows() needs.
        const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        selection->select(view->Model()->index(0, 0), rows);
        QVERIFY(!cloudBtns->isHidden());
        QVERIFY(button("linkBtn_")->isEnabled());
        QVERIFY(button("openBtn_")->isEnabled());
        selection->select(view->Model()->index(1, 0), rows);
        QVERIFY(!button("linkBtn_")->isEnabled());
        QVERIFY(!button("openBtn_")->isEnabled());
        QVERIFY(button("saveBtn_")->isEnabled());
        QVERIFY(button("saveCloudBtn_")->isEnabled());
        // The 2 is given twice: tr() uses it to pick the plural form, arg() to fill in the number.
        QCOMPARE(view->SelectionText(), StorageFileView::tr("%0 item selected", nullptr, 2).arg(2));
        view->Model()->MarkFileDeleted(view->Model()->index(1, 0));
        // Marking a file deleted does not change the selection, so no selection signal follows;
        // the slot is called by hand to work the buttons out again.
        view->OnFileSelectionChanged();
        QVERIFY(!button("saveBtn_")->isEnabled());
        QVERIFY(!button("saveCloudBtn_")->isEnabled());
        // Escape clears the selection first, then closes.
        QTest::keyClick(view.get(), Qt::Key_Escape);
        QVERIFY(selection->selectedRows().isEmpty());
        QVERIFY(cloudBtns->isHidden());
    }

    // The archive's deleted file and its expired one ("AA"), found by a
    // search: the deleted one can be neither fetched nor copied; the
    // expired one keeps its owner, so it can, and its download says it expired.
    void deletedAndExpired_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("usable");
        QTest::newRow("deleted") << "photo 105" << "Archive photo 105.jpg" << false;
        QTest::newRow("expired") << "clip 106" << "Archive clip 106.mp4" << true;
    }

    void deletedAndExpired()
    {
        QFETCH(QString, words);
        QFETCH(QString, name);
        QFETCH(bool, usable);
        // With no place open nothing is listed at first, so the row can only come from the search.
        auto view = openView(0, 0);
        view->SearchField()->setText(words);
        QTest::keyClick(view->SearchField(), Qt::Key_Return);
        QVERIFY(waitFor([&] { return names(view->Model()) == QStringList { name }; }));
        const file_info file = view->Model()->FileAt(0);
        // An owner of -1 marks the deleted file and the id "AA" the expired one. Both lines run
        // for both rows, so each file must carry its own mark and lack the other's.
        QCOMPARE(file.owner == -1, !usable);
        QCOMPARE(file.id == QLatin1String("AA"), usable);
        // Neither asks for a picture.
        QVERIFY(StorageFileModel::ThumbnailAddress(file).isEmpty());
        view->FileList()->selectionModel()->select(view->Model()->index(0, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
        for (const char* button : { "openBtn_", "saveBtn_", "saveCloudBtn_" })
            QCOMPARE(view->findChild<QSkinButton*>(button)->isEnabled(), usable);
        // The link button does not depend on the file's state and is enabled in both cases.
        QVERIFY(view->findChild<QSkinButton*>("linkBtn_")->isEnabled());
        // The deleted file's save button is disabled, so there is no copy to try.
        if (!usable)
            return;
        // The copy to the drive is refused as expired.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(view->findChild<QSkinButton*>("saveCloudBtn_"), Qt::LeftButton);
        // IsSaving() is also false before the copy starts. Waiting for the queued answer to be
        // used as well makes sure that the box was really shown.
        QVERIFY(waitFor([&] { return !view->IsSaving() && MsgBox::PendingAnswers() == 0; }));
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 StorageFileView::tr("The original file has expired and cannot be loaded."));
    }

    // The new places of the demo team: a room the user left, listed grey
    // among the rooms, still shows its files; a group's folder, of no kind
    // the group list reads, is a row with the folder icon and no size that
    // can still be chosen.
    void leftRoomAndFolder()
    {
        room_info left;
        left.team = kTeam;
        left.room = 5094;
        left.roomtype = 2;
        left.state = 0;
        left.name = QStringLiteral("Trade fair 2025");
        link_.rooms << left;
        {
            // The inner block ends this view before the room leaves the list and the second view
            // opens.
            auto view = openView(0, 5094);
            QCOMPARE(view->CurrentKind(), int(StorageFileView::ChatRoomKind));
            QVERIFY(waitFor([&] { return view->Model()->rowCount() == 6; }));
            QVERIFY(!view->ListingFailed());
            // The count includes the left room added above, so the view did not filter it out.
            QCOMPARE(view->ChatRoomList()->count(), 3);
            QCOMPARE(view->ChatRoomList()->SelectedRoomTitle(), QStringLiteral("Trade fair 2025"));
        }
        link_.rooms.removeLast();

        feedgroups_info brand;
        brand.team = kTeam;
        brand.feedgroup = 767;
        brand.groupname = QStringLiteral("Brand kit");
        brand.star = true;
        link_.groups << brand;
        auto view = openView(767, 0);
        // The group is needed only while the view opens and preselects it, so it can go before any
        // check below could end the test early.
        link_.groups.removeLast();
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 6; }));
        // Found by name because its position depends on the sort; indexOf() gives -1 when the name
        // is missing, which the next check catches.
        const int row = names(view->Model()).indexOf(QStringLiteral("Brand assets"));
        QVERIFY(row >= 0);
        const QModelIndex folder = view->Model()->index(row, 0);
        // Type 0 is how the model holds an entry whose kind it does not know.
        QCOMPARE(view->Model()->FileAt(folder).type, 0);
        const QIcon folderIcon = FileIconByName(QStringLiteral("folder"));
        QVERIFY(!folderIcon.isNull());
        // QIcon has no comparison of its own. Copies of an icon share one cache key, so equal keys
        // mean that the model gave out the same folder icon.
        QCOMPARE(view->Model()->data(folder, Qt::DecorationRole).value<QIcon>().cacheKey(),
                 folderIcon.cacheKey());
        // Column 3 is the size. The folder shows a dash there, while the zip below shows its
        // 3650000 bytes as FileSizeText() writes them.
        QCOMPARE(view->Model()->data(folder.siblingAtColumn(3)).toString(), QStringLiteral("-"));
        const QModelIndex fonts
            = view->Model()->index(names(view->Model()).indexOf(QStringLiteral("Fonts.zip")), 3);
        QCOMPARE(view->Model()->data(fonts).toString(), FileSizeText(3650000));
        view->FileList()->selectionModel()->select(folder, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // A folder does not count as deleted, so selecting it enables the button as a file would.
        QVERIFY(view->findChild<QSkinButton*>("openBtn_")->isEnabled());
    }

    // Edition 3: the drive button opens the customer's groupware folder of
    // the settings, when the user's edition data allows it.
    void groupwareFolder_data()
    {
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message");
        QTest::newRow("no permission") << false << true << StorageFileView::tr("You do not have permission.");
        QTest::newRow("no such folder")
            << true << false
            << StorageFileView::tr("Failed to open dovra folder.\nIn Preferences Please check the path.");
        QTest::newRow("opened") << true << true << QString();
    }

    void groupwareFolder()
    {
        QFETCH(bool, permitted);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        // Keeps the demo lists and adds the user's edition data, which the view reads through the
        // link. The object lives in this function, so it must be uninstalled before the function
        // ends.
        struct GroupwareLink : DemoLink
        {
            user_extra extra;
            const user_extra* MyProfileInfo() const override { return &extra; }
        } link;
        link.extra.dovraFolder = permitted;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A path inside the fresh temporary folder that nothing creates, so it is sure to be
        // missing.
        const QString folder = exists ? dir.path() : dir.filePath("gone");
        // Stored with a slash at the end but expected without one: a setting of "/tmp/x/" must be
        // opened as "/tmp/x".
        UserConfig::instance()->SetDovraPathTarget(folder + QLatin1Char('/'));
        QStringList opened;
        // Records each target and reports success. It holds a reference to the local list, so it
        // has to be removed before that list goes.
        platform::SetShellRecorder([&opened](const platform::ShellRequest& r) {
            opened << r.target;
            return true;
        });
        // Set before the view is built, since the button's text already depends on the edition.
        AppConfig::instance()->customType = 3;
        HeaderLink::Install(&link, {});
        auto view = openView(0, 0);
        auto* button = view->findChild<QPushButton*>("cloudButton_");
        QCOMPARE(button->text(), StorageFileView::tr("Open DOVRA folder"));
        // Queued only when a box is due; on success the answer would be left over and cleanup()
        // would fail.
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(button, Qt::LeftButton);
        // Put back before the two closing checks, because a failing one returns at once and would
        // leave edition 3 and references to local objects to the tests that follow.
        AppConfig::instance()->customType = 0;
        HeaderLink::Install(&link_, {});
        platform::SetShellRecorder({});
        UserConfig::instance()->SetDovraPathTarget(QString());
        // No box at all reads as an empty text, which matches the row where the folder opens.
        QCOMPARE(MsgBox::ShownBoxes().isEmpty() ? QString() : MsgBox::ShownBoxes().last().text, message);
        // One request for exactly this folder on success, none when a message was shown.
        QCOMPARE(opened, message.isEmpty() ? QStringList { folder } : QStringList());
    }
};

ZENTRO_TEST_MAIN(TestStorageView)
#include "tst_storageview.moc"
