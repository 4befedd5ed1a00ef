// The composer's attachments and its upload run against the demo service
// (uploads) and scripted storage answers: stored files ask nothing, the
// plan's limits at their edges, a team without a plan, uploads one at a
// time, cancel in the middle, colleagues' files copied from the source
// note, drops, the file dialog's seam, and the pictures of the clip folder.

#include "ModalAnswer.h"
#include "NoteTestKit.h"
#include "PostingTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "customer/AgreementDlg.h"
#include "customer/user_extra.h"
#include "image/AttachFiles.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "main/MainHeaderLink.h"
#include "note/NewNoteWidget.h"
#include "storage/MyCloudDlg.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace treekit;
using notekit::shownTexts;

namespace {

// Each case fills a NewNoteWidget with attachments, sends it and judges the run from outside: by
// the requests the demo service received, the body of the posted note and the message boxes shown.
// Plan limits come from the team pool through setPlan, while the space already used is a scripted
// answer of the service. Answers to message boxes are queued before the step that opens them, and
// cleanup fails a case that leaves one unused. The service, AppConfig and the installed header are
// shared by all cases, so a case that changes them relies on being undone, by cleanup or by
// itself.
constexpr qint64 kLtd = 1;
constexpr qint64 kMe = DemoOrganisation::kMe;
constexpr qint64 kMina = 1002;
// Newer routes over the demo's own paths, removed after each test.
const QString kStorage = QStringLiteral("/v3/storage/{tm}");
const QString kUpload = QStringLiteral("/v3/files/{tm}");
const QString kCopy = QStringLiteral("/v3/storage/files/{tm}");

// The answers, as users read them: through the catalogue the test runs with.
QString sentText()
{
    // This is a function because a constant would be built before main, when no catalogue is
    // loaded yet, and would keep the source text.
    return NewNoteWidget::tr("A note has been sent.");
}

QString attachmentsText(const char* source)
{
    // Translations are found by context and source text together. These messages are filed under
    // AddNewFeedDlg, so looking them up under the composer's own class would give back the
    // untranslated source.
    return QCoreApplication::translate("AddNewFeedDlg", source);
}

// The capacity question, whose sentence the program puts together.
const QString kCapacityText = QStringLiteral("The file could not be uploaded: %1 is full.\n"
                                             "Please free up some space and upload the file again.\n");
// The statement ends with a line break and the question follows it. The row without a drive uses
// the statement alone, with that break trimmed off.
const QString kCapacity = kCapacityText.arg("My Drive") + QStringLiteral("Do you want to open My Drive?");

// The owner decides what sending does with the file: one of kMe is named by its id, one of a
// colleague must be copied first, and owner -1 marks a deleted file that is left out of the note.
file_info stored(const QString& id, qint64 owner)
{
    return postingkit::driveFile(id, owner, QStringLiteral(".txt"));
}

// The header as far as the capacity question reaches it.
class DriveHeader : public MainHeaderLink
{
public:
    // Both ways of opening a drive write here along with their team, so a case can tell which one
    // was taken, or that neither was.
    QStringList opened;
    void OpenMyPageWithSso(qint64 team) override { opened << QStringLiteral("web drive %1").arg(team); }
    void ShowStorageFileView(qint64 team, qint64, qint64, const QString&) override
    {
        opened << QStringLiteral("file box %1").arg(team);
    }
};

QStringList texts(const QJsonValue& list)
{
    // A missing key or a value that is no array gives an empty list, so a note without files
    // compares as empty instead of failing here.
    QStringList found;
    for (const QJsonValue& v : list.toArray())
        found << v.toString();
    return found;
}

} // namespace

// One demo service runs for all the cases, and their files share one temporary folder that is
// removed with this object. File names therefore matter: the same name in two cases means the same
// path.
class TestNoteUpload : public QObject
{
    Q_OBJECT

    DemoOrganisation org_;
    QTemporaryDir dir_;

