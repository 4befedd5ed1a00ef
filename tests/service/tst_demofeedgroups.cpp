// The demo service's group-feed routes against the real client calls: a
// group made, joined, changed or left is seen by the next read (also by the
// feed calls) and pushes its "feedgroup" event to the users it concerns.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_response_records.h"
#include "demo/DemoColleague.h"
#include "demo/DemoFeedGroupStore.h"
#include "demo/DemoService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <algorithm>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kDesktopGroup = 700; // the team's forty, 1001 and 1003 its managers
constexpr qint64 kCompanyGroup = 701; // public, managed by 1004, everyone a member

// Keeps the order of the answer, so the checks below compare order as well as content. An entry
// without a group, as an empty folder gives, stays in the list as id 0.
QVector<qint64> idsOf(const QVector<feedgroups_info>& groups)
{
    QVector<qint64> ids;
    for (const feedgroups_info& g : groups)
        ids << g.feedgroup;
    return ids;
}

} // namespace

// Each private slot is one test that QtTest runs by itself. The expected values count from the
// seeded state, not from what an earlier slot did: leaveInTwoSteps takes the demo user out of
// group 700, yet settingsPagesData again changes 700 as its manager and finds two managers there.
// A new slot can rely on the seed, but not on the changes of another slot.
class TestDemoFeedGroups : public DemoClientTest
{
    Q_OBJECT
public:
    TestDemoFeedGroups() : DemoClientTest({ 1002, 1003, 1004, 1010, 1011, 1012 }) { }

private:
    // Reads the list anew on every call, so a check made after a change sees what the service
    // holds now. A refused read gives the single id -1, which tells it apart from a user without
    // groups.
    QVector<qint64> myGroups()
    {
        get_feedgroups_Arg arg;
        arg.team = kTeam;
        const get_feedgroups_Ret r = answer(*client_, &Zentroapi::get_feedgroups, arg);
        return r.result == 0 ? idsOf(r.feedgroups) : QVector<qint64> { -1 };
    }

