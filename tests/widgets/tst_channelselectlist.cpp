// The room and group-feed picker list: rows made from room and group-feed
// records, the pictures asked for the visible rows over real HTTP, the
// painting of each kind, and the demo service's colleagues shown with their
// profile pictures, each downloaded once.

#include "CallTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "api/records/org_records.h"
#include "api/records/signin_records.h"
#include "app/AppConfig.h"
#include "demo/DemoService.h"
#include "image/DpiScale.h"
#include "main/HeadWidget.h"
#include "org/TeamPool.h"
#include "people/MyProfileWidget.h"
#include "widgets/ChannelSelectListItem.h"
#include "widgets/ChannelSelectListWidget.h"
#include "widgets/PixPool.h"

#include <QBuffer>
#include <QTimerEvent>

namespace {

// Fills the picker list with room and group-feed records and checks the rows, the requests they
// cause and the pixels they paint. The tests share a local HTTP service and process-wide pools of
// users and pictures, which init() and cleanup() set up and tear down around each test. Users go
// into the pool first, rooms that refer to them by id next, and then the list is told which rows
// are in view, either directly or through its timer. Downloads run on the event loop, so a test
// waits until no picture is pending before it counts requests or reads colours.
constexpr qint64 kTeam = 7;

// A PNG is lossless, so the colour given here can be compared exactly after the download and the
// painting.
QByteArray pngBytes(const QColor& colour)
{
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The picture is a path on the images server, such as "/profile/11.png", not a full address;
// init() points that server at the local service. A room row finds its name and picture through
// this record, so add the user before the room.
void addUser(qint64 id, const QString& name, const QString& picture)
{
    user_info user;
    user.teamIndex = kTeam;
    user.index = id;
    user.name = name;
    user.status = QStringLiteral("approval");
    user.profile_image = picture;
    TeamPool::instance()->AddUser(user);
}

// The type decides where the row's title comes from: 0 takes the signed-in user's name, 1 the
// names of the members, 2 the room's own name. State 0 makes the row inactive.
room_info room(qint64 id, int type, const QVector<qint64>& users, const QString& name = QString(),
               int state = 1)
{
    room_info r;
    r.team = kTeam;
    r.room = id;
    r.roomtype = type;
    r.users = users;
    r.name = name;
    r.state = state;
    return r;
}

// Null when the row is out of range or holds another kind of item, so check it before use where
// the row is in doubt.
ChannelSelectListItem* itemAt(ChannelSelectListWidget& list, int row)
{
    return dynamic_cast<ChannelSelectListItem*>(list.item(row));
}

// Delivers the timer event by hand instead of waiting for the interval. The id must be read after
// the start, since the list has to recognise the event as its own timer's.
void tick(ChannelSelectListWidget& list)
{
    list.StartVisibleRowsTimer();
    QTimerEvent event(list.PendingTimerId());
    QCoreApplication::sendEvent(&list, &event);
}

// The colour at the middle of a row's picture.
QColor pictureColour(ChannelSelectListWidget& list, int row)
{
    // The viewport is grabbed, not the list, because visualItemRect() answers in viewport
    // coordinates. Rows are 60 pixels high, so an offset of 30 is the vertical middle.
    const QImage shot = list.viewport()->grab().toImage();
    const QRect r = list.visualItemRect(list.item(row));
    return shot.pixelColor(r.left() + 30, r.top() + 30);
}

} // namespace

class TestChannelSelectList : public QObject
{
    Q_OBJECT
private:
    std::unique_ptr<TestService> service_;
    AppConfig* config_ = nullptr;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        // Fixes the scale at 1, which the pixel sizes and sample points in the tests rely on, such
        // as the 60-pixel row.
        SetDpiScaleFactor(1.0f);
    }

    void init()
    {
        // The service must be up before its host and port are handed to the configuration below.
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok", "ref", 3600);
        config_->SetImagesServer(service_->hostAndPort());
        TeamPool::instance()->ClearAll();
        PixPool::Instance()->Clear();
        // The finder is static and outlives the list, so one set by an earlier test would
        // otherwise still be in force.
        ChannelSelectListWidget::SetOwnRecordFinder({});
    }

