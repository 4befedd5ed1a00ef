// Takes the pictures of the feed lists for docs/screenshots: the demo
// account signed in against the demo service in-process, grabbed
// offscreen. The news feed, the summary tip of a "#" post number, the
// bookmark pane, the group-feed list's two tabs, a group's pane, the
// favourites' ordering window, the guide of the team without posts and the feed
// notification list filled from the service.
//   feed_screenshots OUTPUT_FOLDER

#include "../login/ScreenshotHelpers.h"
#include "api/records/feed_response_records.h"
#include "feed/FeedGroupOrderingDlg.h"
#include "feed/FeedGroupOrderingList.h"
#include "feed/FeedGroupOrderingListItem.h"
#include "feed/GroupFeedWidget.h"
#include "feed/GroupListWidget.h"
#include "feed/RecentFeedWidget.h"
#include "feed/list/FeedListItemDelegate.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "main/HeadWidget.h"
#include "main/SwitchTeamDlg.h"
#include "notify/FeedInformList.h"
#include "notify/FeedInformListItem.h"
#include "org/TeamPool.h"
#include "people/ProfileTeamListWidget.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QToolTip>
#include <QTranslator>

using namespace screenshots;

namespace {

// The run takes its pictures in this team and switches back to it at the end.
constexpr qint64 kFirstTeam = 1;
constexpr qint64 kStudio = 3; // the demo account's team without posts

// The first post with a "#" post number, scrolled to the top; the number's
// place in the viewport's coordinates.
QPoint firstFeedTag(FeedListView* view)
{
    FeedListModel* model = view->Model();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        // The scroll comes before the rectangles are asked for, because viewport coordinates
        // change with the scroll position. The short wait lets the view settle at the new
        // position.
        view->scrollTo(index, QAbstractItemView::PositionAtTop);
        QTest::qWait(20);
        const QRect card = view->Delegate()->ItemRect(index);
        for (const TagRange& tag : view->Delegate()->TagRegions(card, index)) {
            // A number broken over two lines can have more than one rectangle. The centre of the
            // first lies on the text, whereas the centre of them all together might not.
            if (tag.kind == TagRange::FeedTag && !tag.rects.isEmpty())
                return tag.rects.first().center();
        }
    }
    // A negative x means that no number was found. The callers test for that, since a point inside
    // the viewport has no negative coordinate.
    return QPoint(-1, -1);
}

// Qt shows its tool tips in a private class that cannot be named in a cast, so the window is found
// by its class name.
QWidget* shownToolTip()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->inherits("QTipLabel") && w->isVisible())
            return w;
    }
    return nullptr;
}

// Filled by onInformFeeds(), which is a plain function without captures and so has to leave its
// result at file level.
QVector<noti_info> notis;
bool notisArrived = false;

void onInformFeeds(void*, get_inform_feeds_Ret* record)
{
    if (record && record->result == 0)
        notis = record->notis;
    else
        std::fprintf(stderr, "the notifications did not come: result %d\n", record ? record->result : -1);
    // Set on failure as well, so that the wait in main() ends as soon as an answer is there and
    // does not run into its time limit. A failed answer leaves the list empty.
    notisArrived = true;
}

