// The note search against the test service: the opening state, the refused
// one-character word, paging until a short page, the box switch, the empty
// and failed answers, a deleted note leaving the list; and the result rows'
// people and texts.

#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "note/NoteSearchListItemDelegate.h"
#include "note/NoteSearchListWidget.h"
#include "note/NoteSearchWidget.h"
#include "note/NoteWidget.h"
#include "org/TeamPool.h"
#include "widgets/MsgBox.h"
#include "widgets/SearchEdit.h"

#include "Settle.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kMina = 1002;
// The team, the page size and the id of the last row already held travel in the path, 0 standing
// for no row yet; the word and the box travel in the query string, so tests read those through
// QUrlQuery.
const QString kSearch = QStringLiteral("/v3/note/search/{team}/{count}/{last}");

// Makes kMe the user at work. The notes built by page() are addressed to that id and written by
// kMina.
class SearchHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
};

// Ids and creation times both fall by one per row, so page(900, 20) holds 900 down to 881 and the
// page after it must start at 880. A count below 20 makes a short page.
QJsonObject page(qint64 firstId, int count)
{
    QJsonArray notes;
    for (int i = 0; i < count; ++i)
        notes.append(QJsonObject { { "team", kTeam },
                                   { "note", firstId - i },
                                   { "user", kMina },
                                   { "to", QJsonArray { QJsonObject { { "user", kMe } } } },
                                   { "title", QStringLiteral("Plan %1").arg(i) },
                                   { "created", 1700000000 - i } });
    return QJsonObject { { "notes", notes } };
}

// On a search path this is the id paging continues from; on a note path it is the note's own id.
QString lastSegment(const TestRequest& r)
{
    return r.path.section(QLatin1Char('/'), -1);
}

} // namespace

class TestNoteSearch : public DemoClientTest
{
    Q_OBJECT

    SearchHeader header_;
    // Turns null by itself when the window deletes itself on closing, so cleanup() can delete it
    // without a check and a test can ask whether the window is still there.
    QPointer<NoteSearchWidget> window_;

    // Only the latest window is remembered for cleanup(), so call this once per test.
    NoteSearchWidget* open()
    {
        auto* w = new NoteSearchWidget(kTeam);
        w->setAttribute(Qt::WA_DeleteOnClose);
        window_ = w;
        w->show();
        return w;
    }

    // The key press is handled before this returns, but the service's answer is not in yet: settle
    // before looking at rows. A refused word sends nothing, so its effects can be checked at once.
    void search(NoteSearchWidget* w, const QString& text)
    {
        w->SearchField()->setText(text);
        QTest::keyClick(w->SearchField(), Qt::Key_Return);
    }

    QList<TestRequest> searches() const { return service_->requests("GET", kSearch); }

    static void addUser(qint64 id, const QString& name, qint64 department = 0)
    {
        user_info u;
        u.index = id;
        u.teamIndex = kTeam;
        u.name = name;
        u.department_index = department;
        TeamPool::instance()->AddUser(u);
    }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("search-demo@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
        addUser(kMe, QStringLiteral("Alex Morgan"));
        addUser(kMina, QStringLiteral("Mina Park"));
        // Ids 3000 to 3011 become P0 to P11: twelve people, so that namesText() can go beyond ten
        // names. A longer row there needs more users here.
        for (int i = 0; i < 12; ++i)
            addUser(3000 + i, QStringLiteral("P%1").arg(i));
    }

    // Runs before every test and every data row. Clearing the shown boxes makes entry 0 of
    // ShownBoxes() belong to the current test.
    void init()
    {
        DemoClientTest::init();
        MsgBox::ClearShownBoxes();
        // Any found note opens in the pane; 500 has been deleted meanwhile.
        service_->route("GET", "/v3/note/{id}", [](const TestRequest& r) {
            const qint64 id = lastSegment(r).toLongLong();
            if (id == 500)
                return TestReply::empty(404);
            return TestReply::json(QJsonObject { { "team", kTeam }, { "note", id }, { "user", kMina },
                                                 { "to", QJsonArray { QJsonObject { { "user", kMe } } } },
                                                 { "title", "Plan" }, { "content", "The plan" },
                                                 { "created", 1700000000 } });
        });
    }

