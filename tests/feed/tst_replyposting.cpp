// The reply composer's road to the service, against the demo service with
// scripted answers where an edge is needed: the reply's body for text,
// files, drive files and an answered thread; the limits on adding files;
// the plan's limits and a team without a plan; the chain's order and
// progress; a cancel that pauses the chain; a show in the middle of it; an
// upload answered without a file; the service's refusals keeping the text
// and files; drops in natural order; the drive's replace question; and the
// clip pictures gone after their upload; the editions' own steps.
#include "ModalAnswer.h"
#include "PostingTestKit.h"
#include "SentRequests.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/NameTexts.h"
#include "customer/AgreementDlg.h"
#include "customer/user_extra.h"
#include "demo/DemoFeedGroupRoutes.h"
#include "demo/DemoFeedRoutes.h"
#include "feed/DetailReplyInput.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItem.h"
#include "image/AttachFiles.h"
#include "image/PreViewDlg.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace treekit;

namespace {

// composer() and the request paths checked below are built from these ids. The thread row of
// replyBody also needs the demo's store to hold at least one reply under kFeed.
constexpr qint64 kTeam = 1;
constexpr qint64 kMe = DemoOrganisation::kMe;
constexpr qint64 kGroup = 700;
constexpr qint64 kFeed = 8930;
// Other names than the demo's own, so that removing them leaves its routes.
const QString kStorage = QStringLiteral("/v3/storage/{tm}");
const QString kUpload = QStringLiteral("/v3/files/{tm}");
const QString kReply = QStringLiteral("/v3/feed/reply/{f}");

// Installed as the application's header link for the whole run, so that what the composer asks of
// the main window ends up as short strings in one list, in call order. Opened windows and
// analytics events share that list, so comparing the whole of it also proves that nothing else was
// called.
class RecordingHeader : public HeaderLink
{
public:
    QStringList calls;
    // MyProfileInfo() hands out the address of this member, so a test grants or takes away a right
    // by writing here, before or after the composer exists. init() puts a default one back.
    user_extra extra;
    qint64 MyUserId() const override { return kMe; }
    const user_extra* MyProfileInfo() const override { return &extra; }
    void ShowStorageFileView(qint64 team, qint64, qint64, const QString&) override
    {
        calls << QStringLiteral("files %1").arg(team);
    }
    // Keeps the label and the "cd1" value and drops the first two arguments: label
    // "020401_Comments" with cd1 of 1 is recorded as "020401_Comments 1".
    void GAnalyticsSendEvent(const QString&, const QString&, const QString& label,
                             const QVariantMap& values) override
    {
        calls << label + QStringLiteral(" ") + values.value(QStringLiteral("cd1")).toString();
    }
    void OpenMyPageWithSso(qint64 team) override { calls << QStringLiteral("drive %1").arg(team); }
};

file_info driveFile(const QString& id) { return postingkit::driveFile(id, kMe); }

using postingkit::lastBox;

using postingkit::setInspectionSkipped;

// The body of a successful upload answer with a single file, its name the same as its id.
// uploaded("up-c") gives files: [{id: "up-c", name: "up-c"}], and the tests then look for "up-c"
// on the row or in the reply's body.
QJsonObject uploaded(const QString& id)
{
    return QJsonObject { { "files", QJsonArray { QJsonObject { { "id", id }, { "name", id } } } } };
}

} // namespace

// The test functions share one demo organisation, one folder and one recording header. The usual
// course is to script routes and limits, build a composer, queue the answers of the boxes to come,
// click Register and wait, then compare the requests the service received with the composer's
// state. Whatever a test changes outside its own composer has to be undone by cleanup() or by the
// test itself.
class TestReplyPosting : public QObject
{
    Q_OBJECT

    DemoOrganisation org_;
    // One folder for the whole run: files stay between tests, and a file made again under the same
    // name is overwritten with the new size.
    QTemporaryDir dir_;
    RecordingHeader header_;

    // A reference to the store the demo answers from, not a copy. Tests can therefore check what
    // really arrived there, and a post added through it stays for later tests unless it is
    // removed.
    DemoFeedStore& feeds() { return org_.demo->findChild<DemoFeedRoutes*>()->store(); }

