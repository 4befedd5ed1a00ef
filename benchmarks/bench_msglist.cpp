// The chat message list on 100,000 rows of mixed kinds, each figure beside a
// bare Qt twin doing the same work in the same run: a QListView with word
// wrap over a QAbstractListModel of the same rows' texts (BareTextModel).
// The whole list filled, laid out and painted; a page of 1,000 inserted at
// the top; a row found by id after a change and 1,000 rows found by id (the
// twin keeps a QHash of ids); the kept sizeHint; a relayout of every row; a
// screen of 800 x 1000 painted warm and cold; a page scrolled with its
// paint; hover moves with their hit tests; a width change until the rows in
// view are laid out, and the slices that measure the rest against a frame
// of 16 ms (on the wall and in processor time). Every figure is a
// PairedRuns row, printed as it is measured.

#include "api/records/chat_records.h"
#include "chat/MsgKind.h"
#include "chat/MsgListItemDelegate.h"
#include "chat/MsgListModel.h"
#include "chat/MsgListView.h"

#include "BareTextModel.h"
#include "BenchFigures.h"
#include "ChatBenchPeople.h"
#include "PairedRuns.h"

#include <QElapsedTimer>
#include <QHash>
#include <QListView>
#include <QPainter>
#include <QScrollBar>
#include <QtTest>

#include <algorithm>

using namespace benchfig;

namespace {

// Team and user are written into the records here and are also what SetUpChatPeople gets, so the
// rows and the people set up for them share the same ids.
constexpr qint64 kTeam = 1;
constexpr qint64 kMe = 1001;
// The tests count on this number: the first lookup asks for row 50,001, sizeHint reads rows up to
// 99,990, and the figures' titles say 100,000 in plain words. A smaller value needs all three
// changed.
constexpr int kRows = 100000;

// The fields every kind shares. The creation time grows by one second per id, so a page with lower
// ids is also older; a row built with id 0 gets the bare start time.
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
    // Every third row is the user's own; the others come from 1002 to 1021. Row 3 gives 1001, row
    // 4 gives 1002 + 4 = 1006. Own and others' rows thus fall on every kind that takes its author
    // from here.
    const qint64 user = i % 3 == 0 ? kMe : 1002 + i % 20;
    // The kind repeats every 16 rows, and 100,000 / 16 is 6,250 without a remainder, so each case
    // number comes up 6,250 times in the full list. It depends on i alone, never on the id, which
    // keeps a page with another first id the same mixture.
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
        // The one arg() call fills both places marked %1, so the link carries the row number too
        // and differs from row to row.
        m.content
            = QStringLiteral("A longer message %1 that wraps over a few lines in the bubble, with a link "
                             "https://zentro.example/notes/%1 and a tag #{9002} and more words after it.")
                  .arg(i);
        return m;
    }
    case 4: {
        msg_info m = base(id, user, MsgKind::Text);
        m.content = QStringLiteral("Yes, agreed %1").arg(i);
        // The answer points at the id of the row just above it, for row 4 the long text of row 3.
        // The quoted author and words are fixed, not copied from that row.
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
        // Only rows with i % 16 == 5 come here, so i % 32 is either 5 or 21 and the votes take
        // turns: row 5 is END, row 21 is ING, row 37 is END again.
        m.vote.status = i % 32 == 5 ? QStringLiteral("END") : QStringLiteral("ING");
        return m;
    }
    case 6: {
        msg_info m = base(id, 1011, MsgKind::Text);
        m.content = QStringLiteral("Build %1 is ready.").arg(i);
        m.extras.version = 2;
        m.extras.type = QStringLiteral("bot");
        // Two buttons per bot message, each answering with its own label.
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
        // The host is the local machine, so a request for a thumbnail does not go out to the
        // network.
        m.file.thumbnail.host = QStringLiteral("http://127.0.0.1:9");
        m.file.thumbnail.path = QStringLiteral("/thumb/p%1.png").arg(i);
        m.file.thumbnail.width = 640;
        // Five heights from 360 to 520 in steps of 40: row 9 has 9 % 5 = 4 and gets 520, row 25
        // gets 360. The image rows therefore do not all share one shape.
        m.file.thumbnail.height = 360 + (i % 5) * 40;
        return m;
    }
    case 10:
        return base(id, user, MsgKind::Deleted);
    case 11: {
        // Invites and date lines carry id 0 because they are no messages of their own. They still
        // use up a row number, so the ids in the list have gaps: with a first id of 1,000,000
        // there is no message 1,000,011 or 1,000,012.
        msg_info m = base(0, 1003, MsgKind::Invite);
        m.users = { 1004, 1005, 1006 };
        return m;
    }
    case 12: {
        msg_info m = base(0, 0, MsgKind::DateLine);
        // The day runs from 1 to 28 without a leading zero, and the weekday is plain text: row 12
        // reads 2024-03-13 Tue, row 28 reads 2024-03-1 Tue.
        m.content = QStringLiteral("2024-03-%1 Tue").arg(1 + i % 28);
        return m;
    }
    default: {
        msg_info m = base(id, user, MsgKind::Text);
        // The default takes the remaining cases 13, 14 and 15. The emoji lies outside the basic
        // plane, so the string holds a surrogate pair and not one code unit.
        m.content = QStringLiteral("ok %1 👍").arg(i);
        return m;
    }
    }
}

