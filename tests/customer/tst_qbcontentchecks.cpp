// The QB edition's checks on what is posted and attached: the personal
// information patterns, the attachment whitelist, the executable test on
// files the test writes, and the testers' switches.

#include "PeFiles.h"
#include "TestMain.h"

#include "app/AppConfig.h"
#include "customer/QBMessengerUtil.h"
#include "platform/Registry.h"
#include "widgets/MsgBox.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

// A refusal has two sides here, the returned value and the box, and most tests compare both
// through MsgBox's list of shown boxes. That list and the queued answers are shared by all tests,
// so init empties them before each row.
class TestQbContentChecks : public QObject
{
    Q_OBJECT

    AppConfig* config_ = nullptr;
    QTemporaryDir dir_;
    QWidget parent_;

    // Opening for writing cuts an existing file to nothing, so rows that use the same name each
    // get their own content.
    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // An invalid QVariant removes the value. That is how the tests get the state of a switch never
    // set, and how they clean up.
    static void setSwitch(const char* name, const QVariant& value)
    {
        // The key carries the application's name, and arg takes %0 as a place marker like %1.
        platform::RegistryKey key(QStringLiteral("HKEY_CURRENT_USER\\Software\\Vorlane\\%0")
                                      .arg(QCoreApplication::applicationName()));
        if (value.isValid())
            key.setValue(QLatin1String(name), value);
        else
            key.remove(QLatin1String(name));
        // Writes the change out at once, before the checked code reads the switch.
        key.sync();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        config_ = new AppConfig(this);
    }

    void init()
    {
        config_->customType = 4;
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void personalInfo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // The form is six digits, a separator and seven digits. The rows pass hyphen, blank, comma
        // and tilde, and a seventh digit of 1 or 5, but not 9.
        QTest::newRow("resident, hyphen") << "900101-1234567" << true;
        QTest::newRow("resident, space") << "900101 1234567" << true;
        QTest::newRow("resident, comma") << "900101,1234567" << true;
        QTest::newRow("resident, tilde") << "900101~1234567" << true;
        QTest::newRow("foreign") << "900101-5234567" << true;
        QTest::newRow("seventh digit 9") << "900101-9234567" << false;
        QTest::newRow("thirteen digits") << "9001011234567" << false;
        QTest::newRow("slash is no separator") << "900101/1234567" << false;
        // The pattern is searched for inside the text, so the letter before it and the extra digit
        // after it do not matter.
        QTest::newRow("not anchored") << "x900101-12345678y" << true;
        QTest::newRow("passport 1+8") << "A12345678" << true;
        QTest::newRow("passport 2+7") << "AB1234567" << true;
        QTest::newRow("passport 1+3+1+4") << "A123B4567" << true;
        // Two forms fit inside it: ZA1234567 as two letters and seven digits, A12345678 as one and
        // eight.
        QTest::newRow("passport inside a word") << "ZA123456789" << true;
        QTest::newRow("mobile number") << "010-1234-5678" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plain text") << "see you at 10:30 in room 4" << false;
    }

