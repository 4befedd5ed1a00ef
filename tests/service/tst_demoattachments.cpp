// The demo service's attachment list routes against the real client calls:
// the files of rooms, group feeds and posts, page by page with their filters
// and orders, the name searches, and what a post with attachments or a
// deleted message changes in the next list.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "api/Zentroapi.h"
#include "api/records/chat_records.h"
#include "api/records/feed_group_records.h"
#include "api/records/feed_response_records.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kWelcomeRoom = 5001; // 1001 and 1002; the second message, the demo's, has a file
constexpr qint64 kTeamRoom = 5002; // three messages with four files
constexpr qint64 kOtherTeamRoom = 5003;
constexpr qint64 kDesktopGroup = 700;
constexpr qint64 kCompanyGroup = 701;
constexpr qint64 kResearchGroup = 702; // team 2
constexpr qint64 kRcPost = 9002; // in 700, with a file, and a video in its second reply

QStringList namesOf(const QVector<file_info>& files)
{
    QStringList names;
    for (const file_info& f : files)
        names << f.name;
    return names;
}

get_room_files_Arg roomPage(qint64 room, int size, qint64 start)
{
    get_room_files_Arg a;
    a.room = room;
    a.pageSize = size;
    a.start = start;
    return a;
}

get_feedgroup_files_Arg groupPage(qint64 group, int replies)
{
    get_feedgroup_files_Arg a;
    a.feedgroup = group;
    a.pageSize = 30;
    a.replies = replies;
    return a;
}

} // namespace

class TestDemoAttachments : public DemoClientTest
{
    Q_OBJECT
private:
    // The id of the room's message at a place from 1.
    qint64 messageAt(qint64 room, int place)
    {
        DemoRoom r;
        return demo_->store().room(room, &r) && place <= r.messages.size() ? r.messages.at(place - 1).index
                                                                           : 0;
    }

    QStringList roomNames(get_room_files_Arg arg)
    {
        const get_room_files_Ret r = answer(*client_, &Zentroapi::get_room_files, arg);
        return r.result == 0 ? namesOf(r.files) : QStringList { QString::number(r.result) };
    }

private slots:
    void roomFiles()
    {
        const get_room_files_Ret all
            = answer(*client_, &Zentroapi::get_room_files, roomPage(kTeamRoom, 30, 0));
        QCOMPARE(all.result, 0);
        QCOMPARE(all.cnt, 4);
        // Newest first; the two files of one message in the order they were attached.
        QCOMPARE(namesOf(all.files),
                 (QStringList { "Stand-up board.png", "Crash screenshot.png", "RC3 release notes.txt",
                                "Build log.txt" }));
        const file_info& shot = all.files.at(1);
        QCOMPARE(shot.id, QString("att-crash"));
        QCOMPARE(shot.type, 2);
        QCOMPARE(shot.size, qint64(254000));
        QCOMPARE(shot.owner, qint64(1012));
        QCOMPARE(shot.user, qint64(1012));
        QCOMPARE(shot.msg, messageAt(kTeamRoom, 2));
        QCOMPARE(shot.room, kTeamRoom);
        QVERIFY(shot.created > 0);
        QCOMPARE(all.files.at(3).type, 1);

        // A page counts every file and holds its share.
        const get_room_files_Ret second
            = answer(*client_, &Zentroapi::get_room_files, roomPage(kTeamRoom, 2, 2));
        QCOMPARE(second.cnt, 4);
        QCOMPARE(namesOf(second.files), (QStringList { "RC3 release notes.txt", "Build log.txt" }));
        QVERIFY(answer(*client_, &Zentroapi::get_room_files, roomPage(kTeamRoom, 30, 4)).files.isEmpty());
    }

    void roomFilters_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("reverse");
        QTest::addColumn<int>("place"); // the message to list around, 0 none
        QTest::addColumn<QStringList>("names");

