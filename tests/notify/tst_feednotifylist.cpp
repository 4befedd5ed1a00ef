// The header's feed notification list in a session against the demo
// service: what each event does by its kind, its "inform" value and its
// team, a fetch put off while the list is hidden, another client's
// deletions (event 29) and reads (event 28), the user's deletes with their
// questions, the click on a row, a team switch with a reply still on its
// way, and a logout while a delete question is open.

#include "../login/LoginFixture.h"
#include "TestMain.h"
#include "api/ResponseEventThread.h"
#include "api/records/event_records.h"
#include "app/HeaderLink.h"
#include "demo/DemoFeedRoutes.h"
#include "demo/DemoFeedStore.h"
#include "feed/GroupFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/list/FeedGroupListItem.h"
#include "feed/list/FeedGroupListWidget.h"
#include "main/HeadWidget.h"
#include "main/HeadWidgetForm.h"
#include "main/MainHeaderLink.h"
#include "notify/FeedInformList.h"
#include "notify/FeedInformListItem.h"
#include "notify/FeedInformListItemDelegate.h"
#include "notify/NotifyWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QPointer>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace login_test;

namespace {

// The team under test. init() switches to it, and the events that should have an effect carry it;
// the same event with kOtherTeam must do nothing.
const qint64 kTeam = 1;
const qint64 kOtherTeam = 2;
const qint64 kMe = 1001;
// What the seed holds for this user in team 1. It is below a page of 20, so one fetch brings them
// all and a reload asks for the first page again.
const int kTeamOneNotices = 16;
const qint64 kDesktopGroup = 700; // team 1, with posts

// Writes the calls of three kinds into one list, so their order across the kinds can be checked
// too: feed 5 with reply 7 becomes "post 5/7". It is installed by address, so the program's link
// must be back before the object goes.
class ClickRecorder : public HeaderLink
{
public:
    QStringList calls;
    void ShowFeedPage(qint64 feed, qint64 reply, bool) override
    {
        calls << QStringLiteral("post %1/%2").arg(feed).arg(reply);
    }
    void ShowGroupFeed(qint64 team, qint64 group) override
    {
        calls << QStringLiteral("group %1/%2").arg(team).arg(group);
    }
    void ShowProfile(QWidget*, qint64 team, qint64 user, qint64) override
    {
        calls << QStringLiteral("profile %1/%2").arg(team).arg(user);
    }
};

// The cast is unchecked: the row has to be within the list, whose items are FeedInformListItem
// throughout.
FeedInformListItem* rowAt(FeedInformList* list, int row)
{
    return static_cast<FeedInformListItem*>(list->item(row));
}

} // namespace

// Events are handed straight to the panel's OnEventNotify, without the service, so the store does
// not know of them. The cases then count the requests that each one sets off.
class TestFeedNotifyList : public QObject
{
    Q_OBJECT
    Fixture f_;
    NotifyWidget* panel() { return MainWindow::instance()->GetNotifyWidget(); }
    FeedInformList* list() { return panel()->List(); }
    DemoFeedStore& store() { return f_.demo->findChild<DemoFeedRoutes*>()->store(); }

    QList<TestRequest> fetches()
    {
        return f_.service->requests("GET", "/v3/inform/feeds/0/{size}/{direction}/{start}");
    }
    QList<TestRequest> deletes() { return f_.service->requests("DELETE", "/v3/inform/feeds/0/{noti}"); }