// Ids run upwards from firstId in row order, less the gaps left by the rows with id 0. Callers
// keep the id ranges of different pages apart themselves.
QVector<msg_info> mixedRows(int count, qint64 firstId)
{
    QVector<msg_info> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i)
        rows.append(mixedRow(i, firstId));
    return rows;
}

// The text a bare list shows for a row: what the row says in words.
QString textOf(const msg_info& m)
{
    // A file's words are its name, as its content is left empty, and deletions and invites get a
    // fixed sentence. Quotes, vote fields and buttons do not reach the twin, which shows just the
    // content of those rows.
    switch (m.type) {
    case MsgKind::File:
        return m.file.name;
    case MsgKind::Deleted:
        return QStringLiteral("This message has been deleted.");
    case MsgKind::Invite:
        return QStringLiteral("Colleague 1 invited Colleague 2, Colleague 3 and Colleague 4.");
    default:
        return m.content;
    }
}

QVector<QString> textsOf(const QVector<msg_info>& rows)
{
    QVector<QString> texts;
    texts.reserve(rows.size());
    for (const msg_info& m : rows)
        texts.append(textOf(m));
    return texts;
}

// Renders straight into the image, so the time does not hang on when the window system next asks
// for a repaint. The empty region stands for the whole viewport; the canvas has to be as large as
// the viewport or the picture is cut off.
void paintViewport(QAbstractItemView& view, QImage& canvas)
{
    QPainter painter(&canvas);
    view.viewport()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

// The caller owns the view, but the view does not own the model, which has to outlive it. The
// scroll bar is off as in the message list, so both have the same width for wrapping.
std::unique_ptr<QListView> makeBareView(BareTextModel* model, int width, int height)
{
    auto view = std::make_unique<QListView>();
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWordWrap(true);
    view->setModel(model);
    view->resize(width, height);
    return view;
}

// Takes a step from 0 to 19. The division comes first, so the product cannot overflow an int, at
// the price of a rounded step: a maximum of 1,005 gives steps of 50, and step 19 lands on 950.
void scrollTo(QAbstractItemView& view, int twentieth)
{
    QScrollBar* bar = view.verticalScrollBar();
    bar->setValue(bar->maximum() / 20 * twentieth);
}

} // namespace

// Qt Test calls initTestCase first and then the other slots in the order they stand here. The
// list, the twin and their canvases are built once and shared, so a test that adds rows has to
// take them out again, and one that needs a scroll position sets it itself.
class BenchMsgList : public QObject
{
    Q_OBJECT

