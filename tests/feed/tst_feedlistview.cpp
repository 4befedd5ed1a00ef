// The feed list view offscreen: a click on each painted part of a post
// emits that part's signal and no other; rows without a post take no
// clicks; the mini list; the row height against what is painted; the
// "+ N" slot; posts hidden by their group's alerts; the summary tip of a
// feed-number tag; the visible range and the end of the list; the rows'
// places after an append, an insertion or a removal, and after a new
// width; the keys that move the current row.

#include "FeedListKit.h"
#include "Settle.h"
#include "TestMain.h"
#include "TestService.h"
#include "api/Zentroapi.h"
#include "api/records/feed_response_records.h"
#include "app/AppConfig.h"
#include "app/HeaderLink.h"
#include "app/UserConfig.h"
#include "common/AppFont.h"
#include "common/RichText.h"
#include "common/ServiceText.h"
#include "common/SkinImages.h"
#include "constants/Palette.h"
#include "image/DpiScale.h"
#include "org/TeamPool.h"
#include "widgets/LockedStateMaps.h"
#include "widgets/ToolTipHelpers.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QtMath>

using namespace feedkit;

namespace {

// The header as the view sees it: the summary tip's text is the post's text.
class TipHeader : public HeaderLink
{
public:
    // The content is handed over unchanged, markup included, so summaryTipOfAFeedTag can check
    // that the tip shows "<b>x</b>" as plain characters.
    QString UserDisplayText(const get_feed_summary_Ret& summary) const override { return summary.content; }
};

// Every signal of the view that a click can emit, by name.
struct Spies
{
    // A spy counts from its construction on, so a test builds this after the list is filled and
    // just before it clicks. Signals emitted while the list was being set up are then not counted.
    explicit Spies(FeedListView* view)
    {
        // Each raw pointer is taken over by exactly one shared_ptr in the loop below. The pointers
        // are shared because QMap needs values it can copy and a QSignalSpy cannot be copied.
        const QList<QPair<QString, QSignalSpy*>> list = {
            { "feed", new QSignalSpy(view, &FeedListView::sig_feed_clicked) },
            { "profile", new QSignalSpy(view, &FeedListView::sig_UserProfileClicked) },
            { "group", new QSignalSpy(view, &FeedListView::sig_FeedGroupClicked) },
            { "like", new QSignalSpy(view, &FeedListView::sig_LikeIconClicked) },
            { "bookmark", new QSignalSpy(view, &FeedListView::sig_BookmarkIconClicked) },
            { "number", new QSignalSpy(view, &FeedListView::sig_FeedNumberClicked) },
            { "window", new QSignalSpy(view, &FeedListView::sig_NewWindowClicked) },
            { "tag", new QSignalSpy(view, &FeedListView::sig_TagClicked) },
            { "link", new QSignalSpy(view, &FeedListView::sig_WebLinkURLClicked) },
        };
        for (const auto& p : list)
            spies.insert(p.first, std::shared_ptr<QSignalSpy>(p.second));
    }
    // Names of the signals emitted, each with its count.
    QStringList fired() const
    {
        // QMap iterates in key order, so the result does not depend on the order of emission: one
        // click that set off both the like and the feed signal would give "feed:1" and then
        // "like:1". An empty list means that nothing fired.
        QStringList names;
        for (auto it = spies.constBegin(); it != spies.constEnd(); ++it) {
            if (it.value()->count() > 0)
                names << QStringLiteral("%1:%2").arg(it.key()).arg(it.value()->count());
        }
        return names;
    }
    // Tests also read a signal's arguments through this map. operator[] adds a null pointer for an
    // unknown key, so only the names listed in the constructor may be used.
    QMap<QString, std::shared_ptr<QSignalSpy>> spies;
};

// One post that holds something for every part the click test aims at. textPoint finds its places
// by the displayed text, so a change of the wording here has to be followed in the tests that
// search for "Ask", "Jonas", "#9002" and "a.example/notes".
feed_info fullPost()
{
    feed_info f = post(42, "Ask @{1003,Jonas} about #{9002}, notes at https://a.example/notes");
    f.isTruncated = true;
    f.tagusers = "1003";
    f.filecount = 3;
    f.mediacount = 2;
    // The list agrees with the counts above: three entries for filecount 3, two of them pictures
    // for mediacount 2.
    f.files = { picture("one"), picture("two"), picture("doc", 1) };
    f.vote.title = "Lunch";
    // One hour after the instant that initTestCase gives to the date texts, so the vote ends in
    // the future whenever the tests run.
    f.vote.endTime = seenAt().toSecsSinceEpoch() + 3600;
    f.likecount = 4;
    f.replycount = 2;
    return f;
}

// The middle of the first line rectangle of a text in the post's contents.
QPoint textPoint(FeedListView* view, int row, const QString& text)
{
    // The text has to be present as it is displayed, not as it is written in the post: the tag
    // "#{9002}" is found as "#9002". The result is taken from the first rectangle, so at least one
    // line must match.
    const QModelIndex index = view->Model()->index(row);
    QTextDocument* document = view->Model()->GetDocument(index);
    const QTextCursor found = document->find(text);
    QVector<QRect> rects;
    RangeLineRects(document, found.selectionStart(), found.selectionEnd(), &rects);
    // The line rectangles count from the document's own corner. Adding the top left of the
    // contents turns them into viewport positions, which both click() and QTest::mouseMove on the
    // viewport take.
    const QRect contents = view->Delegate()->ContentsRect(card(view, row), index);
    return rects.first().center() + contents.topLeft();
}

// A painter that notes the rows it is asked to measure.
class CountingDelegate : public FeedListItemDelegate
{
public:
    using FeedListItemDelegate::FeedListItemDelegate;
    // The size is the base class's own, so counting does not change the layout. The set is mutable
    // because sizeHint is const, and a row measured twice appears in it once.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        measured.insert(index.row());
        return FeedListItemDelegate::sizeHint(option, index);
    }
    mutable QSet<int> measured;
};

