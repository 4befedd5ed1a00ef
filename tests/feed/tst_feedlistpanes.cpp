// The feed panes against the in-process demo service, in a header of their
// own: the news feed's pages in three directions and its end, likes with
// their debounce and busy refusal, bookmarks with their notices, live
// counts, a page of another team or person that lands late, the personal
// pane's refusal, and the filter button's picture.

#include "../main/HeaderTestKit.h"
#include "../widgets/SkinTestHelpers.h"
#include "DemoClientTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/SkinImages.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoService.h"
#include "feed/BookFeedWidget.h"
#include "feed/PersonalFeedWidget.h"
#include "feed/RecentFeedWidget.h"
#include "feed/list/FeedListGuideItemWidget.h"
#include "feed/list/FeedListItemDelegate.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QPointer>
#include <QScrollBar>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kDemoUser = 1001;
constexpr qint64 kStudio = 3; // the demo account's team without posts

// The ids in the order of the rows. Feeds() holds posts alone, so no 0 for a tail row turns up as
// in the model's tests.
QVector<qint64> listed(const CustomFeedWidget* pane)
{
    QVector<qint64> ids;
    for (const feed_info& f : pane->Feeds())
        ids.append(f.feed);
    return ids;
}

// Counts the matching requests since the last testkit::startCounting(), so a test calls that first
// to leave out what opening the header asked for.
int requests(TestService& service, const QByteArray& method, const QString& pattern)
{
    return service.requests(method, pattern).size();
}

// Deletes the widget as soon as a message box shows, while the box is open.
class CloseOnBox : public QObject
{
public:
    // The filter sits on the application and sees the events of every widget, because the box is
    // made inside the pane's code and the test has no pointer to it beforehand.
    explicit CloseOnBox(QWidget* widget) : widget_(widget) { qApp->installEventFilter(this); }
    ~CloseOnBox() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<MsgBox*>(watched)) {
            // The timer's function takes its own copy of the guarded pointer, so it does not
            // depend on this object still being there, and deleting is harmless if the widget has
            // already gone.
            const QPointer<QWidget> widget = widget_;
            // The delete waits for the next turn of the event loop, which the open box is running.
            // Deleting at once would destroy the widget in the middle of the box's show event.
            QTimer::singleShot(0, [widget] { delete widget.data(); });
        }
        // The event is passed on, so the box shows as usual.
        return false;
    }

private:
    QPointer<QWidget> widget_;
};

} // namespace

class TestFeedListPanes : public DemoClientTest
{
    Q_OBJECT

    qint64 now_ = 1000000;
    // Made by openHeader() for each test that needs it and destroyed in cleanup(); news() is valid
    // just in between.
    std::unique_ptr<HeadWidget> head_;

    RecentFeedWidget* news() const { return head_->Form().recentFeedWidget_; }

    // A header signed in as the demo account, its news feed on its first page.
    bool openHeader()
    {
        // The signed-in state and the team are in place before the header is shown, as its news
        // feed loads its first page for them.
        SessionState::MainWindowValues().signedIn = true;
        MainWindow::SetCurrentTeamId(kTeam, false);
        head_ = shownHeader();
        if (!head_)
            return false;
        user_info me;
        me.index = kDemoUser;
        me.teamIndex = kTeam;
        me.name = QStringLiteral("Alex Morgan");
        head_->Form().profileWidget_->SetRecords({ me });
        // The posts are counted after the service has come to rest, and && keeps that order. Ten
        // posts are one full page.
        return testkit::settle(*service_) && news()->Feeds().size() == 10;
    }

    // Moves the test's clock without waiting. The feed panes and the header both read it, so one
    // call gets past the click delays of both.
    void later(qint64 ms = 1000) { now_ += ms; }