    void personalInfo()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QCOMPARE(QBMessengerUtil::ContainsPersonalInfo(&parent_, text, 2), found);
        QCOMPARE(MsgBox::ShownBoxes().size(), found ? 1 : 0);
        // When nothing was found, the queued answer was not used; it must not wait for a later
        // box.
        MsgBox::ClearPendingAnswers();
        // The standard edition never looks.
        config_->customType = 0;
        QVERIFY(!QBMessengerUtil::ContainsPersonalInfo(&parent_, text, 2));
        // The same count as before the second call, which shows that call opened no box.
        QCOMPARE(MsgBox::ShownBoxes().size(), found ? 1 : 0);
    }

    void personalInfoMessageByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("post") << 0 << "Can't post because it contains personal information.";
        QTest::newRow("reply") << 1 << "Can't post because it contains personal information.";
        QTest::newRow("message") << 2 << "Can't send because it contains personal information.";
        QTest::newRow("note") << 3 << "Can't send because it contains personal information.";
        // A kind without a text shows no box, yet the result is still true: the caller must go by
        // the result, not by the box.
        QTest::newRow("other kind") << 7 << "";
    }

    void personalInfoMessageByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, message);
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Several patterns match; one box all the same.
        QVERIFY(QBMessengerUtil::ContainsPersonalInfo(&parent_, "900101-1234567 A12345678", kind));
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(boxes.first().text, message);
            QCOMPARE(boxes.first().title, config_->ApplicationName());
        }
        MsgBox::ClearPendingAnswers();
        // Without a parent: refused all the same, silently.
        MsgBox::ClearShownBoxes();
        QVERIFY(QBMessengerUtil::ContainsPersonalInfo(nullptr, "900101-1234567", kind));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void attachFileTypes_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("whitelist");
        QTest::addColumn<QString>("refused"); // empty: all pass

        const QStringList pdf { ".pdf" };
        QTest::newRow("service's .pdf") << QStringList { "report.pdf" } << pdf << "";
        QTest::newRow("upper-case name") << QStringList { "Report.PDF" } << pdf << "";
        // Only the part from the last dot counts, .gz here, and the list has .tar.gz and .tar but
        // not .gz.
        QTest::newRow("last extension counts")
            << QStringList { "backup.tar.gz" } << QStringList { ".tar.gz", ".tar" } << "backup.tar.gz";
        QTest::newRow("no dot") << QStringList { "README" } << pdf << "README";
        // A name without a dot is looked up as a bare ".", so only a list that holds "." lets it
        // pass.
        QTest::newRow("no dot, dot listed") << QStringList { "README" } << QStringList { "." } << "";
        // The name is lowered before the lookup, as the row with Report.PDF shows, but the list is
        // not, so an entry in upper case does not match.
        QTest::newRow("list compared exactly")
            << QStringList { "report.pdf" } << QStringList { ".PDF" } << "report.pdf";
        QTest::newRow("list without dots")
            << QStringList { "report.pdf" } << QStringList { "pdf" } << "report.pdf";
        QTest::newRow("empty list refuses") << QStringList { "notes.txt" } << QStringList() << "notes.txt";
        // Being listed is not enough: the content is examined too, and an executable is refused
        // under any listed name.
        QTest::newRow("executable named .txt")
            << QStringList { "tool.txt" } << QStringList { ".txt" } << "tool.txt";
        QTest::newRow("dll passes when listed") << QStringList { "lib.dll" } << QStringList { ".dll" } << "";
        // a.pdf passes; b.exe is listed but holds an executable. c.zip is not listed either, yet
        // the box names only the first file refused.
        QTest::newRow("first refusal ends the test")
            << QStringList { "a.pdf", "b.exe", "c.zip" } << QStringList { ".pdf", ".exe" } << "b.exe";
        QTest::newRow("no paths") << QStringList() << QStringList() << "";
    }

    void attachFileTypes()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, whitelist);
        QFETCH(QString, refused);
        QStringList paths;
        for (const QString& name : names) {
            QByteArray bytes = "plain text\n";
            // Only these names get a PE image; the other files hold plain text, so for them the
            // extension alone decides.
            if (name == "b.exe" || name == "tool.txt")
                bytes = pefiles::image(pefiles::Executable);
            else if (name == "lib.dll")
                bytes = pefiles::image(pefiles::Dll);
            paths << write(name, bytes);
        }
        MsgBox::AnswerNext(QMessageBox::Ok);
        QCOMPARE(QBMessengerUtil::CheckAttachFileTypes(&parent_, paths, whitelist), refused.isEmpty());
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.size(), refused.isEmpty() ? 0 : 1);
        if (!refused.isEmpty()) {
            QCOMPARE(boxes.first().text,
                     QString("WensoTalk cannot attach the following types of files.\n\n"
                             "For files you need for your work, please contact the person in charge.\n\n%1")
                         .arg(dir_.filePath(refused)));
        }
        MsgBox::ClearPendingAnswers();
        config_->customType = 0;
        // An empty list, which refuses every file in edition 4, lets all of them pass here.
        QVERIFY(QBMessengerUtil::CheckAttachFileTypes(&parent_, paths, QStringList()));
    }

    void uploadCheckSwitch_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("off");
        QTest::newRow("missing") << QVariant() << false;
        QTest::newRow("1") << QVariant(1) << true;
        // The number and the text 1 both turn the switch on, but 2 does not: the value is compared
        // with 1 and not merely tested for being set.
        QTest::newRow("text 1") << QVariant("1") << true;
        QTest::newRow("2") << QVariant(2) << false;
    }

    void uploadCheckSwitch()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, off);
        setSwitch("test_disable_file_upload_check", value);
        // Its extension is on the list of the call below, so only the content can refuse it, and
        // the result then equals the switch.
        const QString exe = write("switch.exe", pefiles::image(pefiles::Executable));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QCOMPARE(QBMessengerUtil::IsFileUploadCheckDisabled(), off);
        QCOMPARE(QBMessengerUtil::CheckAttachFileTypes(&parent_, { exe }, { ".exe" }), off);
        MsgBox::ClearPendingAnswers();
        // The value outlives the test in the registry; left there, it would let files pass in the
        // tests that follow.
        setSwitch("test_disable_file_upload_check", QVariant());
    }

    void piiCheckSwitch()
    {
        // With the switch on, no dialog and no inspector: allowed at once.
        setSwitch("test_disable_pii_check", 1);
        QVERIFY(QBMessengerUtil::IsPiiCheckDisabled());
        // This class sets up no inspector, so the true result rests on the switch.
        QVERIFY(QBMessengerUtil::InspectAttachments(&parent_, { write("any.pdf", "%PDF-1.4") }));
        setSwitch("test_disable_pii_check", QVariant());
        QVERIFY(!QBMessengerUtil::IsPiiCheckDisabled());
        // No paths: nothing to inspect.
        QVERIFY(QBMessengerUtil::InspectAttachments(&parent_, {}));
        config_->customType = 0;
        // The switch is off again by now, so here the edition alone lets the file pass.
        QVERIFY(QBMessengerUtil::InspectAttachments(&parent_, { dir_.filePath("any.pdf") }));
    }

    void exeImage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("executable");
        QTest::newRow("exe") << pefiles::image(pefiles::Executable) << true;
        QTest::newRow("dll") << pefiles::image(pefiles::Dll) << false;
        QTest::newRow("object file, no executable bit") << pefiles::image(pefiles::NotExecutable) << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("MZ alone") << QByteArray("MZ") << false;
        // After a DOS header of 0x40 bytes the signature and file header take 24 more, with the
        // flags in the last two. Only 20 are left, so the flags are cut off.
        QTest::newRow("cut in the PE header") << pefiles::image(pefiles::Executable).left(0x40 + 20) << false;
        // The offset of the PE header fills four bytes from 0x3C; a cut at 0x3E leaves half of it.
        QTest::newRow("cut in the DOS header") << pefiles::image(pefiles::Executable).left(0x3E) << false;
        QTest::newRow("offset past the end") << pefiles::withOffset(0x7FFFFFF0u) << false;
        // In 32 bits this offset plus 24 wraps round to 23, and as a signed number it is -1.
        // Either would point a careless bounds check back at the file's start.
        QTest::newRow("offset near 4 GiB") << pefiles::withOffset(0xFFFFFFFFu) << false;
        QTest::newRow("offset into the DOS header") << pefiles::withOffset(0x02u) << false;
        // The length 4 is given because the signature ends in two zero bytes, at which a plain
        // string would stop.
        QTest::newRow("no PE signature")
            << pefiles::image(pefiles::Executable).replace(QByteArray("PE\0\0", 4), QByteArray("PX\0\0", 4))
            << false;
        // Longer than 0x40 bytes and starting with MZ, so four letters of the sentence are read as
        // the offset.
        QTest::newRow("text") << QByteArray(
            "MZ is how it starts, and then some text that goes on and on and on...")
                              << false;
    }

    void exeImage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, executable);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QCOMPARE(QBMessengerUtil::IsExeImage(buffer), executable);
        // The same bytes through a path must give the same answer as through the open device. The
        // name ends in .bin, so only the content can decide.
        QCOMPARE(QBMessengerUtil::IsExe(write(QStringLiteral("image.bin"), bytes)), executable);
    }

    // A file that cannot be opened counts as no executable.
    void exeOfMissingFile() { QVERIFY(!QBMessengerUtil::IsExe(dir_.filePath("missing.exe"))); }
};

ZENTRO_TEST_MAIN(TestQbContentChecks)
#include "tst_qbcontentchecks.moc"
