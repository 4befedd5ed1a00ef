/*
 * Fills in and saves the schedule form against a local service whose replies are set in init().
 * editor() makes a form for a new schedule, while the tests of changes build their own and call
 * SetEditMode() before SetScheduleData(). save() clicks the form's button; after settle() the
 * tests read the request's query or body, the message boxes and the calls the header recorded. The
 * form and the service are made anew for each test, while the header, the team and the
 * configuration last for the run.
 */
#include "TestService.h"
#include "api/EdgeBaseLimits.h"
#include "api/Zentroapi.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/NewScheduleDlg.h"
#include "widgets/MsgBox.h"
#include "widgets/QSkinComboBox.h"

#include "Settle.h"
#include "TestMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 4;

// Opens nothing and just keeps a log, so the tests see which calls the form makes, and in what
// order, without any detail window.
class RecordingHeader : public HeaderLink
{
public:
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day) override
    {
        calls << QStringLiteral("detail %1 %2 %3").arg(team).arg(schedule).arg(day.toString(Qt::ISODate));
        return 0;
    }
    void OnScheduleCreated(const schedule_info& s) override
    {
        // Logs the title here, while the saved call logs the schedule's number, which
        // aChangeReopensTheDetail() compares with the service's answer.
        calls << QStringLiteral("created %1 %2").arg(s.teamSeq).arg(s.title);
    }
    void OnScheduleSaved(const schedule_info& s) override
    {
        calls << QStringLiteral("saved %1 %2").arg(s.teamSeq).arg(s.scheduleSeq);
    }
    void CloseScheduleDetail(qint64 schedule) override { calls << QStringLiteral("close %1").arg(schedule); }
    QStringList calls;
};

QDateTime at(const QDate& day, int h, int m)
{
    return QDateTime(day, QTime(h, m));
}

} // namespace

class TestScheduleEditor : public QObject
{
    Q_OBJECT

    RecordingHeader header_;
    std::unique_ptr<TestService> service_;
    std::unique_ptr<NewScheduleDlg> dlg_;

    // Gives a form with a title already in it, since a blank one is refused before any request
    // goes out. dlg_ owns the form, so the pointer is good until the next editor() call or
    // cleanup().
    NewScheduleDlg* editor(const QDateTime& start)
    {
        dlg_ = std::make_unique<NewScheduleDlg>(kTeam);
        dlg_->SetStartDateTime(start);
        dlg_->findChild<QLineEdit*>("titleLineEdit_")->setText(QStringLiteral("Planning"));
        return dlg_.get();
    }

    // The same button creates a schedule and saves a change, so this serves both kinds of test.
    void save() { QTest::mouseClick(dlg_->findChild<QPushButton*>("createButton_"), Qt::LeftButton); }