    // Clears the requests at the end, so fetches() and deletes() afterwards hold only what the
    // case itself caused.
    void showLoaded()
    {
        panel()->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel()));
        QVERIFY(f_.settle());
        QCOMPARE(list()->count(), kTeamOneNotices);
        f_.service->clearRequests();
    }

    // The inform value is 0 unless given, which is enough for a new post but not for a like.
    static get_events_Ret::Event_Feed feedEvent(int type, qint64 team, int inform = 0)
    {
        get_events_Ret::Event_Feed e;
        e.EventType = type;
        e.team = team;
        e.feed = 9002;
        e.inform = inform;
        return e;
    }

    // A click on the notice's row, on its photo or beside it.
    void clickRow(FeedInformListItem* item, bool onPhoto)
    {
        // Scrolled into view first, since the rectangles below are in viewport coordinates.
        list()->scrollToItem(item);
        const QModelIndex index = list()->IndexOfItem(item);
        auto* delegate = qobject_cast<FeedInformListItemDelegate*>(list()->itemDelegate());
        const QRect row = list()->visualRect(index);
        // The photo is painted by the delegate and is no widget of its own, so its place has to be
        // asked from the delegate.
        const QPoint at = onPhoto ? delegate->AvatarRect(index).center()
                                  : QPoint(row.center().x() - 40, row.center().y());
        // mouseClick sends events to the viewport without regard to the real pointer, so the
        // pointer is moved too, for code that asks QCursor for its position.
        QCursor::setPos(list()->viewport()->mapToGlobal(at));
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    // A click on the group's row of the header's group-feed list.
    void clickGroup(qint64 group)
    {
        const HeadWidgetForm& form = HeadWidget::instance()->Form();
        // Pressed only while the list is hidden; it may still be open from an earlier click.
        if (!form.groupListWidget_->isVisible())
            QTest::mouseClick(form.groupListBtn_, Qt::LeftButton);
        QTRY_VERIFY(form.groupListWidget_->isVisible());
        FeedGroupListWidget* groups = form.groupListWidget_->List();
        QListWidgetItem* row = nullptr;
        for (int i = 0; i < groups->count() && !row; ++i) {
            // The list also has rows of other kinds and hidden ones. The cast gives null for an
            // item of another class, and the kind is checked before the group id is compared.
            auto* item = dynamic_cast<FeedGroupListItem*>(groups->item(i));
            if (item && !item->isHidden() && FeedGroupListItem::IsGroupKind(item->kind)
                && item->record.feedgroup == group)
                row = item;
        }
        QVERIFY(row);
        groups->scrollToItem(row);
        // After scrolling, the row may have no geometry until the view has laid itself out; a
        // click on an empty rectangle would miss.
        QTRY_VERIFY(!groups->visualItemRect(row).isEmpty());
        QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                          groups->visualItemRect(row).topLeft() + QPoint(20, 10));
    }

    QList<TestRequest> newsAsked() { return f_.service->requests("GET", "/v3/news/{mask}"); }

    // Status 2 is read and any other value counts as unread, 0 and 1 alike. Returns -1 when there
    // is no such row, which the caller has to check.
    int firstRowOfStatus(bool read)
    {
        for (int row = 0; row < list()->count(); ++row) {
            if ((rowAt(list(), row)->status == 2) == read)
                return row;
        }
        return -1;
    }

