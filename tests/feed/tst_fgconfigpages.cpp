// The notification, permission, information and leave pages of a group's
// settings: what they show of the group, the bodies they send and how they
// take every answer.

#include "FGConfigTestKit.h"
#include "../main/HeaderTestKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "feed/FGConfigAlarmPage.h"
#include "feed/FGConfigChangeNamePage.h"
#include "feed/FGConfigChangePermissionPage.h"
#include "feed/FGConfigDlg.h"
#include "feed/FGConfigQuitPage.h"
#include "widgets/ContextEdit.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QImage>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace fgconfig;

namespace {

// The {id} part is a placeholder: routes and request lookups use these templates, while a recorded
// request carries the filled-in path, "/v3/feedgroup/40" for the test group. One base path serves
// three uses here: the GET of the settings and the PUTs of both the permission and the information
// page.
const char* const kGroupPath = "/v3/feedgroup/{id}";
const char* const kBasePath = "/v3/feedgroup/base/{id}";
const char* const kPreparePath = "/v3/feedgroup/user/prepare/{id}";
const char* const kLeavePath = "/v3/feedgroup/user/{id}";

// Builds the settings answer for the GET on kBasePath. The arguments are nine bare ints, so their
// order matters. For the first five, 1 picks the member choice and 2 the manager choice. An
// alerttype of 1 leaves the alerts to the members and 2 to the managers. The last three are 0 or
// 1.
QJsonObject base(int invite, int write, int replywrite, int remove, int replyremove, int alerttype, int alertfeed,
                 int alertreply, int freeze)
{
    // The name matches the "Desktop client" that the information page shows for the test group.
    return QJsonObject { { "groupname", "Desktop client" },
                         { "invite", invite },
                         { "write", write },
                         { "replywrite", replywrite },
                         { "remove", remove },
                         { "replyremove", replyremove },
                         { "alerttype", alerttype },
                         { "alertfeed", alertfeed },
                         { "alertreply", alertreply },
                         { "freeze", freeze } };
}

} // namespace

class TestFGConfigPages : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    // Plays the window header for the pages. It hands out a listed record and a picked file name,
    // and keeps the calls and the updated records it receives so that tests can compare them.
    SettingsHeader header_;
    // Holds the cover pictures written by coverRemovedOrReplaced(); QTemporaryDir removes them
    // when the test object goes.
    QTemporaryDir dir_;

    // The permission page once the settings arrived.
    std::unique_ptr<FGConfigDlg> permissionsLoaded(const QJsonObject& settings, FGConfigChangePermissionPage** page)
    {
        // The route has to stand before the dialog opens, because showing the page already sends
        // the GET.
        service_.route("GET", kBasePath, TestReply::json(settings));
        auto dlg = shownAt(group(2), page);
        // QVERIFY returns without a value and so cannot be used in a function that returns a
        // pointer. A null result carries the failure to the caller, whose own QVERIFY(dlg) reports
        // it, both when no dialog came up and when the settings did not load within ten seconds.
        if (!dlg || !QTest::qWaitFor([&] { return (*page)->IsLoaded(); }, 10000))
            return nullptr;
        // Ownership passes to the caller. Keep the returned pointer for as long as the page is
        // used.
        return dlg;
    }

