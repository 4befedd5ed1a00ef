// Copying files to the drive: the grouped request as a table (a post's
// files merged, reply files apart, two rooms, deleted files left out), and
// the window's save against the demo service, one at a time, with its
// messages.

#include "Settle.h"
#include "StorageViewKit.h"
#include "TestMain.h"
#include "api/records/storage_records.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "widgets/MsgBox.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace storagekit;

namespace {

// A reply of 0 stands for a file on the post itself, and any other value for a file on that reply.
// The owner only has to differ from -1, which the tables use to mark a deleted file.
file_info postFile(const QString& id, qint64 group, qint64 feed, qint64 reply = 0)
{
    file_info f;
    f.id = id;
    f.owner = 7;
    f.feedgroup = group;
    f.feed = feed;
    f.reply = reply;
    return f;
}

file_info roomFile(const QString& id, qint64 room, qint64 msg)
{
    file_info f;
    f.id = id;
    f.owner = 7;
    f.room = room;
    f.msg = msg;
    return f;
}

// The request as compact text: "group:feed/reply=ids;..." or "room=msgs;...".
QString shape(const post_storage_files_Arg& arg)
{
    // One part is written per feed reference, not per group, so a group holding feeds 1 and 3
    // gives "7:1/0=a;7:3/0=c". The text therefore shows whether files were merged into one
    // reference or kept apart.
    QStringList parts;
    for (const storage_group_ref_info& g : arg.groups) {
        for (const storage_feed_ref_info& f : g.feeds)
            parts << QStringLiteral("%1:%2/%3=%4").arg(g.group).arg(f.feed).arg(f.reply).arg(f.ids.join(','));
    }
    for (const storage_room_ref_info& r : arg.rooms) {
        QStringList msgs;
        for (qint64 m : r.msgs)
            msgs << QString::number(m);
        parts << QStringLiteral("%1=%2").arg(r.room).arg(msgs.join(','));
    }
    return parts.join(';');
}

} // namespace

// Lets QVector<file_info> travel in a QVariant, which the "files" column and its QFETCH need. The
// macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(QVector<file_info>)

class TestSaveToDrive : public QObject
{
    Q_OBJECT

    chatkit::DemoSession session_;
    DemoLink link_;

