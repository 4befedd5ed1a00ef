// The detail view's actions: like and unlike with the click pause, the
// bookmark notices, pinning with three pins, deleting a pinned post with a
// vote, a reply deleted while its row went away, the drive save results and
// a reply's like count kept by the row, and the post's backup.
#include "FeedDetailKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "backup/BackupFeedDlg.h"
#include "feed/CustomFeedWidget.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/ReplyModificationDlg.h"
#include "main/MainHeaderLink.h"
#include "pickers/PeopleDetailView.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace detailkit;

namespace {

// The backup switches of a build, for as long as it lives.
class BackupBuild
{
public:
    BackupBuild(bool useBackup, int edition)
        : config_(AppConfig::instance()), useBackup_(config_->useBackup), edition_(config_->customType)
    {
        config_->useBackup = useBackup;
        config_->customType = edition;
    }
    ~BackupBuild()
    {
        config_->useBackup = useBackup_;
        config_->customType = edition_;
    }

private:
    AppConfig* config_;
    bool useBackup_;
    int edition_;
};

// The kit's header, whose post backup window is the program's.
class BackupHeader : public MeHeader
{
public:
    QWidget* ShowBackupFeedDlg(QWidget* asker, qint64 feed, const QString& folder) override
    {
        return program_.ShowBackupFeedDlg(asker, feed, folder);
    }

private:
    MainHeaderLink program_;
};

} // namespace

class TestFeedDetailActions : public QObject
{
    Q_OBJECT

    BackupHeader header_;
    std::unique_ptr<TestService> service_;
    qint64 now_ = 1000000;

    // A loaded view of post 70 (with the extra fields), shown.
    std::unique_ptr<FeedDetailView> loaded(const QJsonObject& extra = {},
                                           const QJsonObject& groupRecord = groupJson())
    {
        QJsonObject post
            = postJson(70, 1, "the post",
                       QJsonArray { replyJson(101, 101, kMina, "first"), replyJson(102, 102, kMe, "mine") });
        for (auto it = extra.begin(); it != extra.end(); ++it)
            post.insert(it.key(), it.value());
        service_->route("GET", "/v3/feed/70", TestReply::json(post));
        service_->route("GET", "/v3/feedgroup/{group}", TestReply::json(groupRecord));
        auto* v = new FeedDetailView(70);
        v->resize(700, 700);
        v->show();
        v->RequestFeed(true);
        if (!QTest::qWaitFor([v] { return v->IsLoaded() && v->GroupRecord().feedgroup == kGroup; }, 10000)) {
            delete v;
            return nullptr;
        }
        return std::unique_ptr<FeedDetailView>(v);
    }

    void later() { now_ += 1500; }

private slots:
    void initTestCase()
    {
        setUp(this, &header_);
        ApiReply::SetIdleTimeouts(30000, 900000);
        CustomFeedWidget::SetClock([this] { return now_; });
        UserConfig::Create(QStringLiteral("detail@zentro.example"), this);
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        routeBasics(*service_);
        MsgBox::ClearPendingAnswers();
        later();
    }

    // A like, a second press within the pause that sends nothing, then the
    // withdrawal; the panes hear of both.
    void likeAndUnlike()
    {
        service_->route("POST", "/v3/feed/like/70", TestReply::empty(201));
        service_->route("DELETE", "/v3/feed/like/70", TestReply::empty(204));
        auto v = loaded();
        QVERIFY(v);
        QSignalSpy changed(v.get(), &FeedDetailView::sig_FeedDataChanged);
        v->LikeButton()->click();
        QTRY_VERIFY(v->FeedRecord().feed.liked);
        QCOMPARE(v->FeedRecord().feed.likecount, 1);
        QCOMPARE(v->LikeButton()->text(), QStringLiteral("Like 1"));
        QCOMPARE(changed.size(), 1);
        v->LikeButton()->click(); // within the pause
        later();
        v->LikeButton()->click();
        QTRY_VERIFY(!v->FeedRecord().feed.liked);
        QCOMPARE(v->FeedRecord().feed.likecount, 0);
        QCOMPARE(countRequests(*service_, "POST", "/v3/feed/like/70"), 1);
        QCOMPARE(countRequests(*service_, "DELETE", "/v3/feed/like/70"), 1);
        QCOMPARE(changed.size(), 2);
        QVERIFY(!v->LikersStrip()->isVisible());
    }

