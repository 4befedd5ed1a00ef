// The storage window's pickers: the rooms and group feeds they list (left
// rooms by the setting, the preselected one chosen), the group request for
// another team, covers fetched once even when they fail, and Control-click
// that keeps the chosen row.

#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "storage/StorageChatRoomListWidget.h"
#include "storage/StorageChatRoomListWidgetItem.h"
#include "storage/StorageFeedGroupListWidget.h"
#include "storage/StorageFeedGroupListWidgetItem.h"
#include "widgets/PixPool.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>

namespace {

// Also the current team init() sets, so a list given this id counts as showing the main window's
// team until a test changes currentTeam.
constexpr qint64 kTeam = 11;

// State 0 stands for a room the user has left: "Left behind" is built with it and drops out of the
// list when the setting hides such rooms.
room_info room(qint64 id, const QString& name, int state = 1)
{
    room_info r;
    r.team = kTeam;
    r.room = id;
    r.roomtype = 2;
    r.state = state;
    r.name = name;
    return r;
}

// Without a host and path the group has no cover to fetch, which failedCoverAskedOnce() relies on
// for its second row.
feedgroups_info group(qint64 id, const QString& name, const QString& host = QString(),
                      const QString& path = QString())
{
    feedgroups_info g;
    g.team = kTeam;
    g.feedgroup = id;
    g.groupname = name;
    g.host = host;
    g.path = path;
    return g;
}

// The header's lists as a test gives them.
class ListsLink : public HeaderLink
{
public:
    QVector<room_info> rooms;
    QVector<feedgroups_info> groups;
    // Filters by team as the caller asks, so the room with team 0 that init() adds is dropped here
    // and does not reach the widget.
    QVector<room_info> CollectRooms(qint64 team) const override
    {
        QVector<room_info> out;
        for (const room_info& r : rooms) {
            if (r.team == team)
                out << r;
        }
        return out;
    }
    // Replaces whatever the caller's vector held and filters nothing. A group with id 0 therefore
    // reaches the widget, and leaving it out is the widget's own work.
    void CollectFeedGroups(QVector<feedgroups_info>& records) const override { records = groups; }
};

// Reads the names back from the row items, in row order. Each row must be a
// StorageChatRoomListWidgetItem, as the result of the cast is used directly.
QStringList roomNames(const StorageChatRoomListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << dynamic_cast<StorageChatRoomListWidgetItem*>(list.item(i))->Room().name;
    return names;
}

QStringList groupNames(const StorageFeedGroupListWidget& list)
{
    QStringList names;
    for (int i = 0; i < list.count(); ++i)
        names << dynamic_cast<StorageFeedGroupListWidgetItem*>(list.item(i))->Group().groupname;
    return names;
}

} // namespace

// Each test gets its own local service, so request counts start from zero, while the link, the
// settings and the picture pool live on between tests. Room lists are filled from the link, group
// lists from the link or the service depending on the current team. init() therefore puts the
// shared parts back before a test builds its widget.
class TestStoragePickers : public QObject
{
    Q_OBJECT

    ListsLink link_;
    std::unique_ptr<TestService> service_;

private slots:
    void initTestCase()
    {
        // Qt needs this call when resources are linked in from a static library; without it their
        // paths would not be found.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("pickers@zentro.example"), this);
        HeaderLink::Install(&link_, {});
    }

    void init()
    {
        // The pool outlives a test. A cover left in it by an earlier one could spare a request and
        // upset the counts.
        PixPool::Instance()->Clear();
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-pickers", "ref", 3600);
        SessionState::MainWindowValues().currentTeam = kTeam;
        link_.rooms = { room(1, "Design"), room(2, "Left behind", 0), room(3, "Launch") };
        room_info noTeam = room(4, "No team");
        noTeam.team = 0;
        link_.rooms << noTeam;
        link_.groups.clear();
    }

    void cleanup() { service_.reset(); }

    // Takes the pointer to link_ out while the member still exists.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void roomsByTheSetting_data()
    {
        QTest::addColumn<bool>("showLeft");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("left rooms shown") << true << QStringList { "Design", "Left behind", "Launch" };
        QTest::newRow("left rooms hidden") << false << QStringList { "Design", "Launch" };
    }

