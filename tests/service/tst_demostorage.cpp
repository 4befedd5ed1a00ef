// The demo service's storage routes against the real client calls: a write
// is seen by the next read, uploads land where they were sent, and what is
// uploaded downloads the same.

#include "CallAnswer.h"
#include "DemoClientTest.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "api/records/note_records.h"
#include "api/records/server_records.h"
#include "api/records/storage_records.h"
#include "demo/DemoColleague.h"
#include "demo/DemoService.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// The helpers below fall back to this team. Only the studio tests and othersDriveIsClosed name
// another.
constexpr qint64 kTeam = 1;

// Keeps the order of the listing, so comparing the result with a literal list checks the sort
// order as well as the contents.
QStringList namesOf(const QVector<file_info>& files)
{
    QStringList names;
    for (const file_info& f : files)
        names << f.name;
    return names;
}

// Fills the callback argument of post_files and get_file. It leaves its bool output untouched.
void onProgress(void*, QString, qint64, qint64, bool*) { }

// Takes the flag by reference because a callback sets it while this loop runs; a copy would stay
// false. It gives up silently after 20 seconds, so callers preset a result of -1 to tell that case
// apart.
void waitFor(const bool& done)
{
    QElapsedTimer timer;
    timer.start();
    // QTest::qWait runs the event loop between two looks at the flag, which lets network replies
    // come in. A plain sleep would hold them back.
    while (!done && timer.elapsed() < 20000)
        QTest::qWait(5);
}

} // namespace

// The helpers turn the asynchronous client calls into plain function calls that return the answer,
// and the tests chain them: change something, then read it back through another route. Where sizes
// matter, a test reads the usage first and compares the difference, so it does not depend on the
// exact size of the seeded files.
class TestDemoStorage : public DemoClientTest
{
    Q_OBJECT
private:
    // Shared by all tests of the class and removed with the object. The tests use different file
    // names, so one test's files do not stand in for another's.
    QTemporaryDir dir_;

    // Lists the first 100 entries of a folder given by its id. An empty parent means the top level
    // of the drive. Offset and reverse stay at their defaults; pagesRepeatTheirEdges builds its
    // own request to set them.
    get_storage_files_Ret page(const QString& parent = QString(), const QString& order = "name")
    {
        get_storage_files_Arg arg;
        arg.team = kTeam;
        arg.limit = 100;
        arg.parent = parent;
        arg.order = order;
        arg.owner = 1001;
        return answer(*client_, &Zentroapi::get_storage_files, arg);
    }

    // The stash is a listing apart from the drive: a file uploaded with stash 1 shows up here and
    // not in page().
    get_storage_stash_Ret stash()
    {
        get_storage_stash_Arg arg;
        arg.team = kTeam;
        arg.limit = 100;
        arg.order = "name";
        return answer(*client_, &Zentroapi::get_storage_stash, arg);
    }

    // Returns the whole answer: the used and the trashed bytes, and the tree of folders without
    // their files. For a refused team only the result code is of interest.
    get_storage_Ret usage(qint64 team = kTeam)
    {
        get_storage_Arg arg;
        arg.team = team;
        return answer(*client_, &Zentroapi::get_storage, arg);
    }

    // The upload calls take a progress callback as well.
    post_files_Ret upload(const QString& path, int stashValue, qint64 team = kTeam)
    {
        // The lambda captures nothing and reaches the outcome only through its void pointer, so
        // the flag and the record travel together in one struct.
        struct Kept
        {
            bool done = false;
            post_files_Ret record;
        } kept;
        // Stays -1 when the call does not start or no answer comes in time, so neither case can
        // pass for the 0 of a success.
        kept.record.result = -1;
        post_files_Arg arg;
        arg.team = team;
        arg.stash = stashValue;
        arg.type = "chat";
        arg.localPath = path;
        if (client_->post_files(arg, nullptr, onProgress, &kept, [](void* data, post_files_Ret* r) {
                // The record is copied before the flag is set, so it is complete once waitFor sees
                // the flag.
                static_cast<Kept*>(data)->record = *r;
                static_cast<Kept*>(data)->done = true;
            }))
            waitFor(kept.done);
        return kept.record;
    }