    // A click on a part of a listed post.
    void clickPart(CustomFeedWidget* pane, qint64 feed,
                   QRect (FeedListItemDelegate::*region)(const QRect&, const QModelIndex&) const)
    {
        // The region is a pointer to one of the delegate's rectangle functions, such as LikeRect,
        // so the same helper can click any part of a card.
        FeedListView* view = pane->List();
        const QModelIndex index = view->Model()->IndexOfFeed(feed);
        // The card's rectangle depends on the scroll position, so the scrolling comes first; a
        // post outside the viewport could not be clicked.
        view->scrollTo(index);
        const QRect card = view->Delegate()->ItemRect(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          (view->Delegate()->*region)(card, index).center());
    }

    // The store behind the demo service. A test can add a post here as if another user had written
    // it, without a request from the client.
    DemoFeedStore& feeds() { return demo_->findChild<DemoFeedRoutes*>()->store(); }

private slots:
    void initTestCase()
    {
        // This slot hides the one of the base class, which Qt Test would otherwise run, so it has
        // to be called by hand; cleanup() does the same.
        DemoClientTest::initTestCase();
        Q_INIT_RESOURCE(zentro);
        UserConfig::Create(QStringLiteral("panes-demo@zentro.example"), this);
        // Both clocks read now_, which stands still until later() is called, so the delays do not
        // depend on how fast the machine is.
        CustomFeedWidget::SetClock([this] { return now_; });
        HeadWidget::SetPaneClock([this] { return now_; });
    }

    void cleanup()
    {
        // The header and its panes go first, before the base class cleans up what they talk to.
        // Answers that no box has used are dropped, or they would answer a box of the next test.
        head_.reset();
        MsgBox::ClearPendingAnswers();
        TeamPool::instance()->ClearAll();
        DemoClientTest::cleanup();
    }

    void newsFeedPagesInThreeDirections()
    {
        QVERIFY(openHeader());
        FeedListModel* model = news()->Model();
        QCOMPARE(listed(news()).mid(0, 3), (QVector<qint64> { 9210, 9003, 9002 }));
        QCOMPARE(model->ItemAt(model->index(model->rowCount() - 1))->kind, int(feed_item::TailRow));
        // The authors of the page came in one request and are cached.
        QVERIFY(!TeamPool::instance()->GetUserName(kTeam, 1011).trimmed().isEmpty());

        // Scrolled to the end: the next page comes under it, until none is
        // left; each is asked for older than the last post listed.
        QVector<int> sizes;
        const QString pages = QStringLiteral("/v3/feeds/{size}/{direction}/{start}");
        while (!model->EndOfFeeds()) {
            // The last id and the size are noted before scrolling, because the new page changes
            // both.
            const qint64 last = listed(news()).last();
            const int before = news()->Feeds().size();
            // Counting starts afresh on each pass, so the first request found below is the one
            // this scroll caused.
            QVERIFY(testkit::startCounting(*service_));
            QScrollBar* bar = news()->List()->verticalScrollBar();
            bar->setValue(bar->maximum());
            QTRY_VERIFY_WITH_TIMEOUT(!service_->requests("GET", pages).isEmpty(), 10000);
            const TestRequest asked = service_->requests("GET", pages).first();
            // Direction 1 asks for older posts, starting from the last one listed.
            QCOMPARE(asked.params.value("direction"), QStringLiteral("1"));
            QCOMPARE(asked.params.value("start"), QString::number(last));
            // The size alone would not do: the pass that finds the end brings no posts, and the
            // wait would run into its timeout.
            QTRY_VERIFY_WITH_TIMEOUT(news()->Feeds().size() > before || model->EndOfFeeds(), 10000);
            QVERIFY(testkit::settle(*service_));
            sizes << news()->Feeds().size();
        }
        // The photo archive's 25 posts are the oldest.
        QCOMPARE(sizes, (QVector<int> { 20, 30, 40, 50, 60, 68, 68 }));
        QCOMPARE(listed(news()).last(), qint64(8601));
        // The end is known: scrolling there again asks for nothing.
        QVERIFY(testkit::startCounting(*service_));
        // The scroll bar is already at its maximum and would not move again, so the signal is sent
        // by hand.
        emit news()->List()->sig_VerticalScrollEnd();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(requests(*service_, "GET", "/v3/feeds/{size}/{direction}/{start}"), 0);

        // A newer post goes on top.
        const qint64 fresh = feeds().addPost(700, 1002, 1, "Brand new", false, {}, {}, {});
        news()->RequestNewerFeeds();
        QTRY_COMPARE_WITH_TIMEOUT(listed(news()).first(), fresh, 10000);
        // 68 and the new one: knowing the end of the older posts does not stop newer ones from
        // coming in.
        QCOMPARE(news()->Feeds().size(), 69);
    }

