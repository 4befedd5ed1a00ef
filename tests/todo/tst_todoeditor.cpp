/*
 * Fills in AddNewTodoDlg in its modes 0 (new), 1 (edit) and 2 (from a message) and checks the body
 * it sends, the boxes it shows and what it reports to the header. A test makes the dialog with
 * editor(), sets its fields, saves through the button and settles before it reads posts(), puts()
 * or header_.calls. The dialog's clock is fixed at kNow, so default deadlines and the limits of
 * the range are exact. The service and the dialog are made anew for each test and data row, while
 * the limits are global and are reset in init().
 */
#include "TestService.h"
#include "api/EdgeBaseLimits.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "todo/AddNewTodoDlg.h"
#include "widgets/ContentsEdit.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinComboBox.h"

#include "Settle.h"
#include "TestMain.h"
#include "TodoTestKit.h"

#include "../common/EnglishAtScale.h"
#include "widgets/DatePickWidget.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 4;
constexpr qint64 kMe = 1001;
constexpr qint64 kColleague = 1002;
// Handed to the dialog through SetNow(). It is local time, like the deadlines the tests build.
const QDateTime kNow(QDate(2026, 12, 20), QTime(10, 0));

class RecordingHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    void OnTodoEvent(const get_events_Ret::Event_Todo& e) override
    {
        calls << QStringLiteral("event %1 %2 %3").arg(e.EventType).arg(e.team).arg(e.todo);
    }
    // The title is recorded last, so a check can compare only the start with the team and the id.
    void UpdateTodoBoxItem(const todo_info& t) override
    {
        calls << QStringLiteral("update %1 %2 %3").arg(t.teamSeq).arg(t.todoSeq).arg(t.title);
    }
    void ShowTodoBox(qint64 team) override { calls << QStringLiteral("box %1").arg(team); }
    QStringList calls;
};

// Numbers, as the body of a new to-do carries its users. An edit sends them as strings, which
// modifyBodies compares without this helper.
QJsonArray ids(const QVector<qint64>& list)
{
    QJsonArray a;
    for (qint64 id : list)
        a.append(double(id));
    return a;
}

// A to-do as the service would have stored it. The deadline three days ahead lies within the
// allowed range, and its state differs from the entry at index 2 that the tests choose, so that
// choice counts as a change.
todo_info stored(qint64 writer, const QVector<qint64>& managers)
{
    todo_info t;
    t.teamSeq = kTeam;
    t.todoSeq = 8100;
    t.title = QStringLiteral("Send the invoices");
    t.describe = QStringLiteral("All of them");
    t.deadline = kNow.addDays(3).toSecsSinceEpoch();
    t.userSeq = writer;
    t.todoType = 1;
    t.assignUsers = managers;
    return t;
}

} // namespace

class TestTodoEditor : public QObject
{
    Q_OBJECT

    RecordingHeader header_;
    std::unique_ptr<TestService> service_;
    std::unique_ptr<AddNewTodoDlg> dlg_;

    // Destroys the dialog of an earlier call and does not show the new one; tests that need it
    // visible call show() themselves. The pointer is borrowed from dlg_.
    AddNewTodoDlg* editor(int mode = 0)
    {
        dlg_ = std::make_unique<AddNewTodoDlg>(kTeam);
        dlg_->SetMode(mode);
        return dlg_.get();
    }
    // The fields are found by object name, so renaming one in the dialog makes its getter here
    // return null.
    QLineEdit* title() const { return dlg_->findChild<QLineEdit*>("titleLineEdit_"); }
    ContentsEdit* description() const { return dlg_->findChild<ContentsEdit*>("descriptionEdit_"); }
    QSkinComboBox* state() const { return dlg_->findChild<QSkinComboBox*>("statusComboBox_"); }
    QPushButton* button() const { return dlg_->findChild<QPushButton*>("createButton_"); }
    // Goes through the button, so it sends nothing while the button is disabled.
    void save() { QTest::mouseClick(button(), Qt::LeftButton); }