    // Builds a request that names only its group; the other fields keep the defaults of the Arg
    // type. Tests then set just the fields they mean to change, which is why a star can be saved
    // without touching an alert switch.
    template<class Arg> static Arg of(qint64 group)
    {
        Arg a;
        a.feedgroup = group;
        return a;
    }

private slots:
    void seededGroups()
    {
        get_feedgroups_Arg list;
        list.team = kTeam;
        const get_feedgroups_Ret groups = answer(*client_, &Zentroapi::get_feedgroups, list);
        QCOMPARE(groups.result, 0);
        // Forty-five of the team's groups are the demo user's, the seed's two first.
        QCOMPARE(idsOf(groups.feedgroups).mid(0, 2), (QVector<qint64> { kDesktopGroup, kCompanyGroup }));
        QCOMPARE(groups.feedgroups.size(), 45);
        QVERIFY(groups.feedgroups.at(0).star);
        QVERIFY(groups.feedgroups.at(1).freeze);
        // Some the user may post to and some not: a forward to a group feed meets both.
        const auto writable = std::count_if(groups.feedgroups.cbegin(), groups.feedgroups.cend(),
                                            [](const feedgroups_info& g) { return g.writable; });
        // The two checks together demand a real mix: with 45 groups the count must lie between 1
        // and 44. A seed in which all groups or none were writable would fail one of them.
        QVERIFY(writable > 0);
        QVERIFY(writable < groups.feedgroups.size());
        const get_feedgroup_Ret one
            = answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(kDesktopGroup));
        QCOMPARE(one.result, 0);
        QCOMPARE(one.groupInfo.groupname, QString("Desktop client"));
        QCOMPARE(one.groupInfo.membertype, 2);
        QCOMPARE(one.groupInfo.usercount, 40);
        QCOMPARE(one.groupInfo.feedcount, 15); // the card's post count
        QCOMPARE(one.groupInfo.description, QString("The desktop client team"));
        // The pinned posts come with their texts, for the pane's pin rows.
        QCOMPARE(one.groupInfo.pins.size(), 3);
        QCOMPARE(one.groupInfo.pins.at(0).feed, qint64(9002));
        QVERIFY(one.groupInfo.pins.at(0).content.startsWith("Release candidate 3"));
        get_feedgroups_public_Arg directory;
        directory.team = kTeam;
        // One page of the directory, not the whole: 45 groups are public, so a count of 20 from
        // start 0 must fill the page exactly. No order is asked for here, and the company group
        // comes first.
        directory.count = 20;
        directory.start = 0;
        const get_feedgroups_public_Ret pub = answer(*client_, &Zentroapi::get_feedgroups_public, directory);
        QCOMPARE(pub.result, 0);
        QCOMPARE(pub.feedgroups.size(), 20);
        QCOMPARE(pub.feedgroups.at(0).feedgroup, kCompanyGroup);
        QVERIFY(pub.feedgroups.at(0).state);
        QCOMPARE(pub.feedgroups.at(0).usercount, 12);
        get_feedgroups_freeze_Arg frozen;
        // Only the company group is frozen in the seed, the same one whose freeze flag was checked
        // in the list above.
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroups_freeze, frozen).feedgroups,
                 QVector<qint64> { kCompanyGroup });
        const get_feedgroup_users_Ret users
            = answer(*client_, &Zentroapi::get_feedgroup_users, of<get_feedgroup_users_Arg>(kDesktopGroup));
        QCOMPARE(users.users.size(), 40);
        QCOMPARE(users.users.at(0).user, qint64(1001));
        QCOMPARE(users.users.at(0).membertype, 2);
        // The seeded arrangement: a folder with a group of each team, an empty
        // one, a folder of three, three unfiled.
        const get_feedgroups_star_tag_Ret arranged
            = answer(*client_, &Zentroapi::get_feedgroups_star_tag, get_feedgroups_star_tag_Arg());
        QCOMPARE(arranged.result, 0);
        // Tags and groups are two parallel views of one arrangement. Unfiled groups carry the
        // empty tag, which comes last. Split by folder, the nine ids below are 700 and 702 in
        // Projects, 0 in Later, 731, 732 and 734 in Clubs, then 701, 710 and 767 unfiled.
        QCOMPARE(arranged.tags, (QVector<QString> { "Projects", "Later", "Clubs", "" }));
        // The empty folder comes as a folder without groups.
        QCOMPARE(idsOf(arranged.feedgroups),
                 (QVector<qint64> { kDesktopGroup, 702, 0, 731, 732, 734, kCompanyGroup, 710, 767 }));
        // Index 2 is the entry with id 0. Its tag is the one thing that says which folder is
        // empty.
        QCOMPARE(arranged.feedgroups.at(2).tag, QString("Later"));
        // Another team's group is not read by an outsider.
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(99)).result, 404);
    }

    void createThenPost()
    {
        post_feedgroup_Arg make;
        make.team = kTeam;
        make.name = "Release crew";
        make.description = "Shipping";
        // The creator is not named, yet becomes a member too: this list of one gives a group of
        // two.
        make.users = { 1002 };
        const post_feedgroup_Ret made = answer(*client_, &Zentroapi::post_feedgroup, make);
        QCOMPARE(made.result, 0);
        QVERIFY(made.feedgroup > 702);
        QVERIFY(myGroups().contains(made.feedgroup));
        QVERIFY(TypesOf(demo_->events().queued(1002)).contains("feedgroup.join"));
        // Read before 1003 is invited, so the same event found in that queue at the end of the
        // test can only come from the invitation.
        QVERIFY(!TypesOf(demo_->events().queued(1003)).contains("feedgroup.join"));
        // The feed calls read the new group at once.
        post_feed_Arg post;
        post.team = kTeam;
        post.feedgroup = made.feedgroup;
        post.content = "First post";
        QCOMPARE(answer(*client_, &Zentroapi::post_feed, post).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(made.feedgroup))
                     .groupInfo.feedcount,
                 1);
        // One name once per team.
        QCOMPARE(answer(*client_, &Zentroapi::post_feedgroup, make).result, 409);

        // An invitation adds to the members and does not replace them. The count goes from two,
        // the creator and 1002, to three with 1003.
        post_feedgroup_join_Arg invite;
        invite.feedgroup = made.feedgroup;
        invite.users = { 1003 };
        QCOMPARE(answer(*client_, &Zentroapi::post_feedgroup_join, invite).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(made.feedgroup))
                     .groupInfo.usercount,
                 3);
        QVERIFY(TypesOf(demo_->events().queued(1003)).contains("feedgroup.join"));
    }

    void settingsAreKept()
    {
        // The user's own settings for a group need no manager: 701 is managed by 1004, and the
        // demo user may still star it and turn off its reply alert. The same user is refused the
        // shared settings of 701 further down.
        put_feedgroup_Arg mine = of<put_feedgroup_Arg>(kCompanyGroup);
        mine.star = 1;
        mine.alertreply = 0;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup, mine).result, 0);
        get_feedgroups_star_Arg stars;
        stars.team = kTeam;
        // This list is in ascending id order and holds one team's groups only. Group 702 is in the
        // seeded arrangement but belongs to another team, so it is absent here.
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroups_star, stars).feedgroups,
                 (QVector<qint64> { kDesktopGroup, kCompanyGroup, 710, 731, 732, 734, 767 }));
        const get_feedgroup_Ret company
            = answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(kCompanyGroup));
        QVERIFY(company.groupInfo.star);
        QVERIFY(!company.groupInfo.alert.alertreply);

        put_feedgroups_star_tag_Arg folders;
        // Each entry is a folder name and a group, and group 0 stands for the folder itself. Work
        // has both a 0 and a 700 entry and reads back as 700 alone; Later has only its 0 entry and
        // keeps it. So three entries saved give two entries read, and folders come back in the
        // order in which they were first named.
        folders.entries = { { "Work", 0 }, { "Work", kDesktopGroup }, { "Later", 0 } };
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroups_star_tag, folders).result, 0);
        const get_feedgroups_star_tag_Ret read
            = answer(*client_, &Zentroapi::get_feedgroups_star_tag, get_feedgroups_star_tag_Arg());
        QCOMPARE(read.result, 0);
        QCOMPARE(read.tags, (QVector<QString> { "Work", "Later" }));
        QCOMPARE(idsOf(read.feedgroups), (QVector<qint64> { kDesktopGroup, 0 }));
        QCOMPARE(read.feedgroups.at(1).tag, QString("Later"));
        QCOMPARE(read.feedgroups.at(0).groupname, QString("Desktop client"));

        // Shared settings are the managers'.
        put_feedgroup_base_Arg base = of<put_feedgroup_base_Arg>(kDesktopGroup);
        // The name, the write mode and the freeze flag go in one request and are read back one by
        // one. The event is looked for in the queue of 1002, since a shared setting concerns the
        // other members too.
        base.name = "Desktop client team";
        base.write = 2;
        base.freeze = 1;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_base, base).result, 0);
        const get_feedgroup_base_Ret after
            = answer(*client_, &Zentroapi::get_feedgroup_base, of<get_feedgroup_base_Arg>(kDesktopGroup));
        QCOMPARE(after.groupname, QString("Desktop client team"));
        QCOMPARE(after.write, 2);
        QVERIFY(after.freeze);
        QVERIFY(TypesOf(demo_->events().queued(1002)).contains("feedgroup.config"));
        // The request that just succeeded is sent again with only the group changed, so the
        // refusal can only be about the group: the demo user is a manager of 700 but not of 701.
        base.feedgroup = kCompanyGroup;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_base, base).result, 403);

        put_feedgroup_autojoin_Arg rule = of<put_feedgroup_autojoin_Arg>(kDesktopGroup);
        // The test names only departments. That auto_join reads back as 1 shows that a rule with
        // departments counts as switched on.
        rule.department = { 11, 12 };
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_autojoin, rule).result, 0);
        const get_feedgroup_autojoin_Ret rules = answer(*client_, &Zentroapi::get_feedgroup_autojoin,
                                                        of<get_feedgroup_autojoin_Arg>(kDesktopGroup));
        QCOMPARE(rules.auto_join, 1);
        QCOMPARE(rules.department, (QVector<qint64> { 11, 12 }));
    }

    void leaveInTwoSteps()
    {
        // The only manager may not leave a group with members until another manager is named.
        put_feedgroup_admins_Arg alone = of<put_feedgroup_admins_Arg>(kDesktopGroup);
        // The list of managers replaces the old one. Naming 1001 alone takes the role from 1003,
        // the seed's second manager, and leaves the demo user as the only one.
        alone.users = { 1001 };
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_admins, alone).result, 0);
        // The prepare call only asks what leaving would mean and changes nothing, so the same
        // request can be sent again at each stage. Here a new manager is needed, but the group
        // would not be removed, as other members remain.
        delete_feedgroup_user_prepare_Arg ask = of<delete_feedgroup_user_prepare_Arg>(kDesktopGroup);
        delete_feedgroup_user_prepare_Ret first
            = answer(*client_, &Zentroapi::delete_feedgroup_user_prepare, ask);
        QCOMPARE(first.result, 0);
        QCOMPARE(first.membertype, 2);
        QVERIFY(first.needadmin);
        QVERIFY(!first.removegroup);
        // Without users this request is about the caller, who leaves. With users, as in
        // settingsPagesData, it removes those members instead.
        delete_feedgroup_user_Arg leave = of<delete_feedgroup_user_Arg>(kDesktopGroup);
        QCOMPARE(answer(*client_, &Zentroapi::delete_feedgroup_user, leave).result, 403);

        put_feedgroup_admins_Arg admins = of<put_feedgroup_admins_Arg>(kDesktopGroup);
        // The caller must stay in the list beside 1002, because the list is taken as a whole. With
        // a second manager named, needadmin turns false and the leave refused above goes through
        // unchanged.
        admins.users = { 1001, 1002 };
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_admins, admins).result, 0);
        QVERIFY(!answer(*client_, &Zentroapi::delete_feedgroup_user_prepare, ask).needadmin);
        QCOMPARE(answer(*client_, &Zentroapi::delete_feedgroup_user, leave).result, 0);
        QVERIFY(!myGroups().contains(kDesktopGroup));
        QVERIFY(TypesOf(demo_->events().queued(1003)).contains("feedgroup.detach"));
        // Once out of the group, the caller may not even ask about leaving it: 403, where the same
        // question was answered before.
        QCOMPARE(answer(*client_, &Zentroapi::delete_feedgroup_user_prepare, ask).result, 403);
    }

    // What the settings pages of a group meet: members by rule, a second
    // manager, the refusals of a name, a cover, a member's switches, a removal.
    void settingsPagesData()
    {
        const get_feedgroup_users_Ret users
            = answer(*client_, &Zentroapi::get_feedgroup_users, of<get_feedgroup_users_Arg>(kDesktopGroup));
        // Counted over the seed's forty members: two of them manage the group and ten came in
        // through an automatic rule, which autojoin marks with 1.
        int managers = 0;
        int byRule = 0;
        for (const feedgroup_user_info& u : users.users) {
            managers += u.membertype == 2 ? 1 : 0;
            byRule += u.autojoin == 1 ? 1 : 0;
        }
        QCOMPARE(managers, 2);
        QCOMPARE(byRule, 10);

        put_feedgroup_base_Arg big = of<put_feedgroup_base_Arg>(kDesktopGroup);
        // One byte over the limit, counted before the Base64 encoding, which makes the text about
        // a third longer. The service answers with its own code 9 here, not with an HTTP-like one.
        big.coverimage = QString::fromLatin1(QByteArray(DemoFeedGroupStore::MaxCoverBytes + 1, 'x').toBase64());
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_base, big).result, 9);
        put_feedgroup_base_Arg cover = of<put_feedgroup_base_Arg>(kDesktopGroup);
        // The bytes are no real picture. The service takes them as they are and must serve the
        // same bytes back under the group's path.
        cover.coverimage = QString::fromLatin1(QByteArray("a cover").toBase64());
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_base, cover).result, 0);
        // The record names the cover, and the demo serves it there.
        const QString path = answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(kDesktopGroup)).groupInfo.path;
        QCOMPARE(path, QString("/demo/cover/700.jpg"));
        QNetworkAccessManager net;
        // The reply is declared after its manager and is therefore destroyed first. The manager
        // owns its replies as children, so the other order would delete this one twice.
        std::unique_ptr<QNetworkReply> served(net.get(QNetworkRequest(service_->url(path))));
        QTRY_VERIFY_WITH_TIMEOUT(served->isFinished(), 10000);
        QCOMPARE(served->readAll(), QByteArray("a cover"));

        // The demo user is a plain member of 711; its manager decides for all.
        const Tokens colleague = SignInColleague();
        // From here the client calls as the colleague, who manages 711. The demo user's tokens
        // must be put back before the next check, which is about a plain member.
        ActAs(colleague);
        put_feedgroup_base_Arg mode = of<put_feedgroup_base_Arg>(711);
        // With this alert type the manager's choice holds for all members, so a member's own
        // alertreply is refused afterwards with 403.
        mode.alerttype = 2;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup_base, mode).result, 0);
        ActAs(demo_tokens_);
        put_feedgroup_Arg mine = of<put_feedgroup_Arg>(711);
        mine.alertreply = 0;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup, mine).result, 403);
        // The value -1 means the switch is not part of the request. With it the same member may
        // still set a star in the same group, so only the alert switches are locked.
        mine.alertreply = -1;
        mine.star = 1;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup, mine).result, 0);

        delete_feedgroup_user_Arg remove = of<delete_feedgroup_user_Arg>(kDesktopGroup);
        // The first call removes 1020; the second finds no such member and gives 404. Repeating a
        // removal is thus an error and not a silent success.
        remove.users = { 1020 };
        QCOMPARE(answer(*client_, &Zentroapi::delete_feedgroup_user, remove).result, 0);
        QCOMPARE(answer(*client_, &Zentroapi::delete_feedgroup_user, remove).result, 404);

        // The demo user is the last member of 704: leaving deletes it.
        const delete_feedgroup_user_prepare_Ret last = answer(
            *client_, &Zentroapi::delete_feedgroup_user_prepare, of<delete_feedgroup_user_prepare_Arg>(704));
        // needadmin is true here as it was for the only manager of 700, so it does not tell the
        // two cases apart. removegroup does: true for the last member, false while others remain.
        QVERIFY(last.needadmin);
        QVERIFY(last.removegroup);
    }

    void publicSubscription()
    {
        delete_feedgroup_public_join_Arg quit = of<delete_feedgroup_public_join_Arg>(kCompanyGroup);
        const delete_feedgroup_public_join_Ret left
            = answer(*client_, &Zentroapi::delete_feedgroup_public_join, quit);
        QCOMPARE(left.result, 0);
        // The answer carries the count after the change: the seed's 12 less the demo user is 11,
        // and joining again brings back 12.
        QCOMPARE(left.usercount, 11);
        QVERIFY(!myGroups().contains(kCompanyGroup));
        get_feedgroups_public_count_Arg count;
        count.team = kTeam;
        // Leaving a public group keeps it in the directory.
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroups_public_count, count).count, 45);
        const post_feedgroup_public_join_Ret joined
            = answer(*client_, &Zentroapi::post_feedgroup_public_join,
                     of<post_feedgroup_public_join_Arg>(kCompanyGroup));
        QCOMPARE(joined.result, 0);
        QCOMPARE(joined.usercount, 12);
        QVERIFY(myGroups().contains(kCompanyGroup));
        QVERIFY(answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(kCompanyGroup))
                    .groupInfo.issubscribed);
        // A private group takes no subscriptions.
        QCOMPARE(
            answer(*client_, &Zentroapi::post_feedgroup_public_join, of<post_feedgroup_public_join_Arg>(702))
                .result,
            403);
    }

    void refusals()
    {
        // A colleague the service refuses, on creation and on invitation.
        post_feedgroup_Arg make;
        make.team = kTeam;
        make.name = "With a refused colleague";
        // One refused colleague is enough to refuse the whole request, and invalid_users names
        // only the one at fault, not 1002.
        make.users = { 1002, 1040 };
        const post_feedgroup_Ret refused = answer(*client_, &Zentroapi::post_feedgroup, make);
        QCOMPARE(refused.result, 403);
        QCOMPARE(refused.invalid_users, (QVector<qint64> { 1040 }));
        post_feedgroup_join_Arg invite = of<post_feedgroup_join_Arg>(710);
        invite.users = { 1031, 1040 };
        const post_feedgroup_join_Ret partly = answer(*client_, &Zentroapi::post_feedgroup_join, invite);
        QCOMPARE(partly.result, 403);
        QCOMPARE(partly.invalid_users, (QVector<qint64> { 1040 }));
        // "All hands" takes 32 members at most; it has 30.
        invite.users = { 1041, 1042, 1043 };
        const post_feedgroup_join_Ret full = answer(*client_, &Zentroapi::post_feedgroup_join, invite);
        QCOMPARE(full.result, 413);
        QCOMPARE(full.max_usercount, 32);
        // Two more bring the group from 30 to exactly 32, which is still allowed, while three
        // would have made 33. It also shows that neither refused invitation added anyone, or there
        // would be no room for two.
        invite.users = { 1041, 1042 };
        QCOMPARE(answer(*client_, &Zentroapi::post_feedgroup_join, invite).result, 0);
    }

    // The colleague says hello in a group she is invited to.
    void colleaguePostsWhereInvited()
    {
        // Without a delay the colleague answers as soon as she can, which keeps the wait below
        // short. The long delay is set again at the end to keep her quiet.
        demo_->colleague().setAnswerDelay(0);
        const qint64 mina = demo_->colleague().userId();
        QVERIFY(mina != 0);
        post_feedgroup_Arg make;
        make.team = kTeam;
        make.name = "Welcome party";
        // Made without users, so it is the invitation that brings the colleague in and sets off
        // her post.
        const post_feedgroup_Ret made = answer(*client_, &Zentroapi::post_feedgroup, make);
        QCOMPARE(made.result, 0);
        post_feedgroup_join_Arg invite = of<post_feedgroup_join_Arg>(made.feedgroup);
        invite.users = { mina };
        QCOMPARE(answer(*client_, &Zentroapi::post_feedgroup_join, invite).result, 0);
        get_feeds_Arg page;
        page.pageSize = 10;
        page.direction = 0;
        page.team = kTeam;
        page.group = made.feedgroup;
        // Her post arrives some time after the invitation is answered. The macro sends the whole
        // request again until one post is there or ten seconds have passed; the posts are then
        // read once more, as its answers are not kept.
        QTRY_VERIFY_WITH_TIMEOUT(answer(*client_, &Zentroapi::get_feeds, page).feeds.size() == 1, 10000);
        const get_feeds_Ret posts = answer(*client_, &Zentroapi::get_feeds, page);
        QCOMPARE(posts.feeds.at(0).user, mina);
        demo_->colleague().setAnswerDelay(3600000);
    }

    // The arrangement and the stars are one list of favourites: a group left
    // out of a saved arrangement is no longer starred, and a star taken away
    // takes the group out of its folder.
    void favouritesAreTheArrangement()
    {
        // Asks the service each time instead of keeping a record, so it gives the star as it is
        // after the latest save.
        const auto starred = [&](qint64 group) {
            return answer(*client_, &Zentroapi::get_feedgroup, of<get_feedgroup_Arg>(group)).groupInfo.star;
        };
        QVERIFY(starred(710));
        put_feedgroups_star_tag_Arg folders;
        // Saving replaces the whole arrangement. 710, 731, 732, 734 and 767 are left out and so
        // lose their stars, while 702 keeps its place but is missing from the star list below
        // because it is of another team.
        folders.entries = {
            { "Projects", 0 }, { "Projects", kDesktopGroup }, { "Projects", 702 }, { "", kCompanyGroup }
        };
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroups_star_tag, folders).result, 0);
        QVERIFY(!starred(710));
        QVERIFY(!starred(731));
        QVERIFY(starred(kDesktopGroup));
        get_feedgroups_star_Arg stars;
        stars.team = kTeam;
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroups_star, stars).feedgroups,
                 (QVector<qint64> { kDesktopGroup, kCompanyGroup }));

        put_feedgroup_Arg off = of<put_feedgroup_Arg>(kDesktopGroup);
        // Taking the star from 700 must also change the saved arrangement: Projects goes from 700
        // and 702 to 702 alone, and 701 stays unfiled.
        off.star = 0;
        QCOMPARE(answer(*client_, &Zentroapi::put_feedgroup, off).result, 0);
        const get_feedgroups_star_tag_Ret read
            = answer(*client_, &Zentroapi::get_feedgroups_star_tag, get_feedgroups_star_tag_Arg());
        QCOMPARE(read.result, 0);
        // The folder keeps its other group.
        QCOMPARE(read.tags, (QVector<QString> { "Projects", "" }));
        QCOMPARE(idsOf(read.feedgroups), (QVector<qint64> { 702, kCompanyGroup }));
    }

    // The new-post count: the group's posts by others the user has not opened.
    void newPostsAreCounted()
    {
        const qint64 mina = demo_->colleague().userId();
        QVERIFY(mina != 0);
        post_feedgroup_Arg make;
        make.team = kTeam;
        make.name = "Unread corner";
        make.users = { mina };
        const post_feedgroup_Ret made = answer(*client_, &Zentroapi::post_feedgroup, make);
        QCOMPARE(made.result, 0);
        // Finds the new group in the user's list and returns its count, or -1 if it is not listed,
        // so a missing group cannot pass for one with nothing new. Both returns must have the same
        // type for the lambda to compile.
        const auto newfeedOf = [&]() {
            get_feedgroups_Arg list;
            list.team = kTeam;
            for (const feedgroups_info& g : answer(*client_, &Zentroapi::get_feedgroups, list).feedgroups) {
                if (g.feedgroup == made.feedgroup)
                    return g.newfeed;
            }
            return -1;
        };
        QCOMPARE(newfeedOf(), 0);
        post_feed_Arg post;
        post.team = kTeam;
        post.feedgroup = made.feedgroup;
        post.content = "My own";
        QCOMPARE(answer(*client_, &Zentroapi::post_feed, post).result, 0);
        QCOMPARE(newfeedOf(), 0);
        const Tokens minaTokens = SignInColleague();
        QVERIFY(!minaTokens.access.isEmpty());
        // The same post request is used again with new content, now sent as the colleague. Her two
        // posts are new to the demo user, whose own post left the count at 0.
        ActAs(minaTokens);
        post.content = "First of hers";
        const qint64 first = answer(*client_, &Zentroapi::post_feed, post).feed;
        post.content = "Second of hers";
        QVERIFY(answer(*client_, &Zentroapi::post_feed, post).feed != 0);
        // The count belongs to whoever asks, so the demo user must be back before it is read.
        ActAs(demo_tokens_);
        QVERIFY(first != 0);
        QCOMPARE(newfeedOf(), 2);
        get_feed_Arg open;
        open.feed = first;
        // Reading a single post is what opens it. Only the first of her two is read, so the count
        // falls from 2 to 1 and not to 0.
        QCOMPARE(answer(*client_, &Zentroapi::get_feed, open).result, 0);
        QCOMPARE(newfeedOf(), 1);
    }

    void directoryOrders_data()
    {
        // Column names and types must match the QFETCH lines of directoryOrders, which QtTest runs
        // once for each row. A reverse of 1 turns the order round, so the largest or latest comes
        // first.
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("reverse");
        QTest::addColumn<qint64>("first");
        QTest::newRow("by name") << "groupname" << 0 << qint64(747); // "Accessibility"
        QTest::newRow("newest first") << "created" << 1 << qint64(754);
        // Group 710 leads with its 30 members; the company group, first when no order is given,
        // has 12.
        QTest::newRow("most members first") << "subscribe" << 1 << qint64(710);
    }

    void directoryOrders()
    {
        QFETCH(QString, order);
        QFETCH(int, reverse);
        QFETCH(qint64, first);
        get_feedgroups_public_Arg directory;
        directory.team = kTeam;
        directory.count = 20;
        // start is the number of groups to skip, not a page number: 45 less 40 leaves 5, though 20
        // were asked for.
        directory.start = 40;
        directory.order = order;
        directory.reverse = reverse;
        const get_feedgroups_public_Ret last = answer(*client_, &Zentroapi::get_feedgroups_public, directory);
        QCOMPARE(last.feedgroups.size(), 5);
        directory.start = 0;
        const get_feedgroups_public_Ret page = answer(*client_, &Zentroapi::get_feedgroups_public, directory);
        QCOMPARE(page.feedgroups.size(), 20);
        QCOMPARE(page.feedgroups.at(0).feedgroup, first);
    }

    void removeManyMembers()
    {
        // More members than one request names go in batches, and all of them go.
        post_feedgroup_Arg make;
        make.team = kTeam;
        make.name = "Crowd";
        // 250 ids, 5000 to 5249, and with the creator 251 members. All 250 are removed through one
        // call, and its single result stands for all the batches.
        for (qint64 id = 5000; id < 5250; ++id)
            make.users.append(id);
        const post_feedgroup_Ret made = answer(*client_, &Zentroapi::post_feedgroup, make);
        QCOMPARE(made.result, 0);
        delete_feedgroup_user_Arg remove = of<delete_feedgroup_user_Arg>(made.feedgroup);
        remove.users = make.users;
        QCOMPARE(answer(*client_, &Zentroapi::delete_feedgroup_user, remove).result, 0);
        const get_feedgroup_users_Ret left
            = answer(*client_, &Zentroapi::get_feedgroup_users, of<get_feedgroup_users_Arg>(made.feedgroup));
        // Only the creator is left, as 1001 was not in the list to remove. An empty or longer list
        // would mean that a batch was lost or took too much.
        QCOMPARE(left.users.size(), 1);
        QCOMPARE(left.users.at(0).user, qint64(1001));
    }

    // The desktop group comes with three pins; one taken off leaves the
    // pins, and a post pinned since comes after the seeded ones.
    void threeSeededPins()
    {
        // Returns the ids of the pinned posts in the order in which the service gives them, read
        // anew for each comparison.
        const auto pins = [this] {
            get_feedgroup_Arg arg = of<get_feedgroup_Arg>(kDesktopGroup);
            arg.pin = 1;
            QVector<qint64> ids;
            for (const auto& p : answer(*client_, &Zentroapi::get_feedgroup, arg).groupInfo.pins)
                ids << p.feed;
            return ids;
        };
        QCOMPARE(pins(), (QVector<qint64> { 9002, 8931, 8930 }));
        const auto pin = [this](qint64 feed, int state) {
            put_feed_pin_Arg arg;
            arg.feed = feed;
            arg.state = state;
            return answer(*client_, &Zentroapi::put_feed_pin, arg).result;
        };
        QCOMPARE(pin(8931, 0), 0);
        QCOMPARE(pins(), (QVector<qint64> { 9002, 8930 }));
        // A post that was not pinned in the seed goes to the end, behind 8930.
        QCOMPARE(pin(9003, 1), 0);
        QCOMPARE(pins(), (QVector<qint64> { 9002, 8930, 9003 }));
        QCOMPARE(pin(9003, 0), 0);
        // A seeded post pinned again returns to its old place between 9002 and 8930 and not to the
        // end. 9003 is taken off first, so only the seeded three are compared.
        QCOMPARE(pin(8931, 1), 0);
        QCOMPARE(pins(), (QVector<qint64> { 9002, 8931, 8930 }));
    }
};

// The Q_OBJECT class is declared in a .cpp, so its moc output has to be included here, after the
// class. Without it the class has no meta-object and the test does not link.
ZENTRO_TEST_MAIN(TestDemoFeedGroups)
#include "tst_demofeedgroups.moc"