constexpr qint64 kSilenced = 790; // a group whose new-post alerts are off

// Posts of many heights: long and short texts, files, votes, and every
// seventh of the silenced group.
QVector<feed_info> variedPage(qint64 from, int count)
{
    // Ids run downwards from the first one, so pages can be joined without duplicates:
    // variedPage(1000, 40) holds 1000 to 961, variedPage(960, 10) goes on with 960 to 951, and
    // variedPage(1003, 3) gives the three posts above 1000.
    QVector<feed_info> feeds;
    for (int i = 0; i < count; ++i) {
        // Everything about a post follows from its id, so the same arguments give the same page on
        // each run. The rules overlap: 997 leaves 1 when divided by 4 and 2 when divided by 5, so
        // it has both a file and a vote, while 999 is a multiple of 3 and gets 20 + 49 = 69 words.
        const qint64 id = from - i;
        feed_info f = post(
            id, id % 3 == 0 ? QString("word ").repeated(20 + int(id % 50)) : QString("Post %1").arg(id),
            id % 7 == 0 ? kSilenced : kGroup);
        if (id % 4 == 1)
            f.filecount = 1;
        if (id % 5 == 2) {
            f.vote.title = "Lunch";
            f.vote.endTime = 1;
            f.vote.status = "END";
        }
        feeds.append(f);
    }
    return feeds;
}

// Every row's rectangle in the contents of a view that scrolls by pixels.
QVector<QRect> rowRects(FeedListView* view)
{
    // visualRect is relative to the viewport and moves with the scroll bar. Adding the bar's value
    // gives a place in the whole list: a row at -300 with the bar at 1000 stands at 700.
    // Rectangles taken at different scroll positions can therefore be compared.
    QVector<QRect> rects;
    const int offset = view->verticalScrollBar()->value();
    for (int row = 0; row < view->Model()->rowCount(); ++row)
        rects.append(view->visualRect(view->Model()->index(row)).translated(0, offset));
    return rects;
}

// Returns an empty string when each row starts where the one above ends, and otherwise names each
// gap and each overlap. A row of no height still needs a proper place: if it stands at 500, the
// next row must stand at 500 too.
QString gapsIn(const QVector<QRect>& rects)
{
    // The end is computed as top plus height because QRect::bottom() is the last pixel inside the
    // rectangle, one less than the place where the next row begins.
    QStringList gaps;
    for (int row = 1; row < rects.size(); ++row) {
        if (rects.at(row).top() != rects.at(row - 1).top() + rects.at(row - 1).height())
            gaps << QStringLiteral("row %1 at %2, the one above ends at %3")
                        .arg(row)
                        .arg(rects.at(row).top())
                        .arg(rects.at(row - 1).top() + rects.at(row - 1).height());
    }
    return gaps.join("; ");
}

int accentPixels(const QImage& image, const QRect& area)
{
    // The area is clipped to the image first, as pixelColor needs a position inside it. If the two
    // do not meet, the intersection is a null rectangle, neither loop runs and the count is 0.
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The comparison adds 1 for a strong blue with some green and little red. White and
            // light greys drop out by their red, dark text by its blue.
            n += c.blue() > 200 && c.red() < 80 && c.green() > 120;
        }
    }
    return n;
}

} // namespace

// Each test makes its own view, but the user settings, the group cache, the team pool, the clock
// and the text scale are shared by the whole process. What a test changes there stays for the next
// one unless init() or the test itself puts it back.
class TestFeedListView : public QObject
{
    Q_OBJECT

