// The drive picker against the demo service: its first request and the
// pages that follow, pages of nothing new, navigation while a page loads,
// the path bar, the keys, sorting, refresh, failures, thumbnails, the
// attach rules; and its list's states, rows and signals.

#include "Settle.h"
#include "StorageViewKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/NameTexts.h"
#include "image/DpiScale.h"
#include "storage/MyCloudDlg.h"
#include "storage/MyCloudTreeWidget.h"
#include "storage/MyCloudTreeWidgetItem.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QCursor>
#include <QJsonArray>
#include <QJsonObject>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QUrlQuery>

using namespace storagekit;

namespace {

constexpr int kScans = 250; // "Photos/Scans 2025": later pages start two entries early
constexpr int kSynced = 130; // "Photos/Synced twice": the second page repeats the first

file_info record(const QString& id, int type, qint64 created = 0)
{
    file_info f;
    f.id = id;
    f.name = id;
    f.type = type;
    f.size = 2048;
    f.created = created;
    return f;
}

} // namespace

Q_DECLARE_METATYPE(QVector<file_info>)

class TestDrivePicker : public QObject
{
    Q_OBJECT
    chatkit::DemoSession session_;
    DemoLink link_;
    std::unique_ptr<MyCloudDlg> picker_;
    qint64 now_ = 1000000;

