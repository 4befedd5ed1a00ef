// A send and a receive window joined over 127.0.0.1 move a tree of files
// and folders: it arrives identical in both payload modes, the folder is
// settled as the settings say, either side can cancel, a name that exists
// gets the next "(n)", and a connection lost or a chunk that does not
// decrypt leaves nothing partial and names what did not arrive. A peer
// written to the protocol alone talks to each window.
//
// With ZENTRO_P2P_SCREENSHOTS set to a folder, the windows are pictured
// there as they stand: the offer, a transfer running on both sides, the
// finished one and one with a file missing.

#include "P2PTestKit.h"
#include "P2PWindowKit.h"
#include "TestClock.h"
#include "TestMain.h"
#include "app/AppConfig.h"
#include "app/Application.h"
#include "app/HeaderLink.h"
#include "app/SessionState.h"
#include "common/NameTexts.h"
#include "image/DpiScale.h"
#include "main/MainHeaderLink.h"
#include "storage/FileTreeWidget.h"
#include "storage/FileTreeWidgetItem.h"
#include "storage/P2P_SessionRequest.h"
#include "widgets/DialogPositioner.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

using namespace p2ptest;

namespace {

constexpr qint64 kBigBytes = 50 * 1024 * 1024;

void picture(QWidget* window, const char* name)
{
    const QString folder = qEnvironmentVariable("ZENTRO_P2P_SCREENSHOTS");
    if (folder.isEmpty() || !window)
        return;
    QDir().mkpath(folder);
    window->grab().save(QDir(folder).filePath(QStringLiteral("p2p-%1.png").arg(QLatin1String(name))));
}

} // namespace

class TestP2PWindows : public QObject
{
    Q_OBJECT

    QTranslator english_;
    QTemporaryDir work_;
    QString source_;
    QString target_;
    QMap<QString, QByteArray> sourceTree_;

    QString src(const QString& relative) const { return source_ + QLatin1Char('/') + relative; }
    QString dst(const QString& relative) const { return target_ + QLatin1Char('/') + relative; }

    void freshTarget()
    {
        QDir(target_).removeRecursively();
        QVERIFY(QDir().mkpath(target_));
    }

private slots:
    void initTestCase()
    {
        startWindowsProgram(english_, this);
        QVERIFY(work_.isValid());
        QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/Downloads")));
        source_ = work_.filePath(QStringLiteral("source"));
        target_ = work_.filePath(QStringLiteral("target"));
        // Nesting, an empty file and folder, names beyond ASCII, 50 MB.
        QVERIFY(writeFile(src("Project/empty.txt"), QByteArray()));
        QVERIFY(QDir().mkpath(src("Project/empty folder")));
        QVERIFY(writeFile(src("Project/sub/deeper/data.bin"), randomBytes(100000, 1)));
        QVERIFY(writeFile(src("Project/한국어 이름.txt"), QStringLiteral("안녕하세요").toUtf8()));
        QVERIFY(writeFile(src("Project/naïve café.md"), "# café\n"));
        QVERIFY(writeFile(src("Project/big.bin"), randomBytes(kBigBytes, 2)));
        QVERIFY(writeFile(src("notes.txt"), "top level\n"));
        sourceTree_ = rebased(snapshot(src("Project")), QStringLiteral("Project/"));
        sourceTree_.insert(QStringLiteral("Project"), "<dir>");
        sourceTree_.insert(QStringLiteral("notes.txt"), snapshot(source_).value(QStringLiteral("notes.txt")));
    }

    void init()
    {
        freshTarget();
        setReceiverConfig(true, false, target_, false);
    }

    void cleanup()
    {
        closeNotices();
        delete P2P_SessionWidget::existingInstance();
    }

    void treeArrivesWhole_data()
    {
        QTest::addColumn<bool>("relay");
        QTest::newRow("direct, enciphered") << false;
        QTest::newRow("relay, plain in its TLS") << true;
    }

