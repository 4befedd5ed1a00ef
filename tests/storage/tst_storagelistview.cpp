// The storage window's file list: the pages it asks for in both modes and
// at several sizes, its scroll signals, a mode switch that keeps the file in
// view, the keys and the context menu, refused moves, and its header's
// section extents.

#include "TestMain.h"
#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "storage/StorageFileListHeaderView.h"
#include "storage/StorageFileListView.h"
#include "storage/StorageFileModel.h"

#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>

namespace {

// Makes n files numbered from the given start, each with its own id, so the model drops none as a
// duplicate. files(0, 3) gives f0, f1 and f2 with sizes 100, 101 and 102.
QVector<file_info> files(int from, int n)
{
    QVector<file_info> list;
    for (int i = from; i < from + n; ++i) {
        file_info f;
        f.id = QStringLiteral("f%1").arg(i);
        f.name = QStringLiteral("file %1.txt").arg(i);
        f.owner = 7;
        f.type = 1;
        f.size = 100 + i;
        list << f;
    }
    return list;
}

} // namespace

// Every test that needs a view builds its own with makeView(), of an exact size, because most
// expected figures follow from the viewport's width and height.
class TestStorageListView : public QObject
{
    Q_OBJECT

    std::unique_ptr<StorageFileModel> model_;
    // Declared after the model it shows, so it is destroyed first; cleanup() keeps the same order.
    std::unique_ptr<StorageFileListView> view_;

    // A shown view of that size and mode over loaded files out of total.
    void makeView(QListView::ViewMode mode, const QSize& size, int loaded, int total, bool scrollBar = false)
    {
        model_ = std::make_unique<StorageFileModel>();
        QVector<file_info> page = files(0, loaded);
        // With 0 and 0 the model is left as constructed, as it is before a first page has come.
        // nextPageRange() uses this for its empty cases.
        if (loaded > 0 || total > 0)
            model_->AppendFiles(0, page, total);
        view_ = std::make_unique<StorageFileListView>();
        // Without a frame the viewport has the full size given, so 300 pixels really are five rows
        // of 60.
        view_->setFrameShape(QFrame::NoFrame);
        // Either always on or always off, never as needed: otherwise the viewport's width, and
        // with it the tiles in a row, would depend on how many files are loaded.
        view_->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        view_->setModel(model_.get());
        view_->SetViewMode(mode);
        // No storage window drives the view here, so the state is set by hand.
        view_->displayState = StorageFileListView::Files;
        view_->resize(size);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        // The row height of 60 and the tile size of 190 in the expected figures hold at a scale of
        // 1.
        SetDpiScaleFactor(1.0f);
    }

    void cleanup()
    {
        view_.reset();
        model_.reset();
    }

    // Two screens of cells, capped, ending on a full row; nothing once all
    // is loaded (the offset then stays as the caller had it).
    void nextPageRange_data()
    {
        QTest::addColumn<bool>("icons");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("count");
        // List: 300 / 60 + 1 = 6 rows a screen, one cell a row.
        QTest::newRow("list, empty") << false << QSize(400, 300) << 0 << 0 << 100 << qint64(0) << 12;
        // The offset is the number of files loaded. The count is again two screens of 6 rows, and
        // with one cell a row there is nothing to round.
        QTest::newRow("list, more") << false << QSize(400, 300) << 5 << 50 << 100 << qint64(5) << 12;
        // Two screens would be 12, the maximum cuts that to 8, and in a list every count ends on a
        // full row.
        QTest::newRow("list, capped") << false << QSize(400, 300) << 5 << 50 << 8 << qint64(5) << 8;
        // The -1 is what the test puts in before the call, so this row shows that the offset is
        // not written when nothing is left to load.
        QTest::newRow("list, all loaded") << false << QSize(400, 300) << 10 << 10 << 100 << qint64(-1) << 0;
        // Tiles: (620 - 20 - 7) / 190 = 3 a row, 400 / 190 + 1 = 3 rows.
        QTest::newRow("tiles, empty") << true << QSize(620, 400) << 0 << 0 << 100 << qint64(0) << 18;
        // Two screens are 2 x 3 x 3 = 18, but 10 + 18 = 28 would leave one tile alone in the last
        // row. 17 ends at 27, which is nine full rows of 3.
        QTest::newRow("tiles, to a full row")
            << true << QSize(620, 400) << 10 << 100 << 100 << qint64(10) << 17;
        // The maximum of 10 would end one tile into the fourth row, so the count goes down to 9.
        QTest::newRow("tiles, capped") << true << QSize(620, 400) << 0 << 100 << 10 << qint64(0) << 9;
        // Narrower than one tile: one a row.
        QTest::newRow("tiles, narrow") << true << QSize(150, 400) << 4 << 100 << 100 << qint64(4) << 6;
        // Same as for the list: the offset is left alone and the count is 0.
        QTest::newRow("tiles, all loaded") << true << QSize(620, 400) << 30 << 30 << 100 << qint64(-1) << 0;
    }