    TipHeader header_;

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(zentro);
        new AppConfig(this);
        UserConfig::Create(QStringLiteral("view@zentro.example"), this);
        // The same header is returned for whatever widget asks. It is a member of the test object
        // and so outlives the views, which are local to the tests.
        HeaderLink::Install(&header_, [this](const QWidget*) { return &header_; });
        SetDateTextsClock(seenAt);
    }

    // Qt Test runs this before each test function and again before each data row, so a test that
    // turns on the mini list or the hiding of silenced groups need not turn it off.
    void init()
    {
        UserConfig::instance()->SetGroupFeedMini(false);
        UserConfig::instance()->SetHideNoNotiGroupsOnNewsFeed(false);
        // This entry alone hides nothing. Tests that want the group's posts gone also turn on the
        // setting and set recentFeeds on the view, while aNewWidthLaysEveryRowOutAgain leaves the
        // setting off and expects such posts to be shown.
        feedgroup_alert_info off;
        off.feedgroup = kSilenced;
        off.alertfeed = false;
        GroupInfoCache::instance()->SetValue(kSilenced, off);
    }

    // The first column selects the branch that picks the position, and the second is the exact
    // text expected from Spies::fired(), where an empty string stands for a click that emits
    // nothing.
    void clickOnAPartEmitsItsSignalOnly_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("fired");
        QTest::newRow("avatar") << "profile"
                                << "profile:1";
        QTest::newRow("name") << "name"
                              << "profile:1";
        QTest::newRow("group name") << "group"
                                    << "group:1";
        QTest::newRow("like") << "like"
                              << "like:1";
        QTest::newRow("feed number") << "number"
                                     << "number:1";
        QTest::newRow("new window") << "window"
                                    << "window:1";
        QTest::newRow("mention") << "mention"
                                 << "tag:1";
        QTest::newRow("feed tag") << "feedtag"
                                  << "tag:1";
        QTest::newRow("link") << "link"
                              << "link:1";
        // More view, files line and reply all emit the feed signal. For more view and reply the
        // test also looks at the signal's second argument, which differs between the two.
        QTest::newRow("more view") << "more"
                                   << "feed:1";
        QTest::newRow("files line") << "files"
                                    << "feed:1";
        QTest::newRow("reply") << "reply"
                               << "feed:1";
        QTest::newRow("bookmark") << "bookmark"
                                  << "bookmark:1";
        QTest::newRow("plain contents") << "text"
                                        << "";
        QTest::newRow("time") << "time"
                              << "";
    }

    void clickOnAPartEmitsItsSignalOnly()
    {
        QFETCH(QString, part);
        QFETCH(QString, fired);
        auto view = shownView();
        QVERIFY(view);
        list(view.get(), { fullPost() });
        FeedListItemDelegate* d = view->Delegate();
        const QModelIndex index = view->Model()->index(0);
        const QRect c = card(view.get(), 0);
        // Stays null when the part's name matches no branch below. The centre of a null rectangle
        // is (0, 0) as well, so the check after the branches also catches a part that the delegate
        // does not show for this post.
        QPoint at;
        if (part == "profile")
            at = d->ProfileRect(c, index).center();
        else if (part == "name")
            at = d->NameRect(c, index).topLeft() + QPoint(1, 1);
        else if (part == "group")
            at = d->GroupNameRect(c, index).center();
        else if (part == "like")
            at = d->LikeRect(c, index).center();
        else if (part == "number")
            at = d->FeedNumberRect(c, index).center();
        else if (part == "window")
            at = d->NewWindowRect(c, index).center();
        else if (part == "mention")
            at = textPoint(view.get(), 0, "Jonas");
        else if (part == "feedtag")
            at = textPoint(view.get(), 0, "#9002");
        else if (part == "link")
            at = textPoint(view.get(), 0, "a.example/notes");
        else if (part == "more")
            at = d->MoreViewRect(c, index).center();
        else if (part == "files")
            at = d->FilesRect(c, index).center();
        else if (part == "reply")
            at = d->ReplyRect(c, index).center();
        else if (part == "bookmark")
            at = d->BookmarkRect(c, index).center();
        else if (part == "text")
            at = textPoint(view.get(), 0, "Ask");
        else if (part == "time")
            at = d->TimeRect(c, index).center();
        QVERIFY(!at.isNull());
        Spies spies(view.get());
        click(view.get(), at);
        // Comparing the whole text checks two things at once: the expected signal came exactly
        // once, and none of the other spied signals came with it.
        QCOMPARE(spies.fired().join(","), fired);
        // first() has an element to return here because the comparison above leaves the function
        // unless the signal was counted.
        if (part == "reply")
            QCOMPARE(spies.spies["feed"]->first().at(1).toBool(), true);
        if (part == "more")
            QCOMPARE(spies.spies["feed"]->first().at(1).toBool(), false);
        if (part == "link")
            QCOMPARE(spies.spies["link"]->first().at(0).toString(), QString("https://a.example/notes"));
        // A mention and a feed tag emit the same signal, so the name alone would not tell them
        // apart. The kind and the id, taken from "#{9002}" in the text, do.
        if (part == "feedtag") {
            const TagRange tag = spies.spies["tag"]->first().at(1).value<TagRange>();
            QCOMPARE(tag.kind, 3);
            QCOMPARE(tag.id, quint64(9002));
        }
    }

    void rowsWithoutAPostTakeNoClick()
    {
        auto view = shownView();
        QVERIFY(view);
        list(view.get(), { post(1) });
        FeedListModel* model = view->Model();
        // One post gives two rows, the post at 0 and the tail row at 1, so the inserted row
        // becomes row 2.
        QVERIFY(model->insertRows(model->rowCount(), 1));
        model->ItemAt(model->index(model->rowCount() - 1))->kind = feed_item::GuideRow;
        // The kind was written straight into the item, which sends no model signal, so the layout
        // has to be asked for.
        view->doItemsLayout();
        // The same spies watch both clicks, so one check at the end covers the tail row and the
        // guide row.
        Spies spies(view.get());
        for (int row : { 1, 2 })
            click(view.get(), view->visualRect(model->index(row)).center());
        QVERIFY(spies.fired().isEmpty());
    }

    void theMiniListDropsTheCounters()
    {
        UserConfig::instance()->SetGroupFeedMini(true);
        auto view = shownView();
        QVERIFY(view);
        list(view.get(), { fullPost() });
        FeedListItemDelegate* d = view->Delegate();
        const QModelIndex index = view->Model()->index(0);
        const QRect c = card(view.get(), 0);
        // A part that is not shown has a null rectangle. The post does have likes, replies,
        // pictures and the truncated flag, so it is the mini setting that takes these parts away.
        for (const QRect& r :
             { d->LikeRect(c, index), d->ReplyRect(c, index), d->FeedNumberRect(c, index),
               d->NewWindowRect(c, index), d->MoreViewRect(c, index), d->MediaRect(c, index) })
            QVERIFY(r.isNull());
        const QTextDocument* document = view->Model()->ItemAt(index)->document;
        QVERIFY(document);
        // The contents are cut to the first laid out line, its fractional height rounded up so
        // that no part of a pixel row is lost.
        QCOMPARE(d->ContentsRect(c, index).height(),
                 qCeil(document->firstBlock().layout()->lineAt(0).height()));
        // The vote box stands right under the one line of contents, the files under it.
        QCOMPARE(d->VoteRect(c, index).top(), d->ContentsRect(c, index).bottom() + 10);
        // bottom() is the last pixel row inside a rectangle, so a step of 10 leaves nine blank
        // rows: a vote box with its bottom at 69 has the files line starting at 79.
        QCOMPARE(d->FilesRect(c, index).top(), d->VoteRect(c, index).bottom() + 10);
        QVERIFY(!d->BookmarkRect(c, index).isNull());
    }

    // The compact view's one line holds its whole first line, descenders
    // ("Everyone") and all, at 96 and 192 dpi.
    void theMiniLineHoldsItsDescenders_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("96 dpi") << 100;
        QTest::newRow("192 dpi") << 200;
    }

    void theMiniLineHoldsItsDescenders()
    {
        QFETCH(int, percent);
        UserConfig::instance()->SetGroupFeedMini(true);
        // The scale factor and the text scale go together and are set before the view exists: 200
        // percent gives a factor of 2.0 and a text scale of 200.
        SetDpiScaleFactor(percent / 100.0f);
        AppFont::SetTextScale(percent);
        auto view = shownView();
        QVERIFY(view);
        list(view.get(), { post(1, "Everyone, the quarterly party is on Friday") });
        FeedListItemDelegate* d = view->Delegate();
        const QModelIndex index = view->Model()->index(0);
        const QTextDocument* document = view->Model()->ItemAt(index)->document;
        // The expected height comes from the metrics of the document's font, ascent and descent
        // together, and not from the delegate, so the two sides of the final check are worked out
        // independently.
        const int line = QFontMetrics(document->defaultFont()).height();
        const int shown = d->ContentsRect(card(view.get(), 0), index).height();
        // Both scales go back to normal before the final check, since a failing QVERIFY2 returns
        // at once and init() does not reset them. Later tests would otherwise be laid out at 200
        // percent.
        AppFont::SetTextScale(100);
        SetDpiScaleFactor(1.0f);
        QVERIFY2(shown >= line, qPrintable(QStringLiteral("%1 px for a line of %2").arg(shown).arg(line)));
    }

    // Every part of a row lies inside its card, the card ends a few pixels
    // under the last one, and the parts follow each other in order.
    void rowHeightFollowsThePainting()
    {
        auto view = shownView(520);
        QVERIFY(view);
        feed_info plain = post(5, "Short");
        feed_info longText = post(4, QString("word ").repeated(120));
        feed_info voted = post(3, "A vote");
        voted.vote.title = "Lunch";
        voted.vote.endTime = 1;
        voted.vote.status = "END";
        feed_info files = post(2, "Files");
        files.filecount = 1;
        // The plain post comes first, then one post for each thing that adds height, then one with
        // everything together.
        list(view.get(), { plain, longText, voted, files, fullPost() });
        FeedListItemDelegate* d = view->Delegate();
        // Only the five posts are looked at; the tail row after them has no card to check.
        for (int row = 0; row < 5; ++row) {
            const QModelIndex index = view->Model()->index(row);
            const QRect c = card(view.get(), row);
            // The parts are walked from top to bottom, with this holding the bottom of the last
            // one present.
            int bottom = d->ContentsRect(c, index).bottom();
            for (const QRect& r : { d->MoreViewRect(c, index), d->VoteRect(c, index), d->MediaRect(c, index),
                                    d->FilesRect(c, index), d->LikeRect(c, index) }) {
                // An absent part takes no room, so the next one is measured from the last part
                // that is there. With no files, for example, the like row must start 10 below
                // whatever stands above it.
                if (r.isNull())
                    continue;
                QCOMPARE(r.top(), bottom + 10);
                QVERIFY(c.contains(r));
                bottom = r.bottom();
            }
            // With the card ending at 200 and its last part at 190 the blank is 10, in the middle
            // of the accepted range. A smaller value means a row height that cuts into the
            // painting, a larger one a height that counts something not painted.
            const int blank = c.bottom() - bottom;
            QVERIFY2(blank >= 5 && blank <= 15, qPrintable(QString::number(blank)));
        }
    }

    // What the vote box draws lies inside it, whatever the vote's state,
    // and the like row starts under it.
    void voteBoxHoldsItsLines_data()
    {
        // The last column is the number of rectangles VotePartRects has to return. The options do
        // not add to it: a running vote has four parts with or without them, a deleted one two.
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("options");
        QTest::addColumn<int>("parts");
        QTest::newRow("running, options") << "ING" << true << 4;
        QTest::newRow("running") << "ING" << false << 4;
        QTest::newRow("ended") << "END" << false << 4;
        QTest::newRow("deleted") << "NO" << false << 2;
    }
    void voteBoxHoldsItsLines()
    {
        QFETCH(QString, status);
        QFETCH(bool, options);
        QFETCH(int, parts);
        auto view = shownView(520);
        QVERIFY(view);
        feed_info voted = post(3, "A vote");
        voted.vote.title = "Lunch";
        voted.vote.endTime = seenAt().toSecsSinceEpoch() + 3600;
        voted.vote.status = status;
        if (options) {
            // Both options are on, so the row with options tests the box with two of them at once.
            for (const char* type : { "MULTI_CHOICE", "ANONYMOUS" }) {
                vote_option_info o;
                o.optionType = QLatin1String(type);
                o.status = "YES";
                voted.vote.voteOptionInfoList.append(o);
            }
        }
        voted.likecount = 1;
        list(view.get(), { voted });
        FeedListItemDelegate* d = view->Delegate();
        const QModelIndex index = view->Model()->index(0);
        const QRect c = card(view.get(), 0);
        const QRect box = d->VoteRect(c, index);
        QVERIFY(!box.isNull());
        const QVector<QRect> drawn = d->VotePartRects(c, index);
        QCOMPARE(drawn.size(), parts);
        // QRect::contains is false for a null rectangle, so a part that is counted but has no
        // place fails here too. The message prints both rectangles, as the size of the overhang
        // shows which height is off.
        for (const QRect& r : drawn) {
            QVERIFY2(box.contains(r),
                     qPrintable(QStringLiteral("part %1,%2 %3x%4 outside the box %5,%6 %7x%8")
                                    .arg(r.x())
                                    .arg(r.y())
                                    .arg(r.width())
                                    .arg(r.height())
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
        QVERIFY(d->LikeRect(c, index).top() > box.bottom());
        QVERIFY(c.contains(d->LikeRect(c, index)));
    }

    // The rows' pictures are read with the first row a new view measures,
    // not with its first paint: the rows laid out before any paint are as
    // tall as after it, the like counter as tall as its icon.
    void firstLayoutOfANewViewHasThePictures()
    {
        feed_info liked = post(5, "Liked");
        liked.likecount = 2;
        liked.liked = true;
        auto view = shownView(520, 400);
        QVERIFY(view);
        list(view.get(), { liked, post(4) });
        // The height is read from the picture itself and not written as a number. The check that
        // it is above 0 matters: if the picture could not be read, a like row of no height would
        // otherwise pass the comparison below.
        const int icon = ResourcePixmap(QStringLiteral("btn_feed.png"), QRect(0, 17, 16, 16)).height();
        QVERIFY(icon > 0);
        // Keeps the cards as they stood before grab(), to be compared once the view has been
        // painted.
        QVector<QRect> first;
        for (int row = 0; row < 2; ++row) {
            first.append(card(view.get(), row));
            QCOMPARE(view->Delegate()->LikeRect(first.last(), view->Model()->index(row)).height(), icon);
        }
        // grab() renders the view and so forces a paint. The layout after it has to give the same
        // cards as the one before.
        const QImage painted = view->grab().toImage();
        QVERIFY(!painted.isNull());
        view->doItemsLayout();
        for (int row = 0; row < 2; ++row)
            QCOMPARE(card(view.get(), row), first.at(row));
    }

    void moreMediaThanSlotsShowsTheirCount()
    {
        auto view = shownView(600);
        QVERIFY(view);
        feed_info f = post(7, "Pictures");
        // Five pictures are counted but only two are in the list, so two slots hold pictures and
        // the third has to show the count.
        f.mediacount = 5;
        f.filecount = 5;
        f.files = { picture("a"), picture("b") };
        list(view.get(), { f });
        const QModelIndex index = view->Model()->index(0);
        const QRect strip = view->Delegate()->MediaRect(card(view.get(), 0), index);
        QVERIFY(!strip.isNull());
        // The viewport is grabbed and not the whole view, so that pixels in the image match the
        // viewport coordinates of MediaRect.
        const QImage image = view->viewport()->grab().toImage();
        const int slot = 80;
        // Slots are 80 wide with 5 between them, so the third starts 2 × 85 = 170 from the left of
        // the strip and the fourth at 255.
        const QRect third(strip.left() + 2 * (slot + 5), strip.top(), slot, slot);
        const QRect fourth = third.translated(slot + 5, 0);
        // The count is recognised by its accent colour. More than ten such pixels show that text
        // was drawn, and none in the next slot show that it was drawn once.
        QVERIFY(accentPixels(image, third) > 10);
        QCOMPARE(accentPixels(image, fourth), 0);
    }

    // The news feed hides a group's posts when that group's new-post alerts
    // are off; another group whose id has the same low 32 bits stays shown.
    void postsOfSilencedGroupsTakeNoRoom()
    {
        UserConfig::instance()->SetHideNoNotiGroupsOnNewsFeed(true);
        // This is 4294967996. Cut to 32 bits it would become 700, the group of the second post,
        // and a lookup by the shortened id would hide that post as well.
        const qint64 silenced = (qint64(1) << 32) + 700;
        feedgroup_alert_info off;
        off.feedgroup = silenced;
        off.alertfeed = false;
        GroupInfoCache::instance()->SetValue(silenced, off);
        auto view = shownView();
        QVERIFY(view);
        view->recentFeeds = true;
        // A pushed post stays visible although its group is silenced, so this row differs from the
        // hidden one in the push flag and must have a height.
        feed_info pushed = post(3, "Pushed", silenced);
        pushed.push = true;
        list(view.get(), { post(1, "Hidden", silenced), post(2, "Shown", 700), pushed });
        FeedListModel* model = view->Model();
        QCOMPARE(view->visualRect(model->index(0)).height(), 0);
        QVERIFY(view->visualRect(model->index(1)).height() > 40);
        QVERIFY(view->visualRect(model->index(2)).height() > 40);
        // Outside the recent feeds the same post takes room again. The member is set directly, so
        // the layout is asked for on the next line.
        view->recentFeeds = false;
        view->doItemsLayout();
        QVERIFY(view->visualRect(model->index(0)).height() > 40);
    }

    // A change of rows measures only the rows it brings; the rows above it
    // stay where they were, none leaves a gap or overlaps, the scroll
    // position and the current row stay, and the rows stand exactly where a
    // layout of the whole list puts them.
    void changedRowsStandWhereAFullLayoutPutsThem_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("atTheEnd");
        QTest::addColumn<QVector<int>>("measured");
        QTest::addColumn<int>("unmoved"); // the rows above the change
        QTest::addColumn<int>("current"); // row 5 before the change
        // Forty posts fill rows 0 to 39 with the tail row at 40. Ten more take rows 40 to 49 and
        // the tail row moves to 50, so eleven rows are expected to be measured: the ten new posts
        // and the tail row.
        QVector<int> appended;
        for (int row = 40; row <= 50; ++row)
            appended.append(row);
        QTest::newRow("page appended, list at its top") << "append" << false << appended << 40 << 5;
        QTest::newRow("page appended, list at its end") << "append" << true << appended << 40 << 5;
        // Three posts go in at the top, so no row keeps its place and the current row 5 becomes
        // row 8, still the same post.
        QTest::newRow("newer posts above") << "newer" << false << QVector<int> { 0, 1, 2 } << 0 << 8;
        // Taking a row away brings no new one, so nothing may be measured. Rows 0 to 9 stay and
        // those below only move up.
        QTest::newRow("a post removed") << "remove" << false << QVector<int>() << 10 << 5;
    }
    void changedRowsStandWhereAFullLayoutPutsThem()
    {
        QFETCH(QString, change);
        QFETCH(bool, atTheEnd);
        QFETCH(QVector<int>, measured);
        QFETCH(int, unmoved);
        QFETCH(int, current);
        UserConfig::instance()->SetHideNoNotiGroupsOnNewsFeed(true);
        auto view = shownView(520, 700);
        QVERIFY(view);
        view->recentFeeds = true;
        // setItemDelegate does not take ownership, so the view is made the parent and deletes the
        // delegate. It is set before the list is filled so that the first layout already goes
        // through it.
        auto* counting = new CountingDelegate(view.get());
        view->setItemDelegate(counting);
        FeedListModel* model = view->Model();
        list(view.get(), variedPage(1000, 40));
        QCOMPARE(model->rowCount(), 41);
        QScrollBar* bar = view->verticalScrollBar();
        // The list must be far longer than the view, or a position at the end would hardly differ
        // from one at the top.
        QVERIFY(bar->maximum() > 2000);
        // The scroll bar comes with the next turn of the event loop, and the
        // rows are laid out again at the width it leaves.
        QTRY_VERIFY(bar->isVisible());
        // This has to hold before the places are recorded. If the width still changed afterwards,
        // every row would be measured again and the count of measured rows would say nothing about
        // the change under test.
        QVERIFY(view->visualRect(model->index(0)).width() < 520 - bar->width());
        bar->setValue(atTheEnd ? bar->maximum() : 0);
        view->setCurrentIndex(model->index(5));
        // Read after setCurrentIndex, because making a row current may itself scroll the view.
        const int value = bar->value();
        const QVector<QRect> before = rowRects(view.get());
        QVERIFY2(gapsIn(before).isEmpty(), qPrintable(gapsIn(before)));
        // Row 6 has id 1000 - 6 = 994, which is 7 × 142. The change is therefore also tested on a
        // list that contains a row of no height.
        QCOMPARE(before.at(6).height(), 0); // a post of the silenced group
        // Forgets the rows of the first layouts, so the set holds only what the change below
        // causes.
        counting->measured.clear();

        if (change == "append")
            model->AppendFeeds(variedPage(960, 10));
        else if (change == "newer")
            model->InsertFeedsAt(0, variedPage(1003, 3));
        else
            QVERIFY(model->RemoveRow(10));

        // The rectangles are taken before the set is read, so a row that is measured only when its
        // place is asked for is counted too.
        const QVector<QRect> after = rowRects(view.get());
        // A QSet has no order, hence the sort before comparing with the expected rows.
        QList<int> rows = counting->measured.values();
        std::sort(rows.begin(), rows.end());
        QCOMPARE(rows.toVector(), measured);
        QVERIFY2(gapsIn(after).isEmpty(), qPrintable(gapsIn(after)));
        for (int row = 0; row < unmoved; ++row)
            QCOMPARE(after.at(row), before.at(row));
        if (change == "newer")
            QCOMPARE(after.at(3).top(), after.at(2).bottom() + 1);
        // The old row 11 is now row 10 and must have moved up by exactly the height of the removed
        // row.
        if (change == "remove")
            QCOMPARE(after.at(10).top(), before.at(11).top() - before.at(10).height());
        // The bar keeps its value even when posts are inserted above, so the view stays at the
        // same distance from the top of the list.
        QCOMPARE(bar->value(), value);
        QCOMPARE(view->currentIndex().row(), current);
        QCOMPARE(model->ItemAt(model->index(model->rowCount() - 1))->kind, int(feed_item::TailRow));
        // The scroll range reaches the new last row.
        const int contents = after.last().bottom() + 1;
        QTRY_COMPARE(bar->maximum(), contents - view->viewport()->height());
        // Measuring all rows afresh must change nothing. Otherwise the places worked out for the
        // change alone would differ from those of a full layout.
        view->doItemsLayout();
        QCOMPARE(rowRects(view.get()), after);
    }

    // A new width lays every row out again: the rows follow each other and
    // each card still ends under its last part.
    void aNewWidthLaysEveryRowOutAgain_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("narrower") << 360;
        QTest::newRow("wider") << 900;
    }
    void aNewWidthLaysEveryRowOutAgain()
    {
        QFETCH(int, width);
        auto view = shownView(600, 700);
        QVERIFY(view);
        FeedListModel* model = view->Model();
        // Ids 300 to 289, then the tail row, which the loop below leaves out. Row 6 is 294, a
        // multiple of 7, but the hiding of silenced groups is off here, so it has a card like the
        // others.
        list(view.get(), variedPage(300, 12));
        const QVector<QRect> before = rowRects(view.get());
        view->resize(width, 700);
        const QVector<QRect> after = rowRects(view.get());
        QVERIFY2(gapsIn(after).isEmpty(), qPrintable(gapsIn(after)));
        QVERIFY(after != before);
        FeedListItemDelegate* d = view->Delegate();
        for (int row = 0; row < 12; ++row) {
            const QModelIndex index = model->index(row);
            const QRect c = card(view.get(), row);
            const QRect like = d->LikeRect(c, index);
            QVERIFY(!like.isNull());
            // The like row is the last part of each of these cards, so the blank under it tells
            // whether the card's height was worked out for the new width.
            const int blank = c.bottom() - like.bottom();
            QVERIFY2(blank >= 5 && blank <= 15, qPrintable(QStringLiteral("row %1: %2").arg(row).arg(blank)));
        }
        view->doItemsLayout();
        QCOMPARE(rowRects(view.get()), after);
    }

    // The arrows step over posts that take no room, a page key moves at
    // least one row even from a card taller than the page, and the new
    // current row is scrolled into view.
    void keysMoveTheCurrentRow_data()
    {
        // The rows refer to the list built in the test: row 2 is hidden, row 4 is a card taller
        // than the page, and row 17 is the tail row after the 17 posts, which is where the End key
        // leads.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to"); // -1: the last row wholly on the page that starts at `from`
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << 1;
        QTest::newRow("down over a hidden post") << int(Qt::Key_Down) << 1 << 3;
        QTest::newRow("up over a hidden post") << int(Qt::Key_Up) << 3 << 1;
        QTest::newRow("up at the first row") << int(Qt::Key_Up) << 0 << 0;
        QTest::newRow("page down onto a tall card") << int(Qt::Key_PageDown) << 3 << 4;
        QTest::newRow("page down from a tall card") << int(Qt::Key_PageDown) << 4 << 5;
        QTest::newRow("page up from a tall card") << int(Qt::Key_PageUp) << 4 << 3;
        QTest::newRow("page down over short cards") << int(Qt::Key_PageDown) << 5 << -1;
        QTest::newRow("end") << int(Qt::Key_End) << 5 << 17;
        QTest::newRow("home") << int(Qt::Key_Home) << 9 << 0;
    }
    void keysMoveTheCurrentRow()
    {
        QFETCH(int, key);
        QFETCH(int, from);
        QFETCH(int, to);
        UserConfig::instance()->SetHideNoNotiGroupsOnNewsFeed(true);
        auto view = shownView(520, 600);
        QVERIFY(view);
        view->recentFeeds = true;
        QVector<feed_info> feeds;
        for (int i = 0; i < 17; ++i)
            feeds.append(post(100 - i, i == 4 ? QString("word ").repeated(600) : QString("Post %1").arg(i),
                              i == 2 ? kSilenced : kGroup));
        list(view.get(), feeds);
        FeedListModel* model = view->Model();
        // The two heights on which the data rows depend. Without them the steps over a hidden post
        // and onto a tall card would test nothing special.
        QCOMPARE(view->visualRect(model->index(2)).height(), 0);
        QVERIFY(view->visualRect(model->index(4)).height() > 600);
        view->setCurrentIndex(model->index(from));
        // A page is counted from the row at the top of the viewport, so the starting row is put
        // there.
        view->scrollTo(model->index(from), QAbstractItemView::PositionAtTop);
        // The target depends on the font, so it is found from the layout: starting at `from`, it
        // moves on while a row lies wholly in the viewport. If rows 5 to 9 fit and row 10 is cut,
        // the target is 9.
        if (to == -1) {
            const QRect page = view->viewport()->rect();
            for (int row = from;
                 row < model->rowCount() && page.contains(view->visualRect(model->index(row))); ++row)
                to = row;
            // The page must hold at least three whole rows. Otherwise the result could not be told
            // from the one row that a page key moves at the least.
            QVERIFY(to > from + 1);
        }
        view->setFocus();
        QTest::keyClick(view.get(), Qt::Key(key));
        QCOMPARE(view->currentIndex().row(), to);
        const QRect shown = view->visualRect(view->currentIndex());
        // The tall card can never fit into the viewport, so for such a row it is enough that its
        // top stands at the top of the view.
        QVERIFY2(view->viewport()->rect().contains(shown) || shown.top() == 0,
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
    }

    void summaryTipOfAFeedTag()
    {
        TestService service;
        QVERIFY(service.listen());
        const ServerInfo s { false, service.hostAndPort() };
        Zentroapi::SetServers(false, s, s, s, s, s);
        Zentroapi::SetTokens("Bearer", "tok", "ref", 0);
        service.setRecording(true);
        // Feed 404 is answered at once with an error. Other feeds are held until the test wakes
        // them, which gives it a steady moment to look at the pending state.
        service.route("GET", "/v3/feed/summary/{feed}/{flag}", [](const TestRequest& r) {
            if (r.params.value("feed") == "404")
                return TestReply::json(QJsonObject { { "error", "not_found" } }, 404);
            return TestReply::held(
                "summary", 10000, TestReply::empty(500),
                [] {
                    return TestReply::json(
                        QJsonObject { { "user", 1002 }, { "team", 1 }, { "content", "<b>x</b>" } });
                },
                [] { return false; });
        });
        TeamPool::instance()->ClearAll();
        // The writer has the same user and team numbers as the summary's answer, 1002 in team 1,
        // and is put into the pool before the view asks.
        user_info writer;
        writer.index = 1002;
        writer.teamIndex = 1;
        writer.name = "Mina";
        TeamPool::instance()->AddUser(writer);
        auto view = shownView();
        QVERIFY(view);
        list(view.get(), { post(1, "See #{55}"), post(2, "And #{404}") });
        const QPoint tag = textPoint(view.get(), 0, "#55");
        // Two moves on the same tag, one pixel apart, may lead to only one request; the number is
        // checked once the answer has come.
        QTest::mouseMove(view->viewport(), tag);
        QTest::mouseMove(view->viewport(), tag + QPoint(1, 0));
        QTRY_COMPARE_WITH_TIMEOUT(service.heldCount("summary"), 1, 10000);
        QVERIFY(view->SummaryPending());
        QVERIFY(service.wake("summary"));
        QTRY_COMPARE_WITH_TIMEOUT(view->SummaryFeed(), qint64(55), 10000);
        QCOMPARE(service.requests("GET", "/v3/feed/summary/{feed}/{flag}").size(), 1);
        // The post's text is shown as the characters it holds.
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), PlainToolTip("<b>x</b>"), 10000);

        // A deleted post's answer is kept: resting on it again asks nothing.
        const QPoint gone = textPoint(view.get(), 1, "#404");
        QTest::mouseMove(view->viewport(), gone);
        QTRY_COMPARE_WITH_TIMEOUT(view->SummaryFeed(), qint64(404), 10000);
        // The requests made so far must not count, since the check below expects exactly none
        // after this point.
        QVERIFY(testkit::startCounting(service));
        // The mouse first moves to plain text and then back, so that the tag is entered anew and
        // does not simply stay under the pointer.
        QTest::mouseMove(view->viewport(), textPoint(view.get(), 1, "And"));
        QTest::mouseMove(view->viewport(), gone + QPoint(0, 1));
        QTRY_COMPARE_WITH_TIMEOUT(QToolTip::text(), FeedListView::tr("the post was deleted."), 10000);
        // Comes before the count, so that a request still under way would be seen and not missed.
        QVERIFY(testkit::settle(service));
        QCOMPARE(service.requests("GET", "/v3/feed/summary/{feed}/{flag}").size(), 0);

        // A request that cannot go out leaves nothing pending.
        Zentroapi::ClearSession();
        // The tag points to a feed not asked for before, so no kept answer can stand in for the
        // request.
        list(view.get(), { post(3, "Then #{77}") });
        QTest::mouseMove(view->viewport(), textPoint(view.get(), 0, "#77"));
        QVERIFY(!view->SummaryPending());
    }

    void visibleRangeAndTheEnd()
    {
        auto view = shownView(600, 800);
        QVERIFY(view);
        // Both spies are in place before the list is filled, so signals from the filling would be
        // counted as well.
        QSignalSpy range(view.get(), &FeedListView::sig_ScrollVisibleIndex);
        QSignalSpy end(view.get(), &FeedListView::sig_VerticalScrollEnd);
        list(view.get(), { post(1) });
        view->StartVisibleRangeTimer();
        QTRY_COMPARE_WITH_TIMEOUT(range.count(), 1, 10000);
        QCOMPARE(range.first().at(0).toModelIndex().row(), 0);
        // The list is shorter than the view: no row at the bottom, and the end is reached.
        QVERIFY(!range.first().at(1).toModelIndex().isValid());
        // Compared without a further wait, so the end signal must have come by the time the range
        // signal is seen.
        QCOMPARE(end.count(), 1);

        list(view.get(), page(40, 20));
        // Both spies start again from zero, so the counts below belong to the longer list only.
        range.clear();
        end.clear();
        view->verticalScrollBar()->setValue(0);
        QTRY_COMPARE_WITH_TIMEOUT(range.count(), 1, 10000);
        QCOMPARE(end.count(), 0);
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
        QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, 10000);
        // With the longer list scrolled to its end there is a row at the bottom of the view,
        // unlike with the single post above.
        QVERIFY(range.last().at(1).toModelIndex().isValid());
    }
};

// The class with Q_OBJECT is defined in a source file, so the moc file has to be included after
// it. Without that include the class's meta-object would be undefined when linking.
ZENTRO_TEST_MAIN(TestFeedListView)
#include "tst_feedlistview.moc"
