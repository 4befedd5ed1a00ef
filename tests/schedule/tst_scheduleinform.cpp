#include "DemoClientTest.h"
#include "TestService.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "schedule/ScheduleInformListItemDelegate.h"
#include "schedule/ScheduleInformListWidget.h"
#include "schedule/ScheduleInformListWidgetItem.h"
#include "schedule/ScheduleInformWidget.h"
#include "widgets/MsgBox.h"

#include "Settle.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <memory>

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMina = 1002;

// Notes the calls the panel makes to its header as plain strings, the kind first and then the ids.
// Tests compare whole strings, so a changed format here breaks the expectations in rowClicks,
// deleteAll and pagesOfTheDemoAccount.
class RecordingHeader : public HeaderLink
{
public:
    int ShowScheduleDetail(qint64 team, qint64 schedule, const QDate& day) override
    {
        calls << QStringLiteral("detail %1 %2 %3").arg(team).arg(schedule).arg(day.toString(Qt::ISODate));
        return 1;
    }
    void ShowProfile(QWidget*, qint64 team, qint64 user, qint64) override
    {
        calls << QStringLiteral("profile %1 %2").arg(team).arg(user);
    }
    void RequestScheduleNews(qint64 team) override { calls << QStringLiteral("news %1").arg(team); }
    QStringList calls;
};

// Builds one record as the service sends it. The maker (createdUser, 1002) and userSeq (1011)
// differ on purpose of the checks: rowClicks can tell which of the two the avatar opens. A case
// that passes no schedule gets 7001, so its rows share one schedule.
QJsonObject inform(qint64 noti, const QString& type, int status, qint64 schedule = 7001)
{
    return QJsonObject { { "notiSeq", noti },
                         { "teamSeq", kTeam },
                         { "scheduleSeq", schedule },
                         { "title", "Planning" },
                         { "startDate", "20261214" },
                         { "userSeq", 1011 },
                         { "createdUser", kMina },
                         { "type", type },
                         { "detailType", QJsonArray() },
                         { "status", status },
                         { "created", 1765000000 } };
}

// Wraps the records in result.notis, in the order given. Tests use that order to feed the panel
// rows that are not sorted.
TestReply page(const QJsonArray& notis)
{
    return TestReply::json(QJsonObject { { "result", QJsonObject { { "notis", notis } } } });
}

} // namespace

class TestScheduleInform : public DemoClientTest
{
    Q_OBJECT

    RecordingHeader header_;
    // Owned by the test and rebuilt in init(), so no rows or pending refresh carry over. It is
    // declared after header_, which therefore outlives it even if cleanup() did not run.
    std::unique_ptr<ScheduleInformWidget> panel_;

    QList<TestRequest> gets() const { return service_->requests("GET", "/v3/schedule/inform"); }
    ScheduleInformListWidget* list() const { return panel_->List(); }
    // Reads the id through the row's item without a check, so the row must exist. Compare
    // list()->count() first.
    qint64 rowId(int row) const { return list()->Row(row)->Info().notiSeq; }

    // Shows the panel and waits for the reply of what the showing asked for.
    bool showAndWait()
    {
        // The spy has to exist before show(), or the signal could be missed. The result is
        // returned rather than verified here, since a QVERIFY in a helper would leave only the
        // helper and let the test go on. When a show asks for nothing, this runs into the 5 second
        // limit and returns false.
        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        panel_->show();
        return replies.wait(5000);
    }

    // Clicks a row at an offset from its top left corner. itemClicked carries the item but no
    // position, so the real cursor is moved there first; which part of the row was hit can then be
    // told from the cursor. Where the platform refuses to move it, the click has no meaning, see
    // the skip in rowClicks.
    void clickRow(int row, const QPoint& offset)
    {
        ScheduleInformListWidgetItem* item = list()->Row(row);
        const QRect r = list()->visualItemRect(item);
        const QPoint at = r.topLeft() + offset;
        QCursor::setPos(list()->viewport()->mapToGlobal(at));
        emit list()->itemClicked(item);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        DemoClientTest::initTestCase();
        // Keeps one layout unit at one pixel, on which fixed click offsets such as (150, 30) and
        // (20, 20) and the height sum in updatedRowsAreTaller rely.
        SetDpiScaleFactor(1.0f);
        UserConfig::Create(QStringLiteral("inform-demo@zentro.example"), this);
        // Whatever widget asks for its header gets the same recorder, so calls from the panel end
        // up in one list.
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
        // Boxes shown by an earlier test would otherwise count in rowClicks, which expects none at
        // all.
        MsgBox::ClearShownBoxes();
        panel_ = std::make_unique<ScheduleInformWidget>(quint64(kTeam));
    }