    void nextPageRange()
    {
        QFETCH(bool, icons);
        QFETCH(QSize, size);
        QFETCH(int, loaded);
        QFETCH(int, total);
        QFETCH(int, maximum);
        QFETCH(qint64, offset);
        QFETCH(int, count);
        makeView(icons ? QListView::IconMode : QListView::ListMode, size, loaded, total);
        // Neither start value can pass for a real result, so an output that was never written
        // shows up.
        qint64 gotOffset = -1;
        int gotCount = -1;
        view_->NextPageRange(maximum, gotOffset, gotCount);
        QCOMPARE(gotOffset, offset);
        QCOMPARE(gotCount, count);
    }

    // The page that fills the list to the end of what is visible: none when
    // the visible rows are loaded.
    void fillVisibleRange_data()
    {
        QTest::addColumn<bool>("icons");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("loaded");
        QTest::addColumn<int>("count");
        // List: rows 0 ... 6 wanted (a screen of 6 and one more).
        QTest::newRow("list, three loaded") << false << QSize(400, 300) << 3 << 3;
        // The list cases come to 6 less the number loaded: 6 - 3 = 3 above and 6 - 10 = -4 here. A
        // count below zero is a regular result and means that there is nothing to ask for.
        QTest::newRow("list, all visible loaded") << false << QSize(400, 300) << 10 << -4;
        // Tiles: cells 0 ... 11 wanted (3 a row, 4 rows), ending on a full row.
        QTest::newRow("tiles, six loaded") << true << QSize(620, 400) << 6 << 3;
        // Both tile cases end at cell 9, after three full rows of 3: 6 + 3 and 4 + 5.
        QTest::newRow("tiles, four loaded") << true << QSize(620, 400) << 4 << 5;
    }

    void fillVisibleRange()
    {
        QFETCH(bool, icons);
        QFETCH(QSize, size);
        QFETCH(int, loaded);
        QFETCH(int, count);
        makeView(icons ? QListView::IconMode : QListView::ListMode, size, loaded, 100);
        qint64 offset = -1;
        // Negative counts are valid here, so the start value lies far below any that the cases
        // expect.
        int got = -100;
        view_->FillVisibleRange(100, offset, got);
        // Unlike NextPageRange(), the offset is written in every case here, even when the count is
        // negative.
        QCOMPARE(offset, qint64(loaded));
        QCOMPARE(got, count);
    }

    // A list that fits says only that it rested; a long one also says where.
    void scrollSignals()
    {
        // Three rows of 60 take 180 of the 300 pixels, so there is nothing to scroll.
        makeView(QListView::ListMode, QSize(400, 300), 3, 3, true);
        QSignalSpy stop(view_.get(), &StorageFileListView::sig_scrollStop);
        QSignalSpy top(view_.get(), &StorageFileListView::sig_scrollTop);
        QSignalSpy end(view_.get(), &StorageFileListView::sig_scrollEnd);
        // Started by hand, since a list that fits cannot set it off by scrolling.
        view_->StartScrollTimer();
        QVERIFY(stop.wait(3000));
        QCOMPARE(top.count() + end.count(), 0);

        // This replaces the view, so the spies above no longer watch anything and new ones are
        // needed.
        makeView(QListView::ListMode, QSize(400, 300), 50, 50, true);
        QSignalSpy stop2(view_.get(), &StorageFileListView::sig_scrollStop);
        QSignalSpy top2(view_.get(), &StorageFileListView::sig_scrollTop);
        QSignalSpy end2(view_.get(), &StorageFileListView::sig_scrollEnd);
        QScrollBar* bar = view_->verticalScrollBar();
        // With a maximum of 0 the setValue() calls below would move nothing and the waits would
        // only time out.
        QVERIFY(bar->maximum() > 0);
        // Moving the bar is enough from here on; the timer is not started by hand.
        bar->setValue(bar->maximum());
        QVERIFY(stop2.wait(3000));
        QCOMPARE(end2.count(), 1);
        QCOMPARE(top2.count(), 0);
        bar->setValue(0);
        QVERIFY(stop2.wait(3000));
        QCOMPARE(top2.count(), 1);
        // Still 1 from before: resting at the top does not report the end again.
        QCOMPARE(end2.count(), 1);
    }

