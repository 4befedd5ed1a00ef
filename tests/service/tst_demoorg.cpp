// The demo service's organisation directory against the real client: the
// signed-in user, its teams and profile, the members in both forms, chosen
// members in batches, the tree, the rank lists, search and mentions.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "DemoData.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/search_records.h"
#include "api/records/team_records.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QElapsedTimer>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kDemoId = 1001;
constexpr qint64 kColleagueId = 1002;
constexpr qint64 kTeam = 1;
constexpr qint64 kDesktopGroup = 700; // a seeded group feed of team 1, all its members
constexpr qint64 kReleaseGroup = 711; // a few of them

// Who sits where: one line per organisation entry, in a stable order.
QStringList placesOf(const QVector<user_info>& users)
{
    QStringList places;
    for (const user_info& u : users)
        places << QStringLiteral("%1@%2#%3%4").arg(u.index).arg(u.department_index).arg(u.organization_index)
                      .arg(u.is_primary ? "" : " (second)");
    places.sort();
    return places;
}

QSet<qint64> idSet(const QVector<user_info>& users)
{
    QSet<qint64> ids;
    for (const user_info& u : users)
        ids.insert(u.index);
    return ids;
}

} // namespace

class TestDemoOrg : public DemoClientTest
{
    Q_OBJECT
private:
    // Signs in and acts as that account.
    bool signIn(const QString& account, const QString& password)
    {
        const Tokens tokens = SignIn(account, password);
        ActAs(tokens);
        return !tokens.access.isEmpty();
    }

    get_team_all_Ret organisation(qint64 team, int version)
    {
        get_team_all_Arg arg;
        arg.teamIndex = team;
        arg.version = version;
        arg.user = 0;
        arg.concurrent_position = 1;
        return answer(*client_, &Zentroapi::get_team_all, arg);
    }

    get_user_team_Ret userOfTeam(qint64 user, qint64 team)
    {
        get_user_team_Arg arg;
        arg.userIndex = user;
        arg.teamIndex = team;
        return answer(*client_, &Zentroapi::get_user_team, arg);
    }

private slots:
    void init()
    {
        QVERIFY(StartSignedIn());
        demo_->setLog([](const QString&) {}, false);
    }

    void myTeamsAndUser()
    {
        const get_my_teams_Ret teams = answer(*client_, &Zentroapi::get_my_teams, get_my_teams_Arg());
        QCOMPARE(teams.result, 0);
        QCOMPARE(teams.teams.size(), 3);
        QCOMPARE(teams.teams.at(0).name, QString("Bluefield Ltd"));
        QCOMPARE(teams.teams.at(0).invite_user, QString("all"));

        get_my_user_Arg arg;
        arg.concurrent_position = 1;
        const get_my_user_Ret me = answer(*client_, &Zentroapi::get_my_user, arg);
        QCOMPARE(me.result, 0);
        QCOMPARE(me.users.size(), 3);
        for (const user_info& u : me.users) {
            QCOMPARE(u.index, kDemoId);
            QCOMPARE(u.name, QString("Alex Morgan"));
            QCOMPARE(u.email, DemoData::account());
        }
        QCOMPARE(me.users.at(0).teamIndex, kTeam);
        QCOMPARE(me.users.at(0).department_index, qint64(111));
        QCOMPARE(me.users.at(0).job_title, QString("Desktop Developer"));
        QVERIFY(me.users.at(0).role.contains("admin"));
        QCOMPARE(me.users.at(1).department_index, qint64(204));
        QVERIFY(me.users.at(0).is_primary);
        // The visiting post in the second team is the user's non-primary record.
        QVERIFY(!me.users.at(1).is_primary);
    }

