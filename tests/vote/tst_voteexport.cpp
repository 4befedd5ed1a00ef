// The vote result file: fields quoted and formula starts defused, UTF-8
// with its mark, read back equal by a CSV reader; the file's name; and the
// window's export against the demo service (participants fetched first, an
// existing file kept, a folder that cannot be written leaves nothing).

#include "TestMain.h"
#include "VoteTestKit.h"
#include "vote/VoteResultExport.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

using namespace votekit;

namespace {

// Accepts the next folder dialog with the folder, once it runs; with
// vanish, the folder is gone the moment the dialog has closed.
void acceptFolderDialog(const QString& folder, bool vanish = false)
{
    // Has to be called before the click that opens the dialog: the dialog runs modally inside that
    // click, and only a timer gets a turn meanwhile. It looks every 10 ms until a file dialog is
    // the active modal widget.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, folder, vanish] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(folder);
        // accept() is protected in QFileDialog but public in QDialog. Called through the base
        // class, it still runs the file dialog's own version, as it is virtual.
        static_cast<QDialog*>(dialog)->accept();
        // This runs before the dialog's caller gets control back, so the export receives a folder
        // that was chosen properly and no longer exists.
        if (vanish)
            QDir(folder).removeRecursively();
        // Deleted later because this code runs inside the timer's own signal. Each call therefore
        // accepts one dialog.
        timer->deleteLater();
    });
    timer->start(10);
}

// A failure comes back as a single row of one cell naming the reason, so the caller's check of the
// row count fails instead of passing on missing data.
QVector<QStringList> readBack(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return { { "unreadable" } };
    QVector<QStringList> rows;
    if (!VoteResultExport::ParseCsv(file.readAll(), &rows))
        return { { "not a CSV file" } };
    return rows;
}

} // namespace