    // Gives an empty object if nothing was sent. A test then fails on a missing value instead of
    // crashing on last().
    QJsonObject lastBody(const QByteArray& method) const
    {
        const QList<TestRequest> list = service_->requests(method, "/v3/schedule");
        return list.isEmpty() ? QJsonObject() : list.last().json();
    }

private slots:
    void initTestCase()
    {
        // The test object is its parent and deletes it at the end of the run.
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("editor@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
    }

    void init()
    {
        service_ = std::make_unique<TestService>();
        QVERIFY(service_->listen());
        // The address is read after listen(), and again for each test because the service is new
        // each time. Every server argument gets it, so requests for different servers land in one
        // log.
        const ServerInfo s { false, service_->hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("bearer", "token", "refresh", 3600);
        service_->route("POST", "/v3/schedule", TestReply::json(QJsonObject { { "result", 1 } }));
        // The id differs from those the tests edit, so a test can tell whether the service's
        // answer or the old id was passed on.
        service_->route("PUT", "/v3/schedule", TestReply::json(QJsonObject { { "result", 9040 } }));
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
        // Puts back the default limits, which checksStopTheRequest() lowers to two attendees.
        SetEdgeBaseLimits(edge_base_limits());
    }

    void cleanup()
    {
        // The form goes before the service that it sends its requests to.
        dlg_.reset();
        MsgBox::ClearPendingAnswers();
        service_.reset();
    }

    void defaultTimes_data()
    {
        QTest::addColumn<QTime>("opened");
        QTest::addColumn<QTime>("start");
        // The start goes back to the last half hour and never forward: 10:47 becomes 10:30, and
        // 10:12 becomes 10:00.
        QTest::newRow("late in the hour") << QTime(10, 47) << QTime(10, 30);
        QTest::newRow("early in the hour") << QTime(10, 12) << QTime(10, 0);
        // The seconds are dropped too, so 10:30:59 starts at 10:30:00.
        QTest::newRow("on the half hour") << QTime(10, 30, 59) << QTime(10, 30);
    }

    void defaultTimes()
    {
        QFETCH(QTime, opened);
        QFETCH(QTime, start);
        const QDate day(2026, 5, 12);
        NewScheduleDlg* e = editor(QDateTime(day, opened));
        QCOMPARE(e->StartTime(), QDateTime(day, start));
        // A new schedule lasts one hour from the rounded start, not from the time the form was
        // opened: 10:47 gives 10:30 to 11:30.
        QCOMPARE(e->EndTime(), QDateTime(day, start).addSecs(3600));
        QCOMPARE(e->windowTitle(), QStringLiteral("New schedule [Bluefield Ltd]"));
    }

    void repeatChoicesBySpan_data()
    {
        QTest::addColumn<int>("days");
        // One digit for each choice, 1 if offered. A choice drops out once the schedule is longer
        // than its interval: three days rule out daily, and eight days weekly as well.
        QTest::addColumn<QString>("offered"); // of daily, weekly, monthly, yearly
        QTest::newRow("one day") << 0 << "1111";
        QTest::newRow("Monday to Wednesday") << 2 << "0111";
        QTest::newRow("eight days") << 7 << "0011";
        QTest::newRow("five weeks") << 34 << "0001";
        // 365 days on from 11 May 2026 is 11 May 2027, so even a yearly repeat would meet itself.
        QTest::newRow("over a year") << 365 << "0000";
    }

    void repeatChoicesBySpan()
    {
        QFETCH(int, days);
        QFETCH(QString, offered);
        NewScheduleDlg* e = editor(at(QDate(2026, 5, 11), 9, 0));
        // Daily is chosen while the span is still one day, so that a longer span has a choice to
        // take away.
        e->RepeatChoice()->setCurrentIndex(NewScheduleDlg::Daily);
        QVERIFY(e->RepeatEnd().isValid());
        e->ChooseEndDate(QDate(2026, 5, 11).addDays(days));
        QString got;
        // Index 0 is no repeat, so the four digits come from 1 to 4.
        for (int i = 1; i < 5; ++i)
            got += e->RepeatOffered(i) ? '1' : '0';
        QCOMPARE(got, offered);
        // Daily is gone from all but the one-day span: back to no repeat.
        QCOMPARE(e->RepeatChoice()->currentIndex(), days == 0 ? 1 : 0);
        // When the choice falls back to no repeat, the repeat end must be cleared with it.
        QCOMPARE(e->RepeatEnd().isValid(), days == 0);
    }

    void repeatEnds()
    {
        NewScheduleDlg* e = editor(at(QDate(2026, 5, 17), 9, 0));
        e->RepeatChoice()->setCurrentIndex(NewScheduleDlg::Weekly);
        // A weekly series gets one year by default, a yearly one five years: 17 May 2027 against
        // 17 May 2031.
        QCOMPARE(e->RepeatEnd().date(), QDate(2027, 5, 17));
        e->RepeatChoice()->setCurrentIndex(NewScheduleDlg::Yearly);
        QCOMPARE(e->RepeatEnd().date(), QDate(2031, 5, 17));
        // The two yearly settings are by date and by week, as the rows of requestBodies_data()
        // show. Monthly has one setting, so its box is disabled.
        QCOMPARE(e->RepeatSetting()->count(), 2);
        e->RepeatChoice()->setCurrentIndex(NewScheduleDlg::Monthly);
        QCOMPARE(e->RepeatSetting()->count(), 1);
        QVERIFY(!e->RepeatSetting()->isEnabled());
        e->RepeatChoice()->setCurrentIndex(NewScheduleDlg::NoRepeat);
        QVERIFY(!e->RepeatEnd().isValid());
    }

    void movingTheStartMovesTheEnd()
    {
        NewScheduleDlg* e = editor(at(QDate(2026, 5, 11), 10, 0));
        // Fixes the length at one hour, from 10:00 to 11:00, which both moves below must keep.
        e->ChooseEndTime(QTime(11, 0));
        e->ChooseStartDate(QDate(2026, 5, 13));
        QCOMPARE(e->StartTime(), at(QDate(2026, 5, 13), 10, 0));
        QCOMPARE(e->EndTime(), at(QDate(2026, 5, 13), 11, 0));
        // The new start equals the old end. Without the shift the schedule would have no length;
        // with it the end becomes 12:00.
        e->ChooseStartTime(QTime(11, 0));
        QCOMPARE(e->EndTime(), at(QDate(2026, 5, 13), 12, 0));
    }

    void requestBodies_data()
    {
        QTest::addColumn<QDate>("day");
        QTest::addColumn<int>("repeat");
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("allDay");
        // Only the keys listed are compared, so a row leaves out whatever it isn't about.
        QTest::addColumn<QString>("expected"); // key=value;...
        // Sunday is sent as 0, not as the 7 that QDate gives it.
        QTest::newRow("weekly from a Sunday")
            << QDate(2026, 5, 17) << 2 << 0 << false
            << "repeatStatus=WEEK;repeatType=WEEK;repeatInfo=0;repeatEndDate=20270517";
        QTest::newRow("monthly") << QDate(2026, 5, 13) << 3 << 0 << false
                                 << "repeatStatus=MONTH;repeatType=DAY;repeatInfo=13;repeatPeriod=0";
        QTest::newRow("yearly by date")
            << QDate(2024, 5, 17) << 4 << 0 << false
            << "repeatStatus=YEAR;repeatType=MONTH_DAY;repeatInfo=5,17;repeatPeriod=0";
        // The info is month and weekday, and the period is the week: 17 May 2024 is the third
        // Friday of May, hence "5,5" and 3.
        QTest::newRow("yearly by week")
            << QDate(2024, 5, 17) << 4 << 1 << false
            << "repeatStatus=YEAR;repeatType=MONTH_WEEK;repeatInfo=5,5;repeatPeriod=3";
        // The form starts at 09:00, yet an all-day schedule sends 0000 for both times.
        QTest::newRow("all day, no repeat") << QDate(2026, 5, 13) << 0 << 0 << true
                                            << "repeatStatus=NONE;allTime=true;startTime=0000;endTime=0000";
        QTest::newRow("timed") << QDate(2026, 5, 13) << 0 << 0 << false
                               << "startDate=20260513;startTime=0900;endTime=1000;title=Planning";
    }

    void requestBodies()
    {
        QFETCH(QDate, day);
        QFETCH(int, repeat);
        QFETCH(int, setting);
        QFETCH(bool, allDay);
        QFETCH(QString, expected);
        NewScheduleDlg* e = editor(at(day, 9, 0));
        e->RepeatChoice()->setCurrentIndex(repeat);
        // Only monthly (3) and yearly (4) use the second box; the setting column is ignored for
        // the other rows.
        if (repeat >= 3)
            e->RepeatSetting()->setCurrentIndex(setting);
        if (allDay)
            QTest::mouseClick(e->findChild<QAbstractButton*>("allDayCheckBox_"), Qt::LeftButton);
        QPointer<NewScheduleDlg> open(e);
        save();
        QVERIFY(testkit::settle(*service_));
        const QJsonObject body = lastBody("POST");
        for (const QString& pair : expected.split(';')) {
            const QString key = pair.section('=', 0, 0);
            const QString value = pair.section('=', 1);
            // The body mixes booleans, numbers and strings, so each value is turned into text to
            // match the row. A missing key gives an empty string and fails the comparison.
            const QJsonValue v = body.value(key);
            const QString got = v.isBool() ? (v.toBool() ? "true" : "false")
                : v.isDouble()             ? QString::number(v.toDouble())
                                           : v.toString();
            QCOMPARE(key + "=" + got, pair);
        }
        // Comparing the whole list also shows that creating a schedule doesn't open its detail
        // window.
        QCOMPARE(header_.calls, QStringList { "created 4 Planning" });
        QVERIFY(!open->isVisible());
    }

    void checksStopTheRequest_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>(
            "problem"); // 0 none, 1 repeat end before start, 2 end not after start, 3 too many
        QTest::addColumn<QString>("message");
        QTest::newRow("no title") << "" << 0 << "Please enter a title.";
        // Blanks count as no title, so testing for an empty string alone wouldn't be enough.
        QTest::newRow("a title of blanks") << "   " << 0 << "Please enter a title.";
        QTest::newRow("repeat end before the start")
            << "A" << 1 << "The repeat must end after the schedule starts.";
        QTest::newRow("end at the start") << "A" << 2 << "The end must be after the start.";
        QTest::newRow("too many attendees") << "A" << 3 << "A schedule can have at most 2 attendees.";
    }

    void checksStopTheRequest()
    {
        QFETCH(QString, title);
        QFETCH(int, problem);
        QFETCH(QString, message);
        NewScheduleDlg* e = editor(at(QDate(2026, 5, 13), 9, 0));
        e->findChild<QLineEdit*>("titleLineEdit_")->setText(title);
        if (problem == 1) {
            // A repeat is chosen first because without one there is no repeat end to set. 12 May
            // then lies one day before the start.
            e->RepeatChoice()->setCurrentIndex(NewScheduleDlg::Daily);
            e->ChooseRepeatEnd(QDate(2026, 5, 12));
        } else if (problem == 2) {
            // The start is 09:00 too; an end equal to the start is refused, not only an earlier
            // one.
            e->ChooseEndTime(QTime(9, 0));
        } else if (problem == 3) {
            edge_base_limits limits;
            // Three attendees against a limit of two, and the message has to name the limit in
            // force.
            limits.schedule_max_usercount = 2;
            SetEdgeBaseLimits(limits);
            e->SetAttendees({ 1, 2, 3 });
        }
        MsgBox::AnswerNext(QMessageBox::Ok);
        save();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, message);
        // Each check must stop the save before anything is sent.
        QVERIFY(service_->requests("POST", "/v3/schedule").isEmpty());
    }

