// The vote reminder pop-up: its sentence as a table (locked, one, several,
// ended, contents hidden), one toast per team, a reminder replaced by the
// end of the same vote, removal; a vote window that loads its vote takes
// the vote out of the pop-up. And the attached-vote summary box.

#include "NoiseCatcher.h"
#include "TestMain.h"
#include "VoteTestKit.h"
#include "common/DateTexts.h"
#include "notify/NotificationCenter.h"
#include "notify/VoteRemindNotifyDlg.h"
#include "widgets/BoxInfoWidget.h"
#include "widgets/QSkinButton.h"

#include <QFrame>
#include <QLabel>
#include <QSignalSpy>

using namespace votekit;

namespace {

// Sets just these four fields and leaves the rest of vote_info as its constructor made it. endTime
// is in seconds since the epoch; the callers pass toSecsSinceEpoch().
vote_info remindOf(qint64 vote, qint64 team, const QString& title, qint64 endTime)
{
    vote_info v;
    v.voteSeq = vote;
    v.team = team;
    v.title = title;
    v.endTime = endTime;
    return v;
}

} // namespace

// The notification center is one instance for the whole process, so a toast outlives the test that
// raised it unless cleanup() closes it. demo_ is started by openingTheVoteTakesItOut() alone; the
// other tests need no service.
class TestVoteRemind : public QObject
{
    Q_OBJECT
    DemoVotes demo_;
    // Turns null when the window is destroyed, so the delete in cleanup() does nothing if no
    // window was opened or it is gone already.
    QPointer<VoteWidget> window_;

    static NotificationCenter* center() { return NotificationCenter::instance(); }

    static void closeToasts()
    {
        // These are the two teams the tests raise toasts for; a test that uses another team must
        // add it here. The cast gives both list entries one type, which a braced list in a
        // range-for needs.
        for (qint64 team : { kTeam, qint64(2) })
            center()->closeVoteRemindNotify(team);
        // Runs what closing has queued now, so that it does not spill into the next test.
        testkit::deliverPostedEvents();
    }

private slots:
    void initTestCase() { initVoteApp(this); }

    // Runs after each test function and each data row. The window goes before the service it loads
    // from.
    void cleanup()
    {
        closeToasts();
        delete window_.data();
        // The service runs only if the test started it, so it is stopped under that condition.
        if (demo_.session.demo)
            demo_.stop();
    }

