// The editors from the keyboard alone: Tab leaves each plain description
// field for the next control instead of typing a tab, and every date box
// that opens a calendar on a click takes the focus, opens it with Space,
// Return or Enter (Escape closes it again), and moves its date with the
// arrow keys. Every window that takes typing has its first field ready
// when it opens, and Tab walks only the controls a user sees. Against the
// demo service, signed in as the demo user.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "chat/SearchWidget.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/FeedGroupNameDlg.h"
#include "feed/ReplyModificationDlg.h"
#include "login/PasswordChangeWidget.h"
#include "login/PasswordResetDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/SimplePasswordEditDlg.h"
#include "main/UrlInputDlg.h"
#include "note/NewNoteWidget.h"
#include "note/NoteSearchWidget.h"
#include "org/ColleagueSearchDlg.h"
#include "orgtree/DepartmentFavoritesNameDlg.h"
#include "people/ProfileEditWidget.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleSearchDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/ChangeLogCommentEditor.h"
#include "todo/TodoChangeLogWidget.h"
#include "todo/TodoSearchWidget.h"
#include "vote/NewVoteDlg.h"
#include "vote/VoteListItemWidget.h"
#include "vote/VoteSearchDlg.h"
#include "widgets/ContentsEdit.h"
#include "widgets/DatePickWidget.h"
#include "widgets/DraftGuard.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/QSkinRadioButton.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace login_test;

namespace {

// The calendar opens as a window of its own, so it is looked for among the application's top-level
// widgets and not among the editor's children. Null means that none is showing; the tests use it
// both to wait for a calendar and to check that none has come.
DatePickWidget* shownCalendar()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // A closed calendar can stay in the list until it is deleted, so it has to be visible too.
        if (auto* picker = qobject_cast<DatePickWidget*>(w); picker && picker->isVisible())
            return picker;
    }
    return nullptr;
}

// Closes the calendars whether they show or not, then has their pending deletions carried out, so
// that a row which failed with one open leaves none in the way of the next row.
void closeCalendars()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<DatePickWidget*>(w))
            w->close();
    }
    // A deletion asked for with deleteLater() waits for the event loop; sending the DeferredDelete
    // events carries out at once those that are already posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The rows name a window, open() builds and activates it, and the test then works with key presses
// on the focused control. One sign-in serves the whole run; cleanup() closes the window after each
// row, also when a check failed and the test function returned early.
class TestEditorKeys : public QObject
{
    Q_OBJECT
    Fixture f_;
    // The window deletes itself when it closes, so a plain pointer could dangle by the time
    // cleanup() looks at it. This one turns null then, and cleanup() skips it.
    QPointer<QWidget> window_;

    static qint64 team() { return MainWindow::CurrentTeamId(); }

