// The group-feed members dialog: the members' order and badges, the local
// search, and the invitation with its limits and refusals.

#include "../main/HeaderTestKit.h"
#include "ModalAnswer.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/EdgeBaseLimits.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "org/TeamPool.h"
#include "pickers/FeedGroupUserDlg.h"
#include "pickers/FeedGroupUserList.h"
#include "pickers/FeedGroupUserListItem.h"
#include "pickers/JoinOtherDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/SearchEdit.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QtTest>

#include <memory>

using testkit::answerModal;

namespace {

constexpr qint64 kTeam = 7;
// Appears in the request paths, as in /v3/feedgroup/users/40/0, and in the recorded header call
// "new 40 3".
constexpr qint64 kGroup = 40;
constexpr qint64 kMe = 1;

// Stands in for the header and writes down what the dialog asks of it as plain strings, so a test
// can look for "refresh" or "new 40 3".
class MembersHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return kMe; }
    void RefreshGroupFeedWidget() override { calls << QStringLiteral("refresh"); }
    void SetFeedGroupNewCount(qint64 group, int count) override
    {
        calls << QStringLiteral("new %1 %2").arg(group).arg(count);
    }
    QStringList calls;
};

// Type 2 is an administrator and 1 an ordinary member. In the list they become roles 2 and 3, and
// the signed-in administrator becomes role 4.
QJsonObject member(qint64 user, int type)
{
    return { { "user", user }, { "membertype", type }, { "autojoin", 0 } };
}

// The caller picks the two values that decide the right to invite. The fixed newfeed of 3 is what
// the header must later receive as the new count.
QJsonObject groupReply(int membertype, int invite)
{
    return { { "team", kTeam }, { "feedgroup", kGroup },      { "groupname", "Design" },
             { "newfeed", 3 },  { "membertype", membertype }, { "invite", invite },
             { "usercount", 5 } };
}

// Each row as "user:role".
QStringList rows(const FeedGroupUserList* list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        const FeedGroupUserListItem* row = list->Row(i);
        // A row hidden by the search gets a trailing minus, as in "3:3-". Hidden rows stay in the
        // result, so one comparison checks both order and visibility.
        out << QStringLiteral("%1:%2").arg(row->userId).arg(row->role) + (row->isHidden() ? "-" : "");
    }
    return out;
}

// Keeps the order of the sent ids, so comparing with the chosen ids checks order as well. A body
// without "users" gives an empty vector.
QVector<qint64> bodyUsers(const TestRequest& request)
{
    QVector<qint64> out;
    for (const QJsonValue& v : request.json().value("users").toArray())
        out << v.toVariant().toLongLong();
    return out;
}

} // namespace

