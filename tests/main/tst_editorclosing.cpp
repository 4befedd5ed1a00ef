// What a user typed into an editor is never thrown away without a word: each
// editor, closed with Escape, with the close box or by the user's own
// sign-out, asks only when something was typed, and the question's default
// answer (Return) keeps the editor and its text; Settings with changes not
// applied asks at the sign-out whether to apply them. A sign-out the program
// makes by itself keeps what each editor holds and opens it again at the
// next sign-in. Against the demo service, signed in as the demo user.

#include "../login/LoginFixture.h"
#include "TestMain.h"

#include "api/ResponseEventThread.h"
#include "app/UserConfig.h"
#include "chat/ChattingDlg.h"
#include "chat/RoomListDlg.h"
#include "composer/ComposerVote.h"
#include "demo/DemoEvents.h"
#include "demo/DemoRecords.h"
#include "demo/DemoStore.h"
#include "feed/AddNewFeedDlg.h"
#include "feed/DetailReplyInput.h"
#include "feed/DetailReplyItemWidget.h"
#include "feed/DetailReplyList.h"
#include "feed/FGConfigChangeNamePage.h"
#include "feed/FGConfigDlg.h"
#include "feed/FeedDetailView.h"
#include "feed/FeedGroupNameDlg.h"
#include "feed/GroupFeedWidget.h"
#include "feed/ReplyModificationDlg.h"
#include "main/HeadWidget.h"
#include "main/MainWindow.h"
#include "main/UrlInputDlg.h"
#include "main/UrlShortcutDlg.h"
#include "main/UrlShortcutListWidget.h"
#include "note/NewNoteWidget.h"
#include "people/ProfileEditWidget.h"
#include "prefs/MCPage.h"
#include "prefs/MainConfigDlg.h"
#include "schedule/NewScheduleDlg.h"
#include "schedule/ScheduleDetailDlg.h"
#include "todo/AddNewTodoDlg.h"
#include "todo/ChangeLogListWidget.h"
#include "todo/TodoChangeLogWidget.h"
#include "todo/TodoWidget.h"
#include "vote/NewVoteDlg.h"
#include "widgets/ContentsEdit.h"
#include "widgets/ContextEdit.h"
#include "widgets/DraftGuard.h"
#include "widgets/EmojiPickWidget.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/KeptDrafts.h"
#include "widgets/MsgBox.h"
#include "widgets/SimpleTextEditDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

#include <functional>

using namespace login_test;

namespace {

// One editor as its opener makes it: the window, the field a user types
// into, the question it asks and whether a sign-out closes it.
struct Editor
{
    QPointer<QWidget> window;
    QPointer<QWidget> field;
    QString question;
    bool closedBySignOut = false;
};

// What an editor opened again showed when it was found: a modal one is
// closed at once (its loop would hold the test), so its facts are taken
// first.
struct Reopened
{
    bool found = false;
    QPointer<QWidget> window;
    QPointer<QWidget> owner; // the window it was opened over
    QPointer<QWidget> parent;
    bool holdsTyped = false;
    QJsonObject context;
    int mode = -1; // a to-do's or schedule's editor: 1 for a stored one's changes
};

QString fieldText(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    if (auto* edit = qobject_cast<QTextEdit*>(field))
        return edit->toPlainText();
    return QString();
}

// Presses Return on each message box as it comes up, as a user who reads
// the question and accepts its default; answers the log-out question with
// its Yes first when told to.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(bool yesToTheFirst) : yesToTheFirst_(yesToTheFirst)
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<MsgBox*>(QApplication::activeModalWidget());
            if (!box || box == last_)
                return;
            last_ = box;
            texts << box->Text();
            if (yesToTheFirst_ && texts.size() == 1) {
                box->Button(QMessageBox::Yes)->click();
                return;
            }
            QWidget* focus = box->focusWidget() ? box->focusWidget() : box;
            QTest::keyClick(focus, Qt::Key_Return);
        });
        poll_.start(10);
    }

    QStringList texts;

private:
    QTimer poll_;
    QPointer<MsgBox> last_;
    bool yesToTheFirst_ = false;
};

} // namespace

class TestEditorClosing : public QObject
{
    Q_OBJECT
    Fixture f_;

    static qint64 team() { return MainWindow::CurrentTeamId(); }
    qint64 demoUser() const { return f_.demo->store().userIdByAccount(kDemo); }
    // A post of the demo's seed the reply field is opened on.
    static constexpr qint64 kPost = 9002;
    // A post of the demo user's own, changed in its editor.
    static constexpr qint64 kOwnPost = 8930;
    // A to-do and a schedule of the demo user's own, and a group room of the
    // demo's first team.
    static constexpr qint64 kOwnTodo = 8002;
    static constexpr qint64 kOwnSchedule = 7004;
    static constexpr qint64 kRoom = 5002;
    // A comment of the demo user's own on a to-do.
    static constexpr qint64 kCommentTodo = 8001;
    static constexpr qint64 kComment = 8631;
    // A group feed the demo user manages, and one of their web shortcuts.
    static constexpr qint64 kOwnGroup = 700;
    static constexpr const char* kShortcutName = "Team wiki";
    static constexpr const char* kShortcutUrl = "https://wiki.zentro.example/bluefield";

