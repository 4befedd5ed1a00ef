// The note viewer against the test service: which buttons whom, the loads
// that fail, the recipient rows and their counts, what each action hands
// the composer, deleting and retrieving by the service's answers, the
// attachments' thumbnails, the cleaned contents and the feed-tag tool tips.

#include "DemoClientTest.h"
#include "TestService.h"
#include "api/records/feed_response_records.h"
#include "api/records/schedule_records.h"
#include "api/records/todo_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/DateTexts.h"
#include "files/FeedFileList.h"
#include "files/FeedFileListItem.h"
#include "image/DpiScale.h"
#include "note/ContentImageListWidget.h"
#include "note/NoteBoxDlg.h"
#include "note/NoteListWidget.h"
#include "note/NoteWidget.h"
#include "org/TeamPool.h"
#include "pickers/PeopleDetailView.h"
#include "widgets/ContentsBrowser.h"
#include "widgets/FeedDetailScrollArea.h"
#include "widgets/MsgBox.h"
#include "widgets/PixPool.h"
#include "widgets/QSkinButton.h"

#include "Settle.h"
#include "TestMain.h"
#include "TimeLimit.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

namespace {

// The tests' expected strings spell these ids out as digits ("news 1", "compose 1 [1002] [] [] 2
// 4242", "votebox 1 66"), so a changed value here has to be carried into those strings too.
constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kMina = 1002;
constexpr qint64 kNote = 4242;

// Stands in for the application's header and turns the viewer's outgoing calls into strings in
// calls. The tests compare those strings exactly, so the wording, the order of the values and the
// spaces in them are part of what is tested. Queries such as MyUserId and GetNoteBoxDlg leave no
// entry.
class RecordingHeader : public HeaderLink
{
public:
    // The user is fixed, so a test picks the role through the note: "user" set to kMe makes the
    // user the sender, kMina makes the user a recipient.
    qint64 MyUserId() const override { return kMe; }
    void ShowNewNote(qint64 team, const QVector<qint64>& to, const QVector<qint64>& cc,
                     const QVector<qint64>& bcc, int mode, const note_info* source) override
    {
        // An empty list gives an empty string, so a missing cc still shows up as "[]" and the
        // three groups keep their places.
        auto text = [](const QVector<qint64>& ids) {
            QStringList out;
            for (qint64 id : ids)
                out << QString::number(id);
            return out.join(QLatin1Char(','));
        };
        // The source's id is copied into the string at once, so nothing here depends on the note
        // living on after the viewer closes. A null source is recorded as 0.
        calls << QStringLiteral("compose %1 [%2] [%3] [%4] %5 %6")
                     .arg(team)
                     .arg(text(to), text(cc), text(bcc))
                     .arg(mode)
                     .arg(source ? source->note : 0);
    }
    void RefreshVoteBox(qint64 team, qint64 vote) override
    {
        calls << QStringLiteral("votebox %1 %2").arg(team).arg(vote);
    }
    void RequestNoteNews(qint64 team) override { calls << QStringLiteral("news %1").arg(team); }
    // Null unless a test puts a list window in box, which the deleting test does to see its row
    // go.
    NoteBoxDlg* GetNoteBoxDlg() const override { return box; }
    qint64 ShowNote(qint64 note) override
    {
        calls << QStringLiteral("show %1").arg(note);
        return note;
    }
    void ShowFeedPage(qint64 feed, qint64, bool) override { calls << QStringLiteral("feed %1").arg(feed); }
    // Hands the summary's content back unchanged, so the tool tip tests can compare the tip with
    // exactly what the service sent.
    QString UserDisplayText(const get_feed_summary_Ret& summary) const override { return summary.content; }
    void ShowProfile(QWidget*, qint64 team, qint64 user, qint64) override
    {
        calls << QStringLiteral("profile %1 %2").arg(team).arg(user);
    }
    // The editors and the backup window are recorded; each answer is a bare
    // dialog the test may close.
    QDialog* ShowNewScheduleDlg(QWidget*, qint64 team, const schedule_info& entry, bool show) override
    {
        // The title and the description are divided by a bar, and the show flag comes last as 1 or
        // 0: "schedule 1 Book a room|Source: [Note] Mina Park_Bluefield Ltd 1".
        calls
            << QStringLiteral("schedule %1 %2|%3 %4").arg(team).arg(entry.title, entry.description).arg(show);
        // The dialog has no parent, so it lives until the test, a source runner or cleanup deletes
        // it. opened follows just the latest dialog; one it replaces is no longer tracked.
        return opened = new QDialog;
    }
    QDialog* ShowNewTodoDlg(QWidget*, qint64 team, const todo_info& entry, bool show) override
    {
        calls << QStringLiteral("todo %1 %2|%3 %4").arg(team).arg(entry.title, entry.describe).arg(show);
        return opened = new QDialog;
    }
    QWidget* ShowBackupNoteDlg(QWidget*, qint64 note, const QString& folder, const QString& title) override
    {
        calls << QStringLiteral("backup %1 %2 %3").arg(note).arg(folder, title);
        opened = new QDialog;
        // Shown here, unlike the dialogs of the two editors, which are returned hidden whatever
        // the show flag says.
        opened->show();
        return opened;
    }
    // Not owned by the header: the test that creates the window leaves it to cleanup to delete.
    NoteBoxDlg* box = nullptr;
    QStringList calls;
    // A QPointer, so it turns null by itself when someone else deletes the dialog. The tests read
    // that as "the editor was taken over", and cleanup can delete through it either way.
    QPointer<QDialog> opened;
};

// Builds a recipient list in the service's form. An id found in read or retrieved gets the
// matching time, and otherwise the key is left out instead of being set to 0. people({ kMina, 3001
// }, { kMina }) gives two entries of which the first has a "readtime".
QJsonArray people(const QVector<qint64>& ids, const QVector<qint64>& read = {},
                  const QVector<qint64>& retrieved = {})
{
    QJsonArray out;
    for (qint64 id : ids) {
        QJsonObject o { { "user", id } };
        if (read.contains(id))
            o.insert("readtime", 1700000100);
        if (retrieved.contains(id))
            o.insert("retrievetime", 1700000200);
        out.append(o);
    }
    return out;
}

// A note of the colleague to the user and one other, plain text, no files.
QJsonObject baseNote()
{
    // The only recipient is kMe, cc and bcc are empty, and sendtime and status are 0, which stands
    // for a note sent at once. Tests overwrite single keys of the returned copy before they hand
    // it to open().
    return QJsonObject {
        { "team", kTeam },
        { "note", kNote },
        { "user", kMina },
        { "to", people({ kMe }) },
        { "cc", QJsonArray() },
        { "bcc", QJsonArray() },
        { "type", 1 },
        { "title", "Quarter planning" },
        { "content", "See https://zentro.example/plan" },
        { "created", 1700000000 },
        { "sendtime", 0 },
        { "status", 0 },
    };
}

// The voteSeq 66 comes back in the deleting test, which expects "votebox 1 66" once the note with
// this vote is gone.
QJsonObject voteOf(const QString& status)
{
    return QJsonObject { { "voteSeq", 66 },
                         { "userSeq", kMina },
                         { "title", "Where?" },
                         { "endTime", 1900000000 },
                         { "status", status } };
}

// One spelling for the GET and the DELETE route, used both to register replies and to look up the
// recorded requests; the two have to agree or the counts would stay at zero.
QString noteRoute()
{
    return QStringLiteral("/v3/note/{id}");
}

} // namespace

