// The QB edition's examination of files by the outside inspector: a test
// inspector, signed with the test's own key, does for each file what the
// file's ".code" and ".out" beside it say (an exit code or "crash" or
// "hang", and what it prints), and leaves a ".ran" mark.

#include "../app/TestSigningKey.h"
#include "TestMain.h"

#include "app/AppConfig.h"
#include "app/FileSignature.h"
#include "customer/PIIInspectionDlg.h"
#include "customer/QBMessengerUtil.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// The mark is written first, so it is there even when the script then crashes or hangs. Without a
// ".code" file the exit code is 0. The hang uses exec so that sleep takes over the shell's own
// process: killing that process ends the sleep too, and no child stays behind holding the output
// open.
const char kInspector[] = "#!/bin/sh\n"
                          ": > \"$1.ran\"\n"
                          "[ -f \"$1.out\" ] && cat \"$1.out\"\n"
                          "code=$(cat \"$1.code\" 2>/dev/null || echo 0)\n"
                          "case \"$code\" in\n"
                          "  crash) kill -SEGV $$ ;;\n"
                          "  hang) exec sleep 60 ;;\n"
                          "esac\n"
                          "exit \"$code\"\n";

// One text for several causes: codes 514 and 524, a crash, and a run ended by closing the dialog.
// It has no place for a path.
const QString kCannotRun = "The personal information checker could not be started.\nPlease make sure it is "
                           "installed and try again.";

} // namespace

