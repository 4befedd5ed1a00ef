// The mention and feed-number pickers against scripted tag searches over
// real HTTP: what is asked, what is shown and where (on the screen), the
// empty row of a missing team, a click, Return and Escape, and that a late
// reply to an older word is dropped.

#include "CallTestKit.h"
#include "DesktopInput.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/AtTagListItem.h"
#include "widgets/AtTagListWidget.h"
#include "widgets/AtTagWidget.h"
#include "widgets/PixPool.h"
#include "widgets/ShapTagListItem.h"
#include "widgets/ShapTagListWidget.h"
#include "widgets/ShapTagWidget.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QScreen>
#include <QSignalSpy>

namespace {

// The expected paths below spell these two ids out as 1 and 700, so a change here has to be made
// in those strings too.
constexpr qint64 kTeam = 1;
constexpr qint64 kGroup = 700;

// Builds the body of a reply to a mention search from pairs of id and membership. The second half
// of a pair reaches the reply only with withJoined, as 1 or 0; without it the rows have no
// "joined" key, whatever the pairs say. An empty list gives an empty "users" array, not a missing
// one.
QJsonObject users(const QList<QPair<qint64, bool>>& list, bool withJoined)
{
    QJsonArray rows;
    for (const auto& u : list) {
        QJsonObject o { { "user", u.first }, { "name", QStringLiteral("User %1").arg(u.first) } };
        if (withJoined)
            o.insert("joined", u.second ? 1 : 0);
        rows.append(o);
    }
    return QJsonObject { { "users", rows } };
}

// Builds the body of a reply to a number search. The rows differ in their number alone. Their text
// holds a line break, which feedRowPaints() needs for its post of several lines.
QJsonObject feeds(const QList<qint64>& numbers)
{
    QJsonArray rows;
    for (qint64 n : numbers)
        rows.append(QJsonObject { { "feedgroup", kGroup },
                                  { "groupname", "Desktop client" },
                                  { "feed", n },
                                  { "user", 1002 },
                                  { "len", 30 },
                                  { "content", "first line\nsecond line" } });
    return QJsonObject { { "feeds", rows } };
}

// Reads the ids off the rows in the order shown. The cast is unchecked, so it holds only while the
// list is filled with AtTagListItem rows. The hint row of a missing team counts as a row and reads
// as user 0.
QList<qint64> shownUsers(AtTagWidget& picker)
{
    QList<qint64> ids;
    for (int i = 0; i < picker.List()->count(); ++i)
        ids << static_cast<AtTagListItem*>(picker.List()->item(i))->user;
    return ids;
}

QList<qint64> shownFeeds(ShapTagWidget& picker)
{
    QList<qint64> ids;
    for (int i = 0; i < picker.List()->count(); ++i)
        ids << static_cast<ShapTagListItem*>(picker.List()->item(i))->feed;
    return ids;
}

} // namespace

// Runs the pickers as children of a shown window against a local service. Service, window and
// session are made anew around each test function, while config_ serves the whole run. Replies
// come in through the event loop, so the outcome of a search that asks the service is looked at
// only after settle().
class TestTagPickers : public QObject
{
    Q_OBJECT
    std::unique_ptr<TestService> service_;
    // Parent of the pickers, which are locals of the tests: they leave the window when a test
    // returns, before cleanup() deletes it, so no picker is deleted twice.
    std::unique_ptr<QWidget> window_;
    AppConfig* config_ = nullptr;

    // The tag searches the service received (the rows' painting also asks
    // for unknown users).
    QStringList tagPaths() const
    {
        QStringList paths;
        for (const TestRequest& r : service_->requests())
            if (r.path.startsWith(QLatin1String("/v3/tag/")))
                paths << r.path;
        return paths;
    }
    int tagRequests() const { return tagPaths().size(); }
    // With no search received the index is -1 and value() gives an empty string, so a comparison
    // fails with a message and no access goes out of range.
    QString lastTagPath() const { return tagPaths().value(tagPaths().size() - 1); }

