// Posted contents and the editor's document: tokens loaded as tags and
// written back, the tag format, the repair of damaged tags and the choice
// between plain text and cleaned HTML when posting.

#include "TestMain.h"
#include "common/AppFont.h"
#include "widgets/ContentsEdit.h"
#include "widgets/PixPool.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QtTest>

namespace {

// The tags of the document as (start, text, id, kind) in order.
struct Shown
{
    int start;
    QString text;
    quint64 id;
    int kind;
    bool operator==(const Shown& o) const
    {
        return start == o.start && text == o.text && id == o.id && kind == o.kind;
    }
};

QList<Shown> tagsOf(const ContentsEdit& edit)
{
    QList<Shown> shown;
    const int last = edit.document()->characterCount() - 1;
    for (int pos = 1; pos <= last; ++pos) {
        if (edit.TagSerialAt(pos) == 0 || edit.TagSerialAt(pos) == edit.TagSerialAt(pos - 1))
            continue;
        shown.append({ pos - 1, edit.TagTextAt(pos), edit.TagIdAt(pos), edit.TagKindAt(pos) });
    }
    return shown;
}

void typeInto(ContentsEdit& edit, int position, const QString& text)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(position);
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, text);
}

} // namespace

Q_DECLARE_METATYPE(QList<Shown>)

class TestContentsMarkup : public QObject
{
    Q_OBJECT
    QTemporaryDir emojiDir_;

private slots:
    void initTestCase()
    {
        QImage red(32, 32, QImage::Format_ARGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(emojiDir_.filePath(QStringLiteral("1f600.png"))));
        QVERIFY(red.save(emojiDir_.filePath(QStringLiteral("263a.png"))));
        PixPool::Instance()->LoadEmojiFrom(emojiDir_.path());
    }

    void cleanup() { AppFont::SetTextScale(100); }

    // Tokens in, tags shown; posted again, the same tokens (normalised).
    void roundTrip_data()
    {
        QTest::addColumn<QString>("posted");
        QTest::addColumn<QString>("shownText");
        QTest::addColumn<QList<Shown>>("tags");
        QTest::addColumn<QString>("postedAgain");
        QTest::newRow("mention") << "Hi @{1234,Kim} there"
                                 << "Hi Kim there" << QList<Shown> { { 3, "Kim", 1234, 1 } }
                                 << "Hi @{1234,Kim} there";
        QTest::newRow("name with a comma")
            << "@{1234,Kim, J}"
            << "Kim, J" << QList<Shown> { { 0, "Kim, J", 1234, 1 } } << "@{1234,Kim, J}";
        QTest::newRow("brace ends the name") << "@{12,a}b}"
                                             << "ab}" << QList<Shown> { { 0, "a", 12, 1 } } << "@{12,a}b}";
        QTest::newRow("feed number keeps its zeros")
            << "see #{007}"
            << "see #007" << QList<Shown> { { 4, "#007", 7, 3 } } << "see #{7}";
        QTest::newRow("two kinds") << "#{9001}@{7,Mina Park}"
                                   << "#9001Mina Park"
                                   << QList<Shown> { { 0, "#9001", 9001, 3 }, { 5, "Mina Park", 7, 1 } }
                                   << "#{9001}@{7,Mina Park}";
        QTest::newRow("no digits is no token") << "@{,x} #{} #{1a}"
                                               << "@{,x} #{} #{1a}" << QList<Shown> {} << "@{,x} #{} #{1a}";
        QTest::newRow("lines") << "a @{5,Lee}\nb #{12}"
                               << "a Lee\nb #12" << QList<Shown> { { 2, "Lee", 5, 1 }, { 8, "#12", 12, 3 } }
                               << "a @{5,Lee}\nb #{12}";
        QTest::newRow("untrimmed") << "  x "
                                   << "  x " << QList<Shown> {} << "  x ";
        QTest::newRow("blank only") << " \t\n "
                                    << " \t\n " << QList<Shown> {} << "";
    }

    void roundTrip()
    {
        QFETCH(QString, posted);
        QFETCH(QString, shownText);
        QFETCH(QList<Shown>, tags);
        QFETCH(QString, postedAgain);
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(posted, nullptr, true);
        QCOMPARE(edit.toPlainText(), shownText);
        QCOMPARE(tagsOf(edit), tags);
        QVector<TagRange> listed;
        QCOMPARE(edit.ToPostText(&listed), postedAgain);
        QCOMPARE(listed.size(), tags.size());
        // The editor's own document is left as it was.
        QCOMPARE(edit.toPlainText(), shownText);
        QVERIFY(!edit.document()->isUndoAvailable());
    }

