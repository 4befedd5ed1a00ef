// The global search window signed in to the demo service: the tab switch's
// one-second guard, hiding a pane cancelling its requests, the "#" forms of
// the feed pane (zeros, a letter, a minus sign, numbers above 2^31), the
// post of another team, paging until a short page, "Goto Feed", and the
// header's opening of the window (the "Global Search" hand-over included),
// and the message pane: paging, the context view, "Goto Chat".

#include "../login/LoginFixture.h"
#include "ListClickKit.h"
#include "Settle.h"
#include "TestMain.h"

#include "api/records/feed_group_records.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/MsgListModel.h"
#include "chat/MsgReadView.h"
#include "chat/RoomListDlg.h"
#include "chat/SearchRetFeedList.h"
#include "chat/SearchRetFeedListItem.h"
#include "chat/SearchRetFeedWidget.h"
#include "chat/SearchRetMsgList.h"
#include "chat/SearchRetMsgListItem.h"
#include "chat/SearchRetMsgWidget.h"
#include "chat/SearchWidget.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoFeedStore.h"
#include "feed/FeedDetailView.h"
#include "main/HeadWidget.h"
#include "notify/NotifyWidget.h"
#include "org/TeamPool.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"
#include "widgets/TeamComboBox.h"

#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>

using namespace login_test;

namespace {

constexpr qint64 kDesktopGroup = 700; // team 1, the demo user is in it
constexpr qint64 kBoardGroup = 703; // team 1, the demo user is not in it
constexpr qint64 kBoardPost = 9005;
constexpr qint64 kChecklistPost = 9003; // "Desktop client"
constexpr qint64 kResearchPost = 9004; // team 2's "Research notes"
constexpr qint64 kDesktopRoom = 5002; // "Desktop team", in the room list
constexpr qint64 kMina = 1002;
constexpr qint64 kLunchVote = 1; // team 1, made by the demo user
constexpr int kLong = 15000;

} // namespace

class TestGlobalSearch : public QObject
{
    Q_OBJECT

    Fixture f_;
    qint64 me_ = 0;
    qint64 team_ = 0;
    qint64 now_ = 100000;
    QPointer<SearchWidget> window_;

    TestService& service() const { return *f_.service; }
    DemoFeedStore& feeds() const { return f_.demo->findChild<DemoFeedRoutes*>()->store(); }

