// What the storage window does with its files, against the demo service:
// going to a file's room or post, copying a post number, downloading the
// selection, and the edition's delete, whose refused trash move empties
// nothing.

#include "Settle.h"
#include "StorageViewKit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"

#include <QClipboard>
#include <QJsonObject>
#include <QTemporaryDir>

using namespace storagekit;

namespace {

// The link with the header's go-to operations recorded.
class ActionLink : public DemoLink
{
public:
    // Go-to calls and tray texts in the order they came. The link outlives the single tests, so
    // init() empties this list.
    QStringList opened;
    // The third argument is left out of the record, so no test can tell its values apart.
    void ShowFeedPage(qint64 feed, qint64 reply, bool) override
    {
        opened << QStringLiteral("feed %1/%2").arg(feed).arg(reply);
    }
    void OpenChatRoom(qint64 team, qint64 room, qint64 msg) override
    {
        opened << QStringLiteral("room %1/%2/%3").arg(team).arg(room).arg(msg);
    }
    // Tray texts go into the same list as the go-to calls, so a stray message also breaks a
    // comparison of the whole list.
    void ShowTrayMessage(const QString&, const QString& text) override { opened << text; }
};

} // namespace

// Each test gets a freshly started demo session from init(), while the link, the config and the
// user config stay for the whole run. What a test changes in those must therefore be put back in
// init().
class TestStorageActions : public QObject
{
    Q_OBJECT

    chatkit::DemoSession session_;
    // Installed by address in initTestCase() and taken out again in cleanupTestCase(), before this
    // member is destroyed.
    ActionLink link_;
    AppConfig* config_ = nullptr;

    // Counts the recorded requests whose method and path match exactly. The path is the one that
    // was sent, such as /v3/storage/trash/1, not the route pattern with {team}.
    int count(const QByteArray& method, const QString& path) const
    {
        int n = 0;
        for (const TestRequest& r : session_.service->requests()) {
            if (r.method == method && r.path == path)
                ++n;
        }
        return n;
    }

    // Drops any earlier selection and selects the whole row. Tests that need two rows call this
    // first and then add the second with Select alone.
    static void selectRow(StorageFileView* view, int row)
    {
        view->FileList()->selectionModel()->select(
            view->Model()->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
        HeaderLink::Install(&link_, {});
    }

    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Queued answers and shown boxes are static to MsgBox. Without this, an answer left by a
        // failed test would be taken by the first box of the next one.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        // deleteByTrash() sets 4 on the shared config, and the other tests must not run with it.
        config_->customType = 0;
        link_.opened.clear();
        SessionState::MainWindowValues().currentTeam = kTeam;
        UserConfig::instance()->SetFileViewFilterOrderType(2);
        UserConfig::instance()->SetFileViewAscentType(2);
        QVERIFY(session_.start());
    }

