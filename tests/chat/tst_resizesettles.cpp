// Lists whose rows change height with the width (texts wrap more, pictures
// shrink in a narrower list), at 96 and 144 dpi, each with and without
// QT_SCALE_FACTOR=1.5, filled so that their rows' height is within a row
// of the viewport's, then resized across it pixel step by pixel step: the
// message list, the attachment grid with the owner that sizes it, and a
// list of the shape the program's other lists share (rows laid out again
// on a resize, through their guard). Each step settles in a bounded number
// of resizes of the viewport (no layout run away); for the message list and
// the grid the bar stays as it is when laid out again, a hidden bar leaves
// every row whole in view and a shown one has somewhere to scroll or keeps
// rows from being cut. The detail scroll area of a post and a note, with an
// owner that fits its text's height to the width from its resize and when
// the bar comes or goes, as theirs did: it settles, fitted again its bar
// stays, a hidden bar leaves the contents whole and the text is never cut.
// Rows at Qt's scale factor run in a child of this test started with it.

#include "ChatListKit.h"
#include "TestMain.h"
#include "common/AppFont.h"
#include "image/DpiScale.h"
#include "image/ImageAttachList.h"
#include "widgets/FeedDetailScrollArea.h"
#include "widgets/FileTypeIcon.h"
#include "widgets/ResizeLayoutGuard.h"

#include <QListWidget>
#include <QProcess>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

using namespace chatkit;

namespace {

// The resizes of a viewport. Past a number no layout needs, a resize is
// kept from the list, which stops a run-away before the stack ends.
class ResizeWatch : public QObject
{
public:
    static constexpr int kRunAway = 40;

    explicit ResizeWatch(QWidget* viewport) : viewport_(viewport) { viewport->installEventFilter(this); }
    ~ResizeWatch() override
    {
        if (viewport_)
            viewport_->removeEventFilter(this);
    }

    int count = 0;
    bool ranAway = false;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != viewport_ || event->type() != QEvent::Resize)
            return false;
        if (++count > kRunAway)
            ranAway = true;
        return ranAway;
    }

private:
    QPointer<QWidget> viewport_;
};

// Rows as a list of pictures lays them out: as tall as a third of the
// viewport's width, so that they are taller without the scroll bar.
class PictureRows : public QStyledItemDelegate
{
public:
    explicit PictureRows(QAbstractItemView* view) : QStyledItemDelegate(view), view_(view) {}
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        const int width = view_->viewport()->width();
        return QSize(width, width / 3);
    }

private:
    QAbstractItemView* view_;
};

// The shape of the program's lists that lay their rows out again on a
// resize, through the guard they share.
class GuardedList : public QListWidget
{
public:
    GuardedList()
    {
        setItemDelegate(new PictureRows(this));
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QListWidget::resizeEvent(event);
        guard_.LayOut(this);
    }

private:
    ResizeLayoutGuard guard_;
};

// The shape of the post's and the note's detail: a text whose height is
// fitted to its width inside the detail scroll area, fitted again when the
// owner is resized and when the area's bar comes or goes.
class DetailOwner : public QWidget
{
public:
    static constexpr int kMargin = 15;

    DetailOwner()
    {
        auto* column = new QVBoxLayout(this);
        column->setContentsMargins(0, 0, 0, 0);
        area = new FeedDetailScrollArea(this);
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setWidgetResizable(true);
        auto* contents = new QWidget;
        auto* inner = new QVBoxLayout(contents);
        inner->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
        browser = new QTextBrowser(contents);
        browser->setFrameShape(QFrame::NoFrame);
        browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        browser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        inner->addWidget(browser);
        inner->addStretch(1);
        area->setWidget(contents);
        column->addWidget(area);
        connect(area, &FeedDetailScrollArea::sig_ScrollShowHide, this, &DetailOwner::Fit);
    }

    void Fit()
    {
        QTextDocument* doc = browser->document();
        doc->setTextWidth(browser->width());
        browser->setFixedHeight(qCeil(doc->size().height()));
    }

    // The contents' height with the text at the width the viewport gives it.
    int HeightAt(int viewportWidth) const
    {
        QTextDocument* doc = browser->document();
        const qreal was = doc->textWidth();
        doc->setTextWidth(viewportWidth - 2 * kMargin);
        const int height = qCeil(doc->size().height()) + 2 * kMargin;
        doc->setTextWidth(was);
        return height;
    }

    FeedDetailScrollArea* area = nullptr;
    QTextBrowser* browser = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        Fit();
    }
};

