// The public group-feed directory: its first page and total, the search
// rules, the orders, paging, the subscribe and tour buttons, and a page that
// fails or never goes out.

#include "../main/HeaderTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "feed/PublicGroupDlg.h"
#include "feed/PublicGroupList.h"
#include "feed/PublicGroupListDelegate.h"
#include "feed/PublicGroupListItem.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinToggleButton.h"
#include "widgets/SearchEdit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QUrlQuery>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 7;
// The {team} part stands for the team number in the route pattern. The recorded request carries
// the real path, which for team 7 is /v3/feedgroups/public/7.
const char* const kPage = "/v3/feedgroups/public/{team}";
const char* const kCount = "/v3/feedgroups/public/count/{team}";

// Stands in for the real header and only writes down what the directory asks of it. Nothing is
// reported back, so a row's state cannot change through this class, and the tests can compare the
// calls as text and in order.
class DirectoryHeader : public HeaderLink
{
public:
    void ToggleGroupFeedSubscription(QWidget*, qint64 team, qint64 group, bool subscribe,
                                     const QString& name) override
    {
        // The flag is written as 1 or 0, giving for example "toggle 7 1001 1 Group 1". The name is
        // filled in last, so a percent sign in it could not be taken for a later placeholder.
        calls << QStringLiteral("toggle %1 %2 %3 %4").arg(team).arg(group).arg(subscribe).arg(name);
    }
    void ShowGroupFeed(qint64 team, qint64 group) override
    {
        calls << QStringLiteral("show %1 %2").arg(team).arg(group);
    }
    QStringList calls;
};

// Group n gets the id 1000 + n and the name "Group n", so with a first page starting at 0 the row
// number gives the id. The 3 users and 9 feeds are the starting values that subscribeAndTour
// checks against.
QJsonObject groupRow(int n, int state = 0)
{
    return {
        { "team", kTeam },    { "feedgroup", 1000 + n }, { "groupname", QStringLiteral("Group %1").arg(n) },
        { "state", state },   { "usercount", 3 },        { "feedcount", 9 },
        { "description", "" }
    };
}

// Builds rows numbered from first: page(20, 20) holds the ids 1020 to 1039, and page(40, 0) is a
// valid reply with an empty list, which is not the same as a failed one.
TestReply page(int first, int count)
{
    QJsonArray rows;
    for (int i = 0; i < count; ++i)
        rows.append(groupRow(first + i));
    return TestReply::json(QJsonObject { { "feedgroups", rows } });
}

// Full decoding lets a search with spaces be compared as it was typed. A missing key also comes
// back as an empty string, so a test for absence has to use hasQueryItem instead.
QString query(const TestRequest& request, const char* key)
{
    return request.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
}

} // namespace

