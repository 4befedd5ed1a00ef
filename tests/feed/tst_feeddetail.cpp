// The detail view's load chain: the calls in order (post, markup for a
// type-2 post, group), the error texts of each step, a re-target while a
// reply is still on its way, events while loading, the shown contents,
// counters, tiles and likers, and a hostile type-2 post that loads nothing
// and opens nothing.
#include "DarkPalette.h"
#include "FeedDetailKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/FeedContentsBrowser.h"
#include "files/FeedFileList.h"
#include "pickers/PeopleDetailView.h"
#include "platform/Shell.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include <QAction>
#include <QMenu>
#include <QMouseEvent>

#include <QTextBlock>
#include <QtTest>

using namespace detailkit;

class TestFeedDetail : public QObject
{
    Q_OBJECT

    MeHeader header_;
    std::unique_ptr<TestService> service_;

    std::unique_ptr<FeedDetailView> view(qint64 feed)
    {
        auto v = std::make_unique<FeedDetailView>(feed);
        v->resize(700, 700);
        v->show();
        return v;
    }

    static QJsonArray replies(int n)
    {
        QJsonArray list;
        // The service sends the newest first.
        for (int i = n; i >= 1; --i)
            list.append(
                replyJson(100 + i, 100 + i, i % 2 ? kMina : kJonas, QStringLiteral("reply %1").arg(i)));
        return list;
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
        routeBasics(*service_);
        MsgBox::ClearPendingAnswers();
    }