class TestNoteViewer : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    // Guards against a viewer that closes itself. It becomes null when the widget is destroyed, so
    // tests ask it, and not the raw pointer from open(), whether the viewer is still there.
    QPointer<NoteWidget> viewer_;
    // The service's address without its final slash, because the thumbnail paths put after it
    // begin with one.
    QString thumbHost_;

    // The usual way into a test: the reply is registered first, then the mode is set, and the load
    // starts last, so that the viewer knows its mode when the answer arrives. The returned pointer
    // dangles once an action has closed the viewer.
    NoteWidget* open(const QJsonObject& note, int mode = 0)
    {
        service_->route("GET", noteRoute(), TestReply::json(note));
        auto* w = new NoteWidget;
        // Makes closing destroy the window, which is what lets viewer_ turn null after a reply or
        // a deletion.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SetMode(mode);
        viewer_ = w;
        w->LoadNote(note.value("note").toVariant().toLongLong());
        w->show();
        // QVERIFY returns without a value when it fails, which would not compile in a function
        // returning a pointer, hence the lambda. A failure is still recorded, but it leaves just
        // the lambda, and w is returned all the same.
        [&] { QVERIFY(testkit::settle(*service_)); }();
        return w;
    }

    static void addUser(qint64 id, const QString& name, qint64 department = 0)
    {
        user_info u;
        u.index = id;
        u.teamIndex = kTeam;
        u.name = name;
        u.department_index = department;
        TeamPool::instance()->AddUser(u);
    }

    // Collects what the message boxes said since init() cleared the record, so a test can compare
    // the whole sequence and notice an extra box as well as a missing one.
    static QStringList boxTexts()
    {
        QStringList texts;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            texts << box.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("viewer-demo@zentro.example"), this);
        // Both ways of finding a header, the installed default and the lookup by widget, lead to
        // the one recorder, so a call is recorded whichever way the viewer takes.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        addUser(kMe, QStringLiteral("Alex Morgan"));
        addUser(kMina, QStringLiteral("Mina Park"));
        // Ids 3000 to 3069 with names that carry the offset: 3001 is "Person 1". The longest name
        // list in the tests needs sixty of them.
        for (int i = 0; i < 70; ++i)
            addUser(3000 + i, QStringLiteral("Person %1").arg(i));
    }

    // Runs before each test and each data row. The base's part comes first, as the service's
    // address is read further down.
    void init()
    {
        DemoClientTest::init();
        header_.calls.clear();
        header_.box = nullptr;
        MsgBox::ClearShownBoxes();
        thumbHost_ = service_->url(QStringLiteral("/")).toString();
        // The address of "/" ends in a slash, and chopping that one character leaves scheme, host
        // and port.
        thumbHost_.chop(1);
    }

    // Also runs after a failed test, so whatever a test left open is removed here and not at the
    // end of the test itself. The pointers may be null by then, and deleting a null pointer does
    // nothing.
    void cleanup()
    {
        delete viewer_.data();
        delete header_.box;
        header_.box = nullptr;
        delete header_.opened.data();
        // Some tests queue more answers than boxes appear: deleting a plain note shows one box but
        // has two answers waiting. The spare one would otherwise answer the first box of the next
        // test.
        MsgBox::ClearPendingAnswers();
        // Both hooks are static and outlive the viewer. The lambdas the tests install capture
        // local variables by reference, so one left in place would write to variables that no
        // longer exist.
        NoteWidget::SetSourceRunner({});
        NoteWidget::SetFolderChooser({});
        // The retrieve test switches this on. Left on, it would add a button to the sender's rows
        // of the button test, which expect "Resend" alone.
        AppConfig::instance()->allowNoteRetrieve = false;
        DemoClientTest::cleanup();
    }

    // ---- the window and its buttons

    void buttonsByRoleVoteStatusAndMode_data()
    {
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<QString>("vote"); // status, empty for none
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("twoRecipients");
        QTest::addColumn<QString>("shown"); // the bar's buttons shown, in order; "-" the bar hidden
        QTest::addColumn<QString>("statusText");

        // With nobody else among the recipients "Reply all" would do the same as "Reply", so it is
        // left out; the next row adds 3001 and it appears.
        QTest::newRow("recipient, alone") << kMina << "" << 0 << 0 << false << "Reply|Forward"
                                          << "";
        QTest::newRow("recipient, with another") << kMina << "" << 0 << 0 << true << "Reply all|Reply|Forward"
                                                 << "";
        // A vote takes away forwarding here, and re-sending in the sender's row. The sender then
        // has no button left, and the whole bar is expected to be hidden.
        QTest::newRow("recipient, vote") << kMina << "OPEN" << 0 << 0 << true << "Reply all|Reply"
                                         << "";
        QTest::newRow("sender") << kMe << "" << 0 << 0 << true << "Resend"
                                << "";
        QTest::newRow("sender, vote") << kMe << "OPEN" << 0 << 0 << true << "-"
                                      << "";
        // While status is 1 the cancel button takes the place of "Resend"; the finished states 2,
        // 3 and 4 bring "Resend" back and differ just in the status text.
        QTest::newRow("sender, reserved waiting") << kMe << "" << 1 << 0 << true << "Cancel sending"
                                                  << "Scheduled";
        QTest::newRow("sender, reserved sent") << kMe << "" << 2 << 0 << true << "Resend"
                                               << "Sent";
        QTest::newRow("sender, reservation cancelled") << kMe << "" << 3 << 0 << true << "Resend"
                                                       << "Canceled";
        QTest::newRow("sender, reservation failed") << kMe << "" << 4 << 0 << true << "Resend"
                                                    << "Failed";
        // The reservation's state is the sender's business: a recipient of the same note sees the
        // usual buttons and no status text.
        QTest::newRow("recipient, reserved") << kMina << "" << 1 << 0 << false << "Reply|Forward"
                                             << "";
        // An empty text is not the same as "-". It asks that none of the six buttons be visible
        // and says nothing about the bar itself.
        QTest::newRow("search pane, recipient") << kMina << "" << 0 << 1 << true << ""
                                                << "";
        QTest::newRow("search pane, sender reserved") << kMe << "" << 1 << 1 << true << ""
                                                      << "Scheduled";
    }

    void buttonsByRoleVoteStatusAndMode()
    {
        QFETCH(qint64, sender);
        QFETCH(QString, vote);
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(bool, twoRecipients);
        QFETCH(QString, shown);
        QFETCH(QString, statusText);
        QJsonObject note = baseNote();
        note["user"] = sender;
        // For a note of the user's own the recipients are fixed, so twoRecipients has an effect
        // only in the rows where the colleague is the sender.
        note["to"] = sender == kMe
            ? people({ kMina, 3001 })
            : people(twoRecipients ? QVector<qint64> { kMe, 3001 } : QVector<qint64> { kMe });
        if (!vote.isEmpty())
            note["vote"] = voteOf(vote);
        if (status != 0) {
            note["sendtime"] = 1700003600;
            note["status"] = status;
        }
        NoteWidget* w = open(note, mode);
        // The base widget stays hidden until a note has been loaded, so waiting for it ensures
        // that the checks below see the note's state and not that of an empty viewer.
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        if (shown == "-") {
            QVERIFY(!w->ButtonBar()->isVisible());
        } else {
            QStringList visible;
            // The order of this list, not the place on the screen, decides the order in the joined
            // text, so it must follow the same sequence as the expected strings.
            for (QSkinButton* b : { w->ReserveCancelButton(), w->RetrieveButton(), w->ResendButton(),
                                    w->ReplyAllButton(), w->ReplyButton(), w->ForwardButton() })
                if (b->isVisible())
                    visible << b->text();
            QCOMPARE(visible.join(QLatin1Char('|')), shown);
        }
        QCOMPARE(w->StatusLabel()->isVisible(), !statusText.isEmpty() && sender == kMe);
        if (sender == kMe && !statusText.isEmpty())
            QCOMPARE(w->StatusLabel()->text(), statusText);
        // A note still waiting to be sent has no delete button, not even in the window, since
        // cancelling stands in for it. With status 2 to 4 the button is back.
        const bool waiting = sender == kMe && status == 1;
        QCOMPARE(w->DeleteButton()->isVisible(), mode == 0 && !waiting);
        QCOMPARE(w->GoButton()->isVisible(), mode == 1);
        QCOMPARE(w->ReadButton()->isVisible(), sender == kMe);
        QCOMPARE(w->VoteBox()->isVisible(), !vote.isEmpty());
        // The title names the sender, also when that is the user, followed by the team in
        // brackets.
        QCOMPARE(w->windowTitle(),
                 QString("Note: %1 [Bluefield Ltd]").arg(sender == kMe ? "Alex Morgan" : "Mina Park"));
        QVERIFY(header_.calls.contains("news 1"));
    }

    // With sendtime 0 the label shows the creation time. The second load gives the same viewer a
    // note with a sendtime one hour later (1700003600 against 1700000000), and the label has to
    // follow.
    void dateIsSendingTimeOrCreation()
    {
        QJsonObject note = baseNote();
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QCOMPARE(w->DateLabel()->text(), DateTimeText(1700000000));
        note["sendtime"] = 1700003600;
        note["status"] = 2;
        service_->route("GET", noteRoute(), TestReply::json(note));
        w->LoadNote(kNote);
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->DateLabel()->text(), DateTimeText(1700003600));
    }

    // 403 and 404 both count as a deleted note: the user is told, the signal goes out and the
    // window closes. With 500 the note may still exist, so the viewer stays, empty and without a
    // box.
    void failedLoads_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("403 window") << 403 << 0 << true;
        QTest::newRow("404 window") << 404 << 0 << true;
        QTest::newRow("404 pane") << 404 << 1 << true;
        QTest::newRow("500 window") << 500 << 0 << false;
    }

    void failedLoads()
    {
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(bool, deleted);
        service_->route("GET", noteRoute(), TestReply::json(QJsonObject { { "code", "x" } }, status));
        // Built by hand instead of through open(), because the listeners and the box's answer have
        // to be in place before the load begins.
        auto* w = new NoteWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->SetMode(mode);
        viewer_ = w;
        QSignalSpy gone(w, &NoteWidget::sig_NoteDeleted);
        qint64 reported = 0;
        // The spy counts the signals, while this listener reads the id during the signal itself,
        // so the event pointer is not used after the emission has ended.
        connect(w, &NoteWidget::sig_NoteDeleted, this,
                [&reported](const get_events_Ret::Event_Note* e) { reported = e->note; });
        if (deleted)
            MsgBox::AnswerNext(QMessageBox::Ok);
        w->LoadNote(kNote);
        w->show();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(gone.count(), deleted ? 1 : 0);
        if (deleted) {
            QCOMPARE(boxTexts(), QStringList { "This note has been deleted." });
            QCOMPARE(reported, kNote);
            // Closing deletes the window later, through the event loop, hence the retry. In mode 1
            // the viewer must survive, because it is a pane inside another window.
            QTRY_COMPARE(viewer_.isNull(), mode == 0);
        } else {
            QVERIFY(boxTexts().isEmpty());
            QVERIFY(viewer_);
            QVERIFY(!w->BaseWidget()->isVisible());
        }
    }

    // Id 0 means no note. Neither a direct load nor a summary may send a request, and the
    // summary's title "x" must not change the window title either.
    void nothingForNoteZero()
    {
        auto* w = new NoteWidget;
        viewer_ = w;
        QVERIFY(testkit::startCounting(*service_));
        w->LoadNote(0);
        notes_info empty;
        empty.title = "x";
        w->SetNoteSummary(empty);
        QVERIFY(testkit::settle(*service_));
        QVERIFY(!w->NoteRequested());
        QCOMPARE(w->windowTitle(), QString("Note"));
        QVERIFY(service_->requests("GET", noteRoute()).isEmpty());
    }

    // A viewer opened for an event loads its note on its first activation only.
    void summaryLoadsOnFirstActivation()
    {
        service_->route("GET", noteRoute(), TestReply::json(baseNote()));
        auto* w = new NoteWidget;
        viewer_ = w;
        notes_info summary;
        summary.team = kTeam;
        summary.note = kNote;
        summary.user = kMina;
        // The summary alone is enough for the window title, with the names looked up in the team
        // pool, before the service has been asked for anything.
        w->SetNoteSummary(summary);
        QCOMPARE(w->windowTitle(), QString("Note: Mina Park [Bluefield Ltd]"));
        QVERIFY(!w->NoteRequested());
        // The event is sent straight to the widget, which is not shown, so the test does not
        // depend on a window manager granting the focus. The second one must leave the request
        // count at 1.
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(w, &activate);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("GET", noteRoute()).size(), 1);
        QApplication::sendEvent(w, &activate);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("GET", noteRoute()).size(), 1);
        QTRY_COMPARE(w->Note().title, QString("Quarter planning"));
    }

    // ---- recipients and readers

    void namesToolTip_data()
    {
        // The edge lies between 49 and 50 named people. The unknown id in front is part of the
        // list as well, so these two rows pass 50 and 51 ids for a limit of 50.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("ellipsis");
        QTest::newRow("49") << 49 << false;
        QTest::newRow("50") << 50 << true;
        QTest::newRow("60") << 60 << true;
    }

    void namesToolTip()
    {
        QFETCH(int, count);
        QFETCH(bool, ellipsis);
        QVector<qint64> ids { 999999 }; // unknown: left out
        for (int i = 0; i < count; ++i)
            ids << 3000 + i;
        const QString text = NoteWidget::UserNamesText(kTeam, ids, 50);
        QCOMPARE(text.endsWith("..."), ellipsis);
        QVERIFY(text.startsWith("Person 0, Person 1"));
        // A line break before the 11th, 21st, ... name.
        QVERIFY(text.contains("Person 9,\nPerson 10, Person 11"));
        // Breaks come after each full ten names that have another one following: 49 names give 48
        // / 10 = 4 breaks, and 50 or 60 give 49 / 10 = 4, since names past the fiftieth are not
        // shown.
        QCOMPARE(text.count(",\n"), (qMin(count, 50) - 1) / 10);
        QVERIFY(!text.contains("Person 50"));
    }

    void readCountIsDistinctPeople()
    {
        notes_info n;
        auto entry = [](qint64 user, bool read) {
            note_user_info e;
            e.user = user;
            e.readtime = read ? 5 : 0;
            return e;
        };
        // Person 1 stands in all three lists and 3 in two of them, yet each counts once. Id 0
        // counts like any other id, and 2 and 4 have not read the note, which leaves three readers
        // among five people.
        n.to = { entry(1, true), entry(2, false), entry(0, true) };
        n.cc = { entry(1, true), entry(3, true) };
        n.bcc = { entry(3, true), entry(4, false), entry(1, true) };
        QCOMPARE(NoteWidget::ReadCount(n), 3); // 0, 1 and 3
        QCOMPARE(NoteWidget::UniqueRecipientCount(n), 5);
    }

    void rowsAndPopups()
    {
        QJsonObject note = baseNote();
        note["user"] = kMe;
        note["to"] = people({ kMina, 3001 }, { kMina });
        note["cc"] = people({ kMina, 3002 }, { kMina, 3002 });
        note["bcc"] = people({ 3002, 3003 }, { 3002 });
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QVERIFY(w->CcRow()->isVisible());
        QVERIFY(w->BccRow()->isVisible());
        QCOMPARE(w->ToButton()->text(), QString("Mina Park, Person 1"));
        QCOMPARE(w->ToButton()->toolTip(), QString("Mina Park, Person 1"));
        // Mina in to and cc, Person 2 in cc and bcc: two readers.
        QCOMPARE(w->ReadButton()->text(), QString("2 read"));
        QTest::mouseClick(w->ReadButton(), Qt::LeftButton);
        auto* readers = qobject_cast<PeopleDetailView*>(w->ReadersPopup());
        QVERIFY(readers);
        QCOMPARE(readers->windowTitle(), QString("Read by"));
        QList<qint64> listed;
        // The popup spreads people over two lists with header rows between them. Both are joined
        // without the headers and sorted, so the check does not depend on which list someone is
        // in. A person listed twice would still show up as a repeated id.
        for (const QList<people_row_info>* list : { &readers->FirstEntries(), &readers->SecondEntries() })
            for (const people_row_info& row : *list)
                if (!row.is_header)
                    listed << row.user_id;
        std::sort(listed.begin(), listed.end());
        QCOMPARE(listed, (QList<qint64> { kMina, 3001, 3002, 3003 }));

        // Cc and bcc share one popup. The bcc button opens it on the second tab, and its title
        // stays "Cc".
        QTest::mouseClick(w->BccButton(), Qt::LeftButton);
        auto* cc = qobject_cast<PeopleDetailView*>(w->CcPopup());
        QVERIFY(cc);
        QCOMPARE(cc->windowTitle(), QString("Cc"));
        QCOMPARE(cc->CurrentTab(), 1);
        QTest::mouseClick(w->ToButton(), Qt::LeftButton);
        QVERIFY(w->RecipientsPopup());
        // The number counts the "to" list alone; the people in cc and bcc are not added.
        QCOMPARE(w->RecipientsPopup()->windowTitle(), QString("Recipients (2)"));
    }

    void noCopiesHideTheRows()
    {
        QJsonObject note = baseNote();
        note["bcc"] = people({ 3005 });
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QVERIFY(!w->CcRow()->isVisible());
        QVERIFY(w->BccRow()->isVisible());
        QTest::mouseClick(w->BccButton(), Qt::LeftButton);
        // The bcc tab keeps index 1 even when cc is empty, so the button need not know whether
        // there is a cc list.
        QCOMPARE(qobject_cast<PeopleDetailView*>(w->CcPopup())->CurrentTab(), 1);
    }

    // ---- hand-over to the composer

    void handOvers_data()
    {
        // The recorded call reads team, to, cc, bcc, mode and source note. The mode is 2 for both
        // kinds of reply, 3 for forwarding and 1 for sending again.
        QTest::addColumn<QString>("button");
        QTest::addColumn<qint64>("sender");
        QTest::addColumn<QString>("call");
        QTest::newRow("reply") << "Reply" << kMina << "compose 1 [1002] [] [] 2 4242";
        // From to {1001, 3001} and sender 1002 the new "to" becomes 1002, 3001: the user is taken
        // out and the sender is put in front. The cc list is passed on as it stands, the user
        // included, and bcc is dropped. "Resend" below keeps all three lists.
        QTest::newRow("reply all") << "Reply all" << kMina << "compose 1 [1002,3001] [1001,3002] [] 2 4242";
        QTest::newRow("forward") << "Forward" << kMina << "compose 1 [] [] [] 3 4242";
        QTest::newRow("re-send") << "Resend" << kMe << "compose 1 [1001,3001] [1001,3002] [3003] 1 4242";
    }

    void handOvers()
    {
        QFETCH(QString, button);
        QFETCH(qint64, sender);
        QFETCH(QString, call);
        QJsonObject note = baseNote();
        note["user"] = sender;
        note["to"] = people({ kMe, 3001 });
        note["cc"] = people({ kMe, 3002 });
        note["bcc"] = people({ 3003 });
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QSkinButton* target = nullptr;
        // The buttons are found by their exact text, so "Reply" does not pick "Reply all", and by
        // visibility, as the viewer holds its buttons for other roles too.
        for (QSkinButton* b : w->findChildren<QSkinButton*>())
            if (b->text() == button && b->isVisible())
                target = b;
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        QVERIFY(header_.calls.contains(call));
        // Handing over closes the viewer, so w and target must not be touched from here on.
        QTRY_VERIFY(!viewer_); // the viewer is gone
    }

    // Taking the user out leaves the "to" list empty, and the sender alone remains: the result is
    // the same as a plain reply. The function is static and needs no window.
    void replyAllWithOnlyMe()
    {
        note_info n;
        n.user = kMina;
        note_user_info me;
        me.user = kMe;
        n.to = { me };
        const NoteWidget::HandOver h = NoteWidget::ReplyAllHandOver(n, kMe);
        QCOMPARE(h.to, (QVector<qint64> { kMina }));
        QVERIFY(h.cc.isEmpty());
    }

    // ---- deleting

    void deleting_data()
    {
        QTest::addColumn<bool>("vote");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("texts");
        const QString plain = "Do you want to delete the note?";
        const QString voteQ = "Are you sure you want to delete the vote?\nIt is removed from your votes and "
                              "you can no longer vote in it.";
        QTest::newRow("0") << false << 200 << 0 << true << QStringList { plain };
        // A note the service no longer knows is as good as deleted: the viewer closes and the row
        // goes, without a further message. After 403 or 500 the note still exists, so the viewer
        // and the row both stay.
        QTest::newRow("404 is done") << false << 404 << 0 << true << QStringList { plain };
        QTest::newRow("403 is refused")
            << false << 403 << 0 << false << QStringList { plain, "You do not have permission." };
        QTest::newRow("500") << false << 500 << 0 << false
                             << QStringList { plain, "An unknown error occurred." };
        QTest::newRow("with vote") << true << 200 << 0 << true
                                   << QStringList { voteQ, "The vote has been deleted." };
    }

    void deleting()
    {
        QFETCH(bool, vote);
        QFETCH(int, status);
        QFETCH(int, mode);
        QFETCH(bool, done);
        QFETCH(QStringList, texts);
        header_.box = new NoteBoxDlg(kTeam);
        // Lets the list window finish what it asks of the service by itself before the test's own
        // row is added.
        QVERIFY(testkit::settle(*service_));
        notes_info listed;
        listed.team = kTeam;
        listed.note = kNote;
        header_.box->List()->AppendNotes({ listed });
        QJsonObject note = baseNote();
        if (vote)
            note["vote"] = voteOf("OPEN");
        NoteWidget* w = open(note, mode);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        service_->route("DELETE", noteRoute(),
                        status == 200 ? TestReply::json(QJsonObject {}) : TestReply::empty(status));
        // The first answer is for the question. The second is for the notice that follows a
        // refusal or a deleted vote; in the other rows it stays unused until cleanup.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(w->DeleteButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(boxTexts(), texts);
        QCOMPARE(service_->requests("DELETE", noteRoute()).size(), 1);
        QTRY_COMPARE(viewer_.isNull(), done);
        // A negative row means the note is no longer listed. The row must go exactly when the
        // deletion counts as done.
        QCOMPARE(header_.box->List()->FindRow(kNote) < 0, done);
        // The vote box is refreshed only when a note with a vote has really been deleted.
        QCOMPARE(header_.calls.contains("votebox 1 66"), done && vote);
    }

    // Counting starts after the note has loaded, and the No must end the matter: no DELETE
    // request, and the viewer stays open.
    void deleteAnsweredNoSendsNothing()
    {
        NoteWidget* w = open(baseNote());
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QVERIFY(testkit::startCounting(*service_));
        MsgBox::AnswerNext(QMessageBox::No);
        QTest::mouseClick(w->DeleteButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        QVERIFY(service_->requests("DELETE", noteRoute()).isEmpty());
        QVERIFY(viewer_);
    }

    // In the search pane a deletion is reported and the pane stays.
    void deletedInThePaneStaysOpen()
    {
        QJsonObject note = baseNote();
        note["user"] = kMe;
        note["to"] = people({ kMina });
        NoteWidget* w = open(note, 1);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QVERIFY(!w->DeleteButton()->isVisible());
        qint64 reported = 0;
        connect(w, &NoteWidget::sig_NoteDeleted, this,
                [&reported](const get_events_Ret::Event_Note* e) { reported = e->note; });
        service_->route("DELETE", noteRoute(), TestReply::json(QJsonObject {}));
        MsgBox::AnswerNext(QMessageBox::Yes);
        // The pane shows no delete button, so the slot is called directly. It asks first, hence
        // the queued Yes, and then sends the same DELETE request as the button does.
        w->OnReserveCancelButtonClicked();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(reported, kNote);
        QVERIFY(viewer_);
    }

    // ---- retrieving

    void retrieve_data()
    {
        QTest::addColumn<bool>("possible");
        QTest::addColumn<int>("cnt");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("loads"); // get_note requests in all
        const QString ask
            = "The note is recalled only from those who have not read it yet.\nDo you want to recall it?";
        QTest::newRow("all read") << false << 0 << QStringList { "There is no note to recall." } << 1;
        // The viewer may still see someone who has not read the note while the service finds
        // nobody to recall it from. Its cnt of 0 then decides the message, and the note is not
        // loaded again; with cnt 2 a second load fetches the new state.
        QTest::newRow("cnt 0") << true << 0 << QStringList { ask, "There is no note to recall." } << 1;
        QTest::newRow("cnt 2") << true << 2 << QStringList { ask, "The note has been recalled." } << 2;
    }

    void retrieve()
    {
        QFETCH(bool, possible);
        QFETCH(int, cnt);
        QFETCH(QStringList, texts);
        QFETCH(int, loads);
        AppConfig::instance()->allowNoteRetrieve = true;
        QJsonObject note = baseNote();
        note["user"] = kMe;
        // In both cases kMina has read the note. 3001 has not, and can be recalled from, unless
        // the entry already has a "retrievetime"; then nobody is left and the viewer says so
        // without asking the service.
        note["to"]
            = possible ? people({ kMina, 3001 }, { kMina }) : people({ kMina, 3001 }, { kMina }, { 3001 });
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->RetrieveButton()->isVisible());
        service_->route("POST", "/v3/note/retrieve/{id}", TestReply::json(QJsonObject { { "cnt", cnt } }));
        // The first box is the question when a recall is possible, and otherwise already the final
        // notice, which takes Ok.
        MsgBox::AnswerNext(possible ? QMessageBox::Yes : QMessageBox::Ok);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(w->RetrieveButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(boxTexts(), texts);
        QCOMPARE(service_->requests("POST", "/v3/note/retrieve/{id}").size(), possible ? 1 : 0);
        // A successful recall loads the note again after the service has answered, so that request
        // must be finished before the loads are counted.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("GET", noteRoute()).size(), loads);
    }

    // ---- contents

    void htmlIsCleaned()
    {
        QJsonObject note = baseNote();
        note["type"] = 2;
        note["content"]
            = "<p onclick=\"steal()\">Hello <b>team</b><script>alert(1)</script>"
              "<a href=\"javascript:alert(2)\">bad</a> <a href=\"https://zentro.example/x\">good</a>"
              "<img src=\"file:///etc/passwd\"><img src=\"https://tracker.example/p.png\"></p>";
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        // toHtml() writes out what the document holds, not the text that was passed in. A string
        // missing here is therefore missing from the document, while the https link of the note's
        // own markup has to come through.
        const QString html = w->ContentsView()->toHtml();
        QVERIFY(w->ContentsView()->toPlainText().contains("Hello team"));
        // Removing the script tags alone would leave their contents behind as readable words, so
        // the plain text is checked as well.
        QVERIFY(!w->ContentsView()->toPlainText().contains("alert"));
        QVERIFY(!html.contains("onclick"));
        QVERIFY(!html.contains("javascript:"));
        QVERIFY(!html.contains("file:"));
        QVERIFY(!html.contains("tracker.example"));
        QVERIFY(html.contains("https://zentro.example/x"));
    }

    // A note taller than the layout can take (a few kilobytes of large
    // lines, or enough plain ones) is shown as far as it can, with a line
    // saying so.
    void tooTallIsCutWithANote_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("content");
        QTest::newRow("markup") << 2
                                << "<style>p { line-height: 18.75; font-size: 300px }</style><p>"
                + QString("x<br>").repeated(1400) + "</p>";
        QTest::newRow("plain") << 1 << QString("x\n").repeated(250000);
    }

    void tooTallIsCutWithANote()
    {
        QFETCH(int, type);
        QFETCH(QString, content);
        const testkit::TimeLimit limit(60, QByteArray("the note of \"") + QTest::currentDataTag() + "\"");
        QJsonObject note = baseNote();
        note["type"] = type;
        note["content"] = content;
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QTextDocument* doc = w->ContentsView()->document();
        // Qt lays out long documents bit by bit. Asking for the rectangle of the last block forces
        // the layout down to the end, so the height read next covers the whole text.
        doc->documentLayout()->blockBoundingRect(doc->lastBlock());
        QVERIFY(doc->size().height() < 8388608);
        const QString shown = w->ContentsView()->toPlainText();
        QVERIFY(shown.startsWith(QStringLiteral("x")));
        QVERIFY2(shown.endsWith(QStringLiteral("The rest of this note is too large to show.")),
                 qPrintable(shown.right(100)));
    }

    void plainTextLinksAndMentions()
    {
        QJsonObject note = baseNote();
        // The number before the comma becomes the id of the tag range. The address turns into a
        // link although the note is of the plain text type.
        note["content"] = "Read https://zentro.example/plan and ask @{1002,Mina Park}";
        note["tagusers"] = "1002";
        NoteWidget* w = open(note);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        QVERIFY(w->ContentsView()->toHtml().contains("href=\"https://zentro.example/plan\""));
        QCOMPARE(w->ContentsView()->TagRanges().size(), 1);
        QCOMPARE(w->ContentsView()->TagRanges().first().id, quint64(kMina));
        // The click is handed straight to the handler. The team in "profile 1 1002" comes from the
        // loaded note, as the tag holds only the person.
        w->OnTagClicked(w->ContentsView()->TagRanges().first());
        QVERIFY(header_.calls.contains("profile 1 1002"));
    }

    void keywordMarksTitleAndContents()
    {
        auto* w = new NoteWidget(nullptr);
        viewer_ = w;
        w->SetMode(1);
        // Set before the load, so that the keyword is already there when the title and the
        // contents are filled in.
        w->keyword_ = "plan";
        service_->route("GET", noteRoute(), TestReply::json(baseNote()));
        w->LoadNote(kNote);
        w->show();
        QVERIFY(testkit::settle(*service_));
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        // Counts the marks in the formats laid over each block's layout, recognised by their
        // background colour. "plan" occurs once in "Quarter planning", inside a word, and once in
        // the address in the contents.
        auto marked = [](QTextDocument* doc) {
            int count = 0;
            for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
                for (const QTextLayout::FormatRange& r : b.layout()->formats())
                    if (r.format.background().color() == QColor(255, 222, 127))
                        ++count;
            return count;
        };
        QCOMPARE(marked(w->TitleView()->document()), 1);
        QCOMPARE(marked(w->ContentsView()->document()), 1);
    }

    // ---- feed tags

    void feedTagToolTips()
    {
        NoteWidget* w = open(baseNote());
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        TagRange tag;
        tag.kind = TagRange::FeedTag;
        tag.id = 777;
        const QString route = "/v3/feed/summary/{id}/{flag}";
        // Three hovers over one tag: the first fails with 500 and is forgotten, the second gets
        // 404 and is remembered as a deleted post, and the third is answered from memory. That
        // makes two requests in all.
        service_->route("GET", route, TestReply::empty(500));
        w->OnTagOver(QPoint(10, 10), tag);
        QVERIFY(w->FeedSummaryPending());
        QVERIFY(testkit::settle(*service_));
        // A failed summary leaves the next hover free to ask again.
        QTRY_VERIFY(!w->FeedSummaryPending());
        service_->route("GET", route, TestReply::empty(404));
        w->OnTagOver(QPoint(10, 10), tag);
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->LastToolTip(), QString("This post has been deleted."));
        const int asked = service_->requests("GET", route).size();
        QCOMPARE(asked, 2);
        w->OnTagOver(QPoint(12, 12), tag);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("GET", route).size(), asked);
        // The tag still opens the feed page although its tip says the post is deleted.
        w->OnTagClicked(tag);
        QVERIFY(header_.calls.contains("feed 777"));
    }

    // A post's words in the tag's tip are the characters they hold.
    void feedTagToolTipShowsTheText()
    {
        NoteWidget* w = open(baseNote());
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        const QString content = QStringLiteral("<img src=\"/some/local.png\"><b>plan</b> &amp; notes");
        service_->route(
            "GET", "/v3/feed/summary/{id}/{flag}",
            TestReply::json(QJsonObject { { "team", kTeam }, { "user", kMe }, { "content", content } }));
        TagRange tag;
        tag.kind = TagRange::FeedTag;
        tag.id = 778;
        w->OnTagOver(QPoint(10, 10), tag);
        QTRY_COMPARE(w->LastToolTip(), content);
        QTRY_VERIFY(!QToolTip::text().isEmpty());
        QTextDocument shown;
        // The tip is read back as rich text, the way a tool tip shows markup. The result must be
        // the original characters: "&amp;" has to appear as those five characters and not as a
        // lone "&", and the tags as words rather than as formatting.
        shown.setHtml(QToolTip::text());
        QToolTip::hideText();
        QCOMPARE(shown.toPlainText(), content);
    }

    // ---- attachments

    void attachments()
    {
        QJsonObject note = baseNote();
        QJsonArray files;
        // The thumbnail's address is host plus path. The viewer asks for it with "/r500x500" put
        // in front of the path, so "/t/img-a" arrives as "/r500x500/t/img-a".
        auto file = [this](const QString& id, const QString& type, const QJsonValue& owner) {
            return QJsonObject {
                { "id", id },
                { "owner", owner },
                { "type", type },
                { "name", id + ".bin" },
                { "size", 100 },
                { "thumbnail",
                  QJsonObject {
                      { "host", thumbHost_ }, { "path", "/t/" + id }, { "width", 300 }, { "height", 200 } } }
            };
        };
        // Two images, a video, a plain file, and an image whose owner is null, which marks a
        // deleted file: its row says so, and its thumbnail is not asked for.
        files << file("img-a", "image", "1002") << file("img-b", "image", "1002")
              << file("vid-c", "video", "1002") << file("doc-d", "file", "1002")
              << file("img-gone", "image", QJsonValue());
        note["files"] = files;
        QImage png(8, 8, QImage::Format_RGB32);
        png.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
        service_->route("GET", "/r500x500/t/img-a", TestReply::raw(bytes, 200, "image/png"));
        // The delay keeps this request under way while the loop below scrolls, so a second request
        // for a thumbnail still on its way would show up in the count.
        TestReply slow = TestReply::raw(bytes, 200, "image/png");
        slow.delayMs = 300;
        service_->route("GET", "/r500x500/t/img-b", slow);
        service_->route("GET", "/r500x500/t/vid-c", TestReply::empty(500));
        NoteWidget* w = open(note);
        w->resize(600, 900);
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        // The header row, then the five files.
        QCOMPARE(w->FileList()->Files().size(), 5);
        QCOMPARE(w->FileList()->count(), 6);
        QVERIFY(w->FileList()->Row(5)->toolTip().endsWith(" (Deleted file)"));
        // The three images and the video make four entries. The deleted image keeps its place in
        // the strip, and doc-d has none.
        QCOMPARE(w->ImageStrip()->count(), 4);
        // Scrolling over the strip again and again asks each thumbnail once.
        for (int i = 0; i < 5; ++i) {
            QScrollBar* bar = w->ScrollArea()->verticalScrollBar();
            // Jumps between the top for even rounds and the bottom for odd ones, so that the strip
            // comes into view and leaves it again.
            bar->setValue(i % 2 ? bar->maximum() : 0);
            w->OnScrollVisibleRect(QRect());
        }
        QVERIFY(testkit::settle(*service_));
        int asked = 0;
        for (const TestRequest& r : service_->requests())
            if (r.path.startsWith("/r500x500/"))
                ++asked;
        QVERIFY(asked >= 1);
        // At most one request, not exactly one: which thumbnails come into view depends on the
        // layout. For the same reason the placeholder is checked further down only if the video's
        // thumbnail was asked for.
        for (const char* id : { "img-a", "img-b", "vid-c" })
            QVERIFY2(service_->requests("GET", QString("/r500x500/t/") + id).size() <= 1, qPrintable(id));
        QVERIFY(service_->requests("GET", "/r500x500/t/img-gone").isEmpty());
        QTRY_VERIFY(w->PendingThumbs().isEmpty());
        if (!service_->requests("GET", "/r500x500/t/vid-c").isEmpty()) {
            QVERIFY(w->HasThumbnail("vid-c")); // the grey placeholder
            QCOMPARE(w->ThumbPlaceholder().toImage().pixelColor(10, 10), QColor(224, 224, 224));
        }

        QTest::mouseClick(w->ImageStrip()->viewport(), Qt::LeftButton, {},
                          w->ImageStrip()->visualItemRect(w->ImageStrip()->item(2)).center());
        QTRY_VERIFY(w->ImageViewer());
        w->ImageViewer()->close();

        // Files() leaves out the header row, so index 3 is the fourth file, doc-d.
        QVector<file_info> chosen { w->FileList()->Files().at(3) };
        service_->route("POST", "/v3/storage/files/{team}", TestReply::json(QJsonObject {}));
        MsgBox::AnswerNext(QMessageBox::Ok);
        w->OnSaveCloudFiles(chosen);
        QVERIFY(testkit::settle(*service_));
        // value(0) gives an empty string when no box was shown, so the comparison fails with a
        // message instead of reading past the end.
        QTRY_COMPARE(boxTexts().value(0), QString("Saved to My Drive."));
    }

    // ---- selected text

    // Selected text opens the schedule or to-do editor of the note's team,
    // with the note's source line; a source runner takes the editor unshown.
    void sourceLineOfSelectedText_data()
    {
        QTest::addColumn<bool>("schedule");
        QTest::addColumn<bool>("runner");
        QTest::newRow("to-do") << false << false;
        QTest::newRow("to-do, to the runner") << false << true;
        QTest::newRow("schedule") << true << false;
        QTest::newRow("schedule, to the runner") << true << true;
    }

    void sourceLineOfSelectedText()
    {
        QFETCH(bool, schedule);
        QFETCH(bool, runner);
        NoteWidget* w = open(baseNote());
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        // Opening the note has already recorded calls such as "news 1", and the whole list is
        // compared below.
        header_.calls.clear();
        QStringList seen;
        if (runner) {
            // The runner takes over the dialog and has to delete it, and its show flag is 0 so
            // that it does not appear first. The title and the source line arrive separately here.
            NoteWidget::SetSourceRunner(
                [&seen](QDialog* dialog, const QString& title, const QString& source) {
                    seen << title << source;
                    delete dialog;
                });
        }
        if (schedule)
            w->RegisterScheduleFromText("Book a room");
        else
            w->RegisterTodoFromText("Book a room");
        const QString source = QStringLiteral("Source: [Note] Mina Park_Bluefield Ltd");
        QCOMPARE(header_.calls,
                 QStringList { QStringLiteral("%1 %2 Book a room|%3 %4")
                                   .arg(schedule ? "schedule" : "todo")
                                   .arg(kTeam)
                                   .arg(source)
                                   .arg(!runner) });
        QCOMPARE(seen, runner ? (QStringList { "Book a room", source }) : QStringList());
        // Null exactly when the runner has deleted the dialog; without a runner the editor is
        // still open and is left to cleanup.
        QCOMPARE(header_.opened.isNull(), runner);
    }

    // The backup window takes the note, the chosen folder and its title; a
    // second press brings the open one forward.
    void backupIntoTheChosenFolder()
    {
        NoteWidget* w = open(baseNote());
        QTRY_VERIFY(w->BaseWidget()->isVisible());
        int asked = 0;
        NoteWidget::SetFolderChooser([&asked](QWidget*, QString* folder) {
            ++asked;
            *folder = QStringLiteral("/backups");
            return true;
        });
        header_.calls.clear();
        w->StartBackup();
        QCOMPARE(header_.calls, QStringList { QStringLiteral("backup %1 /backups Back up note").arg(kNote) });
        QCOMPARE(w->BackupDialog(), static_cast<QWidget*>(header_.opened.data()));
        // With the backup window still open, the second press neither asks for a folder nor calls
        // the header again.
        w->StartBackup();
        QCOMPARE(asked, 1);
        QCOMPARE(header_.calls.size(), 1);
        // With the window gone the next press starts afresh. This time the chooser returns false,
        // as if cancelled, and no backup window may be opened.
        delete header_.opened.data();
        NoteWidget::SetFolderChooser([](QWidget*, QString*) { return false; });
        w->StartBackup();
        QCOMPARE(header_.calls.size(), 1);
        QVERIFY(!w->BackupDialog());
    }
};

// The test class carries Q_OBJECT inside a source file, so the generated moc code has to be
// included after it, or the program would not link.
ZENTRO_TEST_MAIN(TestNoteViewer)
#include "tst_noteviewer.moc"