    // Counted since init() made the service, so the sizes are those of the running test or row
    // alone.
    QList<TestRequest> posts() const { return service_->requests("POST", "/v3/todo"); }
    QList<TestRequest> puts() const { return service_->requests("PUT", "/v3/todo/{todo}"); }
    QStringList messages() const
    {
        QStringList texts;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            texts << box.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        // This class is a plain QObject, not a DemoClientTest, so it makes the configuration here
        // and the service in init() itself.
        new AppConfig(this);
        todokit::SetUp(this, &header_, QStringLiteral("todo-editor@zentro.example"), kTeam);
        // Static, so it holds for each dialog made later.
        AddNewTodoDlg::SetNow([] { return kNow; });
    }

    void init()
    {
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        const ServerInfo s { false, service_->hostAndPort() };
        // Repeated for each test, because the new service has its own host and port.
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("bearer", "token", "refresh", 3600);
        // The default is success; a test that needs another reply sets its own route on the same
        // path before saving.
        service_->route("POST", "/v3/todo", TestReply::json(QJsonObject { { "result", 8100 } }));
        service_->route("PUT", "/v3/todo/{todo}", TestReply::json(QJsonObject { { "result", 8100 } }));
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
        // createBodies changes these global limits. Without the reset its last limit would carry
        // over to later tests.
        SetEdgeBaseLimits(edge_base_limits());
    }

    void cleanup()
    {
        // The dialog goes before the service, as a request of its own may still be out.
        dlg_.reset();
        MsgBox::ClearPendingAnswers();
        service_.reset();
    }

    void form()
    {
        AddNewTodoDlg* e = editor();
        QCOMPARE(e->windowTitle(), QStringLiteral("New to-do [Bluefield Ltd]"));
        QCOMPARE(button()->toolTip(), QStringLiteral("Create (Ctrl+S)"));
        QCOMPARE(state()->count(), 4);
        QCOMPARE(state()->itemData(1, Qt::ForegroundRole).value<QColor>(), QColor(5, 183, 108));
        // Due in a week at six in the evening.
        QCOMPARE(e->ChosenDeadline(), QDateTime(kNow.date().addDays(7), QTime(18, 0)));
        QCOMPARE(title()->maxLength(), 50);
        // The same dialog is switched over, so its texts must follow the mode after construction
        // too.
        e->SetMode(1);
        QCOMPARE(button()->text(), AddNewTodoDlg::tr("Modify"));
        QCOMPARE(e->windowTitle(), QStringLiteral("Edit to-do [Bluefield Ltd]"));
        QCOMPARE(button()->toolTip(), QStringLiteral("Save (Ctrl+S)"));
    }

