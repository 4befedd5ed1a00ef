// The vote editor: its rules as a table against a clock of the test's own,
// a fresh editor's rows and deadline, the item kind switch, removing rows,
// the pictures uploaded one after another into the demo service before the
// one sig_createVote, re-editing, and the description kept as plain text.

#include "TestMain.h"
#include "VoteTestKit.h"
#include "common/DateTexts.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteListItemWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/TimePicker.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>

using namespace votekit;

namespace {

// 2030-05-01 10:00:00 local time.
QDateTime fixedNow()
{
    // A fixed moment in place of the real clock, so month and day sums come out the same on
    // whatever day the tests run. The expected deadlines are worked out from it: seven days on is
    // 8 May 2030, 10:00, and one month on is 1 June 2030, 10:00.
    return QDateTime(QDate(2030, 5, 1), QTime(10, 0, 0));
}

} // namespace

// Drives a real NewVoteDlg by clicks, keys and its accessors, and reads the results from the
// message boxes shown, the record it builds and the requests the demo service got. Each test has
// its own service run and its own editor. Answers to message boxes are queued before the action
// that raises the box, and cleanup() drops those left over.
class TestVoteEditor : public QObject
{
    Q_OBJECT
    DemoVotes demo_;
    // Turns null by itself when the dialog is deleted, which happens on an accepted close.
    // cleanup() and closingAsks() rely on that to tell whether the editor still exists.
    QPointer<NewVoteDlg> editor_;
    QTemporaryDir pictures_;

    // Returns null when the window does not get exposed, so callers check the result before using
    // it. editor_ is set before that wait, so cleanup() also removes an editor that failed to
    // show.
    NewVoteDlg* openEditor(const vote_info& vote = vote_info())
    {
        auto* dlg = new NewVoteDlg(kTeam);
        dlg->setAttribute(Qt::WA_DeleteOnClose);
        // Set after construction, yet freshEditor() expects the default deadline to be seven days
        // from this clock, so the editor has to follow a clock it receives late.
        dlg->SetClock(fixedNow);
        // The title decides whether there is a vote to re-edit: a record without one, such as the
        // default argument, leaves the editor fresh.
        if (!vote.title.isEmpty())
            dlg->SetVoteData(vote);
        editor_ = dlg;
        dlg->show();
        return QTest::qWaitForWindowExposed(dlg) ? dlg : nullptr;
    }

    // Adds rows through the Add button until there is one for each text. It removes none, so with
    // fewer texts than rows the remaining rows keep what they hold.
    static void fillRows(NewVoteDlg* dlg, const QStringList& texts)
    {
        while (dlg->RowCount() < texts.size())
            QTest::mouseClick(dlg->AddButton(), Qt::LeftButton);
        for (int i = 0; i < texts.size(); ++i)
            dlg->Row(i)->LineEdit()->setText(texts.at(i));
    }

    // Writes a real 8 by 8 PNG into the temporary folder, since a row's picture is read from disk.
    // The file stays there until the test object is destroyed, so paths remain usable in later
    // steps.
    QString picture(const QString& name)
    {
        const QString path = pictures_.filePath(name);
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(path, "PNG");
        return path;
    }

    // Gives an empty string when no box was shown, because last() must not be called on an empty
    // list. A comparison with an expected message then fails in the normal way.
    static QString lastMessage()
    {
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        return boxes.isEmpty() ? QString() : boxes.last().text;
    }

private slots:
    void initTestCase()
    {
        initVoteApp(this);
        QVERIFY(pictures_.isValid());
    }

    void init()
    {
        // Started for each test, because the upload counts in picturesUploadInTurn() and
        // reEditing() are exact and assume no earlier uploads.
        QVERIFY(demo_.start());
        MsgBox::ClearShownBoxes();
    }

    void cleanup()
    {
        // Closes without the question that closingAsks() covers, which nobody would be there to
        // answer.
        if (editor_)
            editor_->CloseSilently();
        // A close only schedules the deletion, so the editor is deleted here at once, while the
        // service still runs. Deleting through a null pointer does nothing, which covers tests
        // whose editor is already gone.
        delete editor_.data();
        demo_.stop();
        // A queued answer that no box used up would otherwise be given to the first box of the
        // next test.
        MsgBox::ClearPendingAnswers();
    }

