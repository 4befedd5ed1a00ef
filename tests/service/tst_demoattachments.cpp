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
#include "api/records/storage_records.h"
#include "demo/DemoColleague.h"
#include "demo/DemoPicture.h"
#include "demo/DemoService.h"
#include "demo/DemoStore.h"

#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <algorithm>

namespace {

// The ids, names, counts and sizes expected below belong to the demo service's seed data. When the
// seed changes, these constants and the expected lists have to change with it.
constexpr qint64 kTeam = 1;
constexpr qint64 kWelcomeRoom = 5001; // 1001 and 1002; the second message, the demo's, has a file
constexpr qint64 kTeamRoom = 5002; // three messages with four files
constexpr qint64 kOtherTeamRoom = 5003;
constexpr qint64 kDesktopGroup = 700;
constexpr qint64 kCompanyGroup = 701;
constexpr qint64 kResearchGroup = 702; // team 2
constexpr qint64 kRcPost = 9002; // in 700, with a file, and a video in its second reply
constexpr qint64 kPrinterPost = 8916; // in 701, with files whose copies and thumbnails fail
constexpr qint64 kArchiveGroup = 770; // 250 files in 25 posts by five owners
constexpr qint64 kProductGroup = 766; // with a cover: 12 post files and one in a reply
constexpr qint64 kBrandGroup = 767; // a favourite, with a folder among its files
constexpr qint64 kReviewRoom = 5092;
constexpr qint64 kDealRoom = 5093; // one to one
constexpr qint64 kFairRoom = 5094; // the demo user left it

// Keeps the order of the answer and any duplicates, so comparing its result checks the sorting as
// well as the contents.
QStringList namesOf(const QVector<file_info>& files)
{
    QStringList names;
    for (const file_info& f : files)
        names << f.name;
    return names;
}

// The start is an offset in files, not a page number: size 2 with start 2 asks for the third and
// fourth file. The filter, order and anchor fields keep the record's defaults until a test sets
// them.
get_room_files_Arg roomPage(qint64 room, int size, qint64 start)
{
    get_room_files_Arg a;
    a.room = room;
    a.pageSize = size;
    a.start = start;
    return a;
}

// Stands in where get_file wants a progress callback. It leaves the bool behind the last pointer
// untouched, so it has no influence on the transfer.
void ignoreProgress(void*, QString, qint64, qint64, bool*) { }

// The page holds 30 files, enough for the small groups. Tests that walk the archive group raise
// pageSize themselves; those that need just its total read cnt, which is not cut to the page.
get_feedgroup_files_Arg groupPage(qint64 group, int replies)
{
    get_feedgroup_files_Arg a;
    a.feedgroup = group;
    a.pageSize = 30;
    a.replies = replies;
    return a;
}

} // namespace

// Tests change data and switch accounts without undoing it, and count on the base class to give
// every test and data row a fresh start. ownFilesAndDeletion, for instance, deletes the message
// with "Welcome pack.pdf", which roomSearch later expects to find, and each newRooms row ends
// signed in as the colleague while the next one begins as the demo user.
class TestDemoAttachments : public DemoClientTest
{
    Q_OBJECT
private:
    // The id of the room's message at a place from 1.
    qint64 messageAt(qint64 room, int place)
    {
        DemoRoom r;
        // An unknown room or a place past the last message gives 0. The place must be at least 1,
        // because it is turned into an index by subtracting one; the room lookup comes first since
        // it fills r.
        return demo_->store().room(room, &r) && place <= r.messages.size() ? r.messages.at(place - 1).index
                                                                           : 0;
    }

    // A refusal comes back as a list holding just the result code, such as "404", while a
    // successful but empty page gives an empty list. One comparison can therefore tell the two
    // apart and shows the code when it fails.
    QStringList roomNames(get_room_files_Arg arg)
    {
        const get_room_files_Ret r = answer(*client_, &Zentroapi::get_room_files, arg);
        return r.result == 0 ? namesOf(r.files) : QStringList { QString::number(r.result) };
    }

