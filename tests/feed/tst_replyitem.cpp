// One reply row: its height from its parts, the indent of an answer, the
// cut text and "See more", likes (and a refused like put back), the liker
// list, the painted hit rectangles, the thumbnails, the find walk and the
// flash; the like and reply icons.
#include "../widgets/SkinTestHelpers.h"
#include "ReplyTestKit.h"
#include "TestMain.h"
#include "common/SkinImages.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItem.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "files/FeedFileList.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/QSkinButton.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

using namespace replykit;

class TestReplyItem : public QObject
{
    Q_OBJECT

    MeHeader header_;
    std::unique_ptr<TestService> service_;

    // A row inside a list, as the detail view has it, shown.
    struct Fixture
    {
        std::unique_ptr<DetailReplyList> list = std::make_unique<DetailReplyList>();
        DetailReplyItemWidget* row = nullptr;
    };
    std::unique_ptr<Fixture> shown(const reply_info& r, bool blocked = false)
    {
        auto f = std::make_unique<Fixture>();
        f->list->teamId = kTeam;
        f->list->groupId = 7;
        f->list->feedId = 70;
        f->list->resize(600, 400);
        f->list->SetReplyBlocked(blocked);
        f->list->UpdateReply(r);
        f->list->show();
        f->row = f->list->ItemWidgetOf(qulonglong(r.reply));
        return f;
    }

private slots:
    void initTestCase()
    {
        setUp(this, &header_);
        ApiReply::SetIdleTimeouts(30000, 900000);
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
    }

    // The row is as high as its parts: 65 + text + 8, the files, the strip
    // and "See more"; a blanked row 40; composer below the bar adds its height.
    void heights()
    {
        auto f = shown(reply(1, 1, kMina, QStringLiteral("short")));
        DetailReplyItemWidget* row = f->row;
        QVERIFY(row);
        const int text = row->Browser()->height();
        QCOMPARE(row->height(), 65 + text + 8);

        reply_info withFiles = reply(2, 2, kMina, QStringLiteral("two pictures"));
        withFiles.files << picture(QStringLiteral("p1")) << picture(QStringLiteral("p2"));
        f->list->UpdateReply(withFiles);
        DetailReplyItemWidget* media = f->list->ItemWidgetOf(2);
        QVERIFY(media->ThumbnailStrip()->isVisibleTo(media));
        QCOMPARE(media->height(), 65 + media->Browser()->height() + 8 + media->FileList()->height() + 4 + 80);

        reply_info blank = reply(3, 3, 0, QString());
        f->list->UpdateReply(blank);
        DetailReplyItemWidget* gone = f->list->ItemWidgetOf(3);
        QCOMPARE(gone->height(), 40);
        QVERIFY(!gone->ButtonBar()->isVisibleTo(gone));
        QVERIFY(!gone->Browser()->isVisibleTo(gone));

        const int before = row->height();
        row->ReplyButton()->click();
        QVERIFY(row->HoldsComposer());
        QTRY_VERIFY(row->height() > before);
        QVERIFY(row->ReplyCancelButton()->isVisibleTo(row));
        QVERIFY(!row->ReplyButton()->isVisibleTo(row));
        row->ReplyCancelButton()->click();
        QVERIFY(!row->HoldsComposer());
        QTRY_COMPARE(row->height(), before);
        // The list is as high as its rows.
        QTRY_COMPARE(f->list->height(), f->list->VisibleRowsHeight());
    }