    // A rectangle at the top left of the window, in screen coordinates.
    QRect cursorAt(int x, int y) const { return QRect(window_->mapToGlobal(QPoint(x, y)), QSize(1, 16)); }

private slots:
    void initTestCase()
    {
        // The heights and positions expected below are plain pixels and hold at a factor of 1.
        SetDpiScaleFactor(1.0f);
        config_ = new AppConfig(this);
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        config_->SetImagesServer(service_->hostAndPort());
        window_ = std::make_unique<QWidget>();
        window_->resize(600, 600);
        // A child counts as visible only while its parent is shown, so the isVisible() checks need
        // this.
        window_->show();
    }

    void cleanup()
    {
        window_.reset();
        // The pools outlive a test function: without these two calls, users and pictures of one
        // test could be found by the next.
        TeamPool::DestroyInstance();
        PixPool::Release();
        service_.reset();
        Zentroapi::ClearSession();
    }

    void mentionRequests_data()
    {
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QString>("path");
        // The call passes 0 and then 50, the path carries 50 and then 0. A group of 0 turns the
        // search to the team, whose id then stands where the group's was. The blank in the word is
        // compared as a blank, not percent-encoded.
        QTest::newRow("group feed") << kGroup << "/v3/tag/users/700/50/0/ki m";
        QTest::newRow("whole team") << qint64(0) << "/v3/tag/team/users/1/50/0/ki m";
    }