    void likesAreDebouncedAndOneAtATime()
    {
        QVERIFY(openHeader());
        QVERIFY(testkit::startCounting(*service_));
        // Moves the clock on before the first click, so an earlier click cannot hold it back.
        later();
        clickPart(news(), 9001, &FeedListItemDelegate::LikeRect);
        // The request counts as running right after the click, before any answer can arrive.
        QVERIFY(news()->IsRequestRunning());
        // After 300 ms the second click is too early, so it is ignored and does not take the like
        // back; one request is sent for the two clicks.
        later(300);
        clickPart(news(), 9001, &FeedListItemDelegate::LikeRect);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(requests(*service_, "POST", "/v3/feed/like/{feed}"), 1);
        // The header fetched the post again: liked, one more like.
        QTRY_VERIFY_WITH_TIMEOUT(news()->FindItem(9001)->feed.liked, 10000);
        QCOMPARE(news()->FindItem(9001)->feed.likecount, 3);

        // While one like is on its way another click is refused.
        later();
        clickPart(news(), 9002, &FeedListItemDelegate::LikeRect);
        // A full second gets the click on 9003 past the debounce, so what refuses it is the like
        // of 9002 still on its way.
        later();
        clickPart(news(), 9003, &FeedListItemDelegate::LikeRect);
        QVERIFY(testkit::settle(*service_));
        // The total since counting began: one for 9001 and one for 9002, none for 9003.
        QCOMPARE(requests(*service_, "POST", "/v3/feed/like/{feed}"), 2);
        QVERIFY(!news()->FindItem(9003)->feed.liked);

        // Past the debounce a second click takes the like back.
        later();
        clickPart(news(), 9001, &FeedListItemDelegate::LikeRect);
        QTRY_VERIFY_WITH_TIMEOUT(!news()->FindItem(9001)->feed.liked, 10000);
        // Taking a like back may go out as a DELETE or as a POST under "/delete"; the test accepts
        // either form but wants exactly one request.
        QCOMPARE(requests(*service_, "DELETE", "/v3/feed/like/{feed}")
                     + requests(*service_, "POST", "/delete/v3/feed/like/{feed}"),
                 1);
        QCOMPARE(news()->FindItem(9001)->feed.likecount, 2);
    }

    void bookmarksAskOnceThenNoMore()
    {
        QVERIFY(openHeader());
        // The settings object is shared by the tests of this class, so both notices are switched
        // on here whatever an earlier test left behind.
        UserConfig::instance()->SetShowFeedBookmarkNotice(true);
        UserConfig::instance()->SetShowFeedUnBookmarkNotice(true);
        MsgBox::ClearShownBoxes();
        // The answer is queued before the click, since the notice opens as a result of it. The
        // checked box is what switches this notice off for good, as the check of the setting
        // shows.
        MsgBox::AnswerNext(QMessageBox::Ok, Qt::Checked);
        later();
        clickPart(news(), 9002, &FeedListItemDelegate::BookmarkRect);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 CustomFeedWidget::tr(
                     "When you set a bookmark, you will be notified of all comments on that post."));
        QCOMPARE(MsgBox::ShownBoxes().last().checkBoxText, CustomFeedWidget::tr("Do not show again"));
        QVERIFY(!UserConfig::instance()->GetShowFeedBookmarkNotice());
        QTRY_VERIFY_WITH_TIMEOUT(news()->FindItem(9002)->feed.bookmark != 0, 10000);