// The service, the header and the team data live through the whole run, and init() resets what a
// test may have left behind. Within a test, routes and message box answers have to be in place
// before the action that needs them, because the dialog sends requests and opens modal boxes on
// its own.
class TestGroupMembersDlg : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    MembersHeader header_;

    // The dialog is returned unshown, and showing it is what starts the member request. Tests of
    // the invitation alone rely on this to keep the request log free of a load.
    std::unique_ptr<FeedGroupUserDlg> groupDialog()
    {
        auto dlg = std::make_unique<FeedGroupUserDlg>();
        dlg->group.team = kTeam;
        dlg->group.feedgroup = kGroup;
        dlg->group.groupname = "Design";
        return dlg;
    }

    // A shown dialog whose members arrived.
    std::unique_ptr<FeedGroupUserDlg> loadedDialog()
    {
        // The reply's order 5, 4, 1, 3, 2 differs from the expected one, so the order in the list
        // is the dialog's own work.
        service_.route(
            "GET", "/v3/feedgroup/users/{id}/{kind}",
            TestReply::json(QJsonObject {
                { "users",
                  QJsonArray { member(5, 1), member(4, 2), member(kMe, 2), member(3, 1), member(2, 1) } } }));
        auto dlg = groupDialog();
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        // Exposure of the window does not mean that the reply is in, so the rows are awaited too.
        // A timeout gives null, which callers verify.
        if (!QTest::qWaitFor([&] { return dlg->List()->count() == 5; }, 10000))
            return nullptr;
        return dlg;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        // The lookup gives the same recording header for whichever widget asks.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        TeamPool::instance()->ClearAll();
        team_info team;
        team.index = kTeam;
        team.name = "Bluefield";
        TeamPool::instance()->AddTeam(team);
        department_info design;
        // Dana below refers to this department by its number 90; the others have 0 and so no
        // department.
        design.index = 90;
        design.teamIndex = kTeam;
        design.name = "Kimball Lab";
        TeamPool::instance()->AddDepartment(design);
        // Names out of id order; Dana's department, Bo's job and Cy's position hold "kim".
        const struct
        {
            qint64 id;
            const char* name;
            const char* job;
            const char* position;
            qint64 department;
        } people[] = { { kMe, "Me", "", "", 0 },
                       { 2, "Dana", "", "", 90 },
                       { 3, "Bo", "Kimchi chef", "", 0 },
                       { 4, "Zed", "", "", 0 },
                       { 5, "Cy", "", "SKIM reader", 0 } };
        for (const auto& p : people) {
            user_info user;
            user.index = p.id;
            user.teamIndex = kTeam;
            user.organization_index = p.department;
            user.name = p.name;
            user.job_title = p.job;
            user.position = p.position;
            TeamPool::instance()->AddUser(user);
        }
    }

    // The link holds a plain pointer to header_, a member of this object, so it is removed before
    // the object goes away.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Settling comes first, so that traffic left from the previous test does not land in the
        // logs cleared below.
        QVERIFY(testkit::settle(service_));
        MsgBox::ClearShownBoxes();
        // An answer queued but not used would otherwise reply to the next test's box.
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.calls.clear();
        // Default limits undo whatever inviteLimit() has set.
        edge_base_limits limits;
        SetEdgeBaseLimits(limits);
    }

    // The signed-in user first with both badges, administrators next, then by name.
    void membersInOrder()
    {
        auto dlg = loadedDialog();
        QVERIFY(dlg);
        // Zed (4) precedes the others as an administrator despite the last name. Bo, Cy and Dana
        // follow as 3, 5, 2, where sorting by id would give 2, 3, 5.
        QCOMPARE(rows(dlg->List()), (QStringList { "1:4", "4:2", "3:3", "5:3", "2:3" }));
        QCOMPARE(dlg->windowTitle(), QString("Members (5)"));
        // groupDialog() leaves the count unset, so the 5 here comes from loading the members.
        QCOMPARE(dlg->group.usercount, 5);
        const auto sent = service_.requests("GET", "/v3/feedgroup/users/{id}/{kind}");
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QString("/v3/feedgroup/users/40/0"));
        QVERIFY(!dlg->IsLoading());
    }

    void failedRequestShowsNothing()
    {
        service_.route("GET", "/v3/feedgroup/users/{id}/{kind}", TestReply::empty(500));
        auto dlg = groupDialog();
        dlg->show();
        // A failed load must also end the loading state. The list stays empty, the title gets no
        // number and the user sees no message.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->IsLoading(), 10000);
        QCOMPARE(dlg->List()->count(), 0);
        QCOMPARE(dlg->windowTitle(), QString("Members"));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void search_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("matched");
        // The blanks around the text are ignored and so is its case: "kim" is found in Kimball
        // Lab, Kimchi chef and SKIM reader. The rows keep their places while hidden.
        QTest::newRow("name, department, job, position, any case")
            << "  kIM " << QStringList { "1:4-", "4:2-", "3:3", "5:3", "2:3" } << true;
        QTest::newRow("nothing") << "nobody" << QStringList { "1:4-", "4:2-", "3:3-", "5:3-", "2:3-" }
                                 << false;
        // An empty search counts as matched, so the dialog does not report "no results" for it.
        QTest::newRow("empty shows all") << "" << QStringList { "1:4", "4:2", "3:3", "5:3", "2:3" } << true;
    }

    void search()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shown);
        QFETCH(bool, matched);
        auto dlg = loadedDialog();
        QVERIFY(dlg);
        dlg->SearchField()->setText(text);
        // Return starts the filtering; the text by itself does not.
        QTest::keyClick(dlg->SearchField(), Qt::Key_Return);
        QCOMPARE(rows(dlg->List()), shown);
        QCOMPARE(dlg->AnyRowMatched(), matched);
        // The one request is the load from loadedDialog(), which shows that the search works on
        // the rows already there.
        QVERIFY(service_.requests("GET", "/v3/feedgroup/users/{id}/{kind}").size() == 1);
    }

    // A reload after a search that matched nothing keeps filtering by the
    // field's text rather than painting "no results" over a full list.
    void reloadKeepsTheSearch()
    {
        auto dlg = loadedDialog();
        QVERIFY(dlg);
        dlg->SearchField()->setText("nobody");
        QTest::keyClick(dlg->SearchField(), Qt::Key_Return);
        QVERIFY(!dlg->AnyRowMatched());
        // The text changes without Return, so the filter for "nobody" is still in force when the
        // reload begins. Only Zed may be visible afterwards.
        dlg->SearchField()->setText("zed");
        dlg->Refresh();
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", "/v3/feedgroup/users/{id}/{kind}").size(), 2,
                                  10000);
        // The second request reaching the service does not mean its reply has been handled, so the
        // match is awaited separately.
        QTRY_VERIFY_WITH_TIMEOUT(dlg->AnyRowMatched(), 10000);
        QCOMPARE(rows(dlg->List()), (QStringList { "1:4-", "4:2", "3:3-", "5:3-", "2:3-" }));
    }

    void idListModeSendsNothing()
    {
        FeedGroupUserDlg dlg;
        // A bare id list says nothing about administrators: the signed-in user gets role 1 instead
        // of 4, and Zed gets 3 instead of 2. The order is still own row first, then by name.
        dlg.SetUserIds(kTeam, { 4, 2, kMe });
        dlg.SetInviteBarVisible(false);
        dlg.setWindowTitle("Voters");
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // Gives a stray request time to arrive; without it the empty log would prove little.
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests().isEmpty());
        QCOMPARE(rows(dlg.List()), (QStringList { "1:1", "2:3", "4:3" }));
        QCOMPARE(dlg.windowTitle(), QString("Voters"));
    }

    // An invite value of 2 limits inviting to membertype 2, while 1 opens it to ordinary members.
    void inviteRights_data()
    {
        QTest::addColumn<int>("membertype");
        QTest::addColumn<int>("invite");
        QTest::addColumn<bool>("picker");
        QTest::newRow("member, managers only") << 1 << 2 << false;
        QTest::newRow("manager, managers only") << 2 << 2 << true;
        QTest::newRow("member, all members") << 1 << 1 << true;
    }

    void inviteRights()
    {
        QFETCH(int, membertype);
        QFETCH(int, invite);
        QFETCH(bool, picker);
        // The click on the invite button asks for the group anew, and this reply decides between
        // the picker and the refusal.
        service_.route("GET", "/v3/feedgroup/{id}", TestReply::json(groupReply(membertype, invite)));
        auto dlg = loadedDialog();
        QVERIFY(dlg);
        bool pickerShown = false;
        if (picker) {
            // Queued before the click, since a modal picker would otherwise wait for a user.
            // done(0) closes it without choosing anyone.
            answerModal<JoinOtherDlg>([&](JoinOtherDlg* d) {
                pickerShown = d->windowTitle() == FeedGroupUserDlg::tr("Group Member Invite");
                d->done(0);
            });
        } else {
            MsgBox::AnswerNext(QMessageBox::Ok);
        }
        QTest::mouseClick(dlg->InviteButton(), Qt::LeftButton);
        // Waits for either outcome, so a wrong one fails at the comparison below instead of
        // running into the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(pickerShown || !MsgBox::ShownBoxes().isEmpty(), 10000);
        QCOMPARE(pickerShown, picker);
        if (!picker)
            QCOMPARE(MsgBox::ShownBoxes().first().text,
                     FeedGroupUserDlg::tr("You do not have permission to invite members."));
        // The count from the reply reaches the header whether or not inviting is allowed.
        QVERIFY(header_.calls.contains("new 40 3"));
    }

    void inviteLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("sent");
        // The limit is inclusive: 5 of 5 are sent and 6 are refused. A limit of -1 switches the
        // check off, so 40 pass.
        QTest::newRow("at the limit") << 5 << 5 << true;
        QTest::newRow("over the limit") << 5 << 6 << false;
        QTest::newRow("no limit") << -1 << 40 << true;
    }

    void inviteLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, chosen);
        QFETCH(bool, sent);
        edge_base_limits limits;
        limits.feed_group_max_usercount = limit;
        SetEdgeBaseLimits(limits);
        service_.route("POST", "/v3/feedgroup/join/{id}", TestReply::json(QJsonObject(), 201));
        // The dialog is not shown and sends no member request, so the log can be expected to be
        // empty in the refused case.
        auto dlg = groupDialog();
        QVector<qint64> ids;
        for (int i = 0; i < chosen; ++i)
            ids << 100 + i;
        if (!sent)
            MsgBox::AnswerNext(QMessageBox::Ok);
        // The second argument is the picker; null means there is none to disable or close.
        dlg->OnJoinUsers(ids, nullptr);
        if (sent) {
            QTRY_COMPARE_WITH_TIMEOUT(service_.requests("POST", "/v3/feedgroup/join/{id}").size(), 1, 10000);
            QCOMPARE(bodyUsers(service_.requests("POST", "/v3/feedgroup/join/{id}").first()), ids);
            QTRY_VERIFY_WITH_TIMEOUT(header_.calls.contains("refresh"), 10000);
        } else {
            // No waiting here: the check against the limit runs inside OnJoinUsers(), before
            // anything is sent, and the box has been answered when the call returns.
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text, QString("You cannot invite more than 5 people."));
            QVERIFY(testkit::settle(service_));
            QVERIFY(service_.requests().isEmpty());
        }
    }

    // The test invites users 2 and 3. The message follows from the status and the body together: a
    // 413 that carries a number names it, and a 403 that rejects both users leaves nobody to
    // proceed with, so no question is asked.
    void joinRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("message");
        QTest::newRow("413 with limit")
            << 413 << QJsonObject { { "error", "max_usercount" }, { "max_usercount", 30 } }
            << "You cannot invite more than 30 people.";
        QTest::newRow("413 without") << 413 << QJsonObject { { "error", "too_many" } }
                                     << FeedGroupUserDlg::tr("Too many users in group.");
        QTest::newRow("403 every user")
            << 403 << QJsonObject { { "error", "invalid_users" }, { "invalid_users", QJsonArray { 2, 3 } } }
            << FeedGroupUserDlg::tr("This user can not be invited.");
        QTest::newRow("403 without users") << 403 << QJsonObject { { "error", "forbidden" } }
                                           << FeedGroupUserDlg::tr("You do not have permission.");
        QTest::newRow("500") << 500 << QJsonObject() << FeedGroupUserDlg::tr("Unknown error has occurred.");
    }

    void joinRefusals()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, body);
        QFETCH(QString, message);
        service_.route("POST", "/v3/feedgroup/join/{id}", TestReply::json(body, status));
        auto dlg = groupDialog();
        // The box opens when the reply arrives, and the queued answer closes it.
        MsgBox::AnswerNext(QMessageBox::Ok);
        dlg->OnJoinUsers({ 2, 3 }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        // A refused invitation must not make the header reload its feed.
        QVERIFY(!header_.calls.contains("refresh"));
    }

    // Two of three rejected: yes sends the third alone, no sends nothing more.
    void partialRefusal_data()
    {
        QTest::addColumn<bool>("proceed");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }

    void partialRefusal()
    {
        QFETCH(bool, proceed);
        // The first attempt is refused for 2 and 4, and the second is accepted. Out of 2, 3, 4
        // that leaves 3 for the repeated request.
        service_.routeSequence("POST", "/v3/feedgroup/join/{id}",
                               { TestReply::json(QJsonObject { { "error", "invalid_users" },
                                                               { "invalid_users", QJsonArray { 2, 4 } } },
                                                 403),
                                 TestReply::json(QJsonObject(), 201) });
        auto dlg = groupDialog();
        MsgBox::AnswerNext(proceed ? QMessageBox::Yes : QMessageBox::No);
        dlg->OnJoinUsers({ 2, 3, 4 }, nullptr);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 FeedGroupUserDlg::tr(
                     "Someone can not be invited. Are you sure you want to proceed except this user?"));
        if (proceed) {
            QTRY_COMPARE_WITH_TIMEOUT(service_.requests("POST", "/v3/feedgroup/join/{id}").size(), 2, 10000);
            QCOMPARE(bodyUsers(service_.requests("POST", "/v3/feedgroup/join/{id}").last()),
                     QVector<qint64> { 3 });
            QTRY_VERIFY_WITH_TIMEOUT(header_.calls.contains("refresh"), 10000);
        } else {
            // Waits for a possible second request before counting, as a repeat after "no" would
            // arrive late.
            QVERIFY(testkit::settle(service_));
            QCOMPARE(service_.requests("POST", "/v3/feedgroup/join/{id}").size(), 1);
        }
    }

    // The picker closes while its invitation is on the way: the reply finds
    // no picker to enable or close, and the list still reloads.
    void pickerClosedBeforeTheReply()
    {
        // Membertype 2 has the right to invite under invite 2, so the click opens the picker.
        service_.route("GET", "/v3/feedgroup/{id}", TestReply::json(groupReply(2, 2)));
        // The reply is held under the name "join" until wake("join") below, which leaves time to
        // close the picker in between.
        service_.route("POST", "/v3/feedgroup/join/{id}", [](const TestRequest&) {
            return TestReply::held(
                "join", 10000, TestReply::empty(504), [] { return TestReply::json(QJsonObject(), 201); },
                [] { return false; });
        });
        auto dlg = loadedDialog();
        QVERIFY(dlg);
        // QPointer turns null when the picker is destroyed, so the test can wait for that without
        // touching a deleted object.
        QPointer<JoinOtherDlg> picker;
        answerModal<JoinOtherDlg>([&](JoinOtherDlg* d) {
            picker = d;
            QVector<quint64> ids { 9 };
            // Passes the picker along with the ids. The dialog handles the signal directly and
            // disables the picker before emit returns, which the next check depends on.
            emit d->sig_JoinUsers(ids, d);
            QVERIFY(!d->isEnabled());
            d->done(0);
        });
        QTest::mouseClick(dlg->InviteButton(), Qt::LeftButton);
        // The invitation has reached the service and is unanswered. Together with the next wait
        // this fixes the order: request sent, picker gone, then the reply.
        QTRY_COMPARE_WITH_TIMEOUT(service_.heldCount("join"), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(picker.isNull(), 10000);
        QVERIFY(service_.wake("join"));
        QTRY_VERIFY_WITH_TIMEOUT(header_.calls.contains("refresh"), 10000);
        // Two member requests: the load from loadedDialog() and the reload after the accepted
        // invitation.
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", "/v3/feedgroup/users/{id}/{kind}").size(), 2,
                                  10000);
    }

    // The header keeps one members dialog: a second group's closes the first.
    void headerKeepsOneDialog()
    {
        service_.route("GET", "/v3/feedgroup/users/{id}/{kind}",
                       TestReply::json(QJsonObject { { "users", QJsonArray { member(kMe, 1) } } }));
        auto head = shownHeader();
        QVERIFY(head);
        feedgroup_info record;
        record.team = kTeam;
        record.feedgroup = kGroup;
        head->ShowFeedGroupUserDlg(record);
        // Watches the first dialog without owning it; the header may delete it at a later turn of
        // the event loop, hence the wait for null below.
        QPointer<FeedGroupUserDlg> first = head->GetFeedGroupUserDlg();
        QVERIFY(first);
        QVERIFY(first->isVisible());
        record.feedgroup = kGroup + 1;
        head->ShowFeedGroupUserDlg(record);
        QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), 10000);
        // The dialog now belongs to group 41, and the title "Members (1)" shows that its own load
        // has finished.
        QCOMPARE(head->GetFeedGroupUserDlg()->group.feedgroup, kGroup + 1);
        QTRY_COMPARE_WITH_TIMEOUT(head->GetFeedGroupUserDlg()->windowTitle(), QString("Members (1)"), 10000);
    }

    // Closing while the members are on the way drops the reply and the wait cursor.
    void closedWhileLoading()
    {
        // Holding the reply keeps the dialog in its loading state for as long as the test needs.
        service_.route("GET", "/v3/feedgroup/users/{id}/{kind}", [](const TestRequest&) {
            return TestReply::held(
                "users", 10000, TestReply::empty(504),
                [] {
                    return TestReply::json(QJsonObject { { "users", QJsonArray() } });
                },
                [] { return false; });
        });
        auto dlg = groupDialog();
        dlg->show();
        QTRY_COMPARE_WITH_TIMEOUT(service_.heldCount("users"), 1, 10000);
        QVERIFY(dlg->IsLoading());
        QVERIFY(QApplication::overrideCursor());
        // The destructor has to take back the wait cursor itself. No events run before the next
        // check, and a cursor left on the application's stack would outlast the dialog.
        dlg.reset();
        QVERIFY(!QApplication::overrideCursor());
        // Now the late reply comes. Settling lets its handling run, which must not reach into the
        // destroyed dialog.
        QVERIFY(service_.wake("users"));
        QVERIFY(testkit::settle(service_));
    }
};

// The moc output is included after the class because Q_OBJECT is used in a .cpp.
ZENTRO_TEST_MAIN(TestGroupMembersDlg)
#include "tst_groupmembersdlg.moc"