    void createBodies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVector<qint64>>("managers");
        // -1 stands for no limit, as the row with five persons shows; otherwise it is the highest
        // number of assignees still accepted.
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("stateIndex");
        QTest::addColumn<QString>("message"); // empty: sent
        QTest::addColumn<QJsonArray>("users");
        // With nobody chosen, the user becomes the only assignee.
        QTest::newRow("nobody chosen") << "Plan the trip" << "  notes \n" << QVector<qint64>() << -1 << 0 << ""
                                       << ids({ kMe });
        QTest::newRow("no limit, many persons") << "Plan" << "" << QVector<qint64> { 1, 2, 3, 4, 5 } << -1 << 2
                                                << "" << ids({ 1, 2, 3, 4, 5 });
        // Three persons at a limit of 3 pass; the fourth in the next row is one too many.
        QTest::newRow("at the limit") << "Plan" << "" << QVector<qint64> { 1, 2, 3 } << 3 << 3 << ""
                                      << ids({ 1, 2, 3 });
        QTest::newRow("over the limit") << "Plan"
                                        << "" << QVector<qint64> { 1, 2, 3, 4 } << 3 << 0
                                        << "A to-do can have at most 3 assignees." << QJsonArray();
        QTest::newRow("empty title") << "" << "" << QVector<qint64>() << -1 << 0 << "Enter a to-do title."
                                     << QJsonArray();
        // Blanks make no title: it would be stored nameless.
        QTest::newRow("title of blanks")
            << "   "
            << "" << QVector<qint64>() << -1 << 0 << "Enter a to-do title." << QJsonArray();
        // The blanks only matter for whether there is a title at all; the title is sent as typed.
        QTest::newRow("title with blanks around") << "  Plan  "
                                                  << "" << QVector<qint64>() << -1 << 0 << "" << ids({ kMe });
    }

    void createBodies()
    {
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(QVector<qint64>, managers);
        QFETCH(int, limit);
        QFETCH(int, stateIndex);
        QFETCH(QString, message);
        QFETCH(QJsonArray, users);
        edge_base_limits limits;
        // Set before the dialog is made and reset by the next init().
        limits.todo_max_usercount = limit;
        SetEdgeBaseLimits(limits);
        if (!message.isEmpty())
            MsgBox::AnswerNext(QMessageBox::Ok);
        editor();
        title()->setText(typed);
        description()->setPlainText(text);
        state()->setCurrentIndex(stateIndex);
        dlg_->SetManagers(managers);
        save();
        QVERIFY(testkit::settle(*service_));
        // A refusal happens in the dialog: a box comes up and no request leaves.
        if (!message.isEmpty()) {
            QCOMPARE(messages(), QStringList { message });
            QCOMPARE(posts().size(), 0);
            return;
        }
        QCOMPARE(posts().size(), 1);
        const QJsonObject body = posts().first().json();
        QCOMPARE(body.value("title").toString(), typed);
        // Unlike the title, the description is trimmed: "  notes \n" is sent as "notes".
        QCOMPARE(body.value("description").toString(), text.trimmed());
        QCOMPARE(body.value("users").toArray(), users);
        QCOMPARE(body.value("todoType").toString(),
                 QStringList({ "PLAN", "PROGRESS", "DONE", "HOLD" }).at(stateIndex));
        // No deadline was set, so the one the dialog opened with must be sent.
        QCOMPARE(qint64(body.value("deadline").toDouble()),
                 QDateTime(kNow.date().addDays(7), QTime(18, 0)).toSecsSinceEpoch());
        // The event carries 0 as the to-do's id, although the service answered with 8100.
        QCOMPARE(header_.calls, QStringList { QStringLiteral("event 54 %1 0").arg(kTeam) });
        QTRY_VERIFY(!dlg_->isVisible());
    }

    void deadlineRange_data()
    {
        QTest::addColumn<QDateTime>("deadline");
        QTest::addColumn<bool>("sent");
        // Both ends of the range belong to it: kNow itself and 20 Dec 2027, 10:00, are sent, a
        // minute outside either is not.
        QTest::newRow("a year from now") << kNow.addYears(1) << true;
        QTest::newRow("a year and a minute") << kNow.addYears(1).addSecs(60) << false;
        QTest::newRow("a minute ago") << kNow.addSecs(-60) << false;
        QTest::newRow("now") << kNow << true;
    }

    void deadlineRange()
    {
        QFETCH(QDateTime, deadline);
        QFETCH(bool, sent);
        if (!sent)
            MsgBox::AnswerNext(QMessageBox::Ok);
        editor();
        title()->setText(QStringLiteral("Plan"));
        dlg_->SetDeadline(deadline);
        save();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(posts().size(), sent ? 1 : 0);
        if (sent)
            QCOMPARE(qint64(posts().first().json().value("deadline").toDouble()),
                     deadline.toSecsSinceEpoch());
        else
            QCOMPARE(messages(),
                     QStringList { AddNewTodoDlg::tr("The deadline can be set up to one year from now.") });
    }

    void modifyBodies_data()
    {
        QTest::addColumn<qint64>("writer");
        QTest::addColumn<QString>("change");
        // The keys expected in the body, in sorted order. An edit sends only what differs from the
        // to-do given to SetTodo().
        QTest::addColumn<QStringList>("keys");
        // Saving without a change still sends a request, with an empty body.
        QTest::newRow("nothing changed") << kMe << "" << QStringList();
        // Someone who did not write the to-do cannot edit its title or description but can still
        // change its state.
        QTest::newRow("state only") << kColleague << "state" << QStringList { "todoType" };
        QTest::newRow("title") << kMe << "title" << QStringList { "title" };
        QTest::newRow("description") << kMe << "description" << QStringList { "description" };
        // The same persons in another order count as a change.
        QTest::newRow("persons reordered") << kMe << "reorder" << QStringList { "users" };
        QTest::newRow("deadline") << kMe << "deadline" << QStringList { "deadline" };
        // A past deadline stays when it is not touched.
        QTest::newRow("past deadline kept") << kMe << "past" << QStringList { "todoType" };
    }

    void modifyBodies()
    {
        QFETCH(qint64, writer);
        QFETCH(QString, change);
        QFETCH(QStringList, keys);
        todo_info t = stored(writer, { kMe, kColleague });
        // 30 days back is outside the range a new deadline must keep, but only the state is
        // changed later, so it must be neither refused nor sent.
        if (change == QLatin1String("past"))
            t.deadline = kNow.addDays(-30).toSecsSinceEpoch();
        editor();
        // Gives the dialog the stored values against which the later changes are measured.
        dlg_->SetTodo(t);
        dlg_->SetMode(1);
        const bool writerEdits = writer == kMe;
        QCOMPARE(title()->isEnabled(), writerEdits);
        QCOMPARE(description()->isEnabled(), writerEdits);
        if (change == QLatin1String("state") || change == QLatin1String("past"))
            state()->setCurrentIndex(2);
        else if (change == QLatin1String("title"))
            title()->setText(QStringLiteral("Send the invoices today"));
        else if (change == QLatin1String("description"))
            description()->setPlainText(QStringLiteral("  All of them, twice "));
        else if (change == QLatin1String("reorder"))
            dlg_->SetManagers({ kColleague, kMe });
        else if (change == QLatin1String("deadline"))
            dlg_->SetDeadline(kNow.addDays(10));
        save();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(puts().size(), 1);
        const QJsonObject body = puts().first().json();
        QStringList sent = body.keys();
        sent.sort();
        QCOMPARE(sent, keys);
        if (change == QLatin1String("state"))
            QCOMPARE(body.value("todoType").toString(), QStringLiteral("DONE"));
        if (change == QLatin1String("description"))
            QCOMPARE(body.value("description").toString(), QStringLiteral("All of them, twice"));
        // Strings, in the order chosen, where a new to-do sends numbers.
        if (change == QLatin1String("reorder"))
            QCOMPARE(body.value("users").toArray(),
                     (QJsonArray { QString::number(kColleague), QString::number(kMe) }));
        // Two reports in a fixed order: first the changed item for the to-do box, then the event.
        // They come even when nothing was changed.
        QCOMPARE(header_.calls.size(), 2);
        QVERIFY(header_.calls.at(0).startsWith(QStringLiteral("update %1 8100").arg(kTeam)));
        QCOMPARE(header_.calls.at(1), QStringLiteral("event 56 %1 8100").arg(kTeam));
    }

    void selfRemovalAsks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("sent");
        QTest::newRow("no") << int(QMessageBox::No) << 0;
        QTest::newRow("yes") << int(QMessageBox::Yes) << 1;
    }

    void selfRemovalAsks()
    {
        QFETCH(int, answer);
        QFETCH(int, sent);
        editor();
        dlg_->SetTodo(stored(kColleague, { kMe, kColleague }));
        dlg_->SetMode(1);
        // Leaves out the user, who was an assignee in the stored to-do; this is what brings up the
        // question.
        dlg_->SetManagers({ kColleague });
        MsgBox::AnswerNext(answer);
        save();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(messages().size(), 1);
        QCOMPARE(messages().first(),
                 AddNewTodoDlg::tr(
                     "If you exclude yourself from the person in charge,\nyou will not be able to check your "
                     "to-dos.\nDo you want to proceed?"));
        QCOMPARE(puts().size(), sent);
        // Reported as event 55 instead of the 56 of a plain edit, as the to-do is gone for this
        // user.
        if (sent)
            QCOMPARE(header_.calls.last(), QStringLiteral("event 55 %1 8100").arg(kTeam));
    }

    void tooManyPersons_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("1316 without a limit")
            << QByteArray(R"({"errorCode":1316})") << 413 << AddNewTodoDlg::tr("Too many recipients.");
        // The limit comes as a string in "val" and goes into the message; without it the text
        // names no number.
        QTest::newRow("1316 with a limit") << QByteArray(R"({"errorCode":1316,"val":"30"})") << 413
                                           << "A to-do can have at most 30 assignees.";
        QTest::newRow("another failure")
            << QByteArray(R"({"errorCode":9})") << 500 << AddNewTodoDlg::tr("unknown error.");
    }

    void tooManyPersons()
    {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QString, message);
        service_->route("POST", "/v3/todo", TestReply::raw(reply, status));
        MsgBox::AnswerNext(QMessageBox::Ok);
        editor();
        // Shown here because the test later checks that the dialog is still visible.
        dlg_->show();
        title()->setText(QStringLiteral("Plan"));
        save();
        QTRY_COMPARE(messages(), QStringList { message });
        QVERIFY(testkit::settle(*service_));
        // The input stays for another try.
        QVERIFY(dlg_->isVisible());
        QCOMPARE(title()->text(), QStringLiteral("Plan"));
        QVERIFY(button()->isEnabled());
        // A failed save reports nothing to the header.
        QVERIFY(header_.calls.isEmpty());
    }

    void doubleSubmitSentOnce()
    {
        TestReply slow = TestReply::json(QJsonObject { { "result", 8100 } });
        // Keeps the first request out long enough for the further attempts below to run before its
        // reply.
        slow.delayMs = 1500;
        service_->route("POST", "/v3/todo", slow);
        editor();
        dlg_->show();
        title()->setText(QStringLiteral("Plan"));
        save();
        QVERIFY(dlg_->IsRequestPending());
        QVERIFY(!button()->isEnabled());
        // Ctrl+S while the first is out, and the slot itself.
        for (QAction* action : dlg_->actions())
            action->trigger();
        // Calling the slot goes past the disabled button, so the dialog itself must turn down a
        // second save while one is pending.
        dlg_->OnCreateAction();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(header_.calls, QStringList { QStringLiteral("event 54 %1 0").arg(kTeam) });
    }

    void fromAMessage()
    {
        // Mode 2 sends a new to-do like mode 0 but asks afterwards whether to go to the to-do box.
        editor(2);
        todo_info t;
        t.teamSeq = kTeam;
        t.title = QStringLiteral("  call   the\tbank ");
        t.describe = QStringLiteral("Source: [Conversation] Mina Park_Sales");
        dlg_->SetTodo(t);
        dlg_->show();
        // Outer blanks go, and runs of blanks and tabs become one blank; the description below
        // stays as given.
        QCOMPARE(title()->text(), QStringLiteral("call the bank"));
        QCOMPARE(description()->toPlainText(), t.describe);
        QVERIFY(title()->isEnabled());
        // Yes opens the to-do box, which gives the "box" call checked at the end; it comes before
        // the event.
        MsgBox::AnswerNext(QMessageBox::Yes);
        save();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(posts().size(), 1);
        QCOMPARE(messages().size(), 1);
        // Only the start and the end are compared, so what stands between them is left open.
        QVERIFY(messages().first().startsWith(AddNewTodoDlg::tr("To-do registration is complete.")));
        QVERIFY(
            messages().first().endsWith("\n" + AddNewTodoDlg::tr("Do you want to go to your to-do box?")));
        QCOMPARE(header_.calls, (QStringList { QStringLiteral("box %1").arg(kTeam),
                                               QStringLiteral("event 54 %1 0").arg(kTeam) }));
    }

    // Under the English catalogue, as users run: the deadline shown is the
    // one sent, however the catalogue words its label, whether kept from
    // the start, picked in the calendar or left alone while the state changes.
    void deadlineUnderTheEnglishCatalogue_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QDate>("day");
        QTest::newRow("created as it opens") << "" << kNow.date().addDays(7);
        QTest::newRow("created on a picked day") << "pick" << QDate(2027, 1, 5);
        // The invalid date means that no day is expected from the row; the stored deadline gives
        // it instead.
        QTest::newRow("state changed") << "state" << QDate();
    }

    void deadlineUnderTheEnglishCatalogue()
    {
        QFETCH(QString, change);
        QFETCH(QDate, day);
        // Registers the resources explicitly, which Qt needs when they are linked in from a static
        // library.
        Q_INIT_RESOURCE(zentro);
        // Stands before the dialog is made, so that the dialog's texts are built under the
        // catalogue.
        const EnglishAtScale english(100);
        QVERIFY(english.Loaded());
        editor(change == QLatin1String("state") ? 1 : 0);
        if (change == QLatin1String("state")) {
            dlg_->SetTodo(stored(kMe, { kMe }));
            dlg_->SetMode(1);
            state()->setCurrentIndex(2);
        } else {
            title()->setText(QStringLiteral("Plan"));
        }
        // Guarded: kept across turns of the event loop.
        QPointer<QLabel> label = dlg_->findChild<QLabel*>("dateLabel_");
        QVERIFY(label);
        if (change == QLatin1String("pick")) {
            dlg_->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg_.get()));
            auto* field = dlg_->findChild<QWidget*>("deadlineDateWidget_");
            QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
            DatePickWidget* picker = nullptr;
            // The calendar is a top-level window of its own, so it is looked for among those, and
            // hidden ones are passed over.
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* p = qobject_cast<DatePickWidget*>(w); p && p->isVisible())
                    picker = p;
            }
            QVERIFY(picker);
            // Emits the picker's signal directly, so the test does not depend on where a day lies
            // in the calendar.
            emit picker->sig_singleSelected(day);
        }
        QVERIFY(label);
        // For the state row this is 20 Dec 2026 plus three days, shown as "23 Dec 2026".
        const QDate shown
            = day.isValid() ? day : QDateTime::fromSecsSinceEpoch(stored(kMe, {}).deadline).date();
        // The catalogue's date: day, short month, year.
        QCOMPARE(label->text(), QLocale(QLocale::English).toString(shown, QStringLiteral("d MMM yyyy")));
        save();
        QVERIFY(testkit::settle(*service_));
        // No box at all: a deadline misread from the label could have brought up the range
        // message.
        QCOMPARE(messages(), QStringList());
        if (change == QLatin1String("state")) {
            QCOMPARE(puts().size(), 1);
            // The untouched deadline must not appear as a change, whatever the label says.
            QCOMPARE(puts().first().json().keys(), QStringList { "todoType" });
            return;
        }
        QCOMPARE(posts().size(), 1);
        // Picking a day replaces only the date; the time stays at 18:00.
        QCOMPARE(qint64(posts().first().json().value("deadline").toDouble()),
                 QDateTime(day, QTime(18, 0)).toSecsSinceEpoch());
    }
};

ZENTRO_TEST_MAIN(TestTodoEditor)
#include "tst_todoeditor.moc"
