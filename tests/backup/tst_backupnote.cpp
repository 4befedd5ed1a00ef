/*
 * Runs BackupNoteDlg to its end against a demo service and checks the HTML file it leaves in a
 * temporary folder, or that the folder stays empty when saving fails. Each test with a matching
 * _data function runs once per row, with the fixture started before the row and stopped after it.
 * The saved file is read back in two forms: as plain text, where a line is picked by its label,
 * and as raw bytes, where links and markup can be seen.
 */
#include "BackupTestKit.h"
#include "FileSizeLimit.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "backup/BackupNoteDlg.h"

#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace backupkit;

namespace {

constexpr qint64 kHundredNote = 90;
constexpr qint64 kHundredAndOneNote = 91;
constexpr qint64 kReservedNote = 92;
constexpr qint64 kReservedSender = 1002;

// Goes through a real HTML parser, so entities are resolved, tags vanish and each block or line
// break becomes a line feed. lineOf depends on those line feeds.
QString plainText(const QByteArray& html)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText();
}

QString lineOf(const QString& text, const QString& label)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The label has to open the line and be followed by " : ", the three characters skipped
        // below: "Number : #90" gives "#90" for the label "Number".
        if (line.startsWith(label + QStringLiteral(" : ")))
            return line.mid(label.size() + 3);
    }
    // A label that is missing gives a text no test expects, so it fails the comparison instead of
    // passing for an empty value.
    return QStringLiteral("<none>");
}

} // namespace

