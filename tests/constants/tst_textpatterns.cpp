/*
 * Runs the text patterns and the file-link reader over small sample texts and compares what they
 * find, remove or reject. A data slot fills a table of named rows, and Qt Test calls the slot of
 * the same name once for each row, fetching the columns by name. The patterns are plain strings,
 * so the helpers below compile them and assemble the file-link messages from parts that a row can
 * falsify one at a time. No state passes between tests, so rows can be added or reordered freely.
 */
#include "TestMain.h"
#include "common/SsoFileLink.h"
#include "constants/HtmlWhitelists.h"
#include "constants/TextPatterns.h"

#include <QRegExp>
#include <QtTest>

namespace {

// Each pattern as its readers build it: QRegExp, default syntax.
QRegExp exp(const QString& pattern, Qt::CaseSensitivity cs = Qt::CaseSensitive)
{
    // A new object for each call, so captures of one match never show up in another. Case counts
    // unless the caller says otherwise, which is why the upper-case rows of the address test
    // expect no match.
    return QRegExp(pattern, cs);
}

// The whitelist goes into the pattern's placeholder before it is compiled, so a change to either
// constant changes what is stripped. The text is taken by value because remove edits it in place.
QString stripTags(QString html)
{
    return html.remove(exp(HtmlTagStripPattern.arg(HtmlTagWhitelist), Qt::CaseInsensitive));
}

QString host()
{
    return SsoFileLinkHost;
}

// Joins the four lines in the order the reader expects: linkText("t", d, o) gives
// "t\nd\n[Attachment]\no". With the default break that makes exactly three line feeds, provided
// that no part brings its own.
QString linkText(const QString& title, const QString& down, const QString& open, const QString& brk = "\n")
{
    return title + brk + down + brk + QStringLiteral("[Attachment]") + brk + open;
}

// The host can be replaced so that a row can forge it while path and query stay valid; a refusal
// then comes from the host alone.
QString downUrl(const QString& h = host())
{
    return QStringLiteral("https://%1/sso/fileDown_sso.jsp?id=7").arg(h);
}

QString openUrl(const QString& h = host())
{
    return QStringLiteral("https://%1/sso/fileReadOpen_sso.jsp?id=7").arg(h);
}

} // namespace