    // From rows to tiles with the fifth file on top: it is in the top row of tiles.
    void modeSwitchKeepsTheFile()
    {
        makeView(QListView::ListMode, QSize(620, 400), 60, 60, true);
        view_->scrollTo(model_->index(4, 0), QAbstractItemView::PositionAtTop);
        // 20 pixels down lies inside the 60-pixel row at the top, so this confirms the start
        // position before the switch.
        QCOMPARE(view_->indexAt(QPoint(0, 20)).row(), 4);
        QSignalSpy changed(view_.get(), &StorageFileListView::sig_OnViewModeChanged);
        view_->SetViewMode(QListView::IconMode);
        QCOMPARE(changed.count(), 1);
        const QRect tile = view_->visualRect(model_->index(4, 0));
        // The tile's top edge must lie within the first grid row. A negative value would mean that
        // the file was partly scrolled out above.
        QVERIFY2(tile.top() >= 0 && tile.top() < view_->gridSize().height(),
                 qPrintable(QStringLiteral("%1").arg(tile.top())));
        // Going back is less exact. With three tiles a row, file 4 shares its row with 3 and 5, so
        // the list may start at 3 or at 4, and the checks below accept both.
        view_->SetViewMode(QListView::ListMode);
        const QRect row = view_->visualRect(model_->index(view_->indexAt(QPoint(0, 20)).row(), 0));
        QVERIFY(row.top() <= 20);
        QVERIFY(view_->indexAt(QPoint(0, 20)).row() <= 4);
        QVERIFY(view_->indexAt(QPoint(0, 20)).row() >= 3);
    }

    void returnOnOneSelectedFile()
    {
        makeView(QListView::ListMode, QSize(400, 300), 5, 5);
        QSignalSpy enter(view_.get(), &StorageFileListView::sig_OnKeyPressEnter);
        // Select without a clear, so the second select() adds its row to the first.
        const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        view_->selectionModel()->select(model_->index(1, 0), rows);
        QTest::keyClick(view_.get(), Qt::Key_Return);
        QCOMPARE(enter.count(), 1);
        // The signal carries the index of the selected row, not just the fact that the key was
        // pressed.
        QCOMPARE(enter.first().first().value<QModelIndex>().row(), 1);
        // Now two rows are selected, so the key must do nothing and the count stays at 1.
        // Key_Enter is the one on the keypad.
        view_->selectionModel()->select(model_->index(2, 0), rows);
        QTest::keyClick(view_.get(), Qt::Key_Enter);
        QCOMPARE(enter.count(), 1);
    }

    void contextMenuOnlyOverAFile()
    {
        makeView(QListView::ListMode, QSize(400, 300), 2, 2);
        QSignalSpy menu(view_.get(), &StorageFileListView::sig_OnItemContextMenuEvent);
        // Two rows end at 120 pixels, so 250 is in the empty space below them.
        QContextMenuEvent below(QContextMenuEvent::Mouse, QPoint(50, 250), QPoint(50, 250));
        QApplication::sendEvent(view_->viewport(), &below);
        QCOMPARE(menu.count(), 0);
        // The global position differs from the local one on purpose: the signal must pass on the
        // global one, where a menu is opened.
        QContextMenuEvent over(QContextMenuEvent::Mouse, QPoint(50, 20), QPoint(500, 520));
        QApplication::sendEvent(view_->viewport(), &over);
        QCOMPARE(menu.count(), 1);
        QCOMPARE(menu.first().first().toPoint(), QPoint(500, 520));
    }