    // A copy to the drive of some of a post's files.
    static post_storage_files_Arg postFilesCopy(qint64 group, qint64 post, const QStringList& ids)
    {
        // The group is named only inside the nested reference here; copy.group keeps its default,
        // unlike in archiveRefusals, which fills both. The ids choose which of the post's files
        // are copied.
        post_storage_files_Arg copy;
        copy.team = kTeam;
        storage_group_ref_info ref;
        ref.group = group;
        storage_feed_ref_info feed;
        feed.feed = post;
        feed.ids = ids;
        ref.feeds = { feed };
        copy.groups = { ref };
        return copy;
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
        // The list runs from the third message back to the first, so index 1 is the picture of
        // message 2. The first message holds the two text files, which is why they keep their
        // order in both directions.
        const file_info& shot = all.files.at(1);
        QCOMPARE(shot.id, QString("att-crash"));
        QCOMPARE(shot.type, 2);
        QCOMPARE(shot.size, qint64(254000));
        QCOMPARE(shot.owner, qint64(1012));
        QCOMPARE(shot.user, qint64(1012));
        QCOMPARE(shot.msg, messageAt(kTeamRoom, 2));
        QCOMPARE(shot.room, kTeamRoom);
        QVERIFY(shot.created > 0);
        // The kinds seen in these tests are 1 for ordinary files, 2 for pictures and 3 for videos;
        // the "media" filter takes in 2 and 3.
        QCOMPARE(all.files.at(3).type, 1);

        // A page counts every file and holds its share.
        const get_room_files_Ret second
            = answer(*client_, &Zentroapi::get_room_files, roomPage(kTeamRoom, 2, 2));
        // The count stays 4 although the page holds two files, so a client can tell from any page
        // how far it has to go. A start equal to the count, as in the last check, gives an empty
        // page and no error.
        QCOMPARE(second.cnt, 4);
        QCOMPARE(namesOf(second.files), (QStringList { "RC3 release notes.txt", "Build log.txt" }));
        QVERIFY(answer(*client_, &Zentroapi::get_room_files, roomPage(kTeamRoom, 30, 4)).files.isEmpty());
    }

    void roomFilters_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("order");
        // What reverse means depends on the other fields. In the plain list -1 is newest first and
        // 1 oldest first; with an order, 0 is ascending and 1 descending; with an anchor message,
        // 1 lists what came before it going backwards and 0 what came after it going forwards.
        QTest::addColumn<int>("reverse");
        QTest::addColumn<int>("place"); // the message to list around, 0 none
        QTest::addColumn<QStringList>("names");