    QVector<msg_info> rows_;
    std::unique_ptr<MsgListView> view_;
    // Has to match the viewport of view_; widthChange makes a new one after each resize.
    QImage canvas_;
    // The twin.
    BareTextModel bareModel_;
    // Declared after bareModel_ and so destroyed before it, while the model it points to is still
    // alive.
    std::unique_ptr<QListView> bare_;
    QImage bareCanvas_;
    // Message id to row number, taken from rows_. It holds as long as the twin's model has exactly
    // those rows, which is why inserted pages are removed again.
    QHash<qint64, int> bareIds_;

    void rebuildBareIds()
    {
        bareIds_.clear();
        // Reserving for all rows up front avoids rehashing while the table is filled, which would
        // otherwise count in the twin's time in firstLookupAfterAChange.
        bareIds_.reserve(int(rows_.size()));
        for (int i = 0; i < rows_.size(); ++i) {
            // Rows with id 0 are left out; they would all fight for the same key. Of 100,000 rows,
            // 12,500 are invites or date lines, so the table ends up with 87,500 ids.
            if (rows_.at(i).msg)
                bareIds_.insert(rows_.at(i).msg, i);
        }
    }

private slots:
    void initTestCase()
    {
        // Registers the compiled-in resources by hand, which Qt requires when they are linked from
        // a static library, and does so before any widget is built.
        Q_INIT_RESOURCE(zentro);
        SetUpChatPeople(this, kTeam, kMe, 40);
        // Ids start at 1,000,000, above every id the tests insert later, so a page put in at the
        // top never repeats an id of the list.
        rows_ = mixedRows(kRows, 1000000);
        view_ = std::make_unique<MsgListView>();
        view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view_->resize(800, 1000);
        // The explicit copy shares its data with rows_ and leaves rows_ filled, since the twin's
        // texts, its id table and the fill test are made from it.
        view_->Model()->InsertMessages(0, QVector<msg_info>(rows_));
        view_->show();
        QVERIFY(QTest::qWaitForWindowExposed(view_.get()));
        view_->doItemsLayout();
        // Taken after the window is shown and laid out, when the viewport has its final size.
        canvas_ = QImage(view_->viewport()->size(), QImage::Format_RGB32);

        bareModel_.Reset(textsOf(rows_));
        bare_ = makeBareView(&bareModel_, 800, 1000);
        bare_->show();
        QVERIFY(QTest::qWaitForWindowExposed(bare_.get()));
        bare_->doItemsLayout();
        bareCanvas_ = QImage(bare_->viewport()->size(), QImage::Format_RGB32);
        rebuildBareIds();
        qInfo("%d rows; load average %s", view_->Model()->rowCount(), qPrintable(loadAverage()));
    }

    // A new list of 100,000 rows: filled, laid out and its last screen painted.
    void fillLayOutAndPaint()
    {
        PairedRuns runs(QStringLiteral("message list: 100,000 rows filled, laid out and painted"),
                        QStringLiteral("within 1.5x"));
        // Run gets the number of runs, then the list's work and the twin's; each function returns
        // its own milliseconds, so preparation and clean-up can stay outside the clock.
        runs.Run(
            3,
            [this] {
                // Made before the clock starts, just as the twin turns its records into strings
                // before its own clock starts.
                QVector<msg_info> rows = rows_;
                QImage canvas;
                QElapsedTimer clock;
                clock.start();
                MsgListView view;
                view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
                view.resize(800, 1000);
                view.Model()->InsertMessages(0, std::move(rows));
                view.show();
                // A failure ends the program here because QVERIFY leaves its function with a bare
                // return, which a function that returns a number cannot have.
                if (!QTest::qWaitForWindowExposed(&view))
                    qFatal("the list was not shown");
                view.doItemsLayout();
                view.scrollToBottom();
                canvas = QImage(view.viewport()->size(), QImage::Format_RGB32);
                paintViewport(view, canvas);
                // The elapsed time is read before the local view is destroyed, so tearing down the
                // rows is not part of the figure.
                return clock.nsecsElapsed() / 1e6;
            },
            [this] {
                QVector<QString> texts = textsOf(rows_);
                QImage canvas;
                QElapsedTimer clock;
                clock.start();
                // The model stands before the view so that it is destroyed after it.
                BareTextModel model;
                model.Reset(std::move(texts));
                const std::unique_ptr<QListView> view = makeBareView(&model, 800, 1000);
                view->show();
                if (!QTest::qWaitForWindowExposed(view.get()))
                    qFatal("the list was not shown");
                view->doItemsLayout();
                view->scrollToBottom();
                canvas = QImage(view->viewport()->size(), QImage::Format_RGB32);
                paintViewport(*view, canvas);
                return clock.nsecsElapsed() / 1e6;
            });
        runs.Report();
    }