    // Returns the window once it is shown and active, or null for a name that is not in the chain
    // below, or when the window is not exposed or activated in time. Callers check the result
    // before they use it.
    QWidget* open(const QString& name)
    {
        QWidget* w = nullptr;
        if (name == "New to-do") {
            w = new AddNewTodoDlg(team());
        } else if (name == "New vote") {
            w = new NewVoteDlg(team());
        } else if (name == "New schedule") {
            w = new NewScheduleDlg(team());
        } else if (name == "Room name") {
            auto* dialog = new SimpleTextEditDlg;
            // Gives the field a text from the start, so a test that compares the whole content has
            // to clear it first.
            dialog->SetText(QStringLiteral("Release crew"));
            w = dialog;
        } else if (name == "Profile") {
            HeadWidget* head = HeadWidget::instance();
            // With the header as its parent the editor would otherwise count as a child widget;
            // the Window flag makes it a top-level window that can be activated by itself.
            w = new ProfileEditWidget(head->FindMyTeamUser(team()), head);
            w->setWindowFlags(Qt::Window);
        } else if (name == "New note") {
            w = new NewNoteWidget(team());
        } else if (name == "New post") {
            w = MainWindow::NewPostEditor(team(), 0);
        } else if (name == "To-do comments") {
            w = new TodoChangeLogWidget(team(), 0);
        } else if (name == "Comment edit") {
            w = new ChangeLogCommentEditor(0, 0);
        } else if (name == "Note search") {
            w = new NoteSearchWidget(team());
        } else if (name == "Vote search") {
            w = new VoteSearchDlg(team());
        } else if (name == "Schedule search") {
            w = new ScheduleSearchDlg(team());
        } else if (name == "To-do search") {
            w = new TodoSearchWidget(team());
        } else if (name == "Chat search") {
            w = new SearchWidget(team());
        } else if (name == "Colleague search") {
            w = new ColleagueSearchDlg;
        } else if (name == "Unlock password") {
            w = new SimplePasswordEditDlg;
        } else if (name == "Password reset") {
            w = new PasswordResetDlg;
        } else if (name == "Link") {
            w = new UrlInputDlg;
        } else if (name == "Favourite group name") {
            w = new DepartmentFavoritesNameDlg;
        } else if (name == "Reply edit") {
            reply_info reply;
            reply.reply = 1;
            w = new ReplyModificationDlg(team(), 0, QStringLiteral("Release crew"), 1, reply);
        } else if (name == "Password change") {
            w = new PasswordChangeWidget(1);
        } else if (name == "New group feed") {
            auto* dialog = new FeedGroupNameDlg(HeadWidget::instance());
            dialog->SetTeam(team());
            w = dialog;
        }
        // A misspelt name in a data table ends here and fails the row at the caller's check.
        if (!w)
            return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // Kept before the waits below: if one of them fails, the caller gets null, but cleanup()
        // still finds the window and closes it.
        window_ = w;
        w->show();
        if (!QTest::qWaitForWindowExposed(w))
            return nullptr;
        f_.settle();
        // Comes after the settling and right before the return, since the tests rely on
        // QApplication::focusWidget(), which is null while no window of the program has the focus.
        w->activateWindow();
        return QTest::qWaitForWindowActive(w) ? w : nullptr;
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        f_.startSignedOut();
        f_.signInToDemoSession();
    }

    // The calendars go first, then the editor they belong to, then what both left to be deleted.
    // Answers still queued for message boxes are dropped last, so that none of them answers a box
    // of the next row.
    void cleanup()
    {
        closeCalendars();
        if (window_)
            DraftGuard::CloseWithoutAsking(window_);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MsgBox::ClearPendingAnswers();
    }

    void cleanupTestCase() { f_.stop(); }

