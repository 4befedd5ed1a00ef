/*
 * Drives ChattingBackupDlg through its buttons against a demo service and compares the text files
 * it saves with the requests the service received. Before each test HOME is moved to a fresh
 * folder and the clock is set, so the Downloads folder and today's date are known. A successful
 * run goes from the backup button through one or more page requests to a FileDownloadDlg, a failed
 * one to a MsgBox; the answer to either is arranged before the button is pressed. The tests reckon
 * their dates from today_, which the window also reads.
 */
#include "BackupTestKit.h"
#include "ModalAnswer.h"
#include "TestMain.h"
#include "api/records/chat_records.h"
#include "app/AppConfig.h"
#include "backup/ChattingBackupDlg.h"
#include "files/FileDownloadDlg.h"
#include "widgets/DatePickWidget.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrlQuery>
#include <QtTest>

using namespace backupkit;

namespace {

// The first room is answered with the demo service's own messages. The second gets its route from
// each test that uses it.
constexpr qint64 kEveryKind = 5004;
constexpr qint64 kPaged = 7701;

room_info room(qint64 id, const QString& name)
{
    room_info r;
    r.team = kTeam;
    r.room = id;
    r.name = name;
    r.roomtype = 2;
    r.users = { 1003, 1004 };
    return r;
}

// Asks for the home folder at each call, so it follows the HOME that init has set for the running
// test.
QString downloads()
{
    return QDir::homePath() + QStringLiteral("/Downloads");
}

// Start of the day in local time, in seconds, the form in which the requests carry startDate and
// endDate.
qint64 midnight(const QDate& date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

QJsonObject page(qint64 first, int count)
{
    QJsonArray msgs;
    for (int i = 0; i < count; ++i)
        msgs.append(QJsonObject { { "msg", first + i },
                                  { "username", "Jonas Weber" },
                                  { "content", QStringLiteral("line %1").arg(first + i) },
                                  { "created", 1700000000 + first + i } });
    return QJsonObject { { "msgs", msgs } };
}

} // namespace

// A room's texts of a period, collected page by page from the room backup
// call and written through the download window's text mode.
class TestBackupPeriod : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources by hand, which is needed when they are linked from a
        // static library. pickerLimits looks for a picture from them. The macro may not stand
        // inside a namespace, and this class is outside the unnamed one.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
    }
    // A home of each test's own: the Downloads folder starts missing.
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        QVERIFY(home_->isValid());
        // Set before the fixture starts, so everything from there on sees the new home.
        qputenv("HOME", QFile::encodeName(home_->path()));
        fixture_.start();
        // One moment for the service and the window: the period's checks
        // on both sides see the same today, also when midnight passes.
        const qint64 now = fixture_.demo->clock().nowMs();
        fixture_.demo->clock().setMs(now);
        today_ = QDateTime::fromMSecsSinceEpoch(now).date();
        // The function reads today_ at each call, so it has to be taken out again before this
        // object goes; cleanup does so after every test.
        ChattingBackupDlg::SetTodaySource([this] { return today_; });
    }
    void cleanup()
    {
        ChattingBackupDlg::SetTodaySource({});
        fixture_.stop();
        home_.reset();
    }

    // The picker offers six months up to today; the picked day is the start.
    void pickerLimits()
    {
        ChattingBackupDlg dialog;
        dialog.SetRoom(room(kEveryKind, QStringLiteral("Every kind")));
        dialog.show();
        QCOMPARE(dialog.StartDate(), today_);
        QCOMPARE(dialog.EndDate(), today_);
        // The busy picture comes with the program, wherever it runs from.
        const auto* loading = dialog.findChild<QLabel*>(QStringLiteral("loadingLabel_"));
        QVERIFY(loading && !loading->pixmap(Qt::ReturnByValue).isNull());
        QTest::mouseClick(dialog.StartDateButton(), Qt::LeftButton);
        QVERIFY(dialog.DatePicker());
        auto* calendar = dialog.DatePicker()->findChild<QCalendarWidget*>();
        QVERIFY(calendar);
        QCOMPARE(calendar->maximumDate(), today_);
        // Both ends are compared exactly: a limit one day off on either side fails.
        QCOMPARE(calendar->minimumDate(), today_.addMonths(-6));
        const QDate picked = today_.addDays(-10);
        // Sends the picker's own signal instead of clicking a calendar cell, whose place depends
        // on the month shown. The new start is expected at once, while the picker may take a turn
        // of the event loop to go.
        emit dialog.DatePicker()->sig_singleSelected(picked);
        QCOMPARE(dialog.StartDate(), picked);
        QTRY_VERIFY(!dialog.DatePicker());
    }

    // Each message a line of name, time and text exactly as sent; a line
    // feed in a text ends a file line, a carriage return stays.
    void periodLines()
    {
        ChattingBackupDlg dialog;
        // The slash checks the file name: "Every/kind" has to come out as "Every_kind", or the
        // name would point into a subfolder.
        dialog.SetRoom(room(kEveryKind, QStringLiteral("Every/kind")));
        dialog.show();
        pickStart(dialog, today_.addDays(-10));
        const QStringList saved = runBackup(dialog);
        QCOMPARE(saved.size(), 1);
        const QString name = QFileInfo(saved.first()).fileName();
        QVERIFY2(QRegularExpression(QStringLiteral("^Every_kind_\\d{4}(-\\d\\d){5}\\.txt$"))
                     .match(name)
                     .hasMatch(),
                 qPrintable(name));
        QCOMPARE(QFileInfo(saved.first()).path(), downloads());
        const QByteArray bytes = contents(saved.first());
        QVERIFY2(bytes.startsWith("[Jonas Weber] ["), bytes.left(80).constData());
        QVERIFY(bytes.contains(QStringLiteral("] [Welcome to the room that shows every kind of message "
                                              "\U0001F44B\U0001F600\U0001F389]\r\n")
                                   .toUtf8()));
        // Shows both rules in one message: a line feed is written as "\r\n", so a sent "\r\n"
        // becomes "\r\r\n" after "the demo", while the lone "\r" after "the numbers" stays single.
        QVERIFY(bytes.contains("[Agenda for Monday:\r\n1. the demo\r\r\n2. the numbers\r3. "
                               "questions\r\n\r\nSee you then.]\r\n"));
        // The reference stays in its sent form and is not replaced by a name. There is no closing
        // bracket because the message goes on.
        QVERIFY(bytes.contains("[Please read #{9002} before Friday."));
        // Without the multiline option "^" matches only at the start of the file, so this checks
        // the first line: name, stamp and text, each in brackets.
        QVERIFY(QRegularExpression(QStringLiteral("^\\[[^\\]]*\\] \\[\\d{4}(-\\d\\d){5}\\] \\["))
                    .match(QString::fromUtf8(bytes))
                    .hasMatch());
        QCOMPARE(dialog.ProgressBar()->value(), dialog.ProgressBar()->maximum());
        QVERIFY(dialog.ProgressBar()->maximum() > 30);

        const QList<TestRequest> sent = requests(kEveryKind);
        // One request is enough, since a page with fewer than the hundred messages asked for ends
        // the collection.
        QCOMPARE(sent.size(), 1);
        QVERIFY(!sent.first().query.hasQueryItem(QStringLiteral("start")));
        QCOMPARE(sent.first().query.queryItemValue(QStringLiteral("count")), QStringLiteral("100"));
        QCOMPARE(sent.first().query.queryItemValue(QStringLiteral("startDate")).toLongLong(),
                 midnight(today_.addDays(-10)));
        // The end is sent as the midnight that opens today, not the one that closes it.
        QCOMPARE(sent.first().query.queryItemValue(QStringLiteral("endDate")).toLongLong(), midnight(today_));
    }

    // A full page asks for the next from its last message; a short or
    // empty one ends the collection.
    void pages()
    {
        fixture_.service->route(
            "GET", QStringLiteral("/v3/room/%1/backup").arg(kPaged), [](const TestRequest& request) {
                // The first request has no start, which reads as 0 and gives messages 1 to 100.
                // Start 100 gives 101 to 200, and start 200 gives the empty page, so three
                // requests are made.
                const qint64 start = request.query.queryItemValue(QStringLiteral("start")).toLongLong();
                return TestReply::json(start < 200 ? page(start + 1, 100) : page(0, 0));
            });
        ChattingBackupDlg dialog;
        dialog.SetRoom(room(kPaged, QStringLiteral("Paged")));
        dialog.show();
        const QStringList saved = runBackup(dialog);
        QCOMPARE(saved.size(), 1);
        const QList<TestRequest> sent = requests(kPaged);
        QCOMPARE(sent.size(), 3);
        QVERIFY(!sent.at(0).query.hasQueryItem(QStringLiteral("start")));
        QCOMPARE(sent.at(1).query.queryItemValue(QStringLiteral("start")), QStringLiteral("100"));
        QCOMPARE(sent.at(2).query.queryItemValue(QStringLiteral("start")), QStringLiteral("200"));
        // Splitting at the line feed leaves the "\r" on each line, which is why the expected lines
        // end in it.
        const QList<QByteArray> lines = contents(saved.first()).split('\n');
        QCOMPARE(lines.size(), 201); // 200 lines and the empty end
        QCOMPARE(lines.first(),
                 QByteArray("[Jonas Weber] [") + ChattingBackupDlg::StampText(1700000001).toUtf8()
                     + "] [line 1]\r");
        QCOMPARE(lines.at(199),
                 QByteArray("[Jonas Weber] [") + ChattingBackupDlg::StampText(1700000200).toUtf8()
                     + "] [line 200]\r");
        // The total follows the 200 messages collected; the empty third page adds nothing.
        QCOMPARE(dialog.ProgressBar()->maximum(), 200);
        QCOMPARE(dialog.ProgressBar()->value(), 200);
    }

    // Every failure says why, writes nothing and leaves the window ready.
    void failures_data()
    {
        // The word in this column picks the preparation that failures makes before it presses the
        // button.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("message");
        QTest::newRow("over six months back")
            << "old"
            << ChattingBackupDlg::tr("You can only back up conversations that are no older than "
                                     "6 months.\nPlease check and try again.");
        QTest::newRow("a period refused")
            << "ahead"
            << ChattingBackupDlg::tr("It is not a time period for backup.\nPlease check and try again.");
        QTest::newRow("server error")
            << "error" << ChattingBackupDlg::tr("Backup failed.\nPlease check and try again.");
        QTest::newRow("nothing in the period")
            << "empty" << ChattingBackupDlg::tr("There is no data to back up.\nPlease check and try again.");
        QTest::newRow("request not sent")
            << "unsent" << ChattingBackupDlg::tr("Backup failed.\nPlease check and try again.");
    }

    void failures()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        qint64 id = kEveryKind;
        // Only these two rows need a reply made for them. The others stay with the room the demo
        // service knows, so their failure comes from the period or the missing token alone.
        if (how == QLatin1String("error") || how == QLatin1String("empty")) {
            id = kPaged;
            fixture_.service->route("GET", QStringLiteral("/v3/room/%1/backup").arg(kPaged),
                                    how == QLatin1String("error")
                                        ? TestReply::json(QJsonObject { { "errorCode", 1000 } }, 500)
                                        : TestReply::json(page(0, 0)));
        }
        ChattingBackupDlg dialog;
        dialog.SetRoom(room(id, QStringLiteral("Room")));
        dialog.show();
        // Seven months is past the six the picker offers. The signal sent by pickStart gets round
        // the calendar's limit, so the window's own check is reached.
        if (how == QLatin1String("old"))
            pickStart(dialog, today_.addMonths(-7));
        if (how == QLatin1String("ahead"))
            pickStart(dialog, today_.addDays(2));
        // With an empty access token the request is not to go out at all; the user reads the same
        // words as after a server error.
        if (how == QLatin1String("unsent"))
            Zentroapi::SetTokens(QStringLiteral("Bearer"), QString(), QString(), 0);
        QString shown;
        // Arranged before the press, because a modal box can hold the click until it is answered.
        // The text is taken before the box is accepted.
        testkit::answerModal<MsgBox>([&shown](MsgBox* box) {
            shown = box->Text();
            box->accept();
        });
        QTest::mouseClick(dialog.BackupButton(), Qt::LeftButton);
        QTRY_VERIFY(!shown.isEmpty());
        QCOMPARE(shown, message);
        // Waited for, since the window may become ready only after the box has closed. The checks
        // below then cover each control that is locked or shown during a run.
        QTRY_VERIFY(!dialog.IsBusy());
        QVERIFY(dialog.BackupButton()->isEnabled());
        QVERIFY(dialog.StartDateButton()->isEnabled());
        QVERIFY(dialog.LoadingText()->isHidden());
        QVERIFY(entries(downloads()).isEmpty());
    }

    // A second press while busy sends nothing more.
    void busyIgnoresAPress()
    {
        // A reply that never comes keeps the window busy for the rest of the test.
        fixture_.service->route("GET", QStringLiteral("/v3/room/%1/backup").arg(kPaged), TestReply::never());
        ChattingBackupDlg dialog;
        dialog.SetRoom(room(kPaged, QStringLiteral("Paged")));
        dialog.show();
        QTest::mouseClick(dialog.BackupButton(), Qt::LeftButton);
        QVERIFY(dialog.IsBusy());
        QVERIFY(!dialog.BackupButton()->isEnabled());
        QVERIFY(dialog.LoadingText()->isVisible());
        // Called directly because a disabled button ignores clicks; this way the handler's own
        // check is tested and not only the button's state.
        dialog.OnClickedBackupButton();
        QTRY_COMPARE(requests(kPaged).size(), 1);
        // The probe answered after the press shows nothing more went out.
        Zentroapi client;
        // Asks for the other room, so the probe itself does not add to the count compared below.
        get_room_backup_Arg probe;
        probe.room = kEveryKind;
        bool answered = false;
        QVERIFY(client.get_room_backup(
            probe, &answered, [](void* done, get_room_backup_Ret*) { *static_cast<bool*>(done) = true; }));
        QTRY_VERIFY(answered);
        QCOMPARE(requests(kPaged).size(), 1);
    }