private slots:
    // Runs once before all tests. A QVERIFY that fails here makes Qt Test skip the whole class.
    void initTestCase()
    {
        // Registers the compiled-in resources by hand, as Qt requires when they are linked in from
        // a static library.
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        QVERIFY(dir_.isValid());
        // The lookup ignores the widget it is asked about, so every page in every test reaches the
        // same header_.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    // The installed link holds a pointer to header_ and a lambda that captures this. Both would
    // dangle once the test object is destroyed, so the link is taken out first.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    // Qt Test calls this before each test and before each data row, so rows do not see each
    // other's traffic either.
    void init()
    {
        // Settling comes before the clearing. A request still on its way from the previous row
        // could otherwise arrive after clearRequests() and be counted for the next one.
        QVERIFY(testkit::settle(service_));
        MsgBox::ClearShownBoxes();
        // Some tests end with an answer still queued: the "unchanged" notification row shows no
        // box to take its Ok, and leaveSecondPress() leaves one Yes over on purpose. Without this
        // line the next box would take the stale answer.
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.reset();
        // The cache is a singleton. Tests that expect no block after a failed save would find the
        // one stored by an earlier successful save.
        GroupInfoCache::instance()->Clear();
    }

    // ---- notifications

    void alarmSendsOnlyChangedRows_data()
    {
        // The first two columns are the state the page opens with, the next two the state chosen
        // before Apply. A key belongs in the body where the two differ: "comments off" goes from
        // on/on to on/off, so alertfeed is left out and alertreply is sent as 0.
        QTest::addColumn<bool>("postsOn");
        QTest::addColumn<bool>("commentsOn");
        QTest::addColumn<bool>("choosePostsOn");
        QTest::addColumn<bool>("chooseCommentsOn");
        QTest::addColumn<QString>("body"); // empty: nothing sent
        QTest::newRow("comments off") << true << true << true << false << "{\"alertreply\":0}";
        QTest::newRow("posts off") << true << true << false << true << "{\"alertfeed\":0}";
        QTest::newRow("both on") << false << false << true << true << "{\"alertfeed\":1,\"alertreply\":1}";
        QTest::newRow("unchanged") << true << false << true << false << "";
    }

    // Checks that the request carries the difference alone, while the cache and the header get the
    // full resulting state.
    void alarmSendsOnlyChangedRows()
    {
        QFETCH(bool, postsOn);
        QFETCH(bool, commentsOn);
        QFETCH(bool, choosePostsOn);
        QFETCH(bool, chooseCommentsOn);
        QFETCH(QString, body);
        feedgroup_info record = group(1);
        // An alerttype of 1 lets members choose for themselves, which keeps the four buttons
        // enabled. With 2 the page would be locked, as alarmDisabledWhenManagersDecide() shows.
        record.alert = { kGroup, 1, postsOn, commentsOn };
        // The header lists the same record the dialog is opened with. After the save it is
        // expected to have received one updated record with the new values.
        header_.listed = true;
        header_.listedRecord = record;
        FGConfigAlarmPage* page = nullptr;
        auto dlg = shownAt(record, &page);
        QVERIFY(dlg);
        QCOMPARE(page->FeedOn()->isChecked(), postsOn);
        QCOMPARE(page->ReplyOn()->isChecked(), commentsOn);
        QVERIFY(page->FeedOn()->isEnabled());
        // Switching a row away and back counts as no change.
        QTest::mouseClick(postsOn ? page->FeedOff() : page->FeedOn(), Qt::LeftButton);
        // Back at the starting value. A page that merely noted "this row was touched" would now
        // send alertfeed in the "unchanged" row, so the comparison has to be with the opening
        // state.
        QTest::mouseClick(postsOn ? page->FeedOn() : page->FeedOff(), Qt::LeftButton);
        (choosePostsOn ? page->FeedOn() : page->FeedOff())->click();
        (chooseCommentsOn ? page->ReplyOn() : page->ReplyOff())->click();
        // Set for every row, including the one that sends nothing, so a stray request would be
        // answered and recorded in the ordinary way.
        service_.route("PUT", kGroupPath, TestReply::empty(204));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // A second press while the first is on its way sends nothing.
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // Nothing changed, so Apply must not even start waiting. The settle gives a wrongly sent
        // request time to show up; checking the empty list right after the click could pass too
        // early.
        if (body.isEmpty()) {
            QVERIFY(!page->IsWaiting());
            QVERIFY(testkit::settle(service_));
            QVERIFY(service_.requests("PUT", kGroupPath).isEmpty());
            QVERIFY(MsgBox::ShownBoxes().isEmpty());
            return;
        }
        // The dialog closing marks the successful end of the save, so the checks below see the
        // final state.
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        const auto sent = service_.requests("PUT", kGroupPath);
        // Two presses were made, so a size of 1 also proves that the second one was ignored.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent.first().path, QString("/v3/feedgroup/40"));
        // Compared as text. QJsonObject keeps its keys sorted, which is why the expected strings
        // list alertfeed before alertreply.
        QCOMPARE(compact(sent.first().json()), body);
        QCOMPARE(MsgBox::ShownBoxes().last().text, FGConfigAlarmPage::tr("Notify setting success."));
        // The stored block is complete although the body was partial. For "comments off" the
        // request names alertreply alone, yet the block must hold alertfeed true and alertreply
        // false.
        const feedgroup_alert_info* block = GroupInfoCache::instance()->FindByInt(kGroup);
        QVERIFY(block);
        QCOMPARE(block->feedgroup, kGroup);
        QCOMPARE(block->alerttype, 1);
        QCOMPARE(block->alertfeed, choosePostsOn);
        QCOMPARE(block->alertreply, chooseCommentsOn);
        QCOMPARE(header_.updated.size(), 1);
        QCOMPARE(header_.updated.first().alert.alertfeed, choosePostsOn);
        QCOMPARE(header_.updated.first().alert.alertreply, chooseCommentsOn);
    }

    // With alerttype 2 the managers' choice applies. The page still shows the values, here posts
    // on and comments off, but all four buttons are locked and Apply sends nothing.
    void alarmDisabledWhenManagersDecide()
    {
        feedgroup_info record = group(1);
        record.alert = { kGroup, 2, true, false };
        FGConfigAlarmPage* page = nullptr;
        auto dlg = shownAt(record, &page);
        QVERIFY(dlg);
        for (QSkinRadioButton* b : { page->FeedOn(), page->FeedOff(), page->ReplyOn(), page->ReplyOff() })
            QVERIFY(!b->isEnabled());
        QVERIFY(page->FeedOn()->isChecked());
        QVERIFY(page->ReplyOff()->isChecked());
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // Needed before the empty check, so that a request already under way has time to be
        // recorded.
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests("PUT", kGroupPath).isEmpty());
    }

    // A 403 has its own text; the 500 row stands for the general error.
    void alarmRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << FGConfigAlarmPage::tr("You do not have permission.");
        QTest::newRow("500") << 500 << FGConfigAlarmPage::tr("unknown error.");
    }

    // After a refusal the dialog stays open with the user's choice intact, so another try is
    // possible, and neither the cache nor the header takes over the unsaved values.
    void alarmRefusals()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        FGConfigAlarmPage* page = nullptr;
        auto dlg = shownAt(group(1), &page);
        QVERIFY(dlg);
        // A real change is needed here. An unchanged page sends nothing, and then no refusal would
        // come back.
        page->ReplyOff()->click();
        service_.route("PUT", kGroupPath, TestReply::json(QJsonObject { { "error", "x" } }, status));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        QVERIFY(dlg->isVisible());
        QVERIFY(page->ReplyOff()->isChecked());
        QVERIFY(!GroupInfoCache::instance()->FindByInt(kGroup));
        QVERIFY(header_.updated.isEmpty());
    }

    // The window closed while the save is under way: the late answer finds nobody.
    void alarmClosedWhileSaving()
    {
        FGConfigAlarmPage* page = nullptr;
        auto dlg = shownAt(group(1), &page);
        QVERIFY(dlg);
        page->FeedOff()->click();
        // The delay of 300 ms leaves a gap between the arrival of the request and its answer, in
        // which the dialog can be destroyed.
        service_.route("PUT", kGroupPath, [](const TestRequest&) {
            TestReply reply = TestReply::empty(204);
            reply.delayMs = 300;
            return reply;
        });
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QVERIFY(page->IsWaiting());
        // Waits until the service has the request. Destroying the dialog earlier might test a save
        // that was never sent.
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("PUT", kGroupPath).size(), 1, 10000);
        // Destroys the dialog while the save is open. From here on page must not be touched.
        dlg.reset();
        // Lets the delayed answer come in before checking that it opened no box and stored no
        // block.
        QVERIFY(testkit::settle(service_));
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
        QVERIFY(!GroupInfoCache::instance()->FindByInt(kGroup));
    }

    // ---- permissions

    void permissionChoices_data()
    {
        // The two name lists hold the strings that Choice() takes to find a button. The mode
        // column is what AlertMode() must report: 1 while the managers' alert rows are active, 2
        // while the members' rows are.
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<QStringList>("unchecked");
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("deleteEnabled");
        // The numbers run crosswise: alerttype 1 in the settings gives mode 2 on the page. The
        // alertfeed 1 and alertreply 0 fill both the managers' and the members' rows, whichever
        // mode is active.
        QTest::newRow("all members, member all")
            << base(1, 1, 1, 1, 1, 1, 1, 0, 0)
            << QStringList { "inviteFeedMember_",      "writeFeedMember_",   "writeReplyMember_",
                             "deleteFeedMember_",      "deleteReplyMember_", "alertMemberConfigCheck_",
                             "alertMemberFeedOn_",     "alertMemberReplyOff_", "alertAdminFeedOn_",
                             "alertAdminReplyOff_" }
            << QStringList { "freezeButton_", "alertAdminConfigCheck_" } << 2 << true;
        // The last argument sets freeze to 1. That checks freezeButton_ and locks the delete
        // choices, hence deleteEnabled false.
        QTest::newRow("managers only, admin all, fixed")
            << base(2, 2, 2, 2, 2, 2, 0, 1, 1)
            << QStringList { "inviteFeedAdmin_",       "writeFeedAdmin_",   "writeReplyAdmin_",
                             "deleteFeedAdmin_",       "deleteReplyAdmin_", "alertAdminConfigCheck_",
                             "alertAdminFeedOff_",     "alertAdminReplyOn_", "freezeButton_" }
            << QStringList { "alertMemberConfigCheck_" } << 1 << false;
        // Values other than 1 and 2 leave both buttons of a pair unchecked instead of picking a
        // default. The alert rows are still filled from alertfeed, and the mode falls to 2
        // although neither mode button is checked.
        QTest::newRow("unknown values check neither")
            << base(0, 3, 7, -1, 9, 5, 1, 1, 0) << QStringList { "alertAdminFeedOn_", "alertMemberFeedOn_" }
            << QStringList { "inviteFeedMember_", "inviteFeedAdmin_", "writeFeedMember_", "writeFeedAdmin_",
                             "writeReplyMember_", "writeReplyAdmin_", "deleteFeedMember_", "deleteFeedAdmin_",
                             "deleteReplyMember_", "deleteReplyAdmin_", "alertAdminConfigCheck_",
                             "alertMemberConfigCheck_" }
            << 2 << true;
    }

    // Compares the page with the settings right after loading, before any click.
    void permissionChoices()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QStringList, checked);
        QFETCH(QStringList, unchecked);
        QFETCH(int, mode);
        QFETCH(bool, deleteEnabled);
        FGConfigChangePermissionPage* page = nullptr;
        auto dlg = permissionsLoaded(settings, &page);
        QVERIFY(dlg);
        // The name is passed as the failure text, since the loop would otherwise not tell which
        // button was wrong.
        for (const QString& name : checked)
            QVERIFY2(page->Choice(qPrintable(name))->isChecked(), qPrintable(name));
        for (const QString& name : unchecked)
            QVERIFY2(!page->Choice(qPrintable(name))->isChecked(), qPrintable(name));
        // Just one set of alert rows can be changed at a time: in mode 1 the managers' rows are
        // enabled and the members' rows locked, in mode 2 the reverse.
        QCOMPARE(page->AlertMode(), mode);
        QCOMPARE(page->Choice("alertAdminFeedOn_")->isEnabled(), mode == 1);
        QCOMPARE(page->Choice("alertMemberFeedOn_")->isEnabled(), mode == 2);
        QCOMPARE(page->Choice("deleteFeedMember_")->isEnabled(), deleteEnabled);
        // The invite sub-page first; the freeze tab never in this edition.
        QVERIFY(!page->SubPage(0)->isHidden());
        // Sub-pages 1 to 4 start hidden, so a single one of the five is open.
        for (int i = 1; i < 5; ++i)
            QVERIFY(page->SubPage(i)->isHidden());
        QVERIFY(page->SubTab(4)->isHidden());
        // Apply becomes usable with the settings; permissionApplyWaitsForTheSettings() covers the
        // time before that.
        QVERIFY(page->ApplyButton()->isEnabled());
    }

    void permissionBodies_data()
    {
        // Unlike the notifications page, this one sends its whole block each time. The clicks are
        // applied in the listed order.
        QTest::addColumn<QJsonObject>("settings");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("body");
        // No click at all, and still the nine values go out as they arrived. The groupname from
        // the answer is not sent back.
        QTest::newRow("unchanged, member all")
            << base(1, 2, 1, 1, 2, 1, 1, 0, 0) << QStringList()
            << "{\"alertfeed\":1,\"alertreply\":0,\"alerttype\":1,\"freeze\":0,\"invite\":1,\"remove\":1,"
               "\"replyremove\":2,\"replywrite\":1,\"write\":2}";
        // Starts in the members' mode with both alerts on. The first click changes to the
        // managers' mode, which unlocks the rows the second click needs, so alertfeed becomes 0.
        // The third click goes to a members' row, now locked, and alertreply stays 1 as in the
        // managers' row.
        QTest::newRow("to admin all: the managers' rows count")
            << base(1, 1, 1, 1, 1, 1, 1, 1, 0)
            << QStringList { "alertAdminConfigCheck_", "alertAdminFeedOff_", "alertMemberReplyOff_" }
            << "{\"alertfeed\":0,\"alertreply\":1,\"alerttype\":2,\"freeze\":0,\"invite\":1,\"remove\":1,"
               "\"replyremove\":1,\"replywrite\":1,\"write\":1}";
        // The freeze value of 1 travels back unchanged, and the one click turns write from 1 to 2.
        QTest::newRow("fixed kept, write for managers")
            << base(2, 1, 1, 2, 2, 2, 0, 0, 1) << QStringList { "writeFeedAdmin_" }
            << "{\"alertfeed\":0,\"alertreply\":0,\"alerttype\":2,\"freeze\":1,\"invite\":2,\"remove\":2,"
               "\"replyremove\":2,\"replywrite\":1,\"write\":2}";
        // Where neither button of a pair is checked, 2 is sent. The same holds for alerttype: the
        // 0 that arrived goes out as 2, the managers' mode.
        QTest::newRow("unknown values go as managers only")
            << base(0, 0, 0, 0, 0, 0, 1, 1, 0) << QStringList()
            << "{\"alertfeed\":1,\"alertreply\":1,\"alerttype\":2,\"freeze\":0,\"invite\":2,\"remove\":2,"
               "\"replyremove\":2,\"replywrite\":2,\"write\":2}";
    }

    // Follows one save from the clicks to the stored block, and on to the notifications page of
    // the same dialog.
    void permissionBodies()
    {
        QFETCH(QJsonObject, settings);
        QFETCH(QStringList, clicks);
        QFETCH(QString, body);
        FGConfigChangePermissionPage* page = nullptr;
        auto dlg = permissionsLoaded(settings, &page);
        QVERIFY(dlg);
        // The spy must be connected before Apply is pressed, or it would miss the signal.
        QSignalSpy changed(page, &FGConfigChangePermissionPage::sig_AlarmOptChanged);
        for (const QString& name : clicks)
            page->Choice(qPrintable(name))->click();
        service_.route("PUT", kBasePath, TestReply::empty(204));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        const auto sent = service_.requests("PUT", kBasePath);
        // The button was pressed twice; the second press must not add a request.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(compact(sent.first().json()), body);
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 FGConfigChangePermissionPage::tr("Config setting success."));
        // The signal is expected once per save, and the header is asked to reload the fixed groups
        // as well, in every row and not just where freeze is 1.
        QCOMPARE(changed.count(), 1);
        QVERIFY(header_.calls.contains("RequestFrozenFeedGroups"));
        // The block as sent is stored, with its group, in either mode.
        const QJsonObject sentBody = sent.first().json();
        // The expected values come from the recorded body and not from the row's settings, so the
        // check also holds where an unknown alerttype of 0 went out as 2.
        const feedgroup_alert_info* block = GroupInfoCache::instance()->FindByInt(kGroup);
        QVERIFY(block);
        QCOMPARE(block->feedgroup, kGroup);
        QCOMPARE(block->alerttype, sentBody.value("alerttype").toInt());
        QCOMPARE(block->alertfeed, sentBody.value("alertfeed").toInt() == 1);
        QCOMPARE(block->alertreply, sentBody.value("alertreply").toInt() == 1);
        // The notifications page reads the new mode at once.
        auto* alarm = dlg->FindPage<FGConfigAlarmPage>();
        // The dialog is hidden by now but still owned by dlg, so its other pages can be read. The
        // notification buttons must be locked just when the stored alerttype is 2.
        QCOMPARE(alarm->FeedOn()->isEnabled(), block->alerttype != 2);
    }

    // Starts with alerttype 1, so the members' mode is active, then switches to the managers' mode
    // and back. Each switch must move the mode number, the checked button and the enabled rows
    // together.
    void permissionModeSwitching()
    {
        FGConfigChangePermissionPage* page = nullptr;
        auto dlg = permissionsLoaded(base(1, 1, 1, 1, 1, 1, 1, 1, 0), &page);
        QVERIFY(dlg);
        // Opens the alert sub-page, which has index 3.
        page->OnPushTabButton();
        QVERIFY(!page->SubPage(3)->isHidden());
        QSkinRadioButton* admin = page->Choice("alertAdminConfigCheck_");
        QSkinRadioButton* member = page->Choice("alertMemberConfigCheck_");
        // Clicking the chosen mode keeps it.
        member->click();
        QVERIFY(member->isChecked());
        QCOMPARE(page->AlertMode(), 2);
        admin->click();
        QVERIFY(admin->isChecked());
        QVERIFY(!member->isChecked());
        QCOMPARE(page->AlertMode(), 1);
        // Checked on the reply rows here; permissionChoices() does the same for the feed rows.
        QVERIFY(page->Choice("alertAdminReplyOff_")->isEnabled());
        QVERIFY(!page->Choice("alertMemberReplyOff_")->isEnabled());
        member->click();
        QCOMPARE(page->AlertMode(), 2);
        QVERIFY(!page->Choice("alertAdminReplyOff_")->isEnabled());
        // The fixed switch governs the delete choices.
        page->OnDeleteTabButton();
        // The settings had freeze 0, so the delete choices are open. The "fixed" row of
        // permissionChoices() shows the locked case.
        QVERIFY(page->Choice("deleteFeedMember_")->isEnabled());
    }

    // The page sends its whole block, so saving before the settings arrived would overwrite the
    // group with values nobody chose. The three rows cover an open request, a failed one and a
    // refused one.
    void permissionApplyWaitsForTheSettings_data()
    {
        QTest::addColumn<int>("status"); // 0: no answer yet
        QTest::newRow("not arrived") << 0;
        QTest::newRow("failed") << 500;
        QTest::newRow("refused") << 403;
    }

    void permissionApplyWaitsForTheSettings()
    {
        QFETCH(int, status);
        if (status == 0)
            service_.route("GET", kBasePath, TestReply::never());
        else
            service_.route("GET", kBasePath, TestReply::json(QJsonObject { { "error", "x" } }, status));
        FGConfigChangePermissionPage* page = nullptr;
        auto dlg = shownAt(group(2), &page);
        QVERIFY(dlg);
        // Makes sure the page did ask. Without this the checks could pass before the GET was even
        // sent.
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("GET", kBasePath).size(), 1, 10000);
        // The row with no answer is left out, since its request stays open.
        if (status != 0)
            QVERIFY(testkit::settle(service_));
        QVERIFY(!page->IsLoaded());
        QVERIFY(!page->ApplyButton()->isEnabled());
        // Calls the slot directly. A click on the disabled button would never reach it, so this
        // shows that the slot itself refuses as well.
        page->OnApplyButtonClicked();
        QVERIFY(!page->IsWaiting());
        QVERIFY(service_.requests("PUT", kBasePath).isEmpty());
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    // No choice is changed first: this page sends its block even when nothing differs, so Apply
    // alone brings on the 500. The dialog stays open and the cache gets no block.
    void permissionSaveFails()
    {
        FGConfigChangePermissionPage* page = nullptr;
        auto dlg = permissionsLoaded(base(1, 1, 1, 1, 1, 2, 1, 1, 0), &page);
        QVERIFY(dlg);
        service_.route("PUT", kBasePath, TestReply::json(QJsonObject { { "error", "x" } }, 500));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, FGConfigChangePermissionPage::tr("unknown error."));
        QVERIFY(dlg->isVisible());
        QVERIFY(!GroupInfoCache::instance()->FindByInt(kGroup));
    }

    // ---- information

    void informationChecks_data()
    {
        // A row has either a message, which means the page refused by itself and sent nothing, or
        // a body, which means the save went through.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("message"); // empty: sent
        QTest::addColumn<QString>("body");
        // The name is trimmed before the test for empty, so three spaces count as no name. The
        // description has changed in this row too, so the name check comes before anything is
        // sent.
        QTest::newRow("spaces only") << "   "
                                     << "x" << FGConfigChangeNamePage::tr("Please enter a groupfeed name.")
                                     << "";
        // Both fields are trimmed before the comparison: " Desktop client " becomes "Desktop
        // client", the name the group already has.
        QTest::newRow("nothing changed")
            << " Desktop client "
            << "The desktop client team "
            << FGConfigChangeNamePage::tr("There is no change. Please try again.") << "";
        // The comparison respects letter case. Both fields are sent, although the description is
        // the old one.
        QTest::newRow("letter case is a change")
            << "desktop Client" << "The desktop client team" << ""
            << "{\"description\":\"The desktop client team\",\"name\":\"desktop Client\"}";
        // An empty description is allowed, while an empty name is not.
        QTest::newRow("description cleared")
            << "Desktop client" << "  " << "" << "{\"description\":\"\",\"name\":\"Desktop client\"}";
        // U+FFFC is the character that marks an embedded object in text. It is replaced and not
        // dropped, so the two halves of the name stay apart.
        QTest::newRow("object replacement becomes a space")
            << QString("Desk%1top").arg(QChar(0xFFFC)) << "The desktop client team" << ""
            << "{\"description\":\"The desktop client team\",\"name\":\"Desk top\"}";
    }

    void informationChecks()
    {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, message);
        QFETCH(QString, body);
        FGConfigChangeNamePage* page = nullptr;
        auto dlg = shownAt(group(2), &page);
        QVERIFY(dlg);
        QCOMPARE(page->NameEdit()->text(), QString("Desktop client"));
        // "Desktop client" has 14 characters, counted against the limit of 60.
        QCOMPARE(page->NameCounter()->text(), QString("14/60"));
        page->NameEdit()->setText(name);
        page->DescriptionEdit()->setText(description);
        service_.route("PUT", kBasePath, TestReply::empty(204));
        if (!message.isEmpty()) {
            MsgBox::AnswerNext(QMessageBox::Ok);
            QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
            // Read straight after the click with no waiting, so the check has to run inside the
            // click, before any request.
            QCOMPARE(MsgBox::ShownBoxes().size(), 1);
            QCOMPARE(MsgBox::ShownBoxes().first().text, message);
            QVERIFY(testkit::settle(service_));
            QVERIFY(service_.requests("PUT", kBasePath).isEmpty());
            return;
        }
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // The name is locked while the save is under way; informationRefusals() checks that it
        // opens again after an error.
        QVERIFY(!page->NameEdit()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        const auto sent = service_.requests("PUT", kBasePath);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(compact(sent.first().json()), body);
        // The header must get the name as it was sent, so trimmed and with U+FFFC replaced, not
        // the raw text of the field.
        QVERIFY(header_.calls.contains(
            QString("UpdateGroupName %1 %2").arg(kGroup).arg(sent.first().json().value("name").toString())));
    }

    void informationLimits()
    {
        FGConfigChangeNamePage* page = nullptr;
        auto dlg = shownAt(group(2), &page);
        QVERIFY(dlg);
        page->NameEdit()->clear();
        // Types 70 letters one by one, as a user would. The last ten are cut off and the counter
        // stops at the limit.
        QTest::keyClicks(page->NameEdit(), QString(70, QLatin1Char('a')));
        QCOMPARE(page->NameEdit()->text().size(), 60);
        QCOMPARE(page->NameCounter()->text(), QString("60/60"));
    }

    // The error word is looked at as well as the status: of the two rows with 400,
    // "size_limit_exceeded" gets the capacity message and the other the one about the name.
    void informationRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("message");
        QTest::newRow("9") << 400 << "size_limit_exceeded"
                           << FGConfigChangeNamePage::tr("You can not upload capacity is insufficient.");
        QTest::newRow("400") << 400 << "x"
                             << FGConfigChangeNamePage::tr("groupFeed name can be entered only text.");
        QTest::newRow("409") << 409 << "already_exists"
                             << FGConfigChangeNamePage::tr(
                                    "The group name is already registered. Please re-enter.");
        QTest::newRow("500") << 500 << "x" << FGConfigChangeNamePage::tr("unkown error. try again.");
    }

    void informationRefusals()
    {
        QFETCH(int, status);
        QFETCH(QString, error);
        QFETCH(QString, message);
        FGConfigChangeNamePage* page = nullptr;
        auto dlg = shownAt(group(2), &page);
        QVERIFY(dlg);
        // A changed name is needed, or the page would report "no change" and send nothing.
        page->NameEdit()->setText("Desktop");
        service_.route("PUT", kBasePath, TestReply::json(QJsonObject { { "error", error } }, status));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        // The field opens again with the typed name still in it, so the user can correct it.
        QTRY_VERIFY_WITH_TIMEOUT(page->NameEdit()->isEnabled(), 10000);
        QVERIFY(dlg->isVisible());
        QCOMPARE(page->NameEdit()->text(), QString("Desktop"));
        // The entries carry arguments after the call name, so they are joined and searched for the
        // name instead of being compared whole.
        QVERIFY(!header_.calls.join(' ').contains("UpdateGroupName"));
    }

    // A click is a press and a release at one point on a cover button.
    void coverRemovedOrReplaced_data()
    {
        // The large picture is scaled to a width of 1024: 2000 * 1024 / 3000 is 682.67, which is
        // cut down to 682. The 800 x 600 picture is below that width and is not enlarged.
        QTest::addColumn<QSize>("picked"); // empty: removed
        QTest::addColumn<QSize>("sent");
        QTest::newRow("removed, had none: no change") << QSize() << QSize();
        QTest::newRow("3000 x 2000 sent as 1024 x 682") << QSize(3000, 2000) << QSize(1024, 682);
        QTest::newRow("800 x 600 at its own size") << QSize(800, 600) << QSize(800, 600);
    }

    void coverRemovedOrReplaced()
    {
        QFETCH(QSize, picked);
        QFETCH(QSize, sent);
        FGConfigChangeNamePage* page = nullptr;
        auto dlg = shownAt(group(2), &page);
        QVERIFY(dlg);
        QVERIFY(!page->HadCover());
        QWidget* box = page->ImageWidget();
        // A press that moves before its release does nothing.
        header_.pickedFile = dir_.filePath("none.png");
        // Press and release are one pixel apart. The state must stay 0, the value for an unchanged
        // cover.
        QTest::mousePress(box, Qt::LeftButton, {}, page->ChangeButtonRect().center());
        QTest::mouseRelease(box, Qt::LeftButton, {}, page->ChangeButtonRect().center() + QPoint(1, 0));
        QCOMPARE(page->CoverState(), 0);
        // The group has no cover, so removing it changes nothing: the state stays 0 and Apply
        // reports that there is no change.
        if (picked.isEmpty()) {
            QTest::mouseClick(box, Qt::LeftButton, {}, page->RemoveButtonRect().center());
            QCOMPARE(page->CoverState(), 0);
            MsgBox::AnswerNext(QMessageBox::Ok);
            QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
            QCOMPARE(MsgBox::ShownBoxes().last().text,
                     FGConfigChangeNamePage::tr("There is no change. Please try again."));
            return;
        }
        QImage image(picked, QImage::Format_RGB32);
        // A new QImage has undefined pixels, so it is filled before saving.
        image.fill(Qt::darkGreen);
        // The width in the name gives each row its own file.
        const QString file = dir_.filePath(QString("cover%1.png").arg(picked.width()));
        QVERIFY(image.save(file));
        header_.pickedFile = file;
        QTest::mouseClick(box, Qt::LeftButton, {}, page->ChangeButtonRect().center());
        // State 2 means that a new picture waits to be sent.
        QCOMPARE(page->CoverState(), 2);
        service_.route("PUT", kBasePath, TestReply::empty(204));
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        const QJsonObject body = service_.requests("PUT", kBasePath).first().json();
        QImage cover;
        // The cover travels inside the JSON as base64 text of a JPEG. The size alone is compared,
        // because JPEG does not keep the pixels exactly.
        QVERIFY(cover.loadFromData(QByteArray::fromBase64(body.value("coverimage").toString().toLatin1()), "JPG"));
        QCOMPARE(cover.size(), sent);
    }

    // ---- leaving

    void leave_data()
    {
        // The answer to the prepare request decides what is asked after the first question. The
        // answers are queued in the order of the boxes, so their number has to match the number of
        // texts.
        QTest::addColumn<int>("membertype");
        QTest::addColumn<QJsonObject>("prepared");
        QTest::addColumn<QList<int>>("answers"); // one per question asked
        QTest::addColumn<QStringList>("texts"); // the boxes shown
        QTest::addColumn<bool>("left");
        const QString first = FGConfigQuitPage::tr("Are you sure you want to leave the group?");
        QTest::newRow("member, yes") << 1 << QJsonObject { { "membertype", 1 } } << QList<int> { QMessageBox::Yes }
                                     << QStringList { first } << true;
        QTest::newRow("member, no") << 1 << QJsonObject { { "membertype", 1 } } << QList<int> { QMessageBox::No }
                                    << QStringList { first } << false;
        // Any way out of the box other than Yes counts as staying; Cancel stands for closing it.
        QTest::newRow("member, box closed")
            << 1 << QJsonObject { { "membertype", 1 } } << QList<int> { QMessageBox::Cancel }
            << QStringList { first } << false;
        // needadmin 0 means that other managers remain, so the manager is asked to confirm giving
        // up the role.
        QTest::newRow("manager among others, yes yes")
            << 2 << QJsonObject { { "membertype", 2 }, { "needadmin", 0 } }
            << QList<int> { QMessageBox::Yes, QMessageBox::Yes }
            << QStringList { first,
                             FGConfigQuitPage::tr("Are you sure you want to give up and leave with "
                                                  "administrator privileges?") }
            << true;
        QTest::newRow("manager among others, yes no")
            << 2 << QJsonObject { { "membertype", 2 }, { "needadmin", 0 } }
            << QList<int> { QMessageBox::Yes, QMessageBox::No }
            << QStringList { first,
                             FGConfigQuitPage::tr("Are you sure you want to give up and leave with "
                                                  "administrator privileges?") }
            << false;
        // needadmin 1 with removegroup 0 ends the leave: the box is a notice with Ok, not a
        // question, and the leave request is not sent.
        QTest::newRow("sole manager with members")
            << 2 << QJsonObject { { "membertype", 2 }, { "needadmin", 1 }, { "removegroup", 0 } }
            << QList<int> { QMessageBox::Yes, QMessageBox::Ok }
            << QStringList { first, FGConfigQuitPage::tr("After specifying the new administrator can quit.") }
            << false;
        // needadmin 1 with removegroup 1: nobody else is left, so the second question warns that
        // the group will be deleted.
        QTest::newRow("last member, yes yes")
            << 2 << QJsonObject { { "membertype", 2 }, { "needadmin", 1 }, { "removegroup", 1 } }
            << QList<int> { QMessageBox::Yes, QMessageBox::Yes }
            << QStringList { first,
                             FGConfigQuitPage::tr("Last members leave because the group will be "
                                                  "deleted.\nAre you sure you want to "
                                                  "leave?") }
            << true;
    }

    // The steps run in a fixed order: first question, prepare request, a second box where the
    // answer calls for one, leave request, then the header is told and the dialog closes. Each row
    // stops at some point on this way or runs to its end.
    void leave()
    {
        QFETCH(int, membertype);
        QFETCH(QJsonObject, prepared);
        QFETCH(QList<int>, answers);
        QFETCH(QStringList, texts);
        QFETCH(bool, left);
        service_.route("DELETE", kPreparePath, TestReply::json(prepared));
        service_.route("DELETE", kLeavePath, TestReply::empty(204));
        FGConfigQuitPage* page = nullptr;
        auto dlg = shownAt(group(membertype), &page);
        QVERIFY(dlg);
        for (int answer : answers)
            MsgBox::AnswerNext(answer);
        QTest::mouseClick(page->QuitButton(), Qt::LeftButton);
        if (left) {
            QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
            QCOMPARE(service_.requests("DELETE", kLeavePath).first().path, QString("/v3/feedgroup/user/40"));
            // The whole list is compared, so one removal and no other header call is accepted.
            QCOMPARE(header_.calls, QStringList { QString("RemoveFeedGroup %1 %2 1").arg(kTeam).arg(kGroup) });
        } else {
            // The dialog stays open here, so the end of the flow is read from IsLeaving() instead.
            // The settle then gives a wrongly sent leave request time to appear.
            QTRY_VERIFY_WITH_TIMEOUT(!page->IsLeaving(), 10000);
            QVERIFY(testkit::settle(service_));
            QVERIFY(service_.requests("DELETE", kLeavePath).isEmpty());
            QVERIFY(dlg->isVisible());
            QVERIFY(page->QuitButton()->isEnabled());
        }
        QStringList shown;
        for (const MsgBox::ShownBox& box : MsgBox::ShownBoxes())
            shown << box.text;
        QCOMPARE(shown, texts);
        // Nothing may be sent before the first Yes. With No or Cancel the prepare request must be
        // missing as well.
        QCOMPARE(service_.requests("DELETE", kPreparePath).size(), answers.first() == QMessageBox::Yes ? 1 : 0);
    }

    void leaveFixedGroup_data()
    {
        QTest::addColumn<int>("membertype");
        QTest::newRow("member: told, nothing asked") << 1;
        QTest::newRow("manager: may leave") << 2;
    }

    // In a fixed group a plain member gets a notice in place of the question, while a manager gets
    // the usual question.
    void leaveFixedGroup()
    {
        QFETCH(int, membertype);
        feedgroup_info record = group(membertype);
        record.freeze = true;
        service_.route("DELETE", kPreparePath, TestReply::json(QJsonObject { { "membertype", membertype } }));
        FGConfigQuitPage* page = nullptr;
        auto dlg = shownAt(record, &page);
        QVERIFY(dlg);
        // The manager says No, so the flow stops at the first box and both rows end with just one
        // box shown.
        MsgBox::AnswerNext(membertype == 1 ? QMessageBox::Ok : QMessageBox::No);
        QTest::mouseClick(page->QuitButton(), Qt::LeftButton);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 membertype == 1
                     ? FGConfigQuitPage::tr("Only administrator is able to use\nexit of fixed groupfeed.")
                     : FGConfigQuitPage::tr("Are you sure you want to leave the group?"));
    }

    void leavePublicGroup_data()
    {
        QTest::addColumn<bool>("removegroup");
        QTest::newRow("group stays") << false;
        QTest::newRow("group removed") << true;
    }

    // A public group is reported to the header by OnPublicGroupQuit and not by RemoveFeedGroup.
    // The call carries the member count after leaving, 12 - 1 = 11, the unchanged feed count of 30
    // and whether the group was removed.
    void leavePublicGroup()
    {
        QFETCH(bool, removegroup);
        feedgroup_info record = group(1);
        record.ispublic = true;
        record.usercount = 12;
        record.feedcount = 30;
        service_.route("DELETE", kPreparePath,
                       TestReply::json(QJsonObject { { "membertype", 1 }, { "removegroup", removegroup ? 1 : 0 } }));
        service_.route("DELETE", kLeavePath, TestReply::empty(204));
        FGConfigQuitPage* page = nullptr;
        auto dlg = shownAt(record, &page);
        QVERIFY(dlg);
        // One Yes is enough in both rows: for a plain member, removegroup 1 brings no second
        // question.
        MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::mouseClick(page->QuitButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        QCOMPARE(header_.calls,
                 QStringList { QString("OnPublicGroupQuit %1 %2 %3 11 30").arg(kTeam).arg(kGroup).arg(int(removegroup)) });
    }

    // A second press while a step waits does not run the leave again.
    void leaveSecondPress()
    {
        // The delay keeps the leave between its steps long enough for the second press to fall
        // into that gap.
        service_.route("DELETE", kPreparePath, [](const TestRequest&) {
            TestReply reply = TestReply::json(QJsonObject { { "membertype", 1 } });
            reply.delayMs = 300;
            return reply;
        });
        service_.route("DELETE", kLeavePath, TestReply::empty(204));
        FGConfigQuitPage* page = nullptr;
        auto dlg = shownAt(group(1), &page);
        QVERIFY(dlg);
        MsgBox::AnswerNext(QMessageBox::Yes);
        // The second Yes is bait. Were the leave to run twice, the second run would take it;
        // PendingAnswers() at the end proves that it is still there.
        MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::mouseClick(page->QuitButton(), Qt::LeftButton);
        QVERIFY(page->IsLeaving());
        QVERIFY(!page->QuitButton()->isEnabled());
        // The button is disabled, so the slot is called directly to check its own guard.
        page->OnQuitButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!dlg->isVisible(), 10000);
        QVERIFY(testkit::settle(service_));
        QCOMPARE(service_.requests("DELETE", kPreparePath).size(), 1);
        QCOMPARE(service_.requests("DELETE", kLeavePath).size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::PendingAnswers(), 1);
    }

    // The prepare step succeeds and the leave itself fails with 500. No error box is shown: the
    // first question stays the single box, the dialog remains open and the header hears nothing.
    void leaveFailsSilently()
    {
        service_.route("DELETE", kPreparePath, TestReply::json(QJsonObject { { "membertype", 1 } }));
        service_.route("DELETE", kLeavePath, TestReply::json(QJsonObject { { "error", "x" } }, 500));
        FGConfigQuitPage* page = nullptr;
        auto dlg = shownAt(group(1), &page);
        QVERIFY(dlg);
        MsgBox::AnswerNext(QMessageBox::Yes);
        QTest::mouseClick(page->QuitButton(), Qt::LeftButton);
        // Waits for the request first. IsLeaving() alone would not show that the flow got as far
        // as the leave step.
        QTRY_COMPARE_WITH_TIMEOUT(service_.requests("DELETE", kLeavePath).size(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!page->IsLeaving(), 10000);
        QVERIFY(dlg->isVisible());
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QVERIFY(header_.calls.isEmpty());
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in this .cpp and not in a
// header.
ZENTRO_TEST_MAIN(TestFGConfigPages)
#include "tst_fgconfigpages.moc"