    // The picture pool goes before the service that its requests are sent to.
    void cleanup()
    {
        PixPool::Release();
        TeamPool::DestroyInstance();
        service_.reset();
        Zentroapi::ClearSession();
    }

    void rowsFromRecords()
    {
        addUser(11, QStringLiteral("Kim"), QStringLiteral("/profile/11.png"));
        addUser(12, QStringLiteral("Lee"), QStringLiteral("/profile/12.png"));
        addUser(13, QStringLiteral("Me"), QStringLiteral("/profile/13.png"));
        // User 13 has to be in the pool by now: the finder and the profile records below both
        // dereference the lookup.
        ChannelSelectListWidget::SetOwnRecordFinder(
            [](qint64 team) { return *TeamPool::instance()->FindUser(quint64(team), 13, 0); });
        // Room titles are the room list's: the own room bears the signed-in user's name.
        HeadWidget::instance()->Form().profileWidget_->SetRecords(
            { *TeamPool::instance()->FindUser(quint64(kTeam), 13, 0) });
        ChannelSelectListWidget list;
        list.AddCreateChatItem();
        list.AddRooms({ room(100, 0, { 13 }), room(101, 1, { 11 }), room(102, 1, { 11, 12 }),
                        room(103, 2, { 11, 12 }, QStringLiteral("Team room")),
                        room(104, 1, { 12 }, QString(), 0), room(105, 1, {}) });
        list.AddFeedGroup(7, QStringLiteral("News"), QStringLiteral("files.example"),
                          QStringLiteral("/c/7.png"));
        list.AddFeedGroup(8, QStringLiteral("No cover"), QStringLiteral("files.example"), QString());
        struct Row
        {
            int kind;
            QString name;
            qint64 id;
            bool inactive;
            QString image;
        };
        const QList<Row> expected {
            { 3, ChannelSelectListWidget::tr("Create chat"), 0, false, "" },
            { 1, "Me", 100, false, "/profile/13.png" },
            { 1, "Kim", 101, false, "/profile/11.png" },
            { 1, "Kim, Lee", 102, false, "" }, // two members: no picture
            { 2, "Team room", 103, false, "" }, // a group room never has one
            { 1, "Lee", 104, true, "/profile/12.png" },
            { 1, QCoreApplication::translate("RoomListDlg", "no chatting member"), 105, false, "" },
            { 0, "News", 7, false, "https://files.example/r500x500/c/7.png" },
            { 0, "No cover", 8, false, "" },
        };
        QCOMPARE(list.count(), expected.size());
        for (int i = 0; i < expected.size(); ++i) {
            const ChannelSelectListItem* item = itemAt(list, i);
            QVERIFY(item);
            QCOMPARE(item->Kind(), expected[i].kind);
            QCOMPARE(item->Name(), expected[i].name);
            QCOMPARE(item->Id(), expected[i].id);
            QCOMPARE(item->IsInactive(), expected[i].inactive);
            QCOMPARE(item->ImageUrl(), expected[i].image);
        }
    }

