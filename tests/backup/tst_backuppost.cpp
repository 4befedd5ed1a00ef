/*
 * Saves posts through BackupFeedDlg into a temporary folder and checks the HTML file for its
 * content, for markup that has to be gone and for how it treats files already there. The content
 * tests run the dialog straight through and read the result as plain text, raw bytes or single
 * tags. The files test instead holds the clock still, so that it can step in between two requests
 * for replies, and then lets the dialog run on. Requests received by the service show what was
 * fetched and what was not.
 */
#include "BackupTestKit.h"
#include "FileSizeLimit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "backup/BackupFeedDlg.h"

#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace backupkit;

namespace {

constexpr qint64 kRepliesPost = 8801;
constexpr qint64 kMarkupPost = 8802;

// The file's text as a reader sees it.
QString plainText(const QByteArray& html)
{
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText();
}

// Every tag of the file: service text inside them is escaped, so what
// stands between "<" and ">" is markup of the export.
QStringList tags(const QByteArray& html)
{
    // Escaped service text has no "<" of its own, so "&lt;script&gt;" gives no entry while a real
    // script tag does. Attributes stay inside the entry, where markupPostIsMadeSafe looks for
    // them.
    QStringList list;
    QRegularExpressionMatchIterator it
        = QRegularExpression(QStringLiteral("<[^>]*>")).globalMatch(QString::fromUtf8(html));
    while (it.hasNext())
        list << it.next().captured(0);
    return list;
}

} // namespace