    // A page of 1,000 older messages goes in at the top in one block.
    void pageInsertAtTop()
    {
        MsgListModel* model = view_->Model();
        int run = 0;
        PairedRuns runs(QStringLiteral("message list: a page of 1,000 inserted at the top of 100,000"));
        runs.Run(
            30,
            [&] {
                // The first id moves on by 1,000 per run and starts over after 100: 10, 1,010, up
                // to 99,010. The highest id possible is 99,010 + 999 = 100,009, still far below
                // the list's own ids. The page is built outside the clock.
                QVector<msg_info> page = mixedRows(1000, 10 + (run++ % 100) * 1000);
                const double ms = PairedRuns::TimeMs([&] { model->InsertMessages(0, std::move(page)); });
                // Taking the page out is not timed. Without it each run would insert into a longer
                // list than the last.
                model->removeRows(0, 1000);
                return ms;
            },
            [&] {
                // One first id is enough here, because the texts depend on the row number within
                // the page and not on the id.
                const QVector<QString> page = textsOf(mixedRows(1000, 10));
                const double ms = PairedRuns::TimeMs([&] { bareModel_.Insert(0, page); });
                bareModel_.Remove(0, 1000);
                return ms;
            });
        runs.Report();
        // The later tests look rows up by their old numbers, so both models must be back at their
        // starting size.
        QCOMPARE(model->rowCount(), kRows);
        QCOMPARE(bareModel_.rowCount(), kRows);
    }

    // The first lookup after a change renumbers the rows once; the twin
    // rebuilds its table of ids.
    void firstLookupAfterAChange()
    {
        MsgListModel* model = view_->Model();
        PairedRuns runs(QStringLiteral("message list: the first lookup by id after a change"));
        runs.Run(
            15,
            [&] {
                // Ten rows in and out again leave the list as it was but count as a change, so the
                // next lookup cannot use the numbering kept from before. Both steps are outside
                // the clock.
                model->InsertMessages(0, mixedRows(10, 10));
                model->removeRows(0, 10);
                bool found = false;
                // Row 50,001 lies near the middle, and 50,001 % 16 is 1, a plain text row, so the
                // id really exists.
                const double ms = PairedRuns::TimeMs([&] { found = model->FindMessage(1000000 + 50001); });
                if (!found)
                    qFatal("the row was not found");
                return ms;
            },
            [&] {
                int row = -1;
                const double ms = PairedRuns::TimeMs([&] {
                    // The rebuild belongs to the timed work: a table of ids is out of date after a
                    // change, and this is what the twin pays for one lookup.
                    rebuildBareIds();
                    // The default is -1 because 0 is a valid row number.
                    row = bareIds_.value(1000000 + 50001, -1);
                });
                if (row < 0)
                    qFatal("the row was not found");
                return ms;
            });
        runs.Report();
    }

