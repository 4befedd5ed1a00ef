// The chat list's actions against the demo service's room "Every kind":
// copying, deleting for me (a lone date row goes too) and for everybody
// (403 on another's message), saving to the drive (saved, full, expired),
// the long message fetched once, the feed-tag summary cache (not for 403),
// bot buttons, thumbnails (one request per address, an undecodable reply not
// kept), downloads and the checked open of another user's file; and rows
// removed while a request is under way.

#include "ChatListKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "app/UserConfig.h"
#include "chat/LongMsgView.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/RoomListDlg.h"
#include "common/AppFont.h"
#include "common/LocalFiles.h"
#include "common/TagRange.h"
#include "files/CheckedOpen.h"
#include "files/FileDownloadDlg.h"
#include "image/DpiScale.h"
#include "vote/VoteWidget.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"

#include <QClipboard>
#include <QFileInfo>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace chatkit;

// Runs the message list through its actions with a session started anew for each test and each
// data row, so request counts and deletions do not carry over. init() signs in and fetches the
// room into rows_; a test then gives those rows, or a few picked ones, to a view through
// showRows(), selects a message by id where the action works on the selection, and calls the
// action. Message boxes are answered from a queue that has to be filled before the action that
// opens them. Results are read from the model, the boxes shown, the service's request log and the
// shell log, mostly after polling for the end of the request.
class TestMsgListActions : public QObject
{
    Q_OBJECT

    DemoSession session_;
    // The room as fetched by init(). The view works on a copy, so deletions in the model leave
    // these rows as they were and a test can still look a message up here afterwards.
    QVector<msg_info> rows_;
    // Null until a test calls showRows(); tests that only look at data or files never build it.
    std::unique_ptr<MsgListView> view_;
    // Made anew for each test, so the open requests a test reads from it are its own.
    std::unique_ptr<ShellLog> shell_;

    // Returns the first match in room order as a pointer into rows_, or null. The pointer holds
    // until init() fetches the room again.
    const msg_info* find(const std::function<bool(const msg_info&)>& test) const
    {
        for (const msg_info& m : rows_) {
            if (test(m))
                return &m;
        }
        return nullptr;
    }

    // Matches text messages only, by the start of their content. When nothing matches it returns a
    // shared default message instead of failing, so a seed text that has changed shows up as a
    // failed comparison in the test that uses it.
    const msg_info& byContent(const QString& start) const
    {
        static msg_info none;
        const msg_info* m
            = find([&](const msg_info& r) { return r.type == MsgKind::Text && r.content.startsWith(start); });
        return m ? *m : none;
    }

    // Unlike the lookup by content this needs the exact file id; the fallback for a missing file
    // is the same kind of shared default message.
    const msg_info& byFile(const QString& id) const
    {
        static msg_info none;
        const msg_info* m
            = find([&](const msg_info& r) { return r.type == MsgKind::File && r.file.id == id; });
        return m ? *m : none;
    }

    void showRows(const QVector<msg_info>& rows, int height = 800)
    {
        view_ = std::make_unique<MsgListView>();
        // The title is checked later: the long message window carries it in its caption and the
        // image viewer returns it as its room name.
        view_->SetRoomTitle(QStringLiteral("Every kind"));
        view_->resize(600, height);
        // InsertMessages() takes its rows by move, so it gets a copy and the caller's rows, often
        // rows_ itself, stay whole.
        QVector<msg_info> copy = rows;
        view_->Model()->InsertMessages(0, std::move(copy));
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        // Item views put their layout off to a later turn of the event loop. Forcing it here means
        // row rectangles and strip positions can be used as soon as showRows() returns.
        view_->doItemsLayout();
    }

    void select(qint64 msg)
    {
        const QModelIndex index = view_->Model()->IndexOfMessage(msg);
        QVERIFY(index.isValid());
        // ClearAndSelect leaves exactly one row selected. The delete and copy actions take no
        // message argument, so this selection is what tells them their target.
        view_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    }

    // Gives an empty string when no box was shown, so a comparison with an expected text fails
    // instead of reading past the list.
    QString lastBoxText() const
    {
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        return boxes.isEmpty() ? QString() : boxes.last().text;
    }

    // Counts logged requests by method and path pattern, with the placeholders in braces standing
    // for the variable parts. Tests compare exact numbers, which catches a request sent twice as
    // well as one not sent.
    int requestsTo(const QByteArray& method, const QString& pattern) const
    {
        return session_.service->requests(method, pattern).size();
    }

    TagRange feedTag(qint64 feed) const
    {
        TagRange tag;
        tag.kind = TagRange::FeedTag;
        tag.id = quint64(feed);
        return tag;
    }

private slots:
    void initTestCase()
    {
        // Registers the resource set by hand, which Qt requires when resources are linked in from
        // a static library.
        Q_INIT_RESOURCE(zentro);
        auto* config = new AppConfig(this);
        // The tests that delete for everybody run with this option on.
        config->useDeleteForAll = true;
        // Display scale and text size are fixed so that measured rows do not depend on the
        // machine. A test that changes the text size has to put 100 back.
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        UserConfig::Create(QStringLiteral("demo@zentro.example"), this);
    }