    void mentionRequests()
    {
        QFETCH(qint64, group);
        QFETCH(QString, path);
        // One wildcard route answers both kinds of search, so a wrong path shows in the comparison
        // of lastTagPath() and not as an unanswered request. The non-member is sent first to make
        // the order tell: 5, 6 comes out as 6, 5 for a group.
        service_->route("GET", "/v3/tag/{*rest}",
                        TestReply::json(users({ { 5, false }, { 6, true } }, true)));
        AtTagWidget picker(window_.get());
        picker.SearchTagUsers(kTeam, group, QStringLiteral("ki m"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 1);
        QCOMPARE(lastTagPath(), path);
        QVERIFY(picker.isVisible());
        QCOMPARE(picker.lastText, QStringLiteral("ki m"));
        // Members first in a group search; the service's order in a team search.
        QCOMPARE(shownUsers(picker), group ? (QList<qint64> { 6, 5 }) : (QList<qint64> { 5, 6 }));
        QCOMPARE(picker.TagList()->teamId, kTeam);

        // The same word in other letters, while shown, asks nothing.
        QVERIFY(testkit::startCounting(*service_));
        // Without the fresh count above, the first search would still be counted and the 0 below
        // would fail.
        picker.SearchTagUsers(kTeam, group, QStringLiteral("KI M"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 0);
        // A word of 101 characters asks nothing and leaves the picker.
        picker.SearchTagUsers(kTeam, group, QString(101, QLatin1Char('a')), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 0);
        QCOMPARE(shownUsers(picker).size(), 2);
    }

    void emptyReplyCloses()
    {
        service_->route("GET", "/v3/tag/{*rest}", TestReply::json(users({}, false)));
        AtTagWidget picker(window_.get());
        QSignalSpy focusOut(&picker, &AtTagWidget::sig_FocusOut);
        // The text has to be non-empty beforehand, or the isEmpty() check could pass without the
        // reply having cleared anything.
        picker.lastText = QStringLiteral("old");
        picker.SearchTagUsers(kTeam, 0, QStringLiteral("zz"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(focusOut.count(), 1);
        QVERIFY(picker.lastText.isEmpty());
        // A failed request is a search without matches; the word is asked again.
        service_->route("GET", "/v3/tag/{*rest}", TestReply::empty(500));
        picker.SearchTagUsers(kTeam, 0, QStringLiteral("zz"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(focusOut.count(), 2);
        // The count was not restarted, so 2 means one request for each search: the second "zz" was
        // not taken for a repeat.
        QCOMPARE(tagRequests(), 2);
    }

    // Typed "k", then "ki": the slow answer for "k" comes last and is dropped.
    void lateMentionReplyDropped()
    {
        // Both routes name their full path, so each word has its own answer, and the 400 ms hold
        // the first one back until the second has come. The wildcard of the other tests could not
        // tell the two apart.
        service_->route("GET", "/v3/tag/team/users/1/50/0/k",
                        TestReply::json(users({ { 1, false } }, false)).withDelay(400));
        service_->route("GET", "/v3/tag/team/users/1/50/0/ki",
                        TestReply::json(users({ { 2, false } }, false)));
        AtTagWidget picker(window_.get());
        picker.SearchTagUsers(kTeam, 0, QStringLiteral("k"), 0, 50, cursorAt(10, 10));
        picker.SearchTagUsers(kTeam, 0, QStringLiteral("ki"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 2);
        QCOMPARE(shownUsers(picker), QList<qint64> { 2 });
        QCOMPARE(picker.lastText, QStringLiteral("ki"));
        // A reply that comes after the editor forgot the search shows nothing.
        picker.hide();
        picker.SearchTagUsers(kTeam, 0, QStringLiteral("k"), 0, 50, cursorAt(10, 10));
        // Called before the event loop runs again, so the reply to "k" can only arrive after the
        // search was forgotten. The row of user 2 is left from the search before.
        picker.ForgetSearch();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(!picker.isVisible());
        QCOMPARE(shownUsers(picker), QList<qint64> { 2 });
    }

    void mentionHeights_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("height");
        // The heights differ by 98 for three more users. They fit 49 pixels a row plus 4: 3 * 49 +
        // 4 = 151 and 5 * 49 + 4 = 249, so the sixth user adds no height.
        QTest::newRow("3 users") << 3 << 151;
        QTest::newRow("6 users") << 6 << 249;
    }

    void mentionHeights()
    {
        QFETCH(int, rows);
        QFETCH(int, height);
        QList<QPair<qint64, bool>> list;
        for (int i = 0; i < rows; ++i)
            list << qMakePair(qint64(10 + i), true);
        service_->route("GET", "/v3/tag/{*rest}", TestReply::json(users(list, true)));
        AtTagWidget picker(window_.get());
        picker.SearchTagUsers(kTeam, kGroup, QStringLiteral("a"), 0, 50, cursorAt(30, 40));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(picker.height(), height);
        QCOMPARE(picker.width(), 260);
        // In the upper half: below the cursor's line.
        QCOMPARE(picker.pos(), QPoint(30, 40 + 15 + 3));
    }

    void placement_data()
    {
        QTest::addColumn<int>("parentHeight");
        QTest::addColumn<int>("cursorTop");
        QTest::addColumn<int>("top");
        QTest::newRow("upper half: below") << 600 << 100 << 100 + 15 + 3;
        // Three rows are 151 high. The picker's top is 500 - 3 - 151 + 1 = 347, which puts its
        // last line at 497, 3 above the cursor's top.
        QTest::newRow("lower half: above") << 600 << 500 << 500 - 3 - 151 + 1;
        // Above the line the top would be 150 - 3 - 151 + 1 = -3, outside the parent; below it,
        // 168 + 151 runs past the parent's 200. The picker covers the line then, with its top at
        // 10.
        QTest::newRow("lower half of a short parent: over the line") << 200 << 150 << 10;
    }

    void placement()
    {
        QFETCH(int, parentHeight);
        QFETCH(int, cursorTop);
        QFETCH(int, top);
        window_->resize(600, parentHeight);
        service_->route("GET", "/v3/tag/{*rest}",
                        TestReply::json(users({ { 1, true }, { 2, true }, { 3, true } }, true)));
        AtTagWidget picker(window_.get());
        picker.SearchTagUsers(kTeam, kGroup, QStringLiteral("a"), 0, 50, cursorAt(20, cursorTop));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(picker.pos(), QPoint(20, top));
    }

    // Near the screen's edges, with its parent running off the screen, the
    // picker is moved in: all of it inside the screen's free area, where the
    // parent (which shows only what lies inside it) is.
    void staysOnTheScreen_data()
    {
        QTest::addColumn<QPoint>("cursor"); // in the part of the parent on the screen, 400 x 400
        QTest::addColumn<int>("rows");
        QTest::newRow("right edge") << QPoint(350, 100) << 3;
        // Five rows are 249 high. Below the line they would reach 190 + 15 + 3 + 249 = 457, above
        // it they would start at 190 - 3 - 249 + 1 = -61. Neither fits into the 400 on the screen,
        // so the picker has to be moved.
        QTest::newRow("lower half of the part on the screen") << QPoint(20, 190) << 5;
        QTest::newRow("corner") << QPoint(390, 390) << 3;
    }
    void staysOnTheScreen()
    {
        QFETCH(QPoint, cursor);
        QFETCH(int, rows);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // bottomRight() is the last pixel inside the area, so an offset of 399 leaves 400 x 400 of
        // the window on the screen and the other 200 beyond its right and bottom edges.
        window_->setGeometry(QRect(screen.bottomRight() - QPoint(399, 399), QSize(600, 600)));
        // The window system may move the window later than the call. cursorAt() maps through the
        // window's position, so the search has to wait until that is final.
        QTRY_COMPARE(window_->geometry().topLeft(), screen.bottomRight() - QPoint(399, 399));
        QList<QPair<qint64, bool>> list;
        for (int i = 0; i < rows; ++i)
            list << qMakePair(qint64(10 + i), true);
        service_->route("GET", "/v3/tag/{*rest}", TestReply::json(users(list, true)));
        AtTagWidget picker(window_.get());
        picker.SearchTagUsers(kTeam, kGroup, QStringLiteral("a"), 0, 50, cursorAt(cursor.x(), cursor.y()));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(picker.isVisible());
        const QRect shown(picker.mapToGlobal(QPoint(0, 0)), picker.size());
        QVERIFY2(screen.contains(shown),
                 qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
        // A child is clipped to its parent, so lying inside the screen is not enough for the whole
        // picker to be seen.
        QVERIFY(window_->rect().contains(picker.geometry()));
    }

    // A click on a row chooses it, on the hint row of a missing team it asks
    // to be closed: nothing waits for a second click.
    void clickChooses()
    {
        service_->route("GET", "/v3/tag/{*rest}", TestReply::json(users({ { 5, true }, { 6, true } }, true)));
        AtTagWidget picker(window_.get());
        QList<qint64> chosen;
        connect(&picker, &AtTagWidget::sig_SelectTagItem, this,
                [&chosen](QListWidgetItem* item) { chosen << static_cast<AtTagListItem*>(item)->user; });
        QSignalSpy focusOut(&picker, &AtTagWidget::sig_FocusOut);
        picker.SearchTagUsers(kTeam, kGroup, QStringLiteral("u"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QListWidget* rows = picker.List();
        // visualItemRect() is in the viewport's coordinates, so the click goes to the viewport and
        // not to the list.
        desktopinput::Click(rows->viewport(), rows->visualItemRect(rows->item(1)).center());
        QCOMPARE(chosen, QList<qint64> { 6 });
        QCOMPARE(focusOut.count(), 0);

        // A search without a team is answered on the spot, so the hint row is there without
        // waiting for the service.
        picker.SearchTagUsers(0, 0, QStringLiteral("b"), 0, 50, cursorAt(10, 10));
        QVERIFY(picker.isVisible());
        desktopinput::Click(rows->viewport(), rows->visualItemRect(rows->item(0)).center());
        QCOMPARE(chosen, QList<qint64> { 6 });
        QVERIFY(focusOut.count() >= 1);
        QVERIFY(!picker.isVisible());
    }

    // Without a team: one empty row (the hint), which Return only hides.
    void missingTeam()
    {
        AtTagWidget picker(window_.get());
        int chosen = 0;
        connect(&picker, &AtTagWidget::sig_SelectTagItem, this, [&chosen] { ++chosen; });
        picker.SearchTagUsers(0, 0, QStringLiteral("a"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 0);
        QVERIFY(picker.isVisible());
        QCOMPARE(shownUsers(picker), QList<qint64> { 0 });
        picker.List()->setCurrentRow(0);
        QTest::keyClick(picker.List(), Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(chosen, 0);

        ShapTagWidget numbers(window_.get());
        numbers.SearchTagFeeds(0, QStringLiteral("12"), 0, 20, cursorAt(10, 10));
        QVERIFY(numbers.isVisible());
        QCOMPARE(shownFeeds(numbers), QList<qint64> { 0 });
        numbers.OnItemChosen(numbers.List()->item(0));
        QVERIFY(!numbers.isVisible());
    }

    void keys()
    {
        service_->route("GET", "/v3/tag/{*rest}", TestReply::json(users({ { 5, true }, { 6, true } }, true)));
        AtTagWidget picker(window_.get());
        QList<qint64> chosen;
        connect(&picker, &AtTagWidget::sig_SelectTagItem, this,
                [&chosen](QListWidgetItem* item) { chosen << static_cast<AtTagListItem*>(item)->user; });
        QSignalSpy focusOut(&picker, &AtTagWidget::sig_FocusOut);
        picker.SearchTagUsers(kTeam, kGroup, QStringLiteral("u"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        picker.List()->setCurrentRow(1);
        QTest::keyClick(picker.List(), Qt::Key_Return);
        QCOMPARE(chosen, QList<qint64> { 6 });
        QTest::keyClick(picker.List(), Qt::Key_Escape);
        // One signal after both keys: it is Escape's, and Return added none.
        QCOMPARE(focusOut.count(), 1);
    }

    // Photos of the rows a scroll stop names, as 80-pixel thumbnails, by
    // this picker's own queue; a range whose rows went meanwhile asks nothing.
    void photosOfVisibleRows()
    {
        // The rows of the reply name no photos. The paths come from TeamPool under the same team
        // and ids, so the users have to be there first.
        for (qint64 id : { 5, 6, 7 }) {
            user_info user;
            user.teamIndex = kTeam;
            user.index = id;
            user.name = QStringLiteral("User %1").arg(id);
            user.status = QStringLiteral("approval");
            user.profile_image = QStringLiteral("/profile/%1.png").arg(id);
            TeamPool::instance()->AddUser(user);
        }
        service_->route("GET", "/v3/tag/{*rest}",
                        TestReply::json(users({ { 5, true }, { 6, true }, { 7, true } }, true)));
        service_->route("GET", "/r80x80/{*rest}", TestReply::raw("not a picture", 404));
        AtTagWidget picker(window_.get());
        picker.SearchTagUsers(kTeam, kGroup, QStringLiteral("u"), 0, 50, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        // Requests made while the rows were first shown must not count, only those of the scroll
        // stop.
        QVERIFY(testkit::startCounting(*service_));
        // A persistent index follows its row and turns invalid when clear() removes it, which
        // gives the range whose rows went meanwhile.
        const QPersistentModelIndex gone(picker.List()->model()->index(2, 0));
        picker.OnTagListScrollStop(picker.List()->model()->index(0, 0), picker.List()->model()->index(1, 0));
        QVERIFY(testkit::settle(*service_));
        QStringList paths;
        for (const TestRequest& r : service_->requests("GET", "/r80x80/{*rest}"))
            paths << r.path;
        // The two requests may arrive in either order. Row 2, user 7, lies outside the range and
        // must be missing.
        paths.sort();
        QCOMPARE(paths, (QStringList { "/r80x80/profile/5.png", "/r80x80/profile/6.png" }));
        QVERIFY(testkit::startCounting(*service_));
        picker.List()->clear();
        picker.OnTagListScrollStop(gone, gone);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }

    void feedNumbers()
    {
        service_->route("GET", "/v3/tag/feeds/{*rest}", TestReply::json(feeds({ 9001, 9002 })));
        ShapTagWidget picker(window_.get());
        picker.SearchTagFeeds(kTeam, QStringLiteral("12"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(lastTagPath(), QStringLiteral("/v3/tag/feeds/1/20/0/12"));
        QCOMPARE(shownFeeds(picker), (QList<qint64> { 9001, 9002 }));
        // The number is kept, not the text, which is why "012" below is a repeat.
        QCOMPARE(picker.lastFeed, qint64(12));
        // The heights fit 55 pixels a row plus 4: 2 * 55 + 4 = 114 here and 5 * 55 + 4 = 279 for
        // the six posts further down.
        QCOMPARE(picker.height(), 114);
        // 012 is 12: nothing is asked.
        QVERIFY(testkit::startCounting(*service_));
        picker.SearchTagFeeds(kTeam, QStringLiteral("012"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 0);
        // A failure leaves an open picker open with its rows.
        service_->route("GET", "/v3/tag/feeds/{*rest}", TestReply::empty(500));
        picker.SearchTagFeeds(kTeam, QStringLiteral("13"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(picker.isVisible());
        QCOMPARE(shownFeeds(picker).size(), 2);
        // The failure sets the number back to 0. A next word that also reads as 0 therefore equals
        // it and is not asked.
        QCOMPARE(picker.lastFeed, qint64(0));
        // A word that is no number, right after a reset, reads as 0: nothing.
        QVERIFY(testkit::startCounting(*service_));
        picker.SearchTagFeeds(kTeam, QStringLiteral("(12)"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 0);
        // Five or more posts: five rows high.
        service_->route("GET", "/v3/tag/feeds/{*rest}", TestReply::json(feeds({ 1, 2, 3, 4, 5, 6 })));
        picker.SearchTagFeeds(kTeam, QStringLiteral("1"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(picker.height(), 279);
        // No posts: the picker asks to be closed.
        QSignalSpy focusOut(&picker, &ShapTagWidget::sig_FocusOut);
        service_->route("GET", "/v3/tag/feeds/{*rest}", TestReply::json(feeds({})));
        picker.SearchTagFeeds(kTeam, QStringLiteral("77"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(focusOut.count(), 1);
        QCOMPARE(picker.lastFeed, qint64(0));
    }

    void lateFeedReplyDropped()
    {
        service_->route("GET", "/v3/tag/feeds/1/20/0/9", TestReply::json(feeds({ 9 })).withDelay(400));
        service_->route("GET", "/v3/tag/feeds/1/20/0/90", TestReply::json(feeds({ 90 })));
        ShapTagWidget picker(window_.get());
        picker.SearchTagFeeds(kTeam, QStringLiteral("9"), 0, 20, cursorAt(10, 10));
        picker.SearchTagFeeds(kTeam, QStringLiteral("90"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(tagRequests(), 2);
        QCOMPARE(shownFeeds(picker), QList<qint64> { 90 });
        QCOMPARE(picker.lastFeed, qint64(90));
    }

    // A post of several lines is shown on one line, and the row paints.
    void feedRowPaints()
    {
        service_->route("GET", "/v3/tag/feeds/{*rest}", TestReply::json(feeds({ 9001 })));
        ShapTagWidget picker(window_.get());
        picker.SearchTagFeeds(kTeam, QStringLiteral("9"), 0, 20, cursorAt(10, 10));
        QVERIFY(testkit::settle(*service_));
        const QImage shot = picker.List()->viewport()->grab().toImage();
        // The 55 lines looked at are the height of the one row. A single pixel darker than the
        // middle counts as something drawn, and both loops stop at the first.
        bool ink = false;
        for (int y = 0; y < 55 && !ink; ++y)
            for (int x = 0; x < shot.width() && !ink; ++x)
                ink = shot.pixelColor(x, y).lightness() < 128;
        QVERIFY(ink);
    }
};

ZENTRO_TEST_MAIN(TestTagPickers)
#include "tst_tagpickers.moc"