    void freshEditor()
    {
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        QCOMPARE(dlg->RowCount(), 2);
        QVERIFY(dlg->TextRadio()->isChecked());
        QCOMPARE(dlg->DeadlineDate(), QDate(2030, 5, 8));
        QCOMPARE(dlg->DeadlineLabel()->text(), DateText(QDate(2030, 5, 8)));
        QCOMPARE(dlg->TimePick()->GetTime(), QTime(10, 0, 0));
        // The record already carries the default deadline, as seconds since the epoch, although
        // BuildVoteData() has not been called.
        QCOMPARE(dlg->GetVoteData().endTime, fixedNow().addDays(7).toSecsSinceEpoch());
    }

    void rules_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<qint64>("deadline"); // seconds after the clock's now
        QTest::addColumn<QString>("message"); // empty: the record is written
        const QStringList two { "Noodles", "Pizza" };
        const qint64 day = 86400;
        QTest::newRow("fine") << "Lunch" << two << day << "";
        QTest::newRow("no title") << "" << two << day << NewVoteDlg::tr("Input vote title.");
        QTest::newRow("a title of blanks") << "   " << two << day << NewVoteDlg::tr("Input vote title.");
        QTest::newRow("a slash") << "Lunch/dinner" << two << day
                                 << "A vote title cannot contain these characters:\n / : * ? \" < > |";
        QTest::newRow("a backslash, not listed but refused")
            << "a\\b" << two << day << "A vote title cannot contain these characters:\n / : * ? \" < > |";
        QTest::newRow("one item") << "Lunch" << QStringList { "Noodles", "" } << day
                                  << NewVoteDlg::tr("Input at least 2 votes.");
        QTest::newRow("an item of blanks is no item") << "Lunch" << QStringList { "Noodles", "   " } << day
                                                      << NewVoteDlg::tr("Input at least 2 votes.");
        QTest::newRow("duplicates") << "Lunch" << QStringList { "Pizza", "Pizza" } << day
                                    << NewVoteDlg::tr("There are duplicate votes.");
        // Duplicates are compared with letter case, so "a" and "A" count as two different items.
        QTest::newRow("letter case differs") << "Lunch" << QStringList { "a", "A" } << day << "";
        // The lower bound is inclusive: an offset of 0 is accepted, while -1 in the next row is
        // refused.
        QTest::newRow("deadline now") << "Lunch" << two << qint64(0) << "";
        QTest::newRow("deadline one second ago")
            << "Lunch" << two << qint64(-1)
            << NewVoteDlg::tr("The deadline can be set at now and within a month at most.");
        // The limit is a calendar month, not a fixed number of days: 1 May to 1 June is 31 days.
        // The offset is computed with secsTo() so that it lands exactly on the bound even if the
        // local clock changes in between.
        QTest::newRow("deadline one month ahead")
            << "Lunch" << two << fixedNow().secsTo(fixedNow().addMonths(1)) << "";
        QTest::newRow("deadline one second past a month")
            << "Lunch" << two << fixedNow().secsTo(fixedNow().addMonths(1)) + 1
            << NewVoteDlg::tr("The deadline can be set at now and within a month at most.");
    }

    void rules()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        QFETCH(qint64, deadline);
        QFETCH(QString, message);
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        dlg->TitleEdit()->setText(title);
        fillRows(dlg, items);
        dlg->SetDeadline(fixedNow().addSecs(deadline));
        // Queued for every row, though only a refused form shows a box. Accepted rows leave the
        // answer unused and clear it further down.
        MsgBox::AnswerNext(QMessageBox::Ok);
        // An empty message in the table stands for acceptance, so the return value must be true
        // exactly when no message is expected.
        QCOMPARE(dlg->BuildVoteData(), message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(lastMessage(), message);
            return;
        }
        MsgBox::ClearPendingAnswers();
        const vote_info v = dlg->GetVoteData();
        QCOMPARE(v.title, title);
        // The accepted rows of the table all have two filled items and a title without extra
        // blanks, so title and items are expected back unchanged.
        QCOMPARE(v.voteItemInfoList.size(), 2);
        QCOMPARE(v.voteItemInfoList.at(0).itemTitle, items.at(0));
        QCOMPARE(v.endTime, fixedNow().addSecs(deadline).toSecsSinceEpoch());
    }

    void recordFields()
    {
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        // Blanks at both ends go and inner runs shrink to one space, giving "Lunch on Friday" in
        // the record.
        dlg->TitleEdit()->setText(QStringLiteral("  Lunch   on  Friday "));
        // The empty middle row is skipped rather than sent: "Pizza" sits in the third row but
        // becomes item 1 of 2.
        fillRows(dlg, { "Noodles", "", "Pizza" });
        dlg->MultiChoiceCheck()->setChecked(true);
        dlg->OptionalItemsCheck()->setChecked(true);
        QVERIFY(dlg->BuildVoteData());
        const vote_info v = dlg->GetVoteData();
        QCOMPARE(v.title, QStringLiteral("Lunch on Friday"));
        QCOMPARE(v.itemType, QStringLiteral("TEXT_TYPE"));
        QCOMPARE(v.voteItemInfoList.size(), 2);
        QCOMPARE(v.voteItemInfoList.at(1).itemTitle, QStringLiteral("Pizza"));
        QCOMPARE(v.voteOptionInfoList.size(), 3);
        // Comparing the joined list fixes the order of the options as well as their values. The
        // anonymous box was left unchecked, and its option must still be present, as NO.
        const QStringList options {
            v.voteOptionInfoList.at(0).optionType + "=" + v.voteOptionInfoList.at(0).status,
            v.voteOptionInfoList.at(1).optionType + "=" + v.voteOptionInfoList.at(1).status,
            v.voteOptionInfoList.at(2).optionType + "=" + v.voteOptionInfoList.at(2).status
        };
        QCOMPARE(options, (QStringList { "MULTI_CHOICE=YES", "ANONYMOUS=NO", "ITEM_ADD=YES" }));
    }

    void deadlinePast2038()
    {
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        const QDateTime later(QDate(2040, 1, 10), QTime(12, 0));
        // The clock has to move along with the deadline, since against fixedNow() a date in 2040
        // would be refused as more than a month ahead.
        dlg->SetClock([later] { return later; });
        dlg->TitleEdit()->setText(QStringLiteral("Far"));
        fillRows(dlg, { "a", "b" });
        dlg->SetDeadline(later.addDays(2));
        QVERIFY(dlg->BuildVoteData());
        QCOMPARE(dlg->GetVoteData().endTime, later.addDays(2).toSecsSinceEpoch());
        // 0x7fffffff is 2147483647, the largest signed 32-bit value, which seconds since the epoch
        // reach in January 2038. The deadline of 12 January 2040 lies beyond it, so a step that
        // narrows the time to 32 bits would be caught.
        QVERIFY(dlg->GetVoteData().endTime > qint64(0x7fffffffLL));
    }

    void kindSwitch()
    {
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        // Only empty rows: no question.
        QTest::mouseClick(dlg->DateRadio(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
        QCOMPARE(dlg->RowCount(), 2);
        // Item type 1 is a date row and 0 a text row, as the end of this test shows.
        QCOMPARE(dlg->Row(0)->ItemType(), 1);
        // Filling one row is what makes the next switch ask first.
        dlg->Row(0)->SetItemTitle(QStringLiteral("2030.05.06"));
        QCOMPARE(dlg->Row(0)->GetItemTitle(), QStringLiteral("2030.05.06"));
        // A filled row and "No": rows and kind as before.
        MsgBox::AnswerNext(QMessageBox::No);
        QTest::mouseClick(dlg->TextRadio(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        // The click itself went to the text button, so after "No" the check mark has to be back on
        // the date button to match the rows that were kept.
        QVERIFY(dlg->DateRadio()->isChecked());
        QCOMPARE(dlg->Row(0)->GetItemTitle(), QStringLiteral("2030.05.06"));
        // "Yes": two empty text rows.
        MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::mouseClick(dlg->TextRadio(), Qt::LeftButton);
        QVERIFY(dlg->TextRadio()->isChecked());
        QCOMPARE(dlg->RowCount(), 2);
        QCOMPARE(dlg->Row(0)->ItemType(), 0);
        QVERIFY(dlg->Row(0)->GetItemTitle().isEmpty());
    }

    // The Create button and Ctrl+S from the title field both check the
    // form: without items it says so.
    void removingEveryRow_data()
    {
        QTest::addColumn<bool>("ctrlS");
        QTest::newRow("Create") << false;
        QTest::newRow("Ctrl+S") << true;
    }

    void removingEveryRow()
    {
        QFETCH(bool, ctrlS);
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        // Measured now, because no item is left to ask once the rows are removed.
        const int oneRow = dlg->ItemList()->item(0)->sizeHint().height();
        QCOMPARE(oneRow, 50);
        // Row 0 is removed each time because the rows after it move up, so the index stays valid
        // until the count reaches zero.
        while (dlg->RowCount() > 0)
            QTest::mouseClick(dlg->Row(0)->CancelButton(), Qt::LeftButton);
        // An empty list keeps the height of one row, 50, instead of collapsing to nothing.
        QCOMPARE(dlg->ItemList()->height(), oneRow);
        // With a title in place, the missing items are the only rule broken, so the message cannot
        // come from the title check.
        dlg->TitleEdit()->setText(QStringLiteral("Lunch"));
        MsgBox::AnswerNext(QMessageBox::Ok);
        if (ctrlS) {
            // Key shortcuts act only in the active window, so the test waits for activation before
            // it sends Ctrl+S.
            dlg->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dlg));
            dlg->TitleEdit()->setFocus();
            QTest::keyClick(dlg->TitleEdit(), Qt::Key_S, Qt::ControlModifier);
        } else {
            QTest::mouseClick(dlg->CreateButton(), Qt::LeftButton);
        }
        QCOMPARE(lastMessage(), NewVoteDlg::tr("Input at least 2 votes."));
    }

    void picturesUploadInTurn()
    {
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        dlg->TitleEdit()->setText(QStringLiteral("Pictures"));
        fillRows(dlg, { "Red", "Green", "Blue" });
        const QString missing = pictures_.filePath(QStringLiteral("later.png"));
        dlg->Row(0)->SetLocalImage(picture(QStringLiteral("one.png")));
        dlg->Row(1)->SetLocalImage(picture(QStringLiteral("two.png")));
        dlg->Row(2)->SetLocalImage(picture(QStringLiteral("three.png")));
        // The second picture is gone before it can be sent: its upload does
        // not start.
        const QString second = dlg->Row(1)->GetLocalImagePath();
        QVERIFY(QFile::rename(second, missing));
        QSignalSpy created(dlg, &NewVoteDlg::sig_createVote);
        vote_info v;
        // Takes the record at the moment of the signal, which is when a receiver would read it,
        // with the file ids already filled in.
        connect(dlg, &NewVoteDlg::sig_createVote, this, [dlg, &v] { v = dlg->GetVoteData(); });
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->CreateButton(), Qt::LeftButton);
        // Uploads run through the event loop, so the failure shows up some time after the click
        // and has to be waited for.
        QTRY_COMPARE(lastMessage(), NewVoteDlg::tr("File upload is fail. Please try again."));
        // A failed upload must hand the form back: no longer busy, with the button enabled, or the
        // second attempt below could not start.
        QVERIFY(!dlg->IsBusy());
        QVERIFY(dlg->CreateButton()->isEnabled());
        // The first row keeps the file id it was given, and that is what spares it a second upload
        // on the next "Create".
        QVERIFY(!dlg->Row(0)->GetFileId().isEmpty());
        QVERIFY(dlg->Row(1)->GetFileId().isEmpty());
        QCOMPARE(created.size(), 0);
        // The two routes are added up because the test leaves open which of them an upload takes.
        const int firstUploads = demo_.requests("POST", "/v3/files/{team}").size()
            + demo_.requests("POST", "/v3/files/premium/{team}").size();
        // Only the first picture went out: the second did not start, and the third was not tried
        // after that failure.
        QCOMPARE(firstUploads, 1);
        // Back in place: the next "Create" sends only the second and third.
        QVERIFY(QFile::rename(missing, second));
        QTest::mouseClick(dlg->CreateButton(), Qt::LeftButton);
        QTRY_COMPARE(created.size(), 1);
        // The count runs on from the first attempt: 1 upload then plus 2 now makes 3. Sending the
        // first picture again would make it 4.
        QCOMPARE(demo_.requests("POST", "/v3/files/{team}").size()
                     + demo_.requests("POST", "/v3/files/premium/{team}").size(),
                 3);
        QCOMPARE(v.voteItemInfoList.size(), 3);
        for (const vote_item_info& item : v.voteItemInfoList)
            QVERIFY(!item.voteFileInfo.fileId.isEmpty());
    }

    void rowUploadReplies_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // empty: the upload succeeded
        // Status 200 alone is not enough: without a file id in the reply there is nothing the vote
        // could refer to, so it counts as a failure.
        QTest::newRow("a success that names no file")
            << 200 << QByteArray("{}") << VoteListItemWidget::tr("File upload is fail. Please try again.");
        // Status 413 has a message of its own, while 500 shares the general one with the reply
        // that names no file.
        QTest::newRow("too large") << 413 << QByteArray("{}")
                                   << VoteListItemWidget::tr("You can not upload capacity is insufficient.");
        QTest::newRow("service error")
            << 500 << QByteArray("{}") << VoteListItemWidget::tr("File upload is fail. Please try again.");
    }

    void rowUploadReplies()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Both upload routes get the same reply, so the outcome does not depend on which one the
        // row picks.
        for (const char* path : { "/v3/files/{team}", "/v3/files/premium/{team}" })
            demo_.session.service->route("POST", QLatin1String(path), TestReply::raw(body, status));
        QListWidget list;
        auto* item = new QListWidgetItem(&list);
        auto* row = new VoteListItemWidget(item, &list);
        // From here the list owns the row, so neither the row nor its item is deleted by hand.
        list.setItemWidget(item, row);
        row->SetTeamId(kTeam);
        row->SetLocalImage(picture(QStringLiteral("row.png")));
        QVERIFY(row->HasImage());
        QSignalSpy done(row, &VoteListItemWidget::sig_UploadImageComplete);
        QSignalSpy failed(row, &VoteListItemWidget::sig_UploadImageFail);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QVERIFY(row->StartUpload());
        // Waits for whichever signal comes first. The sum must be 1, so one upload reports one
        // outcome, and the next line checks that it was the failure.
        QTRY_COMPARE(done.size() + failed.size(), 1);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(lastMessage(), message);
        QVERIFY(row->GetFileId().isEmpty());
        QVERIFY(row->HasImage()); // a later upload tries again
    }

    void rowWithoutPictureSendsNothing()
    {
        QListWidget list;
        auto* item = new QListWidgetItem(&list);
        // On the stack, unlike the row above, as it is not handed to the list with
        // setItemWidget(). Declared after the list, it is destroyed first, so its parent does not
        // delete it again.
        VoteListItemWidget row(item, &list);
        row.SetTeamId(kTeam);
        QVERIFY(!row.StartUpload());
    }

    void reEditing()
    {
        vote_info vote;
        vote.title = QStringLiteral("Demo day");
        // Three days ahead of the fixed clock, so the deadline passes the check when "Create" is
        // clicked below.
        vote.endTime = fixedNow().addDays(3).toSecsSinceEpoch();
        vote.itemType = QStringLiteral("DATE_TYPE");
        vote_item_info a, b;
        a.itemTitle = QStringLiteral("2030.05.06");
        // A picture uploaded earlier is known by its file id alone, with no local file behind it.
        // The second item has no picture at all, and neither may cause an upload.
        a.voteFileInfo.fileId = QStringLiteral("f-1");
        b.itemTitle = QStringLiteral("2030.05.07");
        vote.voteItemInfoList = { a, b };
        // Given in another order than the editor writes them, and without ITEM_ADD, so the options
        // have to be matched by their type and not by position.
        vote.voteOptionInfoList = { { "ANONYMOUS", "YES" }, { "MULTI_CHOICE", "NO" } };
        vote.description = QStringLiteral("Which day?");
        NewVoteDlg* dlg = openEditor(vote);
        QVERIFY(dlg);
        QVERIFY(dlg->DateRadio()->isChecked());
        QCOMPARE(dlg->RowCount(), 2);
        QCOMPARE(dlg->Row(0)->GetItemTitle(), QStringLiteral("2030.05.06"));
        QCOMPARE(dlg->Row(0)->GetFileId(), QStringLiteral("f-1"));
        QVERIFY(dlg->AnonymousCheck()->isChecked());
        QVERIFY(!dlg->MultiChoiceCheck()->isChecked());
        // Nothing to upload again: "Create" finishes at once.
        QSignalSpy created(dlg, &NewVoteDlg::sig_createVote);
        QTest::mouseClick(dlg->CreateButton(), Qt::LeftButton);
        // Compared without waiting: with nothing to upload, the signal is sent before the click
        // returns.
        QCOMPARE(created.size(), 1);
        QCOMPARE(demo_.requests("POST", "/v3/files/{team}").size(), 0);
        QCOMPARE(demo_.requests("POST", "/v3/files/premium/{team}").size(), 0);
    }

    // The description is the vote's text as written, never markup: shown
    // as such and sent back unchanged.
    void descriptionIsPlainText()
    {
        vote_info vote;
        vote.title = QStringLiteral("Lunch");
        vote.endTime = fixedNow().addDays(3).toSecsSinceEpoch();
        vote.itemType = QStringLiteral("TEXT_TYPE");
        vote_item_info a, b;
        a.itemTitle = QStringLiteral("Noodles");
        b.itemTitle = QStringLiteral("Pizza");
        vote.voteItemInfoList = { a, b };
        // Read as HTML, this would lose its tags and turn "&lt;3" into "<3", so both the display
        // and the record sent would differ from the source.
        vote.description = QStringLiteral("<b>bold</b> <a href=\"https://example.com/x\">link</a> &lt;3");
        NewVoteDlg* dlg = openEditor(vote);
        QVERIFY(dlg);
        QCOMPARE(dlg->DescriptionEdit()->toPlainText(), vote.description);
        const QTextDocument* shown = dlg->DescriptionEdit()->document();
        for (QTextBlock block = shown->begin(); block.isValid(); block = block.next()) {
            // A link can sit in the character format while the plain text looks unchanged, so
            // every fragment of every block is checked.
            for (auto it = block.begin(); !it.atEnd(); ++it)
                QVERIFY(!it.fragment().charFormat().isAnchor());
        }
        vote_info sent;
        connect(dlg, &NewVoteDlg::sig_createVote, this, [dlg, &sent] { sent = dlg->GetVoteData(); });
        QTest::mouseClick(dlg->CreateButton(), Qt::LeftButton);
        // Checks the signal too: had it not been sent, the description would still be empty and
        // differ.
        QCOMPARE(sent.description, vote.description);
    }

    void closingAsks()
    {
        NewVoteDlg* dlg = openEditor();
        QVERIFY(dlg);
        QTest::keyClicks(dlg->TitleEdit(), QStringLiteral("Lunch"));
        MsgBox::AnswerNext(QMessageBox::No);
        dlg->close();
        // After "No" the dialog must be both alive and visible, since a closed one would exist a
        // little longer until its deferred deletion.
        QVERIFY(editor_ && editor_->isVisible());
        QCOMPARE(lastMessage(), NewVoteDlg::tr("Are you sure you want to cancel voting?"));
        MsgBox::AnswerNext(QMessageBox::Yes);
        dlg->close();
        // Closing schedules the deletion for the event loop, so the pointer turns null only after
        // a wait.
        QTRY_VERIFY(!editor_);
    }
};

ZENTRO_TEST_MAIN(TestVoteEditor)
#include "tst_voteeditor.moc"
