#include "DemoClientTest.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "chat/LongMsgView.h"
#include "image/DpiScale.h"
#include "main/MainHeaderLink.h"
#include "org/TeamPool.h"
#include "todo/ChangeLogCommentEditor.h"
#include "todo/ChangeLogListItem.h"
#include "todo/ChangeLogListItemDelegate.h"
#include "todo/ChangeLogListWidget.h"
#include "todo/TodoChangeLogWidget.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"

#include "../chat/ListClickKit.h"
#include "Settle.h"
#include "TodoTestKit.h"
#include "TestMain.h"

#include <QApplication>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr qint64 kMina = 1002;
constexpr qint64 kTodo = 8001;

// The real viewer comes from the program's link; the rest is recorded.
class RecordingHeader : public MainHeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    // Only the post's id is recorded; the other two arguments are dropped, so a check on calls
    // says nothing about them.
    void ShowFeedPage(qint64 feed, qint64, bool) override { calls << QStringLiteral("post %1").arg(feed); }
    QStringList calls;
};

// Kinds as used below: 0 is the creation, 1 a change whose updateType lists what changed, 2 a
// comment with its text in detailManual. The writer is the colleague unless a test passes kMe.
todo_changelog_info entry(qint64 id, int kind, qint64 writer = kMina)
{
    todo_changelog_info e;
    e.changeLogSeq = id;
    e.todoSeq = kTodo;
    e.userSeq = writer;
    e.created = 1766000000;
    e.detailType = kind;
    return e;
}

} // namespace

// Lets QTest::addColumn and QFETCH carry an entry as a column type. The macro has to stand in the
// global namespace, outside the anonymous one above.
Q_DECLARE_METATYPE(todo_changelog_info)

class TestTodoChangeLog : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    // Members rather than locals, so that a failed check, which returns from the test at once,
    // still leaves the window to cleanup().
    std::unique_ptr<TodoChangeLogWidget> panel_;
    std::unique_ptr<ChangeLogListWidget> list_;

    // Replaces the list of an earlier call; the returned pointer is borrowed and ends with the
    // next call or with cleanup(). The size is set before the rows go in, so the heights do not
    // hang on a default window width.
    ChangeLogListWidget* bareList(const QVector<todo_changelog_info>& entries)
    {
        list_ = std::make_unique<ChangeLogListWidget>();
        list_->SetTeam(kTeam);
        list_->resize(700, 600);
        for (const todo_changelog_info& e : entries)
            list_->AppendEntry(e);
        list_->show();
        list_->viewport()->grab(); // paints the rows: the link rectangles are known
        return list_.get();
    }

    // In viewport coordinates, so it holds only for the present rows and scroll position; the
    // tests ask for it anew at each click.
    QRect rowRect(ChangeLogListWidget* list, int row) const { return list->visualItemRect(list->item(row)); }