class TestPublicGroups : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    DirectoryHeader header_;

    // Page requests in the order they came in. Index 0 is the one that opening the dialog causes,
    // so a test's own first request is at index 1.
    QList<TestRequest> pages() const { return service_.requests("GET", kPage); }

    // Both routes are set before the dialog exists, because it asks for its first page and total
    // without being told to. The total is 45 whatever the number of rows. A null result means a
    // timeout, so callers check it before use.
    std::unique_ptr<PublicGroupDlg> opened(int rows)
    {
        service_.route("GET", kPage, page(0, rows));
        service_.route("GET", kCount, TestReply::json(QJsonObject { { "count", 45 } }));
        auto dlg = std::make_unique<PublicGroupDlg>(kTeam);
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        // The page and the total are separate replies, so both are waited for. Seeing 45 shows
        // that the count has arrived, and a finished load means that a following request is not
        // competing with the first one.
        if (!QTest::qWaitFor([&] { return !dlg->IsLoading() && dlg->TotalCount() == 45; }, 10000))
            return nullptr;
        return dlg;
    }

    // Clicks the centre of a row's button.
    void clickButton(PublicGroupDlg* dlg, int row, bool subscribe)
    {
        // The buttons are areas worked out by the delegate and not widgets of their own, so the
        // click goes to the list's viewport at the centre of the rectangle that the delegate gives
        // for the row.
        PublicGroupList* list = dlg->List();
        const QModelIndex index = list->model()->index(row, 0);
        const QRect r = list->visualRect(index);
        const QRect button = subscribe ? list->Delegate()->SubscribeButtonRect(r, index)
                                       : list->Delegate()->TourButtonRect(r, index);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button.center());
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        // The lookup returns the same recorder for whatever widget asks, so calls from each dialog
        // end up in header_.calls.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        // The pool is emptied first so that team 7 is the only one in it. Its name is what
        // firstPageAndTotal expects in the window title.
        TeamPool::instance()->ClearAll();
        team_info team;
        team.index = kTeam;
        team.name = "Bluefield";
        TeamPool::instance()->AddTeam(team);
    }

    // Takes the header out again while the member is still alive, so no installed pointer to it
    // outlives the test object.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Settling comes before the clearing: a request still under way from the previous test
        // would otherwise be recorded after clearRequests() and shift the indexes and counts used
        // by the next one.
        QVERIFY(testkit::settle(service_));
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.calls.clear();
    }

    void firstPageAndTotal()
    {
        auto dlg = opened(20);
        QVERIFY(dlg);
        QCOMPARE(dlg->windowTitle(), QString("Public group feeds [Bluefield]"));
        QCOMPARE(dlg->List()->count(), 20);
        QCOMPARE(pages().size(), 1);
        const TestRequest r = pages().first();
        QCOMPARE(r.path, QString("/v3/feedgroups/public/7"));
        QVERIFY(!r.query.hasQueryItem("search"));
        QCOMPARE(query(r, "count"), QString("20"));
        QCOMPARE(query(r, "start"), QString("0"));
        QCOMPARE(query(r, "order"), QString("subscribe"));
        QCOMPARE(query(r, "reverse"), QString("1"));
        QCOMPARE(service_.requests("GET", kCount).size(), 1);
    }

    void searchRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("requested");
        QTest::newRow("one character")
            << "a" << PublicGroupDlg::tr("One character searches are not supported.") << false;
        // The length rule looks at the trimmed text, so "  a " counts as one character and is
        // refused. The text sent is not trimmed: " ab" goes out with its leading space.
        QTest::newRow("one character with spaces")
            << "  a " << PublicGroupDlg::tr("One character searches are not supported.") << false;
        QTest::newRow("two characters, sent as typed") << " ab"
                                                       << "" << true;
    }

    void searchRules()
    {
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(bool, requested);
        auto dlg = opened(3);
        QVERIFY(dlg);
        // The answer is queued before Return is pressed, so it is ready when the box comes up.
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        dlg->SearchField()->setText(text);
        QTest::keyClick(dlg->SearchField(), Qt::Key_Return);
        if (requested) {
            QTRY_COMPARE_WITH_TIMEOUT(pages().size(), 2, 10000);
            QCOMPARE(query(pages().at(1), "search"), text);
            return;
        }
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        // A refused search must leave things as they were. Settling first gives a wrongly sent
        // request time to show up, and only then are the one page request and the three rows
        // checked.
        QVERIFY(testkit::settle(service_));
        QCOMPARE(pages().size(), 1);
        QCOMPARE(dlg->List()->count(), 3);
    }

    void sameSearchInOtherCaseSendsNothing()
    {
        auto dlg = opened(3);
        QVERIFY(dlg);
        dlg->RequestPublicGroups("Road", false);
        // Waits for the first search to finish, so that the silence after "rOAD" comes from the
        // text being the same apart from case and not from a load still running.
        QTRY_VERIFY_WITH_TIMEOUT(pages().size() == 2 && !dlg->IsLoading(), 10000);
        dlg->RequestPublicGroups("rOAD", false);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(pages().size(), 2);
    }

    void orders_data()
    {
        QTest::addColumn<int>("button"); // 0 created, 1 name
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("reverse");
        QTest::newRow("created") << 0 << "created"
                                 << "1";
        QTest::newRow("name") << 1 << "groupname"
                              << "0";
    }

    void orders()
    {
        QFETCH(int, button);
        QFETCH(QString, order);
        QFETCH(QString, reverse);
        auto dlg = opened(3);
        QVERIFY(dlg);
        // Either button must start again from row 0 with its own direction: creation order is
        // asked for reversed, name order is not.
        QTest::mouseClick(button == 0 ? dlg->OrderCreatedButton() : dlg->OrderNameButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(pages().size(), 2, 10000);
        QCOMPARE(query(pages().at(1), "order"), order);
        QCOMPARE(query(pages().at(1), "reverse"), reverse);
        QCOMPARE(query(pages().at(1), "start"), QString("0"));
    }

    // After a full page the next one starts behind it; after a short page,
    // or a page with nothing, there is none.
    void paging()
    {
        auto dlg = opened(20);
        QVERIFY(dlg);
        // The new route takes over from the one set by opened(), so the next request is answered
        // with groups 20 to 39. The list grows to 40, which shows that the page was added and did
        // not replace the first.
        service_.route("GET", kPage, page(20, 20));
        dlg->RequestPublicGroups(QString(), true);
        QTRY_COMPARE_WITH_TIMEOUT(dlg->List()->count(), 40, 10000);
        QCOMPARE(query(pages().at(1), "start"), QString("20"));
        service_.route("GET", kPage, page(40, 0));
        dlg->RequestPublicGroups(QString(), true);
        // An empty page leaves the list at 40 rows, so the row count cannot show when it has
        // arrived. The third request together with the end of loading does.
        QTRY_VERIFY_WITH_TIMEOUT(pages().size() == 3 && !dlg->IsLoading(), 10000);
        QCOMPARE(dlg->List()->count(), 40);
        QCOMPARE(dlg->List()->emptyState, int(PublicGroupList::NoGroups));
        dlg->RequestPublicGroups(QString(), true);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(pages().size(), 3);
    }

    void shortPageEndsPaging()
    {
        // 13 rows are fewer than the 20 asked for, and that alone ends the paging, even though the
        // reported total of 45 says there are more groups.
        auto dlg = opened(13);
        QVERIFY(dlg);
        dlg->RequestPublicGroups(QString(), true);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(pages().size(), 1);
    }

    void emptyStates_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("state");
        QTest::newRow("no public groups") << "" << int(PublicGroupList::NoGroups);
        QTest::newRow("nothing found") << "zzz" << int(PublicGroupList::NoResults);
    }

    void emptyStates()
    {
        QFETCH(QString, search);
        QFETCH(int, state);
        // The empty page stays routed for the search as well, so both rows get the same reply.
        // Only the search text decides between NoGroups and NoResults.
        auto dlg = opened(0);
        QVERIFY(dlg);
        if (!search.isEmpty()) {
            dlg->RequestPublicGroups(search, false);
            QTRY_VERIFY_WITH_TIMEOUT(pages().size() == 2 && !dlg->IsLoading(), 10000);
        }
        QCOMPARE(dlg->List()->emptyState, state);
    }

    // A failed page is told rather than shown as an empty directory.
    void failedPage()
    {
        auto dlg = opened(3);
        QVERIFY(dlg);
        // The failure is set up only after a good first page, so it hits the search alone. The
        // state must stay Listing, and loading must have ended, or the dialog would look busy
        // after the box is closed.
        service_.route("GET", kPage, TestReply::empty(500));
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg->RequestPublicGroups("road", false);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, PublicGroupDlg::tr("unknown error."));
        QCOMPARE(dlg->List()->emptyState, int(PublicGroupList::Listing));
        QVERIFY(!dlg->IsLoading());
    }

    // Without a team nothing goes out; the search must still work afterwards.
    void unsentPageKeepsTheSearchUsable()
    {
        // Built directly and not through opened(), which would wait for a total of 45 that a
        // dialog without a team never gets. Loading is checked after showing and again after the
        // search, since a flag left set could block later requests.
        PublicGroupDlg dlg(0);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(!dlg.IsLoading());
        dlg.RequestPublicGroups("road", false);
        QVERIFY(!dlg.IsLoading());
        QVERIFY(testkit::settle(service_));
        QVERIFY(pages().isEmpty());
    }

    void subscribeAndTour()
    {
        auto dlg = opened(3);
        QVERIFY(dlg);
        clickButton(dlg.get(), 1, true);
        clickButton(dlg.get(), 1, true); // within a second: ignored
        clickButton(dlg.get(), 2, false);
        // Row 1 is group 1001 and row 2 is group 1002. Three clicks must leave exactly two calls,
        // the repeated subscribe having been dropped.
        QCOMPARE(header_.calls, (QStringList { "toggle 7 1001 1 Group 1", "show 7 1002" }));
        // The row changes only when the header reports success.
        QVERIFY(!dlg->List()->Row(1)->info.state);
        // The -1 means that the feed count is left alone: users go from 3 to 4 while feeds stay at
        // 9. The later call names group 1002 but team 8, so row 2 must not change.
        dlg->UpdatePublicGroup(kTeam, 1001, true, 4, -1);
        QVERIFY(dlg->List()->Row(1)->info.state);
        QCOMPARE(dlg->List()->Row(1)->info.usercount, 4);
        QCOMPARE(dlg->List()->Row(1)->info.feedcount, 9);
        dlg->UpdatePublicGroup(kTeam + 1, 1002, true, 4, 4);
        QVERIFY(!dlg->List()->Row(2)->info.state);
    }

    void removedGroupIsHiddenAndTotalAskedAgain()
    {
        auto dlg = opened(3);
        QVERIFY(dlg);
        dlg->RemovePublicGroup(kTeam, 1000);
        // The row is hidden and not taken out, so Row(0) still refers to group 1000. The first
        // count request came from opening the dialog, and the removal must cause the second.
        QVERIFY(dlg->List()->Row(0)->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", kCount).size(), 2, 10000);
    }
};

// The test class is declared in a source file, so the moc output has to be included after it for
// its Q_OBJECT code to be built.
ZENTRO_TEST_MAIN(TestPublicGroups)
#include "tst_publicgroups.moc"