    // Runs after a failed check too, so an answer queued but never used cannot reply to a box in
    // the next test. The window is deleted before the base class cleans up.
    void cleanup()
    {
        delete window_.data();
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void opening()
    {
        NoteSearchWidget* w = open();
        QVERIFY(w->InboxButton()->isChecked());
        QVERIFY(!w->SentButton()->isChecked());
        QCOMPARE(w->SearchField()->guideText, QString("Search notes"));
        QCOMPARE(w->windowTitle(), QString("Search notes [Bluefield Ltd]"));
        QCOMPARE(w->Viewer()->ErrorLabel()->text(), QString("Enter a search term."));
        QCOMPARE(w->Viewer()->Mode(), 1);
        // Settling first gives a wrongly sent request time to arrive; without it the emptiness
        // check could pass too early.
        QVERIFY(testkit::settle(*service_));
        QVERIFY(searches().isEmpty());
    }

    // A successful search comes first so that there are three rows to lose: the refused word must
    // also empty the list, not just send nothing.
    void oneCharacterIsRefused()
    {
        NoteSearchWidget* w = open();
        service_->route("GET", kSearch, TestReply::json(page(600, 3)));
        // The blanks are trimmed before sending, leaving "pl", which is just long enough.
        search(w, " pl ");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->ResultList()->count(), 3);
        QCOMPARE(QUrlQuery(searches().last().query).queryItemValue("query"), QString("pl"));
        // The search for "pl" is already recorded; counting afresh makes the final emptiness check
        // concern "p" alone.
        QVERIFY(testkit::startCounting(*service_));
        // Queued beforehand because the box opens during the key press, before search() returns.
        MsgBox::AnswerNext(QMessageBox::Ok);
        search(w, "p");
        QCOMPARE(w->ResultList()->count(), 0);
        QCOMPARE(MsgBox::ShownBoxes().value(0).text, QString("Please search for at least two characters."));
        QCOMPARE(w->Viewer()->ErrorLabel()->text(), QString("Enter a search term."));
        QVERIFY(testkit::settle(*service_));
        QVERIFY(searches().isEmpty());
    }

