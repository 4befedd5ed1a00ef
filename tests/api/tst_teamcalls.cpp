/*
 * Sends the team and user calls of Zentroapi to a local service and checks the exact request that
 * goes out, the record that comes back, and the outcome of refusals, unusable bodies, lost replies
 * and a network reset. Calls are wrapped in an IssueCall, so a data table can hold a call with its
 * argument while one test function runs all rows. The result arrives in received_, and its record
 * is compared field by field or as one line of text made by contentsOf. Routes have to be
 * registered before a call is issued, and received_.Wait has to return before a record is read.
 * The blocking form of get_user_team is the exception: it fills a record owned by the caller and
 * bypasses received_.
 */
#include "CallTest.h"
#include "Settle.h"
#include "TestMain.h"
#include "api/JsonValues.h"
#include "api/records/team_records.h"
#include "app/AppConfig.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

// Arg is deduced from both parameters, so pairing the argument of one call with the member pointer
// of another does not compile.
template<class Arg, class Ret>
IssueCall issueWith(const Arg& arg, bool (Zentroapi::*call)(Arg&, void*, void (*)(void*, Ret*)))
{
    return Issue(call, arg);
}

IssueCall myTeams()
{
    return issueWith(get_my_teams_Arg(), &Zentroapi::get_my_teams);
}

// The default of -1 leaves concurrent_position out of the query, while 0 is sent as
// concurrent_position=0. The two must not be treated alike.
IssueCall myUser(int concurrent = -1)
{
    get_my_user_Arg arg;
    arg.concurrent_position = concurrent;
    return issueWith(arg, &Zentroapi::get_my_user);
}

IssueCall myUserTeam(qint64 team, int concurrent = -1)
{
    get_my_user_team_Arg arg;
    arg.teamIndex = team;
    arg.concurrent_position = concurrent;
    return issueWith(arg, &Zentroapi::get_my_user_team);
}

IssueCall putProfile(const put_my_user_team_Arg& arg)
{
    return issueWith(arg, &Zentroapi::put_my_user_team);
}

// An organisation of 0 leaves the last path segment out: profile(5) goes to /v1/user/team/5 and
// profile(5, 7) to /v1/user/team/5/7.
put_my_user_team_Arg profile(qint64 team, qint64 organisation = 0)
{
    put_my_user_team_Arg arg;
    arg.teamIndex = team;
    arg.organizationIndex = organisation;
    return arg;
}

get_user_team_Arg userOfTeam(qint64 user, qint64 team, qint64 department = 0)
{
    get_user_team_Arg arg;
    arg.userIndex = user;
    arg.teamIndex = team;
    arg.departmentIndex = department;
    return arg;
}

IssueCall userTeam(qint64 user, qint64 team, qint64 department = 0)
{
    // get_user_team is overloaded. The cast picks the form with a callback rather than the
    // blocking one that fills a record passed in by the caller.
    return issueWith(userOfTeam(user, team, department),
                     static_cast<bool (Zentroapi::*)(get_user_team_Arg&, void*,
                                                     void (*)(void*, get_user_team_Ret*))>(
                         &Zentroapi::get_user_team));
}

// Version 1 asks for the nested form under /v1, and any other number for the flat form under /v3.
// The -1 defaults keep both switches out of the query.
IssueCall teamAll(qint64 team, int version, int user = -1, int concurrent = -1)
{
    get_team_all_Arg arg;
    arg.teamIndex = team;
    arg.version = version;
    arg.user = user;
    arg.concurrent_position = concurrent;
    return issueWith(arg, &Zentroapi::get_team_all);
}

IssueCall teamUsers(qint64 team, const QVector<qint64>& ids)
{
    get_team_users_Arg arg;
    arg.teamIndex = team;
    arg.userIndexes = ids;
    return issueWith(arg, &Zentroapi::get_team_users);
}

IssueCall userStatuses(qint64 team)
{
    get_team_userstatus_Arg arg;
    arg.teamIndex = team;
    return issueWith(arg, &Zentroapi::get_team_userstatus);
}

// An empty list is left out of the body, so departments alone give {"departments":[0,4]}. With
// both lists empty the call is refused.
IssueCall summary(qint64 team, const QVector<qint64>& users, const QVector<qint64>& departments = {})
{
    post_team_users_summay_Arg arg;
    arg.teamIndex = team;
    arg.users = users;
    arg.departments = departments;
    return issueWith(arg, &Zentroapi::post_team_users_summay);
}

// Ascending and without gaps: idRange(1, 3) gives 1, 2, 3. The batch tests rely on this order when
// they compare sorted or merged ids with the list asked for.
QVector<qint64> idRange(qint64 first, int count)
{
    QVector<qint64> ids;
    for (int i = 0; i < count; ++i)
        ids.append(first + i);
    return ids;
}

// The ids one request of get_team_users asked for.
QVector<qint64> askedIds(const TestRequest& request)
{
    QVector<qint64> ids;
    // The commas arrive as %2C, so the value must be fully decoded before it is split. Otherwise
    // "3%2C1" would stay one piece, and toLongLong would turn it into 0.
    const QString users = request.query.queryItemValue("users", QUrl::FullyDecoded);
    for (const QString& id : users.split(',', Qt::SkipEmptyParts))
        ids.append(id.toLongLong());
    return ids;
}

// A service that knows every user asked for: one short-key member per id.
TestReply membersAsked(const TestRequest& request)
{
    // Members are returned in the order of the ids in the request, so a test can compare the
    // merged list directly with the ids it asked for.
    QJsonArray members;
    for (qint64 id : askedIds(request))
        members.append(QJsonObject { { "id", id }, { "nm", QStringLiteral("user %1").arg(id) } });
    return TestReply::json(members);
}

QVector<qint64> idsOf(const QVector<user_info>& users)
{
    QVector<qint64> ids;
    for (const user_info& u : users)
        ids.append(u.index);
    return ids;
}

// What one call's record holds, in a line a table can compare.
QString contentsOf(const common_Ret* record)
{
    // A missing record gets a text of its own. An empty string would look the same as a record
    // that was delivered empty, which many rows expect.
    if (!record)
        return QStringLiteral("no record");
    auto users = [](const QVector<user_info>& list) {
        QStringList out;
        for (const user_info& u : list)
            out << QStringLiteral("%1/%2").arg(u.index).arg(u.name);
        return out.join(',');
    };
    if (auto* r = dynamic_cast<const get_my_teams_Ret*>(record)) {
        QStringList out;
        for (const team_info& t : r->teams)
            out << QStringLiteral("%1/%2").arg(t.index).arg(t.name);
        return out.join(',');
    }
    if (auto* r = dynamic_cast<const get_my_user_Ret*>(record))
        return users(r->users);
    if (auto* r = dynamic_cast<const get_my_user_team_Ret*>(record))
        return users(r->users);
    // This record holds one user rather than a list. If neither index nor name was read it counts
    // as empty, so an untouched record gives "" like the list records do.
    if (auto* r = dynamic_cast<const get_user_team_Ret*>(record))
        return r->userInfo.index || !r->userInfo.name.isEmpty() ? users({ r->userInfo }) : QString();
    // The users follow the team's index, name and department count, as in "77  0 0/a,0/b", where
    // the name is empty. An untouched record gives "0  0 ", a prefix that the tests strip before
    // they compare.
    if (auto* r = dynamic_cast<const get_team_all_Ret*>(record))
        return QStringLiteral("%1 %2 %3 ").arg(r->index).arg(r->name).arg(r->department.size())
            + users(r->users);
    if (auto* r = dynamic_cast<const get_team_users_Ret*>(record))
        return users(r->users);
    if (auto* r = dynamic_cast<const post_team_users_summay_Ret*>(record))
        return users(r->users);
    if (auto* r = dynamic_cast<const get_team_userstatus_Ret*>(record)) {
        QStringList out;
        for (const team_userstatus_info& s : r->statuses)
            out << QStringLiteral("%1/%2/%3").arg(s.index).arg(s.name).arg(s.seq);
        return out.join(',');
    }
    // A record type without a branch above ends here, and the text then fails the comparison. A
    // new call in the tables needs a branch of its own.
    return QStringLiteral("unknown record");
}

