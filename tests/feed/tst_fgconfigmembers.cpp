// The removal and manager pages of a group's settings: which members they
// list, search and filter, the 1000-member limit, the self-release question
// and every answer to their saves.

#include "../main/HeaderTestKit.h"
#include "FGConfigTestKit.h"
#include "ModalAnswer.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "feed/FGConfigBanishPage.h"
#include "feed/FGConfigDlg.h"
#include "feed/FGConfigSelectManagerPage.h"
#include "org/TeamPool.h"
#include "pickers/JoinList.h"
#include "pickers/JoinListItem.h"
#include "pickers/UserSelectList.h"
#include "pickers/UserSelectListItem.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinCheckButton.h"
#include "widgets/SearchEdit.h"

#include <QJsonArray>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace fgconfig;

namespace {

// These patterns serve twice: to register a reply and to look up the requests it answered. {list}
// is 1 when the removal page asks and 0 when the manager page does.
const char* const kUsersPath = "/v3/feedgroup/users/{id}/{list}";
const char* const kAutoJoinPath = "/v3/feedgroup/autojoin/{id}";
// {*users} takes the rest of the path, slashes included, because one request names many users:
// /v3/feedgroup/user/40/10000/10001 removes two.
const char* const kRemovePath = "/v3/feedgroup/user/{id}/{*users}";
const char* const kAdminsPath = "/v3/feedgroup/admins/{id}";

// One member as the service reports it. Type 1 is a plain member and 2 a manager; autojoin is 1
// for someone covered by the group's invitation rule and 0 for someone it leaves out.
struct Member
{
    qint64 user;
    int membertype;
    int autojoin;
};

// Builds the body of a member list reply. User ids go as strings, as they do in the manager save,
// while the two flags go as numbers.
QJsonObject members(const QVector<Member>& list)
{
    QJsonArray users;
    for (const Member& m : list)
        users.append(QJsonObject { { "user", QString::number(m.user) },
                                   { "membertype", m.membertype },
                                   { "autojoin", m.autojoin } });
    return QJsonObject { { "users", users } };
}

// Makes plain members with ids counting up from 10000, the first autojoined of them covered by the
// rule. records(1500, 10) gives 10000 to 11499, with 10000 to 10009 covered.
QVector<feedgroup_user_info> records(int count, int autojoined = 0)
{
    QVector<feedgroup_user_info> out;
    for (int i = 0; i < count; ++i)
        out.append({ 10000 + i, 1, i < autojoined ? 1 : 0 });
    return out;
}

// Reads the user ids from top to bottom, so a comparison checks the order too. Searching and
// filtering hide rows without removing them; visibleOnly leaves the hidden ones out.
QVector<qint64> rowUsers(const QListWidget* list, bool visibleOnly = false)
{
    QVector<qint64> out;
    for (int i = 0; i < list->count(); ++i) {
        const UserSelectListItem* row = UserSelectListItem::From(list->item(i));
        if (row && (!visibleOnly || !row->isHidden()))
            out.append(row->userId);
    }
    return out;
}

// Gives the chosen ids in list order. Every row is taken to be a JoinListItem, with no check for
// null.
QVector<qint64> chosenUsers(const JoinList* list)
{
    QVector<qint64> out;
    for (int i = 0; i < list->count(); ++i)
        out.append(JoinListItem::From(list->item(i))->info.id);
    return out;
}

// Puts a person into the shared TeamPool, where the pages find the name they sort by and the job
// title that the search also matches.
void addColleague(qint64 id, const QString& name, const QString& title)
{
    user_info user;
    user.index = id;
    user.teamIndex = kTeam;
    user.name = name;
    user.job_title = title;
    TeamPool::instance()->AddUser(user);
}

} // namespace

