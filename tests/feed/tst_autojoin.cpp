// The batch-invite page of a group's settings: the states its reading
// shows, the bodies Apply sends and every answer to them.

#include "../main/HeaderTestKit.h"
#include "ModalAnswer.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "feed/FGConfigAutoJoinPage.h"
#include "feed/FGConfigDlg.h"
#include "pickers/DepartmentSelectDlg.h"
#include "widgets/FGConfigTabButton.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinRadioButton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 7;
// Ends up in the request path, which states() expects to finish in 40.
constexpr qint64 kGroup = 40;
// The pattern under which routes are set and recorded requests are looked up. The recorded path
// itself carries the real number in place of {id}.
const char* const kPath = "/v3/feedgroup/autojoin/{id}";

// Takes the place of the application's header and counts the refreshes asked for. One refresh is
// the sign that Apply went through, and none that it was refused.
class AutoJoinHeader : public HeaderLink
{
public:
    void RefreshGroupFeedWidget() override { ++refreshed; }
    int refreshed = 0;
};

feedgroup_info groupRecord()
{
    feedgroup_info record;
    record.team = kTeam;
    record.feedgroup = kGroup;
    record.groupname = "Design";
    record.membertype = 2;
    return record;
}

// QJsonObject keeps its keys sorted, so the text does not depend on the order in which the page
// filled the body and can be compared as a string.
QString compact(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

} // namespace

class TestAutoJoin : public QObject
{
    Q_OBJECT

    TestService service_;
    AppConfig* config_ = nullptr;
    AutoJoinHeader header_;