private:
    // A failed check in here returns from this helper only. The test is marked as failed, but its
    // caller goes on.
    void pickStart(ChattingBackupDlg& dialog, const QDate& date)
    {
        QTest::mouseClick(dialog.StartDateButton(), Qt::LeftButton);
        QVERIFY(dialog.DatePicker());
        emit dialog.DatePicker()->sig_singleSelected(date);
        QCOMPARE(dialog.StartDate(), date);
    }

    // Runs the backup to the download window and closes it once the file is
    // written; the paths it wrote.
    QStringList runBackup(ChattingBackupDlg& dialog)
    {
        QStringList saved;
        bool completed = false;
        // The answer has to wait before the button is pressed. It holds references to the two
        // locals above, so runBackup may not return while the download window is still to come.
        testkit::answerModal<FileDownloadDlg>([&](FileDownloadDlg* writer) {
            QTRY_VERIFY(writer->IsCompleted());
            completed = true;
            saved = writer->SavedPaths();
            writer->OnCancelButtonClicked();
        });
        QTest::mouseClick(dialog.BackupButton(), Qt::LeftButton);
        // On failure the macro returns without a value, which a function returning a list cannot
        // do; the small lambda gives it a void function to leave. Twenty seconds leave room for
        // all pages and the writing.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(completed, 20000); }();
        // The backup window closes by itself once the download window is done.
        [&] { QTRY_VERIFY(!dialog.isVisible()); }();
        return saved;
    }

    // Compares the whole path, with the query kept apart from it, so requests for every page of
    // the room are found. The order of the service's list is kept, and pages relies on it.
    QList<TestRequest> requests(qint64 id) const
    {
        QList<TestRequest> out;
        for (const TestRequest& r : fixture_.service->requests()) {
            if (r.path == QStringLiteral("/v3/room/%1/backup").arg(id))
                out << r;
        }
        return out;
    }

    Fixture fixture_;
    std::unique_ptr<QTemporaryDir> home_;
    // Set anew by init for each test, to the date of the moment the service's clock is set to.
    QDate today_;
};

ZENTRO_TEST_MAIN(TestBackupPeriod)
#include "tst_backupperiod.moc"
