// The group-feed list's rows: built from the three replies, shown by view,
// folder and search, clicked, and painted.

#include "../main/HeaderTestKit.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "feed/GroupListWidget.h"
#include "feed/list/FeedGroupListItem.h"
#include "feed/list/FeedGroupListItemDelegate.h"
#include "feed/list/FeedGroupListWidget.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"
#include "widgets/SearchEdit.h"

#include <QBuffer>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 7;
constexpr qint64 kOtherTeam = 8;
// Never added to TeamPool, so its groups and favourites have no team that the list could show them
// under.
constexpr qint64 kUnknownTeam = 99;

// What the list asks of the header, one line a call.
class RecordingHeader : public HeaderLink
{
public:
    void ShowGroupFeed(qint64 team, qint64 group) override
    {
        calls << QStringLiteral("open %1/%2").arg(team).arg(group);
    }
    // A null record is written as 0, so that a call without a group still leaves a line to
    // compare.
    void ToggleFeedGroupStar(const feedgroups_info* record) override
    {
        calls << QStringLiteral("star %1").arg(record ? record->feedgroup : 0);
    }
    // Clicking the edit mark of the favourites heading is expected to arrive here and be noted as
    // "ordering 0".
    void ShowFeedGroupOrdering(const feedgroups_info* record) override
    {
        calls << QStringLiteral("ordering %1").arg(record ? record->feedgroup : 0);
    }
    QStringList calls;
};

// An omitted folder stays an empty tag, which for a favourite means that it lies in no folder.
feedgroups_info group(qint64 team, qint64 id, const QString& name, const QString& folder = QString())
{
    feedgroups_info g;
    g.team = team;
    g.feedgroup = id;
    g.groupname = name;
    g.tag = folder;
    return g;
}

// The shown rows, each as "kind name" (a folder by its folder name).
QStringList shownRows(const FeedGroupListWidget& list)
{
    // Indexed by the row's kind, so the names must follow the order of the kinds in
    // FeedGroupListItem. A new kind needs an entry here, or the lookup runs past the end.
    static const char* kinds[]
        = { "team", "group", "favorites", "folder", "favorite", "fixed", "fixedgroup" };
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) {
        const FeedGroupListItem* row = list.Row(i);
        // The view, closed folders and the search hide rows without removing them, so count()
        // alone does not tell what the user sees.
        if (row->isHidden())
            continue;
        const QString name
            = row->kind == FeedGroupListItem::FolderRow ? row->record.tag : row->record.groupname;
        // Trimming drops the space that a row without a name would leave at the end.
        rows << QStringLiteral("%1 %2").arg(QLatin1String(kinds[row->kind]), name).trimmed();
    }
    return rows;
}

// Finds a row by kind and name, hidden ones included, unlike shownRows; -1 therefore means that
// the row does not exist at all. skip passes over earlier matches: folder "A" with skip 1 is the
// second folder of that name. The counter goes down on a full match alone, since it is tested
// last.
int rowOf(const FeedGroupListWidget& list, int kind, const QString& name, int skip = 0)
{
    for (int i = 0; i < list.count(); ++i) {
        const FeedGroupListItem* row = list.Row(i);
        const QString n = row->kind == FeedGroupListItem::FolderRow ? row->record.tag : row->record.groupname;
        if (row->kind == kind && n == name && skip-- == 0)
            return i;
    }
    return -1;
}

// The team's groups, unsorted, and one of another team.
QVector<feedgroups_info> teamGroups()
{
    // Neither sorted by name nor by id, so a list that keeps the order of the reply does not pass
    // for a sorted one.
    return { group(kTeam, 3, "Sales"),  group(kOtherTeam, 9, "Elsewhere"),
             group(kTeam, 1, "Design"), group(kTeam, 2, "Archive"),
             group(kTeam, 4, "g1"),     group(kTeam, 5, "g2"),
             group(kTeam, 6, "g3") };
}

// Folder A holding g1 and g2, an empty folder B, folder A again with g3, a
// favourite of a team the session lacks, and Design in no folder.
QVector<feedgroups_info> starTags()
{
    // An entry with group 0 and just a tag is a folder without content. A folder is a run of
    // neighbouring entries with the same tag, which is why A appears twice.
    return { group(kTeam, 4, "g1", "A"), group(kTeam, 5, "g2", "A"),           group(0, 0, QString(), "B"),
             group(kTeam, 6, "g3", "A"), group(kUnknownTeam, 70, "Gone", "A"), group(kTeam, 1, "Design") };
}

} // namespace