    void profileWriteIsReadBack()
    {
        get_team_userstatus_Arg statusArg;
        statusArg.teamIndex = kTeam;
        const get_team_userstatus_Ret statuses = answer(*client_, &Zentroapi::get_team_userstatus, statusArg);
        QCOMPARE(statuses.result, 0);
        QCOMPARE(statuses.statuses.size(), 4);
        QCOMPARE(statuses.statuses.at(1).name, QString("In a meeting"));

        put_my_user_team_Arg put;
        put.teamIndex = kTeam;
        put.message = "Back at three";
        put.phone = "02-555-9999";
        put.mobile = "010-9999-0000";
        put.etc = "Ask me about Qt";
        put.user_status_index = statuses.statuses.at(1).index;
        put.visible_mobile = false;
        QCOMPARE(answer(*client_, &Zentroapi::put_my_user_team, put).result, 0);

        get_my_user_team_Arg mine;
        mine.teamIndex = kTeam;
        mine.concurrent_position = 0;
        const get_my_user_team_Ret read = answer(*client_, &Zentroapi::get_my_user_team, mine);
        QCOMPARE(read.result, 0);
        QCOMPARE(read.users.size(), 1);
        QCOMPARE(read.users.first().message, QString("Back at three"));
        QCOMPARE(read.users.first().etc, QString("Ask me about Qt"));
        QCOMPARE(read.users.first().user_status, QString("In a meeting"));
        QCOMPARE(read.users.first().mobile, QString("010-9999-0000"));
        QVERIFY(!read.users.first().visible_mobile);

        // A colleague sees the new text, but not the hidden number.
        QVERIFY(signIn(kColleagueAccount, kColleaguePassword));
        const get_user_team_Ret seen = userOfTeam(kDemoId, kTeam);
        QCOMPARE(seen.result, 0);
        QCOMPARE(seen.userInfo.message, QString("Back at three"));
        QCOMPARE(seen.userInfo.phone, QString("02-555-9999"));
        QCOMPARE(seen.userInfo.mobile, QString());
        // The blocking form reads the same.
        get_user_team_Arg arg;
        arg.userIndex = kDemoId;
        arg.teamIndex = kTeam;
        get_user_team_Ret blocking;
        QVERIFY(client_->get_user_team(arg, &blocking));
        QCOMPARE(blocking.userInfo.message, QString("Back at three"));

        // A status the team does not offer is refused and changes nothing.
        QVERIFY(signIn(DemoData::account(), DemoData::initialPassword()));
        put.user_status_index = 99;
        put.message = "never stored";
        QCOMPARE(answer(*client_, &Zentroapi::put_my_user_team, put).result, 400);
        QCOMPARE(userOfTeam(kDemoId, kTeam).userInfo.message, QString("Back at three"));
    }

    void tunnelledProfileWrite()
    {
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(true, s, s, s, s, s);
        get_my_user_team_Arg mine;
        mine.teamIndex = kTeam;
        const get_my_user_team_Ret before = answer(*client_, &Zentroapi::get_my_user_team, mine);
        QCOMPARE(before.users.size(), 1);
        put_my_user_team_Arg put;
        put.teamIndex = kTeam;
        put.organizationIndex = before.users.first().organization_index;
        put.message = "Through the tunnel";
        put.profile_image_name = "delete_image";
        QCOMPARE(answer(*client_, &Zentroapi::put_my_user_team, put).result, 0);
        QCOMPARE(service_->lastRequest().method, QByteArray("POST"));
        QVERIFY(service_->lastRequest().path.startsWith("/put/v1/user/team/1/"));
        const get_my_user_team_Ret after = answer(*client_, &Zentroapi::get_my_user_team, mine);
        QCOMPARE(after.users.first().message, QString("Through the tunnel"));
        QCOMPARE(after.users.first().profile_image, QString()); // the picture was removed
        // An organisation entry the user does not have is refused.
        put.organizationIndex = 999999;
        QCOMPARE(answer(*client_, &Zentroapi::put_my_user_team, put).result, 400);
    }

    void bothOrganisationFormsAgree()
    {
        const get_team_all_Ret flat = organisation(kTeam, 2);
        const get_team_all_Ret nested = organisation(kTeam, 1);
        QCOMPARE(flat.result, 0);
        QCOMPARE(nested.result, 0);
        QCOMPARE(flat.name, QString("Bluefield Ltd"));
        QCOMPARE(flat.department.size(), demo_->store().departments(kTeam).size());
        QCOMPARE(nested.department.size(), flat.department.size());
        QCOMPARE(placesOf(nested.users), placesOf(flat.users));
        QVERIFY(idSet(flat.users).contains(kColleagueId));
    }

    void manyChosenMembersComeInBatches()
    {
        QString error;
        QVERIFY2(demo_->addOrganisation(450, &error), qPrintable(error));
        const qint64 team = 4;
        const get_team_all_Ret all = organisation(team, 2);
        QCOMPARE(all.result, 0);
        QCOMPARE(all.users.size(), 451);
        get_team_users_Arg arg;
        arg.teamIndex = team;
        for (const user_info& u : all.users)
            arg.userIndexes.append(u.index);
        // The service takes 200 ids at most in one request.
        const get_team_users_Ret chosen = answer(*client_, &Zentroapi::get_team_users, arg);
        QCOMPARE(chosen.result, 0);
        QCOMPARE(placesOf(chosen.users), placesOf(all.users));
        QCOMPARE(service_->requests("GET", "/v3/team/{team}/users").size(), 3);

        post_team_users_summay_Arg summary;
        summary.teamIndex = team;
        summary.departments = { all.department.first().index };
        const post_team_users_summay_Ret summaries = answer(*client_, &Zentroapi::post_team_users_summay, summary);
        QCOMPARE(summaries.result, 0);
        QVERIFY(!summaries.users.isEmpty());
        for (const user_info& u : summaries.users)
            QCOMPARE(u.department_index, all.department.first().index);
    }

