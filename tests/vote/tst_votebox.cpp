// The vote list of the vote box and the search: its cell texts, rows going
// in and out with the rows in view kept where they are, the next-page
// signal past the first fifth, the sort mark, and what its delegate paints;
// then the vote box itself against the demo service: its pages, tabs, sort
// choices, the empty text and a failed page; and the vote search.

#include "TestMain.h"
#include "VoteTestKit.h"
#include "app/HeaderLink.h"
#include "common/DateTexts.h"
#include "org/TeamPool.h"
#include "vote/VoteBoxDlg.h"
#include "vote/VoteBoxListItem.h"
#include "vote/VoteBoxListWidget.h"
#include "vote/VoteSearchDlg.h"
#include "widgets/QSkinButton.h"
#include "widgets/QSkinHeaderView.h"
#include "widgets/SearchEdit.h"

#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

using namespace votekit;

namespace {

// The times follow from the vote number, so a test can work them out: vote 7 is created at
// 1900000007 and ends at 1900086407, one day later. An empty title becomes "Vote 7".
vote_box_info entry(qint64 vote, const QString& title = QString(),
                    const QString& status = QStringLiteral("YES"), bool voted = false)
{
    vote_box_info e;
    e.vote.voteSeq = vote;
    e.vote.title = title.isEmpty() ? QStringLiteral("Vote %1").arg(vote) : title;
    e.vote.created = 1900000000 + vote;
    e.vote.endTime = 1900086400 + vote;
    e.vote.status = status;
    e.isParticipation = voted;
    return e;
}

// Numbers run downwards, newest first as in the box: entries(100, 5) gives 100, 99, 98, 97 and 96.
QVector<vote_box_info> entries(qint64 from, int count)
{
    QVector<vote_box_info> list;
    for (int i = 0; i < count; ++i)
        list << entry(from - i);
    return list;
}

// Takes the place of the application's header and notes the number of each vote it is asked to
// show, without opening a window.
class ShowVoteRecorder : public HeaderLink
{
public:
    int ShowVote(const vote_info& vote) override
    {
        shown << vote.voteSeq;
        return 1;
    }
    QList<qint64> shown;
};

QStringList titles(const VoteBoxListWidget* list)
{
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        out << list->Row(i)->text(0);
    return out;
}

} // namespace

// The first tests fill a bare list by hand, made anew by init() for each of them. The later ones
// open the box or the search, mostly on a DemoVotes service of their own, and call settle() after
// each action so that the answers are in before rows and requests are read. header_ and the
// TeamPool last for the whole run, so a test that depends on them resets them first.
class TestVoteBox : public QObject
{
    Q_OBJECT
    std::unique_ptr<VoteBoxListWidget> list_;
    ShowVoteRecorder header_;

    // The text alone is not taken as a search by these tests; the Return key starts it.
    static void search(VoteSearchDlg* dlg, const QString& text)
    {
        dlg->SearchField()->setText(text);
        QTest::keyClick(dlg->SearchField(), Qt::Key_Return);
    }

    // The search's requests and its message once the service is quiet.
    static QString shownMessage(const VoteSearchDlg& dlg)
    {
        // A hidden label counts as no message, whatever text it still holds.
        return dlg.Message()->isVisible() ? dlg.Message()->text() : QString();
    }

    // The vote whose row lies at the top of the viewport, and where.
    QPair<qint64, int> topRow() const
    {
        QTreeWidgetItem* item = list_->itemAt(QPoint(0, 0));
        if (!item)
            return { 0, 0 };
        // The top is negative when the row is partly scrolled out. Comparing it along with the
        // vote number therefore shows a shift of a few pixels, not only a change of row.
        return { static_cast<VoteBoxListItem*>(item)->VoteSeq(), list_->visualItemRect(item).top() };
    }

private slots:
    void initTestCase()
    {
        initVoteApp(this);
        // The function returns the recorder for every widget, so a vote opened from any window of
        // these tests ends up in header_.shown.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
    }