    void roomsByTheSetting()
    {
        QFETCH(bool, showLeft);
        QFETCH(QStringList, names);
        // The setting has to be in place before show(), because that is when the list is filled.
        UserConfig::instance()->SetShowExitRoom(showLeft);
        StorageChatRoomListWidget list;
        list.teamId = kTeam;
        // Room 3 is the third row with left rooms shown and the second without them, so both data
        // rows together prove that the choice goes by id and not by position.
        list.roomId = 3;
        list.resize(300, 400);
        list.show();
        QCOMPARE(roomNames(list), names);
        QCOMPARE(list.SelectedRoomTitle(), QStringLiteral("Launch"));
        // A second show loads nothing again.
        link_.rooms.clear();
        // The link has no rooms any more, so a reload would empty the list; unchanged names show
        // that the rows were kept.
        list.hide();
        list.show();
        QCOMPARE(roomNames(list), names);
    }

    // Control-click on the chosen room keeps it chosen.
    void controlClickKeepsTheRoom()
    {
        UserConfig::instance()->SetShowExitRoom(true);
        StorageChatRoomListWidget list;
        list.teamId = kTeam;
        list.resize(300, 400);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QRect first = list.visualItemRect(list.item(0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
        QVERIFY(list.item(0)->isSelected());
        // In Qt's item views a Control-click normally takes a selected row out of the selection,
        // which would leave the window without a chosen room.
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, first.center());
        QVERIFY(list.item(0)->isSelected());
        QCOMPARE(list.selectedItems().size(), 1);
    }

    // The team the main window shows: the header's list, no request.
    void groupsOfTheCurrentTeam()
    {
        link_.groups = { group(5, "Sales"), group(6, "Support"), group(0, "no id") };
        StorageFeedGroupListWidget list;
        list.teamId = kTeam;
        list.groupId = 6;
        list.show();
        QCOMPARE(groupNames(list), (QStringList { "Sales", "Support" }));
        QCOMPARE(list.SelectedGroupName(), QStringLiteral("Support"));
        // Gives a stray request time to reach the service, so that the zero below is not merely
        // read too early.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }

    // Another team's groups come by one request, in their order.
    void groupsOfAnotherTeam()
    {
        // The list asks for team 11 while 99 is current, which sends it to the service. The link
        // has no groups here, so the rows can only come from the reply.
        SessionState::MainWindowValues().currentTeam = 99;
        QJsonArray groups;
        // Sorting by id or by name would both put Alpha (7) before Zeta (8), so the expected order
        // holds only if the reply's own order is kept.
        groups.append(QJsonObject { { "team", kTeam }, { "feedgroup", 8 }, { "groupname", "Zeta" } });
        groups.append(QJsonObject { { "team", kTeam }, { "feedgroup", 7 }, { "groupname", "Alpha" } });
        service_->route("GET", QStringLiteral("/v3/feedgroups/%1").arg(kTeam),
                        TestReply::json(QJsonObject { { "feedgroups", groups } }));
        StorageFeedGroupListWidget list;
        list.teamId = kTeam;
        list.show();
        QTRY_COMPARE(list.count(), 2);
        QCOMPARE(groupNames(list), (QStringList { "Zeta", "Alpha" }));
        QCOMPARE(service_->requestCount(), 1);
    }

    // A cover that fails is not asked for again; one without a path never is.
    void failedCoverAskedOnce()
    {
        // The size goes in front of the group's path: "/cover/sales.jpg" is asked for as
        // "/r720x720/cover/sales.jpg".
        service_->route("GET", "/r720x720/cover/{name}", TestReply::empty(404));
        const QString host = service_->url().toString();
        link_.groups = { group(5, "Sales", host, "/cover/sales.jpg"), group(6, "Plain") };
        StorageFeedGroupListWidget list;
        list.teamId = kTeam;
        list.resize(300, 400);
        // Set up before show(), so that a stop signal sent early is not missed.
        QSignalSpy stop(&list, &StorageFeedGroupListWidget::sig_scrollStop);
        list.show();
        QVERIFY(stop.wait(3000));
        QVERIFY(testkit::waitClientQuiet());
        // The 404 still leaves an entry under the cover's key, so the pool can tell a cover that
        // failed from one not yet asked for.
        QTRY_VERIFY(
            PixPool::Instance()->Contains(StorageFeedGroupListWidget::CoverKey(link_.groups.first())));
        QCOMPARE(service_->requestCount(), 1);
        // Goes over both rows again by hand: the failed cover and the group without a path must
        // leave the count at 1.
        list.UpdateThumbnail(list.model()->index(0, 0), list.model()->index(1, 0));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
    }
};

ZENTRO_TEST_MAIN(TestStoragePickers)
#include "tst_storagepickers.moc"