    // A post in a window of its own is laid in no header: its rows still
    // know the signed-in user's replies (the modify icon) and likes.
    void ownWindowKnowsTheUser()
    {
        HeaderLink::Install(&header_, [](const QWidget*) -> HeaderLink* { return nullptr; });
        auto f = shown(reply(1, 1, kMe, QStringLiteral("mine")));
        QVERIFY(f->row->IsMine());
        f->list->AddReplyLike(1, qulonglong(kMe));
        f->list->AddReplyLike(1, qulonglong(kMe));
        QCOMPARE(f->row->Reply().likecount, 1);
        QVERIFY(f->row->Reply().liked);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    // An answer is indented once by 40, however often it is refreshed.
    void indentOnce()
    {
        auto f = shown(reply(1, 1, kMina));
        f->list->UpdateReply(reply(5, 1, kJonas));
        DetailReplyItemWidget* answer = f->list->ItemWidgetOf(5);
        QCOMPARE(answer->RowLayout()->contentsMargins().left(), 100);
        answer->UpdateContents();
        f->list->UpdateReply(reply(5, 1, kJonas, QStringLiteral("edited")));
        QCOMPARE(answer->RowLayout()->contentsMargins().left(), 100);
        QCOMPARE(f->row->RowLayout()->contentsMargins().left(), 60);
        // Its avatar sits 40 further in; the top-level one at x + 20.
        const QRect r(0, 0, 500, 100);
        QCOMPARE(answer->AvatarRect(r).topLeft(), QPoint(60, 10));
        QCOMPARE(f->row->AvatarRect(r).topLeft(), QPoint(20, 10));
    }

    // A cut text gets "..." once and "See more"; the button fetches the whole
    // text and hides, and the list hears of it without a scroll.
    void seeMore()
    {
        service_->route("GET", "/v3/feed/reply/{id}",
                        TestReply::json(QJsonObject { { "user", kMina },
                                                      { "parent", 9 },
                                                      { "len", 8 },
                                                      { "content", "whole it" },
                                                      { "likecount", 3 } }));
        reply_info r = reply(9, 9, kMina, QStringLiteral("who"));
        r.len = 8;
        r.isTruncated = true;
        auto f = shown(r);
        QCOMPARE(f->row->Reply().content, QStringLiteral("who..."));
        QVERIFY(f->row->SeeMoreButton()->isVisibleTo(f->row));

        reply_info dotted = reply(10, 10, kMina, QStringLiteral("who..."));
        dotted.isTruncated = true;
        f->list->UpdateReply(dotted);
        QCOMPARE(f->list->ItemWidgetOf(10)->Reply().content, QStringLiteral("who..."));

        QSignalSpy changed(f->list.get(), &DetailReplyList::sig_ReplyChangedSelf);
        f->row->SeeMoreButton()->click();
        QTRY_COMPARE(changed.size(), 1);
        QCOMPARE(changed.at(0).at(1).toBool(), false);
        QCOMPARE(f->row->Reply().content, QStringLiteral("whole it"));
        QCOMPARE(f->row->Reply().likecount, 3);
        QVERIFY(!f->row->SeeMoreButton()->isVisibleTo(f->row));
        QCOMPARE(f->row->Browser()->toPlainText(), QStringLiteral("whole it"));
        const QList<TestRequest> sent = service_->requests();
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.at(0).query.queryItemValue(QStringLiteral("all")), QStringLiteral("1"));
    }