QJsonObject bodyObject(const QByteArray& body)
{
    // Comparing parsed objects makes key order and spacing irrelevant. Anything that is not a JSON
    // object comes back as an empty one, so an expected empty body has to be checked on the raw
    // bytes.
    return QJsonDocument::fromJson(body).object();
}

} // namespace

// QtTest calls the slot ending in _data before the slot of the same name, and then runs that slot
// once for each row of the table.
class TestTeamCalls : public CallTest
{
    Q_OBJECT
    template<class Ret> const Ret* only(const IssueCall& issue, const TestReply& reply)
    {
        // Gives the same reply to any path under GET, POST and PUT, issues the call and waits for
        // one callback. The result is null when the call was refused or did not finish, so callers
        // verify it before they read the record, which is held by received_.
        service_->route("GET", "/{*any}", reply);
        service_->route("POST", "/{*any}", reply);
        service_->route("PUT", "/{*any}", reply);
        if (!issue(*client_, received_) || !received_.Wait(1))
            return nullptr;
        return received_.Last<Ret>();
    }

private slots:
    void requests_data()
    {
        QTest::addColumn<IssueCall>("issue");
        // When set, a PUT leaves as a POST with /put in front of its path, as the tunnelled
        // profile row shows. GET and POST rows look the same with or without it.
        QTest::addColumn<bool>("tunnelling");
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body"); // compact JSON, compared as JSON

        // In the query column this expects no query at all, and in the body column a body of zero
        // bytes.
        const QByteArray none;
        QTest::newRow("my teams") << myTeams() << true << QByteArray("GET") << QByteArray("/v1/teams") << none
                                  << none;
        QTest::newRow("my user without switch")
            << myUser() << true << QByteArray("GET") << QByteArray("/v1/user") << none << none;
        QTest::newRow("my user, concurrent 0 is a value")
            << myUser(0) << true << QByteArray("GET") << QByteArray("/v1/user")
            << QByteArray("concurrent_position=0") << none;
        QTest::newRow("my user in a team") << myUserTeam(5, 0) << false << QByteArray("GET")
                                           << QByteArray("/v1/user/team/5")
                                           << QByteArray("concurrent_position=0") << none;
        // This id is 2^53 + 1, the first whole number a double cannot hold. Had it passed through
        // one, the path would end in 992 instead of 993.
        QTest::newRow("my user in a team of a big id")
            << myUserTeam(9007199254740993LL) << false << QByteArray("GET")
            << QByteArray("/v1/user/team/9007199254740993") << none << none;

        // A fresh argument sends its texts even when they are empty, but neither the picture keys
        // nor user_status_index, which starts at -1.
        QTest::newRow("profile, fresh record")
            << putProfile(profile(5)) << false << QByteArray("PUT") << QByteArray("/v1/user/team/5") << none
            << QByteArray(R"({"message":"","etc":"","phone":"","mobile":"","birthday":"",)"
                          R"("visible_mobile":true,"visible_email":true})");
        put_my_user_team_Arg full = profile(5, 7);
        full.profile_image_name = "me.png";
        full.profile_image_base64 = "iVBORw0K";
        full.message = "Back at 3";
        full.etc = "chess";
        full.phone = "02-1";
        full.mobile = "010-1";
        // Zero is a real status and must show up in the body. A check for a non-zero index would
        // lose it.
        full.user_status_index = 0;
        full.birthday = "04-12";
        full.visible_mobile = false;
        const QByteArray fullBody
            = R"({"profile_image_name":"me.png","profile_image_base64":"iVBORw0K","message":"Back at 3",)"
              R"("etc":"chess","phone":"02-1","mobile":"010-1","user_status_index":0,"birthday":"04-12",)"
              R"("visible_mobile":false,"visible_email":true})";
        QTest::newRow("profile in an organisation entry, with picture and status")
            << putProfile(full) << false << QByteArray("PUT") << QByteArray("/v1/user/team/5/7") << none
            << fullBody;
        QTest::newRow("profile, tunnelled") << putProfile(full) << true << QByteArray("POST")
                                            << QByteArray("/put/v1/user/team/5/7") << none << fullBody;
        put_my_user_team_Arg removed = profile(5);
        // This name is a marker and not a file name. It is not sent itself, and the picture data
        // goes out as an empty string even though the next line leaves some in the argument.
        removed.profile_image_name = "delete_image";
        removed.profile_image_base64 = "left over";
        QTest::newRow("profile, picture removed")
            << putProfile(removed) << false << QByteArray("PUT") << QByteArray("/v1/user/team/5") << none
            << QByteArray(R"({"profile_image_base64":"","message":"","etc":"","phone":"","mobile":"",)"
                          R"("birthday":"","visible_mobile":true,"visible_email":true})");

        QTest::newRow("user of a team") << userTeam(9, 5) << true << QByteArray("GET")
                                        << QByteArray("/v1/user/9/team/5") << none << none;
        QTest::newRow("user of a team in a department") << userTeam(9, 5, 12) << false << QByteArray("GET")
                                                        << QByteArray("/v1/user/9/team/5/12") << none << none;

        QTest::newRow("organisation, as the main window asks")
            << teamAll(5, 2, 0, 1) << true << QByteArray("GET") << QByteArray("/v3/team/5/all")
            << QByteArray("user=0&concurrent_position=1") << none;
        QTest::newRow("organisation, nested form, no switches")
            << teamAll(5, 1) << false << QByteArray("GET") << QByteArray("/v1/team/5/all") << none << none;
        QTest::newRow("organisation, any other version is the flat form")
            << teamAll(5, 7, -1, 0) << false << QByteArray("GET") << QByteArray("/v3/team/5/all")
            << QByteArray("concurrent_position=0") << none;

        // The commas are encoded with the rest; repeats stay, nothing is sorted.
        QTest::newRow("chosen members") << teamUsers(5, { 3, 1, 3, 9007199254740993LL }) << true
                                        << QByteArray("GET") << QByteArray("/v3/team/5/users")
                                        << QByteArray("users=3%2C1%2C3%2C9007199254740993") << none;
        // An empty choice is still sent, with an empty users value. That differs from the summary
        // call, which refuses when it has nothing to ask for.
        QTest::newRow("chosen members, none") << teamUsers(5, {}) << false << QByteArray("GET")
                                              << QByteArray("/v3/team/5/users") << QByteArray("users=")
                                              << none;
        QTest::newRow("user statuses") << userStatuses(5) << true << QByteArray("GET")
                                       << QByteArray("/v3/team/5/userstatus") << none << none;
        QTest::newRow("summary of users")
            << summary(5, { 1, 9007199254740993LL, 1 }) << true << QByteArray("POST")
            << QByteArray("/v3/team/5/users/summary") << none << QByteArray(R"({"users":[1,9007199254740993,1]})");
        // Department 0 is kept in the list, and the empty users list does not appear in the body.
        QTest::newRow("summary of departments only")
            << summary(5, {}, { 0, 4 }) << false << QByteArray("POST") << QByteArray("/v3/team/5/users/summary")
            << none << QByteArray(R"({"departments":[0,4]})");
    }

