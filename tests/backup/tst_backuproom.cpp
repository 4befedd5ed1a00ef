/*
 * Runs the room backup dialog against the demo service held by the fixture and checks what is left
 * on disk: the folders, the file names, the header and the message lines. The first tests call the
 * static MessageLine and WritePage directly; the others show a dialog on a temporary folder and
 * run it to its end, or stop it between two pages. Expected text comes from the message list's own
 * line makers or from WritePage itself, and a few tests spell out the literal words so that a
 * change made in both places still shows. The clock, the file size limit and the replaced routes
 * have to be in place before the dialog starts to run.
 */
#include "../common/EnglishAtScale.h"
#include "BackupTestKit.h"
#include "CallAnswer.h"
#include "FileSizeLimit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "backup/BackupRoomDlg.h"
#include "chat/MsgListModel.h"
#include "platform/DataFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QtTest>

#include <algorithm>

#include <time.h>

using namespace backupkit;

namespace {

// These ids go into the dialog's records and into the request paths that tests count or replace.
// twoRooms also spells #5004 and #5007 as literals, so a changed id has to be changed there too.
constexpr qint64 kEveryKind = 5004;
constexpr qint64 kQuarterPlan = 5007;
constexpr qint64 kLongHistory = 5011;
constexpr qint64 kEmptyRoom = 5777;

// The record as the dialog takes it, with no service asked. The name ends up in the file name and
// in the message about empty rooms, the users in the members line.
room_item_info room(qint64 id, const QString& name, const QVector<qint64>& users)
{
    room_item_info r;
    r.team = kTeam;
    r.room = id;
    r.name = name;
    r.roomtype = 2;
    r.users = users;
    return r;
}

// Four users are listed, yet twoRooms expects five names in the members line: Alex Morgan comes
// first there without being part of this list.
room_item_info everyKind()
{
    return room(kEveryKind, QStringLiteral("Every kind"), { 1003, 1004, 1011, 1012 });
}

room_item_info quarterPlan()
{
    return room(kQuarterPlan, QStringLiteral("Quarter plan"), { 1003, 1005 });
}

// The file as UTF-8 text, every line ended by CR LF.
QStringList crlfLines(const QByteArray& bytes)
{
    // With a state passed in, the decoder counts the invalid bytes, so broken UTF-8 can be told
    // from a replacement character that was really written.
    QTextCodec::ConverterState state;
    const QString text
        = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // A failed check gives a list of one marker, and good text gives at least one line, so at(0)
    // is valid on any result. A caller that reads further has to check the size first, as twoRooms
    // does.
    if (state.invalidChars != 0 || !text.endsWith(QLatin1String("\r\n")))
        return { QStringLiteral("<not UTF-8 CR LF text>") };
    // Splitting "a\r\nb\r\n" gives "a", "b" and an empty piece after the last line end; that piece
    // is no line and is dropped.
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines) {
        // After the split no CR or LF may remain. One that does was written alone, for instance by
        // a message text whose own line ends were not converted.
        if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            return { QStringLiteral("<a lone line end>") };
    }
    return lines;
}

} // namespace

// Chat rooms saved as text files against the demo service.
class TestBackupRoom : public QObject
{
    Q_OBJECT
private slots:
    // Made once for the whole run and owned by the test object, so it is there before the first
    // fixture starts.
    void initTestCase() { new AppConfig(this); }
    // QtTest calls init and cleanup around each data row as well as around each plain test, so the
    // fixture is started anew for every row.
    void init() { fixture_.start(); }
    void cleanup() { fixture_.stop(); }

    // A text message's line is the message list's copy text, however its
    // text is made.
    void textLineIsTheCopyText_data()
    {
        // The rows are chosen for what can go wrong between a message's text and a line of a file:
        // mixed line ends, characters that break lines without being CR or LF, tokens that are not
        // well formed, and markup that must be treated alike on both sides.
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("cut");
        QTest::newRow("plain") << "Hello there" << false;
        QTest::newRow("cut") << "The head of a long one" << true;
        QTest::newRow("line ends") << "a\r\nb\rc\nd\n\n" << false;
        QTest::newRow("no-break space") << QStringLiteral("a\u00a0b") << false;
        QTest::newRow("separators") << QStringLiteral("a\u2029b\u2028c") << false;
        // One token with digits, one with letters and one that is never closed.
        QTest::newRow("feed tokens") << "see #{123} and #{abc} and #{12" << false;
        QTest::newRow("token over a line end") << "#{1\n2}" << false;
        QTest::newRow("mention markup") << "@{1003,Jonas Weber} hi" << false;
        QTest::newRow("markup characters") << "<b>x</b> & y" << false;
        // The emoji lies outside the basic plane, so it takes two QChars in the string.
        QTest::newRow("emoji") << QStringLiteral("ok \U0001F600") << false;
        QTest::newRow("empty") << "" << false;
    }

