/*
 * Checks the rich-text helpers by running them on small texts and documents and comparing the
 * results with written-out expectations or with a second way of getting the same answer. Most
 * tests are driven by tables: a slot ending in _data fills rows, and the slot of the same name
 * runs once for a row and fetches its columns. Token conversion is tested three ways: against
 * listed ranges, by writing the tokens back to recover the markup, and against a slow reference
 * converter. The emoji tests rely on images that initTestCase writes and loads into the shared
 * PixPool before the other slots run. The text scale is also shared by the whole process, so it
 * goes back to 100 after a test.
 */
#include "TestMain.h"
#include "common/AppFont.h"
#include "common/RichText.h"
#include "constants/Palette.h"
#include "constants/TextPatterns.h"
#include "widgets/PixPool.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Builds an expected range for the tables. The rows use kind 1 for a mention of a member, 2 for a
// mention of somebody else and 3 for a feed tag. Whether end is the last character or one past it
// depends on the function under test, so the helper stores it unchanged.
TagRange range(int kind, int start, int end, const QString& text, quint64 id)
{
    TagRange r;
    r.kind = kind;
    r.start = start;
    r.end = end;
    r.text = text;
    r.id = id;
    return r;
}

// Writes the tokens back into a rendered text from its ranges; inclusive
// ends for plain texts, exclusive ones for documents.
QString rebuildMarkup(QString shown, QVector<TagRange> ranges, bool exclusiveEnd)
{
    // Works from the last range to the first, because a replacement changes the length of the text
    // and would shift the positions of the ranges after it. The vector was passed by value, so
    // sorting it leaves the caller's order alone.
    std::sort(ranges.begin(), ranges.end(),
              [](const TagRange& a, const TagRange& b) { return a.start > b.start; });
    for (const TagRange& r : ranges) {
        // For "Kim Lee" starting at 3, an inclusive end of 9 and an exclusive end of 10 both give
        // a length of 7.
        const int length = (exclusiveEnd ? r.end : r.end + 1) - r.start;
        // A tag is rebuilt from its shown text without the '#', not from its id: "#007" has the id
        // 7, and only the text can give "#{007}" back.
        const QString token = r.kind == TagRange::FeedTag ? QStringLiteral("#{%1}").arg(r.text.mid(1))
                                                          : QStringLiteral("@{%1,%2}").arg(r.id).arg(r.text);
        shown.replace(r.start, length, token);
    }
    return shown;
}

// The document conversion as first written: one token at a time, each found
// by QTextDocument::find in the document as edited so far. Slow on a long
// message, but plainly what the conversion has to give.
QVector<TagRange> convertOneAtATime(QTextDocument* document, const QVector<quint64>* members)
{
    // A null members pointer means that only tags are converted, while an empty list counts
    // everybody as a member. The two cases must stay apart.
    const QRegExp mentionExp(MentionMarkupPattern);
    const QRegExp tagExp(FeedTagMarkupPattern);
    QVector<TagRange> ranges;
    QTextCursor from(document);
    for (;;) {
        // Both searches start at the same cursor, and a null cursor means no match. The loop ends
        // only when neither kind of token is left after that point.
        const QTextCursor mention = members ? document->find(mentionExp, from) : QTextCursor();
        const QTextCursor tag = document->find(tagExp, from);
        if (mention.isNull() && tag.isNull())
            break;
        // Takes whichever token starts first, so the ranges come out in document order and a token
        // that begins inside an earlier one is not converted ahead of it.
        const bool takeTag = mention.isNull() || (!tag.isNull() && tag.selectionStart() < mention.selectionStart());
        QTextCursor hit = takeTag ? tag : mention;
        // Drops the two opening characters and the closing brace: "@{42,Kim Lee}" has 13
        // characters, so the 10 from index 2 on are kept, which gives "42,Kim Lee".
        const QString body = hit.selectedText().mid(2, hit.selectedText().size() - 3);
        TagRange r;
        if (takeTag) {
            r.kind = TagRange::FeedTag;
            r.text = QLatin1Char('#') + body;
            r.id = body.toULongLong();
        } else {
            // Splits at the first comma only, so a name may hold commas itself: "3,Lee, Kim" gives
            // the id 3 and the name "Lee, Kim".
            const int comma = body.indexOf(QLatin1Char(','));
            r.id = body.left(comma).toULongLong();
            r.text = body.mid(comma + 1);
            r.kind = members->isEmpty() || members->contains(r.id) ? TagRange::MemberMention : TagRange::OtherMention;
        }
        // The start is read before the insertion, which replaces the selected token and leaves the
        // cursor without a selection.
        r.start = hit.selectionStart();
        hit.insertText(r.text);
        r.end = r.start + r.text.length();
        ranges.append(r);
        // Goes on behind the inserted text, so a name that looks like a token is not converted a
        // second time and the loop always moves forward. Positions found earlier stay valid
        // because later edits all lie to their right.
        from = QTextCursor(document);
        from.setPosition(r.end);
    }
    return ranges;
}