    // Writes exactly size bytes, so the limit tests can hit a boundary to the byte; zero gives an
    // empty file. Returns the absolute path, the form the rows' localPath is compared with, or an
    // empty string when the file cannot be opened. The size goes through int, so it has to stay in
    // that range.
    QString makeFile(const QString& name, qint64 size)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QByteArray(int(size), 'x'));
        return QFileInfo(file.fileName()).absoluteFilePath();
    }

    // A shown composer for kFeed, owned by the caller. Text is put in after the show, and an empty
    // argument leaves the editor untouched. The edge limits are whatever SetEdgeConfig set last,
    // and several tests change them after this call.
    std::unique_ptr<DetailReplyInput> composer(const QString& text = QString())
    {
        auto c = std::make_unique<DetailReplyInput>();
        c->SetTeamIndex(kTeam);
        c->SetFeedGroup(kGroup, QStringLiteral("Desktop client"));
        c->SetFeedId(kFeed);
        c->show();
        if (!text.isEmpty())
            c->Editor()->setPlainText(text);
        return c;
    }

    void setPlan(qint64 capacity, qint64 perFile) { postingkit::setPlan(kTeam, capacity, perFile); }

    // Scripts the service's answer to the storage query. init() registers 0 for each test and some
    // tests register again with their own figure, so the later registration has to win.
    void useStorage(qint64 used)
    {
        org_.service->route("GET", kStorage, TestReply::json(QJsonObject { { "usesize", used } }));
    }

    // Looks at the requests logged since the last startCounting(), so a test that counts a second
    // round has to call that again first.
    QList<TestRequest> matching(const QByteArray& method, const QString& pattern) const
    {
        return testkit::requestsMatching(*org_.service, method, pattern);
    }
    // The pattern is closed at the end and is matched against the path alone; the parent of a
    // threaded reply travels in the query and does not get in its way.
    QList<TestRequest> replies() const { return matching("POST", QStringLiteral("^/v3/feed/reply/\\d+$")); }
    QList<TestRequest> uploads() const { return matching("POST", QStringLiteral("^/v3/files/")); }
    QList<TestRequest> storageQueries() const { return matching("GET", QStringLiteral("^/v3/storage/\\d+$")); }
    QJsonObject lastReply() const { return testkit::lastJsonBody(replies()); }

    // Clicks Register and runs until the service has nothing left to do; false means it did not
    // come to rest. Boxes expected on the way need their answer queued with AnswerNext before this
    // call, because the box opens while this function is still running.
    bool registerReply(DetailReplyInput* c)
    {
        QTest::mouseClick(c->RegistButton(), Qt::LeftButton);
        return testkit::settle(*org_.service);
    }

    // True when the editor and both buttons are enabled together. Its negation is weaker than it
    // looks: one disabled control is enough to make it false.
    static bool controlsOn(DetailReplyInput* c)
    {
        return c->Editor()->isEnabled() && c->RegistButton()->isEnabled() && c->FileButton()->isEnabled();
    }

    // Sends the enter and the drop straight to the composer, as a drag from a file manager would
    // arrive. Both events point to the same mime data on the stack, which works because sendEvent
    // returns after the handling is done; posting the events would leave them with a dangling
    // pointer.
    static void drop(DetailReplyInput* c, const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(c, &dropped);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY(dir_.isValid());
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        HeaderLink::Install(&header_, {});
    }

    // header_ is a member of this object, so the link is taken out before the object goes and
    // nothing can call into it afterwards.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    // Runs before each data row. The plan of 1000000 bytes with nothing used lets ordinary files
    // through: chainOrder's three files of 300000 come to 900000 and fit, while progressCapped's
    // 2000000 needs a larger plan. Counting starts last, so requests made by the setup are not
    // taken for the composer's.
    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        SetEdgeConfig(edge_config_info());
        setPlan(1000000, 1000000);
        useStorage(0);
        header_.calls.clear();
        header_.extra = user_extra();
        QVERIFY(testkit::startCounting(*org_.service));
    }

    // Runs after each data row, also when the row failed half way. It therefore holds the resets
    // of process-wide state such as the edition, the file picker and the shell recorder, which a
    // failed check in the test body would have skipped.
    void cleanup()
    {
        AppConfig::instance()->customType = 0;
        SetAttachFilePicker(nullptr);
        platform::SetShellRecorder({});
        UserConfig::instance()->SetDovraPathTarget(QString());
        // An answer still queued means that a box the test expected never opened. This check makes
        // that a failure even where the test does not look at the box.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        // The pattern strings must be the same ones the routes were registered with. Removing them
        // uncovers the demo's own routes for the next test.
        org_.service->removeRoute("GET", kStorage);
        org_.service->removeRoute("POST", kUpload);
        org_.service->removeRoute("POST", kReply);
        testkit::deliverPostedEvents();
    }

    // What the service receives; the composer empties itself and tells the
    // view the new reply.
    void replyBody_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("localFiles");
        QTest::addColumn<bool>("drive");
        // 0 is a reply outside a thread. -1 is a mark only: the real parent id is known once the
        // demo's store is there, and the test replaces the mark before comparing.
        QTest::addColumn<qint64>("parent");
        QTest::addColumn<QString>("content");
        QTest::newRow("text") << "Hello" << 0 << false << qint64(0) << "Hello";
        // A reply with files and no text is not sent with empty content; the composer puts this
        // fixed text in its place.
        QTest::newRow("one file, no text") << "" << 1 << false << qint64(0) << "[File attached]";
        QTest::newRow("drive and two files") << "Files" << 2 << true << qint64(0) << "Files";
        QTest::newRow("in a thread") << "Answer" << 0 << false << qint64(-1) << "Answer";
    }
    void replyBody()
    {
        QFETCH(QString, text);
        QFETCH(int, localFiles);
        QFETCH(bool, drive);
        QFETCH(qint64, parent);
        QFETCH(QString, content);
        auto c = composer(text);
        if (parent < 0) {
            // A thread of the demo post: its first reply's id is the parent.
            const QVector<DemoFeedReply> thread = feeds().repliesOf(kFeed);
            QVERIFY(!thread.isEmpty());
            reply_info answered;
            answered.reply = thread.first().index;
            answered.parent = thread.first().parent;
            answered.user = kMe;
            c->SetReplyTarget(answered);
            // Set a second time after SetReplyTarget, so that the expected content holds whatever
            // choosing a target does to the editor.
            c->Editor()->setPlainText(text);
            parent = answered.parent;
        }
        // The largest row lists three files, one from the drive and two local ones, so the limit
        // has to be at least 3 for AddFiles to accept them.
        SetEdgeConfig([] {
            edge_config_info e;
            e.reply_file_max_count = 3;
            return e;
        }());
        // The drive file has to come first. OnCloudAttach replaces the list and asks when it
        // already has rows, so after AddFiles it would open a box with no answer queued. It also
        // makes the drive file row 0, which the order of ids below relies on.
        if (drive)
            c->OnCloudAttach({ driveFile(QStringLiteral("drive-1")) });
        QStringList paths;
        for (int i = 0; i < localFiles; ++i)
            paths << makeFile(QStringLiteral("body%1.txt").arg(i), 30 + i);
        // For the rows without local files this is an empty list, which has to add nothing and
        // show no box.
        c->AddFiles(paths);
        QCOMPARE(c->FileList()->count(), localFiles + (drive ? 1 : 0));
        QSignalSpy added(c.get(), &DetailReplyInput::sig_AddedReply);
        QVERIFY(registerReply(c.get()));
        QCOMPARE(replies().size(), 1);
        QCOMPARE(replies().first().path, QStringLiteral("/v3/feed/reply/%1").arg(kFeed));
        // The query item must be absent outside a thread, not sent as 0.
        QCOMPARE(replies().first().query.hasQueryItem("parent"), parent != 0);
        if (parent)
            QCOMPARE(replies().first().query.queryItemValue("parent"), QString::number(parent));
        const QJsonObject body = lastReply();
        QCOMPARE(body.value("content").toString(), content);
        QCOMPARE(uploads().size(), localFiles);
        QStringList ids;
        // Several files are sent as an array "ids", a single one as a plain string "id". Both
        // forms are brought into one list here: a drive file and two uploads give three ids, a
        // text reply gives none.
        if (body.contains("ids")) {
            for (const QJsonValue& v : body.value("ids").toArray())
                ids << v.toString();
        } else if (!body.value("id").toString().isEmpty()) {
            ids << body.value("id").toString();
        }
        QCOMPARE(ids.size(), localFiles + (drive ? 1 : 0));
        // Ids follow the order of the list, so the drive file attached first leads, although its
        // id was known before any upload started.
        if (drive)
            QCOMPARE(ids.first(), QStringLiteral("drive-1"));
        // One signal for one reply, carrying the new reply's id and true. The id is then used to
        // look the reply up in the demo's store, which proves that it is the service's id and that
        // the content arrived unchanged.
        QCOMPARE(added.size(), 1);
        QVERIFY(added.first().at(0).toULongLong() > 0);
        QCOMPARE(added.first().at(1).toBool(), true);
        QVERIFY(c->Editor()->toPlainText().isEmpty());
        QCOMPARE(c->FileList()->count(), 0);
        QVERIFY(!c->FileList()->isVisible());
        QVERIFY(controlsOn(c.get()));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(header_.calls.contains(QStringLiteral("020401_Comments 1")));
        DemoFeedReply stored;
        QVERIFY(feeds().reply(qint64(added.first().at(0).toULongLong()), &stored));
        QCOMPARE(stored.content, content);
    }

    // Blanks and no file: the message and the empty hand-over, nothing sent.
    void blankRefused()
    {
        auto c = composer(QStringLiteral("   "));
        QSignalSpy complete(c.get(), &DetailReplyInput::sig_FileUploadComplete);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(registerReply(c.get()));
        QCOMPARE(lastBox(), DetailReplyInput::tr("Please enter a comment."));
        // The hand-over signal comes once even though nothing was uploaded, so a listener waiting
        // for the end of the registering is released in this case too.
        QCOMPARE(complete.size(), 1);
        // No storage query either: the check for blank text comes before the plan is consulted.
        QCOMPARE(storageQueries().size(), 0);
        QCOMPARE(replies().size(), 0);
        QVERIFY(controlsOn(c.get()));
    }

    // The limits on adding files: the limit passes, one more is refused and
    // nothing of the batch is added.
    void addLimits_data()
    {
        // -1 switches a limit off, so each row below tests one limit alone. Rows already listed
        // count toward the number of files: one listed and two new make 3 and pass a limit of 3,
        // two listed and two new make 4 and are refused.
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<qint64>("maxSize");
        QTest::addColumn<qint64>("maxTotal");
        QTest::addColumn<int>("listed");
        QTest::addColumn<QList<qint64>>("sizes");
        QTest::addColumn<QString>("message"); // empty: added
        const QList<qint64> one { 10 };
        QTest::newRow("count absent: 1 with one listed")
            << 1 << qint64(-1) << qint64(-1) << 1 << one << "Files per comment: at most 1.";
        QTest::newRow("three of three") << 3 << qint64(-1) << qint64(-1) << 1 << QList<qint64> { 10, 10 } << "";
        QTest::newRow("four of three") << 3 << qint64(-1) << qint64(-1) << 2 << QList<qint64> { 10, 10 }
                                       << "Files per comment: at most 3.";
        QTest::newRow("no count limit") << -1 << qint64(-1) << qint64(-1) << 3 << QList<qint64> { 10, 10 } << "";
        QTest::newRow("file at the limit") << -1 << qint64(100) << qint64(-1) << 0 << QList<qint64> { 100 } << "";
        QTest::newRow("one byte over")
            << -1 << qint64(100) << qint64(-1) << 0 << QList<qint64> { 101 }
            << QStringLiteral("Each file can be at most %1.").arg(FileSizeText(100));
        // An empty file is no error of its own; 0 bytes stay below the limit of 1 byte.
        QTest::newRow("empty file passes") << -1 << qint64(1) << qint64(-1) << 0 << QList<qint64> { 0 } << "";
        // 50 + 50 is exactly the 100 allowed and passes. The next row's 50 + 51 makes 101 and is
        // refused, although no file in it is too large by itself.
        QTest::newRow("total at the limit") << -1 << qint64(-1) << qint64(100) << 1 << QList<qint64> { 50, 50 } << "";
        QTest::newRow("total one byte over")
            << -1 << qint64(-1) << qint64(100) << 1 << QList<qint64> { 50, 51 }
            << QStringLiteral("The files attached at one time can total at most %1.").arg(FileSizeText(100));
    }
    void addLimits()
    {
        QFETCH(int, maxCount);
        QFETCH(qint64, maxSize);
        QFETCH(qint64, maxTotal);
        QFETCH(int, listed);
        QFETCH(QList<qint64>, sizes);
        QFETCH(QString, message);
        auto c = composer();
        QVector<file_info> kept;
        for (int i = 0; i < listed; ++i)
            kept << driveFile(QStringLiteral("kept%1").arg(i));
        c->OnCloudAttach(kept);
        QCOMPARE(c->FileList()->count(), listed);
        // The limits are set after the kept files are attached, so they bear on AddFiles alone and
        // cannot interfere with preparing the list.
        edge_config_info edge;
        edge.reply_file_max_count = maxCount;
        edge.file_max_size = maxSize;
        edge.file_max_total_size = maxTotal;
        SetEdgeConfig(edge);
        QStringList paths;
        for (int i = 0; i < sizes.size(); ++i)
            paths << makeFile(QStringLiteral("limit%1.bin").arg(i), sizes.at(i));
        // Queued only for the rows that expect a box; for the others the answer would be left over
        // and fail the check in cleanup().
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        c->AddFiles(paths);
        // lastBox() gives an empty string when no box was shown, so this one comparison also
        // covers the rows that pass.
        QCOMPARE(lastBox(), message);
        QCOMPARE(c->FileList()->count(), listed + (message.isEmpty() ? sizes.size() : 0));
    }

    // A folder or a file listed already stops the adding there; earlier
    // files stay.
    void addRefusals_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::newRow("folder") << true;
        QTest::newRow("same file") << false;
    }
    void addRefusals()
    {
        QFETCH(bool, folder);
        auto c = composer();
        // In the "same file" row second stays equal to first, so the batch itself holds the
        // duplicate and nothing needs to be listed beforehand.
        const QString first = makeFile(QStringLiteral("first.txt"), 5);
        QString second = first;
        if (folder) {
            QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("sub")));
            second = dir_.filePath(QStringLiteral("sub"));
        }
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Three paths, the bad one in the middle: the first is added, the second opens the box and
        // third.txt is never reached, which leaves one row. This differs from the limits above,
        // where the whole batch is turned down.
        c->AddFiles({ first, second, makeFile(QStringLiteral("third.txt"), 5) });
        QCOMPARE(lastBox(), folder ? DetailReplyInput::tr("Folders can not be added.")
                                   : DetailReplyInput::tr("The same file already exists."));
        QCOMPARE(c->FileList()->count(), 1);
        QCOMPARE(c->FileList()->Row(0)->fileInfo.localPath, first);
        QCOMPARE(c->FileList()->Row(0)->fileInfo.owner, kMe);
        QCOMPARE(c->FileList()->Row(0)->fileInfo.feed, kFeed);
        // An empty id marks a row that still has to be uploaded. The upload's answer fills it in,
        // and a later register skips rows that have one.
        QVERIFY(c->FileList()->Row(0)->fileInfo.id.isEmpty());
    }

    // The plan: consulted only for files to upload; a team without a plan
    // record is left to the service.
    void planLimits_data()
    {
        // The sizes to upload are added to the space in use and compared with the plan: 400 + 600
        // = 1000 fits a plan of 1000, 400 + 601 = 1001 does not. The limit per file is a second
        // check, where 500 of 500 passes and 501 is refused.
        QTest::addColumn<qint64>("disk");
        QTest::addColumn<qint64>("perFile");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("size"); // 0: only a drive file
        QTest::addColumn<QString>("message"); // empty: posted
        const QString capacity = QStringLiteral("The file could not be uploaded: My Drive is full.\n"
                                                "Please free up some space and upload the file again.\n"
                                                "Do you want to open My Drive?");
        QTest::newRow("fills the drive") << qint64(1000) << qint64(1000) << qint64(400) << qint64(600) << "";
        QTest::newRow("one byte too many") << qint64(1000) << qint64(1000) << qint64(400) << qint64(601) << capacity;
        QTest::newRow("used above the plan") << qint64(1000) << qint64(1000) << qint64(1001) << qint64(1) << capacity;
        // The drive is over its plan, 1001 of 1000, but a file that is already in the drive takes
        // no new space, so the reply goes out.
        QTest::newRow("above the plan, drive file only")
            << qint64(1000) << qint64(1000) << qint64(1001) << qint64(0) << "";
        QTest::newRow("file limit passes") << qint64(10000) << qint64(500) << qint64(0) << qint64(500) << "";
        QTest::newRow("file limit one over")
            << qint64(10000) << qint64(500) << qint64(0) << qint64(501)
            << QStringLiteral("Each file can be at most %1.").arg(FileSizeText(500));
        // Both plan figures are 0. Read as real limits they would refuse any file, so they have to
        // be taken as no limits known and the upload has to be tried.
        QTest::newRow("no plan record") << qint64(0) << qint64(0) << qint64(5000) << qint64(700) << "";
    }
    void planLimits()
    {
        QFETCH(qint64, disk);
        QFETCH(qint64, perFile);
        QFETCH(qint64, used);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        setPlan(disk, perFile);
        useStorage(used);
        auto c = composer(QStringLiteral("Plan"));
        if (size > 0)
            c->AddFiles({ makeFile(QStringLiteral("plan.bin"), size) });
        else
            c->OnCloudAttach({ driveFile(QStringLiteral("drive-9")) });
        // No declines the offer to open the drive in the capacity message, so the test stays with
        // the composer.
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::No);
        QVERIFY(registerReply(c.get()));
        QCOMPARE(lastBox(), message);
        QCOMPARE(replies().size(), message.isEmpty() ? 1 : 0);
        // The row with size 0 posts its reply without an upload, since its only file comes from
        // the drive.
        QCOMPARE(uploads().size(), message.isEmpty() && size > 0 ? 1 : 0);
        QVERIFY(controlsOn(c.get()));
        if (!message.isEmpty())
            QCOMPARE(c->FileList()->count(), 1);
    }

    // Three files go up one after another in list order; a row's progress
    // stays below 100 until its upload's answer.
    void chainOrder()
    {
        SetEdgeConfig([] {
            edge_config_info e;
            e.reply_file_max_count = 3;
            return e;
        }());
        auto c = composer(QStringLiteral("Order"));
        // Neither ascending nor descending by name, so a chain that sorted its files would show in
        // the order of the requests.
        const QStringList names { "c-first.bin", "a-second.bin", "b-third.bin" };
        QStringList paths;
        for (const QString& n : names)
            paths << makeFile(n, 300000);
        c->AddFiles(paths);
        QCOMPARE(c->FileList()->count(), 3);
        // The progress is sampled from a timer while the event loop runs below. The set remembers
        // which rows were once seen under 100; the pointers in it are compared and never followed,
        // so it does not matter that the rows go away when the composer empties itself.
        bool overshoot = false;
        QSet<const FeedFileListItem*> started;
        QTimer poll;
        poll.setInterval(1);
        connect(&poll, &QTimer::timeout, this, [&] {
            for (int i = 0; i < c->FileList()->count(); ++i) {
                // A row waits at 100 before its upload starts; once started,
                // 100 comes only with its file id.
                const FeedFileListItem* row = c->FileList()->Row(i);
                if (row->uploadProgress < 100)
                    started.insert(row);
                else if (started.contains(row) && row->fileInfo.id.isEmpty())
                    overshoot = true;
            }
        });
        poll.start();
        QTest::mouseClick(c->RegistButton(), Qt::LeftButton);
        // Checked before any event is processed: the controls have to be off by the time the click
        // returns, or a second click could slip in.
        QVERIFY(!controlsOn(c.get()));
        QVERIFY(testkit::settle(*org_.service));
        QTRY_VERIFY(!c->IsRegistering());
        poll.stop();
        QVERIFY(!overshoot);
        const QList<TestRequest> sent = uploads();
        QCOMPARE(sent.size(), 3);
        // The upload's body carries the file's name, so finding names.at(i) in request i proves
        // the order in which the files went up.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(sent.at(i).body.contains(names.at(i).toUtf8()), qPrintable(names.at(i)));
        QCOMPARE(replies().size(), 1);
        QCOMPARE(lastReply().value("ids").toArray().size(), 3);
    }

    // The progress reported while a file goes up: sent x 100 / total, at
    // most 99; 100 only with the answer.
    void progressCapped()
    {
        // Holds the upload's answer until the test lets it go. The two answers carry different
        // ids: the last check wants "up-c", the one released by wake(), and would fail had "late"
        // come in its place.
        org_.service->route("POST", kUpload, [](const TestRequest&) {
            return TestReply::held(QStringLiteral("capped"), 30000, TestReply::json(uploaded("late")),
                                   [] { return TestReply::json(uploaded("up-c")); }, [] { return false; });
        });
        // The file of 2000000 bytes is larger than the plan init() sets and would be refused
        // before any upload.
        setPlan(100000000, 100000000);
        auto c = composer(QStringLiteral("Progress"));
        c->AddFiles({ makeFile(QStringLiteral("big.bin"), 2000000) });
        QTest::mouseClick(c->RegistButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(org_.service->heldCount(QStringLiteral("capped")) == 1, 10000);
        testkit::deliverPostedEvents();
        // The row belongs to the list and goes when the composer empties itself, so this pointer
        // is not used after the answer is let through.
        const FeedFileListItem* row = c->FileList()->Row(0);
        // The whole body is out, the answer not in.
        QVERIFY2(row->uploadProgress <= 99, qPrintable(QString::number(row->uploadProgress)));
        QVERIFY(row->fileInfo.id.isEmpty());
        QVERIFY(org_.service->wake(QStringLiteral("capped")));
        QVERIFY(testkit::settle(*org_.service));
        QTRY_VERIFY(!c->IsRegistering());
        QCOMPARE(c->FileList()->count(), 0);
        QCOMPARE(lastReply().value("id").toString(), QStringLiteral("up-c"));
    }

    // The cancel question pauses the chain: an upload that ends while it is
    // open starts no next one. No resumes it; Yes cancels, keeps the rows,
    // and the next register uploads only what is left.
    void cancelPausesChain_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    void cancelPausesChain()
    {
        QFETCH(int, answer);
        SetEdgeConfig([] {
            edge_config_info e;
            e.reply_file_max_count = 3;
            return e;
        }());
        int n = 0;
        // Each upload gets the next id, "held-1" and then "held-2". The id is copied into the
        // callback, because n may have moved on by the time the answer is released.
        org_.service->route("POST", kUpload, [&n](const TestRequest&) {
            const QString id = QStringLiteral("held-%1").arg(++n);
            return TestReply::held(QStringLiteral("pause"), 30000, TestReply::json(uploaded(id)),
                                   [id] { return TestReply::json(uploaded(id)); }, [] { return false; });
        });
        auto c = composer(QStringLiteral("Pause"));
        c->AddFiles({ makeFile(QStringLiteral("p1.bin"), 10), makeFile(QStringLiteral("p2.bin"), 10) });
        QTest::mouseClick(c->RegistButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(org_.service->heldCount(QStringLiteral("pause")) == 1, 10000);
        bool paused = false;
        bool done = false;
        QTimer poll;
        poll.setInterval(10);
        // The cancel question is modal, so the emit below does not return while it is open. This
        // timer, running in the question's own event loop, has to do the work meanwhile: release
        // the upload, wait for its result and then answer.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
            if (!box || done)
                return;
            // The first tick with the box open releases the first upload. Had the chain not
            // paused, a second upload would be held later and be released here as well; uploads()
            // would then count 2 and paused would come out false.
            if (org_.service->heldCount(QStringLiteral("pause")) == 1) {
                org_.service->wake(QStringLiteral("pause"));
                return;
            }
            // The first upload's answer is in: its row has its id, and no
            // second upload went out behind the question.
            if (c->FileList()->Row(0)->fileInfo.id.isEmpty() || Zentroapi::RequestsInFlight() != 0)
                return;
            paused = uploads().size() == 1 && org_.service->heldCount(QStringLiteral("pause")) == 0;
            done = true;
            // Closes the question, which lets the emit below return. done keeps later ticks from
            // doing this again.
            box->Button(answer)->click();
        });
        poll.start();
        // Stands in for the cancel on the first row and returns only after the question has been
        // answered.
        emit c->FileList()->sig_ItemUploadCancel(c->FileList()->model()->index(0, 0));
        poll.stop();
        QVERIFY(done);
        QVERIFY(paused);
        QCOMPARE(lastBox(), DetailReplyInput::tr("Do you want to cancel your comment?"));
        QCOMPARE(c->FileList()->Row(0)->fileInfo.id, QStringLiteral("held-1"));
        // The first file's answer came in while the question was open and started nothing. After
        // No, the composer has to start the second upload by itself, and it is held like the
        // first.
        if (answer == QMessageBox::No) {
            // The chain goes on with the second file.
            QTRY_VERIFY_WITH_TIMEOUT(org_.service->heldCount(QStringLiteral("pause")) == 1, 10000);
            QVERIFY(org_.service->wake(QStringLiteral("pause")));
            QVERIFY(testkit::settle(*org_.service));
            QTRY_VERIFY(!c->IsRegistering());
            QCOMPARE(uploads().size(), 2);
            QCOMPARE(replies().size(), 1);
            return;
        }
        // Yes: nothing more, the rows stay, the controls are back.
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(replies().size(), 0);
        QCOMPARE(c->FileList()->count(), 2);
        QVERIFY(controlsOn(c.get()));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        // The next register uploads only the second file.
        org_.service->removeRoute("POST", kUpload);
        // Starts the count again, so the single upload expected below is the one of the second
        // attempt.
        QVERIFY(testkit::startCounting(*org_.service));
        QVERIFY(registerReply(c.get()));
        // The first row kept "held-1" from the cancelled attempt and is not sent again. Only
        // p2.bin goes up, and the reply still names both files, with "held-1" first.
        QCOMPARE(uploads().size(), 1);
        QVERIFY(uploads().first().body.contains("p2.bin"));
        QCOMPARE(replies().size(), 1);
        QCOMPARE(lastReply().value("ids").toArray().first().toString(), QStringLiteral("held-1"));
    }

    // A show in the middle of a chain keeps the controls off, so the reply
    // cannot go twice.
    void showMidChain()
    {
        org_.service->route("POST", kUpload, [](const TestRequest&) {
            return TestReply::held(QStringLiteral("show"), 30000, TestReply::json(uploaded("up-s")),
                                   [] { return TestReply::json(uploaded("up-s")); }, [] { return false; });
        });
        auto c = composer(QStringLiteral("Once"));
        c->AddFiles({ makeFile(QStringLiteral("once.bin"), 10) });
        QTest::mouseClick(c->RegistButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(org_.service->heldCount(QStringLiteral("show")) == 1, 10000);
        c->hide();
        c->show();
        QVERIFY(!controlsOn(c.get()));
        // Called directly because a disabled button would swallow a click. The slot itself has to
        // refuse while a registering is under way; otherwise the counts of one upload and one
        // reply below would not hold.
        c->OnRegistButtonClicked();
        QVERIFY(org_.service->wake(QStringLiteral("show")));
        QVERIFY(testkit::settle(*org_.service));
        QTRY_VERIFY(!c->IsRegistering());
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(replies().size(), 1);
    }

    // A reset in the middle of a chain drops it: the held upload's late
    // answer reaches nobody and the composer is usable at once.
    void resetMidChain()
    {
        org_.service->route("POST", kUpload, [](const TestRequest&) {
            return TestReply::held(QStringLiteral("reset"), 30000, TestReply::json(uploaded("up-r")),
                                   [] { return TestReply::json(uploaded("up-r")); }, [] { return false; });
        });
        auto c = composer(QStringLiteral("Dropped"));
        c->AddFiles({ makeFile(QStringLiteral("reset.bin"), 10) });
        QTest::mouseClick(c->RegistButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(org_.service->heldCount(QStringLiteral("reset")) == 1, 10000);
        // Unlike the cancel, this asks nothing. The registering is over and the controls are back
        // when the call returns, while the service still holds the upload.
        c->ResetComposer();
        QVERIFY(!c->IsRegistering());
        QVERIFY(controlsOn(c.get()));
        QVERIFY(org_.service->wake(QStringLiteral("reset")));
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(replies().size(), 0);
        // The dropped upload must not be reported as a failed one either.
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    // Upload refusals and an answer without a file: a message and the
    // controls back, never a composer disabled for good.
    void uploadFailures_data()
    {
        // Status 200 with an empty "files" array counts as a failure and gets the same message as
        // a 500. Only 413 has a text of its own, about the storage space.
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("no file") << QJsonObject { { "files", QJsonArray() } } << 200
                                 << "The file could not be uploaded. Please try again.";
        QTest::newRow("413") << QJsonObject { { "error", "size_limit_exceeded" } } << 413
                             << "There is not enough storage space to upload the file.";
        QTest::newRow("500") << QJsonObject { { "error", "x" } } << 500
                             << "The file could not be uploaded. Please try again.";
    }
    void uploadFailures()
    {
        QFETCH(QJsonObject, answer);
        QFETCH(int, status);
        QFETCH(QString, message);
        org_.service->route("POST", kUpload, TestReply::json(answer, status));
        auto c = composer(QStringLiteral("Odd"));
        c->AddFiles({ makeFile(QStringLiteral("odd.bin"), 20) });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(registerReply(c.get()));
        QCOMPARE(lastBox(), message);
        QVERIFY(controlsOn(c.get()));
        QVERIFY(!c->IsRegistering());
        QCOMPARE(replies().size(), 0);
        // The row stays in the list, so the user can try again without picking the file anew.
        QCOMPARE(c->FileList()->count(), 1);
    }

    // The service's refusals of the reply: the message; text and files stay.
    void replyRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << "You do not have permission to comment in this group.";
        QTest::newRow("413") << 413 << "The text is too long to send.";
        QTest::newRow("406") << 406 << "The original file has expired and cannot be loaded.";
        QTest::newRow("500") << 500 << "The comment could not be posted. Please try again.";
    }
    void replyRefused()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        org_.service->route("POST", kReply, TestReply::json(QJsonObject { { "status", status } }, status));
        auto c = composer(QStringLiteral("Keep me"));
        // A drive file needs no upload, so the reply is the request that meets the scripted
        // refusal and the list still has a row that could get lost.
        c->OnCloudAttach({ driveFile(QStringLiteral("drive-k")) });
        QSignalSpy added(c.get(), &DetailReplyInput::sig_AddedReply);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(registerReply(c.get()));
        QCOMPARE(lastBox(), message);
        QCOMPARE(c->Editor()->toPlainText(), QStringLiteral("Keep me"));
        QCOMPARE(c->FileList()->count(), 1);
        QVERIFY(controlsOn(c.get()));
        QCOMPARE(added.size(), 0);
    }

    // Dropped files come in the file manager's order; remote addresses and
    // links are left out.
    void dropsInNaturalOrder()
    {
        SetEdgeConfig([] {
            edge_config_info e;
            e.reply_file_max_count = 3;
            return e;
        }());
        auto c = composer();
        // Dropped with 10 before 2. Comparing the names character by character without regard to
        // case would keep file10 first, because '1' sorts before '2'; comparing the digits as
        // numbers puts File2 first.
        const QString ten = makeFile(QStringLiteral("file10.txt"), 3);
        const QString two = makeFile(QStringLiteral("File2.txt"), 3);
        const QString link = dir_.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(two, link));
        drop(c.get(), { QUrl::fromLocalFile(ten), QUrl(QStringLiteral("https://zentro.example/x.txt")),
                        QUrl::fromLocalFile(link), QUrl::fromLocalFile(two) });
        QCOMPARE(c->FileList()->count(), 2);
        QCOMPARE(c->FileList()->Row(0)->fileInfo.name, QStringLiteral("File2.txt"));
        QCOMPARE(c->FileList()->Row(1)->fileInfo.name, QStringLiteral("file10.txt"));
        // The address and the link are passed over in silence; only a folder is worth a message.
        QVERIFY(MsgBox::ShownBoxes().isEmpty());

        // A folder is refused in its place: the files before it stay.
        c->ResetComposer();
        c->SetFeedId(kFeed);
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("zz-folder")));
        const QString one = makeFile(QStringLiteral("drop1.txt"), 3);
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The folder is dropped first, but drop1.txt sorts before zz-folder. The file is therefore
        // added before the folder stops the batch, which shows that the sorting comes before the
        // adding.
        drop(c.get(), { QUrl::fromLocalFile(dir_.filePath(QStringLiteral("zz-folder"))), QUrl::fromLocalFile(one) });
        QCOMPARE(lastBox(), DetailReplyInput::tr("Folders can not be added."));
        QCOMPARE(c->FileList()->count(), 1);
        QCOMPARE(c->FileList()->Row(0)->fileInfo.name, QStringLiteral("drop1.txt"));
    }

    // The drive's files replace the list, after the question when it has
    // rows; they are posted by id and never uploaded.
    void driveReplaces()
    {
        auto c = composer(QStringLiteral("Drive"));
        c->AddFiles({ makeFile(QStringLiteral("local.txt"), 3) });
        // No has to leave the list as it is; the same files are then offered again and accepted
        // with Yes.
        MsgBox::AnswerNext(QMessageBox::No);
        c->OnCloudAttach({ driveFile(QStringLiteral("drive-a")) });
        QCOMPARE(lastBox(), DetailReplyInput::tr("Replace the file?"));
        QCOMPARE(c->FileList()->Row(0)->fileInfo.name, QStringLiteral("local.txt"));
        MsgBox::AnswerNext(QMessageBox::Yes);
        c->OnCloudAttach({ driveFile(QStringLiteral("drive-a")) });
        QCOMPARE(c->FileList()->count(), 1);
        QCOMPARE(c->FileList()->Row(0)->fileInfo.id, QStringLiteral("drive-a"));
        QVERIFY(registerReply(c.get()));
        QCOMPARE(uploads().size(), 0);
        QCOMPARE(lastReply().value("id").toString(), QStringLiteral("drive-a"));
    }

    // A captured picture goes through the preview into the private clip
    // folder; it is gone after its upload, or when the composer is reset.
    void clipFilesRemoved()
    {
        QPixmap picture(60, 40);
        picture.fill(Qt::blue);
        auto c = composer(QStringLiteral("Look"));
        c->OnCaptureImage(picture);
        QVERIFY(c->Preview());
        QCOMPARE(c->Preview()->windowTitle(),
                 QStringLiteral("Attach pictures (Desktop client [%1])")
                     .arg(TeamPool::instance()->GetTeamName(quint64(kTeam))));
        QTest::mouseClick(c->Preview()->SendButton(), Qt::LeftButton);
        // The clip file may appear only after the click has returned, hence the waiting
        // comparison.
        QTRY_COMPARE(c->ClipFiles().size(), 1);
        const QString clip = c->ClipFiles().first();
        QVERIFY(QFile::exists(clip));
        QVERIFY(clip.endsWith(QLatin1String(".png")));
        // This first picture is removed by the normal way, its upload. The second one below is
        // never uploaded and has to be removed by the reset.
        QVERIFY(registerReply(c.get()));
        QCOMPARE(uploads().size(), 1);
        QVERIFY(!QFile::exists(clip));
        QVERIFY(c->ClipFiles().isEmpty());

        c->OnCaptureImage(picture);
        QTest::mouseClick(c->Preview()->SendButton(), Qt::LeftButton);
        QTRY_COMPARE(c->ClipFiles().size(), 1);
        const QString second = c->ClipFiles().first();
        c->ResetComposer();
        QVERIFY(!QFile::exists(second));
    }

    // A group whose replies only its managers write: the demo refuses the
    // others with 403; the text stays for another try.
    void demoRefusesManagersOnlyReplies()
    {
        constexpr qint64 managersGroup = 714; // the demo user is a member, 1004 its manager
        DemoFeedGroupStore* groups = org_.demo->findChild<DemoFeedGroupRoutes*>()->store();
        const qint64 post = feeds().addPost(managersGroup, 1004, 1, QStringLiteral("Tell us"), false, {}, {}, {});
        QVERIFY(post != 0);
        // 2 leaves replying to the group's managers; 1 is put back below. The post is written by
        // the manager 1004, so the demo user is neither its author nor allowed to answer.
        QCOMPARE(groups->setBase(managersGroup, 1004, QJsonObject { { "replywrite", 2 } }), DemoFeedGroupStore::Ok);
        auto c = std::make_unique<DetailReplyInput>();
        c->SetTeamIndex(kTeam);
        c->SetFeedGroup(managersGroup, QStringLiteral("Customer voice"));
        c->SetFeedId(post);
        c->show();
        c->Editor()->setPlainText(QStringLiteral("Me too"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        // The result is kept and checked after the group and the post are restored. A failing
        // QVERIFY returns from the function at once and would leave the shared demo changed for
        // the tests that follow.
        const bool settled = registerReply(c.get());
        groups->setBase(managersGroup, 1004, QJsonObject { { "replywrite", 1 } });
        feeds().removePost(post, 1004);
        QVERIFY(settled);
        QCOMPARE(replies().size(), 1);
        QCOMPARE(lastBox(), DetailReplyInput::tr("You do not have permission to comment in this group."));
        QVERIFY(controlsOn(c.get()));
        QCOMPARE(c->Editor()->toPlainText(), QStringLiteral("Me too"));
    }

    // ---- the editions' own steps

    // The Tarvo edition asks for its usage agreement before the file dialog,
    // each time; refused, no dialog opens.
    // A limit of one reply file asks the dialog for one file; any other
    // limit for several.
    void fileDialogMode_data()
    {
        QTest::addColumn<int>("maxCount");
        QTest::addColumn<bool>("oneFile");
        QTest::newRow("one") << 1 << true;
        QTest::newRow("three") << 3 << false;
        QTest::newRow("no limit") << -1 << false;
        // 0 is not treated as one file: the dialog still allows several.
        QTest::newRow("zero") << 0 << false;
    }
    void fileDialogMode()
    {
        QFETCH(int, maxCount);
        QFETCH(bool, oneFile);
        edge_config_info edge;
        edge.reply_file_max_count = maxCount;
        SetEdgeConfig(edge);
        int asked = 0;
        // Starts as the opposite of the expected value, so the comparison can pass only if the
        // picker was called and set it.
        bool single = !oneFile;
        SetAttachFilePicker([&asked, &single](QWidget*, bool one) {
            ++asked;
            single = one;
            // An empty list is what a cancelled dialog gives, so nothing is added.
            return QStringList();
        });
        auto c = composer();
        QTest::mouseClick(c->FileButton(), Qt::LeftButton);
        QCOMPARE(asked, 1);
        QCOMPARE(single, oneFile);
    }

    // With the agreement refused no dialog may open and the list stays empty; accepted, one dialog
    // opens and its file is listed.
    void tarvoAgreementFirst_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("refused") << false;
        QTest::newRow("accepted") << true;
    }
    void tarvoAgreementFirst()
    {
        QFETCH(bool, accepted);
        const QString picked = makeFile(QStringLiteral("agreed%1.txt").arg(int(accepted)), 5);
        auto c = composer();
        // Set after the composer was built, so the file button has to look at the edition when it
        // is clicked and not just once at construction.
        AppConfig::instance()->customType = 3;
        QCOMPARE(postingkit::fileDialogsAfterAgreement(c->FileButton(), accepted, picked), accepted ? 1 : 0);
        QCOMPARE(c->FileList()->count(), accepted ? 1 : 0);
    }

    // The Tarvo edition's drive button opens the user's own folder, when the
    // profile grants it; the drive picker never opens.
    void tarvoDriveIsTheOwnFolder_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message"); // empty: opened
        // The folder exists in this row, so the missing grant alone has to stop the opening.
        QTest::newRow("no grant") << false << true << DetailReplyInput::tr("You do not have permission.");
        QTest::newRow("no such folder")
            << true << false
            << DetailReplyInput::tr(
                   "The Dovra folder could not be opened.\nPlease check its path in Settings.");
        QTest::newRow("opened") << true << true << QString();
    }
    void tarvoDriveIsTheOwnFolder()
    {
        QFETCH(bool, granted);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        const QString folder = exists ? dir_.path() : dir_.filePath(QStringLiteral("gone"));
        // The path is stored with a slash at its end, while the target compared below has none:
        // the composer has to take it off before opening the folder.
        UserConfig::instance()->SetDovraPathTarget(folder + QLatin1Char('/'));
        QStringList opened;
        // Takes the request in place of the desktop, so no window opens. Returning true reports
        // success; the message for a folder that cannot be opened must therefore come from the
        // composer's own check, before the shell is asked.
        platform::SetShellRecorder([&opened](const platform::ShellRequest& r) {
            opened << r.target;
            return true;
        });
        header_.extra.dovraFolder = granted;
        AppConfig::instance()->customType = 3;
        auto c = composer();
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(c->CloudButton(), Qt::LeftButton);
        QCOMPARE(lastBox(), message);
        QCOMPARE(opened, message.isEmpty() ? QStringList { folder } : QStringList());
        QVERIFY(!c->DrivePicker());
    }

    // The QB edition adds only the configured file types: a refused one adds
    // nothing, not even the files beside it.
    void qbFileTypes_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("added");
        QTest::newRow("allowed") << QStringList { "plan.pdf" } << 1;
        QTest::newRow("refused") << QStringList { "notes.txt" } << 0;
        QTest::newRow("one refused among allowed") << QStringList { "a.pdf", "b.txt" } << 0;
    }
    void qbFileTypes()
    {
        QFETCH(QStringList, names);
        QFETCH(int, added);
        SetEdgeConfig([] {
            edge_config_info e;
            e.reply_file_max_count = 3;
            e.file_extension_whitelist = QStringList { ".pdf" };
            return e;
        }());
        QStringList paths;
        for (const QString& name : names)
            paths << makeFile(name, 4);
        AppConfig::instance()->customType = 4;
        auto c = composer();
        if (added == 0)
            MsgBox::AnswerNext(QMessageBox::Ok);
        c->AddFiles(paths);
        QCOMPARE(c->FileList()->count(), added);
        // The box has to name the refused file. In the allowed row no box is shown, the text is
        // empty and both sides are false.
        QCOMPARE(lastBox().contains(QLatin1String("b.txt")) || lastBox().contains(QLatin1String("notes.txt")),
                 added == 0);
    }

    // The QB edition has the first file to upload inspected before anything
    // is asked of the service; a refusal leaves the composer as it was.
    void qbInspectionBeforeUpload()
    {
        const QString packed = makeFile(QStringLiteral("bundle.zip"), 20);
        auto c = composer(QStringLiteral("Inspect me"));
        c->AddFiles({ packed });
        // The edition is switched after the file was added, so the check of file types plays no
        // part and the inspection at Register is what stops the zip.
        AppConfig::instance()->customType = 4;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(registerReply(c.get()));
        QVERIFY(lastBox().endsWith(packed));
        // Not even the storage query goes out, which places the inspection before the plan check.
        QCOMPARE(storageQueries().size(), 0);
        QCOMPARE(uploads().size(), 0);
        QCOMPARE(replies().size(), 0);
        QVERIFY(controlsOn(c.get()));
        QCOMPARE(c->FileList()->count(), 1);
    }

    // The QB edition's capacity message names its own file box, and Yes
    // opens the shared files window in place of the web drive.
    void qbCapacityMessage()
    {
        // The plan of 1000 is used up, so the file of 10 bytes would make 1010 and brings up the
        // capacity message.
        setPlan(1000, 1000);
        useStorage(1000);
        SetEdgeConfig([] {
            edge_config_info e;
            e.file_extension_whitelist = QStringList { ".pdf" };
            return e;
        }());
        auto c = composer(QStringLiteral("Full"));
        c->AddFiles({ makeFile(QStringLiteral("full.pdf"), 10) });
        AppConfig::instance()->customType = 4;
        // Without this the inspection, which comes first, could stop the register before the plan
        // is consulted. The switch reaches beyond this test, so it is turned back before the
        // result is checked, as a failing check would leave the function.
        setInspectionSkipped(true);
        MsgBox::AnswerNext(QMessageBox::Yes);
        const bool settled = registerReply(c.get());
        setInspectionSkipped(false);
        QVERIFY(settled);
        QCOMPARE(lastBox(),
                 QStringLiteral("The file could not be uploaded: File box is full.\n"
                                "Please free up some space and upload the file again.\n"
                                "Do you want to open File box?"));
        // The whole list is compared: the shared files window opened once for the team, with no
        // "drive 1" beside it and no event for a posted comment.
        QCOMPARE(header_.calls, QStringList { QStringLiteral("files %1").arg(kTeam) });
        QCOMPARE(uploads().size(), 0);
    }
};

ZENTRO_TEST_MAIN(TestReplyPosting)
#include "tst_replyposting.moc"