// A note saved as HTML against the demo service.
class TestBackupNote : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { new AppConfig(this); }
    void init() { fixture_.start(); }
    void cleanup() { fixture_.stop(); }

    // A hundred recipients are named; from the 101st on they are counted.
    // Those the directory does not know add an empty entry.
    void recipients_data()
    {
        QTest::addColumn<qint64>("note");
        QTest::addColumn<int>("separators");
        QTest::addColumn<QString>("end");
        // Both rows hold a hundred entries, hence 99 separators, and the last entry is empty. So
        // the first text ends in ", ", and the second adds " 1 other" straight after that, which
        // gives the two blanks in a row.
        QTest::newRow("100") << kHundredNote << 99 << ", ";
        QTest::newRow("101") << kHundredAndOneNote << 99 << ",  1 other";
    }

    void recipients()
    {
        QFETCH(qint64, note);
        QFETCH(int, separators);
        QFETCH(QString, end);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupNoteDlg dialog(note, folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.Message(), QString());
        // The whole folder is compared, so a leftover working file beside the finished one would
        // fail here too.
        QCOMPARE(entries(folder.path()), QStringList { dialog.FileName() });
        // The name ends in the note number and a stamp of four digits and five pairs, in the form
        // 2024-01-31-09-05-07.
        QVERIFY2(
            QRegularExpression(
                QStringLiteral("^\\[Note\\] Bluefield Ltd_All hands_ [a-z ]+_#%1_\\d{4}(-\\d\\d){5}\\.html$")
                    .arg(note))
                .match(dialog.FileName())
                .hasMatch(),
            qPrintable(dialog.FileName()));
        const QString text = plainText(contents(dialog.FilePath()));
        QCOMPARE(lineOf(text, QStringLiteral("Number")), QStringLiteral("#%1").arg(note));
        QCOMPARE(lineOf(text, QStringLiteral("Sender")), QStringLiteral("Mina Park"));
        const QString recipients = lineOf(text, QStringLiteral("Recipients"));
        QVERIFY2(recipients.startsWith(QStringLiteral("Alex Morgan, Jonas Weber, ")), qPrintable(recipients));
        // Unknown recipients count here as well: an empty entry still has its separator, so
        // dropping such entries would lower the number.
        QCOMPARE(recipients.count(QStringLiteral(", ")), separators);
        QVERIFY2(recipients.endsWith(end), qPrintable(recipients.right(40)));
        QCOMPARE(dialog.ProgressBar()->value(), 1);
    }

    void noteContents_data()
    {
        QTest::addColumn<qint64>("note");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain with a link and a name")
            << kHundredNote << "Agenda at https://zentro.example/agenda and Alex Morgan.";
        QTest::newRow("markup") << kHundredAndOneNote << "Rich note";
    }

    void noteContents()
    {
        QFETCH(qint64, note);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupNoteDlg dialog(note, folder.path());
        QVERIFY(runToEnd(&dialog));
        const QByteArray html = contents(dialog.FilePath());
        // The expected text must follow the heading line directly; an extra blank line between
        // them would fail.
        QVERIFY(plainText(html).contains(QStringLiteral("--------------------Contents--------------------\n")
                                         + shown));
        // These checks need the raw bytes, since the plain text has already lost attributes and
        // tags. They hold for both rows.
        QVERIFY(!html.contains("javascript:"));
        QVERIFY(!html.contains("<img"));
        QVERIFY(!html.contains("tracker.example"));
        // The plain note carries a bare address, and the export has to turn it into a link that
        // stops before the blank and the word "and".
        if (note == kHundredNote)
            QVERIFY(html.contains("<a href=\"https://zentro.example/agenda\">"));
    }

    // A reserved sending shows its time; its state only to its sender.
    void reservedDate_data()
    {
        QTest::addColumn<qint64>("me");
        QTest::addColumn<bool>("state");
        QTest::newRow("recipient") << kDemoUser << false;
        QTest::newRow("sender") << kReservedSender << true;
    }

    void reservedDate()
    {
        QFETCH(qint64, me);
        QFETCH(bool, state);
        // Set before the dialog is built, so the whole run sees the same user.
        fixture_.link.myId = me;
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupNoteDlg dialog(kReservedNote, folder.path());
        QVERIFY(runToEnd(&dialog));
        const QString date = lineOf(plainText(contents(dialog.FilePath())), QStringLiteral("Date"));
        // Both patterns are anchored at each end. For the recipient nothing may follow the
        // seconds, so a state shown to the wrong user fails the match.
        const QString pattern = state
            ? QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\(Canceled\\)$")
            : QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$");
        QVERIFY2(QRegularExpression(pattern).match(date).hasMatch(), qPrintable(date));
        // A title with a slash and a question mark stays one name in the folder.
        QVERIFY2(dialog.FileName().contains(QStringLiteral("Reserved_ status_report_")),
                 qPrintable(dialog.FileName()));
    }

    // Nothing is left behind when the note cannot be read or written.
    void failures_data()
    {
        QTest::addColumn<qint64>("note");
        QTest::addColumn<bool>("fullDisk");
        QTest::addColumn<QString>("message");
        QTest::newRow("error reply") << qint64(987654) << false << "This post has been deleted.";
        QTest::newRow("write fails halfway")
            << kHundredNote << true << "The file could not be created. Please check the download folder.";
    }

    void failures()
    {
        QFETCH(qint64, note);
        QFETCH(bool, fullDisk);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupNoteDlg dialog(note, folder.path());
        // Empty unless the row asks for a full disk. As an owned object the limit is also lifted
        // when a check returns early, so it cannot spill into later tests.
        std::unique_ptr<testkit::FileSizeLimit> limit;
        if (fullDisk)
            limit = std::make_unique<testkit::FileSizeLimit>(2048);
        QVERIFY(runToEnd(&dialog));
        // Lifted before the results are looked at; on a row without a limit this does nothing.
        limit.reset();
        // Only the start is compared, so the dialog may add details after the message.
        QVERIFY2(dialog.Message().startsWith(message), qPrintable(dialog.Message()));
        QVERIFY(entries(folder.path()).isEmpty());
        // The bar reaches 1 only in the successful run of recipients; a failed save must leave it
        // at 0.
        QCOMPARE(dialog.ProgressBar()->value(), 0);
    }

private:
    Fixture fixture_;
};

ZENTRO_TEST_MAIN(TestBackupNote)
#include "tst_backupnote.moc"