        // Taken away: the other notice, answered without the check box.
        MsgBox::AnswerNext(QMessageBox::Ok, Qt::Unchecked);
        later();
        clickPart(news(), 9002, &FeedListItemDelegate::BookmarkRect);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 2, 10000);
        QCOMPARE(
            MsgBox::ShownBoxes().last().text,
            CustomFeedWidget::tr("When you unmark a bookmark, you will be notified according to our general "
                                 "post notification policy."));
        QTRY_VERIFY_WITH_TIMEOUT(news()->FindItem(9002)->feed.bookmark == 0, 10000);
        QVERIFY(UserConfig::instance()->GetShowFeedUnBookmarkNotice());

        // Set again: no box this time.
        later();
        clickPart(news(), 9002, &FeedListItemDelegate::BookmarkRect);
        // Still two boxes, and the bookmark is set all the same: a notice that is switched off
        // must not hold back the request.
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);
        QTRY_VERIFY_WITH_TIMEOUT(news()->FindItem(9002)->feed.bookmark != 0, 10000);
    }

    // The pane goes while its notice is open: nothing is asked afterwards.
    void paneGoneDuringTheNotice()
    {
        QVERIFY(openHeader());
        UserConfig::instance()->SetShowFeedBookmarkNotice(true);
        // The pane has no parent and is deleted from within the test, so a guarded pointer is
        // needed to see it go.
        QPointer<BookFeedWidget> pane = new BookFeedWidget(nullptr, kTeam);
        pane->resize(500, 700);
        pane->show();
        QTRY_VERIFY_WITH_TIMEOUT(pane->Feeds().size() == 2, 10000);
        QVERIFY(testkit::startCounting(*service_));
        // No answer is queued for this notice; it stays open until the closer deletes the pane
        // under it.
        CloseOnBox closer(pane);
        later();
        clickPart(pane, 8929, &FeedListItemDelegate::BookmarkRect);
        QTRY_VERIFY_WITH_TIMEOUT(!pane, 10000);
        QVERIFY(testkit::settle(*service_));
        // When the box returns, the pane's code has to notice that the pane is gone and stop.
        // Going on would use a deleted object or send the bookmark request counted here.
        QCOMPARE(requests(*service_, "PUT", "/v3/feed/bookmark/{team}/{feed}/{state}"), 0);
    }

    // The filter button shows one cell of the first of its picture's three
    // four-state rows, pixel for pixel: the normal one.
    void filterButtonShowsOneCell()
    {
        QVERIFY(openHeader());
        auto* filter = news()->findChild<QSkinButton*>(QStringLiteral("filterButton_"));
        QVERIFY(filter);
        // A disabled button would show another state's cell, so this is checked before the
        // pictures are compared.
        QVERIFY(filter->isEnabled());
        // The top left cell of 24 by 24 pixels. It is converted because QImage compares images of
        // different formats as unequal even when their pixels look the same.
        const QImage cell = ResourcePixmap(QStringLiteral("btn_filter_view.png"), QRect(0, 0, 24, 24))
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(skintest::Render(filter), cell);
    }

    void bookmarkPaneListsAndEmpties()
    {
        QVERIFY(openHeader());
        // Moves the pane clock on before the header is asked for another pane; the same is done
        // before the second call.
        later(2000);
        head_->ShowBookmarkFeed();
        BookFeedWidget* pane = head_->GetBookFeedWidget();
        QVERIFY(pane);
        // The order is the service's: 8915 stands before 8929, so this list is not sorted by
        // falling id like the news feed.
        QTRY_COMPARE_WITH_TIMEOUT(listed(pane), (QVector<qint64> { 8915, 8929 }), 10000);
        // Another team: its bookmarks, none here.
        MainWindow::SetCurrentTeamId(kStudio, false);
        later(2000);
        // The header keeps the pane it has and loads it for the new team, so the pointer from
        // above is used on.
        head_->ShowBookmarkFeed();
        QTRY_VERIFY_WITH_TIMEOUT(pane->List()->showEmpty, 10000);
        QVERIFY(pane->Feeds().isEmpty());
        MainWindow::SetCurrentTeamId(kTeam, false);
    }

    void emptyTeamShowsTheGuide()
    {
        QVERIFY(openHeader());
        MainWindow::SetCurrentTeamId(kStudio, false);
        news()->RequestFeeds();
        QVERIFY(testkit::settle(*service_));
        FeedListModel* model = news()->Model();
        // The guide stands alone: a team without posts gets no tail row.
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->ItemAt(model->index(0))->kind, int(feed_item::GuideRow));
        // The guide is a real widget set on the row, not something the delegate paints, so it can
        // be fetched by the row's index.
        auto* guide = qobject_cast<FeedListGuideItemWidget*>(news()->List()->indexWidget(model->index(0)));
        QVERIFY(guide);
        QCOMPARE(guide->teamId, kStudio);
        QCOMPARE(guide->mode, int(FeedListGuideItemWidget::GroupFeedGuide));
        MainWindow::SetCurrentTeamId(kTeam, false);
    }

    void liveCounts()
    {
        QVERIFY(openHeader());
        const int likes = news()->FindItem(9001)->feed.likecount;
        // From n likes: another user's makes n + 1, the signed-in user's makes n + 2 and sets
        // liked, and its repeat changes nothing. Of the two calls that take it back the first
        // alone counts, giving n + 1.
        news()->OnFeedLiked(9001, 1003);
        QCOMPARE(news()->FindItem(9001)->feed.likecount, likes + 1);
        news()->OnFeedLiked(9001, kDemoUser);
        QVERIFY(news()->FindItem(9001)->feed.liked);
        // The signed-in user's like, already shown, counts once.
        news()->OnFeedLiked(9001, kDemoUser);
        QCOMPARE(news()->FindItem(9001)->feed.likecount, likes + 2);
        news()->OnFeedUnliked(9001, kDemoUser);
        news()->OnFeedUnliked(9001, kDemoUser);
        QCOMPARE(news()->FindItem(9001)->feed.likecount, likes + 1);
        QVERIFY(!news()->FindItem(9001)->feed.liked);
        // The count stands at n + 1 and n + 3 likes are taken away, two more than there are; it
        // stops at 0 and does not turn negative.
        for (int i = 0; i < likes + 3; ++i)
            news()->OnFeedUnliked(9001, 1003);
        QCOMPARE(news()->FindItem(9001)->feed.likecount, 0);
        news()->OnReplyAdded(9001);
        QCOMPARE(news()->FindItem(9001)->feed.replycount, 1);
        // Sets the count as given, where OnReplyAdded() adds one to it.
        news()->SetReplyCount(9001, 7);
        QCOMPARE(news()->FindItem(9001)->feed.replycount, 7);
        // A changed text of seven lines is listed with five and "...".
        feed_item changed = *news()->FindItem(9001);
        // The change is made on a copy of the row and handed over by UpdateFeed(), which shortens
        // the text and lays the row out again.
        changed.feed.content = "1\n2\n3\n4\n5\n6\n7";
        news()->UpdateFeed(&changed, true, true);
        const feed_item* row = news()->FindItem(9001);
        // The length is that of the full text, seven digits and six line breaks, and not of the
        // five lines shown.
        QCOMPARE(row->feed.len, 13);
        QVERIFY(row->feed.isTruncated);
        QCOMPARE(row->document->toPlainText(), QString("1\n2\n3\n4\n5..."));
    }

    // A page asked for the person shown before lands after the switch: it is dropped.
    void latePageOfTheLastPerson()
    {
        // A service of its own in place of the demo one, so the test decides when each answer
        // arrives. It is declared before the pane and therefore outlives it.
        TestService service;
        QVERIFY(service.listen());
        const ServerInfo s { false, service.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        service.route("GET", "/v1/user/{user}/team/{team}", [](const TestRequest& r) {
            return TestReply::json(QJsonObject { { "index", r.params.value("user").toLongLong() },
                                                 { "name", "Person " + r.params.value("user") } });
        });
        service.route("GET", "/v3/feeds/{size}/{direction}/{start}", [](const TestRequest& r) {
            // Person 11 gets post 111 after 600 ms and person 12 gets post 222 at once, so the
            // answers come in the reverse order of the requests.
            const QString user = r.query.queryItemValue("user");
            const qint64 feed = user == "11" ? 111 : 222;
            TestReply reply
                = TestReply::json(QJsonObject { { "feeds",
                                                  QJsonArray { QJsonObject { { "feed", feed },
                                                                             { "user", user.toLongLong() },
                                                                             { "team", 1 },
                                                                             { "content", "x" } } } } });
            if (user == "11")
                reply.delayMs = 600;
            return reply;
        });
        SessionState::MainWindowValues().signedIn = true;
        MainWindow::SetCurrentTeamId(kTeam, false);
        PersonalFeedWidget pane(kTeam, 11, nullptr);
        pane.resize(500, 600);
        pane.show();
        // The request for person 11 has to have reached the service before the switch, or there
        // would be no late page to drop.
        QTRY_COMPARE_WITH_TIMEOUT(service.requests("GET", "/v3/feeds/{size}/{direction}/{start}").size(), 1,
                                  10000);
        pane.SetPerson(kTeam, 12);
        // The load for person 12 must start although the one for person 11 is still unanswered.
        QVERIFY(pane.InitialLoad());
        QTRY_COMPARE_WITH_TIMEOUT(listed(&pane), QVector<qint64> { 222 }, 10000);
        // Waits until the delayed answer has been sent too. The list is then compared again,
        // because the first comparison may have passed before the late page came.
        QVERIFY(testkit::settle(service));
        QCOMPARE(listed(&pane), QVector<qint64> { 222 });
        // The dropped page must not leave the pane marked as busy, which would block its next
        // request.
        QVERIFY(!pane.IsRequestRunning());
        QCOMPARE(pane.Person().name, QString("Person 12"));
    }

    void personalPaneRefused()
    {
        QVERIFY(openHeader());
        // Replaces the demo route once the header is open, so the refusal meets the pane's own
        // request for the person and not the start of the header.
        service_->route("GET", "/v1/user/{user}/team/{team}",
                        TestReply::json(QJsonObject { { "error", "forbidden" } }, 403));
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        later(2000);
        head_->ShowPersonalFeed(kTeam, 1004);
        QPointer<PersonalFeedWidget> pane = head_->GetPersonalFeedWidget();
        // After the notice the pane is removed altogether, so a guarded pointer is used to watch
        // it.
        QTRY_VERIFY_WITH_TIMEOUT(!pane, 10000);
        QCOMPARE(MsgBox::ShownBoxes().last().text, PersonalFeedWidget::tr("You do not have permission."));
    }

    void personalPaneOfTheSignedInUser()
    {
        QVERIFY(openHeader());
        later(2000);
        head_->ShowPersonalFeed(kTeam, kDemoUser);
        PersonalFeedWidget* pane = head_->GetPersonalFeedWidget();
        QVERIFY(pane);
        QTRY_VERIFY_WITH_TIMEOUT(!pane->Feeds().isEmpty(), 10000);
        for (const feed_info& f : pane->Feeds())
            QCOMPARE(f.user, kDemoUser);
        QCOMPARE(listed(pane).first(), qint64(8930));
        // Somebody without posts: the empty picture, no guide.
        later(2000);
        // The same pane is given another person. The posts of the first must go, leaving no rows
        // at all, not even a tail row.
        head_->ShowPersonalFeed(kTeam, 1013);
        QTRY_VERIFY_WITH_TIMEOUT(pane->List()->showEmpty, 10000);
        QCOMPARE(pane->Model()->rowCount(), 0);
    }
};

ZENTRO_TEST_MAIN(TestFeedListPanes)
#include "tst_feedlistpanes.moc"
