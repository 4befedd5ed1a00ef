// The note box and its list against the test service: pages appended and
// prepended without duplicates and in place, read and removal events per
// box, the deletes by the service's answer (and a removal during the
// question), the empty states, filters and removal kinds, Enter, the badge,
// and a new note arriving while a page is asked.

#include "DemoClientTest.h"
#include "ModalAnswer.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteListItem.h"
#include "note/NoteListWidget.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include "Settle.h"
#include "TestMain.h"

#include <QAction>
#include <QJsonArray>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QUrlQuery>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kMina = 1002;
// The service's route for a page of the list. The tests below see way 0 with pivot 0 for the first
// page, way 1 for notes older than the pivot and way 2 for newer ones: /v3/notes/20/1/49 asks for
// up to 20 notes older than 49.
const QString kNotes = QStringLiteral("/v3/notes/{count}/{way}/{pivot}");

// Takes the place of the program's header and writes down what the list and the box ask of it, as
// short texts such as "show 39" or "compose 1 0". The tests compare these texts, so their wording
// and the order of the numbers matter.
class BoxHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    qint64 ShowNote(qint64 note) override
    {
        calls << QStringLiteral("show %1").arg(note);
        return note;
    }
    void RequestNoteNews(qint64 team) override { calls << QStringLiteral("news %1").arg(team); }
    void RefreshVoteBox(qint64 team, qint64 vote) override { calls << QStringLiteral("votebox %1 %2").arg(team).arg(vote); }
    void ShowNewNote(qint64 team, const QVector<qint64>&, const QVector<qint64>&, const QVector<qint64>&, int mode,
                     const note_info*) override
    {
        calls << QStringLiteral("compose %1 %2").arg(team).arg(mode);
    }
    NoteBoxDlg* GetNoteBoxDlg() const override { return box; }
    // Not owned through this class: openBox sets it and cleanup deletes the box and sets it back
    // to null, so it is null in the tests that use a bare list.
    NoteBoxDlg* box = nullptr;
    QStringList calls;
};

// A note from kMe is addressed to Mina, as in the sent box; one from another sender is addressed
// to kMe, as in the inbox. The creation time grows with the id (note 10 gets 1700000010), so a
// higher id is also a newer note.
notes_info noteOf(qint64 id, qint64 sender = kMina)
{
    notes_info n;
    n.team = kTeam;
    n.note = id;
    n.user = sender;
    note_user_info to;
    to.user = sender == kMe ? kMina : kMe;
    n.to = { to };
    n.title = QStringLiteral("Note %1").arg(id);
    n.created = 1700000000 + id;
    return n;
}

// Received notes in the order of the ids given. Nothing is sorted here, which lets a test hand the
// list a page in the wrong order.
QVector<notes_info> notesOf(const QVector<qint64>& ids)
{
    QVector<notes_info> out;
    for (qint64 id : ids)
        out << noteOf(id);
    return out;
}

// The note ids from the top row down, so one comparison checks order, duplicates and missing rows
// together.
QVector<qint64> rows(const NoteListWidget& list)
{
    QVector<qint64> ids;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        ids << list.ItemAt(i)->note.note;
    return ids;
}

// The service's answer for a page, with the same sender, title and times as noteOf gives a
// received note. page({}) is a valid answer with an empty "notes" array, which brings up the empty
// states.
QJsonObject page(const QVector<qint64>& ids)
{
    QJsonArray notes;
    for (qint64 id : ids)
        notes.append(QJsonObject { { "team", kTeam },
                                   { "note", id },
                                   { "user", kMina },
                                   { "to", QJsonArray { QJsonObject { { "user", kMe } } } },
                                   { "title", QStringLiteral("Note %1").arg(id) },
                                   { "created", 1700000000 + id } });
    return QJsonObject { { "notes", notes } };
}

} // namespace

// The first tests drive a bare NoteListWidget through its methods and events; the later ones open
// a whole NoteBoxDlg and look at the page requests it sends to service_. The slots named like
// those of DemoClientTest hide them, so each one calls the base version itself.
class TestNoteBox : public DemoClientTest
{
    Q_OBJECT