// A post and its replies saved as HTML against the demo service.
class TestBackupPost : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Needed when the resources are linked from a static library, where they are not sure to
        // register themselves.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
    }
    void init() { fixture_.start(); }
    void cleanup() { fixture_.stop(); }

    void postWithReplies()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupFeedDlg dialog(kRepliesPost, folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.Message(), QString());
        // The finished window for the README's pictures, when asked for.
        const QString pictures = qEnvironmentVariable("ZENTRO_BACKUP_SCREENSHOTS");
        // Does nothing unless the variable is set. When it is, the folder it names has to exist,
        // or saving the picture fails the test.
        if (!pictures.isEmpty())
            QVERIFY(dialog.grab().save(pictures + QStringLiteral("/backup-post.png")));
        // Exactly one file may be there, so a working file left behind would fail.
        QCOMPARE(entries(folder.path()), QStringList { dialog.FileName() });
        QVERIFY2(QRegularExpression(
                     QStringLiteral(
                         "^\\[Post\\] Bluefield Research_Research notes_#8801_\\d{4}(-\\d\\d){5}\\.html$"))
                     .match(dialog.FileName())
                     .hasMatch(),
                 qPrintable(dialog.FileName()));
        const QByteArray html = contents(dialog.FilePath());
        const QString text = plainText(html);
        QVERIFY(html.contains("charset=utf-8"));
        QVERIFY(
            text.startsWith(QStringLiteral("Post number : #8801\nPost author : Elena Rossi\nPost date : ")));
        QVERIFY(text.contains(QStringLiteral("--------------------Contents--------------------\n"
                                             "Backup review: every reply of this post goes into the file.\n"
                                             "Second line with Alex Morgan and #9002.")));
        QVERIFY(text.contains(
            QStringLiteral("--------------------Attachments--------------------\n"
                           "RC3 release notes.txt (4.1 KB)\nOld minutes.docx (Deleted file)\n")));
        QVERIFY(text.contains(
            QStringLiteral("--------------------Comments--------------------\n1. Name : Elena Rossi ")));
        // Threads in order, answers under them, a removed reply by its label.
        const QStringList lines = text.split(QLatin1Char('\n'));
        QStringList labels;
        for (const QString& line : lines) {
            // Matches only the line that opens a reply: "1-2. Name" gives "1-2", but "1-2.
            // Contents" gives nothing, so each reply is counted once. The second wording catches
            // removed replies, which have no name line.
            const QRegularExpressionMatch m
                = QRegularExpression(QStringLiteral("^(\\d+(-\\d+)?)\\. (Name|This comment)")).match(line);
            if (m.hasMatch())
                labels << m.captured(1);
        }
        QCOMPARE(labels.size(), 25);
        // The order matters as well as the number: the answers 1-1 and 1-2 have to stand between
        // threads 1 and 2.
        QCOMPARE(labels.mid(0, 4), (QStringList { "1", "1-1", "1-2", "2" }));
        QVERIFY(text.contains(QStringLiteral("3. This comment has been deleted.\n")));
        QVERIFY(text.contains(QStringLiteral(
            "1. Contents : First thread: the backup should keep every reply. Alex Morgan please check.")));
        QVERIFY(text.contains(QStringLiteral("1-2. Contents : Line one\nLine two of an answer.")));
        // Only the first of a reply's attachments; a deleted one so named.
        QVERIFY(text.contains(QStringLiteral("5. Attachments : Build log.txt (17.8 KB)")));
        QVERIFY(!text.contains(QStringLiteral("Survey results.csv")));
        QVERIFY(text.contains(QStringLiteral("5-1. Attachments : Old minutes.docx (Deleted file)")));
        // The cut replies were fetched whole, one at a time.
        QCOMPARE(fixture_.service->requests("GET", "/v3/feed/reply/{reply}").size(), 2);
        // The parameter asks for the uncut text; without it the fetch would not differ from what
        // the test wants to rule out.
        for (const TestRequest& r : fixture_.service->requests("GET", "/v3/feed/reply/{reply}"))
            QCOMPARE(r.query.queryItemValue(QStringLiteral("all")), QStringLiteral("1"));
        // The end of a long reply and the number of its repeated sentences prove that nothing was
        // cut: a shortened reply would lack the one and lower the other.
        QVERIFY(text.contains(QStringLiteral("kept whole only on request. Second long one.")));
        QCOMPARE(text.count(QStringLiteral("The long review of the backup format")), 40);
        // A reply's text is text: its markup is shown, never run.
        QVERIFY(text.contains(QStringLiteral("<b>not bold</b> & <script>alert(1)</script> stays text.")));
        QVERIFY(!html.contains("<script"));
        QVERIFY(html.contains("<a href=\"https://zentro.example/backup\">"));
        QCOMPARE(dialog.ProgressBar()->value(), dialog.ProgressBar()->maximum());
        QCOMPARE(dialog.ProgressBar()->maximum(), 3);
    }

    // The service's markup is kept as rich text, without what could run or
    // fetch: links only to the web and mail, no handlers, no pictures.
    void markupPostIsMadeSafe()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        BackupFeedDlg dialog(kMarkupPost, folder.path());
        QVERIFY(runToEnd(&dialog));
        QCOMPARE(dialog.Message(), QString());
        QCOMPARE(fixture_.service->requests("GET", "/v3/feed/markup/{feed}").size(), 1);
        // The picture's address must not be called even while the file is being made, so the
        // service's own record is checked and not just the result.
        QCOMPARE(fixture_.requestsTo(QStringLiteral("/pixel")), 0);
        const QByteArray html = contents(dialog.FilePath());
        const QString text = plainText(html);
        // The words of the refused links are still expected: only the link is taken away, not the
        // text it stood on.
        QVERIFY(text.contains(QStringLiteral(
            "Rich markup post with a safe link, mail, a script link, a local file, a click handler and")));
        QVERIFY(text.contains(QStringLiteral("Second paragraph.")));
        QVERIFY(html.contains("href=\"https://zentro.example/ok\""));
        QVERIFY(html.contains("href=\"mailto:team@zentro.example\""));
        // Looks at tags only, as the same words in the visible text do no harm. Case is ignored
        // for schemes, handlers and tag names, because HTML allows any mix there.
        for (const QString& tag : tags(html)) {
            QVERIFY2(!tag.contains(QLatin1String("javascript:"), Qt::CaseInsensitive), qPrintable(tag));
            QVERIFY2(!tag.contains(QLatin1String("file:"), Qt::CaseInsensitive), qPrintable(tag));
            // The blank before "on" keeps attributes such as "content=" out, while " onclick=" and
            // " onClick =" are both caught.
            QVERIFY2(!tag.contains(QRegularExpression(QStringLiteral("\\son\\w+\\s*="),
                                                      QRegularExpression::CaseInsensitiveOption)),
                     qPrintable(tag));
            QVERIFY2(!tag.contains(QLatin1String("tracker.example")), qPrintable(tag));
            QVERIFY2(!tag.startsWith(QLatin1String("<img"), Qt::CaseInsensitive), qPrintable(tag));
            QVERIFY2(!tag.startsWith(QLatin1String("<script"), Qt::CaseInsensitive), qPrintable(tag));
        }
        QCOMPARE(dialog.ProgressBar()->maximum(), 2);
    }

    // What stands in the folder stays as it is; nothing half-written is left.
    void files_data()
    {
        QTest::addColumn<QString>("how");
        // An empty message means that the dialog must end without one.
        QTest::addColumn<QString>("message");
        QTest::newRow("name taken") << "taken"
                                    << "";
        QTest::newRow("error reply") << "missing post" << BackupFeedDlg::tr("the post was deleted.");
        QTest::newRow("write fails halfway")
            << "full disk" << BackupFeedDlg::tr("Could not create file. Please check the download path.");
        QTest::newRow("closed while reading replies") << "close"
                                                      << "";
    }

    void files()
    {
        QFETCH(QString, how);
        QFETCH(QString, message);
        // Held by hand from before the dialog exists, so its wait between two replies stops until
        // the test lets it go on.
        testkit::TestClock clock(testkit::TestClock::Manual);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QByteArray standing("the earlier backup, kept byte for byte");
        // Created on the heap, because in the row that closes it the dialog deletes itself. The
        // pointer below turns null when that happens, and the other rows delete it at the end.
        auto* dialog
            = new BackupFeedDlg(how == QLatin1String("missing post") ? 9999999 : kRepliesPost, folder.path());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<BackupFeedDlg> alive(dialog);
        std::unique_ptr<testkit::FileSizeLimit> limit;
        if (how == QLatin1String("close")) {
            dialog->show();
            // The first cut reply asked for; the next waits on the clock.
            QTRY_VERIFY(fixture_.service->requests("GET", "/v3/feed/reply/{reply}").size() == 1);
            QTRY_VERIFY(clock.pending() == 1);
            dialog->close();
            // Deletion on close comes through the event loop, so it has to be waited for.
            QTRY_VERIFY(!alive);
            // The waiting step comes due after the dialog is gone. It must neither touch the
            // deleted dialog nor send the second request, as the count below confirms.
            clock.runNext();
            QVERIFY(entries(folder.path()).isEmpty());
            QCOMPARE(fixture_.service->requests("GET", "/v3/feed/reply/{reply}").size(), 1);
            return;
        }
        QString takenName;
        if (how == QLatin1String("taken")) {
            dialog->show();
            // The name is settled while the held clock still keeps the file from being written.
            // That gap lets the test put its own file under the same name first.
            QTRY_VERIFY(!dialog->FileName().isEmpty());
            takenName = dialog->FileName();
            // The file object closes at the end of this block, so its bytes are written before the
            // dialog goes on.
            QFile file(folder.filePath(takenName));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(standing);
        }
        if (how == QLatin1String("full disk")) {
            dialog->show();
            QTRY_VERIFY(!dialog->FileName().isEmpty());
            // Set only once the name is known, so the limit meets the writing of the export and
            // not the steps before it.
            limit = std::make_unique<testkit::FileSizeLimit>(4096);
        }
        // From here waits pass by themselves. This has to come after the preparations above, or
        // the dialog could write its file before they are in place.
        clock.setMode(testkit::TestClock::Automatic);
        QVERIFY(runToEnd(dialog));
        limit.reset();
        // An empty expectation is compared on its own, since every text starts with the empty one
        // and any error would pass.
        QVERIFY2(message.isEmpty() ? dialog->Message().isEmpty() : dialog->Message().startsWith(message),
                 qPrintable(dialog->Message()));
        if (how == QLatin1String("taken")) {
            // The export moves aside to a numbered name, and the earlier file keeps both its name
            // and its bytes.
            QVERIFY(dialog->FileName().endsWith(QLatin1String("(1).html")));
            QCOMPARE(contents(folder.filePath(takenName)), standing);
            QCOMPARE(entries(folder.path()).size(), 2);
        } else {
            QVERIFY(entries(folder.path()).isEmpty());
        }
        // The dialog is still read after runToEnd, so on these rows it goes only here.
        delete dialog;
    }
    void cleanupTestCase() { }

private:
    Fixture fixture_;
};

ZENTRO_TEST_MAIN(TestBackupPost)
#include "tst_backuppost.moc"
