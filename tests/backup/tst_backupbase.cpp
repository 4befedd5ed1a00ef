/*
 * Exercises the common backup window through a subclass whose backup does no work, so each test
 * decides when and how it ends by calling Finish. The first show starts the backup; Finish stores
 * the message, which is empty on success, and switches the buttons. The open button leads through
 * ShowBackupFile to a shell request, which a recorder installed before each test collects in a
 * list. Painting is checked by counting pixels of exact colours in a grabbed image.
 */
#include "TestMain.h"
#include "backup/BackupBaseDlg.h"
#include "constants/Palette.h"
#include "platform/Shell.h"
#include "widgets/QSkinButton.h"

#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A backup that does nothing but count its starts and paint the status
// lines of the post and note windows.
class ProbeBackup : public BackupBaseDlg
{
public:
    using BackupBaseDlg::BackupBaseDlg;
    using BackupBaseDlg::LoadUsers;
    // Must reach 1 at the first show and stay there.
    int starts = 0;
    int shown = 0;
    QString fileName = QStringLiteral("[Feed] Team_Group_#1_2024-03-07-09-05-01.html");
    // Empty until a test sets it, which stands for a backup that ended before it had named a file.
    QString filePath;

protected:
    void StartBackup() override { ++starts; }
    void DrawProgress(QPainter* painter, const QRect& rect) override
    {
        // Only the completed and running texts are passed here; a failure text reaches the window
        // through Finish.
        DrawStatus(painter, rect, fileName, QStringLiteral("Backup completed."),
                   QStringLiteral("Backup is in progress."));
    }
    void ShowBackupFile() override
    {
        // Counts the click and passes the path on even when it is empty, so that the base class
        // has to choose what to open.
        ++shown;
        ShowInFolder(filePath);
    }
};