// One table and one check for each pattern. A column's type in the data slot must agree with the
// type fetched in the test slot, or the fetch fails at run time.
class TestTextPatterns : public QObject
{
    Q_OBJECT
private slots:
    // The name of a mention, as the markup readers take it.
    void mention_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("match");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "hi @{12,Kim Minji} there"
                               << "@{12,Kim Minji}"
                               << "Kim Minji";
        // Only the first comma separates the id from the name; the later ones belong to the name.
        QTest::newRow("name with commas") << "@{5,Park, Mina, PhD}"
                                          << "@{5,Park, Mina, PhD}"
                                          << "Park, Mina, PhD";
        // The name cannot hold a closing brace. A greedy match of any character would run to the
        // last brace and give "Lee}Jun".
        QTest::newRow("brace ends the name") << "@{5,Lee}Jun}"
                                             << "@{5,Lee}"
                                             << "Lee";
        QTest::newRow("line break in name") << "@{5,Lee\nJun}"
                                            << "@{5,Lee\nJun}"
                                            << "Lee\nJun";
        // Id and name both need at least one character, and the id takes digits only. A null
        // string in the table stands for no match.
        QTest::newRow("no digits") << "@{,Lee}" << QString() << QString();
        QTest::newRow("empty name") << "@{5,}" << QString() << QString();
        QTest::newRow("letter in id") << "@{5a,Lee}" << QString() << QString();
    }

    void mention()
    {
        QFETCH(QString, text);
        QFETCH(QString, match);
        QFETCH(QString, name);
        QRegExp re = exp(MentionMarkupPattern);
        // The captures are filled by this search, so it has to come first. Group 1 is the name,
        // not the id; a further capturing group placed before it in the pattern would shift the
        // number and break this comparison.
        const int at = re.indexIn(text);
        QCOMPARE(at >= 0 ? re.cap(0) : QString(), match);
        QCOMPARE(at >= 0 ? re.cap(1) : QString(), name);
    }

    void feedTag_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("match");
        QTest::newRow("digits") << "see #{42}."
                                << "#{42}";
        // The match is text, not a number: "#{0042}" comes back with its zeros and is not turned
        // into "#{42}".
        QTest::newRow("leading zeros stay") << "#{0042}"
                                            << "#{0042}";
        QTest::newRow("no digits") << "#{}" << QString();
        QTest::newRow("blank inside") << "#{4 2}" << QString();
        QTest::newRow("sign") << "#{-4}" << QString();
    }

    void feedTag()
    {
        QFETCH(QString, text);
        QFETCH(QString, match);
        QRegExp re = exp(FeedTagMarkupPattern);
        QCOMPARE(re.indexIn(text) >= 0 ? re.cap(0) : QString(), match);
    }

    // The 26 characters that end a mention search, and what does not.
    void specialChars()
    {
        // The size check pins the list, so a character lost while editing this literal is noticed
        // rather than silently left untested.
        const QString special = QStringLiteral("~`!/#$%<>^&*()-=+_|?.,{}[]");
        QCOMPARE(special.size(), 26);
        // Each character is put behind "ab" and must be found at index 2. A hit at 0 or 1, or none
        // at all, would mean that letters match or that the character does not.
        for (const QChar c : special)
            QVERIFY2(exp(SpecialCharsPattern).lastIndexIn(QStringLiteral("ab") + c) == 2,
                     qPrintable(QString(c)));
        // A hex escape takes in every hex digit that follows it, so the two escaped characters
        // stand at the end, where a backslash and the closing quote stop them.
        const QString others = QStringLiteral("aZ09 @;:\"'\\\t\x00e9\xac00");
        for (const QChar c : others)
            QVERIFY2(exp(SpecialCharsPattern).lastIndexIn(QString(c)) < 0, qPrintable(QString(c)));
    }

    void nonDigit_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("digitsOnly");
        QTest::newRow("digits") << "0123" << true;
        QTest::newRow("parentheses") << "(12)3" << true;
        // The pattern looks for an offending character, and an empty word has none. A caller that
        // needs at least one digit has to test for emptiness itself.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("letter") << "12a" << false;
        QTest::newRow("blank") << "1 2" << false;
        // In QRegExp \d accepts the decimal digits of any script, full-width ones included, so
        // this row holds the pattern to ASCII 0 to 9.
        QTest::newRow("full-width digit") << QString::fromUtf8("１2") << false;
    }

    void nonDigit()
    {
        QFETCH(QString, word);
        QFETCH(bool, digitsOnly);
        // Searching from the end and from the start must agree on whether an offending character
        // exists, though they may stop at different ones.
        QCOMPARE(exp(NonDigitPattern).lastIndexIn(word) < 0, digitsOnly);
        QCOMPARE(exp(NonDigitPattern).indexIn(word) < 0, digitsOnly);
    }

    void hangul_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("found");
        // The rows stand on the edges of the accepted ranges and just outside them: U+3131 to
        // U+3163 for the single letters, U+AC00 to U+D7A3 for the syllables. An end moved by one
        // code point fails a row.
        QTest::newRow("first jamo") << QString(QChar(0x3131)) << true;
        QTest::newRow("last consonant") << QString(QChar(0x314e)) << true;
        QTest::newRow("first vowel") << QString(QChar(0x314f)) << true;
        QTest::newRow("last vowel") << QString(QChar(0x3163)) << true;
        QTest::newRow("U+3164 filler") << QString(QChar(0x3164)) << false;
        QTest::newRow("U+318D") << QString(QChar(0x318d)) << false;
        QTest::newRow("U+3130") << QString(QChar(0x3130)) << false;
        QTest::newRow("first syllable") << QString(QChar(0xac00)) << true;
        QTest::newRow("last syllable") << QString(QChar(0xd7a3)) << true;
        QTest::newRow("past the syllables") << QString(QChar(0xd7a4)) << false;
        QTest::newRow("bar alone") << "|" << true;
        QTest::newRow("latin") << "password" << false;
        // One syllable anywhere is enough, since the search is not tied to the start or to the
        // whole text.
        QTest::newRow("in the middle") << QStringLiteral("ab") + QChar(0xd55c) + QStringLiteral("cd") << true;
    }

    void hangul()
    {
        QFETCH(QString, text);
        QFETCH(bool, found);
        QCOMPARE(exp(HangulPattern).indexIn(text) >= 0, found);
    }

    void phonePunctuation_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("dashes") << "010-1234-5678"
                                << "01012345678";
        QTest::newRow("parentheses and angles") << "(02)<123>-4567"
                                                << "021234567";
        // Blanks and the plus sign are not counted as punctuation here, so a cleaned number is not
        // necessarily all digits: "+82-2" becomes "+822".
        QTest::newRow("blank stays") << "02 123"
                                     << "02 123";
        QTest::newRow("plus stays") << "+82-2"
                                    << "+822";
    }

    void phonePunctuation()
    {
        QFETCH(QString, number);
        QFETCH(QString, cleaned);
        QCOMPARE(number.remove(exp(PhoneNumberPunctuationPattern)), cleaned);
    }

    void url_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("link");
        QTest::newRow("https") << "go to https://a.example/x?y=1 now"
                               << "https://a.example/x?y=1";
        // An address may start with www and no scheme. The full stop that ends the sentence is
        // taken along, so a reader that does not want it must cut it off.
        QTest::newRow("www") << "www.example.com."
                             << "www.example.com.";
        QTest::newRow("ends before quote") << "\"http://a.example/b\""
                                           << "http://a.example/b";
        QTest::newRow("ends before parenthesis") << "(http://a.example/b)"
                                                 << "http://a.example/b";
        QTest::newRow("ends before angle") << "<http://a.example>"
                                           << "http://a.example";
        QTest::newRow("ends before line break") << "ftp://a.example\nnext"
                                                << "ftp://a.example";
        // The address runs on through characters outside ASCII and stops at the blank.
        QTest::newRow("Hangul kept") << QStringLiteral("http://a.example/") + QChar(0xd55c)
                + QStringLiteral(" x")
                                     << QStringLiteral("http://a.example/") + QChar(0xd55c);
        QTest::newRow("upper-case scheme") << "HTTP://A.EXAMPLE" << QString();
        QTest::newRow("upper-case www") << "WWW.EXAMPLE.COM" << QString();
        // Something must follow the two slashes directly; here a blank does, so there is no link.
        QTest::newRow("scheme alone") << "http:// x" << QString();
    }

    void url()
    {
        QFETCH(QString, text);
        QFETCH(QString, link);
        QRegExp re = exp(UrlPattern);
        QCOMPARE(re.indexIn(text) >= 0 ? re.cap(0) : QString(), link);
    }

    void fileNameForbidden()
    {
        // Nine characters are forbidden, and each becomes one underscore, so the length stays the
        // same. Different names can end up equal: "a\b" and "a/b" both give "a_b". Square
        // brackets, the hash sign and the dot stay.
        QString name = QStringLiteral("a\\b/c:d*e?f\"g<h>i|j[k]#_.txt");
        QCOMPARE(name.replace(exp(FileNameForbiddenCharsPattern), QStringLiteral("_")),
                 QStringLiteral("a_b_c_d_e_f_g_h_i_j[k]#_.txt"));
    }

    // The clean-up's tag removal: the allowed names' start and end tags stay,
    // in any case; every other tag, comment and declaration goes.
    void tagStrip_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("kept");
        const QStringList allowed { "a",  "b",     "br",     "font",   "h1",    "h6",    "p",
                                    "s",  "span",  "strike", "strong", "style", "table", "tbody",
                                    "td", "tfoot", "th",     "thead",  "tr",    "u",     "div" };
        for (const QString& name : allowed) {
            const QString upper = name.toUpper();
            // Both placeholders take the same name, so "a" gives a start tag with an attribute and
            // its end tag, and both must survive unchanged.
            QTest::addRow("%s kept", qPrintable(name)) << QStringLiteral("<%1 class=\"x\">t</%1>").arg(name)
                                                       << QStringLiteral("<%1 class=\"x\">t</%1>").arg(name);
            QTest::addRow("%s kept in capitals", qPrintable(name))
                << QStringLiteral("<%1>t</%1>").arg(upper) << QStringLiteral("<%1>t</%1>").arg(upper);
        }
        // Many of these begin with an allowed name: "abbr" with "a", "big" and "body" with "b",
        // "pre" with "p", "small" and "sub" with "s". They are removed only if the whitelist is
        // compared with the whole name and not with its beginning.
        const QStringList removed { "i",          "em",   "img", "li",    "ul",   "ol",   "pre",
                                    "blockquote", "hr",   "sub", "sup",   "html", "head", "body",
                                    "meta",       "abbr", "big", "small", "h7",   "title" };
        for (const QString& name : removed) {
            // Only the tags go; the text between them stays.
            QTest::addRow("%s removed", qPrintable(name))
                << QStringLiteral("<%1 a=\"1\">t</%1>").arg(name) << QStringLiteral("t");
            QTest::addRow("%s removed in capitals", qPrintable(name))
                << QStringLiteral("<%1>t</%1>").arg(name.toUpper()) << QStringLiteral("t");
        }
        QTest::newRow("br/") << "a<br/>b<BR />c"
                             << "a<br/>b<BR />c";
        QTest::newRow("blank before the name") << "< p>x</ p>"
                                               << "< p>x"; // none after the slash
        // Each comment must be matched on its own. A match from the first opening bracket to the
        // last closing one would swallow the "x" too.
        QTest::newRow("comment") << "<!--StartFragment-->x<!--EndFragment-->"
                                 << "x";
        QTest::newRow("doctype") << "<!DOCTYPE html>x"
                                 << "x";
        QTest::newRow("xml declaration") << "<?xml version=\"1.0\"?>x"
                                         << "x";
        // A bracket that is never closed, and a pair with nothing between, are ordinary text and
        // must not be eaten.
        QTest::newRow("lone bracket") << "a < b"
                                      << "a < b";
        QTest::newRow("empty tag") << "a<>b"
                                   << "a<>b";
    }

    void tagStrip()
    {
        QFETCH(QString, html);
        QFETCH(QString, kept);
        QCOMPARE(stripTags(html), kept);
    }

    // A Tarvo file-link message: title, download address, bracketed line and
    // read address, in any case of letters, on the groupware's host.
    void fileLink_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("isLink");
        QTest::addColumn<QString>("title");
        QTest::newRow("four lines") << linkText("Plan.xlsx", downUrl(), openUrl()) << true << "Plan.xlsx";
        // The carriage return belongs to the line break: the title is expected without it.
        QTest::newRow("CR LF") << linkText("Plan.xlsx", downUrl(), openUrl(), "\r\n") << true << "Plan.xlsx";
        QTest::newRow("upper case") << linkText("PLAN", downUrl().toUpper(), openUrl().toUpper()) << true
                                    << "PLAN";
        // Only the download address changes its scheme here, so the two addresses need not share
        // one.
        QTest::newRow("http") << linkText("t", QString(downUrl()).replace("https", "http"), openUrl()) << true
                              << "t";
        // An empty title is valid, so callers must go by the returned bool and not by the title.
        QTest::newRow("empty title") << linkText("", downUrl(), openUrl()) << true << "";
        QTest::newRow("five lines") << linkText("t", downUrl(), openUrl()) + "\nmore" << false << "";
        QTest::newRow("three lines") << "t\n" + downUrl() + "\n" + openUrl() << false << "";
        QTest::newRow("first line an address")
            << linkText("https://x.example", downUrl(), openUrl()) << false << "";
        QTest::newRow("first line an address in capitals")
            << linkText("HTTPS://x.example", downUrl(), openUrl()) << false << "";
        // Every dot becomes an "x". The row is refused only if the pattern's dots are literal; an
        // unescaped dot would match the "x".
        QString lookAlike = host();
        lookAlike.replace('.', 'x');
        QTest::newRow("look-alike host")
            << linkText("t", downUrl(lookAlike), openUrl(lookAlike)) << false << "";
        // The known host is only the beginning of a longer one here, so the path must follow the
        // host directly.
        QTest::newRow("host as a prefix")
            << linkText("t", downUrl(host() + ".evil.example"), openUrl(host() + ".evil.example")) << false
            << "";
        // One foreign address is enough to refuse the message, even when the other is right.
        QTest::newRow("other host") << linkText("t", downUrl("evil.example"), openUrl()) << false << "";
        QTest::newRow("no brackets") << QStringLiteral("t\n%1\nAttachment\n%2").arg(downUrl(), openUrl())
                                     << false << "";
        QTest::newRow("swapped addresses") << linkText("t", openUrl(), downUrl()) << false << "";
        QTest::newRow("empty") << QString() << false << "";
    }

    void fileLink()
    {
        QFETCH(QString, content);
        QFETCH(bool, isLink);
        QFETCH(QString, title);
        SsoFileLink link;
        QCOMPARE(ReadSsoFileLink(content, &link), isLink);
        // The whole-message pattern, as written, agrees where it is cheap.
        QCOMPARE(exp(SsoFileLinkPattern, Qt::CaseInsensitive).exactMatch(content)
                     && !content.section('\n', 0, 0).startsWith("http", Qt::CaseInsensitive)
                     && content.count('\n') == 3,
                 isLink);
        // The link's fields are looked at only after the reader has accepted the message.
        if (!isLink)
            return;
        QCOMPARE(link.title, title);
        QVERIFY(link.downloadUrl.contains("fileDown_sso", Qt::CaseInsensitive));
        // Cutting the CR LF row at line feeds alone would leave a carriage return at the end of
        // this address.
        QVERIFY(!link.downloadUrl.endsWith('\r'));
        QVERIFY(link.readOpenUrl.contains("fileReadOpen_sso", Qt::CaseInsensitive));
    }

    // Long messages, also ones made to make a whole-message match backtrack,
    // are read (the benchmark times them).
    void fileLinkLongMessages_data()
    {
        QTest::addColumn<QString>("content");
        QTest::addColumn<bool>("isLink");
        const QString big(100 * 1024, QLatin1Char('x'));
        QTest::newRow("100 KB text") << big << false;
        QTest::newRow("100 KB title") << linkText(big, downUrl(), openUrl()) << true;
        QTest::newRow("100 KB address tail") << linkText("t", downUrl() + big, openUrl() + big) << true;
        QString returns;
        // The carriage returns do not count as line feeds, so the message still has only the three
        // that linkText adds. Its first line starts with an address, which rules it out as a
        // title.
        for (int i = 0; i < 2500; ++i)
            returns += downUrl() + QLatin1Char('\r');
        QTest::newRow("carriage returns and addresses") << linkText(returns, returns, returns) << false;
        QTest::newRow("100 KB of line feeds") << QString(100 * 1024, QLatin1Char('\n')) << false;
    }

    void fileLinkLongMessages()
    {
        QFETCH(QString, content);
        QFETCH(bool, isLink);
        // The link argument is left out, as only the verdict matters. The whole-message pattern is
        // not run on these texts.
        QCOMPARE(ReadSsoFileLink(content), isLink);
    }
};

ZENTRO_TEST_MAIN(TestTextPatterns)
#include "tst_textpatterns.moc"
