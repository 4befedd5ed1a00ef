// The news feed's list on 1,000 laid-out posts (mentions, emoji, links,
// files and cached thumbnails): one 800 x 1000 screen painted, a page
// scrolled and painted, and ten posts appended at the end, laid out and
// painted. Each beside its bare Qt twin in the same run: a QListView over a
// QAbstractListModel of the same posts' texts, with Qt's own delegate.
// Then ten posts appended to a list of 100,000 scrolled to its end, the way
// a reader reaches the next page, against one 16 ms frame.

#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "feed/list/FeedListModel.h"
#include "feed/list/FeedListView.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/PixPool.h"

#include "BareTextModel.h"
#include "BenchFigures.h"
#include "PairedRuns.h"

#include <QListView>
#include <QScrollBar>
#include <QtTest>

namespace {

// Shared by post() and the users put in the pool, so that authors and posts belong to the same
// team.
constexpr qint64 kTeam = 1;
constexpr int kPosts = 1000;
constexpr int kLongList = 100000;

QString text(int i)
{
    // Four kinds of text in turn, of different heights. For post 104 the first kind mentions user
    // 2004 as Colleague 4, feed 9104 and page 104.
    switch (i % 4) {
    case 0:
        return QStringLiteral("@{%1,Colleague %2} can you look at #{%3}? Notes at "
                              "https://wiki.example/page/%4 \U0001F389")
            .arg(2000 + i % 50)
            .arg(i % 50)
            .arg(9000 + i)
            .arg(i);
    case 1:
        return QStringLiteral(
            "The build of today is green again. Thanks to everyone who fixed the tests \U0001F44D");
    case 2:
        return QStringLiteral("Photos from the team day at the lake, and the plan for next month:\n"
                              "1. the review\n2. the release\n3. the party");
    default:
        return QStringLiteral("Short note.");
    }
}

// Builds post i from its number alone, so the feed list and its twin can be given equal posts
// without sharing any.
feed_info post(int i)
{
    feed_info f;
    // Ids fall as i rises, while the creation time rises: post 0 is 1000000, post 1000 is 999000.
    // They stay positive and distinct as long as i is below 1,000,000; the long list ends near
    // 100,310.
    f.feed = 1000000 - i;
    f.team = kTeam;
    f.user = 2000 + i % 50;
    f.feedgroup = 700 + i % 3;
    f.groupname = QStringLiteral("Group %1").arg(i % 3);
    f.content = text(i);
    // The same id that the mention in text() uses, 2000 + i % 50.
    f.tagusers = QString::number(2000 + i % 50);
    f.created = 1700000000 + i;
    f.likecount = i % 7;
    f.replycount = i % 5;
    // Posts 2, 5, 8 and so on carry five files: four of type 2, then one of type 3. The thumbnail
    // path depends on k alone, so all these posts share five images.
    if (i % 3 == 2) {
        for (int k = 0; k < 5; ++k) {
            file_info file;
            file.id = QStringLiteral("f%1-%2").arg(i).arg(k);
            file.owner = f.user;
            file.type = k == 4 ? 3 : 2;
            file.size = 1000;
            file.thumbnail.host = QStringLiteral("http://images.example");
            file.thumbnail.path = QStringLiteral("/thumb/p%1.png").arg(k);
            f.files.append(file);
        }
        // Both counters must agree with the loop above, which appends five files.
        f.filecount = 5;
        f.mediacount = 5;
    }
    return f;
}

QString bareText(const feed_info& f)
{
    // User ids start at 2000, a multiple of 50, so the remainder is the colleague's number.
    // Passing the last two texts in one arg() call fills both places at once, so a percent sign in
    // the group name is not taken for a place marker.
    return QStringLiteral("Colleague %1 - %2\n%3").arg(f.user % 50).arg(f.groupname, f.content);
}

// What the event loop runs between an append and the next frame: a layout
// the view left for later and the scroll range.
class FrameFeedListView : public FeedListView
{
public:
    // A subclass is needed because both calls are protected in the Qt view. The layout comes
    // first, since the scroll range is worked out from the rows' sizes.
    void FinishLayout()
    {
        executeDelayedItemsLayout();
        updateGeometries();
    }
};

} // namespace

class BenchFeedList : public QObject
{
    Q_OBJECT

    std::unique_ptr<FrameFeedListView> view_;
    // Declared before bare_, so that on destruction the view goes first and never outlives the
    // model it points to.
    BareTextModel bareModel_;
    std::unique_ptr<QListView> bare_;
    // Two counters with the same start: the list and its twin each go on from their own, so both
    // receive posts 1000 to 1009 in the first run, and no post comes twice.
    int appended_ = kPosts;
    int bareAppended_ = kPosts;

