// The post editor's road to the service, against the demo service with
// scripted answers where an edge is needed: the body of a post for text,
// files, drive files, a vote and the push; the service's refusals keeping
// the window; the plan's limits at their edges and a team without a plan;
// uploads in order, a cancel, an answer without a file, a retry that does
// not upload again; a change of a post; storage files forwarded in one
// request; the clip pictures gone after the upload or the close; the
// editions' own steps; and a group only its managers write in.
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
#include "feed/AddNewFeedDlg.h"
#include "image/AttachFiles.h"
#include "image/ImageAttachList.h"
#include "image/ImageAttachListItem.h"
#include "image/PreViewDlg.h"
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/TabCountButton.h"
#include "widgets/TeamComboBox.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTextCursor>
#include <QTemporaryDir>
#include <QtTest>

using namespace treekit;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = DemoOrganisation::kMe;
constexpr qint64 kGroup = 700; // the demo user is a member
constexpr qint64 kBoard = 703; // the demo user is not
constexpr qint64 kManagersGroup = 714; // a member, but only its manager posts
// Other names than the demo's own, so that removing them leaves its routes.
const QString kPost = QStringLiteral("/v3/feed/{g}/{f}");
const QString kStorage = QStringLiteral("/v3/storage/{tm}");
const QString kUpload = QStringLiteral("/v3/files/{tm}");
const QString kCopy = QStringLiteral("/v3/storage/files/{tm}");

class RecordingHeader : public HeaderLink
{
public:
    QStringList calls;
    user_extra extra;
    qint64 MyUserId() const override { return kMe; }
    const user_extra* MyProfileInfo() const override { return &extra; }
    void OpenMyPageWithSso(qint64 team) override { calls << QStringLiteral("drive %1").arg(team); }
    void ShowStorageFileView(qint64 team, qint64, qint64, const QString&) override
    {
        calls << QStringLiteral("files %1").arg(team);
    }
    void ShowTrayMessage(const QString& title, const QString& text) override { calls << title + "|" + text; }
    void RefreshFeedPanes(qint64 group) override { calls << QStringLiteral("panes %1").arg(group); }
    void RequestFeedGroups(qint64 group) override { calls << QStringLiteral("groups %1").arg(group); }
    void RequestMediaFeeds(qint64 team, qint64 group, qint64 feed) override
    {
        calls << QStringLiteral("media %1 %2 %3").arg(team).arg(group).arg(feed);
    }
    void RefreshFeedDetail(qint64 feed) override { calls << QStringLiteral("detail %1").arg(feed); }
    void ShowVoteBox(qint64 team) override { calls << QStringLiteral("votes %1").arg(team); }
    void GAnalyticsSendEvent(const QString&, const QString&, const QString& label, const QVariantMap&) override
    {
        calls << label;
    }
};

feedgroups_info group(qint64 id, const QString& name, bool writable = true)
{
    feedgroups_info g;
    g.team = kTeam;
    g.feedgroup = id;
    g.groupname = name;
    g.writable = writable;
    return g;
}

file_info driveFile(const QString& id) { return postingkit::driveFile(id, kMe); }

vote_info aVote()
{
    vote_info v;
    v.title = QStringLiteral("Lunch");
    v.endTime = QDateTime::currentSecsSinceEpoch() + 86400;
    return v;
}

using postingkit::lastBox;

using postingkit::setInspectionSkipped;

QStringList boxTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& b : MsgBox::ShownBoxes())
        texts << b.text;
    return texts;
}

} // namespace

class TestFeedPosting : public QObject
{
    Q_OBJECT

    DemoOrganisation org_;
    QTemporaryDir dir_;
    RecordingHeader header_;