    void init()
    {
        list_ = std::make_unique<VoteBoxListWidget>();
        // Scrolling by pixels lets the list hold a row at its exact place, which topRow()
        // measures; by rows, it could only stop at whole ones.
        list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list_->InitHeader();
        // A fixed height that the 60 and more rows of the scrolling tests overflow, so that there
        // is something to scroll.
        list_->resize(900, 400);
        list_->show();
        QVERIFY(QTest::qWaitForWindowExposed(list_.get()));
    }

    void cleanup() { list_.reset(); }

    void cellTexts_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("voted");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<QString>("participation");
        QTest::newRow("open, not answered")
            << "YES" << false << VoteBoxListWidget::tr("progress") << VoteBoxListWidget::tr("not vote");
        QTest::newRow("open, answered")
            << "YES" << true << VoteBoxListWidget::tr("progress") << VoteBoxListWidget::tr("voted");
        QTest::newRow("ended") << "END" << true << VoteBoxListWidget::tr("end")
                               << VoteBoxListWidget::tr("voted");
    }

    // Each row checks one pair of status and participation against the five columns: title,
    // created, end, status and participation. The title holds a comma to show that it arrives
    // whole.
    void cellTexts()
    {
        QFETCH(QString, status);
        QFETCH(bool, voted);
        QFETCH(QString, statusText);
        QFETCH(QString, participation);
        list_->AppendVotes({ entry(7, QStringLiteral("Lunch, Friday"), status, voted) });
        VoteBoxListItem* row = list_->Row(0);
        QCOMPARE(row->text(0), QStringLiteral("Lunch, Friday"));
        QCOMPARE(row->text(1), DateTimeText(1900000007));
        // Vote 7 gives 1900000000 + 7 here and 1900086400 + 7 for the end.
        QCOMPARE(row->text(2), DateTimeText(1900086407));
        QCOMPARE(row->text(3), statusText);
        QCOMPARE(row->text(4), participation);
        // Grabbing the widget makes it paint its row once; the look itself is not compared.
        QVERIFY(!list_->grab().isNull());
    }

    // An empty list answers 0 for both ends. With votes 100 to 96, vote 98 is found at index 2,
    // and a number that is not in the list gives -1.
    void firstAndLast()
    {
        QCOMPARE(list_->FirstVoteSeq(), qint64(0));
        QCOMPARE(list_->LastVoteSeq(), qint64(0));
        list_->AppendVotes(entries(100, 5));
        QCOMPARE(list_->FirstVoteSeq(), qint64(100));
        QCOMPARE(list_->LastVoteSeq(), qint64(96));
        QCOMPARE(list_->IndexOfVote(98), 2);
        QCOMPARE(list_->IndexOfVote(1), -1);
    }

    void insertKeepsTheView()
    {
        list_->AppendVotes(entries(1000, 60));
        list_->scrollToItem(list_->Row(5), QAbstractItemView::PositionAtTop);
        // Lets pending layout and scrolling finish, so that the position noted next is the final
        // one.
        QCoreApplication::processEvents();
        const QPair<qint64, int> before = topRow();
        // Row 5 below vote 1000 is vote 995.
        QCOMPARE(before.first, qint64(995));
        // Votes 1020 to 1001 go in above the view. Without a correction of the scroll position
        // they would push vote 995 down by 20 rows.
        list_->InsertVotes(0, entries(1020, 20));
        QCOMPARE(list_->Row(0)->VoteSeq(), qint64(1020));
        QCOMPARE(list_->Row(19)->VoteSeq(), qint64(1001));
        QCOMPARE(topRow(), before);
    }

    void insertAtTheTopShowsNewRows()
    {
        list_->AppendVotes(entries(1000, 60));
        // At the very top the view is not held: the reader is at the newest vote, so newer ones
        // must appear and not slip in unseen above.
        QCOMPARE(list_->verticalScrollBar()->value(), 0);
        list_->InsertVotes(0, entries(1003, 3));
        QCOMPARE(topRow().first, qint64(1003));
    }

    void removeKeepsTheView()
    {
        // Rows run from vote 1000 to 801, so row 120, the one put at the top, is vote 880.
        list_->AppendVotes(entries(1000, 200));
        list_->scrollToItem(list_->Row(120), QAbstractItemView::PositionAtTop);
        QCoreApplication::processEvents();
        const QPair<qint64, int> before = topRow();
        // One above the view, then a set of 100 above it and in it.
        list_->RemoveVote(1000);
        QCOMPARE(topRow(), before);
        QSet<qint64> set;
        // Votes 999 down to 900, which is 100 of them. Of the 199 rows left after vote 1000 went,
        // 99 remain.
        for (qint64 v = 999; v > 899; --v)
            set.insert(v);
        list_->RemoveVotes(set);
        QCOMPARE(list_->topLevelItemCount(), 99);
        QCOMPARE(topRow(), before);
        // Removing the row in view closes the gap.
        list_->RemoveVote(before.first);
        // The row that was held no longer exists, so the next one, vote 879, moves up into its
        // place.
        QCOMPARE(topRow().first, before.first - 1);
    }

    void nextPagePastTheFirstFifth()
    {
        QSignalSpy pages(list_.get(), &VoteBoxListWidget::sig_scrollEnd);
        list_->AppendVotes(entries(1000, 100));
        QScrollBar* bar = list_->verticalScrollBar();
        // The range of the scroll bar is known only after the layout of the new rows, which may
        // take a turn of the event loop.
        QTRY_VERIFY(bar->maximum() > 0);
        // Several moves within one run of the timer ask once.
        for (int step = 1; step <= 5; ++step)
            bar->setValue(bar->maximum() * step / 20);
        // The moves go to 1/20, 2/20 and on to 5/20 of the range. Only the last one, a quarter,
        // lies past a fifth, and the list must signal once for the whole series.
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 1, 3000);
        // A later move past the mark asks again, although no rows were added after the first
        // signal.
        bar->setValue(bar->maximum() / 2);
        QTRY_COMPARE_WITH_TIMEOUT(pages.size(), 2, 3000);
    }

    void sortMark()
    {
        // ShowSortState takes a sort key and an order. Key 0 marks column 1 and key 1 marks column
        // 2; order 1 is descending and 0 ascending.
        QSkinHeaderView* header = list_->SkinHeader();
        QVERIFY(header);
        // Without sortable columns there is no mark (the search's list).
        list_->ShowSortState(0, 1);
        // A mark goes only to columns that are already in sortStates, so the call must not add one
        // itself.
        QVERIFY(header->sortStates.isEmpty());
        header->sortStates.insert(1, QSkinHeaderView::NoSort);
        header->sortStates.insert(2, QSkinHeaderView::NoSort);
        list_->ShowSortState(0, 1);
        QCOMPARE(header->sortStates.value(1), QSkinHeaderView::Descending);
        list_->ShowSortState(1, 0);
        QCOMPARE(header->sortStates.value(2), QSkinHeaderView::Ascending);
        // Marking one column clears the other, so at most one arrow shows.
        QCOMPARE(header->sortStates.value(1), QSkinHeaderView::NoSort);
        list_->ShowSortState(2, 0); // no such key: unchanged
        QCOMPARE(header->sortStates.value(2), QSkinHeaderView::Ascending);
    }

    // The title holds the keyword twice and in two letter cases, which takes the painting through
    // a match at the start and one further on. Only the kept keyword is compared, not the pixels.
    void keywordPaints()
    {
        list_->SetSearchKeyword(QStringLiteral("lunch"));
        list_->AppendVotes({ entry(1, QStringLiteral("Lunch or lunch?")) });
        QVERIFY(!list_->viewport()->grab().isNull());
        QCOMPARE(list_->SearchKeyword(), QStringLiteral("lunch"));
    }

    // ---- the vote box against the demo service ----

    void boxPagesTabsAndSort()
    {
        DemoVotes demo;
        QVERIFY(demo.start());
        auto box = std::make_unique<VoteBoxDlg>(kTeam);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        VoteBoxListWidget* list = box->ListWidget();
        // The box asks for its first page by itself; its rows are there only after this.
        QVERIFY(demo.settle());
        const int rows = list->topLevelItemCount();
        QVERIFY(rows > 0);
        // Column 3 is the status, which is the same for every row of this tab.
        QVERIFY(list->isColumnHidden(3));
        // Joins four parameters of the newest box request into one text. "NO CREATED DESC 0" reads
        // as votes not answered, by creation time, descending, first page.
        auto lastQuery = [&] {
            const TestRequest r = demo.requests("GET", "/v3/vote/box").last();
            QStringList q;
            for (const char* key : { "status", "sort", "orderBy", "way" })
                q << r.query.queryItemValue(QLatin1String(key));
            return q.join(' ');
        };
        QCOMPARE(lastQuery(), QStringLiteral("NO CREATED DESC 0"));

        // The next page follows the last row: the demo team has 30 votes to answer.
        QCOMPARE(rows, 20);
        const qint64 last = list->LastVoteSeq();
        // Sends the signal directly, so the page does not depend on the window's height or on
        // scrolling.
        emit list->sig_scrollEnd();
        QVERIFY(demo.settle());
        QCOMPARE(list->topLevelItemCount(), 30);
        const TestRequest next = demo.requests("GET", "/v3/vote/box").last();
        // A following page is asked with way 2 and starts from the last row already shown, while a
        // first page has way 0.
        QCOMPARE(next.query.queryItemValue("way"), QStringLiteral("2"));
        QCOMPARE(next.query.queryItemValue("start"), QString::number(last));

        // Title changes nothing; "End time" sorts descending, then ascending;
        // the menu's creation time keeps the order.
        const int before = demo.requests("GET", "/v3/vote/box").size();
        QHeaderView* header = list->header();
        auto clickColumn = [&](int column) {
            // A point 10 pixels inside the column's left edge, away from the border where a drag
            // would resize it.
            const QPoint at(header->sectionViewportPosition(column) + 10, header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        };
        clickColumn(0);
        QVERIFY(demo.settle());
        // The number of requests is compared because an unchanged query text would not show a
        // needless reload.
        QCOMPARE(demo.requests("GET", "/v3/vote/box").size(), before);
        clickColumn(2);
        QVERIFY(demo.settle());
        QCOMPARE(lastQuery(), QStringLiteral("NO ENDED DESC 0"));
        clickColumn(2);
        QVERIFY(demo.settle());
        QCOMPARE(lastQuery(), QStringLiteral("NO ENDED ASC 0"));
        box->FilterMenu()->actions().at(0)->trigger();
        QVERIFY(demo.settle());
        // The order stays ascending from the second click on the end time; the menu changes the
        // key alone.
        QCOMPARE(lastQuery(), QStringLiteral("NO CREATED ASC 0"));
        // A new sorting starts over with 20 rows, so the 10 of the second page are gone.
        QCOMPARE(list->topLevelItemCount(), rows);

        // Another tab starts again from its first page.
        box->StatusTabButton(2)->click();
        QVERIFY(demo.settle());
        // The tab changes the status only; sort key and order carry over from the tab before.
        QCOMPARE(lastQuery(), QStringLiteral("END CREATED ASC 0"));
        QVERIFY(list->topLevelItemCount() > 0);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            QCOMPARE(list->Row(i)->Info().vote.status, QStringLiteral("END"));
        demo.stop();
    }

    void boxEmptyTabText_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("text");
        QTest::newRow("not vote") << 0 << VoteBoxDlg::tr("There is no vote to participate.");
        QTest::newRow("voted") << 1 << VoteBoxDlg::tr("There is no vote that participated.");
        QTest::newRow("finished") << 2 << VoteBoxDlg::tr("There is no vote that ended.");
    }

    // The tabs have votes in the demo data, so each is emptied by hand with RemoveVotes, the way
    // the box is told of deleted votes. That shows the text of the tab without a request.
    void boxEmptyTabText()
    {
        QFETCH(int, tab);
        QFETCH(QString, text);
        DemoVotes demo;
        QVERIFY(demo.start());
        VoteBoxDlg box(kTeam);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.StatusTabButton(tab)->click();
        QVERIFY(demo.settle());
        VoteBoxListWidget* list = box.ListWidget();
        QVERIFY(list->topLevelItemCount() > 0);
        QVERIFY(!box.NoVotesMessage()->isVisible());
        // A vote of another team removes nothing.
        box.RemoveVote(kTeam + 1, list->FirstVoteSeq());
        // The number passed was one from this list, so only the different team can have kept the
        // row.
        QVERIFY(list->topLevelItemCount() > 0);
        // Collected in full before the removal, since the rows change once votes are taken out.
        QSet<qint64> all;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            all.insert(list->Row(i)->VoteSeq());
        box.RemoveVotes(kTeam, all);
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(box.NoVotesMessage()->isVisible());
        QCOMPARE(box.NoVotesMessage()->text(), text);
        // An empty list shrinks to its header, which leaves the space below for the message.
        QCOMPARE(list->maximumHeight(), list->header()->height());
        demo.stop();
    }

    // A failed page keeps the rows and says so.
    void boxFailedPage()
    {
        DemoVotes demo;
        QVERIFY(demo.start());
        VoteBoxDlg box(kTeam);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(demo.settle());
        VoteBoxListWidget* list = box.ListWidget();
        const int rows = list->topLevelItemCount();
        QVERIFY(rows > 0);
        // Set only after the first page has arrived, so there are rows to keep when the next
        // request fails.
        demo.session.service->route("GET", "/v3/vote/box", TestReply::raw("{}", 500));
        box.FetchNewerVotes(kTeam);
        QVERIFY(demo.settle());
        QCOMPARE(list->topLevelItemCount(), rows);
        QVERIFY(box.NoVotesMessage()->isVisible());
        QCOMPARE(box.NoVotesMessage()->text(), VoteBoxDlg::tr("Unable to load the votes. Please try again."));
        demo.stop();
    }

    // The unread badge beside the "not voted" text lies inside its tab,
    // which keeps its width while there is nothing to show.
    void boxBadgeInsideTheTab_data()
    {
        QTest::addColumn<int>("unread");
        QTest::newRow("one digit") << 7;
        QTest::newRow("two digits") << 27;
        QTest::newRow("99+") << 150;
    }

    // Finds the badge by comparing two pictures of the same tab, one with a count and one without.
    // Whatever differs is the badge, so the test needs to know neither its colour nor its place.
    void boxBadgeInsideTheTab()
    {
        QFETCH(int, unread);
        TeamPool* pool = TeamPool::instance();
        // The pool is shared by all tests, so a count left from before would widen the tab and
        // spoil the first width check.
        pool->SetVoteUnreadCount(quint64(kTeam), 0);
        VoteBoxDlg box(kTeam);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QAbstractButton* tab = box.StatusTabButton(0);
        QCOMPARE(tab->width(), 100);

        pool->SetVoteUnreadCount(quint64(kTeam), unread);
        box.RepaintBadge();
        const QImage badged = tab->grab().toImage();
        // The same tab at the same width without the badge.
        pool->SetVoteUnreadCount(quint64(kTeam), 0);
        // The count is 0 again but RepaintBadge has not been called, so the tab still has the
        // width made for the badge. Only with equal sizes can the pictures be compared pixel by
        // pixel.
        const QImage plain = tab->grab().toImage();
        QCOMPARE(plain.size(), badged.size());
        // The columns the badge painted.
        int first = -1;
        int last = -1;
        // Goes through the columns from left to right and stops in each at the first differing
        // pixel. "first" keeps the leftmost such column and "last" ends on the rightmost; both
        // stay -1 when nothing was drawn.
        for (int x = 0; x < badged.width(); ++x) {
            for (int y = 0; y < badged.height(); ++y) {
                if (badged.pixel(x, y) != plain.pixel(x, y)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        QVERIFY2(first >= 0, "no badge was drawn");
        // The last column of the tab has to stay untouched, since a badge cut off by the edge
        // would reach it. In a tab 120 wide the badge may go up to column 118.
        QVERIFY2(
            last < badged.width() - 1,
            qPrintable(QStringLiteral("the badge reaches column %1 of %2").arg(last).arg(badged.width())));
        // Now the box takes up the count of 0 and the tab goes back to 100. The pool is left
        // without a count for the tests after this one.
        box.RepaintBadge();
        QCOMPARE(tab->width(), 100);
    }

    void boxEscapeCloses()
    {
        // Made on the heap because closing deletes it. The pointer turns null by itself at that
        // moment, which is how the test sees that Escape closed the window.
        QPointer<VoteBoxDlg> box = new VoteBoxDlg(kTeam);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        QVERIFY(QTest::qWaitForWindowActive(box));
        QTest::keyClick(box, Qt::Key_Escape);
        QTRY_VERIFY(!box);
    }

    // ---- the search

    void searchQueries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("found");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("refused");
        QTest::newRow("blanks") << "   " << QStringList() << VoteSearchDlg::tr("Search the word.") << false;
        QTest::newRow("one character in blanks")
            << "  e " << QStringList() << VoteSearchDlg::tr("Search the word.") << true;
        QTest::newRow("no match") << "zz-nothing" << QStringList()
                                  << VoteSearchDlg::tr("No results were found.") << false;
        // Every status, newest created first.
        QTest::newRow("open and ended")
            << " en " << QStringList { "Team colour, blue or green?", "Ended, my own" } << QString() << false;
    }

    // Blanks around the text do not count. Nothing but blanks is ignored quietly, one character is
    // refused with a message box, and two or more are sent: " en " searches for "en", which is in
    // "green" and, in another letter case, in "Ended".
    void searchQueries()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, found);
        QFETCH(QString, message);
        QFETCH(bool, refused);
        DemoVotes demo;
        QVERIFY(demo.start());
        // Prepared before the search, so that the box for one character gets its answer. It has to
        // follow demo.start(), which clears waiting answers.
        MsgBox::AnswerNext(QMessageBox::Ok);
        VoteSearchDlg dlg(kTeam);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(shownMessage(dlg), VoteSearchDlg::tr("Search the word."));
        search(&dlg, text);
        QVERIFY(demo.settle());
        VoteBoxListWidget* list = dlg.ListWidget();
        QCOMPARE(titles(list), found);
        QCOMPARE(shownMessage(dlg), message);
        // demo.start() has cleared the list of shown boxes, so this counts the boxes of this row
        // alone.
        QCOMPARE(MsgBox::ShownBoxes().size(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(MsgBox::ShownBoxes().first().text,
                     VoteSearchDlg::tr("One character searches are not supported."));
        const QList<TestRequest> sent = demo.requests("GET", "/v3/vote/box");
        // "  e " has one character after trimming and sends nothing, while "zz-nothing" sends one
        // request even though it finds no vote.
        QCOMPARE(sent.size(), text.trimmed().size() >= 2 ? 1 : 0);
        if (!sent.isEmpty()) {
            QStringList q;
            // Fully decoded, so the search text is compared as typed and not in its URL form. For
            // " en " the result is "1|ALL|CREATED|DESC|en|20|0".
            for (const char* key : { "team", "status", "sort", "orderBy", "search", "count", "way" })
                q << sent.first().query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
            QCOMPARE(q.join('|'), QStringLiteral("1|ALL|CREATED|DESC|%1|20|0").arg(text.trimmed()));
        }
        if (found.isEmpty()) {
            QCOMPARE(list->maximumHeight(), list->header()->height());
        } else {
            QCOMPARE(list->SearchKeyword(), text.trimmed());
            // The results mix open and ended votes, so the status column, hidden in the first tab
            // of the box, has to be visible here.
            QCOMPARE(list->Row(0)->text(3), VoteBoxListWidget::tr("progress"));
            QCOMPARE(list->Row(1)->text(3), VoteBoxListWidget::tr("end"));
            QVERIFY(!list->isColumnHidden(3));
        }
        demo.stop();
    }

    // A new search replaces the rows, even while the first is loading; the
    // clear button empties the list.
    void searchReplacesAndClears()
    {
        DemoVotes demo;
        QVERIFY(demo.start());
        VoteSearchDlg dlg(kTeam);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // No settle() between the two searches, so the second starts before the answer to the
        // first has been handled. The rows for "offsite" must not turn up among those for "lunch".
        search(&dlg, QStringLiteral("offsite"));
        search(&dlg, QStringLiteral("lunch"));
        QVERIFY(demo.settle());
        QCOMPARE(titles(dlg.ListWidget()), QStringList { "Where do we have lunch?" });
        QCOMPARE(dlg.ListWidget()->SearchKeyword(), QStringLiteral("lunch"));
        search(&dlg, QStringLiteral("offsite"));
        QVERIFY(demo.settle());
        QCOMPARE(titles(dlg.ListWidget()), (QStringList { "Snacks for the offsite", "Next offsite" }));

        // A double-click opens the vote.
        header_.shown.clear();
        VoteBoxListWidget* list = dlg.ListWidget();
        const QRect r = list->visualItemRect(list->Row(1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
        // A single entry shows both that the plain click before opened nothing and that the
        // double-click opened the vote once. Row 1, "Next offsite", is vote 2.
        QCOMPARE(header_.shown, QList<qint64> { kOpenOther });

        // Puts the user into the field before the place of its clear button is asked for; an empty
        // rectangle there would mean no button.
        QTest::mouseClick(dlg.SearchField(), Qt::LeftButton, {}, QPoint(5, 5));
        const QRect clear = dlg.SearchField()->ClearRect();
        QVERIFY(!clear.isNull());
        QTest::mouseClick(dlg.SearchField(), Qt::LeftButton, {}, clear.center());
        QVERIFY(demo.settle());
        QVERIFY(dlg.SearchField()->text().isEmpty());
        QCOMPARE(dlg.ListWidget()->topLevelItemCount(), 0);
        // After clearing, the window is back to its first hint and not to the text for a search
        // without results.
        QCOMPARE(shownMessage(dlg), VoteSearchDlg::tr("Search the word."));
        demo.stop();
    }

    // Scrolling past the first fifth of the results asks for the next 20.
    void searchPagesPastTheFirstFifth()
    {
        DemoVotes demo;
        QVERIFY(demo.start());
        VoteSearchDlg dlg(kTeam);
        // Low enough that 20 results do not fit and the scroll bar gets a range.
        dlg.resize(840, 300);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        search(&dlg, QStringLiteral("paging poll"));
        QVERIFY(demo.settle());
        VoteBoxListWidget* list = dlg.ListWidget();
        QCOMPARE(list->topLevelItemCount(), 20);
        QCOMPARE(list->Row(0)->text(0), QStringLiteral("Paging poll 01"));
        const qint64 last = list->LastVoteSeq();
        QScrollBar* bar = list->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        // A quarter of the range lies past the fifth, so the list gives its signal and the dialog
        // asks for more.
        bar->setValue(bar->maximum() / 4);
        // Votes 9 to 33 are 25 polls, so the second page brings only the 5 that are left.
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 25, 5000);
        const TestRequest next = demo.requests("GET", "/v3/vote/box").last();
        QCOMPARE(next.query.queryItemValue("start"), QString::number(last));
        QCOMPARE(next.query.queryItemValue("way"), QStringLiteral("2"));
        // The following page has to repeat the search text, or it would go on with votes that do
        // not match.
        QCOMPARE(next.query.queryItemValue("search", QUrl::FullyDecoded), QStringLiteral("paging poll"));
        QCOMPARE(list->Row(24)->text(0), QStringLiteral("Paging poll 25, mine, in a feed"));
        demo.stop();
    }

    // A failed page keeps the rows found and says so.
    void searchFailedPage()
    {
        DemoVotes demo;
        QVERIFY(demo.start());
        VoteSearchDlg dlg(kTeam);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        search(&dlg, QStringLiteral("offsite"));
        QVERIFY(demo.settle());
        QCOMPARE(dlg.ListWidget()->topLevelItemCount(), 2);
        // The first search has succeeded by now; from here on the service answers each box request
        // with an error.
        demo.session.service->route("GET", "/v3/vote/box", TestReply::raw("{}", 500));
        // Two rows leave nothing to scroll, so the signal is sent by hand.
        emit dlg.ListWidget()->sig_scrollEnd();
        QVERIFY(demo.settle());
        QCOMPARE(dlg.ListWidget()->topLevelItemCount(), 2);
        QCOMPARE(shownMessage(dlg), VoteSearchDlg::tr("Unable to load the votes. Please try again."));
        demo.stop();
    }

    void searchFocusKeys_data()
    {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("ctrl+f") << QKeySequence(Qt::CTRL + Qt::Key_F);
        QTest::newRow("f3") << QKeySequence(Qt::Key_F3);
    }

    // In the search the keys select the field's text; in the box they open
    // the search, and again raise the same window.
    void searchFocusKeys()
    {
        // Each window lives in a block of its own, so the search of the first part is gone before
        // the box of the second opens.
        QFETCH(QKeySequence, keys);
        {
            VoteSearchDlg dlg(kTeam);
            dlg.show();
            // Active and not merely visible: shortcuts and hasFocus() work only in the active
            // window.
            QVERIFY(QTest::qWaitForWindowActive(&dlg));
            dlg.SearchField()->setText(QStringLiteral("lunch"));
            // Takes the focus away from the field, so that the check below proves the keys brought
            // it back.
            dlg.ListWidget()->setFocus();
            QTest::keySequence(&dlg, keys);
            QVERIFY(dlg.SearchField()->hasFocus());
            QCOMPARE(dlg.SearchField()->selectedText(), QStringLiteral("lunch"));
        }
        // Declared outside the block to outlast the box and show whether the search window went
        // with it.
        QPointer<VoteSearchDlg> first;
        {
            VoteBoxDlg box(kTeam);
            box.show();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            // The box makes its search window only when it is first asked for.
            QVERIFY(!box.SearchDialog());
            QTest::keySequence(&box, keys);
            first = box.SearchDialog();
            QVERIFY(first);
            QVERIFY(first->isVisible());
            QCOMPARE(first->TeamId(), kTeam);
            // The search window came to the front when it opened, so the box has to be made active
            // again before its button is used.
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            QTest::mouseClick(box.SearchButton(), Qt::LeftButton);
            // The same pointer means that the button reused the open window and did not make a
            // second one.
            QCOMPARE(box.SearchDialog(), first.data());
        }
        // The box closes its search window with it.
        QTRY_VERIFY(!first);
    }
};

ZENTRO_TEST_MAIN(TestVoteBox)
#include "tst_votebox.moc"