    BoxHeader header_;

    // The page requests received so far in the running test, oldest first; last() is therefore the
    // newest one.
    QList<TestRequest> pages() const { return service_->requests("GET", kNotes); }

    // The box asks for its first page by itself, so a test sets its GET route before calling this.
    // The header knows the box before it shows, and cleanup deletes it.
    NoteBoxDlg* openBox()
    {
        auto* box = new NoteBoxDlg(kTeam);
        header_.box = box;
        box->show();
        return box;
    }

    // Builds an event by value, since the handlers take a pointer: the caller keeps it in a local
    // that outlives the call. Only the removals of many notes set kind, and only the check for a
    // foreign team sets team.
    static get_events_Ret::Event_Note event(qint64 note, qint64 user = 0, qint64 kind = 0, qint64 team = kTeam)
    {
        get_events_Ret::Event_Note e;
        e.team = team;
        e.note = note;
        e.user = user;
        e.note_type = kind;
        return e;
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        // At factor 1 the row heights are fixed, which the 120 pixels expected in
        // prependKeepsTheRowsInView depend on.
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("box-demo@zentro.example"), this);
        // Every widget gets the same header, whichever window it belongs to.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        // The box's title, "Note [Bluefield Ltd]", takes its name from this entry. The pool is
        // shared by all the tests of this run.
        TeamPool::instance()->AddTeam(team);
        for (auto [id, name] : { std::pair<qint64, const char*> { kMe, "Alex Morgan" }, { kMina, "Mina Park" } }) {
            user_info u;
            u.index = id;
            u.teamIndex = kTeam;
            u.name = QString::fromLatin1(name);
            TeamPool::instance()->AddUser(u);
        }
    }

    void init()
    {
        DemoClientTest::init();
        // Several tests compare the whole record of calls, or expect it empty, so nothing may be
        // left in it from the test before.
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
    }

    void cleanup()
    {
        // Deleting null does nothing, so this also serves the tests that opened no box. The box
        // goes before the base class cleans up.
        delete header_.box;
        header_.box = nullptr;
        // An answer queued by a test that failed before its box showed would otherwise answer a
        // box of the next test.
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    // ---- the list

    void appendSkipsWhatIsShown()
    {
        NoteListWidget list;
        list.AppendNotes(notesOf({ 10, 9, 8 }));
        // Notes 9 and 8 are already shown, so only 7 and 6 are added. The same page once more
        // changes nothing, as when a page is answered twice.
        list.AppendNotes(notesOf({ 9, 8, 7, 6 }));
        QCOMPARE(rows(list), (QVector<qint64> { 10, 9, 8, 7, 6 }));
        list.AppendNotes(notesOf({ 9, 8, 7, 6 }));
        QCOMPARE(rows(list), (QVector<qint64> { 10, 9, 8, 7, 6 }));
        QCOMPARE(list.FirstNoteId(), qint64(10));
        QCOMPARE(list.LastNoteId(), qint64(6));
        QCOMPARE(list.FindRow(8), 2);
        QCOMPARE(list.FindRow(99), -1);
    }

    void prependInEitherOrder_data()
    {
        QTest::addColumn<QVector<qint64>>("page");
        QTest::addColumn<QVector<qint64>>("expected");
        QTest::newRow("newest first") << QVector<qint64> { 13, 12, 11 } << QVector<qint64> { 13, 12, 11, 10, 9 };
        QTest::newRow("oldest first") << QVector<qint64> { 11, 12, 13 } << QVector<qint64> { 13, 12, 11, 10, 9 };
        // Of this page, given oldest first, 9 and 10 are already in the list, so only 11 goes in,
        // on top.
        QTest::newRow("overlapping") << QVector<qint64> { 9, 10, 11 } << QVector<qint64> { 11, 10, 9 };
    }

    // Whatever order the page has, the rows end up newest first, above the ones already shown.
    void prependInEitherOrder()
    {
        QFETCH(QVector<qint64>, page);
        QFETCH(QVector<qint64>, expected);
        NoteListWidget list;
        list.AppendNotes(notesOf({ 10, 9 }));
        list.PrependNotes(notesOf(page));
        QCOMPARE(rows(list), expected);
    }

    // The scroll bar counts pixels here, so rows added above must move its value by their height,
    // or the notes being read would slide down. Two new rows are expected to take 120 pixels, 60
    // each: a view at 300 has to go to 420.
    void prependKeepsTheRowsInView()
    {
        NoteListWidget list;
        list.setColumnCount(4);
        list.resize(600, 300);
        list.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel); // as the box has it
        QVector<qint64> ids;
        for (qint64 id = 100; id > 60; --id)
            ids << id;
        list.AppendNotes(notesOf(ids));
        list.show();
        // The scroll range follows from the laid-out rows, so the list has to be on screen before
        // it is scrolled.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.verticalScrollBar()->setValue(300);
        // Read back because setValue clamps to the range; a list too short to scroll would give 0
        // and prove nothing.
        const int before = list.verticalScrollBar()->value();
        QVERIFY(before > 0);
        list.PrependNotes(notesOf({ 101, 102 }));
        QCOMPARE(list.verticalScrollBar()->value(), before + 120);
        // At the very end too: the range grows before the view moves.
        list.verticalScrollBar()->setValue(list.verticalScrollBar()->maximum());
        const int end = list.verticalScrollBar()->value();
        list.PrependNotes(notesOf({ 103, 104 }));
        QCOMPARE(list.verticalScrollBar()->value(), end + 120);
    }

    // The same event means different things per box. In the inbox only my own reading marks the
    // note as read; in the sent box only a recipient's reading raises the count, and mine leaves
    // it at 0.
    void readEventsPerBox()
    {
        NoteListWidget inbox;
        inbox.AppendNotes(notesOf({ 5 }));
        const auto other = event(5, kMina);
        inbox.OnEventReadNote(&other);
        QCOMPARE(inbox.ItemAt(0)->note.readtime, qint64(0));
        const auto mine = event(5, kMe);
        inbox.OnEventReadNote(&mine);
        QVERIFY(inbox.ItemAt(0)->note.readtime != 0);

        NoteListWidget sent;
        sent.SetBox(1);
        sent.AppendNotes({ noteOf(5, kMe) });
        sent.OnEventReadNote(&mine);
        QCOMPARE(sent.ItemAt(0)->note.readcount, 0);
        sent.OnEventReadNote(&other);
        QCOMPARE(sent.ItemAt(0)->note.readcount, 1);
        // An event for a note that is not in the list has to pass without effect; the row of note
        // 5 is still there for the removal that follows.
        const auto unknown = event(77, kMina);
        sent.OnEventReadNote(&unknown);
        const auto removed = event(5);
        sent.OnEventRemoveNote(&removed);
        QCOMPARE(sent.topLevelItemCount(), 0);
    }

    void singleDeleteByResult_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("message");
        QTest::newRow("0") << 200 << true << "";
        // 404 means the service no longer has the note, so the row goes as it does after a
        // successful delete, without a message.
        QTest::newRow("404") << 404 << true << "";
        QTest::newRow("403") << 403 << false << "You do not have permission.";
        QTest::newRow("500") << 500 << false << "An unknown error occurred.";
    }

    void singleDeleteByResult()
    {
        QFETCH(int, status);
        QFETCH(bool, removed);
        QFETCH(QString, message);
        NoteListWidget list;
        notes_info voted = noteOf(7);
        // The note carries vote 66, so its deletion must also refresh the vote box: the header is
        // expected to log "votebox 1 66", but only when the row really went.
        voted.vote.voteSeq = 66;
        voted.vote.title = "Where?";
        voted.vote.endTime = 1900000000;
        list.AppendNotes({ noteOf(8), voted });
        list.setCurrentItem(list.ItemAt(1));
        service_->route("DELETE", "/v3/note/{id}",
                        status == 200 ? TestReply::json(QJsonObject {}) : TestReply::empty(status));
        // Answers are used up in the order queued: Yes goes to the question, and Ok to the error
        // box that follows only when the delete is refused.
        MsgBox::AnswerNext(QMessageBox::Yes);
        if (!removed)
            MsgBox::AnswerNext(QMessageBox::Ok);
        list.OnDeleteNote();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("DELETE", "/v3/note/{id}").value(0).path, QString("/v3/note/7"));
        const QVector<qint64> left = removed ? QVector<qint64> { 8 } : QVector<qint64> { 8, 7 };
        QTRY_COMPARE(rows(list), left);
        // Box 0 is the question and box 1 the error. Without a second box value(1) is a default
        // entry with an empty text, which is what the rows that succeed expect.
        QCOMPARE(MsgBox::ShownBoxes().value(1).text, message);
        QCOMPARE(header_.calls.contains("votebox 1 66"), removed);
        QCOMPARE(header_.calls.contains("news 1"), removed);
    }

    // A removal event while the question is open takes the row away: the
    // note asked about is still the one deleted, and no other.
    void removalDuringTheQuestion()
    {
        NoteListWidget list;
        list.AppendNotes(notesOf({ 9, 8, 7 }));
        list.setCurrentItem(list.ItemAt(1));
        service_->route("DELETE", "/v3/note/{id}", TestReply::json(QJsonObject {}));
        // Set up before OnDeleteNote, which does not come back until its question is answered. The
        // handler takes row 8 out first and presses Yes afterwards; a delete that looked up the
        // current row only then would hit a neighbour, 9 or 7.
        testkit::answerModal<MsgBox>([&list](MsgBox* box) {
            const auto gone = event(8);
            list.OnEventRemoveNote(&gone);
            box->Button(QMessageBox::Yes)->click();
        });
        list.OnDeleteNote();
        QVERIFY(testkit::settle(*service_));
        const QList<TestRequest> deletes = service_->requests("DELETE", "/v3/note/{id}");
        // Exactly one request, so the event that removed the row did not cause a delete of its
        // own.
        QCOMPARE(deletes.size(), 1);
        QCOMPARE(deletes.first().path, QString("/v3/note/8"));
        QCOMPARE(rows(list), (QVector<qint64> { 9, 7 }));
    }

    // "Delete note" is offered while a row is selected, so it is missing from the second menu. The
    // middle entry depends on the box: read notes in the inbox, scheduled ones in the sent box.
    void contextMenuPerBox()
    {
        NoteListWidget list;
        list.AppendNotes(notesOf({ 9, 8 }));
        list.ItemAt(0)->setSelected(true);
        // The caller owns the menu. Declared after the list, the pointer is destroyed before it,
        // so the menu is gone by the time the list deletes its children.
        std::unique_ptr<QMenu> menu(list.CreateContextMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList { "Delete note", "Delete read notes", "Delete all notes" }));
        list.SetBox(1);
        list.clearSelection();
        menu.reset(list.CreateContextMenu());
        texts.clear();
        for (QAction* a : menu->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList { "Delete scheduled notes", "Delete all notes" }));
    }

    // ---- the box

    void emptyStates_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QString>("text");
        // Box 0 is the inbox and box 1 the sent box, as in SetBox. The filter is "unread" in the
        // first and "reserved" in the second.
        QTest::newRow("inbox") << 0 << false << "There are no notes.";
        QTest::newRow("unread") << 0 << true << "There are no unread notes.";
        QTest::newRow("reserved") << 1 << true << "There are no scheduled notes.";
    }

    void emptyStates()
    {
        QFETCH(int, box);
        QFETCH(bool, filtered);
        QFETCH(QString, text);
        service_->route("GET", kNotes, TestReply::json(page({})));
        NoteBoxDlg* dlg = openBox();
        QVERIFY(testkit::settle(*service_));
        // The box opens on the inbox, so only the sent rows need a click. Each switch asks for a
        // page; settling after it keeps last() below on the request of the final state.
        if (box == 1) {
            QTest::mouseClick(dlg->SentButton(), Qt::LeftButton);
            QVERIFY(testkit::settle(*service_));
        }
        if (filtered)
            (box == 0 ? dlg->UnreadAction() : dlg->ReservedAction())->trigger();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(dlg->InfoLabel()->text(), text);
        QVERIFY(dlg->InfoWidget()->isVisible());
        QVERIFY(!dlg->List()->isVisible());
        // With no filter on there is nothing to go back to, so the button shows only in the
        // filtered states.
        QCOMPARE(dlg->ShowAllButton()->isVisible(), filtered);
        const QUrlQuery query(pages().last().query);
        QCOMPARE(query.queryItemValue("box"), QString(box == 0 ? "inbox" : "sent"));
        QCOMPARE(query.queryItemValue("filtertype"),
                 QString(!filtered ? "all" : box == 0 ? "unread" : "reserve"));
        if (filtered) {
            // The route is replaced before the click, so the unfiltered request brings two notes.
            // Show all has to stay in the same box and tick that box's own "all" action.
            service_->route("GET", kNotes, TestReply::json(page({ 30, 29 })));
            QTest::mouseClick(dlg->ShowAllButton(), Qt::LeftButton);
            QVERIFY(testkit::settle(*service_));
            QTRY_COMPARE(dlg->List()->topLevelItemCount(), 2);
            QVERIFY((box == 0 ? dlg->InboxAllAction() : dlg->SentAllAction())->isChecked());
            QCOMPARE(QUrlQuery(pages().last().query).queryItemValue("filtertype"), QString("all"));
        }
    }

    void pagesOlderAndNewer()
    {
        // The answers are handed out in this order, one per request: the opening page, the older
        // one and the newer one. An extra request in between would shift them.
        service_->routeSequence("GET", kNotes,
                                { TestReply::json(page({ 50, 49 })), TestReply::json(page({ 48 })),
                                  TestReply::json(page({ 52, 51 })) });
        NoteBoxDlg* dlg = openBox();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(rows(*dlg->List()), (QVector<qint64> { 50, 49 }));
        QCOMPARE(pages().first().path, QString("/v3/notes/20/0/0"));
        // Emitted by hand in place of scrolling to the bottom. The box asks for notes older than
        // its last row, 49.
        emit dlg->List()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(rows(*dlg->List()), (QVector<qint64> { 50, 49, 48 }));
        QCOMPARE(pages().last().path, QString("/v3/notes/20/1/49"));
        // The event names note 52, but the request starts from the first row, 50, so note 51,
        // which had no event here, comes in as well.
        const auto news = event(52, kMina);
        dlg->OnEventNewNote(&news);
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(rows(*dlg->List()), (QVector<qint64> { 52, 51, 50, 49, 48 }));
        QCOMPARE(pages().last().path, QString("/v3/notes/20/2/50"));
    }

    // A new note while a page is under way is asked for once that page is in.
    void newNoteDuringAPageRequest()
    {
        TestReply slow = TestReply::json(page({ 50, 49 }));
        // Holds the first answer back long enough for both events to arrive while the page is
        // still pending.
        slow.delayMs = 400;
        service_->routeSequence("GET", kNotes, { slow, TestReply::json(page({ 51 })) });
        NoteBoxDlg* dlg = openBox();
        QTRY_VERIFY(dlg->PageRequestPending());
        const auto news = event(51, kMina);
        dlg->OnEventNewNote(&news);
        // An event for team 2 does not concern this box and must not lead to a request of its own.
        const auto otherTeam = event(51, kMina, 0, 2);
        dlg->OnEventNewNote(&otherTeam);
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(rows(*dlg->List()), (QVector<qint64> { 51, 50, 49 }));
        // The event's newer page is asked for once, after the page under way,
        // from that page's first note. (The list's scroll report at its top may
        // ask again later, from the newest note: not counted here.)
        const QList<TestRequest> asked = pages();
        QVERIFY(asked.size() >= 2);
        QCOMPARE(asked.at(1).path, QString("/v3/notes/20/2/50"));
        QCOMPARE(std::count_if(asked.begin(), asked.end(),
                               [](const TestRequest& r) { return r.path == QLatin1String("/v3/notes/20/2/50"); }),
                 1);
        for (int i = 2; i < asked.size(); ++i)
            QCOMPARE(asked.at(i).path, QString("/v3/notes/20/2/51"));
    }

    // A removal reloads the box only if its kind concerns that box: kind 4 reloads the sent box
    // but not the inbox, and kind 5 the other way round.
    void removalKinds_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("inbox, read notes") << 0 << 5 << true;
        QTest::newRow("inbox, all received") << 0 << 1 << true;
        QTest::newRow("inbox, reserved") << 0 << 4 << false;
        QTest::newRow("sent, reserved") << 1 << 4 << true;
        QTest::newRow("sent, all sent") << 1 << 2 << true;
        QTest::newRow("sent, read notes") << 1 << 5 << false;
    }

    void removalKinds()
    {
        QFETCH(int, box);
        QFETCH(int, kind);
        QFETCH(bool, reloads);
        service_->route("GET", kNotes, TestReply::json(page({ 40 })));
        NoteBoxDlg* dlg = openBox();
        if (box == 1)
            QTest::mouseClick(dlg->SentButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        // Counted after the box has settled, so that its opening requests, and the switch to the
        // sent box, are not taken for a reload.
        const int before = pages().size();
        const auto gone = event(0, 0, kind);
        dlg->OnEventRemoveNoteAll(&gone);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(pages().size(), before + (reloads ? 1 : 0));
        // The service keeps answering with note 40, so one row is right in both cases; a reload
        // that added to the old rows without clearing or matching them would show two.
        QTRY_COMPARE(dlg->List()->topLevelItemCount(), 1);
    }

    void enterOpensTheNote()
    {
        service_->route("GET", kNotes, TestReply::json(page({ 40, 39 })));
        NoteBoxDlg* dlg = openBox();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(dlg->List()->topLevelItemCount(), 2);
        // Without a current row the key goes on, and opens nothing.
        dlg->List()->setCurrentItem(nullptr);
        QTest::keyClick(dlg->List(), Qt::Key_Return);
        QVERIFY(header_.calls.isEmpty());
        dlg->List()->setCurrentItem(dlg->List()->ItemAt(1));
        QTest::keyClick(dlg->List(), Qt::Key_Return);
        QCOMPARE(header_.calls, QStringList { "show 39" });
        header_.calls.clear();
        // The signal is emitted directly, so this checks that the box opens the note of the row
        // passed, 40, and not the current one, 39.
        emit dlg->List()->itemDoubleClicked(dlg->List()->ItemAt(0), 1);
        QCOMPARE(header_.calls, QStringList { "show 40" });
    }

    void badgeShowsTheUnreadCount()
    {
        service_->route("GET", kNotes, TestReply::json(page({})));
        NoteBoxDlg* dlg = openBox();
        QVERIFY(testkit::settle(*service_));
        QWidget* badge = dlg->InboxButton()->findChild<QWidget*>("inboxBadge_");
        QVERIFY(badge);
        // Counts the badge's pixels that are not fully transparent. Rendering without
        // DrawWindowBackground leaves the window background out, which would otherwise colour
        // pixels even when the badge draws nothing. The fill is needed because a new QImage is not
        // initialised.
        const auto painted = [badge] {
            QImage image(badge->size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            badge->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qAlpha(image.pixel(x, y)) != 0;
            return count;
        };
        TeamPool::instance()->SetNoteUnreadCount(kTeam, 0);
        QCOMPARE(painted(), 0);
        TeamPool::instance()->SetNoteUnreadCount(kTeam, 150);
        QVERIFY(painted() > 0);
        // The pool outlives this test, so the count is put back to 0 for the ones that follow.
        TeamPool::instance()->SetNoteUnreadCount(kTeam, 0);
    }

    void sendButtonOpensTheComposer()
    {
        service_->route("GET", kNotes, TestReply::json(page({})));
        NoteBoxDlg* dlg = openBox();
        QTest::mouseClick(dlg->SendButton(), Qt::LeftButton);
        // Team 1 and mode 0, with no other call to the header before it.
        QCOMPARE(header_.calls, QStringList { "compose 1 0" });
        QCOMPARE(dlg->windowTitle(), QString("Note [Bluefield Ltd]"));
    }
};

ZENTRO_TEST_MAIN(TestNoteBox)
#include "tst_notebox.moc"