    void init()
    {
        // These stores outlive a single test. An answer left in the queue would be given to the
        // next test's first box, and an old box would turn up in lastBoxText().
        MsgBox::ClearPendingAnswers();
        MsgBox::ClearShownBoxes();
        TeamPool::instance()->ClearAll();
        PixPool::Instance()->Clear();
        QVERIFY(session_.start());
        signIn();
        rows_ = fetchRoom();
        // Stops early if the seeded room did not arrive, before the lookups fall back to their
        // default messages.
        QVERIFY(rows_.size() > 20);
        shell_ = std::make_unique<ShellLog>();
        RoomListDlg* rooms = HeadWidget::instance()->GetRoomListDlg();
        // The room list belongs to the head widget and lives on between tests. Removing the room
        // before adding it drops what an earlier test wrote into its row, such as the last message
        // id set through UpdateRoomRow().
        rooms->RemoveRoom(kEveryKindRoom);
        rooms->AddRoom([] {
            room_item_info r;
            r.team = kTeam;
            r.room = kEveryKindRoom;
            r.roomtype = 2;
            r.state = 1;
            r.users = { kMe, 1003, 1004, 1011, 1012 };
            return r;
        }());
    }

    void cleanup()
    {
        // The view goes first, while the service still runs, so that no list with a request under
        // way is left behind when the session stops.
        view_.reset();
        shell_.reset();
        session_.stop();
    }

    // A vote ended or deleted elsewhere shows so in its message; an unknown
    // message changes nothing.
    void voteEndedOrDeletedElsewhere()
    {
        showRows(rows_);
        const qint64 id = byContent(QStringLiteral("[Vote] Where")).msg;
        // Points into the model. The same pointer is read after each call below, which works
        // because marking a vote changes the message in place and adds or removes no row.
        const msg_info* vote = view_->Model()->FindMessage(id);
        QVERIFY(vote);
        const QString before = vote->vote.status;
        // Needed for the checks that follow: if the vote already had one of the two end states, a
        // call that did nothing could pass.
        QVERIFY(before != QStringLiteral("END") && before != QStringLiteral("NO"));
        // The offset gives an id that no row of the room has, so both calls have to leave the
        // known vote alone.
        view_->MarkVoteEnded(id + 1000000);
        view_->MarkVoteRemoved(id + 1000000);
        QCOMPARE(vote->vote.status, before);
        view_->MarkVoteEnded(id);
        QCOMPARE(vote->vote.status, QStringLiteral("END"));
        // A removed vote replaces an ended one: the status goes from END to NO.
        view_->MarkVoteRemoved(id);
        QCOMPARE(vote->vote.status, QStringLiteral("NO"));
    }

    void everyKindArrives()
    {
        // The contents the list is made for, as the service sends them.
        QVERIFY(byContent(QStringLiteral("Welcome")).content.contains(QStringLiteral("😀")));
        QVERIFY(byContent(QStringLiteral("Notes from Tuesday")).isTruncated);
        // The reply still carries the id of the message it answers although that message is marked
        // as not existing; the two checks together tell this from a message that is no reply at
        // all.
        QVERIFY(byContent(QStringLiteral("Answering a message")).parentMsg.msg != 0);
        QVERIFY(!byContent(QStringLiteral("Answering a message")).parentMsg.existence);
        QCOMPARE(byContent(QStringLiteral("Build bot: release")).extras.version, 1);
        QCOMPARE(byContent(QStringLiteral("Build bot: choose")).extras.version, 2);
        QCOMPARE(byContent(QStringLiteral("Build bot: choose")).extras.msgButtons.size(), 3);
        QVERIFY(IsVoteMessage(byContent(QStringLiteral("[Vote] Where"))));
        QCOMPARE(byContent(QStringLiteral("[Vote] Keep the Friday")).vote.status, QStringLiteral("NO"));
        QCOMPARE(byFile(QStringLiteral("AA")).file.name, QStringLiteral("Old minutes.docx"));
        // An owner of -1 marks a file that has lost its owner. downloadAndCheckedOpen() uses this
        // same file to show that it is not fetched.
        QCOMPARE(byFile(QStringLiteral("file-chat-lost")).file.owner, qint64(-1));
        QCOMPARE(byFile(QStringLiteral("img-harbour")).file.type, 2);
        QCOMPARE(byFile(QStringLiteral("vid-walkthrough")).file.type, 3);
        QVERIFY(
            byFile(QStringLiteral("img-harbour")).file.thumbnail.host.startsWith(QStringLiteral("http://")));
        // One invitation with a few users and one with several hundred, so that the rendering test
        // meets both a short and a very long list of names.
        QVERIFY(find([](const msg_info& m) { return m.type == MsgKind::Invite && m.users.size() == 3; }));
        QVERIFY(find([](const msg_info& m) { return m.type == MsgKind::Invite && m.users.size() == 501; }));
        QVERIFY(find([](const msg_info& m) { return m.type == MsgKind::Deleted; }));
        // Each comparison adds 0 or 1, so this counts the date rows.
        int days = 0;
        for (const msg_info& m : rows_)
            days += m.type == MsgKind::DateLine;
        QVERIFY(days >= 3);
    }

