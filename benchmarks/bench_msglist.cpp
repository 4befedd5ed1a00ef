// The chat message list on 100,000 rows of mixed kinds: a page of 1,000
// inserted at the top, a row found by id, the kept sizeHint, a relayout of
// every kept row, a width change (rows in view at once, the rest in
// slices), a screen of 800 x 1000 painted warm and cold, a page scrolled with
// its paint, and a hover move with its hit tests.
//
// The insert, the first lookup, the width change and the cold paint are
// timed by hand (each changes what it measures); their figures are the lines
// "FIGURE ...". The others are QBENCHMARK results; under -callgrind they
// count instructions.

#include "api/records/chat_records.h"
#include "chat/MsgKind.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"

#include "BenchFigures.h"
#include "ChatBenchPeople.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>
#include <ctime>

using namespace benchfig;

namespace {

constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
constexpr int kRows = 100000;

msg_info base(qint64 msg, qint64 user, int type)
{
    msg_info m;
    m.msg = msg;
    m.user = user;
    m.type = type;
    m.team = kTeam;
    m.room = 77;
    m.created = 1709631000 + msg;
    return m;
}

// Row i of the mixed history: texts short and long, own and others',
// answers, votes, bot buttons, files, images, deletions, notices and dates.
msg_info mixedRow(int i, qint64 firstId)
{
    const qint64 id = firstId + i;
    const qint64 user = i % 3 == 0 ? kMe : 1002 + i % 20;
    switch (i % 16) {
    case 0:
    case 1:
    case 2: {
        msg_info m = base(id, user, MsgKind::Text);
        m.content = QStringLiteral("Message %1 about the release plan").arg(i);
        return m;
    }
    case 3: {
        msg_info m = base(id, user, MsgKind::Text);
        m.content
            = QStringLiteral("A longer message %1 that wraps over a few lines in the bubble, with a link "
                             "https://zentro.example/notes/%1 and a tag #{9002} and more words after it.")
                  .arg(i);
        return m;
    }
    case 4: {
        msg_info m = base(id, user, MsgKind::Text);
        m.content = QStringLiteral("Yes, agreed %1").arg(i);
        m.parentMsg.msg = id - 1;
        m.parentMsg.user = 1003;
        m.parentMsg.type = 1;
        m.parentMsg.content = QStringLiteral("Shall we ship on Friday?");
        m.parentMsg.existence = true;
        return m;
    }
    case 5: {
        msg_info m = base(id, user, MsgKind::Text);
        m.content = QStringLiteral("[Vote] Lunch %1").arg(i);
        m.vote.voteSeq = id;
        m.vote.title = QStringLiteral("Lunch %1").arg(i);
        m.vote.endTime = 1709631000 + 86400;
        m.vote.status = i % 32 == 5 ? QStringLiteral("END") : QStringLiteral("ING");
        return m;
    }
    case 6: {
        msg_info m = base(id, 1011, MsgKind::Text);
        m.content = QStringLiteral("Build %1 is ready.").arg(i);
        m.extras.version = 2;
        m.extras.type = QStringLiteral("bot");
        for (const char* label : { "Ship it", "Wait" }) {
            extra_button_info b;
            b.version = 2;
            b.type = QStringLiteral("text");
            b.button_text = QString::fromLatin1(label);
            b.response_text = b.button_text;
            m.extras.msgButtons.append(b);
        }
        return m;
    }
    case 7:
    case 8: {
        msg_info m = base(id, user, MsgKind::File);
        m.file.id = QStringLiteral("f%1").arg(i);
        m.file.owner = user;
        m.file.type = 1;
        m.file.name = QStringLiteral("Report %1.pdf").arg(i);
        m.file.size = 1000 + i;
        m.file.msg = id;
        return m;
    }
    case 9: {
        msg_info m = base(id, user, MsgKind::File);
        m.file.id = QStringLiteral("img%1").arg(i);
        m.file.owner = user;
        m.file.type = 2;
        m.file.name = QStringLiteral("photo%1.png").arg(i);
        m.file.thumbnail.host = QStringLiteral("http://127.0.0.1:9");
        m.file.thumbnail.path = QStringLiteral("/thumb/p%1.png").arg(i);
        m.file.thumbnail.width = 640;
        m.file.thumbnail.height = 360 + (i % 5) * 40;
        return m;
    }
    case 10:
        return base(id, user, MsgKind::Deleted);
    case 11: {
        msg_info m = base(0, 1003, MsgKind::Invite);
        m.users = { 1004, 1005, 1006 };
        return m;
    }
    case 12: {
        msg_info m = base(0, 0, MsgKind::DateLine);
        m.content = QStringLiteral("2024-03-%1 Tue").arg(1 + i % 28);
        return m;
    }
    default: {
        msg_info m = base(id, user, MsgKind::Text);
        m.content = QStringLiteral("ok %1 👍").arg(i);
        return m;
    }
    }
}

QVector<msg_info> mixedRows(int count, qint64 firstId)
{
    QVector<msg_info> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(mixedRow(i, firstId));
    return rows;
}

double threadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void figure(const char* name, const QString& value)
{
    qInfo("FIGURE %s: %s (load average %s)", name, qPrintable(value), qPrintable(loadAverage()));
}

void paintViewport(MsgListView& view, QImage& canvas)
{
    QPainter painter(&canvas);
    view.viewport()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

} // namespace

class BenchMsgList : public QObject
{
    Q_OBJECT