    void textLineIsTheCopyText()
    {
        QFETCH(QString, content);
        QFETCH(bool, cut);
        msg_info m;
        m.type = 1;
        m.team = kTeam;
        m.user = 1003;
        m.created = 1700000000;
        m.content = content;
        m.isTruncated = cut;
        // Both sides are computed, so this proves only that the file and the chat's copy text
        // agree. The wording itself is pinned by lineTimesUnderTheEnglishCatalogue.
        QCOMPARE(BackupRoomDlg::MessageLine(m), MsgListModel::TextMessageLine(m));
    }

    // A file's line names the file and its size; a sticker (a picture of an
    // album beside the program) is written as the chat shows it.
    void fileAndStickerLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("sizeDelta");
        QTest::addColumn<bool>("sticker");
        // The sticker row needs both the name and the size to match the picture. The other two
        // rows break one condition each: the first by a single byte, the second by the name.
        QTest::newRow("sticker") << "02.png" << 0 << true;
        QTest::newRow("a file of another size") << "02.png" << 1 << false;
        QTest::newRow("a file") << "report.pdf" << 0 << false;
    }

    void fileAndStickerLines()
    {
        QFETCH(QString, name);
        QFETCH(int, sizeDelta);
        QFETCH(bool, sticker);
        const QString folder = platform::ProgramDataPath(QStringLiteral("image/custom"));
        // Noted before mkpath below can create the folder. Asked afterwards, the answer would
        // always be that it exists, and the folder would be left behind.
        const bool made = !QFileInfo::exists(folder);
        // QVERIFY and QCOMPARE return from the function when they fail, so cleaning up is left to
        // guards. They run in reverse order: the picture and its album go first, then the whole
        // folder if this test made it.
        const auto removeMade = qScopeGuard([folder, made] {
            if (made)
                QDir(folder).removeRecursively();
        });
        const QString album = folder + QStringLiteral("/Backup test album");
        QVERIFY(QDir().mkpath(album));
        QFile picture(album + QStringLiteral("/02.png"));
        // A picture that is already there is neither overwritten nor removed. The test then works
        // with its real size, which is read from disk further down.
        const bool planted = !picture.exists();
        const auto removePlanted = qScopeGuard([&picture, planted] {
            if (planted) {
                picture.remove();
                // rmdir removes only an empty folder, so an album that holds other files stays.
                QDir().rmdir(QFileInfo(picture).path());
            }
        });
        if (planted) {
            QVERIFY(picture.open(QIODevice::WriteOnly));
            QCOMPARE(picture.write(QByteArray(3789, 'x')), qint64(3789));
            // Closing writes out the buffered bytes; the size is read through the path below and
            // could otherwise come out too small.
            picture.close();
        }
        msg_info m;
        m.type = 2;
        m.team = kTeam;
        m.user = 1003;
        m.created = 1700000000;
        m.file.name = name;
        m.file.type = 2;
        // With the planted picture a delta of 0 gives 3789, the sticker's size, and a delta of 1
        // gives 3790, which makes the same name an ordinary file.
        m.file.size = QFileInfo(picture.fileName()).size() + sizeDelta;
        const QString line = BackupRoomDlg::MessageLine(m);
        if (sticker) {
            QVERIFY2(line.endsWith(QLatin1String("] ") + QCoreApplication::translate("QObject", "Sticker")),
                     qPrintable(line));
            // The line has to show the sticker's word in place of the file name, not beside it.
            QVERIFY(!line.contains(name));
        } else {
            QCOMPARE(line, MsgListModel::FileMessageLine(m));
        }
    }

    // Under the English catalogue, as users run, a line's time reads as the
    // catalogue words it: the half of the day after the minutes.
    void lineTimesUnderTheEnglishCatalogue()
    {
        // Resources that come from a static library are not registered unless this is called, so
        // it is done before the catalogue is loaded.
        Q_INIT_RESOURCE(zentro);
        const QByteArray zone = qgetenv("TZ");
        const auto restoreZone = qScopeGuard([zone] {
            // qgetenv gives a null array for a variable that is not set and an empty one for a
            // variable set to nothing. The two are put back differently, as an empty TZ is not the
            // same as none.
            if (zone.isNull())
                qunsetenv("TZ");
            else
                qputenv("TZ", zone);
            // The C library keeps the zone it has read, so each change of TZ is followed by tzset,
            // here as well as below.
            tzset();
        });
        qputenv("TZ", "UTC0");
        tzset();
        // Declared after the guard and so destroyed before it: the catalogue goes first, then the
        // zone is put back.
        const EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        msg_info m;
        m.type = 1;
        m.team = kTeam;
        m.user = 1003;
        m.created = 1798226340; // 2026-12-25 19:19 UTC
        m.content = QStringLiteral("Merry Christmas");
        const QString line = BackupRoomDlg::MessageLine(m);
        // 19:19 has to come out as 7:19 PM. The sender's name in the first brackets is left open,
        // since this test loads no names.
        QVERIFY2(line.endsWith(QStringLiteral("] [25 Dec 2026, 7:19 PM] Merry Christmas")), qPrintable(line));
        // A page of them, as the room's file gets it.
        QString page;
        QTextStream stream(&page);
        QVector<msg_info> messages { m, m };
        // 41 minutes are 2460 seconds, which takes 19:19 to 20:00. The second line thus crosses
        // the hour and must keep both zeros in 8:00 PM.
        messages[1].created += 60 * 41;
        BackupRoomDlg::WritePage(stream, kTeam, kEveryKind, messages);
        stream.flush();
        QVERIFY2(page.contains(QStringLiteral("] [25 Dec 2026, 7:19 PM] Merry Christmas\r\n")),
                 qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("] [25 Dec 2026, 8:00 PM] Merry Christmas\r\n")),
                 qPrintable(page));
    }

    // Several rooms go into a folder named by the time of the start.
    void twoRooms()
    {
        testkit::TestClock clock;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ everyKind(), quarterPlan() }, folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.Message(), QString());
        // The chosen folder holds a single entry, the stamped folder; neither of the two room
        // files may lie beside it.
        const QStringList stamped = entries(folder.path());
        QCOMPARE(stamped.size(), 1);
        // Four digits and five groups of two, as in 2025-01-02-03-04-05. staleTemporaryFilesGo
        // plants a folder of this form to be searched for leftovers.
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}(-\\d\\d){5}$")).match(stamped.first()).hasMatch(),
                 qPrintable(stamped.first()));
        QCOMPARE(dialog.OutputFolder(), folder.filePath(stamped.first()));
        const QStringList files = entries(dialog.OutputFolder());
        QCOMPARE(files.size(), 2);
        QCOMPARE(dialog.WrittenFiles().size(), 2);
        const QString first = QFileInfo(dialog.WrittenFiles().first()).fileName();
        // The name is made of the team, the room, its number and a time stamp of the same form as
        // the folder's.
        QVERIFY2(QRegularExpression(
                     QStringLiteral(
                         "^\\[Conversations\\] Bluefield Ltd_Every kind_#5004_\\d{4}(-\\d\\d){5}\\.txt$"))
                     .match(first)
                     .hasMatch(),
                 qPrintable(first));

        const QStringList lines = crlfLines(contents(dialog.WrittenFiles().first()));
        // Checked before the calls of at() below, which would stop the program on a list that is
        // too short, such as the marker list of crlfLines.
        QVERIFY2(lines.size() > 26, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines.at(0), QStringLiteral("Room number : #5004"));
        QCOMPARE(lines.at(1),
                 QStringLiteral("Chat members : Alex Morgan, Jonas Weber, Priya Natarajan, Kenji Tanaka, "
                                "Sofia Lindqvist"));
        QCOMPARE(lines.at(2), QString());
        // Each message a line of its kind, oldest first.
        QVERIFY2(
            QRegularExpression(
                QStringLiteral("^\\[[^\\]]+\\] \\[\\d{1,2} [A-Z][a-z]{2} \\d{4}, \\d+:\\d\\d (AM|PM)\\] "))
                .match(lines.at(3))
                .hasMatch(),
            qPrintable(lines.at(3)));
        const QString all = lines.join(QLatin1Char('\n'));
        // A number token such as #{9002} must have been replaced in each line of this room; none
        // may reach the file as it is stored.
        QVERIFY(!all.contains(QLatin1String("#{")));
        QVERIFY2(all.contains(QLatin1String("] Deleted message.")), qPrintable(all));
        QVERIFY(all.contains(QLatin1String(" File ")));
        QCOMPARE(dialog.ProgressBar()->value(), dialog.ProgressBar()->maximum());

        // The written files come in the order of the rooms given to the dialog, so the last one is
        // Quarter plan.
        const QStringList second = crlfLines(contents(dialog.WrittenFiles().last()));
        QCOMPARE(second.at(0), QStringLiteral("Room number : #5007"));
    }

    // A colleague writes in the room while it is saved: the file holds every
    // message the room has at the end, each once and in order, the new one
    // last; and the kinds of the room come out as their lines.
    void colleagueWritesDuringBackup()
    {
        testkit::TestClock clock;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ everyKind() }, folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.Message(), QString());
        QCOMPARE(dialog.WrittenFiles().size(), 1);
        // The count is exact: a page asked for twice or left out fails here even when the file
        // happens to be right.
        QCOMPARE(fixture_.requestsTo(QStringLiteral("/v3/messages/%1/100/2/").arg(kEveryKind)), 3);

        Zentroapi client;
        get_messages_Arg arg;
        arg.room = kEveryKind;
        // Ten times the backup's page of 100, so that one reply can hold the whole room. It is
        // asked for after the backup has ended and therefore includes the colleague's message.
        arg.pageSize = 1000;
        arg.direction = 0;
        arg.team = kTeam;
        const get_messages_Ret now = answer(client, &Zentroapi::get_messages, arg);
        QCOMPARE(now.result, 0);
        QVector<msg_info> all = now.msgs;
        // WritePage is given the messages by rising number, the order the file has to show.
        std::sort(all.begin(), all.end(), [](const msg_info& a, const msg_info& b) { return a.msg < b.msg; });
        QVERIFY(!all.isEmpty());
        QCOMPARE(all.last().content, QStringLiteral("Adding one more while you save this room."));
        QString expected;
        QTextStream stream(&expected);
        // The expected text is written as one page while the dialog fetched several, so a message
        // lost, repeated or moved where two pages meet makes the comparison fail.
        BackupRoomDlg::WritePage(stream, kTeam, kEveryKind, all);
        stream.flush();

        const QByteArray bytes = contents(dialog.WrittenFiles().first());
        // The first empty line ends the header. A file without one gives -1 and fails the check
        // before the slice; the 4 skips the two line ends.
        const int body = bytes.indexOf("\r\n\r\n");
        QVERIFY(body > 0);
        const QString written = QString::fromUtf8(bytes.mid(body + 4));
        QCOMPARE(written, expected);
        QCOMPARE(written.count(QStringLiteral("Adding one more while you save this room.")), 1);

        // The kinds the room shows, in the file's words.
        const QStringList lines = crlfLines(bytes);
        const QString text = lines.join(QLatin1Char('\n'));
        // The search on the list matches whole lines, so each line of a message of several lines
        // has to stand on its own, with nothing in front or behind.
        QVERIFY2(lines.contains(QStringLiteral("1. the demo")), qPrintable(text));
        QVERIFY(lines.contains(QStringLiteral("3. questions")));
        // The text ends in dots after "on the", and the word budget may not turn up anywhere in
        // the file.
        QVERIFY(text.contains(QStringLiteral("we agreed on the dates and on the...")));
        QVERIFY(!text.contains(QStringLiteral("budget")));
        // With the multiline option ^ and $ match at each line of the joined text. The patterns
        // thus also prove that these notices are lines of their own, without the name and time in
        // brackets.
        QVERIFY(QRegularExpression(QStringLiteral("^\\S.* invited .+ and 100 more\\.$"),
                                   QRegularExpression::MultilineOption)
                    .match(text)
                    .hasMatch());
        QVERIFY2(QRegularExpression(QStringLiteral("^Jonas Weber removed Kenji Tanaka\\.$"),
                                    QRegularExpression::MultilineOption)
                     .match(text)
                     .hasMatch(),
                 qPrintable(text));
        QCOMPARE(text.count(QStringLiteral("] Deleted message.")), 3);
    }

    // One room lands in the chosen folder itself.
    void oneRoom()
    {
        testkit::TestClock clock;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ quarterPlan() }, folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.Message(), QString());
        QCOMPARE(dialog.OutputFolder(), folder.path());
        QCOMPARE(entries(folder.path()).size(), 1);
        QVERIFY(entries(folder.path()).first().endsWith(QLatin1String(".txt")));
    }

    // A room without messages is passed over and said so; no empty file.
    void emptyRoomIsPassed()
    {
        testkit::TestClock clock;
        // Only the count of this one room is replaced by 0; Quarter plan keeps the demo's reply
        // and is saved as usual.
        fixture_.service->route("GET", QStringLiteral("/v3/messages/count/%1/0").arg(kEmptyRoom),
                                TestReply::json(QJsonObject { { "cnt", 0 } }));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ room(kEmptyRoom, QStringLiteral("Nothing said"), { 1003 }), quarterPlan() },
                             folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.EmptyRooms(), QStringList { "Nothing said" });
        // The run ends well and still leaves a message, so an empty Message() cannot be taken as
        // the sign of success when a room was passed over.
        QCOMPARE(dialog.Message(), QStringLiteral("No conversation history. (Nothing said)"));
        QCOMPARE(dialog.WrittenFiles().size(), 1);
        // Two rooms were asked for, so the file lies in the stamped folder although just one was
        // written.
        QCOMPARE(entries(dialog.OutputFolder()).size(), 1);
        QVERIFY(entries(dialog.OutputFolder()).first().contains(QLatin1String("Quarter plan")));
    }

    // A backup ended early leaves no file of the room it was writing.
    void endedEarly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("error reply") << "error"
                                     << BackupRoomDlg::tr(
                                            "An error occurred while communicating with the server.");
        QTest::newRow("write fails halfway")
            << "full disk" << BackupRoomDlg::tr("Could not create file. Please check the download path.");
    }

    void endedEarly()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        testkit::TestClock clock;
        // The route covers Quarter plan alone, which comes second. Every kind is therefore
        // complete when the error arrives, and its file has to stay.
        if (how == QLatin1String("error"))
            fixture_.service->route("GET", QStringLiteral("/v3/messages/%1/100/2/{msg}").arg(kQuarterPlan),
                                    TestReply::json(QJsonObject { { "errorCode", 1000 } }, 500));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ everyKind(), quarterPlan() }, folder.path());
        std::unique_ptr<testkit::FileSizeLimit> limit;
        // A limit of 1024 bytes is reached within the first room already, so here no file may be
        // left at all.
        if (how == QLatin1String("full disk"))
            limit = std::make_unique<testkit::FileSizeLimit>(1024);
        QVERIFY(runToEnd(&dialog));
        // Lifted as soon as the run is over, so that the limit covers nothing beyond it.
        limit.reset();
        // Only the start is compared, which leaves the dialog free to add details after the
        // sentence.
        QVERIFY2(dialog.Message().startsWith(message), qPrintable(dialog.Message()));
        // The first room was whole before the failure, or not.
        const QStringList files = entries(dialog.OutputFolder());
        // What lies on disk and what the dialog reports as written have to agree, whichever way
        // the run ended.
        QCOMPARE(files.size(), dialog.WrittenFiles().size());
        // A name with a leading dot would be a temporary file that was neither renamed nor
        // removed.
        for (const QString& name : files)
            QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        if (how == QLatin1String("error"))
            QCOMPARE(files.size(), 1);
        else
            QCOMPARE(files.size(), 0);
    }

    // Closes the dialog between two pages and expects it to take its unfinished file along. The
    // manual clock holds the second page back, so the moment of closing does not depend on speed.
    void closedMidRoom()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // On the heap because WA_DeleteOnClose makes the dialog delete itself; a dialog on the
        // stack would be destroyed twice.
        auto* dialog = new BackupRoomDlg(
            { room(kLongHistory, QStringLiteral("Long history"), { 1003, 1004 }) }, folder.path());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // The QPointer turns null when the dialog is destroyed. That happens later, from the event
        // loop, which is why it is awaited and not checked at once.
        QPointer<BackupRoomDlg> alive(dialog);
        dialog->show();
        // The first page is written; the next waits on the clock.
        QTRY_VERIFY_WITH_TIMEOUT(clock.pending() == 1, 10000);
        // One page has been written, and the value agrees with the page size of 100 in the request
        // path.
        QCOMPARE(dialog->ProgressBar()->value(), 100);
        QCOMPARE(entries(folder.path()).size(), 1); // the room's file, not yet named
        dialog->close();
        QTRY_VERIFY(!alive);
        // Lets the clock go on after the dialog is gone; a late step must not bring the file back.
        clock.runNext();
        QVERIFY(entries(folder.path()).isEmpty());
    }

    // A backup killed midway left its hidden temporary file, readable by
    // anybody. The next backup into the folder removes such files that no
    // backup holds (also in the folder of a backup of several rooms), keeps
    // what only looks alike and what a running backup writes, and writes its
    // own for this user only.
    void staleTemporaryFilesGo()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        QTemporaryDir folder;
        QTemporaryDir outside;
        QVERIFY(folder.isValid() && outside.isValid());
        auto* running = new BackupRoomDlg(
            { room(kLongHistory, QStringLiteral("Long history"), { 1003, 1004 }) }, folder.path());
        running->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<BackupRoomDlg> alive(running);
        running->show();
        QTRY_VERIFY_WITH_TIMEOUT(clock.pending() == 1, 10000);
        const QStringList writing = entries(folder.path());
        QCOMPARE(writing.size(), 1);
        const QString runningFile = folder.filePath(writing.first());
        // QFileInfo reports the current user's rights in the User bits besides the Owner bits.
        // With those masked out, any right of the group or of others makes the comparison fail.
        QCOMPARE(QFileInfo(runningFile).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);

        // Plants a file that others may read, as a killed backup would have left it, and makes its
        // folder when needed. False means it could not be created or given these rights.
        const auto plant = [](const QString& path) {
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly))
                return false;
            file.write(QByteArray(109 * 1024, 'x'));
            return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                       | QFileDevice::ReadGroup | QFileDevice::ReadOther);
        };
        // A leftover is named .zentro-, sixteen small hexadecimal digits and .part, and lies in
        // the chosen folder itself or in a subfolder named like a time stamp.
        const QStringList stale { ".zentro-0123456789abcdef.part",
                                  "2025-01-02-03-04-05/.zentro-00000000000000aa.part" };
        // Each name misses by one thing: capital digits, too few digits, no prefix, a further
        // ending, or a folder that is not named by a time.
        const QStringList alike { ".zentro-0123456789ABCDEF.part", ".zentro-0123.part", "notes.part",
                                  ".zentro-0123456789abcdef.part.txt",
                                  "Photos/.zentro-00000000000000bb.part" };
        for (const QString& name : stale + alike)
            QVERIFY(plant(folder.filePath(name)));
        // The right name alone is not enough: a folder and a symbolic link bearing it have to
        // stay, and so does the file the link points to.
        QVERIFY(QDir(folder.path()).mkdir(".zentro-1111111111111111.part"));
        QVERIFY(plant(outside.filePath("target")));
        QVERIFY(QFile::link(outside.filePath("target"), folder.filePath(".zentro-2222222222222222.part")));

        BackupRoomDlg next({ quarterPlan() }, folder.path());
        next.show();
        // Nothing is awaited here, so the leftovers have to be gone by the time show() returns.
        for (const QString& name : stale)
            QVERIFY2(!QFileInfo::exists(folder.filePath(name)), qPrintable(name));
        for (const QString& name : alike)
            QVERIFY2(QFileInfo::exists(folder.filePath(name)), qPrintable(name));
        QVERIFY(QFileInfo(folder.filePath(".zentro-1111111111111111.part")).isDir());
        QVERIFY(QFileInfo(folder.filePath(".zentro-2222222222222222.part")).isSymLink());
        QVERIFY(QFileInfo::exists(outside.filePath("target")));
        QVERIFY(QFileInfo::exists(runningFile));

        // The running backup goes on writing its file.
        const qint64 before = QFileInfo(runningFile).size();
        clock.runNext();
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(runningFile).size() > before, 10000);
        QVERIFY(!running->IsFinished());
        // The dialog has to be gone before the function returns, because the clock and the folder
        // it works with are locals and end there.
        running->close();
        QTRY_VERIFY(!alive);
    }

private:
    // Started by init, so a test may replace routes on its service at the start of its body,
    // before the dialog sends a request.
    Fixture fixture_;
};

ZENTRO_TEST_MAIN(TestBackupRoom)
#include "tst_backuproom.moc"
