#include "BackupTestKit.h"
#include "FileSizeLimit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "backup/BackupRoomDlg.h"
#include "chat/MsgListModel.h"

#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

using namespace backupkit;

namespace {

constexpr qint64 kEveryKind = 5004;
constexpr qint64 kQuarterPlan = 5007;
constexpr qint64 kLongHistory = 5011;
constexpr qint64 kEmptyRoom = 5777;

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
    QTextCodec::ConverterState state;
    const QString text
        = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars != 0 || !text.endsWith(QLatin1String("\r\n")))
        return { QStringLiteral("<not UTF-8 CR LF text>") };
    QStringList lines = text.split(QStringLiteral("\r\n"));
    lines.removeLast();
    for (const QString& line : lines) {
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
    void initTestCase() { new AppConfig(this); }
    void init() { fixture_.start(); }
    void cleanup() { fixture_.stop(); }

    // A text message's line is the message list's copy text, however its
    // text is made.
    void textLineIsTheCopyText_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("cut");
        QTest::newRow("plain") << "Hello there" << false;
        QTest::newRow("cut") << "The head of a long one" << true;
        QTest::newRow("line ends") << "a\r\nb\rc\nd\n\n" << false;
        QTest::newRow("no-break space") << QStringLiteral("a\u00a0b") << false;
        QTest::newRow("separators") << QStringLiteral("a\u2029b\u2028c") << false;
        QTest::newRow("feed tokens") << "see #{123} and #{abc} and #{12" << false;
        QTest::newRow("token over a line end") << "#{1\n2}" << false;
        QTest::newRow("mention markup") << "@{1003,Jonas Weber} hi" << false;
        QTest::newRow("markup characters") << "<b>x</b> & y" << false;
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
        QCOMPARE(BackupRoomDlg::MessageLine(m), MsgListModel::TextMessageLine(m));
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
        const QStringList stamped = entries(folder.path());
        QCOMPARE(stamped.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}(-\\d\\d){5}$")).match(stamped.first()).hasMatch(),
                 qPrintable(stamped.first()));
        QCOMPARE(dialog.OutputFolder(), folder.filePath(stamped.first()));
        const QStringList files = entries(dialog.OutputFolder());
        QCOMPARE(files.size(), 2);
        QCOMPARE(dialog.WrittenFiles().size(), 2);
        const QString first = QFileInfo(dialog.WrittenFiles().first()).fileName();
        QVERIFY2(QRegularExpression(
                     QStringLiteral(
                         "^\\[Conversation\\] Bluefield Ltd_Every kind_#5004_\\d{4}(-\\d\\d){5}\\.txt$"))
                     .match(first)
                     .hasMatch(),
                 qPrintable(first));

        const QStringList lines = crlfLines(contents(dialog.WrittenFiles().first()));
        QVERIFY2(lines.size() > 26, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(lines.at(0), QStringLiteral("Room Number : #5004"));
        QCOMPARE(lines.at(1),
                 QStringLiteral(
                     "Conversation participant : Alex Morgan, Jonas Weber, Priya Natarajan, Kenji Tanaka, "
                     "Sofia Lindqvist"));
        QCOMPARE(lines.at(2), QString());
        // Each message a line of its kind, oldest first.
        QVERIFY2(QRegularExpression(
                     QStringLiteral("^\\[[^\\]]+\\] \\[\\d{4}-\\d\\d-\\d\\d (AM|PM) \\d+:\\d\\d\\] "))
                     .match(lines.at(3))
                     .hasMatch(),
                 qPrintable(lines.at(3)));
        const QString all = lines.join(QLatin1Char('\n'));
        QVERIFY(!all.contains(QLatin1String("#{")));
        QVERIFY2(all.contains(QLatin1String("This message has been deleted.")), qPrintable(all));
        QVERIFY(all.contains(QLatin1String(" File ")));
        QCOMPARE(dialog.ProgressBar()->value(), dialog.ProgressBar()->maximum());

        const QStringList second = crlfLines(contents(dialog.WrittenFiles().last()));
        QCOMPARE(second.at(0), QStringLiteral("Room Number : #5007"));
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
        fixture_.service->route("GET", QStringLiteral("/v3/messages/count/%1/0").arg(kEmptyRoom),
                                TestReply::json(QJsonObject { { "cnt", 0 } }));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ room(kEmptyRoom, QStringLiteral("Nothing said"), { 1003 }), quarterPlan() },
                             folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.EmptyRooms(), QStringList { "Nothing said" });
        QCOMPARE(dialog.Message(), QStringLiteral("No conversation history. (Nothing said)"));
        QCOMPARE(dialog.WrittenFiles().size(), 1);
        QCOMPARE(entries(dialog.OutputFolder()).size(), 1);
        QVERIFY(entries(dialog.OutputFolder()).first().contains(QLatin1String("Quarter plan")));
    }

    // A backup ended early leaves no file of the room it was writing.
    void endedEarly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("error reply") << "error"
                                     << "An error occurred while communicating with the server.";
        QTest::newRow("write fails halfway") << "full disk"
                                             << "Could not create file. Please check the download path.";
    }

    void endedEarly()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        testkit::TestClock clock;
        if (how == QLatin1String("error"))
            fixture_.service->route("GET", QStringLiteral("/v3/messages/%1/100/2/{msg}").arg(kQuarterPlan),
                                    TestReply::json(QJsonObject { { "errorCode", 1000 } }, 500));
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupRoomDlg dialog({ everyKind(), quarterPlan() }, folder.path());
        std::unique_ptr<testkit::FileSizeLimit> limit;
        if (how == QLatin1String("full disk"))
            limit = std::make_unique<testkit::FileSizeLimit>(1024);
        QVERIFY(runToEnd(&dialog));
        limit.reset();
        QVERIFY2(dialog.Message().startsWith(message), qPrintable(dialog.Message()));
        // The first room was whole before the failure, or not.
        const QStringList files = entries(dialog.OutputFolder());
        QCOMPARE(files.size(), dialog.WrittenFiles().size());
        for (const QString& name : files)
            QVERIFY2(!name.startsWith(QLatin1Char('.')), qPrintable(name));
        if (how == QLatin1String("error"))
            QCOMPARE(files.size(), 1);
        else
            QCOMPARE(files.size(), 0);
    }

    void closedMidRoom()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto* dialog = new BackupRoomDlg(
            { room(kLongHistory, QStringLiteral("Long history"), { 1003, 1004 }) }, folder.path());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<BackupRoomDlg> alive(dialog);
        dialog->show();
        // The first page is written; the next waits on the clock.
        QTRY_VERIFY_WITH_TIMEOUT(clock.pending() == 1, 10000);
        QCOMPARE(dialog->ProgressBar()->value(), 100);
        QCOMPARE(entries(folder.path()).size(), 1); // the room's file, not yet named
        dialog->close();
        QTRY_VERIFY(!alive);
        clock.runNext();
        QVERIFY(entries(folder.path()).isEmpty());
    }

private:
    Fixture fixture_;
};

ZENTRO_TEST_MAIN(TestBackupRoom)
#include "tst_backuproom.moc"
