/*
 * Drives the feed-group calls against a test service and checks both directions: the request a
 * call sends and the record its reply is read into. Small builders fill the argument records,
 * Issue binds one to a client method, and running the result on client_ tells by its bool whether
 * the call was taken up. The outcome lands later in received_, so routes must be set on service_
 * before the call, and Wait must succeed before a record is read. Tests that count requests let
 * the service settle first, since a stray one could still be under way. Slots ending in _data
 * supply the rows for the slot of the same name.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/records/feed_group_records.h"

#include <QJsonDocument>

#include <algorithm>

namespace {

// Arg cannot be deduced from the id, so callers name it, as in group<get_feedgroup_base_Arg>(0).
// It fits a record with a feedgroup field; the other fields keep that record's own defaults.
template<class Arg> Arg group(qint64 id)
{
    Arg a;
    a.feedgroup = id;
    return a;
}

// Zero is a useful input here: get_feedgroups_freeze and get_feedgroups_star then leave the team
// out of the path, while get_feedgroups refuses to send.
template<class Arg> Arg team(qint64 id)
{
    Arg a;
    a.team = id;
    return a;
}

// A pin of -1 leaves the query empty, while 1 gives pin=1.
get_feedgroup_Arg oneGroup(qint64 id, int pin)
{
    get_feedgroup_Arg a;
    a.feedgroup = id;
    a.pin = pin;
    return a;
}

// The kind becomes a path segment and autojoin a query item, and -1 drops either one. So
// members(42, 1, 1) asks for /v3/feedgroup/users/42/1 with autojoin=1, while a kind of 0 is a real
// value and is sent.
get_feedgroup_users_Arg members(qint64 id, int kind, int autojoin)
{
    get_feedgroup_users_Arg a;
    a.feedgroup = id;
    a.userType = kind;
    a.autojoin = autojoin;
    return a;
}

// An empty text or -1 drops that one item from the query; zero does not. With count 20, start 0
// and reverse 0 all three are sent, but with reverse -1 the query has no reverse at all.
get_feedgroups_public_Arg directory(qint64 teamId, const QString& search, int count, int start,
                                    const QString& order, int reverse)
{
    get_feedgroups_public_Arg a;
    a.team = teamId;
    a.search = search;
    a.count = count;
    a.start = start;
    a.order = order;
    a.reverse = reverse;
    return a;
}

// The default arguments give the smallest body: empty users, an empty cover and invite 0 add no
// key, whereas ispublic is written even when it is 0. The description is fixed, so the expected
// bodies in requests_data have to contain "about".
post_feedgroup_Arg newGroup(qint64 teamId, const QString& name, const QVector<qint64>& users = {},
                            const QString& cover = QString(), int invite = 0, bool isPublic = false)
{
    post_feedgroup_Arg a;
    a.team = teamId;
    a.name = name;
    a.description = QStringLiteral("about");
    a.users = users;
    a.coverimage = cover;
    a.invite = invite;
    a.ispublic = isPublic;
    return a;
}

// Serves calls that put the users into a JSON body as well as delete_feedgroup_user, which puts
// them into the path. There an empty list is valid, while the invite and manager calls refuse it.
template<class Arg> Arg withUsers(qint64 id, const QVector<qint64>& users)
{
    Arg a;
    a.feedgroup = id;
    a.users = users;
    return a;
}

// Each setting has three states: -1 is left out, 0 and 1 are sent. own(42, 1, 0, -1, 1) therefore
// gives alertfeed 1, alertreply 0 and freeze 1, with no star. A freeze with the other three unset
// is refused.
put_feedgroup_Arg own(qint64 id, int alertfeed, int alertreply, int star, int freeze)
{
    put_feedgroup_Arg a;
    a.feedgroup = id;
    a.alertfeed = alertfeed;
    a.alertreply = alertreply;
    a.star = star;
    a.freeze = freeze;
    return a;
}

// Passes on all three lists whatever the type is, so a row can hold lists that the call has to
// ignore. rule(42, 1, { 1 }, { 2 }, {}) must still send nothing but the type.
put_feedgroup_autojoin_Arg rule(qint64 id, int type, const QVector<qint64>& departments,
                                const QVector<qint64>& titles, const QVector<qint64>& positions)
{
    put_feedgroup_autojoin_Arg a;
    a.feedgroup = id;
    a.type = type;
    a.department = departments;
    a.job_title = titles;
    a.job_position = positions;
    return a;
}

// Team 0 leaves the team out of the path. These ids are written to the body as JSON numbers,
// unlike the quoted ids of the users lists.
put_feedgroups_star_Arg stars(qint64 teamId, const QVector<qint64>& ids)
{
    put_feedgroups_star_Arg a;
    a.team = teamId;
    a.feedgroups = ids;
    return a;
}

// An entry pairs a tag with one group id, and id 0 stands for a tag without a group. The order of
// the entries matters, because neighbours with the same tag are sent as one folder.
put_feedgroups_star_tag_Arg folders(const QVector<feedgroup_star_entry>& entries)
{
    put_feedgroups_star_tag_Arg a;
    a.entries = entries;
    return a;
}

// Gives distinct ascending ids from 1000000000000000001 on. They have nineteen digits, which makes
// for long paths, and lie far beyond 2^53, so an id that went through a double would come back
// changed and fail the comparison.
QVector<qint64> idRange(int count)
{
    QVector<qint64> ids;
    for (int i = 1; i <= count; ++i)
        ids.append(1000000000000000000LL + i);
    return ids;
}

// The first record of its kind among those received.
template<class Ret> const Ret* First(const Received& received)
{
    // The record is picked by its type and not by its position, so a test with two calls under way
    // need not know which reply came first. The pointer returned still belongs to received and is
    // good only while the record stays there.
    for (const auto& record : received.records) {
        if (const auto* r = dynamic_cast<const Ret*>(record.data()))
            return r;
    }
    // Null means that no reply of this type arrived; callers check for it before they read any
    // field.
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests, once per row where there is a _data slot. A failed
// QVERIFY or QCOMPARE returns from the function it stands in, so the checks after it are skipped
// for that row.
class TestFeedGroupCalls : public CallTest
{
    Q_OBJECT
private slots:
    // After the call each row gives the tunnel flag, method, path, query, body, content type and
    // reply status. With the flag set, a PUT or DELETE goes out as a POST with /put or /delete in
    // front of the path; a POST keeps its path. The order of the values must match the order of
    // the columns.
    void requests_data()
    {
        AddRequestColumns(); // Content-Type "-": none at all
        QTest::addColumn<int>("status");

        // These are QByteArray and not plain literals because a value streamed into a row must
        // have exactly the type of its column.
        const QByteArray get("GET"), post("POST"), put("PUT"), del("DELETE"), none("-"),
            json("application/json");
        // Reading.
        QTest::newRow("groups of a team")
            << Issue(&Zentroapi::get_feedgroups, team<get_feedgroups_Arg>(7)) << false << get
            << QByteArray("/v3/feedgroups/7") << QByteArray() << QByteArray() << none << 200;
        // The same call with team 0 and team 7 differs only in the last path segment; 0 is not
        // written out as /0.
        QTest::newRow("fixed groups, no team")
            << Issue(&Zentroapi::get_feedgroups_freeze, team<get_feedgroups_freeze_Arg>(0)) << false << get
            << QByteArray("/v3/feedgroups/freeze") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("fixed groups of a team")
            << Issue(&Zentroapi::get_feedgroups_freeze, team<get_feedgroups_freeze_Arg>(7)) << false << get
            << QByteArray("/v3/feedgroups/freeze/7") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("one group, no pins")
            << Issue(&Zentroapi::get_feedgroup, oneGroup(42, -1)) << false << get
            << QByteArray("/v3/feedgroup/42") << QByteArray() << QByteArray() << none << 200;
        // The id is a negative number in a qint64, yet the path must show it unsigned:
        // 0x8000000000000001 becomes 9223372036854775809.
        QTest::newRow("one group with pins, id beyond 2^63")
            << Issue(&Zentroapi::get_feedgroup, oneGroup(qint64(0x8000000000000001ULL), 1)) << false << get
            << QByteArray("/v3/feedgroup/9223372036854775809") << QByteArray("pin=1") << QByteArray() << none
            << 200;
        // Group 0 is a valid target for the base settings, although get_feedgroup and
        // get_feedgroup_autojoin refuse it.
        QTest::newRow("base settings of group 0")
            << Issue(&Zentroapi::get_feedgroup_base, group<get_feedgroup_base_Arg>(0)) << false << get
            << QByteArray("/v3/feedgroup/base/0") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("automatic-join rules")
            << Issue(&Zentroapi::get_feedgroup_autojoin, group<get_feedgroup_autojoin_Arg>(42)) << false
            << get << QByteArray("/v3/feedgroup/autojoin/42") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("members for removal") << Issue(&Zentroapi::get_feedgroup_users, members(42, 1, 1))
                                             << false << get << QByteArray("/v3/feedgroup/users/42/1")
                                             << QByteArray("autojoin=1") << QByteArray() << none << 200;
        QTest::newRow("members, nothing set")
            << Issue(&Zentroapi::get_feedgroup_users, members(42, -1, -1)) << false << get
            << QByteArray("/v3/feedgroup/users/42") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("members of group 0")
            << Issue(&Zentroapi::get_feedgroup_users, members(0, 0, -1)) << false << get
            << QByteArray("/v3/feedgroup/users/0/0") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("directory, nothing set")
            << Issue(&Zentroapi::get_feedgroups_public, directory(7, {}, -1, -1, {}, -1)) << false << get
            << QByteArray("/v3/feedgroups/public/7") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("directory, a page")
            << Issue(&Zentroapi::get_feedgroups_public, directory(7, {}, 20, 40, {}, -1)) << false << get
            << QByteArray("/v3/feedgroups/public/7") << QByteArray("count=20&start=40") << QByteArray()
            << none << 200;
        // An unencoded & would end the search value early. Here & becomes %26, the blank %20, +
        // becomes %2B, % becomes %25, and the Korean syllable turns into its three UTF-8 bytes.
        QTest::newRow("directory, search encoded")
            << Issue(&Zentroapi::get_feedgroups_public,
                     directory(7, QStringLiteral("R&D +1 100% 팀"), 20, 0, QStringLiteral("groupname"), 0))
            << false << get << QByteArray("/v3/feedgroups/public/7")
            << QByteArray(
                   "search=R%26D%20%2B1%20100%25%20%ED%8C%80&count=20&start=0&order=groupname&reverse=0")
            << QByteArray() << none << 200;
        QTest::newRow("public group count")
            << Issue(&Zentroapi::get_feedgroups_public_count, team<get_feedgroups_public_count_Arg>(7))
            << false << get << QByteArray("/v3/feedgroups/public/count/7") << QByteArray() << QByteArray()
            << none << 200;
        QTest::newRow("favourites, no team")
            << Issue(&Zentroapi::get_feedgroups_star, team<get_feedgroups_star_Arg>(0)) << false << get
            << QByteArray("/v3/feedgroups/star") << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("favourite folders")
            << Issue(&Zentroapi::get_feedgroups_star_tag, get_feedgroups_star_tag_Arg()) << false << get
            << QByteArray("/v3/feedgroups/star/tag") << QByteArray() << QByteArray() << none << 200;

        // Creating and membership.
        QTest::newRow("new group, the least")
            << Issue(&Zentroapi::post_feedgroup, newGroup(0, QStringLiteral("Ops"))) << false << post
            << QByteArray("/v3/feedgroup/0") << QByteArray()
            << QByteArray(R"({"description":"about","ispublic":0,"name":"Ops"})") << json << 200;
        // Ids are sent as unsigned text, so -1 appears as 18446744073709551615, and the bool
        // becomes the number 1. The expected keys stand in alphabetical order, which matters for a
        // comparison of the body as text.
        QTest::newRow("new group, everything")
            << Issue(&Zentroapi::post_feedgroup,
                     newGroup(7, QStringLiteral("Ops"), { 5, -1 }, QStringLiteral("/9j/4AAQ"), 2, true))
            << true << post << QByteArray("/v3/feedgroup/7") << QByteArray()
            << QByteArray(R"({"coverimage":"/9j/4AAQ","description":"about","invite":2,"ispublic":1,)"
                          R"("name":"Ops","users":["5","18446744073709551615"]})")
            << json << 200;
        // The id is 2^53 + 1, the first whole number a double cannot hold. The status is 201
        // because this call takes 200 for a failure, as the invitations rows show.
        QTest::newRow("invite") << Issue(&Zentroapi::post_feedgroup_join,
                                         withUsers<post_feedgroup_join_Arg>(42, { 9007199254740993LL }))
                                << true << post << QByteArray("/v3/feedgroup/join/42") << QByteArray()
                                << QByteArray(R"({"users":["9007199254740993"]})") << json << 201;
        // Even without a body this POST carries application/json, while the tunnelled DELETE
        // further down is also sent as a POST but has no content type.
        QTest::newRow("subscribe") << Issue(&Zentroapi::post_feedgroup_public_join,
                                            group<post_feedgroup_public_join_Arg>(42))
                                   << false << post << QByteArray("/v3/feedgroup/public/join/42")
                                   << QByteArray() << QByteArray() << json << 200;
        QTest::newRow("unsubscribe") << Issue(&Zentroapi::delete_feedgroup_public_join,
                                              group<delete_feedgroup_public_join_Arg>(42))
                                     << false << del << QByteArray("/v3/feedgroup/public/join/42")
                                     << QByteArray() << QByteArray() << none << 200;
        QTest::newRow("unsubscribe, tunnelled")
            << Issue(&Zentroapi::delete_feedgroup_public_join, group<delete_feedgroup_public_join_Arg>(42))
            << true << post << QByteArray("/delete/v3/feedgroup/public/join/42") << QByteArray()
            << QByteArray() << none << 200;
        QTest::newRow("leave, asking first")
            << Issue(&Zentroapi::delete_feedgroup_user_prepare, group<delete_feedgroup_user_prepare_Arg>(3))
            << false << del << QByteArray("/v3/feedgroup/user/prepare/3") << QByteArray() << QByteArray()
            << none << 200;
        // With no users the path ends at the group. The next row adds the segments /7/9 for users
        // 7 and 9, so the length of the path grows with the list.
        QTest::newRow("leave") << Issue(&Zentroapi::delete_feedgroup_user,
                                        withUsers<delete_feedgroup_user_Arg>(3, {}))
                               << false << del << QByteArray("/v3/feedgroup/user/3") << QByteArray()
                               << QByteArray() << none << 204;
        QTest::newRow("remove members")
            << Issue(&Zentroapi::delete_feedgroup_user, withUsers<delete_feedgroup_user_Arg>(3, { 7, 9 }))
            << false << del << QByteArray("/v3/feedgroup/user/3/7/9") << QByteArray() << QByteArray() << none
            << 204;
        QTest::newRow("remove members, tunnelled")
            << Issue(&Zentroapi::delete_feedgroup_user, withUsers<delete_feedgroup_user_Arg>(3, { 7, 9 }))
            << true << post << QByteArray("/delete/v3/feedgroup/user/3/7/9") << QByteArray() << QByteArray()
            << none << 204;

        // Settings.
        QTest::newRow("star only") << Issue(&Zentroapi::put_feedgroup, own(42, -1, -1, 1, -1)) << false << put
                                   << QByteArray("/v3/feedgroup/42") << QByteArray()
                                   << QByteArray(R"({"star":1})") << none << 204;
        // The unset star leaves no key, while alertreply 0 does: -1 and 0 must not be treated
        // alike.
        QTest::newRow("own settings with freeze, tunnelled")
            << Issue(&Zentroapi::put_feedgroup, own(42, 1, 0, -1, 1)) << true << post
            << QByteArray("/put/v3/feedgroup/42") << QByteArray()
            << QByteArray(R"({"alertfeed":1,"alertreply":0,"freeze":1})") << none << 204;
        {
            // The record is changed for the second row after the first has been built from it, and
            // is gone by the time the rows run. The expected "{}" of the first row thus relies on
            // Issue keeping its own copy.
            put_feedgroup_base_Arg a;
            a.feedgroup = 42;
            QTest::newRow("base, nothing")
                << Issue(&Zentroapi::put_feedgroup_base, a) << false << put
                << QByteArray("/v3/feedgroup/base/42") << QByteArray() << QByteArray("{}") << none << 204;
            // Clearing needs a marker, because an empty description alone only means unset. The
            // flag sends "" for the description, and "delete_image" is turned into an empty
            // coverimage. An alertfeed of 2 goes out as 0, while an alertreply of 1 stays 1.
            a.clearDescription = true;
            a.coverimage = QStringLiteral("delete_image");
            a.alertfeed = 2;
            a.alertreply = 1;
            a.freeze = 0;
            QTest::newRow("base, clear description and cover")
                << Issue(&Zentroapi::put_feedgroup_base, a) << false << put
                << QByteArray("/v3/feedgroup/base/42") << QByteArray()
                << QByteArray(R"({"alertfeed":0,"alertreply":1,"coverimage":"","description":"","freeze":0})")
                << none << 200;
            // The group is left at its default, which yields the path ending in /0. Values such as
            // alerttype 2 pass unchanged, but freeze 5 becomes 0. The alert flags are not set and
            // so have no key.
            put_feedgroup_base_Arg b;
            b.name = QStringLiteral("New name");
            b.description = QStringLiteral("d");
            b.alerttype = 2;
            b.write = 1;
            b.remove = 2;
            b.replywrite = 1;
            b.replyremove = 2;
            b.invite = 1;
            b.coverimage = QStringLiteral("abc=");
            b.freeze = 5;
            QTest::newRow("base of group 0, everything, tunnelled")
                << Issue(&Zentroapi::put_feedgroup_base, b) << true << post
                << QByteArray("/put/v3/feedgroup/base/0") << QByteArray()
                << QByteArray(R"({"alerttype":2,"coverimage":"abc=","description":"d","freeze":0,"invite":1,)"
                              R"("name":"New name","remove":2,"replyremove":2,"replywrite":1,"write":1})")
                << none << 201;
        }
        QTest::newRow("managers") << Issue(&Zentroapi::put_feedgroup_admins,
                                           withUsers<put_feedgroup_admins_Arg>(0, { 5, 6 }))
                                  << false << put << QByteArray("/v3/feedgroup/admins/0") << QByteArray()
                                  << QByteArray(R"({"users":["5","6"]})") << none << 204;
        // A type of 0 or 1 says everything by itself: the department list given here must not
        // reach the body.
        QTest::newRow("automatic join off")
            << Issue(&Zentroapi::put_feedgroup_autojoin, rule(42, 0, { 1 }, {}, {})) << false << put
            << QByteArray("/v3/feedgroup/autojoin/42") << QByteArray() << QByteArray(R"({"type":0})") << none
            << 204;
        QTest::newRow("automatic join, whole team")
            << Issue(&Zentroapi::put_feedgroup_autojoin, rule(42, 1, { 1 }, { 2 }, {})) << false << put
            << QByteArray("/v3/feedgroup/autojoin/42") << QByteArray() << QByteArray(R"({"type":1})") << none
            << 204;
        // A type of -1 is left out, so the lists decide. Departments outrank the rest: titles { 2
        // } and positions { 3 } are dropped.
        QTest::newRow("automatic join, departments win")
            << Issue(&Zentroapi::put_feedgroup_autojoin, rule(42, -1, { 8, 9 }, { 2 }, { 3 })) << false << put
            << QByteArray("/v3/feedgroup/autojoin/42") << QByteArray()
            << QByteArray(R"({"department":["8","9"]})") << none << 204;
        // Without departments, titles and positions are sent as a pair, hence the empty
        // job_position next to the one title.
        QTest::newRow("automatic join, a title alone")
            << Issue(&Zentroapi::put_feedgroup_autojoin, rule(42, -1, {}, { 2 }, {})) << false << put
            << QByteArray("/v3/feedgroup/autojoin/42") << QByteArray()
            << QByteArray(R"({"job_position":[],"job_title":["2"]})") << none << 204;
        // Type 2 is not written to the body, and with three empty lists nothing else remains. The
        // call is still sent, not refused.
        QTest::newRow("automatic join, no lists, tunnelled")
            << Issue(&Zentroapi::put_feedgroup_autojoin, rule(42, 2, {}, {}, {})) << true << post
            << QByteArray("/put/v3/feedgroup/autojoin/42") << QByteArray() << QByteArray("{}") << none << 204;
        // An empty list is a valid request here and must be written as [], in contrast to the
        // empty lists that put_feedgroup_admins and post_feedgroup_join refuse.
        QTest::newRow("favourites, empty list")
            << Issue(&Zentroapi::put_feedgroups_star, stars(0, {})) << false << put
            << QByteArray("/v3/feedgroups/star") << QByteArray() << QByteArray(R"({"feedgroups":[]})") << none
            << 204;
        // The ids are bare numbers, so they must be written digit by digit: through a double,
        // 9007199254740993 would turn into 9007199254740992.
        QTest::newRow("favourites of a team, tunnelled, exact ids")
            << Issue(&Zentroapi::put_feedgroups_star, stars(7, { 9007199254740993LL, 5 })) << true << post
            << QByteArray("/put/v3/feedgroups/star/7") << QByteArray()
            << QByteArray(R"({"feedgroups":[9007199254740993,5]})") << none << 204;
        // No entries still produce one empty object inside starinfos, not an empty array. This PUT
        // has a JSON content type, whereas put_feedgroups_star sends none.
        QTest::newRow("folders, none") << Issue(&Zentroapi::put_feedgroups_star_tag, folders({})) << false
                                       << put << QByteArray("/v3/feedgroups/star/tag") << QByteArray()
                                       << QByteArray(R"({"starinfos":[{}]})") << json << 204;
        // Only neighbours are joined. The first three entries become tag A with [5,7], as id 0
        // adds no group; B has a tag alone; the later A starts a new object with [9]. The entry
        // with the empty tag yields its group without a tag key.
        QTest::newRow("folders in runs, tunnelled")
            << Issue(&Zentroapi::put_feedgroups_star_tag,
                     folders({ { "A", 0 }, { "A", 5 }, { "A", 7 }, { "B", 0 }, { "A", 9 }, { "", 3 } }))
            << true << post << QByteArray("/put/v3/feedgroups/star/tag") << QByteArray()
            << QByteArray(R"({"starinfos":[{"feedgroups":[5,7],"tag":"A"},{"tag":"B"},)"
                          R"({"feedgroups":[9],"tag":"A"},{"feedgroups":[3]}]})")
            << json << 204;
    }

    // The service answers with the row's own status, because the calls accept different ones. A
    // 204 has no body, so it gets the empty reply; the others get "{}".
    void requests()
    {
        QFETCH(int, status);
        // Exact ids beyond 2^53 are compared as sent: a parse would round them.
        const TestRequest req = CheckRequest(
            ApiServer::Api, status == 204 ? TestReply::empty(204) : TestReply::raw("{}", status),
            JsonWithoutBlanks);
        // A check that fails inside CheckRequest returns only from that helper, and this function
        // runs on. Without the question the content type would be checked on a request already
        // known to be wrong.
        if (!QTest::currentTestFailed())
            CheckContentType(req);
    }

    // Inputs the client must turn down before anything is sent. Zero is not refused everywhere:
    // requests_data has rows where group 0 or team 0 is valid, so each call needs its own rule.
    void refusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::newRow("groups of team 0") << Issue(&Zentroapi::get_feedgroups, team<get_feedgroups_Arg>(0));
        QTest::newRow("group 0") << Issue(&Zentroapi::get_feedgroup, oneGroup(0, 1));
        QTest::newRow("rules of group 0")
            << Issue(&Zentroapi::get_feedgroup_autojoin, group<get_feedgroup_autojoin_Arg>(0));
        QTest::newRow("directory of team 0")
            << Issue(&Zentroapi::get_feedgroups_public, directory(0, {}, 20, 0, {}, -1));
        QTest::newRow("count of team 0")
            << Issue(&Zentroapi::get_feedgroups_public_count, team<get_feedgroups_public_count_Arg>(0));
        // An invite needs at least one user, while delete_feedgroup_user with an empty list and a
        // group other than 0 is a normal request.
        QTest::newRow("invite nobody")
            << Issue(&Zentroapi::post_feedgroup_join, withUsers<post_feedgroup_join_Arg>(42, {}));
        QTest::newRow("subscribe to group 0")
            << Issue(&Zentroapi::post_feedgroup_public_join, group<post_feedgroup_public_join_Arg>(0));
        QTest::newRow("unsubscribe from group 0")
            << Issue(&Zentroapi::delete_feedgroup_public_join, group<delete_feedgroup_public_join_Arg>(0));
        QTest::newRow("prepare leaving group 0")
            << Issue(&Zentroapi::delete_feedgroup_user_prepare, group<delete_feedgroup_user_prepare_Arg>(0));
        QTest::newRow("leave group 0")
            << Issue(&Zentroapi::delete_feedgroup_user, withUsers<delete_feedgroup_user_Arg>(0, {}));
        QTest::newRow("own settings of group 0") << Issue(&Zentroapi::put_feedgroup, own(0, 1, 1, 1, -1));
        QTest::newRow("own settings, nothing set")
            << Issue(&Zentroapi::put_feedgroup, own(42, -1, -1, -1, -1));
        // Freeze is only an addition to the other settings: by itself it is refused just like a
        // call with nothing set, but together with alertfeed and alertreply it is sent.
        QTest::newRow("own settings, freeze alone")
            << Issue(&Zentroapi::put_feedgroup, own(42, -1, -1, -1, 1));
        QTest::newRow("no managers") << Issue(&Zentroapi::put_feedgroup_admins,
                                              withUsers<put_feedgroup_admins_Arg>(42, {}));
        QTest::newRow("setting rules of group 0")
            << Issue(&Zentroapi::put_feedgroup_autojoin, rule(0, 1, {}, {}, {}));
    }

    // Each row must fail in three visible ways: the call returns false, the service sees no
    // request, and the caller gets no result afterwards.
    void refusals()
    {
        QFETCH(IssueCall, issue);
        // All four methods have a catch-all route, so a call that is sent by mistake gets a normal
        // answer and shows up both in the request count and in the results.
        for (const char* method : { "GET", "POST", "PUT", "DELETE" })
            service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        // Requests are sent asynchronously, so the count means something only after the service
        // has settled; read at once, it could be 0 with a request still on its way.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    // Both calls use arguments that are accepted with a session, so the cleared session is the one
    // reason left for the refusal.
    void signedOutSendsNothing()
    {
        Zentroapi::ClearSession();
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        service_->route("DELETE", "/{*any}", TestReply::empty(204));
        QVERIFY(!Issue(&Zentroapi::get_feedgroups_freeze, team<get_feedgroups_freeze_Arg>(0))(*client_,
                                                                                              received_));
        // With a session, 250 members would go out in three batches. The refusal has to come
        // before the first of them, or part of the removal would be done.
        QVERIFY(!Issue(&Zentroapi::delete_feedgroup_user,
                       withUsers<delete_feedgroup_user_Arg>(3, idRange(250)))(*client_, received_));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    // Covers how a list element is read: ids as text or number, the nested alert and thumbnail
    // values, and wrong types that fall back to defaults without failing the reply.
    void groupList()
    {
        service_->route("GET", "/v3/feedgroups/{team}", TestReply::raw(Fixture("feedgroups.json")));
        QVERIFY(Issue(&Zentroapi::get_feedgroups, team<get_feedgroups_Arg>(7))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_feedgroups_Ret>();
        // The check must stand before the first use of r, because a reply of another type would
        // give no get_feedgroups_Ret to read.
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->feedgroups.size(), 4);
        // The reference points into the record held by received_, so it is valid as long as that
        // record is kept.
        const feedgroups_info& a = r->feedgroups.at(0);
        QCOMPARE(a.team, qint64(123456789012345LL)); // fifteen digits as text
        // This id is 2^53 + 1, so the comparison fails if the reader takes it through a double.
        QCOMPARE(a.feedgroup, qint64(9007199254740993LL));
        QCOMPARE(a.groupname, QString("Design review"));
        QVERIFY(a.writable);
        QCOMPARE(a.alert.alerttype, 2);
        QVERIFY(a.alert.alertfeed);
        QVERIFY(!a.alert.alertreply);
        // The alert part has a group field of its own, which this reader does not fill; the
        // group's id is in a.feedgroup.
        QCOMPARE(a.alert.feedgroup, qint64(0));
        QVERIFY(a.star);
        QVERIFY(a.freeze);
        QCOMPARE(a.newfeed, 12);
        QCOMPARE(a.host, QString("img.example"));
        QCOMPARE(a.path, QString("/cover/1.jpg"));
        QCOMPARE(a.width, 640);
        QCOMPARE(a.height, 360);
        // The tag stays empty for this call. It is get_feedgroups_star_tag that fills it, as
        // favouriteFolders checks.
        QVERIFY(a.tag.isEmpty());

        // Booleans and texts are not the number 1; "star": 2 is not a star.
        const feedgroups_info& b = r->feedgroups.at(1);
        QCOMPARE(b.feedgroup, qint64(42));
        QVERIFY(!b.writable);
        QVERIFY(!b.alert.alertfeed);
        QCOMPARE(b.alert.alerttype, 0);
        QVERIFY(!b.star);
        QVERIFY(!b.freeze);
        QCOMPARE(b.newfeed, 0);
        QVERIFY(b.host.isEmpty() && b.path.isEmpty());
        QCOMPARE(b.width, 0);

        // An element that is no object still takes its place, with every field at its default.
        QCOMPARE(r->feedgroups.at(2).feedgroup, qint64(0));
        QVERIFY(r->feedgroups.at(2).groupname.isEmpty());
        QCOMPARE(r->feedgroups.at(3).feedgroup, qint64(43));
        QVERIFY(r->feedgroups.at(3).host.isEmpty());
    }

    // The route matches any id, so the reply can name a group other than the one asked for. The
    // record must keep the 555 of the request, and its argument must come back with the context
    // the caller put in.
    void singleGroup()
    {
        service_->route("GET", "/v3/feedgroup/{id}", TestReply::raw(Fixture("feedgroup.json")));
        get_feedgroup_Arg arg = oneGroup(555, 1);
        arg.context = QVariant(QStringLiteral("event 21"));
        QVERIFY(Issue(&Zentroapi::get_feedgroup, arg)(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_feedgroup_Ret>();
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        const feedgroup_info& g = r->groupInfo;
        QCOMPARE(g.feedgroup, qint64(555)); // the request's id, not the reply's
        QCOMPARE(r->arg.context.toString(), QString("event 21"));
        QCOMPARE(g.team, qint64(7));
        QVERIFY(g.writable); // "write", not "writable"
        QCOMPARE(g.alert.alerttype, 1);
        QVERIFY(g.alert.alertfeed && g.alert.alertreply);
        QCOMPARE(g.alert.feedgroup, qint64(0));
        QCOMPARE(g.newfeed, 4);
        QCOMPARE(g.host, QString("img.example"));
        QCOMPARE(g.width, 100);
        QCOMPARE(g.height, 0);
        QCOMPARE(g.description, QString("Weekly design critique"));
        QCOMPARE(g.membertype, 2);
        QCOMPARE(g.invite, 2);
        QVERIFY(g.remove);
        QVERIFY(g.replywrite);
        QVERIFY(!g.replyremove); // 2: managers only
        QVERIFY(g.ispublic); // non-zero
        QVERIFY(!g.issubscribed); // a boolean is not a number
        QCOMPARE(g.usercount, 12);
        QCOMPARE(g.feedcount, 31);
        QCOMPARE(g.pins.size(), 3);
        // An id with all 64 bits set reads as -1 in a qint64, which is the same number seen as
        // signed.
        QCOMPARE(g.pins.at(0).feed, qint64(-1)); // all 64 bits
        QCOMPARE(g.pins.at(0).content, QString("Read the rules first"));
        QCOMPARE(g.pins.at(1).feed, qint64(0));
        QCOMPARE(g.pins.at(2).feed, qint64(77));
        QVERIFY(g.pins.at(2).content.isEmpty());
        QVERIFY(g.tag.isEmpty());
    }

    // Separates two kinds of default: the value a fresh record has and the value read from a reply
    // without the key. A thumbnail of null and pins given as an object must act like absent ones
    // and not fail the reply.
    void singleGroupWithoutKeys()
    {
        // Every key by its reading: a missing "membertype" reads 0, not the record's 1.
        QCOMPARE(feedgroup_info().membertype, 1);
        service_->route("GET", "/v3/feedgroup/{id}", TestReply::raw(R"({"thumbnail":null,"pins":{}})"));
        QVERIFY(Issue(&Zentroapi::get_feedgroup, oneGroup(5, -1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_feedgroup_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->groupInfo.membertype, 0);
        QCOMPARE(r->groupInfo.feedgroup, qint64(5));
        QVERIFY(r->groupInfo.pins.isEmpty());
        QVERIFY(r->groupInfo.host.isEmpty());
    }

    // Runs eight short replies through one test. Their values mix numbers, texts, booleans and
    // numbers out of range, because the fields do not all follow the same rule of conversion.
    void smallReplies()
    {
        service_->route("GET", "/v3/feedgroup/base/{id}",
                        TestReply::raw(R"({"groupname":"Ops","write":2,"remove":1,"replywrite":"1",)"
                                       R"("replyremove":2,"alerttype":1,"invite":2,"alertfeed":1,)"
                                       R"("alertreply":true,"freeze":1,"thumbnail":{"host":"h","path":"/p",)"
                                       R"("width":3,"height":4}})"));
        service_->route("GET", "/v3/feedgroup/autojoin/{id}",
                        TestReply::raw(R"({"auto_join":1,"join_all":0,"department":[3,"4",9007199254740993],)"
                                       R"("job_title":"x"})"));
        service_->route(
            "GET", "/v3/feedgroup/users/{*rest}",
            TestReply::raw(R"({"users":[{"user":"18446744073709551615","membertype":2,"autojoin":1},)"
                           R"({"user":8},[]]})"));
        service_->route("GET", "/v3/feedgroups/public/count/{team}", TestReply::raw(R"({"count":"12"})"));
        service_->route("GET", "/v3/feedgroups/freeze",
                        TestReply::raw(R"({"feedgroups":[5,"6",true,null]})"));
        service_->route("GET", "/v3/feedgroups/star/{team}", TestReply::raw(R"({"feedgroups":[11,12]})"));
        service_->route("DELETE", "/v3/feedgroup/user/prepare/{id}",
                        TestReply::raw(R"({"membertype":2,"needadmin":1,"removegroup":true})"));
        service_->route("POST", "/v3/feedgroup/public/join/{id}",
                        TestReply::raw(R"({"usercount":"13","feedcount":4294967302})"));

        // The calls go out in pairs, and the number given to Wait is the running total: 2, 4, 6,
        // 8. Within a pair the replies may arrive in either order.
        QVERIFY(
            Issue(&Zentroapi::get_feedgroup_base, group<get_feedgroup_base_Arg>(42))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_feedgroup_autojoin, group<get_feedgroup_autojoin_Arg>(42))(*client_,
                                                                                                 received_));
        QVERIFY(received_.Wait(2));
        QVERIFY(Issue(&Zentroapi::get_feedgroup_users, members(42, 0, -1))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::get_feedgroups_public_count,
                      team<get_feedgroups_public_count_Arg>(7))(*client_, received_));
        QVERIFY(received_.Wait(4));
        QVERIFY(Issue(&Zentroapi::get_feedgroups_freeze, team<get_feedgroups_freeze_Arg>(0))(*client_,
                                                                                             received_));
        QVERIFY(
            Issue(&Zentroapi::get_feedgroups_star, team<get_feedgroups_star_Arg>(7))(*client_, received_));
        QVERIFY(received_.Wait(6));
        QVERIFY(Issue(&Zentroapi::delete_feedgroup_user_prepare,
                      group<delete_feedgroup_user_prepare_Arg>(42))(*client_, received_));
        QVERIFY(Issue(&Zentroapi::post_feedgroup_public_join,
                      group<post_feedgroup_public_join_Arg>(42))(*client_, received_));
        QVERIFY(received_.Wait(8));
        // One result per call, all zero, so the comparison does not depend on the order of
        // arrival.
        QCOMPARE(received_.results, QList<int>({ 0, 0, 0, 0, 0, 0, 0, 0 }));

        const auto* base = First<get_feedgroup_base_Ret>(received_);
        const auto* rules = First<get_feedgroup_autojoin_Ret>(received_);
        const auto* users = First<get_feedgroup_users_Ret>(received_);
        const auto* count = First<get_feedgroups_public_count_Ret>(received_);
        const auto* frozen = First<get_feedgroups_freeze_Ret>(received_);
        const auto* starred = First<get_feedgroups_star_Ret>(received_);
        const auto* prepare = First<delete_feedgroup_user_prepare_Ret>(received_);
        const auto* joined = First<post_feedgroup_public_join_Ret>(received_);
        // Everything below dereferences these pointers, so a reply that did not arrive has to stop
        // the test here.
        QVERIFY(base && rules && users && count && frozen && starred && prepare && joined);
        QCOMPARE(base->groupname, QString("Ops"));
        QCOMPARE(base->write, 2);
        QCOMPARE(base->remove, 1);
        QCOMPARE(base->replywrite, 0); // a text is no int
        QCOMPARE(base->replyremove, 2);
        QCOMPARE(base->alerttype, 1);
        QCOMPARE(base->invite, 2);
        QVERIFY(base->alertfeed);
        QVERIFY(!base->alertreply);
        QVERIFY(base->freeze);
        QCOMPARE(base->host, QString("h"));
        QCOMPARE(base->height, 4);

        QCOMPARE(rules->auto_join, 1);
        QCOMPARE(rules->join_all, 0);
        // Elements of an id list may be numbers or digits in quotes, so 3 and "4" both count. Next
        // to it, job_title is a text where a list is expected and reads as empty.
        QCOMPARE(rules->department, (QVector<qint64> { 3, 4, 9007199254740993LL }));
        QVERIFY(rules->job_title.isEmpty());
        QVERIFY(rules->job_position.isEmpty());

        QCOMPARE(users->users.size(), 3);
        // The text 18446744073709551615 is 2^64 - 1 and fills all bits, hence -1.
        QCOMPARE(users->users.at(0).user, qint64(-1));
        QCOMPARE(users->users.at(0).membertype, 2);
        QCOMPARE(users->users.at(0).autojoin, 1);
        QCOMPARE(users->users.at(1).membertype, 0);
        // The third element is an array and not an object; it keeps its place in the list with
        // default values.
        QCOMPARE(users->users.at(2).user, qint64(0));

        // A quoted "12" is read as 12 here, while the quoted "1" of replywrite reads as 0 above.
        // Counts and settings follow different rules, so one reader cannot simply replace the
        // other.
        QCOMPARE(count->count, 12);
        // The list is [5,"6",true,null]. In an id list true becomes 1 and null becomes 0, and no
        // element is skipped, so the length stays 4.
        QCOMPARE(frozen->feedgroups, (QVector<qint64> { 5, 6, 1, 0 }));
        QCOMPARE(starred->feedgroups, (QVector<qint64> { 11, 12 }));
        QCOMPARE(prepare->membertype, 2);
        QVERIFY(prepare->needadmin);
        QVERIFY(!prepare->removegroup);
        QCOMPARE(joined->usercount, 13);
        // The reply holds 4294967302, which is 2^32 + 6; the low 32 bits leave 6.
        QCOMPARE(joined->feedcount, 6); // cut to 32 bits
    }

    // A fresh record starts with membertype 1, but a reply without the key sets it to 0. A caller
    // can therefore tell a reply that was read from a record that was never filled.
    void prepareWithoutKeys()
    {
        QCOMPARE(delete_feedgroup_user_prepare_Ret().membertype, 1);
        QVERIFY(!get_feedgroup_base_Ret().freeze);
        service_->route("DELETE", "/v3/feedgroup/user/prepare/{id}", TestReply::raw("{}"));
        QVERIFY(Issue(&Zentroapi::delete_feedgroup_user_prepare,
                      group<delete_feedgroup_user_prepare_Arg>(4))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<delete_feedgroup_user_prepare_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->membertype, 0);
        QVERIFY(!r->needadmin && !r->removegroup);
    }

    // This list has an element type of its own, with state, created and the two counts. Flags
    // follow the rule of the other replies: a number sets state, the JSON value true does not.
    void publicDirectory()
    {
        service_->route("GET", "/v3/feedgroups/public/{team}",
                        TestReply::raw(Fixture("feedgroups_public.json")));
        QVERIFY(
            Issue(&Zentroapi::get_feedgroups_public, directory(7, {}, 20, 0, {}, -1))(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_feedgroups_public_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->feedgroups.size(), 2);
        const feedgroups_public_info& a = r->feedgroups.at(0);
        QCOMPARE(a.team, qint64(7));
        QCOMPARE(a.feedgroup, qint64(501));
        QCOMPARE(a.groupname, QString("Open source club"));
        QVERIFY(a.state);
        QCOMPARE(a.usercount, 250);
        QCOMPARE(a.feedcount, 1);
        QCOMPARE(a.description, QString("Everyone welcome"));
        QCOMPARE(a.created, qint64(1700000000));
        QCOMPARE(a.path, QString("/p/501.jpg"));
        QCOMPARE(a.height, 20);
        const feedgroups_public_info& b = r->feedgroups.at(1);
        QVERIFY(!b.state); // a boolean is not a number
        QCOMPARE(b.usercount, 0);
    }

    // The reply is read into two lists: tags has one text per folder, feedgroups is flat across
    // all folders. They have different lengths, 5 and 4, and are linked by the tag text, not by
    // index.
    void favouriteFolders()
    {
        service_->route("GET", "/v3/feedgroups/star/tag",
                        TestReply::raw(Fixture("feedgroups_star_tag.json")));
        QVERIFY(
            Issue(&Zentroapi::get_feedgroups_star_tag, get_feedgroups_star_tag_Arg())(*client_, received_));
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_feedgroups_star_tag_Ret>();
        QCOMPARE(r->result, 0);
        QCOMPARE(r->tags, (QVector<QString> { "Work", "Empty folder", "Only a tag", "", "" }));
        // Work: two groups; empty folder: none; a tag alone: one entry; [{}]: none; 7: a tag alone.
        QCOMPARE(r->feedgroups.size(), 4);
        const feedgroups_info& a = r->feedgroups.at(0);
        // The star is set for entries that stand for a group in a folder; the entry made for a
        // bare tag further down does not have it.
        QVERIFY(a.star);
        QCOMPARE(a.tag, QString("Work"));
        QCOMPARE(a.team, qint64(7));
        QCOMPARE(a.feedgroup, qint64(11));
        QCOMPARE(a.groupname, QString("Design review")); // "feedgroupname"
        QCOMPARE(a.newfeed, 5);
        QCOMPARE(a.host, QString("img.example"));
        QCOMPARE(a.width, 64);
        QVERIFY(!a.freeze); // not read from this reply
        QCOMPARE(r->feedgroups.at(1).feedgroup, qint64(12));
        QCOMPARE(r->feedgroups.at(1).tag, QString("Work"));
        // A folder given by its tag alone still yields an entry, with group 0 and no star, which
        // sets it apart from a real group.
        const feedgroups_info& folder = r->feedgroups.at(2);
        QCOMPARE(folder.tag, QString("Only a tag"));
        QCOMPARE(folder.feedgroup, qint64(0));
        QVERIFY(!folder.star);
        QCOMPARE(r->feedgroups.at(3).feedgroup, qint64(0));
        QVERIFY(r->feedgroups.at(3).tag.isEmpty());
    }

    // Creating a group and inviting share most of their replies, so the rows are built once per
    // call. A limit of -1 means that the reply gave none.
    void invitations_data()
    {
        QTest::addColumn<bool>("joining");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<QVector<qint64>>("invalid");
        QTest::addColumn<int>("limit");
        for (bool joining : { false, true }) {
            const char* call = joining ? "invite" : "new group";
            // Success differs between the two: an invite is done with 201, a new group with 200.
            const int ok = joining ? 201 : 200;
            // The new id is expected only for a new group. For an invite the column holds 0 and is
            // not compared.
            QTest::addRow("%s: done", call)
                << joining << TestReply::raw(R"({"feedgroup":"9007199254740993"})", ok) << 0
                << qint64(joining ? 0 : 9007199254740993LL) << QVector<qint64>() << -1;
            // With 403 the refused ids are read from the body, as numbers or as text: [4,"5"]
            // gives 4 and 5.
            QTest::addRow("%s: refused members", call)
                << joining << TestReply::raw(R"({"error":"invalid_users","invalid_users":[4,"5"]})", 403)
                << 403 << qint64(0) << QVector<qint64> { 4, 5 } << -1;
            QTest::addRow("%s: too many", call) << joining << TestReply::raw(R"({"max_usercount":300})", 413)
                                                << 413 << qint64(0) << QVector<qint64>() << 300;
            QTest::addRow("%s: too many, no limit", call)
                << joining << TestReply::raw("{}", 413) << 413 << qint64(0) << QVector<qint64>() << -1;
            // The body has both keys, yet neither may be read: the ids belong to 403 and the limit
            // to 413.
            QTest::addRow("%s: 500 with ids", call)
                << joining << TestReply::raw(R"({"invalid_users":[4],"max_usercount":3})", 500) << 500
                << qint64(0) << QVector<qint64>() << -1;
        }
        QTest::newRow("new group: name taken")
            << false << TestReply::raw("{}", 409) << 409 << qint64(0) << QVector<qint64>() << -1;
        // A status the call does not accept is handed to the caller as the result, so a plain 200
        // counts as a failure here.
        QTest::newRow("invite: 200 is not accepted")
            << true << TestReply::raw("{}", 200) << 200 << qint64(0) << QVector<qint64>() << -1;
    }

    // One body serves both calls and branches on the row's flag, since the two records are of
    // different types. The refusal details must reach the caller together with the non-zero
    // result.
    void invitations()
    {
        QFETCH(bool, joining);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(qint64, group);
        QFETCH(QVector<qint64>, invalid);
        QFETCH(int, limit);
        service_->route("POST", "/{*any}", reply);
        if (joining)
            QVERIFY(Issue(&Zentroapi::post_feedgroup_join,
                          withUsers<post_feedgroup_join_Arg>(42, { 4, 5, 6 }))(*client_, received_));
        else
            QVERIFY(Issue(&Zentroapi::post_feedgroup,
                          newGroup(7, QStringLiteral("Secret squad"), { 4, 5, 6 }))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        if (joining) {
            const auto* r = received_.Last<post_feedgroup_join_Ret>();
            QCOMPARE(r->invalid_users, invalid);
            QCOMPARE(r->max_usercount, limit);
            QCOMPARE(r->arg.users.size(), 3); // the caller drops the refused ones from this copy
        } else {
            const auto* r = received_.Last<post_feedgroup_Ret>();
            QCOMPARE(r->feedgroup, group);
            QCOMPARE(r->invalid_users, invalid);
            QCOMPARE(r->max_usercount, limit);
        }
        // The name of a new group must stay out of the trace log, also in the rows where the call
        // fails.
        QVERIFY(!ReadTraceLog().contains("Secret squad"));
    }

    // Setting the rules can hit the member limit too; the 413 must carry its max_usercount through
    // to the record just as an invite does.
    void autojoinLimit()
    {
        service_->route("PUT", "/{*any}", TestReply::raw(R"({"max_usercount":500})", 413));
        QVERIFY(Issue(&Zentroapi::put_feedgroup_autojoin, rule(42, 1, {}, {}, {}))(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 413 });
        QCOMPARE(received_.Last<put_feedgroup_autojoin_Ret>()->max_usercount, 500);
    }

    // The result column is 0 where the status is accepted and otherwise, but for the last row, the
    // status itself.
    void onlyTheirStatusIsAccepted_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("own settings 200") << Issue(&Zentroapi::put_feedgroup, own(4, 1, -1, -1, -1))
                                          << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("managers 200")
            << Issue(&Zentroapi::put_feedgroup_admins, withUsers<put_feedgroup_admins_Arg>(4, { 5 }))
            << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("rules 200") << Issue(&Zentroapi::put_feedgroup_autojoin, rule(4, 0, {}, {}, {}))
                                   << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("leave 200") << Issue(&Zentroapi::delete_feedgroup_user,
                                            withUsers<delete_feedgroup_user_Arg>(4, {}))
                                   << QByteArray("DELETE") << TestReply::raw("{}") << 200;
        QTest::newRow("folders 200") << Issue(&Zentroapi::put_feedgroups_star_tag, folders({}))
                                     << QByteArray("PUT") << TestReply::raw("{}") << 200;
        QTest::newRow("favourites 200") << Issue(&Zentroapi::put_feedgroups_star, stars(0, {}))
                                        << QByteArray("PUT") << TestReply::raw("{}") << 200;
        // The base settings are less strict: 204 is accepted here, and requests_data has rows with
        // 200 and 201 for the same call.
        QTest::newRow("base 204") << Issue(&Zentroapi::put_feedgroup_base, put_feedgroup_base_Arg())
                                  << QByteArray("PUT") << TestReply::empty(204) << 0;
        QTest::newRow("one group 404")
            << Issue(&Zentroapi::get_feedgroup, oneGroup(4, 1)) << QByteArray("GET")
            << TestReply::raw(R"({"error":"not_found"})", 404) << 404;
        // The 404 comes with a complete list in its body, which shows that a failed reply is not
        // read into the record.
        QTest::newRow("list 404") << Issue(&Zentroapi::get_feedgroups, team<get_feedgroups_Arg>(4))
                                  << QByteArray("GET") << TestReply::raw(Fixture("feedgroups.json"), 404)
                                  << 404;
        // Here the error text decides and not the status: a 400 with size_limit_exceeded is
        // reported as 9.
        QTest::newRow("new group too large")
            << Issue(&Zentroapi::post_feedgroup, newGroup(7, "x")) << QByteArray("POST")
            << TestReply::raw(R"({"error":"size_limit_exceeded"})", 400) << 9;
    }

    // The type of the record varies with the row, so the checks at the end run only where the last
    // record has the type asked for.
    void onlyTheirStatusIsAccepted()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        service_->route(method, "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { result });
        // A failure leaves the reply fields at their defaults.
        if (const auto* list = received_.Last<get_feedgroups_Ret>())
            QVERIFY(list->feedgroups.isEmpty());
        // Membertype 1 is the value of a fresh record. If the error body had been read like a
        // reply, the absent key would have set it to 0.
        if (const auto* one = received_.Last<get_feedgroup_Ret>()) {
            QVERIFY(one->groupInfo.groupname.isEmpty());
            QCOMPARE(one->groupInfo.membertype, 1);
        }
    }

    // A batch holds 100 members. The rows test the border: 100 fit into one request, 101 need two,
    // and 1001 need eleven, the last with a single member.
    void manyMembersGoInBatches_data()
    {
        QTest::addColumn<int>("members");
        QTest::addColumn<int>("requests");
        QTest::newRow("one batch exactly") << kFeedGroupUsersBatch << 1;
        QTest::newRow("one more") << kFeedGroupUsersBatch + 1 << 2;
        QTest::newRow("a thousand and one") << 1001 << 11;
    }

    // The split must stay hidden from the caller, who gets one result and the argument as it was
    // passed in, while the service sees several requests.
    void manyMembersGoInBatches()
    {
        QFETCH(int, members);
        QFETCH(int, requests);
        service_->route("DELETE", "/v3/feedgroup/user/{*rest}", TestReply::empty(204));
        const QVector<qint64> ids = idRange(members);
        delete_feedgroup_user_Arg arg = withUsers<delete_feedgroup_user_Arg>(3, ids);
        arg.removegroup = true;
        QVERIFY(Issue(&Zentroapi::delete_feedgroup_user, arg)(*client_, received_));
        QVERIFY(received_.Wait(1, 20000));
        // The result may be in while a surplus request is still on its way, so the service settles
        // before requests are counted.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 0 }); // the caller hears once
        QCOMPARE(service_->requestCount(), requests);
        const auto* r = received_.Last<delete_feedgroup_user_Ret>();
        // The argument returned holds the full list, not just the members of the last batch, and
        // removegroup is kept as well.
        QCOMPARE(r->arg.users.size(), members);
        QVERIFY(r->arg.removegroup);
        // Every member is named once, in order, and no path is long.
        QVector<qint64> sent;
        for (const TestRequest& req : service_->requests()) {
            // A full batch stays below the limit: 100 ids of nineteen digits, each with its slash,
            // make 2000 bytes, and the /v3/feedgroup/user/3 in front adds 20.
            QVERIFY(req.rawPath.size() < 2200);
            const QList<QByteArray> parts = req.rawPath.split('/');
            QCOMPARE(parts.mid(0, 5), (QList<QByteArray> { "", "v3", "feedgroup", "user", "3" }));
            // The leading slash gives an empty first part, so the ids begin at the sixth.
            for (const QByteArray& id : parts.mid(5))
                sent.append(id.toLongLong());
        }
        // Sorting makes the comparison independent of the order in which the batches reached the
        // service. A lost or doubled id still shows, because the lists would differ.
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent, ids);
    }

    void oneFailedBatchFailsTheRemoval()
    {
        // The second batch is refused: the caller hears that failure, once.
        service_->route("DELETE", "/v3/feedgroup/user/{*rest}", TestReply::empty(204));
        // The first id of the second batch is the 101st, so this route catches just that batch,
        // and {*rest} covers the other ids in it. It relies on the narrower path winning over the
        // general route above.
        service_->route("DELETE", QStringLiteral("/v3/feedgroup/user/3/%1/{*rest}").arg(idRange(101).last()),
                        TestReply::raw(R"({"error":"forbidden"})", 403));
        QVERIFY(Issue(&Zentroapi::delete_feedgroup_user,
                      withUsers<delete_feedgroup_user_Arg>(3, idRange(250)))(*client_, received_));
        QVERIFY(received_.Wait(1, 20000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 403 });
        // All three batches are sent although the second is refused: 250 members make 100, 100 and
        // 50.
        QCOMPARE(service_->requestCount(), 3);
    }

    // Two ways to lose an answer: the service stays silent until the client gives up, or the
    // connection breaks. In both the client cannot know whether the write was carried out.
    void writesAreNotSentTwice_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<TestReply>("lost");
        QTest::newRow("new group, no answer")
            << Issue(&Zentroapi::post_feedgroup, newGroup(7, "x")) << TestReply::never();
        QTest::newRow("new group, dropped")
            << Issue(&Zentroapi::post_feedgroup, newGroup(7, "x")) << TestReply::dropped();
        QTest::newRow("invite, dropped")
            << Issue(&Zentroapi::post_feedgroup_join, withUsers<post_feedgroup_join_Arg>(4, { 5 }))
            << TestReply::dropped();
        QTest::newRow("subscribe, no answer")
            << Issue(&Zentroapi::post_feedgroup_public_join, group<post_feedgroup_public_join_Arg>(4))
            << TestReply::never();
    }

    void writesAreNotSentTwice()
    {
        // The service may hold the write already: a lost answer is the caller's failure.
        QFETCH(IssueCall, issue);
        QFETCH(TestReply, lost);
        // With the short idle timeout of 150 the silent reply ends well within the Wait below.
        ApiReply::SetIdleTimeouts(150, 900000);
        // A second reply is ready, so a repeated POST would be answered and the count would become
        // 2.
        service_->routeSequence("POST", "/{*any}", QList<TestReply> { lost, TestReply::raw("{}", 201) });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 1);
        QCOMPARE(received_.results.size(), 1);
        // The row does not say which failure is reported, only that it must not look like success.
        QVERIFY(received_.results.first() != 0);
    }

    // The counterpart to the lost writes: a GET changes nothing on the service, so it may be
    // repeated. The first request gets no answer, the second does, and the caller sees a single
    // success.
    void lostReadIsSentAgain()
    {
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence(
            "GET", "/{*any}",
            QList<TestReply> { TestReply::never(), TestReply::raw(R"({"feedgroups":[{}]})") });
        QVERIFY(Issue(&Zentroapi::get_feedgroups, team<get_feedgroups_Arg>(7))(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.Last<get_feedgroups_Ret>()->feedgroups.size(), 1);
    }

    // Search words, names, descriptions and folder tags are private texts. The calls pass them in
    // a query and in two bodies, and none of them may show up in the trace log.
    void privateTextsStayOutOfTheLog()
    {
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        service_->route("PUT", "/{*any}", TestReply::empty(204));
        QVERIFY(Issue(&Zentroapi::get_feedgroups_public,
                      directory(7, "hidden words", 20, 0, {}, -1))(*client_, received_));
        put_feedgroup_base_Arg base;
        base.feedgroup = 4;
        base.name = QStringLiteral("Quiet name");
        base.description = QStringLiteral("Quiet description");
        QVERIFY(Issue(&Zentroapi::put_feedgroup_base, base)(*client_, received_));
        QVERIFY(Issue(&Zentroapi::put_feedgroups_star_tag, folders({ { "Quiet folder", 3 } }))(*client_,
                                                                                               received_));
        // All three calls must be finished before the log is read, or a line written later would
        // go unnoticed.
        QVERIFY(received_.Wait(3));
        QCOMPARE(received_.results, QList<int>({ 0, 0, 0 }));
        const QByteArray log = ReadTraceLog();
        // A single word is looked for because the blank in "hidden words" is encoded in a URL; the
        // whole phrase would not be found there even if it were logged.
        QVERIFY(!log.contains("hidden"));
        QVERIFY(!log.contains("Quiet"));
    }

    void metaTypeByName()
    {
        // The lookup by name finds a type only once it has been registered at run time. It stands
        // before QVariant::fromValue, which can register the type by itself and would hide that
        // nobody else had done so.
        QVERIFY(QMetaType::type("feedgroups_info") != QMetaType::UnknownType);
        feedgroups_info g;
        g.feedgroup = 5;
        g.groupname = QStringLiteral("Ops");
        const QVariant v = QVariant::fromValue(g);
        QCOMPARE(v.value<feedgroups_info>().groupname, QString("Ops"));
        QCOMPARE(v.value<feedgroups_info>().feedgroup, qint64(5));
    }

    // The count is the number of elements expected. Rows must use values that all read as
    // defaults, because malformed() checks every element for zero, false or empty.
    void malformed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("truncated") << QByteArray(Fixture("feedgroups.json").left(150)) << 0;
        QTest::newRow("array for object") << QByteArray(R"([{"feedgroups":[{}]}])") << 0;
        QTest::newRow("list is an object") << QByteArray(R"({"feedgroups":{"feedgroup":5}})") << 0;
        // A group id that is not a number gives 0, and digits in quotes are not accepted for
        // newfeed, star or alerttype.
        QTest::newRow("strings for numbers")
            << QByteArray(R"({"feedgroups":[{"feedgroup":"x","newfeed":"4","star":"1","alerttype":"2"}]})")
            << 1;
        QTest::newRow("numbers for strings")
            << QByteArray(R"({"feedgroups":[{"groupname":5,"thumbnail":{"host":3,"path":[]}}]})") << 1;
        // Numbers that do not fit into 64 bits have to become 0, not a cut-off or clamped id,
        // whether they are written as a number or as text.
        QTest::newRow("ids beyond 2^64")
            << QByteArray(R"({"feedgroups":[{"feedgroup":1e30,"team":"99999999999999999999999"}]})") << 1;
        QTest::newRow("empty objects") << QByteArray(R"({"feedgroups":[{},{}]})") << 2;
        QTest::newRow("empty body") << QByteArray() << 0;
        QByteArray big = R"({"feedgroups":[)";
        while (big.size() < 10 * 1024 * 1024)
            big += R"({"feedgroup":1,"groupname":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        // This closes the list but not the outer object, so after more than 10 MB the text is
        // still no valid JSON, and none of the elements before may be kept.
        big += "{}]";
        QTest::newRow("10 MB, unterminated") << big << 0;
    }

    void malformed()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        service_->route("GET", "/v3/feedgroups/{team}", TestReply::raw(body));
        QVERIFY(Issue(&Zentroapi::get_feedgroups, team<get_feedgroups_Arg>(7))(*client_, received_));
        QVERIFY(received_.Wait(1, 20000));
        const auto* r = received_.Last<get_feedgroups_Ret>();
        // A body that cannot be parsed does not turn a 200 into a failure: the result stays 0 and
        // the list is empty. Callers cannot tell this from a team without groups.
        QCOMPARE(r->result, 0);
        QCOMPARE(r->feedgroups.size(), count);
        for (const feedgroups_info& g : r->feedgroups) {
            QCOMPARE(g.feedgroup, qint64(0));
            QCOMPARE(g.team, qint64(0));
            QCOMPARE(g.newfeed, 0);
            QCOMPARE(g.alert.alerttype, 0);
            QVERIFY(!g.star);
            QVERIFY(g.groupname.isEmpty() && g.host.isEmpty() && g.path.isEmpty());
        }
    }
};

// The class uses Q_OBJECT inside a .cpp, so the .moc file has to be included below it; otherwise
// its meta-object code is not built in and the program does not link.
ZENTRO_TEST_MAIN(TestFeedGroupCalls)
#include "tst_feedgroupcalls.moc"