    // Writes a file of exactly the given number of bytes and returns its full path, or an empty
    // string if it cannot be opened. An existing file of that name is overwritten, as happens with
    // limit0.bin in each row of limits. The file is closed on return, so its full size is on disk
    // when the composer looks at it.
    QString makeFile(const QString& name, qint64 size)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QByteArray(int(size), 'x'));
        return file.fileName();
    }

    // Gives a window that lacks nothing for sending: a recipient, a title and a body. It is
    // guarded because the window deletes itself after a sent or abandoned note, and a plain
    // pointer would then dangle. Passing empty contents leaves the attachments as the only thing
    // to send.
    QPointer<NewNoteWidget> composer(const QString& contents = QStringLiteral("Body"))
    {
        QPointer<NewNoteWidget> w = new NewNoteWidget(kLtd);
        w->SetRecipients({ kMina });
        w->TitleEdit()->setPlainText(QStringLiteral("Plan"));
        w->InputEdit()->SetContentsText(contents, nullptr, true);
        w->show();
        return w;
    }

    void setPlan(qint64 capacity, qint64 perFile)
    {
        license_info plan;
        // Only when both limits are zero does the record go in under team 0 first and then, still
        // all zeros, under kLtd. With any other pair a single record for kLtd is stored.
        plan.team_index = capacity == 0 && perFile == 0 ? 0 : kLtd;
        plan.user_disk_size = capacity;
        plan.upload_limit = perFile;
        plan.license_type = QStringLiteral("free");
        TeamPool::instance()->SetTeamPlan(plan);
        // The plan of a team the cache lost is all zeros too.
        if (capacity == 0 && perFile == 0) {
            plan.team_index = kLtd;
            TeamPool::instance()->SetTeamPlan(plan);
        }
    }

    void useStorage(qint64 used)
    {
        // The used space is the service's answer and the capacity is the pool's, so the two are
        // set apart: 600 used of a plan of 1000 leaves 400 bytes free. A later call replaces the
        // answer given in init.
        org_.service->route("GET", kStorage, TestReply::json(QJsonObject { { "usesize", used } }));
    }

    QList<TestRequest> matching(const QByteArray& method, const QString& pattern) const
    {
        return testkit::requestsMatching(*org_.service, method, pattern);
    }

    QList<TestRequest> uploads() const { return matching("POST", QStringLiteral("^/v3/files/")); }
    // The pattern is closed at both ends, so copy requests below /v3/storage/files/ are not
    // counted as storage checks.
    QList<TestRequest> storageChecks() const { return matching("GET", QStringLiteral("^/v3/storage/1$")); }
    QList<TestRequest> notes() const { return notekit::notePosts(*org_.service); }
    QJsonObject lastNote() const { return testkit::lastJsonBody(notes()); }

    // True means that the run has come to rest, not that the note went out: the cases that end in
    // a refusal check it as well.
    bool send(NewNoteWidget* w) { return notekit::send(w, *org_.service); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QVERIFY(dir_.isValid());
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
    }

    void init()
    {
        MsgBox::ClearShownBoxes();
        // Answers left by a failed case would otherwise be given to the first box of this one.
        MsgBox::ClearPendingAnswers();
        SetEdgeConfig(edge_config_info());
        // A million bytes for the plan and for each file, with nothing used, keeps the limits out
        // of every case that does not set its own.
        setPlan(1000000, 1000000);
        useStorage(0);
        // Counting starts last, so the requests made while setting up do not enter a case's
        // numbers.
        QVERIFY(testkit::startCounting(*org_.service));
    }

    void cleanup()
    {
        // An unused answer means that an expected box never appeared, which the case's own checks
        // may not have noticed.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        SetAttachFilePicker(nullptr);
        AppConfig::instance()->customType = 0;
        AppConfig::instance()->useDrmNotice = false;
        for (const QString& pattern : { kStorage, kCopy })
            org_.service->removeRoute("GET", pattern);
        org_.service->removeRoute("POST", kUpload);
        org_.service->removeRoute("POST", kCopy);
        // An ordinary close of an unsent note asks whether to abandon it, and that box would find
        // no answer here, so the windows are closed by force.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* c = qobject_cast<NewNoteWidget*>(w))
                c->forceClose();
        }
        testkit::deliverPostedEvents();
    }

    // ---- what needs no upload

    void storedFilesAskNoStorage()
    {
        // With no body text the note consists of attachments only, which is why the posted content
        // is a bracketed word in place of text.
        auto w = composer(QString());
        w->AddDriveFiles({ stored("own-1", kMe), stored("gone-1", -1) });
        QCOMPARE(w->FileList()->count(), 2);
        // Capacity used up: it does not matter to stored files.
        setPlan(100, 100);
        // With 100 of 100 bytes used, any file that was checked would be refused, so a sent note
        // shows that the check was not made.
        useStorage(100);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(storageChecks().size(), 0);
        QCOMPARE(uploads().size(), 0);
        const QJsonObject body = lastNote();
        // The deleted file stays in the strip but leaves the note.
        QCOMPARE(texts(body.value("files")), QStringList { "own-1" });
        QCOMPARE(body.value("content").toString(), QString("[%1]").arg(attachmentsText("FileAttached")));
        QCOMPARE(shownTexts(), QStringList { sentText() });
    }

    // ---- the plan's limits at send

    void limits_data()
    {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<qint64>("perFile");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<QVector<qint64>>("sizes");
        QTest::addColumn<QString>("refusal"); // empty: sent

        QTest::newRow("a file as large as the limit")
            << qint64(10000) << qint64(300) << qint64(0) << QVector<qint64> { 300 } << QString();
        // The drive has room for 10000 bytes, so it is the limit for a single file, 301 against
        // 300, that refuses here.
        QTest::newRow("one byte over the limit")
            << qint64(10000) << qint64(300) << qint64(0) << QVector<qint64> { 301 }
            << QString("Each file can be at most 300 bytes.");
        // Of 1000 bytes 600 are used, so 400 are free and 200 + 200 just fits. The next row asks
        // for 401 and is refused.
        QTest::newRow("all as much as is free")
            << qint64(1000) << qint64(500) << qint64(600) << QVector<qint64> { 200, 200 } << QString();
        QTest::newRow("one byte more than free")
            << qint64(1000) << qint64(500) << qint64(600) << QVector<qint64> { 200, 201 } << kCapacity;
        QTest::newRow("used up, one byte")
            << qint64(1000) << qint64(500) << qint64(1000) << QVector<qint64> { 1 } << kCapacity;
        // Free space is 1000 - 1001 = -1 here. A negative rest has to count as full, just like
        // zero.
        QTest::newRow("used beyond the plan")
            << qint64(1000) << qint64(500) << qint64(1001) << QVector<qint64> { 1 } << kCapacity;
        // Zeros are not read as a capacity of nothing: both files go up, 1500 bytes in all,
        // although 5000 are already used.
        QTest::newRow("no plan record: the service decides")
            << qint64(0) << qint64(0) << qint64(5000) << QVector<qint64> { 700, 800 } << QString();
    }

    void limits()
    {
        QFETCH(qint64, capacity);
        QFETCH(qint64, perFile);
        QFETCH(qint64, used);
        QFETCH(QVector<qint64>, sizes);
        QFETCH(QString, refusal);
        setPlan(capacity, perFile);
        useStorage(used);
        auto w = composer();
        QStringList paths;
        // Each file needs a name of its own, since the strip refuses a file it already holds.
        for (int i = 0; i < sizes.size(); ++i)
            paths << makeFile(QStringLiteral("limit%1.bin").arg(i), sizes.at(i));
        w->AddLocalFiles(paths);
        // A row shows one box, either the refusal or the news that the note was sent, so one
        // answer serves both outcomes.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        // The storage is asked once for the whole send, not once for each file, and also when the
        // size of a single file or a missing plan settles the matter.
        QCOMPARE(storageChecks().size(), 1);
        if (!refusal.isEmpty()) {
            QCOMPARE(shownTexts().value(0), refusal);
            QCOMPARE(uploads().size(), 0);
            QCOMPARE(notes().size(), 0);
            // After a refusal the window must be free again, so that the user can remove a file
            // and retry.
            QVERIFY(!w->IsBusy());
        } else {
            QCOMPARE(shownTexts(), QStringList { sentText() });
            QCOMPARE(uploads().size(), sizes.size());
            QCOMPARE(texts(lastNote().value("files")).size(), sizes.size());
        }
    }

    void theCapacityMessageOffersTheDrive_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("drive");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("opened");
        const QString webDrive = QStringLiteral("web drive %1").arg(kLtd);
        QTest::newRow("opened") << 0 << true << int(QMessageBox::Yes) << kCapacity
                                << QStringList { webDrive };
        QTest::newRow("declined") << 0 << true << int(QMessageBox::No) << kCapacity << QStringList();
        // Edition 4 calls its drive "File box" in both sentences, and Yes opens that box through
        // ShowStorageFileView instead of the web page.
        QTest::newRow("QB: its file box")
            << 4 << true << int(QMessageBox::Yes)
            << kCapacityText.arg("File box") + QStringLiteral("Do you want to open File box?")
            << QStringList { QStringLiteral("file box %1").arg(kLtd) };
        // With no drive to open there is no question: the box names the program where the drive
        // would stand and offers no Yes button.
        QTest::newRow("no drive: only told")
            << 0 << false << int(QMessageBox::Ok)
            << kCapacityText.arg(AppConfig::instance()->ApplicationName()).trimmed() << QStringList();
    }

    void theCapacityMessageOffersTheDrive()
    {
        QFETCH(int, edition);
        QFETCH(bool, drive);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(QStringList, opened);
        setPlan(1000, 500);
        // Used beyond the plan; a colleague's file keeps the QB inspection of
        // local files out of the way.
        useStorage(1001);
        auto w = composer();
        w->AddDriveFiles({ stored("theirs-1", kMina) });
        AppConfig::instance()->customType = edition;
        AppConfig::instance()->useCloudDrive = drive;
        DriveHeader header;
        HeaderLink::Install(&header, {});
        MsgBox::AnswerNext(QMessageBox::StandardButton(answer));
        // The result is kept and checked later, because a failing QVERIFY returns at once. That
        // would leave a destroyed local header installed and the drive setting changed for the
        // cases that follow.
        const bool settled = send(w);
        MainHeaderLink::InstallForProgram();
        AppConfig::instance()->useCloudDrive = true;
        QVERIFY(settled);
        QCOMPARE(shownTexts(), QStringList { text });
        QCOMPARE(bool(MsgBox::ShownBoxes().first().buttons & QMessageBox::Yes), drive);
        QCOMPARE(header.opened, opened);
        QCOMPARE(uploads().size(), 0);
    }

    void rowsDraggedFromTheDrivePicker()
    {
        auto w = composer();
        QTest::mouseClick(w->CloudButton(), Qt::LeftButton);
        // Guarded: kept across turns of the event loop.
        QPointer<MyCloudDlg> picker = w->DrivePicker();
        QVERIFY(picker);
        // The rows arrive from the service after the picker opens. The wait also ends if the
        // picker is destroyed, and the check below tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(!picker || picker->Tree()->topLevelItemCount() > 0, 15000);
        QVERIFY(picker);
        int file = -1, folder = -1;
        for (int i = 0; i < picker->Entries().size(); ++i) {
            // Type 4 is a folder. The first folder and the first file are taken, and an index
            // still at -1 afterwards means the demo drive has none.
            if (picker->Entries().at(i).type == 4 && folder < 0)
                folder = i;
            else if (picker->Entries().at(i).type != 4 && file < 0)
                file = i;
        }
        QVERIFY(file >= 0 && folder >= 0);
        // Rows of a list from anywhere else are refused.
        QMimeData rows;
        // Qt's item models give their drags this type by default, so it cannot show which list the
        // rows came from.
        rows.setData("application/x-qabstractitemmodeldatalist", QByteArray("x"));
        QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &rows, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &enter);
        QVERIFY(!enter.isAccepted());
        // A drop of the picker's rows brings its selection, the folder named.
        picker->Tree()->topLevelItem(file)->setSelected(true);
        picker->Tree()->topLevelItem(folder)->setSelected(true);
        MsgBox::AnswerNext(QMessageBox::Ok);
        // An event made by hand has no source widget, because no real drag is running, so the step
        // behind the drop is called directly.
        w->AttachDriveSelection();
        QCOMPARE(shownTexts(), QStringList { attachmentsText("Folders can not be added.") });
        QCOMPARE(w->FileList()->CountFiles(), 1);
        // The picker's entries and its top rows are in the same order: the index that selected the
        // row also finds the expected id.
        QCOMPARE(w->FileList()->GetAttachments().first()->fileId, picker->Entries().at(file).id);
    }

    // ---- the run

    void uploadsGoOneAtATime()
    {
        auto w = composer();
        // The sizes differ so that the size of an upload's data tells which file it carried: 10
        // must come first and 30 third.
        w->AddLocalFiles({ makeFile("a.txt", 10), makeFile("b.txt", 20), makeFile("c.txt", 30) });
        w->AddDriveFiles({ stored("own-2", kMe) });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        const QList<TestRequest> sent = uploads();
        QCOMPARE(sent.size(), 3);
        for (const TestRequest& r : sent) {
            QCOMPARE(r.path, QString("/v3/files/1"));
            QCOMPARE(r.query.queryItemValue("stash"), QString("1"));
            QCOMPARE(r.query.queryItemValue("type"), QString("note"));
        }
        QCOMPARE(sent.at(0).parts.value(0).data.size(), 10);
        QCOMPARE(sent.at(2).parts.value(0).data.size(), 30);
        const QStringList files = texts(lastNote().value("files"));
        QCOMPARE(files.size(), 4);
        // The ids keep the order of the strip. The three uploaded files come first, and the stored
        // one stays fourth although it needed no request.
        QCOMPARE(files.at(3), QString("own-2"));
        QCOMPARE(shownTexts(), QStringList { sentText() });
    }

    void cancelInTheMiddleThenOnlyTheRest()
    {
        // The first upload is answered with an id and the second is never answered. The run
        // therefore stands still with one file done, one under way and one waiting, which gives
        // the test time to cancel.
        org_.service->routeSequence(
            "POST", kUpload,
            { TestReply::json(QJsonObject { { "files", QJsonArray { QJsonObject { { "id", "up-1" } } } } }),
              TestReply::never() });
        auto w = composer();
        w->AddLocalFiles({ makeFile("c1.txt", 10), makeFile("c2.txt", 10), makeFile("c3.txt", 10) });
        QTest::mouseClick(w->SendButton(), Qt::LeftButton);
        // A second request shows that the first answer has been taken in. The third file must not
        // have been started yet.
        QTRY_COMPARE(uploads().size(), 2);
        QVERIFY(w->IsBusy());
        QCOMPARE(w->SendButton()->text(), QString("Cancel"));
        QVERIFY(!w->CloudButton()->isEnabled() && !w->CaptureButton()->isEnabled());
        MsgBox::AnswerNext(QMessageBox::Ok);
        // While the run is on, the send button is the cancel button. The box opens during this
        // click, so its answer had to be queued before.
        QTest::mouseClick(w->SendButton(), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList { attachmentsText("It has been canceled.") });
        QVERIFY(!w->IsBusy());
        QCOMPARE(w->SendButton()->text(), QString("Send"));
        // CountFiles counts the attachments that have an id, not the rows of the strip: of three
        // files only up-1 has one.
        QCOMPARE(w->FileList()->CountFiles(), 1);
        QCOMPARE(notes().size(), 0);

        // Without the scripted route the demo service takes uploads again, and counting restarts
        // so that the two earlier requests do not add to the two expected now.
        org_.service->removeRoute("POST", kUpload);
        QVERIFY(testkit::startCounting(*org_.service));
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(uploads().size(), 2); // the two without an id
        const QStringList files = texts(lastNote().value("files"));
        QCOMPARE(files.size(), 3);
        // The id from before the cancel is used again, in its old place, so the finished file is
        // not uploaded twice.
        QCOMPARE(files.at(0), QString("up-1"));
    }

    void uploadRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // Status 413 is HTTP's answer for a body that is too large, and the user is told of
        // lacking space. The 500 row gets the general text.
        QTest::newRow("413") << 413 << attachmentsText("You can not upload capacity is insufficient.");
        QTest::newRow("500") << 500 << attachmentsText("File upload is fail. Please try again.");
    }

    void uploadRefusals()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        org_.service->route("POST", kUpload, TestReply::json(QJsonObject { { "error", "x" } }, status));
        auto w = composer();
        w->AddLocalFiles({ makeFile("r.txt", 10) });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(), QStringList { message });
        QVERIFY(!w->IsBusy());
        QCOMPARE(notes().size(), 0);
        // The refused file got no id, so it counts as not uploaded.
        QCOMPARE(w->FileList()->CountFiles(), 0);
    }

    void foreignFilesAreCopiedFromTheSourceNote()
    {
        // The origin in the answer ties the new id to the file it was copied from, so copy-1 can
        // take the place of f-9 in the note.
        org_.service->route(
            "POST", kCopy,
            TestReply::json(QJsonObject {
                { "files", QJsonArray { QJsonObject { { "id", "copy-1" }, { "origin", "f-9" } } } } }));
        note_info source;
        source.note = 1; // Mina's note to the demo account
        source.team = kLtd;
        source.user = kMina;
        source.title = QStringLiteral("Quarter planning");
        source.content = QStringLiteral("See the file");
        // The deleted file appears in the strip next to the other one, but its id must reach
        // neither the copy request nor the sent note.
        source.files = { stored("f-9", kMina), stored("gone-2", -1) };
        auto w = composer();
        w->SetSourceNote(&source, 3);
        QCOMPARE(w->FileList()->count(), 2);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        const QList<TestRequest> copies = matching("POST", QStringLiteral("^/v3/storage/files/1$"));
        QCOMPARE(copies.size(), 1);
        QCOMPARE(copies.at(0).query.queryItemValue("stash"), QString("1"));
        // The request groups the file ids by the note they came from: one entry, for note 1,
        // holding f-9. The id is read through a variant, which accepts a JSON number as well as a
        // string.
        const QJsonArray refs = copies.at(0).json().value("notes").toArray();
        QCOMPARE(refs.size(), 1);
        QCOMPARE(refs.at(0).toObject().value("note").toVariant().toLongLong(), qint64(1));
        QCOMPARE(texts(refs.at(0).toObject().value("ids")), QStringList { "f-9" });
        QCOMPARE(texts(lastNote().value("files")), QStringList { "copy-1" });
        QCOMPARE(shownTexts(), QStringList { sentText() });
    }

    void aForeignFileWithoutSourceNoteEndsTheRun()
    {
        auto w = composer();
        // A copy has to name the note the file came from. None was set here, so the run ends
        // before any copy request is made.
        w->AddDriveFiles({ stored("f-10", kMina) });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(), QStringList { attachmentsText("File upload is fail. Please try again.") });
        QVERIFY(!w->IsBusy());
        QCOMPARE(w->SendButton()->text(), QString("Send"));
        QCOMPARE(matching("POST", QStringLiteral("^/v3/storage/files/")).size(), 0);
        QCOMPARE(notes().size(), 0);
    }

    // ---- files coming in

    void dropsSortAndSkipFoldersAndLinks()
    {
        // Compared as plain text, f10.txt would come before f2.txt. The strip is expected to sort
        // by the number, and the drop lists the files the other way round.
        const QString ten = makeFile("f10.txt", 1);
        const QString two = makeFile("f2.txt", 1);
        QVERIFY(QDir(dir_.path()).mkpath("folder"));
        // The link leads to a file that exists, so it is left out for being a link and not for a
        // missing target. Unlike the folder, it brings no message.
        QVERIFY(QFile::link(two, dir_.filePath("shortcut.txt")));
        auto w = composer();
        QMimeData mime;
        mime.setUrls({ QUrl::fromLocalFile(ten), QUrl::fromLocalFile(dir_.filePath("folder")),
                       QUrl::fromLocalFile(dir_.filePath("shortcut.txt")), QUrl::fromLocalFile(two) });
        const QPoint at(20, 20);
        // Enter, move and drop are sent in the order in which Qt delivers them during a real drag.
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.data(), &enter);
        QVERIFY(enter.isAccepted());
        QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.data(), &move);
        QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QApplication::sendEvent(w.data(), &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(shownTexts(), QStringList { attachmentsText("Folders can not be added.") });
        QCOMPARE(w->FileList()->count(), 2);
        QCOMPARE(w->FileList()->item(0)->text(), QString("f2.txt"));
        QCOMPARE(w->FileList()->item(1)->text(), QString("f10.txt"));
        QVERIFY(w->FileList()->isVisible());
    }

    void theFileButtonTakesThePickedFiles()
    {
        const QString picked = makeFile("picked.txt", 5);
        // This stands in for the file dialog, which would block the test while waiting for a user.
        // The path is captured by value, and cleanup removes the function again.
        SetAttachFilePicker([picked](QWidget*, bool) { return QStringList { picked }; });
        auto w = composer();
        QTest::mouseClick(w->FileButton(), Qt::LeftButton);
        QCOMPARE(w->FileList()->CountItems(), 1);
        QCOMPARE(w->FileButton()->count, 1);
        // The same file again is refused.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(w->FileButton(), Qt::LeftButton);
        QCOMPARE(shownTexts(), QStringList { ImageAttachList::tr("The same file already exists.") });
        QCOMPARE(w->FileList()->count(), 1);
    }

    // ---- the editions' own steps

    void theQbEditionInspectsLocalFiles()
    {
        // A packed file cannot be searched for personal information.
        const QString packed = makeFile("bundle.zip", 20);
        auto w = composer();
        w->AddLocalFiles({ packed });
        // A stored file next to the packed one does not save the send: one local file that fails
        // the inspection holds back the whole note.
        w->AddDriveFiles({ stored("own-2", kMe) });
        AppConfig::instance()->customType = 4;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(shownTexts(),
                 QStringList { QCoreApplication::translate(
                                   "PIIInspectionDlg",
                                   "WensoTalk does not attach files that cannot detect personal information.")
                               + "\n\n" + packed });
        // No storage request at all shows that the inspection comes before the check of the plan's
        // limits.
        QCOMPARE(storageChecks().size(), 0);
        QCOMPARE(uploads().size(), 0);
        QCOMPARE(notes().size(), 0);
        QVERIFY(!w->IsBusy());
    }

    void theTarvoAgreementComesBeforeTheFileDialog_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("refused") << false;
        QTest::newRow("accepted") << true;
    }

    void theTarvoAgreementComesBeforeTheFileDialog()
    {
        QFETCH(bool, accepted);
        const QString picked = makeFile(QStringLiteral("agreed%1.txt").arg(int(accepted)), 5);
        auto w = composer();
        AppConfig::instance()->customType = 3;
        // The helper gives the number of file dialogs opened, so a refused agreement must yield 0
        // and leave the strip empty.
        QCOMPARE(postingkit::fileDialogsAfterAgreement(w->FileButton(), accepted, picked), accepted ? 1 : 0);
        QCOMPARE(w->FileList()->CountItems(), accepted ? 1 : 0);
    }

    void theTarvoDriveButtonOpensTheSharedFolder_data()
    {
        QTest::addColumn<bool>("permitted");
        QTest::addColumn<QString>("message");
        QTest::newRow("no permission") << false << attachmentsText("You do not have permission.");
        QTest::newRow("no such folder")
            << true << attachmentsText("Failed to open dovra folder.\nIn Preferences Please check the path.");
    }

    void theTarvoDriveButtonOpensTheSharedFolder()
    {
        QFETCH(bool, permitted);
        QFETCH(QString, message);
        // The profile is handed out as a pointer to this object's own member, so the header must
        // outlive its time as the installed one.
        struct ExtraHeader : HeaderLink
        {
            user_extra extra;
            const user_extra* MyProfileInfo() const override { return &extra; }
        } header;
        header.extra.dovraFolder = permitted;
        // The tooltip is compared right after the window is built, so the edition has to be set
        // before that.
        AppConfig::instance()->customType = 3;
        auto w = composer();
        QCOMPARE(w->CloudButton()->toolTip(), NewNoteWidget::tr("Open DOVRA folder"));
        HeaderLink::Install(&header, {});
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(w->CloudButton(), Qt::LeftButton);
        // The usual header is put back before the first check after the click, since a failed
        // check would return and leave a destroyed local installed.
        MainHeaderLink::InstallForProgram();
        QCOMPARE(shownTexts(), QStringList { message });
        // The drive picker stays closed in that edition.
        QVERIFY(!w->findChild<QDialog*>(QString(), Qt::FindDirectChildrenOnly));
    }

    void drmTypes_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("flag off") << false << QStringList { sentText() };
        // The notice comes before the news that the note was sent, and the comparison of the boxes
        // checks that order. It does not stop the note.
        QTest::newRow("flag on")
            << true
            << QStringList {
                   QCoreApplication::translate(
                       "DetailReplyInput",
                       "A DRM-free file has been uploaded.\nThe file may be restricted in the future."),
                   sentText()
               };
    }

    void drmTypes()
    {
        QFETCH(bool, flag);
        QFETCH(QStringList, boxes);
        AppConfig::instance()->useDrmNotice = flag;
        // Both rows get this same answer, a file marked as not DRM, so only the setting can make
        // the difference between one box and two.
        org_.service->route("POST", kUpload,
                            TestReply::json(QJsonObject {
                                { "files",
                                  QJsonArray { QJsonObject {
                                      { "id", "drm-free" }, { "owner", kMe }, { "isDrm", false } } } } }));
        auto w = composer();
        w->AddLocalFiles({ makeFile(QStringLiteral("drm%1.txt").arg(int(flag)), 5) });
        // One answer is queued for each expected box. A notice that failed to appear would leave
        // one over, which cleanup reports.
        for (int i = 0; i < boxes.size(); ++i)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(send(w));
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(texts(lastNote().value("files")), QStringList { "drm-free" });
        QCOMPARE(shownTexts(), boxes);
    }

    void picturesLeaveTheClipFolder_data()
    {
        QTest::addColumn<bool>("sendIt");
        QTest::newRow("after their upload") << true;
        QTest::newRow("when the window closes") << false;
    }

    void picturesLeaveTheClipFolder()
    {
        QFETCH(bool, sendIt);
        auto w = composer();
        QPixmap picture(8, 8);
        picture.fill(Qt::red);
        w->OnSendImageFile(picture);
        QCOMPARE(w->ClipFiles().size(), 1);
        const QString path = w->ClipFiles().first();
        QVERIFY(QFile::exists(path));
        // The mask keeps just the read rights of group and others, and nothing may remain: the
        // picture is readable by its owner only.
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        QCOMPARE(w->FileList()->CountItems(), 1);
        if (sendIt) {
            MsgBox::AnswerNext(QMessageBox::Ok);
            QVERIFY(send(w));
            QCOMPARE(uploads().size(), 1);
        } else {
            // The picture counts as unsaved work, so closing asks first. Yes lets the window go
            // without a note.
            MsgBox::AnswerNext(QMessageBox::Yes); // abandon the note
            w->close();
            testkit::deliverPostedEvents();
        }
        // Both ways out must remove the file. When sending, it has to exist until its upload is
        // done, so it is looked for only after the run.
        QVERIFY(!QFile::exists(path));
        QTRY_VERIFY(!w);
    }
};

ZENTRO_TEST_MAIN(TestNoteUpload)
#include "tst_noteupload.moc"