    // Filters on method and exact path, because opening the view causes other traffic in the same
    // log. The path ends in a literal team number, which has to agree with the current team set in
    // init().
    QList<TestRequest> copyRequests() const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : session_.service->requests()) {
            if (r.method == "POST" && r.path == QLatin1String("/v3/storage/files/1"))
                out << r;
        }
        return out;
    }
    int copies() const { return copyRequests().size(); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
        // The link is handed over as a raw pointer to a member, so cleanupTestCase() takes it out
        // again before this object goes away.
        HeaderLink::Install(&link_, {});
    }

    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // The answers and shown boxes are static and outlive a test, so both are emptied before
        // every row.
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        SessionState::MainWindowValues().currentTeam = kTeam;
        // Fixed sort settings keep the row order the same from run to run; the window tests pick
        // files by row number.
        UserConfig::instance()->SetFileViewFilterOrderType(2);
        UserConfig::instance()->SetFileViewAscentType(2);
    }

    void cleanup()
    {
        // Runs after the grouping rows too, which never start the session.
        session_.stop();
        // An answer still queued means an expected box never appeared, so each AnswerNext() also
        // asserts that a box is shown.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    void grouping_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QVector<file_info>>("files");
        QTest::addColumn<QString>("request");
        const int groups = StorageFileView::GroupFeedKind;
        const int rooms = StorageFileView::ChatRoomKind;
        // a, b and c share group 7, feed 1 and reply 0, so they become one reference even though
        // r1 and r2 lie between them.
        QTest::newRow("a post's files merged, replies apart")
            << groups
            << QVector<file_info> { postFile("a", 7, 1), postFile("r1", 7, 1, 11), postFile("b", 7, 1),
                                    postFile("r2", 7, 1, 12), postFile("c", 7, 1) }
            << "7:1/0=a,b,c;7:1/11=r1;7:1/12=r2";
        // Both files have reply 11, yet each gets its own reference: merging applies to a post's
        // own files only.
        QTest::newRow("one reply's two files apart")
            << groups << QVector<file_info> { postFile("r1", 7, 1, 11), postFile("r2", 7, 1, 11) }
            << "7:1/11=r1;7:1/11=r2";
        // Selected as 7, 8, 7; the expected text is in sorted order, with both posts of group 7
        // first.
        QTest::newRow("two posts, two groups")
            << groups << QVector<file_info> { postFile("a", 7, 1), postFile("b", 8, 2), postFile("c", 7, 3) }
            << "7:1/0=a;7:3/0=c;8:2/0=b";
        // Rooms appear in the order first met, and messages stay as selected: 30 before 20, not
        // ascending.
        QTest::newRow("two rooms in selection order")
            << rooms
            << QVector<file_info> { roomFile("a", 5, 30), roomFile("b", 6, 10), roomFile("c", 5, 20) }
            << "5=30,20;6=10";
        file_info gone = roomFile("g", 5, 40);
        gone.owner = -1;
        QTest::newRow("a deleted file left out")
            << rooms << QVector<file_info> { gone, roomFile("a", 5, 30) } << "5=30";
    }

    void grouping()
    {
        QFETCH(int, kind);
        QFETCH(QVector<file_info>, files);
        QFETCH(QString, request);
        post_storage_files_Arg arg;
        QVERIFY(StorageFileView::BuildDriveRequest(kind, files, &arg));
        QString got = shape(arg);
        // Groups in the request keep their order; the table lists them sorted.
        QStringList parts = got.split(';');
        // The sort is by text, so a group 10 would have to be listed before group 7. Room rows
        // skip it, since their order is part of what is checked.
        if (kind == StorageFileView::GroupFeedKind)
            std::sort(parts.begin(), parts.end());
        QCOMPARE(parts.join(';'), request);
    }

    // Every file left out: no request, never "saved".
    void nothingLeftIsRefused()
    {
        file_info gone = roomFile("g", 5, 40);
        gone.owner = -1;
        post_storage_files_Arg arg;
        QVERIFY(!StorageFileView::BuildDriveRequest(StorageFileView::ChatRoomKind, { gone }, &arg));
        QVERIFY(arg.rooms.isEmpty());

        QVERIFY(session_.start());
        auto view = openView(0, kReleaseRoom);
        // The list fills asynchronously, so no row may be touched before all four have arrived.
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        view->Model()->MarkFileDeleted(view->Model()->index(0, 0));
        view->FileList()->selectionModel()->select(view->Model()->index(0, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Queued before the call because the refusal is shown while OnFileSaveToCloud() runs.
        MsgBox::AnswerNext(QMessageBox::Ok);
        view->OnFileSaveToCloud();
        QCOMPARE(MsgBox::ShownBoxes().last().text, StorageFileView::tr("There is no selected item."));
        // A count of zero proves something only after outstanding traffic has had time to arrive.
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(copies(), 0);
    }

    // Two room files saved: one request with their messages, one at a time,
    // then the message; 9 tells of a full drive.
    void saveFromTheWindow_data()
    {
        // The status only picks the scenario: 200 keeps the demo service's own reply, while 9
        // installs a 413 reply with a size_limit_exceeded error. The 9 itself is never sent.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("saved")
            << 200 << StorageFileView::tr("It was saved to %0.").arg(StorageFileView::tr("My Drive"));
        QTest::newRow("drive full") << 9
                                    << StorageFileView::tr("You can not save due to insufficient %0 space.")
                                           .arg(StorageFileView::tr("My Drive"));
    }

    void saveFromTheWindow()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        QVERIFY(session_.start());
        if (status != 200) {
            session_.service->route("POST", "/v3/storage/files/{team}",
                                    TestReply::raw(R"({"error":"size_limit_exceeded"})", 413));
        }
        auto view = openView(0, kReleaseRoom);
        QVERIFY(waitFor([&] { return view->Model()->rowCount() == 4; }));
        QItemSelectionModel* selection = view->FileList()->selectionModel();
        // Select without Clear adds to the selection, so the two calls below leave rows 0 and 2
        // both selected.
        const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
        selection->select(view->Model()->index(0, 0), rows);
        selection->select(view->Model()->index(2, 0), rows);
        view->OnFileSaveToCloud();
        QVERIFY(view->IsSaving());
        // A second press while it runs sends nothing.
        view->OnFileSaveToCloud();
        // The result box comes only once the reply is handled inside waitFor(), so queuing the
        // answer here is early enough, and neither press above can use it up.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(waitFor([&] { return !view->IsSaving(); }));
        // Holds for both rows: the second press added no request, and a full drive is not retried.
        // On failure the message gives the total number of requests of any kind.
        QVERIFY2(copies() == 1, qPrintable(QString::number(session_.service->requests().size())));
        const QJsonObject body = QJsonDocument::fromJson(copyRequests().first().body).object();
        const QJsonArray sent = body.value("rooms").toArray();
        // Both files come from the same room, so they share one room entry carrying two messages.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().toObject().value("msgs").toArray().size(), 2);
        QCOMPARE(MsgBox::ShownBoxes().last().text, text);
        QVERIFY(link_.analytics.contains(QStringLiteral("060202_Save_Cloud")));
    }
};

ZENTRO_TEST_MAIN(TestSaveToDrive)
#include "tst_savetodrive.moc"