    void treeArrivesWhole()
    {
        QFETCH(bool, relay);
        WindowPair pair;
        QVERIFY(pair.open(relay));
        QCOMPARE(pair.send->PayloadMode(), relay ? 3 : 2);
        QCOMPARE(pair.recv->PayloadMode(), relay ? 3 : 2);
        QSignalSpy report(P2P_SessionWidget::instance(), &P2P_SessionWidget::sig_TransferReport);
        pair.start({ src("Project"), src("notes.txt") });
        QVERIFY(pair.bothComplete());
        QCOMPARE(snapshot(target_), sourceTree_);
        QVERIFY(temporaryFiles(target_).isEmpty());
        QVERIFY(pair.recv->isVisible());
        QCOMPARE(pair.recv->TargetFolder(), target_);
        QCOMPARE(pair.recv->DoneBytes(), pair.send->FileList().totalSize);
        QCOMPARE(pair.send->ProgressBar()->value(), 100);
        QCOMPARE(pair.recv->ProgressBar()->value(), 100);
        // The information line shows a few times a second, and the end always.
        const QString whole = FileSizeText(quint64(pair.send->FileList().totalSize));
        QVERIFY(pair.send->InfoLabel()->text().contains(whole + QStringLiteral(" of ") + whole));
        QVERIFY(pair.recv->InfoLabel()->text().contains(whole + QStringLiteral(" of ") + whole));
        QCOMPARE(pair.recv->CancelButton()->text(), text("FileTransDlg", "Complete"));
        QCOMPARE(pair.send->CancelButton()->text(), text("FileTransDlg", "Complete"));
        QVERIFY(pair.recv->MissingNames().isEmpty());
        QVERIFY(pair.recv->OpenButton()->isVisible());
        QVERIFY(!pair.recv->AcceptButton()->isVisible());
        for (FileTreeWidgetItem* item : pair.recv->Tree()->Items()) {
            if (item->isFile)
                QCOMPARE(item->text(FileTreeWidget::ProgressColumn), QStringLiteral("100 %"));
        }
        // The room hears of it, with the listing of everything that went.
        QCOMPARE(report.size(), 1);
        QCOMPARE(report.first().at(0).toInt(), 1);
        QCOMPARE(report.first().at(1).toLongLong(), kRoom);
        QCOMPARE(report.first().at(2).toString(), kReceiverName);
        const QString listing = report.first().at(3).toString();
        QVERIFY(listing.startsWith(QStringLiteral("[Project]\n")));
        QVERIFY(listing.contains(QStringLiteral("\n    [empty folder]\n")));
        QVERIFY(listing.contains(QStringLiteral("\n        [deeper]\n            data.bin\n")));
        QVERIFY(listing.endsWith(QStringLiteral("notes.txt\n")));
        QVERIFY(pair.send->windowTitle().startsWith(text("FileSendDlg", "FileSendDlgCaption")));
        QVERIFY(pair.recv->windowTitle().contains(kSenderName));
        if (!relay) {
            picture(pair.recv, "finished");
        }
        // Done: the button closes at once and releases the session.
        QTest::mouseClick(pair.recv->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!pair.recv);
        QVERIFY(P2P_SessionWidget::instance()->FindSession(kReceiverKey)->mustRemove);
    }

    // The settings decide whether the acceptance asks for the folder, and
    // the first answer given through the picker may keep that folder.
    void folderQuestion_data()
    {
        QTest::addColumn<bool>("firstDownload");
        QTest::addColumn<int>("answer"); // to the one-time question; 0 when not asked
        QTest::addColumn<bool>("cancelFirst"); // the picker is cancelled once
        QTest::newRow("first time, keep it") << true << int(QMessageBox::Yes) << false;
        QTest::newRow("first time, ask again") << true << int(QMessageBox::No) << false;
        QTest::newRow("asked before") << false << 0 << false;
        QTest::newRow("picker cancelled, then chosen") << false << 0 << true;
    }

    void folderQuestion()
    {
        QFETCH(bool, firstDownload);
        QFETCH(int, answer);
        QFETCH(bool, cancelFirst);
        // The stored folder is gone: the picker starts in Downloads.
        setReceiverConfig(false, true, work_.filePath(QStringLiteral("gone")), firstDownload);
        const QString chosen = work_.filePath(QStringLiteral("chosen"));
        QDir(chosen).removeRecursively();
        QVERIFY(QDir().mkpath(chosen));
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.start({ src("notes.txt") });
        QVERIFY(waitUntil([&] { return pair.recv->Offered(); }));
        QVERIFY(pair.recv->isVisible());
        QVERIFY(pair.recv->AcceptButton()->isEnabled());
        QCOMPARE(pair.recv->InfoLabel()->text(),
                 text("FileRecvDlg", "%0 is trying to transfer files. Would you like to receive?")
                     .arg(kSenderName));
        picture(pair.recv, "offer");
        QString startedIn;
        bool questionAsked = false;
        int pickers = 0;
        ModalDriver driver([&] {
            if (QFileDialog* picker = pair.recv ? pair.recv->FolderDialog() : nullptr) {
                if (!picker->isVisible())
                    return false;
                ++pickers;
                startedIn = picker->directory().absolutePath();
                if (cancelFirst && pickers == 1) {
                    picker->reject();
                    return false;
                }
                picker->setDirectory(chosen);
                static_cast<QDialog*>(picker)->accept();
                return answer == 0;
            }
            if (MsgBox* box = modalBox()) {
                questionAsked = true;
                box->Button(answer)->click();
                return true;
            }
            return false;
        });
        QTest::mouseClick(pair.recv->AcceptButton(), Qt::LeftButton);
        if (cancelFirst) {
            // The offer stays: Accept works again.
            QVERIFY(pair.recv->Offered());
            QVERIFY(pair.recv->AcceptButton()->isVisible());
            QTest::mouseClick(pair.recv->AcceptButton(), Qt::LeftButton);
        }
        QVERIFY(pair.bothComplete());
        QCOMPARE(pickers, cancelFirst ? 2 : 1);
        QCOMPARE(startedIn, QDir::homePath() + QStringLiteral("/Downloads"));
        QCOMPARE(questionAsked, answer != 0);
        QCOMPARE(pair.recv->TargetFolder(), chosen);
        QVERIFY(QFile::exists(chosen + QStringLiteral("/notes.txt")));
        UserConfig* config = UserConfig::instance();
        QVERIFY(!config->GetFirstFileDownload());
        QCOMPARE(!config->GetDownPathRouting(), answer == int(QMessageBox::Yes));
        if (answer == int(QMessageBox::Yes))
            QCOMPARE(config->GetDownPathTarget(), chosen);
        QVERIFY(!config->GetP2PAutoAccept());
    }