    void cleanup()
    {
        session_.stop();
        // An answer still queued means that a box the test expected never opened, so that fails
        // here even if the test itself checked nothing.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void gotoAndCopy()
    {
        auto view = openView(0, kReleaseRoom);
        // The list is filled by a reply from the service, so the rows are there only after the
        // event loop has run.
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        selectRow(view.get(), 0);
        const file_info file = view->Model()->FileAt(0);
        view->OnLinkOpen();
        // The whole list is compared: one call, to the room, with the message of the selected
        // file, and nothing else recorded.
        QCOMPARE(link_.opened,
                 QStringList { QStringLiteral("room 1/%1/%2").arg(kReleaseRoom).arg(file.msg) });
        // Nothing with two rows.
        view->FileList()->selectionModel()->select(view->Model()->index(1, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // The size stays at 1 over both calls, so with two rows selected neither one opens
        // anything or shows a tray text.
        view->OnLinkOpen();
        view->OnFeedCopy();
        QCOMPARE(link_.opened.size(), 1);
    }

    // The selection downloads into the stored folder through the download window.
    void downloadSelection()
    {
        QTemporaryDir folder;
        // With routing off and a target set, the files go straight to the temporary folder. The
        // folder is declared before the view, so it is removed after the view is gone.
        UserConfig::instance()->SetDownPathRouting(false);
        UserConfig::instance()->SetDownPathTarget(folder.path());
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        // The answer has to be queued before the call that opens the box. Nothing is selected yet,
        // so this first save ends in the message.
        MsgBox::AnswerNext(QMessageBox::Ok);
        view->OnFileSave();
        QCOMPARE(MsgBox::ShownBoxes().last().text, StorageFileView::tr("There is no selected item."));
        selectRow(view.get(), 0);
        view->FileList()->selectionModel()->select(view->Model()->index(1, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->OnFileSave();
        // Both files have to arrive in the folder; the downloads run on after OnFileSave() has
        // returned.
        QVERIFY(waitFor([&] { return QDir(folder.path()).entryList(QDir::Files).size() == 2; }));
        QVERIFY(link_.analytics.contains(QStringLiteral("060201_Save_Local")));
        // The download window is a top-level widget that the view's end need not take along, so it
        // is deleted here. topLevelWidgets() returns a list of its own, which the deletion does
        // not change.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FileDownloadDlg*>(w))
                delete w;
        }
    }

    // Edition 4 deletes: a move the service made empties the trash and
    // marks the files sent; a refused one (403) is a failure and empties
    // nothing. A reload of the list while the move is out leaves it running.
    void deleteByTrash_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reload");
        QTest::newRow("moved") << 200 << false;
        QTest::newRow("refused") << 403 << false;
        QTest::newRow("moved, the list reloaded meanwhile") << 200 << true;
    }

    void deleteByTrash()
    {
        QFETCH(int, status);
        QFETCH(bool, reload);
        config_->customType = 4;
        // The name ties the held reply to heldCount() and wake() further down.
        const QString held = QStringLiteral("trash move");
        // A plain 200 needs no route here, since the demo service's own answer is used. Only the
        // refusal and the held reply replace it.
        if (status != 200)
            session_.service->route("POST", "/v3/storage/trash/{team}",
                                    TestReply::raw(R"({"error":"forbidden"})", status));
        else if (reload)
            session_.service->route("POST", "/v3/storage/trash/{team}", [held](const TestRequest&) {
                // The reply stays out until wake(held), which gives the test time to reload the
                // list while the move is still running.
                return TestReply::held(
                    held, 30000, TestReply::empty(504), [] { return TestReply::json(QJsonObject {}); },
                    [] { return false; });
            });
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        const int mine = 0;
        selectRow(view.get(), mine);
        const QString id = view->Model()->FileAt(mine).id;
        // Yes is for the question before the delete. Only the refused move opens a second box, so
        // only then is an Ok queued; a spare one would fail in cleanup().
        MsgBox::AnswerNext(QMessageBox::Yes);
        if (status != 200)
            MsgBox::AnswerNext(QMessageBox::Ok);
        view->OnDeleteFile();
        if (reload) {
            // The refresh must not start before the move has reached the service, or the two would
            // not overlap.
            QVERIFY(waitFor([&] { return session_.service->heldCount(held) == 1; }));
            // Taken before OnRefresh(), so a higher number proves that the reload really sent
            // something. It counts all requests, not only those for lists.
            const int lists = session_.service->requests().size();
            view->OnRefresh();
            QVERIFY(waitFor([&] { return session_.service->requests().size() > lists; }));
            QVERIFY(testkit::settle(*session_.service, 10000, 1));
            // Woken only after the reload has settled, so the answer to the move meets a list that
            // has been filled anew.
            session_.service->wake(held);
        }
        QVERIFY(waitFor([&] { return view->FileList()->isEnabled() && MsgBox::PendingAnswers() == 0; }));
        // Lets late requests arrive before the counting, so that a second move or a second
        // emptying would be seen.
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(count("POST", "/v3/storage/trash/1"), 1);
        if (status == 200) {
            // An owner of -1 is the mark of a deleted file. The row itself stays in the list.
            QVERIFY(waitFor([&] { return view->Model()->FileAt(mine).owner == -1; }));
            // The emptying may go out as DELETE or as a POST under /delete, so the sum of the two
            // is compared: exactly one of them, once.
            QCOMPARE(count("DELETE", "/v3/storage/trash/1") + count("POST", "/delete/v3/storage/trash/1"), 1);
        } else {
            QCOMPARE(MsgBox::ShownBoxes().last().text, StorageFileView::tr("It failed to delete files."));
            QCOMPARE(count("DELETE", "/v3/storage/trash/1") + count("POST", "/delete/v3/storage/trash/1"), 0);
            // After a refusal the same file is still in its row, and the next line checks that it
            // has not been marked.
            QCOMPARE(view->Model()->FileAt(mine).id, id);
            QVERIFY(view->Model()->FileAt(mine).owner != -1);
        }
    }
};

ZENTRO_TEST_MAIN(TestStorageActions)
#include "tst_storageactions.moc"