    // Tab in a plain multi-line field goes on to the control after it; the
    // text keeps no tab character.
    void tabLeavesThePlainFields_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("next"); // the control Tab reaches
        QTest::newRow("to-do description") << "New to-do"
                                           << "descriptionEdit_"
                                           << "createButton_";
        QTest::newRow("vote description") << "New vote"
                                          << "descriptionTextEdit_"
                                          << "textRadioButton_";
        QTest::newRow("schedule description") << "New schedule"
                                              << "descriptionEdit_"
                                              << "createButton_";
        // An empty third column asks just that the focus has moved to some other control of the
        // window, without naming it.
        QTest::newRow("room name") << "Room name"
                                   << "inputEdit_"
                                   << "";
        QTest::newRow("profile status message") << "Profile"
                                                << "messageEdit_"
                                                << "";
        QTest::newRow("profile memo") << "Profile"
                                      << "etcEdit_"
                                      << "";
        QTest::newRow("to-do comment") << "To-do comments"
                                       << "inputEdit_"
                                       << "";
        // Its one other control hands the focus back to the field.
        QTest::newRow("to-do comment edit") << "Comment edit"
                                            << "inputEdit_"
                                            << "inputEdit_";
    }

    // Types a word and then Tab into the named field. The word must stay as it is and the focus
    // must be on another control of the same window, or on the one the row names.
    void tabLeavesThePlainFields()
    {
        QFETCH(QString, editor);
        QFETCH(QString, field);
        QFETCH(QString, next);
        QWidget* w = open(editor);
        QVERIFY(w);
        auto* edit = w->findChild<QTextEdit*>(field);
        QVERIFY(edit);
        edit->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(edit->hasFocus());
        // Some windows open with a text in the field, such as "Release crew" for the room name;
        // without clearing it the comparison with "Plan" would fail.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("Plan"));
        QTest::keyClick(edit, Qt::Key_Tab);
        // Had the field taken the key as text, it would hold "Plan" and a tab character here.
        QCOMPARE(edit->toPlainText(), QStringLiteral("Plan"));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        // False for a control in another window and for the window itself, so the focus has to be
        // on something inside the editor.
        QVERIFY(w->isAncestorOf(focus));
        if (next.isEmpty())
            QVERIFY(focus != edit);
        else
            QCOMPARE(focus->objectName(), next);
    }

    // Typed at once after the window opens, the text arrives in its first
    // field; Tab from there reaches only controls that are shown, and comes
    // back round to the field.
    void typingAtOnce_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("field");
        for (const auto& [editor, field] : {
                 // Only the first entry spells out its type: the element type of the list is
                 // deduced from it, and the bare braces after it are converted to that type.
                 std::pair<const char*, const char*> { "New vote", "titleLineEdit_" },
                 { "New to-do", "titleLineEdit_" },
                 { "New schedule", "titleLineEdit_" },
                 { "New note", "titleEdit_" },
                 { "New post", "inputEdit_" },
                 { "To-do comments", "inputEdit_" },
                 { "Comment edit", "inputEdit_" },
                 { "Room name", "inputEdit_" },
                 { "Profile", "messageEdit_" },
                 { "Note search", "searchEdit_" },
                 { "Vote search", "searchEdit_" },
                 { "Schedule search", "searchEdit_" },
                 { "To-do search", "searchEdit_" },
                 { "Chat search", "inputWidget_/searchEdit_" },
                 { "Colleague search", "searchEdit_" },
                 { "Unlock password", "inputEdit_" },
                 { "Password reset", "accountEdit_" },
                 { "Link", "nameEdit_" },
                 { "Favourite group name", "nameEdit_" },
                 { "New group feed", "nameEdit_" },
                 { "Reply edit", "inputEdit_" },
                 { "Password change", "pwLineEdit_" },
             })
            QTest::newRow(editor) << QString(editor) << QString(field);
    }

    // Sends the text to whatever holds the focus, not to the expected field, and then looks for it
    // in that field. Tab is pressed from there to walk the focus chain.
    void typingAtOnce()
    {
        QFETCH(QString, editor);
        QFETCH(QString, field);
        QWidget* w = open(editor);
        QVERIFY(w);
        // "a/b": b inside a, where the window holds more than one b.
        QWidget* first = w;
        // For "inputWidget_/searchEdit_" the first round finds inputWidget_ below the window and
        // the second searchEdit_ below that. A part that is not found leaves null, which the
        // remaining rounds pass on to the check.
        for (const QString& name : field.split(QLatin1Char('/')))
            first = first ? first->findChild<QWidget*>(name) : nullptr;
        QVERIFY(first);
        // Reads the field at the time of the call. A control that is neither kind of text field
        // gives an empty string and so fails the check.
        const auto text = [first] {
            if (auto* line = qobject_cast<QLineEdit*>(first))
                return line->text();
            if (auto* edit = qobject_cast<QTextEdit*>(first))
                return edit->toPlainText();
            return QString();
        };
        QTRY_VERIFY(QApplication::focusWidget());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Pizza or pasta"));
        // Looks for the text inside the content instead of comparing the whole, as some fields
        // open with a text of their own.
        QVERIFY2(
            text().contains(QStringLiteral("Pizza or pasta")),
            qPrintable(QStringLiteral("the focus was on %1").arg(QApplication::focusWidget()->objectName())));

        // Round the chain, or up to a control that keeps Tab (a rich text
        // body, a list that Tab reaches from the search field).
        QStringList walked;
        // The limit of 60 presses ends the walk in a chain that neither returns to the first field
        // nor stops on a control.
        for (int i = 0; i < 60; ++i) {
            QWidget* before = QApplication::focusWidget();
            QTest::keyClick(before, Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus);
            walked << focus->objectName();
            // A hidden control in the chain or a jump to another window fails here; the message
            // lists the names walked so far, the offending one last.
            QVERIFY2(focus->isVisible() && w->isAncestorOf(focus),
                     qPrintable(walked.join(QLatin1String(" > "))));
            if (focus == first || focus == before)
                break;
        }
    }

    // The deadline boxes of the to-do and the vote and a vote's date item:
    // reached with Tab, opened with Space, Return or Enter, stepped a day
    // with the arrows.
    void dateBoxesFromTheKeyboard_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        // Three boxes with three keys each make nine rows.
        for (const auto& [name, box] :
             { std::pair<const char*, const char*> { "to-do deadline", "deadlineDateWidget_" },
               { "vote deadline", "deadlineDateWidget_" },
               { "vote date item", "itemLineEdit_" } }) {
            // The window follows from the start of the row's name: "to-do deadline" opens the
            // to-do editor, the two vote rows open the vote editor.
            const QString editor = QString::fromLatin1(name).startsWith("to-do") ? "New to-do" : "New vote";
            QTest::newRow(qPrintable(QString("%1, Space").arg(name))) << editor << box << int(Qt::Key_Space);
            QTest::newRow(qPrintable(QString("%1, Return").arg(name)))
                << editor << box << int(Qt::Key_Return);
            QTest::newRow(qPrintable(QString("%1, Enter").arg(name))) << editor << box << int(Qt::Key_Enter);
        }
    }

    void dateBoxesFromTheKeyboard()
    {
        QFETCH(QString, editor);
        QFETCH(QString, box);
        QFETCH(int, key);
        QWidget* w = open(editor);
        QVERIFY(w);
        auto* vote = qobject_cast<NewVoteDlg*>(w);
        auto* todo = qobject_cast<AddNewTodoDlg*>(w);
        QWidget* field = nullptr;
        // One way to read the date for the three boxes, so the steps after it need not know which
        // box they drive.
        std::function<QDate()> date;
        if (box == "itemLineEdit_") {
            QVERIFY(vote);
            // The items become date rows once this kind is chosen, so the row is looked up after
            // the click and after the list has one.
            QTest::mouseClick(vote->DateRadio(), Qt::LeftButton);
            QTRY_VERIFY(vote->RowCount() > 0);
            VoteListItemWidget* row = vote->Row(0);
            field = row->findChild<QLineEdit*>(box);
            // The item keeps its date as text, such as "2024.05.17"; an empty title reads as an
            // invalid date.
            date = [row] { return QDate::fromString(row->GetItemTitle(), QStringLiteral("yyyy.MM.dd")); };
        } else {
            field = w->findChild<QWidget*>(box);
            if (todo)
                date = [todo] { return todo->ChosenDeadline().date(); };
            else
                date = [vote] { return vote->DeadlineDate(); };
        }
        QVERIFY(field);
        QVERIFY(field->focusPolicy() & Qt::TabFocus);
        // Tab from the control before it in the chain lands on it.
        QWidget* before = field->previousInFocusChain();
        // The chain is a ring. The walk back passes over controls that are hidden or do not take
        // Tab, as the real key does, and ends at the field itself if there is no other.
        while (before != field && !(before->focusPolicy() & Qt::TabFocus && before->isVisibleTo(w)))
            before = before->previousInFocusChain();
        before->setFocus(Qt::TabFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(field->hasFocus());

        // The Enter of the number pad arrives with the keypad modifier, Return and Space without
        // one.
        QTest::keyClick(field, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        QTRY_VERIFY(shownCalendar());
        // The key must open the calendar without also closing the editor, as it would by setting
        // off a default button.
        QVERIFY(w->isVisible());
        // Escape takes the calendar away again, the editor stays.
        QPointer<DatePickWidget> calendar = shownCalendar();
        calendar->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calendar));
        QTest::keyClick(calendar, Qt::Key_Escape);
        // Closed can mean hidden or deleted; the guarded pointer covers both.
        QTRY_VERIFY(!calendar || !calendar->isVisible());
        QVERIFY(w->isVisible());

        field->setFocus();
        // A date item without a date takes today first.
        if (!date().isValid())
            QTest::keyClick(field, Qt::Key_Up);
        const QDate start = date();
        QVERIFY(start.isValid());
        QTest::keyClick(field, Qt::Key_Up);
        QCOMPARE(date(), start.addDays(1));
        QTest::keyClick(field, Qt::Key_Right);
        QCOMPARE(date(), start.addDays(2));
        QTest::keyClick(field, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_Left);
        QTest::keyClick(field, Qt::Key_Down);
        // Up and Right add a day, Down and Left take one off: from the 17th the two steps forward
        // reach the 19th, and the three back end on the 16th, one day before the start.
        QCOMPARE(date(), start.addDays(-1));
        // The arrows change the date in place and must not bring the calendar up.
        QVERIFY(!shownCalendar());
    }
};

ZENTRO_TEST_MAIN(TestEditorKeys)
#include "tst_editorkeys.moc"