    // Moves one page down and returns to the top where a step would reach the end. With a maximum
    // of 2,500 and a page of 1,000 the positions are 1,000, 2,000, 0.
    static void scrollPage(QAbstractItemView* view)
    {
        QScrollBar* bar = view->verticalScrollBar();
        int next = bar->value() + bar->pageStep();
        if (next >= bar->maximum())
            next = 0;
        bar->setValue(next);
        // repaint() paints before it returns; update() would only queue the painting and the timer
        // would miss it.
        view->viewport()->repaint();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("bench-feeds@zentro.example"), this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        PixPool::Instance()->LoadEmojiFrom(QStringLiteral(ZENTRO_SOURCE_DIR "/resources/image/emoji"));
        // The ids 2000 to 2049 are the ones post() uses for authors and mentions, so the names can
        // be looked up in the pool. The number is padded to two digits: user 2007 is "Colleague
        // 07".
        for (int u = 0; u < 50; ++u) {
            user_info user;
            user.teamIndex = kTeam;
            user.index = 2000 + u;
            user.name = QStringLiteral("Colleague %1").arg(u, 2, 10, QLatin1Char('0'));
            TeamPool::instance()->AddUser(user);
        }
        QPixmap thumb(300, 200);
        thumb.fill(QColor(90, 140, 200));
        // The host and the five paths must match those in post(), or the posts would ask for
        // images that were not put in the pool here.
        for (int k = 0; k < 5; ++k)
            PixPool::Instance()->AddPixmap(PixPool::ImageUrl(QStringLiteral("http://images.example"),
                                                             QStringLiteral("/thumb/p%1.png").arg(k), 300),
                                           thumb, false, true);

        view_ = std::make_unique<FrameFeedListView>();
        view_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view_->resize(800, 1000);
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        QVector<feed_info> feeds;
        QVector<QString> texts;
        for (int i = 0; i < kPosts; ++i) {
            feeds.append(post(i));
            texts.append(bareText(feeds.last()));
        }
        view_->Model()->AppendFeeds(feeds);
        // The first layout and paint are done here, outside any measurement. The model counts one
        // row more than it has posts, hence the + 1 below.
        view_->doItemsLayout();
        view_->viewport()->repaint();
        QCOMPARE(view_->Model()->rowCount(), kPosts + 1);

        bareModel_.Reset(texts);
        bare_ = std::make_unique<QListView>();
        // The same scroll mode and size as the feed list, so that a page step covers a like area
        // in both.
        bare_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        bare_->setWordWrap(true);
        bare_->setModel(&bareModel_);
        bare_->resize(800, 1000);
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        bare_->doItemsLayout();
        bare_->viewport()->repaint();
    }

    void paintOneScreen()
    {
        // Both views paint from their first row, whatever position they had before.
        view_->scrollToTop();
        bare_->scrollToTop();
        PairedRuns runs(QStringLiteral("feed list: an 800 x 1000 screen of 1,000 posts painted"),
                        QStringLiteral("under 4 ms"));
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { view_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        runs.Report();
    }

    void scrollOnePage()
    {
        PairedRuns runs(QStringLiteral("feed list: a page scrolled and painted"),
                        QStringLiteral("under 8 ms"));
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { scrollPage(view_.get()); }); },
            [this] { return PairedRuns::TimeMs([this] { scrollPage(bare_.get()); }); });
        runs.Report();
    }

    void appendTenPosts()
    {
        PairedRuns runs(QStringLiteral("feed list: 10 posts appended, laid out and painted"),
                        QStringLiteral("under 16 ms"));
        runs.Run(
            50,
            [this] {
                // The posts are built before the timer starts, so the measured time covers the
                // append, the layout and the paint.
                QVector<feed_info> page;
                for (int i = 0; i < 10; ++i)
                    page.append(post(appended_++));
                return PairedRuns::TimeMs([this, &page] {
                    view_->Model()->AppendFeeds(page);
                    view_->FinishLayout();
                    view_->viewport()->repaint();
                });
            },
            [this] {
                // Builds the same ten posts from its own counter, as bare texts. After 50 runs
                // both lists have grown from 1,000 to 1,500 posts.
                QVector<QString> texts;
                for (int i = 0; i < 10; ++i)
                    texts.append(bareText(post(bareAppended_++)));
                return PairedRuns::TimeMs([this, &texts] {
                    bareModel_.Insert(bareModel_.rowCount(), texts);
                    bare_->doItemsLayout();
                    bare_->viewport()->repaint();
                });
            });
        runs.Report();
    }

    void appendTenPostsToALongList()
    {
        // Frees the two smaller lists before the long one is built. The slots above use both
        // pointers without a check, so this one has to stay last.
        view_.reset();
        bare_.reset();
        FrameFeedListView view;
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(800, 1000);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        int next = 0;
        // Filled in pages of 1,000 with one layout at the end. kLongList must be a multiple of
        // 1,000, or the loop would overshoot and the row count below would not match.
        while (next < kLongList) {
            QVector<feed_info> page;
            for (int i = 0; i < 1000; ++i)
                page.append(post(next++));
            view.Model()->AppendFeeds(page);
        }
        view.doItemsLayout();
        QCOMPARE(view.Model()->rowCount(), kLongList + 1);
        QVector<double> runs;
        for (int run = 0; run < 31; ++run) {
            // The last append moved the end, so each run first scrolls back to it and paints,
            // outside the timer.
            view.scrollToBottom();
            view.viewport()->repaint();
            QVector<feed_info> page;
            for (int i = 0; i < 10; ++i)
                page.append(post(next++));
            runs.append(PairedRuns::TimeMs([&view, &page] {
                view.Model()->AppendFeeds(page);
                view.FinishLayout();
                view.viewport()->repaint();
            }));
        }
        // next has counted all posts made, so after 31 runs of ten it is 100,310 and the model
        // must report 100,311 rows.
        QCOMPARE(view.Model()->rowCount(), next + 1);
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("feed list: 10 posts appended to 100,000, laid out and painted, median"),
            benchfig::median(runs), 16, QStringLiteral("ms"), QStringLiteral("under 16 ms"), int(runs.size()));
    }
};

QTEST_MAIN(BenchFeedList)
#include "bench_feedlist.moc"
