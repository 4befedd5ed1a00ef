#include "../common/PlantedFolders.h"
#include "Settle.h"
#include "TestClock.h"
#include "TestMain.h"
#include "TestService.h"
#include "TestSigningKey.h"

#include "app/AppConfig.h"
#include "app/FileSignature.h"
#include "app/VorUpdater.h"
#include "common/LocalFiles.h"
#include "common/TraceLog.h"
#include "widgets/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

const QString kVersionPath = "/home/app/VersionInfo.dat";
const QString kSetupPath = "/home/app/QBMessengerSetup.exe";
const QString kSetupName = "ZentroSetup.sh";

// The texts the updater shows for each case, as users read them: through the
// catalogue the test runs with.
QString optionalQuestion()
{
    return VorUpdater::tr("Needs to be updated.\nDo you want to update?");
}

QString mandatoryQuestion()
{
    return VorUpdater::tr(
        "It must be updated..\nIf you do not update, you should normally use.\nDo you want to update?");
}

QString checkFailed()
{
    return VorUpdater::tr("Failed to check version information.");
}

QString downloadFailed()
{
    return VorUpdater::tr("Update file download failed.");
}

QString terminated()
{
    return VorUpdater::tr("Application will be terminated because no update has been completed.");
}

QString refused()
{
    return VorUpdater::tr("Update file download failed.\nDownload it from our website.");
}

QString noVersionInfo()
{
    return VorUpdater::tr("Don't download version info file.");
}

QByteArray document(const QJsonObject& info)
{
    return QJsonDocument(QJsonObject { { "updateinfo", info } }).toJson();
}

QJsonObject versions(const QString& current, const QString& minimum = "4.0.0.0")
{
    QJsonObject info { { "setupname", kSetupName }, { "win_cur_ver", current } };
    if (!minimum.isNull())
        info.insert("win_min_ver", minimum);
    return info;
}

QJsonObject with(QJsonObject info, const QString& key, const QJsonValue& value)
{
    info.insert(key, value);
    return info;
}

QStringList shownTexts()
{
    QStringList texts;
    for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
        texts << box.text;
    return texts;
}

} // namespace

// The updater's decisions and its download, check and start of the setup
// program, against version documents and setups served over HTTPS.
class TestUpdater : public QObject
{
    Q_OBJECT
private:
    TestService service_;
    // The updater's pauses (300 ms before the check, 3 s between tries).
    testkit::TestClock clock_;
    TestSigningKey trusted_;
    TestSigningKey other_;
    AppConfig* config_ = nullptr;
    QString marker_;
    QByteArray setup_;
    int startsBefore_ = 0;