    // The editors that run modally over their item windows.
    static bool modal(const QString& name)
    {
        return name == "Editing a to-do" || name == "Editing a schedule" || name == "Room name from the list"
            || name == "Room name from the chat" || name == "Editing a to-do's comment"
            || name == "New shortcut" || name == "Editing a shortcut";
    }

    // Opens the item window of a modal editor, then the editor over it, and
    // runs inside in its loop; returns once the editor is gone.
    void runModal(const QString& name, const std::function<void()>& inside)
    {
        HeadWidget* head = HeadWidget::instance();
        std::function<void()> start;
        if (name == "Editing a to-do") {
            head->ShowTodo(team(), kOwnTodo);
            QPointer<TodoWidget> w = head->FindTodoWidget(kOwnTodo);
            QVERIFY(w);
            QTRY_VERIFY_WITH_TIMEOUT(w->Todo().todoSeq == kOwnTodo, 15000);
            start = [w] { w->OnEditAction(); };
        } else if (name == "Editing a schedule") {
            head->ShowScheduleDetail(team(), kOwnSchedule, QDate(2026, 12, 3));
            QPointer<ScheduleDetailDlg> w = head->FindScheduleDetail(kOwnSchedule);
            QVERIFY(w);
            QTRY_VERIFY_WITH_TIMEOUT(
                w->Schedule().scheduleSeq == kOwnSchedule && !w->EditButton()->isHidden(), 15000);
            start = [w] { w->EditButton()->click(); };
        } else if (name == "Editing a to-do's comment") {
            head->ShowTodo(team(), kCommentTodo);
            QPointer<TodoWidget> todo = head->FindTodoWidget(kCommentTodo);
            QVERIFY(todo);
            todo->ShowHistory();
            QPointer<ChangeLogListWidget> w = todo->HistoryWindow()->List();
            QTRY_VERIFY_WITH_TIMEOUT(w->FindRow(kComment), 15000);
            start = [w] { w->EditComment(kComment); };
        } else if (name == "New shortcut" || name == "Editing a shortcut") {
            head->ShowUrlShortcutDlg(QPoint(100, 100), team());
            QPointer<UrlShortcutDlg> w = head->GetUrlShortcutDlg();
            QVERIFY(w);
            QTRY_VERIFY_WITH_TIMEOUT(w->IsLoaded(), 15000);
            if (name == "New shortcut") {
                start = [w] { w->List()->AddShortcut(); };
            } else {
                QVERIFY(w->List()->FindShortcut(kShortcutName, kShortcutUrl));
                start
                    = [w] { w->List()->EditShortcut(w->List()->FindShortcut(kShortcutName, kShortcutUrl)); };
            }
        } else {
            QPointer<RoomListDlg> list = head->GetRoomListDlg();
            QVERIFY(list);
            QTRY_VERIFY_WITH_TIMEOUT(list->HasRoom(kRoom), 15000);
            if (name == "Room name from the list") {
                start = [list] { list->RenameRoomOf({ kRoom }); };
            } else {
                QPointer<ChattingDlg> chat
                    = list->OpenChatWindow(*list->FindRoomItem(kRoom), false, chat_start_param());
                QVERIFY(chat && QTest::qWaitForWindowExposed(chat));
                start = [chat] { chat->OnChangeNameButtonClicked(); };
            }
        }
        QTimer::singleShot(0, this, [this, name, inside] {
            inside();
            // A failed step leaves the editor open: its loop ends here.
            Editor e = open(name);
            if (e.window)
                DraftGuard::CloseWithoutAsking(e.window);
        });
        start();
    }

    // Watches for the editor of the kind that holds the text to open again
    // and takes its facts; a modal one is closed then.
    void watchReopened(QTimer* watch, Reopened* seen, const QString& kind, const QString& text, bool isModal)
    {
        connect(watch, &QTimer::timeout, this, [=] {
            if (seen->found)
                return;
            QWidget* w = keptEditor(kind, text);
            if (!w)
                return;
            DraftGuard* guard = DraftGuard::Of(w);
            seen->holdsTyped = guard->HoldsTyped();
            seen->context = guard->KeptContext();
            seen->parent = w->parentWidget();
            seen->owner = seen->parent ? seen->parent->window() : nullptr;
            if (auto* todo = qobject_cast<AddNewTodoDlg*>(w))
                seen->mode = todo->Mode();
            if (auto* schedule = qobject_cast<NewScheduleDlg*>(w))
                seen->mode = schedule->EditMode();
            seen->window = w;
            seen->found = true;
            if (isModal)
                DraftGuard::CloseWithoutAsking(w);
        });
        watch->start(10);
    }

    // The editor of the kind that holds the text, opened again.
    static QWidget* keptEditor(const QString& kind, const QString& text)
    {
        for (DraftGuard* guard : DraftGuard::OpenGuards()) {
            if (guard->KeptKind() == kind && guard->KeptTexts().join('\n').contains(text)
                && guard->Window()->isVisible())
                return guard->Window();
        }
        return nullptr;
    }