// UserConfig, TeamPool and the session values are shared by all tests here, and the closed folders
// are kept in UserConfig. init() resets those and the recorded calls; a test that depends on the
// stored tab sets it itself.
class TestGroupList : public QObject
{
    Q_OBJECT

    RecordingHeader header_;

    // A shown list with the team's groups and favourites, in the view.
    std::unique_ptr<FeedGroupListWidget> makeList(int view = FeedGroupListWidget::AllView)
    {
        auto list = std::make_unique<FeedGroupListWidget>();
        list->resize(300, 500);
        // The two zeros mean that no group is asked to be opened, so building the list leaves no
        // call in the header.
        list->SetFeedGroups(teamGroups(), 0, 0);
        list->SetStarTags(starTags());
        list->SetMode(view);
        list->show();
        // Clicks and grabbed pictures need real row geometry, so a window that is not exposed is
        // reported as null for the caller to check.
        if (!QTest::qWaitForWindowExposed(list.get()))
            return nullptr;
        return list;
    }

    // Item rectangles are in the coordinates of the viewport, and the viewport is the widget that
    // receives the mouse, so the click is sent there and not to the list itself.
    void click(FeedGroupListWidget* list, const QPoint& at)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }

    QRect rectOf(FeedGroupListWidget* list, int row) { return list->visualItemRect(list->item(row)); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // Has to exist before init() first runs, as that already writes to the instance.
        UserConfig::Create(QStringLiteral("grouplist@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        // Of the two teams added below, the list shows the groups of this one; "Elsewhere" belongs
        // to team 8 and must stay out.
        SessionState::MainWindowValues().currentTeam = kTeam;
        team_info a;
        a.index = kTeam;
        a.name = QStringLiteral("Team A");
        TeamPool::instance()->AddTeam(a);
        team_info b;
        b.index = kOtherTeam;
        b.name = QStringLiteral("Team B");
        TeamPool::instance()->AddTeam(b);
    }

    void init()
    {
        header_.calls.clear();
        // A folder left closed by one test would otherwise hide favourites in the next.
        UserConfig::instance()->SetFovoritesCollapsedTags(QString());
    }

    void allViewListsTheTeamsGroupsByName()
    {
        FeedGroupListWidget list;
        list.SetFeedGroups(teamGroups(), 0, 0);
        // Upper case sorts before lower case, so Sales comes ahead of g1; an order that ignores
        // case would put it last.
        QCOMPARE(shownRows(list),
                 QStringList({ "team Team A", "group Archive", "group Design", "group Sales", "group g1",
                               "group g2", "group g3" }));
        QVERIFY(list.HasFeedGroupRows());
        // The favourites come with a separate reply, through SetStarTags, which has not been given
        // here.
        QVERIFY(!list.HasFavoriteRows());
        // Without the fixed groups' edition there is no fixed heading.
        QCOMPARE(rowOf(list, FeedGroupListItem::FixedHeading, "Freezes"), -1);
    }

    void theGroupAskedForOpensOnceListed()
    {
        FeedGroupListWidget list;
        // Group 3 is in the reply, so it is opened as soon as the rows are there.
        list.SetFeedGroups(teamGroups(), kTeam, 3);
        // Group 9 has no row in team 7, so this call must add nothing and the one line from before
        // remains.
        list.SetFeedGroups(teamGroups(), kTeam, 9); // another team's group is not listed
        QCOMPARE(header_.calls, QStringList({ "open 7/3" }));
    }

    void favouritesFollowTheStarTagsInOrder()
    {
        FeedGroupListWidget list;
        list.SetFeedGroups(teamGroups(), 0, 0);
        list.SetStarTags(starTags());
        list.SetMode(FeedGroupListWidget::FavoritesView);
        // Unlike the groups, favourites are not sorted: both folders named A keep their places,
        // with the empty B between them.
        QCOMPARE(shownRows(list),
                 QStringList({ "favorites Favorites", "folder A", "favorite g1", "favorite g2", "folder B",
                               "folder A", "favorite g3", "favorite Design" }));
        // The group rows of favourites carry the star.
        feedgroups_info g1;
        // g1, group 4, is among the star tags, while Sales, group 3, is not. The favourites view
        // hides the group rows, but their records can still be read.
        QVERIFY(list.CopyFeedGroup(4, g1));
        QVERIFY(g1.star);
        feedgroups_info sales;
        QVERIFY(list.CopyFeedGroup(3, sales));
        QVERIFY(!sales.star);
        // Tells that the reply has been received, which is separate from there being any
        // favourites in it.
        QVERIFY(list.FavoritesLoaded());
    }

    void favouritesOfUnlistedTeamsAreKept()
    {
        // Not shown, but kept, so that saving the arrangement does not drop them.
        FeedGroupListWidget list;
        list.SetFeedGroups(teamGroups(), 0, 0);
        list.SetStarTags(starTags());
        // rowOf looks at hidden rows too, so this shows that no row was made, not merely that it
        // is out of sight.
        QCOMPARE(rowOf(list, FeedGroupListItem::FavoriteRow, "Gone"), -1);
        QCOMPARE(list.UnlistedFavorites().size(), 1);
        QCOMPARE(list.UnlistedFavorites().first().feedgroup, qint64(70));
        // The folder is kept with the favourite; without it a saved arrangement would lose the
        // place of the entry.
        QCOMPARE(list.UnlistedFavorites().first().tag, QStringLiteral("A"));
        // A new reply replaces the kept favourites. Adding to them instead would bring back ones
        // that are gone from the reply.
        list.SetStarTags({ group(kTeam, 4, "g1") });
        QVERIFY(list.UnlistedFavorites().isEmpty());
    }

    void closingAFolderClosesEveryFolderOfItsName()
    {
        auto list = makeList(FeedGroupListWidget::FavoritesView);
        QVERIFY(list);
        // rowOf returns the first folder A, the one holding g1 and g2.
        click(list.get(), rectOf(list.get(), rowOf(*list, FeedGroupListItem::FolderRow, "A")).center());
        // The setting holds folder names and not positions, so it cannot tell the two folders
        // named A apart.
        QCOMPARE(UserConfig::instance()->GetFovoritesCollapsedTags(), QStringLiteral("A"));
        // Applies the stored names to all rows, which is where the second folder A must close as
        // well and hide g3.
        list->UpdateRowVisibility();
        QCOMPARE(
            shownRows(*list),
            QStringList({ "favorites Favorites", "folder A", "folder B", "folder A", "favorite Design" }));
        QVERIFY(!list->Row(rowOf(*list, FeedGroupListItem::FolderRow, "A", 1))->open);

        // A new list reads the closed folders back.
        FeedGroupListWidget again;
        // Built from scratch, with no state but the stored setting to tell it that A is closed.
        again.SetFeedGroups(teamGroups(), 0, 0);
        again.SetStarTags(starTags());
        again.SetMode(FeedGroupListWidget::FavoritesView);
        QCOMPARE(shownRows(again), shownRows(*list));

        // Open again: the setting empties.
        click(list.get(), rectOf(list.get(), rowOf(*list, FeedGroupListItem::FolderRow, "A")).center());
        // The second folder needs a click of its own. Had the first click opened both, this one
        // would close a folder again and the setting would not end up empty.
        click(list.get(), rectOf(list.get(), rowOf(*list, FeedGroupListItem::FolderRow, "A", 1)).center());
        QCOMPARE(UserConfig::instance()->GetFovoritesCollapsedTags(), QString());
    }

    // A match may lie anywhere in the name and ignores case: "G" finds Design as well as g1 to g3,
    // but not Archive or Sales. Headings stay whatever is typed. In the favourites a folder
    // without a match goes too, so of the two folders A just the one holding g3 remains for "g3".
    void searchFiltersTheView_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("all, any case")
            << int(FeedGroupListWidget::AllView) << "G"
            << QStringList({ "team Team A", "group Design", "group g1", "group g2", "group g3" });
        QTest::newRow("all, no match")
            << int(FeedGroupListWidget::AllView) << "zz" << QStringList({ "team Team A" });
        // The closed folder A opens for the search; B has no match.
        QTest::newRow("favourites") << int(FeedGroupListWidget::FavoritesView) << "g3"
                                    << QStringList({ "favorites Favorites", "folder A", "favorite g3" });
        // The folder's own name is searched as well: B is shown for "b" although it holds no
        // group.
        QTest::newRow("folder name") << int(FeedGroupListWidget::FavoritesView) << "b"
                                     << QStringList({ "favorites Favorites", "folder B" });
    }

    void searchFiltersTheView()
    {
        QFETCH(int, view);
        QFETCH(QString, search);
        QFETCH(QStringList, rows);
        // Stored before the list is built, so that the search starts from a closed folder A.
        UserConfig::instance()->SetFovoritesCollapsedTags(QStringLiteral("A"));
        FeedGroupListWidget list;
        list.SetFeedGroups(teamGroups(), 0, 0);
        list.SetStarTags(starTags());
        list.SetMode(view);
        list.SetSearchText(search);
        QCOMPARE(shownRows(list), rows);
        // Cleared, the closed folder closes again.
        list.SetSearchText(QString());
        // Asked in the favourites view alone, since the other view hides favourite rows anyway and
        // the check would prove nothing there.
        if (view == FeedGroupListWidget::FavoritesView)
            QVERIFY(list.Row(rowOf(list, FeedGroupListItem::FavoriteRow, "g1"))->isHidden());
    }

    // Folders open for a search without the user having asked for it. Storing their state then
    // would overwrite what was chosen outside the search.
    void aFolderClickDuringASearchIsNotSaved()
    {
        auto list = makeList(FeedGroupListWidget::FavoritesView);
        QVERIFY(list);
        list->SetSearchText(QStringLiteral("g"));
        click(list.get(), rectOf(list.get(), rowOf(*list, FeedGroupListItem::FolderRow, "A")).center());
        // Shows that the click did close the folder; otherwise the empty setting below could
        // simply mean that the click had missed.
        QVERIFY(list->Row(rowOf(*list, FeedGroupListItem::FavoriteRow, "g1"))->isHidden());
        QCOMPARE(UserConfig::instance()->GetFovoritesCollapsedTags(), QString());
    }

    // Each row names a view, a row in it, the place to click and the calls expected. An empty list
    // of calls means that the click must not reach the header.
    void clicksGoToTheHeader_data()
    {
        QTest::addColumn<int>("view");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QStringList>("calls");
        const int all = FeedGroupListWidget::AllView;
        const int fav = FeedGroupListWidget::FavoritesView;
        QTest::newRow("group") << all << int(FeedGroupListItem::FeedGroupRow) << "Sales"
                               << "centre" << QStringList({ "open 7/3" });
        QTest::newRow("group star") << all << int(FeedGroupListItem::FeedGroupRow) << "Sales"
                                    << "star" << QStringList({ "star 3" });
        QTest::newRow("team heading") << all << int(FeedGroupListItem::TeamHeading) << "Team A"
                                      << "centre" << QStringList();
        QTest::newRow("favourite") << fav << int(FeedGroupListItem::FavoriteRow) << "Design"
                                   << "centre" << QStringList({ "open 7/1" });
        // In the favourites view a click on the star neither changes the star nor opens the group.
        QTest::newRow("favourite star") << fav << int(FeedGroupListItem::FavoriteRow) << "Design"
                                        << "star" << QStringList();
        QTest::newRow("edit") << fav << int(FeedGroupListItem::FavoritesHeading) << "Favorites"
                              << "edit" << QStringList({ "ordering 0" });
        QTest::newRow("favourites heading") << fav << int(FeedGroupListItem::FavoritesHeading) << "Favorites"
                                            << "centre" << QStringList();
    }

    void clicksGoToTheHeader()
    {
        QFETCH(int, view);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QString, where);
        QFETCH(QStringList, calls);
        auto list = makeList(view);
        QVERIFY(list);
        const QRect row = rectOf(list.get(), rowOf(*list, kind, name));
        // Despite the name "centre", the point is 60 pixels from the left edge at half height,
        // away from the star and edit marks that have tests of their own.
        QPoint at = QPoint(row.left() + 60, row.center().y());
        // The star and the edit mark belong to the delegate and are not widgets, so their places
        // are taken from it.
        if (where == "star")
            at = list->Delegate()->StarRect(row).center();
        else if (where == "edit")
            at = list->Delegate()->EditRect(row).center();
        click(list.get(), at);
        QCOMPARE(header_.calls, calls);
    }

    void painting()
    {
        auto list = makeList(FeedGroupListWidget::FavoritesView);
        QVERIFY(list);
        const QImage image = list->viewport()->grab().toImage();
        // The light grey of the closing line, compared as an exact colour.
        const QColor line(217, 217, 217);
        // Only the last row closes the list with a line.
        const QRect last = rectOf(list.get(), rowOf(*list, FeedGroupListItem::FavoriteRow, "Design"));
        const QRect first = rectOf(list.get(), rowOf(*list, FeedGroupListItem::FolderRow, "A"));
        // The line lies on the lowest pixel row of the item, so bottom() is the place to look.
        QCOMPARE(image.pixelColor(last.center().x(), last.bottom()), line);
        QVERIFY(image.pixelColor(first.center().x(), first.bottom()) != line);
        // A favourite in a folder is indented; one in none is not.
        const QRect inFolder = rectOf(list.get(), rowOf(*list, FeedGroupListItem::FavoriteRow, "g1"));
        // IconRect is given a rectangle alone and cannot know about folders, so its result does
        // not include the indentation.
        const QRect plainIcon = list->Delegate()->IconRect(last);
        const QRect folderIcon = list->Delegate()->IconRect(inFolder);
        QVERIFY(image.pixelColor(plainIcon.left() + 2, plainIcon.center().y()) != QColor(Qt::white));
        // Still white at the unshifted place: the icon of a favourite in a folder starts 15 pixels
        // further right, where the last check finds it.
        QCOMPARE(image.pixelColor(folderIcon.left() + 2, folderIcon.center().y()), QColor(Qt::white));
        const QRect shifted = folderIcon.translated(15, 0);
        QVERIFY(image.pixelColor(shifted.left() + 2, shifted.center().y()) != QColor(Qt::white));
    }

    // An empty list is not yet a reason to say that there are no favourites; the text must wait
    // until the favourites reply has come in.
    void emptyStateOnlyOnceLoaded()
    {
        FeedGroupListWidget list;
        list.resize(300, 400);
        list.SetFeedGroups({}, 0, 0);
        list.SetMode(FeedGroupListWidget::FavoritesView);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Dark text pixels under the viewport's middle.
        auto textPixels = [&list] {
            // Grabbed anew at each call, so the count follows the current state of the list.
            const QImage image = list.viewport()->grab().toImage();
            int n = 0;
            // Starts ten pixels below the middle, which keeps rows at the top of the viewport out
            // of the count.
            for (int y = image.height() / 2 + 10; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    n += qGray(image.pixel(x, y)) < 150;
            }
            return n;
        };
        // The groups reply is there, though empty, but the one for the favourites is not, so
        // nothing may be said yet.
        QCOMPARE(textPixels(), 0);
        list.SetStarTags({});
        QVERIFY(textPixels() > 0);
        // Clearing for a reload also forgets that the favourites were received, and the text goes
        // away again.
        list.ClearForReload();
        QCOMPARE(textPixels(), 0);
        // Loaded but not empty: a single favourite is enough to keep the text away.
        list.SetStarTags({ group(kTeam, 1, "Design") });
        QCOMPARE(textPixels(), 0);
    }

    // ---- the panel

    void firstShowOpensTheStoredTab_data()
    {
        // The stored number is 0 for the favourites tab and 1 for all groups. -1 is never stored;
        // it tells the test to remove the setting.
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("favourites");
        QTest::newRow("none") << -1 << true;
        QTest::newRow("favourites") << 0 << true;
        QTest::newRow("all") << 1 << false;
    }

    void firstShowOpensTheStoredTab()
    {
        QFETCH(int, stored);
        QFETCH(bool, favourites);
        UserConfig* config = UserConfig::instance();
        // Without a stored value the panel has to fall back on the favourites. Earlier rows and
        // tests leave a value behind, so it is removed explicitly.
        if (stored < 0)
            config->remove(QStringLiteral("MainConfig/GroupFeedListTab"));
        else
            config->SetGroupFeedListTab(stored);
        GroupListWidget panel;
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCOMPARE(panel.FavoritesButton()->isChecked(), favourites);
        QCOMPARE(panel.List()->Mode(),
                 favourites ? int(FeedGroupListWidget::FavoritesView) : int(FeedGroupListWidget::AllView));
        QCOMPARE(config->GetGroupFeedListTab(), favourites ? 0 : 1);
        // The hint differs by tab because folder names are searched among the favourites and do
        // not occur in the other view.
        QCOMPARE(panel.GetSearchEdit()->guideText,
                 favourites ? GroupListWidget::tr("GroupFeed, Folder Name Search")
                            : GroupListWidget::tr("GroupFeed Name Search"));
        panel.SwitchTab();
        QCOMPARE(panel.FavoritesButton()->isChecked(), !favourites);
        // Switching stores the new tab at once, without waiting for the panel to close.
        QCOMPARE(config->GetGroupFeedListTab(), favourites ? 1 : 0);
    }

    void searchFiltersOnReturnOnly()
    {
        // Selects the tab with all groups, which the row count of 7 below depends on.
        UserConfig::instance()->SetGroupFeedListTab(1);
        GroupListWidget panel;
        panel.List()->SetFeedGroups(teamGroups(), 0, 0);
        panel.List()->SetStarTags(starTags());
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        SearchEdit* edit = panel.GetSearchEdit();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("g"));
        // The seven rows are the team heading and its six groups.
        QCOMPARE(shownRows(*panel.List()).size(), 7); // typing alone filters nothing
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(shownRows(*panel.List()),
                 QStringList({ "team Team A", "group Design", "group g1", "group g2", "group g3" }));
        // The other tab keeps the search.
        panel.FavoritesButton()->click();
        QCOMPARE(panel.SearchText(), QStringLiteral("g"));
        // Folder B is empty and "g" is not in its name, so its absence proves that the search
        // works on the newly opened tab too and is not just remembered.
        QVERIFY(!shownRows(*panel.List()).contains(QStringLiteral("folder B")));
        // Only spaces clear it.
        edit->setText(QStringLiteral("   "));
        // The text is trimmed when Return is pressed, so three spaces count as an empty search and
        // folder B is shown again.
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(panel.SearchText(), QString());
        QVERIFY(shownRows(*panel.List()).contains(QStringLiteral("folder B")));
    }

    // The mark goes on when a group gets new posts, but a count falling to 0 does not take it off.
    // Removing rows makes the panel look at the counts that are left.
    void theNewPostMark()
    {
        GroupListWidget panel;
        panel.List()->SetFeedGroups(teamGroups(), 0, 0);
        QVERIFY(!panel.HasNewMark());
        panel.SetNewFeedCount(3, 2);
        QVERIFY(panel.HasNewMark());
        panel.SetNewFeedCount(3, 0);
        QVERIFY(panel.HasNewMark()); // a count of 0 leaves the mark until the rows are looked at
        // Group 4 never had new posts. Its removal still clears the mark, because the remaining
        // rows are looked at and group 3 is at 0 by now.
        panel.RemoveFeedGroup(4);
        QVERIFY(!panel.HasNewMark());
        feedgroups_info busy = group(kTeam, 12, "Busy");
        // A record can bring its count along, so inserting it must set the mark without a call to
        // SetNewFeedCount.
        busy.newfeed = 1;
        panel.InsertFeedGroup(busy);
        QVERIFY(panel.HasNewMark());
        // Takes the group Busy away with its team, so no row with new posts is left.
        panel.RemoveTeam(kTeam);
        QVERIFY(!panel.HasNewMark());
    }

    // Each panel loads the covers of its own visible rows once scrolling stops.
    void panelsLoadTheCoversOfTheirVisibleRows()
    {
        TestService service;
        QVERIFY(serveClient(service));
        // What the picture shows does not matter; the service just needs valid PNG data to return.
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        // One route answers for all covers, and the file names in the recorded paths tell later
        // which panel asked.
        service.route("GET", "/r720x720/cover/{file}", TestReply::raw(png, 200, "image/png"));
        auto covered = [&service](const QString& prefix) {
            QVector<feedgroups_info> records;
            for (int i = 0; i < 40; ++i) {
                feedgroups_info g
                    = group(kTeam, 100 + i, QStringLiteral("%1 %2").arg(prefix).arg(i, 2, 10, QChar('0')));
                g.host = QStringLiteral("http://") + service.hostAndPort();
                g.path = QStringLiteral("/cover/%1%2.png").arg(prefix).arg(i);
                records.append(g);
            }
            return records;
        };
        UserConfig::instance()->SetGroupFeedListTab(1);
        GroupListWidget first;
        GroupListWidget second;
        // Both panels have their size and are on screen before they get rows, so each has a
        // visible range to load from.
        for (GroupListWidget* panel : { &first, &second }) {
            panel->resize(300, 400);
            panel->show();
            QVERIFY(QTest::qWaitForWindowExposed(panel));
        }
        first.SetFeedGroups(covered("a"), 0, 0);
        second.SetFeedGroups(covered("b"), 0, 0);
        // Counts the requests by the first letter of the file name, which separates the two panels
        // although their groups have the same ids.
        auto asked = [&service](const QString& prefix) {
            int n = 0;
            for (const TestRequest& r : service.requests("GET", "/r720x720/cover/{file}"))
                n += r.path.startsWith(QStringLiteral("/r720x720/cover/") + prefix);
            return n;
        };
        // Only the rows on screen: 400 pixels of 30-pixel rows, not all 40.
        QTRY_VERIFY_WITH_TIMEOUT(asked("a") > 0 && asked("b") > 0, 10000);
        // A request alone does not prove that the picture arrived. This waits until the first
        // cover of panel a is in the pool, under the address built from its host, path and size
        // 720.
        QTRY_VERIFY_WITH_TIMEOUT(
            PixPool::Instance()->Contains(
                PixPool::ImageUrl(QStringLiteral("http://") + service.hostAndPort(), "/cover/a0.png", 720)),
            10000);
        // About 13 rows fit into 400 pixels. 20 leaves room for rows partly in view and is still
        // well below the 40 that loading everything would ask for.
        QVERIFY(asked("a") < 20);
        QVERIFY(asked("b") < 20);
    }

    void rowsChangeInPlace()
    {
        FeedGroupListWidget list;
        list.SetFeedGroups(teamGroups(), 0, 0);
        list.SetStarTags(starTags());
        // Must land at its place by name, between Design and Sales, and not at the end.
        list.InsertFeedGroup(group(kTeam, 10, "Marketing"));
        // Team 99 is not in the session, so there is no heading for the group to go under and it
        // is left out.
        list.InsertFeedGroup(group(kUnknownTeam, 11, "Nowhere"));
        QCOMPARE(rowOf(list, FeedGroupListItem::FeedGroupRow, "Marketing"),
                 rowOf(list, FeedGroupListItem::FeedGroupRow, "Design") + 1);
        QCOMPARE(rowOf(list, FeedGroupListItem::FeedGroupRow, "Nowhere"), -1);

        // A renamed favourite keeps its folder.
        list.UpdateFeedGroup(group(kTeam, 4, "g1 renamed"));
        // The updated record carries no folder. Copying it whole over the favourite's row would
        // take g1 out of folder A, so the row has to keep its own tag.
        const int favourite = rowOf(list, FeedGroupListItem::FavoriteRow, "g1 renamed");
        QVERIFY(favourite >= 0);
        QCOMPARE(list.Row(favourite)->record.tag, QStringLiteral("A"));

        QVERIFY(!list.HasNewFeeds());
        // The count must reach both rows of g2, the one among the groups and the one among the
        // favourites; the check below reads the latter.
        list.SetNewFeedCount(5, 3);
        QVERIFY(list.HasNewFeeds());
        QCOMPARE(list.Row(rowOf(list, FeedGroupListItem::FavoriteRow, "g2"))->record.newfeed, 3);

        // Likewise a removed group disappears from both places, since a favourite left behind
        // would lead to a group that is gone.
        list.RemoveFeedGroup(5);
        QCOMPARE(rowOf(list, FeedGroupListItem::FavoriteRow, "g2"), -1);
        QCOMPARE(rowOf(list, FeedGroupListItem::FeedGroupRow, "g2"), -1);
        // The heading goes together with the groups, so no empty team remains in the list.
        list.RemoveTeam(kTeam);
        QVERIFY(!list.HasFeedGroupRows());
        QCOMPARE(rowOf(list, FeedGroupListItem::TeamHeading, "Team A"), -1);
    }
};

ZENTRO_TEST_MAIN(TestGroupList)
#include "tst_grouplist.moc"