    void requests()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, tunnelling);
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        UseOnlyServer(ApiServer::Auth, *service_, tunnelling);
        // Only the expected method has a route, so a call that used a different verb would not get
        // this reply.
        service_->route(method, "/{*any}", TestReply::raw("{}"));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        // Comparing the whole list checks two things at once: the result is 0, and the callback
        // ran exactly once.
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(service_->requestCount(), 1);
        const TestRequest req = service_->lastRequest();
        QCOMPARE(req.method, method);
        QCOMPARE(req.rawPath, path);
        QCOMPARE(req.rawQuery, query);
        // The empty case is compared byte for byte, since bodyObject would also turn "{}" or plain
        // garbage into an empty object and let it pass.
        if (body.isEmpty()) {
            QCOMPARE(req.body, QByteArray());
        } else {
            QCOMPARE(bodyObject(req.body), bodyObject(body));
            // Ids beyond 2^53 go out exactly, not through a double.
            if (body.contains("9007199254740993"))
                QVERIFY(req.body.contains("9007199254740993"));
        }
        QCOMPARE(req.header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(req.header("Authorization"), QByteArray("Bearer tok"));
        QVERIFY(req.header("User-Agent").startsWith("Zentro/"));
        QCOMPARE(received_.requestCounts, QList<int> { 1 });
        // The URL reported to the caller is the one really used, so in the tunnelled row it
        // includes the /put prefix. The question mark is added only when a query is expected.
        QCOMPARE(received_.requestUrls.first(),
                 service_->url(QString::fromLatin1(query.isEmpty() ? path : path + "?" + query)).toString());
    }

    void refusals_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("my user in team 0") << myUserTeam(0) << true;
        QTest::newRow("organisation of team 0") << teamAll(0, 2) << true;
        QTest::newRow("user statuses of team 0") << userStatuses(0) << true;
        QTest::newRow("summary of team 0") << summary(0, { 1 }) << true;
        // Team 5 is valid here, so what causes the refusal is that both lists are empty.
        QTest::newRow("summary of nothing") << summary(5, {}, {}) << true;
        QTest::newRow("my teams, signed out") << myTeams() << false;
        QTest::newRow("my user, signed out") << myUser() << false;
        QTest::newRow("my user in a team, signed out") << myUserTeam(5) << false;
        QTest::newRow("profile, signed out") << putProfile(profile(5)) << false;
        QTest::newRow("user of a team, signed out") << userTeam(9, 5) << false;
        QTest::newRow("organisation, signed out") << teamAll(5, 2) << false;
        QTest::newRow("chosen members, signed out") << teamUsers(5, { 1 }) << false;
        // These 450 ids would need three requests. The row makes sure the missing session is
        // noticed before the first batch leaves.
        QTest::newRow("many chosen members, signed out") << teamUsers(5, idRange(1, 450)) << false;
        QTest::newRow("user statuses, signed out") << userStatuses(5) << false;
        QTest::newRow("summary, signed out") << summary(5, { 1 }) << false;
    }

    void refusals()
    {
        QFETCH(IssueCall, issue);
        QFETCH(bool, signedIn);
        if (!signedIn)
            Zentroapi::ClearSession();
        // Each verb gets a working reply, so a request that slipped out would succeed and show up
        // both in the request count and in the results.
        service_->route("GET", "/{*any}", TestReply::raw("{}"));
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        service_->route("PUT", "/{*any}", TestReply::raw("{}"));
        QVERIFY(!issue(*client_, received_));
        // Requests travel asynchronously. Counting straight after the call could give 0 merely
        // because a request had not arrived yet.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
        QVERIFY(received_.results.isEmpty());
    }

    void myTeamsReply()
    {
        const auto* r = only<get_my_teams_Ret>(myTeams(), TestReply::raw(Fixture("my_teams.json")));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // Only approved teams, in reply order; the status text must match exactly.
        QCOMPARE(contentsOf(r), QString("5/Bluefield,9007199254740993/Big ids"));
        const team_info& five = r->teams.at(0);
        // The filter accepts only the exact text "approval", so this field has the same value in
        // every team that is kept.
        QCOMPARE(five.status, QString("approval"));
        QCOMPARE(five.invite_user, QString("admin"));
        QCOMPARE(five.direct_url, QString("https://direct.example/5"));
        QCOMPARE(five.direct_width, 640);
        QCOMPARE(five.direct_height, 480);
        QVERIFY(five.userStatuses.isEmpty());
        QCOMPARE(r->teams.at(1).direct_width, 0); // a text is no number
    }

    void myUserReply_data()
    {
        QTest::addColumn<bool>("oneTeam");
        QTest::newRow("every team") << false;
        QTest::newRow("one team") << true;
    }

    // Both calls read the same fixture and must produce the same entries, except for three profile
    // keys that only get_my_user_team reads.
    void myUserReply()
    {
        QFETCH(bool, oneTeam);
        const TestReply reply = TestReply::raw(Fixture("my_user.json"));
        QVector<user_info> users;
        if (oneTeam) {
            const auto* r = only<get_my_user_team_Ret>(myUserTeam(5), reply);
            QVERIFY(r);
            QCOMPARE(r->result, 0);
            users = r->users;
        } else {
            const auto* r = only<get_my_user_Ret>(myUser(1), reply);
            QVERIFY(r);
            QCOMPARE(r->result, 0);
            users = r->users;
        }
        QCOMPARE(users.size(), 3); // the pending team is left out
        // A user's entries differ by team, but the fields checked in this loop belong to the
        // person and have to be repeated in each entry.
        for (const user_info& u : users) {
            QCOMPARE(u.index, qint64(1001));
            QCOMPARE(u.name, QString("Alex Morgan"));
            QCOMPARE(u.email, QString()); // an account name, not an address
            QCOMPARE(u.account, QString("alex.morgan"));
            QCOMPARE(u.extra.value("theme").toString(), QString("dark"));
            QCOMPARE(u.status, QString("approval"));
        }
        const user_info& five = users.at(0);
        QCOMPARE(five.teamIndex, qint64(5));
        QCOMPARE(five.role, QStringList({ "member", "admin" }));
        QVERIFY(five.is_profile);
        QCOMPARE(five.message, QString("Back at three"));
        QCOMPARE(five.duty, QString("Desktop"));
        QCOMPARE(five.mobile, QString("010-1"));
        QCOMPARE(five.phone, QString("02-1"));
        QCOMPARE(five.position, QString("Senior"));
        QCOMPARE(five.job_title, QString("Developer"));
        QCOMPARE(five.user_status, QString("Busy"));
        QCOMPARE(five.profile_image, QString("/p/1001"));
        QCOMPARE(five.birthday, QString("04-12"));
        QVERIFY(!five.is_active);
        QCOMPARE(five.organization_index, qint64(7001));
        QVERIFY(five.is_primary);
        QCOMPARE(five.department_index, qint64(111));
        // Only the profile window's call reads the three profile keys.
        QCOMPARE(five.etc, oneTeam ? QString("plays chess") : QString());
        // The fixture switches both flags off. get_my_user does not read them and leaves them at
        // true, so !oneTeam is true for the row with every team and false for the other.
        QCOMPARE(five.visible_mobile, !oneTeam);
        QCOMPARE(five.visible_email, !oneTeam);

        const user_info& big = users.at(1);
        QCOMPARE(big.teamIndex, qint64(9007199254740993LL));
        QCOMPARE(big.organization_index, qint64(7002));
        QVERIFY(!big.is_primary);
        QCOMPARE(big.department_index, qint64(0)); // an empty department object
        QVERIFY(big.role.isEmpty()); // a text is no list
        QVERIFY(big.message.isEmpty()); // nothing leaks from the team before

        // Numbers are no JSON booleans: the defaults hold.
        QVERIFY(users.at(2).is_active);
        QVERIFY(users.at(2).is_primary);
    }

    void userTeamReply()
    {
        // The request names no department, so the 112 checked at the end can only come from the
        // reply.
        const auto* r = only<get_user_team_Ret>(userTeam(1002, 5), TestReply::raw(Fixture("user_team.json")));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        const user_info& u = r->userInfo;
        QCOMPARE(u.teamIndex, qint64(5)); // the team asked for
        QCOMPARE(u.index, qint64(1002));
        QCOMPARE(u.email, QString("mina@bluefield.example"));
        QCOMPARE(u.account, QString("mina"));
        QCOMPARE(u.name, QString("Mina Park"));
        QCOMPARE(u.birthday, QString("1991-02-03"));
        QCOMPARE(u.status, QString("approval"));
        QCOMPARE(u.pc_status, QString("on_line"));
        QCOMPARE(u.mobile_status, QString("installed"));
        QVERIFY(u.is_bot);
        QCOMPARE(u.message, QString("Hi"));
        QCOMPARE(u.etc, QString("remark"));
        QCOMPARE(u.duty, QString("Support"));
        QCOMPARE(u.mobile, QString("010-2"));
        QCOMPARE(u.phone, QString("02-2"));
        QCOMPARE(u.position, QString("Manager"));
        QCOMPARE(u.job_title, QString("Lead"));
        QCOMPARE(u.user_status, QString("Available"));
        QVERIFY(!u.is_active);
        QCOMPARE(u.profile_image, QString("/p/1002"));
        QCOMPARE(u.organization_index, qint64(7100));
        QVERIFY(u.is_delete);
        QVERIFY(!u.is_primary);
        QCOMPARE(u.label, QString("L"));
        QCOMPARE(u.label_idx, 3);
        QCOMPARE(u.extra.value("k").toInt(), 1);
        QCOMPARE(u.department_index, qint64(112));
    }

    void organisationReply_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QByteArray>("fixture");
        QTest::newRow("nested form") << 1 << QByteArray("org_v1.json");
        QTest::newRow("flat form") << 2 << QByteArray("org_v3.json");
    }

    void organisationReply()
    {
        QFETCH(int, version);
        QFETCH(QByteArray, fixture);
        const QByteArray body = Fixture(fixture.constData());
        const auto* r = only<get_team_all_Ret>(teamAll(77, version), TestReply::raw(body));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // The call reads what the two parsers read from the same bytes.
        get_team_all_Ret direct;
        // The parsers below receive an array and the record but no version of their own, so the
        // form has to be set in the record before they run.
        direct.arg.version = version;
        const QJsonObject reply = QJsonDocument::fromJson(body).object();
        direct.index = ReadId(reply, "index");
        direct.name = ReadText(reply, "name");
        Zentroapi::ParseDepartmentList(ReadArray(reply, "department"), &direct);
        Zentroapi::ParseUserList(ReadArray(reply, "users"), 0, &direct);
        QCOMPARE(r->index, qint64(77));
        QCOMPARE(r->name, QString("Vorlane"));
        QCOMPARE(r->time, ReadId(reply, "time"));
        // Without these two checks the comparison with the direct parse would also pass if both
        // sides had read nothing.
        QVERIFY(!r->department.isEmpty());
        QVERIFY(!r->users.isEmpty());
        QCOMPARE(contentsOf(r), contentsOf(&direct));
        // contentsOf does not show a user's department, so those ids are collected and compared
        // separately, in list order.
        QVector<qint64> departments;
        for (const user_info& u : r->users)
            departments.append(u.department_index);
        QVector<qint64> expected;
        for (const user_info& u : direct.users)
            expected.append(u.department_index);
        QCOMPARE(departments, expected);
        for (const user_info& u : r->users)
            QCOMPARE(u.teamIndex, qint64(77));
        for (const department_info& d : r->department)
            QCOMPARE(d.teamIndex, qint64(77));
    }

    void teamUsersReply()
    {
        // Two ids are asked for and four entries come back. The call keeps them as they are and
        // neither matches them against the ids nor merges repeats.
        const auto* r = only<get_team_users_Ret>(teamUsers(5, { 1002, 1003 }),
                                                 TestReply::raw(Fixture("team_users.json")));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->users.size(), 4); // every element, also one that is not an object
        const user_info& mina = r->users.at(0);
        QCOMPARE(mina.teamIndex, qint64(5));
        QCOMPARE(mina.index, qint64(1002));
        QCOMPARE(mina.name, QString("Mina Park"));
        QCOMPARE(mina.email, QString("mina@bluefield.example"));
        QCOMPARE(mina.account, QString("mina"));
        QCOMPARE(mina.birthday, QString("02-03"));
        QCOMPARE(mina.label, QString("L"));
        QCOMPARE(mina.label_idx, 1);
        QCOMPARE(mina.message, QString("Hi"));
        QCOMPARE(mina.status, QString("approval"));
        QCOMPARE(mina.pc_status, QString("on_line"));
        QCOMPARE(mina.mobile_status, QString("installed"));
        QVERIFY(mina.is_bot);
        QCOMPARE(mina.duty, QString("Support"));
        QCOMPARE(mina.phone, QString("02-2"));
        QCOMPARE(mina.mobile, QString("010-2"));
        QCOMPARE(mina.position, QString("Manager"));
        QCOMPARE(mina.job_title, QString("Lead"));
        QCOMPARE(mina.user_status, QString("Available"));
        QVERIFY(mina.is_active);
        QCOMPARE(mina.profile_image, QString("/p/1002"));
        QCOMPARE(mina.organization_index, qint64(7100));
        QVERIFY(mina.is_primary);
        QCOMPARE(mina.extra.value("k").toInt(), 1);
        QCOMPARE(mina.department_index, qint64(112)); // from the object, not "did"
        QCOMPARE(mina.etc, QString()); // not a key of this list

        const user_info& sam = r->users.at(1);
        QCOMPARE(sam.index, qint64(1003));
        QCOMPARE(sam.email, QString());
        QVERIFY(!sam.is_bot); // true is no number
        QVERIFY(!sam.is_active); // "1" is no number
        QVERIFY(!sam.is_primary);
        QCOMPARE(sam.department_index, qint64(0));

        // This is the element that is not an object. Nothing can be read from it, so its index is
        // 0, but it still gets the team number from the argument.
        QCOMPARE(r->users.at(2).index, qint64(0));
        QCOMPARE(r->users.at(2).teamIndex, qint64(5));
        QVERIFY(!r->users.at(2).is_primary); // a missing "is_p" is a secondary entry
        QVERIFY(!r->users.at(2).is_active);

        // A member of two departments comes twice.
        QCOMPARE(r->users.at(3).index, qint64(1002));
        QCOMPARE(r->users.at(3).department_index, qint64(113));
    }

    void summaryReply()
    {
        post_team_users_summay_Arg arg;
        arg.teamIndex = 5;
        arg.users = { 1002 };
        int completions = 0;
        arg.callbackArgs.data = 42;
        arg.callbackArgs.receiver = this;
        // Adds the 42 carried in data each time it runs, so the final sum tells how often it was
        // called.
        arg.callback = [&completions](post_team_users_summay_Arg::callback_ret& ret) {
            completions += ret.data.toInt();
        };
        const auto* r = only<post_team_users_summay_Ret>(issueWith(arg, &Zentroapi::post_team_users_summay),
                                                         TestReply::raw(Fixture("users_summary.json")));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        QCOMPARE(r->users.size(), 3);
        const user_info& mina = r->users.at(0);
        QCOMPARE(mina.teamIndex, qint64(5));
        QCOMPARE(mina.index, qint64(1002));
        QCOMPARE(mina.name, QString("Mina Park"));
        QCOMPARE(mina.status, QString("approval"));
        QCOMPARE(mina.position, QString("Manager"));
        QCOMPARE(mina.job_title, QString("Lead"));
        QCOMPARE(mina.profile_image, QString("/p/1002"));
        QCOMPARE(mina.organization_index, qint64(7100));
        QCOMPARE(mina.department_index, qint64(112));
        // Only the summary keys: no address, no message, the primary flag as constructed.
        QCOMPARE(mina.email, QString());
        QCOMPARE(mina.message, QString());
        QVERIFY(mina.is_primary);
        QCOMPARE(r->users.at(1).department_index, qint64(113));
        QCOMPARE(r->users.at(2).index, qint64(0));
        QCOMPARE(r->users.at(2).teamIndex, qint64(5));
        // The organisation cache's data travels untouched and still works from the record.
        QCOMPARE(r->arg.callbackArgs.data.toInt(), 42);
        QCOMPARE(r->arg.callbackArgs.receiver.data(), static_cast<QObject*>(this));
        QVERIFY(bool(r->arg.callback));
        // The callable takes a reference it may change, while the record is const here, so it is
        // given a copy of the arguments.
        post_team_users_summay_Arg::callback_ret ret = r->arg.callbackArgs;
        r->arg.callback(ret);
        // The sum is 42 and not 84 because the API call only carries the callable along. The one
        // run is the one made by this test.
        QCOMPARE(completions, 42);
    }

    void userStatusReply()
    {
        const auto* r = only<get_team_userstatus_Ret>(userStatuses(5), TestReply::raw(Fixture("user_statuses.json")));
        QVERIFY(r);
        QCOMPARE(r->result, 0);
        // A missing "seq" (or a text) is 0; the index is signed.
        QCOMPARE(contentsOf(r), QString("1/Available/1,-3/Away/0,4/On leave/0,0//0"));
    }

    void emptySuccessCallsBack_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::newRow("my user") << myUser();
        QTest::newRow("my user in a team") << myUserTeam(5);
        QTest::newRow("user of a team") << userTeam(9, 5);
        QTest::newRow("organisation") << teamAll(5, 2);
        QTest::newRow("chosen members") << teamUsers(5, { 1 });
        QTest::newRow("user statuses") << userStatuses(5);
    }

    void emptySuccessCallsBack()
    {
        QFETCH(IssueCall, issue);
        service_->route("GET", "/{*any}", TestReply::empty(204));
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        // The pattern matters only for the organisation row, whose text for an empty record is "0
        // 0 ". The other records already give an empty string.
        QCOMPARE(contentsOf(received_.records.last().data()).remove(QRegularExpression("^0  0 ")), QString());
    }

    // Every reader against bodies it cannot use: a result code and an empty
    // record, never a crash or a half-filled record reported as success.
    void malformed_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("contents");

        // Builds a valid list of a little over 10 MB. At about 80 bytes per member that is some
        // 130000 members, well above the 100000 that malformed checks for.
        QByteArray huge = "[";
        const QByteArray member = R"({"id":1,"nm":"n","eml":"a@b","msg":"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"},)";
        while (huge.size() < 10 * 1024 * 1024)
            huge += member;
        // Removes the comma after the last member, which would make the array invalid JSON once it
        // is closed.
        huge.chop(1);
        huge += "]";
        // Cutting five bytes ends the body inside the text of the last member. Nearly all of the
        // list is intact, yet no part of it may be reported.
        const QByteArray truncatedHuge = huge.left(huge.size() - 5);

        struct Call
        {
            const char* name;
            IssueCall issue;
            const char* fixture;
        };
        const QList<Call> calls {
            { "my teams", myTeams(), "my_teams.json" },
            { "my user", myUser(), "my_user.json" },
            { "my user in a team", myUserTeam(5), "my_user.json" },
            { "user of a team", userTeam(9, 5), "user_team.json" },
            { "organisation", teamAll(5, 2), "org_v3.json" },
            { "chosen members", teamUsers(5, { 1 }), "team_users.json" },
            { "summary", summary(5, { 1 }), "users_summary.json" },
            { "user statuses", userStatuses(5), "user_statuses.json" },
        };
        // Gives each of the eight calls the same ten bad replies. A body that cannot be parsed on
        // a 200 gives result 0 with an empty record, whereas an error status becomes the result.
        for (const Call& c : calls) {
            const QByteArray full = Fixture(c.fixture);
            QTest::addRow("%s: truncated", c.name)
                << c.issue << TestReply::raw(full.left(full.size() / 2)) << 0 << QString();
            QTest::addRow("%s: empty object", c.name) << c.issue << TestReply::raw("{}") << 0 << QString();
            QTest::addRow("%s: empty array", c.name) << c.issue << TestReply::raw("[]") << 0 << QString();
            QTest::addRow("%s: a number", c.name) << c.issue << TestReply::raw("42") << 0 << QString();
            QTest::addRow("%s: not JSON", c.name)
                << c.issue << TestReply::raw("<html>", 200, "text/html") << 0 << QString();
            QTest::addRow("%s: 10 MB cut short", c.name) << c.issue << TestReply::raw(truncatedHuge) << 0
                                                         << QString();
            // The body is a complete, valid reply. It must still be ignored, because the status
            // decides whether a record is filled.
            QTest::addRow("%s: server error with a full body", c.name)
                << c.issue << TestReply::raw(full, 500) << 500 << QString();
            // The error text outweighs the HTTP status: a 200 carrying invalid_token is reported
            // as 401, and the index beside it is not read.
            QTest::addRow("%s: invalid_token on 200", c.name)
                << c.issue << TestReply::raw(R"({"error":"invalid_token","index":5,"teams":[]})") << 401
                << QString();
            QTest::addRow("%s: 403 invalid_users", c.name)
                << c.issue << TestReply::raw(R"({"error":"invalid_users","users":[1]})", 403) << 403
                << QString();
            QTest::addRow("%s: 413 max_usercount", c.name)
                << c.issue << TestReply::raw(R"({"error":"max_usercount","max_usercount":5})", 413) << 413
                << QString();
        }
        // Values of the wrong kind, ids beyond 2^53 and 2^63.
        QTest::newRow("my teams: wrong kinds")
            << myTeams()
            << TestReply::raw(R"([{"index":"x","name":7,"status":"approval"},{"index":18446744073709551617,)"
                              R"("name":"big","status":"approval"},{"index":9007199254740993,"name":"x",)"
                              R"("status":"approval"}])")
            << 0 << QString("0/,0/big,9007199254740993/x");
        QTest::newRow("my user: teams is an object")
            << myUser() << TestReply::raw(R"({"index":1,"name":"n","teams":{"index":5,"status":"approval"}})")
            << 0 << QString();
        // Ids may arrive as texts, but the user's id here has twenty digits and does not fit a
        // qint64, so it reads as 0 while the name is kept. The team's id is the largest value that
        // does fit.
        QTest::newRow("my user: ids as texts beyond 2^63")
            << myUser()
            << TestReply::raw(R"({"index":"99999999999999999999","name":"n","teams":[{"index":"9223372036854775807",)"
                              R"("status":"approval"}]})")
            << 0 << QString("0/n");
        QTest::newRow("user of a team: an array")
            << userTeam(9, 5) << TestReply::raw(Fixture("team_users.json")) << 0 << QString();
        // A list as the index and an object as the name both read as unset, so the record counts
        // as empty.
        QTest::newRow("user of a team: wrong kinds")
            << userTeam(9, 5) << TestReply::raw(R"({"index":[1],"name":{"a":1},"label_idx":"3"})") << 0
            << QString();
        // The text "77" is accepted as an id, but "1e3" and 2^63 read as 0. The number 1 is no
        // name, hence the two spaces after 77, and an object in place of the department list
        // counts as no departments.
        QTest::newRow("organisation: wrong kinds")
            << teamAll(5, 2)
            << TestReply::raw(R"({"index":"77","name":1,"department":{"index":1},"users":[{"id":"1e3","nm":"a"},)"
                              R"({"id":9223372036854775808,"nm":"b"}]})")
            << 0 << QString("77  0 0/a,0/b");
        QTest::newRow("chosen members: object in place of the list")
            << teamUsers(5, { 1 }) << TestReply::raw(R"({"id":1,"nm":"x"})") << 0 << QString();
        // The word "skip" is a marker for malformed, which then checks the number of users instead
        // of a text that would run to megabytes.
        QTest::newRow("chosen members: 10 MB")
            << teamUsers(5, { 1 }) << TestReply::raw(huge) << 0 << QString("skip");
        // The index is 2^63, one more than a qint64 can hold, and 1.5 is not a whole number. Both
        // read as 0.
        QTest::newRow("user statuses: index beyond 2^63")
            << userStatuses(5) << TestReply::raw(R"([{"index":9223372036854775808,"name":"x","seq":1.5}])") << 0
            << QString("0/x/0");
    }

    void malformed()
    {
        QFETCH(IssueCall, issue);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(QString, contents);
        service_->route("GET", "/{*any}", reply);
        service_->route("POST", "/{*any}", reply);
        QVERIFY(issue(*client_, received_));
        // The longer limit leaves room for the rows that transfer and parse about 10 MB.
        QVERIFY(received_.Wait(1, 20000));
        QCOMPARE(received_.results, QList<int> { result });
        const QString got = contentsOf(received_.records.last().data());
        if (contents == QLatin1String("skip")) {
            // The whole list is read.
            QVERIFY(received_.Last<get_team_users_Ret>()->users.size() > 100000);
            return;
        }
        // An organisation record says its team and department count even when empty.
        QCOMPARE(QString(got).remove(QRegularExpression("^0  0 $")), contents);
    }

    void lostAnswerIsSentOnce_data()
    {
        QTest::addColumn<IssueCall>("issue");
        QTest::addColumn<QByteArray>("method");
        QTest::newRow("my user") << myUser() << QByteArray("GET");
        QTest::newRow("organisation") << teamAll(5, 2) << QByteArray("GET");
        QTest::newRow("summary, which only reads") << summary(5, { 1 }) << QByteArray("POST");
        // Resending a write is acceptable for this call because a second identical PUT leaves the
        // profile as the first one did.
        QTest::newRow("profile, which is the same when written twice") << putProfile(profile(5))
                                                                       << QByteArray("PUT");
    }

    void lostAnswerIsSentOnce()
    {
        QFETCH(IssueCall, issue);
        QFETCH(QByteArray, method);
        // The first value lets the unanswered request run out after 150 ms, so the second one
        // follows quickly. It has to be set before the call is issued.
        ApiReply::SetIdleTimeouts(150, 900000);
        service_->routeSequence(method, "/{*any}", QList<TestReply> { TestReply::never(), TestReply::raw("[]") });
        QVERIFY(issue(*client_, received_));
        QVERIFY(received_.Wait(1));
        // The service sees two requests but the caller gets a single callback with result 0. The
        // count of 2 passed to the caller tells it that the call was repeated.
        QCOMPARE(service_->requestCount(), 2);
        QCOMPARE(received_.results, QList<int> { 0 });
        QCOMPARE(received_.requestCounts, QList<int> { 2 });
        // The repeat must carry the same body as the first request and not one rebuilt from
        // changed data.
        QCOMPARE(service_->requests().first().body, service_->lastRequest().body);
    }

    // ---- chosen members in batches ----

    void membersInBatches_data()
    {
        QTest::addColumn<int>("count");
        // One request carries at most 200 ids, so 450 are split into 200, 200 and 50, and 201 into
        // 200 and 1.
        QTest::addColumn<QList<int>>("batches");
        QTest::newRow("exactly one request") << 200 << QList<int> { 200 };
        QTest::newRow("one more") << 201 << QList<int> { 200, 1 };
        QTest::newRow("450") << 450 << QList<int> { 200, 200, 50 };
    }

    void membersInBatches()
    {
        QFETCH(int, count);
        QFETCH(QList<int>, batches);
        const QVector<qint64> ids = idRange(9007199254740000LL, count);
        // The first batch answers last: the merged list still follows the ids asked for.
        service_->route("GET", "/v3/team/{team}/users", [](const TestRequest& request) {
            TestReply reply = membersAsked(request);
            // Holds back only the batch that starts the list. If all batches answered in order, a
            // merge that just appended replies as they arrived would pass unnoticed.
            if (askedIds(request).size() == 200 && askedIds(request).first() == 9007199254740000LL)
                reply.withDelay(200);
            return reply;
        });
        QVERIFY(teamUsers(5, ids)(*client_, received_));
        QVERIFY(received_.Wait(1));
        // Waits for traffic to end before counting, so that a surplus request would still be seen.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { 0 }); // one callback
        QCOMPARE(service_->requestCount(), batches.size());
        QVector<qint64> sent;
        QList<int> sizes;
        for (const TestRequest& req : service_->requests()) {
            QCOMPARE(req.path, QString("/v3/team/5/users"));
            sizes << askedIds(req).size();
            sent += askedIds(req);
        }
        // The batches may reach the service in any order, so sizes are sorted downwards and ids
        // upwards before the comparison. A lost or doubled id still shows, because the whole lists
        // have to be equal.
        std::sort(sizes.begin(), sizes.end(), std::greater<int>());
        QCOMPARE(sizes, batches);
        std::sort(sent.begin(), sent.end());
        QCOMPARE(sent, ids);
        const auto* r = received_.Last<get_team_users_Ret>();
        QVERIFY(r);
        QCOMPARE(idsOf(r->users), ids);
        QCOMPARE(r->arg.userIndexes, ids); // the caller's whole list
        // This counts attempts, not batches: the row with 450 ids sends three requests and still
        // reports 1.
        QCOMPARE(r->arg.requestCount, 1);
        for (const user_info& u : r->users)
            QCOMPARE(u.teamIndex, qint64(5));
        const QByteArray log = ReadTraceLog();
        // Each batch writes a request line of its own. When the call was split, one more line
        // gives the total number of users and requests with the result.
        QCOMPARE(log.count("Zentroapi::get_team_users : request (reply:"), batches.size());
        if (batches.size() > 1)
            QVERIFY(log.contains(QStringLiteral("batches (users:%1, requests:%2, result:0)")
                                     .arg(count)
                                     .arg(batches.size())
                                     .toUtf8()));
    }

    void oneFailedBatchFailsTheCall_data()
    {
        QTest::addColumn<int>("failing"); // which of the three batches
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        QTest::newRow("first batch, 500") << 0 << TestReply::raw("[]", 500) << 500;
        QTest::newRow("middle batch, invalid_token") << 1 << TestReply::raw(R"({"error":"invalid_token"})", 401)
                                                     << 401;
        // The handler returns the same reply whenever this batch is asked for, so the repeated
        // request fails like the first.
        QTest::newRow("last batch, dropped twice") << 2 << TestReply::dropped() << 7;
    }

    void oneFailedBatchFailsTheCall()
    {
        QFETCH(int, failing);
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        const QVector<qint64> ids = idRange(1, 450);
        service_->route("GET", "/v3/team/{team}/users", [=](const TestRequest& request) {
            const qint64 first = askedIds(request).value(0);
            // The batches start at ids 1, 201 and 401, so 1 + failing * 200 picks the one that
            // gets the bad reply. The others are answered normally.
            return first == 1 + failing * 200 ? reply : membersAsked(request);
        });
        QVERIFY(teamUsers(5, ids)(*client_, received_));
        QVERIFY(received_.Wait(1, 10000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(received_.results, QList<int> { result });
        const auto* r = received_.Last<get_team_users_Ret>();
        QVERIFY(r);
        QVERIFY(r->users.isEmpty()); // no half list reported
        // The argument in the failed record still holds all 450 ids, so a caller can see what it
        // had asked for.
        QCOMPARE(r->arg.userIndexes.size(), 450);
    }

    void batchRetriedOnItsOwn()
    {
        // Short enough to keep the test quick, long enough that on a busy
        // machine only the batch that is never answered runs out of time.
        ApiReply::SetIdleTimeouts(1500, 900000);
        const QVector<qint64> ids = idRange(1, 450);
        int secondBatchSeen = 0;
        service_->route("GET", "/v3/team/{team}/users", [&](const TestRequest& request) {
            // The batch starting at 201 is the second one. Only its first request goes unanswered,
            // and the counter lets the repeat through.
            if (askedIds(request).value(0) == 201 && ++secondBatchSeen == 1)
                return TestReply::never();
            return membersAsked(request);
        });
        QVERIFY(teamUsers(5, ids)(*client_, received_));
        QVERIFY(received_.Wait(1));
        QCOMPARE(received_.results, QList<int> { 0 });
        // Three batches and one repeat make four. The two batches that had been answered are not
        // sent again.
        QCOMPARE(service_->requestCount(), 4);
        const auto* r = received_.Last<get_team_users_Ret>();
        QCOMPARE(idsOf(r->users), ids);
        // One batch needed a second attempt, so the call as a whole reports 2.
        QCOMPARE(r->arg.requestCount, 2);
    }

    void batchesWithoutCallbackStillGoOut()
    {
        service_->route("GET", "/v3/team/{team}/users", &membersAsked);
        get_team_users_Arg arg;
        arg.teamIndex = 5;
        arg.userIndexes = idRange(1, 401);
        QVERIFY(client_->get_team_users(arg, nullptr, nullptr));
        // No callback exists to wait for, so the test watches the service instead. The 401 ids
        // make batches of 200, 200 and 1.
        QVERIFY(service_->waitForRequests(3));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 3);
    }

    void pendingBatchesEndWithTheClient()
    {
        service_->route("GET", "/v3/team/{team}/users", TestReply::never());
        QVERIFY(teamUsers(5, idRange(1, 450))(*client_, received_));
        // All three batches must be on their way before the client is destroyed, or the test would
        // not cover requests that are still open.
        QVERIFY(service_->waitForRequests(3));
        client_.reset(); // no callback, no crash, nothing left behind
        QVERIFY(testkit::settle(*service_));
        QVERIFY(received_.results.isEmpty());
    }

    // ---- the blocking user call ----

    void blockingUserOfTeam()
    {
        service_->route("GET", "/v1/user/{user}/team/{team}/{department}",
                        TestReply::raw(Fixture("user_team.json")).withDelay(100));
        get_user_team_Arg arg = userOfTeam(1002, 5, 112);
        get_user_team_Ret record;
        QElapsedTimer t;
        t.start();
        // This overload returns only after the reply was read into record. The 100 ms delay of the
        // route makes the wait measurable.
        QVERIFY(client_->get_user_team(arg, &record));
        QVERIFY(t.elapsed() >= 90);
        QCOMPARE(record.result, 0);
        QCOMPARE(record.userInfo.index, qint64(1002));
        QCOMPARE(record.userInfo.teamIndex, qint64(5));
        QCOMPARE(record.userInfo.department_index, qint64(112));
        QCOMPARE(service_->lastRequest().rawPath, QByteArray("/v1/user/1002/team/5/112"));
        QCOMPARE(service_->lastRequest().header("Content-Type"), QByteArray("application/json"));
        // It neither registers an answer nor leaves one behind.
        QCOMPARE(client_->PendingRequestCount(), 0);
    }

    void blockingUserOfTeamFails_data()
    {
        QTest::addColumn<TestReply>("reply");
        QTest::addColumn<int>("result");
        // Lower bound for the duration. It is 0 where the service answers at once, and 2900 for
        // the 3 s limit, which leaves 100 ms for timer rounding.
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("not found") << TestReply::raw(R"({"index":5})", 404) << 404 << 0;
        QTest::newRow("invalid_token") << TestReply::raw(R"({"error":"invalid_token"})", 401) << 401 << 0;
        QTest::newRow("server error") << TestReply::raw(Fixture("user_team.json"), 500) << 500 << 0;
        QTest::newRow("no answer in 3 s") << TestReply::never() << 11 << 2900;
    }

    void blockingUserOfTeamFails()
    {
        QFETCH(TestReply, reply);
        QFETCH(int, result);
        QFETCH(int, atLeastMs);
        service_->route("GET", "/v1/user/{user}/team/{team}", reply);
        get_user_team_Arg arg = userOfTeam(1002, 5);
        get_user_team_Ret record;
        QElapsedTimer t;
        t.start();
        QVERIFY(!client_->get_user_team(arg, &record));
        QVERIFY(t.elapsed() >= atLeastMs);
        QVERIFY(t.elapsed() < 15000);
        QCOMPARE(record.result, result);
        // One row sends a complete user with status 500. The record must then carry the error code
        // only, and no user data.
        QCOMPARE(record.userInfo.index, qint64(0));
        // The blocking form does not repeat a request that got no answer, unlike the form with a
        // callback.
        QCOMPARE(service_->requestCount(), 1);
    }

    void blockingUserOfTeamNotSent()
    {
        service_->route("GET", "/{*any}", TestReply::raw(Fixture("user_team.json")));
        get_user_team_Arg arg = userOfTeam(1002, 5);
        // Checked while still signed in, so the null record alone causes the refusal. After
        // ClearSession the missing session would be reason enough, and this line would show
        // nothing.
        QVERIFY(!client_->get_user_team(arg, nullptr));
        Zentroapi::ClearSession();
        get_user_team_Ret record;
        QVERIFY(!client_->get_user_team(arg, &record));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requestCount(), 0);
    }

    void blockingUserOfTeamEndsOnNetworkReset()
    {
        service_->route("GET", "/v1/user/{user}/team/{team}", TestReply::never());
        // The timer can fire only because the blocking call keeps events running while it waits.
        QTimer::singleShot(100, client_.get(), &Zentroapi::OnNetworkReset);
        get_user_team_Arg arg = userOfTeam(1002, 5);
        get_user_team_Ret record;
        QElapsedTimer t;
        t.start();
        QVERIFY(!client_->get_user_team(arg, &record));
        // The bound lies below the 3 s limit of the blocking call, so a wait that simply ran out
        // of time would fail here.
        QVERIFY(t.elapsed() < 2500);
        QVERIFY(record.result != 0);
    }

    // ---- records and the log ----

    void traceLines()
    {
        service_->route("GET", "/{*any}", TestReply::raw(Fixture("my_user.json")));
        service_->route("PUT", "/{*any}", TestReply::raw("{}"));
        service_->route("POST", "/{*any}", TestReply::raw("[]"));
        put_my_user_team_Arg secret = profile(5);
        secret.message = "my private status";
        secret.profile_image_name = "face.png";
        secret.profile_image_base64 = "U0VDUkVUUElDVFVSRQ==";
        QVERIFY(putProfile(secret)(*client_, received_));
        QVERIFY(myUser()(*client_, received_));
        // The 250 users are more than a batch of chosen members can hold, but the summary is not
        // split. The count of one log line at the end confirms it.
        QVERIFY(summary(5, idRange(1, 250))(*client_, received_));
        QVERIFY(teamUsers(5, { 1, 2 })(*client_, received_));
        QVERIFY(received_.Wait(4));
        const QByteArray log = ReadTraceLog();
        // The checks that follow look for texts that must be absent, and on an empty log they
        // would pass without proving anything.
        QVERIFY(!log.isEmpty());
        QVERIFY(!log.contains("my private status"));
        QVERIFY(!log.contains("U0VDUkVUUElDVFVSRQ"));
        QVERIFY(!log.contains("Alex Morgan"));
        QVERIFY(!log.contains("Bearer tok"));
        QVERIFY(log.contains("Zentroapi::get_my_user_finished : "));
        QVERIFY(log.contains("Zentroapi::post_team_users_summay : request (reply:"));
        // The log gives the number of users in a request rather than their ids.
        QVERIFY(log.contains(") (users:250)"));
        QVERIFY(log.contains(") (users:2)"));
        QCOMPARE(log.count("Zentroapi::post_team_users_summay : request (reply:"), 1);
    }

    void recordCopies()
    {
        // An empty callable copies as empty; a record assigned to itself keeps its own.
        post_team_users_summay_Arg empty;
        post_team_users_summay_Arg target;
        // Starts with a callable so that the assignment has something to clear. A copy that
        // skipped empty callables would leave this one behind.
        target.callback = [](post_team_users_summay_Arg::callback_ret&) {};
        target = empty;
        QVERIFY(!target.callback);
        post_team_users_summay_Arg self;
        int calls = 0;
        self.callback = [&calls](post_team_users_summay_Arg::callback_ret&) { ++calls; };
        self.users = { 1, 2 };
        // The alias makes the next statement an assignment of the object to itself. A copy that
        // first cleared its target would lose both the callable and the users.
        post_team_users_summay_Arg& alias = self;
        self = alias;
        QVERIFY(bool(self.callback));
        self.callback(self.callbackArgs);
        QCOMPARE(calls, 1);
        QCOMPARE(self.users, QVector<qint64>({ 1, 2 }));

        // The requester only travels: it reads as null once the widget is gone.
        get_user_team_Arg arg;
        auto* widget = new QWidget;
        arg.requester = widget;
        get_user_team_Arg copy = arg;
        QCOMPARE(copy.requester.data(), widget);
        delete widget;
        QVERIFY(copy.requester.isNull());
        QVERIFY(arg.requester.isNull());

        const put_my_user_team_Arg fresh;
        // The request tables rely on these defaults: -1 means not set and keeps the value out of
        // the request, while 0 would be sent.
        QCOMPARE(fresh.user_status_index, qint64(-1));
        QVERIFY(fresh.visible_mobile && fresh.visible_email);
        const get_team_all_Arg all;
        QCOMPARE(all.version, 2);
        QCOMPARE(all.user, -1);
        QCOMPARE(all.concurrent_position, -1);
    }

    void requesterGoneBeforeTheAnswer()
    {
        // The delay makes sure the answer comes after the widget has been deleted.
        service_->route("GET", "/{*any}", TestReply::raw(Fixture("user_team.json")).withDelay(100));
        get_user_team_Arg arg = userOfTeam(1002, 5);
        auto* widget = new QWidget;
        arg.requester = widget;
        // Calls the client directly, because the userTeam helper builds its own argument and has
        // no place for a requester.
        QVERIFY(client_->get_user_team(arg, &received_, &Received::Keep<get_user_team_Ret>));
        delete widget;
        QVERIFY(received_.Wait(1));
        const auto* r = received_.Last<get_user_team_Ret>();
        // The copy kept in the record has noticed the deletion and reads as null. The reply is
        // delivered all the same, so code that uses the requester has to check it first.
        QVERIFY(r->arg.requester.isNull());
        QCOMPARE(r->userInfo.index, qint64(1002));
    }
};

ZENTRO_TEST_MAIN(TestTeamCalls)
#include "tst_teamcalls.moc"