    // Ends the session as the cause has it, the way each reaches the
    // program: a call that fails after its retry, the polls failing, the
    // tokens refused and the service ending the session.
    void signOutBy(const QString& cause)
    {
        MainWindow* window = MainWindow::instance();
        if (cause == "failed call") {
            // The answers of the user's settings are cut off before a head.
            f_.service->route("GET", "/v3/user/{which}", TestReply::dropped());
            window->RequestUserAlert();
        } else if (cause == "failed polls") {
            ResponseEventThread::SetPauses(20, 20);
            f_.service->route("GET", "/v3/{family}", TestReply::empty(500));
            // The poll the service holds ends now, the next ones meet the 500.
            f_.service->wake(DemoEvents::holdKey(demoUser()));
        } else if (cause == "tokens refused") {
            Zentroapi::SetTokens(Zentroapi::TokenType(), Zentroapi::AccessToken(), "no-such-refresh-token",
                                 600);
            window->OnToken();
        } else if (cause == "kick") {
            QVERIFY(f_.demo->kick(demoUser(), "drop"));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 30000);
        f_.service->removeRoute("GET", "/v3/user/{which}");
        f_.service->removeRoute("GET", "/v3/{family}");
        ResponseEventThread::SetPauses(3000, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(window->PendingLogoutReason() == 0, 15000);
    }

    Editor open(const QString& name)
    {
        Editor e;
        HeadWidget* head = HeadWidget::instance();
        if (name == "New to-do" || name == "New to-do's description") {
            auto* w = new AddNewTodoDlg(team());
            w->setAttribute(Qt::WA_DeleteOnClose);
            QWidget* field = name == "New to-do"
                ? static_cast<QWidget*>(w->findChild<QLineEdit*>("titleLineEdit_"))
                : w->findChild<ContentsEdit*>("descriptionEdit_");
            e = { w, field, AddNewTodoDlg::tr("Do you want to discard this to-do?"), true };
        } else if (name == "New schedule") {
            auto* w = new NewScheduleDlg(team());
            w->setAttribute(Qt::WA_DeleteOnClose);
            e = { w, w->findChild<QLineEdit*>("titleLineEdit_"),
                  NewScheduleDlg::tr("Do you want to discard this schedule?"), true };
        } else if (name == "New vote") {
            // Its owner (a note, a post, a chat) closes it at a sign-out.
            auto* w = new NewVoteDlg(team());
            w->setAttribute(Qt::WA_DeleteOnClose);
            e = { w, w->TitleEdit(), NewVoteDlg::tr("Are you sure you want to cancel voting?"), false };
        } else if (name == "Vote of a note") {
            // The vote editor over the note it is written for.
            auto* note = new NewNoteWidget(team());
            note->show();
            if (!QTest::qWaitForWindowExposed(note))
                qWarning("the note did not show");
            note->Vote()->OpenEditor();
            auto* w = qobject_cast<NewVoteDlg*>(note->Vote()->Editor());
            if (!w)
                return e;
            e = { w, w->TitleEdit(), NewVoteDlg::tr("Are you sure you want to cancel voting?"), true };
        } else if (name == "Note") {
            auto* w = new NewNoteWidget(team());
            e = { w, w->TitleEdit(), NewNoteWidget::tr("Are you sure you want to cancel making note?"),
                  true };
        } else if (name == "Post") {
            AddNewFeedDlg* w = MainWindow::NewPostEditor(team(), 0);
            e = { w, w->Editor(), AddNewFeedDlg::tr("Do you cancel a post?"), true };
        } else if (name == "Room name") {
            auto* w = new SimpleTextEditDlg;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->SetText(QStringLiteral("Release crew"));
            e = { w, w->Editor(), DraftGuard::tr("Do you want to discard your changes?"), false };
        } else if (name == "Profile") {
            auto* w = new ProfileEditWidget(head->FindMyTeamUser(team()), head);
            w->setWindowFlags(Qt::Window);
            w->setAttribute(Qt::WA_DeleteOnClose);
            e = { w, w->MessageEdit(), DraftGuard::tr("Do you want to discard your changes?"), false };
        } else if (name == "Reply") {
            head->ShowFeedDetail(kPost, 0, false);
            FeedDetailView* w = head->FindFeedDetailWindow(kPost);
            if (!w || !QTest::qWaitForWindowExposed(w))
                return e;
            if (!QTest::qWaitFor([w] { return w->IsLoaded(); }, 15000))
                qWarning("the post did not load");
            e = { w, w->ReplyInput()->Editor(), DetailReplyInput::tr("Do you want to cancel your comment?"),
                  true };
        } else if (name == "Reply to a reply") {
            head->ShowFeedDetail(kPost, 0, false);
            FeedDetailView* w = head->FindFeedDetailWindow(kPost);
            if (!w || !QTest::qWaitFor([w] { return w->IsLoadedOnce(); }, 15000))
                return e;
            DetailReplyInput* composer = nullptr;
            QList<DetailReplyItemWidget*> rows;
            if (!QTest::qWaitFor(
                    [w, &rows] {
                        return !(rows = w->ReplyList()->findChildren<DetailReplyItemWidget*>()).isEmpty();
                    },
                    15000))
                qWarning("the replies did not come");
            if (!rows.isEmpty())
                composer = w->ReplyList()->OpenComposerUnder(qulonglong(rows.first()->Reply().reply));
            if (!composer)
                return e;
            e = { w, composer->Editor(), DetailReplyInput::tr("Do you want to cancel your comment?"), true };
        } else if (name == "Editing a post") {
            head->ShowFeedDetail(kOwnPost, 0, false);
            FeedDetailView* view = head->FindFeedDetailWindow(kOwnPost);
            if (!view || !QTest::qWaitFor([view] { return view->IsLoadedOnce(); }, 15000))
                return e;
            AddNewFeedDlg* w = view->OpenModifyEditor();
            if (!w)
                return e;
            e = { w, w->Editor(), AddNewFeedDlg::tr("Do you cancel a post?"), true };
        } else if (name == "Editing a to-do") {
            // Runs already, over the to-do's window (runModal).
            TodoWidget* todo = head->FindTodoWidget(kOwnTodo);
            AddNewTodoDlg* w = todo ? todo->Editor() : nullptr;
            if (!w)
                return e;
            e = { w, w->findChild<QLineEdit*>("titleLineEdit_"),
                  AddNewTodoDlg::tr("Do you want to discard your changes to this to-do?"), true };
        } else if (name == "Editing a schedule") {
            ScheduleDetailDlg* detail = head->FindScheduleDetail(kOwnSchedule);
            NewScheduleDlg* w = detail ? detail->Editor() : nullptr;
            if (!w)
                return e;
            e = { w, w->findChild<QLineEdit*>("titleLineEdit_"),
                  NewScheduleDlg::tr("Do you want to discard your changes to this schedule?"), true };
        } else if (name == "Room name from the list") {
            auto* w = qobject_cast<SimpleTextEditDlg*>(head->GetRoomListDlg()->RenameEditor());
            if (!w)
                return e;
            e = { w, w->Editor(), DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "Room name from the chat") {
            RoomListDlg* list = head->GetRoomListDlg();
            ChattingDlg* chat = list ? list->FindChattingDlg(kRoom) : nullptr;
            auto* w = chat ? chat->findChild<SimpleTextEditDlg*>() : nullptr;
            if (!w)
                return e;
            e = { w, w->Editor(), DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "Editing a to-do's comment") {
            TodoWidget* todo = head->FindTodoWidget(kCommentTodo);
            TodoChangeLogWidget* history = todo ? todo->HistoryWindow() : nullptr;
            QWidget* w = history ? history->List()->CommentEditor() : nullptr;
            if (!w)
                return e;
            e = { w, w->findChild<ContentsEdit*>("inputEdit_"),
                  DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "Own profile") {
            head->ShowProfileEdit(team());
            ProfileEditWidget* w = head->GetProfileEditWidget();
            // The form is filled anew when the own record comes.
            if (!w || !QTest::qWaitFor([w] { return w->RecordLoaded(); }, 15000))
                return e;
            e = { w, w->MessageEdit(), DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "To-do comment") {
            head->ShowTodo(team(), kOwnTodo);
            TodoWidget* todo = head->FindTodoWidget(kOwnTodo);
            if (!todo)
                return e;
            todo->ShowHistory();
            TodoChangeLogWidget* w = todo->HistoryWindow();
            if (!w)
                return e;
            e = { w, w->Input(), DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "Editing a reply") {
            // One of the demo user's own replies to their post.
            head->ShowFeedDetail(kOwnPost, 0, false);
            FeedDetailView* view = head->FindFeedDetailWindow(kOwnPost);
            if (!view || !QTest::qWaitFor([view] { return view->IsLoadedOnce(); }, 15000))
                return e;
            const qint64 me = demoUser();
            DetailReplyItemWidget* own = nullptr;
            const auto findOwn = [view, me, &own] {
                for (DetailReplyItemWidget* row : view->ReplyList()->findChildren<DetailReplyItemWidget*>()) {
                    if (row->Reply().user == me)
                        own = row;
                }
                return own != nullptr;
            };
            if (!QTest::qWaitFor(findOwn, 15000))
                return e;
            view->OpenReplyModificationDlg(own->Reply());
            ReplyModificationDlg* w = view->ReplyEditor();
            if (!w || !QTest::qWaitFor([w] { return w->isEnabled(); }, 15000))
                return e;
            e = { w, w->Composer()->Editor(), ReplyModificationDlg::tr("Do you want to cancel your comment?"),
                  true };
        } else if (name == "New shortcut" || name == "Editing a shortcut") {
            // Runs already, over the team's shortcuts (runModal).
            UrlShortcutDlg* list = head->GetUrlShortcutDlg();
            UrlInputDlg* w = list ? list->List()->Editor() : nullptr;
            if (!w)
                return e;
            e = { w, w->NameEdit(), DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "Group feed settings") {
            // The name and description page of a group the demo user manages.
            head->ShowGroupFeed(team(), kOwnGroup);
            GroupFeedWidget* pane = head->GetGroupFeedWidget();
            if (!pane)
                return e;
            pane->OnConfigButtonClicked();
            FGConfigDlg* w = nullptr;
            if (!QTest::qWaitFor([pane, &w] { return (w = qobject_cast<FGConfigDlg*>(pane->ConfigDlg())); },
                                 15000))
                return e;
            auto* page = w->FindPage<FGConfigChangeNamePage>();
            if (!page)
                return e;
            for (FGConfigTabButton* tab : w->Tabs()) {
                if (w->PageOf(tab) == page)
                    tab->click();
            }
            e = { w, page->NameEdit(), DraftGuard::tr("Do you want to discard your changes?"), true };
        } else if (name == "New group feed") {
            auto* w = new FeedGroupNameDlg(head);
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->SetTeam(team());
            e = { w, w->NameEdit(), DraftGuard::tr("Do you want to discard your changes?"), false };
        }
        if (!e.window)
            return e;
        e.window->show();
        if (!QTest::qWaitForWindowExposed(e.window))
            qWarning("the editor did not show");
        // What the service sends for the form (a profile's record) has come.
        f_.settle();
        e.window->activateWindow();
        if (!QTest::qWaitForWindowActive(e.window))
            qWarning("the editor is not active");
        e.field->setFocus();
        return e;
    }

    // A window closed with Qt::WA_DeleteOnClose is deleted; a dialog shown
    // without it is only hidden.
    static bool closed(const QPointer<QWidget>& window)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !window || !window->isVisible();
    }

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        new GlobalConfig(this);
        SetTraceLevel(2);
        f_.startSignedOut();
    }

    void init()
    {
        if (!MainWindow::SignedIn())
            f_.signInToDemoSession();
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
    }

    void cleanupTestCase() { f_.stop(); }

    void closing_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("typed");
        // The to-do's description is typed into alone: what the title does
        // not hold is asked about too.
        const QStringList editors {
            "New to-do", "New to-do's description", "New schedule", "New vote", "Note", "Post", "Room name",
            "Profile",   "New group feed"
        };
        for (const QString& editor : editors) {
            for (const char* how : { "Escape", "close box", "sign-out" }) {
                for (bool typed : { true, false }) {
                    const QString row
                        = QStringLiteral("%1, %2, %3").arg(editor, how, typed ? "typed" : "nothing typed");
                    QTest::newRow(qPrintable(row)) << editor << QString(how) << typed;
                }
            }
        }
    }

    void closing()
    {
        QFETCH(QString, editor);
        QFETCH(QString, how);
        QFETCH(bool, typed);
        Editor e = open(editor);
        QVERIFY(e.window && e.field);
        const QString before = fieldText(e.field);
        if (typed)
            QTest::keyClicks(e.field, QStringLiteral(" lunch"));
        const QString shown = fieldText(e.field);
        QCOMPARE(shown != before, typed);

        const bool signOut = how == "sign-out";
        BoxAnswerer answerer(signOut);
        if (how == "Escape")
            QTest::keyClick(e.field, Qt::Key_Escape);
        else if (how == "close box")
            e.window->close();
        else
            HeadWidget::instance()->OnLogOutAction();

        const QStringList editorBoxes = signOut ? answerer.texts.mid(1) : answerer.texts;
        if (typed) {
            QCOMPARE(editorBoxes, QStringList { e.question });
            const MsgBox::ShownBox box = MsgBox::ShownBoxes().constLast();
            QCOMPARE(box.defaultButton, int(QMessageBox::No));
            // Return answered with the default: the editor and its text stay.
            QVERIFY(e.window && e.window->isVisible());
            QCOMPARE(fieldText(e.field), shown);
            if (signOut)
                QVERIFY(MainWindow::SignedIn());
            DraftGuard::CloseWithoutAsking(e.window);
            QTRY_VERIFY(closed(e.window));
            return;
        }
        QVERIFY2(editorBoxes.isEmpty(), qPrintable(editorBoxes.join(" | ")));
        if (signOut) {
            QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 15000);
            QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 15000);
            if (e.closedBySignOut)
                QTRY_VERIFY(closed(e.window));
            else
                DraftGuard::CloseWithoutAsking(e.window);
            QVERIFY(f_.settle());
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            return;
        }
        QTRY_VERIFY(closed(e.window));
        QVERIFY(f_.settle());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    // A sign-out the program makes by itself asks nothing and keeps the text
    // of each editor: the next sign-in of the account opens the editor again
    // with it, and the sign-out's message says so.
    void keptAtASignOutByItself_data()
    {
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause");
        const QList<QPair<QString, QString>> editors { { "New to-do", "todo" },
                                                       { "New schedule", "schedule" },
                                                       { "Note", "note" },
                                                       { "Post", "post" },
                                                       { "Vote of a note", "vote" },
                                                       { "Reply", "reply" },
                                                       { "Editing a post", "post edit" },
                                                       { "Reply to a reply", "reply" },
                                                       { "Editing a to-do", "todo edit" },
                                                       { "Editing a schedule", "schedule edit" },
                                                       { "Room name from the list", "room name" },
                                                       { "Room name from the chat", "room name" },
                                                       { "Editing a to-do's comment", "todo comment edit" },
                                                       { "Own profile", "profile" },
                                                       { "Editing a reply", "reply edit" },
                                                       { "To-do comment", "todo comment" },
                                                       { "New shortcut", "shortcut" },
                                                       { "Editing a shortcut", "shortcut edit" },
                                                       { "Group feed settings", "group feed settings" } };
        for (const auto& editor : editors) {
            for (const char* cause : { "failed call", "failed polls", "tokens refused", "kick" }) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(editor.first, cause)))
                    << editor.first << editor.second << QString(cause);
            }
        }
    }