    void sentence_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("showContent");
        QTest::addColumn<qint64>("endTime");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("bold");
        const qint64 at = QDateTime(QDate(2030, 5, 1), QTime(15, 30)).toSecsSinceEpoch();
        // The expected hour comes from the same helper and the same seconds, so the rows hold in
        // any time zone.
        const QString time = AmPmTimeText(at);
        QTest::newRow("one closing") << 1 << false << true << at
                                     << QStringLiteral("The vote Lunch closes at %1.").arg(time)
                                     << QStringList { "Lunch", time };
        // With one vote, an end time of 0 gives the closed sentence instead of "closes at". The
        // bold list still carries the text for 0 as its second entry, so the comparison needs
        // both.
        QTest::newRow("one closed") << 1 << false << true << qint64(0)
                                    << "The vote Lunch has closed. See the results."
                                    << QStringList { "Lunch",
                                                     AmPmTimeText(0) }; // the time is not in it: no bold
        QTest::newRow("contents hidden")
            << 1 << false << false << at << "You have vote notifications." << QStringList();
        QTest::newRow("locked") << 1 << true << true << at << "You have vote notifications." << QStringList();
        // With more than one vote the sentence carries the count and no title, and the count is
        // the one bold word.
        QTest::newRow("several") << 3 << false << true << at << "You have 3 vote notifications."
                                 << QStringList { "3" };
        // The lock wins over the count: not even the 3 is told while locked.
        QTest::newRow("several, locked")
            << 3 << true << true << at << "You have vote notifications." << QStringList();
        // A count of 0 falls back to the general sentence, not to "0 vote notifications".
        QTest::newRow("none") << 0 << false << true << at << "You have vote notifications." << QStringList();
    }

    void sentence()
    {
        QFETCH(int, count);
        QFETCH(bool, locked);
        QFETCH(bool, showContent);
        QFETCH(qint64, endTime);
        QFETCH(QString, text);
        QFETCH(QStringList, bold);
        QString made;
        QStringList madeBold;
        // The count is passed apart from the entry, so the same single Lunch entry serves the rows
        // with 0 and 3 as well.
        VoteRemindNotifyDlg::ReminderText({ 7, endTime, QStringLiteral("Lunch") }, count, locked, showContent,
                                          &made, &madeBold);
        QCOMPARE(made, text);
        QCOMPARE(madeBold, bold);
    }

    void oneToastPerTeamAndReplacement()
    {
        // A deadline of the test's own: the reminder's sentence names its hour.
        const qint64 soon = QDateTime(QDate(2030, 5, 1), QTime(15, 30)).toSecsSinceEpoch();
        center()->showVoteRemindNotify(remindOf(51, kTeam, QStringLiteral("Lunch"), soon), false, true);
        center()->showVoteRemindNotify(remindOf(52, 2, QStringLiteral("Offsite"), soon), false, true);
        VoteRemindNotifyDlg* one = center()->voteRemindNotifyDlg(kTeam);
        VoteRemindNotifyDlg* two = center()->voteRemindNotifyDlg(2);
        // Both toasts stand at the same time, each for its own team.
        QVERIFY(one && two && one != two);
        QCOMPARE(one->Text(), QStringLiteral("The vote Lunch closes at %1.").arg(AmPmTimeText(soon)));
        // The end of the same vote replaces its reminder.
        center()->showVoteRemindNotify(remindOf(51, kTeam, QStringLiteral("Lunch"), soon), true, true);
        // The same dialog is still there and was changed in place. Its entries are keyed by vote,
        // so a second call for vote 51 leaves one entry. The second argument is what marks it
        // closed: the end time passed is still the one in 2030.
        QCOMPARE(center()->voteRemindNotifyDlg(kTeam), one);
        QCOMPARE(one->Entries().size(), 1);
        QCOMPARE(one->Text(), QStringLiteral("The vote Lunch has closed. See the results."));
        // A second vote makes a count; removing one gives the other's sentence.
        center()->showVoteRemindNotify(remindOf(53, kTeam, QStringLiteral("Snacks"), soon), false, true);
        // The count is per team: 51 and 53 make 2, while 52 belongs to team 2 and is left out.
        QCOMPARE(one->Text(), QStringLiteral("You have 2 vote notifications."));
        center()->removeVoteRemind(kTeam, 51);
        QCOMPARE(one->Text(), QStringLiteral("The vote Snacks closes at %1.").arg(AmPmTimeText(soon)));
        // Removing the last entry may destroy the toast, so it is watched through a guarded
        // pointer; a toast that is destroyed or merely hidden passes.
        QPointer<VoteRemindNotifyDlg> gone(one);
        center()->removeVoteRemind(kTeam, 53);
        testkit::deliverPostedEvents();
        QVERIFY(!gone || !gone->isVisible());
    }

    // A reminder without a vote id, or without a team id, must leave no entry behind. No toast at
    // all passes too.
    void droppedWithoutIds()
    {
        center()->showVoteRemindNotify(remindOf(0, kTeam, QStringLiteral("x"), 1), false, true);
        center()->showVoteRemindNotify(remindOf(5, 0, QStringLiteral("x"), 1), false, true);
        VoteRemindNotifyDlg* toast = center()->voteRemindNotifyDlg(kTeam);
        QVERIFY(!toast || toast->Entries().isEmpty());
    }

    void summaryBox_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("options"); // type=status
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("optionsText");
        QTest::addColumn<bool>("deadlineShown");
        QTest::newRow("open, no option") << "YES" << QStringList { "MULTI_CHOICE=NO" } << "[Vote] Lunch"
                                         << ""
                                         << "" << true;
        // OTHER adds no words, so four options give three phrases, in the order of the list and
        // not in a fixed one.
        QTest::newRow("open, options in list order")
            << "YES" << QStringList { "ANONYMOUS=YES", "OTHER=YES", "ITEM_ADD=YES", "MULTI_CHOICE=YES" }
            << "[Vote] Lunch"
            << ""
            << "Anonymous, Voters can add options, Multiple choice" << true;
        // The deadline and the options text are compared only where the deadline is shown, so the
        // ANONYMOUS option here has no effect on the checks.
        QTest::newRow("ended") << "END" << QStringList { "ANONYMOUS=YES" } << "[Vote] Lunch"
                               << BoxInfoWidget::tr("Vote has been ended. Check out the results.") << ""
                               << false;
        // For a deleted vote the notice takes the place of the title, without the "[Vote]" prefix.
        QTest::newRow("deleted") << "NO" << QStringList() << BoxInfoWidget::tr("Deleted votes.") << ""
                                 << "" << false;
    }

    void summaryBox()
    {
        QFETCH(QString, status);
        QFETCH(QStringList, options);
        QFETCH(QString, title);
        QFETCH(QString, info);
        QFETCH(QString, optionsText);
        QFETCH(bool, deadlineShown);
        BoxInfoWidget box;
        vote_info v = remindOf(3, kTeam, QStringLiteral("Lunch"),
                               QDateTime(QDate(2030, 5, 6), QTime(12, 0)).toSecsSinceEpoch());
        v.status = status;
        // "ANONYMOUS=YES" becomes the pair ANONYMOUS and YES, split at the first equals sign.
        for (const QString& o : options)
            v.voteOptionInfoList.append({ o.section('=', 0, 0), o.section('=', 1) });
        box.SetVoteInfo(v);
        box.show();
        // isVisible() is false for children of a window that is not shown, so the visibility
        // checks below must come after this.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.TitleText(), title);
        QCOMPARE(box.InfoText(), info);
        QCOMPARE(box.DeadlineLabel()->isVisible(), deadlineShown);
        if (deadlineShown) {
            QCOMPARE(box.DeadlineLabel()->text(),
                     QStringLiteral("Ends %1").arg(DateTimeText(v.endTime)));
            QCOMPARE(box.OptionsLabel()->text(), optionsText);
            // The separating line stands between deadline and options, so it goes when there are
            // no options to show.
            QCOMPARE(box.SeparateLine()->isVisible(), !optionsText.isEmpty());
        }
        QCOMPARE(box.InfoWidget()->isVisible(), status != "NO");
        QVERIFY(!box.grab().isNull());
    }

    // Its style sheets are read without a word on the terminal.
    void summaryBoxStylesRead()
    {
        // Must come before the box, so that messages from its construction are caught as well.
        testkit::NoiseCatcher noise;
        BoxInfoWidget box;
        box.SetVoteInfo(remindOf(3, kTeam, QStringLiteral("Lunch"),
                                 QDateTime(QDate(2030, 5, 6), QTime(12, 0)).toSecsSinceEpoch()));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(!box.grab().isNull());
        QVERIFY2(noise.quiet(), qPrintable(noise.text()));
    }

    void summaryBoxClicks()
    {
        QWidget host;
        // Owned by the host, which destroys it at the end of the test.
        auto* box = new BoxInfoWidget(&host);
        host.resize(600, 80);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy clicks(box, &BoxInfoWidget::sig_click);
        QSignalSpy closes(box, &BoxInfoWidget::sig_close);
        // Read-only: no X, and a click is left to the host.
        QVERIFY(!box->CloseWidget()->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
        QCOMPARE(clicks.size(), 0);
        // Leaving read-only shows the X and makes the same click, at the same point, emit
        // sig_click.
        box->SetReadOnly(false);
        QVERIFY(box->CloseWidget()->isVisible());
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(100, 30));
        QCOMPARE(clicks.size(), 1);
        QTest::mouseClick(box->CloseButton(), Qt::LeftButton);
        QCOMPARE(closes.size(), 1);
        // A later empty title keeps the earlier one.
        box->SetTitle(QStringLiteral("First"));
        box->SetTitle(QString());
        QCOMPARE(box->TitleText(), QStringLiteral("[Vote] First"));
    }

    void openingTheVoteTakesItOut()
    {
        QVERIFY(demo_.start());
        // A deadline of the test's own: the reminder's sentence names its hour.
        const qint64 soon = QDateTime(QDate(2030, 5, 1), QTime(15, 30)).toSecsSinceEpoch();
        // Two votes are announced so that one entry remains after the window opens; the toast then
        // stays, and the plain pointer to it can still be read.
        center()->showVoteRemindNotify(remindOf(kOpenOther, kTeam, QStringLiteral("Next offsite"), soon),
                                       false, true);
        center()->showVoteRemindNotify(remindOf(kMultiOther, kTeam, QStringLiteral("Snacks"), soon), false,
                                       true);
        VoteRemindNotifyDlg* toast = center()->voteRemindNotifyDlg(kTeam);
        QVERIFY(toast);
        // Loading the vote in a window is enough to remove its entry; nothing here calls
        // removeVoteRemind().
        QVERIFY(openVote(kOpenOther, &window_));
        QCOMPARE(toast->Entries().keys(), QList<qint64> { kMultiOther });
    }
};

ZENTRO_TEST_MAIN(TestVoteRemind)
#include "tst_voteremind.moc"
