// A chat window's page merges on a list of 100,000 rows: a page of 20 newer
// messages (one of them the window's own, still a sending row) merged at the
// bottom, a page of 20 older ones merged at the top, and each merge followed
// by the relayout of every row and the paint of one screen (800 x 1000).
//
// Each run changes the list, so the runs are timed by hand: the figures are
// the lines "FIGURE ..." (median, 95th percentile and maximum of 30 runs) with
// the load average. mergeNewerPageCounted repeats the newer merge under
// QBENCHMARK, for instruction counts under -callgrind.

#include "api/records/chat_records.h"
#include "chat/MsgKind.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"
#include "chat/MsgPageMerger.h"

#include "BenchFigures.h"
#include "ChatBenchPeople.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QtTest>

#include <algorithm>

using namespace benchfig;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr int kRows = 100000;
constexpr int kRuns = 30;
constexpr qint64 kStart = 1709631000;

msg_info textRow(qint64 id)
{
    msg_info m;
    m.msg = id;
    m.user = id % 3 == 0 ? kMe : 1002 + id % 20;
    m.type = MsgKind::Text;
    m.team = kTeam;
    m.room = 77;
    // About 50 messages a day, so the pages cross days now and then.
    m.created = kStart + id * 1700;
    m.content = id % 4 == 0 ? QStringLiteral("A longer message %1 that wraps over a few lines in the bubble of "
                                             "the chat window, with more words after it.")
                                  .arg(id)
                            : QStringLiteral("Message %1 about the release plan").arg(id);
    m.len = uint(m.content.size());
    return m;
}

QVector<msg_info> history(qint64 firstId, int count)
{
    QVector<msg_info> rows;
    rows.reserve(count + count / 40);
    QDate day;
    for (qint64 id = firstId; rows.size() < count; ++id) {
        const msg_info m = textRow(id);
        const QDate date = MsgPageMerger::LocalDate(m.created);
        if (date != day) {
            day = date;
            msg_info line;
            line.type = MsgKind::DateLine;
            line.content = MsgPageMerger::DateText(date);
            rows.append(line);
        }
        rows.append(m);
    }
    return rows;
}

void figure(const char* name, const QVector<double>& ms, const char* target)
{
    qInfo("FIGURE %s: median %.3f ms, 95th percentile %.3f ms, max %.3f ms of %d runs (target %s; load average "
          "%s)",
          name, median(ms), percentile(ms, 95), maximum(ms), ms.size(), target, qPrintable(loadAverage()));
}

} // namespace

class BenchChatMerge : public QObject
{
    Q_OBJECT

    std::unique_ptr<MsgListView> view_;
    std::unique_ptr<MsgPageMerger> merger_;
    QImage canvas_;
    qint64 nextNewer_ = 0;
    qint64 nextOlder_ = 0;

    // The next 20 newer messages, newest last, the first one also pending
    // as the window's own sending row.
    QVector<msg_info> newerPage()
    {
        QVector<msg_info> page;
        for (int i = 0; i < 20; ++i)
            page.append(textRow(nextNewer_++));
        msg_info sending = page.first();
        sending.type = MsgKind::SendingText;
        view_->Model()->AppendMessage(sending);
        return page;
    }

    QVector<msg_info> olderPage()
    {
        QVector<msg_info> page;
        for (int i = 0; i < 20; ++i)
            page.append(textRow(nextOlder_--));
        return page;
    }

    void paint()
    {
        QPainter painter(&canvas_);
        view_->viewport()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetUpChatPeople(this, kTeam, kMe, 20);
        view_ = std::make_unique<MsgListView>();
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->resize(800, 1000);
        const qint64 first = 1000000;
        QVector<msg_info> rows = history(first, kRows);
        nextNewer_ = rows.last().msg + 1;
        nextOlder_ = first - 1;
        view_->Model()->InsertMessages(0, std::move(rows));
        merger_ = std::make_unique<MsgPageMerger>(view_->Model());
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        view_->doItemsLayout();
        view_->scrollToBottom();
        canvas_ = QImage(view_->viewport()->size(), QImage::Format_RGB32);
        paint();
        qInfo("%d rows; load average %s", view_->Model()->rowCount(), qPrintable(loadAverage()));
    }

    void mergeNewerPage()
    {
        QVector<double> ms;
        for (int run = 0; run < kRuns; ++run) {
            const QVector<msg_info> page = newerPage();
            QSet<qint64> arrived;
            msg_info newest;
            QElapsedTimer clock;
            clock.start();
            merger_->MergeNewerPage(page, &newest, &arrived);
            ms.append(clock.nsecsElapsed() / 1e6);
            QCOMPARE(newest.msg, page.last().msg);
            QCOMPARE(arrived.size(), 19); // the own one found its sending row
        }
        figure("20 newer messages merged into 100,000 rows", ms, "< 1 ms");
        QVERIFY(view_->Model()->LastRowMessage()->type != MsgKind::SendingText);
    }

    void mergeOlderPage()
    {
        QVector<double> ms;
        for (int run = 0; run < kRuns; ++run) {
            const QVector<msg_info> page = olderPage();
            QElapsedTimer clock;
            clock.start();
            const int inserted = merger_->MergeOlderPage(page, 20);
            ms.append(clock.nsecsElapsed() / 1e6);
            QVERIFY(inserted >= 20);
        }
        figure("20 older messages merged above 100,000 rows", ms, "< 1 ms");
    }

    // The merge as the window runs it: then every row laid out again and
    // the screen at the bottom painted.
    void mergeRelayoutAndPaint()
    {
        QVector<double> merge;
        QVector<double> whole;
        for (int run = 0; run < kRuns; ++run) {
            const QVector<msg_info> page = newerPage();
            QSet<qint64> arrived;
            QElapsedTimer clock;
            clock.start();
            merger_->MergeNewerPage(page, nullptr, &arrived);
            merge.append(clock.nsecsElapsed() / 1e6);
            view_->doItemsLayout();
            view_->scrollToBottom();
            paint();
            whole.append(clock.nsecsElapsed() / 1e6);
        }
        figure("merge of 20 newer messages", merge, "< 1 ms");
        figure("merge, relayout of every row and one screen painted", whole, "< 50 ms");
    }

    void mergeNewerPageCounted()
    {
        QBENCHMARK
        {
            const QVector<msg_info> page = newerPage();
            merger_->MergeNewerPage(page, nullptr, nullptr);
        }
    }
};

QTEST_MAIN(BenchChatMerge)
#include "bench_chatmerge.moc"