    // The lookups run on a list that has not changed since the last test, and the twin's table is
    // ready as well, so neither side pays for a rebuild unless its numbering was still open.
    void findById()
    {
        const MsgListModel* model = view_->Model();
        qint64 found = 0;
        PairedRuns runs(QStringLiteral("message list: 1,000 rows found by id"));
        runs.Run(
            50,
            [&] {
                return PairedRuns::TimeMs([&] {
                    // Steps of 97 spread 1,000 different rows over the list; the last is 999 * 97
                    // = 96,903, so nothing wraps. The ids of invite and date rows are asked for
                    // too and are not there: i = 11 asks for row 1,067, and 1,067 % 16 is 11. That
                    // makes 124 misses and 876 hits.
                    for (int i = 0; i < 1000; ++i)
                        found += model->IndexOfMessage(1000000 + (i * 97) % kRows).isValid() ? 1 : 0;
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    // A missing id gives row -1, for which the model returns an invalid index, so
                    // a miss counts as 0 here as well.
                    for (int i = 0; i < 1000; ++i)
                        found += bareModel_.index(bareIds_.value(1000000 + (i * 97) % kRows, -1)).isValid()
                            ? 1
                            : 0;
                });
            });
        runs.Report();
        QVERIFY(found > 0);
    }

    // 10,000 rows' sizes: ours kept, the twin's delegate measuring again.
    void sizeHintOf10000Rows()
    {
        QStyleOptionViewItem option;
        option.initFrom(view_.get());
        option.widget = view_.get();
        // Set after initFrom, which writes the widget's own rectangle into the option.
        option.rect = QRect(0, 0, 800, 40);
        QStyleOptionViewItem bareOption;
        bareOption.initFrom(bare_->viewport());
        bareOption.widget = bare_.get();
        bareOption.rect = QRect(0, 0, 800, 40);
        // The view sets this flag itself when it lays out with word wrap. An option made by hand
        // needs it too, or the delegate would measure each text as a single line.
        bareOption.features |= QStyleOptionViewItem::WrapText;
        const MsgListModel* model = view_->Model();
        QAbstractItemDelegate* bareDelegate = bare_->itemDelegate();
        qint64 sum = 0;
        PairedRuns runs(QStringLiteral("message list: sizeHint of 10,000 laid-out rows"));
        runs.Run(
            21,
            [&] {
                return PairedRuns::TimeMs([&] {
                    // Every tenth row from 0 to 99,990. Steps of ten meet only even cases of
                    // mixedRow, in the order 0, 10, 4, 14, 8, 2, 12, 6, so the figure covers short
                    // texts, answers, bot messages, files, deletions and date lines.
                    for (int row = 0; row < 10000; ++row)
                        sum += view_->Painter()->sizeHint(option, model->index(row * 10)).height();
                });
            },
            [&] {
                return PairedRuns::TimeMs([&] {
                    for (int row = 0; row < 10000; ++row)
                        sum += bareDelegate->sizeHint(bareOption, bareModel_.index(row * 10)).height();
                });
            });
        runs.Report();
        QVERIFY(sum > 0);
    }

    // Neither the rows nor the width change between the runs, and nothing is painted, so this is
    // the price of a layout asked for again.
    void relayoutOfEveryRow()
    {
        PairedRuns runs(QStringLiteral("message list: relayout of 100,000 laid-out rows"));
        runs.Run(
            9, [&] { return PairedRuns::TimeMs([&] { view_->doItemsLayout(); }); },
            [&] { return PairedRuns::TimeMs([&] { bare_->doItemsLayout(); }); });
        runs.Report();
    }

    // A screen of 800 x 1000 with everything kept.
    void paintWarm()
    {
        view_->scrollToBottom();
        bare_->scrollToBottom();
        PairedRuns runs(QStringLiteral("message list: one screen painted warm"));
        runs.Run(
            50, [&] { return PairedRuns::TimeMs([&] { paintViewport(*view_, canvas_); }); },
            [&] { return PairedRuns::TimeMs([&] { paintViewport(*bare_, bareCanvas_); }); });
        runs.Report();
    }

