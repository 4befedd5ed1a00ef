// The download window over real HTTP against scripted routes of the test
// service: several files with the counter and a failure's message, cancel,
// the download names, a kept existing file, the open mode's read-only file
// and refused program, two windows at once, and the text mode's file.

#include "CallTestKit.h"
#include "FileSizeLimit.h"
#include "ModalAnswer.h"
#include "Settle.h"
#include "TestClock.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/UserConfig.h"
#include "common/LocalFileName.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "platform/Shell.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// The team id that open puts into each request, and so the {team} part of the address the route in
// init answers.
constexpr qint64 kTeam = 9;
constexpr qint64 kOtherUser = 5;

// Builds a listing record that belongs to another user. size must equal the length of the body the
// service sends, or the download counts as incomplete. A size of 0 stands for a listing that gave
// none.
file_info serviceFile(const QString& id, const QString& name, qint64 size)
{
    file_info file;
    file.id = id;
    file.name = name;
    file.size = size;
    file.owner = kOtherUser;
    file.msg = 77;
    return file;
}

// A file that can't be opened reads as empty, the same as an empty file. Comparing the result with
// a non-empty body therefore also proves that the file exists.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hidden and system entries are included so that a leftover partial file shows up under whatever
// name it has. Sorting by name gives the result a fixed order to compare with.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Runs the event loop in 5 ms steps until the condition holds or the time is up, which lets
// timers, network replies and deferred deletes proceed. The condition is evaluated once more for
// the result, so it runs at least twice and must bear repetition.
bool waitFor(const std::function<bool()>& condition, int ms = 15000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < ms)
        QTest::qWait(5);
    return condition();
}

// Text of the newest box since init cleared the list, or a null string when none was shown.
QString lastBoxText()
{
    const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
    return boxes.isEmpty() ? QString() : boxes.last().text;
}

// Records the shell requests made while it lives, in the order they came. The recorder holds a
// pointer to this object, so the object must stay at one address, which the unique_ptr in the test
// class sees to.
struct ShellLog
{
    QList<platform::ShellRequest> requests;

    ShellLog()
    {
        platform::SetShellRecorder([this](const platform::ShellRequest& r) {
            requests.append(r);
            return true;
        });
    }
    // Puts an empty recorder in place, because the installed one would go on appending to a
    // destroyed list.
    ~ShellLog() { platform::SetShellRecorder({}); }

    // Targets of the requests with one action, in the order they were made. Requests of other
    // kinds are left out and don't disturb a comparison.
    QStringList targets(platform::ShellRequest::Action action) const
    {
        QStringList list;
        for (const platform::ShellRequest& r : requests) {
            if (r.action == action)
                list << r.target;
        }
        return list;
    }
};

} // namespace

class TestFileDownload : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestService> service_;
    // Set at the end of init and dropped in cleanup. openWithoutAProgramIsTold drops it sooner, to
    // let a request through to a real process.
    std::unique_ptr<ShellLog> shell_;
    // The contents served for the ordinary file ids, kept here so that tests can compare the saved
    // file with them and take the listed size from them.
    QHash<QString, QByteArray> bodies_;

    // A window of the request's files into folder, shown; null when it
    // refused the folder.
    FileDownloadDlg* open(const QVector<file_info>& files, const QString& folder, bool openAfter = false)
    {
        DownloadRequest request;
        request.team = kTeam;
        request.openAfterDownload = openAfter;
        request.pending = files;
        auto* dialog = new FileDownloadDlg(nullptr);
        // Closing the window destroys it, so a QPointer that turns null is how the tests see that
        // a window has closed.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->SetRequest(request);
        if (!dialog->SetTargetFolder(folder)) {
            // The window was not shown and won't be closed, so delete-on-close would not free it
            // here.
            delete dialog;
            return nullptr;
        }
        dialog->show();
        return dialog;
    }

    // Looks the button up by its object name. A missing button gives a null string, which fails
    // the comparison with a label instead of crashing.
    static QString buttonText(FileDownloadDlg* dialog, const char* name)
    {
        auto* button = dialog->findChild<QSkinButton*>(QLatin1String(name));
        return button ? button->text() : QString();
    }