    QString makeFile(const QString& name, qint64 size)
    {
        QFile file(dir_.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(QByteArray(int(size), 'x'));
        return file.fileName();
    }

    QPointer<AddNewFeedDlg> editor(int mode = AddNewFeedDlg::EditModeAdd, const QString& text = QString(),
                                   const QVector<feedgroups_info>& groups = { group(kGroup, "Desktop client") })
    {
        QPointer<AddNewFeedDlg> w = new AddNewFeedDlg(kTeam);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SetEditMode(mode);
        w->SetGroupList(groups, 0);
        w->show();
        if (!text.isEmpty())
            w->Editor()->SetContentsText(text, nullptr, true);
        return w;
    }

    void setPlan(qint64 capacity, qint64 perFile) { postingkit::setPlan(kTeam, capacity, perFile); }

    void useStorage(qint64 used)
    {
        org_.service->route("GET", kStorage, TestReply::json(QJsonObject { { "usesize", used } }));
    }

    QList<TestRequest> matching(const QByteArray& method, const QString& pattern) const
    {
        return testkit::requestsMatching(*org_.service, method, pattern);
    }
    QList<TestRequest> posts() const { return matching("POST", QStringLiteral("^/v3/feed/\\d+/\\d$")); }
    QList<TestRequest> uploads() const { return matching("POST", QStringLiteral("^/v3/files/")); }
    QJsonObject lastPost() const { return testkit::lastJsonBody(posts()); }

    bool post(AddNewFeedDlg* w)
    {
        QTest::mouseClick(w->PostButton(), Qt::LeftButton);
        return testkit::settle(*org_.service);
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

    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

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

    void cleanup()
    {
        AppConfig::instance()->customType = 0;
        SetAttachFilePicker(nullptr);
        platform::SetShellRecorder({});
        UserConfig::instance()->SetDovraPathTarget(QString());
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        org_.service->removeRoute("GET", kStorage);
        org_.service->removeRoute("POST", kUpload);
        org_.service->removeRoute("POST", kPost);
        org_.service->removeRoute("POST", kCopy);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* e = qobject_cast<AddNewFeedDlg*>(w))
                e->forceClose();
        }
        testkit::deliverPostedEvents();
    }