    // In every language the folder picker is Qt's, in the language's words
    // (Qt's own catalogue), and the one-time question that follows is the
    // program's own box with its own answer buttons.
    void receiveQuestionsInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("picker"); // accept, cancel
        QTest::addColumn<QStringList>("question"); // yes, no
        QTest::newRow("en") << "en" << QStringList { "&Choose", "Cancel" } << QStringList { "Yes", "No" };
        QTest::newRow("ko") << "ko"
                            << QStringList { QString::fromUtf8("선택(&C)"), QString::fromUtf8("취소") }
                            << QStringList { QString::fromUtf8("예"), QString::fromUtf8("아니요") };
        QTest::newRow("ja") << "ja"
                            << QStringList { QString::fromUtf8("選択(&C)"), QString::fromUtf8("キャンセル") }
                            << QStringList { QString::fromUtf8("はい"), QString::fromUtf8("いいえ") };
        QTest::newRow("zh") << "zh"
                            << QStringList { QString::fromUtf8("选择(&C)"), QString::fromUtf8("取消") }
                            << QStringList { QString::fromUtf8("是"), QString::fromUtf8("否") };
        QTest::newRow("zh_TW") << "zh-TW"
                               << QStringList { QString::fromUtf8("選擇(&C)"), QString::fromUtf8("取消") }
                               << QStringList { QString::fromUtf8("是"), QString::fromUtf8("否") };
    }

    void receiveQuestionsInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, picker);
        QFETCH(QStringList, question);
        const auto english = qScopeGuard([] { Application::InstallTranslators(QStringLiteral("en")); });
        QVERIFY(Application::InstallTranslators(language));
        setReceiverConfig(false, true, QString(), true);
        const QString chosen = work_.filePath(QStringLiteral("chosen-") + language);
        QVERIFY(QDir().mkpath(chosen));
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.start({ src("notes.txt") });
        QVERIFY(waitUntil([&] { return pair.recv->Offered(); }));
        QStringList pickerButtons;
        QStringList questionButtons;
        ModalDriver driver([&] {
            if (QFileDialog* dialog = pair.recv ? pair.recv->FolderDialog() : nullptr) {
                if (!dialog->isVisible())
                    return false;
                auto* buttons = dialog->findChild<QDialogButtonBox*>();
                if (buttons && buttons->button(QDialogButtonBox::Open)
                    && buttons->button(QDialogButtonBox::Cancel))
                    pickerButtons = QStringList { buttons->button(QDialogButtonBox::Open)->text(),
                                                  buttons->button(QDialogButtonBox::Cancel)->text() };
                dialog->setDirectory(chosen);
                static_cast<QDialog*>(dialog)->accept();
                return false;
            }
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                // Any other box than the program's shows here as no buttons at all.
                if (auto* own = qobject_cast<MsgBox*>(box))
                    questionButtons = QStringList { own->Button(QMessageBox::Yes)->text(),
                                                    own->Button(QMessageBox::No)->text() };
                box->done(QMessageBox::Yes);
                return true;
            }
            return false;
        });
        QTest::mouseClick(pair.recv->AcceptButton(), Qt::LeftButton);
        QVERIFY(pair.bothComplete());
        QCOMPARE(pickerButtons, picker);
        QCOMPARE(questionButtons, question);
        QCOMPARE(UserConfig::instance()->GetDownPathTarget(), chosen);
    }

    // Either side's cancel stops both: what arrived whole stays, the file
    // cut short leaves nothing, the other side says who cancelled in its own
    // window, and the cancelling window closes a second later (on the test's
    // clock).
    void cancelFromEitherSide_data()
    {
        QTest::addColumn<bool>("senderCancels");
        QTest::newRow("sender") << true;
        QTest::newRow("receiver") << false;
    }

    void cancelFromEitherSide()
    {
        QFETCH(bool, senderCancels);
        testkit::TestClock clock(testkit::TestClock::Manual);
        QVERIFY(writeFile(src("cancel/first.txt"), "arrives"));
        QVERIFY(writeFile(src("cancel/zz/huge.bin"), randomBytes(20 * 1024 * 1024, 5)));
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.line.holdAfter(400000);
        pair.start({ src("cancel/first.txt"), src("cancel/zz") });
        QVERIFY(waitUntil([&] { return pair.line.waiting() > 0 && pair.recv->DoneBytes() > 3 * 65536; }));
        picture(pair.send, "sending");
        picture(pair.recv, "running");
        FileTransDlg* canceller
            = senderCancels ? static_cast<FileTransDlg*>(pair.send) : static_cast<FileTransDlg*>(pair.recv);
        FileTransDlg* other
            = senderCancels ? static_cast<FileTransDlg*>(pair.recv) : static_cast<FileTransDlg*>(pair.send);
        QPointer<FileTransDlg> cancelling(canceller);
        QTest::mouseClick(canceller->CancelButton(), Qt::LeftButton);
        QVERIFY(!canceller->isVisible());
        pair.line.release();
        QTRY_VERIFY(other->Cancelled());
        const QString notice = senderCancels ? text("FileRecvDlg", "cancel by sender.")
                                             : text("FileSendDlg", "cancel by receiver.");
        QTRY_COMPARE(other->InfoLabel()->text(), notice);
        QVERIFY(other->PeerStopped());
        QVERIFY(noticeTexts().isEmpty());
        QCOMPARE(other->CancelButton()->text(), text("FileTransDlg", "Close"));
        // Whole files stay; nothing of the cut one, nor its folder.
        QVERIFY(temporaryFiles(target_).isEmpty());
        QVERIFY(QFile::exists(dst("first.txt")));
        QVERIFY(!QFileInfo::exists(dst("zz")));
        QCOMPARE(pair.recv->MissingNames(), QStringList { "zz/huge.bin" });
        QVERIFY(cancelling);
        QCOMPARE(clock.pendingDelays(), QVector<int> { 1000 });
        clock.runNext();
        QTRY_VERIFY(!cancelling);
        // The other title says who cancelled, never that this side ended it.
        const QString who = senderCancels ? text("FileRecvDlg", "%0 canceled the transfer").arg(kSenderName)
                                          : text("FileSendDlg", "%0 canceled the transfer").arg(kReceiverName);
        QTRY_VERIFY2(other->windowTitle().contains(who), qPrintable(other->windowTitle()));
        // The cancelling side released its session.
        QVERIFY(P2P_SessionWidget::instance()
                    ->FindSession(senderCancels ? kSenderKey : kReceiverKey)
                    ->mustRemove);
    }

    // The sender cancels an offer before it is answered: the receiver's
    // window says so in front, and only Close is left to press.
    void senderCancelsAPendingOffer()
    {
        testkit::TestClock clock(testkit::TestClock::Manual);
        setReceiverConfig(false, false, target_, false);
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.start({ src("notes.txt") });
        QVERIFY(waitUntil([&] { return pair.recv->Offered() && pair.recv->isVisible(); }));
        QVERIFY(pair.recv->AcceptButton()->isVisible());
        QVERIFY(pair.recv->AutoAcceptCheck()->isVisible());
        QTest::mouseClick(pair.send->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY(pair.recv->PeerStopped());
        QCOMPARE(pair.recv->InfoLabel()->text(), text("FileRecvDlg", "cancel by sender."));
        QVERIFY(!pair.recv->AcceptButton()->isVisible());
        QVERIFY(!pair.recv->AutoAcceptCheck()->isVisible());
        QVERIFY(!pair.recv->OpenButton()->isVisible());
        QVERIFY(pair.recv->CancelButton()->isVisible());
        QCOMPARE(pair.recv->CancelButton()->text(), text("FileTransDlg", "Close"));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(pair.recv));
        picture(pair.recv, "offer-cancelled");
        QVERIFY(snapshot(target_).isEmpty());
        QTest::mouseClick(pair.recv->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!pair.recv);
    }

    // An offer the receiver declines, with its button or with Escape: the
    // sender, waiting for the answer, is told in its own window, which comes
    // to the front, not in a box that may open behind it; its button then
    // closes it at once.
    void declinedOfferToldInTheSendersWindow_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("button") << false;
        QTest::newRow("escape") << true;
    }

    void declinedOfferToldInTheSendersWindow()
    {
        QFETCH(bool, escape);
        testkit::TestClock clock(testkit::TestClock::Manual);
        setReceiverConfig(false, false, target_, false);
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.start({ src("notes.txt") });
        QVERIFY(waitUntil([&] { return pair.recv->Offered() && pair.recv->isVisible(); }));
        QCOMPARE(pair.send->InfoLabel()->text(),
                 text("FileSendDlg", "Waiting for %0's response.").arg(kReceiverName));
        // The offer stands in front of the sender's window.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(pair.recv));
        if (escape)
            QTest::keyClick(pair.recv, Qt::Key_Escape);
        else
            QTest::mouseClick(pair.recv->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY(pair.send->PeerStopped());
        QCOMPARE(pair.send->InfoLabel()->text(), text("FileSendDlg", "cancel by receiver."));
        QCOMPARE(pair.send->InfoLabel()->text(), QStringLiteral("The recipient canceled the transfer."));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(pair.send));
        QVERIFY(pair.send->isVisible());
        QVERIFY(noticeTexts().isEmpty());
        QCOMPARE(pair.send->CancelButton()->text(), text("FileTransDlg", "Close"));
        // The receiver's window goes a second later; the sender's waits for its button.
        QCOMPARE(clock.pendingDelays(), QVector<int> { 1000 });
        clock.runNext();
        QTRY_VERIFY(!pair.recv);
        QVERIFY(pair.send);
        QTest::mouseClick(pair.send->CancelButton(), Qt::LeftButton);
        QTRY_VERIFY(!pair.send);
        QVERIFY(clock.pendingDelays().isEmpty());
        QVERIFY(P2P_SessionWidget::instance()->FindSession(kSenderKey)->mustRemove);
    }

    // A name that exists keeps its file, one that appears while the file
    // arrives too; the new one takes the next "(n)", and while it arrives it
    // carries a hidden temporary name beside its place.
    void clashTakesTheNextNumber()
    {
        QVERIFY(writeFile(dst("report.txt"), "old report"));
        QVERIFY(writeFile(dst("report(1).txt"), "older copy"));
        QVERIFY(writeFile(dst("Photos/a.jpg"), "old photo"));
        QVERIFY(writeFile(src("clash/report.txt"), "new report"));
        QVERIFY(writeFile(src("clash/Photos/a.jpg"), "new photo"));
        QVERIFY(writeFile(src("clash/Photos/movie.bin"), randomBytes(8 * 1024 * 1024, 6)));
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.line.holdAfter(300000);
        pair.start({ src("clash/report.txt"), src("clash/Photos") });
        QVERIFY(waitUntil([&] { return pair.line.waiting() > 0; }));
        const QStringList arriving = temporaryFiles(target_);
        QCOMPARE(arriving.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("/Photos/\\.zentro-[0-9a-f]{16}\\.part$"))
                     .match(arriving.first())
                     .hasMatch(),
                 qPrintable(arriving.first()));
        QVERIFY(writeFile(dst("Photos/movie.bin"), "appeared meanwhile"));
        pair.line.release();
        QVERIFY(pair.bothComplete());
        auto content = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
        };
        QCOMPARE(content(dst("report.txt")), QByteArray("old report"));
        QCOMPARE(content(dst("report(1).txt")), QByteArray("older copy"));
        QCOMPARE(content(dst("report(2).txt")), QByteArray("new report"));
        QCOMPARE(content(dst("Photos/a.jpg")), QByteArray("old photo"));
        QCOMPARE(content(dst("Photos/a(1).jpg")), QByteArray("new photo"));
        QCOMPARE(content(dst("Photos/movie.bin")), QByteArray("appeared meanwhile"));
        QCOMPARE(QFileInfo(dst("Photos/movie(1).bin")).size(), qint64(8 * 1024 * 1024));
        QVERIFY(temporaryFiles(target_).isEmpty());
    }

    // The connection goes in the middle of a file: the title and button say
    // so, the window names what did not arrive, and nothing partial stays
    // (the folder made for the cut file neither).
    void dropMidFile()
    {
        QVERIFY(writeFile(src("drop/a/small.txt"), "whole"));
        QVERIFY(writeFile(src("drop/b/cut.bin"), randomBytes(20 * 1024 * 1024, 7)));
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.line.holdAfter(300000);
        pair.start({ src("drop/a/small.txt"), src("drop/b") });
        QVERIFY(waitUntil([&] { return pair.line.waiting() > 0 && pair.recv->DoneBytes() > 65536 * 3; }));
        pair.line.cutReceiver();
        QTRY_VERIFY(pair.recv->Cancelled());
        QVERIFY(pair.recv->windowTitle().contains(
            text("FileRecvDlg", "Closed the connection with %0.").arg(kSenderName)));
        QCOMPARE(pair.recv->CancelButton()->text(), text("FileRecvDlg", "Close"));
        QVERIFY(!pair.recv->Completed());
        QCOMPARE(pair.recv->MissingNames(), QStringList { "b/cut.bin" });
        QCOMPARE(pair.recv->InfoLabel()->text(),
                 text("FileRecvDlg", "%1 of %2 files did not arrive.")
                     .arg(QStringLiteral("1"), QStringLiteral("2")));
        QVERIFY(pair.recv->InfoLabel()->toolTip().contains(QStringLiteral("b/cut.bin")));
        QVERIFY(QFile::exists(dst("small.txt")));
        QVERIFY(!QFileInfo::exists(dst("b")));
        QVERIFY(temporaryFiles(target_).isEmpty());
        // A visible window stays for the user to read.
        QVERIFY(pair.recv->isVisible());
        picture(pair.recv, "one-file-missing");
    }

    // A chunk that does not decrypt ends the transfer as a protocol error:
    // the peer is told, nothing of the file stays.
    void chunkThatDoesNotDecrypt()
    {
        SocketPair sockets;
        QVERIFY(sockets.open());
        QPointer<FileRecvDlg> recv = new FileRecvDlg;
        recv->SetPeerName(kSenderName);
        recv->SetSocket(sockets.far(), false);
        RawPeer sender(sockets.near(), P2P_FrameCodec::mode_cipher);
        QVERIFY(sender.offer({ "?x.bin|200000|1|1|0" }));
        QByteArray index;
        QVERIFY(sender.expect(cmd_file_request, &index));
        QCOMPARE(index, QByteArray("1"));
        sender.send(cmd_file_data, randomBytes(65536, 8));
        QVERIFY(sender.expect(cmd_file_data));
        QCOMPARE(temporaryFiles(target_).size(), 1);
        // Seventeen bytes are no cipher text of whole blocks.
        sender.sendBytes(QByteArray("00017") + QByteArray(17, 'x'));
        QVERIFY(sender.expect(cmd_file_request_cancel));
        QTRY_VERIFY(recv->Cancelled());
        QVERIFY(temporaryFiles(target_).isEmpty());
        QVERIFY(!QFileInfo::exists(dst("x.bin")));
        QCOMPARE(recv->MissingNames(), QStringList { "x.bin" });
        QCOMPARE(recv->CancelButton()->text(), text("FileRecvDlg", "Close"));
        delete recv;
    }

    // A sender that follows the protocol to the letter: one part holding
    // the whole list, a folder with the size its file system gives,
    // several frames in one write.
    void receiverWithAPeerOfTheProtocol()
    {
        SocketPair sockets;
        QVERIFY(sockets.open());
        QPointer<FileRecvDlg> recv = new FileRecvDlg;
        recv->SetPeerName(kSenderName);
        recv->SetSocket(sockets.far(), true);
        RawPeer sender(sockets.near(), P2P_FrameCodec::mode_relay);
        const QByteArray body = randomBytes(70000, 9);
        QVERIFY(sender.offer({ "?docs|4096|0|1|0?body.bin|70000|1|2|1?empty|0|1|3|1" }));
        QVERIFY(sender.expect(cmd_file_request));
        // The first chunk and, unasked, nothing else: one chunk in flight.
        sender.send(cmd_file_data, body.left(65536));
        QVERIFY(sender.expect(cmd_file_data));
        // The last chunk and the end in one write.
        sender.sendBytes(sender.frameOf(cmd_file_data, body.mid(65536)) + sender.frameOf(cmd_file_end));
        QVERIFY(sender.expect(cmd_file_data));
        QByteArray next;
        QVERIFY(sender.expect(cmd_file_request, &next));
        QCOMPARE(next, QByteArray("3"));
        sender.send(cmd_file_end);
        QVERIFY(sender.expect(cmd_file_complete));
        QTRY_VERIFY(recv->Completed());
        QCOMPARE(recv->FileList().totalSize, qint64(70000));
        QFile received(dst("docs/body.bin"));
        QVERIFY(received.open(QIODevice::ReadOnly));
        QCOMPARE(received.readAll(), body);
        QCOMPARE(QFileInfo(dst("docs/empty")).size(), qint64(0));
        QCOMPARE(recv->ProgressBar()->value(), 100);
        delete recv;
    }

    // A receiver to the letter, against the send window: the room hears of
    // the end.
    void senderWithAPeerOfTheProtocol()
    {
        QVERIFY(writeFile(src("letter/one.txt"), "one"));
        QVERIFY(writeFile(src("letter/two.bin"), randomBytes(100000, 10)));
        SocketPair sockets;
        QVERIFY(sockets.open());
        P2P_SessionWidget* registry = P2P_SessionWidget::instance();
        registry->AddSession(kRoom, kReceiverName, kSenderKey, P2P_SessionWidget::type_file_sender, QString(),
                             QString(), 1413, {});
        QSignalSpy report(registry, &P2P_SessionWidget::sig_TransferReport);
        QPointer<FileSendDlg> send = new FileSendDlg;
        send->SetPeerName(kReceiverName);
        send->SetSocket(sockets.near(), false);
        send->SetSessionWidget(registry, kSenderKey);
        send->ThreadTreeConstruct({ src("letter") });
        RawPeer receiver(sockets.far(), P2P_FrameCodec::mode_cipher);
        QVERIFY(receiver.expect(cmd_file_ready));
        QStringList entries;
        while (true) {
            receiver.send(cmd_file_list_request);
            Frame frame;
            QVERIFY(receiver.next(&frame));
            if (frame.command == cmd_file_list_end)
                break;
            QCOMPARE(frame.command, int(cmd_file_list));
            entries += QString::fromUtf8(frame.data).split(QLatin1Char('?'), Qt::SkipEmptyParts);
        }
        QCOMPARE(entries.size(), 3);
        // The folder's size is 0: what the transfer moves.
        QVERIFY(entries.contains(QStringLiteral("letter|0|0|1|0")));
        qint64 acknowledged = 0;
        for (const QString& entry : entries) {
            const QStringList fields = entry.split(QLatin1Char('|'));
            if (fields.at(2) != QLatin1String("1"))
                continue;
            receiver.send(cmd_file_request, fields.at(3).toUtf8());
            qint64 got = 0;
            while (true) {
                Frame frame;
                QVERIFY(receiver.next(&frame));
                // What the window counts (and reckons its speed on) is what
                // the receiver acknowledged, as the receiver counts it.
                QCOMPARE(send->DoneBytes(), acknowledged);
                if (frame.command == cmd_file_end)
                    break;
                QCOMPARE(frame.command, int(cmd_file_data));
                QVERIFY(frame.data.size() <= FileSendDlg::kMaxChunkBytes);
                got += frame.data.size();
                // Nothing more comes before the acknowledgement.
                QCOMPARE(receiver.pending(), 0);
                receiver.send(cmd_file_data);
                acknowledged += frame.data.size();
            }
            QCOMPARE(got, fields.at(1).toLongLong());
        }
        // An index the list never had: nothing.
        receiver.send(cmd_file_request, "77");
        receiver.send(cmd_file_complete);
        QTRY_VERIFY(send->Completed());
        QCOMPARE(receiver.pending(), 0);
        QCOMPARE(report.size(), 1);
        QCOMPARE(report.first().at(1).toLongLong(), kRoom);
        delete send;
    }

    // Each new transfer window, a second offer among them, stands 25 px right
    // of and below the one shown before it, never over it.
    void offersCascade()
    {
        DialogPositioner::Screens screens;
        screens.primary = QRect(0, 0, 1920, 1080);
        screens.available = { QRect(0, 0, 1920, 1040) };
        DialogPositioner::SetScreensForTest(screens);
        const auto restore = qScopeGuard([] { DialogPositioner::SetScreensForTest({}); });
        // A transfer window that closes ends the cascade: the next is centred.
        auto* earlier = new FileRecvDlg;
        earlier->setAttribute(Qt::WA_DeleteOnClose);
        earlier->ShowStartFailure(QStringLiteral("earlier"));
        earlier->show();
        earlier->close();
        QVERIFY(writeFile(src("second/offer.txt"), "second offer"));
        setReceiverConfig(false, false, target_, false);
        WindowPair first;
        WindowPair second;
        QVERIFY(first.open(false));
        QVERIFY(second.open(false));
        first.start({ src("notes.txt") });
        QVERIFY(waitUntil([&] { return first.recv->Offered() && first.recv->isVisible(); }));
        second.start({ src("second/offer.txt") });
        QVERIFY(waitUntil([&] { return second.recv->Offered() && second.recv->isVisible(); }));
        const QList<QWidget*> shown { first.send, first.recv, second.send, second.recv };
        // The first one centred on the screen.
        const QPoint off = first.send->geometry().center() - QRect(0, 0, 1920, 1080).center();
        QVERIFY2(off.manhattanLength() <= 8, qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
        const int step = DpiScaled(25);
        for (int i = 1; i < shown.size(); ++i)
            QCOMPARE(shown.at(i)->pos(), shown.at(i - 1)->pos() + QPoint(step, step));
    }

    // Both sides reckon the speed on the same bytes over the same time: the
    // payload that arrived (acknowledged, on the sending side) since the
    // receiver accepted; the half minute the offer waited for its answer is
    // no transfer time, nor does a later file start the clock again.
    void bothSidesShowOneRate_data()
    {
        QTest::addColumn<QStringList>("files"); // the first file's second chunk waits 2 s
        QTest::addColumn<QString>("rate"); // as a reader writes it: 100,000 bytes in 2 s
        QTest::newRow("one file") << QStringList { "Project/sub/deeper/data.bin" } << "48.8 KB/s";
        QTest::newRow("two files") << QStringList { "Project/sub/deeper/data.bin", "rate/second.bin" }
                                   << "78.1 KB/s";
    }

    void bothSidesShowOneRate()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, rate);
        QVERIFY(writeFile(src("rate/second.bin"), randomBytes(60000, 3)));
        QStringList paths;
        for (const QString& file : files)
            paths << src(file);
        qint64 now = 0;
        FileTransDlg::SetClockForTest([&now] { return now; });
        const auto restore = qScopeGuard([] { FileTransDlg::SetClockForTest({}); });
        setReceiverConfig(false, false, target_, false);
        WindowPair pair;
        QVERIFY(pair.open(false));
        pair.start(paths);
        QVERIFY(waitUntil([&] { return pair.recv->Offered(); }));
        now += 30000;
        // The first chunk goes, the second waits on the line for 2 s.
        pair.line.holdAfter(70000);
        QTest::mouseClick(pair.recv->AcceptButton(), Qt::LeftButton);
        QVERIFY(waitUntil([&] { return pair.line.waiting() > 0 && pair.recv->DoneBytes() == 65536; }));
        now += 2000;
        pair.line.release();
        QVERIFY(pair.bothComplete());
        const auto shownRate = [](FileTransDlg* window) {
            const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("[\\d.]+ [A-Za-z]+/s"))
                                                  .match(window->InfoLabel()->text());
            return m.hasMatch() ? m.captured(0) : window->InfoLabel()->text();
        };
        QCOMPARE(shownRate(pair.recv), rate);
        QCOMPARE(shownRate(pair.send), rate);
    }

    // Names the list cannot hold are left out with what is below them and
    // named; the rest goes, and the room hears nothing of an incomplete send.
    void unlistableNamesLeftOut()
    {
        QVERIFY(writeFile(src("odd/plain.txt"), "fine"));
        QVERIFY(writeFile(src("odd/what?.txt"), "question"));
        QVERIFY(writeFile(src("odd/a|b/inside.txt"), "pipe"));
        WindowPair pair;
        QVERIFY(pair.open(false));
        QSignalSpy report(P2P_SessionWidget::instance(), &P2P_SessionWidget::sig_TransferReport);
        pair.start({ src("odd") });
        QVERIFY(pair.bothComplete());
        QCOMPARE(snapshot(dst("odd")).keys(), QStringList { "plain.txt" });
        QStringList leftOut = pair.send->LeftOutNames();
        leftOut.sort();
        QCOMPARE(leftOut, QStringList({ "a|b", "what?.txt" }));
        QVERIFY(pair.send->InfoLabel()->toolTip().contains(QStringLiteral("what?.txt")));
        QCOMPARE(report.size(), 0);
    }

    // While the lock screen shows, a balloon tells of the offer and the
    // window waits for the unlock.
    void offerWhileLocked();
};