    QList<TestRequest> pages() const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : session_.service->requests()) {
            if (r.method == "GET"
                && (r.path.startsWith(QLatin1String("/v3/storage/files/"))
                    || r.path.startsWith(QLatin1String("/v3/storage/stash/"))))
                out << r;
        }
        return out;
    }
    QList<TestRequest> thumbs() const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : session_.service->requests()) {
            if (r.path.contains(QLatin1String("/thumb/")))
                out << r;
        }
        return out;
    }
    static QString query(const TestRequest& r, const char* key)
    {
        return QUrlQuery(QString::fromLatin1(r.rawQuery)).queryItemValue(QLatin1String(key));
    }

    MyCloudDlg* open(qint64 team = kTeam)
    {
        picker_ = std::make_unique<MyCloudDlg>(team);
        picker_->show();
        if (!QTest::qWaitForWindowExposed(picker_.get()))
            return nullptr;
        return picker_.get();
    }
    bool loaded(MyCloudDlg* p)
    {
        return waitFor([p] { return !p->IsLoading(); }) && testkit::settle(*session_.service);
    }
    int rowNamed(MyCloudDlg* p, const QString& name) const
    {
        for (int row = 0; row < p->Tree()->topLevelItemCount(); ++row) {
            if (p->Tree()->topLevelItem(row)->text(0) == name)
                return row;
        }
        return -1;
    }
    bool enter(MyCloudDlg* p, const QString& name)
    {
        const int row = rowNamed(p, name);
        if (row < 0)
            return false;
        p->OnTreeItemDoubleClicked(p->Tree()->topLevelItem(row), 0);
        return loaded(p) && p->PathEntries().last().folder.name == name;
    }
    QStringList path(MyCloudDlg* p) const
    {
        QStringList names;
        for (const MyCloudPathEntry& e : p->PathEntries())
            names << e.folder.name;
        return names;
    }
    QPoint centreOf(MyCloudDlg* p, int entry)
    {
        p->PathBar()->repaint();
        return p->PathEntries().at(entry).hitRect.center();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        qRegisterMetaType<QVector<file_info>>();
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
        HeaderLink::Install(&link_, {});
        MyCloudDlg::SetClock([this] { return now_; });
    }
    void init()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        MyCloudDlg::ResetRefreshThrottle();
        PixPool::Instance()->Clear();
        QVERIFY(session_.start());
    }
    void cleanup()
    {
        picker_.reset();
        session_.stop();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }
    void cleanupTestCase()
    {
        MyCloudDlg::SetClock(nullptr);
        HeaderLink::Install(nullptr, {});
    }

    // Nothing is asked before the first show; then the drive's top by date,
    // newest first, with no offset in the address.
    void firstRequest()
    {
        picker_ = std::make_unique<MyCloudDlg>(kTeam);
        QVERIFY(testkit::settle(*session_.service));
        QVERIFY(pages().isEmpty());
        QCOMPARE(picker_->Tree()->displayState, int(MyCloudTreeWidget::LoadingState));
        QVERIFY(picker_->windowTitle().startsWith(MyCloudDlg::tr("Attach From Drive") + QStringLiteral(" [")));
        QVERIFY(picker_->windowTitle().endsWith(QLatin1Char(']')));
        MyCloudDlg* p = open();
        QVERIFY(p);
        QVERIFY(loaded(p));
        QCOMPARE(pages().size(), 1);
        const TestRequest first = pages().first();
        QCOMPARE(first.path, QStringLiteral("/v3/storage/files/1/100"));
        QCOMPARE(query(first, "order"), QStringLiteral("created"));
        QCOMPARE(query(first, "reverse"), QStringLiteral("1"));
        QVERIFY(!first.query.hasQueryItem("parent"));
        QCOMPARE(path(p), QStringList { MyCloudDlg::tr("My Drive") });
        QCOMPARE(p->Tree()->displayState, int(MyCloudTreeWidget::ListState));
        QVERIFY(rowNamed(p, "Photos") >= 0 && rowNamed(p, "Employee handbook.txt") >= 0);
        QVERIFY(p->EndReached());
        // Folders are sized "-"; the header shows date, newest first.
        QCOMPARE(p->Tree()->topLevelItem(rowNamed(p, "Photos"))->text(2), QStringLiteral("-"));
        QCOMPARE(p->Header()->sortStates.value(1), QSkinHeaderView::Descending);
        QVERIFY(!p->Header()->sortStates.contains(2));
    }

    // Pages of 100 while the end is reached, at the offset of what is listed
    // plus what came twice; a short page ends it.
    void pagesToTheEnd()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(enter(p, "Photos"));
        QVERIFY(enter(p, "Scans 2025"));
        QCOMPARE(p->Tree()->topLevelItemCount(), 100);
        QVERIFY(!p->EndReached());
        QCOMPARE(query(pages().last(), "parent"), QStringLiteral("folder-scans"));
        // Scrolling to the very end asks for the next page once it rests.
        QSignalSpy ends(p->Tree(), &MyCloudTreeWidget::sig_scrollEnd);
        p->Tree()->verticalScrollBar()->setValue(p->Tree()->verticalScrollBar()->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 10000);
        QVERIFY(loaded(p));
        QCOMPARE(pages().last().path, QStringLiteral("/v3/storage/files/1/100/100"));
        QCOMPARE(p->Tree()->topLevelItemCount(), 198);
        QCOMPARE(p->DuplicateCount(), 2);
        p->OnTreeScrollEnd();
        QVERIFY(loaded(p));
        QCOMPARE(pages().last().path, QStringLiteral("/v3/storage/files/1/100/200"));
        QCOMPARE(p->Tree()->topLevelItemCount(), kScans);
        QVERIFY(p->EndReached());
        const int asked = pages().size();
        p->OnTreeScrollEnd();
        QVERIFY(!p->IsLoading());
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(pages().size(), asked);
    }

    // A page of nothing new is followed by the next one at once.
    void allDuplicatePage()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(enter(p, "Photos"));
        QVERIFY(enter(p, "Synced twice"));
        QVERIFY(testkit::startCounting(*session_.service));
        p->OnTreeScrollEnd();
        QVERIFY(loaded(p));
        QCOMPARE(pages().size(), 2);
        QCOMPARE(pages().at(0).path, QStringLiteral("/v3/storage/files/1/100/100"));
        QCOMPARE(pages().at(1).path, QStringLiteral("/v3/storage/files/1/100/200"));
        QCOMPARE(p->Tree()->topLevelItemCount(), kSynced);
        QCOMPARE(p->DuplicateCount(), 100);
        QVERIFY(p->EndReached());
    }

    // While a page loads, entering, going up, the path bar, the view menu and
    // the header change nothing: the path keeps matching the list.
    void navigationRefusedWhileLoading()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(enter(p, "Photos"));
        session_.service->routeLongPoll("GET", "/v3/storage/files/{team}/{limit}", 30000,
                                        TestReply::json(QJsonObject { { "cnt", 0 }, { "files", QJsonArray() } }));
        const int trips = rowNamed(p, "Trips");
        QVERIFY(trips >= 0);
        p->OnRefresh();
        QVERIFY(p->IsLoading());
        const QStringList before = path(p);
        p->OnTreeItemDoubleClicked(p->Tree()->topLevelItem(trips), 0);
        QCOMPARE(path(p), before);
        p->OnTreeBackSpaceKey();
        QCOMPARE(path(p), before);
        p->OnStashView();
        QCOMPARE(p->ViewMode(), 0);
        QCOMPARE(path(p), before);
        p->OnMyCloudView();
        QCOMPARE(path(p), before);
        const QPoint root = centreOf(p, 0);
        QCursor::setPos(p->PathBar()->mapToGlobal(root));
        QTest::mousePress(p->PathBar(), Qt::LeftButton, Qt::NoModifier, root);
        QTest::mouseRelease(p->PathBar(), Qt::LeftButton, Qt::NoModifier, root);
        QCOMPARE(path(p), before);
        p->OnHeaderSectionClicked(0, QSkinHeaderView::Descending);
        QCOMPARE(p->SortColumn(), 1);
        QCOMPARE(p->Header()->sortStates.value(0), QSkinHeaderView::NoSort);
        session_.service->push("/v3/storage/files/{team}/{limit}",
                               TestReply::json(QJsonObject { { "cnt", 0 }, { "files", QJsonArray() } }));
        QVERIFY(loaded(p));
        QCOMPARE(path(p), before);
        QCOMPARE(p->Tree()->displayState, int(MyCloudTreeWidget::EmptyState));
    }

    // A path-bar click goes back to that folder only when press and release
    // are at the same point; Backspace goes up one and does nothing at the top.
    void pathBarAndBackspace()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(enter(p, "Photos"));
        QVERIFY(enter(p, "Trips"));
        QVERIFY(enter(p, "Lisbon"));
        QCOMPARE(path(p), (QStringList { MyCloudDlg::tr("My Drive"), "Photos", "Trips", "Lisbon" }));
        QCOMPARE(p->Tree()->topLevelItemCount(), 2);
        // Press on "Photos", release elsewhere: nothing.
        const QPoint photos = centreOf(p, 1);
        QCursor::setPos(p->PathBar()->mapToGlobal(photos));
        QTest::mousePress(p->PathBar(), Qt::LeftButton, Qt::NoModifier, photos);
        QCursor::setPos(p->PathBar()->mapToGlobal(photos + QPoint(0, 3)));
        QTest::mouseRelease(p->PathBar(), Qt::LeftButton, Qt::NoModifier, photos + QPoint(0, 3));
        QVERIFY(!p->IsLoading());
        QCOMPARE(path(p).size(), 4);
        // Press and release on it: back there.
        QCursor::setPos(p->PathBar()->mapToGlobal(photos));
        QTest::mousePress(p->PathBar(), Qt::LeftButton, Qt::NoModifier, photos);
        QTest::mouseRelease(p->PathBar(), Qt::LeftButton, Qt::NoModifier, photos);
        QVERIFY(loaded(p));
        QCOMPARE(path(p), (QStringList { MyCloudDlg::tr("My Drive"), "Photos" }));
        QCOMPARE(query(pages().last(), "parent"), QStringLiteral("folder-photos"));
        QVERIFY(rowNamed(p, "Trips") >= 0);
        // Backspace, even with nothing selected, goes up; at the top it does nothing.
        QSignalSpy back(p->Tree(), &MyCloudTreeWidget::sig_backSpaceKey);
        p->Tree()->clearSelection();
        p->Tree()->setFocus();
        QTest::keyClick(p->Tree(), Qt::Key_Backspace);
        QCOMPARE(back.size(), 1);
        QVERIFY(loaded(p));
        QCOMPARE(path(p), QStringList { MyCloudDlg::tr("My Drive") });
        const int asked = pages().size();
        QTest::keyClick(p->Tree(), Qt::Key_Backspace);
        QCOMPARE(back.size(), 2);
        QVERIFY(!p->IsLoading());
        QCOMPARE(pages().size(), asked);
        // Return on a folder row opens it as a double click would.
        p->Tree()->setCurrentItem(p->Tree()->topLevelItem(rowNamed(p, "Plans")));
        QTest::keyClick(p->Tree(), Qt::Key_Return);
        QVERIFY(loaded(p));
        QCOMPARE(path(p).last(), QStringLiteral("Plans"));
    }

    // The stash: no parent sent, even after folders were entered; its root is "stash".
    void stashView()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(enter(p, "Plans"));
        QVERIFY(p->ViewMenu());
        QCOMPARE(p->ViewMenu()->actions().size(), 2);
        // The folder button pops the view menu up under itself.
        QTest::mouseClick(p->NavigateButton(), Qt::LeftButton);
        QTRY_VERIFY(p->ViewMenu()->isVisible());
        QVERIFY(p->ViewMenu()->geometry().top() >= p->NavigateButton()->mapToGlobal(QPoint(0, 0)).y());
        p->ViewMenu()->hide();
        p->ViewMenu()->actions().at(1)->trigger();
        QVERIFY(loaded(p));
        QCOMPARE(p->ViewMode(), 1);
        QCOMPARE(path(p), QStringList { MyCloudDlg::tr("stash") });
        const TestRequest asked = pages().last();
        QCOMPARE(asked.path, QStringLiteral("/v3/storage/stash/1/100"));
        QVERIFY(!asked.query.hasQueryItem("parent"));
        QCOMPARE(query(asked, "order"), QStringLiteral("created"));
        QCOMPARE(p->Tree()->topLevelItemCount(), 4);
        // The colleague adds one; a refresh shows it.
        QVERIFY(session_.demo->colleague().act(QStringLiteral("stash")));
        p->OnRefresh();
        QVERIFY(loaded(p));
        QCOMPARE(p->Tree()->topLevelItemCount(), 5);
        QVERIFY(rowNamed(p, "Shared note 1.txt") >= 0);
    }

    // The header: "size" sorts nothing; "name" starts ascending, then
    // descending; back to "date" starts newest first.
    void sortRules_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("reverse");
        QTest::addColumn<int>("requests");
        QTest::newRow("size") << QList<int> { 2 } << "created" << "1" << 0;
        QTest::newRow("name") << QList<int> { 0 } << "name" << "0" << 1;
        QTest::newRow("name twice") << QList<int> { 0, 0 } << "name" << "1" << 2;
        QTest::newRow("name, then date") << QList<int> { 0, 1 } << "created" << "1" << 2;
        QTest::newRow("date again") << QList<int> { 1 } << "created" << "0" << 1;
    }
    void sortRules()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(QString, order);
        QFETCH(QString, reverse);
        QFETCH(int, requests);
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(testkit::startCounting(*session_.service));
        QHeaderView* header = p->Header();
        for (int section : clicks) {
            const QPoint at(header->sectionViewportPosition(section) + 10, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QVERIFY(loaded(p));
        }
        QCOMPARE(pages().size(), requests);
        if (requests == 0) {
            QCOMPARE(p->SortColumn(), 1);
            return;
        }
        QCOMPARE(query(pages().last(), "order"), order);
        QCOMPARE(query(pages().last(), "reverse"), reverse);
        QCOMPARE(p->Header()->sortStates.value(p->SortColumn()),
                 reverse == "1" ? QSkinHeaderView::Descending : QSkinHeaderView::Ascending);
        if (order == "name")
            QVERIFY(p->Tree()->topLevelItem(0)->text(0).compare(p->Tree()->topLevelItem(1)->text(0),
                                                                Qt::CaseInsensitive)
                    * (reverse == "1" ? -1 : 1)
                    < 0);
    }

    // F5 reloads at most once a second, for every picker together.
    void refreshOnceASecond()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        p->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p));
        QVERIFY(testkit::startCounting(*session_.service));
        QTest::keyClick(p, Qt::Key_F5);
        QVERIFY(loaded(p));
        now_ += 999;
        QTest::keyClick(p, Qt::Key_F5);
        QVERIFY(loaded(p));
        QCOMPARE(pages().size(), 1);
        now_ += 1;
        QTest::keyClick(p, Qt::Key_F5);
        QVERIFY(loaded(p));
        QCOMPARE(pages().size(), 2);
    }

    // Each failed page says so once; rows and path stay.
    void failedPages()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        const int rows = p->Tree()->topLevelItemCount();
        session_.service->route("GET", "/v3/storage/files/{team}/{limit}",
                                TestReply::json(QJsonObject { { "error", "not_member" } }, 403));
        MsgBox::AnswerNext(QMessageBox::Ok);
        p->OnRefresh();
        QVERIFY(loaded(p));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, MyCloudDlg::tr("unknown error."));
        QCOMPARE(MsgBox::ShownBoxes().first().title, AppConfig::instance()->ApplicationName());
        QCOMPARE(p->Tree()->topLevelItemCount(), rows);
        QCOMPARE(p->Tree()->displayState, int(MyCloudTreeWidget::LoadingState));
        now_ += 1000;
        MsgBox::AnswerNext(QMessageBox::Ok);
        p->OnRefresh();
        QVERIFY(loaded(p));
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);
    }

    // Thumbnails of the rows shown, asked once while their request is out,
    // then found in the pool.
    void thumbnailsAskedOnce()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QVERIFY(enter(p, "Photos"));
        QVERIFY(enter(p, "Scans 2025"));
        QVERIFY(testkit::startCounting(*session_.service));
        const QModelIndex first = p->Tree()->model()->index(0, 0);
        const QModelIndex last = p->Tree()->model()->index(9, 0);
        p->OnTreeScrollStop(first, last);
        const int asked = p->ThumbnailsAsked();
        int pictures = 0;
        for (int row = 0; row < 10; ++row)
            pictures += p->Tree()->FileAt(row)->type == 2 || p->Tree()->FileAt(row)->type == 3;
        QVERIFY(pictures > 0);
        QCOMPARE(asked, pictures);
        p->OnTreeScrollStop(first, last);
        QCOMPARE(p->ThumbnailsAsked(), asked);
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(thumbs().size(), pictures);
        QCOMPARE(p->ThumbnailsAsked(), 0);
        QVERIFY(thumbs().first().path.startsWith(QLatin1String("/r300x300/thumb/")));
        p->OnTreeScrollStop(first, last);
        QCOMPARE(p->ThumbnailsAsked(), 0);
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(thumbs().size(), pictures);
    }

    // Attach: the files in selection order, then closed; a folder among them
    // is opened instead; nothing selected hands on an empty list.
    void attachRules()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QSignalSpy attached(p, &MyCloudDlg::sig_Attach);
        QVERIFY(p->AttachButton()->isEnabled());
        const int handbook = rowNamed(p, "Employee handbook.txt");
        const int plans = rowNamed(p, "Plans");
        p->Tree()->topLevelItem(handbook)->setSelected(true);
        QCOMPARE(p->AttachButton()->text(), MyCloudDlg::tr("attach"));
        p->Tree()->topLevelItem(plans)->setSelected(true);
        QCOMPARE(p->AttachButton()->text(), MyCloudDlg::tr("open"));
        bool folder = false;
        QCOMPARE(p->SelectedFiles(&folder).size(), 1);
        QVERIFY(folder);
        QTest::mouseClick(p->AttachButton(), Qt::LeftButton);
        QVERIFY(loaded(p));
        QCOMPARE(attached.size(), 0);
        QCOMPARE(path(p).last(), QStringLiteral("Plans"));
        QVERIFY(!p->AttachButton()->isEnabled());
        // Right click selects nothing.
        const QRect row = p->Tree()->visualItemRect(p->Tree()->topLevelItem(0));
        QTest::mouseClick(p->Tree()->viewport(), Qt::RightButton, Qt::NoModifier, row.center());
        QVERIFY(p->Tree()->selectedItems().isEmpty());
        // A double click on a file attaches the selection and closes.
        QVERIFY(enter(p, "2026"));
        QTreeWidgetItem* roadmap = p->Tree()->topLevelItem(rowNamed(p, "Roadmap 2026.txt"));
        roadmap->setSelected(true);
        p->OnTreeItemDoubleClicked(roadmap, 0);
        QCOMPARE(attached.size(), 1);
        const auto files = attached.first().first().value<QVector<file_info>>();
        QCOMPARE(files.size(), 1);
        QCOMPARE(files.first().id, QStringLiteral("file-roadmap"));
        QVERIFY(!p->isVisible());
    }

    void attachWithNothingSelected()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        QSignalSpy attached(p, &MyCloudDlg::sig_Attach);
        QTest::mouseClick(p->AttachButton(), Qt::LeftButton);
        QCOMPARE(attached.size(), 1);
        QVERIFY(attached.first().first().value<QVector<file_info>>().isEmpty());
        QVERIFY(!p->isVisible());
    }

    // The reply composer's picker takes one row.
    void singleSelection()
    {
        MyCloudDlg* p = open();
        QVERIFY(p && loaded(p));
        p->SetSingleSelection(true);
        QCOMPARE(p->Tree()->selectionMode(), QAbstractItemView::SingleSelection);
        p->SetSingleSelection(false);
        QCOMPARE(p->Tree()->selectionMode(), QAbstractItemView::ExtendedSelection);
    }

    // With no team nothing is ever asked and the list keeps loading.
    void noTeam()
    {
        MyCloudDlg* p = open(0);
        QVERIFY(p);
        QVERIFY(testkit::settle(*session_.service));
        QVERIFY(pages().isEmpty());
        QVERIFY(p->PathEntries().isEmpty());
        QCOMPARE(p->Tree()->displayState, int(MyCloudTreeWidget::LoadingState));
        p->OnRefresh();
        QVERIFY(!p->IsLoading());
    }

    // ---- the list on its own

    // Rows by id: a second row of an id is a duplicate, an empty id counts
    // as listed; dates read as 64-bit seconds; folders are sized "-".
    void treeRows()
    {
        MyCloudTreeWidget tree;
        tree.setColumnCount(3);
        QVERIFY(tree.Contains(record(QString(), 1)));
        QVERIFY(!tree.Contains(record("a", 1)));
        tree.AddFile(record("a", 1, 4133980800)); // 2101-01-01
        tree.AddFile(record("folder", 4));
        QVERIFY(tree.Contains(record("a", 2)));
        QCOMPARE(tree.topLevelItemCount(), 2);
        QVERIFY2(tree.topLevelItem(0)->text(1).contains(QLatin1String("2101")), qPrintable(tree.topLevelItem(0)->text(1)));
        QCOMPARE(tree.topLevelItem(0)->text(2), FileSizeText(2048));
        QCOMPARE(tree.topLevelItem(1)->text(2), QStringLiteral("-"));
        QCOMPARE(static_cast<MyCloudTreeWidgetItem*>(tree.topLevelItem(1))->fileRecord.type, 4);
        tree.Clear();
        QCOMPARE(tree.topLevelItemCount(), 0);
        QVERIFY(!tree.Contains(record("a", 1)));
    }

    // Rows are 60 pixels high; the loading and empty states paint no rows,
    // the empty one its text under the folder picture.
    void treeStates()
    {
        MyCloudTreeWidget tree;
        tree.setColumnCount(3);
        tree.resize(400, 400);
        tree.AddFile(record("a", 1));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QCOMPARE(tree.displayState, int(MyCloudTreeWidget::LoadingState));
        const QImage loading = tree.viewport()->grab().toImage();
        tree.displayState = MyCloudTreeWidget::ListState;
        QCOMPARE(tree.visualItemRect(tree.topLevelItem(0)).height(), DpiScaled(60));
        const QImage listed = tree.viewport()->grab().toImage();
        tree.displayState = MyCloudTreeWidget::EmptyState;
        const QImage empty = tree.viewport()->grab().toImage();
        QVERIFY(loading != listed);
        QVERIFY(empty != listed);
        QVERIFY(empty != loading);
        // The empty text is grey (176, 176, 176) somewhere below the middle.
        bool grey = false;
        for (int y = empty.height() / 2; y < empty.height() && !grey; ++y) {
            for (int x = 0; x < empty.width() && !grey; ++x)
                grey = qGray(empty.pixel(x, y)) > 150 && qGray(empty.pixel(x, y)) < 200;
        }
        QVERIFY(grey);
    }

    // Scrolling to the very end reports the rows shown, then the end, once
    // it rests; a list shorter than the view never reports an end.
    void scrollRest()
    {
        MyCloudTreeWidget tree;
        tree.setColumnCount(3);
        tree.resize(300, 300);
        tree.displayState = MyCloudTreeWidget::ListState;
        QSignalSpy stops(&tree, &MyCloudTreeWidget::sig_scrollStop);
        QSignalSpy ends(&tree, &MyCloudTreeWidget::sig_scrollEnd);
        tree.AddFile(record("one", 1));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.StartScrollTimer();
        QTRY_VERIFY_WITH_TIMEOUT(!stops.isEmpty() && !tree.IsScrollTimerRunning(), 10000);
        QCOMPARE(ends.size(), 0);
        QCOMPARE(stops.last().at(0).value<QModelIndex>().row(), 0);
        QVERIFY(!stops.last().at(1).value<QModelIndex>().isValid());
        for (int i = 0; i < 30; ++i)
            tree.AddFile(record(QStringLiteral("f%1").arg(i), 1));
        QTRY_VERIFY_WITH_TIMEOUT(tree.verticalScrollBar()->maximum() > 0 && !tree.IsScrollTimerRunning(), 10000);
        const int before = stops.size();
        tree.verticalScrollBar()->setValue(tree.verticalScrollBar()->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 10000);
        QCOMPARE(stops.size(), before + 1);
        QVERIFY(stops.last().at(0).value<QModelIndex>().row() > 0);
        QVERIFY(!tree.IsScrollTimerRunning());
    }
};

ZENTRO_TEST_MAIN(TestDrivePicker)
#include "tst_drivepicker.moc"
