// The reply modification dialog against the demo service: a reply that
// came cut short is fetched whole first, and a failed or still cut fetch
// ends the dialog instead of leaving it disabled; the saved body's text,
// tags and files ("id", "ids" or neither), new files uploaded first; the
// service's refusals keeping the dialog; and the save that falls due while
// the close question is open.
#include "PostingTestKit.h"
#include "SentRequests.h"
#include "Settle.h"
#include "TestMain.h"
#include "TreeTestKit.h"
#include "api/EdgeConfig.h"
#include "api/records/server_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "demo/DemoFeedRoutes.h"
#include "feed/DetailReplyInput.h"
#include "feed/ReplyModificationDlg.h"
#include "files/FeedFileList.h"
#include "widgets/AtTagWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace treekit;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = DemoOrganisation::kMe;
constexpr qint64 kGroup = 700;
constexpr qint64 kFeed = 8930;
// Other names than the demo's own, so that removing them leaves its routes.
const QString kFetch = QStringLiteral("/v3/feed/reply/{r}");
const QString kSave = QStringLiteral("/v3/feed/reply/{r}");

// Tells the code under test who the current user is, so a reply written by kMe counts as my own.
// It is installed for the whole run in initTestCase.
class MeHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
};

file_info storedFile(const QString& id) { return postingkit::driveFile(id, kMe); }

using postingkit::lastBox;

} // namespace

// Each test puts a reply into the demo's store, opens the dialog on it, drives the dialog's
// widgets and then judges by three things: the requests the local service recorded, the message
// boxes shown and the text the store holds. The service, the message box queues and the dialog's
// last size outlive a single test, so init and cleanup reset them around every data row.
class TestReplyModification : public QObject
{
    Q_OBJECT

    DemoOrganisation org_;
    MeHeader header_;
    QTemporaryDir dir_;

    // Reaches the stored replies directly instead of through a request, so preparing or checking a
    // reply does not add to the counted fetches and saves. The routes object has to exist below
    // org_.demo by then.
    DemoFeedStore& feeds() { return org_.demo->findChild<DemoFeedRoutes*>()->store(); }

    // A reply of mine under the demo's screen-size post, as the list has it.
    reply_info myReply(const QString& content, const QStringList& files = {})
    {
        // The store reports the new reply's parent through this pointer, so addReply has to run
        // before r.parent is filled.
        qint64 parent = 0;
        const qint64 id = feeds().addReply(kFeed, kMe, 0, content, {}, {}, files, &parent);
        reply_info r;
        r.reply = id;
        r.parent = parent;
        r.user = kMe;
        // The length agrees with the content, which describes a reply delivered whole. A test that
        // wants a cut one shortens the content afterwards and sets isTruncated itself. The files
        // argument goes to the store only; r.files stays empty unless the test fills it.
        r.len = content.size();
        r.content = content;
        return r;
    }

    QPointer<ReplyModificationDlg> dialog(const reply_info& r)
    {
        // Held in a QPointer because the dialog deletes itself: the pointer turns null then, and
        // the tests use that to see that the dialog has ended.
        QPointer<ReplyModificationDlg> d
            = new ReplyModificationDlg(kTeam, kGroup, QStringLiteral("Desktop client"), kFeed, r, nullptr);
        // Qt deletes such a window through a posted event after it closes, so the tests wait for
        // the null pointer with QTRY_VERIFY instead of checking at once.
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->show();
        return d;
    }

    QList<TestRequest> matching(const QByteArray& method, const QString& pattern) const
    {
        return testkit::requestsMatching(*org_.service, method, pattern);
    }
    QList<TestRequest> fetches() const { return matching("GET", QStringLiteral("^/v3/feed/reply/\\d+$")); }
    QList<TestRequest> saves() const
    {
        // A save may travel as a PUT or as a POST below "/put", and both count. The PUTs come
        // first in the joined list whatever the order of arrival, which does not matter while a
        // test expects a single save.
        return matching("PUT", QStringLiteral("^/v3/feed/reply/\\d+$"))
            + matching("POST", QStringLiteral("^/put/v3/feed/reply/\\d+$"));
    }
    QList<TestRequest> uploads() const { return matching("POST", QStringLiteral("^/v3/files/")); }
    QJsonObject lastSave() const { return testkit::lastJsonBody(saves()); }

