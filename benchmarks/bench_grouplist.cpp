// The group-feed list on 2,000 group feeds and 300 favourites in 40
// folders: the groups' rebuild, the favourites' rebuild, a search and one
// 300 x 800 screen painted. Each beside its bare Qt twin in the same run: a
// QListWidget of the same names, filled, filtered by hiding rows, painted by
// Qt's own delegate.

#include "app/AppConfig.h"
#include "app/SessionState.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "feed/list/FeedGroupListWidget.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"

#include "PairedRuns.h"

#include <QListWidget>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr int kGroups = 2000;
constexpr int kFavourites = 300;
constexpr int kFolders = 40;

QVector<feedgroups_info> groups()
{
    QVector<feedgroups_info> records;
    for (int i = 0; i < kGroups; ++i) {
        feedgroups_info g;
        g.team = kTeam;
        g.feedgroup = 1000 + i;
        // 7919 shares no factor with 2,000, so each name is different and they arrive out of
        // order: group 0 is "Project 0000", group 1 is 1919, group 2 is 1838.
        g.groupname
            = QStringLiteral("Project %1 \U0001F4C1 team").arg((i * 7919) % kGroups, 4, 10, QLatin1Char('0'));
        // Groups 0, 9, 18 and so on have two new posts, the others none.
        g.newfeed = i % 9 == 0 ? 2 : 0;
        records.append(g);
    }
    return records;
}

// The favourites by folder, as the service sends them.
QVector<feedgroups_info> favourites()
{
    QVector<feedgroups_info> records;
    const QVector<feedgroups_info> all = groups();
    for (int i = 0; i < kFavourites; ++i) {
        // Every fifth group is a favourite. The last index is 299 * 5 = 1,495, inside the 2,000
        // groups; at() would assert if the constants were changed to go past them.
        feedgroups_info g = all.at(i * 5);
        // The first 280 favourites fill the 40 folders with seven each: 0 to 6 go to Folder 0, 7
        // to Folder 1, 279 to Folder 39. The last 20 have an empty tag and so no folder.
        g.tag = i < kFavourites - 20 ? QStringLiteral("Folder %1").arg(i * kFolders / (kFavourites - 20))
                                     : QString();
        records.append(g);
    }
    return records;
}

void fillBare(QListWidget* bare, const QVector<feedgroups_info>& records)
{
    // Painting is held back while the rows are added and allowed again after the last one.
    bare->setUpdatesEnabled(false);
    bare->clear();
    for (const feedgroups_info& g : records)
        bare->addItem(g.groupname);
    bare->setUpdatesEnabled(true);
}

void filterBare(QListWidget* bare, const QString& text)
{
    // Sets the state of every row, so a new search brings back rows the last one hid. Every name
    // contains the empty text, so filtering by it shows the whole list.
    for (int i = 0; i < bare->count(); ++i)
        bare->item(i)->setHidden(!bare->item(i)->text().contains(text, Qt::CaseInsensitive));
}

} // namespace

// The slots share both lists and run in the order they are declared. Each leaves them as the next
// one needs them, so a change of order means checking what is filled, filtered and shown at the
// start.
class BenchGroupList : public QObject
{
    Q_OBJECT

    std::unique_ptr<FeedGroupListWidget> list_;
    std::unique_ptr<QListWidget> bare_;
    QVector<feedgroups_info> groups_;
    QVector<feedgroups_info> favourites_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("bench-grouplist@zentro.example"), this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        // The current team and its record are set before the list is built and given groups of
        // that team.
        SessionState::MainWindowValues().currentTeam = kTeam;
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bench team");
        TeamPool::instance()->AddTeam(team);
        groups_ = groups();
        favourites_ = favourites();

        list_ = std::make_unique<FeedGroupListWidget>();
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list_->resize(300, 800);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
        list_->SetFeedGroups(groups_, 0, 0);
        list_->SetStarTags(favourites_);
        list_->viewport()->repaint();
        // 2 + 2,000 + 300 + 40 = 2,342: a favourite has a row of its own besides that of its
        // group, each folder has one, and two more rows are there as well.
        QCOMPARE(list_->count(), 2 + kGroups + kFavourites + kFolders);

        bare_ = std::make_unique<QListWidget>();
        bare_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        bare_->resize(300, 800);
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        // The twin holds the 2,000 group names alone, without favourites or folders.
        fillBare(bare_.get(), groups_);
        bare_->viewport()->repaint();
    }

    void setFeedGroups()
    {
        PairedRuns runs(QStringLiteral("group list: 2,000 group feeds set"), QStringLiteral("under 100 ms"));
        // The same records are set again on each run, so what is timed is a rebuild over a filled
        // list and not a first fill.
        runs.Run(
            20, [this] { return PairedRuns::TimeMs([this] { list_->SetFeedGroups(groups_, 0, 0); }); },
            [this] { return PairedRuns::TimeMs([this] { fillBare(bare_.get(), groups_); }); });
        runs.Report();
    }

    void setStarTags()
    {
        // Sets the groups once more, outside the timer, so the favourites are timed over a full
        // group list.
        list_->SetFeedGroups(groups_, 0, 0);
        PairedRuns runs(QStringLiteral("group list: 300 favourites in 40 folders set"),
                        QStringLiteral("under 100 ms"));
        runs.Run(
            20, [this] { return PairedRuns::TimeMs([this] { list_->SetStarTags(favourites_); }); },
            [this] { return PairedRuns::TimeMs([this] { fillBare(bare_.get(), favourites_); }); });
        runs.Report();
        // The runs above left the twin with 300 favourites; the search and the painting need the
        // 2,000 groups back.
        fillBare(bare_.get(), groups_);
    }

    void search()
    {
        list_->SetMode(FeedGroupListWidget::AllView);
        int n = 0;
        PairedRuns runs(QStringLiteral("group list: a search of 2,340 rows"), QStringLiteral("under 50 ms"));
        runs.Run(
            50,
            [this, &n] {
                // The 50 runs search for "1" to "50", so the number of matches changes from run to
                // run. The twin below reads n as it stands and filters by the same number.
                const QString text = QString::number(++n % 100);
                return PairedRuns::TimeMs([this, &text] { list_->SetSearchText(text); });
            },
            [this, &n] {
                const QString text = QString::number(n % 100);
                return PairedRuns::TimeMs([this, &text] { filterBare(bare_.get(), text); });
            });
        runs.Report();
        // Both filters are taken off again, or the painting would start on lists cut down to the
        // last search.
        list_->SetSearchText(QString());
        filterBare(bare_.get(), QString());
    }

    void paintOneScreen()
    {
        // The list paints its favourites view and the twin the top of its plain names, both at the
        // size of 300 x 800 set at the start.
        list_->SetMode(FeedGroupListWidget::FavoritesView);
        list_->scrollToTop();
        bare_->scrollToTop();
        PairedRuns runs(QStringLiteral("group list: a 300 x 800 screen painted"),
                        QStringLiteral("under 4 ms"));
        // repaint() paints at once, inside the timer, where update() would leave it to the event
        // loop.
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { list_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        runs.Report();
    }
};

QTEST_MAIN(BenchGroupList)
#include "bench_grouplist.moc"