    // The room as the window shows it, with the larger text: every row
    // measured, its bubble inside the viewport, its pixels inside its row.
    void everyKindRendersOffscreen_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("400") << 400;
        QTest::newRow("800") << 800;
    }

    void everyKindRendersOffscreen()
    {
        QFETCH(int, width);
        // Set before showRows(), so the rows are measured at this size from the start.
        AppFont::SetTextScale(150);
        // A failed check returns from the test at once. The destructor puts the text size back on
        // that path too; otherwise later tests would measure their rows at 150.
        struct ScaleBack
        {
            ~ScaleBack() { AppFont::SetTextScale(100); }
        } scaleBack;
        showRows(rows_);
        // Without a scroll bar the viewport is as wide as the view, so the width under test is the
        // width the rows get. The resize may take some turns of the event loop, hence the wait
        // below.
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->resize(width, 800);
        QTRY_COMPARE(view_->viewport()->width(), width);
        view_->doItemsLayout();
        MsgListItemDelegate* painter = view_->Painter();
        int painted = 0;
        for (int row = 0; row < view_->Model()->rowCount(); ++row) {
            const QModelIndex index = view_->Model()->index(row);
            const msg_info& m = *view_->Model()->MessageAt(index);
            const QString name
                = QStringLiteral("row %1 (kind %2, %3)").arg(row).arg(m.type).arg(m.content.left(20));
            const QSize hint = rowHint(*view_, index);
            QVERIFY2(hint.height() > 0, qPrintable(name));
            const MsgRowGeometry* g = painter->Geometry(index);
            // The scale stored with the geometry shows that the row was measured at the present
            // text size and is not a measurement kept from before.
            QVERIFY2(g && g->textScale == 150, qPrintable(name));
            // Rows without a bubble are left out. QRect::right() is the last column inside the
            // rectangle, so for a width of 400 the bubble may reach column 399.
            if (!g->bubble.isNull())
                QVERIFY2(g->bubble.left() >= 0 && g->bubble.right() < width, qPrintable(name));
            QImage canvas(width, hint.height() + 40, QImage::Format_RGB32);
            canvas.fill(Qt::white);
            QPainter p(&canvas);
            QStyleOptionViewItem option;
            option.widget = view_.get();
            option.rect = QRect(0, 20, width, hint.height());
            option.state = QStyle::State_Enabled;
            painter->paint(&p, option, index);
            p.end();
            bool drawn = false;
            for (int y = 0; y < canvas.height(); ++y) {
                const bool margin = y < 20 || y >= hint.height() + 20;
                for (int x = 0; x < width; ++x) {
                    if (canvas.pixelColor(x, y) == QColor(Qt::white))
                        continue;
                    // A coloured pixel in the spare strips means the delegate painted outside its
                    // row, where it would cover a neighbour. The message names the row and the
                    // position.
                    QVERIFY2(!margin, qPrintable(QStringLiteral("%1 at (%2, %3)").arg(name).arg(x).arg(y)));
                    drawn = true;
                }
            }
            // A row that left the whole image white adds nothing; the check after the loop allows
            // two such rows at most.
            painted += drawn;
        }
        // Every row but the spacing ones draws something.
        QVERIFY(painted >= view_->Model()->rowCount() - 2);
    }

    void copyToClipboard()
    {
        showRows(rows_);
        const msg_info& m = byContent(QStringLiteral("Please read"));
        select(m.msg);
        // Cleared first, so that text found afterwards can only come from the copy action.
        QApplication::clipboard()->clear();
        view_->OnCopyText2Clipboard();
        // The expected text is built by the model's own line format, followed by one line break.
        // The next check then makes sure that a feed tag comes out as its number.
        QCOMPARE(QApplication::clipboard()->text(), MsgListModel::TextMessageLine(m) + QLatin1Char('\n'));
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("#9002")));
    }

    void deleteForMeTakesALoneDate()
    {
        const msg_info mine = byContent(QStringLiteral("Sure, see you"));
        const msg_info theirs = byContent(QStringLiteral("That was every kind"));
        QVERIFY(mine.msg && theirs.msg);
        // Deleting the first message leaves "day one" with no message before "day two", so two of
        // the four rows go and "day two" moves to row 0.
        showRows({ line(MsgKind::DateLine, QStringLiteral("day one")), mine,
                   line(MsgKind::DateLine, QStringLiteral("day two")), theirs });
        // The room's row shows this message last: the list asks for the room again.
        room_item_info last;
        last.room = kEveryKindRoom;
        last.msg = mine.msg;
        // The mask names the field that this update carries; the id alone would not say that the
        // last message is what changed.
        last.update_mask = ROOM_FIELD_LAST_MSG;
        HeadWidget::instance()->GetRoomListDlg()->UpdateRoomRow(last);
        select(mine.msg);
        // Queued beforehand, because the question is asked inside the call below.
        MsgBox::AnswerNext(QMessageBox::Yes);
        view_->OnDeleteMyRoomMsg();
        // The wait cursor stands for a request under way. Checking that it is set first keeps the
        // wait below from passing before anything was sent.
        QVERIFY(view_->WaitCursorSet());
        QVERIFY(waitFor([&] { return !view_->WaitCursorSet(); }));
        QCOMPARE(view_->Model()->rowCount(), 2);
        QCOMPARE(view_->Model()->MessageAtRow(0)->content, QStringLiteral("day two"));
        QCOMPARE(view_->Model()->MessageAtRow(1)->msg, theirs.msg);
        // Gone from the signed-in user's view only.
        get_message_Arg arg;
        arg.room = kEveryKindRoom;
        arg.msg = mine.msg;
        Zentroapi client;
        // Asks the service directly, past the list, so the 404 shows that the deletion was made
        // there and not just in the model.
        QCOMPARE(::answer(client, &Zentroapi::get_message, arg).result, 404);
        // Compares the full path with the room number, so requests for anything below the room do
        // not count. It is polled because the room is asked for again some time after the delete
        // has finished.
        const auto roomAsked = [this] {
            for (const TestRequest& r : session_.service->requests()) {
                if (r.method == "GET" && r.path == QStringLiteral("/v3/room/%1").arg(kEveryKindRoom))
                    return true;
            }
            return false;
        };
        QVERIFY(waitFor(roomAsked));
    }

    void deleteForEverybody()
    {
        showRows(rows_);
        const msg_info mine = byContent(QStringLiteral("Thanks! The notes"));
        select(mine.msg);
        MsgBox::AnswerNext(QMessageBox::Yes);
        view_->OnDeleteAllRoomMsg();
        QVERIFY(waitFor([&] { return !view_->WaitCursorSet(); }));
        // Deleting for everybody keeps the row, turned into the deleted kind and emptied of its
        // text, while deleting for me takes the row out.
        QCOMPARE(view_->Model()->FindMessage(mine.msg)->type, int(MsgKind::Deleted));
        QVERIFY(view_->Model()->FindMessage(mine.msg)->content.isEmpty());
        // Another member's message: the service refuses.
        const msg_info theirs = byContent(QStringLiteral("Read it, thanks"));
        select(theirs.msg);
        // Two boxes come up in this order: the question, then the refusal once the reply is in.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        view_->OnDeleteAllRoomMsg();
        // An empty answer queue means that both boxes have been shown. Waiting for the cursor
        // alone could end before the refusal box, and the text read below would be the question's.
        QVERIFY(waitFor([&] { return !view_->WaitCursorSet() && MsgBox::PendingAnswers() == 0; }));
        QCOMPARE(lastBoxText(), MsgListView::tr("You do not have permission."));
        QCOMPARE(view_->Model()->FindMessage(theirs.msg)->type, int(MsgKind::Text));
        // A "no" to the question sends nothing.
        const int before = requestsTo("DELETE", "/v3/message/{room}/{msg}/{scope}");
        select(mine.msg);
        MsgBox::AnswerNext(QMessageBox::No);
        view_->OnDeleteMyRoomMsg();
        QCOMPARE(requestsTo("DELETE", "/v3/message/{room}/{msg}/{scope}"), before);
        QVERIFY(!view_->WaitCursorSet());
    }

    // Each seeded vote card that opens names a vote the demo holds: its
    // strip asks for that vote, whose window loads it under the card's title.
    void seededVoteCardsOpen()
    {
        showRows(rows_);
        int cards = 0;
        for (const msg_info& m : qAsConst(rows_)) {
            // A removed vote has nothing left to open, so its card is passed over.
            if (!IsVoteMessage(m) || m.vote.status == QLatin1String("NO"))
                continue;
            ++cards;
            const QModelIndex index = view_->Model()->IndexOfMessage(m.msg);
            // Strip positions are relative to the viewport, so the row has to be scrolled in
            // before the strip is computed; the other way round the click would miss.
            view_->scrollTo(index);
            // A new spy for each card, so the expected count is 1 every time.
            QSignalSpy asked(view_.get(), &MsgListView::sig_ShowVote);
            const QRect strip = view_->Painter()->ActionStripRect(index, view_->Painter()->BubbleRect(index));
            QVERIFY(view_->viewport()->rect().contains(strip.center()));
            view_->HandleClick(strip.center());
            QCOMPARE(asked.count(), 1);
            QCOMPARE(asked.at(0).at(1).toLongLong(), m.vote.voteSeq);
            // The window deletes itself on closing, and it may close by itself when loading fails.
            // The guarded pointer then turns null, which ends the wait, and the failure reports
            // the text of the last box.
            QPointer<VoteWidget> window = new VoteWidget(m.vote.voteSeq);
            window->setAttribute(Qt::WA_DeleteOnClose);
            window->show();
            QTRY_VERIFY_WITH_TIMEOUT(!window || window->IsLoaded(), 10000);
            QVERIFY2(window, qPrintable(lastBoxText()));
            QCOMPARE(window->VoteData().title, m.vote.title);
            window->close();
            // Deletion on close takes place in a later turn of the event loop, so the test waits
            // for it before going on to the next card.
            QTRY_VERIFY(!window);
        }
        // Keeps the loop from passing without having opened anything.
        QCOMPARE(cards, 2);
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    // A vote's question and its removal notice.
    void deleteAVote()
    {
        showRows(rows_);
        const msg_info own = byContent(QStringLiteral("[Vote] Where"));
        // The vote has to belong to the signed-in user, since deleting another member's message
        // for everybody is refused.
        QCOMPARE(own.user, kMe);
        QSignalSpy removed(view_.get(), &MsgListView::sig_VoteRemoved);
        select(own.msg);
        // Yes is for the question, Ok for the notice that follows the removal.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        view_->OnDeleteAllRoomMsg();
        QVERIFY(waitFor([&] { return removed.count() == 1; }));
        QCOMPARE(removed.at(0).at(1).toLongLong(), own.vote.voteSeq);
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        // The question is the last box but one, with the notice after it. Only the first 20
        // characters are compared.
        QVERIFY(boxes.at(boxes.size() - 2)
                    .text.startsWith(MsgListView::tr("Are you sure you want to delete your vote?").left(20)));
        QCOMPARE(boxes.last().text, MsgListView::tr("Vote has been removed."));
    }

    // The row a delete works on may go before the reply comes.
    void rowRemovedWhileDeleting()
    {
        showRows(rows_);
        const msg_info mine = byContent(QStringLiteral("Sure, see you"));
        // The room's row shows this message last: the list asks for the room again.
        room_item_info last;
        last.room = kEveryKindRoom;
        last.msg = mine.msg;
        last.update_mask = ROOM_FIELD_LAST_MSG;
        HeadWidget::instance()->GetRoomListDlg()->UpdateRoomRow(last);
        select(mine.msg);
        MsgBox::AnswerNext(QMessageBox::Yes);
        view_->OnDeleteMyRoomMsg();
        QVERIFY(view_->WaitCursorSet());
        // A merge takes the row away and puts a new copy in another place.
        view_->Model()->RemoveRowAt(view_->Model()->IndexOfMessage(mine.msg).row());
        view_->Model()->InsertMessage(0, mine);
        QVERIFY(waitFor([&] { return !view_->WaitCursorSet(); }));
        QVERIFY(!view_->Model()->FindMessage(mine.msg));
        // Gone altogether before the reply: nothing is touched.
        const msg_info other = byContent(QStringLiteral("That was every kind"));
        // Taken before the list is emptied, to show that there were rows to clear and that the
        // final count of 0 means something.
        const int count = view_->Model()->rowCount();
        select(other.msg);
        MsgBox::AnswerNext(QMessageBox::Yes);
        view_->OnDeleteMyRoomMsg();
        view_->ClearMessages();
        QVERIFY(waitFor([&] { return !view_->WaitCursorSet(); }));
        QCOMPARE(view_->Model()->rowCount(), 0);
        QVERIFY(count > 0);
    }

    // Each row gives a file id and the box its save has to end with; the three cases differ only
    // in what the service answers.
    void saveToDrive_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("box");
        QTest::newRow("saved") << "file-chat-report"
                               << MsgListView::tr("It was saved to %0.").arg(MsgListView::tr("My Drive"));
        QTest::newRow("drive full") << "file-chat-huge"
                                    << MsgListView::tr("You can not save due to insufficient %0 space.")
                                           .arg(MsgListView::tr("My Drive"));
        QTest::newRow("expired") << "AA"
                                 << MsgListView::tr("The original file has expired and cannot be loaded.");
    }

    void saveToDrive()
    {
        QFETCH(QString, file);
        QFETCH(QString, box);
        showRows(rows_);
        const msg_info m = byFile(file);
        QVERIFY(!m.file.id.isEmpty());
        MsgBox::AnswerNext(QMessageBox::Ok);
        view_->SaveFileToDrive(m);
        // Shows that the first save is still running when the second one is tried.
        QVERIFY(view_->WaitCursorSet());
        // A second save while one runs is not sent.
        view_->SaveFileToDrive(m);
        QVERIFY(waitFor([&] { return !view_->WaitCursorSet() && MsgBox::PendingAnswers() == 0; }));
        // One request in all three cases: the second call added none, and the full drive and the
        // expired file were also sent to the service rather than turned down by the list
        // beforehand.
        QCOMPARE(requestsTo("POST", "/v3/storage/files/{team}"), 1);
        QCOMPARE(lastBoxText(), box);
    }

    void longMessageFetchedOnce()
    {
        showRows(rows_);
        const msg_info cutRow = byContent(QStringLiteral("Notes from Tuesday"));
        QVERIFY(cutRow.isTruncated);
        view_->OpenLongMessage(cutRow);
        view_->OpenLongMessage(cutRow); // while the first request runs
        // Both calls came before any reply. The single window and the single request checked below
        // show that the second call joined the first.
        QVERIFY(view_->LongMessageRequestPending());
        QVERIFY(waitFor([&] { return view_->LongMessageWindows().size() == 1; }));
        QCOMPARE(requestsTo("GET", "/v3/message/{room}/{msg}"), 1);
        // Guarded: kept across turns of the event loop.
        QPointer<LongMsgView> window = view_->LongMessageWindows().first();
        QCOMPARE(window->MessageId(), cutRow.msg);
        QVERIFY(window->Browser()->toPlainText().endsWith(QStringLiteral("That is all for this week.")));
        QVERIFY(window->windowTitle().contains(QStringLiteral("Every kind")));
        // Open again: the window comes forward, nothing is fetched.
        view_->OpenLongMessage(cutRow);
        // Lets the service come to rest before counting, so that a request sent late would still
        // be seen.
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(requestsTo("GET", "/v3/message/{room}/{msg}"), 1);
        QCOMPARE(view_->LongMessageWindows().size(), 1);
        // The strip of the cut row opens it too.
        QVERIFY(window);
        window->close();
        // The list forgets a window only once it has closed. Without this wait the click below
        // could find the old window and fetch nothing.
        QVERIFY(waitFor([&] { return view_->LongMessageWindows().isEmpty(); }));
        const QModelIndex index = view_->Model()->IndexOfMessage(cutRow.msg);
        view_->scrollTo(index);
        const QRect strip = view_->Painter()->ActionStripRect(index, view_->Painter()->BubbleRect(index));
        view_->HandleClick(strip.center());
        QVERIFY(waitFor([&] { return view_->LongMessageWindows().size() == 1; }));
        // The text is not kept after its window closes, so opening the message again costs a
        // second request.
        QCOMPARE(requestsTo("GET", "/v3/message/{room}/{msg}"), 2);
    }

    // The hundred-kilobyte message is taller than a row can be: the row
    // shows its head and the strip, which opens the whole text the row
    // holds without asking the service for it.
    void tooTallMessageShowsItsHead()
    {
        showRows(rows_);
        const msg_info tall = byContent(QStringLiteral("A text of a hundred kilobytes"));
        QVERIFY(tall.content.size() >= 100000);
        // The service did not cut this message, so the row already holds the whole text and the
        // strip has no need to fetch it.
        QVERIFY(!tall.isTruncated);
        const QModelIndex index = view_->Model()->IndexOfMessage(tall.msg);
        view_->scrollTo(index);
        QVERIFY(view_->Painter()->ShowsHead(index));
        QCOMPARE(view_->visualRect(index).height(), view_->Painter()->Geometry(index)->height);
        QVERIFY(testkit::startCounting(*session_.service));
        // A row taller than the view is scrolled to by its top: the bar
        // brings its end in.
        QScrollBar* bar = view_->verticalScrollBar();
        // Moves the end of the strip to 20 pixels above the lower edge. With the strip ending at
        // 5000 in a viewport 800 high, the bar moves by 5000 - 800 + 20 = 4220 and the strip ends
        // at 780. This counts on one step of the bar being one pixel.
        bar->setValue(bar->value() + view_->Painter()->ActionStripRect(index, QRect()).bottom()
                      - view_->viewport()->height() + 20);
        // Computed again after scrolling, because the strip's position in the viewport has
        // changed.
        const QPoint strip = view_->Painter()->ActionStripRect(index, QRect()).center();
        QVERIFY(view_->viewport()->rect().contains(strip));
        view_->HandleClick(strip);
        // No wait is needed here: the text is at hand, so the window exists as soon as the click
        // returns.
        QCOMPARE(view_->LongMessageWindows().size(), 1);
        QPointer<LongMsgView> window = view_->LongMessageWindows().first();
        QCOMPARE(window->Browser()->toPlainText(), tall.content);
        QCOMPARE(window->MessageId(), tall.msg);
        QVERIFY(testkit::settle(*session_.service));
        QCOMPARE(requestsTo("GET", "/v3/message/{room}/{msg}"), 0);
        window->close();
    }

    void feedSummaryCache()
    {
        showRows(rows_);
        const QString pattern = QStringLiteral("/v3/feed/summary/{feed}/{flag}");
        // A readable post: fetched once, then shown from the cache.
        view_->ShowFeedSummaryTip(feedTag(9002), QPoint(10, 10));
        QVERIFY(view_->SummaryRequestPending());
        // Asked again while the first request runs; the count of 1 below shows that this sent
        // nothing.
        view_->ShowFeedSummaryTip(feedTag(9002), QPoint(10, 10));
        // The author's name is fetched before the summary is kept.
        QVERIFY(waitFor([&] { return view_->CachedSummaryFeed() == 9002; }));
        view_->ShowFeedSummaryTip(feedTag(9002), QPoint(10, 10));
        // Checked right after the call: a summary that has to be fetched would leave a request
        // pending.
        QVERIFY(!view_->SummaryRequestPending());
        QCOMPARE(requestsTo("GET", pattern), 1);
        // 403: not kept, asked again.
        view_->ShowFeedSummaryTip(feedTag(9005), QPoint(10, 10));
        QVERIFY(waitFor([&] { return !view_->SummaryRequestPending(); }));
        view_->ShowFeedSummaryTip(feedTag(9005), QPoint(10, 10));
        QVERIFY(waitFor([&] { return !view_->SummaryRequestPending(); }));
        // One request for the readable post and two for the refused one, since a refusal may be
        // lifted later and is therefore not remembered.
        QCOMPARE(requestsTo("GET", pattern), 3);
        // 404: kept.
        view_->ShowFeedSummaryTip(feedTag(9999), QPoint(10, 10));
        QVERIFY(waitFor([&] { return !view_->SummaryRequestPending(); }));
        view_->ShowFeedSummaryTip(feedTag(9999), QPoint(10, 10));
        QVERIFY(!view_->SummaryRequestPending());
        // The missing post adds one request to the three before it; the second call is answered
        // from the cache and leaves nothing pending.
        QCOMPARE(requestsTo("GET", pattern), 4);
    }

    void botButtonsOfTheDemo()
    {
        showRows(rows_);
        const msg_info m = byContent(QStringLiteral("Build bot: choose"));
        for (const extra_button_info& button : m.extras.msgButtons) {
            // An answer is queued for every button, although one that opens its link shows no box.
            // The answers left over are cleared after the loop.
            MsgBox::AnswerNext(QMessageBox::Ok);
            view_->OnExtrasButton(m, button);
        }
        MsgBox::ClearPendingAnswers();
        // The list holds exactly one address, so the other buttons opened nothing.
        QCOMPARE(shell_->targets(platform::ShellRequest::OpenUrl),
                 QStringList { "https://zentro.example/guide" });
        QCOMPARE(lastBoxText(), MsgListView::tr("Invalid link."));
    }

    void thumbnails()
    {
        msg_info broken = byFile(QStringLiteral("img-harbour"));
        // An id that no row of the room uses, so the made-up row can be told from the real ones.
        broken.msg = 999001;
        broken.file.id = QStringLiteral("img-broken");
        broken.file.thumbnail.path = QStringLiteral("/thumb/broken-300x200.png");
        msg_info twin = broken;
        twin.msg = 999002; // the same address on a second row
        QVector<msg_info> rows { byFile(QStringLiteral("img-harbour")), byFile(QStringLiteral("img-tower")),
                                 byFile(QStringLiteral("vid-walkthrough")), broken, twin };
        // Tall enough to have all five rows in sight, as only visible rows ask for their
        // thumbnails.
        showRows(rows, 1700);
        const QString thumbs = QStringLiteral("/{size}/thumb/{file}");
        view_->LoadVisibleRows();
        // Five rows but four addresses: the broken picture and its twin share one request.
        QCOMPARE(view_->PendingThumbnailCount(), 4);
        view_->LoadVisibleRows(); // still under way: not asked again
        QVERIFY(waitFor([&] { return view_->PendingThumbnailCount() == 0; }));
        QCOMPARE(requestsTo("GET", thumbs), 4);
        QVERIFY(view_->HasThumbnail(QStringLiteral("img-harbour")));
        QVERIFY(view_->HasThumbnail(QStringLiteral("vid-walkthrough")));
        QVERIFY(!view_->HasThumbnail(QStringLiteral("img-broken")));
        // The picture's rows take the picture's shape.
        const QModelIndex tower = view_->Model()->IndexOfMessage(byFile(QStringLiteral("img-tower")).msg);
        // The bubble takes its new shape some time after the picture has arrived. This picture is
        // upright, so the bubble ends up higher than wide.
        QVERIFY(waitFor([&] {
            return view_->Painter()->BubbleRect(tower).height() > view_->Painter()->BubbleRect(tower).width();
        }));
        // The undecodable one is asked for again, the others are kept.
        view_->LoadVisibleRows();
        QVERIFY(waitFor([&] { return view_->PendingThumbnailCount() == 0; }));
        // Four requests from the first round and one more for the broken address, again shared by
        // its two rows.
        QCOMPARE(requestsTo("GET", thumbs), 5);
    }

    void downloadAndCheckedOpen()
    {
        QTemporaryDir target;
        // With routing off, the file goes straight to the target folder under its own name, which
        // is the path the test looks at.
        UserConfig::instance()->SetDownPathRouting(false);
        UserConfig::instance()->SetDownPathTarget(target.path());
        showRows(rows_);
        const msg_info report = byFile(QStringLiteral("file-chat-report"));
        view_->SaveFileToPc(report);
        const QString saved = target.filePath(QStringLiteral("Quarterly report.pdf"));
        // QFileInfo gives size 0 for a file that does not exist, so this waits both for the file
        // to appear and for its content.
        QVERIFY(waitFor([&] { return QFileInfo(saved).size() > 0; }));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file as long as listed: the demo's text made up to that size.
        QCOMPARE(file.size(), report.file.size);
        QVERIFY(file.readAll().startsWith("Demo file Quarterly report.pdf\n"));
        // Saving alone opens nothing; the shell is asked only once OpenFile() is called.
        QVERIFY(shell_->requests.isEmpty());
        // Opening another user's file: fetched to the temporary folder and
        // opened through the checked open, read-only and not executable.
        view_->OpenFile(report);
        QVERIFY(waitFor([&] { return !shell_->targets(platform::ShellRequest::OpenPath).isEmpty(); }));
        const QString opened = shell_->targets(platform::ShellRequest::OpenPath).first();
        // The copy to be opened lies in the temporary folder, apart from the one saved to the
        // chosen folder.
        QVERIFY(opened.startsWith(FileTempDir()));
        const QFileInfo info(opened);
        const QFileDevice::Permissions bits = info.permissions();
        QVERIFY(!(bits & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
        // The owner's bits (the "user" ones answer for whoever runs the test).
        QVERIFY2(!(bits & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther)),
                 qPrintable(QStringLiteral("%1: %2").arg(opened).arg(int(bits), 0, 16)));
        // A file without its owner is not fetched.
        MsgBox::AnswerNext(QMessageBox::Ok);
        view_->OpenFile(byFile(QStringLiteral("file-chat-lost")));
        QCOMPARE(lastBoxText(), MsgListView::tr("The original file is deleted or unavailable."));
        // An image opens the viewer instead.
        view_->OpenFile(byFile(QStringLiteral("img-harbour")));
        QVERIFY(view_->ImageViewer());
        // The viewer holds a list of files and a position in it; the clicked image has to be the
        // one at that position.
        QCOMPARE(view_->ImageViewer()->Files().value(view_->ImageViewer()->Index()).id,
                 QStringLiteral("img-harbour"));
        QCOMPARE(view_->ImageViewer()->RoomName(), QStringLiteral("Every kind"));
        // A top-level window of its own: closed here, it does not outlive the test.
        view_->ImageViewer()->close();
        // The pointer to the viewer clears only when the window is really gone, which happens
        // after close() has returned.
        QTRY_VERIFY(!view_->ImageViewer());
    }

    // A file's name from the service becomes one name in the chosen folder:
    // no path, no hidden file, no name the disk refuses.
    void savedNamesStayInTheFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("saved");
        // The two leading dots and the slash become one underscore each, while the dot before the
        // extension stays.
        QTest::newRow("parent folder") << "../escaped.pdf"
                                       << "___escaped.pdf";
        QTest::newRow("absolute path") << "/tmp/abs.pdf"
                                       << "_tmp_abs.pdf";
        // A name made of dots alone becomes a single underscore, not one for each dot.
        QTest::newRow("dot dot") << ".."
                                 << "_";
        QTest::newRow("hidden") << ".bashrc"
                                << "_bashrc";
        QTest::newRow("control characters") << "a\nb\tc.pdf"
                                            << "a_b_c.pdf";
        // The 304 characters are cut to 200. The cut is made before the extension, so 196 letters
        // and ".pdf" remain and the file keeps its type.
        QTest::newRow("too long") << QString(300, QLatin1Char('a')) + QStringLiteral(".pdf")
                                  << QString(196, QLatin1Char('a')) + QStringLiteral(".pdf");
    }

    void savedNamesStayInTheFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, saved);
        QTemporaryDir outer;
        // The target lies one level down inside a temporary folder, so a name that climbs out with
        // ".." would leave its file in the outer folder, where the last check looks.
        QVERIFY(QDir(outer.path()).mkdir(QStringLiteral("in")));
        const QString target = outer.filePath(QStringLiteral("in"));
        UserConfig::instance()->SetDownPathRouting(false);
        UserConfig::instance()->SetDownPathTarget(target);
        showRows(rows_);
        msg_info report = byFile(QStringLiteral("file-chat-report"));
        // Only the name is changed; the id still belongs to a file the service can deliver.
        report.file.name = name;
        view_->SaveFileToPc(report);
        const QString path = QDir(target).filePath(saved);
        QVERIFY(waitFor([&] { return QFileInfo(path).size() > 0; }));
        // Hidden and system entries are listed as well, so a file saved under a name with a
        // leading dot, or a second file, would be noticed.
        QCOMPARE(QDir(target).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList { saved });
        QCOMPARE(QDir(outer.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList { QStringLiteral("in") });
    }

    void checkedOpenVerdicts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<int>("verdict");
        QTest::newRow("document") << "notes.txt" << QByteArray("hello") << int(DownloadedFileVerdict::Open);
        QTest::newRow("desktop entry")
            << "run.desktop" << QByteArray("[Desktop Entry]") << int(DownloadedFileVerdict::Refuse);
        // The literal is split because a hex escape takes in every hex digit that follows it:
        // written in one piece, the E after 7f would become part of the escape.
        QTest::newRow("binary") << "tool"
                                << QByteArray("\x7f"
                                              "ELF\x02\x01")
                                << int(DownloadedFileVerdict::Refuse);
        QTest::newRow("AppImage") << "app.AppImage" << QByteArray("x") << int(DownloadedFileVerdict::Refuse);
        QTest::newRow("script by name")
            << "setup.sh" << QByteArray("echo") << int(DownloadedFileVerdict::Ask);
        // The name has no extension to go by, so the verdict has to come from the first bytes.
        QTest::newRow("script by its first line")
            << "readme" << QByteArray("#!/bin/sh\nrm -rf ~") << int(DownloadedFileVerdict::Ask);
        QTest::newRow("Windows program")
            << "setup.exe" << QByteArray("MZ") << int(DownloadedFileVerdict::Ask);
    }

    void checkedOpenVerdicts()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, head);
        QFETCH(int, verdict);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(head);
        file.close();
        // Made executable on purpose, so that finding the bits gone later shows that the checked
        // open removed them.
        QVERIFY(file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser));
        QCOMPARE(int(JudgeDownloadedFile(path)), verdict);
        // Asked files open on yes only; refused ones never.
        if (verdict != int(DownloadedFileVerdict::Open))
            MsgBox::AnswerNext(verdict == int(DownloadedFileVerdict::Ask) ? QMessageBox::No
                                                                          : QMessageBox::Ok);
        const bool opened = OpenDownloadedFile(nullptr, path, true);
        MsgBox::ClearPendingAnswers();
        QCOMPARE(opened, verdict == int(DownloadedFileVerdict::Open));
        // Holds for every verdict: the execute bits are taken away even when the file is not
        // opened in the end.
        QVERIFY(!(QFileInfo(path).permissions()
                  & (QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther)));
        // The same file is tried again with a Yes, which shows that the earlier result came from
        // the answer and not from the file.
        if (verdict == int(DownloadedFileVerdict::Ask)) {
            MsgBox::AnswerNext(QMessageBox::Yes);
            QVERIFY(OpenDownloadedFile(nullptr, path, true));
        }
        // The user's own files open without a question.
        QCOMPARE(OpenDownloadedFile(nullptr, path, false), true);
    }
};

// Stands outside the class and supplies the program's entry point. The moc output after it has to
// come below the class, because it defines the meta-object of a class declared in this source
// file.
ZENTRO_TEST_MAIN(TestMsgListActions)
#include "tst_msglistactions.moc"