    // Everything the painter keeps is dropped first: layouts, documents,
    // stretched skins, round avatars. The twin keeps nothing between paints.
    void paintCold()
    {
        // Each side counts its own runs, so both walk through the same twenty positions whatever
        // order the runs come in.
        int ours = 0;
        int twin = 0;
        PairedRuns runs(QStringLiteral("message list: one screen painted cold"),
                        QStringLiteral("within 1.2x"));
        runs.Run(
            20,
            [&] {
                scrollTo(*view_, ours++ % 20);
                // Scrolling and dropping the cache come before the clock; only the paint that has
                // to build everything again is timed.
                view_->Painter()->ClearCache();
                const double ms = PairedRuns::TimeMs([&] { paintViewport(*view_, canvas_); });
                // Lays the list out again after the dropped cache, outside the clock, so the next
                // run and the next test start from a list that is laid out.
                view_->doItemsLayout();
                return ms;
            },
            [&] {
                scrollTo(*bare_, twin++ % 20);
                return PairedRuns::TimeMs([&] { paintViewport(*bare_, bareCanvas_); });
            });
        runs.Report();
    }

    // One viewport page down with its paint.
    void scrollOnePage()
    {
        view_->verticalScrollBar()->setValue(0);
        bare_->verticalScrollBar()->setValue(0);
        auto pageDown = [](QAbstractItemView& view, QImage& canvas) {
            QScrollBar* bar = view.verticalScrollBar();
            int value = bar->value() + view.viewport()->height();
            if (value > bar->maximum())
                value = 0;
            // Past the end the bar goes back to the top, so no run paints a last page that did not
            // move.
            bar->setValue(value);
            paintViewport(view, canvas);
        };
        PairedRuns runs(QStringLiteral("message list: one page scrolled with its paint"),
                        QStringLiteral("within 1.0x"));
        runs.Run(
            50, [&] { return PairedRuns::TimeMs([&] { pageDown(*view_, canvas_); }); },
            [&] { return PairedRuns::TimeMs([&] { pageDown(*bare_, bareCanvas_); }); });
        runs.Report();
    }

    // 100 mouse moves with their hit tests.
    void hoverMoves()
    {
        view_->scrollToBottom();
        bare_->scrollToBottom();
        // Both screens are painted once before the clock, so the moves meet rows that are already
        // drawn.
        paintViewport(*view_, canvas_);
        paintViewport(*bare_, bareCanvas_);
        QVector<QPoint> points;
        // The points stay inside the 800 x 1000 view. x takes 20 values from 30 to 733 and y
        // differs each time: i = 1 gives (67, 58), and i = 20 is back at x = 30 but at y = 75.
        for (int i = 0; i < 100; ++i)
            points.append(QPoint(30 + (i * 37) % 740, 5 + (i * 53) % 990));
        auto moves = [&points](QAbstractItemView& view) {
            return PairedRuns::TimeMs([&] {
                for (const QPoint& at : qAsConst(points)) {
                    QMouseEvent move(QEvent::MouseMove, at, view.viewport()->mapToGlobal(at), Qt::NoButton,
                                     Qt::NoButton, Qt::NoModifier);
                    // Sent and not posted, so the handler has run when the call returns and its
                    // time falls inside the clock.
                    QApplication::sendEvent(view.viewport(), &move);
                }
            });
        };
        bare_->setMouseTracking(true);
        PairedRuns runs(QStringLiteral("message list: 100 hover moves"));
        runs.Run(
            30, [&] { return moves(*view_); }, [&] { return moves(*bare_); });
        runs.Report();
    }