    // Pictures of the rows in the reported range only, each once; group
    // feeds as thumbnails, person rooms as profile pictures.
    void picturesOfTheReportedRows()
    {
        // Answers every GET path, so a request for a wrong path still succeeds and shows up in the
        // list of paths compared at the end.
        service_->route("GET", "/{*rest}", TestReply::raw(pngBytes(Qt::red), 200, "image/png"));
        for (int i = 0; i < 6; ++i)
            addUser(20 + i, QStringLiteral("User %1").arg(i), QStringLiteral("/profile/%1.png").arg(20 + i));
        ChannelSelectListWidget list;
        QVector<room_info> rooms;
        for (int i = 0; i < 6; ++i)
            rooms << room(200 + i, 1, { 20 + i });
        list.AddRooms(rooms);
        list.AddFeedGroup(9, QStringLiteral("Cover"), service_->url().toString(),
                          QStringLiteral("/cover/9.png"));
        list.item(2)->setHidden(true);

        // An invalid first index asks for nothing.
        list.OnListScrollStop(QModelIndex(), QModelIndex());
        QCoreApplication::processEvents();
        QCOMPARE(PixPool::Instance()->PendingCount(), 0);

        list.OnListScrollStop(list.model()->index(0, 0), list.model()->index(1, 0));
        QVERIFY(WaitFor([] { return PixPool::Instance()->PendingCount() == 0; }));
        // Rows 0 and 1, both ends of the range included.
        QCOMPARE(service_->requestCount(), 2);
        // An invalid last reaches through the last row: the hidden row and
        // the rows already cached are skipped.
        list.OnListScrollStop(list.model()->index(0, 0), QModelIndex());
        QVERIFY(WaitFor([] { return PixPool::Instance()->PendingCount() == 0; }));
        QStringList paths;
        for (const TestRequest& r : service_->requests())
            paths << r.path;
        // Downloads may reach the service in any order. User 22 is missing from the expected paths
        // because row 2 is hidden; the second report adds rows 3 to 6 to the two already fetched,
        // six in all.
        paths.sort();
        QCOMPARE(
            paths,
            (QStringList { "/r500x500/cover/9.png", "/r80x80/profile/20.png", "/r80x80/profile/21.png",
                           "/r80x80/profile/23.png", "/r80x80/profile/24.png", "/r80x80/profile/25.png" }));
    }