    // Nothing is moved into or within the list; a copy of its own rows is
    // let through to the list view.
    void moveDragRefused()
    {
        makeView(QListView::IconMode, QSize(620, 400), 5, 5);
        // The data comes from the model itself, so its format is one the view knows and only the
        // action can decide. mimeData() hands the object over to its caller, hence the unique_ptr.
        std::unique_ptr<QMimeData> rows(model_->mimeData({ model_->index(0, 0) }));
        QMimeData& data = *rows;
        QDragEnterEvent copy(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        copy.setDropAction(Qt::CopyAction);
        // A drag event may start out accepted. Ignoring it first makes sure that an accepted state
        // can only come from the view.
        copy.ignore();
        QApplication::sendEvent(view_->viewport(), &copy);
        QVERIFY(copy.isAccepted());
        // The same data and place as the copy above; only the action differs.
        QDragEnterEvent enter(QPoint(50, 50), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(Qt::MoveAction);
        enter.ignore();
        QApplication::sendEvent(view_->viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        // Enter and move events are handled apart from each other, so the refusal is checked for
        // both.
        QDragMoveEvent move(QPoint(60, 60), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        move.setDropAction(Qt::MoveAction);
        move.ignore();
        QApplication::sendEvent(view_->viewport(), &move);
        QVERIFY(!move.isAccepted());
    }

    void emptyTextByPlace_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << qint64(0) << StorageFileListView::tr("No results were found.");
        QTest::newRow("room") << qint64(3) << qint64(0)
                              << StorageFileListView::tr("There are no files on this chatting room.");
        // With both ids set, the text for the group feed wins over the one for the room.
        QTest::newRow("both") << qint64(3) << qint64(4)
                              << StorageFileListView::tr("There are no files on this group feed.");
    }

    void emptyTextByPlace()
    {
        QFETCH(qint64, room);
        QFETCH(qint64, group);
        QFETCH(QString, text);
        makeView(QListView::ListMode, QSize(400, 300), 0, 0);
        // Set after the view was made: EmptyText() has to go by the model's places at the time of
        // the call.
        model_->roomId = room;
        model_->feedGroupId = group;
        QCOMPARE(view_->EmptyText(), text);
    }

    // Rows and tiles paint; a row without an id paints nothing, not even
    // its selection.
    void paintsRowsAndTiles()
    {
        // Starts empty because the page has to be altered before the model gets it.
        makeView(QListView::ListMode, QSize(620, 400), 0, 0);
        StorageFileListHeaderView header;
        header.setModel(model_.get());
        header.resize(620, 40);
        view_->headerView = &header;
        QVector<file_info> page = files(0, 3);
        // The middle row loses its id; the last one becomes another type and carries the owner of
        // a deleted file, so those paths are painted too.
        page[1].id.clear();
        page[2].type = 3;
        page[2].owner = -1;
        model_->AppendFiles(0, page, 3);
        // The row without an id is selected as well, so a selection painted there would colour the
        // pixel checked below.
        view_->selectAll();
        const QImage rows = view_->viewport()->grab().toImage();
        const QRect empty = view_->visualRect(model_->index(1, 0));
        QCOMPARE(rows.pixelColor(empty.center()), QColor(Qt::white));
        const QRect selected = view_->visualRect(model_->index(0, 0));
        // The counterpart to the white row: two pixels in from the corner, clear of the texts, the
        // selection must show. Otherwise white could simply mean that nothing was painted at all.
        QVERIFY(rows.pixelColor(selected.right() - 2, selected.top() + 2) != QColor(Qt::white));
        view_->SetViewMode(QListView::IconMode);
        // The header belongs to the rows only, so the switch to tiles hides it.
        QVERIFY(header.isHidden());
        const QImage tiles = view_->viewport()->grab().toImage();
        QVERIFY(!tiles.isNull());
    }

    void headerSectionRects()
    {
        StorageFileModel model;
        StorageFileListHeaderView header;
        header.setModel(&model);
        // The call for all sections has to come first, since it would overwrite the Stretch of
        // section 0. Fixed keeps the three widths below as they are set.
        header.setSectionResizeMode(QHeaderView::Fixed);
        header.setSectionResizeMode(0, QHeaderView::Stretch);
        header.resizeSection(1, 150);
        header.resizeSection(2, 200);
        header.resizeSection(3, 100);
        header.resize(800, 40);
        header.show();
        QVERIFY(QTest::qWaitForWindowExposed(&header));
        // The stretched name takes what the other three leave.
        const int name = header.width() - 450;
        // At a width of 800 this is 350. A window kept narrower than 450 would make the
        // comparisons below meaningless.
        QVERIFY(name > 0);
        // Left edge and width come from the section, top and height from this row, hence a top
        // that is not 0.
        const QRect row(0, 100, header.width(), 60);
        QCOMPARE(header.SectionRect(row, 0), QRect(0, 100, name, 60));
        QCOMPARE(header.SectionRect(row, 1), QRect(name, 100, 150, 60));
        // Sections 1 and 2 lie before it: 150 + 200 = 350 after the name.
        QCOMPARE(header.SectionRect(row, 3), QRect(name + 350, 100, 100, 60));
        // There are only sections 0 to 3. The result for any other is not a default QRect(), whose
        // width is 0, but one with a width and height of -1.
        QCOMPARE(header.SectionRect(row, 4), QRect(0, 0, -1, -1));
    }
};

ZENTRO_TEST_MAIN(TestStorageListView)
#include "tst_storagelistview.moc"