private slots:
    void initTestCase()
    {
        // Qt resources linked in from a static library are not registered by themselves, so this
        // has to come before anything loads an image or style from them.
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        // A fixed factor of 1 keeps the layout independent of the screen the tests run on.
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("download@zentro.example"), this);
    }

    // Runs before each test and each data row, so one row's boxes, settings, routes and files
    // don't reach the next.
    void init()
    {
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        // With both settings off a completed window stays open, and the tests can inspect it after
        // IsCompleted. closesWhenDoneBySetting turns the first one on for itself, and this line
        // turns it off again for the next test.
        UserConfig::instance()->SetCloseDownWnd(false);
        UserConfig::instance()->SetDownFolderOpen(false);
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-download", "ref", 3600);
        bodies_.clear();
        bodies_.insert(QStringLiteral("f-report"), "quarterly figures\n");
        bodies_.insert(QStringLiteral("f-notes"), "meeting notes\n");
        // The first seven bytes of an ELF program, with the length given explicitly. The literal
        // is split after \x7f because a hex escape takes in every hex digit that follows, and the
        // E would become part of it.
        bodies_.insert(QStringLiteral("f-tool"),
                       QByteArray("\x7f"
                                  "ELF\x02\x01\x01",
                                  7));
        // The handler gets its own copy of the table, so it doesn't depend on the test object's
        // member while it serves a request.
        const QHash<QString, QByteArray> bodies = bodies_;
        // One handler serves all the ids: the special ones below answer with an error or a wrong
        // size, and the rest get their entry in bodies. An id with no entry gets status 200 and an
        // empty body.
        service_->route("GET", "/v3/file/{team}/{id}", [bodies](const TestRequest& r) {
            const QString id = r.params.value(QStringLiteral("id"));
            if (id == QLatin1String("f-missing"))
                return TestReply::raw(R"({"error":"not_found_file"})", 404);
            if (id == QLatin1String("f-expired"))
                return TestReply::raw(R"({"error":"expired_file"})", 406);
            // A chat file listed at 482,133 bytes that comes down otherwise.
            const QByteArray start = TestReply::GeneratedBytes(0, 58);
            // The answer is consistent in itself, 58 bytes with a matching length. Only the listed
            // 482,133 shows that something is missing.
            if (id == QLatin1String("f-short"))
                return TestReply::raw(start, 200, "application/octet-stream");
            // 67 bytes more than the listing says.
            if (id == QLatin1String("f-long"))
                return TestReply::raw(TestReply::GeneratedBytes(0, 482200), 200, "application/octet-stream");
            // Status 200 with 58 bytes, while the header gives 482,133 as the full size. The row
            // using it lists size 0, so this header is the only sign that the file is incomplete.
            if (id == QLatin1String("f-part"))
                return TestReply::raw(start, 200, "application/octet-stream")
                    .withHeader("Content-Range", "bytes 0-57/482133");
            // The connection drops after 58 bytes of the 482,133 byte body.
            if (id == QLatin1String("f-cut"))
                return TestReply::droppedMidBody(TestReply::GeneratedBytes(0, 482133), 58);
            return TestReply::raw(bodies.value(id), 200, "application/octet-stream");
        });
        shell_ = std::make_unique<ShellLog>();
    }

    void cleanup()
    {
        shell_.reset();
        // Tests that end with a completed window leave it open, and it is deleted here. This comes
        // before the service goes, so that no window outlives the server it downloads from.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<FileDownloadDlg*>(w))
                delete w;
        }
        service_.reset();
        // An answer still queued means that a box the test expected did not appear.
        QCOMPARE(MsgBox::PendingAnswers(), 0);
    }

    // Two files, the first missing: its message names it, the count drops
    // and the second comes under the one-file layout.
    void severalFilesWithAFailure()
    {
        QTemporaryDir folder;
        // Queued before the window opens, because the box is modal and comes up while waitFor runs
        // the event loop. Without an answer waiting, nobody would press its button.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<FileDownloadDlg> dialog
            = open({ serviceFile("f-missing", "gone.pdf", 10), serviceFile("f-report", "report.pdf", 18) },
                   folder.path());
        QVERIFY(dialog);
        QCOMPARE(dialog->FileCount(), 2);
        QCOMPARE(dialog->CounterText(), QStringLiteral("(1/2)"));
        // The check of dialog guards against a window that closed itself: the wait then runs out
        // and fails instead of using a null pointer.
        QVERIFY(waitFor([&] { return dialog && dialog->IsCompleted(); }));
        QCOMPARE(lastBoxText(),
                 FileDownloadDlg::tr("File download is fail. This authorization may be missing or its "
                                     "contents will be deleted.")
                     + QStringLiteral("\n[gone.pdf]"));
        // The failed file leaves the count, 2 becomes 1, and with a single file the counter text
        // is empty.
        QCOMPARE(dialog->FileCount(), 1);
        QCOMPARE(dialog->CounterText(), QString());
        QCOMPARE(entries(folder.path()), QStringList { "report.pdf" });
        QCOMPARE(readFile(folder.filePath("report.pdf")), bodies_.value("f-report"));
        QCOMPARE(buttonText(dialog, "cancelButton_"), FileDownloadDlg::tr("complete"));
        // Just the file that arrived is listed as finished.
        QCOMPARE(dialog->Request().finished.size(), 1);
        // Complete, the cancel button closes the window.
        dialog->findChild<QSkinButton*>("cancelButton_")->click();
        // Delete-on-close destroys the window from the event loop, not inside click, so its end
        // has to be waited for.
        QVERIFY(waitFor([&] { return !dialog; }));
    }

    void failureMessages_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("404") << "f-missing"
                             << FileDownloadDlg::tr(
                                    "File download is fail. This authorization may be missing or "
                                    "its contents will be deleted.")
                + "\n[a.pdf]";
        QTest::newRow("406") << "f-expired"
                             << FileDownloadDlg::tr("The original file has expired and cannot be loaded.")
                + "\n[a.pdf]";
    }

    // One failed file of one: the message, then the window closes and
    // leaves nothing.
    void failureMessages()
    {
        QFETCH(QString, id);
        QFETCH(QString, text);
        QTemporaryDir folder;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<FileDownloadDlg> dialog = open({ serviceFile(id, "a.pdf", 10) }, folder.path());
        QVERIFY(waitFor([&] { return !dialog; }));
        QCOMPARE(lastBoxText(), text);
        QVERIFY(entries(folder.path()).isEmpty());
    }

    void sizeDiffersFromTheListing_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("listed");
        QTest::addColumn<QString>("text");
        const QString incomplete = FileDownloadDlg::tr("The file did not arrive whole. Please try again.");
        QTest::newRow("fewer bytes than listed, and a length that says so")
            << "f-short" << qint64(482133) << incomplete;
        QTest::newRow("more bytes than listed") << "f-long" << qint64(482133) << incomplete;
        // Listed size 0 turns off the comparison with the listing, so this row tests the size
        // given by the answer alone.
        QTest::newRow("the first part of a range, no size listed") << "f-part" << qint64(0) << incomplete;
        QTest::newRow("connection dropped short of its length") << "f-cut" << qint64(482133) << incomplete;
    }

    // A body that is not the size the listing or the answer itself gave is
    // no file: the user hears of it and nothing stays under any name.
    void sizeDiffersFromTheListing()
    {
        QFETCH(QString, id);
        QFETCH(qint64, listed);
        QFETCH(QString, text);
        QTemporaryDir folder;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<FileDownloadDlg> dialog = open({ serviceFile(id, "chat.log", listed) }, folder.path());
        QVERIFY(dialog);
        bool neverComplete = true;
        QVERIFY(waitFor([&] {
            // Once false it stays false, so a window that was complete at one of the 5 ms looks
            // still fails the test after it has gone. It has to be sampled in the loop, as a
            // destroyed window can't be asked.
            neverComplete = neverComplete && !(dialog && dialog->IsCompleted());
            return !dialog;
        }));
        QVERIFY(neverComplete);
        QCOMPARE(lastBoxText(), text + QStringLiteral("\n[chat.log]"));
        // The names of leftover files go into the failure message.
        QVERIFY2(entries(folder.path()).isEmpty(), qPrintable(entries(folder.path()).join(", ")));
    }

    // A record no listing filled is not asked for.
    void unavailableFileIsNotFetched()
    {
        QTemporaryDir folder;
        // The id is one the service would answer properly, so the missing request can only come
        // from the owner of -1 set below.
        file_info lost = serviceFile("f-report", "lost.pdf", 10);
        lost.owner = -1;
        MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<FileDownloadDlg> dialog = open({ lost }, folder.path());
        QVERIFY(waitFor([&] { return !dialog; }));
        QCOMPARE(lastBoxText(), FileDownloadDlg::tr("The original file is deleted or unavailable."));
        QCOMPARE(service_->requestCount(), 0);
    }

    // Cancel reads "ok" at once; the download stops at its next report and
    // nothing of it is left.
    void cancelLeavesNothing()
    {
        QTemporaryDir folder;
        // 64 MiB, 67,108,864 bytes, so the download is still under way when the click comes. The
        // click follows show directly, before waitFor has run the event loop.
        const qint64 size = 64 * 1024 * 1024;
        service_->routeGeneratedDownload("/v3/file/{team}/{id}", size);
        QPointer<FileDownloadDlg> dialog = open({ serviceFile("f-big", "big.bin", size) }, folder.path());
        QVERIFY(dialog);
        dialog->findChild<QSkinButton*>("cancelButton_")->click();
        QCOMPARE(buttonText(dialog, "cancelButton_"), FileDownloadDlg::tr("ok"));
        QVERIFY(dialog->IsClosing());
        // Queued after the click, since the click only marks the window as closing. The box comes
        // later, from the event loop, when the download has stopped.
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(waitFor([&] { return !dialog; }));
        QCOMPARE(lastBoxText(), FileDownloadDlg::tr("File download has been canceled."));
        QVERIFY2(entries(folder.path()).isEmpty(), qPrintable(entries(folder.path()).join(", ")));
    }

    // Closing the window before the end is a cancel, not a close.
    void closeBeforeTheEndCancels()
    {
        QTemporaryDir folder;
        const qint64 size = 64 * 1024 * 1024;
        service_->routeGeneratedDownload("/v3/file/{team}/{id}", size);
        QPointer<FileDownloadDlg> dialog = open({ serviceFile("f-big", "big.bin", size) }, folder.path());
        // close returns false because the window refuses the close event. It stays visible, with
        // the cancel button already reading "ok", until the download has stopped.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(buttonText(dialog, "cancelButton_"), FileDownloadDlg::tr("ok"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(waitFor([&] { return !dialog; }));
        QVERIFY(entries(folder.path()).isEmpty());
    }

    void downloadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        QTest::newRow("colon") << "a:b.pdf"
                               << "a_b.pdf";
        // Each of the nine characters that Windows forbids in file names becomes one underscore,
        // and the digits between them stay.
        QTest::newRow("the nine") << "1\\2/3:4*5?6\"7<8>9|.txt"
                                  << "1_2_3_4_5_6_7_8_9_.txt";
        QTest::newRow("empty") << ""
                               << "_";
        QTest::newRow("dot") << "."
                             << "_";
        // A name of nothing but dots becomes a single underscore. In "../up.pdf" below, the two
        // dots and the slash are replaced one by one, which gives three.
        QTest::newRow("dot dot") << ".."
                                 << "_";
        QTest::newRow("hidden") << ".bashrc"
                                << "_bashrc";
        QTest::newRow("parent folder") << "../up.pdf"
                                       << "___up.pdf";
        QTest::newRow("control character") << "a\nb.pdf"
                                           << "a_b.pdf";
        // The stem is cut and the suffix kept: 196 letters and the 4 bytes of ".pdf" make 200
        // bytes.
        QTest::newRow("long") << QString(300, QLatin1Char('a')) + ".pdf"
                              << QString(196, QLatin1Char('a')) + ".pdf";
        // The limit counts UTF-8 bytes, not characters. The name has only 154 characters but 304
        // bytes, and it is cut to 98 letters of two bytes plus 4 for the suffix, again 200. No
        // letter is split.
        QTest::newRow("long, two-byte letters")
            << QString(150, QChar(0xe9)) + ".pdf" << QString(98, QChar(0xe9)) + ".pdf";
    }

    // The name a file is saved under: one plain name in the folder.
    void downloadNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        // The function is checked directly first, then through a real download, which shows that
        // the window uses the same name.
        QCOMPARE(DownloadFileName(name), saved);
        QVERIFY(saved.toUtf8().size() <= kMaxDownloadFileNameBytes);
        // The target is a folder inside the temporary one. If a name like "../up.pdf" got through
        // unchanged, the file would land in outer, where the last check on its entries would find
        // it.
        QTemporaryDir outer;
        QVERIFY(QDir(outer.path()).mkdir("in"));
        const QString folder = outer.filePath("in");
        QPointer<FileDownloadDlg> dialog = open({ serviceFile("f-report", name, 18) }, folder);
        QVERIFY(dialog);
        QVERIFY(waitFor([&] { return dialog && dialog->IsCompleted(); }));
        QCOMPARE(entries(folder), QStringList { saved });
        QCOMPARE(entries(outer.path()), QStringList { "in" });
        QCOMPARE(dialog->FileName(), saved);
    }

    // A name that is taken gets a free one; the existing file is kept.
    void existingFileIsKept()
    {
        QTemporaryDir folder;
        {
            // The inner block closes the file, so its content is on disk before the download looks
            // for a free name.
            QFile old(folder.filePath("report.pdf"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("mine");
        }
        QPointer<FileDownloadDlg> dialog = open({ serviceFile("f-report", "report.pdf", 18) }, folder.path());
        QVERIFY(waitFor([&] { return dialog && dialog->IsCompleted(); }));
        QCOMPARE(readFile(folder.filePath("report.pdf")), QByteArray("mine"));
        // The number goes before the suffix, so the file keeps its type.
        QCOMPARE(readFile(folder.filePath("report(1).pdf")), bodies_.value("f-report"));
        QCOMPARE(dialog->FileName(), QStringLiteral("report(1).pdf"));
    }

    // Only to be opened: read-only, opened by the checked open 100 ms
    // later, the window gone; another user's program is refused.
    void openAfterDownload_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("document") << "f-notes"
                                  << "notes.txt" << true;
        // The name has no suffix to give it away. The served body starts with the ELF signature.
        QTest::newRow("program") << "f-tool"
                                 << "tool" << false;
    }

    void openAfterDownload()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, opened);
        testkit::TestClock clock;
        QTemporaryDir folder;
        // Only the refused program brings up a box. An answer queued for the document would be
        // left over and fail cleanup.
        if (!opened)
            MsgBox::AnswerNext(QMessageBox::Ok);
        QPointer<FileDownloadDlg> dialog
            = open({ serviceFile(id, name, bodies_.value(id).size()) }, folder.path(), true);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), FileDownloadDlg::tr("Open File"));
        QVERIFY(dialog->findChild<QSkinButton*>("openFileButton_")->isHidden());
        QVERIFY(dialog->findChild<QSkinButton*>("openDirButton_")->isHidden());
        QVERIFY(waitFor([&] { return !dialog; }));
        const QString path = folder.filePath(name);
        const QFileDevice::Permissions bits = QFileInfo(path).permissions();
        // No write or execute bit may be set for owner, group or others, in both rows. The refused
        // program stays on disk too, and its box names the path.
        QVERIFY(!(bits & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)));
        QVERIFY(!(bits & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
        // Compares the full list, so a second open of the document would fail as well as a missing
        // one.
        QCOMPARE(shell_->targets(platform::ShellRequest::OpenPath),
                 opened ? QStringList { path } : QStringList());
        if (!opened)
            QVERIFY(lastBoxText().contains(QDir::toNativeSeparators(path)));
    }

    // "Open" hands the file to the desktop's opener (a stand-in xdg-open on
    // the path); when it finds no program for the file, the user is told.
    void openWithoutAProgramIsTold_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::newRow("opened") << 0;
        QTest::newRow("no program for it") << 3;
    }

    void openWithoutAProgramIsTold()
    {
        QFETCH(int, exitCode);
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString seen = bin.filePath(QStringLiteral("seen"));
        {
            QFile script(bin.filePath(QStringLiteral("xdg-open")));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // The script writes its argument to a .part file and then renames it, so "seen"
            // doesn't exist until its content is complete. mv is called by its full path because
            // PATH will hold nothing but this folder.
            script.write(QStringLiteral("#!/bin/sh\n"
                                        "printf '%s\\n' \"$1\" > '%1.part'\n"
                                        "/bin/mv '%1.part' '%1'\n"
                                        "exit %2\n")
                             .arg(seen)
                             .arg(exitCode)
                             .toUtf8());
            script.close();
            QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        }
        QTemporaryDir folder;
        QPointer<FileDownloadDlg> dialog
            = open({ serviceFile("f-notes", "notes.txt", bodies_.value("f-notes").size()) }, folder.path());
        QVERIFY(waitFor([&] { return dialog && dialog->IsCompleted(); }));
        auto* openButton = dialog->findChild<QSkinButton*>("openFileButton_");
        QVERIFY(openButton && openButton->isVisible());
        const bool told = exitCode != 0;
        if (told)
            MsgBox::AnswerNext(QMessageBox::Ok);
        shell_.reset();
        const QByteArray path = qgetenv("PATH");
        // With this folder as the whole PATH, the only xdg-open to be found is the script.
        qputenv("PATH", bin.path().toUtf8());
        QTest::mouseClick(openButton, Qt::LeftButton);
        // The opener has ended and been let go of.
        const bool ended = QTest::qWaitFor(
            [&] { return QFile::exists(seen) && qApp->findChildren<QProcess*>().isEmpty(); }, 10000);
        // Restored before the check on ended, because a failing QVERIFY returns at once and later
        // tests would run with the changed PATH.
        qputenv("PATH", path);
        QVERIFY(ended);
        // The box comes from a fresh event after the opener's end.
        QVERIFY(testkit::passTimersDueWithin(0));
        const QString file = folder.filePath("notes.txt");
        QFile record(seen);
        QVERIFY(record.open(QIODevice::ReadOnly));
        // trimmed takes off the newline that the script's printf adds.
        QCOMPARE(QString::fromUtf8(record.readAll()).trimmed(), file);
        // Checked in both rows, so a successful open must stay silent.
        QCOMPARE(MsgBox::ShownBoxes().size(), told ? 1 : 0);
        if (told) {
            QCOMPARE(lastBoxText(),
                     QCoreApplication::translate("CheckedOpen",
                                                 "No program could be started to open the file.\n%0\nPlease "
                                                 "check which program your desktop opens such files with.")
                         .arg(QDir::toNativeSeparators(file)));
        }
        // Opening the file closes the window, whether or not a program was found.
        QVERIFY(!dialog);
    }

    // "CloseDownWnd": the completed window closes itself.
    void closesWhenDoneBySetting()
    {
        testkit::TestClock clock;
        // Must be set before the download ends, as the window acts on it at completion.
        UserConfig::instance()->SetCloseDownWnd(true);
        QTemporaryDir folder;
        QPointer<FileDownloadDlg> dialog = open({ serviceFile("f-report", "report.pdf", 18) }, folder.path());
        QVERIFY(waitFor([&] { return !dialog; }));
        QCOMPARE(entries(folder.path()), QStringList { "report.pdf" });
    }

    // While one window shows a failure, another window's download ends:
    // that window completes, its result is its own.
    void twoWindowsAtOnce()
    {
        QTemporaryDir first;
        QTemporaryDir second;
        bool secondDoneDuringBox = false;
        QPointer<FileDownloadDlg> other;
        // Registered before the failing window opens. The callback runs while that window's box is
        // up, downloads a whole file in the second window from a nested event loop, and only then
        // presses Ok.
        testkit::answerModal<MsgBox>([&](MsgBox* box) {
            other = open({ serviceFile("f-report", "report.pdf", 18) }, second.path());
            secondDoneDuringBox = waitFor([&] { return other && other->IsCompleted(); });
            box->Button(QMessageBox::Ok)->click();
        });
        QPointer<FileDownloadDlg> failing = open({ serviceFile("f-missing", "gone.pdf", 10) }, first.path());
        QVERIFY(waitFor([&] { return !failing; }));
        QVERIFY(secondDoneDuringBox);
        // The second window must outlive the first one's failure and closing. It stays open until
        // cleanup deletes it.
        QVERIFY(other);
        QCOMPARE(entries(second.path()), QStringList { "report.pdf" });
    }

    // Text mode: UTF-8 lines with CR LF under a free name.
    void textModeWritesANewFile()
    {
        QTemporaryDir folder;
        {
            QFile old(folder.filePath("Room_2026.txt"));
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier backup");
        }
        // Lives on the stack and doesn't get delete-on-close, since closing must not delete it.
        // Mode, folder, name and lines are all set before show, which does the writing.
        FileDownloadDlg dialog;
        dialog.SetMode(1);
        dialog.SetFolder(folder.path());
        dialog.SetFileName("Room_2026.txt");
        // The second entry contains a line feed of its own. It must be written as CR LF too, so
        // two entries give three lines in the file.
        dialog.SetLines({ QStringLiteral("[10:00] Ana: h\u00e9llo"), QStringLiteral("two\nlines") });
        dialog.show();
        // True straight after show with no event loop run in between: text mode writes
        // synchronously.
        QVERIFY(dialog.IsCompleted());
        QCOMPARE(dialog.FileName(), QStringLiteral("Room_2026(1).txt"));
        QCOMPARE(readFile(folder.filePath("Room_2026.txt")), QByteArray("earlier backup"));
        QCOMPARE(readFile(folder.filePath("Room_2026(1).txt")),
                 QStringLiteral("[10:00] Ana: h\u00e9llo\r\ntwo\r\nlines\r\n").toUtf8());
        QCOMPARE(dialog.SavedPaths(), QStringList { folder.filePath("Room_2026(1).txt") });
        // "(" sorts before ".", so the numbered file comes first.
        QCOMPARE(entries(folder.path()), (QStringList { "Room_2026(1).txt", "Room_2026.txt" }));
        QVERIFY(dialog.findChild<QWidget*>("progressbarWidget_")->isHidden());
    }

    // A write that fails halfway is reported, never as a completed backup,
    // and leaves nothing.
    void textModeWriteFailure()
    {
        QTemporaryDir folder;
        QStringList lines;
        // 2000 lines of 100 characters plus CR LF come to 204,000 bytes, far beyond the limit of
        // 4096 set below, so the write starts well and then fails.
        for (int i = 0; i < 2000; ++i)
            lines << QString(100, QLatin1Char('x'));
        FileDownloadDlg dialog;
        dialog.SetMode(1);
        dialog.SetFolder(folder.path());
        dialog.SetFileName("Room.txt");
        dialog.SetLines(lines);
        // The box comes up inside show, which would not return without an answer already waiting.
        MsgBox::AnswerNext(QMessageBox::Ok);
        {
            // The limit covers just the write. It is lifted at the end of the block, before the
            // checks run.
            testkit::FileSizeLimit limit(4096);
            dialog.show();
        }
        QVERIFY(!dialog.IsCompleted());
        QCOMPARE(lastBoxText(), FileDownloadDlg::tr("File Open is fail. Please try again.") + "\n[Room.txt]");
        QVERIFY(entries(folder.path()).isEmpty());
    }
};

// The class with Q_OBJECT is defined in this source file, so moc's output has to be included after
// it.
ZENTRO_TEST_MAIN(TestFileDownload)
#include "tst_filedownload.moc"