// A header link of the test's own: the balloon and the unlock.
class LockLink : public HeaderLink
{
public:
    QStringList balloons;
    std::function<void()> unlock;
    void ShowTrayMessage(const QString& title, const QString& text) override
    {
        balloons << title + ": " + text;
    }
    QMetaObject::Connection OnAppUnLock(QObject*, const std::function<void()>& slot) override
    {
        unlock = slot;
        return QMetaObject::Connection();
    }
};

void TestP2PWindows::offerWhileLocked()
{
    LockLink link;
    // The program's link comes back however the test ends.
    struct Restore
    {
        ~Restore()
        {
            SessionState::MainWindowValues().appLocked = false;
            MainHeaderLink::InstallForProgram();
        }
    } restore;
    HeaderLink::Install(&link, [](const QWidget*) { return nullptr; });
    SessionState::MainWindowValues().appLocked = true;
    WindowPair pair;
    QVERIFY(pair.open(false));
    pair.start({ src("notes.txt") });
    QTRY_COMPARE(link.balloons.size(), 1);
    QCOMPARE(link.balloons.first(),
             text("FileRecvDlg", "Notice") + ": "
                 + text("FileRecvDlg", "There is a large file transfer request."));
    // Accepted automatically to the stored folder, the window still hidden.
    QVERIFY(pair.bothComplete());
    QVERIFY(!pair.recv->isVisible());
    SessionState::MainWindowValues().appLocked = false;
    QVERIFY(link.unlock);
    link.unlock();
    QVERIFY(pair.recv->isVisible());
}

ZENTRO_TEST_MAIN(TestP2PWindows)
#include "tst_p2pwindows.moc"
