// The rows of a feed list: pages appended under one tail row, newer pages on
// top in reverse order, duplicates, the laid-out contents with their tags,
// look-ups that skip the rows without a post, and the list copy of a text.

#include "FeedListKit.h"
#include "TestMain.h"
#include "common/RichText.h"
#include "constants/Palette.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

using namespace feedkit;

namespace {

// The character format at the first character of the text in the document.
QTextCharFormat formatOf(QTextDocument* document, const QString& text)
{
    // charFormat() describes the character before the cursor, so the cursor goes one past the
    // start of the match: for "Ann" at 3 it stands at 4 and reads the "A". The text must occur in
    // the document; the callers compare the whole plain text first.
    QTextCursor found = document->find(text);
    QTextCursor at(document);
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

} // namespace

class TestFeedListModel : public QObject
{
    Q_OBJECT

private slots:
    void pagesKeepOneTailRowAtTheEnd()
    {
        FeedListModel model;
        // An empty first page adds nothing, not even the tail row. The second empty page below
        // leaves a filled list as it is.
        model.AppendFeeds({});
        QCOMPARE(model.rowCount(), 0);
        model.AppendFeeds(page(30, 3));
        model.AppendFeeds({});
        // rowFeeds() gives 0 for a row without a post, so the 0 at the end stands for the tail
        // row.
        QCOMPARE(rowFeeds(&model), (QVector<qint64> { 30, 29, 28, 0 }));
        // The posts go in before the tail row, which moves from row 3 to row 5 and is not added a
        // second time.
        model.AppendFeeds(page(27, 2));
        QCOMPARE(rowFeeds(&model), (QVector<qint64> { 30, 29, 28, 27, 26, 0 }));
        QCOMPARE(model.ItemAt(model.index(5))->kind, int(feed_item::TailRow));
        QCOMPARE(model.IndexOfTailRow().row(), 5);
        // The service may send a post in two pages: it is listed twice.
        model.AppendFeeds({ post(26) });
        QCOMPARE(rowFeeds(&model), (QVector<qint64> { 30, 29, 28, 27, 26, 26, 0 }));
        QCOMPARE(model.FirstFeedItem()->FeedId(), qint64(30));
        // The last row is the tail, so the last post is found one row above it. The next older
        // page is asked for from this id.
        QCOMPARE(model.LastFeedItem()->FeedId(), qint64(26));
    }

    void newerPostsGoOnTopReversedAndOnce()
    {
        FeedListModel model;
        model.AppendFeeds({ post(10) });
        // The newer page comes oldest first: the newest ends on top.
        model.InsertFeedsAt(0, { post(11), post(12), post(10), post(13) });
        QCOMPARE(rowFeeds(&model), (QVector<qint64> { 13, 12, 11, 10, 0 }));
    }

    void lookUpsSkipRowsWithoutAPost()
    {
        FeedListModel model;
        QVERIFY(model.HasNoFeeds());
        // The 44 is the post's group, found again by IndexOfFeedGroup() below.
        model.AppendFeeds({ post(5, "x", 44) });
        // The new row goes in after the tail row and is made a guide row, so the model now holds a
        // post, a tail and a guide.
        QVERIFY(model.insertRows(model.rowCount(), 1));
        model.ItemAt(model.index(model.rowCount() - 1))->kind = feed_item::GuideRow;
        // The rows without a post carry the id 0. A look-up of 0 must not return one of them, or
        // callers would treat the tail or guide row as a post.
        QVERIFY(!model.IndexOfFeed(0).isValid());
        QVERIFY(!model.ItemByFeed(0));
        QVERIFY(!model.IndexOfFeedGroup(0).isValid());
        QCOMPARE(model.IndexOfFeedGroup(44).row(), 0);
        QVERIFY(!model.HasNoFeeds());
        QVERIFY(model.RemoveRow(0));
        // Two rows are left, the tail and the guide, but no post: the answer depends on the posts
        // and not on the row count.
        QVERIFY(model.HasNoFeeds());
        QVERIFY(!model.FirstFeedItem() && !model.LastFeedItem());
        // Rows go in at the end at most.
        QVERIFY(model.insertRows(model.rowCount(), 1));
        QVERIFY(!model.insertRows(model.rowCount() + 1, 1));
        QVERIFY(!model.insertRows(0, 0));
        QVERIFY(!model.removeRows(0, model.rowCount() + 1));
        // Clear() has to take back the end flag with the rows; otherwise a reloaded list would
        // count as finished and its further pages would not be asked for.
        model.SetEndOfFeeds(true);
        model.Clear();
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(!model.EndOfFeeds());
    }

