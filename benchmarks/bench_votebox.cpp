// The vote box's list on 2,000 votes: 20 newer votes inserted at the top
// with the rows in view kept where they are, a set of 100 votes removed
// (half above the view, half in it), and one screen of rows painted. Each
// beside a bare QTreeWidget of the same rows and columns in the same run,
// which inserts and removes without keeping the view and paints with the
// standard delegate.

#include "app/AppConfig.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"

#include "PairedRuns.h"

#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Serves as both the row count and the newest vote number, so a fresh fill holds votes 2000 down
// to 1 and vote v sits at row 2000 - v.
constexpr int kRows = 2000;

// Derives the whole record from the vote number, so both lists show the same text and each run
// gets the same rows. Votes are created a minute apart and end a day (86,400 seconds) after
// creation. Vote 1998 divides by 3 and by 2, so it is ended and taken part in; vote 1999 is
// neither.
vote_box_info entry(qint64 vote)
{
    vote_box_info e;
    e.vote.voteSeq = vote;
    e.vote.title = QStringLiteral("Where do we have lunch on Friday, %1?").arg(vote);
    e.vote.created = 1900000000 + vote * 60;
    e.vote.endTime = 1900086400 + vote * 60;
    e.vote.status = vote % 3 == 0 ? QStringLiteral("END") : QStringLiteral("YES");
    e.isParticipation = vote % 2 == 0;
    return e;
}

// Newest first, the order in which the rows stand: entries(2020, 20) gives votes 2020 down to
// 2001.
QVector<vote_box_info> entries(qint64 from, int count)
{
    QVector<vote_box_info> list;
    for (int i = 0; i < count; ++i)
        list << entry(from - i);
    return list;
}

// The item has no parent yet; the tree it is put into takes ownership.
QTreeWidgetItem* bareItem(const vote_box_info& e)
{
    return new QTreeWidgetItem({ e.vote.title, QString::number(e.vote.created),
                                 QString::number(e.vote.endTime), e.vote.status,
                                 e.isParticipation ? "voted" : "not vote" });
}

} // namespace

class BenchVoteBox : public QObject
{
    Q_OBJECT
    std::unique_ptr<VoteBoxListWidget> list_;
    std::unique_ptr<QTreeWidget> bare_;
    // Highest vote number in each list. The two sides count apart because each is advanced by its
    // own lambda.
    qint64 newest_ = kRows;
    qint64 bareNewest_ = kRows;

    // Puts both lists back to the same 2,000 votes and the same view, with row 500 (vote 1500) at
    // the top. Tests that need a known start call it first, since the inserts and removals change
    // the lists.
    void fill()
    {
        list_->clear();
        bare_->clear();
        list_->AppendVotes(entries(kRows, kRows));
        for (const vote_box_info& e : entries(kRows, kRows))
            bare_->addTopLevelItem(bareItem(e));
        newest_ = bareNewest_ = kRows;
        list_->scrollToItem(list_->Row(500), QAbstractItemView::PositionAtTop);
        bare_->scrollToItem(bare_->topLevelItem(500), QAbstractItemView::PositionAtTop);
        // Handles the events the refill has queued now, so that they do not fall into the first
        // timed step.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        list_ = std::make_unique<VoteBoxListWidget>();
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list_->InitHeader();
        list_->resize(900, 600);
        list_->show();
        bare_ = std::make_unique<QTreeWidget>();
        bare_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        bare_->setColumnCount(5);
        bare_->resize(900, 600);
        bare_->show();
        // Painting a window that is not yet on screen would measure nothing, so both must be
        // exposed before any test runs.
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()) && QTest::qWaitForWindowExposed(bare_.get()));
        fill();
    }

    void insertNewer()
    {
        PairedRuns runs(QStringLiteral("vote box: 20 newer votes inserted on 2,000, the view kept"),
                        QStringLiteral("under 2 ms"));
        runs.Run(
            100,
            [this] {
                // Built outside the timed part, so the cost of making records is not counted. The
                // first call inserts votes 2020 to 2001, the next 2040 to 2021, so no number
                // repeats and the list grows by 20 a call.
                const QVector<vote_box_info> newer = entries(newest_ + 20, 20);
                newest_ += 20;
                return PairedRuns::TimeMs([&] { list_->InsertVotes(0, newer); });
            },
            [this] {
                QList<QTreeWidgetItem*> items;
                for (const vote_box_info& e : entries(bareNewest_ + 20, 20))
                    items << bareItem(e);
                bareNewest_ += 20;
                return PairedRuns::TimeMs([&] { bare_->insertTopLevelItems(0, items); });
            });
        runs.Report();
    }

    void removeSet()
    {
        fill();
        PairedRuns runs(QStringLiteral("vote box: a set of 100 votes removed from 2,000, the view kept"),
                        QStringLiteral("under 2 ms"));
        // Vote 1550 is at row 450, so the first set, votes 1550 to 1451, covers rows 450 to 549:
        // fifty above the top visible row 500 and fifty from it down. With those gone, vote 1450
        // has moved up to row 450, where the next set starts.
        qint64 base = kRows - 450;
        qint64 bareBase = kRows - 450;
        runs.Run(
            10,
            [this, &base] {
                QSet<qint64> set;
                for (qint64 v = base; v > base - 100; --v)
                    set.insert(v);
                base -= 100;
                return PairedRuns::TimeMs([&] { list_->RemoveVotes(set); });
            },
            [this, &bareBase] {
                // The bare items keep no vote number, but each title contains it, so the title in
                // column 0 serves as the key.
                QSet<QString> titles;
                for (qint64 v = bareBase; v > bareBase - 100; --v)
                    titles.insert(entry(v).vote.title);
                bareBase -= 100;
                return PairedRuns::TimeMs([&] {
                    // Walks from the end so that taking a row does not shift those still to be
                    // visited. A taken item belongs to the caller, hence the delete.
                    for (int i = bare_->topLevelItemCount() - 1; i >= 0; --i) {
                        if (titles.contains(bare_->topLevelItem(i)->text(0)))
                            delete bare_->takeTopLevelItem(i);
                    }
                });
            });
        runs.Report();
    }

    void paintScreen()
    {
        fill();
        PairedRuns runs(QStringLiteral("vote box: one screen of rows painted"), QStringLiteral("under 4 ms"));
        // repaint() paints before it returns, while update() would only queue the work and leave
        // it outside the timing.
        runs.Run(
            200, [this] { return PairedRuns::TimeMs([this] { list_->viewport()->repaint(); }); },
            [this] { return PairedRuns::TimeMs([this] { bare_->viewport()->repaint(); }); });
        runs.Report();
    }
};

QTEST_MAIN(BenchVoteBox)
#include "bench_votebox.moc"