    // Pages of 20 follow the last row until one comes back short.
    void pagesUntilAShortOne()
    {
        NoteSearchWidget* w = open();
        // The first answer holds 900 to 881, the second 880 to 876: 20 rows, then 25.
        service_->routeSequence("GET", kSearch,
                                { TestReply::json(page(900, 20)), TestReply::json(page(880, 5)) });
        search(w, "plan");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->ResultList()->count(), 20);
        QCOMPARE(searches().first().path, QString("/v3/note/search/1/20/0"));
        // The first row is chosen and shown with the word.
        QCOMPARE(w->ResultList()->SelectedNoteId(), qint64(900));
        // Choosing the first row loads its note with a further request, so the viewer is checked
        // only after settling again.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(w->Viewer()->keyword_, QString("plan"));
        emit w->ResultList()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->ResultList()->count(), 25);
        // The second request continues from the last row held: 900 - 19 = 881.
        QCOMPARE(lastSegment(searches().last()), QString("881"));
        QVERIFY(w->EndReached());
        // Five rows out of 20 ended the paging, so another scroll to the end must leave this
        // number unchanged.
        const int sent = searches().size();
        emit w->ResultList()->sig_scrollEnd();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(searches().size(), sent);
    }

    void sentRepeatsInTheOtherBox()
    {
        NoteSearchWidget* w = open();
        service_->route("GET", kSearch, TestReply::json(page(600, 2)));
        search(w, "plan");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->ResultList()->count(), 2);
        QTest::mouseClick(w->SentButton(), Qt::LeftButton);
        QVERIFY(testkit::settle(*service_));
        QTRY_VERIFY(w->ResultList()->IsSentBox());
        QCOMPARE(QUrlQuery(searches().last().query).queryItemValue("box"), QString("sent"));
        // The other box is searched from the top. Carrying on from the old rows would have sent
        // 599 here.
        QCOMPARE(lastSegment(searches().last()), QString("0"));
    }

    void emptyAndFailedAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("nothing found") << 200 << "Nothing found.";
        QTest::newRow("error") << 500 << "An unknown error occurred.";
    }

    // An empty list with status 200 and a bare error status both end in the viewer's label, with
    // different texts.
    void emptyAndFailedAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        NoteSearchWidget* w = open();
        service_->route("GET", kSearch,
                        status == 200 ? TestReply::json(QJsonObject { { "notes", QJsonArray() } })
                                      : TestReply::empty(status));
        search(w, "zz");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->Viewer()->ErrorLabel()->text(), text);
        QVERIFY(w->Viewer()->ErrorLabel()->isVisible());
    }

    void clearMarkEmptiesTheList()
    {
        NoteSearchWidget* w = open();
        service_->route("GET", kSearch, TestReply::json(page(600, 2)));
        search(w, "plan");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(w->ResultList()->count(), 2);
        w->SearchField()->clear();
        // Emptying the field and the signal are separate steps here. The list is checked without
        // settling, so it must be emptied while the signal is handled.
        emit w->SearchField()->sig_deleteClicked();
        QCOMPARE(w->ResultList()->count(), 0);
        QCOMPARE(w->Viewer()->ErrorLabel()->text(), QString("Enter a search term."));
    }

    void deletedNoteLeavesTheList()
    {
        NoteSearchWidget* w = open();
        // Rows 500, 499 and 498, of which only 500 is answered with 404 by the route set in
        // init().
        service_->route("GET", kSearch, TestReply::json(page(500, 3)));
        MsgBox::AnswerNext(QMessageBox::Ok);
        search(w, "plan");
        QVERIFY(testkit::settle(*service_));
        // The first row is loaded, found deleted, and goes; the pane stays.
        QTRY_COMPARE(w->ResultList()->count(), 2);
        QVERIFY(window_);
        // The count alone would not tell which row went; 499 on top shows it was 500.
        QCOMPARE(w->ResultList()->NoteAt(0)->note, qint64(499));
    }

    // ---- the rows

    void displayedPeople()
    {
        notes_info n;
        n.user = kMina;
        auto entry = [](qint64 id) {
            note_user_info e;
            e.user = id;
            return e;
        };
        QCOMPARE(NoteSearchListItemDelegate::DisplayUserIds(false, n), (QVector<qint64> { kMina }));
        QVERIFY(NoteSearchListItemDelegate::DisplayUserIds(true, n).isEmpty());
        n.bcc = { entry(3) };
        QCOMPARE(NoteSearchListItemDelegate::DisplayUserIds(true, n), (QVector<qint64> { 3 }));
        n.cc = { entry(4), entry(5) };
        QCOMPARE(NoteSearchListItemDelegate::DisplayUserIds(true, n), (QVector<qint64> { 4, 5 }));
        n.to = { entry(6) };
        QCOMPARE(NoteSearchListItemDelegate::DisplayUserIds(true, n), (QVector<qint64> { 6 }));
    }

    void namesText_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::newRow("3") << 3 << "P0, P1, P2";
        // Ten names already get the dots although none is left out; with twelve, P10 and P11 are
        // dropped.
        QTest::newRow("10") << 10 << "P0, P1, P2, P3, P4, P5, P6, P7, P8, P9...";
        QTest::newRow("12") << 12 << "P0, P1, P2, P3, P4, P5, P6, P7, P8, P9...";
    }

    void namesText()
    {
        QFETCH(int, count);
        QFETCH(QString, text);
        QVector<qint64> ids;
        for (int i = 0; i < count; ++i)
            ids << 3000 + i;
        QCOMPARE(NoteSearchListItemDelegate::NamesText(kTeam, ids), text);
    }

    // Both ids are 0 on an empty list. With rows 30, 29 and 28 the last id is that of the bottom
    // row, not the highest; removing an unknown id changes nothing, and once 29 is gone row 1 is
    // 28.
    void listIdsAndRemoval()
    {
        NoteSearchListWidget list;
        QCOMPARE(list.LastNoteId(), qint64(0));
        QCOMPARE(list.SelectedNoteId(), qint64(0));
        QVector<notes_info> notes(3);
        for (int i = 0; i < 3; ++i)
            notes[i].note = 30 - i;
        list.AddNotes(true, "x", notes);
        QCOMPARE(list.LastNoteId(), qint64(28));
        list.RemoveNote(99);
        QCOMPARE(list.count(), 3);
        list.RemoveNote(29);
        QCOMPARE(list.count(), 2);
        list.setCurrentRow(1);
        QCOMPARE(list.SelectedNoteId(), qint64(28));
    }
};

// The test class is declared in a .cpp file with Q_OBJECT, so its moc output has to be included
// after the class.
ZENTRO_TEST_MAIN(TestNoteSearch)
#include "tst_notesearch.moc"
