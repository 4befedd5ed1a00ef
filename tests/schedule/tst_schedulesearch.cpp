/*
 * Drives the schedule search dialog against a test service and checks what it sends, what it lists
 * and what it says when a word is too short or a search fails or is cleared. init() makes a new
 * dialog with today fixed at 2026-12-19; search() types and clicks, testkit::settle() follows, and
 * searches() reads back the requests the service got. A found row's opening shows up as text in
 * the recording header. Answers to message boxes are queued before the click that raises them. The
 * date range and the nearest row are checked on objects of their own.
 */
#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleSearchDlg.h"
#include "schedule/ScheduleSearchTreeWidget.h"
#include "schedule/ScheduleSearchTreeWidgetItem.h"
#include "widgets/MsgBox.h"
#include "widgets/SearchEdit.h"

#include "Settle.h"
#include "TestMain.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;

class RecordingHeader : public HeaderLink
{
public:
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day) override
    {
        calls << QStringLiteral("detail %1 %2 %3").arg(team).arg(schedule).arg(day.toString(Qt::ISODate));
        return 1;
    }
    QStringList calls;
};

// The start in epoch seconds doubles as the id, so rows with different starts have different ids.
schedule_info startingAt(const QDateTime& start)
{
    schedule_info s;
    s.scheduleSeq = start.toSecsSinceEpoch();
    s.start = start;
    s.end = start.addSecs(3600);
    return s;
}

} // namespace