    // Pressing Like twice sends a like and then its withdrawal; a refused
    // call puts the row back as it was before the press.
    void likes_data()
    {
        QTest::addColumn<int>("status");
        QTest::addRow("accepted") << 0;
        QTest::addRow("refused") << 500;
    }
    void likes()
    {
        QFETCH(int, status);
        service_->route("POST", "/v3/feed/reply/like/{id}", TestReply::empty(status ? status : 201));
        service_->route("DELETE", "/v3/feed/reply/like/{id}", TestReply::empty(status ? status : 204));
        reply_info r = reply(11, 11, kMina);
        r.likecount = 2;
        auto f = shown(r);
        QSignalSpy self(f->list.get(), &DetailReplyList::sig_ReplyLikeChangeSelf);
        f->row->LikeButton()->click();
        QVERIFY(f->row->Reply().liked);
        QCOMPARE(f->row->Reply().likecount, 3);
        QCOMPARE(f->row->LikeCountButton()->text(), QStringLiteral("3"));
        if (status != 0) {
            QTRY_VERIFY(!f->row->Reply().liked);
            QCOMPARE(f->row->Reply().likecount, 2);
            QCOMPARE(f->row->LikeCountButton()->text(), QStringLiteral("2"));
            QCOMPARE(self.size(), 2);
            QCOMPARE(self.at(1).at(1).toBool(), false);
            return;
        }
        QTRY_COMPARE(countRequests(*service_, "POST", QStringLiteral("/v3/feed/reply/like/11")), 1);
        f->row->LikeButton()->click();
        QVERIFY(!f->row->Reply().liked);
        QCOMPARE(f->row->Reply().likecount, 2);
        QTRY_COMPARE(countRequests(*service_, "DELETE", QStringLiteral("/v3/feed/reply/like/11")), 1);
        QCOMPARE(self.size(), 2);
        QVERIFY(f->row->Reply().likecount == 2 && !f->row->Reply().liked);
    }