private slots:
    // Runs once, before any session. The two configuration objects belong to the test object and
    // are deleted with it.
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        ResponseEventThread::SetPauses(50, 50);
    }

    void init()
    {
        f_.startSignedOut();
        f_.signInToDemoSession();
        // The panel belongs to the main window, so it is there after the sign-in even though it
        // has not been shown.
        QVERIFY(panel());
        // The account's settings keep the team of the test before.
        MainWindow::instance()->SwitchTeam(kTeam);
        MsgBox::ClearShownBoxes();
        QVERIFY(f_.settle());
        // The sign-in and the team switch have sent requests of their own; they are dropped once
        // all has settled.
        f_.service->clearRequests();
    }

    void cleanup()
    {
        f_.stop();
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 5000);
    }

    // ---- fetching and events

    void nothingBeforeTheFirstShow()
    {
        QVERIFY(!panel()->isVisible());
        // 1 stands for a first page that is due but not fetched. It stays so until the panel is
        // shown, and the fetch sets it back to 0.
        QCOMPARE(panel()->PendingFetch(), 1);
        QVERIFY(fetches().isEmpty());
        showLoaded();
        QCOMPARE(panel()->PendingFetch(), 0);
        QVERIFY(!list()->EmptyState());
    }

    void hiddenListPutsItsFetchOff()
    {
        showLoaded();
        panel()->hide();
        // The list already has rows, so the event leaves 2 as the pending value and not the 1 of a
        // list still to be loaded.
        const get_events_Ret::Event_Feed post = feedEvent(EventType::FeedCreated, kTeam);
        panel()->OnEventNotify(&post);
        QVERIFY(f_.settle());
        QCOMPARE(panel()->PendingFetch(), 2);
        QVERIFY(fetches().isEmpty());
        // Shown, it fetches once; with fewer than 20 rows the first page.
        panel()->show();
        QVERIFY(f_.settle());
        QCOMPARE(fetches().size(), 1);
        QCOMPARE(fetches().first().params.value("direction"), QString("0"));
        QCOMPARE(panel()->PendingFetch(), 0);
    }

    // A new post, a removed one and a changed reply fetch even with inform at 0. A like needs
    // inform set, a bookmark does not fetch even with it, and an event of the other team has no
    // effect whatever its kind.
    void eventsByKindInformAndTeam_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("inform");
        QTest::addColumn<qint64>("team");
        QTest::addColumn<int>("fetches");
        QTest::newRow("new post") << EventType::FeedCreated << 0 << kTeam << 1;
        QTest::newRow("new post, other team") << EventType::FeedCreated << 0 << kOtherTeam << 0;
        QTest::newRow("like, inform 0") << EventType::FeedLike << 0 << kTeam << 0;
        QTest::newRow("like, inform 1") << EventType::FeedLike << 1 << kTeam << 1;
        QTest::newRow("reply, inform 1, other team") << EventType::FeedReply << 1 << kOtherTeam << 0;
        QTest::newRow("post removed") << EventType::FeedRemoveFeed << 0 << kTeam << 1;
        QTest::newRow("changed reply") << EventType::FeedChangeReply << 0 << kTeam << 1;
        QTest::newRow("bookmark") << EventType::FeedBookmark << 1 << kTeam << 0;
    }

    void eventsByKindInformAndTeam()
    {
        QFETCH(int, type);
        QFETCH(int, inform);
        QFETCH(qint64, team);
        QFETCH(int, fetches);
        showLoaded();
        const get_events_Ret::Event_Feed e = feedEvent(type, team, inform);
        panel()->OnEventNotify(&e);
        QVERIFY(f_.settle());
        // this-> is needed because the fetched column of the same name hides the method.
        QCOMPARE(this->fetches().size(), fetches);
    }

    void groupEventsReachIt()
    {
        showLoaded();
        // Both kinds of joining arrive before the event loop runs again, and together they may
        // cost only one fetch.
        get_events_Ret::Event_FeedGroup join;
        join.EventType = EventType::FeedGroupJoin;
        join.team = kTeam;
        panel()->OnEventNotify(&join);
        join.EventType = EventType::FeedGroupPublicJoin;
        panel()->OnEventNotify(&join);
        QVERIFY(f_.settle());
        QCOMPARE(fetches().size(), 1);
    }

    // A group page's first posts make the notices reload: the list, which
    // the click on the group hid, fetches them at its next show, and the
    // team's counts are asked for meanwhile.
    void groupPageReadReloads()
    {
        // Every open counts as a second after the one before.
        qint64 now = 0;
        // The clock moves on by 10000 at each reading. The lambda refers to the local now, so it
        // has to be removed before now is gone; the guard is declared after it, runs first, and
        // also runs when a check fails.
        HeadWidget::SetPaneClock([&now] { return now += 10000; });
        const auto restore = qScopeGuard([] { HeadWidget::SetPaneClock(nullptr); });
        showLoaded();
        clickGroup(kDesktopGroup);
        QTRY_VERIFY_WITH_TIMEOUT(HeadWidget::instance()->GetGroupFeedWidget(), 15000);
        QCOMPARE(HeadWidget::instance()->GetGroupFeedWidget()->GroupId(), kDesktopGroup);
        QVERIFY(f_.settle());
        QVERIFY(!panel()->isVisible());
        QVERIFY(fetches().isEmpty());
        // 1 again, as for a list never loaded: the whole first page is due, which the direction 0
        // below confirms.
        QCOMPARE(panel()->PendingFetch(), 1);
        QCOMPARE(newsAsked().size(), 1);
        QCOMPARE(newsAsked().first().query.queryItemValue(QStringLiteral("team")), QString::number(kTeam));
        panel()->show();
        QVERIFY(f_.settle());
        QCOMPARE(fetches().size(), 1);
        QCOMPARE(fetches().first().params.value("direction"), QString("0"));
    }

    // ---- another client's changes

    void removedElsewhere_data()
    {
        QTest::addColumn<QString>("which"); // "read", "unread", "read ones", "all"
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("fetches");
        // 15 rows remain either way. Only the unread row costs a fetch.
        QTest::newRow("a read row") << "read" << kTeamOneNotices - 1 << 0;
        QTest::newRow("an unread row") << "unread" << kTeamOneNotices - 1 << 1;
    }

    void removedElsewhere()
    {
        QFETCH(QString, which);
        QFETCH(int, left);
        QFETCH(int, fetches);
        showLoaded();
        const int row = firstRowOfStatus(which == "read");
        QVERIFY(row >= 0);
        get_events_Ret::Event_Inform e;
        e.EventType = EventType::InformRemoveFeed;
        e.team = kTeam;
        // Copied out of the row now, because the event deletes the row and e.noti is still needed
        // for the lookup.
        e.noti = rowAt(list(), row)->noti;
        panel()->OnEventNotify(&e);
        // Counted before settle(): the row goes at once, and the store, which still holds the
        // notice, could bring it back with a reload.
        QCOMPARE(list()->count(), left);
        QVERIFY(!list()->FindItem(e.noti));
        QVERIFY(f_.settle());
        QCOMPARE(this->fetches().size(), fetches);
    }

    // Another client's removal of the read ones takes only those: status 1
    // is an unread notification, which the service kept.
    void readOnesRemovedElsewhere()
    {
        showLoaded();
        // Sets both unread values by hand in the first two rows. A removal that took everything
        // but status 0 would lose row 0 here.
        rowAt(list(), 0)->status = 1;
        rowAt(list(), 1)->status = 0;
        int unread = 0;
        for (int row = 0; row < list()->count(); ++row)
            unread += rowAt(list(), row)->status != 2;
        // 0 names no single notice and 1 asks for the read ones. This acts on the list alone and
        // needs no answer from the service, so no fetch may follow.
        panel()->RemoveEntries(0, 1);
        QCOMPARE(list()->count(), unread);
        QCOMPARE(rowAt(list(), 0)->status, 1);
        QCOMPARE(rowAt(list(), 1)->status, 0);
        QVERIFY(f_.settle());
        QVERIFY(fetches().isEmpty());
    }

    void userDeletesTheReadOnes()
    {
        showLoaded();
        // Counted before the delete, as the rows are replaced by the reload after it.
        const int read = [this] {
            int n = 0;
            for (int row = 0; row < list()->count(); ++row)
                n += rowAt(list(), row)->status == 2;
            return n;
        }();
        // With no read row the delete would change nothing and the checks below would pass for no
        // reason.
        QVERIFY(read > 0);
        // Queued before the call, because the question is asked within it.
        MsgBox::AnswerNext(QMessageBox::Yes);
        panel()->DeleteReadEntries();
        QVERIFY(f_.settle());
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 NotifyWidget::tr("Do you want to delete the read item in feed list?"));
        QCOMPARE(deletes().size(), 1);
        QCOMPARE(deletes().first().query.queryItemValue("read"), QString("1"));
        // The reload after it shows what the service kept.
        QCOMPARE(list()->count(), kTeamOneNotices - read);
        for (int row = 0; row < list()->count(); ++row)
            QVERIFY(rowAt(list(), row)->status != 2);
    }

    void deleteAllAsksFirst()
    {
        showLoaded();
        // The first round answers no and must leave both the service and the list as they were;
        // only the second sends a request.
        MsgBox::AnswerNext(QMessageBox::No);
        panel()->DeleteAllEntries();
        QVERIFY(f_.settle());
        QVERIFY(deletes().isEmpty());
        QCOMPARE(list()->count(), kTeamOneNotices);
        MsgBox::AnswerNext(QMessageBox::Yes);
        panel()->DeleteAllEntries();
        QVERIFY(f_.settle());
        QCOMPARE(deletes().size(), 1);
        QCOMPARE(list()->count(), 0);
        QVERIFY(list()->EmptyState());
        QVERIFY(store().notices(kMe).size() <= 2); // team 2's stay
    }

    void readElsewhereReloads()
    {
        showLoaded();
        get_events_Ret::Event_Inform e;
        // The event goes out for both teams, and the single fetch counted below belongs to the
        // current one.
        e.EventType = EventType::InformReadFeed;
        e.team = kTeam;
        e.feed = 9002;
        panel()->OnEventNotify(&e);
        e.team = kOtherTeam;
        panel()->OnEventNotify(&e);
        QVERIFY(f_.settle());
        QCOMPARE(fetches().size(), 1);
    }

    void postReadMarksItsRows()
    {
        showLoaded();
        int unreadOfPost = 0;
        for (int row = 0; row < list()->count(); ++row)
            unreadOfPost += rowAt(list(), row)->feed == 8930 && rowAt(list(), row)->status != 2;
        // At least one unread row of this post is needed, or the loop at the end would show
        // nothing.
        QVERIFY(unreadOfPost > 0);
        // The marks are set within the call, so they are checked without settle().
        panel()->OnFeedRead(kTeam, 8930);
        for (int row = 0; row < list()->count(); ++row) {
            if (rowAt(list(), row)->feed == 8930)
                QCOMPARE(rowAt(list(), row)->status, 2);
        }
    }

    // ---- clicks

    void clickOpensWhatTheRowIsAbout()
    {
        showLoaded();
        ClickRecorder recorder;
        HeaderLink::Install(&recorder, {});
        const auto click = [this](FeedInformListItem* item, bool onPhoto) { clickRow(item, onPhoto); };
        FeedInformListItem* rename = nullptr;
        FeedInformListItem* reply = nullptr;
        for (int row = 0; row < list()->count(); ++row) {
            // The item is both a list item and a noti_info, and both bring a member called type;
            // the cast picks the record's field.
            if (static_cast<noti_info*>(rowAt(list(), row))->type == 10)
                rename = rowAt(list(), row);
            if (static_cast<noti_info*>(rowAt(list(), row))->type == 1 && !reply)
                reply = rowAt(list(), row);
        }
        QVERIFY(rename && reply);
        // Made unread so that the photo click can be seen to leave it so, and the later click on
        // the row to change it.
        reply->status = 0;
        click(reply, true);
        // The photo opens the profile and marks nothing.
        QCOMPARE(reply->status, 0);
        click(rename, false);
        click(reply, false);
        // The program's link comes back before the comparison, since a failed one would return
        // while the local recorder is still installed.
        MainHeaderLink::InstallForProgram();
        QCOMPARE(
            recorder.calls,
            (QStringList { QStringLiteral("profile 1/%1").arg(reply->user), QStringLiteral("group 1/700"),
                           QStringLiteral("post %1/%2").arg(reply->feed).arg(reply->reply) }));
        // Clicks on the row itself mark it read at once; no reply is waited for here.
        QCOMPARE(rename->status, 2);
        QCOMPARE(reply->status, 2);
    }

    // ---- the team and the session

    // A team switch empties the list; the first team's page still on its
    // way is not shown for the second.
    void teamSwitchWithAReplyInFlight()
    {
        showLoaded();
        // Sends a request for team 1, and the switch follows before its reply can be handled. Team
        // 1 would bring 16 rows, so a count of 2 with team 2 in each shows that the late page was
        // dropped.
        panel()->ReloadList();
        MainWindow::instance()->SwitchTeam(kOtherTeam);
        QVERIFY(f_.settle());
        QCOMPARE(list()->count(), 2);
        for (int row = 0; row < list()->count(); ++row)
            QCOMPARE(rowAt(list(), row)->team, kOtherTeam);
        // The second team's page was asked; the first's, sent before it on
        // another connection, may reach the service after it.
        QStringList teams;
        for (const TestRequest& r : fetches())
            teams << r.query.queryItemValue("team");
        QVERIFY2(teams.contains(QStringLiteral("2")), qPrintable(teams.join(QLatin1Char(','))));
    }

    void logoutWhileTheQuestionIsOpen()
    {
        showLoaded();
        QPointer<NotifyWidget> shown = panel();
        // DeleteAllEntries blocks in the question's own event loop, which runs this timer. The
        // panel is thus closed while its method is still on the stack, and that method must not
        // touch the panel or send the delete afterwards. The lambda keeps its own QPointer, in
        // case the panel has gone before.
        QTimer::singleShot(0, [shown] {
            // What logout does to the panel, from inside the question's loop.
            if (shown)
                shown->ForceClose();
        });
        panel()->DeleteAllEntries();
        // Delivers the posted delete, so that the next check sees whether the panel is really
        // gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
        QVERIFY(f_.settle());
        QVERIFY(deletes().isEmpty());
    }

    // The header's button opens it, but not over the lock screen.
    void opensOnlyUnlocked()
    {
        // The same call is made twice, once locked and once unlocked, so the lock alone accounts
        // for the difference.
        MainWindow::instance()->OnStartAppLock();
        HeadWidget::instance()->OnNotifyAction();
        QVERIFY(!panel()->isVisible());
        MainWindow::instance()->EndAppLock();
        HeadWidget::instance()->OnNotifyAction();
        QVERIFY(panel()->isVisible());
    }

    void closeButtonOnlyHides()
    {
        showLoaded();
        QPointer<NotifyWidget> shown = panel();
        shown->close();
        // Delivers any pending delete: the panel has to survive it, as closing only hides it. The
        // same step after the sign-out has to remove it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(shown);
        QVERIFY(!shown->isVisible());
        Fixture::signOut();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shown);
    }
};

// The generated .moc file has to stay included after this, because the class with Q_OBJECT is
// declared in this .cpp file and not in a header.
ZENTRO_TEST_MAIN(TestFeedNotifyList)
#include "tst_feednotifylist.moc"