// Tests the two settings pages that work on a list of members. A test registers replies, opens the
// page through removalLoaded(), managersLoaded() or shownAt(), changes check marks, then compares
// the rows, the message boxes and the requests the service logged. Answers to message boxes are
// queued before the action that opens them, since a modal box would otherwise hold up the test.
// The helpers return null when loading fails or takes too long, so dlg is verified before the page
// pointer is used.
class TestFGConfigMembers : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    SettingsHeader header_;

    // Opens the window as a manager, since members do not get these pages, and waits until the
    // page is idle. The page belongs to the window, so the pointer is good only while the returned
    // window lives.
    template<class Page> std::unique_ptr<FGConfigDlg> shownAt(Page** page)
    {
        // Qualified because this member function hides the kit's function of the same name.
        auto dlg = fgconfig::shownAt(group(2), page);
        if (!dlg || !QTest::qWaitFor([&] { return !(*page)->IsWaiting(); }, 10000))
            return nullptr;
        return dlg;
    }

    // Opens the removal page with the given members and returns once they have arrived. autoJoin
    // is the group's own rule: 1 makes the filter button appear, 0 keeps it hidden.
    std::unique_ptr<FGConfigDlg> removalLoaded(const QVector<Member>& list, FGConfigBanishPage** page,
                                               int autoJoin = 0)
    {
        // Both replies must be in place before the window opens, because the page starts asking as
        // soon as it is shown.
        service_.route("GET", kAutoJoinPath, TestReply::json(QJsonObject { { "auto_join", autoJoin } }));
        service_.route("GET", kUsersPath, TestReply::json(members(list)));
        auto dlg = shownAt(page);
        // An idle page does not prove that the list has come. So this waits for the list request,
        // then for the traffic to settle, then for the page to be idle again. The count must be
        // exactly 1; a page that asks twice can fail here.
        if (!dlg || !QTest::qWaitFor([&] { return service_.requests("GET", kUsersPath).size() == 1; }, 10000)
            || !testkit::settle(service_) || !QTest::qWaitFor([&] { return !(*page)->IsWaiting(); }, 10000))
            return nullptr;
        return dlg;
    }

    // Opens the manager page and waits for a row in either list. The given list therefore needs at
    // least one member who is shown; an empty one runs into the timeout and returns null.
    std::unique_ptr<FGConfigDlg> managersLoaded(const QVector<Member>& list, FGConfigSelectManagerPage** page)
    {
        service_.route("GET", kUsersPath, TestReply::json(members(list)));
        auto dlg = shownAt(page);
        if (!dlg
            || !QTest::qWaitFor(
                [&] { return (*page)->ChosenList()->count() > 0 || (*page)->MemberList()->count() > 0; },
                10000))
            return nullptr;
        return dlg;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        // The names sort in the same order as the ids, with the user's own name last. Two people
        // share the title Designer, so a search by title can find more than one row.
        addColleague(501, "Ann Lee", "Designer");
        addColleague(502, "Bo Kim", "Tester");
        addColleague(503, "Cy Park", "Designer");
        addColleague(504, "Di Cho", "Writer");
        addColleague(kMe, "Me Myself", "Lead");
    }

    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Waits out the previous test's requests first, so that none of them shows up in the log
        // cleared below.
        QVERIFY(testkit::settle(service_));
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.reset();
        // removalWithoutBatchInvitation() switches this off.
        config_->autoJoinEnabled = true;
    }

    // ---- removal

    void removalFillsPlainMembersOnly()
    {
        FGConfigBanishPage* page = nullptr;
        // Given out of name order on purpose of the sorting check. Of the five, the user drops out
        // although a plain member here, and 502 drops out as a manager, which leaves three.
        auto dlg = removalLoaded(
            { { 503, 1, 0 }, { kMe, 1, 0 }, { 502, 2, 0 }, { 501, 1, 1 }, { 504, 1, 0 } }, &page);
        QVERIFY(dlg);
        const TestRequest asked = service_.requests("GET", kUsersPath).first();
        QCOMPARE(asked.path, QString("/v3/feedgroup/users/40/1"));
        // The parameter is sent while the invitation feature is on;
        // removalWithoutBatchInvitation() covers the other case.
        QCOMPARE(asked.query.queryItemValue("autojoin"), QString("1"));
        // By name; neither the user nor a manager.
        QCOMPARE(rowUsers(page->List()), (QVector<qint64> { 501, 503, 504 }));
        QVERIFY(!page->FilterButton()->isVisibleTo(page));
        QVERIFY(page->SelectAllBox()->isEnabled());
        // There are rows to select but none is checked yet, so Select All is usable while the
        // apply button is not.
        QVERIFY(!page->ApplyButton()->isEnabled());
        QCOMPARE(page->HeaderText(), QString("0 members"));
    }

    void removalEmptyList()
    {
        FGConfigBanishPage* page = nullptr;
        // The list is not empty on the wire: both entries are managers, and the page drops them.
        auto dlg = removalLoaded({ { kMe, 2, 0 }, { 502, 2, 0 } }, &page);
        QVERIFY(dlg);
        QCOMPARE(page->List()->count(), 0);
        QVERIFY(!page->SelectAllBox()->isEnabled());
        // With no rows there is nothing unchecked, so the box shows as checked even though it is
        // disabled.
        QVERIFY(page->SelectAllBox()->isChecked());
        QVERIFY(!page->ApplyButton()->isEnabled());
    }

    void removalWithoutBatchInvitation()
    {
        config_->autoJoinEnabled = false;
        FGConfigBanishPage* page = nullptr;
        service_.route("GET", kUsersPath, TestReply::json(members({ { 501, 1, 0 } })));
        // Uses shownAt() because no invitation rule is served here; the page must manage without
        // asking for one.
        auto dlg = shownAt(&page);
        QVERIFY(dlg);
        // shownAt() waits only for an idle page, so the row itself still has to be waited for.
        QTRY_COMPARE_WITH_TIMEOUT(page->List()->count(), 1, 10000);
        QVERIFY(service_.requests("GET", kAutoJoinPath).isEmpty());
        QVERIFY(!service_.requests("GET", kUsersPath).first().query.hasQueryItem("autojoin"));
    }

    void removalSearchAndFilter()
    {
        FGConfigBanishPage* page = nullptr;
        // The last argument switches the group's rule on. It covers 501 and 503 and leaves out 502
        // and 504, which is what the filter below depends on.
        auto dlg = removalLoaded({ { 501, 1, 1 }, { 502, 1, 0 }, { 503, 1, 1 }, { 504, 1, 0 } }, &page, 1);
        QVERIFY(dlg);
        QVERIFY(page->FilterButton()->isVisibleTo(page));
        // A row checked before a search hides it stays checked and counted.
        page->List()->item(0)->setCheckState(Qt::Checked);
        QCOMPARE(page->CheckedCount(), 1);
        // Matches the job title Designer, not a name, and ignores case.
        QTest::keyClicks(page->SearchField(), "design");
        QTest::keyClick(page->SearchField(), Qt::Key_Return);
        QCOMPARE(rowUsers(page->List(), true), (QVector<qint64> { 501, 503 }));
        // Matches the name Bo Kim. This hides row 0, the checked one, and the count below must
        // still be 1.
        page->SearchField()->setText("BO");
        QTest::keyClick(page->SearchField(), Qt::Key_Return);
        QCOMPARE(rowUsers(page->List(), true), (QVector<qint64> { 502 }));
        QCOMPARE(page->CheckedCount(), 1);
        // The one visible row, 502, is unchecked; the hidden check does not count towards Select
        // All.
        QVERIFY(!page->SelectAllBox()->isChecked());
        // The filter clears the search and shows those the rule leaves out.
        QTest::mouseClick(page->FilterButton(), Qt::LeftButton);
        QVERIFY(page->FilterOn());
        QVERIFY(page->SearchField()->text().isEmpty());
        QCOMPARE(rowUsers(page->List(), true), (QVector<qint64> { 502, 504 }));
        // A second click takes the filter off and brings every row back, since the search was
        // cleared by the first.
        QTest::mouseClick(page->FilterButton(), Qt::LeftButton);
        QVERIFY(!page->FilterOn());
        QCOMPARE(rowUsers(page->List(), true), (QVector<qint64> { 501, 502, 503, 504 }));
        QTest::mouseClick(page->FilterButton(), Qt::LeftButton);
        // Running a search switches the filter off, even with an empty text: the two do not
        // combine.
        QTest::keyClick(page->SearchField(), Qt::Key_Return);
        QVERIFY(!page->FilterOn());
    }

    // Select All over 1500 rows, ten of them checked and hidden: the total
    // stops at 1000, hidden checks included, and a further check is undone.
    void removalSelectAllLimit()
    {
        FGConfigBanishPage* page = nullptr;
        // Loads an empty list with the rule on, so that the filter is available, and then fills in
        // the rows directly.
        auto dlg = removalLoaded({}, &page, 1);
        QVERIFY(dlg);
        // Ids 10000 to 11499. Only the first ten are covered by the rule, so the filter will hide
        // exactly those.
        page->FillMemberList(records(1500, 10));
        QCOMPARE(page->List()->count(), 1500);
        QVERIFY(page->SelectAllBox()->isEnabled());
        for (int i = 0; i < 10; ++i)
            page->List()->item(i)->setCheckState(Qt::Checked);
        QCOMPARE(page->CheckedCount(), 10);
        page->OnFilterButtonClicked();
        QVERIFY(page->List()->item(0)->isHidden());
        // The ten hidden checks use up part of the limit, which leaves room for 990 visible rows:
        // rows 10 to 999. Row 999 is the last one checked and row 1000 stays clear.
        QTest::mouseClick(page->SelectAllBox(), Qt::LeftButton);
        QCOMPARE(page->CheckedCount(), 1000);
        QCOMPARE(page->List()->item(999)->checkState(), Qt::Checked);
        QCOMPARE(page->List()->item(1000)->checkState(), Qt::Unchecked);
        QCOMPARE(page->HeaderText(),
                 QString("1000 members (You cannot remove more than 1000 members at a time.)"));
        // The page takes the check back while handling the change, so the row is already unchecked
        // on the next line.
        page->List()->item(1200)->setCheckState(Qt::Checked);
        QCOMPARE(page->List()->item(1200)->checkState(), Qt::Unchecked);
        QCOMPARE(page->CheckedCount(), 1000);
        // Banish sends the hidden checks too.
        service_.route("DELETE", kRemovePath, TestReply::empty(204));
        // Two boxes are expected, the question and then the message about the result. Their
        // answers are used in the order they are queued.
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        const auto sent = service_.requests("DELETE", kRemovePath);
        int ids = 0;
        // The fixed part /v3/feedgroup/user/40 has four slashes and each id adds one, so a path
        // ending in /10000/10001 gives 6 - 4 = 2. The sum over all batches must be the 1000
        // checked.
        for (const TestRequest& r : sent)
            ids += r.path.count('/') - 4;
        QCOMPARE(ids, 1000);
        // The batches go out at once, on connections of their own: they may arrive in any order.
        QVERIFY(std::any_of(sent.cbegin(), sent.cend(), [](const TestRequest& r) {
            return r.path.startsWith("/v3/feedgroup/user/40/10000/10001/");
        }));
        QVERIFY(header_.calls.contains("RefreshGroupFeedWidget"));
    }

    // More than 1000 checked, however it came about, is refused with a message.
    void removalOverTheLimitRefused()
    {
        FGConfigBanishPage* page = nullptr;
        auto dlg = removalLoaded({}, &page);
        QVERIFY(dlg);
        page->FillMemberList(records(1001));
        {
            // With the list's signals blocked the page cannot undo the check beyond 1000, which is
            // how 1001 checks come to stand. The block ends before the page is asked to apply.
            const QSignalBlocker blocker(page->List());
            for (int i = 0; i < 1001; ++i)
                page->List()->item(i)->setCheckState(Qt::Checked);
        }
        MsgBox::AnswerNext(QMessageBox::Ok);
        // Called directly, because the page was not told about the checks and its button need not
        // be enabled.
        page->OnApplyButtonClicked();
        // A single box: the refusal comes in place of the question and does not follow it.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 QString("You cannot remove more than 1000 members at a time."));
        // Settles first, as a request sent late would otherwise be missed by the check for none.
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests("DELETE", kRemovePath).isEmpty());
    }

    void removalAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // The total number of list requests, the first load included, so 2 means that the failure
        // caused one reload.
        QTest::addColumn<int>("loads");
        QTest::newRow("403") << 403 << FGConfigBanishPage::tr("You do not have permission.") << 1;
        QTest::newRow("413") << 413 << FGConfigBanishPage::tr("Cannot send because contents is too much.")
                             << 1;
        // Shows the same message as 500, but also loads the list again; the request count tells
        // the two apart.
        QTest::newRow("404 reloads") << 404 << FGConfigBanishPage::tr("unknown error.") << 2;
        QTest::newRow("500") << 500 << FGConfigBanishPage::tr("unknown error.") << 1;
    }

    void removalAnswers()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(int, loads);
        FGConfigBanishPage* page = nullptr;
        auto dlg = removalLoaded({ { 501, 1, 0 }, { 502, 1, 0 } }, &page);
        QVERIFY(dlg);
        page->List()->item(1)->setCheckState(Qt::Checked);
        // The error text in the body stays the same for every row, so the message must come from
        // the status alone.
        service_.route("DELETE", kRemovePath, TestReply::json(QJsonObject { { "error", "x" } }, status));
        MsgBox::AnswerNext(QMessageBox::Yes);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // The question is box 0 and the failure message box 1.
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 2, 10000);
        QCOMPARE(MsgBox::ShownBoxes().at(1).text, message);
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", kUsersPath).size(), loads, 10000);
        QVERIFY(testkit::settle(service_));
        QVERIFY(dlg->isVisible());
        // Without a reload the check must survive, so that the user can try again. After one the
        // rows are filled anew and the count is left open.
        if (loads == 1)
            QCOMPARE(page->CheckedCount(), 1);
        // Holds in both cases: the button follows the number of checks, whether or not the list
        // was reloaded.
        QVERIFY(page->ApplyButton()->isEnabled() == (page->CheckedCount() > 0));
    }

    void removalQuestionDeclined()
    {
        FGConfigBanishPage* page = nullptr;
        auto dlg = removalLoaded({ { 501, 1, 0 } }, &page);
        QVERIFY(dlg);
        page->List()->item(0)->setCheckState(Qt::Checked);
        MsgBox::AnswerNext(QMessageBox::No);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // The question must have been asked, and the No must end the matter before anything is
        // sent.
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 FGConfigBanishPage::tr("Do you banish selected members? When you invite can join again."));
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests("DELETE", kRemovePath).isEmpty());
    }

    // ---- managers

    void managersFill()
    {
        FGConfigSelectManagerPage* page = nullptr;
        auto dlg = managersLoaded({ { 502, 1, 0 }, { kMe, 2, 0 }, { 501, 2, 0 }, { 503, 1, 0 } }, &page);
        QVERIFY(dlg);
        QCOMPARE(service_.requests("GET", kUsersPath).first().path, QString("/v3/feedgroup/users/40/0"));
        QVERIFY(!service_.requests("GET", kUsersPath).first().query.hasQueryItem("autojoin"));
        // This page lists managers and the user too, sorted by name; the removal page leaves both
        // out.
        QCOMPARE(rowUsers(page->MemberList()), (QVector<qint64> { 501, 502, 503, kMe }));
        QCOMPARE(page->MemberList()->FindUser(501)->checkState(), Qt::Checked);
        QCOMPARE(page->MemberList()->FindUser(kMe)->checkState(), Qt::Checked);
        QCOMPARE(page->MemberList()->FindUser(502)->checkState(), Qt::Unchecked);
        // The chosen list starts with the members who are managers already.
        QCOMPARE(chosenUsers(page->ChosenList()), (QVector<qint64> { 501, kMe }));
        // The user's own entry has no remove mark.
        QVERIFY(page->ChosenList()->RemoveMarkRect(page->ChosenList()->FindById(kMe)).isNull());
        QVERIFY(!page->ChosenList()->RemoveMarkRect(page->ChosenList()->FindById(501)).isNull());
        QCOMPARE(page->CountText(), QString("2 members"));
        // Filtering narrows the members, never the chosen.
        page->SearchField()->setText("tester");
        QTest::keyClick(page->SearchField(), Qt::Key_Return);
        QCOMPARE(rowUsers(page->MemberList(), true), (QVector<qint64> { 502 }));
        QCOMPARE(chosenUsers(page->ChosenList()), (QVector<qint64> { 501, kMe }));
        // Checking adds once; the remove mark unchecks.
        page->MemberList()->FindUser(502)->setCheckState(Qt::Checked);
        // A new choice goes to the end and is not sorted in by name, so 502 follows the user's own
        // entry.
        QCOMPARE(chosenUsers(page->ChosenList()), (QVector<qint64> { 501, kMe, 502 }));
        // Reports the change again for a row that is already checked. A list widget sends this
        // signal for other changes to an item as well, so the page must not add the user twice.
        emit page->MemberList()->itemChanged(page->MemberList()->FindUser(502));
        QCOMPARE(page->ChosenList()->count(), 3);
        // Stands for a click on the mark. The member row loses its check and the entry leaves the
        // chosen list, which goes from three back to two.
        emit page->ChosenList()->sig_XRectClicked(page->ChosenList()->FindById(501));
        QCOMPARE(page->MemberList()->FindUser(501)->checkState(), Qt::Unchecked);
        QCOMPARE(chosenUsers(page->ChosenList()), (QVector<qint64> { kMe, 502 }));
        QCOMPARE(page->CountText(), QString("2 members"));
    }

    void managersSelfRelease_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no keeps the user") << int(QMessageBox::No);
        // Closing the box without a choice counts as No.
        QTest::newRow("closed keeps the user") << int(QMessageBox::Cancel);
        QTest::newRow("yes releases") << int(QMessageBox::Yes);
    }

    void managersSelfRelease()
    {
        QFETCH(int, answer);
        FGConfigSelectManagerPage* page = nullptr;
        // With 501 as a second manager the set is not empty after a release, so the save below
        // goes through in every case.
        auto dlg = managersLoaded({ { kMe, 2, 0 }, { 501, 2, 0 } }, &page);
        QVERIFY(dlg);
        // Queued before the check changes, because the question opens inside setCheckState().
        MsgBox::AnswerNext(answer);
        page->MemberList()->FindUser(kMe)->setCheckState(Qt::Unchecked);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 FGConfigSelectManagerPage::tr("do you release yourself in from administrator group?"));
        const bool released = answer == QMessageBox::Yes;
        // Anything but Yes puts the check back and keeps the chosen entry.
        QCOMPARE(page->MemberList()->FindUser(kMe)->checkState(), released ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(page->ChosenList()->FindById(kMe) != nullptr, !released);
        service_.route("PUT", kAdminsPath, TestReply::empty(204));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        const QJsonObject body = service_.requests("PUT", kAdminsPath).first().json();
        // The body names the managers who remain, so the user's id is in it exactly when the
        // release was declined.
        QCOMPARE(body.value("users").toArray().contains(QString::number(kMe)), !released);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 FGConfigSelectManagerPage::tr("Administrator settings was success."));
        // The user's own role changed: the header learns the group again.
        QCOMPARE(header_.calls.contains(QString("RequestFeedGroupInfo %1").arg(kGroup)), released);
    }

    // The lists are filled again while the question is open: the answer
    // applies to the user, whatever row now stands for them.
    void managersReloadDuringTheQuestion_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("no") << int(QMessageBox::No);
        QTest::newRow("yes") << int(QMessageBox::Yes);
    }

    void managersReloadDuringTheQuestion()
    {
        QFETCH(int, answer);
        FGConfigSelectManagerPage* page = nullptr;
        auto dlg = managersLoaded({ { kMe, 2, 0 }, { 501, 2, 0 }, { 502, 1, 0 } }, &page);
        QVERIFY(dlg);
        bool reloaded = false;
        // A queued answer could not run code while the box is open, so this handler refills the
        // lists first and then closes the box itself.
        testkit::answerModal<MsgBox>([&](MsgBox* box) {
            // The extra member 503 sorts before the user, whose row moves from index 2 to 3.
            // Neither the old item nor its old position can be relied on afterwards.
            page->FillLists({ { 502, 1, 0 }, { kMe, 2, 0 }, { 501, 2, 0 }, { 503, 1, 0 } });
            reloaded = true;
            box->done(answer);
        });
        page->MemberList()->FindUser(kMe)->setCheckState(Qt::Unchecked);
        // Fails the test if the box did not open and the handler never ran.
        QVERIFY(reloaded);
        QCOMPARE(page->MemberList()->count(), 4);
        const bool released = answer == QMessageBox::Yes;
        QCOMPARE(page->MemberList()->FindUser(kMe)->checkState(), released ? Qt::Unchecked : Qt::Checked);
        QCOMPARE(page->ChosenList()->FindById(kMe) != nullptr, !released);
        // The refill names the user and 501 as managers. Yes leaves 501 alone, No leaves both; an
        // answer applied to the replaced row would leave two in either case.
        QCOMPARE(page->ChosenList()->count(), released ? 1 : 2);
    }

    void managersEmptySetRefused()
    {
        FGConfigSelectManagerPage* page = nullptr;
        // The user is not in this list, so unchecking the sole manager raises no question about
        // releasing oneself.
        auto dlg = managersLoaded({ { 501, 2, 0 }, { 502, 1, 0 } }, &page);
        QVERIFY(dlg);
        page->MemberList()->FindUser(501)->setCheckState(Qt::Unchecked);
        QCOMPARE(page->ChosenList()->count(), 0);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 FGConfigSelectManagerPage::tr("There is no designated administrator. Please try again."));
        // Gives a wrongly sent save time to arrive before the log is checked for none.
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests("PUT", kAdminsPath).isEmpty());
    }

    void managersSaveFails()
    {
        FGConfigSelectManagerPage* page = nullptr;
        auto dlg = managersLoaded({ { 501, 2, 0 }, { 502, 1, 0 } }, &page);
        QVERIFY(dlg);
        page->MemberList()->FindUser(502)->setCheckState(Qt::Checked);
        service_.route("PUT", kAdminsPath, TestReply::json(QJsonObject { { "error", "x" } }, 400));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // Saving asks no question first, so the failure message is the first and only box.
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 FGConfigSelectManagerPage::tr("Administrator settings failed. Please try again."));
        QVERIFY(dlg->isVisible());
        // The failed save leaves the window open and the choice as it was, ready for another try.
        QCOMPARE(chosenUsers(page->ChosenList()), (QVector<qint64> { 501, 502 }));
        // The whole new set is sent, not just the added 502, as strings and in the order of the
        // chosen list.
        QCOMPARE(service_.requests("PUT", kAdminsPath).first().json().value("users").toArray(),
                 (QJsonArray { "501", "502" }));
    }
};

ZENTRO_TEST_MAIN(TestFGConfigMembers)
#include "tst_fgconfigmembers.moc"