    // A settings window whose page read the setting.
    std::unique_ptr<FGConfigDlg> loaded(const QJsonObject& setting)
    {
        // Set before the tab is clicked, because the click starts the reading. The function
        // returns null if the window does not show or the page still waits after ten seconds, so
        // callers verify the pointer first.
        service_.route("GET", kPath, TestReply::json(setting));
        auto dlg = std::make_unique<FGConfigDlg>(groupRecord());
        dlg->show();
        if (!QTest::qWaitForWindowExposed(dlg.get()))
            return nullptr;
        // The page reads the setting when its tab first shows it.
        dlg->AutoJoinTab()->click();
        // This tells that the reading has ended, not that it went well. It relies on the page
        // waiting already when the click returns, or the check would pass too early.
        if (!QTest::qWaitFor([&] { return !dlg->AutoJoinPage()->IsWaiting(); }, 10000))
            return nullptr;
        return dlg;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        config_ = new AppConfig(this);
        QVERIFY(serveClient(service_));
        // The lookup gives the same header for whichever widget asks, so the page reaches the
        // counter from anywhere in the window.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    // The header is a member of this object, so the link is taken back before the object goes away
    // and leaves a dangling pointer.
    void cleanupTestCase() { HeaderLink::Install(nullptr, {}); }

    void init()
    {
        // Comes first, so that requests still under way from the test before have ended before the
        // lists are cleared. A late one would otherwise be counted in the next test.
        QVERIFY(testkit::settle(service_));
        // Shown boxes and queued answers are static and outlive a test. A leftover answer would be
        // given to the wrong box.
        MsgBox::ClearShownBoxes();
        MsgBox::ClearPendingAnswers();
        service_.clearRoutes();
        service_.clearRequests();
        header_.refreshed = 0;
    }

    void states_data()
    {
        QTest::addColumn<QJsonObject>("setting");
        QTest::addColumn<QString>("checked"); // "off", "none", "all", "department", "job"
        QTest::addColumn<QString>("departmentSummary");
        QTest::addColumn<QString>("jobSummary");
        // The reply still names a department, but with auto_join at 0 it is not taken over: the
        // summary counts 0.
        QTest::newRow("off") << QJsonObject { { "auto_join", 0 }, { "department", QJsonArray { "3" } } }
                             << "off"
                             << "Division (0)"
                             << "Job title (0), Position (0)";
        QTest::newRow("all") << QJsonObject { { "auto_join", 1 }, { "join_all", 1 } } << "all"
                             << "Division (0)"
                             << "Job title (0), Position (0)";
        // Both lists are filled, yet only the three departments count. The job title is dropped
        // and its summary stays at 0.
        QTest::newRow("departments win over job titles")
            << QJsonObject { { "auto_join", 1 },
                             { "join_all", 0 },
                             { "department", QJsonArray { "3", "4", "5" } },
                             { "job_title", QJsonArray { "8" } } }
            << "department"
            << "Division (3)"
            << "Job title (0), Position (0)";
        QTest::newRow("job titles only")
            << QJsonObject { { "auto_join", 1 }, { "job_title", QJsonArray { "8", "9" } } } << "job"
            << "Division (0)"
            << "Job title (2), Position (0)";
        // Switched on without join_all or a list, which leaves all three choices unselected.
        QTest::newRow("on, nothing chosen") << QJsonObject { { "auto_join", 1 } } << "none"
                                            << "Division (0)"
                                            << "Job title (0), Position (0)";
    }

    void states()
    {
        QFETCH(QJsonObject, setting);
        QFETCH(QString, checked);
        QFETCH(QString, departmentSummary);
        QFETCH(QString, jobSummary);
        auto dlg = loaded(setting);
        QVERIFY(dlg);
        FGConfigAutoJoinPage* page = dlg->AutoJoinPage();
        QCOMPARE(service_.requests("GET", kPath).first().path, QString("/v3/feedgroup/autojoin/40"));
        // The one word in "checked" decides all the states below. For "department" the switch is
        // on, the choices are enabled, and only the department's button is selected with its add
        // button usable. For "none" the switch is on, but no choice is selected and both add
        // buttons are disabled.
        QCOMPARE(page->AutoJoinCheck()->isChecked(), checked != "off");
        QCOMPARE(page->Choices()->isEnabled(), checked != "off");
        QCOMPARE(page->AllButton()->isChecked(), checked == "all");
        QCOMPARE(page->DepartmentButton()->isChecked(), checked == "department");
        QCOMPARE(page->JobPositionButton()->isChecked(), checked == "job");
        QCOMPARE(page->DepartmentAddButton()->isEnabled(), checked == "department");
        QCOMPARE(page->JobPositionAddButton()->isEnabled(), checked == "job");
        QCOMPARE(page->DepartmentSummary(), departmentSummary);
        QCOMPARE(page->JobPositionSummary(), jobSummary);
        // An ordinary reading shows no message.
        QVERIFY(MsgBox::ShownBoxes().isEmpty());
    }

    void loadErrors_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("403") << 403 << FGConfigAutoJoinPage::tr("You do not have permission.");
        QTest::newRow("500") << 500 << FGConfigAutoJoinPage::tr("Failed to load auto invite settings.");
    }