    void keptAtASignOutByItself()
    {
        QFETCH(QString, editor);
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        const QString typed = QStringLiteral("kept %1 lunch").arg(QString(QTest::currentDataTag()).size());
        const QVector<qint64> to { f_.demo->colleague().userId() };
        const QString file = UserConfig::instance()->KeptDraftsFile();
        // The profile editor opens once a second at most: the reopening
        // comes sooner. A clock that only goes on, row after row.
        static qint64 ms = QDateTime::currentMSecsSinceEpoch();
        HeadWidget::SetPaneClock([] { return ms += 5000; });
        struct ClockBack
        {
            ~ClockBack() { HeadWidget::SetPaneClock(nullptr); }
        } clockBack;

        bool signedOut = false;
        if (modal(editor))
            runModal(editor, [&] { typeAndSignOut(editor, cause, typed, to, &signedOut); });
        else
            typeAndSignOut(editor, cause, typed, to, &signedOut);
        QVERIFY(signedOut);
        QVERIFY(QFile::exists(file));
        QCOMPARE(QFileInfo(file).permissions() & 0x0FFF, QFileDevice::ReadUser | QFileDevice::WriteUser);

        Reopened seen;
        QTimer watch;
        watchReopened(&watch, &seen, kind, typed, modal(editor));
        f_.signInToDemoSession();
        QTRY_VERIFY_WITH_TIMEOUT(seen.found, 15000);
        watch.stop();
        QVERIFY(!QFile::exists(file));
        // Opened again, it holds typed text: its close asks.
        QVERIFY(seen.holdsTyped);
        QWidget* reopened = seen.window;
        QVERIFY(reopened || modal(editor));
        if (auto* note = qobject_cast<NewNoteWidget*>(reopened))
            QCOMPARE(note->ToUsers(), to);
        // A stored post's changes open over that post, still as its changes.
        auto* post = qobject_cast<AddNewFeedDlg*>(reopened);
        if (kind == "post edit") {
            QVERIFY(post);
            QCOMPARE(post->EditModeValue(), int(AddNewFeedDlg::EditModeModify));
            auto* view = qobject_cast<FeedDetailView*>(reopened->parentWidget()->window());
            QVERIFY(view);
            QCOMPARE(view->FeedId(), kOwnPost);
        }
        // So do a stored to-do's and schedule's, over their windows.
        if (kind == "todo edit") {
            QCOMPARE(seen.mode, 1);
            auto* window = qobject_cast<TodoWidget*>(seen.owner.data());
            QVERIFY(window);
            QCOMPARE(window->TodoId(), kOwnTodo);
        }
        if (kind == "schedule edit") {
            QCOMPARE(seen.mode, 1);
            auto* window = qobject_cast<ScheduleDetailDlg*>(seen.owner.data());
            QVERIFY(window);
            QCOMPARE(window->ScheduleId(), kOwnSchedule);
        }
        // A room's new name is asked again for that room, from the list.
        if (kind == "room name") {
            QVERIFY(qobject_cast<RoomListDlg*>(seen.parent.data()));
            QCOMPARE(qint64(seen.context.value("room").toDouble()), kRoom);
        }
        // A to-do's comment opens in that to-do's history.
        if (kind == "todo comment") {
            auto* history = qobject_cast<TodoChangeLogWidget*>(reopened);
            QVERIFY(history);
            QVERIFY(fieldText(history->Input()).contains(typed));
            QCOMPARE(qint64(seen.context.value("todo").toDouble()), kOwnTodo);
        }
        // A stored reply's changes open over its post, as that reply's.
        if (kind == "reply edit") {
            auto* editor = qobject_cast<ReplyModificationDlg*>(reopened);
            QVERIFY(editor);
            QCOMPARE(editor->FeedId(), kOwnPost);
            QCOMPARE(editor->Reply().user, demoUser());
            QVERIFY(qobject_cast<FeedDetailView*>(seen.owner.data()));
        }
        // A change of a comment opens again as that comment's.
        if (kind == "todo comment edit") {
            QCOMPARE(qint64(seen.context.value("todo").toDouble()), kCommentTodo);
            QCOMPARE(qint64(seen.context.value("entry").toDouble()), kComment);
        }
        // A reply to a reply opens under the reply it answered.
        if (editor == "Reply to a reply") {
            auto* view = qobject_cast<FeedDetailView*>(reopened);
            QVERIFY(view);
            QVERIFY(view->ReplyList()->ComposerTarget() != 0);
            QVERIFY(fieldText(view->ReplyList()->InlineComposer()->Editor()).contains(typed));
        }
        // A web shortcut's editor opens again over the team's shortcuts; a
        // change over the row it was for.
        if (kind == "shortcut" || kind == "shortcut edit") {
            auto* window = qobject_cast<UrlShortcutDlg*>(seen.owner.data());
            QVERIFY(window);
            QCOMPARE(window->TeamId(), team());
            QCOMPARE(qint64(seen.context.value("team").toDouble()), team());
            QCOMPARE(seen.context.value("name").toString(), QString(kind == "shortcut" ? "" : kShortcutName));
        }
        // A group feed's settings open again on its name and description.
        if (kind == "group feed settings") {
            auto* settings = qobject_cast<FGConfigDlg*>(reopened);
            QVERIFY(settings);
            QCOMPARE(settings->Group().feedgroup, kOwnGroup);
            QCOMPARE(settings->CurrentPage(), settings->FindPage<FGConfigChangeNamePage>());
            QVERIFY(fieldText(settings->FindPage<FGConfigChangeNamePage>()->NameEdit()).contains(typed));
        }
        if (reopened)
            DraftGuard::CloseWithoutAsking(reopened);
        if ((kind == "vote" || kind == "post edit" || kind == "todo edit" || kind == "schedule edit"
             || kind == "reply edit" || kind == "shortcut" || kind == "shortcut edit")
            && seen.owner)
            DraftGuard::CloseWithoutAsking(seen.owner);
        if (kind == "todo comment")
            DraftGuard::CloseWithoutAsking(HeadWidget::instance()->FindTodoWidget(kOwnTodo));
        if (kind == "todo comment edit")
            DraftGuard::CloseWithoutAsking(HeadWidget::instance()->FindTodoWidget(kCommentTodo));
        QVERIFY(f_.settle());
    }