    // The first bookmark explains itself; "Do not show again" is kept, and
    // the next bookmark asks nothing. Clearing has its own notice.
    void bookmarkNotices()
    {
        UserConfig* settings = UserConfig::instance();
        settings->SetShowFeedBookmarkNotice(true);
        settings->SetShowFeedUnBookmarkNotice(true);
        service_->route("PUT", "/v3/feed/bookmark/{team}/{feed}/1",
                        TestReply::json(QJsonObject { { "bookmark", 55 } }));
        service_->route("PUT", "/v3/feed/bookmark/{team}/{feed}/0",
                        TestReply::json(QJsonObject { { "bookmark", 0 } }));
        auto v = loaded();
        QVERIFY(v);
        MsgBox::AnswerNext(QMessageBox::Ok, Qt::Checked);
        v->BookmarkButton()->click();
        QTRY_COMPARE(v->FeedRecord().feed.bookmark, qint64(55));
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 QStringLiteral("With a bookmark, you are notified of every comment on this post."));
        QVERIFY(!settings->GetShowFeedBookmarkNotice());
        later();
        MsgBox::AnswerNext(QMessageBox::Ok);
        v->BookmarkButton()->click();
        QTRY_COMPARE(v->FeedRecord().feed.bookmark, qint64(0));
        QVERIFY(MsgBox::ShownBoxes().last().text.startsWith(
            QStringLiteral("Without a bookmark, you get the usual notifications")));
        QVERIFY(settings->GetShowFeedUnBookmarkNotice());
        const int boxes = MsgBox::ShownBoxes().size();
        later();
        v->BookmarkButton()->click();
        QTRY_COMPARE(v->FeedRecord().feed.bookmark, qint64(55));
        QCOMPARE(MsgBox::ShownBoxes().size(), boxes);
    }

    // With three pins the question says that the first one goes; after the
    // pin the group record is fetched again.
    void pinWithThreePins()
    {
        service_->route("PUT", "/v3/feed/pin/70/1", TestReply::empty(204));
        auto v = loaded({}, groupJson(2, { 1, 2, 3 }));
        QVERIFY(v);
        const int groups = countRequests(*service_, "GET", "/v3/feedgroup/7");
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        v->PinAction()->trigger();
        QTRY_COMPARE(countRequests(*service_, "PUT", "/v3/feed/pin/70/1"), 1);
        QTRY_COMPARE(countRequests(*service_, "GET", "/v3/feedgroup/7"), groups + 1);
        const auto boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.at(boxes.size() - 2).text,
                 QStringLiteral("Up to 3 posts can be pinned. Do you want to unpin the oldest pinned post "
                                "and pin this one?"));
        QCOMPARE(boxes.last().text, QStringLiteral("The post has been pinned to the top."));
        // "cancel" sends nothing.
        MsgBox::AnswerNext(QMessageBox::No);
        v->PinAction()->trigger();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        QCOMPARE(countRequests(*service_, "PUT", "/v3/feed/pin/70/1"), 1);
    }

    // Deleting a pinned post with a vote: the vote's question, the vote's
    // notice, the header refreshes the group, and the view goes.
    void deletePinnedVotePost()
    {
        service_->route("DELETE", "/v3/feed/70", TestReply::empty(204));
        QJsonObject vote { { "voteSeq", 5 }, { "title", "Lunch" }, { "endTime", 1900000000 } };
        auto v = loaded(QJsonObject { { "removable", 1 }, { "vote", vote } }, groupJson(2, { 70 }));
        QVERIFY(v);
        FeedDetailView* view = v.release();
        view->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<FeedDetailView> guard(view);
        QSignalSpy deleted(view, &FeedDetailView::sig_FeedDeleted);
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QMetaObject::invokeMethod(view, "OnDeleteMenuClicked");
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000);
        QCOMPARE(deleted.size(), 1);
        const auto boxes = MsgBox::ShownBoxes();
        QVERIFY(boxes.at(boxes.size() - 2)
                    .text.startsWith(QStringLiteral("Are you sure you want to delete the vote?")));
        // The button names the act.
        QCOMPARE(boxes.at(boxes.size() - 2).buttonTexts, (QStringList { "Delete", "Cancel" }));
        QCOMPARE(boxes.last().text, QStringLiteral("The vote has been deleted."));
    }

    // The row of a reply being deleted goes (an event) before the answer
    // comes: nothing breaks, the count follows the rows.
    void rowGoneUnderTheDelete()
    {
        service_->route("DELETE", "/v3/feed/reply/101", TestReply::empty(204).withDelay(300));
        auto v = loaded();
        QVERIFY(v);
        QCOMPARE(v->ReplyList()->count(), 2);
        MsgBox::AnswerNext(QMessageBox::Yes);
        QMetaObject::invokeMethod(v.get(), "OnReplyDeleteButtonClicked", Q_ARG(qulonglong, 101));
        QTRY_COMPARE(countRequests(*service_, "DELETE", "/v3/feed/reply/101"), 1);
        v->OnEventRemoveReply(101);
        QCOMPARE(v->ReplyList()->count(), 1);
        QSignalSpy changed(v.get(), &FeedDetailView::sig_FeedDataChanged);
        QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 5000);
        QCOMPARE(v->ReplyList()->count(), 1);
        QCOMPARE(v->ReplyCountButton()->text(), QStringLiteral("Comment 1"));
    }

    // The drive save's answers, each with its own text.
    void driveSave_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("text");
        QTest::addRow("saved") << 201 << QByteArray("{}") << "Saved to My Drive.";
        QTest::addRow("full") << 400 << QByteArray(R"({"error":"size_limit_exceeded"})")
                              << "There is not enough space in My Drive to save the file.";
        QTest::addRow("expired") << 406 << QByteArray("{}")
                                 << "The original file has expired and cannot be loaded.";
        QTest::addRow("other") << 500 << QByteArray("{}") << "The file could not be saved to My Drive.";
    }
    void driveSave()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, text);
        service_->route("POST", "/v3/storage/files/{team}", TestReply::raw(body, status, "application/json"));
        auto v = loaded();
        QVERIFY(v);
        file_info f = picture(QStringLiteral("f1"));
        f.reply = 101;
        QVector<file_info> files { f };
        MsgBox::AnswerNext(QMessageBox::Ok);
        QMetaObject::invokeMethod(v.get(), "OnSaveCloudFiles", Q_ARG(QVector<file_info>&, files));
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 10000);
        QCOMPARE(MsgBox::ShownBoxes().last().text, text);
        const TestRequest sent = service_->requests("POST", "/v3/storage/files/{team}").last();
        const QJsonObject json = QJsonDocument::fromJson(sent.body).object();
        const QJsonObject feedRef
            = json.value("groups").toArray().first().toObject().value("feeds").toArray().first().toObject();
        QCOMPARE(feedRef.value("reply").toVariant().toLongLong(), 101LL);
    }

    // A reply like made by me is counted by the row; the service's event of
    // the same like leaves it.
    void ownReplyLikeCountedOnce()
    {
        service_->route("POST", "/v3/feed/reply/like/{id}", TestReply::empty(201));
        auto v = loaded();
        QVERIFY(v);
        DetailReplyItemWidget* row = v->ReplyList()->ItemWidgetOf(101);
        QVERIFY(row);
        row->LikeButton()->click();
        QCOMPARE(row->Reply().likecount, 1);
        v->OnEventAddReplyLike(101, kMe);
        QCOMPARE(row->Reply().likecount, 1);
        v->OnEventAddReplyLike(101, kJonas);
        QCOMPARE(row->Reply().likecount, 2);
    }

    // The modify icon of my own reply opens the reply editor on it; the post
    // waits disabled until the editor goes, and a second one replaces it.
    void modifyOpensTheReplyEditor()
    {
        auto v = loaded();
        QVERIFY(v);
        DetailReplyItemWidget* mine = v->ReplyList()->ItemWidgetOf(102);
        QVERIFY(mine);
        QTRY_VERIFY(mine->isVisible());
        const QRect g = mine->geometry();
        QTest::mouseClick(v->ReplyList()->viewport(), Qt::LeftButton, {}, mine->ModifyIconRect(g).center());
        QPointer<ReplyModificationDlg> editor = v->ReplyEditor();
        QVERIFY(editor);
        QCOMPARE(editor->Reply().reply, qint64(102));
        QCOMPARE(editor->FeedId(), qint64(70));
        QVERIFY(!v->BaseWidget()->isEnabled());
        MsgBox::AnswerNext(QMessageBox::Yes);
        QMetaObject::invokeMethod(v.get(), "OnReplyModificationButtonClicked",
                                  Q_ARG(reply_info&, mine->Reply()));
        QTRY_VERIFY(!editor);
        QVERIFY(v->ReplyEditor());
        v->ReplyEditor()->CloseWithoutAsking();
        QTRY_VERIFY(!v->ReplyEditor());
        QTRY_VERIFY(v->BaseWidget()->isEnabled());
    }

    // Five members besides me; the writer and two others read the post: three
    // read, two not, neither the writer nor I among the unread. Asking again
    // replaces the window.
    void readList()
    {
        for (qint64 id : { 3001, 3002, 3003 })
            addUser(id, QStringLiteral("Member %1").arg(id));
        QJsonArray members;
        for (qint64 id : { kMe, kMina, kJonas, qint64(3001), qint64(3002), qint64(3003) })
            members.append(QJsonObject { { "user", id } });
        service_->route("GET", "/v3/feedgroup/users/{group}",
                        TestReply::json(QJsonObject { { "users", members } }));
        QJsonArray reads { QJsonObject { { "user", kMina } }, QJsonObject { { "user", kJonas } },
                           QJsonObject { { "user", 3001 } } };
        auto v = loaded(QJsonObject { { "reads", reads }, { "readcount", 3 } });
        QVERIFY(v);
        const auto clickReadCount = [&v] {
            QTRY_VERIFY(v->HeaderAreaRect(FeedDetailView::ReadCountArea).isValid());
            QTest::mouseClick(v->Header(), Qt::LeftButton, {},
                              v->HeaderAreaRect(FeedDetailView::ReadCountArea).center());
        };
        clickReadCount();
        QTRY_VERIFY(v->ReadList());
        QPointer<PeopleDetailView> first = v->ReadList();
        QCOMPARE(first->windowTitle(), QStringLiteral("Read by"));
        QCOMPARE(first->FirstButton()->text(), QStringLiteral("Read (3)"));
        QCOMPARE(first->SecondButton()->text(), QStringLiteral("Unread (2)"));
        QCOMPARE(first->CurrentTab(), 0);
        clickReadCount();
        QTRY_VERIFY(!first);
        QTRY_VERIFY(v->ReadList());
    }

    // The likers of a reply with none: an empty list, titled with 0.
    void likeListOfNone()
    {
        auto v = loaded();
        QVERIFY(v);
        QMetaObject::invokeMethod(v.get(), "OnShowLikeUsers", Q_ARG(QList<people_info>, {}));
        QTRY_VERIFY(v->LikeList());
        QCOMPARE(v->LikeList()->windowTitle(), QStringLiteral("Likes (0)"));
        v->CloseChildWindows();
        QTRY_VERIFY(!v->LikeList());
    }

    // ---- the post's backup

    // "Back up" is in the menu only where backups are offered, and not in
    // edition 1, which backs up rooms alone.
    void backupEntryByConfiguration_data()
    {
        QTest::addColumn<bool>("useBackup");
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("listed");
        QTest::newRow("standard") << false << 0 << false;
        QTest::newRow("backups offered") << true << 0 << true;
        QTest::newRow("edition 1") << true << 1 << false;
        QTest::newRow("edition 3") << true << 3 << true;
    }
    void backupEntryByConfiguration()
    {
        QFETCH(bool, useBackup);
        QFETCH(int, edition);
        QFETCH(bool, listed);
        auto v = loaded();
        QVERIFY(v);
        BackupBuild build(useBackup, edition);
        v->ShowMoreMenu();
        const bool shown = v->MoreMenu()->actions().contains(v->BackupAction());
        v->MoreMenu()->close();
        QCOMPARE(shown, listed);
        QCOMPARE(v->BackupAction()->text(), QStringLiteral("Back up"));
    }

    // The entry opens the post's backup into the folder of the user's own
    // files; a second press brings the same window forward. Edition 3 asks
    // the service first and says why it refuses.
    void backupOpensThePostsWindow_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<int>("permission");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("standard build") << 0 << 0 << "";
        QTest::newRow("edition 3, allowed") << 3 << 200 << "";
        QTest::newRow("edition 3, refused") << 3 << 403 << "You do not have permission.";
        QTest::newRow("edition 3, failed")
            << 3 << 500 << "An error occurred while communicating with the server.";
    }
    void backupOpensThePostsWindow()
    {
        QFETCH(int, edition);
        QFETCH(int, permission);
        QFETCH(QString, refusal);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        UserConfig* settings = UserConfig::instance();
        settings->SetDownPathRouting(false);
        settings->SetDownPathTarget(folder.path());
        if (permission != 0)
            service_->route("GET", "/internal/permission/check", TestReply::json(QJsonObject {}, permission));
        auto v = loaded();
        QVERIFY(v);
        BackupBuild build(true, edition);
        MsgBox::ClearShownBoxes();
        if (!refusal.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        v->BackupAction()->trigger();
        if (!refusal.isEmpty()) {
            QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text, refusal);
            QVERIFY(testkit::settle(*service_));
            QVERIFY(!v->BackupDialog());
        } else {
            QTRY_VERIFY(v->BackupDialog());
            QPointer<BackupFeedDlg> dialog = qobject_cast<BackupFeedDlg*>(v->BackupDialog());
            QVERIFY(dialog);
            QCOMPARE(dialog->FeedId(), qint64(70));
            QCOMPARE(dialog->Folder(), folder.path());
            QTRY_VERIFY(dialog->isVisible());
            QCOMPARE(countRequests(*service_, "GET", "/internal/permission/check"), edition == 3 ? 1 : 0);
            v->BackupAction()->trigger();
            QTRY_COMPARE(countRequests(*service_, "GET", "/internal/permission/check"), edition == 3 ? 2 : 0);
            QVERIFY(testkit::settle(*service_));
            QCOMPARE(v->BackupDialog(), static_cast<QWidget*>(dialog.data()));
            int windows = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                windows += qobject_cast<BackupFeedDlg*>(w) && w->isVisible();
            QCOMPARE(windows, 1);
            // Leaving the post closes its backup window.
            v->CloseChildWindows();
            QTRY_VERIFY(!dialog);
        }
        settings->SetDownPathTarget(QString());
        settings->SetDownPathRouting(true);
    }
};

ZENTRO_TEST_MAIN(TestFeedDetailActions)
#include "tst_feeddetailactions.moc"