    // Each icon under a reply is one state's cell of its row of
    // btn_reply.png (four 12 x 13 cells, 1 pixel apart), pixel for pixel:
    // the normal one, and the disabled one where a like cannot be given.
    void iconsShowOneCell_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("liked");
        QTest::addColumn<bool>("likeDisabled");
        QTest::addColumn<QRect>("cell");
        QTest::addRow("like") << "like" << false << false << QRect(0, 0, 12, 13);
        QTest::addRow("liked") << "like" << true << false << QRect(0, 13, 12, 13);
        QTest::addRow("like refused") << "like" << false << true << QRect(39, 0, 12, 13);
        QTest::addRow("reply") << "reply" << false << false << QRect(0, 26, 12, 13);
    }
    void iconsShowOneCell()
    {
        QFETCH(QString, button);
        QFETCH(bool, liked);
        QFETCH(bool, likeDisabled);
        QFETCH(QRect, cell);
        reply_info r = reply(12, 12, kMina);
        r.liked = liked;
        auto f = shown(r);
        f->row->likeDisabled = likeDisabled;
        f->row->UpdateContents();
        QSkinButton* b = button == QLatin1String("like") ? f->row->LikeButton() : f->row->ReplyButton();
        QVERIFY(b->isVisibleTo(f->row));
        const QImage expected = ResourcePixmap(QStringLiteral("btn_reply.png"), cell)
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32);
        const QImage shown = skintest::Render(b);
        QCOMPARE(shown.copy(QRect(b->imagePos, cell.size())), expected);
    }

    // The count button loads the likers; at 0 it asks nothing.
    void likers()
    {
        service_->route("GET", "/v3/feed/reply/likes/{id}",
                        TestReply::json(QJsonObject { { "cnt", 2 },
                                                      { "users",
                                                        QJsonArray { QJsonObject { { "user", kMina } },
                                                                     QJsonObject { { "user", kMe } } } } }));
        auto f = shown(reply(12, 12, kMina));
        QSignalSpy users(f->list.get(), &DetailReplyList::sig_ShowLikeUsers);
        f->row->LikeCountButton()->click();
        f->row->Reply().likecount = 2;
        f->row->LikeCountButton()->click();
        QTRY_COMPARE(users.size(), 1);
        const auto likes = users.at(0).at(0).value<QList<people_info>>();
        QCOMPARE(likes.size(), 2);
        QCOMPARE(likes.at(0).user, kMina);
        QCOMPARE(service_->requests().size(), 1);
        QVERIFY(!f->row->IsWaiting());
    }

    // The modify icon is the writer's own and goes while replies are
    // blocked; the delete icon follows "removable" alone.
    void hitRectangles()
    {
        reply_info mine = reply(20, 20, kMe);
        mine.removable = true;
        const QRect r(0, 0, 500, 100);
        {
            auto f = shown(mine);
            QCOMPARE(f->row->DeleteIconRect(r), QRect(469, 15, 11, 11));
            QCOMPARE(f->row->ModifyIconRect(r).right(), f->row->DeleteIconRect(r).left() - 6);
            QVERIFY(f->row->IsMine());
            QCOMPARE(f->row->TimeRect(r), QRect(0, 13, 445, 87));
            QVERIFY(f->row->NameRect(r).left() == 60);
        }
        {
            auto f = shown(mine, true);
            QVERIFY(f->row->ModifyIconRect(r).isNull());
            QVERIFY(!f->row->DeleteIconRect(r).isNull());
            QVERIFY(!f->row->ReplyButton()->isVisibleTo(f->row));
        }
        auto f = shown(reply(21, 21, 0, QString()));
        QVERIFY(f->row->AvatarRect(r).isNull());
        QVERIFY(f->row->DeleteIconRect(r).isNull());
    }

    // Six pictures with thumbnail data take the five buttons; a click on a
    // button names the picture among the reply's media files.
    void thumbnails()
    {
        reply_info r = reply(30, 30, kMina);
        for (int i = 1; i <= 6; ++i)
            r.files << picture(QStringLiteral("p%1").arg(i));
        r.files.insert(1, file_info());
        r.files[1].id = QStringLiteral("doc");
        r.files[1].type = 1;
        r.files[1].owner = kMina;
        r.files[1].name = QStringLiteral("doc.txt");
        auto f = shown(r);
        int visible = 0;
        for (QPushButton* b : f->row->ThumbnailButtons())
            visible += b->isVisibleTo(f->row);
        QCOMPARE(visible, 5);
        QCOMPARE(f->row->FileList()->count(), 7 + 1); // and the header row
        QCOMPARE(f->row->PendingImageFiles().size(), 5);
        f->row->SetImage(QStringLiteral("p1"), QPixmap(10, 10));
        QCOMPARE(f->row->PendingImageFiles().size(), 4);

        QSignalSpy viewer(f->list.get(), &DetailReplyList::sig_ShowImageViewer);
        f->row->ThumbnailButtons().at(1)->click();
        QCOMPARE(viewer.size(), 1);
        QCOMPARE(viewer.at(0).at(1).toString(), QStringLiteral("p2"));
    }

    // Find walks the matches of the row, then answers null.
    void findWalk()
    {
        auto f = shown(reply(40, 40, kMina, QStringLiteral("cat and cat and cat")));
        int found = 0;
        while (!f->row->FindText(QStringLiteral("cat")).isNull())
            ++found;
        QCOMPARE(found, 3);
        QVERIFY(f->row->FindText(QStringLiteral("cat")).isNull() == false);
    }

    // The flash rises to 72 and falls below 0; a second start begins at 0.
    void flash()
    {
        auto f = shown(reply(50, 50, kMina));
        // Every tick repaints the row at once: the paints see each alpha.
        struct Seen : QObject
        {
            DetailReplyItemWidget* row = nullptr;
            QVector<int> alphas;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Paint)
                    alphas << row->HighlightAlpha();
                return false;
            }
        } seen;
        seen.row = f->row;
        f->row->StartHighlight();
        QTRY_VERIFY(f->row->HighlightAlpha() >= 30);
        f->row->StartHighlight();
        QCOMPARE(f->row->HighlightAlpha(), 0);
        f->row->installEventFilter(&seen);
        QTRY_VERIFY_WITH_TIMEOUT(f->row->HighlightAlpha() < 0, 10000);
        f->row->removeEventFilter(&seen);
        QCOMPARE(*std::max_element(seen.alphas.cbegin(), seen.alphas.cend()), 72);
        QCOMPARE(seen.alphas.first(), 3);
        QCOMPARE(seen.alphas.last(), -3);
    }
};

ZENTRO_TEST_MAIN(TestReplyItem)
#include "tst_replyitem.moc"
