/*
 * Runs SyncTask against a local service and checks that each call blocks until its reply has been
 * read, the call is refused, or the wait is ended from outside. A task's success flag reports the
 * latest call, while its per-call records, such as getSearch, keep the last successful reply
 * together with the argument that produced it. Every test starts with a fresh service and tokens
 * from init. Timers that fire while a call is waiting drive the nested, logout and dialog cases,
 * so these tests depend on the wait running an event loop.
 */
#include "CallTestKit.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/SyncTask.h"
#include "app/AppConfig.h"
#include "main/MainWindow.h"

#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

const QByteArray kSearchHit = R"({"index":3,"name":"Team three","users":[{"index":11,"name":"Han"}]})";

// Leaves offset unset, so the request matches the route with two parameters, team and limit. A
// test that sets offset is answered by the longer route instead.
get_search_Arg search(const QString& text)
{
    get_search_Arg arg;
    arg.teamIndex = 3;
    arg.limit = 1;
    arg.query = text;
    arg.type = "exact";
    return arg;
}

} // namespace

class TestSyncTask : public QObject
{
    Q_OBJECT
private:
    // Replaced by init and destroyed by cleanup, so request counts and routes do not carry over
    // from one test to the next.
    std::unique_ptr<TestService> service_;

private slots:
    void initTestCase()
    {
        new AppConfig(this);
        MainWindow::instance();
    }

    void init()
    {
        QVERIFY(StartLocalService(service_));
        Zentroapi::SetTokens("Bearer", "tok-sync", "ref", 3600);
    }

    void cleanup() { service_.reset(); }

    void searchWaitsAndKeepsTheRecord()
    {
        service_->route("GET", "/v3/search/{team}/{limit}", TestReply::raw(kSearchHit).withDelay(100));
        QWidget owner;
        SyncTask task(&owner);
        get_search_Arg arg = search("han");
        QElapsedTimer t;
        t.start();
        task.get_search(arg);
        // The reply is held for 100 ms. The bound of 90 leaves some room for timer rounding, while
        // a call that did not wait would come in far below it.
        QVERIFY(t.elapsed() >= 90);
        QVERIFY(task.success);
        QVERIFY(!task.busy);
        QCOMPARE(task.getSearch.index, qint64(3));
        QCOMPARE(task.getSearch.users.size(), 1);
        QCOMPARE(task.getSearch.arg.query, QString("han"));
    }

    void failedReplyKeepsThePreviousRecord()
    {
        service_->routeSequence("GET", "/v3/search/{team}/{limit}",
                                { TestReply::raw(kSearchHit), TestReply::raw("{}", 500) });
        QWidget owner;
        SyncTask task(&owner);
        get_search_Arg arg = search("han");
        task.get_search(arg);
        QVERIFY(task.success);
        arg = search("kim");
        task.get_search(arg);
        QVERIFY(!task.success);
        // The 500 cleared success but left the record of the first call in place. Callers must
        // therefore test success before they trust the record.
        QCOMPARE(task.getSearch.arg.query, QString("han"));
    }

    void treeLevelsKeepTheirRecords()
    {
        // The department tree reads a level through the task after the reply is gone.
        service_->route("GET", "/v3/team/child/{team}/{department}",
                        TestReply::raw(R"({"index":3,"name":"T","users":[{"id":11,"nm":"Han","did":12}],)"
                                       R"("department":[{"index":13,"parent":12,"name":"Sub"}]})")
                            .withDelay(50));
        service_->route("POST", "/v3/team/child/{team}/department",
                        TestReply::raw(R"({"index":3,"department":[{"index":21,"parent":12},{"index":22}]})"));
        QWidget owner;
        SyncTask task(&owner);
        get_team_child_Arg level;
        level.teamIndex = 3;
        level.departmentIndex = 12;
        level.user = 1;
        task.get_team_child(level);
        QVERIFY(task.success);
        QCOMPARE(task.getTeamChild.users.size(), 1);
        // The reply's short key "did" with 12 ends up as department_index.
        QCOMPARE(task.getTeamChild.users.first().department_index, qint64(12));
        QCOMPARE(task.getTeamChild.department.first().name, QString("Sub"));
        QCOMPARE(task.getTeamChild.arg.departmentIndex, qint64(12));
        post_team_child_department_Arg several;
        several.teamIndex = 3;
        several.departments = { 12, 0 };
        task.post_team_child_department(several);
        QVERIFY(task.success);
        QCOMPARE(task.postTeamChildDepartment.department.size(), 2);
        // The record keeps the list as it was given, {12, 0}, while the body sent holds only 12:
        // zero is dropped from the request, not from the argument.
        QCOMPARE(task.postTeamChildDepartment.arg.departments, QVector<qint64>({ 12, 0 }));
        QCOMPARE(service_->lastRequest().body, QByteArray(R"({"departments":[12]})"));
        // A refused call does not go out and does not succeed.
        several.departments.clear();
        task.post_team_child_department(several);
        QVERIFY(!task.success);
        // The GET and the first POST make two. A third would mean that the empty department list
        // was sent.
        QCOMPARE(service_->requestCount(), 2);
    }