    // Returns just the result code; the content goes to the target path, where the test opens it.
    // An id the service does not know gives 404, and -1 means no answer came.
    int download(const QString& id, const QString& target)
    {
        struct Kept
        {
            bool done = false;
            int result = -1;
        } kept;
        get_file_Arg arg;
        arg.team = kTeam;
        arg.fileId = id;
        arg.msg = 1;
        arg.savePath = target;
        if (client_->get_file(arg, nullptr, onProgress, &kept, [](void* data, get_file_Ret* r) {
                static_cast<Kept*>(data)->result = r->result;
                static_cast<Kept*>(data)->done = true;
            }))
            waitFor(kept.done);
        return kept.result;
    }

private slots:
    // Pins the seed that the other tests build on: the folder tree, the top level, one nested
    // folder, the stash and a single entry.
    void seededDrive()
    {
        const get_storage_Ret u = usage();
        QCOMPARE(u.result, 0);
        QVERIFY(u.usesize > 0);
        QCOMPARE(u.folders.size(), 2);
        // The tree does not come in name order: Plans is first and Photos last, while the listing
        // by name further down has Photos before Plans.
        QCOMPARE(u.folders.first().name, QString("Plans"));
        QCOMPARE(u.folders.first().folders.size(), 1);
        QCOMPARE(u.folders.first().folders.first().name, QString("2026"));

        const get_storage_files_Ret top = page();
        QCOMPARE(top.result, 0);
        // A listing mixes files and folders, sorted together by name.
        QCOMPARE(namesOf(top.files), (QStringList { "Employee handbook.txt", "Photos", "Plans" }));
        // The count is that of the whole folder, not of the page. Here both are 3, but
        // pagesRepeatTheirEdges gets 250 with pages of 100.
        QCOMPARE(top.cnt, 3);
        for (const file_info& f : top.files)
            QCOMPARE(f.owner, qint64(1001)); // the request's owner
        QCOMPARE(namesOf(page("folder-2026").files), QStringList { "Roadmap 2026.txt" });
        QCOMPARE(namesOf(stash().files),
                 (QStringList { "Budget draft.xlsx", "Draft notes.txt", "Screen recording.mp4", "Whiteboard.png" }));

        get_storage_file_Arg one;
        one.team = kTeam;
        one.id = "file-offsite";
        const get_storage_file_Ret entry = answer(*client_, &Zentroapi::get_storage_file, one);
        QCOMPARE(entry.result, 0);
        QCOMPARE(entry.file.name, QString("Offsite.png"));
        QCOMPARE(entry.file.type, 2);
        // Asked for singly, the entry shows 1011 as its owner, unlike the listing above, which
        // gives back the owner named in the request.
        QCOMPARE(entry.file.owner, qint64(1011));
    }

    // The refusal arrives as the record's result code, so a client can tell it from an empty
    // drive.
    void othersDriveIsClosed() { QCOMPARE(usage(999).result, 403); }

    // Photos holds folders three deep and two big folders whose later pages
    // start early, repeating entries at the page edges.
    void photoFolders()
    {
        const get_storage_Ret u = usage();
        QCOMPARE(u.folders.last().name, QString("Photos"));
        QCOMPARE(u.folders.last().folders.first().name, QString("Trips"));
        QCOMPARE(u.folders.last().folders.first().folders.first().name, QString("Lisbon"));
        // Folders at any depth are listed directly by their id; the path Photos, Trips, Lisbon is
        // not needed in the request.
        QCOMPARE(namesOf(page("folder-lisbon").files), (QStringList { "Harbour walk.mp4", "Tram 28.jpg" }));
        QCOMPARE(namesOf(page("folder-photos").files),
                 (QStringList { "Offsite.png", "Scans 2025", "Synced twice", "Trips" }));
    }