    // Types into the editor, then ends the session by the cause: no editor
    // asks, the editor closes and the sign-out's message tells what was kept.
    void typeAndSignOut(const QString& editor, const QString& cause, const QString& typed,
                        const QVector<qint64>& to, bool* signedOut)
    {
        Editor e = open(editor);
        QVERIFY(e.window && e.field);
        QTest::keyClicks(e.field, typed);
        QVERIFY(fieldText(e.field).contains(typed));
        if (auto* note = qobject_cast<NewNoteWidget*>(e.window.data()))
            note->SetRecipients(to);

        // Each box is read and answered (the sign-out's message, the
        // service being back).
        BoxAnswerer answerer(false);
        signOutBy(cause);
        QTRY_VERIFY(closed(e.window));
        const QString kept
            = MainWindow::tr("What you were writing has been kept and will open again when you sign in.");
        QTRY_VERIFY(!answerer.texts.isEmpty());
        QVERIFY2(answerer.texts.filter(kept).size() == 1, qPrintable(answerer.texts.join(" | ")));
        QVERIFY2(!answerer.texts.contains(e.question), qPrintable(answerer.texts.join(" | ")));
        *signedOut = true;
    }

    // The new group feed's window is the header's own: a sign-out the
    // program makes by itself leaves it open, its text in it, through the
    // next sign-in.
    void newGroupFeedStaysAtASignOutByItself_data()
    {
        QTest::addColumn<QString>("cause");
        for (const char* cause : { "failed call", "failed polls", "tokens refused", "kick" })
            QTest::newRow(cause) << QString(cause);
    }