// Each test writes a small file with its instructions, runs PIIInspectionDlg on it and compares
// the result, the message and the marks. Result 1 lets the files through, 0 refuses them. The
// inspector program and the time limit are static settings of the dialog class, so init sets them
// again before each row.
class TestPiiInspection : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    // Signs the script in writeInspector and gives initTestCase the public key to check it with;
    // both must come from this one object.
    TestSigningKey key_;
    QTemporaryDir dir_;
    QString inspector_;
    // Grows over the whole class, so no two files share a name and an earlier test's ".ran" or
    // ".out" cannot count for a later one.
    int fileNumber_ = 0;

    // Ends the program on failure: with a file half written, the tests after it would blame the
    // dialog.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }

    // The signature covers the script's bytes and lies beside it under the same name plus ".sig".
    // An unsigned program is written just as runnable, so its refusal comes from the signature
    // alone.
    QString writeInspector(const QString& name, bool sign)
    {
        const QString path = dir_.filePath(name);
        writeFile(path, kInspector);
        // A Unix system starts the script only with the execute bit set.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (sign)
            writeFile(path + ".sig", key_.sign(kInspector));
        return path;
    }

    // A file to inspect, its name ending in the extension, with what the
    // inspector does for it.
    QString file(const QString& extension, const QString& code, const QByteArray& output = QByteArray())
    {
        // The third file with ".pdf" becomes f3.pdf, with f3.pdf.code and f3.pdf.out beside it, so
        // the inspected name itself keeps its extension at the end.
        const QString path = dir_.filePath(QStringLiteral("f%1%2").arg(++fileNumber_).arg(extension));
        writeFile(path, "content");
        writeFile(path + ".code", code.toUtf8());
        if (!output.isEmpty())
            writeFile(path + ".out", output);
        return path;
    }

    // Tells that the inspector was started for the file, not that it finished.
    static bool ran(const QString& path) { return QFile::exists(path + ".ran"); }

    // Shows the dialog and waits for its end: its result and message.
    static int run(PIIInspectionDlg& dialog)
    {
        // The spy must exist before show, or an end that comes during show would go unseen.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        // wait is true only for a signal that arrives while it waits; one sent during show is
        // already in the list, so the list is asked too. The -1 for no end at all is a value no
        // test expects.
        if (!finished.wait(15000) && finished.isEmpty())
            return -1;
        return finished.first().first().toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        config_ = new AppConfig(this);
        config_->customType = 4;
        SetTrustedSigningKey(key_.publicPem());
        // Written and signed once for the class; init points the dialog back to it after
        // inspectorNotTrusted has set another.
        inspector_ = writeInspector("PIIInspector.exe", true);
    }

    void init()
    {
        PIIInspectionDlg::SetInspectorProgram(inspector_);
        // Twice as long as run() waits, so the limit ends a hanging inspector there only if the
        // test sets a shorter one, as timeLimit does.
        PIIInspectionDlg::SetTimeLimit(30000);
    }

    void outcome_data()
    {
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("output");
        // On Unix a parent sees only the low byte of an exit code: 519 arrives as 7 and 525 as 13.
        // The codes of these rows all differ in that byte, so they stay apart there too.
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message"); // %1 the path

        QTest::newRow("0 passes") << ".pdf"
                                  << "0" << QByteArray() << true << "";
        // Codes 519 and 520 are judged together with the extension: they pass here on .PNG and
        // .jpg, while .jpeg gets no such pass.
        QTest::newRow("519 on png passes") << ".PNG"
                                           << "519" << QByteArray() << true << "";
        QTest::newRow("520 on jpg passes") << ".jpg"
                                           << "520" << QByteArray() << true << "";
        QTest::newRow("519 on jpeg: password")
            << ".jpeg"
            << "519" << QByteArray() << false << "WensoTalk does not attach files with passwords.\n\n%1";
        // Off those image extensions 520 has no text of its own and ends in the same refusal as
        // the unknown code 1.
        QTest::newRow("520 on a document: catch-all")
            << ".docx"
            << "520" << QByteArray() << false
            << "WensoTalk does not attach files whose check for personal information failed.\n\n%1";
        QTest::newRow("521") << ".pdf"
                             << "521" << QByteArray() << false
                             << "WensoTalk does not attach files that are open or cannot be read.\n\n%1";
        QTest::newRow("522") << ".pdf"
                             << "522" << QByteArray() << false
                             << "WensoTalk does not attach files that do not exist.\n\n%1";
        QTest::newRow("514") << ".pdf"
                             << "514" << QByteArray() << false << kCannotRun;
        QTest::newRow("524") << ".pdf"
                             << "524" << QByteArray() << false << kCannotRun;
        QTest::newRow("1, unknown")
            << ".txt"
            << "1" << QByteArray() << false
            << "WensoTalk does not attach files whose check for personal information failed.\n\n%1";
        QTest::newRow("525 without a block")
            << ".txt"
            << "525" << QByteArray("nothing to say\n") << false
            << "WensoTalk does not attach files with detected personal information.\n\n%1";
        // Each name:count line becomes name*count, so rrn:2 shows as rrn*2. The carriage returns
        // are dropped and the path comes last.
        QTest::newRow("525 with reasons, CR LF")
            << ".txt"
            << "525" << QByteArray("== pii result ==\r\nrrn:2\r\npassport:1\r\n== pii result end ==\r\n")
            << false
            << "WensoTalk does not attach files with detected personal information.\n\n"
               "* Reasons for file attachment restrictions *\n\nrrn*2\npassport*1\n\n%1";
        // A block that is not closed counts as no block: the line rrn:2 is dropped and the message
        // is the one without reasons.
        QTest::newRow("525, no end marker")
            << ".txt"
            << "525" << QByteArray("== pii result ==\nrrn:2\n") << false
            << "WensoTalk does not attach files with detected personal information.\n\n%1";
        // The inspector died: that says nothing of the file.
        QTest::newRow("crash") << ".pdf"
                               << "crash" << QByteArray() << false << kCannotRun;
    }

    void outcome()
    {
        QFETCH(QString, extension);
        QFETCH(QString, code);
        QFETCH(QByteArray, output);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        const QString path = file(extension, code, output);
        PIIInspectionDlg dialog({ path });
        QCOMPARE(run(dialog), accepted ? 1 : 0);
        // Shows that the verdict follows a run of the inspector and was not given before it
        // started.
        QVERIFY(ran(path));
        // The path is known only now, so the row keeps a place for it. Texts without one skip arg,
        // which would log a warning.
        QCOMPARE(dialog.ResultMessage(), message.contains("%1") ? message.arg(path) : message);
        QVERIFY(!dialog.IsCanceled());
    }

    void everyFileInOrder()
    {
        const QString a = file(".pdf", "0");
        const QString b = file(".pdf", "522");
        const QString c = file(".pdf", "0");
        // The empty path is passed over, a passes, and b's refusal ends the run, so c is not
        // started although it would pass.
        PIIInspectionDlg dialog({ QString(), a, b, c });
        QCOMPARE(run(dialog), 0);
        QVERIFY(ran(a));
        QVERIFY(ran(b));
        QVERIFY(!ran(c));
        QVERIFY(dialog.ResultMessage().endsWith(b));

        // With only empty paths there is no file to refuse, and the result is 1 as if all had
        // passed.
        PIIInspectionDlg empty({ QString(), QString() });
        QCOMPARE(run(empty), 1);
    }

    // Both files carry code 0 and would pass if inspected. The extension, in upper case here,
    // refuses the first before any run, and that ends the list for the second.
    void zipIsNeverInspected()
    {
        const QString zip = file(".ZIP", "0");
        const QString after = file(".pdf", "0");
        PIIInspectionDlg dialog({ zip, after });
        QCOMPARE(run(dialog), 0);
        QVERIFY(!ran(zip));
        QVERIFY(!ran(after));
        QCOMPARE(dialog.ResultMessage(),
                 "WensoTalk does not attach files that cannot be checked for personal information.\n\n"
                     + zip);
    }

    void inspectorNotTrusted_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("unsigned") << "unsigned.exe";
        QTest::newRow("missing") << "missing.exe";
    }

    void inspectorNotTrusted()
    {
        QFETCH(QString, program);
        // The unsigned program exists and could run; the other path names no file. Both must end
        // alike, with the file not inspected.
        PIIInspectionDlg::SetInspectorProgram(program == "unsigned.exe" ? writeInspector(program, false)
                                                                        : dir_.filePath(program));
        const QString path = file(".pdf", "0");
        PIIInspectionDlg dialog({ path });
        QCOMPARE(run(dialog), 0);
        QVERIFY(!ran(path));
        // A constant text: it says PIIInspector.exe although the programs of these rows have other
        // names.
        QCOMPARE(dialog.ResultMessage(), QString("PIIInspector.exe file not found!"));
    }

    // 300 ms stand against a sleep of 60 seconds. The marks are not asked for here, as the script
    // may not get as far as its mark in that time.
    void timeLimit()
    {
        PIIInspectionDlg::SetTimeLimit(300);
        const QString path = file(".pdf", "hang");
        PIIInspectionDlg dialog({ path });
        QCOMPARE(run(dialog), 0);
        QCOMPARE(dialog.ResultMessage(),
                 QString("The personal information checker is not responding.\nPlease make sure it is "
                         "running and try again."));
    }

    void cancelWhileRunning_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }

    void cancelWhileRunning()
    {
        QFETCH(bool, escape);
        const QString path = file(".pdf", "hang");
        PIIInspectionDlg dialog({ path });
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Waits until the inspector has started, so that the cancel meets a run under way.
        QTRY_VERIFY_WITH_TIMEOUT(ran(path), 10000);
        if (escape) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
        } else {
            // Found by its object name, so renaming the button needs a change here too.
            auto* cancel = dialog.findChild<QSkinButton*>("cancelBtn_");
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
        // wait counts only a signal that comes from here on; an end sent from inside the click or
        // key press would not satisfy it.
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toInt(), 0);
        // Cancel and refusal both give 0; this flag tells them apart, and a cancel leaves no
        // message.
        QVERIFY(dialog.IsCanceled());
        QCOMPARE(dialog.ResultMessage(), QString());
    }

    void closedMidRun()
    {
        // A close is no cancel: the killed run says the inspector could not work.
        const QString path = file(".pdf", "hang");
        PIIInspectionDlg dialog({ path });
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(ran(path), 10000);
        dialog.close();
        // An end during close() is allowed here: it is already in the list, and wait would not see
        // it again.
        if (finished.isEmpty())
            QVERIFY(finished.wait(10000));
        QCOMPARE(finished.first().first().toInt(), 0);
        QVERIFY(!dialog.IsCanceled());
        // Polled, because the message may come after finished, once the event loop learns that the
        // process has ended.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.ResultMessage(), kCannotRun, 5000);
    }

    void destroyedMidRun()
    {
        // The dialog going first ends its task; nothing of it runs after.
        const QString path = file(".pdf", "hang");
        {
            PIIInspectionDlg dialog({ path });
            dialog.show();
            QTRY_VERIFY_WITH_TIMEOUT(ran(path), 10000);
        }
        // Gives queued events their turn, so a call left over for the destroyed dialog would show
        // up here.
        QCoreApplication::processEvents();
    }

    void parsePatternResult_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("pairs");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("two") << "x\n== pii result ==\na:1\nb:22\n== pii result end ==\n"
                             << QStringList { "a=1", "b=22" };
        QTest::newRow("CR LF") << "== pii result ==\r\na:1\r\n== pii result end ==\r\n"
                               << QStringList { "a=1" };
        // A count that is not a number becomes 999999999, so the finding is kept and not dropped.
        QTest::newRow("bad count") << "== pii result ==\na:x\n== pii result end =="
                                   << QStringList { "a=999999999" };
        // A line needs exactly one colon and a name before it; of these four only b:4 does.
        QTest::newRow("empty name, two colons, no colon")
            << "== pii result ==\n:3\na:1:2\nplain\nb:4\n== pii result end ==" << QStringList { "b=4" };
        QTest::newRow("no end marker") << "== pii result ==\na:1\n" << QStringList();
        // The end marker counts only after a start marker, so this order gives no pairs.
        QTest::newRow("end before start") << "== pii result end ==\na:1\n== pii result ==\n" << QStringList();
    }

    void parsePatternResult()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, pairs);
        // Starts with an entry in it: a parser that only appended, or returned early without
        // clearing, would leave stale=1 in the comparison.
        PIIInspectionDlg::PatternResult result { { "stale", 1 } };
        PIIInspectionDlg::ParsePatternResult(output, result);
        QStringList got;
        for (const auto& pair : result)
            got << QStringLiteral("%1=%2").arg(pair.first).arg(pair.second);
        QCOMPARE(got, pairs);
    }

    void inspectAttachmentsShowsTheRefusal()
    {
        QWidget parent;
        const QString path = file(".pdf", "522");
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(!QBMessengerUtil::InspectAttachments(&parent, { path }));
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, "WensoTalk does not attach files that do not exist.\n\n" + path);
        // Emptied so that the last check sees only boxes of the second call.
        MsgBox::ClearShownBoxes();
        QVERIFY(QBMessengerUtil::InspectAttachments(&parent, { file(".pdf", "0") }));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }
};

ZENTRO_TEST_MAIN(TestPiiInspection)
#include "tst_piiinspection.moc"