    // The overlap column says how many entries before the requested offset a later page starts.
    // With 2, a request for offset 100 is answered from entry 98 on; with 100, it is answered from
    // entry 0, which is the first page once more.
    void pagesRepeatTheirEdges_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("order");
        QTest::addColumn<int>("reverse");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("overlap");
        QTest::newRow("scans, newest first") << "folder-scans" << "created" << 1 << 250 << 2;
        QTest::newRow("scans, by name") << "folder-scans" << "name" << 0 << 250 << 2;
        QTest::newRow("synced, a whole page again") << "folder-synced" << "created" << 1 << 130 << 100;
    }
    // Walks a folder page by page as a client has to, and checks that every file turns up although
    // pages repeat entries. For the synced folder the offsets are 0, 100 and 200: the second page
    // brings 100 known files, and the third starts at entry 100 and brings the last 30 of 130.
    void pagesRepeatTheirEdges()
    {
        QFETCH(QString, folder);
        QFETCH(QString, order);
        QFETCH(int, reverse);
        QFETCH(int, files);
        QFETCH(int, overlap);
        get_storage_files_Arg arg;
        arg.team = kTeam;
        arg.limit = 100;
        arg.parent = folder;
        arg.order = order;
        arg.reverse = reverse;
        // The whole folder in one page, for where each later page starts.
        get_storage_files_Arg whole = arg;
        // Larger than either folder, so one answer holds everything in the same order as the
        // pages.
        whole.limit = 1000;
        const QVector<file_info> all = answer(*client_, &Zentroapi::get_storage_files, whole).files;
        QCOMPARE(all.size(), files);
        QSet<QString> seen;
        int duplicates = 0;
        int pages = 0;
        // The limit of ten requests ends the walk even if pages kept repeating; the checks after
        // the loop then fail.
        for (int requests = 0; requests < 10; ++requests) {
            // The offset counts every entry received, repeats included. With the distinct files
            // alone, the synced folder would ask for offset 100 again after its second page and
            // get the same page without end.
            arg.offset = seen.size() + duplicates;
            const get_storage_files_Ret r = answer(*client_, &Zentroapi::get_storage_files, arg);
            QCOMPARE(r.result, 0);
            QCOMPARE(r.cnt, files);
            ++pages;
            // A later page starts early, repeating entries before its offset.
            if (arg.offset > 0)
                QCOMPARE(r.files.first().id, all.at(qMax(0, arg.offset - overlap)).id);
            // The lookup has to come before the insert, or each file would count as its own
            // duplicate.
            for (const file_info& f : r.files) {
                if (seen.contains(f.id))
                    ++duplicates;
                seen.insert(f.id);
            }
            // A page shorter than the limit is the last one. The full page of repeats in the
            // synced folder must not stop the walk.
            if (r.files.size() < arg.limit)
                break;
        }
        QCOMPARE(seen.size(), files);
        QCOMPARE(pages, 3);
        // Makes sure that the walk really met repeated entries; without them the test would prove
        // nothing about the overlap.
        QVERIFY(duplicates > 0);
        // Newest first, an hour apart; by name in name order.
        const QVector<file_info> first = page(folder, order).files;
        QVERIFY(first.size() == 100);
        if (order == "name")
            QVERIFY(first.at(0).name.compare(first.at(1).name, Qt::CaseInsensitive) < 0);
    }

    // Pictures and films carry 300-pixel thumbnails drawn by the service;
    // a drawn picture's original is a picture.
    void thumbnails()
    {
        // The first 100 entries by name, a mix of pictures, films and other files.
        const QVector<file_info> scans = page("folder-scans").files;
        int pictures = 0;
        for (const file_info& f : scans) {
            // Types 2 and 3 are the ones with a thumbnail. Other files must leave the path empty,
            // as there is nothing to draw.
            if (f.type != 2 && f.type != 3) {
                QVERIFY(f.thumbnail.path.isEmpty());
                continue;
            }
            ++pictures;
            QCOMPARE(f.thumbnail.host, demo_->service().url().toString());
            QCOMPARE(f.thumbnail.width, 300);
        }
        QVERIFY(pictures > 50);
        // Takes a picture, not a film, because the original is loaded as an image further down.
        const file_info& f = *std::find_if(scans.begin(), scans.end(), [](const file_info& x) { return x.type == 2; });
        get_thumb_file_Arg thumb;
        // The size goes between host and path, which is why the record keeps the two apart.
        // Passing both to one arg call replaces them in a single pass, so a percent sign in the
        // host cannot be taken for a placeholder.
        thumb.requestUrl = QStringLiteral("%1/r300x300%2").arg(f.thumbnail.host, f.thumbnail.path);
        const get_thumb_file_Ret t = answer(*client_, &Zentroapi::get_thumb_file, thumb);
        QCOMPARE(t.result, 0);
        // Decoding the bytes shows that they are a real picture, which a result of 0 alone would
        // not.
        QVERIFY(!QImage::fromData(t.imageData).isNull());
        // The name has no suffix, so QImage has to recognise the format from the file's content.
        const QString target = dir_.filePath("scan-original");
        QCOMPARE(download(f.id, target), 0);
        QVERIFY(!QImage(target).isNull());
    }

    // The colleague puts a file into the stash now and then.
    void colleagueFillsTheStash()
    {
        // Rules out that the file was there before, so the check after the action can only pass
        // through the action.
        QVERIFY(!namesOf(stash().files).contains("Shared note 1.txt"));
        // Asks for one action by name, so the test need not wait for the colleague's timer.
        QVERIFY(demo_->colleague().act(QStringLiteral("stash")));
        const QVector<file_info> after = stash().files;
        QVERIFY(namesOf(after).contains("Shared note 1.txt"));
    }

    void folderIsSeenByTheNextRead()
    {
        post_storage_folder_Arg arg;
        arg.team = kTeam;
        arg.parent = "folder-plans";
        arg.name = "Drafts";
        const post_storage_folder_Ret made = answer(*client_, &Zentroapi::post_storage_folder, arg);
        QCOMPARE(made.result, 0);
        QVERIFY(!made.id.isEmpty());
        // The new folder is sorted in beside the seeded one.
        QCOMPARE(namesOf(page("folder-plans").files), (QStringList { "2026", "Drafts" }));
        // Team and name stay as they were in the request that worked, so the unknown parent alone
        // accounts for the 404.
        arg.parent = "no-such-folder";
        QCOMPARE(answer(*client_, &Zentroapi::post_storage_folder, arg).result, 404);
    }

    // The studio has a small plan, the research team none: the notes'
    // upload checks meet both.
    // The studio team's drive is nearly full: 7 of its 8 MB are taken, so a
    // file of a bit more than 1 MB no longer fits the plan.
    void studioDriveNearlyFull()
    {
        // A team other than the default one, with a small plan of its own.
        constexpr qint64 kStudio = 3;
        const get_storage_Ret u = usage(kStudio);
        QCOMPARE(u.result, 0);
        // The bounds are 7340032 and 8388608 bytes, which leaves at most 1048576 bytes free.
        QVERIFY(u.usesize >= qint64(7) << 20);
        QVERIFY(u.usesize < qint64(8) << 20);
    }

    // The upload switches: a name beginning "full" finds the drive full
    // (result 9), one beginning "blank" is answered without a file record;
    // neither is kept.
    void uploadSwitches_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("files");
        // The capital F shows that the beginning of the name is matched without regard to case.
        QTest::newRow("full") << "Full report.txt" << 9 << 0;
        // Result 0 with no file record: a client has to look at the list as well as at the result.
        QTest::newRow("blank") << "blank page.txt" << 0 << 0;
        // The control row: an ordinary name is kept and adds its 100 bytes.
        QTest::newRow("plain") << "report.txt" << 0 << 1;
    }
    void uploadSwitches()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(int, files);
        const QString local = dir_.filePath(name);
        {
            // The inner scope closes the file before the upload reads it; otherwise the bytes
            // could still sit in the write buffer.
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, 'u'));
        }
        const qint64 before = usage().usesize;
        const post_files_Ret up = upload(local, 1);
        QCOMPARE(up.result, result);
        QCOMPARE(up.files.size(), files);
        // Usage is the proof of what was kept: it grows by the 100 bytes written above when a
        // record came back, and not at all otherwise.
        QCOMPARE(usage().usesize, before + (files ? 100 : 0));
    }

    void plansAndWhatUploadsUse()
    {
        const get_licenses_Ret plans = answer(*client_, &Zentroapi::get_licenses, get_licenses_Arg());
        QCOMPARE(plans.result, 0);
        // Keyed by team, so the checks do not depend on the order of the plans in the answer.
        QMap<qint64, license_info> byTeam;
        for (const license_info& plan : plans.licenses)
            byTeam.insert(plan.team_index, plan);
        QVERIFY(byTeam.contains(1) && byTeam.contains(3));
        // A team without a plan is missing from the answer; it does not appear with empty limits.
        QVERIFY(!byTeam.contains(2));
        // In bytes: 8388608 for the drive, and 2097152 for a single upload in the next line.
        QCOMPARE(byTeam.value(3).user_disk_size, qint64(8) << 20);
        QCOMPARE(byTeam.value(3).upload_limit, qint64(2) << 20);

        constexpr qint64 kStudio = 3;
        const qint64 before = usage(kStudio).usesize;
        const QString local = dir_.filePath("studio.bin");
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(3000, 's'));
        }
        QCOMPARE(upload(local, 1, kStudio).result, 0);
        // The upload is charged to the team it names, byte for byte.
        QCOMPARE(usage(kStudio).usesize, before + 3000);
        QVERIFY(usage(kStudio).usesize < byTeam.value(3).user_disk_size);
    }

    // A file uploaded for a post, a reply or a note is listed under it with
    // the name and size it went up with, and downloads the same.
    void uploadedFilesAreListedAsSent_data()
    {
        QTest::addColumn<QString>("under");
        QTest::newRow("post") << "post";
        QTest::newRow("reply") << "reply";
        QTest::newRow("note") << "note";
    }
    // Uploads first and attaches afterwards: the file is in the stash when the note, post or reply
    // names it. Each way of attaching is then read back through its own route.
    void uploadedFilesAreListedAsSent()
    {
        QFETCH(QString, under);
        // The row's name is part of the file name, so each row looks for a file of its own.
        const QString local = dir_.filePath(QStringLiteral("Agenda for %1.txt").arg(under));
        const QByteArray content(1234, 'a');
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const post_files_Ret up = upload(local, 1);
        QCOMPARE(up.result, 0);
        QCOMPARE(up.files.size(), 1);
        const QString id = up.files.first().id;

        QVector<file_info> listed;
        if (under == QLatin1String("note")) {
            post_note_Arg note;
            note.team = kTeam;
            note.note.title = "Agenda";
            note.note.content = "The agenda is attached.";
            note_user_info mina;
            mina.user = 1002;
            note.note.to = { mina };
            // A note takes the whole file record from the upload answer, while posts and replies
            // take just the id.
            note.note.files = { up.files.first() };
            const post_note_Ret sent = answer(*client_, &Zentroapi::post_note, note);
            QCOMPARE(sent.result, 0);
            get_note_Arg read;
            read.note = sent.note;
            listed = answer(*client_, &Zentroapi::get_note, read).note.files;
        } else {
            post_feed_Arg post;
            post.team = kTeam;
            post.feedgroup = 700;
            post.content = "The agenda is attached.";
            // For the reply row the post goes out without a file, so the file can only be found
            // under the reply.
            if (under == QLatin1String("post"))
                post.ids = { id };
            const post_feed_Ret made = answer(*client_, &Zentroapi::post_feed, post);
            QCOMPARE(made.result, 0);
            if (under == QLatin1String("reply")) {
                post_feed_reply_Arg reply;
                reply.team = kTeam;
                reply.feed = made.feed;
                reply.content = "Here it is.";
                reply.ids = { id };
                QCOMPARE(answer(*client_, &Zentroapi::post_feed_reply, reply).result, 0);
            }
            get_feed_Arg read;
            read.feed = made.feed;
            const get_feed_Ret r = answer(*client_, &Zentroapi::get_feed, read);
            QCOMPARE(r.result, 0);
            // value(0) gives an empty record when there is no reply, so the size check below fails
            // cleanly instead of the access running past the end.
            listed = under == QLatin1String("post") ? r.feedInfo.files : r.replies.value(0).files;
        }
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().id, id);
        QCOMPARE(listed.first().name, QFileInfo(local).fileName());
        QCOMPARE(listed.first().size, qint64(content.size()));
        QCOMPARE(listed.first().type, 1); // a plain file
        const QString target = dir_.filePath(QStringLiteral("down-%1.txt").arg(under));
        QCOMPARE(download(id, target), 0);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
    }

    // Follows one file from upload to stash, drive, trash and removal. The steps build on each
    // other, as every one uses an id from an earlier answer.
    void uploadCopyTrash()
    {
        // The space in the name has to survive the upload unchanged.
        const QString local = dir_.filePath("minutes 1.txt");
        const QByteArray content("minutes of the demo meeting\n");
        {
            QFile f(local);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        // Into the stash, as the chat window uploads.
        const post_files_Ret up = upload(local, 1);
        QCOMPARE(up.result, 0);
        QCOMPARE(up.files.size(), 1);
        const QString id = up.files.first().id;
        QCOMPARE(up.files.first().name, QString("minutes 1.txt"));
        QCOMPARE(up.files.first().size, qint64(content.size()));
        QCOMPARE(up.files.first().isDrm, 2);
        QVERIFY(namesOf(stash().files).contains("minutes 1.txt"));
        QVERIFY(!namesOf(page().files).contains("minutes 1.txt"));

        // What went up comes down the same.
        const QString target = dir_.filePath("down.txt");
        QCOMPARE(download(id, target), 0);
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), content);
        QCOMPARE(download("no-such-file", dir_.filePath("none.txt")), 404);

        // A copy into the drive, then to the trash, then gone for good.
        post_storage_files_Arg copy;
        copy.team = kTeam;
        copy.ids = { id };
        const post_storage_files_Ret copied = answer(*client_, &Zentroapi::post_storage_files, copy);
        QCOMPARE(copied.result, 0);
        QCOMPARE(copied.files.size(), 1);
        // The copy is an entry of its own that remembers the stash file it was made from.
        QCOMPARE(copied.files.first().origin, id);
        QVERIFY(namesOf(page().files).contains("minutes 1.txt"));

        post_storage_trash_Arg trash;
        trash.team = kTeam;
        // The id of the copy, not of the uploaded file: the drive entry is what goes to the trash.
        trash.ids = { copied.files.first().id };
        QCOMPARE(answer(*client_, &Zentroapi::post_storage_trash, trash).result, 0);
        QVERIFY(!namesOf(page().files).contains("minutes 1.txt"));
        // Exactly the 28 bytes of this file, so the trash has to be empty when the test starts.
        QCOMPARE(usage().trashsize, qint64(content.size()));

        // The request names no files, just the team, and clears the whole trash.
        delete_storage_trash_Arg empty;
        empty.team = kTeam;
        QCOMPARE(answer(*client_, &Zentroapi::delete_storage_trash, empty).result, 0);
        QCOMPARE(usage().trashsize, qint64(0));
    }
};

// The test class with its Q_OBJECT macro is defined in this source file, so the code moc generates
// for it has to be included after it.
ZENTRO_TEST_MAIN(TestDemoStorage)
#include "tst_demostorage.moc"