    void newGroupFeedStaysAtASignOutByItself()
    {
        QFETCH(QString, cause);
        Editor e = open("New group feed");
        QVERIFY(e.window && e.field);
        QTest::keyClicks(e.field, QStringLiteral("stays lunch"));
        const QString typed = fieldText(e.field);
        QVERIFY(typed.contains("stays lunch"));
        BoxAnswerer answerer(false);
        signOutBy(cause);
        QVERIFY(e.window && e.window->isVisible());
        QCOMPARE(fieldText(e.field), typed);
        QVERIFY2(!answerer.texts.contains(e.question), qPrintable(answerer.texts.join(" | ")));
        f_.signInToDemoSession();
        QVERIFY(f_.settle());
        QVERIFY(e.window && e.window->isVisible());
        QCOMPARE(fieldText(e.field), typed);
        // Its close asks again, as before the sign-out.
        QVERIFY(!DraftGuard::Of(e.window)->Released());
        QVERIFY(DraftGuard::Of(e.window)->HoldsTyped());
        DraftGuard::CloseWithoutAsking(e.window);
        QTRY_VERIFY(closed(e.window));
    }

    // Kept changes of stored items that are gone (or not found) by the next
    // sign-in wait in the file for a later one; the others open.
    void keptForAGoneItemWaits()
    {
        const QString file = UserConfig::instance()->KeptDraftsFile();
        BoxAnswerer answerer(false);
        signOutBy("kick");
        // What this test wrote goes with it, whatever the outcome: it would
        // open at the next sign-in of a later test.
        struct FileGone
        {
            QString path;
            ~FileGone() { QFile::remove(path); }
        } fileGone { file };
        const auto entry = [](const QString& kind, const QJsonObject& context) {
            return QJsonObject { { "kind", kind },
                                 { "context", context },
                                 { "texts", QJsonArray { "kept away" } } };
        };
        const QJsonArray gone {
            entry("todo edit", { { "team", 1 }, { "todo", 8999 } }),
            entry("schedule edit", { { "team", 1 }, { "schedule", 7999 }, { "day", "2026-12-03" } }),
            entry("reply edit", { { "feed", double(kOwnPost) }, { "reply", 1 } }),
            entry("todo comment edit", { { "team", 1 }, { "todo", double(kCommentTodo) }, { "entry", 1 } }),
            entry("room name", { { "room", 1 } }),
            entry("profile", { { "team", 999 } }),
        };
        const QJsonObject opens = entry("todo comment", { { "team", 1 }, { "todo", double(kOwnTodo) } });
        QVERIFY(KeptDrafts::Append(file, QJsonArray(gone) << opens));

        f_.signInToDemoSession();
        QTRY_VERIFY_WITH_TIMEOUT(keptEditor("todo comment", "kept away"), 15000);
        const auto kinds = [](const QJsonArray& drafts) {
            QStringList out;
            for (const QJsonValue& draft : drafts)
                out << draft.toObject().value("kind").toString();
            out.sort();
            return out;
        };
        // What the file holds, read and left there.
        const auto inFile = [&file] {
            QFile in(file);
            return KeptDrafts::Parse(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray(), nullptr);
        };
        // Those that wait for their item give up after ten seconds.
        QTRY_COMPARE_WITH_TIMEOUT(kinds(inFile()), kinds(gone), 30000);
        QString error;
        QCOMPARE(kinds(KeptDrafts::Take(file, &error)), kinds(gone));
        QVERIFY(error.isEmpty());
        DraftGuard::CloseWithoutAsking(keptEditor("todo comment", "kept away"));
        for (qint64 todo : { kOwnTodo, qint64(8999), kCommentTodo })
            DraftGuard::CloseWithoutAsking(HeadWidget::instance()->FindTodoWidget(todo));
        DraftGuard::CloseWithoutAsking(HeadWidget::instance()->FindScheduleDetail(7999));
        DraftGuard::CloseWithoutAsking(HeadWidget::instance()->FindFeedDetailWindow(kOwnPost));
        QVERIFY(f_.settle());
    }