    // Post, then the group; a type-2 post fetches its markup between them.
    void chainOrder_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("paths");
        QTest::addRow("text") << 1 << QStringList { "/v3/feed/70", "/v3/feedgroup/7" };
        QTest::addRow("markup") << 2
                                << QStringList { "/v3/feed/70", "/v3/feed/markup/70", "/v3/feedgroup/7" };
    }
    void chainOrder()
    {
        QFETCH(int, type);
        QFETCH(QStringList, paths);
        service_->route("GET", "/v3/feed/70",
                        TestReply::json(postJson(70, type, "<p>Hello</p>", replies(3))));
        service_->route("GET", "/v3/feed/markup/70",
                        TestReply::raw("<p>Whole <b>markup</b></p>", 200, "text/html"));
        auto v = view(70);
        QSignalSpy complete(v.get(), &FeedDetailView::sig_loadComplete);
        QSignalSpy read(v.get(), &FeedDetailView::sig_NotifyFeedRead);
        QVERIFY(v->RequestFeed(true));
        QVERIFY(v->IsLoading());
        QTRY_VERIFY(v->ContentText().contains(type == 2 ? "Whole markup" : "Hello"));
        QCOMPARE(chainPaths(*service_), paths);
        QCOMPARE(complete.size(), 1);
        QCOMPARE(read.size(), 1);
        QCOMPARE(v->ReplyList()->count(), 3);
        // Oldest first in the list.
        QCOMPARE(v->ReplyList()->RowOf(101), 0);
        QCOMPARE(v->ReplyList()->RowOf(103), 2);
        QCOMPARE(v->ReplyCountButton()->text(), QStringLiteral("Comment 3"));
        QCOMPARE(v->NumberButton()->text(), QStringLiteral("#70"));
        // A reload of the same view completes no second time.
        v->RequestFeed(false);
        QTRY_VERIFY(v->IsLoaded());
        QCOMPARE(complete.size(), 1);
    }

    // Each step's failure names its cause and leaves the post's window.
    void errors_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        for (const char* step : { "post", "markup", "group" }) {
            QTest::addRow("%s 403", step) << step << 403 << "You do not have permission.";
            QTest::addRow("%s 404", step) << step << 404 << "This post has been deleted.";
            QTest::addRow("%s 500", step) << step << 500 << "An unknown error occurred.";
        }
    }
    void errors()
    {
        QFETCH(QString, step);
        QFETCH(int, status);
        QFETCH(QString, text);
        service_->route("GET", "/v3/feed/71",
                        step == "post" ? TestReply::json(QJsonObject {}, status)
                                       : TestReply::json(postJson(71, 2, "x")));
        service_->route("GET", "/v3/feed/markup/71",
                        step == "markup" ? TestReply::empty(status)
                                         : TestReply::raw("<p>ok</p>", 200, "text/html"));
        if (step == "group")
            service_->route("GET", "/v3/feedgroup/{group}", TestReply::json(QJsonObject {}, status));
        auto* v = new FeedDetailView(71);
        QPointer<FeedDetailView> guard(v);
        v->setAttribute(Qt::WA_DeleteOnClose);
        v->show();
        MsgBox::AnswerNext(QMessageBox::Ok);
        v->RequestFeed(true);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::PendingAnswers(), 0, 10000);
        QCOMPARE(MsgBox::ShownBoxes().last().text, text);
        // A window of its own goes back by closing.
        QTRY_VERIFY(!guard);
    }

    // A re-target while the first post's chain waits for its writers: when
    // they arrive, the previous post's replies do not fill the view.
    void retargetDropsTheLateReplies()
    {
        constexpr qint64 kStranger = 3001;
        QJsonArray strangers { replyJson(201, 201, kStranger, "old post's reply"),
                               replyJson(202, 202, kStranger, "another old one") };
        service_->route("GET", "/v3/feed/80", TestReply::json(postJson(80, 1, "first post", strangers)));
        service_->route("GET", "/v3/feed/81", TestReply::json(postJson(81, 1, "second post", replies(1))));
        service_->route(
            "POST", "/v3/team/{team}/users/summary",
            TestReply::json(QJsonArray { QJsonObject { { "id", kStranger }, { "nm", "Stranger" } } })
                .withDelay(500));
        auto v = view(80);
        v->RequestFeed(true);
        QTRY_COMPARE(countRequests(*service_, "POST", QStringLiteral("/v3/team/%1/users/summary").arg(kTeam)),
                     1);
        v->SetFeedId(81);
        v->RequestFeed(true);
        QTRY_VERIFY(v->ContentText().contains("second post"));
        // The marker: the first post's writers are in.
        QTRY_VERIFY_WITH_TIMEOUT(TeamPool::instance()->FindUser(kTeam, kStranger, 0), 10000);
        QCoreApplication::processEvents();
        QCOMPARE(v->FeedId(), qint64(81));
        QVERIFY(v->ContentText().contains("second post"));
        QCOMPARE(v->ReplyList()->count(), 1);
        QVERIFY(!v->ReplyList()->ItemWidgetOf(201));
    }

    // What the user asked of the post (a like, the readers list) gets its
    // answer when an event reloads the post meanwhile: the reload cancels
    // only its own request, and the button takes clicks again.
    void userRequestsOutliveAReload_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("a like") << "like";
        QTest::newRow("the readers list") << "readers";
    }
    void userRequestsOutliveAReload()
    {
        QFETCH(QString, action);
        const bool like = action == "like";
        service_->route("GET", "/v3/feed/95", TestReply::json(postJson(95, 1, "post", replies(1))));
        const QString key = QStringLiteral("the user's request");
        const TestReply answer = like
            ? TestReply::empty(201)
            : TestReply::json(QJsonObject { { "users", QJsonArray { QJsonObject { { "user", kJonas } } } } });
        service_->route(like ? "POST" : "GET", like ? "/v3/feed/like/95" : "/v3/feedgroup/users/{group}",
                        [key, answer](const TestRequest&) {
                            return TestReply::held(
                                key, 30000, TestReply::empty(504), [answer] { return answer; },
                                [] { return false; });
                        });
        auto v = view(95);
        v->RequestFeed(true);
        QTRY_VERIFY(v->IsLoaded());
        if (like)
            v->LikeButton()->click();
        else
            v->OnShowFeedReadUsers();
        QTRY_COMPARE_WITH_TIMEOUT(service_->heldCount(key), 1, 10000);
        const int loads = countRequests(*service_, "GET", QStringLiteral("/v3/feed/95"));
        // What an event that the post was edited asks of the view.
        v->RefreshFeed();
        QTRY_COMPARE_WITH_TIMEOUT(countRequests(*service_, "GET", QStringLiteral("/v3/feed/95")), loads + 1,
                                  10000);
        QTRY_VERIFY(v->IsLoaded());
        service_->wake(key);
        if (like) {
            QTRY_VERIFY_WITH_TIMEOUT(v->FeedRecord().feed.liked, 10000);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(v->ReadList(), 10000);
            v->ReadList()->close();
        }
        QVERIFY(testkit::settle(*service_));
    }

    // Like events wait for the load: one that comes while the post loads
    // has it loaded once more after (the first answer may predate it), and
    // events wait for that load too. A reply removal applies at any time.
    void eventsWhileLoading()
    {
        service_->route("GET", "/v3/feed/90",
                        TestReply::json(postJson(90, 1, "post", replies(2),
                                                 QJsonArray { QJsonObject { { "user", kJonas } } }))
                            .withDelay(300));
        // The group's answer in a later event poll than the post's, as on
        // a loaded machine.
        service_->route("GET", "/v3/feedgroup/{group}", TestReply::json(groupJson()).withDelay(200));
        auto v = view(90);
        v->RequestFeed(true);
        v->OnEventAddLike(kMe);
        // The load it owes goes out as the first ends, at its group's answer:
        // wait for it, the events below are for the post as it leaves it.
        QTRY_COMPARE_WITH_TIMEOUT(countRequests(*service_, "GET", QStringLiteral("/v3/feed/90")), 2, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(v->IsLoaded(), 10000);
        QTRY_VERIFY(v->ContentText().contains("post"));
        QCOMPARE(v->FeedRecord().feed.likecount, 1);
        QVERIFY(!v->FeedRecord().feed.liked);
        v->OnEventAddLike(kMe);
        v->OnEventAddLike(kMe); // once only
        QCOMPARE(v->FeedRecord().feed.likecount, 2);
        QVERIFY(v->FeedRecord().feed.liked);
        QCOMPARE(v->LikeButton()->text(), QStringLiteral("Like 2"));
        v->OnEventRemoveLike(kJonas);
        QCOMPARE(v->FeedRecord().feed.likecount, 1);
        v->OnEventRemoveReply(101);
        QCOMPARE(v->ReplyList()->count(), 1);
        QCOMPARE(v->ReplyCountButton()->text(), QStringLiteral("Comment 1"));
        v->OnEventAddReplyLike(102, kJonas);
        QCOMPARE(v->ReplyList()->ReplyInfoOf(102).likecount, 1);
    }

    // Three pictures and a document: three squares 4 apart, centred; the
    // document only in the file list.
    static QWidget* viewer()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("FeedImageViewer") && w->isVisible())
                return w;
        return nullptr;
    }

    void tilesAndFiles()
    {
        QJsonObject post = postJson(95, 1, "pictures");
        QJsonArray files;
        for (int i = 0; i < 3; ++i)
            files.append(QJsonObject { { "id", QStringLiteral("img%1").arg(i) },
                                       { "owner", kMina },
                                       { "type", "image" },
                                       { "name", "a.png" },
                                       { "size", 10 },
                                       { "thumbnail",
                                         QJsonObject { { "host", "127.0.0.1:1" },
                                                       { "path", "/t.png" },
                                                       { "width", 40 },
                                                       { "height", 40 } } } });
        files.append(QJsonObject {
            { "id", "doc" }, { "owner", kMina }, { "type", "file" }, { "name", "d.txt" }, { "size", 3 } });
        post.insert("files", files);
        post.insert("filecount", 4);
        service_->route("GET", "/v3/feed/95", TestReply::json(post));
        auto v = view(95);
        v->RequestFeed(true);
        QTRY_COMPARE(v->ImageRects().size(), 3);
        const QVector<ImgRect>& tiles = v->ImageRects();
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(tiles.at(i).rect.size(), QSize(350, 350));
            if (i > 0)
                QCOMPARE(tiles.at(i).rect.top(), tiles.at(i - 1).rect.bottom() + 5);
        }
        QCOMPARE(v->ImageArea()->height(), 3 * 354);
        QTRY_VERIFY(v->FileList()->isVisible());

        // A tile opens the post's picture viewer on it, and says so.
        header_.screens.clear();
        header_.events.clear();
        const QPoint middle = tiles.at(1).rect.center();
        QTest::mousePress(v->ImageArea(), Qt::LeftButton, Qt::NoModifier, middle);
        QTest::mouseRelease(v->ImageArea(), Qt::LeftButton, Qt::NoModifier, middle);
        QTRY_VERIFY(viewer());
        QCOMPARE(header_.screens, QStringList { "FileViewer" });
        QVERIFY(header_.events.contains("020102_Photos"));
        viewer()->close();
        QTRY_VERIFY(!viewer());
    }

    // The painted header: a press and a release on its areas, and which of
    // the header's signals that gives (none: every press record cleared).
    void headerClicks_data()
    {
        QTest::addColumn<int>("pressOn");
        QTest::addColumn<int>("releaseOn"); // -1: outside every area
        QTest::addColumn<QString>("expected");
        using V = FeedDetailView;
        QTest::newRow("avatar to name") << int(V::AvatarArea) << int(V::NameArea) << "user";
        QTest::newRow("name") << int(V::NameArea) << int(V::NameArea) << "user";
        QTest::newRow("group") << int(V::GroupNameArea) << int(V::GroupNameArea) << "group";
        QTest::newRow("read count") << int(V::ReadCountArea) << int(V::ReadCountArea) << "read";
        QTest::newRow("group then outside") << int(V::GroupNameArea) << -1 << "";
        QTest::newRow("avatar then group") << int(V::AvatarArea) << int(V::GroupNameArea) << "";
        QTest::newRow("read then name") << int(V::ReadCountArea) << int(V::NameArea) << "";
    }
    void headerClicks()
    {
        QFETCH(int, pressOn);
        QFETCH(int, releaseOn);
        QFETCH(QString, expected);
        QJsonObject post = postJson(96, 1, "header");
        post.insert("readcount", 4);
        service_->route("GET", "/v3/feed/96", TestReply::json(post));
        auto v = view(96);
        v->RequestFeed(true);
        QTRY_VERIFY(v->HeaderAreaRect(FeedDetailView::ReadCountArea).isValid());
        QWidget* header = v->Header();
        const auto area = [&](int a) { return v->HeaderAreaRect(FeedDetailView::HeaderArea(a)); };
        for (int a : { int(FeedDetailView::AvatarArea), int(FeedDetailView::NameArea),
                       int(FeedDetailView::GroupNameArea), int(FeedDetailView::ReadCountArea) })
            QVERIFY2(area(a).isValid() && header->rect().contains(area(a)), qPrintable(QString::number(a)));
        QVERIFY(!area(FeedDetailView::MembersArea).isValid());
        QVERIFY(area(FeedDetailView::NameArea).left() > area(FeedDetailView::AvatarArea).right());
        QVERIFY(area(FeedDetailView::GroupNameArea).left() > area(FeedDetailView::NameArea).right());
        QVERIFY(area(FeedDetailView::ReadCountArea).top() > area(FeedDetailView::NameArea).bottom());
        QVERIFY(v->PaintedHeaderTexts().contains(QStringLiteral("Read by 4 people")));
        QVERIFY(v->PaintedHeaderTexts().contains(QStringLiteral("Desktop client")));

        QSignalSpy user(v.get(), &FeedDetailView::sig_UserIconClicked);
        QSignalSpy group(v.get(), &FeedDetailView::sig_FeedGroupNameClicked);
        QSignalSpy read(v.get(), &FeedDetailView::sig_ShowFeedReadUsers);
        const QPoint outside(header->width() - 2, header->height() - 2);
        QTest::mousePress(header, Qt::LeftButton, {}, area(pressOn).center());
        QTest::mouseRelease(header, Qt::LeftButton, {}, releaseOn < 0 ? outside : area(releaseOn).center());
        if (expected.isEmpty()) {
            // A release alone where the press was recorded finds no record left.
            QTest::mouseRelease(header, Qt::LeftButton, {}, area(pressOn).center());
            // The marker: a whole click on the name still works.
            QTest::mouseClick(header, Qt::LeftButton, {}, area(FeedDetailView::NameArea).center());
            QCOMPARE(user.size(), 1);
            QCOMPARE(group.size() + read.size(), 0);
            return;
        }
        QCOMPARE(user.size(), expected == "user" ? 1 : 0);
        QCOMPARE(group.size(), expected == "group" ? 1 : 0);
        QCOMPARE(read.size(), expected == "read" ? 1 : 0);
        if (expected == "user")
            QCOMPARE(user.first().first().toULongLong(), qulonglong(kMina));
        if (expected == "group")
            QCOMPARE(group.first().first().toULongLong(), qulonglong(kGroup));
    }

    // A header painted while the post loads again is blank and leaves the
    // areas of the last paint; the cursor is a hand over an area only.
    void headerWhileLoading()
    {
        service_->route("GET", "/v3/feed/97", TestReply::json(postJson(97, 1, "header")));
        auto v = view(97);
        v->RequestFeed(true);
        QTRY_VERIFY(v->HeaderAreaRect(FeedDetailView::ReadCountArea).isValid());
        QWidget* header = v->Header();
        const auto move = [header](const QPoint& at) {
            QMouseEvent e(QEvent::MouseMove, at, header->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
            QApplication::sendEvent(header, &e);
        };
        move(v->HeaderAreaRect(FeedDetailView::NameArea).center());
        QCOMPARE(header->cursor().shape(), Qt::PointingHandCursor);
        move(QPoint(header->width() - 2, header->height() - 2));
        QCOMPARE(header->cursor().shape(), Qt::ArrowCursor);

        const QRect name = v->HeaderAreaRect(FeedDetailView::NameArea);
        const QStringList texts = v->PaintedHeaderTexts();
        service_->route("GET", "/v3/feed/97", TestReply::json(postJson(97, 1, "header")).withDelay(800));
        v->RequestFeed(false);
        QVERIFY(v->IsLoading());
        header->repaint();
        QCOMPARE(header->grab().toImage().pixelColor(name.center()), QColor(Qt::white));
        QCOMPARE(v->HeaderAreaRect(FeedDetailView::NameArea), name);
        QCOMPARE(v->PaintedHeaderTexts(), texts);
        QTRY_VERIFY_WITH_TIMEOUT(v->IsLoaded(), 10000);
    }

    // The title bar paints the group's name; another team's post adds the team.
    void titleBar()
    {
        service_->route("GET", "/v3/feed/98", TestReply::json(postJson(98, 1, "title")));
        auto v = view(98);
        v->RequestFeed(true);
        QTRY_VERIFY(!v->PaintedTitleTexts().isEmpty());
        QCOMPARE(v->PaintedTitleTexts().first(), QStringLiteral("Desktop client"));
        v->SetGroupName(QString());
        v->TitleBar()->repaint();
        QVERIFY(v->PaintedTitleTexts().isEmpty());
    }

    // Under a dark desktop palette the post and its replies keep their own
    // grounds, and their texts stand out from them.
    void readableUnderADarkPalette()
    {
        testkit::DarkPalette dark;
        service_->route("GET", "/v3/feed/97",
                        TestReply::json(postJson(97, 1, "Dark desktops read this too.", replies(1))));
        auto v = view(97);
        v->RequestFeed(true);
        QTRY_VERIFY(v->ContentText().contains("Dark desktops"));
        QTRY_COMPARE(v->ReplyList()->count(), 1);
        QVERIFY(QTest::qWaitForWindowExposed(v.get()));
        const QImage post = v->ContentView()->grab().toImage();
        QCOMPARE(QColor(post.pixel(post.width() - 2, post.height() - 2)), QColor(Qt::white));
        QVERIFY(testkit::contrastingPixels(post, post.rect(), Qt::white) > 30);
        const auto rows = v->findChildren<DetailReplyItemWidget*>();
        QCOMPARE(rows.size(), 1);
        const QImage reply = rows.first()->grab().toImage();
        const QColor ground(reply.pixel(reply.width() - 2, reply.height() / 2));
        QCOMPARE(ground, QColor(242, 242, 242));
        QVERIFY(testkit::contrastingPixels(reply, rows.first()->Browser()->geometry(), ground) > 30);
    }

    // The hostile type-2 post: its markup goes through the gate, nothing it
    // names is fetched, and its script link opens nothing.
    void hostilePost()
    {
        const QString probe = service_->url("/probe").toString();
        const QString markup
            = QStringLiteral("<p>Rich <a href=\"javascript:alert(1)\">a script link</a> "
                             "<a href=\"file:///etc/passwd\">file</a> <img src=\"%1/p.png\">"
                             "<span onclick=\"x()\">click</span></p><script src=\"%1/s.js\"></script>"
                             "<p style=\"background: url(%1/b.png)\">bg</p>")
                  .arg(probe);
        service_->route("GET", "/v3/feed/96", TestReply::json(postJson(96, 2, markup)));
        service_->route("GET", "/v3/feed/markup/96", TestReply::raw(markup.toUtf8(), 200, "text/html"));
        QList<platform::ShellRequest> shell;
        platform::SetShellRecorder([&shell](const platform::ShellRequest& r) {
            shell << r;
            return true;
        });
        auto v = view(96);
        v->RequestFeed(true);
        QTRY_VERIFY(v->ContentText().contains("Rich"));
        v->grab();
        QCoreApplication::processEvents();
        for (const TestRequest& r : service_->requests())
            QVERIFY2(!r.path.startsWith(QLatin1String("/probe")), qPrintable(r.path));
        QVERIFY(!v->ContentView()->toHtml().contains(QStringLiteral("javascript")));
        // Whatever link is left goes only through the program's opener.
        v->ContentView()->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        v->ReplyList()->OnContentsAnchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
        v->ContentView()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        v->ContentView()->anchorClicked(QUrl(QStringLiteral("https://zentro.example/ok")));
        QCOMPARE(shell.size(), 1);
        QCOMPARE(shell.first().target, QStringLiteral("https://zentro.example/ok"));
        platform::SetShellRecorder({});
    }

    // The menu of a post I may not manage is empty; a manager of the group
    // sees the pin entry with the right text.
    void moreMenu()
    {
        service_->route("GET", "/v3/feed/97", TestReply::json(postJson(97, 1, "menu")));
        service_->route("GET", "/v3/feedgroup/{group}", TestReply::json(groupJson(2, { 97 })));
        auto v = view(97);
        v->RequestFeed(true);
        QTRY_VERIFY(v->GroupRecord().membertype == 2);
        QVERIFY(v->CanManageFeed());
        v->ShowMoreMenu();
        QCOMPARE(v->PinAction()->text(), QStringLiteral("Unpin"));
        v->MoreMenu()->close();
        service_->route("GET", "/v3/feedgroup/{group}", TestReply::json(groupJson(1)));
        v->RequestFeedGroup();
        QTRY_VERIFY(v->GroupRecord().membertype == 1);
        QVERIFY(!v->CanManageFeed());
        v->ShowMoreMenu();
        QVERIFY(v->MoreMenu()->actions().isEmpty());
        v->MoreMenu()->close();
    }

    // The vote box: none without a title or an end; a deleted vote has no
    // button; an ended one offers its result; an open one the vote.
    void voteBox_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("end");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("button"); // empty: no button row
        QTest::addRow("no title") << "" << qint64(1900000000) << "" << false << "";
        QTest::addRow("no end") << "Lunch" << qint64(0) << "" << false << "";
        QTest::addRow("deleted") << "Lunch" << qint64(1900000000) << "NO" << true << "";
        QTest::addRow("ended") << "Lunch" << qint64(1900000000) << "END" << true << "See the results";
        QTest::addRow("open") << "Lunch" << qint64(1900000000) << "ING" << true << "Go to the vote";
    }
    void voteBox()
    {
        QFETCH(QString, title);
        QFETCH(qint64, end);
        QFETCH(QString, status);
        QFETCH(bool, box);
        QFETCH(QString, button);
        QJsonObject post = postJson(98, 1, "a vote");
        QJsonArray options { QJsonObject { { "optionType", "MULTI_CHOICE" }, { "status", "YES" } },
                             QJsonObject { { "optionType", "ANONYMOUS" }, { "status", "YES" } } };
        post.insert("vote",
                    QJsonObject { { "voteSeq", 5 },
                                  { "title", title },
                                  { "endTime", end },
                                  { "status", status },
                                  { "voteOptionInfoList", options } });
        service_->route("GET", "/v3/feed/98", TestReply::json(post));
        auto v = view(98);
        v->RequestFeed(true);
        QTRY_VERIFY(v->GroupRecord().feedgroup == kGroup);
        QCOMPARE(v->VoteBox()->isVisibleTo(v.get()), box);
        QCOMPARE(v->VoteButton()->isVisibleTo(v.get()), !button.isEmpty());
        if (!button.isEmpty())
            QCOMPARE(v->VoteButton()->text(), button);
        QVERIFY(!v->grab().isNull()); // the box and its button paint themselves
    }
};

ZENTRO_TEST_MAIN(TestFeedDetail)
#include "tst_feeddetail.moc"