    void loadErrors()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        // loaded() is not used here, since it routes a successful reply and this test needs the
        // reading to fail.
        service_.route("GET", kPath, TestReply::json(QJsonObject { { "error", "x" } }, status));
        auto second = std::make_unique<FGConfigDlg>(groupRecord());
        // Queued before the page is opened, so that the message box finds its answer waiting and
        // does not hold up the test.
        MsgBox::AnswerNext(QMessageBox::Ok);
        second->show();
        second->AutoJoinTab()->click();
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        // After the failure the page shows the setting as off and has stopped waiting, so it does
        // not stay locked.
        QVERIFY(!second->AutoJoinPage()->AutoJoinCheck()->isChecked());
        QVERIFY(!second->AutoJoinPage()->IsWaiting());
    }

    void bodies_data()
    {
        QTest::addColumn<QJsonObject>("setting");
        QTest::addColumn<bool>("switchOff");
        QTest::addColumn<QString>("body");
        // The department read from the service must not appear in the body once the switch is off.
        QTest::newRow("switched off: type 0 whatever was chosen")
            << QJsonObject { { "auto_join", 1 }, { "department", QJsonArray { "3" } } } << true
            << "{\"type\":0}";
        QTest::newRow("all: type 1") << QJsonObject { { "auto_join", 1 }, { "join_all", 1 } } << false
                                     << "{\"type\":1}";
        // A choice by list sends no type, and the numbers go back as the strings they came as.
        QTest::newRow("three departments")
            << QJsonObject { { "auto_join", 1 }, { "department", QJsonArray { "3", "4", "5" } } } << false
            << "{\"department\":[\"3\",\"4\",\"5\"]}";
        // Job titles and positions belong to one choice, so both keys are sent and the unused one
        // is an empty list. Departments are left out altogether.
        QTest::newRow("two job titles, no position")
            << QJsonObject { { "auto_join", 1 }, { "job_title", QJsonArray { "8", "9" } } } << false
            << "{\"job_position\":[],\"job_title\":[\"8\",\"9\"]}";
    }

    void bodies()
    {
        QFETCH(QJsonObject, setting);
        QFETCH(bool, switchOff);
        QFETCH(QString, body);
        auto dlg = loaded(setting);
        QVERIFY(dlg);
        FGConfigAutoJoinPage* page = dlg->AutoJoinPage();
        if (switchOff)
            QTest::mouseClick(page->AutoJoinCheck(), Qt::LeftButton);
        QCOMPARE(page->AutoJoinCheck()->isChecked(), !switchOff);
        // Added only after the window has read its setting. The answer for the success message is
        // queued before the click for the same reason as in loadErrors().
        service_.route("PUT", kPath, TestReply::empty(204));
        MsgBox::AnswerNext(QMessageBox::Ok);
        // From here on the window deletes itself when it closes, so the unique_ptr has to let go
        // of it or it would be deleted twice. The QPointer shows when it is gone. The page goes
        // with it and must not be used after that.
        QPointer<FGConfigDlg> guard(dlg.release());
        guard->setAttribute(Qt::WA_DeleteOnClose);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // A second press while the first is on its way sends nothing.
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // The refresh marks the end of a successful Apply, so the requests are counted only after
        // it.
        QTRY_COMPARE_WITH_TIMEOUT(header_.refreshed, 1, 10000);
        const auto sent = service_.requests("PUT", kPath);
        // Two presses and one request: the second press was ignored.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(compact(sent.first().json()), body);
        QCOMPARE(MsgBox::ShownBoxes().last().text, FGConfigAutoJoinPage::tr("Config setting success."));
        // Success closes the whole settings window.
        QTRY_VERIFY_WITH_TIMEOUT(!guard, 10000);
    }

    void nothingChosen_data()
    {
        QTest::addColumn<bool>("department");
        // The same refusal is expected for either choice that needs a list.
        QTest::newRow("division") << true;
        QTest::newRow("job title or position") << false;
    }

    void nothingChosen()
    {
        QFETCH(bool, department);
        auto dlg = loaded(QJsonObject { { "auto_join", 1 } });
        QVERIFY(dlg);
        FGConfigAutoJoinPage* page = dlg->AutoJoinPage();
        QTest::mouseClick(department ? page->DepartmentButton() : page->JobPositionButton(), Qt::LeftButton);
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(page->ApplyButton(), Qt::LeftButton);
        // Compared without waiting: the refusal has to come during the click itself, before a
        // request is made.
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text,
                 FGConfigAutoJoinPage::tr("No item selected. please try again."));
        // Gives a request sent by mistake the time to arrive. Checking at once could pass merely
        // because it was still on its way.
        QVERIFY(testkit::settle(service_));
        QVERIFY(service_.requests("PUT", kPath).isEmpty());
    }

    void applyRefusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("reply");
        QTest::addColumn<QString>("message");
        QTest::newRow("400") << 400 << QJsonObject { { "error", "x" } }
                             << FGConfigAutoJoinPage::tr("The setup failed. Please check your selection.");
        QTest::newRow("403") << 403 << QJsonObject { { "error", "x" } }
                             << FGConfigAutoJoinPage::tr("You do not have permission.");
        // The number in the reply goes into the message. Without it, as in the next row, a general
        // text is used.
        QTest::newRow("413 with a maximum")
            << 413 << QJsonObject { { "error", "max_usercount" }, { "max_usercount", 50 } }
            << "You cannot invite more than 50 people.";
        QTest::newRow("413 without") << 413 << QJsonObject { { "error", "max_usercount" } }
                                     << FGConfigAutoJoinPage::tr("Too many users in group.");
        // An empty body and a status without a message of its own end in the fallback text.
        QTest::newRow("500") << 500 << QJsonObject() << FGConfigAutoJoinPage::tr("unknown error.");
    }

    void applyRefusals()
    {
        QFETCH(int, status);
        QFETCH(QJsonObject, reply);
        QFETCH(QString, message);
        auto dlg = loaded(QJsonObject { { "auto_join", 1 }, { "join_all", 1 } });
        QVERIFY(dlg);
        // Routed after loaded(), so the reading succeeds and only the Apply is refused.
        service_.route("PUT", kPath, TestReply::json(reply, status));
        MsgBox::AnswerNext(QMessageBox::Ok);
        QTest::mouseClick(dlg->AutoJoinPage()->ApplyButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(MsgBox::ShownBoxes().size(), 1, 10000);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        // A refusal leaves the window open with the choice as it was, so the user can change it
        // and try again. The header is not refreshed, since nothing was changed.
        QVERIFY(dlg->isVisible());
        QVERIFY(dlg->AutoJoinPage()->AllButton()->isChecked());
        QCOMPARE(header_.refreshed, 0);
    }

    // A picker left with Cancel keeps the choice and its summary.
    void cancelledPickerKeepsTheChoice()
    {
        auto dlg = loaded(QJsonObject { { "auto_join", 1 }, { "department", QJsonArray { "3", "4" } } });
        QVERIFY(dlg);
        FGConfigAutoJoinPage* page = dlg->AutoJoinPage();
        bool asked = false;
        // Set up before the click, because the picker is modal and the click does not return until
        // it is closed.
        testkit::answerModal<DepartmentSelectDlg>([&](DepartmentSelectDlg* picker) {
            asked = true;
            // Changes the picker's list before cancelling, to prove that the change is dropped: 9
            // must not reach the page, which keeps 3 and 4 and a count of 2.
            picker->departmentIds = { 9 };
            picker->done(DepartmentSelectDlg::CancelResult);
        });
        QTest::mouseClick(page->DepartmentAddButton(), Qt::LeftButton);
        // Without this check the test would also pass if the picker had not opened at all.
        QTRY_VERIFY_WITH_TIMEOUT(asked, 10000);
        QCOMPARE(page->selectedDepartments, (QVector<qint64> { 3, 4 }));
        QCOMPARE(page->DepartmentSummary(), QString("Division (2)"));
    }

    // Close on the page closes the settings window, which holds it a level deeper.
    void closeClosesTheSettings()
    {
        // An empty reply is enough, since only the closing matters here.
        auto dlg = loaded(QJsonObject());
        QVERIFY(dlg);
        // Counting the signal shows that the window is rejected exactly once and not merely
        // hidden.
        QSignalSpy rejected(dlg.get(), &QDialog::rejected);
        QTest::mouseClick(dlg->AutoJoinPage()->CloseButton(), Qt::LeftButton);
        QCOMPARE(rejected.size(), 1);
        QVERIFY(!dlg->isVisible());
    }
};

ZENTRO_TEST_MAIN(TestAutoJoin)
#include "tst_autojoin.moc"