// Checks the export in two layers: the text functions of VoteResultExport alone, then a VoteWidget
// that writes real files into temporary folders. init() and cleanup() surround the tests of both
// layers, so the service also runs for those that open no window.
class TestVoteExport : public QObject
{
    Q_OBJECT
    DemoVotes demo_;
    QPointer<VoteWidget> window_;

private slots:
    void initTestCase() { initVoteApp(this); }

    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "Alex Morgan"
                               << "Alex Morgan";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "Room 3, east"
                               << "\"Room 3, east\"";
        // Quotes inside are doubled and the whole field is enclosed, so a reader can tell them
        // from the closing quote.
        QTest::newRow("quote") << "Room \"4\""
                               << "\"Room \"\"4\"\"\"";
        QTest::newRow("line break") << "one\ntwo"
                                    << "\"one\ntwo\"";
        QTest::newRow("carriage return inside") << "one\rtwo"
                                                << "\"one\rtwo\"";
        QTest::newRow("formula =") << "=SUM(A1)"
                                   << "'=SUM(A1)";
        QTest::newRow("formula +") << "+1"
                                   << "'+1";
        QTest::newRow("formula -") << "-1"
                                   << "'-1";
        QTest::newRow("formula @") << "@cmd"
                                   << "'@cmd";
        // A leading tab gets the apostrophe but no quotes, while a leading carriage return, in the
        // next row, needs both.
        QTest::newRow("tab first") << "\tx"
                                   << "'\tx";
        QTest::newRow("carriage return first") << "\rx"
                                               << "\"'\rx\"";
        // The apostrophe goes in before the quoting: =1,2 becomes '=1,2 and then, for its comma,
        // "'=1,2". The other way round it would end up outside the quotes.
        QTest::newRow("formula with a comma") << "=1,2"
                                              << "\"'=1,2\"";
        QTest::newRow("minus inside is no formula") << "a-b"
                                                    << "a-b";
        QTest::newRow("non-ASCII") << QString::fromUtf8("박민아 Ünïcode")
                                   << QString::fromUtf8("박민아 Ünïcode");
    }

    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(VoteResultExport::CsvField(text), field);
    }

    void fileReadsBackEqual()
    {
        const QStringList header { "name", "job", "position", "department", "vote" };
        const QVector<QStringList> rows {
            { "Morgan, Alex", "Lead \"QA\"", "line\nbreak", QString::fromUtf8("개발팀"), "Room 3, east" },
            { "=HYPERLINK(\"x\")", "+1", "-", "@a", "" },
            { QString::fromUtf8("Ωmega"), "\r\n", "", "a\"b", QString::fromUtf8("2030.05.06 🍕") },
        };
        const QByteArray file = VoteResultExport::CsvFile(header, rows);
        QVERIFY(file.startsWith("\xEF\xBB\xBF"));
        QVector<QStringList> back;
        QVERIFY(VoteResultExport::ParseCsv(file, &back));
        // The header and three rows. The line breaks inside quoted cells must not start new rows.
        QCOMPARE(back.size(), 4);
        // The first header cell matches exactly, so the reader has taken the three mark bytes off.
        QCOMPARE(back.at(0), header);
        QCOMPARE(back.at(1), rows.at(0));
        // The apostrophes are part of the stored text and are not removed on reading. Even a lone
        // "-" gets one, while the empty cell stays empty.
        QCOMPARE(back.at(2), (QStringList { "'=HYPERLINK(\"x\")", "'+1", "'-", "'@a", "" }));
        // This cell starts with a carriage return and so gets the apostrophe, and its line feed
        // survives inside the quotes.
        QCOMPARE(back.at(3).at(1), QStringLiteral("'\r\n"));
        QCOMPARE(back.at(3).at(4), rows.at(2).at(4));
        for (const QStringList& row : back) {
            for (const QString& cell : row)
                QVERIFY2(cell.isEmpty() || !QStringLiteral("=+-@\t\r").contains(cell.at(0)),
                         qPrintable(cell));
        }
    }

    void fileName_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Lunch"
                               << "(vote end)Lunch.csv";
        QTest::newRow("a colon and a space become two spaces") << "Q: where"
                                                               << "(vote end)Q  where.csv";
        QTest::newRow("only forbidden characters") << "\\/:*?\"<>|"
                                                   << "(vote end)         .csv";
        // Each leading dot becomes an underscore, so the title itself does not start with a dot.
        QTest::newRow("leading dots") << "..hidden"
                                      << "(vote end)__hidden.csv";
        // Control characters turn into underscores, whereas the forbidden characters above turn
        // into spaces.
        QTest::newRow("control characters") << "a\nb\tc"
                                            << "(vote end)a_b_c.csv";
        // The slashes become spaces, giving ".. .. etc x", and then only the leading dots are
        // replaced, giving "__ .. etc x". No separator is left that could lead out of the chosen
        // folder.
        QTest::newRow("a path is no path") << "../../etc/x"
                                           << "(vote end)__ .. etc x.csv";
    }

    void fileName()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        QCOMPARE(VoteResultExport::FileName(QStringLiteral("vote end"), title), name);
    }

    void longTitleIsCut()
    {
        const QString title = QString(300, QChar(0xAC00)); // three bytes each
        const QString name = VoteResultExport::FileName(QStringLiteral("vote end"), title);
        QVERIFY(name.endsWith(QStringLiteral(".csv")));
        // 66 characters take 198 bytes, and a 67th would need 201. With the 10 bytes of "(vote
        // end)" and the 4 of ".csv" the name has 212 bytes, below the 255 that many file systems
        // allow.
        QCOMPARE(name.count(QChar(0xAC00)), 66); // 200 bytes hold 66 of them
        QVERIFY(name.toUtf8().size() <= 255);
    }

    // ---- the window

    void init() { QVERIFY(demo_.start()); }

    void cleanup()
    {
        // The window goes before the service stops. In tests that opened none the pointer is null
        // and nothing is deleted.
        delete window_.data();
        demo_.stop();
        MsgBox::ClearPendingAnswers();
    }

    void exportFetchesParticipantsAndKeepsFiles()
    {
        VoteWidget* w = openVote(kEndedOwn, &window_);
        QVERIFY(w);
        QVERIFY(w->DownloadButton()->isVisible());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        acceptFolderDialog(dir.path());
        QTest::mouseClick(w->DownloadButton(), Qt::LeftButton);
        // The closing message is the sign that participants were fetched and the file written, so
        // the file is looked at only after it.
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().last().text, VoteWidget::tr("Download has ended."));
        // The comma in the title stays in the name, as it is not one of the characters FileName()
        // replaces.
        const QString first = dir.filePath(QStringLiteral("(Ended)Ended, my own.csv"));
        QVERIFY(QFile::exists(first));
        const QVector<QStringList> rows = readBack(first);
        // The colleagues were not in the cache: each of the three voters has
        // a line with his name, and his pick's title.
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows.at(0), (QStringList { "Name", "Job title", "Position", "Department", "Vote" }));
        QStringList picks;
        for (int i = 1; i < rows.size(); ++i) {
            QVERIFY(!rows.at(i).at(0).isEmpty());
            picks << rows.at(i).at(4);
        }
        QCOMPARE(picks, (QStringList { "Yes", "No", "Yes" }));

        // Again into the same folder: the first file stays as it was.
        QFile::remove(first + QStringLiteral(".keep"));
        // QFile::copy() does not overwrite, hence the removal before it. The copy's name ends in
        // ".keep", so the "*.csv" count below leaves it out.
        QVERIFY(QFile::copy(first, first + QStringLiteral(".keep")));
        MsgBox::AnswerNext(QMessageBox::Ok);
        acceptFolderDialog(dir.path());
        QTest::mouseClick(w->DownloadButton(), Qt::LeftButton);
        // The boxes were not cleared after the first export, so the second one brings the count to
        // 2.
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 2);
        // The second export has to choose another name, which makes two files.
        QCOMPARE(QDir(dir.path()).entryList(QStringList { "*.csv" }, QDir::Files).size(), 2);
        QFile a(first), b(first + QStringLiteral(".keep"));
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(a.readAll(), b.readAll());
    }

    void failedWriteLeavesNothing()
    {
        VoteWidget* w = openVote(kEndedOwn, &window_);
        QVERIFY(w);
        QTemporaryDir parent;
        const QString folder = parent.filePath(QStringLiteral("gone"));
        QVERIFY(QDir().mkpath(folder));
        MsgBox::ClearShownBoxes();
        acceptFolderDialog(folder, true);
        QTest::mouseClick(w->DownloadButton(), Qt::LeftButton);
        // No message is expected, so there is no box to wait for, and the test waits for the
        // service to settle instead.
        QVERIFY(demo_.settle());
        QCOMPARE(MsgBox::ShownBoxes().size(), 0); // no "Download has ended."
        // Looks in the parent folder, hidden entries included, so a leftover temporary file or a
        // folder created anew would both be found.
        QVERIFY(
            QDir(parent.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestVoteExport)
#include "tst_voteexport.moc"