    // Settings with a change not applied, at the user's own sign-out: the
    // window's question comes after the sign-out's. Yes stores the change
    // and No drops it, and the sign-out goes on; Cancel keeps the window,
    // its change and the session.
    void settingsAtSignOut_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("Yes") << int(QMessageBox::Yes);
        QTest::newRow("No") << int(QMessageBox::No);
        QTest::newRow("Cancel") << int(QMessageBox::Cancel);
    }

    void settingsAtSignOut()
    {
        QFETCH(int, answer);
        HeadWidget* head = HeadWidget::instance();
        head->OnOptionAction();
        QPointer<QWidget> window = head->GetMainConfigDlg();
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QVERIFY(f_.settle());
        // The post view's form: whichever of its two choices is not taken.
        MCPage* page = head->GetMainConfigDlg()->CurrentPage();
        auto* mini = page->findChild<QAbstractButton*>(QStringLiteral("viewMiniButton_"));
        auto* basic = page->findChild<QAbstractButton*>(QStringLiteral("viewBasicButton_"));
        QVERIFY(mini && basic);
        const bool chosen = !mini->isChecked();
        QAbstractButton* choice = chosen ? mini : basic;
        QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
        QCOMPARE(mini->isChecked(), chosen);
        const QString file = UserConfig::instance()->fileName();

        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(answer);
        head->OnLogOutAction();
        QCOMPARE(MsgBox::PendingAnswers(), 0);
        const QList<MsgBox::ShownBox> boxes = MsgBox::ShownBoxes();
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes.at(1).text, MainConfigDlg::tr("Do you want to apply your changes?"));
        if (answer == QMessageBox::Cancel) {
            QVERIFY(MainWindow::SignedIn());
            QVERIFY(window && window->isVisible());
            QCOMPARE(mini->isChecked(), chosen);
            MsgBox::AnswerNext(QMessageBox::No);
            window->close();
            QCOMPARE(MsgBox::ShownBoxes().size(), 3);
            QTRY_VERIFY(closed(window));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!MainWindow::SignedIn(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(MainWindow::instance()->PendingLogoutReason() == 0, 15000);
        QTRY_VERIFY(closed(window));
        QVERIFY(f_.settle());
        // Closed by the sign-out: no question a second time.
        QCOMPARE(MsgBox::ShownBoxes().size(), 2);
        const QVariant stored
            = QSettings(file, QSettings::IniFormat).value(QStringLiteral("MainConfig/GroupFeedMini"));
        if (answer == QMessageBox::Yes)
            QCOMPARE(stored.toBool(), chosen);
        else
            QVERIFY(!stored.isValid() || stored.toBool() != chosen);
    }
};

ZENTRO_TEST_MAIN(TestEditorClosing)
#include "tst_editorclosing.moc"