    // 800 to 400 pixels and back: ours lays out the rows in view at once and
    // measures the rest in slices while the list stays usable; the twin lays
    // out every row before its paint.
    void widthChange()
    {
        view_->scrollToBottom();
        bare_->scrollToBottom();
        MsgListItemDelegate* painter = view_->Painter();
        QVector<double> slices;
        // The same slices in the main thread's processor time: on a loaded
        // machine a slice's wall time also holds the time other programs
        // had the core.
        QVector<double> sliceCpu;
        int stale = 0;
        // Both views are 800 wide at this point, so the first run goes to 400. Setting the width a
        // view already has would cause no relayout and time nothing.
        int oursWidth = 400;
        int bareWidth = 400;
        PairedRuns runs(QStringLiteral("message list: width change until the rows in view are painted"));
        runs.Run(
            3,
            [&] {
                const double ms = PairedRuns::TimeMs([&] {
                    view_->resize(oursWidth, 1000);
                    // Delivers the events the resize has posted, so the paint below sees the new
                    // layout.
                    QCoreApplication::sendPostedEvents();
                    canvas_ = QImage(view_->viewport()->size(), QImage::Format_RGB32);
                    paintViewport(*view_, canvas_);
                });
                // The flip and all the measuring below come after ms was taken; the figure
                // returned holds only the resize and the first paint.
                oursWidth = oursWidth == 400 ? 800 : 400;
                stale = qMax(stale, painter->StaleRowCount());
                // The same slices the view's timer runs, timed one by one.
                while (view_->MeasuringStaleRows() && painter->StaleRowCount() > 0) {
                    // Each slice is timed twice, on the wall and by the thread's processor time,
                    // and the two lists stay in step, one entry each per slice.
                    const double cpu = PairedRuns::ThreadCpuMs();
                    slices.append(
                        PairedRuns::TimeMs([&] { painter->MeasureStaleRows(MsgListView::kMeasureSliceMs); }));
                    sliceCpu.append(PairedRuns::ThreadCpuMs() - cpu);
                }
                QElapsedTimer finish;
                finish.start();
                // The rows are measured by now, but the view only ends its measuring from its own
                // events. The next run must not start before that, so the loop waits, for at most
                // 60 seconds.
                while (view_->MeasuringStaleRows() && finish.elapsed() < 60000)
                    QCoreApplication::processEvents();
                if (view_->MeasuringStaleRows())
                    qFatal("the stale rows were not measured within a minute");
                return ms;
            },
            [&] {
                const double ms = PairedRuns::TimeMs([&] {
                    bare_->resize(bareWidth, 1000);
                    QCoreApplication::sendPostedEvents();
                    // Called outright, so all the twin's rows are laid out inside the clock.
                    bare_->doItemsLayout();
                    bareCanvas_ = QImage(bare_->viewport()->size(), QImage::Format_RGB32);
                    paintViewport(*bare_, bareCanvas_);
                });
                bareWidth = bareWidth == 400 ? 800 : 400;
                return ms;
            });
        runs.Report();
        // The longest and the median slice need at least one entry, so the test stops here if no
        // row ever became stale.
        QVERIFY(!slices.isEmpty());
        PairedRuns::ReportAgainstBudget(
            QStringLiteral(
                "message list: width change, longest slice of %1 stale rows, against a 16 ms frame")
                .arg(stale),
            maximum(slices), 16, QStringLiteral("ms"), QStringLiteral("under 16 ms"), int(slices.size()));
        PairedRuns::ReportAgainstBudget(
            QStringLiteral("message list: width change, median slice, against a 16 ms frame"), median(slices),
            16, QStringLiteral("ms"), QStringLiteral("under 16 ms"), int(slices.size()));
        PairedRuns::ReportAgainstBudget(
            QStringLiteral(
                "message list: width change, longest slice in processor time, against a 16 ms frame"),
            maximum(sliceCpu), 16, QStringLiteral("ms"), QStringLiteral("under 16 ms"), int(sliceCpu.size()));
    }
};

QTEST_MAIN(BenchMsgList)
#include "bench_msglist.moc"