// Changes the team the way a user does: opens the panel, selects the row and presses Return. The
// result is judged by the team that is current afterwards, so a team missing from the list gives
// false unless it was current already.
bool switchTeam(HeadWidget* head, qint64 team)
{
    head->ShowTeamSwitch();
    SwitchTeamDlg* panel = head->GetSwitchTeamDlg();
    // The panel can be open before its rows are there, so at least one row is waited for. Without
    // a panel the condition ends at once.
    if (!panel || !waitFor([&] { return panel->teamList()->count() > 0; }))
        return false;
    ProfileTeamListWidget* list = panel->teamList();
    for (int i = 0; i < list->count(); ++i) {
        if (qint64(ProfileTeamListWidget::TeamIdOf(list->item(i))) == team) {
            list->setCurrentRow(i);
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Return);
        }
    }
    panel->close();
    // There is no wait before this comparison: the switch is expected to have happened by the time
    // the key press and the closing are done.
    return MainWindow::CurrentTeamId() == team;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(zentro);
    QTranslator english;
    installEnglish(&english);
    QDir out;
    if (!outputFolder(argc, argv, "feed_screenshots OUTPUT_FOLDER", &out))
        return 2;
    DemoSetup setup;
    if (!setup.start())
        return 1;
    MainWindow* window = MainWindow::instance();
    HeadWidget* head = HeadWidget::instance();
    int failures = 0;
    RecentFeedWidget* news = head->Form().recentFeedWidget_;
    failures += !signInDemo();
    // The first team, whichever team the last run left current.
    if (MainWindow::CurrentTeamId() != kFirstTeam)
        failures += !switchTeam(head, kFirstTeam);
    failures += !waitFor([&] { return news->Feeds().size() >= 10; });
    window->resize(1200, 800);
    // The pictures and thumbnails of the first screen.
    QTest::qWait(1500);
    // value(0) gives an empty record when the list is empty, so a wait that failed above does not
    // lead to an access out of range here.
    const feed_info first = news->Feeds().value(0);
    const QString photo = PixPool::ResizedImageUrl(
        TeamPool::instance()->GetUser(quint64(first.team), quint64(first.user), 0, nullptr).profile_image,
        80);
    // The pool is asked with the address of the picture at size 80, not with the plain profile
    // address. A picture that does not come is reported but not counted as a failure.
    if (!waitFor([&] { return PixPool::Instance()->Contains(photo); }, 8000))
        std::fprintf(stderr, "the first author's picture did not arrive: %s\n", qPrintable(photo));
    failures += !save(window, out.filePath("feed-news.png"));

    // The post numbers are on older pages.
    FeedListView* view = news->List();
    QPoint tag = firstFeedTag(view);
    // Loads at most four older pages and stops as soon as a number turns up. The wait's result is
    // not counted: if nothing more arrives, the same rows are simply searched again.
    for (int page = 0; page < 4 && tag.x() < 0; ++page) {
        const int listed = news->Feeds().size();
        news->RequestOlderFeeds();
        waitFor([&] { return news->Feeds().size() > listed; });
        tag = firstFeedTag(view);
    }
    if (tag.x() < 0) {
        std::fprintf(stderr, "no post number on the first screen\n");
        ++failures;
    } else {
        QTest::mouseMove(view->viewport(), tag);
        // Two positions one pixel apart, such as (40, 12) and (41, 12): at least one of them
        // differs from where the pointer was before, so the view sees a real movement.
        QTest::mouseMove(view->viewport(), tag + QPoint(1, 0));
        // A visible tip alone is not enough. The view must also name the post whose summary it
        // shows.
        failures += !waitFor([&] { return shownToolTip() != nullptr && view->SummaryFeed() != 0; });
        // The tip is a window of its own and would be missing from a grab of the main window, so
        // the two are saved together.
        if (QWidget* tip = shownToolTip())
            failures += !saveTogether({ window, tip }, out.filePath("feed-tag-tip.png"));
        // Otherwise the tip could still be on screen during the steps that follow.
        QToolTip::hideText();
    }

    QTest::mouseClick(head->Form().bookMarkButton_, Qt::LeftButton);
    QTest::qWait(1000);
    failures += !save(window, out.filePath("pane-bookmarks.png"));

    // The group-feed list's two tabs.
    {
        head->Form().groupListBtn_->click();
        GroupListWidget* groups = head->Form().groupListWidget_;
        // The tab is pressed only once the favourites are there, or the picture could show an
        // empty list.
        failures += !waitFor([&] { return groups->FavoritesLoaded(); });
        QTest::mouseClick(groups->FavoritesButton(), Qt::LeftButton);
        QTest::qWait(800);
        failures += !save(window, out.filePath("group-list-favorites.png"));
        QTest::mouseClick(groups->AllButton(), Qt::LeftButton);
        QTest::qWait(800);
        failures += !save(window, out.filePath("group-list-all.png"));
    }

    // A group's pane with its card and posts, and the favourites' ordering window with a folder open.
    {
        QVector<feedgroups_info> listed;
        head->CollectFeedGroups(listed);
        feedgroups_info group;
        for (const feedgroups_info& g : qAsConst(listed)) {
            // Takes the first entry that has a group number and belongs to the current team.
            if (g.feedgroup != 0 && g.team == MainWindow::CurrentTeamId()) {
                group = g;
                break;
            }
        }
        // Past the header's one-second guard against a double click.
        QTest::qWait(1100);
        head->ShowGroupFeed(group.team, group.feedgroup);
        GroupFeedWidget* pane = nullptr;
        failures += !waitFor([&] {
            pane = head->GetGroupFeedWidget();
            // The posts and the group's record are checked separately, since the picture needs
            // both the list and the name on the card.
            return pane && !pane->Feeds().isEmpty() && !pane->GroupRecord().groupname.isEmpty();
        });
        QTest::qWait(1500);
        failures += !save(window, out.filePath("group-pane.png"));
        head->ShowFeedGroupOrdering(nullptr);
        FeedGroupOrderingDlg* ordering = head->GetFeedGroupOrderingDlg();
        if (!ordering) {
            std::fprintf(stderr, "the ordering window did not open\n");
            ++failures;
        } else {
            FeedGroupOrderingList* rows = ordering->List();
            for (int i = 0; i < rows->count(); ++i) {
                if (rows->Row(i)->IsFolder()) {
                    // Setting the field does not fold out the rows by itself. ApplyCollapse()
                    // below has to run after it. Only the first folder is opened, and a list
                    // without folders is shown as it is.
                    rows->Row(i)->expanded = true;
                    break;
                }
            }
            rows->ApplyCollapse();
            failures += !QTest::qWaitForWindowExposed(ordering);
            QTest::qWait(800);
            failures += !save(ordering, out.filePath("group-ordering.png"));
            ordering->close();
        }
        head->CloseGroupFeedWidget();
    }

    // The notification list as its panel will hold it.
    {
        // Lives to the end of this block, so it outlasts the wait for the answer.
        Zentroapi api(nullptr);
        get_inform_feeds_Arg arg;
        arg.pageSize = 20;
        arg.direction = 0;
        arg.team = MainWindow::CurrentTeamId();
        // If the request could not be started, the wait is skipped. That case and an answer that
        // does not come in time end in the same message.
        if (!api.get_inform_feeds(arg, &notis, &onInformFeeds) || !waitFor([] { return notisArrived; })) {
            std::fprintf(stderr, "no answer to the notification request\n");
            ++failures;
        }
        FeedInformList list;
        list.setMouseTracking(true);
        list.resize(380, 640);
        // Inserting at the current count appends, which keeps the order the service sent.
        for (const noti_info& n : qAsConst(notis))
            list.InsertItem(list.count(), new FeedInformListItem(n));
        list.SetEmptyState(notis.isEmpty());
        list.show();
        failures += !QTest::qWaitForWindowExposed(&list);
        // An empty list counts as a failure and is not saved, so an existing picture is not
        // replaced by an empty one.
        failures += notis.isEmpty() || !save(&list, out.filePath("feed-notifications.png"));
    }

    QTest::mouseClick(head->Form().newsFeedButton_, Qt::LeftButton);
    failures += !switchTeam(head, kStudio);
    // One row with no posts behind it is the guide: the model holds a row although the list of
    // posts is empty. Waiting for both keeps the previous team's posts out of the picture.
    failures += !waitFor([&] { return news->Model()->rowCount() == 1 && news->Feeds().isEmpty(); });
    QTest::qWait(800);
    failures += !save(window, out.filePath("feed-guide.png"));

    // The next session starts in the first team again.
    failures += !switchTeam(head, kFirstTeam);
    window->StartLogOut(MainWindow::LogoutUser);
    // The log-out is given time to finish while the window and the demo service still exist.
    waitFor([&] { return window->PendingLogoutReason() == 0; });
    // Deleted while the application and the setup are still alive, as both go away when main()
    // returns. Deleting null does nothing, so a window that is already gone does no harm.
    delete MainWindow::existingInstance();
    return failures ? 1 : 0;
}