        QTest::newRow("pictures") << "media" << QString() << -1 << 0
                                  << QStringList { "Stand-up board.png", "Crash screenshot.png" };
        QTest::newRow("other files") << "normal" << QString() << -1 << 0
                                     << QStringList { "RC3 release notes.txt", "Build log.txt" };
        QTest::newRow("oldest first") << QString() << QString() << 1 << 0
                                      << QStringList { "RC3 release notes.txt", "Build log.txt",
                                                       "Crash screenshot.png", "Stand-up board.png" };
        QTest::newRow("by name") << QString() << "name" << 0 << 0
                                 << QStringList { "Build log.txt", "Crash screenshot.png",
                                                  "RC3 release notes.txt", "Stand-up board.png" };
        QTest::newRow("by size, largest first") << QString() << "size" << 1 << 0
                                                << QStringList { "Crash screenshot.png", "Stand-up board.png",
                                                                 "Build log.txt", "RC3 release notes.txt" };
        QTest::newRow("before the last message, nearest first")
            << QString() << QString() << 1 << 3
            << QStringList { "Crash screenshot.png", "RC3 release notes.txt", "Build log.txt" };
        QTest::newRow("pictures after the first message")
            << "media" << QString() << 0 << 1 << QStringList { "Crash screenshot.png", "Stand-up board.png" };
    }

    void roomFilters()
    {
        QFETCH(QString, type);
        QFETCH(QString, order);
        QFETCH(int, reverse);
        QFETCH(int, place);
        QFETCH(QStringList, names);
        get_room_files_Arg arg = roomPage(kTeamRoom, 30, 0);
        arg.type = type;
        arg.order = order;
        arg.reverse = reverse;
        arg.msg = place ? messageAt(kTeamRoom, place) : 0;
        QCOMPARE(roomNames(arg), names);
    }

    void roomRefusals()
    {
        // Not a member of the other team's room, and no such room.
        QCOMPARE(roomNames(roomPage(999999, 30, 0)), QStringList { "404" });
        get_room_files_Arg bad = roomPage(kTeamRoom, 30, 0);
        bad.type = "pictures";
        QCOMPARE(roomNames(bad), QStringList { "400" });
        ActAs(SignInColleague());
        QCOMPARE(roomNames(roomPage(kOtherTeamRoom, 30, 0)), QStringList { "403" });
    }

    void ownFilesAndDeletion()
    {
        get_room_files_Arg mine = roomPage(kWelcomeRoom, 30, 0);
        mine.own = 1;
        QCOMPARE(roomNames(mine), QStringList { "Welcome pack.pdf" });
        QCOMPARE(roomNames(roomPage(kTeamRoom, 30, 0)).size(), 4);
        mine.room = kTeamRoom;
        QCOMPARE(roomNames(mine), QStringList());

        // The message taken back takes its file with it.
        delete_message_Arg gone;
        gone.room = kWelcomeRoom;
        gone.msg = messageAt(kWelcomeRoom, 2);
        gone.scope = 1;
        QCOMPARE(answer(*client_, &Zentroapi::delete_message, gone).result, 0);
        const get_room_files_Ret after
            = answer(*client_, &Zentroapi::get_room_files, roomPage(kWelcomeRoom, 30, 0));
        QCOMPARE(after.result, 0);
        QCOMPARE(after.cnt, 0);
    }

    void roomSearch_data()
    {
        QTest::addColumn<qint64>("team");
        QTest::addColumn<QString>("query");
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVector<qint64>>("rooms");

        QTest::newRow("every room of the team")
            << kTeam << "PACK" << qint64(-1) << QStringList { "Welcome pack.pdf" }
            << QVector<qint64> { kWelcomeRoom };
        QTest::newRow("a space in the words")
            << kTeam << "release notes" << qint64(-1) << QStringList { "RC3 release notes.txt" }
            << QVector<qint64> { kTeamRoom };
        QTest::newRow("one room") << kTeam << ".png" << kTeamRoom
                                  << QStringList { "Stand-up board.png", "Crash screenshot.png" }
                                  << QVector<qint64> { kTeamRoom, kTeamRoom };
        QTest::newRow("another room only")
            << kTeam << ".png" << kWelcomeRoom << QStringList() << QVector<qint64>();
        QTest::newRow("the other team")
            << qint64(2) << "plan" << qint64(-1) << QStringList { "Research plan.txt" }
            << QVector<qint64> { kOtherTeamRoom };
        QTest::newRow("words found nowhere")
            << kTeam << "zürich" << qint64(-1) << QStringList() << QVector<qint64>();
    }

    void roomSearch()
    {
        QFETCH(qint64, team);
        QFETCH(QString, query);
        QFETCH(qint64, room);
        QFETCH(QStringList, names);
        QFETCH(QVector<qint64>, rooms);
        get_room_files_search_Arg arg;
        arg.team = team;
        arg.pageSize = 20;
        arg.query = query;
        arg.room = room;
        const get_room_files_search_Ret r = answer(*client_, &Zentroapi::get_room_files_search, arg);
        QCOMPARE(r.result, 0);
        QCOMPARE(r.cnt, names.size());
        QCOMPARE(namesOf(r.files), names);
        QVector<qint64> found;
        for (const file_info& f : r.files)
            found << f.room;
        QCOMPARE(found, rooms);
    }

    void groupFiles()
    {
        // The post's file, and with replies the video of its second reply too.
        get_feedgroup_files_Arg withReplies = groupPage(kDesktopGroup, 1);
        const get_feedgroup_files_Ret all = answer(*client_, &Zentroapi::get_feedgroup_files, withReplies);
        QCOMPARE(all.result, 0);
        QCOMPARE(namesOf(all.files), (QStringList { "Slow scrolling.mp4", "RC3 checklist.txt" }));
        const file_info& video = all.files.first();
        QCOMPARE(video.type, 3);
        QCOMPARE(video.feed, kRcPost);
        QVERIFY(video.reply != 0);
        QCOMPARE(video.user, qint64(1011));
        QCOMPARE(video.feedgroup, kDesktopGroup);
        QCOMPARE(all.files.at(1).reply, qint64(0));
        QCOMPARE(
            namesOf(answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kDesktopGroup, 0)).files),
            QStringList { "RC3 checklist.txt" });

        // A post written with attachments lists them at once, as the demo's own.
        post_feed_Arg post;
        post.team = kTeam;
        post.feedgroup = kDesktopGroup;
        post.content = "Screens of the new pane";
        post.ids = { "att-crash", "upload-77" };
        const post_feed_Ret made = answer(*client_, &Zentroapi::post_feed, post);
        QCOMPARE(made.result, 0);
        const get_feedgroup_files_Ret after
            = answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kDesktopGroup, 1));
        QCOMPARE(after.cnt, 4);
        QCOMPARE(after.files.at(0).feed, made.feed);
        QCOMPARE(after.files.at(0).user, qint64(1001));
        // A file the seed does not name goes by its id.
        QCOMPARE(QStringList(namesOf(after.files).mid(0, 2)),
                 (QStringList { "Crash screenshot.png", "upload-77" }));
        get_feedgroup_files_Arg own = groupPage(kDesktopGroup, 1);
        own.own = 1;
        own.type = "media";
        QCOMPARE(namesOf(answer(*client_, &Zentroapi::get_feedgroup_files, own).files),
                 QStringList { "Crash screenshot.png" });

        // One post's own files.
        get_feed_files_Arg one;
        one.feed = kRcPost;
        one.pageSize = 20;
        one.feedgroup = kDesktopGroup;
        const get_feed_files_Ret postFiles = answer(*client_, &Zentroapi::get_feed_files, one);
        QCOMPARE(postFiles.result, 0);
        QCOMPARE(namesOf(postFiles.files), QStringList { "RC3 checklist.txt" });
        QCOMPARE(postFiles.files.first().feed, kRcPost);
        QCOMPARE(postFiles.files.first().feedgroup, kDesktopGroup);

        // Outside a group, nothing is listed.
        ActAs(SignInColleague());
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kResearchGroup, 1)).result, 403);
        one.feed = 9004;
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_files, one).result, 404);
    }

    void groupSearch()
    {
        get_feedgroup_files_search_Arg arg;
        arg.team = kTeam;
        arg.pageSize = 20;
        arg.query = "PL";
        const get_feedgroup_files_search_Ret r
            = answer(*client_, &Zentroapi::get_feedgroup_files_search, arg);
        QCOMPARE(r.result, 0);
        QCOMPARE(namesOf(r.files), QStringList { "Office move plan.pdf" });
        QCOMPARE(r.files.first().feedgroup, kCompanyGroup);
        QCOMPARE(r.files.first().groupname, QString("Whole company"));
        QCOMPARE(r.files.first().feed, qint64(9001));

        // Replies are searched too; the group narrows it down.
        arg.query = "scroll";
        arg.group = kDesktopGroup;
        const get_feedgroup_files_search_Ret video
            = answer(*client_, &Zentroapi::get_feedgroup_files_search, arg);
        QCOMPARE(namesOf(video.files), QStringList { "Slow scrolling.mp4" });
        QCOMPARE(video.files.first().parent, video.files.first().reply);
        arg.group = kCompanyGroup;
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files_search, arg).cnt, 0);
        // Only a team's members search it.
        ActAs(SignInColleague());
        arg.team = 2;
        arg.group = -1;
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files_search, arg).result, 403);
    }
};

ZENTRO_TEST_MAIN(TestDemoAttachments)
#include "tst_demoattachments.moc"