    void departmentTree()
    {
        get_team_child_Arg top;
        top.teamIndex = kTeam;
        top.user = 1;
        top.department = 1;
        top.concurrent_position = 1;
        const get_team_child_Ret level = answer(*client_, &Zentroapi::get_team_child, top);
        QCOMPARE(level.result, 0);
        QCOMPARE(level.index, kTeam);
        QStringList names;
        for (const department_info& d : level.department) {
            QCOMPARE(d.parent, qint64(0));
            names << d.name;
        }
        QVERIFY(names.size() >= 2);

        get_team_child_Arg below = top;
        below.departmentIndex = 111;
        const get_team_child_Ret desktop = answer(*client_, &Zentroapi::get_team_child, below);
        QCOMPARE(desktop.result, 0);
        QVERIFY(idSet(desktop.users).contains(kDemoId));
        for (const user_info& u : desktop.users)
            QCOMPARE(u.department_index, qint64(111));

        post_team_child_department_Arg several;
        several.teamIndex = kTeam;
        several.user = 1;
        several.departments = { 0, 111, 110 };
        const post_team_child_department_Ret both
            = answer(*client_, &Zentroapi::post_team_child_department, several);
        QCOMPARE(both.result, 0);
        QVERIFY(idSet(both.users).contains(kDemoId));
        QVERIFY(both.department.size() > desktop.department.size());

        get_team_jobtitle_Arg titles;
        titles.teamIndex = kTeam;
        const get_team_jobtitle_Ret jobTitles = answer(*client_, &Zentroapi::get_team_jobtitle, titles);
        QCOMPARE(jobTitles.result, 0);
        QStringList titleNames;
        for (const jobtitle_info& t : jobTitles.jobTitles)
            titleNames << t.name;
        QVERIFY(titleNames.contains("Desktop Developer"));
        get_team_position_Arg positions;
        positions.teamIndex = kTeam;
        const get_team_position_Ret ranks = answer(*client_, &Zentroapi::get_team_position, positions);
        QCOMPARE(ranks.result, 0);
        QCOMPARE(ranks.positions.size(), 10);
        QCOMPARE(jobTitles.jobTitles.size(), 10);
        // The team's own lists, in mixed case, for the picker's sort.
        QVERIFY(titleNames.contains("accountant"));
        QStringList positionNames;
        for (const position_info& p : ranks.positions)
            positionNames << p.name;
        QVERIFY(positionNames.contains("Staff") && positionNames.contains("senior"));
    }