// Counts exact matches only. Smoothed glyph edges are blended colours and drop out, so callers
// test for none or some, not for a fixed number.
int pixelsOf(const QImage& image, const QColor& colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

QImage infoImage(ProbeBackup& dialog)
{
    // RGB32 has no alpha channel, so the pixels read back as opaque and compare equal to opaque
    // colours.
    return dialog.InfoWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

// The frame every backup window runs in.
class TestBackupBase : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Runs before each data row as well as each plain test, so requests of one row do not
        // count in the next.
        shell_.clear();
        platform::SetShellRecorder([this](const platform::ShellRequest& request) {
            shell_.append(request);
            return true;
        });
    }
    // The recorder captures this object, so it is taken out again after each test.
    void cleanup() { platform::SetShellRecorder({}); }

    void startsOnFirstShowOnly()
    {
        ProbeBackup dialog(QStringLiteral("/tmp"));
        // Constructing the window must not start the backup.
        QCOMPARE(dialog.starts, 0);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.hide();
        // Showing again, minimizing and restoring can all bring further show events, and none of
        // them may start a second backup.
        dialog.show();
        dialog.showMinimized();
        dialog.showNormal();
        QCOMPARE(dialog.starts, 1);
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(dialog.size(), QSize(450, 170));
    }

    void buttonsFollowTheEnd_data()
    {
        QTest::addColumn<QString>("message");
        QTest::newRow("success") << QString();
        QTest::newRow("failure") << QStringLiteral("Could not create file. Please check the download path.");
    }

    void buttonsFollowTheEnd()
    {
        QFETCH(QString, message);
        ProbeBackup dialog(QStringLiteral("/tmp"));
        dialog.show();
        QVERIFY(!dialog.OpenButton()->isEnabled());
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Cancel"));
        QVERIFY(!dialog.IsFinished());
        dialog.Finish(message);
        QVERIFY(dialog.IsFinished());
        QCOMPARE(dialog.Message(), message);
        // The button is enabled after a failure too, since it can still open the backup folder.
        QVERIFY(dialog.OpenButton()->isEnabled());
        QCOMPARE(dialog.CancelButton()->text(), QStringLiteral("Close"));
    }

    void closesByCancelAndEscape_data()
    {
        // The four rows cover both ways of closing, each while the backup runs and after its end.
        QTest::addColumn<bool>("finished");
        QTest::addColumn<bool>("escape");
        QTest::newRow("cancel while running") << false << false;
        QTest::newRow("escape while running") << false << true;
        QTest::newRow("close at the end") << true << false;
        QTest::newRow("escape at the end") << true << true;
    }

    void closesByCancelAndEscape()
    {
        QFETCH(bool, finished);
        QFETCH(bool, escape);
        // Made on the heap because closing deletes it; an object on the stack would be destroyed
        // twice. The guard then shows that it is really gone.
        auto* dialog = new ProbeBackup(QStringLiteral("/tmp"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<ProbeBackup> alive(dialog);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->activateWindow();
        // Waits for activation first, so that the key press goes to a window that has the focus.
        QTRY_VERIFY(dialog->isActiveWindow());
        if (finished)
            dialog->Finish(QString());
        if (escape)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            QTest::mouseClick(dialog->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!alive);
    }

    // The state line: red for a message, the accent colour otherwise.
    void statusColours_data()
    {
        QTest::addColumn<bool>("finish");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("red");
        QTest::newRow("running") << false << QString() << false;
        QTest::newRow("completed") << true << QString() << false;
        QTest::newRow("failed") << true << QStringLiteral("Could not create file.") << true;
    }

    void statusColours()
    {
        QFETCH(bool, finish);
        QFETCH(QString, message);
        QFETCH(bool, red);
        ProbeBackup dialog(QStringLiteral("/tmp"));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (finish)
            dialog.Finish(message);
        const QImage image = infoImage(dialog);
        QCOMPARE(pixelsOf(image, QColor(Qt::red)) > 0, red);
        // Together the two checks ask for exactly one of the colours. In the "completed" row red
        // is false, so there must be no red pixel and at least one in the accent colour.
        QCOMPARE(pixelsOf(image, AccentColor) > 0, !red);
    }

    // A long name stays on the first line, cut to the area's width.
    void longNameIsElided()
    {
        ProbeBackup dialog(QStringLiteral("/tmp"));
        // Even at two pixels a letter, 300 letters need 600 pixels, more than the window's 450.
        dialog.fileName = QString(300, QLatin1Char('W'));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = infoImage(dialog);
        // The lower half holds only the state line: no black of the name.
        const QImage lower = image.copy(0, image.height() / 2, image.width(), image.height() / 2);
        QCOMPARE(pixelsOf(lower, QColor(Qt::black)), 0);
        // Shows that the name was drawn at all; without this, an empty image would pass the other
        // checks.
        QVERIFY(pixelsOf(image, QColor(Qt::black)) > 0);
        // Nothing at the outer columns: the text was cut, not overflowed.
        const QImage edge = image.copy(0, 0, 5, image.height());
        QCOMPARE(pixelsOf(edge, QColor(Qt::black)), 0);
    }

    void progress()
    {
        ProbeBackup dialog(QStringLiteral("/tmp"));
        dialog.SetProgressRange(0, 7);
        dialog.SetProgressValue(3);
        QCOMPARE(dialog.ProgressBar()->maximum(), 7);
        QCOMPARE(dialog.ProgressBar()->value(), 3);
    }

    void timeText_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("text");
        // Month, day, hour, minute and second are all single digits, so each needs its leading
        // zero. The other row shows the 24-hour clock, with 23 and not 11.
        QTest::newRow("padded") << QDateTime(QDate(2024, 3, 7), QTime(9, 5, 5)) << "2024-03-07-09-05-05";
        QTest::newRow("afternoon") << QDateTime(QDate(2021, 12, 31), QTime(23, 59, 59))
                                   << "2021-12-31-23-59-59";
    }

    void timeText()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, text);
        QCOMPARE(BackupBaseDlg::TimeText(time), text);
        // The current time has no fixed value to compare with, so only its shape is checked: four
        // digits, then five groups of a dash and two digits, 19 characters in all.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}(-\\d\\d){5}$"))
                    .match(BackupBaseDlg::CurrentTimeText())
                    .hasMatch());
    }

    // Titles from outside make one plain name in the folder.
    void backupFileName_data()
    {
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "[Feed] Team_Group_#1_2024"
                               << "[Feed] Team_Group_#1_2024.html";
        // The nine characters that are not allowed are replaced one for one, so the letters keep
        // their places.
        QTest::newRow("other systems' characters") << "a/b:c\\d*e?f\"g<h>i|j"
                                                   << "a_b_c_d_e_f_g_h_i_j.html";
        QTest::newRow("control characters") << "a\nb\tc\x01"
                                            << "a_b_c_.html";
        // Each leading dot becomes an underscore, which keeps the file from being hidden and, in
        // the next row, from naming the parent folder.
        QTest::newRow("leading dots") << "..hidden"
                                      << "__hidden.html";
        QTest::newRow("parent") << ".."
                                << "__.html";
        QTest::newRow("empty") << ""
                               << "_.html";
        // Three spaces give a single underscore, the same as an empty stem, so a name is there in
        // both cases.
        QTest::newRow("spaces only") << "   "
                                     << "_.html";
    }

    void backupFileName()
    {
        QFETCH(QString, stem);
        QFETCH(QString, name);
        QCOMPARE(BackupBaseDlg::BackupFileName(stem, QStringLiteral("html")), name);
    }

    void longBackupNameIsCut()
    {
        // This character takes three bytes in UTF-8, so the stem has 450 bytes in only 150
        // characters, and a limit counted in characters would miss it.
        const QString name
            = BackupBaseDlg::BackupFileName(QString(150, QChar(0xAC00)), QStringLiteral("txt"));
        QVERIFY(name.endsWith(QLatin1String(".txt")));
        QVERIFY(name.toUtf8().size() <= 200);
        // Guards against cutting too much. With four bytes for ".txt", 196 remain, which hold 65
        // whole characters: 195 + 4 = 199 bytes.
        QVERIFY(name.toUtf8().size() > 190);
    }

    // "Open Folder" selects the file; after a failure before any file was
    // named it opens the backup folder, never the working folder.
    void openFolder_data()
    {
        QTest::addColumn<bool>("withFile");
        QTest::newRow("file") << true;
        QTest::newRow("no file") << false;
    }

    void openFolder()
    {
        QFETCH(bool, withFile);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        ProbeBackup dialog(folder.path());
        if (withFile)
            dialog.filePath = folder.filePath(QStringLiteral("a.html"));
        dialog.show();
        // Needed in both rows, because the open button stays disabled until the backup has ended.
        dialog.Finish(withFile ? QString() : QStringLiteral("the post was deleted."));
        QTest::mouseClick(dialog.OpenButton(), Qt::LeftButton);
        QCOMPARE(dialog.shown, 1);
        // Exactly one request is required, which also makes the calls to first() below valid.
        QCOMPARE(shell_.size(), 1);
        if (withFile) {
            QCOMPARE(shell_.first().action, platform::ShellRequest::RevealFile);
            QCOMPARE(shell_.first().target, folder.filePath(QStringLiteral("a.html")));
        } else {
            QCOMPARE(shell_.first().action, platform::ShellRequest::OpenPath);
            QCOMPARE(shell_.first().target, folder.path());
        }
    }

    // Without a team the directory would never answer: the backup goes on.
    void loadUsersWithoutTeam()
    {
        ProbeBackup dialog(QStringLiteral("/tmp"));
        int next = 0;
        dialog.LoadUsers(0, { 1, 2 }, [&] { ++next; });
        // Checked right after the call with no turn of the event loop, so the continuation must
        // run once, before LoadUsers returns.
        QCOMPARE(next, 1);
    }

private:
    // Filled by the recorder in the order of the requests and emptied in init().
    QVector<platform::ShellRequest> shell_;
};

ZENTRO_TEST_MAIN(TestBackupBase)
#include "tst_backupbase.moc"