    void cleanup()
    {
        // The panel goes first, while the service it talks to is still up. An answer that no box
        // used is dropped next, or it would answer the first box of a later test.
        panel_.reset();
        MsgBox::ClearPendingAnswers();
        DemoClientTest::cleanup();
    }

    void recordTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector<int>>("details");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("detail");
        QTest::newRow("assigned") << 1 << QVector<int>() << "Mina %1 added you to the schedule Plan %1."
                                  << "";
        QTest::newRow("deleted") << 2 << QVector<int>() << "Mina %1 deleted the schedule Plan %1."
                                 << "";
        // Eight codes give seven texts. Codes 4 and 6 both read "Attendees changed" and the text
        // is repeated, not merged; 9 adds nothing, not even an empty entry between commas.
        QTest::newRow("updated, all kinds")
            << 3 << QVector<int> { 1, 2, 3, 4, 5, 6, 7, 9 } << "Mina %1 updated the schedule Plan %1."
            << "Schedule changed, Place changed, Date changed, Attendees changed, Description changed, "
               "Attendees changed, Repeat changed";
        QTest::newRow("taken out") << 4 << QVector<int> { 6 } << "Mina %1 updated the schedule Plan %1."
                                   << "Attendees changed";
        // The two texts are made independently: a type without a sentence gives an empty message,
        // while the details are still listed.
        QTest::newRow("unknown type") << 7 << QVector<int> { 1 } << ""
                                      << "Schedule changed";
    }

    // A name or a title holding "%1" stays as it is: neither is filled again.
    void recordTexts()
    {
        QFETCH(int, type);
        QFETCH(QVector<int>, details);
        QFETCH(QString, message);
        QFETCH(QString, detail);
        schedule_inform_info info;
        info.type = type;
        // Two chained arg() calls would fail here. With a pattern like "%1 added %2", the first
        // call gives "Mina %1 added %2", and the second would then fill the %1 inside the name
        // instead of %2.
        info.title = QStringLiteral("Plan %1");
        info.detailType = details;
        QCOMPARE(info.MessageText(QStringLiteral("Mina %1")), message);
        QCOMPARE(info.DetailText(), detail);
    }

    void pagesOfTheDemoAccount()
    {
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(gets().size(), 0); // nothing before the first show
        QVERIFY(showAndWait());
        QCOMPARE(gets().size(), 1);
        const QUrlQuery q = gets().first().query;
        QCOMPARE(q.queryItemValue("team"), QStringLiteral("1"));
        QCOMPARE(q.queryItemValue("count"), QStringLiteral("20"));
        QCOMPARE(q.queryItemValue("way"), QStringLiteral("0"));
        QVERIFY(!q.hasQueryItem("start"));
        // The account holds 25 records, 9001 to 9025. The first page takes the newest 20, so the
        // bottom row is 9025 - 19 = 9006. The older page starts from that id and brings the
        // remaining five, 9005 to 9001.
        QCOMPARE(list()->count(), 20);
        QCOMPARE(rowId(0), qint64(9025));
        QCOMPARE(rowId(19), qint64(9006));
        QVERIFY(header_.calls.contains("news 1"));
        QVERIFY(!list()->IsEmpty());

        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        panel_->RequestOlderPage();
        QVERIFY(replies.wait(5000));
        QCOMPARE(gets().last().query.queryItemValue("way"), QStringLiteral("1"));
        QCOMPARE(gets().last().query.queryItemValue("start"), QStringLiteral("9006"));
        QCOMPARE(list()->count(), 25);
        QCOMPARE(rowId(24), qint64(9001));
    }

    void replyOrder()
    {
        // Rows stay in falling id order whatever the order of the reply. 5 is listed, 9 goes above
        // it, and 7, which lies between the two, is not listed at all: two rows from three
        // records.
        service_->route("GET", "/v3/schedule/inform",
                        page({ inform(5, "ASSIGN", 1), inform(9, "ASSIGN", 1), inform(7, "ASSIGN", 1) }));
        QVERIFY(showAndWait());
        QCOMPARE(list()->count(), 2);
        QCOMPARE(rowId(0), qint64(9));
        QCOMPARE(rowId(1), qint64(5));
        // An older page out of order, with one already listed.
        service_->route("GET", "/v3/schedule/inform",
                        page({ inform(4, "ASSIGN", 1), inform(5, "ASSIGN", 1), inform(2, "ASSIGN", 1) }));
        // In the second page 4 goes below 5, the repeated 5 is dropped and 2 goes below 4, which
        // leaves 9, 5, 4, 2.
        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        panel_->RequestOlderPage();
        QVERIFY(replies.wait(5000));
        QCOMPARE(list()->count(), 4);
        QCOMPARE(rowId(2), qint64(4));
        QCOMPARE(rowId(3), qint64(2));
    }

    void emptyPages()
    {
        service_->route("GET", "/v3/schedule/inform", page({ inform(3, "ASSIGN", 1) }));
        QVERIFY(showAndWait());
        // The same empty reply means two things. For an older page it only says there is nothing
        // further down; for the first page it says the account has no records, so the rows still
        // listed must go.
        service_->route("GET", "/v3/schedule/inform", page({}));
        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        panel_->RequestOlderPage();
        QVERIFY(replies.wait(5000));
        panel_->RequestNewerPage(); // fewer than 20 rows: the first page, now empty
        QVERIFY(replies.wait(5000));
        QCOMPARE(list()->count(), 0);
        QVERIFY(list()->IsEmpty());
    }

    void refreshWaitsForTheNextShow()
    {
        QVERIFY(showAndWait());
        panel_->hide();
        // Starts the count again, as the first show already sent one request. Without it the zero
        // below could not hold.
        QVERIFY(testkit::startCounting(*service_));
        panel_->RefreshInforms();
        // Gives a request that was wrongly sent while hidden the time to arrive before the count
        // is taken.
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(gets().size(), 0);
        QVERIFY(showAndWait());
        QCOMPARE(gets().size(), 1);
        // 20 rows: what is newer than the top row.
        QCOMPARE(gets().last().query.queryItemValue("way"), QStringLiteral("2"));
        QCOMPARE(gets().last().query.queryItemValue("start"), QStringLiteral("9025"));
    }

    void scheduleEvents()
    {
        // Ids rise through the reply, so the list reads 5, 4, 3, 2, 1 from the top. Schedule 70
        // has rows 4, 3 and 1; row 4 is already read (status 2), which makes 3 the upper unread
        // one and leaves 1 as it was.
        service_->route(
            "GET", "/v3/schedule/inform",
            page({ inform(1, "ASSIGN", 1, 70), inform(2, "ASSIGN", 2, 71), inform(3, "UPDATE", 1, 70),
                   inform(4, "ASSIGN", 2, 70), inform(5, "ASSIGN", 1, 72) }));
        QVERIFY(showAndWait());
        // Event 58: only the upper unread row of the schedule.
        panel_->MarkScheduleRead(70);
        QCOMPARE(list()->FindItem(3)->Info().status, 2);
        QCOMPARE(list()->FindItem(1)->Info().status, 1);
        QCOMPARE(list()->FindItem(4)->Info().status, 2);
        // Event 59 with one id, then the read ones (states 1 and 2).
        QVERIFY(testkit::startCounting(*service_));
        // Routed before the rows are removed, so that a page asked for afterwards cannot bring the
        // demo records back into the list.
        service_->route("GET", "/v3/schedule/inform", page({}));
        panel_->RemoveInforms(5, 0);
        QVERIFY(!list()->FindItem(5));
        panel_->RemoveInforms(0, 1);
        QCOMPARE(list()->count(), 0);
        panel_->RemoveInforms(0, 7); // no such read value: nothing goes
    }

    void deleteAll_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("sent");
        QTest::newRow("yes") << int(QMessageBox::Yes) << true;
        QTest::newRow("no") << int(QMessageBox::No) << false;
        QTest::newRow("closed") << int(QMessageBox::Cancel) << false;
    }

    void deleteAll()
    {
        QFETCH(int, answer);
        QFETCH(bool, sent);
        QVERIFY(showAndWait());
        header_.calls.clear();
        // The answer must be queued before the signal: the box is asked and answered while the
        // signal is being emitted, which is why its text can be read right after it.
        MsgBox::AnswerNext(answer);
        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        emit list()->sig_MenuDeleteAll();
        QCOMPARE(MsgBox::ShownBoxes().last().text,
                 ScheduleInformWidget::tr("Do you want to delete all item in feed list?"));
        // Only Yes leads to a reply; waiting in the other cases would just use up the time limit.
        // Settling afterwards makes sure that a request sent despite No or Cancel is counted.
        if (sent)
            QVERIFY(replies.wait(5000));
        QVERIFY(testkit::settle(*service_));
        QCOMPARE(service_->requests("DELETE", "/v3/schedule/inform").size(), sent ? 1 : 0);
        QCOMPARE(list()->count(), sent ? 0 : 20);
        QCOMPARE(list()->IsEmpty(), sent);
        QCOMPARE(header_.calls.contains("news 1"), sent);
    }

    void deleteRead()
    {
        service_->route("GET", "/v3/schedule/inform",
                        page({ inform(1, "ASSIGN", 2), inform(2, "ASSIGN", 1), inform(3, "ASSIGN", 2) }));
        service_->route("DELETE", "/v3/schedule/inform", TestReply::json(QJsonObject {}));
        QVERIFY(showAndWait());
        // Changes what the service would list from now on, as if it had deleted the read records 1
        // and 3. The replies to GET and DELETE are scripted apart, so deleting does not alter the
        // page by itself.
        service_->route("GET", "/v3/schedule/inform", page({ inform(2, "ASSIGN", 1) }));
        MsgBox::AnswerNext(QMessageBox::Yes);
        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        emit list()->sig_MenuDeleteRead();
        QVERIFY(replies.wait(5000));
        QCOMPARE(service_->requests("DELETE", "/v3/schedule/inform").last().query.queryItemValue("type"),
                 QStringLiteral("READ"));
        QCOMPARE(list()->count(), 1);
        QCOMPARE(rowId(0), qint64(2));
    }

    void rowClicks()
    {
        // The higher id is on top: row 0 is the assigned record 2 on schedule 7002, row 1 the
        // deleted record 1.
        service_->route("GET", "/v3/schedule/inform",
                        page({ inform(1, "DELETE", 1), inform(2, "ASSIGN", 1, 7002) }));
        service_->route("PUT", "/v3/schedule/inform", TestReply::json(QJsonObject {}));
        service_->route("DELETE", "/v3/schedule/inform/2", TestReply::json(QJsonObject {}));
        QVERIFY(showAndWait());
        const QPoint middle(150, 30);
        QCursor::setPos(list()->viewport()->mapToGlobal(middle));
        // Checked once up front, since all the clicks below depend on the cursor position.
        if (QCursor::pos() != list()->viewport()->mapToGlobal(middle))
            QSKIP("the platform does not move the cursor");
        // Assigned: the detail window; the row stays unread.
        clickRow(0, middle);
        QCOMPARE(header_.calls.last(), QStringLiteral("detail 1 7002 2026-12-14"));
        QCOMPARE(list()->Row(0)->Info().status, 1);
        // The avatar: the profile of the one who made the change.
        clickRow(0, QPoint(20, 20));
        QCOMPARE(header_.calls.last(), QStringLiteral("profile 1 %1").arg(kMina));
        // Deleted: read at once, the panel hides once the service agrees.
        clickRow(1, middle);
        QCOMPARE(list()->Row(1)->Info().status, 2);
        // Hiding waits for the PUT reply, so it is polled, while the read status above is checked
        // right after the click.
        QTRY_VERIFY(!panel_->isVisible());
        QCOMPARE(service_->requests("PUT", "/v3/schedule/inform").size(), 1);
        // The close picture deletes without a question. A later show asks for nothing.
        panel_->show();
        // showAndWait() would time out here, as this show sends no request. The window still has
        // to be exposed before its rows are measured.
        QVERIFY(QTest::qWaitForWindowExposed(panel_.get()));
        const auto* delegate = static_cast<ScheduleInformListItemDelegate*>(list()->itemDelegate());
        const QRect close = delegate->CloseButtonRect(list()->visualItemRect(list()->Row(0)));
        QSignalSpy replies(panel_.get(), &ScheduleInformWidget::sig_ReplyHandled);
        // The close rectangle is in viewport coordinates like the row's own. clickRow() adds the
        // row's corner again, so it is taken off here.
        clickRow(0, close.center() - list()->visualItemRect(list()->Row(0)).topLeft());
        QVERIFY(replies.wait(5000));
        QCOMPARE(service_->requests("DELETE", "/v3/schedule/inform/2").size(), 1);
        QCOMPARE(MsgBox::ShownBoxes().size(), 0);
    }

    void updatedRowsAreTaller()
    {
        service_->route("GET", "/v3/schedule/inform",
                        page({ inform(1, "ASSIGN", 1), inform(2, "UPDATE", 1) }));
        QVERIFY(showAndWait());
        // Row 1 is the assigned record 1, row 0 the updated record 2. The updated row is taller by
        // one line of the detail font plus 10 pixels, even though its list of details is empty
        // here.
        const int assigned = list()->visualItemRect(list()->Row(1)).height();
        const int updated = list()->visualItemRect(list()->Row(0)).height();
        QCOMPARE(updated - assigned,
                 QFontMetrics(AppFont(list()).SetPointSize(8, true).ToFont()).height() + 10);
    }

    // A sentence too long for its row goes on at the next word; only a word
    // longer than the line is cut inside.
    void messageWrapsAtWords_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("width");
        QTest::newRow("words") << QStringLiteral("Quarterly budget planning with the whole team") << 140;
        QTest::newRow("panel's width") << QStringLiteral("Budget meeting for the coming year") << 250;
        QTest::newRow("word longer than the line")
            << QStringLiteral("Dataretentionpolicyworkshopfollowup") << 100;
    }

    void messageWrapsAtWords()
    {
        QFETCH(QString, title);
        QFETCH(int, width);
        const auto* delegate = static_cast<ScheduleInformListItemDelegate*>(list()->itemDelegate());
        schedule_inform_info info;
        info.notiSeq = 1;
        info.teamSeq = kTeam;
        info.createdUser = info.userSeq = kMina;
        info.type = 1;
        info.title = title;
        ScheduleInformListWidgetItem* item = new ScheduleInformListWidgetItem(info);
        // The list takes ownership of the item, so the test does not delete it. The panel is never
        // shown in this test, so no reply disturbs the row.
        list()->addItem(item);
        QTextDocument document;
        QVERIFY(delegate->LayoutMessage(&document, *item, width));
        QVERIFY(document.size().height() > 0); // lays the lines out
        const QString text = document.toPlainText();
        const QTextLayout* layout = document.firstBlock().layout();
        QVERIFY2(layout->lineCount() > 1, "the case must wrap");
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const QString shown = text.mid(line.textStart(), line.textLength());
            QVERIFY2(line.naturalTextWidth() <= width, qPrintable(shown));
            if (i + 1 == layout->lineCount())
                continue;
            // Ends at a blank, or lies inside a word too long for any line.
            const bool wordEnds = shown.endsWith(QLatin1Char(' '));
            const bool insideLongWord = !shown.contains(QLatin1Char(' ')) && title.contains(shown);
            QVERIFY2(wordEnds || insideLongWord, qPrintable(shown));
        }
    }

    void closingOnlyHides()
    {
        QVERIFY(showAndWait());
        QPointer<ScheduleInformWidget> guard(panel_.get());
        panel_->close();
        QVERIFY(!panel_->isVisible());
        panel_->setAttribute(Qt::WA_DeleteOnClose);
        // From here the widget deletes itself when closed, so the pointer gives up ownership
        // first; otherwise cleanup() would delete it a second time. The deletion comes through the
        // event loop, so the guard is polled until it turns null.
        panel_.release()->CloseForGood();
        QTRY_VERIFY(!guard);
    }
};

ZENTRO_TEST_MAIN(TestScheduleInform)
#include "tst_scheduleinform.moc"