    void searchTypes_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("found");
        QTest::newRow("anywhere, part of the name") << "anywhere" << "ina pa" << true;
        QTest::newRow("exact, part of the name") << "exact" << "ina pa" << false;
        QTest::newRow("exact, the whole name in other case") << "exact" << "mina park" << true;
        QTest::newRow("start, the beginning") << "start" << "Mina" << true;
        QTest::newRow("start, the middle") << "start" << "Park" << false;
    }

    void searchTypes()
    {
        QFETCH(QString, type);
        QFETCH(QString, query);
        QFETCH(bool, found);
        get_search_Arg search;
        search.teamIndex = kTeam;
        search.limit = 200;
        search.query = query;
        search.type = type;
        search.user_search_type = 231;
        const get_search_Ret reply = answer(*client_, &Zentroapi::get_search, search);
        QCOMPARE(reply.result, 0);
        QCOMPARE(idSet(reply.users).contains(kColleagueId), found);
    }

    void searchAndMentions()
    {
        get_search_Arg search;
        search.teamIndex = kTeam;
        search.limit = 200;
        search.query = "mina";
        search.type = "anywhere";
        search.user_search_type = 231;
        search.concurrent_position = 1;
        const get_search_Ret found = answer(*client_, &Zentroapi::get_search, search);
        QCOMPARE(found.result, 0);
        QCOMPARE(idSet(found.users), QSet<qint64>({ kColleagueId }));
        QCOMPARE(found.users.first().teamIndex, kTeam);

        post_search_Arg detailed;
        detailed.teamIndex = kTeam;
        detailed.limit = 200;
        detailed.query = "desk";
        detailed.type = "anywhere";
        detailed.department = 1;
        detailed.department_search_type = 1;
        detailed.user = 0;
        const post_search_Ret departments = answer(*client_, &Zentroapi::post_search, detailed);
        QCOMPARE(departments.result, 0);
        QVERIFY(!departments.department.isEmpty());
        QVERIFY(departments.users.isEmpty());

        get_tag_team_users_Arg team;
        team.teamIndex = kTeam;
        team.limit = 50;
        team.searchText = "Mi";
        const get_tag_team_users_Ret teamCandidates = answer(*client_, &Zentroapi::get_tag_team_users, team);
        QCOMPARE(teamCandidates.result, 0);
        QVERIFY(!teamCandidates.users.isEmpty());
        QCOMPARE(teamCandidates.users.first().name, QString("Mina Park"));

        // A seeded group feed: its team's members, the group's own marked as joined.
        get_tag_users_Arg inGroup;
        inGroup.groupIndex = kDesktopGroup;
        inGroup.limit = 50;
        inGroup.searchText = "Park";
        const get_tag_users_Ret groupCandidates = answer(*client_, &Zentroapi::get_tag_users, inGroup);
        QCOMPARE(groupCandidates.result, 0);
        QCOMPARE(groupCandidates.users.size(), 1);
        QCOMPARE(groupCandidates.users.first().user, kColleagueId);
        QVERIFY(groupCandidates.users.first().joined);
        // Every member of a small group is joined; the rest of the team is not.
        inGroup.groupIndex = kReleaseGroup;
        inGroup.searchText.clear();
        inGroup.limit = 200;
        const get_tag_users_Ret everyone = answer(*client_, &Zentroapi::get_tag_users, inGroup);
        QCOMPARE(everyone.result, 0);
        QSet<qint64> joined;
        for (const tag_user_info& c : everyone.users) {
            if (c.joined)
                joined.insert(c.user);
        }
        get_feedgroup_users_Arg members;
        members.feedgroup = kReleaseGroup;
        QSet<qint64> listed;
        for (const auto& m : answer(*client_, &Zentroapi::get_feedgroup_users, members).users)
            listed.insert(m.user);
        QVERIFY(listed.contains(kColleagueId));
        QCOMPARE(joined, listed);
        QVERIFY(everyone.users.size() > joined.size() + 20);
        inGroup.groupIndex = 699;
        QCOMPARE(answer(*client_, &Zentroapi::get_tag_users, inGroup).result, 404);

        // By the start of the name or of one of its words, not inside a word.
        team.searchText = "ark";
        QVERIFY(answer(*client_, &Zentroapi::get_tag_team_users, team).users.isEmpty());
        // The delay switch holds the answer back.
        demo_->setTagSearchDelay(300);
        team.searchText = "mina";
        QElapsedTimer slow;
        slow.start();
        QCOMPARE(answer(*client_, &Zentroapi::get_tag_team_users, team).users.size(), 1);
        QVERIFY(slow.elapsed() >= 300);
        demo_->setTagSearchDelay(0);
    }

    // Members who are not approved answer with their state and stay out of the organisation.
    void memberStates_data()
    {
        QTest::addColumn<qint64>("user");
        QTest::addColumn<QString>("state");
        QTest::newRow("blocked") << qint64(1051) << "block";
        QTest::newRow("waiting") << qint64(1052) << "waiting";
        QTest::newRow("left") << qint64(1053) << "exit";
    }

    void memberStates()
    {
        QFETCH(qint64, user);
        QFETCH(QString, state);
        const get_user_team_Ret one = userOfTeam(user, kTeam);
        QCOMPARE(one.result, 0);
        QCOMPARE(one.userInfo.status, state);
        const get_team_all_Ret all = organisation(kTeam, 2);
        QCOMPARE(all.result, 0);
        QVERIFY(!idSet(all.users).contains(user));
    }

    void otherTeamsAreClosed()
    {
        // Team 3 exists only once generated, and the demo user is no member of an unknown team.
        get_team_all_Ret none = organisation(42, 2);
        QCOMPARE(none.result, 404);
        QVERIFY(none.users.isEmpty());
        Zentroapi::ClearSession();
        Zentroapi::SetTokens("Bearer", "not-a-token", "", 3600);
        QCOMPARE(organisation(kTeam, 2).result, 401);
    }
};

ZENTRO_TEST_MAIN(TestDemoOrg)
#include "tst_demoorg.moc"