// Collects link targets in document order by walking the fragments of the blocks. A fragment is a
// run of characters with one format, so a link in a single format is listed once.
QStringList anchorsOf(QTextDocument* document)
{
    QStringList anchors;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                anchors << format.anchorHref();
        }
    }
    return anchors;
}

// Gives the format of the character at the position. QTextCursor::charFormat describes the
// character before the cursor, hence the step of one to the right.
QTextCharFormat formatAt(QTextDocument* document, int position)
{
    QTextCursor cursor(document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

} // namespace

// Mention and feed-number tokens, emoji, links and the other document helpers.
class TestRichText : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this once before the other test slots. The two usable images are named by the
    // code point in hexadecimal, and the emoji tests count on exactly U+1F600 and U+263A having
    // one.
    void initTestCase()
    {
        QVERIFY(emojiDir_.isValid());
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(emojiDir_.filePath(QStringLiteral("1f600.png"))));
        QVERIFY(red.save(emojiDir_.filePath(QStringLiteral("263a.png"))));
        QVERIFY(red.save(emojiDir_.filePath(QStringLiteral("notes.png")))); // not a code point: ignored
        PixPool::Instance()->LoadEmojiFrom(emojiDir_.path());
    }

    // Runs after a test function, and after a single row of a table too, even when a failed check
    // has left the test early. Without it the 125 percent set in documentSetUp could reach the
    // tests that follow.
    void cleanup() { AppFont::SetTextScale(100); }

    // Ends are inclusive here, and the expected ranges list the mentions first and the tags after
    // them, not in text order. In "#5 Ann" the mention at 3 therefore comes before the tag at 0.
    void markupToText_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QVector<quint64>>("members");
        QTest::addColumn<bool>("withMentions");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVector<TagRange>>("ranges");

        const QString sample = QStringLiteral("Hi @{42,Kim Lee} see #{1234}");
        QTest::newRow("member mention and tag")
            << sample << QVector<quint64> { 42 } << true << "Hi Kim Lee see #1234"
            << QVector<TagRange> { range(1, 3, 9, "Kim Lee", 42), range(3, 15, 19, "#1234", 1234) };
        QTest::newRow("mention of a non-member")
            << sample << QVector<quint64> { 7 } << true << "Hi Kim Lee see #1234"
            << QVector<TagRange> { range(2, 3, 9, "Kim Lee", 42), range(3, 15, 19, "#1234", 1234) };
        QTest::newRow("empty member list counts everybody")
            << sample << QVector<quint64> {} << true << "Hi Kim Lee see #1234"
            << QVector<TagRange> { range(1, 3, 9, "Kim Lee", 42), range(3, 15, 19, "#1234", 1234) };
        // A tag loses its two braces when converted. The mention begins at 5 in the markup and at
        // 3 in the shown text.
        QTest::newRow("tag before mention moves the mention left")
            << "#{5} @{9,Ann}" << QVector<quint64> {} << true << "#5 Ann"
            << QVector<TagRange> { range(1, 3, 5, "Ann", 9), range(3, 0, 1, "#5", 5) };
        QTest::newRow("two tags before a mention")
            << "#{5} #{66} @{9,Ann}" << QVector<quint64> {} << true << "#5 #66 Ann"
            << QVector<TagRange> { range(1, 7, 9, "Ann", 9), range(3, 0, 1, "#5", 5),
                                   range(3, 3, 5, "#66", 66) };
        QTest::newRow("mention between tags stays")
            << "#{5} @{9,Ann} #{6}" << QVector<quint64> {} << true << "#5 Ann #6"
            << QVector<TagRange> { range(1, 3, 5, "Ann", 9), range(3, 0, 1, "#5", 5),
                                   range(3, 7, 8, "#6", 6) };
        // "Ann" has one tag before it and moves by 2, while "Bo" has three and moves by 6: with
        // only the mentions replaced they would start at 5 and 19, and they end up at 3 and 13.
        // Shifting both by the same amount would fail here.
        QTest::newRow("each mention moved by the tags before it alone")
            << "#{1} @{9,Ann} #{2} #{3} @{8,Bo} #{4}" << QVector<quint64> {} << true << "#1 Ann #2 #3 Bo #4"
            << QVector<TagRange> { range(1, 3, 5, "Ann", 9),  range(1, 13, 14, "Bo", 8),
                                   range(3, 0, 1, "#1", 1),   range(3, 7, 8, "#2", 2),
                                   range(3, 10, 11, "#3", 3), range(3, 16, 17, "#4", 4) };
        QTest::newRow("name with commas and blanks")
            << "@{3,Lee, Kim}!" << QVector<quint64> { 3 } << true << "Lee, Kim!"
            << QVector<TagRange> { range(1, 0, 7, "Lee, Kim", 3) };
        // The range's text keeps the digits as written, while the id is their number, 7.
        QTest::newRow("leading zeros stay shown") << "x#{007}" << QVector<quint64> {} << true << "x#007"
                                                  << QVector<TagRange> { range(3, 1, 4, "#007", 7) };
        QTest::newRow("mentions off leaves them as written")
            << "@{1,A} #{2}" << QVector<quint64> {} << false << "@{1,A} #2"
            << QVector<TagRange> { range(3, 7, 8, "#2", 2) };
        QTest::newRow("no tokens") << "plain @ text #" << QVector<quint64> {} << true << "plain @ text #"
                                   << QVector<TagRange> {};
        // A mention's name and the text after it never form a tag: the
        // first row is the input the fuzzer found a range before the text with.
        QTest::newRow("mention name and brace after it")
            << "@{5,#{1}}" << QVector<quint64> { 1, 2, 42, 1000000007 } << true << "#{1}"
            << QVector<TagRange> { range(2, 0, 2, "#{1", 5) };
        // The shown "#{12}" is made of the text "#{1", the name "2" and the last brace. A search
        // for tags in the finished text would wrongly find one.
        QTest::newRow("text, mention name and brace")
            << "#{1@{2,2}}" << QVector<quint64> {} << true << "#{12}"
            << QVector<TagRange> { range(1, 3, 3, "2", 2) };
        QTest::newRow("name holding an opening brace")
            << "@{0,a}@{2,@{}#{2}O" << QVector<quint64> {} << true << "a@{#2O"
            << QVector<TagRange> { range(1, 0, 0, "a", 0), range(1, 1, 2, "@{", 2), range(3, 3, 4, "#2", 2) };
        // An id missing, a name missing, no digits, and a letter among the digits: none of these
        // is a token, so the text comes back unchanged with no ranges.
        QTest::newRow("malformed tokens are text") << "@{,x} @{1,} #{} #{1a}" << QVector<quint64> {} << true
                                                   << "@{,x} @{1,} #{} #{1a}" << QVector<TagRange> {};
    }

    void markupToText()
    {
        QFETCH(QString, markup);
        QFETCH(QVector<quint64>, members);
        QFETCH(bool, withMentions);
        QFETCH(QString, shown);
        QFETCH(QVector<TagRange>, ranges);

        // Starts with other content to show that the output is overwritten, also when the markup
        // holds no token.
        QString out = QStringLiteral("stale");
        QVector<TagRange> got;
        const bool found = MarkupTokensToText(markup, members, &out, &got, withMentions);
        QCOMPARE(out, shown);
        QCOMPARE(got, ranges);
        // The return value tells whether anything was converted, so it has to agree with the list
        // of ranges being empty or not.
        QCOMPARE(found, !ranges.isEmpty());
        for (const TagRange& r : got)
            QCOMPARE(out.mid(r.start, r.end - r.start + 1), r.text);
        // The round trip catches a wrong id, kind or position even where the shown text happens to
        // look right.
        if (withMentions)
            QCOMPARE(rebuildMarkup(out, got, false), markup);
    }

    // A plain text measured without its document: the same widest line
    // and height as the document lays out, for every kind of line break.
    void plainTextLayoutSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scale");
        const QString longLatin = QStringLiteral(
            "A longer message that wraps over a few lines in the bubble and more words after it, then some.");
        const QString cjk = QStringLiteral(
            "한국어 메시지가 여러 줄에 걸쳐 나뉘는지 봅니다 中文的句子也会换行吗 日本語の文も");
        const QStringList texts {
            QString(),
            QStringLiteral("a"),
            QStringLiteral("Hello world"),
            longLatin,
            QStringLiteral("averyveryveryverylongwordwithoutanyspacethatmustbreakanywhereinthemiddle"),
            QStringLiteral("a\n\nb"),
            QStringLiteral("ends with a line end\n"),
            QStringLiteral("\n"),
            QStringLiteral("   "),
            QStringLiteral("word      "),
            QStringLiteral("  leading spaces"),
            cjk,
            QStringLiteral("mixed Latin 한국어 and 中文 text, with punctuation! (and brackets) \"quotes\""),
            QStringLiteral("مرحبا بالعالم، هذه رسالة"),
            QStringLiteral("English then עברית then English"),
            QStringLiteral("no\u00a0break\u00a0spaces\u00a0between\u00a0these\u00a0words\u00a0at\u00a0all"),
            QStringLiteral("combining e\u0301 marks a\u0308"),
        };
        // At 40 pixels even short words may need breaking, while 517 leaves many of the texts on
        // one line. The doubled scale moves the break points again.
        for (int scale : { 100, 200 }) {
            for (int width : { 40, 150, 517 }) {
                for (int i = 0; i < texts.size(); ++i)
                    QTest::addRow("text %d, %d px, %d %%", i, width, scale) << texts.at(i) << width << scale;
            }
        }
        // Generated lines of words of every length and script.
        const QStringList words { "a",         "ok",     "release", "plan,",
                                  "Thursday?", "#1",     "x",       "antidisestablishment",
                                  "한국어",    "中文",   "日本",    "—",
                                  "(yes)",     "\u00a0", "",        "ℕ",
                                  "Ünïcödé" };
        // The fixed seed gives the same texts on every run, so a failing "generated" row can be
        // repeated by its number. Adding a draw or changing the word list changes the rows after
        // it.
        QRandomGenerator random(53);
        for (int n = 0; n < 200; ++n) {
            QString text;
            // Between 0 and 29 words, so an empty text can come up as well. The empty entry in the
            // word list puts separators next to each other.
            const int count = random.bounded(30);
            for (int i = 0; i < count; ++i) {
                text += words.at(random.bounded(words.size()));
                // About one separator in eight is a line end. Of the rest one in five is a double
                // blank, and the others are single blanks.
                text += random.bounded(8) == 0 ? QStringLiteral("\n")
                    : random.bounded(5) == 0   ? QStringLiteral("  ")
                                               : QStringLiteral(" ");
            }
            // Widths run from 20 to 619 pixels, and one row in three uses the 150 percent scale.
            QTest::addRow("generated %d", n) << text << 20 + random.bounded(600) << (n % 3 == 0 ? 150 : 100);
        }
    }

    void plainTextLayoutSize()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(int, scale);
        // The application's font carries the text size, as the message
        // rows' documents take it.
        AppFont::SetTextScale(scale);
        // A failed QCOMPARE returns from the function at once, and the guard still resets the
        // scale then.
        const auto restore = qScopeGuard([] { AppFont::SetTextScale(100); });
        QTextDocument document;
        // The measuring function is given no margin, so the document must not add one to its size.
        document.setDocumentMargin(0);
        document.setDefaultFont(AppFont().ToFont());
        document.setTextWidth(width);
        document.setPlainText(text);
        // PlainTextLayoutSize is only compared for texts that IsPlainLayoutText accepts. A row
        // that fails here belongs in plainLayoutText_data as a text that is not plain.
        QVERIFY(IsPlainLayoutText(text));
        const QSizeF size = PlainTextLayoutSize(text, document.defaultFont(), width);
        QCOMPARE(size.height(), document.size().height());
        // The width is compared in whole pixels, because DocumentUsedRect gives a QRect. The
        // height is checked unrounded just above.
        QCOMPARE(QRectF(QPointF(0, 0), size).toRect(), DocumentUsedRect(&document));
    }

    // Pins down which texts may be measured without a document. Right now a line feed is the one
    // control character in the rows that is accepted, while a tab, a carriage return, the Unicode
    // separators and surrogate pairs need the real layout.
    void plainLayoutText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("plain");
        QTest::newRow("words and line ends") << QStringLiteral("one\ntwo three") << true;
        QTest::newRow("tab") << QStringLiteral("a\tb") << false;
        QTest::newRow("carriage return") << QStringLiteral("a\r\nb") << false;
        QTest::newRow("line separator") << QStringLiteral("a\u2028b") << false;
        QTest::newRow("paragraph separator") << QStringLiteral("a\u2029b") << false;
        QTest::newRow("object mark") << QStringLiteral("a\ufffcb") << false;
        QTest::newRow("control character") << QStringLiteral("a\u0007b") << false;
        QTest::newRow("surrogate pair") << QStringLiteral("ok \U0001F44D") << false;
        // Broken at dictionary words, which a document does otherwise.
        QTest::newRow("Thai") << QStringLiteral("สวัสดีครับ") << false;
        QTest::newRow("Latin, Hangul and ideographs") << QStringLiteral("Kim 김 金 キム") << true;
    }

    void plainLayoutText()
    {
        QFETCH(QString, text);
        QFETCH(bool, plain);
        QCOMPARE(IsPlainLayoutText(text), plain);
    }

    // Unlike the plain-text table, ends are exclusive and ranges stand in document order. The test
    // passes 42 as the only member, so Ann with the id 9 is expected as kind 2.
    void documentConversion_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QVector<TagRange>>("ranges");
        QTest::newRow("mention and tag")
            << "Hi @{42,Kim Lee} see #{1234}"
            << "Hi Kim Lee see #1234"
            << QVector<TagRange> { range(1, 3, 10, "Kim Lee", 42), range(3, 15, 20, "#1234", 1234) };
        QTest::newRow("tag first") << "#{5} @{9,Ann}"
                                   << "#5 Ann"
                                   << QVector<TagRange> { range(3, 0, 2, "#5", 5), range(2, 3, 6, "Ann", 9) };
        // The paragraph break takes one position, like the line feed it came from, so "Ann" starts
        // at 4.
        QTest::newRow("second paragraph")
            << "one\n@{9,Ann} #{7}"
            << "one\nAnn #7" << QVector<TagRange> { range(2, 4, 7, "Ann", 9), range(3, 8, 10, "#7", 7) };
        QTest::newRow("none") << "nothing here"
                              << "nothing here" << QVector<TagRange> {};
    }

    void documentConversion()
    {
        QFETCH(QString, markup);
        QFETCH(QString, shown);
        QFETCH(QVector<TagRange>, ranges);

        QTextDocument document;
        document.setPlainText(markup);
        // Starts with an old range to show that ConvertTagMarkup replaces the list.
        // ConvertTagTokensInDocument appends instead, as its own test shows.
        QVector<TagRange> got { range(1, 0, 0, "old", 1) };
        ConvertTagMarkup(&document, { 42 }, &got);
        QCOMPARE(document.toPlainText(), shown);
        QCOMPARE(got, ranges);
        QCOMPARE(rebuildMarkup(document.toPlainText(), got, true), markup);
        // Selects the range with a cursor, so the positions are proved as document positions and
        // not just as indexes into the plain text.
        for (const TagRange& r : got) {
            QTextCursor cursor(&document);
            cursor.setPosition(r.start);
            cursor.setPosition(r.end, QTextCursor::KeepAnchor);
            QCOMPARE(cursor.selectedText(), r.text);
        }
        // The whole conversion undoes as one step.
        if (!ranges.isEmpty()) {
            // setPlainText resets the undo history, so the conversion is the only thing there is
            // to undo. More than one step would leave some tokens converted.
            document.undo();
            QCOMPARE(document.toPlainText(), markup);
        }
    }

    // The one-pass conversion gives what converting a token at a time gives,
    // on texts where tokens nest, cross paragraphs or hold a no-break space,
    // on a long message, and on the fuzzer's message of many tokens.
    void documentConversionMatchesOneAtATime_data()
    {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<bool>("mentions");
        QTest::addColumn<QVector<quint64>>("members");
        const QVector<quint64> some { 1, 2, 42, 1000000007 };
        QTest::newRow("tag inside a name") << "@{1,a #{2} b} #{3}" << true << some;
        QTest::newRow("mention inside a tag") << "#{1@{2,x}} #{4}" << true << some;
        QTest::newRow("tags only") << "@{1,a #{2} b} #{3}" << false << some;
        QTest::newRow("across paragraphs") << "@{1,a\nb} #{2}\n#{3}@{5,c}" << true << QVector<quint64> {};
        QTest::newRow("no-break space") << QString::fromUtf8("@{42,A\u00a0B}#{9}\u00a0#{10}") << true << some;
        // Makes 3000 tokens in one paragraph. The id 7 is not in the member list, so every third
        // mention is of the other kind and both kinds are mixed all through the text.
        QString many;
        for (int i = 0; i < 1500; ++i)
            many += QStringLiteral("#{%1}@{%2,Name %1} ").arg(i).arg(i % 3 ? 42 : 7);
        QTest::newRow("long message") << many << true << some;
        QFile fuzzed(QStringLiteral(ZENTRO_COMMON_FIXTURE_DIR "/rich_text_many_tokens.bin"));
        QVERIFY(fuzzed.open(QIODevice::ReadOnly));
        const QByteArray bytes = fuzzed.readAll();
        // The text starts at the third byte, so a shorter file would give an empty message that
        // tests nothing.
        QVERIFY(bytes.size() > 2);
        // As the fuzz target reads it: two bytes of choices, then the text.
        QTest::newRow("the fuzzer's message") << QString::fromUtf8(bytes.mid(2)) << true
                                              << ((bytes[1] & 1) ? some : QVector<quint64> {});
    }

    void documentConversionMatchesOneAtATime()
    {
        QFETCH(QString, markup);
        QFETCH(bool, mentions);
        QFETCH(QVector<quint64>, members);
        QTextDocument expected;
        expected.setPlainText(markup);
        const QVector<TagRange> want = convertOneAtATime(&expected, mentions ? &members : nullptr);
        // If the reference found no token, both sides could agree without anything having been
        // converted.
        QVERIFY(!want.isEmpty());
        QTextDocument document;
        document.setPlainText(markup);
        QVector<TagRange> got;
        // The two entry points match the two uses of the reference: with a member list, and with a
        // null pointer for tags only.
        if (mentions)
            ConvertTagMarkup(&document, members, &got);
        else
            ConvertTagTokensInDocument(&document, &got);
        QCOMPARE(document.toPlainText(), expected.toPlainText());
        // The sizes come first, so the loop below cannot index past the end of the expected list.
        QCOMPARE(got.size(), want.size());
        for (int i = 0; i < got.size(); ++i)
            QCOMPARE(got.at(i), want.at(i));
    }

    void tagTokensInDocumentAppendAndSkipMentions()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("@{1,A} #{22}"));
        // The range already in the list must still be there afterwards, with the new one behind
        // it. The unconverted mention keeps its 6 characters, so the tag starts at 7 and ends
        // before 10.
        QVector<TagRange> ranges { range(3, 0, 1, "#1", 1) };
        ConvertTagTokensInDocument(&document, &ranges);
        QCOMPARE(document.toPlainText(), QStringLiteral("@{1,A} #22"));
        QCOMPARE(ranges, (QVector<TagRange> { range(3, 0, 1, "#1", 1), range(3, 7, 10, "#22", 22) }));
    }

    // In "x #{ y } z" the braces go although they hold no number, and the blanks on both sides of
    // the closing one stay, which leaves two in a row. Without a "#{" the other braces are
    // untouched.
    void stripTagBraces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("two tags") << "#{12} and #{3}"
                                  << "#12 and #3";
        QTest::newRow("loose braces") << "x #{ y } z"
                                      << "x # y  z";
        QTest::newRow("no tags") << "a {b} #c"
                                 << "a {b} #c";
    }

    void stripTagBraces()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        StripTagBraces(&text);
        QCOMPARE(text, stripped);
    }

    void mentionFormat()
    {
        // 75 is QFont::Bold on the weight scale where QFont::Normal is 50.
        QCOMPARE(MentionCharFormat(true).fontWeight(), 75);
        QCOMPARE(MentionCharFormat(true).foreground().color(), AccentColor);
        QCOMPARE(MentionCharFormat(false).foreground().color(), QColor(150, 150, 150));
    }

    // A long paragraph of many mentions is marked in one edit: one edit a
    // mention lays the paragraph out each time, minutes for a long message.
    void tagRangesMarkedInOneEdit_data()
    {
        QTest::addColumn<bool>("allActive");
        QTest::newRow("members and others") << false;
        QTest::newRow("all active") << true;
    }

    void tagRangesMarkedInOneEdit()
    {
        QFETCH(bool, allActive);
        QString text;
        // QString::arg fills the lowest-numbered marker first, so the first call sets both %0 to 7
        // or 8 and the second sets %1 to the counter.
        for (int i = 0; i < 600; ++i)
            text += QStringLiteral("Ask @{%0,Name%0} about #{%1} in one long paragraph. ").arg(i % 2 ? 7 : 8).arg(i);
        QTextDocument document;
        document.setTextWidth(300);
        document.setPlainText(text);
        QVector<TagRange> ranges;
        ConvertTagMarkup(&document, { 7 }, &ranges);
        QCOMPARE(ranges.size(), 1200);
        // Forces the layout before the spy is connected, so what the spy counts comes from
        // MarkTagRanges alone and not from the conversion or the first layout.
        document.size();
        QSignalSpy changes(&document, &QTextDocument::contentsChange);
        MarkTagRanges(&document, ranges, allActive);
        // contentsChange is sent once for a whole edit block, so a single signal for 1200 ranges
        // shows that they were marked together.
        QCOMPARE(changes.size(), 1);
        for (const TagRange& range : qAsConst(ranges)) {
            QTextCursor cursor(&document);
            cursor.setPosition(range.start + 1);
            const QTextCharFormat format = cursor.charFormat();
            QCOMPARE(format.fontWeight(), 75);
            // With allActive set, mentions of non-members get the accent colour too. Otherwise
            // those with the id 8 are grey, and tags are in the accent colour either way.
            const bool active = allActive || range.kind != TagRange::OtherMention;
            QCOMPARE(format.foreground().color(), active ? AccentColor : QColor(150, 150, 150));
        }
    }

    void codePointText()
    {
        // Above U+FFFF a code point needs two UTF-16 units: 0x1F600 less 0x10000 is 0xF600, whose
        // upper ten bits 0x3D give D83D and lower ten bits 0x200 give DE00.
        const QString smile = CodePointText(0x1F600);
        QCOMPARE(smile.size(), 2);
        QCOMPARE(smile.at(0).unicode(), ushort(0xD83D));
        QCOMPARE(smile.at(1).unicode(), ushort(0xDE00));
        QCOMPARE(CodePointText(0x41), QStringLiteral("A"));
        // The last Unicode code point is 0x10FFFF, so this is the first invalid value, and it
        // gives an empty string.
        QVERIFY(CodePointText(0x110000).isEmpty());
    }

    void containsEmoji_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("contains");
        QTest::newRow("pair with image") << QString(QStringLiteral("a") + CodePointText(0x1F600)) << true;
        // U+1F680 has no image in the test folder but still counts as an emoji. Containing one
        // therefore does not mean that InsertEmojiImages will replace it.
        QTest::newRow("pair without image") << CodePointText(0x1F680) << true;
        QTest::newRow("BMP emoji with image") << CodePointText(0x263A) << true;
        QTest::newRow("plain") << QStringLiteral("abc") << false;
    }

    void containsEmoji()
    {
        QFETCH(QString, text);
        QFETCH(bool, contains);
        QCOMPARE(ContainsEmoji(text), contains);
    }

    void emojiBecomeNamedImages()
    {
        const QString smile = CodePointText(0x1F600);
        const QString rocket = CodePointText(0x1F680); // no image
        QTextDocument document;
        document.setPlainText(QStringLiteral("x") + smile + QStringLiteral("y") + CodePointText(0x263A)
                              + rocket);
        QVERIFY(InsertEmojiImages(&document, 18, 18));

        QStringList names;
        QString text;
        // Splits the paragraph into image names and remaining text. The image's name is the emoji
        // itself, so the original characters can still be recovered from the document, and the
        // rocket without an image stays in the text.
        for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names << format.toImageFormat().name();
            else
                text += it.fragment().text();
        }
        QCOMPARE(names, (QStringList { smile, CodePointText(0x263A) }));
        QCOMPARE(text, QStringLiteral("xy") + rocket);
        // The stored image is 32 pixels wide, so the pool has to scale it to the size asked for.
        const QPixmap image = PixPool::Instance()->EmojiPixmap(0x1F600, QSize(18, 18));
        QCOMPARE(image.size(), QSize(18, 18));

        QTextDocument plain;
        plain.setPlainText(QStringLiteral("no emoji"));
        // The return value reports whether an image was put in, and a null document counts as
        // nothing done.
        QVERIFY(!InsertEmojiImages(&plain, 18, 18));
        QVERIFY(!InsertEmojiImages(nullptr, 18, 18));
    }

    void linkify_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("links");
        QTest::newRow("http with query")
            << "see http://a.example/x?y=1&z=2 now" << QStringList { "http://a.example/x?y=1&z=2" };
        QTest::newRow("https and www")
            << "https://b.example www.c.example" << QStringList { "https://b.example", "www.c.example" };
        QTest::newRow("ends at a quote or bracket")
            << "(http://d.example/a)\"x" << QStringList { "http://d.example/a" };
        QTest::newRow("hangul in the path")
            << QString::fromUtf8("http://e.example/\xea\xb0\x80\xeb\x82\x98")
            << QStringList { QString::fromUtf8("http://e.example/\xea\xb0\x80\xeb\x82\x98") };
        QTest::newRow("file address stays text") << "open file:///etc/passwd" << QStringList {};
        QTest::newRow("ftp address stays text") << "ftp://f.example/x" << QStringList {};
        QTest::newRow("upper-case scheme stays text") << "HTTP://g.example" << QStringList {};
        QTest::newRow("script scheme stays text") << "javascript:alert(1)" << QStringList {};
        // The entities are characters of the address here and must not be decoded. Both the target
        // and the shown text keep "&lt;" as it stands.
        QTest::newRow("markup in the address stays text")
            << "http://h.example/?q=&lt;b&gt;&amp;" << QStringList { "http://h.example/?q=&lt;b&gt;&amp;" };
    }

    void linkify()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, links);
        QTextDocument document;
        document.setPlainText(text);
        LinkifyDocumentUrls(&document);
        QCOMPARE(anchorsOf(&document), links);
        // Escaped: the shown text is exactly what was written.
        QCOMPARE(document.toPlainText(), text);
    }

    void linkUnderPoint()
    {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setPlainText(QStringLiteral("go http://a.example/?x=1&y=2 end"));
        LinkifyDocumentUrls(&document);

        QTextCursor inLink(&document);
        // The address begins at position 3, so position 10 is well inside it.
        inLink.setPosition(10);
        const QRect rect = DocumentCursorRect(&document, inLink);
        QVERIFY(!rect.isNull());
        QString link = QStringLiteral("unchanged");
        // One pixel to the right of the cursor's left edge lies on the character itself and not on
        // the border between two.
        QVERIFY(LinkAtDocumentPoint(&document, QPointF(rect.left() + 1, rect.center().y()), &link));
        QCOMPARE(link, QStringLiteral("http://a.example/?x=1&y=2"));

        QTextCursor onWord(&document);
        onWord.setPosition(1);
        const QRect wordRect = DocumentCursorRect(&document, onWord);
        // On a miss the function returns false and leaves the output string alone, so callers can
        // keep their old value.
        link = QStringLiteral("unchanged");
        QVERIFY(!LinkAtDocumentPoint(&document, QPointF(wordRect.left(), wordRect.center().y()), &link));
        QCOMPARE(link, QStringLiteral("unchanged"));
        QVERIFY(!LinkAtDocumentPoint(&document, QPointF(5000, 5000), &link));
        QVERIFY(!LinkAtDocumentPoint(nullptr, QPointF(), &link));
    }

    void boldAndWordFormats()
    {
        QTextDocument document;
        document.setPlainText(QStringLiteral("Abc abc ABC a+b aab"));
        // The search starts at position 4, so the "Abc" at 0 keeps its normal weight. Position 10
        // is the last letter of "ABC", which shows that case is ignored.
        BoldTextOccurrences(&document, QStringLiteral("abc"), 4);
        QCOMPARE(formatAt(&document, 0).fontWeight(), int(QFont::Normal));
        QCOMPARE(formatAt(&document, 4).fontWeight(), 75);
        QCOMPARE(formatAt(&document, 10).fontWeight(), 75);

        QTextCharFormat red;
        red.setForeground(Qt::red);
        // The word is matched literally. Read as a regular expression, "a+b" would also match the
        // "aab" at 16 and miss the word at 12.
        FormatWordsInDocument(&document, red, { QStringLiteral("a+b") });
        QCOMPARE(formatAt(&document, 12).foreground().color(), QColor(Qt::red));
        QVERIFY(formatAt(&document, 16).foreground().color() != QColor(Qt::red));
    }

    // A toast's sentence at the toast's width and narrower: every line
    // ends between words, none inside one; only a word longer than the
    // line is broken.
    void documentWrapsBetweenWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("longWord");
        const QString tagged = QStringLiteral("Mina Park tagged you in a reply to Jonas Weber's comment.");
        const QString closes
            = QStringLiteral("The vote Pizza or sushi on Friday? closes at 22 minutes past six.");
        QTest::newRow("toast width") << tagged << 247 << false;
        QTest::newRow("narrow") << tagged << 90 << false;
        QTest::newRow("reminder") << closes << 160 << false;
        QTest::newRow("a word longer than the line")
            << QStringLiteral("see %1 now").arg(QString(60, 'w')) << 120 << true;
    }

    void documentWrapsBetweenWords()
    {
        QFETCH(QString, text);
        QFETCH(int, width);
        QFETCH(bool, longWord);
        // The family and size are fixed so that the widths in the table do not depend on the
        // application's font.
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSize(9);
        QTextDocument document;
        SetupPlainTextDocument(&document, text, font);
        document.setTextWidth(width);
        document.size(); // laid out
        const QTextLayout* layout = document.begin().layout();
        // With a single line there is no break to check, and the row would pass for nothing.
        QVERIFY(layout->lineCount() > 1);
        int insideWords = 0;
        for (int i = 1; i < layout->lineCount(); ++i) {
            // The text is one paragraph, so a line's start within the block is also an index into
            // the string. A break between words has a blank just before that index.
            const int start = layout->lineAt(i).textStart();
            if (!text.at(start - 1).isSpace())
                ++insideWords;
        }
        if (longWord)
            QVERIFY(insideWords > 0);
        else
            QCOMPARE(insideWords, 0);
    }

    void documentSetUp()
    {
        QFont font;
        font.setPointSize(9);
        QTextDocument document;
        // The tags must show up as typed, so the text must not be taken as HTML.
        SetupPlainTextDocument(&document, QStringLiteral("<b>x</b>"), font);
        QCOMPARE(document.toPlainText(), QStringLiteral("<b>x</b>"));
        QCOMPARE(document.documentMargin(), 0.0);
        QCOMPARE(document.defaultTextOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(formatAt(&document, 2).foreground().color(), QColor(Qt::black));

        AppFont::SetTextScale(125);
        ApplyTextScale(&document);
        // 9 points at 125 percent are 11.25, and the point size is a whole number, 11.
        QCOMPARE(document.defaultFont().pointSize(), 11);

        SetDocumentLineHeight(&document, 30, QTextBlockFormat::FixedHeight);
        QCOMPARE(document.begin().blockFormat().lineHeight(), 30.0);
    }

    void wrapHtml()
    {
        QCOMPARE(
            WrapRichTextHtml(QString()),
            QStringLiteral("<html><head><style type=\"text/css\">p, li { white-space:  pre-wrap; }</style>"
                           "</head><body></body></html>"));
    }

    void geometry()
    {
        QTextDocument document;
        document.setDocumentMargin(0);
        document.setPlainText(QStringLiteral("aaaa bbbb cccc dddd"));
        // No text width is set yet, so this is the width of the text on one line. Halving it below
        // forces a wrap whatever the font is.
        const int oneLine = DocumentUsedRect(&document).width();
        QVERIFY(oneLine > 0);
        document.setTextWidth(oneLine / 2);
        const QRect used = DocumentUsedRect(&document);
        QVERIFY(used.width() <= oneLine / 2);
        QCOMPARE(used.height(), qRound(document.size().height()));

        QVector<QRect> rects;
        // The text is 19 characters long, so the range covers all of it and gives a rectangle for
        // each line, from top to bottom.
        RangeLineRects(&document, 0, 19, &rects);
        QVERIFY(rects.size() >= 2);
        for (int i = 1; i < rects.size(); ++i)
            QVERIFY(rects.at(i).top() > rects.at(i - 1).top());

        QVector<QRect> first;
        RangeLineRects(&document, 0, 3, &first);
        QCOMPARE(first.size(), 1);
        QVERIFY(first.first().width() > 0);
        QVERIFY(RectsContainPoint(first, first.first().topLeft()));
        QVERIFY(RectsContainPoint(first, first.first().bottomRight()));
        // QRect::bottomRight is the last pixel still inside the rectangle, so the point one
        // further right is the first outside.
        QVERIFY(!RectsContainPoint(first, first.first().bottomRight() + QPoint(1, 0)));

        QTextCursor past(&document);
        past.setPosition(2);
        QVERIFY(DocumentCursorRect(nullptr, past).isNull());
    }

    void cursorRectCountsTheMarginOnce()
    {
        QTextDocument document;
        document.setDocumentMargin(4);
        document.setPlainText(QStringLiteral("abc"));
        QTextCursor cursor(&document);
        const QRect start = DocumentCursorRect(&document, cursor);
        // With a margin of 4, adding it twice would put the cursor at (8, 8).
        QCOMPARE(start.topLeft(), QPoint(4, 4));
        QCOMPARE(start.width(), document.documentLayout()->property("cursorWidth").toInt());
        QCOMPARE(start.height(), int(document.begin().layout()->lineAt(0).height()));
        // The point found there hits the first character.
        QCOMPARE(
            document.documentLayout()->hitTest(QPointF(start.left() + 1, start.center().y()), Qt::ExactHit),
            0);
    }

private:
    // The folder is deleted along with this object, so as a member it lasts through all the tests.
    QTemporaryDir emojiDir_;
};

ZENTRO_TEST_MAIN(TestRichText)
#include "tst_richtext.moc"