    // The tags of a long line are formatted in one edit: the layout follows
    // once, not once per tag (which takes seconds on a line of thousands).
    void loadIsOneEdit()
    {
        QString posted;
        for (int i = 0; i < 500; ++i)
            posted += QStringLiteral("@{%1,Kim} #{%1} ").arg(i + 1);
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("x"), nullptr, true);
        QSignalSpy changes(edit.document(), &QTextDocument::contentsChange);
        edit.SetContentsText(posted, nullptr, false);
        QCOMPARE(edit.ToPostText(nullptr), QStringLiteral("x") + posted.trimmed() + QLatin1Char(' '));
        // The text inserted, then the tags and emoji.
        QCOMPARE(changes.count(), 2);
    }

    // A picked name may hold what the reader cannot take back: the writer
    // drops "}" and line breaks, so the token stays one token.
    void writerDropsBreakingCharacters()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("x"), nullptr, true);
        QTextCursor cursor(edit.document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("a}b"));
        cursor.setPosition(1);
        cursor.setPosition(4, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setProperty(ContentsEdit::TagKindProperty, 1);
        format.setProperty(ContentsEdit::TagTextProperty, QStringLiteral("a}b"));
        format.setProperty(ContentsEdit::TagIdProperty, QVariant::fromValue<qulonglong>(3));
        format.setProperty(ContentsEdit::TagSerialProperty, 99u);
        cursor.setCharFormat(format);
        const QString posted = edit.ToPostText(nullptr);
        QCOMPARE(posted, QStringLiteral("x@{3,ab}"));
        ContentsEdit again;
        again.tagSwitches = 1;
        again.SetContentsText(posted, nullptr, true);
        QCOMPARE(tagsOf(again), (QList<Shown> { { 1, "ab", 3, 1 } }));
    }

    void memberKinds_data()
    {
        QTest::addColumn<QVector<qint64>>("members");
        QTest::addColumn<bool>("none");
        QTest::addColumn<int>("kind");
        QTest::newRow("no list") << QVector<qint64> {} << true << 1;
        QTest::newRow("empty list") << QVector<qint64> {} << false << 1;
        QTest::newRow("listed") << QVector<qint64> { 4, 5 } << false << 1;
        QTest::newRow("not listed") << QVector<qint64> { 4 } << false << 2;
    }

    void memberKinds()
    {
        QFETCH(QVector<qint64>, members);
        QFETCH(bool, none);
        QFETCH(int, kind);
        ContentsEdit edit;
        edit.tagSwitches = 1;
        edit.SetContentsText(QStringLiteral("@{5,Lee}"), none ? nullptr : &members, true);
        QCOMPARE(edit.TagKindAt(1), kind);
    }

    void switchesOff()
    {
        ContentsEdit edit;
        edit.SetContentsText(QStringLiteral("@{5,Lee} #{3}"), nullptr, true);
        QCOMPARE(edit.toPlainText(), QStringLiteral("@{5,Lee} #{3}"));
        QCOMPARE(edit.TagSerialAt(2), 0u);
        QCOMPARE(edit.ToPostText(nullptr), QStringLiteral("@{5,Lee} #{3}"));
    }

    void tagFormat()
    {
        ContentsEdit edit;
        edit.tagSwitches = 3;
        edit.SetContentsText(QStringLiteral("@{5,Lee}@{6,Kim}"), nullptr, true);
        QTextCursor cursor(edit.document());
        cursor.setPosition(1);
        const QTextCharFormat format = cursor.charFormat();
        QCOMPARE(format.background().color(), QColor(220, 236, 245));
        QCOMPARE(format.foreground().color(), QColor(0, 168, 255));
        QVERIFY(!format.hasProperty(QTextFormat::FontPointSize));
        // Every tag has a serial of its own, counted up from 1.
        QCOMPARE(edit.TagSerialAt(1), 1u);
        QCOMPARE(edit.TagSerialAt(4), 2u);
        // The serial is never reset by reloading.
        edit.SetContentsText(QStringLiteral("#{1}"), nullptr, true);
        QCOMPARE(edit.TagSerialAt(1), 3u);
    }

    void emoji()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        const QString text = QString::fromUcs4(U"a\U0001F600b\u263A");
        edit.SetContentsText(text, nullptr, true);
        // One image position each, named by its text.
        QCOMPARE(edit.document()->characterCount() - 1, 4);
        QCOMPARE(edit.document()->characterAt(1), QChar(QChar::ObjectReplacementCharacter));
        QCOMPARE(edit.ToPostText(nullptr), text);
        edit.clear();
        edit.OnInsertEmojiPixmap(0x1F600);
        QCOMPARE(edit.ToPostText(nullptr), QString::fromUcs4(U"\U0001F600"));
        edit.OnInsertEmojiPixmap(0x1F601); // no image: nothing
        QCOMPARE(edit.document()->characterCount() - 1, 1);
    }

    // A name with an emoji: the emoji stays an image inside the tag, and the
    // post gives the same token back.
    void emojiInName()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        const QString posted = QString::fromUcs4(U"Hi @{5,Kim \U0001F600} #{3}");
        edit.SetContentsText(posted, nullptr, true);
        QCOMPARE(edit.toPlainText(), QString::fromUcs4(U"Hi Kim \uFFFC #3"));
        QCOMPARE(tagsOf(edit).size(), 2);
        QTextCursor image(edit.document());
        image.setPosition(7);
        image.setPosition(8, QTextCursor::KeepAnchor);
        QVERIFY(image.charFormat().isImageFormat());
        QCOMPARE(image.charFormat().background().color(), QColor(220, 236, 245));
        QCOMPARE(edit.ToPostText(nullptr), posted);
        edit.show();
        typeInto(edit, 8, QStringLiteral("!"));
        QCOMPARE(edit.ToPostText(nullptr), QString::fromUcs4(U"Hi @{5,Kim \U0001F600}! #{3}"));
        // Emoji beside a tag stay outside it; one at a name's start is in it.
        for (const QString& text : { QString::fromUcs4(U"\U0001F600@{5,Lee}\U0001F600"),
                                     QString::fromUcs4(U"@{5,\U0001F600Lee}\u263A#{1}\U0001F600") }) {
            edit.SetContentsText(text, nullptr, true);
            QCOMPARE(edit.ToPostText(nullptr), text);
        }
    }

    // Typing inside a tag turns the whole tag into plain text; typing
    // beside it leaves it and gives plain text.
    void repairAfterTyping()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("x @{5,Lee} y"), nullptr, true);
        edit.show();
        typeInto(edit, 4, QStringLiteral("q"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("x Leqe y"));
        QCOMPARE(tagsOf(edit), QList<Shown>());
        QCOMPARE(edit.ToPostText(nullptr), QStringLiteral("x Leqe y"));

        edit.SetContentsText(QStringLiteral("@{5,Lee}"), nullptr, true);
        typeInto(edit, 3, QStringLiteral("!"));

        QCOMPARE(tagsOf(edit), (QList<Shown> { { 0, "Lee", 5, 1 } }));
        QCOMPARE(edit.TagSerialAt(4), 0u);
        QCOMPARE(edit.ToPostText(nullptr), QStringLiteral("@{5,Lee}!"));

        // Deleting one character of a tag.
        edit.SetContentsText(QStringLiteral("@{5,Lee} "), nullptr, true);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(2);
        edit.setTextCursor(cursor);
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QCOMPARE(edit.toPlainText(), QStringLiteral("Le "));
        QCOMPARE(tagsOf(edit), QList<Shown>());
    }

    void repairTagsDirect()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("@{5,Lee} and @{6,Kim}"), nullptr, true);
        // A run that lost a character, made without the change handlers.
        QTextCursor cursor(edit.document());
        cursor.setPosition(9);
        cursor.setPosition(10, QTextCursor::KeepAnchor);
        const QSignalBlocker blocker(&edit);
        cursor.removeSelectedText();
        edit.RepairTags(0, 0); // below 1 on both sides: nothing
        QCOMPARE(tagsOf(edit).size(), 2);
        edit.RepairTags(0, edit.document()->characterCount() - 1);
        QCOMPARE(tagsOf(edit), (QList<Shown> { { 0, "Lee", 5, 1 } }));
        QCOMPARE(edit.ToPostText(nullptr), QStringLiteral("@{5,Lee} and Km"));
    }

    // A run that keeps its serial and length but no longer spells its text
    // is posted as its own characters, and nothing is listed for it.
    void damagedRun()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("@{5,Lee} @{5,Lee}"), nullptr, true);
        QTextCursor cursor(edit.document());
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        const QTextCharFormat tagged = cursor.charFormat();
        const QSignalBlocker blocker(&edit);
        cursor.insertText(QStringLiteral("o"), tagged);
        QCOMPARE(edit.toPlainText(), QStringLiteral("Loe Lee"));
        QVector<TagRange> listed;
        QCOMPARE(edit.ToPostText(&listed), QStringLiteral("Loe @{5,Lee}"));
        // Written once as a token; the same user is listed once.
        QCOMPARE(listed.size(), 1);
        QCOMPARE(listed.first().id, quint64(5));
        QCOMPARE(listed.first().start, 4);
    }

    void restoreTagFormats()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("@{5,Lee}#{12}x"), nullptr, true);
        QTextCursor all(edit.document());
        all.select(QTextCursor::Document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        all.mergeCharFormat(bold);
        edit.RestoreTagFormats(0, edit.document()->characterCount() - 1);
        QCOMPARE(tagsOf(edit).size(), 2);
        QTextCursor at(edit.document());
        at.setPosition(1);
        QCOMPARE(at.charFormat().fontWeight(), int(QFont::Normal));
        QCOMPARE(at.charFormat().background().color(), QColor(220, 236, 245));
        at.setPosition(5);
        QCOMPARE(at.charFormat().background().color(), QColor(220, 236, 245));
        // Each restored tag has a new serial.
        QVERIFY(edit.TagSerialAt(1) > 2u);
        QVERIFY(edit.TagSerialAt(5) != edit.TagSerialAt(1));
    }

    // Plain text unless tags are on and a non-blank character has a style of
    // its own (or there is a table); then cleaned HTML with the tokens.
    void postContents()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsText(QStringLiteral("plain @{5,Lee}"), nullptr, true);
        bool html = true;
        QCOMPARE(edit.ToPostContents(&html, nullptr), QStringLiteral("plain @{5,Lee}"));
        QVERIFY(!html);

        QTextCursor cursor(edit.document());
        cursor.setPosition(0);
        cursor.setPosition(1, QTextCursor::KeepAnchor);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.mergeCharFormat(bold);
        QVector<TagRange> tags;
        const QString posted = edit.ToPostContents(&html, &tags);
        QVERIFY(html);
        QVERIFY2(posted.contains(QStringLiteral("@{5,Lee}")), qPrintable(posted));
        QVERIFY2(posted.contains(QStringLiteral("font-weight")), qPrintable(posted));
        QVERIFY2(!posted.contains(QStringLiteral("<html")) && !posted.contains(QStringLiteral("margin")),
                 qPrintable(posted));
        QCOMPARE(tags.size(), 1);

        // A blank in a style is still plain.
        edit.SetContentsText(QStringLiteral("a b"), nullptr, true);
        cursor = QTextCursor(edit.document());
        cursor.setPosition(1);
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(bold);
        edit.ToPostContents(&html, nullptr);
        QVERIFY(!html);

        // Every tag switch off: plain text whatever the style.
        edit.tagSwitches = 0;
        edit.SetContentsText(QStringLiteral("bold"), nullptr, true);
        cursor = QTextCursor(edit.document());
        cursor.select(QTextCursor::Document);
        cursor.mergeCharFormat(bold);
        QCOMPARE(edit.ToPostContents(&html, nullptr), QStringLiteral("bold"));
        QVERIFY(!html);
    }

    void tableIsHtml()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsHtml(QStringLiteral("<table><tr><td>one</td><td>two</td></tr></table>"), nullptr,
                             true);
        bool html = false;
        const QString posted = edit.ToPostContents(&html, nullptr);
        QVERIFY(html);
        QVERIFY2(posted.contains(QStringLiteral("<table")) && posted.contains(QStringLiteral("two")),
                 qPrintable(posted));
    }

    // Loaded HTML passes the gate and its tokens become tags.
    void loadHtml()
    {
        ContentsEdit edit;
        edit.tagSwitches = 0xFFFF;
        edit.SetContentsHtml(QString(), nullptr, true);
        QVERIFY(edit.document()->isEmpty());
        edit.SetContentsHtml(
            QStringLiteral("<p onclick=\"x()\">Hi <b>@{5,Lee}</b></p><script>evil()</script>"), nullptr,
            true);
        QCOMPARE(edit.toPlainText().trimmed(), QStringLiteral("Hi Lee"));
        QCOMPARE(tagsOf(edit).size(), 1);
        QVERIFY(!edit.toHtml().contains(QStringLiteral("evil")));
    }

    void defaultFormat()
    {
        AppFont::SetTextScale(150);
        ContentsEdit edit;
        QCOMPARE(edit.DefaultFormat().fontPointSize(), 15.0);
        QCOMPARE(edit.currentCharFormat().foreground().color(), QColor(Qt::black));
        edit.SetStyledMode(true);
        QCOMPARE(edit.DefaultFormat().fontPointSize(), 10.0);
        QCOMPARE(edit.currentCharFormat().fontPointSize(), 10.0);
    }
};

ZENTRO_TEST_MAIN(TestContentsMarkup)
#include "tst_contentsmarkup.moc"