// Everything posted so far handled: a zero timer posted after it fired.
void settle()
{
    for (int round = 0; round < 3; ++round) {
        bool fired = false;
        QTimer::singleShot(0, [&fired] { fired = true; });
        while (!fired)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
}

// Texts of lengths that wrap at different places, so that a narrower list
// has more lines, and pictures, smaller in a narrower list.
QVector<msg_info> resizingRows(int count)
{
    QVector<msg_info> rows;
    const QString word = QStringLiteral("settle ");
    for (int i = 0; i < count; ++i) {
        rows << text(100 + i, i % 3 ? kOther : kMe, word.repeated(5 + (i * 7) % 11).trimmed());
        if (i % 2)
            rows << file(200 + i, kOther, QStringLiteral("view-%1.png").arg(i), 40000, 2,
                         QStringLiteral("pic-%1").arg(i));
    }
    return rows;
}

int contentHeight(const MsgListView& view, const QVector<msg_info>& rows, int viewportWidth)
{
    int total = 0;
    for (const msg_info& m : rows)
        total += view.Painter()->MeasureRow(m, viewportWidth).height;
    return total;
}

// The program at that DPI under Qt's factor: its own factor and the fonts'
// points as they are in pixels (the tests' applications count 96 dpi).
void useScreen(int dpi, double qtScale)
{
    SetDpiScaleFactor(ScreenScaleFactor(dpi, qtScale));
    AppFont::SetPointScale(dpi / 96.0 * FontPointScale(dpi, qtScale));
    AppFont::SetTextScale(100);
}

} // namespace

class TestResizeSettles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        TeamPool::instance()->ClearAll();
        addUser(kOther, QStringLiteral("Sam Lee"));
        signIn();
        InitFileTypeIcons();
    }

    void cleanup()
    {
        SetDpiScaleFactor(1.0f);
        AppFont::SetPointScale(1.0);
        AppFont::SetTextScale(100);
    }

    void settles_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("qtScale");
        QTest::addColumn<int>("width");
        for (const char* widget :
             { "message list", "attachment list", "list laid out on resize", "detail scroll area" }) {
            for (int width : { 260, 420 }) {
                for (int dpi : { 96, 144 }) {
                    for (double scale : { 1.0, 1.5 }) {
                        QTest::addRow("%s %d px wide, %d dpi, scale %g", widget, width, dpi, scale)
                            << QString::fromLatin1(widget) << dpi << scale << width;
                    }
                }
            }
        }
    }

    void settles()
    {
        QFETCH(QString, widget);
        QFETCH(int, dpi);
        QFETCH(double, qtScale);
        if (qAbs(qApp->devicePixelRatio() - qtScale) > 0.01) {
            // Qt's factor is read once, at the application's start.
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
            env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(qtScale));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(),
                        { QStringLiteral("settles:%1").arg(QString::fromLatin1(QTest::currentDataTag())) });
            QVERIFY(child.waitForFinished(240000));
            const QByteArray log = child.readAll();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, log.constData());
            QVERIFY2(log.contains("Totals: 3 passed"), log.constData());
            return;
        }
        useScreen(dpi, qtScale);
        QFETCH(int, width);
        if (widget == QLatin1String("attachment list")) {
            attachmentsSettle(width);
            return;
        }
        if (widget == QLatin1String("detail scroll area")) {
            detailSettles(width);
            return;
        }
        if (widget == QLatin1String("list laid out on resize")) {
            guardedListSettles(width);
            return;
        }
        QCOMPARE(widget, QStringLiteral("message list"));

        const QVector<msg_info> rows = resizingRows(4);
        MsgListView view;
        view.resize(400, 200);
        QVector<msg_info> copy = rows;
        view.Model()->InsertMessages(0, std::move(copy));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        settle();
        QScrollBar* bar = view.verticalScrollBar();
        const int barWidth = bar->sizeHint().width();
        // A width at which the bar's own width decides: the rows' height
        // beside it differs from theirs without it.
        const int wide = contentHeight(view, rows, width);
        const int narrow = contentHeight(view, rows, width - barWidth);
        QVERIFY2(narrow != wide, qPrintable(QStringLiteral("%1 and %2").arg(wide).arg(narrow)));
        const int row = qMax(wide, narrow) / rows.size();
        view.resize(width, qMin(wide, narrow) - row);
        settle();

        int resizes = 0;
        int steps = 0;
        for (int height = qMin(wide, narrow) - row; height <= qMax(wide, narrow) + row; ++height, ++steps) {
            ResizeWatch watch(view.viewport());
            view.resize(width, height);
            settle();
            const QString at = QStringLiteral("at %1 px (rows %2 wide, %3 narrow)").arg(height).arg(wide).arg(narrow);
            QVERIFY2(!watch.ranAway, qPrintable(QStringLiteral("layout ran away ") + at));
            QVERIFY2(watch.count <= 4, qPrintable(QStringLiteral("%1 resizes ").arg(watch.count) + at));
            resizes += watch.count;
            const bool shown = bar->isVisible();
            // Laid out again, the bar stays.
            view.doItemsLayout();
            settle();
            QVERIFY2(bar->isVisible() == shown, qPrintable(QStringLiteral("the bar flipped ") + at));
            QVERIFY2(!watch.ranAway, qPrintable(QStringLiteral("layout ran away ") + at));
            if (shown) {
                // Somewhere to scroll, or rows that would be cut without it.
                const int viewportHeight = view.viewport()->height();
                QVERIFY2(bar->maximum() > 0 || wide > viewportHeight,
                         qPrintable(QStringLiteral("a bar for nothing ") + at));
            } else {
                const QModelIndex last = view.Model()->index(view.Model()->rowCount() - 1);
                QVERIFY2(view.visualRect(last).bottom() < view.viewport()->height(),
                         qPrintable(QStringLiteral("the last row cut without a bar ") + at));
            }
        }
        QVERIFY(steps > 0);
        // Most steps resize the viewport once; where the bar comes or goes,
        // Qt's own layout of it adds a few.
        QVERIFY2(resizes <= steps + 8, qPrintable(QStringLiteral("%1 resizes in %2 steps").arg(resizes).arg(steps)));
    }