private slots:
    void initTestCase()
    {
        DemoClientTest::initTestCase();
                todokit::SetUp(this, &header_, QStringLiteral("todo-history@zentro.example"), kTeam);
        // The colleague is added by hand so that her id resolves to a name. The row "persons one
        // cached" relies on it, while 77001 and 77002 stay unknown.
        user_info mina;
        mina.index = kMina;
        mina.teamIndex = kTeam;
        mina.name = QStringLiteral("Mina Park");
        TeamPool::instance()->AddUser(mina);
    }

    void init()
    {
        DemoClientTest::init();
        // ownCommentActions expects no box at first and later reads box 0, so boxes of an earlier
        // test must not linger.
        MsgBox::ClearShownBoxes();
    }

    void cleanup()
    {
        // The windows go first, while what the base class set up still stands. Answers left over
        // from a test that stopped early are dropped, or the next test's first box would take
        // them.
        panel_.reset();
        list_.reset();
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void historyPaging()
    {
        panel_ = std::make_unique<TodoChangeLogWidget>(kTeam, kTodo);
        panel_->show();
        QVERIFY(testkit::settle(*service_));
        ChangeLogListWidget* list = panel_->List();
        QCOMPARE(list->count(), 20);
        // Oldest at the top, the newest last and in view.
        for (int i = 1; i < list->count(); ++i)
            QVERIFY(list->Row(i - 1)->entry.changeLogSeq < list->Row(i)->entry.changeLogSeq);
        // Waited for, since the scroll to the end may come some turns of the event loop after the
        // rows.
        QTRY_COMPARE(list->verticalScrollBar()->value(), list->verticalScrollBar()->maximum());
        const qint64 newest = list->Row(19)->entry.changeLogSeq;
        const qint64 firstShown = list->FirstEntryId();
        // Scrolled to the top: the older entries come above, the rows in view stay.
        QScrollBar* bar = list->verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        // Rows added above change the value but not the distance to the bottom. With a maximum of
        // 600 and a value of 300, older rows 400 high make the maximum 1000, and the same rows
        // stay in view at 700.
        const int fromBottom = bar->maximum() - bar->value();
        panel_->LoadMore();
        QVERIFY(testkit::settle(*service_));
        // The last GET is the one from LoadMore; the opening load sent its own before. It asks
        // from the oldest id shown, and the entries that come back have lower ids.
        const QUrlQuery q = service_->requests("GET", "/v3/todo/{todo}/changelog").last().query;
        QCOMPARE(q.queryItemValue("way"), QStringLiteral("1"));
        QCOMPARE(q.queryItemValue("start"), QString::number(firstShown));
        QCOMPARE(list->count(), 35);
        QVERIFY(list->FirstEntryId() < firstShown);
        QCOMPARE(list->Row(0)->entry.detailType, 0); // the creation
        QCOMPARE(list->Row(34)->entry.changeLogSeq, newest);
        for (int i = 1; i < list->count(); ++i)
            QVERIFY(list->Row(i - 1)->entry.changeLogSeq < list->Row(i)->entry.changeLogSeq);
        QCOMPARE(bar->maximum() - bar->value(), fromBottom);
        // The second load brought 15 entries after a first page of 20, yet a shorter page does not
        // count as the end. Only the next load, which adds nothing, sets AtEnd().
        QVERIFY(!panel_->AtEnd());
        panel_->LoadMore();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(panel_->AtEnd());
        QCOMPARE(list->count(), 35);
    }

    void rowHeightsAndLines_data()
    {
        QTest::addColumn<todo_changelog_info>("e");
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("lines");
        todo_changelog_info three = entry(1, 1);
        three.updateType = { 2, 0, 1 }; // as the service may send them
        three.detailTitle = QStringLiteral("New");
        three.detailStatus = 3;
        // Built from local time, which the expected text also shows, so the row holds in whatever
        // time zone the test runs.
        three.detailExpired = QDateTime(QDate(2027, 1, 4), QTime(18, 0)).toSecsSinceEpoch();
        QTest::newRow("three changes") << three << 100
                                       << QStringList { "Changed the title: New", "Changed the status: Done",
                                                        "Changed the due date: 4 Jan 2027, 6:00 PM" };
        todo_changelog_info users = entry(2, 1);
        users.updateType = { 3 };
        users.detailUser = { 77001, 77002 };
        QTest::newRow("persons none cached") << users << 60 << QStringList { "Changed the assignees: " };
        // The row above already holds its own copy of the entry, so changing it here does not
        // touch that row. An unknown person is left out of the line without a gap or a separator.
        users.detailUser = { 77001, kMina };
        QTest::newRow("persons one cached")
            << users << 60 << QStringList { "Changed the assignees: Mina Park" };
        todo_changelog_info created = entry(3, 0);
        created.detailTodo = QStringLiteral("Plan");
        QTest::newRow("creation") << created << 60 << QStringList { "Created the to-do: Plan" };
        todo_changelog_info comment = entry(4, 2);
        comment.detailManual = QStringLiteral("Short");
        // A comment has no change lines; its text takes the way through CommentText and
        // LayoutComment.
        QTest::newRow("short comment") << comment << 60 << QStringList();
    }

    void rowHeightsAndLines()
    {
        QFETCH(todo_changelog_info, e);
        QFETCH(int, height);
        QFETCH(QStringList, lines);
        ChangeLogListWidget* list = bareList({ e });
        QCOMPARE(rowRect(list, 0).height(), height);
        // An unchecked cast: it holds as long as the list installs a ChangeLogListItemDelegate.
        auto* delegate = static_cast<ChangeLogListItemDelegate*>(list->itemDelegate());
        QCOMPARE(delegate->ChangeLines(e), lines);
    }

    void longCommentGrows()
    {
        todo_changelog_info e = entry(4, 2);
        // 40 letters and " word" make 45 characters, and twelve times that 540, too many for the
        // 60 of a one-line row.
        e.detailManual = QString(40, QLatin1Char('x')).append(QStringLiteral(" word")).repeated(12);
        ChangeLogListWidget* list = bareList({ e, entry(5, 2) });
        QVERIFY(rowRect(list, 0).height() > 60);
        // Markup in a comment stays text.
        e.detailManual = QStringLiteral("<b>bold</b> & <a href='x'>link</a>");
        auto* delegate = static_cast<ChangeLogListItemDelegate*>(list->itemDelegate());
        QTextDocument document;
        delegate->LayoutComment(&document, delegate->CommentText(e), 300);
        // Read as HTML, the text would come out as "Comment: bold & link".
        QCOMPARE(document.toPlainText(), QStringLiteral("Comment: <b>bold</b> & <a href='x'>link</a>"));
    }

    void ownCommentActions()
    {
        // The demo's comments on the to-do: the user's and the colleague's.
        panel_ = std::make_unique<TodoChangeLogWidget>(kTeam, kTodo);
        panel_->show();
        QVERIFY(testkit::settle(*service_));
        ChangeLogListWidget* list = panel_->List();
        QVector<int> mine;
        int theirs = -1;
        for (int i = 0; i < list->count(); ++i) {
            if (list->Row(i)->entry.detailType != 2)
                continue;
            if (list->Row(i)->entry.userSeq == kMe)
                mine << i;
            else
                theirs = i;
        }
        // Two comments of the user's own are needed: the last is deleted for good, the first meets
        // the refusal.
        QVERIFY(mine.size() >= 2 && theirs >= 0);
        // Another member's comment: Delete does not react.
        list->ClickAt(list->item(theirs), ChangeLogListItemDelegate::DeleteRect(rowRect(list, theirs)).center());
        // No answer was queued for this click, as not even the question may come up.
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        // No: nothing sent; Yes: the row goes.
        const qint64 first = list->Row(mine.last())->entry.changeLogSeq;
        MsgBox::AnswerNext(QMessageBox::No);
        list->ClickAt(list->item(mine.last()), ChangeLogListItemDelegate::DeleteRect(rowRect(list, mine.last())).center());
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(MsgBox::ShownBoxes().value(0).text, QStringLiteral("Are you sure you want to delete your comment?"));
        QVERIFY(list->FindRow(first));
        MsgBox::AnswerNext(QMessageBox::Yes);
        list->ClickAt(list->item(mine.last()), ChangeLogListItemDelegate::DeleteRect(rowRect(list, mine.last())).center());
        QVERIFY(testkit::settle(*service_));
        QVERIFY(!list->FindRow(first));
        // A refused deletion leaves the row.
        const qint64 second = list->Row(mine.first())->entry.changeLogSeq;
        // From here on a deletion that was confirmed is sent but answered with 500.
        service_->route("DELETE", "/v3/todo/{todo}/changelog/{entry}",
                        TestReply::json(QJsonObject { { "error", "no" } }, 500));
        MsgBox::AnswerNext(QMessageBox::Yes);
        // The index in mine still holds: the row removed before stood further down, so those above
        // it kept their places.
        list->ClickAt(list->item(mine.first()), ChangeLogListItemDelegate::DeleteRect(rowRect(list, mine.first())).center());
        QVERIFY(testkit::settle(*service_));
        QVERIFY(list->FindRow(second));
    }

    void reloadDuringTheCommentEditor()
    {
        todo_changelog_info mine = entry(8700, 2, kMe);
        mine.detailManual = QStringLiteral("First try");
        ChangeLogListWidget* list = bareList({ entry(8699, 0), mine });
        service_->route("PUT", "/v3/todo/{todo}/changelog/{entry}", TestReply::json(QJsonObject {}));
        bool editorSeen = false;
        // Queued before the click. The editor opened by ClickAt runs its own event loop, and the
        // timer fires inside that loop, while the click is still being handled.
        QTimer::singleShot(0, this, [&] {
            auto* editor = qobject_cast<ChangeLogCommentEditor*>(QApplication::activeModalWidget());
            editorSeen = editor != nullptr;
            // The list is rebuilt while the editor runs: the clicked row is gone.
            list->clear();
            list->AppendEntry(entry(8699, 0));
            list->AppendEntry(mine);
            if (editor) {
                editor->SetText(QStringLiteral("Second try"));
                editor->Update();
            }
        });
        list->ClickAt(list->item(1), ChangeLogListItemDelegate::UpdateRect(rowRect(list, 1)).center());
        QVERIFY(editorSeen);
        QCOMPARE(service_->requests("PUT", "/v3/todo/{todo}/changelog/{entry}").value(0).json().value("detail").toString(),
                 QStringLiteral("Second try"));
        // clear() destroyed the clicked row, so the new text must reach its successor by way of
        // the id 8700, not through a kept row.
        QCOMPARE(list->FindRow(8700)->entry.detailManual, QStringLiteral("Second try"));
    }

    void viewerReuse()
    {
        todo_changelog_info desc = entry(8800, 1);
        desc.updateType = { 4 };
        desc.detailDesc = QStringLiteral("The new description");
        ChangeLogListWidget* list = bareList({ desc });
        // Set when bareList() painted the row; a null rectangle would mean that no link was drawn.
        const QRect link = list->Row(0)->linkRect;
        QVERIFY(!link.isNull());
        list->ClickAt(list->item(0), link.center());
        QPointer<QDialog> viewer = list->Viewer(8800);
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        list->ClickAt(list->item(0), link.center());
        // A second click must bring back the window already open for this entry, not a second one.
        QCOMPARE(list->Viewer(8800), viewer.data());
        list->RemoveEntry(8800);
        QTRY_VERIFY(!viewer);
    }

    // A post's tag in a changed description opens the post.
    void viewerTagOpensThePost()
    {
        todo_changelog_info desc = entry(8801, 1);
        desc.updateType = { 4 };
        desc.detailDesc = QStringLiteral("The plan is in #{9002} now");
        ChangeLogListWidget* list = bareList({ desc });
        list->ClickAt(list->item(0), list->Row(0)->linkRect.center());
        QPointer<LongMsgView> viewer = qobject_cast<LongMsgView*>(list->Viewer(8801));
        QVERIFY(viewer);
        QVERIFY(QTest::qWaitForWindowExposed(viewer));
        // A negative x means that the tag was not found in the browser's text.
        const QPoint onTag = listclicks::FeedTagInBrowser(*viewer->Browser());
        QVERIFY(onTag.x() >= 0);
        // init() does not clear the calls, so it is done here for the exact comparison below.
        header_.calls.clear();
        QTest::mouseClick(viewer->Browser()->viewport(), Qt::LeftButton, Qt::NoModifier, onTag);
        QCOMPARE(header_.calls, QStringList { QStringLiteral("post 9002") });
        viewer->close();
    }

    void registers()
    {
        panel_ = std::make_unique<TodoChangeLogWidget>(kTeam, kTodo);
        panel_->show();
        QVERIFY(testkit::settle(*service_));
        // Both pages are loaded, 35 rows, so that the fall to 20 after registering proves a
        // rebuild.
        panel_->LoadMore();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(panel_->List()->count(), 35);
        ContentsEdit* input = panel_->Input();
        QVERIFY(!panel_->RegisterButton()->isEnabled());
        // Blanks enable the button, but Register() sends nothing for them. Other text goes out
        // untrimmed, with its outer blanks, as the next steps show.
        input->setPlainText(QStringLiteral("   "));
        QVERIFY(panel_->RegisterButton()->isEnabled());
        panel_->Register();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("POST", "/v3/todo/{todo}/changelog").size(), 0);
        input->setPlainText(QStringLiteral(" Looks done "));
        panel_->Register();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("POST", "/v3/todo/{todo}/changelog").value(0).json().value("detail").toString(),
                 QStringLiteral(" Looks done "));
        // Rebuilt from the first page, the new comment last.
        QCOMPARE(panel_->List()->count(), 20);
        QCOMPARE(panel_->List()->Row(19)->entry.detailManual, QStringLiteral(" Looks done "));
        QVERIFY(input->toPlainText().isEmpty());
        // At most 100 characters.
        input->setPlainText(QString(150, QLatin1Char('a')));
        QTRY_COMPARE(input->toPlainText().size(), 100);
    }
};

// The moc file comes after the class because a Q_OBJECT class declared in a .cpp file needs its
// generated code in the same unit.
ZENTRO_TEST_MAIN(TestTodoChangeLog)
#include "tst_todochangelog.moc"