    // Clicks Save and waits for the service to settle, so uploads and the save that follows them
    // are both recorded on return. The dialog may be gone by then, so callers go on through their
    // QPointer.
    bool modify(ReplyModificationDlg* d)
    {
        QTest::mouseClick(d->ModifyButton(), Qt::LeftButton);
        return testkit::settle(*org_.service);
    }

    QString makeFile(const QString& name, qint64 size)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        // The bytes are sure to be on disk only once the QFile closes, which its destructor does
        // on return. A file that cannot be opened gives an empty path.
        file.write(QByteArray(int(size), 'x'));
        return file.fileName();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        // A failed check in initTestCase makes Qt Test skip all the test functions, so none of
        // them runs against a service that did not start.
        QVERIFY(dir_.isValid());
        startDemoUserTreeTests(this);
        QVERIFY(org_.Start(0));
        QVERIFY(org_.FillPool());
        HeaderLink::Install(&header_, {});
        license_info plan;
        // The plan belongs to the same team the dialogs are opened with.
        plan.team_index = kTeam;
        plan.user_disk_size = 1000000;
        plan.upload_limit = 1000000;
        TeamPool::instance()->SetTeamPlan(plan);
    }

    // header_ is a member of this object, so it is taken out before the object is destroyed;
    // otherwise the installed pointer would dangle.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Qt Test calls init before every data row, not just once per function. Without this,
        // lastBox() could report a box of an earlier row.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        SetEdgeConfig(edge_config_info());
        // The last size is shared by all dialogs. Were it kept, the first dialog in sizes() would
        // open at an earlier test's size and not with its fixed width.
        ReplyModificationDlg::ForgetLastSize();
        // The tests compare absolute numbers, such as one save or no uploads, so the count starts
        // afresh for each row.
        QVERIFY(testkit::startCounting(*org_.service));
    }

    void cleanup()
    {
        // An answer left over means that a box the test expected never opened.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        // Takes back the routes that failedFetch and refusedSave put in front, so the next row
        // reaches the demo's own again.
        org_.service->removeRoute("GET", kFetch);
        org_.service->removeRoute("PUT", kSave);
        // Dialogs are created without a parent, so those a test leaves open, as refusedSave does,
        // are found among the top-level widgets. They are closed without the question, since
        // changed text would otherwise raise a box that has no queued answer.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = qobject_cast<ReplyModificationDlg*>(w))
                d->CloseWithoutAsking();
        }
        testkit::deliverPostedEvents();
    }

    // A reply delivered whole is edited at once; one cut short is fetched
    // with "all" first and the dialog waits for it.
    void fullFetch_data()
    {
        QTest::addColumn<bool>("cut");
        QTest::newRow("whole") << false;
        QTest::newRow("cut short") << true;
    }
    void fullFetch()
    {
        QFETCH(bool, cut);
        // 1200 letters and the four characters of " end" make 1204. The cut row keeps the length
        // 1204 but carries only the first 1000, so the ending shows whether the rest really
        // arrived.
        const QString whole = QString(1200, QLatin1Char('w')) + QStringLiteral(" end");
        reply_info r = myReply(whole);
        if (cut) {
            r.content = whole.left(1000);
            r.isTruncated = true;
        }
        QPointer<ReplyModificationDlg> d = dialog(r);
        // Checked before the test waits for the service, while a cut reply is still waiting for
        // its fetch.
        QCOMPARE(d->isEnabled(), !cut);
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(fetches().size(), cut ? 1 : 0);
        if (cut) {
            QCOMPARE(fetches().first().query.queryItemValue("all"), QStringLiteral("1"));
            QCOMPARE(fetches().first().path, QStringLiteral("/v3/feed/reply/%1").arg(r.reply));
        }
        // The service having answered does not mean the dialog has handled the answer yet, hence
        // the wait.
        QTRY_VERIFY(d->isEnabled());
        QCOMPARE(d->Composer()->Editor()->toPlainText(), whole);
        QVERIFY(!d->Reply().isTruncated);
        QCOMPARE(d->windowTitle(), QStringLiteral("Edit comment"));
        QCOMPARE(d->ModifyButton()->text(), QStringLiteral("Save"));
        QVERIFY(!d->Composer()->RegistButton()->isVisible());
    }

    // A failed fetch, or one that is still cut, must not leave the dialog
    // disabled for good nor let a cut text overwrite the reply.
    void failedFetch_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("500") << 500;
        // This row succeeds as a request, but its body states a length of 5000 and carries the
        // three characters "cut". The dialog has to treat that like a failure.
        QTest::newRow("still cut") << 200;
    }
    void failedFetch()
    {
        QFETCH(int, status);
        reply_info r = myReply(QStringLiteral("short original"));
        // The flag alone makes the dialog fetch; the text here is in fact complete.
        r.isTruncated = true;
        if (status == 200)
            org_.service->route("GET", kFetch,
                                TestReply::json(QJsonObject { { "user", kMe }, { "len", 5000 }, { "content", "cut" } }));
        else
            org_.service->route("GET", kFetch, TestReply::json(QJsonObject { { "error", "x" } }, status));
        // Queued before the dialog opens, because the box appears while the test is already
        // waiting for the dialog to end.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<ReplyModificationDlg> d = dialog(r);
        QTRY_VERIFY(!d);
        QCOMPARE(lastBox(), ReplyModificationDlg::tr("Unknown error has occurred."));
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(saves().size(), 0);
        // The store is read as well as the requests, to show that the original text is still
        // there.
        DemoFeedReply stored;
        QVERIFY(feeds().reply(r.reply, &stored));
        QCOMPARE(stored.content, QStringLiteral("short original"));
    }

    // Files: none sends neither "id" nor "ids", one "id", more "ids"; a new
    // local file goes up first and its id joins the kept ones.
    void savedFiles_data()
    {
        // "kept" files are already on the reply when the dialog opens; "local" ones are added in
        // the composer and have to be uploaded.
        QTest::addColumn<int>("kept");
        QTest::addColumn<int>("local");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("one kept") << 1 << 0;
        QTest::newRow("two kept") << 2 << 0;
        QTest::newRow("one new") << 0 << 1;
        QTest::newRow("one kept, one new") << 1 << 1;
    }
    void savedFiles()
    {
        QFETCH(int, kept);
        QFETCH(int, local);
        reply_info r = myReply(QStringLiteral("Before"));
        for (int i = 0; i < kept; ++i)
            r.files << storedFile(QStringLiteral("kept-%1").arg(i));
        QPointer<ReplyModificationDlg> d = dialog(r);
        // The spy keeps its recorded signals after the dialog is deleted, so they can still be
        // read below.
        QSignalSpy changed(d.data(), &ReplyModificationDlg::sig_FeedReplyChanged);
        d->Composer()->Editor()->setPlainText(QStringLiteral("After"));
        if (local)
            d->Composer()->AddFiles({ makeFile(QStringLiteral("new.txt"), 40) });
        QCOMPARE(d->Composer()->FileList()->count(), kept + local);
        QVERIFY(modify(d));
        QCOMPARE(uploads().size(), local);
        QCOMPARE(saves().size(), 1);
        const QJsonObject body = lastSave();
        QCOMPARE(body.value("content").toString(), QStringLiteral("After"));
        QVERIFY(body.value("tagusers").isArray());
        QVERIFY(body.value("tagfeeds").isArray());
        // With one kept and one new file the sum is 2: "ids" is sent, "id" is not, and the kept
        // file comes first. With a single new file "id" is sent, but only its presence is checked,
        // as the service chooses the value.
        const int files = kept + local;
        QCOMPARE(body.contains("id"), files == 1);
        QCOMPARE(body.contains("ids"), files > 1);
        if (files > 1) {
            const QJsonArray ids = body.value("ids").toArray();
            QCOMPARE(ids.size(), files);
            QCOMPARE(ids.first().toString(), QStringLiteral("kept-0"));
        } else if (kept == 1) {
            QCOMPARE(body.value("id").toString(), QStringLiteral("kept-0"));
        }
        QTRY_VERIFY(!d);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toULongLong(), qulonglong(r.reply));
        QCOMPARE(changed.first().at(1).toBool(), true);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        DemoFeedReply stored;
        QVERIFY(feeds().reply(r.reply, &stored));
        QCOMPARE(stored.content, QStringLiteral("After"));
    }

    // Mentions of two members go to "tagusers", a feed number to "tagfeeds".
    void savedTags()
    {
        // The text is saved unchanged, so this also shows that Save sends a request without an
        // edit. The ids are expected as JSON numbers, in the order the tags stand in the text.
        reply_info r = myReply(QStringLiteral("@{1002,Mina} and @{1003,Jonas} see #{9002}"));
        QPointer<ReplyModificationDlg> d = dialog(r);
        QVERIFY(modify(d));
        QCOMPARE(saves().size(), 1);
        const QJsonObject body = lastSave();
        QCOMPARE(body.value("tagusers").toArray(), QJsonArray({ 1002, 1003 }));
        QCOMPARE(body.value("tagfeeds").toArray(), QJsonArray({ 9002 }));
    }

    // Only blanks: refused before anything is uploaded, files or not.
    void blankRefused_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("no file") << false;
        QTest::newRow("with a new file") << true;
    }
    void blankRefused()
    {
        QFETCH(bool, withFile);
        QPointer<ReplyModificationDlg> d = dialog(myReply(QStringLiteral("Text")));
        // The text is not empty, so a check for an empty string alone would let it through.
        d->Composer()->Editor()->setPlainText(QStringLiteral("  \n  "));
        if (withFile)
            d->Composer()->AddFiles({ makeFile(QStringLiteral("blank.txt"), 4) });
        // The answer has to be queued before the click, as the refusal's box opens while the click
        // is being handled.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(modify(d));
        QCOMPARE(lastBox(), ReplyModificationDlg::tr("Please enter a comment."));
        QCOMPARE(uploads().size(), 0);
        QCOMPARE(saves().size(), 0);
        QVERIFY(d);
        QVERIFY(d->Composer()->Editor()->isEnabled());
    }

    // The service's refusals: the message; the dialog stays with its text
    // and its controls back.
    void refusedSave_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << "You do not have permission to comment in this group.";
        QTest::newRow("413") << 413 << "The text is too long to send.";
        QTest::newRow("500") << 500 << "The comment could not be posted. Please try again.";
    }
    void refusedSave()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // Only the PUT is overridden. The GET on the same path still reaches the demo's route.
        org_.service->route("PUT", kSave, TestReply::json(QJsonObject { { "status", status } }, status));
        QPointer<ReplyModificationDlg> d = dialog(myReply(QStringLiteral("Keep")));
        QSignalSpy changed(d.data(), &ReplyModificationDlg::sig_FeedReplyChanged);
        d->Composer()->Editor()->setPlainText(QStringLiteral("Keep me"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(modify(d));
        QCOMPARE(lastBox(), message);
        QVERIFY(d);
        QCOMPARE(d->Composer()->Editor()->toPlainText(), QStringLiteral("Keep me"));
        QVERIFY(d->Composer()->Editor()->isEnabled());
        QCOMPARE(changed.size(), 0);
    }

    // Closing a changed reply unsaved asks; No keeps the dialog.
    void closeQuestion()
    {
        QPointer<ReplyModificationDlg> d = dialog(myReply(QStringLiteral("Ask me")));
        d->Composer()->Editor()->setPlainText(QStringLiteral("Ask me again"));
        MsgBox::AnswerNext(QMessageBox::No);
        // close() returns with the dialog still open, because the answer No refuses the close. The
        // QPointer is tested before isVisible() for the case that it was deleted after all.
        d->close();
        QCOMPARE(lastBox(), ReplyModificationDlg::tr("Do you want to cancel your comment?"));
        QVERIFY(d && d->isVisible());
        MsgBox::AnswerNext(QMessageBox::Yes);
        // Escape in the editor leads to the same question as close(), this time answered with Yes.
        QTest::keyClick(d->Composer()->Editor(), Qt::Key_Escape);
        QTRY_VERIFY(!d);
        QVERIFY(ReplyModificationDlg::LastSize().isValid());
    }

    // Escape while a mention pop-up is open only hides the pop-up.
    void escapeHidesPopupFirst()
    {
        QPointer<ReplyModificationDlg> d = dialog(myReply(QStringLiteral("Ask ")));
        // The window is shown, activated and given focus first, so that the pop-up and the key
        // presses meet the editor as they would in use.
        QVERIFY(QTest::qWaitForWindowExposed(d.data()));
        d->activateWindow();
        ContentsEdit* edit = d->Composer()->Editor();
        edit->setFocus();
        edit->setPlainText(QStringLiteral("Ask again "));
        // Open as after a search that found members.
        edit->MentionPopup()->show();
        QVERIFY(edit->MentionPopup()->isVisible());
        // No answer is queued for this first Escape: it may only hide the pop-up, and the empty
        // list of boxes proves that no question came up. The second Escape asks.
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(d && d->isVisible());
        QVERIFY(!edit->MentionPopup()->isVisible());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::keyClick(edit, Qt::Key_Escape);
        QTRY_VERIFY(!d);
        QCOMPARE(lastBox(), ReplyModificationDlg::tr("Do you want to cancel your comment?"));
    }

    // Uploads done while the close question is open: saved after No,
    // dropped after Yes.
    void saveDuringQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Yes") << int(QMessageBox::Yes);
    }
    void saveDuringQuestion()
    {
        QFETCH(int, answer);
        QPointer<ReplyModificationDlg> d = dialog(myReply(QStringLiteral("Deferred")));
        d->Composer()->Editor()->setPlainText(QStringLiteral("Deferred, changed"));
        bool done = false;
        QTimer poll;
        poll.setInterval(10);
        // close() does not return while its question is open, so the test acts from a timer that
        // the box's own event loop keeps running. Ticks before the box appears do nothing.
        connect(&poll, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
            if (!box || done)
                return;
            // Set before the signal and the click, so a later tick cannot act a second time.
            done = true;
            QVERIFY(d);
            // Stands in for an upload that finishes at this moment; no file is really sent.
            emit d->Composer()->sig_FileUploadComplete();
            // Nothing is saved behind the question.
            QCOMPARE(saves().size(), 0);
            box->Button(answer)->click();
        });
        poll.start();
        d->close();
        poll.stop();
        // Without this check the test could pass although the question never opened.
        QVERIFY(done);
        QVERIFY(testkit::settle(*org_.service));
        // After No the save that was held back goes out, once. After Yes nothing may be sent, even
        // though the uploads were reported complete.
        QCOMPARE(saves().size(), answer == QMessageBox::No ? 1 : 0);
        if (answer == QMessageBox::No)
            QTRY_VERIFY(!d);
        else
            QVERIFY(!d || !d->isVisible());
    }

    // The first dialog fits its height and keeps its width; a later one
    // opens at the size the last one closed with.
    void sizes()
    {
        QPointer<ReplyModificationDlg> first = dialog(myReply(QStringLiteral("Size")));
        // Equal minimum and maximum mean a fixed width. This holds only while no last size is
        // remembered, which init sees to.
        QCOMPARE(first->minimumWidth(), first->maximumWidth());
        first->CloseWithoutAsking();
        QTRY_VERIFY(!first);
        // Read after the first dialog is gone, so the size must be stored outside the dialog. The
        // second one takes it over and can be resized in width.
        const QSize last = ReplyModificationDlg::LastSize();
        QVERIFY(last.isValid());
        QPointer<ReplyModificationDlg> second = dialog(myReply(QStringLiteral("Size again")));
        QCOMPARE(second->size(), last);
        QVERIFY(second->minimumWidth() != second->maximumWidth());
    }
};

ZENTRO_TEST_MAIN(TestReplyModification)
#include "tst_replymodification.moc"