    void notSentReturnsAtOnce()
    {
        QWidget owner;
        SyncTask task(&owner);
        // Drops the tokens that init had set, so the call below is refused before anything is
        // sent.
        Zentroapi::ClearSession();
        get_search_Arg arg = search("han");
        task.get_search(arg);
        QVERIFY(!task.success);
        QCOMPARE(service_->requestCount(), 0);
    }

    void sameKindRefusedAsBusyOtherKindNests()
    {
        service_->route("GET", "/v3/search/{team}/{limit}", TestReply::raw(kSearchHit).withDelay(300));
        service_->route("GET", "/v3/team/child/{team}", TestReply::raw(R"({"index":3})").withDelay(50));
        QWidget owner;
        SyncTask first(&owner);
        SyncTask second(&owner);
        // The second task once succeeded: a refusal must not look like that success again.
        service_->route("GET", "/v3/search/{team}/{limit}/{offset}", TestReply::raw(kSearchHit));
        get_search_Arg earlier = search("old");
        // With an offset the search takes the route that answers at once, and it stays out of the
        // count checked at the end for the route without one.
        earlier.offset = 5;
        second.get_search(earlier);
        QVERIFY(second.success);

        // Each flag starts as the opposite of what is expected, so the test fails if the timer
        // never runs.
        bool nestedSearchSuccess = true, nestedBusy = false, childSuccess = false;
        // Runs inside the wait of first.get_search: it fires at 50 ms and the child call needs
        // about 50 ms more, while the outer reply comes only after 300 ms. The outer search is
        // thus still open for both nested calls.
        QTimer::singleShot(50, &owner, [&] {
            get_search_Arg again = search("again");
            second.get_search(again);
            // Copied now, because get_team_child below sets success again on the same task.
            nestedSearchSuccess = second.success;
            nestedBusy = second.busy;
            get_team_child_Arg child;
            child.teamIndex = 3;
            second.get_team_child(child);
            childSuccess = second.success;
        });
        get_search_Arg arg = search("han");
        first.get_search(arg);
        QVERIFY(first.success);
        QVERIFY(!nestedSearchSuccess);
        QVERIFY(nestedBusy);
        QCOMPARE(second.getSearch.arg.query, QString("old"));
        QVERIFY(childSuccess);
        QCOMPARE(service_->requests("GET", "/v3/search/{team}/{limit}").size(), 1);
    }

    void logoutEndsTheWaitAndLoginReopens()
    {
        service_->route("GET", "/v3/search/{team}/{limit}", TestReply::never());
        QWidget owner;
        SyncTask task(&owner);
        // Initialize is called only in the two tests that end a wait from outside. The others
        // never need it.
        task.Initialize(&owner);
        QTimer::singleShot(100, MainWindow::instance(), [] { emit MainWindow::instance()->sig_Logout(); });
        get_search_Arg arg = search("han");
        QElapsedTimer t;
        t.start();
        task.get_search(arg);
        QVERIFY(t.elapsed() < 3000);
        QVERIFY(!task.success);
        QVERIFY(task.cancelled);
        // Cancelled: nothing more is sent until the next sign-in.
        task.get_search(arg);
        QCOMPARE(service_->requestCount(), 1);
        emit MainWindow::instance()->sig_Login();
        QVERIFY(!task.cancelled);
        service_->route("GET", "/v3/search/{team}/{limit}", TestReply::raw(kSearchHit));
        task.get_search(arg);
        QVERIFY(task.success);
    }

    void closingTheOwnerDialogEndsTheWait()
    {
        service_->route("GET", "/v3/search/{team}/{limit}", TestReply::never());
        QDialog dialog;
        // The task is given a widget inside the dialog, not the dialog itself, so the wait has to
        // end through the enclosing window. The dialog deletes this child, and the task, declared
        // later, is destroyed before both.
        QWidget* inside = new QWidget(&dialog);
        SyncTask task(inside);
        task.Initialize(inside);
        dialog.show();
        QTimer::singleShot(100, &dialog, &QDialog::reject);
        get_search_Arg arg = search("han");
        QElapsedTimer t;
        t.start();
        task.get_search(arg);
        QVERIFY(t.elapsed() < 3000);
        QVERIFY(!task.success);
    }

    void remindAndAlert()
    {
        service_->route("POST", "/{*any}", TestReply::raw("{}"));
        service_->route("PUT", "/{*any}", TestReply::empty(204));
        QWidget owner;
        SyncTask task(&owner);
        post_user_remind_Arg remind;
        task.post_user_remind(remind);
        QVERIFY(!task.success); // nothing to send
        remind_info entry;
        entry.remindType = "todo";
        remind.remindInfoList.append(entry);
        task.post_user_remind(remind);
        QVERIFY(task.success);
        put_user_alert_Arg alert;
        alert.note = true;
        task.put_user_alert(alert);
        QCOMPARE(task.success, true);
        QCOMPARE(task.putUserAlert.arg.note, true);
    }
};

ZENTRO_TEST_MAIN(TestSyncTask)
#include "tst_synctask.moc"