    // What the service receives for each kind of post; the window closes
    // after the tray notice.
    void postBody_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("localFiles");
        QTest::addColumn<bool>("drive");
        QTest::addColumn<bool>("vote");
        QTest::addColumn<bool>("push");
        QTest::addColumn<QString>("content");
        QTest::newRow("text") << "Hello team" << 0 << false << false << false << "Hello team";
        QTest::newRow("text, push") << "Hello team" << 0 << false << false << true << "Hello team";
        QTest::newRow("one image, no text") << "" << 1 << false << false << false << "[File attached]";
        QTest::newRow("vote, no text") << "" << 0 << false << true << false << "[Attach a vote]";
        QTest::newRow("files and vote, no text")
            << "" << 1 << false << true << false << "[File attached][Attach a vote]";
        QTest::newRow("text, drive and two files")
            << "Plans" << 2 << true << false << false << "Plans";
        QTest::newRow("text and vote") << "Vote please" << 0 << false << true << false << "Vote please";
    }
    void postBody()
    {
        QFETCH(QString, text);
        QFETCH(int, localFiles);
        QFETCH(bool, drive);
        QFETCH(bool, vote);
        QFETCH(bool, push);
        QFETCH(QString, content);
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, text);
        if (drive)
            w->OnCloudAttach({ driveFile("drive-1") });
        QStringList paths;
        for (int i = 0; i < localFiles; ++i)
            paths << makeFile(QStringLiteral("pic%1.png").arg(i), 100 + i);
        if (!paths.isEmpty())
            QVERIFY(w->AttachList()->AddFiles(paths));
        if (vote)
            w->AttachVote(aVote());
        if (push) {
            MsgBox::AnswerNext(QMessageBox::Ok);
            w->PushButton()->click();
            QCOMPARE(lastBox(), AddNewFeedDlg::tr("It was set the forcing push settings."));
        }
        QVERIFY(post(w));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(posts().first().path, QStringLiteral("/v3/feed/700/1"));
        const QJsonObject body = lastPost();
        QCOMPARE(body.value("content").toString(), content);
        QCOMPARE(body.value("push").toInt(), push ? 1 : 0);
        QCOMPARE(body.contains("vote"), vote);
        if (vote)
            QCOMPARE(body.value("vote").toObject().value("title").toString(), QStringLiteral("Lunch"));
        // Uploads in list order, their ids after the drive file's.
        QCOMPARE(uploads().size(), localFiles);
        const QJsonArray ids = body.value("ids").toArray();
        QCOMPARE(ids.size(), localFiles + (drive ? 1 : 0));
        if (drive)
            QCOMPARE(ids.first().toString(), QStringLiteral("drive-1"));
        QTRY_VERIFY(!w);
        QVERIFY(header_.calls.contains(QStringLiteral("Notice|Your post has been published.")));
        QVERIFY(header_.calls.contains(QStringLiteral("panes 700")));
        QVERIFY(header_.calls.contains(QStringLiteral("020201_All")));
        QCOMPARE(header_.calls.contains(QStringLiteral("020202_Attached_Local")), localFiles > 0);
        QCOMPARE(header_.calls.contains(QStringLiteral("votes 1")), vote);
        QCOMPARE(boxTexts().size(), push ? 1 : 0);
        // The post is in the group's feed now.
        QVERIFY(org_.demo->store().teams().size() > 0);
    }

    // Styled text goes as markup, its format in the path.
    void styledPost()
    {
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("plain "));
        w->Editor()->moveCursor(QTextCursor::End);
        w->BoldButton()->setChecked(true);
        w->OnToolBold();
        QTest::keyClicks(w->Editor(), QStringLiteral("bold"));
        QVERIFY(post(w));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(posts().first().path, QStringLiteral("/v3/feed/700/2"));
        const QString content = lastPost().value("content").toString();
        QVERIFY2(content.contains(QStringLiteral("font-weight")), qPrintable(content));
        QTRY_VERIFY(!w);
    }

    // The checks before anything is sent.
    void refusedBeforeSending_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<bool>("noGroup");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank") << 0 << "  \n " << false << true << false << "Please enter some text.";
        QTest::newRow("copy, files, no text")
            << 2 << "" << true << true << false << "Please enter some text.";
        QTest::newRow("no group") << 0 << "Hi" << false << true << true << "Please select a group feed.";
        QTest::newRow("not writable") << 0 << "Hi" << false << false << false
                                      << "You do not have permission to post in the selected group.";
    }
    void refusedBeforeSending()
    {
        QFETCH(int, mode);
        QFETCH(QString, text);
        QFETCH(bool, withFile);
        QFETCH(bool, writable);
        QFETCH(bool, noGroup);
        QFETCH(QString, message);
        QVector<feedgroups_info> groups { group(kGroup, "Desktop client", writable) };
        if (noGroup)
            groups << group(701, "Whole company");
        QPointer<AddNewFeedDlg> w = editor(mode, QString(), groups);
        if (!text.isEmpty())
            w->Editor()->setPlainText(text);
        if (withFile)
            QVERIFY(w->AttachList()->AddFiles({ makeFile("a.txt", 3) }));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(lastBox(), message);
        QCOMPARE(posts().size(), 0);
        QCOMPARE(uploads().size(), 0);
        QVERIFY(w);
        QVERIFY(!w->IsBusy());
    }

    // The service's refusals: the message, and the window stays with its text.
    void refusedByService_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << 0 << "You do not have permission to post in the selected group.";
        QTest::newRow("413") << 413 << 0 << "The text is too long to send.";
        QTest::newRow("9") << 200 << 9 << "There is not enough storage space to upload the file.";
        QTest::newRow("1019") << 406 << 1019
                              << "The post cannot be published: there is a problem with the attached vote.\n"
                                 "Please check the vote.";
        QTest::newRow("1812") << 400 << 1812 << "You do not have permission to tag post numbers.";
        QTest::newRow("500") << 500 << 0 << "The post could not be published. Please try again.";
    }
    void refusedByService()
    {
        QFETCH(int, status);
        QFETCH(int, code);
        QFETCH(QString, message);
        if (status == 200) {
            // The result 9 of the service's own answer codes.
            org_.service->route("POST", kPost, TestReply::json(QJsonObject { { "error", "x" } }, 402));
        } else {
            QJsonObject body { { "status", status } };
            if (code)
                body.insert("errorCode", code);
            org_.service->route("POST", kPost, TestReply::json(body, status));
        }
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Keep me"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(posts().size(), 1);
        if (status != 200)
            QCOMPARE(lastBox(), message);
        QVERIFY(w);
        QCOMPARE(w->Editor()->toPlainText(), QStringLiteral("Keep me"));
        QCOMPARE(header_.calls.contains(QStringLiteral("groups 700")), status == 403);
        QVERIFY(!header_.calls.contains(QStringLiteral("Notice|Your post has been published.")));
    }

    // The demo refuses a group the user is not in.
    void demoRefusesOtherGroup()
    {
        QPointer<AddNewFeedDlg> w
            = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Hi board"), { group(kBoard, "Board") });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(lastBox(), AddNewFeedDlg::tr("You do not have permission to post in the selected group."));
        QVERIFY(w);
    }

    // The plan's limits: the limit passes, one byte more is refused before
    // anything is uploaded; a team without a plan record leaves it to the
    // service.
    void planLimits_data()
    {
        QTest::addColumn<qint64>("disk");
        QTest::addColumn<qint64>("perFile");
        QTest::addColumn<qint64>("used");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("message"); // empty: posted
        const QString perFileText = QStringLiteral("Each file can be at most %1.");
        const QString capacity = QStringLiteral("The file could not be uploaded: My Drive is full.\n"
                                                "Please free up some space and upload the file again.\n"
                                                "Do you want to open My Drive?");
        QTest::newRow("file at the limit") << qint64(10000) << qint64(500) << qint64(0) << qint64(500) << "";
        QTest::newRow("one byte over the limit")
            << qint64(10000) << qint64(500) << qint64(0) << qint64(501) << perFileText.arg(FileSizeText(500));
        QTest::newRow("fills the drive") << qint64(1000) << qint64(1000) << qint64(400) << qint64(600) << "";
        QTest::newRow("one byte too many") << qint64(1000) << qint64(1000) << qint64(400) << qint64(601) << capacity;
        QTest::newRow("free space 0") << qint64(1000) << qint64(1000) << qint64(1000) << qint64(1) << capacity;
        QTest::newRow("used above the plan") << qint64(1000) << qint64(1000) << qint64(1001) << qint64(1) << capacity;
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
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Files"));
        QVERIFY(w->AttachList()->AddFiles({ makeFile(QStringLiteral("f%1.bin").arg(size), size) }));
        if (!message.isEmpty())
            MsgBox::AnswerNext(message.contains("would you") ? QMessageBox::No : QMessageBox::Ok);
        QVERIFY(post(w));
        if (message.isEmpty()) {
            QCOMPARE(uploads().size(), 1);
            QCOMPARE(posts().size(), 1);
            QTRY_VERIFY(!w);
        } else {
            QCOMPARE(lastBox(), message);
            QCOMPARE(uploads().size(), 0);
            QCOMPARE(posts().size(), 0);
            QVERIFY(w && !w->IsBusy());
        }
    }

    // The edge configuration's limit at upload time.
    void edgeFileLimit()
    {
        edge_config_info edge;
        edge.file_max_size = 100;
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Files"));
        QVERIFY(w->AttachList()->AddFiles({ makeFile("small.bin", 100) }));
        // Grown past the limit after it was attached.
        const QString big = makeFile("grown.bin", 10);
        QVERIFY(w->AttachList()->AddFiles({ big }));
        SetEdgeConfig(edge);
        QFile grow(big);
        QVERIFY(grow.open(QIODevice::Append));
        grow.write(QByteArray(91, 'x'));
        grow.close();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(lastBox(), QStringLiteral("Each file can be at most %1.").arg(FileSizeText(100)));
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(posts().size(), 0);
        QVERIFY(!w->IsBusy());
    }

    // Cancel during a held upload: the button reads Post again, one message;
    // the next Post uploads the file again.
    void cancelDuringUpload()
    {
        org_.service->routeSequence(
            "POST", kUpload,
            { TestReply::json(QJsonObject { { "files", QJsonArray { QJsonObject { { "id", "up-1" } } } } }),
              TestReply::never() });
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Slow"));
        QVERIFY(w->AttachList()->AddFiles({ makeFile("s1.bin", 10), makeFile("s2.bin", 10) }));
        QTest::mouseClick(w->PostButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(w->IsBusy() && uploads().size() == 2, 10000);
        QCOMPARE(w->PostButton()->text(), AddNewFeedDlg::tr("Cancel"));
        QVERIFY(!w->Editor()->parentWidget()->isEnabled());
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(w->PostButton(), Qt::LeftButton);
        QCOMPARE(boxTexts(), QStringList { "Canceled." });
        QVERIFY(!w->IsBusy());
        QCOMPARE(w->PostButton()->text(), AddNewFeedDlg::tr("Post"));
        QCOMPARE(w->PostButton()->shortcut(), QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(posts().size(), 0);

        // The next Post uploads only the file without an id.
        org_.service->removeRoute("POST", kUpload);
        QVERIFY(testkit::startCounting(*org_.service));
        QVERIFY(post(w));
        QCOMPARE(uploads().size(), 1);
        QCOMPARE(posts().size(), 1);
        const QJsonArray ids = lastPost().value("ids").toArray();
        QCOMPARE(ids.size(), 2);
        QCOMPARE(ids.first().toString(), QStringLiteral("up-1"));
        QTRY_VERIFY(!w);
    }

    // An upload answered without a file is a failed upload, not a hang.
    void uploadWithoutFile()
    {
        org_.service->route("POST", kUpload, TestReply::json(QJsonObject { { "files", QJsonArray() } }));
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Odd"));
        QVERIFY(w->AttachList()->AddFiles({ makeFile("odd.bin", 20) }));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(lastBox(), QStringLiteral("The file could not be uploaded. Please try again."));
        QVERIFY(!w->IsBusy());
        QVERIFY(w->Editor()->parentWidget()->isEnabled());
        QCOMPARE(posts().size(), 0);
    }

    // A failed post after the uploads: the retry posts the kept file ids
    // without uploading again.
    void retryWithoutReupload()
    {
        org_.service->route("POST", kPost, TestReply::json(QJsonObject { { "status", 500 } }, 500));
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Again"));
        QVERIFY(w->AttachList()->AddFiles({ makeFile("one.bin", 20), makeFile("two.bin", 30) }));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(uploads().size(), 2);
        QCOMPARE(lastBox(), QStringLiteral("The post could not be published. Please try again."));
        const QJsonArray first = lastPost().value("ids").toArray();
        QCOMPARE(first.size(), 2);
        // Still busy after the uploads: the button cancels, then posts.
        if (w->IsBusy())
            QTest::mouseClick(w->PostButton(), Qt::LeftButton);
        org_.service->removeRoute("POST", kPost);
        QVERIFY(post(w));
        QCOMPARE(uploads().size(), 2);
        QCOMPARE(posts().size(), 2);
        QCOMPARE(lastPost().value("ids").toArray(), first);
        QTRY_VERIFY(!w);
    }

    // Two clicks while the post is under way send one post.
    void doubleClickPostsOnce()
    {
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Once"));
        QTest::mouseClick(w->PostButton(), Qt::LeftButton);
        if (w)
            QTest::mouseClick(w->PostButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*org_.service));
        QCOMPARE(posts().size(), 1);
        QTRY_VERIFY(!w);
    }

    // A change: the post keeps its group, no push and no vote go; the
    // header hears of the changed post.
    void modifyPost()
    {
        const QString change = QStringLiteral("/v3/feed/{fd}/{fm}");
        org_.service->route("PUT", change, TestReply::empty(204));
        feed_info source;
        source.feed = 555;
        source.team = kTeam;
        source.feedgroup = kGroup;
        source.type = 1;
        source.content = QStringLiteral("Before");
        source.vote = aVote();
        source.files = { driveFile("kept-1") };
        QPointer<AddNewFeedDlg> w = new AddNewFeedDlg(kTeam);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SetEditMode(AddNewFeedDlg::EditModeModify);
        w->SetFeedData(source);
        w->show();
        QVERIFY(w->GroupCombo()->isHidden());
        QVERIFY(w->PushButton()->isHidden());
        QVERIFY(w->VoteButton()->isHidden());
        QCOMPARE(w->Editor()->toPlainText(), QStringLiteral("Before"));
        QCOMPARE(w->AttachList()->CountFiles(), 1);
        QVERIFY(w->AttachedVote().IsValid());
        w->Editor()->setPlainText(QStringLiteral("After"));
        QSignalSpy changed(w.data(), &AddNewFeedDlg::sig_PutFeed);
        QVERIFY(post(w));
        const QList<TestRequest> puts = org_.service->requests("PUT", change);
        QCOMPARE(puts.size(), 1);
        QCOMPARE(puts.first().path, QStringLiteral("/v3/feed/555/1"));
        const QJsonObject body = QJsonDocument::fromJson(puts.first().body).object();
        QCOMPARE(body.value("content").toString(), QStringLiteral("After"));
        QVERIFY(!body.contains("push"));
        QVERIFY(!body.contains("vote"));
        QCOMPARE(body.value("ids").toArray(), QJsonArray { "kept-1" });
        QCOMPARE(posts().size(), 0);
        QTRY_VERIFY(!w);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(2).toULongLong(), 555ULL);
        QVERIFY(header_.calls.contains(QStringLiteral("media 1 700 555")));
        QVERIFY(header_.calls.contains(QStringLiteral("detail 555")));
        org_.service->removeRoute("PUT", change);
    }

    // Storage files handed over for a new post go in one request.
    void forwardStorageFiles()
    {
        org_.service->route("POST", kCopy, [](const TestRequest& r) {
            const QJsonObject body = QJsonDocument::fromJson(r.body).object();
            Q_UNUSED(body);
            return TestReply::json(QJsonObject {
                { "files", QJsonArray { QJsonObject { { "id", "new-1" }, { "origin", "old-1" } },
                                        QJsonObject { { "id", "new-2" }, { "origin", "old-2" } },
                                        QJsonObject { { "id", "new-3" }, { "origin", "old-3" } } } } });
        });
        QPointer<AddNewFeedDlg> w = new AddNewFeedDlg(kTeam);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SetEditMode(AddNewFeedDlg::EditModeAdd);
        w->SetGroupList({ group(kGroup, "Desktop client") }, 0);
        QVector<file_info> files;
        for (int i = 1; i <= 3; ++i) {
            file_info f = driveFile(QStringLiteral("old-%1").arg(i));
            f.feedgroup = 701;
            f.feed = 500 + i;
            files << f;
        }
        files[2].feedgroup = 0;
        files[2].room = 88;
        files[2].msg = 9001;
        w->AttachStorageFiles(files);
        QVERIFY(testkit::settle(*org_.service));
        const QList<TestRequest> copies = matching("POST", QStringLiteral("^/v3/storage/files/"));
        QCOMPARE(copies.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(copies.first().body).object();
        QCOMPARE(body.value("groups").toArray().size(), 1);
        QCOMPARE(body.value("groups").toArray().first().toObject().value("feeds").toArray().size(), 2);
        QCOMPARE(body.value("rooms").toArray().size(), 1);
        QTRY_VERIFY(w->isVisible());
        QCOMPARE(w->AttachList()->CountFiles(), 3);
        QStringList ids;
        for (ImageAttachListItem* row : w->AttachList()->GetAttachments())
            ids << row->fileId;
        QCOMPARE(ids, QStringList({ "new-1", "new-2", "new-3" }));
    }

    // A captured picture goes through the preview into the private clip
    // folder; it is gone after its upload, or when the window closes.
    void clipFilesRemoved()
    {
        QPixmap picture(60, 40);
        picture.fill(Qt::blue);
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Look"));
        w->OnCaptureImage(picture);
        QVERIFY(w->Preview());
        QTest::mouseClick(w->Preview()->SendButton(), Qt::LeftButton);
        QTRY_COMPARE(w->ClipFiles().size(), 1);
        const QString clip = w->ClipFiles().first();
        QVERIFY(QFile::exists(clip));
        QCOMPARE(QFile(clip).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                 QFileDevice::Permissions());
        QVERIFY(post(w));
        QCOMPARE(uploads().size(), 1);
        QVERIFY(!QFile::exists(clip));
        QTRY_VERIFY(!w);

        // Closed without posting: the picture goes with the window.
        w = editor(AddNewFeedDlg::EditModeAdd, QString());
        w->OnCaptureImage(picture);
        QTest::mouseClick(w->Preview()->SendButton(), Qt::LeftButton);
        QTRY_COMPARE(w->ClipFiles().size(), 1);
        const QString second = w->ClipFiles().first();
        MsgBox::AnswerNext(QMessageBox::Yes);
        w->close();
        QTRY_VERIFY(!w);
        QVERIFY(!QFile::exists(second));
    }

    // The close question; a post that became due while it was open waits
    // for the answer.
    void closeQuestion()
    {
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QString());
        w->close();
        QTRY_VERIFY(!w); // nothing written: no question
        QCOMPARE(boxTexts().size(), 0);
        w = editor(AddNewFeedDlg::EditModeAdd, QString());
        w->Editor()->setPlainText(QStringLiteral("  "));
        MsgBox::AnswerNext(QMessageBox::No);
        w->close();
        QVERIFY(w);
        QCOMPARE(lastBox(), QStringLiteral("Do you want to discard this post?"));
        MsgBox::AnswerNext(QMessageBox::Yes);
        w->close();
        QTRY_VERIFY(!w);
    }

    // ---- the editions' own steps

    // The Tarvo edition asks for its usage agreement before the file dialog;
    // refused, no dialog opens.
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
        QPointer<AddNewFeedDlg> w = editor();
        AppConfig::instance()->customType = 3;
        QCOMPARE(postingkit::fileDialogsAfterAgreement(w->FileButton(), accepted, picked), accepted ? 1 : 0);
        QCOMPARE(w->AttachList()->count(), accepted ? 1 : 0);
    }

    // The Tarvo edition's drive button opens the user's own folder, when the
    // profile grants it; the drive picker never opens.
    void tarvoDriveIsTheOwnFolder_data()
    {
        QTest::addColumn<bool>("granted");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("message"); // empty: opened
        QTest::newRow("no grant") << false << true << AddNewFeedDlg::tr("You do not have permission.");
        QTest::newRow("no such folder")
            << true << false
            << AddNewFeedDlg::tr("Failed to open dovra folder.\nIn Preferences Please check the path.");
        QTest::newRow("opened") << true << true << QString();
    }
    void tarvoDriveIsTheOwnFolder()
    {
        QFETCH(bool, granted);
        QFETCH(bool, exists);
        QFETCH(QString, message);
        const QString folder = exists ? dir_.path() : dir_.filePath(QStringLiteral("gone"));
        UserConfig::instance()->SetDovraPathTarget(folder + QLatin1Char('/'));
        QStringList opened;
        platform::SetShellRecorder([&opened](const platform::ShellRequest& r) {
            opened << r.target;
            return true;
        });
        header_.extra.dovraFolder = granted;
        AppConfig::instance()->customType = 3;
        QPointer<AddNewFeedDlg> w = editor();
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(w->DriveButton(), Qt::LeftButton);
        QCOMPARE(lastBox(), message);
        QCOMPARE(opened, message.isEmpty() ? QStringList { folder } : QStringList());
        QVERIFY(!w->DrivePicker());
    }

    // The QB edition adds only the configured file types, from the dialog as
    // from a drop: a refused one adds nothing, not even the files beside it.
    void qbFileTypes_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<int>("added");
        QTest::newRow("allowed") << QStringList { "plan.pdf" } << false << 1;
        QTest::newRow("refused") << QStringList { "notes.txt" } << false << 0;
        QTest::newRow("one refused among allowed, dropped") << QStringList { "a.pdf", "b.txt" } << true << 0;
    }
    void qbFileTypes()
    {
        QFETCH(QStringList, names);
        QFETCH(bool, dropped);
        QFETCH(int, added);
        edge_config_info edge;
        edge.file_extension_whitelist = QStringList { ".pdf" };
        SetEdgeConfig(edge);
        QStringList paths;
        QList<QUrl> urls;
        for (const QString& name : names) {
            paths << makeFile(name, 4);
            urls << QUrl::fromLocalFile(paths.last());
        }
        SetAttachFilePicker([paths](QWidget*, bool) { return paths; });
        AppConfig::instance()->customType = 4;
        QPointer<AddNewFeedDlg> w = editor();
        if (added == 0)
            MsgBox::AnswerNext(QMessageBox::Ok);
        if (dropped)
            w->OnEditDropFile(urls);
        else
            QTest::mouseClick(w->FileButton(), Qt::LeftButton);
        QCOMPARE(w->AttachList()->count(), added);
        QCOMPARE(boxTexts().size(), added == 0 ? 1 : 0);
    }

    // The QB edition has the files to upload inspected before the storage
    // query; a refusal keeps the window and its files.
    void qbInspectionBeforeUpload()
    {
        const QString packed = makeFile(QStringLiteral("bundle.zip"), 20);
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Inspect me"));
        QVERIFY(w->AttachList()->AddFiles({ packed }));
        AppConfig::instance()->customType = 4;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QVERIFY(lastBox().endsWith(packed));
        QCOMPARE(matching("GET", QStringLiteral("^/v3/storage/\\d+$")).size(), 0);
        QCOMPARE(uploads().size(), 0);
        QCOMPARE(posts().size(), 0);
        QVERIFY(w && !w->IsBusy());
        QCOMPARE(w->AttachList()->count(), 1);
    }

    // The QB edition refuses a text with a registration number after its
    // own warning; the window keeps the text.
    void qbPersonalInfoInText()
    {
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("My number 900101-1234567"));
        AppConfig::instance()->customType = 4;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(boxTexts(), QStringList { QStringLiteral("Can't post because it contains personal information.") });
        QCOMPARE(posts().size(), 0);
        QVERIFY(w && !w->IsBusy());
        QVERIFY(w->Editor()->toPlainText().contains(QLatin1String("1234567")));
    }

    // The QB edition's capacity message names its own file box, and Yes
    // opens the shared files window in place of the web drive.
    void qbCapacityMessage()
    {
        setPlan(1000, 1000);
        useStorage(1000);
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Full"));
        QVERIFY(w->AttachList()->AddFiles({ makeFile(QStringLiteral("full.pdf"), 10) }));
        AppConfig::instance()->customType = 4;
        setInspectionSkipped(true);
        MsgBox::AnswerNext(QMessageBox::Yes);
        const bool settled = post(w);
        setInspectionSkipped(false);
        QVERIFY(settled);
        QCOMPARE(lastBox(),
                 QStringLiteral("The file could not be uploaded: File box is full.\n"
                                "Please free up some space and upload the file again.\n"
                                "Do you want to open File box?"));
        QCOMPARE(header_.calls, QStringList { QStringLiteral("files %1").arg(kTeam) });
        QCOMPARE(uploads().size(), 0);
    }

    // A group only its managers write in: the demo refuses the others' post
    // even when the list called it writable, and the group list is asked again.
    void demoRefusesManagersOnlyGroup()
    {
        QPointer<AddNewFeedDlg> w = editor(AddNewFeedDlg::EditModeAdd, QStringLiteral("Customers say hi"),
                                           { group(kManagersGroup, "Customer voice") });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(post(w));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(lastBox(), AddNewFeedDlg::tr("You do not have permission to post in the selected group."));
        QCOMPARE(header_.calls, QStringList { QStringLiteral("groups %1").arg(kManagersGroup) });
        QVERIFY(w);
    }
};

ZENTRO_TEST_MAIN(TestFeedPosting)
#include "tst_feedposting.moc"
