// The feed detail's hot paths with a post of 200 replies: building the
// rows (under 2 ms a reply), a relayout after a resize (under 16 ms) and
// one page scrolled and painted (under 8 ms).

#include "BenchFigures.h"
#include "PairedRuns.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "common/AppFont.h"
#include "feed/DetailReplyList.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/FeedDetailScrollArea.h"

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

constexpr int kReplies = 200;
constexpr qint64 kTeam = 4;

// Stands in for the header with a fixed signed-in user, 2001, who is also one of the three members
// put in the pool.
class BenchHeader : public HeaderLink
{
public:
    qint64 MyUserId() const override { return 2001; }
};

// Two levels: every fourth reply answers the one before it; some long texts,
// links and mentions.
QVector<reply_info> replies()
{
    QVector<reply_info> out;
    qint64 top = 0;
    for (int i = 1; i <= kReplies; ++i) {
        reply_info r;
        r.reply = i;
        // Replies 1, 2 and 3 are each a top-level reply, so 4 answers 3, and likewise 8 answers 7:
        // 150 top-level replies and 50 answers in all.
        const bool answer = i % 4 == 0 && top != 0;
        if (!answer)
            top = i;
        // A top-level reply carries its own number as parent.
        r.parent = answer ? top : i;
        r.user = 2001 + i % 3;
        // The sentence is repeated one to four times: reply 3 has four copies, while its answer,
        // reply 4, has one. This mixes short rows with wrapped ones.
        r.content
            = QStringLiteral("Reply %1 with a link https://zentro.example/r/%1 and @{2002,Mina} mentioned. ")
                  .arg(i)
                  .repeated(1 + i % 4);
        r.len = r.content.size();
        r.created = 1700000000 + i;
        r.likecount = i % 5;
        out << r;
    }
    return out;
}

} // namespace

class BenchFeedDetail : public QObject
{
    Q_OBJECT

    BenchHeader header_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        SetDpiScaleFactor(1.0f);
        AppFont::SetTextScale(100);
        // Every widget gets the same header, a member of this object, so it lives through the
        // whole run.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        for (qint64 id : { 2001, 2002, 2003 }) {
            user_info u;
            u.index = id;
            u.teamIndex = kTeam;
            u.name = QStringLiteral("Member %1").arg(id);
            u.status = QStringLiteral("approval");
            TeamPool::instance()->AddUser(u);
        }
    }

    void rowsRelayoutAndScroll()
    {
        // The list below holds pointers into this vector, so it must neither change nor go while
        // the rows may use them. Declared before the scroll area, it is destroyed after it.
        const QVector<reply_info> records = replies();
        QList<const reply_info*> list;
        for (const reply_info& r : records)
            list << &r;

        FeedDetailScrollArea area;
        area.setWidgetResizable(true);
        auto* base = new QWidget;
        auto* layout = new QVBoxLayout(base);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* replyList = new DetailReplyList(base);
        replyList->teamId = kTeam;
        replyList->feedId = 70;
        layout->addWidget(replyList);
        layout->addStretch();
        area.setWidget(base);
        area.resize(650, 700);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));

        QVector<double> build;
        for (int run = 0; run < 5; ++run) {
            // Clearing stays outside the timing: each run builds from an empty list and the
            // removal of old rows is not counted.
            replyList->Clear();
            // The whole build is divided by the number of replies, so 300 ms for 200 replies would
            // count as 1.5 ms.
            build << PairedRuns::TimeMs([&] {
                         replyList->SetReplies(list);
                         // SetReplies may leave some replies hidden; they are opened until none
                         // is, so that the figure covers all 200 rows.
                         while (replyList->HasHiddenReplies())
                             replyList->ShowMoreReplies();
                         QCoreApplication::processEvents();
                     })
                    / kReplies;
        }
        QCOMPARE(replyList->count(), kReplies);
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("reply rows of a post with 200 replies built and shown, per reply, median"),
            benchfig::median(build), 2, QStringLiteral("ms"), QStringLiteral("under 2 ms"),
            int(build.size()));

        QVector<double> relayout;
        for (int run = 0; run < 11; ++run) {
            // Widths alternate between 700 and 640, starting from 650, so no run repeats the width
            // before it and skips the relayout.
            const int width = run % 2 ? 640 : 700;
            relayout << PairedRuns::TimeMs([&] {
                area.resize(width, 700);
                QCoreApplication::processEvents();
                // Forces any layout still pending after the events, so its cost lands in this run
                // and not in the next.
                base->layout()->activate();
            });
        }
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("200 reply rows laid out again after a resize, median"),
            benchfig::median(relayout), 16, QStringLiteral("ms"), QStringLiteral("under 16 ms"),
            int(relayout.size()));

        // Made after the resizes, to fit the viewport's last size, and outside the timing.
        QPixmap target(area.viewport()->size());
        QScrollBar* bar = area.verticalScrollBar();
        QVector<double> scroll;
        for (int i = 0; i < 41; ++i) {
            // The large step makes the bar jump about instead of creeping: with a maximum of
            // 10,000 the values run 0, 7919, 5838, 3757. qMax keeps the divisor from being zero
            // when there is nothing to scroll.
            const int value = (i * 7919) % qMax(1, bar->maximum());
            scroll << PairedRuns::TimeMs([&] {
                bar->setValue(value);
                // Rendering into the pixmap paints at once, so the timing does not wait on a
                // window update.
                area.viewport()->render(&target);
            });
        }
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("a page of 200 reply rows scrolled and painted, median"), benchfig::median(scroll),
            8, QStringLiteral("ms"), QStringLiteral("under 8 ms"), int(scroll.size()));
    }
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchFeedDetail bench;
    return QTest::qExec(&bench, argc, argv);
}
#include "bench_feeddetail.moc"