class TestScheduleSearch : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    std::unique_ptr<ScheduleSearchDlg> dlg_;

    QList<TestRequest> searches() const { return service_->requests("GET", "/v3/schedule/search"); }

    // Goes through the field and the button, found by its object name, so the dialog's own length
    // check takes part.
    void search(const QString& word)
    {
        dlg_->SearchField()->setText(word);
        QTest::mouseClick(dlg_->findChild<QPushButton*>("searchButton_"), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        // This slot stands in for the base class's one of the same name, so the base set-up has to
        // be called by hand, as in init() and cleanup().
        DemoClientTest::initTestCase();
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("search-demo@zentro.example"), this);
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        team_info team;
        team.index = kTeam;
        team.name = QStringLiteral("Bluefield Ltd");
        TeamPool::instance()->AddTeam(team);
    }

    void init()
    {
        DemoClientTest::init();
        header_.calls.clear();
        MsgBox::ClearShownBoxes();
        // Set before the dialog is made, as the default range follows from it: 19 December 2026
        // gives 20261201 to 20270131.
        ScheduleSearchDlg::SetToday([] { return QDate(2026, 12, 19); });
        dlg_ = std::make_unique<ScheduleSearchDlg>(kTeam);
        dlg_->show();
    }

    void cleanup()
    {
        dlg_.reset();
        ScheduleSearchDlg::SetToday({});
        // An answer left unused would otherwise wait for a box of the next test.
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    // Blanks at the ends do not count: "  a  " is five characters but only one letter, while " ab
    // " passes and goes out as "ab".
    void tooShortWordsAreNotSearched_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("sent");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("one letter in blanks") << "  a  " << false;
        QTest::newRow("two letters") << " ab " << true;
    }

    void tooShortWordsAreNotSearched()
    {
        QFETCH(QString, word);
        QFETCH(bool, sent);
        // The box comes up during the click in search(), so its answer has to be waiting by then.
        if (!sent)
            MsgBox::AnswerNext(QMessageBox::Ok);
        search(word);
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(searches().size(), sent ? 1 : 0);
        if (sent) {
            const QUrlQuery q = searches().first().query;
            QCOMPARE(q.queryItemValue("team"), QStringLiteral("1"));
            QCOMPARE(q.queryItemValue("search"), QStringLiteral("ab"));
            QCOMPARE(q.queryItemValue("sort"), QStringLiteral("STARTED"));
            QCOMPARE(q.queryItemValue("orderBy"), QStringLiteral("ASC"));
            // The advanced panel is hidden, its range goes all the same.
            QCOMPARE(q.queryItemValue("startDate"), QStringLiteral("20261201"));
            QCOMPARE(q.queryItemValue("endDate"), QStringLiteral("20270131"));
        } else {
            QCOMPARE(MsgBox::ShownBoxes().first().text,
                     QStringLiteral("Please search for at least two characters."));
            QCOMPARE(dlg_->Results()->EmptyText(), QStringLiteral("Search schedules"));
        }
    }

    void dateRanges()
    {
        ScheduleSearchDlg::SetToday([] { return QDate(2024, 1, 31); });
        // A dialog of its own, because dlg_ was made under the date set in init(). The range runs
        // from the first of this month to the last of the next, so 31 January ends on 29 February
        // in a leap year.
        ScheduleSearchDlg leap(kTeam);
        QCOMPARE(leap.StartDate(), QDate(2024, 1, 1));
        QCOMPARE(leap.EndDate(), QDate(2024, 2, 29));
        leap.SetStartDate(QDate(2024, 3, 1));
        leap.SetEndDate(QDate(2024, 4, 30));
        // The range's 60 days move with its start.
        leap.SetStartDate(QDate(2024, 3, 10));
        QCOMPARE(leap.EndDate(), QDate(2024, 5, 9));
        // An end before the start pulls the start along: the range began on 10 March, and an end
        // of 2 March moves it to 2 March.
        leap.SetEndDate(QDate(2024, 3, 2));
        QCOMPARE(leap.StartDate(), QDate(2024, 3, 2));
    }

    void foundSchedulesOpen()
    {
        search("planning");
        QVERIFY(testkit::settle(*service_));
        ScheduleSearchTreeWidget* list = dlg_->Results();
        QTRY_VERIFY(list->topLevelItemCount() > 0);
        auto* row = dynamic_cast<ScheduleSearchTreeWidgetItem*>(list->topLevelItem(0));
        QVERIFY(row);
        QCOMPARE(row->Schedule().scheduleSeq, qint64(7001));
        QCOMPARE(row->text(1), QStringLiteral("Weekly planning"));
        QCOMPARE(list->SearchWord(), QStringLiteral("planning"));
        // Emitted by hand, so no row has to be hit with the mouse. The recorded day is the
        // schedule's, 14 December, not the fixed today.
        emit list->itemActivated(row, 0);
        QCOMPARE(header_.calls, QStringList { "detail 1 7001 2026-12-14" });

        // The list still holds the first search's rows here, so the count of 0 also shows that
        // they are removed.
        search("nothing like it");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(list->EmptyText(), QStringLiteral("Nothing found."));
        QCOMPARE(list->topLevelItemCount(), 0);
    }

    void aFailedSearchSaysSo()
    {
        service_->route("GET", "/v3/schedule/search", TestReply::empty(500));
        MsgBox::AnswerNext(QMessageBox::Ok);
        search("planning");
        QVERIFY(testkit::settle(*service_));
        QTRY_COMPARE(MsgBox::ShownBoxes().size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().first().text, QStringLiteral("An unknown error occurred."));
        QCOMPARE(dlg_->Results()->topLevelItemCount(), 0);
        // An override cursor covers the whole application, so it must be taken back after a
        // failure too.
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
    }

    void clearingCancelsTheSearch()
    {
        service_->route("GET", "/v3/schedule/search", [](const TestRequest&) {
            return TestReply::held(
                "search", 20000, TestReply::empty(504),
                [] {
                    return TestReply::json(QJsonObject { { "result", QJsonArray() } });
                },
                [] { return false; });
        });
        search("planning");
        // The request has to have reached the service before the field is cleared; otherwise there
        // might be no search to cancel.
        QTRY_COMPARE(service_->heldCount("search"), 1);
        QVERIFY(QGuiApplication::overrideCursor() != nullptr);
        emit dlg_->SearchField()->sig_deleteClicked();
        QVERIFY(QGuiApplication::overrideCursor() == nullptr);
        QCOMPARE(dlg_->Results()->EmptyText(), QStringLiteral("Search schedules"));
        // Let go only after the clearing: the late, empty result must not replace the prompt with
        // "Nothing found."
        service_->wake("search");
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(dlg_->Results()->EmptyText(), QStringLiteral("Search schedules"));
    }

    // The result is an index, or -1 when there is nothing to scroll to, which covers both an empty
    // list and a nearest first row. For 20, -3 and 3 hours, the last two are equally far and index
    // 1 wins.
    void nearestRow_data()
    {
        QTest::addColumn<QList<int>>("hours"); // each row's start, hours from now
        QTest::addColumn<int>("row");
        QTest::newRow("all past, ascending: the last") << QList<int> { -50, -30, -10 } << 2;
        QTest::newRow("the first is nearest: no scroll") << QList<int> { 1, 5, 9 } << -1;
        QTest::newRow("equal distances: the earlier") << QList<int> { 20, -3, 3 } << 1;
        QTest::newRow("no rows") << QList<int> {} << -1;
    }

    void nearestRow()
    {
        QFETCH(QList<int>, hours);
        QFETCH(int, row);
        // A fixed moment handed to NearestRow(), so the distances do not depend on the clock.
        const QDateTime now(QDate(2026, 12, 19), QTime(12, 0));
        QVector<schedule_info> list;
        for (int h : hours)
            list << startingAt(now.addSecs(h * 3600));
        ScheduleSearchTreeWidget tree;
        tree.AddSchedules(list);
        QCOMPARE(tree.NearestRow(now), row);
    }
};

ZENTRO_TEST_MAIN(TestScheduleSearch)
#include "tst_schedulesearch.moc"