    void tagsByTheTaggedUsers_data()
    {
        QTest::addColumn<QString>("tagusers");
        QTest::addColumn<int>("otherKind");
        // User 8 is missing from the list "7", so Bob's tag gets kind 2 and is drawn grey, while
        // Ann keeps kind 1 and the accent colour.
        QTest::newRow("only 7 tagged") << "7" << 2;
        // An empty list rules nobody out: Bob's tag then counts as much as Ann's.
        QTest::newRow("nobody tagged") << "" << 1;
    }

    void tagsByTheTaggedUsers()
    {
        QFETCH(QString, tagusers);
        QFETCH(int, otherKind);
        FeedListModel model;
        // Three tags and a link: "@{7,Ann}" is shown as "Ann" and "#{9002}" as "#9002", so the
        // positions in the document differ from those in the content. The link becomes an anchor
        // but gets no tag range, hence three ranges.
        feed_info f = post(1, "Hi @{7,Ann} and @{8,Bob}, see #{9002} at https://a.example/x");
        f.tagusers = tagusers;
        model.AppendFeeds({ f });
        const feed_item* item = model.ItemAt(model.index(0));
        QTextDocument* document = item->document;
        QVERIFY(document);
        QCOMPARE(document->toPlainText(), QString("Hi Ann and Bob, see #9002 at https://a.example/x"));
        QCOMPARE(item->tagRanges.size(), 3);
        QCOMPARE(item->tagRanges.at(0).kind, 1);
        QCOMPARE(item->tagRanges.at(0).id, quint64(7));
        QCOMPARE(item->tagRanges.at(1).kind, otherKind);
        QCOMPARE(item->tagRanges.at(2).kind, 3);
        QCOMPARE(item->tagRanges.at(2).id, quint64(9002));
        QCOMPARE(formatOf(document, "Ann").foreground().color(), AccentColor);
        QCOMPARE(formatOf(document, "Ann").fontWeight(), 75);
        QCOMPARE(formatOf(document, "Bob").foreground().color(),
                 otherKind == 2 ? QColor(150, 150, 150) : AccentColor);
        QVERIFY(formatOf(document, "https://a.example/x").isAnchor());
        // These ids come from the post's tagfeeds field, which is empty here; the "#9002" in the
        // text adds nothing to them.
        QCOMPARE(item->tagFeeds, QVector<quint64>());
    }