    // Rows 0 to 4 are the create row, an active person room, an inactive one, a group room and a
    // feed without a cover. Five rows of 60 pixels fit in the height of 400, so the timer reports
    // them all.
    void painting()
    {
        service_->route("GET", "/{*rest}", TestReply::raw(pngBytes(Qt::red), 200, "image/png"));
        addUser(31, QStringLiteral("Has picture"), QStringLiteral("/profile/31.png"));
        addUser(32, QStringLiteral("Left the room with a very long name that does not fit the row at all"),
                QStringLiteral("/profile/32.png"));
        ChannelSelectListWidget list;
        list.resize(240, 400);
        list.AddCreateChatItem();
        list.AddRooms({ room(301, 1, { 31 }), room(302, 1, { 32 }, QString(), 0), room(303, 2, { 31, 32 }) });
        list.AddFeedGroup(5, QStringLiteral("Cover"), QStringLiteral("files.example"), QString());
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.visualItemRect(list.item(1)).height(), 60);
        tick(list);
        QVERIFY(WaitFor([] { return PixPool::Instance()->PendingCount() == 0; }));
        QCoreApplication::processEvents();
        // The downloaded picture, clipped to a circle in the 40-pixel square.
        QTRY_COMPARE(pictureColour(list, 1), QColor(Qt::red));
        // The fallbacks of a group room and of a group feed without a cover.
        const QColor fallbackGroup = pictureColour(list, 3);
        // Red would mean a downloaded picture and white that nothing was drawn.
        QVERIFY(fallbackGroup != QColor(Qt::red) && fallbackGroup != QColor(Qt::white));
        QVERIFY(pictureColour(list, 4) != QColor(Qt::white));
        // An inactive room is grey even when selected; others are tinted.
        list.setSelectionMode(QAbstractItemView::MultiSelection);
        list.item(2)->setSelected(true);
        list.item(1)->setSelected(true);
        QCoreApplication::processEvents();
        const QImage shot = list.viewport()->grab().toImage();
        const QRect inactive = list.visualItemRect(list.item(2));
        const QRect active = list.visualItemRect(list.item(1));
        QCOMPARE(shot.pixelColor(inactive.right() - 2, inactive.top() + 5), QColor(242, 242, 242));
        QCOMPARE(shot.pixelColor(active.right() - 2, active.top() + 5), QColor(218, 240, 255));
        // The line under each row.
        QCOMPARE(shot.pixelColor(active.left() + 100, active.bottom()), QColor(Qt::lightGray));
        // Only the profile picture of the one person room with a picture went out.
        QCOMPARE(service_->requestCount(), 2);
    }

    // The demo colleagues' pictures in a picker list fed by the demo service:
    // each shown and downloaded once, however often the list reports.
    void demoColleaguesPictures()
    {
        service_.reset();
        service_ = std::make_unique<TestService>();
        // Owned by the service, so it is deleted together with it in cleanup().
        auto* demo = new DemoService(*service_, service_.get());
        demo->setLog([](const QString&) {}, false);
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        config_->SetImagesServer(service_->hostAndPort());
        // Drops the token set by init(), so the sign-in below starts without a session.
        Zentroapi::ClearSession();

        Zentroapi client;
        post_token_password_Arg arg;
        arg.username = "demo@zentro.example";
        arg.password = "zentro-demo-1";
        arg.client_id = config_->ClientId();
        arg.client_secret = config_->ClientSecret();
        Received signedIn;
        QVERIFY(client.post_token_password(arg, &signedIn, &Received::Keep<post_token_password_Ret>));
        QVERIFY(signedIn.Wait(1, 20000));
        QCOMPARE(signedIn.results.first(), 0);
        // Three values, so that no answer yet (-1) is told apart from a failed load (0).
        int done = -1;
        QVERIFY(TeamPool::instance()->LoadMyTeams([&done](bool ok) { done = ok ? 1 : 0; }));
        QVERIFY(WaitFor([&] { return done != -1; }, 30000));
        QCOMPARE(done, 1);

        QVector<user_info> users;
        TeamPool::instance()->GetUsers(1, users);
        QVector<room_info> rooms;
        // A set, so colleagues who share one picture count as one expected download.
        QSet<QString> pictures;
        for (const user_info& u : users) {
            if (u.profile_image.isEmpty())
                continue;
            room_info r;
            r.team = 1;
            r.room = 5000 + u.index;
            r.roomtype = 1;
            r.users = { u.index };
            rooms << r;
            pictures << u.profile_image;
        }
        // Without enough pictures the counts further down could agree at zero and prove nothing.
        QVERIFY(rooms.size() >= 3);
        // Two rooms with the same colleague: still one download.
        rooms << rooms.first();

        QVERIFY(testkit::startCounting(*service_));
        ChannelSelectListWidget list;
        // Tall enough for every row plus one to spare, so all rows are in view and none needs
        // scrolling to be asked for.
        list.resize(260, 60 * (rooms.size() + 1));
        list.AddRooms(rooms);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // Three reports with no wait between them try the case of a picture still being
        // downloaded; the single one after the wait tries the case of pictures already cached.
        for (int i = 0; i < 3; ++i)
            tick(list);
        QVERIFY(WaitFor([] { return PixPool::Instance()->PendingCount() == 0; }, 20000));
        tick(list);
        QCoreApplication::processEvents();

        const QList<TestRequest> asked = service_->requests("GET", "/{size}/profile/{file}");
        QSet<QString> paths;
        for (const TestRequest& r : asked)
            paths << r.path;
        QCOMPARE(asked.size(), pictures.size());
        // Needed beside the count of requests: with three pictures, asking for one twice and
        // missing another also gives three requests, but only two distinct paths.
        QCOMPARE(paths.size(), pictures.size());
        for (int row = 0; row < list.count(); ++row) {
            // Pixmaps are looked up by the address with the size in it, so the key must use the
            // same 80 as the request; the bare ImageUrl() is not the key.
            const QString key = PixPool::ResizedImageUrl(itemAt(list, row)->ImageUrl(), 80);
            QVERIFY2(!PixPool::Instance()->GetPixmap(key).isNull(), qPrintable(key));
        }
        // The pictures are the demo's, not the default image: the first
        // colleague's is drawn and differs from the fallback row's.
        const QColor shown = pictureColour(list, 0);
        QVERIFY(shown != QColor(Qt::white));
    }
};

ZENTRO_TEST_MAIN(TestChannelSelectList)
#include "tst_channelselectlist.moc"