    QList<TestRequest> sent(const QString& prefix) const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : service().requests()) {
            if (r.method == "GET" && r.path.startsWith(prefix))
                out << r;
        }
        return out;
    }

    // A window of the current team with its whole group feed and the
    // Desktop client group in the box, on the view.
    SearchWidget* open(int view, qint64 group = 0)
    {
        auto* window = new SearchWidget(team_);
        window->setAttribute(Qt::WA_DeleteOnClose);
        feedgroups_info whole;
        whole.team = team_;
        feedgroups_info desktop;
        desktop.team = team_;
        desktop.feedgroup = kDesktopGroup;
        desktop.groupname = QStringLiteral("Desktop client");
        window->SetTeam(team_, { whole, desktop }, group);
        window->SelectView(view);
        window->show();
        window_ = window;
        return window;
    }

    static SearchRetFeedWidget* feedPane(SearchWidget* w) { return w->FeedPane(); }

    static void searchFor(SearchWidget* w, const QString& text)
    {
        w->Edit()->setText(text);
        w->OnSearchButtonClicked();
    }

    static const SearchRetFeedListItem* feedRow(SearchWidget* w, int row)
    {
        return dynamic_cast<const SearchRetFeedListItem*>(w->FeedPane()->ResultList()->item(row));
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        f_.startSignedOut();
        f_.signInToDemoSession();
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->MyUserId() != 0, kLong);
        me_ = HeadWidget::instance()->MyUserId();
        team_ = MainWindow::CurrentTeamId();
        SearchWidget::SetClock([this] { return now_; });
    }

    void cleanupTestCase()
    {
        SearchWidget::SetClock(nullptr);
        f_.stop();
    }

    void init()
    {
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        QVERIFY(testkit::startCounting(service()));
        SearchWidget::ResetSwitchGuard();
        now_ += 5000;
    }

    void cleanup()
    {
        delete window_.data();
        HeadWidget::instance()->CloseSearchWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The "#" forms: only "#" and digits (a 64-bit number) open a post.
    void postNumberForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<qint64>("number");
        QTest::newRow("digits") << "#9002" << true << qint64(9002);
        QTest::newRow("leading zeros") << "#0009002" << true << qint64(9002);
        QTest::newRow("zeros only") << "#000" << true << qint64(0);
        QTest::newRow("above 2^31") << "#2147483648" << true << qint64(2147483648LL);
        QTest::newRow("largest") << "#9223372036854775807" << true << qint64(9223372036854775807LL);
        QTest::newRow("beyond 64 bits") << "#9223372036854775808" << false << qint64(0);
        QTest::newRow("letter") << "#12a" << false << qint64(0);
        QTest::newRow("minus") << "#-12" << false << qint64(0);
        QTest::newRow("plus") << "#+12" << false << qint64(0);
        QTest::newRow("parentheses") << "#(12)" << false << qint64(0);
        QTest::newRow("two hashes") << "##12" << false << qint64(0);
        QTest::newRow("inner space") << "#12 3" << false << qint64(0);
        QTest::newRow("no hash") << "12" << false << qint64(0);
    }
    void postNumberForms()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(qint64, number);
        qint64 got = -1;
        QCOMPARE(SearchRetFeedWidget::ParsePostNumber(text, &got), isNumber);
        if (isNumber)
            QCOMPARE(got, number);
    }

    // A post number of the user's groups: one summary request, one row
    // keyed "#" and the number without its zeros, and no further page.
    void postNumberOpensOnePost()
    {
        SearchWidget* w = open(0);
        searchFor(w, QStringLiteral("#000%1").arg(kChecklistPost));
        SearchRetFeedList* list = feedPane(w)->ResultList();
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 1, kLong);
        QCOMPARE(sent(QStringLiteral("/v3/feed/summary/%1/0").arg(kChecklistPost)).size(), 1);
        QCOMPARE(sent(QStringLiteral("/v3/feed/search/")).size(), 0);
        QCOMPARE(list->Keyword(), QStringLiteral("#%1").arg(kChecklistPost));
        QCOMPARE(feedRow(w, 0)->feed, kChecklistPost);
        QCOMPARE(feedRow(w, 0)->feedgroup, kDesktopGroup);
        QVERIFY(list->lastPageReached);
        QCOMPARE(list->currentRow(), 0);
        QVERIFY(testkit::startCounting(service()));
        feedPane(w)->OnListScrollEnd();
        QVERIFY(testkit::settle(service()));
        QCOMPARE(service().requests().size(), 0);
        // The post opens after its row has been current for a while.
        QTRY_VERIFY_WITH_TIMEOUT(feedPane(w)->DetailView(), kLong);
        QTRY_VERIFY_WITH_TIMEOUT(!feedPane(w)->DetailView()->ContentText().isEmpty(), kLong);
        QVERIFY(feedPane(w)->Bar()->isVisible());
        QCOMPARE(feedPane(w)->DetailView()->searchText, QStringLiteral("#%1").arg(kChecklistPost));
        const QList<TestRequest> post = sent(QStringLiteral("/v3/feed/%1").arg(kChecklistPost));
        QCOMPARE(post.size(), 1);
        QCOMPARE(post.first().query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded),
                 QStringLiteral("#%1").arg(kChecklistPost));
        // Reading the post asks for the team's feed notice count again.
        QTRY_VERIFY_WITH_TIMEOUT(!sent(QStringLiteral("/v3/news/")).isEmpty(), kLong);
        QCOMPARE(sent(QStringLiteral("/v3/news/")).last().query.queryItemValue(QStringLiteral("team")),
                 QString::number(team_));
    }

    // A feed read of team or post 0 asks for nothing.
    void feedReadOfNothing_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<qint64>("feed");
        QTest::newRow("no team") << qint64(0) << kChecklistPost;
        QTest::newRow("no post") << qint64(1) << qint64(0);
    }
    void feedReadOfNothing()
    {
        QFETCH(qint64, team);
        QFETCH(qint64, feed);
        NotifyWidget* notify = MainWindow::instance()->GetNotifyWidget();
        QVERIFY(notify);
        notify->OnFeedRead(team, feed);
        QVERIFY(testkit::settle(service()));
        QVERIFY(sent(QStringLiteral("/v3/news/")).isEmpty());
    }

    // Zeros, an unknown number and a post outside the user's groups each
    // end in the detail area's message; zeros send nothing.
    void postNumberMessages_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("message");
        const QString missing = SearchRetFeedWidget::tr("This feed doesn't exist.");
        QTest::newRow("zeros") << "#0000" << 0 << missing;
        QTest::newRow("unknown") << "#987654" << 1 << missing;
        QTest::newRow("not joined") << QStringLiteral("#%1").arg(
            kBoardPost) << 1 << SearchRetFeedWidget::tr("This feed isn't from group feeds you joined.");
        // Read as 64 bits: the request asks for the number itself.
        QTest::newRow("above 2^31") << "#4294967297" << 1 << missing;
    }
    void postNumberMessages()
    {
        QFETCH(QString, text);
        QFETCH(int, requests);
        QFETCH(QString, message);
        SearchWidget* w = open(0);
        searchFor(w, text);
        QTRY_VERIFY_WITH_TIMEOUT(feedPane(w)->MessageShown(), kLong);
        QCOMPARE(feedPane(w)->Message(), message);
        QCOMPARE(sent(QStringLiteral("/v3/feed/summary/")).size(), requests);
        if (requests)
            QCOMPARE(sent(QStringLiteral("/v3/feed/summary/")).first().path,
                     QStringLiteral("/v3/feed/summary/%1/0").arg(text.mid(1)));
        QCOMPARE(feedPane(w)->ResultList()->count(), 0);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    // Forms that are no post number are searched as words, in the team.
    void otherHashFormsAreWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("letter") << "#12a";
        QTest::newRow("minus") << "#-9003";
        QTest::newRow("two hashes") << "##9003";
        QTest::newRow("beyond 64 bits") << "#99999999999999999999";
    }
    void otherHashFormsAreWords()
    {
        QFETCH(QString, text);
        SearchWidget* w = open(0);
        searchFor(w, text);
        QTRY_COMPARE_WITH_TIMEOUT(sent(QStringLiteral("/v3/feed/search/")).size(), 1, kLong);
        const TestRequest r = sent(QStringLiteral("/v3/feed/search/")).first();
        QCOMPARE(r.path, QStringLiteral("/v3/feed/search/%1/20/0").arg(team_));
        QCOMPARE(r.query.queryItemValue(QStringLiteral("query"), QUrl::FullyDecoded), text);
        QVERIFY(!r.query.hasQueryItem(QStringLiteral("group")));
        QCOMPARE(sent(QStringLiteral("/v3/feed/summary/")).size(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(feedPane(w)->MessageShown(), kLong);
        QCOMPARE(feedPane(w)->Message(), SearchRetFeedWidget::tr("No results were found."));
    }

    // One character, "#" alone or trimmed, is refused with a box; nothing goes out.
    void oneCharacterRefused_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("groups") << 0;
        QTest::newRow("messages") << 1;
    }
    void oneCharacterRefused()
    {
        QFETCH(int, view);
        SearchWidget* w = open(view);
        QVERIFY(testkit::startCounting(service()));
        MsgBox::AnswerNext(QMessageBox::Ok);
        searchFor(w, QStringLiteral("  #  "));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        // The shown pane's refusal.
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 view == 0 ? SearchRetFeedWidget::tr("One character searches are not supported.")
                           : SearchRetMsgWidget::tr("One character searches are not supported."));
        QVERIFY(testkit::settle(service()));
        QCOMPARE(service().requests().size(), 0);
    }

    // 25 hits: a first page of 20, the next one after the last row's post,
    // then no more.
    void feedPagingUntilShortPage()
    {
        QVector<qint64> posts;
        for (int i = 0; i < 25; ++i)
            posts << feeds().addPost(kDesktopGroup, me_, 0, QStringLiteral("Walrus note %1").arg(i), false,
                                     {}, {}, {});
        QVERIFY(posts.last() > 0);
        SearchWidget* w = open(0, kDesktopGroup);
        QCOMPARE(w->FeedPane()->GroupBox()->currentIndex(), 1);
        searchFor(w, QStringLiteral(" walrus "));
        SearchRetFeedList* list = feedPane(w)->ResultList();
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 20, kLong);
        QVERIFY(!list->lastPageReached);
        const TestRequest first = sent(QStringLiteral("/v3/feed/search/")).first();
        QCOMPARE(first.query.queryItemValue(QStringLiteral("group")), QString::number(kDesktopGroup));
        QCOMPARE(first.query.queryItemValue(QStringLiteral("query")), QStringLiteral("walrus"));
        const qint64 lastShown = feedRow(w, 19)->feed;
        feedPane(w)->OnListScrollEnd();
        QVERIFY(feedPane(w)->WaitCursorActive());
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 25, kLong);
        QVERIFY(!feedPane(w)->WaitCursorActive());
        QCOMPARE(sent(QStringLiteral("/v3/feed/search/")).last().path,
                 QStringLiteral("/v3/feed/search/%1/20/%2").arg(team_).arg(lastShown));
        QVERIFY(list->lastPageReached);
        QCOMPARE(list->currentRow(), 0); // a further page selects nothing new
        QVERIFY(testkit::startCounting(service()));
        feedPane(w)->OnListScrollEnd();
        QVERIFY(testkit::settle(service()));
        QCOMPARE(sent(QStringLiteral("/v3/feed/search/")).size(), 0);
        for (qint64 p : posts)
            feeds().removePost(p, me_);
    }

    // Choosing another group searches again at once with the current text.
    void groupChoiceSearchesAgain()
    {
        SearchWidget* w = open(0);
        w->Edit()->setText(QStringLiteral("release"));
        QVERIFY(testkit::startCounting(service()));
        w->FeedPane()->GroupBox()->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(sent(QStringLiteral("/v3/feed/search/")).size(), 1, kLong);
        QCOMPARE(
            sent(QStringLiteral("/v3/feed/search/")).first().query.queryItemValue(QStringLiteral("group")),
            QString::number(kDesktopGroup));
        QTRY_VERIFY_WITH_TIMEOUT(feedPane(w)->ResultList()->count() >= 1, kLong);
    }

    // Without a group record nothing of two or more characters is sent; an
    // empty query still clears and one character still gets its box.
    void noGroupRecordSendsNothing()
    {
        SearchRetFeedWidget pane;
        pane.show();
        pane.Search(QStringLiteral("release"));
        QCOMPARE(pane.Client()->PendingRequestCount(), 0);
        MsgBox::AnswerNext(QMessageBox::Ok);
        pane.Search(QStringLiteral("r"));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        pane.Search(QString());
        QVERIFY(!pane.MessageShown());
        QVERIFY(testkit::settle(service()));
        QVERIFY(sent(QStringLiteral("/v3/feed/")).isEmpty());
    }

    // The field's clear icon clears the current pane's results.
    void clearIconClearsResults()
    {
        SearchWidget* w = open(0);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        searchFor(w, QStringLiteral("release"));
        QTRY_VERIFY_WITH_TIMEOUT(feedPane(w)->ResultList()->count() >= 1, kLong);
        w->Edit()->grab(); // the clear icon's place is known once painted
        QVERIFY(!w->Edit()->ClearRect().isNull());
        QTest::mouseClick(w->Edit(), Qt::LeftButton, Qt::NoModifier, w->Edit()->ClearRect().center());
        QVERIFY(w->Edit()->text().isEmpty());
        QCOMPARE(feedPane(w)->ResultList()->count(), 0);
        QVERIFY(!feedPane(w)->Bar()->isVisible());
    }

    // A post of another team shows that team's name as a tag in the bar; a
    // post of the current team shows the group alone.
    void otherTeamTag_data()
    {
        QTest::addColumn<qint64>("post");
        QTest::addColumn<bool>("tagged");
        QTest::newRow("current team") << kChecklistPost << false;
        QTest::newRow("other team") << kResearchPost << true;
    }
    void otherTeamTag()
    {
        QFETCH(qint64, post);
        QFETCH(bool, tagged);
        SearchWidget* w = open(0);
        searchFor(w, QStringLiteral("#%1").arg(post));
        QTRY_VERIFY_WITH_TIMEOUT(feedPane(w)->DetailView() && feedPane(w)->DetailView()->TeamId() != 0,
                                 kLong);
        const QString tag = feedPane(w)->TeamTagText();
        if (tagged) {
            QVERIFY(!tag.isEmpty());
            QCOMPARE(tag, TeamPool::instance()->GetTeamName(quint64(feedPane(w)->DetailView()->TeamId())));
        } else {
            QVERIFY(tag.isEmpty());
        }
    }

    // "Goto Feed" hands the selected post to the main window and closes the window.
    void gotoFeedClosesWindow()
    {
        HeadWidget::instance()->ShowSearch(true, QStringLiteral("#%1").arg(kChecklistPost), team_);
        QPointer<SearchWidget> w = findWindow();
        QVERIFY(w);
        QCOMPARE(w->CurrentView(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(feedPane(w)->ResultList()->count(), 1, kLong);
        feedPane(w)->LinkButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w, kLong);
        // The main window shows the post over its feed panes.
        QVERIFY(HeadWidget::instance()->IsFeedShownInDetail(kChecklistPost));
        HeadWidget::instance()->CloseFeedDetailView();
    }

    // Tab switches closer than a second to the last accepted one are dropped.
    void tabSwitchGuard()
    {
        SearchWidget* w = open(0);
        QCOMPARE(w->CurrentView(), 0);
        QVERIFY(!w->FeedButton()->isEnabled());
        now_ += 999;
        QTest::mouseClick(w->MsgButton(), Qt::LeftButton);
        QCOMPARE(w->CurrentView(), 0);
        QVERIFY(w->FeedPane()->isVisible());
        now_ += 1;
        QTest::mouseClick(w->MsgButton(), Qt::LeftButton);
        QCOMPARE(w->CurrentView(), 1);
        QVERIFY(w->MsgPane()->isVisible());
        QVERIFY(!w->FeedPane()->isVisible());
        QVERIFY(!w->MsgButton()->isEnabled());
        QVERIFY(w->FeedButton()->isEnabled());
        QCOMPARE(w->Edit()->guideText, SearchWidget::tr("Msgs search"));
        now_ += 500;
        QTest::mouseClick(w->FeedButton(), Qt::LeftButton);
        QCOMPARE(w->CurrentView(), 1);
        now_ += 600;
        QTest::mouseClick(w->FeedButton(), Qt::LeftButton);
        QCOMPARE(w->CurrentView(), 0);
        QCOMPARE(w->Edit()->guideText, SearchWidget::tr("Feeds post, #feed number search"));
    }

    // The guard is for clicks: a window opened right after a switch in
    // another window still shows the pane it was opened on.
    void openingIsNoTabClick()
    {
        SearchWidget* first = open(0);
        now_ += 1500;
        QTest::mouseClick(first->MsgButton(), Qt::LeftButton);
        QCOMPARE(first->CurrentView(), 1);
        now_ += 100;
        QScopedPointer<SearchWidget> second(new SearchWidget(team_));
        second->SelectView(0);
        QCOMPARE(second->CurrentView(), 0);
        QVERIFY(!second->FeedPane()->isHidden());
        QVERIFY(second->MsgPane()->isHidden());
    }

    // Switching away from a pane while its page loads cancels the request:
    // its reply never arrives and the wait cursor goes.
    void hidingCancelsRequests()
    {
        QVector<qint64> posts;
        for (int i = 0; i < 25; ++i)
            posts << feeds().addPost(kDesktopGroup, me_, 0, QStringLiteral("Narwhal note %1").arg(i), false,
                                     {}, {}, {});
        SearchWidget* w = open(0);
        searchFor(w, QStringLiteral("narwhal"));
        SearchRetFeedList* list = feedPane(w)->ResultList();
        QTRY_COMPARE_WITH_TIMEOUT(list->count(), 20, kLong);
        const bool cursorBefore = QGuiApplication::overrideCursor() != nullptr;
        feedPane(w)->OnListScrollEnd();
        QVERIFY(feedPane(w)->WaitCursorActive());
        QVERIFY(QGuiApplication::overrideCursor());
        QVERIFY(feedPane(w)->Client()->PendingRequestCount() > 0);
        now_ += 2000;
        QTest::mouseClick(w->MsgButton(), Qt::LeftButton);
        QCOMPARE(w->CurrentView(), 1);
        QCOMPARE(feedPane(w)->Client()->PendingRequestCount(), 0);
        QVERIFY(!feedPane(w)->WaitCursorActive());
        QCOMPARE(QGuiApplication::overrideCursor() != nullptr, cursorBefore);
        QVERIFY(testkit::settle(service()));
        QCOMPARE(list->count(), 20);
        for (qint64 p : posts)
            feeds().removePost(p, me_);
    }

    // The "Global Search" hand-over: the window opens on the message view
    // with the text and searches it at once in all rooms; 25 hits page as
    // 20 and 5, and the first hit opens in its context after a while.
    void messagesHandOverPagesAndShowsContext()
    {
        const QVector<qint64> written = writeMessages(kDesktopRoom, 25, QStringLiteral("Quokka"));
        HeadWidget::instance()->ShowSearch(false, QStringLiteral("quokka"), team_);
        QPointer<SearchWidget> w = findWindow();
        QVERIFY(w);
        window_ = w.data();
        QCOMPARE(w->CurrentView(), 1);
        QCOMPARE(w->Edit()->text(), QStringLiteral("quokka"));
        SearchRetMsgWidget* pane = w->MsgPane();
        QTRY_COMPARE_WITH_TIMEOUT(pane->ResultList()->count(), 20, kLong);
        const TestRequest first = sent(QStringLiteral("/v3/message/search/")).first();
        QCOMPARE(first.path, QStringLiteral("/v3/message/search/%1/20/0").arg(team_));
        QCOMPARE(first.query.queryItemValue(QStringLiteral("type")), QStringLiteral("all"));
        QCOMPARE(first.query.queryItemValue(QStringLiteral("query")), QStringLiteral("quokka"));
        QVERIFY(!pane->ResultList()->lastPageReached);
        QCOMPARE(pane->ResultList()->currentRow(), 0);
        const qint64 lastShown = SearchRetMsgListItem::From(pane->ResultList()->item(19))->msg;
        pane->OnListScrollEnd();
        QVERIFY(pane->WaitCursorActive());
        QTRY_COMPARE_WITH_TIMEOUT(pane->ResultList()->count(), 25, kLong);
        QVERIFY(!pane->WaitCursorActive());
        QCOMPARE(sent(QStringLiteral("/v3/message/search/")).last().path,
                 QStringLiteral("/v3/message/search/%1/20/%2").arg(team_).arg(lastShown));
        QVERIFY(pane->ResultList()->lastPageReached);
        QTRY_VERIFY_WITH_TIMEOUT(pane->DetailView(), kLong);
        QCOMPARE(pane->DetailView()->FoundMessage(),
                 SearchRetMsgListItem::From(pane->ResultList()->item(0))->msg);
        QVERIFY(written.contains(pane->DetailView()->FoundMessage()));
        QVERIFY(pane->Bar()->isVisible());
        QCOMPARE(pane->DetailView()->RoomTitle(), QStringLiteral("Desktop team"));
    }

    // In the context view a colleague's picture opens the profile, a post's
    // tag the post and a vote message's button the vote window, as in a
    // chat window.
    void contextViewOpensProfilePostAndVote()
    {
        DemoStore& store = f_.demo->store();
        const qint64 tagged = store.postMessage(
            kDesktopRoom, kMina, QStringLiteral("Numbat notes, see #{%1}").arg(kChecklistPost));
        const qint64 voteMsg = store.postMessage(
            kDesktopRoom, kMina, listclicks::VoteMessage(kLunchVote, me_, QStringLiteral("Numbat lunch?")));
        HeadWidget* head = HeadWidget::instance();
        head->ShowSearch(false, QStringLiteral("numbat"), team_);
        QPointer<SearchWidget> w = findWindow();
        QVERIFY(w);
        window_ = w.data();
        QTRY_VERIFY_WITH_TIMEOUT(w->MsgPane()->DetailView(), kLong);
        MsgListView* list = w->MsgPane()->DetailView()->MsgList();
        const MsgListModel* model = list->Model();
        QTRY_VERIFY_WITH_TIMEOUT(
            model->IndexOfMessage(tagged).isValid() && model->IndexOfMessage(voteMsg).isValid(), kLong);
        const auto cleanUp = qScopeGuard([head] {
            head->CloseProfileDlgs();
            head->CloseFeedDetailView();
            listclicks::CloseVoteWindows();
        });
        const auto click = [list](const QPoint& point) {
            QVERIFY(list->viewport()->rect().contains(point));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        };

        QModelIndex index = model->IndexOfMessage(tagged);
        list->scrollTo(index);
        click(list->Painter()->AvatarRect(index).center());
        QTRY_COMPARE_WITH_TIMEOUT(listclicks::OpenProfiles(*head),
                                  (QVector<QPair<qint64, qint64>> { qMakePair(team_, kMina) }), kLong);

        click(listclicks::FeedTagInRow(*list, index));
        QTRY_VERIFY_WITH_TIMEOUT(head->IsFeedShownInDetail(kChecklistPost), kLong);

        index = model->IndexOfMessage(voteMsg);
        list->scrollTo(index);
        click(list->Painter()->ActionStripRect(index, list->Painter()->BubbleRect(index)).center());
        QTRY_COMPARE_WITH_TIMEOUT(listclicks::OpenVoteWindows(), QVector<qint64> { kLunchVote }, kLong);
    }

    // With "ShowExitRoom" off only active rooms are searched; a search
    // without hits ends in "No results were found.".
    void activeRoomsOnlyAndNoHits()
    {
        UserConfig::instance()->SetShowExitRoom(false);
        SearchWidget* w = open(1);
        searchFor(w, QStringLiteral("xylophone-none"));
        QTRY_VERIFY_WITH_TIMEOUT(w->MsgPane()->NoResults(), kLong);
        UserConfig::instance()->SetShowExitRoom(true);
        QCOMPARE(
            sent(QStringLiteral("/v3/message/search/")).first().query.queryItemValue(QStringLiteral("type")),
            QStringLiteral("active"));
        QCOMPARE(w->MsgPane()->ResultList()->count(), 0);
    }

    // "Goto Chat" opens the hit's room and closes the search window.
    void gotoChatOpensRoom()
    {
        writeMessages(kDesktopRoom, 1, QStringLiteral("Pangolin"));
        HeadWidget::instance()->ShowSearch(false, QStringLiteral("pangolin"), team_);
        QPointer<SearchWidget> w = findWindow();
        QVERIFY(w);
        QTRY_COMPARE_WITH_TIMEOUT(w->MsgPane()->ResultList()->count(), 1, kLong);
        RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
        QVERIFY(rooms);
        w->MsgPane()->LinkButton()->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w, kLong);
        bool opened = false;
        for (ChattingDlg* chat : rooms->OpenChatWindows()) {
            opened = opened || chat->RoomItem().room == kDesktopRoom;
            chat->close();
        }
        QVERIFY(opened);
    }

    // Switching to the feed view while the messages load cancels them.
    void hidingCancelsMessageSearch()
    {
        writeMessages(kDesktopRoom, 2, QStringLiteral("Axolotl"));
        SearchWidget* w = open(1);
        searchFor(w, QStringLiteral("axolotl"));
        QVERIFY(w->MsgPane()->Client()->PendingRequestCount() > 0);
        now_ += 2000;
        QTest::mouseClick(w->FeedButton(), Qt::LeftButton);
        QCOMPARE(w->MsgPane()->Client()->PendingRequestCount(), 0);
        QVERIFY(testkit::settle(service()));
        QCOMPARE(w->MsgPane()->ResultList()->count(), 0);
    }

    // The header opens one window: a second call raises it; one character
    // opens nothing.
    void headerOpensOneWindow()
    {
        HeadWidget* head = HeadWidget::instance();
        MsgBox::AnswerNext(QMessageBox::Ok);
        head->ShowSearch(false, QStringLiteral("x"), team_);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QVERIFY(!findWindow());
        head->ShowSearch(false, QStringLiteral("hello"), team_);
        QPointer<SearchWidget> w = findWindow();
        QVERIFY(w);
        QCOMPARE(w->CurrentView(), 1);
        QCOMPARE(w->Edit()->text(), QStringLiteral("hello"));
        QCOMPARE(w->Team(), team_);
        QTRY_VERIFY_WITH_TIMEOUT(w->FeedPane()->GroupBox()->count() > 1, kLong);
        QCOMPARE(w->FeedPane()->GroupBox()->itemText(0), SearchRetFeedWidget::tr("all group feed"));
        head->ShowSearch(true, QStringLiteral("other"), team_);
        QCOMPARE(findWindow(), w.data());
        QCOMPARE(w->Edit()->text(), QStringLiteral("hello"));
        w->close();
        QTRY_VERIFY_WITH_TIMEOUT(!w, kLong);
    }

    // The Tarvo edition's room list has a search button beside its new-chat
    // button: the search icon, a tool tip, and a click that opens the
    // header's search window on the messages of the current team, without
    // a text. The standard edition has none.
    void roomListSearchButton_data()
    {
        QTest::addColumn<int>("edition");
        QTest::addColumn<bool>("offered");
        QTest::newRow("Tarvo") << 3 << true;
        QTest::newRow("standard") << 0 << false;
    }

    void roomListSearchButton()
    {
        QFETCH(int, edition);
        QFETCH(bool, offered);
        AppConfig::instance()->customType = edition;
        const auto standard = qScopeGuard([] { AppConfig::instance()->customType = 0; });
        RoomListDlg rooms;
        rooms.resize(350, 500);
        rooms.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rooms));
        QSkinButton* button = rooms.SearchContentsButton();
        QCOMPARE(button->isVisible(), offered);
        if (!offered)
            return;
        QVERIFY(!button->SkinPixmap().isNull());
        // Drawn as dark as the new-chat button beside it, not as the pale
        // magnifier of an empty field, which looks disabled.
        const auto darkest = [](QWidget* w) {
            const QImage shot = w->grab().toImage();
            int least = 255;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x)
                    least = qMin(least, qGray(shot.pixel(x, y)));
            }
            return least;
        };
        QVERIFY2(
            darkest(button) <= darkest(rooms.CreateButton()) + 12,
            qPrintable(
                QStringLiteral("%1 against %2").arg(darkest(button)).arg(darkest(rooms.CreateButton()))));
        QVERIFY(!button->toolTip().isEmpty());
        QVERIFY(rooms.CreateButton()->geometry().right() < button->geometry().left());
        const QString shots = qEnvironmentVariable("ZENTRO_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            QVERIFY(rooms.grab(QRect(0, 0, rooms.width(), 120))
                        .save(QDir(shots).filePath(QStringLiteral("edition-tarvo-room-search.png"))));
        QTest::mouseClick(button, Qt::LeftButton);
        QPointer<SearchWidget> w = findWindow();
        QVERIFY(w);
        QCOMPARE(w->CurrentView(), 1);
        QCOMPARE(w->Edit()->text(), QString());
        QCOMPARE(w->Team(), team_);
        w->close();
        QTRY_VERIFY_WITH_TIMEOUT(!w, kLong);
    }

private:
    QVector<qint64> writeMessages(qint64 room, int count, const QString& word)
    {
        QVector<qint64> ids;
        for (int i = 0; i < count; ++i)
            ids << f_.demo->store().postMessage(room, kMina, QStringLiteral("%1 line %2").arg(word).arg(i));
        return ids;
    }

    static SearchWidget* findWindow()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (auto* s = qobject_cast<SearchWidget*>(top))
                return s;
        }
        return nullptr;
    }
};

ZENTRO_TEST_MAIN(TestGlobalSearch)
#include "tst_globalsearch.moc"