        // This row and the next split the room's four files between the two filters, so together
        // they show that no file is missed or listed under both.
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
        // The anchor's own files are left out: message 3 carries "Stand-up board.png", which is
        // missing here. Going backwards, message 2 comes first and then the two files of message
        // 1, still in the order they were attached.
        QTest::newRow("before the last message, nearest first")
            << QString() << QString() << 1 << 3
            << QStringList { "Crash screenshot.png", "RC3 release notes.txt", "Build log.txt" };
        // The type filter works together with the anchor: messages 2 and 3 follow message 1, and
        // their pictures come oldest first.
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
        // Place 0 must not reach messageAt, which would look up index -1; a message id of 0 asks
        // for the list without an anchor.
        arg.msg = place ? messageAt(kTeamRoom, place) : 0;
        QCOMPARE(roomNames(arg), names);
    }

    // A room with forty pictures and videos among its messages, paged by a
    // viewer around the one it shows: five before, twenty after.
    void mediaAroundAnchor()
    {
        const qint64 wall = 5095;
        // A page of 50 is larger than the 40 files expected, so the one answer holds them all and
        // the videos can be counted from it.
        get_room_files_Arg all = roomPage(wall, 50, 0);
        all.type = QStringLiteral("media");
        const get_room_files_Ret listed = answer(*client_, &Zentroapi::get_room_files, all);
        QCOMPARE(listed.result, 0);
        QCOMPARE(listed.cnt, 40);
        int videos = 0;
        for (const file_info& f : listed.files)
            videos += f.type == 3;
        // Every fifth of the forty is a video: 5, 10 and so on up to 40, which makes eight.
        QCOMPARE(videos, 8);

        // The test for a multiple of five comes first, so 25 is a clip although it is odd.
        // Otherwise odd numbers are jpg and even ones png: 19 gives "Shoot 19.jpg", 20 "Shoot clip
        // 20.mp4" and 22 "Shoot 22.png".
        const auto name = [](int n) {
            return QString(n % 5 == 0 ? "Shoot clip %1.mp4" : n % 2 ? "Shoot %1.jpg" : "Shoot %1.png").arg(n);
        };
        // The anchor is a text between the twentieth and the twenty-first picture.
        get_room_files_Arg before = roomPage(wall, 5, 0);
        before.type = QStringLiteral("media");
        before.reverse = 1;
        before.msg = messageAt(wall, 22);
        QStringList expected;
        // Going backwards from the anchor the nearest comes first, so the five names run 20, 19,
        // 18, 17, 16.
        for (int n = 20; n > 15; --n)
            expected << name(n);
        QCOMPARE(roomNames(before), expected);

        // Copying the first request keeps the room, the filter and the anchor; only the direction
        // and the page size differ. The names now count upwards from 21, again nearest first.
        get_room_files_Arg after = before;
        after.pageSize = 20;
        after.reverse = 0;
        expected.clear();
        for (int n = 21; n <= 40; ++n)
            expected << name(n);
        QCOMPARE(roomNames(after), expected);
        // Past the last picture: an empty page ends the paging.
        after.msg = listed.files.first().msg;
        // The full list is newest first, so its first file belongs to the message of the last
        // picture. Reading forwards from there leaves nothing, and the result is an empty list
        // rather than an error code.
        QCOMPARE(roomNames(after), QStringList());
    }

    // Two originals of that room a viewer must not decode: one listed above
    // 100 MiB (its download the small picture, made up to the listed size), one
    // whose PNG header claims 60,000 x 60,000.
    void mediaOriginalsNotToDecode_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("place");
        QTest::addColumn<qint64>("listedSize");
        QTest::addColumn<QSize>("pictureSize");
        // The cast gives the value the type of its column: Qt Test checks that each value streamed
        // into a row matches the column's declared type, and a plain int would not. The listed
        // size is 157,286,400 bytes.
        QTest::newRow("above 100 MiB") << QString("att-wall-39") << 42 << qint64(150) * 1024 * 1024
                                       << QSize(DemoPicture::MaxSize, DemoPicture::MaxSize * 3 / 4);
        // The file itself is small, about half a megabyte, so a limit on the byte size would let
        // it through. Its header claims 3.6 billion pixels, which at four bytes each would need
        // 14.4 GB once decoded.
        QTest::newRow("oversized header") << QString("att-wall-38") << 41 << qint64(525800) << QSize(60000, 60000);
    }

    void mediaOriginalsNotToDecode()
    {
        QFETCH(QString, id);
        QFETCH(int, place);
        QFETCH(qint64, listedSize);
        QFETCH(QSize, pictureSize);
        const qint64 wall = 5095;
        get_room_files_Arg list = roomPage(wall, 50, 0);
        list.type = QStringLiteral("media");
        const get_room_files_Ret listed = answer(*client_, &Zentroapi::get_room_files, list);
        const auto it = std::find_if(listed.files.cbegin(), listed.files.cend(),
                                     [&id](const file_info& f) { return f.id == id; });
        // Stops the test here when the file is not listed, before the iterator is read.
        QVERIFY(it != listed.files.cend());
        QCOMPARE(it->size, listedSize);
        QCOMPARE(it->msg, messageAt(wall, place));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The callback reaches this object through the void pointer, so it has to outlive the
        // request. The result starts at -1 so that an answer that was not stored cannot pass for
        // success, which is 0.
        struct Kept
        {
            bool done = false;
            int result = -1;
        } kept;
        get_file_Arg arg;
        arg.team = kTeam;
        arg.fileId = id;
        arg.msg = it->msg;
        arg.savePath = dir.filePath("file");
        // The lambda captures nothing and gets its state through data alone. It stores the result
        // before it sets done, because done is what the wait below looks at.
        QVERIFY(client_->get_file(arg, nullptr, ignoreProgress, &kept, [](void* data, get_file_Ret* r) {
            static_cast<Kept*>(data)->result = r->result;
            static_cast<Kept*>(data)->done = true;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(kept.done, 20000);
        QCOMPARE(kept.result, 0);
        // As long as listed (the client takes no other), the picture first.
        QCOMPARE(QFileInfo(arg.savePath).size(), listedSize);
        // The reader finds the format from the content, as the saved name has no suffix, and
        // size() takes the measurements from the header without decoding the pixels. That makes it
        // possible to check the 60,000 by 60,000 picture here without the memory it claims.
        QImageReader reader(arg.savePath);
        QCOMPARE(reader.size(), pictureSize);
    }

    void roomRefusals()
    {
        // Not a member of the other team's room, and no such room.
        QCOMPARE(roomNames(roomPage(999999, 30, 0)), QStringList { "404" });
        // An unknown filter name is refused with 400; it is not treated as if no filter had been
        // given. The known names are "media" and "normal".
        get_room_files_Arg bad = roomPage(kTeamRoom, 30, 0);
        bad.type = "pictures";
        QCOMPARE(roomNames(bad), QStringList { "400" });
        // From here on client_ speaks for the colleague. The room exists but she is not in it, so
        // the answer is 403, where the unknown room above gave 404.
        ActAs(SignInColleague());
        QCOMPARE(roomNames(roomPage(kOtherTeamRoom, 30, 0)), QStringList { "403" });
    }

    void ownFilesAndDeletion()
    {
        // With own set to 1 only the files of the signed-in account remain. The team room serves
        // as the counter-example: it lists four files, none of them the demo user's, so the same
        // filter gives an empty list there.
        get_room_files_Arg mine = roomPage(kWelcomeRoom, 30, 0);
        mine.own = 1;
        QCOMPARE(roomNames(mine), QStringList { "Welcome pack.pdf" });
        QCOMPARE(roomNames(roomPage(kTeamRoom, 30, 0)).size(), 4);
        mine.room = kTeamRoom;
        QCOMPARE(roomNames(mine), QStringList());

        // The message taken back takes its file with it.
        delete_message_Arg gone;
        gone.room = kWelcomeRoom;
        // The id has to be read while the message is still in the store. Place 2 is the demo
        // user's message with the room's one file, which is why the count falls to 0 afterwards.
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
        // A room of -1 searches all the rooms of the team; a real id limits the search to that
        // room.
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QStringList>("names");
        // Runs parallel to names, with the room of every hit, so a room with two hits appears
        // twice, as in the "one room" row.
        QTest::addColumn<QVector<qint64>>("rooms");

        // The query is in capitals and the file name is not, so this row shows that case is
        // ignored and that part of a name is enough.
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
        // A query with a letter outside ASCII has to pass through the request unharmed. Finding
        // nothing is a success with a count of 0, not a refusal.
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
        // The count can be compared with the names because no row has more hits than the page of
        // 20 holds.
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
        // The video comes first because the list is newest first and the reply was written after
        // its post.
        QCOMPARE(namesOf(all.files), (QStringList { "Slow scrolling.mp4", "RC3 checklist.txt" }));
        const file_info& video = all.files.first();
        QCOMPARE(video.type, 3);
        // A file in a reply still carries the id of the post above it; a reply id other than 0
        // tells it apart. The post's own file further down has reply 0.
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
        // The two files listed before and the two of the new post make four, and the new post
        // leads the list.
        QCOMPARE(after.cnt, 4);
        QCOMPARE(after.files.at(0).feed, made.feed);
        QCOMPARE(after.files.at(0).user, qint64(1001));
        // A file the seed does not name goes by its id.
        QCOMPARE(QStringList(namesOf(after.files).mid(0, 2)),
                 (QStringList { "Crash screenshot.png", "upload-77" }));
        // Both filters apply at once. The video drops out because user 1011 shared it, the
        // checklist and "upload-77" because they are not media, and one picture remains.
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
        // The request still names kDesktopGroup; only the post changes. The colleague gets 404 for
        // this post, in contrast to the 403 for the group she is not in.
        one.feed = 9004;
        QCOMPARE(answer(*client_, &Zentroapi::get_feed_files, one).result, 404);
    }

    void archivePages_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("total");
        // Media and normal files add up to the whole, 150 and 100 making 250. The demo user's 50
        // are an even fifth among the five owners. An own of -1 leaves that filter off.
        QTest::newRow("all") << QString() << -1 << 250;
        QTest::newRow("media") << QString("media") << -1 << 150;
        QTest::newRow("normal") << QString("normal") << -1 << 100;
        QTest::newRow("own") << QString() << 1 << 50;
    }

    void archivePages()
    {
        // Pages of 100 walk the whole list once: every page counts all, no file twice.
        QFETCH(QString, type);
        QFETCH(int, own);
        QFETCH(int, total);
        get_feedgroup_files_Arg arg = groupPage(kArchiveGroup, 0);
        arg.pageSize = 100;
        arg.type = type;
        arg.own = own;
        QSet<QString> ids;
        QSet<qint64> owners;
        qint64 largest = 0;
        // The loop goes one page past the end on purpose. With 250 files the starts are 0, 100,
        // 200 and 300, and the last one must give an empty page that still counts 250.
        for (arg.start = 0; arg.start < total + 100; arg.start += 100) {
            const get_feedgroup_files_Ret r = answer(*client_, &Zentroapi::get_feedgroup_files, arg);
            QCOMPARE(r.result, 0);
            QCOMPARE(r.cnt, total);
            // Clamps what is left to a page: with 250 files the pages hold 100, 100 and 50, and at
            // start 300 the remaining -50 becomes 0. The cast to int gives both sides of QCOMPARE
            // the same type.
            QCOMPARE(r.files.size(), int(qBound<qint64>(0, total - arg.start, 100)));
            for (const file_info& f : r.files) {
                ids.insert(f.id);
                owners.insert(f.user);
                largest = qMax(largest, f.size);
                QCOMPARE(f.feedgroup, kArchiveGroup);
            }
        }
        // The page sizes checked above already add up to the total, so a set of the same size
        // proves that no id came twice.
        QCOMPARE(ids.size(), total);
        QCOMPARE(owners.size(), own == 1 ? 1 : 5);
        // The largest file, 50 MiB, is a media file of another owner. The "normal" and "own" rows
        // need not contain it and are left out of this check.
        if (type != QLatin1String("normal") && own != 1)
            QCOMPARE(largest, qint64(50) * 1024 * 1024);
    }

    void archiveDownloads_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("feed");
        QTest::addColumn<int>("result");
        // A value of -1 means that the size of the saved file is not checked.
        QTest::addColumn<qint64>("bytes");
        QTest::newRow("plain") << QString("att-arc-103") << qint64(8611) << 0 << qint64(-1);
        QTest::newRow("gone") << QString("att-arc-101") << qint64(8611) << 404 << qint64(-1);
        QTest::newRow("expired") << QString("att-arc-102") << qint64(8611) << 406 << qint64(-1);
        // The same file as in the first row, asked for through a post it does not belong to. The
        // download depends on the pair of file and post, so a known file id alone is not enough.
        QTest::newRow("other post") << QString("att-arc-103") << qint64(8612) << 404 << qint64(-1);
        QTest::newRow("deleted") << QString("att-arc-105") << qint64(8611) << 404 << qint64(-1);
        QTest::newRow("expired, AA") << QString("AA") << qint64(8611) << 406 << qint64(-1);
        QTest::newRow("large") << QString("att-arc-250") << qint64(8625) << 0 << qint64(50) * 1024 * 1024;
    }

    void archiveDownloads()
    {
        // Two files refuse their download; the large one comes whole, made up
        // as it is sent; a refused one leaves nothing behind.
        QFETCH(QString, id);
        QFETCH(qint64, feed);
        QFETCH(int, result);
        QFETCH(qint64, bytes);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        struct Kept
        {
            bool done = false;
            int result = -1;
        } kept;
        get_file_Arg arg;
        arg.team = kTeam;
        arg.fileId = id;
        arg.feed = feed;
        arg.savePath = dir.filePath("file");
        QVERIFY(client_->get_file(arg, nullptr, ignoreProgress, &kept, [](void* data, get_file_Ret* r) {
            static_cast<Kept*>(data)->result = r->result;
            static_cast<Kept*>(data)->done = true;
        }));
        QTRY_VERIFY_WITH_TIMEOUT(kept.done, 20000);
        QCOMPARE(kept.result, result);
        const QFileInfo saved(arg.savePath);
        // The file must exist exactly when the download succeeded, so a refusal must not leave an
        // empty or partial file under the path.
        QCOMPARE(saved.exists(), result == 0);
        if (bytes >= 0)
            QCOMPARE(saved.size(), bytes);
    }

    void archiveRefusals_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("feed");
        // The two results are independent. The expired file cannot be copied but can go to the
        // trash, while "att-arc-104" can be copied and refuses the trash.
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("trashed");
        QTest::newRow("plain") << QString("att-arc-103") << qint64(8611) << 0 << 0;
        QTest::newRow("expired") << QString("att-arc-102") << qint64(8611) << 406 << 0;
        QTest::newRow("refused trash") << QString("att-arc-104") << qint64(8611) << 0 << 403;
        QTest::newRow("expired, AA") << QString("AA") << qint64(8611) << 406 << 0;
        QTest::newRow("drive full") << QString("att-arc-250") << qint64(8625) << 9 << 0;
    }

    void archiveRefusals()
    {
        // A copy to the drive, asked by group and post, and a move to the trash.
        QFETCH(QString, id);
        QFETCH(qint64, feed);
        QFETCH(int, saved);
        QFETCH(int, trashed);
        post_storage_files_Arg save;
        save.team = kTeam;
        save.group = kArchiveGroup;
        // The braces fill the records by position: the group and its posts, then the post, a 0 and
        // the list of file ids. Changing the order of the members in those records would change
        // what is sent here.
        save.groups
            = { storage_group_ref_info { kArchiveGroup, { storage_feed_ref_info { feed, 0, { id } } } } };
        QCOMPARE(answer(*client_, &Zentroapi::post_storage_files, save).result, saved);
        // The copy comes first so that it is asked for while the file is still in its place. The
        // trash request names the file by its id alone, without the post.
        post_storage_trash_Arg trash;
        trash.team = kTeam;
        trash.ids = { id };
        QCOMPARE(answer(*client_, &Zentroapi::post_storage_trash, trash).result, trashed);
    }

    void archiveMarks()
    {
        // One file of the archive is deleted: no owner and no picture. The
        // expired one ("AA") keeps its owner but not its picture (their
        // downloads and copies are refused: see the tables below).
        get_feedgroup_files_Arg arg = groupPage(kArchiveGroup, 0);
        arg.pageSize = 100;
        // Sorting by name gives the three pages, at 0, 100 and 200, one fixed order to be cut
        // from.
        arg.order = "name";
        arg.reverse = 0;
        // Keyed by name, so the size of 250 checked below shows both that all pages arrived and
        // that no two files share a name.
        QHash<QString, file_info> byName;
        for (arg.start = 0; arg.start < 300; arg.start += 100) {
            for (const file_info& f : answer(*client_, &Zentroapi::get_feedgroup_files, arg).files)
                byName.insert(f.name, f);
        }
        QCOMPARE(byName.size(), 250);
        const file_info deleted = byName.value("Archive photo 105.jpg");
        // An owner of -1 marks the deleted file, while user still names the account that shared
        // it. Code that wants to know who posted a file should read user, not owner.
        QCOMPARE(deleted.owner, qint64(-1));
        QCOMPARE(deleted.user, qint64(1001));
        QVERIFY(deleted.thumbnail.path.isEmpty());
        const file_info expired = byName.value("Archive clip 106.mp4");
        QCOMPARE(expired.id, QString("AA"));
        QCOMPARE(expired.owner, qint64(1001));
        QCOMPARE(expired.type, 3);
        QVERIFY(expired.thumbnail.path.isEmpty());
        // A comparison case: another clip does have a picture, so the empty path of the expired
        // clip comes from its expiry and not from its being a video.
        QVERIFY(!byName.value("Archive clip 111.mp4").thumbnail.path.isEmpty());
        int gone = 0;
        for (const file_info& f : qAsConst(byName))
            gone += f.owner == -1 ? 1 : 0;
        QCOMPARE(gone, 1);
    }

    void newGroupFeeds()
    {
        // Two more group feeds of the demo team: one with a cover, one a favourite.
        get_feedgroups_Arg list;
        list.team = kTeam;
        const get_feedgroups_Ret groups = answer(*client_, &Zentroapi::get_feedgroups, list);
        QCOMPARE(groups.result, 0);
        QHash<qint64, feedgroups_info> byId;
        for (const feedgroups_info& g : groups.feedgroups)
            byId.insert(g.feedgroup, g);
        QVERIFY(byId.contains(kProductGroup) && byId.contains(kBrandGroup));
        QCOMPARE(byId.value(kProductGroup).groupname, QString("Product photos"));
        QVERIFY(!byId.value(kProductGroup).path.isEmpty());
        QVERIFY(!byId.value(kProductGroup).star);
        QCOMPARE(byId.value(kBrandGroup).groupname, QString("Brand kit"));
        QVERIFY(byId.value(kBrandGroup).star);
        QVERIFY(byId.value(kBrandGroup).path.isEmpty());

        // The reply's picture comes only with the replies; images and videos have pictures.
        const get_feedgroup_files_Ret products
            = answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kProductGroup, 1));
        // Twelve files of posts and one of a reply. The same request without replies, next, must
        // lose exactly that one.
        QCOMPARE(products.cnt, 13);
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kProductGroup, 0)).cnt, 12);
        QSet<qint64> owners;
        for (const file_info& f : products.files) {
            owners.insert(f.owner);
            // Ordinary files, type 1, have no thumbnail path and all others in this group have
            // one. The comparison checks both directions in one line.
            QCOMPARE(f.thumbnail.path.isEmpty(), f.type == 1);
            if (f.name == QLatin1String("Lamp side view.jpg"))
                QVERIFY(f.reply != 0);
        }
        QCOMPARE(owners.size(), 5);

        // A folder is listed as a file of no kind the lists know, noted as a
        // folder, without picture, and is no file to fetch.
        const get_feedgroup_files_Ret brand
            = answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kBrandGroup, 1));
        QCOMPARE(brand.cnt, 6);
        const auto folder = std::find_if(brand.files.cbegin(), brand.files.cend(),
                                         [](const file_info& f) { return f.name == QLatin1String("Brand assets"); });
        QVERIFY(folder != brand.files.cend());
        QCOMPARE(folder->type, 0);
        QVERIFY(folder->listedFolder);
        // Compares addresses, not values: every entry except the one found above must be unmarked.
        // This works because both searches run over the same list and take its entries by
        // reference.
        QVERIFY(std::none_of(brand.files.cbegin(), brand.files.cend(),
                             [&](const file_info& f) { return f.listedFolder && &f != &*folder; }));
        QCOMPARE(folder->owner, qint64(1003));
        QVERIFY(folder->thumbnail.path.isEmpty());
        // The name says normal, but the filter asked for is "media"; two of the group's six
        // entries pass it.
        get_feedgroup_files_Arg normal = groupPage(kBrandGroup, 1);
        normal.type = "media";
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files, normal).cnt, 2);
    }

    void newRooms_data()
    {
        QTest::addColumn<qint64>("room");
        // The state is 1 while the user is in the room and 0 after leaving. The room list is
        // expected to hold both sorts, so a left room can still be found there.
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("group room") << kReviewRoom << 1
                                    << QStringList { "Next round brief.pdf", "Review notes.txt", "Tile view.mp4",
                                                     "Storage window mock-up.png", "Icon grid.png" };
        QTest::newRow("one to one") << kDealRoom << 1
                                    << QStringList { "Receipt.jpg", "Contract signed.pdf", "Invoice 2291.pdf" };
        // The room the user left still lists what was shared there.
        QTest::newRow("left") << kFairRoom << 0
                              << QStringList { "Stand photo 1.jpg", "Stand photo 2.jpg", "Stand walk-through.mp4",
                                               "Travel booking.pdf", "Booth plan.pdf", "Booth render.png" };
    }

    void newRooms()
    {
        QFETCH(qint64, room);
        QFETCH(int, state);
        QFETCH(QStringList, names);
        get_rooms_Arg rooms;
        rooms.pathId = kTeam;
        rooms.type = 2;
        const get_rooms_Ret listed = answer(*client_, &Zentroapi::get_rooms, rooms);
        QCOMPARE(listed.result, 0);
        const auto r = std::find_if(listed.rooms.cbegin(), listed.rooms.cend(),
                                    [room](const room_info& i) { return i.room == room; });
        QVERIFY(r != listed.rooms.cend());
        QCOMPARE(r->state, state);
        QCOMPARE(roomNames(roomPage(room, 30, 0)), names);
        // A team search reaches the room too.
        get_room_files_search_Arg search;
        // The query is a whole file name, so it must find that file and no other: "Stand photo
        // 1.jpg" must not bring "Stand photo 2.jpg" along.
        search.team = kTeam;
        search.pageSize = 20;
        search.query = names.first();
        search.room = room;
        QCOMPARE(namesOf(answer(*client_, &Zentroapi::get_room_files_search, search).files),
                 QStringList { names.first() });
        // Someone who was never in it is refused.
        ActAs(SignInColleague());
        QCOMPARE(roomNames(roomPage(room, 30, 0)), QStringList { "403" });
    }

    void colleagueSharesFiles()
    {
        // Each turn one of the seed's files, in the newest group the two share.
        for (const char* name : { "Whiteboard photo.jpg", "Meeting minutes.docx" }) {
            // The turn is called directly on the colleague, not through the HTTP route, and the
            // list is read straight afterwards without waiting. The file therefore has to be
            // posted by the time act() returns.
            QVERIFY(demo_->colleague().act(QStringLiteral("shared-file")));
            const get_feedgroup_files_Ret r
                = answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kArchiveGroup, 0));
            QCOMPARE(r.result, 0);
            QVERIFY(!r.files.isEmpty());
            QCOMPARE(r.files.first().name, QString(name));
            QCOMPARE(r.files.first().user, demo_->colleague().userId());
        }
        // The 250 files of the archive and the two just shared. The page itself holds 30, so the
        // total can only be read from cnt.
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files, groupPage(kArchiveGroup, 0)).cnt, 252);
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
        // For a file in a reply, parent and reply hold the same id.
        QCOMPARE(video.files.first().parent, video.files.first().reply);
        arg.group = kCompanyGroup;
        // The same words find nothing in the other group, so the hit above came from its own group
        // and the filter does narrow the search.
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files_search, arg).cnt, 0);
        // Only a team's members search it.
        ActAs(SignInColleague());
        arg.team = 2;
        // Clears the group of the search before, which belongs to team 1, so that the 403 answers
        // the team alone.
        arg.group = -1;
        QCOMPARE(answer(*client_, &Zentroapi::get_feedgroup_files_search, arg).result, 403);
    }

    // A viewer's copy to the drive (a chat message's picture, a post's file)
    // is kept under the file's own name and kind and listed in the drive.
    void copiesToTheDriveAreListed()
    {
        post_storage_files_Arg fromRoom;
        fromRoom.team = kTeam;
        storage_room_ref_info room;
        room.room = kTeamRoom;
        // A room copy names messages, not files, and takes what they carry. Message 2 has a single
        // picture, hence the one file in the answer.
        room.msgs = { messageAt(kTeamRoom, 2) };
        fromRoom.rooms = { room };
        const post_storage_files_Ret roomCopy = answer(*client_, &Zentroapi::post_storage_files, fromRoom);
        QCOMPARE(roomCopy.result, 0);
        QCOMPARE(roomCopy.files.size(), 1);

        post_storage_files_Arg fromPost
            = postFilesCopy(kDesktopGroup, kRcPost, { QStringLiteral("att-checklist") });
        const post_storage_files_Ret postCopy = answer(*client_, &Zentroapi::post_storage_files, fromPost);
        QCOMPARE(postCopy.result, 0);
        QCOMPARE(postCopy.files.size(), 1);
        // The copy gets an id of its own, under which the drive lists it below; origin keeps the
        // id of the file it was made from.
        QCOMPARE(postCopy.files.first().origin, QStringLiteral("att-checklist"));

        get_storage_files_Arg drive;
        drive.team = kTeam;
        drive.limit = 100;
        // Ordered by creation and reversed, the drive lists the newest first. The copy from the
        // post was made last and is expected at 0, the one from the room at 1; swapping the two
        // copies above would swap these places.
        drive.order = QStringLiteral("created");
        drive.reverse = 1;
        const get_storage_files_Ret listed = answer(*client_, &Zentroapi::get_storage_files, drive);
        QCOMPARE(listed.result, 0);
        QVERIFY(listed.files.size() >= 2);
        QCOMPARE(listed.files.at(0).id, postCopy.files.first().id);
        QCOMPARE(listed.files.at(0).name, QStringLiteral("RC3 checklist.txt"));
        QCOMPARE(listed.files.at(0).type, 1);
        QCOMPARE(listed.files.at(1).id, roomCopy.files.first().id);
        QCOMPARE(listed.files.at(1).name, QStringLiteral("Crash screenshot.png"));
        QCOMPARE(listed.files.at(1).type, 2);
        QVERIFY(listed.files.at(1).size > 0);
    }

    // The printer post's files: two refuse their copy to the drive
    // (an expired original, 406; too large for the drive, which the client
    // reads as 9), and two pictures' thumbnails fail: one answers a server
    // error, the other bytes that are no picture.
    void printerPostFiles()
    {
        get_feed_Arg arg;
        arg.feed = kPrinterPost;
        const get_feed_Ret post = answer(*client_, &Zentroapi::get_feed, arg);
        QCOMPARE(post.result, 0);
        QStringList ids;
        for (const file_info& f : post.feedInfo.files)
            ids << f.id;
        // The order matters beyond this check: the thumbnail requests at the end pick the first
        // two files by their index.
        QCOMPARE(ids,
                 (QStringList { "broken-printer-1", "failing-printer-2", "att-old-service-report",
                                "att-printer-video" }));
        const auto save = [this](const QString& id) {
            post_storage_files_Arg copy = postFilesCopy(kCompanyGroup, kPrinterPost, { id });
            return answer(*client_, &Zentroapi::post_storage_files, copy).result;
        };
        QCOMPARE(save("att-old-service-report"), 406);
        QCOMPARE(save("att-printer-video"), 9);
        // This file's thumbnail is the one that is no picture, yet its copy succeeds: the copy
        // does not depend on the thumbnail.
        QCOMPARE(save("broken-printer-1"), 0);

        QNetworkAccessManager net;
        const auto fetch = [&net](const file_info& f, int* status) {
            QNetworkReply* reply = net.get(QNetworkRequest(QUrl(f.thumbnail.host + f.thumbnail.path)));
            // The spy is set up before the reply is asked whether it has finished. Waiting on a
            // finished reply would use up the full 20 seconds, because the signal does not come a
            // second time.
            QSignalSpy done(reply, &QNetworkReply::finished);
            if (!reply->isFinished())
                done.wait(20000);
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            const QByteArray bytes = reply->readAll();
            reply->deleteLater();
            return bytes;
        };
        int status = 0;
        const QByteArray notPicture = fetch(post.feedInfo.files.at(0), &status);
        QCOMPARE(status, 200);
        // The body must not be empty, or the failed decoding in the next check would prove nothing
        // about its contents. Together with status 200 this is the case a client notices only when
        // it decodes the bytes.
        QVERIFY(!notPicture.isEmpty());
        QVERIFY(QImage::fromData(notPicture).isNull());
        fetch(post.feedInfo.files.at(1), &status);
        QCOMPARE(status, 500);
    }
};

ZENTRO_TEST_MAIN(TestDemoAttachments)
#include "tst_demoattachments.moc"