    std::unique_ptr<MsgListView> view_;
    QImage canvas_;

    void makeView(int width = 800, int height = 1000)
    {
        view_ = std::make_unique<MsgListView>();
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->resize(width, height);
        view_->Model()->InsertMessages(0, mixedRows(kRows, 1000000));
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        view_->doItemsLayout();
        canvas_ = QImage(view_->viewport()->size(), QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        SetUpChatPeople(this, kTeam, kMe, 40);
        makeView();
        qInfo("%d rows; load average %s", view_->Model()->rowCount(), qPrintable(loadAverage()));
    }

    // A page of 1,000 older messages goes in at the top in one block.
    void pageInsertAtTop()
    {
        MsgListModel* model = view_->Model();
        QVector<double> ms;
        for (int run = 0; run < 30; ++run) {
            QVector<msg_info> page = mixedRows(1000, 10 + run * 1000);
            QElapsedTimer clock;
            clock.start();
            model->InsertMessages(0, std::move(page));
            ms.append(clock.nsecsElapsed() / 1e6);
            model->removeRows(0, 1000);
        }
        figure("page of 1000 inserted at the top",
               QStringLiteral("median %1 ms, 95th percentile %2 ms, max %3 ms of %4 runs (target < 2 ms)")
                   .arg(median(ms), 0, 'f', 3)
                   .arg(percentile(ms, 95), 0, 'f', 3)
                   .arg(maximum(ms), 0, 'f', 3)
                   .arg(ms.size()));
        QCOMPARE(model->rowCount(), kRows);
    }

    // The first lookup after a change renumbers the rows once.
    void firstLookupAfterAChange()
    {
        const MsgListModel* model = view_->Model();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(model->FindMessage(1000000 + 50001));
        figure("first lookup after a change",
               QStringLiteral("%1 ms").arg(clock.nsecsElapsed() / 1e6, 0, 'f', 3));
    }

    // 1,000 lookups: per lookup the figure / 1000 (target < 5 us).
    void findById()
    {
        const MsgListModel* model = view_->Model();
        qint64 found = 0;
        QBENCHMARK
        {
            for (int i = 0; i < 1000; ++i)
                found += model->IndexOfMessage(1000000 + (i * 97) % kRows).isValid() ? 1 : 0;
        }
        QVERIFY(found > 0);
    }

    // 10,000 kept rows: per row the figure / 10000 (target < 1 us).
    void cachedSizeHint()
    {
        QStyleOptionViewItem option;
        option.widget = view_.get();
        option.rect = QRect(0, 0, 800, 40);
        const MsgListModel* model = view_->Model();
        qint64 sum = 0;
        QBENCHMARK
        {
            for (int row = 0; row < 10000; ++row)
                sum += view_->Painter()->sizeHint(option, model->index(row * 10)).height();
        }
        QVERIFY(sum > 0);
    }

    // Every one of the 100,000 kept rows (target < 50 ms).
    void relayoutOfCachedRows()
    {
        QBENCHMARK
        {
            view_->doItemsLayout();
        }
    }

    // A screen of 800 x 1000 with everything kept (target < 4 ms).
    void paintWarm()
    {
        view_->scrollToBottom();
        paintViewport(*view_, canvas_);
        QBENCHMARK
        {
            paintViewport(*view_, canvas_);
        }
    }

    // Everything the painter keeps is dropped first: layouts, documents,
    // stretched skins, round avatars.
    void paintCold()
    {
        QVector<double> ms;
        for (int run = 0; run < 20; ++run) {
            view_->verticalScrollBar()->setValue(view_->verticalScrollBar()->maximum() / 20 * run);
            view_->Painter()->ClearCache();
            QElapsedTimer clock;
            clock.start();
            paintViewport(*view_, canvas_);
            ms.append(clock.nsecsElapsed() / 1e6);
            view_->doItemsLayout();
        }
        figure("screen painted cold",
               QStringLiteral("median %1 ms, 95th percentile %2 ms, max %3 ms of %4 runs (target < 16 ms)")
                   .arg(median(ms), 0, 'f', 2)
                   .arg(percentile(ms, 95), 0, 'f', 2)
                   .arg(maximum(ms), 0, 'f', 2)
                   .arg(ms.size()));
    }

    // One viewport page down with its paint (target < 8 ms).
    void scrollOnePage()
    {
        QScrollBar* bar = view_->verticalScrollBar();
        bar->setValue(0);
        const int page = view_->viewport()->height();
        QBENCHMARK
        {
            int value = bar->value() + page;
            if (value > bar->maximum())
                value = 0;
            bar->setValue(value);
            paintViewport(*view_, canvas_);
        }
    }

    // One mouse move with its hit tests (target < 1 ms).
    void hoverMove()
    {
        view_->scrollToBottom();
        paintViewport(*view_, canvas_);
        QVector<QPoint> points;
        for (int i = 0; i < 100; ++i)
            points.append(QPoint(30 + (i * 37) % 740, 5 + (i * 53) % 990));
        int k = 0;
        QBENCHMARK
        {
            const QPoint at = points.at(k++ % points.size());
            QMouseEvent move(QEvent::MouseMove, at, view_->viewport()->mapToGlobal(at), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view_->viewport(), &move);
        }
    }

    // From 800 to 400 pixels: the rows in view measured at once, the rest in
    // slices while the list stays usable.
    void widthChange()
    {
        view_->scrollToBottom();
        QElapsedTimer clock;
        clock.start();
        view_->resize(400, 1000);
        const double first = clock.nsecsElapsed() / 1e6;
        QTRY_VERIFY(view_->viewport()->width() == 400);
        QVector<double> slices;
        QVector<double> cpuSlices;
        MsgListItemDelegate* painter = view_->Painter();
        const int stale = painter->StaleRowCount();
        // The same slices the view's timer runs, timed one by one, by the
        // wall clock and by this thread's processor time (which leaves out
        // the time other processes had the core).
        while (view_->MeasuringStaleRows() && painter->StaleRowCount() > 0) {
            QElapsedTimer slice;
            const double cpuBefore = threadCpuMs();
            slice.start();
            painter->MeasureStaleRows(MsgListView::kMeasureSliceMs);
            slices.append(slice.nsecsElapsed() / 1e6);
            cpuSlices.append(threadCpuMs() - cpuBefore);
        }
        // The view's timer then finds nothing left and lays out once more
        // with every new height.
        QElapsedTimer finish;
        finish.start();
        while (view_->MeasuringStaleRows() && finish.elapsed() < 60000)
            QCoreApplication::processEvents();
        const double last = finish.nsecsElapsed() / 1e6;
        QVERIFY(!view_->MeasuringStaleRows());
        figure("width change, until the rows in view are laid out",
               QStringLiteral("%1 ms").arg(first, 0, 'f', 2));
        const int over = int(std::count_if(slices.begin(), slices.end(), [](double ms) { return ms > 16; }));
        figure("width change, stale rows measured in slices",
               QStringLiteral(
                   "%1 rows in %2 slices, median %3 ms, 95th percentile %4 ms, longest %5 ms, %6 over "
                   "16 ms (target <= 16 ms)")
                   .arg(stale)
                   .arg(slices.size())
                   .arg(median(slices), 0, 'f', 2)
                   .arg(percentile(slices, 95), 0, 'f', 2)
                   .arg(maximum(slices), 0, 'f', 2)
                   .arg(over));
        figure("width change, the same slices in processor time",
               QStringLiteral("median %1 ms, 95th percentile %2 ms, longest %3 ms")
                   .arg(median(cpuSlices), 0, 'f', 2)
                   .arg(percentile(cpuSlices, 95), 0, 'f', 2)
                   .arg(maximum(cpuSlices), 0, 'f', 2));
        figure("width change, the last relayout with every new height",
               QStringLiteral("%1 ms").arg(last, 0, 'f', 2));
    }
};

QTEST_MAIN(BenchMsgList)
#include "bench_msglist.moc"