private:
    // A text whose height beside the bar differs from its height without
    // it, in an area resized from below the lower to above the higher: its
    // owner fits the text again from the resizes and from the bar coming
    // and going.
    void detailSettles(int width)
    {
        DetailOwner owner;
        owner.resize(width, 200);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        settle();
        FeedDetailScrollArea* area = owner.area;
        QScrollBar* bar = area->verticalScrollBar();
        const int extent = bar->sizeHint().width();
        // Words of lengths that the bar's width moves to the next line.
        int wide = 0;
        int narrow = 0;
        QStringList words;
        for (int i = 0; i < 200 && (wide == narrow || i < 16); ++i) {
            words << QStringLiteral("settle").left(1 + (i * 7) % 6);
            owner.browser->setPlainText(words.join(QLatin1Char(' ')));
            wide = owner.HeightAt(width);
            narrow = owner.HeightAt(width - extent);
        }
        QVERIFY2(narrow != wide, qPrintable(QStringLiteral("%1 and %2 (bar %3)").arg(wide).arg(narrow).arg(extent)));
        owner.Fit();
        const int line = QFontMetrics(owner.browser->font()).lineSpacing();
        int resizes = 0;
        int steps = 0;
        // Taller step by step past both, then back: the bar goes, then comes.
        QVector<int> heights;
        for (int height = qMin(wide, narrow) - line; height <= qMax(wide, narrow) + line; ++height)
            heights << height;
        for (int i = heights.size() - 2; i >= 0; --i)
            heights << heights.at(i);
        for (int height : qAsConst(heights)) {
            ++steps;
            ResizeWatch watch(area->viewport());
            owner.resize(width, height);
            settle();
            const QString at
                = QStringLiteral("at %1 px (contents %2 wide, %3 narrow)").arg(height).arg(wide).arg(narrow);
            QVERIFY2(!watch.ranAway, qPrintable(QStringLiteral("layout ran away ") + at));
            // Where the bar comes or goes, its place and the margin that
            // takes it are laid out one after the other.
            QVERIFY2(watch.count <= 6, qPrintable(QStringLiteral("%1 resizes ").arg(watch.count) + at));
            resizes += watch.count;
            // The text whole at the width it has.
            const int textHeight = qCeil(owner.HeightAt(area->viewport()->width())) - 2 * DetailOwner::kMargin;
            QVERIFY2(owner.browser->height() >= textHeight,
                     qPrintable(QStringLiteral("the text cut (%1 of %2) ").arg(owner.browser->height()).arg(textHeight) + at));
            const bool shown = bar->isVisible();
            // Fitted again, the bar stays.
            owner.Fit();
            settle();
            QVERIFY2(bar->isVisible() == shown, qPrintable(QStringLiteral("the bar flipped ") + at));
            QVERIFY2(!watch.ranAway, qPrintable(QStringLiteral("layout ran away ") + at));
            const int contents = area->widget()->minimumSizeHint().height();
            if (shown)
                QVERIFY2(contents > area->viewport()->height() && bar->maximum() > 0,
                         qPrintable(QStringLiteral("a bar for nothing ") + at));
            else
                QVERIFY2(contents <= area->viewport()->height(),
                         qPrintable(QStringLiteral("the contents cut without a bar ") + at));
        }
        QVERIFY(steps > 0);
        QVERIFY2(resizes <= steps + 8,
                 qPrintable(QStringLiteral("%1 resizes in %2 steps").arg(resizes).arg(steps)));
    }

    // Three picture rows, whose height is the viewport's at about the
    // width without the bar, resized across it: laid out from the resize
    // itself, as the lists were, the resizes and layouts ran into each
    // other without end; through the guard a bar that would go back and
    // forth stays as the second pass leaves it, in a bounded number of
    // resizes.
    void guardedListSettles(int width)
    {
        GuardedList list;
        for (int i = 0; i < 3; ++i)
            list.addItem(QStringLiteral("picture %1").arg(i));
        list.resize(width, 100);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        settle();
        const int full = width;
        int steps = 0;
        for (int height = full - 20; height <= full + 20; ++height, ++steps) {
            ResizeWatch watch(list.viewport());
            list.resize(width, height);
            settle();
            const QString at = QStringLiteral("at %1 px").arg(height);
            QVERIFY2(!watch.ranAway, qPrintable(QStringLiteral("layout ran away ") + at));
            QVERIFY2(watch.count <= 16, qPrintable(QStringLiteral("%1 resizes ").arg(watch.count) + at));
        }
        QVERIFY(steps > 0);
    }

    // The attachment grid under a post being written: its owner gives it
    // the height of its rows (up to a cap), each time it asks. Made
    // narrower step by step past the widths at which a cell leaves a row.
    void attachmentsSettle(int startWidth)
    {
        QWidget owner;
        owner.resize(startWidth + 40, 400);
        auto* list = new ImageAttachList(&owner);
        const int cap = DpiScaled(210);
        connect(list, &ImageAttachList::sig_NeedToAdjust, list, [list, cap] {
            const int height = list->ContentHeight();
            if (height > 0)
                list->setFixedHeight(qMin(height, cap));
        });
        list->setFixedWidth(startWidth);
        QPixmap picture(64, 64);
        picture.fill(Qt::darkCyan);
        for (int i = 0; i < 11; ++i) {
            file_info f;
            f.id = QStringLiteral("file-%1").arg(i);
            f.name = QStringLiteral("picture-%1.png").arg(i);
            f.type = 2;
            f.size = 1000 + i;
            bool duplicate = false;
            list->AddServerFile(f, picture, &duplicate);
        }
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        emit list->sig_NeedToAdjust();
        settle();
        QScrollBar* bar = list->verticalScrollBar();
        int resizes = 0;
        int steps = 0;
        for (int width = startWidth; width >= startWidth / 2; --width, ++steps) {
            ResizeWatch watch(list->viewport());
            list->setFixedWidth(width);
            settle();
            const QString at = QStringLiteral("at %1 px wide, %2 high").arg(width).arg(list->height());
            QVERIFY2(!watch.ranAway, qPrintable(QStringLiteral("layout ran away ") + at));
            QVERIFY2(watch.count <= 4, qPrintable(QStringLiteral("%1 resizes ").arg(watch.count) + at));
            resizes += watch.count;
            const bool shown = bar->isVisible();
            const int height = list->height();
            // Asked again, the owner gives the same height; the bar stays.
            emit list->sig_NeedToAdjust();
            settle();
            QVERIFY2(list->height() == height && bar->isVisible() == shown,
                     qPrintable(QStringLiteral("it moved to %1 high ").arg(list->height()) + at));
            if (!shown) {
                const QRect last = list->visualItemRect(list->item(list->count() - 1));
                QVERIFY2(last.bottom() < list->viewport()->height(),
                         qPrintable(QStringLiteral("the last cell cut without a bar ") + at));
            }
        }
        QVERIFY2(resizes <= 2 * steps + 8, qPrintable(QStringLiteral("%1 resizes in %2 steps").arg(resizes).arg(steps)));
    }
};

ZENTRO_TEST_MAIN(TestResizeSettles)
#include "tst_resizesettles.moc"