    // Tab leaves the description as it leaves every field of the form, so
    // Create is reached by Tab alone.
    void tabLeavesTheDescriptionForCreate()
    {
        NewScheduleDlg* e = editor(at(QDate(2026, 5, 13), 9, 0));
        e->show();
        e->activateWindow();
        // Keyboard focus moves only in an active window, so the test can't go on before this.
        QVERIFY(QTest::qWaitForWindowActive(e));
        auto* description = e->findChild<QTextEdit*>("descriptionEdit_");
        description->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(description));
        QTest::keyClicks(description, QStringLiteral("Agenda"));
        QTest::keyClick(description, Qt::Key_Tab);
        // A QTextEdit takes Tab as a character by default. The text must be unchanged and the
        // focus gone.
        QCOMPARE(description->toPlainText(), QStringLiteral("Agenda"));
        QVERIFY(QApplication::focusWidget() != description);
        QWidget* create = e->findChild<QPushButton*>("createButton_");
        // The bound of 40 ends the loop if Create can't be reached; the comparison below then
        // fails instead of the test hanging.
        for (int presses = 0; presses < 40 && QApplication::focusWidget() != create; ++presses)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), create);
    }

    void aFailedCreateKeepsTheEditorOpen()
    {
        service_->route("POST", "/v3/schedule", TestReply::empty(500));
        NewScheduleDlg* e = editor(at(QDate(2026, 5, 13), 9, 0));
        // Shown on purpose, since the check that the form is still visible needs it to have been
        // visible.
        e->show();
        MsgBox::AnswerNext(QMessageBox::Ok);
        save();
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("An unknown error occurred."));
        QVERIFY(e->isVisible());
        // The button has to work again, so that the user can retry with what was typed.
        QVERIFY(e->findChild<QPushButton*>("createButton_")->isEnabled());
        QVERIFY(header_.calls.isEmpty());
    }

    void aChangeReopensTheDetail()
    {
        schedule_info s;
        s.teamSeq = kTeam;
        s.scheduleSeq = 9001;
        s.title = QStringLiteral("Review");
        s.start = at(QDate(2026, 5, 13), 14, 0);
        s.end = at(QDate(2026, 5, 13), 15, 0);
        dlg_ = std::make_unique<NewScheduleDlg>(kTeam);
        // The mode is set before the data, as in the other tests of changes; 1 makes this form
        // change a schedule instead of creating one.
        dlg_->SetEditMode(1);
        dlg_->SetScheduleData(s);
        QCOMPARE(dlg_->windowTitle(), QStringLiteral("Edit schedule [Bluefield Ltd]"));
        save();
        QVERIFY(testkit::settle(*service_));
        const TestRequest put = service_->requests("PUT", "/v3/schedule").last();
        // The request names the schedule being edited, not the id that comes back.
        QCOMPARE(put.query.queryItemValue("scheduleSeq"), QStringLiteral("9001"));
        QCOMPARE(put.query.queryItemValue("changeType"), QStringLiteral("CURRENT"));
        // The old id is closed first, then the service's new id is reported and opened at the
        // schedule's start day. With the same id in each call, a mix-up of the two would go
        // unseen.
        QCOMPARE(header_.calls, (QStringList { "close 9001", "saved 4 9040", "detail 4 9040 2026-05-13" }));
    }

    void aSeriesAsksForTheScope_data()
    {
        QTest::addColumn<int>("repeat"); // the choice when saving
        QTest::addColumn<bool>("current"); // "Modify current schedule" offered
        // The loaded series has repeatStatus 2, so choice 2 leaves the rule alone and choice 3
        // changes it. A changed rule can't apply to one occurrence only, so just the later ones
        // are offered.
        QTest::newRow("same repeat") << 2 << true;
        QTest::newRow("another repeat") << 3 << false;
    }

    void aSeriesAsksForTheScope()
    {
        QFETCH(int, repeat);
        QFETCH(bool, current);
        schedule_info s;
        s.teamSeq = kTeam;
        s.scheduleSeq = 9002;
        s.title = QStringLiteral("Weekly");
        s.start = at(QDate(2026, 5, 11), 9, 0);
        s.end = at(QDate(2026, 5, 11), 10, 0);
        s.repeatStatus = 2;
        s.repeatEndDate = at(QDate(2027, 5, 11), 0, 0);
        dlg_ = std::make_unique<NewScheduleDlg>(kTeam);
        dlg_->SetEditMode(1);
        dlg_->SetScheduleData(s);
        // A series keeps its dates and rule here.
        QVERIFY(!dlg_->findChild<QWidget*>("dateWidget_")->isEnabled());
        // Disabling the widget stops the user, not the code: setCurrentIndex() below still changes
        // the choice.
        QVERIFY(!dlg_->findChild<QWidget*>("repeatWidget_")->isEnabled());
        // The end comes from the loaded series and not from the one-year default for a new one;
        // here both fall on the same day.
        QCOMPARE(dlg_->RepeatEnd().date(), QDate(2027, 5, 11));
        dlg_->RepeatChoice()->setCurrentIndex(repeat);
        QCOMPARE(dlg_->RepeatEnd().date(), QDate(2027, 5, 11)); // the lock keeps it
        dlg_->show();
        save();
        // Saving a series opens a menu and sends nothing yet; the request follows from the action
        // chosen.
        QTRY_VERIFY(dlg_->ScopeMenu()->isVisible());
        QCOMPARE(dlg_->CurrentScopeAction()->isVisible(), current);
        QVERIFY(dlg_->AfterScopeAction()->isVisible());
        // The menu is put away and the action run directly, so the test needs no click at a
        // position in the menu.
        dlg_->ScopeMenu()->hide();
        dlg_->AfterScopeAction()->trigger();
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("PUT", "/v3/schedule").last().query.queryItemValue("changeType"),
                 QStringLiteral("AFTER"));
    }

    void turningTheRepeatOffAsksFirst()
    {
        schedule_info s;
        s.teamSeq = kTeam;
        s.scheduleSeq = 9003;
        s.title = QStringLiteral("Daily");
        s.start = at(QDate(2026, 5, 11), 9, 0);
        s.end = at(QDate(2026, 5, 11), 10, 0);
        s.repeatStatus = 1;
        s.repeatEndDate = at(QDate(2027, 5, 11), 0, 0);
        dlg_ = std::make_unique<NewScheduleDlg>(kTeam);
        dlg_->SetEditMode(1);
        dlg_->SetScheduleData(s);
        dlg_->RepeatChoice()->setCurrentIndex(NewScheduleDlg::NoRepeat);
        // With No the form stays as it is and nothing is sent, which lets the same form be saved
        // again below.
        MsgBox::AnswerNext(QMessageBox::No);
        save();
        QVERIFY(testkit::settle(*service_));
        QVERIFY(service_->requests("PUT", "/v3/schedule").isEmpty());
        MsgBox::AnswerNext(QMessageBox::Yes);
        save();
        QVERIFY(testkit::settle(*service_));
        // Exactly one request, from the second save; the refused one must not be sent late.
        QCOMPARE(service_->requests("PUT", "/v3/schedule").size(), 1);
        // The change goes out with NONE as its repeat, though the schedule was loaded as a daily
        // series.
        QCOMPARE(lastBody("PUT").value("repeatStatus").toString(), QStringLiteral("NONE"));
    }
};

ZENTRO_TEST_MAIN(TestScheduleEditor)
#include "tst_scheduleeditor.moc"
