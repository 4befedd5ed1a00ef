// The vote window against the demo service: its mode from the reply, picks
// in single and multiple choice, revote, the pick body with item ids past
// 32 bits, ending, deleting, the more menu; and the item row's own states.

#include "../common/EnglishAtScale.h"
#include "../main/PaintedTexts.h"
#include "TestMain.h"
#include "VoteTestKit.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "image/FeedImageViewer.h"
#include "main/MainHeaderLink.h"
#include "pickers/FeedGroupUserDlg.h"
#include "pickers/FeedGroupUserList.h"
#include "pickers/FeedGroupUserListItem.h"
#include "pickers/PeopleDetailView.h"
#include "vote/VoteListItemWidget.h"
#include "widgets/QSkinButton.h"

#include <QAction>
#include <QDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace votekit;

namespace {

// What the vote window tells the place it was posted in; the program's
// link then passes it on.
class SourceRecorder : public MainHeaderLink
{
public:
    // The overrides note the call first and then pass it on, so the program's own handling still
    // runs during the tests.
    void RefreshFeedDetail(qint64 feed) override
    {
        calls << QStringLiteral("feed %1").arg(feed);
        MainHeaderLink::RefreshFeedDetail(feed);
    }
    void SetMessageVoteEnded(qint64 room, qint64 msg) override
    {
        calls << QStringLiteral("ended room %1 msg %2").arg(room).arg(msg);
        MainHeaderLink::SetMessageVoteEnded(room, msg);
    }
    void SetMessageVoteDeleted(qint64 room, qint64 msg) override
    {
        calls << QStringLiteral("deleted room %1 msg %2").arg(room).arg(msg);
        MainHeaderLink::SetMessageVoteDeleted(room, msg);
    }
    void ReloadNote(qint64 note) override
    {
        calls << QStringLiteral("note %1").arg(note);
        MainHeaderLink::ReloadNote(note);
    }
    // Holds the calls in the order they came. init() empties it, so a test may compare the whole
    // list and thereby also prove that nobody else was told.
    QStringList calls;
};

} // namespace

// Each test function and data row gets a freshly started demo service, while the recorder stays
// installed for the whole run. Most tests open a vote with openVote(), act on it, and wait for the
// window's load counter to rise before they look again.
class TestVoteWindow : public QObject
{
    Q_OBJECT
    DemoVotes demo_;
    // Some tests let the window close and destroy itself; the guarded pointer then turns null,
    // which they wait for, and the delete in cleanup() does no harm.
    QPointer<VoteWidget> window_;
    SourceRecorder source_;

    static QStringList menuTexts(const VoteWidget* w)
    {
        QStringList texts;
        for (QAction* a : w->MoreMenu()->actions())
            texts << a->text();
        return texts;
    }

    // One flag per row, in row order. Tests compare it with a vector of equal flags, so a single
    // row that differs makes them fail.
    static QVector<bool> enabledRows(const VoteWidget* w)
    {
        QVector<bool> rows;
        for (int i = 0; i < w->RowCount(); ++i)
            rows << w->Row(i)->VoteButton()->isEnabled();
        return rows;
    }

private slots:
    void initTestCase()
    {
        initVoteApp(this);
        // The link is handed over by address, so source_ has to live as long as it is installed.
        HeaderLink::Install(&source_, HeaderLink::Finder());
    }

    // Puts the program's own link back before this object, and source_ with it, is destroyed.
    void cleanupTestCase() { MainHeaderLink::InstallForProgram(); }

    // Restarting the service keeps votes ended, deleted or answered in one test from being seen by
    // the next. If the start fails, QtTest skips the test function.
    void init()
    {
        source_.calls.clear();
        QVERIFY(demo_.start());
    }

    void cleanup()
    {
        // The window goes first, while the service it may still be talking to is running.
        delete window_.data();
        demo_.stop();
        // An answer queued but not used would otherwise reply to the first message box of the next
        // test.
        MsgBox::ClearPendingAnswers();
    }

    // ---- the item row on its own