    // Setups the updater started in this test, as its log tells once the
    // check is over (the started program writes its marker some time later).
    int setupStarts() const { return startsLogged() - startsBefore_; }
    static int startsLogged()
    {
        QFile log(TraceLogFilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll().count("VorUpdater::ExecuteSetup : setup started")
                                             : 0;
    }

    struct Outcome
    {
        int result = -1;
        bool interactive = false;
        int finished = 0;
    };

    // Runs one check; during runs `during` is called every 20 ms with the dialog.
    Outcome runCheck(bool show, const std::function<void(VorUpdater&)>& during = {}, int timeoutMs = 30000)
    {
        VorUpdater updater;
        QSignalSpy finished(&updater, &QDialog::finished);
        QTimer poll;
        if (during) {
            // Timers fire in the nested loops of the download and the boxes too.
            connect(&poll, &QTimer::timeout, &updater, [&] { during(updater); });
            poll.start(20);
        }
        updater.StartUpdateCheck(show);
        Outcome outcome;
        if (!finished.wait(timeoutMs))
            return outcome;
        poll.stop();
        // Whatever the updater still had scheduled has run: a second
        // finished would show now.
        if (!QTest::qWaitFor([this] { return clock_.pending() == 0; }, 10000))
            return outcome;
        testkit::deliverPostedEvents();
        outcome.result = finished.first().at(0).toInt();
        outcome.interactive = updater.IsInteractive();
        outcome.finished = finished.size();
        return outcome;
    }

    QString tempDir() const
    {
        return qEnvironmentVariable("XDG_RUNTIME_DIR") + "/" + config_->ApplicationName();
    }
    QString setupCopy() const { return tempDir() + "/" + kSetupName; }
    // Requests by path, routed or not.
    int requestsFor(const QString& path) const
    {
        int count = 0;
        for (const TestRequest& request : service_.requests())
            count += request.path == path ? 1 : 0;
        return count;
    }
    int setupRequests() const { return requestsFor(kSetupPath); }

    void serveDocument(const QJsonObject& info)
    {
        service_.route("GET", kVersionPath, TestReply::raw(document(info)));
    }
    void serveSetup(const QByteArray& signature)
    {
        service_.routeDownload(kSetupPath, setup_);
        if (!signature.isEmpty())
            service_.routeDownload(kSetupPath + ".sig", signature);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        QCoreApplication::setApplicationVersion("4.1.6.4");
        config_ = new AppConfig(this);
        TestService::trustTestCa();
        QVERIFY(service_.listenTls());
        // Edition 4 is the one that fills both addresses from its server.
        config_->customType = 4;
        config_->SetOnPremiseAddresses("127.0.0.1", service_.port());
        config_->customType = 0;
        QCOMPARE(config_->SetupUrl(), service_.url(kSetupPath).toString());
        QCOMPARE(config_->versionInfoAddress, service_.url(kVersionPath).toString());
        SetTrustedSigningKey(trusted_.publicPem());
        SetTraceLevel(qMax(TraceLevel(), 2));

        marker_ = QDir::tempPath() + "/setup-started";
        setup_
            = "#!/bin/sh\n[ \"$1\" = \"/silent\" ] && echo \"started $1\" > \"" + marker_.toUtf8() + "\"\n";
    }

    void init()
    {
        service_.clearRoutes();
        service_.clearRequests();
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        QFile::remove(marker_);
        startsBefore_ = startsLogged();
        QFile::remove(setupCopy());
        QFile::remove(setupCopy() + ".sig");
        config_->customType = 0;
        config_->useAutoUpdate = true;
    }

    void cleanup() { QCOMPARE(MsgBox::PendingAnswers(), 0); }

    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("equal") << "4.1.6.4"
                               << "4.1.6.4" << 0;
        QTest::newRow("numbers, not text") << "4.1.6.10"
                                           << "4.1.6.9" << 1;
        QTest::newRow("first part decides") << "3.9.9.9"
                                            << "4.0.0.0" << -1;
        QTest::newRow("three parts equal anything") << "1.2.3"
                                                    << "9.9.9.9" << 0;
        QTest::newRow("empty parts dropped") << "4..1.6.5"
                                             << "4.1.6.4" << 1;
        QTest::newRow("not a number counts 0") << "4.1.x.4"
                                               << "4.1.0.4" << 0;
        QTest::newRow("empty") << ""
                               << "4.1.6.4" << 0;
    }

    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int result = VorUpdater::CompareVersion(a, b);
        QCOMPARE((result > 0) - (result < 0), sign);
    }

    void decisions_data()
    {
        QTest::addColumn<QByteArray>("doc");
        QTest::addColumn<bool>("show");
        QTest::addColumn<int>("edition");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<bool>("fetchesSetup");

        const int yes = QMessageBox::Yes, no = QMessageBox::No, cancel = QMessageBox::Cancel,
                  ok = QMessageBox::Ok;
        // The running version is 4.1.6.4; no setup is served, so a download fails.
        QTest::newRow("current equals running")
            << document(versions("4.1.6.4")) << true << 0 << QList<int> {} << 0 << QStringList {} << false;
        QTest::newRow("current older than running")
            << document(versions("4.1.6.3")) << true << 0 << QList<int> {} << 0 << QStringList {} << false;
        QTest::newRow("optional, declined") << document(versions("4.1.7.0")) << true << 0 << QList<int> { no }
                                            << 0 << QStringList { optionalQuestion() } << false;
        QTest::newRow("optional, closed without a choice")
            << document(versions("4.1.7.0")) << true << 0 << QList<int> { cancel } << 0
            << QStringList { optionalQuestion() } << false;
        QTest::newRow("optional, accepted, download fails")
            << document(versions("4.1.7.0")) << true << 0 << QList<int> { yes, ok } << 0
            << QStringList { optionalQuestion(), downloadFailed() } << true;
        QTest::newRow("minimum above running: mandatory, declined")
            << document(versions("4.2.0.0", "4.2.0.0")) << true << 0 << QList<int> { no } << 1
            << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("mandatory, closed without a choice")
            << document(versions("4.2.0.0", "4.2.0.0")) << true << 0 << QList<int> { cancel } << 1
            << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("mandatory, accepted, download fails")
            << document(versions("4.2.0.0", "4.2.0.0")) << true << 0 << QList<int> { yes, ok } << 1
            << QStringList { mandatoryQuestion(), terminated() } << true;
        QTest::newRow("running version rejected, current older")
            << document(with(versions("4.1.0.0"), "win_rejected_ver", QJsonArray { "4.0.0.1", "4.1.6.4" }))
            << true << 0 << QList<int> { no } << 1 << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("updateforce without a minimum")
            << document(with(versions("4.1.7.0", QString()), "updateforce", 1)) << true << 0
            << QList<int> { no } << 1 << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("updateforce as text")
            << document(with(versions("4.1.7.0", QString()), "updateforce", "1")) << true << 0
            << QList<int> { no } << 1 << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("updateforce ignored beside a minimum")
            << document(with(versions("4.1.7.0"), "updateforce", true)) << true << 0 << QList<int> { no } << 0
            << QStringList { optionalQuestion() } << false;
        QTest::newRow("rate 0 at start-up: not offered")
            << document(with(versions("4.1.7.0"), "win_update_rate", 0)) << true << 0 << QList<int> {} << 0
            << QStringList {} << false;
        QTest::newRow("rate that is not a number reads 0")
            << document(with(versions("4.1.7.0"), "win_update_rate", "100")) << true << 0 << QList<int> {}
            << 0 << QStringList {} << false;
        QTest::newRow("rate 0 hidden: nothing fetched")
            << document(with(versions("4.1.7.0"), "win_update_rate", 0)) << false << 0 << QList<int> {} << 0
            << QStringList {} << false;
        QTest::newRow("rate 0 does not hold back a mandatory update")
            << document(with(versions("4.2.0.0", "4.2.0.0"), "win_update_rate", 0)) << true << 0
            << QList<int> { no } << 1 << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("rate 100 hidden: downloads without asking")
            << document(with(versions("4.1.7.0"), "win_update_rate", 100)) << false << 0 << QList<int> {} << 0
            << QStringList {} << true;
        QTest::newRow("hidden mandatory, download fails")
            << document(versions("4.2.0.0", "4.2.0.0")) << false << 0 << QList<int> {} << 1 << QStringList {}
            << true;
        QTest::newRow("edition 4 start-up: optional not offered")
            << document(versions("4.1.7.0")) << true << 4 << QList<int> {} << 0 << QStringList {} << false;
        QTest::newRow("edition 4 start-up: mandatory asked")
            << document(versions("4.2.0.0", "4.2.0.0")) << true << 4 << QList<int> { no } << 1
            << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("three-part versions compare equal")
            << document(versions("4.2.0", "4.2.0")) << true << 0 << QList<int> {} << 0 << QStringList {}
            << false;
        QTest::newRow("three-part current, running rejected")
            << document(with(versions("4.2.0", QString()), "win_rejected_ver", QJsonArray { "4.1.6.4" }))
            << true << 0 << QList<int> { no } << 1 << QStringList { mandatoryQuestion() } << false;
        QTest::newRow("productversion stands in for an empty current")
            << document(with(versions("", QString()), "productversion", "4.1.7.0")) << true << 0
            << QList<int> { no } << 0 << QStringList { optionalQuestion() } << false;
        QTest::newRow("minimum above current: unusable")
            << document(versions("4.1.7.0", "4.2.0.0")) << true << 0 << QList<int> { ok } << 0
            << QStringList { checkFailed() } << false;
        QTest::newRow("current among the rejected: unusable")
            << document(with(versions("4.1.7.0"), "win_rejected_ver", QJsonArray { "4.1.7.0" })) << true << 0
            << QList<int> { ok } << 0 << QStringList { checkFailed() } << false;
        QTest::newRow("no updateinfo") << QByteArray("{\"other\":{\"win_cur_ver\":\"9.0.0.0\"}}") << true << 0
                                       << QList<int> { ok } << 0 << QStringList { checkFailed() } << false;
        QTest::newRow("not JSON") << QByteArray("<html>maintenance</html>") << true << 0 << QList<int> { ok }
                                  << 0 << QStringList { checkFailed() } << false;
        QTest::newRow("unusable document, hidden: no box")
            << document(versions("4.1.7.0", "4.2.0.0")) << false << 0 << QList<int> {} << 0 << QStringList {}
            << false;
    }

    void decisions()
    {
        QFETCH(QByteArray, doc);
        QFETCH(bool, show);
        QFETCH(int, edition);
        QFETCH(QList<int>, answers);
        QFETCH(int, result);
        QFETCH(QStringList, boxes);
        QFETCH(bool, fetchesSetup);
        config_->customType = edition;
        service_.route("GET", kVersionPath, TestReply::raw(doc));
        for (int answer : answers)
            MsgBox::AnswerNext(answer);

        const Outcome outcome = runCheck(show);
        QCOMPARE(outcome.result, result);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(outcome.interactive, show);
        QCOMPARE(shownTexts(), boxes);
        QCOMPARE(requestsFor(kVersionPath), 1);
        QCOMPARE(setupRequests() > 0, fetchesSetup);
        QCOMPARE(setupStarts(), 0);
        QVERIFY(!QFile::exists(marker_));
    }

    void switchedOffFetchesNothing()
    {
        config_->useAutoUpdate = false;
        serveDocument(versions("4.2.0.0", "4.2.0.0"));
        const Outcome outcome = runCheck(true);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(service_.requestCount(), 0);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void switchedOffShowsNothingAndDoesNotWait_data()
    {
        QTest::addColumn<bool>("show");
        QTest::newRow("start-up or user's check") << true;
        QTest::newRow("hidden check") << false;
    }

    void switchedOffShowsNothingAndDoesNotWait()
    {
        QFETCH(bool, show);
        config_->useAutoUpdate = false;
        VorUpdater updater;
        QSignalSpy finished(&updater, &QDialog::finished);
        bool everShown = false;
        struct ShowWatch : QObject
        {
            bool* shown;
            explicit ShowWatch(bool* flag) : shown(flag) { }
            bool eventFilter(QObject*, QEvent* event) override
            {
                if (event->type() == QEvent::Show)
                    *shown = true;
                return false;
            }
        } watch(&everShown);
        updater.installEventFilter(&watch);
        updater.StartUpdateCheck(show);
        QVERIFY(!updater.isVisible());
        QCOMPARE(finished.size(), 0); // finished is never sent from inside the call
        // One pass of the event loop ends it: no 300 ms timer stands between.
        QCoreApplication::processEvents();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().at(0).toInt(), 0);
        QVERIFY(!everShown);
        QCOMPARE(service_.requestCount(), 0);
    }

    void switchedOnShowsTheDialogAndWaits()
    {
        serveDocument(versions("4.1.6.4"));
        VorUpdater updater;
        QSignalSpy finished(&updater, &QDialog::finished);
        updater.StartUpdateCheck(true);
        // Shown at once; the check itself is still to come.
        QVERIFY(updater.isVisible());
        QCOMPARE(updater.Step(), 1);
        QCOMPARE(finished.size(), 0);
        QVERIFY(finished.wait(30000));
        QCOMPARE(finished.first().at(0).toInt(), 0);
    }

    void pendingDocumentIsTakenOnce()
    {
        serveDocument(versions("4.1.6.4"));
        VorUpdater::SetPendingVersionInfo(document(versions("4.1.6.4")));
        QCOMPARE(runCheck(true).result, 0);
        QCOMPARE(service_.requestCount(), 0);
        QCOMPARE(runCheck(true).result, 0);
        QCOMPARE(requestsFor(kVersionPath), 1);
    }

    void signedSetupIsStarted()
    {
        serveDocument(versions("4.1.7.0"));
        serveSetup(trusted_.sign(setup_));
        MsgBox::AnswerNext(QMessageBox::Yes);
        const Outcome outcome = runCheck(true);
        QCOMPARE(outcome.result, 1);
        QCOMPARE(shownTexts(), QStringList { optionalQuestion() });
        QCOMPARE(setupStarts(), 1);
        // The shell makes the marker before it writes the line into it: wait
        // for the line, not for the file.
        const auto markerText = [this] {
            QFile marker(marker_);
            return marker.open(QIODevice::ReadOnly) ? marker.readAll().trimmed() : QByteArray();
        };
        QTRY_COMPARE_WITH_TIMEOUT(markerText(), QByteArray("started /silent"), 30000);
        QCOMPARE(requestsFor(kSetupPath + ".sig"), 1);

        // Started from the user's own closed folder, made executable by its owner.
        QCOMPARE(QFileInfo(tempDir()).permissions() & 0x0077, QFile::Permissions());
        QVERIFY(QFileInfo(setupCopy()).permissions() & QFile::ExeOwner);
        // Without a file version no backup can be named: no "setups//" folder.
        QVERIFY(!QFileInfo::exists(tempDir() + "/setups"));
    }

    void refusedSetupIsDeleted_data()
    {
        QTest::addColumn<int>("signature");
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("unsigned") << 0 << false;
        QTest::newRow("altered") << 1 << false;
        QTest::newRow("other key") << 2 << false;
        QTest::newRow("not a signature") << 3 << false;
        QTest::newRow("altered, mandatory") << 1 << true;
    }

    void refusedSetupIsDeleted()
    {
        QFETCH(int, signature);
        QFETCH(bool, mandatory);
        serveDocument(mandatory ? versions("4.2.0.0", "4.2.0.0") : versions("4.1.7.0"));
        const QByteArray signatures[] = { QByteArray(), trusted_.sign(setup_ + "# changed\n"),
                                          other_.sign(setup_), QByteArray("not a signature") };
        serveSetup(signatures[signature]);
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        const Outcome outcome = runCheck(true);
        QCOMPARE(outcome.result, mandatory ? 1 : 0);
        QCOMPARE(shownTexts(),
                 QStringList({ mandatory ? mandatoryQuestion() : optionalQuestion(), refused() }));
        QCOMPARE(setupRequests(), 1);
        QVERIFY(!QFile::exists(setupCopy()));
        QVERIFY(!QFile::exists(setupCopy() + ".sig"));
        QCOMPARE(setupStarts(), 0);
        QVERIFY(!QFile::exists(marker_));
    }

    void signedSetupThatCannotStartIsNotTakenForAnUpdate_data()
    {
        QTest::addColumn<bool>("mandatory");
        QTest::newRow("optional: the program carries on") << false;
        QTest::newRow("mandatory: the program still ends") << true;
    }

    void signedSetupThatCannotStartIsNotTakenForAnUpdate()
    {
        // Properly signed, but no program this desktop can run.
        QFETCH(bool, mandatory);
        const QByteArray notAProgram("\x7f"
                                     "ELF\x01\x01 not really a program");
        serveDocument(mandatory ? versions("4.2.0.0", "4.2.0.0") : versions("4.1.7.0"));
        service_.routeDownload(kSetupPath, notAProgram);
        service_.routeDownload(kSetupPath + ".sig", trusted_.sign(notAProgram));
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        const Outcome outcome = runCheck(true);
        QCOMPARE(outcome.result, mandatory ? 1 : 0);
        QCOMPARE(shownTexts(),
                 QStringList({ mandatory ? mandatoryQuestion() : optionalQuestion(), refused() }));
        // It passed its check (a refused file is deleted); only the start failed.
        QVERIFY(QFile::exists(setupCopy()));
    }

    void hiddenCheckKeepsTheVerifiedCopy()
    {
        serveDocument(versions("4.1.7.0"));
        serveSetup(trusted_.sign(setup_));
        const Outcome outcome = runCheck(false);
        QCOMPARE(outcome.result, 1);
        QVERIFY(!outcome.interactive); // so the main window does not quit
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(QFile::exists(setupCopy()));
        QCOMPARE(setupStarts(), 0);
        QVERIFY(!QFile::exists(marker_));
    }

    void hiddenCheckOfEdition4Asks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("started");
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1 << true;
        QTest::newRow("no") << int(QMessageBox::No) << 0 << false;
    }

    void hiddenCheckOfEdition4Asks()
    {
        QFETCH(int, answer);
        QFETCH(int, result);
        QFETCH(bool, started);
        config_->customType = 4;
        serveDocument(versions("4.1.7.0"));
        serveSetup(trusted_.sign(setup_));
        MsgBox::AnswerNext(answer);
        const Outcome outcome = runCheck(false);
        QCOMPARE(outcome.result, result);
        QVERIFY(outcome.interactive);
        QCOMPARE(shownTexts(), QStringList { optionalQuestion() });
        QCOMPARE(setupStarts(), started ? 1 : 0);
        if (started)
            QTRY_VERIFY(QFile::exists(marker_));
        else
            QVERIFY(!QFile::exists(marker_));
    }

    void escapeCancelsOnlyTheDownload()
    {
        // Slow answers, so that Esc can come while checking and while downloading.
        service_.route("GET", kVersionPath,
                       TestReply::raw(document(versions("4.2.0.0", "4.2.0.0"))).withDelay(600));
        service_.route("GET", kSetupPath,
                       TestReply::raw(setup_, 200, "application/octet-stream").withDelay(5000));
        MsgBox::AnswerNext(QMessageBox::Yes);
        bool pressedWhileChecking = false;
        bool pressedWhileDownloading = false;
        bool visibleAfterCheckingEsc = false;
        const Outcome outcome = runCheck(true, [&](VorUpdater& updater) {
            if (updater.Step() == 2 && !pressedWhileChecking) {
                pressedWhileChecking = true;
                QTest::keyClick(&updater, Qt::Key_Escape);
                visibleAfterCheckingEsc = updater.isVisible();
            } else if (updater.Step() == 3 && !pressedWhileDownloading && setupRequests() > 0) {
                pressedWhileDownloading = true;
                QTest::keyClick(&updater, Qt::Key_Escape);
            }
        });
        QVERIFY(pressedWhileChecking);
        QVERIFY(visibleAfterCheckingEsc);
        QVERIFY(pressedWhileDownloading);
        // Mandatory: the program still ends, once, and no box follows the hidden dialog.
        QCOMPARE(outcome.result, 1);
        QCOMPARE(outcome.finished, 1);
        QCOMPARE(shownTexts(), QStringList { mandatoryQuestion() });
        QCOMPARE(setupStarts(), 0);
        QVERIFY(!QFile::exists(marker_));
    }

    void setupNameMustBeAPlainFileName()
    {
        serveDocument(with(versions("4.1.7.0"), "setupname", "../outside.sh"));
        serveSetup(trusted_.sign(setup_));
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        const Outcome outcome = runCheck(true);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(shownTexts(), QStringList({ optionalQuestion(), downloadFailed() }));
        QCOMPARE(setupRequests(), 0);
        QVERIFY(!QFile::exists(QDir::tempPath() + "/outside.sh"));
    }

    void folderThatIsNotPrivateIsRefused_data() { addPlantRows(); }

    void folderThatIsNotPrivateIsRefused()
    {
        // The program's private folder replaced by something else.
        QFETCH(Plant, plant);
        if (!canPlant(plant))
            QSKIP("only root can give a folder to another user");
        const QString elsewhere = QDir::tempPath() + "/elsewhere";
        plantAt(plant, tempDir(), elsewhere);
        serveDocument(versions("4.1.7.0"));
        serveSetup(trusted_.sign(setup_));
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        const Outcome outcome = runCheck(true);
        const QStringList written = entriesUnder(plant == Plant::ForeignFolder ? tempDir() : elsewhere);
        removePlant(tempDir());
        QCOMPARE(outcome.result, 0);
        QCOMPARE(shownTexts(), QStringList({ optionalQuestion(), downloadFailed() }));
        QCOMPARE(setupRequests(), 0);
        QCOMPARE(written, QStringList());
        QCOMPARE(setupStarts(), 0);
        QVERIFY(!QFile::exists(marker_));
    }

    void ownFolderOpenToOthersIsClosedFirst()
    {
        removePlant(tempDir());
        QVERIFY(QDir().mkpath(tempDir()));
        QVERIFY(QFile::setPermissions(tempDir(), QFile::Permissions(0x7777)));
        serveDocument(versions("4.1.7.0"));
        serveSetup(trusted_.sign(setup_));
        MsgBox::AnswerNext(QMessageBox::Yes);
        QCOMPARE(runCheck(true).result, 1);
        QCOMPARE(QFileInfo(tempDir()).permissions() & 0x0077, QFile::Permissions());
        QTRY_VERIFY(QFile::exists(marker_));
    }

    void englishCatalogueRewordsTheTexts()
    {
        serveDocument(versions("4.2.0.0", "4.2.0.0"));
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        const Outcome outcome = runCheck(true);
        QCOMPARE(outcome.result, 1);
        QCOMPARE(shownTexts(),
                 QStringList({ "This update is required.\nYou can't use the program until you update it.\n"
                               "Do you want to update now?",
                               "The program will close because the update was not completed." }));
    }

    void versionServerDown()
    {
        service_.route("GET", kVersionPath, TestReply::empty(500));
        MsgBox::AnswerNext(QMessageBox::Ok);
        const qint64 start = clock_.now();
        const Outcome outcome = runCheck(true, {}, 40000);
        QCOMPARE(outcome.result, 0);
        QCOMPARE(requestsFor(kVersionPath), 6);
        // The first try 300 ms after the start, the five more 3 s apart.
        QCOMPARE(clock_.now() - start, qint64(300 + 5 * 3000));
        QCOMPARE(shownTexts(), QStringList { noVersionInfo() });
    }
};

ZENTRO_TEST_MAIN(TestUpdater)
#include "tst_updater.moc"