    void contentsLayOutOnce()
    {
        FeedListModel model;
        feed_info cut = post(1, "The head of a long text");
        cut.isTruncated = true;
        // The parts between the bars: "12" gives 12, "x" is no number and gives 0, the empty part
        // is dropped, and "13" gives 13.
        cut.tagfeeds = "12|x||13";
        feed_info blank = post(2, "   ");
        model.AppendFeeds({ cut, blank });
        const feed_item* first = model.ItemAt(model.index(0));
        QVERIFY(first->document->toPlainText().endsWith("text..."));
        QCOMPARE(first->tagFeeds, (QVector<quint64> { 12, 0, 13 }));
        const feed_item* second = model.ItemAt(model.index(1));
        // A text of spaces gets an empty document and not a null one, so the row can be used like
        // any other that is laid out.
        QVERIFY(second->document && second->document->isEmpty());
        QVERIFY(second->tagRanges.isEmpty());

        // A changed copy written back keeps the row's document; a refresh lays it out again.
        QTextDocument* document = first->document;
        Feed copy = *first;
        copy.feed.content = "Changed";
        copy.feed.isTruncated = false;
        copy.feed.files = { picture("p") };
        // Writing the copy back changes the data alone: the document still ends in "text..." and
        // hasMedia is still 0, although the copy has a picture. Both follow with RefreshItem(),
        // which fills the same document object, so pointers to it stay good.
        model.AssignItem(model.index(0), copy);
        QCOMPARE(first->document, document);
        QVERIFY(first->document->toPlainText().endsWith("text..."));
        QCOMPARE(first->hasMedia, 0);
        QVERIFY(model.RefreshItem(first));
        QCOMPARE(first->document, document);
        QCOMPARE(first->document->toPlainText(), QString("Changed"));
        QCOMPARE(first->hasMedia, 1);
        // RefreshItem() refuses an item that is not in the model, here one with the unlisted id
        // 99.
        feed_item stranger;
        stranger.feed.feed = 99;
        QVERIFY(!model.RefreshItem(&stranger));
    }

    // Type 1 is plain text and type 2 HTML. The copy ends at 100 UTF-16 units or five lines,
    // whichever comes first.
    void listCopyOfAText_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<bool>("shortened");
        const QString hundred = QString(100, QLatin1Char('a'));
        QTest::newRow("100 units kept") << 1 << hundred << hundred << false;
        QTest::newRow("101 cut") << 1 << hundred + "b" << hundred << true;
        // One character of two UTF-16 units. After 99 letters it would fill units 100 and 101, so
        // a cut at 100 would leave half of it.
        const QString pair = QString::fromUcs4(U"\U0001F389");
        // A pair across the cut goes whole.
        QTest::newRow("pair at the cut")
            << 1 << QString(99, QLatin1Char('a')) + pair + "z" << QString(99, QLatin1Char('a')) << true;
        // 98 letters and the pair make exactly 100 units, so the pair stays and just "zz" goes.
        QTest::newRow("pair before the cut") << 1 << QString(98, QLatin1Char('a')) + pair + "zz"
                                             << QString(98, QLatin1Char('a')) + pair << true;
        QTest::newRow("seven lines") << 1 << "1\n2\n3\n4\n5\n6\n7"
                                     << "1\n2\n3\n4\n5" << true;
        // An empty line counts as a line: this text has five and is kept whole.
        QTest::newRow("five lines") << 1 << "1\n\n3\n4\n5"
                                    << "1\n\n3\n4\n5" << false;
        // Each paragraph becomes a line before the lines are counted, so HTML is held to the same
        // limit of five.
        QTest::newRow("HTML paragraphs") << 2 << "<p>1</p><p>2</p><p>3</p><p>4</p><p>5</p><p>6</p><p>7</p>"
                                         << "1\n2\n3\n4\n5" << true;
        QTest::newRow("HTML markup is no text") << 2 << "<b>bold</b> &amp; <i>it</i>"
                                                << "bold & it" << false;
        // The image leaves no placeholder character in the copy, and its file address does not
        // show up as text.
        QTest::newRow("a picture leaves nothing") << 2 << "<p>Look <img src=\"file:///etc/hostname\">here</p>"
                                                  << "Look here" << false;
        QTest::newRow("plain text keeps its tags") << 1 << "<b>x</b>"
                                                   << "<b>x</b>" << false;
    }

    void listCopyOfAText()
    {
        QFETCH(int, type);
        QFETCH(QString, content);
        QFETCH(QString, listed);
        QFETCH(bool, shortened);
        QString out;
        // The return value tells whether something was cut off. The copy itself has no "..."; that
        // is added when a post marked as truncated is laid out.
        QCOMPARE(FeedListItemDelegate::ShortenContent(type, content, &out), shortened);
        QCOMPARE(out, listed);
    }
};

ZENTRO_TEST_MAIN(TestFeedListModel)
#include "tst_feedlistmodel.moc"