    void itemText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Only a real date written as year, two-digit month and two-digit day with dots is
        // rewritten; the rows below each break one of these conditions and come back unchanged.
        QTest::newRow("a date gains its weekday") << "2024.03.05"
                                                  << "Tuesday, 5 March 2024";
        QTest::newRow("plain text") << "Noodles"
                                    << "Noodles";
        QTest::newRow("another date layout") << "2024-03-05"
                                             << "2024-03-05";
        // The layout fits, but February has no 30th, so it stays plain text.
        QTest::newRow("no such day") << "2024.02.30"
                                     << "2024.02.30";
        QTest::newRow("short month") << "2024.3.05"
                                     << "2024.3.05";
    }

    void itemText()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QCOMPARE(VoteCheckWidget::ItemText(title), text);
    }

    void rowClicksAndCount_data()
    {
        QTest::addColumn<int>("voters");
        QTest::addColumn<bool>("disabled");
        QTest::addColumn<bool>("onCount");
        QTest::addColumn<bool>("toggles");
        QTest::addColumn<bool>("opensVoters");
        // The rule behind the rows: a click on the count opens the voters if there are any,
        // whether the row is disabled or not; any other click toggles, unless the row is disabled.
        QTest::newRow("text, no voters") << 0 << false << false << true << false;
        // A count can be shown while no voters are known. There is nothing to open then, so the
        // count acts like the rest of the row.
        QTest::newRow("count, no voters (anonymous) toggles") << 0 << false << true << true << false;
        QTest::newRow("count with voters opens them") << 3 << false << true << false << true;
        QTest::newRow("disabled text does not toggle") << 3 << true << false << false << false;
        QTest::newRow("disabled count still opens voters") << 3 << true << true << false << true;
    }

    void rowClicksAndCount()
    {
        QFETCH(int, voters);
        QFETCH(bool, disabled);
        QFETCH(bool, onCount);
        QFETCH(bool, toggles);
        QFETCH(bool, opensVoters);
        QListWidget list;
        list.resize(480, 100);
        auto* row = new VoteCheckWidget(&list);
        vote_item_info item;
        item.itemSeq = -5; // widened with its sign
        item.itemTitle = QStringLiteral("Noodles");
        // Set apart from the number of voter ids, so a row with no voters still draws a count to
        // click on.
        item.count = 5;
        row->SetItemInfo(item);
        QVector<qint64> ids;
        // For 3 voters the ids are 1001, 1002 and 1003.
        for (int i = 0; i < voters; ++i)
            ids << 1001 + i;
        row->SetVoters(kTeam, ids);
        row->SetVoteDisabled(disabled);
        row->resize(460, 40);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        // repaint() draws at once, where update() would only queue it, so the count's rectangle is
        // asked for after the row has been drawn.
        row->VoteButton()->repaint();
        QVERIFY(!row->CountRect().isNull());
        QSignalSpy picks(row, &VoteCheckWidget::sig_PickItem);
        // The point (60, 20) is at mid-height of the 40 pixel row and on its text, away from the
        // count.
        const QPoint at = onCount ? row->CountRect().center() : QPoint(60, 20);
        clickRow(row, at);
        QCOMPARE(picks.size(), toggles ? 1 : 0);
        QCOMPARE(row->IsChecked(), toggles);
        // As an unsigned 64-bit number -5 is 18446744073709551611. Widened without its sign from
        // 32 bits it would arrive as 4294967291 and name another item.
        if (toggles)
            QCOMPARE(picks.at(0).at(0).toULongLong(), quint64(qint64(-5)));
        QCOMPARE(row->VotersDialog() != nullptr, opensVoters);
        if (opensVoters) {
            // The 3 is the number of voter ids, not the item's count of 5.
            QCOMPARE(row->VotersDialog()->windowTitle(), QStringLiteral("Voters (3)"));
            // The members dialog lists the row's voters, without its group bar.
            auto* members = qobject_cast<FeedGroupUserDlg*>(row->VotersDialog());
            QVERIFY(members);
            // Compared as sets, because the order in the dialog is not part of the check.
            QSet<qint64> listed;
            for (int i = 0; i < members->List()->count(); ++i) {
                auto* user = static_cast<FeedGroupUserListItem*>(members->List()->item(i));
                QCOMPARE(user->teamId, kTeam);
                listed.insert(user->userId);
            }
            QCOMPARE(listed, QSet<qint64>(ids.cbegin(), ids.cend()));
            // isVisibleTo() asks whether the button would show along with its dialog, so the
            // answer does not hang on the dialog being on screen yet.
            QVERIFY(!members->InviteButton()->isVisibleTo(members));
            // A second click closes the first list and opens another.
            QPointer<QDialog> first = row->VotersDialog();
            clickRow(row, at);
            QTRY_VERIFY(!first || !first->isVisible());
            QVERIFY(row->VotersDialog());
            QVERIFY(row->VotersDialog() != first.data());
            // Neither click on the count may have picked the item.
            QCOMPARE(row->IsChecked(), false);
        }
    }

    // Two switches work together: SetFirstPlace() marks the leader, and SetShowPlace() lets the
    // mark appear as "1st: " before the text. Without the mark there is no prefix, even with
    // showing still on.
    void placeLabel()
    {
        QListWidget list;
        auto* row = new VoteCheckWidget(&list);
        vote_item_info item;
        item.itemTitle = QStringLiteral("2024.03.05");
        row->SetItemInfo(item);
        row->SetFirstPlace();
        QCOMPARE(row->DisplayText(), QStringLiteral("Tuesday, 5 March 2024"));
        row->SetShowPlace();
        QCOMPARE(row->DisplayText(), QStringLiteral("1st: Tuesday, 5 March 2024"));
        row->ClearFirstPlace();
        QCOMPARE(row->DisplayText(), QStringLiteral("Tuesday, 5 March 2024"));
    }

    // ---- the window against the demo service

    void modeFromReply_data()
    {
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("voteShown");
        QTest::addColumn<bool>("revoteShown");
        QTest::addColumn<bool>("finishShown");
        QTest::addColumn<bool>("downloadShown");
        QTest::addColumn<bool>("peopleShown");
        QTest::addColumn<bool>("addShown");
        QTest::addColumn<bool>("rowsEnabled");
        QTest::addColumn<QStringList>("menu");
        const QStringList del { VoteWidget::tr("Delete") };
        // The one row with an add field. "Delete" is in the menu because the vote is mine, "Move
        // to note" because it came from a note; the other rows drop one or the other, or both.
        QTest::newRow("open, mine, items may be added, from a note")
            << kOpenOwn << "YES" << true << false << false << false << true << true << true
            << QStringList { VoteWidget::tr("Move to note"), VoteWidget::tr("Delete") };
        QTest::newRow("open, the colleague's") << kOpenOther << "YES" << true << false << false << false
                                               << true << false << true << QStringList();
        // Once answered, the rows are locked and Revote takes the place of Vote; as the vote is
        // mine, it can also be finished.
        QTest::newRow("answered, mine, from a chat")
            << kAnsweredOwn << "PICK" << false << true << true << false << true << false << false
            << QStringList { VoteWidget::tr("Move to chat"), VoteWidget::tr("Delete") };
        // A colleague's ended vote offers no saving of the result and no deletion, just the way
        // back to its feed.
        QTest::newRow("ended, the colleague's, from a feed")
            << kEndedOther << "END" << false << false << false << false << true << false << false
            << QStringList { VoteWidget::tr("Move to feed") };
        QTest::newRow("ended, mine: the result may be saved")
            << kEndedOwn << "END" << false << false << false << true << true << false << false << del;
        // An anonymous vote hides the button that lists the people, even from its owner.
        QTest::newRow("anonymous, mine")
            << kAnonymousOwn << "YES" << true << false << false << false << false << false << true << del;
        QTest::newRow("dates, the colleague's")
            << kDates << "YES" << true << false << false << false << true << false << true
            << QStringList { VoteWidget::tr("Move to note") };
    }

    void modeFromReply()
    {
        QFETCH(qint64, vote);
        QFETCH(QString, mode);
        QFETCH(bool, voteShown);
        QFETCH(bool, revoteShown);
        QFETCH(bool, finishShown);
        QFETCH(bool, downloadShown);
        QFETCH(bool, peopleShown);
        QFETCH(bool, addShown);
        QFETCH(bool, rowsEnabled);
        QFETCH(QStringList, menu);
        VoteWidget* w = openVote(vote, &window_);
        QVERIFY(w);
        QCOMPARE(w->Mode(), mode);
        QCOMPARE(w->VoteButton()->isVisible(), voteShown);
        QCOMPARE(w->RevoteButton()->isVisible(), revoteShown);
        QCOMPARE(w->FinishButton()->isVisible(), finishShown);
        QCOMPARE(w->DownloadButton()->isVisible(), downloadShown);
        QCOMPARE(w->PeopleButton()->isVisible(), peopleShown);
        QCOMPARE(w->AddWidget()->isVisible(), addShown);
        // Without this, a window with no rows would pass the next comparison, as two empty vectors
        // are equal.
        QVERIFY(w->RowCount() >= 2);
        QCOMPARE(enabledRows(w), QVector<bool>(w->RowCount(), rowsEnabled));
        QCOMPARE(menuTexts(w), menu);
        QVERIFY(!w->VoteButton()->isEnabled()); // nothing picked in this window yet
        QVERIFY(w->windowTitle().startsWith(VoteWidget::tr("Vote") + " ["));
    }

    // The line under the title says when an open vote ends, and when an
    // ended one ended.
    void endLine_data()
    {
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<QString>("starts");
        QTest::addColumn<QString>("never");
        QTest::newRow("open") << kOpenOther << "Ends "
                              << "Ended ";
        QTest::newRow("ended") << kEndedOther << "Ended "
                               << "Ends ";
    }

    void endLine()
    {
        QFETCH(qint64, vote);
        QFETCH(QString, starts);
        QFETCH(QString, never);
        VoteWidget* w = openVote(vote, &window_);
        QVERIFY(w);
        // The line is painted by the window and is no label to ask, so the window is rendered onto
        // a device that keeps the texts drawn on it.
        PaintedTexts device(w->size());
        w->render(&device);
        const QString runs = device.runs.join(QLatin1Char('\n'));
        // The words must begin a run: after a newline, or at the very start of the joined text. A
        // title such as "[Ended] Which..." begins with a bracket and so does not count as the
        // "Ended " line.
        QVERIFY2(runs.contains(QLatin1Char('\n') + starts) || runs.startsWith(starts), qPrintable(runs));
        QVERIFY2(!runs.contains(QLatin1Char('\n') + never) && !runs.startsWith(never), qPrintable(runs));
    }

    void endedVoteShowsPlaces()
    {
        VoteWidget* w = openVote(kEndedOther, &window_);
        QVERIFY(w);
        // The "[Ended] " prefix is added to the vote's own title; quotes and commas in it come
        // through unchanged.
        QCOMPARE(w->TitleText(), QStringLiteral("[Ended] Which \"quiet\" room, floor 3, 4?"));
        QVERIFY(w->DescriptionLabel()->isVisibleTo(w));
        // Plain text keeps anything that looks like markup in a description from being rendered as
        // such.
        QCOMPARE(w->DescriptionLabel()->textFormat(), Qt::PlainText);
        // Two of three picked "Room \"4\"".
        QCOMPARE(w->Row(1)->DisplayText(), QStringLiteral("1st: Room \"4\""));
        QVERIFY(w->Row(1)->IsFirstPlace());
        QVERIFY(!w->Row(0)->IsFirstPlace());
        QCOMPARE(w->Row(0)->DisplayText(), QStringLiteral("Room 3, east"));
        QVERIFY(w->Row(0)->IsChecked()); // my own pick
    }

    // Before the vote ends the leader is marked, but its text stays "Blue" without "1st: ". The
    // earlier answer also comes back as the window's current pick.
    void answeredVoteMarksLeadersWithoutPlace()
    {
        VoteWidget* w = openVote(kAnsweredOwn, &window_);
        QVERIFY(w);
        QVERIFY(w->Row(0)->IsFirstPlace());
        QCOMPARE(w->Row(0)->DisplayText(), QStringLiteral("Blue"));
        QCOMPARE(w->Picks(), QVector<qint64> { w->Row(0)->GetItemSeq() });
    }

    void singleChoicePicks()
    {
        VoteWidget* w = openVote(kOpenOther, &window_);
        QVERIFY(w);
        clickRow(w->Row(0));
        QVERIFY(w->VoteButton()->isEnabled());
        // In single choice the second pick takes back the first.
        clickRow(w->Row(1));
        QVERIFY(!w->Row(0)->IsChecked());
        QVERIFY(w->Row(1)->IsChecked());
        QCOMPARE(w->Picks(), QVector<qint64> { w->Row(1)->GetItemSeq() });
        // A click on the picked row takes the pick back, which leaves nothing to send and disables
        // Vote again.
        clickRow(w->Row(1));
        QVERIFY(w->Picks().isEmpty());
        QVERIFY(!w->VoteButton()->isEnabled());
        // Nothing picked: "Vote" sends nothing.
        testkit::startCounting(*demo_.session.service);
        // A disabled button swallows clicks. Enabling it by hand lets the click reach the handler,
        // so that the handler's own check for an empty pick is what gets tested.
        w->VoteButton()->setEnabled(true);
        QTest::mouseClick(w->VoteButton(), Qt::LeftButton);
        // Waits until the traffic has settled; counting straight away could give 0 just because a
        // request was still on its way.
        QVERIFY(demo_.settle());
        QCOMPARE(demo_.requests("POST", "/v3/vote/user/pick").size(), 0);
    }

    void multiChoicePicksPast32Bits()
    {
        VoteWidget* w = openVote(kMultiOther, &window_);
        QVERIFY(w);
        // 0xffffffff is 4294967295, the largest unsigned 32-bit number. An id above it would be
        // cut if any step on the way stored it in 32 bits.
        QVERIFY(w->Row(0)->GetItemSeq() > qint64(0xffffffffLL));
        clickRow(w->Row(2));
        clickRow(w->Row(1));
        // Row 2 was clicked before row 1, and the picks keep the order of the clicks, not that of
        // the rows.
        const QVector<qint64> picked { w->Row(2)->GetItemSeq(), w->Row(1)->GetItemSeq() };
        QCOMPARE(w->Picks(), picked);
        // Read before the click, so that the reload it sets off is sure to be counted as a new
        // one.
        const int loads = w->Loads();
        QTest::mouseClick(w->VoteButton(), Qt::LeftButton);
        QVERIFY(waitLoads(window_, loads + 1));
        const QList<TestRequest> sent = demo_.requests("POST", "/v3/vote/user/pick");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        QCOMPARE(body.value("pickItemSeqList").toArray().size(), 2);
        // JSON numbers arrive as doubles, which hold whole numbers exactly up to 2^53, so these
        // ids survive the conversion.
        QCOMPARE(qint64(body.value("pickItemSeqList").toArray().at(0).toDouble()), picked.at(0));
        QCOMPARE(qint64(body.value("pickItemSeqList").toArray().at(1).toDouble()), picked.at(1));
        // The store took the picks: the reload shows the vote answered.
        QCOMPARE(w->Mode(), QStringLiteral("PICK"));
        QCOMPARE(w->Picks(), picked);
        QCOMPARE(enabledRows(w), QVector<bool>(w->RowCount(), false));
    }

    void revoteNeedsAChangedPick()
    {
        VoteWidget* w = openVote(kAnsweredOwn, &window_);
        QVERIFY(w);
        QTest::mouseClick(w->RevoteButton(), Qt::LeftButton);
        // The window goes back to voting without waiting for a reload; the service hears of it
        // when the new pick is sent.
        QCOMPARE(w->Mode(), QStringLiteral("YES"));
        QVERIFY(w->VoteButton()->isVisible());
        // The old answer is still checked, yet Vote stays disabled until the pick differs from it.
        QVERIFY(!w->VoteButton()->isEnabled());
        // The leader's mark goes while voting is open again.
        QVERIFY(!w->Row(0)->IsFirstPlace());
        QVERIFY(w->Row(0)->IsChecked()); // the previous answer stays
        QCOMPARE(enabledRows(w), QVector<bool>(w->RowCount(), true));
        clickRow(w->Row(2));
        QVERIFY(w->VoteButton()->isEnabled());
        const int loads = w->Loads();
        QTest::mouseClick(w->VoteButton(), Qt::LeftButton);
        QVERIFY(waitLoads(window_, loads + 1));
        QCOMPARE(w->Mode(), QStringLiteral("PICK"));
        // The vote is single choice, so row 2 has replaced row 0 and is not added to it.
        QCOMPARE(w->Picks(), QVector<qint64> { w->Row(2)->GetItemSeq() });
    }

    // Answers the question once with No and once with Yes. The answer is queued before the click,
    // because the message box comes up while the click is being handled.
    void finishEndsOwnVote()
    {
        VoteWidget* w = openVote(kAnsweredOwn, &window_);
        QVERIFY(w);
        // "No" leaves it running.
        MsgBox::AnswerNext(QMessageBox::No);
        QTest::mouseClick(w->FinishButton(), Qt::LeftButton);
        // Gives an unwanted request time to show up before the count of 0 is believed.
        QVERIFY(demo_.settle());
        QCOMPARE(demo_.requests("PUT", "/v3/vote/end").size(), 0);
        const int loads = w->Loads();
        // The first answer was used up by the first box, so the second click needs its own.
        MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::mouseClick(w->FinishButton(), Qt::LeftButton);
        QVERIFY(waitLoads(window_, loads + 1));
        QCOMPARE(w->Mode(), QStringLiteral("END"));
        QVERIFY(w->DownloadButton()->isVisible());
        QVERIFY(w->TitleText().startsWith(QStringLiteral("[Ended] ")));
        QVERIFY(w->Row(0)->DisplayText().startsWith(QStringLiteral("1st: ")));
        // The room it was posted in marks its message ended.
        QCOMPARE(source_.calls, QStringList { "ended room 5001 msg 9001" });
    }

    void sourceHearsOfEndOrDelete_data()
    {
        QTest::addColumn<qint64>("vote");
        QTest::addColumn<bool>("remove");
        // What the recorder should hold, as a single entry; an empty text means that nobody is
        // told.
        QTest::addColumn<QString>("told");
        QTest::newRow("feed, ended") << kOwnPollInFeed << false << "feed 4001";
        QTest::newRow("feed, deleted") << kOwnPollInFeed << true << "feed 4001";
        QTest::newRow("chat, deleted") << kAnsweredOwn << true << "deleted room 5001 msg 9001";
        QTest::newRow("note, ended") << kOpenOwn << false << "note 2";
        // A vote that was posted nowhere can be ended too, and then there is no place to refresh.
        QTest::newRow("nowhere, ended") << kAnonymousOwn << false << "";
    }

    void sourceHearsOfEndOrDelete()
    {
        QFETCH(qint64, vote);
        QFETCH(bool, remove);
        QFETCH(QString, told);
        VoteWidget* w = openVote(vote, &window_);
        QVERIFY(w);
        MsgBox::AnswerNext(QMessageBox::Yes);
        if (remove) {
            // Deleting shows two boxes, the question and then the notice that it is done. The
            // answers are used in the order they were queued: Yes, then Ok.
            MsgBox::AnswerNext(QMessageBox::Ok);
            // Delete is the last entry of the menu, after a "Move to" entry if there is one.
            w->MoreMenu()->actions().last()->trigger();
            // After a deletion there is nothing to reload, so the window closes instead of raising
            // its load counter.
            QTRY_VERIFY(!window_ || !window_->isVisible());
        } else {
            const int loads = w->Loads();
            // mouseClick() hands the event to the widget itself, so it also works for votes such
            // as kOpenOwn, whose Finish button modeFromReply() expects to be hidden.
            QTest::mouseClick(w->FinishButton(), Qt::LeftButton);
            QVERIFY(waitLoads(window_, loads + 1));
        }
        QCOMPARE(source_.calls, told.isEmpty() ? QStringList() : QStringList { told });
    }

    void deleteOwnVote()
    {
        VoteWidget* w = openVote(kOpenOwn, &window_);
        QVERIFY(w);
        QAction* del = w->MoreMenu()->actions().last(); // after "Move to note"
        QCOMPARE(del->text(), VoteWidget::tr("Delete"));
        MsgBox::AnswerNext(QMessageBox::No);
        del->trigger();
        QVERIFY(demo_.settle());
        // A refused deletion leaves the window open, and the same menu action can be used again
        // below.
        QVERIFY(window_);
        QCOMPARE(demo_.requests("DELETE", "/v3/vote/delete").size(), 0);
        // Forgets the question answered with No, so the box read below belongs to the second
        // attempt.
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        del->trigger();
        QTRY_VERIFY(!window_ || !window_->isVisible());
        QCOMPARE(MsgBox::ShownBoxes().last().text, VoteWidget::tr("Vote has been deleted."));
        // The note it was posted in reloads; the refusal above told nobody.
        QCOMPARE(source_.calls, QStringList { "note 2" });
        DemoVote gone;
        // Asks the store itself, so the vote is gone from the service and not merely from the
        // screen.
        QVERIFY(!demo_.notes().vote(kOpenOwn, kMe, &gone));
    }

    // A title of blanks counts as empty. Duplicates are compared with letter case, so "pizza
    // place" is a new item beside "Pizza place".
    void addItem_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message"); // empty: the item is added
        QTest::newRow("empty") << "" << VoteWidget::tr("Input vote title.");
        QTest::newRow("blanks") << "   " << VoteWidget::tr("Input vote title.");
        QTest::newRow("an existing title") << "Pizza place" << VoteWidget::tr("There are duplicate votes.");
        QTest::newRow("another letter case") << "pizza place"
                                             << "";
    }

    void addItem()
    {
        QFETCH(QString, title);
        QFETCH(QString, message);
        VoteWidget* w = openVote(kOpenOwn, &window_);
        QVERIFY(w);
        const int rows = w->RowCount();
        QTest::mouseClick(w->AddButton(), Qt::LeftButton);
        QVERIFY(w->ItemEditor());
        // The editor takes a row of its own in the list, so the count goes up before anything is
        // sent.
        QCOMPARE(w->RowCount(), rows + 1);
        QVERIFY(w->OkButton()->isVisible());
        QVERIFY(!w->AddButton()->isVisible());
        w->ItemEditor()->LineEdit()->setText(title);
        MsgBox::ClearShownBoxes();
        // Queued for the refusal message. In the row that succeeds no box should use it, so it is
        // cleared further down before the wait.
        MsgBox::AnswerNext(QMessageBox::Ok);
        const int loads = w->Loads();
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
        if (!message.isEmpty()) {
            // A refused title is caught in the window: the message is shown, no request leaves,
            // and the editor stays open.
            QCOMPARE(MsgBox::ShownBoxes().last().text, message);
            QVERIFY(demo_.settle());
            QCOMPARE(demo_.requests("POST", "/v3/vote/item").size(), 0);
            QVERIFY(w->ItemEditor()); // open for another try
            return;
        }
        MsgBox::ClearPendingAnswers();
        QVERIFY(waitLoads(window_, loads + 1));
        QCOMPARE(demo_.requests("POST", "/v3/vote/item").size(), 1);
        QVERIFY(!w->ItemEditor());
        // Still one more than at the start: the editor's row has gone and the new item has come in
        // its place.
        QCOMPARE(w->RowCount(), rows + 1);
        // Rows count from 0, so the old row count is the index of the item added last.
        QCOMPARE(w->Row(rows)->DisplayText(), title);
        QVERIFY(w->AddButton()->isVisible());
        QVERIFY(!w->OkButton()->isVisible());
    }

    void addItemRefused()
    {
        VoteWidget* w = openVote(kMultiOther, &window_);
        QVERIFY(w);
        const int rows = w->RowCount();
        // The vote ends meanwhile: the service refuses the item.
        QVERIFY(demo_.notes().endVote(kMultiOther, 1002));
        QTest::mouseClick(w->AddButton(), Qt::LeftButton);
        w->ItemEditor()->LineEdit()->setText(QStringLiteral("Dates"));
        MsgBox::ClearShownBoxes();
        MsgBox::AnswerNext(QMessageBox::Ok);
        const int loads = w->Loads();
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
        // A refusal by the service also leads to a reload, and that is how the window learns that
        // the vote has ended.
        QVERIFY(waitLoads(window_, loads + 1));
        QCOMPARE(MsgBox::ShownBoxes().last().text, VoteWidget::tr("Fail to add vote item."));
        QVERIFY(!w->ItemEditor());
        // The editor's row is gone and no item took its place, so the count is back where it was.
        QCOMPARE(w->RowCount(), rows);
        QCOMPARE(w->Mode(), QStringLiteral("END"));
    }

    void addItemWithPicture()
    {
        VoteWidget* w = openVote(kOpenOwn, &window_);
        QVERIFY(w);
        // Kept to the end of the test, because the directory and the picture in it are deleted
        // with this object.
        QTemporaryDir dir;
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::blue);
        const QString path = dir.filePath(QStringLiteral("item.png"));
        QVERIFY(image.save(path, "PNG"));
        QTest::mouseClick(w->AddButton(), Qt::LeftButton);
        w->ItemEditor()->LineEdit()->setText(QStringLiteral("Curry house"));
        w->ItemEditor()->SetLocalImage(path);
        const int loads = w->Loads();
        QTest::mouseClick(w->OkButton(), Qt::LeftButton);
        QVERIFY(waitLoads(window_, loads + 1));
        const QList<TestRequest> sent = demo_.requests("POST", "/v3/vote/item");
        QCOMPARE(sent.size(), 1);
        const QJsonObject body = QJsonDocument::fromJson(sent.first().body).object();
        // A file id in the body means the picture had been uploaded before the item was posted,
        // since the item refers to it by that id.
        QVERIFY(!body.value("voteFileInfo").toObject().value("fileId").toString().isEmpty());
        QCOMPARE(body.value("itemTitle").toString(), QStringLiteral("Curry house"));

        // Its picture opens in the viewer of the vote's pictures, at its place.
        VoteCheckWidget* added = w->Row(w->RowCount() - 1);
        QVERIFY(!added->GetFileId().isEmpty());
        QVERIFY(added->GetImageButton()->isVisibleTo(w));
        QTest::mouseClick(static_cast<QPushButton*>(added->GetImageButton()), Qt::LeftButton);
        // Watched so that the second click further down can be seen to destroy this viewer.
        QPointer<QWidget> first = w->ImageViewer();
        // Guarded: kept across turns of the event loop.
        QPointer<FeedImageViewer> viewer = qobject_cast<FeedImageViewer*>(first.data());
        QVERIFY(viewer);
        QCOMPARE(viewer->SourceKind(), 1);
        QCOMPARE(viewer->Team(), kTeam);
        // As many pictures as rows: each item of this vote has one, so a row's index is also its
        // index in the viewer.
        QCOMPARE(viewer->Files().size(), w->RowCount());
        QCOMPARE(viewer->CurrentIndex(), w->RowCount() - 1);
        // The added item is the last, so there is no next picture.
        QVERIFY(!viewer->NextButton()->isEnabled());
        // Paging waits for the shown picture's download.
        QTRY_VERIFY_WITH_TIMEOUT(
            !viewer || (!viewer->IsBusy() && viewer->Client()->PendingRequestCount() == 0), 15000);
        QVERIFY(viewer);
        // The key press is meant for an active window, so the viewer is activated and waited for
        // first.
        viewer->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(viewer));
        QVERIFY(viewer);
        QTest::keyClick(viewer, Qt::Key_Left);
        // From the last index, RowCount() - 1, the left arrow goes one back.
        QCOMPARE(viewer->CurrentIndex(), w->RowCount() - 2);
        // A second click replaces the viewer.
        QTest::mouseClick(static_cast<QPushButton*>(added->GetImageButton()), Qt::LeftButton);
        QTRY_VERIFY(!first);
        QVERIFY(w->ImageViewer());
        // Removed here, before cleanup() deletes the vote window and stops the service.
        delete w->ImageViewer();
    }

    // The Friday vote's items carry pictures: a click on one opens the vote
    // viewer on its original, and the viewer pages to the other item's.
    void seededPicturesOpenInTheViewer()
    {
        VoteWidget* w = openVote(34, &window_);
        QVERIFY(w);
        QCOMPARE(w->RowCount(), 2);
        QVERIFY(w->Row(0)->GetImageButton()->isVisibleTo(w));
        QCOMPARE(w->Row(0)->GetFileInfo().type, 2);
        QTest::mouseClick(static_cast<QPushButton*>(w->Row(0)->GetImageButton()), Qt::LeftButton);
        // Guarded: kept across turns of the event loop.
        QPointer<FeedImageViewer> viewer = qobject_cast<FeedImageViewer*>(w->ImageViewer());
        QVERIFY(viewer);
        QCOMPARE(viewer->SourceKind(), 1);
        // The file keeps its own name, which tells this item's picture from the other one's after
        // paging.
        QCOMPARE(viewer->File().name, QStringLiteral("Pizza.png"));
        QVERIFY(viewer->windowTitle().contains(FeedImageViewer::tr("Vote")));
        QTRY_VERIFY_WITH_TIMEOUT(
            !viewer || (!viewer->IsBusy() && viewer->Client()->PendingRequestCount() == 0), 15000);
        QVERIFY(viewer);
        // The download has finished by now, so there must be a picture and no message in its
        // place.
        QVERIFY(!viewer->Pixmap().isNull());
        QVERIFY(viewer->CardMessage().isEmpty());
        QVERIFY(viewer->NextButton()->isEnabled());
        QTest::mouseClick(viewer->NextButton(), Qt::LeftButton);
        // The name changes as soon as the button is clicked; the picture itself comes later and is
        // waited for below.
        QCOMPARE(viewer->File().name, QStringLiteral("Sushi.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(!viewer || (!viewer->IsBusy() && !viewer->Pixmap().isNull()), 15000);
        QVERIFY(viewer);
        delete viewer.data();
    }

    // The title names the picture and, for a vote's, the vote; a name that
    // reads like a placeholder stays as it is.
    void imageViewerTitle()
    {
        file_info a, b;
        a.id = QStringLiteral("f1");
        // The "%1" is on purpose. A title put together with chained arg() calls would fill it with
        // a later value and spoil the name.
        a.name = QStringLiteral("menu %1.png");
        b.id = QStringLiteral("f2");
        b.name = QStringLiteral("room.jpg");
        FeedImageViewer viewer;
        viewer.SetFiles(kTeam, {}, a);
        // The list is empty, so the file shown has no place in it and the index is -1.
        QCOMPARE(viewer.CurrentIndex(), -1);
        viewer.SetSourceKind(1);
        viewer.SetFiles(kTeam, { a, b }, b);
        // The index is found from the file given: b is second in the list, hence 1.
        QCOMPARE(viewer.CurrentIndex(), 1);
        const QString place = FeedImageViewer::tr("Vote");
        const QString fit = FeedImageViewer::tr("FitScaled");
        // arg() with three values fills the places in one pass and does not look again at the text
        // it has put in.
        QCOMPARE(viewer.windowTitle(),
                 QStringLiteral("%1 (%2) [%3] - room.jpg")
                     .arg(FeedImageViewer::tr("ImageViewerCaption"), place, fit));
        QTest::mouseClick(viewer.PrevButton(), Qt::LeftButton);
        // Going back from index 1 reaches index 0, whose name must appear with its "%1" untouched;
        // there is nothing before it, so Prev is disabled.
        QVERIFY(viewer.windowTitle().endsWith(QStringLiteral("] - menu %1.png")));
        QCOMPARE(viewer.File().name, QStringLiteral("menu %1.png"));
        QVERIFY(!viewer.PrevButton()->isEnabled());
    }

    void participantsList()
    {
        VoteWidget* w = openVote(kAnsweredOwn, &window_);
        QVERIFY(w);
        QTest::mouseClick(w->PeopleButton(), Qt::LeftButton);
        auto* view = qobject_cast<PeopleDetailView*>(w->PeopleView());
        QVERIFY(view);
        QCOMPARE(view->windowTitle(), VoteWidget::tr("People who participate in vote"));
        QCOMPARE(view->FirstButton()->text(), VoteWidget::tr("Join"));
        QCOMPARE(view->SecondButton()->text(), VoteWidget::tr("Not join"));
        QCOMPARE(view->CurrentTab(), 0);
        // Flattens the rows into one text each, a heading as its words and a person as team:user,
        // so that order and grouping are compared in one go.
        auto texts = [](const QList<people_row_info>& rows) {
            QStringList out;
            for (const people_row_info& r : rows)
                out << (r.is_header ? r.group_text : QStringLiteral("%1:%2").arg(r.team_id).arg(r.user_id));
            return out;
        };
        // People stand under the item they picked, and an item nobody picked keeps its heading. "1
        // person" is singular, while 0 takes "people".
        QCOMPARE(texts(view->FirstEntries()),
                 (QStringList { "Blue (2 people)", "1:1001", "1:1002", "Green (1 person)", "1:1011",
                                "Grey (0 people)" }));
        QCOMPARE(texts(view->SecondEntries()), (QStringList { "Not voted (1 person)", "1:1012" }));
        // A person's row carries the heading of its group as well; index 1 is the row of 1001
        // under Blue.
        QCOMPARE(view->FirstEntries().at(1).group_text, QStringLiteral("Blue (2 people)"));
        // Opening it again replaces the first.
        QPointer<QDialog> first = w->PeopleView();
        QTest::mouseClick(w->PeopleButton(), Qt::LeftButton);
        // The first dialog must be destroyed, not just hidden, for the guarded pointer to turn
        // null.
        QTRY_VERIFY(!first);
        QVERIFY(w->PeopleView());
    }

    // In English the voters' button holds its words whole ("Voted: 2
    // people"): it is no longer cut at the form's width.
    void participantsButtonFitsItsWords()
    {
        // Set up before the window, so that its texts and its button's width are made in English
        // from the start.
        EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        VoteWidget* w = openVote(kAnsweredOwn, &window_);
        QVERIFY(w);
        QFont bold = AppFont().SetPointSize(9, true).SetBold(true).ToFont();
        const QFontMetrics metrics(bold);
        // The three parts are measured one by one and without the spaces between them, so the sum
        // is a lower bound for the text.
        const int words = metrics.horizontalAdvance(QStringLiteral("Voted:")) + metrics.horizontalAdvance("2")
            + metrics.horizontalAdvance(QStringLiteral("people"));
        // The button must be wider than the words plus 16 scaled pixels on either side. On failure
        // its actual width is printed.
        QVERIFY2(w->PeopleButton()->width() > words + 2 * DpiScaled(16),
                 qPrintable(QString::number(w->PeopleButton()->width())));
    }

    // A vote the service does not know (deleted, or never there) says so;
    // another failure is unknown. Either way the window closes.
    void failedLoadCloses_data()
    {
        QTest::addColumn<int>("status"); // 0: the demo's own answer
        QTest::addColumn<QString>("told");
        QTest::newRow("no such vote") << 0 << "Vote has been deleted.";
        QTest::newRow("server error") << 500 << "Unknown error has occurred.";
    }

    void failedLoadCloses()
    {
        QFETCH(int, status);
        QFETCH(QString, told);
        // Replaces the service's answer for loading a vote with a bare 500; with status 0 the demo
        // itself answers that it has no vote 999.
        if (status != 0)
            demo_.session.service->route("GET", "/v3/vote", TestReply::raw("{}", status));
        // Queued before the window exists, because the box comes up during the load and would
        // otherwise find no answer.
        MsgBox::AnswerNext(QMessageBox::Ok);
        auto* w = new VoteWidget(999);
        // Closing then destroys the window, which is what turns window_ null; a window that was
        // only hidden would not pass the wait.
        w->setAttribute(Qt::WA_DeleteOnClose);
        window_ = w;
        w->show();
        QTRY_VERIFY(!window_);
        // One failure gives one box, with no second message on the way out.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        // The text in the table is the untranslated source, looked up here at run time in the
        // window's own translation context.
        QCOMPARE(MsgBox::ShownBoxes().last().text, VoteWidget::tr(told.toUtf8().constData()));
    }
};

// The moc output is included after this because a Q_OBJECT class declared in a .cpp file needs its
// meta-object code in the same translation unit.
ZENTRO_TEST_MAIN(TestVoteWindow)
#include "tst_votewindow.moc"
